// A settings window being opened for the user, and what leaving it by
// "Drop" gives the relay back.
#pragma once
#include "relayforms/fenetre_reglage.h"

#include <memory>

// While it lives a settings window is being opened for the user: one loaded
// then says its warnings as it loads, not again as it shows. It tells what
// leaving by "Drop" gives this relay back: its setting in force before the
// window opened (`enVigueur`); where there is none, the proposal the window
// opens on, or no setting at all (`sansReglage`).
class FenetreReglage::Ouverture {
public:
    explicit Ouverture(std::shared_ptr<const EtatReglages> enVigueur = {}, bool sansReglage = false);
    Ouverture(const Ouverture&) = delete;
    Ouverture& operator=(const Ouverture&) = delete;

    const std::shared_ptr<const EtatReglages> enVigueur;
    const bool sansReglage;

private:
    Pendant<const Ouverture*> m_enCours;
};
