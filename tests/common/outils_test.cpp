/*
 * Resets the program state around tests, imitates a user's typing and clicks, shares a program's
 * rows between parallel runs and caps the size of written files. The sharing rests on state kept
 * between calls: poidsDesLignes fills a table of shares by row rank, and autreMorceau counts the
 * rows as they start and looks each rank up there. The weights must therefore come before the
 * first row, in running order; a rank outside the table goes to the shares in turn.
 */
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
    // The event is sent straight to the box, so its focus handling runs even if the window is not
    // active.
    QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(box, &in);
    // The whole text selected with the keys, then replaced key by key: the
    // box's validator, mask and key handling see what a user types.
    QTest::keyClick(box, Qt::Key_Home);
    QTest::keyClick(box, Qt::Key_End, Qt::ShiftModifier);
    if (texte.isEmpty())
        QTest::keyClick(box, Qt::Key_Delete);
    // For a surrogate pair, the index also advances inside the call, so the low half is not typed
    // again.
    for (qsizetype i = 0; i < texte.size(); ++i) {
        const QChar c = texte[i];
        // A character beyond ASCII comes as the text of one key, a pair of
        // surrogates whole.
        if (c.unicode() < 128 && c.isPrint())
            QTest::keyClick(box, char(c.unicode()));
        else if (c.isHighSurrogate() && i + 1 < texte.size() && texte[i + 1].isLowSurrogate())
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, texte.mid(i++, 2), Qt::NoModifier);
        else
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

void cliquePage(QWidget* fenetre, int page) {
    laisseEvenements();
    QWidget* titre = controle(fenetre, QStringLiteral("TitreOnglet(%1)").arg(page));
    if (!titre) qWarning("no page %d", page);
    else QTest::mouseClick(titre, Qt::LeftButton);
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
    // Each run computes the split on its own; the stable order of equal weights makes them all
    // reach the same one.
    std::stable_sort(ordre.begin(), ordre.end(), [&](size_t a, size_t b) { return poids[a] > poids[b]; });
    // The lightest share, the first of equals.
    std::set<std::pair<double, int>> charges;
    for (int k = 0; k < nombre; ++k) charges.insert({0.0, k});
    // With weights 5, 3, 3, 1 and two shares, row 0 goes to share 0, rows 1 and 2 to share 1 (load
    // 6), and row 3 to share 0, now also at 6.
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
    // A repeated call within a row returns the first answer without advancing the rank, so
    // successive rows must differ in function or tag.
    if (ligne == derniere) return autre;
    derniere = ligne;
    const QStringList morceau = qEnvironmentVariable("VORTE_MORCEAU").split(QLatin1Char('/'));
    bool k = false, n = false;
    const int numero = morceau.value(0).toInt(&k);
    const int nombre = morceau.value(1).toInt(&n);
    // A missing or malformed variable, or a single share, leaves every row to this run.
    if (!(morceau.size() == 2 && k && n && nombre > 1)) return autre = false;
    ++rang;
    // Shares count from 0: without weights, "1/3" runs ranks 1, 4, 7 and so on.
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
    // Only the soft limit is lowered; the hard one stays, which lets the destructor raise the soft
    // limit again.
    r.rlim_cur = rlim_t(octets);
    setrlimit(RLIMIT_FSIZE, &r);
}

DisquePlein::~DisquePlein() {
    rlimit r{};
    getrlimit(RLIMIT_FSIZE, &r);
    r.rlim_cur = rlim_t(m_avant);
    setrlimit(RLIMIT_FSIZE, &r);
}
