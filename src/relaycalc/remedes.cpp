#include "relaycalc/remedes.h"
#include "core/diagnostics.h"
#include "core/erreurs.h"
#include "core/format.h"
#include "relaycalc/outils_reglage.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <map>

namespace {
int essais = 0;
int nonEssayes = 0;
}  // namespace

RemedesNonEssayes::RemedesNonEssayes() { ++nonEssayes; }
RemedesNonEssayes::~RemedesNonEssayes() { --nonEssayes; }

bool enEssai() { return essais > 0; }

Essai essaie(const std::function<void()>& coup, const std::function<void()>& verifie) {
    const SuiviEcartsSuspendu muet;
    EtatDiagnostics diagAvant = diag;
    Essai e;
    struct Compte {
        Compte() { ++essais; }
        ~Compte() { --essais; }
    } compte;
    calculeAPart([&] {
        try {
            coup();
            verifie();
            e.fait = true;
            e.ecarts = std::move(diag.ecarts);
        } catch (const ErreurExecution&) {
            throw;
        } catch (...) {
            // A value a rule refuses: the move is not done.
        }
    });
    diag = std::move(diagAvant);
    return e;
}

bool memeEcart(const Ecart& a, const Ecart& b) {
    return a.reglage == b.reglage && a.controle == b.controle && a.demande == b.demande;
}

bool coupNet(const Essai& e, const Ecart& suivi, const std::vector<Ecart>& avant) {
    if (!e.fait) return false;
    for (const Ecart& x : e.ecarts) {
        if (memeEcart(x, suivi)) return false;
        if (std::none_of(avant.begin(), avant.end(), [&](const Ecart& a) { return memeEcart(a, x); })) return false;
    }
    return true;
}

bool saisieNette(const QString& reglage, const std::function<void()>& tape, const std::function<void()>& verifie,
                 const std::function<bool()>& liens) {
    Ecart suivi;
    suivi.reglage = reglage;
    bool tenus = true;
    Essai t = essaie(tape, [&] {
        if (liens) tenus = liens();
        verifie();
    });
    t.fait = t.fait && tenus;
    return coupNet(t, suivi, essaie([] {}, verifie).ecarts);
}

QString texteFrappes(const std::vector<Frappe>& frappes, bool ouAuDela) {
    if (frappes.empty()) return {};
    const Frappe& f = frappes.front();
    const bool monte = f.valeur > f.avant;
    QString t = (monte ? QStringLiteral("raise %1 to %2") : QStringLiteral("lower %1 to %2")).arg(f.boite, f.texte);
    if (frappes.size() == 1) {
        if (ouAuDela) t += monte ? QStringLiteral(" or more") : QStringLiteral(" or less");
        return t;
    }
    QStringList autres;
    for (size_t i = 1; i < frappes.size(); ++i)
        autres << QStringLiteral("%1 at %2").arg(frappes[i].boite, frappes[i].texte);
    return t + QStringLiteral(", with ") + autres.join(QStringLiteral(" and "));
}

