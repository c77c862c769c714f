// What OK confirms is what the settings window shows at OK: every box,
// label, option and check box of the window read just before OK is what
// the window shows when opened again in "Modify", and the gaps under its
// pages are the diagnostics. The roads are the user's, on a real display
// (tests/common/pilote.h): the main window, the network values window and
// the settings window driven with the mouse and keys.
#include "app/frmDemarre.h"
#include "banc_fenetres.h"
#include "core/diagnostics.h"
#include "core/fenetres.h"
#include "core/format.h"
#include "core/modeles.h"
#include "core/saisie.h"
#include "core/selection.h"
#include "core/variables.h"
#include "fenetre_papier.h"
#include "network/donnees_reseau.h"
#include "outils_test.h"
#include "pdf_test.h"
#include "impression_test.h"
#include "pilote.h"
#include "relaycalc/fiches.h"
#include "relaycalc/reglages.h"
#include "relayforms/fenetre_reglage.h"
#include "relayforms/fenetres_reglage.h"
#include "relayforms/frmPXLP.h"
#include "reglage_test.h"
#include "reseau_test.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The gaps the last check left, as the window writes them.
QStringList ecartsEcrits() {
    QStringList l;
    for (const Ecart& e : diag.ecarts) l << texteEcart(e);
    return l;
}

// What a settings window shows of its setting: every named box, label,
// option and check box, and the gaps under its pages (not the notes after
// them, which say how the window was opened).
std::map<QString, QString> vueAOk(QWidget* d) {
    std::map<QString, QString> v = vueReglage(d);
    v.erase(QStringLiteral("txtEcarts"));
    // A note put away keeps its last text, which the window does not show.
    for (QLabel* l : d->findChildren<QLabel*>())
        if (l->isHidden()) v.erase(l->objectName());
    v[QStringLiteral("gaps")] = ecartsEcrits().join(QLatin1Char('\n'));
    return v;
}

// One step typed on a page: the box and its text; a tab switch and back
// (answered "Keep") where the box is empty.
struct Frappe {
    QString boite;
    QString texte;
};

// The roads to OK.
enum class Route {
    proposition,  // "Return", "set": OK on the proposal
    modifier,     // "Modify", "set" on a confirmed setting, the first zone typed 3 % lower
    suite,        // the network values confirmed: the follow-up window in "Return"
    remedes,      // the same, each gap's remedy typed as the window names it
};
const char* const nomsRoutes[] = {"proposal", "Modify", "follow-up", "remedies"};

struct Modele {
    int code;
    const char* fenetre;
    const char* premiereZone;  // the box of the first zone
};
const Modele modeles[] = {
    {codeSA511, "frmsa511", "txtx1"},     {codeEpac, "frmEpac", "txtX(1)"},        {codePD3A, "frmPD3A", "txtX1_bt"},
    {codePDS, "frmPDS", "txtX1_bt"},      {codePXLC, "frmPXLC", "txtX1_bt"},       {codePXLP, "frmPXLP", "txtx1_bt"},
    {codePXLN, "frmPXLN", "txtX(1)"},     {codeRAZOA, "frmRAZOA", "txtX1_bt"},     {codeREL100, "frmREL100", "txtx1"},
    {codeREZ1, "frmREZ1", "txt_x_1des"}, {codeRXAP, "frmRXAP", "txtX1_bt"},       {codeS321, "frmS321", "txtx1_bt"},
};

// Where the remedies name values to type: the line, and a value typed
// first that breaks a check where the proposal breaks none there.
struct DepartRemedes {
    int code;
    bool ligne400;
    Frappe depart;
};
const DepartRemedes departsRemedes[] = {
    {codeSA511, false, {"txtx2", "25"}}, {codeEpac, true, {}}, {codePD3A, true, {}}, {codePDS, false, {"txtX2_bt", "15"}},
    {codePXLC, true, {}},               {codePXLP, true, {}}, {codePXLN, true, {}},
};

// The page of a window that holds a control.
int pageDe(QWidget* w, const QString& nom) {
    auto* f = dynamic_cast<FenetreReglage*>(w);
    QWidget* c = controle(w, nom);
    for (int i = 0; f && c && i < f->nombreOnglets(); ++i)
        if (f->Options[size_t(i)]->isAncestorOf(c)) return i;
    return -1;
}

