// Network calculation: line totals and zone guide reaches of the current
// load case, and the report of a calculation error.
#pragma once
#include "core/portee.h"

#include <optional>

class QString;

// Empties the first-stage verdicts, then sets the voltage constants.
void initCalcul();
// Constants of the voltage level and the derived ratios; a failing step is
// skipped.
void initValeursTension();

// A new selection: the line kind its names give (a three-ended line only
// with a substation C), the sections in end order A, B, C, the relay at
// substation A, and none of the previous three-ended line's values.
void commenceLigne(bool piquee);

// Local, remote and third transformer reactances seen from relay end 0, 1
// or 2 (A, B, C); another end changes nothing.
void ordonneTransformateurs(int bout);

// The line's resistance and reactance per km (rdLigne, xdLigne): its own
// totals over its length, whatever its kind (the relays' earth ratios read
// them, never the voltage level's usual values).
void valeursParKm();
// The line's zero-sequence reactance and resistance over its whole length,
// primary ohms (a partly double line keeps xoLigne and roLigne per km).
double xoLigneEntiere();
double roLigneEntiere();

// Runs the calculation of the current data. The caller sets transitCourant,
// zonesFigees and signaleErreurs first; a trapped failure lands in
// numeroErreur and ends the calculation.
void calculReseau();

// Guide reactances of single, double and partly double lines; each ends with
// verifieValeurs.
void calculSeuilsSimple();
void calculSeuilsDouble();
void calculSeuilsPartiel();
// Shows the recall window when reporting, then asks for the load transfer.
void verifieValeurs();
// Keeps the plant-link kind in step with the relay's end and asks for the
// missing load-transfer factor.
void demandeReportCharge();

// While one lives (the load cases computed one after the other), a
// load-transfer window the user leaves without confirming is not shown again
// for the next case.
class ReportUneFois {
public:
    ReportUneFois();

private:
    // How many are alive, this one counted; the outermost holds "not left".
    Pendant<int> m_niveau;
    std::optional<Pendant<bool>> m_laisse;
};

// Reports the pending calculation error (when signaleErreurs is set) and
// leaves numeroErreur at -1.
void afficheErreurCalcul();
// What the failure recorded last names, in the user's words: the step that
// failed and what to check or change ("The load area: ...: check the load
// currents ..."); where it named nothing, what to check in general.
QString texteEchecCalcul();

// True when the zone reaches must be recomputed (only -1 freezes them).
bool zonesLibres();
