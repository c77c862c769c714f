// One rule for every entry box: a typed value that the box cannot take is
// refused, never stored. The lost-focus rule of a box reads it through the
// readers below; each raises SaisieRefusee with a message that says what was
// typed, why it is refused and the accepted range where one is known. The
// window that runs the rule (appliqueSaisie) puts back the text the box had
// on entry, tells the user and gives the box the focus again.
#pragma once
#include <QString>
#include <cstdint>
#include <exception>
#include <functional>
#include <initializer_list>
#include <limits>

class QKeyEvent;
class QLineEdit;

struct SaisieRefusee : std::exception {
    QString message;
    explicit SaisieRefusee(QString m) : message(std::move(m)) {}
    const char* what() const noexcept override { return "saisie refusée"; }
};

// Enter, of the main keys or the keypad, with no other key held: it leaves
// a box of a setting as Tab does.
bool toucheEntree(const QKeyEvent* k);

// The name a refusal message gives the box ("First step timer"); without
// one the message names no box.
void nommeSaisie(QLineEdit* box, const QString& nom);
QString nomSaisie(QLineEdit* box);
// The box as a message names it: that name, else its object name.
QString nomDeBoite(QObject* box);

// The values a box accepts, as the device or the box's rule can hold them:
// litSaisie refuses a number outside (rounding to the device's step inside
// it is the rule's, which says where it moves a typed timer). Any refusal of
// the box that gives no range of its own names this one.
void plageSaisie(QLineEdit* box, double bas, double haut);
// A range that follows other settings (reaches a factor ties to another
// box): asked for each time the box is checked or named, so it is always
// the one the settings give at that moment. `raison` says what ties it; a
// refusal that names the range writes it after the range.
struct PlageVariable {
    double bas = 1;
    double haut = 0;
    QString raison;
};
void plageVariable(QLineEdit* box, std::function<PlageVariable()> plage);
bool aPlage(QLineEdit* box);
// The box's range, its bounds on the decimals its format shows (rounded
// inwards, so that a bound named is a value the box takes).
bool plageDe(QLineEdit* box, double& bas, double& haut, QString* raison = nullptr);
// A box's name and range, declared in one table per window.
struct DeclarationSaisie {
    QLineEdit* boite;
    const char* nom;
    double bas;
    double haut;
};
void declareSaisies(std::initializer_list<DeclarationSaisie> saisies);
// Whole-number boxes: a box whose format shows no decimal, or one declared
// whole (a whole number its format shows with decimals). Their readers
// refuse a number with a fraction and take one that groups its thousands
// with blanks ("2 000"), under any locale.
void declareEntiere(QLineEdit* box);
bool boiteEntiere(QLineEdit* box);
// A text with the blanks between its groups of three digits taken out.
QString sansBlancsDeMilliers(const QString& texte);
// The number a text writes, read as a box reads it (its first comma the
// decimal mark); false for a text that is not a finite number.
bool nombreDuTexte(const QString& texte, double& valeur);

// The box's number (litNombre), refused when it is not a number or lies
// outside the box's range.
double litSaisie(QLineEdit* box);

// Refuses the box's text: "<name>: "<text>" <raison>", then the accepted
// range when bas <= haut.
[[noreturn]] void refuseEntree(QLineEdit* box, const QString& raison, double bas = 1, double haut = 0);

// The number typed, read as litNombre reads it (rounded to the box's format);
// text that is not a number, or a number too large to hold, is refused.
double litValeur(QLineEdit* box);
// The number, refused outside bas..haut.
double litDans(QLineEdit* box, double bas, double haut);
// The number, held within bas..haut.
double litBorne(QLineEdit* box, double bas, double haut);
// A Single: refused outside bas..haut, and beyond the Single's range.
float litSimple(QLineEdit* box, double bas = -std::numeric_limits<float>::max(),
                double haut = std::numeric_limits<float>::max());

// Whole numbers: the number as typed, refused with a fraction (as any
// reader refuses it in a whole-number box). litEntier and
// litLong refuse a value outside bas..haut (by default the variable's
// range); the ...Borne forms hold it within bas..haut, in double, before
// narrowing.
int16_t litEntier(QLineEdit* box, double bas = std::numeric_limits<int16_t>::min(),
                  double haut = std::numeric_limits<int16_t>::max());
int16_t litEntierBorne(QLineEdit* box, double bas, double haut);
int32_t litLong(QLineEdit* box, double bas = std::numeric_limits<int32_t>::min(),
                double haut = std::numeric_limits<int32_t>::max());
int32_t litLongBorne(QLineEdit* box, double bas, double haut);

// Runs a rule of the box. Returns the message of the entry it refuses, empty
// when it takes it: SaisieRefusee, text that is not a number (error 13) and
// any other run-time error of the rule itself are refusals.
QString refusDe(QLineEdit* box, const std::function<void()>& regle);
// Tells the user why an entry is refused ("VORTELINE : Attention", warning
// picture) and gives the box the focus with its text selected.
void signaleRefus(QLineEdit* box, const QString& message);
// A lost-focus rule under the refusal rule: on a refusal, annule() undoes
// what the rule stored, the box gets back texteEntree and the user is told.
// Returns false when the entry was refused.
bool appliqueSaisie(QLineEdit* box, const QString& texteEntree, const std::function<void()>& regle,
                    const std::function<void()>& annule = {});
