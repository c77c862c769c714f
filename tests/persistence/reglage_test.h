// A PDS setting with its line data, every value distinct.
#pragma once
#include "core/variables.h"
#include "network/donnees_reseau.h"
#include "persistence/selection.h"
#include "relayforms/reglages.h"

inline void reglagePDS(const QString& poste = "A", const QString& depart = "B", const QString& piquage = "",
                       int16_t numero = 2) {
    EtatSelection& s = selection;
    s.nomPoste = poste;
    s.nomDepart = depart;
    s.nomPiquage = piquage;
    s.nomProtection = "PDS";
    s.typeProtection = 4;
    s.numeroProtection = numero;
    s.fenetreGauche = -30;
    s.fenetreLargeur = 60;
    s.fenetreHaut = 25;
    s.fenetreHauteur = -50;
    core.indexModeleChoisi = 4;
    core.sauvegardeEnCours = true;
    core.donneesModifiees = true;

    EtatReglages& g = reglages;
    g.PDS_X1_HT = 11.5;
    g.PDS_X2_HT = 22.25;
    g.PDS_X3_HT = 33.75;
    g.PDS_X4_HT = 4.5;
    g.PD3A_Rd_HT = 17.125;
    g.PDS_delta = 12;
    g.PD3A_ko_reg = 0.75;
    g.SA511_Teleaction = true;
    g.PD3A_Acceleration = false;
    g.PDS_Doublee = true;
    g.PD3A_teta = 75.3f;
    g.PD3A_t1 = 20;
    g.PDS_t2r = 250;
    g.PDS_t2n = 400;
    g.PD3A_t3 = 1200;
    g.PDS_kRd = 2.5;
    g.PD3A_Verrouillage = true;

    EtatReseau& r = reseau;
    r.casTransit = 1;
    r.coefReportMono = 1.25;
    r.coefReportTri = 1.5;
    r.coefBoucle = 1.7;
    r.rLigne = 3.25;
    r.xLigne = 12.75;
    r.positionProtection = 1;
    r.courantSecondaire = 5;
    r.typeLigne = 0;
    r.ligneLongue = false;
    r.tensionPrimaire = 225;
    r.xTransfoA = 12.3f;
    // Ends permuted: the relay at B comes first.
    r.trXL = {0, 8.5, 4.25, 0};
    r.trBout = {0, 2, 1, 3};
    r.pointsNevralgiques[1].re = 3;
    r.pointsNevralgiques[1].module = 45.5;
}
