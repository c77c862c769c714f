// A function switched off in a settings window (out-of-step blocking,
// signalling, the image, the PSEL 3002) brings no gap of its own, in the
// window, the diagnostics or on paper, and switching it off or on changes
// no value typed in the window.
#include "core/diagnostics.h"
#include "core/etat_impression.h"
#include "core/fenetres.h"
#include "core/modeles.h"
#include "core/options.h"
#include "core/outils.h"
#include "core/selection.h"
#include "core/variables.h"
#include "fenetre_papier.h"
#include "network/donnees_reseau.h"
#include "outils_reglage.h"
#include "outils_test.h"
#include "pdf_test.h"
#include "rapport_test.h"
#include "reglage_test.h"
#include "relaycalc/reglages.h"
#include "reseau_test.h"

#include <QAbstractButton>
#include <QRadioButton>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

namespace {
// The lines of the table.
enum class Ligne { depart1500, depart400, maille225, l400kV };
void prepareLigne(Ligne l, int32_t modele) {
    switch (l) {
    case Ligne::depart1500: depart63(modele, 1500, 5); break;
    case Ligne::depart400: depart63(modele, 400, 5); break;
    case Ligne::maille225: reseauMaille225(modele); break;
    case Ligne::l400kV: ligne400kV(modele); break;
    }
}

// The gaps of the function: its checks' flags, the gaps that name it (a name
// ending in ":" is a gap's whole name), and the window's notes naming it.
QStringList ecartsDeLaFonction(const QList<int>& controles, const QStringList& noms, QWidget* fenetre) {
    QStringList vus;
    for (int n : controles)
        if (diag.diagDiscordance[size_t(n - 1)]) vus << QStringLiteral("check %1").arg(n);
    for (const Ecart& e : diag.ecarts) {
        if (controles.contains(e.controle)) vus << QStringLiteral("gap of check %1: ").arg(e.controle) + texteEcart(e);
        for (const QString& nom : noms)
            if ((e.reglage + ':').contains(nom, Qt::CaseInsensitive)) vus << QStringLiteral("gap: ") + texteEcart(e);
    }
    if (fenetre)
        if (auto* t = fenetre->findChild<QPlainTextEdit*>("txtEcarts"))
            for (const QString& nom : noms)
                if (t->toPlainText().contains(nom, Qt::CaseInsensitive)) vus << QStringLiteral("window: ") + nom;
    return vus;
}

// The values of the typed boxes, as their texts read.
QStringList textes(QWidget* d, const QStringList& boites) {
    QStringList t;
    for (const QString& b : boites) {
        auto* box = controle<QLineEdit>(d, b);
        bool ok = false;
        const double v = box ? QLocale().toDouble(box->text(), &ok) : 0;
        t << (!box ? QStringLiteral("<none>") : ok ? QString::number(v) : box->text());
    }
    return t;
}

// A click on a control of the window, its page brought to the front first.
void clique(QWidget* d, const QString& nom) {
    QWidget* c = controle(d, nom);
    if (!c) {
        QTest::qFail(qPrintable("no control " + nom), __FILE__, __LINE__);
        return;
    }
    auto* w = dynamic_cast<FenetreReglage*>(d);
    const int page = w ? reglage_test::pageDe(w, c) : -1;
    if (page >= 0 && page != w->ongletCourant)
        QTest::mouseClick(controle(d, nomIndexe(QStringLiteral("TitreOnglet"), page)), Qt::LeftButton);
    // An option or check box over its mark: a box stretched along its row
    // takes no click beyond its caption.
    if (auto* b = qobject_cast<QAbstractButton*>(c); b && b->isCheckable())
        QTest::mouseClick(c, Qt::LeftButton, Qt::NoModifier, QPoint(6, c->height() / 2));
    else
        QTest::mouseClick(c, Qt::LeftButton);
}

// Whether the switch is on: a check box ticked, or the option that puts the
// function off not chosen.
bool allumee(QWidget* d, const QString& eteint) {
    auto* b = controle<QAbstractButton>(d, eteint);
    return qobject_cast<QRadioButton*>(b) ? !b->isChecked() : b->isChecked();
}
}  // namespace

class TestFonctionsEteintes : public QObject {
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

