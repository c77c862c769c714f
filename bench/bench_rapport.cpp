// The full PDS report to a PDF file beside plain QPdfWriter calls drawing
// the same strings, fonts, places and strokes. The floor's calls are taken
// once, before timing, by playing our last document on a device that
// records every primitive with the painter's state; the floor then makes
// those calls itself on a QPdfWriter, page by page, and writes the file as
// ours does (whole, then synced).
#include "bench.h"

#include "core/options.h"
#include "core/selection.h"
#include "app/frmDemarre.h"
#include "core/etat_impression.h"
#include "printing/imprimante.h"
#include "printing/travail.h"

#include <QBuffer>
#include <QFile>
#include <QPagedPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QProcess>
#include <QSaveFile>
#include <QTemporaryDir>
#include <variant>

namespace {

// Both constants serve the recording device and the PDF writer alike. If the two sides differed,
// the recorded coordinates would land elsewhere on the floor's page.
constexpr double marge = 5;  // mm, as ours
constexpr int resolution = 1200;

// The painter's state an operation is drawn in.
struct Etat {
    QPen plume;
    QBrush brosse;
    QFont police;
    QTransform transformation;
    bool decoupe = false;
    // Filled only when decoupe is true; otherwise an empty path.
    QPainterPath zone;
    QPainter::RenderHints indications;
};
struct Texte {
    QPointF place;
    QString texte;
    // The font of the text item itself, kept beside the state's font because the replay sets it
    // for each text where needed.
    QFont police;
};
struct Lignes {
    std::vector<QLineF> l;
};
struct Chemin {
    QPainterPath c;
};
struct Polygone {
    QPolygonF p;
    // Tells an open polyline from a closed polygon, and which fill rule the polygon takes.
    QPaintEngine::PolygonDrawMode mode;
};
struct Ellipse {
    QRectF r;
};
struct Rectangles {
    std::vector<QRectF> r;
};
struct Image {
    QRectF cible;
    QImage image;
    QRectF source;
};
struct Operation {
    // Consecutive operations drawn in one state share its entry, and an index stays valid when the
    // vector grows, which a pointer would not.
    int etat;  // index into the states
    std::variant<Texte, Lignes, Chemin, Polygone, Ellipse, Rectangles, Image> quoi;
};
struct Document {
    std::vector<Etat> etats;
    std::vector<std::vector<Operation>> pages;
    int textes = 0;
};

// Stores each primitive QPainter hands down instead of drawing it. A state change only marks the
// state as stale; ajoute() reads the painter when the next primitive arrives, so several changes
// in a row make one entry, and changes with no drawing after them make none.
class MoteurCapture : public QPaintEngine {
public:
    // Claiming every feature keeps QPainter from breaking primitives into simpler ones for this
    // engine, which would record other calls than those made.
    explicit MoteurCapture(Document& d) : QPaintEngine(QPaintEngine::AllFeatures), m_doc(d) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }
    void updateState(const QPaintEngineState&) override { m_sale = true; }

    void drawTextItem(const QPointF& p, const QTextItem& t) override {
        ajoute(Texte{p, t.text(), t.font()});
        ++m_doc.textes;
    }
    // The array belongs to the caller and lasts only for this call, so the lines are copied.
    void drawLines(const QLineF* l, int n) override { ajoute(Lignes{std::vector<QLineF>(l, l + n)}); }
    // Integer forms are turned into floating ones, here and below, so that the replay has one type
    // to handle for each shape.
    void drawLines(const QLine* l, int n) override {
        Lignes ls;
        for (int i = 0; i < n; ++i) ls.l.push_back(QLineF(l[i]));
        ajoute(ls);
    }
    void drawPath(const QPainterPath& c) override { ajoute(Chemin{c}); }
    void drawPolygon(const QPointF* p, int n, PolygonDrawMode mode) override {
        ajoute(Polygone{QPolygonF(QList<QPointF>(p, p + n)), mode});
    }
    void drawPolygon(const QPoint* p, int n, PolygonDrawMode mode) override {
        QPolygonF poly;
        for (int i = 0; i < n; ++i) poly << QPointF(p[i]);
        ajoute(Polygone{poly, mode});
    }
    void drawEllipse(const QRectF& r) override { ajoute(Ellipse{r}); }
    void drawRects(const QRectF* r, int n) override { ajoute(Rectangles{std::vector<QRectF>(r, r + n)}); }
    void drawRects(const QRect* r, int n) override {
        Rectangles rs;
        for (int i = 0; i < n; ++i) rs.r.push_back(QRectF(r[i]));
        ajoute(rs);
    }
    // Kept as a QImage, so that pixmaps and images are replayed through the same drawImage() call.
    void drawPixmap(const QRectF& cible, const QPixmap& pm, const QRectF& source) override {
        ajoute(Image{cible, pm.toImage(), source});
    }
    void drawImage(const QRectF& cible, const QImage& im, const QRectF& source, Qt::ImageConversionFlags) override {
        ajoute(Image{cible, im, source});
    }

private:
    template <class T>
    void ajoute(T&& quoi) {
        // The test for an empty list guarantees at least one state before the index size() - 1 is
        // taken below.
        if (m_sale || m_doc.etats.empty()) {
            const QPainter* p = painter();
            // The clip path is asked for only when clipping is on.
            Etat e{p->pen(), p->brush(), p->font(), p->transform(), p->hasClipping(),
                   p->hasClipping() ? p->clipPath() : QPainterPath(), p->renderHints()};
            m_doc.etats.push_back(std::move(e));
            m_sale = false;
        }
        if (m_doc.pages.empty()) m_doc.pages.emplace_back();
        m_doc.pages.back().push_back({int(m_doc.etats.size()) - 1, std::forward<T>(quoi)});
    }
    Document& m_doc;
    bool m_sale = true;
};

