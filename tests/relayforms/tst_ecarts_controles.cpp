// The numbered checks a setting fails, told as gaps under the settings
// window's pages: each check that fails has its gap, which asks the number
// the diagnostics window and page show; no two gaps name moves that undo
// each other; where no value of a setting clears two checks, their gaps say
// so in one sentence and name the move that clears both.
#include "core/diagnostics.h"
#include "core/etat_impression.h"
#include "core/format.h"
#include "core/modeles.h"
#include "core/options.h"
#include "core/selection.h"
#include "core/variables.h"
#include "network/donnees_reseau.h"
#include "network/transit.h"
#include "outils_reglage.h"
#include "outils_test.h"
#include "pdf_test.h"
#include "plot/frmDiagnostics.h"
#include "rapport_test.h"
#include "reglage_test.h"
#include "relaycalc/reglages.h"
#include "relayforms/fenetres_reglage.h"
#include "relayforms/frmRAZOA.h"
#include "reseau_test.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTest>
#include <cmath>
#include <map>

// The line of a row: the level's usual line, its link, its ends'
// transformers scaled, a short line where asked.
struct Ligne {
    int kv;
    double km;
    int primaire;
    float secondaire;
    int liaison;
    bool courte;
    double transformateurs;
};
Q_DECLARE_METATYPE(Ligne)

namespace {

void poseLigne(int modele, const Ligne& l) {
    ligneDuNiveau(modele, l.kv, l.km, l.primaire, l.secondaire);
    reseau.typeLiaison = int16_t(l.liaison);
    reseau.xTransfoDistant = float(reseau.xTransfoDistant * l.transformateurs);
    reseau.xTransfoLocal = float(reseau.xTransfoLocal * l.transformateurs);
    reseau.xTransfoA = reseau.xTransfoB = reseau.xTransfoLocal;
    if (l.courte) reseau.ligneLongue = false;
    // A customer supply of 1500 A in all.
    if (l.liaison == 3) {
        reseau.courantTotalClient = 1500;
        reseau.transitCourant = 1500;
        calculTransit();
    }
}

// The common 225 kV line, 50 km, 2000/1 A.
const Ligne commune{225, 50, 2000, 1.0f, 0, false, 1};
const Ligne client{225, 50, 2000, 1.0f, 3, false, 1};

QString gaps() {
    QStringList t;
    for (const Ecart& e : diag.ecarts) t << texteEcart(e);
    return t.join('\n');
}

// The moves the gaps name, by the setting they move and the way: +1 up
// (raise, widen), -1 down (lower, shorten, narrow). A joint sentence names
// the values a setting takes, no move of its own.
std::multimap<QString, std::pair<int, int>> coups() {
    std::multimap<QString, std::pair<int, int>> c;
    static const QRegularExpression mot(
        QStringLiteral("\\b(raise|widen|lower|shorten|narrow) (the out-of-step band|the second zone|the third zone|"
                       "the [a-z ]+? reactance|the limit of [a-z]+ pick up|[A-Za-z][A-Za-z0-9 +-]*?)(?= to| or|,|\\.|$| and)"));
    for (int i = 0; i < int(diag.ecarts.size()); ++i) {
        for (auto it = mot.globalMatch(diag.ecarts[size_t(i)].remede); it.hasNext();) {
            const auto m = it.next();
            const QString verbe = m.captured(1);
            QString objet = m.captured(2);
            if (objet == "the out-of-step band") objet = "Z2";
            c.insert({objet, {i, verbe == "raise" || verbe == "widen" ? 1 : -1}});
        }
    }
    return c;
}

// The gap says no value of the setting clears both its checks.
bool sansValeurCommune(int ecart, const QString& reglage) {
    return diag.ecarts[size_t(ecart)].remede.contains(QStringLiteral("o value of %1 clears both").arg(reglage));
}

// No setting moved up by one gap and down by another, save where a gap says
// no value of it clears both sides, which fail: each then names its own move.
void aucunCoupContraire() {
    const auto c = coups();
    for (auto a = c.begin(); a != c.end(); ++a)
        for (auto b = std::next(a); b != c.end() && b->first == a->first; ++b)
            QVERIFY2(a->second.first == b->second.first || a->second.second == b->second.second ||
                         sansValeurCommune(a->second.first, a->first) || sansValeurCommune(b->second.first, a->first),
                     qPrintable(QStringLiteral("%1 moved both ways:\n").arg(a->first) + gaps()));
}

QString texte(QWidget* w, const QString& nom) {
    auto* b = controle<QLineEdit>(w, nom);
    return b ? b->text() : QString();
}
}  // namespace

class TestEcartsControles : public QObject {
    Q_OBJECT
    FichiersPdf pdf;

private slots:
    void initTestCase() {
        preparationTest();
        QVERIFY(pdf.valide());
    }
    void init() {
        ScriptModal::vide();
        dechargeFenetresReglage();
        nettoyageTest();
    }
    void cleanup() {
        ScriptModal::vide();
        dechargeFenetresReglage();
        decharge<frmDiagnostics>();
    }

