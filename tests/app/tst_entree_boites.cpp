// Enter leaves an entry box as Tab does, in every box of the twelve settings
// windows and of PXLN's parameter sheet, on a real display
// (tests/common/pilote.h): the window opened from the main window
// ("Modify", "set"), each box shown on its page clicked into, Enter pressed;
// the focus goes to the control Tab would give it to.
#include "outils_reglage.h"
#include "app/frmDemarre.h"
#include "core/fenetres.h"
#include "core/modeles.h"
#include "core/options.h"
#include "core/outils.h"
#include "core/selection.h"
#include "core/variables.h"
#include "outils_test.h"
#include "pilote.h"
#include "relaycalc/fiches.h"
#include "relayforms/fenetre_reglage.h"
#include "reglage_test.h"
#include "reseau_test.h"

#include <QApplication>
#include <QPointer>
#include <QStackedWidget>
#include <QTest>
#include <memory>

namespace {

// The control Tab gives the focus to from `w`.
QWidget* apresTab(QWidget* w) {
    for (QWidget* c = w->nextInFocusChain(); c && c != w; c = c->nextInFocusChain())
        if (c->isVisible() && c->isEnabled() && (c->focusPolicy() & Qt::TabFocus) && c->window() == w->window())
            return c;
    return nullptr;
}

// The page of a window that holds `c`: a settings window's, or the page of
// a stack of tabs (-1: none).
int pageDe(QWidget* fenetre, QWidget* c) {
    if (auto* w = dynamic_cast<FenetreReglage*>(fenetre)) return reglage_test::pageDe(w, c);
    for (QWidget* x = c; x && x != fenetre; x = x->parentWidget())
        if (auto* pile = qobject_cast<QStackedWidget*>(x->parentWidget())) return pile->indexOf(x);
    return -1;
}

// Hidden within its page (the page itself may be behind another).
bool cacheeDansSaPage(QWidget* fenetre, QWidget* c) {
    for (QWidget* x = c; x && x != fenetre; x = x->parentWidget()) {
        if (auto* pile = qobject_cast<QStackedWidget*>(x->parentWidget()); pile && pile->indexOf(x) >= 0) break;
        if (auto* w = dynamic_cast<FenetreReglage*>(fenetre);
            w && std::find(w->Options.begin(), w->Options.end(), x) != w->Options.end())
            break;
        if (x->isHidden()) return true;
    }
    return false;
}

// The boxes of a window a user can reach, page by page.
std::vector<std::pair<int, QString>> boitesDe(QWidget* fenetre) {
    std::vector<std::pair<int, QString>> l;
    for (BoiteTexte* b : fenetre->findChildren<BoiteTexte*>())
        if (!b->objectName().isEmpty() && b->isEnabled() && (b->focusPolicy() & Qt::TabFocus) &&
            !cacheeDansSaPage(fenetre, b))
            l.emplace_back(pageDe(fenetre, b), b->objectName());
    std::stable_sort(l.begin(), l.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    return l;
}

}  // namespace

class TestEntreeBoites : public QObject {
    Q_OBJECT

