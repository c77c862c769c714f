/*
 * Builds the five-page parameter window of the PXLN and keeps it in step with the shared settings
 * and network data. The constructor makes one list or number box for each entry of the parameter
 * table, and adds named labels that only show values set elsewhere. afficheReglages refills lists,
 * boxes and labels from the stored state when the window loads or is activated. Boxes are checked
 * when the focus leaves them and again on OK, where enregistreParametres stores the parameters
 * only if no box is refused. Cancel just hides the window.
 */
#include "relayforms/frmPXLN_p.h"
#include "core/erreurs.h"
#include "core/format.h"
#include "core/messages.h"
#include "core/outils.h"
#include "core/saisie.h"
#include "core/variables.h"
#include "network/calcul.h"
#include "network/donnees_reseau.h"
#include "core/selection.h"
#include "printing/colonnes.h"
#include "relaycalc/calcul_pxln.h"
#include "relaycalc/reglages.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <cmath>

namespace {
// Read-only access to the global settings for the display code; enregistreParametres, which has to
// write, goes through reglages itself.
const EtatReglages& R = reglages;

// Rows of a page: a caption, a control (or two), a unit.
class Grille {
public:
    // The grid is created without a parent, so the caller must attach layout() to a page or group
    // box. Attaching it is also what moves controls created as children of the window under that
    // page or box.
    explicit Grille(QWidget* parent) : m_parent(parent), m_g(new QGridLayout) {}
    QGridLayout* layout() const { return m_g; }
    // Adds one row and moves the row counter on. Columns are fixed: caption 0, first control 1,
    // second control 2, unit 3. Either control may be null and the unit empty, which leaves the
    // cell blank. Only the first control gets a name for refusals; the colon is dropped, so
    // "Threshold:" gives "Threshold".
    void ligne(const QString& legende, QWidget* a, QWidget* b = nullptr, const QString& unite = QString()) {
        m_g->addWidget(new QLabel(legende, m_parent), m_ligne, 0);
        // A box's refusals name it by its caption.
        if (auto* b = dynamic_cast<BoiteTexte*>(a)) nommeSaisie(b, QString(legende).remove(QLatin1Char(':')).trimmed());
        if (a) m_g->addWidget(a, m_ligne, 1);
        if (b) m_g->addWidget(b, m_ligne, 2);
        if (!unite.isEmpty()) m_g->addWidget(new QLabel(unite, m_parent), m_ligne, 3);
        ++m_ligne;
    }
    // The heading takes a row of its own across all four columns, so a long text does not widen
    // the caption column alone.
    void titre(const QString& t) {
        auto* l = new QLabel(t, m_parent);
        QFont f = l->font();
        f.setItalic(true);
        l->setFont(f);
        m_g->addWidget(l, m_ligne++, 0, 1, 4);
    }

private:
    QWidget* m_parent;
    QGridLayout* m_g;
    int m_ligne = 0;
};

// Per-kilometre secondary milliohms of a line value; empty with no length
// or ratio.
QString parKm(double primaire) {
    // The error is caught here so that a line without a length or ratio blanks this one figure;
    // left to escape, it would end afficheReglages at that point and leave the later fields
    // unfilled.
    try {
        return texteParKmPXLN(primaire);
    } catch (const ErreurExecution&) {
        return QString();
    }
}


}  // namespace

