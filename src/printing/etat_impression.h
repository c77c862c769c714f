// Printing state shared with the plot and the report printers.
#pragma once
#include <QString>
#include <array>

struct EtatImpression {
    QString nomPolice;
    std::array<double, 4> cadreDessin{};  // left, top, width, height (mm)
    double uniteImpression = 0;
    bool impressionAnnulee = false;
};

extern EtatImpression impression;