    // Each box of the window in front, in turn: its page brought to the
    // front, the box clicked into unless it has the focus, Enter; the focus
    // then where Tab would have taken it. `fin` runs once every box is done.
    // A box the window hides or greys meanwhile is passed; none met is a
    // fault.
    static void parcourt(Pilote& p, QWidget* d, std::function<void()> fin, QStringList* fautes, int* vues) {
        auto boites = std::make_shared<std::vector<std::pair<int, QString>>>(boitesDe(d));
        if (boites->empty()) *fautes << d->objectName() + QStringLiteral(": no box");
        auto attendu = std::make_shared<QPointer<QWidget>>();
        // The steps queued hold the walk; it does not hold itself.
        auto marche = std::make_shared<std::function<void(size_t)>>();
        *marche = [&p, d = QPointer<QWidget>(d), boites, soi = std::weak_ptr(marche), attendu, fin, fautes,
                   vues](size_t i) {
            const auto visite = soi.lock();
            if (i == boites->size() || !d) {
                fin();
                return;
            }
            const int page = (*boites)[i].first;
            const QString nom = (*boites)[i].second;
            if (page >= 0)
                p.cliqueSi(QStringLiteral("TitreOnglet(%1)").arg(page), [d, page](QWidget*) {
                    if (auto* w = dynamic_cast<FenetreReglage*>(d.data())) return w->ongletCourant != page;
                    auto* pile = d->findChild<QStackedWidget*>();
                    return pile && pile->currentIndex() != page;
                });
            p.alors([&p, visite, i, nom, fautes, vues, attendu](QWidget* d) {
                auto* b = d->findChild<QWidget*>(nom);
                if (!b || !b->isVisible() || !b->isEnabled()) {
                    (*visite)(i + 1);
                    return;
                }
                ++*vues;
                p.cliqueSi(nom, [](QWidget* b) { return QApplication::focusWidget() != b; });
                p.alors([nom, fautes, attendu](QWidget* d) {
                    QWidget* b = d->findChild<QWidget*>(nom);
                    if (QApplication::focusWidget() != b)
                        *fautes << QStringLiteral("%1: a click does not give it the focus").arg(nom);
                    *attendu = apresTab(b);
                });
                p.touche(Qt::Key_Return);
                p.alors([visite, i, nom, fautes, attendu](QWidget*) {
                    QWidget* f = QApplication::focusWidget();
                    if (*attendu && f != attendu->data())
                        *fautes << QStringLiteral("%1: Enter leaves the focus in %2, Tab goes to %3")
                                       .arg(nom, f ? f->objectName() : QStringLiteral("nothing"),
                                            (*attendu)->objectName());
                    (*visite)(i + 1);
                });
            });
        };
        (*marche)(0);
    }

private slots:
    void initTestCase() { preparationTest(); }
    void init() { nettoyageTest(); }
    void cleanup() {
        dechargeFenetresReglage();
        decharge<frmDémarre>();
        laisseEvenements();
    }

    void entreeCommeTab_data() {
        QTest::addColumn<int>("modele");
        QTest::addColumn<QString>("fenetre");
        for (int m = 1; m <= 12; ++m) QTest::addRow("%s", modeleRelais(m)->nom) << m << nomFenetreReglage(m);
        QTest::addRow("PXLN's parameter sheet") << int(codePXLN) << QStringLiteral("frmPXLN_p");
    }
    void entreeCommeTab() {
        QFETCH(int, modele);
        QFETCH(QString, fenetre);
        ligneDuNiveau(modele, 225, 50, 2000, 1);
        selection.nomDepart = "VALLON";
        entreSelection(false);
        core.optionsReseauSaisies = core.valeursReseauSaisies = true;
        charge<frmDémarre>()->show();
        const QString reglage = fenetre == QLatin1String("frmPXLN_p") ? QStringLiteral("frmPXLN") : fenetre;
        QStringList fautes;
        int vues = 0;
        Pilote p;
        p.dans("frmDémarre").clique("chkpanneauprotection").clique("cmdextra").dans(reglage);
        if (fenetre == reglage) {
            p.alors([&](QWidget* d) {
                parcourt(p, d, [&] { p.clique("Command1").dans("frmDémarre"); }, &fautes, &vues);
            });
        } else {
            p.clique("Command2").dans(fenetre).alors([&](QWidget* d) {
                parcourt(p, d, [&] { p.clique("Command2").dans(reglage).clique("Command1").dans("frmDémarre"); },
                         &fautes, &vues);
            });
        }
        QVERIFY2(p.roule(), qPrintable(p.erreur()));
        QVERIFY2(fautes.isEmpty(), qPrintable(fautes.join('\n')));
        QVERIFY(vues > 0);
    }
};

QTEST_MAIN(TestEntreeBoites)
#include "tst_entree_boites.moc"
