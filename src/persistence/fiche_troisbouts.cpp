// The three-ended line window's record in the value store: the network
// window reads and writes it through these two members.
#include "core/booleen.h"
#include "core/erreurs.h"
#include "core/options.h"
#include "core/outils.h"
#include "core/selection.h"
#include "network/donnees_reseau.h"
#include "network/frmtroisbouts.h"
#include "persistence/valeurs_tr.h"

#include <QCheckBox>
#include <array>

// The window's record lives under a key of its own (never a relay's). Once
// the setting has its row, the record of an earlier run is shown in the
// window: end, check box and currents; OK then makes it the program's values.
void frmtroisbouts::litFiche() {
    if (selection.idReglageCourant == 0) return;
    const int32_t cle = cleValeursLigne();
    const bool manquante = options.valeurManquante;
    std::array<QVariant, 22> fiche;
    initPositionTR();
    for (QVariant& v : fiche) v = litTR(cle);
    options.valeurManquante = manquante;
    for (const QVariant& v : fiche)
        if (!v.isValid()) return;
    int16_t bout = static_cast<int16_t>(fiche[0].toInt());
    if (bout >= 0 && bout <= 2) placeProtection(bout);
    chkcourcirc->setChecked(depuisBooleenStocke(fiche[1].toInt()));
    const auto c = courants();
    for (int i = 0; i < 20; ++i) formateTexte(c[i].first, verifie(fiche[i + 2].toDouble()));
}

void frmtroisbouts::ecritFiche() {
    const EtatReseau& r = reseau;
    const int32_t cle = cleValeursLigne();
    initPositionTR();
    ecritTR(QVariant::fromValue<int16_t>(r.positionProtection), cle);
    ecritTR(QVariant::fromValue<int16_t>(versBooleenStocke(r.programmeCourtCircuit)), cle);
    for (auto [b, v] : courants()) ecritTR(QVariant(*v), cle);
}
