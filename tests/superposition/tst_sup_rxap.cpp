// RXAP in the superposition: its store rows through both slots, its
// characteristic built from a slot (circle or stadium, out of step on or
// off, failing steps skipped), its settings page printed, and two RXAP
// settings (then one with a PDS) superposed from the start window.
#include "../persistence/base_test.h"
#include "outils_sup.h"
#include "pdf_test.h"
#include "app/demarrage.h"
#include "core/outils.h"
#include "core/variables.h"
#include "printing/imprimante.h"
#include "printing/travail.h"
#include "superposition/travail_superpose.h"
#include "relayforms/fenetres_reglage.h"
#include "relayforms/frmPDS.h"
#include "relayforms/frmRXAP.h"
#include "relaycalc/reglages.h"
#include "reseau_test.h"
#include "superposition/dessin_sup.h"
#include "superposition/frmsuperposer.h"
#include "superposition/magasin.h"

#include <QLineEdit>
#include <QPushButton>

using namespace sup_test;

namespace {

EtatReglages& R = reglages;
enum { A = 12, T = 14, Z = 15, D = 16 };

// Live RXAP settings and network values told apart by base b.
void reglageRXAP(double b) {
    R.PD3A_X1_bt = b + 0.1;
    R.PD3A_X2_bt = b + 0.2;
    R.RXAP_mr = b + 1.1;
    R.RXAP_mrap = b + 1.2;
    R.RXAP_imag = b + 0.3;
    R.RXAP_focale = b + 4.4;
    R.RXAP_excmr = 0.7 + b / 1000;
    R.RXAP_excap = 0.6 + b / 1000;
    R.RXAP_avecImage = b < 50;
    R.PD3A_Pompage = b < 50;
    R.RAZOA_mrc = b >= 50;
    R.PD3A_ko_reg = b + 0.05;
    R.RXAP_type = b < 50 ? 1.0f : 1.5f;
    R.PD3A_teta = b < 50 ? 84.5f : 85.5f;
    R.PD3A_X1Reg_HT = b + 10.25;
    R.PD3A_X2Reg_HT = b + 20.5;
    R.RAZOA_rMaxPoste = b + 30.125;
    ecritReseau(reseauParRang(b));
}

double simple(double v) { return double(float(v)); }

void verifieRXAP(double b) {
    QCOMPARE(R.PD3A_X1_bt, b + 0.1);
    QCOMPARE(R.PD3A_X2_bt, b + 0.2);
    QCOMPARE(R.RXAP_mr, simple(b + 1.1));
    QCOMPARE(R.RXAP_mrap, simple(b + 1.2));
    QCOMPARE(R.RXAP_imag, simple(b + 0.3));
    QCOMPARE(R.RXAP_focale, simple(b + 4.4));
    QCOMPARE(R.RXAP_excmr, simple(0.7 + b / 1000));
    QCOMPARE(R.RXAP_excap, simple(0.6 + b / 1000));
    QCOMPARE(R.RXAP_avecImage, b < 50);
    QCOMPARE(R.PD3A_Pompage, b < 50);
    QCOMPARE(R.RAZOA_mrc, b >= 50);
    QCOMPARE(R.PD3A_ko_reg, b + 0.05);
    QCOMPARE(R.RXAP_type, b < 50 ? 1.0f : 1.5f);
    // Whole degrees, halves to even.
    QCOMPARE(R.PD3A_teta, b < 50 ? 84.0f : 86.0f);
    QCOMPARE(R.PD3A_X1Reg_HT, b + 10.25);
    QCOMPARE(R.PD3A_X2Reg_HT, b + 20.5);
    QCOMPARE(R.RAZOA_rMaxPoste, b + 30.125);
    // The loop factor is not the model's.
    ReseauEmplacement v = reseauParRang(b);
    v.boucle = false;
    verifieReseau(v);
}

// The circle of slot k: k = 2ρ/√3 = 2, axis 55°, image 0.5, MR 2, MRAP 2.5,
// X1 3 (across the circle), X2 6 (above it).
void fixtureCercle(int k) {
    superpo.modeleSup[size_t(k)] = 11;
    CopiesEmplacement& c = copie(k);
    c.rapportImpedance = std::sqrt(3.0);
    c.PD3A_teta = 85;
    c.RXAP_imag = 0.5f;
    c.RXAP_mr = 2;
    c.RXAP_mrap = 2.5f;
    c.PD3A_X1Reg_HT = 3;
    c.PD3A_X2Reg_HT = 6;
    c.RAZOA_mrc = -1;
    c.PD3A_Pompage = -1;
}

// The stadium of slot k: F = 4 × 2, eccentricities 0.75 and 0.5, axis 55°.
void fixtureEllipse(int k) {
    fixtureCercle(k);
    CopiesEmplacement& c = copie(k);
    c.rapportImpedance = 2;
    c.RXAP_focale = 4;
    c.RXAP_excmr = 0.75f;
    c.RXAP_excap = 0.5f;
    c.RAZOA_mrc = 0;
}

Complexe pol(double m, double deg) {
    const double a = deg * 3.14159265358979 / 180;
    return {m * std::cos(a), m * std::sin(a)};
}
Complexe plus(const Complexe& a, const Complexe& b, double s = 1) { return {a.re + s * b.re, a.im + s * b.im}; }

// A stadium as the device defines it: centres at a and F − a along the
// axis, sides w = F·s off it.
struct Ovale {
    Complexe Ca, Cb, P1, P2, P3, P4;
};
Ovale ovale(double F, double e, double axe) {
    const double s = std::sqrt(1 / (3 * e * e) - 0.25);
    const double a = F * (s - 1 / (e * std::sqrt(3.0)) + 0.5);
    const Complexe W = pol(F * s, axe + 90);
    Ovale o;
    o.Ca = pol(a, axe);
    o.Cb = pol(F - a, axe);
    o.P1 = plus(o.Ca, W);
    o.P2 = plus(o.Ca, W, -1);
    o.P3 = plus(o.Cb, W);
    o.P4 = plus(o.Cb, W, -1);
    return o;
}

void verifieSegment(const RelaisSup& t, int i, int couleur, int style, const Complexe& a, const Complexe& b) {
    const Segment& s = t.elements[size_t(i)];
    QVERIFY2(s.couleur == couleur && s.styleTrait == style && s.epaisseur == 1, qPrintable(QString("element %1").arg(i)));
    segmentVaut(s, a.re, a.im, b.re, b.im);
}
void verifieArc(const RelaisSup& t, int j, int couleur, int style, const Complexe& c, const Complexe& d,
                const Complexe& f) {
    const Cercle& a = t.arcs[size_t(j)];
    QVERIFY2(a.couleur == couleur && a.styleTrait == style && a.epaisseur == 1, qPrintable(QString("arc %1").arg(j)));
    pointVaut(a.centre, c.re, c.im);
    pointVaut(a.debut, d.re, d.im);
    pointVaut(a.fin, f.re, f.im);
}

// Point p on the line through a and b.
void surDroite(const Complexe& p, const Complexe& a, const Complexe& b) {
    approche((b.re - a.re) * (p.im - a.im) - (b.im - a.im) * (p.re - a.re), 0);
}

// The page of both slots printed alone, its layout text.
QString imprimePages(FichiersPdf& pdf) {
    identites("RXAP", 11);
    preparePage(pdf);
    imprimeSuperpose();
    const QStringList pages = pagesDuPdf(pdf.fichier);
    return pages.isEmpty() ? QString() : pages[0];
}

// The page fixture of slot k: a circle with image on ratio 10, or a stadium
// on ratio 4, out of step on or off.
void fixturePage(int k, bool cercle, bool pompage) {
    superpo.modeleSup[size_t(k)] = 11;
    CopiesEmplacement& c = copie(k);
    c.RXAP_type = 1.0f;
    c.RAZOA_mrc = cercle ? -1 : 0;
    c.RXAP_avecImage = cercle ? -1 : 0;
    c.PD3A_Pompage = pompage ? -1 : 0;
    c.rapportImpedance = cercle ? 10 : 4;
    c.RAZOA_rMaxPoste = cercle ? 20 : 0;
    c.PD3A_ko_reg = 0.7;
    c.PD3A_teta = 85;
    c.RXAP_imag = 1.5f;
    c.RXAP_mr = 3;
    c.RXAP_mrap = 4;
    c.RXAP_focale = 5;
    c.RXAP_excmr = 0.75f;
    c.RXAP_excap = 0.5f;
    c.PD3A_X1Reg_HT = 15.2;
    c.PD3A_X2Reg_HT = 30.5;
    c.PD3A_X1_bt = 5;
    c.PD3A_X2_bt = 6;
}

}  // namespace

