// Live settings of the twelve relay models, named by model tag and setting
// (PDS_X1_bt). A variable several models share is named after the lowest
// model code among them and holds the meaning the current model gives it.
// _bt/_BT: secondary ohms, _ht/_HT: primary ohms, reg: value as set on the
// device, des: desired value. Flags are bool; a check-box value kept as 0/1
// is int16_t. Arrays keep their index bounds (1..N: N+1 entries, 0 unused).
#pragma once
#include <QString>
#include <QStringList>
#include <QVariant>
#include <array>
#include <cstdint>
#include <set>

// Whose setting the live settings are: the selection (substations A, B and
// C) and the model they were made for, and whether the user confirmed them
// (OK or "Keep"). Model 0: no settings window has taken them yet this run.
struct ProprietaireReglages {
    QString poste;
    QString depart;
    QString piquage;
    int32_t modele = 0;
    bool confirme = false;
    bool operator==(const ProprietaireReglages&) const = default;
};

// What became of the live settings' calculation: its one owner, below the
// windows. The error number a computation records (core.numeroErreur) is
// turned into it where the computation ends. Both failures may stand at
// once: a proposal failed, then the OK on the values typed failed too.
class CalculReglages {
public:
    // What a failure a settings window told left not computed: nothing, the
    // chain from the first page (a page's validation failed), or the
    // opening's computation.
    enum class Reste { rien, chaine, entree };

    // Computed, with no error, by the run that took them for the relay in
    // front (its settings window's opening or OK, a superposition's
    // restore): drawing, printing and saving ask reglagesEntiers().
    bool calcule() const { return m_calcule; }
    // No failure stands.
    bool entier() const { return !m_proposition && !m_ok; }
    // A proposal failed and left them partly computed: a settings window
    // proposes them afresh, as a setting never made, until a calculation of
    // the whole setting succeeds or every value missing is typed.
    bool propositionEchouee() const { return m_proposition; }
    // The user's OK failed: they stay as typed, not confirmed, for the
    // window's next opening, to be mended.
    bool okEchoue() const { return m_ok; }
    // The failure the settings window shown told, until the computation it
    // left succeeds (a fresh showing starts with none).
    Reste reste() const { return m_reste; }
    bool echoue() const { return m_reste != Reste::rien; }
    // The opening's proposal failed: the values it did not reach are typed.
    bool proposeeEchouee() const { return m_reste == Reste::entree && m_proposition; }
    // Why the opening's computation failed, in the user's words.
    const QString& cause() const { return m_cause; }

    void calculFini(bool sansErreur) { m_calcule = sansErreur; }
    void echecProposition() { m_proposition = true; }
    void echecOk() { m_ok = true; }
    // The whole setting computed from what the window holds.
    void calculEntier() { m_proposition = false; }
    // Confirmed, computed whole.
    void confirme() { m_proposition = m_ok = false; }
    void entreeEchouee(const QString& cause) {
        m_reste = Reste::entree;
        m_cause = cause;
    }
    // A page's validation failed while nothing else was pending.
    void chaineEchouee() {
        if (m_reste == Reste::rien) m_reste = Reste::chaine;
    }
    // The computation `quoi` left ran to its end.
    void reussi(Reste quoi) {
        if (m_reste != quoi) return;
        m_reste = Reste::rien;
        m_cause.clear();
        if (quoi == Reste::entree) m_proposition = false;
    }
    // A fresh showing: nothing told yet.
    void oublieEchec() {
        m_reste = Reste::rien;
        m_cause.clear();
    }
    bool operator==(const CalculReglages&) const = default;

private:
    bool m_calcule = false;
    bool m_proposition = false;
    bool m_ok = false;
    Reste m_reste = Reste::rien;
    QString m_cause;
};

struct EtatReglages {
    ProprietaireReglages proprietaire;
    // Their calculation's state: ask it through reglagesEntiers() or
    // reglagesEnEchecPour(), never through a flag of one's own.
    CalculReglages calcul;
    // The timers typed for this setting, named after their variable
    // ("PD3A_t2", "SA511_tempo[3]") and the model they were typed for. A
    // proposal sets no timer: one not named here is not set, whatever its
    // variable holds (0 typed is set).
    std::set<QString> temporisationsReglees;

