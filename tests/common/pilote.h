// Drives the windows as their user does, on the display the test runs on
// (offscreen, or an X server under Xvfb with the platform xcb): each step
// waits until the window it acts in is in front (the top modal window, or
// the active one) and has the keyboard, then acts through the window
// system: the mouse pressed, then released, over a control (a window that
// opened on the press is in front for the release, as on a screen), keys
// sent to the window with the keyboard, Tab and Enter moving the focus as
// Qt moves it. Steps run from the event loop, also inside the modal windows
// they open. While a pilot lives the modal script is off: every window runs
// its own loop, as in the program.
//
// No step leans on time: a step acts once the state it needs is there, and
// a step under way is whole before the next one comes (the events its keys
// and clicks let through run no other step), but in a modal window it
// opened, where it waits for that window's loop to end. What the program
// posted on the way (work deferred to the loop) is done before the next
// step looks at the windows. The only time is an upper bound for a step
// that cannot run, which only a stuck road reaches.
#pragma once
#include "outils_test.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

class QTimer;

class Pilote {
public:
    Pilote();
    ~Pilote();
    Pilote(const Pilote&) = delete;
    Pilote& operator=(const Pilote&) = delete;

    // The steps of the road, in order.
    // The following steps act in the window of this object name, once it is
    // in front with the keyboard.
    Pilote& dans(const QString& fenetre);
    // The mouse pressed, then released, at the middle of a control of that
    // window (x from its left edge when given).
    Pilote& clique(const QString& controle, int x = -1);
    // The same where `condition` holds for the control once it can be
    // clicked (a check box not yet in the state wanted); nothing otherwise.
    Pilote& cliqueSi(const QString& controle, std::function<bool(QWidget*)> condition, int x = -1);
    // A click into the box, then, once the box has the focus, its whole text
    // selected (Ctrl+A) and `texte` typed key by key (an empty one: Delete,
    // the selection cleared); the road goes on once
    // the box shows it. The box is left by the next step that moves the
    // focus (Tab, Enter, a click elsewhere).
    Pilote& tape(const QString& boite, const QString& texte);
    // A key to the window in front, with its modifiers.
    Pilote& touche(Qt::Key cle, Qt::KeyboardModifiers m = Qt::NoModifier);
    // A menu command of the window, as a click on it in its open menu.
    Pilote& menu(const QString& action);
    // Steps written while a step runs (in `alors`, say) come next, before
    // the steps written before it ran, in the order they are written.

    // Runs `f` on the window in front: reading, checking. A failed QVERIFY
    // or QCOMPARE in it ends the road.
    Pilote& alors(std::function<void(QWidget*)> f);
    // Runs `f` as a step of its own (a program function that opens a
    // window, say); the next steps go on in the windows it opens.
    Pilote& fait(std::function<void()> f);
    // Waits until `condition` holds, `quoi` naming it should it not.
    Pilote& attend(std::function<bool()> condition, const QString& quoi);

    // Runs the road: true once every step ran and every window it opened
    // that the road did not leave open has closed. A step that cannot run
    // within `delaiMs` (its window not in front, its control not shown or
    // greyed) ends the road: false, every modal window closed, and
    // erreur() names the step and what stood in front. The bound is there
    // for a road that is stuck, never to pace one.
    bool roule(int delaiMs = delaiBloque);
    QString erreur() const { return m_erreur; }
    // The object names of the windows the steps acted in, in order.
    QStringList fenetresVues() const { return m_vues; }

private:
    struct Etape {
        QString quoi;
        std::function<bool()> pret;
        std::function<void()> action;
    };
    class Montrees;
    Pilote& ajoute(QString quoi, std::function<bool()> pret, std::function<void()> action);
    void tic();
    void planifie(int ms);
    // Runs `f` as a step under way: steps run inside it only in a modal
    // window it opened.
    void sousEtape(const std::function<void()>& f);
    bool attendDansFenetreOuverte() const;
    void abandonne(const QString& pourquoi);
    QWidget* fenetreDevant() const;
    bool auClavier(QWidget* w);
    QWidget* controleDe(const QString& nom) const;

    // The timers of the road die with it; it numbers the windows shown.
    std::unique_ptr<Montrees> m_contexte;
    QTimer* m_minuteur;
    std::deque<Etape> m_etapes;
    QPointer<QWidget> m_fenetre;
    QString m_nomFenetre;
    // The window the steps being written act in.
    QString m_nomPrevu;
    QString m_erreur;
    QStringList m_vues;
    int m_delai = delaiBloque;
    qint64 m_depuis = 0;
    qint64 m_activation = 0;
    // Each step under way, innermost last: the windows shown so far when it
    // began, and where the steps it writes go.
    struct EnCours {
        qint64 fenetres;
        size_t insertion;
    };
    std::vector<EnCours> m_enCours;
    bool m_abandon = false;
    bool m_scriptAvant = false;
};
