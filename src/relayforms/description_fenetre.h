// How one settings window differs from the others: one row of data the
// frame reads (captions, letters, questions, closing rules, the model's
// check and its box-less values).
#pragma once
#include <QString>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

// What a window loaded without being shown (the start-up's silent load, or
// the load that comes before its showing) does with itself when its set-up
// fails. It never unloads, so that its next showing opens it. A window shown
// for the user never closes on a failure: it opens with what could be
// computed and tells the failure.
enum class Fermeture {
    aucune,
    masque,
    masqueHorsSuperposition,
};

struct DescriptionFenetre {
    // Caption: "poste [VORTELINE]" when true, else "VORTELINE [poste]".
    bool titrePosteDabord = false;
    // Names of the header and page control arrays.
    QString nomOnglet = QStringLiteral("Onglet");
    QString nomPages = QStringLiteral("Options");
    // Captions of the pages when they are captioned frames (empty: plain
    // pages).
    std::vector<QString> titresPages;
    // Tab captions; their count is the number of tabs.
    std::vector<QString> titres;
    // Tab letters (upper case) and the index each selects; an index beyond
    // the last tab selects nothing.
    std::vector<std::pair<char, int>> lettres;
    // Letters act only after a mouse press on the window made with Alt alone.
    bool lettresSousAlt = true;
    // A click on a tab header selects its tab (false: only its title does).
    bool clicSurOnglet = true;
    // The tab row lies below the pages (false: above them).
    bool ongletsEnBas = false;
    // Warning shown on every tab switch for a plant-to-substation link
    // (empty: none).
    QString avertissementLiaison;
    // Return-mode question (two lines) and its two buttons.
    QString questionLigne1;
    QString questionLigne2;
    QString boutonContinuer = QStringLiteral("&Continue");
    QString boutonAnnuler = QStringLiteral("&Cancel");
    // A tab switch leaves the page unvalidated while numeroErreur is -1
    // (an error already reported) and clears that -1.
    bool sauteValidationSiSignalee = true;
    // valideOnglet clears a pending error before it computes the step.
    bool valideEffaceErreur = false;
    // valideOnglet with an error pending only clears it and computes nothing
    // (the next validation computes). OK then validates once more, so a
    // failure of the page in front is still left to the opener.
    bool valideSeulementEfface = false;
    // initialise clears numeroErreur before the entry step.
    bool effaceErreurAvantEntree = false;
    // initialise keeps the tab in front instead of returning to tab 0.
    bool garderOngletInitialise = false;
    Fermeture erreurInitialise = Fermeture::masque;
    // OK validates the tab to the right of the one in front.
    bool okAvanceOnglet = false;
    // OK hides the window (false: unloads it).
    bool okMasque = true;
    // Caption of the OK button.
    QString texteOK = QStringLiteral("&OK");
    // The model's code (core/modeles.h): OK confirms the settings as this
    // model's setting of the current selection.
    int32_t modele = 0;
    // The model's check, computed from the settings alone: run again after
    // each box the user confirms and each option he clicks, so that the
    // gaps and the diagnostics follow the value at once.
    std::function<void()> verification;
    // Values no box holds, which only the proposal computes: at OK after a
    // failed proposal, worked out from the values typed since by the
    // proposal's own rule, before the setting is computed from them.
    std::function<void()> sansBoite;
};
