/*
 * Shows which setting-guide checks the selected relay fails, each with its limit value, and a
 * verdict below them. A constant table gives each relay model a range of check numbers, and the
 * constructor turns it into one hidden panel per model with one hidden row per number. On loading,
 * the rows flagged in the shared diag arrays are revealed, and verdictReglage supplies what
 * follows them. The check number is the key throughout: it picks the sentence, the widgets and,
 * less one, the entry in diag. The flag core.diagnosticsAffiches is raised on loading and lowered
 * on unloading.
 */
#include "plot/frmDiagnostics.h"
#include "core/diagnostics.h"
#include "core/erreurs.h"
#include "core/messages.h"
#include "core/outils.h"
#include "core/variables.h"
#include "core/selection.h"
#include "core/principale.h"
#include "relaycalc/fiches.h"
#include "relaycalc/reglages.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <vector>

namespace {
// One relay model: its panel title and its range of check numbers. The field enTete changes only
// the display order, so it must lie between premier and dernier: afficheDiagnostics walks that
// range alone, and a row outside it would be built but not revealed.
struct Modele {
    const char* titre;
    int premier;
    // The bound is inclusive: 7 to 12 means six checks. A last number below the first makes an
    // empty range, which is how 0 and -1 serve entry 0.
    int dernier;
    // A check shown before the others (0: none).
    int enTete = 0;
};

// Indexed by the model code, with entry 0 as a filler so that code 1 falls on the first real
// model. Ranges must not overlap, because Label1, txtD1 and Label3 hold one pointer per number and
// a second panel would overwrite the first one's. Numbers must also stay at or below 100, the last
// index of those arrays. The holes (13, 14, 26 to 28, 42, 43 and 63) cost nothing: no widget is
// built for them and no loop visits them.
const std::array<Modele, 13> modeles = {{
    {"", 0, -1},
    {"Diagnostics concerning the  7 SA 511", 1, 6},
    {"Diagnostics concerning the EPAC", 7, 12},
    {"Diagnostics concerning the PD3A", 15, 21},
    {"Diagnostics concerning the PDS", 22, 25},
    {"Diagnostics concerning the PXLC", 29, 34},
    {"Diagnostics concerning the PXLP", 35, 41},
    {"Diagnostics concerning the PXLN", 44, 49},
    {"Diagnostics concerning the RAZOA", 50, 56},
    {"Diagnostics concerning the REL100", 57, 62},
    {"Diagnostics concerning the REZ1", 64, 70},
    // The rated secondary current first: the rest stands on it.
    {"Diagnostics concerning the RXAP", 71, 78, 78},
    {"Diagnostics concerning the S 321-5", 79, 87},
}};

// The sentence of each diagnostic number, as the setting guide words it.
const char* phrase(int k) {
    // Each sentence is the left cell of a row and ends with a colon because the value and its unit
    // follow it. After "must not overcome" the value is a maximum, after "at least equal to" a
    // minimum. A number without a sentence gives an empty string, not a null pointer, so the
    // caller can convert the result without a test.
    switch (k) {
    // SA 511 and EPAC test their forward pick-up (X + A, zone 4), not a
    // third zone.
    case 1: return "The downstream pick up (X + A) is lower than 1.2 times the second zone, i. e.:";
    case 2: return "The downstream pick up may see the faults beyond the transformers of the remote substation. It must not overcome:";
    case 3: return "The external out of step may see the faults beyond the transformers of the remote substation. It must not overcomer:";
    case 4: return "The upstream pick up may see the faults beyond the transformers of the close substation. It must not overcome:";
    case 5: return "the external out of step may see the fault beyond  the tranformers of the close substation. It must not overcome:";
    case 6: return "The first zone of the remote relay may overcome the upstream zone of the close relay. that last one must be at least equal to:";
    // The same kind of check is worded anew for each model because the zones go by different
    // names: the pick-up is "X + A" in 1, "zone 4" here, and 15 speaks of the third zone instead.
    // Changing one sentence therefore leaves the other models as they are.
    case 7: return "The downstream pick up (zone 4) is lowe than 1.2 times the second zone, i. e.:";
    case 8: return "The downstream pick up may see the faults beyond the transformers of the remote substation. It must not overcome:";
    case 9: return "The external out of step may see the faults beyond the transformers of the remote substation. It must not overcome:";
    case 10: return "the upstream pick up may ee the faults beyond the transformers of the close substation. It must not overcome:";
    case 11: return "The external out of step may see the faults beyond the transformers of the close substation. It must not overcome:";
    case 12: return "The first zone of the remote relay may overcome the upstream zone of the close relay.That last one must be at least equal to:";
    case 15: return "The third zone is lowe than 1.2 times the second zone, i. e.:";
    case 16: return "The gap between the second and the third zone is lower than the upstream out-of-step bandwidth, i.e.:";
    case 17: return "The downtream pick up may see the faults beyond the tranformers of the remote substation. It must not overcome:";
    case 18: return "The upstream pick up may see the faults beyond the transformers of the close substation. It must not overcome:";
    case 19: return "The upstream out of tep zone may see the faults beyond the transformers of the close substation. It must not overcome:";
    case 20: return "he maximal detectable fault resitance is too high in relation with the first zone. It must not overcome:";
    // The comparison between the remote relay's first zone and this relay's upstream zone closes
    // each model's range, as here for 15 to 21. The exception is the range 71 to 78, where it is
    // 76 and two further checks follow.
    case 21: return "the first zone of the remote relay may overcome the upstream zone of the close relay. That last one must be at least equal to:";
    case 22: return "The third zone is lowe than 1.2 times the second zone, i. e.:";
    case 23: return "The downstream pick up may see the faults beyond the transformers of the remote substation. It must not overcome:";
    case 24: return "The upstream pick up may see the fault beyond the transformers of the close substation. It must not overcome:";
    case 25: return "the first zone of the remote relay may overcome the upstream zone of the close relay. That last one must be at least equal to:";
    case 29: return "The downstream zone is lower than 1.2 times the second zone, i. e.:";
    case 30: return "The downstream pick up on phase to phae to phase fault may see the faults beyond the transformers of the remote substation. It must not overcome:";
    case 31: return "The downsteam out of step zone on phase to phase fault may see the faults beyond the transformers of the remote substation. It must not overcome:";
    case 32: return "The upstream pick up on phase to phase fault may see the faults beyond the transfomers of the close substation. It must not overcome:";
    case 33: return "The upstream out of step zone on phase to phase zone may see the faults beyond the transformers of the close substation. It must not overcome:";
    case 34: return "The first zone of the remote relay may overcome the upstream zone of the close relay. That last one must be at least equal to:";
    case 35: return "The downstream pick up is lower than 1.2 times the second zone, i. e.:";
    case 36: return "The downstream pick up may see the fault beyond the transformers of the remote substation. The parameter Zf must not overcome:";
    case 37: return "The downstream out of step zone may see the fault beyond the transformers of the remote substation. Its reactance must not overcome:";
    case 38: return "The third zone may overcome the downstream pick up. That last one must be at least equal to: ";
    case 39: return "The upstream pick up may see the faults beyond the transformers of the close substation.  It must not overcome:";
    case 40: return "The upstream out of step zone may see the faults beyond the transformers of the close substation. Its reactance must not overcome:";
    case 41: return "The first zone of the remote relay may overcome the upstream zone of the close relay. That last one must be at least equal to:";
    case 44: return "The third zone is lower than 1.2 times the second zone, i. e.:";
    case 45: return "The downstream pick up may see the faults beyond the transformers of the remote substation. It must not overcome:";
    case 46: return "The external out of step may see the faults beyond the transformers of the remote ubtation. It must not overcome:";
    case 47: return "The upstream pick up may see the faults beyond the transformers of the close substation. It must not overcome:";
    case 48: return "The external out of step may see the faults beyond the transformers of the close substation. It must not overcome:";
    case 49: return "The first zone of the remote relay may overcome the upstream zone of the close relay. That last one must be at least equal to:";
    case 50: return "The downstream reach on phase to phase fault is lower than 1.2 times the second zone. i. e.:";
    case 51: return "The downstream pick up on phase to earth fault may see the faults beyond the transformers of the remote substation. The parameter Zf must not overcome:";
    case 52: return "The downstream out of tep one on three phase fault may ee the faults beyond the transformers of the remote substation. The parameter Z2 must not overcome:";
    case 53: return "As the faults on the limit of third zone reach can be seen, the out of step factor must be at least equal to:";
    case 54: return "The uptream pick up on phase to earth fault may see the faults beyond the transformers of the close substation. It must not overcome:";
    case 55: return "The upstream out of step zone on three phase fault may see the faults beyond the transformers of the close substation. The parameter Z2 must not overcome:";
    case 56: return "the first zone of the remote relay may overcome the upstream zone of the close relay. That last one must be at least equal to:";
    case 57: return "The third zone is lower than 1.2 times the second zone, i. e.:";
    case 58: return "The downstream pick up may see the faults beyond the transformers of the remote ubstation. It must not overcome:";
    case 59: return "The external out of step may see the faults beyond the tranformers of the remote substation. It must not overcome:";
    case 60: return "The upstream pick up may see the faults beyond the transformers of the close substation. It must not overcome:";
    case 61: return "The external out of step may see the faults beyond the transformers of the  close substation. It must not overcome:";
    case 62: return "the first zone of the remote relay may overcome the upstream zone of the close relay. That last one must be at least equal to:";
    case 64: return "The third zone is lower than 1.2 times the second zone, i. e.:";
    case 65: return "The third zone may see the faults beyond the transformers of the remote substation. It must not overcome:";
    case 66: return "The external out of step may see the faults beyond the transformers of the remote substation. It must not overcome:";
    case 67: return "The third zone may overcome the internal downstream out of step.It must not overcome:";
    case 68: return "The upstream pick up may see the faults beyond the transformer of the close substation. It must not overcome:";
    case 69: return "The external out of step may see the faults beyond the transformers of the close substation. It must not overcome:";
    case 70: return "the first zone of the remote relay may overcome the upstream zone of the close relay. That last one must be at least equal to:";
    case 71: return "The downstream pick up on phase to phase fault is lower than 1.2 times the second zone, i. e.:";
    case 72: return "The downstream pick up on three phase fault may see the faults beyond the transformers of the remote substation. It must not overcome:";
    case 73: return "The downstream out of step zone on three phase fault may see the faults beyond the tranformers of the remote substation. It must not overcome:";
    case 74: return "The upstream pick up on three phae fault may see the faults beyond the transformers of the close substation. It must not overcome:";
    case 75: return "The upstream out of step zone on three phase faults may see the faults beyond the transformers of the close substation. It must not overcome:";
    case 76: return "the first zone of the remote relay may overcome the upstream zone of the close relay. That last one must be at least equal to:";
    // Unlike its neighbours, this row shows the impedance that has to be reached, not a bound on a
    // zone, and the sentence sends the reader to the labels under the panel for the cause and the
    // remedy.
    case 77: return "The pick up does not reach the remote end of the line on phase to earth faults (what holds it and what to change are told below). The line impedance to reach:";
    // The value shown here is the current that was entered, not a limit; the required 5 A is
    // already in the sentence. This is also the row that enTete puts at the top of its panel.
    case 78: return "Error: the implemented rated secondary current must be 5 A: the RXAP (its 3.3 A types too) works on a 5 A secondary. The implemented rated secondary current:";
    case 79: return "The downstream pick up on phase to earth fault is lower than 1.2 times the second zone on phase to earth fault, i. e.:";
    case 80: return "The downstream pick up on phase to phase fault is lower than 1.2 times the second zone on phase to phase fault, i. e.:";
    case 81: return "The downstream pick up on phase to earth fault may see the faults beyond the transformers of the remote substation. It must not overcome:";
    case 82: return "The downstream pick up on phase to phase fault may see the fault beyond the tranformers of the remote substation. It must not overcome:";
    case 83: return "The downstream out of step zone may see the faults beyond the transformers of the remote substation. It must not overcome:";
    case 84: return "The upstream pick up on phase to earth fault may see the faults beyond the transformers of the close substation. It must not overcome:";
    case 85: return "The upstream pick up on phase to phase fault may see the fault beyond the tranformers of the close substation. It must not overcome:";
    case 86: return "The upstream out of step zone may see the faults beyond the transformers of the close substation. It must not overcome:";
    case 87: return "the first zone of the remote relay may overcome the upstream zone of the close relay. That last one must be at least equal to:";
    default: return "";
    }
}
}  // namespace

