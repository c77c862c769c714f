#include "core/outils.h"
#include "core/erreurs.h"
#include "core/fenetres.h"
#include "core/format.h"
#include "core/saisie.h"
#include "core/variables.h"

#include <QVariant>
#include <QLineEdit>
#include <QLocale>
#include <QRegularExpression>
#include <cmath>

double arcCos(double x) {
    if (x * x > 1) leveErreur(errIndice);
    if (x == 1) return 0;
    if (x == -1) return PI;
    return std::atan(-x / std::sqrt(std::fabs(1 - x * x))) + PI / 2;
}

double arcSin(double x) {
    if (x * x > 1) leveErreur(errIndice);
    if (x == 1) return PI / 2;
    if (x == -1) return -PI / 2;
    return std::atan(x / std::sqrt(std::fabs(1 - x * x)));
}

double degVersRad(double d) { return (d * PI) / 180; }
double radVersDeg(double r) { return (r / PI) * 180; }

QString formatBoite(QLineEdit* box) {
    if (auto* b = qobject_cast<BoiteTexte*>(box)) return b->format();
    return box ? box->property("format").toString() : QString();
}

namespace {
// The text with its first comma taken as the decimal mark.
QString marqueDecimale(QString texte) {
    const int virgule = texte.indexOf(',');
    if (virgule >= 0) {
        const QString marque = QLocale().decimalPoint();
        if (marque != ",") texte.replace(virgule, 1, marque);
    }
    return texte;
}

// The box's text with its first comma taken as the decimal mark (written
// back into the box); a whole-number box's without its thousands blanks.
QString texteDecimal(QLineEdit* box) {
    const QString tape = box->text();
    const QString texte = marqueDecimale(tape);
    if (texte != tape) box->setText(texte);
    return boiteEntiere(box) ? sansBlancsDeMilliers(texte) : texte;
}

// An empty box (blanks only), "0" or "," reads 0.
bool litZero(const QString& texte) {
    const QString t = texte.trimmed();
    return t == "0" || t == "," || t.isEmpty();
}

// The number a text writes, read with the user's settings (the C form as
// the fallback for "1.5"). A number written out too small to hold reads 0,
// as its box shows it; one too large to hold, or a text that is no finite
// number ("nan", "inf"), is not read.
bool litTexte(const QString& texte, double& v) {
    v = 0;
    if (litZero(texte)) return true;
    const QString t = texte.trimmed();
    bool ok = false;
    double x = QLocale().toDouble(t, &ok);
    if (!ok) x = QLocale::c().toDouble(t, &ok);
    if (ok) {
        if (!std::isfinite(x)) return false;
        v = x;
        return true;
    }
    return x == 0 && formeNombre(t);
}
}  // namespace

bool nombreDuTexte(const QString& texte, double& valeur) { return litTexte(marqueDecimale(texte), valeur); }

bool formeNombre(const QString& texte) {
    static const QRegularExpression forme(QStringLiteral(R"(^[+-]?(\d+([.,]\d*)?|[.,]\d+)([eE][+-]?\d+)?$)"));
    return forme.match(texte.trimmed()).hasMatch();
}

bool nombreSaisi(QLineEdit* box, double& valeur) {
    valeur = 0;
    if (!box) return true;
    return litTexte(texteDecimal(box), valeur);
}

QString litNombreTexte(QLineEdit* box) {
    if (!box) return QString();
    const QString texte = texteDecimal(box);
    if (litZero(texte)) return QStringLiteral("0");
    double v = 0;
    if (!litTexte(texte, v)) return texte;
    return formateNombre(v, formatBoite(box));
}

const char* const proprieteTexteEcrit = "texteEcrit";

namespace {
// The value the program last wrote into a box (the text it wrote:
// proprieteTexteEcrit).
const char* const proprieteValeurEcrite = "valeurEcrite";
const char* const proprieteLectureExacte = "lectureExacte";
}  // namespace

double litNombre(QLineEdit* box) {
    if (box && box->property(proprieteLectureExacte).toBool()) {
        const QVariant ecrit = box->property(proprieteTexteEcrit);
        if (ecrit.isValid() && ecrit.toString() == box->text()) return box->property(proprieteValeurEcrite).toDouble();
    }
    return versNombre(litNombreTexte(box));
}

LectureExacte::LectureExacte(QLineEdit* box) : m_box(box) {
    if (m_box) m_box->setProperty(proprieteLectureExacte, true);
}

LectureExacte::~LectureExacte() {
    if (m_box) m_box->setProperty(proprieteLectureExacte, QVariant());
}

void formateTexte(QLineEdit* box, double valeur) {
    if (!box) return;
    const double v = std::isfinite(valeur) ? valeur : 0;
    const QString texte = formateNombre(v, formatBoite(box));
    box->setText(texte);
    box->setProperty(proprieteTexteEcrit, texte);
    box->setProperty(proprieteValeurEcrite, v);
}

void formateTexte(QLineEdit* box, const QString& valeur) {
    if (!box) return;
    if (valeur.isEmpty()) {
        formateTexte(box, 0.0);
        return;
    }
    bool ok = false;
    const double v = QLocale().toDouble(valeur, &ok);
    box->setText(ok ? formateNombre(v, formatBoite(box)) : valeur);
}

QString nomSurUneLigne(const QString& texte) {
    QString t = texte;
    for (qsizetype i = 0; i < t.size(); ++i) {
        const QChar c = t.at(i);
        if (c.isHighSurrogate() && i + 1 < t.size() && t.at(i + 1).isLowSurrogate()) {
            ++i;
        } else if (c.isSurrogate()) {
            t[i] = QChar::ReplacementCharacter;
        } else if (c.category() == QChar::Other_Control || c == QChar::LineSeparator ||
                   c == QChar::ParagraphSeparator) {
            t[i] = QLatin1Char(' ');
        }
    }
    return t;
}

QString remplaceTout(const QString& texte, const QString& cherche, const QString& remplace) {
    if (cherche.isEmpty()) return texte;
    QString out = texte;
    qsizetype pos = 0;
    while ((pos = out.indexOf(cherche, pos, Qt::CaseSensitive)) >= 0) {
        out.replace(pos, cherche.size(), remplace);
        pos += remplace.size();
    }
    return out;
}
