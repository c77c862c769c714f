// Helpers of the main window's drawing tools.
#pragma once
#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>

class QEvent;

// Hands the events of the controls it watches to a function; the function
// returns true to consume an event.
class FiltreFonction : public QObject {
public:
    FiltreFonction(QObject* parent, std::function<bool(QObject*, QEvent*)> f) : QObject(parent), m_f(std::move(f)) {}
    bool eventFilter(QObject* o, QEvent* e) override { return m_f(o, e) || QObject::eventFilter(o, e); }

private:
    std::function<bool(QObject*, QEvent*)> m_f;
};

// A read-out number: up to `decimales` decimals, the decimal mark always
// written ("3," for 3).
QString chiffresLecture(double valeur, int decimales);
// The coordinates box: R and X, then |Z| and the angle (arc tangent of X/R).
QString texteCoordonnees(float x, float y);
// Status-line hint over the plot for the current tool.
QString indiceZoneDessin();
// The drawing tools' pen colour (traceRouge, traceVert, traceBleu).
int32_t couleurPlume();