    // Every model's proposal on lines where its checks fail: each check of
    // the model that fails has one gap, asking the limit the diagnostics
    // show; a gap that tells a check tells one that fails; no two gaps move
    // a setting both ways.
    void unNombreParControle_data() {
        QTest::addColumn<int>("modele");
        QTest::addColumn<Ligne>("ligne");
        const std::pair<const char*, Ligne> lignes[] = {
            {"common line", commune},
            {"customer supply", client},
            {"63 kV 60 km, 5 A", {63, 60, 2000, 5.0f, 0, false, 1}},
            {"400 kV 60 km", {400, 60, 2000, 1.0f, 0, false, 1}},
            {"short 90 kV line", {90, 10, 2000, 5.0f, 0, true, 1}},
            {"close transformers", {225, 50, 2000, 1.0f, 0, false, 0.15}},
            {"short line, close transformers", {225, 30, 2000, 1.0f, 0, true, 0.3}},
        };
        for (int m = codeSA511; m <= codeS321; ++m)
            for (const auto& [nom, l] : lignes) QTest::addRow("%s, %s", modeleRelais(m)->nom, nom) << m << l;
    }
    void unNombreParControle() {
        QFETCH(int, modele);
        QFETCH(Ligne, ligne);
        poseLigne(modele, ligne);
        core.modeReglerTout = true;
        chargeFenetreReglage(modele);
        if (core.numeroErreur != 0) QSKIP("the proposal does not compute on this line");
        const auto [premier, dernier] = numerosDiagnostics(modele);
        for (int n = premier; n <= dernier; ++n) {
            const bool echoue = diag.diagDiscordance[size_t(n - 1)];
            int dits = 0;
            for (const Ecart& e : diag.ecarts) {
                if (e.controle != n) continue;
                ++dits;
                // RXAP's 78 shows the line's rated current, the gap's set value.
                const double nombre = n == 78 ? e.regle : e.voulu;
                QCOMPARE(nombre, diag.diagLimite[size_t(n - 1)]);
                const QString ecrit = e.format.isEmpty() ? nombreEcart(nombre, e.decimales) : formateNombre(nombre, e.format);
                QVERIFY2(texteEcart(e).contains(ecrit), qPrintable(texteEcart(e)));
                QVERIFY2(!e.remede.isEmpty(), qPrintable(texteEcart(e)));
            }
            QVERIFY2(dits == (echoue ? 1 : 0), qPrintable(QStringLiteral("check %1: %2 gaps\n").arg(n).arg(dits) + gaps()));
        }
        for (const Ecart& e : diag.ecarts)
            if (e.controle) QVERIFY(e.controle >= premier && e.controle <= dernier);
        aucunCoupContraire();
    }

    // REZ1's out-of-step reactance is set in whole ohms (10 ΩS, 110 ΩP on
    // the common line's level at 1000/5): every gap naming it, those of the
    // checks guarding the transformers of either end included, writes it so.
    void xpEnOhmsEntiers() {
        ligneDuNiveau(codeREZ1, 225, 50, 1000, 5);
        core.modeReglerTout = true;
        chargeFenetreReglage(codeREZ1);
        QCOMPARE(core.numeroErreur, int16_t(0));
        QStringList xp;
        for (const Ecart& e : diag.ecarts)
            if (e.reglage == QStringLiteral("Out-of-step reactance (Xp)") && e.unite == QStringLiteral("ΩP"))
                xp << texteEcart(e);
        QVERIFY2(xp.size() >= 2, qPrintable(gaps()));
        for (const QString& t : xp) QVERIFY2(t.contains(QStringLiteral(", set 110 ΩP")), qPrintable(t));
    }

