#include "relayforms/fenetre_reglage.h"
#include "relayforms/fenetres_reglage.h"
#include "relayforms/fenetre_reglage_interne.h"

#include "core/erreurs.h"
#include "core/format.h"
#include "core/outils.h"
#include "core/saisie.h"
#include "core/diagnostics.h"
#include "core/messages.h"
#include "core/variables.h"
#include "network/donnees_reseau.h"
#include "core/selection.h"
#include "plot/trace.h"
#include "relaycalc/onglets_reglage.h"
#include "relaycalc/outils_reglage.h"
#include "relaycalc/reglages.h"

#include <algorithm>
#include <QGroupBox>
#include <QFrame>
#include <QGridLayout>
#include <QHideEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <exception>
#include <optional>

using namespace fenetre_reglage;

namespace {
// The settings windows alive, whose gap notes follow the checks.
std::vector<FenetreReglage*>& fenetresVivantes() {
    static std::vector<FenetreReglage*> f;
    return f;
}

// How many NotesDifferees live, and whether an update waits for the last.
int s_notesDifferees = 0;
bool s_notesEnRetard = false;
}  // namespace

void FenetreReglage::majNotesVivantes() {
    if (s_notesDifferees > 0) {
        s_notesEnRetard = true;
        return;
    }
    s_notesEnRetard = false;
    // A note's update may unload a window: walk a copy.
    const std::vector<FenetreReglage*> fenetres = fenetresVivantes();
    for (FenetreReglage* f : fenetres)
        if (std::find(fenetresVivantes().begin(), fenetresVivantes().end(), f) != fenetresVivantes().end())
            f->majNotes();
}

fenetre_reglage::NotesDifferees::NotesDifferees()
    : m_niveau(std::in_place, s_notesDifferees, s_notesDifferees + 1), m_exceptions(std::uncaught_exceptions()) {}

fenetre_reglage::NotesDifferees::~NotesDifferees() {
    m_niveau.reset();
    // Left by an error: the notes wait for the next update, made once the
    // error has put back what it must.
    if (s_notesDifferees == 0 && s_notesEnRetard && std::uncaught_exceptions() == m_exceptions)
        FenetreReglage::majNotesVivantes();
}

FenetreReglage::FenetreReglage(DescriptionFenetre description)
    : m_desc(std::move(description)),
      m_echec(*this, Options, m_desc.titres, [this](const QObject* o) { return ordreDe(o); }) {
    m_desc.titres = onglets_reglage::titresSouligner(m_desc.titres, m_desc.lettres);
    auto* v = new QVBoxLayout(this);
    auto* tetes = new QHBoxLayout;
    tetes->setSpacing(2);
    auto* pages = new QGridLayout;
    for (int i = 0; i < nombreOnglets(); ++i) {
        QLabel* titre = nullptr;
        QFrame* tete = creeOnglet(this, nomIndexe(m_desc.nomOnglet, i), m_desc.titres[size_t(i)], titre,
                                  [this, i] { clicOnglet(int16_t(i)); }, m_desc.clicSurOnglet);
        titre->setObjectName(nomIndexe(QStringLiteral("TitreOnglet"), i));
        tetes->addWidget(tete);
        Onglet.push_back(tete);
        TitreOnglet.push_back(titre);

        QWidget* page;
        if (size_t(i) < m_desc.titresPages.size()) {
            page = new QGroupBox(m_desc.titresPages[size_t(i)], this);
        } else {
            auto* cadrePage = new QFrame(this);
            cadrePage->setFrameStyle(QFrame::Panel | QFrame::Raised);
            page = cadrePage;
        }
        page->setObjectName(nomIndexe(m_desc.nomPages, i));
        page->setAutoFillBackground(true);
        // A page behind still counts in the window's size, so the window is
        // as large as its largest page from the start and does not grow when
        // that page first comes to the front.
        QSizePolicy taille = page->sizePolicy();
        taille.setRetainSizeWhenHidden(true);
        page->setSizePolicy(taille);
        pages->addWidget(page, 0, 0);
        Options.push_back(page);
        // Until the first switch every page but the first stays behind.
        if (i > 0) page->hide();
    }
    tetes->addStretch();
    if (m_desc.ongletsEnBas) {
        v->addLayout(pages, 1);
        v->addLayout(tetes);
    } else {
        v->addLayout(tetes);
        v->addLayout(pages, 1);
    }

    txtEcarts = new QPlainTextEdit(this);
    txtEcarts->setObjectName("txtEcarts");
    txtEcarts->setReadOnly(true);
    txtEcarts->setFocusPolicy(Qt::NoFocus);
    txtEcarts->setFrameStyle(QFrame::NoFrame);
    txtEcarts->viewport()->setAutoFillBackground(false);
    txtEcarts->setFixedHeight(3 * txtEcarts->fontMetrics().lineSpacing() +
                              2 * int(txtEcarts->document()->documentMargin()) + 2);
    QSizePolicy placeEcarts = txtEcarts->sizePolicy();
    placeEcarts.setRetainSizeWhenHidden(true);
    placeEcarts.setHorizontalPolicy(QSizePolicy::Ignored);
    txtEcarts->setSizePolicy(placeEcarts);
    txtEcarts->hide();
    v->addWidget(txtEcarts);

    auto* bas = new QHBoxLayout;
    zoneModele = new QWidget(this);
    bas->addWidget(zoneModele, 1);
    Command1 = new QPushButton(m_desc.texteOK, this);
    Command1->setObjectName("Command1");
    // Enter must not close the window past an entry box's lost-focus rule.
    Command1->setAutoDefault(false);
    bas->addWidget(Command1);
    v->addLayout(bas);
    // A title's underlined letter with Alt brings its tab to the front as a
    // click on its header does; tabs sharing a letter take it in turn.
    bool okSansLettre = false;
    for (const auto& r : onglets_reglage::raccourcis(m_desc.titres, m_desc.texteOK, okSansLettre)) {
        auto* raccourci = new QShortcut(r.touches, this);
        connect(raccourci, &QShortcut::activated, this,
                [this, onglets = r.onglets] { raccourciOnglet(onglets_reglage::suivant(onglets, ongletCourant)); });
    }
    if (okSansLettre) Command1->setText(QString(m_desc.texteOK).remove(QLatin1Char('&')));
    connect(Command1, &QPushButton::clicked, this, [this] {
        ++m_clics;
        ok();
    });
    fenetresVivantes().push_back(this);
    surEcartsChanges(majNotesVivantes);
}

