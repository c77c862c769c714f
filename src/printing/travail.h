// The print job of the main window.
#pragma once
#include <QList>
#include <QString>
#include <functional>

void imprimeDemarre();
// File name proposed for a PDF report of the current setting.
QString nomFichierPropose();
// A part of a PDF file name; a part that is not `coupable` is never shortened.
struct MorceauNom {
    QString texte;
    bool coupable = true;
};
// Longest file name the file system takes, in bytes of UTF-8.
inline constexpr qsizetype octetsNomFichierMax = 255;
// The PDF file of the parts joined in the user's documents folder, the name
// kept to one plain file name of at most octetsNomFichierMax bytes with its
// ".pdf": the longest shortenable part loses its last characters first.
QString cheminFichierPdf(QList<MorceauNom> nom);
// One print job: the document started under the proposed PDF name, then
// per copy (1..999) page numbering from 1, the copy's pages, and the
// document ended or, when cancelled, abandoned; a failure is reported.
void imprimeTravail(const QString& nomPropose, const std::function<void()>& pagesCopie);
// "The report has not been printed." with the reason.
void signaleEchecImpression(const QString& raison);
