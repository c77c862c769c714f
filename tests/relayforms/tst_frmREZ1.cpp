// The REZ1 settings window driven by its control names: the proposal, the
// desired-value boxes and their switches, the range options, the timer grid
// and its choice, the signalling scheme, the return question, OK and the
// failed proposal.
#include "core/diagnostics.h"
#include "core/format.h"
#include "core/messages.h"
#include "core/outils.h"
#include "core/saisie.h"
#include "core/variables.h"
#include "network/donnees_reseau.h"
#include "outils_reglage.h"
#include "outils_test.h"
#include "plot/etat_trace.h"
#include "plot/surface.h"
#include "relayforms/fenetres_reglage.h"
#include "relayforms/frmREZ1.h"
#include "core/etat_impression.h"
#include "core/options.h"
#include "core/selection.h"
#include "pdf_test.h"
#include "printing/imprimante.h"
#include "printing/travail.h"
#include "rapport_test.h"
#include "relaycalc/reglages.h"
#include "reglage_test.h"
#include "reseau_test.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <map>
#include <cmath>
#include <functional>

namespace {
QString texte(QWidget* w, const QString& nom) {
    if (auto* l = controle<QLabel>(w, nom)) return l->text();
    if (auto* b = controle<QLineEdit>(w, nom)) return b->text();
    return "<missing " + nom + ">";
}

void clique(QWidget* w, const QString& nom) {
    QWidget* c = controle(w, nom);
    QVERIFY2(c, qPrintable(nom));
    if (auto* b = dynamic_cast<QAbstractButton*>(c))
        b->click();
    else
        QTest::mouseClick(c, Qt::LeftButton);
}

bool coche(QWidget* w, const QString& nom) {
    auto* c = controle<QAbstractButton>(w, nom);
    return c && c->isChecked();
}

// Loads the window as the start-up does: proposed in the proposal mode,
// then left in the mode asked for.
frmREZ1* chargeSilencieux(bool proposition = false) { return reglage_test::chargeSilencieux<frmREZ1>(10, proposition); }

QString motif(const QString& t) { return QRegularExpression::escape(t); }
double nombre(const QString& t) { return QLocale().toDouble(t); }
QString deuxDecimales(double v) { return formateNombre(v, "##0.00"); }

// What the paper must print of every setting the window shows, as patterns
// of the report's text (pdftotext -layout): the switches as the window
// names them, the set values as it writes them, the primary values the set
// values as shown times the impedance ratio. Also what the window says of
// itself: a timer's box and its wheels tell one value.
struct Attendu {
    QStringList page2;
    QStringList page3;
    // The rows of timers the window does not show.
    QStringList absents;
    QStringList incoherences;
};

Attendu litFenetre(QWidget* d) {
    Attendu a;
    const double ri = reseau.rapportImpedance;
    const QString ohmL = "\\s+Ω/l\\.\\s+", ohmPh = "\\s+Ω/ph\\.\\s+";
    const char* titres[4] = {"First zone setting", "Second zone setting", "Third zone setting", "E zone setting"};
    const QString noms[4] = {"1", "2", "3", "E"};
    for (int k = 0; k < 4; ++k) {
        const QString n = noms[k];
        const auto l = [&](const QString& nom) { return motif(texte(d, nom)); };
        const QString r = texte(d, "lbl_R_" + n + "reg"), x = texte(d, "lbl_X_" + n + "reg");
        const QString facteur = coche(d, "chk_a_" + n + "1") ? "1" : coche(d, "chk_a_" + n + "20") ? "20" : "?";
        a.page2 << motif(titres[k]) + "\\s*\\n\\s*Resistive limit\\s+b16\\s*=\\s*" + l("lbl_b16_" + n) + "\\s+b1\\s*=\\s*" +
                       l("lbl_b1_" + n) + "\\s+" + motif(r) + ohmL + motif(deuxDecimales(nombre(r) * ri)) +
                       "\\s+Ω/l\\.\\s*\\n\\s*Reactive limit\\s+\\S+ % XL\\s+a\\s*=\\s*" + facteur + "\\s+p256\\s*=\\s*" +
                       l("lbl_p256_" + n) + "\\s+p16\\s*=\\s*" + l("lbl_p16_" + n) + "\\s+p1\\s*=\\s*" + l("lbl_p1_" + n) + "\\s+" +
                       motif(x) + ohmPh + motif(deuxDecimales(nombre(x) * ri)) +
                       "\\s+Ω/ph\\.\\s*\\n\\s*earth factor\\s+c\\s*=\\s*" + l("lbl_c_" + n) + "\\s+d\\s*=\\s*" + l("lbl_d_" + n) +
                       "\\s+" + l("lbl_kn_" + n + "reg") + "\\s*\\n";
    }
    const QString rp = texte(d, "lbl_R_apreg"), xp = texte(d, "lbl_X_apreg");
    a.page2 << "Out of step setting\\s*\\n\\s*Resistive limit\\s+b16\\s*=\\s*" + motif(texte(d, "lbl_b16_ap")) + "\\s+b1\\s*=\\s*" +
                   motif(texte(d, "lbl_b1_ap")) + "\\s+" + motif(rp) + ohmPh + motif(deuxDecimales(nombre(rp) * ri)) +
                   "\\s+Ω/ph\\.\\s*\\n\\s*Reactive limit\\s+\\S+ % XL\\s+a\\s*=\\s*" + motif(texte(d, "lbl_a_ap")) + "\\s+" +
                   motif(xp) + ohmPh + motif(formateNombre(std::nearbyint(nombre(xp) * ri), "##0")) + "\\s+Ω/ph\\.";

    const struct {
        const char* libelle;
        const char* boite;
        const char* roue;
        int pas;
    } tempos[] = {{"2nd step timer", "txtt2", "lblT2", 5},
                  {"3rd step timer", "txtt3", "lblT3", 15},
                  {"Backward zone timer", "txtte", "lblTE", 20},
                  {"Blocking overreach timer", "txtto", "lblTo", 5}};
    for (const auto& t : tempos) {
        // The paper prints the timers the window shows.
        if (controle<QWidget>(d, t.boite)->isHidden()) {
            a.absents << t.libelle;
            continue;
        }
        const QString ms = texte(d, t.boite);
        // A timer not set shows nothing; its row says so.
        if (ms.isEmpty()) {
            a.page3 << motif(t.libelle) + "\\s+not set";
            continue;
        }
        const bool deux = QString(t.roue) != "lblTo";
        const QString basse = texte(d, deux ? nomIndexe(t.roue, 0) : QString(t.roue));
        const QString haute = deux ? texte(d, nomIndexe(t.roue, 1)) : QString("0");
        QString roues = basse + " \\* " + QString::number(t.pas) + " ms";
        if (deux) roues += " \\+ " + haute + " \\* " + QString::number(16 * t.pas) + " ms";
        a.page3 << motif(t.libelle) + "\\s+" + motif(ms) + "\\s+ms\\s+= " + roues + "\\s*\\n";
        if (basse.toInt() * t.pas + haute.toInt() * 16 * t.pas != ms.toInt())
            a.incoherences << QString("%1 shows %2 ms on wheels %3 and %4").arg(t.boite, ms, basse, haute);
    }
    a.page3 << (!coche(d, "chkTéléaction")     ? "\\n\\s*No signal\\s*\\n"
                : coche(d, "chkAccélération") ? "\\n\\s*Acceleration\\s*\\n"
                                              : "\\n\\s*Blocking overreach\\s*\\n");
    const auto rangee = [&](const QString& libelle, const std::function<QString(int)>& cellule) {
        QString m = motif(libelle);
        for (int k = 0; k < 4; ++k) m += "\\s+" + motif(cellule(k));
        a.page3 << m + "\\s*\\n";
    };
    const auto optionCochee = [&](const QStringList& noms) {
        for (const QString& o : noms)
            if (coche(d, o)) return controle<QAbstractButton>(d, o)->text();
        return QString("<none>");
    };
    const int premiers[4] = {0, 6, 3, 9};
    rangee("Direction", [&](int k) { return optionCochee({"Zone" + noms[k] + "aval", "Zone" + noms[k] + "amont"}); });
    rangee("Selection of mode BCC", [&](int k) { return coche(d, "chk_BCC_" + noms[k]) ? QString("yes") : QString("no"); });
    for (const char* strap : {"mono", "bi"})
        rangee(QString("Pick up threshold (strap %1)").arg(QString(strap) == "mono" ? "S9" : "S10"), [&](int k) {
            QStringList o;
            for (int i = 0; i < 3; ++i) o << nomIndexe(strap, premiers[k] + i);
            return optionCochee(o);
        });
    return a;
}

// The boxes of the window whose value lies outside the range they take, and
// the timers off their wheels' grid.
QStringList horsPlage(QWidget* w) {
    QStringList hors;
    // A timer not set shows nothing, and holds no value.
    const auto nonReglee = [](QLineEdit* b) { return b->text().isEmpty() && !b->placeholderText().isEmpty(); };
    for (BoiteTexte* b : w->findChildren<BoiteTexte*>()) {
        if (nonReglee(b)) continue;
        double bas = 0, haut = 0;
        if (!plageDe(b, bas, haut)) hors << b->objectName() + " has no range";
        const double v = litNombre(b);
        if (v < bas || v > haut) hors << QString("%1 \"%2\"").arg(b->objectName(), b->text());
    }
    const std::pair<const char*, int> tempos[] = {{"txtt2", 5}, {"txtt3", 15}, {"txtte", 20}, {"txtto", 5}};
    for (const auto& [boite, pas] : tempos)
        if (!nonReglee(controle<QLineEdit>(w, boite)) && texte(w, boite).toInt() % pas != 0) hors << QString("%1 \"%2\" off its wheels").arg(boite, texte(w, boite));
    return hors;
}

// The settings pages of the report, as the print job makes them.
QStringList imprimeReglages(FichiersPdf& pdf) {
    impression.nomPolice = "Arial";
    impression.uniteImpression = 1.0;
    options.partiesImprimees = {false, true, true};
    options.nombreCopies = 1;
    selection.numeroProtection = 1;
    reglages.calcul.calculFini(true);
    nommeModeles();
    const QString fichier = pdf.suivant();
    imprimeDemarre();
    return pagesDuPdf(fichier);
}
}  // namespace

