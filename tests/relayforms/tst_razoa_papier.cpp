// The RAZOA window beside its paper: every setting the report prints reads
// as the window showed it at OK, after a proposal ("Return") and after
// values typed ("Modify"), with the circle and with the lens.
#include "core/fenetres.h"
#include "core/erreurs.h"
#include "core/format.h"
#include "core/outils.h"
#include "core/messages.h"
#include "core/options.h"
#include "core/selection.h"
#include "core/etat_impression.h"
#include "core/variables.h"
#include "relaycalc/reglages.h"
#include "network/donnees_reseau.h"
#include "outils_reglage.h"
#include "outils_test.h"
#include "pdf_test.h"
#include "printing/travail.h"
#include "rapport_test.h"
#include "reglage_test.h"
#include "relayforms/frmRAZOA.h"
#include "reseau_test.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>
#include <cmath>
#include <map>

namespace {
using Vue = std::map<QString, QString>;

// Every named label and box of the window with its text, every option and
// check box with "1" or "0".
Vue vue(QWidget* d) {
    Vue v;
    for (QLabel* l : d->findChildren<QLabel*>()) v[l->objectName()] = l->text();
    for (QLineEdit* b : d->findChildren<QLineEdit*>()) v[b->objectName()] = b->text();
    for (QAbstractButton* b : d->findChildren<QAbstractButton*>())
        v[b->objectName()] = b->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    v["Frame3D14"] = d->findChild<QWidget*>("Frame3D14")->isVisibleTo(d) ? "1" : "0";
    v["teta"] = v["chktet(60)"] == "1" ? "60" : "75";
    return v;
}

// A printed row as a pattern: {name} stands for the text of the window's
// control of that name.
// A timer not set shows nothing in the window: its row says "not set".
QString motif(const QString& gabarit, const Vue& v) {
    QString m = gabarit;
    static const QRegularExpression nom(QStringLiteral("\\{([^}]+)\\}"));
    if (const QRegularExpressionMatch premier = nom.match(gabarit);
        gabarit.contains(QLatin1String("timer")) && premier.hasMatch()) {
        const auto t = v.find(premier.captured(1));
        if (t != v.end() && t->second.isEmpty()) return gabarit.left(premier.capturedStart()) + QStringLiteral("not set");
    }
    for (auto it = nom.globalMatch(gabarit); it.hasNext();) {
        const QString n = it.next().captured(1);
        const auto t = v.find(n);
        m.replace('{' + n + '}', QRegularExpression::escape(t == v.end() ? "<no " + n + ">" : t->second));
    }
    return m;
}

// The rows of the settings page and of the characteristics block.
const QStringList& lignesPage3() {
    static const QStringList l{
        "earth factor : Ko\\s+\\(Y\\) =\\s+{txt_y}\\s+{txt_koprot}\\s*\\n",
        "Angle:\\s*θ\\s+\\(\\s*θ\\s*\\) =\\s+{teta}\\s+°",
        "Residual current threshold : ir\\s+\\(Jo\\) =\\s+{txtJo}\\s+{txt_io}\\s+In",
        "Forward pick up : Zf\\s+A\\s*=\\s+{txtAA}\\s+{txtZfreg_BT}\\s+Ω/ph\\s+{txtZfreg_HT}\\s+Ω/ph\\s*\\n\\s*"
        "desired Zf\\s+B\\s*=\\s+{txtBB}\\s+{txtZf_bt}\\s+Ω/ph\\s+{txtZf_HT}\\s+Ω/ph\\s*\\n",
        "Backward pick up : Zr\\s+D\\s*=\\s+{txtDD}\\s+{txtZrreg_BT}\\s+Ω/ph\\s+{txtZrreg_HT}\\s+Ω/ph",
        "Common zone parameters\\s+a=\\s*{txta}\\s+b= {txtb}\\s*\\n",
        "First zone reactance : X1\\s+p1=\\s*{txtP1}\\s+{txtX1reg_BT}\\s+Ω/ph\\s+{txtX1Reg_HT}\\s+Ω/ph",
        "Second zone reactance : X2\\s+p2=\\s*{txtP2}\\s+{txtX2reg_BT}\\s+Ω/ph\\s+{txtX2Reg_HT}\\s+Ω/ph",
        "Third zone reactance : X3\\s+p3=\\s*{txtp3}\\s+{txtX3reg_BT}\\s+Ω/ph\\s+{txtX3reg_HT}\\s+Ω/ph",
        "First zone resistance : R1\\s+{txtR1reg_BT}\\s+Ω/ph\\s+{txtR1reg_HT}\\s+Ω/ph",
        "Second zone resistance : R2\\s+{txtR2reg_BT}\\s+Ω/ph\\s+{txtR2reg_HT}\\s+Ω/ph",
        "Third zone resistance : R3\\s+{txtR3reg_BT}\\s+Ω/ph\\s+{txtR3reg_HT}\\s+Ω/ph",
        // The straps named as the window names them.
        "First step timer\\s+\\(S2:6\\) =\\s*{str26}\\s+{txtt1reg}\\s+ms\\s*\\n\\s*desired\\s+\\(S2:7\\) =[ ]*{str27}[^\\n]*ms\\s*\\n\\s*"
        "\\(S2:8\\) =[ ]*{str28}\\s*\\n",
        "2nd step timer\\s+\\(T2\\) =\\s+{txtPT2}\\s+{txtT2Reg}\\s+ms",
        "3rd step timer\\s+\\(T3\\) =\\s+{txtPT3}\\s+{txtT3Reg}\\s+ms",
        "Backward pick up timer\\s+\\(T4\\) =\\s+{txtPT4}\\s+{txtT4Reg}\\s+ms",
    };
    return l;
}

// The out-of-step rows: the band's parameters while it is on, the function
// said off otherwise.
QString lignePompage(const Vue& v) {
    if (v.at("chkPompage") == "0") return QStringLiteral("out of step parameter Z2 :\\s+out of step disabled\\s*\\n");
    return QStringLiteral(
        "out of step parameter Z2 :\\s+m\\s*=\\s+{txtm}\\s+{txtZ2reg_BT}\\s+Ω/ph\\s+{txtZ2reg_HT}\\s+Ω/ph\\s*\\n\\s*"
        "desired Z2\\s+d =\\s*{txtd}\\s+{txtz2_bt}\\s+Ω/ph\\s+{txtZ2_HT}\\s+Ω/ph\\s*\\n\\s*q = {txtq1} \\+\\s+{txtq2}\\s*\\n");
}

// Page 2's lines for what the window's options show.
QStringList lignesPage2(const Vue& v) {
    QStringList l{v.at("chkPompage") == "1" ? "the out of step is enabled" : "the out of step is not enabled",
                  "phase to phase fault: {teta}°"};
    if (v.at("chkmrc") == "1") l << "circular characteristic";
    if (v.at("chkmrl") == "1") l << "modified lens characteristic";
    if (v.at("chkTéléaction") == "0")
        l << "No signal";
    else
        l << (v.at("chkac") == "1" ? "Acceleration" : "Blocking overreach");
    return l;
}
}  // namespace

