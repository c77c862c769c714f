// Printed text primitives: the column grid anchored to the settings frame,
// numbers aligned on their decimal point, unit symbols, the settings row,
// and the number texts of the reports.
#pragma once
#include <QString>
#include <concepts>
#include <cstdint>

// Number texts. texteGeneral: as many decimals as needed, no grouping, the
// user's decimal mark; a Double to 15 significant digits, a Single to its own
// 7 (0.1f is "0,1", not the Double it widens to). texteSimple: the plain
// number text of a number handed to the printer as it stands (a blank or "-",
// the general text, a blank). texteMotif: the value written with a digit
// pattern ("##0.0#") as a box with that format shows it (4 with "##0.##"
// is "4", with no decimal mark). Integers print as Doubles. A value that is infinite or not a
// number prints texteNonFini in every one of them, never a blank.
inline const QString texteNonFini = QStringLiteral("####");
// The text a model's calculation gives a value (a code, a wheel, ohms as
// its window writes them), or texteNonFini when the value is not a finite
// number (those texts write it as 0).
QString texteSiFini(double v, const QString& texte);
QString texteGeneral(double v);
QString texteGeneral(float v);
template <std::integral T>
QString texteGeneral(T v) { return texteGeneral(double(v)); }
QString texteSimple(double v);
QString texteSimple(float v);
template <std::integral T>
QString texteSimple(T v) { return texteSimple(double(v)); }
QString texteMotif(double v, const QString& motif);
// A text handed to the printer as texteSimple hands a number, between two
// blanks: the pair of wheels "07" of a coding-wheel row.
QString texteEntreBlancs(const QString& texte);
// The text of a number cell (imprimeNombre): the whole part, and two decimals
// when the fraction is 0.005 or more. A window that shows a value its report
// prints in a number cell writes it with this text.
QString texteNombre(double v);

int32_t calculeColonne(int16_t colonne);
void placeColonne(int16_t colonne);
// Text in the "Symbol" font one point smaller (" W" the ohm sign, "q" θ),
// then the report font again. The ampere unit ("A", blanks around it allowed)
// prints in the report font at that size: the font's "A" is a Greek alpha.
void imprimeSymbole(const QString& texte);
// A value's general text in bold (as texteGeneral), bold then as before.
void imprimeGras(const QString& texte);
void imprimeGras(double valeur);
void imprimeGras(float valeur);
template <std::integral T>
void imprimeGras(T v) { imprimeGras(double(v)); }
void imprimeNombre(double valeur);
// The value written with a digit pattern ("##0.00", the format of the box or
// label that shows it in its window), aligned on its decimal mark as above.
void imprimeNombre(double valeur, const QString& motif);
// The number with a fixed count of decimals, as the box or label that shows
// it in its window writes it, aligned on its decimal point as above (a
// negative count: as above).
void imprimeNombre(double valeur, int decimales);
// A flag is no count of decimals.
void imprimeNombre(double valeur, bool) = delete;
void imprimeNombre(const QString& texte);
void imprimePourcentage(double pourcentage);
void ajouteInterligne();
void imprimeTitreSection(const QString& titre);
void imprimeUnite(const QString& symbole, const QString& suffixe, int16_t colonne);
void imprimeLigneReglage(int16_t retrait, const QString& libelle, double secondaire, double primaire,
                         double pourcentage, const QString& symbole, const QString& suffixe);
// The same with each value at a fixed count of decimals: the secondary as
// its box shows it, the primary as the label beside it.
struct Decimales {
    int secondaire;
    int primaire;
};
void imprimeLigneReglage(int16_t retrait, const QString& libelle, double secondaire, double primaire,
                         double pourcentage, const QString& symbole, const QString& suffixe, Decimales decimales);
