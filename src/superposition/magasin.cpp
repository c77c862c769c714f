#include "superposition/magasin.h"
#include "network/donnees_reseau.h"
#include "superposition/modeles_sup.h"

void ajouteValeursReseau(LignesMagasin& l, bool avecCoefBoucle) {
    EtatReseau& r = reseau;
    using C = CopiesEmplacement;
    l.push_back(ligneMagasin(r.rapportImpedance, &C::rapportImpedance));
    l.push_back(ligneMagasin(r.coefReportTri, &C::coefReportTri));
    l.push_back(ligneMagasin(r.coefReportMono, &C::coefReportMono));
    l.push_back(ligneMagasin(r.rLigne, &C::rLigne));
    l.push_back(ligneMagasin(r.xLigne, &C::xLigne));
    l.push_back(ligneMagasin(r.positionProtection, &C::positionProtection));
    l.push_back(ligneMagasin(r.typeLiaison, &C::typeLiaison));
    l.push_back(ligneMagasin(r.typeLigne, &C::typeLigne));
    if (avecCoefBoucle) l.push_back(ligneMagasin(r.coefBoucle, &C::coefBoucle));
}

const LignesMagasin* lignesMagasin(int modele) {
    switch (modele) {
    case 1: return &lignesMagasinSA511();
    case 2: return &lignesMagasinEpac();
    case 3: return &lignesMagasinPD3A();
    case 4: return &lignesMagasinPDS();
    case 5: return &lignesMagasinPXLC();
    case 6: return &lignesMagasinPXLP();
    case 7: return &lignesMagasinPXLN();
    case 8: return &lignesMagasinRAZOA();
    case 9: return &lignesMagasinREL100();
    case 10: return &lignesMagasinREZ1();
    case 11: return &lignesMagasinRXAP();
    case 12: return &lignesMagasinS321();
    default: return nullptr;
    }
}

bool sauveModele(int modele, int k) {
    const LignesMagasin* lignes = lignesMagasin(modele);
    if (!lignes) return false;
    CopiesEmplacement& c = copie(k);
    for (const LigneMagasin& l : *lignes) sauf([&] { l.sauve(c); });
    return true;
}

bool restaureModele(int modele, int k) {
    const LignesMagasin* lignes = lignesMagasin(modele);
    if (!lignes) return false;
    const CopiesEmplacement& c = copie(k);
    for (const LigneMagasin& l : *lignes) sauf([&] { l.restaure(c); });
    return true;
}

bool sauveEmplacement(int k) { return sauveModele(superpo.modeleSup[size_t(emplacement(k))], k); }

bool restaureEmplacement(int k) { return restaureModele(superpo.modeleSup[size_t(emplacement(k))], k); }
