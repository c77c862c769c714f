// The roads that compute, draw and print a setting on a selection's line,
// walked on a real display (tests/common/pilote.h): nothing is computed on a
// line the selection does not have; the paper draws the view the screen
// shows and says what the screen says of a line changed since.
#include "app/demarrage.h"
#include "app/frmDemarre.h"
#include "core/fenetres.h"
#include "core/messages.h"
#include "core/modeles.h"
#include "core/options.h"
#include "core/selection.h"
#include "core/variables.h"
#include "network/donnees_reseau.h"
#include "network/frmValeurTroisBouts.h"
#include "outils_test.h"
#include "pdf_test.h"
#include "pilote.h"
#include "plot/etat_trace.h"
#include "plot/surface.h"
#include "printing/imprimante.h"
#include "relaycalc/fiches.h"
#include "relaycalc/reglages.h"
#include "reglage_test.h"
#include "reseau_test.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The load views each model offers, as the start-up fills them.
void vuesOffertes() {
    for (int m = 1; m <= nombreModeles; ++m) {
        for (int v = 0; v <= 2; ++v) core.vueDisponible[v][m] = true;
        core.vueDisponible[1][m] = modeleRelais(m)->vueMonophase;
    }
}

// The selection named, entered as Open enters it.
void entre(const QString& a, const QString& b, const QString& c, int modele) {
    quitteSelection();
    selection.nomPoste = a;
    selection.nomDepart = b;
    selection.nomPiquage = c;
    selection.typeProtection = modele;
    selection.lignePiquee = !c.isEmpty();
    entreSelection(selection.lignePiquee);
}

// The main window of the selection in front, shown as the start-up shows it.
frmDémarre* montre() {
    initDemarre();
    frmDémarre* f = charge<frmDémarre>();
    f->show();
    return f;
}

// The option of a load case other than the one chosen, offered to the model.
QString autreCas(frmDémarre* f) {
    for (QRadioButton* o : {f->chktriphasé, f->chkmaximal, f->chkmonophasé})
        if (!o->isChecked() && o->isEnabled()) return o->objectName();
    return QString();
}

}  // namespace

class TestRoutesLigne : public QObject {
    Q_OBJECT

    QTemporaryDir m_dossier;

    // Page by page, the text of the report printed by the menu "drawing" >
    // "print..." with every part chosen.
    QStringList imprime(Pilote& p) {
        const QString fichier = m_dossier.filePath(QStringLiteral("rapport.pdf"));
        QFile::remove(fichier);
        imprimante().sortiePdf(fichier);
        options.partiesImprimees = {true, true, true};
        options.nombreCopies = 1;
        p.dans("frmDémarre").menu("mnuImprimer").dans("frmPrint").clique(nomIndexe("cmd", 0)).dans("frmDémarre");
        const bool ok = p.roule();
        imprimante().sortieSysteme();
        if (!ok) return {p.erreur()};
        return pagesDuPdf(fichier);
    }

private slots:
    void initTestCase() { preparationTest(); }
    void init() {
        nettoyageTest();
        vuesOffertes();
    }
    void cleanup() {
        dechargeFenetresReglage();
        decharge<frmvaleurtroisbouts>();
        decharge<frmDémarre>();
        laisseEvenements();
    }

