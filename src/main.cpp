/*
 * Creates the Qt application, then sets its name and the system locale before Main() runs.
 */
#include "app/demarrage.h"

#include <QApplication>
#include <QLocale>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("VORTELINE"));
    QLocale::setDefault(QLocale::system());
    Main();
    return 0;
}
