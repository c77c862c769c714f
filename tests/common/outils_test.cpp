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

bool ligneDuMorceau(int ligne) {
    const QStringList morceau = qEnvironmentVariable("VORTE_MORCEAU").split(QLatin1Char('/'));
    bool k = false, n = false;
    const int numero = morceau.value(0).toInt(&k);
    const int nombre = morceau.value(1).toInt(&n);
    if (morceau.size() != 2 || !k || !n || nombre < 1) return true;
    return ligne % nombre == numero;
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
