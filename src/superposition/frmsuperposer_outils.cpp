// The superposition window's display switches, panels and hints, its drawing
// tools, the plot's mouse and the keyboard.
#include "core/erreurs.h"
#include "core/variables.h"
#include "network/fenetres_reseau.h"
#include "plot/etiquettes.h"
#include "plot/gestes_trace.h"
#include "plot/surface.h"
#include "plot/trace.h"
#include "core/etat_impression.h"
#include "superposition/etat_superposition.h"
#include "superposition/frmsuperposer.h"

#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

namespace {

// The window's gesture state, kept for the run.
GestesTrace geste;

// Indexed by the button number, which is also the value cmdoption_Click stores in
// trace.outilDessin, so the order of the names must follow that of the buttons.
const char* const nomsOutils[6] = {"pas de tracé",
                                   "insertion de texte",
                                   "dessin à main levée (Shift-click pour le menu de tracé)",
                                   "gomme",
                                   "cercles (Shift-click pour le menu de tracé)",
                                   "droites (Shift-click pour le menu de tracé)"};

// Hints of the sample lines: the object of the sentence by kind, and the
// relay-1 spacing of the "shown" sentence.
const char* const objetsVisible[7] = {"",
                                      "l'image de la ligne %1",
                                      "la zone antipompage de la protection n° %1",
                                      "la mise en route monophasée de la protection n° %1",
                                      "la mise en route triphasée de la protection n° %1",
                                      "les limites de zones de la protection n° %1",
                                      "la caractéristique directionnelle de la protection n° %1"};
// Kept apart from objetsVisible because the wording of kind 5 differs: "limites de zone" here,
// "limites de zones" there.
const char* const objetsCache[7] = {"",
                                    "l'image de la ligne %1",
                                    "la zone antipompage de la protection n° %1",
                                    "la mise en route monophasée de la protection n° %1",
                                    "la mise en route triphasée de la protection n° %1",
                                    "les limites de zone de la protection n° %1",
                                    "la caractéristique directionnelle de la protection n° %1"};

// The kind indexes the tables directly, without a check; callers pass 1..6. For relay 1, kind 2,
// hidden line, the result is "si tu cliques sur le trait, la zone antipompage de la protection n°
// 1  sera  visible", with the doubled spaces; relay 2 gets single ones.
QString indiceEchantillon(int relais, int genre, bool visible) {
    const QString debut = QStringLiteral("si tu cliques sur le trait, ");
    if (visible)
        return debut + QString::fromUtf8(objetsVisible[genre]).arg(relais) + QStringLiteral(" ne sera plus visible");
    const QString objet = QString::fromUtf8(objetsCache[genre]).arg(relais);
    if (relais == 1 && genre != 1) return debut + objet + QStringLiteral("  sera  visible");
    return debut + objet + QStringLiteral(" sera visible");
}

const char* const objetsLibelles[7] = {"",
                                       "les images des deux lignes",
                                       "les caractéristiques d'antipompage des deux protections",
                                       "les mises en route monophasées des deux protections",
                                       "les mises en route triphasées des deux protections",
                                       "les limites de zone des deux protections",
                                       "les caractéristiques directionnelles des deux protections"};

// One state stands for both relays: the caller passes relay 1's, the same line libelleGenre_Click
// decides from, so the hint announces what the click will do.
QString indiceLibelle(int genre, bool visible) {
    return QStringLiteral("si tu cliques, ") + QString::fromUtf8(objetsLibelles[genre]) +
           (visible ? QStringLiteral(" ne seront plus visibles") : QStringLiteral(" seront visibles"));
}

// The order of the tests is the priority: an open label comes before the zoom square, which comes
// before the tool. With zoomCadre set and tool 2 chosen, the text is that of the square, not of
// freehand drawing. Tool 0 falls to the default.
QString indiceZoneSuperposition() {
    if (trace.etiquetteCourante != 0) return QStringLiteral("ESC efface le texte");
    const QString t = QStringLiteral("Zone de tracé");
    if (trace.zoomCadre || trace.outilDessin == 6)
        return t + QStringLiteral(" : cliquer sur le centre du carré, maintenir pour agrandir");
    switch (trace.outilDessin) {
    case 1: return t + QStringLiteral(" : cliquer pour insérer un texte");
    case 2: return t + QStringLiteral(" : cliquer et maintenir pour dessiner");
    case 3: return t + QStringLiteral(" : cliquer et maintenir pour effacer");
    case 4: return t + QStringLiteral(" : cliquer sur le centre du cercle, maintenir pour agrandir");
    case 5: return t + QStringLiteral(" : cliquer sur un extrémité, maintenir pour positionner");
    default: return t + QStringLiteral(" (Shift : coordonnées)");
    }
}

}  // namespace

