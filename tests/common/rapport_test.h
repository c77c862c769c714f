// Helpers of the model report tests: the relay of the report, the twelve
// model names, the report's line, and reading the PDF text by pattern.
#pragma once
#include <QRegularExpression>
#include <QString>
#include <cstdint>

inline QString fr(const char* t) { return QString::fromUtf8(t); }

inline bool contient(const QString& texte, const QString& motif) { return texte.contains(QRegularExpression(motif)); }

// Fresh state for a report of the given model: Arial at unit 1, the relay
// at poste - depart with its number, computed, one copy.
void prepareRapport(int32_t modele, const QString& poste = QStringLiteral("Avelin"),
                    const QString& depart = QStringLiteral("Weppes"), int16_t numero = 1);

// Every timer of the current relay's model typed, as a window leaves the
// setting its user finished (the values the test put in `reglages`).
void temporisationsTapees();

// The twelve model names as the program registers them.
void nommeModeles();

class FichiersPdf;
// The current relay's whole report (three parts, Arial at unit 1, relay 1,
// computed, one copy) printed to the next file of pdf; that file's name.
QString imprimeToutSurPdf(FichiersPdf& pdf);

// The 225 kV line of the report: one section of the given length and
// resistance and reactance (ohms), 1000 A over courantSecondaire, the
// impedance ratio.
void ligneRapport(double longueur, double r, double x, float courantSecondaire, double rapportImpedance);
