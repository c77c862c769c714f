// Pieces shared by the network entry windows: clickable pictures and labels,
// the tab row, the copy of the network data kept for Cancel, and the check of
// the entry boxes read by OK.
#pragma once
#include "core/fenetres.h"
#include "network/donnees_reseau.h"

#include <QLabel>
#include <QList>
#include <functional>
#include <vector>

class QLineEdit;
class QPushButton;
class QStackedWidget;
class QWidget;

// A label or picture whose click runs a handler.
class Cliquable : public QLabel {
public:
    explicit Cliquable(QWidget* parent = nullptr, const QString& texte = QString());
    std::function<void()> clic;
    // A label holding a layout (a tab around its title) is as large as
    // what it holds.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    bool m_presse = false;
};

// A row of tabs Onglet(i), each holding its title TitreOnglet(i), above a
// stack of pages. Bringing a page to the front shows it and marks its tab.
class RangeeOnglets {
public:
    RangeeOnglets(QWidget* parent, const QString& nomPage);
    QWidget* rangee() const { return m_rangee; }
    QStackedWidget* pile() const { return m_pile; }
    // Adds tab i with its page; the page widget is named nomPage(i).
    QWidget* ajoute(int i, const QString& titre);
    Cliquable* onglet(int i) const;
    Cliquable* titre(int i) const;
    QWidget* page(int i) const;
    void devant(int i);
    void montreOnglet(int i, bool visible);
    // Index of the page holding w, -1 when none does.
    int indiceDe(QWidget* w) const;

private:
    struct Entree {
        int indice;
        Cliquable* onglet;
        Cliquable* titre;
        QWidget* page;
    };
    const Entree* trouve(int i) const;
    QWidget* m_rangee;
    QStackedWidget* m_pile;
    QString m_nomPage;
    std::vector<Entree> m_entrees;
};

// The network data as they stood when a network window opened. Cancel and
// the close box put them back, so nothing typed in the window survives.
class CopieReseau {
public:
    void prend();
    void remet() const;
    bool prise() const { return m_prise; }

private:
    bool m_prise = false;
    EtatReseau m_reseau;
    bool m_lignePiquee = false;
    bool m_donneesModifiees = false;
};

// Each box read by OK must hold a number (an empty box reads as 0) within
// the range the box accepts (plageSaisie, core/saisie.h). Returns the first
// box that does not, after telling the user why and giving it the focus;
// nullptr when all of them do.
// montre(box) brings the box's page to the front first.
QLineEdit* refuseEntrees(const QList<QLineEdit*>& boites, const std::function<void(QWidget*)>& montre = {});
// Tells the user why an entry is refused ("VORTELINE : Attention", warning
// picture) and gives the box the focus.
void refuseSaisie(QLineEdit* box, const QString& texte, const std::function<void(QWidget*)>& montre = {});

// Connects the lost-focus handling of a box of window f. A text typed since
// the box took the focus is checked first (a number, within the box's
// range): a refused one puts back the box's text, tells the user and the
// handler does not run; an accepted one shows its value rounded to the box's
// format, as it is read. Nothing runs once f is unloaded: hiding the window
// takes the focus from the box last typed in, after Cancel has put the data
// back or OK has stored them.
void quandQuitte(Feuille* f, BoiteTexte* b, std::function<void()> gestionnaire = {});
// Enter and the buttons' access keys press a button without taking the focus
// from the box being typed in: runs that box's lost-focus handling first, as
// leaving the box would. False when that box refused its entry.
bool termineSaisie(Feuille* f);

// Pictures of the line-end windows: an end with the relay, an end without.
QPixmap imageRelais();
QPixmap imageBoutSansRelais();

// Frame of the two- and three-ended line windows: the end pictures
// imgprotec(k), the two images picture1(0) (no relay) and picture1(1)
// (relay), the substation names Label14(i) of the ends and the buttons.
class FeuilleBouts : public Feuille {
public:
    // Escape leaves the window as its cancel button does.
    void reject() override;
    FeuilleBouts(int nombreBouts, int16_t& boutChoisi);
    void activation() override;
    bool refuseFermeture() override;

    void placeProtection(int16_t& k);

    std::array<Cliquable*, 3> imgprotec{};
    std::array<QLabel*, 2> picture1{};
    std::array<QLabel*, 4> Label14{};  // entries 1..nombreBouts
    QPushButton* Command1;
    QPushButton* Command2;

protected:
    // Shows the relay at the stored end; an end this window has no picture
    // for leaves the picture it showed last.
    void montreBoutStocke();
    // Label14(i): substation i (A, B, C), whatever order the sections are
    // held in; the relay's end is a substation.
    void nommeBouts();
    // The transformer reactances as the relay at end k sees them.
    virtual void ordonneTransfos(int16_t k) = 0;
    // Frame with the ends' names; buttons row.
    QWidget* cadreBouts(QWidget* parent);
    QLayout* rangeeBoutons();
    void annule();

    const int m_nombreBouts;
    int16_t& m_boutChoisi;
    CopieReseau m_copie;
};