    // For each switch of the twelve models, in "Return" and in "Modify":
    // values typed, the function off (its own gaps go; the typed values
    // stand), on again (they come back; the typed values stand), off again
    // and OK (the setting confirmed has none of them).
    void fonctionEteinte_data() {
        QTest::addColumn<int>("modele");
        QTest::addColumn<int>("ligne");
        // The control that puts the function off: a check box, or the
        // option that does; and the option that puts it back on.
        QTest::addColumn<QString>("eteint");
        QTest::addColumn<QString>("allume");
        // The checks and the gaps that guard the function (empty: none; a
        // line where they fail with the function on).
        QTest::addColumn<QList<int>>("controles");
        QTest::addColumn<QStringList>("noms");
        // (tab, box, text) typed before the switch.
        QTest::addColumn<QStringList>("saisies");
        const struct {
            const char* nom;
            int modele;
            Ligne ligne;
            const char* eteint;
            const char* allume;
            QList<int> controles;
            QStringList noms;
            QStringList saisies;
        } lignes[] = {
            {"SA 511, signalling", codeSA511, Ligne::maille225, "chkTéléaction", "chkTéléaction", {}, {},
             {"0", "txtx1", "7,5"}},
            {"EPAC, no zone blocked", codeEpac, Ligne::depart400, "verap(0)", "verap(2)", {9, 11},
             {"out of step"}, {"3", "txt_deltar", "2,5"}},
            {"PD3A, out of step", codePD3A, Ligne::depart400, "chkpompage", "chkpompage", {16, 19},
             {"out-of-step", "out of step"}, {"1", "Txtrd_bt", "12"}},
            {"PD3A, signalling", codePD3A, Ligne::maille225, "chkTéléaction", "chkTéléaction", {}, {},
             {"0", "txtX1_bt", "6,5"}},
            {"PDS, signalling", codePDS, Ligne::maille225, "chkTéléaction", "chkTéléaction", {}, {},
             {"0", "txtX1_bt", "6,5"}},
            {"PXLC, signalling", codePXLC, Ligne::maille225, "chkTéléaction", "chkTéléaction", {}, {},
             {"0", "txtX1_bt", "6,5"}},
            {"PXLC, PSEL 3002", codePXLC, Ligne::depart400, "chkpsel(1)", "chkpsel(0)", {}, {"PSEL"},
             {"4", "txtpselxavaldésbt", "3,2"}},
            {"PXLP, out of step", codePXLP, Ligne::depart400, "chkPompage", "chkPompage", {37, 40},
             {"out of step"}, {"0", "txtX1_bt", "0,5"}},
            {"PXLP, signalling", codePXLP, Ligne::maille225, "chkTéléaction", "chkTéléaction", {}, {},
             {"0", "txtX1_bt", "6,5"}},
            {"PXLN, no zone blocked", codePXLN, Ligne::depart400, "chk_Aucune", "chk_zone2", {46, 48},
             {"out of step"}, {"1", "txt_deltar", "2,5"}},
            {"PXLN, signalling", codePXLN, Ligne::maille225, "chkTéléaction", "chkTéléaction", {}, {},
             {"1", "txt_deltar", "2,5"}},
            {"RAZOA, out of step", codeRAZOA, Ligne::depart1500, "chkPompage", "chkPompage", {52, 53, 55},
             {"out of step"}, {"0", "txtX1_bt", "3,5"}},
            {"RAZOA, signalling", codeRAZOA, Ligne::maille225, "chkTéléaction", "chkTéléaction", {}, {},
             {"0", "txtX1_bt", "7,5"}},
            {"REL 100, out of step", codeREL100, Ligne::depart1500, "chkPompage", "chkPompage", {59, 61},
             {"out-of-step", "out of step"}, {"0", "txtx3", "6"}},
            {"REL 100, signalling", codeREL100, Ligne::maille225, "chkTéléaction", "chkTéléaction", {}, {},
             {"0", "txtx3", "26"}},
            {"REZ1, signalling", codeREZ1, Ligne::maille225, "chkTéléaction", "chkTéléaction", {}, {},
             {"0", "txt_x_apdes", "40"}},
            {"RXAP, out of step", codeRXAP, Ligne::depart1500, "chkPompage", "chkPompage", {73, 75},
             {"out of step", "MRAP"}, {"1", "txtmr", "2"}},
            {"RXAP, image", codeRXAP, Ligne::l400kV, "chkimag(1)", "chkimag(0)", {}, {"Image:"},
             {"1", "txtmr", "2"}},
            {"S321-5, out of step", codeS321, Ligne::depart400, "chkPompage", "chkPompage", {83, 86},
             {"X1T6", "X1B6", "R1R6", "R1L6", "X1T5", "X1B5", "R1R5", "R1L5"}, {"1", "txtx1t6_bt", "5"}},
        };
        for (bool retour : {true, false})
            for (const auto& l : lignes)
                QTest::newRow(qPrintable(QString(l.nom) + (retour ? ", Return" : ", Modify")))
                    << l.modele << (int(l.ligne) + (retour ? 100 : 0)) << QString::fromUtf8(l.eteint)
                    << QString::fromUtf8(l.allume) << l.controles << l.noms << l.saisies;
    }
    void fonctionEteinte() {
        QFETCH(int, modele);
        QFETCH(int, ligne);
        QFETCH(QString, eteint);
        QFETCH(QString, allume);
        QFETCH(QList<int>, controles);
        QFETCH(QStringList, noms);
        QFETCH(QStringList, saisies);
        const bool retour = ligne >= 100;
        prepareLigne(Ligne(ligne % 100), modele);
        QStringList boites;
        for (int i = 1; i < saisies.size(); i += 3) boites << saisies[i];
        QStringList tapes, apresArret, apresRetour, eteinte, rallumee, avant;
        regleParLaFenetre(modele, retour, {}, [&](QDialog* d) {
            // The function on, the values typed.
            if (!allumee(d, eteint)) clique(d, allume);
            for (int i = 0; i + 2 < saisies.size(); i += 3) {
                clique(d, nomIndexe(QStringLiteral("TitreOnglet"), saisies[i].toInt()));
                saisit(controle<QLineEdit>(d, saisies[i + 1]), saisies[i + 2]);
            }
            tapes = textes(d, boites);
            avant = ecartsDeLaFonction(controles, noms, d);
            clique(d, eteint);
            apresArret = textes(d, boites);
            eteinte = ecartsDeLaFonction(controles, noms, d);
            clique(d, allume);
            apresRetour = textes(d, boites);
            rallumee = ecartsDeLaFonction(controles, noms, d);
            clique(d, eteint);
            // In "Return" OK proposes around the typed values: kept.
            if (retour) repondModal("Command1(1)");
        });
        // The line makes the function's gaps show while it is on.
        if (!controles.isEmpty() || !noms.isEmpty()) QVERIFY2(!avant.isEmpty(), "no gap of the function while on");
        QVERIFY2(eteinte.isEmpty(), qPrintable(eteinte.join("\n")));
        QCOMPARE(apresArret, tapes);
        QCOMPARE(apresRetour, tapes);
        QCOMPARE(rallumee.isEmpty(), avant.isEmpty());
        // Confirmed off: none of its gaps.
        const QStringList confirme = ecartsDeLaFonction(controles, noms, nullptr);
        QVERIFY2(confirme.isEmpty(), qPrintable(confirme.join("\n")));
    }