class TestFrmREZ1 : public QObject {
    Q_OBJECT
    FichiersPdf pdf;

private slots:
    void initTestCase() {
        preparationTest();
        QVERIFY(pdf.valide());
    }
    void init() {
        MORCEAU_SEUL();
        decharge<frmREZ1>();
        laisseEvenements();
        nettoyageTest();
        reseauMaille225(10);
    }
    void cleanup() {
        decharge<frmREZ1>();
        laisseEvenements();
    }

    // 225 kV line, ratio 2: X1 8 Ω, X2 15 Ω (a = 20), Xp from the third-zone
    // guide reach 50 × 1.1 / 0.9 / 2 / 0.8 = 38.19 Ω, which would set 50 Ω;
    // the transformers' checks allow 10 Ω only, too short for the third
    // zone at 1.25 × X2: 30 Ω, the step that holds it.
    void chargementEnProposition() {
        frmREZ1* w = chargeSilencieux(true);
        QVERIFY(w);
        QVERIFY(!w->isVisible());
        QCOMPARE(core.numeroErreur, int16_t(0));
        QCOMPARE(w->windowTitle(), QString("VORTELINE [TAVEL]"));
        QCOMPARE(core.titreMessage, QString("VORTELINE : Attention"));
        const EtatReglages& r = reglages;
        QCOMPARE(r.PD3A_teta, 75.0f);
        QCOMPARE(texte(w, "txt_x_apdes"), QString("30,00"));
        QCOMPARE(texte(w, "lbl_X_apreg"), QString("30"));
        QCOMPARE(texte(w, "lbl_a_ap"), QString("1"));
        QCOMPARE(r.REZ1_X_apreg_ht, 60);
        // Zone 1: 8 Ω with a = 20, code 605 + 1.
        QCOMPARE(texte(w, "txt_x_1des"), QString("8,000"));
        QVERIFY(coche(w, "chk_a_120"));
        QCOMPARE(r.REZ1_nX_1, int16_t(606));
        QCOMPARE((QStringList{texte(w, "lbl_p256_1"), texte(w, "lbl_p16_1"), texte(w, "lbl_p1_1")}),
                 (QStringList{"2", "5", "14"}));
        QCOMPARE(texte(w, "lbl_X_1reg"), QString("7,99"));
        QCOMPARE(r.PDS_X1_bt, 5000.0 / 626);
        QCOMPARE(r.PDS_X1_HT, 2 * 7.99);
        // Zone 3 at 0.8 / 1.15 of the set Xp; zone E 80 % of the local
        // transformer.
        QCOMPARE(texte(w, "txt_x_3des"), formateNombre(30 / 1.15 * 0.8, "##0.000"));
        QCOMPARE(texte(w, "txt_x_edes"), formateNombre(60 * 0.8 / 1.15 / 2, "##0.000"));
        // Every zone takes the proposed resistance, the line's earth factor,
        // the BCC mode; zones 1-3 forward, E backward.
        for (const char* z : {"1", "2", "3", "e"}) {
            QCOMPARE(texte(w, QString("txt_r_%1des").arg(z)), formateNombre(r.PXLP_rMaxPoste, "##0.000"));
            QCOMPARE(texte(w, QString("txt_kn_%1des").arg(z)), QString("0,700"));
        }
        QVERIFY(r.PXLP_rMaxPoste > 0);
        QCOMPARE(r.REL100_r1, r.PXLP_rMaxPoste);
        QCOMPARE(texte(w, "lbl_kn_Ereg"), QString("0,7"));
        // Every pick-up threshold strap at 0.2 In.
        for (int i = 0; i < 12; ++i) {
            QVERIFY(coche(w, nomIndexe("mono", i)) == (i % 3 == 1));
            QVERIFY(coche(w, nomIndexe("bi", i)) == (i % 3 == 1));
        }
        for (const char* z : {"1", "2", "3", "E"}) QVERIFY(coche(w, QString("chk_BCC_%1").arg(z)));
        QVERIFY(coche(w, "Zone1aval") && coche(w, "Zone2aval") && coche(w, "Zone3aval") && coche(w, "ZoneEamont"));
        QVERIFY(r.REZ1_Zone1aval && !r.REZ1_ZoneEaval);
        // The ratio R/X of the first zone as set, in percent.
        const double couverture = (std::tan(degVersRad(75)) - std::tan(reseau.argLigne)) * r.PDS_X1_HT +
                                  r.PXLP_rMaxPoste_HT;
        QVERIFY(std::fabs(r.SA511_ro - couverture * 100 / r.PDS_X1_HT) < 1e-9);
        // Long line: signalling with acceleration, no blocking timer.
        QVERIFY(r.SA511_Teleaction);
        QVERIFY(r.PD3A_Acceleration);
        QVERIFY(coche(w, "chkAccélération"));
        QVERIFY(controle(w, "txtto")->isHidden());
        QVERIFY(controle(w, "Label4(4)")->isHidden());
        // The checks: the out-of-step band reaches beyond the transformers
        // of both ends; the third zone no longer does.
        QVERIFY(!diag.diagDiscordance[63]);
        QVERIFY(!diag.diagDiscordance[64]);
        QVERIFY(diag.diagDiscordance[65]);
        QVERIFY(diag.diagDiscordance[68]);
        // Which the gaps explain: no step of the relay keeps within them and
        // holds the third zone. One gap a check, each with its number; the
        // remote transformers' (66) says the same.
        QCOMPARE(diag.ecarts.size(), size_t(2));
        QCOMPARE(diag.ecarts[0].controle, 69);
        QCOMPARE(diag.ecarts[1].controle, 66);
        QCOMPARE(diag.ecarts[1].voulu, diag.diagLimite[66 - 1]);
        QCOMPARE(diag.ecarts[1].remede, diag.ecarts[0].remede);
        QCOMPARE(diag.ecarts[0].reglage, QString("Out-of-step reactance (Xp)"));
        QCOMPARE(diag.ecarts[0].regle, 60.0);
        // It names what it compares as the window and the diagnostics do:
        // the close transformers' check (69, "must not overcome 33.39 ohm P")
        // beside the Xp set, in whole ohms; the box's desired Xp is another
        // value.
        QCOMPARE(formateNombre(diag.diagLimite[69 - 1], "##0.##"), QString("33,39"));
        // No setting of Xp, X3 and X2 clears them on this line: what the
        // line asks of Xp beside what the transformers allow.
        QCOMPARE(texteEcart(diag.ecarts[0]),
                 QString("Out-of-step reactance (Xp): the transformer check allows 33,39 ΩP, set 60 ΩP; limited by "
                         "the relay's steps of 20 ΩS: at 10 ΩS (20 ΩP) the third zone, 0.8 / 1.15 of Xp, would fall "
                         "short of 1.25 × X2. No setting of Xp, X3 and X2 clears them together on this line: the "
                         "second zone must reach past the line's reactance, 19,32 ΩP, the third zone 1.2 times the "
                         "second and Xp 1.1 / 0.9 times the third, 28,34 ΩP or more, while the transformers allow Xp "
                         "20 ΩP at most: check the reactances of the transformers in the network values, or choose "
                         "current transformers of another ratio."));
        QVERIFY(!diag.diagDiscordance[69]);
        // Tab 0 in front.
        QCOMPARE(w->ongletCourant, int16_t(0));
        QVERIFY(!controle(w, "Options(0)")->isHidden());
        QVERIFY(controle(w, "Options(1)")->isHidden());
        QVERIFY(controle(w, "txtInerr")->isHidden());
    }

