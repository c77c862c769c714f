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
#include "core/outils.h"
#include "network/donnees_reseau.h"
#include "core/etat_impression.h"
#include "relaycalc/reglages.h"
#include "reseau_test.h"
#include "plot/elements.h"
#include "plot/etat_trace.h"
#include "plot/trace.h"
#include "superposition/constructeurs_sup.h"
#include "superposition/etat_superposition.h"
#include "superposition/frmsuperposer.h"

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
// relays placed as built (or left unplaced).
inline void initialise(bool places = true) {
    nettoyageTest();
    couleurs();
    for (int k = 1; k <= 2; ++k) superpo.relais[size_t(k)].affiche.fill(true);
    if (places) superpo.positionSup = {0, 1, 1};
}

// The settings sheet alone, one copy, into the next file of pdf (returned).
inline const QString& preparePage(FichiersPdf& pdf) {
    pdf.suivant();
    impression.nomPolice = "Arial";
    impression.uniteImpression = 1.0;
    options.partiesImprimees = {false, false, false};
    options.nombreCopies = 1;
    return pdf.fichier;
}

// Relay 1 at Mions towards Lyon, relay 2 at Lyon towards Mions, numbered 1
// and 2, with their names and models.
inline void identites(const QString& nom1, int modele1, const QString& nom2, int modele2) {
    superpo.identite1 = {"Mions", "Lyon", QString(), nom1, 0, int16_t(modele1), 1};
    superpo.identite2 = {"Lyon", "Mions", QString(), nom2, 0, int16_t(modele2), 2};
}
inline void identites(const QString& nom, int modele) { identites(nom, modele, nom, modele); }

// The network values a slot keeps, told apart by base b: ratio b + 0.5,
// transfer factors b + 0.25 and b + 0.125, loop factor b + 1.25, line R
// b + 3.5 and X b + dx, the position and the link and line types given.
// The loop factor is always written, checked only where the model keeps it.
struct ReseauEmplacement {
    double b;
    int16_t position;
    int16_t liaison;
    int16_t ligne;
    bool boucle = true;
    double dx = 11;
};

inline void ecritReseau(const ReseauEmplacement& v) {
    EtatReseau& n = reseau;
    n.rapportImpedance = v.b + 0.5;
    n.coefReportTri = v.b + 0.25;
    n.coefReportMono = v.b + 0.125;
    n.coefBoucle = v.b + 1.25;
    n.rLigne = v.b + 3.5;
    n.xLigne = v.b + v.dx;
    n.positionProtection = v.position;
    n.typeLiaison = v.liaison;
    n.typeLigne = v.ligne;
}

// The first of two settings (b < 50) at position 1, link liaison1, line 2;
// the second at 2, 3, 1.
inline ReseauEmplacement reseauParRang(double b, int16_t liaison1 = 1) {
    const bool premier = b < 50;
    return {b, int16_t(premier ? 1 : 2), premier ? liaison1 : int16_t(3), int16_t(premier ? 2 : 1)};
}

inline void verifieReseau(const ReseauEmplacement& v) {
    const EtatReseau& n = reseau;
    QCOMPARE(n.rapportImpedance, v.b + 0.5);
    QCOMPARE(n.coefReportTri, v.b + 0.25);
    QCOMPARE(n.coefReportMono, v.b + 0.125);
    if (v.boucle) QCOMPARE(n.coefBoucle, v.b + 1.25);
    QCOMPARE(n.rLigne, v.b + 3.5);
    QCOMPARE(n.xLigne, v.b + v.dx);
    QCOMPARE(n.positionProtection, v.position);
    QCOMPARE(n.typeLiaison, v.liaison);
    QCOMPARE(n.typeLigne, v.ligne);
}

inline void construit(int k) {
    superpo.emplacementCourant = int16_t(k);
    construitCaracteristique();
}

