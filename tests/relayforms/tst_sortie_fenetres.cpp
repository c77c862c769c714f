// Leaving a settings window: Escape and the close box do the same; with
// nothing typed the window closes at once, with values typed one question
// keeps them (as OK), drops them (the setting as the window opened, on the
// next "set" too) or stays; a broken tie offers no keeping and never keeps
// the user from the tabs that hold its boxes.
#include "app/demarrage.h"
#include "app/frmDemarre.h"
#include "core/fenetres.h"
#include "core/modeles.h"
#include "core/variables.h"
#include "fenetre_papier.h"
#include "network/donnees_reseau.h"
#include "outils_reglage.h"
#include "outils_test.h"
#include "reglage_test.h"
#include "reseau_test.h"

#include <QLocale>
#include <QPlainTextEdit>
#include <QTest>

namespace {
// The window left as the user asks: Escape, or its close box.
void quitteFenetre(QDialog* d, const QString& comment) {
    if (comment == QLatin1String("Escape"))
        QTest::keyClick(d, Qt::Key_Escape);
    else
        d->close();
}

// The next question: its text and captions kept, the button whose caption
// is `reponse` pressed ("" answers nothing: a question is not expected).
struct Question {
    QString texte;
    QStringList boutons;
    bool posee = false;
};
void repond(Question* q, const QString& reponse) {
    ScriptModal::ajoute([q, reponse](QDialog* d) {
        q->posee = d->objectName() == QLatin1String("frmQuery");
        if (auto* t = d->findChild<QPlainTextEdit*>("lblMessage")) q->texte = t->toPlainText();
        for (QPushButton* b : d->findChildren<QPushButton*>())
            if (b->isVisibleTo(d)) q->boutons << b->text().remove('&');
        for (QPushButton* b : d->findChildren<QPushButton*>())
            if (b->text().remove('&') == reponse) {
                b->click();
                return;
            }
    });
}

// What the settings window of `code` shows as it opens in "Modify", then
// `dans` runs in it (the window is left as `dans` leaves it).
std::map<QString, QString> ouvre(int code, const std::function<void(FenetreReglage*)>& dans = {}) {
    std::map<QString, QString> vu;
    core.modeReglerTout = false;
    ScriptModal::ajoute([&](QDialog* d) {
        vu = textesFenetre(d);
        if (dans) dans(dynamic_cast<FenetreReglage*>(d));
    });
    montreFenetreReglage(code);
    return vu;
}

// A number as the window writes it.
QString nombre(double v) { return QLocale().toString(v, 'f', 2); }
double valeur(QLineEdit* b) { return QLocale().toDouble(b->text()); }

using reglage_test::pageDe;
}  // namespace

