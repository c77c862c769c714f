#include "core/saisie.h"
#include "core/erreurs.h"
#include "core/fenetres.h"
#include "core/messages.h"
#include "core/outils.h"
#include "core/variables.h"

#include <QTimer>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QLocale>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace {
const char* const proprieteNom = "nomSaisie";
const char* const proprieteBas = "saisieMini";
const char* const proprieteHaut = "saisieMaxi";
const char* const proprieteEntiere = "entiere";

QString nombre(double v) {
    if (v == std::trunc(v) && std::fabs(v) < 1e15) return QString::number(qint64(v));
    QLocale l;
    l.setNumberOptions(QLocale::OmitGroupSeparator);
    return l.toString(v, 'g', 6);
}

const QString pasUnNombre = QStringLiteral("is not a number.");
const QString horsPlage = QStringLiteral("is out of range.");
const QString tropGrand = QStringLiteral("is too large.");
const QString pasEntier = QStringLiteral("is not a whole number: this box takes whole numbers only.");

QString texteRefus(QLineEdit* box, const QString& raison, double bas, double haut) {
    // Whatever the reason, a refusal with no range of its own names the
    // box's.
    QString lien;
    bool vide = false;
    if (bas > haut) vide = plageDe(box, bas, haut, &lien) && bas > haut;
    const QString nom = nomSaisie(box);
    QString t = nom.isEmpty() ? QString() : nom + QStringLiteral(": ");
    const QString texte = box ? box->text() : QString();
    // An empty box reads as 0: say so rather than quote nothing.
    if (box && texte.trimmed().isEmpty())
        t += QStringLiteral("an empty box, read as 0, %1").arg(raison);
    else
        t += QStringLiteral("\"%1\" %2").arg(texte, raison);
    if (bas <= haut) {
        t += QStringLiteral("\r\nAccepted values: from %1 to %2").arg(nombre(bas), nombre(haut));
        t += lien.isEmpty() ? QStringLiteral(".") : QStringLiteral(", ") + lien + QLatin1Char('.');
    } else if (vide) {
        // A range that follows other settings may leave nothing: those
        // settings are to be changed first.
        t += QStringLiteral("\r\nNo value is accepted as the other settings stand") +
             (lien.isEmpty() ? QString() : QStringLiteral(" ") + lien) +
             QStringLiteral(": change them first.");
    }
    return t;
}

// The box's range as a dynamic property holder.
class SourcePlage : public QObject {
public:
    SourcePlage(QObject* parent, std::function<PlageVariable()> f) : QObject(parent), plage(std::move(f)) {}
    std::function<PlageVariable()> plage;
};

// (No meta-object of its own: found by its C++ type.)
SourcePlage* sourcePlage(QLineEdit* box) {
    if (!box) return nullptr;
    for (QObject* o : box->children())
        if (auto* s = dynamic_cast<SourcePlage*>(o)) return s;
    return nullptr;
}

// Decimals a display format shows ("##0.00": 2; "###0": 0).
int decimalesFormat(const QString& format) {
    const qsizetype point = format.indexOf(QLatin1Char('.'));
    if (point < 0) return 0;
    int n = 0;
    for (qsizetype i = point + 1; i < format.size() && (format[i] == '0' || format[i] == '#'); ++i) ++n;
    return n;
}

// Written as a number, but beyond any number the program holds.
bool nombreDemesure(QLineEdit* box) {
    double v = 0;
    return box && formeNombre(box->text()) && !nombreSaisi(box, v);
}

// Text the box cannot read: too large a number, or no number at all.
// The message names the box's range where it has one, else the reader's.
[[noreturn]] void refuseTexte(QLineEdit* box, double bas, double haut) {
    if (aPlage(box)) bas = 1, haut = 0;
    refuseEntree(box, nombreDemesure(box) ? tropGrand : pasUnNombre, bas, haut);
}

