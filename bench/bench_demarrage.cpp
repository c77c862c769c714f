// Start-up, measured from outside: a whole process of this program, from its
// start to the start window painted on the screen.
#include "bench.h"

#include "app/demarrage.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QMenuBar>
#include <QImage>
#include <QPointer>
#include <QProcess>
#include <QTemporaryDir>
#include <QPushButton>
#include <QScreen>
#include <QStackedLayout>
#include <QTimer>
#include <QVBoxLayout>
#include <cstdio>
#include <unistd.h>

namespace {

// Ends the process once the first window has been painted; with
// VORTE_BENCH_IMAGE set, saves that window's picture in that file first.
struct FinApresPeinture : QObject {
    // Installed on the application object, this sees the events of all its objects before they do.
    // The isWidgetType() test must come before the cast, since windows and layouts that are not
    // widgets pass through here too, and isWindow() leaves out child controls.
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Paint && o->isWidgetType() && static_cast<QWidget*>(o)->isWindow()) {
            // The window may be destroyed before the timer fires; the QPointer then reads null and
            // the picture is skipped.
            QPointer<QWidget> w = static_cast<QWidget*>(o);
            // The filter runs before the widget gets its paint event, so leaving here would stop
            // the clock on an unpainted window. A zero timer puts the exit off until control is
            // back in the event loop, after this painting.
            QTimer::singleShot(0, [w] {
                const QString image = qEnvironmentVariable("VORTE_BENCH_IMAGE");
                if (w && !image.isEmpty()) w->grab().save(image);
                // _exit() runs no destructors and no exit handlers, which keeps Qt's teardown out
                // of the measured time. It does not flush stdio either, hence the flush by hand.
                std::fflush(nullptr);
                ::_exit(0);
            });
        }
        // Letting the event through is what allows the painting to happen at all.
        return false;
    }
};

// Ours: the program's own start-up, as its main() runs it.
int demarrage(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("VORTELINE"));
    QLocale::setDefault(QLocale::system());
    // Installed before Main() so that the first paint cannot be missed. The process normally ends
    // inside the filter's timer; the return below is reached only if Main() comes back before
    // that.
    FinApresPeinture fin;
    app.installEventFilter(&fin);
    Main();
    return 0;
}

