/*
 * Builds and runs the main window: menus, toolbar, plot, load-case options, setting command, print
 * progress and hint line. The constructor places the controls at fixed positions, attaches their
 * hints as properties and makes the window a filter on the whole application; chargement then
 * brings the controls in line with the shared state and draws for the first time. Commands run
 * inside piegeErreur and call on other areas, which answer through core: a numeroErreur of -1
 * stops the steps that would follow. Keys and pointer moves arrive in eventFilter, which hands
 * them to toucheFrappee and afficheIndice.
 */
#include "app/frmDemarre.h"
#include "relaycalc/fiches.h"
#include "app/demarrage.h"
#include "core/erreurs.h"
#include "core/messages.h"
#include "core/options.h"
#include "core/variables.h"
#include "relaycalc/reglages.h"
#include "network/donnees_reseau.h"
#include "core/selection.h"
#include "plot/etat_trace.h"
#include "plot/etiquettes.h"
#include "plot/frmDiagnostics.h"
#include "plot/gestes_trace.h"
#include "plot/icones.h"
#include "plot/surface.h"
#include "plot/trace.h"
#include "persistence/fichier_ini.h"
#include "persistence/sauvegarde.h"
#include "printing/frmPrint.h"
#include "printing/travail.h"
#include "core/etat_impression.h"

#include <algorithm>
#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

namespace {
// Positions are designed in twips, 15 to the pixel.
QRect tw(int gauche, int haut, int largeur, int hauteur) {
    // Integer division drops any remainder, so positions should be multiples of 15: tw(2280, 600,
    // 975, 615) gives 152, 40, 65, 41.
    return QRect(gauche / 15, haut / 15, largeur / 15, hauteur / 15);
}

// Returns the widget with its own type, so that creating, naming and assigning it fit in one
// expression.
template <class T>
T* nomme(T* w, const QString& nom) {
    w->setObjectName(nom);
    return w;
}

QFrame* panneau(QWidget* parent, const QString& nom, QRect g) {
    auto* f = nomme(new QFrame(parent), nom);
    f->setFrameShape(QFrame::Panel);
    f->setFrameShadow(QFrame::Raised);
    f->setGeometry(g);
    return f;
}

// Only the left position varies: every button sits 6 pixels down in its panel and measures 25 by
// 29 pixels.
QPushButton* boutonImage(QWidget* parent, const QString& nom, Icone i, int gauche, bool bascule) {
    auto* b = nomme(new QPushButton(parent), nom);
    b->setIcon(QIcon(dessineIcone(i)));
    b->setCheckable(bascule);
    // A click must not take the focus away from the control that has it.
    b->setFocusPolicy(Qt::NoFocus);
    b->setGeometry(tw(gauche, 90, 375, 435));
    return b;
}

void pointeurParDefaut() {
    while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
}

const char* const indiceFond = "VORTELINE";
}  // namespace

// Ties a load-case number to its radio button. Any number outside 0 to 2 gives null, which callers
// have to test.
QRadioButton* optionTransit(frmDémarre* f, int cas) {
    switch (cas) {
    case 0: return f->chktriphasé;
    case 1: return f->chkmonophasé;
    case 2: return f->chkmaximal;
    default: return nullptr;
    }
}

// Gives the window only if it exists, so the result can be null; chargePrincipale goes through
// charge instead.
ControlesPrincipale* principale() { return instanceFeuille<frmDémarre>().data(); }

ControlesPrincipale* chargePrincipale() { return charge<frmDémarre>(); }

