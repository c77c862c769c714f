// Each operation of a real setting beside its floor: the same work done by
// Qt or SQLite alone, interleaved in the same process (the start-up: both
// programs started anew each time). The ratio is the median of the pairs'
// ratios, with its first and last quartiles.
#include "bench.h"
#include "reglage_reel.h"

#include "core/variables.h"
#include "core/options.h"
#include "persistence/base.h"
#include "persistence/sauvegarde.h"
#include "core/selection.h"
#include "plot/elements.h"
#include "plot/etat_trace.h"
#include "plot/etiquettes.h"
#include "app/frmDemarre.h"
#include "plot/surface.h"
#include "plot/trace.h"
#include "core/etat_impression.h"
#include "printing/imprimante.h"
#include "printing/travail.h"
#include "relaycalc/reglages.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QWidget>
#include <cmath>
#include <cstdio>

namespace {

// What the plot shows, as plain data for the floor's painter.
struct Texte {
    QString texte;
    QPointF place;
    QColor couleur;
};
struct Contenu {
    std::vector<Segment> segments;
    std::vector<Cercle> cercles;
    std::vector<Texte> textes;
};

Contenu contenuTrace(SurfaceTrace* s) {
    Contenu c;
    for (int i = 1; i <= trace.nbSegments; ++i) c.segments.push_back(trace.listeSegments[size_t(i)]);
    for (int i = 1; i <= trace.nbCercles; ++i) c.cercles.push_back(trace.listeCercles[size_t(i)]);
    for (QLabel* l : s->findChildren<QLabel*>())
        if (l->isVisible())
            c.textes.push_back({l->text(), QPointF(l->pos()), l->palette().color(QPalette::WindowText)});
    return c;
}

// The floor of a redraw: the same lines, arcs and texts painted by Qt on an
// image of the picture's size.
void peintContenu(QImage& image, const Projection& pr, const Contenu& c) {
    image.fill(Qt::white);
    QPainter p(&image);
    for (const Segment& s : c.segments) {
        p.setPen(QPen(couleurRvb(s.couleur), s.epaisseur));
        p.drawLine(QPointF(pr.x(s.origine.re), pr.y(s.origine.im)), QPointF(pr.x(s.extremite.re), pr.y(s.extremite.im)));
    }
    for (const Cercle& a : c.cercles) {
        p.setPen(QPen(couleurRvb(a.couleur), a.epaisseur));
        const double r = std::hypot(a.debut.re - a.centre.re, a.debut.im - a.centre.im);
        const QRectF boite(QPointF(pr.x(a.centre.re - r), pr.y(a.centre.im + r)),
                           QPointF(pr.x(a.centre.re + r), pr.y(a.centre.im - r)));
        const double a0 = std::atan2(a.debut.im - a.centre.im, a.debut.re - a.centre.re) * 180 / M_PI;
        double a1 = std::atan2(a.fin.im - a.centre.im, a.fin.re - a.centre.re) * 180 / M_PI;
        if (a1 <= a0) a1 += 360;
        p.drawArc(boite, int(a0 * 16), int((a1 - a0) * 16));
    }
    for (const Texte& t : c.textes) {
        p.setPen(t.couleur);
        p.drawText(t.place + QPointF(0, p.fontMetrics().ascent()), t.texte);
    }
}

// A bare window showing an image, as the picture shows its own.
class EcranPlancher : public QWidget {
public:
    explicit EcranPlancher(const QImage& image) : m_image(image) {
        setAttribute(Qt::WA_OpaquePaintEvent);
        resize(image.size());
        show();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.drawImage(0, 0, m_image);
    }

private:
    const QImage& m_image;
};

Complexe pt(double x, double y) {
    Complexe c;
    cplxRect(c, x, y);
    return c;
}

// 1,000 segments and 100 arcs in the main window's plot.
void figure() {
    for (int i = 0; i < 1000; ++i) {
        const double a = i * 0.0123, r = 2 + (i % 37);
        ajouteSegment(pt(r * std::cos(a), r * std::sin(a)), pt(-r * std::sin(a), r * std::cos(a)),
                      i % 2 ? 255 : 16711680, int16_t(i % 4), int16_t(1 + i % 2));
        traceSegment(trace.dernierSegment, false);
    }
    for (int i = 0; i < 100; ++i) {
        const double r = 1 + i * 0.3, a = i * 0.1;
        ajouteCercle(pt(i % 7 - 3, i % 5 - 2), pt(i % 7 - 3 + r * std::cos(a), i % 5 - 2 + r * std::sin(a)),
                     pt(i % 7 - 3 + std::cos(a + 2), i % 5 - 2 + std::sin(a + 2)), 65280, 0, 1);
        traceCercle(trace.dernierCercle, false, false);
    }
}

// The floor of a save: one prepared SQLite transaction writing the same
// number of rows into a table of the value store's shape, on a connection
// that stays open.
struct Plancher {
    QSqlDatabase db;
    QSqlQuery q;
    int cle = 0;
    explicit Plancher(const QString& chemin) {
        db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("plancher"));
        db.setDatabaseName(chemin);
        db.open();
        QSqlQuery(db).exec(QStringLiteral(R"(CREATE TABLE "TR" ("id_key" INTEGER NOT NULL, "id_pos" INTEGER NOT NULL, )"
                                          R"("Valeur", "TypeValeur" INTEGER NOT NULL DEFAULT 0, PRIMARY KEY ("id_key", "id_pos")))"));
        q = QSqlQuery(db);
        q.prepare(QStringLiteral(R"(INSERT OR REPLACE INTO "TR" VALUES (?, ?, ?, 5))"));
    }
    ~Plancher() {
        q = QSqlQuery();
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("plancher"));
    }
    // n rows under the key k (a new key each call when k is 0).
    void ecrit(int n, int k = 0) {
        const int c = k ? k : ++cle;
        db.transaction();
        for (int i = 1; i <= n; ++i) {
            q.addBindValue(c);
            q.addBindValue(i);
            q.addBindValue(1.5 * i);
            q.exec();
        }
        db.commit();
    }
};

