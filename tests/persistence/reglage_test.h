// A PDS setting with its line data, every value distinct.
#pragma once
#include "core/variables.h"
#include "network/donnees_reseau.h"
#include "core/selection.h"
#include "relaycalc/fiches.h"
#include "relaycalc/reglages.h"

// Fills the global state (selection, view record, core flags, settings, network) with one complete
// setting that the save tests then store and read back. The PDS fixture is the base: the other
// fixtures call it first for the line and the selection, then overwrite the relay name, the type,
// the chosen model and the fields their model stores. A field they leave alone keeps its PDS
// value, so the order of the calls matters. The values differ from their neighbours so that a
// value stored at the wrong position shows up in a comparison.
inline void reglagePDS(const QString& poste = "A", const QString& depart = "B", const QString& piquage = "",
                       int16_t numero = 2) {
    // The default names describe a two-ended line A-B: an empty tap name gives a link row with tap
    // id 0. The default number 2 lets a save run without a question, whereas number 0 makes it ask
    // for one from 1 to 6.
    EtatSelection& s = selection;
    s.nomPoste = poste;
    s.nomDepart = depart;
    s.nomPiquage = piquage;
    s.nomProtection = "PDS";
    s.typeProtection = 4;
    s.numeroProtection = numero;
    // The view the selection's record keeps for it.
    fiches.courante = cleSelectionCourante();
    // The arguments are left, width, top and height, not two corners: the first save stores Left
    // -30, Width 60, Top 25 and Height -50. The height is negative because the vertical axis
    // points upwards, so this view reaches from 25 down to -25.
    retientFenetre(-30, 60, 25, -50);
    core.indexModeleChoisi = 4;
    // A successful save clears both of these flags and a failed one leaves them set, so a test
    // that saves twice has to raise again the one it needs.
    core.sauvegardeEnCours = true;
    core.donneesModifiees = true;
    reglages.calcul.calculFini(true);

    EtatReglages& g = reglages;
    g.PDS_X1_HT = 11.5;
    g.PDS_X2_HT = 22.25;
    g.PDS_X3_HT = 33.75;
    g.PDS_X4_HT = 4.5;
    g.PD3A_Rd_HT = 17.125;
    // Assigned as a whole number but stored as a Double: the PDS sequence expects 12.0 at position
    // 5.
    g.PDS_delta = 12;
    g.PD3A_ko_reg = 0.75;
    // Flags are stored as 16-bit -1 and 0. The three from here on become -1, 0, -1 at positions 7
    // to 9 of the PDS sequence.
    g.SA511_Teleaction = true;
    g.PD3A_Acceleration = false;
    g.PDS_Doublee = true;
    // 75.3 has no exact binary form, so the suffix matters: the value has to come back as the same
    // Single, and a Double 75.3 would not compare equal to it.
    g.PD3A_teta = 75.3f;
    g.PD3A_t1 = 20;
    g.PDS_t2r = 250;
    g.PDS_t2n = 400;
    g.PD3A_t3 = 1200;
    g.PDS_kRd = 2.5;
    g.PD3A_Verrouillage = true;

    EtatReseau& r = reseau;
    // Goes to the header row as TypeReportCharge, not to the value sequence.
    r.casTransit = 1;
    r.coefReportMono = 1.25;
    r.coefReportTri = 1.5;
    r.coefBoucle = 1.7;
    r.rLigne = 3.25;
    r.xLigne = 12.75;
    r.positionProtection = 1;
    r.courantSecondaire = 5;
    r.typeLigne = 0;
    r.ligneLongue = false;
    r.tensionPrimaire = 225;
    // Kept as a Single and written to a Double column, so the tests expect double(12.3f) in XAM
    // rather than 12.3.
    r.xTransfoA = 12.3f;
    // Ends permuted: the relay at B comes first.
    r.trXL = {0, 8.5, 4.25, 0};
    r.trBout = {0, 2, 1, 3};
    // Entry 1 feeds the first point of the line row: the module 45.5 ends in column n1.
    r.pointsNevralgiques[1].re = 3;
    r.pointsNevralgiques[1].module = 45.5;
}

