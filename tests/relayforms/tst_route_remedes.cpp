// The remedies followed on a real display, as their user follows them: the
// main window shown, "Modify" and "set" pressed, values typed key by key
// and left by Tab, the tab titles clicked, each remedy's first move typed
// so until no move is left, OK pressed (tests/common/pilote.h). After every
// move: no box refused it (a refusal's message would stand in front), no
// tie is broken, the gap list under the pages shows every gap, the gap
// followed is gone; every value a remedy names lies within its box's range.
#include "app/frmDemarre.h"
#include "core/fenetres.h"
#include "core/selection.h"
#include "network/donnees_reseau.h"
#include "pilote.h"
#include "relaycalc/fiches.h"
#include "reseau_test.h"
#include "suivi_remedes.h"

using namespace suivi_remedes;

namespace {
// The values a remedy names for a box its range refuses.
QStringList horsPlage(FenetreReglage* w, int modele, const Ecart& e) {
    QStringList l;
    for (const Coup& c : jouables(modele, e))
        for (const auto& [nom, texte] : c.saisies) {
            QLineEdit* b = boiteNommee(w, modele, nom);
            double bas = 0, haut = 0, v = 0;
            if (!b || !plageDe(b, bas, haut)) continue;
            v = QString(texte).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
            if (v < bas - 1e-9 || v > haut + 1e-9)
                l << QStringLiteral("%1 at %2, out of %3 to %4: %5").arg(nom, texte).arg(bas).arg(haut).arg(texteEcart(e));
        }
    return l;
}
}  // namespace

class TestRouteRemedes : public QObject {
    Q_OBJECT

    // The road from "Modify" + "set" on the main window: `saisies` typed
    // (box, value), then every first move of the first gap that has one.
    void suit(int modele, const std::vector<std::pair<QString, QString>>& saisies, const QString& fenetre) {
        frmDémarre* f = charge<frmDémarre>();
        f->show();
        Pilote p;
        Route r;
        r.modele = modele;
        // The tab a step leaves in front, as the road plans it.
        int onglet = -1;
        const auto vers = [&](FenetreReglage* w, QWidget* b) {
            const int o = ongletDe(w, b);
            if (o >= 0 && o != onglet) p.clique(QStringLiteral("TitreOnglet(%1)").arg(o));
            onglet = o;
        };
        std::vector<Ecart> ecarts;
        Ecart suivi;
        Coup coup;
        std::function<void(QWidget*)> etape;
        etape = [&](QWidget* d) {
            auto* w = static_cast<FenetreReglage*>(d);
            // What the last move left.
            if (r.pas > 0) {
                const std::vector<Ecart> avant = ecarts;
                juge(w, coup, suivi, avant, r);
            }
            ecarts = ecartsMontres(w, r);
            if (!ecarts.empty() && w->txtEcarts->toPlainText().trimmed().isEmpty())
                r.fautes << QStringLiteral("the gap list is blank while %1 gaps hold").arg(ecarts.size());
            for (const Ecart& e : ecarts) r.fautes << horsPlage(w, modele, e);
            for (const Ecart& e : ecarts) r.ecrit << QStringLiteral("  ") + texteEcart(e);
            if (!r.fautes.isEmpty() || !prochainCoup(modele, ecarts, &suivi, &coup) || ++r.pas > 12) {
                p.clique(QStringLiteral("Command1")).dans(QStringLiteral("frmDémarre"));
                return;
            }
            r.ecrit << QStringLiteral("step %1: %2").arg(r.pas).arg(coup.texte);
            for (const auto& [nom, valeur] : coup.saisies) {
                QLineEdit* b = boiteNommee(w, modele, nom);
                if (!b) {
                    r.fautes << QStringLiteral("no box %1").arg(nom);
                    continue;
                }
                vers(w, b);
                p.tape(b->objectName(), valeur).touche(Qt::Key_Tab);
            }
            if (!coup.option.isEmpty()) {
                auto* b = controle<QAbstractButton>(w, coup.option);
                if (b && b->isChecked()) {
                    vers(w, b);
                    p.clique(coup.option);
                }
            }
            p.alors(etape);
        };
        p.dans(QStringLiteral("frmDémarre"))
            .clique(QStringLiteral("chkpanneauprotection"))
            .clique(QStringLiteral("cmdextra"))
            .dans(fenetre)
            .alors([&](QWidget* d) {
                auto* w = static_cast<FenetreReglage*>(d);
                onglet = w->ongletCourant;
                for (const auto& [nom, valeur] : saisies) {
                    QLineEdit* b = boiteNommee(w, modele, nom);
                    QVERIFY2(b, qPrintable(nom));
                    vers(w, b);
                    p.tape(b->objectName(), valeur).touche(Qt::Key_Tab);
                }
                p.alors(etape);
            });
        const bool roule = p.roule();
        const QString entete = QString::fromUtf8(QTest::currentDataTag());
        QVERIFY2(roule, qPrintable(rapportFautes(entete, QStringList{p.erreur()} + r.fautes, r.ecrit)));
        QVERIFY2(r.fautes.isEmpty(), qPrintable(rapportFautes(entete, r.fautes, r.ecrit)));
        // OK confirmed the road's end.
        QVERIFY(reglageConfirme(modele));
    }

private slots:
    void initTestCase() { preparationTest(); }
    void init() { nettoyageTest(); }
    void cleanup() {
        dechargeFenetresReglage();
        decharge<frmDémarre>();
        laisseEvenements();
    }

    // PXLC on the customer feeder FORGEAC / PAPETERIE, zone 1 at 84 % of the
    // line, X4, k5 and δ typed: the transformer checks hold X4 below its
    // range, so no remedy names a value of X4 or shortens the second zone
    // under X1; the moves named keep the ties and the gap list.
    void feederPXLC() {
        poseLigne(codePXLC, ligneForgeac());
        selection.nomPoste = QStringLiteral("FORGEAC");
        selection.nomDepart = QStringLiteral("PAPETERIE");
        entreSelection(false);
        core.optionsReseauSaisies = core.valeursReseauSaisies = true;
        suit(codePXLC,
             {{"X1", "0,36"}, {"X2", "0,77"}, {"X4", "1,37"}, {"k5", "0,25"}, {"δ", "0,2"}},
             QStringLiteral("frmPXLC"));
    }
};

QTEST_MAIN(TestRouteRemedes)
#include "tst_route_remedes.moc"
