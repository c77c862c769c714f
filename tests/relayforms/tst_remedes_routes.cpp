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

#include <QApplication>
#include <QTemporaryDir>

using namespace suivi_remedes;

namespace {
struct RouteSuivie {
    int modele = 0;
    LigneGeneree ligne;
    // Typed over the window as it opens: (box, text).
    std::vector<std::pair<QString, QString>> depart;
    // The gap followed: the start of its sentence (" … " and words further
    // on in it).
    QString ecart;
    // What its remedy names, as the model's own rules put it, would break.
    QString motif;
    // No move holds on the line: the remedy names none and says so.
    bool aucun = false;
    // What the remedy must say (a pattern); none: that no value of the
    // boxes tried clears it, where no move holds.
    QString attendu{};
};
}  // namespace
Q_DECLARE_METATYPE(RouteSuivie)
// Enters a line for a model.
using Poseur = std::function<void(int)>;
Q_DECLARE_METATYPE(Poseur)

namespace {
QString fenetreDe(int modele) { return nomFenetreReglage(modele); }

// The gap of the check step whose sentence starts with `mots` (with what
// follows " … " in it further on).
const Ecart* ecartNomme(const QString& mots) {
    const QString debut = mots.section(QStringLiteral(" … "), 0, 0), suite = mots.section(QStringLiteral(" … "), 1);
    for (const Ecart& e : diag.ecarts)
        if (texteEcart(e).startsWith(debut) && texteEcart(e).indexOf(suite, debut.size()) >= 0) return &e;
    return nullptr;
}

// Whether the diagnostics `texte` still tell the gap followed: a sentence
// starting with its setting and asker (`tete`) with the words after " … "
// in `mots` further on in it.
bool contientEcart(const QString& texte, const QString& tete, const QString& mots) {
    const QString suite = mots.section(QStringLiteral(" … "), 1);
    for (qsizetype i = texte.indexOf(tete); i >= 0; i = texte.indexOf(tete, i + 1)) {
        const qsizetype fin = texte.indexOf(QLatin1Char('\n'), i);
        if (texte.mid(i, fin < 0 ? -1 : fin - i).contains(suite)) return true;
    }
    return false;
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
        if (route.aucun || !route.attendu.isEmpty()) {
            const QString attendu = route.attendu.isEmpty() ? QStringLiteral("no value of .* clears it") : route.attendu;
            QVERIFY2(remede.contains(QRegularExpression(attendu, QRegularExpression::CaseInsensitiveOption)),
                     qPrintable(remede));
        }
        // The remedy, and what the model's own rules named.
        if (!route.motif.isEmpty())
            QVERIFY2(!remede.contains(QRegularExpression(route.motif, QRegularExpression::CaseInsensitiveOption)),
                     qPrintable(remede));
        const QString phrase = texteEcart(suivi);
        QVERIFY2(diagnostics.contains(phrase), qPrintable(diagnostics + QStringLiteral("\n-- ") + phrase));
        QVERIFY2(papier.simplified().contains(phrase.simplified()),
                 qPrintable(phrase + QStringLiteral("\n-- ") + papier.left(4000)));
        QCOMPARE(remedeRouvert, remede);
        QVERIFY2(fautes.isEmpty(), qPrintable(remede + QStringLiteral("\n") + fautes.join('\n')));
        QVERIFY2(FenetreReglage::confirmations() > confirmations, "OK kept the window");
        const QString tete = suivi.reglage + QStringLiteral(": ") +
                             (suivi.demande.isEmpty() ? QStringLiteral("desired") : suivi.demande) + QLatin1Char(' ');
        QVERIFY2(contientEcart(apresDiagnostics, tete, route.ecart) == route.aucun, qPrintable(apresDiagnostics));
    }