frmDémarre::frmDémarre() : chargementEnCours(reseau.chargementEnCours) {
    setObjectName("frmDémarre");

    // Menus
    barreMenus = nomme(new QMenuBar(this), "barreMenus");
    mnuPoste = nomme(barreMenus->addMenu(QStringLiteral("substation")), "mnuPoste");
    mnuSauvegarde = nomme(mnuPoste->addAction(QStringLiteral("save values...")), "mnuSauvegarde");
    mnuSauvegarde->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    mnuSauvegarde->setEnabled(false);
    mnuChangerPoste = nomme(mnuPoste->addAction(QStringLiteral("&Change...")), "mnuChangerPoste");
    nomme(mnuPoste->addSeparator(), "separ2");
    mnuQuitter = nomme(mnuPoste->addAction(QStringLiteral("leave")), "mnuQuitter");
    mnuQuitter->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));

    mnuRéseau = nomme(barreMenus->addMenu(QStringLiteral("network")), "mnuRéseau");
    mnuOptionsRéseau = nomme(mnuRéseau->addAction(QStringLiteral("network options...")), "mnuOptionsRéseau");
    mnuValeursRéseau = nomme(mnuRéseau->addAction(QStringLiteral("network values...")), "mnuValeursRéseau");
    mnudeuxbouts = nomme(mnuRéseau->addAction(QStringLiteral("two ended line")), "mnudeuxbouts");
    mnutroisbouts = nomme(mnuRéseau->addAction(QStringLiteral("three ended line")), "mnutroisbouts");

    mnuCouleurs = nomme(barreMenus->addMenu(QStringLiteral("&drawing")), "mnuCouleurs");
    const char* const couleurs[] = {"Tra&nsit", "line image", "anti-out of step", "phase to earth pick up",
                                    "straight lines at 30°", "phase to phase pick up", "&Zones", "&Directional"};
    // The menu entries count from 1 and the captions from 0: entry 1 takes "Tra&nsit" and entry 8
    // "&Directional".
    for (int i = 1; i <= 8; ++i)
        mnuCouleur[i] = nomme(mnuCouleurs->addAction(QString::fromUtf8(couleurs[i - 1])), nomIndexe("mnuCouleur", i));
    nomme(mnuCouleurs->addSeparator(), "separ3");
    mnuImprimer = nomme(mnuCouleurs->addAction(QStringLiteral("print...")), "mnuImprimer");
    mnuImprimer->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));

    mnuAPropos = nomme(barreMenus->addAction(QStringLiteral("about")), "mnuAPropos");

    // This menu belongs to the window but is not added to the menu bar, so it has to be opened by
    // code.
    mnuZoom = nomme(new QMenu(QStringLiteral("Zoom"), this), "mnuZoom");
    mnuClearScreen = nomme(mnuZoom->addAction(QStringLiteral("&Redraw")), "mnuClearScreen");
    mnuZoomIdéal = nomme(mnuZoom->addAction(QStringLiteral("ideal zoom ")), "mnuZoomIdéal");
    mnuZoomIn = nomme(mnuZoom->addAction(QStringLiteral("Zoom +")), "mnuZoomIn");
    mnuZoomOut = nomme(mnuZoom->addAction(QStringLiteral("Zoom -")), "mnuZoomOut");
    mnuCustomZoom = nomme(mnuZoom->addAction(QStringLiteral("&Zoom...")), "mnuCustomZoom");

    // Client area, 10,365 by 8,340 twips under the menu bar
    const int hauteurMenus = barreMenus->sizeHint().height();
    m_fond = nomme(new QWidget(this), "fond");
    // The client area is 691 by 556 pixels and starts right under the menu bar. Its children use
    // coordinates relative to it, so the height of the menus does not shift them.
    m_fond->setGeometry(QRect(QPoint(0, hauteurMenus), tw(0, 0, 10365, 8340).size()));
    barreMenus->setGeometry(0, 0, m_fond->width(), hauteurMenus);
    // No layout manages this window: the menu bar and the client area are placed by hand, so the
    // size is fixed to their sum and must be set again whenever the client area grows.
    setFixedSize(m_fond->width(), hauteurMenus + m_fond->height());
    QWidget* fond = m_fond;

    // Identification block
    Forme1 = nomme(new QFrame(fond), "Forme1");
    Forme1->setFrameShape(QFrame::Box);
    Forme1->setGeometry(tw(480, 30, 1695, 540));
    Label5 = nomme(new QLabel(QStringLiteral("VORTELINE"), fond), "Label5");
    QFont titre = Label5->font();
    titre.setBold(true);
    titre.setPointSize(titre.pointSize() + 2);
    Label5->setFont(titre);
    Label5->setGeometry(tw(540, 45, 1575, 255));
    Ligne1 = nomme(new QFrame(fond), "Ligne1");
    Ligne1->setFrameShape(QFrame::HLine);
    Ligne1->setGeometry(tw(540, 300, 1575, 30));
    Label1 = nomme(new QLabel(QStringLiteral("VELDRA"), fond), "Label1");
    QFont italique = Label1->font();
    italique.setItalic(true);
    Label1->setFont(italique);
    Label1->setGeometry(tw(540, 315, 1575, 240));

    // Toolbar row
    Panel3D8 = panneau(fond, "Panel3D8", tw(2280, 600, 975, 615));
    cmdprint = boutonImage(Panel3D8, "cmdprint", iImprime, 90, true);
    cmdsave = boutonImage(Panel3D8, "cmdsave", iSauve, 510, true);
    cmdsave->setVisible(false);
    Panel3D4 = panneau(fond, "Panel3D4", tw(3600, 600, 3015, 615));
    const Icone outils[] = {iPointeur, iTexte, iMainLevee, iGomme, iCercles, iDroites};
    // The buttons stand 480 twips apart: the sixth starts at 90 + 480 * 5 = 2490, pixel 166, and
    // ends at 191 in a panel 201 pixels wide.
    for (int i = 0; i < 6; ++i) cmdoption[i] = boutonImage(Panel3D4, nomIndexe("cmdoption", i), outils[i], 90 + 480 * i, true);
    Panel3D5 = panneau(fond, "Panel3D5", tw(6720, 600, 1455, 615));
    chkpoints = boutonImage(Panel3D5, "chkpoints", iPoints, 90, true);
    chklabels = boutonImage(Panel3D5, "chklabels", iPointsNommes, 540, true);
    chkcercles = boutonImage(Panel3D5, "chkcercles", iCerclesPointilles, 990, true);
    Panel3D7 = panneau(fond, "Panel3D7", tw(8520, 600, 615, 615));
    cmdDiagnostics = boutonImage(Panel3D7, "cmdDiagnostics", iDiagnostics, 120, true);
    Panel3D3 = panneau(fond, "Panel3D3", tw(9360, 600, 615, 615));
    cmdhelp = nomme(new QPushButton(QStringLiteral("?"), Panel3D3), "cmdhelp");
    cmdhelp->setCheckable(true);
    cmdhelp->setFocusPolicy(Qt::NoFocus);
    QFont gras = cmdhelp->font();
    gras.setBold(true);
    cmdhelp->setFont(gras);
    cmdhelp->setGeometry(tw(120, 90, 375, 435));

    // Help panel, then the plot container in front of it. The panel hides
    // the plot when it is brought forward; its four groups and its title fit
    // in it.
    panHelp = panneau(fond, "panHelp", tw(240, 1620, 6435, 6075));
    // Without a filled background the plot would show through the panel when it is raised.
    panHelp->setAutoFillBackground(true);
    Text1 = nomme(new QLabel(panHelp), "Text1");
    Text1->setGeometry(tw(120, 60, 6195, 300));
    const char* const aides[] = {"document printing", "save the network values and the settings",
                                 "Pointer : no draw possible", "addition of texts", "Dessin à main levée", "rubber",
                                 "Circles", "straight lines", "Addition of neuralgic points",
                                 "Addition of named neuralgic points", "draws entirely the circles (in dotted lines)",
                                 "shows the setting diagnostics", "Aid : meaning of the icons"};
    const Icone images[] = {iImprime, iSauve, iPointeur, iTexte, iMainLevee, iGomme,
                            iCercles, iDroites, iPoints, iPointsNommes, iCerclesPointilles, iDiagnostics};
    // Frame3D1 texts 0-1, Frame3D2 2-7, Frame3D3 8-10, Frame3D4 11
    const int premiers[] = {0, 0, 2, 8, 11, 12};
    const int pas = 390, marge = 45, ecart = 75;
    int haut = 420;
    for (int k = 1; k <= 4; ++k) {
        // Neighbouring entries of premiers bound a group: for k = 2 they are 2 and 8, so six rows
        // and a frame of 2 * 45 + 390 * 6 = 2430 twips. The extra first entry lets k start at 1.
        const int n = premiers[k + 1] - premiers[k];
        Frame3D[k] = panneau(panHelp, QStringLiteral("Frame3D%1").arg(k), tw(120, haut, 6195, 2 * marge + pas * n));
        for (int i = premiers[k]; i < premiers[k + 1]; ++i) {
            // Rows are counted from the start of their own group: text 9 in the third group is its
            // second row, at 45 + 390 = 435.
            const int y = marge + pas * (i - premiers[k]);
            Picture2[i] = nomme(new QLabel(Frame3D[k]), nomIndexe("Picture2", i));
            Picture2[i]->setPixmap(dessineIcone(images[i]));
            Picture2[i]->setGeometry(tw(120, y, 375, 375));
            Label2[i] = nomme(new QLabel(QString::fromUtf8(aides[i]), Frame3D[k]), nomIndexe("Label2", i));
            Label2[i]->setGeometry(tw(600, y + 45, 5400, 300));
        }
        // The frames start at 420, 1365, 3870 and 5205, and the last ends at 5685, just above the
        // title line at 5700. One more row would run into that title.
        haut += 2 * marge + pas * n + ecart;
    }
    // The thirteenth text explains the help button itself. It has no picture and no frame, which
    // is why it stands outside the loop.
    Label2[12] = nomme(new QLabel(QString::fromUtf8(aides[12]), panHelp), nomIndexe("Label2", 12));
    Label2[12]->setAlignment(Qt::AlignCenter);
    Label2[12]->setFont(gras);
    Label2[12]->setGeometry(tw(120, 6075 - 375, 6195, 300));

    // Created after the help panel over the same area, so it starts in front; siblings created
    // later lie on top in Qt.
    panCaractéristique = nomme(new QFrame(fond), "panCaractéristique");
    panCaractéristique->setFrameShape(QFrame::Panel);
    panCaractéristique->setFrameShadow(QFrame::Sunken);
    panCaractéristique->setGeometry(tw(240, 1320, 6435, 6375));
    imgCaractéristique = new SurfaceTrace(panCaractéristique);
    imgCaractéristique->setObjectName("imgCaractéristique");
    imgCaractéristique->setGeometry(tw(45, 15, 6345, 6345));

    // Progress frame, shown in place of the logo while printing
    frmImpress = panneau(fond, "frmImpress", tw(7200, 1320, 2835, 975));
    Label4 = nomme(new QLabel(QStringLiteral("print"), frmImpress), "Label4");
    Label4->setGeometry(tw(120, 60, 1200, 255));
    printstatus = nomme(new BoiteTexte(frmImpress), "printstatus");
    printstatus->setReadOnly(true);
    printstatus->setGeometry(tw(120, 330, 2595, 285));
    printbar = nomme(new BoiteTexte(frmImpress, QStringLiteral("0")), "printbar");
    printbar->setReadOnly(true);
    printbar->setAlignment(Qt::AlignRight);
    printbar->setGeometry(tw(120, 630, 1200, 285));
    // imprime shows this frame and hides the logo, then swaps them back when the print is over.
    frmImpress->hide();
    Logo = nomme(new QLabel(QStringLiteral("VORTELINE"), fond), "Logo");
    Logo->setAlignment(Qt::AlignCenter);
    Logo->setFont(titre);
    // Centred where the progress frame stands, as large as its text.
    Logo->setGeometry(tw(7200, 1620, 2835, 255));
    // The bold, larger font can need more than the 17 pixels given above, so the height follows
    // the text where that is greater.
    Logo->resize(Logo->width(), std::max(Logo->height(), Logo->sizeHint().height()));

    // Load case
    panel3d1 = nomme(new QGroupBox(QStringLiteral("Transit"), fond), "panel3d1");
    panel3d1->setGeometry(tw(7200, 2400, 2895, 1095));
    // Radio buttons with the same parent exclude one another, so this group must hold the three
    // load cases and no other radio button.
    chktriphasé = nomme(new QRadioButton(QStringLiteral("three phase report"), panel3d1), "chktriphasé");
    chktriphasé->setGeometry(tw(120, 270, 2655, 255));
    chkmonophasé = nomme(new QRadioButton(QStringLiteral("single phase load report"), panel3d1), "chkmonophasé");
    chkmonophasé->setGeometry(tw(120, 525, 2655, 255));
    chkmaximal = nomme(new QRadioButton(QStringLiteral("without load report"), panel3d1), "chkmaximal");
    chkmaximal->setGeometry(tw(120, 780, 2655, 255));

    // Set command and setting mode
    cmdextra = nomme(new QPushButton(QStringLiteral("set"), fond), "cmdextra");
    cmdextra->setGeometry(tw(7200, 3600, 975, 855));
    Picture1 = panneau(fond, "Picture1", tw(8760, 3600, 1335, 855));
    Label6 = nomme(new QLabel(QStringLiteral("set"), Picture1), "Label6");
    Label6->setAlignment(Qt::AlignCenter);
    Label6->setGeometry(tw(60, 30, 1215, 240));
    // Placed in a frame of its own so that Return and Modify exclude each other without touching
    // the load-case choice.
    chkréglertout = nomme(new QRadioButton(QStringLiteral("Return"), Picture1), "chkréglertout");
    chkréglertout->setGeometry(tw(120, 285, 1155, 255));
    chkpanneauprotection = nomme(new QRadioButton(QStringLiteral("Modify"), Picture1), "chkpanneauprotection");
    chkpanneauprotection->setGeometry(tw(120, 540, 1155, 255));

    // Legend frame: its rows belong to the legend
    Frame3 = nomme(new QGroupBox(QStringLiteral("Characteristics"), fond), "Frame3");
    Frame3->setGeometry(tw(7080, 4560, 3135, 2415));

    cmdQuitter = nomme(new QPushButton(QStringLiteral("leave"), fond), "cmdQuitter");
    cmdQuitter->setGeometry(tw(7560, 7080, 1335, 615));
    Status = nomme(new QPushButton(QStringLiteral("welcome"), fond), "Status");
    Status->setFocusPolicy(Qt::NoFocus);
    Status->setStyleSheet(QStringLiteral("text-align: left; padding-left: 4px;"));
    Status->setGeometry(tw(240, 7800, 9495, 255));
    lblLigneChangee = nomme(new QLabel(fond), "lblLigneChangee");
    lblLigneChangee->setWordWrap(true);
    lblLigneChangee->setTextFormat(Qt::PlainText);
    {
        QPalette rouge = lblLigneChangee->palette();
        rouge.setColor(QPalette::WindowText, Qt::darkRed);
        lblLigneChangee->setPalette(rouge);
    }
    // The line starts with no height and hidden; afficheReglageAnterieur gives it both text and
    // room.
    lblLigneChangee->setGeometry(tw(240, 8070, 9495, 0));
    lblLigneChangee->hide();
    // The height without the warning line is the base for every later resize, so that showing the
    // line several times does not add up.
    m_hauteurFond = m_fond->height();

    // Hints of the status line
    const auto indice = [](QWidget* w, const QString& texte) { w->setProperty("indice", texte); };
    // The hints are stored as a property on the widget, and afficheIndice reads them under that
    // same name. A control without one shows the hint of its nearest parent that has one.
    indice(Status, QStringLiteral("Help line"));
    indice(cmdQuitter, QStringLiteral("LeaveVORTELINE"));
    indice(cmdsave, QStringLiteral("Saving of the whole information(network + relay)"));
    indice(cmdprint, QStringLiteral("printing of the setting"));
    indice(cmdDiagnostics, QStringLiteral("Setting diagnostics"));
    indice(cmdextra, QStringLiteral("Relay setting"));
    indice(cmdhelp, QStringLiteral("a little help on the icons"));
    indice(chkcercles, QStringLiteral("complet circles (in dotted lines)"));
    indice(chklabels, QStringLiteral("nevralgic points, with their name"));
    indice(chkpoints, QStringLiteral("Nevralgic points"));
    for (QWidget* w : {static_cast<QWidget*>(chkmaximal), static_cast<QWidget*>(chkmonophasé),
                       static_cast<QWidget*>(panel3d1)})
        indice(w, QStringLiteral("Choice of load report defining the transit area"));
    indice(chktriphasé, QStringLiteral("Choice of the load report defining the transit area"));
    indice(chkpanneauprotection, QStringLiteral("Each value is set separately"));
    indice(chkréglertout,
           QStringLiteral("The modification of a value re-initialise the calculation of the other values"));
    indice(panHelp, QStringLiteral("A little help on the icons..."));
    for (int k = 1; k <= 4; ++k) indice(Frame3D[k], QStringLiteral("A little help on the icons..."));
    for (QLabel* l : Label2) indice(l, QStringLiteral("A little help on the icons..."));
    for (QLabel* l : Picture2) indice(l, QStringLiteral("A little help on the icons..."));
    indice(printbar, QStringLiteral("Bar of printing progress"));
    indice(printstatus, QStringLiteral("Messages (printing, zoom)"));
    indice(Label1, QStringLiteral("VELDRA - VORTELINE"));
    const char* const nomsOutils[] = {"no drawing",
                                      "text insertion",
                                      "free hand drawing (Shift-click for the drawing menu)",
                                      "rubber",
                                      "circles (Shift-click for the drawing menu)",
                                      "straight lines (Shift-click for the drawing menu)"};
    for (int i = 0; i < 6; ++i) indice(cmdoption[i], QStringLiteral("Drawing option : ") + nomsOutils[i]);
    indice(this, QString::fromUtf8(indiceFond));
    indice(fond, QString::fromUtf8(indiceFond));
    // Runs once the controls exist, since only widgets already created get mouse tracking, without
    // which they report no moves while no button is held.
    surveille(this);

    // Commands
    connect(cmdprint, &QPushButton::clicked, this, [this] { cmdprint_Click(); });
    connect(cmdsave, &QPushButton::clicked, this, [this] { cmdsave_Click(); });
    connect(cmdDiagnostics, &QPushButton::clicked, this, [this] { cmdDiagnostics_Click(); });
    connect(cmdextra, &QPushButton::clicked, this, [this] { cmdextra_Click(); });
    connect(cmdhelp, &QPushButton::toggled, this, [this](bool en) {
        if (en)
            panHelp->raise();
        else
            panHelp->lower();
    });
    for (QAbstractButton* b : {chkcercles, chklabels, chkpoints})
        connect(b, &QAbstractButton::toggled, this, [] { piegeErreur(rafraichitTrace); });
    // Both flags are set before the unload: the user is leaving the program and not changing
    // substation, the reverse of what mnuChangerPoste_Click records.
    connect(cmdQuitter, &QPushButton::clicked, this, [this] {
        core.changementPoste = false;
        core.demandeQuitter = true;
        decharge();
    });

    // Goes through the toolbar button, so that saving has one path and the button is released at
    // its end.
    connect(mnuSauvegarde, &QAction::triggered, this, [this] { cmdsave->click(); });
    connect(mnuChangerPoste, &QAction::triggered, this, [this] { mnuChangerPoste_Click(); });
    connect(mnuQuitter, &QAction::triggered, this, [this] { decharge(); });
    connect(mnuImprimer, &QAction::triggered, this, [this] { mnuImprimer_Click(); });
    connect(mnuAPropos, &QAction::triggered, this, [] { piegeErreur(afficheAPropos); });
    connect(mnuClearScreen, &QAction::triggered, this, [] { retrace(); });
    // Shared by the three immediate zooms: changes the scale, redraws, then marks the data as
    // modified, so a zoom counts as a change.
    const auto zoom = [](void (*operation)()) {
        piegeErreur([&] {
            operation();
            retrace();
            core.donneesModifiees = true;
        });
    };
    connect(mnuZoomIdéal, &QAction::triggered, this, [zoom] { zoom(zoomIdeal); });
    connect(mnuZoomIn, &QAction::triggered, this, [zoom] { zoom(zoomAvant); });
    connect(mnuZoomOut, &QAction::triggered, this, [zoom] { zoom(zoomArriere); });
    connect(mnuCustomZoom, &QAction::triggered, this, [] {
        // Nothing is redrawn yet: this only announces a zoom by frame and adapts the pointer to
        // it.
        trace.zoomCadre = true;
        ajustePointeur();
    });

    creeLegende();
    brancheOutils();
    brancheTransit();

    // The window sees every key before its controls.
    qApp->installEventFilter(this);
}