namespace {
constexpr double pasNul = std::numeric_limits<double>::quiet_NaN();
// What a number not worked out is written as.
const QLatin1String diesesNombre("####");
using Frappes = std::vector<std::pair<int, double>>;

// Words that say a move lies outside the settings: the transformers, the
// relay, the network values.
bool horsReglage(const QString& t) {
    static const QRegularExpression r(QStringLiteral(
        "current transformers?|choose a relay|network (values|data|options)|none does on this line|as the relay is "
        "rated|set it by hand"));
    return r.match(t).hasMatch();
}

double nombreDe(QString t) {
    t.remove(QLatin1Char(' ')).remove(QChar(0x00a0)).replace(QLatin1Char(','), QLatin1Char('.'));
    return t.toDouble();
}

bool offerte(const BoiteRemede& b) { return !b.offerte || b.offerte(); }

// Whether `texte` names `nom` as a word of its own.
bool nomme(const QString& texte, const QString& nom) {
    if (nom.trimmed().isEmpty()) return false;
    const auto mot = [](QChar c) { return c.isLetterOrNumber() || c.isMark() || c == QLatin1Char('_'); };
    for (qsizetype i = texte.indexOf(nom); i >= 0; i = texte.indexOf(nom, i + 1)) {
        const qsizetype fin = i + nom.size();
        if ((i == 0 || !mot(texte[i - 1])) && (fin >= texte.size() || !mot(texte[fin]))) return true;
    }
    return false;
}

double grainDe(const BoiteRemede& b) { return std::pow(10.0, -b.decimales); }
// The box's range on its steps (bounds rounded inwards).
double basDe(const BoiteRemede& b) { return commeAffiche(std::ceil(b.bas / grainDe(b) - 1e-7) * grainDe(b), b.decimales); }
double hautDe(const BoiteRemede& b) {
    const double h = std::min(b.haut, 1e7);
    return commeAffiche(std::floor(h / grainDe(b) + 1e-7) * grainDe(b), b.decimales);
}
// The most a remedy raises the box to: its range, within the proposal's
// rules unless it stands higher already.
double plafondDe(const BoiteRemede& b) {
    double h = hautDe(b);
    if (b.plafond) {
        const double p = b.plafond();
        if (std::isfinite(p)) h = std::min(h, std::max(p, b.valeur()));
    }
    return h;
}

QString texteValeur(const BoiteRemede& b, double v) {
    const QString n = b.motif.isEmpty() ? nombreEcart(v, b.decimales) : formateNombre(v, b.motif);
    return b.unite.isEmpty() ? n : n + QLatin1Char(' ') + b.unite;
}

// What a move typed leaves: whether the rules and the check ran, whether
// the gap followed is gone, whether the window takes the setting (its ties,
// the device's conditions, finite values), and the gaps it brings.
struct Verdict {
    bool fait = false;
    bool leve = false;
    bool tenu = true;
    // What the window would not take after it, that it took before.
    QStringList rompus;
    std::vector<Ecart> nouveaux;
    bool net() const { return fait && leve && tenu && nouveaux.empty(); }
};

// What a move typed left, tried once: whether its rules and the check ran,
// whether it kept within the proposal's bounds, the gaps it left and what
// the window would not take after it.
struct Issue {
    bool fait = false;
    bool borne = true;
    std::vector<Ecart> ecarts;
    QStringList rompus;
};
// The moves tried for the gaps of one check step, by option and values: a
// move another gap's search tried already is not tried again (the settings
// are the same before each).
using Issues = std::map<std::pair<int, Frappes>, Issue>;

struct Recherche {
    const ModeleRemedes& m;
    const Ecart& suivi;
    const std::vector<Ecart>& avant;
    // What the window would not take already, which a move may leave.
    const QStringList& rompusAvant;
    Issues& issues;
    // What the values that clear the gap brought besides: other gaps, a tie
    // broken.
    QStringList apportes;
    bool rompt = false;
    // Whether a box's whole range was walked, up to the proposal's bound.
    bool borne = false;
    // The last move tried whose values cannot be kept by.
    Issue horsMemo{};
    // The boxes holding no value: their ranges were not walked.
    std::vector<int> sansValeur{};

    const Issue& issue(const Frappes& f, int option) {
        const bool fini = std::all_of(f.begin(), f.end(), [](const auto& x) { return std::isfinite(x.second); });
        if (fini)
            if (const auto it = issues.find({option, f}); it != issues.end()) return it->second;
        Issue i;
        // What the typed boxes held: no move raises one past the proposal's
        // bound as the move leaves the setting, nor past where it stood.
        std::vector<double> tenues;
        for (const auto& [k, x] : f) tenues.push_back(m.boites[size_t(k)].valeur());
        Essai e = essaie(
            [&] {
                // The option first, as the words name it; a box left with
                // the text it holds runs no rule.
                if (option >= 0) m.options[size_t(option)].clic();
                for (const auto& [k, x] : f) {
                    const BoiteRemede& b = m.boites[size_t(k)];
                    if (std::fabs(commeAffiche(b.valeur(), b.decimales) - x) > grainDe(b) / 2) b.tape(x);
                }
            },
            [&] {
                for (size_t k = 0; k < f.size(); ++k) {
                    const BoiteRemede& b = m.boites[size_t(f[k].first)];
                    if (!b.plafond || !(f[k].second > tenues[k] + 1e-9)) continue;
                    const double p = b.plafond();
                    if (std::isfinite(p) && f[k].second > std::max(p, tenues[k]) + 1e-9) i.borne = false;
                }
                m.verifie();
                if (m.rompus)
                    for (const QString& x : m.rompus())
                        if (!rompusAvant.contains(x)) i.rompus << x;
            });
        i.fait = e.fait;
        i.ecarts = std::move(e.ecarts);
        if (!fini) return horsMemo = std::move(i);
        return issues.emplace(std::pair{option, f}, std::move(i)).first->second;
    }