    // New names after a line entered for others, the model's network
    // options confirmed or not, its values not: a click on another load
    // case computes nothing (no recall of the values, no load window, no
    // settings window), says which network windows are still to confirm,
    // and leaves the case in force chosen.
    void casAvantLeReseau_data() {
        QTest::addColumn<bool>("options");
        QTest::addColumn<QString>("reste");
        QTest::newRow("network options confirmed") << true << "confirm its \"network values...\" (menu";
        QTest::newRow("neither window confirmed")
            << false << "confirm its \"network options...\" and its \"network values...\" (menu";
    }
    void casAvantLeReseau() {
        QFETCH(bool, options);
        QFETCH(QString, reste);
        selection.nomPoste = "ALPHA";
        selection.nomDepart = "BRAVO";
        selection.typeProtection = codeSA511;
        entreSelection(false);
        ligneDuNiveau(codeSA511, 225, 10, 2000, 1);
        core.optionsReseauSaisies = core.valeursReseauSaisies = true;
        entre("GOLF", "HOTEL", "", codeSA511);
        frmDémarre* f = montre();
        Pilote p;
        if (options) p.dans("frmDémarre").menu("mnuOptionsRéseau").dans("frmRéseauOptions").clique("Command1");
        QString cas, avant, message;
        p.dans("frmDémarre").alors([&](QWidget*) {
            cas = autreCas(f);
            for (QRadioButton* o : {f->chktriphasé, f->chkmonophasé, f->chkmaximal})
                if (o->isChecked()) avant = o->objectName();
        });
        QVERIFY2(p.roule(), qPrintable(p.erreur()));
        QVERIFY(!cas.isEmpty());
        Pilote q;
        q.dans("frmDémarre")
            .clique(cas)
            .dans("frmMessage")
            .alors([&](QWidget*) { message = core.texteMessage; })
            .clique("lblMessage")
            .dans("frmDémarre");
        QVERIFY2(q.roule(8000), qPrintable(q.erreur()));
        QVERIFY2(message.startsWith("The network of this line is not entered yet: " + reste), qPrintable(message));
        QCOMPARE(q.fenetresVues(), (QStringList{"frmDémarre", "frmMessage", "frmDémarre"}));
        QVERIFY(!core.protectionCalculee);
        QVERIFY(!reglageConfirme(codeSA511));
        QVERIFY(controle<QRadioButton>(f, avant)->isChecked());
        QVERIFY(!controle<QRadioButton>(f, cas)->isChecked());
    }

    // A new three-ended selection after a two-ended line: the network
    // options say whose values they show, and their OK refuses C's
    // transformers and the ends' maximal currents at 0, naming each; typed,
    // OK takes them.
    void troisBoutsApresDeuxBouts() {
        selection.nomPoste = "ALPHA";
        selection.nomDepart = "BRAVO";
        selection.typeProtection = codePDS;
        entreSelection(false);
        ligneDuNiveau(codePDS, 225, 50, 2000, 1);
        core.optionsReseauSaisies = core.valeursReseauSaisies = true;
        entre("FER", "GRES", "HOUILLE", codePDS);
        montre();
        QString reprise, refus;
        Pilote p;
        p.dans("frmDémarre")
            .menu("mnuOptionsRéseau")
            .dans("frmRéseauOptions")
            .alors([&](QWidget* w) {
                auto* l = controle<QLabel>(w, "lblReprise");
                if (l && l->isVisible()) reprise = l->text();
            })
            .clique("Command1")
            .dans("frmMessage")
            .alors([&](QWidget*) { refus = core.texteMessage; })
            .clique("lblMessage")
            .dans("frmRéseauOptions")
            .tape("txtxaz", "100")
            .touche(Qt::Key_Tab)
            .clique(nomIndexe("TitreOnglet", 3));
        for (const char* b : {"txtita", "txtitb", "txtitc"}) p.tape(b, "400").touche(Qt::Key_Tab);
        p.clique("Command1").dans("frmDémarre");
        QVERIFY2(p.roule(), qPrintable(p.erreur()));
        QCOMPARE(reprise, QString("These values are those of the line ALPHA - BRAVO, entered before: check each one "
                                  "for this line."));
        QCOMPARE(refus, QString("Each end of the line needs its values; these are 0: impedance of the transformers "
                                "at substation C, maximal current running through A, maximal current running "
                                "through B, maximal current running through C. Type each one."));
        QVERIFY(core.optionsReseauSaisies);
        QCOMPARE(reseau.typeLigne, int16_t(3));
        QCOMPARE(reseau.xTransfoC, 100.0f);
        QCOMPARE(reseau.transitMaxA, 400.0);
        QCOMPARE(reseau.transitMaxC, 400.0);
    }

    // Escape closes the three-ended recall of the values, as it closes the
    // two-ended one.
    void echapRappelTroisBouts() {
        ligneDuNiveau(codePDS, 225, 50, 2000, 1);
        Pilote p;
        p.fait([] { montreModal(charge<frmvaleurtroisbouts>()); })
            .dans("frmvaleurtroisbouts")
            .touche(Qt::Key_Escape);
        QVERIFY2(p.roule(8000), qPrintable(p.erreur()));
        QVERIFY(!estChargee<frmvaleurtroisbouts>());
    }
};

QTEST_MAIN(TestRoutesLigne)
#include "tst_routes_ligne.moc"
