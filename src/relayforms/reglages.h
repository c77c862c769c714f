// Live settings of the twelve relay models, named by model tag and setting
// (PDS_X1_bt). A variable several models share is named after the lowest
// model code among them and holds the meaning the current model gives it.
// _bt: secondary ohms, _HT: primary ohms, reg: value as set on the device.
#pragma once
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
    double PD3A_X1_bt = 0;          // PXLC: desired first-zone reactance X1, secondary
    double PD3A_X1_HT = 0;
    double PD3A_X1reg_BT = 0;       // PXLC: set X1 = 20 a1 / ((N1 + 1) In), secondary
    double PD3A_X1Reg_HT = 0;
    double PD3A_X2_bt = 0;          // PXLC: desired second-zone reactance X2, secondary
    double PD3A_X2_HT = 0;
    double PD3A_X2reg_BT = 0;
    double PD3A_X2Reg_HT = 0;
    double PD3A_X4_bt = 0;          // PXLC: desired forward pick-up reactance X4, secondary
    double PD3A_X4_HT = 0;
    double PD3A_X4reg_BT = 0;       // PXLC: set X4 = 500 / ((N4 + 1) In), secondary
    double PD3A_X4Reg_HT = 0;
    int16_t PD3A_t1 = 0;            // first-step timer, ms
    int16_t PD3A_t2 = 0;            // second-step timer, ms
    int16_t PD3A_t3 = 0;            // third-step timer, ms
    int16_t PD3A_t4 = 0;            // fourth-step timer, ms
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
    int16_t PXLC_a1 = 0;            // first-zone range factor a1 (1, 5, 25, 100)
    int16_t PXLC_PA1 = 0;           // its position Pa1 (1..4)
    int32_t PXLC_N1 = 0;            // first-zone wheels N1
    int16_t PXLC_a2 = 0;
    int16_t PXLC_PA2 = 0;
    int32_t PXLC_N2 = 0;
    int32_t PXLC_N4 = 0;            // forward pick-up wheels N4
    double PXLC_pk5 = 0;            // backward factor k5 (1, 1/2, 1/4, 1/8 once snapped)
    int16_t PXLC_k5 = 0;            // its position K5 (1 for 1/8 .. 4 for 1)
    double PXLC_X5_bT = 0;          // desired backward pick-up reactance X5, secondary
    double PXLC_X5_HT = 0;
    double PXLC_X5reg_BT = 0;       // set X5 = k5 × set X4, secondary
    double PXLC_X5Reg_HT = 0;
    double PXLC_ir = 0;             // residual current threshold ir: desired, A
    int16_t PXLC_Pir = 0;           // its wheel position 0..15
    double PXLC_ir_regle = 0;       // set ir, A
    int16_t PXLC_Pko = 0;           // earth-factor wheel position 0..15
    double PXLC_ko_regle = 0;       // set ko
    int16_t PXLC_PTETA = 0;         // line-argument wheel position 1..16
    int16_t PXLC_TETA_regle = 0;    // set line argument, degrees
    int16_t PXLC_teta = 0;          // line argument in whole degrees, as proposed
    double PXLC_porteeBiAval = 0;   // reaches of the characteristic, primary
    double PXLC_porteeTriAval = 0;
    double PXLC_porteeMonoAval = 0;
    double PXLC_porteePompageAval = 0;
    double PXLC_porteeBiAmont = 0;
    double PXLC_porteeTriAmont = 0;
    double PXLC_porteeMonoAmont = 0;
    double PXLC_porteePompageAmont = 0;
    double PXLC_rMaxPoste_HT = 0;   // maximal detectable resistance at the close substation, primary
    int16_t PXLC_QLDS6 = 0;         // switch S6 of the QLD card: 4 acceleration, 2 blocking
    int16_t PXLC_PT1 = 0;           // timer wheels 0..99
    int16_t PXLC_PT2 = 0;
    int16_t PXLC_PT3 = 0;
    int16_t PXLC_PT4 = 0;
    int16_t PXLC_S6 = 0;            // T2 range switch: 1 tens of ms, 2 hundreds
    int16_t PXLC_t1reg = 0;         // set timers, ms
    int16_t PXLC_T2Reg = 0;
    int16_t PXLC_T3Reg = 0;
    int16_t PXLC_T4Reg = 0;
    // PSEL 3002 accessory (ohms secondary unless _ht)
    bool PXLC_psel = false;         // the accessory is used (drawn, saved)
    bool PXLC_optionPsel = true;    // its window option chkpsel(0) is chosen (header, report)
    double PXLC_pselxavaldesbt = 0; // desired forward reach X1
    int16_t PXLC_Pselrc1 = 0;       // wheels rc1 (1..8) and rc2 (1..16)
    int16_t PXLC_pselrc2 = 0;
    double PXLC_pselxavalregbt = 0; // set forward reach = rc1 × rc2 × 0.4
    double PXLC_pselxamontdesbt = 0;
    double PXLC_pselxamontregbt = 0; // set backward reach = rc3
    double PXLC_pselrdesbt = 0;     // desired resistance R
    double PXLC_pselrdesht = 0;
    double PXLC_pselrregbt = 0;     // set resistance = 2 rc4
    double PXLC_pselrreght = 0;
    int16_t PXLC_pselrc4 = 0;
    float PXLC_pseltetades = 0;     // desired angle, degrees
    int16_t PXLC_pseltetareg = 0;   // set angle = 44 + 2 rc5
    int16_t PXLC_pselrc5 = 0;
    int16_t PXLC_pseltempodes = 0;  // desired timer, ms
    int16_t PXLC_pselrc6 = 0;
    int16_t PXLC_pseltemporeg = 0;  // set timer = 20 rc6
};

extern EtatReglages reglages;
