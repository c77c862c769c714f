// The PXLC, PXLP and PXLN settings on screen and on paper: every setting
// the window shows and the report prints reads the same, in the proposal
// mode and when modified. The window's values are read as the user sees
// them just before OK, then the report is printed and read back.
#include "app/demarrage.h"
#include "app/frmDemarre.h"
#include "core/etat_impression.h"
#include "core/format.h"
#include "core/fenetres.h"
#include "core/options.h"
#include "core/saisie.h"
#include "core/selection.h"
#include "core/variables.h"
#include "network/donnees_reseau.h"
#include "outils_reglage.h"
#include "outils_test.h"
#include "pdf_test.h"
#include "printing/travail.h"
#include "relayforms/fenetres_reglage.h"
#include "relaycalc/reglages.h"
#include "relayforms/frmPXLN_p.h"
#include "reglage_test.h"
#include "reseau_test.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

namespace {

// A printed setting: its row on the settings pages as a pattern where %1,
// %2 … stand for what the window shows in the controls named.
struct Rangee {
    const char* motif;
    QStringList controles;
};

// The number a control shows (a label may carry a unit or brackets), or its
// text when it shows no number.
QString nombreMontre(QWidget* fenetre, const QString& nom) {
    QString t;
    if (auto* l = controle<QLabel>(fenetre, nom))
        t = l->text();
    else if (auto* b = controle<QLineEdit>(fenetre, nom))
        t = b->text();
    else
        return QString();
    static const QRegularExpression nombre(QStringLiteral("-?\\d[\\d ]*(,\\d+)?"));
    const QRegularExpressionMatch m = nombre.match(t);
    return m.hasMatch() ? m.captured(0) : t.trimmed();
}

// Whether the window shows the control: not in the QLD card's frame while
// the window hides it (no signalling scheme).
bool montre(QWidget* fenetre, const QString& nom) {
    const QWidget* w = controle(fenetre, nom);
    if (!w) return false;
    for (; w && w != fenetre; w = w->parentWidget())
        if (w->objectName() == QLatin1String("Fraqld") && w->isHidden()) return false;
    return true;
}

void litFenetre(QWidget* fenetre, const std::vector<Rangee>& rangees, std::map<QString, QString>& lus) {
    for (const Rangee& r : rangees)
        for (const QString& nom : r.controles)
            if (montre(fenetre, nom)) lus[nom] = nombreMontre(fenetre, nom);
}

// The rows of the settings pages (from page 2) that do not read what the
// window showed.
QStringList ecarts(const QStringList& pages, const std::vector<Rangee>& rangees,
                   const std::map<QString, QString>& lus) {
    const QString papier = pages.mid(1).join(QStringLiteral("\n"));
    QStringList faux;
    for (const Rangee& r : rangees) {
        QString motif = QString::fromUtf8(r.motif);
        QStringList montres;
        bool complet = true;
        // A row whose controls the window hides is not printed.
        if (std::none_of(r.controles.begin(), r.controles.end(), [&](const QString& c) { return lus.count(c); })) {
            const QString ancre = motif.left(motif.indexOf('%'));
            if (papier.contains(QRegularExpression(ancre))) faux << QStringLiteral("%1: printed, hidden").arg(ancre);
            continue;
        }
        // A timer not set shows nothing in the window; its row says so.
        if (const auto premier = lus.find(r.controles[0]); premier != lus.end() && premier->second.isEmpty()) {
            const QString ancre = motif.left(motif.indexOf('%'));
            if (!papier.contains(QRegularExpression(ancre + QStringLiteral("not set"))))
                faux << QStringLiteral("%1: shown empty, not printed \"not set\"").arg(ancre);
            continue;
        }
        for (int i = 0; i < r.controles.size(); ++i) {
            const auto it = lus.find(r.controles[i]);
            if (it == lus.end() || it->second.isEmpty()) complet = false;
            const QString v = it == lus.end() ? QString() : it->second;
            montres << r.controles[i] + " " + v;
            motif.replace(QStringLiteral("%") + QString::number(i + 1), QRegularExpression::escape(v));
        }
        if (!complet || !papier.contains(QRegularExpression(motif)))
            faux << QStringLiteral("%1 [%2]").arg(motif, montres.join(", "));
    }
    return faux;
}

const std::vector<Rangee>& rangeesPXLP() {
    static const std::vector<Rangee> r = {
        {"earth factor : Ko\\s+\\(K\\) =\\s+%1\\s+%2\\s*\\n", {"txtPko", "txtko_réglé"}},
        {"Delta\\s+\\(\\s*Δ\\s*\\) =\\s+%1\\s+%1\\s*\\n", {"txtdelta"}},
        {"band width\\s+%1\\s*Ω/ph\\s+%2\\s*Ω/ph", {"txtlargeBT", "txtlargeHT"}},
        {"Line set argument :\\s*θ\\s+\\(\\s*θ\\s*\\) =\\s+%1\\s+%2\\s*°", {"txtPTETA", "txtTETA_réglé"}},
        {"Residual current threshold : ir\\s+\\(I\\) =\\s+%1\\s+%2\\s+A", {"txtPir", "txtir"}},
        {"Ratio a/b\\s+\\(a/b\\) =\\s+\\d\\s+%1\\s*\\n", {"txtab"}},
        {"zero sequence relay compounding\\s+%1\\s+Ω", {"txtg"}},
        {"First zone reactance : X1\\s+N1 =\\s+%1\\s+%2\\s*Ω/ph\\s+%3\\s*Ω/ph\\s*\\n\\s*desired X1\\s+\\(a1\\) =\\s+%4\\s",
         {"txtN1", "txtX1reg_BT", "txtX1Reg_HT", "txta1"}},
        {"Second zone reactance : X2\\s+N2 =\\s+%1\\s+%2\\s*Ω/ph\\s+%3\\s*Ω/ph\\s*\\n\\s*desired X2\\s+\\(a2\\) =\\s+%4\\s",
         {"txtN2", "txtX2reg_BT", "txtX2Reg_HT", "txta2"}},
        {"Third zone reactance : X3\\s+N3 =\\s+%1\\s+%2\\s*Ω/ph\\s+%3\\s*Ω/ph\\s*\\n\\s*desired X3\\s+\\(a3\\) =\\s+%4\\s",
         {"txtN3", "txtX3reg_BT", "txtX3reg_HT", "txta3"}},
        {"Forward pick up : X4\\s+\\(N4\\) =\\s+%1\\s+%2\\s*Ω/ph\\s+%3\\s*Ω/ph", {"txtN4", "txtX4reg_BT", "txtX4Reg_HT"}},
        {"Factor k5\\s+\\(K5\\) =\\s+%1\\s+%2\\s*\\n", {"txtk5", "txtpk5"}},
        {"Backward multiphase pick up : X5\\s+%1\\s*Ω/ph\\s+%2\\s*Ω/ph", {"txtX5reg_BT", "txtX5Reg_HT"}},
        {"Residual current threshold : ir\\s+\\(I\\) =\\s+%1\\s+%2\\s+A", {"txtPir", "txtir_réglé"}},
        {"First step timer\\s+\\(T1\\) =\\s+%1\\s+%2\\s*ms", {"txtPT1", "txtT1Reg"}},
        {"2nd step timer\\s+\\(T2\\) =\\s+%1\\s+%2\\s*ms\\s+S6 =\\s*%3", {"txtPT2", "txtT2Reg", "txtS6"}},
        {"3rd step timer\\s+\\(T3\\) =\\s+%1\\s+%2\\s*ms", {"txtPT3", "txtT3Reg"}},
        {"Forward pick up timer\\s+\\(T4\\) =\\s+%1\\s+%2\\s*ms", {"txtPT4", "txtT4Reg"}},
        {"Backward pick up timer\\s+\\(T5\\) =\\s+%1\\s+%2\\s*ms", {"txtPT5", "txtT5Reg"}},
    };
    return r;
}

const std::vector<Rangee>& rangeesPXLC() {
    static const std::vector<Rangee> r = {
        {"Earth factor : ko\\s+\\(K\\) =\\s+%1\\s+%2\\s*\\n", {"txtPko", "txtko_réglé"}},
        {"Line argument :\\s*φ\\s+\\(\\s*φ\\s*\\) =\\s+%1\\s+%2\\s*°", {"txtPTETA", "txtTETA_réglé"}},
        {"Residual current threshold : ir\\s+\\(I\\) =\\s+%1\\s+%2\\s+A", {"txtPir", "txtir_réglé"}},
        {"Factor k5\\s+\\(K5\\) =\\s+%1\\s+%2\\s*\\n", {"txtk5", "txtpk5"}},
        {"Forward pick up : X4\\s+\\(N4\\) =\\s+%1\\s+%2\\s*Ω/ph\\s+%3\\s*Ω/ph", {"txtN4", "txtX4reg_BT", "txtX4Reg_HT"}},
        {"Backward pick up : X5=k5\\*X4\\s+%1\\s*Ω/ph\\s+%2\\s*Ω/ph", {"txtX5reg_BT", "txtX5Reg_HT"}},
        {"out of step bandwidth :\\s*ΔX\\s+ΔX =\\s+%1\\s+%2\\s*Ω/ph\\s+%3\\s*Ω/ph",
         {"txtdelta", "txtlargeBT", "txtlargeHT"}},
        {"First zone reactance : X1\\s+N1 =\\s+%1\\s+%2\\s*Ω/ph\\s+%3\\s*Ω/ph\\s*\\n\\s*a1 =\\s+%4\\s+Pa1 =\\s+%5\\s*\\n",
         {"txtN1", "txtX1reg_BT", "txtX1Reg_HT", "txta1", "txtPA1"}},
        {"Second zone reactance : X2\\s+N2 =\\s+%1\\s+%2\\s*Ω/ph\\s+%3\\s*Ω/ph\\s*\\n\\s*a2 =\\s+%4\\s+Pa2 =\\s+%5\\s*\\n",
         {"txtN2", "txtX2reg_BT", "txtX2Reg_HT", "txta2", "txtPA2"}},
        {"1st step timer\\s+\\(T1\\) =\\s+%1\\s+%2\\s*ms", {"txtPT1", "txtt1reg"}},
        {"2nd step timer\\s+\\(T2\\) =\\s+%1\\s+%2\\s*ms", {"txtPT2", "txtT2Reg"}},
        {"Forward pick up timer\\s+\\(T3\\) =\\s+%1\\s+%2\\s*ms", {"txtPT3", "txtT3Reg"}},
        {"Backward pick up timer\\s+\\(T4\\) =\\s+%1\\s+%2\\s*ms", {"txtPT4", "txtT4Reg"}},
        {"S6 must have the position\\s+%1", {"txtQLDS6"}},
    };
    return r;
}

// The PSEL 3002's page, printed for a 5 A relay.
const std::vector<Rangee>& rangeesPSEL() {
    static const std::vector<Rangee> r = {
        {"Forward pick up\\s+\\(rc1\\) =\\s+%1\\s+%2\\s*Ω/ph\\s+%3\\s*Ω/ph\\s*\\n\\s*\\(rc2\\) =\\s+%4\\s*\\n",
         {"txtPselrc1", "txtpselxavalregbt", "pselxavalreght", "txtpselrc2"}},
        {"Backward pick up\\s+\\(rc3\\) =\\s+%1\\s+%2\\s*Ω/ph\\s+%3\\s*Ω/ph",
         {"pselrc3", "txtpselxamontregbt", "pselxamontreght"}},
        {"Resistance\\s+rc4 =\\s+%1\\s+%2\\s*Ω/ph\\s+%3\\s*Ω/ph", {"txtpselrc4", "txtpselrregbt", "txtpselrreght"}},
        {"argument\\s*Θ\\s+rc5 =\\s+%1\\s+%2\\s*°", {"txtpselrc5", "txtpseltetareg"}},
        {"Timer\\s+rc6 =\\s+%1\\s+%2\\s*ms", {"pselrc6", "txtpseltemporeg"}},
    };
    return r;
}

const std::vector<Rangee>& rangeesPXLN() {
    static const std::vector<Rangee> r = {
        {"slow measurement\\s*\\n\\s*phase to earth loop\\s+%1\\s*Ω/l\\.\\s+%2\\s*Ω/l\\.\\s*\\n\\s*phase to phase loop"
            "\\s+%3\\s*Ω/l\\.\\s+%4\\s*Ω/l\\.",
         {"txt_rmoc_bt", "txt_Rmoc_HT", "txt_rbic_bt", "txt_Rbic_HT"}},
        {"quick measurement\\s*\\n\\s*phase to earth loop\\s+%1\\s*Ω/l\\.\\s+%2\\s*Ω/l\\.\\s*\\n\\s*phase to phase loop"
            "\\s+%3\\s*Ω/l\\.\\s+%4\\s*Ω/l\\.",
         {"txt_rmor_bt", "txt_Rmor_HT", "txt_rbir_bt", "txt_Rbir_HT"}},
        {"First zone reactance\\s.*\\s%1 % XL", {"txtX(1)"}},
        {"Second zone reactance\\s.*\\s%1 % XL", {"txtX(2)"}},
        {"Third zone reactance\\s.*\\s%1 % XL", {"txtX(3)"}},
        {"Forward pick up reactance\\s.*\\s%1 % XL", {"txtX(4)"}},
        {"Backward pick up reactance\\s.*\\s%1 % XL", {"txtX(5)"}},
        {"Out of step bandwidth\\s+%1\\s*Ω/ph\\.", {"txt_deltar"}},
        {"Ratio R/X on the limit of first zone reach \\(classic\\)\\s+%1\\s*\\n", {"txtro"}},
        {"First step timer\\s+%1\\s*ms", {"txtT1"}},
        {"Second step timer\\s+%1\\s*ms", {"txtT2"}},
        {"3rd step timer\\s+%1\\s*ms", {"txtT3"}},
        {"4th step timer\\s+%1\\s*ms", {"txtT4"}},
    };
    return r;
}

// The keyword pages against the parameter sheet.
const std::vector<Rangee>& rangeesFeuillePXLN() {
    static const std::vector<Rangee> r = {
        {"\\*\\*UN\\s+%1\\s", {"Tension"}},
        {"\\*\\*IN\\s+%1\\s", {"Intensité"}},
        {"\\*\\*TEMPO\\s+%1\\s", {"tempo"}},
        {"\\*\\*T1\\s+%1\\s", {"Tempo_zone(1)"}},
        {"\\*\\*T2\\s+%1\\s", {"Tempo_zone(2)"}},
        {"\\*\\*T3\\s+%1\\s", {"Tempo_zone(3)"}},
        {"\\*\\*T4\\s+%1\\s", {"Tempo_zone(4)"}},
        {"\\*\\*\\*CONFU\\s.*\\s%1\\s+Un", {"seuilCONFU"}},
        {"\\*\\*\\*TEMPDEC\\s+%1\\s", {"Tempdec"}},
        {"\\*\\*\\*TEMPVER\\s+%1\\s", {"TEMPVER"}},
        {"\\*\\*SPIR\\s+%1\\s+%2\\s+%3\\s+in % In", {"SPIR(0)", "SPIR_comm(0)", "SPIR(1)"}},
        {"\\*\\*SPII\\s+%1\\s+%2\\s+%3\\s+in % In", {"SPII(0)", "SPII_comm(0)", "SPII(1)"}},
        {"\\*\\*SPIF\\s+%1\\s+%2\\s+%3\\s+in % In", {"SPIF(0)", "SPIF_comm(0)", "SPIF(1)"}},
        {"\\*\\*BDPOMP\\s+%1\\s", {"BDPOMP"}},
        {"\\*\\*TEMPO\\s+%1\\s+blocking suppression delay", {"TEMPO_pomp"}},
        {"\\*\\*X1\\s+%1\\s", {"Réac_zone(1)"}},
        {"\\*\\*X2\\s+%1\\s", {"Réac_zone(2)"}},
        {"\\*\\*X3\\s+%1\\s", {"Réac_zone(3)"}},
        {"\\*\\*X4\\s+%1\\s", {"Réac_zone(4)"}},
        {"\\*\\*X5\\s+%1\\s", {"Réac_zone(5)"}},
        {"\\*\\*RMOR\\s+%1\\s", {"rmor"}},
        {"\\*\\*RBIR\\s+%1\\s", {"rbir"}},
        {"\\*\\*RMOC\\s+%1\\s", {"rmoc"}},
        {"\\*\\*RBIC\\s+%1\\s", {"rbic"}},
        {"FFUS[^*]*\\*\\*TEMPO\\s+%1\\s+[^*]*\\*\\*ISEUIL\\s+%2\\s", {"Tempo_FFUS", "ISeuil"}},
        {"\\*SEALIN\\s.*\\s%1\\s+In", {"SEALIN_seuil"}},
        {"ENCLEN[^*]*\\*\\*ISEUIL\\s+%1\\s", {"Iseuil_divers"}},
    };
    return r;
}

// The rows printed only on paper whose primary is not the secondary as
// printed times the ratio, rounded as a number cell prints it.
QStringList primairesFaux(const QStringList& pages, const QStringList& libelles, double rapport) {
    const QString papier = pages.mid(1).join(QStringLiteral("\n"));
    const auto nombre = [](QString t) { return t.remove(QLatin1Char(' ')).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(); };
    QStringList faux;
    for (const QString& l : libelles) {
        const QRegularExpression ligne(QRegularExpression::escape(l) +
                                       QStringLiteral("\\s+(-?\\d[\\d ]*(?:,\\d+)?)\\s*Ω/\\w+\\.?\\s+"
                                                      "(-?\\d[\\d ]*(?:,\\d+)?)\\s*Ω"));
        const QRegularExpressionMatch m = ligne.match(papier);
        if (!m.hasMatch()) {
            faux << l + ": not printed";
            continue;
        }
        const double s = nombre(m.captured(1)), p = nombre(m.captured(2));
        if (std::fabs(auCentieme(s * rapport) - p) > 1e-6)
            faux << QStringLiteral("%1: %2 × %3 printed %4").arg(l, m.captured(1)).arg(rapport).arg(m.captured(2));
    }
    return faux;
}

void dechargeTout() {
    dechargeFenetresReglage();
    decharge<frmPXLN_p>();
}

}  // namespace

