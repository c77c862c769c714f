// A small writer of sections-and-keys text files ("[section]" lines followed
// by "key=value" lines). Writing a key creates the section at the end when
// it is missing, replaces the key's line in place when it exists, and adds
// the key at the end of its section otherwise; every other line keeps its
// place. Names compare without regard to case. The file is UTF-8.
#pragma once

#include <QList>
#include <QString>

struct EntreeProfil {
    QString section;
    QString cle;
    QString valeur;
};

// Writes one key; returns false when the file cannot be read or written.
// Line breaks and other control characters in any of the texts become
// blanks, "]" in a section name and "=" in a key become blanks, so no
// text can add a section or a key of its own.
bool ecritProfil(const QString& section, const QString& cle, const QString& valeur, const QString& chemin);

// Writes the keys in their order with one read and one atomic rewrite of the
// file, as if written one by one; a file whose text would not change is not
// rewritten. False when the file cannot be read or written, or a section or
// key name is empty (the other keys are still written).
bool ecritProfil(const QList<EntreeProfil>& entrees, const QString& chemin);
