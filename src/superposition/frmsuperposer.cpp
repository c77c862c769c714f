// The superposition window: its controls, its opening and the two drawings
// every command ends in (the ideal zoom over both relays, the full redraw).
#include "superposition/frmsuperposer.h"
#include "core/erreurs.h"
#include "core/messages.h"
#include "core/options.h"
#include "core/variables.h"
#include "relaycalc/reglages.h"
#include "network/calcul.h"
#include "network/donnees_reseau.h"
#include "network/fenetres_reseau.h"
#include "persistence/fichier_ini.h"
#include "core/selection.h"
#include "plot/axes.h"
#include "plot/icones.h"
#include "plot/surface.h"
#include "plot/trace.h"
#include "superposition/constructeurs_sup.h"
#include "superposition/dessin_sup.h"
#include "superposition/emplacements.h"
#include "superposition/etat_superposition.h"
#include "superposition/superposition.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <cmath>

namespace {

// Returns the concrete type it was given, so a control can be created, named and stored in its
// member in one expression.
template <class T>
T* nomme(T* w, const QString& nom) {
    w->setObjectName(nom);
    return w;
}

// Position codes (relay 1, relay 2) of the arrangements 1..7.
constexpr int16_t dispositions[8][2] = {{0, 0}, {1, 1}, {1, 2}, {2, 1}, {1, 3}, {3, 1}, {1, 4}, {4, 1}};
// Indexed by arrangement number like the position codes above, with entry 0 unused. Qt compares
// object names case-sensitively, so the mixed capitals are part of the names.
const char* const nomsDispositions[8] = {"",         "cmdPlace1", "cmdPlace2", "cmdPlace3",
                                         "CmdPlace4", "cmdPlace5", "CmdPlace6", "CmdPlace7"};

// The picture of an arrangement: the line, each relay as an arrow at its
// end looking along or against it; the chosen picture stands in relief.
QPixmap dessinDisposition(int a, bool choisie) {
    QPixmap px(96, 40);
    px.fill(QColor(0xC0, 0xC0, 0xC0));
    QPainter p(&px);
    p.setRenderHint(QPainter::Antialiasing);
    // Light top and left edges with dark bottom and right ones make the picture look raised.
    if (choisie) {
        p.setPen(Qt::white);
        p.drawLine(0, 0, 95, 0);
        p.drawLine(0, 0, 0, 39);
        p.setPen(Qt::darkGray);
        p.drawLine(95, 0, 95, 39);
        p.drawLine(0, 39, 95, 39);
    }
    p.setPen(QPen(Qt::black, 2));
    p.drawLine(14, 22, 82, 22);
    const auto fleche = [&](int position, const QColor& couleur, int decalage) {
        // Codes 3 and 2 stand at the far end, codes 2 and 4 look back.
        const bool loin = position == 2 || position == 3;
        // Code 2 is both far and looking back: its arrow starts at x = 82, has its tip at 66 and
        // its barbs at 71. Code 4 starts at 14 and points left, to -2, so its tip is cut off by
        // the picture's edge.
        const bool retour = position == 2 || position == 4;
        const double x = loin ? 82 : 14;
        const double sens = retour ? -1 : 1;
        const double y = 22 + decalage;
        p.setPen(QPen(couleur, 2));
        p.drawLine(QPointF(x, y), QPointF(x + 16 * sens, y));
        p.drawLine(QPointF(x + 16 * sens, y), QPointF(x + 11 * sens, y - 4));
        p.drawLine(QPointF(x + 16 * sens, y), QPointF(x + 11 * sens, y + 4));
    };
    // Relay 1 is drawn above the line at y = 12 and relay 2 below it at y = 30, which keeps the
    // arrows apart when both stand at the same end. These colours are fixed and do not follow the
    // relay colours of the options.
    fleche(dispositions[a][0], QColor(200, 0, 0), -10);
    fleche(dispositions[a][1], QColor(0, 140, 0), 8);
    return px;
}

// The same place for a pair of pictures.
QRect g(int x, int y, int w, int h) { return QRect(x, y, w, h); }

}  // namespace