// Gives other code the range without exposing the table. Code 3 returns {15, 21}. A code out of
// range returns {0, -1}, so a loop from first to last runs zero times and the caller needs no
// special case.
std::pair<int, int> numerosDiagnostics(int typeProtection) {
    if (typeProtection < 1 || typeProtection > nombreModeles) return {0, -1};
    return {modeles[typeProtection].premier, modeles[typeProtection].dernier};
}

// Builds every panel and row once, all hidden; afficheDiagnostics later only changes texts and
// visibility. The widgets get this window or a panel as parent, so Qt deletes them with it and the
// arrays hold plain pointers.
frmDiagnostics::frmDiagnostics() {
    setObjectName("frmDiagnostics");
    auto* v = new QVBoxLayout(this);
    Label2 = new QLabel(QStringLiteral("Diagnostics"), this);
    Label2->setObjectName("Label2");
    QFont gras = Label2->font();
    gras.setBold(true);
    gras.setPointSize(gras.pointSize() + 2);
    Label2->setFont(gras);
    v->addWidget(Label2, 0, Qt::AlignHCenter);

    // The twelve panels share one place; only the current model's is shown.
    auto* place = new QGridLayout;
    // Starts at 1, which leaves index 0 of the panel arrays null. Code that indexes them must
    // therefore check the model code first, as afficheDiagnostics does.
    for (int m = 1; m <= nombreModeles; ++m) {
        auto* p = new QFrame(this);
        panel3d1[m] = p;
        p->setObjectName(nomIndexe("panel3d1", m));
        p->setFrameShape(QFrame::Panel);
        p->setFrameShadow(QFrame::Raised);
        // Hidden at once because all the panels end up in the same grid cell and would be drawn
        // over one another. A hidden widget also takes no room in the layout, so the window is
        // sized for the visible panel.
        p->hide();
        auto* g = new QGridLayout(p);
        Label4[m] = new QLabel(QString::fromUtf8(modeles[m].titre), p);
        Label4[m]->setObjectName(nomIndexe("Label4", m));
        QFont f = Label4[m]->font();
        f.setBold(true);
        Label4[m]->setFont(f);
        g->addWidget(Label4[m], 0, 0, 1, 3);
        aucun[m] = new QLabel(QStringLiteral("In accordance with the setting guide"), p);
        aucun[m]->setObjectName(nomIndexe("aucun", m));
        aucun[m]->hide();
        g->addWidget(aucun[m], 1, 0, 1, 3);
        nonVerifie[m] = new QLabel(texteNonVerifie, p);
        nonVerifie[m]->setObjectName(nomIndexe("nonVerifie", m));
        nonVerifie[m]->setWordWrap(true);
        nonVerifie[m]->hide();
        // Shares row 1 with the accordance label, since the two messages are alternatives: one
        // says the checks found nothing, the other that there was no computed setting to check.
        g->addWidget(nonVerifie[m], 1, 0, 1, 3);
        // Rows 0 and 1 hold the title and the two messages, so the checks start at row 2.
        int ligne = 2;
        std::vector<int> numeros;
        // The leading number goes in first and the loop below skips it, so it gets one row and not
        // two. For the range 71 to 78 with 78 in front, the order becomes 78, 71, 72 up to 77, on
        // grid rows 2 to 9. Where enTete is 0, the numbers simply run in ascending order.
        if (modeles[m].enTete) numeros.push_back(modeles[m].enTete);
        for (int k = modeles[m].premier; k <= modeles[m].dernier; ++k)
            if (k != modeles[m].enTete) numeros.push_back(k);
        for (int k : numeros) {
            // Stored under the check number, not the grid row. That is why afficheDiagnostics can
            // walk the range in plain order even where the display order differs.
            Label1[k] = new QLabel(QString::fromUtf8(phrase(k)), p);
            Label1[k]->setObjectName(nomIndexe("Label1", k));
            Label1[k]->setWordWrap(true);
            Label1[k]->setMinimumWidth(420);
            txtD1[k] = new BoiteTexte(p, QStringLiteral("##0.##"));
            txtD1[k]->setObjectName(nomIndexe("txtD1", k));
            txtD1[k]->setAlignment(Qt::AlignRight);
            // The box only reports a computed limit, so typing in it is blocked.
            txtD1[k]->setReadOnly(true);
            txtD1[k]->setText(QStringLiteral("0"));
            txtD1[k]->setFixedWidth(70);
            // The unit depends on the number alone: 57 is given in "ohm HT", 78 is a current in
            // amperes, and the others are in "ohm P". A new check in another unit needs its own
            // branch here.
            Label3[k] = new QLabel(k == 57 ? QStringLiteral("ohm HT") : k == 78 ? QStringLiteral("A") : QStringLiteral("ohm P"), p);
            Label3[k]->setObjectName(nomIndexe("Label3", k));
            for (QWidget* w : {static_cast<QWidget*>(Label1[k]), static_cast<QWidget*>(txtD1[k]),
                               static_cast<QWidget*>(Label3[k])})
                w->hide();
            g->addWidget(Label1[k], ligne, 0);
            g->addWidget(txtD1[k], ligne, 1, Qt::AlignTop);
            g->addWidget(Label3[k], ligne, 2, Qt::AlignTop);
            ++ligne;
        }
        // After the loop, ligne is the first unused row. Giving it all the stretch sends spare
        // height to the bottom and keeps the visible checks packed under the title.
        g->setRowStretch(ligne, 1);
        place->addWidget(p, 0, 0);
    }
    // The stretch of 1 gives the extra height to the panels, while the labels and the button added
    // below keep their natural height.
    v->addLayout(place, 1);
    // The settings the device could not set where the guide asks.
    lblEcarts = new QLabel(this);
    lblEcarts->setObjectName("lblEcarts");
    lblEcarts->setWordWrap(true);
    // A QLabel otherwise guesses whether its text is rich text. Plain text keeps characters such
    // as "<" literal and keeps the line feeds that separate the gaps.
    lblEcarts->setTextFormat(Qt::PlainText);
    lblEcarts->setMinimumWidth(420);
    lblEcarts->hide();
    v->addWidget(lblEcarts);
    // After the gaps, as on paper.
    lblNonFaits = new QLabel(this);
    lblNonFaits->setObjectName("lblNonFaits");
    lblNonFaits->setWordWrap(true);
    lblNonFaits->setTextFormat(Qt::PlainText);
    lblNonFaits->setMinimumWidth(420);
    lblNonFaits->hide();
    v->addWidget(lblNonFaits);
    // What the proposal leaves to the engineer, as page 1 says it.
    lblTemporisations = new QLabel(this);
    lblTemporisations->setObjectName("lblTemporisations");
    lblTemporisations->setWordWrap(true);
    lblTemporisations->setTextFormat(Qt::PlainText);
    lblTemporisations->setMinimumWidth(420);
    lblTemporisations->hide();
    v->addWidget(lblTemporisations);
    lblLigneChangee = new QLabel(this);
    lblLigneChangee->setObjectName("lblLigneChangee");
    lblLigneChangee->setWordWrap(true);
    lblLigneChangee->setTextFormat(Qt::PlainText);
    lblLigneChangee->setMinimumWidth(420);
    {
        QPalette rouge = lblLigneChangee->palette();
        // WindowText is the palette role a QLabel draws its text with. The palette is copied from
        // the label first, so its other colours stay unchanged.
        rouge.setColor(QPalette::WindowText, Qt::darkRed);
        lblLigneChangee->setPalette(rouge);
    }
    lblLigneChangee->hide();
    v->addWidget(lblLigneChangee);

    Command1 = new QPushButton(QStringLiteral("&OK"), this);
    Command1->setObjectName("Command1");
    Command1->setDefault(true);
    v->addWidget(Command1, 0, Qt::AlignHCenter);
    // The only way out handled in this class: reject() clicks this button too, so both paths run
    // through the same error trap.
    connect(Command1, &QPushButton::clicked, this, [this] { piegeErreur([&] { decharge(); }); });
}

