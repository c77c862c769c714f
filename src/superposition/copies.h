// One slot of the superposition's settings store: the copies of the live
// relay settings and network values of one setting, each in its store type,
// and the line values the opening computes for the slot.
//
// A copy is named after the live variable it keeps; a copy that several
// models write is one member. Every copy starts at 0 (an empty variant) and
// holds what the last save of its slot wrote.
#pragma once
#include <QVariant>
#include <array>
#include <cstdint>

struct CopiesEmplacement {
    // Network values, saved with every model (coefBoucle only by the
    // models that keep it).
    double rapportImpedance = 0;
    double coefReportTri = 0;
    double coefReportMono = 0;
    double coefBoucle = 0;
    double rLigne = 0;  // also written by the line totals of the opening
    double xLigne = 0;
    int16_t positionProtection = 0;
    int16_t typeLiaison = 0;
    int16_t typeLigne = 0;

    // Line values of the slot's own line, computed at the opening (not
    // part of any model's copies).
    double argLigne = 0;  // radians
    double koLigne = 0;   // earth factor modulus

    // SA511
    double SA511_deltar = 0;
    double SA511_deltar_ht = 0;
    double SA511_derivr = 0;
    double SA511_derivr_ht = 0;
    int16_t SA511_programmeBlocage = 0;
    double SA511_ra1 = 0;
    double SA511_ra2 = 0;
    double SA511_ra1e = 0;
    double SA511_ra2e = 0;
    double SA511_xv = 0;
    double SA511_xm = 0;
    double SA511_phia = 0;
    double SA511_phiae = 0;
    std::array<double, 6> SA511_x{};  // 1..5
    double SA511_r1 = 0;
    double SA511_r2 = 0;
    double SA511_x1b = 0;
    double SA511_r1b = 0;
    double SA511_ro = 0;
    std::array<QVariant, 9> SA511_tempo{};  // 0..8, each holding a Long
    int16_t SA511_Teleaction = 0;
    int16_t SA511_porteereduite = 0;
    double SA511_te = 0;
    double SA511_ts = 0;

    // Epac
    int16_t lignePiquee = 0;
    int16_t Epac_mono = 0;
    int16_t Epac_portee = 0;
    int16_t Epac_signal = 0;
    int16_t Epac_hf = 0;
    int16_t Epac_contact = 0;
    int16_t Epac_tv = 0;
    double Epac_rmoc_bt = 0;
    double Epac_rbic_bt = 0;
    double Epac_rmor_bt = 0;
    double Epac_rbir_bt = 0;
    int16_t Epac_faibleSource = 0;
    int16_t Epac_faibleSourcePompage = 0;
    int16_t Epac_faibleSourceTension = 0;
    float Epac_vn = 0;
    int16_t Epac_weak = 0;
    float Epac_sIoIi = 0;
    int16_t Epac_ff = 0;
    int16_t Epac_maintienCourant = 0;
    float Epac_sm = 0;
    float Epac_sed = 0;
    int16_t Epac_pva = 0;
    int16_t Epac_encl = 0;
    double Epac_tempo = 0;
    int16_t Epac_chkIr = 0;  // also PXLN_IoActif
    double Epac_Ir = 0;  // also PXLN_io
    int16_t Epac_chkIp = 0;
    double Epac_Ip = 0;
    int16_t Epac_chkIi = 0;
    double Epac_Ii = 0;
    int16_t Epac_independante = 0;
    int16_t Epac_emission = 0;
    int16_t Epac_reception = 0;

    // PD3A
    double PD3A_X1Reg_HT = 0;
    double PD3A_X2Reg_HT = 0;
    double PD3A_X3reg_HT = 0;
    double PD3A_X4Reg_HT = 0;
    double PD3A_rreg_HT = 0;
    float PD3A_rdLimite1 = 0;
    float PD3A_rdLimite3 = 0;
    float PD3A_rdLimite2 = 0;
    double PD3A_Rd_HT = 0;
    double PD3A_Pompage = 0;
    int16_t PD3A_pos_teta = 0;
    int16_t PD3A_teta = 0;
    double PD3A_ko_reg = 0;
    int16_t PD3A_t1 = 0;
    int16_t PD3A_t2 = 0;
    int16_t PD3A_t3 = 0;
    int16_t PD3A_t4 = 0;
    float PD3A_deltarInt = 0;
    float PD3A_deltar = 0;

