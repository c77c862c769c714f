// The frame every settings report shares: the page sequence, the settings-
// table heading and the pieces of the inline rows. The column grid, numbers
// and units are those of printing/colonnes.h (a Single prints at single
// precision there, and the ampere unit in the report font).
//
// A report only reads: it never loads, shows or reads a settings window
// (loading one would compute the setting during a print). What a report
// needs lives in `reglages` or in a constant table that the window and the
// report share.
#pragma once
#include <QString>
#include <cstdint>
#include <initializer_list>

// Page 1: when it is chosen, the diagnostics under the progress caption
// "Page 1 : diagnostics" with the model's count.
void pageDiagnosticsRapport(int16_t compte);
// Turns the page. When the new page is chosen: the line characteristics
// under the caption legendeLigne (count 13), then the progress starts again
// with the settings caption; false when the page is not chosen. A relay
// not computed (reglagesEntiers() false) has no settings to print: the
// page says so in cadreReglages, and the answer is false.
bool pageLigneRapport(const QString& legendeLigne, int16_t compte, const QString& legende);
// Turns to a further page. When it is chosen: progress caption and count,
// the frame of cadreSuite (the position at its top-left corner), font size
// 10; with hautLigne also bold off and the current y one unit under the top
// of cadreLigne. False when the page is not chosen, and for a relay not
// computed, whose page says so in cadreSuite.
bool pageSuiteRapport(int16_t compte, const QString& legende, bool hautLigne = false);
// Before a row of a further page: when `lignes` more lines would pass the
// bottom of cadreSuite, turns to the next page of the same report part and,
// when it is chosen, frames cadreSuite and goes on one unit under the top of
// cadreLigne at font size 10, bold and italics as they were.
void suiteSiPagePleine(int lignes = 1);

struct TitreColonne {
    int16_t colonne;
    const char* texte;
};

// Where the settings-table heading goes and what follows it. The heading
// line is in bold at 10 points: the first text at column 0, the others right-
// aligned on their columns (imprimeNombre); bold is off after it.
struct FormeEntete {
    enum class Position : uint8_t {
        hautReglages,  // one unit under the top of cadreReglages (page 2)
        hautLigne,     // one unit under the top of cadreLigne (pages 3 and later)
        ici,           // where the printer stands (under lines of the model's own)
    };
    enum class Encadrement : uint8_t {
        apres,  // cadreReglages framed after the heading, then finsCadre line ends
        avant,  // framed before the heading is placed, nothing after it
        sans,   // no frame
    };
    Position position = Position::hautReglages;
    Encadrement encadrement = Encadrement::apres;
    bool premierSeul = false;  // the first text on a line of its own, the column titles on the next
    int16_t finsTitres = 2;    // line ends after the titles (the first ends their line)
    int16_t finsCadre = 2;     // line ends after a frame drawn after the heading
};

// The heading of each model.
namespace entete {
using P = FormeEntete::Position;
using E = FormeEntete::Encadrement;
// SA 511, EPAC, PDS, PXLP, PXLN, REL 100 (page 2), S321-5: the first row two
// lines under the frame's top edge.
inline constexpr FormeEntete courante{};
// RXAP: one line end after the frame.
inline constexpr FormeEntete uneLigneApresCadre{.finsCadre = 1};
// REZ1: no frame, two line ends.
inline constexpr FormeEntete sansCadre{.encadrement = E::sans};
// RAZOA: on page 3 under cadreSuite's frame, no frame of its own, four line ends.
inline constexpr FormeEntete pageSuite{.position = P::hautLigne, .encadrement = E::sans, .finsTitres = 4};
// REL 100's second heading on page 3: where the printer stands, no frame.
inline constexpr FormeEntete suite{.position = P::ici, .encadrement = E::sans};
// PD3A: under its characteristics line, framed, three line ends after the
// frame (the first row just under the heading).
inline constexpr FormeEntete PD3A{.position = P::ici, .finsCadre = 3};
// PXLC page 2: cadreReglages framed first, then the heading and a blank line.
inline constexpr FormeEntete PXLC{.encadrement = E::avant};
// PXLC's PSEL 3002 page: framed first, the title alone, the column titles
// on the next line.
inline constexpr FormeEntete PSEL{.encadrement = E::avant, .premierSeul = true, .finsTitres = 1};
}  // namespace entete

void imprimeEnteteReglages(const QString& premier, std::initializer_list<TitreColonne> autres,
                           const FormeEntete& forme = entete::courante);
// The three heading forms of the tables with a percentage or a switch column.
// A: premier ("settings" or "Settings"), 106 "Secondary values", 134 "Primary
// values", 163 "Percentage" (PXLN, REL 100, SA 511).
void imprimeEnteteFormeA(const QString& premier, const FormeEntete& forme = entete::courante);
// B: "Settings", "switches" at colonneCommutateurs (101; RAZOA 106), 134
// "Secondary values", 163 "Primary values" (PXLP, RAZOA, REZ1, RXAP).
void imprimeEnteteFormeB(int16_t colonneCommutateurs, const FormeEntete& forme = entete::courante);
// C: "Settings", 134 "Secondary values", 163 "Primary values" (S321-5).
void imprimeEnteteFormeC(const FormeEntete& forme = entete::courante);

