/*
 * Holds the steps that the calculation of a relay's settings shares: checks of the line data,
 * load-area runs, trials whose effects are taken back, refusals of typed values, and the record of
 * gaps between the value wanted and the one the device sets. They work on the live globals
 * reglages, reseau, core and diag rather than on copies, so what a helper leaves changed matters
 * to its caller. The gap helpers first decide whether there is anything to say, then word the
 * limit and the remedy and hand the result to ecart, which appends it to diag.ecarts.
 */
#include "relaycalc/outils_reglage.h"
#include "relaycalc/remedes.h"
#include "core/complexe.h"
#include "core/diagnostics.h"
#include "core/erreurs.h"
#include "core/fenetres.h"
#include "core/format.h"
#include "core/messages.h"
#include "core/outils.h"
#include "core/saisie.h"
#include "core/variables.h"
#include "network/calcul.h"
#include "network/donnees_reseau.h"
#include "network/transit.h"
#include "relaycalc/reglages.h"

#include <QLineEdit>
#include <QMessageBox>
#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

// A radicand that should be 0 can come out slightly negative by rounding. Within arrondiTexte
// times the scale it counts as 0; further below, it goes to racine as it is.
double racineArrondie(double x, double echelle) {
    if (x < 0 && x >= -arrondiTexte * std::fabs(echelle)) return 0;
    return racine(x);
}

// The horizontal distance from the point to the line's axis, by the law of sines, then reduced by
// 0.9 / 1.1. A point of modulus 100 at angle 0 lies 100 from the axis at any line angle, which
// gives 81.8.
double limiteResistive(const Complexe& point, double argLigne) {
    return std::fabs(divise(std::sin(argLigne - point.argument), std::sin(argLigne))) * point.module * 0.9 / 1.1;
}

void verifieDonneesLigne() {
    const EtapeCalcul etape("the network data");
    const double ri = reseau.rapportImpedance;
    // In these checks a NaN fails the comparison and an infinity fails isfinite, so both count as
    // invalid arguments, while an exact 0 has the division error. The text is built by a lambda,
    // from the value captured.
    exige(ri > 0 && std::isfinite(ri), ri == 0 ? errDivisionParZero : errArgumentInvalide, [ri] {
        return QStringLiteral("the impedance ratio (VT ratio / CT ratio) is %1, primary ohms cannot be brought "
                              "to the relay: choose the voltage level and the current transformer ratio in the "
                              "network options")
            .arg(nombreCause(ri));
    });
    const double x = reseau.xLigne;
    exige(x > 0 && std::isfinite(x), x == 0 ? errDivisionParZero : errArgumentInvalide, [x] {
        return QStringLiteral("the line reactance is %1 Ω: enter the line's impedance in the network values")
            .arg(nombreCause(x));
    });
    // A line's angle lies above 0° and at most 90° (as read back, to a
    // rounding of its text).
    const double phi = reseau.argLigne;
    exige(phi > 0 && phi <= PI / 2 + 1e-9, phi == 0 ? errDivisionParZero : errArgumentInvalide, [phi] {
        return QStringLiteral("the line angle is %1°, where a line's lies above 0° and at most 90°: check the line's "
                              "resistance and reactance in the network values")
            .arg(nombreCause(radVersDeg(phi)));
    });
    const double in = reseau.courantSecondaire;
    exige(in > 0 && std::isfinite(in), in == 0 ? errDivisionParZero : errArgumentInvalide, [in] {
        return QStringLiteral("the rated secondary current is %1 A: choose the current transformer in the network "
                              "options")
            .arg(nombreCause(in));
    });
    // Every proposal starts from the first-zone guide reach.
    const double x1 = reseau.xPrim1;
    // Outside the proposal mode a line without a usable guide reach passes, since no zone is then
    // proposed from it.
    if (core.modeReglerTout)
        exige(x1 > 0 && std::isfinite(x1), x1 == 0 ? errDivisionParZero : errArgumentInvalide, [x1] {
            return QStringLiteral("the first-zone guide reach the network calculation gives is %1 Ω, from which no "
                                  "zone can be proposed: check the line in the network values")
                .arg(nombreCause(x1));
        });
}

