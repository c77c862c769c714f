// Selection of the current setting: names, relay model, relay number and the
// current database row ids, and the state of the database module.
#pragma once
#include <QString>
#include <array>
#include <cstdint>

struct IdentiteReglage {
    QString nomPoste;
    QString nomDepart;
    QString nomPiquage;
    QString nomProtection;
    int16_t indexProtection = 0;  // list index of the relay name, -1 = none
    int32_t typeProtection = 0;
    int16_t numeroProtection = 0;
};

// The database row ids of one setting (0 = none).
struct IdsSelection {
    int32_t poste = 0, depart = 0, piquage = 0, vorteline = 0, ligne = 0, reglage = 0;
};

struct EtatSelection {
    QString nomPoste;
    QString nomDepart;
    QString nomPiquage;
    QString nomProtection;
    int16_t indexProtection = 0;  // list index of the relay name, -1 = none
    int32_t typeProtection = 0;   // relay model code 1..12, 0 = none
    int16_t numeroProtection = 0; // relay number 1..6, 0 = none
    bool lignePiquee = false;
    // The names of the selection whose line values this one took over on
    // entering ("A - B" or "A - B - C"); empty when none.
    QString ligneReprise;

    // Current row ids (0 = none)
    int32_t idPosteCourant = 0;
    int32_t idDepartCourant = 0;
    int32_t idPiquageCourant = 0;
    int32_t idVortelineCourant = 0;
    int32_t idLigneCourant = 0;
    int32_t idReglageCourant = 0;

    // Database module: the folder of the database file (empty: the working
    // folder), the connection flag, the running position of the value store
    // and the delete-cascade flag.
    QString repertoireBase;
    bool baseOuverte = false;
    int32_t positionTR = 0;
    bool suppressionEnCascade = false;

    // Folder of the initialisation file; empty: the user's configuration
    // folder (see fichierIni).
    QString repertoireIni;
};

extern EtatSelection selection;

// The current row ids, read or set as one.
IdsSelection idsCourants();
void fixeIdsCourants(const IdsSelection& ids);

// Title "VORTELINE [" + substation A + "]".
QString titreFenetre();
// Name of the substation at end k (1 A, 2 B, 3 C); empty for another k.
QString donneNomBout(int k);
