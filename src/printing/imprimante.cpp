#include "printing/imprimante.h"
#include "core/fenetres.h"
#include "core/etat_impression.h"

#include <QBuffer>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QPicture>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSaveFile>
#include <cmath>
#include <functional>
#include <vector>

namespace {

// Drawing unit of the recorded pages: one micrometre.
constexpr double parMm = 1000.0;
// Printer dots per inch of the pen widths.
constexpr double pointsParPouce = 600.0;
// The PDF page: A4 with the unprintable margins of an ordinary printer.
constexpr double margePdf = 5.0;

QColor couleurRgb(int32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

// The letter of the "Symbol" font that a character stands for.
QChar lettreSymbole(QChar c) {
    static const char16_t majuscules[] = u"ΑΒΧΔΕΦΓΗΙϑΚΛΜΝΟΠΘΡΣΤΥςΩΞΨΖ";
    static const char16_t minuscules[] = u"αβχδεφγηιϕκλμνοπθρστυϖωξψζ";
    const char16_t u = c.unicode();
    if (u >= 'A' && u <= 'Z') return QChar(majuscules[u - 'A']);
    if (u >= 'a' && u <= 'z') return QChar(minuscules[u - 'a']);
    if (u == 0xDE) return QChar(0x21D2);  // Þ: double right arrow
    if (u == 0xAE) return QChar(0x2192);  // ®: right arrow
    if (u == 0xB4) return QChar(0x00D7);  // ´: multiplication sign
    return c;
}

QString texteSymbole(const QString& t) {
    QString out = t;
    for (QChar& c : out) c = lettreSymbole(c);
    return out;
}

using Operation = std::function<void(QPainter&)>;
using Page = std::vector<Operation>;

}  // namespace

struct Imprimante::Interne {
    enum class Mode { Systeme, Pdf };
    Mode mode = Mode::Systeme;
    QString fichierImpose;  // PDF file given by sortiePdf()

    // Job
    bool travailPdf = true;
    QPrinterInfo infoImprimante;
    double largeur = 200;
    double hauteur = 287;
    QString fichier;  // PDF file of the job
    bool fichierRefuse = false;
    // The PDF is made in memory and written to the file when the job ends,
    // so that a failed write is seen and leaves no broken file.
    std::unique_ptr<QSaveFile> sortie;
    QBuffer tampon;
    std::unique_ptr<QPdfWriter> pdf;
    std::unique_ptr<QPainter> peintrePdf;
    int pagesPdf = 0;
    QString echec;
    QString ecrit;

    // Document under way, and the last one sent
    std::vector<Page> pages;
    std::vector<Page> dernier;

    // Font and measures of the last font asked for.
    QString cleMetriques;
    QFont police;
    std::unique_ptr<QFontMetricsF> metriques;

    // Painter recording on the current page for the plot's drawers.
    std::shared_ptr<QPicture> image;
    std::unique_ptr<QPainter> peintreImage;

    void fermeImage() {
        if (!peintreImage) return;
        peintreImage->end();
        peintreImage.reset();
        std::shared_ptr<QPicture> img = std::move(image);
        pages.back().push_back([img](QPainter& p) {
            p.save();
            // Playing a picture scales it from its own resolution to the
            // device's; it holds millimetres, so that scaling is undone.
            const QPaintDevice* dev = p.device();
            const double kx = dev && dev->logicalDpiX() > 0 ? double(img->logicalDpiX()) / dev->logicalDpiX() : 1.0;
            const double ky = dev && dev->logicalDpiY() > 0 ? double(img->logicalDpiY()) / dev->logicalDpiY() : 1.0;
            p.scale(parMm * kx, parMm * ky);
            p.drawPicture(0, 0, *img);
            p.restore();
        });
    }