double unPlusKo(double ko) {
    exige(1 + ko != 0, errDivisionParZero, [ko] {
        return QStringLiteral("the earth factor ko is %1, so that 1 + ko is 0: set ko above -1").arg(nombreCause(ko));
    });
    return 1 + ko;
}

void calculTransitVerifie() {
    const int16_t avant = core.numeroErreur;
    // calculTransit leaves its failure in core.numeroErreur. The number is cleared first so that a
    // failure already pending is not taken for this run's, and is put back once the run has gone
    // through.
    core.numeroErreur = 0;
    calculTransit();
    if (core.numeroErreur != 0) releveErreur();
    core.numeroErreur = avant;
}

// The load case stays in force after the return. The reference is to the live network's own
// points, so they must be read or copied before another case is worked out.
PointsCharge& pointsCasMaille(int16_t cas, std::initializer_list<int> regles) {
    reseau.casTransit = cas;
    calculTransitVerifie();
    ajusteSecteurCharge(VarianteSecteur::usuelle, regles);
    return reseau.pointsNevralgiques;
}

GardeCasTransit::GardeCasTransit() : m_cas(reseau.casTransit) {}

// Link type 0 takes the source reactance of load case 2 whatever case is in force; the other types
// take the live one.
double xSourceBande() { return reseau.typeLiaison == 0 ? xSourceDuCas(2) : reseau.xSource; }

// The line and source reactances are added before the coefficient applies: 10 over (20 + 5) times
// 0.1 gives 4.
double frequenceBande(double deltarHT, double coefBande) {
    return divise(deltarHT, (reseau.xLigne + xSourceBande()) * coefBande);
}

void plusPetiteLimiteCharge() {
    EtatReglages& r = reglages;
    // The first limit is the starting point, and for a link type outside 0 to 2 the only one. Type
    // 0 compares slots 1 to 6 of both tables, types 1 and 2 only add the second slot. A NaN in the
    // first slot stays, as no comparison with it holds, and reaches verifie below.
    double m = r.rTransitMaxi[1];
    switch (reseau.typeLiaison) {
    case 0:
        for (size_t k = 1; k <= 6; ++k) {
            if (r.rTransitTri[k] < m) m = r.rTransitTri[k];
            if (r.rTransitMaxi[k] < m) m = r.rTransitMaxi[k];
        }
        break;
    case 1:
    case 2:
        if (r.rTransitMaxi[2] < m) m = r.rTransitMaxi[2];
        break;
    default: break;
    }
    r.SA511_rcharge = verifie(m);
    r.SA511_rcharge_bt = divise(m, reseau.rapportImpedance);
}

void resistancesBouclesPrimaires() {
    EtatReglages& r = reglages;
    const double ri = reseau.rapportImpedance;
    // All four products are checked before the first one is stored, so a failing check leaves the
    // primary values as they were rather than half renewed.
    const double rmoc = verifie(r.Epac_rmoc_bt * ri), rbic = verifie(r.Epac_rbic_bt * ri);
    const double rmor = verifie(r.Epac_rmor_bt * ri), rbir = verifie(r.Epac_rbir_bt * ri);
    r.Epac_rmoc_ht = rmoc;
    r.Epac_rbic_ht = rbic;
    r.Epac_rmor_ht = rmor;
    r.Epac_rbir_ht = rbir;
}

void avertitDonneesIncompatibles() {
    QMessageBox boite(QMessageBox::NoIcon, nomProduit, QStringLiteral("incompatible data"), QMessageBox::Ok);
    montreDialogue(&boite);
}

double litNonNegatif(QLineEdit* box, const QString& quoi) {
    const double v = litValeur(box);
    if (v < 0) {
        // The bounds start inverted, 1 above 0, which no real range is, in case plageDe leaves
        // them as they are.
        double bas = 1, haut = 0;
        plageDe(box, bas, haut);
        refuseEntree(box, QStringLiteral("is below 0: ") + quoi + QStringLiteral(" cannot be negative."), bas, haut);
    }
    return v;
}