class TestPapierPXL : public QObject {
    Q_OBJECT
    FichiersPdf pdf;

    // The relay proposed on the line: kv kV, km km, current transformers
    // primaire / secondaire A, the main window open.
    static bool relais(int code, int kv, double km, int32_t primaire, float secondaire) {
        dechargeTout();
        decharge<frmDémarre>();
        nettoyageTest();
        charge<frmDémarre>();
        ligneDuNiveau(code, kv, km, primaire, secondaire);
        selection.nomDepart = QStringLiteral("WEPPES");
        selection.numeroProtection = 1;
        core.modeReglerTout = true;
        chargeProtection(true);
        return reglages.calcul.calcule();
    }

    // "set" in the mode given: `dans` acts in the window, whose values are
    // then read as shown, and OK; then the whole report is printed.
    QStringList regleEtImprime(bool proposition, const std::vector<Rangee>& rangees,
                               std::map<QString, QString>& lus, const std::function<void(QDialog*)>& dans) {
        core.modeReglerTout = proposition;
        ScriptModal::ajoute([&](QDialog* d) {
            if (dans) dans(d);
            litFenetre(d, rangees, lus);
            reglage_test::clique(d, "Command1");
        });
        chargeProtection(false);
        ScriptModal::vide();
        impression.nomPolice = "Arial";
        impression.uniteImpression = 1.0;
        options.partiesImprimees = {true, true, true};
        options.nombreCopies = 1;
        const QString fichier = pdf.suivant();
        imprimeDemarre();
        return pagesDuPdf(fichier);
    }