// A whole-number box (or one read as a whole number) refuses a number
// written with a fraction, whichever mark sets it off ("1,5", "1.500",
// "1 234,5", "1,234.5"), rather than round it; a whole one written with
// decimals ("2,0", as a box may show it) is taken.
void refuseFraction(QLineEdit* box, bool entiere, double bas, double haut) {
    if (!box || !(entiere || boiteEntiere(box))) return;
    const QString t = sansBlancsDeMilliers(box->text()).trimmed();
    if (!t.contains(QLatin1Char('.')) && !t.contains(QLatin1Char(','))) return;
    static const QRegularExpression chiffres(QStringLiteral(R"(^[+-]?[\d.,]*\d[\d.,]*([eE][+-]?\d+)?$)"));
    if (!chiffres.match(t).hasMatch()) return;
    double v = 0;
    if (nombreDuTexte(t, v) && v == std::trunc(v)) return;
    if (aPlage(box)) bas = 1, haut = 0;
    refuseEntree(box, pasEntier, bas, haut);
}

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
    if (!nombreSaisi(box, v)) refuseTexte(box, bas, haut);
    return v;
}

template <class T>
T entier(QLineEdit* box, double bas, double haut, bool borner) {
    bas = std::max(bas, double(std::numeric_limits<T>::min()));
    haut = std::min(haut, double(std::numeric_limits<T>::max()));
    refuseFraction(box, true, bas, haut);
    const double r = std::nearbyint(brut(box, bas, haut));  // halves to even
    if (borner) return T(std::clamp(r, bas, haut));
    if (r < bas || r > haut) refuseEntree(box, horsPlage, bas, haut);
    return T(r);
}
}  // namespace

void declareEntiere(QLineEdit* box) {
    if (box) box->setProperty(proprieteEntiere, true);
}

bool boiteEntiere(QLineEdit* box) {
    if (!box) return false;
    if (box->property(proprieteEntiere).toBool()) return true;
    const QString format = formatBoite(box);
    return !format.isEmpty() && !format.contains(QLatin1Char('.'));
}

QString sansBlancsDeMilliers(const QString& texte) {
    static const QRegularExpression blanc(QStringLiteral(R"((?<=\d)[ \x{00A0}\x{202F}](?=\d{3}(?!\d)))"));
    QString t = texte;
    return t.remove(blanc);
}

