// Every printed setting of the PDS and PD3A reports read beside the control
// of the settings window that shows it, as the window stood at OK: in the
// "Return" mode (proposed, and with typed values kept) and in the modify
// mode. A device code, wheel or value prints as the window shows it, with
// its decimals; a primary value is its secondary value as shown times the
// impedance ratio, and a reach set as a factor of the first zone is that
// factor as printed times the first zone as printed.
#include "app/demarrage.h"
#include "app/frmDemarre.h"
#include "core/etat_impression.h"
#include "core/fenetres.h"
#include "core/messages.h"
#include "core/options.h"
#include "core/variables.h"
#include "network/donnees_reseau.h"
#include "outils_reglage.h"
#include "outils_test.h"
#include "pdf_test.h"
#include "reglage_test.h"
#include "printing/travail.h"
#include "relaycalc/reglages.h"
#include "relayforms/fenetres_reglage.h"
#include "relayforms/frmPD3A.h"
#include "relayforms/frmPDS.h"
#include "reseau_test.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <map>

namespace {

// A printed row: the text that finds its line, then the controls whose
// texts its numbers print, in their order ("#": a code, printed as the
// window shows it). A secondary and a primary value in ohms end the list
// when the row has them.
struct Rangee {
    QString ancre;
    QStringList controles;
    bool ohms = false;
};

const std::vector<Rangee>& rangeesPDS() {
    static const std::vector<Rangee> r{
        {"(Rd) =", {"#txtrd", "txtRd_bt", "txtRd_HT"}, true},
        {"first zone reach", {"txtRd_bt", "txtRd_HT"}, true},
        {"(X) =", {"#txtX", "txtX1_bt", "txtX1_HT"}, true},
        {"(C) =", {"#txtC"}},
        {"(K2) =", {"#txtK2", "txtX2_bt", "txtX2_HT"}, true},
        {"(K3) =", {"#txtK3", "txtX3_bt", "txtX3_HT"}, true},
        {"(X4) =", {"#txtX4", "txtX4_bt", "txtX4_HT"}, true},
        {"Ratio R / X1", {"#txtrxo"}},
        {"(Ko) =", {"#txtpKo"}},
        {"Line argument", {"#txtPTETA", "txtteta"}},
        {"(TA) =", {"#txtTA", "txtt1"}},
        {"(TB) =", {"#txtTB", "txtt2r"}},
        {"(TC) =", {"#txtTC", "txtt2n"}},
        {"(TD) =", {"#txtTD", "txtt3"}},
    };
    return r;
}

const std::vector<Rangee>& rangeesPD3A() {
    static const std::vector<Rangee> r{
        {"against the close substation", {"#txtRd", "txtrreg_BT", "txtrreg_HT"}, true},
        {"first zone reach", {"txtrreg_BT", "txtrreg_HT"}, true},
        {"K1 =", {"#txtk1", "txtX1reg_BT", "txtX1reg_HT"}, true},
        {"M1 =", {"#txtm1"}},
        {"K2 =", {"#txtk2", "txtX2reg_BT", "txtX2reg_HT"}, true},
        {"M2 =", {"#txtm2"}},
        {"K3 =", {"#txtk3", "txtX3reg_BT", "txtX3Reg_HT"}, true},
        {"K4 =", {"#txtk4", "txtX4reg_BT", "txtX4reg_HT"}, true},
        {"Ko1 =", {"#txtko1", "#txtko_reg"}},
        {"Ko2 =", {"#txtko2", "txtir_ht"}},
        {"Line argument", {"#txtpos_teta", "Txtteta"}},
        {"ratio Rd / X1", {"#txtrsurx"}},
        {"T1 =", {"#txtTA(0)", "TxtT1", "#txtTA(1)"}},
        {"C=", {"#txtTA(1)"}},
        {"T2 =", {"#txtTB", "txtT2"}},
        {"T3 =", {"#txtTC", "txtT3"}},
        {"T4 =", {"#txtTD", "txtT4"}},
    };
    return r;
}

// What the window shows as it hides at OK: the text of every named label
// and box, and the state of every named check and option box.
class Releve : public QObject {
public:
    std::map<QString, QString> textes;
    std::map<QString, bool> coches;

