/*
 * Offers three deletions, asks for confirmation and runs the chosen one. chargement fills the
 * labels from the start window's boxes, found by object name, whereas confirme names the targets
 * from the shared selection. Questions and messages pass through fields of core, which must be
 * filled before poseQuestion or afficheMessage is called. A refusal or a failed deletion leaves
 * this window open; a success empties the start window's matching boxes and unloads it.
 */
#include "persistence/frmSupprimerPoste.h"
#include "core/erreurs.h"
#include "core/messages.h"
#include "core/variables.h"
#include "persistence/base.h"
#include "persistence/cascades.h"
#include "core/selection.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The start window's box of that name, when the start window is loaded.
QComboBox* boiteDemarrage(const QString& nom) {
    // A window of that name without the wanted box does not end the search; the next top-level
    // window is tried.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("frmtitre"))
            if (auto* b = w->findChild<QComboBox*>(nom)) return b;
    return nullptr;
}

// Without a start window the result is an empty string, so the labels of chargement just stay
// blank.
QString texteBoite(const QString& nom) {
    const QComboBox* b = boiteDemarrage(nom);
    return b ? b->currentText() : QString();
}

// Drops both the chosen entry and the edit text, so a deleted name does not remain in the box;
// does nothing when the box is not found.
void videBoite(const QString& nom) {
    if (QComboBox* b = boiteDemarrage(nom)) {
        b->setCurrentIndex(-1);
        b->setEditText(QString());
    }
}

}  // namespace

frmSupprimerPoste::frmSupprimerPoste() {
    setObjectName("frmSupprimerPoste");
    auto* v = new QVBoxLayout(this);
    // Radio buttons with the same parent exclude one another. confirme relies on this: it tests
    // the first two and takes neither as the relay choice.
    chksupprimerposte = new QRadioButton(QStringLiteral("delete substation A"), this);
    chksupprimerposte->setObjectName("chksupprimerposte");
    chksupprimerdépart = new QRadioButton(QStringLiteral("delete substation B (and C)"), this);
    chksupprimerdépart->setObjectName("chksupprimerdépart");
    chksupprimerprotection = new QRadioButton(QStringLiteral("delete relay number n..."), this);
    chksupprimerprotection->setObjectName("chksupprimerprotection");
    v->addWidget(chksupprimerposte);
    v->addWidget(chksupprimerdépart);
    v->addWidget(chksupprimerprotection);

    auto* ligne = new QFrame(this);
    ligne->setObjectName("Line1");
    ligne->setFrameShape(QFrame::HLine);
    v->addWidget(ligne);

    auto* grille = new QGridLayout;
    // titres, noms and the assignments from valeurs below share one index: row 2 is "substation
    // C", lblPiquage and valeurs[2]. A row added or moved must change in all three places.
    const std::array<QString, 5> titres = {"substation  A", "substation  B", "substation  C", "Relay", "Number"};
    const std::array<const char*, 5> noms = {"lblPoste", "lblDépart", "lblPiquage", "lblProtection", "lblnuméro"};
    std::array<QLabel*, 5> valeurs{};
    for (int i = 0; i < 5; ++i) {
        Label2[i] = new QLabel(titres[i], this);
        Label2[i]->setObjectName(nomIndexe("Label2", i));
        valeurs[i] = new QLabel(this);
        // Names are shown literally: a name such as "<b>X" would otherwise be taken for rich text.
        valeurs[i]->setTextFormat(Qt::PlainText);
        valeurs[i]->setObjectName(noms[i]);
        valeurs[i]->setFrameShape(QFrame::Panel);
        valeurs[i]->setFrameShadow(QFrame::Sunken);
        grille->addWidget(Label2[i], i, 0);
        grille->addWidget(valeurs[i], i, 1);
    }
    lblPoste = valeurs[0];
    lblDépart = valeurs[1];
    lblPiquage = valeurs[2];
    lblProtection = valeurs[3];
    lblnuméro = valeurs[4];
    v->addLayout(grille);

    auto* boutons = new QHBoxLayout;
    boutons->addStretch();
    cmdok = new QPushButton(QStringLiteral("OK"), this);
    cmdok->setObjectName("cmdok");
    cmdcancel = new QPushButton(QStringLiteral("cancel"), this);
    cmdcancel->setObjectName("cmdcancel");
    boutons->addWidget(cmdok);
    boutons->addWidget(cmdcancel);
    v->addLayout(boutons);

    connect(cmdok, &QPushButton::clicked, this, [this] { confirme(); });
    connect(cmdcancel, &QPushButton::clicked, this, [this] { decharge(); });
}

void frmSupprimerPoste::chargement() {
    piegeErreur([&] {
        setWindowTitle(nomProduit + QStringLiteral(" : Suppression"));
        // Ticked at each load, so confirme finds a choice already made even if the user touches
        // none of the buttons.
        chksupprimerprotection->setChecked(true);
        lblPoste->setText(texteBoite("txtposte"));
        lblDépart->setText(texteBoite("txtDépart"));
        lblPiquage->setText(texteBoite("txtPiquage"));
        lblProtection->setText(texteBoite("txtProtection"));
        lblnuméro->setText(texteBoite("txtnuméro"));
        // Comes after the texts are set, since their lengths decide the size the window needs.
        adjustSize();
        centreFeuille(this);
    });
}

void frmSupprimerPoste::confirme() {
    piegeErreur([&] {
        const EtatSelection& s = selection;
        // The text grows with the narrowness of the deletion. For poste A, départ B, no piquage
        // and protection P, deleting the relay asks about "A, départ B, protection P", deleting
        // the feeder about "A, départ B", and deleting the substation about "A" alone.
        QString texte = QStringLiteral("STP Confirme la suppression du poste ") + s.nomPoste;
        const bool poste = chksupprimerposte->isChecked();
        const bool depart = chksupprimerdépart->isChecked();
        if (!poste) {
            if (!s.nomDepart.isEmpty()) texte += QStringLiteral(", départ ") + s.nomDepart;
            if (!s.nomPiquage.isEmpty()) texte += QStringLiteral(", piquage ") + s.nomPiquage;
            if (!depart) texte += QStringLiteral(", protection ") + s.nomProtection;
        }
        core.titreMessage = nomProduit + (poste    ? QStringLiteral(" : Suppression de poste")
                                          : depart ? QStringLiteral(" : Suppression de départ")
                                                   : QStringLiteral(" : Suppression de protection"));
        core.texteMessage = texte;
        core.boutonsMessage = {QStringLiteral("&Supprimer"), QStringLiteral("&Annuler"), QString()};
        // Answer 0 goes on to delete, matching the place of "&Supprimer" in boutonsMessage; any
        // other answer returns with nothing deleted.
        if (poseQuestion() != 0) return;

        // Exactly one of the three deletions runs, the substation being tested first.
        const bool ok = poste ? supprimePoste() : depart ? supprimeDepart() : supprimeReglage();
        if (!ok) {
            core.titreMessage = nomProduit + QStringLiteral(" : Attention !");
            core.texteMessage =
                QStringLiteral("La suppression est impossible : %1.\nRien n'a été supprimé.").arg(raisonEchecBase());
            core.iconeMessage = 3;
            afficheMessage();
            return;
        }
        // The boxes emptied follow what was removed: all three names for a substation, B and C for
        // a feeder, none for a relay.
        if (poste) videBoite("txtposte");
        if (poste || depart) {
            videBoite("txtDépart");
            videBoite("txtPiquage");
        }
        decharge();
    });
}
