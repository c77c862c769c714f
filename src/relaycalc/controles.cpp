#include "relaycalc/controles.h"
#include "core/diagnostics.h"
#include "core/format.h"
#include "network/donnees_reseau.h"
#include "relaycalc/outils_reglage.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <QStringList>

namespace {
constexpr double pasNul = std::numeric_limits<double>::quiet_NaN();

double limiteDe(const Controle& c) { return diag.diagLimite[size_t(c.numero - 1)]; }
bool echoue(const Controle& c) { return diag.diagDiscordance[size_t(c.numero - 1)]; }

bool demandeAuMoins(const Controle& c) {
    switch (c.garde) {
    case GardeControle::zone:
    case GardeControle::premiereZoneDistante: return true;
    case GardeControle::transfoDistants:
    case GardeControle::transfoProches: return false;
    case GardeControle::autre: break;
    }
    return c.auMoins;
}

QString valeur(double v, const BoiteControle& b) {
    return b.unite.isEmpty() ? nombreEcart(v, b.decimales) : nombreEcart(v, b.decimales) + QLatin1Char(' ') + b.unite;
}
QString ohmsP(double v) { return ohmsEcart(v, QStringLiteral("ΩP")); }

// The box value, on its decimals, nearest where the quantity meets `limite`:
// the least that reaches it (auMoins) or the largest that stays within it.
// NaN where the box names no quantity or none is found; `horsPlage` where it
// lies beyond the box's range.
struct Bout {
    double valeur = pasNul;
    bool horsPlage = false;
};
// The last step from `dedans` (that holds) toward `dehors` (that does not)
// where `tient` still holds.
double bissecte(double dedans, double dehors, const std::function<bool(double)>& tient) {
    while (std::fabs(dedans - dehors) > 1) {
        const double milieu = std::floor((dedans + dehors) / 2);
        (tient(milieu) ? dedans : dehors) = milieu;
    }
    return dedans;
}

Bout boiteAuBout(const BoiteControle& b, double limite, bool auMoins) {
    Bout r;
    if (!b.quantite || !std::isfinite(limite)) return r;
    if (!b.liste.empty()) {
        // A list: the first of its values, from the end that fails, that
        // holds.
        std::vector<double> l;
        for (double v : b.liste)
            if (v >= b.bas - 1e-9 && v <= b.haut + 1e-9) l.push_back(v);
        std::sort(l.begin(), l.end());
        if (!auMoins) std::reverse(l.begin(), l.end());
        const double marge = 1e-9 * std::max(1.0, std::fabs(limite));
        const auto tientListe = [&](double v) {
            const double q = b.quantite(v);
            if (!std::isfinite(q)) return !auMoins;
            return auMoins ? q >= limite - marge : q <= limite + marge;
        };
        if (l.empty() || tientListe(l.front())) return r;
        for (double v : l)
            if (tientListe(v)) return {v, false};
        return {l.back(), true};
    }
    const double pas = std::pow(10.0, -b.decimales);
    const double marge = 1e-9 * std::max(1.0, std::fabs(limite));
    // On the box's steps, counted from 0; the quantity rises with the box.
    const auto tient = [&](double i) {
        const double q = b.quantite(i * pas);
        if (!std::isfinite(q)) return !auMoins;
        return auMoins ? q >= limite - marge : q <= limite + marge;
    };
    const double bas = std::ceil(b.bas / pas - 1e-7), haut = std::floor(std::min(b.haut, 1e6) / pas + 1e-7);
    if (!(bas <= haut)) return r;
    // A first guess from the quantity's slope about the box's value (a
    // quantity set on coarse steps may need a wider span to rise).
    const double a = std::isfinite(b.valeur) && b.valeur > 0 ? b.valeur : std::max(b.bas, pas);
    const double qa = b.quantite(a);
    double ecart = std::max(1.0, 0.1 * a), pente = 0;
    for (int essai = 0; essai < 3 && std::isfinite(qa) && !(pente > 0); ++essai, ecart *= 4) {
        pente = (b.quantite(a + ecart) - qa) / ecart;
        if (!(pente > 0) && a - ecart >= b.bas) pente = (qa - b.quantite(a - ecart)) / ecart;
    }
    if (!std::isfinite(qa) || !std::isfinite(pente) || pente <= 0) return r;
    const double devine = std::round((a + (limite - qa) / pente) / pas);
    // The whole range clears it: no bound.
    if (auMoins ? tient(bas) : tient(haut)) return r;
    // Beyond the range: the box cannot reach it (where the range's end
    // confirms the guess; a quantity far from straight misleads it).
    if ((auMoins ? devine > haut : devine < bas) && (auMoins ? !tient(haut) : !tient(bas))) return {devine * pas, true};
    if (auMoins ? !tient(haut) : !tient(bas)) return {(auMoins ? haut + 1 : bas - 1) * pas, true};
    // The step where it turns, between one that holds and one that does
    // not (or the range's end), from the guess outwards.
    double dedans = auMoins ? haut : bas, dehors = std::clamp(devine, bas, haut);
    if (tient(dehors)) {
        dedans = dehors;
        for (double saut = 1;; saut *= 2) {
            dehors = auMoins ? dedans - saut : dedans + saut;
            if (auMoins ? dehors < bas : dehors > haut) {
                dehors = auMoins ? bas - 1 : haut + 1;
                break;
            }
            if (!tient(dehors)) break;
            dedans = dehors;
        }
    }
    dedans = bissecte(dedans, dehors, tient);
    r.valeur = commeAffiche(dedans * pas, b.decimales);
    // A box the device sets on its steps: of the values that set the same
    // step, the one nearest what it sets, so that a value typed is set
    // where it reads (its set value itself where that sets it).
    if (b.regle) {
        const double regle = b.regle(r.valeur);
        const auto meme = [&](double i) { return std::fabs(b.regle(i * pas) - regle) <= 1e-9 * std::max(1.0, std::fabs(regle)); };
        const double lu = std::round(regle / pas);
        if (std::isfinite(regle) && lu >= bas && lu <= haut && meme(lu) && tient(lu)) {
            r.valeur = commeAffiche(lu * pas, b.decimales);
        } else if (std::isfinite(regle)) {
            // Toward the set value, as far as the step holds.
            const double sens = regle > r.valeur ? 1 : -1;
            const auto garde = [&](double i) { return i >= bas && i <= haut && meme(i) && tient(i); };
            double loin = dedans, au = dedans;
            for (double saut = 1; saut < 1e6; saut *= 2) {
                au = dedans + sens * saut;
                if (!garde(au)) break;
                loin = au;
            }
            r.valeur = commeAffiche(bissecte(loin, au, garde) * pas, b.decimales);
        }
    }
    return r;
}

// Who asks and what holds it, in the guard's words.
QString demandeDe(const Controle& c) {
    switch (c.garde) {
    case GardeControle::zone: return QStringLiteral("the ") + c.zone + QStringLiteral(" check asks");
    case GardeControle::transfoDistants:
    case GardeControle::transfoProches: return QStringLiteral("the transformer check allows");
    case GardeControle::premiereZoneDistante: return QStringLiteral("the remote first zone check asks");
    case GardeControle::autre: break;
    }
    return c.demande;
}
QString nomDe(const Controle& c) {
    QString d = demandeDe(c);
    for (const char* fin : {" asks", " allows"})
        if (d.endsWith(QLatin1String(fin))) d.chop(qsizetype(std::strlen(fin)));
    return d;
}
QString texteLimite(const Controle& c) {
    QString g;
    switch (c.garde) {
    case GardeControle::transfoDistants:
        g = QStringLiteral("the transformers of the remote substation, which it must not reach");
        break;
    case GardeControle::transfoProches:
        g = QStringLiteral("the transformers of the close substation, which it must not reach");
        break;
    case GardeControle::premiereZoneDistante:
        g = QStringLiteral("the first zone of the remote relay, which it must cover");
        break;
    default: break;
    }
    if (g.isEmpty() || c.limite.isEmpty()) return g.isEmpty() ? c.limite : g;
    return g + QStringLiteral(", and ") + c.limite;
}

// What the device sets for v where it is not v as the box writes it: " (set
// 30,59 ΩS)".
QString regleDe(const BoiteControle& b, double v) {
    if (!b.regle) return {};
    const double r = b.regle(v);
    if (!std::isfinite(r) || nombreEcart(r, b.decimales) == nombreEcart(v, b.decimales)) return {};
    return QStringLiteral(" (set %1)").arg(valeur(r, b));
}

// The boxes tied to b that a value v of b moves, each with the value it
// takes: v itself, or one step beyond where the tie is strict; those named
// `sauf` are moved otherwise.
struct Entraine {
    QString nom;
    double valeur;
    bool strict;
};
std::vector<Entraine> entraines(const BoiteControle& b, double v, const QStringList& sauf = {}) {
    const double pas = std::pow(10.0, -b.decimales);
    std::vector<Entraine> l;
    for (const BoiteControle::Lie& d : b.dessous)
        if (!d.nom.isEmpty() && !sauf.contains(d.nom) && (d.strict ? d.valeur >= v - 1e-9 : d.valeur > v + 1e-9))
            l.push_back({d.nom, d.strict ? commeAffiche(v - pas, b.decimales) : v, d.strict});
    for (const BoiteControle::Lie& d : b.dessus)
        if (!d.nom.isEmpty() && !sauf.contains(d.nom) && (d.strict ? d.valeur <= v + 1e-9 : d.valeur < v - 1e-9))
            l.push_back({d.nom, d.strict ? commeAffiche(v + pas, b.decimales) : v, d.strict});
    return l;
}

// The zone a covering reach q leaves: the zone's box at q / factor or less
// (its primary reactance where the zone names no box), where that still
// reaches its floor (empty otherwise), with what the device sets for it.
struct ZoneCouverte {
    QString texte;
    double valeur = pasNul;
    QString regle;
};
ZoneCouverte zoneCouverte(const Controle& c, double q) {
    if (c.garde != GardeControle::zone || !std::isfinite(q)) return {};
    // Kept strictly within: a zone exactly at q / factor reads past it by
    // a rounding.
    const double maxi = q / c.facteurZone * (1 - 1e-7);
    if (!c.boiteZone.quantite) {
        const double v = std::floor(maxi * 100 + 1e-7) / 100;
        return maxi > c.plancherZone ? ZoneCouverte{ohmsP(v), v, {}} : ZoneCouverte{};
    }
    const Bout z = boiteAuBout(c.boiteZone, maxi, false);
    if (!std::isfinite(z.valeur) || z.horsPlage || !(c.boiteZone.quantite(z.valeur) > c.plancherZone)) return {};
    return {valeur(z.valeur, c.boiteZone), z.valeur, regleDe(c.boiteZone, z.valeur)};
}
// The zone shortened to z, named by its box ("shorten the second zone, X2
// at 0,76 ΩS or less"), with the boxes ties hold to it that z moves (X1
// within X2), and the moves `avec` besides.
QString raccourcit(const Controle& c, const ZoneCouverte& z, QStringList avec = {}) {
    const BoiteControle& b = c.boiteZone;
    QString t = QStringLiteral("shorten the ") + c.zone;
    if (b.nom.isEmpty() || b.nom == QStringLiteral("the ") + c.zone)
        t += QStringLiteral(" to ") + z.texte + QStringLiteral(" or less") + z.regle;
    else
        t += QStringLiteral(", ") + b.nom + QStringLiteral(" at ") + z.texte + QStringLiteral(" or less") + z.regle;
    QStringList lies;
    for (const Entraine& e : entraines(b, z.valeur)) lies << QStringLiteral("%1 at %2").arg(e.nom, valeur(e.valeur, b));
    avec = lies + avec;
    return avec.isEmpty() ? t : t + QStringLiteral(", with ") + avec.join(QStringLiteral(" and "));
}

// The zone's box and those it moves with z: the box covering it names them
// no more.
QStringList sousZone(const Controle& c, double z) {
    QStringList l{c.boiteZone.nom};
    for (const Entraine& e : entraines(c.boiteZone, z)) l << e.nom;
    return l;
}

// The box at v, as a move names it: with the boxes ties hold to it that v
// moves along ("zone 4 and zone 3"); those a strict tie moves a step
// further are named apart (liesStricts).
QString boitesA(const BoiteControle& b, double v, const QStringList& sauf = {}) {
    QStringList l{b.nom};
    for (const Entraine& e : entraines(b, v, sauf))
        if (!e.strict) l << e.nom;
    return l.join(QStringLiteral(" and "));
}
QStringList liesStricts(const BoiteControle& b, double v, const QStringList& sauf = {}) {
    QStringList l;
    for (const Entraine& e : entraines(b, v, sauf))
        if (e.strict) l << QStringLiteral("%1 at %2").arg(e.nom, valeur(e.valeur, b));
    return l;
}
// "X4 and zone 3 at 3,08 ΩS", with those a strict tie moves besides.
QString boitesAValeur(const BoiteControle& b, double v, const QStringList& sauf = {}) {
    return (QStringList{QStringLiteral("%1 at %2").arg(boitesA(b, v, sauf), valeur(v, b))} << liesStricts(b, v, sauf))
        .join(QStringLiteral(" and "));
}

}  // namespace

