/*
 * Builds the widgets that the pages of a settings window are made of, and fills and places them.
 * Clicks travel from a tab header or its title into the callback given to creeOnglet, while
 * computed numbers go the other way, checked and formatted before a label shows them. The layout
 * helpers keep no position of their own: the next free row is worked out from the grid on each
 * call, so rows appear in the order of the calls. What must be remembered about a control is kept
 * on the control itself, as with the mark that excludes a box from the settings.
 */
#include "relayforms/fenetre_reglage_controles.h"

#include "core/erreurs.h"
#include "core/fenetres.h"
#include "core/messages.h"
#include "core/outils.h"
#include "core/format.h"
#include "core/saisie.h"
#include "network/donnees_reseau.h"
#include "printing/colonnes.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QRadioButton>
#include <QStyle>
#include <algorithm>

namespace {
// A tab header: a click on it (or on its title) selects its tab. It takes
// the focus on a press, so the entry box being edited is left first.
class TeteOnglet : public QFrame {
public:
    explicit TeteOnglet(QWidget* parent) : QFrame(parent) {
        setFocusPolicy(Qt::ClickFocus);
    }
    std::function<void()> clic;

protected:
    void mouseReleaseEvent(QMouseEvent* e) override {
        // The release must fall inside the header, so dragging off before letting go cancels the
        // click. The callback is empty when creeOnglet was told that only the title reacts.
        if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && clic) clic();
    }
};

// A tab title; the letter after "&" is underlined (Alt and that letter
// bring the tab to the front: raccourciOnglet). A press
// gives the focus to its header, which takes click focus.
class TitreOngletLabel : public QLabel {
public:
    using QLabel::QLabel;
    std::function<void()> clic;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        // Drawn by hand because a QLabel without a buddy shows "&" literally instead of
        // underlining the next letter.
        style()->drawItemText(&p, contentsRect(), int(alignment()) | Qt::TextShowMnemonic, palette(), isEnabled(),
                              text(), foregroundRole());
    }
    QSize sizeHint() const override {
        // Measured with the same flag as the painting, so the "&" takes no width.
        return fontMetrics().size(Qt::TextShowMnemonic, text()) + QSize(2, 2);
    }
    QSize minimumSizeHint() const override { return sizeHint(); }
    // Accepting keeps the press from being passed up to the header.
    void mousePressEvent(QMouseEvent* e) override { e->accept(); }
    void mouseReleaseEvent(QMouseEvent* e) override {
        // The event stays accepted, so where header and title both hold the callback, a click on
        // the title runs it once.
        if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && clic) clic();
    }
};

// A label that shows a computed value: it asks for no more room than a long
// number needs and elides what does not fit, so that no value widens the
// window.
class LibelleValeur : public QLabel {
public:
    using QLabel::QLabel;

protected:
    QSize sizeHint() const override { return borne(QLabel::sizeHint()); }
    QSize minimumSizeHint() const override { return borne(QLabel::minimumSizeHint()); }
    void paintEvent(QPaintEvent* e) override {
        const QRect r = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
        if (fontMetrics().horizontalAdvance(text()) <= r.width()) {
            QLabel::paintEvent(e);
            return;
        }
        // Only the frame is drawn by the base class here: QLabel's own painting would put the full
        // text under the elided one.
        QFrame::paintEvent(e);
        QPainter p(this);
        style()->drawItemText(&p, r, int(QStyle::visualAlignment(layoutDirection(), alignment())), palette(),
                              isEnabled(), fontMetrics().elidedText(text(), Qt::ElideRight, r.width()),
                              foregroundRole());
    }

private:
    QSize borne(QSize s) const {
        const int large = fontMetrics().horizontalAdvance(QStringLiteral("(88888888.88 ohm HT)")) +
                          2 * (frameWidth() + margin()) + 4;
        // The cap is the wider of the sample text and the minimum width. If the sample needs 130
        // pixels and the minimum is 60, a hint of 200 becomes 130 and a hint of 40 stays 40.
        s.setWidth(std::min(s.width(), std::max(minimumWidth(), large)));
        return s;
    }
};

}  // namespace

QFrame* ControlesReglage::creeOnglet(QWidget* parent, const QString& nomTete, const QString& titre, QLabel*& label,
                                    std::function<void()> clic, bool surTete) {
    auto* tete = new TeteOnglet(parent);
    tete->setObjectName(nomTete);
    auto* t = new TitreOngletLabel(titre, tete);
    t->setTextFormat(Qt::PlainText);
    auto* lt = new QHBoxLayout(tete);
    lt->setContentsMargins(8, 3, 8, 3);
    lt->addWidget(t);
    marqueOnglet(tete, t, false);
    // The header takes a copy first, since the next line moves the callback away.
    if (surTete) tete->clic = clic;
    t->clic = std::move(clic);
    label = t;
    return tete;
}

