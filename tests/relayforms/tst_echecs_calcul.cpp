// A setting that cannot be computed, through "set" as the main window runs
// it: every model's window opens all the same and says why, its OK that
// fails again says so once more, and once the cause is mended the next "set"
// computes; the message names the step that failed and the quantity to
// change. What failed reaches neither paper nor the store.
#include "../persistence/base_test.h"
#include "app/demarrage.h"
#include "app/frmDemarre.h"
#include "core/erreurs.h"
#include "core/fenetres.h"
#include "core/messages.h"
#include "core/modeles.h"
#include "core/outils.h"
#include "core/diagnostics.h"
#include "core/etat_impression.h"
#include "core/options.h"
#include "core/variables.h"
#include "network/donnees_reseau.h"
#include "outils_reglage.h"
#include "outils_test.h"
#include "pdf_test.h"
#include "persistence/sauvegarde.h"
#include "printing/travail.h"
#include "plot/etat_trace.h"
#include "reglage_test.h"
#include "relaycalc/reglages.h"
#include "relayforms/fenetre_reglage.h"
#include "relayforms/fenetres_reglage.h"
#include "reseau_test.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <functional>
#include <map>
#include <memory>

namespace {
const QString premiere = "The reckon is impossible with the entered data.";
}  // namespace

class TestEchecsCalcul : public QObject {
    Q_OBJECT
    FichiersPdf pdf;

    // The whole report of the relay, printed: the diagnostics page says the
    // setting was not checked and nowhere that it agrees with the guide;
    // each settings page ends with the sentence, nothing of the settings
    // following it.
    void papierNonCalcule() {
        impression.nomPolice = "Arial";
        impression.uniteImpression = 1.0;
        options.partiesImprimees = {true, true, true};
        options.nombreCopies = 1;
        imprimeDemarre();
        const QStringList pages = pagesDuPdf(pdf.fichier);
        QVERIFY2(pages.size() >= 2, qPrintable(pages.join('|')));
        QVERIFY2(pages[0].simplified().contains(texteNonVerifie), qPrintable(pages[0]));
        for (const QString& page : pages) QVERIFY(!page.contains("No discordance with the setting guide"));
        for (qsizetype i = 1; i < pages.size(); ++i)
            QVERIFY2(pages[i].simplified().endsWith("The setting is not computed: it has no values to print."),
                     qPrintable(pages[i]));
    }

    // The common line, its network entered, with 20000 A in the three
    // transit boxes: no model can propose on it.
    static void ligneSurchargee(int modele) {
        charge<frmDémarre>();
        reseauMaille225(modele);
        selection.nomDepart = "VALLON";
        core.optionsReseauSaisies = core.valeursReseauSaisies = true;
        EtatReseau& r = reseau;
        r.transitTri = r.transitMono = r.transitMax = 20000;
    }

    // Every window the road shows, until the script is emptied: a message
    // read into `messages` and closed, a question read into `questions` and
    // answered by the button `reponse` names, a settings window handed to
    // `reglage`.
    struct Guichet {
        QStringList& messages;
        QStringList& questions;
        std::function<QString()> reponse;
        std::function<void(FenetreReglage*)> reglage;
    };
    static void ouvreGuichet(Guichet g) { ouvreGuichet(std::make_shared<Guichet>(std::move(g))); }
    static void ouvreGuichet(const std::shared_ptr<Guichet>& g) {
        ScriptModal::ajoute([g](QDialog* d) {
            ouvreGuichet(g);
            if (d->objectName() == "frmMessage") {
                g->messages << core.texteMessage;
                reglage_test::clique(d, "lblMessage");
            } else if (d->objectName() == "frmQuery") {
                g->questions << core.texteMessage;
                reglage_test::clique(d, g->reponse());
            } else if (auto* w = dynamic_cast<FenetreReglage*>(d)) {
                g->reglage(w);
            }
        });
    }

private slots:
    void initTestCase() {
        preparationTest();
        QVERIFY(pdf.valide());
    }
    void init() {
        dechargeFenetresReglage();
        laisseEvenements();
        nettoyageTest();
        pdf.suivant();
    }
    void cleanup() {
        ScriptModal::vide();
        dechargeFenetresReglage();
        decharge<frmDémarre>();
        laisseEvenements();
    }

