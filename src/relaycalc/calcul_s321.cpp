#include "relaycalc/calcul_s321.h"
#include "core/complexe.h"
#include "core/diagnostics.h"
#include "core/erreurs.h"
#include "core/format.h"
#include "core/outils.h"
#include "network/donnees_reseau.h"
#include "network/transit.h"
#include "relaycalc/controles.h"
#include "relaycalc/outils_reglage.h"
#include "relaycalc/reglages.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <type_traits>

namespace s321 {

namespace {
EtatReglages& R = reglages;

constexpr double marge = 0.9 / 1.1;

// Source term that separates the inner out-of-step limits from the outer.
double termeSource() {
    const EtatReseau& n = reseau;
    return 0.1 * (2 * n.xSourceMini + 2 * n.xSource + n.xLigne);
}

// What the forward reaches must not overcome, times 1.15 (the transformers of
// the remote substation), and the backward ones (the close substation's).
double borneAval(const EtatReseau& n) { return 0.8 * n.xTransfoDistant + 0.9 * n.xLigne; }
double borneAmont(const EtatReseau& n) { return 0.8 * n.xTransfoLocal; }

// Resistive margin of a load point: 0.9 / 1.1 × |N| × |cos arg N|.
double margeResistive(const Complexe& p) { return marge * p.module * std::fabs(std::cos(p.argument)); }

// Reach along the line angle that a load point limits.
double porteeLigne(const Complexe& p) {
    return verifie(divise(marge * p.module, std::cos(reseau.argLigne - p.argument)));
}

// The smallest of entries premier, premier + 2, premier + 4 into v, compared
// as Singles; v itself takes part when garde is set. On equality the
// earlier value stays.
template <size_t N>
void plusPetite(float& v, const std::array<double, N>& t, size_t premier, bool garde) {
    if (!garde) v = versSimple(t[premier]);
    for (size_t k = premier; k <= premier + 4; k += 2) {
        const float c = versSimple(t[k]);
        if (c < v) v = c;
    }
}

// The largest value, on the device's step of 0.01 Ω secondary, that keeps
// a check facteur × v <= borne (v stored as a Single when simple); v itself
// when it does.
double tenuParControle(double v, double facteur, double borne, bool simple) {
    const auto garde = [&](double w) { return facteur * (simple ? double(versSimple(w)) : w); };
    if (!(garde(v) > borne)) return v;
    const double r = reseau.rapportImpedance;
    double pas = pasEntiers(divise(divise(borne, facteur), r), 0.01);
    // The count the division gives may stand a rounding above the check: it
    // goes down by the steps its excess spans, one at least. A count that a
    // step down no longer moves is beyond any the device has.
    while (pas > 0 && garde(pas * 0.01 * r) > borne) {
        const double exces = std::floor(divise(garde(pas * 0.01 * r) - borne, facteur * 0.01 * r));
        const double moins = pas - std::max(1.0, exces);
        exige(moins < pas, errDepassement, [&] {
            return QStringLiteral("the impedance ratio (VT ratio / CT ratio) is %1, so that the transformers' bound, "
                                  "%2 Ω primary, is more steps of 0.01 Ω secondary than can be counted: choose the "
                                  "voltage level and the current transformer ratio in the network options")
                .arg(nombreCause(r), nombreCause(divise(borne, facteur)));
        });
        pas = moins;
    }
    return pas * 0.01 * r;
}

// The inner limits and the reactances from the outer resistances: each
// reactance twice its resistance, but short of the transformers its check
// guards (83 forward, 86 backward).
void limitesInterieures() {
    const EtatReseau& n = reseau;
    const double s = termeSource();
    R.S321_r1r5_bt = versSimple(R.S321_r1r6_bt - s);
    R.S321_r1l5_bt = versSimple(R.S321_r1l6_bt - s);
    R.S321_x1t6_bt = versSimple(tenuParControle(2.0 * R.S321_r1r6_bt, 1.15, borneAval(n), true));
    R.S321_x1b6_bt = versSimple(tenuParControle(2.0 * R.S321_r1l6_bt, 1.15, borneAmont(n), true));
    R.S321_x1t5_bt = versSimple(R.S321_x1t6_bt - s);
    R.S321_x1b5_bt = versSimple(R.S321_x1b6_bt - s);
}

// A reach in primary ohms as the device sets it: within its range, on the
// hundredth of secondary ohm its box shows.
double commeRegle(double v) {
    const double r = reseau.rapportImpedance;
    return borne(commeAffiche(divise(v, r), 2), plageZone.bas, plageZone.haut) * r;
}

// The reach along the line angle the load area allows on a meshed line: the
// smallest the load points of the three-phase transfer and of the maximal
// transit limit (zTransitTri, zTransitMaxi).
double porteeChargeMaillee() {
    double z4 = R.zTransitTri[1];
    for (size_t i = 1; i <= 4; ++i) {
        if (R.zTransitTri[i] < z4) z4 = R.zTransitTri[i];
        if (R.zTransitMaxi[i] < z4) z4 = R.zTransitMaxi[i];
    }
    return z4;
}

// The same on a customer link, from its load point N1.
double porteeChargeClient(const Complexe& n1) { return marge * n1.module; }

// Z4MG the reach the load area allows, Z3MG the Z4MG set less the line, each
// short of the transformers its check guards (82 remote, 85 close).
void porteesAvantArriere(double z4) {
    const EtatReseau& n = reseau;
    const double s = std::sin(n.argLigne);
    R.S321_z4_bt = tenuParControle(z4, 1.15 * s, borneAval(n), false);
    R.S321_z3_bt = tenuParControle(commeRegle(R.S321_z4_bt) - n.zLigne, 1.15 * s, borneAmont(n), false);
}

// v held within bas..haut secondary ohms (a bound of NAN is not applied),
// compared on v / r, stored back in its own type.
template <class T>
void limiteSecondaire(T& v, double bas, double haut) {
    const double r = reseau.rapportImpedance;
    double w = double(v);
    if (!std::isnan(bas) && divise(w, r) < bas) w = bas * r;
    if (!std::isnan(haut) && divise(w, r) > haut) w = haut * r;
    if constexpr (std::is_same_v<T, float>)
        v = versSimple(w);
    else
        v = verifie(w);
}

template <class T>
void limiteSecondaire(T& v, Plage p) {
    limiteSecondaire(v, p.bas, p.haut);
}

template <class T>
void limite(T& v, Plage p) {
    if (v < p.bas) v = T(p.bas);
    if (v > p.haut) v = T(p.haut);
}
}  // namespace

double coefResistance() {
    const EtatReseau& n = reseau;
    const double ko = n.koLigne, kom = n.komLigne, c = n.coefReportMono;
    return verifie(divise(3 * c * (ko - kom) + 2 * c + 1,
                          2 * (ko - kom + 1) * (3 * ko * (c - 1) + c) - 4 * ko * (c - 1)));
}

void proposeMaille(double& resistanceProposee) {
    const EtapeCalcul etape("the resistive reach proposal");
    double proposee = resistanceProposee;
    etapeReglages(
        [&] {
            const EtatReseau& n = reseau;
            const bool pompage = R.PD3A_Pompage;

            const PointsCharge& tri = pointsCasMaille(0);
            if (pompage) {
                for (size_t i = 1; i <= 6; ++i) R.rTransitTri[i - 1] = verifie(margeResistive(tri[i]));
                plusPetite(R.S321_r1r6_bt, R.rTransitTri, 0, false);
                plusPetite(R.S321_r1l6_bt, R.rTransitTri, 1, false);
            }
            for (size_t i = 1; i <= 4; ++i) R.zTransitTri[i] = porteeLigne(tri[i]);

            const PointsCharge& maxi = pointsCasMaille(2);
            if (pompage) {
                for (size_t i = 1; i <= 6; ++i) R.rTransitMaxi[i - 1] = verifie(margeResistive(maxi[i]));
                plusPetite(R.S321_r1r6_bt, R.rTransitMaxi, 0, true);
                plusPetite(R.S321_r1l6_bt, R.rTransitMaxi, 1, true);
                limitesInterieures();
            }
            for (size_t i = 1; i <= 4; ++i) R.zTransitMaxi[i] = porteeLigne(maxi[i]);

            porteesAvantArriere(porteeChargeMaillee());

            const PointsCharge& mono = pointsCasMaille(1);
            R.S321_coefR = coefResistance();
            for (size_t i = 1; i <= 6; ++i)
                R.rTransitMono[i - 1] = verifie(divise(
                    0.9 * mono[i].module * std::fabs(std::sin(n.argLigne - mono[i].argument)), 1.1 * R.S321_coefR));
            proposee = R.rTransitMono[0];
            for (size_t k = 1; k <= 5; ++k)
                if (R.rTransitMono[k] < proposee) proposee = R.rTransitMono[k];
        },
        {&R.S321_z3_bt, &R.S321_z4_bt, &R.S321_coefR, &proposee});
    resistanceProposee = proposee;
}

bool proposeClient(double& resistanceProposee) {
    const EtapeCalcul etape("the resistive reach proposal");
    bool compatible = true;
    double proposee = resistanceProposee;
    etapeReglages(
        [&] {
            const EtatReseau& n = reseau;
            calculTransitVerifie();
            const Complexe& n1 = n.pointsNevralgiques[1];
            if (R.PD3A_Pompage) {
                R.S321_r1r6_bt = versSimple(marge * n1.module * std::cos(n1.argument));
                R.S321_r1l6_bt = R.S321_r1r6_bt;
                limitesInterieures();
            }
            const double z4 = porteeChargeClient(n1);
            compatible = !(z4 < n.zLigne);
            porteesAvantArriere(z4);
            proposee = 0.9 / 1.65 * n1.module * std::fabs(std::sin(n.argLigne - n1.argument));
        },
        {&R.S321_z3_bt, &R.S321_z4_bt, &proposee});
    resistanceProposee = proposee;
    return compatible;
}

void proposeZones(double resistanceProposee) {
    const EtapeCalcul etape("the zones");
    etapeReglages(
        [&] {
            const EtatReseau& n = reseau;
            const double s = std::sin(n.argLigne);
            R.S321_z1_bt = versSimple(divise(n.xPrim1, s));
            R.RAZOA_z2_ht = verifie(divise(n.xPrim2, s));
            R.PDS_X1_HT = n.xPrim1;
            R.PDS_X2_HT = n.xPrim2;
            // The forward and backward reaches short of the transformers
            // their checks guard (81 remote, 84 close); XG3 the XG4 set less
            // the line.
            R.PDS_X4_HT = tenuParControle(n.xPrim3, 1.15, borneAval(n), false);
            R.PDS_X3_HT = tenuParControle(commeRegle(R.PDS_X4_HT) - n.xLigne, 1.15, borneAmont(n), false);
            R.REL100_r1_ht = R.REL100_r2_ht = R.REL100_r3_ht = R.REL100_r4_ht = resistanceProposee;
        },
        {&R.RAZOA_z2_ht, &R.PDS_X3_HT, &R.REL100_r1_ht});
}

void limiteZones() {
    const EtapeCalcul etape("the zones");
    etapeReglages([] {
        // The zones as their boxes show them, within their range.
        R.S321_z1_bt = versSimple(commeRegle(R.S321_z1_bt));
        for (double* v : {&R.RAZOA_z2_ht, &R.S321_z3_bt, &R.S321_z4_bt, &R.PDS_X1_HT, &R.PDS_X2_HT, &R.PDS_X3_HT,
                          &R.PDS_X4_HT, &R.REL100_r1_ht, &R.REL100_r2_ht, &R.REL100_r3_ht, &R.REL100_r4_ht})
            *v = commeRegle(*v);
        for (float* v : {&R.S321_r1r6_bt, &R.S321_r1l6_bt, &R.S321_r1r5_bt, &R.S321_r1l5_bt})
            limiteSecondaire(*v, plageResistancePompage);
        for (float* v : {&R.S321_x1t6_bt, &R.S321_x1b6_bt, &R.S321_x1t5_bt, &R.S321_x1b5_bt})
            limiteSecondaire(*v, plageReactancePompage);
    });
}

void proposeSeuils() {
    const EtapeCalcul etape("the thresholds");
    etapeReglages(
        [] {
            const EtatReseau& n = reseau;
            // Each on the decimals its box shows.
            R.S321_zav_bt = versSimple(commeAffiche(0.25 * n.zLigne, 2));
            R.S321_zam_bt = versSimple(commeAffiche(0.75 * n.zLigne, 2));
            R.koReglage1 = R.koReglage2 = commeAffiche(n.koLigne, 3);
            R.S321_ako1 = R.S321_ako2 = versSimple(commeAffiche(n.argKoLigne, 3));
            R.S321_delta = surPas(15, tempoOSBD);
        },
        {&R.koReglage1});
}

void limiteSeuils() {
    const EtapeCalcul etape("the thresholds");
    etapeReglages([] {
        limiteSecondaire(R.S321_zav_bt, plageCompensation);
        limiteSecondaire(R.S321_zam_bt, plageCompensation);
        for (double* k : {&R.koReglage1, &R.koReglage2}) limite(*k, plageKo);
        for (float* a : {&R.S321_ako1, &R.S321_ako2}) limite(*a, plageArgumentKo);
        for (float* i : {&R.S321_ir1_bt, &R.S321_ir2_bt, &R.S321_ir3_bt, &R.S321_ir4_bt}) limite(*i, plage50G);
        for (float* i : {&R.S321_iab1_bt, &R.S321_iab2_bt, &R.S321_iab3_bt, &R.S321_iab4_bt}) limite(*i, plage50PP);
        for (float* i : {&R.S321_ia1_bt, &R.S321_ia2_bt, &R.S321_ia3_bt, &R.S321_ia4_bt}) limite(*i, plage50L);
        limite(R.S321_iav_bt, plage50Q);
        limite(R.S321_iam_bt, plage50Q);
        limite(R.S321_a2, plageA2);
    });
}

int16_t surPas(double ms, const Tempo& t) {
    const double pas = pasProche(verifie(ms), t.pas);
    return int16_t(std::clamp(pas * t.pas, t.plage.bas, t.plage.haut));
}

double cycles(int16_t ms, const Tempo& t) { return pasProche(ms, t.pas) * t.pas / 20; }

double secondaire(double primaire) { return divise(primaire, reseau.rapportImpedance); }

void limiteTemporisations() {
    for (int16_t* t : {&R.S321_t2m, &R.S321_t3m, &R.S321_t4m, &R.S321_t2b, &R.S321_t3b, &R.S321_t4b})
        *t = surPas(*t, tempoZone);
    R.S321_delta = surPas(R.S321_delta, tempoOSBD);
    R.S321_dviv = surPas(R.S321_dviv, tempoUBD);
}

void limiteAngleLigne() {
    EtatReseau& n = reseau;
    const double degres = radVersDeg(n.argLigne);
    if (degres < 40) n.argLigne = degVersRad(40);
    if (degres > 90) n.argLigne = degVersRad(90);
}

double courantPrimaire(float seuil) {
    return verifie(divise(double(seuil) * reseau.courantPrimaire, double(reseau.courantSecondaire)));
}

QString nomReglage(const Nom& n) {
    const QString t = QString::fromUtf8(n.texte).trimmed();
    return *n.code ? t + QStringLiteral(" (") + QString::fromUtf8(n.code) + QLatin1Char(')') : t;
}

namespace {
// What the proposal asks for on this line, before the device's ranges: the
// reaches in primary ohms, the earth factor and its argument. The load area
// gives Z3MG, Z4MG, the resistance and the out-of-step limits (when the
// option is on).
struct Voulus {
    double z1, z2, z3, z4, x1, x2, x3, x4, rg, zav, zam, ko, ako;
    bool pompage;
    double r1r6, r1l6, r1r5, r1l5, x1t6, x1b6, x1t5, x1b5;
    // The reach the load area allows, before the remote transformers hold
    // Z4MG short of them.
    double z4Charge;
};

// The proposal's steps run apart (meshed line or customer link; a plant
// link proposes nothing): false when there is none or it fails.
bool voulus(Voulus& v) {
    const int16_t liaison = reseau.typeLiaison;
    if (liaison != 0 && liaison != 3) return false;
    return calculeAPart([&] {
        double resistance = 0;
        if (liaison == 0)
            proposeMaille(resistance);
        else
            proposeClient(resistance);
        proposeZones(resistance);
        proposeSeuils();
        v = {R.S321_z1_bt,   R.RAZOA_z2_ht,  R.S321_z3_bt,   R.S321_z4_bt,   R.PDS_X1_HT,    R.PDS_X2_HT,
             R.PDS_X3_HT,    R.PDS_X4_HT,    resistance,     R.S321_zav_bt,  R.S321_zam_bt,  R.koReglage1,
             R.S321_ako1,    R.PD3A_Pompage, R.S321_r1r6_bt, R.S321_r1l6_bt, R.S321_r1r5_bt, R.S321_r1l5_bt,
             R.S321_x1t6_bt, R.S321_x1b6_bt, R.S321_x1t5_bt, R.S321_x1b5_bt,
             liaison == 0 ? porteeChargeMaillee() : porteeChargeClient(reseau.pointsNevralgiques[1])};
    });
}

QString ohms(double v, const QString& unite) { return formateNombre(v, QStringLiteral("##0.00")) + unite; }

// A setting whose desired value lies beyond the device's range, set at the
// range's end (`echelle` turns the stored value into the range's unit, the
// box's): a gap.
void ecartSiHorsPlage(const Nom& nom, double voulu, double regle, Plage p, double echelle, const QString& unite,
                      const QString& uniteBoite) {
    ecartAuBoutDeLaPlage(nomReglage(nom), voulu, regle, p.bas, p.haut, echelle, unite, uniteBoite);
}

// A second zone short of the line's far end, where the guide's reaches past
// it (the window has no desired box).
void ecartSiCourte(const Nom& nom, double voulu, double regle, double ligne) {
    if (!(regle <= ligne)) return;
    // Raised only within the relay's range; past its largest step, the ratio.
    const double bout = secondaire(ligne);
    ecart({nomReglage(nom), voulu, regle, QStringLiteral("ΩP"),
           QStringLiteral("a setting short of the line's far end, ") + ohms(ligne, QStringLiteral(" ΩP")),
           remedePossible({{bout < plageZone.haut,
                            QStringLiteral("raise %1 beyond %2")
                                .arg(QString::fromUtf8(nom.code), ohms(bout, QStringLiteral(" ΩS")))}},
                          QStringLiteral("choose a current transformer of a lower ratio")),
           QStringLiteral("the guide asks")});
}

// A reach the proposal holds short of the transformers a check guards
// (facteur × v <= the remote bound, or the close one), where its rule asks
// further (`voulu`, said by `demande`) and it stands at that hold: told
// with the transformers' bound, and what to check.
void ecartTransformateurs(const Nom& nom, const QString& demande, double voulu, double regle, double facteur,
                          bool aval, bool simple) {
    const EtatReseau& n = reseau;
    const double limite = aval ? borneAval(n) : borneAmont(n);
    const double tenu = tenuParControle(voulu, facteur, limite, simple);
    const double pas = 0.01 * n.rapportImpedance;
    if (!(voulu - tenu > pas / 2) || std::fabs(regle - tenu) > pas / 2) return;
    const QString ohmP = QStringLiteral(" ΩP");
    Ecart e{nomReglage(nom), voulu, regle, QStringLiteral("ΩP"),
            QStringLiteral("the transformers of the %1 substation, which it must not reach, %2")
                .arg(aval ? QStringLiteral("remote") : QStringLiteral("close"), ohms(divise(limite, facteur), ohmP)),
            QStringLiteral("it is kept short of them: check their reactance, %1, %2in the network values")
                .arg(ohms(aval ? n.xTransfoDistant : n.xTransfoLocal, ohmP),
                     aval ? QStringLiteral("and the line's ") : QString())};
    e.demande = demande;
    ecart(std::move(e));
}

// The gaps of the settings as they stand.
void ecarts() {
    effaceEcarts();
    const EtatReseau& n = reseau;
    const double r = n.rapportImpedance;
    const QString ohmP = QStringLiteral("ΩP"), ohmS = QStringLiteral("ΩS");
    const std::size_t avant = diag.ecarts.size();
    Voulus v{};
    if (voulus(v)) {
        const auto ohm = [&](const Nom& nom, double voulu, double regle, Plage p) {
            ecartSiHorsPlage(nom, voulu, regle, p, r, ohmP, ohmS);
        };
        ohm(nom::z1, v.z1, R.S321_z1_bt, plageZone);
        ohm(nom::z2, v.z2, R.RAZOA_z2_ht, plageZone);
        ohm(nom::z3, v.z3, R.S321_z3_bt, plageZone);
        ohm(nom::z4, v.z4, R.S321_z4_bt, plageZone);
        ohm(nom::x1, v.x1, R.PDS_X1_HT, plageZone);
        ohm(nom::x2, v.x2, R.PDS_X2_HT, plageZone);
        ohm(nom::x3, v.x3, R.PDS_X3_HT, plageZone);
        ohm(nom::x4, v.x4, R.PDS_X4_HT, plageZone);
        const Nom* rg[] = {&nom::r1, &nom::r2, &nom::r3, &nom::r4};
        const double rgRegle[] = {R.REL100_r1_ht, R.REL100_r2_ht, R.REL100_r3_ht, R.REL100_r4_ht};
        for (std::size_t i = 0; i < 4; ++i) ohm(*rg[i], v.rg, rgRegle[i], plageZone);
        if (v.pompage && R.PD3A_Pompage) {
            ohm(nom::r1r6, v.r1r6, R.S321_r1r6_bt, plageResistancePompage);
            ohm(nom::r1l6, v.r1l6, R.S321_r1l6_bt, plageResistancePompage);
            ohm(nom::r1r5, v.r1r5, R.S321_r1r5_bt, plageResistancePompage);
            ohm(nom::r1l5, v.r1l5, R.S321_r1l5_bt, plageResistancePompage);
            ohm(nom::x1t6, v.x1t6, R.S321_x1t6_bt, plageReactancePompage);
            ohm(nom::x1b6, v.x1b6, R.S321_x1b6_bt, plageReactancePompage);
            ohm(nom::x1t5, v.x1t5, R.S321_x1t5_bt, plageReactancePompage);
            ohm(nom::x1b5, v.x1b5, R.S321_x1b5_bt, plageReactancePompage);
            // The inner limits are the outer ones less the source term: an
            // outer limit within it leaves the inner one below 0, which no
            // setting is; what to check is what makes either.
            const double terme = termeSource();
            const struct {
                const Nom* interieur;
                const Nom* exterieur;
                double externe;
                const char* nature;
            } interieurs[] = {{&nom::r1r5, &nom::r1r6, v.r1r6, "resistance"},
                              {&nom::r1l5, &nom::r1l6, v.r1l6, "resistance"},
                              {&nom::x1t5, &nom::x1t6, v.x1t6, "reactance"},
                              {&nom::x1b5, &nom::x1b6, v.x1b6, "reactance"}};
            for (std::size_t i = avant; i < diag.ecarts.size(); ++i) {
                Ecart& e = diag.ecarts[i];
                for (const auto& l : interieurs) {
                    if (e.reglage != nomReglage(*l.interieur) || !(e.voulu < 0)) continue;
                    e.nature = QString::fromUtf8(l.nature);
                    e.remede = QStringLiteral("%1 as the rule asks it, %2, lies within the source term 0.1 × (2 × "
                                              "Xs min + 2 × Xs + XL) = %3: check the short-circuit currents at the "
                                              "substations and the load currents in the network values")
                                   .arg(nomReglage(*l.exterieur), ohms(l.externe, QStringLiteral(" ΩP")),
                                        ohms(terme, QStringLiteral(" ΩP")));
                }
            }
        }
        ohm(nom::zav, v.zav, R.S321_zav_bt, plageCompensation);
        ohm(nom::zam, v.zam, R.S321_zam_bt, plageCompensation);
        ecartSiHorsPlage(nom::ko1, v.ko, R.koReglage1, plageKo, 1, {}, {});
        ecartSiHorsPlage(nom::ko2, v.ko, R.koReglage2, plageKo, 1, {}, {});
        ecartSiHorsPlage(nom::ako1, v.ako, R.S321_ako1, plageArgumentKo, 1, QStringLiteral("°"), QStringLiteral("°"));
        ecartSiHorsPlage(nom::ako2, v.ako, R.S321_ako2, plageArgumentKo, 1, QStringLiteral("°"), QStringLiteral("°"));

        // The reaches held short of the transformers their checks guard:
        // forward the remote ones (81, 82, 83), backward the close ones (84,
        // 85, 86).
        const double s = std::sin(n.argLigne);
        const QString guide = QStringLiteral("the guide asks");
        ecartTransformateurs(nom::z4, QStringLiteral("the load area allows"), v.z4Charge, R.S321_z4_bt, 1.15 * s,
                             true, false);
        ecartTransformateurs(nom::z3, QStringLiteral("Z4MG as set less the line's impedance gives"),
                             commeRegle(R.S321_z4_bt) - n.zLigne, R.S321_z3_bt, 1.15 * s, false, false);
        ecartTransformateurs(nom::x4, guide, n.xPrim3, R.PDS_X4_HT, 1.15, true, false);
        ecartTransformateurs(nom::x3, QStringLiteral("XG4 as set less the line's reactance gives"),
                             commeRegle(R.PDS_X4_HT) - n.xLigne, R.PDS_X3_HT, 1.15, false, false);
        if (v.pompage && R.PD3A_Pompage) {
            ecartTransformateurs(nom::x1t6, QStringLiteral("twice R1R6 as set gives"), 2.0 * R.S321_r1r6_bt,
                                 R.S321_x1t6_bt, 1.15, true, true);
            ecartTransformateurs(nom::x1b6, QStringLiteral("twice R1L6 as set gives"), 2.0 * R.S321_r1l6_bt,
                                 R.S321_x1b6_bt, 1.15, false, true);
        }
    }
    // A second zone the device's end does not already explain.
    const auto dejaDit = [&](const Nom& nom) {
        for (std::size_t i = avant; i < diag.ecarts.size(); ++i)
            if (diag.ecarts[i].reglage == nomReglage(nom)) return true;
        return false;
    };
    if (!dejaDit(nom::x2)) ecartSiCourte(nom::x2, n.xPrim2, R.PDS_X2_HT, n.xLigne);
    if (!dejaDit(nom::z2)) ecartSiCourte(nom::z2, divise(n.xPrim2, std::sin(n.argLigne)), R.RAZOA_z2_ht, n.zLigne);
}
// The checks that fail, told as gaps: XG4 and Z4MG cover the second zones
// and stay short of the remote transformers, X1T6 with them, and they cover
// the remote relay's first zone; XG3, Z3MG and X1B6 short of the close ones.
void ecartsDesControles() {
    const EtatReseau& n = reseau;
    const double r = n.rapportImpedance, s = std::sin(n.argLigne);
    const auto boite = [=](const Nom& nom, double primaire, Plage p, double facteur = 1) {
        return BoiteControle(QString::fromUtf8(nom.code), [=](double v) { return facteur * v * r; }, p.bas, p.haut,
                             divise(primaire, r));
    };
    const double x2 = R.PDS_X2_HT, x3 = R.PDS_X3_HT, x4 = R.PDS_X4_HT;
    const double z2 = R.RAZOA_z2_ht, z3 = R.S321_z3_bt, z4 = R.S321_z4_bt;
    const QString z4s = nomReglage(nom::z4) + QStringLiteral(" × sin φ");
    const QString z3s = nomReglage(nom::z3) + QStringLiteral(" × sin φ");
    const QString horsService =
        R.PD3A_Pompage ? QStringLiteral("put the out-of-step blocking out of service") : QString();
    std::vector<Controle> c;
    Controle terre(79, GardeControle::zone, nomReglage(nom::x4), x4, boite(nom::x4, x4, plageZone));
    terre.zone = QStringLiteral("second zone");
    terre.boiteZone = boite(nom::x2, x2, plageZone);
    terre.boiteZone.dessous = {{QString::fromUtf8(nom::x1.code), divise(R.PDS_X1_HT, r)}};
    terre.plancherZone = n.xLigne;
    c.push_back(terre);
    Controle phases(80, GardeControle::zone, nomReglage(nom::z4), z4, boite(nom::z4, z4, plageZone));
    phases.zone = QStringLiteral("second zone");
    phases.boiteZone = boite(nom::z2, z2, plageZone);
    phases.boiteZone.dessous = {{QString::fromUtf8(nom::z1.code), divise(double(R.S321_z1_bt), r)}};
    phases.plancherZone = n.zLigne;
    c.push_back(phases);
    c.emplace_back(81, GardeControle::transfoDistants, nomReglage(nom::x4), x4, boite(nom::x4, x4, plageZone));
    // Z4MG compared by its reactance: a box of its own for the pair with 80.
    c.emplace_back(82, GardeControle::transfoDistants, z4s, z4 * s, boite(nom::z4, z4, plageZone, s));
    c.emplace_back(83, GardeControle::transfoDistants, nomReglage(nom::x1t6), R.S321_x1t6_bt,
                   boite(nom::x1t6, R.S321_x1t6_bt, plageReactancePompage));
    c.back().autre = horsService;
    c.emplace_back(84, GardeControle::transfoProches, nomReglage(nom::x3), x3, boite(nom::x3, x3, plageZone));
    c.emplace_back(85, GardeControle::transfoProches, z3s, z3 * s, boite(nom::z3, z3, plageZone, s));
    c.emplace_back(86, GardeControle::transfoProches, nomReglage(nom::x1b6), R.S321_x1b6_bt,
                   boite(nom::x1b6, R.S321_x1b6_bt, plageReactancePompage));
    c.back().autre = horsService;
    // The forward reaches against the remote relay's first zone: the
    // shorter of XG4 and Z4MG × sin φ.
    const bool parX4 = x4 <= z4 * s;
    c.emplace_back(87, GardeControle::premiereZoneDistante, parX4 ? nomReglage(nom::x4) : z4s,
                   parX4 ? x4 : z4 * s,
                   parX4 ? boite(nom::x4, x4, plageZone) : boite(nom::z4, z4, plageZone, s));
    c.back().applique = !n.ligneLongue;
    ecartsControles(c);
}
}  // namespace

void changePompage(bool coche) {
    if (coche == R.PD3A_Pompage) return;
    const EtapeCalcul etape("the out-of-step limits");
    etapeReglages([&] {
        R.PD3A_Pompage = coche;
        Voulus v{};
        if (!coche || !voulus(v)) return;
        const std::pair<float*, double> limites[] = {
            {&R.S321_r1r6_bt, v.r1r6}, {&R.S321_r1l6_bt, v.r1l6}, {&R.S321_r1r5_bt, v.r1r5},
            {&R.S321_r1l5_bt, v.r1l5}, {&R.S321_x1t6_bt, v.x1t6}, {&R.S321_x1b6_bt, v.x1b6},
            {&R.S321_x1t5_bt, v.x1t5}, {&R.S321_x1b5_bt, v.x1b5}};
        for (const auto& [variable, voulu] : limites) *variable = versSimple(voulu);
        for (float* r : {&R.S321_r1r6_bt, &R.S321_r1l6_bt, &R.S321_r1r5_bt, &R.S321_r1l5_bt})
            limiteSecondaire(*r, plageResistancePompage);
        for (float* x : {&R.S321_x1t6_bt, &R.S321_x1b6_bt, &R.S321_x1t5_bt, &R.S321_x1b5_bt})
            limiteSecondaire(*x, plageReactancePompage);
    });
}

void verifieReglages() {
    noteControlesNonFaits();
    const EtapeCalcul etape("the setting check");
    ecarts();
    // The window has no desired box: a gap names what asks its value.
    const DemandeSansBoite demande(QStringLiteral("the setting rule asks"));
    const EtatReseau& n = reseau;
    const double s = std::sin(n.argLigne);
    const double dd = borneAval(n);
    const double dl = borneAmont(n);
    const double x2 = R.PDS_X2_HT, x3 = R.PDS_X3_HT, x4 = R.PDS_X4_HT;
    const double z2 = R.RAZOA_z2_ht, z3 = R.S321_z3_bt, z4 = R.S321_z4_bt;
    const double t6 = R.S321_x1t6_bt, b6 = R.S321_x1b6_bt;

    const bool d79 = 1.2 * x2 > x4;
    const bool d80 = 1.2 * z2 > z4;
    const bool d81 = 1.15 * x4 > dd;
    const bool d82 = 1.15 * z4 * s > dd;
    // The out-of-step reaches are checked only while that function is on.
    const bool pompage = R.PD3A_Pompage;
    const bool d83 = pompage && 1.15 * t6 > dd;
    const bool d84 = 1.15 * x3 > dl;
    const bool d85 = 1.15 * z3 * s > dl;
    const bool d86 = pompage && 1.15 * b6 > dl;
    diagnostic(79, d79, 1.2 * x2);
    diagnostic(80, d80, 1.2 * z2);
    diagnostic(81, d81, dd / 1.15);
    diagnostic(82, d82, dd / 1.15);
    diagnostic(83, d83, dd / 1.15);
    diagnostic(84, d84, dl / 1.15);
    diagnostic(85, d85, dl / 1.15);
    diagnostic(86, d86, dl / 1.15);
    if (!n.ligneLongue) {
        const double b = 1.3 * n.x1Distant - 1.06 * n.xLigne;
        diagnostic(87, x4 < b || z4 * s < b, b);
    } else {
        // A long line has no overreach to guard against: no discordance.
        diag.diagDiscordance[86] = false;
    }
    ecartsDesControles();
}

Cadrage cadrage() {
    const double a = 1.2 * R.S321_z3_bt;
    const double b = 1.2 * R.S321_z4_bt;
    const double c = (a + b) / 2;
    return {-b, c, a, -c};
}

}  // namespace s321
