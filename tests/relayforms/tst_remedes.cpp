// A gap's remedy names only the moves the device and its boxes allow from
// where the setting stands: a value at its box's end of range is never asked
// to go further, a list's least value never asked to be lowered, a value to
// type lies within its box's range. Past every move, what changes the ratio
// (or the relay). Each row takes a model's proposal on a line, brings one
// setting to the end of its range, runs the model's check and reads the
// gap.
#include "core/diagnostics.h"
#include "core/variables.h"
#include "network/donnees_reseau.h"
#include "outils_test.h"
#include "relaycalc/calcul_epac.h"
#include "relaycalc/calcul_pxlc.h"
#include "relaycalc/calcul_pxln.h"
#include "relaycalc/calcul_pxlp.h"
#include "relaycalc/calcul_rel100.h"
#include "relaycalc/calcul_rez1.h"
#include "relaycalc/calcul_s321.h"
#include "relaycalc/calcul_sa511.h"
#include "relaycalc/outils_reglage.h"
#include "relaycalc/reglages.h"
#include "reglage_test.h"
#include "reseau_test.h"

#include <QTest>
#include <functional>
#include <map>

namespace {
EtatReglages& R = reglages;

struct Cas {
    int modele;
    int kv;  // 400 kV 60 km 2000/1, 225 kV 50 km 2000/1, 63 kV 10 km 100/5
    // The setting brought to its end, and the model's check.
    std::function<void()> regle;
    QString reglage;
    // What the remedy no longer names, and what it names.
    QStringList absents;
    QStringList presents;
};

// The PXLP's pick-up and out-of-step reactances from δ, k5 and the set X4.
void pompagePXLP(double delta, double k5) {
    R.PDS_delta = delta;
    R.PXLC_pk5 = k5;
    pxlp::positionK5();
    pxlp::reactancesPompage();
}

const std::map<QString, Cas>& cas() {
    static const std::map<QString, Cas> c = {
        // δ goes down to 0.1 and k5 to 1/8 (their lists' least values).
        {"PXLP delta 0.1",
         {6, 400, [] {
              pompagePXLP(0.1, R.PXLC_pk5);
              pxlp::verifieReglages();
          },
          "Forward out of step reactance", {"lower delta"}, {"lower X4 to "}}},
        {"PXLP k5 1/8",
         {6, 400, [] {
              reseau.xTransfoLocal = 10;
              pompagePXLP(R.PDS_delta, 0.125);
              pxlp::verifieReglages();
          },
          "Backward pick up reactance (X5)", {"lower k5"}, {"lower X4 to "}}},
        {"PXLP delta 0.1 and k5 1/8",
         {6, 400, [] {
              reseau.xTransfoLocal = 10;
              pompagePXLP(0.1, 0.125);
              pxlp::verifieReglages();
          },
          // X4 lowered would leave the third zone uncovered: X4 named with
          // the third zone it covers then.
          "Backward out of step reactance", {"lower delta", "lower k5"}, {"lower X4 to ", "X3 at "}}},
        // X4 down to its smallest step, 5 / In: 31,5 ΩP at the ratio 31,5.
        {"PXLP X4 asked below its smallest step",
         {6, 63, [] {
              reseau.xTransfoDistant = 0.01f;
              pxlp::verifieReglages();
          },
          "Forward pick up reactance (X4)", {"lower X4"}, {"choose a current transformer of a higher ratio"}}},
        // The second zone up to 200 ΩS (PXLP), 2000 / In ΩS (PXLC).
        {"PXLP line beyond the largest X2",
         {6, 225, [] {
              reseau.rapportImpedance = reseau.xLigne / 210;
              R.PD3A_X2Reg_HT = reseau.xLigne / 2;
              pxlp::releveEcarts();
          },
          "Second zone reactance (X2)", {"raise X2"}, {"choose a current transformer of a lower ratio"}}},
        {"PXLC line beyond the largest X2",
         {5, 225, [] {
              reseau.rapportImpedance = reseau.xLigne / 2100;
              R.PD3A_X2Reg_HT = reseau.xLigne / 2;
              pxlc::releveEcarts();
          },
          "Second zone reactance X2", {"raise X2"}, {"choose a current transformer of a lower ratio"}}},
        // ΔR down to 0,2 ΩS; the limits of pick up down to 10 % of XL, the
        // forward one no shorter than the third zone, which covers 1.2
        // times the second.
        {"PXLN ΔR at its least",
         {7, 400, [] {
              R.SA511_deltar = pxln::deltaRMini;
              R.SA511_deltar_ht = R.SA511_deltar * reseau.rapportImpedance;
              reseau.xTransfoDistant = 15;
              pxln::verifieReglages();
          },
          "External out of step, forward (ΔR + limit of forward pick up)", {"ΔR", "shorter reach"},
          {"check the reactance of the remote substation's transformers"}}},
        {"PXLN backward limit asked below 10 %",
         {7, 400, [] {
              reseau.xTransfoLocal = 1;
              pxln::verifieReglages();
          },
          "Limit of backward pick up", {"lower the limit"}, {"choose a relay with a shorter reach"}}},
        // SA 511: RA1 is the load limit less ΔR, ΔR down to 0,1 ΩS; X − A
        // is what the rule's X + A leaves past the line, none where 1.25
        // times the guide's second zone falls short of it.
        {"SA 511 RA1, the least band short",
         {1, 225, [] {
              R.SA511_rcharge_bt = 0.15;
              R.SA511_deltar = 0.3;
              R.SA511_ra1 = sa511::plageMiseEnRoute.bas;
              sa511::verifieReglages();
          },
          "RA1", {"lower the out-of-step band"}, {"choose a current transformer of a higher ratio"}}},
        {"SA 511 X + A at its largest",
         {1, 225, [] {
              reseau.xPrim2 = 0.79 * reseau.xLigne;
              R.SA511_xv = sa511::plageMiseEnRoute.haut;
              R.SA511_xm = sa511::plageMiseEnRoute.bas;
              sa511::verifieReglages();
          },
          "X - A", {"raise it", "choose a current transformer"}, {"check the guide's second zone"}}},
        // EPAC: the loops take the load limit less ΔR, ΔR down to 0,1 ΩS.
        {"EPAC band at its least",
         {2, 225, [] {
              R.SA511_deltar = epac::plageBande.bas;
              R.SA511_rcharge = 0.3 * reseau.rapportImpedance;
              R.Epac_rmoc_bt = R.Epac_rbic_bt = R.Epac_rbir_bt = epac::plageResistance.bas;
              epac::verifieReglages();
          },
          "Resistance limit of phase to earth loops (resistance of low loops)", {"lower the out-of-step band"},
          {"choose a current transformer of a higher ratio"}}},
        // A second zone short of a line beyond the largest step: 64 ΩS
        // (S321-5), 150 ΩS (REL 100).
        {"S321-5 line beyond the largest X2",
         {12, 225, [] {
              reseau.rapportImpedance = reseau.xLigne / 70;
              R.PDS_X2_HT = reseau.xLigne / 2;
              s321::verifieReglages();
          },
          "Phase to earth second zone reactance (XG2)", {"raise XG2"},
          {"choose a current transformer of a lower ratio"}}},
        {"REL 100 line beyond the largest X2",
         {9, 225, [] {
              reseau.rapportImpedance = reseau.xLigne / 160;
              R.SA511_x[2] = 100;
              rel100::verifieReglages();
          },
          "Second zone reactance (X2)", {"raise X2"}, {"choose a current transformer of a lower ratio"}}},
        // REZ1: the first zone at the smallest step is not lowered.
        {"REZ1 zones out of order at the smallest step",
         {10, 225, [] {
              R.REZ1_Zone1aval = R.REZ1_Zone2aval = true;
              R.REZ1_x_1des = R.REZ1_x_2des = rez1::reactanceMini;
              R.PXLC_a1 = R.PXLC_a2 = 1;
              rez1::calculeCommutateurs(false);
              rez1::verifieReglages();
          },
          "Second zone reactance (X2)", {"lower X1"}, {"raise X2"}}},
    };
    return c;
}
}  // namespace