class TestSupRXAP : public QObject {
    Q_OBJECT
    FichiersPdf pdf;

private slots:
    void initTestCase() { preparationTest(); }
    void init() { initialise(); }
    void cleanup() {
        ScriptModal::vide();
        decharge<frmsuperposer>();
        decharge<frmRXAP>();
        decharge<frmPDS>();
        laisseEvenements();
    }

    // Every row through both slots: Doubles at single precision, flags as
    // −1/0, θ to whole degrees, the network values but the loop factor.
    void allerRetour() {
        superpo.modeleSup = {0, 11, 11};
        CopiesEmplacement& c1 = copie(1);
        c1.coefBoucle = 7;
        reglageRXAP(1);
        QVERIFY(sauveEmplacement(1));
        reglageRXAP(100);
        QVERIFY(sauveEmplacement(2));

        QCOMPARE(c1.RXAP_mr, float(2.1));
        QCOMPARE(c1.RXAP_avecImage, -1.0f);
        QCOMPARE(c1.PD3A_Pompage, -1.0);
        QCOMPARE(c1.RAZOA_mrc, 0.0);
        QCOMPARE(copie(2).RAZOA_mrc, -1.0);
        QCOMPARE(c1.PD3A_teta, int16_t(84));
        QCOMPARE(copie(2).PD3A_teta, int16_t(86));
        QCOMPARE(c1.coefBoucle, 7.0);

        reglageRXAP(60);
        reseau.coefBoucle = 99;
        QVERIFY(restaureEmplacement(1));
        verifieRXAP(1);
        QCOMPARE(reseau.coefBoucle, 99.0);
        QVERIFY(restaureEmplacement(2));
        verifieRXAP(100);

        // A radius beyond a Single's range leaves its copy; the other rows go on.
        reglageRXAP(2);
        R.RXAP_mr = 1e39;
        sauveEmplacement(1);
        QCOMPARE(c1.RXAP_mr, float(2.1));
        QCOMPARE(c1.RXAP_mrap, float(3.2));
    }

