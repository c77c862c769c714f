// The proposal typed back on the display, on every model and on lines of
// every level: "Modify" and "set" on the main window, then every box of
// every page, its tab clicked first, typed with keys and left by Tab, with
// its own text, then a value next to it, then its own text again. The
// setting and everything the window shows are as the window opened on them.
#include "app/frmDemarre.h"
#include "banc_fenetres.h"
#include "core/modeles.h"
#include "core/selection.h"
#include "pilote.h"
#include "relaycalc/fiches.h"
#include "retour_proposition.h"

#include <QApplication>

namespace {
// The boxes of the window's pages open to typing, each with its page, its
// text and a value next to it (none beside a 0, which a step may refuse to
// leave); a timer not set (an empty box) is left alone, and so is a page
// the window hides.
struct Boite {
    int page;
    QString nom, texte, voisine;
};

QList<Boite> boitesDesPages(FenetreReglage* w) {
    QList<Boite> l;
    for (int i = 0; i < w->nombreOnglets(); ++i) {
        auto* titre = w->findChild<QWidget*>(nomIndexe("TitreOnglet", i));
        if (!titre || !titre->isVisible()) continue;
        QWidget* page = w->Options[size_t(i)];
        for (QLineEdit* b : page->findChildren<QLineEdit*>()) {
            if (b->objectName().isEmpty() || !dynamic_cast<BoiteTexte*>(b) || !b->isVisibleTo(page) ||
                !b->isEnabledTo(page) || b->isReadOnly() || b->text().trimmed().isEmpty())
                continue;
            double v = 0;
            const bool zero = nombreSaisi(b, v) && v == 0;
            l << Boite{i, b->objectName(), b->text(), zero ? QString() : retour::valeurVoisine(b)};
        }
    }
    return l;
}

FenetreReglage* fenetreMontree() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = dynamic_cast<FenetreReglage*>(w); f && f->isVisible()) return f;
    return nullptr;
}
}  // namespace

class TestRetourPilote : public BancFenetres {
    Q_OBJECT
private slots:

    // The lines are lines of sections, which the main window computes again
    // as it loads: a 225 kV line, then those of the other levels and
    // current transformers (-1: the 225 kV line).
    void retapeAuClavier_data() {
        QTest::addColumn<int>("modele");
        QTest::addColumn<int>("ligne");
        const std::pair<int, const char*> lignes[] = {
            {-1, "225 kV 50 km"},
            {int(retour::Ligne::kv400), nullptr},
            {int(retour::Ligne::kv400Court), nullptr},
            {int(retour::Ligne::kv90Sur800), nullptr},
            {int(retour::Ligne::depart63), nullptr},
            {int(retour::Ligne::kv225Sur1000), nullptr}};
        for (const auto& [l, nom] : lignes)
            for (int m = codeSA511; m <= codeS321; ++m)
                QTest::addRow("%s, %s", modeleRelais(m)->nom, nom ? nom : retour::nomLigne(retour::Ligne(l)))
                    << m << l;
    }
    void retapeAuClavier() {
        QFETCH(int, modele);
        QFETCH(int, ligne);
        if (ligne < 0)
            ligneDuNiveau(modele, 225, 50, 2000, 1);
        else
            retour::poseLigne(modele, retour::Ligne(ligne));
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
                boites = boitesDesPages(fenetreMontree());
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
        int page = 0;
        for (const Boite& b : boites) {
            if (b.page != page) p.clique(nomIndexe("TitreOnglet", page = b.page));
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
