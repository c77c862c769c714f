/*
 * Loads and unloads the settings windows by model code and turns the plot into text that tests can
 * compare. The outcome of a proposal travels through the shared error number in core.
 */
#include "reglage_test.h"
#include "core/modeles.h"
#include "core/variables.h"
#include "plot/etat_trace.h"
#include "relayforms/fenetres_reglage.h"

void dechargeFenetresReglage() {
    for (int code = codeSA511; code <= codeS321; ++code)
        if (const ModeleRelais* m = modeleRelais(code)) m->dechargeFenetre();
}

bool proposeReglage(int modele) {
    core.modeReglerTout = true;
    // Cleared first so that an earlier error does not count. It is read after the windows are
    // unloaded, so an error raised by either step gives false.
    core.numeroErreur = 0;
    chargeFenetreReglage(modele);
    dechargeFenetresReglage();
    core.modeReglerTout = false;
    const bool ok = core.numeroErreur == 0;
    core.numeroErreur = 0;
    return ok;
}

QString elementsTrace() {
    QString t;
    // Six fixed decimals: a difference well below the sixth usually leaves the text unchanged.
    auto z = [](const Complexe& c) { return QString::asprintf("(%.6f %.6f)", c.re, c.im); };
    for (int i = 1; i <= trace.nbSegments; ++i) {
        const Segment& s = trace.listeSegments[size_t(i)];
        t += "S" + z(s.origine) + z(s.extremite) + QString::number(s.couleur) + "\n";
    }
    for (int i = 1; i <= trace.nbCercles; ++i) {
        const Cercle& c = trace.listeCercles[size_t(i)];
        t += "C" + z(c.centre) + z(c.debut) + z(c.fin) + QString::number(c.couleur) + "\n";
    }
    return t;
}

QString nomFenetreReglage(int modele) {
    // Indexed by the model code without a check, so the code must lie between 0 and 12.
    static const char* const noms[] = {"",        "frmsa511", "frmEpac",   "frmPD3A", "frmPDS",  "frmPXLC", "frmPXLP",
                                       "frmPXLN", "frmRAZOA", "frmREL100", "frmREZ1", "frmRXAP", "frmS321"};
    return QString::fromLatin1(noms[modele]);
}
