// The frame shared by the twelve relay settings windows. Its concerns each
// live in a file of their own (fenetre_reglage_*.cpp, listed in
// docs/ARCHITECTURE.md under the frame's files).
// How its acts run over what the user typed is its base ConduiteSaisies's
// (relaycalc/conduite_saisies.h).
//
// A window describes how it differs from the others in one row of data
// (DescriptionFenetre) and supplies its model steps by overriding
// etapeEntree(), etapeOnglet() and recadreTrace().
#pragma once
#include "core/fenetres.h"
#include "relaycalc/conduite_saisies.h"
#include "relayforms/description_fenetre.h"
#include "relayforms/echec_calcul.h"
#include "relayforms/fenetre_reglage_controles.h"

#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <set>
#include <vector>

struct EtatReglages;
class QCloseEvent;
class QFrame;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QWidget;

class FenetreReglage : public Feuille, protected ControlesReglage, protected ConduiteSaisies {
public:
    explicit FenetreReglage(DescriptionFenetre description);
    ~FenetreReglage() override;

    // The gap notes of every window alive, or once the calculations under
    // way have ended.
    static void majNotesVivantes();

    // Window members
    int16_t ongletCourant = 0;
    using ConduiteSaisies::liaisonNonEtudiee;

    // Controls of the frame
    std::vector<QFrame*> Onglet;
    std::vector<QLabel*> TitreOnglet;
    std::vector<QWidget*> Options;
    QPushButton* Command1 = nullptr;
    // The gaps between what the guide asks and what the device sets
    // (core/diagnostics.h), under the pages; it keeps its place when empty,
    // and grows with its gaps (ajusteEcarts).
    QPlainTextEdit* txtEcarts = nullptr;

    // Frame operations; each traps its run-time errors into numeroErreur.
    void initialise();
    void changeOnglet(int16_t n);
    void valideOnglet(int16_t i);

    void chargement() override;
    void activation() override;

    const DescriptionFenetre& description() const { return m_desc; }
    // How many times a settings window's OK (or "Keep") has confirmed its
    // setting in this run.
    static int confirmations();
    int nombreOnglets() const { return int(m_desc.titres.size()); }

protected:
    // Model operations.
    // The entry step: fills the pages (or proposes) and runs the whole chain.
    virtual void etapeEntree() = 0;
    // The step of tab i; it runs every step to its right.
    virtual void etapeOnglet(int i) = 0;
    // OK in the proposal mode: rescales the plot before the redraw.
    virtual void recadreTrace() {}
    // Load extras, before and after initialise.
    virtual void avantInitialisationChargement() {}
    virtual void apresChargement() {}
    // Activate extras, before initialise and at its end.
    virtual void avantActivation() {}
    virtual void apresActivation() {}
    // After the entry step (and the close on its error, when the window
    // stays loaded), before returning to tab 0.
    virtual void apresEntree() {}
    // Whether the tab switch may bring a page to the front.
    virtual bool peutMontrerPage() { return true; }

    // valideOnglet under gardeSaisies.
    void valideOngletGarde(int16_t i);

    // A tie (Lien, relaycalc/conduite_saisies.h) declared: its note shows
    // its rule while it is broken.
    void declareLien(Lien lien);
    // An empty note that keeps its place while it is hidden.
    static QLabel* creeNoteLien(QWidget* parent, const QString& nom);
    // Whether the opening's failed calculation left this box without a
    // value (none typed since, outside the proposal mode).
    bool sansValeur(const QLineEdit* boite) const;
    // Writes a label worked out from these boxes (format, cell or text), or
    // clears it while one has no value; deriveDe only ties it to them.
    void ecritSiValeur(std::initializer_list<const QLineEdit*> sources, QLabel* l, double v, const QString& format);
    void ecritSiValeur(std::initializer_list<const QLineEdit*> sources, QLabel* l, double v);
    void ecritSiValeur(std::initializer_list<const QLineEdit*> sources, QLabel* l, const QString& texte);
    void deriveDe(std::initializer_list<const QLineEdit*> sources, QLabel* l);
    // The same for a label tied once to its boxes by deriveDe.
    void ecritDerive(QLabel* l, double v, const QString& format) const;

    // A timer box, its timer named after its variable (regleTemporisation):
    // while the timer is not set for this setting the box shows empty, "not
    // set" in grey, and the labels worked out from it show nothing; its rule
    // runs on a value only, which sets it (0 included). Emptied by the user
    // once set, the box's rule refuses it as before.
    void declareTemporisation(QLineEdit* boite, const QString& cle, std::vector<QLabel*> derives = {});
    // A timer box whose rule wrote `regle`, what the device's step (`pas`,
    // "20 ms") sets for the number typed, `tape`: where the box shows it and
    // it is not the number typed as the box's format writes it, the move is
    // said under the pages while the box shows it.
    void ditPasTemporisation(QLineEdit* boite, double tape, double regle, const QString& pas);