    // What is typed in the modified runs.
    static void tapeDans(QDialog* d, const QString& onglet, const QString& boite, const QString& texte) {
        reglage_test::clique(d, onglet);
        saisit(controle<QLineEdit>(d, boite), texte);
    }

private slots:
    void initTestCase() {
        preparationTest();
        QVERIFY(pdf.valide());
    }
    void cleanup() {
        dechargeTout();
        decharge<frmDémarre>();
        laisseEvenements();
    }

    // Each model on a 5 A and a 1 A line, proposed, then modified: what the
    // user types in the modified runs, and what is read of the window as OK
    // is clicked.
    void papier_data() {
        QTest::addColumn<int>("modele");
        QTest::addColumn<int>("kv");
        QTest::addColumn<double>("km");
        QTest::addColumn<int>("primaire");
        QTest::addColumn<float>("secondaire");
        QTest::addColumn<bool>("proposition");
        for (int modele : {5, 6, 7})
            for (bool p : {true, false}) {
                const char* nom = modele == 5 ? "PXLC" : modele == 6 ? "PXLP" : "PXLN";
                const char* mode = p ? "proposal" : "modified";
                QTest::addRow("%s, 63 kV 30 km, 2000/5, %s", nom, mode) << modele << 63 << 30.0 << 2000 << 5.0f << p;
                QTest::addRow("%s, 225 kV 60 km, 1000/1, %s", nom, mode) << modele << 225 << 60.0 << 1000 << 1.0f << p;
            }
    }
    void papier() {
        QFETCH(int, modele);
        QFETCH(int, kv);
        QFETCH(double, km);
        QFETCH(int, primaire);
        QFETCH(float, secondaire);
        QFETCH(bool, proposition);
        QVERIFY(relais(modele, kv, km, primaire, secondaire));
        // The rows read in the window, and those the report prints: the
        // accessory's page with a 5 A relay only.
        std::vector<Rangee> lues, imprimees;
        const auto ajoute = [](std::vector<Rangee>& v, const std::vector<Rangee>& r) { v.insert(v.end(), r.begin(), r.end()); };
        ajoute(lues, modele == 5 ? rangeesPXLC() : modele == 6 ? rangeesPXLP() : rangeesPXLN());
        imprimees = lues;
        if (modele == 5) {
            ajoute(lues, rangeesPSEL());
            if (secondaire == 5) ajoute(imprimees, rangeesPSEL());
        }
        if (modele == 7) ajoute(imprimees, rangeesFeuillePXLN());
        std::map<QString, QString> lus;
        QStringList faux;
        const QStringList pages = regleEtImprime(proposition, lues, lus, [&](QDialog* d) {
            switch (modele) {
            case 5:
                if (proposition) break;
                tapeDans(d, "TitreOnglet(0)", "txtX1_bt", "2,5");
                tapeDans(d, "TitreOnglet(0)", "txtX4_bt", "10");
                tapeDans(d, "TitreOnglet(3)", "txtt1dés", "123");
                tapeDans(d, "TitreOnglet(3)", "txtt2dés", "985");
                tapeDans(d, "TitreOnglet(4)", "txtpselrdésbt", "7");
                tapeDans(d, "TitreOnglet(4)", "txtpselxavaldésbt", "7,25");
                break;
            case 6: {
                // The pick-up typed again at the value the proposal desired
                // sets the same wheels.
                reglage_test::clique(d, "TitreOnglet(2)");
                const QString n4 = controle<QLabel>(d, "txtN4")->text();
                auto* x4 = controle<QLineEdit>(d, "txtX4_bt");
                saisit(x4, x4->text());
                if (controle<QLabel>(d, "txtN4")->text() != n4)
                    faux << "N4 " + n4 + " proposed, " + controle<QLabel>(d, "txtN4")->text() + " typed again";
                if (proposition) break;
                tapeDans(d, "TitreOnglet(1)", "txtx1_bt", "2,5");
                tapeDans(d, "TitreOnglet(1)", "txtx2_bt", "3,33");
                tapeDans(d, "TitreOnglet(4)", "txtT2dés", "1234");
                tapeDans(d, "TitreOnglet(4)", "txtT5dés", "250");
                break;
            }
            default:
                if (!proposition) {
                    tapeDans(d, "TitreOnglet(1)", "txt_rmoc_bt", "23");
                    tapeDans(d, "TitreOnglet(3)", "txtT1", "95");
                    tapeDans(d, "TitreOnglet(3)", "txtT2", "404");
                    tapeDans(d, "TitreOnglet(2)", "txtX(1)", "80,5");
                }
                // The parameter sheet of a new setting, confirmed after one
                // list is changed.
                ScriptModal::ajoute([&](QDialog* f) {
                    controle<QComboBox>(f, "HF")->setCurrentIndex(2);
                    litFenetre(f, rangeesFeuillePXLN(), lus);
                    reglage_test::clique(f, "Command1");
                    if (!f->isHidden()) faux << "the parameter sheet refused its own values";
                });
                reglage_test::clique(d, "Command2");
                break;
            }
        });
        faux << ecarts(pages, imprimees, lus);
        if (modele == 6)
            faux << primairesFaux(pages,
                                  {"Against the close substation", "on the limit of first zone reach",
                                   "Backward single phase pick up : X'5", "Forward out of step reactance",
                                   "Backward out of step reactance"},
                                  reseau.rapportImpedance);
        if (modele == 7)
            faux << primairesFaux(pages,
                                  {"First zone reactance", "Second zone reactance", "Third zone reactance",
                                   "Forward pick up reactance", "Backward pick up reactance"},
                                  reseau.rapportImpedance);
        QVERIFY2(faux.isEmpty(), qPrintable(faux.join("\n") + "\n---\n" + pages.mid(1).join("\f")));
    }

