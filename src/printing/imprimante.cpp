#include "printing/imprimante.h"
#include "core/portee.h"
#include "printing/colonnes.h"
#include "core/fenetres.h"
#include "core/etat_impression.h"

#include <QBuffer>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QPicture>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSaveFile>
#include <cmath>
#include <functional>
#include <map>
#include <tuple>
#include <vector>

namespace {

// Drawing unit of the recorded pages: one micrometre.
constexpr double parMm = 1000.0;
// Printer dots per inch of the pen widths.
constexpr double pointsParPouce = 600.0;
// The PDF page: A4 with the unprintable margins of an ordinary printer.
constexpr double margePdf = 5.0;
// Texts closer than a blank read as one word (a unit run into the next
// text): the later one starts a blank after the other.
constexpr double jeuMinimal = 1.0;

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

// A font's measures, with the widths of the texts measured in it: a text is
// measured several times as it is laid out (its ink, its wrap, the x after
// it), and a report prints the same texts again and again (units, numbers).
struct Imprimante::Mesures {
    explicit Mesures(const QFont& f)
        : police(f), m(f), hauteur(m.height()), ascent(m.ascent()), blanc(m.horizontalAdvance(QLatin1Char(' '))) {}
    QFont police;
    QFontMetricsF m;
    double hauteur, ascent, blanc;  // device units
    // Width of a text in device units.
    double largeur(const QString& t) const {
        if (t.isEmpty()) return 0;
        if (const auto it = largeurs.constFind(t); it != largeurs.cend()) return *it;
        if (largeurs.size() > 4096) largeurs.clear();
        const double l = m.horizontalAdvance(t);
        largeurs.insert(t, l);
        return l;
    }
    mutable QHash<QString, double> largeurs;
};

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
    // Documents ended this job, and those that had a page to print.
    int documentsFinis = 0;
    int documentsImprimes = 0;
    QString echec;
    QString ecrit;

    // Document under way, and the last one sent
    std::vector<Page> pages;
    std::vector<Page> dernier;

    // Measures of every font asked for in the job, and the current one with
    // what it was asked as.
    std::map<std::tuple<QString, int, bool, bool>, std::unique_ptr<Mesures>> polices;
    const Mesures* courantes = nullptr;
    QString nomCourant, nomRapportCourant;
    double tailleCourante = 0;
    bool grasCourant = false, italiqueCourant = false;
    QFont police;

    // The current page's texts (where their ink lies, and the x after them)
    // and frames; the top and left of the line being printed.
    struct TexteImprime {
        double gauche, droite, haut, bas, fin;
    };
    std::vector<TexteImprime> textes;
    std::vector<QRectF> cadres;
    double yLigne = std::nan("");
    double xLigne = 0;

    void videPage() {
        textes.clear();
        cadres.clear();
        yLigne = std::nan("");
    }

    // The innermost frame of the page holding (x, y); nullptr when none does.
    const QRectF* cadreDe(double x, double y) const {
        constexpr double eps = 1e-6;
        const QRectF* dedans = nullptr;
        for (const QRectF& c : cadres)
            if (x >= c.left() - eps && x < c.right() && y >= c.top() - eps && y < c.bottom() &&
                (!dedans || c.width() * c.height() < dedans->width() * dedans->height()))
                dedans = &c;
        return dedans;
    }

    // Right edge of the text of a line starting at (x, y).
    double limiteDroite(double x, double y) const {
        const QRectF* c = cadreDe(x, y);
        return c ? c->right() - impression.uniteImpression : largeur;
    }

    // Bottom edge of the text starting at (x, y).
    double limiteBas(double x, double y) const {
        const QRectF* c = cadreDe(x, y);
        return c ? c->bottom() : hauteur;
    }
    // Set while suitePage runs: the texts it prints stay where they fall.
    bool enSuite = false;

    // The top of a text (ink debut..fin from x, height h) that would reach
    // into the bottom of a text of the line above it: under that text.
    double sousTextes(double x, double haut, double h, double debut, double fin) const {
        constexpr double eps = 0.05;
        for (size_t essai = 0; essai <= textes.size(); ++essai) {
            bool deplace = false;
            for (const TexteImprime& t : textes) {
                const double commun = std::min(haut + h, t.bas) - std::max(haut, t.haut);
                if (commun <= eps || commun >= 0.5 * std::min(h, t.bas - t.haut) || t.haut >= haut) continue;
                if (x + debut < t.droite && x + fin > t.gauche) {
                    haut = t.bas;
                    deplace = true;
                }
            }
            if (!deplace) break;
        }
        return haut;
    }