// A missing box is accepted, an empty one refused. With a step of 20 ms, 0 passes, 20 passes, and
// 15 is handed on as a value the device would set at 0.
void verifieTemporisation(QLineEdit* box, double lu, double pas) {
    if (!box) return;
    refuseVide(box, QStringLiteral("type the value, 0 for an instant step."));
    // The relay's wheels set whole steps below the value.
    if (lu > 0 && lu < pas) refuseArrondiAZero(box, 0, QStringLiteral("%1 ms").arg(pas));
}

void refuseArrondiAZero(QLineEdit* box, double regle, const QString& pas, const QString& autre) {
    double tape = 0;
    // A typed 0 is a wish for 0 and passes. Only a text that reads as another number, yet ends up
    // set at 0, is refused.
    if (regle != 0 || !nombreSaisi(box, tape) || tape == 0) return;
    refuseEntree(box, QStringLiteral("would be set at 0 by the device's step of %1: type 0, or %2.")
                          .arg(pas, autre.isEmpty() ? QStringLiteral("at least ") + pas : autre));
}

void refuseVide(QLineEdit* box, const QString& conseil) {
    if (box->text().trimmed().isEmpty()) refuseEntree(box, QStringLiteral("is refused: ") + conseil);
}

// The wanted value is the relay's rated current and the set one the network's. A mismatch is
// recorded as a gap and does not stop the calculation.
void ecartCourantSecondaire(float attendu, const QString& modele) {
    if (reseau.courantSecondaire == attendu) return;
    const QString a = QString::number(double(attendu));
    Ecart e{QStringLiteral("Implemented rated secondary current"), double(attendu), double(reseau.courantSecondaire),
            QStringLiteral("A"), {},
            QStringLiteral("it must be %1 A for the %2: choose a current transformer of %1 A secondary").arg(a, modele)};
    // As the network options write a current transformer's secondary: 1, 5
    // or another with its tenth (3,3).
    e.format = QStringLiteral("0.#");
    // The relay's own rated current, said alike by every window.
    e.demande = QStringLiteral("desired");
    ecart(std::move(e));
}

// Tries the load area in cases 0, 1 and 2 and stops at the first that fails, so at most one check
// is listed as not done. The trial runs on the live line, hence the copies taken before it.
void noteControlesNonFaits() {
    diag.nonFaits.clear();
    const EtatReseau avant = reseau;
    const int16_t numero = core.numeroErreur;
    const QString etape = core.etapeErreur, cause = core.causeErreur;
    QString echec;
    for (int16_t cas = 0; cas <= 2 && echec.isEmpty(); ++cas) {
        reseau.casTransit = cas;
        calculTransit();
        // The text is taken here, while this failure is still the pending one; the caller's is put
        // back over it after the loop.
        if (core.numeroErreur != 0) echec = texteEchecCalcul();
    }
    reseau = avant;
    core.numeroErreur = numero;
    core.etapeErreur = etape;
    core.causeErreur = cause;
    if (!echec.isEmpty())
        diag.nonFaits.push_back({QStringLiteral("the reaches against the load area, which cannot be worked out on "
                                                "this line"),
                                 echec});
}

void diagnostic(int n, bool discordance, double limite) {
    // Numbers count from 1, so n = 1 fills slot 0; an n below 1 has no slot.
    diag.diagDiscordance[size_t(n - 1)] = discordance;
    diag.diagLimite[size_t(n - 1)] = verifie(limite);
}

DemandeSansBoite::~DemandeSansBoite() {
    // Goes through the whole list as it stands at the guard's end, so a gap recorded before the
    // guard was built is also given its name if it has none.
    for (Ecart& e : diag.ecarts)
        if (e.demande.isEmpty()) e.demande = m_qui;
}

void effaceEcarts() {
    // An empty list returns early, so ecartsChanges is called only when gaps were really removed.
    if (diag.ecarts.empty()) return;
    diag.ecarts.clear();
    ecartsChanges();
}

void ecart(Ecart e) {
    // Both values are checked before the gap is stored: where a check throws, the list is
    // unchanged and no change is announced.
    verifie(e.voulu);
    verifie(e.regle);
    diag.ecarts.push_back(std::move(e));
    ecartsChanges();
}