    // PXLP with its out-of-step function switched off: the window leaves
    // delta and its band empty, and the paper prints no delta nor band
    // either (not the 0.01 held meanwhile), the rest as the window shows it.
    void pxlpSansPompage() {
        QVERIFY(relais(6, 400, 80, 2000, 1));
        std::vector<Rangee> rangees;
        for (const Rangee& r : rangeesPXLP())
            if (!r.controles.contains(QStringLiteral("txtdelta")) && !r.controles.contains(QStringLiteral("txtlargeBT")))
                rangees.push_back(r);
        std::map<QString, QString> lus;
        const QStringList pages = regleEtImprime(false, rangees, lus, [&](QDialog* d) {
            reglage_test::clique(d, "TitreOnglet(2)");
            auto* pompage = controle<QAbstractButton>(d, "chkPompage");
            QVERIFY(pompage && pompage->isChecked());
            pompage->click();
        });
        // The window opened again on the confirmed setting.
        QString delta = QStringLiteral("?"), bande = QStringLiteral("?");
        ScriptModal::ajoute([&](QDialog* d) {
            delta = controle<QLineEdit>(d, "txtdelta")->text();
            bande = controle<QLabel>(d, "txtlargeBT")->text();
            reglage_test::clique(d, "Command1");
        });
        chargeProtection(false);
        ScriptModal::vide();
        QCOMPARE(delta, QString());
        QCOMPARE(bande, QString());
        QStringList faux = ecarts(pages, rangees, lus);
        const QString papier = pages.mid(1).join(QStringLiteral("\n"));
        if (!papier.contains(QRegularExpression(QStringLiteral("Delta\\s+\\(\\s*Δ\\s*\\) =\\s+no out of step\\s*\\n"))))
            faux << "Delta: not printed \"no out of step\"";
        if (papier.contains(QStringLiteral("band width"))) faux << "band width printed";
        if (!papier.contains(QRegularExpression(QStringLiteral("Out of step\\s+no\\s*\\n")))) faux << "Out of step: not \"no\"";
        QVERIFY2(faux.isEmpty(), qPrintable(faux.join("\n") + "\n---\n" + papier));
    }

