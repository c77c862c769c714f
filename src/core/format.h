// Number display formats: digit-placeholder patterns such as "##0.00",
// "0.000", "# ##0" or "#0.0# ms", with up to three sections
// (positive;negative;zero). "0" always writes a digit, "#" only a significant
// one, "." is the user's decimal mark, "%" multiplies by 100; text in quotes,
// after a backslash or outside the digits is written as it stands. A blank
// between digit placeholders groups the thousands.
#pragma once
#include <QString>

QString formateNombre(double valeur, const QString& format);
// The number formateNombre writes with `decimales` fixed decimals ("##0.00"
// for two), as read back, without writing it.
double arrondiEcrit(double valeur, int decimales);
// `texte` without the zeros that end its decimals, nor a decimal mark left
// alone at its end ("12.50" → "12.5", "12.00" → "12"); a text without the
// mark `point` is returned as it stands.
QString sansZerosFinaux(QString texte, const QString& point);

// Steps of a setting the user sees as a decimal (typed in a box, or
// proposed and shown): the steps are counted on that decimal, not on its
// binary widening. A Single counts by its shortest decimal form (0.65f is
// 0.65, not 0.6499999762) and the quotient is taken to 12 significant
// figures, so that 0.65 is 6.5 tenths and 0.7 × 10 is 7.
double decimalVu(float v);
inline double decimalVu(double v) { return v; }
inline double decimalVu(int v) { return v; }
inline double decimalVu(long v) { return double(v); }

enum class Demi { aucun, haut, pair };
double pasDecimal(double v, double pas, double depuis, Demi demi);

// Int((v - depuis) / pas): the whole steps at or below v.
template <class T>
double pasEntiers(T v, double pas, double depuis = 0) {
    return pasDecimal(decimalVu(v), pas, depuis, Demi::aucun);
}
// Int((v - depuis) / pas + 0.5): the nearest step, halves up.
template <class T>
double pasProche(T v, double pas, double depuis = 0) {
    return pasDecimal(decimalVu(v), pas, depuis, Demi::haut);
}
// The nearest step, halves to the even one.
template <class T>
double pasProchePair(T v, double pas, double depuis = 0) {
    return pasDecimal(decimalVu(v), pas, depuis, Demi::pair);
}

// A number as the number cells of the reports write it: its whole part and,
// when its fraction is 0.005 or more, its hundredths (the fraction rounded
// to the hundredth, halves up, counted on the decimal the value stands for:
// 36.245 is 36.25 though its double lies just under; a fraction that rounds
// to a whole adds one to the whole part and writes ".00"); `centiemes` is -1
// when none are written.
struct NombreCellule {
    bool negatif = false;
    double entier = 0;
    int centiemes = -1;
};
NombreCellule nombreCellule(double v);
// The value such a cell shows: to the hundredth.
double auCentieme(double v);
