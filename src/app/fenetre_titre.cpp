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

bool rempli(const QComboBox* b) { return !b->currentText().isEmpty(); }

// No chosen entry: list index -1 and an empty text.
void aucuneEntree(QComboBox* b) {
    b->setCurrentIndex(-1);
    if (b->isEditable()) b->setEditText(QString());
}

void vide(QComboBox* b) {
    if (b->isEditable()) b->setEditText(QString());
    else b->setCurrentIndex(-1);
}

// Relay number of a number box: exactly "1" to "6", else 0.
int16_t numeroDe(const QComboBox* b) {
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
    Status->setAutoFillBackground(true);
    QPalette p = Status->palette();
    p.setColor(QPalette::Window, QColor(128, 128, 128));
    p.setColor(QPalette::WindowText, Qt::white);
    Status->setPalette(p);
    Status->setMargin(3);
    // Its line stays reserved while it is hidden: the window keeps its size
    // and its buttons their place as messages come and go.
    QSizePolicy place = Status->sizePolicy();
    place.setRetainSizeWhenHidden(true);
    Status->setSizePolicy(place);
    Status->setMinimumHeight(Status->fontMetrics().height() + 2 * Status->margin());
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
    remplitPage(options[1],
                {{txtposte2, lblPoste2, "txtposte2", "lblPoste2", "Name of substation  &A", true},
                 {txtdépart2, lblDépart2, "txtdépart2", "lblDépart2", "Name of substation &B", true},
                 {txtPiquage2, lblPiquage2, "txtPiquage2", "lblPiquage2", "Name of substation  &C", true},
                 {txtProtection2, lblProtection2, "txtProtection2", "lblProtection2", "Name of the relay", false},
                 {txtnuméro2, lblnuméro2, "txtnuméro2", "lblnuméro2", "Number of the r&elay", false}});
    for (QComboBox* b : {txtnuméro, txtnuméro2}) b->hide();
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

    boites = {txtposte, txtDépart, txtPiquage, txtProtection, txtnuméro,
              txtposte2, txtdépart2, txtPiquage2, txtProtection2, txtnuméro2};

    connect(cmdOK, &QPushButton::clicked, this, [this] { ouvre(); });
    connect(cmdQuitter, &QPushButton::clicked, this, [this] { quitte(); });
    connect(cmdSupprimer, &QPushButton::clicked, this, [this] { supprime(); });
    connect(chksuperposer, &QCheckBox::toggled, this, [this] { superposeChange(); });
    connect(a_propos, &QAction::triggered, this, [] { afficheAPropos(); });
    for (QComboBox* b : {txtProtection, txtProtection2})
        connect(b, &QComboBox::activated, this, [this, b] { choisitEntree(b); });
    for (QComboBox* b : {txtposte, txtDépart, txtPiquage, txtProtection, txtposte2, txtdépart2, txtPiquage2})
        if (QLineEdit* e = b->lineEdit())
            connect(e, &QLineEdit::textChanged, this, [this, e] { nettoieNom(e); });

    // Every key reaches the window first; the boxes report their focus.
    installEventFilter(this);
    for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
}

void frmtitre::chargement() {
    piegeErreur([&] {
        setWindowTitle(nomProduit);
        adjustSize();
        centreFeuille(this);
        changeOnglet(0);
    });
}

void frmtitre::changeOnglet(int16_t n) {
    piegeErreur([&] {
        if (n < 0 || n > 1) leveErreur(errIndice);
        pages->setCurrentWidget(options[n]);
        options[n]->setEnabled(true);
        Onglet[n]->raise();
        marqueOnglet(Onglet[n], TitreOnglet[n], true);
        if (ongletCourant != n) {
            options[ongletCourant]->setEnabled(false);
            Onglet[ongletCourant]->lower();
            marqueOnglet(Onglet[ongletCourant], TitreOnglet[ongletCourant], false);
        }
        ongletCourant = n;
        if (core.modeSuperposition) regleOuverture(5);
    });
}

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
        if (QComboBox* b = boiteDe(o)) {
            if (e->type() == QEvent::FocusIn) entreBoite(b);
            else quitteBoite(b);
        }
        break;
    }
    case QEvent::MouseButtonPress:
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
    if (montre) Status->setText(texte);
    Status->setVisible(montre);
}

void frmtitre::etatSuppression() { cmdSupprimer->setEnabled(!core.nouvelleSelection); }