frmPXLN_p::frmPXLN_p() {
    setObjectName("frmPXLN_p");
    auto* v = new QVBoxLayout(this);
    auto* titre = new QLabel(QStringLiteral("PXLN : parameters"), this);
    QFont f = titre->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.3);
    titre->setFont(f);
    v->addWidget(titre);
    v->addWidget(m_onglets.rangee());
    v->addWidget(m_onglets.pile(), 1);

    // Each index k ends with exactly one of listes[k] and boites[k] set: a list if the table entry
    // has items, otherwise a number box. The lambda L, the display and the storing all use this to
    // tell the two kinds apart.
    for (int k = 0; k < nombreParametresPXLN; ++k) {
        const ParametrePXLN& p = parametrePXLN(k);
        if (!p.items.isEmpty()) {
            auto* c = new QComboBox(this);
            c->setObjectName(QString::fromUtf8(p.controle));
            c->setEditable(false);
            // Each list is as wide as its longest entry.
            c->setSizeAdjustPolicy(QComboBox::AdjustToContents);
            c->addItems(p.items);
            listes[size_t(k)] = c;
        } else {
            auto* b = new BoiteTexte(this, QString::fromUtf8(p.format));
            b->setObjectName(QString::fromUtf8(p.controle));
            b->setFixedWidth(80);
            // The window's eventFilter sees the box's focus changes and Enter key; without this
            // the box would not be checked on leaving it.
            b->installEventFilter(this);
            boites[size_t(k)] = b;
        }
    }
    // What each number box accepts: the range its caption names. A value
    // outside is refused naming it; one inside is rounded to the box's
    // format.
    for (int k = 0; k < nombreParametresPXLN; ++k)
        if (BoiteTexte* b = boites[size_t(k)]) plageSaisie(b, parametrePXLN(k).bas, parametrePXLN(k).haut);
    // Makes a sunken read-only label and records it under its name, which is how ecrit finds it
    // later. Names must be unique: a second label with the same name would replace the first in
    // the map, and the first would no longer be updated.
    auto cree = [this](const QString& nom) {
        auto* l = new QLabel(this);
        l->setObjectName(nom);
        l->setTextFormat(Qt::PlainText);
        l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        m_libelles[nom] = l;
        return l;
    };
    // Gives the control of parameter k whichever kind it is, so that the pages below need only the
    // table index.
    auto L = [this](int k) -> QWidget* {
        return listes[size_t(k)] ? static_cast<QWidget*>(listes[size_t(k)]) : boites[size_t(k)];
    };

    {
        // Only the frequency and the voltage are entered on this page; the other rows are labels
        // filled by afficheReglages.
        QWidget* p = page(0, QStringLiteral("Line characteritics"));
        // The cast relies on page() having given the new page a QVBoxLayout.
        auto* vp = static_cast<QVBoxLayout*>(p->layout());
        Grille g(p);
        g.ligne("Rated frequency", L(0), nullptr, "Hz");
        g.ligne("Secondary rated voltage", L(1), nullptr, "V (values between 40 and 120)");
        g.ligne("Rated secondary current", cree("Intensité"), nullptr, "A");
        g.ligne("Line length", cree("Longueur"), nullptr, "km (values between  5 and 700)");
        g.ligne("Zero sequence per unit secondary resistance", cree("Résistance_homopolaire"), nullptr,
                "mΩ / km (values between 0 and 9999.9)");
        g.ligne("Positive sequence per unit secondary resistance", cree("Résistance_directe"), nullptr,
                "mΩ/ km (values between 0 and 9999.9)");
        g.ligne("zero sequence per unit secondary reactance ", cree("Réactance_homopolaire"), nullptr,
                "mΩ/ km (values between  0 and 9999.9)");
        g.ligne("Positive sequence per unit secondary reactance", cree("Réactance_directe"), nullptr,
                "mΩ/ km (values between 0 et 9999.9)");
        g.ligne("Type of line", cree("Ligne_double_commentaire"));
        g.ligne("Timer to maintain the direction backward", cree("tempo"), nullptr, "ms  (values lower than 1 000)");
        vp->addLayout(g.layout());
        vp->addStretch();
    }
    {
        QWidget* p = page(1, QStringLiteral("Zone settings"));
        auto* vp = static_cast<QVBoxLayout*>(p->layout());
        Grille g(p);
        const char* zones[][2] = {{"First zone reactance", "  (values between  10 and 200)"},
                                  {"Second zone reactance", "  (values between 10 and 500)"},
                                  {"Third zone reactance", "  (values between 10 and 1 000)"},
                                  {"Forward pick up reactance", "  (values between 10 and 1 000)"},
                                  {"Backward pick up reactance", "  (values between 10 and 200)"}};
        // Zones are numbered from 1 in the label names and in the settings, while the caption
        // array starts at 0, hence k - 1. afficheReglages rebuilds the same names with nomIndexe,
        // so a change of name must be made in both places.
        for (int k = 1; k <= 5; ++k)
            g.ligne(QString::fromUtf8(zones[k - 1][0]), cree(nomIndexe("Réac_zone", k)), nullptr,
                    "%" + QString::fromUtf8(zones[k - 1][1]));
        const char* tempos[][2] = {{"First step timer", "ms  (values lower than 10 000)"},
                                   {"Second step timer", "ms  (value lower than 10 000)"},
                                   {"Third step timer", "ms  (value lower than 10 000)"},
                                   {"Fourth step timer", "ms  (values lower than 10 000)"}};
        for (int k = 1; k <= 4; ++k)
            g.ligne(QString::fromUtf8(tempos[k - 1][0]), cree(nomIndexe("Tempo_zone", k)), nullptr,
                    QString::fromUtf8(tempos[k - 1][1]));
        g.titre("Pick up resistance (quick criterion)");
        g.ligne("Phase to earth", cree("rmor"), nullptr, "ΩS (values between 1 and 200)");
        g.ligne("Phase to phase", cree("rbir"), nullptr, "ΩS (values between 1 and 200)");
        g.titre("Pick up resistance (classic criterion)");
        g.ligne("phase to earth", cree("rmoc"), nullptr, "ΩS(values between 1 and 200)");
        g.ligne("Phase to phase", cree("rbic"), nullptr, "ΩS (values between 1 and 200)");
        vp->addLayout(g.layout());
        vp->addStretch();
    }
    {
        QWidget* p = page(2, QStringLiteral("Signalling scheme"));
        auto* vp = static_cast<QVBoxLayout*>(p->layout());
        Grille g(p);
        g.ligne("Signalling scheme", cree("Type_téléaction"), cree("Type_téléaction_commentaire"));
        g.ligne("Blocking suppression or taking into account of the carrier", L(2));
        vp->addLayout(g.layout());
        auto* wi = new QGroupBox(QStringLiteral("Mode weak infeed and echo"), p);
        // This grid belongs to the group box and becomes its whole layout through setLayout. The
        // page's own grids are added with addLayout instead, since the page already has a layout.
        Grille gw(wi);
        gw.ligne("Mode", L(3));
        gw.ligne("Confirmation by loss of voltage", L(4));
        gw.ligne("Threshold:", L(14), nullptr, "Un  (value between 0.2 and 1)");
        gw.ligne("Tripping on signal reception", L(5));
        gw.ligne("minimal current threshold", L(6));
        gw.ligne("Timer of tripping by weak infeed", L(15), nullptr, "ms (values lower than 1 000)");
        gw.ligne("Timer to inhibit the weak infeed function", L(16), nullptr, "ms (values lower than 1 000)");
        wi->setLayout(gw.layout());
        vp->addWidget(wi);
        Grille g2(p);
        // The signal emission is the one the settings window's "Signal" page
        // sets: shown here, chosen there.
        listes[size_t(elementEmissionPXLN)]->setEnabled(false);
        // Disabling stops only the user: the list is still filled by afficheReglages, and its
        // position is still stored by enregistreParametres along with the others.
        listes[size_t(elementEmissionPXLN)]->setToolTip(
            QStringLiteral("Set by the signalling scheme and the signal zone of the PXLN window's page \"Signal\""));
        g2.ligne("Type of signal emission", L(elementEmissionPXLN));
        vp->addLayout(g2.layout());
        vp->addStretch();
    }
    {
        QWidget* p = page(3, QStringLiteral("Out of step"));
        auto* vp = static_cast<QVBoxLayout*>(p->layout());
        Grille g(p);
        g.ligne("Type of tripping", L(8));
        g.ligne("Type of blocking", cree("TypeVerr"), cree("TypeVerr_commentaire"));
        g.ligne("Signal emission blocking", cree("VerrEmission"), cree("VerrEmission_commentaire"));
        g.ligne("Signal reception blocking", cree("VerrRéception"), cree("VerrRéception_commentaire"));
        g.ligne("Blocking mode \"Weak Infeed\"", L(9));
        g.ligne("Blocking with zone 1 independent", L(10));
        // Each entry holds a caption, the base of the label names and a unit. It gives two rows:
        // for "SPIR", index 0 is the on/off flag with its yes/No text, and index 1 is the
        // threshold with its unit.
        const char* seuils[][3] = {{"Residual current percentage threshold", "SPIR", "% In (values between 10 and 50)"},
                                   {"negative sequence current percentage threshold", "SPII",
                                    "% In (values between 10 and 50)"},
                                   {"Fault current percentage threshold", "SPIF", "% In (values between 1 and 10)"}};
        for (const auto& s : seuils) {
            const QString nom = QString::fromUtf8(s[1]);
            g.ligne(QString::fromUtf8(s[0]), cree(nomIndexe(nom, 0)), cree(nomIndexe(nom + "_comm", 0)));
            // The unit goes in the second control's column as a frameless label. Its text is set
            // once here, and afficheReglages does not write to it.
            QLabel* fixe = cree(nomIndexe(nom + "_comm", 1));
            fixe->setFrameStyle(QFrame::NoFrame);
            fixe->setText(QString::fromUtf8(s[2]));
            g.ligne(QString(), cree(nomIndexe(nom, 1)), fixe);
        }
        g.ligne("Out of step bandwidth", cree("BDPOMP"), nullptr, "Ω/ph (or b ?)");
        g.ligne("Blocking suppression timer", cree("TEMPO_pomp"), nullptr, "ms (values between  0 and 30 000)");
        vp->addLayout(g.layout());
        vp->addStretch();
    }
    {
        QWidget* p = page(4, QStringLiteral("Other parameters"));
        auto* vp = static_cast<QVBoxLayout*>(p->layout());
        Grille g(p);
        g.ligne("Type of tripping", cree("TypeDecl_divers"), cree("TypeDecl_divers_comm"));
        g.ligne("Maintain of the tripping order on current threshold", L(11));
        g.ligne("Threshold:", L(19), nullptr, "In (values between 0 and 10)");
        g.ligne("Blocking of the recloser for delayed trippings", L(12));
        vp->addLayout(g.layout());
        auto* fusion = new QGroupBox(QStringLiteral("Fuse melting"), p);
        Grille gf(fusion);
        gf.ligne("Alarm timer", L(17), nullptr, "s (values between 1 and 20)");
        gf.ligne("negative and zero sequence current threshold", L(18), nullptr, "In (values between 0 and 10)");
        fusion->setLayout(gf.layout());
        vp->addWidget(fusion);
        auto* enclenchement = new QGroupBox(QStringLiteral("Parameters for line enclosing"), p);
        Grille ge(enclenchement);
        ge.ligne("Emission of the signal after a tripping following a line enclosure", L(13));
        ge.ligne("Current threshold for enclosing on a fault", L(20), nullptr, "In (value between 1 and 10)");
        ge.ligne("Single phase tripping after single phase  reclosing ", L(21));
        enclenchement->setLayout(ge.layout());
        vp->addWidget(enclenchement);
        vp->addStretch();
    }

    auto* bas = new QHBoxLayout;
    bas->addStretch();
    Command1 = new QPushButton(QStringLiteral("&OK"), this);
    Command1->setObjectName("Command1");
    // In a dialog, an auto-default button can be pressed by Enter typed in another control. Both
    // buttons turn this off, so Enter in a box only moves the focus on.
    Command1->setAutoDefault(false);
    Command2 = new QPushButton(QStringLiteral("&Cancel"), this);
    Command2->setObjectName("Command2");
    Command2->setAutoDefault(false);
    bas->addWidget(Command1);
    bas->addWidget(Command2);
    v->addLayout(bas);
    // Lets eventFilter note the count of refusals when the mouse is pressed on OK, for the click
    // handler to compare with.
    Command1->installEventFilter(this);
    connect(Command1, &QPushButton::clicked, this, [this] {
        // A box refused as a press on OK took the focus from it drops the
        // click; the box being typed in is left first, so its rule runs.
        const int refus = m_refusAvantOK >= 0 ? m_refusAvantOK : m_refus;
        m_refusAvantOK = -1;
        // A keyboard shortcut can click OK while the focus is still in a box. Moving the focus
        // sends the box its FocusOut at once, so the rule in eventFilter has run, and may have
        // raised m_refus, before the comparison below.
        if (QWidget* w = focusWidget(); w && m_texteEntree.count(w)) Command1->setFocus(Qt::ShortcutFocusReason);
        if (m_refus != refus) return;
        // The window stays open when storing fails, so that the refused box can be corrected.
        if (enregistreParametres()) hide();
    });
    connect(Command2, &QPushButton::clicked, this, [this] { hide(); });
}