    // The common line as a customer supply: the proposal holds Zf by the
    // out-of-step band, which the close transformers hold narrower, so
    // that no band lets Zf cover 1.2 times the second zone. Both gaps say so
    // in one sentence with the one move that clears both; made, it does.
    void clientUnSeulRemede() {
        poseLigne(codeRAZOA, client);
        core.modeReglerTout = true;
        chargeFenetreReglage(codeRAZOA);
        QCOMPARE(core.numeroErreur, int16_t(0));
        QVERIFY(diag.diagDiscordance[49]);
        QVERIFY(diag.diagDiscordance[54]);
        const Ecart* zf = nullptr;
        const Ecart* bande = nullptr;
        for (const Ecart& e : diag.ecarts) {
            if (e.controle == 50) zf = &e;
            if (e.controle == 55) bande = &e;
        }
        QVERIFY2(zf && bande, qPrintable(gaps()));
        QCOMPARE(zf->reglage, QString("Reactance of the forward phase to phase reach (Zf)"));
        QVERIFY2(zf->limite.startsWith("the out-of-step band, which holds Zf within"), qPrintable(zf->limite));
        QCOMPARE(zf->remede, bande->remede);
        QVERIFY2(zf->remede.startsWith("no out-of-step band lets Zf reach"), qPrintable(zf->remede));
        aucunCoupContraire();
        QVERIFY(!gaps().contains("widen the out-of-step band"));

        // The move named: the out-of-step blocking out of service, the band
        // and Zf (and Zr, D = 1) at the values named.
        static const QRegularExpression valeurs(
            QStringLiteral("out of service, with Z2 at ([0-9,]+) ΩS and Zf at ([0-9,]+) ΩS and Zr at ([0-9,]+) ΩS "
                           "\\(Zf up to [0-9,]+ ΩS\\)$"));
        const auto m = valeurs.match(zf->remede);
        QVERIFY2(m.hasMatch(), qPrintable(zf->remede));
        const QString z2Tape = m.captured(1), zfTape = m.captured(2), zrTape = m.captured(3);
        reglage_test::reglageConfirme(codeRAZOA);
        core.modeReglerTout = false;
        QStringList restants;
        ScriptModal::ajoute([&](QDialog* d) {
            reglage_test::clique(d, "TitreOnglet(1)");
            controle<QCheckBox>(d, "chkPompage")->setChecked(false);
            saisit(controle<QLineEdit>(d, "txtz2_bt"), z2Tape);
            reglage_test::clique(d, "TitreOnglet(2)");
            saisit(controle<QLineEdit>(d, "txtZf_bt"), zfTape);
            saisit(controle<QLineEdit>(d, "txtZr_bt"), zrTape);
            restants << controle<QPlainTextEdit>(d, "txtEcarts")->toPlainText();
            reglage_test::clique(d, "Command1");
        });
        montreFenetreReglage(codeRAZOA);
        QCOMPARE(core.numeroErreur, int16_t(0));
        for (int n = 50; n <= 56; ++n) QVERIFY2(!diag.diagDiscordance[size_t(n - 1)], qPrintable(QString::number(n) + "\n" + gaps()));
        QVERIFY2(!restants.join('\n').contains("check"), qPrintable(restants.join('\n')));
    }

    // Zf typed short of the second zone in "Modify": check 50 fails, its gap
    // shows under the page with the number the diagnostics window and the
    // paper show.
    void zfTapeDansModifier() {
        poseLigne(codeRAZOA, commune);
        selection.nomDepart = "Weppes";
        core.modeReglerTout = true;
        chargeFenetreReglage(codeRAZOA);
        QCOMPARE(core.numeroErreur, int16_t(0));
        reglage_test::reglageConfirme(codeRAZOA);
        core.modeReglerTout = false;
        QString sousLaPage;
        ScriptModal::ajoute([&](QDialog* d) {
            reglage_test::clique(d, "TitreOnglet(2)");
            saisit(controle<QLineEdit>(d, "txtZf_bt"), "20");
            saisit(controle<QLineEdit>(d, "txtZr_bt"), "20");
            sousLaPage = controle<QPlainTextEdit>(d, "txtEcarts")->toPlainText();
            reglage_test::clique(d, "Command1");
        });
        montreFenetreReglage(codeRAZOA);
        QCOMPARE(core.numeroErreur, int16_t(0));
        QVERIFY(diag.diagDiscordance[49]);
        const QString nombre = nombreEcart(diag.diagLimite[49], 2);
        QCOMPARE(nombre, QString("29,24"));
        const QString dit = "Reactance of the forward phase to phase reach (Zf): the second zone check asks " + nombre + " ΩP";
        QVERIFY2(sousLaPage.contains(dit), qPrintable(sousLaPage));
        // Zf up to what the load area leaves does not cover it, and the
        // second zone shortened enough to be covered brings its own gap:
        // no move is named.
        QVERIFY2(sousLaPage.contains("limited by the load area, which leaves Zf at most"), qPrintable(sousLaPage));
        QVERIFY2(sousLaPage.contains("No value of Zf or X2 or Zr or X3 within what the setting rules allow clears it "
                                     "without bringing the gap of Second zone reactance (X2)"),
                 qPrintable(sousLaPage));
        QVERIFY2(!sousLaPage.contains("Lower the second zone to "), qPrintable(sousLaPage));

        // The diagnostics window: the check's number, and the gap below.
        reglages.calcul.calculFini(true);
        frmDiagnostics* f = charge<frmDiagnostics>();
        QCOMPARE(texte(f, "txtD1(50)"), nombre);
        QVERIFY(controle<QLabel>(f, "lblEcarts")->text().contains(dit));

        // The paper.
        const QString fichier = imprimeToutSurPdf(pdf);
        const QString papier = texteDuPdf(fichier).simplified();
        QVERIFY2(papier.contains("lower than 1.2 times the second zone, i.e. " + nombre), qPrintable(papier));
        QVERIFY2(papier.contains(dit), qPrintable(papier));
    }
};

QTEST_MAIN(TestEcartsControles)
#include "tst_ecarts_controles.moc"
