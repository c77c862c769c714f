// The pictures of the toolbar buttons, drawn in code.
#pragma once
#include <QPixmap>

enum Icone {
    iImprime, iSauve, iPointeur, iTexte, iMainLevee, iGomme, iCercles, iDroites, iPoints, iPointsNommes,
    iCerclesPointilles, iDiagnostics
};

// A 20 x 20 picture on a transparent ground.
QPixmap dessineIcone(Icone i);
