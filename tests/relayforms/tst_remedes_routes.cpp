// Remedies followed on the user's road, on lines where a remedy the model
// words from its own rules alone would break what it mends: "Modify" and
// "set" pressed on the main window, the start typed key by key and left by
// Tab, the gap's remedy read under the pages, OK; the diagnostics window
// and the printed page 1 carry the same remedy; "Modify" and "set" again,
// the window shows it again; its first move typed and left by Tab: the gap
// is gone, no tie is broken, no box or label reads "####", no other gap
// appears, and OK confirms the setting.
#include "app/frmDemarre.h"
#include "core/fenetres.h"
#include "core/options.h"
#include "core/selection.h"
#include "impression_test.h"
#include "network/donnees_reseau.h"
#include "pdf_test.h"
#include "pilote.h"
#include "relaycalc/fiches.h"
#include "reseau_test.h"
#include "suivi_remedes.h"

#include <QTemporaryDir>

using namespace suivi_remedes;

namespace {
struct RouteSuivie {
    int modele = 0;
    LigneGeneree ligne;
    // Typed over the window as it opens: (box, text).
    std::vector<std::pair<QString, QString>> depart;
    // The gap followed: the start of its sentence.
    QString ecart;
    // What its remedy names, as the model's own rules put it, would break.
    QString motif;
    // No move holds on the line: the remedy names none and says so.
    bool aucun = false;
};
}  // namespace
Q_DECLARE_METATYPE(RouteSuivie)

namespace {
QString fenetreDe(int modele) { return nomFenetreReglage(modele); }

// The gap of the check step whose sentence starts with `mots`.
const Ecart* ecartNomme(const QString& mots) {
    for (const Ecart& e : diag.ecarts)
        if (texteEcart(e).startsWith(mots)) return &e;
    return nullptr;
}
}  // namespace

class TestRemedesRoutes : public QObject {
    Q_OBJECT
    QTemporaryDir dossier;
    int fichiers = 0;

private slots:
    void initTestCase() {
        preparationTest();
        QVERIFY(dossier.isValid());
    }
    void init() { nettoyageTest(); }
    void cleanup() {
        dechargeFenetresReglage();
        decharge<frmDémarre>();
        laisseEvenements();
    }