// A PXLC setting on the same line, every value distinct; the PSEL 3002
// accessory is not used.
inline void reglagePXLC() {
    // The call comes first because it also sets fields that are overwritten below, such as
    // PDS_delta (12, then 0.2) and PD3A_t1 (20, then 0). Called last, it would put the PDS values
    // back.
    reglagePDS();
    selection.nomProtection = "PXLC";
    selection.typeProtection = 5;
    core.indexModeleChoisi = 5;

    EtatReglages& g = reglages;
    g.PD3A_X1_bt = 3.25;
    g.PD3A_X2_bt = 6.5;
    g.PD3A_X4_bt = 17.5;
    g.PXLC_X5_bT = 8.75;
    g.PD3A_X1reg_BT = 3.125;
    g.PD3A_X2reg_BT = 6.625;
    g.PD3A_X4reg_BT = 17.25;
    g.PXLC_X5reg_BT = 8.625;
    g.PD3A_t1 = 0;
    g.PD3A_t2 = 350;
    g.PD3A_t3 = 1500;
    g.PD3A_t4 = 2500;
    g.PD3A_teta = 74.5f;
    g.PXLC_ir = 0.4;
    g.PDS_delta = 0.2;
    g.PXLC_pk5 = 0.5;
    g.SA511_Teleaction = false;
    g.PD3A_Acceleration = true;
    g.PD3A_ko_reg = 0.7;
    // The line argument is a separate whole number, stored as an Integer at position 19, while
    // PD3A_teta above is a Single at position 12. The values 74 and 74.5 tell the two apart.
    g.PXLC_teta = 74;
    g.SA511_ro = 1.875;
    g.PXLC_pselxavaldesbt = 12.5;
    g.PXLC_pselxamontdesbt = 2.75;
    g.PXLC_pselrdesbt = 9.5;
    g.PXLC_pseltetades = 76.5f;
    g.PXLC_pseltempodes = 130;
    // With the accessory off, its values above are stored all the same: the angle 76.5 at position
    // 28 and the timer 130 at position 29, followed by this flag as 0.
    g.PXLC_psel = false;
}

// An SA 511 setting on the same line, every value distinct; blocking
// overreach with both of its boxes ticked.
inline void reglageSA511() {
    reglagePDS();
    selection.nomProtection = "SA 511";
    selection.typeProtection = 1;
    core.indexModeleChoisi = 1;

    EtatReglages& g = reglages;
    g.SA511_deltar = 3.5;
    g.SA511_deltar_ht = 7;
    g.SA511_derivr = 150;
    g.SA511_derivr_ht = 300;
    g.SA511_programmeBlocage = 2;
    g.SA511_ra1 = 12.25;
    g.SA511_ra2 = 14.5;
    g.SA511_ra1e = 15.75;
    g.SA511_ra2e = 18.625;
    g.SA511_xv = 9.375;
    g.SA511_xm = 2.125;
    g.SA511_phia = 0.5;
    g.SA511_phiae = 0.625;
    // Index 0 is a filler, so zone n sits at index n: 7.5 is X2 and lands at position 14.
    g.SA511_x = {0, 4.25, 7.5, 0, 0, 0};
    g.SA511_r1 = 5.5;
    g.SA511_r2 = 6.75;
    g.SA511_x1b = 7.25;
    g.SA511_r1b = 6.875;
    g.SA511_ro = 1.3;
    // Here index 0 does count: the first eight entries go to positions 20 to 27, from 0 to 2500.
    // The ninth, 99, must not be stored, and one timer too many would show it.
    g.SA511_tempo = {0, 10, 300, 310, 0, 20, 2000, 2500, 99};
    g.SA511_Teleaction = true;
    g.SA511_porteereduite = false;
    g.SA511_independante = true;
    g.SA511_blocage = false;
    g.SA511_te = 0.05f;
    g.SA511_ts = 0.1f;
    g.SA511_tve = 0.15f;
    g.SA511_tvs = 0.2f;
    g.SA511_r1p = 5.25;
    g.SA511_r2p = 6.5;
    g.SA511_r1bp = 6.625;
    g.SA511_ie = 0.25;
    g.SA511_iph = 0.5;
    g.SA511_act = 1.5f;
}

