/*
 * Queues steps, each a readiness test with an action, and runs them one at a time from a
 * single-shot timer while roule() spins an event loop. The building methods only add to the queue;
 * tic() polls the front step's test until it holds or the delay runs out, then runs its action
 * through sousEtape(). An action that opens a modal window stays under way while that window's
 * loop runs, so tic() is entered again from that loop. The stack m_enCours and the numbers
 * Montrees gives to shown windows then tell whether the nested call may go on. A dans() step has
 * to come before the steps that act in its window, as it is what sets m_fenetre.
 */
#include "pilote.h"

#include "core/fenetres.h"
#include "core/variables.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QDateTime>
#include <QEventLoop>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <unordered_map>

namespace {
qint64 maintenant() { return QDateTime::currentMSecsSinceEpoch(); }

// Milliseconds between two looks at a state a step waits for: how often,
// never how long.
constexpr int entreDeuxRegards = 10;

QString decrit(QWidget* w) {
    if (!w) return QStringLiteral("no window");
    QString t = w->objectName() + QStringLiteral(" \"") + w->windowTitle() + QStringLiteral("\"");
    // The text comes from core.texteMessage, not from the window's own labels.
    if (w->objectName() == QLatin1String("frmMessage") || w->objectName() == QLatin1String("frmQuery"))
        t += QStringLiteral(" saying: ") + core.texteMessage;
    if (QWidget* f = w->focusWidget()) t += QStringLiteral(", focus in ") + f->objectName();
    return t;
}
}  // namespace

// Numbers every window as it is shown: a modal window in front shown since
// a step began is one that step opened, and waits in.
class Pilote::Montrees : public QObject {
public:
    Montrees() { qApp->installEventFilter(this); }
    bool eventFilter(QObject* o, QEvent* e) override {
        // A window shown again takes a new, higher number, so one that was hidden and reused
        // counts as opened by the step that shows it the second time.
        if (e->type() == QEvent::Show && o->isWidgetType() && static_cast<QWidget*>(o)->isWindow())
            numeros[o] = ++dernier;
        // False lets the event go on to its target: the filter sits on the whole application and
        // must only watch.
        return false;
    }
    // A window never seen shown gives 0, which is never above a step's starting count, so it is
    // not taken for one that step opened.
    qint64 numero(const QObject* o) const {
        const auto it = numeros.find(o);
        return it == numeros.end() ? 0 : it->second;
    }
    qint64 dernier = 0;

private:
    std::unordered_map<const QObject*, qint64> numeros;
};

Pilote::Pilote()
    : m_contexte(std::make_unique<Montrees>()), m_minuteur(new QTimer(m_contexte.get())),
      m_scriptAvant(ScriptModal::estActif()) {
    m_minuteur->setSingleShot(true);
    // The context object of the connection is m_contexte: once it is destroyed no timeout can
    // reach this pilot.
    QObject::connect(m_minuteur, &QTimer::timeout, m_contexte.get(), [this] { tic(); });
    ScriptModal::active(false);
}

Pilote::~Pilote() {
    m_etapes.clear();
    ScriptModal::active(m_scriptAvant);
}

// Outside a running step the new step goes to the back. Inside one it goes to the insertion point
// of the innermost step, which then moves on: with A and B queued, a running step that writes X
// then Y puts X at 0 and Y at 1, giving X, Y, A, B.
Pilote& Pilote::ajoute(QString quoi, std::function<bool()> pret, std::function<void()> action) {
    Etape e{std::move(quoi), std::move(pret), std::move(action)};
    if (m_enCours.empty()) {
        m_etapes.push_back(std::move(e));
    } else {
        // The queue may have been emptied by abandonne() since the insertion point was last moved,
        // hence the bound.
        const size_t i = std::min(m_enCours.back().insertion, m_etapes.size());
        m_etapes.insert(m_etapes.begin() + std::ptrdiff_t(i), std::move(e));
        // Steps under way around this one write theirs after it.
        for (EnCours& c : m_enCours)
            if (c.insertion >= i) ++c.insertion;
    }
    return *this;
}

QWidget* Pilote::fenetreDevant() const {
    if (QWidget* m = QApplication::activeModalWidget()) return m;
    return QApplication::activeWindow();
}