// Words as a remedy and a box's name write them, for matching.
QString simple(QString t) {
    t = t.toLower().replace(QLatin1Char('-'), QLatin1Char(' '));
    for (const char* debut : {"the ", "desired "})
        if (t.startsWith(QLatin1String(debut))) t = t.mid(int(qstrlen(debut)));
    return t.trimmed();
}

// The box a remedy names by its words.
QLineEdit* boiteDuRemede(QWidget* w, const QString& nom) {
    const QString n = simple(nom);
    for (QLineEdit* b : w->findChildren<QLineEdit*>()) {
        const QString s = simple(nomSaisie(b));
        if (!s.isEmpty() && (s == n || s.endsWith(QLatin1Char(' ') + n) || s.endsWith(QStringLiteral("(") + n + QLatin1Char(')'))))
            return b;
    }
    return nullptr;
}

// The first move of the gaps' remedies that names only boxes of the
// window: each box with the value to type, as the remedy writes them.
std::vector<Frappe> coupDesRemedes(QWidget* w) {
    static const QString v = QStringLiteral("(-?\\d+(?:,\\d+)?)");
    static const QRegularExpression vers(QStringLiteral("\\b(?:raise|lower) (.+?) to ") + v,
                                         QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression avec(QStringLiteral("\\bwith (.+?) at ") + v);
    for (const Ecart& e : diag.ecarts) {
        const QString remede = e.remede.mid(e.remede.lastIndexOf(QStringLiteral(": ")) + 1);
        for (const QString& alternative : remede.split(QStringLiteral(", or "))) {
            std::vector<Frappe> coup;
            bool tout = true;
            for (const QRegularExpression* r : {&vers, &avec})
                for (auto it = r->globalMatch(alternative); it.hasNext();) {
                    const auto m = it.next();
                    QLineEdit* b = boiteDuRemede(w, m.captured(1));
                    if (b) coup.push_back({b->objectName(), m.captured(2)});
                    tout = tout && b;
                }
            if (tout && !coup.empty()) return coup;
        }
    }
    return {};
}

}  // namespace

Q_DECLARE_METATYPE(std::vector<Frappe>)
Q_DECLARE_METATYPE(Route)

class TestConfirmation : public BancFenetres {
    Q_OBJECT

    // The line entered and both network windows confirmed for it, the main
    // window on the screen.
    frmDémarre* ouvre() {
        entreLigne();
        frmDémarre* f = charge<frmDémarre>();
        f->show();
        return f;
    }

    // What a road read: the window at OK (before and after the focus
    // passed through every control of its page), reopened in "Modify", the
    // gaps each time, the diagnostics window and the paper.
    struct Vu {
        std::map<QString, QString> avantPassage, aOk, rouverte;
        QStringList ecartsAOk, ecartsRouverte;
        QString diagnostics, papier;
        int coups = 0;
    };

    // The page holding `boite` brought to the front, the question a tab
    // brings answered ("Keep" the values typed; "Continue" to a page on the
    // left), then `suite`.
    static void versPage(Pilote& p, const QString& fenetre, const QString& boite, const std::function<void()>& suite) {
        p.alors([&p, fenetre, boite, suite](QWidget* w) {
            auto* f = dynamic_cast<FenetreReglage*>(w);
            const int page = pageDe(w, boite);
            if (!f || page < 0 || page == f->ongletCourant) {
                suite();
                return;
            }
            p.clique(nomIndexe(QStringLiteral("TitreOnglet"), page));
            p.alors([&p, fenetre, suite](QWidget*) {
                if (QWidget* q = QApplication::activeModalWidget(); q && q->objectName() == QLatin1String("frmQuery")) {
                    const bool retour = core.texteMessage.contains(QStringLiteral("gives up"));
                    p.dans(QStringLiteral("frmQuery")).clique(nomIndexe(QStringLiteral("Command1"), retour ? 0 : 1)).dans(fenetre);
                }
                p.alors([suite](QWidget*) { suite(); });
            });
        });
    }