// An EPAC setting on a tapped line, every value distinct: its check boxes
// hold 0/1, its blocking suppressions are flags.
inline void reglageEpac() {
    reglagePDS();
    selection.nomProtection = "EPAC";
    selection.typeProtection = 2;
    // Set directly, while the tap name stays empty: the sequence starts with this flag, stored as
    // -1, and the line still has two names.
    selection.lignePiquee = true;
    core.indexModeleChoisi = 2;

    EtatReglages& g = reglages;
    g.Epac_mono = 2;
    g.Epac_portee = 4;
    g.Epac_signal = 5;
    g.Epac_hf = 3;
    // A check-box value held as a number: it is stored as 1, whereas the true of Epac_chkIr
    // further down is stored as -1.
    g.Epac_contact = 1;
    g.Epac_tv = 140;
    g.SA511_x = {0, 8.25, 15.5, 25.75, 26, 12.5};
    g.Epac_rmoc_bt = 48;
    g.Epac_rbic_bt = 47;
    g.Epac_rmor_bt = 96;
    g.Epac_rbir_bt = 46;
    g.Epac_faibleSource = 1;
    g.Epac_vn = 0.7f;
    g.Epac_weak = 3;
    g.Epac_sed = 1.5f;
    g.Epac_chkIr = true;
    g.Epac_chkIp = false;
    g.Epac_Ip = 4;
    // T1 to T5 are indices 1 to 5. The nines around them mark entries that do not belong to the
    // sequence, so an index that is off by one stores 9 instead of 10 or 2500.
    g.SA511_tempo = {9, 10, 300, 600, 1200, 2500, 9, 9, 9};
}

// A PD3A setting on the same line, every value distinct, with out-of-step
// blocking and the blocking-overreach scheme.
inline void reglagePD3A() {
    reglagePDS();
    selection.nomProtection = "PD3A";
    selection.typeProtection = 3;
    core.indexModeleChoisi = 3;

    EtatReglages& g = reglages;
    g.PD3A_X1_HT = 16;
    g.PD3A_X2_HT = 30;
    g.PD3A_X3_HT = 50;
    g.PD3A_X4_HT = 30.7;
    g.PD3A_X1Reg_HT = 15.75;
    g.PD3A_X2Reg_HT = 29.5;
    g.PD3A_X3reg_HT = 48.25;
    g.PD3A_X4Reg_HT = 6.2;
    // A Single among Doubles: the set resistance is stored at position 8 with its own kind, unlike
    // the reactances before it.
    g.PD3A_rreg_HT = 22.5f;
    g.PD3A_Rd_HT = 23.125;
    g.PD3A_Pompage = true;
    g.PD3A_pos_teta = 7;
    g.PD3A_teta = 75;
    g.PD3A_ko_reg = 0.7;
    g.PD3A_t1 = 155;
    g.PD3A_t2 = 350;
    g.PD3A_t3 = 600;
    g.PD3A_t4 = 1200;
    g.PD3A_deltarInt = 3.75f;
    g.PD3A_deltar = 5.5f;
    g.SA511_Teleaction = true;
    g.PD3A_Acceleration = false;
    g.PD3A_Verrouillage = true;
}