    // The element table of each relay for the circle and the stadium, out
    // of step on and off.
    void figure_data() {
        QTest::addColumn<int>("k");
        QTest::addColumn<bool>("cercle");
        QTest::addColumn<bool>("pompage");
        QTest::newRow("relay 1, circle, out of step") << 1 << true << true;
        QTest::newRow("relay 2, circle, no out of step") << 2 << true << false;
        QTest::newRow("relay 1, stadium, out of step") << 1 << false << true;
        QTest::newRow("relay 2, stadium, no out of step") << 2 << false << false;
    }
    void figure() {
        QFETCH(int, k);
        QFETCH(bool, cercle);
        QFETCH(bool, pompage);
        // The other slot holds another setting, restored last.
        fixtureEllipse(3 - k);
        copie(3 - k).PD3A_X1Reg_HT = 40;
        if (cercle)
            fixtureCercle(k);
        else
            fixtureEllipse(k);
        copie(k).PD3A_Pompage = pompage ? -1 : 0;
        restaureEmplacement(3 - k);
        construit(k);
        QCOMPARE(superpo.numeroErreurSup, int16_t(0));
        const RelaisSup& t = relaisSup(k);
        const Complexe o{};

        // The directional line's ends are on the 130° and −50° rays, on the
        // circle of MR about the image along 55°, both times 2ρ/√3 (the
        // relay's own circle for θ = 85°), whatever the shape.
        const Segment& d = t.elements[3];
        QCOMPARE(d.couleur, int32_t(D));
        const double g = 2 * copie(k).rapportImpedance / std::sqrt(3.0);
        const Complexe centre = pol(g * 0.5, 55);
        approche(std::hypot(d.origine.re - centre.re, d.origine.im - centre.im), g * 2);
        approche(std::hypot(d.extremite.re - centre.re, d.extremite.im - centre.im), g * 2);
        surDroite(d.origine, o, pol(1, 130));
        surDroite(d.extremite, o, pol(1, -50));
        QVERIFY(d.origine.im > 0 && d.extremite.im < 0);

        if (cercle) {
            const Complexe Cc = pol(1, 55);
            verifieArc(t, 1, T, 0, Cc, pol(5, 55), pol(5, 55));
            if (pompage)
                verifieArc(t, 2, A, 0, Cc, pol(6, 55), pol(6, 55));
            else
                verifieArc(t, 2, A, 2, o, o, o);
            // Zone 1 from the circle's right side, zone 2 from the root of
            // its excess above the circle, both to the 130° line.
            const double t130 = std::tan(130 * 3.14159265358979 / 180);
            verifieSegment(t, 1, Z, 0, {Cc.re + std::sqrt(16 - std::pow(3 - Cc.im, 2)), 3}, {3 / t130, 3});
            verifieSegment(t, 2, Z, 0, {Cc.re + std::sqrt(std::pow(6 - Cc.im, 2) - 16), 6}, {6 / t130, 6});
            for (int i = 4; i <= 7; ++i) verifieSegment(t, i, D, 0, o, o);
            for (int j = 3; j <= 4; ++j) verifieArc(t, j, T, 0, o, o, o);
            // The extents: the out-of-step circle when on; the blanks pull
            // them to the origin.
            const double r = pompage ? 5 : 4;
            approche(t.rMax, Cc.re + r);
            approche(t.xMax, 6);
            approche(t.xMin, std::min(Cc.im - r, d.extremite.im));
        } else {
            const Ovale p = ovale(8, 0.75, 55), q = ovale(8, 0.5, 55);
            verifieSegment(t, 4, T, 0, p.P1, p.P3);
            verifieSegment(t, 5, T, 0, p.P2, p.P4);
            verifieArc(t, 1, T, 0, p.Ca, p.P1, p.P2);
            verifieArc(t, 3, T, 0, p.Cb, p.P4, p.P3);
            if (pompage) {
                verifieSegment(t, 6, A, 0, q.P1, q.P3);
                verifieSegment(t, 7, A, 0, q.P2, q.P4);
                verifieArc(t, 2, A, 0, q.Ca, q.P1, q.P2);
                verifieArc(t, 4, A, 0, q.Cb, q.P4, q.P3);
            } else {
                verifieSegment(t, 6, D, 0, o, o);
                verifieSegment(t, 7, D, 0, o, o);
                verifieArc(t, 2, A, 2, o, o, o);
                verifieArc(t, 4, A, 2, o, o, o);
            }
            // Zone lines between the sides of the last stadium built.
            const Ovale& z = pompage ? q : p;
            for (int i = 1; i <= 2; ++i) {
                const Segment& s = t.elements[size_t(i)];
                QCOMPARE(s.couleur, int32_t(Z));
                QCOMPARE(s.styleTrait, int16_t(0));
                approche(s.origine.im, 3.0 * i);
                approche(s.extremite.im, 3.0 * i);
                surDroite(s.origine, z.P1, z.P3);
                surDroite(s.extremite, z.P2, z.P4);
            }
        }
        // Nothing beyond the counts.
        QCOMPARE(t.elements[8].couleur, 0);
        QCOMPARE(t.arcs[5].couleur, 0);

        // Drawn: the circle's two arcs, or the stadium's four.
        traceRelaisSup(k);
        QCOMPARE(trace.nbCercles, cercle ? 2 : 4);
        QCOMPARE(trace.nbSegments, 7);
    }

