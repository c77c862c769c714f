/*
 * Lets the user place the relay on one of three line ends and enter twenty fault currents on two
 * further pages, shown only while the check box is ticked. The table returned by courants ties
 * each box to its field in the shared reseau state; setting up the boxes, loading, checking and
 * saving all walk it. On confirmation the entries are checked first, then stored, and the window
 * unloads.
 */
#include "network/frmtroisbouts.h"
#include "core/booleen.h"
#include "core/erreurs.h"
#include "core/options.h"
#include "core/outils.h"
#include "core/saisie.h"
#include "core/variables.h"
#include "network/calcul.h"
#include "core/selection.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The line's drawing: ends A, B, C around the tee point P, with the
// first-zone limit points DAB and DAC on the sections to B and C.
class SchemaTroisBouts : public QWidget {
public:
    // The size is fixed because the end points are constants in pixels and the relay images are
    // placed on the same coordinates.
    explicit SchemaTroisBouts(QWidget* parent) : QWidget(parent) { setFixedSize(380, 240); }
    static constexpr QPoint A{30, 70}, P{190, 70}, B{350, 70}, C{190, 215};

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter g(this);
        g.setRenderHint(QPainter::Antialiasing);
        g.setPen(QPen(palette().color(QPalette::WindowText), 2));
        g.drawLine(A, P);
        g.drawLine(P, B);
        g.drawLine(P, C);
        // The limit points lie at 70 % of the section from P: DAB is at x = 190 + 160 * 0.7 = 302.
        // They only illustrate and follow no entered reach.
        const QPoint dab = P + (B - P) * 0.7;
        const QPoint dac = P + (C - P) * 0.7;
        g.setBrush(palette().color(QPalette::WindowText));
        for (QPoint pt : {P, dab, dac}) g.drawEllipse(pt, 3, 3);
        g.drawText(A + QPoint(-4, 36), QStringLiteral("A"));
        g.drawText(B + QPoint(-4, 36), QStringLiteral("B"));
        // C is captioned at its side: 36 pixels below, as for A and B, would be y = 251, outside
        // the height of 240.
        g.drawText(C + QPoint(22, 4), QStringLiteral("C"));
        g.drawText(P + QPoint(-4, -10), QStringLiteral("P"));
        g.drawText(dab + QPoint(-12, -10), QStringLiteral("DAB"));
        g.drawText(dac + QPoint(8, 4), QStringLiteral("DAC"));
    }
};

BoiteTexte* boite(QWidget* parent, const char* nom) {
    auto* b = new BoiteTexte(parent);
    b->setObjectName(QString::fromUtf8(nom));
    b->setMaximumWidth(100);
    QObject::connect(b, &BoiteTexte::priseFocus, b, [b] { selectionneTout(b); });
    return b;
}

// A panel of current boxes, each captioned with its pair of ends.
QGroupBox* panneau(QWidget* parent, const QString& titre, const QStringList& paires,
                   const std::vector<BoiteTexte**>& cibles, const std::vector<const char*>& noms) {
    auto* p = new QGroupBox(titre, parent);
    auto* g = new QGridLayout(p);
    // The three lists run in parallel: caption i, member i and object name i belong to the same
    // box. They must have the same length, as only the captions bound the loop. Writing through
    // cibles sets the window's own pointers.
    for (int i = 0; i < paires.size(); ++i) {
        *cibles[i] = boite(p, noms[i]);
        g->addWidget(new QLabel(paires[i], p), i, 0);
        g->addWidget(*cibles[i], i, 1);
        g->addWidget(new QLabel(QStringLiteral("A  P"), p), i, 2);
    }
    return p;
}

}  // namespace

