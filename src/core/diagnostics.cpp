#include "core/diagnostics.h"
#include "core/format.h"

#include <QStringList>

namespace {
std::function<void()>& suiviEcarts() {
    static std::function<void()> f;
    return f;
}
int suspensions = 0;
}  // namespace

namespace {
// The pattern of a gap's value with `decimales` decimals.
QString motifEcart(int decimales) {
    return decimales > 0 ? QStringLiteral("##0.") + QString(decimales, QLatin1Char('0')) : QStringLiteral("##0");
}

// The decimal places of a pattern's first section, and its whole part.
int decimalesMotif(const QString& motif, QString* entier) {
    const QString section = motif.section(QLatin1Char(';'), 0, 0);
    const qsizetype point = section.indexOf(QLatin1Char('.'));
    if (entier) *entier = point < 0 ? section : section.left(point);
    if (point < 0) return 0;
    int n = 0;
    for (qsizetype i = point + 1; i < section.size(); ++i) {
        if (section[i] != QLatin1Char('0') && section[i] != QLatin1Char('#')) break;
        ++n;
    }
    return n;
}

// The asked value as a gap writes it: as the set value is written, where its
// text then differs from the set value's and reads 0 only for 0; otherwise
// with the decimals that make it so, and one more to read it by (dropped
// when 0): 0.96 beside 1 reads "0,96", not "1", and 0.35 "0,35", not "0".
QString voulueEcrite(const Ecart& e, const QString& motif) {
    const auto dit = [&](const QString& m) {
        const QString t = formateNombre(e.voulu, m);
        return t != formateNombre(e.regle, m) && (e.voulu == 0 || t != formateNombre(0.0, m));
    };
    if (dit(motif)) return formateNombre(e.voulu, motif);
    QString entier;
    const int depuis = decimalesMotif(motif, &entier);
    for (int d = depuis + 1; d <= depuis + 4; ++d) {
        const QString m = entier + QLatin1Char('.') + QString(d, QLatin1Char('0'));
        if (dit(m)) return formateNombre(e.voulu, m + QLatin1Char('#'));
    }
    return formateNombre(e.voulu, motif);
}
}  // namespace

QString nombreEcart(double v, int decimales) { return formateNombre(v, motifEcart(decimales)); }

QString texteEcart(const Ecart& e) {
    const QString motif = e.format.isEmpty() ? motifEcart(e.decimales) : e.format;
    const QString motifRegle = e.formatRegle.isEmpty() ? motif : e.formatRegle;
    const auto unite = [&](QString t) {
        if (!e.unite.isEmpty()) t += QLatin1Char(' ') + e.unite;
        return t;
    };
    const QString demande = e.demande.isEmpty() ? QStringLiteral("desired") : e.demande;
    QString t;
    if (e.voulu < 0 && e.regle >= 0) {
        // Below 0 no setting is: the rule asks none the device has.
        t = e.reglage + QStringLiteral(": ") + demande + QStringLiteral(" less than ") + unite(formateNombre(0.0, motif)) +
            QStringLiteral(", which no ") + (e.nature.isEmpty() ? QStringLiteral("value") : e.nature) +
            QStringLiteral(" satisfies; set ") + unite(formateNombre(e.regle, motifRegle));
        if (!e.limite.isEmpty()) t += QStringLiteral(", limited by ") + e.limite;
    } else {
        t = e.reglage + QStringLiteral(": ") + demande + QLatin1Char(' ') + unite(voulueEcrite(e, motif)) +
            QStringLiteral(", set ") + unite(formateNombre(e.regle, motifRegle));
        if (!e.limite.isEmpty()) t += QStringLiteral("; limited by ") + e.limite;
    }
    t += QLatin1Char('.');
    if (!e.remede.isEmpty()) {
        QString r = e.remede;
        r[0] = r[0].toUpper();
        t += QLatin1Char(' ') + r;
        if (!r.endsWith(QLatin1Char('.'))) t += QLatin1Char('.');
    }
    return t;
}

QString texteControlesNonFaits(const EtatDiagnostics& d) {
    QStringList t;
    for (const ControlesNonFaits& c : d.nonFaits)
        t << QStringLiteral("Not checked against the setting guide: ") + c.controles + QStringLiteral(". ") + c.cause;
    return t.join(QLatin1Char('\n'));
}

void surEcartsChanges(std::function<void()> f) { suiviEcarts() = std::move(f); }

void ecartsChanges() {
    if (suspensions > 0) return;
    if (const auto& f = suiviEcarts()) f();
}

SuiviEcartsSuspendu::SuiviEcartsSuspendu() : m_suspensions(suspensions, suspensions + 1) {}
