/*
 * Builds the start window, where the user names one relay setting, or two to superpose, and opens
 * it. One eventFilter serves the window and its children: focus changes become entreBoite and
 * quitteBoite, Enter and Escape become Open and Leave, and a press on a tab switches the page.
 * Leaving a box copies its name into the shared selection and may empty the boxes that depend on
 * it. ouvre reads the boxes afresh into the two identities of superpo, then asks for the relay
 * model. nomsAttendus tells which substations lack a name, for the Open button, the message line
 * and ouvre alike.
 */
#include "app/fenetre_titre.h"
#include "core/erreurs.h"
#include "core/messages.h"
#include "core/outils.h"
#include "core/variables.h"
#include "network/calcul.h"
#include "network/frmReseauOptions.h"
#include "persistence/choix_protection.h"
#include "core/selection.h"
#include "persistence/frmSupprimerPoste.h"
#include "relaycalc/fiches.h"
#include "superposition/etat_superposition.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace {

// Blanks count as filled here, whereas nomsAttendus trims the text first and takes a name of
// blanks as missing.
bool rempli(const QComboBox* b) { return !b->currentText().isEmpty(); }

// No chosen entry: list index -1 and an empty text.
void aucuneEntree(QComboBox* b) {
    b->setCurrentIndex(-1);
    if (b->isEditable()) b->setEditText(QString());
}

// An editable box keeps its list index and loses only its text, where aucuneEntree resets both; a
// fixed list has no text of its own and is emptied through the index.
void vide(QComboBox* b) {
    if (b->isEditable()) b->setEditText(QString());
    else b->setCurrentIndex(-1);
}

// Relay number of a number box: exactly "1" to "6", else 0.
int16_t numeroDe(const QComboBox* b) {
    // The whole text must match, so "3" gives 3 while "03", "7" and an empty box give 0.
    const QString t = b->currentText();
    for (int16_t n = 1; n <= 6; ++n)
        if (t == QString::number(n)) return n;
    return 0;
}

QComboBox* boiteNom(QWidget* parent, const char* nom, bool editable) {
    auto* b = new QComboBox(parent);
    b->setObjectName(QString::fromUtf8(nom));
    b->setEditable(editable);
    // The lists stay empty: typed names are never added to them.
    b->setInsertPolicy(QComboBox::NoInsert);
    b->setMinimumWidth(260);
    if (editable) b->setCurrentIndex(-1);
    return b;
}

QLabel* etiquette(QWidget* parent, const char* nom, const char* texte, QWidget* boite) {
    auto* l = new QLabel(QString::fromUtf8(texte), parent);
    l->setObjectName(QString::fromUtf8(nom));
    // The buddy turns the letter after "&" in the caption into a shortcut that moves the focus to
    // the box; a caption without "&" gives no shortcut.
    l->setBuddy(boite);
    return l;
}

}  // namespace

