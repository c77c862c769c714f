// Printed text primitives: the column grid anchored to the settings frame,
// numbers aligned on their decimal point, unit symbols, the settings row,
// and the number texts of the reports.
#pragma once
#include <QString>
#include <cstdint>

// Number texts. texteGeneral: as many decimals as needed, no grouping, the
// user's decimal mark. texteSimple: the plain number text of a number handed
// to the printer as it stands (a blank or "-", the general text, a blank).
// texteMotif: the value written with a digit pattern ("##0.0#"); a pattern
// whose decimals are all optional keeps its decimal mark.
QString texteGeneral(double v);
QString texteSimple(double v);
QString texteMotif(double v, const QString& motif);

int32_t calculeColonne(int16_t colonne);
void placeColonne(int16_t colonne);
void imprimeSymbole(const QString& texte);
void imprimeGras(const QString& texte);
void imprimeGras(double valeur);
void imprimeNombre(double valeur);
void imprimeNombre(const QString& texte);
void imprimePourcentage(double pourcentage);
void ajouteInterligne();
void imprimeTitreSection(const QString& titre);
void imprimeUnite(const QString& symbole, const QString& suffixe, int16_t colonne);
void imprimeLigneReglage(int16_t retrait, const QString& libelle, double secondaire, double primaire,
                         double pourcentage, const QString& symbole, const QString& suffixe);
