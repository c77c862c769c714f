/*
 * Turns values into text and writes them on the page by moving the pen of the one shared printer.
 * A caller first sets x with placeColonne; the number printers shift x from there by measured text
 * widths, and whatever is printed next carries on from the pen. Finite numbers are split at the
 * decimal mark and meet in imprimeAligne, while non-finite ones go out as the mark through the
 * text form. Font, size, bold and italic are printer state too, so a helper that changes them sets
 * them again before it returns.
 */
#include "printing/colonnes.h"
#include "core/erreurs.h"
#include "core/fenetres.h"
#include "core/format.h"
#include "core/etat_impression.h"
#include "printing/imprimante.h"

#include <QLocale>
#include <cmath>

namespace {
// Measured in the current font, so the width of the number field follows the font and size in use.
const QString quatreBlancs = QStringLiteral("    ");
}

QString texteGeneral(double v) {
    if (!std::isfinite(v)) return texteNonFini;
    // Below 1e15 a whole value fits qint64 and prints as plain digits, never with an exponent; the
    // conversion also turns -0.0 into "0".
    if (v == std::trunc(v) && std::fabs(v) < 1e15) return QString::number(qint64(v));
    QLocale loc;
    loc.setNumberOptions(QLocale::OmitGroupSeparator);
    return loc.toString(v, 'g', 15);
}

QString texteGeneral(float v) {
    if (!std::isfinite(v)) return texteNonFini;
    // The trip through a 7-digit text drops the noise of widening: 0.1f becomes "0.1", then the
    // double 0.1, where a direct conversion would show 0.100000001490116.
    return texteGeneral(QString::number(v, 'g', 7).toDouble());
}

namespace {
QString simple(bool negatif, const QString& general) {
    return (negatif ? QStringLiteral("-") : QStringLiteral(" ")) + general + QLatin1Char(' ');
}

// "A" of the "Symbol" font is the Greek capital alpha.
bool estAmpere(const QString& texte) { return texte.trimmed() == QLatin1String("A"); }
}  // namespace

QString texteSimple(double v) {
    if (!std::isfinite(v)) return simple(false, texteNonFini);
    return simple(v < 0, texteGeneral(std::fabs(v)));
}

QString texteSimple(float v) {
    if (!std::isfinite(v)) return simple(false, texteNonFini);
    // fabs of a float stays a float, which selects the 7-digit texteGeneral.
    return simple(v < 0, texteGeneral(std::fabs(v)));
}

QString texteSiFini(double v, const QString& texte) { return std::isfinite(v) ? texte : texteNonFini; }

QString texteEntreBlancs(const QString& texte) { return simple(false, texte); }

QString texteMotif(double v, const QString& motif) {
    if (!std::isfinite(v)) return texteNonFini;
    // As a box with that format shows it: a whole value has no decimal mark.
    return formateNombre(v, motif);
}

// Column 0 lies one unit inside the frame's left edge: with a unit of 2 and the edge at 10, column
// 5 gives 5 * 2 + 10 + 2 = 22. The result is a whole number, so columns fall on whole page
// positions.
int32_t calculeColonne(int16_t colonne) {
    const double u = impression.uniteImpression;
    const double x = colonne * u + impression.cadreReglages[cadreGauche] + u;
    return int32_t(std::nearbyint(verifie(x)));
}

void placeColonne(int16_t colonne) {
    if (impression.impressionAnnulee) return;
    sauf([&] { imprimante().x = calculeColonne(colonne); });
    laisseEvenementsParfois();
}

// The size is rounded before one is taken off, and the rounded size is what remains afterwards:
// 9.6 prints at 9 and leaves 10. The font left behind is impression.nomPolice, whatever was set
// before the call.
void imprimeSymbole(const QString& texte) {
    if (impression.impressionAnnulee) return;
    Imprimante& p = imprimante();
    const double taille = std::nearbyint(p.policeTaille);
    p.policeTaille = taille - 1;
    p.policeNom = estAmpere(texte) ? impression.nomPolice : QStringLiteral("Symbol");
    p.imprime(texte);
    p.policeNom = impression.nomPolice;
    p.policeTaille = taille;
}

void imprimeGras(const QString& texte) {
    if (impression.impressionAnnulee) return;
    Imprimante& p = imprimante();
    const bool avant = p.gras;
    p.gras = true;
    p.imprime(texte);
    p.gras = avant;
}

void imprimeGras(double valeur) { imprimeGras(texteGeneral(valeur)); }

void imprimeGras(float valeur) { imprimeGras(texteGeneral(valeur)); }

void imprimeNombre(const QString& texte) {
    if (impression.impressionAnnulee) return;
    Imprimante& p = imprimante();
    // Right-aligns the text: with blanks 6 wide and a text 4 wide it starts 2 past the column and
    // ends at 6. A text wider than the blanks starts left of the column.
    p.x += p.largeurTexte(quatreBlancs) - p.largeurTexte(texte);
    p.imprime(texte);
    laisseEvenementsParfois();
}