// Not a plain question: when the window lacks the keyboard this also asks for it, at most once per
// 300 ms, and still answers false. A later look sees the result.
bool Pilote::auClavier(QWidget* w) {
    if (!w || !w->isVisible()) return false;
    QWindow* h = w->windowHandle();
    if (h && QGuiApplication::focusWindow() == h) return true;
    // Asked again now and then: the display may take its time.
    if (maintenant() - m_activation > 300) {
        m_activation = maintenant();
        w->raise();
        w->activateWindow();
    }
    return false;
}

// Several children may share a name: a visible one is preferred, else the first found is returned
// even though hidden, so callers that need it on screen test that themselves. Null when there is
// no window or no such child.
QWidget* Pilote::controleDe(const QString& nom) const {
    if (!m_fenetre) return nullptr;
    if (m_fenetre->objectName() == nom) return m_fenetre;
    for (QWidget* c : m_fenetre->findChildren<QWidget*>(nom))
        if (c->isVisible()) return c;
    return m_fenetre->findChild<QWidget*>(nom);
}

Pilote& Pilote::dans(const QString& nom) {
    // Set while the road is written, for the messages of the steps written next; m_fenetre changes
    // only when this step is reached.
    m_nomPrevu = nom;
    return ajoute(QStringLiteral("the window %1 in front").arg(nom),
                  [this, nom] {
                      QWidget* devant = fenetreDevant();
                      QWidget* w = nullptr;
                      for (QWidget* t : QApplication::topLevelWidgets())
                          if (t->isVisible() && t->objectName() == nom) w = t;
                      if (!w) return false;
                      // Under a modal window only that window takes input.
                      if (QApplication::activeModalWidget() && devant != w) return false;
                      // Asked last, because it may raise and activate the window, which makes
                      // sense only once no modal window blocks it.
                      if (!auClavier(w)) return false;
                      m_fenetre = w;
                      m_nomFenetre = nom;
                      return true;
                  },
                  [this, nom] { m_vues << nom; });
}

Pilote& Pilote::clique(const QString& nom, int x) { return cliqueSi(nom, {}, x); }

// The condition is not part of the readiness test: a control that stays disabled holds the road up
// even if no click would be wanted. It is evaluated once, when the step runs, and a false answer
// uses up the step without a press or a release.
Pilote& Pilote::cliqueSi(const QString& nom, std::function<bool(QWidget*)> condition, int x) {
    auto pret = [this, nom] {
        if (!m_fenetre || !m_fenetre->isVisible()) return false;
        if (QApplication::activeModalWidget() && QApplication::activeModalWidget() != m_fenetre) return false;
        if (!auClavier(m_fenetre)) return false;
        QWidget* c = controleDe(nom);
        return c && c->isVisible() && c->isEnabled();
    };
    return ajoute(QStringLiteral("a click on %1 in %2").arg(nom, m_nomPrevu),
                  pret, [this, nom, x, condition] {
                      QWidget* c = controleDe(nom);
                      if (condition && !condition(c)) return;
                      // Guarded, since the press may destroy the window before the release step
                      // runs; the release is then dropped.
                      QPointer<QWindow> h = m_fenetre->windowHandle();
                      // A negative x means the centre; otherwise the point is at mid height, so x
                      // = 5 on a control 20 pixels high gives (5, 10).
                      const QPoint ici = x < 0 ? c->rect().center() : QPoint(x, c->height() / 2);
                      const QPoint p = c->mapTo(m_fenetre, ici);
                      QCursor::setPos(h->mapToGlobal(p));
                      // The release is the next step: a window the press
                      // opened is in front when the button comes up.
                      ajoute(QStringLiteral("the mouse released over ") + nom, [] { return true; }, [h, p] {
                          if (h) QTest::mouseRelease(h, Qt::LeftButton, Qt::NoModifier, p);
                      });
                      // Sent after the release is queued: a press that opens a modal window
                      // returns only when that window closes, and the release has to run inside
                      // its loop.
                      QTest::mousePress(h, Qt::LeftButton, Qt::NoModifier, p);
                  });
}