// Goes through the Cancel button so that dismissing the dialog has the same effect as the button:
// the window is hidden and nothing is stored.
void frmPXLN_p::reject() { Command2->click(); }

// A close request really closes the window only once it is marked as unloaded. Otherwise it is
// turned into Cancel, which keeps the window and its controls for the next showing.
void frmPXLN_p::closeEvent(QCloseEvent* e) {
    if (dechargee()) {
        e->accept();
        return;
    }
    e->ignore();
    Command2->click();
}

// Creates page i with its bold heading and returns it for the caller to fill. The index must be
// from 0 to 4, the extent of the tab names. Both the tab and its title get the same click action,
// leading to changeOnglet.
QWidget* frmPXLN_p::page(int i, const QString& titre) {
    const char* onglets[] = {"Line", "Zones", "Signal", "Out of step", "Other parameters"};
    QWidget* p = m_onglets.ajoute(i, QString::fromUtf8(onglets[i]));
    auto* v = new QVBoxLayout(p);
    auto* t = new QLabel(titre, p);
    QFont f = t->font();
    f.setBold(true);
    t->setFont(f);
    v->addWidget(t);
    const int16_t n = int16_t(i);
    m_onglets.onglet(i)->clic = [this, n] { changeOnglet(n); };
    m_onglets.titre(i)->clic = [this, n] { changeOnglet(n); };
    return p;
}

