// How a settings window's acts run over what the user typed there: in the
// proposal mode a value the user typed is not replaced by a proposal without
// a question (gardeSaisies); a click that proposes again (proposeSurClic) or
// switches a function (basculeFonction) puts the typed values back; no click
// unsets a timer. What leaving by "Drop" gives back is told as the window
// opens (Ouverture). The window is a base of this one and gives what it shows
// through the members it overrides; controls are keys, never read here.
#pragma once
#include "core/portee.h"
#include "core/variables.h"
#include "relaycalc/questions_reglage.h"
#include "relaycalc/saisies_reglage.h"

#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class QLabel;
class QObject;
struct EtatReglages;

class ConduiteSaisies {
public:
    using Cle = QObject*;
    using Reponse = SaisiesReglage::Reponse;
    using But = questions_reglage::But;
    using Acte = ActesReglage::Acte;
    // A snapshot of the window, the window's own: what a computation may
    // change and what its controls show.
    using Vue = std::shared_ptr<const void>;
    // A box being left for another control (no question) or for OK or a tab
    // ("Stay" keeps its value, as for another control, and drops the click).
    enum class Sortie { aucune, versControle, versClic };

    virtual ~ConduiteSaisies() = default;

    // The proposal mode off while it lives, put back even on an error. Asked
    // for the typed values, it also keeps settings a failed proposal left from
    // being proposed afresh (`actif`).
    class HorsProposition {
    public:
        static bool actif() { return enCours(); }

    private:
        static bool& enCours();
        Pendant<bool> m_mode{core.modeReglerTout, false};
        Pendant<bool> m_actif{enCours(), true};
    };

    // While it lives a settings window is being opened for the user: one
    // loaded then says its warnings as it loads, not again as it shows. It
    // tells what leaving by "Drop" gives this relay back: its setting in
    // force before the window opened (`enVigueur`); where there is none, the
    // proposal the window opens on, or no setting at all (`sansReglage`).
    class Ouverture {
    public:
        explicit Ouverture(std::shared_ptr<const EtatReglages> enVigueur = {}, bool sansReglage = false);
        Ouverture(const Ouverture&) = delete;
        Ouverture& operator=(const Ouverture&) = delete;
        // The one alive (nullptr: none).
        static const Ouverture* enCours();

        const std::shared_ptr<const EtatReglages> enVigueur;
        const bool sansReglage;

    private:
        static const Ouverture*& vivante();
        Pendant<const Ouverture*> m_enCours;
    };

    // A setting never made opens on the proposal, in either mode, so that
    // its boxes hold values its OK takes: while this lives the proposal mode
    // is on where `jamaisFait` holds, and the mode comes back after; the
    // frame then keeps it on for the rest of the opening's computation
    // (`entreeSurReglageNonFait`).
    class SurProposition {
    public:
        explicit SurProposition(bool jamaisFait);
        // Not a guard: what the entry step found, read at its end.
        static bool& entreeSurReglageNonFait();

