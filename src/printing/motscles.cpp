/*
 * Turns a marked-up field into printed parts. A small state machine reads it one character at a
 * time, gathers a part in a buffer, and hands it to the boxed or the small printing when a mark or
 * the end of the field closes it. The parts share the printer's position and font, so the helpers
 * reset the style they set before the next part.
 */
#include "printing/motscles.h"
#include "core/erreurs.h"
#include "plot/jauge.h"
#include "printing/colonnes.h"
#include "core/etat_impression.h"
#include "printing/imprimante.h"

#include <QLocale>
#include <cmath>

namespace {

enum class Etat { debut, valeur, commentaire, apresBarre, apresTilde, apresDiese };

// The box is measured at the current weight with two spaces added and drawn first; the text goes
// over it after one space. With a point as the user's mark, "3," prints as 3 and ".5" as 0.5.
void imprimeValeurBoite(QString v) {
    Imprimante& p = imprimante();
    // A decimal mark with no digit after it is dropped, one with none before
    // it gets a 0: the comma, and the user's mark where it is another.
    for (const QString& marque : {QStringLiteral(","), QLocale().decimalPoint()}) {
        if (v.endsWith(marque)) v.chop(marque.size());
        if (v.startsWith(marque)) v.prepend(QLatin1Char('0'));
    }
    const double x0 = p.x, y0 = p.y;
    const double largeur = p.largeurTexte(v + QStringLiteral("  "));
    const double hauteur = p.hauteurTexte(v);
    sauf([&] { p.boite(x0, y0, x0 + largeur, y0 + hauteur, 0, false); });
    p.x = x0;
    p.y = y0;
    p.gras = true;
    p.imprime(QStringLiteral(" ") + v);
    p.gras = false;
}

// A comment or a symbol at 8 points, its bottom on the line's bottom.
void imprimePetit(const QString& t, bool symbole) {
    Imprimante& p = imprimante();
    // Put back rounded: a size of 9.75 returns as 10.
    const double taille = std::nearbyint(p.policeTaille);
    const QString police = p.policeNom;
    const double y0 = p.y;
    // Taken before the size changes: with a height of 5 now and 3 at 8 points, the text starts 2
    // lower.
    const double bas = y0 + p.hauteurTexte(t);
    p.policeTaille = 8;
    if (symbole) p.policeNom = QStringLiteral("Symbol");
    p.y = bas - p.hauteurTexte(t);
    p.italique = !symbole;
    p.imprime(t);
    p.italique = false;
    p.policeTaille = taille;
    p.y = y0;
    p.policeNom = police;
}

void imprimePartie(Etat etat, QString& tampon) {
    switch (etat) {
    case Etat::valeur: imprimeValeurBoite(tampon); break;
    case Etat::commentaire: imprimePetit(tampon, false); break;
    default: break;
    }
    tampon.clear();
}

void tabulation() {
    const double u = impression.uniteImpression;
    // Columns count from one unit right of the frame's edge. From 65 the next stop is 72, and from
    // exactly 60 it is 72 too.
    const double n = (imprimante().x - impression.cadreReglages[cadreGauche]) / u - 1;
    placeColonne(int16_t(12 * (std::floor(n / 12) + 1)));
}

}  // namespace

void imprimeChamp(const QString& champ) {
    if (impression.impressionAnnulee) return;
    Etat etat = Etat::debut;
    QString tampon;
    for (const QChar c : champ) {
        switch (etat) {
        case Etat::debut:
            if (c == QLatin1Char('\\')) {
                etat = Etat::apresBarre;
            } else if (c == QLatin1Char('~')) {
                etat = Etat::apresTilde;
            } else {
                tampon = c;
                etat = Etat::valeur;
            }
            break;
        case Etat::valeur:
        case Etat::commentaire:
            if (c == QLatin1Char('\\') || c == QLatin1Char('~')) {
                imprimePartie(etat, tampon);
                tabulation();
                etat = c == QLatin1Char('\\') ? Etat::apresBarre : Etat::apresTilde;
            } else if (c == QLatin1Char('#') && etat == Etat::commentaire) {
                imprimePartie(etat, tampon);
                etat = Etat::apresDiese;
            } else {
                tampon += c;
            }
            break;
        case Etat::apresBarre:
        case Etat::apresTilde:
            // The character after a mark is taken as it is, even another mark: "\~a" is the
            // comment "~a".
            tampon = c;
            etat = etat == Etat::apresBarre ? Etat::commentaire : Etat::valeur;
            break;
        case Etat::apresDiese:
            if (c == QLatin1Char('#')) {
                tampon = c;
            } else {
                imprimePetit(c, true);
                tampon.clear();
            }
            etat = Etat::commentaire;
            break;
        }
    }
    // A field that is empty or stops right after "\" or "~" leaves no part to print; its line is
    // still ended.
    imprimePartie(etat, tampon);
    imprimante().finLigne();
    sauf([] { avanceJauge(1); });
}

void imprimeMotCle(int16_t colonne, const QString& motCle, const QString& champ) {
    ajouteInterligne();
    placeColonne(colonne);
    imprimeGras(motCle);
    placeColonne(60);
    imprimeChamp(champ);
}
