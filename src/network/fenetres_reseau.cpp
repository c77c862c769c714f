/*
 * Builds the shared parts of the network entry windows: clickable labels, a tab row over a page
 * stack, a restorable copy of the network data, box checks and the frame of the line-end windows.
 * A click on an end picture moves the relay picture, then has the derived window reorder its
 * transformer reactances. Activation copies the global state, edits change it in place, and
 * cancelling puts the copy back before unloading. Box checks follow the focus: quandQuitte notes
 * the text when the box takes it and compares on leaving, while termineSaisie raises the same
 * signal by hand for keyboard presses.
 */
#include "network/fenetres_reseau.h"
#include "core/erreurs.h"
#include "core/messages.h"
#include "core/outils.h"
#include "core/saisie.h"
#include "core/variables.h"
#include "core/selection.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QStackedWidget>

Cliquable::Cliquable(QWidget* parent, const QString& texte) : QLabel(texte, parent) {
    // Names typed by the user are shown as typed.
    setTextFormat(Qt::PlainText);
}

QSize Cliquable::sizeHint() const { return layout() ? layout()->totalSizeHint() : QLabel::sizeHint(); }

QSize Cliquable::minimumSizeHint() const {
    return layout() ? layout()->totalMinimumSize() : QLabel::minimumSizeHint();
}

// Accepting the event keeps it from passing to the parent widget. A title is a Cliquable inside a
// tab that is one too, so a press on the title stays with the title and its own clic.
void Cliquable::mousePressEvent(QMouseEvent* e) {
    m_presse = e->button() == Qt::LeftButton;
    e->accept();
}

void Cliquable::mouseReleaseEvent(QMouseEvent* e) {
    // Press and release must both be the left button and the release must fall inside the label,
    // so dragging off before letting go cancels the click.
    const bool clique = m_presse && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
    m_presse = false;
    e->accept();
    if (clique && clic) clic();
}

RangeeOnglets::RangeeOnglets(QWidget* parent, const QString& nomPage) : m_nomPage(nomPage) {
    m_rangee = new QWidget(parent);
    auto* h = new QHBoxLayout(m_rangee);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(2);
    h->addStretch();
    m_pile = new QStackedWidget(parent);
}

QWidget* RangeeOnglets::ajoute(int i, const QString& titre) {
    auto* onglet = new Cliquable(m_rangee);
    onglet->setObjectName(nomIndexe("Onglet", i));
    onglet->setCursor(Qt::PointingHandCursor);
    auto* h = new QHBoxLayout(onglet);
    h->setContentsMargins(8, 3, 8, 3);
    // The tab is as large as its title (a label's own size hint knows only
    // its own text).
    h->setSizeConstraint(QLayout::SetMinimumSize);
    auto* t = new Cliquable(onglet, titre);
    t->setObjectName(nomIndexe("TitreOnglet", i));
    h->addWidget(t);
    marqueOnglet(onglet, t, false);
    auto* rangee = static_cast<QHBoxLayout*>(m_rangee->layout());
    // The trailing stretch stays last: with the stretch alone count() is 1 and the first tab goes
    // in at 0, the second at 1.
    rangee->insertWidget(rangee->count() - 1, onglet);
    auto* page = new QWidget;
    page->setObjectName(nomIndexe(m_nomPage, i));
    m_pile->addWidget(page);
    m_entrees.push_back({i, onglet, t, page});
    return page;
}

// The pointer returned goes into m_entrees, so a later ajoute can invalidate it; the callers here
// use it at once.
const RangeeOnglets::Entree* RangeeOnglets::trouve(int i) const {
    for (const Entree& e : m_entrees)
        if (e.indice == i) return &e;
    return nullptr;
}

Cliquable* RangeeOnglets::onglet(int i) const {
    const Entree* e = trouve(i);
    return e ? e->onglet : nullptr;
}

Cliquable* RangeeOnglets::titre(int i) const {
    const Entree* e = trouve(i);
    return e ? e->titre : nullptr;
}

QWidget* RangeeOnglets::page(int i) const {
    const Entree* e = trouve(i);
    return e ? e->page : nullptr;
}

void RangeeOnglets::devant(int i) {
    const Entree* choisi = trouve(i);
    if (!choisi) leveErreur(errIndice);
    m_pile->setCurrentWidget(choisi->page);
    for (const Entree& e : m_entrees) marqueOnglet(e.onglet, e.titre, &e == choisi);
}

void RangeeOnglets::montreOnglet(int i, bool visible) {
    if (const Entree* e = trouve(i)) e->onglet->setVisible(visible);
}