frmtroisbouts::frmtroisbouts() : FeuilleBouts(3, reseau.fenetres.boutChoisiTrois) {
    setObjectName(QStringLiteral("frmtroisbouts"));
    auto* v = new QVBoxLayout(this);
    v->addWidget(m_onglets.rangee());
    v->addWidget(m_onglets.pile(), 1);

    // Page 1: the relay's end
    {
        QWidget* p = m_onglets.ajoute(1, QStringLiteral("Relay position "));
        auto* l = new QVBoxLayout(p);
        auto* place = new QGroupBox(QStringLiteral("Place the relay on one end"), p);
        auto* lp = new QHBoxLayout(place);
        auto* schema = new SchemaTroisBouts(place);
        const QPoint bouts[] = {SchemaTroisBouts::A, SchemaTroisBouts::B, SchemaTroisBouts::C};
        for (int k = 0; k < 3; ++k) {
            // Moved onto the drawing so that its position is in the drawing's coordinates.
            // Changing the parent hides a widget, hence the show below.
            imgprotec[k]->setParent(schema);
            // The corner sits 16 pixels left of and above the end point: for A at (30, 70), at
            // (14, 54).
            imgprotec[k]->move(bouts[k] - QPoint(16, 16));
            imgprotec[k]->show();
        }
        lp->addStretch();
        lp->addWidget(schema);
        lp->addStretch();
        l->addWidget(place);
        l->addWidget(cadreBouts(p));
        chkcourcirc = new QCheckBox(QStringLiteral("You have a short circuit reckon program"), p);
        chkcourcirc->setObjectName(QStringLiteral("chkcourcirc"));
        l->addWidget(chkcourcirc);
        l->addStretch();
    }
    const QString entete = QStringLiteral("reckon by a short circuit reckoning program");
    // Page 2: currents at the first-zone limits
    {
        QWidget* p = m_onglets.ajoute(2, QStringLiteral("reckoned Icc"));
        auto* l = new QVBoxLayout(p);
        l->addWidget(new QLabel(entete, p));
        auto* h = new QHBoxLayout;
        // The first letter is the end where the current is observed, the second the section of the
        // fault. The order must match the boxes listed for both panels, or a caption would stand
        // beside another pair's current.
        const QStringList paires = {QStringLiteral("A - C"), QStringLiteral("B - C"), QStringLiteral("A - B"),
                                    QStringLiteral("C - B")};
        h->addWidget(panneau(p, QStringLiteral("Icc mono"), paires, {&txticcacm, &txticcbcm, &txticcabm, &txticccbm},
                             {"txticcacm", "txticcbcm", "txticcabm", "txticccbm"}));
        h->addWidget(panneau(p, QStringLiteral("Icctri"), paires, {&txticcact, &txticcbct, &txticcabt, &txticccbt},
                             {"txticcact", "txticcbct", "txticcabt", "txticccbt"}));
        l->addLayout(h);
        auto* aide = new QLabel(QStringLiteral("lthe short circuit current ICC mono (A - C) observed at point  A for a "
                                               "phase to earth short circuit on the first zone limit on the section PC "
                                               "(point DAC),     etc... ."),
                                p);
        aide->setWordWrap(true);
        l->addWidget(aide);
        l->addStretch();
    }
    // Page 3: currents for solid faults at the ends
    {
        QWidget* p = m_onglets.ajoute(3, QStringLiteral("Reckoned Ipc"));
        auto* l = new QVBoxLayout(p);
        l->addWidget(new QLabel(entete, p));
        auto* h = new QHBoxLayout;
        // Six pairs here, in an order of their own, as each end can be the faulted one.
        const QStringList paires = {QStringLiteral("A - C"), QStringLiteral("B - C"), QStringLiteral("B - A"),
                                    QStringLiteral("C - A"), QStringLiteral("C - B"), QStringLiteral("A - B")};
        h->addWidget(panneau(p, QStringLiteral("IPC mono"), paires,
                             {&txtipcacm, &txtipcbcm, &txtipcbam, &txtipccam, &txtipccbm, &txtipcabm},
                             {"txtipcacm", "txtipcbcm", "txtipcbam", "txtipccam", "txtipccbm", "txtipcabm"}));
        h->addWidget(panneau(p, QStringLiteral("IPC tri"), paires,
                             {&txtipcact, &txtipcbct, &txtipcbat, &txtipccat, &txtipccbt, &txtipcabt},
                             {"txtipcact", "txtipcbct", "txtipcbat", "txtipccat", "txtipccbt", "txtipcabt"}));
        l->addLayout(h);
        auto* aide = new QLabel(QStringLiteral("the short circuit current IPC mono (A - C) observed at point A for a "
                                               "solid phase to earth short circuit at point C,   etc... ."),
                                p);
        aide->setWordWrap(true);
        l->addWidget(aide);
        l->addStretch();
    }
    // Hidden explicitly: toggled is emitted only on a change, so loading an unticked state into
    // the new check box would not hide these pages.
    m_onglets.montreOnglet(2, false);
    m_onglets.montreOnglet(3, false);
    v->addLayout(rangeeBoutons());

    for (int i = 1; i <= 3; ++i) {
        const auto page = [this, i] {
            piegeErreur([&] {
                // changeOnglet takes a reference to an int16_t, so the captured int needs a local
                // copy of that type.
                int16_t k = static_cast<int16_t>(i);
                changeOnglet(k);
            });
        };
        m_onglets.onglet(i)->clic = page;
        m_onglets.titre(i)->clic = page;
    }
    // Also runs when afficheValeurs sets the box from the stored state, which is how the pages
    // appear on loading.
    connect(chkcourcirc, &QCheckBox::toggled, this, [this](bool coche) {
        m_onglets.montreOnglet(2, coche);
        m_onglets.montreOnglet(3, coche);
    });
    // A fault current is a number of amperes, 0 (not known) or more; beyond
    // a million amperes it means nothing on a 63-400 kV network.
    for (auto [b, v] : courants()) {
        nommeSaisie(b, QStringLiteral("Short circuit current (A)"));
        plageSaisie(b, 0, 1e6);
        quandQuitte(this, b);
    }
    connect(Command1, &QPushButton::clicked, this, [this] { confirme(); });
}