QString coupAutre(const AutreBoite& a, double principal, double limite, bool auMoins) {
    if (!a.quantite) return {};
    BoiteControle b = a.boite;
    const double signe = a.baisse ? -1 : 1;
    const auto q = a.quantite;
    b.quantite = [q, principal, signe](double v) { return signe * q(v, principal); };
    const bool monte = a.baisse ? !auMoins : auMoins;
    const Bout bout = boiteAuBout(b, signe * limite, monte);
    if (!std::isfinite(bout.valeur) || bout.horsPlage) return {};
    // Where the box stands there already, it is no move.
    if (std::isfinite(b.valeur) && (monte ? bout.valeur <= b.valeur + 1e-9 : bout.valeur >= b.valeur - 1e-9)) return {};
    // A list's end has nothing beyond it.
    const bool bout_ = !b.liste.empty() && bout.valeur == (monte ? *std::max_element(b.liste.begin(), b.liste.end())
                                                                 : *std::min_element(b.liste.begin(), b.liste.end()));
    const QString au = bout_ ? QString() : monte ? QStringLiteral(" or more") : QStringLiteral(" or less");
    return (monte ? QStringLiteral("raise %1 to %2") : QStringLiteral("lower %1 to %2")).arg(b.nom, valeur(bout.valeur, b)) +
           au + regleDe(b, bout.valeur);
}

