// The proposal typed back: each box of a settings window, typed again with
// its own text, or with a value next to it and then its own text, leaves
// every setting variable and everything the window shows as they were.
#pragma once
#include "champs_reglages.h"
#include "core/fenetres.h"
#include "core/format.h"
#include "core/messages.h"
#include "core/saisie.h"
#include "core/variables.h"
#include "outils_reglage.h"
#include "outils_test.h"
#include "reglage_test.h"
#include "relaycalc/reglages.h"
#include "relayforms/fenetre_reglage.h"
#include "relayforms/fenetres_reglage.h"
#include "reseau_test.h"
#include "table_papier.h"

#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <cmath>

namespace retour {

// The lines every model is proposed on.
enum class Ligne { commune, kv400, kv400Court, kv90Sur800, depart63, kv225Sur1000, kv63Sur2000, kv90Sur2000 };

inline const char* nomLigne(Ligne l) {
    switch (l) {
    case Ligne::commune: return "common line";
    case Ligne::kv400: return "400 kV 60 km";
    case Ligne::kv400Court: return "400 kV 1 km";
    case Ligne::kv90Sur800: return "90 kV 30 km 800/5";
    case Ligne::depart63: return "63 kV feeder 400/5";
    case Ligne::kv225Sur1000: return "225 kV 50 km 1000/5";
    case Ligne::kv63Sur2000: return "63 kV 60 km 2000/5";
    case Ligne::kv90Sur2000: return "90 kV 10 km 2000/5";
    }
    return "";
}

inline void poseLigne(int code, Ligne l) {
    switch (l) {
    case Ligne::commune: reseauMaille225(code); break;
    case Ligne::kv400: ligne400kV(code); break;
    case Ligne::kv400Court: ligneDuNiveau(code, 400, 1, 2000, 1); break;
    case Ligne::kv90Sur800: ligneDuNiveau(code, 90, 30, 800, 5); break;
    case Ligne::depart63: depart63(code, 400, 5); break;
    case Ligne::kv225Sur1000: ligneDuNiveau(code, 225, 50, 1000, 5); break;
    case Ligne::kv63Sur2000: ligneDuNiveau(code, 63, 60, 2000, 5); break;
    case Ligne::kv90Sur2000: ligneDuNiveau(code, 90, 10, 2000, 5); break;
    }
}

inline const Ligne toutesLignes[] = {Ligne::commune,    Ligne::kv400,        Ligne::kv400Court,  Ligne::kv90Sur800,
                                     Ligne::depart63,   Ligne::kv225Sur1000, Ligne::kv63Sur2000, Ligne::kv90Sur2000};

// What differs between two views of the window, control by control.
inline QStringList differencesVue(const VueFenetre& a, const VueFenetre& b) {
    QStringList d;
    for (const auto& [nom, c] : a) {
        const auto it = b.find(nom);
        if (it == b.end()) {
            d << nom + QStringLiteral(" gone");
            continue;
        }
        const VueControle& e = it->second;
        // A hidden note may keep another text: nobody reads it.
        if (c.texte != e.texte && (c.montre || e.montre)) d << QStringLiteral("%1 \"%2\" → \"%3\"").arg(nom, c.texte, e.texte);
        if (c.coche != e.coche) d << QStringLiteral("%1 %2").arg(nom, e.coche ? "ticked" : "unticked");
        if (c.montre != e.montre) d << QStringLiteral("%1 %2").arg(nom, e.montre ? "shown" : "hidden");
        if (c.indication != e.indication) d << QStringLiteral("%1 hint \"%2\" → \"%3\"").arg(nom, c.indication, e.indication);
    }
    return d;
}

// A value next to the box's own, within its range, written as the box
// writes its values; empty where there is none.
inline QString valeurVoisine(QLineEdit* b) {
    double v = 0;
    if (!nombreSaisi(b, v)) return {};
    double bas = -1e9, haut = 1e9;
    plageDe(b, bas, haut);
    const QString format = formatBoite(b);
    const auto ecrit = [&](double x) {
        if (boiteEntiere(b)) x = std::round(x);
        return format.isEmpty() ? QLocale().toString(x) : formateNombre(x, format);
    };
    for (double x : {v * 1.1, v * 0.9, v + 1, v - 1, 0.5 * (bas + haut)}) {
        if (!(x >= bas && x <= haut)) continue;
        const QString t = ecrit(x);
        double lu = 0;
        if (t != b->text() && nombreDuTexte(t, lu) && lu >= bas && lu <= haut) return t;
    }
    return {};
}

// Answers every message of the typing under way, keeping their texts.
struct Messages {
    QStringList textes;
    void attend() {
        for (int i = 0; i < 3; ++i)
            ScriptModal::ajoute([this](QDialog* d) {
                if (auto* m = d->findChild<QPlainTextEdit*>("lbmMessage"))
                    textes << m->toPlainText();
                else
                    textes << d->objectName();
                if (auto* b = d->findChild<QPushButton*>("lblMessage"))
                    b->click();
                else
                    d->hide();
            });
    }
    void fin() { ScriptModal::vide(); }
};

// A part of a window's boxes: the boxes counted over its pages, the k-th of
// every n (all of them by default). A window whose boxes take long to type
// back runs as n rows.
struct Tranche {
    int k = 0;
    int n = 1;
};

// Every box of the window's pages (of the part), tab by tab, typed back both
// ways: the faults, one line each.
inline QStringList retapeTout(QDialog* d, Tranche tranche = {}) {
    QStringList fautes;
    int rang = 0;
    auto* w = dynamic_cast<FenetreReglage*>(d);
    if (!w) return {"no settings window"};
    for (int page = 0; page < w->nombreOnglets(); ++page) {
        if (!w->Onglet[size_t(page)]->isVisible()) continue;
        reglage_test::clique(d, nomIndexe("TitreOnglet", page));
        ScriptModal::vide();
        if (w->ongletCourant != page) {
            fautes << QStringLiteral("page %1 does not open").arg(page);
            continue;
        }
        for (QLineEdit* b : w->Options[size_t(page)]->findChildren<QLineEdit*>()) {
            if (b->objectName().isEmpty() || !dynamic_cast<BoiteTexte*>(b) || !b->isVisibleTo(w) ||
                !b->isEnabled() || b->isReadOnly())
                continue;
            if (rang++ % tranche.n != tranche.k) continue;
            const QString texte = b->text();
            const auto essaie = [&](const QString& voisine) {
                const EtatReglages avant = reglages;
                const VueFenetre vueAvant = vueDeFenetre(d);
                Messages m;
                if (!voisine.isEmpty()) {
                    m.attend();
                    saisit(b, voisine);
                    m.fin();
                    m.textes.clear();
                }
                m.attend();
                saisit(b, texte);
                m.fin();
                QStringList d1 = differencesReglages(avant, reglages);
                d1 << differencesVue(vueAvant, vueDeFenetre(d));
                d1 << m.textes;
                if (!d1.isEmpty()) {
                    const QString route = voisine.isEmpty()
                                              ? QStringLiteral("\"%1\" typed back").arg(texte)
                                              : QStringLiteral("\"%1\" then \"%2\"").arg(voisine, texte);
                    fautes << QStringLiteral("%1 %2: %3").arg(b->objectName(), route, d1.join("; "));
                }
            };
            essaie({});
            if (!texte.trimmed().isEmpty()) essaie(valeurVoisine(b));
        }
    }
    return fautes;
}

// The model proposed on the line, its window shown in "Modify" (in the
// proposal mode, "Return", where `retour`) and every box typed back: the
// faults; `propose` false when the proposal stopped.
inline QStringList retapeProposition(int code, Ligne ligne, bool retour, bool& propose, Tranche tranche = {}) {
    nettoyageTest();
    poseLigne(code, ligne);
    Messages chargement;
    chargement.attend();
    core.modeReglerTout = true;
    chargeFenetreReglage(code);
    chargement.fin();
    propose = core.numeroErreur == 0;
    QStringList fautes;
    if (!propose) {
        core.numeroErreur = 0;
        dechargeFenetresReglage();
        return fautes;
    }
    core.modeReglerTout = retour;
    ScriptModal::ajoute([&](QDialog* d) {
        fautes = retapeTout(d, tranche);
        for (int i = 0; i < 3; ++i)
            ScriptModal::ajoute([](QDialog* q) {
                if (auto* b = q->findChild<QPushButton*>("lblMessage"))
                    b->click();
                else
                    q->hide();
            });
        reglage_test::clique(d, "Command1");
        ScriptModal::vide();
        if (d->isVisible()) d->hide();
    });
    montreFenetreReglage(code);
    ScriptModal::vide();
    core.numeroErreur = 0;
    dechargeFenetresReglage();
    laisseEvenements();
    if (!chargement.textes.isEmpty()) fautes.prepend("proposal said: " + chargement.textes.join(" | "));
    return fautes;
}

}  // namespace retour
