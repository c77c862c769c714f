#include "network/donnees_reseau.h"

EtatReseau reseau;