namespace {
// Equal within the rounding of a set value computed from its wheels.
bool auBout(double regle, double bout) { return std::fabs(regle - bout) <= 1e-9 * std::max(1.0, std::fabs(bout)); }

QString valeurEcart(double v, const QString& unite, const QString& format = QString()) {
    return formateNombre(v, format.isEmpty() ? QStringLiteral("##0.00") : format) +
           (unite.isEmpty() ? QString() : QLatin1Char(' ') + unite);
}
}  // namespace

PlageAppareil plageOhmsSecondaires(double bas, double haut, bool selonIn) {
    const QString condition =
        selonIn ? QStringLiteral("at In = ") + formateNombre(reseau.courantSecondaire, QStringLiteral("0.##")) +
                      QStringLiteral(" A")
                : QString();
    // The impedance ratio is VT ratio over CT ratio, so a higher CT ratio raises the secondary
    // ohms: 10 primary ohms at a ratio of 20 are 0.5, and with the CT ratio doubled they are 1.
    // That is why the low end asks for a higher ratio and the high end for a lower one.
    return {bas, haut, QStringLiteral("ΩS"), condition,
            QStringLiteral("choose a current transformer of a higher ratio"),
            QStringLiteral("choose a current transformer of a lower ratio")};
}

void ecartPlage(const QString& reglage, double voulu, double regle, const PlageAppareil& p) {
    // Two conditions are needed: the wanted value lies outside the range and the setting sits at
    // that same end. With a low end of 0.5 and 0.3 wanted, a setting of 0.5 is a gap, while 0.6
    // has another cause and is left to other checks.
    const bool dessous = voulu < p.bas && auBout(regle, p.bas);
    const bool dessus = voulu > p.haut && auBout(regle, p.haut);
    if (!dessous && !dessus) return;
    QString limite = (dessous ? QStringLiteral("the smallest step of the relay, ") : QStringLiteral("the largest step of the relay, ")) +
                     valeurEcart(dessous ? p.bas : p.haut, p.unite, p.format);
    if (!p.condition.isEmpty()) limite += QLatin1Char(' ') + p.condition;
    Ecart e{reglage, voulu, regle, p.unite, limite, dessous ? p.remedeBas : p.remedeHaut};
    e.nature = p.nature;
    e.formatRegle = p.format;
    ecart(std::move(e));
}

void ecartDeuxiemeZone(const QString& reglage, double x2, const QString& remede, double haut) {
    const EtatReseau& n = reseau;
    if (x2 > n.xLigne) return;
    // Where the guide's own second reach falls short of the far end, the far end is what is
    // wanted. For a 20 Ω line set at 18, a guide of 24 makes 24 the wanted value, and a guide of
    // 19 makes it 20. A setting exactly at the far end still counts as short.
    const double voulu = n.xPrim2 > n.xLigne ? n.xPrim2 : n.xLigne;
    ecart({reglage, voulu, x2, QStringLiteral("ΩP"),
           QStringLiteral("a reach short of the line's far end, XL = ") + valeurEcart(n.xLigne, QStringLiteral("ΩP")),
           remedePossible({{n.xLigne < haut, remede}}, QStringLiteral("choose a current transformer of a lower ratio"))});
}

namespace {
// The states a calculation apart gives back, one per depth of nesting,
// kept from one run to the next so that a copy reuses their storage.
struct EtatsMisAPart {
    EtatReglages reglages;
    EtatReseau reseau;
};
// Slots are held by pointer, so a nested calculation that lengthens the vector leaves the outer
// one's reference valid.
std::vector<std::unique_ptr<EtatsMisAPart>> misAPart;
size_t profondeurAPart = 0;
}  // namespace

