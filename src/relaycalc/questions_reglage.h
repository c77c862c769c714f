// The texts of a settings window's questions, from the lines the window
// gathers: each control's name and values as it shows them.
#pragma once
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace questions_reglage {

// A number too long to read in a message (1e300 written out whole) is
// written in its short form.
QString nombreLisible(const QString& texte);
// A value as a question names it: a timer not set says so.
QString lisible(const QString& texte);

// The act a proposal question comes with: OK, a tab, or a click on an
// option or check box.
enum class But { ok, onglet, clic };
// A typed value the proposal would replace: the value its box's rule holds
// it at, where that differs, and the value proposed.
struct ValeurRemplacee {
    QString nom;
    QString tape;
    std::optional<QString> garde;
    std::optional<QString> propose;
};
// The proposal question, naming each value, what else the proposal would
// change, and what each answer does for the act under way.
QString texteSaisies(const std::vector<ValeurRemplacee>& valeurs, const QStringList& autres, But but);

// A typed value as the return question names it: "- X1: typed 12".
QString ligneTapee(const QString& nom, const QString& tape);
// The return question (`question` its window's own first lines), naming
// the typed values and choices (`lignes`) "Continue" gives up.
QString texteRetour(const QString& question, const QString& continuer, const QString& annuler,
                    const QStringList& lignes);

// A broken tie: its boxes, each "name = value", the rule, what to change.
QString texteLien(const QStringList& boites, const QString& regle, const QString& remede);

// Said under the gaps of a window shown over the relay's confirmed setting:
// `ligne`, that it was computed on the line as it stood (empty: the line has
// not changed); opened on a proposal over it, each value of it the
// proposal's OK would replace (`remplaces`, one line each); `confirme`, the
// setting shown is the confirmed one.
QString texteEnVigueur(QString ligne, const std::optional<QStringList>& remplaces, bool confirme);

// The leaving question over what was typed (`tapes`, one line each); where
// it cannot be kept, why (`empechement`, ending with its separator); where
// "Drop" leaves the relay with no setting.
QString texteSortie(const QStringList& tapes, const QString& empechement, bool garder, bool sansReglage);

}  // namespace questions_reglage