    Verdict juge(const Frappes& f, int option = -1,
                 const std::function<bool(const std::vector<Ecart>&)>& exige = {}) {
        Verdict v;
        const Issue& i = issue(f, option);
        v.rompus = i.rompus;
        v.tenu = i.rompus.isEmpty();
        v.fait = i.fait && i.borne;
        if (!i.fait) return v;
        v.leve = std::none_of(i.ecarts.begin(), i.ecarts.end(), [&](const Ecart& x) { return memeEcart(x, suivi); }) &&
                 (!exige || exige(i.ecarts));
        for (const Ecart& x : i.ecarts)
            if (std::none_of(avant.begin(), avant.end(), [&](const Ecart& a) { return memeEcart(a, x); }))
                v.nouveaux.push_back(x);
        if (v.leve) {
            if (!v.tenu) rompt = true;
            for (const Ecart& x : v.nouveaux)
                if (!apportes.contains(x.reglage)) apportes << x.reglage;
        }
        return v;
    }

    // The values of box i from `depart` toward `fin`: its list's, or
    // `nombre` steps spread over the way (closer near the start).
    std::vector<double> pasVers(int i, double depart, double fin, int nombre) const {
        const BoiteRemede& b = m.boites[size_t(i)];
        std::vector<double> l;
        if (!b.liste.empty()) {
            for (double v : b.liste)
                if ((fin > depart ? v > depart + 1e-9 && v <= fin + 1e-9 : v < depart - 1e-9 && v >= fin - 1e-9))
                    l.push_back(v);
            std::sort(l.begin(), l.end());
            if (fin < depart) std::reverse(l.begin(), l.end());
            return l;
        }
        for (int k = 1; k <= nombre; ++k) {
            const double f = double(k) / nombre;
            double x = depart > 0 && fin > 0 ? depart * std::pow(fin / depart, f) : depart + (fin - depart) * f;
            x = commeAffiche(x, b.decimales);
            if (k == nombre) x = fin;
            if (std::fabs(x - depart) < grainDe(b) / 2 || (!l.empty() && std::fabs(x - l.back()) < grainDe(b) / 2))
                continue;
            l.push_back(x);
        }
        return l;
    }

    // Between a value of box i that does not hold (ko) and one that does
    // (ok), on its steps, the one nearest ko that holds.
    template <class Tient>
    double resserre(int i, double ko, double ok, Tient tient) const {
        const BoiteRemede& b = m.boites[size_t(i)];
        if (!b.liste.empty()) return ok;
        const double g = grainDe(b);
        while (std::fabs(ok - ko) > 1.5 * g) {
            const double milieu = commeAffiche((ok + ko) / 2, b.decimales);
            if (std::fabs(milieu - ok) < g / 2 || std::fabs(milieu - ko) < g / 2) break;
            (tient(milieu) ? ok : ko) = milieu;
        }
        return ok;
    }

    // The value of box i, with `base` typed first, nearest where it stands
    // that holds, one way (monte) or the other; NaN where none. `leve`
    // gets the nearest value that clears the gap while something else does
    // not hold (a tie, another gap), with the gaps it brings.
    struct Cote {
        double valeur = pasNul;
        // The boxes tied to it carried along with that value.
        Frappes porte{};
        double leve = pasNul;
        std::vector<Ecart> nouveaux;
        bool rompt = false;
        QStringList rompus;
    };
    Cote cherche(int i, const Frappes& base, bool monte) {
        const BoiteRemede& b = m.boites[size_t(i)];
        Cote c;
        const double depart = b.valeur();
        if (!std::isfinite(depart)) {
            if (std::find(sansValeur.begin(), sansValeur.end(), i) == sansValeur.end()) sansValeur.push_back(i);
            return c;
        }
        const double fin = monte ? plafondDe(b) : basDe(b);
        if (monte ? fin <= depart : fin >= depart) return c;
        const auto avec = [&](double x) {
            Frappes f = base;
            f.emplace_back(i, x);
            return f;
        };
        // With the boxes tied to it carried along.
        const auto porte = [&](double y) {
            const Frappes p = portes(i, y);
            if (p.empty()) return false;
            Frappes f = avec(y);
            f.insert(f.end(), p.begin(), p.end());
            return juge(f).net();
        };
        double avant_ = depart;
        for (double x : pasVers(i, depart, fin, 24)) {
            const Verdict v = juge(avec(x));
            if (v.net()) {
                c.valeur = resserre(i, avant_, x, [&](double y) { return juge(avec(y)).net(); });
                return c;
            }
            // A rule that computes nothing while its tie is broken: the
            // gap is judged only with the tie carried.
            if (v.fait && !v.tenu && !v.leve && porte(x)) {
                c.valeur = resserre(i, avant_, x, porte);
                c.porte = portes(i, c.valeur);
                return c;
            }
            if (v.fait && v.leve && !std::isfinite(c.leve)) {
                c.leve = resserre(i, avant_, x, [&](double y) {
                    const Verdict w = juge(avec(y));
                    return w.fait && w.leve;
                });
                const Verdict w = juge(avec(c.leve));
                // Between the nearest value that clears the gap and the step
                // that does, a narrower band may hold where neither does (a
                // tie on one side, another check on the other): walked too.
                const auto net = [&](double y) { return juge(avec(y)).net(); };
                if (w.net()) {
                    c.valeur = c.leve;
                    return c;
                }
                double dedans = c.leve;
                for (double y : pasVers(i, c.leve, x, 24)) {
                    if (net(y)) {
                        c.valeur = resserre(i, dedans, y, net);
                        return c;
                    }
                    dedans = y;
                }
                c.nouveaux = w.nouveaux;
                c.rompt = !w.tenu;
                c.rompus = w.rompus;
            }
            avant_ = x;
        }
        if (monte && fin < hautDe(b)) borne = true;
        return c;
    }

