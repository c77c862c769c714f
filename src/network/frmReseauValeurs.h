// The network values window: the impedances of each line section, entered in
// Cartesian or polar form, the zero-sequence impedance also through the earth
// factor. One page per section; the entry forms follow the user from page to
// page.
#pragma once
#include "core/fenetres.h"
#include "network/fenetres_reseau.h"

#include <array>
#include <functional>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

class frmréseauvaleurs : public Feuille {
public:
    // Escape leaves the window as its cancel button does.
    void reject() override;
    frmréseauvaleurs();
    void chargement() override;
    void activation() override;
    bool refuseFermeture() override;

    void afficheValeurs();
    void enregistreValeurs();
    void activeSaisie(int16_t& i);
    void recalculeValeurs(int16_t& i);
    void changeOnglet(int16_t& k);

    // Per-section controls, indexed by the page 1..3 (entry 0 unused)
    using Boites = std::array<BoiteTexte*, 4>;
    using Options = std::array<QRadioButton*, 4>;
    std::array<QGroupBox*, 4> fraoptions{};
    Boites txtlongueur{}, txtrl{}, txtxl{}, txtzl{}, txtphi{};
    Boites txtkto{}, txtkao{}, txtro{}, txtxo{}, txtzo{}, txtphio{};
    Options chkcart{}, chkpol{}, chkko{}, chkhcart{}, chkhpol{};
    BoiteTexte* txtkom;
    QLabel* Label2;
    QPushButton* Command1;
    QPushButton* Command2;

private:
    void construitPage(int i);
    void cartesienVersPolaire(int16_t i);
    void polaireVersCartesien(int16_t i);
    void confirme();
    void annule();
    // A three-ended line whose sections are not typed by increasing length
    // from A to C: tells the user and gives the box the focus; false when
    // they are.
    bool refuseOrdreSections(const std::function<void(QWidget*)>& montre);

    RangeeOnglets m_onglets{this, QStringLiteral("pageTroncon")};
    CopieReseau m_copie;
    // The error mark as the window was shown, before any of its handlers ran.
    int16_t m_erreurAvant = 0;
};
