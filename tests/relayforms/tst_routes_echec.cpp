// The user's road after a calculation that fails, on the display, on every
// model: the common 225 kV line with 20000 A in the three transit boxes (no
// model can propose on it), "Modify" and "set" on the main window, the
// message answered, every box typed with keys and left by Tab, each option
// chosen with the mouse, OK. What OK confirms is what was typed: in the
// window opened again, in the live settings and on paper.
#include "app/frmDemarre.h"
#include "core/etat_impression.h"
#include "core/fenetres.h"
#include "core/modeles.h"
#include "core/options.h"
#include "core/selection.h"
#include "core/variables.h"
#include "fenetre_papier.h"
#include "network/donnees_reseau.h"
#include "outils_reglage.h"
#include "outils_test.h"
#include "pdf_test.h"
#include "pilote.h"
#include "rapport_test.h"
#include "relaycalc/fiches.h"
#include "relaycalc/reglages.h"
#include "relayforms/fenetre_reglage.h"
#include "relayforms/fenetres_reglage.h"
#include "reglage_test.h"
#include "reseau_test.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <algorithm>
#include <cmath>

namespace {
// One control of the window as a sound setting shows it: a box with its
// text, an option chosen, a check box with its state.
struct Saisie {
    int page = 0;
    QString nom;
    QString texte;
    enum Genre { boite, option, caseACocher } genre = boite;
    bool coche = false;
};

FenetreReglage* fenetreChargee() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = dynamic_cast<FenetreReglage*>(w)) return f;
    return nullptr;
}

// What the window shows, page by page, in the order of its controls: the
// boxes open to typing, the options chosen, the check boxes.
QList<Saisie> litFenetre(FenetreReglage* w) {
    QList<Saisie> s;
    for (int p = 0; p < w->nombreOnglets(); ++p) {
        QWidget* page = w->Options[size_t(p)];
        for (QWidget* c : page->findChildren<QWidget*>()) {
            if (!c->isVisibleTo(page) || !c->isEnabledTo(page)) continue;
            // A timer not set (an empty box saying so) is no value to type.
            if (auto* b = qobject_cast<QLineEdit*>(c); b && !b->isReadOnly()) {
                if (!b->text().isEmpty() || b->placeholderText().isEmpty())
                    s << Saisie{p, b->objectName(), b->text(), Saisie::boite};
            }
            else if (auto* o = qobject_cast<QRadioButton*>(c); o && o->isChecked())
                s << Saisie{p, o->objectName(), QString(), Saisie::option, true};
            else if (auto* k = qobject_cast<QCheckBox*>(c))
                s << Saisie{p, k->objectName(), QString(), Saisie::caseACocher, k->isChecked()};
        }
    }
    return s;
}

// Every value the window shows, labels worked out from the boxes included:
// what its page hides left out, and the gap list (it says how the window
// was opened, not what it sets).
std::map<QString, QString> vueMontree(FenetreReglage* w) {
    std::map<QString, QString> v = vueReglage(w);
    v.erase(QStringLiteral("txtEcarts"));
    for (QWidget* c : w->findChildren<QWidget*>()) {
        QWidget* page = w;
        for (int p = 0; p < w->nombreOnglets(); ++p)
            if (w->Options[size_t(p)]->isAncestorOf(c)) page = w->Options[size_t(p)];
        // Nor a box that holds no setting (EPAC's panel waiting for a
        // definition): OK keeps nothing of it.
        if (!c->isVisibleTo(page) || c->property("horsReglage").toBool()) v.erase(c->objectName());
    }
    return v;
}

// The setting as it is stored, with the values no box holds that only the
// drawing reads, on the line `ligne`: the record's network values are the
// line's, so that two settings of the line compare as settings.
QVariantList enregistrement(int modele, const EtatReglages& r, const EtatReseau& ligne) {
    const EtatReglages vivants = reglages;
    const EtatReseau reseauVivant = reseau;
    reglages = r;
    reseau = ligne;
    QVariantList l = modeleRelais(modele)->valeurs();
    if (modele == codeS321) l << r.S321_coefR;
    reglages = vivants;
    reseau = reseauVivant;
    return l;
}

// The values of two records that differ beyond the rounding of a typed
// value: "position: a / b".
QStringList differencesEnregistrement(const QVariantList& a, const QVariantList& b) {
    QStringList d;
    for (qsizetype i = 0; i < std::max(a.size(), b.size()); ++i) {
        const QVariant u = a.value(i), v = b.value(i);
        bool nu = false, nv = false;
        const double x = u.toDouble(&nu), y = v.toDouble(&nv);
        const bool pareils = nu && nv ? std::fabs(x - y) <= 0.005 * std::max(1.0, std::fabs(x)) : u == v;
        if (!pareils) d << QString("%1: %2 / %3").arg(i).arg(u.toString(), v.toString());
    }
    return d;
}
}  // namespace