// Runs a calculation and gives back the settings, the line and the pending failure, whether it
// succeeds or ends in ErreurExecution, which is reported as false. Other exceptions are not
// caught. The checks in diag are not part of what is given back, so gaps recorded by the
// calculation remain.
bool calculeAPart(const std::function<void()>& calcul) {
    if (profondeurAPart == misAPart.size()) misAPart.push_back(std::make_unique<EtatsMisAPart>());
    EtatsMisAPart& avant = *misAPart[profondeurAPart];
    avant.reglages = reglages;
    avant.reseau = reseau;
    const int16_t erreur = core.numeroErreur;
    const QString etape = core.etapeErreur, cause = core.causeErreur;
    bool fait = true;
    {
        // The depth rises only once this level's slot is filled, so a nested call takes the next
        // slot and cannot overwrite this one. The destructor lowers it on a throw too.
        struct Profondeur {
            Profondeur() { ++profondeurAPart; }
            ~Profondeur() { --profondeurAPart; }
        } profondeur;
        try {
            calcul();
        } catch (const ErreurExecution&) {
            fait = false;
        }
    }
    // The copy taken back by one move: the slot, left empty, is written
    // over by the next one.
    reglages = std::move(avant.reglages);
    reseau = std::move(avant.reseau);
    core.numeroErreur = erreur;
    core.etapeErreur = etape;
    core.causeErreur = cause;
    return fait;
}

void ecartLoinDuDesire(const PasDesire& p) {
    if (!(p.desire > 0) || !std::isfinite(p.regle) || !p.regleDe) return;
    // The tolerance is relative to the desired value, and the 1e-9 keeps a setting right at the
    // limit from being reported through rounding.
    if (!(std::fabs(p.regle - p.desire) > ecartPasMaxi * p.desire * (1 + 1e-9))) return;
    // The device's end already says it.
    if (std::any_of(diag.ecarts.begin(), diag.ecarts.end(), [&](const Ecart& e) { return e.reglage == p.reglage; }))
        return;
    // A move tried apart reads only that it stands.
    if (enEssai()) {
        ecart({p.reglage, p.desire * p.echelle, p.regle * p.echelle, p.unite});
        return;
    }
    // The steps the box sets about the desired value, from half of it to
    // half as much again, on the box's decimals (or a fine enough grid).
    const double grain = std::pow(10.0, -p.decimales);
    // The grid is never finer than the box's decimals nor much finer than needed. For 40 on two
    // decimals the step is 0.1, some 200 trials each way; for 2 it stays at 0.01.
    const double pas = std::max(grain, commeAffiche(p.desire / 400, p.decimales));
    struct Pas {
        double tape = std::numeric_limits<double>::quiet_NaN();
        double regle = std::numeric_limits<double>::quiet_NaN();
    };
    Pas dessous, dessus;
    // Tries one typed value and files the step it sets on its side of the desired value, an exact
    // match going below. Each side keeps its nearest step; where 1.90 and 1.93 both set 1.90, the
    // typed 1.90 is kept. Values outside the box's range, or that the rule cannot set, are passed
    // over.
    const auto garde = [&](double t) {
        if (t < p.bas - 1e-9 || t > p.haut + 1e-9) return;
        const double r = p.regleDe(t);
        if (!std::isfinite(r)) return;
        Pas& c = r <= p.desire ? dessous : dessus;
        const bool plusPres = !std::isfinite(c.regle) || std::fabs(r - p.desire) < std::fabs(c.regle - p.desire) - 1e-12;
        // Of the values that set a step, the one its text reads.
        const bool memePas = std::isfinite(c.regle) && std::fabs(r - c.regle) <= 1e-12;
        if (plusPres || (memePas && std::fabs(t - r) < std::fabs(c.tape - c.regle))) c = {t, r};
    };
    for (double t = commeAffiche(p.desire, p.decimales); t >= p.desire * 0.5; t -= pas) garde(commeAffiche(t, p.decimales));
    for (double t = commeAffiche(p.desire, p.decimales); t <= p.desire * 1.5; t += pas) garde(commeAffiche(t, p.decimales));
    // The grid may have jumped over a step's own reading, so each step found is tried again as
    // typed.
    for (Pas* c : {&dessous, &dessus})
        if (std::isfinite(c->regle)) garde(commeAffiche(c->regle, p.decimales));
    const auto ohms = [&](double v) { return nombreEcart(v, p.decimales) + QStringLiteral(" ΩS"); };
    // Steps are compared in the box's secondary ohms; the scale brings them to the unit of the gap
    // for display.
    const auto ohmsGap = [&](double v) { return nombreEcart(v * p.echelle, p.decimales) + QLatin1Char(' ') + p.unite; };
    QStringList pasTextes, coups;
    std::vector<const Pas*> parDistance;
    for (const Pas* c : {&dessous, &dessus})
        if (std::isfinite(c->regle)) {
            pasTextes << ohmsGap(c->regle) + (p.position ? QStringLiteral(" (%1)").arg(p.position(c->tape)) : QString());
            parDistance.push_back(c);
        }
    // Nearest first, so the remedy opens with the smallest move and front() below is the distance
    // a nearer setting must beat.
    std::sort(parDistance.begin(), parDistance.end(),
              [&](const Pas* a, const Pas* b) { return std::fabs(a->regle - p.desire) < std::fabs(b->regle - p.desire); });
    for (const Pas* c : parDistance) {
        // Typed, a step clears the gap where it sets what it reads.
        if (std::fabs(c->regle - c->tape) > ecartPasMaxi * c->tape) continue;
        // The optional test p.net may still rule out a typed value; its step stays among those
        // named in the limit, but is not proposed.
        if (p.net && !p.net(c->tape)) continue;
        QString coup = (c->tape > p.desire ? QStringLiteral("raise %1 to %2") : QStringLiteral("lower %1 to %2"))
                           .arg(p.boite, ohms(c->tape));
        // What is set is added only where it reads differently from what is typed, on the box's
        // decimals.
        if (nombreEcart(c->tape, p.decimales) != nombreEcart(c->regle, p.decimales))
            coup += QStringLiteral(" (set %1)").arg(ohms(c->regle));
        coups << coup;
    }
    Ecart e{p.reglage, p.desire * p.echelle, p.regle * p.echelle, p.unite,
            QStringLiteral("the relay's steps about it, ") + pasTextes.join(QStringLiteral(" and ")),
            coups.isEmpty() ? QStringLiteral("no step of the relay lies within 5 % of it: check the guide's reach and "
                                             "the current transformers' ratio")
                            : coups.join(QStringLiteral(", or "))};
    // A setting nearer than both steps, which the window's rule does not
    // take for this value.
    if (p.plusProche && !parDistance.empty()) {
        QString position;
        const double r = p.plusProche(&position);
        if (std::isfinite(r) && std::fabs(r - p.desire) < std::fabs(parDistance.front()->regle - p.desire) - 1e-9)
            e.limite += QStringLiteral(", while %1 would set %2, which the window's rule does not take for it")
                            .arg(position, ohmsGap(r));
    }
    e.decimales = p.decimales;
    ecart(std::move(e));
}

