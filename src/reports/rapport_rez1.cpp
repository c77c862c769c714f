#include "core/erreurs.h"
#include "core/format.h"
#include "network/donnees_reseau.h"
#include "printing/colonnes.h"
#include "printing/imprimante.h"
#include "printing/mise_en_page.h"
#include "relaycalc/calcul_rez1.h"
#include "relaycalc/reglages.h"
#include "reports/cadre_rapport.h"
#include "reports/rapports.h"

#include <functional>
#include <utility>
#include <vector>

// Every value is printed with the text the settings window shows for it
// (rez1::texte...), each switch under its window caption.
namespace {

const QString ohm = QStringLiteral("W");
const QString parBoucle = QStringLiteral("/l.");
const QString parPhase = QStringLiteral("/ph.");
const QString quatreBlancs = QStringLiteral("    ");

using Commutateurs = std::vector<std::pair<QString, QString>>;

// A text ending where the column's numbers end (imprimeNombre), in bold.
void grasA(int16_t colonne, const QString& texte) {
    Imprimante& p = imprimante();
    placeColonne(colonne);
    p.gras = true;
    imprimeNombre(texte);
    p.gras = false;
}

// The switches of a row, each name and " = " followed by its position in
// bold ("p256 = 2", as the window's "p256 =" beside its value), ending under
// the heading "switches".
void commutateurs(const Commutateurs& c) {
    Imprimante& p = imprimante();
    const QString separation = QStringLiteral("  ");
    double largeur = 0;
    for (size_t i = 0; i < c.size(); ++i) {
        if (i > 0) largeur += p.largeurTexte(separation);
        largeur += p.largeurTexte(c[i].first);
        p.gras = true;
        largeur += p.largeurTexte(c[i].second);
        p.gras = false;
    }
    placeColonne(101);
    p.x += p.largeurTexte(quatreBlancs) - largeur;
    for (size_t i = 0; i < c.size(); ++i) {
        if (i > 0) p.imprime(separation);
        p.imprime(c[i].first);
        p.gras = true;
        p.imprime(c[i].second);
        p.gras = false;
    }
}

void unite(int16_t colonne, const QString& suffixe) { imprimeUnite(ohm, suffixe, colonne); }

// A row: the label, its switches, the set value and its primary value with
// their units (none for an earth factor), and the share of the line
// reactance for a reach.
void ligne(const QString& libelle, const Commutateurs& c, const QString& secondaire, const QString& primaire,
           const QString& suffixe, bool pourcentage = false, double primaireValeur = 0) {
    sauf([&] {
        imprimeLibelle(3, libelle);
        // The share of the line reactance between the label and the
        // switches: the columns to the right hold the set values.
        if (pourcentage) {
            placeColonne(43);
            imprimePourcentage(valeurOuNonFinie([&] { return divise(primaireValeur, reseau.xLigne) * 100; }));
        }
        commutateurs(c);
        grasA(123, secondaire);
        if (!suffixe.isEmpty()) {
            unite(133, suffixe);
            grasA(153, primaire);
            unite(163, suffixe);
        }
        imprimante().finLigne();
    });
    avance();
}

QString entier(int n) { return QString::number(n); }

// The window's texts of a set value, the mark for one that is not a number.
QString ohms(double v) { return texteSiFini(v, rez1::texteOhms(v)); }
QString ohmsEntiers(double v) { return texteSiFini(v, rez1::texteOhmsEntiers(v)); }

QString desire(double v, const char* motif) { return texteSiFini(v, formateNombre(v, QString::fromUtf8(motif))); }

void zone(const QString& titre, int k) {
    const rez1::Zone z = rez1::zone(k);
    imprimeTitreSection(titre);
    ligne(QStringLiteral("Resistive limit"), {{"b16 = ", entier(z.b16)}, {"b1 = ", entier(z.b1)}},
          ohms(z.rReg), ohms(z.rRegHt), parBoucle);
    ligne(QStringLiteral("Reactive limit"),
          {{"a = ", entier(z.a)}, {"p256 = ", entier(z.p256)}, {"p16 = ", entier(z.p16)}, {"p1 = ", entier(z.p1)}},
          ohms(z.xReg), ohms(z.xRegHt), parPhase, true, z.xRegHt);
    ligne(QStringLiteral("earth factor"), {{"c = ", entier(z.c)}, {"d = ", texteSiFini(z.d, rez1::texteDecalage(z.d))}},
          texteSiFini(z.knReg, rez1::texteFacteurTerre(z.knReg)), QString(), QString());
    // The desired values as the window's boxes show them.
    ligne(QStringLiteral("desired"),
          {{"R = ", desire(z.rDes, "##0.000")}, {"X = ", desire(z.xDes, "##0.000")}, {"kn = ", desire(z.knDes, "0.000")}},
          QString(), QString(), QString());
}

void ligneTemporisation(const QString& cle, const QString& libelle, int16_t ms, const rez1::Tempo& g) {
    Imprimante& p = imprimante();
    imprimeLibelle(5, libelle);
    if (imprimeSiNonReglee(cle, 99)) return;
    placeColonne(99);
    p.gras = true;
    p.imprime(texteSimple(ms));
    placeColonne(115);
    p.gras = false;
    p.imprime(QStringLiteral("ms"));
    placeColonne(125);
    p.imprime(QStringLiteral("= ") + rez1::texteRoues(rez1::pasTempo(ms, g), g), true);
}

// A row of the zones' table: the label, then one text per zone.
void ligneZones(const QString& libelle, const std::function<QString(int)>& texte, bool gras = true) {
    Imprimante& p = imprimante();
    imprimeLibelle(5, libelle);
    for (int k = 0; k < 4; ++k) {
        placeColonne(int16_t(80 + 23 * k));
        p.gras = gras;
        p.imprime(texte(k));
        p.gras = false;
    }
    p.finLigne();
}

}  // namespace