// Builds the controls only; settings, colours and the drawing come with chargement(). The menus
// are made first because the height of their bar decides where the rest of the window begins.
frmsuperposer::frmsuperposer() {
    setObjectName("frmsuperposer");
    creeMenus();
    const int hauteurMenus = barreMenus->sizeHint().height();
    m_fond = nomme(new QWidget(this), "fond");
    m_fond->setGeometry(0, hauteurMenus, 720, 540);
    barreMenus->setGeometry(0, 0, m_fond->width(), hauteurMenus);
    // The controls have absolute positions and no layout, so the window is kept at one size.
    setFixedSize(m_fond->width(), hauteurMenus + m_fond->height());
    QWidget* fond = m_fond;

    // Tools and print above the plot
    auto* outils = nomme(new QFrame(fond), "Panel3D4");
    outils->setFrameShape(QFrame::Panel);
    outils->setFrameShadow(QFrame::Raised);
    outils->setGeometry(g(16, 6, 226, 38));
    // The place in this list is the index of the button in cmdoption, so reordering the icons
    // changes which index each picture stands for.
    const Icone images[] = {iPointeur, iTexte, iMainLevee, iGomme, iCercles, iDroites};
    for (int i = 0; i < 6; ++i) {
        cmdoption[size_t(i)] = nomme(new QPushButton(outils), nomIndexe("cmdoption", i));
        cmdoption[size_t(i)]->setIcon(QIcon(dessineIcone(images[i])));
        cmdoption[size_t(i)]->setCheckable(true);
        cmdoption[size_t(i)]->setFocusPolicy(Qt::NoFocus);
        cmdoption[size_t(i)]->setGeometry(g(6 + 36 * i, 5, 32, 28));
    }
    cmdprint = nomme(new QPushButton(fond), "cmdprint");
    cmdprint->setIcon(QIcon(dessineIcone(iImprime)));
    cmdprint->setCheckable(true);
    cmdprint->setFocusPolicy(Qt::NoFocus);
    cmdprint->setGeometry(g(252, 6, 40, 38));

    // The plot
    panCaractéristique = nomme(new QFrame(fond), "panCaractéristique");
    panCaractéristique->setFrameShape(QFrame::Panel);
    panCaractéristique->setFrameShadow(QFrame::Sunken);
    panCaractéristique->setGeometry(g(16, 50, 429, 429));
    imgCaractéristique = nomme(new SurfaceTrace(panCaractéristique), "imgCaractéristique");
    imgCaractéristique->setGeometry(g(3, 3, 423, 423));
    // Created after the plot in the same frame, which puts it above the plot in Qt's stacking
    // order.
    coordonnées = nomme(new QLabel(panCaractéristique), "coordonnées");
    coordonnées->setAutoFillBackground(true);
    coordonnées->move(16, 8);
    coordonnées->hide();

    creePanneaux(fond);

    Status = nomme(new QPushButton(QStringLiteral("bienvenue"), fond), "Status");
    Status->setFocusPolicy(Qt::NoFocus);
    Status->setStyleSheet(QStringLiteral("text-align: left; padding-left: 4px;"));
    Status->setGeometry(g(16, 510, 688, 22));

    brancheOutils();
    // Hints follow the mouse over every control but the plot.
    std::function<void(QWidget*)> suit = [&](QWidget* w) {
        // Stopping here leaves out the frame and, since the walk goes no deeper, the plot and the
        // coordinates label inside it.
        if (w == panCaractéristique) return;
        // Without tracking, Qt sends mouse moves to a widget only while a button is held down.
        w->setMouseTracking(true);
        for (QObject* o : w->children())
            if (auto* enfant = qobject_cast<QWidget*>(o); enfant && !enfant->isWindow()) suit(enfant);
    };
    // Has to come after the controls are created: one added later would not be reached by this
    // walk. Child windows such as the zoom menu are passed over.
    suit(this);
    // Installed on the application, the filter sees the events of other windows too, so it must be
    // removed before this object goes away.
    qApp->installEventFilter(this);
}