    // The boxes tied to box i carried along as it goes to x: each kept at
    // the ratio it stands to i (Zr at D × Zf), on its steps and within its
    // range.
    Frappes portes(int i, double x) const {
        Frappes f;
        const double vi = m.boites[size_t(i)].valeur();
        if (!std::isfinite(vi) || !(std::fabs(vi) > 0)) return f;
        for (const QString& n : m.boites[size_t(i)].lies) {
            const int j = boiteNommee(m, n);
            if (j < 0 || j == i || !offerte(m.boites[size_t(j)])) continue;
            const BoiteRemede& l = m.boites[size_t(j)];
            const double vj = l.valeur();
            if (!std::isfinite(vj)) continue;
            double y = vj * x / vi;
            if (!l.liste.empty()) {
                y = *std::min_element(l.liste.begin(), l.liste.end(),
                                      [&](double a, double b) { return std::fabs(a - y) < std::fabs(b - y); });
            } else {
                y = std::clamp(commeAffiche(y, l.decimales), basDe(l), std::max(basDe(l), hautDe(l)));
            }
            if (std::fabs(y - vj) > grainDe(l) / 2) f.emplace_back(j, y);
        }
        return f;
    }

    // Box i moved alone from where it stands toward `vers` as far as it
    // brings no gap and breaks no tie (the gap followed may stay); NaN
    // where its first step does.
    double avantQueRompe(int i, double vers) {
        const double depart = m.boites[size_t(i)].valeur();
        const auto propre = [&](double y) {
            const Verdict v = juge({{i, y}});
            return v.fait && v.tenu && v.nouveaux.empty();
        };
        double bon = pasNul;
        for (double y : pasVers(i, depart, vers, 24)) {
            if (!propre(y)) {
                const double t = resserre(i, y, std::isfinite(bon) ? bon : depart, propre);
                return t == depart ? pasNul : t;
            }
            bon = y;
        }
        return bon;
    }

