// Every setting the SA 511 and EPAC windows show beside what their paper
// prints: the window is closed by OK (in the proposal mode, as proposed;
// outside it, after values typed in most boxes), what it shows as it closes
// is kept, then the report is printed to a PDF and each printed value, text
// and switch is read against the box, label or option the window showed.
#include "core/etat_impression.h"
#include "core/messages.h"
#include "core/options.h"
#include "core/selection.h"
#include "core/variables.h"
#include "relaycalc/reglages.h"
#include "network/donnees_reseau.h"
#include "outils_reglage.h"
#include "outils_test.h"
#include "reglage_test.h"
#include "pdf_test.h"
#include "rapport_test.h"
#include "reseau_test.h"
#include "printing/travail.h"
#include "relayforms/fenetres_reglage.h"
#include "relayforms/frmEpac.h"
#include "relayforms/frmSA511.h"

#include <QAbstractButton>
#include <QEvent>
#include <QLabel>
#include <QRegularExpression>
#include <QTest>
#include <functional>
#include <map>

namespace {

// What the window shows as it closes: each named box's and label's text,
// each named option's and check box's state.
struct Vue {
    // Keyed by object name, so two boxes or labels of the same name keep only the text of the one
    // visited last.
    std::map<QString, QString> textes;
    std::map<QString, bool> coches;
    // Turns true at the first Hide event. compare() demands it, so a window that never closed
    // fails there instead of being read from empty maps.
    bool prise = false;
};

// An event filter on the dialog that copies its controls at the moment it hides: after OK has done
// its work on the boxes, and while the child widgets still exist to be read. It overrides only a
// virtual method and has no signals or slots, so it needs no Q_OBJECT.
class Photographe : public QObject {
public:
    // The window becomes the parent and so deletes the filter with itself; nobody else has to keep
    // or free it.
    Photographe(QWidget* fenetre, Vue* vue) : QObject(fenetre), m_vue(vue) { fenetre->installEventFilter(this); }
    bool eventFilter(QObject* o, QEvent* e) override {
        // Only the first Hide counts: a later one must not overwrite the picture taken when OK
        // closed the window.
        if (e->type() == QEvent::Hide && o == parent() && !m_vue->prise) {
            auto* w = static_cast<QWidget*>(o);
            for (QLineEdit* b : w->findChildren<QLineEdit*>()) m_vue->textes[b->objectName()] = b->text();
            // Labels without a name would all fall on the same empty key, so they are left out.
            for (QLabel* l : w->findChildren<QLabel*>())
                if (!l->objectName().isEmpty()) m_vue->textes[l->objectName()] = l->text();
            // Radio buttons and check boxes alike come through here. Plain push buttons are not
            // checkable and get no entry.
            for (QAbstractButton* b : w->findChildren<QAbstractButton*>())
                if (b->isCheckable()) m_vue->coches[b->objectName()] = b->isChecked();
            m_vue->prise = true;
        }
        // The event is only watched: returning false lets the window handle its own Hide as usual.
        return false;
    }

private:
    // Not owned: it points to the local of fermeParOK(), which has to outlive the window's
    // closing.
    Vue* m_vue;
};

// Shows the model's window, runs the actions, presses OK.
Vue fermeParOK(int modele, const std::function<void(QDialog*)>& actions) {
    Vue v;
    // Queued before the window is shown, since montreFenetreReglage() is the call that brings up
    // the dialog this script acts on. The script holds v and actions by reference, so it has to
    // run before this function returns. If it does not run, v.prise stays false.
    ScriptModal::ajoute([&](QDialog* d) {
        // Installed ahead of the actions and of the click on Command1, because that click is what
        // hides the window and the filter must already be listening.
        new Photographe(d, &v);
        if (actions) actions(d);
        reglage_test::clique(d, "Command1");
    });
    montreFenetreReglage(modele);
    return v;
}

// The whole report of the setting as it stands, page by page.
QStringList imprimeRapport(FichiersPdf& pdf) {
    impression.nomPolice = "Arial";
    impression.uniteImpression = 1.0;
    options.nombreCopies = 1;
    // All three parts are wanted: compare() requires exactly three pages and the rows address them
    // by number, so a part left out would fail every comparison.
    options.partiesImprimees = {true, true, true};
    reglages.calcul.calculFini(true);
    nommeModeles();
    // One FichiersPdf serves all the data rows of both tests, so this comes before each print, and
    // the pages are read back from pdf.fichier once the print has returned.
    pdf.suivant();
    imprimeDemarre();
    return pagesDuPdf(pdf.fichier);
}

// The first number in a text ("(16,00 ohm HT)": "16,00").
QString nombre(const QString& t) {
    // The decimal mark is a comma and a dot ends the number. The first digit met starts the match,
    // so a text such as "R1 = 5,00" would give "1": the labels read this way must have no digit
    // before their value. A text without digits gives an empty string.
    static const QRegularExpression n(QStringLiteral("-?\\d[\\d,]*"));
    return n.match(t).captured(0);
}

// A printed row: its label (a pattern, with what comes before it on the
// page when the label repeats), the box whose value is its secondary (or
// only) value and the label whose value is its primary one.
struct Rangee {
    // Counted from 1, as on the paper; compare() subtracts one to index the list.
    int page;
    // A regular expression, so literal parentheses are escaped. It must hold no capturing group of
    // its own: compare() takes captures 1 and 3 as the two values, and a group here would shift
    // them.
    const char* libelle;
    // The box must exist in the view, since its text is fetched with at(), which throws on an
    // unknown name.
    const char* boite;
    // Empty for a row with a single value, which skips the primary check. The default is an empty
    // string and not a null pointer because compare() tests its first character.
    const char* primaire = "";
    // The row prints only while these switches show checked.
    const char* si = "";
    // When both switches are given, both must show checked; an empty one sets no condition.
    const char* si2 = "";
};

// A phrase (a pattern) that the paper prints on a line of its own exactly
// while the window's option or check box shows checked (and `si` too, when
// given).
struct Phrase {
    const char* controle;
    // Has to fill its line from end to end, blanks aside. A text the paper breaks over two lines
    // takes \\s+ at the break.
    const char* texte;
    const char* si = "";
    const char* si2 = "";
};

// Anchored at both ends because short phrases are contained in longer ones: without this, "no
// blocking" would be found in "no blocking of the recloser", and "acceleration" in any line that
// merely mentions it.
QString ligneEntiere(const QString& motif) {
    return QStringLiteral("(^|\\n)[ \\t]*") + motif + QStringLiteral("[ \\t]*(\\n|$)");
}
QString ligneEntiere(const char* motif) { return ligneEntiere(QString::fromUtf8(motif)); }

// Every row and phrase of the paper against the window's view.
void compare(const Vue& v, const QStringList& pages, std::initializer_list<Rangee> rangees,
             std::initializer_list<Phrase> phrases) {
    // QVERIFY returns from this function alone, so a failure here ends the comparison but the
    // caller carries on with its next statement.
    QVERIFY(v.prise);
    QVERIFY2(pages.size() == 3, qPrintable(pages.join("\f")));
    // A name with no entry among the window's checkable controls reads as unchecked, so its phrase
    // is then expected to be absent.
    const auto coche = [&](const char* nom) {
        const auto it = v.coches.find(QString::fromUtf8(nom));
        return it != v.coches.end() && it->second;
    };
    for (const Rangee& r : rangees) {
        const QString& page = pages[r.page - 1];
        // A timer not set shows nothing in the window; its row says so.
        const bool vide = v.textes.count(QString::fromUtf8(r.boite)) &&
                          v.textes.at(QString::fromUtf8(r.boite)).isEmpty();
        // For a line such as "label   1,23 ohm   4,56", capture 1 is "1,23" and capture 3 is
        // "4,56". The gap between the two excludes line breaks, so a row with one value never
        // borrows the number of the next line. For an empty box the pattern has an empty group
        // before "not set": capture 1 is then empty and equals the box's text in the check below.
        const QRegularExpression motif(QString::fromUtf8(r.libelle) +
                                       (vide ? QStringLiteral("[ \\t]+()not set")
                                             : QStringLiteral("[ \\t]+(-?\\d[\\d,]*)([^\\d\\n]+(-?\\d[\\d,]*))?")));
        // The first match on the page is the one read, which is why a label printed twice needs
        // what stands before it in its pattern.
        const QRegularExpressionMatch m = motif.match(page);
        // With a switch off the row is not just skipped: it must be missing from the page, or the
        // paper would show a value for a function not in use.
        if ((*r.si && !coche(r.si)) || (*r.si2 && !coche(r.si2))) {
            QVERIFY2(!m.hasMatch(), r.libelle);
            continue;
        }
        QVERIFY2(m.hasMatch(), qPrintable(QString::fromUtf8(r.libelle) + "\n" + page));
        const QString fenetre = v.textes.at(QString::fromUtf8(r.boite));
        // Compared as text and not as numbers, so the decimals count too: "2,5" in the window
        // against "2,50" on paper fails.
        QVERIFY2(m.captured(1) == fenetre,
                 qPrintable(QStringLiteral("%1: window %2, paper %3").arg(r.libelle, fenetre, m.captured(1))));
        if (!*r.primaire) continue;
        // The label carries words around its value, so only its number is compared with the second
        // value of the printed row.
        const QString primaire = nombre(v.textes.at(QString::fromUtf8(r.primaire)));
        QVERIFY2(m.captured(3) == primaire,
                 qPrintable(QStringLiteral("%1 primary: window %2, paper %3").arg(r.libelle, primaire, m.captured(3))));
    }
    // Phrases carry no page number and are looked for in the whole report. Joining with a line
    // break keeps the first line of a page a line of its own for ligneEntiere().
    const QString tout = pages.join(QStringLiteral("\n"));
    for (const Phrase& p : phrases) {
        const bool attendu = coche(p.controle) && (!*p.si || coche(p.si)) && (!*p.si2 || coche(p.si2));
        // An equality, so it fails both ways: a phrase missing while its control is checked, and a
        // phrase printed while it is not. Among a group of options this also catches a second
        // choice printed beside the right one.
        QVERIFY2(contient(tout, ligneEntiere(p.texte)) == attendu,
                 qPrintable(QStringLiteral("%1 %2 \"%3\"").arg(p.controle, attendu ? "checked, missing" : "not checked, printed", p.texte)));
    }
}

// The tables cover what prints when something is checked. What prints when something is not
// checked, "no signal" and the "no" of the two blocking switches, cannot be put as a Phrase and is
// verified after them.
void compareSA511(const Vue& v, const QStringList& pages) {
    compare(v, pages,
            {
                {2, "R1 = First zone phase to phase resistance \\(1301\\)", "txtr1p", "lblr1p"},
                {2, "X1 = First zone reactance \\(1302\\)", "txtx1", "lblX1"},
                {2, "R1E = First zone phase to earth resistance\\(1303\\)", "txtr1", "lblR1"},
                {2, "Ratio R/X", "txtro"},
                {2, "T1 1ph = first zone timer, phase to earth fault \\(1305\\)", "txttempo(0)"},
                {2, "T1 = first zone timer, multiphase fault \\(1306\\)", "txttempo(1)"},
                {2, "R2 = Second zone phase to phase resistance\\(1311\\)", "txtr2p", "lblr2p"},
                {2, "X2 = Second zone reactance\\(1312\\)", "txtx2", "lblX2"},
                {2, "R2E = Second zone phase to earth resistance\\(1313\\)", "txtr2", "lblR2"},
                {2, "T2 1ph = second zone timer, phase to earth fault \\(1315\\)", "txttempo(2)"},
                {2, "T2 = second zone timer, multiphase fault \\(1316\\)", "txttempo(3)"},
                {2, "R1b = Lengthened 1st zone ph-to-ph resistance\\(1401\\)", "txtr1bp", "lblr1bp"},
                {2, "X1B = Lengthened 1st zone reactance\\(1402\\)", "txtx1b", "lblX1B"},
                {2, "R1be = Lengthened 1st zone ph-to-earth resistance \\(1403\\)", "txtr1b", "lblR1B"},
                {2, "T1B 1ph = lengthened 1st zone timer, ph-to-earth fault \\(1405\\)", "txttempo(4)"},
                {2, "T1B>1ph = lengthened 1st zone timer, multiph. fault \\(1406\\)", "txttempo(5)"},
                {3, "Ie>\\s+= minimal earth current \\(1602\\)", "txtie", "lblie"},
                {3, "Iph> = minimal phase current \\(1621\\)", "txtiph", "lbliph"},
                {3, "X\\+A = Forward pick up reactance \\(1622\\)", "txtxv", "lblXV"},
                {3, "X-A = Backward pick up reactance \\(1623\\)", "txtxm", "lblXM"},
                {3, "Ra1 = Phase to phase pick up resistance \\(phi < phia\\)\\(1624\\)", "txtra1", "lblRA1"},
                {3, "Ra2 = Phase to phase pick up resistance \\(phi > phia\\)\\(1625\\)", "txtra2", "lblRA2"},
                {3, "Ra1e= Phase to earth pick up resistance \\(phi <phiae\\)\\(1626\\)", "txtra1e", "lblRA1E"},
                {3, "Ra2e= Phase to earth pick up resistance \\(phi >phiae\\)\\(1627\\)", "txtra2e", "lblRA2E"},
                {3, "Phia\\(1628\\)", "txtphia"},
                {3, "Phiae\\(1629\\)", "txtphiae"},
                {3, "timer for tripping by forward pick up \\(1203\\)", "txttempo(6)"},
                {3, "timer for tripping by backward pick up \\(1204\\)", "txttempo(7)"},
                {3, "Out of tep bandwidth \\(2003\\)", "txtdeltar"},
                {3, "Impedance variation speed \\(2004\\)", "txtderivr"},
                {3, "Relay blocking duration \\(2005\\)", "txtact"},
                {3, "delay extension on signal emission \\(2103\\)", "txtte", "", "chkportéeréduite", "chkTéléaction"},
                {3, "delay extension on signal reception \\(2104\\)", "txtts", "", "chkportéeréduite", "chkTéléaction"},
                {3, "delay extension on blocking signal reception \\(2203\\)", "txttvs", "", "chkportéeétendue", "chkTéléaction"},
                {3, "delay extension on blocking signal emission \\(2106\\)", "txttve", "", "chkportéeétendue", "chkTéléaction"},
            },
            {
                {"chkzone1", "Program for blocking by out of step \\(2002\\)\\s+out of step blocks the first zone"},
                {"chktouteszones", "Program for blocking by out of step \\(2002\\)\\s+out of step blocks any zone"},
                {"chktoutessauf1", "Program for blocking by out of step \\(2002\\)\\s+out of step blocks every zone but the first\\s+zone"},
                {"chkportéeréduite", "acceleration enabled \\(2101\\)", "chkTéléaction"},
                {"chkportéeétendue", "Blocking overreach", "chkTéléaction"},
            });
    // No scheme: "no signal", and neither scheme's rows.
    const bool schema = v.coches.at("chkTéléaction");
    QCOMPARE(contient(pages[2], ligneEntiere("no signal")), !schema);
    // The blocking scheme's two switches, each as its box shows it.
    const bool blocage = schema && v.coches.at("chkportéeétendue");
    // Three cases for each box: without the blocking scheme neither line may print; with it, a
    // checked box prints "yes" and not "no", and an unchecked one the reverse.
    for (const auto& [boite, libelle] : {std::pair{"Checkindépendante", "independent first zone \\(2201\\)"},
                                         std::pair{"Checkblocage", "blocking on lengthened first zone \\(2202\\)"}}) {
        const QString oui = QString::fromUtf8(libelle) + QStringLiteral("\\s+yes"),
                      non = QString::fromUtf8(libelle) + QStringLiteral("\\s+no");
        const bool coche = v.coches.at(QString::fromUtf8(boite));
        QVERIFY2(contient(pages[2], ligneEntiere(oui)) == (blocage && coche), boite);
        QVERIFY2(contient(pages[2], ligneEntiere(non)) == (blocage && !coche), boite);
    }
}

void compareEpac(const Vue& v, const QStringList& pages) {
    // "phase to earth" and "phase to phase" stand under both the classic and the quick heading, so
    // those patterns begin at the heading. For the second line, "[^\\n]*\\n" steps over the earth
    // row to reach the phase one.
    compare(v, pages,
            {
                {2, "classic measurement\\s*\\n\\s*phase to earth", "txt_rmoc_bt", "txt_rmoc_ht"},
                {2, "classic measurement\\s*\\n[^\\n]*\\n\\s*phase to phase", "txt_rbic_bt", "txt_rbic_ht"},
                {2, "quick measurement\\s*\\n\\s*phase to earth", "txt_rmor_bt", "txt_rmor_ht"},
                {2, "quick measurement\\s*\\n[^\\n]*\\n\\s*phase to phase", "txt_rbir_bt", "txt_rbir_ht"},
                {2, "First zone reactance", "txtX(1)", "txt_zone1_ht"},
                {2, "Second zone reactance", "txtX(2)", "txt_zone2_ht"},
                {2, "Third zone reactance", "txtX(3)", "txt_zone3_ht"},
                {2, "Forward pick up reactance", "txtX(4)", "txt_zone4_ht"},
                {2, "Backward pick up reactance", "txtX(5)", "txt_zone5_ht"},
                {2, "Ratio R/X\\(first zone\\) on classic measurement", "txtro"},
                {3, "extension of the backward blocking time", "txttv"},
                {3, "threshold loss of voltage", "txtvn"},
                {3, "detection of the thresholds Io and Ii", "txtsIoIi"},
                {3, "time delay of the alarm fuse melting", "txtff"},
                {3, "curent threhold for maintaining", "txtsm"},
                {3, "Threshold in case of enclosing on a fault", "txtsed"},
                {3, "Time delay for extension of backward blocking", "txtpva"},
                {3, "Out-of-step bandwidth", "txt_deltar", "txt_deltar_ht"},
                {3, "Time delay for unblocking in case of out-of-step", "txt_tempo"},
                {3, "factor kg of threshold Ig", "txt_Ir"},
                {3, "Threshold Imax for unblocking", "txt_Ip"},
                {3, "factor ki of threshold Ii", "txt_Ii"},
                {3, "first step timer", "txtt1"},
                {3, "second step timer", "txtt2"},
                {3, "Third\\s+step timer", "txtt3"},
                {3, "Fourth\\s+step timer", "txtt4"},
                {3, "Fifth\\s+step timer", "txtt5"},
            },
            {
                {"chkmono(0)", "Three phase tripping for any step"},
                {"chkmono(1)", "Single phase tripping for step 1"},
                {"chkmono(2)", "Single phase tripping for steps\\s+1 and 2"},
                {"chkportée(1)", "No signalling"},
                {"chkportée(2)", "permisive underreach"},
                {"chkportée(3)", "permissive overreach"},
                {"chkportée(4)", "acceleration"},
                {"chkportée(5)", "blocking underreach"},
                {"chkportée(6)", "blocking overreach"},
                {"chksignal(1)", "signal sent on zone 1"},
                {"chksignal(2)", "signal sent on zone\\s+2"},
                {"chksignal(5)", "signal sent on zone\\s+5 \\(backward\\)"},
                {"chkhf(1)", "none"},
                {"chkhf(2)", "no blocking"},
                {"chkhf(3)", "watch frequency enabled"},
                {"Checkcontact", "additional switch for emission by forward pick up\\s+yes"},
                {"Check3D5", "Activation of weak infeed\\s+yes"},
                {"Check3d4", "blocking on out-of-step\\s+yes"},
                {"Check3D3", "confirmation by los of voltage\\s+yes"},
                {"weak(0)", "no tripping"},
                {"weak(1)", "single phase tripping"},
                {"weak(3)", "three phase tripping"},
                {"Check3D1", "maintaining of tripping by presence of current\\s+yes"},
                {"encl(1)", "no blocking of the recloser"},
                {"encl(2)", "blocking of the recloser at T2"},
                {"encl(3)", "blocking of the recloser at T3"},
                {"encl(4)", "blocking of the recloser at T4"},
                {"chkindépendante", "Independent first zone\\s+yes"},
                {"chkemission", "blocking of the signal sending\\s+yes"},
                {"chkréception", "blocking of the signal receiving\\s+yes"},
                {"Chk_ir", "Unblocking on current threshold Ig\\s+yes"},
                {"chk_ip", "Unblocking on current threshold\\s+Imax\\s+yes"},
                {"chk_Ii", "Unblocking on current threshold Ii\\s+yes"},
                {"verap(0)", "no zone is blocked"},
                {"verap(1)", "zone 1 unblocked"},
                {"verap(2)", "zones 1 et 2 unblocked"},
                {"verap(3)", "zones 1, 2 et 3 unblocked"},
                {"verap(4)", "any zone is blocked"},
            });
}

// Shared by both tests. The column types must be exactly those named in the QFETCH lines, hence
// 1.0f for the float column and 30.0 for the double one.
void lignes() {
    QTest::addColumn<int>("kv");
    QTest::addColumn<double>("km");
    QTest::addColumn<int>("tc");
    QTest::addColumn<float>("in");
    QTest::addColumn<bool>("proposition");
    QTest::newRow("225 kV 30 km 1200/1, proposal") << 225 << 30.0 << 1200 << 1.0f << true;
    // The same line as the row above, so that only the way the window is filled differs between
    // the two.
    QTest::newRow("225 kV 30 km 1200/1, values typed") << 225 << 30.0 << 1200 << 1.0f << false;
    QTest::newRow("63 kV 60 km 2000/5, proposal") << 63 << 60.0 << 2000 << 5.0f << true;
    QTest::newRow("63 kV 10 km 600/5, values typed") << 63 << 10.0 << 600 << 5.0f << false;
    QTest::newRow("400 kV 100 km 2000/1, proposal") << 400 << 100.0 << 2000 << 1.0f << true;
}

}  // namespace