// The floor: the same start window built with plain Qt widgets, no program
// logic: the same controls (hidden ones too), captions, fonts, tab looks and
// layout, sized to its contents, centred and shown modal.
int plancherDemarrage(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("VORTELINE"));
    QLocale::setDefault(QLocale::system());
    FinApresPeinture fin;
    app.installEventFilter(&fin);

    QDialog d;
    d.setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    d.setWindowTitle(QStringLiteral("VORTELINE"));
    auto* v = new QVBoxLayout(&d);
    auto* barre = new QMenuBar(&d);
    barre->addAction(QStringLiteral("&About..."));
    v->setMenuBar(barre);

    auto* titre = new QLabel(QStringLiteral("VORTELINE"), &d);
    QFont grand = titre->font();
    grand.setPointSize(grand.pointSize() + 8);
    grand.setBold(true);
    titre->setFont(grand);
    v->addWidget(titre, 0, Qt::AlignHCenter);
    v->addWidget(new QLabel(QStringLiteral("Réglage des protections de distance des lignes 63 à 400 kV"), &d), 0,
                 Qt::AlignHCenter);
    auto* trait = new QFrame(&d);
    trait->setFrameShape(QFrame::HLine);
    trait->setFrameShadow(QFrame::Sunken);
    v->addWidget(trait);

    auto* statut = new QLabel(&d);
    // Without this the label would not fill its own background, and the grey Window colour set
    // below would not show.
    statut->setAutoFillBackground(true);
    QPalette p = statut->palette();
    p.setColor(QPalette::Window, QColor(128, 128, 128));
    p.setColor(QPalette::WindowText, Qt::white);
    statut->setPalette(p);
    statut->setMargin(3);
    statut->hide();
    v->addWidget(statut);

    auto* cadrePages = new QFrame(&d);
    cadrePages->setFrameShape(QFrame::Box);
    auto* pages = new QStackedLayout(cadrePages);
    // The two pages differ only in where the & stands and in one trailing space, which changes the
    // width of the text: the first label of page 0 ends with a space, that of page 1 does not.
    const char* const libelles[2][5] = {
        {"Name of substation  &A ", "Name of substation &B", "Name of substation  C", "Name of the relay",
         "Number of the r&elay"},
        {"Name of substation  &A", "Name of substation &B", "Name of substation  &C", "Name of the relay",
         "Number of the r&elay"}};
    QFrame* options[2];
    for (int k = 0; k < 2; ++k) {
        options[k] = new QFrame(cadrePages);
        pages->addWidget(options[k]);
        auto* g = new QGridLayout(options[k]);
        for (int i = 0; i < 5; ++i) {
            auto* boite = new QComboBox(options[k]);
            // Rows 0 to 2 can be typed in on both pages, row 3 on page 0 only, row 4 on neither.
            boite->setEditable(i < 3 || (k == 0 && i == 3));
            boite->setInsertPolicy(QComboBox::NoInsert);
            boite->setMinimumWidth(260);
            if (boite->isEditable()) boite->setCurrentIndex(-1);
            auto* libelle = new QLabel(QString::fromUtf8(libelles[k][i]), options[k]);
            // A QLabel turns & into a keyboard shortcut only when it has a buddy; without one the
            // character itself would be drawn and the pictures would differ.
            libelle->setBuddy(boite);
            g->addWidget(libelle, i, 0);
            g->addWidget(boite, i, 1);
            // The last row is built, then hidden: its creation is still paid for, but it takes no
            // room in the layout.
            if (i == 4) {
                boite->hide();
                libelle->hide();
            }
        }
    }
    auto* pagesEtOnglets = new QVBoxLayout;
    pagesEtOnglets->setSpacing(0);
    pagesEtOnglets->addWidget(cadrePages);
    auto* rangee = new QHBoxLayout;
    rangee->setSpacing(0);
    const char* const titres[] = {"Substation 1", "Substation 2"};
    QFrame* onglets[2];
    for (int i = 0; i < 2; ++i) {
        onglets[i] = new QFrame(&d);
        onglets[i]->setCursor(Qt::PointingHandCursor);
        auto* h = new QHBoxLayout(onglets[i]);
        h->setContentsMargins(10, 3, 10, 3);
        auto* t = new QLabel(QString::fromUtf8(titres[i]), onglets[i]);
        h->addWidget(t);
        // The tab in front raised with a bold title, the other sunk on a
        // darker colour.
        const bool devant = i == 0;
        onglets[i]->setFrameStyle(QFrame::Panel | (devant ? QFrame::Raised : QFrame::Sunken));
        onglets[i]->setLineWidth(devant ? 2 : 1);
        onglets[i]->setAutoFillBackground(true);
        QPalette po = onglets[i]->palette();
        const QColor page = d.palette().color(QPalette::Window);
        // darker(118) divides the colour's brightness by 1.18, so a value of 240 becomes about
        // 203.
        po.setColor(QPalette::Window, devant ? page : page.darker(118));
        onglets[i]->setPalette(po);
        QFont f = t->font();
        f.setBold(devant);
        t->setFont(f);
        rangee->addWidget(onglets[i]);
    }
    rangee->addStretch();
    pagesEtOnglets->addLayout(rangee);
    v->addLayout(pagesEtOnglets);
    onglets[1]->hide();

    auto* superposer = new QCheckBox(QStringLiteral("superpose two relays"), &d);
    superposer->hide();
    v->addWidget(superposer);
    auto* boutons = new QHBoxLayout;
    auto* ouvrir = new QPushButton(QStringLiteral("&Open"), &d);
    auto* supprimer = new QPushButton(QStringLiteral("&delete"), &d);
    supprimer->hide();
    auto* quitter = new QPushButton(QStringLiteral("&Leave"), &d);
    // Buttons in a QDialog are auto-default unless told otherwise: Enter could press one of them,
    // and some styles draw them with a wider frame, which would change the layout.
    for (QPushButton* b : {ouvrir, supprimer, quitter}) b->setAutoDefault(false);
    boutons->addWidget(ouvrir);
    boutons->addWidget(supprimer);
    boutons->addStretch();
    boutons->addWidget(quitter);
    v->addLayout(boutons);

    // The size must be settled before the position is worked out from it. On a screen 1920 wide
    // starting at 0, a dialog 400 wide goes to x = (1920 - 400) / 2 = 760.
    d.adjustSize();
    if (QScreen* ecran = QGuiApplication::primaryScreen()) {
        const QRect g = ecran->geometry();
        d.move(g.x() + (g.width() - d.width()) / 2, g.y() + (g.height() - d.height()) / 2);
    }
    // Modality takes effect when a window is shown, so it is set before show(). The event loop
    // below delivers the paint and then runs the filter's timer, which ends the process.
    d.setWindowModality(Qt::ApplicationModal);
    d.show();
    return app.exec();
}