QLabel* frmPXLN_p::libelle(const QString& nom) const {
    const auto it = m_libelles.find(nom);
    return it == m_libelles.end() ? nullptr : it->second;
}

// A name with no label is ignored without any error, so a misspelt name shows up only as a field
// that stays blank.
void frmPXLN_p::ecrit(const QString& nom, const QString& texte) {
    if (QLabel* l = libelle(nom)) l->setText(texte);
}

void frmPXLN_p::chargement() {
    piegeErreur([&] {
        setWindowTitle(titreFenetre());
        // The texts are filled in before adjustSize so that the size allows for them, and the
        // window is centred last because centring depends on the final size.
        afficheReglages();
        changeOnglet(0);
        adjustSize();
        centreFeuille(this);
    });
}

void frmPXLN_p::activation() {
    // Kept loaded across selections: the title follows the current one.
    setWindowTitle(titreFenetre());
    // Reads the stored state again, so list choices left unsaved by Cancel are replaced by the
    // stored ones.
    afficheReglages();
}

void frmPXLN_p::changeOnglet(int16_t n) {
    piegeErreur([&] {
        m_onglets.devant(n);
        ongletCourant = n;
    });
}

void frmPXLN_p::afficheReglages() {
    piegeErreur([&] {
        const EtatReseau& n = reseau;
        // The values stored, or the device's usual ones while the sheet was
        // never confirmed.
        for (int k = 0; k < nombreParametresPXLN; ++k) {
            if (QComboBox* c = listes[size_t(k)]) {
                // The list is emptied and refilled from the table before its position is set. A
                // stored position outside the list falls back to the first entry: with three
                // items, 2 is kept but 3 or -1 gives 0.
                c->clear();
                c->addItems(parametrePXLN(k).items);
                const int position = valeurParametrePXLN(k).toInt();
                c->setCurrentIndex(position >= 0 && position < c->count() ? position : 0);
            }
        }
        // Parameter 1 must remain a number box in the table, since boites[1] is used here without
        // a null check.
        boites[1]->setText(texteGeneral(valeurParametrePXLN(1).toDouble()));

        ecrit("Intensité", texteGeneral(n.courantSecondaire));
        ecrit("Longueur", texteGeneral(n.longueurLigne));
        ecrit("Résistance_homopolaire", parKm(roLigneEntiere()));
        ecrit("Résistance_directe", parKm(n.rLigne));
        ecrit("Réactance_homopolaire", parKm(xoLigneEntiere()));
        ecrit("Réactance_directe", parKm(n.xLigne));
        // The single circuit text stands unless typeLigne is 1. For a double circuit, master or
        // slave matters only when the signalling scheme is active.
        QString ligne = QStringLiteral("single circuit line");
        if (n.typeLigne == 1) {
            if (!R.SA511_Teleaction)
                ligne = QStringLiteral("double circuit line without communication between the PXLN");
            else if (R.PXLN_maitre)
                ligne = QStringLiteral("double circuit line with communication between the PXLN (master)");
            else
                ligne = QStringLiteral("double circuit line with communication between the PXLN (slave)");
        }
        ecrit("Ligne_double_commentaire", ligne);
        ecrit("tempo", texteGeneral(R.PXLN_Td));

        for (int k = 1; k <= 5; ++k) ecrit(nomIndexe("Réac_zone", k), texteGeneral(R.SA511_x[size_t(k)]));
        // A timer not set shows nothing.
        for (int k = 1; k <= 4; ++k)
            ecrit(nomIndexe("Tempo_zone", k),
                  temporisationReglee(cleTemporisation("SA511_tempo", size_t(k)))
                      ? formateNombre(pxln::temporisationAppareil(k, R.SA511_tempo[size_t(k)]), "###0")
                      : QString());
        ecrit("rmoc", texteGeneral(R.Epac_rmoc_bt));
        ecrit("rbic", texteGeneral(R.Epac_rbic_bt));
        ecrit("rmor", texteGeneral(R.Epac_rmor_bt));
        ecrit("rbir", texteGeneral(R.Epac_rbir_bt));

        // Reduced reach counts only with the signalling scheme on: both give PRS, the scheme alone
        // gives PEV, and without the scheme the result is PAS whatever the reach flag says.
        if (R.SA511_Teleaction && R.SA511_porteereduite) {
            ecrit("Type_téléaction", "PRS");
            ecrit("Type_téléaction_commentaire", "acceleration");
        } else if (R.SA511_Teleaction) {
            ecrit("Type_téléaction", "PEV");
            ecrit("Type_téléaction_commentaire", "Blocking overreach");
        } else {
            ecrit("Type_téléaction", "PAS");
            ecrit("Type_téléaction_commentaire", "No signalling scheme");
        }

        // The blocked zones as the settings window keeps them, without
        // loading that window.
        static const char* blocages[][2] = {{"0", "no blocking"},
                                            {"2", "blocking suppression zone 1"},
                                            {"3", "blocking suppression zone 1 and 2"},
                                            {"4", "blocking suppression zone 1, 2 and 3"},
                                            {"1", "overall blocking"}};
        // The setting picks a row of the table, not the code shown: 3 shows code "4" with zones 1,
        // 2 and 3, while 4 shows code "1", overall blocking. A value outside 1 to 4 uses row 0, no
        // blocking.
        const int b = R.SA511_programmeBlocage >= 1 && R.SA511_programmeBlocage <= 4 ? R.SA511_programmeBlocage : 0;
        ecrit("TypeVerr", blocages[b][0]);
        ecrit("TypeVerr_commentaire", blocages[b][1]);
        ecrit("VerrEmission", R.Epac_verrEmission ? "1" : "0");
        ecrit("VerrEmission_commentaire", R.Epac_verrEmission ? "blocking of emission" : "No blocking of emission");
        ecrit("VerrRéception", R.Epac_verrReception ? "1" : "0");
        ecrit("VerrRéception_commentaire",
              R.Epac_verrReception ? "blocking of reception" : "No blocking of reception");

        // Each entry joins a label name base to its active flag and threshold. The threshold is
        // shown even when the flag is off, in which case only the "0" and "No" tell that it is not
        // in use.
        const std::tuple<const char*, bool, double> seuils[] = {
            {"SPIR", R.PXLN_IoActif, R.PXLN_io}, {"SPII", R.Epac_chkIi, R.Epac_Ii}, {"SPIF", R.Epac_chkIp, R.Epac_Ip}};
        for (const auto& [nom, actif, seuil] : seuils) {
            const QString s = QString::fromUtf8(nom);
            ecrit(nomIndexe(s, 0), actif ? "1" : "0");
            ecrit(nomIndexe(s + "_comm", 0), actif ? "yes" : "No");
            ecrit(nomIndexe(s, 1), texteGeneral(seuil));
        }
        ecrit("BDPOMP", texteGeneral(R.SA511_deltar));
        ecrit("TEMPO_pomp", texteGeneral(R.Epac_tempo));

        // Only 1 and 2 are tested; every other value is shown as BAN1, three phase tripping on
        // every zone.
        if (R.Epac_mono == 1) {
            ecrit("TypeDecl_divers", "BAN2");
            ecrit("TypeDecl_divers_comm", "Three phase tripping in any case on zone 2, 3 and 4");
        } else if (R.Epac_mono == 2) {
            ecrit("TypeDecl_divers", "MONO");
            ecrit("TypeDecl_divers_comm", "Single phase tripping");
        } else {
            ecrit("TypeDecl_divers", "BAN1");
            ecrit("TypeDecl_divers_comm", "Three phase tripping in any case on every zone");
        }

        // Entries 14 to 20 must all be number boxes in the table, as their pointers are used
        // unchecked. formateTexte puts each value in its box's own format.
        for (int k = 14; k <= 20; ++k) formateTexte(boites[size_t(k)], valeurParametrePXLN(k).toDouble());
    });
}