// A page device of the PDF writer's size and resolution that records.
class DispositifCapture : public QPagedPaintDevice {
public:
    explicit DispositifCapture(Document& d) : QPagedPaintDevice(nullptr), m_doc(d), m_moteur(d) {
        // newPage() is called between pages, not before the first, so page one is opened here.
        m_doc.pages.emplace_back();
    }
    // The function is const but must hand out a modifiable engine, hence the mutable member.
    QPaintEngine* paintEngine() const override { return &m_moteur; }
    bool newPage() override {
        m_doc.pages.emplace_back();
        return true;
    }

protected:
    int metric(PaintDeviceMetric m) const override {
        // The printable area of an A4 page: 200 by 287 mm, which at 1200 dots per inch gives 9448
        // by 13559 units once truncated.
        const double largeurMm = 210 - 2 * marge, hauteurMm = 297 - 2 * marge;
        switch (m) {
        case PdmWidth: return int(largeurMm / 25.4 * resolution);
        case PdmHeight: return int(hauteurMm / 25.4 * resolution);
        case PdmWidthMM: return int(largeurMm);
        case PdmHeightMM: return int(hauteurMm);
        // Point sizes become device units through this figure: 10 points make 10 / 72 * 1200,
        // about 167 units. Another value here would move every text placed from font measurements.
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return resolution;
        case PdmDepth: return 32;
        case PdmNumColors: return INT_MAX;
        case PdmDevicePixelRatio: return 1;
        // Qt reads this ratio as a fixed-point number, so a plain 1 would be wrong.
        case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
        default: return 0;
        }
    }

private:
    Document& m_doc;
    mutable MoteurCapture m_moteur;
};

// Replays the last document printed, so imprimeDemarre() must have run before. The device and its
// engine write into d by reference; painting is ended before the empty pages at the end are
// dropped.
Document captureDernierDocument() {
    Document d;
    DispositifCapture dispositif(d);
    QPainter p(&dispositif);
    imprimante().rejoueDernierDocument(dispositif, p);
    p.end();
    while (!d.pages.empty() && d.pages.back().empty()) d.pages.pop_back();
    return d;
}