frmtitre::frmtitre() {
    setObjectName("frmtitre");
    auto* v = new QVBoxLayout(this);
    // A dialog of fixed size, as the main window: the window manager gives
    // it no resize handle, which would read as a cut under its buttons.
    v->setSizeConstraint(QLayout::SetFixedSize);

    auto* barre = new QMenuBar(this);
    a_propos = barre->addAction(QStringLiteral("&About..."));
    a_propos->setObjectName("a_propos");
    v->setMenuBar(barre);

    auto* titre = new QLabel(nomProduit, this);
    titre->setObjectName("Label1");
    QFont grand = titre->font();
    grand.setPointSize(grand.pointSize() + 8);
    grand.setBold(true);
    titre->setFont(grand);
    v->addWidget(titre, 0, Qt::AlignHCenter);
    auto* sousTitre =
        new QLabel(QStringLiteral("Réglage des protections de distance des lignes 63 à 400 kV"), this);
    sousTitre->setObjectName("Label2");
    v->addWidget(sousTitre, 0, Qt::AlignHCenter);
    auto* trait = new QFrame(this);
    trait->setObjectName("Line1");
    trait->setFrameShape(QFrame::HLine);
    trait->setFrameShadow(QFrame::Sunken);
    v->addWidget(trait);

    Status = new QLabel(this);
    Status->setObjectName("Status");
    // A label paints no background by default: without this the grey of the palette would not show
    // behind the white text.
    Status->setAutoFillBackground(true);
    QPalette p = Status->palette();
    p.setColor(QPalette::Window, QColor(128, 128, 128));
    p.setColor(QPalette::WindowText, Qt::white);
    Status->setPalette(p);
    Status->setMargin(3);
    // Its place stays reserved while it is hidden and a message wraps in
    // it: the window keeps its size and its buttons their place as
    // messages come and go.
    gardePlace(Status);
    Status->hide();
    v->addWidget(Status);

    // The two pages, stacked.
    auto* cadrePages = new QFrame(this);
    cadrePages->setObjectName("Shape1");
    cadrePages->setFrameShape(QFrame::Box);
    pages = new QStackedLayout(cadrePages);
    for (int i = 0; i < 2; ++i) {
        options[i] = new QFrame(cadrePages);
        options[i]->setObjectName(nomIndexe("options", i));
        pages->addWidget(options[i]);
    }
    // One row a name: the box, its caption, whether the box takes typing.
    struct Rang {
        // The box and the caption are references to the window's own members, so filling a row
        // sets the member itself and not a copy.
        QComboBox*& boite;
        QLabel*& libelle;
        const char* nomBoite;
        const char* nomLibelle;
        const char* texte;
        bool modifiable;
    };
    const auto remplitPage = [](QWidget* page, std::initializer_list<Rang> rangs) {
        auto* g = new QGridLayout(page);
        int i = 0;
        for (const Rang& r : rangs) {
            // These members have no initial value in the class, so nothing may read them before
            // this loop has run for their page. Each name takes one grid row in the order given:
            // the third entry, substation C, lands in row 2.
            r.boite = boiteNom(page, r.nomBoite, r.modifiable);
            r.libelle = etiquette(page, r.nomLibelle, r.texte, r.boite);
            g->addWidget(r.libelle, i, 0);
            g->addWidget(r.boite, i, 1);
            ++i;
        }
    };
    remplitPage(options[0], {{txtposte, lblPoste, "txtposte", "lblPoste", "Name of substation  &A ", true},
                             {txtDépart, lblDépart, "txtDépart", "lblDépart", "Name of substation &B", true},
                             {txtPiquage, lblPiquage, "txtPiquage", "lblPiquage", "Name of substation  C", true},
                             {txtProtection, lblProtection, "txtProtection", "lblProtection", "Name of the relay", true},
                             {txtnuméro, lblnuméro, "txtnuméro", "lblnuméro", "Number of the r&elay", false}});
    // Unlike the first page, the relay box here is a fixed list, so it has no line edit: code that
    // goes through lineEdit() must expect null for it as well as for the two number boxes.
    remplitPage(options[1],
                {{txtposte2, lblPoste2, "txtposte2", "lblPoste2", "Name of substation  &A", true},
                 {txtdépart2, lblDépart2, "txtdépart2", "lblDépart2", "Name of substation &B", true},
                 {txtPiquage2, lblPiquage2, "txtPiquage2", "lblPiquage2", "Name of substation  &C", true},
                 {txtProtection2, lblProtection2, "txtProtection2", "lblProtection2", "Name of the relay", false},
                 {txtnuméro2, lblnuméro2, "txtnuméro2", "lblnuméro2", "Number of the r&elay", false}});
    for (QComboBox* b : {txtnuméro, txtnuméro2}) b->hide();
    // A hint, not a name: the relay is chosen once Open is pressed.
    txtProtection->lineEdit()->setPlaceholderText(QStringLiteral("click on open"));
    for (QLabel* l : {lblnuméro, lblnuméro2}) l->hide();
    // Tabs along the lower edge of the pages, joined to it.
    auto* pagesEtOnglets = new QVBoxLayout;
    pagesEtOnglets->setSpacing(0);
    pagesEtOnglets->addWidget(cadrePages);
    auto* onglets = new QHBoxLayout;
    onglets->setSpacing(0);
    const char* titres[] = {"Substation 1", "Substation 2"};
    for (int i = 0; i < 2; ++i) {
        Onglet[i] = new QFrame(this);
        Onglet[i]->setObjectName(nomIndexe("Onglet", i));
        Onglet[i]->setCursor(Qt::PointingHandCursor);
        auto* h = new QHBoxLayout(Onglet[i]);
        h->setContentsMargins(10, 3, 10, 3);
        TitreOnglet[i] = new QLabel(QString::fromUtf8(titres[i]), Onglet[i]);
        TitreOnglet[i]->setObjectName(nomIndexe("TitreOnglet", i));
        h->addWidget(TitreOnglet[i]);
        // Both tabs start as not current. The first one is marked by the changeOnglet(0) in
        // chargement.
        marqueOnglet(Onglet[i], TitreOnglet[i], false);
        onglets->addWidget(Onglet[i]);
        Onglet[i]->installEventFilter(this);
        TitreOnglet[i]->installEventFilter(this);
    }
    onglets->addStretch();
    pagesEtOnglets->addLayout(onglets);
    v->addLayout(pagesEtOnglets);
    Onglet[1]->hide();

    chksuperposer = new QCheckBox(QStringLiteral("superpose two relays"), this);
    chksuperposer->setObjectName("chksuperposer");
    chksuperposer->hide();
    v->addWidget(chksuperposer);

    auto* boutons = new QHBoxLayout;
    cmdOK = new QPushButton(QStringLiteral("&Open"), this);
    cmdOK->setObjectName("cmdOK");
    cmdSupprimer = new QPushButton(QStringLiteral("&delete"), this);
    cmdSupprimer->setObjectName("cmdSupprimer");
    cmdSupprimer->hide();
    cmdQuitter = new QPushButton(QStringLiteral("&Leave"), this);
    cmdQuitter->setObjectName("cmdQuitter");
    // Enter and Escape are the window's own keys (eventFilter).
    for (QPushButton* b : {cmdOK, cmdSupprimer, cmdQuitter}) b->setAutoDefault(false);
    boutons->addWidget(cmdOK);
    boutons->addWidget(cmdSupprimer);
    boutons->addStretch();
    boutons->addWidget(cmdQuitter);
    v->addLayout(boutons);

    // boiteDe searches this list to recognise a box, so a box left out of it would get neither
    // entry nor exit handling.
    boites = {txtposte, txtDépart, txtPiquage, txtProtection, txtnuméro,
              txtposte2, txtdépart2, txtPiquage2, txtProtection2, txtnuméro2};

    connect(cmdOK, &QPushButton::clicked, this, [this] { ouvre(); });
    connect(cmdQuitter, &QPushButton::clicked, this, [this] { quitte(); });
    connect(cmdSupprimer, &QPushButton::clicked, this, [this] { supprime(); });
    connect(chksuperposer, &QCheckBox::toggled, this, [this] { superposeChange(); });
    connect(a_propos, &QAction::triggered, this, [] { afficheAPropos(); });
    // activated is emitted for a choice made by the user and not for a change made by code, so
    // emptying a relay box from here does not run choisitEntree.
    for (QComboBox* b : {txtProtection, txtProtection2})
        connect(b, &QComboBox::activated, this, [this, b] { choisitEntree(b); });
    for (QComboBox* b : {txtposte, txtDépart, txtPiquage, txtProtection, txtposte2, txtdépart2, txtPiquage2})
        if (QLineEdit* e = b->lineEdit())
            connect(e, &QLineEdit::textChanged, this, [this, e] { nettoieNom(e); });
    // Typed, chosen from a list, emptied by another box or put back after a
    // cancelled choice: Open follows the names as they stand.
    for (QComboBox* b : {txtposte, txtDépart, txtProtection, txtposte2, txtdépart2, txtProtection2})
        connect(b, &QComboBox::currentTextChanged, this, [this] { regleOuverture(); });

    // Every key reaches the window first; the boxes report their focus.
    installEventFilter(this);
    // findChildren goes down through all levels and so reaches the line edits inside the editable
    // boxes. The tabs already have the filter, but Qt keeps a single installation per object, so
    // their events still arrive once. A widget created after this line would go unfiltered.
    for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
}

