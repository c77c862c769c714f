/*
 * Lets the user enter the positive and zero-sequence impedances of one to three line sections in
 * one of several forms, and works out the other forms at once. The text boxes are the working
 * store: values go from the shared network state into the boxes, a recalculation reads some boxes
 * and writes others, and OK copies them back. A change in the positive sequence flows on into the
 * zero-sequence group, since the earth factor ties the two together. The entry forms and the page
 * in front are kept in reseau.fenetres, not in the window.
 */
#include "network/frmReseauValeurs.h"
#include "network/bouts.h"
#include "core/erreurs.h"
#include "core/format.h"
#include "core/messages.h"
#include "core/outils.h"
#include "core/saisie.h"
#include "core/variables.h"
#include "core/selection.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace {

double N(QLineEdit* box) { return litNombre(box); }

// The recalculations read their inputs back from the boxes, so a result written here enters the
// next step with the decimals that the box shows.
void ecrit(QLineEdit* box, double valeur) { formateTexte(box, verifie(valeur)); }

// Argument (degrees, principal value) of R + jX; on the reactance axis when
// R is 0.
double argument(double x, double r) {
    // X / R does not exist for R = 0, so the sign of X picks the axis: X = 0.4 gives 90, X = -0.4
    // gives -90. Otherwise the arctangent applies: X = 0.4 and R = 0.3 give 53.13.
    if (r == 0 && x != 0) return x > 0 ? 90 : -90;
    return radVersDeg(std::atan(divise(x, r)));
}

// Argument of ko (degrees) from the two impedance arguments and |ko|.
double argumentFacteurTerre(double phio, double phi, double ko) {
    // With M = 1 + 3 ko, the ratio of the zero to the positive-sequence module, ko points along M
    // at angle delta, less 1; dividing both parts by M gives this tangent. For ko = 1 and delta =
    // 22.82 degrees: 0.3878 / (0.9217 - 0.25) = 0.577, so 30 degrees. recalculeValeurs holds the
    // inverse formula for a typed ko, and the two must stay consistent.
    const double delta = degVersRad(phio - phi);
    return radVersDeg(std::atan(divise(std::sin(delta), std::cos(delta) - divise(1, 1 + 3 * ko))));
}

}  // namespace

