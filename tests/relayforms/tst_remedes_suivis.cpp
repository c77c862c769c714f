// Every remedy a settings window names, followed as its user reads it: the
// window opened in "Modify" on a setting, each gap's remedy read under the
// pages (txtEcarts), the value it names typed into the box it names, Tab
// out, until no gap is left or each remedy left says that no setting clears
// it and what to change on the line or the relay. A road fails when a
// remedy names no value or no box, when a value typed as given leaves its
// own gap, brings another gap, breaks a tie or is refused, when a box or a
// label shows "####", or when it takes more steps than the gaps it started
// with. Every alternative a remedy offers is tried once from the start.
#include "core/diagnostics.h"
#include "core/modeles.h"
#include "core/outils.h"
#include "core/saisie.h"
#include "core/variables.h"
#include "network/calcul.h"
#include "network/donnees_reseau.h"
#include "network/transit.h"
#include "outils_reglage.h"
#include "outils_test.h"
#include "reglage_test.h"
#include "reseau_test.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTest>
#include <cmath>
#include <functional>
#include <map>
#include <set>

namespace {

// The lines of the roads.
enum Ligne {
    commune,       // 225 kV, 50 km, 2000/1
    ligne400,      // 400 kV, 60 km, 18 Ω at 80°, R0 12 / X0 50, 2000/1, 2000 A, transformers 40 / 50 Ω
    ligne90,       // 90 kV, 30 km, 800/5
    client350,     // 63 kV customer supply, 20 km, 1000/5, 350 A
    client1500,    // the same at 1500 A
    commune11,     // the common line with current transformers of 1/1, a slip of the network window
};
const char* const nomsLignes[] = {"common line", "400 kV line", "90 kV line at 800/5",
                                  "63 kV customer supply at 350 A", "63 kV customer supply at 1500 A",
                                  "common line at 1/1"};

void poseLigne(int modele, Ligne l) {
    EtatReseau& r = reseau;
    switch (l) {
    case commune: ligneDuNiveau(modele, 225, 50, 2000, 1); break;
    case ligne400: ligne400kV(modele); break;
    case ligne90: ligneDuNiveau(modele, 90, 30, 800, 5); break;
    case commune11: ligneDuNiveau(modele, 225, 50, 1, 1); break;
    case client350:
    case client1500:
        ligneDuNiveau(modele, 63, 20, 1000, 5);
        r.typeLiaison = 3;
        r.courantTotalClient = l == client350 ? 350 : 1500;
        r.transitCourant = r.courantTotalClient;
        calculTransit();
        break;
    }
}

// What a remedy calls a box, where it is not the name the window gives it
// in a refusal (nomSaisie: "RA1", "First zone reactance (X1)", "Xp
// desired"), by model: the box's object name.
const std::map<int, std::map<QString, QString>>& alias() {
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
          {"the forward reactance", "txtX3_bt"}, {"the backward reactance", "txtX4_bt"}}},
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
          {"the third zone", "txtx3_bt"}, {"X3", "txtx3_bt"}, {"Z2", "txtz2_bt"}}},
        {codeREL100, {{"the second zone", "txtx2"}, {"the first zone", "txtx1"}}},
        {codeREZ1, {{"the second zone", "txt_x_2des"}, {"the third zone", "txt_x_3des"}}},
        {codeRXAP,
         {{"MR", "txtmr"}, {"MRAP", "txtmrap"}, {"the image", "txtimag"}, {"the first zone", "txtX1_bt"},
          {"the second zone", "txtX2_bt"}}},
        {codeS321, {}},
    };
    return a;
}

// The option a remedy clears by its words, by model: the object name of the
// check box it unticks.
const std::map<int, std::map<QString, QString>>& options() {
    static const std::map<int, std::map<QString, QString>> o = {
        {codePD3A, {{"put the out-of-step blocking out of service", "chkpompage"}}},
        {codePXLP, {{"put the out-of-step blocking out of service", "chkPompage"}}},
        {codeRAZOA, {{"put the out-of-step blocking out of service", "chkPompage"}}},
        {codeRXAP, {{"disable the out-of-step zone", "chkPompage"}}},
    };
    return o;
}