// Half a step of slack on both values separates rounding from a real stop. With a high end of 10
// and a step of 0.1, 10.04 wanted is mere rounding; 10.2 wanted is held there if the setting is
// 9.95 or more, but not if it is 9.8.
bool tenuAuBout(double v, double regle, const PlageEcart& plage) {
    const double demi = plage.pas / 2;
    if (v > plage.haut + demi) return regle >= plage.haut - demi;
    if (v < plage.bas - demi) return regle <= plage.bas + demi;
    return false;
}

Ecart ecartHorsPlage(const QString& reglage, double voulu, double regle, const PlageEcart& plage) {
    // Anything not above the range is described as below it, so the caller must already know the
    // value is outside, as ecartSiHorsPlage does through tenuAuBout.
    const bool haut = voulu > plage.haut;
    const QString in = formateNombre(reseau.courantSecondaire, QStringLiteral("0.##"));
    Ecart e;
    e.reglage = reglage;
    e.voulu = voulu;
    e.regle = regle;
    e.unite = QStringLiteral("ΩS");
    // The decimals of the box, which its step gives (whole ohms, tenths,
    // hundredths).
    e.decimales = plage.pas >= 1 ? 0 : plage.pas >= 0.1 ? 1 : 2;
    e.limite = QStringLiteral("the %1 step of the relay, %2 ΩS at In = %3 A")
                   .arg(haut ? QStringLiteral("largest") : QStringLiteral("smallest"),
                        nombreEcart(haut ? plage.haut : plage.bas, e.decimales), in);
    e.remede = haut ? plage.remedeHaut : plage.remedeBas;
    e.nature = plage.nature;
    return e;
}