namespace {
// The whole part, with its sign, and the decimals of a number cell.
void partiesNombre(double v, QString& entiere, QString& decimales) {
    const NombreCellule c = nombreCellule(v);
    // An empty string tells imprimeAligne that there are no decimals; a negative centiemes leaves
    // it so.
    decimales.clear();
    if (c.centiemes >= 0)
        decimales = QLocale().decimalPoint() + QStringLiteral("%1").arg(c.centiemes, 2, 10, QLatin1Char('0'));
    // The sign comes from its own flag because a whole part of 0 cannot carry one: 0 with 5
    // hundredths, negative, gives "-0" and then the mark and "05".
    entiere = (c.negatif ? QStringLiteral("-") : QString()) + texteMotif(c.entier, QStringLiteral("##0"));
}

// The whole part s ends at the width of four blanks from the column, its
// decimals after it; one too wide for the room left prints the mark.
void imprimeAligne(const QString& s, const QString& decimales) {
    Imprimante& p = imprimante();
    const double x = p.x;
    p.x += p.largeurTexte(quatreBlancs) - p.largeurTexte(s);
    // Too wide for the room left on its line: the mark, aligned the same way.
    if (p.deborde(s + decimales)) {
        // imprimeNombre shifts x by itself, so it must start from the column again, not from the
        // position already shifted.
        p.x = x;
        return imprimeNombre(texteNonFini);
    }
    p.imprime(s);
    if (!decimales.isEmpty()) p.imprime(decimales);
    laisseEvenementsParfois();
}
}  // namespace

// Uses the same split as the printed cell, so both give the same digits.
QString texteNombre(double v) {
    if (!std::isfinite(v)) return texteNonFini;
    QString entiere, decimales;
    partiesNombre(v, entiere, decimales);
    return entiere + decimales;
}

void imprimeNombre(double v) {
    if (impression.impressionAnnulee) return;
    if (!std::isfinite(v)) return imprimeNombre(texteNonFini);
    QString s, decimales;
    partiesNombre(v, s, decimales);
    imprimeAligne(s, decimales);
}

void imprimeNombre(double v, const QString& motif) {
    if (impression.impressionAnnulee) return;
    if (!std::isfinite(v)) return imprimeNombre(texteNonFini);
    const QString t = texteMotif(v, motif);
    // "12,50" splits into "12" and ",50", the mark staying with the decimals; a text without a
    // mark is all whole part and ends where the others have their mark.
    const qsizetype point = t.lastIndexOf(QLocale().decimalPoint());
    imprimeAligne(point < 0 ? t : t.left(point), point < 0 ? QString() : t.mid(point));
}

void imprimeNombre(double v, int decimales) {
    if (decimales < 0) return imprimeNombre(v);
    // 0 decimals gives "##0" and 2 gives "##0.00".
    QString motif = QStringLiteral("##0");
    if (decimales > 0) motif += QLatin1Char('.') + QString(decimales, QLatin1Char('0'));
    imprimeNombre(v, motif);
}

void imprimePourcentage(double pourcentage) {
    Imprimante& p = imprimante();
    // Rounds halves away from zero, the sign being put back from the original value: -0.125 gives
    // 12.5 + 0.5 = 13, so 0.13 and then "-0.13".
    const double r = std::floor(std::fabs(pourcentage) * 100 + 0.5) / 100;
    QString s = texteNonFini;
    if (std::isfinite(pourcentage))
        s = (pourcentage < 0 ? QStringLiteral("-") : QString()) + texteMotif(r, QStringLiteral("###0.00"));
    // Here the figure ends at the column itself, not four blanks after it, and the unit follows
    // from there.
    p.x -= p.largeurTexte(s);
    p.gras = true;
    p.imprime(s);
    p.gras = false;
    p.imprime(QStringLiteral(" % XL"));
}

void ajouteInterligne() {
    laisseEvenementsParfois();
    Imprimante& p = imprimante();
    // Moves down by two fifths of a text line, leaving x alone.
    p.y += p.hauteurTexte(QStringLiteral(" ")) / 2.5;
}

void imprimeTitreSection(const QString& titre) {
    Imprimante& p = imprimante();
    p.italique = true;
    placeColonne(0);
    p.imprime(titre, true);
    p.italique = false;
}

void imprimeUnite(const QString& symbole, const QString& suffixe, int16_t colonne) {
    placeColonne(colonne);
    imprimeSymbole(symbole);
    imprimante().imprime(suffixe);
}

void imprimeLigneReglage(int16_t retrait, const QString& libelle, double secondaire, double primaire,
                         double pourcentage, const QString& symbole, const QString& suffixe) {
    // Negative counts select the number cell form, with two decimals or none.
    imprimeLigneReglage(retrait, libelle, secondaire, primaire, pourcentage, symbole, suffixe, {-1, -1});
}

void imprimeLigneReglage(int16_t retrait, const QString& libelle, double secondaire, double primaire,
                         double pourcentage, const QString& symbole, const QString& suffixe, Decimales decimales) {
    Imprimante& p = imprimante();
    placeColonne(retrait);
    p.italique = true;
    p.imprime(libelle);
    p.italique = false;
    placeColonne(95);
    p.gras = true;
    // A zero leaves the number blank but its unit is still printed; NaN differs from 0, so it
    // prints the mark.
    if (secondaire != 0) imprimeNombre(secondaire, decimales.secondaire);
    p.gras = false;
    imprimeUnite(symbole, suffixe, 105);
    placeColonne(123);
    p.gras = true;
    if (primaire != 0) imprimeNombre(primaire, decimales.primaire);
    p.gras = false;
    imprimeUnite(symbole, suffixe, 133);
    placeColonne(158);
    // A zero leaves this cell wholly empty, since the "% XL" is printed by imprimePourcentage
    // itself.
    if (pourcentage != 0) imprimePourcentage(pourcentage);
    p.finLigne();
}