    // ---- SA511 (code 1) -------------------------------------------------
    // Out-of-step band: SA 511, EPAC, PXLN.
    double SA511_deltar = 0;            // band width ΔR, secondary
    double SA511_deltar_ht = 0;         // ΔR, primary
    int16_t SA511_programmeBlocage = 0; // blocked zones: code of the model's window (SA 511 1..3, EPAC and PXLN 0..4)
    // SA 511 only.
    double SA511_derivr = 0;            // dR/dt, secondary ohms per second
    double SA511_derivr_ht = 0;         // dR/dt, primary ohms per second
    float SA511_act = 0;                // blocking duration on out of step, s
    double SA511_ie = 0;                // minimal earth current Ie>, secondary A
    double SA511_iph = 0;               // minimal phase current Iph>, secondary A
    double SA511_ra1 = 0;               // phase-to-phase pick-up resistance below φA, secondary
    double SA511_ra2 = 0;               // the same above φA
    double SA511_ra1e = 0;              // phase-to-earth pick-up resistance below φAE, secondary
    double SA511_ra2e = 0;              // the same above φAE
    double SA511_xv = 0;                // forward pick-up reactance X+A, secondary
    double SA511_xm = 0;                // backward pick-up reactance X-A, secondary
    double SA511_phia = 0;              // pick-up angle φA, radians
    double SA511_phiae = 0;             // phase-to-earth pick-up angle φAE, radians
    double SA511_r1 = 0;                // zone 1 phase-to-earth resistance R1E, secondary
    double SA511_r1p = 0;               // zone 1 phase-to-phase resistance R1, secondary
    double SA511_r2 = 0;                // zone 2 phase-to-earth resistance R2E, secondary
    double SA511_r2p = 0;               // zone 2 phase-to-phase resistance R2, secondary
    double SA511_x1b = 0;               // lengthened zone 1 reactance X1B, secondary
    double SA511_r1b = 0;               // lengthened zone 1 phase-to-earth resistance, secondary
    double SA511_r1bp = 0;              // lengthened zone 1 phase-to-phase resistance, secondary
    float SA511_te = 0;                 // acceleration signal emission extension, s
    float SA511_ts = 0;                 // acceleration signal reception extension, s
    float SA511_tve = 0;                // blocking signal emission extension, s
    float SA511_tvs = 0;                // blocking signal reception extension, s
    bool SA511_blocage = false;         // blocking on the lengthened first zone
    bool SA511_independante = false;    // independent first zone
    double SA511_phiaBase1 = 0;         // base angles of the φA proposal, radians
    double SA511_phiaBase2 = 0;
    // Zone reactances 1..5: SA 511 (1, 2; secondary), EPAC (1..5; secondary),
    // PXLN (1..5; percent of xLigne), REL 100 (1..4; secondary).
    std::array<double, 6> SA511_x{};
    // Stage timers 0..8, ms: SA 511 (0..7), EPAC (1..5), PXLN and REL 100
    // (1..4); the REZ1 writer saves 0..3 as they stand.
    std::array<int32_t, 9> SA511_tempo{};
    // Signalling type, True acceleration: SA 511, PXLN, REL 100.
    bool SA511_porteereduite = false;
    // Smallest resistive limit of the load area: SA 511, EPAC, PXLN, REL 100.
    double SA511_rcharge = 0;           // primary
    double SA511_rcharge_bt = 0;        // secondary
    // Shared with nearly every model.
    double SA511_ro = 0;            // ratio R/X (PDS: R1 / X1; REZ1: percent)
    bool SA511_Teleaction = false;  // a signalling scheme is present

    // ---- Epac (code 2) --------------------------------------------------
    // Loop resistances and out-of-step settings: EPAC, PXLN.
    double Epac_rmoc_bt = 0;            // phase-to-earth loops, slow measurement, secondary
    double Epac_rmoc_ht = 0;
    double Epac_rbic_bt = 0;            // phase-to-phase loops, slow measurement, secondary
    double Epac_rbic_ht = 0;
    double Epac_rmor_bt = 0;            // phase-to-earth loops, quick measurement, secondary
    double Epac_rmor_ht = 0;
    double Epac_rbir_bt = 0;            // phase-to-phase loops, quick measurement, secondary
    double Epac_rbir_ht = 0;
    std::array<double, 6> Epac_zone_bt{};  // zone reaches 1..5, secondary
    std::array<double, 6> Epac_zone_ht{};  // zone reaches 1..5, primary
    double Epac_deltaf = 0;             // frequency deviation ΔF of the band, Hz
    double Epac_tempo = 0;              // blocking suppression timer on out of step, ms
    bool Epac_chkIi = false;            // blocking suppression on the threshold Ii
    double Epac_Ii = 0;                 // its factor ki (EPAC % of Imax, PXLN % of In)
    bool Epac_chkIp = false;            // blocking suppression on the threshold Imax
    double Epac_Ip = 0;                 // its threshold (EPAC × In, PXLN % of In)
    // EPAC 0/1 check-box values, PXLN flags (True = -1): test non-zero.
    int16_t Epac_verrEmission = 0;      // signal emission blocked on out of step
    int16_t Epac_verrReception = 0;     // signal reception blocked on out of step
    int16_t Epac_signal = 0;            // zone sending the signal: 1, 2 (EPAC also 5)
    int16_t Epac_mono = 0;              // single-phase tripping: 0 none, 1 step 1, 2 steps 1 and 2
    // EPAC only.
    bool Epac_chkIr = false;            // blocking suppression on the threshold Ig
    double Epac_Ir = 0;                 // factor kg of Ig, % of Imax
    int16_t Epac_portee = 0;            // signalling scheme 1..6
    int16_t Epac_hf = 0;                // carrier handling 1..3
    int16_t Epac_tv = 0;                // backward blocking lengthening, ms
    int16_t Epac_weak = 0;              // tripping on the weak-infeed side: 0, 1 or 3
    int16_t Epac_ff = 0;                // melting-fuse alarm delay, s
    int16_t Epac_pva = 0;               // backward blocking lengthening timer, ms
    int16_t Epac_encl = 0;              // delayed recloser blocking 1..4
    float Epac_vn = 0;                  // weak-infeed loss-of-voltage threshold, fraction of Vn
    float Epac_sIoIi = 0;               // Io and Ii detection threshold, × In
    float Epac_sm = 0;                  // current maintaining the tripping, × In
    float Epac_sed = 0;                 // switch-on-to-fault threshold, × In
    // Check-box values 0/1.
    int16_t Epac_independante = 0;      // first zone independent
    int16_t Epac_emission = 0;          // signal emission blocked
    int16_t Epac_reception = 0;         // signal reception blocked
    int16_t Epac_contact = 0;           // additional switch for emission by the forward pick-up
    int16_t Epac_faibleSource = 0;      // weak-infeed mode
    int16_t Epac_faibleSourcePompage = 0;  // weak infeed blocked by out of step
    int16_t Epac_faibleSourceTension = 0;  // weak infeed confirmed by loss of voltage
    int16_t Epac_maintienCourant = 0;   // tripping maintained by current