    // The nearest holding value of box i either way, with `base`.
    struct Trouve {
        Frappes frappes;
        bool trouve = false;
    };
    Trouve plusProche(int i, const Frappes& base, std::vector<Cote>* cotes = nullptr) {
        const double depart = m.boites[size_t(i)].valeur();
        const Cote haut = cherche(i, base, true), bas = cherche(i, base, false);
        if (cotes) *cotes = {haut, bas};
        const bool h = std::isfinite(haut.valeur), l = std::isfinite(bas.valeur);
        if (!h && !l) return {};
        const bool versLeHaut = h && (!l || std::fabs(haut.valeur - depart) <= std::fabs(bas.valeur - depart));
        const Cote& choisi = versLeHaut ? haut : bas;
        Frappes f = base;
        f.emplace_back(i, choisi.valeur);
        f.insert(f.end(), choisi.porte.begin(), choisi.porte.end());
        return {f, true};
    }
};

QString texteCoup(const ModeleRemedes& m, const Frappes& f) {
    std::vector<Frappe> l;
    for (const auto& [i, v] : f) {
        const BoiteRemede& b = m.boites[size_t(i)];
        l.push_back({b.noms.value(0), b.valeur(), v, texteValeur(b, v)});
    }
    return texteFrappes(l, false);
}

// A move the window lets the user type: each box offered, each value within
// its range or list, none raised past the proposal's bound.
bool permis(const ModeleRemedes& m, const CoupRemede& c) {
    if (c.inconnu) return false;
    for (const auto& frappe : c.frappes) {
        const BoiteRemede& b = m.boites[size_t(frappe.first)];
        const double v = frappe.second;
        if (!offerte(b) || !std::isfinite(v)) return false;
        if (!b.liste.empty()) {
            if (std::none_of(b.liste.begin(), b.liste.end(), [&](double x) { return std::fabs(x - v) < 1e-9; }))
                return false;
        } else if (v < basDe(b) - 1e-9 || v > hautDe(b) + 1e-9) {
            return false;
        }
    }
    if (c.option >= 0) {
        const OptionRemede& o = m.options[size_t(c.option)];
        if (o.offerte && !o.offerte()) return false;
    }
    return true;
}

// The boxes a gap names (its setting, its limit, its remedy), offered, then
// those ties hold them with.
std::vector<int> boitesDe(const ModeleRemedes& m, const Ecart& e) {
    const QString t = texteEcart(e);
    std::vector<int> l;
    const auto ajoute = [&](int i) {
        if (i >= 0 && offerte(m.boites[size_t(i)]) && std::find(l.begin(), l.end(), i) == l.end()) l.push_back(i);
    };
    // The gap's own setting first.
    for (int i = 0; i < int(m.boites.size()); ++i)
        for (const QString& n : m.boites[size_t(i)].noms)
            if (nomme(e.reglage, n)) ajoute(i);
    for (int i = 0; i < int(m.boites.size()); ++i)
        for (const QString& n : m.boites[size_t(i)].noms)
            if (nomme(t, n)) ajoute(i);
    for (size_t k = 0, fin = l.size(); k < fin; ++k)
        for (const QString& n : m.boites[size_t(l[k])].lies) ajoute(boiteNommee(m, n));
    return l;
}

// The moves that hold for a gap no move of the model's clears: each box
// alone, the nearest way; else with the box a tie holds it with moved too;
// else with a box the gap it brings names.
QStringList cherche(Recherche& r, const std::vector<int>& boites) {
    const ModeleRemedes& m = r.m;
    QStringList coups;
    struct Reste {
        int boite;
        Recherche::Cote cote;
    };
    std::vector<Reste> restes;
    for (int i : boites) {
        std::vector<Recherche::Cote> cotes;
        const Recherche::Trouve t = r.plusProche(i, {}, &cotes);
        if (t.trouve) {
            coups << texteCoup(m, t.frappes);
            continue;
        }
        for (const Recherche::Cote& c : cotes)
            if (std::isfinite(c.leve)) restes.push_back({i, c});
    }
    if (!coups.isEmpty()) return coups;
    for (const Reste& x : restes) {
        const BoiteRemede& b = m.boites[size_t(x.boite)];
        std::vector<int> autres;
        // The boxes of the ties it breaks: those the model ties it to, and
        // those the broken ties name.
        if (x.cote.rompt) {
            for (const QString& n : b.lies) autres.push_back(boiteNommee(m, n));
            for (const QString& t : x.cote.rompus)
                for (int j = 0; j < int(m.boites.size()); ++j)
                    if (std::any_of(m.boites[size_t(j)].noms.begin(), m.boites[size_t(j)].noms.end(),
                                    [&](const QString& n) { return nomme(t, n); }))
                        autres.push_back(j);
        }
        for (const Ecart& e : x.cote.nouveaux)
            for (int j : boitesDe(m, e)) autres.push_back(j);
        std::vector<int> vus;
        for (int j : autres) {
            if (j < 0 || j == x.boite || std::find(vus.begin(), vus.end(), j) != vus.end()) continue;
            vus.push_back(j);
            if (!offerte(m.boites[size_t(j)])) continue;
            const Recherche::Trouve t = r.plusProche(j, {{x.boite, x.cote.leve}});
            if (t.trouve) {
                coups << texteCoup(m, t.frappes);
                return coups;
            }
        }
    }
    // Else the box moved toward the value that clears the gap as far as it
    // brings nothing else, and another box of the gap, or one tied to it,
    // searched with it (X2 lowered as far as it still reaches past the line,
    // and Zf raised to cover it).
    for (const Reste& x : restes) {
        const double jusque = r.avantQueRompe(x.boite, x.cote.leve);
        if (!std::isfinite(jusque)) continue;
        std::vector<int> autres = boites;
        for (const QString& n : m.boites[size_t(x.boite)].lies) autres.push_back(boiteNommee(m, n));
        std::vector<int> vus;
        for (int j : autres) {
            if (j < 0 || j == x.boite || std::find(vus.begin(), vus.end(), j) != vus.end()) continue;
            vus.push_back(j);
            if (!offerte(m.boites[size_t(j)])) continue;
            const Recherche::Trouve t = r.plusProche(j, {{x.boite, jusque}});
            if (t.trouve) {
                coups << texteCoup(m, t.frappes);
                return coups;
            }
        }
    }
    return coups;
}

// A remedy's moves with the words before them (why), the moves that hold
// and those outside the settings.
QString joint(const QString& pourquoi, const QStringList& coups) {
    return pourquoi + coups.join(QStringLiteral(", or "));
}

// The words before the moves, less those that say no setting clears it
// ("none does on this line: "), once a move does.
QString sansAucun(QString pourquoi) {
    while (!pourquoi.isEmpty()) {
        const qsizetype fin = pourquoi.size() - 2;
        const qsizetype debut = pourquoi.lastIndexOf(QStringLiteral(": "), fin - 1);
        const QString dernier = pourquoi.mid(debut < 0 ? 0 : debut + 2, fin - (debut < 0 ? 0 : debut + 2));
        if (!horsReglage(dernier) && !dernier.contains(QStringLiteral("clears it"))) break;
        pourquoi = debut < 0 ? QString() : pourquoi.left(debut + 2);
    }
    return pourquoi;
}

// No setting clears the gap: which boxes were tried, what their values
// that clear it bring, and what on the line would free it.
QString aucun(const Recherche& r, const std::vector<int>& boites, const QString& pourquoi, const QStringList& hors) {
    // A box holding no value was not walked: it is named apart, with what
    // to do.
    QStringList noms, vides;
    for (int i : boites)
        (std::find(r.sansValeur.begin(), r.sansValeur.end(), i) != r.sansValeur.end() ? vides : noms)
            << r.m.boites[size_t(i)].noms.value(0);
    const QString avantTout =
        vides.isEmpty() ? pourquoi
                        : pourquoi + QStringLiteral("%1 %2 no value, so %3 not tried (type one first); ")
                                         .arg(vides.join(QStringLiteral(" and ")),
                                              vides.size() > 1 ? QStringLiteral("hold") : QStringLiteral("holds"),
                                              vides.size() > 1 ? QStringLiteral("they were") : QStringLiteral("it was"));
    QString sans;
    QStringList quoi;
    if (!r.apportes.isEmpty())
        quoi << QStringLiteral("bringing the gap of ") + r.apportes.join(QStringLiteral(", of "));
    if (r.rompt) quoi << QStringLiteral("breaking a tie");
    if (!quoi.isEmpty()) sans = QStringLiteral(" without ") + quoi.join(QStringLiteral(" or "));
    const QString ligne = hors.isEmpty() ? r.m.ligne : hors.join(QStringLiteral(", or "));
    if (noms.isEmpty())
        return avantTout + (vides.isEmpty() ? QStringLiteral("no setting clears it on this line: ")
                                            : QStringLiteral("else: ")) +
               ligne;
    const QString jusque = r.borne ? QStringLiteral(" within what the setting rules allow") : QString();
    return avantTout +
           QStringLiteral("no value of %1%2 clears it%3: ").arg(noms.join(QStringLiteral(" or ")), jusque, sans) + ligne;
}

// Gaps whose remedies ask current transformers of a lower ratio and gaps
// whose remedies ask one of a higher ratio, and nothing else: no ratio
// clears them all, one sentence says so in each, naming them all (a setting
// two of them tell is named with what asks).
void ratiosOpposes() {
    const auto seul = [](const Ecart& e, const char* sens) {
        const QString r = e.remede;
        return r.contains(QLatin1String(sens)) && r.contains(QStringLiteral("current transformer")) &&
               !r.contains(QRegularExpression(QStringLiteral("(^|: |, or )(raise|lower|shorten|put|disable) ")));
    };
    std::vector<size_t> bas, haut;
    for (size_t k = 0; k < diag.ecarts.size(); ++k) {
        if (seul(diag.ecarts[k], "lower ratio"))
            bas.push_back(k);
        else if (seul(diag.ecarts[k], "higher ratio"))
            haut.push_back(k);
    }
    if (bas.empty() || haut.empty()) return;
    const auto nom = [&](size_t k) {
        const Ecart& e = diag.ecarts[k];
        const auto meme = [&](size_t j) { return j != k && diag.ecarts[j].reglage == e.reglage; };
        if (std::none_of(bas.begin(), bas.end(), meme) && std::none_of(haut.begin(), haut.end(), meme))
            return e.reglage;
        QString qui = e.demande;
        for (const QString& fin : {QStringLiteral(" asks"), QStringLiteral(" allows")})
            if (qui.endsWith(fin)) qui.chop(fin.size());
        return QStringLiteral("%1 (%2)").arg(e.reglage, qui.isEmpty() ? QStringLiteral("its desired value") : qui);
    };
    const auto liste = [&](const std::vector<size_t>& l) {
        QStringList n;
        for (size_t k : l) n << nom(k);
        const QString dernier = n.takeLast();
        return n.isEmpty() ? dernier : n.join(QStringLiteral(", ")) + QStringLiteral(" and ") + dernier;
    };
    const auto demande = [](const std::vector<size_t>& l) {
        return l.size() > 1 ? QStringLiteral("ask") : QStringLiteral("asks");
    };
    const QString phrase =
        QStringLiteral("no current transformer clears %1%2, which %3 one of a lower ratio, and %4, which %5 one of a "
                       "higher ratio: check the line's impedances and the transformers' reactances in the network "
                       "values")
            .arg(bas.size() + haut.size() > 2 ? QStringLiteral("all of ") : QStringLiteral("both "), liste(bas),
                 demande(bas), liste(haut), demande(haut));
    for (const std::vector<size_t>* l : {&bas, &haut})
        for (size_t k : *l) diag.ecarts[k].remede = phrase;
}
}  // namespace

