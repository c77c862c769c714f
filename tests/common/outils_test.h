// Helpers for the headless window tests.
#pragma once
#include <QLineEdit>
#include <QString>
#include <QWidget>

class QAbstractButton;

// French locale, modal script active, every program-wide value reset.
void preparationTest();
// Each test function starts from fresh state and an empty script queue.
void nettoyageTest();

// Types into an entry box as a user does: focus in, replace the text.
void tape(QLineEdit* box, const QString& texte);
// Leaves the box: its lost-focus handling runs.
void quitte(QWidget* w);
// Types then leaves.
void saisit(QLineEdit* box, const QString& texte);

template <class T = QWidget>
T* controle(QWidget* fenetre, const QString& nom) {
    return fenetre ? fenetre->findChild<T*>(nom) : nullptr;
}

// A long data table is shared among the runs ctest makes of its program
// (VORTE_MORCEAU "k/n", see CMakeLists.txt): whether its row number `ligne`
// is this run's. Every row is, with no such variable.
bool ligneDuMorceau(int ligne);

// Queues a handler that clicks the named button of the next modal window.
void repondModal(const QString& bouton);

// While it lives, no file of the process can grow beyond `octets` bytes: a
// write past that falls short, as on a full disk.
class DisquePlein {
public:
    explicit DisquePlein(long long octets);
    ~DisquePlein();
    DisquePlein(const DisquePlein&) = delete;
    DisquePlein& operator=(const DisquePlein&) = delete;

private:
    unsigned long long m_avant;
};