void frmtitre::chargement() {
    piegeErreur([&] {
        setWindowTitle(nomProduit);
        // The order matters: the height reserved for messages enters the window's size, and
        // centring needs the final size.
        reserveStatut();
        adjustSize();
        centreFeuille(this);
        changeOnglet(0);
        regleOuverture();
    });
}

void frmtitre::changeOnglet(int16_t n) {
    piegeErreur([&] {
        // The check comes before n is used as an index, as each array holds two entries.
        if (n < 0 || n > 1) leveErreur(errIndice);
        pages->setCurrentWidget(options[n]);
        options[n]->setEnabled(true);
        Onglet[n]->raise();
        marqueOnglet(Onglet[n], TitreOnglet[n], true);
        // Calling this for the page already in front, as chargement does with 0, must not disable
        // what was just enabled. Going from page 0 to 1 disables page 0 and unmarks its tab;
        // ongletCourant is updated last because this branch needs the old value.
        if (ongletCourant != n) {
            options[ongletCourant]->setEnabled(false);
            Onglet[ongletCourant]->lower();
            marqueOnglet(Onglet[ongletCourant], TitreOnglet[ongletCourant], false);
        }
        ongletCourant = n;
    });
}

// An event can be addressed to an editable box or to the line edit inside it, and both must lead
// to the same box. Any other object gives null, which eventFilter takes as "not a name box".
QComboBox* frmtitre::boiteDe(QObject* o) const {
    for (QComboBox* b : boites)
        if (o == b || (b->lineEdit() && o == b->lineEdit())) return b;
    return nullptr;
}

