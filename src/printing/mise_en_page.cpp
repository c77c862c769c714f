#include "printing/mise_en_page.h"
#include "core/erreurs.h"
#include "core/options.h"
#include "core/variables.h"
#include "network/donnees_reseau.h"
#include "core/modeles.h"
#include "core/selection.h"
#include "printing/colonnes.h"
#include "printing/imprimante.h"
#include "relaycalc/fiches.h"
#include "relaycalc/reglages.h"

#include <QDateTime>
#include <QLocale>
#include <algorithm>
#include <cmath>

namespace {

// Smallest size, in points, a substation name of the header is printed at.
constexpr double tailleMinNom = 6;
// Smallest size of the line under the relay's name in the band.
constexpr double tailleMinMarque = 5;

// a \ b of the reports: a rounded to the nearest whole number (halves to
// even), then divided towards zero.
int32_t divEntiere(double a, int32_t b) { return versLong(a) / b; }

// The longest beginning of the text that fits the width in the current font.
QString coupeALargeur(const QString& texte, double largeur) {
    Imprimante& p = imprimante();
    if (p.largeurTexte(texte) <= largeur) return texte;
    qsizetype dedans = 0, dehors = texte.size();
    while (dehors - dedans > 1) {
        const qsizetype n = (dedans + dehors) / 2;
        (p.largeurTexte(texte.left(n)) <= largeur ? dedans : dehors) = n;
    }
    // A surrogate pair is not split.
    if (dedans > 0 && texte.at(dedans - 1).isHighSurrogate()) --dedans;
    return texte.left(dedans);
}

// The mark under the relay's name broken at blanks into lines of the given
// width, the first after `debut` (not bold); the mark is bold.
QStringList lignesMarque(const QString& debut, const QString& marque, double largeur) {
    Imprimante& p = imprimante();
    p.gras = false;
    double place = largeur - p.largeurTexte(debut);
    p.gras = true;
    QStringList lignes;
    QString ligne;
    for (const QString& mot : marque.split(QLatin1Char(' '))) {
        const QString essai = ligne.isEmpty() ? mot : ligne + QLatin1Char(' ') + mot;
        if (!ligne.isEmpty() && p.largeurTexte(essai) > place) {
            lignes << ligne;
            ligne = mot;
            place = largeur;
        } else {
            ligne = essai;
        }
    }
    lignes << ligne;
    return lignes;
}

// The number printed in the header: the page's, after the further sheets.
QString numeroImprime() { return QString::number(impression.numeroPage + impression.pagesSuite); }

// Where the page number starts at the header's right edge, in the current font.
double xNumeroEntete() {
    const Cadre& E = impression.cadreEntete;
    return E[cadreGauche] + E[cadreLargeur] - impression.uniteImpression - imprimante().largeurTexte(numeroImprime());
}

}  // namespace

int16_t mesureMarge() {
    Imprimante& p = imprimante();
    const double taille = std::nearbyint(p.policeTaille);
    p.policeTaille = 10;
    int16_t m = 0;
    sauf([&] { m = versEntier(13 * p.largeurTexte(QStringLiteral(" "))); });
    p.policeTaille = taille;
    return m;
}

int16_t mesureDemiMarge() { return int16_t(mesureMarge() / 2); }

