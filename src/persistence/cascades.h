// Lookups by name and the three delete cascades: one setting, one feeder
// (substation B with its taps and settings), one substation A with its
// feeders. Each cascade runs in one transaction and removes only the rows of
// what it names; false when the database could not be used (nothing is
// deleted then; raisonEchecBase() tells why).
#pragma once

// idPosteCourant := the Poste row named nomPoste (0: none);
// nouvelleSelection := it is missing.
void chercheIdPoste();
// idDepartCourant := the Départ row named nomDepart under idPosteCourant.
void chercheIdDepart();
// idPiquageCourant := the Piquage row named nomPiquage under the feeder;
// 0 without a query when nomPiquage is empty or the selection is new.
void chercheIdPiquage();
// typeProtection := the Protection row named nomProtection (0: none);
// protectionInconnue := it is missing.
void chercheIdProtection();

bool supprimeReglage();
bool supprimeDepart();
bool supprimePoste();