    // ---- PD3A (code 3) --------------------------------------------------
    // Desired and set reactances of zones 1..4: PD3A, PXLC, PXLP, RAZOA,
    // RXAP (zone 4: PD3A backward, PXLC/PXLP forward pick-up X4).
    double PD3A_X1_bt = 0;          // desired, secondary
    double PD3A_X2_bt = 0;
    double PD3A_x3_bt = 0;
    double PD3A_X4_bt = 0;
    double PD3A_X1_HT = 0;          // desired, primary
    double PD3A_X2_HT = 0;
    double PD3A_X3_HT = 0;
    double PD3A_X4_HT = 0;
    double PD3A_X1reg_BT = 0;       // set, secondary
    double PD3A_X2reg_BT = 0;
    double PD3A_X3reg_BT = 0;
    double PD3A_X4reg_BT = 0;
    double PD3A_X1Reg_HT = 0;       // set, primary
    double PD3A_X2Reg_HT = 0;
    double PD3A_X3reg_HT = 0;
    double PD3A_X4Reg_HT = 0;
    // Used by nearly every model.
    double PD3A_ko_reg = 0;         // earth factor ko
    float PD3A_teta = 0;            // characteristic (line image) angle θ, degrees
    bool PD3A_Pompage = false;      // out-of-step option: PD3A, PXLP, RAZOA, REL 100, RXAP, S321-5
    // Timers, ms: PD3A, PDS (t1, t3), PXLC, PXLP, RAZOA, REZ1, RXAP.
    int16_t PD3A_t1 = 0;
    int16_t PD3A_t2 = 0;
    int16_t PD3A_t3 = 0;
    int16_t PD3A_t4 = 0;
    // Signalling: PD3A, PDS, PXLC, PXLP, RAZOA, REZ1.
    bool PD3A_Acceleration = false; // acceleration scheme chosen
    bool PD3A_Verrouillage = false; // blocking-overreach scheme chosen
    // Out-of-step bands, primary (PD3A); REL 100 keeps its factor 1 or 1.25
    // in PD3A_deltarInt.
    float PD3A_deltar = 0;
    float PD3A_deltarInt = 0;
    // Zone factors: PD3A (step numbers and codes), PDS (K2 = X2 / X1,
    // K3 = X3 / X1, k4 = X4 as entered).
    double PD3A_K2 = 0;
    double PD3A_K3 = 0;
    double PD3A_k4 = 0;
    // Fault resistance Rd and its limits from the three load cases: PD3A, PDS.
    double PD3A_Rd_bt = 0;
    double PD3A_Rd_HT = 0;
    double PD3A_rdLimite1 = 0;      // three-phase load transfer, primary
    double PD3A_rdLimite2 = 0;      // single-phase load transfer, primary
    double PD3A_rdLimite3 = 0;      // maximal transit, primary
    // Earth-factor settings: PD3A digits Ko1 (0..9) and Ko2 (10, 20, 30);
    // S321-5 moduli KO1M and KOM.
    double koReglage1 = 0;
    double koReglage2 = 0;
    // Device reactance table, entries 1..144 (PD3A); RXAP keeps its tap
    // scale in entries 1..71.
    std::array<float, 145> PD3A_tableX1{};
    // PD3A only.
    bool PD3A_type1 = false;        // variant PD3A6062 chosen
    bool PD3A_type2 = false;        // variant PD3A6562 chosen
    float PD3A_kRelais = 0;         // reach constant: 5.18 or 5.12
    int16_t PD3A_k1 = 0;            // codes K1, m1 of the set X1
    int16_t PD3A_m1 = 0;
    int16_t PD3A_m2 = 0;            // code m2 of the set X2 (PD3A6562)
    std::array<float, 13> PD3A_tableK2a{};  // factor tables, steps 1..12
    std::array<float, 13> PD3A_tableK3a{};
    std::array<float, 13> PD3A_tableK3b{};
    std::array<float, 13> PD3A_tableK4{};
    int16_t PD3A_rd = 0;            // pick-up resistance potentiometer Rd
    float PD3A_rreg_BT = 0;         // set pick-up resistance, secondary
    float PD3A_rreg_HT = 0;         // set pick-up resistance, primary
    int16_t PD3A_pos_teta = 0;      // position of the θ switch
    int16_t PD3A_C = 0;             // T1 multiplier, 1 or 10
    int16_t PD3A_TA = 0;            // T1 code
    float PD3A_rTrace = 0;          // three-phase resistive half-width of the characteristic, primary

    // ---- PDS (code 4) ---------------------------------------------------
    // Zone reactances: PDS; REZ1 (set X1..X3); S321-5 (XG1..XG4, primary only).
    double PDS_X1_bt = 0;           // first-zone reactance X1 = C × X, secondary
    double PDS_X1_HT = 0;
    double PDS_X2_bt = 0;
    double PDS_X2_HT = 0;
    double PDS_x3_bt = 0;           // also the PXLC zone-3 guide reach
    double PDS_X3_HT = 0;
    double PDS_X4_HT = 0;
    // Out-of-step setting: PDS band width ΔR (6 or 12 secondary ohms), PXLC
    // and PXLP factor δ; the PD3A builder widens with it in primary ohms.
    double PDS_delta = 0;
    double PDS_kRd = 0;             // divisor of the single-phase load limit (PDS, S321-5)
    bool PDS_Doublee = false;       // doubled signal (PDS, PXLP)
    // PDS only.
    int16_t PDS_C = 0;              // first-zone range: 5 when X1 >= 10 secondary ohms, else 1
    double PDS_X = 0;               // first-zone setting X = X1 / C, 0 .. 10, secondary
    double PDS_X_HT = 0;            // X1 primary / C
    double PDS_x4 = 0;              // backward reactance X4 as set, secondary
    int16_t PDS_t2r = 0;            // quick second-step timer, ms
    int16_t PDS_t2n = 0;            // slow second-step timer, ms
    // The reaches X2 and X3 were proposed or typed at, secondary (0: as
    // set): a new X1 sets each as near it as its factor's steps allow.
    double PDS_X2_voulu = 0;
    double PDS_X3_voulu = 0;

