// A settings window's tab titles and the letters that bring each tab to
// the front, worked out from its captions alone.
#pragma once
#include <QKeySequence>
#include <QString>
#include <cstdint>
#include <utility>
#include <vector>

namespace onglets_reglage {

// A tab title without an underlined letter takes the first letter of the
// window's table (`lettres`: a letter and the tab it brings to the front)
// that brings that tab to the front, where the title holds it and no other
// title underlines it: Alt and that letter then open it.
std::vector<QString> titresSouligner(std::vector<QString> titres, const std::vector<std::pair<char, int>>& lettres);

// An underlined letter and the tabs it brings to the front, in turn.
struct Raccourci {
    QKeySequence touches;
    std::vector<int16_t> onglets;
};
// The letters the titles underline. A letter OK's caption also underlines
// goes to the tab (`okSansLettre`): OK then shows no letter, rather than
// closing the window on a key meant for a tab.
std::vector<Raccourci> raccourcis(const std::vector<QString>& titres, const QString& texteOK, bool& okSansLettre);
// Of the tabs sharing a letter, the next after the one in front (past the
// last, the first).
int16_t suivant(const std::vector<int16_t>& onglets, int16_t courant);

}  // namespace onglets_reglage