void calculeCadres() {
    Imprimante& p = imprimante();
    const double u = impression.uniteImpression;
    const double SL = p.echelleGauche(), ST = p.echelleHaut(), SW = p.echelleLargeur(), SH = p.echelleHauteur();
    EtatImpression& e = impression;

    e.cadrePage[cadreGauche] = SL + mesureMarge();
    e.cadrePage[cadreLargeur] = SW - 1.5 * mesureMarge();
    e.cadrePage[cadreHaut] = ST + mesureDemiMarge();
    e.cadrePage[cadreHauteur] = SH - 2 * mesureDemiMarge();

    e.cadreEntete[cadreGauche] = e.cadrePage[cadreGauche] + u;
    e.cadreEntete[cadreLargeur] = e.cadrePage[cadreLargeur] - 2 * u;
    e.cadreEntete[cadreHaut] = e.cadrePage[cadreHaut] + u;
    p.policeTaille = 13;
    e.cadreEntete[cadreHauteur] = 3 * p.hauteurTexte(QStringLiteral(" ")) + 2 * u;

    e.cadreProtection = {e.cadreEntete[cadreGauche], basCadre(e.cadreEntete) + u, e.cadreEntete[cadreLargeur], 15};

    const double largeurDessin = e.cadreEntete[cadreLargeur] - 50;
    e.cadreDessin = {e.cadreEntete[cadreGauche] + 25, basCadre(e.cadreProtection) + u, largeurDessin, largeurDessin};

    e.cadreDiagnostics = {e.cadreEntete[cadreGauche], basCadre(e.cadreDessin) + 9 * u, e.cadreEntete[cadreLargeur],
                          e.cadrePage[cadreHauteur] - e.cadreEntete[cadreHauteur] - e.cadreProtection[cadreHauteur] -
                              e.cadreDessin[cadreHauteur] - 13 * u};

    e.cadreLigne = {e.cadreEntete[cadreGauche], basCadre(e.cadreProtection) + u, e.cadreEntete[cadreLargeur], 115};

    e.cadreReglages = {e.cadreEntete[cadreGauche], basCadre(e.cadreLigne) + u, e.cadreEntete[cadreLargeur],
                       e.cadrePage[cadreHauteur] - e.cadreLigne[cadreHauteur] - e.cadreEntete[cadreHauteur] -
                           e.cadreProtection[cadreHauteur] - 5 * u};

    e.cadreSuite = {e.cadreEntete[cadreGauche], basCadre(e.cadreProtection) + u, e.cadreEntete[cadreLargeur],
                    e.cadrePage[cadreHauteur] - e.cadreEntete[cadreHauteur] - e.cadreProtection[cadreHauteur] -
                        5 * u};
}

void traceRectangle(const Cadre& r) {
    if (impression.impressionAnnulee) return;
    Imprimante& p = imprimante();
    const double g = r[cadreGauche], h = r[cadreHaut], l = r[cadreLargeur], ht = r[cadreHauteur];
    p.ajouteCadre(g, h, l, ht);
    p.ligne(g, h, g + l, h);
    p.ligneVers(g + l, h + ht);
    p.ligneVers(g, h + ht);
    p.ligneVers(g, h);
}

void traceCadresPage() {
    Imprimante& p = imprimante();
    p.epaisseurTrait = 4;
    traceRectangle(impression.cadrePage);
    p.epaisseurTrait = 1;
    traceRectangle(impression.cadreEntete);
}

void encadreDessin() {
    Imprimante& p = imprimante();
    const double SL = p.echelleGauche(), ST = p.echelleHaut(), SW = p.echelleLargeur(), SH = p.echelleHauteur();
    const Cadre& D = impression.cadreDessin;
    constexpr int32_t blanc = 0xFFFFFF;
    p.boite(SL, ST, SL + SW, D[cadreHaut], blanc, true);
    p.boite(SL, basCadre(D), SL + SW, ST + SH, blanc, true);
    p.boite(SL, ST, D[cadreGauche], ST + SH, blanc, true);
    p.boite(droiteCadre(D), ST, SL + SW, ST + SH, blanc, true);
    p.epaisseurTrait = 3;
    traceRectangle(D);
    p.epaisseurTrait = 1;
}

void preparePage() {
    if (impression.impressionAnnulee) return;
    traceCadresPage();
    traceRectangle(impression.cadreProtection);
    imprimeEntete();
}

void traceCadreEntete() {
    if (impression.impressionAnnulee) return;
    Imprimante& p = imprimante();
    const double L = impression.cadreEntete[cadreGauche], T = impression.cadreEntete[cadreHaut];
    const double s = impression.cadreEntete[cadreHauteur] / 12;
    const double cx = L + 6 * s, cy = T + 6 * s;
    p.arc(cx, cy, 3 * s, 0, 0, PI);
    p.arc(cx - 2 * s, cy, s, 0, 0, PI);
    p.arc(cx, cy, s, 0, 0, PI);
    p.arc(cx + 2 * s, cy, s, 0, 0, PI);
    p.arc(cx - s, cy + 3 * s, s, 0, PI, 2 * PI);
    p.ligne(cx, cy - s, cx, cy + 3 * s, 0);
    p.ligne(cx, cy - 3 * s, cx, cy - 3 * s - 1, 0);
    p.x = L + 12 * s;
    p.y = T;
}

