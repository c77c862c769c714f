// Angle, number-entry and end-ordering helpers.
#pragma once
#include <QString>
#include <utility>

class QLineEdit;

// Raise error 9 when x² > 1.
double arcCos(double x);
double arcSin(double x);
double degVersRad(double d);
double radVersDeg(double r);

// Reads an entry box: the first comma becomes the decimal mark; an empty
// box (blanks only), "0" and "," read as 0; a number is written out again
// with the box's format and returned as text (one written out too small to
// hold reads 0); a text that is not a finite number, or one too large to
// hold, is returned unchanged.
// A box's format is BoiteTexte::format() (empty for other line edits).
QString litNombreTexte(QLineEdit* box);
// litNombreTexte converted to a number; raises 13 for a text that is not one.
double litNombre(QLineEdit* box);
// The property formateTexte sets on each box it writes (the text written):
// a window that follows its writes sees it come back once taken off.
extern const char* const proprieteTexteEcrit;
// While it lives, a box still showing the text formateTexte(box, v) wrote
// reads v itself, not its rounded view (a box the focus only passed
// through changes nothing).
class LectureExacte {
public:
    explicit LectureExacte(QLineEdit* box);
    ~LectureExacte();
    LectureExacte(const LectureExacte&) = delete;
    LectureExacte& operator=(const LectureExacte&) = delete;

private:
    QLineEdit* m_box;
};
// The number typed, not rounded to the box's format (read as litNombreTexte
// reads it); false for a text that is not a finite number.
bool nombreSaisi(QLineEdit* box, double& valeur);
// Whether a text is written as a number (digits, a decimal mark, an
// exponent), whether or not a double holds it.
bool formeNombre(const QString& texte);
// Writes a value with the box's format; an empty value writes the zero.
void formateTexte(QLineEdit* box, double valeur);
void formateTexte(QLineEdit* box, const QString& valeur);
QString formatBoite(QLineEdit* box);

// Names typed by the user (substations, relay) hold at most this many
// characters.
constexpr int longueurMaxNom = 50;
// A name as it is kept: one line (control characters and line or paragraph
// separators become blanks) and no surrogate without its partner (it
// becomes the replacement character).
QString nomSurUneLigne(const QString& texte);

QString remplaceTout(const QString& texte, const QString& cherche, const QString& remplace);

template <class T>
T carre(T x) {
    return x * x;
}
template <class T>
void echange(T& a, T& b) {
    std::swap(a, b);
}