    // PDS
    // PDS_X1_HT..PDS_X4_HT also hold the PD3A reaches PD3A_X1_HT..PD3A_X4_HT.
    double PDS_X1_HT = 0;
    double PDS_X2_HT = 0;
    double PDS_X3_HT = 0;
    double PDS_X4_HT = 0;
    double PDS_Rd_HT = 0;
    double PDS_delta = 0;
    int16_t PD3A_Acceleration = 0;
    int16_t PDS_Doublee = 0;
    int16_t PDS_t2r = 0;
    int16_t PDS_t2n = 0;
    double PDS_kRd = 0;

    // PXLC
    double PD3A_X1_bt = 0;
    double PD3A_X2_bt = 0;
    double PD3A_X4_bt = 0;
    double PXLC_X5_bT = 0;
    double PD3A_X1reg_BT = 0;
    double PD3A_X2reg_BT = 0;
    double PD3A_X4reg_BT = 0;
    double PXLC_X5reg_BT = 0;
    int16_t PXLC_t1 = 0;
    int16_t PXLC_t2 = 0;
    int16_t PXLC_t3 = 0;
    int16_t PXLC_t4 = 0;
    int16_t PXLC_TETA_regle = 0;
    double PXLC_ir = 0;
    double PXLC_pk5 = 0;
    int16_t PXLC_teta = 0;
    double PXLC_pselxavaldesbt = 0;
    double PXLC_pselxamontdesbt = 0;
    double PXLC_pselrdesbt = 0;
    double PXLC_pseltetades = 0;
    double PXLC_pseltempodes = 0;
    double PXLC_psel = 0;
    // The PSEL 3002 set values the builders draw.
    int16_t PXLC_pseltetareg = 0;
    double PXLC_pselxavalregbt = 0;
    double PXLC_pselxamontregbt = 0;
    double PXLC_pselrreght = 0;

    // PXLN
    int16_t Epac_verrEmission = 0;
    int16_t Epac_verrReception = 0;
    double Epac_rmoc_ht = 0;
    double Epac_rbic_ht = 0;
    double Epac_rmor_ht = 0;
    double Epac_rbir_ht = 0;
    int32_t PXLN_Td = 0;
    int16_t PXLN_maitre = 0;
    int16_t PXLN_Signal = 0;
    int16_t PXLN_reduc = 0;
    std::array<QVariant, 51> PXLN_parametres{};  // 1..50

    // PXLP
    double PD3A_x3_bt = 0;
    double PD3A_X3reg_BT = 0;
    double PXLP_ab = 0;
    int16_t PXLP_angleAB = 0;
    int16_t PXLP_g = 0;
    int16_t PD3A_Verrouillage = 0;
    double PXLP_rMaxPoste = 0;

    // RAZOA
    int16_t RAZOA_y = 0;
    int16_t RAZOA_Jo = 0;
    double RAZOA_r1_bt = 0;
    int16_t RAZOA_a = 0;
    int16_t RAZOA_b = 0;
    int16_t RAZOA_P1 = 0;
    int16_t RAZOA_P2 = 0;
    int16_t RAZOA_p3 = 0;
    double RAZOA_z2_bt = 0;
    double RAZOA_Zf_bt = 0;
    double RAZOA_Zr_bt = 0;
    double RAZOA_R1reg_BT = 0;
    double RAZOA_R2reg_BT = 0;
    double RAZOA_R3reg_BT = 0;
    double RAZOA_mrc = 0;
    double RAZOA_mrl = 0;
    double RAZOA_DD = 0;
    double RAZOA_rMaxPoste = 0;
    float RAZOA_dmini = 0;