// The order carries meaning: entries 0 to 7 are the currents at the first-zone limits, 8 to 19
// those for faults at the ends, and enregistreValeurs splits the table there. The pointers lead
// into reseau itself, so writing through them changes the shared state. The boxes must exist
// before the call.
std::array<std::pair<BoiteTexte*, double*>, 20> frmtroisbouts::courants() const {
    EtatReseau& r = reseau;
    return {{{txticcacm, &r.iccMonoAC}, {txticcbcm, &r.iccMonoBC}, {txticcabm, &r.iccMonoAB},
             {txticccbm, &r.iccMonoCB}, {txticcact, &r.iccTriAC},  {txticcbct, &r.iccTriBC},
             {txticcabt, &r.iccTriAB},  {txticccbt, &r.iccTriCB},  {txtipcacm, &r.ipcMonoAC},
             {txtipcbcm, &r.ipcMonoBC}, {txtipcbam, &r.ipcMonoBA}, {txtipccam, &r.ipcMonoCA},
             {txtipccbm, &r.ipcMonoCB}, {txtipcabm, &r.ipcMonoAB}, {txtipcact, &r.ipcTriAC},
             {txtipcbct, &r.ipcTriBC},  {txtipcbat, &r.ipcTriBA},  {txtipccat, &r.ipcTriCA},
             {txtipccbt, &r.ipcTriCB},  {txtipcabt, &r.ipcTriAB}}};
}

void frmtroisbouts::chargement() {
    piegeErreur([&] {
        centreFeuille(this);
        setWindowTitle(titreFenetre());
        afficheValeurs();
        // The window opens on the first page whatever page was in front before.
        reseau.fenetres.ongletCourantTrois = 1;
        int16_t k = 1;
        changeOnglet(k);
        nommeBouts();
    });
}

void frmtroisbouts::afficheValeurs() {
    montreBoutStocke();
    chkcourcirc->setChecked(reseau.programmeCourtCircuit);
    for (auto [b, v] : courants()) formateTexte(b, *v);
    // Called once the controls already hold the values from reseau.
    litFiche();
}

// Brings page k to the front, then records it in reseau as the current one; k itself is not
// changed.
void frmtroisbouts::changeOnglet(int16_t& k) {
    int16_t& courant = reseau.fenetres.ongletCourantTrois;
    m_onglets.devant(k);
    courant = k;
}

void frmtroisbouts::ordonneTransfos(int16_t k) { ordonneTransformateurs(k); }

void frmtroisbouts::enregistreValeurs() {
    EtatReseau& r = reseau;
    r.positionProtection = m_boutChoisi;
    r.programmeCourtCircuit = chkcourcirc->isChecked();
    const auto c = courants();
    // The first eight are read ahead of the test below, which needs the new values.
    for (int i = 0; i < 8; ++i) *c[i].second = litNombre(c[i].first);
    // True only when all four three-phase limit currents exceed 10 A: 1200, 950, 800 and 10 give
    // false, as 10 itself does not pass. The phase-to-earth currents have no part in it.
    r.iccTriSaisis = r.iccTriAC > 10 && r.iccTriBC > 10 && r.iccTriAB > 10 && r.iccTriCB > 10;
    for (int i = 8; i < 20; ++i) *c[i].second = litNombre(c[i].first);
    // A current of 0 is stored as 1 A. The pairs are copied by the loop, but v still points at the
    // field in reseau.
    for (auto [b, v] : c)
        if (*v == 0) *v = 1.0;
    // Comes after the replacement of zeros, when reseau holds the final values.
    ecritFiche();
    core.donneesModifiees = true;
}

void frmtroisbouts::confirme() {
    // Every current must be a number within its range; the boxes of the
    // hidden pages count too.
    QList<QLineEdit*> boites;
    // Gathered as plain QLineEdit pointers, the type of list handed to refuseEntrees.
    for (auto [b, v] : courants()) boites << b;
    // Brings forward the page holding the given box, which may be behind another one. An index
    // below 1 means no page to show.
    const auto montre = [this](QWidget* b) {
        int16_t p = static_cast<int16_t>(m_onglets.indiceDe(b));
        if (p < 1) return;
        piegeErreur([&] { changeOnglet(p); });
    };
    // On a refusal nothing is stored and the window stays open with the entries as typed.
    if (refuseEntrees(boites, montre)) return;
    piegeErreur([&] { enregistreValeurs(); });
    decharge();
}
