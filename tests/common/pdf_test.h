// Reading back the PDF files the print tests write.
#pragma once
#include "outils_test.h"
#include "printing/imprimante.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <vector>

// The tool's output once it has ended (empty should it not end at all).
inline QString lancePoppler(const QString& programme, const QStringList& arguments) {
    QProcess p;
    p.start(programme, arguments);
    if (!p.waitForFinished(delaiBloque)) return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Text of the file (pages separated by form feeds); -layout keeps the lines.
inline QString texteDuPdf(const QString& fichier, bool miseEnPage = false) {
    QStringList a;
    if (miseEnPage) a << QStringLiteral("-layout");
    a << fichier << QStringLiteral("-");
    return lancePoppler(QStringLiteral("pdftotext"), a);
}

inline QStringList pagesDuPdf(const QString& fichier) {
    QStringList pages = texteDuPdf(fichier, true).split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) pages.removeLast();
    return pages;
}

inline int nombrePagesPdf(const QString& fichier) {
    const QString info = lancePoppler(QStringLiteral("pdfinfo"), {fichier});
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// A word of the page with its box, in millimetres from the page's corner.
struct MotPdf {
    QString texte;
    double gauche, haut, droite, bas;
    int page;
};

inline std::vector<MotPdf> motsDuPdf(const QString& fichier) {
    const QString html = lancePoppler(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), fichier, QStringLiteral("-")});
    std::vector<MotPdf> mots;
    int page = 0;
    static const QRegularExpression re(QStringLiteral(
        "<page |<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    auto it = re.globalMatch(html);
    constexpr double mm = 25.4 / 72;
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        if (m.captured(0).startsWith(QLatin1String("<page"))) {
            ++page;
            continue;
        }
        QString t = m.captured(5);
        t.replace(QLatin1String("&amp;"), QLatin1String("&")).replace(QLatin1String("&lt;"), QLatin1String("<"))
            .replace(QLatin1String("&gt;"), QLatin1String(">")).replace(QLatin1String("&quot;"), QLatin1String("\""));
        mots.push_back({t, m.captured(1).toDouble() * mm, m.captured(2).toDouble() * mm,
                        m.captured(3).toDouble() * mm, m.captured(4).toDouble() * mm, page});
    }
    return mots;
}

inline const MotPdf* trouveMot(const std::vector<MotPdf>& mots, const QString& texte, int page = 0) {
    for (const MotPdf& m : mots)
        if (m.texte == texte && (page == 0 || m.page == page)) return &m;
    return nullptr;
}

// The pages of the file from `premiere` to `derniere` (to the last when 0)
// rendered at `ppp` dots per inch, in one run of the tool and with no
// compression; traitsPleins draws lines thinner than a dot as one solid
// dot; gris renders them in grey levels.
inline std::vector<QImage> rendPdf(const QString& fichier, int ppp, bool traitsPleins, bool gris, int premiere,
                                   int derniere) {
    QTemporaryDir dossier;
    QStringList a{QStringLiteral("-r"), QString::number(ppp), QStringLiteral("-f"), QString::number(premiere)};
    if (derniere > 0) a << QStringLiteral("-l") << QString::number(derniere);
    if (traitsPleins) a << QStringLiteral("-thinlinemode") << QStringLiteral("solid");
    if (gris) a << QStringLiteral("-gray");
    lancePoppler(QStringLiteral("pdftoppm"), a << fichier << dossier.filePath(QStringLiteral("page")));
    // The tool numbers the files with as many digits as the last page has:
    // their names sort as the pages.
    std::vector<QImage> images;
    for (const QString& f : QDir(dossier.path()).entryList({QStringLiteral("page-*")}, QDir::Files, QDir::Name))
        images.emplace_back(dossier.filePath(f));
    return images;
}

// Every page of the file, in one run (see rendPdf).
inline std::vector<QImage> imagesPdf(const QString& fichier, int ppp, bool traitsPleins = false, bool gris = false) {
    return rendPdf(fichier, ppp, traitsPleins, gris, 1, 0);
}

// Page n of the file rendered at `ppp` dots per inch (null when it cannot be).
inline QImage imagePdf(const QString& fichier, int page, int ppp, bool traitsPleins = false) {
    std::vector<QImage> images = rendPdf(fichier, ppp, traitsPleins, false, page, page);
    return images.empty() ? QImage() : images.front();
}

// One PDF file per test case, in a folder that lives as long as the test
// program: suivant() points the printer at the next one.
class FichiersPdf {
public:
    bool valide() const { return dossier.isValid(); }
    const QString& suivant() {
        fichier = dossier.filePath(QStringLiteral("job-%1.pdf").arg(++numero));
        imprimante().sortiePdf(fichier);
        return fichier;
    }
    QString fichier;

private:
    QTemporaryDir dossier;
    int numero = 0;
};

