#include "network/ligne_modifiee.h"
#include "network/donnees_reseau.h"
#include "core/format.h"

#include <QLocale>
#include <QStringList>
#include <algorithm>
#include <functional>

namespace {

QString nombre(double v, int decimales) {
    QLocale l;
    l.setNumberOptions(QLocale::OmitGroupSeparator);
    return sansZerosFinaux(l.toString(v, 'f', decimales), l.decimalPoint());
}

// The number of sections the line kind uses, each section's value placed at
// its end's letter on a three-ended line (the arrays are ordered by the
// relay's end there), so that moving the relay changes no section.
std::vector<double> sections(const EtatReseau& r, const TableBouts& t) {
    const int n = r.typeLigne == 2 ? 2 : r.typeLigne == 3 ? 3 : 1;
    std::vector<int> place(size_t(n) + 1);
    for (int k = 1; k <= n; ++k) place[size_t(k)] = k;
    if (r.typeLigne == 3) {
        std::vector<int> bouts{r.trBout[1], r.trBout[2], r.trBout[3]};
        std::sort(bouts.begin(), bouts.end());
        if (bouts == std::vector<int>{1, 2, 3})
            for (int k = 1; k <= 3; ++k) place[size_t(k)] = r.trBout[k];
    }
    std::vector<double> v(static_cast<size_t>(n));
    for (int k = 1; k <= n; ++k) v[size_t(place[size_t(k)] - 1)] = t[size_t(k)];
    return v;
}

// Each value as the network calculation takes it: below its floor, the
// floor (a length of 0 is 1 km), so that a line the calculation has run on
// is the line as it was entered.
std::vector<double> auPlancher(std::vector<double> v, double plancher, bool seulZero = false) {
    for (double& x : v)
        if (seulZero ? x == 0 : x < plancher) x = plancher;
    return v;
}

std::vector<double> complexes(const std::vector<double>& a, const std::vector<double>& b) {
    std::vector<double> v;
    for (size_t k = 0; k < a.size(); ++k) {
        v.push_back(a[k]);
        v.push_back(b[k]);
    }
    return v;
}

// A quantity: its values in a state, and its text from their texts.
struct Grandeur {
    std::function<std::vector<double>(const EtatReseau&)> valeurs;
    std::function<QString(const QStringList&)> texte;
};

QString liste(const QStringList& t, const QString& unite) { return t.join(QStringLiteral(" / ")) + unite; }

QString impedances(const QStringList& t) {
    QStringList z;
    for (qsizetype k = 0; k + 1 < t.size(); k += 2) z << t[k] + QStringLiteral(" + j ") + t[k + 1];
    return liste(z, QStringLiteral(" Ω"));
}

// What is compared, in the order it is named.
const std::vector<Grandeur>& grandeurs() {
    static const std::vector<Grandeur> g{
        {[](const EtatReseau& r) { return std::vector<double>{double(r.tensionPrimaire)}; },
         [](const QStringList& t) { return QStringLiteral("voltage ") + t[0] + QStringLiteral(" kV"); }},
        {[](const EtatReseau& r) {
             return auPlancher({double(r.courantPrimaire), double(r.courantSecondaire)}, 1, true);
         },
         [](const QStringList& t) { return QStringLiteral("CT ") + t[0] + QLatin1Char('/') + t[1] + QStringLiteral(" A"); }},
        {[](const EtatReseau& r) { return auPlancher(sections(r, r.trLongueur), 1, true); },
         [](const QStringList& t) {
             return (t.size() > 1 ? QStringLiteral("lengths ") : QStringLiteral("length ")) + liste(t, " km");
         }},
        {[](const EtatReseau& r) {
             return complexes(auPlancher(sections(r, r.trRL), 0.01), auPlancher(sections(r, r.trXL), 0.1));
         },
         [](const QStringList& t) { return QStringLiteral("Zd ") + impedances(t); }},
        {[](const EtatReseau& r) { return complexes(sections(r, r.trRo), sections(r, r.trXo)); },
         [](const QStringList& t) { return QStringLiteral("Zo ") + impedances(t); }},
        // The mutual coupling of a line that has one.
        {[](const EtatReseau& r) {
             return r.typeLigne == 1 || r.typeLigne == 2 ? std::vector<double>{r.kom} : std::vector<double>{};
         },
         [](const QStringList& t) { return QStringLiteral("kom ") + t.value(0, QStringLiteral("none")); }},
        {[](const EtatReseau& r) { return auPlancher({r.courantCourtCircuit}, 1, true); },
         [](const QStringList& t) { return QStringLiteral("short-circuit current ") + t[0] + QStringLiteral(" kA"); }},
        {[](const EtatReseau& r) {
             std::vector<double> v{r.xTransfoA, r.xTransfoB};
             if (r.typeLigne == 3) v.push_back(r.xTransfoC);
             return v;
         },
         [](const QStringList& t) { return QStringLiteral("transformers ") + liste(t, " Ω"); }},
        {[](const EtatReseau& r) { return std::vector<double>{r.x1Distant}; },
         [](const QStringList& t) {
             return QStringLiteral("first zone impedance seen from the remote end ") + t[0] + QStringLiteral(" Ω");
         }},
        // As the load area takes them.
        {[](const EtatReseau& r) {
             const double p = r.puissanceActiveMax == 0 ? 1 : r.puissanceActiveMax;
             double s = r.puissanceApparenteMax == 0 ? 2 : r.puissanceApparenteMax;
             if (float(1.01 * p) > s) s = float(1.01 * p);
             return std::vector<double>{p, s};
         },
         [](const QStringList& t) {
             return QStringLiteral("generator ") + t[0] + QStringLiteral(" MW, ") + t[1] + QStringLiteral(" MVA");
         }},
        {[](const EtatReseau& r) { return std::vector<double>{r.transitTri, r.transitMono, r.transitMax}; },
         [](const QStringList& t) { return QStringLiteral("transit currents ") + liste(t, " A"); }},
        {[](const EtatReseau& r) { return std::vector<double>{r.courantTotalClient}; },
         [](const QStringList& t) { return QStringLiteral("customer current ") + t[0] + QStringLiteral(" A"); }},
        {[](const EtatReseau& r) {
             return std::vector<double>{r.transitMaxA, r.transitMaxB, r.transitMaxC};
         },
         [](const QStringList& t) { return QStringLiteral("maximal currents ") + liste(t, " A"); }},
        // As the load area takes them.
        {[](const EtatReseau& r) {
             return std::vector<double>{std::max(r.coefReportTri, 1.0), std::max(r.coefReportMono, 1.0)};
         },
         [](const QStringList& t) { return QStringLiteral("load-transfer factors ") + liste(t, QString()); }},
        // A current left at 0 is taken as 1 A, as the three-ended window
        // and the calculation take it.
        {[](const EtatReseau& r) {
             std::vector<double> v = auPlancher(
                 {r.iccMonoAC, r.iccTriAC, r.iccMonoBC, r.iccTriBC, r.iccMonoAB, r.iccTriAB, r.iccMonoCB, r.iccTriCB,
                  r.ipcMonoAC, r.ipcTriAC, r.ipcMonoBC, r.ipcTriBC, r.ipcMonoBA, r.ipcTriBA, r.ipcMonoCA, r.ipcTriCA,
                  r.ipcMonoCB, r.ipcTriCB, r.ipcMonoAB, r.ipcTriAB},
                 1, true);
             v.push_back(double(r.programmeCourtCircuit));
             v.push_back(double(r.iccTriSaisis));
             return v;
         },
         // Too many to name one by one.
         [](const QStringList&) { return QString(); }},
    };
    return g;
}

const char* const typesLigne[] = {"single circuit line", "double circuit line", "partly double circuit line",
                                  "three ended line"};
const char* const typesLiaison[] = {"meshed link", "power plant - substation link", "substation - power plant link",
                                    "customer supply"};

QString dansTable(const char* const* table, int n, int i) {
    return i >= 0 && i < n ? QString::fromLatin1(table[i]) : QString::number(i);
}

// The texts of two lists of values, with the fewest decimals (2 to 6) that
// tell them apart; alike at 6 decimals, the values print the same and do not
// differ.
std::pair<QStringList, QStringList> textes(const std::vector<double>& a, const std::vector<double>& b) {
    std::pair<QStringList, QStringList> t;
    for (int d = 2; d <= 6; ++d) {
        t = {};
        for (double v : a) t.first << nombre(v, d);
        for (double v : b) t.second << nombre(v, d);
        if (t.first != t.second) break;
    }
    return t;
}

// Whether the two states are alike but for the load view worked out and what
// the windows keep of themselves: then nothing differs (told without
// building a text, as every redraw asks).
bool memesValeurs(const EtatReseau& alors, const EtatReseau& maintenant) {
    EtatReseau c = maintenant;
    c.casTransit = alors.casTransit;
    c.transitCourant = alors.transitCourant;
    c.coefBoucle = alors.coefBoucle;
    c.xSource = alors.xSource;
    c.pointsNevralgiques = alors.pointsNevralgiques;
    c.angleTransit = alors.angleTransit;
    c.transitImpossible1 = alors.transitImpossible1;
    c.transitImpossible2 = alors.transitImpossible2;
    c.transitImpossible3 = alors.transitImpossible3;
    c.transitImpossible4 = alors.transitImpossible4;
    c.zoneChargePerimee = alors.zoneChargePerimee;
    c.zonesFigees = alors.zonesFigees;
    c.chargementEnCours = alors.chargementEnCours;
    c.fenetres = alors.fenetres;
    return c == alors;
}

}  // namespace