    // Every setting the window shows, read beside what the paper prints:
    // the proposal ("Return") and a setting modified by hand. The timers
    // another model left (a third-step timer of 1000 ms, off the wheels'
    // grid) give way with the rest of a proposal never confirmed: the window
    // opens on a fresh run's timers.
    void fenetreEtPapier_data() {
        QTest::addColumn<bool>("proposition");
        QTest::newRow("proposal") << true;
        QTest::newRow("modified") << false;
    }
    void fenetreEtPapier() {
        QFETCH(bool, proposition);
        reseau.tensionPrimaire = 225;
        reglages.PD3A_t2 = 250;
        reglages.PD3A_t3 = 1000;
        reglages.PD3A_t4 = 1500;
        chargeSilencieux(proposition);
        Attendu a;
        ScriptModal::ajoute([&](QDialog* d) {
            if (!proposition) {
                clique(d, "TitreOnglet(0)");
                saisit(controle<QLineEdit>(d, "txt_x_apdes"), "75");
                saisit(controle<QLineEdit>(d, "txt_r_apdes"), "5,3");
                clique(d, "TitreOnglet(1)");
                saisit(controle<QLineEdit>(d, "txt_x_1des"), "7");
                saisit(controle<QLineEdit>(d, "txt_r_1des"), "3,3");
                saisit(controle<QLineEdit>(d, "txt_kn_2des"), "1,58");
                clique(d, "Zone2amont");
                clique(d, "TitreOnglet(2)");
                saisit(controle<QLineEdit>(d, "txt_x_3des"), "0,5");
                saisit(controle<QLineEdit>(d, "txt_r_edes"), "2");
                clique(d, "chk_BCC_E");
                clique(d, "TitreOnglet(3)");
                clique(d, "mono(2)");
                clique(d, "bi(6)");
                clique(d, "TitreOnglet(4)");
                saisit(controle<QLineEdit>(d, "txtt2"), "123");
                clique(d, "CmdDéfaut");
                clique(d, "chkVerrouillage");
                saisit(controle<QLineEdit>(d, "txtto"), "25");
                clique(d, "TitreOnglet(0)");
            }
            a = litFenetre(d);
            clique(d, "Command1");
        });
        montreFenetreReglage(10);
        QCOMPARE(ScriptModal::restants(), 0);
        QCOMPARE(core.numeroErreur, int16_t(0));
        QVERIFY2(a.incoherences.isEmpty(), qPrintable(a.incoherences.join("\n")));
        const QStringList pages = imprimeReglages(pdf);
        QCOMPARE(pages.size(), 2);
        for (const QString& m : a.page2) QVERIFY2(contient(pages[0], m), qPrintable(m + "\n" + pages[0]));
        for (const QString& m : a.page3) QVERIFY2(contient(pages[1], m), qPrintable(m + "\n" + pages[1]));
        for (const QString& m : a.absents) QVERIFY2(!pages[1].contains(m), qPrintable(m + "\n" + pages[1]));
        // The proposal on a long line has the acceleration scheme: no
        // blocking timer; the blocking scheme chosen shows it.
        QCOMPARE(a.absents.isEmpty(), !proposition);
        // T3 is a fresh run's, not the one left: not set.
        QCOMPARE(reglages.PD3A_t3, int16_t(0));
        QVERIFY(contient(pages[1], "3rd step timer\\s+not set"));
    }

    // The proposal on the ordinary lines (63 and 90 kV on 2000/5 A, 225 and
    // 400 kV on 2000/1 A, 10 to 100 km) opens the window with values its own
    // boxes take, every timer on its wheels (a third-step timer of 1000 ms
    // left by another model at 990, the blocking timer of a new setting at
    // 5 ms, the wheels' first step), and tells every difference between
    // what the rules ask and what it sets: an out-of-step band beyond the
    // transformers (66, 69) comes with the gap that says why no step of the
    // relay keeps within them, a second zone short of the line's far end with
    // its own.
    void lignesOrdinaires_data() {
        QTest::addColumn<int>("kv");
        QTest::addColumn<double>("km");
        QTest::addColumn<double>("ko");
        for (int kv : {63, 90, 225, 400})
            for (double km : {10.0, 30.0, 60.0, 100.0})
                QTest::newRow(qPrintable(QString("%1 kV %2 km").arg(kv).arg(km))) << kv << km << 0.7;
        QTest::newRow("225 kV 30 km, earth factor beyond the switches") << 225 << 30.0 << 3.15;
    }
    void lignesOrdinaires() {
        QFETCH(int, kv);
        QFETCH(double, km);
        QFETCH(double, ko);
        ligneDuNiveau(10, kv, km, 2000, kv < 225 ? 5.0f : 1.0f);
        // The level's usual loads, which the line's loop factor leaves room
        // for.
        const double charges = kv == 63 ? 300 : kv == 90 ? 400 : kv == 225 ? 1000 : 1500;
        reseau.transitTri = reseau.transitMono = charges;
        reseau.transitMax = 1.3 * charges;
        reseau.koLigne = ko;
        reglages.PD3A_t3 = 1000;
        frmREZ1* w = chargeSilencieux(true);
        QVERIFY(w);
        QCOMPARE(core.numeroErreur, int16_t(0));
        const QStringList hors = horsPlage(w);
        QVERIFY2(hors.isEmpty(), qPrintable(hors.join(", ")));
        // Timers not set, the one another model left included.
        QCOMPARE(texte(w, "txtto"), QString());
        QCOMPARE(texte(w, "txtt3"), QString());

        QStringList ecarts;
        for (const Ecart& e : diag.ecarts) ecarts << e.reglage;
        const bool pompage = diag.diagDiscordance[66 - 1] || diag.diagDiscordance[69 - 1];
        QVERIFY2(!pompage || ecarts.contains("Out-of-step reactance (Xp)"), qPrintable(ecarts.join(", ")));
        QVERIFY(reglages.PDS_X2_HT > reseau.xLigne || ecarts.contains("Second zone reactance (X2)"));
        if (ko > 3.1) QVERIFY2(ecarts.contains("First zone earth factor (kn1)"), qPrintable(ecarts.join(", ")));
        // The window says the gaps as the diagnostics do.
        for (const Ecart& e : diag.ecarts)
            QVERIFY2(controle<QPlainTextEdit>(w, "txtEcarts")->toPlainText().contains(texteEcart(e)), qPrintable(texteEcart(e)));
    }

    // A new setting shown in the Modify mode opens on the proposal, not on
    // values its boxes refuse (a resistance 0, Xp 0).
    void nouveauReglageEnModification() {
        core.modeReglerTout = false;
        QStringList hors;
        ScriptModal::ajoute([&](QDialog* d) {
            hors = horsPlage(d);
            clique(d, "Command1");
        });
        montreFenetreReglage(10);
        QCOMPARE(ScriptModal::restants(), 0);
        QVERIFY2(hors.isEmpty(), qPrintable(hors.join(", ")));
        QCOMPARE(reglages.REZ1_x_1des, 8.0);
        QVERIFY(!core.modeReglerTout);
        // Once made, it opens as it stands.
        reglages.REZ1_x_1des = 7;
        ScriptModal::ajoute([&](QDialog* d) {
            hors = QStringList{texte(d, "txt_x_1des")};
            clique(d, "Command1");
        });
        montreFenetreReglage(10);
        QCOMPARE(hors, QStringList{"7,000"});
    }

