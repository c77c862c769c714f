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

namespace {
qint64 maintenant() { return QDateTime::currentMSecsSinceEpoch(); }

// Milliseconds between two moves of the user.
constexpr int entreDeuxGestes = 20;

QString decrit(QWidget* w) {
    if (!w) return QStringLiteral("no window");
    QString t = w->objectName() + QStringLiteral(" \"") + w->windowTitle() + QStringLiteral("\"");
    if (w->objectName() == QLatin1String("frmMessage") || w->objectName() == QLatin1String("frmQuery"))
        t += QStringLiteral(" saying: ") + core.texteMessage;
    if (QWidget* f = w->focusWidget()) t += QStringLiteral(", focus in ") + f->objectName();
    return t;
}
}  // namespace

Pilote::Pilote() : m_contexte(std::make_unique<QObject>()), m_scriptAvant(ScriptModal::estActif()) {
    ScriptModal::active(false);
}

Pilote::~Pilote() {
    m_etapes.clear();
    ScriptModal::active(m_scriptAvant);
}

Pilote& Pilote::ajoute(QString quoi, std::function<bool()> pret, std::function<void()> action) {
    m_etapes.push_back({std::move(quoi), std::move(pret), std::move(action)});
    return *this;
}

QWidget* Pilote::fenetreDevant() const {
    if (QWidget* m = QApplication::activeModalWidget()) return m;
    return QApplication::activeWindow();
}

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

QWidget* Pilote::controleDe(const QString& nom) const {
    if (!m_fenetre) return nullptr;
    if (m_fenetre->objectName() == nom) return m_fenetre;
    for (QWidget* c : m_fenetre->findChildren<QWidget*>(nom))
        if (c->isVisible()) return c;
    return m_fenetre->findChild<QWidget*>(nom);
}

Pilote& Pilote::dans(const QString& nom) {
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
                      if (!auClavier(w)) return false;
                      m_fenetre = w;
                      m_nomFenetre = nom;
                      return true;
                  },
                  [this, nom] { m_vues << nom; });
}

Pilote& Pilote::clique(const QString& nom, int x) { return cliqueSi(nom, {}, x); }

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
                      QPointer<QWindow> h = m_fenetre->windowHandle();
                      const QPoint ici = x < 0 ? c->rect().center() : QPoint(x, c->height() / 2);
                      const QPoint p = c->mapTo(m_fenetre, ici);
                      QCursor::setPos(h->mapToGlobal(p));
                      // The release is the next step: a window the press
                      // opened is in front when the button comes up.
                      m_etapes.push_front({QStringLiteral("the mouse released over ") + nom, [] { return true; },
                                           [h, p] {
                                               if (h) QTest::mouseRelease(h, Qt::LeftButton, Qt::NoModifier, p);
                                           }});
                      QTest::mousePress(h, Qt::LeftButton, Qt::NoModifier, p);
                  });
}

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
               QTest::keyClick(h, Qt::Key_A, Qt::ControlModifier);
               for (const QChar c : texte) {
                   if (!h) return;
                   if (c.unicode() < 128 && c.isPrint())
                       QTest::keyClick(h, char(c.unicode()));
                   else
                       QTest::sendKeyEvent(QTest::Click, h, Qt::Key_unknown, QString(c), Qt::NoModifier);
               }
           });
    // Every key reached the box before the user moves on.
    return ajoute(QStringLiteral("%1 showing \"%2\" as typed").arg(boite, texte), [this, boite, texte] {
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
                      f(m_fenetre);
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
    if (m_planifie) return;
    m_planifie = true;
    QTimer::singleShot(ms, m_contexte.get(), [this] {
        m_planifie = false;
        tic();
    });
}

void Pilote::tic() {
    if (m_abandon || m_etapes.empty()) return;
    Etape& e = m_etapes.front();
    if (!e.pret()) {
        if (maintenant() - m_depuis > m_delai)
            abandonne(QStringLiteral("waited %1 ms for %2; in front: %3")
                          .arg(m_delai)
                          .arg(e.quoi, decrit(fenetreDevant())));
        else
            planifie(10);
        return;
    }
    Etape faite = std::move(e);
    m_etapes.pop_front();
    m_depuis = maintenant();
    // The next step runs inside a window this one opens, once what this one
    // sent has been handled, as a user's next move comes.
    planifie(entreDeuxGestes);
    ++m_enCours;
    faite.action();
    --m_enCours;
    if (!m_etapes.empty()) planifie(entreDeuxGestes);
}

void Pilote::abandonne(const QString& pourquoi) {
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
    QObject::connect(&garde, &QTimer::timeout, &boucle, [&] {
        if (m_abandon) {
            // Every modal window closed, one at a time, so that each loop
            // ends in turn.
            if (QWidget* m = QApplication::activeModalWidget()) {
                m->hide();
                return;
            }
            if (m_enCours == 0) boucle.quit();
            return;
        }
        if (!m_etapes.empty()) {
            finEtapes = 0;
            return;
        }
        if (m_enCours == 0) {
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