// The controls outlive this destructor (QWidget destroys them): their events
// must reach nothing that reads this window.
frmsuperposer::~frmsuperposer() {
    // dechargement() may already have removed the filter; Qt ignores a removal when none is
    // installed.
    qApp->removeEventFilter(this);
    debrancheOutils();
}

// Creates the menus and their actions first and connects them afterwards. The entries that come in
// pairs or series share one handler, which receives the relay number or the colour index.
void frmsuperposer::creeMenus() {
    barreMenus = nomme(new QMenuBar(this), "barreMenus");
    mnuposte = nomme(barreMenus->addMenu(QStringLiteral("&poste")), "mnuposte");
    mnusauve1 = nomme(mnuposte->addAction(QStringLiteral("sauvegarder les réglages du poste 1")), "mnusauve1");
    mnusauve1->setShortcut(QKeySequence(Qt::Key_F1));
    mnusauve2 = nomme(mnuposte->addAction(QStringLiteral("sauvegarder les réglages du poste 2")), "mnusauve2");
    mnusauve2->setShortcut(QKeySequence(Qt::Key_F2));
    mnuposte->addSeparator();
    mnuchangerposte = nomme(mnuposte->addAction(QStringLiteral("&Changer")), "mnuchangerposte");
    mnuposte->addSeparator();
    mnuquitter = nomme(mnuposte->addAction(QStringLiteral("&Quitter")), "mnuquitter");

    mnucouleurs = nomme(barreMenus->addMenu(QStringLiteral("&Tracé")), "mnucouleurs");
    const char* const couleurs[] = {"Poste &1", "poste &2", "Image de la &Ligne", "Origine du poste aval"};
    // The colour entries are numbered from 9, hence i - 9 into the captions: 9 is "Poste &1" and
    // 12 the origin of the downstream substation. The same number goes to mnucouleur_Click.
    for (int i = 9; i <= 12; ++i)
        mnucouleur[size_t(i)] =
            nomme(mnucouleurs->addAction(QString::fromUtf8(couleurs[i - 9])), nomIndexe("mnucouleur", i));
    mnucouleurs->addSeparator();
    mnuimprimer = nomme(mnucouleurs->addAction(QStringLiteral("Imprimer")), "mnuimprimer");
    mnuimprimer->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    mnuapropos = nomme(barreMenus->addAction(QStringLiteral("&A propos")), "mnuapropos");

    // Belongs to the window but is not added to the menu bar, so it has to be opened separately.
    mnuzoom = nomme(new QMenu(QStringLiteral("Zoom"), this), "mnuzoom");
    mnuclearscreen = nomme(mnuzoom->addAction(QStringLiteral("&Redessiner")), "mnuclearscreen");
    mnuzoomidéal = nomme(mnuzoom->addAction(QStringLiteral("Zoom &idéal")), "mnuzoomidéal");
    mnuzoomin = nomme(mnuzoom->addAction(QStringLiteral("Zoom +")), "mnuzoomin");
    mnuzoomout = nomme(mnuzoom->addAction(QStringLiteral("Zoom -")), "mnuzoomout");
    mnucustomzoom = nomme(mnuzoom->addAction(QStringLiteral("&Zoom")), "mnucustomzoom");

    connect(mnusauve1, &QAction::triggered, this, [this] { mnusauve_Click(1); });
    connect(mnusauve2, &QAction::triggered, this, [this] { mnusauve_Click(2); });
    connect(mnuchangerposte, &QAction::triggered, this, [this] { mnuchangerposte_Click(); });
    connect(mnuquitter, &QAction::triggered, this, [this] { decharge(); });
    for (int i = 9; i <= 12; ++i)
        connect(mnucouleur[size_t(i)], &QAction::triggered, this, [this, i] { mnucouleur_Click(i); });
    connect(mnuimprimer, &QAction::triggered, this, [this] { mnuimprimer_Click(); });
    connect(mnuapropos, &QAction::triggered, this, [] { afficheAPropos(); });
    // The trap keeps an error from travelling back through Qt's signal delivery, which does not
    // support exceptions. If the first redraw fails, the second is not run.
    connect(mnuclearscreen, &QAction::triggered, this, [this] {
        piegeSup([&] {
            retrace();
            retraceSuperposition();
        });
    });
    connect(mnuzoomidéal, &QAction::triggered, this, [this] { zoomMenu(zoomIdeal); });
    connect(mnuzoomin, &QAction::triggered, this, [this] { zoomMenu(zoomAvant); });
    connect(mnuzoomout, &QAction::triggered, this, [this] { zoomMenu(zoomArriere); });
    // Only arms the framed zoom and updates the pointer; the window of the plot does not change
    // yet.
    connect(mnucustomzoom, &QAction::triggered, this, [] {
        piegeSup([] {
            trace.zoomCadre = true;
            ajustePointeur();
        });
    });
}