    // A desired value left is checked at once: the gaps the window shows
    // follow it before any OK. Xp 10 keeps within the transformers' checks;
    // 30, which the third zone needs, does not.
    void ecartsSuiventLaSaisie() {
        chargeSilencieux(true);
        core.modeReglerTout = false;
        QStringList vus;
        ScriptModal::ajoute([&](QDialog* d) {
            auto* ecarts = controle<QPlainTextEdit>(d, "txtEcarts");
            vus << ecarts->toPlainText();
            saisit(controle<QLineEdit>(d, "txt_x_apdes"), "10");
            vus << ecarts->toPlainText();
            saisit(controle<QLineEdit>(d, "txt_x_apdes"), "30");
            vus << ecarts->toPlainText();
            clique(d, "Command1");
        });
        montreFenetreReglage(10);
        QCOMPARE(vus.size(), 3);
        QVERIFY2(vus[0].contains("Out-of-step reactance (Xp)"), qPrintable(vus[0]));
        QVERIFY2(!vus[1].contains("Out-of-step reactance (Xp)"), qPrintable(vus[1]));
        QVERIFY2(vus[2].contains("Out-of-step reactance (Xp)"), qPrintable(vus[2]));
    }

    // A second zone typed under the first is told at once, with the line's
    // far end it no longer reaches; turned backward, neither holds.
    void zonesDansLOrdre() {
        chargeSilencieux(true);
        core.modeReglerTout = false;
        QStringList vus;
        ScriptModal::ajoute([&](QDialog* d) {
            auto* ecarts = controle<QPlainTextEdit>(d, "txtEcarts");
            clique(d, "TitreOnglet(1)");
            saisit(controle<QLineEdit>(d, "txt_x_2des"), "5");
            vus << ecarts->toPlainText();
            clique(d, "Zone2amont");
            vus << ecarts->toPlainText();
            clique(d, "Command1");
        });
        montreFenetreReglage(10);
        QCOMPARE(ScriptModal::restants(), 0);
        QCOMPARE(vus.size(), 2);
        QVERIFY2(vus[0].contains("Second zone reactance (X2): the first zone reaches 7,99 ΩS, set 5,00 ΩS. The second "
                                 "zone must reach beyond the first zone: raise X2 to 7,988 ΩS or more, or lower X1 to "
                                 "4,995 ΩS or less."),
                 qPrintable(vus[0]));
        QVERIFY2(vus[0].contains("Second zone reactance (X2): the line's reactance is 19,32 ΩP, set 10,00 ΩP."),
                 qPrintable(vus[0]));
        QVERIFY2(!vus[1].contains("Second zone reactance (X2)"), qPrintable(vus[1]));
        for (const Ecart& e : diag.ecarts) QVERIFY2(!e.reglage.startsWith("Second zone"), qPrintable(texteEcart(e)));
        QVERIFY(!reglages.REZ1_Zone2aval);
    }

    // The common line (225 kV, 50 km, 2000/1: line 20,25 ΩP, ratio 1,1,
    // transformers 60 ΩP): no step of Xp within the transformers (30 ΩS, 33
    // ΩP at most) leaves the third zone room to cover the second as the
    // guide asks it. The remedies name Xp, X3 and X2 together, with values;
    // typed as given, every gap is gone. From the proposal, and after X2
    // typed short of the line as the user did.
    void xpX3X2Ensemble_data() {
        QTest::addColumn<QString>("x2");  // typed first, or empty
        QTest::addColumn<QStringList>("remedes");
        const QString ensemble = QStringLiteral("lower Xp to 30 ΩS, with X3 at 24,509 ΩS and X2 at 20,408 ΩS");
        QTest::newRow("the proposal") << QString()
                                      << QStringList{ensemble + ", or choose current transformers of another ratio, so "
                                                                "that a step falls within the transformers' reach",
                                                     ensemble + ", or choose current transformers of another ratio, so "
                                                                "that a step falls within the transformers' reach"};
        QTest::newRow("X2 typed short of the line")
            << "16,6" << QStringList{"raise X2 to 18,383 ΩS or more", ensemble, ensemble};
    }
    void xpX3X2Ensemble() {
        QFETCH(QString, x2);
        QFETCH(QStringList, remedes);
        ligneDuNiveau(10, 225, 50, 2000, 1);
        QVERIFY(proposeReglage(10));
        reglage_test::reglageConfirme(10);
        core.modeReglerTout = false;
        QStringList vus;
        QString apres;
        ScriptModal::ajoute([&](QDialog* d) {
            clique(d, "TitreOnglet(1)");
            if (!x2.isEmpty()) saisit(controle<QLineEdit>(d, "txt_x_2des"), x2);
            for (const Ecart& e : diag.ecarts) vus << e.remede;
            // The values named, typed as given.
            clique(d, "TitreOnglet(0)");
            saisit(controle<QLineEdit>(d, "txt_x_apdes"), "30");
            clique(d, "TitreOnglet(2)");
            saisit(controle<QLineEdit>(d, "txt_x_3des"), "24,50");
            clique(d, "TitreOnglet(1)");
            saisit(controle<QLineEdit>(d, "txt_x_2des"), "20,40");
            apres = controle<QPlainTextEdit>(d, "txtEcarts")->toPlainText();
            clique(d, "Command1");
        });
        montreFenetreReglage(10);
        QCOMPARE(ScriptModal::restants(), 0);
        QCOMPARE(vus, remedes);
        QVERIFY2(apres.isEmpty(), qPrintable(apres));
        QVERIFY(diag.ecarts.empty());
        for (int n = 64; n <= 70; ++n) QVERIFY2(!diag.diagDiscordance[size_t(n - 1)], qPrintable(QString::number(n)));
    }

    void courantSecondaireEtAngle() {
        reseau.courantSecondaire = 5;
        reseau.argLigne = degVersRad(72.4);
        frmREZ1* w = chargeSilencieux();
        QVERIFY(!controle(w, "txtInerr")->isHidden());
        QCOMPARE(texte(w, "txtInerr"), QString("Error: the implemented rated secondary current must be  1 A"));
        QCOMPARE(reglages.PD3A_teta, 70.0f);
    }

    // Outside the proposal mode the desired values stay as stored.
    void horsPropositionRienNEstPropose() {
        chargeSilencieux();
        reglages.REZ1_x_1des = 3;
        reglages.REZ1_r_1des = 2.5;
        reglages.PXLC_a1 = 1;
        reglage_test::reglageConfirme(10);
        reseau.xPrim1 = 100;
        ScriptModal::ajoute([](QDialog* d) {
            QCOMPARE(texte(d, "txt_x_1des"), QString("3,000"));
            QCOMPARE(texte(d, "txt_r_1des"), QString("2,500"));
            QCOMPARE(texte(d, "lbl_R_1reg"), QString("2,50"));
            clique(d, "Command1");
        });
        montreFenetreReglage(10);
        QCOMPARE(ScriptModal::restants(), 0);
        QCOMPARE(reglages.REZ1_x_1des, 3.0);
        QCOMPARE(reglages.PXLC_a1, int16_t(1));
        // Code Int(190 / 3) + 1 = 64.
        QCOMPARE(reglages.PDS_X1_bt, 250.0 / 84);
    }