// Reads the box and writes the value back in the box's format. It is run through appliqueSaisie,
// which also receives the text held on entry and reports whether the value was accepted.
void frmPXLN_p::regleBoite(int k) {
    BoiteTexte* box = boites[size_t(k)];
    formateTexte(box, litSaisie(box));
}

bool frmPXLN_p::eventFilter(QObject* o, QEvent* e) {
    if (o == Command1 && e->type() == QEvent::MouseButtonPress) m_refusAvantOK = m_refus;
    auto* box = dynamic_cast<BoiteTexte*>(o);
    // Moving the focus sends the box a FocusOut, so Enter runs the same check as Tab. Returning
    // true then stops the key from reaching the box or the dialog.
    if (box && e->type() == QEvent::KeyPress && toucheEntree(static_cast<QKeyEvent*>(e))) {
        // Enter leaves the box as Tab does.
        focusNextPrevChild(true);
        return true;
    }
    if (box && !dechargee() && (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut)) {
        const auto raison = static_cast<QFocusEvent*>(e)->reason();
        // Switching to another window or opening a popup does not count as leaving the box.
        // Without this test, coming back would replace the text remembered on entry with a
        // half-typed one.
        if (raison != Qt::ActiveWindowFocusReason && raison != Qt::PopupFocusReason) {
            if (e->type() == QEvent::FocusIn) {
                // The text on entry serves twice: to tell on leaving whether anything was changed,
                // and as the earlier text handed to appliqueSaisie.
                m_texteEntree[box] = box->text();
                selectionneTout(box);
            } else if (box->text() != m_texteEntree[box]) {
                // A box only passed through keeps what it shows.
                for (int k = 0; k < nombreParametresPXLN; ++k)
                    if (boites[size_t(k)] == box && !appliqueSaisie(box, m_texteEntree[box], [&] { regleBoite(k); }))
                        ++m_refus;
            }
        }
    }
    return Feuille::eventFilter(o, e);
}