    Page& page() {
        fermeImage();
        if (pages.empty()) pages.emplace_back();
        return pages.back();
    }
};

Imprimante::Imprimante() : d(std::make_unique<Interne>()) {}
Imprimante::~Imprimante() = default;

Imprimante& imprimante() {
    static Imprimante p;
    return p;
}

void Imprimante::sortiePdf(const QString& fichier) {
    d->mode = Interne::Mode::Pdf;
    d->fichierImpose = fichier;
}

void Imprimante::sortieSysteme() {
    d->mode = Interne::Mode::Systeme;
    d->fichierImpose.clear();
}

void Imprimante::commenceTravail() {
    d->pages.clear();
    d->echec.clear();
    d->ecrit.clear();
    d->peintrePdf.reset();
    d->pdf.reset();
    d->sortie.reset();
    d->tampon.close();
    d->tampon.setData(QByteArray());
    d->pagesPdf = 0;
    d->fichierRefuse = false;
    d->fichier = d->mode == Interne::Mode::Pdf ? d->fichierImpose : QString();
    d->infoImprimante = QPrinterInfo();
    if (d->mode == Interne::Mode::Systeme) d->infoImprimante = QPrinterInfo::defaultPrinter();
    d->travailPdf = d->infoImprimante.isNull();
    if (d->travailPdf) {
        d->largeur = 210 - 2 * margePdf;
        d->hauteur = 297 - 2 * margePdf;
    } else {
        QPrinter p(d->infoImprimante, QPrinter::HighResolution);
        const QRectF r = p.pageLayout().paintRect(QPageLayout::Millimeter);
        d->largeur = r.width();
        d->hauteur = r.height();
    }
    x = y = 0;
}

double Imprimante::echelleLargeur() const { return d->largeur; }
double Imprimante::echelleHauteur() const { return d->hauteur; }

QString Imprimante::messageEchec() const { return d->echec; }
bool Imprimante::echec() const { return !d->echec.isEmpty(); }
QString Imprimante::fichierEcrit() const { return d->ecrit; }
int Imprimante::pagesEnCours() const { return int(d->pages.size()); }

namespace {

QFont policeDe(const QString& nom, double taille, bool gras, bool italique) {
    QString famille = nom;
    if (famille.compare(QLatin1String("Symbol"), Qt::CaseInsensitive) == 0)
        famille = impression.nomPolice.isEmpty() ? QStringLiteral("Arial") : impression.nomPolice;
    QFont f(famille);
    f.setPixelSize(std::max(1, int(std::lround(taille * 25.4 / 72.0 * parMm))));
    f.setBold(gras);
    f.setItalic(italique);
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setStyleStrategy(QFont::StyleStrategy(QFont::ForceOutline | QFont::PreferQuality));
    return f;
}

bool estSymbole(const QString& nom) { return nom.compare(QLatin1String("Symbol"), Qt::CaseInsensitive) == 0; }

}  // namespace

const QFontMetricsF& Imprimante::metriques() const {
    const QString cle = QStringLiteral("%1|%2|%3|%4").arg(policeNom).arg(policeTaille).arg(gras).arg(italique);
    if (!d->metriques || cle != d->cleMetriques) {
        d->police = policeDe(policeNom, policeTaille, gras, italique);
        d->metriques = std::make_unique<QFontMetricsF>(d->police);
        d->cleMetriques = cle;
    }
    return *d->metriques;
}

double Imprimante::largeurTexte(const QString& texte) const {
    const QString t = estSymbole(policeNom) ? texteSymbole(texte) : texte;
    return metriques().horizontalAdvance(t) / parMm;
}

double Imprimante::hauteurTexte(const QString&) const { return metriques().height() / parMm; }

void Imprimante::imprime(const QString& texte, bool fin) {
    const QFontMetricsF& m = metriques();
    const QString t = estSymbole(policeNom) ? texteSymbole(texte) : texte;
    Page& page = d->page();
    if (!t.isEmpty()) {
        const QFont f = d->police;
        const QPointF base(x * parMm, y * parMm + m.ascent());
        const QColor c = couleurRgb(couleurAvantPlan);
        page.push_back([f, base, t, c](QPainter& p) {
            p.setFont(f);
            p.setPen(c);
            p.drawText(base, t);
        });
    }
    if (fin) {
        y += m.height() / parMm;
        x = echelleGauche();
    } else {
        x += m.horizontalAdvance(t) / parMm;
    }
}

void Imprimante::finLigne() { imprime(QString(), true); }

namespace {

QPen plume(int32_t couleur, int epaisseur, int style) {
    const double largeur = std::max(1, epaisseur) * 25.4 / pointsParPouce * parMm;
    QPen pen(couleurRgb(couleur), largeur, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    // Dashes keep a printed length whatever the pen width (in pen widths).
    const double mm = parMm / largeur;
    switch (style) {
    case 1: pen.setDashPattern({1.6 * mm, 0.8 * mm}); pen.setCapStyle(Qt::FlatCap); break;
    case 2: pen.setDashPattern({0.3 * mm, 0.6 * mm}); pen.setCapStyle(Qt::FlatCap); break;
    case 3: pen.setDashPattern({1.6 * mm, 0.6 * mm, 0.3 * mm, 0.6 * mm}); pen.setCapStyle(Qt::FlatCap); break;
    case 4:
        pen.setDashPattern({1.6 * mm, 0.6 * mm, 0.3 * mm, 0.6 * mm, 0.3 * mm, 0.6 * mm});
        pen.setCapStyle(Qt::FlatCap);
        break;
    case 5: pen.setStyle(Qt::NoPen); break;
    default: break;
    }
    return pen;
}

}  // namespace

void Imprimante::ligne(double x1, double y1, double x2, double y2, int32_t couleur) {
    const QPen pen = plume(couleur < 0 ? couleurAvantPlan : couleur, epaisseurTrait, styleTrait);
    const QLineF l(x1 * parMm, y1 * parMm, x2 * parMm, y2 * parMm);
    d->page().push_back([pen, l](QPainter& p) {
        p.setPen(pen);
        p.drawLine(l);
    });
    x = x2;
    y = y2;
}

void Imprimante::ligneVers(double x2, double y2, int32_t couleur) { ligne(x, y, x2, y2, couleur); }

void Imprimante::boite(double x1, double y1, double x2, double y2, int32_t couleur, bool pleine) {
    const QRectF r = QRectF(QPointF(x1 * parMm, y1 * parMm), QPointF(x2 * parMm, y2 * parMm)).normalized();
    const int32_t c = couleur < 0 ? couleurAvantPlan : couleur;
    if (pleine) {
        const QColor q = couleurRgb(c);
        d->page().push_back([r, q](QPainter& p) { p.fillRect(r, q); });
    } else {
        const QPen pen = plume(c, epaisseurTrait, styleTrait);
        d->page().push_back([pen, r](QPainter& p) {
            p.setPen(pen);
            p.setBrush(Qt::NoBrush);
            p.drawRect(r);
        });
    }
    x = x2;
    y = y2;
}

namespace {

void ajouteCercle(Page& page, const QPen& pen, const QBrush& brosse, QPointF c, double r, bool entier, double debut,
                  double fin) {
    const QRectF rect(c.x() - r, c.y() - r, 2 * r, 2 * r);
    QPainterPath chemin;
    if (entier) {
        chemin.addEllipse(rect);
    } else {
        double a0 = debut * 180 / M_PI;
        double balayage = std::fmod((fin - debut) * 180 / M_PI, 360.0);
        if (balayage <= 0) balayage += 360;
        chemin.arcMoveTo(rect, a0);
        chemin.arcTo(rect, a0, balayage);
    }
    page.push_back([pen, brosse, chemin](QPainter& p) {
        p.setPen(pen);
        p.setBrush(brosse);
        p.drawPath(chemin);
    });
}

}  // namespace

void Imprimante::cercle(double cx, double cy, double r, int32_t couleur) {
    const int32_t c = couleur < 0 ? couleurAvantPlan : couleur;
    const QBrush b = remplissagePlein ? QBrush(couleurRgb(couleurRemplissage)) : QBrush(Qt::NoBrush);
    ajouteCercle(d->page(), plume(c, epaisseurTrait, styleTrait), b, {cx * parMm, cy * parMm}, r * parMm, true, 0,
                 0);
    x = cx;
    y = cy;
}

void Imprimante::arc(double cx, double cy, double r, int32_t couleur, double debut, double fin) {
    const int32_t c = couleur < 0 ? couleurAvantPlan : couleur;
    ajouteCercle(d->page(), plume(c, epaisseurTrait, styleTrait), QBrush(Qt::NoBrush), {cx * parMm, cy * parMm},
                 r * parMm, false, debut, fin);
    x = cx;
    y = cy;
}

QPainter* Imprimante::peintrePage() {
    if (!d->peintreImage) {
        d->page();
        d->image = std::make_shared<QPicture>();
        d->peintreImage = std::make_unique<QPainter>(d->image.get());
        d->peintreImage->setRenderHint(QPainter::Antialiasing);
    }
    return d->peintreImage.get();
}

void Imprimante::nouvellePage() {
    d->page();
    d->pages.emplace_back();
    x = y = 0;
}

void Imprimante::abandonneDocument() {
    d->peintreImage.reset();
    d->image.reset();
    d->pages.clear();
    x = y = 0;
}

namespace {

void peint(QPainter& p, const Page& page, double pointsParPouceDevice) {
    p.save();
    const double k = pointsParPouceDevice / 25.4 / parMm;
    p.scale(k, k);
    p.setRenderHint(QPainter::Antialiasing);
    for (const Operation& op : page) op(p);
    p.restore();
}

QString demandeFichierPdf(const QString& propose) {
    QFileDialog dlg(nullptr, QStringLiteral("VORTELINE : imprimer"), propose, QStringLiteral("PDF (*.pdf)"));
    dlg.setObjectName(QStringLiteral("dlgFichierPdf"));
    dlg.setAcceptMode(QFileDialog::AcceptSave);
    dlg.setFileMode(QFileDialog::AnyFile);
    dlg.setDefaultSuffix(QStringLiteral("pdf"));
    if (montreDialogue(&dlg) != QDialog::Accepted) return QString();
    return dlg.selectedFiles().value(0);
}

}  // namespace

void Imprimante::finDocument() {
    if (!d->pages.empty()) d->fermeImage();
    std::vector<Page> pages;
    pages.swap(d->pages);
    x = y = 0;
    while (!pages.empty() && pages.back().empty()) pages.pop_back();
    if (pages.empty() || !d->echec.isEmpty() || d->fichierRefuse) return;

    if (!d->travailPdf) {
        QPrinter printer(d->infoImprimante, QPrinter::HighResolution);
        printer.setDocName(nomPropose.isEmpty() ? QStringLiteral("VORTELINE") : nomPropose);
        QPainter p;
        if (!p.begin(&printer)) {
            d->echec = QStringLiteral("The printer %1 cannot be opened.").arg(d->infoImprimante.printerName());
            return;
        }
        for (size_t i = 0; i < pages.size(); ++i) {
            if (i > 0 && !printer.newPage()) break;
            peint(p, pages[i], printer.resolution());
        }
        p.end();
        if (printer.printerState() == QPrinter::Error)
            d->echec = QStringLiteral("The printer %1 reported an error.").arg(d->infoImprimante.printerName());
        return;
    }

    if (!d->peintrePdf) {
        if (d->fichier.isEmpty()) {
            d->fichier = demandeFichierPdf(nomPropose);
            if (d->fichier.isEmpty()) {
                d->fichierRefuse = true;
                return;
            }
        }
        const QString nom = QDir::toNativeSeparators(d->fichier);
        d->sortie = std::make_unique<QSaveFile>(d->fichier);
        // Unbuffered, so that a short write shows in what write() answers.
        if (!d->sortie->open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
            d->echec = QStringLiteral("The file %1 cannot be written (%2).").arg(nom, d->sortie->errorString());
            d->sortie.reset();
            return;
        }
        d->tampon.open(QIODevice::WriteOnly);
        d->pdf = std::make_unique<QPdfWriter>(&d->tampon);
        d->pdf->setCreator(QStringLiteral("VORTELINE"));
        d->pdf->setTitle(QFileInfo(d->fichier).completeBaseName());
        d->pdf->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                          QMarginsF(margePdf, margePdf, margePdf, margePdf), QPageLayout::Millimeter));
        d->pdf->setResolution(1200);
        d->peintrePdf = std::make_unique<QPainter>();
        if (!d->peintrePdf->begin(d->pdf.get())) {
            d->peintrePdf.reset();
            d->pdf.reset();
            d->sortie.reset();
            d->echec = QStringLiteral("The file %1 cannot be written.").arg(nom);
            return;
        }
    }
    for (const Page& page : pages) {
        if (d->pagesPdf > 0) d->pdf->newPage();
        peint(*d->peintrePdf, page, d->pdf->resolution());
        ++d->pagesPdf;
    }
    d->dernier = std::move(pages);
}

