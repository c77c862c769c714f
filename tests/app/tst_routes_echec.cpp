// The user's road after a calculation that fails, on a real display: the
// common line with 20000 A in its three load cases, "Modify" and "set" on
// the main window, the failure's message answered by its button, every box
// of the window clicked, typed and left by Tab, options clicked, OK. What
// OK confirms is what the window showed: read in the settings confirmed
// and in the window opened again.
#include "app/demarrage.h"
#include "app/frmDemarre.h"
#include "core/fenetres.h"
#include "core/messages.h"
#include "core/modeles.h"
#include "core/selection.h"
#include "core/variables.h"
#include "network/donnees_reseau.h"
#include "plot/etat_trace.h"
#include "printing/travail.h"
#include "core/diagnostics.h"
#include "core/etat_impression.h"
#include "core/options.h"
#include "outils_test.h"
#include "pdf_test.h"
#include "pilote.h"
#include "relaycalc/fiches.h"
#include "relaycalc/reglages.h"
#include "reglage_test.h"
#include "reseau_test.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QTest>
#include <algorithm>
#include <tuple>

namespace {
// A road's steps: "#n" brings tab n to the front by its title, "@name"
// clicks a control at its left end (an option's caption), "name=text"
// types the text into the box and leaves it by Tab ("name=": entered and
// left empty).
void parcourt(Pilote& p, const QStringList& pas) {
    for (const QString& s : pas) {
        if (s.startsWith('#'))
            p.clique(nomIndexe(QStringLiteral("TitreOnglet"), s.mid(1).toInt()));
        else if (s.startsWith('@'))
            p.clique(s.mid(1), 8);
        else
            p.tape(s.section('=', 0, 0), s.section('=', 1)).touche(Qt::Key_Tab);
    }
}

double nombre(const QString& texte) {
    bool ok = false;
    const double v = QLocale().toDouble(QString(texte).remove(' ').remove(QChar(0xA0)).remove(QChar(0x202F)), &ok);
    return ok ? v : qQNaN();
}
}  // namespace

class TestRoutesEchec : public QObject {
    Q_OBJECT
    FichiersPdf pdf;

    // The common line, its network confirmed, with 20000 A in the three
    // load cases: no model can propose on it. The main window on the
    // screen.
    static void ligneSurchargee(int modele) {
        frmDémarre* f = charge<frmDémarre>();
        reseauMaille225(modele);
        selection.nomDepart = "VALLON";
        core.optionsReseauSaisies = core.valeursReseauSaisies = true;
        reseau.transitTri = reseau.transitMono = reseau.transitMax = 20000;
        f->show();
    }

    // Page 1 of the relay's report, printed as the user prints it.
    QString premierePage() {
        impression.nomPolice = "Arial";
        options.partiesImprimees = {true, true, true};
        options.nombreCopies = 1;
        imprimeDemarre();
        const QStringList pages = pagesDuPdf(pdf.fichier);
        pdf.suivant();
        return pages.isEmpty() ? QString() : pages.front().simplified();
    }

private slots:
    void initTestCase() {
        preparationTest();
        QVERIFY(pdf.valide());
    }
    void init() {
        MORCEAU_SEUL();
        nettoyageTest();
        pdf.suivant();
    }
    void cleanup() {
        dechargeFenetresReglage();
        decharge<frmDémarre>();
        laisseEvenements();
    }