void CopieReseau::prend() {
    m_reseau = reseau;
    m_lignePiquee = selection.lignePiquee;
    m_donneesModifiees = core.donneesModifiees;
    m_prise = true;
}

void CopieReseau::remet() const {
    // Without an earlier prend the members hold default values, and copying them back would wipe
    // the network data.
    if (!m_prise) return;
    // The windows' own variables are not network data: they keep their values.
    const FenetresReseau propres = reseau.fenetres;
    // Whole-structure assignment overwrites fenetres as well, hence the copy taken just before and
    // put back just after.
    reseau = m_reseau;
    reseau.fenetres = propres;
    selection.lignePiquee = m_lignePiquee;
    core.donneesModifiees = m_donneesModifiees;
}

void refuseSaisie(QLineEdit* box, const QString& texte, const std::function<void(QWidget*)>& montre) {
    // The page comes to the front before the refusal is signalled, since a box on a hidden page
    // cannot take the focus.
    if (box && montre) montre(box);
    signaleRefus(box, texte);
}

QLineEdit* refuseEntrees(const QList<QLineEdit*>& boites, const std::function<void(QWidget*)>& montre) {
    for (QLineEdit* b : boites) {
        if (!b) continue;
        const QString message = refusDe(b, [b] { litSaisie(b); });
        if (!message.isEmpty()) {
            refuseSaisie(b, message, montre);
            return b;
        }
    }
    return nullptr;
}

namespace {
// Dynamic properties kept on each box: its text when it took the focus, and whether its last check
// was refused, which termineSaisie reads.
const char* const proprieteEntree = "texteEntree";
const char* const proprieteRefus = "saisieRefusee";

// The check of a box being left: false when its new text is refused.
bool saisieAcceptee(BoiteTexte* b) {
    const QString entree = b->property(proprieteEntree).toString();
    if (b->text() == entree) return true;
    const bool pris = appliqueSaisie(b, entree, [b] { litSaisie(b); });
    b->setProperty(proprieteRefus, !pris);
    return pris;
}
}  // namespace

void quandQuitte(Feuille* f, BoiteTexte* b, std::function<void()> gestionnaire) {
    // A first reference text, for a perteFocus that comes before any priseFocus.
    b->setProperty(proprieteEntree, b->text());
    QObject::connect(b, &BoiteTexte::priseFocus, f, [b] {
        b->setProperty(proprieteEntree, b->text());
        b->setProperty(proprieteRefus, false);
    });
    QObject::connect(b, &BoiteTexte::perteFocus, f, [f, b, g = std::move(gestionnaire)] {
        if (f->dechargee()) return;
        const bool tapee = b->text() != b->property(proprieteEntree).toString();
        if (!saisieAcceptee(b)) return;
        // A typed number shows as it is read: rounded to the box's format.
        // A box left empty stays empty.
        if (tapee && !b->text().trimmed().isEmpty()) sauf([b] { formateTexte(b, litNombre(b)); });
        // The handler runs on an accepted box even when its text did not change.
        if (g) g();
    });
}

bool termineSaisie(Feuille* f) {
    auto* b = dynamic_cast<BoiteTexte*>(f->focusWidget());
    if (!b || !b->isEnabled()) return true;
    // Cleared first, because an unchanged text returns from the check without touching the flag
    // and an old refusal would otherwise be reported again. The emitted signal runs its handler
    // directly, so the flag is up to date when read.
    b->setProperty(proprieteRefus, false);
    emit b->perteFocus();
    return !b->property(proprieteRefus).toBool();
}

int RangeeOnglets::indiceDe(QWidget* w) const {
    // Starts with w itself and climbs its parents, so a box nested in frames still finds its page.
    for (; w; w = w->parentWidget())
        for (const Entree& e : m_entrees)
            if (e.page == w) return e.indice;
    return -1;
}

QPixmap imageRelais() {
    QPixmap p(32, 32);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(Qt::black, 1.5));
    g.setBrush(QColor(255, 220, 0));
    g.drawRect(QRectF(4.5, 6.5, 23, 19));
    g.setPen(QPen(Qt::red, 2));
    g.drawLine(QPointF(9, 16), QPointF(23, 16));
    g.drawLine(QPointF(23, 16), QPointF(18, 12));
    g.drawLine(QPointF(23, 16), QPointF(18, 20));
    return p;
}

QPixmap imageBoutSansRelais() {
    QPixmap p(32, 32);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(Qt::black, 1));
    g.setBrush(Qt::darkGray);
    g.drawEllipse(QPointF(16, 16), 6, 6);
    return p;
}

