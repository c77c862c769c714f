#include "app/etat.h"
#include "outils_test.h"
#include "core/fenetres.h"
#include "core/variables.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFocusEvent>
#include <QLocale>
#include <QStandardPaths>
#include <QTest>
#include <csignal>
#include <numeric>
#include <set>
#include <sys/resource.h>

void preparationTest() {
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    // Files the program writes to the user's folders go to a test folder.
    QStandardPaths::setTestModeEnabled(true);
    ScriptModal::active(true);
    ScriptModal::vide();
    reinitialiseEtat();
}

void nettoyageTest() {
    ScriptModal::vide();
    reinitialiseEtat();
}

void tape(QLineEdit* box, const QString& texte) {
    if (!box) return;
    QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(box, &in);
    box->selectAll();
    box->setText(texte);
}

void quitte(QWidget* w) {
    if (!w) return;
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(w, &out);
}

void saisit(QLineEdit* box, const QString& texte) {
    tape(box, texte);
    quitte(box);
}

namespace {
// The share of each row by rank, where the rows' weights are known.
std::vector<int> morceauDeLigne;
}  // namespace

void poidsDesLignes(const std::vector<double>& poids) {
    const QStringList morceau = qEnvironmentVariable("VORTE_MORCEAU").split(QLatin1Char('/'));
    const int nombre = morceau.size() == 2 ? morceau[1].toInt() : 0;
    morceauDeLigne.assign(poids.size(), 0);
    if (nombre <= 1) return;
    std::vector<size_t> ordre(poids.size());
    std::iota(ordre.begin(), ordre.end(), size_t(0));
    std::stable_sort(ordre.begin(), ordre.end(), [&](size_t a, size_t b) { return poids[a] > poids[b]; });
    // The lightest share, the first of equals.
    std::set<std::pair<double, int>> charges;
    for (int k = 0; k < nombre; ++k) charges.insert({0.0, k});
    for (const size_t i : ordre) {
        const auto [charge, k] = *charges.begin();
        charges.erase(charges.begin());
        morceauDeLigne[i] = k;
        charges.insert({charge + poids[i], k});
    }
}

bool autreMorceau() {
    static QByteArray derniere;
    static bool autre = false;
    static int rang = -1;
    const QByteArray ligne = QByteArray(QTest::currentTestFunction()) + '\0' + QTest::currentDataTag();
    if (ligne == derniere) return autre;
    derniere = ligne;
    const QStringList morceau = qEnvironmentVariable("VORTE_MORCEAU").split(QLatin1Char('/'));
    bool k = false, n = false;
    const int numero = morceau.value(0).toInt(&k);
    const int nombre = morceau.value(1).toInt(&n);
    if (!(morceau.size() == 2 && k && n && nombre > 1)) return autre = false;
    ++rang;
    autre = (size_t(rang) < morceauDeLigne.size() ? morceauDeLigne[size_t(rang)] : rang % nombre) != numero;
    return autre;
}

QString rapportFautes(const QString& entete, const QStringList& fautes, const QStringList& ecrit) {
    if (fautes.isEmpty()) return {};
    qInfo().noquote() << entete;
    for (const QString& f : fautes) qInfo().noquote() << QStringLiteral("fault: ") + f;
    for (const QString& e : ecrit) qInfo().noquote() << QStringLiteral("  | ") + e;
    return entete + QStringLiteral("\n") + fautes.first();
}

void repondModal(const QString& bouton) {
    ScriptModal::ajoute([bouton](QDialog* d) {
        if (auto* b = d->findChild<QAbstractButton*>(bouton)) b->click();
    });
}

DisquePlein::DisquePlein(long long octets) {
    // The signal a write past the limit raises would end the process.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit r{};
    getrlimit(RLIMIT_FSIZE, &r);
    m_avant = r.rlim_cur;
    r.rlim_cur = rlim_t(octets);
    setrlimit(RLIMIT_FSIZE, &r);
}

DisquePlein::~DisquePlein() {
    rlimit r{};
    getrlimit(RLIMIT_FSIZE, &r);
    r.rlim_cur = rlim_t(m_avant);
    setrlimit(RLIMIT_FSIZE, &r);
}