bool frmtitre::eventFilter(QObject* o, QEvent* e) {
    switch (e->type()) {
    case QEvent::KeyPress: {
        const int touche = static_cast<QKeyEvent*>(e)->key();
        while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
        // Enter opens from whichever control has the focus and is consumed, so that control does
        // not act on it as well. With Open disabled the key goes on to the control.
        if ((touche == Qt::Key_Return || touche == Qt::Key_Enter) && cmdOK->isEnabled()) {
            cmdOK->click();
            return true;
        }
        if (touche == Qt::Key_Escape) {
            cmdQuitter->click();
            return true;
        }
        break;
    }
    case QEvent::FocusIn:
    case QEvent::FocusOut: {
        // Opening a list or switching to another program is not a change of
        // box.
        const Qt::FocusReason r = static_cast<QFocusEvent*>(e)->reason();
        if (r == Qt::PopupFocusReason || r == Qt::ActiveWindowFocusReason) break;
        // Entry and exit are told apart by the event type. Moving from one box to another gives
        // the exit of the first, which stores its name, and the entry of the second, which sets
        // the message.
        if (QComboBox* b = boiteDe(o)) {
            if (e->type() == QEvent::FocusIn) entreBoite(b);
            else quitteBoite(b);
        }
        break;
    }
    case QEvent::MouseButtonPress:
        // The caption covers part of its tab and receives the presses made on it, so both the
        // frame and the label are tested.
        for (int i = 0; i < 2; ++i)
            if (o == Onglet[i] || o == TitreOnglet[i]) {
                changeOnglet(static_cast<int16_t>(i));
                return true;
            }
        break;
    default: break;
    }
    return Feuille::eventFilter(o, e);
}

void frmtitre::montreStatut(bool montre, const QString& texte) {
    // The text argument is ignored when the line is hidden, so callers can pass a condition
    // together with the message that goes with it.
    if (montre) Status->setText(texte);
    Status->setVisible(montre);
}

// This governs only whether the button can be pressed; superposeChange governs whether it is
// visible.
void frmtitre::etatSuppression() { cmdSupprimer->setEnabled(!core.nouvelleSelection); }

void frmtitre::regleOuverture() {
    // The relay box only carries a name: the model is chosen after Open.
    const bool page1 = nomsAttendus(0).isEmpty();
    const bool page2 = nomsAttendus(1).isEmpty() && rempli(txtProtection2);
    // The second page counts only while superposition is ticked: with A and B named on page one
    // and the box clear, Open is enabled even though page two is empty.
    cmdOK->setEnabled(page1 && (!chksuperposer->isChecked() || page2));
}

void frmtitre::reserveStatut() {
    // Laid out at the width the boxes give the window.
    layout()->activate();
    // Measuring puts each message into the label in turn, so the current text is kept aside and
    // put back afterwards.
    const QString garde = Status->text();
    // The floor is one line of text plus both margins: a font 16 pixels high with the margin of 3
    // gives 22.
    int hauteur = Status->fontMetrics().height() + 2 * Status->margin();
    // chargement calls this while the boxes are still empty, so nomsAttendus returns its longest
    // form, the one that names both substations.
    for (const QString& t : {nomsAttendus(0), nomsAttendus(1),
                             QStringLiteral("Tu dois sélectionner un poste et un départ préalablement"),
                             QStringLiteral("tu dois utiliser des postes existants "),
                             QStringLiteral("A name holds %1 characters at most: the rest is left out.")
                                 .arg(longueurMaxNom)}) {
        Status->setText(t);
        hauteur = std::max(hauteur, Status->heightForWidth(Status->width()));
    }
    Status->setText(garde);
    Status->setMinimumHeight(hauteur);
}