frmréseauvaleurs::frmréseauvaleurs() {
    setObjectName(QStringLiteral("frmréseauvaleurs"));
    auto* v = new QVBoxLayout(this);
    v->addWidget(m_onglets.rangee());
    v->addWidget(m_onglets.pile(), 1);
    // All three pages are built whatever the line type; chargement decides later which tabs
    // appear.
    for (int i = 1; i <= 3; ++i) construitPage(i);

    auto* bas = new QHBoxLayout;
    bas->addStretch();
    Command1 = new QPushButton(QStringLiteral("&OK"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setDefault(true);
    Command2 = new QPushButton(QStringLiteral("&cancel"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    bas->addWidget(Command1);
    bas->addWidget(Command2);
    v->addLayout(bas);

    connect(Command1, &QPushButton::clicked, this, [this] { confirme(); });
    connect(Command2, &QPushButton::clicked, this, [this] { annule(); });
}

// The handlers connected here capture the page number, so one set of methods serves the three
// pages.
void frmréseauvaleurs::construitPage(int i) {
    QWidget* page = m_onglets.ajoute(i, QString());
    auto* lp = new QVBoxLayout(page);
    lp->setContentsMargins(0, 0, 0, 0);
    auto* f = new QGroupBox(page);
    f->setObjectName(nomIndexe("fraoptions", i));
    fraoptions[i] = f;
    lp->addWidget(f);
    auto* g = new QGridLayout(f);

    // Focus in selects the text (selon 1: selectionneTout, 2: selectionneTexte,
    // 0: nothing).
    auto boite = [&](const char* nom, const QString& format, int selon = 1) {
        auto* b = new BoiteTexte(f, format);
        b->setObjectName(nomIndexe(QString::fromUtf8(nom), i));
        b->setMaximumWidth(100);
        if (selon == 2) connect(b, &BoiteTexte::priseFocus, b, [b] { selectionneTexte(b); });
        else if (selon == 1) connect(b, &BoiteTexte::priseFocus, b, [b] { selectionneTout(b); });
        return b;
    };
    auto texte = [&](const QString& t) { return new QLabel(t, f); };
    auto unite = [&](const QString& t) {
        auto* l = new QLabel(t, f);
        l->setObjectName(QStringLiteral("Label9"));
        return l;
    };
    auto option = [&](const char* nom) {
        auto* o = new QRadioButton(f);
        o->setObjectName(nomIndexe(QString::fromUtf8(nom), i));
        return o;
    };
    // The labels beside the boxes are the options' captions: a click on one
    // selects its option.
    auto libelle = [&](const QString& nom, const QString& t, QRadioButton* o) {
        auto* l = new Cliquable(f, t);
        l->setObjectName(nom);
        l->clic = [o] { choisitOption(o); };
        return l;
    };

    const bool troisieme = i == 3;
    // Page 3 shows the length with two decimals, and OK stores what the box holds: a length of
    // 12.346 km appears there as 12.35.
    txtlongueur[i] = boite("txtlongueur", troisieme ? QStringLiteral("##0.00") : QStringLiteral("##0.000"));
    txtrl[i] = boite("txtrl", troisieme ? QStringLiteral("#0.000") : QStringLiteral("##0.000"), 2);
    txtxl[i] = boite("txtxl", QStringLiteral("##0.000"), 0);
    txtzl[i] = boite("txtzl", QStringLiteral("##0.000"));
    txtphi[i] = boite("txtphi", QStringLiteral("#0.000"));
    txtkto[i] = boite("txtkto", QStringLiteral("0.000"));
    txtkao[i] = boite("txtkao", QStringLiteral("#0.000"));
    txtro[i] = boite("txtro", QStringLiteral("##0.000"));
    txtxo[i] = boite("txtxo", QStringLiteral("##0.000"));
    txtzo[i] = boite("txtzo", QStringLiteral("##0.000"));
    txtphio[i] = boite("txtphio", QStringLiteral("#0.000"));
    chkcart[i] = option("chkcart");
    chkpol[i] = option("chkpol");
    chkko[i] = option("chkko");
    chkhcart[i] = option("chkhcart");
    chkhpol[i] = option("chkhpol");
    // The five options share the parent f, and Qt makes radio buttons of one parent exclude each
    // other. The two groups split them, so that one positive-sequence form and one zero-sequence
    // form can be checked together.
    auto* direct = new QButtonGroup(f);
    direct->addButton(chkcart[i]);
    direct->addButton(chkpol[i]);
    auto* homopolaire = new QButtonGroup(f);
    homopolaire->addButton(chkko[i]);
    homopolaire->addButton(chkhcart[i]);
    homopolaire->addButton(chkhpol[i]);

    const QString ohm = QStringLiteral("Ω");
    const QString degre = QStringLiteral("°");
    int ligne = 0;
    g->addWidget(texte(QStringLiteral("Line length")), ligne, 1);
    g->addWidget(txtlongueur[i], ligne, 2);
    auto* km = texte(QStringLiteral("km"));
    km->setObjectName(QStringLiteral("Label4"));
    g->addWidget(km, ligne, 3);
    auto* primaires = texte(QStringLiteral("total primary values"));
    primaires->setObjectName(QStringLiteral("Label13"));
    g->addWidget(primaires, ligne++, 4, 1, 3);

    const QString consigne = QStringLiteral("fill one line after activating by the button ");
    g->addWidget(texte(consigne), ligne++, 0, 1, 7);
    auto rangee = [&](QRadioButton* o, QLabel* l1, QLineEdit* b1, const QString& u1, QLabel* l2, QLineEdit* b2,
                      const QString& u2) {
        g->addWidget(o, ligne, 0);
        g->addWidget(l1, ligne, 1);
        g->addWidget(b1, ligne, 2);
        if (!u1.isEmpty()) g->addWidget(unite(u1), ligne, 3);
        g->addWidget(l2, ligne, 4);
        g->addWidget(b2, ligne, 5);
        if (!u2.isEmpty()) g->addWidget(unite(u2), ligne, 6);
        ++ligne;
    };
    rangee(chkcart[i], libelle(nomIndexe("Label5", i), QStringLiteral("Resistance"), chkcart[i]), txtrl[i], ohm,
           libelle(nomIndexe("Label6", i), QStringLiteral("Reactance"), chkcart[i]), txtxl[i], ohm);
    rangee(chkpol[i], libelle(nomIndexe("Label7", i), QStringLiteral("impedance module "), chkpol[i]), txtzl[i], ohm,
           libelle(nomIndexe("Label8", i), QStringLiteral("impedance argument"), chkpol[i]), txtphi[i], degre);
    g->addWidget(texte(consigne), ligne++, 0, 1, 7);
    // The two earth-factor labels of page i are Label10(i) and Label10(i + 3).
    rangee(chkko[i], libelle(nomIndexe("Label10", i), QStringLiteral("module of ko"), chkko[i]), txtkto[i], QString(),
           libelle(nomIndexe("Label10", i + 3), QStringLiteral("argument of ko"), chkko[i]), txtkao[i], degre);
    rangee(chkhcart[i], libelle(nomIndexe("Label11", i), QStringLiteral("Resistance"), chkhcart[i]), txtro[i], ohm,
           libelle(nomIndexe("Label12", i), QStringLiteral("Reactance"), chkhcart[i]), txtxo[i], ohm);
    rangee(chkhpol[i], libelle(nomIndexe("Label14", i), QStringLiteral("Impedance module "), chkhpol[i]), txtzo[i],
           ohm, libelle(nomIndexe("Label15", i), QStringLiteral("impedance argument "), chkhpol[i]), txtphio[i],
           degre);
    // kom is one value for the whole line, so only page 1 carries its box.
    if (i == 1) {
        Label2 = texte(QStringLiteral("kom"));
        Label2->setObjectName(QStringLiteral("Label2"));
        txtkom = new BoiteTexte(f, QStringLiteral("0.000"));
        txtkom->setObjectName(QStringLiteral("txtkom"));
        txtkom->setMaximumWidth(100);
        connect(txtkom, &BoiteTexte::priseFocus, txtkom, [b = txtkom] { selectionneTout(b); });
        g->addWidget(Label2, ligne, 1);
        g->addWidget(txtkom, ligne++, 2);
    }
    g->setRowStretch(ligne, 1);

    // What each box accepts. No Part limits these values: a negative length
    // or positive-sequence impedance, an argument outside the first quadrant
    // and values far beyond any line (the calculations square them) make the
    // results meaningless or the calculations fail. The zero-sequence boxes
    // also show what the window derives from the earth factor, which may lie
    // anywhere: they only keep the calculations finite.
    declareSaisies({
        {txtlongueur[i], "Line length (km)", 0, 10000},
        {txtrl[i], "Positive sequence resistance (ohm)", 0, 10000},
        {txtxl[i], "Positive sequence reactance (ohm)", 0, 10000},
        {txtzl[i], "Positive sequence impedance module (ohm)", 0, 10000},
        {txtphi[i], "Positive sequence impedance argument (degrees)", 0, 90},
        {txtkto[i], "Module of ko", -1e6, 1e6},
        {txtkao[i], "Argument of ko (degrees)", -360, 360},
        {txtro[i], "Zero sequence resistance (ohm)", -1e6, 1e6},
        {txtxo[i], "Zero sequence reactance (ohm)", -1e6, 1e6},
        {txtzo[i], "Zero sequence impedance module (ohm)", -1e6, 1e6},
        {txtphio[i], "Zero sequence impedance argument (degrees)", -360, 360},
    });
    // The length enters none of the impedance conversions, so leaving its box starts no
    // recalculation.
    quandQuitte(this, txtlongueur[i]);
    if (i == 1) {
        declareSaisies({{txtkom, "kom", 0, 100}});
        quandQuitte(this, txtkom);
    }

    // Handlers
    const int16_t k = static_cast<int16_t>(i);
    connect(chkcart[i], &QRadioButton::clicked, this, [this, k] {
        piegeErreur([&] {
            // activeSaisie takes a non-const reference and the captured k is const, hence the
            // local copy. The mode is stored first because activeSaisie reads it to choose the
            // boxes to enable.
            int16_t p = k;
            reseau.fenetres.modeDirect[k] = 0;
            activeSaisie(p);
        });
    });
    connect(chkpol[i], &QRadioButton::clicked, this, [this, k] {
        piegeErreur([&] {
            int16_t p = k;
            reseau.fenetres.modeDirect[k] = 1;
            activeSaisie(p);
        });
    });
    // These mode numbers are also the ones tested by activeSaisie and changeOnglet: 0 for the
    // earth factor, 1 for Cartesian, 2 for polar. A new form needs an entry in all three places
    // and a branch in recalculeValeurs.
    const std::pair<QRadioButton*, int16_t> homo[] = {{chkko[i], 0}, {chkhcart[i], 1}, {chkhpol[i], 2}};
    for (auto [o, mode] : homo) {
        // Init-capture: clang 14 cannot capture a structured binding by name.
        connect(o, &QRadioButton::clicked, this, [this, k, mode = mode] {
            piegeErreur([&] {
                int16_t p = k;
                reseau.fenetres.modeHomopolaire[k] = mode;
                activeSaisie(p);
            });
        });
    }
    // Each positive-sequence pair rewrites the other pair and then the zero-sequence group.
    for (BoiteTexte* b : {txtrl[i], txtxl[i]}) quandQuitte(this, b, [this, k] { cartesienVersPolaire(k); });
    for (BoiteTexte* b : {txtzl[i], txtphi[i]}) quandQuitte(this, b, [this, k] { polaireVersCartesien(k); });
    // One handler does for all six boxes: recalculeValeurs looks at the checked option, not at the
    // box that was left, to tell input from result.
    for (BoiteTexte* b : {txtkto[i], txtkao[i], txtro[i], txtxo[i], txtzo[i], txtphio[i]}) {
        quandQuitte(this, b, [this, k] {
            piegeErreur([&] {
                int16_t p = k;
                recalculeValeurs(p);
            });
        });
    }
    auto page_ = [this, k] {
        piegeErreur([&] {
            int16_t p = k;
            changeOnglet(p);
        });
    };
    // The tab and its title are separate click targets and share the same handler.
    m_onglets.onglet(i)->clic = page_;
    m_onglets.titre(i)->clic = page_;
}

void frmréseauvaleurs::chargement() {
    piegeErreur([&] {
        centreFeuille(this);
        setWindowTitle(titreFenetre());
        // This must come first: it calls retablitOrdreBouts and sets nombreTroncons, on which the
        // end names and the number of tabs below depend.
        afficheValeurs();

        // The titles must be set before the changeOnglet calls, which copy them into the frames of
        // the pages.
        if (reseau.typeLigne == 3) {
            for (int i = 1; i <= 3; ++i)
                m_onglets.titre(i)->setText(donneNomBout(i) + QStringLiteral(" - Piquage"));
        } else {
            const QString nom = selection.nomPoste + QStringLiteral(" - ") + selection.nomDepart;
            m_onglets.titre(1)->setText(nom);
            if (reseau.typeLigne == 2) {
                m_onglets.titre(1)->setText(nom + QStringLiteral(" (1)"));
                m_onglets.titre(2)->setText(nom + QStringLiteral(" (2)"));
            }
        }

        const int16_t n = reseau.fenetres.nombreTroncons;
        m_onglets.montreOnglet(2, n > 1);
        m_onglets.montreOnglet(3, n > 2);

        // Going down from 3 leaves page 1 in front. changeOnglet lowers a number above
        // nombreTroncons, so on a line with one section all three passes work on page 1.
        for (int16_t k : {3, 2, 1}) changeOnglet(k);

        // The passes above may have selected another zero-sequence form found in reseau.fenetres.
        // Here the Cartesian option is chosen on each page, so that resistance and reactance are
        // the input and the earth factor follows from them.
        for (int i = 1; i <= 3; ++i) choisitOption(chkhcart[i]);
        // Sized to the page titles, then centred again
        adjustSize();
        centreFeuille(this);
    });
}

void frmréseauvaleurs::activation() {
    // annule puts the network back from this copy, and confirme gives the error mark back the
    // value it has now.
    m_copie.prend();
    m_erreurAvant = core.numeroErreur;
}

// Each box is filled in a sauf call of its own, to keep one value that cannot be shown from
// holding up the others.
void frmréseauvaleurs::afficheValeurs() {
    EtatReseau& r = reseau;
    FenetresReseau& fv = r.fenetres;
    // The ends must be put in order before the first section value is read, since the loop below
    // reads the sections by index. enregistreValeurs and annule call trieBoutsLongueur on the way
    // out.
    sauf([] { retablitOrdreBouts(); });
    // Line type 2 has two sections, type 3 has three, and other types have one. This count bounds
    // the loops that fill, check and store the boxes.
    fv.nombreTroncons = r.typeLigne == 2 ? 2 : r.typeLigne == 3 ? 3 : 1;
    sauf([&] { ecrit(txtkom, r.kom); });
    for (int16_t i = 1; i <= fv.nombreTroncons; ++i) {
        sauf([&] { ecrit(txtlongueur[i], r.trLongueur[i]); });
        sauf([&] { ecrit(txtxl[i], r.trXL[i]); });
        sauf([&] { ecrit(txtrl[i], r.trRL[i]); });
        sauf([&] { ecrit(txtzl[i], r.trZL[i]); });
        // trPhi is kept in radians while trPhio and trAko are in degrees, so this is the only
        // argument converted here. enregistreValeurs converts it back.
        sauf([&] { ecrit(txtphi[i], radVersDeg(r.trPhi[i])); });
        sauf([&] { ecrit(txtro[i], r.trRo[i]); });
        sauf([&] { ecrit(txtxo[i], r.trXo[i]); });
        sauf([&] { ecrit(txtphio[i], r.trPhio[i]); });
        sauf([&] { ecrit(txtkto[i], r.trKo[i]); });
        sauf([&] { ecrit(txtkao[i], r.trAko[i]); });
        sauf([&] { ecrit(txtzo[i], r.trZo[i]); });
        // This runs after the section's boxes are filled because it reads them. It changes nothing
        // while none of the three zero-sequence options is checked.
        sauf([&] {
            int16_t p = i;
            recalculeValeurs(p);
        });
    }
    const bool kom = r.typeLigne == 1 || r.typeLigne == 2;
    txtkom->setVisible(kom);
    Label2->setVisible(kom);
}

// Enables just the pair of boxes that belongs to the chosen form in each group. The disabled boxes
// still receive calculated values and are still stored by OK.
void frmréseauvaleurs::activeSaisie(int16_t& i) {
    if (i < 1 || i > 3) leveErreur(errIndice);
    const FenetresReseau& fv = reseau.fenetres;
    const int16_t d = fv.modeDirect[i];
    const int16_t h = fv.modeHomopolaire[i];
    txtrl[i]->setEnabled(d == 0);
    txtxl[i]->setEnabled(d == 0);
    txtzl[i]->setEnabled(d == 1);
    txtphi[i]->setEnabled(d == 1);
    txtkto[i]->setEnabled(h == 0);
    txtkao[i]->setEnabled(h == 0);
    txtxo[i]->setEnabled(h == 1);
    txtro[i]->setEnabled(h == 1);
    txtzo[i]->setEnabled(h == 2);
    txtphio[i]->setEnabled(h == 2);
}

void frmréseauvaleurs::cartesienVersPolaire(int16_t i) {
    piegeErreur([&] {
        // Both inputs are read before anything is written. R = 0.3 and X = 0.4 give a module of
        // 0.5 and an argument of 53.130.
        const double r1 = N(txtrl[i]);
        const double x1 = N(txtxl[i]);
        ecrit(txtzl[i], racine(carre(x1) + carre(r1)));
        ecrit(txtphi[i], argument(x1, r1));
        // The module and argument just written are inputs of the zero-sequence calculation, so
        // this call comes last.
        recalculeValeurs(i);
    });
}

void frmréseauvaleurs::polaireVersCartesien(int16_t i) {
    piegeErreur([&] {
        // A module of 0.5 at 30 degrees gives X = 0.25 and R = 0.4330127...; with R cut to 0.433,
        // the pair would no longer give back exactly the module that was typed.
        const double z1 = versNombre(txtzl[i]->text());
        const double phi1 = versNombre(txtphi[i]->text());
        // Full precision, without the boxes' format; the box shows the head of the number.
        const auto montre = [](BoiteTexte* boite, double v) {
            boite->setText(formateNombre(v, QString()));
            boite->setCursorPosition(0);
        };
        montre(txtrl[i], verifie(z1 * std::cos(degVersRad(phi1))));
        montre(txtxl[i], verifie(z1 * std::sin(degVersRad(phi1))));
        recalculeValeurs(i);
    });
}

// The checked option names the input pair, and the other four zero-sequence boxes are written from
// it and from the positive-sequence module and argument. The order of the writes matters, because
// later steps read boxes that earlier steps have just filled.
void frmréseauvaleurs::recalculeValeurs(int16_t& i) {
    if (i < 1 || i > 3) leveErreur(errIndice);
    if (chkko[i]->isChecked()) {
        // The factor applies to modules: Zl = 0.4 and ko = 0.8 give 0.4 * (1 + 2.4) = 1.36.
        ecrit(txtzo[i], N(txtzl[i]) * (1 + 3 * N(txtkto[i])));
        const double argumentKo = N(txtkao[i]);
        reseau.fenetres.argumentKo = argumentKo;
        // The general formula would also give phi for an argument of 0. Taking phi directly avoids
        // the division by 1 + 3 ko, which is 0 for ko = -1/3.
        if (argumentKo == 0) {
            ecrit(txtphio[i], N(txtphi[i]));
        } else {
            // Sine rule in the triangle formed by 1, 3 times the complex ko, and the ratio of the
            // two impedances, whose length is taken as 1 + 3 ko. With ko = 1, an argument of 30
            // and phi = 70: s = 0.5 / 4 = 0.125, its arcsine is 7.18, and the result is 30 + 70 -
            // 7.18 = 92.82 degrees.
            const double s = divise(std::sin(degVersRad(argumentKo)), 1 + 3 * N(txtkto[i]));
            ecrit(txtphio[i], argumentKo + N(txtphi[i]) - radVersDeg(arcSin(s)));
        }
        // Module and argument must already be in their boxes, as the two projections read them
        // from there.
        ecrit(txtxo[i], N(txtzo[i]) * std::sin(degVersRad(N(txtphio[i]))));
        ecrit(txtro[i], N(txtzo[i]) * std::cos(degVersRad(N(txtphio[i]))));
    } else if (chkhcart[i]->isChecked()) {
        ecrit(txtzo[i], racine(carre(N(txtxo[i])) + carre(N(txtro[i]))));
        // Resistance and reactance both at 0 have no direction, so the argument box keeps its
        // content.
        if (N(txtro[i]) != 0 || N(txtxo[i]) != 0) ecrit(txtphio[i], argument(N(txtxo[i]), N(txtro[i])));
        // The inverse of the module formula above: Zo = 1.36 and Zl = 0.4 give 0.96 / 1.2 = 0.8.
        // With Zl = 0 the factor has no value and the box stays as it is.
        if (N(txtzl[i]) != 0) ecrit(txtkto[i], divise(N(txtzo[i]) - N(txtzl[i]), 3 * N(txtzl[i])));
        ecrit(txtkao[i], argumentFacteurTerre(N(txtphio[i]), N(txtphi[i]), N(txtkto[i])));
    } else if (chkhpol[i]->isChecked()) {
        // The module of ko comes before its argument, which is calculated from it.
        ecrit(txtkto[i], divise(N(txtzo[i]) - N(txtzl[i]), 3 * N(txtzl[i])));
        ecrit(txtkao[i], argumentFacteurTerre(N(txtphio[i]), N(txtphi[i]), N(txtkto[i])));
        ecrit(txtro[i], N(txtzo[i]) * std::cos(degVersRad(N(txtphio[i]))));
        ecrit(txtxo[i], N(txtzo[i]) * std::sin(degVersRad(N(txtphio[i]))));
    }
}

// Brings page k to the front and hands it the entry forms of the page being left. k is changed in
// place when it exceeds the number of sections, so callers pass a variable of their own.
void frmréseauvaleurs::changeOnglet(int16_t& k) {
    FenetresReseau& fv = reseau.fenetres;
    if (k > fv.nombreTroncons) k = fv.nombreTroncons;
    if (k < 1 || k > 3) leveErreur(errIndice);
    // 0 means that no page has been current yet; page 1 then serves as the source of the modes.
    if (fv.ongletCourant == 0) fv.ongletCourant = 1;
    const int16_t courant = fv.ongletCourant;
    fv.modeDirect[k] = fv.modeDirect[courant];
    // The zero-sequence form is carried over only if the new page has a resistance other than 0;
    // otherwise the page starts in Cartesian form, mode 1.
    if (N(txtro[k]) != 0) fv.modeHomopolaire[k] = fv.modeHomopolaire[courant];
    else fv.modeHomopolaire[k] = 1;

    fraoptions[k]->setTitle(m_onglets.titre(k)->text());
    m_onglets.devant(k);
    fraoptions[k]->setEnabled(true);

    choisitOption(fv.modeDirect[k] == 0 ? chkcart[k] : chkpol[k]);
    switch (fv.modeHomopolaire[k]) {
    case 0: choisitOption(chkko[k]); break;
    case 1: choisitOption(chkhcart[k]); break;
    case 2: choisitOption(chkhpol[k]); break;
    default: break;
    }

    // Only the page being left is disabled. The test matters when the page is already in front:
    // without it, the frame enabled above would be disabled again.
    if (fv.ongletCourant != k) fraoptions[fv.ongletCourant]->setEnabled(false);
    fv.ongletCourant = k;
}

// The counterpart of afficheValeurs. Only the sections of the current line type are written, so
// the entries of unused sections keep their values.
void frmréseauvaleurs::enregistreValeurs() {
    EtatReseau& r = reseau;
    sauf([&] { r.kom = N(txtkom); });
    for (int i = 1; i <= r.fenetres.nombreTroncons && i <= 3; ++i) {
        sauf([&] { r.trLongueur[i] = N(txtlongueur[i]); });
        sauf([&] { r.trXL[i] = N(txtxl[i]); });
        sauf([&] { r.trRL[i] = N(txtrl[i]); });
        sauf([&] { r.trZL[i] = N(txtzl[i]); });
        sauf([&] { r.trKo[i] = N(txtkto[i]); });
        sauf([&] { r.trAko[i] = N(txtkao[i]); });
        // Back to radians, the unit of trPhi; the other two arguments are stored in degrees as
        // shown.
        sauf([&] { r.trPhi[i] = degVersRad(N(txtphi[i])); });
        sauf([&] { r.trPhio[i] = N(txtphio[i]); });
        sauf([&] { r.trRo[i] = N(txtro[i]); });
        sauf([&] { r.trXo[i] = N(txtxo[i]); });
        sauf([&] { r.trZo[i] = N(txtzo[i]); });
    }
    // Must follow the loop, since the lengths just stored decide the order.
    sauf([] { trieBoutsLongueur(); });
    // Set on each OK, even when no value differs from before.
    core.donneesModifiees = true;
}

void frmréseauvaleurs::confirme() {
    if (!termineSaisie(this)) return;
    // Every box read by OK must hold a number within its range: a typing
    // slip is refused instead of silently keeping the old value.
    QList<QLineEdit*> lues;
    // isHidden tells whether the box itself was hidden by afficheValeurs. isVisible would also be
    // false when page 1 is merely behind another page, and kom would then go unchecked.
    if (!txtkom->isHidden()) lues << txtkom;
    for (int i = 1; i <= reseau.fenetres.nombreTroncons && i <= 3; ++i)
        lues << txtlongueur[i] << txtxl[i] << txtrl[i] << txtzl[i] << txtkto[i] << txtkao[i] << txtphi[i]
             << txtphio[i] << txtro[i] << txtxo[i] << txtzo[i];
    // A refused box may be on a page that is behind or disabled, so its page is brought forward
    // first.
    const auto montre = [this](QWidget* b) {
        int16_t p = static_cast<int16_t>(m_onglets.indiceDe(b));
        if (p > 0) piegeErreur([&] { changeOnglet(p); });
    };
    if (refuseEntrees(lues, montre)) return;
    // Comes after the range check because it compares the lengths as numbers.
    if (refuseOrdreSections(montre)) return;
    enregistreValeurs();
    core.valeursReseauSaisies = true;
    // A conversion that failed while the user was typing (R1 still 0, an
    // empty argument) only left its boxes as they were; every box now holds
    // a number, so it must not stop the caller's follow-up.
    core.numeroErreur = m_erreurAvant;
    decharge();
}

// The three-ended line calculation letters the ends A, B, C by their
// distance to the T point, A the nearest (the first-stage coverage test,
// the fault currents of the line-end window and the zone reaches are told in
// those letters): substations A, B and C are those ends only when their
// sections were typed so. Equal lengths keep their order.
bool frmréseauvaleurs::refuseOrdreSections(const std::function<void(QWidget*)>& montre) {
    if (reseau.typeLigne != 3) return false;
    std::array<double, 4> l{};
    for (int i = 1; i <= 3; ++i) l[size_t(i)] = N(txtlongueur[size_t(i)]);
    int k = 0;
    // k becomes the first section longer than the next one, or stays 0 when the order is right.
    // Lengths 12, 8, 20 give k = 1; 8, 8, 20 pass, as the comparison is strict.
    for (int i = 1; i < 3 && k == 0; ++i)
        if (l[size_t(i)] > l[size_t(i) + 1]) k = i;
    if (k == 0) return false;
    std::array<int, 3> ordre{1, 2, 3};
    // Sorts section numbers, not lengths, to propose a valid choice: 12, 8, 20 give 2, 1, 3, so
    // the end now at B is proposed as A.
    std::stable_sort(ordre.begin(), ordre.end(), [&](int a, int b) { return l[size_t(a)] < l[size_t(b)]; });
    const auto bout = [&](int i) {
        // The name goes in last, so that a percent sign followed by a digit in it is not taken for
        // a place mark by a later arg.
        return QStringLiteral("%1P = %2 km (%3)")
            .arg(QChar('A' + i - 1))
            .arg(QLocale().toString(l[size_t(i)]))
            .arg(donneNomBout(i));
    };
    // The five texts go in with a single arg call, which does not search the inserted names for
    // further place marks.
    const QString texte =
        QStringLiteral("On a three ended line the substations (A), (B) and (C) must be chosen so that their distances "
                       "to the T-point P answer the inequality AP ≤ BP ≤ CP: the calculation takes A for the end "
                       "nearest to P and C for the farthest. Here %1 is longer than %2.\n"
                       "Correct the lengths, or choose the substations again (\"Change...\" in the menu "
                       "\"substation\") in the order A: %3, B: %4, C: %5.")
            .arg(bout(k), bout(k + 1), donneNomBout(ordre[0]), donneNomBout(ordre[1]), donneNomBout(ordre[2]));
    refuseSaisie(txtlongueur[size_t(k)], texte, montre);
    return true;
}

void frmréseauvaleurs::annule() {
    core.numeroErreur = -1;
    // The saved state has to be back before the ends are sorted, or the sort would work on values
    // that are then replaced.
    m_copie.remet();
    sauf([] { trieBoutsLongueur(); });
    decharge();
}

// The close box cancels.
bool frmréseauvaleurs::refuseFermeture() {
    // annule already unloads the window, so the close event itself has nothing left to do.
    annule();
    return true;
}

void frmréseauvaleurs::reject() { Command2->click(); }