    bool eventFilter(QObject* o, QEvent* e) override {
        auto* w = dynamic_cast<QWidget*>(o);
        if (w && e->type() == QEvent::Hide && w->isWindow()) {
            textes.clear();
            coches.clear();
            for (QLabel* l : w->findChildren<QLabel*>())
                if (!l->objectName().isEmpty()) textes[l->objectName()] = l->text();
            for (QLineEdit* b : w->findChildren<QLineEdit*>())
                if (!b->objectName().isEmpty()) textes[b->objectName()] = b->text();
            for (QAbstractButton* b : w->findChildren<QAbstractButton*>())
                if (b->isCheckable()) coches[b->objectName()] = b->isChecked();
        }
        return false;
    }
};

double nombre(const QString& t) { return QLocale().toDouble(t); }

// The numbers of a printed line after its anchor.
QStringList nombresApres(const QString& page, const QString& ancre) {
    for (const QString& ligne : page.split('\n')) {
        const int i = ligne.indexOf(ancre);
        if (i < 0) continue;
        QStringList n;
        static const QRegularExpression re(QStringLiteral("-?\\d+(,\\d+)?"));
        auto it = re.globalMatch(ligne.mid(i + ancre.size()));
        while (it.hasNext()) n << it.next().captured(0);
        return n;
    }
    return {};
}

}  // namespace

class TestPapierPDSPD3A : public QObject {
    Q_OBJECT
    FichiersPdf pdf;

private slots:
    void initTestCase() {
        preparationTest();
        QVERIFY(pdf.valide());
    }
    void cleanup() {
        ScriptModal::vide();
        dechargeFenetresReglage();
        decharge<frmDémarre>();
        laisseEvenements();
    }