FenetreReglage::~FenetreReglage() { std::erase(fenetresVivantes(), this); }

namespace {
// A count, not a guard: the settings confirmed by a window this run.
int s_nombreConfirmations = 0;
}  // namespace

int FenetreReglage::confirmations() { return s_nombreConfirmations; }

void FenetreReglage::raccourciOnglet(int16_t n) {
    if (dechargee() || !Onglet[size_t(n)]->isVisible() || !Onglet[size_t(n)]->isEnabled()) return;
    // One act: the box being edited is left for the header, then the tab
    // switch, under one answer to the return question.
    const Acte acte(m_actes);
    if (QWidget* f = focusWidget(); f && m_boites.count(f)) Onglet[size_t(n)]->setFocus(Qt::ShortcutFocusReason);
    if (dechargee() || clicAnnule()) return;
    clicOnglet(n);
}

void FenetreReglage::clicOnglet(int16_t n) {
    ++m_clics;
    if (!clicAnnule()) changeOnglet(n);
}

QHBoxLayout* FenetreReglage::piedModele(const QString& nom) {
    auto* bas = new QHBoxLayout(zoneModele);
    bas->setContentsMargins(0, 0, 0, 0);
    auto* l = new QLabel(nom, zoneModele);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    bas->addWidget(l);
    bas->addStretch();
    return bas;
}

void FenetreReglage::titreSelection() {
    setWindowTitle(avecBoutProtection(m_desc.titrePosteDabord
                                          ? selection.nomPoste + QStringLiteral(" [") + nomProduit + "]"
                                          : titreFenetre()));
}

void FenetreReglage::chargement() {
    piegeErreur([&] {
        const NotesDifferees differees;
        titreSelection();
        centreFeuille(this);
        avantInitialisationChargement();
        if (!core.initialisationSuspendue) initialise();
        if (dechargee()) return;
        apresChargement();
    });
}