int lignesTR() {
    ouvreBase();
    const int n = valeurUnique(QStringLiteral(R"(SELECT COUNT(*) FROM "TR" WHERE "id_key" = ?)"),
                               {selection.idReglageCourant})
                      .toInt();
    fermeBase();
    return n;
}

double temps(const std::function<void()>& f) {
    QElapsedTimer c;
    c.start();
    f();
    return c.nsecsElapsed() / 1e6;
}

// Wall time of a whole process of this program, run with one argument.
double tempsProcessus(const QString& argument) {
    QProcess p;
    QElapsedTimer c;
    c.start();
    p.start(QCoreApplication::applicationFilePath(), {argument});
    p.waitForFinished(30000);
    return c.nsecsElapsed() / 1e6;
}

EnregistreBench plancher("floors: each operation of a real PDS setting beside Qt or SQLite alone", [] {
    {
        // The three programs in turn, their order turning each round.
        const QString programmes[] = {QStringLiteral("--demarrage"), QStringLiteral("--plancher-demarrage"),
                                      QStringLiteral("--plancher-etiquette")};
        std::vector<double> t[3];
        for (const QString& p : programmes) tempsProcessus(p);
        for (int i = 0; i < 15; ++i)
            for (int j = 0; j < 3; ++j) {
                const int k = (i + j) % 3;
                t[k].push_back(tempsProcessus(programmes[k]));
            }
        imprimeRapport("start-up to the start window shown (process)", rapportDe(t[0], t[1]), 1.2);
        // Any window with text loads the fonts, which the empty dialog does
        // not: that part of the gap is measured apart.
        const Rapport texte = rapportDe(t[2], t[1]);
        const Rapport contreTexte = rapportDe(t[0], t[2]);
        std::printf("   (a dialog with one label: %.3f ms, %.2f (%.2f-%.2f) times the empty one; "
                    "ours is %.2f (%.2f-%.2f) times it)\n",
                    texte.notre, texte.ratio, texte.ratioBas, texte.ratioHaut, contreTexte.ratio,
                    contreTexte.ratioBas, contreTexte.ratioHaut);
    }

    QTemporaryDir dossier;
    selection.repertoireBase = dossier.path() + "/";
    surReglageReel([&](frmDémarre* f) {
        SurfaceTrace* s = f->imgCaractéristique;
        std::printf("   (the setting: %d segments, %d arcs, %d labels)\n", int(trace.nbSegments), int(trace.nbCercles),
                    int(trace.nombreEtiquettes));

        // Full redraw.
        {
            traceTout();
            const Contenu c = contenuTrace(s);
            QImage image = s->image();
            const Projection pr = s->projection();
            // Both reach the screen: ours through the picture and its
            // labels, the floor through a window of the same size showing
            // the image it painted.
            EcranPlancher ecran(image);
            QCoreApplication::sendPostedEvents();
            const Rapport r = compare(
                60,
                [] {
                    traceTout();
                    QCoreApplication::sendPostedEvents();
                },
                [&] {
                    peintContenu(image, pr, c);
                    ecran.update();
                    QCoreApplication::sendPostedEvents();
                });
            imprimeRapport("full redraw (traceTout, PDS + network)", r, 2);
        }

        // The report to PDF.
        {
            selection.repertoireIni = dossier.path();
            impression.nomPolice = QStringLiteral("Arial");
            options.partiesImprimees = {true, true, true};
            options.nombreCopies = 1;
            const QString fichier = qEnvironmentVariableIsSet("VORTE_BENCH_PDF") ? qEnvironmentVariable("VORTE_BENCH_PDF")
                                                                                 : dossier.filePath("rapport.pdf");
            imprimante().sortiePdf(fichier);
            imprimeDemarre();
            const Rapport r = compare(
                8, [] { imprimeDemarre(); },
                [&] {
                    QBuffer tampon;
                    tampon.open(QIODevice::WriteOnly);
                    QPdfWriter pdf(&tampon);
                    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                                  QMarginsF(5, 5, 5, 5), QPageLayout::Millimeter));
                    pdf.setResolution(1200);
                    QPainter p(&pdf);
                    imprimante().rejoueDernierDocument(pdf, p);
                    p.end();
                    QFile sortie(dossier.filePath("plancher.pdf"));
                    sortie.open(QIODevice::WriteOnly);
                    sortie.write(tampon.data());
                });
            imprimante().sortieSysteme();
            imprimeRapport("full PDS report to PDF", r, 3);
        }

        // Saves.
        {
            sauveTout();  // the first save asks the relay number
            const int n = lignesTR();
            Plancher brut(dossier.filePath("plancher.db"));
            int bascule = 0;
            const Rapport r = compare(
                30,
                [&] {
                    reglages.PDS_t2r = int16_t(250 + (++bascule % 2) * 50);
                    core.donneesModifiees = true;
                    sauveTout();
                },
                [&] { brut.ecrit(n + 5, 1); });
            imprimeRapport("sauveTout, one value changed", r, 2);
            const Rapport r2 = compare(
                30,
                [&] {
                    reglages.PDS_t2r = int16_t(250 + (++bascule % 2) * 50);
                    sauveReglageSeul();
                },
                [&] { brut.ecrit(n, 1); });
            imprimeRapport("sauveReglageSeul", r2, 1.5);
        }

        // 1,000 segments and 100 arcs.
        {
            QImage image = s->image();
            const Projection pr = s->projection();
            auto notre = [] {
                initTrace();
                figure();
            };
            notre();
            const Contenu c = contenuTrace(s);
            const Rapport r = compare(30, notre, [&] { peintContenu(image, pr, c); });
            imprimeRapport("1,000 segments + 100 arcs redraw", r, 2);
            traceTout();
        }
    });

    // Growth with the number of stored settings.
    {
        QTemporaryDir d2;
        selection.repertoireBase = d2.path() + "/";
        const int n = 33;
        Plancher brut(d2.filePath("plancher.db"));
        std::vector<double> premiers, derniers, brutsPremiers, brutsDerniers;
        for (int i = 1; i <= 1000; ++i) {
            selection.nomDepart = QStringLiteral("DEPART %1").arg(i);
            core.donneesModifiees = true;
            const double a = temps([] { sauveTout(); });
            const double b = temps([&] { brut.ecrit(n); });
            if (i <= 20) {
                premiers.push_back(a);
                brutsPremiers.push_back(b);
            } else if (i > 980) {
                derniers.push_back(a);
                brutsDerniers.push_back(b);
            }
        }
        const Rapport r1 = rapportDe(premiers, brutsPremiers), r1000 = rapportDe(derniers, brutsDerniers);
        imprimeLigne("saving the 1st setting into one database", r1);
        imprimeLigne("saving the 1,000th setting into one database", r1000);
        // Flat: the 1,000th save costs what the 1st costs, as the floor's.
        const double croitNotre = r1000.notre / r1.notre, croitBrut = r1000.plancher / r1.plancher;
        std::printf("%-46s ours  x%.2f  floor  x%.2f  goal: flat, ours <= 1.2 x the floor's (%.2f)%s\n",
                    "growth from the 1st to the 1,000th save", croitNotre, croitBrut, croitNotre / croitBrut,
                    croitNotre / croitBrut <= 1.2 ? "" : "  NOT MET");
    }
});

}  // namespace