// Pieces of the inline rows: a label in italics at its column; a text at a
// column; a value in bold through imprimeNombre at a column (with a digit
// pattern: as its window shows it); a unit " W"
// (the ohm sign) or " A" (the ampere, in the report font) and its suffix at
// a column, ending the line when asked.
void imprimeLibelle(int16_t colonne, const QString& libelle);
void imprimeTexte(int16_t colonne, const QString& texte, bool finLigne = false);
void imprimeValeur(int16_t colonne, double valeur, bool centiemes = false);
// The value written with a digit pattern, as its window shows it.
void imprimeValeur(int16_t colonne, double valeur, const QString& motif);
void imprimeOhm(int16_t colonne, const QString& suffixe, bool finLigne = false);
void imprimeAmpere(int16_t colonne, const QString& suffixe = QString(), bool finLigne = false);
// A text in bold at a column (a device's setting), bold then off.
void imprimeTexteGras(int16_t colonne, const QString& texte, bool finLigne = false);
// Secondary and primary values in bold at 123 and 153, " W" and the suffix
// at 133 and 163; the line ends.
void imprimeSecondairePrimaire(double secondaire, double primaire, const QString& suffixe = QStringLiteral("/ph"),
                               bool centiemes = false);
// The same with the window's own patterns: the secondary and the primary as
// their labels show them.
void imprimeSecondairePrimaireMotifs(double secondaire, const QString& motifSecondaire, double primaire,
                                     const QString& motifPrimaire, const QString& suffixe = QStringLiteral("/ph"));
// A reach row: the label in italics at retrait, the device's code name at
// 86 and its setting in bold at 99 (each left out when empty), then the
// secondary and primary values with their hundredths, as the windows of
// these rows show their ohms (imprimeSecondairePrimaire); the line ends.
void imprimeLigneOhm(int16_t retrait, const QString& libelle, const QString& nomCode, const QString& code,
                     double secondaire, double primaire, const QString& suffixe);
// Where the timer named `cle` (regleTemporisation) is not set for this
// setting: "not set" in bold at `colonne`, in place of its value, and the
// line ends unless `finLigne` is false; false, nothing printed, where it is
// set.
bool imprimeSiNonReglee(const QString& cle, int16_t colonne, bool finLigne = true);
// A timer row: the label in italics at 5, the code name at 86, the code in
// bold at 99 (the wheel as the settings window shows it), the timer at 127
// and "ms" at 133; the line ends unless `finLigne` is false. A timer not set:
// "not set" at 99.
void imprimeLigneTemporisation(const QString& cle, const QString& libelle, const QString& nomCode,
                               const QString& code, double ms, bool finLigne = true);
// Rows of the tables with a switch column (PXLC, RAZOA): the label in italics
// at 0, the device's setting name in bold at 90, its value in bold at 100 as
// a plain number; the line goes on.
void imprimeCommutateur(const QString& libelle, const QString& nom, double valeur);
// The same with the setting's value written as its window shows it.
void imprimeCommutateurTexte(const QString& libelle, const QString& nom, const QString& valeur);
// A reach row of those tables: the label, then the secondary value (primary /
// rapportImpedance, left empty when it cannot be computed) and the primary
// value in ohms per phase; the line ends.
void imprimePortee(const QString& libelle, double primaire, bool centiemes = false);
// A timer row with its switch (imprimeCommutateur), the set timer in bold at
// 127 and "ms" at 133; the line ends. A timer not set: "not set" at 100
// (`cle` empty: a timer the proposal sets).
void imprimeTemporisationCommutateur(const QString& cle, const QString& libelle, const QString& nom,
                                     double position, double ms);
void imprimeTemporisationCommutateur(const QString& cle, const QString& libelle, const QString& nom,
                                     const QString& position, double ms);
// Rows named by a Greek letter of the Symbol font ("q" θ, "f" φ, "Q" Θ,
// "D" Δ): the label in italics at 0 with the letter after it, in italics;
// "(", the letter and ") = " at a column, in bold when asked (bold then off).
// The line goes on.
void imprimeLibelleGrec(const QString& libelle, const QString& lettre);
void imprimeNomGrec(int16_t colonne, const QString& lettre, bool gras = false);
// The angle row: the label with θ, "(θ) = " in bold at 90, then the angle in
// bold at colonneValeur, as a text or as a number (imprimeNombre) followed by
// its suffix; the line ends when asked.
void imprimeLigneAngle(const QString& libelle, int16_t colonneValeur, const QString& valeur, bool finLigne = false);
void imprimeLigneAngle(const QString& libelle, int16_t colonneValeur, double valeur, const QString& suffixe,
                       bool finLigne = false);
// The primary ohms a window's label shows beside a box of secondary ohms
// with two decimals: the box's text read back, times the impedance ratio
// (NaN when it cannot be worked out).
double primaireDeBoite(double secondaire);
// A desired value under the row of the value set from it, as its window
// shows it: the label in italics at 5, the secondary ohms and the primary
// beside them (the box's value read back, times the impedance ratio), with
// their hundredths; the line ends.
void imprimeLigneDesiree(const QString& libelle, double secondaire, const QString& suffixe = QStringLiteral("/ph"));
// The same row with the window's own patterns: the secondary as its box or
// label shows it, the primary as its label does.
void imprimeLigneDesireeMotifs(const QString& libelle, double secondaire, const QString& motifSecondaire,
                               double primaire, const QString& motifPrimaire,
                               const QString& suffixe = QStringLiteral("/ph"));
// A desired value without ohms: the label in italics at 5, the value as its
// box shows it in bold at 123, its unit at 133; the line ends.
void imprimeValeurDesiree(const QString& libelle, const QString& texte, const QString& unite = QString());
// A desired timer (imprimeValeurDesiree) in ms; a timer not set: "not set"
// at 123.
void imprimeTemporisationDesiree(const QString& cle, double ms, const QString& libelle = QStringLiteral("desired"));
// A check box of the window, ticked or not: the label in italics at
// `colonne`, "yes" or "no" at `colonneValeur`; the line ends.
void imprimeOuiNon(int16_t colonne, const QString& libelle, bool coche, int16_t colonneValeur = 105);
// n steps of the progress figure.
void avance(int n = 1);