    // Types the values of `frappes` in turn, each on its page and left by
    // Tab, then `suite`.
    static void tape(Pilote& p, const QString& fenetre, std::vector<Frappe> frappes, const std::function<void()>& suite) {
        if (frappes.empty()) {
            suite();
            return;
        }
        const Frappe f = frappes.front();
        frappes.erase(frappes.begin());
        versPage(p, fenetre, f.boite, [&p, fenetre, f, frappes, suite] {
            p.tape(f.boite, f.texte).touche(Qt::Key_Tab);
            p.alors([&p, fenetre, frappes, suite](QWidget*) { tape(p, fenetre, frappes, suite); });
        });
    }

    // Follows the remedies the window names until none names a value to
    // type (six moves at most), then `suite`.
    static void suitRemedes(Pilote& p, const QString& fenetre, Vu& vu, const std::function<void()>& suite) {
        p.alors([&p, fenetre, &vu, suite](QWidget* w) {
            std::vector<Frappe> coup = vu.coups < 6 ? coupDesRemedes(w) : std::vector<Frappe>{};
            if (coup.empty()) {
                suite();
                return;
            }
            ++vu.coups;
            tape(p, fenetre, coup, [&p, fenetre, &vu, suite] { suitRemedes(p, fenetre, vu, suite); });
        });
    }

    // The end of every road: the window read, the focus passed through
    // every control of its page by Tab and the window read again, OK (a
    // proposal question answered "Keep"), the diagnostics window read, the
    // window reopened in "Modify" read and left, the paper printed.
    static void finit(Pilote& p, const QString& fenetre, Vu& vu, const QString& pdf) {
        p.alors([&p, fenetre, &vu, pdf](QWidget* w) {
            vu.avantPassage = vueAOk(w);
            int controles = 0;
            for (QWidget* c : w->findChildren<QWidget*>())
                if (c->isVisible() && c->isEnabled() && (c->focusPolicy() & Qt::TabFocus)) ++controles;
            for (int i = 0; i <= controles; ++i) p.touche(Qt::Key_Tab);
            p.alors([&vu](QWidget* w) {
                 vu.aOk = vueAOk(w);
                 vu.ecartsAOk = ecartsEcrits();
             }).clique(QStringLiteral("Command1"));
            p.alors([&p, fenetre, &vu, pdf](QWidget*) {
                if (QWidget* q = QApplication::activeModalWidget(); q && q->objectName() == QLatin1String("frmQuery"))
                    p.dans(QStringLiteral("frmQuery")).clique(QStringLiteral("Command1(1)"));
                p.dans(QStringLiteral("frmDémarre"))
                    .clique(QStringLiteral("cmdDiagnostics"))
                    .dans(QStringLiteral("frmDiagnostics"))
                    .alors([&vu](QWidget* d) {
                        auto* l = controle<QLabel>(d, QStringLiteral("lblEcarts"));
                        vu.diagnostics = l && l->isVisible() ? l->text() : QString();
                    })
                    .clique(QStringLiteral("Command1"))
                    .dans(QStringLiteral("frmDémarre"))
                    .clique(QStringLiteral("chkpanneauprotection"))
                    .clique(QStringLiteral("cmdextra"))
                    .dans(fenetre)
                    .alors([&vu](QWidget* w) {
                        vu.rouverte = vueAOk(w);
                        vu.ecartsRouverte = ecartsEcrits();
                    })
                    .touche(Qt::Key_Escape);
                imprimeParLeMenu(p, pdf, [&vu, pdf] { vu.papier = texteDuPdf(pdf).simplified(); });
            });
        });
    }

private slots:

    // PXLP on the 400 kV line, the follow-up window of the network values
    // in "Return": X4 and X5 typed on "Pick up" (each left by Tab), kept at
    // the question a tab brings, then OK. k5 and the set X5 follow the X5
    // typed against the set X4 of the moment; OK confirms the k5 and set X5
    // the window shows, whatever the order the boxes were typed in.
    void pxlpSuiteReseau_data() {
        QTest::addColumn<std::vector<Frappe>>("frappes");
        QTest::addColumn<QString>("k5");
        // The remedies in the order the window names them.
        QTest::newRow("remedies: X4 24,33 with X5 11,90, then X4 19,88 with X5 9,62")
            << std::vector<Frappe>{{"txtX4_bt", "24,33"}, {"txtX5_bt", "11,90"}, {"txtX4_bt", "19,88"},
                                   {"txtX5_bt", "9,62"}, {}}
            << "0,500";
        // X5 between k5 1/4 and 1/2 of the set X4 19,23: k5 1/2 in either
        // order (typed first, against the proposed 33,33 it took 1/4, and X4
        // typed after takes k5 again from it).
        QTest::newRow("X4 19,88, then X5 8") << std::vector<Frappe>{{"txtX4_bt", "19,88"}, {"txtX5_bt", "8"}, {}}
                                             << "0,500";
        QTest::newRow("X5 8, then X4 19,88") << std::vector<Frappe>{{"txtX5_bt", "8"}, {"txtX4_bt", "19,88"}, {}}
                                             << "0,500";
    }
    void pxlpSuiteReseau() {
        QFETCH(std::vector<Frappe>, frappes);
        QFETCH(QString, k5);
        ligne400kV(codePXLP);
        ouvre();
        std::map<QString, QString> aOk, rouverte;
        QStringList ecartsAOk;
        Pilote p;
        p.dans("frmDémarre").clique("chkréglertout").menu("mnuValeursRéseau").dans("frmréseauvaleurs").clique("Command1");
        p.dans("frmValeurs").clique("Command2").dans("frmReportCharge").clique("Command2").dans("frmPXLP");
        p.clique("TitreOnglet(2)");
        for (const Frappe& f : frappes) {
            if (f.boite.isEmpty()) {
                p.clique("TitreOnglet(3)")
                    .dans("frmQuery")
                    .clique("Command1(1)")
                    .dans("frmPXLP")
                    .attend([] { return charge<frmPXLP>()->ongletCourant == 3; }, QStringLiteral("the page \"Signal\""))
                    .clique("TitreOnglet(2)");
                continue;
            }
            p.tape(f.boite, f.texte).touche(Qt::Key_Tab);
        }
        p.alors([&](QWidget* w) {
             aOk = vueAOk(w);
             ecartsAOk = ecartsEcrits();
         })
            .clique("Command1")
            .dans("frmDémarre")
            .clique("chkpanneauprotection")
            .clique("cmdextra")
            .dans("frmPXLP")
            .alors([&](QWidget* w) { rouverte = vueAOk(w); })
            .touche(Qt::Key_Escape)
            .dans("frmDémarre");
        QVERIFY2(p.roule(), qPrintable(p.erreur()));
        QCOMPARE(aOk.at("txtpk5"), k5);
        const QStringList d = differencesVue(aOk, rouverte, QStringLiteral("at OK"));
        QVERIFY2(d.isEmpty(), qPrintable(d.join('\n')));
        const ReglageConfirme* c = reglageConfirme(codePXLP);
        QVERIFY(c);
        QCOMPARE(formateNombre(c->reglages.PXLC_pk5, QStringLiteral("0.000")), k5);
        QCOMPARE(ecartsEcrits(), ecartsAOk);
    }