    void positions_data() {
        QTest::addColumn<int>("position");
        QTest::addColumn<double>("r");
        QTest::addColumn<double>("x");
        // Arc 1's start 5 at 55°; relay 1's line (3, 40).
        const Complexe p = pol(5, 55);
        QTest::newRow("2: reflected, then moved") << 2 << 3 - p.re << 40 - p.im;
        QTest::newRow("3: moved") << 3 << 3 + p.re << 40 + p.im;
        QTest::newRow("4: reflected") << 4 << -p.re << -p.im;
    }
    void positions() {
        QFETCH(int, position);
        QFETCH(double, r);
        QFETCH(double, x);
        fixtureCercle(2);
        copie(1).rLigne = 3;
        copie(1).xLigne = 40;
        superpo.positionSup = {0, 1, int16_t(position)};
        construit(2);
        pointVaut(relaisSup(2).arcs[1].debut, r, x);
        // A blank goes with the rest, to relay 1's line end or the origin.
        pointVaut(relaisSup(2).elements[4].origine, position == 4 ? 0 : 3, position == 4 ? 0 : 40);
    }

    // A failing step is skipped: its value stays 0, the rest of the figure
    // is built and the extents are measured again.
    void echecs_data() {
        QTest::addColumn<bool>("cercle");
        QTest::addColumn<float>("mr");
        QTest::addColumn<float>("excentricite");
        QTest::addColumn<int>("teta");
        QTest::addColumn<QList<int>>("segmentsNuls");
        QTest::addColumn<QList<int>>("arcsNuls");
        QTest::newRow("MR below image × sin 75°: directional line at the origin")
            << true << 0.4f << 0.75f << 85 << QList<int>{3} << QList<int>{};
        QTest::newRow("eccentricity 0: the pick-up stadium and its zone lines at the origin")
            << false << 2.0f << 0.0f << 85 << QList<int>{1, 2, 4, 5} << QList<int>{1, 3};
        QTest::newRow("sides along the R axis: zone lines at the origin")
            << false << 2.0f << 0.75f << 30 << QList<int>{1, 2} << QList<int>{};
    }
    void echecs() {
        QFETCH(bool, cercle);
        QFETCH(float, mr);
        QFETCH(float, excentricite);
        QFETCH(int, teta);
        QFETCH(QList<int>, segmentsNuls);
        QFETCH(QList<int>, arcsNuls);
        if (cercle)
            fixtureCercle(1);
        else
            fixtureEllipse(1);
        CopiesEmplacement& c = copie(1);
        c.PD3A_Pompage = 0;
        c.RXAP_mr = mr;
        c.RXAP_excmr = excentricite;
        c.PD3A_teta = int16_t(teta);
        RelaisSup& t = relaisSup(1);
        t.rMin = t.rMax = t.xMin = t.xMax = 999;
        construit(1);
        QCOMPARE(superpo.numeroErreurSup, int16_t(0));
        for (int i = 1; i <= 7; ++i) {
            const Segment& s = t.elements[size_t(i)];
            const bool nul = s.origine.re == 0 && s.origine.im == 0 && s.extremite.re == 0 && s.extremite.im == 0;
            const bool blanc = i >= 6 || (cercle && i >= 4);
            QVERIFY2(s.couleur != 0, qPrintable(QString("element %1").arg(i)));
            QVERIFY2(nul == (blanc || segmentsNuls.contains(i)), qPrintable(QString("element %1").arg(i)));
        }
        for (int j = 1; j <= 4; ++j) {
            const Cercle& a = t.arcs[size_t(j)];
            const bool nul = a.centre.re == 0 && a.centre.im == 0 && a.debut.re == 0 && a.debut.im == 0;
            const bool blanc = j == 2 || j == 4 || (cercle && j == 3);
            QVERIFY2(a.couleur != 0, qPrintable(QString("arc %1").arg(j)));
            QVERIFY2(nul == (blanc || arcsNuls.contains(j)), qPrintable(QString("arc %1").arg(j)));
        }
        QVERIFY(t.rMax != 999 && t.xMin != 999);
        QVERIFY(t.rMin <= 0 && t.xMin <= 0);
    }

