/*
 * Shows windows, waits for them and unloads them. A modal display goes through montreModal(),
 * which shows the window, runs its activation, then either waits in a nested event loop or, while
 * a test script is active, hands the window to the next queued handler. decharge() ends the
 * display, because its hide() emits the signal that stops the waiting loop. The other functions
 * pace pending events, hold the wait cursor and adjust the look or place of controls.
 */
#include "core/fenetres.h"

#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFrame>
#include <QLabel>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <deque>

Feuille::Feuille(QWidget* parent) : QDialog(parent) {
    // Deletion belongs to decharge(), so closing must not delete the window as well.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
}

Feuille::~Feuille() = default;

// The flag goes up first, so a second call made from dechargement() or while hiding returns at
// once. The instance is forgotten before hide(), so charge<T>() builds a new window from then on.
// deleteLater() is needed because the call often comes from a slot of one of the window's own
// buttons.
void Feuille::decharge() {
    if (m_dechargee) return;
    m_dechargee = true;
    dechargement();
    if (oublieInstance) oublieInstance();
    hide();
    deleteLater();
}

void Feuille::closeEvent(QCloseEvent* e) {
    if (m_dechargee) {
        e->accept();
        return;
    }
    if (refuseFermeture()) {
        e->ignore();
        return;
    }
    // The event is refused even when the window agrees to close: decharge() does the hiding and
    // the deletion itself.
    e->ignore();
    decharge();
}

void Feuille::hideEvent(QHideEvent* e) {
    QDialog::hideEvent(e);
    emit masquee();
}

// Escape does not close a window unless the window itself says so.
void Feuille::reject() {}

namespace {
struct Script {
    bool actif = false;
    std::deque<ScriptModal::Gestionnaire> file;
    QStringList montrees;
    int sansGestionnaire = 0;
};
Script& script() {
    static Script s;
    return s;
}

// Waits until w hides, finishes or is destroyed. The visibility test before exec() matters: a
// window already hidden would send no further signal and the loop would not end.
void attendFermeture(QWidget* w) {
    QPointer<QWidget> p(w);
    QEventLoop boucle;
    QObject::connect(w, &QObject::destroyed, &boucle, &QEventLoop::quit);
    if (auto* f = qobject_cast<Feuille*>(w)) QObject::connect(f, &Feuille::masquee, &boucle, &QEventLoop::quit);
    if (auto* d = qobject_cast<QDialog*>(w)) QObject::connect(d, &QDialog::finished, &boucle, &QEventLoop::quit);
    if (p && p->isVisible()) boucle.exec(QEventLoop::DialogExec);
}

void joueScript(QDialog* d) {
    Script& s = script();
    QPointer<QDialog> p(d);
    s.montrees << d->windowTitle();
    if (s.file.empty()) {
        ++s.sansGestionnaire;
    } else {
        // The handler leaves the queue before it runs, because it may open another modal window
        // that takes the next one. With A and B queued, A can press a button that opens a message,
        // and B answers it while A is still running.
        ScriptModal::Gestionnaire g = std::move(s.file.front());
        s.file.pop_front();
        g(d);
    }
    if (p && p->isVisible()) p->hide();
}
}  // namespace

void placeDevant(QWidget* w, QWidget* dessous) {
    if (!w || w->parentWidget() || w->isVisible()) return;
    if (dessous) dessous = dessous->window();
    const bool devant = dessous && dessous != w && dessous->isVisible() && dessous->windowHandle();
    if (!devant && !w->windowHandle()) return;
    // Asking for winId() creates the native window, without which windowHandle() is null and no
    // transient parent can be set. When there is no usable window beneath, a link left from an
    // earlier display is cleared.
    w->winId();
    if (QWindow* h = w->windowHandle()) h->setTransientParent(devant ? dessous->windowHandle() : nullptr);
}

void montreModal(Feuille* w) {
    if (!w) return;
    QPointer<Feuille> p(w);
    w->setWindowModality(Qt::ApplicationModal);
    w->show();
    if (p && !p->dechargee()) p->activation();
    // activation() may hide, unload or delete the window, so its state is read again before
    // waiting.
    if (!p || p->dechargee() || !p->isVisible()) return;
    if (script().actif) {
        joueScript(p);
        return;
    }
    attendFermeture(p);
}

