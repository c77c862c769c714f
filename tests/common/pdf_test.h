// Reading back the PDF files the print tests write.
#pragma once
#include "printing/imprimante.h"

#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <vector>

inline QString lancePoppler(const QString& programme, const QStringList& arguments) {
    QProcess p;
    p.start(programme, arguments);
    p.waitForFinished(30000);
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

// Page n of the file rendered at `ppp` dots per inch (null when it cannot be);
// traitsPleins draws lines thinner than a dot as one solid dot.
inline QImage imagePdf(const QString& fichier, int page, int ppp, bool traitsPleins = false) {
    QTemporaryDir dossier;
    const QString prefixe = dossier.filePath(QStringLiteral("page"));
    const QString n = QString::number(page);
    QStringList a{QStringLiteral("-png"), QStringLiteral("-r"), QString::number(ppp), QStringLiteral("-f"), n,
                  QStringLiteral("-l"), n, QStringLiteral("-singlefile")};
    if (traitsPleins) a << QStringLiteral("-thinlinemode") << QStringLiteral("solid");
    lancePoppler(QStringLiteral("pdftoppm"), a << fichier << prefixe);
    return QImage(prefixe + QStringLiteral(".png"));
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