    void aucunModeleNeSeBloque_data() {
        QTest::addColumn<int>("modele");
        QTest::addColumn<bool>("proposition");
        for (int m = codeSA511; m <= codeS321; ++m)
            for (bool proposition : {true, false})
                QTest::newRow(qPrintable(QString("%1, %2").arg(QString::fromUtf8(modeleRelais(m)->nom), proposition ? "proposal" : "Modify")))
                    << m << proposition;
    }
    void aucunModeleNeSeBloque() {
        // No impedance ratio: whatever the model and the mode, "set" opens
        // the window after saying why, OK says it again, and the relay stays
        // not computed; mended, the next "set" computes.
        QFETCH(int, modele);
        QFETCH(bool, proposition);
        reseauMaille225(modele);
        QVERIFY(proposeReglage(modele));
        // A setting computed and drawn first: the failure takes its
        // characteristic off the plot, which then shows the network alone.
        core.modeReglerTout = true;
        QVERIFY(reglage_test::regle().ouverte);
        QVERIFY(core.protectionCalculee);
        QVERIFY(trace.traceFait);
        QVERIFY(trace.nbSegments + trace.nbCercles >= trace.premierSegmentRelais + trace.premierCercleRelais);
        core.modeReglerTout = proposition;
        reseau.rapportImpedance = 0;
        const reglage_test::Reglage echec = reglage_test::regle();
        QVERIFY(!trace.traceFait);
        QCOMPARE(trace.nbSegments, trace.premierSegmentRelais - 1);
        QCOMPARE(trace.nbCercles, trace.premierCercleRelais - 1);
        QVERIFY(echec.ouverte);
        QCOMPARE(echec.messages.size(), 2);
        const QString cause = premiere + "\r\n\r\n(Division by zero)\r\n\r\nThe network data: the impedance ratio (VT "
                                         "ratio / CT ratio) is 0, primary ohms cannot be brought to the relay: choose "
                                         "the voltage level and the current transformer ratio in the network options.";
        QCOMPARE(echec.messages[0], cause);
        QCOMPARE(echec.messages[1], cause);
        QVERIFY(!core.protectionCalculee);
        QCOMPARE(core.numeroErreur, int16_t(-1));
        QVERIFY(core.modeReglerTout);

        reseau.rapportImpedance = 2;
        const reglage_test::Reglage mendee = reglage_test::regle();
        QVERIFY(mendee.ouverte);
        QVERIFY2(mendee.messages.filter(premiere).isEmpty(), qPrintable(mendee.messages.join('|')));
        QCOMPARE(core.numeroErreur, int16_t(0));
        QVERIFY(core.protectionCalculee);
    }

