// The start window: names the setting (substations A, B, C and the relay)
// and leads to the relay-model choice. A second page names the second
// setting of a superposition; the superposition box, the second tab, the
// delete button and the relay-number boxes start hidden.
#pragma once
#include "core/fenetres.h"

#include <array>

class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedLayout;

class frmtitre : public Feuille {
public:
    frmtitre();
    void chargement() override;

    // Brings page n (0 first setting, 1 second) to the front.
    void changeOnglet(int16_t n);

    // First page
    QComboBox* txtposte;
    QComboBox* txtDépart;
    QComboBox* txtPiquage;
    QComboBox* txtProtection;
    QComboBox* txtnuméro;
    QLabel* lblPoste;
    QLabel* lblDépart;
    QLabel* lblPiquage;
    QLabel* lblProtection;
    QLabel* lblnuméro;
    // Second page
    QComboBox* txtposte2;
    QComboBox* txtdépart2;
    QComboBox* txtPiquage2;
    QComboBox* txtProtection2;
    QComboBox* txtnuméro2;
    QLabel* lblPoste2;
    QLabel* lblDépart2;
    QLabel* lblPiquage2;
    QLabel* lblProtection2;
    QLabel* lblnuméro2;

    std::array<QFrame*, 2> options{};
    std::array<QFrame*, 2> Onglet{};
    std::array<QLabel*, 2> TitreOnglet{};
    QPushButton* cmdOK;
    QPushButton* cmdSupprimer;
    QPushButton* cmdQuitter;
    QCheckBox* chksuperposer;
    QLabel* Status;
    QAction* a_propos;

    int16_t ongletCourant = 0;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void ouvre();
    // Substations A and B name a setting: when one of them is empty, says
    // which in the message line, gives its box the focus and returns true.
    bool nomManquant();
    void quitte();
    void supprime();
    void superposeChange();
    void entreBoite(QComboBox* boite);
    void quitteBoite(QComboBox* boite);
    void choisitEntree(QComboBox* boite);
    void nettoieNom(QLineEdit* nom);
    void regleOuverture(int regle);
    void montreStatut(bool montre, const QString& texte = QString());
    void etatSuppression();
    QComboBox* boiteDe(QObject* o) const;

    QStackedLayout* pages;
    std::array<QComboBox*, 10> boites{};
};
