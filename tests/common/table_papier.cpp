/*
 * Checks that a relay setting window and the paper printed from it say the same thing.
 * vueDeFenetre turns the dialog's named controls into a map from object name to text and state,
 * and tablePapier hands out the table for one relay model, which ties control names to patterns of
 * printed rows. fautesPapier then walks the map, finds the entry of each control, looks for its
 * pattern in the paper and returns the disagreements as readable lines, an empty list meaning that
 * none was found. Tables are plain data: a new control needs an entry here, or it is reported
 * itself. Control names, row patterns and placeholder text are matched case by case, letter for
 * letter.
 */
#include "table_papier.h"
#include "relayforms/fenetre_reglage.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QRegularExpression>
#include <algorithm>

namespace {

// The numbers of a text as the window and the paper write them.
QStringList nombres(const QString& t) {
    // A number here is an optional minus, digits and an optional decimal comma, standing clear of
    // letters, digits, underscores and commas. In "T1 = 2,50 s" the 1 of T1 is refused because a
    // letter precedes it, and 2,50 is kept whole. The minus must stand clear as well, so "3-4"
    // gives 3 and 4, not 3 and -4. A point does not join digits: "0.24" gives two numbers, 0 and
    // 24, which matters when counting ranks on a printed row. "5A" gives none.
    static const QRegularExpression n(QStringLiteral("(?<![\\w,])-?\\d+(,\\d+)?(?![\\w,])"));
    QStringList l;
    // The texts are kept as written rather than converted, because the caller sometimes has to
    // tell "2,50" from "2,5". They come out in reading order, which is what the ranks of the table
    // count.
    for (auto it = n.globalMatch(t); it.hasNext();) l << it.next().captured();
    return l;
}

// Shown on its page: neither it nor a frame of it hidden (a page not in
// front does not count).
bool montre(QWidget* c, QDialog* d) {
    // The cast gives null for a dialog of another class. The walk below then has no pages to stop
    // at and goes up to the dialog itself.
    const auto* f = dynamic_cast<FenetreReglage*>(d);
    // isHidden speaks of one widget only and says nothing of a hidden frame around it, hence the
    // climb through the parents. The dialog is left out of the test, so the answer does not depend
    // on the dialog itself being on screen.
    for (QWidget* x = c; x && x != d; x = x->parentWidget()) {
        // The page test has to come before the isHidden test. A tab page that is not in front is
        // hidden by the tabs, and testing it would make the controls of the other pages look
        // absent and leave their rows unchecked. Frames between the control and its page have
        // already been tested by the time the walk gets here.
        if (f && std::find(f->Options.begin(), f->Options.end(), x) != f->Options.end()) break;
        if (x->isHidden()) return false;
    }
    return true;
}

// Has two uses that must agree: it is compared whole with a box's placeholder, and searched for
// inside the printed row. Some S321 patterns further down also spell these words out, so a change
// of wording has to reach them too.
const QString nonRegle = QStringLiteral("not set");

}  // namespace

// Takes a snapshot: the result holds texts and states, not widgets, so later changes in the dialog
// do not reach it. findChildren goes down through the whole tree, pages and frames included. The
// object name is the key, so two controls with one name share one slot and the one stored last
// stays; labels go in first, then line edits, then buttons.
VueFenetre vueDeFenetre(QDialog* d) {
    VueFenetre v;
    // Controls without a name cannot be matched with a table entry, and names that begin with
    // "qt_" belong to the inner parts Qt builds for its own widgets. Letting either in would
    // produce "no printed row" faults for things the window's designer did not place.
    const auto nomme = [](QWidget* w) { return !w->objectName().isEmpty() && !w->objectName().startsWith("qt_"); };
    // A label has no placeholder and no checked state, so these are filled with empty and false.
    // The last field is left at its default, unlike for line edits, and this later selects the
    // looser comparison of numbers.
    for (QLabel* l : d->findChildren<QLabel*>())
        if (nomme(l)) v[l->objectName()] = {l->text(), {}, false, false, montre(l, d)};
    // The closing true marks an entry box. Its numbers are later compared as written, whatever
    // kind of row the table gives it. The placeholder is taken along because an empty box is
    // judged by it.
    for (QLineEdit* b : d->findChildren<QLineEdit*>())
        if (nomme(b)) v[b->objectName()] = {b->text(), b->placeholderText(), false, false, montre(b, d), true};
    // Only buttons that can be checked carry a setting. Plain push buttons are dropped here, so
    // they need no entry in the tables.
    for (QAbstractButton* b : d->findChildren<QAbstractButton*>())
        if (nomme(b) && b->isCheckable()) v[b->objectName()] = {b->text(), {}, true, b->isChecked(), montre(b, d)};
    return v;
}

// The loop runs over the window's controls and not over the table. An entry that matches no
// control therefore adds nothing to the list, which lets one set of shared captions serve windows
// that have only some of them. Faults are gathered instead of stopping at the first, so one run
// shows every disagreement it meets.
QStringList fautesPapier(const VueFenetre& vue, const QString& papier, const std::vector<EntreePapier>& table) {
    QStringList fautes;
    // Finds the entry for a control by trying the whole table, without stopping at the first hit,
    // so that overlapping entries come to light. With two hits a fault is added and the later
    // entry is the one used for the check. Null means that no entry matched.
    const auto entreeDe = [&](const QString& nom) -> const EntreePapier* {
        const EntreePapier* trouvee = nullptr;
        for (const EntreePapier& e : table) {
            // The entry's name is itself a pattern, and anchoring makes it cover the whole object
            // name: "txtko" does not catch "txtko1". The anchoring also holds an alternation such
            // as "txtko|txtpKo" together as one group. Parentheses in the names of control arrays
            // have to be escaped in the table, as in the entry for txttempo(0), or they would be
            // read as a group and the name would not match.
            const QRegularExpression m(QRegularExpression::anchoredPattern(e.controle));
            if (!m.match(nom).hasMatch()) continue;
            if (trouvee) fautes << nom + QStringLiteral(": two entries of the table");
            trouvee = &e;
        }
        return trouvee;
    };
    // Each match of a pattern, with the rest of its line.
    const auto lignes = [&](const QString& motif) {
        // Gives one string per match, so the size of the list tells how often the row is printed
        // and the string holds the values that follow the caption. Text inside the pattern is thus
        // left out of the numbers. With the setting code (1602) at the end of a pattern, the first
        // number returned is the value after it and not 1602.
        QStringList restes;
        // Multiline makes ^ and $ work at each line of the paper instead of only at its two ends.
        // Many patterns rely on this to claim a whole line. A pattern may still span lines, since
        // both the newline and the blank class can match a line break.
        const QRegularExpression m(motif, QRegularExpression::MultilineOption);
        // A mistyped pattern would otherwise look like a row that is not printed. The empty list
        // returned here still makes a caller that expects one row add its own "printed 0 times"
        // fault, so the two messages appear together.
        if (!m.isValid()) {
            fautes << QStringLiteral("invalid pattern ") + motif;
            return restes;
        }
        for (auto it = m.globalMatch(papier); it.hasNext();) {
            const QRegularExpressionMatch r = it.next();
            // The search starts at the end of the match, not at its beginning, so for a pattern
            // that spans several lines the rest comes from the last line it reached. On the
            // paper's last line no newline is found, and the length -1 then takes everything up to
            // the end.
            const qsizetype fin = papier.indexOf(QLatin1Char('\n'), r.capturedEnd());
            restes << papier.mid(r.capturedEnd(), fin < 0 ? -1 : fin - r.capturedEnd());
        }
        return restes;
    };
    for (const auto& [nom, c] : vue) {
        const EntreePapier* e = entreeDe(nom);
        // Stands before the test on visibility, so a hidden control needs an entry as well. This
        // keeps the tables complete when a control is added, even one that shows up only under
        // some settings. A caption with nothing to compare is declared as libelle.
        if (!e) {
            fautes << QStringLiteral("%1 (\"%2\"): no printed row in the table").arg(nom, c.texte.left(60));
            continue;
        }
        // From here on, only controls the user can see are held against the paper. The row of a
        // hidden one may be missing or hold something else without a fault.
        if (!c.montre || e->sorte == Sorte::libelle) continue;
        // The condition names another control whose unchecked state switches this check off. It is
        // looked up as a plain key of the map, not as a pattern, so it is written "chkpsel(0)"
        // without escapes, unlike the names in the first column. If the window has no control of
        // that name, the check goes ahead. For example, txtm2 of the pd3a table is compared only
        // while chktype2 is checked.
        if (!e->si.isEmpty()) {
            const auto choix = vue.find(e->si);
            if (choix != vue.end() && !choix->second.coche) continue;
        }
        const QString& motif = e->motif;
        switch (e->sorte) {
        case Sorte::valeur:
        case Sorte::ecrit: {
            // The row has to be found exactly once. With none there is nothing to compare, and
            // with two it would be unclear which one belongs to the control; either way the fault
            // gives the count and the comparison is skipped. A pattern that is too loose shows up
            // here as a count above one.
            const QStringList restes = lignes(motif);
            if (restes.size() != 1) {
                fautes << QStringLiteral("%1 \"%2\": row \"%3\" printed %4 times")
                              .arg(nom, c.texte, motif)
                              .arg(restes.size());
                break;
            }
            // An empty control has no number to compare, so it leaves here, but its row must still
            // have been found once. Only a box whose placeholder says "not set" asks the paper to
            // say so too. Labels carry an empty placeholder and pass.
            if (c.texte.trimmed().isEmpty()) {
                // A box the setting leaves empty says why on the paper.
                if (c.indication == nonRegle && !restes[0].contains(nonRegle))
                    fautes << QStringLiteral("%1 not set: row \"%2\" prints \"%3\"").arg(nom, motif, restes[0].simplified());
                break;
            }
            // The same numbers.
            const QStringList vus = nombres(c.texte), imprimes = nombres(restes[0]).mid(e->rang, vus.size());
            // The numbers on both sides use a decimal comma, which the French locale reads
            // whatever the locale of the machine that runs the test.
            const QLocale fr(QLocale::French);
            // The printed list was cut to start at the entry's rank and to hold as many numbers as
            // the window shows. With a rest of "= 3 12,5 40,2", rank 1 and the window text "12,5",
            // the cut gives 12,5 alone. A row with too few numbers gives a shorter list, and a
            // window text without any number gives an empty one; both count as a disagreement and
            // do not pass unseen.
            bool memes = !vus.isEmpty() && imprimes.size() == vus.size();
            // Boxes, and labels of kind ecrit, must show the same characters: "2,50" against "2,5"
            // is a fault. Other labels are compared by value, so the same pair passes. The kind
            // ecrit thus makes a difference for labels only, since boxes are strict already. The
            // loop stops at the first pair that differs.
            for (qsizetype i = 0; memes && i < vus.size(); ++i)
                memes = c.boite || e->sorte == Sorte::ecrit ? vus[i] == imprimes[i] : fr.toDouble(vus[i]) == fr.toDouble(imprimes[i]);
            if (!memes)
                fautes << QStringLiteral("%1: window \"%2\", paper \"%3\" (row \"%4\")")
                              .arg(nom, c.texte, restes[0].simplified(), motif);
            break;
        }
        // Unlike the number rows, this kind looks for words. The rest of the line is not read,
        // only the number of matches counts.
        case Sorte::texte: {
            // The label's own text, or its row with the text in place of %1.
            const QString texte = QRegularExpression::escape(c.texte.simplified()).replace("\\ ", "\\s+");
            // Escaping turns each space of the text into a backslash and a space, which is then
            // widened to a run of blanks, so the paper may align or wrap the words differently.
            // Three cases follow. An empty pattern searches for the text itself. A pattern with %1
            // searches for the text behind its caption: "on" for str26 must follow "(S2:6) =". Any
            // other pattern is searched as it stands, and the label's text then only decides, by
            // being empty or not, whether the row is expected.
            const QString t = motif.isEmpty() ? texte : motif.contains(QLatin1String("%1")) ? motif.arg(texte) : motif;
            // An empty label, such as an error message that does not apply, asks nothing of the
            // paper.
            if (!c.texte.trimmed().isEmpty() && lignes(t).size() != 1)
                fautes << QStringLiteral("%1: \"%2\" printed %3 times").arg(nom, c.texte).arg(lignes(t).size());
            break;
        }
        case Sorte::choix: {
            // A choice can be printed in two ways, and the second pattern tells which. Without it,
            // the choice has a line of its own that must disappear when it is unchecked, as in a
            // group of options where only the chosen one is printed. With it, the paper has a
            // different line for the unchecked state, for example "yes" against "no".
            const qsizetype oui = lignes(motif).size();
            const QString& non = e->motifNon;
            // Two matches are as wrong as none. For a pattern such as "acceleration enabled" or
            // "Blocking overreach", this also means that the paper may not print both modes
            // together.
            if (c.coche && oui != 1)
                fautes << QStringLiteral("%1 \"%2\" checked: \"%3\" printed %4 times").arg(nom, c.texte, motif).arg(oui);
            if (!c.coche && non.isEmpty() && oui != 0)
                fautes << QStringLiteral("%1 \"%2\" not checked: \"%3\" printed").arg(nom, c.texte, motif);
            // When there is a line for the unchecked state, its single presence is the whole test;
            // the line for the checked state is not looked at again.
            if (!c.coche && !non.isEmpty() && lignes(non).size() != 1)
                fautes << QStringLiteral("%1 \"%2\" not checked: \"%3\" printed %4 times")
                              .arg(nom, c.texte, non)
                              .arg(lignes(non).size());
            break;
        }
        // Not reached, since captions are skipped before the switch; it stands here so that this
        // kind is named among the cases.
        case Sorte::libelle: break;
        }
    }
    return fautes;
}

