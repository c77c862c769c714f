// Core program-wide state: selection loop, relay computation state, error
// reporting, message protocol and the relay-model registry.
//
// Every area keeps its program-wide variables in one struct with default
// member initialisers and one instance; reinitialiseEtat() (app/etat.h) resets them all.
// Arrays keep the index bounds of their description: an array indexed 1..N
// has N+1 entries and entry 0 is unused.
#pragma once
#include <QString>
#include <array>
#include <cstdint>

constexpr double PI = 3.14159265358979;
constexpr int nombreModeles = 12;

struct EtatCore {
    // Selection and window loop
    bool choixFait = false;
    bool demandeQuitter = false;
    bool modeSuperposition = false;
    bool changementPoste = false;
    bool traceInitialise = false;
    bool fenetreInitialisee = false;
    bool metriquesInitialisees = false;
    bool nouvelleSelection = false;
    int32_t indexModeleChoisi = 0;
    bool sauvegardeEnCours = false;

    // Relay computation state
    bool protectionInconnue = false;
    bool modeReglerTout = false;
    bool initialisationSuspendue = false;
    int16_t numeroErreur = 0;
    // What the last recorded failure names: the step that failed and the
    // quantity or option that caused it (empty when it named none).
    QString etapeErreur;
    QString causeErreur;
    bool signaleErreurs = false;
    bool donneesModifiees = false;
    bool diagnosticsAffiches = false;
    bool vuesCalculees = false;
    bool reportTriConnu = false;
    bool reportMonoConnu = false;
    bool optionsReseauSaisies = false;
    bool valeursReseauSaisies = false;

    // Message protocol
    QString titreMessage;
    QString texteMessage;
    int16_t iconeMessage = 0;
    std::array<QString, 3> boutonsMessage;
    // The question's button that Enter presses (0: the first); each question
    // asked sets it back to 0.
    int16_t defautMessage = 0;
    int16_t reponseMessage = 0;

    // Relay-model registry: nomsModeles[1..12], vueDisponible[view 0..2][model 1..12]
    std::array<QString, nombreModeles + 1> nomsModeles;
    std::array<std::array<bool, nombreModeles + 1>, 3> vueDisponible{};
};

extern EtatCore core;