class TestFenetrePapier : public QObject {
    Q_OBJECT
    FichiersPdf pdf;

private slots:
    // A failure here keeps Qt Test from running any of the tests, which would have nowhere to
    // print.
    void initTestCase() {
        preparationTest();
        QVERIFY(pdf.valide());
    }
    // Runs before each data row, not once per test, so that no row starts with a window or a
    // setting left by the one before.
    void init() {
        nettoyageTest();
        dechargeFenetresReglage();
    }
    // Qt Test calls this even when a row has failed halfway, so a window still loaded is released
    // in that case too.
    void cleanup() { dechargeFenetresReglage(); }

    // Lines of the levels, some where the device's ends hold the proposal.
    void sa511_data() { lignes(); }
    void sa511() {
        QFETCH(int, kv);
        QFETCH(double, km);
        QFETCH(int, tc);
        QFETCH(float, in);
        QFETCH(bool, proposition);
        // The 1 is the model's number and must be the same in this call, in the loading of the
        // window and in fermeParOK(); the EPAC test uses 2 in the same three places.
        ligneDuNiveau(1, kv, km, tc, in);
        QVERIFY(reglage_test::chargeSilencieux<frmsa511>(1, proposition));
        // In the proposal mode the actions return at once and OK is pressed on the values as
        // proposed.
        const Vue v = fermeParOK(1, [&](QDialog* d) {
            if (proposition) return;
            const auto ecrit = [d](int page, const char* boite, const char* texte) {
                // The tab comes first, so that the page holding the box is the one in front when
                // the text is typed.
                reglage_test::clique(d, nomIndexe("TitreOnglet", page));
                saisit(controle<QLineEdit>(d, QString::fromUtf8(boite)), QString::fromUtf8(texte));
            };
            // The typed texts are not what the paper is held to: the comparison uses what the
            // boxes show as the window closes, so a value the window rewrites must be printed as
            // rewritten.
            ecrit(0, "txtdeltar", "2,5");
            ecrit(0, "txtact", "2,5");
            controle<QAbstractButton>(d, "chkzone1")->click();
            ecrit(1, "txtie", "0,55");
            ecrit(1, "txtra1", "12,34");
            ecrit(1, "txtxm", "3,3");
            ecrit(1, "txtphia", "45,5");
            ecrit(2, "txtr2", "7,77");
            ecrit(2, "txtx1", "0,55");
            ecrit(2, "txtx1b", "9");
            ecrit(3, "txttempo(3)", "300");
            ecrit(3, "txttempo(7)", "2500");
            reglage_test::clique(d, "TitreOnglet(4)");
            // The scheme's rows, 2203 and 2106 among them, are expected on paper only while this
            // box and chkportéeétendue both show checked, so the typed run goes through both
            // before it fills txttvs.
            controle<QAbstractButton>(d, "chkTéléaction")->click();
            controle<QAbstractButton>(d, "chkportéeétendue")->click();
            controle<QAbstractButton>(d, "Checkindépendante")->click();
            saisit(controle<QLineEdit>(d, "txttvs"), "0,125");
        });
        // Checked before printing, so that a window not left normally is reported as such and not
        // as a wrong report. Both sides are int16_t because QCOMPARE wants the same type on each.
        QCOMPARE(core.numeroErreur, int16_t(0));
        compareSA511(v, imprimeRapport(pdf));
    }