// These names are the ones tempsProcessus() passes after --processus; a name changed here must
// change in the row below too.
EnregistreProcessus ours("demarrage", demarrage);
EnregistreProcessus floor("plancher-demarrage", plancherDemarrage);

// Wall time of a whole process of this program, run as the named child
// (saving its window's picture in image when given).
double tempsProcessus(const char* nom, const QString& image = QString()) {
    QProcess p;
    if (!image.isEmpty()) {
        // Setting an environment replaces the child's whole one, so it starts from a copy of ours
        // with the one variable added.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("VORTE_BENCH_IMAGE"), image);
        p.setProcessEnvironment(env);
    }
    // The clock starts before the launch, so creating the process and loading its libraries count
    // as start-up. The wait blocks for at most 30 seconds.
    QElapsedTimer c;
    c.start();
    p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--processus"), QString::fromLatin1(nom)});
    p.waitForFinished(30000);
    return c.nsecsElapsed() / 1e6;
}

EnregistreBench demarrageBench(
    "startup", "start-up: a process from its start to the start window painted",
    "a process that builds the same start window with plain Qt widgets (same controls, captions, fonts, "
    "tab looks), no program logic, and stops at the same first paint",
    [] {
        // a holds our times and b the floor's. Each round adds one to both, so that a[i] and b[i]
        // form the pair rapportDe() expects.
        std::vector<double> a, b;
        QTemporaryDir dossier;
        const QString nous = dossier.filePath("nous.png"), plancher = dossier.filePath("plancher.png");
        // These two runs save the pictures and their times are dropped: grabbing and writing an
        // image would weigh on the figures. They also bring the program's files into the system's
        // cache before the timed rounds.
        tempsProcessus("demarrage", nous);
        tempsProcessus("plancher-demarrage", plancher);
        const int n = paires(40);
        for (int i = 0; i < n; ++i) {
            // Even rounds run ours first, odd rounds the floor first, so that neither side always
            // profits from following the other.
            if (i % 2) {
                b.push_back(tempsProcessus("plancher-demarrage"));
                a.push_back(tempsProcessus("demarrage"));
            } else {
                a.push_back(tempsProcessus("demarrage"));
                b.push_back(tempsProcessus("plancher-demarrage"));
            }
        }
        // Ours may take up to 1.2 times the floor; quartiles more than 0.2 apart give no verdict.
        imprimeRapport("start-up to the start window shown", rapportDe(a, b), 1.2);
        const QImage i1(nous), i2(plancher);
        int differents = 0;
        // Pixels are compared only between pictures of one size. Otherwise the count stays 0, so
        // it has to be read with the two sizes printed beside it; a picture that could not be
        // loaded shows as 0x0.
        if (i1.size() == i2.size())
            for (int y = 0; y < i1.height(); ++y)
                for (int x = 0; x < i1.width(); ++x) differents += i1.pixel(x, y) != i2.pixel(x, y);
        imprimeNote("the two windows: %dx%d and %dx%d pixels, %d differing", i1.width(), i1.height(), i2.width(),
                    i2.height(), differents);
    });

}  // namespace
