// One rule per value, on the user's road on the display: a switch changes
// only what it names (in "Modify" and in "Return" answered "Keep"), the
// same values typed in any order give the same setting, a value worked out
// from typed ones follows the same rule on every road, and what the window
// shows is what OK confirms and the paper prints.
#include "app/demarrage.h"
#include "app/frmDemarre.h"
#include "core/diagnostics.h"
#include "core/etat_impression.h"
#include "core/fenetres.h"
#include "core/format.h"
#include "core/messages.h"
#include "core/modeles.h"
#include "core/outils.h"
#include "core/selection.h"
#include "core/variables.h"
#include "network/calcul.h"
#include "network/donnees_reseau.h"
#include "outils_test.h"
#include "pdf_test.h"
#include "pilote.h"
#include "rapport_test.h"
#include "relaycalc/calcul_rxap.h"
#include "relaycalc/fiches.h"
#include "relaycalc/reglages.h"
#include "relayforms/fenetre_reglage.h"
#include "relayforms/frmPXLP.h"
#include "relayforms/frmSA511.h"
#include "outils_reglage.h"
#include "reglage_test.h"
#include "reseau_test.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTest>
#include <cmath>

namespace {
QString texte(QWidget* w, const QString& nom) {
    if (auto* b = controle<QLineEdit>(w, nom)) return b->text();
    if (auto* l = controle<QLabel>(w, nom)) return l->text();
    return QStringLiteral("<no %1>").arg(nom);
}

QString ecarts(QWidget* w) { return controle<QPlainTextEdit>(w, "txtEcarts")->toPlainText(); }

const EtatReglages& confirme(int modele) {
    static const EtatReglages vide{};
    const ReglageConfirme* r = reglageConfirme(modele);
    if (!r) QTest::qFail("no setting confirmed", __FILE__, __LINE__);
    return r ? r->reglages : vide;
}
}  // namespace

class TestRegleUnique : public QObject {
    Q_OBJECT
    FichiersPdf pdf;

    // The line entered and both network windows confirmed for it, the main
    // window on the screen.
    void ouvre(int modele, int kv, double km, int32_t primaire, float secondaire) {
        ligneDuNiveau(modele, kv, km, primaire, secondaire);
        selection.nomDepart = "VALLON";
        entreSelection(false);
        core.optionsReseauSaisies = core.valeursReseauSaisies = true;
        charge<frmDémarre>()->show();
    }

    // RXAP on a 150 kV 35 km line (0,12 + j0,405 Ω/km) on 1200/1, where the
    // largest pick-up circle does not reach the line's far end, `tri` A in
    // the three-phase and maximal load cases.
    static void ligne150kV(double tri) {
        ligneDuNiveau(codeRXAP, 150, 35, 1200, 1);
        EtatReseau& r = reseau;
        r.trXL[1] = 0.405 * 35;
        r.trRL[1] = 0.12 * 35;
        r.trZL[1] = std::hypot(r.trXL[1], r.trRL[1]);
        r.trPhi[1] = std::atan(r.trXL[1] / r.trRL[1]);
        if (tri > 0) r.transitTri = r.transitMax = tri;
        calculReseau();
    }

    // "set" in the mode named ("chkréglertout": Return, "chkpanneauprotection":
    // Modify), the window of that name in front.
    static Pilote& regle(Pilote& p, const QString& mode, const QString& fenetre) {
        return p.dans("frmDémarre").clique(mode).clique("cmdextra").dans(fenetre);
    }

private slots:
    void initTestCase() {
        preparationTest();
        QVERIFY(pdf.valide());
    }
    void init() {
        nettoyageTest();
        pdf.suivant();
    }
    void cleanup() {
        dechargeFenetresReglage();
        decharge<frmDémarre>();
        laisseEvenements();
    }

