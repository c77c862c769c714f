// What differs between the line a setting was computed on and the line as
// it stands now: the values the network windows take (and the relay's end),
// not the load view shown nor what is computed for it.
#pragma once
#include <QString>
#include <vector>

struct EtatReseau;

// One value that differs, written as it stood then and as it stands now
// ("length 50 km", "length 40 km").
struct DifferenceLigne {
    QString alors;
    QString maintenant;
};

std::vector<DifferenceLigne> differencesLigne(const EtatReseau& alors, const EtatReseau& maintenant);

// Whether the line differs (what differencesLigne names).
bool ligneModifiee(const EtatReseau& alors, const EtatReseau& maintenant);

// The one sentence every place that shows a setting computed on `alors`
// says while the line is `maintenant`: the values then and now of what
// changed. Empty where the line is the same.
QString texteLigneModifiee(const EtatReseau& alors, const EtatReseau& maintenant);
// The same sentence from the differences.
QString texteLigneModifiee(const std::vector<DifferenceLigne>& differences);