    void messageNommeEtapeEtCause_data() {
        QTest::addColumn<int>("modele");
        QTest::addColumn<int>("cas");
        QTest::addColumn<QString>("attendu");
        // What follows the first sentence and its reason: the step, then the
        // cause in the user's words.
        QTest::newRow("PDS, line earth factor -1")
            << int(codePDS) << 0
            << "The load area: with the line's earth factor ko -1 and mutual factor kom 0 the single-phase loop "
               "factor divides by 0: check ko in the network values.";
        QTest::newRow("PD3A, a load no line carries")
            << int(codePD3A) << 1
            << "The load area: the load current 1000000 A times the loop factor 1,2 through the line's 20 Ω drops "
               "24000 kV, more than twice the lowest phase voltage 116,91 kV: check the load currents, the "
               "load-transfer factors and the earth factor ko.";
        QTest::newRow("REL 100, customer supply without current")
            << int(codeREL100) << 2
            << "The load limits: the customer supply's total current is 0 A: enter the current running both lines in "
               "the network options.";
        QTest::newRow("REZ1, load area over the line")
            << int(codeREZ1) << 3
            << "The load points' sector adjustment: the load point N1 (";
        QTest::newRow("PXLP, earth factor set -1")
            << int(codePXLP) << 5 << "The setting check: the earth factor ko is -1, so that 1 + ko is 0: set ko above -1.";
        QTest::newRow("PXLC, PSEL 3002 reach beyond its wheels")
            << int(codePXLC) << 6
            << "The PSEL 3002 proposal: the PSEL 3002's desired forward reach 15000 Ω is far beyond its wheels (51,2 Ω "
               "at most): check the line's impedance in the network values.";
        QTest::newRow("SA 511, line angle out of the first quadrant")
            << int(codeSA511) << 7
            << "The network data: the line angle is -30°, where a line's lies above 0° and at most 90°: check the "
               "line's resistance and reactance in the network values.";
        QTest::newRow("EPAC, no rated secondary current")
            << int(codeEpac) << 8
            << "The network data: the rated secondary current is 0 A: choose the current transformer in the network "
               "options.";
        QTest::newRow("S321-5, no first-zone guide reach")
            << int(codeS321) << 9
            << "The network data: the first-zone guide reach the network calculation gives is 0 Ω, from which no zone "
               "can be proposed: check the line in the network values.";
        QTest::newRow("PXLN, no line reactance")
            << int(codePXLN) << 10 << "The network data: the line reactance is 0 Ω: enter the line's impedance in the network values.";
    }
    void messageNommeEtapeEtCause() {
        QFETCH(int, modele);
        QFETCH(int, cas);
        QFETCH(QString, attendu);
        reseauMaille225(modele);
        EtatReseau& r = reseau;
        switch (cas) {
        case 0: r.koLigne = -1; break;
        case 1: r.transitTri = r.transitMono = r.transitMax = 1e6; break;
        case 2:
            r.typeLiaison = 3;
            r.courantTotalClient = 0;
            break;
        case 3:
            r.zLigne = 100;
            r.xLigne = 96.6;
            r.rLigne = 25.9;
            r.transitTri = r.transitMono = r.transitMax = 1650;
            break;
        case 5: r.koLigne = -1; break;
        case 6: r.xPrim3 = 30000; break;
        case 7: r.argLigne = degVersRad(-30); break;
        case 8: r.courantSecondaire = 0; break;
        case 9: r.xPrim1 = 0; break;
        case 10: r.xLigne = 0; break;
        }
        core.modeReglerTout = true;
        const reglage_test::Reglage echec = reglage_test::regle();
        QVERIFY(echec.ouverte);
        QVERIFY(!echec.messages.isEmpty());
        const QString m = echec.messages.filter(premiere).value(0);
        // The first sentence, the reason where it says one, then the step
        // and its cause; never a run-time error's own text.
        QVERIFY2(m.startsWith(premiere + "\r\n\r\n"), qPrintable(m));
        const int suite = m.lastIndexOf("\r\n\r\n");
        QVERIFY2(m.mid(suite + 4).startsWith(attendu), qPrintable(m));
        QVERIFY2(!m.contains("Error \""), qPrintable(m));
        QVERIFY(!core.protectionCalculee);
    }