// Builds the right-hand side of the window. The three group boxes are given the same rectangle, so
// one at a time is meant to be visible; chargement() starts with the arrangements shown and the
// other two hidden.
void frmsuperposer::creePanneaux(QWidget* fond) {
    const QRect place = g(460, 50, 244, 300);

    // Identification of the two settings
    frmpostsélec = nomme(new QGroupBox(QStringLiteral("Postes sélectionnés"), fond), "frmpostsélec");
    frmpostsélec->setGeometry(place);
    // Read-only because the texts come from the settings' identities through
    // afficheIdentification().
    const auto boite = [&](const QString& nom, int y) {
        auto* b = nomme(new QLineEdit(frmpostsélec), nom);
        b->setReadOnly(true);
        b->setGeometry(g(16, y, 212, 22));
        return b;
    };
    Poste1 = nomme(new QLabel(QStringLiteral("Poste 1"), frmpostsélec), "Poste1");
    Poste1->setGeometry(g(10, 22, 120, 18));
    RapPoste1 = boite("RapPoste1", 42);
    RapDépart1 = boite("RapDépart1", 66);
    RapPiquage1 = boite("RapPiquage1", 90);
    RapProtection1 = boite("RapProtection1", 114);
    Poste2 = nomme(new QLabel(QStringLiteral("Poste 2"), frmpostsélec), "Poste2");
    Poste2->setGeometry(g(10, 152, 120, 18));
    RapPoste2 = boite("RapPoste2", 172);
    RapDépart2 = boite("RapDépart2", 196);
    RapPiquage2 = boite("RapPiquage2", 220);
    RapProtection2 = boite("RapProtection2", 244);

    // Display switches
    frmaffiche = nomme(new QGroupBox(QStringLiteral("Affichage des postes sélectionnés"), fond), "frmaffiche");
    frmaffiche->setGeometry(place);
    txtP1 = nomme(new QLabel(QStringLiteral("Poste 1"), frmaffiche), "txtP1");
    txtP1->setGeometry(g(146, 24, 44, 18));
    txtP2 = nomme(new QLabel(QStringLiteral("Poste 2"), frmaffiche), "txtP2");
    txtP2->setGeometry(g(194, 24, 44, 18));
    // Entry 0 is empty so that the index is the kind number, the same one that indexes the display
    // switches and the sample lines.
    const char* const noms[7] = {"", "txtTransit2", "txtZoneanti", "txtmono", "txttri", "txtZones", "txtdir"};
    const char* const libelles[7] = {"",
                                     "Image de la ligne",
                                     "caractéristique d'antipompage",
                                     "mise en route sur report monophasé",
                                     "mise en route sur report équilibré",
                                     "Zones",
                                     "Directionnel"};
    for (int k = 1; k <= 6; ++k) {
        // Rows are 38 apart: kind 1 starts at 48 and kind 6 at 238, which still fits the box's
        // height of 300.
        const int y = 48 + 38 * (k - 1);
        libelleGenre[size_t(k)] = nomme(new Cliquable(frmaffiche, QString::fromUtf8(libelles[k])), noms[k]);
        libelleGenre[size_t(k)]->setWordWrap(true);
        libelleGenre[size_t(k)]->setGeometry(g(8, y, 134, 34));
        for (int relais = 1; relais <= 2; ++relais) {
            const int x = relais == 1 ? 150 : 198;
            auto* l = nomme(new QFrame(frmaffiche), nomIndexe(relais == 1 ? "Line1" : "Line2", k));
            l->setGeometry(g(x, y + 15, 32, 4));
            l->setAutoFillBackground(true);
            // The sample line is only 4 pixels high, so a click area of 40 by 24 is centred over
            // it and raised to receive the mouse. The areas of the two relays, 146 to 186 and 194
            // to 234, do not overlap.
            auto* a = nomme(new Cliquable(frmaffiche), nomIndexe(relais == 1 ? "autL1" : "autL2", k));
            a->setGeometry(g(x - 4, y + 5, 40, 24));
            a->raise();
            (relais == 1 ? Line1 : Line2)[size_t(k)] = l;
            (relais == 1 ? autL1 : autL2)[size_t(k)] = a;
            // relais and k are captured by value: they are loop variables and no longer exist when
            // the click comes.
            a->clic = [this, relais, k] { autL_Click(relais, k); };
        }
        libelleGenre[size_t(k)]->clic = [this, k] { libelleGenre_Click(k); };
    }

    // Relative arrangements: two columns, four rows, cmdPlace1 alone on the first.
    frmposition = nomme(new QGroupBox(QStringLiteral("Position des protections"), fond), "frmposition");
    frmposition->setGeometry(place);
    for (int a = 1; a <= 7; ++a) {
        // Even numbers go to the right column and odd ones to the left. Arrangement 2 gets row 1,
        // column 3 % 2 = 1, so it stands at (126, 92), and arrangement 3 gets row 1, column 0, at
        // (14, 92).
        const int rang = a / 2, colonne = a == 1 ? 0 : (a + 1) % 2;
        const QRect r = g(14 + 112 * colonne, 26 + 66 * rang, 100, 44);
        // The plain picture (0) and the raised one (1) lie on the same spot and answer the same
        // click; choisitDisposition() shows one and hides the other. Until it is first called, the
        // plain ones are visible.
        for (int i = 0; i <= 1; ++i) {
            auto* c = nomme(new Cliquable(frmposition), nomIndexe(nomsDispositions[a], i));
            c->setPixmap(dessinDisposition(a, i == 1));
            c->setGeometry(r);
            c->setVisible(i == 0);
            c->clic = [this, a] { cmdPlace_Click(a); };
            cmdPlace[size_t(a)][size_t(i)] = c;
        }
    }

    cmdpostes = nomme(new QPushButton(QStringLiteral("Détail des Postes"), fond), "cmdpostes");
    cmdpostes->setGeometry(g(460, 356, 120, 28));
    cmdaffiche = nomme(new QPushButton(QStringLiteral("Modifier l'affichage"), fond), "cmdaffiche");
    cmdaffiche->setGeometry(g(584, 356, 120, 28));
    connect(cmdpostes, &QPushButton::clicked, this, [this] { basculePanneau(cmdpostes); });
    connect(cmdaffiche, &QPushButton::clicked, this, [this] { basculePanneau(cmdaffiche); });

    Frame3D2 = nomme(new QGroupBox(QStringLiteral("réglage de protections"), fond), "Frame3D2");
    Frame3D2->setGeometry(g(460, 392, 244, 62));
    cmdregposte1 = nomme(new QPushButton(QStringLiteral("poste 1"), Frame3D2), "cmdregposte1");
    cmdregposte1->setGeometry(g(14, 24, 100, 28));
    cmdregposte2 = nomme(new QPushButton(QStringLiteral("poste2"), Frame3D2), "cmdregposte2");
    cmdregposte2->setGeometry(g(130, 24, 100, 28));
    // Background filling lets the relay colour appear that retraceSuperposition() puts into the
    // buttons' palette.
    for (QPushButton* b : {cmdregposte1, cmdregposte2}) b->setAutoFillBackground(true);
    connect(cmdregposte1, &QPushButton::clicked, this, [this] { cmdregposte_Click(1); });
    connect(cmdregposte2, &QPushButton::clicked, this, [this] { cmdregposte_Click(2); });

    cmdQuitter = nomme(new QPushButton(QStringLiteral("&Quitter"), fond), "cmdQuitter");
    cmdQuitter->setGeometry(g(584, 462, 120, 30));
    // Both flags are set before the window is unloaded, so that code running during or after the
    // unloading finds them. The menu's Quitter entry unloads the window without touching them.
    connect(cmdQuitter, &QPushButton::clicked, this, [this] {
        core.changementPoste = false;
        core.demandeQuitter = true;
        decharge();
    });
    connect(cmdprint, &QPushButton::clicked, this, [this] { cmdprint_Click(); });

    Etiquette1 = nomme(new QLabel(QStringLiteral("VORTELINE"), fond), "Etiquette1");
    QFont f = Etiquette1->font();
    f.setBold(true);
    Etiquette1->setFont(f);
    Etiquette1->setGeometry(g(460, 462, 120, 30));
}