    void epac_data() { lignes(); }
    void epac() {
        QFETCH(int, kv);
        QFETCH(double, km);
        QFETCH(int, tc);
        QFETCH(float, in);
        QFETCH(bool, proposition);
        ligneDuNiveau(2, kv, km, tc, in);
        QVERIFY(reglage_test::chargeSilencieux<frmEpac>(2, proposition));
        const Vue v = fermeParOK(2, [&](QDialog* d) {
            if (proposition) return;
            // Kept apart from the typing, unlike in sa511(), as several controls of one page are
            // set in a row. The first ones are set before any tab is clicked, on the page the
            // window opens with.
            const auto page = [d](int n) { reglage_test::clique(d, nomIndexe("TitreOnglet", n)); };
            const auto ecrit = [d](const char* boite, const char* texte) {
                saisit(controle<QLineEdit>(d, QString::fromUtf8(boite)), QString::fromUtf8(texte));
            };
            const auto choisit = [d](const char* nom) { controle<QAbstractButton>(d, QString::fromUtf8(nom))->click(); };
            choisit("chkmono(1)");
            choisit("Checkcontact");
            choisit("chkhf(3)");
            choisit("chksignal(1)");
            ecrit("txttv", "70");
            page(1);
            // The zones in their order.
            ecrit("txtX(2)", "13");
            // The values rise from zone 2 to zone 4: 13, 14, 16. The boxes of zones 1 and 5 keep
            // what the window holds.
            ecrit("txtX(3)", "14");
            ecrit("txtX(4)", "16");
            ecrit("txt_rmoc_bt", "19");
            // Different from the 19 typed for the classic measurement, since both print under the
            // same "phase to earth" label: a report that swapped the two, or repeated one, would
            // fail.
            ecrit("txt_rmor_bt", "37");
            page(2);
            choisit("Check3D5");
            choisit("Check3D3");
            ecrit("txtvn", "0,5");
            choisit("weak(3)");
            choisit("Check3D1");
            ecrit("txtsm", "0,3");
            ecrit("txtsIoIi", "0,1");
            choisit("encl(3)");
            page(3);
            choisit("verap(1)");
            ecrit("txt_deltar", "1,3");
            ecrit("txt_tempo", "2550");
            choisit("chk_Ii");
            choisit("chkemission");
            page(4);
            ecrit("txtt1", "12");
            // Only the first and third timers are typed. A timer box that shows nothing at closing
            // is checked through the "not set" pattern of compare().
            ecrit("txtt3", "125");
        });
        QCOMPARE(core.numeroErreur, int16_t(0));
        compareEpac(v, imprimeRapport(pdf));
    }
};

QTEST_MAIN(TestFenetrePapier)
#include "tst_fenetre_papier_sa511_epac.moc"
