#include "relaycalc/calcul_rel100.h"
#include "core/diagnostics.h"
#include "core/erreurs.h"
#include "core/format.h"
#include "network/donnees_reseau.h"
#include "relaycalc/controles.h"
#include "relaycalc/outils_reglage.h"
#include "relaycalc/reglages.h"

#include <algorithm>
#include <cmath>

namespace rel100 {

namespace {
EtatReglages& R = reglages;

// Resistive component of load point k, reduced by the safety ratio 0.9 / 1.1.
double resistanceCharge(const Complexe& n) { return verifie(std::fabs(std::cos(n.argument)) * n.module * 0.9 / 1.1); }

// Resistive limits from the load area of a meshed line: the three load cases
// in turn, each with its load points adjusted to the sector.
void limitesMaillees() {
    const EtapeCalcul etape("the load limits");
    for (int16_t cas : {0, 1, 2}) {
        const PointsCharge& N = pointsCasMaille(cas);
        double* t = cas == 0 ? R.rTransitTri.data() : cas == 1 ? R.rTransitMono.data() : R.rTransitMaxi.data();
        for (size_t k = 1; k <= 6; ++k) t[k] = resistanceCharge(N[k]);
        if (cas == 1) {
            const double rn =
                verifie(divise(reseau.coefBoucle * minimumEntrees(R.rTransitMono, 6), reseau.coefReportMono));
            R.REL100_rn1_ht = R.REL100_rn2_ht = R.REL100_rn3_ht = R.REL100_rn4_ht = rn;
        }
    }
    R.SA511_rcharge = std::min(minimumEntrees(R.rTransitTri, 6), minimumEntrees(R.rTransitMaxi, 6));
}

// Customer supply: the load impedance at 1.15 times the customer's current,
// less the third zone with its out-of-step factor. False when the third zone
// reaches beyond that impedance.
bool limiteClient() {
    const EtapeCalcul etape("the load limits");
    calculTransitVerifie();
    exige(reseau.courantTotalClient > 0, errDivisionParZero, [] {
        return QStringLiteral("the customer supply's total current is %1 A: enter the current running both lines "
                              "in the network options")
            .arg(nombreCause(reseau.courantTotalClient));
    });
    const double zc = divise(1000 * reseau.tensionSimpleMin, 1.15 * reseau.courantTotalClient);
    const double x3 = R.PD3A_deltarInt * reseau.xPrim3;
    R.SA511_rcharge = racine(std::fabs(verifie(zc * zc - x3 * x3)));
    return !(x3 > zc);
}

// The device's range: first the upper bound, then the lower one.
double tenu(double v, double haut = limiteMaxi) {
    if (v > haut) v = haut;
    if (v < limiteMini) v = limiteMini;
    return v;
}
}  // namespace

float facteurPompage(bool pompage) { return pompage ? 1.25f : 1.0f; }

double primaireDe(double secondaire) { return verifie(commeAffiche(secondaire, 2) * reseau.rapportImpedance); }

namespace {
// What the setting rule asks for on this line, into the settings, before the
// device's ranges: the resistive limits (primary), the reactive limits
// (secondary), the earth factors, the phase selector and Io3.
void voulus(int16_t liaison, Proposition& resultat) {
    const double ri = reseau.rapportImpedance;
    if (liaison == 0) limitesMaillees();
    if (liaison == 3 && !limiteClient()) resultat = Proposition::incompatible;
    if (liaison == 0 || liaison == 3) {
        const double rc = divise(R.SA511_rcharge, R.PD3A_deltarInt);
        R.REL100_r1_ht = R.REL100_r2_ht = R.REL100_r3_ht = R.REL100_r4_ht = rc;
    }

    auto& x = R.SA511_x;
    x[1] = divise(reseau.xPrim1, ri);
    x[2] = divise(reseau.xPrim2, ri);
    x[3] = 1.25 * x[2];
    x[4] = x[3] - divise(reseau.xLigne, ri);
    R.REL100_kn1 = R.REL100_kn2 = R.REL100_kn3 = R.REL100_kn4 = reseau.koLigne;

    // The phase selector from the values before they are held.
    R.REL100_xph = 1.5 * x[3];
    R.REL100_rph_ht = 0.31 * x[3] * ri + 1.75 * R.REL100_r3_ht;
    R.REL100_io3 = 20;
}
}  // namespace

void proposeSignalisation() {
    R.SA511_porteereduite = reseau.ligneLongue;
    R.SA511_Teleaction = true;
    R.REL100_Ver1Zone = false;
}

void proposeDeclenchement() {
    R.REL100_mono = true;
    R.REL100_zone1 = false;
}

Proposition proposeReglages() {
    const EtapeCalcul etape("the proposal");
    const int16_t liaison = reseau.typeLiaison;
    const bool centrale = liaison == 1 || liaison == 2;
    if (centrale && R.SA511_x[1] != 0) return Proposition::nonEtudiee;
    Proposition resultat = centrale ? Proposition::nonEtudiee : Proposition::faite;
    etapeReglages(
        [&] {
            const double ri = reseau.rapportImpedance;
            voulus(liaison, resultat);
            R.REL100_r1 = tenu(divise(R.REL100_r1_ht, ri));
            R.REL100_r2 = tenu(divise(R.REL100_r2_ht, ri));
            R.REL100_r3 = tenu(divise(R.REL100_r3_ht, ri));
            R.REL100_r4 = tenu(divise(R.REL100_r4_ht, ri));
            R.REL100_rn1 = tenu(divise(R.REL100_rn1_ht, ri));
            R.REL100_rn2 = tenu(divise(R.REL100_rn2_ht, ri));
            R.REL100_rn3 = tenu(divise(R.REL100_rn3_ht, ri));
            R.REL100_rn4 = tenu(divise(R.REL100_rn4_ht, ri));
            auto& x = R.SA511_x;
            for (size_t i = 1; i <= 4; ++i) x[i] = tenu(x[i]);
            for (double* k : {&R.REL100_kn1, &R.REL100_kn2, &R.REL100_kn3, &R.REL100_kn4})
                *k = borne(*k, 0, facteurTerreMaxi);
            // Each on the decimals its box shows, as the box's rule takes it.
            for (double* v : {&R.REL100_r1, &R.REL100_r2, &R.REL100_r3, &R.REL100_r4, &R.REL100_rn1, &R.REL100_rn2,
                              &R.REL100_rn3, &R.REL100_rn4, &x[1], &x[2], &x[3], &x[4]})
                *v = commeAffiche(*v, 2);
            for (double* k : {&R.REL100_kn1, &R.REL100_kn2, &R.REL100_kn3, &R.REL100_kn4}) *k = commeAffiche(*k, 3);
            R.REL100_xph = tenu(R.REL100_xph, 300);
            R.REL100_rph_ht = tenu(R.REL100_rph_ht, 300);
        },
        {&R.SA511_rcharge, &R.REL100_r1, &R.REL100_r2, &R.REL100_r3, &R.REL100_r4, &R.REL100_rn1, &R.REL100_rn2,
         &R.REL100_rn3, &R.REL100_rn4, &R.REL100_r1_ht, &R.REL100_r3_ht, &R.REL100_rn1_ht, &R.SA511_x[1],
         &R.SA511_x[2], &R.SA511_x[3], &R.SA511_x[4], &R.REL100_kn1, &R.REL100_xph, &R.REL100_rph_ht});
    return resultat;
}

void tiensDansPlages() {
    for (size_t i = 1; i <= 4; ++i) R.SA511_x[i] = borne(R.SA511_x[i], limiteMini, limiteMaxi);
    for (double* v : {&R.REL100_r1, &R.REL100_r2, &R.REL100_r3, &R.REL100_r4, &R.REL100_rn1, &R.REL100_rn2,
                      &R.REL100_rn3, &R.REL100_rn4})
        *v = borne(*v, limiteMini, limiteMaxi);
    for (double* k : {&R.REL100_kn1, &R.REL100_kn2, &R.REL100_kn3, &R.REL100_kn4}) *k = borne(*k, 0, facteurTerreMaxi);
    R.REL100_io3 = borne(R.REL100_io3, 0, io3Maxi);
    for (size_t i = 1; i <= 4; ++i) R.SA511_tempo[i] = int32_t(borne(R.SA511_tempo[i], 0, tempoMaxi));
    R.REL100_xph = tenu(R.REL100_xph, 300);
    R.REL100_rph_ht = tenu(R.REL100_rph_ht, 300);
}

void suitX3() {
    etapeReglages(
        [] {
            const double ri = reseau.rapportImpedance;
            auto& x = R.SA511_x;
            x[4] = tenu(commeAffiche(x[3] - divise(reseau.xLigne, ri), 2));
            suitSelecteur();
        },
        {&R.SA511_x[4], &R.REL100_xph, &R.REL100_rph_ht});
}

void suitSelecteur() {
    etapeReglages(
        [] {
            const double ri = reseau.rapportImpedance;
            const double x3 = R.SA511_x[3];
            R.REL100_xph = tenu(1.5 * x3, 300);
            R.REL100_rph_ht = tenu(0.31 * x3 * ri + 1.75 * ri * R.REL100_r3, 300);
        },
        {&R.REL100_xph, &R.REL100_rph_ht});
}

void calculeZones() {
    const EtapeCalcul etape("the zones");
    const double ri = reseau.rapportImpedance;
    R.REL100_r1_ht = verifie(ri * R.REL100_r1);
    R.REL100_r2_ht = verifie(ri * R.REL100_r2);
    R.REL100_r3_ht = verifie(ri * R.REL100_r3);
    R.REL100_r4_ht = verifie(ri * R.REL100_r4);
    R.REL100_rn1_ht = verifie(ri * R.REL100_rn1);
    R.REL100_rn2_ht = verifie(ri * R.REL100_rn2);
    R.REL100_rn3_ht = verifie(ri * R.REL100_rn3);
    R.REL100_rn4_ht = verifie(ri * R.REL100_rn4);
    // With no first zone reactance yet the ratio stays as it was.
    if (R.SA511_x[1] != 0) R.SA511_ro = verifie(divise(R.REL100_rn1, R.SA511_x[1]));
}

namespace {
QString ohms(double v, const char* unite) {
    return formateNombre(v, QStringLiteral("##0.00")) + QString::fromUtf8(unite);
}

// A setting whose desired value lies beyond the device's range
// (bas..haut, in the unit of `echelle`: the box's), set at the range's
// end: a gap, in primary ohms.
void ecartSiHorsPlage(const QString& nom, double voulu, double regle, double bas, double haut, double echelle,
                      bool ohm) {
    const QString uniteBoite = !ohm ? QString() : echelle == 1 ? QStringLiteral("ΩP") : QStringLiteral("ΩS");
    ecartAuBoutDeLaPlage(nom, voulu, regle, bas, haut, echelle, ohm ? QStringLiteral("ΩP") : QString(), uniteBoite);
}

QString nomBoite(const char* legende) { return QString::fromUtf8(legende).simplified(); }

// The gaps of the settings as they stand: the proposal's values run apart
// (meshed line or customer supply) against those set, and a second zone
// short of the line's far end.
void ecarts() {
    effaceEcarts();
    // Rated 1 A: the window says so in red, the check first.
    ecartCourantSecondaire(1, QStringLiteral("REL 100"));
    const EtatReseau& n = reseau;
    const double ri = n.rapportImpedance;
    const int16_t liaison = n.typeLiaison;
    struct Voulus {
        decltype(EtatReglages::SA511_x) x;
        double r, rn, kn, xph, rph;
    } v{};
    const bool propose = (liaison == 0 || liaison == 3) && calculeAPart([&] {
        Proposition p = Proposition::faite;
        voulus(liaison, p);
        v = Voulus{R.SA511_x, R.REL100_r1_ht, R.REL100_rn1_ht, R.REL100_kn1, R.REL100_xph, R.REL100_rph_ht};
    });
    bool x2Dit = false;
    if (propose) {
        const double reglesR[] = {0, R.REL100_r1_ht, R.REL100_r2_ht, R.REL100_r3_ht, R.REL100_r4_ht};
        const double reglesRn[] = {0, R.REL100_rn1_ht, R.REL100_rn2_ht, R.REL100_rn3_ht, R.REL100_rn4_ht};
        const double reglesKn[] = {0, R.REL100_kn1, R.REL100_kn2, R.REL100_kn3, R.REL100_kn4};
        for (std::size_t i = 1; i <= 4; ++i) {
            const Legendes& l = legendes[i];
            // Whether X2's own gap is told: the gaps before it are others'.
            const std::size_t avant = diag.ecarts.size();
            ecartSiHorsPlage(nomBoite(l.x), v.x[i] * ri, R.SA511_x[i] * ri, limiteMini, limiteMaxi, ri, true);
            if (i == 2) x2Dit = diag.ecarts.size() > avant;
            ecartSiHorsPlage(nomBoite(l.r), v.r, reglesR[i], limiteMini, limiteMaxi, ri, true);
            // The phase-to-earth limits of a customer supply are not proposed.
            if (liaison == 0) ecartSiHorsPlage(nomBoite(l.rn), v.rn, reglesRn[i], limiteMini, limiteMaxi, ri, true);
            ecartSiHorsPlage(nomBoite(l.kn), v.kn, reglesKn[i], 0, facteurTerreMaxi, 1, false);
        }
        ecartSiHorsPlage(nomBoite(selecteurX), v.xph * ri, R.REL100_xph * ri, limiteMini, 300, ri, true);
        ecartSiHorsPlage(nomBoite(selecteurR), v.rph, R.REL100_rph_ht, limiteMini, 300, 1, true);
    }
    // The second zone must reach past the line's far end, as the guide's
    // does (the window has no desired box).
    const double x2 = R.SA511_x[2] * ri;
    // Raised only within the relay's range; past its largest step, the ratio.
    if (!x2Dit && x2 <= n.xLigne)
        ecart({nomBoite(legendes[2].x), n.xPrim2, x2, QStringLiteral("ΩP"),
               QStringLiteral("a setting short of the line's far end, ") + ohms(n.xLigne, " ΩP"),
               remedePossible({{divise(n.xLigne, ri) < limiteMaxi,
                                QStringLiteral("raise X2 beyond ") + ohms(divise(n.xLigne, ri), " ΩS")}},
                              QStringLiteral("choose a current transformer of a lower ratio")),
               QStringLiteral("the guide asks")});
}
// The checks that fail, told as gaps: the forward pick-up X3 covers the
// second zone and stays short of the remote transformers, its out-of-step
// band (1.25 times) with it; the backward pick-up X4 short of the close
// ones, its band with it, and it covers the remote relay's first zone.
void ecartsDesControles() {
    const EtatReseau& n = reseau;
    const double ri = n.rapportImpedance;
    const auto boite = [&](size_t z, double facteur = 1) {
        return BoiteControle(QStringLiteral("X%1").arg(z), [=](double v) { return facteur * v * ri; }, limiteMini,
                             limiteMaxi, R.SA511_x[z]);
    };
    const QString x3 = nomBoite(legendes[3].x), x4 = nomBoite(legendes[4].x);
    const double f = 1.25;
    std::vector<Controle> c;
    Controle couverture(57, GardeControle::zone, x3, R.SA511_x[3] * ri, boite(3));
    couverture.zone = QStringLiteral("second zone");
    couverture.boiteZone = boite(2);
    couverture.boiteZone.dessous = {{QStringLiteral("X1"), R.SA511_x[1]}};
    couverture.plancherZone = n.xLigne;
    c.push_back(couverture);
    c.emplace_back(58, GardeControle::transfoDistants, x3, R.SA511_x[3] * ri, boite(3));
    c.emplace_back(59, GardeControle::transfoDistants, QStringLiteral("Out-of-step band, forward (1.25 × X3)"),
                   f * R.SA511_x[3] * ri, boite(3, f));
    c.emplace_back(60, GardeControle::transfoProches, x4, R.SA511_x[4] * ri, boite(4));
    c.emplace_back(61, GardeControle::transfoProches, QStringLiteral("Out-of-step band, backward (1.25 × X4)"),
                   f * R.SA511_x[4] * ri, boite(4, f));
    c.emplace_back(62, GardeControle::premiereZoneDistante, x4, R.SA511_x[4] * ri, boite(4));
    c.back().applique = !n.ligneLongue;
    ecartsControles(c);
}
}  // namespace

namespace {
void controleReglages() {
    noteControlesNonFaits();
    const EtapeCalcul etape("the setting check");
    ecarts();
    // The window has no desired box: a gap names what asks its value.
    const DemandeSansBoite demande(QStringLiteral("the setting rule asks"));
    const EtatReseau& n = reseau;
    const double ri = n.rapportImpedance;
    const double x2 = R.SA511_x[2], x3 = R.SA511_x[3], x4 = R.SA511_x[4];
    const double aval = 0.8 * double(n.xTransfoDistant) + 0.9 * n.xLigne;
    const double amont = 0.8 * double(n.xTransfoLocal);
    const double distant = 1.3 * double(n.x1Distant) - 1.06 * n.xLigne;

    // The 1.25 of 59 and 61 is the out-of-step band outside the pick-up,
    // checked only while the out-of-step option is on.
    const bool pompage = R.PD3A_Pompage;
    const bool drapeaux[] = {
        1.2 * x2 > x3,
        1.15 * x3 * ri > aval,
        pompage && 1.15 * (1.25 * x3) * ri > aval,
        1.15 * x4 * ri > amont,
        pompage && 1.15 * (1.25 * x4) * ri > amont,
        x4 * ri < distant && !n.ligneLongue,
    };
    const double limites[] = {1.2 * x2 * ri, aval / 1.15, aval / 1.15, amont / 1.15, amont / 1.15, distant};
    for (double l : limites) verifie(l);
    for (int i = 0; i < 6; ++i) diagnostic(57 + i, drapeaux[i], limites[i]);
    ecartsDesControles();
}
}  // namespace

void verifieReglages() {
    controleReglages();
    if (!enEssai()) sauf([] { essaieRemedes(remedes()); });
}

ModeleRemedes remedes() {
    ModeleRemedes m;
    m.verifie = verifieReglages;
    m.rompus = [] {
        QStringList l;
        if (commeAffiche(R.SA511_x[1], 2) > commeAffiche(R.SA511_x[2], 2)) l << QStringLiteral("X1 ≤ X2");
        return l;
    };
    const char* const noms[] = {"", "the first zone", "the second zone", "the forward pick up", "the backward pick up"};
    for (size_t i = 1; i <= 4; ++i) {
        BoiteRemede b;
        b.noms = QStringList{QStringLiteral("X%1").arg(i), QString::fromUtf8(noms[i]),
                             QString::fromUtf8(legendes[i].x).simplified()};
        if (i == 1) b.lies << QStringLiteral("X2");
        if (i == 2) b.lies << QStringLiteral("X1");
        b.valeur = [i] { return R.SA511_x[i]; };
        b.tape = [i](double v) { R.SA511_x[i] = v; };
        b.bas = limiteMini;
        b.haut = limiteMaxi;
        m.boites.push_back(b);
    }
    // A first zone within the guide's reach.
    m.boites.front().plafond = [] {
        return std::floor(divise(reseau.xPrim1, reseau.rapportImpedance) * 100 + 1e-7) / 100;
    };
    return m;
}

}  // namespace rel100
