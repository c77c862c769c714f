/*
 * Builds the four-page window of network options, fills it from the shared reseau data and writes
 * the answers back on OK. The constructor creates and connects the controls; chargement then fills
 * them through afficheValeurs, and activation takes the copy that Cancel restores. While the
 * window is open, most choices wait in the "Choisi" members, and activeControles derives from them
 * and from the radio buttons which controls are shown. A few boxes write to reseau as soon as they
 * are left, so every way out other than a successful OK must put the copy back. OK runs two
 * checks, stores through enregistreValeurs and closes; closing also updates the load-case options
 * of the main window.
 */
#include "network/frmReseauOptions.h"
#include "network/bouts.h"
#include "core/erreurs.h"
#include "core/messages.h"
#include "core/outils.h"
#include "core/saisie.h"
#include "core/variables.h"
#include "core/selection.h"
#include "core/principale.h"

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Makes a number box with a fixed display format, owned by its parent. The minimum width is capped
// at 90, the same figure as the maximum, so a large font can't push the minimum above the maximum:
// digits 85 pixels wide would ask for 97 and get 90.
BoiteTexte* boite(QWidget* parent, const char* nom, const QString& format) {
    auto* b = new BoiteTexte(parent, format);
    b->setObjectName(QString::fromUtf8(nom));
    b->setMaximumWidth(90);
    // Wide enough for a current or voltage of four figures whatever the
    // captions beside it take.
    b->setMinimumWidth(std::min(90, b->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 12));
    // The box is both sender and context, so the connection ends with the box and the captured
    // pointer can't outlive it. Selecting the whole text means that typing replaces the old value.
    QObject::connect(b, &BoiteTexte::priseFocus, b, [b] { selectionneTout(b); });
    return b;
}

// An empty name leaves the label without an object name; that form serves for units and captions
// that no other code here refers to.
QLabel* etiquette(QWidget* parent, const QString& nom, const QString& texte) {
    auto* l = new QLabel(texte, parent);
    if (!nom.isEmpty()) l->setObjectName(nom);
    return l;
}

// The parent matters beyond ownership: Qt makes radio buttons exclusive among those sharing the
// same parent. Each group of choices therefore needs its own frame, and moving a button to another
// parent would change which buttons it unchecks.
QRadioButton* option(QWidget* parent, const QString& nom, const QString& texte) {
    auto* o = new QRadioButton(texte, parent);
    o->setObjectName(nom);
    return o;
}

QGroupBox* cadre(QWidget* parent, const char* nom, const QString& titre = QString()) {
    auto* g = new QGroupBox(titre, parent);
    g->setObjectName(QString::fromUtf8(nom));
    return g;
}

}  // namespace

// Only the controls are made here. Their values come later, in chargement, so nothing in construit
// may rely on the current line's data.
frmRéseauOptions::frmRéseauOptions() {
    setObjectName(QStringLiteral("frmRéseauOptions"));
    construit();
}

