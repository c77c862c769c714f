/*
 * Shows the message, question and about windows, each modal. The first two take their title, text
 * and icon from the shared core state, which the caller fills before afficheMessage() or
 * poseQuestion(). charge<T>() builds the window and its chargement() copies that state into the
 * controls; montreModal() then returns once the window has gone. A question's answer comes back
 * through core.reponseMessage, because the window is unloaded by then. Unloading after each
 * display also makes the next call read core afresh.
 */
#include "core/messages.h"
#include "core/erreurs.h"
#include "core/variables.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

QString nomIndexe(const QString& nom, int i) { return nom + '(' + QString::number(i) + ')'; }

// Icons are numbered 1 to 7 and drawn by the current style. Any other number, 0 included, gives an
// empty pixmap.
QPixmap imageIcone(int numero) {
    QStyle* s = QApplication::style();
    QStyle::StandardPixmap p;
    switch (numero) {
    case 1: p = QStyle::SP_MessageBoxCritical; break;
    case 2: p = QStyle::SP_BrowserStop; break;
    case 3: p = QStyle::SP_MessageBoxWarning; break;
    case 4: p = QStyle::SP_FileDialogDetailedView; break;
    case 5: p = QStyle::SP_DialogSaveButton; break;
    case 6: p = QStyle::SP_DialogApplyButton; break;
    case 7: p = QStyle::SP_FileIcon; break;
    default: return QPixmap();
    }
    return s->standardIcon(p).pixmap(32, 32);
}

namespace {
QWidget* signature(QWidget* parent) {
    auto* l = new QLabel(QStringLiteral("VELDRA"), parent);
    l->setObjectName("Label1");
    QFont f = l->font();
    f.setItalic(true);
    l->setFont(f);
    return l;
}

// A read-only text box scrolls, so a long message does not have to stretch the window.
QPlainTextEdit* boiteMessage(QWidget* parent, const QString& nom) {
    auto* t = new QPlainTextEdit(parent);
    t->setObjectName(nom);
    t->setReadOnly(true);
    t->setFrameShape(QFrame::NoFrame);
    t->setMinimumSize(320, 80);
    return t;
}
}  // namespace

frmMessage::frmMessage() {
    setObjectName("frmMessage");
    auto* v = new QVBoxLayout(this);
    auto* h = new QHBoxLayout;
    // Label 0 is the one laid out and seen. Labels 1 to 7 stay hidden and only store the pixmaps,
    // from which chargement() copies one into label 0.
    for (int i = 0; i < 8; ++i) {
        imgIcon[i] = new QLabel(this);
        imgIcon[i]->setObjectName(nomIndexe("imgIcon", i));
        imgIcon[i]->setFixedSize(32, 32);
        if (i > 0) {
            imgIcon[i]->setPixmap(imageIcone(i));
            imgIcon[i]->hide();
        }
    }
    h->addWidget(imgIcon[0], 0, Qt::AlignTop);
    lbmMessage = boiteMessage(this, "lbmMessage");
    h->addWidget(lbmMessage, 1);
    v->addLayout(h);
    auto* bas = new QHBoxLayout;
    bas->addWidget(signature(this));
    bas->addStretch();
    lblMessage = new QPushButton(QStringLiteral("OK"), this);
    lblMessage->setObjectName("lblMessage");
    lblMessage->setDefault(true);
    bas->addWidget(lblMessage);
    v->addLayout(bas);
    connect(lblMessage, &QPushButton::clicked, this, [this] { decharge(); });
    // The filter sits on the window, the text and the button, so a key is caught whichever of them
    // has the focus.
    installEventFilter(this);
    lbmMessage->installEventFilter(this);
    lblMessage->installEventFilter(this);
}

void frmMessage::chargement() {
    piegeErreur([&] {
        setWindowTitle(core.titreMessage);
        lbmMessage->setPlainText(core.texteMessage);
        const int n = core.iconeMessage;
        // The number is checked before it indexes imgIcon, whose entries run from 0 to 7.
        if (n < 0 || n > 7) leveErreur(errIndice);
        imgIcon[0]->setPixmap(n != 0 ? imgIcon[n]->pixmap() : QPixmap());
        // The size must be settled first, because centreFeuille() computes the position from it.
        adjustSize();
        centreFeuille(this);
    });
}

bool frmMessage::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        // Unloading here leaves the objects alive until control returns to the event loop, so the
        // rest of the filter may still run.
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) decharge();
        // Escape answers the message as OK does.
        if (k->key() == Qt::Key_Escape) reject();
        return true;  // every other key is swallowed
    }
    return Feuille::eventFilter(o, e);
}

frmQuery::frmQuery() {
    setObjectName("frmQuery");
    auto* v = new QVBoxLayout(this);
    auto* h = new QHBoxLayout;
    imgIcon[0] = new QLabel(this);
    imgIcon[0]->setObjectName(nomIndexe("imgIcon", 0));
    imgIcon[0]->setFixedSize(32, 32);
    h->addWidget(imgIcon[0], 0, Qt::AlignTop);
    lblMessage = boiteMessage(this, "lblMessage");
    // Mouse presses on a text box go to its viewport, so a filter on the box itself would not see
    // them.
    lblMessage->viewport()->installEventFilter(this);
    h->addWidget(lblMessage, 1);
    v->addLayout(h);
    auto* bas = new QHBoxLayout;
    bas->addWidget(signature(this));
    bas->addStretch();
    for (int i = 0; i < 3; ++i) {
        Command1[i] = new QPushButton(this);
        Command1[i]->setObjectName(nomIndexe("Command1", i));
        Command1[i]->setAutoDefault(true);
        // The buttons stay hidden until chargement() knows which ones have a label.
        Command1[i]->hide();
        bas->addWidget(Command1[i]);
        connect(Command1[i], &QPushButton::clicked, this, [this, i] { repond(i); });
    }
    Command1[0]->setDefault(true);
    v->addLayout(bas);
}