    // A desired value left converts at once; its range factor follows the
    // 4.9 Ω rule and selects its option.
    void saisieDesValeursDesirees() {
        chargeSilencieux();
        ScriptModal::ajoute([](QDialog* d) {
            clique(d, "TitreOnglet(1)");
            saisit(controle<QLineEdit>(d, "txt_x_1des"), "4,899");
            QVERIFY(coche(d, "chk_a_11"));
            QCOMPARE(texte(d, "lbl_X_1reg"), QString("4,81"));
            QCOMPARE(texte(d, "lbl_p1_1"), QString("0"));
            QCOMPARE(texte(d, "lbl_p16_1"), QString("2"));
            saisit(controle<QLineEdit>(d, "txt_x_1des"), "4,9");
            QVERIFY(coche(d, "chk_a_120"));
            saisit(controle<QLineEdit>(d, "txt_x_2des"), "11");
            QVERIFY(coche(d, "chk_a_220"));
            QCOMPARE(texte(d, "lbl_X_2reg"), QString("11,01"));
            saisit(controle<QLineEdit>(d, "txt_r_2des"), "3,26");
            QCOMPARE(texte(d, "lbl_R_2reg"), QString("3,00"));
            QCOMPARE(texte(d, "lbl_b1_2"), QString("6"));
            QCOMPARE(texte(d, "txt_r_2des"), QString("3,260"));
            saisit(controle<QLineEdit>(d, "txt_kn_2des"), "2,47");
            QCOMPARE(texte(d, "lbl_kn_2reg"), QString("2,5"));
            QCOMPARE(texte(d, "lbl_c_2"), QString("9"));
            QCOMPARE(texte(d, "lbl_d_2"), QString("1,6"));
            // Range option a=1 on X2 = 11: code Int(30 / 11) = 2.
            clique(d, "chk_a_21");
            QCOMPARE(texte(d, "lbl_X_2reg"), QString("11,36"));
            clique(d, "TitreOnglet(0)");
            saisit(controle<QLineEdit>(d, "txt_x_apdes"), "75");
            QCOMPARE(texte(d, "lbl_X_apreg"), QString("90"));
            QCOMPARE(texte(d, "lbl_a_ap"), QString("4"));
            saisit(controle<QLineEdit>(d, "txt_r_apdes"), "5,3");
            QCOMPARE(texte(d, "lbl_R_apreg"), QString("5,00"));
            QCOMPARE(texte(d, "lbl_b1_ap"), QString("10"));
            clique(d, "Command1");
        });
        montreFenetreReglage(10);
        QCOMPARE(ScriptModal::restants(), 0);
        const EtatReglages& r = reglages;
        QCOMPARE(core.numeroErreur, int16_t(0));
        QCOMPARE(r.PXLC_a1, int16_t(20));
        QCOMPARE(r.PXLC_a2, int16_t(1));
        QCOMPARE(r.PDS_X2_bt, 250.0 / 22);
        QCOMPARE(r.PDS_X2_HT, 2 * 11.36);
        QCOMPARE(r.REL100_r2_ht, 6.0);
        QCOMPARE(r.REZ1_kn_2reg, 2.5f);
        QCOMPARE(r.REZ1_X_apreg_ht, 180);
        QCOMPARE(r.REZ1_R_apreg_ht, 10.0);
        QVERIFY(!charge<frmREZ1>()->isVisible());
    }

    // An earth factor goes to the nearest tenth of the decimal typed, halves
    // up (not of its Single, 0.65 held as 0.6499999762); Xp 10.1 is not less
    // than 0.1 Ω above 10 and goes up to 30.
    void arrondiDesValeursTapees_data() {
        QTest::addColumn<int>("onglet");
        QTest::addColumn<QString>("boite");
        QTest::addColumn<QString>("saisi");
        QTest::addColumn<QString>("libelle");
        QTest::addColumn<QString>("attendu");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("attenduCode");
        QTest::addColumn<double>("regle");
        QTest::newRow("kn1 0.65") << 1 << "txt_kn_1des" << "0,65" << "lbl_kn_1reg" << "0,7" << "lbl_c_1" << "7" << 0.7;
        QTest::newRow("kn2 0.45") << 1 << "txt_kn_2des" << "0,45" << "lbl_kn_2reg" << "0,5" << "lbl_c_2" << "5" << 0.5;
        QTest::newRow("kn3 1.05") << 2 << "txt_kn_3des" << "1,05" << "lbl_kn_3reg" << "1,1" << "lbl_c_3" << "11" << 1.1;
        QTest::newRow("knE 0.35") << 2 << "txt_kn_edes" << "0,35" << "lbl_kn_Ereg" << "0,4" << "lbl_c_E" << "4" << 0.4;
        QTest::newRow("kn1 1.75 from 1.6") << 1 << "txt_kn_1des" << "1,75" << "lbl_kn_1reg" << "1,8" << "lbl_c_1" << "2"
                                           << 1.8;
        QTest::newRow("knE 2.35 from 1.6") << 2 << "txt_kn_edes" << "2,35" << "lbl_kn_Ereg" << "2,4" << "lbl_c_E" << "8"
                                           << 2.4;
        QTest::newRow("kn2 1.58 at most 1.5 without the offset")
            << 1 << "txt_kn_2des" << "1,58" << "lbl_kn_2reg" << "1,5" << "lbl_c_2" << "15" << 1.5;
        QTest::newRow("Xp 10.1") << 0 << "txt_x_apdes" << "10,1" << "lbl_X_apreg" << "30" << "lbl_a_ap" << "1" << 30.0;
        QTest::newRow("Xp 70.1") << 0 << "txt_x_apdes" << "70,1" << "lbl_X_apreg" << "90" << "lbl_a_ap" << "4" << 90.0;
        QTest::newRow("Xp 70.09") << 0 << "txt_x_apdes" << "70,09" << "lbl_X_apreg" << "70" << "lbl_a_ap" << "3" << 70.0;
    }
    void arrondiDesValeursTapees() {
        QFETCH(int, onglet);
        QFETCH(QString, boite);
        QFETCH(QString, saisi);
        QFETCH(QString, libelle);
        QFETCH(QString, attendu);
        QFETCH(QString, code);
        QFETCH(QString, attenduCode);
        QFETCH(double, regle);
        chargeSilencieux();
        QString lu, luCode;
        ScriptModal::ajoute([&](QDialog* d) {
            clique(d, QString("TitreOnglet(%1)").arg(onglet));
            saisit(controle<QLineEdit>(d, boite), saisi);
            lu = texte(d, libelle);
            luCode = texte(d, code);
            clique(d, "Command1");
        });
        montreFenetreReglage(10);
        QCOMPARE(ScriptModal::restants(), 0);
        QCOMPARE(lu, attendu);
        QCOMPARE(luCode, attenduCode);
        QCOMPARE(core.numeroErreur, int16_t(0));
        const EtatReglages& r = reglages;
        const double obtenu = boite == "txt_x_apdes" ? r.REZ1_X_apreg
                              : boite == "txt_kn_1des" ? r.REZ1_kn_1reg
                              : boite == "txt_kn_2des" ? r.REZ1_kn_2reg
                              : boite == "txt_kn_3des" ? r.REZ1_kn_3reg
                                                       : r.REZ1_kn_Ereg;
        QCOMPARE(float(obtenu), float(regle));
        // The desired factor itself stays the Single typed.
        if (boite == "txt_kn_1des") QCOMPARE(r.REZ1_kn_1des, QLocale().toFloat(saisi));
    }


    // The top a refusal names is one the box takes, and it sets the largest
    // step, as does that step typed back as the window writes it (238,10
    // for 5000 / 21 Ω); a hundredth above it is refused.
    void hautDeLaPlage_data() {
        QTest::addColumn<int>("onglet");
        QTest::addColumn<QString>("boite");
        QTest::addColumn<QString>("libelle");
        QTest::newRow("X1") << 1 << "txt_x_1des" << "lbl_X_1reg";
        QTest::newRow("XE") << 2 << "txt_x_edes" << "lbl_X_Ereg";
    }
    void hautDeLaPlage() {
        QFETCH(int, onglet);
        QFETCH(QString, boite);
        QFETCH(QString, libelle);
        chargeSilencieux();
        QString refus, haut, regleHaut, refusHaut, refusRegle, regleRelu, refusAuDela;
        ScriptModal::ajoute([&](QDialog* d) {
            clique(d, QString("TitreOnglet(%1)").arg(onglet));
            auto* b = controle<QLineEdit>(d, boite);
            const auto tape = [&](const QString& t, QString* message) {
                reglage_test::litMessage(message);
                saisit(b, t);
                ScriptModal::vide();
            };
            tape("250", &refus);
            haut = QRegularExpression("to ([0-9,]+)\\.$").match(refus).captured(1);
            tape(haut, &refusHaut);
            regleHaut = texte(d, libelle);
            tape(regleHaut, &refusRegle);
            regleRelu = texte(d, libelle);
            tape(QLocale().toString(QLocale().toDouble(haut) + 0.01, 'f', 2), &refusAuDela);
            clique(d, "Command1");
        });
        montreFenetreReglage(10);
        ScriptModal::vide();
        QVERIFY2(refus.contains("\"250\" is out of range."), qPrintable(refus));
        QCOMPARE(haut, QString("238,1"));
        QCOMPARE(refusHaut, QString());
        QCOMPARE(refusRegle, QString());
        QCOMPARE(regleHaut, QString("238,10"));
        QCOMPARE(regleRelu, regleHaut);
        QVERIFY2(refusAuDela.contains("Accepted values: from 0,24 to 238,1."), qPrintable(refusAuDela));
        const double regle = boite == "txt_x_1des" ? reglages.PDS_X1_bt : reglages.REZ1_X_Ereg;
        QVERIFY(std::fabs(regle - 5000.0 / 21) < 1e-9);
        QCOMPARE(core.numeroErreur, int16_t(0));
    }

