// A network for the relay tests: a 225 kV meshed single-circuit long line
// of 20 Ω at 75°, ratio 2 primary ohms per secondary ohm, 1 A, with its
// load currents, guide reaches 16 / 30 / 50 Ω and 60 Ω transformers.
#pragma once
#include <QString>
#include <QtGlobal>
#include <cstdint>

void reseauMaille225(int32_t typeProtection = 0);

// The same network with its line at another level: kv kV, km kilometres of
// the level's usual line, current transformers primaire / secondaire A, the
// network computed again.
void ligneDuNiveau(int32_t typeProtection, int kv, double km, int32_t primaire, float secondaire);
// The 400 kV line of the remedies' roads: 60 km, 18 Ω at 80°, R0 12 / X0
// 50 (ko as the network values window derives it), 2000/1, 2000 A in the
// three load cases, transformers 40 Ω at the relay's end and 50 Ω at the
// remote one.
void ligne400kV(int32_t typeProtection);

// A line as the network windows take it, drawn at random over what they
// offer: 63 to 400 kV, any length, impedance and zero-sequence impedance
// of the level's lines, current transformers of 1 A or 5 A secondary,
// meshed, plant or customer link, single, double or three-ended line, the
// transformers and load currents of such a network.
struct LigneGeneree {
    int kv = 225;
    int16_t typeLigne = 0;    // 0 single, 1 double, 3 three-ended
    int16_t typeLiaison = 0;  // 0 meshed, 1 plant, 3 customer
    bool longue = true;
    // Sections 1..3 (the relay's first): length, Z1 and Z0 in primary ohms.
    double km[4]{};
    double r1[4]{}, x1[4]{}, r0[4]{}, x0[4]{};
    double kom = 0;
    int32_t tcPrimaire = 1000;
    float tcSecondaire = 1;
    // Transformers at the relay's end, the remote end and the third end;
    // the remote relay's first zone (primary ohms).
    float xTransfoLocal = 60, xTransfoDistant = 60, xTransfoTiers = 0, x1Distant = 16;
    double transitTri = 0, transitMono = 0, transitMax = 0, client = 0;
    double transitBouts[3]{};
    // One line of text naming it all.
    QString texte() const;
};
// The line number `numero` of the draw seeded with `graine`: the same pair
// gives the same line.
LigneGeneree genereLigne(quint64 graine, int numero);
// The 63 kV customer feeder FORGEAC / PAPETERIE, the relay at FORGEAC: 8
// km, Z1 0.96 + j3.20 Ω, Z0 3.20 + j9.60 Ω, current transformers 400/5,
// 400 A, transformers 20 Ω at FORGEAC and 7 Ω at PAPETERIE.
LigneGeneree ligneForgeac();
// Enters a line as the network windows' OK does, for a relay of model
// `typeProtection` at substation A, and computes the network.
void poseLigne(int32_t typeProtection, const LigneGeneree& l);
// The 63 kV customer feeder FORGEAC / PAPETERIE: 8 km, Z1 0.96 + j3.20 Ω,
// Z0 3.20 + j9.60 Ω, 400 A taken by the customer, transformers 7 Ω at
// FORGEAC and 20 Ω at the customer's end, current transformers
// primaire / secondaire A.
void depart63(int32_t typeProtection, int32_t primaire, float secondaire);
