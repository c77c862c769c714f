#include "core/diagnostics.h"
#include "core/format.h"

namespace {
std::function<void()>& suiviEcarts() {
    static std::function<void()> f;
    return f;
}
}  // namespace

QString texteEcart(const Ecart& e) {
    const auto valeur = [&](double v) {
        QString t = formateNombre(v, QStringLiteral("##0.00"));
        if (!e.unite.isEmpty()) t += QLatin1Char(' ') + e.unite;
        return t;
    };
    const QString souhait = e.souhait.isEmpty() ? QStringLiteral("desired") : e.souhait;
    QString t = e.reglage + QStringLiteral(": ") + souhait + QLatin1Char(' ') + valeur(e.voulu) +
                QStringLiteral(", set ") + valeur(e.regle);
    if (!e.limite.isEmpty()) t += QStringLiteral("; limited by ") + e.limite;
    t += QLatin1Char('.');
    if (!e.remede.isEmpty()) {
        QString r = e.remede;
        r[0] = r[0].toUpper();
        t += QLatin1Char(' ') + r;
        if (!r.endsWith(QLatin1Char('.'))) t += QLatin1Char('.');
    }
    return t;
}

void surEcartsChanges(std::function<void()> f) { suiviEcarts() = std::move(f); }

void ecartsChanges() {
    if (const auto& f = suiviEcarts()) f();
}