// geste lives for the whole run, while the surface, label, menu and status lambda that
// brancheOutils hands it belong to one opening of the window; this is the counterpart of that
// call.
void frmsuperposer::debrancheOutils() {
    geste.debranche();
}

// Needs the controls and the zoom menu to exist already: it writes handlers into the surface,
// connects the tool buttons and uses control addresses as keys of m_indices.
void frmsuperposer::brancheOutils() {
    geste.surface = imgCaractéristique;
    geste.coordonnees = coordonnées;
    geste.menuZoom = mnuzoom;
    geste.ecritIndice = [this](const QString& t) { Status->setText(t); };
    geste.indiceZone = indiceZoneSuperposition;
    imgCaractéristique->sourisBas = [this](int b, int, float x, float y) {
        piegeSup([&] { geste.bas(b, x, y); });
        laisseEvenements();
    };
    imgCaractéristique->sourisBouge = [](int b, int s, float x, float y) { geste.bouge(b, s, x, y); };
    imgCaractéristique->sourisHaut = [this](int b, int, float x, float y) {
        piegeSup([&] {
            // After a zoom square, armed or not, the whole picture is redrawn.
            if (geste.haut(b, x, y)) retraceSuperposition();
        });
    };
    imgCaractéristique->cliqueEtiquette = [this](int i) { picText_Click(i); };
    imgCaractéristique->survoleEtiquette = [this](int) {
        Status->setText(trace.etiquetteCourante == 0 ? QStringLiteral("Cliquer pour modifier le texte")
                                                     : QStringLiteral("ESC efface le texte"));
    };
    for (int i = 0; i < 6; ++i) {
        // Qt emits pressed before clicked, so the text being typed is ended as soon as the button
        // goes down, even if the mouse is then released elsewhere and no tool is chosen.
        connect(cmdoption[size_t(i)], &QAbstractButton::pressed, this, [] {
            piegeSup([] {
                if (trace.etiquetteCourante != 0) termineTexte();
            });
        });
        connect(cmdoption[size_t(i)], &QAbstractButton::clicked, this, [this, i] { cmdoption_Click(i); });
        m_indices[cmdoption[size_t(i)]] = [i] {
            return QStringLiteral("Option de tracé : ") + QString::fromUtf8(nomsOutils[i]);
        };
    }

    // The two pictures of an arrangement carry fixed, opposite hints. A hidden picture gets no
    // mouse moves, so the one on show gives the right sentence without any state being read.
    for (int a = 1; a <= 7; ++a)
        for (int i = 0; i <= 1; ++i)
            m_indices[cmdPlace[size_t(a)][size_t(i)]] = [i] {
                return i != 0 ? QStringLiteral("cette disposition est celle qui est choisie")
                              : QStringLiteral("cette disposition n'est pas choisie. Clique sur elle si tu veux la choisir");
            };
    // These hints are functions because the sentence depends on the line's state at the moment of
    // hovering; a text built here would be out of date after the first click. Entry 0 of the
    // arrays is left out, as kinds start at 1.
    for (int k = 1; k <= 6; ++k) {
        m_indices[autL1[size_t(k)]] = [this, k] { return indiceEchantillon(1, k, !Line1[size_t(k)]->isHidden()); };
        m_indices[autL2[size_t(k)]] = [this, k] { return indiceEchantillon(2, k, !Line2[size_t(k)]->isHidden()); };
        m_indices[libelleGenre[size_t(k)]] = [this, k] { return indiceLibelle(k, !Line1[size_t(k)]->isHidden()); };
    }
    // The text is copied into the stored function, so it outlives this call.
    const auto fixe = [this](QWidget* w, const QString& t) { m_indices[w] = [t] { return t; }; };
    fixe(cmdaffiche, QStringLiteral("fait apparaître le tableau permettant le choix des caractéristiques tracées"));
    fixe(cmdpostes, QStringLiteral("fait apparaître l'identification de chacun des départs"));
    fixe(Frame3D2, QStringLiteral("appel du réglage de chacun des départs"));
    fixe(frmaffiche, QStringLiteral("choix des caractéristiques tracées sur le diagramme"));
    fixe(frmposition, QStringLiteral("la position choisie est celle qui apparaît en relief"));
    fixe(frmpostsélec, QStringLiteral("référence des départs étudiés"));
    fixe(Status, QStringLiteral("bienvenue"));
    fixe(cmdprint, QStringLiteral("commande de l'impression sommaire des deux départs"));
    m_indices[Etiquette1] = [this] { return Etiquette1->text(); };
}