// QWidget destroys the controls after this destructor: until then they still
// get events (focus, enter and leave, hiding), which must reach nothing that
// reads this window.
frmDémarre::~frmDémarre() {
    // Comes first, so that deleting the filters below can no longer send events back into this
    // window's eventFilter.
    qApp->removeEventFilter(this);
    delete m_filtreLegende;
    delete m_filtreTransit;
    debrancheOutils();
}

void frmDémarre::surveille(QWidget* w) {
    // The plot and the legend keep their own pointer handling.
    if (w == panCaractéristique || w == Frame3) return;
    w->setMouseTracking(true);
    // Children that are windows themselves, such as the menus, are left out; the others are
    // visited recursively.
    for (QObject* o : w->children())
        if (auto* enfant = qobject_cast<QWidget*>(o); enfant && !enfant->isWindow()) surveille(enfant);
}

QLabel* frmDémarre::picText(int i) const { return imgCaractéristique->etiquette(i); }

void frmDémarre::chargement() {
    // Raised for the whole set-up below, in which options are chosen by code and not by the user.
    chargementEnCours = true;
    piegeErreur([&] {
        setWindowTitle(avecBoutProtection(titreFenetre()));
        centreFeuille(this);
        mnutroisbouts->setEnabled(selection.lignePiquee);
        // The two entries are never enabled together: a line with lignePiquee gets only the
        // three-ended one, the others only the two-ended one. With typeLiaison 3 and no
        // lignePiquee both are grey.
        mnudeuxbouts->setEnabled(reseau.typeLiaison != 3 && !selection.lignePiquee);
        // An empty family would give no usable font, so the label then keeps the one it has.
        if (!font().family().isEmpty()) {
            QFont f(font().family());
            f.setPointSize(8);
            f.setBold(false);
            picText(0)->setFont(f);
        }
        afficheLegende();
        initTrace();
        trace.outilDessin = 1;
        ajustePointeur();
        if (core.modeReglerTout)
            choisitReglerTout();
        else
            choisitModifier();
        // The stored case is first replaced by one that is on offer, and only then ticked, so that
        // no greyed option is chosen. If optionTransit knows no button for it, none is ticked.
        reseau.casTransit = casOffert(reseau.casTransit);
        if (QRadioButton* o = optionTransit(this, reseau.casTransit)) choisitOption(o);
        activeVues(static_cast<int16_t>(selection.typeProtection));
        rafraichitTrace();
        // When nothing was drawn and the relay is not computed, the network counts as not drawn
        // either. imprime tests this flag and then refreshes before it prints.
        if (!trace.traceFait && !reglages.calcul.calcule()) trace.reseauTrace = false;
        core.nouvelleSelection = false;
        // Lowered before initOptionsDefaut, which thus runs as after a finished load.
        chargementEnCours = false;
        initOptionsDefaut();
    });
    // Repeated outside the guarded block: an error above would skip the first reset and leave the
    // window marked as loading.
    chargementEnCours = false;
}