    // An eccentricity beyond 2/√3 leaves s at 0: the stadium closes onto its
    // axis, from one centre to the other.
    void excentriciteTropGrande() {
        fixtureEllipse(1);
        copie(1).PD3A_Pompage = 0;
        copie(1).RXAP_excmr = 1.2f;
        construit(1);
        const RelaisSup& t = relaisSup(1);
        const double a = 8 * (0.5 - 1 / (double(1.2f) * std::sqrt(3.0)));
        verifieSegment(t, 4, T, 0, pol(a, 55), pol(8 - a, 55));
        verifieSegment(t, 5, T, 0, pol(a, 55), pol(8 - a, 55));
        verifieArc(t, 1, T, 0, pol(a, 55), pol(a, 55), pol(a, 55));
    }

    // Both relays on one sheet: each prints its own slot.
    void page() {
        fixturePage(1, true, false);
        fixturePage(2, false, true);
        reseau.ligneLongue = true;
        const QString p = imprimePages(pdf);
        QCOMPARE(p.count("protective relay RXAP"), 2);
        QCOMPARE(rangee(p, "type of relay:"),
                 QStringLiteral("RXAP 6205 with image, 5A, with or without acceleration scheme, for long line"));
        QCOMPARE(rangee(p, "type of relay:", 1),
                 QStringLiteral("RXAP 7000 elliptic, 5A, with or without acceleration scheme, for long line"));
        // (the first "settings" is the sheet header's)
        QCOMPARE(rangee(p, "settings", 1), QStringLiteral("secondary values primary values"));
        QCOMPARE(rangee(p, "settings", 2), QStringLiteral("secondary values primary values"));

        // Relay 1: a circle on ratio 10, out of step off.
        QCOMPARE(rangee(p, "maximal detectable resistance on the close substation"), QStringLiteral("2 Ω/b 20 Ω/b"));
        QCOMPARE(rangee(p, "earth factor : ko"), QStringLiteral("0,7"));
        QCOMPARE(rangee(p, "Argument retenu :"), QStringLiteral("θ (θ) = 85 °"));
        // (the first "image" is the relay type's)
        QCOMPARE(rangee(p, "image", 1), QStringLiteral("1,73 17,32"));
        QCOMPARE(rangee(p, "radius of the pick up circle"), QStringLiteral("3,46 Ω/ph 34,64 Ω/ph"));
        QVERIFY(!p.contains("radius of the anti-out of step circle"));
        QCOMPARE(p.count("no anti-out of"), 1);
        QCOMPARE(rangee(p, "first zone reactance : X1"), QStringLiteral("1,52 Ω/ph 15,20 Ω/ph"));
        QCOMPARE(rangee(p, "second zone reactance : X2"), QStringLiteral("3,05 Ω/ph 30,50 Ω/ph"));
        QCOMPARE(p.count("focale"), 1);
        QCOMPARE(p.count("radius of the pick up circle"), 1);

        // Relay 2: a stadium on ratio 4, out of step on; a value of 0 prints 0.
        QCOMPARE(rangee(p, "maximal detectable resistance on the close substation", 1), QStringLiteral("0 Ω/b 0 Ω/b"));
        QCOMPARE(rangee(p, "focale"), QStringLiteral("5 20"));
        QCOMPARE(rangee(p, "pick up excentricity"), QStringLiteral("0,87 Ω/ph 3,46 Ω/ph"));
        QCOMPARE(rangee(p, "anti out of step excentricity"), QStringLiteral("0,58 Ω/ph 2,31 Ω/ph"));
        QCOMPARE(rangee(p, "first zone reactance : X1", 1), QStringLiteral("3,80 Ω/ph 15,20 Ω/ph"));
        QCOMPARE(p.count("image"), 2);
        QVERIFY(!p.contains("parallell connection"));
        // After the job the live settings are relay 2's.
        QCOMPARE(R.RAZOA_mrc, false);
    }

