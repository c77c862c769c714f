// Read-only value fields of the network windows.
#pragma once

class QLabel;
class QString;
class QWidget;

// A framed, right-aligned label that shows one value; named nom.
QLabel* champValeur(QWidget* parent, const QString& nom);