    // Every box typed after the failure, in the order a user takes: OK
    // confirms at once, and the window opened again shows each value typed
    // and each option chosen.
    void toutTapeConfirme_data() {
        QTest::addColumn<int>("modele");
        QTest::addColumn<QString>("fenetre");
        QTest::addColumn<QStringList>("route");
        QTest::addColumn<std::function<QString()>>("confirme");
        // Printed, in this order, on the paper of the setting confirmed.
        QTest::addColumn<QStringList>("papier");
        // ΔR and dR/dt typed while the pick-up is still without a value,
        // the blocking program chosen by its button.
        QTest::newRow("SA 511") << int(codeSA511) << "frmsa511"
                                << QStringList{"txtdeltar=10", "txtderivr=50", "@chktouteszones", "txtact=2",
                                               "#1", "txtie=0,2", "txtiph=0,3", "txtra1=10", "txtra2=12",
                                               "txtra1e=10", "txtra2e=12", "txtxv=20", "txtxm=10",
                                               "txtphia=60", "txtphiae=60",
                                               "#2", "txtr1=4", "txtr1p=4", "txtx1=8", "txtr2=6", "txtr2p=6",
                                               "txtx2=15", "txtr1b=5", "txtr1bp=5", "txtx1b=10",
                                               "#3", "txttempo(0)=0", "txttempo(1)=0", "txttempo(2)=300",
                                               "txttempo(3)=300", "txttempo(4)=0", "txttempo(5)=0",
                                               "txttempo(6)=600", "txttempo(7)=1000"}
                                << std::function<QString()>([] {
                                       const EtatReglages& r = reglages;
                                       return r.SA511_deltar != 10 || r.SA511_derivr != 50 ||
                                                      r.SA511_programmeBlocage != 2 || r.SA511_act != 2.0f
                                                  ? QString("ΔR %1, dR/dt %2, program %3, duration %4")
                                                        .arg(r.SA511_deltar)
                                                        .arg(r.SA511_derivr)
                                                        .arg(r.SA511_programmeBlocage)
                                                        .arg(r.SA511_act)
                                                  : QString();
                                   })
                                << QStringList{"out of step blocks any zone", "Out of tep bandwidth (2003) 10,00",
                                               "Impedance variation speed (2004) 50"};
        // A box passed through empty, X2 typed before X1, X4 after X3.
        const QStringList rel100{"txtx3=30", "txtr3=8",   "txtrn3=10",  "txtkn3=0,6", "txtx4=8",   "txtr4=8",
                                 "txtrn4=10", "txtkn4=0,6", "txtio3=20", "#1",         "txtr1=",    "txtx2=20",
                                 "txtx1=5",  "txtr1=8",   "txtrn1=10",  "txtkn1=0,6", "txtr2=8",   "txtrn2=10",
                                 "txtkn2=0,6", "#2",      "txtt1=0",    "txtt2=300",  "txtt3=600", "txtt4=1000"};
        const std::function<QString()> zones = [] {
            const EtatReglages& r = reglages;
            return r.SA511_x[2] != 20 || r.SA511_x[3] != 30 || r.SA511_x[4] != 8
                       ? QString("X2 %1, X3 %2, X4 %3").arg(r.SA511_x[2]).arg(r.SA511_x[3]).arg(r.SA511_x[4])
                       : QString();
        };
        QTest::newRow("REL 100") << int(codeREL100) << "frmREL100" << rel100 << zones << QStringList();
        // The type "6205 … for long line" chosen: the first step timer has
        // no use on it, its box hidden.
        QTest::newRow("RXAP") << int(codeRXAP) << "frmRXAP"
                              << QStringList{"#1", "@chktype5", "txtmr=3", "txtmrap=4", "txtimag=1,05", "txtkoprot=0,6",
                                             "#3", "txtt2=300", "txtt3=600", "txtt4=1000"}
                              << std::function<QString()>([] {
                                     const EtatReglages& r = reglages;
                                     return r.RXAP_mr != 3 || r.RXAP_mrap != 4 || r.PD3A_t2 != 300
                                                ? QString("MR %1, MRAP %2, T2 %3").arg(r.RXAP_mr).arg(r.RXAP_mrap).arg(r.PD3A_t2)
                                                : QString();
                                 })
                              << QStringList();
        // The shape and the angle left as the window shows them (circle,
        // 60°): the reaches are the circle's.
        QTest::newRow("RAZOA") << int(codeRAZOA) << "frmRAZOA"
                               << QStringList{"#1", "txtz2_bt=20", "#2", "txtZf_bt=30", "txtZr_bt=20", "#3", "txt_y=7",
                                              "txtJo=1", "#4", "txtt1dés=0", "txtt2dés=400", "txtt3dés=800",
                                              "txtt4dés=1500"}
                               << std::function<QString()>([] {
                                      const EtatReglages& r = reglages;
                                      return !r.RAZOA_mrc || r.RAZOA_mrl || r.PD3A_teta != 60 || !(r.PXLC_porteeBiAval > 0)
                                                 ? QString("circle %1, lens %2, θ %3, forward reach %4")
                                                       .arg(r.RAZOA_mrc)
                                                       .arg(r.RAZOA_mrl)
                                                       .arg(r.PD3A_teta)
                                                       .arg(r.PXLC_porteeBiAval)
                                                 : QString();
                                  })
                               << QStringList{"Forward pick up : Zf A= 40 30,00"};
        // A pick-up short of the zones: the gaps' remedies are sought on a
        // line whose load area cannot be worked out.
        QTest::newRow("PXLP") << int(codePXLP) << "frmPXLP"
                              << QStringList{"#2",           "txtX4_bt=10",  "txtX5_bt=5",    "#4",
                                             "txtT1dés=100", "txtT2dés=400", "txtT3dés=800",  "txtT4dés=1200",
                                             "txtT5dés=1500"}
                              << std::function<QString()>([] {
                                     const EtatReglages& r = reglages;
                                     return r.PD3A_X4_bt != 10 || r.PXLC_X5_bT != 5 || r.PD3A_t3 != 800
                                                ? QString("X4 %1, X5 %2, T3 %3").arg(r.PD3A_X4_bt).arg(r.PXLC_X5_bT).arg(r.PD3A_t3)
                                                : QString();
                                 })
                              << QStringList();
        // X5 typed before X4: once X4 is, k5 and the set X5 follow the X5
        // typed as in the other order (4 against the set X4 10: k5 0.5).
        QTest::newRow("PXLP, X5 before X4")
            << int(codePXLP) << "frmPXLP"
            << QStringList{"#2",           "txtX5_bt=4",   "txtX4_bt=10",  "#4",           "txtT1dés=100",
                           "txtT2dés=400", "txtT3dés=800", "txtT4dés=1200", "txtT5dés=1500"}
            << std::function<QString()>([] {
                   const EtatReglages& r = reglages;
                   return r.PD3A_X4_bt != 10 || r.PXLC_X5_bT != 4 || r.PXLC_pk5 != 0.5 || r.PXLC_X5reg_BT != 5
                              ? QString("X4 %1, X5 %2 (set %3), k5 %4")
                                    .arg(r.PD3A_X4_bt)
                                    .arg(r.PXLC_X5_bT)
                                    .arg(r.PXLC_X5reg_BT)
                                    .arg(r.PXLC_pk5)
                              : QString();
               })
            << QStringList();
    }
    void toutTapeConfirme() {
        QFETCH(int, modele);
        QFETCH(QString, fenetre);
        QFETCH(QStringList, route);
        QFETCH(std::function<QString()>, confirme);
        QFETCH(QStringList, papier);
        ligneSurchargee(modele);
        QString message;
        std::map<QString, QString> relus;
        std::map<QString, bool> choisis;
        Pilote p;
        p.dans("frmDémarre").clique("chkpanneauprotection").clique("cmdextra");
        p.dans("frmMessage").clique("lblMessage");
        p.dans(fenetre).alors([&](QWidget* w) { message = controle<QPlainTextEdit>(w, "txtEcarts")->toPlainText(); });
        parcourt(p, route);
        p.clique("Command1").dans("frmDémarre").clique("cmdextra").dans(fenetre).alors([&](QWidget* w) {
            for (const QString& s : route) {
                if (s.startsWith('@')) choisis[s.mid(1)] = controle<QAbstractButton>(w, s.mid(1))->isChecked();
                else if (s.contains('=')) relus[s.section('=', 0, 0)] = controle<QLineEdit>(w, s.section('=', 0, 0))->text();
            }
        });
        p.touche(Qt::Key_Escape).dans("frmDémarre");
        // The checks against the load area could not run: the diagnostics
        // say so in place of the verdict of accordance.
        bool conforme = true;
        QString nonFaits;
        p.clique("cmdDiagnostics").dans("frmDiagnostics").alors([&](QWidget* w) {
            conforme = controle<QLabel>(w, nomIndexe("aucun", modele))->isVisibleTo(w);
            auto* l = controle<QLabel>(w, "lblNonFaits");
            if (l->isVisibleTo(w)) nonFaits = l->text();
        });
        p.touche(Qt::Key_Escape).dans("frmDémarre");
        const bool roule = p.roule();
        QVERIFY2(roule, qPrintable(p.erreur()));
        QVERIFY2(message.contains("20000 A"), qPrintable(message));
        const ReglageConfirme* c = reglageConfirme(modele);
        QVERIFY(c);
        QVERIFY(!reglages.calcul.propositionEchouee());
        const EtatReglages vivants = reglages;
        reglages = c->reglages;
        const QString ecart = confirme();
        reglages = vivants;
        QVERIFY2(ecart.isEmpty(), qPrintable(ecart));
        for (const QString& s : route) {
            if (s.startsWith('@')) {
                QVERIFY2(choisis[s.mid(1)], qPrintable(s));
            } else if (s.contains('=') && !s.endsWith('=')) {
                const QString nom = s.section('=', 0, 0);
                QVERIFY2(nombre(relus[nom]) == nombre(s.section('=', 1)), qPrintable(s + " reads " + relus[nom]));
            }
        }
        const QString pasControle = "Not checked against the setting guide: the reaches against the load area, "
                                    "which cannot be worked out on this line. The load area: the load current "
                                    "20000 A";
        QVERIFY(!conforme);
        QVERIFY2(nonFaits.startsWith(pasControle), qPrintable(nonFaits));
        impression.nomPolice = "Arial";
        options.partiesImprimees = {true, true, true};
        options.nombreCopies = 1;
        imprimeDemarre();
        // Page 1's diagnostics, and the sheets they go on to.
        const QString texte = pagesDuPdf(pdf.fichier).join(' ').simplified();
        QVERIFY2(texte.contains(pasControle), qPrintable(texte.right(1500)));
        QVERIFY(!texte.contains("No discordance"));
        qsizetype depuis = 0;
        for (const QString& t : papier) {
            depuis = texte.indexOf(t, depuis);
            QVERIFY2(depuis >= 0, qPrintable(t + " not in: " + texte));
        }
    }


