/*
 * Compares two settings states variable by variable, and checks that its own list of variables is
 * complete. One macro list, CHAMPS_REGLAGES, feeds both functions: each defines C as the action
 * for one variable, expands the list and undefines C again. differencesReglages turns the names
 * into lines of text through compare, which asks meme whether two values agree and texte how to
 * print them. champsNonListes turns the same names into byte ranges and reports the stretches that
 * no range covers. A variable added to the structure must also be added to the list, or its
 * changes go unreported.
 */
#include "champs_reglages.h"
#include "relaycalc/reglages.h"

#include <QVariant>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <type_traits>
#include <vector>

namespace {

// Every variable of EtatReglages after its calculation state, in the
// order of its declaration.
#define CHAMPS_REGLAGES(C) \
    C(SA511_deltar) C(SA511_deltar_ht) C(SA511_programmeBlocage) C(SA511_derivr) C(SA511_derivr_ht) C(SA511_act) \
    C(SA511_ie) C(SA511_iph) C(SA511_ra1) C(SA511_ra2) C(SA511_ra1e) C(SA511_ra2e) C(SA511_xv) C(SA511_xm) \
    C(SA511_phia) C(SA511_phiae) C(SA511_r1) C(SA511_r1p) C(SA511_r2) C(SA511_r2p) C(SA511_x1b) C(SA511_r1b) \
    C(SA511_r1bp) C(SA511_te) C(SA511_ts) C(SA511_tve) C(SA511_tvs) C(SA511_blocage) C(SA511_independante) \
    C(SA511_phiaBase1) C(SA511_phiaBase2) C(SA511_x) C(SA511_tempo) C(SA511_porteereduite) C(SA511_rcharge) \
    C(SA511_rcharge_bt) C(SA511_ro) C(SA511_Teleaction) C(Epac_rmoc_bt) C(Epac_rmoc_ht) C(Epac_rbic_bt) \
    C(Epac_rbic_ht) C(Epac_rmor_bt) C(Epac_rmor_ht) C(Epac_rbir_bt) C(Epac_rbir_ht) C(Epac_zone_bt) C(Epac_zone_ht) \
    C(Epac_deltaf) C(Epac_tempo) C(Epac_chkIi) C(Epac_Ii) C(Epac_chkIp) C(Epac_Ip) C(Epac_verrEmission) \
    C(Epac_verrReception) C(Epac_signal) C(Epac_mono) C(Epac_chkIr) C(Epac_Ir) C(Epac_portee) C(Epac_hf) C(Epac_tv) \
    C(Epac_weak) C(Epac_ff) C(Epac_pva) C(Epac_encl) C(Epac_vn) C(Epac_sIoIi) C(Epac_sm) C(Epac_sed) \
    C(Epac_independante) C(Epac_emission) C(Epac_reception) C(Epac_contact) C(Epac_faibleSource) \
    C(Epac_faibleSourcePompage) C(Epac_faibleSourceTension) C(Epac_maintienCourant) C(PD3A_X1_bt) C(PD3A_X2_bt) \
    C(PD3A_x3_bt) C(PD3A_X4_bt) C(PD3A_X1_HT) C(PD3A_X2_HT) C(PD3A_X3_HT) C(PD3A_X4_HT) C(PD3A_X1reg_BT) \
    C(PD3A_X2reg_BT) C(PD3A_X3reg_BT) C(PD3A_X4reg_BT) C(PD3A_X1Reg_HT) C(PD3A_X2Reg_HT) C(PD3A_X3reg_HT) \
    C(PD3A_X4Reg_HT) C(PD3A_ko_reg) C(PD3A_teta) C(PD3A_Pompage) C(PD3A_t1) C(PD3A_t2) C(PD3A_t3) C(PD3A_t4) \
    C(PD3A_Acceleration) C(PD3A_Verrouillage) C(PD3A_deltar) C(PD3A_deltarInt) C(PD3A_K2) C(PD3A_K3) C(PD3A_k4) \
    C(PD3A_Rd_bt) C(PD3A_Rd_HT) C(PD3A_rdLimite1) C(PD3A_rdLimite2) C(PD3A_rdLimite3) C(koReglage1) C(koReglage2) \
    C(PD3A_tableX1) C(PD3A_type1) C(PD3A_type2) C(PD3A_kRelais) C(PD3A_k1) C(PD3A_m1) C(PD3A_m2) C(PD3A_tableK2a) \
    C(PD3A_tableK3a) C(PD3A_tableK3b) C(PD3A_tableK4) C(PD3A_rd) C(PD3A_rreg_BT) C(PD3A_rreg_HT) C(PD3A_pos_teta) \
    C(PD3A_C) C(PD3A_TA) C(PD3A_rTrace) C(PDS_X1_bt) C(PDS_X1_HT) C(PDS_X2_bt) C(PDS_X2_HT) C(PDS_x3_bt) C(PDS_X3_HT) \
    C(PDS_X4_HT) C(PDS_delta) C(PDS_kRd) C(PDS_Doublee) C(PDS_C) C(PDS_X) C(PDS_X_HT) C(PDS_x4) C(PDS_t2r) C(PDS_t2n) C(PDS_X2_voulu) C(PDS_X3_voulu) \
    C(rTransitTri) C(rTransitMono) C(rTransitMaxi) C(rTransitMin) C(limiteTransitTri) C(limiteTransitMaxi) \
    C(zTransitTri) C(zTransitMaxi) C(PXLC_a1) C(PXLC_a2) C(PXLC_N1) C(PXLC_N2) C(PXLC_N4) C(PXLC_pk5) C(PXLC_k5) \
    C(PXLC_X5_bT) C(PXLC_X5_HT) C(PXLC_X5reg_BT) C(PXLC_X5Reg_HT) C(PXLC_ir) C(PXLC_Pir) C(PXLC_ir_regle) C(PXLC_Pko) \
    C(PXLC_ko_regle) C(PXLC_PTETA) C(PXLC_teta) C(PXLC_porteeBiAval) C(PXLC_porteeTriAval) C(PXLC_porteeMonoAval) \
    C(PXLC_porteePompageAval) C(PXLC_porteeBiAmont) C(PXLC_porteeTriAmont) C(PXLC_porteeMonoAmont) \
    C(PXLC_porteePompageAmont) C(PXLC_QLDS6) C(PXLC_PT1) C(PXLC_PT2) C(PXLC_PT3) C(PXLC_PT4) C(PXLC_S6) C(PXLC_t1reg) \
    C(PXLC_T2Reg) C(PXLC_T3Reg) C(PXLC_T4Reg) C(PXLC_PA1) C(PXLC_PA2) C(PXLC_TETA_regle) C(PXLC_rMaxPoste_HT) \
    C(PXLC_psel) C(PXLC_optionPsel) C(PXLC_pselxavaldesbt) C(PXLC_Pselrc1) C(PXLC_pselrc2) C(PXLC_pselxavalregbt) \
    C(PXLC_pselxamontdesbt) C(PXLC_pselxamontregbt) C(PXLC_pselrdesbt) C(PXLC_pselrdesht) C(PXLC_pselrregbt) \
    C(PXLC_pselrreght) C(PXLC_pselrc4) C(PXLC_pseltetades) C(PXLC_pseltetareg) C(PXLC_pselrc5) C(PXLC_pseltempodes) \
    C(PXLC_pselrc6) C(PXLC_pseltemporeg) C(PXLP_a3) C(PXLP_N3) C(PXLP_rMaxPoste) C(PXLP_rMaxPoste_HT) C(PXLP_ab) \
    C(PXLP_angleAB) C(PXLP_g) C(PXLP_rMaxZone1) C(PXLP_rMaxZone1_HT) C(PXLP_XpompageAval_BT) C(PXLP_XpompageAval_HT) \
    C(PXLP_XpompageAmont_BT) C(PXLP_XpompageAmont_HT) C(PXLP_XAvalMax_BT) C(PXLP_XAvalMax_HT) C(PXLP_X5prime_BT) \
    C(PXLP_X5prime_HT) C(PXLP_T5des) C(PXLP_PT5) C(PXLP_T5Reg) C(PXLP_kPompage) C(PXLP_tetaRad) C(PXLP_argCentrePlus) \
    C(PXLP_argCentreMoins) C(PXLP_argCentrePlusPompage) C(PXLP_argCentreMoinsPompage) C(PXLP_porteePompageAval) \
    C(PXLP_porteePompageAmont) C(PXLP_XantipompageAmont_bt) C(PXLP_XantipompageAmont_ht) C(PXLN_IoActif) C(PXLN_io) \
    C(PXLN_Td) C(PXLN_maitre) C(PXLN_Signal) C(PXLN_reduc) C(PXLN_parametres) C(RAZOA_mrc) C(RAZOA_mrl) C(RAZOA_y) \
    C(RAZOA_rMaxPoste) C(RAZOA_rMaxDistant) C(RAZOA_rapportRX) C(RAZOA_z2_bt) C(RAZOA_z2_ht) C(RAZOA_r1_bt) \
    C(RAZOA_R1_HT) C(RAZOA_a) C(RAZOA_b) C(RAZOA_P1) C(RAZOA_P2) C(RAZOA_p3) C(RAZOA_R1reg_BT) C(RAZOA_R2reg_BT) \
    C(RAZOA_R3reg_BT) C(RAZOA_R1reg_HT) C(RAZOA_R2reg_HT) C(RAZOA_R3reg_HT) C(RAZOA_Jo) C(RAZOA_m) C(RAZOA_q2) \
    C(RAZOA_d) C(RAZOA_Z2reg_BT) C(RAZOA_Z2reg_HT) C(RAZOA_Zf_bt) C(RAZOA_Zr_bt) C(RAZOA_Zf_HT) C(RAZOA_Zr_HT) \
    C(RAZOA_DD) C(RAZOA_dmini) C(RAZOA_AA) C(RAZOA_BB) C(RAZOA_Zfreg_BT) C(RAZOA_Zrreg_BT) C(RAZOA_Zfreg_HT) \
    C(RAZOA_Zrreg_HT) C(RAZOA_tetaRad) C(RAZOA_t1reg) C(RAZOA_T2Reg) C(RAZOA_T3Reg) C(RAZOA_T4Reg) C(RAZOA_PT2) \
    C(RAZOA_PT3) C(RAZOA_PT4) C(RAZOA_TReg) C(RAZOA_dCandidats) C(RAZOA_zfParPoint) C(RAZOA_zfCandidatsTri) \
    C(RAZOA_zfCandidatsMaxi) C(RAZOA_zfCandidatsMono) C(RAZOA_zfRetenuTri) C(RAZOA_zfRetenuMaxi) C(RAZOA_zfRetenuMono) \
    C(RAZOA_dRetenuTri) C(RAZOA_dRetenuMaxi) C(RAZOA_dRetenuMono) C(REL100_r1) C(REL100_r2) C(REL100_r3) C(REL100_r4) \
    C(REL100_r1_ht) C(REL100_r2_ht) C(REL100_r3_ht) C(REL100_r4_ht) C(REL100_kn1) C(REL100_kn2) C(REL100_kn3) \
    C(REL100_kn4) C(REL100_rn1) C(REL100_rn2) C(REL100_rn3) C(REL100_rn4) C(REL100_rn1_ht) C(REL100_rn2_ht) \
    C(REL100_rn3_ht) C(REL100_rn4_ht) C(REL100_io3) C(REL100_xph) C(REL100_rph_ht) C(REL100_Ver1Zone) C(REL100_mono) \
    C(REL100_zone1) C(REZ1_x_apdes) C(REZ1_r_apdes) C(REZ1_a_ap) C(REZ1_X_apreg) C(REZ1_X_apreg_ht) C(REZ1_nR_ap) \
    C(REZ1_b16_ap) C(REZ1_b1_ap) C(REZ1_R_apreg) C(REZ1_R_apreg_ht) C(REZ1_x_1des) C(REZ1_x_2des) C(REZ1_x_3des) \
    C(REZ1_x_edes) C(REZ1_r_1des) C(REZ1_r_2des) C(REZ1_r_3des) C(REZ1_r_edes) C(REZ1_kn_1des) C(REZ1_kn_2des) \
    C(REZ1_kn_3des) C(REZ1_kn_edes) C(REZ1_a_E) C(REZ1_nX_1) C(REZ1_nX_2) C(REZ1_nX_3) C(REZ1_nX_E) C(REZ1_p256_1) \
    C(REZ1_p16_1) C(REZ1_p1_1) C(REZ1_p256_2) C(REZ1_p16_2) C(REZ1_p1_2) C(REZ1_p256_3) C(REZ1_p16_3) C(REZ1_p1_3) \
    C(REZ1_p256_E) C(REZ1_p16_E) C(REZ1_p1_E) C(REZ1_X_Ereg) C(REZ1_X_Ereg_ht) C(REZ1_nR_1) C(REZ1_nR_2) C(REZ1_nR_3) \
    C(REZ1_nR_E) C(REZ1_b16_1) C(REZ1_b1_1) C(REZ1_b16_2) C(REZ1_b1_2) C(REZ1_b16_3) C(REZ1_b1_3) C(REZ1_b16_E) \
    C(REZ1_b1_E) C(REZ1_R_Ereg) C(REZ1_R_Ereg_ht) C(REZ1_kn_Ecalcul) C(REZ1_c_1) C(REZ1_c_2) C(REZ1_c_3) C(REZ1_c_E) \
    C(REZ1_d_1) C(REZ1_d_2) C(REZ1_d_3) C(REZ1_d_E) C(REZ1_kn_1reg) C(REZ1_kn_2reg) C(REZ1_kn_3reg) C(REZ1_kn_Ereg) \
    C(REZ1_BCC_1) C(REZ1_BCC_2) C(REZ1_BCC_3) C(REZ1_BCC_E) C(REZ1_Zone1aval) C(REZ1_Zone2aval) C(REZ1_Zone3aval) \
    C(REZ1_ZoneEaval) C(REZ1_argZo) C(REZ1_mono) C(REZ1_bi) C(REZ1_rCouverture_ht) C(REZ1_rChargeMin_ht) \
    C(REZ1_rChargeMono_ht) C(REZ1_rChargeMono) C(REZ1_X_apBase_ht) C(REZ1_R_apPropose) C(REZ1_X_apPropose) \
    C(REZ1_X_1propose) C(REZ1_X_2propose) C(REZ1_X_3propose) C(REZ1_X_Epropose) C(REZ1_R_1candidat) C(REZ1_R_1propose) \
    C(RXAP_type) C(RXAP_N1) C(RXAP_N2) C(RXAP_parallele1) C(RXAP_parallele2) C(RXAP_avecImage) C(RXAP_mr) C(RXAP_mrap) \
    C(RXAP_imag) C(RXAP_focale) C(RXAP_excmr) C(RXAP_excap) C(RXAP_listeExcmr) C(RXAP_listeExcap) \
    C(RXAP_focalesPoints) C(S321_z1_bt) C(S321_z3_bt) C(S321_z4_bt) C(S321_r1r6_bt) C(S321_r1l6_bt) C(S321_x1t6_bt) \
    C(S321_x1b6_bt) C(S321_r1r5_bt) C(S321_r1l5_bt) C(S321_x1t5_bt) C(S321_x1b5_bt) C(S321_zav_bt) C(S321_zam_bt) \
    C(S321_coefR) C(S321_t2m) C(S321_t3m) C(S321_t4m) C(S321_t2b) C(S321_t3b) C(S321_t4b) C(S321_delta) C(S321_dviv) \
    C(S321_iab1_bt) C(S321_iab2_bt) C(S321_iab3_bt) C(S321_iab4_bt) C(S321_ia1_bt) C(S321_ia2_bt) C(S321_ia3_bt) \
    C(S321_ia4_bt) C(S321_ir1_bt) C(S321_ir2_bt) C(S321_ir3_bt) C(S321_ir4_bt) C(S321_iav_bt) C(S321_iam_bt) \
    C(S321_ako1) C(S321_ako2) C(S321_a2)

// Floating values agree within a billionth of the larger magnitude: 100 and 100.00000005 are
// equal, since 5e-8 is under 1e-7. The margin is purely relative, so 0 and 1e-12 differ. Two NaN
// count as equal, which == alone would deny and so report an unchanged variable; a NaN against a
// number differs. Other types must match exactly.
template <class T>
bool meme(const T& a, const T& b) {
    // A value computed by another road may differ in its last bits only.
    if constexpr (std::is_floating_point_v<T>)
        return a == b || (std::isnan(a) && std::isnan(b)) ||
               std::fabs(double(a) - double(b)) <= 1e-9 * std::max(std::fabs(double(a)), std::fabs(double(b)));
    else
        return a == b;
}

// Ten significant digits go with the tolerance of meme: 1 and 1.000000002 are reported as
// different and also print differently. With the six digits that are Qt's default, both would read
// 1.
template <class T>
QString texte(const T& v) {
    if constexpr (std::is_same_v<T, QVariant>)
        return v.toString();
    else if constexpr (std::is_same_v<T, bool>)
        return v ? QStringLiteral("true") : QStringLiteral("false");
    else
        return QString::number(v, 'g', 10);
}
// Integers print without passing through the floating format. C++ wants both specialisations
// declared before the first use that would instantiate the general template, so they stay above
// compare.
template <>
QString texte(const int16_t& v) { return QString::number(v); }
template <>
QString texte(const int32_t& v) { return QString::number(v); }

// Adds one line to d when the values differ and nothing otherwise.
template <class T>
void compare(QStringList& d, const char* nom, const T& a, const T& b) {
    // Giving all the texts to a single arg call replaces the markers in one pass, so a % inside a
    // printed value is not taken for a marker.
    if (!meme(a, b)) d << QStringLiteral("%1: %2 → %3").arg(QLatin1String(nom), texte(a), texte(b));
}
// Overload resolution prefers this more specialised form for arrays. It compares element by
// element, because texte has no way to print a whole array; each differing element gets its own
// line with its index, counted from 0.
template <class T, size_t N>
void compare(QStringList& d, const char* nom, const std::array<T, N>& a, const std::array<T, N>& b) {
    for (size_t i = 0; i < N; ++i)
        if (!meme(a[i], b[i]))
            d << QStringLiteral("%1[%2]: %3 → %4").arg(QLatin1String(nom)).arg(i).arg(texte(a[i]), texte(b[i]));
}

// The bytes one variable occupies: its offset from the start of the structure and its size.
struct Place {
    size_t debut, taille;
};

// The offset is the distance between two addresses, so membre must be a member of that same r. It
// is taken by reference because a copy would have an unrelated address. For an array, T is the
// whole array and the size covers all its elements.
template <class T>
Place place(const EtatReglages& r, const T& membre) {
    return {size_t(reinterpret_cast<const char*>(&membre) - reinterpret_cast<const char*>(&r)), sizeof(T)};
}

}  // namespace

