// Initialisation file "VORT.INI": display colours, print and pen options and
// the last saved selection. Written, never read: every run starts from the
// built-in defaults of initOptionsDefaut.
#pragma once

class QString;
class QVariant;

// Path of the file: selection.repertoireIni, or the user's configuration
// folder when that is empty, followed by "VORT.INI".
QString fichierIni();

// Writes one key with its value as text (a flag as -1 or 0, a number in
// decimal, a text unchanged); false when the file could not be written.
bool ecritIni(const QString& section, const QString& cle, const QVariant& valeur);

// Sections Couleurs, Impression and Tracé (23 keys).
void sauveOptionsIni();
// Section Postes: the current selection (6 keys). False when a key could not
// be written.
bool sauveSelectionIni();

// Default class colours; print and pen options cleared unless a stored value
// was found missing (then only the pen width becomes 1). The report parts
// chosen to print are kept: they start unticked with the run.
void initOptionsDefaut();
