// Printing state shared with the plot and the report printers.
#pragma once
#include <QString>
#include <array>
#include <cstdint>

// A page rectangle in printer millimetres: left, top, width, height.
using Cadre = std::array<double, 4>;
enum : int { cadreGauche = 0, cadreHaut = 1, cadreLargeur = 2, cadreHauteur = 3 };

struct EtatImpression {
    QString nomPolice;
    Cadre cadreDessin{};  // left, top, width, height (mm)
    double uniteImpression = 0;
    bool impressionAnnulee = false;

    // Job state: page being printed in the current copy, and whether a chosen
    // page has been printed on the current sheet since the last new sheet.
    int16_t numeroPage = 0;
    bool pageImprimee = false;
    // Further sheets of the copy that go on from a page under its header
    // (numeroPage stays the page's): the printed numbers after them follow.
    int16_t pagesSuite = 0;

    // Page rectangles of the main report, computed for every copy.
    Cadre cadrePage{};
    Cadre cadreEntete{};
    Cadre cadreProtection{};
    Cadre cadreDiagnostics{};
    Cadre cadreLigne{};
    Cadre cadreReglages{};
    Cadre cadreSuite{};
};

extern EtatImpression impression;

inline double basCadre(const Cadre& c) { return c[cadreHaut] + c[cadreHauteur]; }
inline double droiteCadre(const Cadre& c) { return c[cadreGauche] + c[cadreLargeur]; }
