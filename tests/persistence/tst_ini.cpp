// The initialisation file: option keys, selection keys, the writer's
// in-place updates, and the option defaults.
#include "core/options.h"
#include "outils_test.h"
#include "persistence/ecriture_profil.h"
#include "persistence/fichier_ini.h"
#include "core/selection.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace {
// Checks the initialisation file as exact text: the options and the selection are saved through
// their own functions, or single keys through ecritProfil, and the whole file is read back and
// compared. The tests share one temporary folder; init removes the file and points the selection
// at that folder, so each test begins without a file. The expected text rests on three properties
// of the writer: it changes a key in its place, keeps what it does not know, and replaces the file
// by a rename.
QString lit(const QString& chemin) {
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly)) return QString();
    return QString::fromUtf8(f.readAll());
}

// Opening for writing empties an existing file, so the content given is all the file holds
// afterwards. A failed opening is ignored here and shows up in the comparison of the test.
void ecrit(const QString& chemin, const QByteArray& contenu) {
    QFile f(chemin);
    if (f.open(QIODevice::WriteOnly)) f.write(contenu);
}

// The text expected for the default options plus three choices: black printing, two copies and
// part 1 (Diagnostics). Flags are written as -1 and 0. It has 3 section lines and 23 keys, numbers
// that a later test counts on.
const char* const optionsParDefaut =
    "[Couleurs]\n"
    "Transit 1=255\n"
    "Transit 2=65535\n"
    "Antipompage=16711680\n"
    "Monophasé=65280\n"
    "Transit 3=255\n"
    "Triphasé=4210816\n"
    "Zones=1\n"
    "Directionnel=0\n"
    "Poste1=0\n"
    "Poste2=0\n"
    "Ligne=0\n"
    "PosteAval=0\n"
    "[Impression]\n"
    "Noir=-1\n"
    "NoDots=0\n"
    "Copies=2\n"
    "Tracé=0\n"
    "Diagnostics=-1\n"
    "Réglages=0\n"
    "[Tracé]\n"
    "Rouge=0\n"
    "Vert=0\n"
    "Bleu=0\n"
    "Epaisseur=0\n"
    "Style=0\n";
}  // namespace

class TestIni : public QObject {
    Q_OBJECT
    QTemporaryDir dossier;
    // The selection holds the folder alone, and fichierIni has to add this file name to it.
    QString chemin() const { return dossier.filePath("VORT.INI"); }

private slots:
    void initTestCase() { preparationTest(); }
    void init() {
        // The clean-up comes before the folder is set, so that the folder chosen here is the one
        // in force when the test runs.
        nettoyageTest();
        QFile::remove(chemin());
        selection.repertoireIni = dossier.path();
    }

    void cheminDansLeDossierChoisi() { QCOMPARE(fichierIni(), chemin()); }

    void optionsEcrites() {
        initOptionsDefaut();
        options.impressionNoir = true;
        options.nombreCopies = 2;
        options.partiesImprimees[1] = true;
        sauveOptionsIni();
        QCOMPARE(lit(chemin()), QString::fromUtf8(optionsParDefaut));
    }

    // Saving twice with two options changed must alter just these two lines. Their order, and
    // every other line, stays as the first save wrote it.
    void uneCleMiseAJourSurPlace() {
        initOptionsDefaut();
        options.impressionNoir = true;
        options.nombreCopies = 2;
        options.partiesImprimees[1] = true;
        sauveOptionsIni();
        options.couleurZones = 8421504;
        options.traceEpaisseur = 3;
        sauveOptionsIni();
        QString attendu = QString::fromUtf8(optionsParDefaut);
        // The line break belongs to the search text so that the whole value is replaced and not
        // the beginning of a longer one.
        attendu.replace("Zones=1\n", "Zones=8421504\n");
        attendu.replace("Epaisseur=0\n", "Epaisseur=3\n");
        QCOMPARE(lit(chemin()), attendu);
    }