// Climbs from the control to its parents and takes the first entry found, so a child without a
// hint shows that of its panel, and a child with one overrides it. The climb stops before the
// window itself; a null control gives an empty text.
QString frmsuperposer::indice(QWidget* controle) const {
    for (QWidget* w = controle; w && w != this; w = w->parentWidget()) {
        const auto i = m_indices.find(w);
        if (i != m_indices.end()) return i->second();
    }
    return QString();
}

// A control without a hint leaves the previous message in the status line.
void frmsuperposer::afficheIndice(QWidget* controle) {
    const QString t = indice(controle);
    if (!t.isEmpty()) Status->setText(t);
}

void frmsuperposer::autL_Click(int relais, int genre) {
    if (genre < 1 || genre > 6) return;
    QFrame* ligne = (relais == 1 ? Line1 : Line2)[size_t(genre)];
    // isHidden reads the line's own switch. isVisible would also be false whenever the panel
    // around it is hidden, and could not serve as the state.
    const bool montre = ligne->isHidden();
    ligne->setVisible(montre);
    // superpo outlasts the window, so the choice is still known at the next opening. It must
    // change together with the widget, from which the next click reads the state.
    superpo.relais[size_t(relais == 1 ? 1 : 2)].affiche[size_t(genre)] = montre;
    imgCaractéristique->efface();
    retraceSuperposition();
}

// When the two relays differ, the first click brings them together: with relay 1 shown and relay 2
// hidden, both become hidden, and the next click shows both.
void frmsuperposer::libelleGenre_Click(int genre) {
    if (genre < 1 || genre > 6) return;
    // Relay 1's line decides for both.
    const bool montre = Line1[size_t(genre)]->isHidden();
    Line1[size_t(genre)]->setVisible(montre);
    Line2[size_t(genre)]->setVisible(montre);
    superpo.relais[1].affiche[size_t(genre)] = montre;
    superpo.relais[2].affiche[size_t(genre)] = montre;
    imgCaractéristique->efface();
    retraceSuperposition();
}

// Two buttons serve three panels: a button's caption names the panel it will show, and after the
// swap it takes the name of the panel just hidden. From the identification panel, a click on
// "Modifier l'affichage" shows frmaffiche and turns that button into "Détail des postes"; the
// other button keeps its caption. Captions are compared as text, so a changed wording must be
// changed in every branch.
void frmsuperposer::basculePanneau(QPushButton* bouton) {
    piegeSup([&] {
        const QString legende = bouton->text();
        if (!frmpostsélec->isHidden()) {
            frmpostsélec->hide();
            (legende == QStringLiteral("Modifier l'affichage") ? static_cast<QWidget*>(frmaffiche) : frmposition)->show();
            bouton->setText(QStringLiteral("Détail des postes"));
        } else if (!frmaffiche->isHidden()) {
            frmaffiche->hide();
            (legende == QStringLiteral("Position des postes") ? static_cast<QWidget*>(frmposition) : frmpostsélec)->show();
            bouton->setText(QStringLiteral("Modifier l'affichage"));
        } else {
            // Reached when neither other panel is shown, so the position panel is taken to be the
            // current one.
            frmposition->hide();
            (legende == QStringLiteral("Modifier l'affichage") ? static_cast<QWidget*>(frmaffiche) : frmpostsélec)->show();
            bouton->setText(QStringLiteral("Position des postes"));
        }
    });
}