    // The common line with 20000 A in the three transit boxes: no model can
    // propose on it. In "Modify", "set" says why in the engineer's words and
    // opens the window with the boxes the failure left empty; one value
    // typed, OK names the values still missing and keeps the window open on
    // the first of them; leaving, the question names what was typed with no
    // value before it, and "Drop" leaves the relay with no setting: paper
    // says it is not computed and nothing is checked.
    void modifierApresEchec_data() {
        QTest::addColumn<int>("modele");
        QTest::addColumn<QString>("boite");
        QTest::addColumn<QString>("valeur");
        // Labels worked out from a box still without a value: they stay
        // empty after the value typed and after the refused OK.
        QTest::addColumn<QStringList>("derives");
        QTest::newRow("SA 511") << int(codeSA511) << "txtdeltar" << "5" << QStringList();
        QTest::newRow("EPAC") << int(codeEpac) << "txttv" << "10" << QStringList();
        QTest::newRow("PD3A") << int(codePD3A) << "txtX1_bt" << "12"
                              << QStringList{"txtrsurx", "txtrd_HT", "txtRd", "txtrreg_BT", "txtrreg_HT", "txtpos_teta",
                                             "txtko_reg", "txtko1", "txtko2"};
        QTest::newRow("PDS") << int(codePDS) << "txtX1_bt" << "12" << QStringList{"txtrxo", "txtrd", "txtRd_HT"};
        QTest::newRow("PXLC") << int(codePXLC) << "txtX1_bt" << "12" << QStringList();
        QTest::newRow("PXLP") << int(codePXLP) << "txtko" << "0,5" << QStringList();
        QTest::newRow("PXLN") << int(codePXLN) << "txt_deltar" << "2,7"
                              << QStringList{"txt_Rmoc_HT", "txt_Rbic_HT", "txt_Rmor_HT", "txt_Rbir_HT"};
        QTest::newRow("RAZOA") << int(codeRAZOA) << "txtX1_bt" << "12" << QStringList();
        QTest::newRow("REL 100") << int(codeREL100) << "txtx1" << "5"
                                 << QStringList{"lblR1",     "lblR2",     "lblR3",     "lblR4",     "lblRN1",
                                                "lblRN2",    "lblRN3",    "lblRN4",    "lblxph_bt", "lblxph_ht",
                                                "lblRph_bt", "lblRph_ht", "lblRsurX"};
        QStringList rez1{"lbl_R_apreg", "lbl_b16_ap", "lbl_b1_ap"};
        for (const QString z : {"1", "2", "3", "E"})
            for (const QString l : {"lbl_p256_", "lbl_p16_", "lbl_p1_", "lbl_b16_", "lbl_b1_", "lbl_c_", "lbl_d_"})
                rez1 << l + z;
        for (const QString z : {"1", "2", "3", "E"})
            for (const QString q : {"X", "R", "kn"}) rez1 << "lbl_" + q + "_" + z + "reg";
        QTest::newRow("REZ1") << int(codeREZ1) << "txt_x_apdes" << "40" << rez1;
        QTest::newRow("RXAP") << int(codeRXAP) << "txtmr" << "3" << QStringList{"txteta"};
        QStringList s321{"txtR2_HT", "txtR3_HT", "txtR4_HT", "txtrap", "txtzav_ht", "txtzam_ht", "txtdelt", "txtdvi",
                         "txtiav_ht", "txtiam_ht"};
        for (const QString n : {"1", "2", "3", "4"}) s321 << "txtX" + n + "_HT" << "txtZ" + n + "_HT";
        for (const QString n : {"5", "6"})
            s321 << "txtr1l" + n + "_ht" << "txtr1r" + n + "_ht" << "txtx1b" + n + "_ht" << "txtx1t" + n + "_ht";
        for (const QString n : {"1", "2", "3", "4"}) s321 << "txtir" + n + "_ht" << "txtia" + n + "_ht" << "txtiab" + n + "_ht";
        QTest::newRow("S321-5") << int(codeS321) << "txtr1_bt" << "6,4" << s321;
    }
    void modifierApresEchec() {
        QFETCH(int, modele);
        QFETCH(QString, boite);
        QFETCH(QString, valeur);
        QFETCH(QStringList, derives);
        ligneSurchargee(modele);
        core.modeReglerTout = false;

        QStringList messages, questions;
        QString note, noteApres, tape, refus;
        QStringList derivesOuverture, derivesSaisie, derivesRefus;
        bool ouverte = false, resteOuverte = false, premiereManquanteActive = false;
        // "Drop", the first button when keeping is not offered.
        ouvreGuichet(Guichet{messages, questions, [] { return QStringLiteral("Command1(0)"); },
                                                       [&](FenetreReglage* w) {
                ouverte = w->isVisible();
                note = w->txtEcarts->toPlainText();
                auto* b = controle<QLineEdit>(w, boite);
                QVERIFY2(b, qPrintable(boite));
                if (const int page = reglage_test::pageDe(w, b); page != w->ongletCourant)
                    reglage_test::clique(w, nomIndexe("TitreOnglet", page));
                // The page shows its groups apart: no frame of another
                // choice lies over the one chosen.
                const QList<QGroupBox*> groupes = w->Options[size_t(w->ongletCourant)]->findChildren<QGroupBox*>();
                for (QGroupBox* g : groupes)
                    for (QGroupBox* h : groupes)
                        QVERIFY2(g == h || g->parentWidget() != h->parentWidget() || !g->isVisible() || !h->isVisible() ||
                                     !g->geometry().intersects(h->geometry()),
                                 qPrintable(g->title() + " over " + h->title()));
                const auto remplis = [&] {
                    QStringList r;
                    for (const QString& nom : derives) {
                        const auto* l = controle<QLabel>(w, nom);
                        if (!l) r << nom + " missing";
                        else if (!l->text().isEmpty()) r << nom + " " + l->text();
                    }
                    return r;
                };
                derivesOuverture = remplis();
                saisit(b, valeur);
                tape = b->text();
                noteApres = w->txtEcarts->toPlainText();
                derivesSaisie = remplis();
                const int avant = messages.size();
                w->Command1->click();
                derivesRefus = remplis();
                resteOuverte = w->isVisible();
                refus = messages.value(avant);
                const auto* f = qobject_cast<const QLineEdit*>(w->focusWidget());
                premiereManquanteActive = f && f->text().isEmpty() && f->isVisible();
                if (w->isVisible()) QTest::keyClick(w, Qt::Key_Escape);
            }});
        chargeProtection(false);
        ScriptModal::vide();

        // Why, in the engineer's words: no run-time error's own text.
        QVERIFY(!messages.isEmpty());
        QVERIFY2(messages[0].startsWith(premiere + "\r\n\r\nThe load area: the load current 20000 A ") &&
                     messages[0].contains(": check the load currents") && !messages[0].contains("Error"),
                 qPrintable(messages[0]));
        QVERIFY(ouverte);
        QVERIFY2(note.startsWith("The calculation failed: The load area: the load current 20000 A") &&
                     !note.contains("the proposal is shown"),
                 qPrintable(note));
        QVERIFY(!tape.isEmpty());
        QVERIFY2(derivesOuverture.isEmpty(), qPrintable(derivesOuverture.join(", ")));
        QVERIFY2(derivesSaisie.isEmpty(), qPrintable(derivesSaisie.join(", ")));
        QVERIFY2(derivesRefus.isEmpty(), qPrintable(derivesRefus.join(", ")));
        // While values are missing no gap is told from them: the note says
        // the failure alone.
        QVERIFY2(noteApres.startsWith("The calculation failed: ") && !noteApres.contains('\n'), qPrintable(noteApres));
        // OK confirms nothing: it names what is missing and stays open on it.
        QVERIFY2(refus.startsWith("The calculation failed before these values were computed, and none was typed since:"),
                 qPrintable(messages.join("\n---\n")));
        QVERIFY2(refus.contains(": check the load currents"), qPrintable(refus));
        QVERIFY(resteOuverte);
        QVERIFY(premiereManquanteActive);
        // The question: the value typed, with no value before it.
        QCOMPARE(questions.size(), 1);
        QVERIFY2(questions[0].contains(": " + tape + "\r\n") && !questions[0].contains("(was "), qPrintable(questions[0]));
        QVERIFY2(questions[0].contains("Drop: leave this relay with no setting") && !questions[0].contains("Keep:"),
                 qPrintable(questions[0]));
        QVERIFY(!core.protectionCalculee);
        QVERIFY(!reglagesConfirmesPour(modele));

        papierNonCalcule();
    }

