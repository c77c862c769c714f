// The main window's legend: class colours and display switches, the colour
// command of the "&drawing" menu.
#include "core/erreurs.h"
#include "core/fenetres.h"
#include "core/messages.h"
#include "core/options.h"
#include "core/variables.h"
#include "persistence/fichier_ini.h"
#include "core/selection.h"
#include "core/modeles.h"
#include "app/frmDemarre.h"
#include "plot/legende.h"
#include "plot/outils_dessin.h"
#include "plot/surface.h"
#include "plot/trace.h"

#include <QColorDialog>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

namespace {

// Index k is shared by this table, Line, lblline, txtLegende and mnuCouleur. The code below uses 1
// to 8, so entry 0 is not read here.
const std::array<ClasseLegende, 9>& rangs = classesLegende;

// Either widget may be null and is then skipped. The frame shows its colour as a filled background
// (Window role), the label as its text (WindowText role); the palette is copied first so that the
// other roles stay as they are.
void colore(QFrame* ligne, QLabel* libelle, int32_t couleur) {
    const QColor c = couleurRvb(couleur);
    if (ligne) {
        QPalette p = ligne->palette();
        p.setColor(QPalette::Window, c);
        ligne->setPalette(p);
    }
    if (libelle) {
        QPalette p = libelle->palette();
        p.setColor(QPalette::WindowText, c);
        libelle->setPalette(p);
    }
}

}  // namespace

void frmDémarre::creeLegende() {
    // Mouse of the legend rows.
    auto* filtre = new FiltreFonction(this, [this](QObject* o, QEvent* e) {
        // Both widgets of a row are watched, and libelle tells the text from the line area. A
        // press is consumed here; a move only refreshes the hint and still goes on to the widget,
        // because false is returned.
        for (int k = 1; k <= 8; ++k) {
            const bool libelle = o == txtLegende[k];
            if (!libelle && o != lblline[k]) continue;
            if (e->type() == QEvent::MouseButtonPress) {
                const auto* m = static_cast<QMouseEvent*>(e);
                // Button codes: 1 for left, 2 for right, 4 for any other.
                const int bouton = m->button() == Qt::LeftButton ? 1 : m->button() == Qt::RightButton ? 2 : 4;
                legende_MouseDown(k, bouton, libelle);
                return true;
            }
            if (e->type() == QEvent::MouseMove && libelle) legende_MouseMove(k);
        }
        return false;
    });
    m_filtreLegende = filtre;
    for (int k = 1; k <= 8; ++k) {
        const ClasseLegende& r = rangs[size_t(k)];
        const int haut = r.haut / 15;
        Line[k] = new QFrame(Frame3);
        Line[k]->setObjectName(QStringLiteral("Line%1").arg(k));
        Line[k]->setAutoFillBackground(true);
        colore(Line[k], nullptr, 0);  // design colour: black
        // The 3-high line starts 7 below the row's top, which centres it in the 17-high lblline: 7
        // + 3 + 7 = 17.
        Line[k]->setGeometry(120 / 15, haut + 7, 375 / 15, 3);
        // Created after Line under the same parent, so it lies on top and takes the presses for
        // the whole row height, even while Line is hidden.
        lblline[k] = new QLabel(Frame3);
        lblline[k]->setObjectName(QStringLiteral("lblline%1").arg(k));
        lblline[k]->setGeometry(120 / 15, haut, 375 / 15, 255 / 15);
        lblline[k]->installEventFilter(filtre);
        txtLegende[k] = new QLabel(QString::fromUtf8(r.libelle), Frame3);
        txtLegende[k]->setObjectName(QString::fromLatin1(r.nomLibelle));
        txtLegende[k]->setGeometry(600 / 15, haut, (3135 - 700) / 15, 255 / 15);
        // Without tracking, Qt reports moves only while a button is held, and the hint would not
        // follow a plain hover.
        txtLegende[k]->setMouseTracking(true);
        txtLegende[k]->installEventFilter(filtre);
    }
    for (int k = 1; k <= 8; ++k) {
        QAction* a = mnuCouleur[k];
        if (a) connect(a, &QAction::triggered, this, [this, k] { mnucouleur_Click(k); });
    }
}

void frmDémarre::afficheLegende() {
    initOptionsDefaut();
    // Set after the defaults, so the eight switches end up on whatever initOptionsDefaut left in
    // them.
    for (int k = 1; k <= 8; ++k) options.*(rangs[k].affiche) = true;
    // Rows 1, 2 and 5 take their colours whatever the selection; the other five need a known
    // model.
    for (int k : {1, 2, 5}) colore(Line[k], txtLegende[k], options.*(rangs[k].couleur));
    if (const ModeleRelais* m = modeleRelais(selection.typeProtection)) {
        for (int k : {3, 4, 6, 7, 8}) colore(Line[k], txtLegende[k], options.*(rangs[k].couleur));
        if (!m->vueMonophase) {
            Line[4]->hide();
            txtLegende[4]->hide();
            lblline[4]->hide();
        }
    }
}

void frmDémarre::recoloreLegende() {
    for (int k = 1; k <= 8; ++k) colore(Line[k], txtLegende[k], options.*(rangs[k].couleur));
}

// The hidden state of Line is the switch. A left press on either widget turns a shown class off,
// but only the text turns it on again; any other button opens the colour choice. isHidden tells an
// explicit hide() from a parent that is merely not on screen yet.
void frmDémarre::legende_MouseDown(int k, int bouton, bool surLibelle) {
    piegeErreur([&] {
        if (bouton == 1) {
            if (!Line[k]->isHidden()) {
                Line[k]->hide();
                options.*(rangs[k].affiche) = false;
            } else if (surLibelle) {
                Line[k]->show();
                options.*(rangs[k].affiche) = true;
            }
        } else {
            mnucouleur_Click(k);
        }
        traceTout();
    });
}

void frmDémarre::legende_MouseMove(int k) {
    Status->setText(QString::fromUtf8(Line[k]->isHidden() ? rangs[k].indiceMasque : rangs[k].indiceAffiche));
}

// The dialog opens on the colour last accepted for any class, not on the colour of class k.
void frmDémarre::mnucouleur_Click(int k) {
    if (k < 1 || k > 8) return;
    piegeErreur([&] {
        QColorDialog dialogue(couleurRvb(couleurCommonDialog), this);
        dialogue.setObjectName("CommonDialog");
        // A cancelled dialog keeps the class colour as it was.
        if (montreDialogue(&dialogue) == QDialog::Accepted) {
            couleurCommonDialog = rvbCouleur(dialogue.currentColor());
            options.*(rangs[k].couleur) = couleurCommonDialog;
        }
        // Saving, redrawing and recolouring also run after a cancel.
        sauveOptionsIni();
        retrace();
        recoloreLegende();
    });
}