    // Labels worked out from a box the failure left without a value stay
    // empty while it is, after each other box typed and left: "label<box,…"
    // (no box: empty until OK). RXAP's θ, which only the proposal works out,
    // comes with the pick-up, as OK will confirm it.
    void libellesSansValeur_data() {
        QTest::addColumn<int>("modele");
        QTest::addColumn<QString>("fenetre");
        QTest::addColumn<QStringList>("route");
        QTest::addColumn<QStringList>("libelles");
        const QStringList pds{"txtX4<txtX4_bt", "txtX4_HT<txtX4_bt", "txtrd<txtRd_bt", "txtRd_HT<txtRd_bt"};
        QTest::newRow("PDS, X4 before Rd") << int(codePDS) << "frmPDS" << QStringList{"txtX4_bt=4", "#1", "txtRd_bt=12"}
                                           << pds;
        QTest::newRow("PDS, Rd before X4") << int(codePDS) << "frmPDS" << QStringList{"#1", "txtRd_bt=12", "#0", "txtX4_bt=4"}
                                           << pds;
        QStringList rel100{"lblRsurX<txtrn1,txtx1", "lblX4<txtx4"};
        for (const QString n : {"1", "2", "3", "4"}) rel100 << "lblR" + n + "<txtr" + n << "lblRN" + n + "<txtrn" + n;
        for (const QString l : {"lblxph_bt", "lblxph_ht", "lblRph_bt", "lblRph_ht"}) rel100 << l + "<txtx3,txtr3";
        QTest::newRow("REL 100") << int(codeREL100) << "frmREL100"
                                 << QStringList{"txtx3=30", "txtkn3=0,6", "txtio3=20", "#1", "txtx2=20", "txtkn1=0,6",
                                                "txtx1=5", "#0", "txtr3=8"}
                                 << rel100;
        QTest::newRow("RXAP") << int(codeRXAP) << "frmRXAP"
                              << QStringList{"#1", "txtmr=3", "txtmrap=4", "txtimag=1", "txtkoprot=0,6"}
                              << QStringList{"txteta<txtmr,txtmrap,txtimag"};
        // Each zone's wheels and set values, X5 from X4 and k5, the
        // wheels of ir, ko and the argument, the PSEL 3002's, and S6 from T2.
        QStringList pxlc{"txtX5_bT<txtX4_bt,txtpk5", "txtX5reg_BT<txtX4_bt,txtpk5", "txtk5<txtpk5",
                         "txtPir<txtir",           "txtir_réglé<txtir",           "txtPko<txtko",
                         "txtko_réglé<txtko",      "txtPTETA<txtteta",            "txtTETA_réglé<txtteta",
                         "txtS6<txtt2dés",         "txtpselrc4<txtpselrdésbt",    "txtpselrregbt<txtpselrdésbt",
                         "txtPselrc1<txtpselxavaldésbt", "txtpselxavalregbt<txtpselxavaldésbt",
                         "txtpselxamontregbt<txtpselxamontdésbt", "txtpselrc5<txtpseltetadés",
                         "txtpseltetareg<txtpseltetadés"};
        for (const QString n : {"1", "2", "4"})
            pxlc << "txtX" + n + "_HT<txtX" + n + "_bt" << "txtX" + n + "reg_BT<txtX" + n + "_bt" << "txtN" + n + "<txtX" + n + "_bt";
        for (const QString n : {"1", "2"}) pxlc << "txta" + n + "<txtX" + n + "_bt" << "txtPA" + n + "<txtX" + n + "_bt";
        QTest::newRow("PXLC") << int(codePXLC) << "frmPXLC" << QStringList{"txtX2_bt=15", "#1", "txtir=0,2", "#0"} << pxlc;
        // Each primary beside its box, R/X from the first zone.
        QStringList sa511{"lblie<txtie", "lbliph<txtiph", "txtro<txtr1,txtx1"};
        for (const QString n : {"RA1", "RA2", "RA1E", "RA2E", "XV", "XM", "R1", "X1", "R2", "X2", "R1B", "X1B"})
            sa511 << "lbl" + n + "<txt" + n.toLower();
        for (const QString n : {"r1p", "r2p", "r1bp"}) sa511 << "lbl" + n + "<txt" + n;
        QTest::newRow("SA 511") << int(codeSA511) << "frmsa511" << QStringList{"txtdeltar=10", "#1", "txtie=0,2", "#2", "txtx1=8"}
                                << sa511;
        // Each zone's primary, the wheels and set values from X1 and R1
        // (an outer zone's from its reach too), the band from its width,
        // A, B and set Zf from Zf, D and set Zr from Zr and Zf, Io and ko.
        QStringList razoa{"txtX1_HT<txtX1_bt", "txtX2_HT<txtX2_bt", "txtX3_HT<txtx3_bt", "txtR1_HT<txtr1_bt"};
        for (const QString l : {"txtX1reg_BT", "txtX1Reg_HT", "txtR1reg_BT", "txtR1reg_HT", "txta", "txtb", "txtP1"})
            razoa << l + "<txtX1_bt,txtr1_bt";
        for (const QString l : {"txtX2reg_BT", "txtX2Reg_HT", "txtR2reg_BT", "txtR2reg_HT", "txtP2"})
            razoa << l + "<txtX1_bt,txtr1_bt,txtX2_bt";
        for (const QString l : {"txtX3reg_BT", "txtX3reg_HT", "txtR3reg_BT", "txtR3reg_HT", "txtp3"})
            razoa << l + "<txtX1_bt,txtr1_bt,txtx3_bt";
        for (const QString l : {"txtZ2_HT", "txtZ2reg_BT", "txtZ2reg_HT", "txtm", "txtd", "txtq1", "txtq2"})
            razoa << l + "<txtz2_bt";
        for (const QString l : {"txtZf_HT", "txtAA", "txtBB", "txtZfreg_BT", "txtZfreg_HT"}) razoa << l + "<txtZf_bt";
        for (const QString l : {"txtDD", "txtZrreg_BT", "txtZrreg_HT"}) razoa << l + "<txtZr_bt,txtZf_bt";
        razoa << "txtZr_HT<txtZr_bt" << "txt_io<txtJo" << "txt_koprot<txt_y";
        QTest::newRow("RAZOA") << int(codeRAZOA) << "frmRAZOA"
                               << QStringList{"#3", "txtJo=2", "#1", "txtz2_bt=20", "#2", "txtZf_bt=30"} << razoa;
        QStringList pd3a{"txtX1_HT<txtX1_bt", "txtX2_HT<txtX2_bt", "txtX3_HT<txtX3_bt", "txtX4_HT<txtX4_bt",
                         "txtX1reg_BT<txtX1_bt", "txtX1reg_HT<txtX1_bt", "txtk1<txtX1_bt", "txtm1<txtX1_bt",
                         "txtX2reg_BT<txtX2_bt", "txtX2reg_HT<txtX2_bt", "txtk2<txtX2_bt", "txtm2<txtX2_bt",
                         "txtX3reg_BT<txtX3_bt", "txtX3Reg_HT<txtX3_bt", "txtk3<txtX3_bt",
                         "txtX4reg_BT<txtX4_bt", "txtX4reg_HT<txtX4_bt", "txtk4<txtX4_bt",
                         "txtrd_HT<Txtrd_bt", "txtRd<Txtrd_bt", "txtrreg_BT<Txtrd_bt", "txtrreg_HT<Txtrd_bt",
                         "txtrsurx<Txtrd_bt,txtX1_bt", "txtpos_teta<Txtteta"};
        QTest::newRow("PD3A") << int(codePD3A) << "frmPD3A"
                              << QStringList{"#1", "Txtrd_bt=12", "#0", "#1", "Txtteta=75", "#2", "TxtT1=0"} << pd3a;
        QStringList epac{"txtro<txt_rmoc_bt,txtX(1)", "txt_deltar_ht<txt_deltar", "Txtdeltaf<txt_deltar"};
        for (const QString n : {"1", "2", "3", "4", "5"}) epac << "txt_zone" + n + "_ht<txtX(" + n + ")";
        for (const QString n : {"rmoc", "rbic", "rmor", "rbir"}) epac << "txt_" + n + "_ht<txt_" + n + "_bt";
        QTest::newRow("EPAC") << int(codeEpac) << "frmEpac"
                              << QStringList{"#1", "txt_rbic_bt=20", "txtX(2)=10", "#3", "txt_deltar=5", "#1"} << epac;
        // R/X from the classic phase-to-earth resistance and the first zone,
        // each resistance's primary, ΔF from ΔR.
        QStringList pxln{"txtro<txt_rmoc_bt,txtX(1)", "Txtdeltaf<txt_deltar"};
        for (const QString n : {"moc", "bic", "mor", "bir"}) pxln << "txt_R" + n + "_HT<txt_r" + n + "_bt";
        QTest::newRow("PXLN") << int(codePXLN) << "frmPXLN"
                              << QStringList{"#2", "txtX(1)=50", "#1", "txt_rbic_bt=10", "#0", "txt_deltar=3"} << pxln;
        // The failure stops at the pick-up: X4's labels, the band (delta
        // times the set X4), X5's, and the set X5 from X4 and k5.
        QStringList pxlp{"txtlargeBT<txtdelta,txtX4_bt", "txtlargeHT<txtdelta,txtX4_bt", "txtX5_HT<txtX5_bt",
                         "txtX5reg_BT<txtX4_bt,txtpk5", "txtX5Reg_HT<txtX4_bt,txtpk5", "txtk5<txtpk5"};
        for (const QString l : {"txtX4_HT", "txtX4reg_BT", "txtX4Reg_HT", "txtN4"}) pxlp << l + "<txtX4_bt";
        QTest::newRow("PXLP") << int(codePXLP) << "frmPXLP"
                              << QStringList{"#0", "txtdelta=0,2", "#2", "txtX5_bt=4", "txtpk5=0,5", "#1", "txtx2_bt=20"}
                              << pxlp;
    }
    void libellesSansValeur() {
        QFETCH(int, modele);
        QFETCH(QString, fenetre);
        QFETCH(QStringList, route);
        QFETCH(QStringList, libelles);
        ligneSurchargee(modele);
        QStringList remplis;
        QString etape = "the message answered";
        const auto verifie = [&](QWidget* w) {
            for (const QString& l : libelles) {
                const QStringList sources = l.section('<', 1).split(',', Qt::SkipEmptyParts);
                const bool vide = sources.isEmpty() || std::any_of(sources.begin(), sources.end(), [&](const QString& b) {
                                      return controle<QLineEdit>(w, b)->text().trimmed().isEmpty();
                                  });
                const QString texte = controle<QLabel>(w, l.section('<', 0, 0))->text();
                if (vide && !texte.isEmpty()) remplis << l.section('<', 0, 0) + " " + texte + " [" + etape + "]";
            }
        };
        Pilote p;
        p.dans("frmDémarre").clique("chkpanneauprotection").clique("cmdextra");
        p.dans("frmMessage").clique("lblMessage").dans(fenetre).alors(verifie);
        for (const QString& pas : route) {
            parcourt(p, {pas});
            p.alors([&, pas](QWidget* w) { etape = pas; verifie(w); });
        }
        // Left, what was typed dropped.
        p.touche(Qt::Key_Escape).dans("frmQuery").clique("Command1(0)").dans("frmDémarre");
        QVERIFY2(p.roule(), qPrintable(p.erreur()));
        QVERIFY2(remplis.isEmpty(), qPrintable(remplis.join(", ")));
    }