void FenetreReglage::activation() {
    // A window kept loaded across a new selection takes that selection's
    // title.
    titreSelection();
    m_saisies.efface();
    m_clicBascule = false;
    m_ouverture.reset();
    m_vueEnVigueur.reset();
    m_enVigueur = Ouverture::enCours() ? Ouverture::enCours()->enVigueur : nullptr;
    m_sansReglage = Ouverture::enCours() && Ouverture::enCours()->sansReglage;
    m_activite.enModifier = !core.modeReglerTout || proposeEnModifier();
    // Shown for the user: a failure no longer closes the window, so that
    // what caused it (a shape, an angle, a type, a value) can be changed.
    m_activite.ouverte = true;
    m_echec.efface();
    reglages.calcul.oublieEchec();
    using Avertissement = Activite::Avertissement;
    m_activite.avertissement =
        m_activite.avertissement == Avertissement::ditAuChargement ? Avertissement::aTaire : Avertissement::aDire;
    piegeErreur([&] {
        avantActivation();
        // Opened on the proposal over a setting in force: that setting as
        // the window shows it, which "Drop" gives back.
        if (m_enVigueur && core.modeReglerTout && !core.initialisationSuspendue)
            m_vueEnVigueur = std::make_unique<Instantane>(vueDuReglage(*m_enVigueur));
        if (dechargee()) return;
        if (!core.initialisationSuspendue) initialise();
        if (m_activite.avertissement == Avertissement::aTaire) m_activite.avertissement = Avertissement::aDire;
        if (dechargee() || !isVisible()) return;
        apresActivation();
    });
    if (dechargee() || !isVisible()) return;
    if (core.numeroErreur > 0) {
        // The window opens with what could be computed, and says what
        // failed. Told here, the failure is not told again by the opener;
        // the window stays open with no error pending, and the setting
        // counts as computed only once the opening's computation has
        // succeeded (OK runs it again).
        noteEchecEntree();
        majNotes();
        signaleEchec();
        core.numeroErreur = 0;
        if (dechargee() || !isVisible()) return;
    }
    retientOuverture();
}

void FenetreReglage::initialise() {
    piegeErreur([&] {
        // The window is filled afresh: nothing on it is typed any more.
        m_saisies.efface();
        m_clicBascule = false;
        liaisonNonEtudiee = false;
        if (m_desc.effaceErreurAvantEntree) core.numeroErreur = 0;
        // The gaps are the model's check's, found again by the entry step.
        diag.ecarts.clear();
        // What no model can do without is checked once for all.
        SurProposition::entreeSurReglageNonFait() = false;
        const bool propose = core.modeReglerTout;
        if (piegeErreur(verifieDonneesLigne)) {
            entreeSuivie();
            // A proposal stopped by a failure leaves the settings partly
            // computed: they are proposed afresh, never computed from.
            if (core.numeroErreur > 0 && !erreurNonEtudiee()) {
                if (propose || SurProposition::entreeSurReglageNonFait()) reglages.calcul.echecProposition();
            } else if (core.numeroErreur == 0) {
                reglages.calcul.calculEntier();
            }
        }
        // A setting never made opens on the proposal: the validation of the
        // page in front computes it as the entry step did.
        std::optional<SurProposition> suite;
        if (SurProposition::entreeSurReglageNonFait()) suite.emplace(true);
        // A failed entry step leaves its error pending for the caller, so the
        // setting is not taken as computed: tab 0 then comes to the front
        // without a validation that could clear it. A plant link's stop is
        // no failure: the window hides all the same, and the switch to tab 0
        // validates and is done with it.
        const bool arret = erreurNonEtudiee();
        const bool echec = core.numeroErreur != 0 && !arret;
        // Loaded without being shown, the window closes on a failure; shown
        // for the user, it stays open (activation tells the failure), and
        // closes only on a plant link's stop that leaves nothing failed.
        if (core.numeroErreur != 0 && !m_activite.ouverte) {
            ferme(m_desc.erreurInitialise);
            if (dechargee()) return;
        }
        apresEntree();
        if (dechargee()) return;
        if (!m_desc.garderOngletInitialise) ongletCourant = 0;
        changeOngletInterne(0, !echec);
        if (dechargee()) return;
        if (m_activite.ouverte ? arret && core.numeroErreur == 0 : core.numeroErreur != 0) ferme(m_desc.erreurInitialise);
    });
    if (!dechargee()) majNotes();
}

void FenetreReglage::changeOnglet(int16_t n) {
    const Acte acte(m_actes);
    m_but = But::onglet;
    // The page in front is validated first: a tie its calculation uses is
    // checked before, unless tab n holds one of its boxes (there the user
    // mends it). While such a tie stays broken the page is left as it
    // stands, computed from nothing.
    if (!liensTenus(ongletCourant, n)) return;
    changeOngletInterne(n, !lienRompuPour(ongletCourant));
}