    // PD3A in "Modify": Rd typed, "Out of step" unticked: the bands go,
    // Rd stays as typed and set as the window shows it, and OK confirms it.
    void pompagePD3AGardeRd() {
        ouvre(codePD3A, 225, 50, 2000, 1);
        Pilote p;
        QString regleAvant, regleApres, bande, notes;
        regle(p, "chkpanneauprotection", "frmPD3A")
            .clique("TitreOnglet(1)")
            .cliqueSi("chkpompage", [](QWidget* c) { return !static_cast<QAbstractButton*>(c)->isChecked(); }, 6)
            .tape("Txtrd_bt", "33")
            .touche(Qt::Key_Tab)
            .alors([&](QWidget* w) { regleAvant = texte(w, "txtrreg_HT"); })
            .clique("chkpompage", 6)
            .alors([&](QWidget* w) {
                regleApres = texte(w, "txtrreg_HT");
                bande = texte(w, "txtdeltar");
                notes = ecarts(w);
            })
            .clique("Command1")
            .dans("frmDémarre");
        QVERIFY2(p.roule(), qPrintable(p.erreur()));
        QCOMPARE(regleApres, regleAvant);
        QCOMPARE(bande, QString("0,00"));
        const EtatReglages& r = confirme(codePD3A);
        QVERIFY(!r.PD3A_Pompage);
        QCOMPARE(r.PD3A_Rd_bt, 33.0);
        QCOMPARE(formateNombre(r.PD3A_rreg_HT, "#0.00"), regleAvant);
        QCOMPARE(r.PD3A_deltar, 0.0f);
    }

    // PXLP's "Out of step" cleared sets the function alone: X4, X5 and k5
    // stay as the window shows them, in "Modify" and in "Return" (X4 typed,
    // kept at OK); OK confirms the function off and the X4 shown.
    void pompagePXLPGardeX4X5_data() {
        QTest::addColumn<bool>("retour");
        QTest::newRow("Modify") << false;
        QTest::newRow("Return, Keep") << true;
    }
    void pompagePXLPGardeX4X5() {
        QFETCH(bool, retour);
        ouvre(codePXLP, 225, 50, 2000, 1);
        const QStringList noms{"txtX4_bt", "txtX4reg_BT", "txtN4", "txtX5_bt", "txtX5reg_BT", "txtpk5"};
        const auto lit = [&](QWidget* w) {
            QStringList t;
            for (const QString& n : noms) t << n + "=" + texte(w, n);
            return t;
        };
        QStringList avant, apres;
        Pilote p;
        regle(p, retour ? "chkréglertout" : "chkpanneauprotection", "frmPXLP").clique("TitreOnglet(2)");
        p.cliqueSi("chkPompage", [](QWidget* c) { return !static_cast<QAbstractButton*>(c)->isChecked(); }, 6);
        if (retour) p.tape("txtX4_bt", "30").touche(Qt::Key_Tab);
        p.alors([&](QWidget* w) { avant = lit(w); })
            .clique("chkPompage", 6)
            .alors([&](QWidget* w) { apres = lit(w); })
            .clique("Command1");
        // Nothing is proposed over what the switch left: no question at OK.
        p.dans("frmDémarre");
        QVERIFY2(p.roule(), qPrintable(p.erreur()));
        QCOMPARE(apres, avant);
        const EtatReglages& r = confirme(codePXLP);
        QVERIFY(!r.PD3A_Pompage);
        QCOMPARE(formateNombre(r.PD3A_X4_bt, "##0.00"), avant.first().section('=', 1));
    }