QLabel* frmsuperposer::picText(int i) const { return imgCaractéristique->etiquette(i); }

// Works in two trapped stages. The first binds the plot to this window; the second loads, computes
// and saves both settings, fills the panels and draws. An error in the first is recorded and the
// second still runs, whereas an error reaching the second trap skips the rest of that stage.
void frmsuperposer::chargement() {
    reseau.chargementEnCours = true;
    piegeSup([&] {
        setWindowTitle(titreFenetre());
        centreFeuille(this);
        if (!font().family().isEmpty()) {
            QFont f(font().family());
            f.setPointSize(8);
            f.setBold(false);
            picText(0)->setFont(f);
        }
        // The plot binds to this window's picture at the set-up below.
        inscritSurfaceSuperposition(imgCaractéristique);
        core.traceInitialise = false;
        core.fenetreInitialisee = false;
        initTrace();
        trace.outilDessin = 1;
        ajustePointeur();
    });
    // Stands outside the traps so that the loading mark is taken down even when the first stage
    // has recorded an error.
    reseau.chargementEnCours = false;
    piegeSup([&] {
        // Must precede the loop, because the impedance step trusts a slot's copy only if it was
        // saved during this opening. When relay 2 is computed, relay 1's end comes from its fresh
        // copy and relay 2's from the live settings.
        superpo.sauveCetteOuverture = {};
        initOptionsDefaut();
        reglages.calcul.calculFini(true);
        trace.traceFait = false;
        trace.reseauTrace = false;
        core.modeReglerTout = false;
        // The order inside the loop matters: loading makes setting k current, the line totals are
        // computed from that live data, and the save then copies the live settings into the slot.
        // The save takes its slot from emplacementCourant and not from an argument, so that must
        // be set first.
        for (int k = 1; k <= 2; ++k) {
            superpo.emplacementCourant = int16_t(k);
            chargeReglagePoste(k);
            calculeImpedanceLigne(k);
            sauveCopieSuperposition();
        }
        // Comes after the loop because the bold name is chosen from the position saved in each
        // slot.
        afficheIdentification();
        frmpostsélec->hide();
        frmaffiche->hide();
        frmposition->show();
        cmdpostes->setText(QStringLiteral("Détail des Postes"));
        cmdaffiche->setText(QStringLiteral("Modifier l'affichage"));
        // Switches hidden in an earlier opening come back on, since this state outlives the
        // window.
        for (int k = 1; k <= 2; ++k) superpo.relais[size_t(k)].affiche.fill(true);
        colore();
        // Has to run before the fit: it sets the position codes by which the builders place the
        // two characteristics.
        preselectionne();
        zoomIdealDeux();
    });
}

