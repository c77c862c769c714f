// PXLC, PXLP and PXLN on lines where the relay cannot set what the guide or
// the proposal asks for: the check records the gap (the setting, what was
// asked, what is set at the device's end, what limits it and what to
// change), and a second zone short of the line's far end; the window shows
// it under its pages.
#include "core/diagnostics.h"
#include "core/fenetres.h"
#include "core/outils.h"
#include "core/format.h"
#include "core/variables.h"
#include "network/calcul.h"
#include "network/donnees_reseau.h"
#include "outils_reglage.h"
#include "outils_test.h"
#include "relaycalc/outils_reglage.h"
#include "relaycalc/reglages.h"
#include "relayforms/fenetres_reglage.h"
#include "reglage_test.h"
#include "reseau_test.h"

#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QCheckBox>
#include <QTest>
#include <cmath>

namespace {
const Ecart* ecartNomme(const QString& reglage) {
    for (const Ecart& e : diag.ecarts)
        if (e.reglage == reglage) return &e;
    return nullptr;
}

using reglage_test::constats;

QStringList noms() {
    QStringList n;
    for (const Ecart& e : diag.ecarts) n << e.reglage;
    return n;
}

// A check guarding the transformers (its number), the setting it tests, its
// set value and the start of what to change.
struct ControleTransfo {
    int numero;
    const char* reglage;
    double regle;
    const char* remede;
};

// Each check that fails has one gap, and each one that holds none: what the
// check allows against the set value, in the window's words, with what to
// change.
void verifieControlesTransfo(std::initializer_list<ControleTransfo> controles) {
    const auto proche = [](double a, double b) { return std::fabs(a - b) < 1e-9; };
    for (const ControleTransfo& c : controles) {
        const Ecart* e = nullptr;
        for (const Ecart& x : diag.ecarts)
            if (x.reglage == c.reglage && x.limite.contains("transformers")) e = &x;
        const bool discordance = diag.diagDiscordance[size_t(c.numero - 1)];
        QVERIFY2(discordance == (e != nullptr), qPrintable(QString("%1: %2").arg(c.numero).arg(noms().join(", "))));
        if (!e) continue;
        QVERIFY(proche(e->voulu, diag.diagLimite[size_t(c.numero - 1)]));
        QVERIFY(proche(e->regle, c.regle));
        QCOMPARE(e->unite, QString("ΩP"));
        QVERIFY2(e->remede.contains(c.remede), qPrintable(texteEcart(*e)));
        QVERIFY2(texteEcart(*e).startsWith(e->reglage + ": the transformer check allows "), qPrintable(texteEcart(*e)));
    }
}
}  // namespace