    // The same failure, in "Modify", every box it left empty typed: OK
    // confirms, and what no box holds (REL 100's phase selector, RXAP's θ)
    // is worked out from the values typed by the proposal's rule, never left
    // at what the failure left.
    void toutTapeApresEchec_data() {
        QTest::addColumn<int>("modele");
        QTest::addColumn<QStringList>("saisies");
        QTest::addColumn<QList<double>>("attendus");
        // X3 15 and R3 8 Ω S at an impedance ratio of 2: Xph 1,5 X3 = 22,5 Ω S,
        // Rph 0,31 X3 + 1,75 R3 = 18,65 Ω S, 37,3 Ω primary.
        QTest::newRow("REL 100, phase selector")
            << int(codeREL100)
            << QStringList{"txtx1=5",   "txtr1=8",   "txtrn1=10",  "txtkn1=0,6", "txtx2=10",  "txtr2=8",
                           "txtrn2=10", "txtkn2=0,6", "txtx3=15",  "txtr3=8",    "txtrn3=10", "txtkn3=0,6",
                           "txtx4=5",   "txtr4=8",   "txtrn4=10",  "txtkn4=0,6", "txtio3=20", "txtt1=0",
                           "txtt2=300", "txtt3=600", "txtt4=1000"}
            << QList<double>{22.5, 37.3};
        // The circle's θ.
        QTest::newRow("RXAP, θ") << int(codeRXAP)
                                 << QStringList{"txtmr=3", "txtmrap=4", "txtimag=1", "txtkoprot=0,6", "txtt1=0",
                                                "txtt2=300", "txtt3=600", "txtt4=1000"}
                                 << QList<double>{85};
    }
    void toutTapeApresEchec() {
        QFETCH(int, modele);
        QFETCH(QStringList, saisies);
        QFETCH(QList<double>, attendus);
        ligneSurchargee(modele);
        core.modeReglerTout = false;
        QStringList messages, questions;
        bool ouverte = false, fermee = false;
        ouvreGuichet(Guichet{messages, questions, [] { return QStringLiteral("Command1(0)"); },
                                                       [&](FenetreReglage* w) {
                ouverte = w->isVisible();
                for (const QString& s : saisies) {
                    auto* b = controle<QLineEdit>(w, s.section('=', 0, 0));
                    QVERIFY2(b, qPrintable(s));
                    if (const int page = reglage_test::pageDe(w, b); page != w->ongletCourant)
                        reglage_test::clique(w, nomIndexe("TitreOnglet", page));
                    QVERIFY2(b->text().isEmpty(), qPrintable(s + " " + b->text()));
                    saisit(b, s.section('=', 1));
                }
                w->Command1->click();
                fermee = !w->isVisible();
                if (w->isVisible()) QTest::keyClick(w, Qt::Key_Escape);
            }});
        chargeProtection(false);
        ScriptModal::vide();

        QVERIFY(ouverte);
        // The failure told at the opening, nothing after it, and no question.
        QVERIFY2(questions.isEmpty(), qPrintable(questions.join("\n---\n")));
        QVERIFY2(messages.size() == 1, qPrintable(messages.join("\n---\n")));
        QVERIFY(fermee);
        QVERIFY(!reglages.incomplets);
        QVERIFY(reglagesConfirmesPour(modele));
        const QList<double> obtenus = modele == codeREL100
                                          ? QList<double>{reglages.REL100_xph, reglages.REL100_rph_ht}
                                          : QList<double>{double(reglages.PD3A_teta)};
        QCOMPARE(obtenus.size(), attendus.size());
        for (qsizetype i = 0; i < obtenus.size(); ++i)
            QVERIFY2(qAbs(obtenus[i] - attendus[i]) < 1e-6, qPrintable(QString("%1: %2").arg(i).arg(obtenus[i])));
    }