// An empty result means that both names are given, and callers test for exactly that. With A named
// and B blank on page 0, the result is the message asking for a "départ" alone.
QString frmtitre::nomsAttendus(int page) const {
    // Inside this method the lambda hides the function vide above: it tests a box and does not
    // empty it.
    const auto vide = [](const QComboBox* b) { return b->currentText().trimmed().isEmpty(); };
    const bool a = vide(page == 0 ? txtposte : txtposte2), b = vide(page == 0 ? txtDépart : txtdépart2);
    if (!a && !b) return {};
    const QString tu = page == 0 ? QStringLiteral("Tu") : QStringLiteral("tu");
    if (a && b) return tu + QStringLiteral(" dois sélectionner un poste et un départ préalablement");
    if (a) return tu + QStringLiteral(" dois sélectionner un poste préalablement");
    return tu + QStringLiteral(" dois sélectionner un départ préalablement");
}

void frmtitre::entreBoite(QComboBox* b) {
    piegeErreur([&] {
        // The message names the boxes of its page still empty.
        const auto attendus = [&](int page) {
            const QString t = nomsAttendus(page);
            montreStatut(!t.isEmpty(), t);
        };
        if (b == txtProtection || b == txtProtection2) {
            core.modeSuperposition = chksuperposer->isChecked();
            const int page = b == txtProtection ? 0 : 1;
            QComboBox* a = page == 0 ? txtposte : txtposte2;
            QComboBox* d = page == 0 ? txtDépart : txtdépart2;
            // The names of this page become the selection and also the reference that quitteBoite
            // compares with. Both pages share that reference, so it has to follow the page in use.
            selection.nomPoste = posteLaisse = a->currentText();
            selection.nomDepart = departLaisse = d->currentText();
            selection.nomPiquage = (page == 0 ? txtPiquage : txtPiquage2)->currentText();
            attendus(page);
            // The second relay box is a list that is never filled.
            if (page == 1 && !rempli(txtProtection2))
                montreStatut(true, QStringLiteral("tu dois utiliser des postes existants "));
            regleOuverture();
            return;
        }
        // The number boxes are fixed lists and have no line edit to select in.
        if (b->lineEdit()) selectionneTout(b->lineEdit());
        if (b == txtposte || b == txtposte2 || b == txtnuméro || b == txtnuméro2) {
            montreStatut(false);
        } else if (b == txtDépart) {
            montreStatut(!rempli(txtposte), QStringLiteral("Tu dois sélectionner un poste préalablement"));
        } else if (b == txtdépart2) {
            montreStatut(!rempli(txtposte2), QStringLiteral("tu dois sélectionner un poste préalablement"));
        } else if (b == txtPiquage) {
            // Substation C comes after A and B, so both are checked here, while the entry of a B
            // box checks only A.
            attendus(0);
        } else if (b == txtPiquage2) {
            attendus(1);
        }
    });
}

