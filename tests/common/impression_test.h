// Printing from the main window, as its user prints: the menu command
// "Print…", the print window's parts, its print button.
#pragma once
#include <QString>
#include <array>
#include <functional>

class Pilote;
class frmDémarre;

// The road on the display, from the main window: the menu command, every
// part the print window offers ticked by a click, the print button; the road
// goes on in the main window once the paper is printed into `pdf` (the
// printer set back to the system's), `lu` then run.
void imprimeParLeMenu(Pilote& p, const QString& pdf, std::function<void()> lu = {});

// The menu command of the main window `f` with the modal script, the parts
// chosen as `parties`, one copy, into `pdf` (the printer then set back to
// the system's): the script's handler of the print window presses its
// print button.
void imprimeParLeMenu(frmDémarre* f, const QString& pdf, std::array<bool, 3> parties);
