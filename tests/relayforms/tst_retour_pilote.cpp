// The proposal typed back on the display, on every model: a 225 kV line,
// "Modify" and "set" on the main window, then every box of the first page
// typed with keys and left by Tab, with its own text, then a value next to
// it, then its own text again. The setting and everything the window shows
// are as the window opened on them.
#include "app/frmDemarre.h"
#include "core/modeles.h"
#include "core/selection.h"
#include "pilote.h"
#include "relaycalc/fiches.h"
#include "retour_proposition.h"

#include <QApplication>

namespace {
// The boxes of the window's first page open to typing, each with its text
// and a value next to it (none beside a 0, which a step may refuse to
// leave); a timer not set (an empty box) is left alone.
struct Boite {
    QString nom, texte, voisine;
};

QList<Boite> boitesPremierePage(FenetreReglage* w) {
    QList<Boite> l;
    QWidget* page = w->Options[0];
    for (QLineEdit* b : page->findChildren<QLineEdit*>()) {
        if (b->objectName().isEmpty() || !dynamic_cast<BoiteTexte*>(b) || !b->isVisibleTo(page) ||
            !b->isEnabledTo(page) || b->isReadOnly() || b->text().trimmed().isEmpty())
            continue;
        double v = 0;
        const bool zero = nombreSaisi(b, v) && v == 0;
        l << Boite{b->objectName(), b->text(), zero ? QString() : retour::valeurVoisine(b)};
    }
    return l;
}

FenetreReglage* fenetreMontree() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = dynamic_cast<FenetreReglage*>(w); f && f->isVisible()) return f;
    return nullptr;
}
}  // namespace

class TestRetourPilote : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { preparationTest(); }
    void init() {
        MORCEAU_SEUL();
        nettoyageTest();
    }
    void cleanup() {
        dechargeFenetresReglage();
        decharge<frmDémarre>();
        laisseEvenements();
    }

    void retapeAuClavier_data() {
        QTest::addColumn<int>("modele");
        for (int m = codeSA511; m <= codeS321; ++m)
            QTest::newRow(modeleRelais(m)->nom) << m;
    }
    void retapeAuClavier() {
        QFETCH(int, modele);
        // A line of sections, which the main window computes again as it
        // loads.
        ligneDuNiveau(modele, 225, 50, 2000, 1);
        selection.nomDepart = "VALLON";
        entreSelection(false);
        core.optionsReseauSaisies = core.valeursReseauSaisies = true;
        charge<frmDémarre>()->show();
        core.modeReglerTout = false;
        // The window as "Modify" and "set" open it on the proposal: its boxes.
        QString nomFenetre = QString::fromLatin1(modeleRelais(modele)->nom);
        QList<Boite> boites;
        {
            Pilote lecture;
            lecture.dans("frmDémarre").clique("chkpanneauprotection").clique("cmdextra");
            lecture.attend([] { return fenetreMontree() != nullptr; }, "the settings window");
            lecture.fait([&] {
                nomFenetre = fenetreMontree()->objectName();
                boites = boitesPremierePage(fenetreMontree());
                fenetreMontree()->Command1->click();
            });
            lecture.dans("frmDémarre");
            QVERIFY2(lecture.roule(), qPrintable(lecture.erreur().replace("\r\n", " / ")));
        }
        QVERIFY(!boites.isEmpty());
        dechargeFenetresReglage();
        reglages = EtatReglages{};

        Pilote p;
        EtatReglages avant;
        VueFenetre vueAvant;
        QStringList fautes;
        p.dans("frmDémarre").clique("cmdextra");
        p.dans(nomFenetre).alors([&](QWidget* w) {
            avant = reglages;
            vueAvant = vueDeFenetre(static_cast<QDialog*>(w));
        });
        for (const Boite& b : boites) {
            p.tape(b.nom, b.texte).touche(Qt::Key_Tab);
            if (!b.voisine.isEmpty()) p.tape(b.nom, b.voisine).touche(Qt::Key_Tab);
            p.tape(b.nom, b.texte).touche(Qt::Key_Tab);
        }
        p.alors([&](QWidget* w) {
            fautes << differencesReglages(avant, reglages);
            fautes << retour::differencesVue(vueAvant, vueDeFenetre(static_cast<QDialog*>(w)));
        });
        p.clique("Command1").dans("frmDémarre");
        QVERIFY2(p.roule(), qPrintable(p.erreur().replace("\r\n", " / ")));
        QVERIFY2(fautes.isEmpty(), qPrintable(fautes.join('\n')));
    }
};

QTEST_MAIN(TestRetourPilote)
#include "tst_retour_pilote.moc"