    void ecrivainGardeLeReste() {
        // The text uses CR LF line ends and the result below has plain LF, so a rewrite also
        // normalises the lines it does not change. The comment, the foreign sections and the blank
        // lines are kept.
        ecrit(chemin(),
              "; written by hand\r\n[Autre]\r\nclé=1\r\n\r\n[Postes]\r\nPoste=Ancien\r\n\r\n[Fin]\r\nx=2\r\n");
        // The section keeps the spelling of the file (Postes), while the key takes the caller's
        // (POSTE).
        QVERIFY(ecritProfil("postes", "POSTE", "Mions", chemin()));    // names compare without case
        // The new key goes after the last key of its section and before the blank line that
        // separates it from the next one.
        QVERIFY(ecritProfil("Postes", "Départ", "Lyon", chemin()));    // new key at the end of its section
        QVERIFY(ecritProfil("Nouvelle", "k", "v", chemin()));          // new section at the end
        QCOMPARE(lit(chemin()), QString("; written by hand\n[Autre]\nclé=1\n\n[Postes]\nPOSTE=Mions\nDépart=Lyon\n\n"
                                        "[Fin]\nx=2\n[Nouvelle]\nk=v\n"));
    }

    void selectionEcrite() {
        selection.nomPoste = "Mions";
        selection.nomDepart = "Lyon";
        // An empty tap name is written as a key without a value, not left out, so a tap from an
        // earlier selection cannot stay in the file.
        selection.nomPiquage = "";
        selection.indexProtection = -1;
        selection.typeProtection = 12;
        selection.numeroProtection = 3;
        sauveSelectionIni();
        QCOMPARE(lit(chemin()), QString("[Postes]\nPoste=Mions\nDépart=Lyon\nPiquage=\nidxProtection=-1\n"
                                        "id_Protection=12\nid_numéro=3\n"));
    }

    void sauvegardeSansChangementNEcritRien() {
        // The file is replaced by a rename when it is written: its inode tells.
        const auto inode = [this] {
            struct stat st {};
            // Inode 0 stands for a missing file, which is why the test first checks that the
            // number is not 0.
            return ::stat(QFile::encodeName(chemin()).constData(), &st) == 0 ? st.st_ino : ino_t(0);
        };
        initOptionsDefaut();
        sauveOptionsIni();
        selection.nomPoste = "Mions";
        QVERIFY(sauveSelectionIni());
        const ino_t avant = inode();
        const QString texte = lit(chemin());
        QVERIFY(avant != 0);
        sauveOptionsIni();
        QVERIFY(sauveSelectionIni());
        QCOMPARE(inode(), avant);
        selection.nomPoste = "Lyon";
        QVERIFY(sauveSelectionIni());
        // The new file is written while the old one still exists, so the two cannot share an inode
        // and a changed number proves a write.
        QVERIFY(inode() != avant);
        QCOMPARE(lit(chemin()), QString(texte).replace("Poste=Mions", "Poste=Lyon"));
    }

    // A line break inside a name would start a new line in the file, and the rest could pass for a
    // section or a key. Each run of text after a break is joined with a space instead; brackets
    // within a line are harmless and stay.
    void nomsNeCassentPasLeFichier_data() {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QString>("ecrit");
        QTest::newRow("new line and section") << "A\n[Couleurs]\nZones=0" << "A [Couleurs] Zones=0";
        QTest::newRow("carriage return") << "A\r[Tracé]\rStyle=9" << "A [Tracé] Style=9";
        QTest::newRow("brackets kept") << "[Poste]" << "[Poste]";
        // U+2028 also counts as a line break for some text functions, so it becomes a space too.
        QTest::newRow("line separator") << QString("A") + QChar(0x2028) + "[X]" << "A [X]";
    }
    void nomsNeCassentPasLeFichier() {
        QFETCH(QString, nom);
        QFETCH(QString, ecrit);
        initOptionsDefaut();
        sauveOptionsIni();
        selection.nomPoste = nom;
        sauveSelectionIni();
        const QStringList lignes = lit(chemin()).split('\n', Qt::SkipEmptyParts);
        // 23 option keys and their 3 sections, then 1 section and 6 keys for the selection: 33
        // lines. One more would mean that the name has split.
        QCOMPARE(lignes.size(), 23 + 3 + 1 + 6);
        QCOMPARE(lignes.filter(QRegularExpression("^\\[")).size(), 4);
        QVERIFY(lignes.contains("Poste=" + ecrit));
        // The names above try to set Zones and Style to other values, so finding the defaults
        // shows that no key was overridden.
        QVERIFY(lignes.contains("Zones=1"));
        QVERIFY(lignes.contains("Style=0"));
    }

