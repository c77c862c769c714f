// The PXLN parameter sheet: the PXLN settings under the device's keywords,
// and the sheet's own 22 parameters (PXLN_parametres), chosen in lists or
// typed in boxes and stored by OK. Loaded once, then only hidden.
#pragma once
#include "core/fenetres.h"
#include "network/fenetres_reseau.h"
#include "relaycalc/parametres_pxln.h"

#include <array>
#include <map>

class QComboBox;
class QLabel;
class QPushButton;

class frmPXLN_p : public Feuille {
public:
    frmPXLN_p();

    void chargement() override;
    void activation() override;

    // Fills the labels from the settings and the line, and the lists and
    // boxes from PXLN_parametres.
    void afficheReglages();
    void changeOnglet(int16_t n);
    // Stores elements 0..21; false (nothing stored) when a box holds no
    // number or one outside its range.
    bool enregistreParametres();

    int16_t ongletCourant = 0;

    // The own parameters by element: a list or a box.
    std::array<QComboBox*, nombreParametresPXLN> listes{};
    std::array<BoiteTexte*, nombreParametresPXLN> boites{};

    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;

    // A read-only label by its name (Intensité, Réac_zone(1), SPIR(0) ...).
    QLabel* libelle(const QString& nom) const;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    // Escape and the close box do what Cancel does: the sheet hides, what
    // was typed in it is not stored.
    void reject() override;
    void closeEvent(QCloseEvent* e) override;

private:
    void regleBoite(int element);
    void ecrit(const QString& nom, const QString& texte);
    QWidget* page(int i, const QString& titre);

    RangeeOnglets m_onglets{this, QStringLiteral("options")};
    std::map<QString, QLabel*> m_libelles;
    std::map<QObject*, QString> m_texteEntree;
    // Entries refused so far, and their count when OK was pressed.
    int m_refus = 0;
    int m_refusAvantOK = -1;
};