// Takes back what the window lent to the shared plot state, so that later drawing does not reach a
// picture that is gone.
void frmsuperposer::dechargement() {
    inscritSurfaceSuperposition(nullptr);
    // Tested first, so that a plot already bound to another window's picture keeps its binding.
    if (trace.imageTrace == imgCaractéristique) trace.imageTrace = nullptr;
    trace.etiquetteCourante = 0;
    trace.nombreEtiquettes = 0;
    qApp->removeEventFilter(this);
}

// Texts, bold names and colours of the identification panel.
void frmsuperposer::afficheIdentification() {
    for (int k = 1; k <= 2; ++k) {
        const IdentiteReglage& id = identiteSup(k);
        const int16_t position = copie(k).positionProtection;
        const std::array<QLineEdit*, 4> boites = k == 1 ? std::array{RapPoste1, RapDépart1, RapPiquage1, RapProtection1}
                                                        : std::array{RapPoste2, RapDépart2, RapPiquage2, RapProtection2};
        const QString textes[4] = {id.nomPoste, id.nomDepart, id.nomPiquage, id.nomProtection};
        for (int i = 0; i < 4; ++i) {
            boites[size_t(i)]->setText(textes[i]);
            if (i < 3) {
                QFont f = boites[size_t(i)]->font();
                // The position numbers follow the order of the boxes: 0 makes the substation bold,
                // 1 the feeder, 2 the tap. The protection's name, box 3, is left out.
                f.setBold(position == i);
                boites[size_t(i)]->setFont(f);
            }
        }
    }
    colore();
}