PiedEntete debutEntete() {
    Imprimante& p = imprimante();
    const double u = impression.uniteImpression;
    const Cadre& E = impression.cadreEntete;
    const double T = E[cadreHaut], Ht = E[cadreHauteur];
    PiedEntete e;
    p.policeTaille = 25;
    p.gras = true;
    traceCadreEntete();
    e.x0 = p.x;
    p.x = e.x0 + u;
    p.imprime(QStringLiteral("VORTELINE"));
    e.x1 = p.x + u;
    p.ligne(e.x0, T, e.x0, T + Ht, 0);
    e.y1 = T + p.hauteurTexte(QStringLiteral(" "));
    p.ligne(e.x0, e.y1, e.x1, e.y1, 0);
    p.ligne(e.x1, T, e.x1, T + Ht, 0);
    return e;
}

void dateEntete(const PiedEntete& e) {
    Imprimante& p = imprimante();
    p.policeTaille = 10;
    p.gras = false;
    p.y = e.y1 + impression.uniteImpression;
    const QLocale loc;
    const QDateTime maintenant = QDateTime::currentDateTime();
    const QString t = loc.toString(maintenant.date(), QLocale::ShortFormat) + QStringLiteral(" - ") +
                      loc.toString(maintenant.time(), QLocale::ShortFormat);
    sauf([&] { p.x = e.x0 + divEntiere(e.x1 - e.x0 - p.largeurTexte(t), 2); });
    p.imprime(t);
}

void numeroEntete(bool grasItalique) {
    Imprimante& p = imprimante();
    const Cadre& E = impression.cadreEntete;
    p.gras = grasItalique;
    p.italique = grasItalique;
    p.policeTaille = 25;
    p.y = E[cadreHaut];
    p.x = xNumeroEntete();
    p.imprime(numeroImprime(), true);
    p.italique = false;
    p.gras = false;
}