// True here would cancel the unload. The function called reads the other way round by name, but it
// returns false, so the window closes.
bool frmDémarre::refuseFermeture() { return autoriseFermeture(); }

void frmDémarre::dechargement() {
    if (core.diagnosticsAffiches) ::decharge<frmDiagnostics>();
}

// Without a main window there is nothing to update, so callers need not check. This form takes the
// sentence from the current setting, the other one is given it.
void majReglageAnterieur() {
    if (frmDémarre* f = instanceFeuille<frmDémarre>().data()) f->afficheReglageAnterieur();
}

void majReglageAnterieur(const QString& phrase) {
    if (frmDémarre* f = instanceFeuille<frmDémarre>().data()) f->afficheReglageAnterieur(phrase);
}

void frmDémarre::afficheReglageAnterieur() {
    afficheReglageAnterieur(assiseReglage(selection.typeProtection).phrase());
}

// The sentence is taken by value because it is extended here. An empty one hides the line and
// gives its room back.
void frmDémarre::afficheReglageAnterieur(QString t) {
    if (!t.isEmpty())
        t += QStringLiteral(" The plot draws it over that line, and its pages print it so, until it is confirmed "
                            "again (\"set\", OK).");
    // Nothing is resized when both text and visibility already fit. isHidden is used because
    // isVisible would also answer false as long as the window itself is not shown.
    if (t == lblLigneChangee->text() && lblLigneChangee->isHidden() == t.isEmpty()) return;
    lblLigneChangee->setText(t);
    // The window grows under the hint line by the lines the sentence takes.
    const int hauteur = t.isEmpty() ? 0 : lblLigneChangee->heightForWidth(lblLigneChangee->width()) + 4;
    // If the sentence needs 32 pixels, the label gets 36 and the client area grows from 556 to
    // 592; an empty sentence brings it back to 556.
    lblLigneChangee->resize(lblLigneChangee->width(), hauteur);
    lblLigneChangee->setVisible(!t.isEmpty());
    m_fond->resize(m_fond->width(), m_hauteurFond + hauteur);
    // The window has a fixed size, so it does not follow its client area by itself.
    setFixedSize(width(), barreMenus->height() + m_fond->height());
}

