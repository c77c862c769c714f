/*
 * Checked arithmetic and conversions raise an ErreurExecution instead of returning a non-finite
 * result. While it travels, its step and cause wait in one static record: the constructor empties
 * it, leveErreur adds the cause, and the EtapeCalcul objects being left add the step.
 * enregistreErreur then moves both into core beside the number.
 */
#include "core/erreurs.h"
#include "core/format.h"
#include "core/variables.h"

#include <QLocale>
#include <QString>
#include <cmath>
#include <limits>

namespace {
// The step and cause of the failure under way, until it is recorded.
struct EnVol {
    QString etape;
    QString cause;
};
EnVol& enVol() {
    static EnVol e;
    return e;
}
}  // namespace

ErreurExecution::ErreurExecution(int n) : numero(n) { enVol() = {}; }

EtapeCalcul::~EtapeCalcul() {
    // More uncaught exceptions than at construction means a failure is leaving this scope. Inner
    // steps are destroyed first, so the empty test keeps the innermost name.
    if (std::uncaught_exceptions() > m_exceptions && enVol().etape.isEmpty())
        enVol().etape = QString::fromUtf8(m_nom);
}

void leveErreur(int numero) { throw ErreurExecution(numero); }

void leveErreur(int numero, const QString& cause) {
    ErreurExecution e(numero);
    // Set after e is built, because its constructor clears the record.
    enVol().cause = cause;
    throw e;
}

void releveErreur() {
    ErreurExecution e(core.numeroErreur);
    enVol() = {core.etapeErreur, core.causeErreur};
    throw e;
}

void enregistreErreur(int numero) {
    // The exchanges also empty the record, so a later failure cannot inherit this text.
    core.numeroErreur = static_cast<int16_t>(numero);
    core.etapeErreur = std::exchange(enVol().etape, QString());
    core.causeErreur = std::exchange(enVol().cause, QString());
}

QString nombreCause(double v) {
    QLocale l;
    l.setNumberOptions(QLocale::OmitGroupSeparator);
    const double a = std::fabs(v);
    if (!std::isfinite(v) || a >= 1e7 || (a > 0 && a < 0.005)) return l.toString(v, 'G', 3);
    QString t = l.toString(std::round(v * 100) / 100, 'f', 2);
    return sansZerosFinaux(t, l.decimalPoint());
}

double verifie(double x) {
    if (!std::isfinite(x)) leveErreur(errDepassement);
    return x;
}

namespace {
bool divisionStricte = false;
}  // namespace

DivisionStricte::DivisionStricte() : m_stricte(divisionStricte, true) {}

double divise(double a, double b) {
    if (b == 0.0) leveErreur(a == 0.0 || std::isnan(a) ? errDepassement : errDivisionParZero);
    // A finite number over infinity gives 0, which verifie would accept, so the strict mode needs
    // its own test.
    if (divisionStricte && std::isinf(b)) leveErreur(errDepassement);
    return verifie(a / b);
}

double racine(double x) {
    if (std::isnan(x) || x < 0.0) leveErreur(errArgumentInvalide);
    return verifie(std::sqrt(x));
}

static double arrondiPair(double x) {
    verifie(x);
    return std::nearbyint(x);  // default rounding mode: halves to even
}

int16_t versEntier(double x) {
    const double r = arrondiPair(x);
    // The range is tested after rounding: 32767.4 becomes 32767 and passes, while 32767.5 becomes
    // 32768 and raises 6.
    if (r < std::numeric_limits<int16_t>::min() || r > std::numeric_limits<int16_t>::max())
        leveErreur(errDepassement);
    return static_cast<int16_t>(r);
}

int32_t versLong(double x) {
    const double r = arrondiPair(x);
    if (r < std::numeric_limits<int32_t>::min() || r > std::numeric_limits<int32_t>::max())
        leveErreur(errDepassement);
    return static_cast<int32_t>(r);
}

float versSimple(double x) {
    if (std::fabs(verifie(x)) > std::numeric_limits<float>::max()) leveErreur(errDepassement);
    return static_cast<float>(x);
}

double ent(double x) { return std::floor(verifie(x)); }
double fix(double x) { return std::trunc(verifie(x)); }

double versNombre(const QString& texte) {
    const QString t = texte.trimmed();
    bool ok = false;
    double v = QLocale().toDouble(t, &ok);
    if (!ok) {
        // The user's settings first; the C form as the fallback for "1.5".
        v = QLocale::c().toDouble(t, &ok);
    }
    // "nan" or "inf" is no number to read.
    if (!ok || !std::isfinite(v)) leveErreur(errTypeIncompatible);
    return v;
}