    // What a box cannot take is refused: message, box back to its text,
    // nothing stored, no error left for OK.
    void saisiesRefusees_data() {
        QTest::addColumn<QString>("boite");
        QTest::addColumn<QString>("saisie");
        QTest::addColumn<QString>("message");
        QTest::newRow("not a number") << "txt_x_1des" << "abc"
                                      << "X1 desired: \"abc\" is not a number.\r\nAccepted values: from 0,24 to 238,1.";
        // Each box takes what the switches set, from their smallest step to
        // their largest: 0.01 would set 0.24; the first zone sets the step
        // below the value typed, 250 would set 238.10.
        QTest::newRow("X1 below the smallest step")
            << "txt_x_1des" << "0,01" << "X1 desired: \"0,01\" is out of range.\r\nAccepted values: from 0,24 to 238,1.";
        QTest::newRow("X1 beyond its largest step")
            << "txt_x_1des" << "250" << "X1 desired: \"250\" is out of range.\r\nAccepted values: from 0,24 to 238,1.";
        QTest::newRow("XE beyond its largest step")
            << "txt_x_edes" << "240" << "XE desired: \"240\" is out of range.\r\nAccepted values: from 0,24 to 238,1.";
        // An emptied box holds no value, even where 0 is one of the box's.
        QTest::newRow("kn1 emptied") << "txt_kn_1des" << ""
                                     << "kn1 desired: an empty box, read as 0, holds no value.\r\nAccepted values: from "
                                        "0 to 3,1.";
        QTest::newRow("R1 emptied") << "txt_r_1des" << ""
                                    << "R1 desired: an empty box, read as 0, is out of range.\r\nAccepted values: from "
                                       "0,5 to 127,5.";
        QTest::newRow("R2 below the smallest step")
            << "txt_r_2des" << "0,4" << "R2 desired: \"0,4\" is out of range.\r\nAccepted values: from 0,5 to 127,5.";
        QTest::newRow("resistance beyond the switches")
            << "txt_r_3des" << "20000" << "R3 desired: \"20000\" is out of range.\r\nAccepted values: from 0,5 to 127,5.";
        QTest::newRow("earth factor beyond the switches")
            << "txt_kn_edes" << "5000" << "knE desired: \"5000\" is out of range.\r\nAccepted values: from 0 to 3,1.";
        QTest::newRow("Xp below the smallest step")
            << "txt_x_apdes" << "5" << "Xp desired: \"5\" is out of range.\r\nAccepted values: from 10 to 310.";
        QTest::newRow("out of step reactance 1e300")
            << "txt_x_apdes" << "1e300" << "Xp desired: \"1e300\" is out of range.\r\nAccepted values: from 10 to 310.";
        QTest::newRow("Rp 0") << "txt_r_apdes" << "0"
                              << "Rp desired: \"0\" is out of range.\r\nAccepted values: from 0,5 to 127,5.";
        QTest::newRow("timer not a number")
            << "txtt3" << "x" << "Third step timer: \"x\" is not a number.\r\nAccepted values: from 0 to 3585.";
        // Beyond the timers' switches: refused, never held at their ends.
        QTest::newRow("T2 beyond its switches")
            << "txtt2" << "1200" << "Second step timer: \"1200\" is out of range.\r\nAccepted values: from 0 to 1195.";
        QTest::newRow("TE beyond its switches")
            << "txtte" << "5000" << "Backward step timer: \"5000\" is out of range.\r\nAccepted values: from 0 to 4780.";
        QTest::newRow("T3 beyond its switches")
            << "txtt3" << "3600" << "Third step timer: \"3600\" is out of range.\r\nAccepted values: from 0 to 3585.";
    }
    void saisiesRefusees() {
        QFETCH(QString, boite);
        QFETCH(QString, saisie);
        QFETCH(QString, message);
        chargeSilencieux();
        const EtatReglages avant = reglages;
        QString avantTexte, apresTexte;
        ScriptModal::ajoute([&](QDialog* d) {
            for (int i = 0; i < 5; ++i)
                if (controle<QWidget>(d, boite)->isVisibleTo(d)) break;
                else clique(d, nomIndexe("TitreOnglet", i + 1));
            auto* b = controle<QLineEdit>(d, boite);
            avantTexte = b->text();
            saisit(b, saisie);
            apresTexte = b->text();
            clique(d, "Command1");
        });
        ScriptModal::ajoute([](QDialog*) {});  // the refusal
        montreFenetreReglage(10);
        QCOMPARE(ScriptModal::restants(), 0);
        QCOMPARE(apresTexte, avantTexte);
        QCOMPARE(core.texteMessage, message);
        QCOMPARE(core.numeroErreur, int16_t(0));
        QCOMPARE(reglages.REZ1_x_1des, avant.REZ1_x_1des);
        QCOMPARE(reglages.REZ1_r_3des, avant.REZ1_r_3des);
        QCOMPARE(reglages.REZ1_kn_edes, avant.REZ1_kn_edes);
        QCOMPARE(reglages.PD3A_t3, avant.PD3A_t3);
    }

    // A range factor sets its own reaches (zone 1 with a=1: 0.24 to
    // 11.91 Ω, the first hundredth that sets its largest step, 250 / 21 Ω;
    // with a=20: 4.794 to 238.1 Ω): a click on one the desired reactance
    // lies outside is refused naming them; the range and its option stay.
    void porteeRefusee_data() {
        QTest::addColumn<QString>("x");
        QTest::addColumn<QString>("option");
        QTest::addColumn<int>("facteur");
        QTest::addColumn<QString>("message");
        QTest::newRow("1 Ω with a=20") << "1" << "chk_a_120" << 1
                                      << "X1 desired: \"1,000\" cannot be set with a=20.\r\nAccepted values with "
                                         "a=20: from 4,794 to 238,1.";
        QTest::newRow("20 Ω with a=1") << "20" << "chk_a_11" << 20
                                      << "X1 desired: \"20,000\" cannot be set with a=1.\r\nAccepted values with a=1: "
                                         "from 0,24 to 11,91.";
    }
    void porteeRefusee() {
        QFETCH(QString, x);
        QFETCH(QString, option);
        QFETCH(int, facteur);
        QFETCH(QString, message);
        chargeSilencieux();
        bool garde = false;
        QString regle;
        ScriptModal::ajoute([&](QDialog* d) {
            clique(d, "TitreOnglet(1)");
            saisit(controle<QLineEdit>(d, "txt_x_1des"), x);
            regle = texte(d, "lbl_X_1reg");
            clique(d, option);
            garde = coche(d, facteur == 1 ? "chk_a_11" : "chk_a_120") && texte(d, "lbl_X_1reg") == regle;
            clique(d, "Command1");
        });
        ScriptModal::ajoute([](QDialog*) {});  // the refusal
        montreFenetreReglage(10);
        QCOMPARE(ScriptModal::restants(), 0);
        QVERIFY(garde);
        QCOMPARE(core.texteMessage, message);
        QCOMPARE(int(reglages.PXLC_a1), facteur);
        QCOMPARE(core.numeroErreur, int16_t(0));
    }