    // Whether a failure told while the window is shown stands
    // (CalculReglages::echoue).
    bool reglageEnEchec() const;

    // What an entry box accepts when its window declares no range for it
    // (declareSaisies): no line needs a value beyond it. A refusal never
    // names it as the box's range.
    static constexpr double plafondSaisie = 1e5;
    // Creates an entry box on a page with its display format; its lost-focus
    // rule runs when the focus leaves it. A typed value outside the box's
    // range (plageSaisie) is refused before the rule runs. The rule reads the
    // box through the readers of core/saisie.h. An entry it refuses (a reader's refusal, text
    // that is not a number, a run-time error of the rule itself) stores
    // nothing: the settings are put back as they were, the box gets back the
    // text it had on entry, no error is left pending and the user is told
    // why; the OK or tab click that left the box is dropped, so the window
    // stays as it was. nommeSaisie names the box in that message.
    BoiteTexte* creeBoite(QWidget* parent, const QString& nom, const QString& format,
                          std::function<void()> perteFocus = {});
    // A change handler of a box (each keystroke, and writes from code). It
    // never raises: on text that is not (yet) a number, or a failure, the
    // settings stay as they were and the labels keep what they show.
    void surChangement(BoiteTexte* b, std::function<void()> regle);
    // Whether the text of an entry box differs from what it showed when the
    // user entered it (a box only passed through has not changed).
    bool texteChange(const QObject* b) const override;
    // The model's name in bold beside OK; the row takes the model's own
    // buttons after it.
    QHBoxLayout* piedModele(const QString& nom);

    void ferme(Fermeture f);
    void montrePage(int n);
    void cachePage(int n);

    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    // The first show centres the window again on the size it shows with.
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    // Escape and the close box: leaving the window (demandeSortie).
    void reject() override;
    void closeEvent(QCloseEvent* e) override;

    // Where the model lays out its pages and other controls.
    QWidget* zoneModele = nullptr;

private:
    // The tab whose page holds a control (-1: none).
    int ongletDe(const QObject* o) const;
    // A box's place among the window's boxes, as created (past the last:
    // not a box).
    int ordreDe(const QObject* o) const;
    // The page of a control brought to the front.
    void montreOngletDe(const QObject* o);
    // The notes of the ties and the gaps, as the settings stand.
    void majNotes() override;
    // Said under the gaps while the window is shown over the relay's
    // confirmed setting: that it was computed on the line as it stood, where
    // the line has changed since, and, opened on a proposal over it, each
    // value of it the proposal's OK would replace.
    QString noteReglageEnVigueur();
    // The gap box grows to show every gap, as far as the screen leaves room
    // under the pages (it scrolls beyond); it never shrinks, so the window
    // keeps its size, and the window is kept on the screen as it grows.
    void ajusteEcarts();
    // The model's check run again from the settings as they stand, after a
    // box the user confirms or an option he clicks (not while a tie is
    // broken or the setting fails); a check that cannot compute leaves the
    // settings, gaps and diagnostics as they were. After a box, the step of
    // its page (`page`, -1: none) runs first from the values the boxes hold,
    // as outside the proposal mode, so that the gaps are those of the page
    // as shown.
    void reverifie(int page = -1);
    // False, after telling it, when a tie is broken that the calculation of
    // tab `onglet` uses (any tie for -1). A tie with a box on tab `vers` is
    // not told: that tab is where the user mends it.
    bool liensTenus(int onglet, int vers = -1);
    // Tells why OK or a tab is refused over a box: its page comes to the
    // front, and the box is selected.
    void refuseSur(QLineEdit* boite, const QString& message);
    // The text that tells a broken tie: its boxes with their values, the
    // rule and what to change.
    QString texteLien(const Lien& l) const;

    // Leaving the window (Escape, the close box). Where nothing was typed
    // since it opened it closes at once; otherwise one question offers to
    // keep what was typed (as OK; not while a tie is broken), to drop it
    // (the setting as the window opened, every value, wheel and option), or
    // to stay.
    void demandeSortie();
    // What the window showed once it had opened, kept to drop the edits.
    void retientOuverture();
    // Whether "Drop" leaves this relay with no setting: it had none, or the
    // window opened on a calculation that failed, over no setting in force.
    bool sansReglage() const;
    // Puts the setting and the window back as they opened, and closes.
    void abandonneSaisies();
    // The controls the user changed since the window opened, in the order
    // the window lays them out, each with its name and value as shown.
    QStringList textesSaisis() const;
    // The caption of the current selection.
    void titreSelection();
    void changeOngletInterne(int16_t n, bool valider);
    void ok();
    void clicOnglet(int16_t n);
    // Alt and a tab title's underlined letter.
    void raccourciOnglet(int16_t n);
    // After a question asked as a box was left for a click on OK or a tab
    // (the question takes the button's release): makes that click, unless it
    // was made in the meantime.
    void reprendClic(QWidget* cible);
    // True (once) when an entry was refused as the focus left it for OK or a
    // tab header.
    bool clicAnnule();
    // Tells the failure pending (a positive numeroErreur) while the window
    // is shown for the user, whatever its opener would tell, and leaves -1:
    // told once, the setting not computed.
    void signaleEchec();