    // Values no box holds, on the models whose window the failure leaves
    // with boxes only: every empty box typed with what the proposal shows on
    // the line's usual load, OK confirms, and each box-less value is the
    // proposal's, never the failure's 0.
    void sansBoiteApresEchec_data() {
        QTest::addColumn<int>("modele");
        QTest::newRow("PD3A, earth factor") << int(codePD3A);
        QTest::newRow("PDS, kRd") << int(codePDS);
        QTest::newRow("SA 511, prolongations") << int(codeSA511);
    }
    void sansBoiteApresEchec() {
        QFETCH(int, modele);
        const auto sansBoite = [&] {
            const EtatReglages& r = reglages;
            switch (modele) {
            case codePD3A: return QList<double>{r.PD3A_ko_reg};
            case codePDS: return QList<double>{r.PDS_kRd};
            default: return QList<double>{r.SA511_te, r.SA511_tve};
            }
        };
        // The proposal on the usual load: its boxes and its box-less values.
        ligneSurchargee(modele);
        reseauMaille225(modele);
        core.modeReglerTout = true;
        chargeFenetreReglage(modele);
        std::map<QString, QString> proposees;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = dynamic_cast<FenetreReglage*>(w))
                for (QLineEdit* b : f->findChildren<QLineEdit*>()) proposees[b->objectName()] = b->text();
        const QList<double> attendus = sansBoite();
        QVERIFY(!proposees.empty());
        dechargeFenetresReglage();
        reglages = EtatReglages{};
        reseau.transitTri = reseau.transitMono = reseau.transitMax = 20000;
        core.modeReglerTout = false;
        core.numeroErreur = 0;

        QStringList messages, questions, tapees;
        bool fermee = false;
        ouvreGuichet(Guichet{messages, questions, [] { return QStringLiteral("Command1(0)"); },
                                                       [&](FenetreReglage* w) {
                for (int page = 0; page < w->nombreOnglets(); ++page) {
                    QWidget* onglet = w->Options[size_t(page)];
                    for (QLineEdit* b : onglet->findChildren<QLineEdit*>()) {
                        if (!b->text().isEmpty() || b->isReadOnly() || !b->isVisibleTo(onglet) || !b->isEnabledTo(onglet))
                            continue;
                        if (page != w->ongletCourant) reglage_test::clique(w, nomIndexe("TitreOnglet", page));
                        saisit(b, proposees[b->objectName()]);
                        tapees << b->objectName();
                    }
                }
                w->Command1->click();
                fermee = !w->isVisible();
                if (w->isVisible()) QTest::keyClick(w, Qt::Key_Escape);
            }});
        chargeProtection(false);
        ScriptModal::vide();