// boutChoisi is kept by reference, so the variable must outlive the window and keeps the last end
// shown. nombreBouts can be 3 at most, the size of imgprotec.
FeuilleBouts::FeuilleBouts(int nombreBouts, int16_t& boutChoisi)
    : m_nombreBouts(nombreBouts), m_boutChoisi(boutChoisi) {
    picture1[0] = new QLabel(this);
    picture1[0]->setObjectName(nomIndexe("picture1", 0));
    picture1[0]->setPixmap(imageBoutSansRelais());
    picture1[0]->hide();
    picture1[1] = new QLabel(this);
    picture1[1]->setObjectName(nomIndexe("picture1", 1));
    picture1[1]->setPixmap(imageRelais());
    picture1[1]->hide();
    for (int k = 0; k < nombreBouts; ++k) {
        auto* img = new Cliquable(this);
        img->setObjectName(nomIndexe("imgprotec", k));
        img->setPixmap(picture1[0]->pixmap());
        img->setFixedSize(32, 32);
        img->setCursor(Qt::PointingHandCursor);
        const int16_t bout = static_cast<int16_t>(k);
        img->clic = [this, bout] {
            piegeErreur([&] {
                // placeProtection takes a non-const reference, and the captured value is const in
                // this lambda.
                int16_t b = bout;
                placeProtection(b);
                // Must follow placeProtection, which has just updated m_boutChoisi.
                ordonneTransfos(m_boutChoisi);
            });
        };
        imgprotec[k] = img;
    }
    Command1 = new QPushButton(QStringLiteral("OK"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setDefault(true);
    Command2 = new QPushButton(QStringLiteral("cancel"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    connect(Command2, &QPushButton::clicked, this, [this] { annule(); });
}

void FeuilleBouts::activation() { m_copie.prend(); }

// With two ends, the relay at 0 and k = 1, picture 1 gets the relay, picture 0 the plain end, and
// m_boutChoisi becomes 1. The old value is range-checked because it may be no index of this
// window. reseau.positionProtection is not written here.
void FeuilleBouts::placeProtection(int16_t& k) {
    if (k < 0 || k >= m_nombreBouts) leveErreur(errIndice);
    imgprotec[k]->setPixmap(picture1[1]->pixmap());
    if (k != m_boutChoisi && m_boutChoisi >= 0 && m_boutChoisi < m_nombreBouts)
        imgprotec[m_boutChoisi]->setPixmap(picture1[0]->pixmap());
    m_boutChoisi = k;
}

void FeuilleBouts::montreBoutStocke() {
    // Falls back from the stored end to the last one shown, then to 0: a stored end 2 in a
    // two-ended window with m_boutChoisi 1 shows end 1.
    int16_t k = reseau.positionProtection;
    if (k < 0 || k >= m_nombreBouts) k = m_boutChoisi;
    if (k < 0 || k >= m_nombreBouts) k = 0;
    placeProtection(k);
}

void FeuilleBouts::nommeBouts() {
    // cadreBouts must have run first: the entries of Label14 are null until it creates them.
    for (int i = 1; i <= m_nombreBouts; ++i) Label14[i]->setText(donneNomBout(i));
}

QWidget* FeuilleBouts::cadreBouts(QWidget* parent) {
    auto* panneau = new QGroupBox(QStringLiteral("ends"), parent);
    auto* h = new QHBoxLayout(panneau);
    const char* lettres[] = {"A", "B", "C"};
    for (int i = 1; i <= m_nombreBouts; ++i) {
        auto* f = new QGroupBox(QLatin1String(lettres[i - 1]), panneau);
        auto* l = new QHBoxLayout(f);
        Label14[i] = new QLabel(f);
        Label14[i]->setTextFormat(Qt::PlainText);
        Label14[i]->setObjectName(nomIndexe("Label14", i));
        l->addWidget(Label14[i]);
        h->addWidget(f);
    }
    return panneau;
}

QLayout* FeuilleBouts::rangeeBoutons() {
    auto* bas = new QHBoxLayout;
    bas->addStretch();
    bas->addWidget(Command1);
    bas->addWidget(Command2);
    return bas;
}

void FeuilleBouts::annule() {
    core.numeroErreur = -1;
    m_copie.remet();
    decharge();
}

// The close box cancels.
bool FeuilleBouts::refuseFermeture() {
    // annule has already called decharge, so the close request itself is refused.
    annule();
    return true;
}

void FeuilleBouts::reject() { Command2->click(); }