class TestRazoaPapier : public QObject {
    Q_OBJECT
    FichiersPdf pdf;

private slots:
    void initTestCase() {
        preparationTest();
        QVERIFY(pdf.valide());
    }
    void init() {
        dechargeFenetresReglage();
        laisseEvenements();
        nettoyageTest();
    }
    void cleanup() {
        ScriptModal::vide();
        dechargeFenetresReglage();
        laisseEvenements();
    }

    void fenetreEtPapier_data() {
        QTest::addColumn<bool>("proposition");
        QTest::addColumn<bool>("lentille");
        QTest::addColumn<int>("kv");
        QTest::addColumn<double>("km");
        QTest::addColumn<int>("primaire");
        QTest::addColumn<float>("secondaire");
        QTest::addColumn<bool>("pompage");
        // CTs 1200/1: 1.83 primary ohms per secondary ohm, so that a primary
        // from an unrounded secondary shows apart.
        QTest::newRow("Return, circle") << true << false << 225 << 45.0 << 1200 << 1.0f << true;
        QTest::newRow("Return, lens") << true << true << 225 << 45.0 << 1200 << 1.0f << true;
        QTest::newRow("Modify, circle") << false << false << 225 << 45.0 << 1200 << 1.0f << true;
        QTest::newRow("Modify, lens") << false << true << 225 << 45.0 << 1200 << 1.0f << true;
        // CTs 2000/5, 1.5 ohms per ohm: the zones at the device's end,
        // 12.67 ΩS, are 19.005 ΩP.
        QTest::newRow("Return, circle, zones at the device's end") << true << false << 63 << 60.0 << 2000 << 5.0f << true;
        // Out of step switched off: neither the window nor the paper gives
        // the band's values, the paper says the function is off.
        QTest::newRow("Modify, circle, out of step off") << false << false << 225 << 45.0 << 1200 << 1.0f << false;
    }
    void fenetreEtPapier() {
        QFETCH(bool, proposition);
        QFETCH(bool, lentille);
        QFETCH(int, kv);
        QFETCH(double, km);
        QFETCH(int, primaire);
        QFETCH(float, secondaire);
        QFETCH(bool, pompage);
        ligneDuNiveau(8, kv, km, primaire, secondaire);
        // The feeder named before the setting is made: it is this relay's.
        selection.nomDepart = "Weppes";
        frmRAZOA* w = reglage_test::chargeSilencieux<frmRAZOA>(8, true);
        QVERIFY(w);
        QCOMPARE(core.numeroErreur, int16_t(0));
        Vue vu;
        // The proposal, in the shape asked.
        ScriptModal::ajoute([&](QDialog* d) {
            reglage_test::clique(d, "TitreOnglet(2)");
            reglage_test::clique(d, lentille ? "chkmrl" : "chkmrc");
            vu = vue(d);
            reglage_test::clique(d, "Command1");
        });
        montreFenetreReglage(8);
        QCOMPARE(core.numeroErreur, int16_t(0));
        if (!proposition) {
            // Values typed on every page, the blocking overreach chosen.
            core.modeReglerTout = false;
            ScriptModal::ajoute([&](QDialog* d) {
                const std::pair<const char*, const char*> saisies[][4] = {
                    {{"txtX1_bt", "9,5"}, {"txtX2_bt", "14"}, {"txtx3_bt", "26,3"}, {"txtr1_bt", "12"}},
                    {{"txtz2_bt", "11"}, {}, {}, {}},
                    {{"txtZf_bt", "23,3"}, {"txtZr_bt", "7"}, {}, {}},
                    {{"txt_y", "12"}, {"txtJo", "5"}, {}, {}},
                    {{"txtt1dés", "45"}, {"txtt2dés", "320"}, {"txtt3dés", "900"}, {"txtt4dés", "2500"}},
                };
                for (int onglet = 0; onglet < 5; ++onglet) {
                    reglage_test::clique(d, nomIndexe("TitreOnglet", onglet));
                    if (onglet == 1 && !pompage) {
                        reglage_test::clique(d, "chkPompage", 4);
                        QVERIFY(!controle<QWidget>(d, "frmpompage")->isVisible());
                        QVERIFY(!controle<QWidget>(d, "txtz2_bt")->isVisible());
                        continue;
                    }
                    for (const auto& [nom, texte] : saisies[onglet]) {
                        if (!nom) continue;
                        core.texteMessage.clear();
                        saisit(controle<QLineEdit>(d, nom), texte);
                        QVERIFY2(core.texteMessage.isEmpty(), qPrintable(nom + (": " + core.texteMessage)));
                    }
                    if (onglet == 3) reglage_test::clique(d, "chkver");
                }
                vu = vue(d);
                reglage_test::clique(d, "Command1");
            });
            montreFenetreReglage(8);
            QCOMPARE(core.numeroErreur, int16_t(0));
        }

        // The report of what OK set.
        impression.nomPolice = "Arial";
        impression.uniteImpression = 1.0;
        selection.numeroProtection = 1;
        options.nombreCopies = 1;
        options.partiesImprimees = {false, true, true};
        reglages.calcul.calculFini(true);
        nommeModeles();
        const QString fichier = pdf.suivant();
        imprimeDemarre();
        const QStringList pages = pagesDuPdf(fichier);
        QCOMPARE(pages.size(), 2);

        QStringList ecarts;
        for (const QString& l : lignesPage2(vu))
            if (!contient(pages[0], motif(l, vu))) ecarts << "page 2: " + motif(l, vu);
        QStringList lignes = lignesPage3();
        lignes << lignePompage(vu);
        QCOMPARE(pages[1].contains("out of step forward reach"), pompage);
        if (vu.at("Frame3D14") == "1") lignes << "Tripping timer of relay RGZ30\\s+{txtTReg}\\s+ms";
        for (const QString& l : lignes)
            if (!contient(pages[1], motif(l, vu))) ecarts << "page 3: " + motif(l, vu);
        QCOMPARE(pages[1].contains("RGZ30"), vu.at("Frame3D14") == "1");
        // Every primary beside a secondary, the rows printed on paper only
        // too, is that secondary as printed times the ratio, as printed; a
        // desired reach prints the window's own pair.
        static const QRegularExpression paire(QStringLiteral("(-?\\d+,\\d\\d)\\s+Ω/(?:ph|l)\\s+(-?\\d+,\\d\\d)\\s+Ω/"));
        int paires = 0;
        for (auto it = paire.globalMatch(pages[1]); it.hasNext(); ++paires) {
            const auto m = it.next();
            const qsizetype debut = pages[1].lastIndexOf('\n', m.capturedStart()) + 1;
            const QString libelle = pages[1].mid(debut, m.capturedStart() - debut);
            if (libelle.contains(QLatin1String("desired"))) continue;
            const double secondaire = versNombre(m.captured(1));
            // A reach's reactance prints the primary the checks take (the
            // gaps name it), its secondary the quotient by the ratio.
            if (libelle.contains(QLatin1String("Reactance of"))) {
                if (formateNombre(versNombre(m.captured(2)) / reseau.rapportImpedance, "##0.00") != m.captured(1))
                    ecarts << "page 3: " + m.captured(0) + " at " + QString::number(reseau.rapportImpedance);
                continue;
            }
            if (formateNombre(secondaire * reseau.rapportImpedance, "##0.00") != m.captured(2))
                ecarts << "page 3: " + m.captured(0) + " at " + QString::number(reseau.rapportImpedance);
        }
        QVERIFY(paires >= 16);
        QVERIFY2(ecarts.isEmpty(), qPrintable(ecarts.join("\n") + "\n\n" + pages[1]));
    }
};

QTEST_MAIN(TestRazoaPapier)
#include "tst_razoa_papier.moc"