    // A desired value typed changes nothing until its box is left; leaving
    // it converts at once (X2 10 Ω with a=20: code 480, 10.00 Ω).
    void conversionALaSortie() {
        chargeSilencieux();
        QString pendant, apres;
        double reglePendant = 0;
        const double avant = reglages.PDS_X2_bt;
        ScriptModal::ajoute([&](QDialog* d) {
            clique(d, "TitreOnglet(1)");
            auto* b = controle<QLineEdit>(d, "txt_x_2des");
            tape(b, "10");
            pendant = texte(d, "lbl_X_2reg");
            reglePendant = reglages.PDS_X2_bt;
            quitte(b);
            apres = texte(d, "lbl_X_2reg");
            clique(d, "Command1");
        });
        montreFenetreReglage(10);
        QCOMPARE(ScriptModal::restants(), 0);
        QCOMPARE(reglePendant, avant);
        QCOMPARE(pendant, deuxDecimales(avant));
        QCOMPARE(apres, QString("10,00"));
        QCOMPARE(reglages.PDS_X2_bt, 10.0);
    }

    // Within a range factor's reaches the click converts: 4.85 Ω, which
    // takes a=1, set with a=20.
    void porteeChoisie() {
        chargeSilencieux();
        QString regle;
        ScriptModal::ajoute([&](QDialog* d) {
            clique(d, "TitreOnglet(1)");
            saisit(controle<QLineEdit>(d, "txt_x_2des"), "4,85");
            clique(d, "chk_a_220");
            regle = texte(d, "lbl_X_2reg");
            clique(d, "Command1");
        });
        montreFenetreReglage(10);
        QCOMPARE(int(reglages.PXLC_a2), 20);
        // Code Int(5000 / 4.85 - 20) = 1010.
        QCOMPARE(reglages.PDS_X2_bt, 5000.0 / 1030);
        QCOMPARE(regle, QString("4,85"));
    }

    // Timer boxes: held in their range, then checked against their grid.
    void temporisations_data() {
        QTest::addColumn<QString>("boite");
        QTest::addColumn<QString>("saisie");
        QTest::addColumn<QString>("affiche");
        QTest::addColumn<QStringList>("roues");
        QTest::addColumn<int>("valeur");
        QTest::newRow("T2 1195: the last step") << "txtt2" << "1195" << "1195" << QStringList{"15", "14"} << 1195;
        QTest::newRow("T2 125") << "txtt2" << "125" << "125" << QStringList{"9", "1"} << 125;
        QTest::newRow("T3 3585: the last step") << "txtt3" << "3585" << "3585" << QStringList{"15", "14"} << 3585;
        QTest::newRow("TE 4780: the last step") << "txtte" << "4780" << "4780" << QStringList{"15", "14"} << 4780;
        QTest::newRow("To 5: the first step") << "txtto" << "5" << "5" << QStringList{"1"} << 5;
        QTest::newRow("To 75: the last step") << "txtto" << "75" << "75" << QStringList{"15"} << 75;
    }
    void temporisations() {
        QFETCH(QString, boite);
        QFETCH(QString, saisie);
        QFETCH(QString, affiche);
        QFETCH(QStringList, roues);
        QFETCH(int, valeur);
        reseau.ligneLongue = false;  // blocking overreach: the blocking timer shown
        chargeSilencieux();
        QString texteBoite;
        QStringList lues;
        bool choix = true;
        ScriptModal::ajoute([&](QDialog* d) {
            clique(d, "TitreOnglet(4)");
            saisit(controle<QLineEdit>(d, boite), saisie);
            texteBoite = texte(d, boite);
            const QString roue = "lbl" + boite.mid(3).toUpper().replace("O", "o");
            if (roues.size() == 1)
                lues << texte(d, roue);
            else
                lues << texte(d, nomIndexe(roue, 0)) << texte(d, nomIndexe(roue, 1));
            choix = !controle(d, "frmChoix")->isHidden();
            clique(d, "Command1");
        });
        montreFenetreReglage(10);
        QCOMPARE(ScriptModal::restants(), 0);
        QCOMPARE(texteBoite, affiche);
        QCOMPARE(lues, roues);
        QVERIFY(!choix);
        const int16_t variables[] = {reglages.PD3A_t2, reglages.PD3A_t3, reglages.PD3A_t4, reglages.PD3A_t1};
        const int i = QStringList{"txtt2", "txtt3", "txtte", "txtto"}.indexOf(boite);
        QCOMPARE(int(variables[i]), valeur);
    }

    // Off the grid: the choice between the nearest values; nothing else can
    // be used until it is made.
    void choixDeLaTemporisation_data() {
        QTest::addColumn<bool>("superieure");
        QTest::addColumn<QString>("affiche");
        QTest::addColumn<QStringList>("roues");
        QTest::newRow("nearest lower") << false << "120" << QStringList{"8", "1"};
        QTest::newRow("nearest higher") << true << "125" << QStringList{"9", "1"};
    }
    void choixDeLaTemporisation() {
        QFETCH(bool, superieure);
        QFETCH(QString, affiche);
        QFETCH(QStringList, roues);
        frmREZ1* w = chargeSilencieux();
        QStringList valeurs;
        bool bloque = false, libere = false, fermetureRefusee = false;
        int16_t enAttente = 0;
        ScriptModal::ajoute([&](QDialog* d) {
            // The proposal was never confirmed: the window shown is loaded afresh.
            w = dynamic_cast<frmREZ1*>(d);
            clique(d, "TitreOnglet(4)");
            saisit(controle<QLineEdit>(d, "txtt2"), "123");
            valeurs << texte(d, "Choix(0)") << texte(d, "Choix(1)");
            enAttente = reglages.PD3A_t2;
            bloque = !controle(d, "frmChoix")->isHidden() && !controle(d, "frmChoixTempo")->isHidden() &&
                     controle(d, "frmTéléaction")->isHidden() && !controle(d, "Command1")->isEnabled() &&
                     !controle(d, "txtt3")->isEnabled() && !controle(d, "TitreOnglet(0)")->isEnabled() &&
                     !controle(d, "Onglet(2)")->isEnabled();
            // Leaving while the choice is pending offers no keeping:
            // "Stay".
            QStringList boutons;
            ScriptModal::ajoute([&](QDialog* q) {
                boutons << core.boutonsMessage[0] << core.boutonsMessage[1] << core.boutonsMessage[2];
                clique(q, "Command1(1)");
            });
            d->close();
            QCOMPARE(boutons, (QStringList{"&Drop", "&Stay", ""}));
            fermetureRefusee = d->isVisible() && estChargee<frmREZ1>();
            // Clicks on the tabs do nothing while the choice is pending.
            clique(d, "TitreOnglet(0)");
            bloque = bloque && w->ongletCourant == 4;
            clique(d, superieure ? "cmdExcés" : "CmdDéfaut");
            libere = controle(d, "frmChoix")->isHidden() && !controle(d, "frmTéléaction")->isHidden() &&
                     controle(d, "Command1")->isEnabled() && controle(d, "txtt3")->isEnabled() &&
                     controle(d, "Onglet(2)")->isEnabled();
            clique(d, "Command1");
        });
        montreFenetreReglage(10);
        QCOMPARE(ScriptModal::restants(), 0);
        QCOMPARE(valeurs, (QStringList{"120", "125"}));
        QCOMPARE(enAttente, int16_t(123));
        QVERIFY(bloque);
        QVERIFY(fermetureRefusee);
        QVERIFY(libere);
        QCOMPARE(texte(w, "txtt2"), affiche);
        QCOMPARE((QStringList{texte(w, "lblT2(0)"), texte(w, "lblT2(1)")}), roues);
        QCOMPARE(reglages.PD3A_t2, int16_t(affiche.toInt()));
        QCOMPARE(w->tempoEnChoix, int16_t(2));
    }

    void signalisation_data() {
        QTest::addColumn<bool>("longue");
        QTest::addColumn<bool>("acceleration");
        QTest::newRow("long line: acceleration") << true << true;
        QTest::newRow("short line: blocking overreach") << false << false;
    }
    void signalisation() {
        QFETCH(bool, longue);
        QFETCH(bool, acceleration);
        reseau.ligneLongue = longue;
        frmREZ1* w = chargeSilencieux(true);
        QVERIFY(reglages.SA511_Teleaction);
        QCOMPARE(reglages.PD3A_Acceleration, acceleration);
        QCOMPARE(coche(w, "chkAccélération"), acceleration);
        QCOMPARE(coche(w, "chkVerrouillage"), !acceleration);
        QCOMPARE(controle(w, "txtto")->isHidden(), acceleration);
        QCOMPARE(controle(w, "lblTo")->isHidden(), acceleration);
        QCOMPARE(controle(w, "Label5(6)")->isHidden(), acceleration);
        // Without a scheme neither option nor the blocking timer shows.
        bool schemaCache = false;
        core.modeReglerTout = false;
        ScriptModal::ajoute([&](QDialog* d) {
            clique(d, "TitreOnglet(4)");
            clique(d, "chkTéléaction");
            schemaCache = controle(d, "chkAccélération")->isHidden() && controle(d, "chkVerrouillage")->isHidden() &&
                          controle(d, "txtto")->isHidden() && controle(d, "Label4(5)")->isHidden();
            clique(d, "Command1");
        });
        montreFenetreReglage(10);
        QVERIFY(schemaCache);
        QVERIFY(!reglages.SA511_Teleaction);
    }