void frmDémarre::choisitModifier() { choisitOption(chkpanneauprotection); }
void frmDémarre::choisitReglerTout() { choisitOption(chkréglertout); }

bool frmDémarre::refuseSansReseau() {
    // An empty text means that nothing about the network is left to confirm, and the caller may go
    // on.
    const QString reste = texteReseauAConfirmer(selection.typeProtection);
    if (reste.isEmpty()) return false;
    core.titreMessage = QStringLiteral("VORTELINE : Attention");
    // The text is carried on after a comma, so texteReseauAConfirmer has to return a phrase
    // without a final full stop.
    core.texteMessage = reste + QStringLiteral(", then set the relay.");
    core.iconeMessage = 3;
    afficheMessage();
    return true;
}

void frmDémarre::cmdextra_Click() {
    piegeErreur([&] {
        if (refuseSansReseau()) return;
        // The setting needs a load case. With none ticked, the first suitable one is chosen,
        // starting from the case in the state.
        if (!chktriphasé->isChecked() && !chkmonophasé->isChecked() && !chkmaximal->isChecked())
            if (QRadioButton* o = optionTransit(this, casOffert(reseau.casTransit))) choisitOption(o);
        chargeProtection(false);
        // After a completed setting the mode goes to Modify; at -1 the mode stays as the user left
        // it.
        if (core.numeroErreur != -1) choisitModifier();
    });
}