    void suitLeRemede_data() {
        QTest::addColumn<RouteSuivie>("route");
        for (const auto& [nom, r] : routes()) QTest::newRow(nom) << r;
    }
    void suitLeRemede() {
        QFETCH(RouteSuivie, route);
        const int m = route.modele;
        poseLigne(m, route.ligne);
        selection.nomDepart = QStringLiteral("VALLON");
        entreSelection(false);
        core.optionsReseauSaisies = core.valeursReseauSaisies = true;
        ::options.partiesImprimees = {true, false, false};
        frmDémarre* f = charge<frmDémarre>();
        f->show();
        const QString pdf = dossier.filePath(QStringLiteral("route-%1.pdf").arg(++fichiers));
        const QString fenetre = fenetreDe(m);

        QString remede, remedeRouvert, diagnostics, papier, liste, apresDiagnostics;
        QStringList fautes;
        std::vector<Ecart> avant;
        Ecart suivi;
        Coup coup;
        int confirmations = 0;
        Pilote p;
        // The tab in front as the road leaves it.
        int onglet = -1;
        const auto vers = [&](QWidget* d, QWidget* b) {
            const int o = ongletDe(static_cast<FenetreReglage*>(d), b);
            if (o >= 0 && o != onglet) p.clique(QStringLiteral("TitreOnglet(%1)").arg(o));
            onglet = o;
        };
        p.dans("frmDémarre").clique("chkpanneauprotection").clique("cmdextra").dans(fenetre).alors([&](QWidget* d) {
            onglet = static_cast<FenetreReglage*>(d)->ongletCourant;
            for (const auto& [nom, valeur] : route.depart) {
                QWidget* b = controle<QLineEdit>(d, nom);
                QVERIFY2(b, qPrintable(nom));
                vers(d, b);
                p.tape(nom, valeur).touche(Qt::Key_Tab);
            }
            p.alors([&](QWidget* d) {
                auto* w = static_cast<FenetreReglage*>(d);
                const Ecart* e = ecartNomme(route.ecart);
                QVERIFY2(e, qPrintable(constatsEcarts()));
                suivi = *e;
                remede = e->remede;
                liste = w->txtEcarts->toPlainText();
                QVERIFY2(liste.contains(texteEcart(suivi)), qPrintable(liste));
                const std::vector<Coup> j = jouables(m, suivi);
                QVERIFY2(j.empty() == route.aucun, qPrintable(texteEcart(suivi)));
                if (!j.empty()) coup = j.front();
                confirmations = FenetreReglage::confirmations();
            })
                .clique("Command1")
                .dans("frmDémarre")
                .clique("cmdDiagnostics")
                .dans("frmDiagnostics")
                .alors([&](QWidget* d) { diagnostics = controle<QLabel>(d, "lblEcarts")->text(); })
                .clique("Command1");
            imprimeParLeMenu(p, pdf, [&] { papier = pagesDuPdf(pdf).join(QStringLiteral("\n")); });
            p.dans("frmDémarre").clique("chkpanneauprotection").clique("cmdextra").dans(fenetre).alors([&](QWidget* d) {
                auto* w = static_cast<FenetreReglage*>(d);
                onglet = w->ongletCourant;
                const Ecart* e = ecartNomme(route.ecart);
                QVERIFY2(e, qPrintable(constatsEcarts()));
                remedeRouvert = e->remede;
                avant = diag.ecarts;
                for (const auto& [nom, valeur] : coup.saisies) {
                    QLineEdit* b = boiteNommee(w, m, nom);
                    QVERIFY2(b, qPrintable(nom));
                    vers(d, b);
                    p.tape(b->objectName(), valeur).touche(Qt::Key_Tab);
                }
                if (!coup.option.isEmpty()) {
                    auto* b = controle<QAbstractButton>(w, coup.option);
                    QVERIFY2(b, qPrintable(coup.option));
                    vers(d, b);
                    p.cliqueSi(coup.option, [](QWidget* c) { return static_cast<QAbstractButton*>(c)->isChecked(); }, 4);
                }
                p.alors([&](QWidget* d) {
                    auto* w = static_cast<FenetreReglage*>(d);
                    suivi_remedes::Route r;
                    if (!route.aucun) juge(w, coup, suivi, avant, r);
                    fautes << r.fautes;
                    confirmations = FenetreReglage::confirmations();
                })
                    .clique("Command1")
                    .dans("frmDémarre")
                    .clique("cmdDiagnostics")
                    .dans("frmDiagnostics")
                    .alors([&](QWidget* d) { apresDiagnostics = controle<QLabel>(d, "lblEcarts")->text(); })
                    .clique("Command1")
                    .dans("frmDémarre");
            });
        });
        QVERIFY2(p.roule(), qPrintable(p.erreur() + QStringLiteral(" | ") + p.fenetresVues().join(' ')));
        if (route.aucun)
            QVERIFY2(remede.contains(QRegularExpression(QStringLiteral("no value of .* clears it"))), qPrintable(remede));
        // The remedy, and what the model's own rules named.
        if (!route.motif.isEmpty())
            QVERIFY2(!remede.contains(QRegularExpression(route.motif)), qPrintable(remede));
        const QString phrase = texteEcart(suivi);
        QVERIFY2(diagnostics.contains(phrase), qPrintable(diagnostics + QStringLiteral("\n-- ") + phrase));
        QVERIFY2(papier.simplified().contains(phrase.simplified()),
                 qPrintable(phrase + QStringLiteral("\n-- ") + papier.left(4000)));
        QCOMPARE(remedeRouvert, remede);
        QVERIFY2(fautes.isEmpty(), qPrintable(remede + QStringLiteral("\n") + fautes.join('\n')));
        QVERIFY2(FenetreReglage::confirmations() > confirmations, "OK kept the window");
        const QString tete = suivi.reglage + QStringLiteral(": ") +
                             (suivi.demande.isEmpty() ? QStringLiteral("desired") : suivi.demande) + QLatin1Char(' ');
        QVERIFY2(apresDiagnostics.contains(tete) == route.aucun, qPrintable(apresDiagnostics));
    }

private:
    static std::vector<std::pair<const char*, RouteSuivie>> routes();
    static QString constatsEcarts() {
        QStringList l;
        for (const Ecart& e : diag.ecarts) l << texteEcart(e);
        return l.join('\n');
    }
};

std::vector<std::pair<const char*, RouteSuivie>> TestRemedesRoutes::routes() {
    std::vector<std::pair<const char*, RouteSuivie>> r;
    // X3's own move would put the third zone under the second: refused at
    // OK.
    r.push_back({"RAZOA, X3 lowered under X2",
                 {codeRAZOA, genereLigne(84, 18), {{"txtX1_bt", "0,13"}}, "Third zone reactance (X3): desired",
                  QStringLiteral("^lower X3 to [0-9,]+ ΩS$")}});
    // The third zone raised past the forward pick-up's limit.
    r.push_back({"PXLN, third zone past the forward pick-up",
                 {codePXLN, genereLigne(84, 18), {{"txtX(2)", "294,20"}, {"txtX(5)", "85,29"}, {"txtX(5)", "17,39"}},
                  "Third zone: the second zone check asks", QStringLiteral("^raise the third zone to [0-9,]+ % or more")}});
    // MRAP lowered with MR under it: MR's own gap comes back.
    // Lowering MRAP, with MR under it, brings MR's gap back: no value of
    // either clears it, and the remedy says so.
    r.push_back({"RXAP, MRAP lowered brings MR's gap",
                 {codeRXAP, genereLigne(7, 7), {{"txtmr", "5,71"}, {"txtmrap", "5,71"}, {"txtmr", "5,70"}},
                  "Reactance of the backward out of step reach: the transformer check",
                  QStringLiteral("lower MRAP to 4,46 ΩS or less, with MR at 4,45 ΩS"), true}});
    return r;
}

QTEST_MAIN(TestRemedesRoutes)
#include "tst_remedes_routes.moc"