// The floor: the recorded calls made on a QPdfWriter, state set where it
// changes, the file written whole and synced.
void plancher(const Document& d, const QString& fichier) {
    QBuffer tampon;
    tampon.open(QIODevice::WriteOnly);
    {
        // The inner block destroys the painter, then the writer, before the buffer is read: the
        // PDF is complete only once both have finished.
        QPdfWriter pdf(&tampon);
        pdf.setCreator(QStringLiteral("VORTELINE"));
        pdf.setTitle(QStringLiteral("plancher"));
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                      QMarginsF(marge, marge, marge, marge), QPageLayout::Millimeter));
        pdf.setResolution(resolution);
        QPainter p(&pdf);
        for (size_t i = 0; i < d.pages.size(); ++i) {
            // The writer opens its first page by itself; calling newPage() for it would put a
            // blank one in front.
            if (i > 0) pdf.newPage();
            // No state is current at the top of a page, so its first operation sets everything,
            // even when it shares its state with the end of the page before.
            int courant = -1;
            for (const Operation& op : d.pages[i]) {
                if (op.etat != courant) {
                    const Etat& e = d.etats[size_t(op.etat)];
                    // Only what differs from the state before is set: two states that differ by
                    // their pen alone cost one setPen().
                    const Etat* avant = courant >= 0 ? &d.etats[size_t(courant)] : nullptr;
                    // The transformation goes first because setClipPath() below reads its path in
                    // the coordinates then in force.
                    if (!avant || avant->transformation != e.transformation) p.setTransform(e.transformation);
                    if (!avant || avant->plume != e.plume) p.setPen(e.plume);
                    if (!avant || avant->brosse != e.brosse) p.setBrush(e.brosse);
                    if (!avant || avant->police != e.police) p.setFont(e.police);
                    if (!avant || avant->indications != e.indications) p.setRenderHints(e.indications, true);
                    if (!avant || avant->decoupe != e.decoupe || (e.decoupe && avant->zone != e.zone)) {
                        if (e.decoupe)
                            p.setClipPath(e.zone);
                        else
                            p.setClipping(false);
                    }
                    courant = op.etat;
                }
                // The branch is chosen at compile time by the type held. The last one takes
                // whatever is left and expects an image's members, so a new kind of operation
                // without its own branch will not compile.
                std::visit(
                    [&](const auto& q) {
                        using T = std::decay_t<decltype(q)>;
                        if constexpr (std::is_same_v<T, Texte>) {
                            // Compared with the painter's font rather than the state's, since an
                            // earlier text of the same state may have changed it.
                            if (p.font() != q.police) p.setFont(q.police);
                            p.drawText(q.place, q.texte);
                        }
                        else if constexpr (std::is_same_v<T, Lignes>)
                            p.drawLines(q.l.data(), int(q.l.size()));
                        else if constexpr (std::is_same_v<T, Chemin>)
                            p.drawPath(q.c);
                        else if constexpr (std::is_same_v<T, Polygone>) {
                            // A polyline stays open and unfilled. Convex polygons fall under the
                            // odd-even rule with the rest, which fills a convex shape the same way
                            // as winding.
                            if (q.mode == QPaintEngine::PolylineMode)
                                p.drawPolyline(q.p);
                            else
                                p.drawPolygon(q.p, q.mode == QPaintEngine::WindingMode ? Qt::WindingFill
                                                                                        : Qt::OddEvenFill);
                        } else if constexpr (std::is_same_v<T, Ellipse>)
                            p.drawEllipse(q.r);
                        else if constexpr (std::is_same_v<T, Rectangles>)
                            p.drawRects(q.r.data(), int(q.r.size()));
                        else
                            p.drawImage(q.cible, q.image, q.source);
                    },
                    op.quoi);
            }
        }
    }
    tampon.close();
    // QSaveFile writes to a temporary file beside the target; commit() syncs it to disk, then
    // renames it over the target.
    QSaveFile sortie(fichier);
    sortie.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    sortie.write(tampon.data());
    sortie.commit();
}

QString texteDePdf(const QString& fichier) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), fichier, QStringLiteral("-")});
    // Also false when the tool is not installed. The caller takes the empty string to mean that
    // the text could not be read.
    if (!p.waitForFinished(30000)) return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Ours: the main window's print of the three parts (plot, diagnostics,
// settings) to a PDF file. The floor: see above.
EnregistreBench rapport(
    "report", "full PDS report (plot, diagnostics, settings) to a PDF file",
    "plain QPainter calls on a QPdfWriter (same page layout and resolution): the same strings in the same "
    "fonts at the same places, the same strokes, paths and pens, the painter's state set where it changes; "
    "the file written whole and synced",
    [](frmDémarre*) {
        QTemporaryDir dossier;
        impression.nomPolice = QStringLiteral("Arial");
        options.partiesImprimees = {true, true, true};
        options.nombreCopies = 1;
        const QString fichier = qEnvironmentVariableIsSet("VORTE_BENCH_PDF") ? qEnvironmentVariable("VORTE_BENCH_PDF")
                                                                             : dossier.filePath("rapport.pdf");
        const QString fichierPlancher = qEnvironmentVariableIsSet("VORTE_BENCH_PDF")
                                            ? qEnvironmentVariable("VORTE_BENCH_PDF") + QStringLiteral(".floor.pdf")
                                            : dossier.filePath("plancher.pdf");
        // The order matters: the output is chosen, one print fills the last document, and the
        // capture replays it. That print and the capture both stay out of the timings.
        imprimante().sortiePdf(fichier);
        imprimeDemarre();
        const Document d = captureDernierDocument();
        size_t operations = 0;
        for (const auto& page : d.pages) operations += page.size();
        const Rapport r = compare(
            paires(30), [] { imprimeDemarre(); }, [&] { plancher(d, fichierPlancher); });
        imprimante().sortieSysteme();
        // Ours may take up to 1.3 times the floor; quartiles more than 0.3 apart give no verdict.
        imprimeRapport("full PDS report to PDF", r, 1.3);
        // Read while the temporary folder still exists, from the files the last timed runs left.
        // Equal text shows that the floor wrote the same strings as ours.
        const QString a = texteDePdf(fichier), b = texteDePdf(fichierPlancher);
        imprimeNote("%zu pages, %zu calls (%d texts); the two PDFs' text %s (%lld and %lld bytes)", d.pages.size(),
                    operations, d.textes,
                    a.isEmpty() ? "could not be read (pdftotext)" : a == b ? "is the same" : "DIFFERS",
                    QFile(fichier).size(), QFile(fichierPlancher).size());
    });

}  // namespace