namespace {

using S = Sorte;

// Captions common to every window: the tab titles, the notes of the ties.
const std::vector<EntreePapier> communes = {
    {R"(TitreOnglet\(\d+\))", S::libelle},
    {R"(note\w*)", S::libelle},
    // The relay's rated current against the line's, told as a gap.
    {"txtInerr", S::valeur, R"(Implemented rated secondary current: desired)"},
};

// The columns are control name, kind, row pattern, rank of the first number, pattern for the
// unchecked state and controlling choice; those left out take their defaults. A box and the label
// beside it often share one row, the box at rank 0 and the label at rank 1. Patterns run through
// the code in parentheses, so that code is not counted as a number. Their wording follows the
// print, "Out of tep" included, since a corrected spelling on one side alone would stop the row
// from being found.
const std::vector<EntreePapier> sa511 = {
    {"Label17", S::libelle},  // the model's name beside OK
    {"chkzone1", S::choix, R"(Program for blocking by out of step \(2002\)\s+out of step blocks the first zone)"},
    {"chktouteszones", S::choix, R"(Program for blocking by out of step \(2002\)\s+out of step blocks any zone)"},
    {"chktoutessauf1", S::choix, R"(Program for blocking by out of step \(2002\)\s+out of step blocks every zone but the first)"},
    {"txtdeltar", S::valeur, R"(Out of tep bandwidth \(2003\))"},
    {"txtderivr", S::valeur, R"(Impedance variation speed \(2004\))"},
    {"txtact", S::valeur, R"(Relay blocking duration \(2005\))"},
    {"txtie", S::valeur, R"(Ie>\s+= minimal earth current \(1602\))"},
    {"lblie", S::valeur, R"(Ie>\s+= minimal earth current \(1602\))", 1},
    {"txtiph", S::valeur, R"(Iph> = minimal phase current \(1621\))"},
    {"lbliph", S::valeur, R"(Iph> = minimal phase current \(1621\))", 1},
    {"txtxv", S::valeur, R"(X\+A = Forward pick up reactance \(1622\))"},
    {"lblXV", S::valeur, R"(X\+A = Forward pick up reactance \(1622\))", 1},
    {"txtxm", S::valeur, R"(X-A = Backward pick up reactance \(1623\))"},
    {"lblXM", S::valeur, R"(X-A = Backward pick up reactance \(1623\))", 1},
    {"txtra1", S::valeur, R"(Ra1 = Phase to phase pick up resistance \(phi < phia\)\(1624\))"},
    {"lblRA1", S::valeur, R"(Ra1 = Phase to phase pick up resistance \(phi < phia\)\(1624\))", 1},
    {"txtra2", S::valeur, R"(Ra2 = Phase to phase pick up resistance \(phi > phia\)\(1625\))"},
    {"lblRA2", S::valeur, R"(Ra2 = Phase to phase pick up resistance \(phi > phia\)\(1625\))", 1},
    {"txtra1e", S::valeur, R"(Ra1e= Phase to earth pick up resistance \(phi <phiae\)\(1626\))"},
    {"lblRA1E", S::valeur, R"(Ra1e= Phase to earth pick up resistance \(phi <phiae\)\(1626\))", 1},
    {"txtra2e", S::valeur, R"(Ra2e= Phase to earth pick up resistance \(phi >phiae\)\(1627\))"},
    {"lblRA2E", S::valeur, R"(Ra2e= Phase to earth pick up resistance \(phi >phiae\)\(1627\))", 1},
    {"txtphia", S::valeur, R"(Phia\(1628\))"},
    {"txtphiae", S::valeur, R"(Phiae\(1629\))"},
    {"txtr1p", S::valeur, R"(R1 = First zone phase to phase resistance \(1301\))"},
    {"lblr1p", S::valeur, R"(R1 = First zone phase to phase resistance \(1301\))", 1},
    {"txtx1", S::valeur, R"(X1 = First zone reactance \(1302\))"},
    {"lblX1", S::valeur, R"(X1 = First zone reactance \(1302\))", 1},
    {"txtr1", S::valeur, R"(R1E = First zone phase to earth resistance\(1303\))"},
    {"lblR1", S::valeur, R"(R1E = First zone phase to earth resistance\(1303\))", 1},
    {"txtro", S::valeur, R"(Ratio R/X)"},
    {"txtr2p", S::valeur, R"(R2 = Second zone phase to phase resistance\(1311\))"},
    {"lblr2p", S::valeur, R"(R2 = Second zone phase to phase resistance\(1311\))", 1},
    {"txtx2", S::valeur, R"(X2 = Second zone reactance\(1312\))"},
    {"lblX2", S::valeur, R"(X2 = Second zone reactance\(1312\))", 1},
    {"txtr2", S::valeur, R"(R2E = Second zone phase to earth resistance\(1313\))"},
    {"lblR2", S::valeur, R"(R2E = Second zone phase to earth resistance\(1313\))", 1},
    {"txtr1bp", S::valeur, R"(R1b = Lengthened 1st zone ph-to-ph resistance\(1401\))"},
    {"lblr1bp", S::valeur, R"(R1b = Lengthened 1st zone ph-to-ph resistance\(1401\))", 1},
    {"txtx1b", S::valeur, R"(X1B = Lengthened 1st zone reactance\(1402\))"},
    {"lblX1B", S::valeur, R"(X1B = Lengthened 1st zone reactance\(1402\))", 1},
    {"txtr1b", S::valeur, R"(R1be = Lengthened 1st zone ph-to-earth resistance \(1403\))"},
    {"lblR1B", S::valeur, R"(R1be = Lengthened 1st zone ph-to-earth resistance \(1403\))", 1},
    {R"(txttempo\(0\))", S::valeur, R"(T1 1ph = first zone timer, phase to earth fault \(1305\))"},
    {R"(txttempo\(1\))", S::valeur, R"(T1 = first zone timer, multiphase fault \(1306\))"},
    {R"(txttempo\(2\))", S::valeur, R"(T2 1ph = second zone timer, phase to earth fault \(1315\))"},
    {R"(txttempo\(3\))", S::valeur, R"(T2 = second zone timer, multiphase fault \(1316\))"},
    {R"(txttempo\(4\))", S::valeur, R"(T1B 1ph = lengthened 1st zone timer, ph-to-earth fault \(1405\))"},
    {R"(txttempo\(5\))", S::valeur, R"(T1B>1ph = lengthened 1st zone timer, multiph. fault \(1406\))"},
    {R"(txttempo\(6\))", S::valeur, R"(timer for tripping by forward pick up \(1203\))"},
    {R"(txttempo\(7\))", S::valeur, R"(timer for tripping by backward pick up \(1204\))"},
    {"chkTéléaction", S::choix, R"(^\s*(acceleration enabled \(2101\)|Blocking overreach)\s*$)", 0, R"(^\s*no signal\s*$)"},
    {"chkportéeréduite", S::choix, R"(^\s*acceleration enabled \(2101\)\s*$)"},
    {"chkportéeétendue", S::choix, R"(^\s*Blocking overreach\s*$)"},
    {"Checkindépendante", S::choix, R"(independent first zone \(2201\)\s+yes)", 0, R"(independent first zone \(2201\)\s+no)"},
    {"Checkblocage", S::choix, R"(blocking on lengthened first zone \(2202\)\s+yes)", 0,
     R"(blocking on lengthened first zone \(2202\)\s+no)"},
    {"txtte", S::valeur, R"(delay extension on signal emission \(2103\))"},
    {"txtts", S::valeur, R"(delay extension on signal reception \(2104\))"},
    {"txttvs", S::valeur, R"(delay extension on blocking signal reception \(2203\))"},
    {"txttve", S::valeur, R"(delay extension on blocking signal emission \(2106\))"},
};

// Several short lines here are also the beginning of longer ones, so they are tied to the whole
// line: "no blocking" must not be counted in "no blocking of the recloser at T2" or the like. The
// measurement rows use one caption under two headings, so the pattern starts at the heading.
// "phase to earth" comes on the next line, and for "phase to phase" one whole line is skipped in
// between.
const std::vector<EntreePapier> epac = {
    {"Lblpiquage", S::texte, R"(^\s*teed line\s*$)"},
    {R"(chkmono\(0\))", S::choix, R"(^\s*Three phase tripping for any step\s*$)"},
    {R"(chkmono\(1\))", S::choix, R"(^\s*Single phase tripping for step 1\s*$)"},
    {R"(chkmono\(2\))", S::choix, R"(^\s*Single phase tripping for steps\s+1 and 2\s*$)"},
    {R"(chkportée\(1\))", S::choix, R"(^\s*No signalling\s*$)"},
    {R"(chkportée\(2\))", S::choix, R"(^\s*permisive underreach\s*$)"},
    {R"(chkportée\(3\))", S::choix, R"(^\s*permissive overreach\s*$)"},
    {R"(chkportée\(4\))", S::choix, R"(^\s*acceleration\s*$)"},
    {R"(chkportée\(5\))", S::choix, R"(^\s*blocking underreach\s*$)"},
    {R"(chkportée\(6\))", S::choix, R"(^\s*blocking overreach\s*$)"},
    {R"(chksignal\(1\))", S::choix, R"(^\s*signal sent on zone 1\s*$)"},
    {R"(chksignal\(2\))", S::choix, R"(^\s*signal sent on zone\s+2\s*$)"},
    {R"(chksignal\(5\))", S::choix, R"(^\s*signal sent on zone\s+5 \(backward\)\s*$)"},
    {"Checkcontact", S::choix, R"(additional switch for emission by forward pick up\s+yes)", 0,
     R"(additional switch for emission by forward pick up\s+no)"},
    {R"(chkhf\(1\))", S::choix, R"(^\s*none\s*$)"},
    {R"(chkhf\(2\))", S::choix, R"(^\s*no blocking\s*$)"},
    {R"(chkhf\(3\))", S::choix, R"(^\s*watch frequency enabled\s*$)"},
    {"txttv", S::valeur, R"(extension of the backward blocking time)"},
    {"txt_rmoc_bt", S::valeur, R"(classic measurement\s*\n\s*phase to earth)"},
    {"txt_rmoc_ht", S::valeur, R"(classic measurement\s*\n\s*phase to earth)", 1},
    {"txt_rbic_bt", S::valeur, R"(classic measurement\s*\n[^\n]*\n\s*phase to phase)"},
    {"txt_rbic_ht", S::valeur, R"(classic measurement\s*\n[^\n]*\n\s*phase to phase)", 1},
    {"txt_rmor_bt", S::valeur, R"(quick measurement\s*\n\s*phase to earth)"},
    {"txt_rmor_ht", S::valeur, R"(quick measurement\s*\n\s*phase to earth)", 1},
    {"txt_rbir_bt", S::valeur, R"(quick measurement\s*\n[^\n]*\n\s*phase to phase)"},
    {"txt_rbir_ht", S::valeur, R"(quick measurement\s*\n[^\n]*\n\s*phase to phase)", 1},
    {R"(txtX\(1\))", S::valeur, R"(First zone reactance)"},
    {"txt_zone1_ht", S::valeur, R"(First zone reactance)", 1},
    {R"(txtX\(2\))", S::valeur, R"(Second zone reactance)"},
    {"txt_zone2_ht", S::valeur, R"(Second zone reactance)", 1},
    {R"(txtX\(3\))", S::valeur, R"(Third zone reactance)"},
    {"txt_zone3_ht", S::valeur, R"(Third zone reactance)", 1},
    {R"(txtX\(4\))", S::valeur, R"(Forward pick up reactance)"},
    {"txt_zone4_ht", S::valeur, R"(Forward pick up reactance)", 1},
    {R"(txtX\(5\))", S::valeur, R"(Backward pick up reactance)"},
    {"txt_zone5_ht", S::valeur, R"(Backward pick up reactance)", 1},
    {"txtro", S::valeur, R"(Ratio R/X\(first zone\) on classic measurement)"},
    {"Check3D5", S::choix, R"(Activation of weak infeed\s+yes)", 0, R"(Activation of weak infeed\s+no)"},
    {"Check3d4", S::choix, R"(blocking on out-of-step\s+yes)", 0, R"(blocking on out-of-step\s+no)"},
    {"Check3D3", S::choix, R"(confirmation by los of voltage\s+yes)", 0, R"(confirmation by los of voltage\s+no)"},
    {"txtvn", S::valeur, R"(threshold loss of voltage)"},
    {R"(weak\(0\))", S::choix, R"(^\s*no tripping\s*$)"},
    {R"(weak\(1\))", S::choix, R"(^\s*single phase tripping\s*$)"},
    {R"(weak\(3\))", S::choix, R"(^\s*three phase tripping\s*$)"},
    // The frame "(pannel waiting for a definition)": boxes that hold no
    // setting of the relay.
    {"txtpho|txtdecl|txtvrmr", S::libelle},
    {"txtsIoIi", S::valeur, R"(detection of the thresholds Io and Ii)"},
    {"txtff", S::valeur, R"(time delay of the alarm fuse melting)"},
    {"Check3D1", S::choix, R"(maintaining of tripping by presence of current\s+yes)", 0,
     R"(maintaining of tripping by presence of current\s+no)"},
    {"txtsm", S::valeur, R"(curent threhold for maintaining)"},
    {"txtsed", S::valeur, R"(Threshold in case of enclosing on a fault)"},
    {"txtpva", S::valeur, R"(Time delay for extension of backward blocking)"},
    {R"(encl\(1\))", S::choix, R"(^\s*no blocking of the recloser\s*$)"},
    {R"(encl\(2\))", S::choix, R"(^\s*blocking of the recloser at T2\s*$)"},
    {R"(encl\(3\))", S::choix, R"(^\s*blocking of the recloser at T3\s*$)"},
    {R"(encl\(4\))", S::choix, R"(^\s*blocking of the recloser at T4\s*$)"},
    {"txt_deltar", S::valeur, R"(Out-of-step bandwidth)"},
    {"txt_deltar_ht", S::valeur, R"(Out-of-step bandwidth)", 1},
    {"Txtdeltaf", S::valeur, R"(Frequency deviation of the band ΔF)"},
    {"txt_tempo", S::valeur, R"(Time delay for unblocking in case of out-of-step)"},
    {"chkindépendante", S::choix, R"(Independent first zone\s+yes)", 0, R"(Independent first zone\s+no)"},
    {"chkemission", S::choix, R"(blocking of the signal sending\s+yes)", 0, R"(blocking of the signal sending\s+no)"},
    {"chkréception", S::choix, R"(blocking of the signal receiving\s+yes)", 0, R"(blocking of the signal receiving\s+no)"},
    {"Chk_ir", S::choix, R"(Unblocking on current threshold Ig\s+yes)", 0, R"(Unblocking on current threshold Ig\s+no)"},
    {"txt_Ir", S::valeur, R"(factor kg of threshold Ig)"},
    {"chk_ip", S::choix, R"(Unblocking on current threshold Imax\s+yes)", 0, R"(Unblocking on current threshold Imax\s+no)"},
    {"txt_Ip", S::valeur, R"(Threshold Imax for unblocking)"},
    {"chk_Ii", S::choix, R"(Unblocking on current threshold Ii\s+yes)", 0, R"(Unblocking on current threshold Ii\s+no)"},
    {"txt_Ii", S::valeur, R"(factor ki of threshold Ii)"},
    {R"(verap\(0\))", S::choix, R"(^\s*no zone is blocked\s*$)"},
    {R"(verap\(1\))", S::choix, R"(^\s*zone 1 unblocked\s*$)"},
    {R"(verap\(2\))", S::choix, R"(^\s*zones 1 et 2 unblocked\s*$)"},
    {R"(verap\(3\))", S::choix, R"(^\s*zones 1, 2 et 3 unblocked\s*$)"},
    {R"(verap\(4\))", S::choix, R"(^\s*any zone is blocked\s*$)"},
    {"txtt1", S::valeur, R"(first step timer)"},
    {"txtt2", S::valeur, R"(second step timer)"},
    {"txtt3", S::valeur, R"(Third\s+step timer)"},
    {"txtt4", S::valeur, R"(Fourth\s+step timer)"},
    {"txtt5", S::valeur, R"(Fifth\s+step timer)"},
};

// Ranks follow the order of the printed row, not that of the window. On the T1 row, txtTA(0) is
// rank 0, TxtT1 rank 1 and txtTA(1) rank 2. On the Ir row the 0.24 belongs to the pattern and is
// not counted; left outside, it would add two numbers and shift the ranks. The out of step rows
// accept 6062 as well as 6562, because the model is checked by the chktype entries. Names
// differing only in case, such as Txtrd_bt and txtRd, are distinct controls.
const std::vector<EntreePapier> pd3a = {
    {"chktype1", S::choix, R"(characteristics\s+PD3A\s+6062)"},
    {"chktype2", S::choix, R"(characteristics\s+PD3A\s+6562)"},
    {"txtX1_bt", S::valeur, R"(desired X1)"},
    {"txtX1_HT", S::valeur, R"(desired X1)", 1},
    {"txtX2_bt", S::valeur, R"(desired X2)"},
    {"txtX2_HT", S::valeur, R"(desired X2)", 1},
    {"txtX3_bt", S::valeur, R"(desired X3)"},
    {"txtX3_HT", S::valeur, R"(desired X3)", 1},
    {"txtX4_bt", S::valeur, R"(desired X4)"},
    {"txtX4_HT", S::valeur, R"(desired X4)", 1},
    {"txtk1", S::valeur, R"(first zone reactance : X1\s+K1 =)"},
    {"txtX1reg_BT", S::valeur, R"(first zone reactance : X1\s+K1 =)", 1},
    {"txtX1reg_HT", S::valeur, R"(first zone reactance : X1\s+K1 =)", 2},
    {"txtm1", S::valeur, R"(M1 =)"},
    {"txtk2", S::valeur, R"(second zone reactance : X2\s+K2 =)"},
    {"txtX2reg_BT", S::valeur, R"(second zone reactance : X2\s+K2 =)", 1},
    {"txtX2reg_HT", S::valeur, R"(second zone reactance : X2\s+K2 =)", 2},
    {"txtm2", S::valeur, R"(M2 =)", 0, {}, "chktype2"},
    {"txtk3", S::valeur, R"(Third zone reactance : X3\s+K3 =)"},
    {"txtX3reg_BT", S::valeur, R"(Third zone reactance : X3\s+K3 =)", 1},
    {"txtX3Reg_HT", S::valeur, R"(Third zone reactance : X3\s+K3 =)", 2},
    {"txtk4", S::valeur, R"(Fourth zone reactance \(backward\): X4\s+K4 =)"},
    {"txtX4reg_BT", S::valeur, R"(Fourth zone reactance \(backward\): X4\s+K4 =)", 1},
    {"txtX4reg_HT", S::valeur, R"(Fourth zone reactance \(backward\): X4\s+K4 =)", 2},
    {"txtrsurx", S::valeur, R"(ratio Rd / X1)"},
    {"txtdeltar", S::valeur, R"(resistive out of step)", 1},
    {"chkpompage", S::choix, R"(PD3A\s+6\d62\s+out of step)", 0, R"(PD3A\s+6\d62\s+no out of step)"},
    {"chkTéléaction", S::choix, R"(^\s*(acceleration|blocking overreach)\s*$)", 0, R"(^\s*no signal\s*$)"},
    {"chkVerrouillage", S::choix, R"(^\s*blocking overreach\s*$)"},
    {"chkaccélération", S::choix, R"(^\s*acceleration\s*$)"},
    {"Txtrd_bt", S::valeur, R"(desired Rd)"},
    {"txtrd_HT", S::valeur, R"(desired Rd)", 1},
    {"txtRd", S::valeur, R"(against the close substation\s+Rd =)"},
    {"txtrreg_BT", S::valeur, R"(against the close substation\s+Rd =)", 1},
    {"txtrreg_HT", S::valeur, R"(against the close substation\s+Rd =)", 2},
    {"Txtteta", S::valeur, R"(Line argument :\s*θ\s+position)", 1},
    {"txtpos_teta", S::valeur, R"(Line argument :\s*θ\s+position)"},
    {"txtir_ht", S::valeur, R"(threshold Ir = 0.24 \* In =)", 1},
    {"txtko_reg", S::valeur, R"(Earth factor: ko\s+Ko1 =)", 1},
    {"txtko1", S::valeur, R"(Earth factor: ko\s+Ko1 =)"},
    {"txtko2", S::valeur, R"(Ko2 =)"},
    {"TxtT1", S::valeur, R"(1st step: T1\s+T1 =)", 1},
    {R"(txtTA\(0\))", S::valeur, R"(1st step: T1\s+T1 =)"},
    {R"(txtTA\(1\))", S::valeur, R"(1st step: T1\s+T1 =)", 2},
    {"txtT2", S::valeur, R"(2nd step: T2\s+T2 =)", 1},
    {"txtTB", S::valeur, R"(2nd step: T2\s+T2 =)"},
    {"txtT3", S::valeur, R"(3rd step: T3\s+T3 =)", 1},
    {"txtTC", S::valeur, R"(3rd step: T3\s+T3 =)"},
    {"txtT4", S::valeur, R"(4th step: T4\s+T4 =)", 1},
    {"txtTD", S::valeur, R"(4th step: T4\s+T4 =)"},
};

// The blank that closes the two ΔR patterns stops "= 6" from matching a longer number such as 60.
// Codes keep their opening parenthesis for a like reason: "(C) =" is not found inside "(TC) =".
// chkTéléaction accepts the signalling channel line whatever it says, and leaves the yes or no at
// its end to chkDoublée. txtko and txtpKo are two controls read against the same printed number.
const std::vector<EntreePapier> pds = {
    {"txtX", S::valeur, R"(First zone reactance : X1\s+\(X\) =)"},
    {"txtX1_bt", S::valeur, R"(First zone reactance : X1\s+\(X\) =)", 1},
    {"txtX1_HT", S::valeur, R"(First zone reactance : X1\s+\(X\) =)", 2},
    {"txtC", S::valeur, R"(\(C\) =)"},
    {"txtK2", S::valeur, R"(Second zone reactance : X2\s+\(K2\) =)"},
    {"txtX2_bt", S::valeur, R"(Second zone reactance : X2\s+\(K2\) =)", 1},
    {"txtX2_HT", S::valeur, R"(Second zone reactance : X2\s+\(K2\) =)", 2},
    {"txtK3", S::valeur, R"(Third zone reactance : X3\s+\(K3\) =)"},
    {"txtX3_bt", S::valeur, R"(Third zone reactance : X3\s+\(K3\) =)", 1},
    {"txtX3_HT", S::valeur, R"(Third zone reactance : X3\s+\(K3\) =)", 2},
    {"txtX4", S::valeur, R"(Fourth zone reactance \(amont\): X4\s+\(X4\) =)"},
    {"txtX4_bt", S::valeur, R"(Fourth zone reactance \(amont\): X4\s+\(X4\) =)", 1},
    {"txtX4_HT", S::valeur, R"(Fourth zone reactance \(amont\): X4\s+\(X4\) =)", 2},
    {"txtrxo", S::valeur, R"(Ratio R / X1)"},
    {"txtrd", S::valeur, R"(against the close substation\s+\(Rd\) =)"},
    {"txtRd_bt", S::valeur, R"(against the close substation\s+\(Rd\) =)", 1},
    {"txtRd_HT", S::valeur, R"(against the close substation\s+\(Rd\) =)", 2},
    {"txtko|txtpKo", S::valeur, R"(Eath factor: ko\s+\(Ko\) =)"},
    {"txtPTETA", S::valeur, R"(Line argument: θ\s+\(θ ?\) =)"},
    {"txtteta", S::valeur, R"(Line argument: θ\s+\(θ ?\) =)", 1},
    {R"(chkdelta\(6\))", S::choix, R"(\(ΔR\) = 6\s)"},
    {R"(chkdelta\(12\))", S::choix, R"(\(ΔR\) = 12\s)"},
    {"chkTéléaction", S::choix, R"(^\s*doubled signalling channel)", 0, R"(^\s*no signal\s*$)"},
    {"chkDoublée", S::choix, R"(doubled signalling channel\s+yes)", 0, R"(doubled signalling channel\s+no)"},
    {"chkAccélération", S::choix, R"(^\s*Acceleration\s*$)"},
    {"chkVerrouillage", S::choix, R"(^\s*blocking overreach\s*$)"},
    {"txtt1", S::valeur, R"(1st step:\s+TA\s+\(TA\) =)", 1},
    {"txtTA", S::valeur, R"(1st step:\s+TA\s+\(TA\) =)"},
    {"txtt2r", S::valeur, R"(quick 2e step:\s+TB\s+\(TB\) =)", 1},
    {"txtTB", S::valeur, R"(quick 2e step:\s+TB\s+\(TB\) =)"},
    {"txtt2n", S::valeur, R"(normal 2e step: TC\s+\(TC\) =)", 1},
    {"txtTC", S::valeur, R"(normal 2e step: TC\s+\(TC\) =)"},
    {"txtt3", S::valeur, R"(3e and 4e step: TD\s+\(TD\) =)", 1},
    {"txtTD", S::valeur, R"(3e and 4e step: TD\s+\(TD\) =)"},
};

// The kind ecrit is used for labels that must agree with the paper to the last written digit. The
// look-behind in "a1 =" and "a2 =" keeps these rows from being found again inside "Pa1 =" and "Pa2
// =". "desired argument" is accepted only before blanks and a digit, which sets it apart from
// "desired argument Θ" of the PSEL rows; being a look-ahead, it leaves the digit in the rest to be
// read. The PSEL values are compared only while chkpsel(0) is checked.
const std::vector<EntreePapier> pxlc = {
    {"erreur", S::texte},
    {"txtN1", S::valeur, R"(First zone reactance : X1\s+N1 =)"},
    {"txtX1reg_BT", S::ecrit, R"(First zone reactance : X1\s+N1 =)", 1},
    {"txtX1Reg_HT", S::ecrit, R"(First zone reactance : X1\s+N1 =)", 2},
    {"txta1", S::valeur, R"((?<!P)a1 =)"},
    {"txtPA1", S::valeur, R"(Pa1 =)"},
    {"txtX1_bt", S::valeur, R"(^\s*desired X1)"},
    {"txtX1_HT", S::ecrit, R"(^\s*desired X1)", 1},
    {"txtN2", S::valeur, R"(Second zone reactance : X2\s+N2 =)"},
    {"txtX2reg_BT", S::ecrit, R"(Second zone reactance : X2\s+N2 =)", 1},
    {"txtX2Reg_HT", S::ecrit, R"(Second zone reactance : X2\s+N2 =)", 2},
    {"txta2", S::valeur, R"((?<!P)a2 =)"},
    {"txtPA2", S::valeur, R"(Pa2 =)"},
    {"txtX2_bt", S::valeur, R"(^\s*desired X2)"},
    {"txtX2_HT", S::ecrit, R"(^\s*desired X2)", 1},
    {"txtN4", S::valeur, R"(Forward pick up : X4\s+\(N4\) =)"},
    {"txtX4reg_BT", S::ecrit, R"(Forward pick up : X4\s+\(N4\) =)", 1},
    {"txtX4Reg_HT", S::ecrit, R"(Forward pick up : X4\s+\(N4\) =)", 2},
    {"txtX4_bt", S::valeur, R"(desired X4)"},
    {"txtX4_HT", S::ecrit, R"(desired X4)", 1},
    {"txtX5reg_BT", S::ecrit, R"(Backward pick up : X5=k5\*X4)"},
    {"txtX5Reg_HT", S::ecrit, R"(Backward pick up : X5=k5\*X4)", 1},
    {"txtX5_bT", S::ecrit, R"(desired X5)"},
    {"txtX5_HT", S::ecrit, R"(desired X5)", 1},
    {"txtk5", S::valeur, R"(Factor k5\s+\(K5\) =)"},
    {"txtpk5", S::valeur, R"(Factor k5\s+\(K5\) =)", 1},
    {"lblLienX2", S::libelle},
    {"txtPir", S::valeur, R"(Residual current threshold : ir\s+\(I\) =)"},
    {"txtir_réglé", S::valeur, R"(Residual current threshold : ir\s+\(I\) =)", 1},
    {"txtir", S::valeur, R"(desired ir)"},
    {"txtPko", S::valeur, R"(Earth factor : ko\s+\(K\) =)"},
    {"txtko_réglé", S::valeur, R"(Earth factor : ko\s+\(K\) =)", 1},
    {"txtko", S::valeur, R"(desired ko)"},
    {"txtPTETA", S::valeur, R"(Line argument :φ\s+\(φ ?\) =)"},
    {"txtTETA_réglé", S::valeur, R"(Line argument :φ\s+\(φ ?\) =)", 1},
    {"txtteta", S::valeur, R"(^\s*desired argument(?= +\d))"},
    {"txtdelta", S::valeur, R"(out of step bandwidth : ΔX\s+ΔX =)"},
    {"txtlargeBT", S::valeur, R"(out of step bandwidth : ΔX\s+ΔX =)", 1},
    {"txtlargeHT", S::valeur, R"(out of step bandwidth : ΔX\s+ΔX =)", 2},
    {"chkTéléaction", S::choix, R"(^\s*(Acceleration|Blocking overreach)\s*$)", 0, R"(^\s*no signal\s*$)"},
    {"chkAccélération", S::choix, R"(^\s*Acceleration\s*$)"},
    {"chkVerrouillage", S::choix, R"(^\s*Blocking overreach\s*$)"},
    {"txtQLDS6", S::valeur, R"(Carte QLD : S6 must have the position)"},
    {"txtPT1", S::valeur, R"(1st step timer\s+\(T1\) =)"},
    {"txtt1reg", S::valeur, R"(1st step timer\s+\(T1\) =)", 1},
    {"txtPT2", S::valeur, R"(2nd step timer\s+\(T2\) =)"},
    {"txtT2Reg", S::valeur, R"(2nd step timer\s+\(T2\) =)", 1},
    {"txtS6", S::valeur, R"(\(S6\) =)"},
    {"txtPT3", S::valeur, R"(Forward pick up timer\s+\(T3\) =)"},
    {"txtT3Reg", S::valeur, R"(Forward pick up timer\s+\(T3\) =)", 1},
    {"txtPT4", S::valeur, R"(Backward pick up timer\s+\(T4\) =)"},
    {"txtT4Reg", S::valeur, R"(Backward pick up timer\s+\(T4\) =)", 1},
    {"txtt1dés", S::valeur, R"(1st step timer[^\n]*\n\s*desired)"},
    {"txtt2dés", S::valeur, R"(2nd step timer[^\n]*\n[^\n]*\(S6\)[^\n]*\n\s*desired)"},
    {"txtt3dés", S::valeur, R"(Forward pick up timer[^\n]*\n\s*desired)"},
    {"txtt4dés", S::valeur, R"(Backward pick up timer[^\n]*\n\s*desired)"},
    {R"(chkpsel\(0\))", S::choix, R"(Setting of PSEL 3002)"},
    {R"(chkpsel\(1\))", S::libelle},  // "Cancel": the accessory's page is not printed
    {"txtPselrc1", S::valeur, R"(Forward pick up\s+\(rc1\) =)", 0, "", "chkpsel(0)"},
    {"txtpselxavalregbt", S::ecrit, R"(Forward pick up\s+\(rc1\) =)", 1, "", "chkpsel(0)"},
    {"pselxavalreght", S::ecrit, R"(Forward pick up\s+\(rc1\) =)", 2, "", "chkpsel(0)"},
    {"txtpselrc2", S::valeur, R"(\(rc2\) =)", 0, "", "chkpsel(0)"},
    {"txtpselxavaldésbt", S::valeur, R"(desired forward pick up)", 0, "", "chkpsel(0)"},
    {"pselxavaldésht", S::ecrit, R"(desired forward pick up)", 1, "", "chkpsel(0)"},
    {"pselrc3", S::valeur, R"(Backward pick up\s+\(rc3\) =)", 0, "", "chkpsel(0)"},
    {"txtpselxamontregbt", S::ecrit, R"(Backward pick up\s+\(rc3\) =)", 1, "", "chkpsel(0)"},
    {"pselxamontreght", S::ecrit, R"(Backward pick up\s+\(rc3\) =)", 2, "", "chkpsel(0)"},
    {"txtpselxamontdésbt", S::valeur, R"(desired backward pick up)", 0, "", "chkpsel(0)"},
    {"pselxamontdésht", S::ecrit, R"(desired backward pick up)", 1, "", "chkpsel(0)"},
    {"txtpselrc4", S::valeur, R"(Resistance\s+rc4 =)", 0, "", "chkpsel(0)"},
    {"txtpselrregbt", S::ecrit, R"(Resistance\s+rc4 =)", 1, "", "chkpsel(0)"},
    {"txtpselrreght", S::ecrit, R"(Resistance\s+rc4 =)", 2, "", "chkpsel(0)"},
    {"txtpselrdésbt", S::valeur, R"(desired resistance)", 0, "", "chkpsel(0)"},
    {"txtpselrdésht", S::ecrit, R"(desired resistance)", 1, "", "chkpsel(0)"},
    {"txtpselrc5", S::valeur, R"(argumentΘ\s+rc5 =)", 0, "", "chkpsel(0)"},
    {"txtpseltetareg", S::valeur, R"(argumentΘ\s+rc5 =)", 1, "", "chkpsel(0)"},
    {"txtpseltetadés", S::valeur, R"(desired argument Θ)", 0, "", "chkpsel(0)"},
    {"pselrc6", S::valeur, R"(Timer\s+rc6 =)", 0, "", "chkpsel(0)"},
    {"txtpseltemporeg", S::valeur, R"(Timer\s+rc6 =)", 1, "", "chkpsel(0)"},
    {"txtpseltempodés", S::valeur, R"(desired timer)", 0, "", "chkpsel(0)"},
};

// Three desired values stand on one printed line. The pattern for each runs up to its own caption,
// "ko =", "argument =" or "ir =", so that all three can be read at rank 0. The two band width rows
// depend on chkPompage and are left alone when it is unchecked. For the second timer the desired
// value is sought on the line after the caption, while the pxlc table has to step over a line with
// (S6) first.
const std::vector<EntreePapier> pxlp = {
    {"Erreur", S::texte},
    // The frame that mends a setting out of the device's reach: what it
    // chooses shows in the boxes.
    {R"(chkab\(\d+\)|chkk5\(\d+\)|chkdelta\(\d+\))", S::libelle},
    {"txtPko", S::valeur, R"(earth factor : Ko\s+\(K\) =)"},
    {"txtko_réglé", S::valeur, R"(earth factor : Ko\s+\(K\) =)", 1},
    {"txtko", S::valeur, R"(desired\s+ko =)"},
    {"txtdelta", S::valeur, R"(Delta\s+\(Δ\) =)"},
    {"txtlargeBT", S::valeur, R"(^\s*band width)", 0, "", "chkPompage"},
    {"txtlargeHT", S::valeur, R"(^\s*band width)", 1, "", "chkPompage"},
    {"txtPTETA", S::valeur, R"(Line set argument :θ\s+\(θ ?\) =)"},
    {"txtTETA_réglé", S::valeur, R"(Line set argument :θ\s+\(θ ?\) =)", 1},
    {"txtteta", S::valeur, R"(desired\s+ko =[^\n]*argument =)"},
    {"txtPir", S::valeur, R"(Residual current threshold : ir\s+\(I\) =)"},
    {"txtir_réglé", S::valeur, R"(Residual current threshold : ir\s+\(I\) =)", 1},
    {"txtir", S::valeur, R"(desired\s+ko =[^\n]*ir =)"},
    {"txtab", S::valeur, R"(Ratio a/b\s+\(a/b\) =)", 1},
    {"txtg", S::valeur, R"(zero sequence relay compounding)"},
    {"txtN1", S::valeur, R"(First zone reactance : X1\s+N1 =)"},
    {"txtX1reg_BT", S::ecrit, R"(First zone reactance : X1\s+N1 =)", 1},
    {"txtX1Reg_HT", S::ecrit, R"(First zone reactance : X1\s+N1 =)", 2},
    {"txta1", S::valeur, R"(desired X1\s+\(a1\) =)"},
    {"txtx1_bt", S::valeur, R"(desired X1\s+\(a1\) =)", 1},
    {"txtX1_HT", S::ecrit, R"(desired X1\s+\(a1\) =)", 2},
    {"txtN2", S::valeur, R"(Second zone reactance : X2\s+N2 =)"},
    {"txtX2reg_BT", S::ecrit, R"(Second zone reactance : X2\s+N2 =)", 1},
    {"txtX2Reg_HT", S::ecrit, R"(Second zone reactance : X2\s+N2 =)", 2},
    {"txta2", S::valeur, R"(desired X2\s+\(a2\) =)"},
    {"txtx2_bt", S::valeur, R"(desired X2\s+\(a2\) =)", 1},
    {"txtX2_HT", S::ecrit, R"(desired X2\s+\(a2\) =)", 2},
    {"txtN3", S::valeur, R"(Third zone reactance : X3\s+N3 =)"},
    {"txtX3reg_BT", S::ecrit, R"(Third zone reactance : X3\s+N3 =)", 1},
    {"txtX3reg_HT", S::ecrit, R"(Third zone reactance : X3\s+N3 =)", 2},
    {"txta3", S::valeur, R"(desired X3\s+\(a3\) =)"},
    {"txtx3_bt", S::valeur, R"(desired X3\s+\(a3\) =)", 1},
    {"txtX3_HT", S::ecrit, R"(desired X3\s+\(a3\) =)", 2},
    {"lblLienX2|lblLienX3|lblLienX5", S::libelle},
    {"chkPompage", S::choix, R"(Out of step\s+yes)", 0, R"(Out of step\s+no)"},
    {"txtN4", S::valeur, R"(Forward pick up : X4\s+\(N4\) =)"},
    {"txtX4reg_BT", S::ecrit, R"(Forward pick up : X4\s+\(N4\) =)", 1},
    {"txtX4Reg_HT", S::ecrit, R"(Forward pick up : X4\s+\(N4\) =)", 2},
    {"txtX4_bt", S::valeur, R"(desired X4)"},
    {"txtX4_HT", S::ecrit, R"(desired X4)", 1},
    {"txtk5", S::valeur, R"(Factor k5\s+\(K5\) =)"},
    {"txtpk5", S::valeur, R"(Factor k5\s+\(K5\) =)", 1},
    {"txtX5reg_BT", S::ecrit, R"(Backward multiphase pick up : X5)"},
    {"txtX5Reg_HT", S::ecrit, R"(Backward multiphase pick up : X5)", 1},
    {"txtX5_bt", S::valeur, R"(desired X5)"},
    {"txtX5_HT", S::ecrit, R"(desired X5)", 1},
    {"chkTéléaction", S::choix, R"(Doubled signalling channel)", 0, R"(^\s*no signal\s*$)"},
    {"chkDoublée", S::choix, R"(Doubled signalling channel\s+yes)", 0, R"(Doubled signalling channel\s+no)"},
    {"chkAccélération", S::choix, R"(^\s*Acceleration\s*$)"},
    {"chkVerrouillage", S::choix, R"(^\s*Blocking overreach\s*$)"},
    {"txtPT1", S::valeur, R"(First step timer\s+\(T1\) =)"},
    {"txtT1Reg", S::valeur, R"(First step timer\s+\(T1\) =)", 1},
    {"txtT1dés", S::valeur, R"(First step timer[^\n]*\n\s*desired)"},
    {"txtPT2", S::valeur, R"(2nd step timer\s+\(T2\) =)"},
    {"txtT2Reg", S::valeur, R"(2nd step timer\s+\(T2\) =)", 1},
    {"txtS6", S::valeur, R"(S6 =)"},
    {"txtT2dés", S::valeur, R"(2nd step timer[^\n]*\n\s*desired)"},
    {"txtPT3", S::valeur, R"(3rd step timer\s+\(T3\) =)"},
    {"txtT3Reg", S::valeur, R"(3rd step timer\s+\(T3\) =)", 1},
    {"txtT3dés", S::valeur, R"(3rd step timer[^\n]*\n\s*desired)"},
    {"txtPT4", S::valeur, R"(Forward pick up timer\s+\(T4\) =)"},
    {"txtT4Reg", S::valeur, R"(Forward pick up timer\s+\(T4\) =)", 1},
    {"txtT4dés", S::valeur, R"(Forward pick up timer[^\n]*\n\s*desired)"},
    {"txtPT5", S::valeur, R"(Backward pick up timer\s+\(T5\) =)"},
    {"txtT5Reg", S::valeur, R"(Backward pick up timer\s+\(T5\) =)", 1},
    {"txtT5dés", S::valeur, R"(Backward pick up timer[^\n]*\n\s*desired)"},
};

// Choices are recognised by the code after a keyword, closed by a blank so that a longer code does
// not match. The codes do not follow the names: chk_Zone1 goes with 2, chk_zone2 with 3, and
// chk_MiseEnRoute with 1. For SPIR, SPII and SPIF the first number is the flag 1 or 0, hence rank
// 1 for the threshold. TEMPO occurs with different captions after its value, so a look-ahead
// checks the caption without consuming the value. In txtfxl the pattern ends after the "j", which
// leaves the reactance as the first number.
const std::vector<EntreePapier> pxln = {
    {"Label15|Label29", S::libelle},
    {"txt_deltar", S::valeur, R"(^\s*Out of step bandwidth)"},
    {"Txtdeltaf", S::valeur, R"(Frequency deviation of the out-of-step band ΔF)"},
    {"txt_tempo", S::valeur, R"(\*\*TEMPO(?=\s+\S+\s+blocking suppression delay))"},
    {"chk_Aucune", S::choix, R"(\*\*VERPOMP\s+0\s)"},
    {"chk_Zone1", S::choix, R"(\*\*VERPOMP\s+2\s)"},
    {"chk_zone2", S::choix, R"(\*\*VERPOMP\s+3\s)"},
    {"chk_Zone3", S::choix, R"(\*\*VERPOMP\s+4\s)"},
    {"chk_MiseEnRoute", S::choix, R"(\*\*VERPOMP\s+1\s)"},
    {"chkEmission", S::choix, R"(\*\*VERETEL\s+1\s)", 0, R"(\*\*VERETEL\s+0\s)"},
    {"chkRéception", S::choix, R"(\*\*VERRTEL\s+1\s)", 0, R"(\*\*VERRTEL\s+0\s)"},
    {"chk_Io", S::choix, R"(\*\*SPIR\s+1\s+yes)", 0, R"(\*\*SPIR\s+0\s+no)"},
    {"txt_Io", S::valeur, R"(\*\*SPIR)", 1},
    {"chk_Ii", S::choix, R"(\*\*SPII\s+1\s+yes)", 0, R"(\*\*SPII\s+0\s+no)"},
    {"txt_Ii", S::valeur, R"(\*\*SPII)", 1},
    {"chk_Ip", S::choix, R"(\*\*SPIF\s+1\s+yes)", 0, R"(\*\*SPIF\s+0\s+no)"},
    {"txt_Ip", S::valeur, R"(\*\*SPIF)", 1},
    {"txt_rmoc_bt", S::valeur, R"(slow measurement\s*\n\s*phase to earth loop)"},
    {"txt_Rmoc_HT", S::valeur, R"(slow measurement\s*\n\s*phase to earth loop)", 1},
    {"txt_rbic_bt", S::valeur, R"(slow measurement\s*\n[^\n]*\n\s*phase to phase loop)"},
    {"txt_Rbic_HT", S::valeur, R"(slow measurement\s*\n[^\n]*\n\s*phase to phase loop)", 1},
    {"txt_rmor_bt", S::valeur, R"(quick measurement\s*\n\s*phase to earth loop)"},
    {"txt_Rmor_HT", S::valeur, R"(quick measurement\s*\n\s*phase to earth loop)", 1},
    {"txt_rbir_bt", S::valeur, R"(quick measurement\s*\n[^\n]*\n\s*phase to phase loop)"},
    {"txt_Rbir_HT", S::valeur, R"(quick measurement\s*\n[^\n]*\n\s*phase to phase loop)", 1},
    {R"(txtX\(1\))", S::valeur, R"(First zone reactance)", 2},
    {R"(txtX\(2\))", S::valeur, R"(Second zone reactance)", 2},
    {R"(txtX\(3\))", S::valeur, R"(Third zone reactance)", 2},
    {R"(txtX\(4\))", S::valeur, R"(Forward pick up reactance)", 2},
    {R"(txtX\(5\))", S::valeur, R"(Backward pick up reactance)", 2},
    {R"(lblLienX\(\d\))", S::libelle},
    // The line's reactance: the one section's on the line page, else a row
    // of its own beside the zones.
    {"txtfxl", S::valeur, R"(Length\s+:[^\n]*Zd :\s*[-\d,]+\s*\+\s*j|^\s*Positive sequence line reactance)"},
    {"txtro", S::valeur, R"(Ratio R/X on the limit of first zone reach \(classic\))"},
    {"txtT1", S::valeur, R"(^\s*First step timer)"},
    {"txtT2", S::valeur, R"(^\s*Second step timer)"},
    {"txtT3", S::valeur, R"(^\s*3rd step timer)"},
    {"txtT4", S::valeur, R"(^\s*4th step timer)"},
    {"chkTéléaction", S::choix, R"(\*\*TYPE\s+(PRS|PEV)\s)", 0, R"(\*\*TYPE\s+PAS\s)"},
    {"chkPortéeRéduite", S::choix, R"(\*\*TYPE\s+PRS\s)"},
    {"chkPortéeEtendue", S::choix, R"(\*\*TYPE\s+PEV\s)"},
    {"chkDéclenchementRapide", S::choix,
     R"(Quick tripping on multiphase fault in the second zone and loss of carrier\s+yes)", 0,
     R"(Quick tripping on multiphase fault in the second zone and loss of carrier\s+no)"},
    {"chkSignal1", S::choix, R"(\*\*EMISSIO\s+EZ1\s)"},
    {"chkSignal2", S::choix, R"(\*\*EMISSIO\s+EZ2\s)"},
    {"chkmaître", S::choix, R"(\*\*TYPE\s+2\s)"},
    {"chkEsclave", S::choix, R"(\*\*TYPE\s+3\s)"},
    {"txtTd", S::valeur, R"(\*\*TEMPO(?=\s+\S+\s+delay for maintaining))"},
    {"chkCapacitif", S::choix, R"(\*REDUC\s+1\s)"},
    {"chkInductif", S::choix, R"(\*REDUC\s+0\s)"},
    {"chkPasMono", S::choix, R"(\*DECL\s+BAN1\s)"},
    {"chkMono12", S::choix, R"(\*DECL\s+BAN2\s)"},
    {"chkMonoTout", S::choix, R"(\*DECL\s+MONO\s)"},
};

// The desired first step row holds a switch position before its time. The pattern takes "on" or
// "off" along if present, and allows only spaces and tabs before it, so that it cannot run on to
// the next line. The positions themselves are checked by str26 to str28, whose label text replaces
// %1. The RGZ30 row serves three controls: the 1 or 2 after (X1) decides between chkrgza and
// chkrgzb, and the time after it is rank 1 for txtTReg.
const std::vector<EntreePapier> razoa = {
    {"txtX1_bt", S::valeur, R"(desired X1)"},
    {"txtX1_HT", S::valeur, R"(desired X1)", 1},
    {"txtX2_bt", S::valeur, R"(desired X2)"},
    {"txtX2_HT", S::valeur, R"(desired X2)", 1},
    {"txtx3_bt", S::valeur, R"(desired X3)"},
    {"txtX3_HT", S::valeur, R"(desired X3)", 1},
    {"txtr1_bt", S::valeur, R"(desired R1)"},
    {"txtR1_HT", S::valeur, R"(desired R1)", 1},
    {"txta", S::valeur, R"(Common zone parameters\s+a=)"},
    {"txtb", S::valeur, R"(b=)"},
    {"txtP1", S::valeur, R"(First zone reactance : X1\s+p1=)"},
    {"txtX1reg_BT", S::valeur, R"(First zone reactance : X1\s+p1=)", 1},
    {"txtX1Reg_HT", S::valeur, R"(First zone reactance : X1\s+p1=)", 2},
    {"txtP2", S::valeur, R"(Second zone reactance : X2\s+p2=)"},
    {"txtX2reg_BT", S::valeur, R"(Second zone reactance : X2\s+p2=)", 1},
    {"txtX2Reg_HT", S::valeur, R"(Second zone reactance : X2\s+p2=)", 2},
    {"txtp3", S::valeur, R"(Third zone reactance : X3\s+p3=)"},
    {"txtX3reg_BT", S::valeur, R"(Third zone reactance : X3\s+p3=)", 1},
    {"txtX3reg_HT", S::valeur, R"(Third zone reactance : X3\s+p3=)", 2},
    {"txtR1reg_BT", S::valeur, R"(First zone resistance : R1)"},
    {"txtR1reg_HT", S::valeur, R"(First zone resistance : R1)", 1},
    {"txtR2reg_BT", S::valeur, R"(Second zone resistance : R2)"},
    {"txtR2reg_HT", S::valeur, R"(Second zone resistance : R2)", 1},
    {"txtR3reg_BT", S::valeur, R"(Third zone resistance : R3)"},
    {"txtR3reg_HT", S::valeur, R"(Third zone resistance : R3)", 1},
    {"lblLienZones|lblLienD", S::libelle},
    {"chkPompage", S::choix, R"(the out of step is enabled)", 0, R"(the out of step is not enabled)"},
    {"txtm", S::valeur, R"(out of step parameter Z2 :\s+m\s*=)"},
    {"txtZ2reg_BT", S::valeur, R"(out of step parameter Z2 :\s+m\s*=)", 1},
    {"txtZ2reg_HT", S::valeur, R"(out of step parameter Z2 :\s+m\s*=)", 2},
    {"txtz2_bt", S::valeur, R"(desired Z2\s+d =)", 1},
    {"txtZ2_HT", S::valeur, R"(desired Z2\s+d =)", 2},
    {"txtd", S::valeur, R"(desired Z2\s+d =)"},
    {"txtq1", S::valeur, R"(q =)"},
    {"txtq2", S::valeur, R"(q =)", 1},
    // A refused q1 and its note.
    {R"(txtWerr|txtq1err\(\d\))", S::libelle},
    {"chkmrc", S::choix, R"(^\s*circular characteristic\s*$)"},
    {"chkmrl", S::choix, R"(^\s*modified lens characteristic\s*$)"},
    {R"(chktet\(60\))", S::choix, R"(phase to phase fault: 60°)"},
    {R"(chktet\(75\))", S::choix, R"(phase to phase fault: 75°)"},
    {"txtAA", S::valeur, R"(Forward pick up : Zf\s+A\s*=)"},
    {"txtZfreg_BT", S::valeur, R"(Forward pick up : Zf\s+A\s*=)", 1},
    {"txtZfreg_HT", S::valeur, R"(Forward pick up : Zf\s+A\s*=)", 2},
    {"txtBB", S::valeur, R"(desired Zf\s+B\s*=)"},
    {"txtZf_bt", S::valeur, R"(desired Zf\s+B\s*=)", 1},
    {"txtZf_HT", S::valeur, R"(desired Zf\s+B\s*=)", 2},
    {"txtDD", S::valeur, R"(Backward pick up : Zr\s+D\s*=)"},
    {"txtZrreg_BT", S::valeur, R"(Backward pick up : Zr\s+D\s*=)", 1},
    {"txtZrreg_HT", S::valeur, R"(Backward pick up : Zr\s+D\s*=)", 2},
    {"txtZr_bt", S::valeur, R"(desired Zr\s+Dmini =)", 1},
    {"txtZr_HT", S::valeur, R"(desired Zr\s+Dmini =)", 2},
    {"txtdmini", S::valeur, R"(desired Zr\s+Dmini =)"},
    {"chkTéléaction", S::choix, R"(^\s*(Acceleration|Blocking overreach)\s*$)", 0, R"(^\s*No signal\s*$)"},
    {"chkac", S::choix, R"(^\s*Acceleration\s*$)"},
    {"chkver", S::choix, R"(^\s*Blocking overreach\s*$)"},
    {"txtJo", S::valeur, R"(Residual current threshold : ir\s+\(Jo\) =)"},
    {"txt_io", S::valeur, R"(Residual current threshold : ir\s+\(Jo\) =)", 1},
    {"txt_y", S::valeur, R"(earth factor : Ko\s+\(Y\) =)"},
    {"txt_koprot", S::valeur, R"(earth factor : Ko\s+\(Y\) =)", 1},
    {"txtt1dés", S::valeur, R"(First step timer[^\n]*\n\s*desired\s+\(S2:7\) =[ \t]*(on|off)?)"},
    {"txtt1reg", S::valeur, R"(First step timer\s+\(S2:6\) =)", 0},
    {"str26", S::texte, R"(\(S2:6\) =\s+%1)"},
    {"str27", S::texte, R"(\(S2:7\) =\s+%1)"},
    {"str28", S::texte, R"(\(S2:8\) =\s+%1)"},
    {"txtPT2", S::valeur, R"(2nd step timer\s+\(T2\) =)"},
    {"txtT2Reg", S::valeur, R"(2nd step timer\s+\(T2\) =)", 1},
    {"txtt2dés", S::valeur, R"(2nd step timer[^\n]*\n\s*desired)"},
    {"txtPT3", S::valeur, R"(3rd step timer\s+\(T3\) =)"},
    {"txtT3Reg", S::valeur, R"(3rd step timer\s+\(T3\) =)", 1},
    {"txtt3dés", S::valeur, R"(3rd step timer[^\n]*\n\s*desired)"},
    {"txtPT4", S::valeur, R"(Backward pick up timer\s+\(T4\) =)"},
    {"txtT4Reg", S::valeur, R"(Backward pick up timer\s+\(T4\) =)", 1},
    {"txtt4dés", S::valeur, R"(Backward pick up timer[^\n]*\n\s*desired)"},
    {"chkrgza", S::choix, R"(Tripping timer of relay RGZ30\s+\(X1\) =\s+1)"},
    {"chkrgzb", S::choix, R"(Tripping timer of relay RGZ30\s+\(X1\) =\s+2)"},
    {"txtTReg", S::valeur, R"(Tripping timer of relay RGZ30\s+\(X1\) =)", 1},
};

// Capitals count in these captions: "first zone earth factor" and "Third zone earth factor" are
// each written as the paper has them. chkmono accepts either permission, for it stops at "allowed
// on first"; chkZone12 and chkzone1 then tell the two apart by the words that follow.
// chkTéléaction allows more text after "Blocking overreach", whereas chkPortéeEtendue wants the
// line to end there.
const std::vector<EntreePapier> rel100 = {
    {"chkPompage", S::choix, R"(^\s*out of step enabled\s*$)", 0, R"(^\s*out of step disabled\s*$)"},
    {"txtrn1", S::valeur, R"(first zone phase to earth resistance)"},
    {"lblRN1", S::valeur, R"(first zone phase to earth resistance)", 1},
    {"txtr1", S::valeur, R"(first zone multiphase resistance)"},
    {"lblR1", S::valeur, R"(first zone multiphase resistance)", 1},
    {"txtx1", S::valeur, R"(First zone reactance)"},
    {"lblX1", S::valeur, R"(First zone reactance)", 1},
    {"txtkn1", S::valeur, R"(first zone earth factor)"},
    {"txtrn2", S::valeur, R"(Second zone phase to earth resistance)"},
    {"lblRN2", S::valeur, R"(Second zone phase to earth resistance)", 1},
    {"txtr2", S::valeur, R"(Second zone multiphase resistance)"},
    {"lblR2", S::valeur, R"(Second zone multiphase resistance)", 1},
    {"txtx2", S::valeur, R"(Second zone reactance)"},
    {"lblX2", S::valeur, R"(Second zone reactance)", 1},
    {"txtkn2", S::valeur, R"(second zone earth factor)"},
    {"txtrn3", S::valeur, R"(Resistive limit of phase to earth forward pick up)"},
    {"lblRN3", S::valeur, R"(Resistive limit of phase to earth forward pick up)", 1},
    {"txtr3", S::valeur, R"(Resistive limit of multiphase forward pick up)"},
    {"lblR3", S::valeur, R"(Resistive limit of multiphase forward pick up)", 1},
    {"txtx3", S::valeur, R"(Reactive limit of forward pick up)"},
    {"lblX3", S::valeur, R"(Reactive limit of forward pick up)", 1},
    {"txtkn3", S::valeur, R"(Third zone earth factor)"},
    {"txtrn4", S::valeur, R"(Resistive limit of phase to earth backward pick up)"},
    {"lblRN4", S::valeur, R"(Resistive limit of phase to earth backward pick up)", 1},
    {"txtr4", S::valeur, R"(Resistive limit of multiphase backward pick up)"},
    {"lblR4", S::valeur, R"(Resistive limit of multiphase backward pick up)", 1},
    {"txtx4", S::valeur, R"(Reactive limit of backward pick up)"},
    {"lblX4", S::valeur, R"(Reactive limit of backward pick up)", 1},
    {"txtkn4", S::valeur, R"(fourth zone earth factor)"},
    {"txtio3", S::valeur, R"(Earth current relay)"},
    {"lblRsurX", S::valeur, R"(Ratio R/X)"},
    {"txtt1", S::valeur, R"(First step timer)"},
    {"txtt2", S::valeur, R"(2nd step timer)"},
    {"txtt3", S::valeur, R"(3rd step timer)"},
    {"txtt4", S::valeur, R"(Pick up timer)"},
    {"chkTéléaction", S::choix, R"(^\s*(Acceleration|Blocking overreach.*)\s*$)", 0, R"(^\s*no signal\s*$)"},
    {"chkportéeréduite", S::choix, R"(^\s*Acceleration\s*$)"},
    {"chkPortéeEtendue", S::choix, R"(^\s*Blocking overreach\s*$)"},
    {"chkVer1Zone", S::choix, R"(^\s*independent first zone\s+yes\s*$)", 0, R"(^\s*independent first zone\s+no\s*$)"},
    {"lblRph_bt", S::valeur, R"(Resistive limit of phase selector)"},
    {"lblRph_ht", S::valeur, R"(Resistive limit of phase selector)", 1},
    {"lblxph_bt", S::valeur, R"(Reactive limit of phase selector)"},
    {"lblxph_ht", S::valeur, R"(Reactive limit of phase selector)", 1},
    {"chkmono", S::choix, R"(single phase tripping allowed on first)", 0, R"(single phase tripping not allowed)"},
    {"chkZone12", S::choix, R"(single phase tripping allowed on first and second zone)"},
    {"chkzone1", S::choix, R"(single phase tripping allowed on first zone\s*$)"},
};

// REZ1: four zones of the same rows, and the straps of each zone's module.
std::vector<EntreePapier> tableREZ1() {
    // Starts with the rows that exist once; those repeated for every zone are added by the loop
    // below. Rows are placed by counting line ends from their heading, since captions such as
    // "Resistive limit" come back under several headings. Here {3} passes the end of the heading
    // line and two full lines before "desired". On the timer rows the two labels have ranks 1 and
    // 3, so the number at rank 2 is not compared.
    std::vector<EntreePapier> t = {
        {"txt_r_apdes", S::valeur, R"(Out of step setting(?:[^\n]*\n){3}\s*desired)"},
        {"txt_x_apdes", S::valeur, R"(Out of step setting(?:[^\n]*\n){3}\s*desired)", 1},
        {"lbl_b16_ap", S::valeur, R"(Out of step setting[^\n]*\n\s*Resistive limit)"},
        {"lbl_b1_ap", S::valeur, R"(Out of step setting[^\n]*\n\s*Resistive limit)", 1},
        {"lbl_R_apreg", S::valeur, R"(Out of step setting[^\n]*\n\s*Resistive limit)", 2},
        {"lbl_a_ap", S::valeur, R"(Out of step setting[^\n]*\n[^\n]*\n\s*Reactive limit)", 1},
        {"lbl_X_apreg", S::valeur, R"(Out of step setting[^\n]*\n[^\n]*\n\s*Reactive limit)", 2},
        {"txtt2", S::valeur, R"(2nd step timer)"},
        {R"(lblT2\(0\))", S::valeur, R"(2nd step timer)", 1},
        {R"(lblT2\(1\))", S::valeur, R"(2nd step timer)", 3},
        {"txtt3", S::valeur, R"(3rd step timer)"},
        {R"(lblT3\(0\))", S::valeur, R"(3rd step timer)", 1},
        {R"(lblT3\(1\))", S::valeur, R"(3rd step timer)", 3},
        {"txtte", S::valeur, R"(Backward zone timer)"},
        {R"(lblTE\(0\))", S::valeur, R"(Backward zone timer)", 1},
        {R"(lblTE\(1\))", S::valeur, R"(Backward zone timer)", 3},
        {"txtto", S::valeur, R"(Blocking overreach timer)"},
        {"lblTo", S::valeur, R"(Blocking overreach timer)", 1},
        // The window that offers the nearest settable timers, and its captions.
        {R"(Choix\(\d\)|lblChoix\(\d\)|Label4\(\d\)|Label5\(\d\))", S::libelle},
        {"chkTéléaction", S::choix, R"(^\s*(Acceleration|Blocking overreach)\s*$)", 0, R"(^\s*No signal\s*$)"},
        {"chkAccélération", S::choix, R"(^\s*Acceleration\s*$)"},
        {"chkVerrouillage", S::choix, R"(^\s*Blocking overreach\s*$)"},
    };
    // These three arrays run in parallel, one position per zone: the suffix used in control names,
    // the word that opens the printed heading, and the first index of the zone's threshold
    // buttons.
    const char* noms[] = {"1", "2", "3", "E"};
    const char* titres[] = {"First", "Second", "Third", "E"};
    // The buttons are not numbered in the order of the zones: zone 2 starts at 6 and zone 3 at 3.
    // Each zone takes three indexes, so zone 2 has mono(6) to mono(8) and zone 3 has mono(3) to
    // mono(5). Sorting this list would compare the buttons of zones 2 and 3 with each other's
    // columns.
    const int premiers[] = {0, 6, 3, 9};
    for (int k = 0; k < 4; ++k) {
        // The heading pattern includes the end of its line, so the row patterns built from it
        // begin at the following line. The doubled backslashes are needed because these are
        // ordinary strings, not raw ones as in the tables above.
        const QString n = QString::fromUtf8(noms[k]), z = QString::fromUtf8(titres[k]) + " zone setting[^\\n]*\\n";
        const QString resistance = z + "\\s*Resistive limit", reactance = z + "[^\\n]*\\n\\s*Reactive limit",
                      terre = z + "(?:[^\\n]*\\n){2}\\s*earth factor", desire = z + "(?:[^\\n]*\\n){3}\\s*desired";
        // The boxes for desired values carry the zone suffix in lower case and the labels keep it
        // as it is. This changes something for zone E alone: txt_r_edes beside lbl_b16_E.
        const QString bas = n.toLower();
        t.push_back({"txt_r_" + bas + "des", S::valeur, desire});
        t.push_back({"txt_x_" + bas + "des", S::valeur, desire, 1});
        t.push_back({"txt_kn_" + bas + "des", S::valeur, desire, 2});
        t.push_back({"lbl_b16_" + n, S::valeur, resistance});
        t.push_back({"lbl_b1_" + n, S::valeur, resistance, 1});
        t.push_back({"lbl_R_" + n + "reg", S::valeur, resistance, 2});
        // The reactance row is searched for "a = 1" or "a = 20", with blanks on both sides, so
        // that 1 is not found at the start of a longer number. The names join the zone suffix and
        // the value: for zone 1 they are chk_a_11 and chk_a_120.
        t.push_back({"chk_a_" + n + "1", S::choix, reactance + "[^\\n]*\\sa = 1\\s"});
        t.push_back({"chk_a_" + n + "20", S::choix, reactance + "[^\\n]*\\sa = 20\\s"});
        t.push_back({"lbl_p256_" + n, S::valeur, reactance, 2});
        t.push_back({"lbl_p16_" + n, S::valeur, reactance, 3});
        t.push_back({"lbl_p1_" + n, S::valeur, reactance, 4});
        t.push_back({"lbl_X_" + n + "reg", S::valeur, reactance, 5});
        t.push_back({"lbl_c_" + n, S::valeur, terre});
        t.push_back({"lbl_d_" + n, S::valeur, terre, 1});
        t.push_back({"lbl_kn_" + n + "reg", S::valeur, terre, 2});
        // The zones' table on page 3, one column a zone.
        const QString colonne = QStringLiteral("(?:\\s+\\S+){%1}\\s+").arg(k);
        t.push_back({"Zone" + n + "aval", S::choix, "Direction" + colonne + "Forward"});
        t.push_back({"Zone" + n + "amont", S::choix, "Direction" + colonne + "Backward"});
        // Given a pattern for each state, so an unchecked box must find "no" in its own column;
        // the mere absence of "yes" would not be enough.
        t.push_back({"chk_BCC_" + n, S::choix, "Selection of mode BCC" + colonne + "yes", 0,
                     "Selection of mode BCC" + colonne + "no"});
        // The three buttons of a zone stand for 0.1, 0.2 and 0.3 times In, in that order. For zone
        // 2 and i equal to 2, the name is mono(8) and the pattern wants 0.3*In in the second
        // column of the S9 row. The bi buttons use the same numbering on the S10 row.
        for (int i = 0; i < 3; ++i) {
            const QString seuil = QStringLiteral("0\\.%1\\*In").arg(i + 1);
            t.push_back({QStringLiteral("mono\\(%1\\)").arg(premiers[k] + i), S::choix,
                         "Pick up threshold \\(strap S9\\)" + colonne + seuil});
            t.push_back({QStringLiteral("bi\\(%1\\)").arg(premiers[k] + i), S::choix,
                         "Pick up threshold \\(strap S10\\)" + colonne + seuil});
        }
    }
    return t;
}
const std::vector<EntreePapier> rez1 = tableREZ1();

// Of the text entries, only lblVariante puts the label's text into the pattern; for those of
// Label12 the printed connection row just has to be there once when the label is not empty. The
// chkPompage pattern accepts the circle or the eccentricity row, and exactly one of them may be
// printed. The image row is used twice, its presence for chkimag(0) and its number for txtimag.
const std::vector<EntreePapier> rxap = {
    {"txtX1_bt", S::valeur, R"(desired X1)"},
    {"txtX1_HT", S::valeur, R"(desired X1)", 1},
    {"txtX2_bt", S::valeur, R"(desired X2)"},
    {"txtX2_HT", S::valeur, R"(desired X2)", 1},
    {"txtx1", S::valeur, R"(First zone reactance : X1\s+N1 =)"},
    {"txtX1reg_BT", S::valeur, R"(First zone reactance : X1\s+N1 =)", 1},
    {"txtX1Reg_HT", S::valeur, R"(First zone reactance : X1\s+N1 =)", 2},
    {"txtx2", S::valeur, R"(Second zone reactance : X2\s+N2 =)"},
    {"txtX2reg_BT", S::valeur, R"(Second zone reactance : X2\s+N2 =)", 1},
    {"txtX2Reg_HT", S::valeur, R"(Second zone reactance : X2\s+N2 =)", 2},
    {R"(Label12\(1\))", S::texte, R"(First zone reactance[^\n]*\n\s*Series connection)"},
    {R"(Label12\(2\))", S::texte, R"(First zone reactance[^\n]*\n\s*Parallel connection)"},
    {R"(Label12\(4\))", S::texte, R"(Second zone reactance[^\n]*\n\s*Series connection)"},
    {R"(Label12\(5\))", S::texte, R"(Second zone reactance[^\n]*\n\s*Parallel connection)"},
    {"lblPlageZones|lblPlageTemporisations", S::libelle},
    {R"(Label11\(\d+\)|Label12\(6\)|Label12\(9\))", S::libelle},
    {"chkmrc", S::choix, R"(radius of pick up circle)"},
    {"chkmrl", S::choix, R"(pick up eccentricity)"},
    {"chktype5", S::choix, R"(Type of relay:\s+RXAP \d+, [^\n]*5 A)"},
    {"chktype3", S::choix, R"(Type of relay:\s+RXAP \d+, ?[^\n]*3.3 A)"},
    {R"(chkimag\(0\))", S::choix, R"(^\s*image\s+\(Image\) =)"},
    {R"(chkimag\(1\))", S::choix, R"(^\s*without image\s*$)"},
    {"txtmr", S::valeur, R"(radius of pick up circle\s+\(MR\) =)"},
    {"txtmrap", S::valeur, R"(radius of out of step circle\s+\(MRAP\) =)"},
    {"txtimag", S::valeur, R"(^\s*image\s+\(Image\) =)"},
    {"txtfocale", S::valeur, R"(focale\s+\(focale\) =)"},
    {"txtexcmr", S::valeur, R"(pick up eccentricity\s+\(exmr\) =)"},
    {"txtexcap", S::valeur, R"(out of step eccentricity\s+\(exap\) =)"},
    {"txtkoprot", S::valeur, R"(earth factor : ko\s+\(K\) =)"},
    {"chkPompage", S::choix, R"(radius of out of step circle|out of step eccentricity)", 0, R"(out of step disabled)"},
    {"txteta", S::valeur, R"(Argument retained :θ\s+\(θ\) =)"},
    {R"(lblVariante\(\d\))", S::texte, R"(Type of relay:\s+%1)"},
    {"txtt1", S::valeur, R"(First step timer)"},
    {"txtt2", S::valeur, R"(2nd step timer)"},
    {"txtt3", S::valeur, R"(3rd step timer)"},
    {"txtt4", S::valeur, R"(4th step timer)"},
};

// Everything of the S321 table except the current thresholds, which tableS321 adds to a copy.
// Timer codes such as Z2PD count only when followed by a digit or by "not set", so other mentions
// of the code do not raise the count. The look-ahead consumes nothing, and therefore "not set"
// stays in the rest of the line, where the check for empty boxes looks for it. The blank before
// A2, UBD, KOM and KOA keeps these codes from being found at the end of longer words.
const std::vector<EntreePapier> s321Sans = {
    {"Label17", S::libelle},  // the model's name beside OK
    {"txtz1_bt", S::valeur, R"(impedance zone 1\s+Z1MG)"},
    {"txtZ1_HT", S::valeur, R"(impedance zone 1\s+Z1MG)", 1},
    {"txtz2_bt", S::valeur, R"(impedance zone 2\s+Z2MG)"},
    {"txtZ2_HT", S::valeur, R"(impedance zone 2\s+Z2MG)", 1},
    {"txtz3_bt", S::valeur, R"(Backward zone impedance\s+Z3MG)"},
    {"txtZ3_HT", S::valeur, R"(Backward zone impedance\s+Z3MG)", 1},
    {"txtz4_bt", S::valeur, R"(Forward zone impedance\s+Z4MG)"},
    {"txtZ4_HT", S::valeur, R"(Forward zone impedance\s+Z4MG)", 1},
    {"txtx1_bt", S::valeur, R"(reactance zone 1\s+XG1)"},
    {"txtX1_HT", S::valeur, R"(reactance zone 1\s+XG1)", 1},
    {"txtx2_bt", S::valeur, R"(reactance zone 2\s+XG2)"},
    {"txtX2_HT", S::valeur, R"(reactance zone 2\s+XG2)", 1},
    {"txtx3_bt", S::valeur, R"(backward zone reactance\s+XG3)"},
    {"txtX3_HT", S::valeur, R"(backward zone reactance\s+XG3)", 1},
    {"txtx4_bt", S::valeur, R"(Forward zone reactance\s+XG4)"},
    {"txtX4_HT", S::valeur, R"(Forward zone reactance\s+XG4)", 1},
    {"txtr1_bt", S::valeur, R"(resistance zone 1\s+RG1)"},
    {"txtR1_HT", S::valeur, R"(resistance zone 1\s+RG1)", 1},
    {"txtr2_bt", S::valeur, R"(resistance zone 2\s+RG2)"},
    {"txtR2_HT", S::valeur, R"(resistance zone 2\s+RG2)", 1},
    {"txtr3_bt", S::valeur, R"(Backward zone resistance\s+RG3)"},
    {"txtR3_HT", S::valeur, R"(Backward zone resistance\s+RG3)", 1},
    {"txtr4_bt", S::valeur, R"(Forward zone resistance\s+RG4)"},
    {"txtR4_HT", S::valeur, R"(Forward zone resistance\s+RG4)", 1},
    {"txtrap", S::valeur, R"(ratio R / X)"},
    {"chkPompage", S::choix, R"(Out of step enabled\s+yes)", 0, R"(Out of step enabled\s+no)"},
    {"txtx1t5_bt", S::valeur, R"(Forward reactance zone 5\s+X1T5)"},
    {"txtx1t5_ht", S::valeur, R"(Forward reactance zone 5\s+X1T5)", 1},
    {"txtx1b5_bt", S::valeur, R"(Backward reactance zone 5\s+X1B5)"},
    {"txtx1b5_ht", S::valeur, R"(Backward reactance zone 5\s+X1B5)", 1},
    {"txtr1r5_bt", S::valeur, R"(Forward resistance zone 5\s+R1R5)"},
    {"txtr1r5_ht", S::valeur, R"(Forward resistance zone 5\s+R1R5)", 1},
    {"txtr1l5_bt", S::valeur, R"(Backward resistance zone 5\s+R1L5)"},
    {"txtr1l5_ht", S::valeur, R"(Backward resistance zone 5\s+R1L5)", 1},
    {"txtx1t6_bt", S::valeur, R"(Forward reactance zone 6\s+X1T6)"},
    {"txtx1t6_ht", S::valeur, R"(Forward reactance zone 6\s+X1T6)", 1},
    {"txtx1b6_bt", S::valeur, R"(Backward reactance zone 6\s+X1B6)"},
    {"txtx1b6_ht", S::valeur, R"(Backward reactance zone 6\s+X1B6)", 1},
    {"txtr1r6_bt", S::valeur, R"(Forward resistance zone 6\s+R1R6)"},
    {"txtr1r6_ht", S::valeur, R"(Forward resistance zone 6\s+R1R6)", 1},
    {"txtr1l6_bt", S::valeur, R"(Backward resistance zone 6\s+R1L6)"},
    {"txtr1l6_ht", S::valeur, R"(Backward resistance zone 6\s+R1L6)", 1},
    {"txtdelt", S::valeur, R"(OSBD)"},
    {"txtdelta", S::valeur, R"(OSBD)", 1},
    {"txtdvi", S::valeur, R"(\sUBD)"},
    {"txtdviv", S::valeur, R"(\sUBD)", 1},
    {"txt2b", S::valeur, R"(Z2PD(?=\s+(?:not set|\d)))"},
    {"txtt2b", S::valeur, R"(Z2PD(?=\s+(?:not set|\d)))", 1},
    {"txt3b", S::valeur, R"(Z3PD(?=\s+(?:not set|\d)))"},
    {"txtt3b", S::valeur, R"(Z3PD(?=\s+(?:not set|\d)))", 1},
    {"txt4b", S::valeur, R"(Z4PD(?=\s+(?:not set|\d)))"},
    {"txtt4b", S::valeur, R"(Z4PD(?=\s+(?:not set|\d)))", 1},
    {"txt2m", S::valeur, R"(Z2GD(?=\s+(?:not set|\d)))"},
    {"txtt2m", S::valeur, R"(Z2GD(?=\s+(?:not set|\d)))", 1},
    {"txt3m", S::valeur, R"(Z3GD(?=\s+(?:not set|\d)))"},
    {"txtt3m", S::valeur, R"(Z3GD(?=\s+(?:not set|\d)))", 1},
    {"txt4m", S::valeur, R"(Z4GD(?=\s+(?:not set|\d)))"},
    {"txtt4m", S::valeur, R"(Z4GD(?=\s+(?:not set|\d)))", 1},
    {"txtzav_bt", S::valeur, R"(Z2F)"},
    {"txtzav_ht", S::valeur, R"(Z2F)", 1},
    {"txtzam_bt", S::valeur, R"(Z2R)"},
    {"txtzam_ht", S::valeur, R"(Z2R)", 1},
    {"txtiav_bt", S::valeur, R"(50QF)"},
    {"txtiav_ht", S::valeur, R"(50QF)", 1},
    {"txtiam_bt", S::valeur, R"(50QR)"},
    {"txtiam_ht", S::valeur, R"(50QR)", 1},
    {"txta2", S::valeur, R"(\sA2)"},
    {"txtko1", S::valeur, R"(KO1M)"},
    {"txtako1", S::valeur, R"(KO1A)"},
    {"txtko2", S::valeur, R"(\sKOM)"},
    {"txtako2", S::valeur, R"(\sKOA)"},
};

// S321-5's current thresholds: four zones of three kinds.
std::vector<EntreePapier> tableS321() {
    // Copies a table that is built when the program starts. Constants of one source file are
    // initialised from top to bottom, so s321Sans has to stay above the constant that calls this
    // function.
    std::vector<EntreePapier> t = s321Sans;
    // Each pair gives the middle of the control name and the printed code without its zone number.
    // Three kinds, four zones and two values per row make 24 entries.
    const std::pair<const char*, const char*> seuils[] = {{"iab", "50PP"}, {"ia", "50L"}, {"ir", "50G"}};
    for (const auto& [boite, code] : seuils)
        for (int k = 1; k <= 4; ++k) {
            // The first arg fills %1 and leaves %2 for the zone number. With "iab" and 1 the names
            // are txtiab1_bt and txtiab1_ht, both read on the row 50PP1, at ranks 0 and 1.
            const QString nom = QStringLiteral("txt%1%2").arg(QString::fromUtf8(boite)).arg(k);
            const QString motif = QStringLiteral("%1%2").arg(QString::fromUtf8(code)).arg(k);
            t.push_back({nom + "_bt", S::valeur, motif});
            t.push_back({nom + "_ht", S::valeur, motif, 1});
        }
    return t;
}
const std::vector<EntreePapier> s321 = tableS321();

// Fills position 0 of the model list, so that relay codes from 1 upwards can be used directly as
// indexes.
const std::vector<EntreePapier> aucune;

}  // namespace

