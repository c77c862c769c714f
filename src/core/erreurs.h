// Run-time errors of the calculations and the two ways of trapping them.
//
// Arithmetic that can fail goes through the checked helpers below; each raises
// ErreurExecution with the number the user-facing messages know:
//   5 invalid argument, 6 overflow, 9 subscript out of range,
//   11 division by zero, 13 type mismatch.
// A procedure then either records the number and ends (piegeErreur) or skips
// the failing statement and goes on (sauf). No infinity or NaN ever leaves a
// checked helper.
//
// A failure the user must mend says what to change: the step that failed
// (EtapeCalcul, the innermost one the failure leaves) and the quantity or
// option that caused it (leveErreur with a cause, or exige). piegeErreur
// records both beside the number (core.etapeErreur, core.causeErreur), and
// the calculation-error message shows them.
#pragma once
#include "core/portee.h"
#include <limits>
#include <cstdint>
#include <exception>
#include <utility>

class QString;

enum : int {
    errArgumentInvalide = 5,
    errDepassement = 6,
    errIndice = 9,
    errDivisionParZero = 11,
    errTypeIncompatible = 13,
};

struct ErreurExecution : std::exception {
    int numero;
    // A new failure: the step and cause of any earlier one are forgotten.
    explicit ErreurExecution(int n);
    const char* what() const noexcept override { return "erreur d'exécution"; }
};

[[noreturn]] void leveErreur(int numero);
// The same, naming in the user's words what caused it and what to change
// ("the impedance ratio is 0: enter the transformer ratios").
[[noreturn]] void leveErreur(int numero, const QString& cause);
// Raises again the failure recorded last (core.numeroErreur, with the step
// and cause recorded beside it), so that a caller that traps and rethrows
// keeps what the failure named.
[[noreturn]] void releveErreur();
// Raises `numero` with the cause `cause()` gives unless `condition` holds.
template <class F>
void exige(bool condition, int numero, F&& cause) {
    if (!condition) leveErreur(numero, std::forward<F>(cause)());
}

// A quantity as a cause writes it: two decimals at most, in the user's
// number form, a huge or tiny one in its short form ("1,5E+300").
QString nombreCause(double v);

// Names a calculation step ("the pick-up characteristic") for the failures
// that leave it; an inner step's name holds over an outer one's.
class EtapeCalcul {
public:
    explicit EtapeCalcul(const char* nom) : m_nom(nom), m_exceptions(std::uncaught_exceptions()) {}
    ~EtapeCalcul();
    EtapeCalcul(const EtapeCalcul&) = delete;
    EtapeCalcul& operator=(const EtapeCalcul&) = delete;

private:
    const char* m_nom;
    int m_exceptions;
};

// Raises 6 when x is infinite or NaN; returns x otherwise.
double verifie(double x);
// a / b; 11 when b is 0 (6 for 0 / 0), 6 when the quotient overflows, and 6
// when b is infinite while a DivisionStricte stands.
double divise(double a, double b);
// While one stands (a report being printed), a division by an infinite value
// has no value rather than 0: a printed row worked out from a value that is
// not a finite number prints the mark, as one worked out from NaN does.
class DivisionStricte {
public:
    DivisionStricte();

private:
    Pendant<bool> m_stricte;
};
// Square root; 5 when x < 0.
double racine(double x);
// Conversions to 16- and 32-bit integers, halves to even; 6 when out of range.
int16_t versEntier(double x);
int32_t versLong(double x);
// Conversion to a Single; 6 when x is beyond the Single's range.
float versSimple(double x);
// Int(x): the largest whole number not above x; Fix(x): truncation toward 0.
double ent(double x);
double fix(double x);
// Text to number with the user's number settings; 13 when it is not a number.
double versNombre(const QString& texte);

// Style "record the number in numeroErreur and end".
template <class F>
bool piegeErreur(F&& corps);

// Style "skip the failing statement and go on": wrap each statement.
template <class F>
void sauf(F&& instruction) {
    try {
        std::forward<F>(instruction)();
    } catch (const ErreurExecution&) {
    }
}

void enregistreErreur(int numero);

// A value that cannot be computed: the computation's result, or NaN when it
// raises (a printed cell then shows the "####" mark).
template <class F>
double valeurOuNonFinie(F&& calcul) {
    try {
        return double(std::forward<F>(calcul)());
    } catch (const ErreurExecution&) {
        return std::numeric_limits<double>::quiet_NaN();
    }
}

template <class F>
bool piegeErreur(F&& corps) {
    try {
        std::forward<F>(corps)();
        return true;
    } catch (const ErreurExecution& e) {
        enregistreErreur(e.numero);
        return false;
    }
}
