/*
 * Prints the diagnostics frame for the selected protection model. The table holds the sentences of
 * twelve models; the printing walks it in order, keeps the rows of that model and prints those
 * flagged in diag, each with its limit value. Whether a row was flagged then goes to
 * verdictReglage, whose answer gives closing sentences. The height of a check's sentence is
 * measured against the bottom of the current frame first, and one that would pass it goes to a
 * further sheet. Position and style live in the shared printer, so the column is set before a text
 * is measured and again before it is printed.
 */
#include "core/diagnostics.h"
#include "core/variables.h"
#include "core/selection.h"
#include "plot/jauge.h"
#include "printing/colonnes.h"
#include "core/etat_impression.h"
#include "printing/imprimante.h"
#include "printing/mise_en_page.h"
#include "printing/pages_texte.h"
#include "core/erreurs.h"
#include "relaycalc/fiches.h"
#include "relaycalc/reglages.h"

namespace {

// One check of a model: its diagnostic number, the lines printed alone at
// column 0, the text before the limit value, the limit's unit (primary
// ohms when none) and its format (that of the ohms when none). A model's
// checks print in the table's order.
struct Verification {
    // Compared with selection.typeProtection. The table uses 1 to 12, the same range that
    // imprimeDiagnostics lets through, so a further model needs both its rows and a wider test
    // there.
    int modele;
    // One-based place in diag's two arrays: number 78 reads element 77 of diagDiscordance and of
    // diagLimite.
    int numero;
    // Also decides the indent of the limit sentence: column 5 under a first line, column 0 when
    // this is null. A row with a second line therefore needs a first one too.
    const char* ligne1;
    const char* ligne2;
    // Carries its own trailing space, since the value is joined straight to it.
    const char* limite;
    // Printed in the text font with its own leading space. When null, the unit is a "W" in the
    // Symbol font, which shows as the ohm sign, then a P.
    const char* unite = nullptr;
    const char* motif = nullptr;
};

// The order of the rows is the order on paper, not that of the numbers: for model 11, number 78
// comes before 71. The numbers have gaps, so a row is tied to its result by its number and not by
// its place. Moving a row within its model changes the printed order alone, while changing its
// number makes it read another flag and another limit. Row 78 is the one that brings its own unit
// and format.
const Verification verifications[] = {
    // SA 511
    // Checks 1 and 7 test the forward pick-up (X+A, zone 4), check 3 the
    // out-of-step band beyond it.
    {1, 1, nullptr, nullptr, "The forward pick up (X+A) is lower than 1.2 times the second zone, i.e. "},
    {1, 2, "The forward pick up risks to see the fault beyond the transformers of the remote substation", nullptr, "It might not overcome "},
    {1, 3, "The external out of step risks to see the faults beyond the transformers of the remote substation", nullptr, "It might not overcome "},
    {1, 4, "The backward pick up risks to see the fault beyond the transformer of the close substation ", nullptr, "It might not overcome "},
    {1, 5, "The external out of step risks to see the faults beyond the transformers of the close substation,", nullptr, "It might not overcome "},
    {1, 6, "the first zone of the relay located at the remote end risks to overcome", "the backward zone of the relay,", "That last zone must be greater than "},
    // EPAC
    {2, 7, nullptr, nullptr, "the forward pick up (zone 4) is lowe than 1.2 times the second zone, i.e. "},
    {2, 8, "The forward pick up risks to see the faults beyond the transformers of the remote end", nullptr, "It must not overcome "},
    {2, 9, "The external out of step risks to see the faults beyond the transformers of the remote substation", nullptr, "It must not overcome "},
    {2, 10, "The backward pick up risks to see the faults beyond the transformers of the close substation.", nullptr, "It must not overcome "},
    {2, 11, "The external out of step risks to see the faults beyond the transformers of the close substation", nullptr, "It must not overcome    "},
    {2, 12, "the first zone of the relay located at the remote end risks to overcome", "the backward zone of the relay,", "That lat one must be greater than    "},
    // PD3A
    {3, 15, nullptr, nullptr, "The third zone is lower than 1.2 times the second zone, i.e. :    "},
    {3, 16, nullptr, nullptr, "The gap between second and third zone is lower than the backward out of step bandwidth. i.e.:    "},
    {3, 17, "The forward pick up risks to see the faults beyond the transformers of the remote end", nullptr, "It might not overcome:    "},
    {3, 18, "The backward pick up risks to see the faults beyond the transformers of the close substation.", nullptr, "It must not overcome:    "},
    {3, 19, "The backward out of step bandwidth risks to see the faults beyond the tranformers of the close substation.", nullptr, "It must not overcome:    "},
    {3, 20, "The forward reactance is too weak in relation with the fault resistance", nullptr, "That resitance might not overcome:    "},
    {3, 21, "The first zone of the relay located at the remote end risks to overcome the backward zone of the relay", nullptr, "That last one must be greater than "},
    // PDS
    {4, 22, nullptr, nullptr, "The third zone of the relay is lower than 1.2 times the second zone, i. e. "},
    {4, 23, "The forward pick up risks to see the faults beyond the transformers of the remote end", nullptr, "It must not overcome "},
    {4, 24, "The backward pick up risks to see the faults beyond the transformers of the close substation. ", nullptr, "It must not overcome "},
    {4, 25, "the first zone of the relay located at the remote end risks to overcome", "the backward zone of the relay.", "That last one must be greater than "},
    // PXLC
    {5, 29, nullptr, nullptr, "The third zone is lower than 1.2 times the seconds zone, i.e. "},
    {5, 30, "The forward pick up on phase to phase loop risks to see the faults beyond the transformers of the remote end ", nullptr, "It must not overcome "},
    {5, 31, "The forward out of step zone on phase to phase fault risks to see the faults beyond the transformers of the remote end", nullptr, "Z2 might not overcome "},
    {5, 32, "The backward pick up risks to see the faults beyond the transformers of the close substation.", nullptr, "It might not overcome "},
    {5, 33, "The backward out of step zone on phase to phase loop risks to see the faults beyond the transformers of the close end", nullptr, "It might not overcome "},
    {5, 34, "the first zone of the relay located at the remote end risks to overcome the backward zone of the relay", nullptr, "That last one must be greater than "},
    // PXLP
    {6, 35, nullptr, nullptr, "The forward pick up is lower than 1.2 times the second zone, i.e. "},
    {6, 36, "The forward pick up risks to see the faults beyond the transformers of the remote end. ", nullptr, "Zf might not overcome "},
    {6, 37, "The forward out of step zone risks to see the faults beyond the transformers of the remote end.", nullptr, "its reactance might not overcome "},
    {6, 38, "The third zone risks to overcome the forward pick up. ", nullptr, "The forward pick up might not undercome "},
    {6, 39, "The backward pick up risks to see the faults beyond the transformers of the close substation.", nullptr, "It must not overcome "},
    {6, 40, "The backward out of step risks to see faults beyond the transformers of the close substation. ", nullptr, "It must not overcome "},
    {6, 41, "the first zone of the relay located at the remote end risks to overcome", "the backward zone of the relay", "That last one must be greater than "},
    // PXLN
    {7, 44, nullptr, nullptr, "The third zone is lower than 1.2 times the second zone, i.e. "},
    {7, 45, "The forward pick up risks to see the faults beyond the transformers of the remote end", nullptr, "It must not overcome "},
    {7, 46, "The external out of step risks to see the faults beyond the transformers of the remote substation", nullptr, "Z2 might not overcome "},
    {7, 47, "The backward pick up risks to see the faults beyond the transformers of the close substation. ", nullptr, "It must not overcome "},
    {7, 48, "The external out of step risks to see the faults beyond the transformers of the close substation", nullptr, "It might not overcome "},
    {7, 49, "the first zone of the relay located at the remote end risks to overcome", "the backward zone of the relay", "That last one must be greater than "},
    // RAZOA
    {8, 50, nullptr, nullptr, "The forward reach on phase to phase loop is lower than 1.2 times the second zone, i.e. "},
    {8, 51, "The forward pick up on phase to earth loop risks to see the faults beyond the transformers of the remote end", nullptr, "Zf might not overcome "},
    {8, 52, "The forward out of step zone on phase to phase loop risks to see the faults beyond the transformers of the remote end", nullptr, "Z2 might not overcome "},
    {8, 53, "For the faults on the limit of the third zone can be seen, the out of step factor Z2", nullptr, "must be greater than: "},
    {8, 54, "The backward pick up on phase to earth loop risks to see the faults beyond the transformers of the close substation.", nullptr, "It must not overcome "},
    {8, 55, "The backward out of step zone on phase to phase loop risks to see the faults beyond the transformers of the close end", nullptr, "Z2 might not overcome "},
    {8, 56, "the first zone of the relay located at the remote end risks to overcome the backward zone of the relay", nullptr, "That last one must be greater than "},
    // REL 100
    {9, 57, nullptr, nullptr, "The third zone is lower than 1.2 times the second zone, i.e. "},
    {9, 58, "The forward pick up risks to see the faults beyond the transformers of the remote end. ", nullptr, "Zf might not overcome "},
    {9, 59, "The external out of step risks to see the faults beyond the transformers of the remote substation", nullptr, "It might not overcome "},
    {9, 60, "The backward pick up risks to see the faults beyond the transformers of the close substation. ", nullptr, "It must not overcome "},
    {9, 61, "The external out of step risks to see the faults beyond the transformers of the close substation ", nullptr, "It might not overcome "},
    {9, 62, "the first zone of the relay located at the remote end risks to overcome the backward zone of the relay", nullptr, "That last one must be greater than "},
    // REZ1
    {10, 64, nullptr, nullptr, "The third zone is lower than 1.2 times the second zone, i.e. "},
    {10, 65, "The third zone risks to see the faults beyond the transformers of the remote end.", nullptr, "It must not overcome "},
    {10, 66, "The external out of step risks to see the faults beyond the transformers of the remote substation. ", nullptr, "It might not overcome: "},
    {10, 67, "The third zone risks to be greater than the internal forward out of step.", nullptr, "It must not overcome: "},
    {10, 68, "The backward pick up risks to see the faults beyond the transformers of the close substation.", nullptr, "It must not overcome: "},
    {10, 69, "The external out of step risks to see the faults beyond the transformers of the close substation.", nullptr, "It might not overcome: "},
    {10, 70, "the first zone of the relay located at the remote end risks to overcome the backward zone of the relay.", nullptr, "That last one must be greater than "},
    // RXAP
    // The rated secondary current first: the rest stands on it.
    {11, 78, "Error: the implemented rated secondary current must be 5 A: the RXAP (its 3.3 A types too) works on a 5 A secondary.", nullptr, "The implemented rated secondary current is ", " A", "0.##"},
    {11, 71, nullptr, nullptr, "The forward pick up on phase to phase faults is lower than 1.2 times the second zone, i.e. "},
    {11, 72, "The forward pick up on three phase faults risks to see the faults beyond the transformers of the remote end.", nullptr, "It might not overcome "},
    {11, 73, "The forward out of step zone on three phase faults risks to see the faults beyond the ", "transformers of the remote substation,", "It must not overcome "},
    {11, 74, "The backward pick up risks to see the faults beyond the transformers of the close substation.", nullptr, "It must not overcome "},
    {11, 75, "The backward out of step zone risks to see the faults beyond the transformers of the close end ", nullptr, "It must not overcome "},
    {11, 76, "the first zone of the relay located at the remote end risks to overcome the backward zone of the relay.", nullptr, "That last one must be greater than "},
    {11, 77, "The pick up does not reach the remote end of the line on phase to earth faults.", "What holds it and what to change are told below.", "The line impedance to reach is "},
    // S321-5
    {12, 79, nullptr, nullptr, "The forward pick up on phase to earth loop is lower than 1.2 times the second zonef of phase to earth loops, i. e.: "},
    {12, 80, nullptr, nullptr, "The forward pick up on phase to phase loop is lower than 1.2 times the second zonef of phase to phase loops, i. e.: "},
    {12, 81, "The forward pick up on phase to earth loop risks to see the faults beyond the transformers of the remote end", nullptr, "It must not overcome "},
    {12, 82, "The forward pick up on phase to phase loop risks to see the faults beyond the transformers of the remote end", nullptr, "It must not overcome "},
    {12, 83, "The forward out of step risks to see the faults beyond the transformers of the remote end.", nullptr, "It must not overcome "},
    {12, 84, "The backward pick up on phase to earth loop risks to see the faults beyond the transformers of the close end. ", nullptr, "It must not overcome "},
    {12, 85, "The backward pick up on phase to phase loop risks to see the faults beyond the transformers of the close substation.", nullptr, "It must not overcome "},
    {12, 86, "The backward out of step risks to see the faults beyond the transformers of the close end.", nullptr, "It must not overcome "},
    {12, 87, "the first zone of the relay located at the remote end risks to overcome", "the backward zone of the relay.", "That last one must be greater than: "},
};

// The checks go on in cadreSuite of a further sheet, under the same header.
double continueSurNouvellePage() {
    // The size and style are set again after the turn because the new sheet's header is printed
    // with the same shared printer. The caller must keep the returned bottom: cadreSuite replaces
    // the frame in use, and a test against the old bottom would turn the page at the wrong height.
    Imprimante& p = imprimante();
    pageDeSuite();
    p.policeTaille = 10;
    p.gras = false;
    p.italique = false;
    return basCadre(impression.cadreSuite);
}

}  // namespace