    // A current transformer of 1, 5 or 3.3 A secondary (1200 A primary):
    // the line page prints ki as the ratio of the currents the user gave
    // (1200 / 3.3, not over the 3.2999999523 the secondary is held as) and
    // kz from it; PXLC's primary ir, 0.2 × 1200 A a step whatever the
    // secondary, prints whole; the ir box takes 15 steps of 0.2 In.
    void courantSecondaire_data() {
        QTest::addColumn<float>("secondaire");
        QTest::addColumn<QString>("ki");
        QTest::addColumn<QString>("kz");
        QTest::addColumn<double>("irMaxi");
        QTest::newRow("1 A") << 1.0f << "1200" << "1,83" << 3.0;
        QTest::newRow("5 A") << 5.0f << "240" << "9,17" << 15.0;
        QTest::newRow("3.3 A") << 3.3f << "363,636363636364" << "6,05" << 9.9;
    }
    void courantSecondaire() {
        QFETCH(float, secondaire);
        QFETCH(QString, ki);
        QFETCH(QString, kz);
        QFETCH(double, irMaxi);
        QVERIFY(relais(5, 225, 60, 1200, secondaire));
        std::map<QString, QString> lus;
        double bas = -1, haut = -1;
        const QStringList pages = regleEtImprime(true, {}, lus, [&](QDialog* d) {
            plageDe(controle<QLineEdit>(d, "txtir"), bas, haut);
        });
        const QString papier = pages.join(QStringLiteral("\n"));
        const QString cellule = QStringLiteral("CT\\s+:\\s+1200/%1\\s+Un\\s+:\\s+225000 V\\s+ku\\s+:\\s+2200\\s+ki\\s+:\\s+%2\\s+"
                                               "⇒\\s*kz :\\s+%3\\n")
                                    .arg(formateNombre(secondaire, QStringLiteral("0.#")), ki, kz);
        QVERIFY2(papier.contains(QRegularExpression(cellule)), qPrintable(cellule + "\n" + papier));
        const QRegularExpression ir(QStringLiteral("Residual current threshold : ir\\s+\\(I\\) =\\s+(\\d+)\\s+[\\d,]+\\s+A\\s+(\\S+)\\s+A"));
        const QRegularExpressionMatch m = ir.match(papier);
        QVERIFY2(m.hasMatch(), qPrintable(papier));
        QCOMPARE(m.captured(2), QString::number(240 * m.captured(1).toInt()));
        QCOMPARE(bas, 0.0);
        QCOMPARE(haut, irMaxi);
    }