class TestEcartsPXL : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { preparationTest(); }
    void init() {
        dechargeFenetresReglage();
        nettoyageTest();
    }
    void cleanup() { dechargeFenetresReglage(); }

    // The proposal on the line; the gap named, what it asked for (below or
    // above the device's end) and that end, where the setting stands.
    void auBoutDeLAppareil_data() {
        QTest::addColumn<int>("modele");
        QTest::addColumn<int>("kv");
        QTest::addColumn<double>("km");
        QTest::addColumn<int>("primaire");
        QTest::addColumn<float>("secondaire");
        QTest::addColumn<QString>("reglage");
        QTest::addColumn<double>("bout");
        QTest::addColumn<bool>("dessous");
        // A 100/5 current transformer on a long 63 kV line: ratio 30, the
        // load area closer than the smallest pick-up step (5 / In).
        QTest::newRow("PXLC pick-up") << 5 << 63 << 100.0 << 100 << 5.0f << "Forward pick up reactance X4" << 1.0
                                      << true;
        QTest::newRow("PXLP pick-up") << 6 << 63 << 100.0 << 100 << 5.0f << "Forward pick up reactance (X4)" << 1.0
                                      << true;
        // A 4000/5 transformer on a 63 kV line: ratio 0.79, the load area
        // beyond the accessory's largest resistance.
        QTest::newRow("PXLC accessory resistance, 4000/5") << 5 << 63 << 100.0 << 4000 << 5.0f
                                                           << "PSEL 3002 resistance R" << 32.0 << false;
        // The backward pick-up the resistive reach asks for on a short line,
        // beyond 200 % of the line's reactance.
        QTest::newRow("PXLN backward pick-up") << 7 << 90 << 10.0 << 2000 << 5.0f << "Limit of backward pick up"
                                               << 200.0 << false;
        // The band for 2 Hz beyond 25 ΩS on a long 400 kV line.
        QTest::newRow("PXLN band") << 7 << 400 << 60.0 << 2000 << 1.0f << "Out of step bandwidth ΔR" << 25.0 << false;
    }
    void auBoutDeLAppareil() {
        QFETCH(int, modele);
        QFETCH(int, kv);
        QFETCH(double, km);
        QFETCH(int, primaire);
        QFETCH(float, secondaire);
        QFETCH(QString, reglage);
        QFETCH(double, bout);
        QFETCH(bool, dessous);
        ligneDuNiveau(modele, kv, km, primaire, secondaire);
        core.modeReglerTout = true;
        chargeFenetreReglage(modele);
        QCOMPARE(core.numeroErreur, int16_t(0));
        const Ecart* e = ecartNomme(reglage);
        QVERIFY2(e, qPrintable(noms().join(", ")));
        QVERIFY(qFuzzyCompare(e->regle, bout));
        QVERIFY2(dessous ? e->voulu < bout : e->voulu > bout, qPrintable(texteEcart(*e)));
        QVERIFY2(e->limite.contains(dessous ? "smallest step" : "largest step"), qPrintable(e->limite));
        QVERIFY(!e->remede.isEmpty());
    }

    // The accessory's resistance is set strictly above the one the load
    // area leaves: below 2 Ω S its first step is what the rule asks for, no
    // gap; at 32 Ω S or more the rule asks beyond its last step.
    void resistancePSEL_data() {
        QTest::addColumn<int>("primaire");
        QTest::addColumn<double>("regle");
        QTest::addColumn<bool>("ecart");
        QTest::newRow("100/5: under 2 Ω S") << 100 << 2.0 << false;
        QTest::newRow("4000/5: beyond 32 Ω S") << 4000 << 32.0 << true;
    }
    void resistancePSEL() {
        QFETCH(int, primaire);
        QFETCH(double, regle);
        QFETCH(bool, ecart);
        ligneDuNiveau(5, 63, 100, primaire, 5);
        QVERIFY(proposeReglage(5));
        QCOMPARE(reglages.PXLC_pselrregbt, regle);
        QVERIFY(ecart ? reglages.PXLC_pselrdesbt >= 32 : reglages.PXLC_pselrdesbt < 2);
        const Ecart* e = ecartNomme("PSEL 3002 resistance R");
        QCOMPARE(e != nullptr, ecart);
        if (e) QVERIFY2(e->limite.contains("largest step of the relay, 32 ΩS"), qPrintable(texteEcart(*e)));
    }

    // The accessory's page shows its settings whatever the rated current: on
    // a 1 A relay whose load area lies beyond its largest resistance, the
    // wheel's cut is told as on a 5 A relay.
    void accessoireSur1A() {
        ligneDuNiveau(5, 400, 30, 2000, 1);
        QVERIFY(proposeReglage(5));
        QStringList psel;
        for (const Ecart& e : diag.ecarts)
            if (e.reglage.startsWith("PSEL")) psel << e.reglage;
        QCOMPARE(psel, QStringList{"PSEL 3002 resistance R"});
    }

    // On a line the relay reaches and its checks take, with the accessory
    // used: no gap. (On the 225 kV 60 km line the PXLN's out-of-step band
    // beyond its pick-up limits reaches the transformers: told as gaps.)
    void sansEcart_data() {
        QTest::addColumn<int>("modele");
        QTest::addColumn<double>("km");
        // 62 km: a forward reach the PSEL 3002's wheels set within a step.
        QTest::newRow("PXLC") << 5 << 62.0;
        QTest::newRow("PXLP") << 6 << 60.0;
        QTest::newRow("PXLN") << 7 << 30.0;
    }
    void sansEcart() {
        QFETCH(int, modele);
        QFETCH(double, km);
        ligneDuNiveau(modele, 225, km, 1000, 1);
        core.modeReglerTout = true;
        chargeFenetreReglage(modele);
        QCOMPARE(core.numeroErreur, int16_t(0));
        // No gap of the device's ranges (a numbered check the proposal fails,
        // PXLC's 29 here, is told apart).
        QStringList horsControles;
        for (const Ecart& e : diag.ecarts)
            if (!e.controle) horsControles << texteEcart(e);
        QVERIFY2(horsControles.isEmpty(), qPrintable(horsControles.join('\n')));
    }

    // A pick-up or out-of-step reactance that the proposal fits to the load
    // area but that reaches the transformers its check guards (36, 37, 39,
    // 40) is told as a gap: what the check allows, what is set, and what to
    // change; a reactance the check takes has none. On the ordinary lines,
    // 1 A and 5 A.
    void reactancesAuDelaDesTransformateurs_data() {
        QTest::addColumn<int>("kv");
        QTest::addColumn<double>("km");
        QTest::addColumn<int>("primaire");
        QTest::addColumn<float>("secondaire");
        for (int kv : {63, 90, 225, 400})
            for (double km : {10.0, 30.0, 60.0, 100.0}) {
                const int tc = kv == 63 ? 600 : kv == 90 ? 800 : kv == 225 ? 1200 : 2000;
                QTest::addRow("%d kV %g km", kv, km) << kv << km << tc << (kv < 225 ? 5.0f : 1.0f);
            }
    }
    void reactancesAuDelaDesTransformateurs() {
        QFETCH(int, kv);
        QFETCH(double, km);
        QFETCH(int, primaire);
        QFETCH(float, secondaire);
        ligneDuNiveau(6, kv, km, primaire, secondaire);
        QVERIFY(proposeReglage(6));
        verifieControlesTransfo({
            // X4 named with the X5 that keeps k5, where X5 would stand off it.
            {36, "Forward pick up reactance (X4)", reglages.PD3A_X4Reg_HT, "X4 to "},
            {37, "Forward out of step reactance", reglages.PXLP_XpompageAval_HT, "X4 to "},
            {39, "Backward pick up reactance (X5)", reglages.PXLC_X5Reg_HT, "X4 to "},
            {40, "Backward out of step reactance", reglages.PXLP_XpompageAmont_HT, "X4 to "},
        });
    }

    // PXLN: a pick-up limit, or the external out of step (ΔR beyond it), that
    // reaches the transformers its check guards (45 to 48) is told as a gap
    // with what the check allows and what to change; one the check takes has
    // none. The same lines.
    void limitesPXLNAuDelaDesTransformateurs_data() { reactancesAuDelaDesTransformateurs_data(); }
    void limitesPXLNAuDelaDesTransformateurs() {
        QFETCH(int, kv);
        QFETCH(double, km);
        QFETCH(int, primaire);
        QFETCH(float, secondaire);
        ligneDuNiveau(7, kv, km, primaire, secondaire);
        QVERIFY(proposeReglage(7));
        const EtatReglages& r = reglages;
        verifieControlesTransfo({
            {45, "Limit of forward pick up", r.Epac_zone_ht[4], "lower the limit of forward pick up to "},
            {46, "External out of step, forward (ΔR + limit of forward pick up)", r.SA511_deltar_ht + r.Epac_zone_ht[4],
             "lower "},
            {47, "Limit of backward pick up", r.Epac_zone_ht[5], "lower the limit of backward pick up to "},
            {48, "External out of step, backward (ΔR + limit of backward pick up)",
             r.SA511_deltar_ht + r.Epac_zone_ht[5], "lower "},
        });
    }

    // "Modify" on the proposal: a value typed in a box the check reads,
    // confirmed by leaving the box (Tab), gives at once the gaps and checks
    // that the page's own step gives, in the window's note too; the typed
    // value changes them.
    void ecartsSuiventLaBoite_data() {
        QTest::addColumn<int>("modele");
        QTest::addColumn<int>("kv");
        QTest::addColumn<double>("km");
        QTest::addColumn<int>("primaire");
        QTest::addColumn<float>("secondaire");
        QTest::addColumn<int>("page");
        // Box=value, typed in turn.
        QTest::addColumn<QStringList>("saisies");
        // 400 kV, 60 km, 2000/1: the pick-up and both out-of-step reactances
        // reach the transformers.
        QTest::newRow("PXLP delta") << 6 << 400 << 60.0 << 2000 << 1.0f << 0 << QStringList{"txtdelta=0,1"};
        QTest::newRow("PXLP X4 then X5") << 6 << 400 << 60.0 << 2000 << 1.0f << 2
                                         << QStringList{"txtX4_bt=5", "txtX5_bt=0,625"};
        QTest::newRow("PXLP X5") << 6 << 400 << 60.0 << 2000 << 1.0f << 2 << QStringList{"txtX5_bt=5,3"};
        QTest::newRow("PXLP k5") << 6 << 400 << 60.0 << 2000 << 1.0f << 2 << QStringList{"txtpk5=0,125"};
        QTest::newRow("PXLC X4") << 5 << 400 << 60.0 << 2000 << 1.0f << 0 << QStringList{"txtX4_bt=26,6"};
        QTest::newRow("PXLC k5") << 5 << 400 << 60.0 << 2000 << 1.0f << 0 << QStringList{"txtpk5=1"};
        QTest::newRow("PXLN limit of forward pick up") << 7 << 400 << 60.0 << 2000 << 1.0f << 2
                                                       << QStringList{"txtX(4)=165"};
        QTest::newRow("PXLN limit of backward pick up") << 7 << 400 << 60.0 << 2000 << 1.0f << 2
                                                        << QStringList{"txtX(5)=65,8"};
        // 63 kV, 10 km, 100/5: the resistances at the relay's smallest step.
        QTest::newRow("PXLN resistance") << 7 << 63 << 10.0 << 100 << 5.0f << 1 << QStringList{"txt_rmoc_bt=2"};
    }
    void ecartsSuiventLaBoite() {
        QFETCH(int, modele);
        QFETCH(int, kv);
        QFETCH(double, km);
        QFETCH(int, primaire);
        QFETCH(float, secondaire);
        QFETCH(int, page);
        QFETCH(QStringList, saisies);
        ligneDuNiveau(modele, kv, km, primaire, secondaire);
        QVERIFY(proposeReglage(modele));
        core.modeReglerTout = false;
        QStringList avant, apresBoite, apresPage;
        QString note, message;
        const QString onglet = QStringLiteral("TitreOnglet(%1)").arg(page);
        ScriptModal::ajoute([&](QDialog* d) {
            reglage_test::clique(d, onglet);
            avant = constats();
            reglage_test::litMessage(&message);
            for (const QString& s : saisies) saisit(controle<QLineEdit>(d, s.section('=', 0, 0)), s.section('=', 1));
            apresBoite = constats();
            note = controle<QPlainTextEdit>(d, "txtEcarts")->toPlainText();
            // The page's step computes the chain from the values it shows.
            reglage_test::clique(d, onglet);
            apresPage = constats();
            reglage_test::clique(d, "Command1");
        });
        montreFenetreReglage(modele);
        ScriptModal::vide();
        QVERIFY2(message.isEmpty(), qPrintable(message));
        QVERIFY(apresBoite != avant);
        QCOMPARE(apresBoite, apresPage);
        for (const Ecart& e : diag.ecarts) QVERIFY2(note.contains(texteEcart(e)), qPrintable(note));
    }

    // The issue's road: on the proposal, delta 0,1 typed then Tab. The
    // out-of-step gaps read at once the reactances delta 0,1 gives: (1 +
    // delta) and (delta + k5) times the set X4 (on this line 91,66 and 50,00
    // ΩP, from 100,00 and 58,34).
    void deltaSuiviDesEcarts() {
        ligneDuNiveau(6, 400, 60, 2000, 1);
        QVERIFY(proposeReglage(6));
        core.modeReglerTout = false;
        const double x4 = reglages.PD3A_X4reg_BT, k5 = reglages.PXLC_pk5;
        Ecart aval, amont;
        QString note;
        ScriptModal::ajoute([&](QDialog* d) {
            saisit(controle<QLineEdit>(d, "txtdelta"), "0,1");
            if (const Ecart* e = ecartNomme("Forward out of step reactance")) aval = *e;
            if (const Ecart* e = ecartNomme("Backward out of step reactance")) amont = *e;
            note = controle<QPlainTextEdit>(d, "txtEcarts")->toPlainText();
            reglage_test::clique(d, "Command1");
        });
        montreFenetreReglage(6);
        QCOMPARE(reglages.PDS_delta, 0.1);
        // Each primary is the secondary as shown times the ratio.
        QCOMPARE(aval.regle, primaireAffiche(1.1 * x4));
        QCOMPARE(amont.regle, primaireAffiche((0.1 + k5) * x4));
        QVERIFY2(note.contains(texteEcart(aval)) && note.contains(texteEcart(amont)), qPrintable(note));
    }

    // "Return" on the common line: delta 0,1 typed on the first page, then
    // Tab. The page's validation fits the pick-up again to the load area
    // with that delta (X4 set 45,45 ΩS from 41,67): the check at Tab reads
    // that already, so that the out-of-step gap it shows is the one the next
    // tab change and OK keep. The remote transformers allow 52,50 ΩP, between
    // what 1,1 times the former and the new X4 reach.
    void deltaCommeALaValidation() {
        ligneDuNiveau(6, 225, 50, 2000, 1);
        reseau.xTransfoDistant = float((1.15 * 52.5 - 0.9 * reseau.xLigne) / 0.8);
        core.modeReglerTout = true;
        QStringList aTab, apresOnglet;
        QString x4Tab, x4Onglet, note;
        ScriptModal::ajoute([&](QDialog* d) {
            saisit(controle<QLineEdit>(d, "txtdelta"), "0,1");
            aTab = constats();
            x4Tab = controle<QLabel>(d, "txtX4reg_BT")->text();
            note = controle<QPlainTextEdit>(d, "txtEcarts")->toPlainText();
            reglage_test::clique(d, "TitreOnglet(1)");
            apresOnglet = constats();
            x4Onglet = controle<QLabel>(d, "txtX4reg_BT")->text();
            reglage_test::clique(d, "Command1");
        });
        montreFenetreReglage(6);
        QCOMPARE(ScriptModal::restants(), 0);
        QCOMPARE(reglages.PDS_delta, 0.1);
        QCOMPARE(apresOnglet, aTab);
        QCOMPARE(constats(), aTab);
        QCOMPARE(x4Tab, QString("45,45"));
        QCOMPARE(x4Onglet, x4Tab);
        const Ecart* e = ecartNomme("Forward out of step reactance");
        QVERIFY(e);
        QCOMPARE(e->regle, primaireAffiche(1.1 * reglages.PD3A_X4reg_BT));
        QVERIFY2(note.contains(texteEcart(*e)), qPrintable(note));
    }

    // X5 is set as k5 × the set X4, k5 being 1/8, 1/4, 1/2 or 1: a desired X5
    // between two of those steps is held at the one k5 takes above it, and
    // told with the steps on either side that clear the checks of X5 (k5 1
    // sets 45,83 ΩP on the common line, beyond the 41,74 ΩP the close
    // transformers allow); typed on a step, or following k5, it is set as
    // desired and told nothing.
    void x5TenuParK5_data() {
        QTest::addColumn<QString>("boite");
        QTest::addColumn<double>("facteur");  // of the set X4, or the k5 typed
        QTest::addColumn<double>("k5");       // the k5 held, 0: no gap
        QTest::addColumn<bool>("dessus");     // the step above is named
        QTest::newRow("X5 between 1/8 and 1/4") << "txtX5_bt" << 0.18 << 0.25 << true;
        QTest::newRow("X5 between 1/2 and 1") << "txtX5_bt" << 0.6 << 1.0 << false;
        QTest::newRow("X5 on 1/4") << "txtX5_bt" << 0.25 << 0.0 << false;
        QTest::newRow("k5 typed") << "txtpk5" << 0.25 << 0.0 << false;
    }
    void x5TenuParK5() {
        QFETCH(QString, boite);
        QFETCH(double, facteur);
        QFETCH(double, k5);
        QFETCH(bool, dessus);
        ligneDuNiveau(6, 225, 50, 2000, 1);
        QVERIFY(proposeReglage(6));
        reglage_test::reglageConfirme(6);
        core.modeReglerTout = false;
        const double x4 = reglages.PD3A_X4reg_BT;
        const double x5 = boite == "txtpk5" ? facteur : auCentieme(facteur * x4);
        QString note;
        ScriptModal::ajoute([&](QDialog* d) {
            reglage_test::clique(d, "TitreOnglet(2)");
            saisit(controle<QLineEdit>(d, boite), QLocale().toString(x5, 'f', boite == "txtpk5" ? 3 : 2));
            note = controle<QPlainTextEdit>(d, "txtEcarts")->toPlainText();
            reglage_test::clique(d, "Command1");
        });
        montreFenetreReglage(6);
        QCOMPARE(ScriptModal::restants(), 0);
        Ecart e;
        for (const Ecart& x : diag.ecarts)
            if (x.reglage == "Backward pick up reactance (X5)" && !x.limite.contains("transformers")) e = x;
        if (k5 == 0) {
            QVERIFY2(e.reglage.isEmpty(), qPrintable(texteEcart(e)));
            return;
        }
        QCOMPARE(reglages.PXLC_pk5, k5);
        QCOMPARE(e.voulu, x5);
        QCOMPARE(e.regle, k5 * x4);
        const QString t = texteEcart(e);
        QVERIFY2(t.contains(QStringLiteral("limited by k5 × the set X4 (%1 ΩS), k5 being 1/8, 1/4, 1/2 or 1")
                                .arg(QLocale().toString(x4, 'f', 2))),
                 qPrintable(t));
        const auto pas = [&](double k) {
            return QStringLiteral("%1 ΩS (k5 %2)").arg(QLocale().toString(auCentieme(k * x4), 'f', 2)).arg(QLocale().toString(k));
        };
        // The steps on either side, each where it clears the checks of X5.
        const QString remede = dessus ? QStringLiteral("Lower X5 to %1, or raise X5 to %2.").arg(pas(k5 / 2), pas(k5))
                                      : QStringLiteral("Lower X5 to %1.").arg(pas(k5 / 2));
        QVERIFY2(t.endsWith(remede), qPrintable(t));
        QVERIFY2(note.contains(t), qPrintable(note));
    }

    // The 400 kV line (60 km, 18 Ω at 80°, R0 12 / X0 50, 2000/1, 2000 A,
    // transformers 40 / 50 Ω): the proposal's pick-up and out-of-step
    // reactances reach the transformers of both ends. Each remedy lowers X4
    // alone: the proposal's X5, on its k5's step, follows it (k5 × the set
    // X4, on the hundredths its box shows) and stays within its tie; typed as given, the last one clears the
    // four gaps, with no tie broken and every set box computed.
    void x4AvecX5() {
        ligne400kV(6);
        QVERIFY(proposeReglage(6));
        reglage_test::reglageConfirme(6);
        core.modeReglerTout = false;
        QStringList remedes, apres, dieses;
        QString x5;
        bool note = true;
        ScriptModal::ajoute([&](QDialog* d) {
            for (const Ecart& e : diag.ecarts) remedes << e.remede;
            reglage_test::clique(d, "TitreOnglet(2)");
            saisit(controle<QLineEdit>(d, "txtX4_bt"), "19,88");
            apres = constats();
            x5 = controle<QLineEdit>(d, "txtX5_bt")->text();
            note = !controle<QLabel>(d, "lblLienX5")->isHidden();
            for (QLabel* l : d->findChildren<QLabel*>())
                if (l->text().contains("####")) dieses << l->objectName();
            reglage_test::clique(d, "Command1");
        });
        montreFenetreReglage(6);
        QCOMPARE(ScriptModal::restants(), 0);
        QCOMPARE(remedes.size(), 4);
        for (const QString& t : remedes) QVERIFY2(t.contains("lower X4 to ") && !t.contains("X5"), qPrintable(t));
        QVERIFY2(remedes[3].endsWith("lower X4 to 19,88 ΩS or less, or lower k5 to 0,125"), qPrintable(remedes[3]));
        QVERIFY2(apres.isEmpty(), qPrintable(apres.join('\n')));
        QVERIFY(!note);
        QVERIFY2(dieses.isEmpty(), qPrintable(dieses.join(", ")));
        QCOMPARE(reglages.PXLC_pk5, 0.5);
        QCOMPARE(x5, formateNombre(reglages.PXLC_X5reg_BT, "##0.00"));
        QCOMPARE(reglages.PXLC_X5_bT, commeAffiche(reglages.PXLC_X5reg_BT, 2));
    }

    // A desired value the relay's steps set far from it is told: at 800/5
    // (In 5 A) the first zone's range factor a1 is 1 below 1 ΩS, whose
    // wheels set 0,80 ΩS for 0,95 ΩS (16 % short), while a1 5, N1 20 sets
    // 0,95 ΩS. The gap names both, the steps on either side with their
    // wheels and the nearer setting; typed as given, either step clears it.
    // A value within 5 % of its step is told nothing.
    void desireLoinDuRegle_data() {
        QTest::addColumn<QString>("x1");
        QTest::addColumn<QString>("suivi");  // the value typed next, or empty: no gap
        QTest::newRow("0,95: 16 % short") << "0,95" << "1,00";
        QTest::newRow("0,95, the step below taken") << "0,95" << "0,80";
        QTest::newRow("1,70: within 5 %") << "1,70" << QString();
    }
    void desireLoinDuRegle() {
        QFETCH(QString, x1);
        QFETCH(QString, suivi);
        ligneDuNiveau(6, 90, 30, 800, 5);
        QVERIFY(proposeReglage(6));
        reglage_test::reglageConfirme(6);
        core.modeReglerTout = false;
        const QString nom = QStringLiteral("First zone reactance (X1)");
        QString gap, note, apres;
        ScriptModal::ajoute([&](QDialog* d) {
            reglage_test::clique(d, "TitreOnglet(1)");
            saisit(controle<QLineEdit>(d, "txtx1_bt"), x1);
            if (const Ecart* e = ecartNomme(nom)) gap = texteEcart(*e);
            note = controle<QPlainTextEdit>(d, "txtEcarts")->toPlainText();
            if (!suivi.isEmpty()) saisit(controle<QLineEdit>(d, "txtx1_bt"), suivi);
            apres = controle<QPlainTextEdit>(d, "txtEcarts")->toPlainText();
            reglage_test::clique(d, "Command1");
        });
        montreFenetreReglage(6);
        QCOMPARE(ScriptModal::restants(), 0);
        if (suivi.isEmpty()) {
            QVERIFY2(gap.isEmpty(), qPrintable(gap));
            return;
        }
        QCOMPARE(gap, nom + ": desired 0,95 ΩS, set 0,80 ΩS; limited by the relay's steps about it, 0,80 ΩS (a1 1, "
                            "N1 04) and 1,00 ΩS (a1 5, N1 19), while a1 5, N1 20 would set 0,95 ΩS, which the "
                            "window's rule does not take for it. Raise X1 to 1,00 ΩS, or lower X1 to 0,80 ΩS.");
        QVERIFY2(note.contains(gap), qPrintable(note));
        QVERIFY2(!apres.contains(nom), qPrintable(apres));
    }

    // An option the user clicks is followed alike: out of step taken off,
    // the gaps of its checks (37 and 40) go at once, from the window and the
    // diagnostics.
    void pompageSuiviDesEcarts() {
        ligneDuNiveau(6, 400, 60, 2000, 1);
        QVERIFY(proposeReglage(6));
        core.modeReglerTout = false;
        Ecart avant, apres;
        QString note;
        ScriptModal::ajoute([&](QDialog* d) {
            if (const Ecart* e = ecartNomme("Forward out of step reactance")) avant = *e;
            reglage_test::clique(d, "TitreOnglet(2)");
            controle<QCheckBox>(d, "chkPompage")->click();
            if (const Ecart* e = ecartNomme("Forward out of step reactance")) apres = *e;
            note = controle<QPlainTextEdit>(d, "txtEcarts")->toPlainText();
            reglage_test::clique(d, "Command1");
        });
        montreFenetreReglage(6);
        QVERIFY(!avant.reglage.isEmpty());
        QVERIFY(!reglages.PD3A_Pompage);
        QVERIFY2(apres.reglage.isEmpty(), qPrintable(texteEcart(apres)));
        QVERIFY(!diag.diagDiscordance[36] && !diag.diagDiscordance[39]);
        QVERIFY2(!note.contains("out of step reactance"), qPrintable(note));
    }

    // A second zone typed short of the line's far end is told, with the
    // reach the guide asks for, in the window; raised past it, it is gone.
    void deuxiemeZoneCourte_data() {
        QTest::addColumn<int>("modele");
        QTest::addColumn<QString>("onglet");
        QTest::addColumn<QString>("boite");
        QTest::addColumn<QString>("court");
        QTest::addColumn<QString>("longue");
        QTest::addColumn<QString>("reglage");
        // 225 kV, 60 km: XL 24.3 ΩP, ratio 2.2.
        QTest::newRow("PXLC") << 5 << "TitreOnglet(0)" << "txtX2_bt" << "10" << "13,5" << "Second zone reactance X2";
        QTest::newRow("PXLP") << 6 << "TitreOnglet(1)" << "txtx2_bt" << "10" << "13,5"
                              << "Second zone reactance (X2)";
        QTest::newRow("PXLN") << 7 << "TitreOnglet(2)" << "txtX(2)" << "90" << "120" << "Second zone";
    }
    void deuxiemeZoneCourte() {
        QFETCH(int, modele);
        QFETCH(QString, onglet);
        QFETCH(QString, boite);
        QFETCH(QString, court);
        QFETCH(QString, longue);
        QFETCH(QString, reglage);
        ligneDuNiveau(modele, 225, 60, 1000, 1);
        QVERIFY(proposeReglage(modele));
        core.modeReglerTout = false;
        QString montre, apres;
        Ecart ecart;
        ScriptModal::ajoute([&](QDialog* d) {
            reglage_test::clique(d, onglet);
            saisit(controle<QLineEdit>(d, boite), court);
            // The page's step checks again.
            reglage_test::clique(d, onglet);
            if (const Ecart* e = ecartNomme(reglage)) ecart = *e;
            montre = controle<QPlainTextEdit>(d, "txtEcarts")->toPlainText();
            saisit(controle<QLineEdit>(d, boite), longue);
            reglage_test::clique(d, onglet);
            apres = controle<QPlainTextEdit>(d, "txtEcarts")->toPlainText();
            reglage_test::clique(d, "Command1");
        });
        montreFenetreReglage(modele);
        QCOMPARE(ecart.reglage, reglage);
        QCOMPARE(ecart.voulu, reseau.xPrim2);
        QVERIFY(ecart.regle <= reseau.xLigne);
        QCOMPARE(ecart.unite, QString("ΩP"));
        QVERIFY2(montre.contains(texteEcart(ecart)), qPrintable(montre));
        QVERIFY2(!apres.contains(reglage), qPrintable(apres));
    }
};

QTEST_MAIN(TestEcartsPXL)
#include "tst_ecarts_pxl.moc"