void FenetreReglage::changeOngletInterne(int16_t n, bool valider) {
    piegeErreur([&] {
        // Back to a tab on the left, in the proposal mode of a window opened
        // in it, re-reckons the pages to its right: asked only when values were
        // typed or choices made there, and "Continue" gives them up and
        // proposes those pages again. Asked first, so that the page left is
        // not asked about the same values.
        std::vector<QObject*> aDroite;
        if (ongletCourant > n && core.modeReglerTout && !m_activite.enModifier)
            aDroite = m_saisies.apresPage(n, [this](QObject* o) { return ongletDe(o); });
        const bool reproposer = !aDroite.empty();
        if (reproposer) {
            const Retour r = questionRetour(aDroite, m_desc.questionLigne1 + QStringLiteral("\r\n") + m_desc.questionLigne2,
                                            m_desc.boutonContinuer, m_desc.boutonAnnuler);
            if (dechargee() || r == Retour::rester) return;
            // What the question names as given up is: each box goes back to
            // what it showed before it was typed, and the proposal from tab
            // n sets what it proposes. Kept, the proposal goes around them.
            if (r == Retour::abandonner) abandonneSaisiesDe(aDroite);
            else m_saisies.garde(aDroite);
            if (dechargee()) return;
        }
        if (valider) {
            // An error already reported keeps the page from being saved and
            // is then done with; a pending error is cleared only by the
            // computation itself, except a plant link's stop, which the
            // switch is done with once the page is validated.
            finLiaisonNonEtudiee();
            if (m_desc.sauteValidationSiSignalee && core.numeroErreur == -1)
                core.numeroErreur = 0;
            else
                valideOngletGarde(ongletCourant);
            // Stayed on the proposal question: the page in front stays.
            if (dechargee() || m_actes.reponse == Reponse::rester) return;
            finLiaisonNonEtudiee();
        }
        if (!m_desc.avertissementLiaison.isEmpty()) {
            core.titreMessage = nomProduit + QStringLiteral(" : Attention");
            core.iconeMessage = 3;
            if (reseau.typeLiaison == 1 || reseau.typeLiaison == 2) {
                // Once an opening: a window loaded to be shown says it as it
                // loads, not again as it is shown.
                using Avertissement = Activite::Avertissement;
                if (m_activite.avertissement == Avertissement::aTaire) {
                    m_activite.avertissement = Avertissement::aDire;
                } else {
                    core.texteMessage = m_desc.avertissementLiaison;
                    afficheMessage();
                    if (dechargee()) return;
                    if (!m_activite.ouverte && Ouverture::enCours()) m_activite.avertissement = Avertissement::ditAuChargement;
                }
            }
        }
        if (peutMontrerPage()) montrePage(n);
        if (n != ongletCourant) cachePage(ongletCourant);
        ongletCourant = n;
        if (reproposer) valideOngletGarde(n);
    });
}

int FenetreReglage::ongletDe(const QObject* o) const {
    const auto* w = qobject_cast<const QWidget*>(o);
    for (int i = 0; w && i < nombreOnglets(); ++i)
        if (Options[size_t(i)]->isAncestorOf(w)) return i;
    return -1;
}

int FenetreReglage::ordreDe(const QObject* o) const {
    const auto b = m_boites.find(const_cast<QObject*>(o));
    return b == m_boites.end() ? int(m_boites.size()) : b->second.ordre;
}

void FenetreReglage::montreOngletDe(const QObject* o) {
    if (const int i = ongletDe(o); i >= 0 && i != ongletCourant) {
        montrePage(i);
        cachePage(ongletCourant);
        ongletCourant = int16_t(i);
    }
    majNotes();
}

void FenetreReglage::valideOnglet(int16_t i) {
    // Values a failure left missing are typed or proposed, never computed
    // from.
    if (!m_echec.complet() && !core.modeReglerTout) return;
    const bool proposition = core.modeReglerTout;
    bool calcule = false;
    int16_t avant = 0;
    piegeErreur([&] {
        if (m_desc.valideSeulementEfface && core.numeroErreur != 0) {
            core.numeroErreur = 0;
            return;
        }
        if (m_desc.valideEffaceErreur) core.numeroErreur = 0;
        // Whether this step fails, whatever was pending before it: a step
        // that computes leaves the earlier number as it was.
        avant = core.numeroErreur;
        core.numeroErreur = 0;
        const NotesDifferees differees;
        verifieDonneesLigne();
        etapeOnglet(i);
        calcule = true;
    });
    if (calcule && core.numeroErreur == 0) {
        core.numeroErreur = avant;
        // The chain from the first page ran to its end: the setting as the
        // window shows it is computed, unless the opening itself failed.
        if (i == 0) reglages.calcul.reussi(CalculReglages::Reste::chaine);
        if (proposition) m_echec.calcules();
    } else if (core.numeroErreur > 0 && m_activite.ouverte && !erreurNonEtudiee()) {
        reglages.calcul.chaineEchouee();
    }
    majNotes();
}