    // In "Return", values typed, a function switched (PD3A's and PXLC's
    // acceleration, PXLN's blocked zones), every question answered "Keep":
    // OK confirms what was typed, and the window opened again shows it.
    void retourBasculeGarde_data() {
        QTest::addColumn<int>("modele");
        QTest::addColumn<QString>("fenetre");
        // The road: "t:n" tab n; "b:box=text" typed and left by Tab; "c:name"
        // a click; "+:name" a check box ticked where it is not; "k" the
        // proposal's question answered "Keep"; "r" the return question
        // answered "Keep"; "ok" OK.
        QTest::addColumn<QStringList>("route");
        // The boxes typed, as the window opened again must show them.
        QTest::addColumn<QStringList>("tapes");
        QTest::newRow("PD3A, acceleration")
            << int(codePD3A) << "frmPD3A"
            << QStringList{"t:1", "b:Txtrd_bt=5,26", "b:Txtteta=60", "t:0", "r", "t:1", "+:chkTéléaction",
                           "c:chkVerrouillage", "c:chkaccélération", "ok"}
            << QStringList{"Txtrd_bt=5,26", "Txtteta=60"};
        QTest::newRow("PD3A, acceleration on the page")
            << int(codePD3A) << "frmPD3A"
            << QStringList{"t:1", "b:Txtrd_bt=5,26", "b:Txtteta=60", "+:chkTéléaction", "c:chkVerrouillage",
                           "c:chkaccélération", "ok"}
            << QStringList{"Txtrd_bt=5,26", "Txtteta=60"};
        QTest::newRow("PXLC, acceleration")
            << int(codePXLC) << "frmPXLC"
            << QStringList{"t:4", "b:txtpselxavaldésbt=20,00", "t:2", "r", "+:chkTéléaction", "c:chkVerrouillage",
                           "c:chkAccélération", "ok"}
            << QStringList{"txtpselxavaldésbt=20,00"};
        QTest::newRow("PXLN, blocked zones")
            << int(codePXLN) << "frmPXLN"
            << QStringList{"t:3", "b:txtT2=300", "t:0", "r", "c:chk_zone2", "c:chk_Aucune", "ok"}
            << QStringList{"txtT2=300"};
    }
    void retourBasculeGarde() {
        QFETCH(int, modele);
        QFETCH(QString, fenetre);
        QFETCH(QStringList, route);
        QFETCH(QStringList, tapes);
        ouvre(modele, 225, 50, 2000, 1);
        Pilote p;
        regle(p, "chkréglertout", fenetre);
        for (const QString& e : route) {
            const QString v = e.section(':', 1);
            if (e.startsWith("t:")) {
                p.clique(nomIndexe("TitreOnglet", v.toInt()));
            } else if (e.startsWith("b:")) {
                p.tape(v.section('=', 0, 0), v.section('=', 1)).touche(Qt::Key_Tab);
            } else if (e.startsWith("c:")) {
                p.clique(v, 6);
            } else if (e.startsWith("+:")) {
                p.cliqueSi(v, [](QWidget* w) { return !static_cast<QAbstractButton*>(w)->isChecked(); }, 6);
            } else if (e == "ok") {
                p.clique("Command1");
            } else {
                p.dans("frmQuery").clique(e == "k" ? "Command1(1)" : "Command1(2)");
                if (&e != &route.last()) p.dans(fenetre);
            }
        }
        std::map<QString, QString> rouvert;
        p.dans("frmDémarre")
            .clique("chkpanneauprotection")
            .clique("cmdextra")
            .dans(fenetre)
            .alors([&](QWidget* w) {
                for (const QString& t : tapes) rouvert[t.section('=', 0, 0)] = texte(w, t.section('=', 0, 0));
            })
            .touche(Qt::Key_Escape)
            .dans("frmDémarre");
        QVERIFY2(p.roule(), qPrintable(p.erreur()));
        for (const QString& t : tapes) QCOMPARE(rouvert[t.section('=', 0, 0)], t.section('=', 1));
    }

    // PXLP's proposal worked out unseen, as a selection opens, on a line
    // where the pick-up cannot cover the third zone (its problem panel up),
    // then shown for "Modify": the pages come to the front, and "Out of
    // step" is unticked there and confirmed so.
    void pompagePXLPApresPanneau() {
        ouvre(codePXLP, 225, 50, 2000, 1);
        reseau.xPrim3 = 150;
        core.modeReglerTout = true;
        chargeProtection(true);
        QVERIFY(diag.diagDiscordance[37]);
        QVERIFY(!controle<QWidget>(charge<frmPXLP>(), "RéglageErreur")->isHidden());
        bool panneau = true, coche = true;
        Pilote p;
        regle(p, "chkpanneauprotection", "frmPXLP")
            .alors([&](QWidget* w) { panneau = !controle<QWidget>(w, "RéglageErreur")->isHidden(); })
            .clique("TitreOnglet(2)")
            .clique("chkPompage", 6)
            .alors([&](QWidget* w) { coche = controle<QAbstractButton>(w, "chkPompage")->isChecked(); })
            .clique("Command1")
            .dans("frmDémarre");
        QVERIFY2(p.roule(), qPrintable(p.erreur()));
        QVERIFY(!panneau);
        QVERIFY(!coche);
        QVERIFY(!confirme(codePXLP).PD3A_Pompage);
    }