    // Work arrays of the proposals (primary ohms): resistive limit at load
    // point Nk of each load case (entries 1..6; SA 511 and S321-5 use 0..5).
    std::array<double, 7> rTransitTri{};
    std::array<double, 7> rTransitMono{};
    std::array<double, 9> rTransitMaxi{};
    std::array<double, 7> rTransitMin{};  // entry 1: the smallest limit of the case last computed
    // Smallest limit over the load points, cases 0 and 2: RAZOA, RXAP.
    double limiteTransitTri = 0;
    double limiteTransitMaxi = 0;
    // S321-5: reach along the line angle limited by load point Ni, 1..4.
    std::array<double, 5> zTransitTri{};
    std::array<double, 5> zTransitMaxi{};

    // ---- PXLC (code 5) --------------------------------------------------
    // Zone wheels: PXLC, PXLP; REZ1 keeps its range factors a1, a2 (1 or 20).
    int16_t PXLC_a1 = 0;            // range factor of zone 1
    int16_t PXLC_a2 = 0;            // range factor of zone 2
    int32_t PXLC_N1 = 0;            // two-wheel setting of zone 1
    int32_t PXLC_N2 = 0;
    int32_t PXLC_N4 = 0;            // two-wheel setting of the forward pick-up X4
    // Backward pick-up X5 and its factor k5: PXLC, PXLP.
    double PXLC_pk5 = 0;            // k5 = X5 / X4: 1, 1/2, 1/4 or 1/8
    int16_t PXLC_k5 = 0;            // position K5 coding k5, 1..4
    double PXLC_X5_bT = 0;          // desired X5, secondary
    double PXLC_X5_HT = 0;
    double PXLC_X5reg_BT = 0;       // set X5, secondary
    double PXLC_X5Reg_HT = 0;
    // Wheels of ir, ko and θ: PXLC, PXLP (ir also RAZOA: Io in × In).
    double PXLC_ir = 0;             // desired residual current threshold, A
    int16_t PXLC_Pir = 0;           // ir wheel position, 0..15
    double PXLC_ir_regle = 0;       // set ir, A
    int16_t PXLC_Pko = 0;           // ko wheel position, 0..15
    double PXLC_ko_regle = 0;       // set ko
    int16_t PXLC_PTETA = 0;         // θ wheel position, 1..16
    int16_t PXLC_teta = 0;          // desired line argument, whole degrees
    // Reaches along the line angle per fault kind: PXLC, RAZOA (primary),
    // RXAP (secondary).
    double PXLC_porteeBiAval = 0;
    double PXLC_porteeTriAval = 0;
    double PXLC_porteeMonoAval = 0;
    double PXLC_porteePompageAval = 0;
    double PXLC_porteeBiAmont = 0;
    double PXLC_porteeTriAmont = 0;
    double PXLC_porteeMonoAmont = 0;
    double PXLC_porteePompageAmont = 0;
    // Signalling and timer wheels, ms: PXLC, PXLP.
    int16_t PXLC_QLDS6 = 0;         // switch S6 of the QLD card: 4 or 2
    int16_t PXLC_PT1 = 0;           // timer wheel positions
    int16_t PXLC_PT2 = 0;
    int16_t PXLC_PT3 = 0;
    int16_t PXLC_PT4 = 0;
    int16_t PXLC_S6 = 0;            // T2 range switch, 1 or 2
    int16_t PXLC_t1reg = 0;         // set timers
    int16_t PXLC_T2Reg = 0;
    int16_t PXLC_T3Reg = 0;
    int16_t PXLC_T4Reg = 0;
    // PXLC only.
    int16_t PXLC_PA1 = 0;           // positions of a1, a2, 1..4
    int16_t PXLC_PA2 = 0;
    int16_t PXLC_TETA_regle = 0;    // set line argument, degrees
    double PXLC_rMaxPoste_HT = 0;   // maximal detectable resistance at the close substation, primary
    // PSEL 3002 accessory (secondary ohms unless _ht).
    bool PXLC_psel = false;             // the accessory is used
    bool PXLC_optionPsel = true;        // option chkpsel(0) of its window chosen (header, report)
    double PXLC_pselxavaldesbt = 0;     // desired forward reach X1
    int16_t PXLC_Pselrc1 = 0;           // wheels rc1 (1..8), rc2, rc4, rc5 (1..16), rc6 (0..99)
    int16_t PXLC_pselrc2 = 0;
    double PXLC_pselxavalregbt = 0;     // set forward reach 0.4 × rc1 × rc2
    double PXLC_pselxamontdesbt = 0;    // desired backward reach X2
    double PXLC_pselxamontregbt = 0;    // set backward reach rc3
    double PXLC_pselrdesbt = 0;         // desired resistance R
    double PXLC_pselrdesht = 0;
    double PXLC_pselrregbt = 0;         // set resistance 2 × rc4
    double PXLC_pselrreght = 0;
    int16_t PXLC_pselrc4 = 0;
    float PXLC_pseltetades = 0;         // desired angle, degrees
    int16_t PXLC_pseltetareg = 0;       // set angle 44 + 2 × rc5, degrees
    int16_t PXLC_pselrc5 = 0;
    int16_t PXLC_pseltempodes = 0;      // desired timer, ms
    int16_t PXLC_pselrc6 = 0;
    int16_t PXLC_pseltemporeg = 0;      // set timer 20 × rc6, ms