    private:
        Pendant<bool> m_mode;
    };

protected:
    // Runs a computation that may propose (a box's rule, a page's
    // validation); in "Modify", from the typed values, whatever the mode. In
    // the proposal mode, where it would replace a value typed since the
    // window was shown, a question naming them comes first: "Continue" keeps
    // the proposal, the other answer the typed values. One answer holds for
    // the whole user action (a box left for OK or a tab, then its
    // validation); a value kept stays kept, later proposals made around it,
    // until its box is typed into again. A box left for another control
    // than OK or a tab never asks; its typed value stays until such an act.
    void gardeSaisies(const std::function<void()>& calcul);
    // An option or check box whose click proposes the settings again: in the
    // proposal mode, the typed values it would replace are asked about as at
    // OK (once; a value kept earlier stays kept without asking); outside it,
    // nothing is asked. Those kept go back through their boxes' rules; one
    // the box no longer takes is said (ditDeplacement).
    void proposeSurClic(const std::function<void()>& clic);
    // Said under the gaps while the box shows what it shows now: a device
    // step or range that moved its value.
    void ditDeplacement(Cle box, const QString& phrase);
    // A check box or option that switches a function on or off (out-of-step
    // blocking, signalling, an image, the PSEL): what the click proposes
    // changes no value typed since the window was shown, nor a box tied to
    // one; each goes back through its box's rule, without a question.
    void basculeFonction(const std::function<void()>& clic);
    // A user's click ran basculeFonction: the choice recorded next is a switch.
    bool m_clicBascule = false;
    // Both run the click so: no choice names a timer, so the timers set
    // before it (typed now or confirmed) stay set, as they stood.
    void clicGardantTemporisations(const std::function<void()>& clic);
    // Asks whether the proposal may replace the typed values of `boites`,
    // naming each with its typed value (and the value its rule holds it at,
    // from `gardes`, when that differs) and its proposed value, and what each
    // answer does for the act under way (m_but). Enter keeps what was typed;
    // Escape stays, the answer that changes least.
    Reponse questionSaisies(const std::vector<Cle>& boites, const std::map<Cle, QString>& proposes,
                            const std::map<Cle, QString>& gardes, const QStringList& autres);
    // Asks the window's return question (`question`, its buttons
    // `continuer` and `annuler`), naming the typed values that "Continue"
    // gives up and "Keep" keeps as the pages are proposed again around them.
    // Enter and Escape stay on the page with what was typed.
    enum class Retour { abandonner, garder, rester };
    Retour questionRetour(const std::vector<Cle>& abandonnees, const QString& question, const QString& continuer,
                          const QString& annuler);
    // Gives up typed values: each box back to what it showed before it was
    // typed, through its rule.
    void abandonneSaisiesDe(const std::vector<Cle>& boites);
    // The error pending is the stop of a proposal on a plant-to-substation
    // link, a case the model does not study, not a failed calculation: the
    // tab switch that follows validates its page and then clears it.
    bool liaisonNonEtudiee = false;
    // Ends a proposal step on a plant-to-substation link: records error 20
    // and marks it as the not-studied stop (liaisonNonEtudiee).
    [[noreturn]] void arreteLiaisonNonEtudiee();
    bool erreurNonEtudiee() const;
    // The not-studied stop done with: its error cleared, the mark gone.
    void finLiaisonNonEtudiee();
    // A tie between boxes: each box refuses only its own range, so tied
    // boxes can be typed in any order; the tie is checked at OK, or on
    // leaving a tab whose calculation uses them. Broken, it keeps the window,
    // names the boxes and values, the rule and what to change, selects the
    // first box, shows its note beside them, and the model's rules compute
    // nothing from it (what derives from it shows "####").
    struct Lien {
        // The tied boxes, named by nommeSaisie; the first is selected.
        std::vector<Cle> boites;
        // Whether the settings as they stand keep the tie.
        std::function<bool()> tenu;
        // What the values must satisfy: "X1 ≤ X2 ≤ 5 × X1".
        QString regle;
        // What to change: "raise X2 or lower X1".
        QString remede;
        // The tabs whose calculation uses these values (none: every tab).
        std::vector<int> onglets;
        // Shows the rule while the tie is broken (creeNoteLien).
        QLabel* note = nullptr;
        // The rule with the numbers it reads as they stand, where they are
        // not the boxes' own ("from 6,95 to 55,56 ΩS"); empty: `regle`.
        std::function<QString()> regleChiffree = {};
    };
    std::vector<Lien> m_liens;
    // Whether a tie of this box (of the window, with no box) is broken.
    bool lienRompu(const QObject* boite) const;
    bool lienRompu() const;
    // Whether a tie is broken as the settings stand (not while one of its
    // boxes has no value; a rule that cannot be computed does not hold).
    bool rompu(const Lien& l) const;
    // Whether the calculation of tab `onglet` uses a tie (every tab's does
    // for -1, and a tie that names no tab is used by all).
    static bool lienUtilise(const Lien& l, int onglet);
    // Whether a tie the calculation of tab `onglet` uses is broken.
    bool lienRompuPour(int onglet) const;
    // The boxes tied to a typed one, those included.
    std::vector<Cle> lieesAuxTapees() const;

    // After a failed proposal: the window is "Modify" on the values typed
    // (CalculReglages::proposeeEchouee).
    bool apresEchec() const;

