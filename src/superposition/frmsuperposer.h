// The superposition window: the characteristics of two settings on one R-X
// plot, placed by their relative arrangement, each relay in its colour and
// each class switched on or off per relay; either relay edited in its
// settings window or saved, both printed.
//
// What the window keeps from one opening to the next (tables, extents,
// switches, row ids, numeroErreurSup) lives in superpo; the controls are
// made anew at each opening.
#pragma once
#include "core/fenetres.h"

#include <QString>
#include <array>
#include <functional>
#include <unordered_map>

class Cliquable;
class QAction;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;
class SurfaceTrace;

class frmsuperposer : public Feuille {
public:
    frmsuperposer();
    ~frmsuperposer() override;
    void chargement() override;
    void dechargement() override;

    // Plot and status line
    QPushButton* Status;
    QFrame* panCaractéristique;
    SurfaceTrace* imgCaractéristique;
    QLabel* coordonnées;
    QLabel* picText(int i) const;
    std::array<QPushButton*, 6> cmdoption{};

    // Identification panel
    QGroupBox* frmpostsélec;
    QLabel* Poste1;
    QLineEdit* RapPoste1;
    QLineEdit* RapDépart1;
    QLineEdit* RapPiquage1;
    QLineEdit* RapProtection1;
    QLabel* Poste2;
    QLineEdit* RapPoste2;
    QLineEdit* RapDépart2;
    QLineEdit* RapPiquage2;
    QLineEdit* RapProtection2;

    // Display panel: sample lines Line1(k), Line2(k) and their click areas
    // autL1(k), autL2(k) by kind 1..6, the class labels by kind.
    QGroupBox* frmaffiche;
    QLabel* txtP1;
    QLabel* txtP2;
    std::array<QFrame*, 7> Line1{};
    std::array<QFrame*, 7> Line2{};
    std::array<Cliquable*, 7> autL1{};
    std::array<Cliquable*, 7> autL2{};
    std::array<Cliquable*, 7> libelleGenre{};  // txtTransit2, txtZoneanti, txtmono, txttri, txtZones, txtdir

    // Position panel: arrangement a (1..7), picture 0 not chosen, 1 chosen.
    QGroupBox* frmposition;
    std::array<std::array<Cliquable*, 2>, 8> cmdPlace{};

    QPushButton* cmdpostes;
    QPushButton* cmdaffiche;
    QGroupBox* Frame3D2;
    QPushButton* cmdregposte1;
    QPushButton* cmdregposte2;
    QPushButton* cmdprint;
    QPushButton* cmdQuitter;
    QLabel* Etiquette1;

    // Menus
    QMenuBar* barreMenus;
    QMenu* mnuposte;
    QAction* mnusauve1;
    QAction* mnusauve2;
    QAction* mnuchangerposte;
    QAction* mnuquitter;
    QMenu* mnucouleurs;
    std::array<QAction*, 13> mnucouleur{};  // 9..12
    QAction* mnuimprimer;
    QAction* mnuapropos;
    QMenu* mnuzoom;
    QAction* mnuclearscreen;
    QAction* mnuzoomidéal;
    QAction* mnuzoomin;
    QAction* mnuzoomout;
    QAction* mnucustomzoom;

    // Builds both relays, fits the plot to them, redraws.
    void zoomIdealDeux();
    // Redraws axes, line images and both relays' kept elements.
    void retraceSuperposition();

    // Commands
    void cmdregposte_Click(int k);
    void mnusauve_Click(int k);
    void cmdprint_Click();
    // The print: status, the options window when asked for, then the job
    // unless it was cancelled.
    void imprime(bool demandeOptions);
    void mnuimprimer_Click();
    void mnuchangerposte_Click();
    void mnucouleur_Click(int index);
    void zoomMenu(void (*operation)());
    void cmdPlace_Click(int a);
    void autL_Click(int k, int genre);
    void libelleGenre_Click(int genre);
    void basculePanneau(QPushButton* bouton);
    void cmdoption_Click(int outil);
    void picText_Click(int i);
    void toucheFrappee(int code);

    // The hint of a control (empty when it has none).
    QString indice(QWidget* controle) const;
    // Writes the hint of the control under the mouse into the status line.
    void afficheIndice(QWidget* controle);

    // Not called by anything in the program.
    void choisitOutil(int16_t outil);
    void afficheAideEchantillon();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void creeMenus();
    void creePanneaux(QWidget* fond);
    void brancheOutils();
    void debrancheOutils();
    void afficheIdentification();
    void colore();
    void preselectionne();
    void choisitDisposition(int a);
    QWidget* m_fond;
    // The colour the colour dialog returned last during this opening.
    int32_t m_couleurDialogue = 0;
    std::unordered_map<const QWidget*, std::function<QString()>> m_indices;
};