    // ---- PXLP (code 6) --------------------------------------------------
    // Zone 3: PXLP; REZ1 keeps its range factor a3 (1 or 20).
    int16_t PXLP_a3 = 0;
    int32_t PXLP_N3 = 0;
    // Detectable resistance at the close substation: PXLP (built from the
    // lens); REZ1 proposed zone resistance.
    double PXLP_rMaxPoste = 0;      // secondary
    double PXLP_rMaxPoste_HT = 0;   // primary
    // PXLP only.
    double PXLP_ab = 0;             // ratio a/b: 1, 0.84, 0.7, 0.58 or 0.47
    double PXLP_angleAB = 0;        // lens angle tied to a/b, degrees
    int16_t PXLP_g = 0;             // zero-sequence compounding g: 0, 1 or 10
    double PXLP_rMaxZone1 = 0;      // detectable resistance at the zone-1 limit, secondary
    double PXLP_rMaxZone1_HT = 0;
    double PXLP_XpompageAval_BT = 0;   // forward out-of-step reactance
    double PXLP_XpompageAval_HT = 0;
    double PXLP_XpompageAmont_BT = 0;  // backward out-of-step reactance
    double PXLP_XpompageAmont_HT = 0;
    // Largest forward out-of-step reactance the load allows (proposal); the
    // superposed pages use the same two cells as scratch space.
    double PXLP_XAvalMax_BT = 0;
    double PXLP_XAvalMax_HT = 0;
    double PXLP_X5prime_BT = 0;     // backward single-phase pick-up X'5
    double PXLP_X5prime_HT = 0;
    int16_t PXLP_T5des = 0;         // desired backward pick-up timer T5, ms
    int16_t PXLP_PT5 = 0;           // its wheel position
    int16_t PXLP_T5Reg = 0;         // set T5, ms
    // Lens geometry, shared by the window and the builders (the superposition
    // builders overwrite it on every build).
    double PXLP_kPompage = 0;       // backward / forward reach of the outer lens
    double PXLP_tetaRad = 0;        // θ in radians
    double PXLP_argCentrePlus = 0;  // centre directions of the pick-up lens arcs, radians
    double PXLP_argCentreMoins = 0;
    double PXLP_argCentrePlusPompage = 0;   // the same for the outer lens
    double PXLP_argCentreMoinsPompage = 0;
    double PXLP_porteePompageAval = 0;  // outer lens reaches along θ, primary
    double PXLP_porteePompageAmont = 0;
    // Backward out-of-step reactance of the superposed pages.
    double PXLP_XantipompageAmont_bt = 0;
    double PXLP_XantipompageAmont_ht = 0;

    // ---- PXLN (code 7) --------------------------------------------------
    bool PXLN_IoActif = false;      // blocking suppression by the residual current Io
    double PXLN_io = 0;             // its threshold, % of In
    int32_t PXLN_Td = 0;            // hold timer for the inversion of direction, ms
    bool PXLN_maitre = false;       // this relay is the master on a double circuit
    bool PXLN_Signal = false;       // quick tripping in zone 2 on loss of carrier
    bool PXLN_reduc = false;        // capacitive voltage transformer (else inductive)
    // Parameter sheet, elements 0..21 used (empty until the sheet's OK): a
    // list's item index as int16_t, a typed number as read.
    std::array<QVariant, 50> PXLN_parametres{};

