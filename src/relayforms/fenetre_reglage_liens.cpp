// The ties between boxes, checked when the user confirms, and the notes a
// window shows beside its boxes (a tie broken) and under its pages (the
// gaps of the model's check).
#include "relayforms/fenetre_reglage_interne.h"

#include "core/diagnostics.h"
#include "core/erreurs.h"
#include "core/portee.h"
#include "relaycalc/outils_reglage.h"
#include "core/saisie.h"
#include "relaycalc/fiches.h"
#include "relaycalc/questions_reglage.h"

#include <QApplication>
#include <QLabel>
#include <QSignalBlocker>
#include <QLineEdit>
#include <QLayout>
#include <QPlainTextEdit>
#include <QScreen>
#include <algorithm>

void FenetreReglage::declareLien(Lien lien) {
    if (lien.note) lien.note->setText(lien.regle);
    // A note that names the numbers its rule reads takes up to two lines.
    if (lien.note && lien.regleChiffree) lien.note->setMinimumHeight(2 * lien.note->fontMetrics().lineSpacing());
    m_liens.push_back(std::move(lien));
    majNotes();
}

QLabel* FenetreReglage::creeNoteLien(QWidget* parent, const QString& nom) {
    auto* l = new QLabel(parent);
    l->setObjectName(nom);
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, Qt::darkRed);
    l->setPalette(p);
    QSizePolicy place = l->sizePolicy();
    place.setRetainSizeWhenHidden(true);
    l->setSizePolicy(place);
    l->hide();
    return l;
}

bool FenetreReglage::sansValeur(const QLineEdit* boite) const { return m_echec.sansValeur(boite); }

void FenetreReglage::ecritSiValeur(std::initializer_list<const QLineEdit*> sources, QLabel* l, double v,
                                   const QString& format) {
    if (!m_echec.libelleSansValeur(l, sources)) ecrit(l, v, format);
}

void FenetreReglage::ecritSiValeur(std::initializer_list<const QLineEdit*> sources, QLabel* l, double v) {
    if (!m_echec.libelleSansValeur(l, sources)) ecritCellule(l, v);
}

void FenetreReglage::ecritSiValeur(std::initializer_list<const QLineEdit*> sources, QLabel* l, const QString& texte) {
    if (!m_echec.libelleSansValeur(l, sources)) l->setText(texte);
}

void FenetreReglage::deriveDe(std::initializer_list<const QLineEdit*> sources, QLabel* l) {
    m_echec.libelleSansValeur(l, sources);
}

void FenetreReglage::ecritDerive(QLabel* l, double v, const QString& format) const {
    if (!m_echec.libelleSansValeur(l)) ecrit(l, v, format);
}

void FenetreReglage::majNotes() {
    // What a rule wrote in a box a failure left without a value is no value.
    m_echec.videSansValeur(m_enEdition);
    videTemporisationsNonReglees();
    for (const Lien& l : m_liens) {
        if (!l.note) continue;
        const bool r = rompu(l);
        if (r && l.regleChiffree) l.note->setText(l.regleChiffree());
        if (l.note->isHidden() == r) l.note->setVisible(r);
    }
    // The gaps are those of the values the boxes hold, a tie broken or not
    // (the check ran on them as the box was left); none while values a
    // failure left missing have none yet.
    // What the device's steps or limits did to a value just typed comes
    // first, in view however long the list below it.
    QStringList ecarts =
        m_saisies.phrasesDeplacements([](QObject* o) { return static_cast<QLineEdit*>(o)->text(); });
    // A broken tie whose note is not in front (on a page behind, or none) is
    // told under the pages as soon as its box is left.
    for (const Lien& l : m_liens)
        if (!l.boites.empty() && rompu(l) && !(l.note && l.note->isVisible())) ecarts << texteLien(l);
    if (m_echec.complet())
        for (const Ecart& e : diag.ecarts) ecarts << texteEcart(e);
    // After a calculation that failed as the window opened: that it failed,
    // why, and what the empty boxes are. Otherwise said once, after the
    // gaps, until the user confirms a setting.
    if (reglages.calcul.reste() == CalculReglages::Reste::entree && !reglages.calcul.cause().isEmpty())
        ecarts << QStringLiteral("The calculation failed: ") + reglages.calcul.cause() +
                      (m_echec.complet() ? QString()
                                            : QStringLiteral(" The empty boxes have no value: type each one, or mend "
                                                             "this and set the relay again."));
    else if (reglagesProposesPour(m_desc.modele))
        ecarts << QStringLiteral("This relay has no setting on this line yet: the proposal is shown.");
    else if (const QString note = noteReglageEnVigueur(); !note.isEmpty())
        ecarts << note;
    const QString texte = ecarts.join(QLatin1Char('\n'));
    if (txtEcarts->toPlainText() != texte) txtEcarts->setPlainText(texte);
    txtEcarts->setToolTip(texte);
    if (txtEcarts->isHidden() != texte.isEmpty()) txtEcarts->setVisible(!texte.isEmpty());
    ajusteEcarts();
}

