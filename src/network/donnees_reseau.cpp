/*
 * Holds the shared network state, compares two states as lines and words the relay's end for
 * titles.
 */
#include "network/donnees_reseau.h"
#include "core/format.h"
#include "core/selection.h"

EtatReseau reseau;

double EtatReseau::secondaireVu() const { return decimalVu(courantSecondaire); }

bool memeLigne(const EtatReseau& a, const EtatReseau& b) {
    EtatReseau c = b;
    // Copying these three fields from a makes the comparison ignore them.
    c.fenetres = a.fenetres;
    c.chargementEnCours = a.chargementEnCours;
    c.zonesFigees = a.zonesFigees;
    return a == c;
}

QString texteBoutProtection(bool majuscules) {
    const int p = reseau.positionProtection;
    const bool troisBouts = !selection.nomPiquage.isEmpty();
    // A two-ended line names only end B (p = 1); a three-ended one names A, B or C.
    if (troisBouts ? p < 0 || p > 2 : p != 1) return QString();
    const QString nom = donneNomBout(p + 1);
    return QStringLiteral("Relay at substation %1: %2").arg(QChar('A' + p)).arg(majuscules ? nom.toUpper() : nom);
}

QString avecBoutProtection(const QString& titre) {
    const QString bout = texteBoutProtection();
    return bout.isEmpty() ? titre : titre + QStringLiteral(" - ") + bout;
}