QString remedeSansPlaceDeCharge() {
    const EtatReseau& n = reseau;
    return QStringLiteral("check the current transformers' ratio, %1/%2, and the load currents in the network options, "
                          "or choose a current transformer of a higher ratio")
        .arg(n.courantPrimaire)
        .arg(formateNombre(n.courantSecondaire, QStringLiteral("0.##")));
}

void ecartSiHorsPlage(const QString& reglage, double voulu, double regle, const PlageEcart& plage) {
    if (tenuAuBout(voulu, regle, plage)) ecart(ecartHorsPlage(reglage, voulu, regle, plage));
}

void ecartAuBoutDeLaPlage(const QString& reglage, double voulu, double regle, double bas, double haut,
                          double echelle, const QString& unite, const QString& uniteBoite) {
    // The values come in the gap's unit and the bounds in the box's, hence the division. With a
    // scale of 2 and a high end of 25, 60 wanted is 30 and 50 set is 25, so the largest step is
    // the limit. The 0.005 is half a hundredth of slack.
    const double v = voulu / echelle, r = regle / echelle, pas = 0.005;
    const bool secondaire = uniteBoite == QStringLiteral("ΩS");
    Ecart e{reglage, voulu, regle, unite, {}, {}};
    // A range in primary ohms or without a unit follows no ratio: the relay
    // itself sets no further.
    if (v > haut && r >= haut - pas) {
        e.limite = QStringLiteral("the largest step of the relay, ") + valeurEcart(haut, uniteBoite);
        e.remede = secondaire ? QStringLiteral("choose a current transformer of a lower ratio")
                              : QStringLiteral("the relay sets no more: choose a relay of a wider range");
    } else if (v < bas && r <= bas + pas) {
        e.limite = QStringLiteral("the smallest step of the relay, ") + valeurEcart(bas, uniteBoite);
        // A wanted value of 0 or less keeps its sign at any transformer ratio, so another
        // transformer would not help.
        if (voulu <= 0)
            e.remede = QStringLiteral("the setting rule leaves it no room on this line: check the network data or "
                                      "set it by hand");
        else
            e.remede = secondaire ? QStringLiteral("choose a current transformer of a higher ratio")
                                  : QStringLiteral("the relay sets no less: choose a relay of a wider range");
    } else {
        return;
    }
    ecart(std::move(e));
}

double auDelaDeLaLigne(const std::function<double(double)>& regle, double haut) {
    const EtatReseau& n = reseau;
    // Starts from the line's reactance in secondary ohms, rounded up to a hundredth. The 1e-7
    // absorbs a rounding residue: 12.3400000001 starts at 12.34, not 12.35.
    double v = std::ceil(divise(n.xLigne, n.rapportImpedance) * 100 - 1e-7) / 100;
    // Climbs by hundredths, rounding each time so that errors do not add up, and stops at the
    // device's end or after 1000 tries. The rule gives primary ohms and must pass the line's end,
    // not just touch it. NaN means no value does.
    for (int i = 0; i < 1000 && v <= haut + 1e-9; ++i, v = std::round(v * 100 + 1) / 100)
        if (regle(v) > n.xLigne) return v;
    return std::numeric_limits<double>::quiet_NaN();
}

