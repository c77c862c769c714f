/*
 * Builds the label that shows one value; a parent widget, when given, owns it.
 */
#include "network/champs.h"

#include <QLabel>

QLabel* champValeur(QWidget* parent, const QString& nom) {
    auto* l = new QLabel(parent);
    l->setObjectName(nom);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setFrameShape(QFrame::StyledPanel);
    l->setMinimumWidth(70);
    return l;
}