// Works in two passes, checking every box before storing anything, so a refusal in a late box
// cannot leave the parameters half updated. Boxes never visited are checked too, which the focus
// rule does not do. Returns false on a refusal, otherwise the result of piegeErreur.
bool frmPXLN_p::enregistreParametres() {
    // A box that holds no number, or one outside its range, stores nothing.
    for (int k = 0; k < nombreParametresPXLN; ++k) {
        BoiteTexte* box = boites[size_t(k)];
        if (!box) continue;
        // The number read is dropped here; the call serves only to find out whether litSaisie
        // refuses the box, and with what message.
        const QString refus = refusDe(box, [box] { litSaisie(box); });
        if (!refus.isEmpty()) {
            // The page holding the box is brought to the front first, so that the refusal is
            // reported on a box the user can see.
            changeOnglet(int16_t(m_onglets.indiceDe(box)));
            signaleRefus(box, refus);
            ++m_refus;
            return false;
        }
    }
    return piegeErreur([&] {
        auto& p = reglages.PXLN_parametres;
        for (int k = 0; k < nombreParametresPXLN; ++k) {
            // A list is stored as the position of its choice, which afficheReglages reads back as
            // an index. Reordering a list's items would therefore change the meaning of positions
            // already stored.
            if (QComboBox* c = listes[size_t(k)])
                p[size_t(k)] = QVariant::fromValue<int16_t>(int16_t(c->currentIndex()));
            else
                p[size_t(k)] = QVariant(litNombre(boites[size_t(k)]));
        }
    });
}
