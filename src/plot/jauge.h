// Progress figure of the print jobs: the caption box printstatus and the
// percentage box printbar of the main window.
#pragma once
#include <QString>
#include <cstdint>

void demarreJauge(int16_t maximum, const QString& legende);
void avanceJauge(int16_t n);
void placeJauge(int16_t n);
void arreteJauge();