// Relay colours of the panel, the column heads and the sample lines.
void frmsuperposer::colore() {
    // Labels take their text colour from WindowText and line edits from Text; setting both lets
    // one helper serve the two sorts of control.
    const auto texte = [](QWidget* w, int32_t c) {
        QPalette p = w->palette();
        p.setColor(QPalette::WindowText, couleurRvb(c));
        p.setColor(QPalette::Text, couleurRvb(c));
        w->setPalette(p);
    };
    const auto fondLigne = [](QWidget* w, int32_t c) {
        QPalette p = w->palette();
        p.setColor(QPalette::Window, couleurRvb(c));
        w->setPalette(p);
    };
    const EtatOptions& o = options;
    for (QWidget* w : {static_cast<QWidget*>(Poste1), static_cast<QWidget*>(RapPoste1),
                       static_cast<QWidget*>(RapDépart1), static_cast<QWidget*>(RapPiquage1),
                       static_cast<QWidget*>(RapProtection1), static_cast<QWidget*>(txtP1)})
        texte(w, o.couleurPoste1);
    for (QWidget* w : {static_cast<QWidget*>(Poste2), static_cast<QWidget*>(RapPoste2),
                       static_cast<QWidget*>(RapDépart2), static_cast<QWidget*>(RapPiquage2),
                       static_cast<QWidget*>(RapProtection2), static_cast<QWidget*>(txtP2)})
        texte(w, o.couleurPoste2);
    // The samples of kind 1 have the line colour for both relays, because imageLigne() draws with
    // it and not with the relay colours.
    fondLigne(Line1[1], o.couleurLigne);
    fondLigne(Line2[1], o.couleurLigne);
    for (int k = 2; k <= 6; ++k) {
        fondLigne(Line1[size_t(k)], o.couleurPoste1);
        fondLigne(Line2[size_t(k)], o.couleurPoste2);
    }
}

// Guesses the arrangement from the names alone: the feeder name is compared with the other
// setting's substation name, as if a feeder were called after the place it leads to.
void frmsuperposer::preselectionne() {
    const IdentiteReglage& a = superpo.identite1;
    const IdentiteReglage& b = superpo.identite2;
    // The tests go from the most to the least specific. Substation A with feeder B against
    // substation B with feeder A gives 2, two relays facing each other; if only A's feeder names
    // the other substation, the result is 4. The full exchange must therefore be tested before the
    // single matches. Names without any match stay at 1, and arrangements 3 and 7 are not reached
    // from here.
    int choisie = 1;
    if (a.nomPoste == b.nomPoste && a.nomDepart == b.nomDepart)
        choisie = 1;
    else if (a.nomPoste == b.nomPoste)
        choisie = 6;
    else if (a.nomDepart == b.nomPoste && a.nomPoste == b.nomDepart)
        choisie = 2;
    else if (a.nomDepart == b.nomPoste)
        choisie = 4;
    else if (b.nomDepart == a.nomPoste)
        choisie = 5;
    choisitDisposition(choisie);
}

