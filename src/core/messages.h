// Message, question and about windows. The message and question windows read
// the message protocol of the core state (titreMessage, texteMessage,
// iconeMessage, boutonsMessage); the question window answers in
// reponseMessage. Each is loaded afresh on every display.
#pragma once
#include "core/fenetres.h"

#include <array>

class QLabel;
class QPlainTextEdit;
class QPushButton;

inline const QString nomProduit = QStringLiteral("VORTELINE");

// Name of element i of a control array, as its objectName: "Command1(2)".
QString nomIndexe(const QString& nom, int i);

// Stock pictures 1..7: stop sign, no-entry sign, warning triangle, pen,
// diskette, key, note sheet.
QPixmap imageIcone(int numero);

class frmMessage : public Feuille {
public:
    // Escape answers the message as its OK button does.
    void reject() override;
    frmMessage();
    void chargement() override;
    QPlainTextEdit* lbmMessage;
    QPushButton* lblMessage;
    std::array<QLabel*, 8> imgIcon{};
protected:
    bool eventFilter(QObject* o, QEvent* e) override;
};

class frmQuery : public Feuille {
public:
    frmQuery();
    void chargement() override;
    bool refuseFermeture() override { return true; }
    // Escape answers no button (reponseMessage -1): the asker takes it as
    // its safe answer, doing nothing.
    void reject() override;
    QPlainTextEdit* lblMessage;
    std::array<QPushButton*, 3> Command1{};
    std::array<QLabel*, 1> imgIcon{};
protected:
    void mousePressEvent(QMouseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
private:
    void repond(int i);
};

class frmAPropos : public Feuille {
public:
    frmAPropos();
    void chargement() override;
    QLabel* picLogo;
    QLabel* Etiquette3;
    QLabel* lblAPropos;
protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
};

// Shows frmMessage modally with the current protocol values.
void afficheMessage();
// Shows frmQuery modally and returns reponseMessage.
int poseQuestion();
void afficheAPropos();