    // Out of step off: relay 1's circle text has two blanks before "step",
    // relay 2's one; the stadium's text has one on both.
    void sansPompage_data() {
        QTest::addColumn<bool>("cercle");
        QTest::newRow("circle") << true;
        QTest::newRow("stadium") << false;
    }
    void sansPompage() {
        QFETCH(bool, cercle);
        fixturePage(1, cercle, false);
        fixturePage(2, cercle, false);
        imprimePages(pdf);
        // The gap from "of" to "step" on each line, relay 1's first.
        const std::vector<MotPdf> mots = motsDuPdf(pdf.fichier);
        QList<double> ecarts;
        for (size_t i = 0; i + 3 < mots.size(); ++i)
            if (mots[i].texte == "no" && mots[i + 1].texte == "anti-out" && mots[i + 2].texte == "of" &&
                mots[i + 3].texte == "step")
                ecarts << mots[i + 3].gauche - mots[i + 2].droite;
        QCOMPARE(ecarts.size(), 2);
        if (cercle)
            QVERIFY2(ecarts[0] > 1.6 * ecarts[1], qPrintable(QString("%1 %2").arg(ecarts[0]).arg(ecarts[1])));
        else
            QVERIFY(std::fabs(ecarts[0] - ecarts[1]) < 0.05);
    }

