/*
 * Gives tabs their underlined letters and works out which tabs each key brings to the front.
 * Titles go through titresSouligner first, raccourcis groups the result by key, and suivant picks
 * within a group.
 */
#include "relaycalc/onglets_reglage.h"

#include <algorithm>

namespace onglets_reglage {

std::vector<QString> titresSouligner(std::vector<QString> titres, const std::vector<std::pair<char, int>>& lettres) {
    auto lettrePrise = [&](QChar l) {
        const QKeySequence voulue = QKeySequence::mnemonic(QStringLiteral("&") + l);
        // Reads the titles as they stand now, letters underlined earlier in the loop included, so
        // the first tab to take a letter keeps it.
        return std::any_of(titres.begin(), titres.end(),
                           [&](const QString& t) { return QKeySequence::mnemonic(t) == voulue; });
    };
    for (size_t i = 0; i < titres.size(); ++i) {
        QString& t = titres[i];
        if (t.contains(QLatin1Char('&'))) continue;
        for (const auto& [lettre, index] : lettres) {
            if (index != int(i)) continue;
            const QChar l = QLatin1Char(lettre);
            const int pos = t.indexOf(l, 0, Qt::CaseInsensitive);
            if (pos < 0 || lettrePrise(l)) continue;
            t.insert(pos, QLatin1Char('&'));
            break;
        }
    }
    return titres;
}

std::vector<Raccourci> raccourcis(const std::vector<QString>& titres, const QString& texteOK, bool& okSansLettre) {
    const QKeySequence touchesOK = QKeySequence::mnemonic(texteOK);
    std::vector<Raccourci> r;
    okSansLettre = false;
    for (size_t i = 0; i < titres.size(); ++i) {
        const QKeySequence touches = QKeySequence::mnemonic(titres[i]);
        if (touches.isEmpty()) continue;
        if (touches == touchesOK) okSansLettre = true;
        // Entries keep the order of the titles, and each one's tabs ascend, which suivant relies
        // on.
        auto l = std::find_if(r.begin(), r.end(), [&](const Raccourci& e) { return e.touches == touches; });
        if (l == r.end()) l = r.insert(r.end(), {touches, {}});
        l->onglets.push_back(int16_t(i));
    }
    return r;
}

// Needs a list that is ascending and not empty: with {1, 4}, tab 1 gives 4 and tab 4 gives 1.
int16_t suivant(const std::vector<int16_t>& onglets, int16_t courant) {
    const auto s = std::find_if(onglets.begin(), onglets.end(), [courant](int16_t n) { return n > courant; });
    return s == onglets.end() ? onglets.front() : *s;
}

}  // namespace onglets_reglage
