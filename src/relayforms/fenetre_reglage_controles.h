// The controls a settings window lays on its pages, and the helpers that lay
// them out and write derived values into them. The frame derives from it, so
// that each model's window calls them by their names.
#pragma once
#include <QString>
#include <functional>
#include <initializer_list>

class QCheckBox;
class QFrame;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QWidget;

class ControlesReglage {
public:
    // Chooses none of a set of options (no handler runs).
    static void aucuneOption(std::initializer_list<QRadioButton*> options);

protected:
    // A derived-value label: it asks for no more room than a long number
    // and elides what does not fit, so that no value widens the window.
    static QLabel* creeLibelle(QWidget* parent, const QString& nom);
    // An option button and a check box with their names and captions.
    static QRadioButton* creeOption(QWidget* parent, const QString& nom, const QString& texte);
    static QCheckBox* creeCase(QWidget* parent, const QString& nom, const QString& texte);
    // The title written at the top of a page.
    static QLabel* titrePage(const QString& titre, QWidget* parent);
    // A derived value written with its label's format.
    static void ecrit(QLabel* l, double v, const QString& format);
    // A derived value written as the report's number cell prints it
    // (texteNombre), for a value the report prints so.
    static void ecritCellule(QLabel* l, double v);
    // The primary value of a box in secondary ohms: its value as set, as it
    // shows after its rounding, times the impedance ratio. The label beside
    // a box shows it, as the reopened window and the report do.
    static double primaireDe(QLineEdit* box);
    // A box that holds no setting (a panel waiting for a definition): no
    // calculation writes it, and a failed one never names it missing.
    static void horsReglage(QLineEdit* box);
    static bool tientReglage(const QObject* box);

    // One cell of a row in a captioned group: a control, or a caption text.
    struct Cellule {
        QWidget* controle = nullptr;
        QString texte;
        Cellule(QWidget* w) : controle(w) {}
        Cellule(const QString& t) : texte(t) {}
        Cellule(const char* t) : texte(QString::fromUtf8(t)) {}
    };
    // A captioned group on a page; each rangee() lays its controls in the
    // group's next row.
    static QGroupBox* cadre(const QString& titre, QWidget* parent);
    static void rangee(QGroupBox* g, std::initializer_list<Cellule> cellules);
    // The same in the next row of a grid laid on a page.
    static void rangee(QGridLayout* grille, std::initializer_list<Cellule> cellules);
    // A control alone on the next row of a captioned group, across all its
    // columns, so that no column widens for it (a tie's note, a caption).
    static void rangeeEntiere(QGroupBox* g, QWidget* w);

    // A tab header with its title (the letter after "&" underlined): a
    // click on the title, or on the header where `surTete` holds, runs
    // `clic`. The header takes the focus on a press, so the entry box being
    // edited is left first.
    static QFrame* creeOnglet(QWidget* parent, const QString& nomTete, const QString& titre, QLabel*& label,
                              std::function<void()> clic, bool surTete);
};