void frmQuery::chargement() {
    piegeErreur([&] {
        setWindowTitle(core.titreMessage);
        lblMessage->setPlainText(core.texteMessage);
        const int n = core.iconeMessage;
        if (n < 0 || n > 7) leveErreur(errIndice);
        imgIcon[0]->setPixmap(n != 0 ? imageIcone(n) : QPixmap());
        // Button 0 is shown even without a label, so a question has at least one button to press;
        // the other two appear only when named.
        Command1[0]->setText(core.boutonsMessage[0]);
        Command1[0]->show();
        for (int i = 1; i < 3; ++i) {
            Command1[i]->setText(core.boutonsMessage[i]);
            Command1[i]->setVisible(!core.boutonsMessage[i].isEmpty());
        }
        // Enter presses the button the asker names, which holds the focus.
        const int d = core.defautMessage;
        // A default that is out of range, or that names a button without a label, falls back to
        // button 0. With two labels and a default of 2, the third label is empty, so the first
        // button is chosen.
        QPushButton* defaut = d > 0 && d < 3 && !core.boutonsMessage[size_t(d)].isEmpty() ? Command1[size_t(d)] : Command1[0];
        defaut->setDefault(true);
        // These buttons are auto-default, so the one with the focus takes over as default: focus
        // and default have to go to the same button.
        defaut->setFocus();
        adjustSize();
        centreFeuille(this);
    });
}

// The answer is the index of the button, 0 to 2, as bound to it in the constructor.
void frmQuery::repond(int i) {
    core.reponseMessage = static_cast<int16_t>(i);
    decharge();
}

// Feuille::reject() does nothing, so without this override Escape would leave the question open.
// The close box does not come here: it unloads through closeEvent(), and the -1 set by
// poseQuestion() stands.
void frmQuery::reject() {
    core.reponseMessage = -1;
    decharge();
}

void frmQuery::mousePressEvent(QMouseEvent*) { QApplication::beep(); }

// A click on the text beeps as one on the bare window does, and goes no further, so the text
// cannot be selected with the mouse.
bool frmQuery::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::MouseButtonPress) {
        QApplication::beep();
        return true;
    }
    return Feuille::eventFilter(o, e);
}

frmAPropos::frmAPropos() {
    setObjectName("frmAPropos");
    auto* v = new QVBoxLayout(this);
    auto* panel = new QFrame(this);
    panel->setObjectName("panel3d1");
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Raised);
    auto* pv = new QVBoxLayout(panel);
    picLogo = new QLabel(panel);
    picLogo->setObjectName("picLogo");
    picLogo->setPixmap(imageIcone(4));
    lblAPropos = new QLabel(panel);
    lblAPropos->setObjectName("lblAPropos");
    lblAPropos->setWordWrap(true);
    Etiquette3 = new QLabel(QStringLiteral("2026"), panel);
    Etiquette3->setObjectName("Etiquette3");
    pv->addWidget(picLogo, 0, Qt::AlignHCenter);
    pv->addWidget(lblAPropos);
    pv->addWidget(Etiquette3, 0, Qt::AlignHCenter);
    v->addWidget(panel);
    v->addWidget(signature(this));
    // With the filter on the panel and its labels, a click on one of them closes the window;
    // mousePressEvent() does the same for the bare window.
    for (QWidget* w : {static_cast<QWidget*>(panel), static_cast<QWidget*>(picLogo),
                       static_cast<QWidget*>(Etiquette3), static_cast<QWidget*>(lblAPropos)})
        w->installEventFilter(this);
}

void frmAPropos::chargement() {
    setWindowTitle(nomProduit + QStringLiteral(" : About ..."));
    lblAPropos->setText(QStringLiteral(
        "VORTELINE : calcul, contrôle, tracé et impression des réglages des protections de distance "
        "des lignes aériennes 63 à 400 kV."));
    adjustSize();
    centreFeuille(this);
}

void frmAPropos::mousePressEvent(QMouseEvent*) { decharge(); }

bool frmAPropos::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::MouseButtonPress) {
        decharge();
        return true;
    }
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) decharge();
        // Every key stops here, but only Return and Enter close the window.
        return true;
    }
    return Feuille::eventFilter(o, e);
}

// core must be filled before this call, since chargement() reads it once, when the window loads.
void afficheMessage() { montreModal(charge<frmMessage>()); }

int poseQuestion() {
    // Closed by Escape or its close box, no button answers: -1.
    core.reponseMessage = -1;
    montreModal(charge<frmQuery>());
    // The chosen default serves for one question: the next starts again from button 0 unless its
    // asker sets another.
    core.defautMessage = 0;
    return core.reponseMessage;
}

void afficheAPropos() { montreModal(charge<frmAPropos>()); }

// Escape goes through the button, so it runs the same slot as OK; the inherited reject() would do
// nothing.
void frmMessage::reject() { lblMessage->click(); }