void frmtitre::quitteBoite(QComboBox* b) {
    // Closing the window takes the focus away too: that is no leaving of a
    // box (it would overwrite the model name just chosen).
    if (dechargee()) return;
    piegeErreur([&] {
        // Another name than the one last left: a name given where none was
        // (nor blanks, which name nothing) changes nothing that follows it.
        const auto change = [](const QComboBox* boite, const QString& laisse) {
            // With "X" left earlier, "Y" in the box counts as a change; with nothing or only
            // blanks left earlier, it does not.
            return !laisse.trimmed().isEmpty() && boite->currentText() != laisse;
        };
        if (b == txtposte) {
            if (change(txtposte, posteLaisse)) {
                vide(txtDépart);
                vide(txtPiquage);
                aucuneEntree(txtProtection);
            }
            // Stored after the emptying, so departLaisse becomes empty together with its box. The
            // next name typed for substation B is then taken as a first name and empties nothing.
            selection.nomPoste = posteLaisse = txtposte->currentText();
            selection.nomDepart = departLaisse = txtDépart->currentText();
            selection.nomPiquage = txtPiquage->currentText();
            etatSuppression();
        } else if (b == txtDépart) {
            // A new substation B drops C and the relay, which come after it, but leaves A alone.
            if (change(txtDépart, departLaisse)) {
                vide(txtPiquage);
                aucuneEntree(txtProtection);
            }
            selection.nomDepart = departLaisse = txtDépart->currentText();
            selection.nomPiquage = txtPiquage->currentText();
            etatSuppression();
        } else if (b == txtPiquage) {
            selection.nomPiquage = txtPiquage->currentText();
            etatSuppression();
        } else if (b == txtProtection) {
            core.modeSuperposition = chksuperposer->isChecked();
            selection.nomProtection = txtProtection->currentText();
            // The index is -1 when no list entry is current, as with a name that was simply typed.
            selection.indexProtection = static_cast<int16_t>(txtProtection->currentIndex());
            etatSuppression();
        } else if (b == txtnuméro) {
            selection.numeroProtection = numeroDe(txtnuméro);
        } else if (b == txtposte2) {
            if (change(txtposte2, posteLaisse)) {
                vide(txtdépart2);
                vide(txtPiquage2);
                aucuneEntree(txtProtection2);
            }
            // The second page writes into the same selection as the first. ouvre later puts the
            // first page's names back, so these do not outlast the opening.
            selection.nomPoste = posteLaisse = txtposte2->currentText();
        } else if (b == txtdépart2) {
            selection.nomDepart = departLaisse = txtdépart2->currentText();
        } else if (b == txtPiquage2) {
            selection.nomPiquage = txtPiquage2->currentText();
        } else if (b == txtProtection2) {
            // Passing through an empty second relay box must not erase the relay name recorded
            // earlier.
            if (rempli(txtProtection2)) {
                selection.nomProtection = txtProtection2->currentText();
                selection.indexProtection = static_cast<int16_t>(txtProtection2->currentIndex());
            }
        } else if (b == txtnuméro2) {
            // ouvre copies no number for the second setting, so the number has to be stored in its
            // identity here.
            superpo.identite2.numeroProtection = numeroDe(txtnuméro2);
        }
    });
}

void frmtitre::choisitEntree(QComboBox* b) {
    piegeErreur([&] {
        const QString r = b->currentText();
        // A number only makes sense for an existing relay: it stays hidden for an empty choice and
        // for the entry that stands for a new one.
        const bool montre = !r.isEmpty() && r != QStringLiteral("(Nouvelle Protection)");
        if (b == txtProtection) {
            txtnuméro->setVisible(montre);
            lblnuméro->setVisible(montre);
        } else {
            txtnuméro2->setVisible(montre);
            lblnuméro2->setVisible(montre);
        }
    });
}

// A name is one line of at most longueurMaxNom characters; the user is told
// when typing or pasting went past that.
void frmtitre::nettoieNom(QLineEdit* nom) {
    QString t = nomSurUneLigne(nom->text());
    const bool tropLong = t.size() > longueurMaxNom;
    // The length counts UTF-16 units, and a character made of two units must not be cut in half.
    // If the limit were 10 and the unit at index 9 opened such a pair, the name would be cut to 9.
    if (tropLong) t.truncate(t.at(longueurMaxNom - 1).isHighSurrogate() ? longueurMaxNom - 1 : longueurMaxNom);
    if (t != nom->text()) {
        // setText moves the cursor to the end, so its position is read first and then limited to
        // the new length.
        const int curseur = nom->cursorPosition();
        // This emits textChanged and runs the method again from inside; that run finds a clean
        // text and changes nothing, which ends the recursion.
        nom->setText(t);
        nom->setCursorPosition(std::min(curseur, int(t.size())));
    }
    if (tropLong)
        montreStatut(true, QStringLiteral("A name holds %1 characters at most: the rest is left out.")
                               .arg(longueurMaxNom));
}

// Does nothing unless the start window is loaded, so it can be called at any time.
void grisSuppressionTitre() {
    if (estChargee<frmtitre>()) charge<frmtitre>()->cmdSupprimer->setEnabled(false);
}

void frmtitre::superposeChange() {
    piegeErreur([&] {
        const bool coche = chksuperposer->isChecked();
        Onglet[1]->setVisible(coche);
        core.modeSuperposition = coche;
        cmdSupprimer->setVisible(!coche);
        // Ticking and clearing the box both start the naming afresh: all substations and relays of
        // the two pages are emptied.
        for (QComboBox* b : {txtposte, txtDépart, txtPiquage, txtposte2, txtdépart2, txtPiquage2}) vide(b);
        aucuneEntree(txtProtection);
        aucuneEntree(txtProtection2);
        // The second tab may just have been hidden, so the first page must come back to the front.
        changeOnglet(0);
    });
}