    // A PXLC setting whose desired values are put back as a superposition
    // slot restores them (no wheel is kept there), then opened to modify:
    // the window and the paper show the wheels and set values of those
    // values, never those another setting left.
    void pxlcDesValeursRemises() {
        QVERIFY(relais(5, 63, 30, 2000, 5));
        EtatReglages& r = reglages;
        r.PXLC_ir = 2;
        r.PD3A_ko_reg = 0.9;
        r.PD3A_teta = 60;
        r.PXLC_pselxavaldesbt = 7.25;
        // The slot put back is made the confirmed setting, as the
        // superposition's edit buttons do.
        reglage_test::reglageConfirme(5);
        std::vector<Rangee> rangees = rangeesPXLC();
        rangees.insert(rangees.end(), rangeesPSEL().begin(), rangeesPSEL().end());
        std::map<QString, QString> lus;
        const QStringList pages = regleEtImprime(false, rangees, lus, {});
        const QStringList faux = ecarts(pages, rangees, lus);
        QVERIFY2(faux.isEmpty(), qPrintable(faux.join("\n")));
        const std::map<QString, QString> attendus = {
            {"txtPir", "2"},        {"txtir_réglé", "2,0"},    {"txtPko", "9"},      {"txtko_réglé", "0,9"},
            {"txtPTETA", "9"},      {"txtTETA_réglé", "60"},   {"txtpselrc2", "9"},  {"txtPselrc1", "2"},
            {"txtpselxavalregbt", "7,20"}};
        for (const auto& [nom, valeur] : attendus) QCOMPARE(lus[nom], valeur);
    }
};

QTEST_MAIN(TestPapierPXL)
#include "tst_papier_pxl.moc"