    // Where a text whose ink spans debut..fin from its x, top..bas, starts
    // so as to overprint no text of its line but the one it continues.
    double apresTextes(double x, double haut, double bas, double debut, double fin, double blanc) const {
        constexpr double eps = 1e-6;
        for (size_t essai = 0; essai <= textes.size(); ++essai) {
            bool deplace = false;
            for (const TexteImprime& t : textes) {
                const double commun = std::min(bas, t.bas) - std::max(haut, t.haut);
                if (commun < 0.5 * std::min(bas - haut, t.bas - t.haut)) continue;
                if (std::fabs(x - t.fin) < eps) continue;
                if (x + debut < t.droite + jeuMinimal * blanc && x + fin > t.gauche + eps) {
                    x = t.droite + blanc - debut;
                    deplace = true;
                }
            }
            if (!deplace) break;
        }
        return x;
    }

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
    // Widths are kept for one job.
    d->polices.clear();
    d->courantes = nullptr;
    d->pages.clear();
    d->videPage();
    d->echec.clear();
    d->ecrit.clear();
    d->peintrePdf.reset();
    d->pdf.reset();
    d->sortie.reset();
    d->tampon.close();
    d->tampon.setData(QByteArray());
    d->pagesPdf = 0;
    d->documentsFinis = 0;
    d->documentsImprimes = 0;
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

const Imprimante::Mesures& Imprimante::mesures() const {
    if (d->courantes && policeTaille == d->tailleCourante && gras == d->grasCourant &&
        italique == d->italiqueCourant && policeNom == d->nomCourant && impression.nomPolice == d->nomRapportCourant)
        return *d->courantes;
    const QFont f = policeDe(policeNom, policeTaille, gras, italique);
    auto& m = d->polices[{f.family(), f.pixelSize(), gras, italique}];
    if (!m) m = std::make_unique<Mesures>(f);
    d->courantes = m.get();
    d->police = m->police;
    d->nomCourant = policeNom;
    d->nomRapportCourant = impression.nomPolice;
    d->tailleCourante = policeTaille;
    d->grasCourant = gras;
    d->italiqueCourant = italique;
    return *m;
}

double Imprimante::largeurTexte(const QString& texte) const {
    const QString t = estSymbole(policeNom) ? texteSymbole(texte) : texte;
    return mesures().largeur(t) / parMm;
}

double Imprimante::hauteurTexte(const QString&) const { return mesures().hauteur / parMm; }

QRectF Imprimante::encreTexte(const QString& texte) const {
    const QString t = estSymbole(policeNom) ? texteSymbole(texte) : texte;
    const Mesures& m = mesures();
    const QRectF r = m.m.tightBoundingRect(t);
    return {x + r.left() / parMm, y + (m.ascent + r.top()) / parMm, r.width() / parMm, r.height() / parMm};
}

namespace {

// Where the ink of a text lies from its x: after its leading blanks, before
// its trailing ones (both at the start for a text of blanks).
struct Encre {
    qsizetype premier, dernier;  // first inked character, one past the last
    double debut, fin;
    bool vide() const { return premier == dernier; }
};

// m: the font's measures (Imprimante::Mesures).
template <class M>
Encre encre(const QString& t, const M& m) {
    qsizetype a = 0;
    while (a < t.size() && t.at(a).isSpace()) ++a;
    qsizetype b = t.size();
    while (b > a && t.at(b - 1).isSpace()) --b;
    if (a == b) return {0, 0, 0, 0};
    return {a, b, m.largeur(t.left(a)) / parMm, m.largeur(b == t.size() ? t : t.left(b)) / parMm};
}

}  // namespace

// A text laid out: its pieces, one per line, and the left of its next lines.
struct Imprimante::Morceau {
    QString texte;
    double x, y;
};
struct Imprimante::Disposition {
    std::vector<Morceau> morceaux;
    double gaucheLigne = 0;
    // The text does not fit on its line before the frame's right edge.
    bool deborde = false;
};

Imprimante::Disposition Imprimante::dispose(const QString& t) const {
    constexpr double eps = 1e-6;
    const Mesures& m = mesures();
    const double h = m.hauteur / parMm;
    const double blanc = m.blanc / parMm;
    Disposition r;
    double px = x, py = y;
    r.gaucheLigne = std::fabs(py - d->yLigne) < eps ? d->xLigne : px;
    const double limite = d->limiteDroite(r.gaucheLigne, py);
    QString reste = t;
    bool renvoye = false;
    bool premier = true;
    for (;;) {
        const Encre e = encre(reste, m);
        if (!e.vide()) {
            py = d->sousTextes(px, py, h, e.debut, e.fin);
            px = d->apresTextes(px, py, py + h, e.debut, e.fin, blanc);
        }
        if (e.vide() || px + e.fin <= limite + eps) {
            r.morceaux.push_back({reste, px, py});
            break;
        }
        r.deborde = true;
        // The last blank before which the text still fits; else the whole
        // text to the next line when something precedes it on this one,
        // else the first blank after its first word.
        qsizetype coupe = -1;
        for (qsizetype i = e.premier + 1; i < e.dernier; ++i) {
            if (!reste.at(i).isSpace() || reste.at(i - 1).isSpace()) continue;
            if (px + m.largeur(reste.left(i)) / parMm > limite + eps) break;
            coupe = i;
        }
        if (coupe < 0 && !renvoye && px > r.gaucheLigne + eps) coupe = 0;
        if (coupe == 0) renvoye = true;
        if (coupe < 0) {
            for (qsizetype i = e.premier + 1; i < e.dernier && coupe < 0; ++i)
                if (reste.at(i).isSpace()) coupe = i;
        }
        if (coupe < 0) {
            r.morceaux.push_back({reste, px, py});
            break;
        }
        // The next lines start under the text's first one, or at the left
        // of the line when the whole text went to the next one.
        if (coupe > 0) {
            r.morceaux.push_back({reste.left(coupe), px, py});
            if (premier) r.gaucheLigne = px;
        }
        premier = false;
        reste = reste.mid(coupe);
        while (!reste.isEmpty() && reste.at(0).isSpace()) reste.remove(0, 1);
        py += h;
        px = r.gaucheLigne;
    }
    return r;
}

bool Imprimante::deborde(const QString& texte) const {
    return dispose(estSymbole(policeNom) ? texteSymbole(texte) : texte).deborde;
}

namespace {
// Digits with a sign, a decimal mark and thousands blanks at most.
bool estNombre(const QString& t) {
    const QString n = t.trimmed();
    bool chiffre = false;
    for (qsizetype i = 0; i < n.size(); ++i) {
        const QChar c = n.at(i);
        if (c.isDigit()) chiffre = true;
        else if (!((c == QLatin1Char('-') && i == 0) || c == QLatin1Char(',') || c == QLatin1Char('.') || c.isSpace()))
            return false;
    }
    return chiffre;
}
}  // namespace

int Imprimante::lignesTexte(const QString& texte) const {
    const QString t = estSymbole(policeNom) ? texteSymbole(texte) : texte;
    const Disposition r = dispose(t);
    const double h = mesures().hauteur / parMm;
    return 1 + int(std::lround((r.morceaux.back().y - y) / h));
}

void Imprimante::ajouteCadre(double gauche, double haut, double largeur, double hauteur) {
    d->cadres.push_back(QRectF(gauche, haut, largeur, hauteur).normalized());
}

bool Imprimante::passeLeBas(const Disposition& r) const {
    constexpr double eps = 1e-6;
    const Mesures& m = mesures();
    const double h = m.hauteur / parMm;
    for (const Morceau& mo : r.morceaux)
        if (!encre(mo.texte, m).vide())
            return r.morceaux.back().y + h > d->limiteBas(mo.x, mo.y) + eps;
    return false;
}

void Imprimante::continueSurPageSuivante() {
    const QString nom = policeNom;
    const double taille = policeTaille;
    const bool g = gras, i = italique;
    const int32_t couleur = couleurAvantPlan;
    const int epaisseur = epaisseurTrait, style = styleTrait;
    const double xTexte = x;
    const Pendant enSuite(d->enSuite, true);
    suitePage();
    policeNom = nom;
    policeTaille = taille;
    gras = g;
    italique = i;
    couleurAvantPlan = couleur;
    epaisseurTrait = epaisseur;
    styleTrait = style;
    x = xTexte;
}

void Imprimante::imprime(const QString& texte, bool fin) {
    QString t = estSymbole(policeNom) ? texteSymbole(texte) : texte;
    d->page();
    if (!t.isEmpty()) {
        Disposition r = dispose(t);
        // A number too wide for the room left on its line prints the mark.
        if (r.deborde && estNombre(t)) {
            t = texteNonFini;
            r = dispose(t);
        }
        if (suitePage && !d->enSuite && passeLeBas(r)) {
            continueSurPageSuivante();
            r = dispose(t);
        }
        const Mesures& m = mesures();
        Page& page = d->page();
        const QFont f = d->police;
        const QColor c = couleurRgb(couleurAvantPlan);
        const double h = m.hauteur / parMm;
        for (const Morceau& mo : r.morceaux) {
            const Encre e = encre(mo.texte, m);
            if (e.vide()) continue;
            const QPointF base(mo.x * parMm, mo.y * parMm + m.ascent);
            const QString morceau = mo.texte;
            if (detourage > 0) {
                // The outline is a stroke of the glyphs' shapes, not text:
                // the page's text holds the words once.
                QPainterPath forme;
                forme.addText(base, f, morceau);
                const QPen blanc(Qt::white, 2 * detourage * parMm, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
                page.push_back([forme, blanc](QPainter& p) { p.strokePath(forme, blanc); });
            }
            page.push_back([f, base, morceau, c](QPainter& p) {
                p.setFont(f);
                p.setPen(c);
                p.drawText(base, morceau);
            });
            d->textes.push_back({mo.x + e.debut, mo.x + e.fin, mo.y, mo.y + h,
                                 mo.x + m.largeur(mo.texte) / parMm});
        }
        const Morceau& dernier = r.morceaux.back();
        d->xLigne = r.gaucheLigne;
        d->yLigne = dernier.y;
        x = dernier.x + m.largeur(dernier.texte) / parMm;
        y = dernier.y;
    }
    if (fin) {
        y += mesures().hauteur / parMm;
        x = echelleGauche();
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

void Imprimante::ligne(double x1, double y1, double x2, double y2, const QPen& plumeMm) {
    QPen pen = plumeMm;
    pen.setWidthF(plumeMm.widthF() * parMm);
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
    d->videPage();
    x = y = 0;
}

void Imprimante::abandonneDocument() {
    d->peintreImage.reset();
    d->image.reset();
    d->pages.clear();
    d->videPage();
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
    d->videPage();
    x = y = 0;
    while (!pages.empty() && pages.back().empty()) pages.pop_back();
    ++d->documentsFinis;
    if (!pages.empty()) ++d->documentsImprimes;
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
    // A job whose parts had nothing to print is not a printed report.
    if (d->echec.isEmpty() && d->documentsFinis > 0 && d->documentsImprimes == 0)
        d->echec = QStringLiteral("None of the parts chosen has a page to print.");
    if (d->peintrePdf) {
        const bool fini = d->peintrePdf->end();
        d->peintrePdf.reset();
        d->pdf.reset();
        d->tampon.close();
        const QByteArray octets = d->tampon.data();
        d->tampon.setData(QByteArray());
        // A write that falls short, or is refused for want of room, is a full
        // disk: the file is left as it was.
        const qint64 ecrits = fini ? d->sortie->write(octets) : -1;
        const bool ecrit = ecrits == octets.size() && d->sortie->commit();
        if (!ecrit) {
            // Read before the cancel, which marks the file in error.
            const QFileDevice::FileError erreur = d->sortie->error();
            const bool plein = fini && (erreur == QFileDevice::ResourceError ||
                                        (erreur == QFileDevice::NoError && ecrits >= 0 && ecrits < octets.size()));
            const QString raison = plein                            ? QStringLiteral("disk full")
                                   : erreur != QFileDevice::NoError ? d->sortie->errorString()
                                                                    : QString();
            d->sortie->cancelWriting();
            const QString nom = QDir::toNativeSeparators(d->fichier);
            if (d->echec.isEmpty())
                d->echec = raison.isEmpty() ? QStringLiteral("The file %1 cannot be written.").arg(nom)
                                            : QStringLiteral("The file %1 cannot be written (%2).").arg(nom, raison);
        } else {
            d->ecrit = d->fichier;
        }
        d->sortie.reset();
    }
    return d->echec.isEmpty();
}
