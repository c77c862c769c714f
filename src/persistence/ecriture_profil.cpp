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

namespace {

// Applies one key to the file's lines, as ecritProfil describes.
void appliqueCle(QStringList& lignes, const QString& s, const QString& k, const QString& ligneCle) {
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
        return;
    }
    qsizetype fin = debut + 1;
    while (fin < lignes.size() && sectionDeLigne(lignes[fin]).isNull()) ++fin;
    for (qsizetype i = debut + 1; i < fin; ++i) {
        const QString& l = lignes[i];
        const qsizetype egal = l.indexOf('=');
        if (egal > 0 && !l.trimmed().startsWith(';') && memeNom(l.left(egal), k)) {
            lignes[i] = ligneCle;
            return;
        }
    }
    // After the section's last line that is not blank.
    qsizetype pos = fin;
    while (pos > debut + 1 && lignes[pos - 1].trimmed().isEmpty()) --pos;
    lignes.insert(pos, ligneCle);
}

}  // namespace

bool ecritProfil(const QList<EntreeProfil>& entrees, const QString& chemin) {
    if (chemin.isEmpty()) return false;

    QByteArray avant;
    bool existe = false;
    QFile existant(chemin);
    if (existant.exists()) {
        if (!existant.open(QIODevice::ReadOnly)) return false;
        avant = existant.readAll();
        existant.close();
        existe = true;
    }
    QString texte = QString::fromUtf8(avant);
    texte.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QStringList lignes = texte.split('\n');
    if (!lignes.isEmpty() && lignes.last().isEmpty()) lignes.removeLast();

    bool ok = true;
    bool applique = false;
    for (const EntreeProfil& e : entrees) {
        const QString s = nomSection(e.section);
        const QString k = nomCle(e.cle);
        if (s.isEmpty() || k.isEmpty()) {
            ok = false;
            continue;
        }
        appliqueCle(lignes, s, k, k + '=' + sansControle(e.valeur));
        applique = true;
    }
    if (!applique) return ok;

    const QByteArray octets = (lignes.join('\n') + '\n').toUtf8();
    // Nothing changed: the file is left alone.
    if (existe && octets == avant) return ok;

    const QFileInfo info(chemin);
    if (!QDir().mkpath(info.absolutePath())) return false;
    QSaveFile fichier(chemin);
    // Unbuffered, so that a short write shows in what write() answers.
    if (!fichier.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return false;
    // A short write (a full disk) keeps the file as it was.
    if (fichier.write(octets) != octets.size()) {
        fichier.cancelWriting();
        return false;
    }
    return fichier.commit() && ok;
}

bool ecritProfil(const QString& section, const QString& cle, const QString& valeur, const QString& chemin) {
    return ecritProfil(QList<EntreeProfil>{{section, cle, valeur}}, chemin);
}