namespace {

// Whether another box, or a move of the model's, moves the check's quantity.
bool autreBouge(const Controle& c) { return !c.autres.empty() || !c.autre.isEmpty(); }

// The moves of the other boxes that clear a check with its box at
// `principal` (NaN: as it stands), and the model's own (`autre`).
QStringList coupsAutres(const Controle& c, double principal) {
    QStringList l;
    for (const AutreBoite& a : c.autres) {
        const QString t = coupAutre(a, principal, limiteDe(c), demandeAuMoins(c));
        if (!t.isEmpty()) l << t;
    }
    if (!c.autre.isEmpty()) l << c.autre;
    return l;
}

// Each move, the check's box at v with it: one alternative each.
QString avecBoite(const QStringList& coups, const BoiteControle& b, double v) {
    QStringList l;
    for (const QString& c : coups) l << c + QStringLiteral(", with ") + boitesAValeur(b, v);
    return l.join(QStringLiteral(", or "));
}

// The end of a box's range a check drives it toward (its top where the
// check asks more), on its decimals or its list; NaN where none.
double valeurDeFin(const BoiteControle& b, bool auMoins) {
    if (!b.liste.empty()) {
        double r = pasNul;
        for (double v : b.liste)
            if (v >= b.bas - 1e-9 && v <= b.haut + 1e-9 && !(auMoins ? v <= r : v >= r)) r = v;
        return r;
    }
    const double pas = std::pow(10.0, -b.decimales);
    const double v = auMoins ? std::floor(std::min(b.haut, 1e6) / pas + 1e-7) * pas : std::ceil(b.bas / pas - 1e-7) * pas;
    return std::isfinite(v) ? commeAffiche(v, b.decimales) : pasNul;
}

// The moves that lift the proposal's rule's bound of the box to `besoin`.
QStringList leveesPlafond(const BoiteControle& b, double besoin) {
    return b.plafondAutres ? b.plafondAutres(besoin) : QStringList();
}

// What the checks of one box that apply leave it, each bound within the
// box's range: the tightest asking at least (bas) and allowing at most
// (haut), and the tightest of each side that no other move relieves.
struct Bornes {
    const Controle* bas = nullptr;
    double auMoins = pasNul;
    // The upper side's check, none where the proposal's rule holds the box
    // tightest (`plafond` of the box, named hautNom).
    const Controle* haut = nullptr;
    double auPlus = pasNul;
    QString hautNom;
    double auMoinsSeul = pasNul;
    double auPlusSeul = pasNul;
    // The checks of those (none for the rule's bound).
    const Controle* basSeul = nullptr;
    const Controle* hautSeul = nullptr;
    QString hautSeulNom;
    // The tightest upper check another move relieves, where it lies below
    // the pair's.
    const Controle* hautAutre = nullptr;
};
Bornes bornesDe(const QString& boite, const std::vector<Controle>& tous) {
    Bornes r;
    for (const Controle& o : tous) {
        if (!o.applique || o.boite.nom != boite) continue;
        const bool auMoins = demandeAuMoins(o);
        const Bout b = boiteAuBout(o.boite, limiteDe(o), auMoins);
        if (!std::isfinite(b.valeur) || b.horsPlage) continue;
        if (auMoins) {
            if (!r.bas || b.valeur > r.auMoins) r.bas = &o, r.auMoins = b.valeur;
            if (!autreBouge(o) && !(b.valeur <= r.auMoinsSeul)) r.auMoinsSeul = b.valeur, r.basSeul = &o;
        } else {
            if (!(b.valeur >= r.auPlus)) r.haut = &o, r.auPlus = b.valeur, r.hautNom = nomDe(o);
            if (!autreBouge(o) && !(b.valeur >= r.auPlusSeul))
                r.auPlusSeul = b.valeur, r.hautSeul = &o, r.hautSeulNom = nomDe(o);
        }
    }
    // What the proposal's rule leaves the box, a bound no check names.
    for (const Controle& o : tous) {
        if (o.boite.nom != boite || !std::isfinite(o.boite.plafond)) continue;
        if (!(o.boite.plafond >= r.auPlus)) r.haut = nullptr, r.auPlus = o.boite.plafond, r.hautNom = o.boite.plafondNom;
        if (!(o.boite.plafond >= r.auPlusSeul))
            r.auPlusSeul = o.boite.plafond, r.hautSeul = nullptr, r.hautSeulNom = o.boite.plafondNom;
        break;
    }
    return r;
}

// No value of the box clears both its tightest checks: one sentence, the
// same in either gap, with the move that clears both or the network values
// to check.
QString ensemble(Bornes b) {
    // Where the bounds no other move relieves meet too, they are the pair,
    // unless the tighter bound's other move cannot relieve it there: that
    // bound then stays the pair's.
    const bool tenuAilleurs =
        b.haut && autreBouge(*b.haut) && b.auPlus < b.auPlusSeul && coupsAutres(*b.haut, b.auPlusSeul).isEmpty();
    if (b.basSeul && std::isfinite(b.auPlusSeul) && b.auMoinsSeul > b.auPlusSeul && !tenuAilleurs) {
        if (b.haut && autreBouge(*b.haut)) b.hautAutre = b.haut;
        b.bas = b.basSeul, b.auMoins = b.auMoinsSeul, b.haut = b.hautSeul, b.auPlus = b.auPlusSeul,
        b.hautNom = b.hautSeulNom;
    }
    const Controle& bas = *b.bas;
    const Controle* haut = b.haut;
    const BoiteControle& boite = bas.boite;
    // A bound below 0 is no value of a reach: none.
    const QString auPlus = b.auPlus < 0 ? QStringLiteral("where %1 leaves it none").arg(b.hautNom)
                                        : QStringLiteral("at %1 or less").arg(valeur(b.auPlus, boite));
    const QString t = QStringLiteral("no value of %1 clears both %2 and %3 (%1 at %4 or more, %5): ")
                          .arg(boite.nom, nomDe(bas), b.hautNom, valeur(b.auMoins, boite), auPlus);
    // Another move relieves the side that binds, the box at the other
    // side's bound (and at the box a tie holds under it).
    if (haut && !(b.auMoins > b.auPlusSeul)) {
        double v = b.auMoins;
        for (const BoiteControle::Lie& d : boite.dessous) v = std::max(v, d.valeur);
        const QStringList coups = coupsAutres(*haut, v);
        if (!coups.isEmpty()) return t + avecBoite(coups, boite, v);
    }
    if (!(b.auPlus < b.auMoinsSeul)) {
        const QStringList coups = coupsAutres(bas, b.auPlus);
        if (!coups.isEmpty()) return t + avecBoite(coups, boite, b.auPlus);
    }
    if (!bas.ensemble.isEmpty()) return t + bas.ensemble;
    if (haut && !haut->ensemble.isEmpty()) return t + haut->ensemble;
    const EtatReseau& n = reseau;
    // The zone covered shortened to what the upper bound's value covers.
    if (bas.garde == GardeControle::zone) {
        const ZoneCouverte z = zoneCouverte(bas, boite.quantite(b.auPlus));
        // A tighter bound another move relieves: that move too.
        const QStringList autres = b.hautAutre && b.hautAutre != haut ? coupsAutres(*b.hautAutre, b.auPlus) : QStringList();
        const QString aussi = autres.isEmpty() ? QString() : QStringLiteral(", and ") + autres.join(QStringLiteral(" or "));
        if (!z.texte.isEmpty())
            return t + raccourcit(bas, z, {boitesAValeur(boite, b.auPlus, sousZone(bas, z.valeur))}) +
                   aussi;
    }
    // What else lifts the load area's bound, the box at the lower side's.
    if (!haut) {
        QStringList levees = leveesPlafond(boite, b.auMoins);
        for (QString& l : levees) l += QStringLiteral(", which lifts the load area's bound of %1").arg(boite.nom);
        if (!levees.isEmpty()) return t + avecBoite(levees, boite, b.auMoins);
    }
    if (bas.garde == GardeControle::zone && (!haut || haut->garde == GardeControle::transfoDistants)) {
        // What else lifts the load area's bound.
        if (!haut && !boite.plafondAutre.isEmpty())
            return t + boite.plafondAutre + QStringLiteral(", which the load area's bound of %1 follows").arg(boite.nom);
        const QString verifier = haut ? QStringLiteral("the reactance of the remote substation's transformers, ") +
                                            ohmsP(n.xTransfoDistant) + QLatin1Char(',')
                                      : QStringLiteral("the load currents");
        return t + QStringLiteral("none does on this line, %1 times the %2 past %3 reaching beyond it: check %4 in "
                                  "the network values")
                       .arg(QString::number(bas.facteurZone), bas.zone, ohmsP(bas.plancherZone), verifier);
    }
    if (!haut && !boite.plafondAutre.isEmpty())
        return t + boite.plafondAutre + QStringLiteral(", which the load area's bound of %1 follows").arg(boite.nom);
    if (!haut) return t + QStringLiteral("none does on this line: check the load currents in the network values");
    if (bas.garde == GardeControle::premiereZoneDistante && haut->garde == GardeControle::transfoProches)
        return t + QStringLiteral("none does on this line: check the first zone of the remote relay, %1, and the "
                                  "reactance of the close substation's transformers, %2, in the network values")
                       .arg(ohmsP(n.x1Distant), ohmsP(n.xTransfoLocal));
    return t + QStringLiteral("none does on this line: check the network values");
}

// A check no value of its box clears together with the other side's: the
// sentence, and what holds the box where the proposal's rule does (empty
// where a value clears both); where another move clears it with the box as
// it stands, that move alone (autresSeuls) and no sentence.
struct Conflit {
    QString phrase;
    QString tenue;
    bool autresSeuls = false;
    bool propreAussi = false;
};
Conflit conflit(const Controle& c, const std::vector<Controle>& tous) {
    const bool auMoins = demandeAuMoins(c);
    const Bout bout = boiteAuBout(c.boite, limiteDe(c), auMoins);
    // A bound beyond the box's range: no value of the box clears this check
    // at all, whatever the other side asks (its own remedy says so).
    if (!std::isfinite(bout.valeur) || bout.horsPlage) return {};
    const Bornes bornes = bornesDe(c.boite.nom, tous);
    if (!bornes.bas || !std::isfinite(bornes.auPlus) ||
        !(auMoins ? bout.valeur > bornes.auPlus : bout.valeur < bornes.auMoins))
        return {};
    Conflit r;
    // The other side's check fails already: this check's own move brings
    // no gap it has not, and comes first.
    const Controle* autreCote = auMoins ? bornes.haut : bornes.bas;
    r.propreAussi = autreCote && echoue(*autreCote);
    if (coupsAutres(c, pasNul).isEmpty())
        r.phrase = ensemble(bornes);
    else
        r.autresSeuls = true;
    if (!bornes.haut && auMoins)
        r.tenue = QStringLiteral("%1, which leaves %2 at most %3")
                      .arg(bornes.hautNom, c.boite.nom, valeur(bornes.auPlus, c.boite));
    return r;
}

// The check's box moved to v: "lower X4 and zone 3 to 3,08 ΩS or less",
// with the boxes a strict tie moves.
QString coupPropre(const Controle& c, double v, bool auMoins) {
    const QStringList stricts = liesStricts(c.boite, v);
    return (auMoins ? QStringLiteral("raise %1 to %2 or more") : QStringLiteral("lower %1 to %2 or less"))
               .arg(boitesA(c.boite, v), valeur(v, c.boite)) +
           regleDe(c.boite, v) +
           (stricts.isEmpty() ? QString() : QStringLiteral(", with ") + stricts.join(QStringLiteral(" and ")));
}

// The check's own move, then the sentence on both sides as its own.
QString propreEtEnsemble(const QString& propre, QString phrase) {
    if (propre.isEmpty()) return phrase;
    phrase[0] = phrase[0].toUpper();
    return propre + (propre.endsWith(QLatin1Char('.')) ? QStringLiteral(" ") : QStringLiteral(". ")) + phrase;
}

QString remedeDe(const Controle& c, const std::vector<Controle>& tous) {
    const Conflit k = conflit(c, tous);
    const bool auMoins = demandeAuMoins(c);
    const Bout bout = boiteAuBout(c.boite, limiteDe(c), auMoins);
    if (k.propreAussi && c.remede.isEmpty() && std::isfinite(bout.valeur) && !bout.horsPlage) {
        const QString propre = coupPropre(c, bout.valeur, auMoins);
        if (k.autresSeuls) return (QStringList{propre} << coupsAutres(c, pasNul)).join(QStringLiteral(", or "));
        return propreEtEnsemble(propre, k.phrase);
    }
    if (!k.phrase.isEmpty()) return k.phrase;
    if (k.autresSeuls) return coupsAutres(c, pasNul).join(QStringLiteral(", or "));
    QStringList coups;
    if (!c.remede.isEmpty()) {
        coups << c.remede;
    } else if (std::isfinite(bout.valeur) && !bout.horsPlage) {
        coups << coupPropre(c, bout.valeur, auMoins);
    } else if (std::isfinite(bout.valeur) && bout.horsPlage) {
        // The box cannot clear it alone: another move may, as the box stands
        // or at the end of its range; else the ratio (or the range).
        // The box as near that end as the other side's checks leave it.
        QStringList autres = coupsAutres(c, pasNul);
        const Bornes bornes = bornesDe(c.boite.nom, tous);
        double fin = valeurDeFin(c.boite, auMoins);
        if (auMoins && std::isfinite(bornes.auPlus)) fin = std::min(fin, bornes.auPlus);
        if (!auMoins && std::isfinite(bornes.auMoins)) fin = std::max(fin, bornes.auMoins);
        if (autres.isEmpty() && std::isfinite(fin) && fin != c.boite.valeur)
            if (const QStringList a = coupsAutres(c, fin); !a.isEmpty()) coups << avecBoite(a, c.boite, fin);
        coups << autres;
        // A zone the check covers, shortened to what the box covers as set.
        if (auMoins)
            if (const ZoneCouverte z = zoneCouverte(c, c.regle); !z.texte.isEmpty()) coups << raccourcit(c, z);
        if (coups.isEmpty())
            coups << (c.boite.unite == QStringLiteral("ΩS")
                          ? (auMoins ? QStringLiteral("choose current transformers of a lower ratio")
                                     : QStringLiteral("choose current transformers of a higher ratio"))
                          : QStringLiteral("%1 cannot reach it within its range, %2 to %3")
                                .arg(c.boite.nom, valeur(c.boite.bas, c.boite), valeur(c.boite.haut, c.boite)));
        return coups.join(QStringLiteral(", or "));
    } else if (std::isfinite(bout.valeur)) {
        coups << QStringLiteral("%1 cannot reach it within its range, %2 to %3")
                     .arg(c.boite.nom, valeur(c.boite.bas, c.boite), valeur(c.boite.haut, c.boite));
    } else if (!c.boite.nom.isEmpty() && !std::isfinite(bout.valeur)) {
        coups << (auMoins ? QStringLiteral("raise %1") : QStringLiteral("lower %1")).arg(c.boite.nom);
    }
    coups << coupsAutres(c, pasNul);
    if (auMoins) {
        const ZoneCouverte z = zoneCouverte(c, c.regle);
        if (!z.texte.isEmpty()) coups << raccourcit(c, z);
    }
    return coups.join(QStringLiteral(", or "));
}
}  // namespace