    // After a failed proposal (20000 A on the common line), in "Modify":
    // every box the sound proposal shows typed key by key and left by Tab,
    // then the first move of the first gap in turn, to the end of the
    // chain. No move brings back a gap an earlier one cleared, brings
    // another gap, breaks a tie or leaves "####"; the chain takes no more
    // steps than the gaps it started with, and OK confirms.
    void suitLaChaineApresEchec_data() {
        QTest::addColumn<int>("modele");
        QTest::addColumn<Poseur>("ligne");
        const std::pair<const char*, Poseur> lignes[] = {
            {"common line", [](int m) { ligneDuNiveau(m, 225, 50, 2000, 1); }},
            {"400 kV line", [](int m) { ligne400kV(m); }},
            {"225 kV line at 1000/5", [](int m) { ligneDuNiveau(m, 225, 50, 1000, 5); }},
        };
        for (const auto& [nom, l] : lignes) QTest::addRow("REZ1, %s", nom) << int(codeREZ1) << l;
    }
    void suitLaChaineApresEchec() {
        QFETCH(int, modele);
        QFETCH(Poseur, ligne);
        ligne(modele);
        selection.nomDepart = QStringLiteral("VALLON");
        entreSelection(false);
        core.optionsReseauSaisies = core.valeursReseauSaisies = true;
        charge<frmDémarre>()->show();
        // The boxes of the sound proposal, page by page.
        core.modeReglerTout = true;
        chargeFenetreReglage(modele);
        struct Boite {
            int page;
            QString nom, texte;
        };
        std::vector<Boite> boites;
        QStringList titres;
        for (QWidget* t : QApplication::topLevelWidgets())
            if (auto* w = dynamic_cast<FenetreReglage*>(t)) {
                for (int k = 0; k < w->nombreOnglets(); ++k) {
                    titres << w->TitreOnglet[size_t(k)]->objectName();
                    QWidget* page = w->Options[size_t(k)];
                    for (QLineEdit* b : page->findChildren<QLineEdit*>())
                        if (b->isVisibleTo(page) && b->isEnabledTo(page) && !b->isReadOnly() && !b->text().isEmpty())
                            boites.push_back({k, b->objectName(), b->text()});
                }
            }
        QVERIFY(!boites.empty());
        dechargeFenetresReglage();
        reglages = EtatReglages{};
        core.modeReglerTout = false;
        reglages.calcul.calculFini(false);
        reseau.transitTri = reseau.transitMono = reseau.transitMax = 20000;

        QStringList fautes, ecrit, leves;
        int pas = 0, depart = -1, confirmations = 0;
        Pilote p;
        p.dans(QStringLiteral("frmDémarre")).clique("chkpanneauprotection").clique("cmdextra").dans("frmMessage").clique(
            "lblMessage");
        p.dans(fenetreDe(modele));
        int onglet = -1;
        for (const Boite& b : boites) {
            if (b.page != onglet) p.clique(titres[onglet = b.page]);
            p.tape(b.nom, b.texte).touche(Qt::Key_Tab);
        }
        std::function<void(QWidget*)> suit = [&](QWidget* d) {
            auto* w = static_cast<FenetreReglage*>(d);
            const std::vector<Ecart> ecarts = diag.ecarts;
            if (depart < 0) depart = int(ecarts.size());
            for (const Ecart& e : ecarts) {
                ecrit << QStringLiteral("  ") + texteEcart(e);
                if (leves.contains(cle(e))) fautes << QStringLiteral("a gap an earlier move cleared is back: ") + texteEcart(e);
            }
            Ecart suivi;
            Coup coup;
            if (!fautes.isEmpty() || !prochainCoup(modele, ecarts, &suivi, &coup)) {
                confirmations = FenetreReglage::confirmations();
                return;
            }
            if (++pas > depart) {
                fautes << QStringLiteral("more steps than the %1 gaps it started with").arg(depart);
                return;
            }
            ecrit << QStringLiteral("step %1: %2").arg(pas).arg(coup.texte);
            p.dans(fenetreDe(modele));
            int devant = w->ongletCourant;
            for (const auto& [nom, valeur] : coup.saisies) {
                QLineEdit* b = boiteNommee(w, modele, nom);
                if (!b) {
                    fautes << QStringLiteral("no box \"%1\"").arg(nom);
                    return;
                }
                if (const int o = ongletDe(w, b); o >= 0 && o != devant) p.clique(titres[devant = o]);
                p.tape(b->objectName(), valeur).touche(Qt::Key_Tab);
            }
            p.alors([&, suivi, coup, ecarts](QWidget* d) {
                suivi_remedes::Route r;
                juge(static_cast<FenetreReglage*>(d), coup, suivi, ecarts, r);
                fautes << r.fautes;
                for (const Ecart& e : ecarts)
                    if (std::none_of(diag.ecarts.begin(), diag.ecarts.end(), [&](const Ecart& x) { return cle(x) == cle(e); }))
                        leves << cle(e);
                suit(d);
            });
        };
        p.alors(suit).clique("Command1").dans(QStringLiteral("frmDémarre"));
        QVERIFY2(p.roule(), qPrintable(p.erreur() + QStringLiteral(" | ") + ecrit.join('\n')));
        if (qEnvironmentVariableIsSet("VORTE_ROUTE")) qInfo().noquote() << ecrit.join('\n');
        QVERIFY2(fautes.isEmpty(), qPrintable(fautes.join('\n') + QStringLiteral("\n--\n") + ecrit.join('\n')));
        QVERIFY2(FenetreReglage::confirmations() > confirmations, "OK kept the window");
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
    // Lowering k5 alone to its last step brings X4's second zone gap, and
    // X4 alone cannot clear both checks: X4 lowered as far as the second
    // zone check lets it, with k5 at its last step, clears the backward
    // reach.
    r.push_back({"PXLC, k5 lowered brings X4's second zone gap",
                 {codePXLC, genereLigne(84, 7), {}, "Reactance of the backward three phase reach (k5 × X4)",
                  QStringLiteral("^lower k5 to 0,125|, or lower k5 to 0,125"), false,
                  QStringLiteral("lower X4 to 12,50 ΩS, with k5 at 0,125")}});
    // Z2 lowered to the transformers' bound takes q1 under 22, which the
    // device cannot set: the remedy names the width that keeps q1 at 22 or
    // more.
    r.push_back({"RAZOA, Z2 lowered keeps q1 at 22 or more",
                 {codeRAZOA, genereLigne(7, 24), {}, "Width of the out of step internal characteristic (Z2): the "
                  "transformer check … of the remote substation", QStringLiteral("lower Z2 to 15,99 ΩS or less")}});
    // Rd asks current transformers of a lower ratio, the third zone of a
    // higher: one sentence says no ratio clears both.
    r.push_back({"PDS, no current transformer clears Rd and X3",
                 {codePDS, genereLigne(7, 33), {}, "Fault resistance (Rd): desired",
                  QStringLiteral("choose a current transformer of a lower ratio"), true,
                  QStringLiteral("no current transformer clears both Fault resistance \\(Rd\\), which asks one of a "
                                 "lower ratio, and Third zone reactance \\(X3\\), which asks one of a higher ratio")}});
    // REZ1's zone boxes take three decimals: every value a remedy names for
    // them is written so, the least that clears the check on them.
    r.push_back({"REZ1, the third zone lowered in the box's decimals",
                 {codeREZ1, genereLigne(84, 1), {}, "Third zone reactance (X3): the transformer check",
                  QStringLiteral("\\bX[123E] (to|at) [0-9]+,[0-9]{2} ΩS"), false,
                  QStringLiteral("lower X3 to [0-9]+,[0-9]{3} ΩS")}});
    return r;
}

QTEST_MAIN(TestRemedesRoutes)
#include "tst_remedes_routes.moc"