    // ---- RAZOA (code 8) -------------------------------------------------
    // Shape flag: RAZOA circle; RXAP circle (True) or ellipse.
    bool RAZOA_mrc = false;
    bool RAZOA_mrl = false;         // RAZOA lens
    int16_t RAZOA_y = 0;            // earth-factor setting y = 10 × ko (RAZOA, RXAP)
    // Detectable fault resistances, primary, and R/X: RAZOA, RXAP.
    double RAZOA_rMaxPoste = 0;     // at the close end
    // At the remote end: NaN where the pick-up does not reach the line's end
    // (RXAP's R/X with it); it is stored nowhere, and prints "####".
    double RAZOA_rMaxDistant = 0;
    double RAZOA_rapportRX = 0;
    // Out-of-step width Z2: RAZOA; S321-5 keeps Z2MG (primary) in RAZOA_z2_ht.
    double RAZOA_z2_bt = 0;
    double RAZOA_z2_ht = 0;
    // RAZOA only.
    double RAZOA_r1_bt = 0;         // desired zone-1 resistance R1
    double RAZOA_R1_HT = 0;
    int16_t RAZOA_a = 0;            // common zone parameters a, b
    int16_t RAZOA_b = 0;
    int16_t RAZOA_P1 = 0;           // zone parameters p1..p3
    int16_t RAZOA_P2 = 0;
    int16_t RAZOA_p3 = 0;
    double RAZOA_R1reg_BT = 0;      // set zone resistances
    double RAZOA_R2reg_BT = 0;
    double RAZOA_R3reg_BT = 0;
    double RAZOA_R1reg_HT = 0;
    double RAZOA_R2reg_HT = 0;
    double RAZOA_R3reg_HT = 0;
    int16_t RAZOA_Jo = 0;           // residual current setting Jo
    int16_t RAZOA_m = 0;            // band settings m (1, 2, 4), q2 and d (1 or √2)
    int16_t RAZOA_q2 = 0;
    float RAZOA_d = 0;
    double RAZOA_Z2reg_BT = 0;      // set out-of-step width
    double RAZOA_Z2reg_HT = 0;
    double RAZOA_Zf_bt = 0;         // desired forward and backward pick-up Zf, Zr
    double RAZOA_Zr_bt = 0;
    double RAZOA_Zf_HT = 0;
    double RAZOA_Zr_HT = 0;
    double RAZOA_DD = 0;            // pick-up parameter D = Zr / Zf
    float RAZOA_dmini = 0;          // smallest admissible D
    int16_t RAZOA_AA = 0;           // pick-up parameters A and B
    float RAZOA_BB = 0;
    double RAZOA_Zfreg_BT = 0;      // set pick-up reaches
    double RAZOA_Zrreg_BT = 0;
    double RAZOA_Zfreg_HT = 0;
    double RAZOA_Zrreg_HT = 0;
    double RAZOA_tetaRad = 0;       // θ in radians
    int16_t RAZOA_t1reg = 0;        // set timers, ms
    int16_t RAZOA_T2Reg = 0;
    int16_t RAZOA_T3Reg = 0;
    int16_t RAZOA_T4Reg = 0;
    int16_t RAZOA_PT2 = 0;          // timer switch positions, 0..15
    int16_t RAZOA_PT3 = 0;
    int16_t RAZOA_PT4 = 0;
    int16_t RAZOA_TReg = 0;         // tripping timer of the RGZA30, ms
    // Work storage of the pick-up proposal, primary.
    std::array<double, 17> RAZOA_dCandidats{};       // candidate D, 1..16
    std::array<double, 7> RAZOA_zfParPoint{};        // reach limit per load point, 1..6
    std::array<double, 17> RAZOA_zfCandidatsTri{};   // admissible reach per candidate, 1..16
    std::array<double, 17> RAZOA_zfCandidatsMaxi{};
    std::array<double, 17> RAZOA_zfCandidatsMono{};
    double RAZOA_zfRetenuTri = 0;
    double RAZOA_zfRetenuMaxi = 0;
    double RAZOA_zfRetenuMono = 0;
    double RAZOA_dRetenuTri = 0;
    double RAZOA_dRetenuMaxi = 0;
    double RAZOA_dRetenuMono = 0;

    // ---- REL100 (code 9) ------------------------------------------------
    // Resistive limits of zones 1, 2, forward and backward pick-up: REL 100;
    // REZ1 set resistances of zones 1..3; S321-5 RG1..RG4 (primary only).
    double REL100_r1 = 0;           // multiphase, secondary
    double REL100_r2 = 0;
    double REL100_r3 = 0;
    double REL100_r4 = 0;
    double REL100_r1_ht = 0;        // multiphase, primary
    double REL100_r2_ht = 0;
    double REL100_r3_ht = 0;
    double REL100_r4_ht = 0;
    // Earth factors KN1..KN4: REL 100; REZ1 working factors of zones 1..3.
    double REL100_kn1 = 0;
    double REL100_kn2 = 0;
    double REL100_kn3 = 0;
    double REL100_kn4 = 0;
    // REL 100 only.
    double REL100_rn1 = 0;          // phase-to-earth, secondary
    double REL100_rn2 = 0;
    double REL100_rn3 = 0;
    double REL100_rn4 = 0;
    double REL100_rn1_ht = 0;       // phase-to-earth, primary
    double REL100_rn2_ht = 0;
    double REL100_rn3_ht = 0;
    double REL100_rn4_ht = 0;
    double REL100_io3 = 0;          // earth current relay setting Io3, percent
    double REL100_xph = 0;          // phase selector reactive limit, secondary
    double REL100_rph_ht = 0;       // phase selector resistive limit, primary
    bool REL100_Ver1Zone = false;   // blocking overreach with independent first zone
    bool REL100_mono = false;       // single-phase reclosing authorised
    bool REL100_zone1 = false;      // single-phase tripping on zone 1 only (else zones 1 and 2)