double valeurAuBout(const BoiteControle& b, double limite, bool auMoins) {
    const Bout r = boiteAuBout(b, limite, auMoins);
    return r.horsPlage ? pasNul : r.valeur;
}

void ecartsControles(const std::vector<Controle>& controles) {
    // A move tried apart reads which gaps it leaves, not their words.
    const bool essai = enEssai();
    for (const Controle& c : controles) {
        if (c.numero < 1 || c.numero > nombreDiagnostics || !echoue(c)) continue;
        if (std::any_of(diag.ecarts.begin(), diag.ecarts.end(), [&](const Ecart& e) { return e.controle == c.numero; }))
            continue;
        // A gap the model tells already in the check's words is the check's:
        // it asks the check's number, and says so where no value of its box
        // clears this check and the other side's.
        const double limite = limiteDe(c);
        const auto dit = std::find_if(diag.ecarts.begin(), diag.ecarts.end(), [&](const Ecart& e) {
            return e.controle == 0 && e.reglage == c.reglage && e.demande == demandeDe(c) &&
                   std::fabs(e.voulu - limite) <= 1e-6 * std::max(1.0, std::fabs(limite));
        });
        if (dit != diag.ecarts.end()) {
            dit->controle = c.numero;
            dit->voulu = limite;
            if (essai) continue;
            const Conflit ensemble = conflit(c, controles);
            if (!ensemble.phrase.isEmpty())
                dit->remede = ensemble.propreAussi ? propreEtEnsemble(dit->remede, ensemble.phrase)
                                                   : ensemble.phrase;
            ecartsChanges();
            continue;
        }
        Ecart e{c.reglage, limiteDe(c), c.regle, c.unite, texteLimite(c), essai ? QString() : remedeDe(c, controles),
                demandeDe(c)};
        const QString tenue = essai ? QString() : conflit(c, controles).tenue;
        if (!tenue.isEmpty()) e.limite = e.limite.isEmpty() ? tenue : e.limite + QStringLiteral(", and ") + tenue;
        e.controle = c.numero;
        e.format = c.format;
        if (std::isfinite(e.voulu) && std::isfinite(e.regle)) ecart(std::move(e));
    }
}