// The order matters. The rows are shown or hidden first because adjustSize() measures only visible
// widgets, and the window is centred last because its position depends on its final size. The flag
// is set at the end, so an error thrown earlier leaves it untouched.
void frmDiagnostics::chargement() {
    piegeErreur([&] {
        setWindowTitle(titreFenetre());
        afficheDiagnostics();
        adjustSize();
        centreFeuille(this);
        core.diagnosticsAffiches = true;
    });
}

// Copies the current results into the panel of the selected model. Rows are switched both ways, so
// on a repeated call a check that now passes disappears again.
void frmDiagnostics::afficheDiagnostics() {
    const int m = selection.typeProtection;
    // Without a valid model there is no panel to fill, and index 0 holds null pointers. Nothing is
    // changed in that case.
    if (m < 1 || m > nombreModeles) return;
    panel3d1[m]->show();
    // A setting that was not computed passed no check.
    const bool verifie = reglagesEntiers();
    nonVerifie[m]->setVisible(!verifie);
    if (!verifie) {
        // These four labels sit outside the panels and may still hold text from an earlier call.
        // They are hidden before leaving, since none of it applies to a setting that was not
        // computed.
        lblNonFaits->hide();
        lblEcarts->hide();
        lblTemporisations->hide();
        lblLigneChangee->hide();
        return;
    }
    // A confirmed setting's checks are those of the line it was computed on,
    // as its pages print them; where that line has changed since, the window
    // says which line they were run on.
    const LigneDuReglage ligne(m, true);
    const QString anterieur = ligne.assise().phraseControles();
    lblLigneChangee->setText(anterieur);
    // An empty sentence means there is nothing to report about the line, and the label then takes
    // no space.
    lblLigneChangee->setVisible(!anterieur.isEmpty());
    bool discordance = false;
    const auto [premier, dernier] = numerosDiagnostics(m);
    for (int k = premier; k <= dernier; ++k) {
        // Check numbers start at 1 and the diag arrays at 0, so check 15 is read from index 14.
        const bool echoue = diag.diagDiscordance[k - 1];
        // Becomes true as soon as one check of this model has failed and stays true for the rest
        // of the loop. Failures outside the model's range are not counted.
        discordance = discordance || echoue;
        // The limit is written even for a check that passed; only the visibility below decides
        // what the user sees.
        formateTexte(txtD1[k], diag.diagLimite[k - 1]);
        Label1[k]->setVisible(echoue);
        txtD1[k]->setVisible(echoue);
        Label3[k]->setVisible(echoue);
    }
    // What follows the checks, as page 1 prints it.
    const VerdictReglage verdict = verdictReglage(m, discordance);
    // The accordance message follows the verdict and not merely the absence of failed rows,
    // because a check that could not run shows no row either.
    aucun[m]->setVisible(verdict.enAccord);
    // One gap per line; an empty list gives an empty text and the label is hidden.
    lblEcarts->setText(verdict.ecarts.join(QLatin1Char('\n')));
    lblEcarts->setVisible(!verdict.ecarts.isEmpty());
    // Checks that could not run leave no verdict of accordance.
    lblNonFaits->setText(verdict.nonFaits);
    lblNonFaits->setVisible(!verdict.nonFaits.isEmpty());
    lblTemporisations->setText(verdict.temporisations);
    lblTemporisations->setVisible(!verdict.temporisations.isEmpty());
}

// Goes through the button instead of the base class, so Escape triggers the same handler as OK.
// The base reject() is not called here.
void frmDiagnostics::reject() { Command1->click(); }

// Undoes what loading announced: the flag goes down and the button in the main window that stands
// for this one is released. The main window's controls may not exist, hence the test on the
// pointer.
void frmDiagnostics::dechargement() {
    core.diagnosticsAffiches = false;
    if (ControlesPrincipale* f = principale()) f->cmdDiagnostics->setChecked(false);
}