void imprimeREZ1() {
    const EtatReglages& r = reglages;
    Imprimante& p = imprimante();
    pageDiagnosticsRapport(7);

    if (pageLigneRapport(QStringLiteral("Page 2 : Line"), 14, QStringLiteral("Page 2 : Settings"))) {
        imprimeEnteteFormeB(101, entete::sansCadre);
        zone(QStringLiteral("First zone setting "), 0);
        zone(QStringLiteral("Second zone setting "), 1);
        zone(QStringLiteral("Third zone setting "), 2);
        zone(QStringLiteral("E zone setting "), 3);

        imprimeTitreSection(QStringLiteral("Out of step setting"));
        ligne(QStringLiteral("Resistive limit"), {{"b16 = ", entier(r.REZ1_b16_ap)}, {"b1 = ", entier(r.REZ1_b1_ap)}},
              ohms(r.REZ1_R_apreg), ohms(r.REZ1_R_apreg_ht), parPhase);
        ligne(QStringLiteral("Reactive limit"), {{"a = ", entier(r.REZ1_a_ap)}}, ohmsEntiers(r.REZ1_X_apreg),
              ohmsEntiers(r.REZ1_X_apreg_ht), parPhase, true, r.REZ1_X_apreg_ht);
        ligne(QStringLiteral("desired"),
              {{"Rp = ", desire(r.REZ1_r_apdes, "##0.00")}, {"Xp = ", desire(r.REZ1_x_apdes, "##0.00")}}, QString(),
              QString(), QString());
        p.finLigne();

        sauf([&] {
            imprimeLibelle(0, QStringLiteral("ratio R/X percent"));
            grasA(123, ohms(r.SA511_ro));
            p.finLigne();
        });
        avance();
    }

    if (!pageSuiteRapport(4, QStringLiteral("Page 3 : Settings"))) return;
    avance();
    placeColonne(0);
    p.policeTaille = 10;
    p.gras = true;
    p.imprime(QStringLiteral("timers"), true);
    p.gras = false;

    ligneTemporisation(QStringLiteral("PD3A_t2"), QStringLiteral("2nd step timer"), r.PD3A_t2, rez1::tempoT2);
    avance();
    ligneTemporisation(QStringLiteral("PD3A_t3"), QStringLiteral("3rd step timer"), r.PD3A_t3, rez1::tempoT3);
    avance();
    ligneTemporisation(QStringLiteral("PD3A_t4"), QStringLiteral("Backward zone timer"), r.PD3A_t4, rez1::tempoTE);
    avance();
    // The blocking timer only where the window shows it.
    if (rez1::tempoBlocageUtile())
        ligneTemporisation(QStringLiteral("PD3A_t1"), QStringLiteral("Blocking overreach timer"), r.PD3A_t1,
                           rez1::tempoTo);
    p.finLigne();
    placeColonne(0);
    if (!r.SA511_Teleaction) p.imprime(QStringLiteral("No signal"), true);
    if (r.SA511_Teleaction && r.PD3A_Acceleration) p.imprime(QStringLiteral("Acceleration"), true);
    if (r.SA511_Teleaction && !r.PD3A_Acceleration) p.imprime(QStringLiteral("Blocking overreach"), true);

    // The zones' direction, measuring mode and pick-up threshold straps.
    p.finLigne();
    sauf([&] {
        placeColonne(0);
        p.gras = true;
        p.imprime(QStringLiteral("zones"));
        p.gras = false;
        ligneZones(QString(), [](int k) { return QStringLiteral("Zone ") + rez1::nomZone(k); }, false);
        ligneZones(QStringLiteral("Direction"), [](int k) { return rez1::texteDirection(k, rez1::zone(k).aval); });
        ligneZones(QStringLiteral("Selection of mode BCC"),
                   [](int k) { return rez1::zone(k).bcc != 0 ? QStringLiteral("yes") : QStringLiteral("no"); });
        ligneZones(QStringLiteral("Pick up threshold (strap S9)"),
                   [&](int k) { return rez1::texteSeuil(r.REZ1_mono[size_t(k)]); });
        ligneZones(QStringLiteral("Pick up threshold (strap S10)"),
                   [&](int k) { return rez1::texteSeuil(r.REZ1_bi[size_t(k)]); });
    });
}