bool toucheEntree(const QKeyEvent* k) {
    return (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && !(k->modifiers() & ~Qt::KeypadModifier);
}

void nommeSaisie(QLineEdit* box, const QString& nom) {
    if (box) box->setProperty(proprieteNom, nom);
}

QString nomSaisie(QLineEdit* box) { return box ? box->property(proprieteNom).toString() : QString(); }

QString nomDeBoite(QObject* box) {
    const QString nom = nomSaisie(qobject_cast<QLineEdit*>(box));
    return nom.isEmpty() && box ? box->objectName() : nom;
}

void plageSaisie(QLineEdit* box, double bas, double haut) {
    if (!box) return;
    delete sourcePlage(box);
    box->setProperty(proprieteBas, bas);
    box->setProperty(proprieteHaut, haut);
}

void plageVariable(QLineEdit* box, std::function<PlageVariable()> plage) {
    if (!box) return;
    plageSaisie(box, 1, 0);
    new SourcePlage(box, std::move(plage));
}

void declareSaisies(std::initializer_list<DeclarationSaisie> saisies) {
    for (const DeclarationSaisie& s : saisies) {
        nommeSaisie(s.boite, QString::fromUtf8(s.nom));
        plageSaisie(s.boite, s.bas, s.haut);
    }
}

bool aPlage(QLineEdit* box) { return box && (sourcePlage(box) || box->property(proprieteBas).isValid()); }

double litSaisie(QLineEdit* box) {
    double bas = 0, haut = 0;
    if (!plageDe(box, bas, haut)) return litValeur(box);
    const double v = litValeur(box);
    // The box's own range is named, with what ties it.
    if (v < bas || v > haut) refuseEntree(box, horsPlage);
    return v;
}

void refuseEntree(QLineEdit* box, const QString& raison, double bas, double haut) {
    throw SaisieRefusee(texteRefus(box, raison, bas, haut));
}

namespace {
double valeur(QLineEdit* box, double bas, double haut) {
    // With no range to name, a whole-number reader of the rule refuses it,
    // naming its own.
    if (bas <= haut || aPlage(box)) refuseFraction(box, false, bas, haut);
    try {
        return litNombre(box);
    } catch (const ErreurExecution&) {
        refuseTexte(box, bas, haut);
    }
}
}  // namespace

double litValeur(QLineEdit* box) { return valeur(box, 1, 0); }

double litDans(QLineEdit* box, double bas, double haut) {
    const double v = valeur(box, bas, haut);
    if (v < bas || v > haut) refuseEntree(box, horsPlage, bas, haut);
    return v;
}

bool plageDe(QLineEdit* box, double& bas, double& haut, QString* raison) {
    if (!aPlage(box)) return false;
    if (SourcePlage* source = sourcePlage(box)) {
        const PlageVariable p = source->plage();
        bas = p.bas;
        haut = p.haut;
        if (raison) *raison = p.raison;
    } else {
        bas = box->property(proprieteBas).toDouble();
        haut = box->property(proprieteHaut).toDouble();
        if (raison) raison->clear();
    }
    // On the box's decimals, inwards, while that leaves a range; a box with
    // no format shows any decimal.
    const QString format = formatBoite(box);
    if (format.isEmpty()) return true;
    const double echelle = std::pow(10.0, decimalesFormat(format));
    const double b = std::ceil(bas * echelle - 1e-7) / echelle, h = std::floor(haut * echelle + 1e-7) / echelle;
    if (b <= h && std::isfinite(b) && std::isfinite(h)) {
        bas = b;
        haut = h;
    }
    return true;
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
    // The message quotes what was typed, even when the rule wrote the box
    // before it failed.
    const QString tape = box ? box->text() : QString();
    const auto remetTape = [&] {
        if (box && box->text() != tape) {
            const QSignalBlocker bloque(box);
            box->setText(tape);
        }
    };
    try {
        regle();
        return QString();
    } catch (const SaisieRefusee& r) {
        return r.message;
    } catch (const ErreurExecution& e) {
        remetTape();
        if (e.numero == errTypeIncompatible)
            return texteRefus(box, nombreDemesure(box) ? tropGrand : pasUnNombre, 1, 0);
        return texteRefus(box, raisonCalcul(e.numero), 1, 0);
    }
}

namespace {
// Selects the whole text of its box at the box's next focus-in, once.
class SelectionAuRetour : public QObject {
public:
    explicit SelectionAuRetour(QLineEdit* box) : QObject(box), m_box(box) {}
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o == m_box && e->type() == QEvent::FocusIn) {
            QLineEdit* box = m_box;
            QTimer::singleShot(0, box, [box] {
                if (box->hasFocus()) selectionneTout(box);
            });
            deleteLater();
        }
        return false;
    }

private:
    QLineEdit* m_box;
};
}  // namespace

void signaleRefus(QLineEdit* box, const QString& message) {
    core.titreMessage = nomProduit + QStringLiteral(" : Attention");
    core.texteMessage = message;
    core.iconeMessage = 3;
    sauf(afficheMessage);
    if (!box || !box->isVisible() || !box->isEnabled()) return;
    box->setFocus(Qt::OtherFocusReason);
    selectionneTout(box);
    // Refused as the focus left it, the box still gets its own focus-out
    // handling after this, which drops the selection, and its window may
    // only become active again later: select again once the focus is back
    // in it, so that the next keys replace the text put back.
    // Watched from the application: a filter installed on the box while its
    // own filters run (a rule run as it loses the focus) would see that
    // event again.
    qApp->installEventFilter(new SelectionAuRetour(box));
    QTimer::singleShot(0, box, [box] {
        if (box->hasFocus()) selectionneTout(box);
    });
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