// Writes three steps or more at run time: the click (whose release is added as it runs), the
// typing, and a wait for the text to show.
Pilote& Pilote::tape(const QString& boite, const QString& texte) {
    clique(boite);
    // The keys go once the click has put the focus in the box.
    ajoute(QStringLiteral("\"%1\" typed into %2 in %3").arg(texte, boite, m_nomPrevu),
           [this, boite] {
               if (!m_fenetre || !m_fenetre->isVisible() || !auClavier(m_fenetre)) return false;
               if (QApplication::activeModalWidget() && QApplication::activeModalWidget() != m_fenetre) return false;
               QWidget* b = controleDe(boite);
               return b && QApplication::focusWidget() == b;
           },
           [this, texte] {
               QPointer<QWindow> h = m_fenetre->windowHandle();
               // With everything selected, the first character typed replaces the old text; an
               // empty text has no such character, hence Delete.
               QTest::keyClick(h, Qt::Key_A, Qt::ControlModifier);
               if (texte.isEmpty()) QTest::keyClick(h, Qt::Key_Delete);
               for (const QChar c : texte) {
                   // A key may close the window and destroy it; the remaining characters then have
                   // nowhere to go.
                   if (!h) return;
                   // Printable ASCII goes as an ordinary key click; any other character, an é for
                   // instance, has no such key here and is sent as an event that carries its text.
                   if (c.unicode() < 128 && c.isPrint())
                       QTest::keyClick(h, char(c.unicode()));
                   else
                       QTest::sendKeyEvent(QTest::Click, h, Qt::Key_unknown, QString(c), Qt::NoModifier);
               }
           });
    // Every key reached the box before the user moves on.
    return ajoute(QStringLiteral("%1 showing \"%2\" as typed").arg(boite, texte), [this, boite, texte] {
        // Only a QLineEdit is compared; any other control passes at once. A box that rewrites what
        // is typed never equals the text, and the step runs into the delay.
        auto* b = qobject_cast<QLineEdit*>(controleDe(boite));
        return !b || b->text() == texte;
    }, [] {});
}

Pilote& Pilote::touche(Qt::Key cle, Qt::KeyboardModifiers m) {
    const QString nom = QKeySequence(int(cle) | int(m)).toString();
    return ajoute(QStringLiteral("the key %1 in %2").arg(nom, m_nomPrevu),
                  [this] {
                      return m_fenetre && m_fenetre->isVisible() &&
                             (!QApplication::activeModalWidget() || QApplication::activeModalWidget() == m_fenetre) &&
                             auClavier(m_fenetre);
                  },
                  [this, cle, m] {
                      QPointer<QWindow> h = m_fenetre->windowHandle();
                      QTest::keyClick(h, cle, m);
                  });
}

// Triggers the QAction directly without opening the menu; a disabled or hidden action keeps the
// step waiting.
Pilote& Pilote::menu(const QString& action) {
    return ajoute(QStringLiteral("the menu command %1").arg(action),
                  [this, action] {
                      if (!m_fenetre || !m_fenetre->isVisible() || !auClavier(m_fenetre)) return false;
                      if (QApplication::activeModalWidget() && QApplication::activeModalWidget() != m_fenetre) return false;
                      auto* a = m_fenetre->findChild<QAction*>(action);
                      return a && a->isEnabled() && a->isVisible();
                  },
                  [this, action] {
                      if (auto* a = m_fenetre->findChild<QAction*>(action)) a->trigger();
                  });
}

Pilote& Pilote::alors(std::function<void(QWidget*)> f) {
    return ajoute(QStringLiteral("a check"), [] { return true; },
                  [this, f = std::move(f)] {
                      // The pointer is null if no dans() step has run or the window has since been
                      // destroyed.
                      f(m_fenetre);
                      // A failed check merely returns from f, so the failure is read from the
                      // test's state. That state covers the whole test function: a failure from
                      // before this step ends the road here too.
                      if (QTest::currentTestFailed()) abandonne(QStringLiteral("a check failed"));
                  });
}

Pilote& Pilote::fait(std::function<void()> f) {
    return ajoute(QStringLiteral("an action"), [] { return true; }, std::move(f));
}

Pilote& Pilote::attend(std::function<bool()> condition, const QString& quoi) {
    return ajoute(quoi, std::move(condition), [] {});
}

void Pilote::planifie(int ms) {
    // A pending look is only ever brought forward: with 10 ms left, a call with 0 restarts the
    // timer at 0, while a call with 10 leaves a timer due at 0 alone.
    if (!m_minuteur->isActive() || m_minuteur->remainingTime() > ms) m_minuteur->start(ms);
}