void FenetreReglage::montrePage(int n) {
    if (n < 0 || n >= nombreOnglets()) return;
    // Only the page in front is seen: initialise returns to tab 0 after
    // setting ongletCourant, so the page left open at the last closing goes
    // behind here.
    for (int i = 0; i < nombreOnglets(); ++i)
        if (i != n && !Options[size_t(i)]->isHidden()) cachePage(i);
    QWidget* page = Options[size_t(n)];
    page->show();
    page->raise();
    page->setEnabled(true);
    Onglet[size_t(n)]->raise();
    // Only the tab in front looks so, also when the tab that was in front is
    // no longer the one ongletCourant names (OK raising it past the last
    // tab, initialise bringing tab 0 back).
    for (int i = 0; i < nombreOnglets(); ++i) marqueOnglet(Onglet[size_t(i)], TitreOnglet[size_t(i)], i == n);
}

void FenetreReglage::cachePage(int n) {
    if (n < 0 || n >= nombreOnglets()) return;
    QWidget* page = Options[size_t(n)];
    page->lower();
    page->setEnabled(false);
    page->hide();
    Onglet[size_t(n)]->lower();
    marqueOnglet(Onglet[size_t(n)], TitreOnglet[size_t(n)], false);
}

void FenetreReglage::ferme(Fermeture f) {
    switch (f) {
    case Fermeture::aucune: break;
    case Fermeture::masque: hide(); break;
    case Fermeture::masqueHorsSuperposition:
        if (!core.modeSuperposition) hide();
        break;
    }
}

bool FenetreReglage::reglageEnEchec() const { return reglages.calcul.echoue(); }

void FenetreReglage::declareTemporisation(QLineEdit* boite, const QString& cle, std::vector<QLabel*> derives) {
    boite->setPlaceholderText(texteNonReglee());
    auto& perte = m_boites.at(boite).perteFocus;
    perte = regleTemporisee(boite, cle, std::move(perte));
    m_temporisations.push_back({boite, cle, std::move(derives)});
}

void FenetreReglage::ditPasTemporisation(QLineEdit* boite, double tape, double regle, const QString& pas) {
    const QString f = formatBoite(boite);
    const QString vu = boite->text();
    const QString tapee = formateNombre(tape, f);
    if (vu != formateNombre(regle, f) || vu == tapee) return;
    ditDeplacement(boite, QStringLiteral("%1 moved from %2 to %3 ms: the relay sets it in steps of %4.")
                              .arg(nomDeBoite(boite), tapee, vu, pas));
}

void FenetreReglage::hideEvent(QHideEvent* e) {
    if (!e->spontaneous()) {
        // Closed (its close box) on a failure told already, with nothing
        // computed since: the setting stays not computed, and the opener
        // tells nothing more.
        if (m_activite.ouverte && reglages.calcul.echoue() && core.numeroErreur == 0) core.numeroErreur = -1;
        m_activite.ouverte = false;
    }
    Feuille::hideEvent(e);
}