// The tables are put together at the first call and kept for the rest of the run, so the reference
// handed back stays valid; a std::map does not move its elements when others are added. The
// function reads constants that are initialised at program start, and so must not be called from
// the initialiser of a constant in another source file.
const std::vector<EntreePapier>& tablePapier(int code) {
    static std::map<int, std::vector<EntreePapier>> tables;
    if (tables.empty()) {
        // The position in this list is the relay code: 1 for sa511, 5 for pxlc, 12 for s321.
        // Swapping two names gives a window the table of another model, and a model added at the
        // end also needs the upper bound of the loop raised.
        const std::vector<EntreePapier>* modeles[] = {&aucune, &sa511, &epac,  &pd3a,  &pds,   &pxlc, &pxlp,
                                                      &pxln,   &razoa, &rel100, &rez1, &rxap, &s321};
        for (int m = 1; m <= 12; ++m) {
            // The shared captions are copied into every model's table, so a model entry that also
            // matched one of their names would be reported as "two entries of the table".
            tables[m] = communes;
            tables[m].insert(tables[m].end(), modeles[m]->begin(), modeles[m]->end());
        }
    }
    // A code outside 1 to 12 gets a new empty table, without even the shared captions, so each
    // control of its window would be reported as having no printed row. Filling comes first, so an
    // unknown code asked for at the very first call does not keep the real tables from being
    // built.
    return tables[code];
}
