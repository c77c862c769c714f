// Helpers shared by the superposition tests: distinct class colours, one
// relay's build, the drawn segments of a colour, a printed row read back,
// clicks on the start window's controls.
#pragma once
#include "core/options.h"
#include "outils_test.h"
#include "plot/etat_trace.h"
#include "superposition/constructeurs_sup.h"
#include "superposition/etat_superposition.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QTest>

// Class colours 11 (line image) to 16 (directional); relay 1 drawn in 101,
// relay 2 in 102, the line images in 103, the downstream origin in 104.
inline void couleursDistinctes() {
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

// Builds relay k as the ideal zoom does.
inline void construitRelais(int k) {
    superpo.emplacementCourant = int16_t(k);
    construitCaracteristique();
}

// Segments of the plot's list drawn in colour c.
inline int segmentsDeCouleur(int32_t c) {
    int n = 0;
    for (int i = 1; i <= trace.nbSegments; ++i) n += trace.listeSegments[size_t(i)].couleur == c;
    return n;
}

// The row of a label on a page's layout text: its words after the label
// (empty when the label is not printed).
inline QString rangee(const QString& page, const QString& libelle, int occurrence = 0) {
    int i = -1;
    for (int n = 0; n <= occurrence; ++n) {
        i = page.indexOf(libelle, i + 1);
        if (i < 0) return QString();
    }
    const int fin = page.indexOf('\n', i);
    return page.mid(i + libelle.size(), fin - i - libelle.size()).simplified();
}

inline void clique(QWidget* d, const QString& nom) {
    auto* b = controle<QAbstractButton>(d, nom);
    QVERIFY2(b, qPrintable(nom));
    b->click();
}

// Focus given to a list box (the start window checks its boxes on entry).
inline void entre(QWidget* d, const QString& nom) {
    QFocusEvent entree(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(controle<QComboBox>(d, nom), &entree);
}