QLabel* ControlesReglage::creeLibelle(QWidget* parent, const QString& nom) {
    auto* l = new LibelleValeur(parent);
    l->setObjectName(nom);
    l->setTextFormat(Qt::PlainText);
    l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    l->setMinimumWidth(60);
    return l;
}

QRadioButton* ControlesReglage::creeOption(QWidget* parent, const QString& nom, const QString& texte) {
    auto* o = new QRadioButton(texte, parent);
    o->setObjectName(nom);
    return o;
}

QCheckBox* ControlesReglage::creeCase(QWidget* parent, const QString& nom, const QString& texte) {
    auto* c = new QCheckBox(texte, parent);
    c->setObjectName(nom);
    return c;
}

// Qt refuses to uncheck the chosen button of an exclusive set, so both kinds of exclusivity, the
// group's and the parent's, are lifted around the change. A group ends exclusive whatever it was
// before. setChecked emits toggled but not clicked.
void ControlesReglage::aucuneOption(std::initializer_list<QRadioButton*> options) {
    for (QRadioButton* o : options) {
        QButtonGroup* g = o->group();
        if (g) g->setExclusive(false);
        const bool exclusive = o->autoExclusive();
        o->setAutoExclusive(false);
        o->setChecked(false);
        o->setAutoExclusive(exclusive);
        if (g) g->setExclusive(true);
    }
}

QLabel* ControlesReglage::titrePage(const QString& titre, QWidget* parent) {
    auto* l = new QLabel(titre, parent);
    QFont f = l->font();
    f.setBold(true);
    // A 10 point font becomes 12 point.
    f.setPointSizeF(f.pointSizeF() * 1.2);
    l->setFont(f);
    return l;
}

void ControlesReglage::ecrit(QLabel* l, double v, const QString& format) {
    l->setText(formateNombre(verifie(v), format));
}

void ControlesReglage::ecritCellule(QLabel* l, double v) { l->setText(texteNombre(verifie(v))); }

double ControlesReglage::primaireDe(QLineEdit* box) {
    double v = 0;
    // Text that does not read as a number raises an error instead of letting the initial 0 pass
    // for a value. With 2.5 in the box and a ratio of 4, the result is 10.
    if (!nombreSaisi(box, v)) leveErreur(errTypeIncompatible);
    return verifie(v * reseau.rapportImpedance);
}

QGroupBox* ControlesReglage::cadre(const QString& titre, QWidget* parent) {
    auto* g = new QGroupBox(titre, parent);
    // The grid must be the group's layout: rangee and rangeeEntiere cast it back without a check.
    new QGridLayout(g);
    return g;
}

void ControlesReglage::rangee(QGroupBox* g, std::initializer_list<Cellule> cellules) {
    rangee(static_cast<QGridLayout*>(g->layout()), cellules);
}

void ControlesReglage::rangee(QGridLayout* grille, std::initializer_list<Cellule> cellules) {
    // An empty QGridLayout already reports one row, so without the count test the first controls
    // would land on row 1.
    const int ligne = grille->count() == 0 ? 0 : grille->rowCount();
    int colonne = 0;
    for (const Cellule& c : cellules) {
        if (c.controle)
            grille->addWidget(c.controle, ligne, colonne);
        else if (!c.texte.isEmpty())
            grille->addWidget(new QLabel(c.texte, grille->parentWidget()), ligne, colonne);
        // The column advances for an empty cell too, which leaves a gap: a box, an empty text and
        // "ohm" take columns 0, nothing and 2.
        ++colonne;
    }
}

void ControlesReglage::rangeeEntiere(QGroupBox* g, QWidget* w) {
    auto* grille = static_cast<QGridLayout*>(g->layout());
    // A column span of -1 reaches to the last column of the grid.
    grille->addWidget(w, grille->count() == 0 ? 0 : grille->rowCount(), 0, 1, -1);
}

namespace {
const char* const proprieteHorsReglage = "horsReglage";
}  // namespace

void ControlesReglage::horsReglage(QLineEdit* box) { box->setProperty(proprieteHorsReglage, true); }

// A box never marked has no such property, which reads as false, so it counts as holding a setting
// by default.
bool ControlesReglage::tientReglage(const QObject* box) { return !box->property(proprieteHorsReglage).toBool(); }