int montreDialogue(QDialog* d) {
    if (!script().actif) return d->exec();
    QPointer<QDialog> p(d);
    // A handler that leaves the dialog open, or deletes it, thus counts as a refusal.
    d->setResult(QDialog::Rejected);
    d->show();
    joueScript(d);
    return p ? p->result() : QDialog::Rejected;
}

namespace ScriptModal {
// Starting a script clears the records but keeps the queue, so handlers may be added beforehand.
// Stopping it leaves the records readable.
void active(bool oui) {
    script().actif = oui;
    if (oui) {
        script().montrees.clear();
        script().sansGestionnaire = 0;
    }
}
bool estActif() { return script().actif; }
void ajoute(Gestionnaire g) { script().file.push_back(std::move(g)); }
void vide() {
    script().file.clear();
    script().montrees.clear();
    script().sansGestionnaire = 0;
}
int restants() { return int(script().file.size()); }
QStringList fenetresMontrees() { return script().montrees; }
int sansGestionnaire() { return script().sansGestionnaire; }
}  // namespace ScriptModal

BoiteTexte::BoiteTexte(QWidget* parent, const QString& format) : QLineEdit(parent), m_format(format) {}

void BoiteTexte::focusInEvent(QFocusEvent* e) {
    QLineEdit::focusInEvent(e);
    emit priseFocus();
}

void BoiteTexte::focusOutEvent(QFocusEvent* e) {
    QLineEdit::focusOutEvent(e);
    emit perteFocus();
}

void choisitOption(QAbstractButton* option) {
    if (!option) return;
    option->setChecked(true);
    emit option->clicked(true);
}

Sablier::Sablier() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_actif = true;
}
Sablier::~Sablier() { retire(); }
void Sablier::retire() {
    // Qt stacks override cursors, so a second restore would remove the one set by an enclosing
    // Sablier.
    if (m_actif) QApplication::restoreOverrideCursor();
    m_actif = false;
}

namespace {
QElapsedTimer& dernierPassage() {
    static QElapsedTimer t;
    return t;
}
}  // namespace

void laisseEvenements() {
    QCoreApplication::processEvents();
    dernierPassage().start();
}

bool laisseEvenementsParfois() {
    const QElapsedTimer& t = dernierPassage();
    // The timer is invalid until the first pass, which therefore goes ahead.
    if (t.isValid() && t.elapsed() < 10) return false;
    laisseEvenements();
    return true;
}

void gardePlace(QLabel* l) {
    l->setWordWrap(true);
    QSizePolicy taille(QSizePolicy::Ignored, QSizePolicy::Preferred);
    taille.setHeightForWidth(true);
    taille.setRetainSizeWhenHidden(true);
    l->setSizePolicy(taille);
}

void reservePlace(QWidget* w) {
    QSizePolicy taille = w->sizePolicy();
    taille.setRetainSizeWhenHidden(true);
    w->setSizePolicy(taille);
}

void marqueOnglet(QFrame* onglet, QLabel* titre, bool devant) {
    if (!onglet) return;
    onglet->setFrameStyle(QFrame::Panel | (devant ? QFrame::Raised : QFrame::Sunken));
    onglet->setLineWidth(devant ? 2 : 1);
    onglet->setAutoFillBackground(true);
    const QWidget* parent = onglet->parentWidget();
    // The page colour comes from the parent because this function overwrites the tab's own
    // palette: reading it back would darken a rear tab further at each call.
    const QColor page = (parent ? parent->palette() : onglet->palette()).color(QPalette::Window);
    QPalette p = onglet->palette();
    p.setColor(QPalette::Window, devant ? page : page.darker(118));
    onglet->setPalette(p);
    if (titre) {
        QFont f = titre->font();
        f.setBold(devant);
        titre->setFont(f);
    }
}

void centreFeuille(QWidget* w) {
    if (!w || (w->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized))) return;
    QScreen* ecran = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    if (!ecran) return;
    const QRect g = ecran->geometry();
    const QSize t = w->frameGeometry().size().isValid() ? w->size() : w->sizeHint();
    w->move(g.x() + (g.width() - t.width()) / 2, g.y() + (g.height() - t.height()) / 2);
}

void selectionneTout(QLineEdit* box) {
    if (!box) return;
    box->setSelection(0, box->text().size());
}

void selectionneTexte(QLineEdit* box) { selectionneTout(box); }