    // ---- REZ1 (code 10) -------------------------------------------------
    // Out-of-step band (secondary unless _ht).
    double REZ1_x_apdes = 0;        // desired Xp
    double REZ1_r_apdes = 0;        // desired Rp
    int32_t REZ1_a_ap = 0;          // reactance switch a, 0..15
    int32_t REZ1_X_apreg = 0;       // set Xp = 20 × a + 10
    int32_t REZ1_X_apreg_ht = 0;    // set Xp, primary, whole ohms
    int32_t REZ1_nR_ap = 0;         // resistance code 16 × b16 + b1
    int32_t REZ1_b16_ap = 0;
    int32_t REZ1_b1_ap = 0;
    double REZ1_R_apreg = 0;        // set Rp = code / 2
    double REZ1_R_apreg_ht = 0;
    // Zones 1, 2, 3 and E (set X of zones 1..3 in PDS_X*, set R in REL100_r*).
    double REZ1_x_1des = 0;         // desired reactances
    double REZ1_x_2des = 0;
    double REZ1_x_3des = 0;
    double REZ1_x_edes = 0;
    double REZ1_r_1des = 0;         // desired resistances
    double REZ1_r_2des = 0;
    double REZ1_r_3des = 0;
    double REZ1_r_edes = 0;
    float REZ1_kn_1des = 0;         // desired earth factors
    float REZ1_kn_2des = 0;
    float REZ1_kn_3des = 0;
    float REZ1_kn_edes = 0;
    int16_t REZ1_a_E = 0;           // range factor of zone E, 1 or 20
    int16_t REZ1_nX_1 = 0;          // reactance codes 256 × p256 + 16 × p16 + p1
    int16_t REZ1_nX_2 = 0;
    int16_t REZ1_nX_3 = 0;
    int16_t REZ1_nX_E = 0;
    int16_t REZ1_p256_1 = 0, REZ1_p16_1 = 0, REZ1_p1_1 = 0;
    int16_t REZ1_p256_2 = 0, REZ1_p16_2 = 0, REZ1_p1_2 = 0;
    int16_t REZ1_p256_3 = 0, REZ1_p16_3 = 0, REZ1_p1_3 = 0;
    int16_t REZ1_p256_E = 0, REZ1_p16_E = 0, REZ1_p1_E = 0;
    double REZ1_X_Ereg = 0;         // set XE
    double REZ1_X_Ereg_ht = 0;
    int16_t REZ1_nR_1 = 0;          // resistance codes 16 × b16 + b1
    int16_t REZ1_nR_2 = 0;
    int16_t REZ1_nR_3 = 0;
    int16_t REZ1_nR_E = 0;
    int16_t REZ1_b16_1 = 0, REZ1_b1_1 = 0;
    int16_t REZ1_b16_2 = 0, REZ1_b1_2 = 0;
    int16_t REZ1_b16_3 = 0, REZ1_b1_3 = 0;
    int16_t REZ1_b16_E = 0, REZ1_b1_E = 0;
    double REZ1_R_Ereg = 0;         // set RE
    double REZ1_R_Ereg_ht = 0;
    double REZ1_kn_Ecalcul = 0;     // working earth factor of zone E
    int16_t REZ1_c_1 = 0;           // earth-factor switches c
    int16_t REZ1_c_2 = 0;
    int16_t REZ1_c_3 = 0;
    int16_t REZ1_c_E = 0;
    float REZ1_d_1 = 0;             // earth-factor offsets d, 0 or 1.6
    float REZ1_d_2 = 0;
    float REZ1_d_3 = 0;
    float REZ1_d_E = 0;
    float REZ1_kn_1reg = 0;         // set earth factors 0.1 × c + d
    float REZ1_kn_2reg = 0;
    float REZ1_kn_3reg = 0;
    float REZ1_kn_Ereg = 0;
    int16_t REZ1_BCC_1 = 0;         // "Selection of mode BCC" check-box values 0/1
    int16_t REZ1_BCC_2 = 0;
    int16_t REZ1_BCC_3 = 0;
    int16_t REZ1_BCC_E = 0;
    bool REZ1_Zone1aval = false;    // zone direction forward (else backward)
    bool REZ1_Zone2aval = false;
    bool REZ1_Zone3aval = false;
    bool REZ1_ZoneEaval = false;
    int16_t REZ1_argZo = 0;         // zero-sequence angle, degrees
    // Pick-up threshold straps of zones 1, 2, 3, E (index 0..3): S9 phase to
    // earth, S10 phase to phase, in tenths of In (1..3); 0.2 In until set.
    std::array<int16_t, 4> REZ1_mono{2, 2, 2, 2};
    std::array<int16_t, 4> REZ1_bi{2, 2, 2, 2};
    double REZ1_rCouverture_ht = 0; // zone-1 resistive coverage, primary
    // Work values of the proposal.
    double REZ1_rChargeMin_ht = 0;  // smallest load limit, cases 0 and 2, primary
    double REZ1_rChargeMono_ht = 0; // smallest load limit, case 1, primary
    double REZ1_rChargeMono = 0;    // the same, secondary
    double REZ1_X_apBase_ht = 0;    // base of Xp, primary
    double REZ1_R_apPropose = 0;    // proposed values, secondary
    double REZ1_X_apPropose = 0;
    double REZ1_X_1propose = 0;
    double REZ1_X_2propose = 0;
    double REZ1_X_3propose = 0;
    double REZ1_X_Epropose = 0;
    double REZ1_R_1candidat = 0;
    double REZ1_R_1propose = 0;

    // ---- RXAP (code 11) -------------------------------------------------
    float RXAP_type = 0;            // type factor: 1.0 (5 A) or 1.5 (3.3 A)
    float RXAP_N1 = 0;              // taps of zones 1, 2
    float RXAP_N2 = 0;
    bool RXAP_parallele1 = false;   // zone taps in parallel connection
    bool RXAP_parallele2 = false;
    bool RXAP_avecImage = false;    // relay with image
    double RXAP_mr = 0;             // circle: pick-up radius MR, secondary
    double RXAP_mrap = 0;           // circle: out-of-step radius MRAP, secondary
    double RXAP_imag = 0;           // circle: image setting, secondary
    double RXAP_focale = 0;         // ellipse: focal distance, secondary
    double RXAP_excmr = 0;          // ellipse: pick-up eccentricity
    double RXAP_excap = 0;          // ellipse: out-of-step eccentricity
    std::array<float, 6> RXAP_listeExcmr{};     // eccentricities 1..5 of the proposal
    std::array<float, 6> RXAP_listeExcap{};
    std::array<double, 7> RXAP_focalesPoints{}; // focal limit per load point 1..6, primary

