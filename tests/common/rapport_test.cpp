/*
 * Puts the global state that the report is printed from into known values, then prints to a PDF
 * file. prepareRapport() starts with a full reset, so a test sets its own values after it;
 * imprimeToutSurPdf() resets nothing and keeps the model, settings and network already in place.
 */
#include "rapport_test.h"
#include "core/modeles.h"
#include "core/options.h"
#include "relaycalc/reglages.h"
#include "core/variables.h"
#include "network/donnees_reseau.h"
#include "outils_test.h"
#include "pdf_test.h"
#include "printing/travail.h"
#include "core/selection.h"
#include "core/etat_impression.h"

void prepareRapport(int32_t modele, const QString& poste, const QString& depart, int16_t numero) {
    nettoyageTest();
    impression.nomPolice = "Arial";
    impression.uniteImpression = 1.0;
    selection.nomPoste = poste;
    selection.nomDepart = depart;
    selection.typeProtection = modele;
    selection.numeroProtection = numero;
    options.nombreCopies = 1;
    reglages.calcul.calculFini(true);
}

void temporisationsTapees() {
    // A model code without a model gives null, and nothing is marked.
    if (const ModeleRelais* m = modeleRelais(selection.typeProtection))
        for (const TemporisationModele& t : m->temporisations) regleTemporisation(QString::fromLatin1(t.cle));
}

void nommeModeles() {
    const char* modeles[] = {"", "SA 511", "EPAC", "PD3A", "PDS", "PXLC", "PXLP", "PXLN", "RAZOA", "REL 100",
                             "REZ1", "RXAP", "S321-5"};
    // Model codes start at 1; the empty entry 0 only keeps the table aligned with them.
    for (int i = 1; i <= nombreModeles; ++i) core.nomsModeles[size_t(i)] = QString::fromUtf8(modeles[i]);
}

QString imprimeToutSurPdf(FichiersPdf& pdf) {
    impression.nomPolice = "Arial";
    impression.uniteImpression = 1.0;
    selection.numeroProtection = 1;
    options.nombreCopies = 1;
    options.partiesImprimees = {true, true, true};
    reglages.calcul.calculFini(true);
    nommeModeles();
    // Before the print starts, since this call is what directs the printer to the new file.
    const QString fichier = pdf.suivant();
    imprimeDemarre();
    return fichier;
}

void ligneRapport(double longueur, double r, double x, float courantSecondaire, double rapportImpedance) {
    EtatReseau& n = reseau;
    // The section sits at index 1. No calculation is run here.
    n.trLongueur = {0, longueur, 0, 0};
    n.trRL = {0, r, 0, 0};
    n.trXL = {0, x, 0, 0};
    n.courantPrimaire = 1000;
    n.courantSecondaire = courantSecondaire;
    n.tensionPrimaire = 225;
    n.rapportImpedance = rapportImpedance;
}