    // The relay-type line: six variants; any other relay has the label alone
    // and no empty line after it.
    void typeRelais_data() {
        QTest::addColumn<float>("type");
        QTest::addColumn<bool>("longue");
        QTest::addColumn<bool>("cercle");
        QTest::addColumn<bool>("image");
        QTest::addColumn<QString>("texte");
        QTest::newRow("1") << 1.0f << false << true << true
                           << "RXAP 6755 without image, 5A, with blocking overreach, for short lines";
        QTest::newRow("2") << 1.0f << true << true << false
                           << "RXAP 6005 without image, 5A, with or without acceleration scheme, for long line";
        QTest::newRow("3") << 1.5f << true << true << false
                           << "RXAP 6005 without image, 3,3 A, with or without acceleration scheme, for long line";
        QTest::newRow("4") << 1.0f << true << true << true
                           << "RXAP 6205 with image, 5A, with or without acceleration scheme, for long line";
        QTest::newRow("5") << 1.5f << true << true << true
                           << "RXAP 6205 with image, 3,3A, with or without acceleration scheme, for long line";
        QTest::newRow("6") << 1.0f << true << false << true
                           << "RXAP 7000 elliptic, 5A, with or without acceleration scheme, for long line";
        QTest::newRow("3.3 A on a short line") << 1.5f << false << true << false << "";
        QTest::newRow("stadium on a short line") << 1.0f << false << false << false << "";
    }
    void typeRelais() {
        QFETCH(float, type);
        QFETCH(bool, longue);
        QFETCH(bool, cercle);
        QFETCH(bool, image);
        QFETCH(QString, texte);
        fixturePage(1, cercle, true);
        CopiesEmplacement& c = copie(1);
        c.RXAP_type = type;
        c.RXAP_avecImage = image ? -1 : 0;
        superpo.modeleSup[2] = 0;
        reseau.ligneLongue = longue;
        const QStringList lignes = imprimePages(pdf).split('\n');
        int i = 0;
        while (i < lignes.size() && !lignes[i].contains("type of relay:")) ++i;
        QVERIFY(i + 2 < lignes.size());
        QCOMPARE(lignes[i].section("type of relay:", 1).simplified(), texte);
        // The heading follows at once when no variant was printed.
        QCOMPARE(lignes[i + 1].trimmed().isEmpty(), !texte.isEmpty());
        QVERIFY(lignes[texte.isEmpty() ? i + 1 : i + 2].contains("secondary values"));
    }

    // The zone connections printed are each slot's own, by the settings
    // window's rule (desired X / type below 3.2), not what that window
    // computed last.
    void connexionParallele() {
        fixturePage(1, true, true);
        fixturePage(2, true, true);
        copie(1).PD3A_X1_bt = 0.8;  // 0.8 / 1: parallel
        copie(2).PD3A_X2_bt = 4.5;  // 4.5 / 1.5: parallel, 5 / 1.5: series
        copie(2).RXAP_type = 1.5f;
        R.RXAP_parallele1 = false;
        R.RXAP_parallele2 = true;
        const QStringList lignes = imprimePages(pdf).split('\n');
        QStringList suite;  // the label of each row that is followed by the text
        for (int i = 1; i < lignes.size(); ++i)
            if (lignes[i].contains("parallell connection")) suite << lignes[i - 1].trimmed().section(" :", 0, 0);
        QCOMPARE(suite, (QStringList{"first zone reactance", "second zone reactance"}));
        // Relay 1's is followed by an empty line, relay 2's ends the page.
        const int x1 = int(lignes.indexOf(QRegularExpression(".*parallell connection.*")));
        QVERIFY(lignes[x1 + 1].trimmed().isEmpty());
        QVERIFY(lignes[x1 + 2].contains("second zone reactance"));
    }

