// What the user typed and clicked in a settings window since it was shown,
// in the order typed, and which of it he chose to keep through a proposal.
// Controls are keys only, never read here: the window gives each value as
// its control shows it, and shows what this answers.
#pragma once
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <utility>
#include <vector>

class QObject;

class SaisiesReglage {
public:
    using Cle = QObject*;
    // A control's value as compared with what was typed into it.
    using Vu = std::function<QString(Cle)>;

    // The answer to the proposal question: take the proposal, keep what was
    // typed, or stay (the act is undone: Escape); none asked yet.
    enum class Reponse { aucune, continuer, annuler, rester };
    // How an act that may propose (a box's rule, a page's validation) runs:
    // as it is, from the typed values outside the proposal mode, not at all,
    // or proposing, asking before a typed value is replaced.
    enum class Conduite { telle, horsProposition, rien, proposition };
    struct Contexte {
        bool apresEchec = false;  // a failed proposal: "Modify" on what is typed
        bool modeProposition = false;  // "Return" on the main window
        bool enModifier = false;  // the window opened in "Modify"
        Reponse reponse = Reponse::aucune;  // given earlier in the act
    };
    Conduite conduite(const Contexte& c) const;

    // Nothing typed, clicked or kept.
    void efface();

    // A box typed: its number as written in the box's format (empty for a
    // timer emptied); `avant` is what it showed before it was first typed.
    // Typed again, a kept value is a new one, and a move said on it is over.
    void tape(Cle boite, const QString& texte, const QString& avant);
    // An option or check box clicked, with the state chosen; `groupe` holds
    // the options whose choice this one replaces.
    void clique(Cle bouton, bool coche, const std::vector<Cle>& groupe = {});
    // A function switched by the user: until a box is typed again, the
    // window stands as it shows, no value it left proposed afresh.
    void bascule() { m_basculee = true; }
    // A box emptied where a failure left no value: no longer typed.
    void oublie(Cle boite) { m_textes.erase(boite); }

    // What a box held as typed before an entry, put back where the entry is
    // refused.
    struct Retenue {
        Cle boite = nullptr;
        std::optional<QString> texte;
        bool gardee = false;
    };
    Retenue retient(Cle boite) const;
    void remet(const Retenue& r);

    bool tapee(Cle boite) const { return m_textes.count(boite) != 0; }
    bool aucuneTapee() const { return m_textes.empty(); }
    bool rien() const { return m_textes.empty() && m_choix.empty(); }
    // The text typed (empty: none, or a timer emptied).
    QString texte(Cle boite) const;
    std::vector<Cle> tapees() const;
    // A choice clicked, and the state chosen.
    std::optional<bool> choix(Cle bouton) const;
    std::vector<Cle> choisis() const;

    // The typed boxes whose value is no longer the one typed.
    std::vector<Cle> remplacees(const Vu& vu) const;
    // Of those and the choices whose state moved (`coche`: as shown), the
    // ones kept, in the order last typed: they go back so, each against the
    // ones typed before it.
    std::vector<Cle> gardeesRemplacees(const Vu& vu, const std::function<bool(Cle)>& coche) const;
    // In the order last typed (never typed: first).
    void rangeCommeTapees(std::vector<Cle>& cles) const;
    // The typed values and choices on a page right of `page` (`pageDe`).
    std::vector<Cle> apresPage(int page, const std::function<int(Cle)>& pageDe) const;

    bool gardee(Cle c) const { return m_gardees.count(c) != 0; }
    // The answer to a proposal's question over these values: "Keep" keeps
    // them until retyped, the proposal's own answer takes them from the user.
    void garde(const std::vector<Cle>& cles);
    void remplace(const std::vector<Cle>& cles);
    // Given up ("Continue" on the return question): no longer typed, chosen
    // nor kept; what the box showed before it was typed, where it was.
    std::optional<QString> abandonne(Cle c);
    // A value its box no longer takes: no longer typed nor kept.
    void lache(Cle boite);

    // A value a device step or range moved: the sentence, while the box
    // shows the text moved to.
    void deplace(Cle boite, const QString& phrase, const QString& texte);
    bool deplacee(Cle boite) const { return m_deplacements.count(boite) != 0; }
    // The sentences of the moves still shown (`texte`: as the box shows).
    QStringList phrasesDeplacements(const std::function<QString(Cle)>& texte) const;

private:
    std::map<Cle, QString> m_textes;
    std::map<Cle, QString> m_avant;
    // When each control was last typed or clicked (a count of them).
    std::map<Cle, unsigned> m_rang;
    unsigned m_frappes = 0;
    std::map<Cle, bool> m_choix;
    std::set<Cle> m_gardees;
    std::map<Cle, std::pair<QString, QString>> m_deplacements;
    bool m_basculee = false;
};

// The user's acts (a box left, OK, a tab switch, a letter) and the answer to
// the proposal question for the act under way: it holds until the outermost
// act ends; one given as a box was left for OK or a tab header is carried to
// the click that follows (porte).
class ActesReglage {
public:
    using Reponse = SaisiesReglage::Reponse;
    // An act, for as long as it lives.
    class Acte {
    public:
        explicit Acte(ActesReglage& a);
        ~Acte();
        Acte(const Acte&) = delete;
        Acte& operator=(const Acte&) = delete;

    private:
        ActesReglage& m_a;
    };
    bool enCours() const { return m_niveau > 0; }
    bool exterieur() const { return m_niveau == 1; }
    Reponse reponse = Reponse::aucune;
    // The answer the next outermost act starts with.
    void porte(Reponse r) { m_portee = r; }

private:
    Reponse m_portee = Reponse::aucune;
    int m_niveau = 0;
};
