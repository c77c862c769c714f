// The main window: the workplace of one relay setting (plot, toolbar,
// load-case and setting-mode options, legend, progress frame, help panel,
// status line and menus).
#pragma once
#include "core/fenetres.h"
#include "core/principale.h"

#include <array>

class BoiteTexte;
class QAbstractButton;
class QAction;
class QFrame;
class QGroupBox;
class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;
class QRadioButton;
class SurfaceTrace;

class frmDémarre : public Feuille, public ControlesPrincipale {
public:
    frmDémarre();
    ~frmDémarre() override;
    void chargement() override;
    void dechargement() override;
    bool refuseFermeture() override;

    // Select "Modify" or "Return" from code; the option's Click runs.
    void choisitModifier();
    // Shows or hides lblLigneChangee as the setting drawn stands; given the
    // sentence (AssiseReglage::phrase) where it is already asked.
    void afficheReglageAnterieur();
    void afficheReglageAnterieur(QString phrase);
    void choisitReglerTout();
    // Default colours, every class shown, legend rows coloured.
    void afficheLegende();
    // The character-code rules of the window's keyboard (every key is seen
    // by the window before its controls).
    void toucheFrappee(int code);
    // Writes the hint of the control into the status line.
    void afficheIndice(QWidget* controle);

    // Identification block
    QLabel* Label5;
    QLabel* Label1;
    QFrame* Ligne1;
    QFrame* Forme1;

    // Toolbar
    QFrame* Panel3D8;
    QPushButton* cmdprint;
    QPushButton* cmdsave;  // not visible: this window offers no save
    QFrame* Panel3D4;
    std::array<QPushButton*, 6> cmdoption{};  // drawing tools
    QFrame* Panel3D5;  // chkpoints, chklabels, chkcercles (ControlesPrincipale)
    QFrame* Panel3D7;  // cmdDiagnostics (ControlesPrincipale)
    QFrame* Panel3D3;
    QPushButton* cmdhelp;

    // The plot: its frame panel and picture; the text labels picText(i)
    // are children of the picture (element 0 is the template).
    QFrame* panCaractéristique;  // imgCaractéristique (ControlesPrincipale)
    QLabel* picText(int i) const;

    // Help panel, behind the plot until cmdhelp brings it forward
    QFrame* panHelp;
    QLabel* Text1;
    std::array<QFrame*, 5> Frame3D{};  // Frame3D1..Frame3D4
    std::array<QLabel*, 12> Picture2{};
    std::array<QLabel*, 13> Label2{};

    // Progress frame of printing, shown in place of the logo
    QFrame* frmImpress;  // printstatus, printbar (ControlesPrincipale)
    QLabel* Label4;
    QLabel* Logo;

    // Load-view options: case 0 three-phase transfer, 1 single-phase
    // transfer, 2 maximal transit.
    QGroupBox* panel3d1;  // chktriphasé, chkmonophasé (ControlesPrincipale)
    QRadioButton* chkmaximal;

    QPushButton* cmdextra;  // "set": the relay settings window
    QFrame* Picture1;
    QLabel* Label6;
    QRadioButton* chkréglertout;         // "Return": proposal mode
    QRadioButton* chkpanneauprotection;  // "Modify"

    QGroupBox* Frame3;  // legend "Characteristics"
    QPushButton* cmdQuitter;
    QPushButton* Status;  // hint line
    // Under the hint line, while the setting drawn was computed on the line
    // as it stood before a change: says so, naming what changed (the window
    // grows by its lines; afficheReglageAnterieur).
    QLabel* lblLigneChangee = nullptr;

    // Menus
    QMenuBar* barreMenus;
    QMenu* mnuPoste;
    QAction* mnuSauvegarde;
    QAction* mnuChangerPoste;
    QAction* mnuQuitter;
    QMenu* mnuRéseau;
    QAction* mnuOptionsRéseau;
    QAction* mnuValeursRéseau;  // mnudeuxbouts, mnutroisbouts (ControlesPrincipale)
    QMenu* mnuCouleurs;
    std::array<QAction*, 9> mnuCouleur{};  // 1..8
    QAction* mnuImprimer;
    QAction* mnuAPropos;
    QMenu* mnuZoom;  // pop-up only
    QAction* mnuClearScreen;
    QAction* mnuZoomIdéal;
    QAction* mnuZoomIn;
    QAction* mnuZoomOut;
    QAction* mnuCustomZoom;

    // The program-wide loading flag (network state): True only while the
    // window is being loaded.
    bool& chargementEnCours;

    // Legend rows by menu index 1..8: sample line, mouse area over it and
    // caption label (txtTransit1, txtTransit2, txtZoneanti, txtmono,
    // txttransit3, txttri, txtZones, txtdir).
    std::array<QFrame*, 9> Line{};
    std::array<QLabel*, 9> lblline{};
    std::array<QLabel*, 9> txtLegende{};
    // The colour the colour dialog holds: the last one chosen in it since
    // the window was loaded (black at first).
    int32_t couleurCommonDialog = 0;
    void mnucouleur_Click(int index);
    void legende_MouseDown(int index, int bouton, bool surLibelle);
    void legende_MouseMove(int index);
    void recoloreLegende();

    // Drawing tools and the plot's mouse; the coordinates box over the plot.
    QLabel* coordonnées = nullptr;
    void cmdoption_Click(int index);
    void imgCaractéristique_MouseDown(int bouton, int shift, float x, float y);
    void imgCaractéristique_MouseMove(int bouton, int shift, float x, float y);
    void imgCaractéristique_MouseUp(int bouton, int shift, float x, float y);
    void picText_Click(int index);

    // Load-case options (case 0, 1, 2) and the line-length warning.
    void optionTransit_Click(int cas);
    void optionTransit_DblClick(int cas);
    void verifieLongueurLigne();

    // The "network" menu: each window, then the recalculation it calls for.
    void mnuOptionsRéseau_Click();
    void mnuValeursRéseau_Click();
    void mnudeuxbouts_Click();
    void mnutroisbouts_Click();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void creeLegende();
    void brancheOutils();
    void debrancheOutils();
    void brancheTransit();
    void preparesCas(int cas);
    void finCalculsCas(int cas);
    enum class FenetreReseau { options, valeurs, deuxBouts, troisBouts };
    void suiteReseau(FenetreReseau fenetre);
    // Nothing is computed on a line the selection does not have: until its
    // network windows are confirmed for it (ligneDeLaSelection), says which
    // are still to confirm and answers true.
    bool refuseSansReseau();
    bool refuseCasSansReseau();
    void cmdprint_Click();
    // The print command; demandeOptions shows the print options first.
    void imprime(bool demandeOptions);
    void mnuImprimer_Click();
    void cmdextra_Click();
    void cmdsave_Click();
    void cmdDiagnostics_Click();
    void mnuChangerPoste_Click();
    void surveille(QWidget* w);
    QWidget* m_fond;
    int m_hauteurFond = 0;
    // Filters of the legend rows and of the load-case options: their
    // functions read this window's members.
    QObject* m_filtreLegende = nullptr;
    QObject* m_filtreTransit = nullptr;
};

// The load-case option of a case (0, 1, 2), nullptr for another value.
QRadioButton* optionTransit(frmDémarre* f, int cas);
