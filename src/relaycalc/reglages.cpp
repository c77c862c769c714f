#include "relaycalc/reglages.h"

#include "core/diagnostics.h"
#include "core/modeles.h"
#include "core/selection.h"
#include "core/variables.h"
#include "relaycalc/fiches.h"

EtatReglages reglages;

namespace {
bool pourLaSelection(const ProprietaireReglages& p, int32_t modele) {
    return modele != 0 && p.modele == modele && p.poste == selection.nomPoste && p.depart == selection.nomDepart &&
           p.piquage == selection.nomPiquage;
}

ProprietaireReglages selectionCourante(int32_t modele, bool confirme) {
    return {selection.nomPoste, selection.nomDepart, selection.nomPiquage, modele, confirme};
}

// Settings the user confirmed for this relay whose calculation failed.
bool okEchouePour(int32_t modele) {
    return reglages.calcul.okEchoue() && pourLaSelection(reglages.proprietaire, modele);
}
}  // namespace

bool reglagesConfirmesPour(int32_t modele) {
    return reglages.proprietaire.confirme && pourLaSelection(reglages.proprietaire, modele);
}

bool reglagesProposesPour(int32_t modele) {
    return !reglages.proprietaire.confirme && !reglages.calcul.okEchoue() &&
           pourLaSelection(reglages.proprietaire, modele);
}

bool reglagesDAutrui(int32_t modele) {
    return reglages.proprietaire.modele != 0 && !pourLaSelection(reglages.proprietaire, modele);
}

bool reglagesARemplacer(int32_t modele) {
    return !reglagesConfirmesPour(modele) && !okEchouePour(modele) && reglages.proprietaire.modele != 0;
}

bool reglagesDonnesPour(int32_t modele) {
    const ReglageConfirme* r = reglageConfirme(modele);
    return (r && r->reseau.positionProtection == reseau.positionProtection) || okEchouePour(modele);
}

void prendReglagesPour(int32_t modele) {
    if (reglagesConfirmesPour(modele) || okEchouePour(modele)) return;
    // Whether the run computed them is the run's to say, whichever setting
    // they become.
    const bool calcule = reglages.calcul.calcule();
    // The line stays as the selection was left: where it has changed since,
    // the setting is shown and printed over its own (LigneDuReglage).
    if (const ReglageConfirme* r = reglageConfirme(modele)) {
        reglages = r->reglages;
        diag = r->diag;
    } else {
        if (reglages.proprietaire.modele != 0) reglages = EtatReglages{};
        reglages.proprietaire = selectionCourante(modele, false);
    }
    reglages.calcul.calculFini(calcule);
}

void confirmeReglagesPour(int32_t modele, bool calcule) {
    reglages.proprietaire = selectionCourante(modele, calcule);
    if (!calcule) {
        reglages.calcul.echecOk();
        return;
    }
    reglages.calcul.confirme();
    // The line as it stands at OK, and the load case chosen then.
    const VueReglage* vue = vueReglage(modele);
    // Kept computed, as it is whenever it stands in for the live settings.
    EtatReglages copie = reglages;
    copie.calcul.calculFini(true);
    EtatReseau ligne = reseau;
    if (vue) ligne.casTransit = vue->casTransit;
    fiches.parSelection[cleSelectionCourante()].confirmes[modele] =
        std::make_shared<const ReglageConfirme>(ReglageConfirme{std::move(copie), std::move(ligne), diag});
}

bool reglagesImprimesConfirmes(int32_t modele) { return reglagesConfirmesPour(modele); }

bool reglagesEnEchecPour(int32_t modele) {
    return !reglages.calcul.entier() && pourLaSelection(reglages.proprietaire, modele);
}

bool reglagesEntiers() { return reglages.calcul.calcule() && !reglagesEnEchecPour(selection.typeProtection); }

namespace {
// A timer typed for one model is never another's, though they share its
// variable: the key names the current relay's model.
QString clePourLeModele(const QString& cle) { return QString::number(selection.typeProtection) + u'/' + cle; }
}  // namespace

// Only a timer typed for this model counts: what its shared variable holds
// may be another model's.
bool temporisationReglee(const QString& cle) { return reglages.temporisationsReglees.count(clePourLeModele(cle)) != 0; }

void regleTemporisation(const QString& cle) { reglages.temporisationsReglees.insert(clePourLeModele(cle)); }

void oublieTemporisation(const QString& cle) { reglages.temporisationsReglees.erase(clePourLeModele(cle)); }

QString cleTemporisation(const char* tableau, size_t i) {
    return QStringLiteral("%1[%2]").arg(QLatin1String(tableau)).arg(i);
}

QString texteNonReglee() { return QStringLiteral("not set"); }

QStringList temporisationsNonReglees(int32_t modele) {
    QStringList noms;
    if (const ModeleRelais* m = modeleRelais(modele))
        for (const TemporisationModele& t : m->temporisations)
            if (!(t.sansObjet && t.sansObjet()) && !temporisationReglee(QString::fromLatin1(t.cle)))
                noms << QString::fromUtf8(t.nom);
    return noms;
}

QString phraseTemporisationsNonReglees(int32_t modele) {
    const QStringList noms = temporisationsNonReglees(modele);
    if (noms.isEmpty()) return {};
    return QStringLiteral("Timers not set (the proposal sets no timer; type them in the settings window): %1.")
        .arg(noms.join(QStringLiteral(", ")));
}

VerdictReglage verdictReglage(int32_t modele, bool discordance) {
    VerdictReglage v;
    for (const Ecart& e : diag.ecarts) v.ecarts << texteEcart(e);
    v.nonFaits = texteControlesNonFaits(diag);
    v.enAccord = !discordance && v.ecarts.isEmpty() && v.nonFaits.isEmpty();
    v.temporisations = phraseTemporisationsNonReglees(modele);
    return v;
}

bool optionPselChoisie() { return reglages.PXLC_optionPsel; }
