// Helpers for the headless window tests.
#pragma once
#include <vector>
#include <QLineEdit>
#include <QString>
#include <QStringList>
#include <QWidget>

class QAbstractButton;

// The bound of a wait for a state (a window active, a program ended): only
// a test that is stuck reaches it, however loaded the machine.
inline constexpr int delaiBloque = 120000;

// French locale, modal script active, every program-wide value reset.
void preparationTest();
// Each test function starts from fresh state and an empty script queue.
void nettoyageTest();

// Types into an entry box as a user does: focus in, the whole text selected
// with the keys, then `texte` typed key by key (an empty one: Delete).
void tape(QLineEdit* box, const QString& texte);
// A click on the title of a window's page `page` (TitreOnglet), once the
// tab row is laid out: the page comes to the front, its boxes reachable.
void cliquePage(QWidget* fenetre, int page);
// Leaves the box: its lost-focus handling runs.
void quitte(QWidget* w);
// Types then leaves.
void saisit(QLineEdit* box, const QString& texte);

template <class T = QWidget>
T* controle(QWidget* fenetre, const QString& nom) {
    return fenetre ? fenetre->findChild<T*>(nom) : nullptr;
}

// A long program runs as n ctest tests side by side (VORTE_TESTS_EN_MORCEAUX
// in CMakeLists.txt), each told its share by VORTE_MORCEAU "k/n": every row
// of every test function, in the order the rows run, is one share's. True
// where the row under way is another share's (every row is this run's with
// no such variable); a manual call of init() within a row changes nothing.
bool autreMorceau();
// Where a program knows what its rows cost, initTestCase() gives each
// row's weight, in the order the rows run: the rows then go to the shares
// heaviest first, each to the share lightest so far, instead of in turn.
void poidsDesLignes(const std::vector<double>& poids);
// The first statement of init() in such a program: another share's row is
// skipped.
#define MORCEAU_SEUL()                                                       \
    do {                                                                     \
        if (autreMorceau()) QSKIP("another share of this program runs it"); \
    } while (false)

// A road's faults told whole, as a test's message is cut short: `entete`,
// each fault and each line the road wrote go to the log; the message
// returned is `entete` and the first fault (empty without faults).
QString rapportFautes(const QString& entete, const QStringList& fautes, const QStringList& ecrit);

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