class TestRemedes : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { preparationTest(); }
    void init() {
        dechargeFenetresReglage();
        nettoyageTest();
    }
    void cleanup() { dechargeFenetresReglage(); }

    void auBoutDeLaPlage_data() {
        QTest::addColumn<QString>("nom");
        for (const auto& [nom, c] : cas()) QTest::newRow(qPrintable(nom)) << nom;
    }
    void auBoutDeLaPlage() {
        QFETCH(QString, nom);
        const Cas& c = cas().at(nom);
        if (c.kv == 400)
            ligneDuNiveau(c.modele, 400, 60, 2000, 1);
        else if (c.kv == 63)
            ligneDuNiveau(c.modele, 63, 10, 100, 5);
        else
            ligneDuNiveau(c.modele, 225, 50, 2000, 1);
        QVERIFY(proposeReglage(c.modele));
        c.regle();
        QStringList vus;
        const Ecart* e = nullptr;
        for (const Ecart& x : diag.ecarts) {
            vus << texteEcart(x);
            if (x.reglage == c.reglage && (!e || x.limite.contains("transformers"))) e = &x;
        }
        QVERIFY2(e, qPrintable(vus.join(QLatin1Char(10))));
        const QString t = texteEcart(*e);
        for (const QString& a : c.absents) QVERIFY2(!e->remede.contains(a), qPrintable(t));
        for (const QString& p : c.presents) QVERIFY2(e->remede.contains(p), qPrintable(t));
    }
};

QTEST_MAIN(TestRemedes)
#include "tst_remedes.moc"
