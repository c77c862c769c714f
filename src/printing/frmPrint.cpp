/*
 * Builds a modal window that edits the print options and answers through core.numeroErreur. The
 * constructor lays out the widgets and connects them, without values; chargement then fills them
 * from options. Nothing goes back to options until valide(0), so a cancel has nothing to undo.
 * montreOptionsImpression runs the sequence, and its callers read core.numeroErreur once it
 * returns.
 */
#include "printing/frmPrint.h"
#include "core/erreurs.h"
#include "core/messages.h"
#include "core/options.h"
#include "core/outils.h"
#include "core/variables.h"
#include "core/selection.h"
#include "core/modeles.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

frmPrint::frmPrint() {
    setObjectName(QStringLiteral("frmPrint"));
    auto* principal = new QVBoxLayout(this);

    auto* haut = new QHBoxLayout;
    auto* marque = new QLabel(QStringLiteral("VELDRA"), this);
    marque->setObjectName(QStringLiteral("lblVeldra"));
    QFont f = marque->font();
    f.setBold(true);
    f.setItalic(true);
    f.setPointSize(f.pointSize() + 4);
    marque->setFont(f);
    haut->addWidget(marque);
    haut->addStretch();
    auto* libelleCopies = new QLabel(QStringLiteral("Number of copies"), this);
    haut->addWidget(libelleCopies);
    txtcopies = new BoiteTexte(this, QStringLiteral("#0"));
    txtcopies->setObjectName(QStringLiteral("txtcopies"));
    txtcopies->setMaximumWidth(60);
    libelleCopies->setBuddy(txtcopies);
    haut->addWidget(txtcopies);
    principal->addLayout(haut);

    auto* trait = new QFrame(this);
    trait->setFrameShape(QFrame::HLine);
    trait->setFrameShadow(QFrame::Sunken);
    principal->addWidget(trait);

    auto* cadres = new QHBoxLayout;
    auto* cadrePrint = new QGroupBox(QStringLiteral("Print"), this);
    auto* vPrint = new QVBoxLayout(cadrePrint);
    // The order is the index used in options.partiesImprimees, and chargement hides index 2, the
    // settings; a part moved here must move there too.
    const char* parties[] = {"Drawing + diagnostics", "line and relay characteristics", "Relay settings"};
    for (int i = 0; i < 3; ++i) {
        chkpart[i] = new QCheckBox(QString::fromUtf8(parties[i]), cadrePrint);
        chkpart[i]->setObjectName(nomIndexe(QStringLiteral("chkpart"), i));
        vPrint->addWidget(chkpart[i]);
    }
    cadres->addWidget(cadrePrint);
    auto* cadreOptions = new QGroupBox(QStringLiteral("Options ..."), this);
    auto* vOptions = new QVBoxLayout(cadreOptions);
    chkblack = new QCheckBox(QStringLiteral("Colour"), cadreOptions);
    chkblack->setObjectName(QStringLiteral("chkblack"));
    chknodots = new QCheckBox(QStringLiteral("full line"), cadreOptions);
    chknodots->setObjectName(QStringLiteral("chknodots"));
    vOptions->addWidget(chkblack);
    vOptions->addWidget(chknodots);
    vOptions->addStretch();
    cadres->addWidget(cadreOptions);
    principal->addLayout(cadres);

    auto* boutons = new QHBoxLayout;
    boutons->addStretch();
    const char* legendes[] = {"&OK", "cancel"};
    for (int i = 0; i < 2; ++i) {
        cmd[i] = new QPushButton(QString::fromUtf8(legendes[i]), this);
        cmd[i]->setObjectName(nomIndexe(QStringLiteral("cmd"), i));
        // Without this a focused button would take over as default; Enter stays with cmd[0], set
        // below.
        cmd[i]->setAutoDefault(false);
        boutons->addWidget(cmd[i]);
        // i is captured by value because the loop variable is gone when the click comes: 0
        // accepts, 1 cancels.
        connect(cmd[i], &QPushButton::clicked, this, [this, i] { valide(i); });
    }
    cmd[0]->setDefault(true);
    principal->addLayout(boutons);

    connect(txtcopies, &BoiteTexte::priseFocus, this, [this] { selectionneTout(txtcopies); });
    connect(txtcopies, &BoiteTexte::perteFocus, this, [this] { copiesPerdFocus(); });
    for (QCheckBox* c : chkpart) connect(c, &QCheckBox::toggled, this, [this] { activeOk(); });
}