        QVERIFY(!tapees.isEmpty());
        QVERIFY2(messages.size() == 1, qPrintable(messages.join("\n---\n")));
        QVERIFY(fermee);
        QVERIFY(reglagesConfirmesPour(modele));
        const QList<double> obtenus = sansBoite();
        for (qsizetype i = 0; i < obtenus.size(); ++i)
            QVERIFY2(qAbs(obtenus[i] - attendus[i]) < 1e-6,
                     qPrintable(QString("%1: %2, proposed %3").arg(i).arg(obtenus[i]).arg(attendus[i])));
    }

    // The same line in "Return": a value typed over the failed proposal is
    // not replaced without asking; kept, OK names the values still missing
    // and the window stays open with the value typed.
    void retourApresEchec() {
        ligneSurchargee(codePDS);
        core.modeReglerTout = true;
        QStringList messages, questions;
        QString apresOK;
        bool resteOuverte = false;
        // "Keep" what was typed; leaving, "Drop".
        const auto reponse = [] {
            return core.texteMessage.startsWith("In mode") ? QStringLiteral("Command1(1)") : QStringLiteral("Command1(0)");
        };
        ouvreGuichet(Guichet{messages, questions, reponse, [&](FenetreReglage* w) {
                                                           saisit(controle<QLineEdit>(w, "txtX1_bt"), "12");
                                                           w->Command1->click();
                                                           resteOuverte = w->isVisible();
                                                           apresOK = controle<QLineEdit>(w, "txtX1_bt")->text();
                                                           if (w->isVisible()) QTest::keyClick(w, Qt::Key_Escape);
                                                       }});
        chargeProtection(false);
        ScriptModal::vide();
        QVERIFY2(questions.size() == 2 && questions[0].contains("- First zone reactance (X1): typed 12,00, proposed"),
                 qPrintable(questions.join("\n---\n")));
        QCOMPARE(messages.size(), 2);
        QVERIFY2(messages[1].startsWith("The calculation failed before these values were computed"), qPrintable(messages[1]));
        QVERIFY(resteOuverte);
        QCOMPARE(apresOK, QString("12,00"));
        QVERIFY(!core.protectionCalculee);
        QVERIFY(!reglagesConfirmesPour(codePDS));
    }

    // A setting computed, confirmed and saved, then a calculation that
    // fails (no impedance ratio), on every model: the pages that print
    // settings say the relay is not computed where the values stand, as the
    // diagnostics page does, and print none of them; a save is refused with
    // its reason, and the stored rows stay as they were.
    void apresUnEchec_data() {
        QTest::addColumn<int>("modele");
        for (int m = codeSA511; m <= codeS321; ++m) QTest::newRow(modeleRelais(m)->nom) << m;
    }
    void apresUnEchec() {
        QFETCH(int, modele);
        const BaseTest base;
        reseauMaille225(modele);
        selection.nomDepart = "VALLON";
        selection.numeroProtection = 1;
        core.modeReglerTout = true;
        QVERIFY(reglage_test::regle().ouverte);
        QVERIFY(core.protectionCalculee);
        QVERIFY(sauveTout());
        const auto stockees = [&] {
            return base.lignes(R"(SELECT * FROM "TR" ORDER BY "id_key", "id_pos")") +
                   base.lignes(R"(SELECT * FROM "Ligne" ORDER BY "id")");
        };
        const QList<QVariantList> avant = stockees();
        QVERIFY(!avant.isEmpty());

        reseau.rapportImpedance = 0;
        reglage_test::regle();
        QVERIFY(!core.protectionCalculee);

        papierNonCalcule();

        QString message;
        reglage_test::litMessage(&message);
        QVERIFY(!sauveTout());
        QVERIFY2(message.startsWith("La sauvegarde est impossible : le réglage n'est pas calculé."), qPrintable(message));
        QCOMPARE(stockees(), avant);
    }
};

QTEST_MAIN(TestEchecsCalcul)
#include "tst_echecs_calcul.moc"