void Imprimante::rejoueDernierDocument(QPagedPaintDevice& device, QPainter& p) const {
    for (size_t i = 0; i < d->dernier.size(); ++i) {
        if (i > 0) device.newPage();
        peint(p, d->dernier[i], device.logicalDpiX());
    }
}

bool Imprimante::termineTravail() {
    abandonneDocument();
    if (d->peintrePdf) {
        const bool fini = d->peintrePdf->end();
        d->peintrePdf.reset();
        d->pdf.reset();
        d->tampon.close();
        const QByteArray octets = d->tampon.data();
        d->tampon.setData(QByteArray());
        // A short write is a full disk: the file is left as it was.
        const bool ecrit = fini && d->sortie->write(octets) == octets.size() && d->sortie->commit();
        if (!ecrit) {
            const QString raison = d->sortie->errorString();
            d->sortie->cancelWriting();
            if (d->echec.isEmpty())
                d->echec = QStringLiteral("The file %1 cannot be written (%2).")
                               .arg(QDir::toNativeSeparators(d->fichier),
                                    d->sortie->error() == QFileDevice::NoError ? QStringLiteral("disk full") : raison);
        } else {
            d->ecrit = d->fichier;
        }
        d->sortie.reset();
    }
    return d->echec.isEmpty();
}