class TestRoutesEchec : public QObject {
    Q_OBJECT
    FichiersPdf pdf;

    // The common line, both network windows confirmed, the main window on
    // the screen.
    frmDémarre* ouvre(int modele) {
        ligneDuNiveau(modele, 225, 50, 2000, 1);
        selection.nomDepart = "VALLON";
        entreSelection(false);
        core.optionsReseauSaisies = core.valeursReseauSaisies = true;
        frmDémarre* f = charge<frmDémarre>();
        f->show();
        return f;
    }

    // Every box typed after the failure, and nothing else clicked: OK names
    // no option group the window shows greyed, and confirms.
    void boitesSeules(int modele) {
        ouvre(modele);
        core.modeReglerTout = true;
        chargeFenetreReglage(modele);
        FenetreReglage* ref = fenetreChargee();
        QVERIFY(ref);
        const QString nomFenetre = ref->objectName();
        const QList<Saisie> saisies = litFenetre(ref);
        QStringList titres;
        for (int p = 0; p < ref->nombreOnglets(); ++p) titres << ref->TitreOnglet[size_t(p)]->objectName();
        dechargeFenetresReglage();
        reglages = EtatReglages{};
        core.modeReglerTout = false;
        reglages.calcul.calculFini(false);
        reseau.transitTri = reseau.transitMono = reseau.transitMax = 20000;

        Pilote p;
        p.dans("frmDémarre").clique("chkpanneauprotection").clique("cmdextra").dans("frmMessage").clique("lblMessage");
        p.dans(nomFenetre);
        int page = -1;
        for (const Saisie& s : saisies) {
            if (s.genre != Saisie::boite) continue;
            if (s.page != page) p.clique(titres[page = s.page]);
            p.tape(s.nom, s.texte).touche(Qt::Key_Tab);
        }
        p.clique("Command1").dans("frmDémarre");
        QVERIFY2(p.roule(), qPrintable(p.erreur().replace("\r\n", " / ")));
        QVERIFY(reglageConfirme(modele));
        QVERIFY(reglages.calcul.calcule());
    }
    // The relay's whole report, line by line.
    QStringList imprime() {
        const QString fichier = imprimeToutSurPdf(pdf);
        // Line by line, the proposal's own heading, the date and the load left
        // out, with what the view and the checks and the out-of-step band
        // take from the load area, which the load moves: page 1 below the
        // relay's title (the drawing, its scale framed on the load, and the
        // checks), the sheets its checks run on to (the load decides how
        // many: the report's own pages start at its line page, and are
        // numbered from there), and the band's ΔF.
        const QStringList pages = pagesDuPdf(fichier);
        qsizetype suite = 0;
        for (qsizetype n = 1; n < pages.size() && !pages[n].contains("Line characteristics"); ++n) ++suite;
        const QRegularExpression numero("^(Substation B: .*) (\\d+)$");
        QStringList lignes;
        for (qsizetype n = 0; n < pages.size(); ++n) {
            if (n >= 1 && n <= suite) continue;
            bool saute = false;
            for (const QString& l : pages[n].split('\n')) {
                QString t = l.simplified();
                if (saute) continue;
                if (n == 0 && t.endsWith(QString::fromUtf8(" n° 1"))) saute = true;
                const QRegularExpressionMatch m = numero.match(t);
                if (n > suite && m.hasMatch() && m.captured(2).toInt() == n + 1)
                    t = m.captured(1) + QLatin1Char(' ') + QString::number(n + 1 - suite);
                if (!t.isEmpty() && !t.contains("Proposal: no setting confirmed") && !t.contains("Maximal current") &&
                    !t.contains("ΔF") && !QRegularExpression("^\\d+/\\d+/\\d+ - \\d+:\\d+$").match(t).hasMatch())
                    lignes << t;
            }
        }
        return lignes;
    }

private slots:
    void initTestCase() {
        preparationTest();
        QVERIFY(pdf.valide());
    }
    void init() {
        MORCEAU_SEUL();
        nettoyageTest();
        pdf.suivant();
    }
    void cleanup() {
        dechargeFenetresReglage();
        decharge<frmDémarre>();
        laisseEvenements();
    }

