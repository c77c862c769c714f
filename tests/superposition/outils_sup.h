// Helpers of the superposition tests: distinct class colours, a build of
// one relay, point comparisons, the drawn lists, the printed rows, the
// line and the start window of a superposition road and its windows' answers.
#pragma once
#include "outils_test.h"
#include "pdf_test.h"
#include "core/complexe.h"
#include "core/fenetres.h"
#include "core/messages.h"
#include "core/options.h"
#include "network/donnees_reseau.h"
#include "printing/etat_impression.h"
#include "plot/elements.h"
#include "plot/etat_trace.h"
#include "plot/trace.h"
#include "superposition/constructeurs_sup.h"
#include "superposition/etat_superposition.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFocusEvent>
#include <QHash>
#include <QLineEdit>
#include <QString>
#include <QTest>
#include <array>
#include <cmath>
#include <functional>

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

// Equal to 1e-9: a number, a point, the two ends of a segment.
inline void approche(double obtenu, double attendu) {
    QVERIFY2(std::fabs(obtenu - attendu) < 1e-9,
             qPrintable(QString("%1 au lieu de %2").arg(obtenu, 0, 'g', 15).arg(attendu, 0, 'g', 15)));
}
inline void pointVaut(const Complexe& c, double r, double x) {
    approche(c.re, r);
    approche(c.im, x);
}

inline void segmentVaut(const Segment& s, double r1, double x1, double r2, double x2) {
    pointVaut(s.origine, r1, x1);
    pointVaut(s.extremite, r2, x2);
}

// A single line of (4, 20) ohms, 40 km, earth factor 0.7.
inline void ligneSimple() {
    EtatReseau& r = reseau;
    r.typeLigne = 0;
    r.trXL = {0, 20, 0, 0};
    r.trRL = {0, 4, 0, 0};
    r.trZL = {0, std::sqrt(416.0), 0, 0};
    r.trLongueur = {0, 40, 0, 0};
    r.trPhi = {0, std::atan(5.0), 0, 0};
    r.trKo = {0, 0.7, 0, 0};
}

// The start window filled for a superposition: its hidden box checked,
// Lyon - Mions as substation 2 with one relay in its list, Mions - Lyon as
// substation 1; then OK.
inline void demandeSuperposition(QDialog* d) {
    auto* boite = controle<QCheckBox>(d, "chksuperposer");
    QVERIFY(boite && boite->isHidden());
    boite->setChecked(true);
    QTest::mouseClick(controle(d, "TitreOnglet(1)"), Qt::LeftButton, {}, QPoint(2, 2));
    saisit(controle<QComboBox>(d, "txtposte2")->lineEdit(), "Lyon");
    saisit(controle<QComboBox>(d, "txtdépart2")->lineEdit(), "Mions");
    auto* relais2 = controle<QComboBox>(d, "txtProtection2");
    relais2->addItem("relay");
    relais2->setCurrentIndex(0);
    entre(d, "txtProtection2");
    QTest::mouseClick(controle(d, "TitreOnglet(0)"), Qt::LeftButton, {}, QPoint(2, 2));
    saisit(controle<QComboBox>(d, "txtposte")->lineEdit(), "Mions");
    saisit(controle<QComboBox>(d, "txtDépart")->lineEdit(), "Lyon");
    entre(d, "txtProtection");
    clique(d, "cmdOK");
}

// The single line at 225 kV as the network calculation left it: ratios
// 2200 / 1000, impedance ratio 2.2.
inline void ligne225kV() {
    ligneSimple();
    EtatReseau& r = reseau;
    r.tensionPrimaire = 225;
    r.courantPrimaire = 1000;
    r.courantSecondaire = 1;
    r.rapportTP = 2200;
    r.rapportTC = 1000;
    r.rapportImpedance = 2.2;
}

// The windows of a superposition road after the start window: each is
// recorded, then answered by the action given for its name, else: the
// model choices in turn (the start window's, relay 1's, relay 2's),
// relay numbers 1, 2 ..., messages closed, print confirmed, the start
// window left.
struct GuichetSuperposition {
    std::array<int, 3> modeles{};
    QStringList vues;
    QHash<QString, std::function<void(QDialog*)>> actions;
    int choix = 0;
    int numero = 0;

    void ajoute() {
        ScriptModal::ajoute([this](QDialog* d) {
            ajoute();
            const QString nom = d->objectName();
            vues << nom;
            if (const auto a = actions.value(nom)) {
                a(d);
            } else if (nom == "frmChoixProtection") {
                clique(d, nomIndexe("Option3D1", modeles[size_t(choix++ % 3)]));
                clique(d, "Command1");
            } else if (nom == "frmnuméro") {
                saisit(controle<QLineEdit>(d, "txtnuméro"), QString::number(++numero));
                clique(d, "Command1");
            } else if (nom == "frmMessage") {
                d->hide();
            } else if (nom == "frmPrint") {
                clique(d, "cmd(0)");
            } else if (nom == "frmtitre") {
                clique(d, "cmdQuitter");
            }
        });
    }
};

}  // namespace sup_test