    // ---- S321 (code 12) -------------------------------------------------
    // Impedances kept in primary ohms although named _bt.
    float S321_z1_bt = 0;           // Z1MG, zone 1
    double S321_z3_bt = 0;          // Z3MG, backward zone
    double S321_z4_bt = 0;          // Z4MG, forward zone
    float S321_r1r6_bt = 0;         // out-of-step zone 6 (outer): R1R6, R1L6, X1T6, X1B6
    float S321_r1l6_bt = 0;
    float S321_x1t6_bt = 0;
    float S321_x1b6_bt = 0;
    float S321_r1r5_bt = 0;         // zone 5 (inner)
    float S321_r1l5_bt = 0;
    float S321_x1t5_bt = 0;
    float S321_x1b5_bt = 0;
    float S321_zav_bt = 0;          // directional compensation Z2F, Z2R
    float S321_zam_bt = 0;
    double S321_coefR = 0;          // factor on the phase-to-earth resistances in the drawing
    // Timers, ms.
    int16_t S321_t2m = 0;           // phase-to-earth Z2GD, Z3GD, Z4GD
    int16_t S321_t3m = 0;
    int16_t S321_t4m = 0;
    int16_t S321_t2b = 0;           // phase-to-phase Z2PD, Z3PD, Z4PD
    int16_t S321_t3b = 0;
    int16_t S321_t4b = 0;
    int16_t S321_delta = 0;         // OSBD
    int16_t S321_dviv = 0;          // UBD
    // Current thresholds, secondary A: zone 1, zone 2, backward, forward.
    float S321_iab1_bt = 0, S321_iab2_bt = 0, S321_iab3_bt = 0, S321_iab4_bt = 0;  // 50PP
    float S321_ia1_bt = 0, S321_ia2_bt = 0, S321_ia3_bt = 0, S321_ia4_bt = 0;      // 50L
    float S321_ir1_bt = 0, S321_ir2_bt = 0, S321_ir3_bt = 0, S321_ir4_bt = 0;      // 50G
    float S321_iav_bt = 0;          // 50QF
    float S321_iam_bt = 0;          // 50QR
    float S321_ako1 = 0;            // earth-factor arguments KO1A, KOA, degrees
    float S321_ako2 = 0;
    float S321_a2 = 0;              // minimal ratio A2 of negative- to positive-sequence current

    bool operator==(const EtatReglages&) const = default;
};

extern EtatReglages reglages;

// Whether the live settings are the setting the user confirmed for the
// current selection's relay of this model.
bool reglagesConfirmesPour(int32_t modele);
// Whether they are a proposal made for it that the user has not confirmed.
bool reglagesProposesPour(int32_t modele);
// Whether a settings window took them for another selection or model.
bool reglagesDAutrui(int32_t modele);
// Whether taking the live settings for the current selection's relay of
// this model replaces them: they are not its confirmed setting, and some
// settings window has taken them this run.
bool reglagesARemplacer(int32_t modele);
// Whether the current selection's relay of this model has values the
// engineer gave: a setting confirmed in the run at the relay's end as it
// now stands, or an OK that failed.
bool reglagesDonnesPour(int32_t modele);
// Takes the live settings for the current selection's relay of this model:
// its confirmed setting stays; a setting confirmed for it earlier in the run
// comes back with its checks, the line staying as the selection was left (a
// line changed since is put in place where the setting is shown, as
// LigneDuReglage of relaycalc/fiches.h does); otherwise the
// settings start as a fresh run has them (a proposal never confirmed gives
// way too), unless no window has taken them yet this run (a fresh run's
// already). They are then an unconfirmed proposal for it.
void prendReglagesPour(int32_t modele);
// The live settings become the confirmed setting of the current selection's
// relay of this model, kept with the line and checks they were computed on
// (computed whole, they are no longer incomplete); where the calculation
// failed (`calcule` false) nothing is kept: the settings stay as typed for
// the window's next opening, not confirmed.
void confirmeReglagesPour(int32_t modele, bool calcule = true);
// Whether the live settings are whole for the current selection's relay:
// computed (CalculReglages::calcule), and no calculation of theirs failed
// since. Drawing, printing, saving and the diagnostics window ask it.
bool reglagesEntiers();
// Whether a calculation of the live settings failed and they are the
// current selection's relay of this model's: a failure on one selection
// never marks another's.
bool reglagesEnEchecPour(int32_t modele);
// Whether the settings the pages of this relay print are the setting the
// user confirmed for it (the print job has put the relay's own in place,
// ReglageEnVigueur of relaycalc/fiches.h).
bool reglagesImprimesConfirmes(int32_t modele);

// A timer of the live settings, named after its variable: whether it was
// typed for this setting of the current relay's model, whatever its shared
// variable holds; it becomes set as typed (0 included), not set as its box
// is emptied or a proposal clears it. Confirmed settings keep it.
bool temporisationReglee(const QString& cle);
void regleTemporisation(const QString& cle);
void oublieTemporisation(const QString& cle);
// The key of item i of a timer array ("SA511_tempo[3]").
QString cleTemporisation(const char* tableau, size_t i);
// What the window and the paper say of a timer not set.
QString texteNonReglee();
// The model's timers that are of use to the setting and not set, by their
// short names (ModeleRelais::temporisations), and the sentence that names
// them (empty when every one is set).
QStringList temporisationsNonReglees(int32_t modele);
QString phraseTemporisationsNonReglees(int32_t modele);

// What the diagnostics window and page 1 say of the setting of model
// `modele` after its numbered checks (`discordance`: one of them fails), one
// for the other: each gap, one sentence; the checks that could not run;
// whether the setting is in accordance with the guide (no check fails, no
// gap, every check ran); the timers still to type.
struct VerdictReglage {
    QStringList ecarts;
    QString nonFaits;
    bool enAccord = false;
    QString temporisations;
};
VerdictReglage verdictReglage(int32_t modele, bool discordance);

// True when item 0 of the PSEL 3002 option chkpsel of the PXLC settings
// window is selected (kept in the settings: a window never loaded chooses it
// when it loads).
bool optionPselChoisie();
