// Helpers of the per-model superposition tests: distinct class colours, a
// build of one relay, point comparisons, the drawn lists, the printed rows.
#pragma once
#include "outils_test.h"
#include "pdf_test.h"
#include "core/complexe.h"
#include "core/options.h"
#include "printing/etat_impression.h"
#include "plot/elements.h"
#include "plot/etat_trace.h"
#include "plot/trace.h"
#include "superposition/constructeurs_sup.h"
#include "superposition/etat_superposition.h"

#include <QString>
#include <QTest>
#include <cmath>

namespace sup_test {

// Class colours 12..16 (power swing, single phase, three phase, zones,
// directional), line image 11, relays 101 and 102.
inline void couleurs() {
    EtatOptions& o = options;
    o.couleurImageLigne = 11;
    o.couleurAntipompage = 12;
    o.couleurMonophase = 13;
    o.couleurTriphase = 14;
    o.couleurZones = 15;
    o.couleurDirectionnel = 16;
    o.couleurPoste1 = 101;
    o.couleurPoste2 = 102;
    o.couleurLigne = 103;
    o.couleurPosteAval = 104;
}

// Fresh state for a case: distinct colours, every display switch on, both
// relays placed as built.
inline void initialise() {
    nettoyageTest();
    couleurs();
    for (int k = 1; k <= 2; ++k) superpo.relais[size_t(k)].affiche.fill(true);
    superpo.positionSup = {0, 1, 1};
}

// The settings sheet alone, one copy, into the next file of pdf.
inline void preparePage(FichiersPdf& pdf) {
    pdf.suivant();
    impression.nomPolice = "Arial";
    impression.uniteImpression = 1.0;
    options.partiesImprimees = {false, false, false};
    options.nombreCopies = 1;
}

inline void construit(int k) {
    superpo.emplacementCourant = int16_t(k);
    construitCaracteristique();
}

inline bool proche(double obtenu, double attendu, double ecart = 1e-9) {
    return std::fabs(obtenu - attendu) <= ecart;
}

#define SUP_PROCHE(obtenu, attendu)                                                                      \
    QVERIFY2(sup_test::proche((obtenu), (attendu)),                                                     \
             qPrintable(QStringLiteral("%1 = %2 au lieu de %3").arg(#obtenu).arg(double(obtenu), 0, 'g', 15).arg(double(attendu), 0, 'g', 15)))

#define SUP_PROCHE_Z(z, r, x) \
    do {                      \
        SUP_PROCHE((z).re, r); \
        SUP_PROCHE((z).im, x); \
    } while (false)

// Drawn segments and circles of one colour in the plot's lists.
inline int segmentsDeCouleur(int32_t c) {
    int n = 0;
    for (int i = 1; i <= trace.nbSegments; ++i) n += trace.listeSegments[size_t(i)].couleur == c;
    return n;
}
inline int cerclesDeCouleur(int32_t c) {
    int n = 0;
    for (int i = 1; i <= trace.nbCercles; ++i) n += trace.listeCercles[size_t(i)].couleur == c;
    return n;
}

// The words of a printed row after its label (occurrence 0, 1 ... of the
// label on the page's layout text); empty when the label is not there.
inline QString rangee(const QString& page, const QString& libelle, int occurrence = 0) {
    int i = -1;
    for (int n = 0; n <= occurrence; ++n) {
        i = page.indexOf(libelle, i + 1);
        if (i < 0) return QString();
    }
    const int fin = page.indexOf('\n', i);
    return page.mid(i + libelle.size(), fin - i - libelle.size()).simplified();
}

}  // namespace sup_test