void frmtitre::supprime() {
    piegeErreur([&] {
        montreModal(charge<frmSupprimerPoste>());
        regleOuverture();
    });
}

void frmtitre::quitte() {
    // The request is recorded before the unload, so that code run by the closing already finds it
    // set.
    core.demandeQuitter = true;
    decharge();
}

bool frmtitre::nomManquant() {
    const bool superpose = chksuperposer->isChecked();
    // Without superposition only page 0 is examined. The first page with a missing name ends the
    // search, so page one is reported before page two.
    for (int page = 0; page < (superpose ? 2 : 1); ++page) {
        const QString texte = nomsAttendus(page);
        if (texte.isEmpty()) continue;
        QComboBox* a = page == 0 ? txtposte : txtposte2;
        QComboBox* b = page == 0 ? txtDépart : txtdépart2;
        // The page must be in front before its box is given the focus, because changeOnglet keeps
        // the other page disabled and a disabled widget cannot take it.
        if (ongletCourant != page) changeOnglet(int16_t(page));
        (a->currentText().trimmed().isEmpty() ? a : b)->setFocus(Qt::OtherFocusReason);
        // After the box's own entry, which sets the message line too.
        montreStatut(true, texte);
        return true;
    }
    return false;
}

void frmtitre::ouvre() {
    piegeErreur([&] {
        if (nomManquant()) return;
        // Cleared so that a nonzero value after choisitProtection can only come from this opening.
        core.numeroErreur = 0;
        core.modeSuperposition = chksuperposer->isChecked();
        // mnuChangerPoste_Click in the main window clears the same three flags when the user
        // leaves for another substation; keep the two places in step.
        core.traceInitialise = false;
        core.fenetreInitialisee = false;
        core.metriquesInitialisees = false;

        // The names come from the boxes and not from the selection, which may hold those of the
        // second page if that was the last one visited.
        IdentiteReglage& r1 = superpo.identite1;
        r1.nomPoste = txtposte->currentText();
        r1.nomDepart = txtDépart->currentText();
        r1.nomPiquage = txtPiquage->currentText();
        r1.nomProtection = txtProtection->currentText();
        r1.indexProtection = static_cast<int16_t>(txtProtection->currentIndex());
        // The number was already converted when its box was left, with 0 for none.
        r1.numeroProtection = selection.numeroProtection;

        IdentiteReglage& r2 = superpo.identite2;
        r2.nomPoste = txtposte2->currentText();
        r2.nomDepart = txtdépart2->currentText();
        r2.nomPiquage = txtPiquage2->currentText();
        r2.nomProtection = txtProtection2->currentText();
        r2.indexProtection = static_cast<int16_t>(txtProtection2->currentIndex());

        // The selection in front keeps its line in its record.
        quitteSelection();
        // The first setting takes over the selection only once quitteSelection has dealt with the
        // previous one; swapping the two would make it work on the new names.
        selection.nomPoste = r1.nomPoste;
        selection.nomDepart = r1.nomDepart;
        selection.nomPiquage = r1.nomPiquage;
        selection.nomProtection = r1.nomProtection;
        selection.indexProtection = r1.indexProtection;
        // Naming a substation C sets lignePiquee, on which the main window offers "three ended
        // line" and greys "two ended line".
        selection.lignePiquee = !selection.nomPiquage.isEmpty();

        choisitProtection(false);
        // A cancelled choice leaves every box as it was: Open is pressed
        // again as it stands.
        if (core.numeroErreur != 0) return;
        if (core.modeSuperposition)
            commenceLigne(selection.lignePiquee);
        else
            entreSelection(selection.lignePiquee);
        // Reached only after a completed choice: the return above leaves the flag unset and the
        // window open.
        core.choixFait = true;
        decharge();
        // The main window's network options are loaded for the selection
        // now in front: a window still loaded for the selection before (its
        // settings could not be computed, so nothing unloaded it) would show
        // that selection's line, and its OK would store it for this one.
        if (!core.modeSuperposition) ::decharge<frmRéseauOptions>();
        charge<frmRéseauOptions>();
    });
}