    // REL 100, RXAP and RAZOA on the feeder: the function off, the window
    // confirmed; neither the diagnostics window nor the paper tells a gap of
    // it, and RXAP's pick-up typed 2 is the one confirmed and printed.
    void papierFonctionEteinte_data() {
        QTest::addColumn<int>("modele");
        QTest::addColumn<QStringList>("saisies");
        QTest::newRow("REL 100") << int(codeREL100) << QStringList{"0", "txtx3", "6"};
        QTest::newRow("RXAP") << int(codeRXAP) << QStringList{"1", "txtmr", "2"};
        QTest::newRow("RAZOA") << int(codeRAZOA) << QStringList{"1", "txtz2_bt", "10"};
    }
    void papierFonctionEteinte() {
        QFETCH(int, modele);
        QFETCH(QStringList, saisies);
        depart63(modele, 1500, 5);
        bool avant = false;
        QString tape;
        regleParLaFenetre(modele, false, {}, [&](QDialog* d) {
            if (!controle<QAbstractButton>(d, "chkPompage")->isChecked()) clique(d, "chkPompage");
            clique(d, nomIndexe(QStringLiteral("TitreOnglet"), saisies[0].toInt()));
            saisit(controle<QLineEdit>(d, saisies[1]), saisies[2]);
            tape = controle<QLineEdit>(d, saisies[1])->text();
            avant = diag.ecarts.end() != std::find_if(diag.ecarts.begin(), diag.ecarts.end(), [](const Ecart& e) {
                        return texteEcart(e).contains(QRegularExpression("out.of.step", QRegularExpression::CaseInsensitiveOption));
                    });
            clique(d, "chkPompage");
        });
        QVERIFY2(avant, "no out-of-step gap while on");
        QVERIFY(!reglages.PD3A_Pompage);
        // The window reopened shows the value typed.
        std::map<QString, QString> vu;
        core.modeReglerTout = false;
        ScriptModal::ajoute([&](QDialog* d) {
            vu = vueReglage(d);
            clique(d, "Command1");
        });
        montreFenetreReglage(modele);
        QCOMPARE(vu.at(saisies[1]), tape);
        QCOMPARE(vu.at("chkPompage"), QString("-"));

        const QString fichier = imprimeToutSurPdf(pdf);
        const QStringList pages = pagesDuPdf(fichier);
        QVERIFY(!pages.isEmpty());
        const qsizetype debut = pages[0].indexOf("Diagnostics");
        QVERIFY(debut >= 0);
        const QString diagnostics = pages[0].mid(debut);
        QVERIFY2(!diagnostics.contains(QRegularExpression("out.of.step|Z2 might", QRegularExpression::CaseInsensitiveOption)),
                 qPrintable(diagnostics));
        // The pick-up typed is the one printed.
        if (modele == codeRXAP)
            QVERIFY2(pages.join("\n").contains(QRegularExpression("radius of pick up circle\\s+\\(MR\\) =\\s+2,00")),
                     qPrintable(pages.join("\n")));
    }
};

QTEST_MAIN(TestFonctionsEteintes)
#include "tst_fonctions_eteintes.moc"
