// Follows every remedy a settings window names, as its user reads it: the
// window opened in "Modify" on a setting, each gap's remedy read under the
// pages (txtEcarts), the value it names typed into the box it names, Tab
// out, until no gap is left or each remedy left says that no setting clears
// it and what to change on the line or the relay. A road fails when a
// remedy names no value or no box, when a value typed as given leaves its
// own gap, brings another gap, breaks a tie or is refused, when a box or an
// option it names is greyed or on a page the window does not bring to the
// front, when a box or a label shows "####", when it takes more steps than
// the gaps it started with, or when a gap left says no setting clears it
// while a value within the range of a box it names does.
#pragma once
#include "core/diagnostics.h"
#include "core/modeles.h"
#include "core/outils.h"
#include "core/saisie.h"
#include "core/variables.h"
#include "outils_reglage.h"
#include "relaycalc/remedes.h"
#include "outils_test.h"
#include "reglage_test.h"
#include "relaycalc/remedes.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTest>
#include <cmath>
#include <functional>
#include <map>
#include <set>

namespace suivi_remedes {

// What a remedy calls a box, where it is not the name the window gives it
// in a refusal (nomSaisie: "RA1", "First zone reactance (X1)", "Xp
// desired"), by model: the box's object name.
inline const std::map<int, std::map<QString, QString>>& alias() {
    static const std::map<int, std::map<QString, QString>> a = {
        {codeSA511,
         {{"the out-of-step band ΔR", "txtdeltar"}, {"the out-of-step band", "txtdeltar"},
          {"the first zone", "txtx1"}, {"the second zone", "txtx2"}, {"X1", "txtx1"}, {"X2", "txtx2"}}},
        {codeEpac,
         {{"the out-of-step band", "txt_deltar"}, {"the out-of-step band ΔR", "txt_deltar"},
          {"zone 1", "txtX(1)"}, {"zone 2", "txtX(2)"}, {"zone 3", "txtX(3)"}, {"zone 4", "txtX(4)"},
          {"zone 5", "txtX(5)"}, {"the second zone", "txtX(2)"}}},
        {codePD3A,
         {{"the desired first zone reactance", "txtX1_bt"}, {"the desired second zone reactance", "txtX2_bt"},
          {"the second zone", "txtX2_bt"}, {"the desired forward reactance", "txtX3_bt"},
          {"the desired backward reactance", "txtX4_bt"}, {"Rd", "Txtrd_bt"},
          // The boxes of the typed starts.
          {"the forward reactance", "txtX3_bt"}, {"the backward reactance", "txtX4_bt"},
          // As the ties' messages name them.
          {"X1", "txtX1_bt"}, {"X2", "txtX2_bt"}, {"X3", "txtX3_bt"}, {"X4", "txtX4_bt"}}},
        {codePDS,
         {{"the first zone", "txtX1_bt"}, {"the second zone", "txtX2_bt"}, {"the third zone", "txtX3_bt"},
          {"the backward zone", "txtX4_bt"}}},
        {codePXLC,
         {{"δ", "txtdelta"}, {"k5", "txtpk5"}, {"the second zone", "txtX2_bt"}, {"X1", "txtX1_bt"}, {"X2", "txtX2_bt"},
          {"X4", "txtX4_bt"}}},
        {codePXLP,
         {{"delta", "txtdelta"}, {"k5", "txtpk5"}, {"the second zone", "txtx2_bt"}, {"the third zone", "txtx3_bt"}}},
        {codePXLN,
         {{"ΔR", "txt_deltar"}, {"the out-of-step band", "txt_deltar"},
          {"the limit of forward pick up", "txtX(4)"}, {"the limit of backward pick up", "txtX(5)"},
          {"the first zone", "txtX(1)"}, {"the second zone", "txtX(2)"}, {"the third zone", "txtX(3)"}}},
        {codeRAZOA,
         {{"the out-of-step band", "txtz2_bt"}, {"the band", "txtz2_bt"}, {"the first zone", "txtX1_bt"},
          {"the second zone", "txtX2_bt"},
          {"the third zone", "txtx3_bt"}, {"X1", "txtX1_bt"}, {"X2", "txtX2_bt"}, {"X3", "txtx3_bt"},
          {"R1", "txtr1_bt"}, {"Z2", "txtz2_bt"}}},
        {codeREL100, {{"the second zone", "txtx2"}, {"the first zone", "txtx1"}}},
        {codeREZ1, {{"the second zone", "txt_x_2des"}, {"the third zone", "txt_x_3des"}}},
        {codeRXAP,
         {{"MR", "txtmr"}, {"MRAP", "txtmrap"}, {"the image", "txtimag"}, {"the first zone", "txtX1_bt"},
          {"the second zone", "txtX2_bt"}, {"X1", "txtX1_bt"}, {"X2", "txtX2_bt"}}},
        {codeS321, {}},
    };
    return a;
}

// The option a remedy clears by its words, by model: the object name of the
// check box it unticks.
inline const std::map<int, std::map<QString, QString>>& options() {
    static const std::map<int, std::map<QString, QString>> o = {
        {codePD3A, {{"put the out-of-step blocking out of service", "chkpompage"}}},
        {codePXLP, {{"put the out-of-step blocking out of service", "chkPompage"}}},
        {codeRAZOA, {{"put the out-of-step blocking out of service", "chkPompage"}}},
        {codeRXAP, {{"disable the out-of-step zone", "chkPompage"}}},
    };
    return o;
}

// One move a remedy offers: the values to type (the box as the remedy
// names it, the number as the box takes it), or an option to untick; or a
// change of the line or the relay (no box). `inconnu`: words that name a
// box or a value the model has not.
struct Coup {
    QString texte;
    std::vector<std::pair<QString, QString>> saisies;
    QString option;
    bool horsReglage = false;
    bool inconnu = false;
};

// The model's remedy boxes, options and check, as its window runs them.
inline ModeleRemedes remedesDe(int modele) { return modeleRelais(modele)->remedes(); }

// A value of a remedy box as typed in it: its decimals, a comma.
inline QString texteFrappe(const BoiteRemede& b, double v) {
    return QString::number(v, 'f', b.decimales).replace(QLatin1Char('.'), QLatin1Char(','));
}

// The alternatives of a remedy, each with what it types, read by the
// module's own reading of every move it writes (coupsDuRemede).
inline std::vector<Coup> coupsDe(int modele, const QString& remede) {
    const ModeleRemedes m = remedesDe(modele);
    std::vector<Coup> coups;
    for (const CoupRemede& x : coupsDuRemede(m, remede)) {
        Coup c;
        c.texte = x.texte;
        c.horsReglage = x.horsReglage;
        c.inconnu = x.inconnu;
        for (const auto& [i, v] : x.frappes) {
            const BoiteRemede& b = m.boites[size_t(i)];
            c.saisies.emplace_back(b.noms.value(0), texteFrappe(b, v));
        }
        if (x.option >= 0)
            if (const auto o = options().find(modele); o != options().end())
                for (const auto& [mots, nom] : o->second)
                    if (m.options[size_t(x.option)].mots.compare(mots, Qt::CaseInsensitive) == 0) c.option = nom;
        coups.push_back(std::move(c));
    }
    return coups;
}

// The box a remedy names: by the model's own words, else by the name the
// window gives it ("RA1", "… (X1)", "… X4", "Xp desired").
inline QLineEdit* boiteNommeeSeule(QWidget* d, int modele, const QString& nom) {
    if (const auto a = alias().find(modele); a != alias().end())
        if (const auto b = a->second.find(nom); b != a->second.end()) return controle<QLineEdit>(d, b->second);
    for (QLineEdit* b : d->findChildren<QLineEdit*>()) {
        const QString n = nomSaisie(b);
        if (n == nom || n.endsWith(QStringLiteral("(") + nom + QStringLiteral(")")) ||
            n.endsWith(QLatin1Char(' ') + nom) || n == nom + QStringLiteral(" desired"))
            return b;
    }
    // A start typed names its boxes by their object names.
    return d->findChild<QLineEdit*>(nom);
}
// The box a remedy names, by that name or another the model gives the same
// box.
inline QLineEdit* boiteNommee(QWidget* d, int modele, const QString& nom) {
    if (QLineEdit* b = boiteNommeeSeule(d, modele, nom)) return b;
    const ModeleRemedes m = remedesDe(modele);
    if (const int i = ::boiteNommee(m, nom); i >= 0)
        for (const QString& n : m.boites[size_t(i)].noms)
            if (QLineEdit* b = boiteNommeeSeule(d, modele, n)) return b;
    return nullptr;
}

// The tab whose page holds a control.
inline int ongletDe(FenetreReglage* w, QWidget* c) {
    for (int i = 0; i < w->nombreOnglets(); ++i)
        if (w->Options[size_t(i)]->isAncestorOf(c)) return i;
    return -1;
}

// The boxes and labels showing "####" on the window's pages.
inline QStringList dieses(FenetreReglage* w) {
    QStringList l;
    for (int i = 0; i < w->nombreOnglets(); ++i) {
        QWidget* page = w->Options[size_t(i)];
        for (QLineEdit* b : page->findChildren<QLineEdit*>())
            if (b->isVisibleTo(page) && b->text().contains(QStringLiteral("####"))) l << b->objectName();
        for (QLabel* b : page->findChildren<QLabel*>())
            if (b->isVisibleTo(page) && b->text().contains(QStringLiteral("####"))) l << b->objectName();
    }
    return l;
}

// The ties' notes the window shows: a tie broken.
inline QStringList liensRompus(FenetreReglage* w) {
    QStringList l;
    for (int i = 0; i < w->nombreOnglets(); ++i) {
        QWidget* page = w->Options[size_t(i)];
        for (QLabel* n : page->findChildren<QLabel*>())
            if ((n->objectName().startsWith(QStringLiteral("lblLien")) || n->objectName().startsWith(QStringLiteral("note"))) &&
                n->isVisibleTo(page))
                l << n->text();
    }
    return l;
}

// A gap as the road follows it: who it is, and its line under the pages.
inline QString cle(const Ecart& e) {
    return e.reglage + QStringLiteral(" | ") + QString::number(e.controle) + QStringLiteral(" | ") + e.demande;
}

struct Route {
    int modele = 0;
    QStringList ecrit;    // what happened, step by step
    QStringList fautes;   // what broke
    int pas = 0;
    int depart = 0;       // the gaps the road started with
};

// The gaps the window shows, checked against the last check's gaps.
// A reach or a resistance below 0 is none: a gap never asks one.
inline std::vector<Ecart> ecartsMontres(FenetreReglage* w, Route& r) {
    static const QRegularExpression negatif(QStringLiteral("^[^:]*: [^,]* -[0-9]"));
    const QString montre = w->txtEcarts->toPlainText();
    std::vector<Ecart> e;
    for (const Ecart& x : diag.ecarts) {
        if (liensRompus(w).isEmpty() && !montre.contains(texteEcart(x)))
            r.fautes << QStringLiteral("gap not shown under the pages: ") + texteEcart(x);
        if (negatif.match(texteEcart(x)).hasMatch())
            r.fautes << QStringLiteral("a gap asks a negative value: ") + texteEcart(x);
        e.push_back(x);
    }
    return e;
}

// Clicks through the messages and questions an act brings, keeping their
// texts.
class Guichet {
public:
    Guichet() {
        ScriptModal::vide();
        for (int i = 0; i < 8; ++i)
            ScriptModal::ajoute([this](QDialog* d) {
                m_textes << d->objectName() + QStringLiteral(": ") + core.texteMessage;
                if (auto* b = d->findChild<QPushButton*>(QStringLiteral("lblMessage"))) b->click();
                if (d->isVisible()) d->hide();
            });
    }
    ~Guichet() { ScriptModal::vide(); }
    QStringList m_textes;
};

// Whether the user reaches control c of page `onglet` once its tab is
// clicked: its page in front, c not greyed.
inline bool atteint(FenetreReglage* w, QWidget* c, int onglet) {
    return c->isEnabled() && (onglet < 0 || !w->Options[size_t(onglet)]->isHidden());
}

// Plays one move through the window in the order its words name it: its
// option unticked first ("put the out-of-step blocking out of service, with
// X4 at …"), then its values typed. False when a control is missing, out of
// the user's reach, or refuses.
inline bool joue(FenetreReglage* w, int modele, const Coup& c, Route& r) {
    Guichet g;
    // The page of control b brought to the front, as its tab's click does.
    const auto amene = [&](QWidget* b, const QString& nom) {
        const int onglet = ongletDe(w, b);
        if (onglet >= 0 && onglet != w->ongletCourant)
            reglage_test::clique(w, QStringLiteral("TitreOnglet(%1)").arg(onglet));
        if (atteint(w, b, onglet)) return true;
        r.fautes << QStringLiteral("\"%1\" names %2, which the window does not let the user reach").arg(c.texte, nom);
        return false;
    };
    if (!c.option.isEmpty()) {
        auto* b = controle<QAbstractButton>(w, c.option);
        if (!b) {
            r.fautes << QStringLiteral("no option %1").arg(c.option);
            return false;
        }
        if (!amene(b, c.option)) return false;
        if (b->isChecked()) b->click();
        r.ecrit << QStringLiteral("    %1 unticked").arg(c.option);
    }
    for (const auto& [nom, valeur] : c.saisies) {
        QLineEdit* b = boiteNommee(w, modele, nom);
        if (!b) {
            r.fautes << QStringLiteral("the remedy names a box the window has not: \"%1\" in \"%2\"").arg(nom, c.texte);
            return false;
        }
        if (!amene(b, b->objectName())) return false;
        saisit(b, valeur);
        r.ecrit << QStringLiteral("    %1 := %2 (%3)").arg(b->objectName(), valeur, b->text());
    }
    if (!g.m_textes.isEmpty()) {
        r.fautes << QStringLiteral("\"%1\" brought: %2").arg(c.texte, g.m_textes.join(QStringLiteral(" / ")));
        return false;
    }
    return true;
}

// What a step left wrong: its own gap, a new gap, a tie, "####".
inline void juge(FenetreReglage* w, const Coup& c, const Ecart& suivi, const std::vector<Ecart>& avant, Route& r) {
    std::set<QString> avantCles;
    for (const Ecart& e : avant) avantCles.insert(cle(e));
    for (const Ecart& e : diag.ecarts) {
        if (cle(e) == cle(suivi))
            r.fautes << QStringLiteral("\"%1\" typed as given leaves its gap: %2").arg(c.texte, texteEcart(e));
        else if (!avantCles.count(cle(e)))
            r.fautes << QStringLiteral("\"%1\" brings another gap: %2").arg(c.texte, texteEcart(e));
    }
    for (const QString& l : liensRompus(w))
        r.fautes << QStringLiteral("\"%1\" breaks a tie: %2").arg(c.texte, l);
    for (const QString& b : dieses(w)) r.fautes << QStringLiteral("\"%1\" leaves \"####\" in %2").arg(c.texte, b);
}

// The alternatives of a gap's remedy that name no value or no box and no
// change of the line: faults.
inline void verifieCoups(const Ecart& e, const std::vector<Coup>& coups, Route& r) {
    for (const Coup& c : coups)
        if (c.inconnu)
            r.fautes << QStringLiteral("a remedy names a box the model has not: \"%1\" in %2").arg(c.texte, texteEcart(e));
        else if (c.saisies.empty() && c.option.isEmpty() && !c.horsReglage)
            r.fautes << QStringLiteral("a remedy names no value: \"%1\" in %2").arg(c.texte, texteEcart(e));
}

// The moves a gap offers on the settings.
inline std::vector<Coup> jouables(int modele, const Ecart& e) {
    std::vector<Coup> j;
    for (const Coup& k : coupsDe(modele, e.remede))
        if (!k.saisies.empty() || !k.option.isEmpty()) j.push_back(k);
    return j;
}

// The first gap with a move on the settings, and its first move.
inline bool prochainCoup(int modele, const std::vector<Ecart>& ecarts, Ecart* e, Coup* c) {
    for (const Ecart& x : ecarts) {
        const std::vector<Coup> j = jouables(modele, x);
        if (j.empty()) continue;
        *e = x;
        *c = j.front();
        return true;
    }
    return false;
}

// The boxes a gap's sentence names (its setting, its limit, its remedy), as
// the model's words or the window's names call them, shown and enabled.
inline std::vector<QLineEdit*> boitesDuTexte(FenetreReglage* w, int modele, const Ecart& e) {
    const QString t = texteEcart(e);
    const auto nomme = [&](const QString& n) {
        if (n.trimmed().isEmpty()) return false;
        const QRegularExpression mot(QStringLiteral("(?<![\\w])") + QRegularExpression::escape(n) +
                                     QStringLiteral("(?![\\w])"));
        return mot.match(t).hasMatch();
    };
    std::vector<QLineEdit*> l;
    const auto ajoute = [&](QLineEdit* b) {
        if (!b || !b->isEnabled() || b->isReadOnly() || std::find(l.begin(), l.end(), b) != l.end()) return;
        const int onglet = ongletDe(w, b);
        if (onglet >= 0 && b->isVisibleTo(w->Options[size_t(onglet)])) l.push_back(b);
    };
    if (const auto a = alias().find(modele); a != alias().end())
        for (const auto& [mots, nom] : a->second)
            if (nomme(mots)) ajoute(controle<QLineEdit>(w, nom));
    static const QRegularExpression parentheses(QStringLiteral("\\(([^()]+)\\)\\s*$"));
    for (QLineEdit* b : w->findChildren<QLineEdit*>()) {
        const QString n = nomSaisie(b);
        const auto court = parentheses.match(n);
        if (nomme(n) || (court.hasMatch() && nomme(court.captured(1)))) ajoute(b);
    }
    return l;
}

// Values across a box's range, its ends included: spread evenly over the
// range's ratio where it starts above 0.
inline std::vector<double> valeursDeLaPlage(double bas, double haut, int nombre = 40) {
    std::vector<double> v{bas, haut};
    for (int i = 1; i < nombre; ++i) {
        const double f = double(i) / nombre;
        v.push_back(bas > 0 ? bas * std::pow(haut / bas, f) : bas + (haut - bas) * f);
    }
    return v;
}

// A value as typed in a box: its format's decimals, a comma.
inline QString texteSaisi(QLineEdit* b, double v) {
    const QString f = formatBoite(b);
    const qsizetype point = f.indexOf(QLatin1Char('.'));
    const int decimales = point < 0 ? 0 : int(f.size() - point - 1);
    return QString::number(v, 'f', decimales).replace(QLatin1Char('.'), QLatin1Char(','));
}

// Each failing check left whose remedy offers no move on the settings says
// that no value of the boxes clears it: the boxes its sentence names are
// tried over their ranges, one at a time, from the settings as the road left
// them, within the bound a rule it names leaves a box ("the load area,
// which leaves X4 at most 15,99 ΩS"). A value that clears the check, brings
// no other gap and breaks no tie is a fault. (A gap of a rule asking beyond
// the device's range, or held short by another rule, is cleared by any
// other value typed, which the engineer then owns: no value of the box
// satisfies that rule.)
inline void essaieLesPlages(FenetreReglage* w, int modele, const std::vector<Ecart>& ecarts, Route& r) {
    // The tries read which gaps stand, not their remedies: none is sought.
    const RemedesNonEssayes sansRemedes;
    std::set<QString> avant;
    for (const Ecart& e : ecarts) avant.insert(cle(e));
    for (const Ecart& e : ecarts) {
        if (e.controle == 0 || !jouables(modele, e).empty()) continue;
        for (QLineEdit* b : boitesDuTexte(w, modele, e)) {
            double bas = 0, haut = 0;
            if (!plageDe(b, bas, haut) || !std::isfinite(bas) || !std::isfinite(haut) || !(bas < haut)) continue;
            static const QRegularExpression auPlus(QStringLiteral("which leaves ([^,()]+?) at most (-?[0-9]+(?:,[0-9]+)?)"));
            for (auto it = auPlus.globalMatch(texteEcart(e)); it.hasNext();) {
                const auto m = it.next();
                if (boiteNommee(w, modele, m.captured(1)) == b)
                    haut = std::min(haut, m.captured(2).replace(QLatin1Char(','), QLatin1Char('.')).toDouble());
            }
            if (!(bas < haut)) continue;
            const QString origine = b->text();
            const int onglet = ongletDe(w, b);
            if (onglet != w->ongletCourant) reglage_test::clique(w, QStringLiteral("TitreOnglet(%1)").arg(onglet));
            QString trouve;
            for (double v : valeursDeLaPlage(bas, haut)) {
                const QString t = texteSaisi(b, v);
                {
                    Guichet g;
                    saisit(b, t);
                    if (!g.m_textes.isEmpty()) continue;
                }
                if (!liensRompus(w).isEmpty()) continue;
                bool clair = true;
                for (const Ecart& x : diag.ecarts)
                    if (cle(x) == cle(e) || !avant.count(cle(x))) clair = false;
                if (clair) {
                    trouve = t;
                    break;
                }
            }
            {
                Guichet g;
                saisit(b, origine);
            }
            std::set<QString> apres;
            for (const Ecart& x : diag.ecarts) apres.insert(cle(x));
            if (!trouve.isEmpty())
                r.fautes << QStringLiteral("no move is named, yet %1 at %2 clears it and brings no other gap: %3")
                                .arg(nomSaisie(b).isEmpty() ? b->objectName() : nomSaisie(b), trouve, texteEcart(e));
            if (apres != avant) {
                r.ecrit << QStringLiteral("  (%1 typed back at %2 leaves other gaps: the tries stop)")
                               .arg(b->objectName(), origine);
                return;
            }
        }
    }
}

// A start other than the proposal: values typed before the road, given, or
// worked out from the window as it opens (`calcule`, a start drawn for a
// line drawn: one that breaks no check then is no fault).
struct Depart {
    const char* nom;
    std::vector<std::pair<QString, QString>> saisies;
    std::function<std::vector<std::pair<QString, QString>>(FenetreReglage*)> calcule{};
};

struct Cas {
    int modele;
    // Enters the line for the model, and names it.
    std::function<void(int modele)> ligne;
    QString nomLigne;
    Depart depart;
};

// The proposal stopped, saying what on the line stops it and what to check
// or do instead ("…; check the current transformers", "… more than twice
// the lowest phase voltage 44,92 kV: check the load currents").
inline bool propositionRefuseeDite() {
    static const QRegularExpression dit(QStringLiteral("[;:] (check|set) "));
    return !core.causeErreur.isEmpty() && dit.match(core.causeErreur).hasMatch();
}

// One step chosen: the `coup`-th move (counted among those that type or
// tick) of the `ecart`-th gap shown.
struct Choix {
    int ecart;
    int coup;
};

// The road of one row, in the window shown for "Modify"; with `choix`, one
// step only, the move chosen. `inventaire` gets the count of moves of each
// gap at the start.
inline Route parcourt(const Cas& k, const Choix* choix = nullptr, std::vector<int>* inventaire = nullptr) {
    Route r;
    r.modele = k.modele;
    k.ligne(k.modele);
    core.modeReglerTout = true;
    chargeFenetreReglage(k.modele);
    if (core.numeroErreur != 0) {
        // A proposal may stop on a line it cannot serve, saying why and
        // what to check: the setting is then typed in "Modify".
        const QString pourquoi = QStringLiteral("the proposal does not compute: %1 (%2: %3)")
                                     .arg(core.numeroErreur)
                                     .arg(core.etapeErreur, core.causeErreur);
        if (!propositionRefuseeDite()) {
            r.fautes << pourquoi;
            return r;
        }
        r.ecrit << pourquoi;
        if (!k.depart.calcule && k.depart.saisies.empty()) return r;
        core.numeroErreur = 0;
        core.modeReglerTout = false;
        chargeFenetreReglage(k.modele);
        // With no setting of its own the window proposes again: no start
        // to type over then, but the reason said again.
        if (core.numeroErreur != 0) {
            if (!propositionRefuseeDite()) r.fautes << QStringLiteral("the window does not open in Modify after: ") + pourquoi;
            return r;
        }
    }
    reglage_test::reglageConfirme(k.modele);
    core.modeReglerTout = false;
    ScriptModal::ajoute([&](QDialog* d) {
        auto* w = dynamic_cast<FenetreReglage*>(d);
        if (!w) return;
        std::vector<Ecart> ecarts;
        const auto saisies = k.depart.calcule ? k.depart.calcule(w) : k.depart.saisies;
        if (!saisies.empty()) {
            Coup c;
            c.texte = QString::fromUtf8(k.depart.nom);
            c.saisies = saisies;
            for (const auto& [b, v] : saisies) r.ecrit << QStringLiteral("typed at the start: %1 %2").arg(b, v);
            const bool joue_ = joue(w, k.modele, c, r);
            if (!joue_ || (diag.ecarts.empty() && !k.depart.calcule)) {
                if (joue_) r.fautes << QStringLiteral("the start typed breaks no check");
                d->hide();
                return;
            }
            // A start drawn that the window would not keep (a tie broken,
            // "####") is no setting to mend: the road ends there.
            if (k.depart.calcule && (!liensRompus(w).isEmpty() || !dieses(w).isEmpty())) {
                r.ecrit << QStringLiteral("the start drawn breaks a tie: not followed");
                d->hide();
                return;
            }
        }
        ecarts = ecartsMontres(w, r);
        r.depart = int(ecarts.size());
        r.ecrit << QStringLiteral("start: %1 gaps").arg(r.depart);
        for (const Ecart& e : ecarts) r.ecrit << QStringLiteral("  ") + texteEcart(e);
        for (const QString& b : dieses(w)) r.fautes << QStringLiteral("\"####\" in %1 at the start").arg(b);
        if (inventaire)
            for (const Ecart& e : ecarts) inventaire->push_back(int(jouables(k.modele, e).size()));
        for (;;) {
            for (const Ecart& e : ecarts) verifieCoups(e, coupsDe(k.modele, e.remede), r);
            Ecart suivi;
            Coup coup;
            if (choix) {
                if (r.pas > 0 || size_t(choix->ecart) >= ecarts.size()) break;
                suivi = ecarts[size_t(choix->ecart)];
                const std::vector<Coup> j = jouables(k.modele, suivi);
                if (size_t(choix->coup) >= j.size()) break;
                coup = j[size_t(choix->coup)];
            } else if (!prochainCoup(k.modele, ecarts, &suivi, &coup)) {
                // The gaps left say that no value clears them: tried.
                if (qEnvironmentVariableIsSet("VORTE_RESTES"))
                    for (const Ecart& e : ecarts) qInfo().noquote() << "RESTE" << e.controle << texteEcart(e);
                essaieLesPlages(w, k.modele, ecarts, r);
                break;
            }
            if (++r.pas > r.depart) {
                r.fautes << QStringLiteral("more steps than the %1 gaps it started with").arg(r.depart);
                break;
            }
            r.ecrit << QStringLiteral("step %1: %2").arg(r.pas).arg(coup.texte);
            if (!joue(w, k.modele, coup, r)) break;
            const int avant = int(r.fautes.size());
            juge(w, coup, suivi, ecarts, r);
            ecarts = ecartsMontres(w, r);
            for (const Ecart& e : ecarts) r.ecrit << QStringLiteral("  ") + texteEcart(e);
            // A step gone wrong: the road stops there.
            if (int(r.fautes.size()) > avant) break;
        }
        ScriptModal::vide();
        reglage_test::clique(d, "Command1");
        if (d->isVisible()) {
            r.fautes << QStringLiteral("OK keeps the window: ") + core.texteMessage;
            d->hide();
        }
    });
    montreFenetreReglage(k.modele);
    ScriptModal::vide();
    r.fautes.removeDuplicates();
    return r;
}

}  // namespace suivi_remedes

Q_DECLARE_METATYPE(suivi_remedes::Cas)