    void questionDeRetour_data() {
        QTest::addColumn<bool>("proposition");
        QTest::addColumn<QString>("reponse");
        QTest::addColumn<int>("onglet");
        QTest::newRow("proposal mode, Continuer") << true << "Command1(0)" << 0;
        QTest::newRow("proposal mode, Annuler") << true << "Command1(1)" << 2;
        QTest::newRow("no question outside it") << false << "" << 0;
    }
    void questionDeRetour() {
        QFETCH(bool, proposition);
        QFETCH(QString, reponse);
        QFETCH(int, onglet);
        frmREZ1* w = chargeSilencieux(proposition);
        QString question;
        QStringList boutons;
        int16_t ongletFinal = -1;
        ScriptModal::ajoute([&](QDialog* d) {
            // The proposal was never confirmed: the window shown is loaded afresh.
            w = dynamic_cast<frmREZ1*>(d);
            clique(d, "Onglet(2)");
            QCOMPARE(w->ongletCourant, int16_t(2));
            QVERIFY(reglage_test::retapeSurLaPage(w));
            if (!reponse.isEmpty()) {
                ScriptModal::ajoute([&](QDialog* q) {
                    question = q->findChild<QPlainTextEdit*>()->toPlainText();
                    boutons << core.boutonsMessage[0] << core.boutonsMessage[1];
                    controle<QPushButton>(q, reponse)->click();
                });
            }
            clique(d, "TitreOnglet(0)");
            ongletFinal = w->ongletCourant;
            clique(d, "Command1");
        });
        montreFenetreReglage(10);
        QCOMPARE(ScriptModal::restants(), 0);
        QCOMPARE(int(ongletFinal), onglet);
        if (!reponse.isEmpty()) {
            // The Part's sentence, then the typed values "Continue" gives up.
        QVERIFY2(question.startsWith(QString("Attention, in mode \"return\"\nthe selection of a nail index on the left make "
                                       "re-reckon all the nail indexes on the right.")) && question.contains("gives up what you typed on the pages to the right:"),
                 qPrintable(question));
            QCOMPARE(boutons, (QStringList{"&Continuer", "&Annuler"}));
        }
    }

    // OK in the proposal mode rescales the plot to 1.2 × the larger of the
    // set out-of-step reaches.
    void okEnProposition() {
        SurfaceTrace surface;
        trace.imageTrace = &surface;
        frmREZ1* w = chargeSilencieux(true);
        ScriptModal::ajoute([](QDialog* d) { clique(d, "Command1"); });
        montreModal(w);
        trace.imageTrace = nullptr;
        const double h = 1.2 * std::max(reglages.REZ1_R_apreg_ht, double(reglages.REZ1_X_apreg_ht));
        QCOMPARE(surface.scaleLeft(), float(-h));
        QCOMPARE(surface.scaleTop(), float(h));
        QVERIFY(core.donneesModifiees);
        QVERIFY(!w->isVisible());
    }

    // On a heavy load the REZ1 sector adjustment fails: the proposal
    // reports it at every opening in the proposal mode, once as the window
    // opens and once more if OK fails again; outside it the failed proposal
    // is made and told again, and the relay is set by hand: OK names the
    // values still empty until each is typed, then computes from them.
    void propositionImpossible() {
        reseau.zLigne = 100;
        reseau.xLigne = 96.6;
        reseau.rLigne = 25.9;
        reseau.transitTri = reseau.transitMono = reseau.transitMax = 1650;
        chargeSilencieux(true);
        QCOMPARE(core.numeroErreur, int16_t(5));
        QVERIFY(estChargee<frmREZ1>());

        core.modeReglerTout = true;
        const reglage_test::Reglage r = reglage_test::regle();
        QVERIFY(r.ouverte);
        QCOMPARE(r.messages.size(), 2);
        QCOMPARE(core.numeroErreur, int16_t(-1));

        core.numeroErreur = 0;
        core.modeReglerTout = false;
        QString echec, refus;
        reglage_test::litMessage(&echec);
        QStringList vides;
        ScriptModal::ajoute([&](QDialog* d) {
            clique(d, "TitreOnglet(1)");
            saisit(controle<QLineEdit>(d, "txt_x_1des"), "20");
            reglage_test::litMessage(&refus);
            clique(d, "Command1");
            QVERIFY(d->isVisible());
            // By hand, each value the failure left empty.
            const std::map<QString, QString> tapes = {
                {"txt_x_apdes", "60"},  {"txt_r_apdes", "20"},  {"txt_r_1des", "5"},   {"txt_kn_1des", "0,7"},
                {"txt_x_2des", "30"},   {"txt_r_2des", "5"},    {"txt_kn_2des", "0,7"}, {"txt_x_3des", "40"},
                {"txt_r_3des", "5"},    {"txt_kn_3des", "0,7"}, {"txt_x_edes", "40"},   {"txt_r_edes", "5"},
                {"txt_kn_edes", "0,7"}};
            for (int i = 0; i < 3; ++i) {
                clique(d, QStringLiteral("TitreOnglet(%1)").arg(i));
                QWidget* page = static_cast<FenetreReglage*>(d)->Options[size_t(i)];
                for (QLineEdit* b : page->findChildren<QLineEdit*>()) {
                    if (!b->text().isEmpty() || !b->isVisible()) continue;
                    vides << b->objectName();
                    if (tapes.count(b->objectName())) saisit(b, tapes.at(b->objectName()));
                }
                // A direction the failure left unchosen: forward, clicked on
                // its mark.
                for (QRadioButton* o : page->findChildren<QRadioButton*>()) {
                    const auto groupe = o->parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly);
                    if (!o->isVisible() || !o->isEnabled() || groupe.front() != o ||
                        std::any_of(groupe.begin(), groupe.end(), [](QRadioButton* r) { return r->isChecked(); }))
                        continue;
                    vides << o->objectName();
                    QTest::mouseClick(o, Qt::LeftButton, {}, QPoint(6, o->height() / 2));
                }
            }
            clique(d, "Command1");
        });
        montreFenetreReglage(10);
        QCOMPARE(ScriptModal::restants(), 0);
        QVERIFY2(echec.startsWith("The reckon is impossible with the entered data."), qPrintable(echec));
        QVERIFY2(refus.startsWith("The calculation failed before these values were computed"), qPrintable(refus));
        QVERIFY2(!refus.contains("Zone 1 and 2: First zone reactance"), qPrintable(refus));
        // Each value named once, two groups in one frame told apart.
        QStringList noms = refus.split(QRegularExpression("\r?\n")).filter(QRegularExpression("^- "));
        QVERIFY2(noms.size() > 1, qPrintable(refus));
        noms.removeDuplicates();
        QCOMPARE(noms.size(), refus.split(QRegularExpression("\r?\n")).filter(QRegularExpression("^- ")).size());
        vides.sort();
        // The zones' directions read the line alone: the failure shows
        // them as the proposal chooses them.
        QStringList attendus;
        for (const char* n : {"txt_x_apdes", "txt_r_apdes", "txt_r_1des", "txt_kn_1des", "txt_x_2des", "txt_r_2des",
                              "txt_kn_2des", "txt_x_3des", "txt_r_3des", "txt_kn_3des", "txt_x_edes", "txt_r_edes",
                              "txt_kn_edes"})
            attendus << n;
        attendus.sort();
        QCOMPARE(vides, attendus);
        QCOMPARE(core.numeroErreur, int16_t(0));
        QVERIFY(reglagesConfirmesPour(10));
        QCOMPARE(reglages.PDS_X1_bt, 5000.0 / (int(4600 / 20.0) + 1 + 20));
    }
};

QTEST_MAIN(TestFrmREZ1)
#include "tst_frmREZ1.moc"
