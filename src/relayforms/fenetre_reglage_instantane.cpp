// Snapshots of a settings window: what a computation may change (the
// settings, the network and core state, what the controls show), taken and
// put back around a proposal question and to drop the edits of a showing.
#include "relayforms/fenetre_reglage_interne.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>

FenetreReglage::Instantane FenetreReglage::instantane() {
    Instantane e{reglages, reseau, diag, core, ongletCourant, liaisonNonEtudiee, {}};
    for (QWidget* w : findChildren<QWidget*>()) {
        Instantane::Controle c;
        c.w = w;
        if (auto* b = qobject_cast<QLineEdit*>(w))
            c.texte = b->text();
        else if (auto* l = qobject_cast<QLabel*>(w))
            c.texte = l->text();
        else if (auto* o = qobject_cast<QAbstractButton*>(w))
            c.coche = o->isChecked();
        c.cache = w->isHidden();
        c.inactif = w->testAttribute(Qt::WA_ForceDisabled);
        e.controles.push_back(std::move(c));
    }
    return e;
}

void FenetreReglage::remet(const Instantane& e) {
    const Pendant remise(m_activite.remise, true);
    reglages = e.reglages;
    reseau = e.reseau;
    diag = e.diag;
    core = e.core;
    ongletCourant = e.ongletCourant;
    liaisonNonEtudiee = e.liaisonNonEtudiee;
    // Options to choose first, so that the others of their group let go.
    for (int passe = 0; passe < 2; ++passe) {
        for (const Instantane::Controle& c : e.controles) {
            auto* o = qobject_cast<QAbstractButton*>(c.w.data());
            if (!o || !o->isCheckable() || o->isChecked() == c.coche || c.coche != (passe == 0)) continue;
            const QSignalBlocker bloque(o);
            if (auto* r = qobject_cast<QRadioButton*>(o); r && !c.coche)
                aucuneOption({r});
            else
                o->setChecked(c.coche);
        }
    }
    for (const Instantane::Controle& c : e.controles) {
        QWidget* w = c.w.data();
        if (!w) continue;
        if (auto* b = qobject_cast<QLineEdit*>(w); b && b->text() != c.texte) {
            const QSignalBlocker bloque(b);
            b->setText(c.texte);
        } else if (auto* l = qobject_cast<QLabel*>(w); l && l->text() != c.texte) {
            l->setText(c.texte);
        }
        if (w->isHidden() != c.cache) w->setHidden(c.cache);
        if (w->testAttribute(Qt::WA_ForceDisabled) != c.inactif) w->setEnabled(!c.inactif);
    }
    majNotes();
}