    // The impedance ratio lost: the window opens on the failure. A value
    // refused as its box is left by Tab is told once; the focus goes back
    // to it, and the box Tab was taking it to, which the user never
    // entered, runs no rule of its own.
    void refusSansRapport_data() {
        QTest::addColumn<int>("modele");
        QTest::addColumn<QString>("fenetre");
        QTest::addColumn<QString>("boite");
        QTest::addColumn<bool>("proposition");
        const std::tuple<int, const char*, const char*, bool> rangs[] = {
            {codePDS, "frmPDS", "txtX1_bt", false},       {codeREL100, "frmREL100", "txtx3", false},
            {codeREL100, "frmREL100", "txtx3", true},     {codePXLC, "frmPXLC", "txtX2_bt", false},
            {codeREZ1, "frmREZ1", "txt_x_apdes", false}, {codeS321, "frmS321", "txtx1_bt", false}};
        for (const auto& [m, f, b, proposition] : rangs)
            QTest::newRow(qPrintable(QString("%1, %2").arg(modeleRelais(m)->nom, proposition ? "Return" : "Modify")))
                << m << QString(f) << QString(b) << proposition;
    }
    void refusSansRapport() {
        QFETCH(int, modele);
        QFETCH(QString, fenetre);
        QFETCH(QString, boite);
        QFETCH(bool, proposition);
        frmDémarre* f = charge<frmDémarre>();
        reseauMaille225(modele);
        selection.nomDepart = "VALLON";
        core.optionsReseauSaisies = core.valeursReseauSaisies = true;
        reseau.rapportImpedance = 0;
        f->show();
        QStringList refus;
        QString focus;
        Pilote p;
        p.dans("frmDémarre");
        if (!proposition) p.clique("chkpanneauprotection");
        p.clique("cmdextra").dans("frmMessage").clique("lblMessage");
        p.dans(fenetre).tape(boite, "99999").touche(Qt::Key_Tab);
        p.dans("frmMessage").alors([&](QWidget*) { refus << core.texteMessage; }).clique("lblMessage");
        p.dans(fenetre).alors([&](QWidget* w) {
            focus = w->focusWidget() ? w->focusWidget()->objectName() : QString();
        });
        p.touche(Qt::Key_Escape).dans("frmDémarre");
        const bool roule = p.roule();
        QVERIFY2(roule, qPrintable(p.erreur()));
        QCOMPARE(refus.size(), 1);
        QVERIFY2(refus[0].contains("\"99999\""), qPrintable(refus[0]));
        QCOMPARE(focus, boite);
    }