std::vector<DifferenceLigne> differencesLigne(const EtatReseau& alors, const EtatReseau& maintenant) {
    std::vector<DifferenceLigne> d;
    if (memesValeurs(alors, maintenant)) return d;
    if (alors.positionProtection != maintenant.positionProtection)
        d.push_back({QStringLiteral("relay at substation %1").arg(QChar('A' + alors.positionProtection)),
                     QStringLiteral("relay at substation %1").arg(QChar('A' + maintenant.positionProtection))});
    if (alors.typeLigne != maintenant.typeLigne)
        d.push_back({dansTable(typesLigne, 4, alors.typeLigne), dansTable(typesLigne, 4, maintenant.typeLigne)});
    if (alors.typeLiaison != maintenant.typeLiaison)
        d.push_back(
            {dansTable(typesLiaison, 4, alors.typeLiaison), dansTable(typesLiaison, 4, maintenant.typeLiaison)});
    if (alors.ligneLongue != maintenant.ligneLongue) {
        const auto longue = [](bool l) { return l ? QStringLiteral("long line") : QStringLiteral("short line"); };
        d.push_back({longue(alors.ligneLongue), longue(maintenant.ligneLongue)});
    }
    if (alors.cablesGarde != maintenant.cablesGarde) {
        const auto cables = [](bool c) {
            return c ? QStringLiteral("with earth cables") : QStringLiteral("without earth cables");
        };
        d.push_back({cables(alors.cablesGarde), cables(maintenant.cablesGarde)});
    }
    bool autres = false;
    for (const Grandeur& g : grandeurs()) {
        const std::vector<double> a = g.valeurs(alors), b = g.valeurs(maintenant);
        if (a == b) continue;
        const auto [ta, tb] = textes(a, b);
        if (ta == tb) continue;
        const QString texteAlors = g.texte(ta), texteMaintenant = g.texte(tb);
        if (texteAlors.isEmpty())
            autres = true;
        else
            d.push_back({texteAlors, texteMaintenant});
    }
    // The guide reaches follow the line; told where they alone differ (typed
    // in the recall of the values).
    const std::vector<double> xa{alors.xPrim1, alors.xPrim2, alors.xPrim3};
    const std::vector<double> xb{maintenant.xPrim1, maintenant.xPrim2, maintenant.xPrim3};
    if (d.empty() && xa != xb) {
        const auto [ta, tb] = textes(xa, xb);
        if (ta != tb)
            d.push_back({QStringLiteral("guide reaches ") + liste(ta, " Ω"), QStringLiteral("guide reaches ") + liste(tb, " Ω")});
    }
    if (autres)
        d.push_back({QStringLiteral("short-circuit currents between the ends as they stood"),
                     QStringLiteral("other short-circuit currents between the ends")});
    return d;
}

bool ligneModifiee(const EtatReseau& alors, const EtatReseau& maintenant) {
    return !differencesLigne(alors, maintenant).empty();
}

QString texteLigneModifiee(const EtatReseau& alors, const EtatReseau& maintenant) {
    return texteLigneModifiee(differencesLigne(alors, maintenant));
}

QString texteLigneModifiee(const std::vector<DifferenceLigne>& d) {
    if (d.empty()) return QString();
    QStringList a, m;
    for (const DifferenceLigne& e : d) {
        a << e.alors;
        m << e.maintenant;
    }
    return QStringLiteral("This setting was computed on the line as it stood (%1); the line has changed since (%2).")
        .arg(a.join(QStringLiteral(", ")), m.join(QStringLiteral(", ")));
}
