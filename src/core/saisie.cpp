#include "core/saisie.h"
#include "core/erreurs.h"
#include "core/fenetres.h"
#include "core/messages.h"
#include "core/outils.h"
#include "core/variables.h"

#include <QLineEdit>
#include <QLocale>
#include <algorithm>
#include <cmath>

namespace {
const char* const proprieteNom = "nomSaisie";
const char* const proprieteBas = "saisieMini";
const char* const proprieteHaut = "saisieMaxi";

QString nombre(double v) {
    if (v == std::trunc(v) && std::fabs(v) < 1e15) return QString::number(qint64(v));
    QLocale l;
    l.setNumberOptions(QLocale::OmitGroupSeparator);
    return l.toString(v, 'g', 6);
}

QString texteRefus(QLineEdit* box, const QString& raison, double bas, double haut) {
    const QString nom = nomSaisie(box);
    QString t = nom.isEmpty() ? QString() : nom + QStringLiteral(": ");
    t += QStringLiteral("\"%1\" %2").arg(box ? box->text() : QString(), raison);
    if (bas <= haut) t += QStringLiteral("\r\nAccepted values: from %1 to %2.").arg(nombre(bas), nombre(haut));
    return t;
}

const QString pasUnNombre = QStringLiteral("is not a number.");
const QString horsPlage = QStringLiteral("is out of range.");

QString raisonCalcul(int numero) {
    switch (numero) {
    case errDepassement: return QStringLiteral("cannot be used: the calculation overflows.");
    case errDivisionParZero: return QStringLiteral("cannot be used: the calculation divides by zero.");
    case errArgumentInvalide:
    case errIndice: return QStringLiteral("cannot be used: the calculation has no solution.");
    default: return QStringLiteral("cannot be used: the calculation fails.");
    }
}

// The typed number, not rounded to the box's format; refused when it is not
// a number.
double brut(QLineEdit* box, double bas, double haut) {
    double v = 0;
    if (!nombreSaisi(box, v)) refuseEntree(box, pasUnNombre, bas, haut);
    return v;
}

template <class T>
T entier(QLineEdit* box, double bas, double haut, bool borner) {
    bas = std::max(bas, double(std::numeric_limits<T>::min()));
    haut = std::min(haut, double(std::numeric_limits<T>::max()));
    const double r = std::nearbyint(brut(box, bas, haut));  // halves to even
    if (borner) return T(std::clamp(r, bas, haut));
    if (r < bas || r > haut) refuseEntree(box, horsPlage, bas, haut);
    return T(r);
}
}  // namespace

void nommeSaisie(QLineEdit* box, const QString& nom) {
    if (box) box->setProperty(proprieteNom, nom);
}

QString nomSaisie(QLineEdit* box) { return box ? box->property(proprieteNom).toString() : QString(); }

void plageSaisie(QLineEdit* box, double bas, double haut) {
    if (!box) return;
    box->setProperty(proprieteBas, bas);
    box->setProperty(proprieteHaut, haut);
}

void saisieTenue(QLineEdit* box) {
    if (!box) return;
    box->setProperty(proprieteBas, QVariant());
    box->setProperty(proprieteHaut, QVariant());
}

void declareSaisies(std::initializer_list<DeclarationSaisie> saisies) {
    for (const DeclarationSaisie& s : saisies) {
        nommeSaisie(s.boite, QString::fromUtf8(s.nom));
        plageSaisie(s.boite, s.bas, s.haut);
    }
}

double litSaisie(QLineEdit* box) {
    const QVariant bas = box ? box->property(proprieteBas) : QVariant();
    if (!bas.isValid()) return litValeur(box);
    return litDans(box, bas.toDouble(), box->property(proprieteHaut).toDouble());
}

void refuseEntree(QLineEdit* box, const QString& raison, double bas, double haut) {
    throw SaisieRefusee(texteRefus(box, raison, bas, haut));
}

namespace {
double valeur(QLineEdit* box, double bas, double haut) {
    try {
        return litNombre(box);
    } catch (const ErreurExecution&) {
        refuseEntree(box, pasUnNombre, bas, haut);
    }
}
}  // namespace

double litValeur(QLineEdit* box) { return valeur(box, 1, 0); }

double litDans(QLineEdit* box, double bas, double haut) {
    const double v = valeur(box, bas, haut);
    if (v < bas || v > haut) refuseEntree(box, horsPlage, bas, haut);
    return v;
}

double litBorne(QLineEdit* box, double bas, double haut) { return std::clamp(valeur(box, bas, haut), bas, haut); }

float litSimple(QLineEdit* box, double bas, double haut) {
    constexpr double maxi = std::numeric_limits<float>::max();
    return float(litDans(box, std::max(bas, -maxi), std::min(haut, maxi)));
}

int16_t litEntier(QLineEdit* box, double bas, double haut) { return entier<int16_t>(box, bas, haut, false); }
int16_t litEntierBorne(QLineEdit* box, double bas, double haut) { return entier<int16_t>(box, bas, haut, true); }
int32_t litLong(QLineEdit* box, double bas, double haut) { return entier<int32_t>(box, bas, haut, false); }
int32_t litLongBorne(QLineEdit* box, double bas, double haut) { return entier<int32_t>(box, bas, haut, true); }

QString refusDe(QLineEdit* box, const std::function<void()>& regle) {
    try {
        regle();
        return QString();
    } catch (const SaisieRefusee& r) {
        return r.message;
    } catch (const ErreurExecution& e) {
        return texteRefus(box, e.numero == errTypeIncompatible ? pasUnNombre : raisonCalcul(e.numero), 1, 0);
    }
}

void signaleRefus(QLineEdit* box, const QString& message) {
    core.titreMessage = nomProduit + QStringLiteral(" : Attention");
    core.texteMessage = message;
    core.iconeMessage = 3;
    sauf(afficheMessage);
    if (!box || !box->isVisible() || !box->isEnabled()) return;
    box->setFocus(Qt::OtherFocusReason);
    selectionneTout(box);
}

bool appliqueSaisie(QLineEdit* box, const QString& texteEntree, const std::function<void()>& regle,
                    const std::function<void()>& annule) {
    const QString message = refusDe(box, regle);
    if (message.isEmpty()) return true;
    if (annule) annule();
    if (box) box->setText(texteEntree);
    signaleRefus(box, message);
    return false;
}
