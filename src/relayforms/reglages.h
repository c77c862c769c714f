// Live settings of the twelve relay models, named by model tag and setting
// (PDS_X1_bt). A variable several models share is named after the lowest
// model code among them and holds the meaning the current model gives it.
// _bt: secondary ohms, _HT: primary ohms, reg: value as set on the device.
#pragma once
#include <QVariant>
#include <array>
#include <cstdint>

struct EtatReglages {
    // Shared with SA 511 (code 1)
    double SA511_ro = 0;            // PDS: ratio R1 / X1 (Rd secondary / X1 secondary)
    bool SA511_Teleaction = false;  // a signalling scheme is present

    // Shared with PD3A (code 3)
    double PD3A_K2 = 0;             // PDS: K2 = X2 / X1, 1 .. 5
    double PD3A_K3 = 0;             // PDS: K3 = X3 / X1, 1 .. 10
    double PD3A_k4 = 0;             // PDS: backward reactance X4 as entered, secondary
    double PD3A_ko_reg = 0;         // earth factor ko
    float PD3A_teta = 0;            // line image angle θ, degrees
    double PD3A_Rd_bt = 0;          // fault resistance Rd, secondary
    double PD3A_Rd_HT = 0;          // fault resistance Rd, primary
    double PD3A_rdLimite1 = 0;      // Rd limit, three-phase load transfer, primary
    double PD3A_rdLimite2 = 0;      // Rd limit, single-phase load transfer, primary
    double PD3A_rdLimite3 = 0;      // Rd limit, maximal transit, primary
    int16_t PD3A_t1 = 0;            // first-step timer, ms
    int16_t PD3A_t3 = 0;            // third-step timer, ms
    bool PD3A_Acceleration = false; // acceleration scheme chosen
    bool PD3A_Verrouillage = false; // blocking-overreach scheme chosen

    // PDS (code 4)
    double PDS_X1_bt = 0;           // first-zone reactance X1 = C × X, secondary
    double PDS_X1_HT = 0;
    int16_t PDS_C = 0;              // first-zone range: 5 when X1 >= 10 secondary ohms, else 1
    double PDS_X = 0;               // first-zone setting X = X1 / C, 0 .. 10, secondary
    double PDS_X_HT = 0;            // X1 primary / C
    double PDS_X2_bt = 0;
    double PDS_X2_HT = 0;
    double PDS_x3_bt = 0;
    double PDS_X3_HT = 0;
    double PDS_x4 = 0;              // backward reactance X4 as set, secondary
    double PDS_X4_HT = 0;
    double PDS_delta = 0;           // out-of-step band width ΔR, 6 or 12 secondary ohms
    double PDS_kRd = 0;             // divisor of the single-phase load limit
    int16_t PDS_t2r = 0;            // quick second-step timer, ms
    int16_t PDS_t2n = 0;            // slow second-step timer, ms
    bool PDS_Doublee = false;       // doubled signal

    // Work arrays of the proposals (primary ohms): resistive limit at load
    // point Nk of each load case; entry 0 unused.
    std::array<double, 7> rTransitTri{};
    std::array<double, 7> rTransitMono{};
    std::array<double, 9> rTransitMaxi{};
    std::array<double, 7> rTransitMin{};  // entry 1: the smallest limit of the case last computed

    // PXLC (code 5)
    bool PXLC_psel = false;  // the PXLC uses its PSEL 3002 accessory

    // TEMPORARY PXLN block until the shared declarations land
    double SA511_deltar = 0;
    double SA511_deltar_ht = 0;
    double Epac_deltaf = 0;
    int16_t SA511_programmeBlocage = 0;
    bool PXLN_IoActif = false;
    double PXLN_io = 0;
    bool Epac_chkIi = false;
    double Epac_Ii = 0;
    bool Epac_chkIp = false;
    double Epac_Ip = 0;
    double Epac_tempo = 0;
    int16_t Epac_verrEmission = 0;
    int16_t Epac_verrReception = 0;
    double SA511_rcharge = 0;
    double SA511_rcharge_bt = 0;
    double Epac_rmoc_bt = 0, Epac_rmoc_ht = 0;
    double Epac_rbic_bt = 0, Epac_rbic_ht = 0;
    double Epac_rmor_bt = 0, Epac_rmor_ht = 0;
    double Epac_rbir_bt = 0, Epac_rbir_ht = 0;
    std::array<double, 6> SA511_x{};
    std::array<double, 6> Epac_zone_ht{};
    std::array<double, 6> Epac_zone_bt{};
    std::array<int32_t, 9> SA511_tempo{};
    int32_t PXLN_Td = 0;
    bool PXLN_maitre = false;
    bool SA511_porteereduite = false;
    bool PXLN_Signal = false;
    int16_t Epac_signal = 0;
    int16_t Epac_mono = 0;
    bool PXLN_reduc = false;
    std::array<QVariant, 50> PXLN_parametres{};
};

extern EtatReglages reglages;