// Works in three stages: the frame and its heading, the flagged checks of the model, then the
// sentences that depend on the verdict. The two early returns after the heading leave a frame with
// the heading alone, or with the heading and texteNonVerifie. The loop must be over before the
// verdict is asked for, since it settles the discordance flag passed to verdictReglage.
void imprimeDiagnostics() {
    if (impression.impressionAnnulee) return;
    Imprimante& p = imprimante();
    // Drawn before the texts: those that start inside the frame wrap at its right edge, and the
    // line counts below depend on that wrapping.
    traceRectangle(impression.cadreDiagnostics);
    p.y = impression.cadreDiagnostics[cadreHaut] + impression.uniteImpression;
    p.policeTaille = 10;
    p.gras = true;
    placeColonne(0);
    p.imprime(QStringLiteral("Diagnostics"), true);
    p.gras = false;
    p.finLigne();

    const int32_t modele = selection.typeProtection;
    // A selection outside the table's models has no row to print, so the frame keeps its heading
    // and no verdict is given.
    if (modele < 1 || modele > 12) return;
    // A setting that was not computed passed no check.
    if (!reglagesEntiers()) {
        // Leaving here also skips the verdict, so settings that were not computed can't be
        // reported as being in accordance.
        placeColonne(0);
        p.imprime(texteNonVerifie, true);
        return;
    }
    // Bottom of the frame being filled, not of the first one for good: each page turn below
    // replaces it, in the loop as well as in imprimePhrase, which captures it by reference.
    double bas = basCadre(impression.cadreDiagnostics);
    // Raised by any flagged row of this model and never lowered again; verdictReglage receives it
    // after the loop.
    bool discordance = false;
    for (const Verification& v : verifications) {
        if (v.modele != modele) continue;
        // The range is tested before the arrays are read, since && stops at the first false part:
        // a number of 0 or one above nombreDiagnostics counts as not flagged instead of reading
        // outside them.
        if (v.numero >= 1 && v.numero <= nombreDiagnostics && diag.diagDiscordance[v.numero - 1]) {
            // Built once and used twice, for the measure and for the print, so both work on the
            // same text. The row's own format is used if it has one, otherwise "##0.0#".
            const QString limite =
                QString::fromUtf8(v.limite) + texteMotif(diag.diagLimite[v.numero - 1], v.motif ? QString::fromUtf8(v.motif) : QStringLiteral("##0.0#"));
            // The sentence's lines as they wrap, and the blank line after it.
            auto lignes = [&] {
                // Starts at 1 for the blank line. A first text that wraps onto 2 lines, a second
                // on 1 and a limit sentence on 1 give 1 + 2 + 1 + 1 = 5.
                int n = 1;
                for (const char* l : {v.ligne1, v.ligne2}) {
                    if (!l) continue;
                    // The starting column comes first because it decides how much width is left,
                    // and so where the text wraps.
                    placeColonne(0);
                    n += p.lignesTexte(QString::fromUtf8(l));
                }
                // Must stay the same column as in the printing below, or the count would be that
                // of another wrapping.
                placeColonne(v.ligne1 ? 5 : 0);
                // The unit is counted with the sentence, as it can be what pushes the text onto
                // one more line. " W P" takes the place of the two pieces printed separately when
                // the row has no unit.
                return n + p.lignesTexte(limite + (v.unite ? QString::fromUtf8(v.unite) : QStringLiteral(" W P")));
            };
            // With y at 250, 4 lines of 5 and a bottom at 268, the sentence would end at 270 and
            // goes whole to the next sheet; one ending exactly on the bottom stays. After a
            // cancellation the first part is false, so nothing is measured and no page is turned.
            if (!impression.impressionAnnulee && p.y + lignes() * p.hauteurTexte(QStringLiteral(" ")) > bas)
                bas = continueSurNouvellePage();
            for (const char* l : {v.ligne1, v.ligne2}) {
                if (!l) continue;
                // Set again because the measure has left the position at the limit sentence's
                // column, and a page turn may have moved it too.
                placeColonne(0);
                p.imprime(QString::fromUtf8(l), true);
            }
            placeColonne(v.ligne1 ? 5 : 0);
            p.imprime(limite);
            if (v.unite) {
                p.imprime(QString::fromUtf8(v.unite), true);
            } else {
                // The ohm sign needs the Symbol font, so the unit goes out in two pieces; the P,
                // in the text font, ends the line.
                imprimeSymbole(QStringLiteral(" W"));
                p.imprime(QStringLiteral(" P"), true);
            }
            // The line was already ended with the unit, so this one is the blank line counted in
            // the measure.
            p.finLigne();
            discordance = true;
        }
        // Counted for each row of the model, printed or not, so the progress depends on the model
        // alone: 6 steps for model 1, 7 for model 3. Rows of other models have already been passed
        // over.
        sauf([] { avanceJauge(1); });
    }
    // One sentence, whole on one sheet.
    const auto imprimePhrase = [&](const QString& phrase) {
        placeColonne(0);
        // One line is added to the wrapped count, so a sentence is accepted only if a spare line
        // fits below it. Three wrapped lines ask for room for four.
        const int lignes = 1 + p.lignesTexte(phrase);
        if (!impression.impressionAnnulee && p.y + lignes * p.hauteurTexte(QStringLiteral(" ")) > bas)
            bas = continueSurNouvellePage();
        // The column is set a second time because the page turn in between can change the
        // position.
        placeColonne(0);
        p.imprime(phrase, true);
    };
    // What follows the checks, as the diagnostics window says it.
    const VerdictReglage verdict = verdictReglage(modele, discordance);
    // The settings the device could not set where the guide asks, one
    // sentence each.
    for (const QString& e : verdict.ecarts) {
        // Each sentence is measured on its own, so a long list can spread over several sheets with
        // a break between two sentences but not inside one. The line ended after it leaves a gap
        // before the next.
        imprimePhrase(e);
        p.finLigne();
    }
    // Checks that could not run leave no verdict of accordance.
    if (!verdict.nonFaits.isEmpty()) imprimePhrase(verdict.nonFaits);
    placeColonne(0);
    // The test is on the verdict and not on discordance: no flagged row is not enough, since the
    // verdict also carries the departures and the checks that could not run.
    if (verdict.enAccord) p.imprime(QStringLiteral("No discordance with the setting guide."), true);
    // What the proposal leaves to the engineer.
    if (!verdict.temporisations.isEmpty()) {
        // Sets these sentences apart from what was printed above; it comes before the measure, so
        // the gap is included in the height tested.
        p.finLigne();
        imprimePhrase(verdict.temporisations);
    }
    // A confirmed setting whose line has changed since: the checks are those
    // of the line it was computed on, as the diagnostics window says.
    if (const QString ligne = assiseReglage(modele).phraseControles(); !ligne.isEmpty()) {
        // The phrase is fetched in the condition itself, so an empty one adds neither the gap nor
        // a line.
        p.finLigne();
        imprimePhrase(ligne);
    }
}