    // REL100
    double REL100_r1 = 0;
    double REL100_rn1 = 0;
    double REL100_r1_ht = 0;
    double REL100_rn1_ht = 0;
    double REL100_kn1 = 0;
    double REL100_r2 = 0;
    double REL100_rn2 = 0;
    double REL100_r2_ht = 0;
    double REL100_rn2_ht = 0;
    double REL100_kn2 = 0;
    double REL100_r3 = 0;
    double REL100_rn3 = 0;
    double REL100_r3_ht = 0;
    double REL100_rn3_ht = 0;
    double REL100_kn3 = 0;
    double REL100_r4 = 0;
    double REL100_rn4 = 0;
    QVariant REL100_r4_ht;
    double REL100_rn4_ht = 0;
    double REL100_kn4 = 0;
    double REL100_io3 = 0;

    // REZ1
    int16_t PXLC_a1 = 0;
    int16_t PXLC_a2 = 0;
    int16_t PXLP_a3 = 0;
    int16_t REZ1_a_E = 0;
    int16_t REZ1_BCC_1 = 0;
    int16_t REZ1_BCC_2 = 0;
    int16_t REZ1_BCC_3 = 0;
    int16_t REZ1_BCC_E = 0;
    double REZ1_r_1des = 0;
    double REZ1_r_2des = 0;
    double REZ1_r_3des = 0;
    double REZ1_r_edes = 0;
    double REZ1_R_Ereg_ht = 0;
    double REZ1_r_apdes = 0;
    double REZ1_R_apreg_ht = 0;
    double REZ1_x_1des = 0;
    double REZ1_x_2des = 0;
    double REZ1_x_3des = 0;
    double REZ1_x_edes = 0;
    double REZ1_X_Ereg_ht = 0;
    double REZ1_x_apdes = 0;
    int32_t REZ1_X_apreg_ht = 0;
    float REZ1_kn_1des = 0;
    float REZ1_kn_2des = 0;
    float REZ1_kn_3des = 0;
    float REZ1_kn_edes = 0;
    float REZ1_kn_1reg = 0;  // earth factors as set, printed by the page
    float REZ1_kn_2reg = 0;
    float REZ1_kn_3reg = 0;
    float REZ1_kn_Ereg = 0;
    int16_t REZ1_Zone1aval = 0;
    int16_t REZ1_Zone2aval = 0;
    int16_t REZ1_Zone3aval = 0;
    int16_t REZ1_ZoneEaval = 0;
    int16_t REZ1_argZo = 0;

    // RXAP
    float RXAP_mr = 0;
    float RXAP_mrap = 0;
    float RXAP_imag = 0;
    float RXAP_focale = 0;
    float RXAP_excmr = 0;
    float RXAP_excap = 0;
    float RXAP_avecImage = 0;
    float RXAP_type = 0;

    // S321
    float S321_ir1_bt = 0;
    float S321_ir2_bt = 0;
    float S321_ir3_bt = 0;
    float S321_ir4_bt = 0;
    float S321_iab1_bt = 0;
    float S321_iab2_bt = 0;
    float S321_iab3_bt = 0;
    float S321_iab4_bt = 0;
    float S321_ia1_bt = 0;
    float S321_ia2_bt = 0;
    float S321_ia3_bt = 0;
    float S321_ia4_bt = 0;
    float S321_iav_bt = 0;
    float S321_iam_bt = 0;
    float S321_a2 = 0;
    float S321_z1_bt = 0;
    float RAZOA_z2_ht = 0;
    float S321_z3_bt = 0;
    float S321_z4_bt = 0;
    float S321_r1r6_bt = 0;
    float S321_r1l6_bt = 0;
    float S321_r1r5_bt = 0;
    float S321_r1l5_bt = 0;
    float S321_x1t6_bt = 0;
    float S321_x1b6_bt = 0;
    float S321_x1t5_bt = 0;
    float S321_x1b5_bt = 0;
    float S321_zav_bt = 0;
    float S321_zam_bt = 0;
    float koReglage1 = 0;
    float koReglage2 = 0;
    float S321_ako1 = 0;
    float S321_ako2 = 0;
    double S321_coefR = 0;

};