    // PXLP in "Modify": X5 and X4 typed in either order give the same k5,
    // set X5 and gaps; the gap list the window shows at OK is the one it
    // shows opened again.
    void pxlpX5X4DansLesDeuxOrdres() {
        QStringList vus[2], rouverts[2];
        EtatReglages regles[2];
        for (int ordre = 0; ordre < 2; ++ordre) {
            cleanup();
            nettoyageTest();
            ouvre(codePXLP, 225, 50, 2000, 1);
            const QStringList boites = ordre == 0 ? QStringList{"txtX5_bt", "15"} + QStringList{"txtX4_bt", "30"}
                                                  : QStringList{"txtX4_bt", "30"} + QStringList{"txtX5_bt", "15"};
            // The boxes, and the gaps the list names.
            const auto lit = [](QWidget* w) {
                QStringList l{texte(w, "txtX5_bt"), texte(w, "txtpk5"), texte(w, "txtX5reg_BT")};
                for (const QString& e : ecarts(w).split('\n'))
                    if (e.contains(", set ")) l << e;
                return l;
            };
            Pilote p;
            regle(p, "chkpanneauprotection", "frmPXLP")
                .clique("TitreOnglet(2)")
                .tape(boites[0], boites[1])
                .touche(Qt::Key_Tab)
                .tape(boites[2], boites[3])
                .touche(Qt::Key_Tab)
                .alors([&](QWidget* w) { vus[ordre] = lit(w); })
                .clique("Command1")
                .dans("frmDémarre")
                .clique("cmdextra")
                .dans("frmPXLP")
                .clique("TitreOnglet(2)")
                .alors([&](QWidget* w) { rouverts[ordre] = lit(w); })
                .touche(Qt::Key_Escape)
                .dans("frmDémarre");
            QVERIFY2(p.roule(), qPrintable(p.erreur()));
            regles[ordre] = confirme(codePXLP);
        }
        QCOMPARE(vus[0], vus[1]);
        QCOMPARE(rouverts[0], vus[0]);
        QCOMPARE(rouverts[1], vus[1]);
        QCOMPARE(vus[0][0], QString("15,00"));
        QCOMPARE(regles[0].PXLC_pk5, regles[1].PXLC_pk5);
        QCOMPARE(regles[0].PXLC_X5reg_BT, regles[1].PXLC_X5reg_BT);
        QCOMPARE(regles[0].PXLC_X5reg_BT, regles[0].PXLC_pk5 * regles[0].PD3A_X4reg_BT);
    }

    // REL 100's phase selector follows X3 and R3 typed by the proposal's
    // rule in "Modify" as in "Return", and OK confirms what it shows.
    void selecteurREL100_data() {
        QTest::addColumn<QString>("mode");
        QTest::newRow("Modify") << "chkpanneauprotection";
        QTest::newRow("Return") << "chkréglertout";
    }
    void selecteurREL100() {
        QFETCH(QString, mode);
        ouvre(codeREL100, 225, 50, 2000, 1);
        Pilote p;
        QString x, r;
        regle(p, mode, "frmREL100")
            .clique("TitreOnglet(0)")
            .tape("txtx3", "30")
            .touche(Qt::Key_Tab)
            .tape("txtr3", "20")
            .touche(Qt::Key_Tab)
            .alors([&](QWidget* w) {
                x = texte(w, "lblxph_bt");
                r = texte(w, "lblRph_bt");
            })
            .clique("Command1")
            .dans("frmDémarre");
        QVERIFY2(p.roule(), qPrintable(p.erreur()));
        QCOMPARE(x, QString("45,00"));
        QCOMPARE(r, QString("44,30"));
        const EtatReglages& c = confirme(codeREL100);
        QCOMPARE(c.REL100_xph, 45.0);
        QCOMPARE(formateNombre(c.REL100_rph_ht / reseau.rapportImpedance, "##0.00"), r);
    }

    // PXLC's PSEL 3002 on a 5 A relay: 30 ΩS typed sets 5 × 15 × 0,4;
    // 26,8 ΩS, which no pair of wheels sets, sets 26,40 ΩS, the largest at
    // or under it, and the gap says so in the window and on paper, offering
    // the wheels' next setting as the desired reach.
    void rouesPSEL() {
        ouvre(codePXLC, 225, 60, 2000, 5);
        Pilote p;
        QStringList trente, vingtSix;
        QString notes;
        const auto lit = [](QWidget* w) {
            return QStringList{texte(w, "txtpselxavalregbt"), texte(w, "txtPselrc1"), texte(w, "txtpselrc2")};
        };
        regle(p, "chkpanneauprotection", "frmPXLC")
            .clique("TitreOnglet(4)")
            .tape("txtpselxavaldésbt", "30")
            .touche(Qt::Key_Tab)
            .alors([&](QWidget* w) { trente = lit(w); })
            .tape("txtpselxavaldésbt", "26,8")
            .touche(Qt::Key_Tab)
            .alors([&](QWidget* w) {
                vingtSix = lit(w);
                notes = ecarts(w);
            })
            .clique("Command1")
            .dans("frmDémarre");
        QVERIFY2(p.roule(), qPrintable(p.erreur()));
        QCOMPARE(trente, (QStringList{"30,00", "5", "15"}));
        QCOMPARE(vingtSix, (QStringList{"26,40", "6", "11"}));
        const QString ecart = "PSEL 3002 forward reach X1: desired 26,80 ΩS, set 26,40 ΩS";
        QVERIFY2(notes.contains(ecart), qPrintable(notes));
        QVERIFY2(notes.contains("Raise PSEL 3002 forward reach X1 to 28,00 ΩS, the wheels' next setting (rc1 5, rc2 14)"),
                 qPrintable(notes));
        const QString papier = pagesDuPdf(imprimeToutSurPdf(pdf)).join('\n').simplified();
        QVERIFY2(papier.contains(ecart), qPrintable(papier));
    }

