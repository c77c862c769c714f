#include "relaycalc/calcul_rxap.h"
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

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

namespace rxap {

namespace {
EtatReglages& R = reglages;

constexpr float prises[72] = {
    0.0f,  0.2f,  0.21f, 0.221f, 0.232f, 0.244f, 0.257f, 0.27f,  0.283f, 0.298f, 0.312f, 0.328f,
    0.345f, 0.362f, 0.381f, 0.4f,  0.42f,  0.442f, 0.464f, 0.488f, 0.512f, 0.539f, 0.566f, 0.594f,
    0.624f, 0.656f, 0.69f,  0.724f, 0.762f, 0.8f,  0.84f,  0.884f, 0.928f, 0.975f, 1.02f,  1.08f,
    1.13f, 1.19f, 1.25f, 1.31f, 1.38f, 1.45f, 1.52f, 1.6f,  1.68f, 1.77f, 1.86f, 1.95f,
    2.05f, 2.15f, 2.26f, 2.38f, 2.5f,  2.62f, 2.76f, 2.9f,  3.04f, 3.2f,  3.36f, 3.53f,
    3.71f, 3.9f,  4.1f,  4.3f,  4.52f, 4.75f, 5.0f,  5.25f, 5.52f, 5.8f,  6.1f,  6.4f,
};

constexpr double focales[] = {3, 3.5, 4, 5, 6, 7, 8.5, 10, 12};
// Eccentricities of the pick-up and out-of-step ellipses, taken in pairs.
constexpr double excentricitesMr[] = {0.8, 0.83, 0.87, 0.88, 0.9};
constexpr double excentricitesAp[] = {0.65, 0.68, 0.71, 0.72, 0.73};

double k() { return reseau.rapportImpedance; }

// First tap 1..71 not below w (at single precision); 72 when none.
int premierePriseAuMoins(double w) {
    const float f = versSimple(w);
    for (int i = 1; i <= 71; ++i)
        if (R.PD3A_tableX1[size_t(i)] >= f) return i;
    return 72;
}

// Last tap 1..71 not above w (at single precision); 0 when none.
int dernierePriseAuPlus(double w) {
    const float f = versSimple(w);
    int i = 0;
    while (i < 71 && R.PD3A_tableX1[size_t(i + 1)] <= f) ++i;
    return i;
}

// Connection of a zone: parallel (w = 2x) below 3.2, else series.
constexpr double seuilParallele = 3.2;
double valeurVoulue(double x, bool& parallele) {
    parallele = x < seuilParallele;
    return parallele ? 2 * x : x;
}

// A desired reactance as its box shows it (two decimals), so that the taps
// come from the value the user reads and would type.
double commeAffiche(double x) { return pasProche(verifie(x), 0.01) * 0.01; }
}  // namespace

double primaireVu(double secondaire) { return ::commeAffiche(verifie(::commeAffiche(secondaire, 2) * k()), 2); }

double reactancePortee(double portee) { return primaireVu(verifie(portee * std::sin(reseau.argLigne))); }

bool zonesEnOrdre() { return R.PD3A_X1_bt <= R.PD3A_X2_bt; }

bool rayonsEnOrdre() { return !R.RAZOA_mrc || !R.PD3A_Pompage || R.RXAP_mr < R.RXAP_mrap; }

bool zoneEnParallele(double xVoulu, float type) { return divise(xVoulu, type) < seuilParallele; }

float prise(int i) { return prises[i]; }

void rempliTablePrises() {
    for (size_t i = 1; i <= 71; ++i) R.PD3A_tableX1[i] = prises[i];
}

double xGuide(int zone) { return divise(zone == 1 ? reseau.xPrim1 : reseau.xPrim2, k()); }

bool plageZone(float type, double& bas, double& haut) {
    if (!(type > 0)) return false;
    bas = double(type) * decimalVu(prises[1]) / 2;
    haut = double(type) * decimalVu(prises[71]);
    return true;
}

void bornesZones() {
    double bas = 0, haut = 0;
    if (!plageZone(R.RXAP_type, bas, haut)) return;
    R.PD3A_X1_bt = borne(R.PD3A_X1_bt, bas, haut);
    R.PD3A_X2_bt = borne(R.PD3A_X2_bt, bas, haut);
}

void calculeZones(bool proposition, float type) {
    const double ri = k();
    if (proposition) {
        // What the guide asks, as far as the relay sets it: a reach beyond
        // its largest step is a gap the checks tell, not a desired value.
        double bas = 0, haut = 0;
        const bool plage = plageZone(type, bas, haut);
        for (auto [zone, x] : {std::pair{1, &R.PD3A_X1_bt}, std::pair{2, &R.PD3A_X2_bt}}) {
            *x = xGuide(zone);
            if (plage) *x = borne(*x, bas, haut);
            *x = commeAffiche(*x);
        }
    }
    R.RXAP_type = type;
    R.PD3A_X1_HT = verifie(R.PD3A_X1_bt * ri);
    R.PD3A_X2_HT = verifie(R.PD3A_X2_bt * ri);
    rempliTablePrises();

    // Zone 1 under the desired reach: the largest tap not above it (tap 0,
    // set at 0.01, below the smallest).
    bool parallele = false;
    double w = valeurVoulue(divise(R.PD3A_X1_bt, type), parallele);
    R.RXAP_parallele1 = parallele;
    R.RXAP_N1 = R.PD3A_tableX1[size_t(dernierePriseAuPlus(w))];
    R.PD3A_X1reg_BT = double(type) * decimalVu(R.RXAP_N1) / (parallele ? 2 : 1);
    if (R.PD3A_X1reg_BT == 0) R.PD3A_X1reg_BT = 0.01;
    R.PD3A_X1Reg_HT = primaireVu(R.PD3A_X1reg_BT);

    // Zone 2 over it: the smallest tap not below it.
    w = valeurVoulue(divise(R.PD3A_X2_bt, type), parallele);
    int i = premierePriseAuMoins(w);
    if (i > 71) i = 71;
    R.RXAP_parallele2 = parallele;
    R.RXAP_N2 = R.PD3A_tableX1[size_t(i)];
    R.PD3A_X2reg_BT = double(type) * decimalVu(R.RXAP_N2) / (parallele ? 2 : 1);
    R.PD3A_X2Reg_HT = primaireVu(R.PD3A_X2reg_BT);
}

// Pick-up and out-of-step

FinProposition proposeMiseEnRoute(bool cercle) {
    R.RAZOA_mrc = cercle;
    const int16_t liaison = reseau.typeLiaison;
    if (cercle) {
        switch (liaison) {
        case 0: proposeCercleMaille(); break;
        case 1:
        case 2: return FinProposition::arret;
        case 3: proposeCercleClient(); break;
        default: break;
        }
        return FinProposition::suite;
    }
    remplitListesExcentricite();
    R.RXAP_focale = 0;
    switch (liaison) {
    case 0: proposeEllipse(); break;
    case 1:
    case 2: return FinProposition::refusCentrale;
    case 3: return FinProposition::refusClient;
    default: break;
    }
    return FinProposition::suite;
}

QString messageRefus(FinProposition fin) {
    const QString suite = QStringLiteral(" is not foreseen. Click on return, then on set to come back to the panel of the RXAP");
    if (fin == FinProposition::refusCentrale)
        return QStringLiteral("the use of an elliptic characteristic on a plant-substation link") + suite;
    return QStringLiteral("the use of an elliptic characteristic on a customer supply link") + suite;
}

double facteurCercle() { return 2 / std::sqrt(3.0); }

bool plageMr(float type, double& bas, double& haut) {
    if (type != 1.0f && type != 1.5f) return false;
    bas = 2 * double(type);
    haut = 6 * double(type);
    return true;
}

bool plageMrap(float type, double& bas, double& haut) {
    if (type != 1.0f && type != 1.5f) return false;
    bas = 4 * double(type);
    haut = 8 * double(type);
    return true;
}

void bornesCercle(bool mrap) {
    double bas = 0, haut = 0;
    if (plageMr(R.RXAP_type, bas, haut)) R.RXAP_mr = borne(R.RXAP_mr, bas, haut);
    if (mrap && plageMrap(R.RXAP_type, bas, haut)) R.RXAP_mrap = borne(R.RXAP_mrap, bas, haut);
}

double imageReglable(double image) {
    return borne(pasProche(verifie(image), pasImage) * pasImage, 0, imageMaxi);
}

double imageGuide() { return pasEntiers(reseau.zLigne, 0.3 * k()) * pasImage; }

namespace {
// The largest outer radius of the circle clear of the load area of a meshed
// line (secondary ohms), for an image `im` (secondary ohms; 0 without
// image): the smaller of the limits of load cases 0 and 2
// (limiteTransitTri, limiteTransitMaxi), each the smallest over the load
// points (rTransitMin).
double limiteChargeMaille(double im) {
    const double ri = k();
    const double image = verifie(im * ri);
    const double a55 = degVersRad(55);
    auto limiteCas = [&](int16_t cas) {
        const PointsCharge& N = pointsCasMaille(cas);
        for (size_t j = 1; j <= 6; ++j) {
            const double rho = 0.9 * N[j].module / 1.1;
            if (R.RXAP_avecImage) {
                const double d2 = verifie(image * image + 0.75 * rho * rho -
                                          std::sqrt(3.0) * image * rho * std::cos(a55 - N[j].argument));
                // A squared distance: never below 0 but for rounding.
                R.rTransitMin[j] = std::sqrt(d2 > 0 ? d2 : 0);
            } else {
                R.rTransitMin[j] = std::sqrt(3.0) / 2 * rho;
            }
        }
        return minimumEntrees(R.rTransitMin, 6);
    };
    R.limiteTransitTri = limiteCas(0);
    R.limiteTransitMaxi = limiteCas(2);
    const double tri = divise(R.limiteTransitTri, ri);
    const double maxi = divise(R.limiteTransitMaxi, ri);
    return tri < maxi ? tri : maxi;
}

// The same on a customer supply, for the load case chosen.
double limiteChargeClient() {
    calculTransitVerifie();
    return divise(std::sqrt(3.0) / 2 * 0.9 * reseau.pointsNevralgiques[1].module, k() * 1.1);
}
}  // namespace

namespace {
// The image the proposal sets on a relay with image: the guide's, held to
// the steps the relay sets.
double imagePropose() { return std::min(pasEntiers(imageGuide(), pasImage), pasEntiers(imageMaxi, pasImage)) * pasImage; }
}  // namespace

void proposeCercleMaille() {
    R.RXAP_mrap = 0;
    R.RXAP_imag = 0;
    const double image = R.RXAP_avecImage ? imagePropose() : 0;
    const double limite = limiteChargeMaille(image);
    R.RXAP_imag = image;
    rayonsCercle(limite);
    R.PD3A_teta = tetaPropose();
}

// A radius the load area limits, on the 0.01 its box shows: rounded down,
// so that it stays clear of the load.
double rayonAffiche(double r) { return pasEntiers(verifie(r), 0.01) * 0.01; }

void rayonsCercle(double mrap) {
    R.RXAP_mrap = rayonAffiche(mrap);
    R.RXAP_mr = R.PD3A_Pompage ? rayonAffiche(R.RXAP_mrap / 1.5) : R.RXAP_mrap;
    bornesCercle();
}

void proposeCercleClient() {
    const double m = limiteChargeClient();
    if (R.PD3A_Pompage) {
        R.RXAP_mrap = rayonAffiche(m);
        R.RXAP_mr = rayonAffiche(R.RXAP_mrap / 1.5);
        bornesCercle();
    } else {
        R.RXAP_mr = rayonAffiche(m);
        bornesCercle(false);
        R.RXAP_mrap = R.RXAP_mr;
    }
    R.PD3A_teta = tetaPropose();
}

double limiteChargeCercle() {
    if (!R.RAZOA_mrc) return 0;
    switch (reseau.typeLiaison) {
    case 0: {
        const double im = R.RXAP_avecImage ? R.RXAP_imag : 0;
        return sansEffet([im] { return limiteChargeMaille(im); });
    }
    case 3: return sansEffet(limiteChargeClient);
    default: return 0;
    }
}

namespace {
bool dansPlage(double v, bool (*plage)(float, double&, double&)) {
    double bas = 0, haut = 0;
    return plage(R.RXAP_type, bas, haut) && v >= bas - arrondiTexte && v <= haut + arrondiTexte;
}
bool cercleReglable() {
    return dansPlage(R.RXAP_mr, plageMr) && (!R.PD3A_Pompage || (dansPlage(R.RXAP_mrap, plageMrap) && rayonsEnOrdre()));
}
bool ellipseReglable() {
    return R.RXAP_focale > 0 && focaleReglable(R.RXAP_focale) == R.RXAP_focale && R.RXAP_excmr > 0 && R.RXAP_excap > 0;
}
}  // namespace

FinProposition changeForme(bool cercle) {
    const EtapeCalcul etape("the shape of the characteristic");
    FinProposition fin = FinProposition::suite;
    etapeReglages([&] {
        R.RAZOA_mrc = cercle;
        // The ellipse only on a meshed line: elsewhere the proposal refuses it.
        const bool reglable = cercle ? cercleReglable() : ellipseReglable() && reseau.typeLiaison == 0;
        if (!reglable) fin = proposeMiseEnRoute(cercle);
        R.PD3A_teta = tetaPropose();
    });
    return fin;
}

void changeImage(bool avec) {
    const EtapeCalcul etape("the image");
    etapeReglages([&] {
        R.RXAP_avecImage = avec;
        if (!avec) R.RXAP_imag = 0;
        else if (R.RXAP_imag == 0 && reseau.typeLiaison == 0) R.RXAP_imag = imagePropose();
    });
}

void changePompage(bool coche) {
    const EtapeCalcul etape("the out-of-step zone");
    etapeReglages([&] {
        R.PD3A_Pompage = coche;
        if (!coche || !R.RAZOA_mrc || (dansPlage(R.RXAP_mrap, plageMrap) && rayonsEnOrdre())) return;
        const double limite = limiteChargeCercle();
        if (!(limite > 0)) return;
        R.RXAP_mrap = rayonAffiche(limite);
        double bas = 0, haut = 0;
        if (plageMrap(R.RXAP_type, bas, haut)) R.RXAP_mrap = borne(R.RXAP_mrap, bas, haut);
    });
}

void remplitListesExcentricite() {
    for (size_t i = 1; i <= 5; ++i) {
        R.RXAP_listeExcmr[i] = float(excentricitesMr[i - 1]);
        R.RXAP_listeExcap[i] = float(excentricitesAp[i - 1]);
    }
}

double limiteFocale(double e, double module, double argument, double tetaDeg) {
    const double psi = degVersRad(tetaDeg - 30) - argument;
    const double a = 1 - 9 * std::pow(e, 4) / 16;
    const double b = 3 * std::sqrt(3.0) / 2 * e * e * e * module * std::cos(psi);
    const double c = -3 * carre(e * module * std::cos(psi)) - divise(3 * carre(e * module * std::sin(psi)), 1 - 0.75 * e * e);
    return verifie(0.9 / 1.1 * divise(-b + racine(verifie(b * b - 4 * a * c)), 2 * a));
}

double focaleRetenue(double f) {
    double retenue = 3;
    for (double v : focales)
        if (v < f) retenue = v;
    return retenue;
}

namespace {
template <size_t N>
double plusProche(double v, const double (&liste)[N]) {
    v = verifie(v);
    double retenue = liste[0];
    for (double x : liste)
        if (std::fabs(x - v) < std::fabs(retenue - v) - 1e-9) retenue = x;
    return retenue;
}
}  // namespace

double focaleReglable(double f) { return plusProche(f, focales); }
double excmrReglable(double e) { return plusProche(e, excentricitesMr); }
double excapReglable(double e) { return plusProche(e, excentricitesAp); }

void proposeEllipse() {
    const double ri = k();
    const auto& liste = R.PD3A_Pompage ? R.RXAP_listeExcap : R.RXAP_listeExcmr;
    const double teta = R.PD3A_teta;

    double f = 0;
    // Smallest focal limit of load case `cas` for eccentricity entry i.
    auto limiteCas = [&](int16_t cas, int i) {
        // Past the lists: the load area allows less than the smallest focal
        // distance (or no eccentricity keeps the load clear of it).
        if (i < 1 || i > 5)
            leveErreur(errIndice, QStringLiteral("the load area allows the ellipse a focal distance of %1 ΩS, and no "
                                                 "eccentricity keeps the load points outside one of %2 ΩS (the "
                                                 "smallest the relay sets is 3): choose the circle")
                                      .arg(formateNombre(f, "0.00"), formateNombre(R.RXAP_focale, "0.0")));
        const double e = liste[size_t(i)];
        const PointsCharge& N = pointsCasMaille(cas);
        for (size_t j = 1; j <= 6; ++j) R.RXAP_focalesPoints[j] = limiteFocale(e, N[j].module, N[j].argument, teta);
        const double l = minimumEntrees(R.RXAP_focalesPoints, 6);
        (cas == 0 ? R.limiteTransitTri : R.limiteTransitMaxi) = l;
        return l;
    };

    limiteCas(0, 5);
    limiteCas(2, 5);
    f = R.limiteTransitMaxi < R.limiteTransitTri ? divise(R.limiteTransitMaxi, ri) : divise(R.limiteTransitTri, ri);
    R.RXAP_focale = focaleRetenue(f);

    auto cherche = [&](int16_t cas) {
        for (int i = 1;; ++i)
            if (divise(limiteCas(cas, i), ri) >= R.RXAP_focale) return i;
    };
    const int i0 = cherche(0);
    const int i2 = cherche(2);
    const size_t index = size_t(i0 >= i2 ? i0 : i2);
    // The listed values as the relay and its box show them.
    R.RXAP_excap = decimalVu(R.RXAP_listeExcap[index]);
    R.RXAP_excmr = decimalVu(R.RXAP_listeExcmr[index]);

    R.PD3A_teta = tetaPropose();
}

float tetaPropose() {
    if (R.RAZOA_mrc) return 85;
    // Whole degrees of the line angle, a line read back from its texts just
    // below a whole degree counting as on it.
    return float(borne(pasEntiers(radVersDeg(reseau.argLigne) + arrondiTexte, 1), 70, 85));
}

// Earth factor, reaches and resistances

void quantifieKo(bool proposition) {
    double ko = R.PD3A_ko_reg;
    if (proposition) {
        R.RAZOA_y = versEntier(pasProche(reseau.koLigne, 0.1));
        ko = R.RAZOA_y / 10.0;
    }
    ko = borne(verifie(ko), 0.4, 1);
    R.RAZOA_y = versEntier(pasProche(ko, 0.1));
    R.PD3A_ko_reg = R.RAZOA_y / 10.0;
}

void calculeCercle() {
    const double ri = k();
    const double teta = degVersRad(R.PD3A_teta);
    const double phi = reseau.argLigne;
    const double z = reseau.zLigne;
    const double ko = R.PD3A_ko_reg;
    const double mr = R.RXAP_mr, mrap = R.RXAP_mrap, im = R.RXAP_imag;

    const double s = verifie(mr * mr - im * im * carre(std::sin(teta)));
    // A pick-up circle that does not reach the R axis detects no resistance
    // at the close end.
    R.RAZOA_rMaxPoste = s > 0 ? verifie((2 * im * std::cos(teta) + 2 * std::sqrt(s)) * ri) : 0;

    // Remote end: R² - 2 r0 R + r1 = 0 on the loop-plane circle of centre
    // 2 k im ∠θ and radius 2 k mr, the line's end at (ko + 1) Z ∠φ: r1 is the
    // square of the end's distance from the centre less the radius squared
    // (the power of the end), ((ko + 1) Z)² and 4 k im (ko + 1) Z cos(φ − θ)
    // being the terms of that distance. An end outside the circle (r1 > 0)
    // is not reached by the pick-up: no resistance there, and no failure.
    const double zk = (ko + 1) * z;
    const double r0 = verifie(2 * im * ri * std::cos(teta) - zk * std::cos(phi));
    const double r1 = verifie(4 * carre(ri * im) + zk * zk - 4 * im * ri * zk * std::cos(phi - teta) - 4 * carre(ri * mr));
    const bool atteint = r1 <= arrondiTexte * verifie(4 * carre(ri * mr) + zk * zk);
    R.RAZOA_rMaxDistant = atteint ? verifie(r0 + racineArrondie(verifie(r0 * r0 - r1), r0 * r0 + std::fabs(r1)))
                                  : std::numeric_limits<double>::quiet_NaN();

    if (reseau.xLigne == 0) reseau.xLigne = 0.01;
    R.RAZOA_rapportRX = atteint ? divise(R.RAZOA_rMaxDistant, reseau.xLigne) : R.RAZOA_rMaxDistant;

    const double a = phi - teta;
    const double b = phi - teta + degVersRad(30);
    const double r3 = 2 / std::sqrt(3.0);
    auto racineAbs = [](double x) { return std::sqrt(std::fabs(verifie(x))); };
    R.PXLC_porteeBiAval = racineAbs(im * im + mr * mr + 2 * im * mr * std::cos(teta - phi));
    R.PXLC_porteeTriAval = verifie(r3 * (im * std::cos(b) + racineAbs(mr * mr - carre(im * std::sin(b)))));
    R.PXLC_porteeMonoAval = verifie(divise(2, ko + 1) * (im * std::cos(a) + racineAbs(mr * mr - carre(im * std::sin(a)))));
    R.PXLC_porteePompageAval = verifie(r3 * (im * std::cos(b) + racineAbs(mrap * mrap - carre(im * std::sin(b)))));
    R.PXLC_porteeBiAmont = racineAbs(im * im + mr * mr - 2 * im * mr * std::cos(teta - phi));
    R.PXLC_porteeTriAmont = verifie(r3 * (-im * std::cos(b) + racineAbs(mr * mr - carre(im * std::sin(b)))));
    R.PXLC_porteeMonoAmont = verifie(divise(2, ko + 1) * (-im * std::cos(a) + racineAbs(mr * mr - carre(im * std::sin(a)))));
    R.PXLC_porteePompageAmont = verifie(r3 * (-im * std::cos(b) + racineAbs(mrap * mrap - carre(im * std::sin(b)))));
}

void calculeEllipse() {
    const double ri = k();
    const double teta = degVersRad(R.PD3A_teta);
    const double phi = reseau.argLigne;
    const double z = reseau.zLigne;
    const double ko = R.PD3A_ko_reg;
    const double f = R.RXAP_focale, e = R.RXAP_excmr, ea = R.RXAP_excap;
    // An ellipse the proposal could not make (a plant or customer link) has
    // no focal distance the relay sets.
    exige(f >= focales[0] && f <= focales[std::size(focales) - 1], errArgumentInvalide, [f] {
        return QStringLiteral("the ellipse's focal distance %1 ΩS is not one the relay sets (from 3 to 12 ΩS): "
                              "type one, or choose the circle")
            .arg(nombreCause(f));
    });
    const double e2 = e * e;
    const double d = verifie(1 - e2 * carre(std::cos(teta)));

    const double p = divise((1 - e2) * f * std::cos(teta), d);
    const double q = divise(carre(divise((1 - e2) * f, e)), d);
    R.RAZOA_rMaxPoste = verifie((p + racine(verifie(p * p + q))) * ri);

    // Remote end, on the loop-plane ellipse of the close-end formula: the
    // crossings R of the line's end level are the roots of
    // R² + 2 pp R + qq = 0, qq the end's own value (negative inside). An end
    // outside the ellipse is not reached by the pick-up.
    const double zk = (ko + 1) * z;
    const double u = verifie(zk * std::cos(phi - teta) - f * ri);
    const double v = verifie(zk * std::sin(phi - teta));
    const double pp = divise((1 - e2) * std::cos(teta) * u - std::sin(teta) * v, d);
    const double qq = divise((1 - e2) * (carre(e * u) - carre(f * ri)) + carre(e * v), e2 * d);
    const bool atteint = qq <= arrondiTexte * verifie(pp * pp + std::fabs(qq));
    R.RAZOA_rMaxDistant = atteint ? verifie(-pp + racineArrondie(verifie(pp * pp - qq), pp * pp + std::fabs(qq)))
                                  : std::numeric_limits<double>::quiet_NaN();

    R.RAZOA_rapportRX = atteint ? divise(R.RAZOA_rMaxDistant, R.PD3A_X1Reg_HT) : R.RAZOA_rMaxDistant;

    const double b = phi - teta + degVersRad(30);
    const double r43 = 4 * std::sqrt(3.0);
    const double st = std::sin(teta);
    R.PXLC_porteeBiAval = verifie((divise(1, e) + 1) * (f / 2) * st);
    R.PXLC_porteeTriAval = divise((4 - 3 * e2) * f, e * (r43 - 6 * e * std::cos(b)));
    R.PXLC_porteeMonoAval = divise((divise(1, e) + 1) * f * st, ko + 1);
    R.PXLC_porteePompageAval = divise((4 - 3 * ea * ea) * f, ea * (r43 - 6 * ea * std::cos(b)));
    R.PXLC_porteeBiAmont = verifie((divise(1, e) - 1) * (f / 2) * st);
    R.PXLC_porteeTriAmont = divise((4 - 3 * e2) * f, e * (r43 + 6 * e * std::cos(b)));
    R.PXLC_porteeMonoAmont = divise((divise(1, e) - 1) * f * st, ko + 1);
    R.PXLC_porteePompageAmont = divise((4 - 3 * ea * ea) * f, ea * (r43 + 6 * ea * std::cos(b)));
}

void calculeFacteurTerre(bool proposition) {
    quantifieKo(proposition);
    calculePortees(proposition);
}

void calculePortees(bool proposition) {
    if (R.RAZOA_mrc)
        calculeCercle();
    else
        calculeEllipse();
    if (!proposition) return;
    R.PD3A_t1 = R.PD3A_t2 = R.PD3A_t3 = R.PD3A_t4 = 0;
    for (int i = 1; i <= 4; ++i) oublieTemporisation(QStringLiteral("PD3A_t%1").arg(i));
}

double mrAtteignantBout() {
    const double ri = k();
    const double zk = (R.PD3A_ko_reg + 1) * reseau.zLigne;
    const double teta = degVersRad(R.PD3A_teta);
    const double image = 2 * ri * R.RXAP_imag;
    // Distance from the circle's centre to the far end, over 2k.
    const double dx = zk * std::cos(reseau.argLigne) - image * std::cos(teta);
    const double dy = zk * std::sin(reseau.argLigne) - image * std::sin(teta);
    return divise(std::hypot(verifie(dx), verifie(dy)), 2 * ri);
}

double focaleAtteignantBout() {
    // The focal distance f at which the far end lies on the ellipse: the
    // root of its equation at the end, e·zk·(1 − e·cos(φ − θ)) / (1 − e²).
    const double e = R.RXAP_excmr;
    const double zk = (R.PD3A_ko_reg + 1) * reseau.zLigne;
    const double c = std::cos(reseau.argLigne - degVersRad(R.PD3A_teta));
    return divise(verifie(e * zk * (1 - e * c)), (1 - e * e) * k());
}

// Variant and checks

const char* texteVariante(int v) {
    static const char* const textes[7] = {
        "Incompatible data",
        "RXAP 6755, without image, 5 A, with blocking overreach, for short line",
        "RXAP 6005, without image, 5 A, with or without acceleration, for long line",
        "RXAP 6005,without image, 3.3 A, with or without acceleration, for long line",
        "RXAP 6205, with image, 5 A, with or without acceleration, for long line",
        "RXAP 6205, with image, 3.3 A, with or without acceleration, for long line",
        "RXAP 7000, elliptic, 5 A, with or without acceleration, for long line",
    };
    return v >= 1 && v <= 6 ? textes[v] : textes[0];
}

bool imageMontree() { return R.RAZOA_mrc && reseau.typeLiaison == 0 && R.RXAP_avecImage; }

int variante() {
    const bool longue = reseau.ligneLongue;
    const bool cinq = R.RXAP_type == 1.0f;
    const bool trois = R.RXAP_type == 1.5f;
    if (R.RAZOA_mrc) {
        if (cinq && !longue) return 1;
        if (longue && !R.RXAP_avecImage) return cinq ? 2 : trois ? 3 : 0;
        if (longue && R.RXAP_avecImage) return cinq ? 4 : trois ? 5 : 0;
        return 0;
    }
    return cinq && longue ? 6 : 0;
}

namespace {
QString nombre(double v) { return formateNombre(v, QStringLiteral("##0.00")); }
// A radius on the boxes' hundredths, at or above v.
double centiemeAuDessus(double v) { return std::ceil(v * 100 - 1e-7) / 100; }

QString nomType(float type) { return type == 1.5f ? QStringLiteral("3.3 A") : QStringLiteral("5 A"); }

// The current transformer, as the cell names it ("2000/5"), whose ratio
// brings a primary reactance to `secondaire` secondary ohms: its primary
// current in whole amperes, rounded down (`auPlus`) or up, on the 5 A
// secondary the relay needs whatever the line's.
QString transformateur(double primaire, double secondaire, bool auPlus) {
    const double a = divise(reseau.rapportTP * secondaire * courantRelais, primaire);
    const double entier = auPlus ? pasEntiers(a, 1) : -pasEntiers(-a, 1);
    return QStringLiteral("%1/%2").arg(entier).arg(courantRelais);
}

// Zones beyond the relay's taps, and a second zone short of the line's far
// end, against the reaches the guide asks (those the proposal starts from).
void ecartsZones() {
    double bas = 0, haut = 0;
    if (!plageZone(R.RXAP_type, bas, haut)) return;
    const double ri = k();
    const QString type = nomType(R.RXAP_type);
    for (int zone = 1; zone <= 2; ++zone) {
        const double guide = zone == 1 ? reseau.xPrim1 : reseau.xPrim2;
        const double regle = zone == 1 ? R.PD3A_X1Reg_HT : R.PD3A_X2Reg_HT;
        const double voulu = xGuide(zone);
        Ecart e{zone == 1 ? QStringLiteral("First zone reactance (X1)") : QStringLiteral("Second zone reactance (X2)"),
                guide, regle, QStringLiteral("ΩP"), {}, {}, QStringLiteral("the guide asks")};
        if (voulu > haut && regle >= haut * ri * (1 - arrondiTexte)) {
            e.limite = QStringLiteral("the largest step of the relay, %1 ΩS for the %2 type").arg(nombre(haut), type);
            e.remede = QStringLiteral("choose a current transformer of a ratio of at most %1")
                           .arg(transformateur(guide, haut, true));
            double bas3 = 0, haut3 = 0;
            if (R.RXAP_type == 1.0f && plageZone(1.5f, bas3, haut3) && voulu <= haut3)
                e.remede += QStringLiteral(", or the 3.3 A type (up to %1 ΩS)").arg(nombre(haut3));
        } else if (voulu < bas && regle <= bas * ri * (1 + arrondiTexte)) {
            e.limite = QStringLiteral("the smallest step of the relay, %1 ΩS for the %2 type").arg(nombre(bas), type);
            e.remede = QStringLiteral("choose a current transformer of a ratio of at least %1")
                           .arg(transformateur(guide, bas, false));
        } else if (zone == 2 && regle <= reseau.xLigne) {
            e.limite = QStringLiteral("the second zone set, short of the line's far end (X %1 ΩP)")
                           .arg(nombre(reseau.xLigne));
            const double bout = divise(reseau.xLigne, ri);
            e.remede = bout < haut ? QStringLiteral("set X2 above %1 ΩS").arg(nombre(bout))
                                   : QStringLiteral("choose a current transformer of a ratio below %1, for X2 at most %2 ΩS")
                                         .arg(transformateur(reseau.xLigne, haut, true), nombre(haut));
        } else {
            continue;
        }
        ecart(e);
    }
}

// The image the relay holds at its largest.
void ecartImage() {
    if (!R.RAZOA_mrc || !R.RXAP_avecImage) return;
    const double voulu = imageGuide();
    if (voulu <= imageMaxi || R.RXAP_imag < imageMaxi) return;
    ecart({QStringLiteral("Image"), voulu, R.RXAP_imag, QStringLiteral("ΩS"),
           QStringLiteral("the largest image of the relay, %1 ΩS").arg(nombre(imageMaxi)),
           QStringLiteral("choose a current transformer of a lower ratio"),
           QStringLiteral("half the line's impedance asks")});
}

// The radii the proposal takes from the load area's limit, before the
// type's ranges.
struct Rayons {
    double mr, mrap;
};
Rayons rayonsCharge(double charge) {
    const double mrap = rayonAffiche(charge);
    return {R.PD3A_Pompage ? rayonAffiche(mrap / 1.5) : mrap, mrap};
}

// The outer circle raised above the load area's limit to the smallest
// radius of the type.
void ecartCharge(double charge) {
    if (!(charge > 0)) return;
    double bas = 0, haut = 0;
    const bool pompage = R.PD3A_Pompage;
    if (!(pompage ? plageMrap(R.RXAP_type, bas, haut) : plageMr(R.RXAP_type, bas, haut))) return;
    const double voulu = rayonsCharge(charge).mrap;
    const double regle = pompage ? R.RXAP_mrap : R.RXAP_mr;
    if (voulu >= bas || regle > bas + arrondiTexte) return;
    ecart({pompage ? QStringLiteral("Out of step (MRAP)") : QStringLiteral("Pick up (MR)"), voulu, regle,
           QStringLiteral("ΩS"),
           QStringLiteral("the smallest radius of the %1 type, %2 ΩS, beyond the load area's limit")
               .arg(nomType(R.RXAP_type), nombre(bas)),
           pompage ? QStringLiteral("choose a current transformer of a higher ratio, or disable the out-of-step zone")
                   : QStringLiteral("choose a current transformer of a higher ratio"),
           QStringLiteral("the load area allows")});
}

// The pick-up's reach along the line on phase to earth faults, in line
// ohms: where the line's direction leaves the circle (centred on its image
// at θ) or the ellipse.
double porteeSurLaLigne() {
    const double ri = k(), k1 = R.PD3A_ko_reg + 1, phi = reseau.argLigne, teta = degVersRad(R.PD3A_teta);
    if (!R.RAZOA_mrc) {
        const double e = R.RXAP_excmr, c = std::cos(phi - teta);
        return divise(divise(R.RXAP_focale * (1 - e * e) * ri, e * (1 - e * c)), k1);
    }
    const double image = 2 * ri * R.RXAP_imag, rayon = 2 * ri * R.RXAP_mr;
    const double axe = image * std::cos(teta - phi);
    const double d = rayon * rayon - image * image + axe * axe;
    return d < 0 ? 0 : divise(axe + std::sqrt(d), k1);
}

// A pick-up that does not reach the line's far end (check 77): its reach
// along the line beside the line's impedance the check asks, and what holds
// it, from the settings and the line alone (the same in either mode of the
// window).
void ecartMiseEnRoute(double charge) {
    if (std::isfinite(R.RAZOA_rMaxDistant)) return;
    const QString plusBas = QStringLiteral("choose a current transformer of a lower ratio");
    const QString bout = QStringLiteral("reaching the line's far end asks");
    const auto ecart = [](Ecart e) {
        // The value to set leads the remedy; the gap compares the reach.
        e.remede = QStringLiteral("%1 reaches it from %2 ΩS: ").arg(e.reglage.section(QLatin1Char('('), 1).chopped(1),
                                                                   nombre(e.voulu)) +
                   e.remede;
        e.reglage = QStringLiteral("Pick-up reach along the line on phase to earth faults (%1)")
                        .arg(e.reglage.section(QLatin1Char('('), 1).chopped(1));
        e.voulu = diag.diagLimite[76];
        e.regle = porteeSurLaLigne();
        e.unite = QStringLiteral("ΩP");
        e.controle = 77;
        ::ecart(std::move(e));
    };
    if (!R.RAZOA_mrc) {
        const double haut = focales[std::size(focales) - 1];
        Ecart e{QStringLiteral("Focal distance (f)"), focaleAtteignantBout(), R.RXAP_focale, QStringLiteral("ΩS"),
                {}, {}, bout};
        if (R.RXAP_focale >= haut) {
            e.limite = QStringLiteral("the largest focal distance of the relay, %1 ΩS").arg(nombre(haut));
            e.remede = plusBas + QStringLiteral(", or the circle");
        } else {
            e.limite = QStringLiteral("the focal distance set, below the largest of the relay (%1 ΩS)").arg(nombre(haut));
            e.remede = QStringLiteral("raise the focal distance as far as the load area allows, or ") + plusBas;
        }
        ecart(e);
        return;
    }
    double bas = 0, haut = 0, basAp = 0, hautAp = 0;
    if (!plageMr(R.RXAP_type, bas, haut) || !plageMrap(R.RXAP_type, basAp, hautAp)) {
        // No type of the relay: no range to tell.
        ecart({QStringLiteral("Pick up (MR)"), mrAtteignantBout(), R.RXAP_mr, QStringLiteral("ΩS"),
               QStringLiteral("the radius set"), QStringLiteral("choose the 5 A or the 3.3 A type"), bout});
        return;
    }
    const bool pompage = R.PD3A_Pompage;
    const bool chargeConnue = charge > 0;
    // The largest radii the type and the load area leave: MRAP, then MR
    // (MRAP / 1.5 with the out-of-step zone).
    const double mrapMaxi = chargeConnue ? std::min(rayonsCharge(charge).mrap, hautAp) : hautAp;
    const double mrMaxi =
        std::min(haut, pompage ? rayonAffiche(mrapMaxi / 1.5) : (chargeConnue ? rayonsCharge(charge).mr : haut));
    const double voulu = mrAtteignantBout();
    Ecart e{QStringLiteral("Pick up (MR)"), voulu, R.RXAP_mr, QStringLiteral("ΩS"), {}, {}, bout};
    double bas3 = 0, haut3 = 0;
    const bool type3 = R.RXAP_type == 1.0f && plageMr(1.5f, bas3, haut3) && voulu <= haut3;
    // What holds MR where it stands.
    if (R.RXAP_mr >= haut - arrondiTexte) {
        e.limite = QStringLiteral("the largest radius of the %1 type, %2 ΩS").arg(nomType(R.RXAP_type), nombre(haut));
    } else if (chargeConnue && R.RXAP_mr >= rayonsCharge(charge).mr - arrondiTexte) {
        // The outer circle (MRAP, or MR without the out-of-step zone) at the
        // load area: a current transformer scales the line and the load
        // alike, the shape is what changes the reach.
        e.limite = (pompage ? QStringLiteral("the load area: the out-of-step circle (MRAP = 1.5 × MR) "
                                             "is held clear of the load, at most %1 ΩS")
                            : QStringLiteral("the load area: the pick-up circle is held clear of the load, "
                                             "at most %1 ΩS"))
                       .arg(nombre(rayonsCharge(charge).mrap));
    } else if (pompage && R.RXAP_mr >= rayonAffiche(R.RXAP_mrap / 1.5) - arrondiTexte) {
        // MR is MRAP / 1.5: the out-of-step circle around the pick-up.
        e.limite = R.RXAP_mrap < mrapMaxi - arrondiTexte
                       ? QStringLiteral("the out-of-step zone: MR is MRAP / 1.5, MRAP being %1 ΩS").arg(nombre(R.RXAP_mrap))
                       : QStringLiteral("the out-of-step zone: MR is MRAP / 1.5, MRAP being the largest of the %1 "
                                        "type, %2 ΩS")
                             .arg(nomType(R.RXAP_type), nombre(R.RXAP_mrap));
    } else {
        e.limite = QStringLiteral("the radius set, below what the type and the load area allow (%1 ΩS)")
                       .arg(nombre(mrMaxi));
    }
    // What reaches it: MR raised where the type and the load area leave it
    // room (MRAP 1.5 times it with the out-of-step zone), or the zone
    // disabled where that leaves it room; else the type, the ratio, or the
    // shape, which the load area does not hold alike.
    const double mr = centiemeAuDessus(voulu);
    const double sans = chargeConnue ? std::min(rayonsCharge(charge).mrap, haut) : haut;
    QStringList remedes;
    if (mr <= mrMaxi + arrondiTexte) {
        const double mrap = centiemeAuDessus(1.5 * mr);
        remedes << QStringLiteral("raise MR to %1 ΩS or more").arg(nombre(mr)) +
                       (pompage && mrap > R.RXAP_mrap + arrondiTexte
                            ? QStringLiteral(", with MRAP at %1 ΩS").arg(nombre(mrap))
                            : QString());
    } else if (pompage && mr <= sans + arrondiTexte) {
        remedes << QStringLiteral("disable the out-of-step zone, with MR at %1 ΩS").arg(nombre(mr));
    } else if (mr > haut + arrondiTexte) {
        remedes << (type3 ? QStringLiteral("choose the 3.3 A type (up to %1 ΩS), or a current transformer of a lower ratio")
                                .arg(nombre(haut3))
                          : plusBas);
    } else {
        if (!R.RXAP_avecImage) remedes << QStringLiteral("choose the relay with image");
        if (R.RXAP_type == 1.0f && reseau.ligneLongue && reseau.typeLiaison == 0)
            remedes << QStringLiteral("choose the ellipse, which reaches further along the line clear of the load");
        if (remedes.isEmpty())
            remedes << QStringLiteral("none does clear of the load area: check the load currents in the network values");
    }
    e.remede = remedes.join(QStringLiteral(", or "));
    ecart(e);
}

// A relay for a 5 A secondary on a current transformer of another: the
// check, and its gap first (the window says it in red).
void diagnosticCourant() {
    diagnostic(78, reseau.courantSecondaire != courantRelais, reseau.courantSecondaire);
    const std::size_t avant = diag.ecarts.size();
    ecartCourantSecondaire(courantRelais, QStringLiteral("RXAP"));
    if (diag.ecarts.size() > avant) diag.ecarts.back().controle = 78;
}

// The checks that fail, told as gaps: the forward reaches cover the second
// zone and stay short of the remote transformers, the out-of-step circle
// with them; the backward ones short of the close ones, and they cover the
// remote relay's first zone. The circle's MR (the out-of-step circle's
// MRAP) or the ellipse's focal distance moves them.
void ecartsDesControles() {
    const EtatReseau& n = reseau;
    const double ri = k();
    const bool cercle = R.RAZOA_mrc;
    double bas = 0, haut = 0, basAp = 0, hautAp = 0;
    plageMr(R.RXAP_type, bas, haut);
    plageMrap(R.RXAP_type, basAp, hautAp);
    // A reach (its reactance where the check takes it) for a value typed in
    // the box that moves it.
    const auto reach = [=](double EtatReglages::*quantite, bool sinus, bool pompage) {
        const auto portee = [=] {
            if (quantite != &EtatReglages::PXLC_porteeMonoAmont)
                return sinus ? reactancePortee(R.*quantite) : ri * (R.*quantite);
            return ri * std::min({R.PXLC_porteeMonoAmont, R.PXLC_porteeBiAmont, R.PXLC_porteeTriAmont});
        };
        if (!cercle)
            return BoiteControle(QStringLiteral("the focal distance"), [=](double v) {
                return sansEffet([=] {
                    R.RXAP_focale = focaleReglable(v);
                    calculePortees(false);
                    return portee();
                });
            }, focales[0], focales[std::size(focales) - 1], R.RXAP_focale);
        BoiteControle b(pompage ? QStringLiteral("MRAP") : QStringLiteral("MR"), [=](double v) {
            return sansEffet([=] {
                (pompage ? R.RXAP_mrap : R.RXAP_mr) = v;
                calculePortees(false);
                return portee();
            });
        }, pompage ? basAp : bas, pompage ? hautAp : haut, pompage ? R.RXAP_mrap : R.RXAP_mr);
        // With the out-of-step zone, MR stays strictly within MRAP.
        if (R.PD3A_Pompage) {
            BoiteControle::Lie autre{pompage ? QStringLiteral("MR") : QStringLiteral("MRAP"),
                                     pompage ? R.RXAP_mr : R.RXAP_mrap, true};
            (pompage ? b.dessous : b.dessus).push_back(autre);
        }
        return b;
    };
    const QString desactive = R.PD3A_Pompage ? QStringLiteral("disable the out-of-step zone") : QString();
    std::vector<Controle> c;
    Controle couverture(71, GardeControle::zone, QStringLiteral("Reactance of the forward phase to phase reach"),
                        reactancePortee(R.PXLC_porteeBiAval), reach(&EtatReglages::PXLC_porteeBiAval, true, false));
    couverture.zone = QStringLiteral("second zone");
    // X2 as typed, the tap the relay sets for it, X1 tied under it.
    double basZone = 0, hautZone = 0;
    if (plageZone(R.RXAP_type, basZone, hautZone)) {
        const float type = R.RXAP_type;
        couverture.boiteZone = BoiteControle(QStringLiteral("X2"), [type](double v) {
            return sansEffet([=] {
                R.PD3A_X2_bt = v;
                calculeZones(false, type);
                return R.PD3A_X2Reg_HT;
            });
        }, basZone, hautZone, R.PD3A_X2_bt);
        couverture.boiteZone.regle = [type](double v) {
            return sansEffet([=] {
                R.PD3A_X2_bt = v;
                calculeZones(false, type);
                return R.PD3A_X2reg_BT;
            });
        };
        couverture.boiteZone.dessous = {{QStringLiteral("X1"), R.PD3A_X1_bt}};
    }
    couverture.plancherZone = n.xLigne;
    c.push_back(couverture);
    c.emplace_back(72, GardeControle::transfoDistants, QStringLiteral("Reactance of the forward three phase reach"),
                   reactancePortee(R.PXLC_porteeTriAval), reach(&EtatReglages::PXLC_porteeTriAval, true, false));
    c.emplace_back(73, GardeControle::transfoDistants, QStringLiteral("Reactance of the forward out of step reach"),
                   reactancePortee(R.PXLC_porteePompageAval), reach(&EtatReglages::PXLC_porteePompageAval, true, true));
    c.back().autre = desactive;
    c.emplace_back(74, GardeControle::transfoProches, QStringLiteral("Reactance of the backward three phase reach"),
                   reactancePortee(R.PXLC_porteeTriAmont), reach(&EtatReglages::PXLC_porteeTriAmont, true, false));
    c.emplace_back(75, GardeControle::transfoProches, QStringLiteral("Reactance of the backward out of step reach"),
                   reactancePortee(R.PXLC_porteePompageAmont), reach(&EtatReglages::PXLC_porteePompageAmont, true, true));
    c.back().autre = desactive;
    c.emplace_back(76, GardeControle::premiereZoneDistante, QStringLiteral("Shortest backward reach"),
                   ri * std::min({R.PXLC_porteeMonoAmont, R.PXLC_porteeBiAmont, R.PXLC_porteeTriAmont}),
                   reach(&EtatReglages::PXLC_porteeMonoAmont, false, false));
    c.back().applique = !n.ligneLongue;
    // The pick-up reaching the line's far end (its own gap tells it): a
    // bound on MR the others meet.
    if (cercle) {
        Controle bout(77, GardeControle::autre, QStringLiteral("Pick-up reach along the line on phase to earth faults (MR)"),
                      porteeSurLaLigne(), BoiteControle(QStringLiteral("MR"), [](double v) {
                          return sansEffet([=] {
                              R.RXAP_mr = v;
                              return porteeSurLaLigne();
                          });
                      }, bas, haut, R.RXAP_mr));
        bout.auMoins = true;
        bout.demande = QStringLiteral("reaching the line's far end asks");
        c.push_back(bout);
    }
    ecartsControles(c);
}
}  // namespace

namespace {
// A zone its taps set far from the desired value, told with the taps on
// either side.
void ecartsLoinDuDesire() {
    double* desires[] = {&R.PD3A_X1_bt, &R.PD3A_X2_bt};
    double* regles[] = {&R.PD3A_X1reg_BT, &R.PD3A_X2reg_BT};
    double bas = 0, haut = 0;
    if (!plageZone(R.RXAP_type, bas, haut)) return;
    for (int z = 0; z < 2; ++z) {
        PasDesire p;
        p.reglage = z == 0 ? QStringLiteral("First zone reactance (X1)") : QStringLiteral("Second zone reactance (X2)");
        p.boite = z == 0 ? QStringLiteral("the first zone") : QStringLiteral("the second zone");
        p.desire = *desires[z];
        p.regle = *regles[z];
        double* desire = desires[z];
        double* regle = regles[z];
        const auto tape = [=](double v) {
            *desire = v;
            calculeZones(false, R.RXAP_type);
        };
        p.regleDe = [=](double v) {
            return sansEffet([=] {
                tape(v);
                return *regle;
            });
        };
        p.bas = bas;
        p.haut = haut;
        p.net = [=, reglage = p.reglage](double v) { return saisieNette(reglage, [=] { tape(v); }, verifieReglages); };
        ecartLoinDuDesire(p);
    }
}
}  // namespace

void verifieReglages() {
    noteControlesNonFaits();
    effaceEcarts();
    const double ri = k();
    const double xl = reseau.xLigne;
    const double td = reseau.xTransfoDistant;
    const double tl = reseau.xTransfoLocal;
    const double aval = 0.8 * td + 0.9 * xl;
    const auto primaire = reactancePortee;

    const bool d71 = primaire(R.PXLC_porteeBiAval) < 1.2 * R.PD3A_X2Reg_HT;
    const bool d72 = aval < 1.15 * primaire(R.PXLC_porteeTriAval);
    // The out-of-step reaches are checked only while that zone is enabled.
    const bool pompage = R.PD3A_Pompage;
    const bool d73 = pompage && aval < 1.15 * primaire(R.PXLC_porteePompageAval);
    const bool d74 = 0.8 * tl < 1.15 * primaire(R.PXLC_porteeTriAmont);
    const bool d75 = pompage && 0.8 * tl < 1.15 * primaire(R.PXLC_porteePompageAmont);
    diagnostic(71, d71, 1.2 * R.PD3A_X2Reg_HT);
    diagnostic(72, d72, aval / 1.15);
    diagnostic(73, d73, aval / 1.15);
    diagnostic(74, d74, 0.8 * tl / 1.15);
    diagnostic(75, d75, 0.8 * tl / 1.15);

    // Only a short line is checked against the remote relay's first zone; a
    // long line clears the flag a short line may have left.
    const double limite76 = 1.3 * reseau.x1Distant - 1.06 * xl;
    if (reseau.ligneLongue) {
        diagnostic(76, false, limite76);
    } else {
        double m = R.PXLC_porteeMonoAmont;
        if (R.PXLC_porteeBiAmont < m) m = R.PXLC_porteeBiAmont;
        if (R.PXLC_porteeTriAmont < m) m = R.PXLC_porteeTriAmont;
        diagnostic(76, verifie(ri * m) < limite76, limite76);
    }

    // The pick-up does not reach the line's far end on earth faults (its
    // resistance there has no value): the line impedance it must reach.
    diagnostic(77, !std::isfinite(R.RAZOA_rMaxDistant), reseau.zLigne);

    diagnosticCourant();

    ecartsZones();
    ecartsLoinDuDesire();
    ecartImage();
    // The load area's limit only where the load area can be worked out: where
    // it cannot, the checks against it are said not run.
    const double charge = diag.nonFaits.empty() ? limiteChargeCercle() : std::numeric_limits<double>::quiet_NaN();
    ecartCharge(charge);
    ecartMiseEnRoute(charge);
    ecartsDesControles();
    if (!enEssai()) sauf([] { essaieRemedes(remedes()); });
}

void miseEnRouteSaisie() {
    quantifieKo(false);
    calculePortees(false);
}

ModeleRemedes remedes() {
    ModeleRemedes m;
    m.verifie = verifieReglages;
    m.rompus = [] {
        QStringList l = nonFinies({{"X1", R.PD3A_X1reg_BT}, {"X2", R.PD3A_X2reg_BT}});
        if (!zonesEnOrdre()) l << QStringLiteral("X1 ≤ X2");
        if (!rayonsEnOrdre()) l << QStringLiteral("MR < MRAP");
        return l;
    };
    double bas = 0.1, haut = 9.6;
    plageZone(R.RXAP_type, bas, haut);
    const auto boite = [](QStringList noms, double* v, QStringList lies, std::function<void(double)> tape, double b,
                          double h) {
        BoiteRemede x;
        x.noms = std::move(noms);
        x.lies = std::move(lies);
        x.valeur = [v] { return *v; };
        x.tape = std::move(tape);
        x.bas = b;
        x.haut = h;
        return x;
    };
    const auto zone = [](double* v) {
        return [v](double x) {
            *v = x;
            calculeZones(false, R.RXAP_type);
            miseEnRouteSaisie();
        };
    };
    m.boites.push_back(boite({"X1", "the first zone", "First zone reactance"}, &R.PD3A_X1_bt, {"X2"},
                             zone(&R.PD3A_X1_bt), bas, haut));
    // A first zone within the guide's reach.
    m.boites.back().plafond = [] { return std::floor(xGuide(1) * 100 + 1e-7) / 100; };
    m.boites.push_back(boite({"X2", "the second zone", "Second zone reactance"}, &R.PD3A_X2_bt, {"X1"},
                             zone(&R.PD3A_X2_bt), bas, haut));
    const auto cercle = [](double* v, double (*reglable)(double)) {
        return [v, reglable](double x) {
            *v = reglable ? reglable(x) : x;
            miseEnRouteSaisie();
        };
    };
    double mrBas = 2, mrHaut = 9, apBas = 4, apHaut = 12;
    plageMr(R.RXAP_type, mrBas, mrHaut);
    plageMrap(R.RXAP_type, apBas, apHaut);
    const auto estCercle = [] { return bool(R.RAZOA_mrc); };
    m.boites.push_back(boite({"MR", "Pick up"}, &R.RXAP_mr, {"MRAP"}, cercle(&R.RXAP_mr, nullptr), mrBas, mrHaut));
    m.boites.back().offerte = estCercle;
    m.boites.push_back(boite({"MRAP", "Out of step"}, &R.RXAP_mrap, {"MR"}, cercle(&R.RXAP_mrap, nullptr), apBas,
                             apHaut));
    m.boites.back().offerte = [] { return R.RAZOA_mrc && R.PD3A_Pompage; };
    m.boites.push_back(boite({"the image", "Image"}, &R.RXAP_imag, {}, cercle(&R.RXAP_imag, imageReglable), 0,
                             imageMaxi));
    m.boites.back().offerte = estCercle;
    // The window proposes the pick-up again for the zone switched off.
    m.options.push_back({QStringLiteral("disable the out-of-step zone"),
                         [] {
                             const bool mode = core.modeReglerTout;
                             core.modeReglerTout = true;
                             R.PD3A_Pompage = false;
                             if (proposeMiseEnRoute(R.RAZOA_mrc) == FinProposition::suite) {
                                 quantifieKo(true);
                                 calculePortees(true);
                             }
                             core.modeReglerTout = mode;
                         },
                         [] { return bool(R.PD3A_Pompage); }});
    return m;
}

}  // namespace rxap