void FenetreReglage::ok() {
    // The entry refused as the box was left keeps the window as it was.
    if (clicAnnule()) return;
    const Acte acte(m_actes);
    m_but = But::ok;
    // OK pressed by its letter leaves the focus where it was: the entry box
    // being edited is left first, so its rule runs before the page is saved.
    if (QWidget* f = focusWidget(); f && m_boites.count(f)) Command1->setFocus(Qt::ShortcutFocusReason);
    if (dechargee() || clicAnnule()) return;
    // Values a failed proposal left missing: each given first, nothing
    // proposed over them.
    const bool apres = apresEchec();
    if (apres && valeursManquantes()) return;
    // Every tie is checked before anything is computed from it.
    if (!liensTenus(-1)) return;
    bool reste = false;
    piegeErreur([&] {
        const int16_t ongletAvant = ongletCourant;
        const int16_t erreurAvant = core.numeroErreur;
        if (m_desc.okAvanceOnglet) ++ongletCourant;
        // After a failure met while the window is shown, OK computes again
        // what it left not computed, from the window as the user left it:
        // the setting is then computed to its end, or the failure is met
        // again.
        const CalculReglages::Reste incomplet = reglages.calcul.reste();
        if (incomplet != CalculReglages::Reste::rien) core.numeroErreur = 0;
        const int16_t page = incomplet == CalculReglages::Reste::chaine ? int16_t(0) : ongletCourant;
        // A pending error is only cleared by a first validation: the page is
        // computed before the window closes.
        gardeSaisies([&] {
            if (apres) {
                // Every value given: the setting is computed from them.
                if (!calculeApresEchec()) {
                    reste = true;
                    return;
                }
                if (core.numeroErreur == 0) reglages.calcul.calculEntier();
            } else if (incomplet == CalculReglages::Reste::entree) {
                piegeErreur([&] {
                    verifieDonneesLigne();
                    etapeEntree();
                });
            } else {
                if (m_desc.valideSeulementEfface && core.numeroErreur != 0) valideOnglet(page);
                valideOnglet(page);
                return;
            }
            // Computed to its end from every value, typed or computed.
            if (core.numeroErreur == 0) reglages.calcul.reussi(CalculReglages::Reste::entree);
        });
        // Stayed on the proposal question, or a typed value refused:
        // nothing is confirmed, and the window stays as it was.
        if (reste || m_actes.reponse == Reponse::rester) {
            ongletCourant = ongletAvant;
            core.numeroErreur = erreurAvant;
            reste = true;
            return;
        }
        // What the window holds now is this relay's setting, confirmed,
        // unless it could not be computed (a plant link's stop leaves the
        // settings held, as at the opening).
        finLiaisonNonEtudiee();
        confirmeReglagesPour(m_desc.modele, core.numeroErreur <= 0);
        ++s_nombreConfirmations;
        if (dechargee()) return;
        // A setting that cannot be computed is not drawn.
        if (core.numeroErreur > 0) return;
        if (core.modeReglerTout) {
            // The model's view, widened when a figure of the characteristic
            // drawn in it runs past it.
            recadreTrace();
            retientVueProposee();
            // A page that failed stays failed.
            retraceGardantErreur();
            core.donneesModifiees = true;
        } else {
            // The view as it stands, widened alike by the redraw that follows.
            retientVueProposee();
        }
    });
    // The redraw unloads the window of the models whose builder does so;
    // the values the user confirmed stay as they are.
    if (dechargee() || reste) return;
    // OK that cannot compute: the window closes as after any OK, and the
    // failure is told once, here (the next opening shows the window again).
    if (m_activite.ouverte) signaleEchec();
    if (dechargee()) return;
    if (m_desc.okMasque)
        hide();
    else
        decharge();
}

void FenetreReglage::keyPressEvent(QKeyEvent* e) {
    const QString t = e->text();
    if (t.size() == 1 && t[0] >= 'A' && t[0] <= 'Z' && (!m_desc.lettresSousAlt || m_activite.alt)) {
        const char lettre = char(t[0].unicode());
        for (const auto& [l, index] : m_desc.lettres) {
            if (l != lettre) continue;
            e->accept();
            // The entry box being edited is left first, as for OK.
            if (QWidget* f = focusWidget(); f && m_boites.count(f)) Command1->setFocus(Qt::ShortcutFocusReason);
            if (dechargee() || clicAnnule()) return;
            // Init-capture: clang 14 cannot capture a structured binding.
            const Acte acte(m_actes);
            const int vers = index < nombreOnglets() ? index : -1;
            if (!liensTenus(ongletCourant, vers)) return;
            m_but = But::onglet;
            piegeErreur([&, index = index] {
                if (!lienRompuPour(ongletCourant)) valideOngletGarde(ongletCourant);
                if (dechargee() || m_actes.reponse == Reponse::rester) return;
                // A letter that names no tab of this window only saves the
                // page in front.
                if (index < nombreOnglets()) changeOnglet(int16_t(index));
            });
            return;
        }
    }
    Feuille::keyPressEvent(e);
}

void FenetreReglage::showEvent(QShowEvent* e) {
    // Centred at load, before its layout gave the window its size.
    if (!m_activite.montree && !e->spontaneous()) {
        m_activite.montree = true;
        centreFeuille(this);
    }
    Feuille::showEvent(e);
    // Laid out at its width now: the gap box takes the lines its gaps need.
    if (!e->spontaneous()) ajusteEcarts();
}

void FenetreReglage::mousePressEvent(QMouseEvent* e) {
    m_activite.alt = e->modifiers() == Qt::AltModifier;
    Feuille::mousePressEvent(e);
}
