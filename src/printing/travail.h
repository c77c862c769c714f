// The print job of the main window.
#pragma once
#include <QString>
#include <functional>

void imprimeDemarre();
// File name proposed for a PDF report of the current setting.
QString nomFichierPropose();
// The PDF file of that name in the user's documents folder, the name kept
// to one plain file name.
QString cheminFichierPdf(QString nom);
// One print job: the document started under the proposed PDF name, then
// per copy (1..999) page numbering from 1, the copy's pages, and the
// document ended or, when cancelled, abandoned; a failure is reported.
void imprimeTravail(const QString& nomPropose, const std::function<void()>& pagesCopie);
// "The report has not been printed." with the reason.
void signaleEchecImpression(const QString& raison);