// A PXLP setting on the same line, every value distinct.
inline void reglagePXLP() {
    reglagePDS();
    selection.nomProtection = "PXLP";
    selection.typeProtection = 6;
    core.indexModeleChoisi = 6;

    EtatReglages& g = reglages;
    g.PD3A_X1_bt = 3.25;
    g.PD3A_X2_bt = 6.5;
    g.PD3A_x3_bt = 9.75;
    g.PD3A_X4_bt = 17.5;
    g.PXLC_X5_bT = 8.75;
    g.PD3A_X1reg_BT = 3.125;
    g.PD3A_X2reg_BT = 6.625;
    g.PD3A_X3reg_BT = 9.875;
    g.PD3A_X4reg_BT = 17.25;
    g.PXLC_X5reg_BT = 8.625;
    g.PD3A_teta = 76.5f;
    g.PXLC_pk5 = 0.5;
    g.PXLP_ab = 0.84;
    g.PXLP_angleAB = 100;
    // Stored as an Integer, while the two values above it are stored as Doubles even though 100 is
    // whole. The kind follows the field, not the look of the number.
    g.PXLP_g = 10;
    g.PDS_delta = 0.4;
    g.PXLC_teta = 77;
    g.SA511_Teleaction = true;
    g.PD3A_Acceleration = false;
    g.PDS_Doublee = true;
    g.PD3A_t1 = 5;
    g.PD3A_t2 = 350;
    g.PD3A_t3 = 1500;
    g.PD3A_t4 = 2500;
    g.PXLP_T5des = 3100;
    g.PXLP_rMaxPoste = 14.375;
    g.SA511_ro = 1.875;
    g.PD3A_ko_reg = 0.7;
    g.PXLC_ir = 0.4;
    g.PD3A_Pompage = true;
}

// A RAZOA setting on the same line, every value distinct.
inline void reglageRAZOA() {
    // Two expected values come from this call and not from the lines below: the blocking overreach
    // flag (-1 at position 25) and the acceleration flag (0 at position 26).
    reglagePDS();
    selection.nomProtection = "RAZOA";
    selection.typeProtection = 8;
    core.indexModeleChoisi = 8;

    EtatReglages& g = reglages;
    g.RAZOA_y = 7;
    g.RAZOA_Jo = 3;
    g.PD3A_X1_bt = 4.5;
    g.RAZOA_a = 91;
    g.RAZOA_p3 = 19;
    g.RAZOA_Zr_bt = 1.25;
    g.RAZOA_R3reg_BT = 15.375;
    g.PD3A_teta = 75;
    g.RAZOA_mrc = false;
    g.RAZOA_mrl = true;
    g.PD3A_Pompage = true;
    g.RAZOA_DD = 0.35;
    g.RAZOA_dmini = 0.3f;
    g.PD3A_t4 = 2400;
    g.RAZOA_TReg = 450;
}

// A REL 100 setting on the same line, every value distinct.
inline void reglageREL100() {
    reglagePDS();
    selection.nomProtection = "REL 100";
    selection.typeProtection = 9;
    core.indexModeleChoisi = 9;

    EtatReglages& g = reglages;
    g.REL100_r1 = 6.25;
    g.REL100_rn1 = 7.5;
    g.REL100_r1_ht = 12.5;
    g.REL100_rn1_ht = 15;
    g.REL100_kn1 = 0.625;
    g.REL100_r4 = 9.75;
    g.REL100_kn4 = 0.875;
    g.REL100_io3 = 20;
    g.SA511_ro = 1.5;
    // X4 is index 4, the 2.75 stored at position 25. Position 26 already holds the first timer, so
    // the 99 at index 5 must stay out.
    g.SA511_x = {0, 5, 8.5, 10.625, 2.75, 99};
    g.SA511_tempo = {0, 300, 400, 800, 1500, 0, 0, 0, 0};
    g.SA511_Teleaction = true;
    g.SA511_porteereduite = false;
    g.REL100_Ver1Zone = true;
    g.PD3A_Pompage = true;
}

