// The drawing tools' mouse gestures on a plot picture, shared by the windows
// that hold a plot: the press sets the anchor of the circle, line and zoom
// tools, the moves add free-hand and rubber strokes or redraw the previews
// in exclusive-or, the release keeps the text label, circle or line, or
// applies the custom zoom. The window gives its picture, its read-out box,
// its zoom menu and its hint texts.
#pragma once
#include <QString>
#include <functional>

class QEvent;
class QKeyEvent;
class QObject;
class QWidget;
class QLabel;
class QMenu;
class SurfaceTrace;

struct GestesTrace {
    SurfaceTrace* surface = nullptr;
    QLabel* coordonnees = nullptr;
    QMenu* menuZoom = nullptr;
    // Writes a hint into the window's status line.
    std::function<void(const QString&)> ecritIndice;
    // The hint over the plot for the current tool.
    std::function<QString()> indiceZone;

    // The left button went down on the plot and has not come up; the last
    // position seen while pressing or dragging.
    bool boutonEnfonce = false;
    float xPrecedent = 0;
    float yPrecedent = 0;

    // Button 1 left, 2 right, 4 middle; shift non-zero while Shift, Ctrl or
    // Alt is held; positions in ohms. bas and haut may raise run-time errors
    // (the window traps them); bouge skips a failing step and goes on.
    void bas(int bouton, float x, float y);
    void bouge(int bouton, int shift, float x, float y);
    // True when the zoom-square tool was released.
    bool haut(int bouton, float x, float y);
    // Forgets the window being destroyed: the picture's mouse and label
    // functions, and the picture, read-out box, menu and hint kept here.
    void debranche();
};

// Character code of a key as the keyboard rules count it (13 Enter, 27
// Escape, 8 Backspace, the typed character); -1 for keys that type nothing.
int codeTouche(const QKeyEvent* k);
// The code of a key pressed in the window (on it or any of its controls);
// -1 for another event, another window or a key that types nothing.
int toucheDeFenetre(const QWidget* fenetre, QObject* o, QEvent* e);
