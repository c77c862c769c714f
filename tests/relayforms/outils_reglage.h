// Helpers of the settings window tests: a click on a named control, the
// window loaded as the start-up does, the answer to a message.
#pragma once
#include "outils_test.h"
#include "core/fenetres.h"
#include "core/variables.h"
#include "app/demarrage.h"
#include "relayforms/fenetre_reglage.h"
#include "relayforms/fenetres_reglage.h"

#include <QDialog>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QWidget>
#include <functional>

namespace reglage_test {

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

}  // namespace reglage_test