void frmDémarre::cmdsave_Click() {
    piegeErreur([&] {
        core.sauvegardeEnCours = true;
        sauveTout();
    });
    // The button is checkable and stays down after a click. It is released outside the guarded
    // block, so that a failed save releases it too.
    cmdsave->setChecked(false);
}

void frmDémarre::cmdDiagnostics_Click() {
    // A click toggles the button, so it could come up just as the window opens; this holds it down
    // in either case.
    cmdDiagnostics->setChecked(true);
    piegeErreur([&] { montreModal(charge<frmDiagnostics>()); });
}

void frmDémarre::cmdprint_Click() { imprime(true); }

void frmDémarre::imprime(bool demandeOptions) {
    piegeErreur([&] {
        frmImpress->show();
        Logo->hide();
        // The print needs a drawn network, so one is made first if the flag says there is none.
        if (!trace.reseauTrace) rafraichitTrace();
        printstatus->setText(QStringLiteral("printing of the setting"));
        // Escape raises this flag during a print. It is lowered before each run, or an earlier
        // cancellation would stop this one as well.
        impression.impressionAnnulee = false;
        if (demandeOptions) montreOptionsImpression();
        // At -1 the options were not accepted, so nothing is printed, but the restoring steps
        // below still run.
        if (core.numeroErreur != -1) imprimeDemarre();
    });
    // These steps stand outside the guarded block so that button, pointer and logo come back after
    // a failed or cancelled print too.
    cmdprint->setChecked(false);
    pointeurParDefaut();
    Logo->show();
    frmImpress->hide();
}