void ecartZoneDeux(const QString& reglage, double x2, double haut, double voulu, const QString& demande,
                   const BoiteZoneDeux& boite) {
    const EtatReseau& n = reseau;
    // x2 and haut are secondary ohms, while the gap is stated in primary ones.
    const double primaire = verifie(x2 * n.rapportImpedance);
    if (primaire > n.xLigne) return;
    Ecart e;
    e.reglage = reglage;
    // NaN stands for no particular wish: the guide's second reach is then the wanted value.
    e.voulu = std::isnan(voulu) ? n.xPrim2 : voulu;
    e.regle = primaire;
    e.unite = QStringLiteral("ΩP");
    e.demande = demande;
    const bool auBout = x2 >= haut;
    if (auBout)
        e.limite = QStringLiteral("the largest step of the relay, %1 ΩS").arg(formateNombre(haut, QStringLiteral("##0.00")));
    e.remede = QStringLiteral("the second zone stops short of the line's far end (%1 ΩP): ")
                   .arg(formateNombre(n.xLigne, QStringLiteral("##0.00")));
    if (boite.nom.isEmpty()) {
        e.remede += QStringLiteral("set it beyond");
        if (auBout) e.remede += QStringLiteral(", with a current transformer of a lower ratio");
    } else {
        // The least value of the box that reaches past it.
        const auto regle = boite.regle ? boite.regle : [&](double v) { return v * n.rapportImpedance; };
        // Without a rule of its own, the box is taken to set exactly what is typed, through the
        // impedance ratio alone.
        const double v = auDelaDeLaLigne(regle, haut);
        if (std::isnan(v)) {
            e.remede += QStringLiteral("choose a current transformer of a lower ratio");
        } else {
            e.remede += QStringLiteral("raise %1 to %2 or more").arg(boite.nom, ohmsEcart(v, QStringLiteral("ΩS")));
            // The rule's primary reach is brought back to secondary ohms, to tell the user what
            // the device will set when that differs from the typed value at two decimals.
            const double r = divise(regle(v), n.rapportImpedance);
            if (formateNombre(r, QStringLiteral("##0.00")) != formateNombre(v, QStringLiteral("##0.00")))
                e.remede += QStringLiteral(" (set %1)").arg(ohmsEcart(r, QStringLiteral("ΩS")));
        }
    }
    ecart(std::move(e));
}

void etapeReglages(const std::function<void()>& corps, std::initializer_list<const double*> resultats) {
    // The settings are all or nothing: if the body or the check of a result throws, they return to
    // this copy and the exception goes on. Unlike calculeAPart, success keeps the changes, and the
    // line is not covered.
    const EtatReglages avant = reglages;
    try {
        corps();
        // Results are passed by address because they are read only after the body has computed
        // them.
        for (const double* v : resultats) verifie(*v);
    } catch (...) {
        reglages = avant;
        throw;
    }
}

QString ohmsEcart(double v, const QString& unite) {
    return formateNombre(v, QStringLiteral("##0.00")) + QLatin1Char(' ') + unite;
}

QString remedePossible(std::initializer_list<Mouvement> mouvements, const QString& sinon, const QString& ou) {
    QStringList possibles;
    for (const Mouvement& m : mouvements)
        if (m.possible) possibles << m.texte;
    return possibles.isEmpty() ? sinon : possibles.join(ou);
}

PorteesGuide porteesGuide() {
    const EtatReseau& n = reseau;
    // The last value is how far the third reach goes past the line's far end: 50 on a 20 Ω line
    // gives 30. It is negative where that reach falls short.
    return {n.xPrim1, n.xPrim2, n.xPrim3, n.xPrim3 - n.xLigne};
}

double sansEffet(const std::function<double()>& calcul) {
    // Starts as NaN, so a calculation that calculeAPart abandons reads as no value.
    double v = std::numeric_limits<double>::quiet_NaN();
    calculeAPart([&] { v = valeurOuNonFinie(calcul); });
    return v;
}

double primaireAffiche(double secondaire) { return primaireAffiche(secondaire, reseau.rapportImpedance); }

double primaireAffiche(double secondaire, double rapportImpedance) {
    // Rounding comes before the conversion, so the primary value matches the secondary one
    // displayed: 1.234 at a ratio of 20 gives 24.6, not 24.68.
    return verifie(auCentieme(secondaire) * rapportImpedance);
}

double commeAffiche(double v, int decimales) {
    const double echelle = std::pow(10.0, decimales);
    // The magnitude is rounded and the sign put back afterwards, so negative values mirror
    // positive ones: on one decimal 1.26 gives 1.3 and -1.26 gives -1.3.
    const double n = pasProche(std::fabs(v), 1 / echelle);
    return std::copysign(n / echelle, v);
}

double auPlusAffiche(double v, int decimales) {
    const double echelle = std::pow(10.0, decimales);
    // Counts the whole steps the value holds instead of the nearest: 1.29 on one decimal gives
    // 1.2, where commeAffiche gives 1.3.
    return pasEntiers(v, 1 / echelle) / echelle;
}