void imprimeEntete() {
    if (impression.impressionAnnulee) return;
    Imprimante& p = imprimante();
    const double u = impression.uniteImpression;
    const Cadre& E = impression.cadreEntete;
    const double T = E[cadreHaut];

    const PiedEntete e = debutEntete();
    const double x1 = e.x1;
    // The names' cell ends a blank before the page number at the header's
    // right edge (a text closer than a blank would push the number off it).
    p.gras = false;
    p.italique = false;
    p.policeTaille = 25;
    const double finNoms = xNumeroEntete() - p.largeurTexte(QStringLiteral(" ")) - u;

    p.policeTaille = 13;
    p.x = x1 + u;
    p.y = T + u;
    auto lignePoste = [&](const QString& libelle, const QString& nom, bool gras) {
        p.x = x1 + u;
        p.imprime(libelle);
        // The names stand at column 90, or after the label when the label
        // (13 points, after the 25-point product name) reaches past it.
        const double finLibelle = p.x + p.largeurTexte(QStringLiteral(" "));
        placeColonne(90);
        if (p.x < finLibelle && !impression.impressionAnnulee) p.x = finLibelle;
        p.gras = gras;
        // A name too long for its cell is printed smaller on the same line
        // (its bottom on the line's bottom) rather than cut; only a name that
        // still does not fit at the smallest size loses its end.
        const QString texte = nom.toUpper();
        const double place = finNoms - p.x;
        const double haut = p.y;
        const double hauteur = p.hauteurTexte(QStringLiteral(" "));
        while (p.policeTaille > tailleMinNom && p.largeurTexte(texte) > place) p.policeTaille -= 0.5;
        p.y = haut + hauteur - p.hauteurTexte(QStringLiteral(" "));
        p.imprime(coupeALargeur(texte, place));
        p.policeTaille = 13;
        p.y = haut;
        p.finLigne();
        p.gras = false;
    };
    lignePoste(QStringLiteral("Substation A :"), selection.nomPoste, reseau.positionProtection == 0);
    lignePoste(QStringLiteral("Substation B:  "), selection.nomDepart, reseau.positionProtection == 1);
    if (!selection.nomPiquage.isEmpty())
        lignePoste(QStringLiteral("Substation C:  "), selection.nomPiquage, reseau.positionProtection == 2);

    dateEntete(e);

    p.gras = true;
    p.italique = true;
    const int32_t type = selection.typeProtection;
    QString b = type >= 1 && type <= nombreModeles ? core.nomsModeles[type] : QString();
    if (type == codePXLC && reseau.courantSecondaire == 5 && optionPselChoisie()) b = QStringLiteral("PXLC-PSEL");
    // No relay number given (none is 0): the band names the relay alone.
    if (selection.numeroProtection >= 1) b += QStringLiteral("  n°  ") + QString::number(selection.numeroProtection);

    p.policeTaille = 25;
    const Cadre& R = impression.cadreProtection;
    sauf([&] { p.x = R[cadreGauche] + divEntiere(R[cadreLargeur] - p.largeurTexte(b), 2); });
    p.y = R[cadreHaut] + u;
    p.imprime(b, true);
    // Under the relay's name, on one line within the band: the substation
    // the relay sits at (at every end of a three-ended line, at B of a
    // two-ended one), and, for settings nobody confirmed for this relay, that
    // they are a proposal; for a confirmed setting whose line has changed
    // since, that it was computed on the line as it stood.
    const QString bout = texteBoutProtection(true);
    const bool modele = type >= 1 && type <= nombreModeles;
    const bool proposition = modele && !reglagesImprimesConfirmes(type);
    const QString marque = proposition ? QStringLiteral("Proposal: no setting confirmed for this relay on this line")
                           : modele    ? assiseReglage(type).phrase()
                                       : QString();
    if (!bout.isEmpty() || !marque.isEmpty()) {
        const QString debut = !bout.isEmpty() && !marque.isEmpty() ? bout + QStringLiteral(" - ") : bout;
        p.italique = false;
        p.policeTaille = 10;
        const auto largeur = [&] {
            p.gras = false;
            const double l = p.largeurTexte(debut);
            p.gras = true;
            return l + p.largeurTexte(marque);
        };
        const double place = R[cadreLargeur] - 2 * u;
        while (p.policeTaille > tailleMinMarque &&
               (p.y + p.hauteurTexte(debut + marque) > basCadre(R) || largeur() > place))
            p.policeTaille -= 0.5;
        // Too long for one line at the smallest size (a line changed in many
        // values): the mark wraps at blanks onto the lines the band has left,
        // at the largest size they hold it in, each line centred.
        QStringList lignes{marque};
        if (largeur() > place) {
            for (p.policeTaille = 10;; p.policeTaille -= 0.5) {
                lignes = lignesMarque(debut, marque, place);
                if (p.policeTaille <= tailleMinMarque ||
                    p.y + double(lignes.size()) * p.hauteurTexte(debut + marque) <= basCadre(R))
                    break;
            }
            const qsizetype tiennent = std::max<qsizetype>(
                1, qsizetype((basCadre(R) - p.y) / p.hauteurTexte(debut + marque)));
            if (lignes.size() > tiennent) {
                const QString reste = lignes.mid(tiennent - 1).join(QLatin1Char(' '));
                lignes.resize(tiennent - 1);
                lignes << reste;
            }
        }
        for (qsizetype i = 0; i < lignes.size(); ++i) {
            const QString avant = i == 0 ? debut : QString();
            p.gras = false;
            const double l = p.largeurTexte(avant);
            p.gras = true;
            const double total = l + p.largeurTexte(lignes[i]);
            sauf([&] { p.x = R[cadreGauche] + std::max(0, divEntiere(R[cadreLargeur] - total, 2)); });
            p.gras = false;
            if (!avant.isEmpty()) p.imprime(avant, lignes[i].isEmpty());
            p.gras = true;
            // What still does not fit at the smallest size loses its end.
            if (!lignes[i].isEmpty())
                p.imprime(coupeALargeur(lignes[i], R[cadreGauche] + R[cadreLargeur] - u - p.x), true);
        }
        p.gras = false;
    }

    numeroEntete(false);
}

bool estPageChoisie() {
    if (impression.impressionAnnulee) return false;
    const int16_t n = impression.numeroPage;
    if (n == 1) return options.partiesImprimees[0];
    if (n == 2) return options.partiesImprimees[1];
    if (n > 2) return options.partiesImprimees[2];
    return false;
}

void tournePage() {
    if (estPageChoisie()) impression.pageImprimee = true;
    impression.numeroPage++;
    if (estPageChoisie()) {
        if (impression.pageImprimee) imprimante().nouvellePage();
        impression.pageImprimee = false;
        preparePage();
    }
}

void pageDeSuite() {
    if (impression.impressionAnnulee) return;
    Imprimante& p = imprimante();
    p.nouvellePage();
    impression.pagesSuite++;
    preparePage();
    traceRectangle(impression.cadreSuite);
    p.y = impression.cadreSuite[cadreHaut] + impression.uniteImpression;
}
