// Window conventions shared by every window of the program.
//
// A window is a Feuille built in code; its controls carry their names as
// objectName. charge<T>() loads a window on first use (running its load
// handling) and returns the same instance until it is unloaded; loading a
// loaded window does nothing. Unloading destroys the controls; a window's own
// variables live outside the widget. Every modal display goes through
// montreModal(), which tests can script without blocking.
#pragma once
#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <functional>

class QFrame;
class QLabel;

class Feuille : public QDialog {
    Q_OBJECT
public:
    explicit Feuille(QWidget* parent = nullptr);
    ~Feuille() override;

    // Load handling, run once right after construction by charge<T>().
    virtual void chargement() {}
    // Runs each time the window is shown modally, before the user sees it.
    virtual void activation() {}
    // Unload handling; runs before the controls are destroyed.
    virtual void dechargement() {}
    // Request to close from the close box or the system menu: return true to
    // refuse it. The default accepts, and the window unloads.
    virtual bool refuseFermeture() { return false; }

    // Unloads this window: runs dechargement(), forgets the instance, hides
    // and destroys the controls once control returns to the event loop.
    void decharge();
    bool dechargee() const { return m_dechargee; }

    std::function<void()> oublieInstance;

signals:
    void masquee();

protected:
    void closeEvent(QCloseEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void reject() override;

private:
    bool m_dechargee = false;
};

template <class T>
QPointer<T>& instanceFeuille() {
    static QPointer<T> p;
    return p;
}

template <class T>
T* charge() {
    QPointer<T>& p = instanceFeuille<T>();
    if (!p) {
        T* w = new T;
        p = w;
        w->oublieInstance = [] { instanceFeuille<T>() = nullptr; };
        w->chargement();
        if (!p) return w;  // unloaded itself while loading
    }
    return p.data();
}

template <class T>
bool estChargee() {
    return !instanceFeuille<T>().isNull();
}

template <class T>
void decharge() {
    if (T* w = instanceFeuille<T>().data()) w->decharge();
}

// Shows a window modally: runs its activation and returns when it hides or
// unloads. Any other dialog (colour, file) goes through montreDialogue.
void montreModal(Feuille* w);
// Keeps a parentless window in front of the window it is opened from: both
// are dialogs, and the window manager may otherwise stack the new one under
// the other, which its modality then blocks (a click on it seems lost).
void placeDevant(QWidget* w, QWidget* dessous);
int montreDialogue(QDialog* d);

// Scripting seam for tests: while a script is active, each modal display
// shows the window without blocking and hands it to the next queued handler
// (press a button, answer a question). A window the handler leaves open is
// hidden afterwards as the end of its modal display.
namespace ScriptModal {
using Gestionnaire = std::function<void(QDialog*)>;
void active(bool oui);
bool estActif();
void ajoute(Gestionnaire g);
void vide();
int restants();
// Titles of the windows shown modally while the script was active.
QStringList fenetresMontrees();
// Windows shown modally with no handler left in the queue.
int sansGestionnaire();
}  // namespace ScriptModal

// An entry box with its display format and focus signals.
class BoiteTexte : public QLineEdit {
    Q_OBJECT
public:
    explicit BoiteTexte(QWidget* parent = nullptr, const QString& format = QString());
    QString format() const { return m_format; }
    void setFormat(const QString& f) { m_format = f; }
signals:
    void priseFocus();
    void perteFocus();
protected:
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
private:
    QString m_format;
};

// Chooses an option button from code and runs its click handler, even when
// it is already chosen (handlers listen to clicked()).
void choisitOption(QAbstractButton* option);

// Hourglass pointer for long operations; restores the previous pointer.
class Sablier {
public:
    Sablier();
    ~Sablier();
    void retire();
private:
    bool m_actif = false;
};

// Lets pending window events through once.
void laisseEvenements();
// Lets pending window events through when the last pass is a few
// milliseconds old: for loops over many small steps. True when it did.
bool laisseEvenementsParfois();

void centreFeuille(QWidget* w);

// A hint or warning whose text comes, goes or changes: it wraps within the
// width the other controls give its row, and its place is kept while it is
// hidden, so that it never widens the window nor moves a box.
void gardePlace(QLabel* l);
// A control shown and hidden by its window keeps its place while hidden, so
// that showing or hiding it moves no box and never resizes the window.
void reservePlace(QWidget* w);

// The look of every tab row: the tab in front is raised on the page's own
// colour with its title in bold; the tabs behind are sunk on a darker one.
void marqueOnglet(QFrame* onglet, QLabel* titre, bool devant);
void selectionneTout(QLineEdit* box);
void selectionneTexte(QLineEdit* box);