    void ecritureImpossibleSansEffet() {
        ecrit(dossier.filePath("fichier"), "x");
        // A path below an ordinary file cannot be created, so the write fails whatever the rights
        // of the user running the test.
        selection.repertoireIni = dossier.filePath("fichier");  // a file, not a folder
        initOptionsDefaut();
        sauveOptionsIni();
        QVERIFY(!QFile::exists(dossier.filePath("fichier/VORT.INI")));
        QVERIFY(!ecritProfil("S", "k", "v", QString()));
    }

    void disquePleinSansEffet() {
        // A file that cannot be written whole stays as it was.
        QByteArray avant = "[Postes]\nPoste=Mions\n[Notes]\n";
        // The 500 lines bring the file to 9419 bytes, well over the 4096 passed below, so the
        // write fails part of the way through and not at its start.
        for (int i = 0; i < 500; ++i) avant += "note" + QByteArray::number(i) + "=0123456789\n";
        ecrit(chemin(), avant);
        {
            // The limit lasts as long as this object. After the block the same write succeeds,
            // which shows that the failed attempt left nothing in its way.
            DisquePlein plein(4096);
            QVERIFY(!ecritProfil("Postes", "Poste", "Lyon", chemin()));
        }
        QCOMPARE(lit(chemin()).toUtf8(), avant);
        QVERIFY(ecritProfil("Postes", "Poste", "Lyon", chemin()));
        QVERIFY(lit(chemin()).startsWith("[Postes]\nPoste=Lyon\n"));
    }

    void defauts_data() {
        QTest::addColumn<bool>("manquante");
        QTest::newRow("no value missing") << false;
        QTest::newRow("a stored value missing") << true;
    }
    // Options are first set to values unlike the defaults. When no stored value was missing, all
    // of them return to the defaults except the parts to print. When one was missing, the colours
    // are still reset but the printing and plot choices are kept.
    void defauts() {
        QFETCH(bool, manquante);
        EtatOptions& o = options;
        o.valeurManquante = manquante;
        o.couleurZones = 7;
        o.couleurPoste1 = 9;
        o.impressionNoir = o.traitPlein = true;
        o.nombreCopies = 3;
        o.partiesImprimees = {true, true, true};
        o.traceRouge = o.traceVert = o.traceBleu = 200;
        o.traceEpaisseur = 4;
        o.traceStyle = 2;
        initOptionsDefaut();
        QCOMPARE(o.couleurTransit, 255);
        QCOMPARE(o.couleurImageLigne, 65535);
        QCOMPARE(o.couleurAntipompage, 16711680);
        QCOMPARE(o.couleurMonophase, 65280);
        QCOMPARE(o.couleurDroites30, 255);
        QCOMPARE(o.couleurTriphase, 4210816);
        QCOMPARE(o.couleurZones, 1);
        QCOMPARE(o.couleurDirectionnel, 0);
        QCOMPARE(o.couleurPoste1, 0);
        QCOMPARE(o.couleurPosteAval, 0);
        QCOMPARE(o.impressionNoir, manquante);
        QCOMPARE(o.traitPlein, manquante);
        QCOMPARE(o.nombreCopies, int16_t(manquante ? 3 : 0));
        // The parts chosen are kept for the run.
        QCOMPARE(o.partiesImprimees, (std::array<bool, 3>{true, true, true}));
        QCOMPARE(o.traceRouge, int16_t(manquante ? 200 : 0));
        QCOMPARE(o.traceBleu, int16_t(manquante ? 200 : 0));
        // The thickness is the exception among the plot options: with a value missing it becomes 1
        // rather than keeping the 4 set above.
        QCOMPARE(o.traceEpaisseur, int16_t(manquante ? 1 : 0));
        QCOMPARE(o.traceStyle, int16_t(manquante ? 2 : 0));
    }
};

QTEST_MAIN(TestIni)
#include "tst_ini.moc"
