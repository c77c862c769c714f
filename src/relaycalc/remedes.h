// Remedies: every move a gap's remedy names is tried on a copy of the
// setting, by the rules the settings window runs when the move's boxes are
// left, before it is shown. A move stays only where, after it, its gap is
// gone, every tie holds, every value shown is finite and no other gap
// appears; where none of the model's moves does, the boxes the gap names
// (and those tied to them) are searched over their ranges, on the device's
// steps, for the nearest that does; where none exists, the remedy says so
// and what on the line would free it.
#pragma once
#include <QString>
#include <QStringList>
#include <functional>
#include <initializer_list>
#include <limits>
#include <optional>
#include <vector>

struct Ecart;

// A move tried on the settings as they stand: `coup` runs the rules of the
// boxes it types, then `verifie` the model's check; the settings, the
// network state, the diagnostics with their gaps and the error fields are
// given back, and no window is told. It gives the gaps the move leaves
// (fait false where a rule or the check fails). While it runs, enEssai()
// holds: a check builds no remedy then.
struct Essai {
    bool fait = false;
    std::vector<Ecart> ecarts;
};
Essai essaie(const std::function<void()>& coup, const std::function<void()>& verifie);
bool enEssai();
// One gap as a remedy follows it: the same setting, check and asker.
bool memeEcart(const Ecart& a, const Ecart& b);
// A move tried clears `suivi` and brings no gap the settings had not
// (`avant`).
bool coupNet(const Essai& e, const Ecart& suivi, const std::vector<Ecart>& avant);
// The step a box's rule takes for a value typed, tried as such a move: it
// clears the gap of `reglage` (no check, no asker), brings no other and
// leaves the ties `liens` holding.
bool saisieNette(const QString& reglage, const std::function<void()>& tape, const std::function<void()>& verifie,
                 const std::function<bool()>& liens = {});

// One value a remedy asks to type: the box as the remedy names it, the
// value it holds, the value to type and that value's text ("24,50 ΩS").
struct Frappe {
    QString boite;
    double avant = 0;
    double valeur = 0;
    QString texte;
};
// The words of a move that types `frappes`, in their order: the first with
// its way ("lower X3 to 24,50 ΩS", followed by " or less" or " or more"
// where it is alone and `ouAuDela`), the others after it ("with X2 at 20,45
// ΩS and Xp at 30 ΩS").
QString texteFrappes(const std::vector<Frappe>& frappes, bool ouAuDela);

// A box a remedy may type in, as the window has it.
struct BoiteRemede {
    // The names remedies and gaps give it ("X2", "the second zone", "Second
    // zone reactance"); the first is the one a remedy writes.
    QStringList noms;
    // The value it holds, and its rule as the window runs it when the box
    // is left with a value typed.
    std::function<double()> valeur;
    std::function<void(double)> tape;
    // Its range, as the window refuses beyond it, and its decimals; a list
    // box (δ, k5) takes only the values of `liste`.
    double bas = 0;
    double haut = std::numeric_limits<double>::infinity();
    int decimales = 2;
    std::vector<double> liste;
    QString unite = QStringLiteral("ΩS");
    // The pattern its values are written with (empty: its decimals).
    QString motif;
    // The largest value the model's proposal rules give it on this line (a
    // first zone within the guide's reach): no remedy raises it past that,
    // nor past where it stands if that is higher. None: its range.
    std::function<double()> plafond;
    // Whether the window offers it as the setting stands (a function
    // switched on, the relay's type). None: always.
    std::function<bool()> offerte;
    // The boxes ties hold it with, by their first names: a move that
    // breaks such a tie is tried again with the other box moved too.
    QStringList lies;
};

// An option a remedy clicks ("put the out-of-step blocking out of
// service"), by the words that name it, and its click as the window runs
// it.
struct OptionRemede {
    QString mots;
    std::function<void()> clic;
    std::function<bool()> offerte;
};

// A move a model forms from its own rules for a gap: its words, the
// values it types (box index, value) after the option it clicks (-1:
// none); of a `groupe` (a list's steps, nearest first) only the first that
// holds is named; `exige`, what the gaps it leaves must meet besides.
struct CoupForme {
    QString texte;
    std::vector<std::pair<int, double>> frappes;
    int option = -1;
    int groupe = -1;
    std::function<bool(const std::vector<Ecart>&)> exige;
};
// The moves a model forms for a gap whose remedy its rules tie to other
// boxes (PXLP's pick-up, REZ1's out-of-step reach and zones), tried here
// like any other: the words before the moves, each move alone, the moves
// together tried where none alone holds (the first that holds named), the
// moves outside the setting kept, and what is said where none holds and
// the search of the boxes finds none.
struct CoupsFormes {
    QString pourquoi;
    std::vector<CoupForme> seuls;
    std::function<std::vector<CoupForme>()> ensemble;
    QStringList hors;
    QString aucun;
};

// A model's remedies: its boxes and options, its check step, and what of
// the setting as it stands the window would not take, each named: a tie
// broken, a condition of the device's unmet (RAZOA's q1 under 22), a value
// shown that is not finite. A move leaves none the setting had not.
struct ModeleRemedes {
    std::vector<BoiteRemede> boites;
    std::vector<OptionRemede> options;
    std::function<void()> verifie;
    std::function<QStringList()> rompus;
    // The moves the model forms for a gap; none: the gap's own words.
    std::function<std::optional<CoupsFormes>(const Ecart&)> formes;
    // What on the line may free a gap no setting clears, where the gap's
    // remedy names nothing of it.
    QString ligne = QStringLiteral("check the current transformers' ratio, the transformers' reactances and the load "
                                   "currents in the network values");
};

// One move of a remedy: its words, the values it types (box index, value)
// and the option it clicks (-1: none); `horsReglage`, a change of the line
// or the relay.
struct CoupRemede {
    QString texte;
    std::vector<std::pair<int, double>> frappes;
    int option = -1;
    bool horsReglage = false;
    // A box or a value the words name that the model has not.
    bool inconnu = false;
};
// The moves of a remedy, as its words write them (after the last ": ").
std::vector<CoupRemede> coupsDuRemede(const ModeleRemedes& m, QString remede);
// The index of the box `nom` names among the model's; -1 where none.
int boiteNommee(const ModeleRemedes& m, const QString& nom);

// The names of `valeurs` that are not finite, each as "####" in it: what a
// window shows "####" for.
QStringList nonFinies(std::initializer_list<std::pair<const char*, double>> valeurs);

// Within its scope the checks keep the model's own remedies untried: for
// settings written straight into the store, which no window holds (a
// check's words read on their own).
struct RemedesNonEssayes {
    RemedesNonEssayes();
    ~RemedesNonEssayes();
    RemedesNonEssayes(const RemedesNonEssayes&) = delete;
    RemedesNonEssayes& operator=(const RemedesNonEssayes&) = delete;
};

// Run at the end of a model's check step (never while a move is tried):
// each gap's remedy keeps the moves that hold, or gets the nearest that
// does, or says that none does on the line as it stands.
void essaieRemedes(const ModeleRemedes& m);