    // A timer box, its timer (regleTemporisation) and the labels worked out
    // from it.
    struct Temporisation {
        Cle boite;
        QString cle;
        std::vector<QLabel*> derives;
    };
    std::vector<Temporisation> m_temporisations;
    // Whether the box is a timer's (declareTemporisation).
    bool estTemporisation(const QObject* o) const;
    // A timer box's rule: passing through the box, or leaving it empty,
    // leaves the timer not set, whatever the window wrote there; otherwise
    // the timer is set, then `regle` runs.
    std::function<void()> regleTemporisee(Cle boite, const QString& cle, std::function<void()> regle);
    // The boxes of the timers not set show empty, and their labels nothing
    // (not the box being typed in, nor one holding what the user typed).
    void videTemporisationsNonReglees();
    // A timer box the window puts a value back into: emptied, its timer is
    // not set again and there is nothing to read (true); else it is set.
    bool remetTemporisation(const QObject* o);
    // A box's value as compared with what was typed: empty for a timer not set.
    QString texteVu(Cle o) const;
    // The boxes typed since the window was shown whose value is no longer
    // the one typed.
    std::vector<Cle> saisiesRemplacees() const;
    // `texte` put back into a box through its range and rule, as typed;
    // false where they refuse it, the box and settings left as they were.
    bool remetTexte(Cle o, const QString& texte);

    // What the user typed and clicked since the window was shown, and kept.
    SaisiesReglage m_saisies;
    // The user's acts, and the answer to the proposal question for the one
    // under way.
    ActesReglage m_actes;
    But m_but = But::onglet;

    // What the window gives.
    virtual bool fermee() const = 0;
    // Opened in "Modify": typed values kept at every act.
    virtual bool enModifier() const = 0;
    virtual Sortie sortie() const = 0;
    virtual Vue vue() = 0;
    virtual void remetVue(const Vue& v) = 0;
    // A box's text as shown, written (no rule runs), read as a number in its
    // format; an option's state.
    virtual QString texteBoite(Cle o) const = 0;
    virtual void ecritBoite(Cle o, const QString& texte) = 0;
    virtual QString texteLu(Cle o) const = 0;
    virtual bool cocheDe(Cle o) const = 0;
    // Whether the box's text differs from what it showed when the user
    // entered it; whether the user is typing in it (the focus in it, its
    // text edited since he entered it).
    virtual bool texteChange(const QObject* b) const = 0;
    virtual bool enSaisie(Cle o) const = 0;
    // Emptied, no handler running; a label cleared.
    virtual void videBoite(Cle o) = 0;
    virtual void videLibelle(QLabel* l) = 0;
    // The control with the focus.
    virtual Cle focusCle() const = 0;
    // Controls in the order the window lays them out.
    virtual void rangeCommeLaFenetre(std::vector<Cle>& boites) = 0;
    // The other boxes and options whose value differs between two snapshots,
    // one line each.
    virtual QStringList autresChangements(const Vue& avant, const Vue& apres,
                                          const std::vector<Cle>& exclues) const = 0;
    // Asks `texte` under `titre` with the buttons given; the answer's index
    // (-1: Escape).
    virtual int pose(const QString& titre, const QString& texte, const std::array<QString, 3>& boutons,
                     int defaut) = 0;
    // A box as messages name it; a choice made, as a question's line names it.
    virtual QString nomDe(Cle o) const = 0;
    virtual QString ligneChoixDe(Cle o, bool coche) const = 0;
    // A typed value back into its box (a choice through its handler),
    // through the box's rule.
    virtual void remetSaisie(Cle o) = 0;
    // `texte` written into a box, then through its range and rule, as typed.
    virtual void passeRegle(Cle o, const QString& texte) = 0;
    // A box's value put back outside the proposal mode in a window that is
    // in it: what the proposal derives from that value follows it again, as
    // the box's rule derives it in that mode. Most boxes lead nothing.
    virtual void suitEnProposition(Cle) {}
    // Where the box's range no longer takes `texte`: what it takes now
    // (": the box now takes 1 to 5"); empty where it does.
    virtual QString horsPlage(Cle o, const QString& texte) const = 0;
    // Whether a failed calculation left the control without a value.
    virtual bool manque(const QObject* o) const = 0;
    // The notes as the settings stand; `f` with their update made once, at
    // its end.
    virtual void majNotes() = 0;
    virtual void differeNotes(const std::function<void()>& f) = 0;

private:
    // After a proposal: puts the kept values it replaced back and computes
    // again from them; false when that fails and the computation was made
    // from `avant` outside the proposal mode instead.
    bool remetGardees(const Vue& avant, const std::function<void()>& calcul);
};