    // An impedance ratio of 0: relay 1's secondary cells that divide by it
    // print the mark and its page goes on; relay 2's page prints whole.
    void rapportNul() {
        fixturePage(1, true, true);
        fixturePage(2, false, true);
        copie(1).rapportImpedance = 0;
        const QString p = imprimePages(pdf);
        QCOMPARE(p.count("maximal detectable resistance on the close substation"), 2);
        QCOMPARE(rangee(p, "maximal detectable resistance on the close substation"),
                 QStringLiteral("#### Ω/b 20 Ω/b"));
        QCOMPARE(p.count("earth factor : ko"), 2);
        QCOMPARE(p.count("first zone reactance : X1"), 2);
        QCOMPARE(rangee(p, "first zone reactance : X1"), QStringLiteral("#### Ω/ph 15,20 Ω/ph"));
        QCOMPARE(rangee(p, "first zone reactance : X1", 1), QStringLiteral("3,80 Ω/ph 15,20 Ω/ph"));
    }

    // The road: two RXAP settings, then an RXAP and a PDS, superposed from
    // the start window, drawn, relay 1 edited, both saved, printed.
    void parcours_data() { routesAvecPDS("RXAP", 11); }
    void parcours() {
        QFETCH(int, modele2);
        BaseTest base;
        // The settings an earlier calculation of the run left.
        reseauMaille225(11);
        reseau.rapportImpedance = 5;
        reseau.courantSecondaire = 5;
        core.modeReglerTout = true;
        chargeFenetreReglage(11);
        decharge<frmRXAP>();
        core.modeReglerTout = false;
        core.numeroErreur = 0;
        QVERIFY(R.RAZOA_mrc && R.RXAP_mr > 0);
        reglagesPDS(false);  // the RXAP angle stays
        ligne225kV();
        const QString fichier = pdf.suivant();

        ScriptModal::ajoute(demandeSuperposition);
        GuichetSuperposition g;
        g.modeles = {11, 11, modele2};
        // Relay 1's edit: a first zone of 0.79 secondary ohm, in parallel.
        g.actions["frmRXAP"] = [](QDialog* d) {
            saisit(controle<QLineEdit>(d, "txtX1_bt"), "0,79");
            clique(d, "Command1");
        };
        g.superpose([&](frmsuperposer* f) {
            // Relay 1's circle built and drawn with relay 2.
            const RelaisSup& a = relaisSup(1);
            QCOMPARE(a.arcs[1].couleur, options.couleurTriphase);
            QCOMPARE(a.elements[3].couleur, options.couleurDirectionnel);
            QVERIFY(cerclesDeCouleur(options.couleurPoste1) >= 2);
            QVERIFY(segmentsDeCouleur(options.couleurPoste2) > 0 || cerclesDeCouleur(options.couleurPoste2) > 0);
            const double x1 = copie(1).PD3A_X1_bt;

            f->cmdregposte1->click();
            QCOMPARE(copie(1).PD3A_X1_bt, 0.79);
            if (modele2 == 11) QCOMPARE(copie(2).PD3A_X1_bt, x1);
            // Rebuilt: zone 1 at the new set reactance.
            QVERIFY(copie(1).PD3A_X1Reg_HT < 0.79 * copie(1).rapportImpedance);
            approche(relaisSup(1).elements[1].origine.im, copie(1).PD3A_X1Reg_HT);
        });
        g.ajoute();
        Main();
        QVERIFY(g.vu);
        QCOMPARE(g.vues.count("frmRXAP"), 1);
        QCOMPARE(base.compte("Vorteline"), 2);

        const QString texte = texteDuPdf(fichier, true);
        QVERIFY(texte.contains("Settings of substation A2:"));
        QCOMPARE(texte.count("protective relay RXAP"), modele2 == 11 ? 2 : 1);
        QCOMPARE(texte.count("protective relay PDS"), modele2 == 4 ? 1 : 0);
        // Relay 1's edited zone prints in parallel; relay 2's does not.
        QCOMPARE(texte.count("parallell connection"), 1);
        QVERIFY(texte.indexOf("parallell connection") < texte.indexOf("Settings of substation A2:"));
    }
};

QTEST_MAIN(TestSupRXAP)
#include "tst_sup_rxap.moc"