// One move a remedy offers: the values to type (the box as the remedy
// names it, the number as written), or an option to untick; or a change of
// the line or the relay (no box).
struct Coup {
    QString texte;
    std::vector<std::pair<QString, QString>> saisies;
    QString option;
    bool horsReglage = false;
};

// Words that say the move lies outside the settings: the transformers, the
// relay, the network values.
bool horsReglage(const QString& t) {
    static const QRegularExpression r(QStringLiteral(
        "current transformers?|choose a relay|network (values|data|options)|none does on this line|as the relay is rated|"
        "set it by hand"));
    return r.match(t).hasMatch();
}

// The alternatives of a remedy, each with what it types. The words before
// the last colon say why; the moves follow it.
std::vector<Coup> coupsDe(int modele, QString remede) {
    const qsizetype deuxPoints = remede.lastIndexOf(QStringLiteral(": "));
    if (deuxPoints >= 0) remede = remede.mid(deuxPoints + 2);
    if (remede.endsWith(QLatin1Char('.'))) remede.chop(1);
    static const QRegularExpression ou(QStringLiteral(
        ",? or (?=(raise|lower|narrow|widen|shorten|lengthen|put|choose|disable|check|set|type|move)\\b)"),
        QRegularExpression::CaseInsensitiveOption);
    static const QString v = QStringLiteral("(-?[0-9]+(?:,[0-9]+)?)");
    static const QRegularExpression vers(
        QStringLiteral("\\b(?:raise|lower|narrow|widen|shorten|lengthen) (.+?) to ") + v,
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression zone(QStringLiteral("\\bshorten (the [a-z]+ zone), its set reactance at ") + v);
    static const QRegularExpression avec(QStringLiteral("\\b(?:with|and) ([^,]+?) (?:at|from) ") + v);
    std::vector<Coup> coups;
    for (const QString& alt : remede.split(ou)) {
        Coup c;
        c.texte = alt.trimmed();
        const auto ajoute = [&](const QString& nom, const QString& valeur) {
            for (const QString& n : nom.split(QStringLiteral(" and "))) c.saisies.emplace_back(n.trimmed(), valeur);
        };
        for (auto it = vers.globalMatch(alt); it.hasNext();) {
            const auto m = it.next();
            ajoute(m.captured(1), m.captured(2));
        }
        for (auto it = zone.globalMatch(alt); it.hasNext();) {
            const auto m = it.next();
            ajoute(m.captured(1), m.captured(2));
        }
        for (auto it = avec.globalMatch(alt); it.hasNext();) {
            const auto m = it.next();
            ajoute(m.captured(1), m.captured(2));
        }
        if (const auto o = options().find(modele); o != options().end())
            for (const auto& [mots, nom] : o->second)
                if (alt.contains(mots, Qt::CaseInsensitive)) c.option = nom;
        c.horsReglage = c.saisies.empty() && c.option.isEmpty() && horsReglage(alt);
        coups.push_back(std::move(c));
    }
    return coups;
}

// The box a remedy names: by the model's own words, else by the name the
// window gives it ("RA1", "… (X1)", "… X4", "Xp desired").
QLineEdit* boiteNommee(QWidget* d, int modele, const QString& nom) {
    if (const auto a = alias().find(modele); a != alias().end())
        if (const auto b = a->second.find(nom); b != a->second.end()) return controle<QLineEdit>(d, b->second);
    for (QLineEdit* b : d->findChildren<QLineEdit*>()) {
        const QString n = nomSaisie(b);
        if (n == nom || n.endsWith(QStringLiteral("(") + nom + QStringLiteral(")")) ||
            n.endsWith(QLatin1Char(' ') + nom) || n == nom + QStringLiteral(" desired"))
            return b;
    }
    return nullptr;
}

// The tab whose page holds a control.
int ongletDe(FenetreReglage* w, QWidget* c) {
    for (int i = 0; i < w->nombreOnglets(); ++i)
        if (w->Options[size_t(i)]->isAncestorOf(c)) return i;
    return -1;
}

// The boxes and labels showing "####" on the window's pages.
QStringList dieses(FenetreReglage* w) {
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
QStringList liensRompus(FenetreReglage* w) {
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
QString cle(const Ecart& e) {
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
std::vector<Ecart> ecartsMontres(FenetreReglage* w, Route& r) {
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

// Types the values of one move through the window, or unticks its option.
// False when a box is missing or refuses.
bool joue(FenetreReglage* w, int modele, const Coup& c, Route& r) {
    Guichet g;
    for (const auto& [nom, valeur] : c.saisies) {
        QLineEdit* b = boiteNommee(w, modele, nom);
        if (!b) {
            r.fautes << QStringLiteral("the remedy names a box the window has not: \"%1\" in \"%2\"").arg(nom, c.texte);
            return false;
        }
        const int onglet = ongletDe(w, b);
        if (onglet >= 0 && onglet != w->ongletCourant)
            reglage_test::clique(w, QStringLiteral("TitreOnglet(%1)").arg(onglet));
        saisit(b, valeur);
        r.ecrit << QStringLiteral("    %1 := %2 (%3)").arg(b->objectName(), valeur, b->text());
    }
    if (!c.option.isEmpty()) {
        auto* b = controle<QAbstractButton>(w, c.option);
        if (!b) {
            r.fautes << QStringLiteral("no option %1").arg(c.option);
            return false;
        }
        const int onglet = ongletDe(w, b);
        if (onglet >= 0 && onglet != w->ongletCourant)
            reglage_test::clique(w, QStringLiteral("TitreOnglet(%1)").arg(onglet));
        if (b->isChecked()) b->click();
        r.ecrit << QStringLiteral("    %1 unticked").arg(c.option);
    }
    if (!g.m_textes.isEmpty()) {
        r.fautes << QStringLiteral("\"%1\" brought: %2").arg(c.texte, g.m_textes.join(QStringLiteral(" / ")));
        return false;
    }
    return true;
}

// What a step left wrong: its own gap, a new gap, a tie, "####".
void juge(FenetreReglage* w, const Coup& c, const Ecart& suivi, const std::vector<Ecart>& avant, Route& r) {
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
void verifieCoups(const Ecart& e, const std::vector<Coup>& coups, Route& r) {
    for (const Coup& c : coups)
        if (c.saisies.empty() && c.option.isEmpty() && !c.horsReglage)
            r.fautes << QStringLiteral("a remedy names no value: \"%1\" in %2").arg(c.texte, texteEcart(e));
}


// The moves a gap offers on the settings.
std::vector<Coup> jouables(int modele, const Ecart& e);

// The first gap with a move on the settings, and its first move.
bool prochainCoup(int modele, const std::vector<Ecart>& ecarts, Ecart* e, Coup* c) {
    for (const Ecart& x : ecarts) {
        const std::vector<Coup> j = jouables(modele, x);
        if (j.empty()) continue;
        *e = x;
        *c = j.front();
        return true;
    }
    return false;
}

// A start other than the proposal: values typed before the road.
struct Depart {
    const char* nom;
    std::vector<std::pair<QString, QString>> saisies;
};

struct Cas {
    int modele;
    Ligne ligne;
    Depart depart;
};

// One step chosen: the `coup`-th move (counted among those that type or
// tick) of the `ecart`-th gap shown.
struct Choix {
    int ecart;
    int coup;
};

// The moves a gap offers on the settings.
std::vector<Coup> jouables(int modele, const Ecart& e) {
    std::vector<Coup> j;
    for (const Coup& k : coupsDe(modele, e.remede))
        if (!k.saisies.empty() || !k.option.isEmpty()) j.push_back(k);
    return j;
}

// The road of one row, in the window shown for "Modify"; with `choix`, one
// step only, the move chosen. `inventaire` gets the count of moves of each
// gap at the start.
Route parcourt(const Cas& k, const Choix* choix = nullptr, std::vector<int>* inventaire = nullptr) {
    Route r;
    r.modele = k.modele;
    poseLigne(k.modele, k.ligne);
    core.modeReglerTout = true;
    chargeFenetreReglage(k.modele);
    if (core.numeroErreur != 0) {
        r.fautes << QStringLiteral("the proposal does not compute: %1").arg(core.numeroErreur);
        return r;
    }
    reglage_test::reglageConfirme(k.modele);
    core.modeReglerTout = false;
    ScriptModal::ajoute([&](QDialog* d) {
        auto* w = dynamic_cast<FenetreReglage*>(d);
        if (!w) return;
        std::vector<Ecart> ecarts;
        if (!k.depart.saisies.empty()) {
            Coup c;
            c.texte = QString::fromUtf8(k.depart.nom);
            c.saisies = k.depart.saisies;
            if (!joue(w, k.modele, c, r) || diag.ecarts.empty()) {
                r.fautes << QStringLiteral("the start typed breaks no check");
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

const Depart proposition{"the proposal", {}};

// Starts typed to break a check, by model and line: the box by its name in
// a refusal or a remedy, the value.
const std::vector<Cas>& departsSaisis() {
    static const std::vector<Cas> d = {
        {codeSA511, commune11, proposition},
        {codeSA511, commune, {"X2 25", {{"X2", "25"}}}},
        {codeSA511, commune, {"X2 15", {{"X2", "15"}}}},
        {codeEpac, commune, {"zone 2 15", {{"zone 2", "15"}}}},
        {codePDS, commune, {"X2 15", {{"X2", "15"}}}},
        {codePXLC, commune, {"X2 15", {{"X2", "15"}}}},
        {codePXLN, commune, {"second zone 90", {{"the second zone", "90"}}}},
        {codeSA511, commune, {"X + A 50", {{"X + A", "50"}}}},
        {codeSA511, commune, {"X + A 60", {{"X + A", "60"}}}},
        {codeSA511, commune, {"X - A 36", {{"X - A", "36"}}}},
        {codeEpac, commune, {"zone 2 25", {{"zone 2", "25"}}}},
        {codeEpac, commune, {"zone 4 55", {{"zone 4", "55"}}}},
        {codeEpac, commune, {"zone 5 36", {{"zone 5", "36"}}}},
        {codePD3A, commune, {"forward reactance 55", {{"the forward reactance", "55"}}}},
        {codePD3A, ligne400, {"backward reactance 20", {{"the backward reactance", "20"}}}},
        {codePD3A, commune,
         {"first zone 8, second zone 10, forward reactance 25",
          {{"the desired first zone reactance", "8"}, {"the desired second zone reactance", "10"},
           {"the forward reactance", "25"}}}},
        {codePDS, commune, {"X3 20", {{"X3", "20"}}}},
        {codePDS, commune, {"X3 55", {{"X3", "55"}}}},
        {codePDS, ligne400, {"X4 20", {{"X4", "20"}}}},
        {codePDS, commune, {"X1 4,2 and X2 21", {{"X1", "4,2"}, {"X2", "21"}}}},
        {codePDS, commune, {"X2 23 and X1 23", {{"X2", "23"}, {"X1", "23"}}}},
        {codePXLC, commune, {"X4 60", {{"X4", "60"}}}},
        {codePXLC, commune, {"k5 1", {{"k5", "1"}}}},
        {codePXLC, commune, {"δ 1", {{"δ", "1"}}}},
        {codePXLN, commune, {"limit of forward pick up 250", {{"the limit of forward pick up", "250"}}}},
        {codePXLN, commune, {"limit of backward pick up 150", {{"the limit of backward pick up", "150"}}}},
        {codePXLN, ligne400, {"ΔR 20", {{"ΔR", "20"}}}},
    };
    return d;
}

// The rows whose remedies are not mended yet: each still runs, its faults
// shown as expected failures; a row leaves the list when it passes.
const QStringList routesEnAttente = {
    // "put the out-of-step blocking out of service, with Z2 … and Zf from
    // 4,30 ΩS (Zr at D × Zf)": the click no longer drops the Zf typed, and Zr
    // stays where it was typed against it, not at D × Zf.
    QStringLiteral("suitLesRemedes:RAZOA, 63 kV customer supply at 1500 A"),
    QStringLiteral("chaqueRemede:RAZOA, 63 kV customer supply at 1500 A"),
};

// A row of the list: its faults are expected, and told.
void attendSiEnAttente(const QStringList& fautes) {
    if (!routesEnAttente.contains(QStringLiteral("%1:%2").arg(QString::fromUtf8(QTest::currentTestFunction()),
                                                              QString::fromUtf8(QTest::currentDataTag()))))
        return;
    if (!fautes.isEmpty()) qInfo().noquote() << fautes.join(QLatin1Char('\n'));
    QEXPECT_FAIL("", "its remedies are not mended yet", Continue);
}

void lignes() {
    QTest::addColumn<Cas>("cas");
    for (int m = codeSA511; m <= codeS321; ++m)
        for (int l = commune; l <= client1500; ++l)
            QTest::addRow("%s, %s", modeleRelais(m)->nom, nomsLignes[l]) << Cas{m, Ligne(l), proposition};
    for (const Cas& c : departsSaisis()) {
        if (c.depart.saisies.empty())
            QTest::addRow("%s, %s", modeleRelais(c.modele)->nom, nomsLignes[c.ligne]) << c;
        else
            QTest::addRow("%s, %s, %s typed", modeleRelais(c.modele)->nom, nomsLignes[c.ligne], c.depart.nom) << c;
    }
}

}  // namespace

Q_DECLARE_METATYPE(Cas)

class TestRemedesSuivis : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { preparationTest(); }
    void init() {
        ScriptModal::vide();
        dechargeFenetresReglage();
        nettoyageTest();
    }
    void cleanup() {
        ScriptModal::vide();
        dechargeFenetresReglage();
    }

    // The twelve models on the five lines, from their proposals, and from
    // values typed that break a check: the remedies followed, the first move
    // of the first gap each step.
    void suitLesRemedes_data() { lignes(); }
    void suitLesRemedes() {
        QFETCH(Cas, cas);
        const Route r = parcourt(cas);
        attendSiEnAttente(r.fautes);
        QVERIFY2(r.fautes.isEmpty(), qPrintable(r.fautes.join('\n') + "\n--\n" + r.ecrit.join('\n')));
    }

    // Each move of each gap at the start, alone, from a fresh window.
    void chaqueRemede_data() { lignes(); }
    void chaqueRemede() {
        QFETCH(Cas, cas);
        std::vector<int> coups;
        parcourt(cas, nullptr, &coups);
        QStringList fautes, ecrit;
        for (int e = 0; e < int(coups.size()); ++e)
            for (int c = 0; c < coups[size_t(e)]; ++c) {
                init();
                const Choix choix{e, c};
                const Route r = parcourt(cas, &choix);
                fautes << r.fautes;
                ecrit << r.ecrit;
            }
        fautes.removeDuplicates();
        attendSiEnAttente(fautes);
        QVERIFY2(fautes.isEmpty(), qPrintable(fautes.join('\n') + "\n--\n" + ecrit.join('\n')));
    }
};

QTEST_MAIN(TestRemedesSuivis)
#include "tst_remedes_suivis.moc"
