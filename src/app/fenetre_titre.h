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
    // The message that names the substations still to be given on a page
    // (0 first, 1 second); empty when both are named. A name of blanks names
    // nothing.
    QString nomsAttendus(int page) const;
    void quitte();
    void supprime();
    void superposeChange();
    void entreBoite(QComboBox* boite);
    void quitteBoite(QComboBox* boite);
    void choisitEntree(QComboBox* boite);
    void nettoieNom(QLineEdit* nom);
    // "&Open" is enabled exactly when the setting is named: substations A
    // and B filled (on both pages, with the second relay box, when two
    // settings are superposed), from the first showing on. Run at every
    // change of a box's text, however it comes.
    void regleOuverture();
    // The message line keeps one height, that of its tallest message.
    void reserveStatut();
    void montreStatut(bool montre, const QString& texte = QString());
    void etatSuppression();
    QComboBox* boiteDe(QObject* o) const;

    QStackedLayout* pages;
    std::array<QComboBox*, 10> boites{};
    // The substation names last left in a box, both pages sharing them:
    // leaving a box with another name empties the boxes that follow it.
    // Empty as the window opens, so that a name given where none was
    // empties nothing, in whatever order the boxes are filled.
    QString posteLaisse, departLaisse;
};