    // A setting confirmed, then an OK that fails (the impedance ratio lost:
    // nothing can be computed), then the selection opened again on its
    // mended line: the failure stands, and every reader says so (the plot
    // draws no relay, page 1 says it was not checked), though the window
    // kept loaded computed nothing. "Modify" + "set" and OK then compute it
    // whole, and every reader says that too.
    void entierApresOkEchoue_data() {
        QTest::addColumn<int>("modele");
        QTest::addColumn<QString>("fenetre");
        // The models whose window OK hides, kept loaded (the others load
        // afresh, and compute).
        const std::pair<int, const char*> gardees[] = {{codeEpac, "frmEpac"},   {codePD3A, "frmPD3A"},
                                                    {codePDS, "frmPDS"},     {codePXLC, "frmPXLC"},
                                                    {codePXLN, "frmPXLN"},   {codeRAZOA, "frmRAZOA"},
                                                    {codeREZ1, "frmREZ1"},   {codeRXAP, "frmRXAP"},
                                                    {codeS321, "frmS321"}};
        for (const auto& [m, fenetre] : gardees) QTest::newRow(modeleRelais(m)->nom) << m << QString(fenetre);
    }
    void entierApresOkEchoue() {
        QFETCH(int, modele);
        QFETCH(QString, fenetre);
        frmDémarre* f = charge<frmDémarre>();
        reseauMaille225(modele);
        selection.nomDepart = "VALLON";
        core.optionsReseauSaisies = core.valeursReseauSaisies = true;
        f->show();
        const double rapport = reseau.rapportImpedance;
        QStringList messages;
        const auto lit = [&](QWidget*) { messages << core.texteMessage; };
        Pilote p;
        p.dans("frmDémarre").clique("chkpanneauprotection").clique("cmdextra").dans(fenetre).clique("Command1");
        p.dans("frmDémarre").fait([] { reseau.rapportImpedance = 0; });
        p.dans("frmDémarre").clique("cmdextra").dans("frmMessage").alors(lit).clique("lblMessage");
        p.dans(fenetre).clique("Command1").dans("frmMessage").alors(lit).clique("lblMessage");
        p.dans("frmDémarre").fait([rapport] {
            reseau.rapportImpedance = rapport;
            quitteSelection();
            entreSelection(false);
            initDemarre();
        });
        p.dans("frmDémarre");
        const bool roule = p.roule();
        QVERIFY2(roule, qPrintable(p.erreur()));
        QCOMPARE(messages.size(), 2);
        QVERIFY(reglageConfirme(modele));
        QVERIFY(reglagesEnEchecPour(modele));
        QVERIFY(!reglagesEntiers());
        QVERIFY2(trace.nbSegments < trace.premierSegmentRelais, qPrintable(elementsTrace()));
        const QString nonVerifie = texteNonVerifie.simplified();
        QString page = premierePage();
        QVERIFY2(page.contains(nonVerifie), qPrintable(page));

        Pilote q;
        q.dans("frmDémarre").clique("chkpanneauprotection").clique("cmdextra").dans(fenetre).clique("Command1");
        q.dans("frmDémarre");
        const bool roule2 = q.roule();
        QVERIFY2(roule2, qPrintable(q.erreur()));
        QVERIFY(reglagesConfirmesPour(modele));
        QVERIFY(reglagesEntiers());
        QVERIFY2(trace.nbSegments >= trace.premierSegmentRelais, qPrintable(elementsTrace()));
        page = premierePage();
        QVERIFY2(!page.contains(nonVerifie), qPrintable(page));
    }
};

QTEST_MAIN(TestRoutesEchec)
#include "tst_routes_echec.moc"
