// The primary label beside a box in secondary ohms shows the box's value,
// as set after its rounding, times the impedance ratio: after a proposal, in
// the window shown again and in what the report prints.
#include "core/erreurs.h"
#include "core/format.h"
#include "core/outils.h"
#include "core/variables.h"
#include "network/donnees_reseau.h"
#include "outils_reglage.h"
#include "outils_test.h"
#include "reglage_test.h"
#include "reseau_test.h"
#include "relayforms/fenetres_reglage.h"
#include "relaycalc/reglages.h"

#include <QLabel>
#include <QRegularExpression>
#include <QTest>
#include <functional>
#include <map>

namespace {
// The number a label shows, without the text around it.
QString nombreDe(const QLabel* l) {
    // The comma is the decimal separator the boxes and labels use. A number written with a point
    // would be cut short, "12.5" giving "12".
    static const QRegularExpression n(QStringLiteral("-?[0-9]+(,[0-9]+)?"));
    // The first number in the text is taken. A label without one gives an empty string, which then
    // counts as a disagreement.
    return n.match(l->text()).captured();
}

// The primary values the reports print for some labels (model and label),
// from the settings.
const std::map<std::pair<int, QString>, std::function<double()>>& imprimes() {
    // The map is built once, but each entry reads the settings when it is called, so it follows
    // the row being run. The key holds the model because label names recur from one window to
    // another. The S321 entries read fields ending in _bt and are compared with the primary label
    // as they stand, with no ratio applied.
    static const std::map<std::pair<int, QString>, std::function<double()>> v = {
        {{2, "txt_zone2_ht"}, [] { return reglages.SA511_x[2] * reseau.rapportImpedance; }},
        {{2, "txt_deltar_ht"}, [] { return reglages.SA511_deltar_ht; }},
        {{4, "txtX2_HT"}, [] { return reglages.PDS_X2_HT; }},
        {{8, "txtZf_HT"}, [] { return reglages.RAZOA_Zf_HT; }},
        {{12, "txtZ1_HT"}, [] { return double(reglages.S321_z1_bt); }},
        {{12, "txtR1_HT"}, [] { return reglages.REL100_r1_ht; }},
        {{12, "txtx1b6_ht"}, [] { return double(reglages.S321_x1b6_bt); }},
    };
    return v;
}

// A box, the label beside it and the format of that label. The comparison is made on text, so the
// format must give the decimals the window shows.
struct Paire {
    QString boite;
    QString libelle;
    QString format;
};

// Each pair's label against its box; the pairs that disagree.
QStringList desaccords(QDialog* d, const QList<Paire>& paires) {
    QStringList fautes;
    for (const Paire& p : paires) {
        auto* b = controle<QLineEdit>(d, p.boite);
        auto* l = controle<QLabel>(d, p.libelle);
        // A control not found is reported and the loop goes on, so one run lists all the faults of
        // a window.
        if (!b || !l) {
            fautes << "missing " + p.boite + " or " + p.libelle;
            continue;
        }
        // The expected value starts from the text of the box, not from the stored setting, so the
        // rounding is included. At a ratio of 1.1, a reach of 5.134 shown as 5,13 expects 5,64;
        // the unrounded reach would give 5,65.
        const QString attendu = formateNombre(versNombre(b->text()) * reseau.rapportImpedance, p.format);
        if (nombreDe(l) != attendu)
            fautes << QStringLiteral("%1 %2 beside %3 %4 (expected %5)")
                          .arg(p.libelle, l->text(), p.boite, b->text(), attendu);
    }
    return fautes;
}
}  // namespace