    // Every box typed with the proposal's value, each option and check box
    // as the proposal shows it; or the boxes alone.
    void toutTape_data() {
        QTest::addColumn<int>("modele");
        QTest::addColumn<bool>("seules");
        for (int m = codeSA511; m <= codeS321; ++m)
            QTest::newRow(modeleRelais(m)->nom) << m << false;
        for (int m : {codeEpac, codePXLN, codeREZ1})
            QTest::newRow(qPrintable(modeleRelais(m)->nom + QString(", boxes alone"))) << m << true;
    }
    void toutTape() {
        QFETCH(int, modele);
        QFETCH(bool, seules);
        if (seules) {
            boitesSeules(modele);
            return;
        }
        ouvre(modele);
        // The values: what the proposal gives on the line with its usual
        // load, a sound setting whose ties hold, and its paper.
        core.modeReglerTout = true;
        chargeFenetreReglage(modele);
        FenetreReglage* ref = fenetreChargee();
        QVERIFY(ref);
        const QString nomFenetre = ref->objectName();
        const QList<Saisie> saisies = litFenetre(ref);
        QStringList titres;
        for (int p = 0; p < ref->nombreOnglets(); ++p) titres << ref->TitreOnglet[size_t(p)]->objectName();
        const QStringList papierPropose = imprime();
        const EtatReseau ligne = reseau;
        EtatReglages propose = reglages;
        dechargeFenetresReglage();
        reglages = EtatReglages{};
        core.modeReglerTout = false;
        reglages.calcul.calculFini(false);
        core.numeroErreur = 0;
        EtatReseau& r = reseau;
        r.transitTri = r.transitMono = r.transitMax = 20000;

        Pilote p;
        QStringList ouverture, relus, cases;
        p.dans("frmDémarre").clique("chkpanneauprotection").clique("cmdextra").dans("frmMessage").clique("lblMessage");
        p.dans(nomFenetre).alors([&](QWidget* w) {
            for (const Saisie& s : saisies) {
                if (s.genre == Saisie::boite) ouverture << s.nom + "=" + controle<QLineEdit>(w, s.nom)->text();
                // A check box the proposal ticks by the line alone shows
                // as the proposal shows it, the failure notwithstanding.
                else if (s.genre == Saisie::caseACocher && controle<QCheckBox>(w, s.nom)->isChecked() != s.coche)
                    cases << s.nom;
            }
        });
        int page = -1;
        for (const Saisie& s : saisies) {
            if (s.page != page) {
                page = s.page;
                p.clique(titres[page]);
            }
            switch (s.genre) {
            case Saisie::boite: p.tape(s.nom, s.texte).touche(Qt::Key_Tab); break;
            case Saisie::option: p.clique(s.nom, 6); break;
            case Saisie::caseACocher:
                // A check box in the state wanted is left as it is.
                p.cliqueSi(s.nom, [coche = s.coche](QWidget* c) {
                    return static_cast<QCheckBox*>(c)->isChecked() != coche;
                }, 6);
                break;
            }
        }
        // What the window shows at OK of a value no box holds, which OK
        // confirms: PXLC's desired X5.
        const auto libelle = [](QWidget* w) {
            const auto* l = w->findChild<QLabel*>("txtX5_bT");
            return l ? l->text() : QString();
        };
        QString aOK, rouvert;
        std::map<QString, QString> vueOK, vueRouverte;
        p.alors([&](QWidget* w) {
            aOK = libelle(w);
            vueOK = vueMontree(static_cast<FenetreReglage*>(w));
        });
        QList<Saisie> relue;
        p.clique("Command1").dans("frmDémarre").clique("cmdextra").dans(nomFenetre).alors([&](QWidget* w) {
            relue = litFenetre(static_cast<FenetreReglage*>(w));
            rouvert = libelle(w);
            vueRouverte = vueMontree(static_cast<FenetreReglage*>(w));
        });
        p.touche(Qt::Key_Escape).dans("frmDémarre");
        QVERIFY2(p.roule(), qPrintable(p.erreur().replace("\r\n", " / ")));
        // The window opened again shows what was typed and chosen.
        const auto texte = [](const QList<Saisie>& l) {
            QStringList t;
            for (const Saisie& s : l)
                t << QString("%1:%2=%3%4").arg(s.page).arg(s.nom, s.texte, s.coche ? "*" : "");
            return t;
        };
        QCOMPARE(texte(relue), texte(saisies));
        QCOMPARE(rouvert, aOK);
        // Every label worked out from them too: OK confirms what the window
        // showed, also what no box holds.
        const QStringList d = differencesVue(vueOK, vueRouverte, QStringLiteral("at OK"));
        QVERIFY2(d.isEmpty(), qPrintable(d.join('\n')));
        QVERIFY(reglages.calcul.calcule());
        QVERIFY2(cases.isEmpty(), qPrintable(cases.join(", ")));
        // What OK confirms is the proposal, the values no box holds
        // included, worked out by the proposal's rule. ΔF from the band
        // typed takes the source reactance of the load case in force, which
        // the load moves.
        EtatReglages confirme = reglageConfirme(modele)->reglages;
        confirme.Epac_deltaf = propose.Epac_deltaf;
        const QStringList enregistre = differencesEnregistrement(enregistrement(modele, propose, ligne),
                                                                 enregistrement(modele, confirme, ligne));
        QVERIFY2(enregistre.isEmpty(), qPrintable(enregistre.join("; ")));
        // Paper: the setting typed prints as the proposal it copies (the
        // line's load aside).
        QCOMPARE(imprime(), papierPropose);
    }

};

QTEST_MAIN(TestRoutesEchec)
#include "tst_routes_echec.moc"