[[nodiscard]] inline bool proche(double obtenu, double attendu, double ecart = 1e-9) {
    return std::fabs(obtenu - attendu) <= ecart;
}
// A point at (r, x) to within 1e-9 on each axis.
[[nodiscard]] inline bool proche(const Complexe& c, double r, double x) {
    return std::fabs(c.re - r) < 1e-9 && std::fabs(c.im - x) < 1e-9;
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
// Lyon - Mions as substation 2 with relay2 alone in its list (the start
// window never fills that list), Mions - Lyon as substation 1, whose relay
// box opens the way; then OK.
inline void demandeSuperpositionAvec(QDialog* d, const QString& relais2) {
    auto* boite = controle<QCheckBox>(d, "chksuperposer");
    QVERIFY(boite && boite->isHidden());
    boite->setChecked(true);
    QTest::mouseClick(controle(d, "TitreOnglet(1)"), Qt::LeftButton, {}, QPoint(2, 2));
    saisit(controle<QComboBox>(d, "txtposte2")->lineEdit(), "Lyon");
    saisit(controle<QComboBox>(d, "txtdépart2")->lineEdit(), "Mions");
    auto* liste = controle<QComboBox>(d, "txtProtection2");
    liste->addItem(relais2);
    liste->setCurrentIndex(0);
    entre(d, "txtProtection2");
    QVERIFY(!controle<QAbstractButton>(d, "cmdOK")->isEnabled());  // substation 1 still empty
    QTest::mouseClick(controle(d, "TitreOnglet(0)"), Qt::LeftButton, {}, QPoint(2, 2));
    saisit(controle<QComboBox>(d, "txtposte")->lineEdit(), "Mions");
    saisit(controle<QComboBox>(d, "txtDépart")->lineEdit(), "Lyon");
    entre(d, "txtProtection");
    QVERIFY(controle<QAbstractButton>(d, "cmdOK")->isEnabled());
    clique(d, "cmdOK");
}
inline void demandeSuperposition(QDialog* d) { demandeSuperpositionAvec(d, "relay"); }

// The single line at 225 kV, 1000 / 1 A, with its voltage ratio.
inline void ligneSimple225(double rapportTP) {
    ligneSimple();
    EtatReseau& r = reseau;
    r.tensionPrimaire = 225;
    r.courantPrimaire = 1000;
    r.courantSecondaire = 1;
    r.rapportTP = rapportTP;
}

// The single line at 225 kV as the network calculation left it: ratios
// rapportTP / 1000, impedance ratio rapportTP / 1000 (2.2 by default).
inline void ligne225kV(double rapportTP = 2200) {
    ligneSimple225(rapportTP);
    EtatReseau& r = reseau;
    r.rapportTC = 1000;
    r.rapportImpedance = rapportTP / 1000;
}

// The meshed 225 kV line of the relay tests with its section table
// (19.32 + j5.18 ohms, 40 km, 75°, earth factor 0.7), ratio 2000 / 1000,
// for the given model.
inline void ligneMaillee225(int32_t typeProtection) {
    reseauMaille225(typeProtection);
    EtatReseau& r = reseau;
    r.tensionPrimaire = 225;
    r.courantPrimaire = 1000;
    r.rapportTP = 2000;
    r.trXL = {0, 19.32, 0, 0};
    r.trRL = {0, 5.18, 0, 0};
    r.trZL = {0, 20, 0, 0};
    r.trLongueur = {0, 40, 0, 0};
    r.trPhi = {0, degVersRad(75), 0, 0};
    r.trKo = {0, 0.7, 0, 0};
}

// The PDS settings an earlier calculation of the run leaves: X1..X4 16, 30,
// 50, 8, Rd 24, δ 6, kRd 1.2 and, unless another model's angle is to stay,
// θ 75°.
inline void reglagesPDS(bool angle = true) {
    EtatReglages& g = reglages;
    g.PDS_X1_HT = 16;
    g.PDS_X2_HT = 30;
    g.PDS_X3_HT = 50;
    g.PDS_X4_HT = 8;
    g.PD3A_Rd_HT = 24;
    g.PDS_delta = 6;
    if (angle) g.PD3A_teta = 75;
    g.PDS_kRd = 1.2;
}

// The two roads of a model (column modele2, relay 2's model): two of its
// settings superposed, then one with a PDS.
inline void routesAvecPDS(const QString& nom, int modele) {
    QTest::addColumn<int>("modele2");
    QTest::newRow(qPrintable(QStringLiteral("two %1").arg(nom))) << modele;
    QTest::newRow(qPrintable(QStringLiteral("%1 and PDS").arg(nom))) << 4;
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
    bool vu = false;  // the superposition window opened

    // The superposition window: the relays' models as chosen (modeles[1]
    // and [2]), built without error; then suite (its checks and edits),
    // both relays saved, the sheet printed and the window left.
    void superpose(std::function<void(frmsuperposer*)> suite) {
        actions["frmsuperposer"] = [this, suite](QDialog* d) {
            auto* f = dynamic_cast<frmsuperposer*>(d);
            QVERIFY(f);
            vu = true;
            QCOMPARE(superpo.modeleSup[1], int16_t(modeles[1]));
            QCOMPARE(superpo.modeleSup[2], int16_t(modeles[2]));
            QCOMPARE(superpo.numeroErreurSup, int16_t(0));
            const bool echecAvant = QTest::currentTestFailed();
            suite(f);
            if (QTest::currentTestFailed() && !echecAvant) return;  // as a failed check in place would
            f->mnusauve1->trigger();
            f->mnusauve2->trigger();
            f->cmdprint->click();
            clique(f, "cmdQuitter");
        };
    }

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