    // Every model on every road: what OK confirms is what the window
    // showed at OK, control for control, also after the focus passed
    // through the page; the gaps shown at OK are the diagnostics, the
    // window's and the paper's.
    void okCommeMontre_data() {
        QTest::addColumn<int>("modele");
        QTest::addColumn<Route>("route");
        for (const Modele& m : modeles)
            for (const Route r : {Route::proposition, Route::modifier, Route::suite, Route::remedes}) {
                const bool remedes = std::any_of(std::begin(departsRemedes), std::end(departsRemedes),
                                                 [&](const DepartRemedes& d) { return d.code == m.code; });
                if (r == Route::remedes && !remedes) continue;
                QTest::addRow("%s, %s", modeleRelais(m.code)->nom, nomsRoutes[int(r)]) << int(std::distance(modeles, &m)) << r;
            }
    }
    void okCommeMontre() {
        QFETCH(int, modele);
        QFETCH(Route, route);
        const Modele& m = modeles[modele];
        const QString fenetre = QString::fromLatin1(m.fenetre);
        const DepartRemedes* depart = nullptr;
        for (const DepartRemedes& d : departsRemedes)
            if (d.code == m.code) depart = &d;
        if (route == Route::remedes && depart->ligne400)
            ligne400kV(m.code);
        else
            ligneDuNiveau(m.code, 225, 50, 2000, 1);
        ouvre();
        if (route == Route::modifier) {
            core.modeReglerTout = true;
            chargeFenetreReglage(m.code);
            confirmeReglagesPour(m.code);
            dechargeFenetresReglage();
        }
        QTemporaryDir dossier;
        const QString pdf = dossier.filePath(QStringLiteral("papier.pdf"));
        Vu vu;
        Pilote p;
        p.dans(QStringLiteral("frmDémarre"));
        const auto fin = [&p, fenetre, &vu, pdf] { finit(p, fenetre, vu, pdf); };
        switch (route) {
        case Route::proposition: p.clique(QStringLiteral("chkréglertout")).clique(QStringLiteral("cmdextra")).dans(fenetre); break;
        case Route::modifier: p.clique(QStringLiteral("chkpanneauprotection")).clique(QStringLiteral("cmdextra")).dans(fenetre); break;
        case Route::suite:
        case Route::remedes:
            p.menu(QStringLiteral("mnuValeursRéseau"))
                .dans(QStringLiteral("frmréseauvaleurs"))
                .clique(QStringLiteral("Command1"))
                .dans(QStringLiteral("frmValeurs"))
                .clique(QStringLiteral("Command2"))
                .dans(QStringLiteral("frmReportCharge"))
                .clique(QStringLiteral("Command2"))
                .dans(fenetre);
            break;
        }
        p.alors([&p, fenetre, &vu, route, depart, &m, fin](QWidget* w) {
            std::vector<Frappe> avant;
            if (route == Route::modifier) {
                // The first zone typed 3 % lower, with the decimals it shows.
                const QLocale fr(QLocale::French);
                const QString t = controle<QLineEdit>(w, QString::fromLatin1(m.premiereZone))->text();
                const qsizetype virgule = t.indexOf(QLatin1Char(','));
                const int decimales = virgule < 0 ? 0 : int(t.size() - virgule - 1);
                avant.push_back({QString::fromLatin1(m.premiereZone), fr.toString(fr.toDouble(t) * 0.97, 'f', decimales)});
            }
            if (route == Route::remedes && !depart->depart.boite.isEmpty()) avant.push_back(depart->depart);
            tape(p, fenetre, avant, [&p, fenetre, &vu, route, fin] {
                if (route == Route::remedes)
                    suitRemedes(p, fenetre, vu, fin);
                else
                    fin();
            });
        });
        QVERIFY2(p.roule(), qPrintable(p.erreur()));
        if (route == Route::remedes) QVERIFY2(vu.coups > 0, "no remedy named a value to type");
        QStringList fautes;
        for (const QString& d : differencesVue(vu.avantPassage, vu.aOk, QStringLiteral("before passing")))
            fautes << QStringLiteral("passing through the page changed ") + d;
        for (const QString& d : differencesVue(vu.aOk, vu.rouverte, QStringLiteral("at OK")))
            fautes << QStringLiteral("reopened: ") + d;
        if (vu.ecartsRouverte != vu.ecartsAOk) fautes << QStringLiteral("reopened gaps: ") + vu.ecartsRouverte.join(" / ");
        const ReglageConfirme* c = reglageConfirme(m.code);
        if (!c) fautes << QStringLiteral("nothing confirmed");
        for (const QString& e : vu.ecartsAOk) {
            if (!vu.diagnostics.simplified().contains(e.simplified())) fautes << QStringLiteral("not in the diagnostics window: ") + e;
            if (!vu.papier.contains(e.simplified())) fautes << QStringLiteral("not on paper: ") + e;
        }
        QVERIFY2(fautes.isEmpty(), qPrintable(fautes.join('\n')));
    }
};

QTEST_MAIN(TestConfirmation)
#include "tst_confirmation.moc"