// Each row goes through one model's window twice, first with a proposal and then on the settings
// that OK left, and gathers the disagreements in lists that are judged at the end.
class TestLibellesPrimaires : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { preparationTest(); }
    void init() {
        dechargeFenetresReglage();
        laisseEvenements();
        nettoyageTest();
    }
    void cleanup() {
        // A handler left in the queue by a row that stopped early would otherwise answer a window
        // of the next row.
        ScriptModal::vide();
        dechargeFenetresReglage();
        laisseEvenements();
    }

    // Each row: a model and its pairs. At a ratio of 1.1 the proposed
    // reaches fall between the boxes' steps.
    void libelleDeLaBoite_data() {
        QTest::addColumn<int>("modele");
        QTest::addColumn<QStringList>("paires");  // box, label, format, ...
        QTest::addColumn<int>("courant");         // CT primary current
        // Control names keep the capitals of their own window, which vary even within a pair. A
        // misspelt name fails the row as missing.
        QTest::newRow("EPAC") << 2
                              << QStringList{"txtX(1)",     "txt_zone1_ht",  "##0.00", "txtX(2)",    "txt_zone2_ht",
                                             "##0.00",      "txtX(3)",       "txt_zone3_ht", "##0.00", "txtX(4)",
                                             "txt_zone4_ht", "##0.00",       "txtX(5)",    "txt_zone5_ht", "##0.00",
                                             "txt_rmoc_bt", "txt_rmoc_ht",  "##0.00",     "txt_deltar", "txt_deltar_ht",
                                             "##0.00"} << 2000;
        QTest::newRow("PD3A") << 3
                              << QStringList{"txtX1_bt", "txtX1_HT", "#0.00",  "txtX2_bt", "txtX2_HT", "#0.00",
                                             "txtX3_bt", "txtX3_HT", "#0.00",  "txtX4_bt", "txtX4_HT", "#0.00",
                                             "Txtrd_bt", "txtrd_HT", "0.00"} << 2000;
        QTest::newRow("PDS") << 4
                             << QStringList{"txtX1_bt", "txtX1_HT", "#0.00", "txtX2_bt", "txtX2_HT", "#0.00",
                                            "txtX3_bt", "txtX3_HT", "#0.00"} << 2000;
        QTest::newRow("PXLC") << 5
                              << QStringList{"txtX1_bt", "txtX1_HT", "#0.0#", "txtX2_bt", "txtX2_HT", "#0.0#",
                                             "txtX4_bt", "txtX4_HT", "#0.0#", "txtpselrdésbt", "txtpselrdésht",
                                             "#0.0#"} << 2000;
        QTest::newRow("PXLP") << 6
                              << QStringList{"txtx1_bt", "txtX1_HT", "####0.0#", "txtx2_bt", "txtX2_HT", "####0.0#",
                                             "txtx3_bt", "txtX3_HT", "####0.0#", "txtX4_bt", "txtX4_HT", "####0.0#",
                                             "txtX5_bt", "txtX5_HT", "####0.0#"} << 2000;
        QTest::newRow("PXLN") << 7
                              << QStringList{"txt_rmoc_bt", "txt_Rmoc_HT", "##0.00", "txt_rmor_bt", "txt_Rmor_HT",
                                             "##0.00"} << 2000;
        QTest::newRow("RAZOA") << 8
                               << QStringList{"txtX1_bt", "txtX1_HT", "#0.00", "txtX2_bt", "txtX2_HT", "#0.00",
                                              "txtx3_bt", "txtX3_HT", "#0.00", "txtr1_bt", "txtR1_HT", "#0.00",
                                              "txtz2_bt", "txtZ2_HT", "#0.00", "txtZf_bt", "txtZf_HT", "#0.00",
                                              "txtZr_bt", "txtZr_HT", "#0.00"} << 2000;
        QTest::newRow("SA 511") << 1
                                << QStringList{"txtra1", "lblRA1", "##0.00", "txtxv", "lblXV", "##0.00"} << 2000;
        // CTs 1000/1: a ratio of 2.2.
        QTest::newRow("RXAP") << 11 << QStringList{"txtX1_bt", "txtX1_HT", "#0.00", "txtX2_bt", "txtX2_HT", "#0.00"}
                              << 1000;
        QTest::newRow("S321-5") << 12
                                << QStringList{"txtz1_bt",   "txtZ1_HT",   "#0.0#",  "txtz2_bt",   "txtZ2_HT",
                                               "#0.0#",      "txtx1_bt",   "txtX1_HT", "#0.0#",    "txtr1_bt",
                                               "txtR1_HT",   "#0.0#",      "txtx1b6_bt", "txtx1b6_ht", "##0.0#",
                                               "txtzav_bt",  "txtzav_ht",  "#0.0#"} << 2000;
    }
    void libelleDeLaBoite() {
        QFETCH(int, modele);
        QFETCH(QStringList, paires);
        QFETCH(int, courant);
        QList<Paire> p;
        // The flat list is read three strings at a time: six strings give pairs at 0 and 3. An
        // incomplete group at the end is dropped.
        for (int i = 0; i + 2 < paires.size(); i += 3) p << Paire{paires[i], paires[i + 1], paires[i + 2]};
        // This call comes first so that the values assigned below replace whatever it sets for the
        // same fields.
        reseauMaille225(modele);
        // 225 kV: the network calculation gives 2200 / the CT ratio.
        reseau.tensionPrimaire = 225;
        reseau.courantPrimaire = courant;
        reseau.courantSecondaire = 1;
        reseau.rapportTP = 2200;
        reseau.rapportTC = courant;
        // The constant is a double on purpose: 2200 / 2000 in integers would give 1 instead of
        // 1.1, and no reach would fall between the steps.
        reseau.rapportImpedance = 2200.0 / courant;
        reseau.puissanceApparenteMax = 250;
        reseau.puissanceActiveMax = 210;
        // The mode is set before loading, because the proposal is computed as the window loads.
        core.modeReglerTout = true;
        chargeFenetreReglage(modele);
        QCOMPARE(core.numeroErreur, int16_t(0));
        // Proposed, then shown again as set.
        QStringList proposee, rouverte, papier;
        // The label texts are kept here because the window has already been closed when the
        // printed values are compared.
        std::map<QString, QString> vus;
        // The handler is queued before the window is shown, since the modal call returns only
        // after the window has been answered.
        ScriptModal::ajoute([&](QDialog* d) {
            proposee = desaccords(d, p);
            for (const Paire& x : p)
                if (auto* l = controle<QLabel>(d, x.libelle)) vus[x.libelle] = nombreDe(l);
            reglage_test::clique(d, "Command1");
        });
        montreFenetreReglage(modele);
        // The expected labels all use this ratio, so showing the window must leave it alone. Exact
        // equality holds because both sides come from the same division.
        QCOMPARE(reseau.rapportImpedance, 2200.0 / courant);
        // What the report prints once OK has set them.
        for (const Paire& x : p) {
            // Pairs without an entry are skipped; PD3A, for one, has only its window checked.
            const auto it = imprimes().find({modele, x.libelle});
            if (it == imprimes().end()) continue;
            const QString imprime = formateNombre(it->second(), x.format);
            // A label that was not found has no stored text, so it reads as empty here and is
            // reported too.
            if (imprime != vus[x.libelle]) papier << x.libelle + " prints " + imprime + ", shows " + vus[x.libelle];
        }
        // With the proposal mode off, the second showing presents the stored settings instead of
        // proposing new ones.
        core.modeReglerTout = false;
        ScriptModal::ajoute([&](QDialog* d) {
            rouverte = desaccords(d, p);
            reglage_test::clique(d, "Command1");
        });
        montreFenetreReglage(modele);
        // The checks wait until both showings are over: a failed check inside a handler would
        // leave only the handler, before its click on OK.
        QVERIFY2(proposee.isEmpty(), qPrintable(proposee.join("\n")));
        QVERIFY2(rouverte.isEmpty(), qPrintable(rouverte.join("\n")));
        QVERIFY2(papier.isEmpty(), qPrintable(papier.join("\n")));
    }
};

QTEST_MAIN(TestLibellesPrimaires)
#include "tst_libelles_primaires.moc"
