// Display, print and pen options: class colours and display switches of the
// legend, print options, pen options of the free-hand tool.
// Colours are 24-bit RGB in a 32-bit integer, red in the low byte.
#pragma once
#include <array>
#include <cstdint>

struct EtatOptions {
    // Class colours
    int32_t couleurTransit = 0;
    int32_t couleurImageLigne = 0;
    int32_t couleurAntipompage = 0;
    int32_t couleurMonophase = 0;
    int32_t couleurDroites30 = 0;
    int32_t couleurTriphase = 0;
    int32_t couleurZones = 0;
    int32_t couleurDirectionnel = 0;
    int32_t couleurPoste1 = 0;
    int32_t couleurPoste2 = 0;
    int32_t couleurLigne = 0;
    int32_t couleurPosteAval = 0;

    // Display switches
    bool afficheTransit = false;
    bool afficheImageLigne = false;
    bool afficheAntipompage = false;
    bool afficheMonophase = false;
    bool afficheDroites30 = false;
    bool afficheTriphase = false;
    bool afficheZones = false;
    bool afficheDirectionnel = false;

    // Print options
    bool impressionNoir = false;
    bool traitPlein = false;
    int16_t nombreCopies = 0;
    std::array<bool, 3> partiesImprimees{};
    bool valeurManquante = false;

    // Pen options of the free-hand tool
    int16_t traceRouge = 0;
    int16_t traceVert = 0;
    int16_t traceBleu = 0;
    int16_t traceEpaisseur = 0;
    int16_t traceStyle = 0;
};

extern EtatOptions options;