// Arrangement a shown chosen with its position codes, the others not.
void frmsuperposer::choisitDisposition(int a) {
    // Changes the codes and the pictures only. The kept tables were built for the former codes, so
    // a build and a redraw must follow before the plot agrees.
    superpo.positionSup[1] = dispositions[a][0];
    superpo.positionSup[2] = dispositions[a][1];
    for (int i = 1; i <= 7; ++i) {
        cmdPlace[size_t(i)][0]->setVisible(i != a);
        cmdPlace[size_t(i)][1]->setVisible(i == a);
    }
}

// Rebuilds both characteristics, finds one window that holds them and redraws. An error that
// reaches the trap skips the remaining steps, the redraw included.
void frmsuperposer::zoomIdealDeux() {
    piegeSup([&] {
        // The builder takes no argument and works on this slot, so it is set before each call;
        // slot 2 remains current afterwards.
        superpo.emplacementCourant = 1;
        construitCaracteristique();
        superpo.emplacementCourant = 2;
        construitCaracteristique();
        const RelaisSup& r1 = superpo.relais[1];
        const RelaisSup& r2 = superpo.relais[2];
        // Adds a tenth to the extent, measured from zero, and brings it to whole ohms: 50 becomes
        // 55.
        const auto borne = [](double etendue) { return versEntier(ent(1.1 * etendue)); };
        int16_t gauche = borne(std::min(r1.rMin, r2.rMin));
        int16_t droite = borne(std::max(r1.rMax, r2.rMax));
        int16_t haut = borne(std::max(r1.xMax, r2.xMax));
        int16_t bas = borne(std::min(r1.xMin, r2.xMin));
        const int16_t w = versEntier(double(droite) - gauche);
        const int16_t h = versEntier(double(haut) - bas);
        // Widens the shorter side equally at both ends, because the picture is square and both
        // axes need the same scale. A width of 100 and a height of 60 give k = 20, moving the top
        // up and the bottom down by 20. With an odd difference the half is dropped, and the sides
        // differ by 1.
        if (w > h) {
            const double k = ent((double(w) - h) / 2);
            haut = versEntier(haut + k);
            bas = versEntier(bas - k);
        } else {
            const double k = ent((double(h) - w) / 2);
            gauche = versEntier(gauche - k);
            droite = versEntier(droite + k);
        }
        // Both results are dropped, so the calls count only through an error versEntier may raise;
        // the fitted window and the plot's scale would then stay as they were.
        versEntier(double(droite) - gauche);
        versEntier(double(bas) - haut);
        // Kept as left, right, top, bottom, whereas the scale call below takes left, top, right,
        // bottom.
        superpo.fenetreAjustee = {gauche, droite, haut, bas};
        // A window of no size is refused: the plot keeps its window.
        imgCaractéristique->echelle(gauche, haut, droite, bas);
        retraceSuperposition();
    });
}

void frmsuperposer::retraceSuperposition() {
    // The destructor hides the labels not drawn again once the function ends, whether the drawing
    // was completed or cut short by an error.
    struct Fin {
        ~Fin() { masqueEtiquettesNonRefaites(); }
    } fin;
    piegeSup([&] {
        const auto fondBouton = [](QPushButton* b, int32_t c) {
            QPalette p = b->palette();
            const QColor fond = couleurRvb(c);
            p.setColor(QPalette::Button, fond);
            // The caption stays readable on the relay's colour.
            p.setColor(QPalette::ButtonText, fond.lightness() < 128 ? Qt::white : Qt::black);
            b->setPalette(p);
        };
        // The colours are read from the options at each redraw, so a changed relay colour reaches
        // the buttons here.
        fondBouton(cmdregposte1, options.couleurPoste1);
        fondBouton(cmdregposte2, options.couleurPoste2);
        // The axes go first, then the line images, then the characteristics. An error from the
        // axes skips the others, while the last two calls trap their own errors, so failed line
        // images do not prevent the characteristics from being drawn.
        traceAxesSuperpose();
        initValeursTension();
        traceImagesLigne();
        traceCaracteristiques();
    });
}

// Takes no argument: the two settings to compare are read from the shared state, which must be
// filled in beforehand.
void montreSuperposition() { montreModal(charge<frmsuperposer>()); }
