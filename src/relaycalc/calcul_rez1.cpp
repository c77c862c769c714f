#include "relaycalc/calcul_rez1.h"
#include "core/complexe.h"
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

#include <QLocale>
#include <algorithm>
#include <cmath>
#include <limits>

namespace rez1 {

namespace {
EtatReglages& R = reglages;

double facteurTerrePropose();

// 250 × a, a 16-bit product.
double portee(int16_t a) { return versEntier(250.0 * a); }

// A resistance code split on its two 16-position switches: 0..255.
template <class T>
void decoupeResistance(T& code, T& b16, T& b1) {
    b16 = T(code / 16);
    b1 = T(code % 16);
    if (b16 > 15) {
        b16 = 15;
        b1 = 15;
    }
    code = T(16 * b16 + b1);
}

void convertitZone(const Zone& z, bool codesFixes) {
    // Reactance
    if (!codesFixes) {
        if (z.xDes == 0) z.xDes = 1.0;
        double code = pasEntiers(divise(portee(z.a) - 20 * z.xDes, z.xDes), 1);
        if (z.plusUn) code += 1;
        z.nX = versEntier(code);
        if (z.nX < 0) z.nX = 0;
    }
    z.p256 = int16_t(z.nX / 256);
    const int16_t reste = int16_t(z.nX % 256);
    z.p16 = int16_t(reste / 16);
    z.p1 = int16_t(reste % 16);
    if (z.p256 > 3) {
        z.p256 = 3;
        z.p16 = 15;
        z.p1 = 15;
    }
    z.nX = int16_t(256 * z.p256 + 16 * z.p16 + z.p1);
    z.xReg = divise(portee(z.a), z.nX + 20);
    z.xRegHt = primaireVu(z.xReg);

    // Resistance
    if (!codesFixes) z.nR = versEntier(pasEntiers(z.rDes, 0.5));
    decoupeResistance(z.nR, z.b16, z.b1);
    z.rReg = z.nR / 2.0;
    z.rRegHt = primaireVu(z.rReg);

    // Earth factor: the nearest tenth (halves up) of the factor as typed;
    // the switches set 0 to 1.5, and 1.6 to 3.1 with the offset d, which a
    // factor of 1.6 or more takes (1.58 sets 1.5); c at most 15.
    z.knCalcul = codesFixes ? facteurTerrePropose() : double(z.knDes);
    const double dixiemes = codesFixes ? pasProche(z.knCalcul, 0.1) : pasProche(z.knDes, 0.1);
    const bool decale = (codesFixes ? z.knCalcul : double(z.knDes)) >= 1.6;
    z.d = decale ? 1.6f : 0.0f;
    z.c = versEntier(decale ? dixiemes - 16 : dixiemes);
    if (z.c > 15) z.c = 15;
    z.knReg = versSimple(0.1 * z.c + double(z.d));
}

double dansPlage(double v, double bas, double haut) { return std::min(std::max(v, bas), haut); }

// A proposed reactance of zone k within what its box takes, on its
// thousandths.
double reactanceProposee(double x, int k) { return commeAffiche(dansPlage(x, reactanceMini, reactanceMaxiZone(k)), 3); }

// The earth factor the proposal sets every zone: the line's, within what
// the switches set.
double facteurTerrePropose() { return dansPlage(reseau.koLigne, 0, facteurTerreMaxi); }

// The proposed code of a zone's reach with its range factor.
void proposeCode(double x, int16_t& a, int16_t& code) {
    a = facteurPortee(x);
    code = codeReactance(a, x);
}

}  // namespace

Zone zone(int k) {
    switch (k) {
    case 0:
        return {R.REZ1_x_1des, R.REZ1_r_1des,  R.REZ1_kn_1des, R.PXLC_a1,    R.REZ1_nX_1,    R.REZ1_p256_1,
                R.REZ1_p16_1,  R.REZ1_p1_1,    R.PDS_X1_bt,    R.PDS_X1_HT,  R.REZ1_nR_1,    R.REZ1_b16_1,
                R.REZ1_b1_1,   R.REL100_r1,    R.REL100_r1_ht, R.REL100_kn1, R.REZ1_c_1,     R.REZ1_d_1,
                R.REZ1_kn_1reg, R.REZ1_BCC_1,  R.REZ1_Zone1aval, true};
    case 1:
        return {R.REZ1_x_2des, R.REZ1_r_2des,  R.REZ1_kn_2des, R.PXLC_a2,    R.REZ1_nX_2,    R.REZ1_p256_2,
                R.REZ1_p16_2,  R.REZ1_p1_2,    R.PDS_X2_bt,    R.PDS_X2_HT,  R.REZ1_nR_2,    R.REZ1_b16_2,
                R.REZ1_b1_2,   R.REL100_r2,    R.REL100_r2_ht, R.REL100_kn2, R.REZ1_c_2,     R.REZ1_d_2,
                R.REZ1_kn_2reg, R.REZ1_BCC_2,  R.REZ1_Zone2aval, false};
    case 2:
        return {R.REZ1_x_3des, R.REZ1_r_3des,  R.REZ1_kn_3des, R.PXLP_a3,    R.REZ1_nX_3,    R.REZ1_p256_3,
                R.REZ1_p16_3,  R.REZ1_p1_3,    R.PDS_x3_bt,    R.PDS_X3_HT,  R.REZ1_nR_3,    R.REZ1_b16_3,
                R.REZ1_b1_3,   R.REL100_r3,    R.REL100_r3_ht, R.REL100_kn3, R.REZ1_c_3,     R.REZ1_d_3,
                R.REZ1_kn_3reg, R.REZ1_BCC_3,  R.REZ1_Zone3aval, false};
    default:
        return {R.REZ1_x_edes,   R.REZ1_r_edes,    R.REZ1_kn_edes,    R.REZ1_a_E,   R.REZ1_nX_E,   R.REZ1_p256_E,
                R.REZ1_p16_E,    R.REZ1_p1_E,      R.REZ1_X_Ereg,     R.REZ1_X_Ereg_ht, R.REZ1_nR_E, R.REZ1_b16_E,
                R.REZ1_b1_E,     R.REZ1_R_Ereg,    R.REZ1_R_Ereg_ht,  R.REZ1_kn_Ecalcul, R.REZ1_c_E, R.REZ1_d_E,
                R.REZ1_kn_Ereg,  R.REZ1_BCC_E,     R.REZ1_ZoneEaval,  true};
    }
}

QString nomZone(int k) { return QString::fromLatin1("123E").mid(k, 1); }

QString texteDirection(int k, bool aval) {
    if (aval) return QStringLiteral("Forward");
    return k < 2 ? QStringLiteral("backward") : QStringLiteral("Backward");
}

int16_t facteurPortee(double x) { return x < 4.9 ? 1 : 20; }

int16_t codeReactance(int16_t a, double x) {
    // The switches set 250 a / (n + 20) with n up to 1023: a reach far
    // below what they set gives no code at all.
    const double ri = reseau.rapportImpedance;
    exige(x * 32000 > portee(a), x == 0 ? errDivisionParZero : errDepassement, [&] {
        return QStringLiteral("a reach of %1 Ω secondary (%2 Ω primary at the impedance ratio %3) lies far below the "
                              "relay's smallest, %4 Ω: check the instrument transformer ratios in the network options")
            .arg(nombreCause(x), nombreCause(x * ri), nombreCause(ri), nombreCause(portee(a) / 1043.0));
    });
    return versEntier(pasEntiers(divise(portee(a) - 20 * x, x), 1));
}

double reactanceMiniPortee(int16_t a) { return portee(a) / 1043; }
double porteeMaxiZone(int16_t a, int k) { return zone(k).plusUn ? portee(a) / 21 : portee(a) / 20; }

double reactanceMaxiPortee(int16_t a, int k) {
    // Zones 1 and E: the largest step is set by any desired value above it
    // (up to 12.5 × a); the range ends on that step as the window writes it,
    // on its hundredths (238.10 for 238.095), raised to the hundredth that
    // sets it where that text falls under it (11.91 for 11.905).
    const double x = porteeMaxiZone(a, k);
    return zone(k).plusUn ? std::ceil(x * 100 - 1e-6) / 100 : x;
}

int32_t pasPompage(double xp) { return std::clamp(versLong(pasEntiers(xp, 20, 10.1) + 1), 0, 15); }

int32_t pompagePrimaire(int32_t a) { return versLong((20.0 * a + 10) * reseau.rapportImpedance); }

bool pompageAuDelaDistant(double xpHt) {
    return 0.8 * reseau.xTransfoDistant + 0.9 * reseau.xLigne < 1.4375 * xpHt;
}
bool pompageAuDelaLocal(double xpHt) { return 0.8 * reseau.xTransfoLocal < 1.4375 * xpHt; }
double limitePompageDistant() { return (0.8 * reseau.xTransfoDistant + 0.9 * reseau.xLigne) / 1.4375; }
double limitePompageLocal() { return 0.8 * reseau.xTransfoLocal / 1.4375; }

int32_t pasPompageTroisiemeZone(double x2) {
    int32_t a = 0;
    while (a < 15 && (20.0 * a + 10) / 1.15 * 0.8 < 1.25 * x2) ++a;
    return a;
}

int32_t pasPompageMaxi() {
    int32_t a = 15;
    const auto tenu = [](int32_t pas) {
        const double xp = pompagePrimaire(pas);
        return !(reseau.xTransfoDistant > 0 && pompageAuDelaDistant(xp)) &&
               !(reseau.xTransfoLocal > 0 && pompageAuDelaLocal(xp));
    };
    while (a >= 0 && !tenu(a)) --a;
    return a;
}

void calculeCommutateurs(bool codesFixes) {
    const EtapeCalcul etape("the switch positions");
    etapeReglages([codesFixes] {
        const double ri = reseau.rapportImpedance;

        // Out-of-step resistance, on the 0.5 Ω grid up to 127.5 Ω.
        if (!codesFixes) R.REZ1_nR_ap = versLong(pasEntiers(R.REZ1_r_apdes, 0.5));
        decoupeResistance(R.REZ1_nR_ap, R.REZ1_b16_ap, R.REZ1_b1_ap);
        R.REZ1_R_apreg = R.REZ1_nR_ap / 2.0;
        R.REZ1_R_apreg_ht = verifie(ri * R.REZ1_R_apreg);

        // Out-of-step reactance: up to the next of 10, 30 .. 310 Ω.
        if (!codesFixes) R.REZ1_a_ap = pasPompage(R.REZ1_x_apdes);
        R.REZ1_a_ap = std::clamp(R.REZ1_a_ap, 0, 15);
        R.REZ1_X_apreg = 20 * R.REZ1_a_ap + 10;
        R.REZ1_X_apreg_ht = pompagePrimaire(R.REZ1_a_ap);

        for (int k = 0; k < 4; ++k) convertitZone(zone(k), codesFixes);
    }, {});
}

double angleArrondi(double degres) {
    const double a = 5 * pasProche(degres, 5);
    if (a < 45) return 45;
    if (a > 85) return 85;
    return a;
}

bool proposeLimitesCharge() {
    const EtapeCalcul etape("the load limits");
    EtatReseau& n = reseau;
    auto& N = n.pointsNevralgiques;
    R.PD3A_teta = versSimple(angleArrondi(radVersDeg(n.argLigne)));
    R.REZ1_argZo = versEntier(angleArrondi(radVersDeg(n.argZoLigne)));

    bool compatible = true;
    switch (n.typeLiaison) {
    case 0: {
        const double teta = degVersRad(R.PD3A_teta);
        double* limites[] = {R.rTransitTri.data(), R.rTransitMono.data(), R.rTransitMaxi.data()};
        {
            const GardeCasTransit garde;
            for (int16_t cas = 0; cas <= 2; ++cas) {
                n.casTransit = cas;
                calculTransitVerifie();
                if (cas < 2) ajusteSecteurCharge(VarianteSecteur::rez1);
                for (int i = 1; i <= 6; ++i) limites[cas][i] = limiteResistive(N[size_t(i)], teta);
            }
        }
        R.REZ1_rChargeMin_ht = std::min(minimumEntrees(R.rTransitTri, 6), minimumEntrees(R.rTransitMaxi, 6));
        R.REZ1_rChargeMono_ht = minimumEntrees(R.rTransitMono, 6);
        break;
    }
    case 1:
    case 2: {
        // The generator's load area as the last load-area computation left it.
        const double phi = n.argLigne;
        R.REZ1_rChargeMin_ht = limiteResistive(N[1], phi);
        for (int i : {2, 3, 5, 7, 8}) {
            R.rTransitMaxi[size_t(i)] = limiteResistive(N[size_t(i)], phi);
            if (R.rTransitMaxi[size_t(i)] < R.REZ1_rChargeMin_ht) R.REZ1_rChargeMin_ht = R.rTransitMaxi[size_t(i)];
        }
        R.REZ1_rChargeMono_ht = R.REZ1_rChargeMin_ht;
        break;
    }
    case 3: {
        calculTransitVerifie();
        // The out-of-step reach the chain will propose, from the third-zone
        // guide reach.
        const double xb = 1.1 / 0.9 * n.xPrim3 / 0.8;
        const double n1 = N[1].module;
        compatible = !(xb > n1);
        R.REZ1_rChargeMin_ht =
            verifie((racine(std::fabs(n1 * n1 - xb * xb)) - divise(xb, std::tan(n.argLigne))) * 0.9 / 1.1);
        R.REZ1_rChargeMono_ht = R.REZ1_rChargeMin_ht;
        break;
    }
    default: return true;
    }
    R.REZ1_rChargeMono = divise(R.REZ1_rChargeMono_ht, n.rapportImpedance);
    R.REZ1_X_apBase_ht = 1.1 / 0.9 * n.xPrim3;
    return compatible;
}

namespace {

// What the setting rules ask for, in secondary ohms: the proposal holds each
// within the switches' steps, the check tells where it lies beyond them.
double reactance1Voulue() { return divise(reseau.xPrim1, reseau.rapportImpedance); }
double reactance2Voulue() { return divise(reseau.xPrim2, reseau.rapportImpedance); }

double reactanceEVoulue(double x3, double r) {
    double x = verifie(reseau.xTransfoLocal * 0.8 / 1.15 / reseau.rapportImpedance);
    if (x > x3) x = x3;
    if (r / 4 > x) x = r / 4;
    return x;
}

double pompageVoulu() { return divise(R.REZ1_X_apBase_ht, reseau.rapportImpedance) / 0.8; }
double resistancePompageVoulue() { return divise(R.REZ1_rChargeMin_ht, reseau.rapportImpedance); }

double resistanceZoneVoulue() {
    const double candidat = (1 / 1.15) * versLong(pasEntiers(resistancePompageVoulue() * 1.6, 1)) / 2;
    return candidat < R.REZ1_rChargeMono ? candidat : R.REZ1_rChargeMono;
}

}  // namespace

void proposeAntipompage() {
    const EtapeCalcul etape("the out-of-step zone");
    const float ko = versSimple(facteurTerrePropose());
    R.REZ1_kn_1des = ko;
    R.REZ1_kn_2des = ko;
    R.REZ1_kn_3des = ko;
    R.REZ1_kn_edes = ko;
    R.REZ1_R_apPropose = resistancePompageVoulue();
    R.REZ1_X_apPropose = pompageVoulu();
}

namespace {

// The out-of-step reactance's primary ohms in a gap: whole as set, a limit
// with its hundredths.
QString ohmsPompage() { return QStringLiteral("##0.##"); }

// How a gap writes a setting's values as the window shows them: the unit
// of the box, its format, and the primary value of a secondary one (the
// value shown times the ratio; the out-of-step reactance in whole ohms).
struct Ecriture {
    QString unite = QStringLiteral("ΩS");
    QString format = QStringLiteral("##0.00");
    bool entiers = false;
};
const Ecriture ohms{};
// The out-of-step reactance: its steps in whole ohms, the desired value
// with the box's hundredths.
const Ecriture ohmsEntiers{QStringLiteral("ΩS"), QStringLiteral("##0.##"), true};
const Ecriture sansUnite{QString(), QStringLiteral("0.0#"), false};

QString valeurEcrite(double v, const Ecriture& e) {
    QString t = formateNombre(v, e.format);
    if (!e.unite.isEmpty()) t += QLatin1Char(' ') + e.unite;
    return t;
}

// A step of the relay with its primary value: "250,00 ΩS (500,00 ΩP at the
// impedance ratio 2)".
QString pasEcrit(double v, const Ecriture& e) {
    const double ri = reseau.rapportImpedance;
    QString t = valeurEcrite(v, e);
    if (e.unite.isEmpty()) return t;
    const double primaire = e.entiers ? double(versLong(v * ri)) : QLocale().toDouble(formateNombre(v, e.format)) * ri;
    return t + QStringLiteral(" (%1 ΩP at the impedance ratio %2)")
                   .arg(formateNombre(primaire, e.format), formateNombre(ri, QStringLiteral("##0.###")));
}

// What a setting rule asks beyond the switches' steps, whose desired value
// stands at the end of its box that it passed (the proposal holds it
// there): told with the step that limits it. `demande` says what the rule
// is ("the guide asks"); the box runs from bas to haut, the steps it sets
// there are pasBas and pasHaut.
struct Bornes {
    double bas;
    double haut;
    double pasBas;
    double pasHaut;
};
Bornes bornes(double bas, double haut) { return {bas, haut, bas, haut}; }

void ecartPas(const QString& reglage, const QString& demande, double voulu, double desire, double regle,
              const Bornes& b, const Ecriture& e = ohms) {
    const bool ohmique = !e.unite.isEmpty();
    const QString ampere = reseau.courantSecondaire != 1.0f
                               ? QStringLiteral(", or of 1 A secondary, as the relay is rated")
                               : QString();
    const double tolerance = 1e-3;
    Ecart ec{reglage, voulu, regle, e.unite, {}, {}, demande, e.format};
    if (voulu < b.bas - tolerance && desire <= b.bas + tolerance) {
        ec.limite = QStringLiteral("the smallest step of the relay, ") + pasEcrit(b.pasBas, e);
        ec.remede = ohmique ? QStringLiteral("choose current transformers of a higher ratio") + ampere
                            : QStringLiteral("check the line's earth factor");
    } else if (voulu > b.haut + tolerance && desire >= b.haut - tolerance) {
        ec.limite = QStringLiteral("the largest step of the relay, ") + pasEcrit(b.pasHaut, e);
        ec.remede = ohmique ? QStringLiteral("choose current transformers of a lower ratio")
                            : QStringLiteral("check the line's earth factor");
    } else {
        return;
    }
    ecart(std::move(ec));
}

const QString guide = QStringLiteral("the guide asks");
const QString zoneDeCharge = QStringLiteral("the load area allows");

const char* const nomsZones[4] = {"First zone", "Second zone", "Third zone", "E zone"};
const char* const zonesMinuscules[4] = {"the first zone", "the second zone", "the third zone", "zone E"};

QString nomReglage(int k, const char* quoi, const char* symbole) {
    return QStringLiteral("%1 %2 (%3%4)").arg(QString::fromLatin1(nomsZones[k]), QString::fromLatin1(quoi),
                                               QString::fromLatin1(symbole), nomZone(k));
}

// A zone set at or under the zone before it in the same direction: its
// reach and that zone's, set, as the window shows them.
void ecartOrdre(int k, int avant) {
    const Zone z = zone(k), a = zone(avant);
    if (z.aval != a.aval || z.xReg > a.xReg) return;
    const QString nom = QStringLiteral("X") + nomZone(k), nomAvant = QStringLiteral("X") + nomZone(avant);
    // Each zone moves only within its range: the one at its largest step is
    // not raised, the one at its smallest not lowered.
    const QString remede = remedePossible(
        {{z.xReg < porteeMaxiZone(20, k) - 1e-3, QStringLiteral("raise %1").arg(nom)},
         {a.xReg > reactanceMini + 1e-3, QStringLiteral("lower %1").arg(nomAvant)}},
        QStringLiteral("choose current transformers of another ratio"), QStringLiteral(" or "));
    ecart({nomReglage(k, "reactance", "X"), a.xReg, z.xReg, ohms.unite, {},
           QStringLiteral("%1 must reach beyond %2: %3")
               .arg(QString::fromLatin1(zonesMinuscules[k]), QString::fromLatin1(zonesMinuscules[avant]), remede),
           QStringLiteral("%1 reaches").arg(QString::fromLatin1(zonesMinuscules[avant])), ohms.format});
}

// The gaps: each desired value the proposal takes from the same function,
// zones out of order, the second zone short of the line's far end, and the
// out-of-step reach that no step of the relay keeps within the transformer
// checks while holding the third zone.
void enregistreEcarts() {
    // Rated 1 A: the window says so in red, the check first.
    ecartCourantSecondaire(1, QStringLiteral("REZ1"));
    const EtatReseau& n = reseau;
    // Reaches of zones 1, 2 and E (zone 3 follows the out-of-step reach).
    const double voulues[4] = {reactance1Voulue(), reactance2Voulue(), 0,
                               reactanceEVoulue(R.PDS_x3_bt, R.REZ1_R_Ereg)};
    for (int k : {0, 1, 3}) {
        const Zone z = zone(k);
        const Bornes b{reactanceMini, reactanceMaxiZone(k), reactanceMini, porteeMaxiZone(20, k)};
        ecartPas(nomReglage(k, "reactance", "X"), guide, voulues[k], z.xDes, z.xReg, b);
    }
    // Zones out of order: the second or the third under the first in the
    // same direction (the third under the second, check 64 tells). A
    // forward second zone reaches beyond the line's far end.
    ecartOrdre(1, 0);
    ecartOrdre(2, 0);
    if (R.REZ1_Zone2aval && R.PDS_X2_HT <= n.xLigne) {
        const bool auBout = R.PDS_X2_bt >= reactanceMaxi - 1e-3;
        ecart({nomReglage(1, "reactance", "X"), n.xLigne, R.PDS_X2_HT, QStringLiteral("ΩP"),
               auBout ? QStringLiteral("the largest step of the relay, ") + pasEcrit(reactanceMaxi, ohms) : QString(),
               auBout ? QStringLiteral("choose current transformers of a lower ratio")
                      : QStringLiteral("raise X2 beyond the line's reactance"),
               QStringLiteral("the line's reactance is"), ohms.format});
    }

    // The load limits and the out-of-step base are known once proposed.
    if (R.REZ1_X_apBase_ht > 0) {
        ecartPas(QStringLiteral("Out-of-step reactance (Xp)"), guide, pompageVoulu(), R.REZ1_x_apdes, R.REZ1_X_apreg,
                 bornes(reactancePompageMini, reactancePompageMaxi), ohmsEntiers);
        ecartPas(QStringLiteral("Out-of-step resistance (Rp)"), zoneDeCharge, resistancePompageVoulue(),
                 R.REZ1_r_apdes, R.REZ1_R_apreg, bornes(resistanceMini, resistanceMaxi));
        const double r = resistanceZoneVoulue();
        for (int k = 0; k < 4; ++k) {
            const Zone z = zone(k);
            ecartPas(nomReglage(k, "resistance", "R"), zoneDeCharge, r, z.rDes, z.rReg,
                     bornes(resistanceMini, resistanceMaxi));
        }
    }
    for (int k = 0; k < 4; ++k) {
        const Zone z = zone(k);
        ecartPas(nomReglage(k, "earth factor", "kn"), QStringLiteral("the line's earth factor is"), n.koLigne,
                 z.knDes, z.knReg, bornes(0, facteurTerreMaxi), sansUnite);
    }

    // The out-of-step reach beyond the transformer checks where no step of
    // the relay keeps within them and still holds the third zone at 1.25 ×
    // X2: the step below the set one, or the smallest, is told.
    const bool distant = n.xTransfoDistant > 0 && pompageAuDelaDistant(R.REZ1_X_apreg_ht);
    const bool local = n.xTransfoLocal > 0 && pompageAuDelaLocal(R.REZ1_X_apreg_ht);
    const int32_t maxi = pasPompageMaxi();
    const int32_t troisieme = pasPompageTroisiemeZone(R.PDS_X2_bt);
    if ((distant || local) && (maxi < 0 || maxi < troisieme)) {
        double borne = std::numeric_limits<double>::infinity();
        if (n.xTransfoDistant > 0) borne = std::min(borne, limitePompageDistant());
        if (n.xTransfoLocal > 0) borne = std::min(borne, limitePompageLocal());
        const QString transformateurs = distant && local ? QStringLiteral("both substations")
                                        : distant        ? QStringLiteral("the remote substation")
                                                         : QStringLiteral("the close substation");
        // The steps as the window shows them, in whole ohms.
        QString limite;
        if (maxi < 0)
            limite = QStringLiteral("the smallest step of the relay, %1 ΩS (%2 ΩP), which reaches beyond the "
                                    "transformers of %3")
                         .arg(texteOhmsEntiers(10), texteOhmsEntiers(pompagePrimaire(0)), transformateurs);
        else
            limite = QStringLiteral("the relay's steps of 20 ΩS: at %1 ΩS (%2 ΩP) the third zone, 0.8 / 1.15 of "
                                    "Xp, would fall short of 1.25 × X2")
                         .arg(texteOhmsEntiers(20 * maxi + 10), texteOhmsEntiers(pompagePrimaire(maxi)));
        // The check's limit as the diagnostics show it, the set Xp in whole
        // ohms as the window does.
        ecart({QStringLiteral("Out-of-step reactance (Xp)"), borne, double(R.REZ1_X_apreg_ht), QStringLiteral("ΩP"),
               limite,
               QStringLiteral("choose current transformers of another ratio, so that a step falls within the "
                              "transformers' reach, or shorten the second zone"),
               QStringLiteral("the transformer check allows"), ohmsPompage()});
    }
}

// The checks that fail, told as gaps (the out-of-step reach no step keeps
// within the transformers takes the check's number): the third zone covers
// the second, stays short of the remote transformers and within the
// out-of-step reach; zone E short of the close ones, and it covers the
// remote relay's first zone; Xp short of both.
void ecartsDesControles() {
    const EtatReseau& n = reseau;
    // A zone's set reactance for a desired reach typed in its box, named in
    // the box's three decimals.
    const auto boite = [](int k) {
        BoiteControle b(QStringLiteral("X") + nomZone(k), [=](double v) {
            return sansEffet([=] {
                zone(k).xDes = v;
                calculeCommutateurs(false);
                return zone(k).xRegHt;
            });
        }, reactanceMini, reactanceMaxiZone(k), zone(k).xDes);
        b.decimales = 3;
        return b;
    };
    const QString x3 = nomReglage(2, "reactance", "X"), xE = nomReglage(3, "reactance", "X");
    const QString xp = QStringLiteral("Out-of-step reactance (Xp)");
    const BoiteControle pompage(QStringLiteral("Xp"), {}, reactancePompageMini, reactancePompageMaxi);
    std::vector<Controle> c;
    Controle couverture(64, GardeControle::zone, x3, R.PDS_X3_HT, boite(2));
    couverture.zone = QStringLiteral("second zone");
    couverture.boiteZone = boite(1);
    couverture.plancherZone = n.xLigne;
    c.push_back(couverture);
    c.emplace_back(65, GardeControle::transfoDistants, x3, R.PDS_X3_HT, boite(2));
    // Where no step keeps within the transformers and holds the third zone,
    // both Xp checks say so, as its gap does.
    QString tenueXp, remedeXp;
    for (const Ecart& e : diag.ecarts)
        if (e.reglage == xp && e.demande == QStringLiteral("the transformer check allows")) tenueXp = e.limite, remedeXp = e.remede;
    c.emplace_back(66, GardeControle::transfoDistants, xp, R.REZ1_X_apreg_ht, pompage);
    c.back().limite = tenueXp;
    c.back().remede = remedeXp;
    c.back().format = ohmsPompage();
    Controle interne(67, GardeControle::autre, x3, R.PDS_X3_HT, boite(2));
    interne.demande = QStringLiteral("the out-of-step check allows");
    interne.limite = QStringLiteral("the internal forward out-of-step reach, Xp, which it must not reach");
    // Xp goes up to its largest step, a = 15.
    if (R.REZ1_a_ap < 15) interne.autre = QStringLiteral("raise Xp");
    c.push_back(interne);
    c.emplace_back(68, GardeControle::transfoProches, xE, R.REZ1_X_Ereg_ht, boite(3));
    c.emplace_back(69, GardeControle::transfoProches, xp, R.REZ1_X_apreg_ht, pompage);
    c.back().limite = tenueXp;
    c.back().remede = remedeXp;
    c.back().format = ohmsPompage();
    c.emplace_back(70, GardeControle::premiereZoneDistante, xE, R.REZ1_X_Ereg_ht, boite(3));
    c.back().applique = !n.ligneLongue;
    ecartsControles(c);
}

// The remedies of the checks that tie Xp, X3 and X2 (64 to 67, 69, the
// second zone past the line): each move a remedy names is tried on the
// settings as they stand and named only where, typed as given, it clears
// its gap and brings no other; where no single move does, the values of
// the three boxes that clear them together; where none do, what to check.
constexpr int boiteXp = 4;
struct Saisie {
    int boite;  // a zone (0 to 3) or Xp
    double valeur;
};

QString nomBoite(int b) { return b == boiteXp ? QStringLiteral("Xp") : QStringLiteral("X") + nomZone(b); }

// The box's rule, as the window runs it when the box is left.
void tape(const Saisie& s) {
    if (s.boite == boiteXp) {
        R.REZ1_x_apdes = s.valeur;
        return;
    }
    const Zone z = zone(s.boite);
    z.xDes = s.valeur;
    z.a = facteurPortee(s.valeur);
}

Essai essaieSaisies(const std::vector<Saisie>& saisies) {
    return essaie(
        [&] {
            for (const Saisie& x : saisies) tape(x);
            calculeCommutateurs(false);
        },
        verifieReglages);
}

// The set reach, in primary ohms, of a value typed in box b.
double regleePour(int b, double v) {
    if (b == boiteXp) return pompagePrimaire(pasPompage(v));
    return sansEffet([=] {
        tape({b, v});
        calculeCommutateurs(false);
        return zone(b).xRegHt;
    });
}

double desireDe(int b) { return b == boiteXp ? R.REZ1_x_apdes : zone(b).xDes; }
// What box b sets now, secondary and primary, as its label shows it.
double regleDe(int b) { return b == boiteXp ? R.REZ1_X_apreg : zone(b).xReg; }
double regleHt(int b) { return b == boiteXp ? R.REZ1_X_apreg_ht : primaireVu(zone(b).xReg); }

// The value of box b whose set reach is the least at or above `limite`
// (auMoins) or the largest at or under it; NaN where none is.
double valeurPour(int b, double limite, bool auMoins) {
    if (b == boiteXp) {
        for (int32_t a = auMoins ? 0 : 15; a >= 0 && a <= 15; a += auMoins ? 1 : -1)
            if (auMoins ? pompagePrimaire(a) >= limite : pompagePrimaire(a) <= limite) return 20.0 * a + 10;
        return std::numeric_limits<double>::quiet_NaN();
    }
    BoiteControle boite(nomBoite(b), [b](double v) { return regleePour(b, v); }, reactanceMini,
                        reactanceMaxiZone(b), desireDe(b));
    boite.decimales = 3;
    const double v = valeurAuBout(boite, limite, auMoins);
    if (std::isfinite(v)) return v;
    // Every value of the range holds: the box's own.
    const double q = regleePour(b, desireDe(b));
    return (auMoins ? q >= limite : q <= limite) ? desireDe(b) : v;
}

std::vector<Frappe> frappes(const std::vector<Saisie>& saisies) {
    std::vector<Frappe> f;
    for (const Saisie& x : saisies)
        f.push_back({nomBoite(x.boite), regleDe(x.boite), x.valeur,
                     x.boite == boiteXp ? texteOhmsEntiers(x.valeur) + QStringLiteral(" ΩS")
                                        : nombreEcart(x.valeur, 3) + QStringLiteral(" ΩS")});
    return f;
}

bool pompageTenu(int32_t a) {
    const double p = pompagePrimaire(a);
    return !pompageAuDelaDistant(p) && !pompageAuDelaLocal(p);
}
double limiteTroisiemeDistante() { return (0.8 * reseau.xTransfoDistant + 0.9 * reseau.xLigne) * 0.9 / 1.1; }

// Xp, X3 and X2 brought together within the checks that tie them: each
// kept where it fits, else moved to the nearest value that fits (X2 the
// nearest to what the guide asks). False where none fits.
bool conjoint(std::vector<Saisie>& r) {
    const EtatReseau& n = reseau;
    r.clear();
    int32_t a = std::clamp(R.REZ1_a_ap, 0, 15);
    if (!pompageTenu(a)) {
        a = 15;
        while (a >= 0 && !pompageTenu(a)) --a;
        if (a < 0) return false;
        r.push_back({boiteXp, 20.0 * a + 10});
    }
    const Zone z1 = zone(0), z2 = zone(1), z3 = zone(2);
    const double x3Haut = std::min(pompagePrimaire(a) * 0.9 / 1.1, limiteTroisiemeDistante());
    // X2 past the line's end forward and past zone 1 in its direction, 1.2
    // times it within the third zone's bound; zone 1 shortened where it
    // leaves X2 no room.
    const double x2Haut = x3Haut / 1.2;
    double x2Bas = z2.aval ? n.xLigne : 0;
    const bool premiere = z2.aval == z1.aval && !(regleHt(0) < x2Haut);
    if (z2.aval == z1.aval && !premiere) x2Bas = std::max(x2Bas, regleHt(0));
    const auto x2Tient = [&](double x) { return x > x2Bas && x <= x2Haut * (1 + 1e-9); };
    double x2 = regleHt(1);
    if (!x2Tient(x2)) {
        const double guide = commeAffiche(reactance2Voulue(), 2);
        const double g = regleePour(1, guide);
        const double v = g > x2Haut ? valeurPour(1, x2Haut, false) : !(g > x2Bas) ? valeurPour(1, x2Bas + 1e-3, true) : guide;
        if (!std::isfinite(v) || !x2Tient(regleePour(1, v))) return false;
        x2 = regleePour(1, v);
        r.push_back({1, v});
    }
    double x1 = regleHt(0);
    if (premiere) {
        const double v = std::min(commeAffiche(reactance1Voulue(), 2), valeurPour(0, x2 - 1e-3, false));
        if (!std::isfinite(v) || !(regleePour(0, v) < x2)) return false;
        x1 = regleePour(0, v);
        r.push_back({0, v});
    }
    double x3Bas = 1.2 * x2;
    if (z3.aval == z1.aval) x3Bas = std::max(x3Bas, x1 + 1e-3);
    const auto x3Tient = [&](double x) { return x >= x3Bas * (1 - 1e-9) && x <= x3Haut * (1 + 1e-9); };
    if (!x3Tient(regleHt(2))) {
        const double v = regleHt(2) > x3Haut ? valeurPour(2, x3Haut, false) : valeurPour(2, x3Bas, true);
        if (!std::isfinite(v) || !x3Tient(regleePour(2, v))) return false;
        r.insert(r.begin() + (r.empty() || r.front().boite != boiteXp ? 0 : 1), {2, v});
    }
    return true;
}

// Why no setting of the three clears them: what the line asks of Xp
// against what the transformers allow.
QString aucunConjoint() {
    const EtatReseau& n = reseau;
    const QString verifier = QStringLiteral(": check the reactances of the transformers in the network values, or "
                                            "choose current transformers of another ratio");
    int32_t a = 15;
    while (a >= 0 && !pompageTenu(a)) --a;
    if (a < 0)
        return QStringLiteral("none does on this line: the smallest step of Xp, 10 ΩS (%1 ΩP), reaches beyond the "
                              "transformers")
                   .arg(texteOhmsEntiers(pompagePrimaire(0))) +
               verifier;
    return QStringLiteral("no setting of Xp, X3 and X2 clears them together on this line: the second zone must reach "
                          "past the line's reactance, %1, the third zone 1.2 times the second and Xp 1.1 / 0.9 times "
                          "the third, %2 or more, while the transformers allow Xp %3 at most")
               .arg(ohmsEcart(n.xLigne, QStringLiteral("ΩP")), ohmsEcart(1.2 * n.xLigne * 1.1 / 0.9, QStringLiteral("ΩP")),
                    QStringLiteral("%1 ΩP").arg(texteOhmsEntiers(pompagePrimaire(a)))) +
           verifier;
}

CoupForme forme(const std::vector<Saisie>& c, bool ouAuDela) {
    CoupForme f;
    f.texte = texteFrappes(frappes(c), ouAuDela);
    for (const Saisie& x : c) f.frappes.emplace_back(x.boite, x.valeur);
    return f;
}

// The moves of a gap of the checks that tie Xp, X3 and X2, formed from
// their rules; none where the checks say no value clears them on this line.
std::optional<CoupsFormes> coupsFormes(const Ecart& e) {
    const EtatReseau& n = reseau;
    const QString xp = QStringLiteral("Out-of-step reactance (Xp)");
    const QString x2 = nomReglage(1, "reactance", "X"), x3 = nomReglage(2, "reactance", "X");
    const QString premiere = QStringLiteral("the first zone reaches");
    // By value: the test outlives this function in the moves' checks.
    const auto lie = [xp, x2, x3, premiere](const Ecart& x) {
        if (x.reglage == xp) return x.demande == QStringLiteral("the transformer check allows");
        if (x.reglage == x3) return x.controle == 64 || x.controle == 65 || x.controle == 67 || x.demande == premiere;
        return x.reglage == x2 && (x.demande == QStringLiteral("the line's reactance is") || x.demande == premiere);
    };
    if (!lie(e) || e.remede.contains(QStringLiteral("none does on this line"))) return std::nullopt;
    CoupsFormes f;
    const double xpHt = R.REZ1_X_apreg_ht;
    const auto seul = [&](int b, double limite, bool auMoins) {
        const double v = valeurPour(b, limite, auMoins);
        if (std::isfinite(v) && v != desireDe(b)) f.seuls.push_back(forme({{b, v}}, true));
    };
    if (e.reglage == xp) {
        int32_t a = 15;
        while (a >= 0 && !pompageTenu(a)) --a;
        if (a >= 0 && a < R.REZ1_a_ap) f.seuls.push_back(forme({{boiteXp, 20.0 * a + 10}}, true));
    } else if (e.controle == 64) {
        seul(2, 1.2 * regleHt(1), true);
        seul(1, regleHt(2) / 1.2, false);
    } else if (e.controle == 65) {
        seul(2, limiteTroisiemeDistante(), false);
    } else if (e.controle == 67) {
        seul(2, xpHt * 0.9 / 1.1, false);
        for (int32_t a = std::clamp(R.REZ1_a_ap, 0, 15) + 1; a <= 15; ++a)
            if (pompagePrimaire(a) * 0.9 / 1.1 >= regleHt(2)) {
                if (pompageTenu(a)) f.seuls.push_back(forme({{boiteXp, 20.0 * a + 10}}, true));
                break;
            }
    } else if (e.demande == premiere) {
        // Past zone 1, or zone 1 short of it.
        const int k = e.reglage == x2 ? 1 : 2;
        seul(k, regleHt(0) + 1e-3, true);
        seul(0, regleHt(k) - 1e-3, false);
    } else if (!(R.PDS_X2_bt >= reactanceMaxi - 1e-3)) {
        seul(1, n.xLigne + 1e-3, true);
    } else {
        // At the largest step: the ratio, as told.
        return std::nullopt;
    }
    // Where no single move holds, the values of the three that clear them
    // together.
    std::vector<Saisie> ensemble;
    const bool existe = conjoint(ensemble);
    if (existe && !ensemble.empty())
        f.ensemble = [ensemble, lie] {
            CoupForme c = forme(ensemble, false);
            c.exige = [lie](const std::vector<Ecart>& apres) { return std::none_of(apres.begin(), apres.end(), lie); };
            return std::vector<CoupForme>{c};
        };
    f.aucun = existe ? QStringLiteral("no move found clears it without another check: set it by hand") : aucunConjoint();
    // No step of Xp within the transformers holds the third zone: a ratio
    // that puts a step within them.
    if (e.reglage == xp && existe && e.limite.contains(QStringLiteral("the relay's steps of 20")))
        f.hors << QStringLiteral("choose current transformers of another ratio, so that a step falls within the "
                                 "transformers' reach");
    // The order of the zones says why before its moves.
    if (e.demande == premiere) f.pourquoi = e.remede.left(e.remede.lastIndexOf(QStringLiteral(": ")) + 2);
    return f;
}
}  // namespace

// A zone's reach its switches set far from the desired value: told with
// the steps on either side and their codes; the range factor a takes any
// value, so the rule's own steps are the relay's nearest ones.
void ecartsLoinDuDesire() {
    for (int k = 0; k < 4; ++k) {
        const Zone z = zone(k);
        PasDesire p;
        p.reglage = nomReglage(k, "reactance", "X");
        p.boite = nomBoite(k);
        p.desire = z.xDes;
        p.regle = z.xReg;
        p.regleDe = [k](double v) {
            return sansEffet([=] {
                tape({k, v});
                calculeCommutateurs(false);
                return zone(k).xReg;
            });
        };
        p.position = [k](double v) {
            int16_t a = 0, code = 0;
            calculeAPart([&] {
                tape({k, v});
                calculeCommutateurs(false);
                a = zone(k).a, code = zone(k).nX;
            });
            return QStringLiteral("a = %1, code %2").arg(a).arg(code);
        };
        p.bas = reactanceMini;
        p.haut = reactanceMaxiZone(k);
        p.decimales = 2;
        p.net = [k, reglage = p.reglage](double v) {
            Ecart suivi;
            suivi.reglage = reglage;
            return coupNet(essaieSaisies({{k, v}}), suivi, essaieSaisies({}).ecarts);
        };
        ecartLoinDuDesire(p);
    }
}

double pompagePropose() {
    return commeAffiche(dansPlage(R.REZ1_X_apPropose, reactancePompageMini, reactancePompageMaxi), 2);
}
double resistancePompageProposee() {
    return commeAffiche(dansPlage(R.REZ1_R_apPropose, resistanceMini, resistanceMaxi), 2);
}

void proposeSensEtBlocages() {
    R.REZ1_Zone1aval = true;
    R.REZ1_Zone2aval = true;
    R.REZ1_Zone3aval = true;
    R.REZ1_ZoneEaval = false;
    R.REZ1_BCC_1 = R.REZ1_BCC_2 = R.REZ1_BCC_3 = R.REZ1_BCC_E = 1;
}

void proposeZone1() {
    const EtapeCalcul etape("zone 1");
    R.REZ1_Zone1aval = true;
    R.REZ1_Zone2aval = true;
    R.REZ1_Zone3aval = true;
    R.REZ1_ZoneEaval = false;
    R.REZ1_X_1propose = reactanceProposee(reactance1Voulue(), 0);
    R.PXLC_a1 = facteurPortee(R.REZ1_X_1propose);
    R.REZ1_BCC_1 = 1;
    R.REZ1_nR_ap = versLong(pasEntiers(R.REZ1_R_apPropose * 1.6, 1));
    R.REZ1_R_1candidat = (1 / 1.15) * R.REZ1_nR_ap / 2;
    R.REZ1_R_1propose = resistanceZoneVoulue();
    const int16_t code = resistanceDesZones(R.REZ1_R_1propose);
    R.REZ1_nR_3 = code;
    R.REZ1_b16_3 = int16_t(code / 16);
    R.REZ1_b1_3 = int16_t(code % 16);
    R.REZ1_nX_1 = codeReactance(R.PXLC_a1, R.REZ1_X_1propose);
}

int16_t resistanceDesZones(double r1) {
    // On the switches' 0.5 Ω grid, within their steps.
    const int16_t code = int16_t(std::clamp(versLong(pasEntiers(r1, 0.5)), 1, 255));
    R.PXLP_rMaxPoste = code / 2.0;
    R.PXLP_rMaxPoste_HT = verifie(R.PXLP_rMaxPoste * reseau.rapportImpedance);
    return code;
}

void proposeZone2() {
    const EtapeCalcul etape("zone 2");
    R.REZ1_X_2propose = reactanceProposee(reactance2Voulue(), 1);
    R.REZ1_BCC_2 = 1;
    proposeCode(R.REZ1_X_2propose, R.PXLC_a2, R.REZ1_nX_2);
}

bool proposeZone3() {
    const EtapeCalcul etape("zone 3");
    // The guide's step, raised so that the third zone holds 1.25 × X2; back
    // within the transformer checks where the third zone still holds then.
    const int32_t guide = pasPompage(pompagePropose());
    // The second zone as set (as the check reads it).
    const int32_t troisieme = pasPompageTroisiemeZone(R.PDS_X2_bt);
    const int32_t maxi = pasPompageMaxi();
    int32_t a = std::max(guide, troisieme);
    if (a > maxi) a = std::max(maxi, troisieme);
    R.REZ1_a_ap = a;
    R.REZ1_X_apreg = 20 * a + 10;
    R.REZ1_X_apreg_ht = pompagePrimaire(a);
    R.REZ1_X_3propose = commeAffiche(R.REZ1_X_apreg / 1.15 * 0.8, 3);
    // The desired Xp says the step taken, so that the final conversion
    // keeps it.
    const double voulu = a == guide ? pompagePropose() : double(R.REZ1_X_apreg);
    const bool change = voulu != R.REZ1_x_apdes;
    R.REZ1_x_apdes = voulu;
    R.REZ1_BCC_3 = 1;
    proposeCode(R.REZ1_X_3propose, R.PXLP_a3, R.REZ1_nX_3);
    return change;
}

void proposeZoneE() {
    const EtapeCalcul etape("zone E");
    R.REZ1_X_Epropose = reactanceProposee(reactanceEVoulue(R.REZ1_X_3propose, R.PXLP_rMaxPoste), 3);
    R.REZ1_BCC_E = 1;
    proposeCode(R.REZ1_X_Epropose, R.REZ1_a_E, R.REZ1_nX_E);
}

void proposeSignalisation() {
    R.SA511_Teleaction = true;
    R.PD3A_Acceleration = reseau.ligneLongue;
}

bool tempoBlocageUtile() { return R.SA511_Teleaction && !R.PD3A_Acceleration; }

void rapportRX() {
    const EtapeCalcul etape("the ratio R / X");
    const double teta = degVersRad(R.PD3A_teta);
    R.REZ1_rCouverture_ht =
        verifie((std::tan(teta) - std::tan(reseau.argLigne)) * R.PDS_X1_HT + R.PXLP_rMaxPoste_HT);
    R.SA511_ro = divise(R.REZ1_rCouverture_ht * 100, R.PDS_X1_HT);
}

void verifieReglages() {
    noteControlesNonFaits();
    const EtapeCalcul etape("the setting check");
    const EtatReseau& n = reseau;
    const double xl = n.xLigne;
    const double xtl = n.xTransfoLocal;
    const double xtd = n.xTransfoDistant;
    const double x1d = n.x1Distant;
    const double xp = R.REZ1_X_apreg_ht;

    diagnostic(64, 1.2 * R.PDS_X2_HT > R.PDS_X3_HT, 1.2 * R.PDS_X2_HT);
    const double aval = 0.8 * xtd + 0.9 * xl;
    diagnostic(65, aval < 1.15 * R.PDS_X3_HT, aval * 0.9 / 1.1);
    // The out-of-step band: its limits are the largest Xp the checks allow.
    diagnostic(66, pompageAuDelaDistant(xp), limitePompageDistant());
    diagnostic(67, 1.15 * R.PDS_X3_HT > xp, xp * 0.9 / 1.1);
    diagnostic(68, 0.8 * xtl < 1.15 * R.REZ1_X_Ereg_ht, 0.8 * xtl * 0.9 / 1.1);
    diagnostic(69, pompageAuDelaLocal(xp), limitePompageLocal());
    const double amont = 1.3 * x1d - 1.06 * xl;
    diagnostic(70, amont > R.REZ1_X_Ereg_ht && !n.ligneLongue, amont);

    effaceEcarts();
    enregistreEcarts();
    ecartsLoinDuDesire();
    ecartsDesControles();
    if (!enEssai()) sauf([] { essaieRemedes(remedes()); });
}

ModeleRemedes remedes() {
    ModeleRemedes m;
    m.verifie = verifieReglages;
    m.formes = coupsFormes;
    m.rompus = [] {
        QStringList l;
        for (int k = 0; k <= 3; ++k)
            if (!std::isfinite(zone(k).xReg)) l << QStringLiteral("#### in X") + nomZone(k);
        return l;
    };
    for (int k = 0; k <= boiteXp; ++k) {
        BoiteRemede b;
        b.noms = QStringList{nomBoite(k), nomBoite(k) + QStringLiteral(" desired")};
        if (k == 1) b.noms << QStringLiteral("the second zone");
        if (k == 2) b.noms << QStringLiteral("the third zone");
        b.valeur = [k] { return desireDe(k); };
        b.tape = [k](double v) {
            tape({k, v});
            calculeCommutateurs(false);
        };
        if (k == boiteXp) {
            b.bas = reactancePompageMini;
            b.haut = reactancePompageMaxi;
        } else {
            b.bas = reactanceMini;
            b.haut = reactanceMaxiZone(k);
            b.decimales = 3;
        }
        m.boites.push_back(b);
    }
    // A first zone within the guide's reach.
    m.boites.front().plafond = [] { return std::floor(reactance1Voulue() * 1000 + 1e-7) / 1000; };
    return m;
}

int16_t nombrePas(double t, int16_t pas) { return versEntier(pasEntiers(t, pas)); }

int16_t pasTempo(double t, const Tempo& g) {
    return int16_t(std::clamp<int>(nombrePas(t, g.pas), g.bas / g.pas, g.haut / g.pas));
}

QString texteRoues(int16_t n, const Tempo& g) {
    if (!g.roueHaute) return QStringLiteral("%1 * %2 ms").arg(n).arg(g.pas);
    return QStringLiteral("%1 * %2 ms + %3 * %4 ms").arg(n % 16).arg(g.pas).arg(n / 16).arg(16 * g.pas);
}

QString texteOhms(double v) { return formateNombre(v, QStringLiteral("##0.00")); }
QString texteOhmsEntiers(double v) { return formateNombre(v, QStringLiteral("##0")); }
QString texteFacteurTerre(double kn) { return formateNombre(kn, QStringLiteral("0.0")); }
QString texteDecalage(double d) { return d == 0 ? QStringLiteral("0") : formateNombre(d, QStringLiteral("0.0")); }

double primaireVu(double secondaire) {
    return verifie(arrondiEcrit(secondaire, 2) * reseau.rapportImpedance);
}

QString texteSeuil(int16_t dixiemes) {
    return dixiemes >= 1 && dixiemes <= 3 ? QStringLiteral("0.%1*In").arg(dixiemes) : QString();
}

void proposeSeuils() {
    R.REZ1_mono.fill(2);
    R.REZ1_bi.fill(2);
}

}  // namespace rez1