void frmDémarre::mnuImprimer_Click() {
    piegeErreur([&] {
        // Reset because it is tested below, where a -1 left by an earlier command would stop the
        // print.
        core.numeroErreur = 0;
        montreOptionsImpression();
        sauveOptionsIni();
        // The options were just asked for: the print runs without asking
        // them a second time.
        if (core.numeroErreur != -1) imprime(false);
    });
}

void frmDémarre::mnuChangerPoste_Click() {
    // Values typed for this relay that OK could not confirm are lost once
    // another selection takes the settings: asked first.
    const int32_t modele = selection.typeProtection;
    // Both conditions must hold: the last OK failed, and the failed values belong to the current
    // relay model. Otherwise the change goes ahead without a question.
    if (reglages.calcul.okEchoue() && reglagesEnEchecPour(modele)) {
        core.titreMessage = nomProduit + QStringLiteral(" : confirmer");
        core.iconeMessage = 3;
        core.texteMessage =
            QStringLiteral("The %1 setting of this relay holds values you typed that OK could not confirm: its "
                           "calculation failed. Another selection drops them.\r\nChange: leave this selection. "
                           "Stay: back to the setting (\"set\") to mend them.")
                .arg(core.nomsModeles[size_t(modele)]);
        core.boutonsMessage = {QStringLiteral("&Change"), QStringLiteral("&Stay"), QString()};
        // Enter, as Escape, stays.
        core.defautMessage = 1;
        // The answer is the position of the button: 0 is Change, and whatever else comes back
        // keeps the selection.
        if (poseQuestion() != 0) return;
    }
    // The flags are set before the unload. The lines after it touch only core and no member of
    // this window.
    core.demandeQuitter = false;
    core.changementPoste = true;
    decharge();
    core.traceInitialise = false;
    core.fenetreInitialisee = false;
    core.metriquesInitialisees = false;
}

