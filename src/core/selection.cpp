/*
 * Keeps the single selection state and moves its six row ids out and back as one group, so that a
 * caller can save them and put them back later.
 */
#include "core/selection.h"

EtatSelection selection;

IdsSelection idsCourants() {
    const EtatSelection& s = selection;
    return {s.idPosteCourant, s.idDepartCourant, s.idPiquageCourant,
            s.idVortelineCourant, s.idLigneCourant, s.idReglageCourant};
}

// Writes all six ids: a field left at its default 0 clears that id.
void fixeIdsCourants(const IdsSelection& ids) {
    EtatSelection& s = selection;
    s.idPosteCourant = ids.poste;
    s.idDepartCourant = ids.depart;
    s.idPiquageCourant = ids.piquage;
    s.idVortelineCourant = ids.vorteline;
    s.idLigneCourant = ids.ligne;
    s.idReglageCourant = ids.reglage;
}

QString titreFenetre() { return QStringLiteral("VORTELINE [") + selection.nomPoste + QStringLiteral("]"); }

QString donneNomBout(int k) {
    switch (k) {
    case 1: return selection.nomPoste;
    case 2: return selection.nomDepart;
    case 3: return selection.nomPiquage;
    default: return QString();
    }
}
