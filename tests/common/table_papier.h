// Every control a settings window has, and where its report prints what it
// shows: a value in a printed row, a choice as a phrase, or nothing (a
// caption, a hint, a note). A control the table does not list is a fault,
// so a new control without its printed row fails.
#pragma once
#include <QDialog>
#include <QString>
#include <QStringList>
#include <map>
#include <vector>

// What a control shows as the window closes.
struct VueControle {
    QString texte;      // a box's or label's text
    QString indication; // a box's placeholder ("not set")
    bool cochable = false;
    bool coche = false;
    bool montre = true;  // shown on its page (none of its frames hidden)
    bool boite = false;  // an entry box: the paper prints its number as it shows it
};
using VueFenetre = std::map<QString, VueControle>;

// Every named box, label and option or check box of the window.
VueFenetre vueDeFenetre(QDialog* d);

enum class Sorte {
    valeur,   // its number is the rang-th number printed after `motif`
    ecrit,    // the same, printed as the window writes it (the same text)
    texte,    // its text is printed as it stands (`motif`: its row, or none)
    choix,    // checked: `motif` prints (once); unchecked: `motifNon` prints, or `motif` does not
    libelle,  // a caption, a hint, a range, a note: no setting
};

struct EntreePapier {
    QString controle;  // the object name, a pattern for the whole name
    Sorte sorte;
    QString motif;     // a pattern: the printed row's label, or the phrase
    int rang = 0;
    QString motifNon;  // a check box's phrase when unticked
    QString si;        // the check box or option whose choice puts it in force
};

// The table of model `code` (1..12).
const std::vector<EntreePapier>& tablePapier(int code);

// The faults of the paper (every page's text, as pdftotext -layout reads
// it) against what the window showed: a control with no entry, a value
// printed other than shown or not once (a box's number written otherwise
// than the box writes it), a choice printed other than made.
QStringList fautesPapier(const VueFenetre& vue, const QString& papier, const std::vector<EntreePapier>& table);