void frmPrint::activeOk() {
    // OK prints: it waits until a part offered is ticked (the superposition
    // prints its settings sheet whatever is ticked).
    const bool partie = core.modeSuperposition || std::any_of(chkpart.begin(), chkpart.end(), [](const QCheckBox* c) {
                            // isHidden, not isVisible: chargement calls this before the window is
                            // shown, when isVisible is still false for every box. With only the
                            // settings ticked and their box hidden, OK stays disabled.
                            return !c->isHidden() && c->isChecked();
                        });
    cmd[0]->setEnabled(partie);
    cmd[0]->setToolTip(partie ? QString() : QStringLiteral("Tick what to print: the drawing, the line or the settings."));
}

void frmPrint::chargement() {
    piegeErreur([&] {
        setWindowTitle(nomProduit + QStringLiteral(" : imprimer"));
        if (options.nombreCopies == 0) options.nombreCopies = 1;
        formateTexte(txtcopies, double(options.nombreCopies));
        // The box reads "Colour" while the option means black, so the value is inverted here and
        // again in valide.
        chkblack->setChecked(!options.impressionNoir);
        chknodots->setChecked(options.traitPlein);
        for (int i = 0; i < 3; ++i) chkpart[i]->setChecked(options.partiesImprimees[i]);

        // The superposition never offers the settings; otherwise the relay model decides, and they
        // stay offered when no model is found.
        bool reglagesVisibles = true;
        if (core.modeSuperposition) {
            reglagesVisibles = false;
        } else {
            if (const ModeleRelais* m = modeleRelais(selection.typeProtection))
                reglagesVisibles = m->reglagesImprimables();
        }
        chkpart[2]->setVisible(reglagesVisibles);
        // Called directly, after the box is shown or hidden: toggled fires only when a tick
        // changes, and never for a change of visibility.
        activeOk();
        adjustSize();
        centreFeuille(this);
    });
}

// Brings the count shown into 1 to 999 when the field is left: 0 becomes 1, 1200 becomes 999. A
// fraction such as 2.6 stays as typed until valide rounds it.
void frmPrint::copiesPerdFocus() {
    sauf([&] {
        const double n = litNombre(txtcopies);
        if (n < 1)
            formateTexte(txtcopies, 1.0);
        else if (n > 999)
            formateTexte(txtcopies, 999.0);
    });
}

void frmPrint::valide(int index) {
    if (index == 0) {
        piegeErreur([&] {
            // The copies count ends between 1 and 999; a text that is not a
            // number keeps the count as it was.
            double n = options.nombreCopies;
            sauf([&] { n = litNombre(txtcopies); });
            // Clamped again because Enter can press OK while the field still has the focus.
            // Rounding comes first: 0.4 gives 0, then 1; 2.6 gives 3.
            options.nombreCopies = versEntier(std::clamp(std::nearbyint(n), 1.0, 999.0));
            options.impressionNoir = !chkblack->isChecked();
            options.traitPlein = chknodots->isChecked();
            // A hidden settings box is stored too, with the tick it was loaded with, so the choice
            // survives for a relay that offers it.
            for (int i = 0; i < 3; ++i) options.partiesImprimees[i] = chkpart[i]->isChecked();
        });
        core.numeroErreur = 0;
    } else {
        core.numeroErreur = -1;
    }
    decharge();
}

// Goes through the button so that Escape follows the same path as a click: valide(1), then the
// unloading.
void frmPrint::reject() { cmd[1]->click(); }

bool frmPrint::refuseFermeture() {
    // The close box cancels, as the cancel button does.
    core.numeroErreur = -1;
    return false;
}

void montreOptionsImpression() {
    decharge<frmPrint>();
    frmPrint* f = charge<frmPrint>();
    placeDevant(f, QApplication::activeModalWidget());
    montreModal(f);
    // Left without an answer (hidden, not unloaded): as the close box.
    if (estChargee<frmPrint>()) {
        // f is used only while the form is still loaded, since valide unloads it; the test also
        // keeps the 0 of an accepted window from being overwritten by -1.
        f->refuseFermeture();
        decharge<frmPrint>();
    }
}
