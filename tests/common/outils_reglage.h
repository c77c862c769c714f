// Helpers of the settings window tests: a click on a named control, the
// window loaded as the start-up does, the answer to a message.
#pragma once
#include "outils_test.h"
#include "core/fenetres.h"
#include "core/messages.h"
#include "core/modeles.h"
#include "core/variables.h"
#include "app/demarrage.h"
#include "relaycalc/reglages.h"
#include "relayforms/fenetre_reglage.h"
#include "relayforms/fenetres_reglage.h"
#include "core/outils.h"
#include "core/saisie.h"
#include "core/diagnostics.h"

#include <QDialog>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QWidget>
#include <functional>

namespace reglage_test {

// Every timer of model `code` typed for the current relay (the values the
// test put in the settings), as a setting its user finished holds them.
inline void temporisationsTapees(int32_t code) {
    if (const ModeleRelais* m = modeleRelais(code))
        for (const TemporisationModele& t : m->temporisations) regleTemporisation(QString::fromLatin1(t.cle));
}

// The settings as they stand made the confirmed setting of the current
// selection's relay of model `code`, as its OK leaves them, its timers
// typed: a window opened next for it shows them, where a proposal never
// confirmed would give way.
inline void reglageConfirme(int32_t code) {
    temporisationsTapees(code);
    confirmeReglagesPour(code);
}

// A mouse click on a named control: at its middle, or x from its left edge
// at mid-height when x is given.
inline void clique(QWidget* w, const QString& nom, int x = -1) {
    QWidget* c = controle(w, nom);
    QVERIFY2(c, qPrintable(nom));
    if (x < 0)
        QTest::mouseClick(c, Qt::LeftButton);
    else
        QTest::mouseClick(c, Qt::LeftButton, Qt::NoModifier, QPoint(x, c->height() / 2));
}

// The page that holds a control (-1: none).
inline int pageDe(FenetreReglage* w, QWidget* c) {
    for (int i = 0; i < w->nombreOnglets(); ++i)
        if (w->Options[size_t(i)]->isAncestorOf(c)) return i;
    return -1;
}

// The tab title of the page that holds a control of a settings window (the
// first where none does).
inline QString ongletDe(QWidget* fenetre, const QString& nom) {
    auto* w = dynamic_cast<FenetreReglage*>(fenetre);
    QWidget* c = controle(fenetre, nom);
    const int page = w && c ? pageDe(w, c) : -1;
    return nomIndexe(QStringLiteral("TitreOnglet"), page < 0 ? 0 : page);
}

// Loads the window of model `code` as the start-up does: proposed in the
// proposal mode, then left in the mode asked for.
template <class Fenetre>
Fenetre* chargeSilencieux(int32_t code, bool proposition) {
    core.modeReglerTout = true;
    chargeFenetreReglage(code);
    core.modeReglerTout = proposition;
    return estChargee<Fenetre>() ? charge<Fenetre>() : nullptr;
}

// Shows the window, runs `avant`, presses `lettre` (after a click with Alt
// held when asked), then OK: the tab in front after the key.
template <class Fenetre>
int ongletParLettre(Fenetre* w, char lettre, bool alt = false, const std::function<void(QDialog*)>& avant = {}) {
    int obtenu = -1;
    ScriptModal::ajoute([&](QDialog* d) {
        if (avant) avant(d);
        if (alt) QTest::mouseClick(d, Qt::LeftButton, Qt::AltModifier, QPoint(2, 2));
        QTest::keyClick(d, lettre);
        obtenu = w->ongletCourant;
        clique(d, "Command1");
    });
    montreModal(w);
    return obtenu;
}

// What "set" shows on a setting that cannot compute: the texts of the
// messages in their order, and whether the settings window opened (and was
// on screen when it did).
struct Reglage {
    QStringList messages;
    bool ouverte = false;
};

// "set", as the main window's button runs it (chargeProtection): every
// message is read and answered; in the settings window, `dans` runs, then
// OK is pressed.
inline Reglage regle(const std::function<void(QDialog*)>& dans = {}) {
    Reglage r;
    std::function<void()> guichet;
    guichet = [&] {
        ScriptModal::ajoute([&](QDialog* d) {
            guichet();
            if (d->objectName() == "frmMessage") {
                r.messages << core.texteMessage;
                if (auto* b = d->findChild<QPushButton*>("lblMessage")) b->click();
                return;
            }
            if (!dynamic_cast<FenetreReglage*>(d)) return;
            r.ouverte = d->isVisible();
            if (dans) dans(d);
            if (d->isVisible())
                if (auto* ok = d->findChild<QPushButton*>("Command1")) ok->click();
        });
    };
    guichet();
    chargeProtection(false);
    ScriptModal::vide();
    return r;
}

// Types into the first box of the page in front the value it shows, written
// otherwise ("0,20" as "0,200"): a value typed there that its range takes.
inline QLineEdit* retapeSurLaPage(FenetreReglage* w) {
    for (QLineEdit* b : w->Options[size_t(w->ongletCourant)]->findChildren<QLineEdit*>()) {
        if (!b->isVisible() || !b->isEnabled() || b->isReadOnly() || !dynamic_cast<BoiteTexte*>(b)) continue;
        const QString t = b->text();
        saisit(b, t + (t.contains(QLatin1Char(',')) ? QStringLiteral("0") : QStringLiteral(",0")));
        return b;
    }
    return nullptr;
}

// Answers the next message window and keeps its text.
inline void litMessage(QString* t) {
    ScriptModal::ajoute([t](QDialog* d) {
        if (auto* m = d->findChild<QPlainTextEdit*>("lbmMessage")) *t = m->toPlainText();
        if (auto* b = d->findChild<QPushButton*>("lblMessage")) b->click();
    });
}

// The boxes of a window showing a value outside the range the box takes
// (an empty box is 0), each with its text and range.
inline QStringList horsPlage(QWidget* d) {
    QStringList l;
    for (QLineEdit* b : d->findChildren<QLineEdit*>()) {
        double bas = 0, haut = 0;
        if (!plageDe(b, bas, haut)) continue;
        double v = 0;
        const bool nombre = b->text().trimmed().isEmpty() || nombreSaisi(b, v);
        if (!nombre || v < bas || v > haut)
            l << QStringLiteral("%1 \"%2\" (%3 to %4)").arg(b->objectName(), b->text()).arg(bas).arg(haut);
    }
    return l;
}

// The window of model `code` loaded (proposed when `propose`, then left in
// the mode `proposition`) and shown: it opens, every box shows a value its
// range takes, and its OK closes it with nothing to say.
template <class Fenetre>
void ouvreDansLesPlages(int32_t code, bool propose, bool proposition) {
    core.modeReglerTout = propose;
    chargeFenetreReglage(code);
    core.modeReglerTout = proposition;
    QStringList hors;
    bool ouverte = false;
    ScriptModal::ajoute([&](QDialog* d) {
        hors = horsPlage(d);
        ouverte = d->isVisible();
        clique(d, "Command1");
    });
    montreFenetreReglage(code);
    QVERIFY(ouverte);
    QVERIFY2(hors.isEmpty(), qPrintable(hors.join('\n')));
    QCOMPARE(ScriptModal::restants(), 0);
    QCOMPARE(core.numeroErreur, int16_t(0));
    QVERIFY(!estChargee<Fenetre>() || !charge<Fenetre>()->isVisible());
}

// The window of `code`, loaded, opened outside the proposal mode: `saisi`
// typed into `boite` on tab `onglet`, then OK. With a tie `regle` broken,
// OK keeps the window and its message names the rule and the value typed;
// with none (`regle` empty), OK closes the window.
inline void verifieLienAOk(int code, int onglet, const QString& boite, const QString& saisi, const QString& regle) {
    core.modeReglerTout = false;
    QString message;
    bool ouverte = false;
    ScriptModal::ajoute([&](QDialog* d) {
        clique(d, QStringLiteral("TitreOnglet(%1)").arg(onglet));
        saisit(controle<QLineEdit>(d, boite), saisi);
        ScriptModal::ajoute([&](QDialog* m) {
            message = core.texteMessage;
            if (auto* b = controle<QPushButton>(m, "lblMessage")) b->click();
        });
        clique(d, "Command1");
        ouverte = d->isVisible();
        if (ouverte) d->hide();
    });
    montreFenetreReglage(int16_t(code));
    QCOMPARE(ouverte, !regle.isEmpty());
    if (regle.isEmpty()) {
        QCOMPARE(ScriptModal::restants(), 1);
        ScriptModal::vide();
        return;
    }
    QVERIFY2(message.contains(" do not agree: " + regle + ".") && message.contains(saisi), qPrintable(message));
}

// The gaps and the flagged checks with their limits, as the last check left
// them.
inline QStringList constats() {
    QStringList c;
    for (const Ecart& e : diag.ecarts) c << texteEcart(e);
    for (size_t i = 0; i < diag.diagDiscordance.size(); ++i)
        if (diag.diagDiscordance[i])
            c << QStringLiteral("check %1, limit %2").arg(i + 1).arg(diag.diagLimite[i], 0, 'g', 12);
    return c;
}

// The gaps standing are those of `attendus` (setting, then the start of
// what limits it, ...), each told in the window's gap note `fenetre`.
inline void compareEcarts(const QString& fenetre, const QStringList& attendus) {
    QStringList vus, voulus;
    for (const Ecart& e : diag.ecarts) {
        QVERIFY2(fenetre.contains(texteEcart(e)), qPrintable(fenetre));
        vus << e.reglage + " | " + e.limite.left(attendus.value(attendus.indexOf(e.reglage) + 1).size());
    }
    for (int i = 0; i + 1 < attendus.size(); i += 2) voulus << attendus[i] + " | " + attendus[i + 1];
    vus.sort();
    voulus.sort();
    QCOMPARE(vus, voulus);
}

}  // namespace reglage_test
