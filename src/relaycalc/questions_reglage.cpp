/*
 * Assembles the questions and notes as plain strings from what the caller passes in, without
 * reading or changing the settings. Typed and proposed values go through lisible, which words an
 * empty value and shortens a very long number. The caller's flags and optional arguments decide
 * which sentences appear, so they must match the answers the window really offers.
 */
#include "relaycalc/questions_reglage.h"

#include "relaycalc/reglages.h"

#include <QLocale>

namespace questions_reglage {

QString nombreLisible(const QString& texte) {
    // Up to 20 characters the text stays exactly as typed. A longer one is read in the default
    // locale and cut to six significant digits: 123456789012345678901 becomes 1.23457e+20 in the C
    // locale. Long text that is no number comes back whole.
    if (texte.size() <= 20) return texte;
    bool ok = false;
    const double v = QLocale().toDouble(texte, &ok);
    return ok ? QLocale().toString(v, 'g', 6) : texte;
}

QString lisible(const QString& texte) { return texte.isEmpty() ? texteNonReglee() : nombreLisible(texte); }

namespace {
// Button captions carry "&" before their shortcut letter, which a message would show literally:
// "&Continue" becomes "Continue".
QString sansLettre(const QString& b) { return QString(b).remove(QLatin1Char('&')); }
}  // namespace

QString texteSaisies(const std::vector<ValeurRemplacee>& valeurs, const QStringList& autres, But but) {
    // The window is in the proposal mode, "Return" on the main window.
    QString t = QStringLiteral("In mode \"Return\", the proposal would replace what you typed:");
    for (const ValeurRemplacee& v : valeurs) {
        t += QStringLiteral("\r\n- ") + v.nom + QStringLiteral(": typed ") + lisible(v.tape);
        // A typed value its box's rule holds within its range is kept as held.
        if (v.garde && *v.garde != v.tape) t += QStringLiteral(" (kept as ") + lisible(*v.garde) + QLatin1Char(')');
        // For X1 typed 12, held at 10 and proposed 11, the line reads "- X1: typed 12 (kept as
        // 10), proposed 11". An empty proposed text reads as not set.
        t += QStringLiteral(", proposed ") + (v.propose ? lisible(*v.propose) : QString());
    }
    if (!autres.isEmpty()) t += QStringLiteral("\r\nIt would also change:\r\n") + autres.join(QStringLiteral("\r\n"));
    // What each answer does, for the act under way.
    switch (but) {
    case But::ok:
        t += QStringLiteral("\r\nReplace: confirm the proposed values. Keep: confirm what you typed. "
                            "Stay: back to the window, nothing confirmed.");
        break;
    case But::onglet:
        t += QStringLiteral("\r\nReplace: go on with the proposed values. Keep: go on with what you typed. "
                            "Stay: stay on this page, nothing changed.");
        break;
    case But::clic:
        t += QStringLiteral("\r\nReplace: take the proposed values. Keep: keep what you typed. "
                            "Stay: the choice clicked is undone, nothing changed.");
        break;
    }
    return t;
}

QString ligneTapee(const QString& nom, const QString& tape) {
    // Carries no line break, since texteRetour puts one before each line it receives.
    return QStringLiteral("- ") + nom + QStringLiteral(": typed ") + lisible(tape);
}

QString texteRetour(const QString& question, const QString& continuer, const QString& annuler,
                    const QStringList& lignes) {
    QString t = question;
    t += QStringLiteral("\r\n") + sansLettre(continuer) + QStringLiteral(" gives up what you typed on the pages to the right:");
    for (const QString& l : lignes) t += QStringLiteral("\r\n") + l;
    t += QStringLiteral("\r\n") + sansLettre(annuler) + QStringLiteral(": stay on this page with what you typed.");
    t += QStringLiteral("\r\nKeep: go to the page, keep what you typed and propose the rest around it.");
    return t;
}

QString texteLien(const QStringList& boites, const QString& regle, const QString& remede) {
    // boites must hold at least one entry, as last() is not defined on an empty list. Three boxes
    // read "A = 1, B = 2 and C = 3".
    QString liste = boites.last();
    if (boites.size() > 1)
        liste = QStringList(boites.mid(0, boites.size() - 1)).join(QStringLiteral(", ")) + QStringLiteral(" and ") +
                boites.last();
    QString t = liste + QStringLiteral(" do not agree: ") + regle + QLatin1Char('.');
    if (!remede.isEmpty()) {
        // The copy allows the first letter to be raised; r[0] relies on the check above that the
        // text is not empty. A final full stop is added only if missing, whereas regle must come
        // without one.
        QString r = remede;
        r[0] = r[0].toUpper();
        t += QLatin1Char(' ') + r;
        if (!r.endsWith(QLatin1Char('.'))) t += QLatin1Char('.');
    }
    return t;
}

QString texteEnVigueur(QString ligne, const std::optional<QStringList>& remplaces, bool confirme) {
    QStringList note;
    // An absent remplaces means no proposal was opened over the setting; a present but empty one
    // means its OK would change no value. The two lead to different sentences.
    if (remplaces) {
        if (!remplaces->isEmpty()) {
            // The sentence that follows also stands alone when ligne is empty, so the space is
            // added here only when needed.
            if (!ligne.isEmpty()) ligne += QLatin1Char(' ');
            note << ligne + QStringLiteral("OK replaces these values of the confirmed setting with those shown:")
                 << *remplaces;
        } else if (!ligne.isEmpty()) {
            note << ligne + QStringLiteral(" OK confirms the values shown, those of the confirmed setting, on the "
                                          "line as it now stands.");
        }
    } else if (!ligne.isEmpty() && confirme) {
        note << ligne + QStringLiteral(" OK confirms it on the line as it now stands.");
    }
    // With no note gathered this is an empty string, which is also the result for a changed line
    // when there is no proposal and confirme is false.
    return note.join(QLatin1Char('\n'));
}

QString texteSortie(const QStringList& tapes, const QString& empechement, bool garder, bool sansReglage) {
    QString t = QStringLiteral("You typed in this window:\r\n") + tapes.join(QStringLiteral("\r\n"));
    if (!empechement.isEmpty())
        t += QStringLiteral("\r\n") + empechement + QStringLiteral("What you typed cannot be kept so.");
    t += QStringLiteral("\r\n");
    // garder alone decides whether "Keep" is explained; empechement does not suppress it, so the
    // caller must set both consistently.
    if (garder) t += QStringLiteral("Keep: confirm what you typed, as OK does. ");
    t += sansReglage ? QStringLiteral("Drop: leave this relay with no setting, as before this window opened. ")
                     : QStringLiteral("Drop: keep the setting as it was before this window opened. ");
    t += QStringLiteral("Stay: go back to the window.");
    return t;
}

}  // namespace questions_reglage