    void fenetreEtPapier_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("proposition");
        QTest::addColumn<QStringList>("saisies");
        // Reaches whose secondary values and factors fall between the
        // hundredths; the third-step timer of 1000 ms; a first zone whose
        // setting X has three decimals (10,07 / 5); wheels of one digit.
        // PDS's out-of-step band taken to 12 ΩS.
        const QStringList pds{"txtX1_bt=10,07", "txtX3_bt=27",    "TitreOnglet(1)", "chkdelta(12)",
                              "TitreOnglet(3)", "txtt1=20",       "txtt3=1000",     "txtt2r=5"};
        const QStringList pd3a{"TitreOnglet(2)", "TxtT1=5", "txtT2=50", "txtT4=1200"};
        QTest::newRow("PDS, Return, proposed") << 4 << true << QStringList();
        QTest::newRow("PDS, Return, typed and kept") << 4 << true << pds;
        QTest::newRow("PDS, modify, typed") << 4 << false << pds;
        QTest::newRow("PD3A, Return, proposed") << 3 << true << QStringList();
        QTest::newRow("PD3A, Return, typed and kept") << 3 << true << pd3a;
        QTest::newRow("PD3A, modify, typed") << 3 << false << pd3a;
    }
    void fenetreEtPapier() {
        QFETCH(int, code);
        QFETCH(bool, proposition);
        QFETCH(QStringList, saisies);
        dechargeFenetresReglage();
        nettoyageTest();
        charge<frmDémarre>();
        reseauMaille225(code);
        reseau.courantPrimaire = 1000;
        reseau.rapportImpedance = 2.2;
        reseau.xPrim1 = 16.3;
        reseau.xPrim2 = 25.51;
        reseau.xPrim3 = 31.87;
        reseau.koLigne = 0.737;
        reseau.argLigne = 1.3121;
        // Proposed and drawn, as the main window's "set" leaves it.
        core.modeReglerTout = true;
        chargeProtection(true);
        QVERIFY(reglages.calcul.calcule());

        Releve releve;
        core.modeReglerTout = proposition;
        std::function<void()> guichet;
        guichet = [&] {
            ScriptModal::ajoute([&](QDialog* d) {
                guichet();
                if (auto* w = dynamic_cast<FenetreReglage*>(d)) {
                    w->installEventFilter(&releve);
                    for (const QString& s : saisies) {
                        if (!s.contains('=')) {
                            // An option is clicked on its mark.
                            auto* o = controle<QAbstractButton>(d, s);
                            reglage_test::clique(d, s, o && o->isCheckable() ? 5 : -1);
                            continue;
                        }
                        auto* b = controle<QLineEdit>(d, s.section('=', 0, 0));
                        QVERIFY2(b, qPrintable(s));
                        saisit(b, s.section('=', 1));
                    }
                    saisies.clear();
                    if (d->isVisible()) reglage_test::clique(d, "Command1");
                } else if (d->objectName() == "frmQuery") {
                    // Typed values are kept.
                    reglage_test::clique(d, "Command1(1)");
                } else {
                    QFAIL(qPrintable("message: " + core.texteMessage));
                }
            });
        };
        guichet();
        chargeProtection(false);
        ScriptModal::vide();
        QCOMPARE(core.numeroErreur, int16_t(0));
        QVERIFY(!releve.textes.empty());

        impression.nomPolice = "Arial";
        impression.uniteImpression = 1.0;
        options.partiesImprimees = {false, true, false};
        options.nombreCopies = 1;
        const QString fichier = pdf.suivant();
        imprimeDemarre();
        const QString page = texteDuPdf(fichier, true);
        QVERIFY(!page.isEmpty());

        const double ri = reseau.rapportImpedance;
        QStringList ecarts;
        const auto& rangees = code == 4 ? rangeesPDS() : rangeesPD3A();
        for (const Rangee& r : rangees) {
            if (r.ancre == "M2 =" && !reglages.PD3A_type2) continue;
            const QStringList imprimes = nombresApres(page, r.ancre);
            // A timer not set: the window shows no number, nor the paper.
            const bool sansNombre = std::all_of(r.controles.begin(), r.controles.end(), [&](const QString& c) {
                return releve.textes[c.startsWith('#') ? c.mid(1) : c].isEmpty();
            });
            if (sansNombre && imprimes.isEmpty()) continue;
            if (imprimes.size() != r.controles.size()) {
                ecarts << r.ancre + ": printed " + imprimes.join(' ');
                continue;
            }
            for (int i = 0; i < r.controles.size(); ++i) {
                const QString nom = r.controles[i].startsWith('#') ? r.controles[i].mid(1) : r.controles[i];
                const QString vu = releve.textes[nom], imprime = imprimes[i];
                if (vu != imprime) ecarts << QStringLiteral("%1 %2: window \"%3\", paper \"%4\"").arg(r.ancre, nom, vu, imprime);
            }
            if (r.ohms) {
                const double s = nombre(imprimes[imprimes.size() - 2]), p = nombre(imprimes.last());
                if (std::fabs(s * ri - p) > 0.005 + 1e-9)
                    ecarts << QStringLiteral("%1: %2 × %3 printed %4").arg(r.ancre, imprimes[imprimes.size() - 2])
                                  .arg(ri)
                                  .arg(imprimes.last());
            }
        }
        // PDS: X2 and X3 are the factors as printed times X1 as printed.
        if (code == 4) {
            const QStringList x1 = nombresApres(page, "(X) =");
            for (const char* ancre : {"(K2) =", "(K3) ="}) {
                const QStringList k = nombresApres(page, ancre);
                if (x1.size() < 2 || k.size() < 2) continue;
                const double produit = nombre(k[0]) * nombre(x1[1]);
                if (std::fabs(produit - nombre(k[1])) > 0.005 + 1e-9)
                    ecarts << QStringLiteral("%1 %2 × X1 %3 = %4, printed %5")
                                  .arg(ancre, k[0], x1[1]).arg(produit).arg(k[1]);
            }
        }
        // PDS: the out-of-step band width as its option reads, secondary
        // and primary.
        if (code == 4) {
            const QString choisi = releve.coches["chkdelta(6)"] ? "6" : releve.coches["chkdelta(12)"] ? "12" : "";
            const QStringList d = nombresApres(page, QString::fromUtf8("(ΔR) ="));
            if (d.size() != 3 || d[0] != choisi || d[1] != choisi ||
                std::fabs(nombre(d[1]) * ri - nombre(d[2])) > 0.005 + 1e-9)
                ecarts << QStringLiteral("ΔR: window \"%1\", paper \"%2\"").arg(choisi, d.join(' '));
        }
        // The signalling scheme as the window shows it.
        const bool teleaction = releve.coches["chkTéléaction"];
        const bool acceleration = releve.coches[code == 4 ? "chkAccélération" : "chkaccélération"];
        const bool verrouillage = releve.coches["chkVerrouillage"];
        if (page.contains("no signal") != !teleaction) ecarts << "no signal";
        if (page.contains(QRegularExpression("^\\s*[aA]cceleration\\s*$", QRegularExpression::MultilineOption)) !=
            (teleaction && acceleration))
            ecarts << "acceleration";
        if (page.contains("blocking overreach") != (teleaction && verrouillage)) ecarts << "blocking overreach";
        QVERIFY2(ecarts.isEmpty(), qPrintable(ecarts.join('\n') + "\n" + page));
    }
};

QTEST_MAIN(TestPapierPDSPD3A)
#include "tst_papier_pds_pd3a.moc"