    // The PSEL 3002's set forward reach in its box's format: 30 typed sets
    // "30,00" in the window and on paper.
    void rouesPSELFormat() {
        ouvre(codePXLC, 225, 60, 2000, 5);
        Pilote p;
        QString affiche;
        regle(p, "chkpanneauprotection", "frmPXLC")
            .clique("TitreOnglet(4)")
            .tape("txtpselxavaldésbt", "30")
            .touche(Qt::Key_Tab)
            .alors([&](QWidget* w) { affiche = texte(w, "txtpselxavalregbt"); })
            .clique("Command1")
            .dans("frmDémarre");
        QVERIFY2(p.roule(), qPrintable(p.erreur()));
        QCOMPARE(affiche, QString("30,00"));
        QString ligne;
        for (const QString& l : pagesDuPdf(imprimeToutSurPdf(pdf)).join('\n').split('\n'))
            if (l.contains("Forward pick up")) ligne = l.simplified();
        QVERIFY2(ligne.contains(" 30,00 "), qPrintable(ligne));
    }

    // PD3A: Rd typed beyond four times the first zone: the gap names the
    // resistance the potentiometer sets, as the window's set column shows it.
    void ecartRdPD3A() {
        ouvre(codePD3A, 225, 50, 2000, 1);
        Pilote p;
        QString regle1, notes;
        regle(p, "chkpanneauprotection", "frmPD3A")
            .tape("txtX1_bt", "2")
            .touche(Qt::Key_Tab)
            .clique("TitreOnglet(1)")
            .tape("Txtrd_bt", "59")
            .touche(Qt::Key_Tab)
            .alors([&](QWidget* w) {
                regle1 = texte(w, "txtrreg_HT");
                notes = ecarts(w);
            })
            .touche(Qt::Key_Escape)
            .dans("frmQuery")
            .clique("Command1(1)")
            .dans("frmDémarre");
        QVERIFY2(p.roule(), qPrintable(p.erreur()));
        QVERIFY2(notes.contains("Pick-up resistance Rd: "), qPrintable(notes));
        QVERIFY2(notes.contains(", set " + regle1 + " ΩP"), qPrintable(regle1 + "\n" + notes));
    }

    // RXAP where the pick-up does not reach the far end: the page says so
    // where a number would be.
    void rxapPapier() {
        ligne150kV(0);
        QVERIFY(proposeReglage(codeRXAP));
        reglage_test::reglageConfirme(codeRXAP);
        QVERIFY(!std::isfinite(reglages.RAZOA_rMaxDistant));
        const QString papier = pagesDuPdf(imprimeToutSurPdf(pdf)).join('\n');
        QVERIFY2(papier.contains(QRegularExpression(
                     "Maximal detectable fault resistance on the remote end\\s+none: the pick-up does not reach")),
                 qPrintable(papier));
        QVERIFY2(papier.contains(QRegularExpression("Ratio R/X\\s+none")), qPrintable(papier));
    }

    // RXAP on that line with a load that holds the circles (4000 A), then a
    // single-phase load case that cannot be worked out: no gap cites the
    // load area's limit beside the checks not run.
    void rxapChargeNonFaite() {
        ligne150kV(4000);
        QVERIFY(proposeReglage(codeRXAP));
        reglage_test::reglageConfirme(codeRXAP);
        QVERIFY(reglages.RXAP_mr < 6);
        reseau.transitMono = 1e7;
        calculReseau();
        reglage_test::reglageConfirme(codeRXAP);
        rxap::verifieReglages();
        QVERIFY(!diag.nonFaits.empty());
        for (const Ecart& e : diag.ecarts) QVERIFY2(!texteEcart(e).contains("load area"), qPrintable(texteEcart(e)));
    }