    // What a computation may change: the settings, the network and core
    // state, and what the window's controls show.
    struct Instantane;
    Instantane instantane();
    void remet(const Instantane& e);
    // What the window shows of a setting outside the proposal mode, as it
    // opens on it there; the window, settings and state are put back after.
    Instantane vueDuReglage(const EtatReglages& r);
    // The other boxes and options whose value differs between two snapshots,
    // each as "name: before → after"; one line a setting: an option that
    // does not show on a page after the change (a panel over the pages that
    // mirrors a box) is not named.
    QStringList autresChangements(const Instantane& avant, const Instantane& apres,
                                  const std::vector<QObject*>& exclues) const;
    QStringList autresChangements(const Vue& avant, const Vue& apres,
                                  const std::vector<QObject*>& exclues) const override;
    void remetSaisie(QObject* o) override;
    // Boxes in the order the window lays them out (as created).
    void rangeCommeLaFenetre(std::vector<QObject*>& boites) override;

    int pose(const QString& titre, const QString& texte, const std::array<QString, 3>& boutons, int defaut) override;
    QString nomDe(QObject* o) const override;
    QString ligneChoixDe(QObject* o, bool coche) const override;
    // What the proposal-mode flow reads and writes of the window.
    bool fermee() const override { return dechargee(); }
    bool enModifier() const override { return m_activite.enModifier; }
    Sortie sortie() const override { return m_activite.sortie; }
    Vue vue() override;
    void remetVue(const Vue& v) override;
    QString texteBoite(QObject* o) const override;
    void ecritBoite(QObject* o, const QString& texte) override;
    QString texteLu(QObject* o) const override;
    bool cocheDe(QObject* o) const override;
    bool enSaisie(QObject* o) const override;
    void videBoite(QObject* o) override;
    void videLibelle(QLabel* l) override;
    QObject* focusCle() const override { return focusWidget(); }
    QString horsPlage(QObject* o, const QString& texte) const override;
    bool manque(const QObject* o) const override { return m_echec.manque(o); }
    void differeNotes(const std::function<void()>& f) override;

    // What the window is doing; what lasts a scope is held by a Pendant.
    struct Activite {
        bool ouverte = false;  // shown for the user (montreModal), until it hides
        // Opened in "Modify": typed values kept at every act, even once a
        // click has turned the proposal mode on.
        bool enModifier = false;
        bool montree = false;  // centred on its first show
        // A box being left for another control or for OK or a tab.
        Sortie sortie = Sortie::aucune;
        bool clicAnnule = false;  // that click is dropped: the box refused its entry
        // A snapshot being put back: the focus moving as pages hide runs no rule.
        bool remise = false;
        bool alt = false;  // Alt held as the mouse was pressed
        // The plant-link warning: said as the window loaded to be shown, not
        // again at the showing's first tab.
        enum class Avertissement { aDire, ditAuChargement, aTaire } avertissement = Avertissement::aDire;
    };
    Activite m_activite;
    DescriptionFenetre m_desc;
    // The window as it opened (leaving drops back to it), and the controls
    // the user has been into since.
    std::unique_ptr<Instantane> m_ouverture;
    // What "Drop" gives this relay back (Ouverture), and, where the window
    // opened on a proposal over a setting in force, that setting as the
    // window shows it: the values the leaving question names as before.
    std::shared_ptr<const EtatReglages> m_enVigueur;
    bool m_sansReglage = false;
    std::unique_ptr<Instantane> m_vueEnVigueur;
    std::set<QObject*> m_touchees;
    // The option and check boxes whose presses are followed so, and the
    // one pressed.
    std::set<QObject*> m_boutonsSuivis;
    QObject* m_presse = nullptr;
    struct Boite {
        std::function<void()> perteFocus;
        QString texteEntree;
        // Its place among the window's boxes, as created.
        int ordre = 0;
    };
    std::map<QObject*, Boite> m_boites;
    // Clicks on OK and the tabs, and return questions asked, so far.
    int m_clics = 0;
    int m_questions = 0;
    // The controls the failed calculation the window told left without a
    // value (relayforms/echec_calcul.h), followed in fenetre_reglage_echec.cpp:
    // after a failed proposal the window is "Modify" on the values typed.
    SuiviEchec m_echec;
    void entreeSuivie();
    void noteEchecEntree();
    bool valeursManquantes();
    bool calculeApresEchec();
    // The box the user typed into since he entered it.
    QObject* m_enEdition = nullptr;
    QObject* m_boiteQuittee = nullptr;  // the box whose leaving is handled
    void passeRegle(QObject* o, const QString& texte) override;
};
