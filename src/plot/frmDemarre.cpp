/*
 * Builds the main window's widgets in code: a row of view options, a row of toggle buttons and a
 * sunken panel around the plot picture. Each widget is given an object name, by which findChild
 * can reach it, and has the window or the panel as its Qt parent, which deletes it.
 */
#include "plot/frmDemarre.h"
#include "plot/surface.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

frmDémarre::frmDémarre() {
    setObjectName("frmDémarre");
    auto* v = new QVBoxLayout(this);
    auto* vues = new QHBoxLayout;
    chktriphasé = new QRadioButton(this);
    chktriphasé->setObjectName("chktriphasé");
    chkmonophasé = new QRadioButton(this);
    chkmonophasé->setObjectName("chkmonophasé");
    chkmaximal = new QRadioButton(this);
    chkmaximal->setObjectName("chkmaximal");
    vues->addWidget(chktriphasé);
    vues->addWidget(chkmonophasé);
    vues->addWidget(chkmaximal);
    v->addLayout(vues);
    auto* boutons = new QHBoxLayout;
    // Captures the row by reference, so it can be used only while the constructor runs.
    auto bascule = [&](const char* nom) {
        auto* b = new QPushButton(this);
        b->setObjectName(nom);
        b->setCheckable(true);
        boutons->addWidget(b);
        return b;
    };
    chkcercles = bascule("chkcercles");
    chklabels = bascule("chklabels");
    chkpoints = bascule("chkpoints");
    v->addLayout(boutons);
    panCaractéristique = new QFrame(this);
    panCaractéristique->setObjectName("panCaractéristique");
    panCaractéristique->setFrameShape(QFrame::Panel);
    panCaractéristique->setFrameShadow(QFrame::Sunken);
    auto* cadre = new QVBoxLayout(panCaractéristique);
    cadre->setContentsMargins(2, 2, 2, 2);
    imgCaractéristique = new SurfaceTrace(panCaractéristique);
    cadre->addWidget(imgCaractéristique);
    // The stretch factor of 1 gives the plot panel the spare height when the window grows.
    v->addWidget(panCaractéristique, 1);
}

QLabel* frmDémarre::picText(int i) const { return imgCaractéristique->etiquette(i); }

void frmDémarre::chargement() { setWindowTitle(titreFenetre()); }