void frmtitre::regleOuverture(int regle) {
    const bool S = core.modeSuperposition;
    const bool a1 = rempli(txtposte), b1 = rempli(txtDépart), r1 = rempli(txtProtection);
    const bool a2 = rempli(txtposte2), b2 = rempli(txtdépart2), r2 = rempli(txtProtection2);
    const bool page1 = a1 && b1 && r1;
    const bool page2 = a2 && b2 && r2;
    bool ouvert = cmdOK->isEnabled();
    switch (regle) {
    case 1: ouvert = page1 && (!S || page2); break;
    case 2: ouvert = page1 && page2; break;
    case 3: ouvert = a1 && b1 && (!S || page2); break;
    case 4:
        ouvert = page2 && (!S || page1);
        if (!r2) montreStatut(true, QStringLiteral("tu dois utiliser des postes existants "));
        break;
    case 5: ouvert = r1 && r2; break;
    default: break;
    }
    cmdOK->setEnabled(ouvert);
}

void frmtitre::entreBoite(QComboBox* b) {
    piegeErreur([&] {
        const bool a1 = rempli(txtposte), b1 = rempli(txtDépart);
        const bool a2 = rempli(txtposte2), b2 = rempli(txtdépart2);
        if (b == txtProtection || b == txtProtection2) {
            core.modeSuperposition = chksuperposer->isChecked();
            const QString prealable =
                QStringLiteral("Tu dois sélectionner un poste, un départ et un piquage (si il existe) préalablement");
            if (b == txtProtection) {
                selection.nomPoste = txtposte->currentText();
                selection.nomDepart = txtDépart->currentText();
                selection.nomPiquage = txtPiquage->currentText();
                txtProtection->setEditText(QStringLiteral("click on open"));
                montreStatut(!(a1 && b1), prealable);
                regleOuverture(3);
            } else {
                selection.nomPoste = txtposte2->currentText();
                selection.nomDepart = txtdépart2->currentText();
                selection.nomPiquage = txtPiquage2->currentText();
                montreStatut(!(a2 && b2), prealable + ' ');
                regleOuverture(4);
            }
            return;
        }
        if (b->lineEdit()) selectionneTout(b->lineEdit());
        if (b == txtposte) {
            montreStatut(false);
            regleOuverture(1);
        } else if (b == txtposte2) {
            montreStatut(false);
            regleOuverture(2);
        } else if (b == txtDépart) {
            montreStatut(!a1, QStringLiteral("Tu dois sélectionner un poste préalablement"));
            regleOuverture(1);
        } else if (b == txtdépart2) {
            montreStatut(!a2, QStringLiteral("tu dois sélectionner un poste préalablement"));
            regleOuverture(2);
        } else if (b == txtPiquage) {
            montreStatut(!(a1 && b1), QStringLiteral("Tu dois sélectionner un poste et un départ préalablement"));
            regleOuverture(1);
        } else if (b == txtPiquage2) {
            montreStatut(!(a2 && b2), QStringLiteral("tu dois sélectionner un poste et un départ préalablement"));
            regleOuverture(2);
        } else if (b == txtnuméro || b == txtnuméro2) {
            montreStatut(false);
        }
    });
}

void frmtitre::quitteBoite(QComboBox* b) {
    // Closing the window takes the focus away too: that is no leaving of a
    // box (it would overwrite the model name just chosen).
    if (dechargee()) return;
    piegeErreur([&] {
        if (b == txtposte) {
            if (txtposte->currentText() != selection.nomPoste) {
                vide(txtDépart);
                vide(txtPiquage);
                aucuneEntree(txtProtection);
            }
            selection.nomPoste = txtposte->currentText();
            selection.nomDepart = txtDépart->currentText();
            selection.nomPiquage = txtPiquage->currentText();
            etatSuppression();
        } else if (b == txtDépart) {
            if (txtDépart->currentText() != selection.nomDepart) {
                vide(txtPiquage);
                aucuneEntree(txtProtection);
            }
            selection.nomDepart = txtDépart->currentText();
            selection.nomPiquage = txtPiquage->currentText();
            etatSuppression();
        } else if (b == txtPiquage) {
            selection.nomPiquage = txtPiquage->currentText();
            etatSuppression();
        } else if (b == txtProtection) {
            core.modeSuperposition = chksuperposer->isChecked();
            selection.nomProtection = txtProtection->currentText();
            selection.indexProtection = static_cast<int16_t>(txtProtection->currentIndex());
            etatSuppression();
        } else if (b == txtnuméro) {
            selection.numeroProtection = numeroDe(txtnuméro);
        } else if (b == txtposte2) {
            if (txtposte2->currentText() != selection.nomPoste) {
                vide(txtdépart2);
                vide(txtPiquage2);
                aucuneEntree(txtProtection2);
            }
            selection.nomPoste = txtposte2->currentText();
        } else if (b == txtdépart2) {
            selection.nomDepart = txtdépart2->currentText();
        } else if (b == txtPiquage2) {
            selection.nomPiquage = txtPiquage2->currentText();
        } else if (b == txtProtection2) {
            if (rempli(txtProtection2)) {
                selection.nomProtection = txtProtection2->currentText();
                selection.indexProtection = static_cast<int16_t>(txtProtection2->currentIndex());
            }
        } else if (b == txtnuméro2) {
            superpo.identite2.numeroProtection = numeroDe(txtnuméro2);
        }
    });
}