// A REZ1 setting on the same line; an SA 511 left one of its stage timers.
inline void reglageREZ1() {
    reglagePDS();
    selection.nomProtection = "REZ1";
    selection.typeProtection = 10;
    core.indexModeleChoisi = 10;

    EtatReglages& g = reglages;
    // Just this entry is set. The sequence stores entries 0 to 3 as they stand, so it begins with
    // 0 from the cleaned state and has 450 at position 3.
    g.SA511_tempo[3] = 450;
    g.SA511_Teleaction = true;
    g.PXLC_a1 = 1;
    g.PXLC_a2 = 20;
    g.PXLP_a3 = 20;
    g.REZ1_a_E = 1;
    g.REZ1_BCC_1 = 1;
    g.REZ1_BCC_2 = 1;
    g.REZ1_BCC_3 = 0;
    g.REZ1_BCC_E = 1;
    g.REZ1_r_1des = 6.25;
    // The set R1 is read from a field named after another model and is expected at position 14,
    // while the desired 6.25 has its own REZ1 field.
    g.REL100_r1_ht = 12.5;
    g.REZ1_x_apdes = 61.75;
    g.REZ1_X_apreg_ht = 130;
    g.REZ1_kn_1des = 0.8f;
    g.REZ1_Zone1aval = true;
    g.REZ1_ZoneEaval = false;
    g.PD3A_teta = 75;
    g.REZ1_argZo = 70;
    g.PD3A_t1 = 25;
    g.PD3A_t4 = 300;
    g.PD3A_Acceleration = false;
}

// An RXAP setting on the same line, every value distinct.
inline void reglageRXAP() {
    reglagePDS();
    selection.nomProtection = "RXAP";
    selection.typeProtection = 11;
    core.indexModeleChoisi = 11;

    EtatReglages& g = reglages;
    g.PD3A_X1_bt = 3.25;
    g.PD3A_X2_bt = 6.5;
    g.RXAP_mr = 4.5;
    g.RXAP_mrap = 6.75;
    g.RXAP_imag = 1.35;
    g.RXAP_focale = 8.5;
    g.RXAP_excmr = 0.87;
    g.RXAP_excap = 0.71;
    g.RXAP_avecImage = true;
    g.PD3A_Pompage = false;
    // This flag gives the circle, stored as -1 at position 10, next to the out-of-step flag stored
    // as 0 at position 9.
    g.RAZOA_mrc = true;
    g.PD3A_ko_reg = 0.6;
    g.RXAP_type = 1.5f;
    g.PD3A_teta = 74.5f;
    g.PD3A_X1Reg_HT = 15.25;
    g.PD3A_X2Reg_HT = 30.5;
    g.PD3A_t1 = 0;
    g.PD3A_t2 = 350;
    g.PD3A_t3 = 1500;
    g.PD3A_t4 = 2500;
}

// An S321-5 setting on the same line, every value distinct, with out-of-
// step blocking.
inline void reglageS321() {
    reglagePDS();
    selection.nomProtection = "S321-5";
    selection.typeProtection = 12;
    core.indexModeleChoisi = 12;

    EtatReglages& g = reglages;
    g.S321_ir1_bt = 0.25f;
    g.S321_iab1_bt = 0.4f;
    g.S321_ia4_bt = 0.75f;
    g.S321_a2 = 0.15f;
    g.S321_z1_bt = 16.5f;
    g.RAZOA_z2_ht = 30.25;
    g.S321_z3_bt = 12.5;
    g.S321_z4_bt = 48.75;
    g.PDS_X1_HT = 15.5;
    g.REL100_r4_ht = 22.125;
    g.S321_r1r6_bt = 41.5f;
    g.S321_x1b5_bt = 70.25f;
    g.S321_zav_bt = 5.5f;
    // Negative on purpose: the sign has to survive the trip through a Single, at position 36.
    g.S321_zam_bt = -2.5f;
    g.koReglage1 = 0.7;
    g.koReglage2 = 0.65;
    g.S321_ako1 = 12.5f;
    g.PD3A_Pompage = true;
    g.S321_t2m = 250;
    g.S321_t4b = 1500;
    // This value and the next are stored after the rated current, at positions 56 and 57, so the
    // places before them do not move.
    g.S321_delta = 40;
    g.S321_dviv = 2400;
}