// Creates the pages first and connects the handlers at the end, because the handlers and the table
// of accepted ranges use the control pointers that the page blocks assign.
void frmRéseauOptions::construit() {
    auto* v = new QVBoxLayout(this);
    v->addWidget(m_onglets.rangee());
    v->addWidget(m_onglets.pile(), 1);

    // Page 0: line type
    {
        QWidget* p = m_onglets.ajoute(0, QStringLiteral("Line type"));
        auto* l = new QVBoxLayout(p);
        Frame3D1 = cadre(p, "Frame3D1");
        auto* l1 = new QVBoxLayout(Frame3D1);
        const char* types[] = {"single circuit line", "double circuit line", "partially double circuit line"};
        // The button's index is the line type stored in typeLigne, 0 to 2. Type 3, the three-ended
        // line, has no button: it comes from the selection and is shown by the label "triple"
        // instead.
        for (int i = 0; i < 3; ++i) {
            chktypeligne[i] = option(Frame3D1, nomIndexe("chktypeligne", i), QString::fromUtf8(types[i]));
            l1->addWidget(chktypeligne[i]);
        }
        triple = etiquette(Frame3D1, "triple", QStringLiteral("single circuit three ended line"));
        l1->addWidget(triple);
        Label13 = etiquette(Frame3D1, "Label13",
                            QStringLiteral("Attention: the substations (A), (B)and (C) must be chosen by such a way "
                                           "that the distances to the T-point P answer the inequality AP ≤ BP ≤ CP"));
        gardePlace(Label13);
        l1->addWidget(Label13);
        l->addWidget(Frame3D1);

        Frame3D2 = cadre(p, "Frame3D2");
        auto* l2 = new QHBoxLayout(Frame3D2);
        chklignelongue = option(Frame3D2, "chklignelongue", QStringLiteral("long line"));
        chklignecourte = option(Frame3D2, "chklignecourte", QStringLiteral("short line"));
        l2->addWidget(chklignelongue);
        l2->addWidget(chklignecourte);
        l->addWidget(Frame3D2);

        Frame3D3 = cadre(p, "Frame3D3");
        auto* l3 = new QVBoxLayout(Frame3D3);
        chkinterconnexion = option(Frame3D3, "chkinterconnexion", QStringLiteral("meshed line"));
        // One button stands for two stored link kinds, 1 and 2; the relay's position picks between
        // them when it is clicked.
        chkliaisoncentrale =
            option(Frame3D3, "chkliaisoncentrale", QStringLiteral("plant on side A, substation on side B"));
        chkliaisonclient = option(Frame3D3, "chkliaisonclient", QStringLiteral("link toward a customer"));
        l3->addWidget(chkinterconnexion);
        l3->addWidget(chkliaisoncentrale);
        l3->addWidget(chkliaisonclient);
        l->addWidget(Frame3D3);

        chkcdg = new QCheckBox(QStringLiteral("the line owns one or several earth cables"), p);
        chkcdg->setObjectName(QStringLiteral("chkcdg"));
        l->addWidget(chkcdg);
        l->addStretch();
    }

    // Page 1: CTs and VTs
    {
        QWidget* p = m_onglets.ajoute(1, QStringLiteral("CT's and VT's"));
        auto* l = new QHBoxLayout(p);

        auto* f10 = cadre(p, "Frame3D10", QStringLiteral("primary voltage"));
        auto* g10 = new QGridLayout(f10);
        int ligne = 0;
        // The buttons are keyed by their voltage in kV, so the key itself is the value
        // choisitTension takes. Key 0 is kept for "other", whose voltage comes from the box beside
        // it.
        for (int t : {63, 90, 225, 400}) {
            Option3d4[t] = option(f10, nomIndexe("Option3d4", t), QStringLiteral("%1 kV").arg(t));
            g10->addWidget(Option3d4[t], ligne++, 0, 1, 3);
        }
        Option3d4[0] = option(f10, nomIndexe("Option3d4", 0), QStringLiteral("other"));
        txtcustomup = boite(f10, "txtcustomup", QStringLiteral("##0"));
        g10->addWidget(Option3d4[0], ligne, 0);
        g10->addWidget(txtcustomup, ligne, 1);
        g10->addWidget(etiquette(f10, {}, QStringLiteral("kV")), ligne, 2);
        l->addWidget(f10);

        auto* f8 = cadre(p, "Frame3D8", QStringLiteral("secondary current"));
        auto* g8 = new QGridLayout(f8);
        // Keyed by the current in amperes. The "other" button is a separate member, not key 0, so
        // the loop that connects this group covers just the 1 A and 5 A buttons.
        Option3d2[1] = option(f8, nomIndexe("Option3d2", 1), QStringLiteral("1 A"));
        Option3d2[5] = option(f8, nomIndexe("Option3d2", 5), QStringLiteral("5 A"));
        chkcustomis = option(f8, "chkcustomis", QStringLiteral("other"));
        txtcustomis = boite(f8, "txtcustomis", QStringLiteral("0.0"));
        g8->addWidget(Option3d2[1], 0, 0, 1, 3);
        g8->addWidget(Option3d2[5], 1, 0, 1, 3);
        g8->addWidget(chkcustomis, 2, 0);
        g8->addWidget(txtcustomis, 2, 1);
        g8->addWidget(etiquette(f8, {}, QStringLiteral("A")), 2, 2);
        // The empty fourth row takes the spare height, which keeps the three choices together at
        // the top of the frame.
        g8->setRowStretch(3, 1);
        l->addWidget(f8);

        auto* f7 = cadre(p, "Frame3D7", QStringLiteral("primary current"));
        auto* g7 = new QGridLayout(f7);
        // The row counter is shared with the voltage grid above and must restart at 0 here.
        ligne = 0;
        // The keys are hundreds of amperes: 5 stands for 500 A and 30 for 3000 A. choisitPrimaire
        // multiplies by 100 and afficheValeurs divides by 100, so a new button needs a multiple of
        // 100 and a matching case in afficheValeurs.
        for (int i : {5, 10, 15, 20, 30}) {
            const QString texte = i == 5 ? QStringLiteral("  500 A") : QStringLiteral("%1 A").arg(i * 100);
            option3d1[i] = option(f7, nomIndexe("option3d1", i), texte);
            g7->addWidget(option3d1[i], ligne++, 0, 1, 3);
        }
        option3d1[0] = option(f7, nomIndexe("option3d1", 0), QStringLiteral("other"));
        txtcustomip = boite(f7, "txtcustomip", QStringLiteral("###0"));
        g7->addWidget(option3d1[0], ligne, 0);
        g7->addWidget(txtcustomip, ligne, 1);
        g7->addWidget(etiquette(f7, {}, QStringLiteral("A")), ligne, 2);
        l->addWidget(f7);
    }

    // Page 2: impedance or power
    {
        QWidget* p = m_onglets.ajoute(2, QStringLiteral("Impedance or power"));
        auto* l = new QVBoxLayout(p);
        Frame3D6 = cadre(p, "Frame3D6");
        auto* g6 = new QGridLayout(Frame3D6);
        Label1 = etiquette(Frame3D6, "Label1", QStringLiteral("impedance of the transformers at substation A"));
        Label2 = etiquette(Frame3D6, "Label2", QStringLiteral("impedance of the transformers at substation B"));
        Label3 = etiquette(Frame3D6, "Label3", QStringLiteral("impedance of the transformers at substation C"));
        txtxam = boite(Frame3D6, "txtxam", QStringLiteral("##0.00"));
        txtxav = boite(Frame3D6, "txtxav", QStringLiteral("##0.00"));
        txtxaz = boite(Frame3D6, "txtxaz", QStringLiteral("##0.00"));
        // The two arrays run in parallel, in the order of ends A, B, C; a row's caption, box and
        // ohm sign share the same index. activeControles relies on that order when it hides
        // Label8[0] with end A and Label8[2] with end C.
        QLabel* noms[] = {Label1, Label2, Label3};
        BoiteTexte* boites[] = {txtxam, txtxav, txtxaz};
        for (int i = 0; i < 3; ++i) {
            Label8[i] = etiquette(Frame3D6, nomIndexe("Label8", i), QStringLiteral("Ω"));
            g6->addWidget(noms[i], i, 0);
            g6->addWidget(boites[i], i, 1);
            g6->addWidget(Label8[i], i, 2);
        }
        l->addWidget(Frame3D6);

        auto* g = new QGridLayout;
        lblX1PB[0] = etiquette(p, nomIndexe("lblX1PB", 0), QStringLiteral("first zone impedance seen from the remote end"));
        lblX1PB[1] = etiquette(p, nomIndexe("lblX1PB", 1), QStringLiteral("ohm"));
        txtx1pb = boite(p, "txtx1pb", QString());
        g->addWidget(lblX1PB[0], 0, 0);
        g->addWidget(txtx1pb, 0, 1);
        g->addWidget(lblX1PB[1], 0, 2);
        // The indices don't follow the screen. 0 and 1 are the caption and unit of the active
        // power, while the apparent power has its caption at 3 and its unit at 2.
        lblPmax[0] = etiquette(p, nomIndexe("lblPmax", 0), QStringLiteral("Maximal active power of the generator"));
        lblPmax[1] = etiquette(p, nomIndexe("lblPmax", 1), QStringLiteral("MW"));
        lblPmax[2] = etiquette(p, nomIndexe("lblPmax", 2), QStringLiteral("MVA"));
        lblPmax[3] = etiquette(p, nomIndexe("lblPmax", 3), QStringLiteral("maximal apparent power of the generator"));
        txtpmax = boite(p, "txtpmax", QStringLiteral("###0"));
        txtsmax = boite(p, "txtsmax", QStringLiteral("###0"));
        g->addWidget(lblPmax[0], 1, 0);
        g->addWidget(txtpmax, 1, 1);
        g->addWidget(lblPmax[1], 1, 2);
        g->addWidget(lblPmax[3], 2, 0);
        g->addWidget(txtsmax, 2, 1);
        g->addWidget(lblPmax[2], 2, 2);
        l->addLayout(g);
        l->addStretch();
    }

    // Page 3: transit current
    {
        QWidget* p = m_onglets.ajoute(3, QStringLiteral(" Transit current"));
        auto* l = new QVBoxLayout(p);

        // This page holds alternatives that take turns: the customer frame, the meshed-line frame,
        // the three-ended frame and the sentence for plant links. activeControles decides which
        // one is seen.
        frmClient = cadre(p, "frmClient");
        auto* gc = new QGridLayout(frmClient);
        txtitclient = boite(frmClient, "txtitclient", QStringLiteral("###0"));
        gc->addWidget(etiquette(frmClient, {}, QStringLiteral("total current running both lines")), 0, 0);
        gc->addWidget(txtitclient, 0, 1);
        gc->addWidget(etiquette(frmClient, {}, QStringLiteral("A")), 0, 2);
        l->addWidget(frmClient);

        frmautre[0] = cadre(p, "frmautre(0)");
        auto* g0 = new QGridLayout(frmautre[0]);
        // Starting text of the three hints; clicTitreOnglet replaces it according to the voltage
        // chosen.
        const QString aide = QStringLiteral("Point on the text to obtain its meaning");
        txtitmono = boite(frmautre[0], "txtitmono", QStringLiteral("###0"));
        txtittri = boite(frmautre[0], "txtittri", QStringLiteral("###0"));
        txtitmax = boite(frmautre[0], "txtitmax", QStringLiteral("###0"));
        Aidemono = etiquette(frmautre[0], "Aidemono", aide);
        aidetri = etiquette(frmautre[0], "aidetri", aide);
        aidemax = etiquette(frmautre[0], "aidemax", aide);
        const QString textes[] = {QStringLiteral("Admitting a single phase reclosing cycle"),
                                  QStringLiteral("Admitting a three phase reclosing cycle"),
                                  QStringLiteral("without reclosing cycle")};
        // Boxes, captions and hints are matched by index: single-phase reclosing, three-phase
        // reclosing, then no reclosing. Reordering one array means reordering all three.
        BoiteTexte* saison[] = {txtitmono, txtittri, txtitmax};
        QLabel* aides[] = {Aidemono, aidetri, aidemax};
        for (int i = 0; i < 3; ++i) {
            g0->addWidget(etiquette(frmautre[0], {}, textes[i]), i, 0);
            g0->addWidget(saison[i], i, 1);
            g0->addWidget(etiquette(frmautre[0], {}, QStringLiteral("A")), i, 2);
            g0->addWidget(aides[i], i, 3);
            // The hint a voltage brings wraps in the room left to it.
            gardePlace(aides[i]);
        }
        g0->setColumnStretch(3, 1);
        l->addWidget(frmautre[0]);

        frmautre[1] = cadre(p, "frmautre(1)");
        auto* l1 = new QVBoxLayout(frmautre[1]);
        panel3d2 = cadre(frmautre[1], "panel3d2", QStringLiteral("maximal currents"));
        auto* g1 = new QGridLayout(panel3d2);
        txtita = boite(panel3d2, "txtita", QStringLiteral("###0"));
        txtitb = boite(panel3d2, "txtitb", QStringLiteral("###0"));
        txtitc = boite(panel3d2, "txtitc", QStringLiteral("###0"));
        BoiteTexte* bouts[] = {txtita, txtitb, txtitc};
        const char* lettres[] = {"A", "B", "C"};
        for (int i = 0; i < 3; ++i) {
            g1->addWidget(etiquette(panel3d2, {},
                                    QStringLiteral("maximal current running through  ") + QLatin1String(lettres[i])),
                          i, 0);
            g1->addWidget(bouts[i], i, 1);
            g1->addWidget(etiquette(panel3d2, {}, QStringLiteral("A")), i, 2);
        }
        l1->addWidget(panel3d2);
        l->addWidget(frmautre[1]);

        aidecentrale = etiquette(p, "aidecentrale",
                                 QStringLiteral("the transit on the plant - substation links is defined by the "
                                                "apparent power of the generator (s)"));
        gardePlace(aidecentrale);
        l->addWidget(aidecentrale);
        l->addStretch();
    }

    lblReprise = etiquette(this, "lblReprise", QString());
    lblReprise->setWordWrap(true);
    // The text will contain a line name entered by the user; plain text makes characters such as <
    // appear as they are instead of being read as markup.
    lblReprise->setTextFormat(Qt::PlainText);
    // Stays hidden until chargement finds that the values shown were carried over from another
    // line.
    lblReprise->hide();
    v->addWidget(lblReprise);

    auto* bas = new QHBoxLayout;
    bas->addStretch();
    Command1 = new QPushButton(QStringLiteral("&OK"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setDefault(true);
    Command2 = new QPushButton(QStringLiteral("&Cancel"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    bas->addWidget(Command1);
    bas->addWidget(Command2);
    v->addLayout(bas);

    // Handlers
    for (int i = 0; i < 4; ++i) {
        // The two click callbacks differ: a title goes through clicTitreOnglet, which also
        // refreshes the hints and the visible controls, while the tab itself just brings its page
        // forward. The index is captured by value because the loop variable is gone when the click
        // comes.
        m_onglets.titre(i)->clic = [this, i] { clicTitreOnglet(i); };
        m_onglets.onglet(i)->clic = [this, i] { piegeErreur([&] { changeOnglet(i); }); };
    }
    for (int i = 0; i < 3; ++i) {
        connect(chktypeligne[i], &QRadioButton::clicked, this, [this, i] {
            typeLigneChoisi = static_cast<int16_t>(i);
            // The earth-cable question is put for the double and partially double types, not for
            // the single circuit. activeControles applies the same rule, so the two must change
            // together.
            chkcdg->setVisible(i != 0);
        });
    }
    connect(chklignelongue, &QRadioButton::clicked, this, [this] {
        piegeErreur([&] {
            ligneLongueChoisie = chklignelongue->isChecked();
            activeControles();
        });
    });
    connect(chklignecourte, &QRadioButton::clicked, this, [this] {
        piegeErreur([&] {
            ligneLongueChoisie = !chklignecourte->isChecked();
            activeControles();
        });
    });
    connect(chkinterconnexion, &QRadioButton::clicked, this, [this] {
        piegeErreur([&] {
            typeLiaisonChoisi = 0;
            activeControles();
        });
    });
    // Position 0 gives link kind 1 and position 1 gives kind 2. For another position the click is
    // undone by checking the previous button again; setChecked does not emit clicked, so this
    // can't start a second handler.
    connect(chkliaisoncentrale, &QRadioButton::clicked, this, [this] {
        piegeErreur([&] {
            // The relay's end decides which side of the plant link it sits on.
            if (reseau.positionProtection == 0) typeLiaisonChoisi = 1;
            else if (reseau.positionProtection == 1) typeLiaisonChoisi = 2;
            else {
                // No plant link for a relay at C: the link option shown stays
                // the one in force, so the controls keep matching it.
                if (typeLiaisonChoisi == 0) chkinterconnexion->setChecked(true);
                else if (typeLiaisonChoisi == 3) chkliaisonclient->setChecked(true);
                // The link kind has not changed, so the controls already match it and
                // activeControles is not needed.
                return;
            }
            activeControles();
        });
    });
    connect(chkliaisonclient, &QRadioButton::clicked, this, [this] {
        piegeErreur([&] {
            typeLiaisonChoisi = 3;
            activeControles();
        });
    });
    for (auto& [i, o] : Option3d4) {
        // The key is copied into a plain constant that the lambda can capture by value. The
        // handler runs long after this loop has ended.
        const int index = i;
        connect(o, &QRadioButton::clicked, this, [this, index] { choisitTension(index); });
    }
    for (auto& [i, o] : Option3d2) {
        const int index = i;
        connect(o, &QRadioButton::clicked, this, [this, index] {
            // The key is the current itself, 1 or 5, so no conversion table is needed.
            courantSecondaireChoisi = float(index);
            txtcustomis->setEnabled(false);
        });
    }
    // Choosing "other" just opens the box and leaves the former current in force. The typed one is
    // taken when the box is left, or by valideCourants on OK.
    connect(chkcustomis, &QRadioButton::clicked, this, [this] { txtcustomis->setEnabled(true); });
    for (auto& [i, o] : option3d1) {
        const int index = i;
        connect(o, &QRadioButton::clicked, this, [this, index] { choisitPrimaire(index); });
    }

    // What each box accepts. No Part limits these values: a voltage, a CT
    // current or a power of 0 or less, a negative impedance or current, and
    // values far beyond any 63-400 kV network (the calculations square them)
    // make the calculations fail or their results meaningless.
    declareSaisies({
        {txtcustomup, "Other primary voltage (kV)", 1, 1000},
        {txtcustomip, "Other CT primary current (A)", 1, 100000},
        {txtcustomis, "Other CT secondary current (A)", 1, 100},
        {txtxam, "Impedance of the transformers at substation A (ohm)", 0, 10000},
        {txtxav, "Impedance of the transformers at substation B (ohm)", 0, 10000},
        {txtxaz, "Impedance of the transformers at substation C (ohm)", 0, 10000},
        {txtx1pb, "First zone impedance seen from the remote end (ohm)", 0, 10000},
        {txtpmax, "Maximal active power of the generator (MW)", 0, 100000},
        {txtsmax, "Maximal apparent power of the generator (MVA)", 0, 100000},
        {txtitclient, "Total current running both lines (A)", 0, 100000},
        {txtitmono, "Current admitting a single phase reclosing cycle (A)", 0, 100000},
        {txtittri, "Current admitting a three phase reclosing cycle (A)", 0, 100000},
        {txtitmax, "Current without reclosing cycle (A)", 0, 100000},
        {txtita, "Maximal current running through A (A)", 0, 100000},
        {txtitb, "Maximal current running through B (A)", 0, 100000},
        {txtitc, "Maximal current running through C (A)", 0, 100000},
    });

    // The boxes of whole kilovolts, amperes and megawatts refuse a fraction
    // (their formats show none); the other secondary current takes its
    // tenth (3,3 A).

    // Each box is checked as it is left; a refused entry gets back its text.
    // The box shows the voltage or CT current taken.
    quandQuitte(this, txtcustomup, [this] {
        refusDe(txtcustomup, [this] {
            // Only the voltage is taken here. The short-circuit current that depends on it is not
            // recomputed until enregistreValeurs runs, so a typed 400 gets its matching figure on
            // OK.
            tensionChoisie = versLong(litSaisie(txtcustomup));
            formateTexte(txtcustomup, double(tensionChoisie));
        });
    });
    quandQuitte(this, txtcustomip, [this] {
        refusDe(txtcustomip, [this] {
            courantPrimaireChoisi = versLong(litSaisie(txtcustomip));
            formateTexte(txtcustomip, double(courantPrimaireChoisi));
        });
    });
    quandQuitte(this, txtcustomis, [this] {
        refusDe(txtcustomis, [this] {
            // The text is formatted first and read back afterwards. Reading before formatting
            // could keep digits that the box no longer shows.
            formateTexte(txtcustomis, litSaisie(txtcustomis));
            // The secondary taken is the one the box shows, to its tenth.
            courantSecondaireChoisi = float(litNombre(txtcustomis));
        });
    });
    // These boxes write straight into reseau when they are left, before OK. Cancel undoes that
    // solely because m_copie holds the earlier values. The transformer boxes below work the same
    // way but need their own table, as their targets are float and not double.
    const std::pair<BoiteTexte*, double*> maxima[] = {
        {txtita, &reseau.transitMaxA}, {txtitb, &reseau.transitMaxB}, {txtitc, &reseau.transitMaxC}};
    for (auto [b, cible] : maxima) {
        BoiteTexte* boite = b;
        double* variable = cible;
        // The box and the target are captured by value because the table is local to construit.
        // The target pointer stays usable, since it points into the shared reseau and not into the
        // table.
        quandQuitte(this, boite, [boite, variable] { refusDe(boite, [&] { *variable = litSaisie(boite); }); });
    }
    const std::pair<BoiteTexte*, float*> transfos[] = {
        {txtxam, &reseau.xTransfoA}, {txtxav, &reseau.xTransfoB}, {txtxaz, &reseau.xTransfoC}};
    for (auto [b, cible] : transfos) {
        BoiteTexte* boite = b;
        float* variable = cible;
        quandQuitte(this, boite, [boite, variable] {
            refusDe(boite, [&] { *variable = static_cast<float>(litSaisie(boite)); });
        });
    }
    // No action is attached to these boxes: leaving them changes nothing in reseau, and
    // enregistreValeurs reads them on OK.
    for (BoiteTexte* b : {txtx1pb, txtpmax, txtsmax, txtitclient, txtitmono, txtittri, txtitmax}) quandQuitte(this, b);

    connect(Command1, &QPushButton::clicked, this, [this] { confirme(); });
    connect(Command2, &QPushButton::clicked, this, [this] { annule(); });
}

// afficheValeurs changes reseau as well as the screen: it may set the line type and a default
// secondary current, and it reorders the ends. Since activation takes its copy once the window is
// seen, those changes belong to the state that Cancel brings back.
void frmRéseauOptions::chargement() {
    piegeErreur([&] {
        centreFeuille(this);
        setWindowTitle(titreFenetre());
        afficheValeurs();
        // A new selection shows the line values left in memory: says whose.
        if (!core.optionsReseauSaisies && !selection.ligneReprise.isEmpty()) {
            lblReprise->setText(QStringLiteral("These values are those of the line %1, entered before: check each "
                                               "one for this line.")
                                    .arg(selection.ligneReprise));
            lblReprise->show();
        }
        // A named tapping point makes the line three-ended, whatever type was stored before.
        if (!selection.nomPiquage.isEmpty()) typeLigneChoisi = 3;
        changeOnglet(0);
    });
}

// The data as they stand when the user sees the window are what Cancel and
// the close box put back.
void frmRéseauOptions::activation() { m_copie.prend(); }

// Takes a voltage in kV, or 0 for "other". With 0 the last voltage stays in tensionChoisie until
// the box is left or OK is pressed, so the box is opened without inventing a value.
void frmRéseauOptions::choisitTension(int index) {
    if (index != 0) {
        txtcustomup->setEnabled(false);
        tensionChoisie = index;
    } else {
        txtcustomup->setEnabled(true);
    }
    // 400 kV gives 63 and every other voltage 31.5, for example 31.5 for 225 kV. This writes to
    // reseau at once, so Cancel depends on the copy to undo it.
    reseau.courantCourtCircuit = tensionChoisie == 400 ? 63 : 31.5;
}

// Takes hundreds of amperes: 15 becomes 1500 A and closes the free box. 0 means "other" and keeps
// the previous current until the box supplies one.
void frmRéseauOptions::choisitPrimaire(int index) {
    if (index != 0) {
        courantPrimaireChoisi = index * 100;
        txtcustomip->setEnabled(false);
    } else {
        txtcustomip->setEnabled(true);
    }
}

// Fills the controls from reseau and sets the "Choisi" members to match. It is not read-only: the
// line type, a zero secondary current, both ratios and the order of the ends may change in reseau.
void frmRéseauOptions::afficheValeurs() {
    EtatReseau& r = reseau;
    if (!selection.nomPiquage.isEmpty()) {
        r.typeLigne = 3;
        frmautre[1]->setVisible(true);
        frmautre[0]->setVisible(false);
    } else {
        // A starting choice only; the stored type replaces it a few lines further down when it is
        // 0, 1 or 2.
        choisitOption(chktypeligne[0]);
        frmautre[0]->setVisible(true);
        frmautre[1]->setVisible(false);
    }
    // The ends are taken out of the length order that the calculations use, and this must happen
    // before the A, B and C values are copied into the boxes. Each exit through OK, Cancel or a
    // failed store calls trieBoutsLongueur to sort them again.
    retablitOrdreBouts();

    typeLigneChoisi = r.typeLigne;
    // The range test protects the three-element array: type 3 is a valid line type but has no
    // button.
    if (typeLigneChoisi >= 0 && typeLigneChoisi < 3) choisitOption(chktypeligne[typeLigneChoisi]);

    ligneLongueChoisie = r.ligneLongue;
    choisitOption(ligneLongueChoisie ? chklignelongue : chklignecourte);

    // A three-ended line is always treated as link kind 0, whatever kind is stored.
    // enregistreValeurs applies the same rule when it saves.
    typeLiaisonChoisi = r.typeLigne == 3 ? int16_t(0) : r.typeLiaison;
    switch (typeLiaisonChoisi) {
    case 0: choisitOption(chkinterconnexion); break;
    case 1:
    case 2: choisitOption(chkliaisoncentrale); break;
    case 3: choisitOption(chkliaisonclient); break;
    default: break;
    }

    chkcdg->setChecked(r.cablesGarde);

    // A stored 0 means no current has been given yet, and 500 A is proposed.
    courantPrimaireChoisi = r.courantPrimaire == 0 ? 500 : r.courantPrimaire;
    switch (courantPrimaireChoisi) {
    case 500:
    case 1000:
    case 1500:
    case 2000:
    // Just the five listed currents reach this lookup, so the key exists: 1500 / 100 selects
    // option3d1[15]. A current of 800 A takes the default branch, which selects "other" and writes
    // 800 in the box.
    case 3000: choisitOption(option3d1[courantPrimaireChoisi / 100]); break;
    default:
        choisitOption(option3d1[0]);
        formateTexte(txtcustomip, double(courantPrimaireChoisi));
        break;
    }

    // The default goes into reseau itself and not just into the member, because secondaireVu()
    // below works on r and its result is used as a divisor.
    if (r.courantSecondaire == 0) r.courantSecondaire = 1;
    courantSecondaireChoisi = r.courantSecondaire;
    // Comparing floats exactly is sound here: 1 and 5 have exact float representations and the
    // buttons store these very values.
    if (courantSecondaireChoisi == 1 || courantSecondaireChoisi == 5) {
        choisitOption(Option3d2[int(courantSecondaireChoisi)]);
        txtcustomis->clear();
    } else {
        formateTexte(txtcustomis, r.secondaireVu());
        choisitOption(chkcustomis);
    }

    // As with the primary current, 0 means not given, and 63 kV is proposed.
    tensionChoisie = r.tensionPrimaire == 0 ? 63 : r.tensionPrimaire;
    switch (tensionChoisie) {
    case 63:
    case 90:
    case 225:
    case 400:
        choisitOption(Option3d4[tensionChoisie]);
        txtcustomup->clear();
        break;
    default:
        choisitOption(Option3d4[0]);
        formateTexte(txtcustomup, double(tensionChoisie));
        break;
    }

    // Uses the current shown, not the stored one, so a primary still at 0 counts as the proposed
    // 500 A. The impedance ratio on the next line needs this result, so the order of the two lines
    // matters.
    r.rapportTC = divise(courantPrimaireChoisi, r.secondaireVu());
    r.rapportImpedance = divise(r.rapportTP, r.rapportTC);

    formateTexte(txtxam, r.xTransfoA);
    formateTexte(txtxav, r.xTransfoB);
    formateTexte(txtxaz, r.xTransfoC);
    // A single-precision value shown in general form: its own seven digits,
    // not the binary tail of the wider type (0,1 rather than 0,100000001490116).
    formateTexte(txtx1pb, QString::number(r.x1Distant, 'g', 7).toDouble());
    formateTexte(txtpmax, r.puissanceActiveMax);
    formateTexte(txtsmax, r.puissanceApparenteMax);
    formateTexte(txtitmono, r.transitMono);
    formateTexte(txtittri, r.transitTri);
    formateTexte(txtitclient, r.courantTotalClient);
    formateTexte(txtitmax, r.transitMax);
    formateTexte(txtita, r.transitMaxA);
    formateTexte(txtitb, r.transitMaxB);
    formateTexte(txtitc, r.transitMaxC);

    // Must come last: activeControles reads the checked buttons as well as the members set above.
    activeControles();
}

// Works out the visibility of the controls afresh from the line type, link kind, line length and
// checked buttons. It can be called at any time and as often as needed, provided the buttons and
// the "Choisi" members already agree. It also tells the rest of the program, through
// selection.lignePiquee, whether the line has three ends.
void frmRéseauOptions::activeControles() {
    const bool troisBouts = typeLigneChoisi == 3;
    // Kinds 1 and 2 are the same plant link seen from either relay position, so both show the
    // generator's powers.
    const bool centrale = typeLiaisonChoisi == 1 || typeLiaisonChoisi == 2;
    selection.lignePiquee = troisBouts;

    // The remote first-zone impedance is asked only for a short line with two ends.
    const bool x1 = !ligneLongueChoisie && !troisBouts;
    txtx1pb->setVisible(x1);
    lblX1PB[0]->setVisible(x1);
    lblX1PB[1]->setVisible(x1);

    for (QRadioButton* o : chktypeligne) o->setVisible(!troisBouts);
    triple->setVisible(troisBouts);
    Label13->setVisible(troisBouts);
    for (QWidget* w : std::initializer_list<QWidget*>{Frame3D2, Frame3D3, chklignecourte, chklignelongue,
                                                      chkinterconnexion, chkliaisoncentrale, chkliaisonclient})
        w->setVisible(!troisBouts);

    frmautre[1]->setVisible(troisBouts);
    // At most one current frame shows on a two-ended line. On a plant link neither button tested
    // here is checked, so both frames disappear and the sentence aidecentrale takes their place.
    frmautre[0]->setVisible(chkinterconnexion->isChecked() && !troisBouts);
    frmClient->setVisible(chkliaisonclient->isChecked() && !troisBouts);

    txtpmax->setVisible(centrale);
    txtsmax->setVisible(centrale);
    for (QLabel* l : lblPmax) l->setVisible(centrale);

    // On a plant link, side A is the power plant, so the transformer impedance of substation A is
    // not asked for. refuseBoutsVides leaves it out under the same condition.
    const bool transfoA = !chkliaisoncentrale->isChecked();
    Label1->setVisible(transfoA);
    txtxam->setVisible(transfoA);
    Label8[0]->setVisible(transfoA);
    Label1->setText(QStringLiteral("impedance of the transformers at substation A"));
    Label2->setText(QStringLiteral("impedance of the transformers at substation B"));
    if (troisBouts) {
        Label3->setVisible(true);
        Label3->setText(QStringLiteral("impedance of the transformers at substation C"));
        txtxaz->setVisible(true);
        Label8[2]->setVisible(true);
    } else {
        // The ohm sign goes with its box.
        Label3->setVisible(false);
        txtxaz->setVisible(false);
        Label8[2]->setVisible(false);
    }

    aidecentrale->setVisible(centrale);

    if (chktypeligne[0]->isChecked()) chkcdg->setVisible(false);
    if (chktypeligne[1]->isChecked() || chktypeligne[2]->isChecked()) chkcdg->setVisible(true);
    // Comes after the two tests on the type buttons so that a three-ended line overrides them.
    // isHidden() reports what setVisible asked for; isVisible() would also be false whenever the
    // page or the window is not on screen.
    if (!triple->isHidden()) chkcdg->setVisible(false);
}

// Copies the whole window into reseau. It assumes that valideCourants and refuseBoutsVides have
// passed, as it checks nothing itself, and confirme puts the copy back if it fails midway.
void frmRéseauOptions::enregistreValeurs() {
    EtatReseau& r = reseau;
    r.typeLigne = typeLigneChoisi;
    r.ligneLongue = ligneLongueChoisie;
    r.typeLiaison = typeLigneChoisi == 3 ? int16_t(0) : typeLiaisonChoisi;

    r.cablesGarde = chkcdg->isChecked();

    r.courantPrimaire = courantPrimaireChoisi;
    r.courantSecondaire = courantSecondaireChoisi;
    // Computed again because a voltage typed in the "other" box never went through choisitTension.
    r.courantCourtCircuit = tensionChoisie == 400 ? 63 : 31.5;
    r.tensionPrimaire = tensionChoisie;

    // The two currents must be stored before this point, since both the dividend and
    // secondaireVu() are taken from r. The impedance ratio then needs the new CT ratio.
    r.rapportTC = divise(r.courantPrimaire, r.secondaireVu());
    r.rapportImpedance = divise(r.rapportTP, r.rapportTC);

    // The boxes are read again even though leaving them has already stored these three values, so
    // the result doesn't depend on the leave handler having run.
    r.xTransfoA = static_cast<float>(litNombre(txtxam));
    r.xTransfoB = static_cast<float>(litNombre(txtxav));
    r.xTransfoC = static_cast<float>(litNombre(txtxaz));
    r.x1Distant = static_cast<float>(litNombre(txtx1pb));
    r.puissanceActiveMax = static_cast<float>(litNombre(txtpmax));
    r.puissanceApparenteMax = static_cast<float>(litNombre(txtsmax));

    // A customer link reads its own current; the meshed line's, hidden, are
    // kept for the day the link kind comes back.
    if (r.typeLiaison != 3) {
        r.transitMono = litNombre(txtitmono);
        r.transitTri = litNombre(txtittri);
        r.transitMax = litNombre(txtitmax);
    } else {
        r.courantTotalClient = litNombre(txtitclient);
    }

    r.transitMaxA = litNombre(txtita);
    r.transitMaxB = litNombre(txtitb);
    r.transitMaxC = litNombre(txtitc);

    // A current typed 0 (not given) is kept as typed: the load area takes
    // it as 1 A (calculTransit).
    if (r.transitMax < r.transitTri) r.transitMax = r.transitTri;
    // Together with the line above, this keeps the current without reclosing at least as high as
    // the two others. With 900 single-phase, 700 three-phase and 600 without reclosing, the last
    // rises to 700 and then to 900.
    if (r.transitMax < r.transitMono) r.transitMax = r.transitMono;

    // Set on every OK, even when no value differs from before.
    core.donneesModifiees = true;

    // Must be the last step: the assignments above use the window's order of ends, and sorting
    // earlier would put values on the wrong end.
    trieBoutsLongueur();
}

void frmRéseauOptions::changeOnglet(int index) {
    m_onglets.devant(index);
    ongletActif = static_cast<int16_t>(index);
}

// Shows the page, then rewrites the hints beside the transit currents for the checked voltage. The
// hints are set nowhere else after construction, so a voltage chosen on another page reaches them
// at the next click on a title. With "other" no branch applies and the texts stay as they were.
void frmRéseauOptions::clicTitreOnglet(int index) {
    sauf([&] { changeOnglet(index); });
    if (Option3d4[400]->isChecked()) {
        aidetri->setText(QStringLiteral("The implementation of this value is not compulsory"));
        Aidemono->setText(QStringLiteral("The higher of IS2 (Winter2) and IS3 (spring-automn)"));
        aidemax->setText(QStringLiteral("IS3 (Winter2)"));
    } else if (Option3d4[225]->isChecked()) {
        aidetri->setText(QStringLiteral("IMAP (Winter2)"));
        Aidemono->setText(QStringLiteral("IMAP (Winter2)"));
        aidemax->setText(QStringLiteral("IS3 (Winter2)"));
    } else if (Option3d4[90]->isChecked() || Option3d4[63]->isChecked()) {
        aidetri->setText(QStringLiteral("The implementation of this value is not compulsory"));
        Aidemono->setText(QStringLiteral("The implementation of this value is not compulsory"));
        aidemax->setText(QStringLiteral("1,15 x IMAP (Winter2)"));
    }
    piegeErreur([&] { activeControles(); });
}

// Brings forward the page that holds a refused box, so that the user can see it. A negative index
// means the box is on none of the pages, and the display is left alone.
void frmRéseauOptions::montreBoite(QWidget* box) {
    const int i = m_onglets.indiceDe(box);
    if (i >= 0) sauf([&] { changeOnglet(i); });
}

// The CT currents of the "other" boxes must be above 0 (the primary in whole
// amperes, the secondary to its tenth) and the other voltage a number; the
// boxes read by OK must hold numbers. Nothing is stored while one of them
// does not.
bool frmRéseauOptions::valideCourants() {
    const auto montre = [this](QWidget* b) { montreBoite(b); };
    QList<QLineEdit*> lues;
    // A free box counts only while its "other" button is checked; text left in an unused one must
    // not block OK.
    if (Option3d4[0]->isChecked()) lues << txtcustomup;
    if (option3d1[0]->isChecked()) lues << txtcustomip;
    if (chkcustomis->isChecked()) lues << txtcustomis;
    lues << txtxam << txtxav << txtxaz << txtx1pb << txtpmax << txtsmax;
    // The same rule as in enregistreValeurs, three-ended lines being link kind 0, so the boxes
    // checked here are the ones that will be stored.
    const bool client = (typeLigneChoisi == 3 ? 0 : typeLiaisonChoisi) == 3;
    if (client) lues << txtitclient;
    else lues << txtitmono << txtittri << txtitmax;
    // Checked for every line type, because enregistreValeurs stores these three whether or not
    // their frame is shown.
    lues << txtita << txtitb << txtitc;
    if (refuseEntrees(lues, montre)) return false;
    // Read again because "other" may have been chosen without the box being entered and left, in
    // which case the member still holds the former voltage. These lines change members of the
    // window and not reseau.
    if (Option3d4[0]->isChecked()) tensionChoisie = versLong(litNombre(txtcustomup));
    if (option3d1[0]->isChecked()) courantPrimaireChoisi = versLong(litNombre(txtcustomip));
    if (chkcustomis->isChecked()) courantSecondaireChoisi = float(litNombre(txtcustomis));
    // Tests the currents in force whatever their source, button or box. The primary is the
    // dividend and the secondary the basis of the divisor in the CT ratio.
    if (courantPrimaireChoisi <= 0 || courantSecondaireChoisi <= 0) {
        refuseSaisie(nullptr, QStringLiteral("The CT currents must be greater than 0."));
        return false;
    }
    return true;
}

// Each end the line has needs its transformers and, on a three-ended line,
// its maximal current: 0 is no value there (a new selection's window shows 0
// where the line in memory had no such end).
bool frmRéseauOptions::refuseBoutsVides() {
    const bool troisBouts = typeLigneChoisi == 3;
    QList<std::pair<QLineEdit*, QString>> bouts;
    const auto transfo = [&](QLineEdit* b, char bout) {
        bouts.push_back({b, QStringLiteral("impedance of the transformers at substation %1").arg(QChar(bout))});
    };
    // End A is skipped on a plant link, where its box is hidden; otherwise the user would be asked
    // for a value that can't be seen.
    if (troisBouts || !chkliaisoncentrale->isChecked()) transfo(txtxam, 'A');
    transfo(txtxav, 'B');
    if (troisBouts) {
        transfo(txtxaz, 'C');
        const std::pair<QLineEdit*, char> maxima[] = {{txtita, 'A'}, {txtitb, 'B'}, {txtitc, 'C'}};
        for (const auto& [b, bout] : maxima)
            bouts.push_back({b, QStringLiteral("maximal current running through %1").arg(QChar(bout))});
    }
    QStringList vides;
    QLineEdit* premier = nullptr;
    // Gathers every missing value so that one message names them all. The test is written as "not
    // above 0", which also catches a value that is not a number. On a meshed two-ended line with
    // 12 at A and 0 at B, the list holds only substation B.
    for (const auto& [b, nom] : bouts)
        if (!(litNombre(b) > 0)) {
            vides << nom;
            // The first empty box, in the order A, B, C with impedances before currents, is the
            // one the refusal leads to.
            if (!premier) premier = b;
        }
    if (vides.isEmpty()) return false;
    refuseSaisie(premier,
                 QStringLiteral("Each end of the line needs its values; these are 0: %1. Type each one.")
                     .arg(vides.join(QStringLiteral(", "))),
                 [this](QWidget* b) { montreBoite(b); });
    return true;
}

// The checks run in this order and stop at the first refusal, which leaves the window open. The
// data are stored only when both pass, and the menus follow the newly stored line type and link
// kind.
void frmRéseauOptions::confirme() {
    if (!valideCourants() || refuseBoutsVides()) return;
    if (!piegeErreur([&] { enregistreValeurs(); })) {
        // A failed store leaves nothing half-written.
        m_copie.remet();
        // The copy was taken with the ends in the window's order, so restoring it is not enough:
        // they have to be sorted again before the calculations use them.
        sauf([] { trieBoutsLongueur(); });
        decharge();
        return;
    }
    // Menu entries of the main window that follow the line kind
    if (ControlesPrincipale* f = principale()) {
        f->mnutroisbouts->setEnabled(reseau.typeLigne == 3);
        // The two-ended menu entry needs a line without a third end and also a link that does not
        // go to a customer.
        f->mnudeuxbouts->setEnabled(reseau.typeLigne != 3 && reseau.typeLiaison != 3);
    }
    // From now on chargement no longer shows the notice about values carried over from another
    // line.
    core.optionsReseauSaisies = true;
    decharge();
}

void frmRéseauOptions::annule() {
    core.numeroErreur = -1;
    // Also undoes what was written to reseau before OK: the short-circuit current and the values
    // of the boxes already left.
    m_copie.remet();
    // The sections go back into the length order the calculations use.
    sauf([] { trieBoutsLongueur(); });
    decharge();
}

// The close box cancels.
bool frmRéseauOptions::refuseFermeture() {
    // annule already restores the data and unloads the window, so the answer true holds back the
    // ordinary closing that would otherwise follow.
    annule();
    return true;
}

// confirme and annule both settle reseau before they call decharge, so the link kind read here is
// the final one, saved or restored. Both options are switched off first and come back only for a
// meshed link.
void frmRéseauOptions::dechargement() {
    // Load-case options of the main window, from the link kind now in force
    ControlesPrincipale* f = principale();
    if (!f) return;
    f->chkmonophasé->setEnabled(false);
    f->chktriphasé->setEnabled(false);
    if (reseau.typeLiaison == 0) {
        f->chktriphasé->setEnabled(true);
        const int32_t t = selection.typeProtection;
        // The range test comes before the table lookup and protects it from a protection type
        // outside 0 to nombreModeles, both included. The single-phase option needs this model's
        // entry in row 1; the three-phase one needs just the meshed link.
        if (t >= 0 && t <= nombreModeles && core.vueDisponible[1][t]) f->chkmonophasé->setEnabled(true);
    }
}

// Escape goes through the Cancel button, so annule restores the data and sorts the ends exactly as
// a click would.
void frmRéseauOptions::reject() { Command2->click(); }