void frmDémarre::toucheFrappee(int code) {
    piegeErreur([&] {
        // Typing: a text label is being edited with the text tool.
        const bool saisie = trace.etiquetteCourante != 0 && trace.outilDessin == 1;
        // Enter ends the label being typed; at other times it presses the "set" button.
        if (code == 13) {
            if (saisie)
                termineTexte();
            else
                cmdextra->click();
            ajustePointeur();
        } else if (code == 27) {
            // Escape first drops the label being typed. Otherwise it asks a running print to stop,
            // by a flag only, and with neither under way it does nothing.
            if (saisie) {
                abandonneTexte();
                ajustePointeur();
            } else if (trace.jaugeActive) {
                impression.impressionAnnulee = true;
            }
        } else if (saisie && (code == 8 || code >= 32)) {
            // Codes below 32 other than 8, 13 and 27 never get here. With "AB" in the label, 8
            // leaves "A" and 67 makes "ABC"; 8 on an empty label leaves it empty.
            QLabel* l = etiquetteTrace(trace.etiquetteCourante);
            if (!l) leveErreur(errIndice);
            QString texte = l->text();
            if (code == 8)
                texte.chop(1);
            else
                texte += QChar(code);
            l->setText(texte);
            // The label does not grow by itself, so without this the added characters would be cut
            // off.
            l->adjustSize();
        }
    });
}

void frmDémarre::afficheIndice(QWidget* controle) {
    // Climbs from the control under the pointer to the first hint found: the logo has none and so
    // shows that of the background.
    for (QWidget* w = controle; w; w = w->parentWidget()) {
        const QVariant v = w->property("indice");
        if (v.isValid()) {
            Status->setText(v.toString());
            // Over the bare background or the window itself the pointer set by a tool or a wait is
            // dropped.
            if (w == this || w == m_fond) pointeurParDefaut();
            return;
        }
        if (w == this) return;
    }
}

bool frmDémarre::eventFilter(QObject* o, QEvent* e) {
    switch (e->type()) {
    case QEvent::KeyPress: {
        // A negative code means that the key is not for this window to handle, so it goes on its
        // normal way. Any other is consumed, and the control with the focus does not see it.
        const int code = toucheDeFenetre(this, o, e);
        if (code < 0) break;
        toucheFrappee(code);
        return true;
    }
    case QEvent::MouseMove: {
        auto* m = static_cast<QMouseEvent*>(e);
        // Moves with a button held belong to a drag and must reach the control concerned.
        if (m->buttons() != Qt::NoButton) break;
        auto* w = qobject_cast<QWidget*>(o);
        // The filter sees the events of the whole application, so those of other windows are
        // sorted out before anything is done.
        if (!w || !(w == this || isAncestorOf(w))) break;
        // The plot, the legend and the menu bar keep their own moves.
        if (w == panCaractéristique || panCaractéristique->isAncestorOf(w) || w == Frame3 || Frame3->isAncestorOf(w) ||
            w == barreMenus)
            break;
        afficheIndice(w);
        return true;
    }
    case QEvent::MouseButtonPress: {
        // A beep for the help panel, its frames and texts and the progress boxes.
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || !(w == this || isAncestorOf(w))) break;
        const QString nom = w->objectName();
        if (w == printbar || w == printstatus) {
            // The press still reaches the progress box, whereas one on the help panel or its
            // frames stops after the beep.
            QApplication::beep();
        } else if (nom.startsWith(QStringLiteral("Frame3D")) || nom.startsWith(QStringLiteral("Label2(")) ||
                   w == panHelp) {
            QApplication::beep();
            return true;
        }
        break;
    }
    default: break;
    }
    return Feuille::eventFilter(o, e);
}