void frmtitre::choisitEntree(QComboBox* b) {
    piegeErreur([&] {
        const QString r = b->currentText();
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
    if (tropLong) t.truncate(t.at(longueurMaxNom - 1).isHighSurrogate() ? longueurMaxNom - 1 : longueurMaxNom);
    if (t != nom->text()) {
        const int curseur = nom->cursorPosition();
        nom->setText(t);
        nom->setCursorPosition(std::min(curseur, int(t.size())));
    }
    if (tropLong)
        montreStatut(true, QStringLiteral("A name holds %1 characters at most: the rest is left out.")
                               .arg(longueurMaxNom));
}

void grisSuppressionTitre() {
    if (estChargee<frmtitre>()) charge<frmtitre>()->cmdSupprimer->setEnabled(false);
}

void frmtitre::superposeChange() {
    piegeErreur([&] {
        const bool coche = chksuperposer->isChecked();
        Onglet[1]->setVisible(coche);
        core.modeSuperposition = coche;
        cmdSupprimer->setVisible(!coche);
        for (QComboBox* b : {txtposte, txtDépart, txtPiquage, txtposte2, txtdépart2, txtPiquage2}) vide(b);
        aucuneEntree(txtProtection);
        aucuneEntree(txtProtection2);
        changeOnglet(0);
    });
}

void frmtitre::supprime() {
    piegeErreur([&] {
        montreModal(charge<frmSupprimerPoste>());
        regleOuverture(3);
    });
}

void frmtitre::quitte() {
    core.demandeQuitter = true;
    decharge();
}

bool frmtitre::nomManquant() {
    // A name of blanks names nothing either.
    const auto vide = [](const QComboBox* b) { return b->currentText().trimmed().isEmpty(); };
    const bool superpose = chksuperposer->isChecked();
    for (int page = 0; page < (superpose ? 2 : 1); ++page) {
        QComboBox* a = page == 0 ? txtposte : txtposte2;
        QComboBox* b = page == 0 ? txtDépart : txtdépart2;
        if (!vide(a) && !vide(b)) continue;
        const QString tu = page == 0 ? QStringLiteral("Tu") : QStringLiteral("tu");
        QString texte;
        if (vide(a) && vide(b)) texte = tu + QStringLiteral(" dois sélectionner un poste et un départ préalablement");
        else if (vide(a)) texte = tu + QStringLiteral(" dois sélectionner un poste préalablement");
        else texte = tu + QStringLiteral(" dois sélectionner un départ préalablement");
        if (ongletCourant != page) changeOnglet(int16_t(page));
        (vide(a) ? a : b)->setFocus(Qt::OtherFocusReason);
        // After the box's own entry, which sets the message line too.
        montreStatut(true, texte);
        return true;
    }
    return false;
}

void frmtitre::ouvre() {
    piegeErreur([&] {
        if (nomManquant()) return;
        core.numeroErreur = 0;
        core.modeSuperposition = chksuperposer->isChecked();
        core.traceInitialise = false;
        core.fenetreInitialisee = false;
        core.metriquesInitialisees = false;

        IdentiteReglage& r1 = superpo.identite1;
        r1.nomPoste = txtposte->currentText();
        r1.nomDepart = txtDépart->currentText();
        r1.nomPiquage = txtPiquage->currentText();
        r1.nomProtection = txtProtection->currentText();
        r1.indexProtection = static_cast<int16_t>(txtProtection->currentIndex());
        r1.numeroProtection = selection.numeroProtection;

        IdentiteReglage& r2 = superpo.identite2;
        r2.nomPoste = txtposte2->currentText();
        r2.nomDepart = txtdépart2->currentText();
        r2.nomPiquage = txtPiquage2->currentText();
        r2.nomProtection = txtProtection2->currentText();
        r2.indexProtection = static_cast<int16_t>(txtProtection2->currentIndex());

        selection.nomPoste = r1.nomPoste;
        selection.nomDepart = r1.nomDepart;
        selection.nomPiquage = r1.nomPiquage;
        selection.nomProtection = r1.nomProtection;
        selection.indexProtection = r1.indexProtection;
        selection.lignePiquee = !selection.nomPiquage.isEmpty();

        choisitProtection(false);
        if (core.numeroErreur != 0) {
            txtProtection->setCurrentIndex(selection.indexProtection);
            if (txtProtection->currentIndex() < 0) aucuneEntree(txtProtection);
            return;
        }
        commenceLigne(selection.lignePiquee);
        core.choixFait = true;
        decharge();
        charge<frmRéseauOptions>();
    });
}