void frmsuperposer::cmdoption_Click(int outil) {
    piegeSup([&] {
        if (trace.etiquetteCourante != 0) termineTexte();
        trace.outilDessin = int16_t(outil);
        // Makes the buttons exclusive. It also checks the clicked button again when it was already
        // the active tool, since a click on a checked button unchecks it.
        for (int k = 0; k < 6; ++k) cmdoption[size_t(k)]->setChecked(k == outil);
        ajustePointeur();
    });
}

void frmsuperposer::picText_Click(int i) {
    // The label being typed is ended first; an empty one is gone then.
    if (trace.etiquetteCourante != 0) termineTexte();
    // Looked up only after termineTexte, because i may be the empty label that has just gone; then
    // no edit starts.
    if (!etiquetteTrace(i)) return;
    editeTexte(i);
    trace.etiquetteCourante = int16_t(i);
    Status->setText(QStringLiteral("ESC efface le texte"));
}

// Typing needs both an open label and tool 1. Then 13 ends the text, 27 abandons it, 8 removes the
// last character and codes from 32 up are appended; other control codes do nothing. Outside
// typing, only ESC during an active gauge has an effect.
void frmsuperposer::toucheFrappee(int code) {
    const bool saisie = trace.etiquetteCourante != 0 && trace.outilDessin == 1;
    if (saisie) {
        if (code == 13) {
            termineTexte();
            ajustePointeur();
        } else if (code == 27) {
            abandonneTexte();
            ajustePointeur();
        } else if (code == 8 || code >= 32) {
            QLabel* l = etiquetteTrace(trace.etiquetteCourante);
            if (!l) return;
            QString texte = l->text();
            if (code == 8)
                texte.chop(1);
            else
                texte += QChar(code);
            l->setText(texte);
            // The label does not follow its text by itself; without this a longer text would be
            // cut off at the old size.
            l->adjustSize();
        }
    } else if (code == 27 && trace.jaugeActive) {
        // Only raises the flag, which imprime clears at the start of each print.
        impression.impressionAnnulee = true;
    }
}

void frmsuperposer::choisitOutil(int16_t outil) { trace.outilDessin = outil; }

void frmsuperposer::afficheAideEchantillon() {
    Status->setText(QStringLiteral("Echantillon : cliquez pour fermer le menu"));
}

bool frmsuperposer::eventFilter(QObject* o, QEvent* e) {
    switch (e->type()) {
    case QEvent::KeyPress: {
        const int code = toucheDeFenetre(this, o, e);
        // A negative code means the key is not for this window to handle; it goes on to the base
        // class. Other keys are consumed here, so the focused control does not receive them.
        if (code < 0) break;
        toucheFrappee(code);
        return true;
    }
    case QEvent::MouseMove: {
        auto* m = static_cast<QMouseEvent*>(e);
        // While a button is held, a drag is under way and the status line is left alone.
        if (m->buttons() != Qt::NoButton) break;
        auto* w = qobject_cast<QWidget*>(o);
        // The plot panel and its children are left out because their messages come from the
        // gesture and label handlers set in brancheOutils, which a panel hint would overwrite.
        if (!w || !isAncestorOf(w) || w == panCaractéristique || panCaractéristique->isAncestorOf(w)) break;
        afficheIndice(w);
        break;
    }
    default: break;
    }
    return Feuille::eventFilter(o, e);
}