    // RXAP on a 63 kV 100 km line on 100/5 (ratio 30): the reaches the
    // checks find short or long are printed with the numbers their gaps
    // give.
    void rxapPortees() {
        ligneDuNiveau(codeRXAP, 63, 100, 100, 5);
        QVERIFY(proposeReglage(codeRXAP));
        reglage_test::reglageConfirme(codeRXAP);
        std::map<QString, QString> portees;
        for (const Ecart& e : diag.ecarts)
            if (e.reglage.startsWith("Reactance of the")) portees[e.reglage] = formateNombre(e.regle, "#0.00");
        QCOMPARE(portees.size(), size_t(4));
        const QString papier = pagesDuPdf(imprimeToutSurPdf(pdf)).join('\n');
        for (const auto& [reglage, nombre] : portees) {
            const QRegularExpressionMatch m =
                QRegularExpression(QRegularExpression::escape(reglage) + "\\s+[0-9,]+\\s*\\S+\\s+([0-9,]+)").match(papier);
            QVERIFY2(m.hasMatch(), qPrintable(reglage));
            QCOMPARE(m.captured(1), nombre);
        }
    }

    // SA 511 after a failed calculation (20000 A in the three load cases),
    // every box typed with the proposal's value and left by Tab: the gaps
    // listed then are those of the values typed, the ones the window opened
    // again lists once OK confirmed them.
    void ecartsApresEchec() {
        ouvre(codeSA511, 225, 50, 2000, 1);
        core.modeReglerTout = true;
        chargeFenetreReglage(codeSA511);
        auto* ref = dynamic_cast<FenetreReglage*>(charge<frmsa511>());
        QVERIFY(ref);
        QList<QStringList> saisies;
        for (int page = 0; page < ref->nombreOnglets(); ++page)
            for (QLineEdit* b : ref->Options[size_t(page)]->findChildren<QLineEdit*>())
                if (b->isVisibleTo(ref->Options[size_t(page)]) && !b->isReadOnly() && !b->text().isEmpty())
                    saisies << QStringList{QString::number(page), b->objectName(), b->text()};
        dechargeFenetresReglage();
        reglages = EtatReglages{};
        core.modeReglerTout = false;
        reglages.calcul.calculFini(false);
        reseau.transitTri = reseau.transitMono = reseau.transitMax = 20000;
        const auto lit = [](QWidget* w) {
            QStringList l;
            for (const QString& e : ecarts(w).split('\n'))
                if (e.contains(", set ")) l << e;
            return l;
        };
        Pilote p;
        p.dans("frmDémarre").clique("chkpanneauprotection").clique("cmdextra").dans("frmMessage").clique("lblMessage");
        p.dans("frmsa511");
        for (const QStringList& e : saisies)
            p.clique(nomIndexe("TitreOnglet", e[0].toInt())).tape(e[1], e[2]).touche(Qt::Key_Tab);
        QStringList avant, rouvert;
        p.alors([&](QWidget* w) { avant = lit(w); })
            .clique("Command1")
            .dans("frmDémarre")
            .clique("cmdextra")
            .dans("frmsa511")
            .alors([&](QWidget* w) { rouvert = lit(w); })
            .touche(Qt::Key_Escape)
            .dans("frmDémarre");
        QVERIFY2(p.roule(), qPrintable(p.erreur()));
        QCOMPARE(avant, rouvert);
    }

    // PXLN on a single circuit line after a failed calculation: Td has no
    // box there; the parameter sheet shows it as OK confirms it, the
    // proposal's 50 ms.
    void tdPXLN() {
        ouvre(codePXLN, 225, 50, 2000, 1);
        reseau.transitTri = reseau.transitMono = reseau.transitMax = 20000;
        Pilote p;
        QString td;
        p.dans("frmDémarre").clique("chkpanneauprotection").clique("cmdextra").dans("frmMessage").clique("lblMessage");
        p.dans("frmPXLN")
            .clique("Command2")
            .dans("frmPXLN_p")
            .alors([&](QWidget* w) { td = texte(w, "tempo"); })
            .clique("Command2")
            .dans("frmPXLN")
            .touche(Qt::Key_Escape)
            .dans("frmDémarre");
        QVERIFY2(p.roule(), qPrintable(p.erreur()));
        QCOMPARE(td, QString("50"));
    }
};

QTEST_MAIN(TestRegleUnique)
#include "tst_regle_unique.moc"
