#include "persistence/ecriture_profil.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QString>
#include <QStringList>

namespace {

QString sansControle(QString t) {
    for (QChar& c : t)
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            c = ' ';
    return t;
}

QString nomSection(QString s) {
    s = sansControle(s);
    s.replace(']', ' ');
    return s.trimmed();
}

QString nomCle(QString c) {
    c = sansControle(c);
    c.replace('=', ' ');
    c = c.trimmed();
    // A key line must not read as a section or a comment.
    if (c.startsWith('[') || c.startsWith(';')) c.prepend('_');
    return c;
}

bool memeNom(const QString& a, const QString& b) { return a.trimmed().compare(b, Qt::CaseInsensitive) == 0; }

// Name of the section a line opens, or a null string.
QString sectionDeLigne(const QString& ligne) {
    const QString t = ligne.trimmed();
    if (!t.startsWith('[')) return QString();
    const qsizetype fin = t.indexOf(']');
    return fin < 0 ? t.mid(1) : t.mid(1, fin - 1);
}

}  // namespace

bool ecritProfil(const QString& section, const QString& cle, const QString& valeur, const QString& chemin) {
    if (chemin.isEmpty()) return false;
    const QString s = nomSection(section);
    const QString k = nomCle(cle);
    if (s.isEmpty() || k.isEmpty()) return false;
    const QString ligneCle = k + '=' + sansControle(valeur);

    QStringList lignes;
    QFile existant(chemin);
    if (existant.exists()) {
        if (!existant.open(QIODevice::ReadOnly)) return false;
        QString texte = QString::fromUtf8(existant.readAll());
        existant.close();
        texte.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        lignes = texte.split('\n');
        if (!lignes.isEmpty() && lignes.last().isEmpty()) lignes.removeLast();
    }

    qsizetype debut = -1;
    for (qsizetype i = 0; i < lignes.size(); ++i) {
        const QString nom = sectionDeLigne(lignes[i]);
        if (!nom.isNull() && memeNom(nom, s)) {
            debut = i;
            break;
        }
    }
    if (debut < 0) {
        lignes << '[' + s + ']' << ligneCle;
    } else {
        qsizetype fin = debut + 1;
        while (fin < lignes.size() && sectionDeLigne(lignes[fin]).isNull()) ++fin;
        bool remplacee = false;
        for (qsizetype i = debut + 1; i < fin && !remplacee; ++i) {
            const QString& l = lignes[i];
            const qsizetype egal = l.indexOf('=');
            if (egal > 0 && !l.trimmed().startsWith(';') && memeNom(l.left(egal), k)) {
                lignes[i] = ligneCle;
                remplacee = true;
            }
        }
        if (!remplacee) {
            // After the section's last line that is not blank.
            qsizetype pos = fin;
            while (pos > debut + 1 && lignes[pos - 1].trimmed().isEmpty()) --pos;
            lignes.insert(pos, ligneCle);
        }
    }

    const QFileInfo info(chemin);
    if (!QDir().mkpath(info.absolutePath())) return false;
    QSaveFile fichier(chemin);
    // Unbuffered, so that a short write shows in what write() answers.
    if (!fichier.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return false;
    const QByteArray octets = (lignes.join('\n') + '\n').toUtf8();
    // A short write (a full disk) keeps the file as it was.
    if (fichier.write(octets) != octets.size()) {
        fichier.cancelWriting();
        return false;
    }
    return fichier.commit();
}
