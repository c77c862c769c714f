// The numbered checks a setting fails, told as gaps beside the diagnostics:
// each gap asks the limit the diagnostics show (diagLimite), so that the
// window, the diagnostics window and the paper read one number, against the
// quantity the check compares as set; where two checks hold one box from
// either side and no value of it clears both, both gaps say so in one
// sentence and name the move that clears both, or that none does on this
// line and which network value to check.
#pragma once
#include "relaycalc/remedes.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <limits>
#include <vector>

// What a check guards, which gives its gap's words and moves.
enum class GardeControle {
    // A forward reach that must cover a zone (1.2 times the second zone).
    zone,
    // A forward reach short of the remote substation's transformers.
    transfoDistants,
    // A backward reach short of the close substation's transformers.
    transfoProches,
    // A backward reach that must cover the remote relay's first zone.
    premiereZoneDistante,
    // Words and moves the model gives (`demande`, `limite`, `remede`).
    autre,
};

// The box that moves a compared quantity: the quantity as the device sets
// it for a value typed in the box (none: no value is named), the box's
// range bas..haut and its decimals.
struct BoiteControle {
    // As a remedy names it: "X4", "X + A", "Zf".
    QString nom;
    std::function<double(double)> quantite;
    double bas = 0;
    double haut = std::numeric_limits<double>::infinity();
    // The value the box holds (none: its range's start).
    double valeur = std::numeric_limits<double>::quiet_NaN();
    // The largest value the proposal's rule leaves the box, where a rule
    // holds it (the load area), and that rule's name.
    double plafond = std::numeric_limits<double>::infinity();
    QString plafondNom;
    // The moves that lift that bound to a value of the box, each with the
    // value of the other box it types (δ and k5 beside X4: `coupAutre`), or
    // in words where no box names a value ("lower δ").
    std::function<QStringList(double)> plafondAutres;
    QString plafondAutre;
    int decimales = 2;
    QString unite = QStringLiteral("ΩS");
    // The values the box sets where it is a list (δ, k5): a remedy names one
    // of them; empty, any value on its decimals.
    std::vector<double> liste;
    // The boxes ties hold at or below this one (zone 3 under the forward
    // pick-up, X1 under X2), or at or above it, with their values (`strict`:
    // below or above it, as MR under MRAP): a value named past one is named
    // for it too, one step further where the tie is strict.
    struct Lie {
        QString nom;
        double valeur;
        bool strict = false;
    };
    std::vector<Lie> dessous;
    std::vector<Lie> dessus;
    // What the device sets, in the box's unit, for a value typed (a table's
    // next step): a remedy says it beside the value to type (none: the value
    // typed).
    std::function<double(double)> regle;

    BoiteControle() = default;
    BoiteControle(QString n, std::function<double(double)> q, double b, double h,
                  double v = std::numeric_limits<double>::quiet_NaN())
        : nom(std::move(n)), quantite(std::move(q)), bas(b), haut(h), valeur(v) {}
};

// Another box that moves a check's quantity beside the check's own (ΔR
// beside X + A): named, ranged and valued as a box (its `quantite` unused),
// with the quantity for a value typed there, the check's box at `principal`
// (NaN: as it stands); `baisse` where the quantity falls as it rises.
struct AutreBoite {
    BoiteControle boite;
    std::function<double(double autre, double principal)> quantite;
    bool baisse = false;
};

// The move of another box that brings the quantity to `limite` (asked at
// least or allowed at most), the check's box at `principal` (NaN: as it
// stands): "lower ΔR to 2,30 ΩS or less"; empty where none within its range
// does, or where it stands there already.
QString coupAutre(const AutreBoite& a, double principal, double limite, bool auMoins);

struct Controle {
    // Its diagnostic number.
    int numero = 0;
    GardeControle garde = GardeControle::autre;
    // Whether it asks its limit at least (else it allows it at most); the
    // guards but `autre` say it themselves.
    bool auMoins = false;
    // The quantity compared, as the window names it, and its value as set,
    // in the limit's unit.
    QString reglage;
    double regle = 0;
    QString unite = QStringLiteral("ΩP");
    // The format the window writes the quantity in (empty: two decimals).
    QString format;
    BoiteControle boite;
    // A zone check: the zone as a remedy names it ("the second zone"), the
    // factor its reach is covered by, its box, and the least reach it may
    // be shortened to (the line's far end for the second zone).
    QString zone;
    double facteurZone = 1.2;
    BoiteControle boiteZone;
    double plancherZone = 0;
    // Who asks and what holds it, where the guard's words do not serve
    // (`autre`), or what holds it besides (empty: the guard's).
    QString demande;
    QString limite;
    // A remedy of the model's in place of the box's move; `autres` the other
    // boxes that move the quantity, whose values that clear it the remedy
    // names, and `autre` a move besides that names no value (an option put
    // out of service); `ensemble` the move that clears this check and the
    // other of its box together.
    QString remede;
    std::vector<AutreBoite> autres;
    QString autre;
    QString ensemble;
    // False where the check does not apply to this line (the remote first
    // zone on a long line): it holds no box then.
    bool applique = true;

    Controle() = default;
    Controle(int n, GardeControle g, QString nom, double valeur, BoiteControle b)
        : numero(n), garde(g), reglage(std::move(nom)), regle(valeur), boite(std::move(b)) {}
};

// The value of a box, on its decimals or its list, nearest where its
// quantity meets `limite`: the least that reaches it (auMoins) or the
// largest within it; NaN where none within its range does, or the whole
// range does.
double valeurAuBout(const BoiteControle& b, double limite, bool auMoins);

// Records the gap of each check among `controles` that fails (its
// diagnostic flag set), in their order; a check another gap already tells
// is left.
void ecartsControles(const std::vector<Controle>& controles);

// The value of box `b`, on its decimals, nearest where its quantity meets
// `limite`: the least whose quantity reaches it (auMoins) or the largest
// whose quantity stays within it; NaN where no value of the box's range
// does, or where every one does.
double valeurAuBout(const BoiteControle& b, double limite, bool auMoins);