QString FenetreReglage::noteReglageEnVigueur() {
    if (!m_activite.ouverte || core.modeSuperposition) return QString();
    // Opened on the proposal over the setting in force: what its OK would
    // replace of that setting, as the window showed it.
    std::optional<QStringList> remplaces;
    if (m_vueEnVigueur) remplaces = autresChangements(*m_vueEnVigueur, instantane(), {});
    return questions_reglage::texteEnVigueur(assiseReglageConfirme(m_desc.modele).phrase(), remplaces,
                                             reglagesConfirmesPour(m_desc.modele));
}

void FenetreReglage::ajusteEcarts() {
    // Measured at the width the window gives the box: only once shown.
    if (!isVisible() || txtEcarts->isHidden()) return;
    const QFontMetrics fm = txtEcarts->fontMetrics();
    const int marge = 2 * int(txtEcarts->document()->documentMargin());
    const int cadre = txtEcarts->height() - txtEcarts->viewport()->height();
    const int large = std::max(1, txtEcarts->viewport()->width() - marge);
    int lignes = 0;
    for (const QString& p : txtEcarts->toPlainText().split(QLatin1Char('\n')))
        lignes += std::max(1, fm.boundingRect(QRect(0, 0, large, 1 << 20), Qt::TextWordWrap, p).height() /
                                  fm.lineSpacing());
    // The room the screen leaves under the rest of the window.
    const QRect ecran = screen()->availableGeometry();
    const int reste = frameGeometry().height() - txtEcarts->height();
    lignes = std::min(lignes, (ecran.height() - reste - marge - cadre) / fm.lineSpacing());
    const int hauteur = lignes * fm.lineSpacing() + marge + cadre;
    if (hauteur <= txtEcarts->height()) return;
    txtEcarts->setFixedHeight(hauteur);
    layout()->activate();
    // Grown downwards: its bottom back on the screen, its top never above.
    const QRect g = frameGeometry();
    if (g.bottom() > ecran.bottom()) move(g.x(), std::max(ecran.top(), g.y() - (g.bottom() - ecran.bottom())));
}

void FenetreReglage::reverifie(int page) {
    // After a failed proposal, the values are checked once every one is
    // given: the gaps listed are those of the values the boxes hold.
    const bool donnes = apresEchec() && m_echec.complet() && core.numeroErreur == 0;
    if (!m_desc.verification || !m_echec.complet()) return;
    const EtatDiagnostics avant = diag;
    const EtatReglages reglagesAvant = reglages;
    const int16_t erreur = core.numeroErreur;
    const Pendant<QString> etape(core.etapeErreur), cause(core.causeErreur);
    bool calcule = page < 0;
    if (page >= 0) {
        // What a rule could not store while a failure stood is read again
        // from the boxes: the step's own failure keeps the gaps as they were.
        const HorsProposition hors;
        const fenetre_reglage::NotesDifferees differees;
        auto* dedans = dynamic_cast<BoiteTexte*>(QApplication::focusWidget());
        if (dedans && !m_boites.count(dedans)) dedans = nullptr;
        const QString texteDedans = dedans ? dedans->text() : QString();
        core.numeroErreur = 0;
        calcule = piegeErreur([&] {
            verifieDonneesLigne();
            etapeOnglet(page);
        }) && core.numeroErreur == 0;
        if (!calcule) {
            diag = avant;
            reglages = reglagesAvant;
        }
        // The box the focus went to shows what the step wrote there as the
        // program's: passing through it changes nothing, and a timer not set
        // stays empty.
        if (dedans && dedans->text() != texteDedans) {
            if (estTemporisation(dedans) && texteDedans.trimmed().isEmpty()) {
                const QSignalBlocker bloque(dedans);
                dedans->setText(texteDedans);
            } else {
                m_boites[dedans].texteEntree = dedans->text();
                selectionneTout(dedans);
            }
        }
    }
    if (calcule || !reglageEnEchec() || donnes) {
        try {
            const fenetre_reglage::NotesDifferees differees;
            m_desc.verification();
        } catch (...) {
            diag = avant;
            reglages = reglagesAvant;
        }
    }
    core.numeroErreur = erreur;
}

QString FenetreReglage::texteLien(const Lien& l) const {
    QStringList noms;
    for (QObject* b : l.boites) noms << nomDeBoite(b) + QStringLiteral(" = ") + texteBoite(b);
    return questions_reglage::texteLien(noms, l.regleChiffree ? l.regleChiffree() : l.regle, l.remede);
}

void FenetreReglage::refuseSur(QLineEdit* boite, const QString& message) {
    montreOngletDe(boite);
    signaleRefus(boite, message);
}

bool FenetreReglage::liensTenus(int onglet, int vers) {
    for (const Lien& l : m_liens) {
        if (!lienUtilise(l, onglet) || l.boites.empty() || !rompu(l)) continue;
        // Going to a page that holds one of its boxes is going to mend it.
        if (vers >= 0 && std::any_of(l.boites.begin(), l.boites.end(),
                                     [this, vers](const QObject* b) { return ongletDe(b) == vers; }))
            continue;
        // The first box comes to the front on its page, and is selected.
        refuseSur(static_cast<QLineEdit*>(l.boites.front()), texteLien(l));
        return false;
    }
    return true;
}