QStringList nonFinies(std::initializer_list<std::pair<const char*, double>> valeurs) {
    QStringList l;
    for (const auto& [nom, v] : valeurs)
        if (!std::isfinite(v)) l << QStringLiteral("#### in ") + QLatin1String(nom);
    return l;
}

int boiteNommee(const ModeleRemedes& m, const QString& nom) {
    const QString n = nom.trimmed();
    for (int i = 0; i < int(m.boites.size()); ++i)
        for (const QString& x : m.boites[size_t(i)].noms)
            if (x.compare(n, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

std::vector<CoupRemede> coupsDuRemede(const ModeleRemedes& m, QString remede) {
    const qsizetype deuxPoints = remede.lastIndexOf(QStringLiteral(": "));
    if (deuxPoints >= 0) remede = remede.mid(deuxPoints + 2);
    if (remede.endsWith(QLatin1Char('.'))) remede.chop(1);
    static const QRegularExpression ou(
        QStringLiteral(",? or (?=(raise|lower|narrow|widen|shorten|lengthen|put|choose|disable|check|set|type|move)\\b)"),
        QRegularExpression::CaseInsensitiveOption);
    static const QString v = QStringLiteral("(-?[0-9]+(?:,[0-9]+)?)");
    static const QRegularExpression vers(
        QStringLiteral("\\b(?:raise|lower|narrow|widen|shorten|lengthen) ([^,]+?) to ") + v,
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression zone(QStringLiteral("\\bshorten the [a-z]+ zone, ([^,]+?) at ") + v);
    static const QRegularExpression avec(QStringLiteral("\\b(?:with|and) ([^,]+?) (?:at|from) ") + v);
    static const QRegularExpression audela(QStringLiteral("\\bset ([^,]+?) (above|below) ") + v);
    std::vector<CoupRemede> coups;
    for (const QString& alt : remede.split(ou)) {
        CoupRemede c;
        c.texte = alt.trimmed();
        const auto ajoute = [&](const QString& nom, const QString& valeur) {
            for (const QString& n : nom.split(QStringLiteral(" and "))) {
                const int i = boiteNommee(m, n);
                if (i < 0)
                    c.inconnu = true;
                else
                    c.frappes.emplace_back(i, nombreDe(valeur));
            }
        };
        for (const QRegularExpression* r : {&vers, &zone, &avec})
            for (auto it = r->globalMatch(alt); it.hasNext();) {
                const auto x = it.next();
                ajoute(x.captured(1), x.captured(2));
            }
        // "set X2 above 5,00 ΩS": the step past the bound.
        for (auto it = audela.globalMatch(alt); it.hasNext();) {
            const auto x = it.next();
            const int i = boiteNommee(m, x.captured(1));
            if (i < 0) {
                c.inconnu = true;
                continue;
            }
            const double g = grainDe(m.boites[size_t(i)]);
            c.frappes.emplace_back(i, nombreDe(x.captured(3)) + (x.captured(2) == QLatin1String("above") ? g : -g));
        }
        // Words that name a box of the setting but no value: a move the
        // search sizes; words that name none: a move outside the setting.
        const bool nommeBoite = std::any_of(m.boites.begin(), m.boites.end(), [&](const BoiteRemede& b) {
            return std::any_of(b.noms.begin(), b.noms.end(), [&](const QString& n) { return nomme(alt, n); });
        });
        for (int i = 0; i < int(m.options.size()); ++i)
            if (alt.contains(m.options[size_t(i)].mots, Qt::CaseInsensitive)) c.option = i;
        c.horsReglage = c.frappes.empty() && c.option < 0 && !c.inconnu && (horsReglage(alt) || !nommeBoite);
        coups.push_back(std::move(c));
    }
    return coups;
}

namespace {
// The remedy of a gap from the moves its model forms: those that hold, each
// alone (of a group the first), else the first of those together, else the
// boxes the gap names searched; what lies outside the setting kept.
QString remedeForme(Recherche& r, const CoupsFormes& f) {
    QStringList coups;
    std::vector<int> groupes;
    for (const CoupForme& c : f.seuls) {
        if (c.groupe >= 0 && std::find(groupes.begin(), groupes.end(), c.groupe) != groupes.end()) continue;
        if (c.texte.contains(diesesNombre) || !r.juge(c.frappes, c.option, c.exige).net()) continue;
        coups << c.texte;
        if (c.groupe >= 0) groupes.push_back(c.groupe);
    }
    if (coups.isEmpty() && f.ensemble)
        for (const CoupForme& c : f.ensemble())
            if (!c.texte.contains(diesesNombre) && r.juge(c.frappes, c.option, c.exige).net()) {
                coups << c.texte;
                break;
            }
    if (coups.isEmpty()) coups = cherche(r, boitesDe(r.m, r.suivi));
    if (coups.isEmpty() && !f.aucun.isEmpty() && !f.aucun.contains(diesesNombre)) coups << f.aucun;
    for (const QString& h : f.hors)
        if (!coups.contains(h) && !h.contains(diesesNombre)) coups << h;
    return (f.pourquoi.contains(diesesNombre) ? QString() : f.pourquoi) + coups.join(QStringLiteral(", or "));
}
}  // namespace

void essaieRemedes(const ModeleRemedes& m) {
    if (enEssai() || nonEssayes > 0 || diag.ecarts.empty()) return;
    QStringList rompusAvant;
    const std::vector<Ecart> avant = essaie([] {},
                                            [&] {
                                                m.verifie();
                                                if (m.rompus) rompusAvant = m.rompus();
                                            })
                                         .ecarts;
    bool change = false;
    Issues issues;
    for (size_t k = 0; k < diag.ecarts.size(); ++k) {
        const Ecart e = diag.ecarts[k];
        if (std::none_of(avant.begin(), avant.end(), [&](const Ecart& a) { return memeEcart(a, e); })) continue;
        Recherche r{m, e, avant, rompusAvant, issues, {}, false, false, {}};
        if (m.formes)
            if (const std::optional<CoupsFormes> f = m.formes(e)) {
                const QString remede = remedeForme(r, *f);
                if (remede != e.remede) {
                    diag.ecarts[k].remede = remede;
                    change = true;
                }
                continue;
            }
        const qsizetype deuxPoints = e.remede.lastIndexOf(QStringLiteral(": "));
        // Words that read "####" (a value not worked out) are not shown.
        const bool dieses = e.remede.contains(diesesNombre);
        QString pourquoi = deuxPoints >= 0 ? e.remede.left(deuxPoints + 2) : QString();
        if (pourquoi.contains(diesesNombre)) pourquoi.clear();
        QStringList gardes, hors;
        bool coups = false;
        for (const CoupRemede& c : coupsDuRemede(m, e.remede)) {
            // A remedy without words names nothing, on the line or off it.
            if (c.texte.isEmpty()) continue;
            if (c.texte.contains(diesesNombre)) {
                coups = true;
                continue;
            }
            if (c.horsReglage) {
                hors << c.texte;
                continue;
            }
            coups = true;
            if ((c.frappes.empty() && c.option < 0) || !permis(m, c)) continue;
            Frappes f;
            for (const auto& x : c.frappes) f.push_back(x);
            if (r.juge(f, c.option).net()) gardes << c.texte;
        }
        QString remede;
        if (!gardes.isEmpty()) {
            remede = joint(pourquoi, gardes + hors);
        } else if (!coups && e.controle == 0 && !dieses) {
            // A rule's bound no setting moves: the model's words stand.
            continue;
        } else {
            const std::vector<int> boites = boitesDe(m, e);
            const QStringList trouves = cherche(r, boites);
            // The model's words say already that no setting clears it.
            if (trouves.isEmpty() && !coups && !e.remede.trimmed().isEmpty() && !dieses) continue;
            remede = trouves.isEmpty() ? aucun(r, boites, pourquoi, hors) : joint(sansAucun(pourquoi), trouves + hors);
        }
        if (remede != e.remede) {
            diag.ecarts[k].remede = remede;
            change = true;
        }
    }
    const std::vector<Ecart> avantRatios = diag.ecarts;
    ratiosOpposes();
    for (size_t k = 0; k < diag.ecarts.size(); ++k)
        if (diag.ecarts[k].remede != avantRatios[k].remede) change = true;
    if (change) ecartsChanges();
}