// An empty result means that no difference was found. In each line that shows values, a's stands
// left of the arrow and b's right. The first three members are handled by hand, ahead of the list;
// the first two are reported by name only.
QStringList differencesReglages(const EtatReglages& a, const EtatReglages& b) {
    QStringList d;
    if (!(a.proprietaire == b.proprietaire)) d << QStringLiteral("proprietaire");
    if (!(a.calcul == b.calcul)) d << QStringLiteral("calcul");
    if (a.temporisationsReglees != b.temporisationsReglees) {
        // The texts are copied into lists because join needs a QStringList; they come out in the
        // container's own iteration order.
        QStringList ta, tb;
        for (const QString& t : a.temporisationsReglees) ta << t;
        for (const QString& t : b.temporisationsReglees) tb << t;
        d << QStringLiteral("temporisationsReglees: {%1} → {%2}").arg(ta.join(' '), tb.join(' '));
    }
// #n makes the printed name from the same token that selects the member, so the two cannot drift
// apart.
#define C(n) compare(d, #n, a.n, b.n);
    CHAMPS_REGLAGES(C)
#undef C
    return d;
}

// Returns the uncovered byte ranges, or an empty list when each gap found is small enough to be
// padding.
QStringList champsNonListes() {
    // Only addresses and sizes are taken from this object, never its values, so one instance built
    // at the first call serves the later ones.
    static const EtatReglages r;
    std::vector<Place> places;
#define C(n) places.push_back(place(r, r.n));
    CHAMPS_REGLAGES(C)
#undef C
    std::sort(places.begin(), places.end(), [](const Place& x, const Place& y) { return x.debut < y.debut; });
    QStringList manquants;
    // Between two variables, and after the last, no more than padding:
    // less than the largest alignment a variable takes.
    constexpr size_t alignement = alignof(double);
    // The walk starts at the lowest listed variable, so the bytes before it are not examined. It
    // relies on the sort above: fin is the end of what has been covered so far.
    size_t fin = places.front().debut;
    for (const Place& p : places) {
        // With an alignment of 8 and fin at 20, a variable at 24 passes as following 4 bytes of
        // padding, while one at 28 gives "bytes 20 to 28". The alignment is added to fin, rather
        // than fin subtracted from the offset, because the sizes are unsigned and a difference
        // below zero would wrap to a huge number.
        if (p.debut >= fin + alignement) manquants << QStringLiteral("bytes %1 to %2").arg(fin).arg(p.debut);
        // max keeps fin from moving back when a range lies inside one already covered; a name
        // listed twice therefore changes nothing.
        fin = std::max(fin, p.debut + p.taille);
    }
    // The loop only sees gaps in front of a listed variable, so the tail up to the end of the
    // structure needs its own test.
    if (sizeof(EtatReglages) >= fin + alignement)
        manquants << QStringLiteral("bytes %1 to %2").arg(fin).arg(sizeof(EtatReglages));
    return manquants;
}
