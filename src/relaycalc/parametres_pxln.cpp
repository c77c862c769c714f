/*
 * Keeps one constant table describing the sheet's parameters and resolves the live settings
 * against it. A value comes from valeurParametrePXLN, stored or default, and texteListePXLN turns
 * a list position into its item text through the same element number. The signal emission is the
 * exception: it is derived from the signalling choice in reglages on each read.
 */
#include "relaycalc/parametres_pxln.h"
#include "core/erreurs.h"
#include "core/format.h"
#include "network/donnees_reseau.h"
#include "relaycalc/reglages.h"

#include <array>

namespace {
QStringList liste(std::initializer_list<const char*> items) {
    QStringList l;
    for (const char* t : items) l << QString::fromUtf8(t);
    return l;
}

// Built on the first call and kept, so references to its rows stay valid. A row's place is its
// element number: EMISSIO_WI must stay at index 7, and moving a row would make stored values
// describe another parameter.
const std::array<ParametrePXLN, nombreParametresPXLN>& table() {
    static const std::array<ParametrePXLN, nombreParametresPXLN> t = {{
        {"Fréquence", liste({"50", "60"}), ""},
        {"Tension", {}, "##0", 40, 120, 100},
        {"HF",
         liste({"NO : neither blocking suppresion nor presence of carrier", "DE : déverrouillage",
                "HF : presence of carrier"}),
         ""},
        {"Mode_WI",
         liste({"0 : Weak Infeed and echo mode disabled", "1 : mode écho only", "2 : Weak Infeed and echo enabled"}),
         ""},
        {"confu", liste({"0 : no", "1 : yes"}), ""},
        {"DECL_WI", liste({"0 : single phase tripping", "1 : three phase tripping"}), ""},
        {"SEUIL_WI", liste({"0 : 0,05 In", "1 : 0 In"}), ""},
        {"EMISSIO_WI",
         liste({"EZ1 : acceleration signal emission by zone 1", "EZ2 : acceleration signal emission by zone 2",
                "EZ5 : blocking signal emission by zone 5"}),
         ""},
        {"TypeDecl", liste({"0 :    three phase tripping in any case", "1 :    single phase tripping only"}), ""},
        {"VerrWI", liste({"0 : no blocking of Weak Infeed", "1 : blocking of Weak Infeed"}), ""},
        {"Verr1",
         liste({"0 : Zone 1 not independant from out of step", "1 : Zone 1 independant from out of step"}), ""},
        {"SEALIN", liste({"0 : yes", "1 : no"}), ""},
        {"VERRENC", liste({"1 : no blocking", "2 : blocking for t2", "3 : blocking for t3", "4 : blocking for t4"}),
         ""},
        {"EMISSIO",
         liste({"0 : no signal emission", "1 : signal emission for a single phase tripping",
                "2 : signal emission for any tripping"}),
         ""},
        {"seuilCONFU", {}, "0.0#", 0.2, 1, 0.7},
        {"Tempdec", {}, "##0", 0, 999, 0},
        {"TEMPVER", {}, "##0", 0, 999, 0},
        {"Tempo_FFUS", {}, "#0", 1, 20, 5},
        {"ISeuil", {}, "0.##", 0, 10, 0},
        {"SEALIN_seuil", {}, "0.0#", 0, 10, 0},
        {"Iseuil_divers", {}, "0", 1, 10, 2},
        {"ENCMONO", liste({"0 : no", "1 : yes"}), ""},
    }};
    return t;
}
}  // namespace

// A negative element becomes a huge size_t, so at() throws for it as it does for 22.
const ParametrePXLN& parametrePXLN(int element) { return table().at(size_t(element)); }

int16_t emissionPXLN() {
    const EtatReglages& r = reglages;
    if (!r.SA511_porteereduite) return 2;
    // Epac_signal counts only once SA511_porteereduite is true; then 1 gives item 0, and 2 or any
    // other value gives item 1.
    return r.Epac_signal == 1 ? 0 : 1;
}

void suitEmissionPXLN() {
    QVariant& v = reglages.PXLN_parametres.at(size_t(elementEmissionPXLN));
    // An empty element means the sheet was not confirmed; filling it here would make it look
    // stored.
    if (v.isValid()) v = QVariant::fromValue<int16_t>(emissionPXLN());
}

QString texteParKmPXLN(double primaire) {
    const EtatReseau& n = reseau;
    // With primaire 30, length 20 and ratio 2: 30000 / 20 / 2 = 750.
    return formateNombre(verifie(divise(divise(primaire * 1000, n.longueurLigne), n.rapportImpedance)), "###0.#");
}

QVariant valeurParametrePXLN(int element) {
    if (element == elementEmissionPXLN) return QVariant::fromValue<int16_t>(emissionPXLN());
    const QVariant& v = reglages.PXLN_parametres.at(size_t(element));
    if (v.isValid()) return v;
    const ParametrePXLN& p = parametrePXLN(element);
    return p.items.isEmpty() ? QVariant(p.usuelle) : QVariant::fromValue<int16_t>(0);
}

QString texteListePXLN(int element, const QVariant& valeur) {
    const QStringList& items = parametrePXLN(element).items;
    // The value is a position, not the number written in the item: for VERRENC, 0 gives "1 : no
    // blocking" and 4 gives an empty string.
    const int position = valeur.isValid() ? valeur.toInt() : 0;
    return position >= 0 && position < items.size() ? items[position] : QString();
}