class TestSortieFenetres : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { preparationTest(); }
    void init() {
        dechargeFenetresReglage();
        laisseEvenements();
        nettoyageTest();
    }
    void cleanup() {
        ScriptModal::vide();
        dechargeFenetresReglage();
        decharge<frmDémarre>();
        laisseEvenements();
    }

    // Nothing typed: Escape and the close box close the window at once,
    // with no question, and the setting is as it was.
    void sansSaisie_data() {
        QTest::addColumn<int>("modele");
        QTest::addColumn<QString>("comment");
        for (int m = codeSA511; m <= codeS321; ++m)
            for (const char* c : {"Escape", "close"})
                QTest::addRow("%s, %s", modeleRelais(m)->nom, c) << m << QString(c);
    }
    void sansSaisie() {
        QFETCH(int, modele);
        QFETCH(QString, comment);
        reseauMaille225(modele);
        QVERIFY(proposeReglage(modele));
        bool ouverte = false, fermee = false;
        Question q;
        const auto avant = ouvre(modele, [&](FenetreReglage* w) {
            ouverte = w->isVisible();
            repond(&q, QString());
            quitteFenetre(w, comment);
            fermee = !w->isVisible();
        });
        QVERIFY(ouverte);
        QVERIFY(fermee);
        QVERIFY2(!q.posee, qPrintable(q.texte));
        ScriptModal::vide();
        QCOMPARE(ouvre(modele, [](FenetreReglage* w) { w->Command1->click(); }), avant);
    }

    // Values typed: the question names them; "Drop" puts the setting back
    // as the window opened (the next opening shows it so), "Keep" confirms
    // them as OK does, "Stay" leaves the window as it is.
    void saisies_data() {
        QTest::addColumn<int>("modele");
        QTest::addColumn<QString>("boite");
        QTest::addColumn<QString>("valeur");
        QTest::addColumn<QString>("comment");
        QTest::addColumn<QString>("reponse");
        for (const char* c : {"Escape", "close"}) {
            QTest::addRow("PDS X3 27, %s, drop", c) << int(codePDS) << "txtX3_bt" << "27" << QString(c) << "Drop";
            QTest::addRow("RXAP T3 700, %s, drop", c) << int(codeRXAP) << "txtt3" << "700" << QString(c) << "Drop";
        }
        QTest::newRow("PDS X3 27, Escape, keep") << int(codePDS) << "txtX3_bt" << "27" << "Escape" << "Keep";
        QTest::newRow("RXAP T3 700, close, keep") << int(codeRXAP) << "txtt3" << "700" << "close" << "Keep";
        QTest::newRow("PDS X3 27, close, stay") << int(codePDS) << "txtX3_bt" << "27" << "close" << "Stay";
    }
    void saisies() {
        QFETCH(int, modele);
        QFETCH(QString, boite);
        QFETCH(QString, valeur);
        QFETCH(QString, comment);
        QFETCH(QString, reponse);
        reseauMaille225(modele);
        QVERIFY(proposeReglage(modele));
        Question q;
        bool resteOuverte = false;
        QString tape, ouvert;
        const auto avant = ouvre(modele, [&](FenetreReglage* w) {
            auto* b = controle<QLineEdit>(w, boite);
            QVERIFY2(b, qPrintable(boite));
            ouvert = b->text();
            if (const int i = pageDe(w, b); i != w->ongletCourant) w->changeOnglet(int16_t(i));
            saisit(b, valeur);
            tape = b->text();
            QVERIFY(tape != ouvert);
            repond(&q, reponse);
            quitteFenetre(w, comment);
            resteOuverte = w->isVisible();
            if (resteOuverte) {
                QCOMPARE(b->text(), tape);
                w->Command1->click();
            }
        });
        QVERIFY(q.posee);
        // A timer the proposal left not set was "not set", as its box said.
        const QString etait = ouvert.isEmpty() ? QStringLiteral("not set") : ouvert;
        QVERIFY2(q.texte.contains(": " + tape + " (was " + etait + ")"), qPrintable(q.texte));
        QCOMPARE(q.boutons, QStringList({"Keep", "Drop", "Stay"}));
        QCOMPARE(resteOuverte, reponse == "Stay");
        ScriptModal::vide();
        const auto apres = ouvre(modele, [](FenetreReglage* w) { w->Command1->click(); });
        if (reponse == "Drop")
            QCOMPARE(apres, avant);
        else
            QCOMPARE(apres.at(boite), tape);
    }

    // A broken tie: leaving offers to drop or stay, never to keep; dropped,
    // the setting is as the window opened. Each tab holding one of the
    // tie's boxes opens while it is broken, and the box can be mended there.
    void lienRompu_data() {
        QTest::addColumn<int>("modele");
        QTest::addColumn<QString>("boite");
        QTest::addColumn<QString>("reference");
        QTest::addColumn<double>("facteur");
        QTest::addColumn<double>("ecart");
        QTest::newRow("PDS X1 above X2") << int(codePDS) << "txtX1_bt" << "txtX2_bt" << 1.0 << 5.0;
        QTest::newRow("PDS Rd above 4 X4") << int(codePDS) << "txtRd_bt" << "txtX4_bt" << 4.0 << 2.0;
        QTest::newRow("PXLP X5 above X4") << int(codePXLP) << "txtX5_bt" << "txtX4_bt" << 1.0 << 4.0;
        QTest::newRow("RAZOA Zr above Zf") << int(codeRAZOA) << "txtZr_bt" << "txtZf_bt" << 1.0 << 2.0;
        QTest::newRow("PD3A X2 under X1") << int(codePD3A) << "txtX2_bt" << "txtX1_bt" << 0.5 << 0.0;
    }
    void lienRompu() {
        QFETCH(int, modele);
        QFETCH(QString, boite);
        QFETCH(QString, reference);
        QFETCH(double, facteur);
        QFETCH(double, ecart);
        // Left at once, or after OK told the tie (the first box selected).
        for (const char* comment : {"Escape", "close", "OK, then Escape"}) {
            reseauMaille225(modele);
            QVERIFY(proposeReglage(modele));
            Question q;
            QStringList messages;
            QList<int> ongletsAtteints, ongletsAttendus;
            const auto avant = ouvre(modele, [&](FenetreReglage* w) {
                auto* b = controle<QLineEdit>(w, boite);
                auto* r = controle<QLineEdit>(w, reference);
                QVERIFY(b && r);
                if (const int i = pageDe(w, b); i != w->ongletCourant) w->changeOnglet(int16_t(i));
                saisit(b, nombre(valeur(r) * facteur + ecart));
                // Each tab that holds one of the tie's boxes opens.
                std::function<void()> guichet = [&] {
                    ScriptModal::ajoute([&](QDialog* m) {
                        guichet();
                        messages << core.texteMessage;
                        if (auto* ok = m->findChild<QPushButton*>("lblMessage")) ok->click();
                    });
                };
                guichet();
                for (QLineEdit* c : {b, r}) {
                    const int i = pageDe(w, c);
                    ongletsAttendus << i;
                    reglage_test::clique(w, QStringLiteral("TitreOnglet(%1)").arg(i));
                    ongletsAtteints << w->ongletCourant;
                }
                ScriptModal::vide();
                if (QString(comment).startsWith("OK")) {
                    QString dit;
                    ScriptModal::ajoute([&](QDialog* m) {
                        dit = core.texteMessage;
                        if (auto* ok = m->findChild<QPushButton*>("lblMessage")) ok->click();
                    });
                    w->Command1->click();
                    QVERIFY2(dit.contains("do not agree"), qPrintable(dit));
                    QVERIFY(w->isVisible());
                }
                repond(&q, "Drop");
                quitteFenetre(w, QString(comment).section(' ', -1));
            });
            QCOMPARE(ongletsAtteints, ongletsAttendus);
            QCOMPARE(messages, QStringList());
            QVERIFY(q.posee);
            QVERIFY2(q.texte.contains("do not agree"), qPrintable(q.texte));
            QCOMPARE(q.boutons, QStringList({"Drop", "Stay"}));
            ScriptModal::vide();
            QCOMPARE(ouvre(modele, [](FenetreReglage* w) { w->Command1->click(); }), avant);
            dechargeFenetresReglage();
            laisseEvenements();
        }
    }

    // "Return": a timer typed on the timers tab, then the out-of-step tab on
    // its left: the question names the timer, and "Continue" gives it up
    // for good, OK included.
    void retourAbandonneLaSaisie() {
        reseauMaille225(codeS321);
        QVERIFY(proposeReglage(codeS321));
        core.modeReglerTout = true;
        Question q;
        QString ouvert;
        ScriptModal::ajoute([&](QDialog* d) {
            auto* w = dynamic_cast<FenetreReglage*>(d);
            auto* t = controle<QLineEdit>(d, "txtt2b");
            w->changeOnglet(int16_t(pageDe(w, t)));
            ouvert = t->text();
            saisit(t, "100");
            QVERIFY(t->text() != ouvert);
            repond(&q, "Continue");
            reglage_test::clique(d, "TitreOnglet(1)");
            QCOMPARE(w->ongletCourant, int16_t(1));
            QCOMPARE(t->text(), ouvert);
            w->Command1->click();
        });
        montreFenetreReglage(codeS321);
        QVERIFY2(q.texte.contains("Continue gives up what you typed on the pages to the right:\n- ") &&
                     q.texte.contains("Phase to phase second step") &&
                     q.texte.contains(": typed 100\nCancel: stay on this page with what you typed.\nKeep: "),
                 qPrintable(q.texte));
        ScriptModal::vide();
        QCOMPARE(ouvre(codeS321, [](FenetreReglage* w) { w->Command1->click(); }).at("txtt2b"), ouvert);
    }

    // PDS: Rd raised past 4 X4 on its own tab, OK names the tie and brings
    // X4 forward; the tab of Rd still opens, Rd is lowered there, and OK
    // closes with the setting computed.
    void rdAbaisseSurSonOnglet() {
        reseauMaille225(codePDS);
        QVERIFY(proposeReglage(codePDS));
        QString message;
        bool fermee = false;
        double x4 = 0;
        ouvre(codePDS, [&](FenetreReglage* w) {
            auto* rd = controle<QLineEdit>(w, "txtRd_bt");
            x4 = valeur(controle<QLineEdit>(w, "txtX4_bt"));
            w->changeOnglet(int16_t(pageDe(w, rd)));
            saisit(rd, nombre(4 * x4 + 2));
            reglage_test::litMessage(&message);
            w->Command1->click();
            QCOMPARE(int(w->ongletCourant), pageDe(w, controle<QLineEdit>(w, "txtX4_bt")));
            reglage_test::clique(w, QStringLiteral("TitreOnglet(%1)").arg(pageDe(w, rd)));
            QCOMPARE(int(w->ongletCourant), pageDe(w, rd));
            saisit(rd, nombre(4 * x4 - 1));
            w->Command1->click();
            fermee = !w->isVisible();
        });
        QVERIFY2(message.contains("X4 ≥ Rd / 4"), qPrintable(message));
        QVERIFY(fermee);
        QCOMPARE(core.numeroErreur, int16_t(0));
    }
};

QTEST_MAIN(TestSortieFenetres)
#include "tst_sortie_fenetres.moc"
