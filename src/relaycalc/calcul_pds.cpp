#include "relaycalc/calcul_pds.h"
#include "core/diagnostics.h"
#include "core/erreurs.h"
#include "core/format.h"
#include "core/outils.h"
#include "core/variables.h"
#include "network/donnees_reseau.h"
#include "network/transit.h"
#include "relaycalc/controles.h"
#include "relaycalc/outils_reglage.h"
#include "relaycalc/reglages.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>

namespace pds {

namespace {
EtatReglages& R = reglages;

constexpr double koMini = 0.2, koMaxi = 1.5, tetaMini = 70, tetaMaxi = 85;

// A value on the hundredths of an ohm.
double centiemes(double v) { return commeAffiche(v, 2); }

// The first zone x1 (on its hundredths, within its range): its range C and
// setting X = X1 / C.
void premiereZone(double x1) {
    R.PDS_X1_bt = x1;
    R.PDS_X1_HT = reseau.rapportImpedance * x1;
    R.PDS_C = x1 >= 10 ? 5 : 1;
    R.PDS_X = x1 / R.PDS_C;
    R.PDS_X_HT = R.PDS_X1_HT / R.PDS_C;
}

// The smallest X4 on its hundredths that is at least Rd / 4.
double x4Minimal(double rd) { return std::ceil(rd * 25 - 1e-6) / 100; }

// The factor of a zone x set as a multiple of X1, on its potentiometer's
// hundredths.
double facteurRegle(double x) { return centiemes(divise(x, R.PDS_X1_bt)); }

// Ties compared on the hundredths the boxes and potentiometers hold.
constexpr double jeu = 1e-9;
// The potentiometers' step.
constexpr double pasFacteur = 0.01;

bool facteurTenu(double x, double kMax) {
    if (!(R.PDS_X1_bt > 0)) return false;
    const double k = facteurRegle(x);
    return k >= 1 - jeu && k <= kMax + jeu;
}

// A zone x set as a multiple of X1: the factor on its step and the reach it
// gives, stated to the hundredth as the boxes show the reaches; of the
// factors that give that reach (several where X1 is under 1 Ω) the
// smallest, so that the reach typed back gives the same factor. A factor
// off its potentiometer (the tie the window tells) leaves the zone as
// typed.
void multipleDeX1(double x, double kMax, double& k, double& bt, double& ht) {
    if (facteurTenu(x, kMax)) {
        k = facteurRegle(x);
        bt = centiemes(k * R.PDS_X1_bt);
        while (k - pasFacteur >= 1 - jeu && centiemes((k - pasFacteur) * R.PDS_X1_bt) == bt) k = centiemes(k - pasFacteur);
    } else {
        k = divise(x, R.PDS_X1_bt);
        bt = x;
    }
    ht = reseau.rapportImpedance * bt;
}
}  // namespace

void proposeZones() {
    const EtapeCalcul etape("the zone proposal");
    etapeReglages(
        [] {
            const PorteesGuide p = porteesGuide();
            R.PDS_X1_HT = p.x1;
            R.PDS_X2_HT = p.x2;
            R.PDS_X3_HT = p.x3;
            R.PDS_X4_HT = p.x4;
            R.PD3A_teta = versSimple(radVersDeg(reseau.argLigne));
            R.PD3A_ko_reg = reseau.koLigne;
            R.PDS_delta = reseau.rapportImpedance > 1.1 ? 6 : 12;
        },
        {&R.PDS_X1_HT, &R.PDS_X2_HT, &R.PDS_X3_HT, &R.PDS_X4_HT, &R.PD3A_ko_reg});
}

void ajusteZones() {
    const EtapeCalcul etape("the zones");
    etapeReglages(
        [] {
            const double ri = reseau.rapportImpedance;
            // A first zone of 0 gives no factor to the others.
            if (R.PDS_X1_HT == 0) leveErreur(errDivisionParZero);
            // The other zones as near their reach as the factors of the
            // first zone as set allow, on their steps (a reach set so is
            // taken back with the same factor).
            const double x1 = borne(centiemes(divise(R.PDS_X1_HT, ri)), pasOhm, x1Maxi);
            const double x2 = borne(divise(R.PDS_X2_HT, ri), x1, k2Maxi * x1);
            const double x3 = borne(divise(R.PDS_X3_HT, ri), x1, k3Maxi * x1);
            premiereZone(x1);
            regleX2(x2);
            regleX3(x3);
            // The reaches the boxes show are those X1 keeps them near.
            R.PDS_X2_voulu = R.PDS_X2_bt;
            R.PDS_X3_voulu = R.PDS_x3_bt;
            R.PDS_x4 = borne(centiemes(divise(R.PDS_X4_HT, ri)), pasOhm, x4Maxi);
        },
        {&R.PDS_X1_bt, &R.PDS_X1_HT, &R.PDS_X2_bt, &R.PDS_X2_HT, &R.PDS_x3_bt, &R.PDS_X3_HT, &R.PDS_x4, &R.PDS_X,
         &R.PDS_X_HT, &R.PD3A_K2, &R.PD3A_K3, &R.PDS_X2_voulu, &R.PDS_X3_voulu});
}

void limiteLigne() {
    R.PD3A_ko_reg = centiemes(borne(R.PD3A_ko_reg, koMini, koMaxi));
    R.PD3A_teta = float(pasProche(borne(R.PD3A_teta, tetaMini, tetaMaxi), 1));
}

double kRdLigne() { return kRd(reseau.koLigne, reseau.komLigne, reseau.coefReportMono); }

double kRd(double ko, double kom, double crm) {
    const double a = ko - kom + 1;
    return divise(a * (4 * crm - 3) - 2 * (crm - 1), (3 * ko * crm + crm - 3 * ko) * a - 2 * ko * (crm - 1));
}

double rdVoulu(bool& compatible) {
    const double ri = reseau.rapportImpedance;
    const double phi = reseau.argLigne;
    const double bande = ri * R.PDS_delta;
    auto& N = reseau.pointsNevralgiques;
    compatible = true;
    switch (reseau.typeLiaison) {
    case 0: {
        auto limites = [&](int16_t cas, double* t) {
            pointsCasMaille(cas);
            for (int k = 1; k <= 6; ++k) t[k] = limiteResistive(N[size_t(k)], phi);
        };
        limites(0, R.rTransitTri.data());
        limites(2, R.rTransitMaxi.data());
        limites(1, R.rTransitMono.data());
        R.PD3A_rdLimite1 = std::fabs(2 * (minimumEntrees(R.rTransitTri, 6) - bande));
        R.PD3A_rdLimite3 = std::fabs(2 * (minimumEntrees(R.rTransitMaxi, 6) - bande));
        R.PDS_kRd = kRdLigne();
        R.PD3A_rdLimite2 = std::fabs(2 * (divise(minimumEntrees(R.rTransitMono, 6), R.PDS_kRd) - bande));
        double rd = R.PD3A_rdLimite1;
        if (R.PD3A_rdLimite3 < rd) rd = R.PD3A_rdLimite3;
        if (R.PD3A_rdLimite2 < rd) rd = R.PD3A_rdLimite2;
        return verifie(rd);
    }
    case 1:
    case 2:
        calculTransitVerifie();
        R.rTransitMaxi[1] = limiteResistive(N[1], phi);
        R.rTransitMaxi[2] = limiteResistive(N[2], phi);
        return verifie(std::fabs(2 * (std::min(R.rTransitMaxi[1], R.rTransitMaxi[2]) - bande)));
    case 3: {
        calculTransitVerifie();
        const double r = 0.9 * N[1].module / 1.1;
        compatible = !(r < R.PDS_X3_HT);
        R.rTransitMaxi[1] = racine(std::fabs(r * r - R.PDS_X3_HT * R.PDS_X3_HT)) - divise(R.PDS_X3_HT, std::tan(phi));
        return verifie(std::fabs(2 * (R.rTransitMaxi[1] - bande)));
    }
    default: return std::numeric_limits<double>::quiet_NaN();
    }
}

bool proposeResistance() {
    const EtapeCalcul etape("the fault resistance proposal");
    bool compatible = true;
    etapeReglages(
        [&] {
            const double rd = rdVoulu(compatible);
            if (!std::isnan(rd)) R.PD3A_Rd_HT = rd;
        },
        {&R.PD3A_Rd_HT, &R.PD3A_rdLimite1, &R.PD3A_rdLimite2, &R.PD3A_rdLimite3, &R.PDS_kRd});
    return compatible;
}

void ajusteResistanceEtX4() {
    const EtapeCalcul etape("the fault resistance and backward zone");
    etapeReglages(
        [] {
            const double ri = reseau.rapportImpedance;
            // The Rd set on the device is the held secondary value: the primary Rd
            // follows it, so the value shown, drawn and checked is one value.
            R.PD3A_Rd_bt = borne(centiemes(divise(R.PD3A_Rd_HT, ri)), pasOhm, rdMaxi);
            R.PD3A_Rd_HT = R.PD3A_Rd_bt * ri;

            const double x4 = borne(std::max(R.PDS_x4, x4Minimal(R.PD3A_Rd_bt)), pasOhm, x4Maxi);
            R.PD3A_k4 = x4;
            R.PDS_x4 = x4;
            R.PDS_X4_HT = x4 * ri;
            R.SA511_ro = rapportRX();
        },
        {&R.PD3A_Rd_bt, &R.PD3A_Rd_HT, &R.PD3A_k4, &R.PDS_x4, &R.PDS_X4_HT, &R.SA511_ro});
}

void limiteTemporisations() {
    R.PD3A_t1 = regleTempo(R.PD3A_t1);
    R.PDS_t2r = regleTempo(R.PDS_t2r);
    R.PDS_t2n = regleTempo(R.PDS_t2n);
    R.PD3A_t3 = regleT3(R.PD3A_t3);
}

namespace {
// A value in ohms as the gaps write it.
QString ohms(double v, const char* unite) { return ohmsEcart(v, QString::fromUtf8(unite)); }

// The gaps of the setting as it stands: each reach and Rd the rule asks for
// beyond what the relay sets, the setting standing at the relay's end; and a
// second zone short of the line's far end.
void enregistreEcarts() {
    effaceEcarts();
    // Rated 1 A: the window says so in red, the check first.
    ecartCourantSecondaire(1, QStringLiteral("PDS"));
    const double ri = reseau.rapportImpedance;
    const auto bt = [&](double ht) { return divise(ht, ri); };
    const double demi = pasOhm / 2;
    // What the guide asks, as the proposal shows it in the boxes: on the
    // hundredths of the secondary ohm, times the ratio.
    const auto commeLaFenetre = [&](double ht) { return std::isnan(ht) ? ht : centiemes(bt(ht)) * ri; };
    PorteesGuide v = porteesGuide();
    for (double* x : {&v.x1, &v.x2, &v.x3, &v.x4}) *x = commeLaFenetre(*x);
    const QString tcPlusBas = QStringLiteral("choose a current transformer of a lower ratio");
    const QString tcPlusHaut = QStringLiteral("choose a current transformer of a higher ratio");
    const auto extreme = [&](const char* quoi, double secondaire) {
        return QStringLiteral("the relay's %1, %2 (%3 here)")
            .arg(QString::fromUtf8(quoi), ohms(secondaire, "ΩS"), ohms(secondaire * ri, "ΩP"));
    };
    // The setting `nom` (set at regle, primary) where the rule asks for
    // voulu (primary) beyond [bas, haut] (secondary), standing at that end.
    const auto hors = [&](const QString& nom, double voulu, double regle, double bas, double haut,
                          const QString& limiteBas, const QString& limiteHaut, const QString& remedeBas,
                          const QString& remedeHaut) {
        // No rule where the network gives none.
        if (std::isnan(voulu)) return false;
        if (bt(voulu) > haut + demi && bt(regle) >= haut - demi)
            ecart({nom, voulu, regle, QStringLiteral("ΩP"), limiteHaut, remedeHaut});
        else if (bt(voulu) < bas - demi && bt(regle) <= bas + demi)
            ecart({nom, voulu, regle, QStringLiteral("ΩP"), limiteBas, remedeBas});
        else
            return false;
        return true;
    };
    hors(QStringLiteral("First zone reactance (X1)"), v.x1, R.PDS_X1_HT, pasOhm, x1Maxi,
         extreme("smallest first zone", pasOhm), extreme("largest first zone, C × X = 5 × 10", x1Maxi), tcPlusHaut,
         tcPlusBas);

    // X2 and X3 are set as multiples of X1: beyond the factor's end, X1 is
    // what to change, to the hundredth (as its box sets it) that brings the
    // guide's reach within the factor's range, unless that lies beyond X1's.
    const double x1 = R.PDS_X1_bt;
    const auto multiple = [&](const QString& nom, const char* x, double voulu, double regle, double kMax,
                              const char* k) {
        const QString facteur = QStringLiteral("%1 = %2 / X1").arg(QString::fromUtf8(k), QString::fromUtf8(x));
        const double x1Bas = std::floor(bt(voulu) * 100 + 1e-7) / 100;
        const double x1Haut = std::ceil(bt(voulu) / kMax * 100 - 1e-7) / 100;
        return hors(nom, voulu, regle, x1, kMax * x1,
                    QStringLiteral("%1 at least 1 with X1 at %2").arg(facteur, ohms(x1, "ΩS")),
                    QStringLiteral("%1 at most %2 with X1 at %3").arg(facteur).arg(kMax).arg(ohms(x1, "ΩS")),
                    x1Bas >= pasOhm ? QStringLiteral("lower X1 to %1 or less").arg(ohms(x1Bas, "ΩS")) : tcPlusHaut,
                    x1Haut <= x1Maxi ? QStringLiteral("raise X1 to %1 or more").arg(ohms(x1Haut, "ΩS")) : tcPlusBas);
    };
    const QString x2 = QStringLiteral("Second zone reactance (X2)");
    const bool ecartX2 = multiple(x2, "X2", v.x2, R.PDS_X2_HT, k2Maxi, "K2");
    multiple(QStringLiteral("Third zone reactance (X3)"), "X3", v.x3, R.PDS_X3_HT, k3Maxi, "K3");

    // X4 is at least Rd / 4.
    hors(QStringLiteral("Backward zone reactance (X4)"), std::max(v.x4, x4Minimal(R.PD3A_Rd_bt) * ri), R.PDS_X4_HT, pasOhm,
         x4Maxi, extreme("smallest backward zone", pasOhm), extreme("largest backward zone", x4Maxi), tcPlusHaut,
         tcPlusBas);

    bool compatible = true;
    hors(QStringLiteral("Fault resistance (Rd)"), commeLaFenetre(sansEffet([&] { return rdVoulu(compatible); })), R.PD3A_Rd_HT,
         pasOhm, rdMaxi, extreme("smallest fault resistance", pasOhm), extreme("largest fault resistance", rdMaxi),
         tcPlusHaut, tcPlusBas);

    // The second zone reaches past the line's far end.
    if (!ecartX2)
        ecartZoneDeux(x2, R.PDS_X2_bt, k2Maxi * x1Maxi, v.x2, {}, {QStringLiteral("X2"), [](double v) {
                          return sansEffet([=] {
                              regleX2(v);
                              return R.PDS_X2_HT;
                          });
                      }});
}
// The checks that fail, told as gaps: X3 covers the second zone and stays
// short of the remote transformers; X4 short of the close ones, and it
// covers the remote relay's first zone.
void ecartsDesControles() {
    const EtatReseau& n = reseau;
    // A zone's set reactance for a value typed in its box, within what its
    // tie to X1 (or to Rd) leaves it.
    const auto zone = [](const char* nom, void (*regle)(double), double* HT, Plage p, double valeur) {
        return BoiteControle(QString::fromUtf8(nom), [=](double v) {
            return sansEffet([=] {
                regle(v);
                return *HT;
            });
        }, p.bas, p.haut, valeur);
    };
    const Plage p2 = plageMultiple(2), p3 = plageMultiple(3), p4{std::max(pasOhm, pds::x4Minimal()), x4Maxi};
    const QString x3 = QStringLiteral("Third zone reactance (X3)"), x4 = QStringLiteral("Backward zone reactance (X4)");
    std::vector<Controle> c;
    Controle couverture(22, GardeControle::zone, x3, R.PDS_X3_HT, zone("X3", regleX3, &R.PDS_X3_HT, p3, R.PDS_x3_bt));
    couverture.zone = QStringLiteral("second zone");
    couverture.boiteZone = zone("X2", regleX2, &R.PDS_X2_HT, p2, R.PDS_X2_bt);
    couverture.plancherZone = n.xLigne;
    c.push_back(couverture);
    c.emplace_back(23, GardeControle::transfoDistants, x3, R.PDS_X3_HT, zone("X3", regleX3, &R.PDS_X3_HT, p3, R.PDS_x3_bt));
    c.emplace_back(24, GardeControle::transfoProches, x4, R.PDS_X4_HT, zone("X4", regleX4, &R.PDS_X4_HT, p4, R.PDS_x4));
    c.emplace_back(25, GardeControle::premiereZoneDistante, x4, R.PDS_X4_HT, zone("X4", regleX4, &R.PDS_X4_HT, p4, R.PDS_x4));
    c.back().applique = !n.ligneLongue;
    ecartsControles(c);
}
}  // namespace

void verifieReglages() {
    noteControlesNonFaits();
    const EtapeCalcul etape("the setting check");
    const double xLigne = reseau.xLigne;
    const double xTransfoDistant = reseau.xTransfoDistant;
    const double xTransfoLocal = reseau.xTransfoLocal;
    const double x1Distant = reseau.x1Distant;

    diagnostic(22, 1.2 * R.PDS_X2_HT > R.PDS_X3_HT, 1.2 * R.PDS_X2_HT);
    const double aval = 0.8 * xTransfoDistant + 0.9 * xLigne;
    diagnostic(23, aval < 1.15 * R.PDS_X3_HT, aval / 1.15);
    diagnostic(24, 0.8 * xTransfoLocal < 1.15 * R.PDS_X4_HT, 0.8 * xTransfoLocal / 1.15);
    const double amont = 1.3 * x1Distant - 1.06 * xLigne;
    diagnostic(25, !reseau.ligneLongue && amont > R.PDS_X4_HT, amont);
    enregistreEcarts();
    ecartsDesControles();
}

// Without a first zone (a setting that failed) there is nothing to tie.
bool k2Tenu() { return !(R.PDS_X1_bt > 0) || facteurTenu(R.PDS_X2_bt, k2Maxi); }

bool k3Tenu() { return !(R.PDS_X1_bt > 0) || facteurTenu(R.PDS_x3_bt, k3Maxi); }

bool x4Tenu() { return 4 * R.PDS_x4 >= R.PD3A_Rd_bt - jeu; }

Plage plageMultiple(int zone) {
    const double kMax = zone == 2 ? k2Maxi : zone == 3 ? k3Maxi : 0;
    const double x1 = R.PDS_X1_bt;
    if (!(kMax > 0) || !(x1 > 0) || !std::isfinite(x1)) return {1, 0};
    // The reaches the factors set, from 1 to kMax times X1.
    return {centiemes(x1), centiemes(kMax * x1)};
}

double x4Minimal() { return x4Minimal(R.PD3A_Rd_bt); }

void regleX1(double x1) {
    premiereZone(x1);
    // A first zone of 0 (which the window refuses) gives nothing to derive.
    if (x1 == 0) return;
    // The other zones as near the reach they were proposed or typed at as
    // the factors' steps allow with the new first zone: a first zone typed
    // back gives them back.
    const auto voulu = [](double v, double regle) { return v > 0 ? v : regle; };
    multipleDeX1(voulu(R.PDS_X2_voulu, R.PDS_X2_bt), k2Maxi, R.PD3A_K2, R.PDS_X2_bt, R.PDS_X2_HT);
    multipleDeX1(voulu(R.PDS_X3_voulu, R.PDS_x3_bt), k3Maxi, R.PD3A_K3, R.PDS_x3_bt, R.PDS_X3_HT);
    R.SA511_ro = rapportRX();
}

void regleX2(double x2) {
    R.PDS_X2_voulu = x2;
    multipleDeX1(x2, k2Maxi, R.PD3A_K2, R.PDS_X2_bt, R.PDS_X2_HT);
}

void regleX3(double x3) {
    R.PDS_X3_voulu = x3;
    multipleDeX1(x3, k3Maxi, R.PD3A_K3, R.PDS_x3_bt, R.PDS_X3_HT);
}

void regleX4(double x4) {
    R.PD3A_k4 = x4;
    R.PDS_x4 = x4;
    R.PDS_X4_HT = reseau.rapportImpedance * x4;
}

void regleKo(double ko) { R.PD3A_ko_reg = centiemes(borne(ko, koMini, koMaxi)); }

void regleTeta(double teta) { R.PD3A_teta = float(pasProche(borne(teta, tetaMini, tetaMaxi), 1)); }

void regleRd(double rd) {
    R.PD3A_Rd_bt = rd;
    R.PD3A_Rd_HT = reseau.rapportImpedance * rd;
    R.SA511_ro = rapportRX();
    // In the proposal mode X4 follows the proposal from the Rd now set: the
    // proposed backward reach, raised to Rd / 4, never a reach raised by an
    // earlier Rd.
    if (core.modeReglerTout) {
        R.PDS_x4 = borne(centiemes(divise(porteesGuide().x4, reseau.rapportImpedance)), pasOhm, x4Maxi);
        ajusteResistanceEtX4();
    }
}

int16_t regleTempo(double t) { return versEntier(borne(t, 0, 999)); }

int16_t regleT3(double t) { return versEntier(10 * pasEntiers(borne(t, 0, 9990), 10)); }

QString texteX() { return formateNombre(R.PDS_X, QStringLiteral("#0.###")); }

QString roueTemporisation(int16_t t) { return formateNombre(t, QStringLiteral("000")); }

int16_t codeTD(int16_t t3) { return int16_t(pasEntiers(t3, 10)); }

double rapportRX() { return divise(R.PD3A_Rd_bt, R.PDS_X1_bt); }

}  // namespace pds