// Needs a step under way, as it reads the innermost one. If 4 windows had been shown when that
// step began, a modal window numbered 5 is its own and one numbered 4 is not.
bool Pilote::attendDansFenetreOuverte() const {
    QWidget* m = QApplication::activeModalWidget();
    return m && m_contexte->numero(m) > m_enCours.back().fenetres;
}

void Pilote::sousEtape(const std::function<void()>& f) {
    // The insertion point starts at 0 because the running step has already left the queue: what it
    // writes goes ahead of all that remains.
    m_enCours.push_back({m_contexte->dernier, 0});
    f();
    m_enCours.pop_back();
}

void Pilote::tic() {
    if (m_abandon || m_etapes.empty()) return;
    // A step under way lets events through as its keys and clicks are
    // handled: the next step waits until it is done, unless it waits in a
    // modal window it opened.
    if (!m_enCours.empty() && !attendDansFenetreOuverte()) {
        planifie(entreDeuxRegards);
        return;
    }
    // What the last step set going is done first, as before a user's next
    // move.
    sousEtape([] { QCoreApplication::sendPostedEvents(); });
    // Both tests are repeated because the posted events may have opened or closed windows, or let
    // a nested tic() empty the queue or end the road.
    if (m_abandon || m_etapes.empty()) return;
    if (!m_enCours.empty() && !attendDansFenetreOuverte()) {
        planifie(entreDeuxRegards);
        return;
    }
    Etape& e = m_etapes.front();
    if (!e.pret()) {
        // m_depuis dates from the start or the end of the last action, so the bound applies to
        // each step and not to the whole road.
        if (maintenant() - m_depuis > m_delai)
            abandonne(QStringLiteral("waited %1 ms for %2; in front: %3")
                          .arg(m_delai)
                          .arg(e.quoi, decrit(fenetreDevant())));
        else
            planifie(entreDeuxRegards);
        return;
    }
    // Moved out and removed before it runs: the action may insert steps, and a nested tic() may
    // remove others, either of which would invalidate a reference into the queue.
    Etape faite = std::move(e);
    m_etapes.pop_front();
    // One step left the front, so the insertion points of the steps around it move down by one to
    // stay at the same place in the queue.
    for (EnCours& c : m_enCours)
        if (c.insertion > 0) --c.insertion;
    m_depuis = maintenant();
    // The next step may run inside a window this one opens.
    planifie(0);
    sousEtape(faite.action);
    // The clock restarts after the action, so the time it spent, perhaps in a modal window, is not
    // charged to the next step.
    m_depuis = maintenant();
    if (!m_etapes.empty()) planifie(0);
}

void Pilote::abandonne(const QString& pourquoi) {
    // The first reason is kept; a later one would be a consequence of it. Steps under way still
    // have to return, and roule() waits for them.
    if (!m_abandon) m_erreur = pourquoi;
    m_abandon = true;
    m_etapes.clear();
}

bool Pilote::roule(int delaiMs) {
    m_delai = delaiMs;
    m_depuis = maintenant();
    m_abandon = false;
    m_erreur.clear();
    planifie(0);
    QEventLoop boucle;
    QTimer garde;
    qint64 finEtapes = 0;
    // This timer also fires inside the nested loops of modal windows, which is how a stuck window
    // is noticed and closed while boucle itself is not being served.
    QObject::connect(&garde, &QTimer::timeout, &boucle, [&] {
        if (m_abandon) {
            // Every modal window closed, one at a time, so that each loop
            // ends in turn.
            if (QWidget* m = QApplication::activeModalWidget()) {
                m->hide();
                return;
            }
            if (m_enCours.empty()) boucle.quit();
            return;
        }
        if (!m_etapes.empty()) {
            // Steps are waiting again, so the delay for a window left open counts from the next
            // time the queue runs dry.
            finEtapes = 0;
            return;
        }
        if (m_enCours.empty()) {
            boucle.quit();
            return;
        }
        if (finEtapes == 0) finEtapes = maintenant();
        if (maintenant() - finEtapes > m_delai)
            abandonne(QStringLiteral("the road ended with a window still open: ") + decrit(fenetreDevant()));
    });
    garde.start(20);
    boucle.exec();
    return !m_abandon;
}
