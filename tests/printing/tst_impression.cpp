// The print job of the main window, its page furniture, the text primitives
// and the print options window, read back from the PDF files they write.
#include "app/demarrage.h"
#include "core/options.h"
#include "core/outils.h"
#include "core/variables.h"
#include "network/donnees_reseau.h"
#include "outils_test.h"
#include "pdf_test.h"
#include "reseau_test.h"
#include "core/selection.h"
#include "printing/colonnes.h"
#include "core/etat_impression.h"
#include "printing/frmPrint.h"
#include "printing/imprimante.h"
#include "printing/mise_en_page.h"
#include "printing/travail.h"
#include "plot/etat_trace.h"
#include "app/frmDemarre.h"
#include "plot/trace.h"
#include "plot/surface.h"
#include "plot/elements.h"
#include "plot/etiquettes.h"
#include "plot/legende.h"
#include "persistence/fichier_ini.h"
#include "relaycalc/reglages.h"
#include "superposition/etat_superposition.h"
#include "superposition/travail_superpose.h"

#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <optional>

namespace {

const char* modeles[] = {"", "SA 511", "EPAC", "PD3A", "PDS", "PXLC", "PXLP", "PXLN", "RAZOA", "REL 100", "REZ1",
                         "RXAP", "S321-5"};

// Decimal mark of the French locale the tests run in.
QString fr(const char* t) { return QString::fromUtf8(t); }

// A millimetre of the printable area as a pixel of a page rendered at ppp
// dots per inch: the area starts 5 mm into the sheet.
constexpr int ppp = 100;
double pixelPage(double mm) { return (mm + 5) * ppp / 25.4; }

}  // namespace

class TestImpression : public QObject {
    Q_OBJECT
    QTemporaryDir dossier;
    QString fichier;

    void reglageType() {
        impression.nomPolice = "Arial";
        impression.uniteImpression = 1.0;
        for (int i = 1; i <= nombreModeles; ++i) core.nomsModeles[i] = QString::fromUtf8(modeles[i]);
        selection.nomPoste = "Avelin";
        selection.nomDepart = "Weppes";
        selection.typeProtection = 4;
        selection.numeroProtection = 2;
        reseau.casTransit = 0;
        options.partiesImprimees = {true, false, false};
        options.nombreCopies = 1;
        fichier = dossier.filePath(QStringLiteral("rapport-%1.pdf").arg(++numero));
        imprimante().sortiePdf(fichier);
    }
    int numero = 0;

    // The drawing page alone, printed and rendered at ppp dots per inch.
    QImage pageDessin() {
        options.partiesImprimees = {true, false, false};
        options.nombreCopies = 1;
        imprimeDemarre();
        return imagePdf(fichier, 1, ppp);
    }

    // A 225 kV line of 20 Ω at 75°, its characteristic computed and drawn
    // in the main window (loaded, to be unloaded by the caller).
    frmDémarre* dessinLigne() {
        reseauMaille225(selection.typeProtection);
        return charge<frmDémarre>();
    }

private slots:
    void initTestCase() {
        preparationTest();
        QVERIFY(dossier.isValid());
    }
    void init() {
        MORCEAU_SEUL();
        nettoyageTest();
        reglageType();
    }

    void entete_data() {
        QTest::addColumn<QString>("piquage");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("bande");
        QTest::addColumn<int>("numero");
        QTest::newRow("two ends, PDS") << "" << 0 << 4 << "PDS n° 2" << 2;
        QTest::newRow("three ends, relay at A") << "Lomme" << 0 << 4 << "PDS n° 2" << 2;
        QTest::newRow("three ends, relay at C") << "Lomme" << 2 << 4 << "PDS n° 2" << 2;
        QTest::newRow("no model") << "" << 1 << 0 << "n° 2" << 2;
        QTest::newRow("PXLC without the accessory") << "" << 0 << 5 << "PXLC n° 2" << 2;
        QTest::newRow("PXLC with the accessory") << "" << 0 << 5 << "PXLC-PSEL n° 2" << 2;
        // No relay number typed: the band names the relay alone.
        QTest::newRow("no relay number") << "" << 0 << 4 << "PDS" << 0;
    }
    void entete() {
        QFETCH(QString, piquage);
        QFETCH(int, position);
        QFETCH(int, type);
        QFETCH(QString, bande);
        QFETCH(int, numero);
        selection.numeroProtection = int16_t(numero);
        selection.nomPiquage = piquage;
        selection.typeProtection = type;
        reseau.positionProtection = int16_t(position);
        reseau.courantSecondaire = 5;
        reglages.PXLC_optionPsel = bande.contains("PSEL");
        imprimeDemarre();
        QCOMPARE(nombrePagesPdf(fichier), 1);
        const QString texte = texteDuPdf(fichier, true);
        QVERIFY(texte.contains("VORTELINE"));
        QVERIFY2(texte.contains(QRegularExpression("Substation A :\\s+AVELIN\\b")), qPrintable(texte));
        QVERIFY(texte.contains(QRegularExpression("Substation B:\\s+WEPPES\\b")));
        QCOMPARE(texte.contains(QRegularExpression("Substation C:\\s+LOMME\\b")), !piquage.isEmpty());
        QCOMPARE(texte.contains("LOMME"), !piquage.isEmpty());
        QVERIFY2(texte.simplified().contains(bande), qPrintable(texte));
        QCOMPARE(texte.contains(QString::fromUtf8("n°")), numero != 0);
        // Under the relay, within its band: the end it sits at, as the names
        // above print it (every end of a three-ended line, A too), and that
        // nobody confirmed these settings.
        const QString noms[] = {"A: AVELIN", "B: WEPPES", "C: LOMME"};
        const QString bout = piquage.isEmpty() && position != 1 ? QString()
                                                                : "Relay at substation " + noms[position];
        QCOMPARE(texte.simplified().contains("Relay at substation"), !bout.isEmpty());
        if (!bout.isEmpty()) QVERIFY2(texte.simplified().contains(bout), qPrintable(texte));
        QCOMPARE(texte.simplified().contains("Proposal: no setting confirmed for this relay on this line"), type != 0);
        QVERIFY(texte.contains("three-phase report"));
        QVERIFY(texte.contains(QLocale().toString(QDate::currentDate(), QLocale::ShortFormat) + " - "));

        // Names from column 90 of the grid on, the page number at the header's
        // right edge, the caption at (80, 175); the PDF page has 5 mm margins.
        const auto mots = motsDuPdf(fichier);
        const MotPdf* a = trouveMot(mots, "AVELIN");
        QVERIFY(a);
        QVERIFY(a->gauche > calculeColonne(90) + 5 - 0.4);
        const MotPdf* legende = trouveMot(mots, "three-phase");
        QVERIFY(legende);
        QVERIFY(qAbs(legende->gauche - 85) < 0.4);
        const MotPdf* page = trouveMot(mots, "1");
        QVERIFY(page);
        QVERIFY(qAbs(page->droite - (droiteCadre(impression.cadreEntete) - 1 + 5)) < 0.6);
    }

    // A name too long for the header at 13 points is printed whole in a
    // smaller size, on its own line, and never reaches the page number; only
    // a name too long even at the smallest size is cut at the cell's edge.
    void enteteNomLong_data() {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<bool>("entier");
        QTest::newRow("40 characters, accents") << QString::fromUtf8("Génissiat-Barrage du Rhône écluse nord 1") << true;
        QTest::newRow("50 characters, the longest name") << "Saint-Julien-en-Genevois poste de la centrale Nord" << true;
        QTest::newRow("too wide even small") << QString("MMMMMMMMMM ").repeated(8).trimmed() << false;
    }
    void enteteNomLong() {
        QFETCH(QString, nom);
        QFETCH(bool, entier);
        selection.nomDepart = nom;
        imprimeDemarre();
        const auto mots = motsDuPdf(fichier);
        // The page number: the tallest "1" of the page.
        const MotPdf* page = nullptr;
        for (const MotPdf& m : mots)
            if (m.page == 1 && m.texte == "1" && (!page || m.bas - m.haut > page->bas - page->haut)) page = &m;
        QVERIFY(page);
        const MotPdf* libelleB = trouveMot(mots, "B:");
        QVERIFY(libelleB);
        const QStringList attendus = nom.toUpper().split(' ');
        int morceaux = 0;
        for (const MotPdf& m : mots) {
            if (&m == page || m.page != 1 || m.haut > libelleB->bas || !attendus.contains(m.texte)) continue;
            ++morceaux;
            QVERIFY2(m.droite < page->gauche, qPrintable(QString("%1 ends at %2").arg(m.texte).arg(m.droite)));
            // On the line of its label, not over the next one.
            QVERIFY(m.bas <= libelleB->bas + 0.5 && m.bas > libelleB->haut);
        }
        if (entier)
            QCOMPARE(morceaux, attendus.size());
        else
            QVERIFY(morceaux >= 1 && morceaux < attendus.size());
        const MotPdf* a = trouveMot(mots, "AVELIN");
        QVERIFY(a);
        QVERIFY(a->bas < libelleB->haut + 0.5);
    }

    void cadres() {
        // A4 less 5 mm margins: a drawing area 200 mm wide.
        imprimante().commenceTravail();
        imprimante().policeNom = "Arial";
        QCOMPARE(mesureMarge(), int16_t(13));
        calculeCadres();
        QCOMPARE(impression.cadrePage[cadreGauche], 13.0);
        QCOMPARE(impression.cadrePage[cadreHaut], 6.0);
        QCOMPARE(impression.cadrePage[cadreLargeur], 180.5);
        QCOMPARE(impression.cadreEntete[cadreLargeur], 178.5);
        QCOMPARE(impression.cadreDessin[cadreLargeur], 128.5);
        QCOMPARE(impression.cadreDessin[cadreHauteur], 128.5);
        QCOMPARE(impression.cadreDessin[cadreGauche], impression.cadreEntete[cadreGauche] + 25);
        QCOMPARE(basCadre(impression.cadreReglages), basCadre(impression.cadrePage) - 1);
        QCOMPARE(basCadre(impression.cadreDiagnostics), basCadre(impression.cadrePage) - 1);
        QCOMPARE(basCadre(impression.cadreSuite), basCadre(impression.cadrePage) - 2);
        QCOMPARE(imprimante().policeTaille, 13.0);
        imprimante().termineTravail();
    }

    void colonnes_data() {
        QTest::addColumn<double>("bord");
        QTest::addColumn<int>("colonne");
        QTest::addColumn<int>("x");
        QTest::newRow("column 0") << 20.5 << 0 << 22;
        QTest::newRow("column 1") << 20.5 << 1 << 22;
        QTest::newRow("column 2") << 20.5 << 2 << 24;
        QTest::newRow("column 95") << 14.0 << 95 << 110;
    }
    void colonnes() {
        QFETCH(double, bord);
        QFETCH(int, colonne);
        QFETCH(int, x);
        impression.cadreReglages[cadreGauche] = bord;
        QCOMPARE(calculeColonne(int16_t(colonne)), x);
    }

    void copies_data() {
        QTest::addColumn<int>("copies");
        QTest::addColumn<QList<bool>>("parties");
        QTest::addColumn<int>("pages");
        QTest::addColumn<int>("copiesApres");
        QTest::newRow("three copies") << 3 << QList<bool>{true, false, false} << 3 << 3;
        QTest::newRow("zero prints one") << 0 << QList<bool>{true, false, false} << 1 << 1;
        QTest::newRow("negative prints one") << -2 << QList<bool>{true, false, false} << 1 << 1;
        QTest::newRow("no part chosen") << 2 << QList<bool>{false, false, false} << 0 << 2;
        QTest::newRow("drawing page not chosen") << 1 << QList<bool>{false, true, true} << 0 << 1;
    }
    void copies() {
        QFETCH(int, copies);
        QFETCH(QList<bool>, parties);
        QFETCH(int, pages);
        QFETCH(int, copiesApres);
        selection.typeProtection = 0;
        options.nombreCopies = int16_t(copies);
        for (int i = 0; i < 3; ++i) options.partiesImprimees[i] = parties[i];
        imprimeDemarre();
        QCOMPARE(options.nombreCopies, int16_t(copiesApres));
        if (pages == 0) {
            QVERIFY(!QFile::exists(fichier));
            return;
        }
        QCOMPARE(nombrePagesPdf(fichier), pages);
        for (const QString& p : pagesDuPdf(fichier)) QVERIFY(p.contains("VORTELINE"));
    }

    void pagesTournees_data() {
        QTest::addColumn<QList<bool>>("parties");
        QTest::addColumn<QStringList>("numeros");
        QTest::newRow("all") << QList<bool>{true, true, true} << QStringList{"1", "2", "3", "4"};
        QTest::newRow("settings only") << QList<bool>{false, false, true} << QStringList{"3", "4"};
        QTest::newRow("drawing and settings") << QList<bool>{true, false, true} << QStringList{"1", "3", "4"};
        QTest::newRow("line page only") << QList<bool>{false, true, false} << QStringList{"2"};
    }
    void pagesTournees() {
        // A report of four pages through the page turn.
        QFETCH(QList<bool>, parties);
        QFETCH(QStringList, numeros);
        for (int i = 0; i < 3; ++i) options.partiesImprimees[i] = parties[i];
        imprimante().commenceTravail();
        imprimante().policeNom = "Arial";
        impression.numeroPage = 1;
        impression.pageImprimee = false;
        calculeCadres();
        if (estPageChoisie()) preparePage();
        for (int i = 0; i < 3; ++i) tournePage();
        imprimante().finDocument();
        QVERIFY(imprimante().termineTravail());
        QCOMPARE(nombrePagesPdf(fichier), numeros.size());
        // The page number at the right end of the header.
        const auto mots = motsDuPdf(fichier);
        for (int i = 0; i < numeros.size(); ++i) {
            bool trouve = false;
            for (const MotPdf& m : mots)
                trouve |= m.page == i + 1 && m.texte == numeros[i] && m.gauche > 150 && m.haut < 15;
            QVERIFY2(trouve, qPrintable(numeros[i]));
        }
    }

    // Long names of multi-byte characters: the proposed file name keeps to
    // 255 bytes, cut between characters, with the model and the number whole,
    // and the report is written under it.
    void nomFichierLong_data() {
        QTest::addColumn<QString>("poste");
        QTest::addColumn<QString>("depart");
        QTest::addColumn<QString>("attendu");
        QTest::newRow("short names as they are") << "Avelin" << "Weppes" << "Avelin - Weppes PDS n2.pdf";
        QTest::newRow("three-byte characters") << QString::fromUtf8("€").repeated(50)
                                               << QString::fromUtf8("€").repeated(50) << "";
        QTest::newRow("four-byte characters") << QString::fromUtf8("😀").repeated(50)
                                              << QString::fromUtf8("Ω").repeated(50) << "";
        QTest::newRow("one long name, one short") << QString::fromUtf8("é").repeated(50) + QString::fromUtf8("€").repeated(50)
                                                  << "Weppes" << "";
    }
    void nomFichierLong() {
        QFETCH(QString, poste);
        QFETCH(QString, depart);
        QFETCH(QString, attendu);
        selection.nomPoste = poste;
        selection.nomDepart = depart;
        const QString nom = QFileInfo(nomFichierPropose()).fileName();
        const QByteArray octets = nom.toUtf8();
        QVERIFY2(octets.size() <= 255, qPrintable(QString::number(octets.size())));
        QCOMPARE(QString::fromUtf8(octets), nom);
        QVERIFY(!nom.contains(QChar::ReplacementCharacter));
        for (int i = 0; i < nom.size(); ++i)
            QVERIFY(!nom.at(i).isSurrogate() || (nom.at(i).isHighSurrogate() ? nom.at(i + 1).isLowSurrogate()
                                                                                : nom.at(i - 1).isHighSurrogate()));
        if (!attendu.isEmpty()) QCOMPARE(nom, attendu);
        QVERIFY(nom.endsWith(" PDS n2.pdf"));
        // Both names keep a fair share of their characters.
        QVERIFY(nom.startsWith(poste.left(20)));
        QVERIFY(nom.contains(" - " + depart.left(20)));
        // Another relay number is another file.
        selection.numeroProtection = 3;
        QCOMPARE(QFileInfo(nomFichierPropose()).fileName(), QString(nom).replace(" PDS n2.pdf", " PDS n3.pdf"));
        selection.numeroProtection = 2;

        fichier = dossier.filePath(nom);
        imprimante().sortiePdf(fichier);
        imprimeDemarre();
        QCOMPARE(imprimante().fichierEcrit(), fichier);
        QVERIFY(texteDuPdf(fichier).contains(depart.toUpper().left(5)));
        QVERIFY(QFile::remove(fichier));

        // The superposition's name holds both settings' names.
        identiteSup(1).nomPoste = poste;
        identiteSup(1).nomDepart = depart;
        identiteSup(2).nomPoste = depart;
        identiteSup(2).nomDepart = poste;
        const QString sup = QFileInfo(nomFichierSuperposition()).fileName();
        QVERIFY(sup.toUtf8().size() <= 255);
        QVERIFY(sup.startsWith(poste.left(10)));
        QVERIFY(sup.contains(" + " + depart.left(10)));
        QVERIFY(sup.contains(" - " + poste.left(10)) && sup.endsWith(".pdf"));
    }

    void nombres() {
        imprimante().commenceTravail();
        imprimante().policeNom = "Arial";
        calculeCadres();
        imprimante().policeTaille = 10;
        imprimante().y = 100;
        const double valeurs[] = {12.5, -0.25, 2.996, 12.004, 0, 1234.567};
        for (double v : valeurs) {
            placeColonne(95);
            imprimeNombre(v);
            imprimante().finLigne();
        }
        placeColonne(95);
        imprimeNombre(QStringLiteral("Potentio."));
        imprimante().finLigne();
        placeColonne(158);
        imprimePourcentage(-12.3);
        imprimante().finLigne();
        imprimeLigneReglage(5, "Zone", 0, 12.5, 0, "W", "/ph.");
        imprimeLigneReglage(0, "Ratio", 0, 0, 33.333, "W", "/l.");
        imprimante().finDocument();
        QVERIFY(imprimante().termineTravail());

        const auto mots = motsDuPdf(fichier);
        const QStringList attendus = {fr("12,50"), fr("-0,25"), fr("3,00"), "12", "0", fr("1234,57")};
        const double point = calculeColonne(95) + 5 + imprimante().largeurTexte("    ");
        const MotPdf* premier = trouveMot(mots, attendus[0]);
        QVERIFY(premier);
        for (const QString& t : attendus) {
            const MotPdf* m = trouveMot(mots, t);
            QVERIFY2(m, qPrintable(t));
            // Whole digits end on the alignment point, decimals after it.
            if (t.contains(','))
                QVERIFY2(qAbs(m->droite - premier->droite) < 0.3, qPrintable(t));
            else
                QVERIFY2(qAbs(m->droite - point) < 0.3, qPrintable(t));
        }
        const MotPdf* texte = trouveMot(mots, "Potentio.");
        QVERIFY(texte && qAbs(texte->droite - point) < 0.3);
        const MotPdf* pourcent = trouveMot(mots, fr("-12,30"));
        QVERIFY(pourcent && qAbs(pourcent->droite - (calculeColonne(158) + 5)) < 0.3);
        QVERIFY(trouveMot(mots, fr("33,33")));
        QVERIFY(!trouveMot(mots, "0,00"));
        const QString lignes = texteDuPdf(fichier, true);
        QVERIFY(lignes.contains(QRegularExpression(fr("Zone\\s+Ω/ph.\\s+12,50\\s+Ω/ph.\n"))));
        QVERIFY(lignes.contains(QRegularExpression(fr("Ratio\\s+Ω/l.\\s+Ω/l.\\s+33,33 % XL"))));
    }

    // Within one job a text measured again in another font takes that
    // font's width, and the Symbol font follows the report font.
    void largeursParPolice() {
        Imprimante& p = imprimante();
        const QString texte = fr("Mions 12,5 W");
        const auto largeur = [&](const QString& nom, double taille, bool gras) {
            p.policeNom = nom;
            p.policeTaille = taille;
            p.gras = gras;
            return p.largeurTexte(texte);
        };
        p.commenceTravail();
        const double normal = largeur("Arial", 10, false);
        const double grand = largeur("Arial", 14, false);
        const double gras = largeur("Arial", 10, true);
        QVERIFY(grand > 1.3 * normal);
        QVERIFY(gras > normal);
        QCOMPARE(largeur("Arial", 10, false), normal);
        impression.nomPolice = "Arial";
        const double symboleArial = largeur("Symbol", 10, false);
        impression.nomPolice = "Courier New";
        const double symboleCourier = largeur("Symbol", 10, false);
        QVERIFY(std::fabs(symboleCourier - symboleArial) > 0.1);
        p.commenceTravail();
        QCOMPARE(largeur("Symbol", 10, false), symboleCourier);
        impression.nomPolice = "Arial";
        QCOMPARE(largeur("Symbol", 10, false), symboleArial);
        p.abandonneDocument();
    }

    void textesSansMotif_data() {
        QTest::addColumn<double>("valeur");
        QTest::addColumn<QString>("motif");
        QTest::addColumn<QString>("texte");
        QTest::newRow("general whole") << 1000.0 << "" << "1000";
        QTest::newRow("general decimals") << 12.5 << "" << "12,5";
        QTest::newRow("optional decimals, whole value: no mark") << 3.0 << "0.##" << "3";
        QTest::newRow("kz") << 3.333 << "##0.##" << "3,33";
        QTest::newRow("limit") << 3.0 << "##0.0#" << "3,0";
        QTest::newRow("limit two decimals") << 3.456 << "##0.0#" << "3,46";
        QTest::newRow("no whole digit") << 0.5 << "##.##" << ",5";
        QTest::newRow("half away from zero") << 1234.5 << "###0" << "1235";
    }
    void textesSansMotif() {
        QFETCH(double, valeur);
        QFETCH(QString, motif);
        QFETCH(QString, texte);
        QCOMPARE(motif.isEmpty() ? texteGeneral(valeur) : texteMotif(valeur, motif), texte);
    }

    void annulation_data() {
        QTest::addColumn<bool>("avant");
        QTest::newRow("escape during the job") << false;
        QTest::newRow("cancelled before the job") << true;
    }
    void annulation() {
        QFETCH(bool, avant);
        options.nombreCopies = 2;
        options.partiesImprimees = {true, true, true};
        if (avant)
            impression.impressionAnnulee = true;
        else
            QTimer::singleShot(0, [] { impression.impressionAnnulee = true; });
        imprimeDemarre();
        QVERIFY(impression.impressionAnnulee);
        QVERIFY(!QFile::exists(fichier));
        QCOMPARE(ScriptModal::fenetresMontrees().size(), 0);
    }

    // Page 1 of a proposed PDS setting, rendered: the zone lines print in
    // their colour inside the drawing frame and nowhere outside it, though
    // the zoom leaves part of them beyond the frame; the axis numbers'
    // white leaves the X axis whole.
    void dessinImprime() {
        frmDémarre* f = dessinLigne();
        constexpr int32_t magenta = 0xFF00FF;
        options.couleurZones = magenta;
        core.modeReglerTout = true;
        chargeProtection(true);
        QVERIFY(reglages.calcul.calcule());
        f->mnuZoomIdéal->trigger();
        int zones = 0;
        for (int i = 1; i <= trace.nbSegments; ++i) zones += trace.listeSegments[size_t(i)].couleur == magenta;
        QVERIFY(zones > 0);
        const QImage page = pageDessin();
        QVERIFY(!page.isNull());
        const auto px = pixelPage;
        const Cadre& D = impression.cadreDessin;
        const QRectF cadre(QPointF(px(D[cadreGauche]), px(D[cadreHaut])), QPointF(px(droiteCadre(D)), px(basCadre(D))));
        // The legend's sample lines, right of the frame.
        const QRectF echantillons(QPointF(px(droiteCadre(D) + 1.5), px(D[cadreHaut])),
                                  QPointF(px(droiteCadre(D) + 10.5), px(basCadre(D))));
        int dedans = 0, dehors = 0, legende = 0;
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x) {
                const QRgb c = page.pixel(x, y);
                if (qRed(c) - qGreen(c) < 60 || qBlue(c) - qGreen(c) < 60) continue;
                const QPointF p(x + 0.5, y + 0.5);
                // The frame's own stroke blends with what touches it.
                if (cadre.adjusted(2, 2, -2, -2).contains(p)) ++dedans;
                else if (echantillons.contains(p)) ++legende;
                else if (!cadre.adjusted(-2, -2, 2, 2).contains(p)) ++dehors;
            }
        QVERIFY2(dedans > 200, qPrintable(QString::number(dedans)));
        QCOMPARE(dehors, 0);
        // The zones' row of the legend, in their colour.
        QVERIFY(legende > 0);

        // Zoomed out until the axes are numbered, printed again: the X axis,
        // the darkest column inside the frame, runs whole past its numbers.
        for (int i = 0; i < 20 && trace.nombreEtiquettes < 10; ++i) f->mnuZoomOut->trigger();
        QVERIFY(trace.nombreEtiquettes >= 10);
        const QImage axes = pageDessin();
        QVERIFY(!axes.isNull());
        const auto sombre = [&](int x, int y) { return qGray(axes.pixel(x, y)) < 100; };
        const auto encre = [&](int x, int y) {
            const QRgb c = axes.pixel(x, y);
            return std::min({qRed(c), qGreen(c), qBlue(c)}) < 200;
        };
        const int y0 = int(cadre.top()) + 4, y1 = int(cadre.bottom()) - 4;
        int axe = -1, plus = 0;
        for (int x = int(cadre.left()) + 4; x < int(cadre.right()) - 4; ++x) {
            int n = 0;
            for (int y = y0; y < y1; ++y) n += sombre(x, y);
            if (n > plus) plus = n, axe = x;
        }
        QVERIFY(axe > 0);
        int trous = 0;
        for (int y = y0; y < y1; ++y) trous += !(encre(axe - 1, y) || encre(axe, y) || encre(axe + 1, y));
        QVERIFY2(trous == 0, qPrintable(QStringLiteral("%1 rows of the X axis blank").arg(trous)));
        decharge<frmDémarre>();
    }

    // A black print's legend tells every class apart as the colours do: each
    // sample has the strokes the drawing gives its class on paper (styles and
    // widths from the element lists), and each class has a stroke of its own,
    // in the drawing and printed: one no other class's stroke is like (the
    // same dash pattern at less than twice or half its width).
    void legendeNoire_data() {
        QTest::addColumn<int>("modele");
        QTest::newRow("PDS") << 4;
        QTest::newRow("RAZOA") << 8;
        QTest::newRow("SA 511") << 1;
    }
    void legendeNoire() {
        QFETCH(int, modele);
        selection.typeProtection = modele;
        // The colours a first run gives the classes.
        initOptionsDefaut();
        frmDémarre* f = dessinLigne();
        for (int k : ordreLegende) options.*(classesLegende[size_t(k)].affiche) = true;
        core.modeReglerTout = true;
        chargeProtection(true);
        QVERIFY(reglages.calcul.calcule());
        f->mnuZoomIdéal->trigger();
        options.impressionNoir = true;

        // The classes the legend shows, with the strokes the drawing gives them.
        struct Rangee {
            QString mot;
            std::vector<TraitPapier> traits;
        };
        std::vector<Rangee> rangees;
        // The classes the relay does not draw, though the axes may share
        // their colour.
        QStringList absentes;
        for (int k : ordreLegende) {
            const ClasseLegende& c = classesLegende[size_t(k)];
            std::vector<TraitPapier> traits = traitsClasse(c);
            if (c.caracteristique && traits.empty()) {
                absentes << QString::fromUtf8(c.libelle).section(' ', 0, 0);
                continue;
            }
            rangees.push_back({QString::fromUtf8(c.libelle).section(' ', 0, 0), traits});
        }
        QVERIFY(rangees.size() >= 5);
        // The drawing's dash-dot lines at 30° and its dotted strokes are there.
        const auto aStyle = [&](int16_t style) {
            return std::any_of(rangees.begin(), rangees.end(), [&](const Rangee& r) {
                return std::any_of(r.traits.begin(), r.traits.end(), [&](const TraitPapier& t) { return t.style == style; });
            });
        };
        QVERIFY(aStyle(3) && aStyle(2));
        // Strokes alike to the eye: one pattern, widths within a factor 2.
        const auto proches = [](double a, double b) { return a < 2 * b && b < 2 * a; };
        const auto aSonTrait = [&](size_t i, const auto& traitsDe, const auto& semblable) {
            for (const auto& t : traitsDe(i)) {
                bool propre = true;
                for (size_t j = 0; j < rangees.size() && propre; ++j)
                    if (j != i)
                        for (const auto& u : traitsDe(j)) propre = propre && !semblable(t, u);
                if (propre) return true;
            }
            return false;
        };
        for (size_t i = 0; i < rangees.size(); ++i)
            QVERIFY2(aSonTrait(
                         i, [&](size_t k) { return rangees[k].traits; },
                         [&](const TraitPapier& a, const TraitPapier& b) {
                             return a.style == b.style && proches(a.largeur, b.largeur);
                         }),
                     qPrintable(rangees[i].mot + " has no stroke of its own in the drawing"));

        options.partiesImprimees = {true, false, false};
        options.nombreCopies = 1;
        imprimeDemarre();
        constexpr int dpi = 300;
        const QImage page = imagePdf(fichier, 1, dpi, true);
        QVERIFY(!page.isNull());
        const std::vector<MotPdf> mots = motsDuPdf(fichier);
        const double gauche = droiteCadre(impression.cadreDessin) + 2 + 5;
        const auto px = [](double mm) { return int(std::lround(mm * dpi / 25.4)); };
        {
            // The axes keep their solid stroke, whatever class shares their
            // black: the X axis, the darkest column in the frame, runs whole.
            const Cadre& D = impression.cadreDessin;
            const int y0 = px(D[cadreHaut] + 5) + 4, y1 = px(basCadre(D) + 5) - 4;
            const auto sombre = [&](int x, int y) { return qGray(page.pixel(x, y)) < 160; };
            int axe = -1, plus = 0;
            for (int x = px(D[cadreGauche] + 5) + 4; x < px(droiteCadre(D) + 5) - 4; ++x) {
                int n = 0;
                for (int y = y0; y < y1; ++y) n += sombre(x, y);
                if (n > plus) plus = n, axe = x;
            }
            int trous = 0;
            for (int y = y0; y < y1; ++y) trous += !(sombre(axe - 1, y) || sombre(axe, y) || sombre(axe + 1, y));
            QVERIFY2(trous == 0, qPrintable(QStringLiteral("%1 rows of the X axis blank").arg(trous)));
        }
        // Each sample read from the page: its strokes from the top, each as its
        // thickness in pixels and its pattern along the sample, a letter a
        // mark: "T" a solid run, "L" a dash, "S" a dot.
        const auto lit = [&](const MotPdf& m) {
            const double centre = (m.haut + m.bas) / 2;
            const int x0 = px(gauche + 0.3), x1 = px(gauche + 7.7);
            std::vector<std::pair<int, QString>> traits;
            int epaisseur = 0, milieu = -1;
            const auto encre = [&](int x, int y) { return qGray(page.pixel(x, y)) < 160; };
            const auto ferme = [&] {
                if (epaisseur == 0) return;
                QString motif;
                for (int x = x0; x < x1;) {
                    if (!encre(x, milieu)) {
                        ++x;
                        continue;
                    }
                    int n = 0;
                    while (x < x1 && encre(x, milieu)) ++x, ++n;
                    motif += n > px(3) ? 'T' : n > px(1) ? 'L' : 'S';
                }
                traits.push_back({epaisseur, motif});
                epaisseur = 0;
            };
            for (int y = px(centre - 1.3); y <= px(centre + 1.3); ++y) {
                bool ligne = false;
                for (int x = x0; x < x1 && !ligne; ++x) ligne = encre(x, y);
                if (!ligne) {
                    ferme();
                    continue;
                }
                if (epaisseur++ == 0) milieu = y;
                else if (epaisseur % 2 == 0) ++milieu;
            }
            ferme();
            return traits;
        };
        for (const QString& mot : absentes)
            for (const MotPdf& w : mots)
                QVERIFY2(!(w.page == 1 && w.texte == mot && std::abs(w.gauche - (gauche + 9.5)) < 0.5),
                         qPrintable(mot + " in the legend, not in the drawing"));
        std::vector<std::vector<std::pair<int, QString>>> echantillons;
        for (const Rangee& r : rangees) {
            const MotPdf* m = nullptr;
            for (const MotPdf& w : mots)
                if (!m && w.page == 1 && w.texte == r.mot && std::abs(w.gauche - (gauche + 9.5)) < 0.5) m = &w;
            QVERIFY2(m, qPrintable(r.mot));
            echantillons.push_back(lit(*m));
            QVERIFY2(!echantillons.back().empty(), qPrintable(r.mot));
            // One printed stroke for each the drawing gives the class.
            QCOMPARE(echantillons.back().size(), std::min<size_t>(r.traits.size(), 3));
        }
        for (size_t i = 0; i < rangees.size(); ++i)
            QVERIFY2(aSonTrait(
                         i, [&](size_t k) { return echantillons[k]; },
                         [&](const std::pair<int, QString>& a, const std::pair<int, QString>& b) {
                             return a.second == b.second && proches(a.first, b.first);
                         }),
                     qPrintable(rangees[i].mot + " has no printed stroke of its own"));
        decharge<frmDémarre>();
    }

    // On paper too a number stands clear of the axis it labels and of its
    // tick, and a line crossing it and the number both read: the line runs up
    // to a thin white outline around the glyphs, which it never covers. Left
    // of the number, where a sign would stand, the line leaves a blank: a line
    // that runs up to a number never prints as its sign.
    void ligneSousNombreImprime_data() {
        QTest::addColumn<double>("valeur");
        QTest::addColumn<bool>("surR");
        QTest::newRow("-15 under the R axis") << -15.0 << true;
        QTest::newRow("10 under the R axis") << 10.0 << true;
        QTest::newRow("-10 beside the X axis") << -10.0 << false;
        QTest::newRow("10 beside the X axis") << 10.0 << false;
    }
    void ligneSousNombreImprime() {
        QFETCH(double, valeur);
        QFETCH(bool, surR);
        frmDémarre* f = charge<frmDémarre>();
        SurfaceTrace* s = f->imgCaractéristique;
        retrace();  // the selection's window applied, once
        QVERIFY(s->echelle(-20, 20, 20, -20));
        retrace();
        options.impressionNoir = false;
        constexpr int r = 300;  // dots per inch
        const auto px = [](double mm) { return (mm + 5) * r / 25.4; };
        const auto imprime = [&] {
            options.partiesImprimees = {true, false, false};
            imprimeDemarre();
            return imagePdf(fichier, 1, r);
        };
        const QImage seul = imprime();
        QVERIFY(!seul.isNull());
        const Cadre& D = impression.cadreDessin;
        const double k = D[cadreLargeur] / s->scaleWidth();
        const auto pageX = [&](double x) { return D[cadreGauche] + (x - s->scaleLeft()) * k; };
        const auto pageY = [&](double y) { return D[cadreHaut] + (s->scaleTop() - y) * k; };
        const auto sombre = [](QRgb c) { return qGray(c) < 140 && std::abs(qRed(c) - qGreen(c)) < 40; };
        const double mm = px(1) - px(0);
        // The ink of the number in its place: under the R axis, right of the
        // X axis (within 6 mm of its tick), the tick's own stroke aside.
        QRect nombre;
        {
            const double x = surR ? valeur : 0, y = surR ? 0 : valeur;
            const int cx = int(px(pageX(x))), cy = int(px(pageY(y)));
            const int l = surR ? cx - int(3 * mm) : cx + 2, t = surR ? cy + 2 : cy - int(3 * mm);
            for (int j = t; j < t + int(6 * mm); ++j)
                for (int i = l; i < l + int(6 * mm); ++i) {
                    const bool trait = surR ? std::abs(i - cx) <= 2 && j <= cy + mm + 2 : std::abs(j - cy) <= 2 && i <= cx + mm + 2;
                    if (!trait && sombre(seul.pixel(i, j))) nombre |= QRect(i, j, 1, 1);
                }
        }
        QVERIFY(!nombre.isEmpty());
        // The tick runs a millimetre from the axis: the ink starts most of a
        // millimetre past its end, so that the tick never reads as a minus.
        if (surR)
            QVERIFY2(nombre.top() > px(pageY(0)) + 1.7 * mm, qPrintable(QString::number(nombre.top() - px(pageY(0)))));
        else
            QVERIFY2(nombre.left() > px(pageX(0)) + 1.7 * mm, qPrintable(QString::number(nombre.left() - px(pageX(0)))));

        // A magenta line through the middle of the number, across the frame.
        constexpr int32_t magenta = 0xFF00FF;
        const int ligne = nombre.center().y();
        const double y = s->scaleTop() - ((ligne + 0.5) * 25.4 / r - 5 - D[cadreHaut]) / k;
        Complexe a, b;
        cplxRect(a, -20, y);
        cplxRect(b, 20, y);
        ajouteSegment(a, b, magenta, 0, 3);
        const QImage page = imprime();
        const auto rose = [](QRgb c) { return qRed(c) > 150 && qBlue(c) > 150 && qGreen(c) < 120; };
        const auto pres = [&](int x, int d) {
            for (int dx = -d; dx <= d; ++dx)
                for (int dy = -d; dy <= d; ++dy)
                    if (sombre(seul.pixel(x + dx, ligne + dy))) return true;
            return false;
        };
        // The place of a sign: a minus and a blank of the number's 8 points,
        // and on to the middle of its first figure.
        const double signe = (0.333 + 0.278) * 8 * 25.4 / 72 * mm;
        const double milieu = nombre.left() + (valeur < 0 ? 0.333 : 0.556) * 8 * 25.4 / 72 * mm / 2 - 2;
        int loin = 0, contre = 0, encres = 0, places = 0;
        // Beside the X axis, from past the tick's arm.
        const int debut = surR ? nombre.left() - int(signe + 2 * mm) : int(px(pageX(0)) + 1.3 * mm);
        const int halo = int(std::lround(0.2 * r / 25.4));
        for (int x = debut; x <= nombre.right() + int(4 * mm); ++x) {
            const QRgb c = page.pixel(x, ligne);
            const QString quoi = QString::number(x - nombre.left());
            if (sombre(seul.pixel(x, ligne))) {
                ++encres;
                QVERIFY2(!rose(c), qPrintable(quoi));
            } else if (x < milieu && x > nombre.left() - signe + 2) {
                ++places;
                QVERIFY2(!rose(c), qPrintable(quoi));
            } else if (x < milieu && x > nombre.left() - signe - 3) {
                continue;  // its edge, within the measures' difference
            } else if (!pres(x, halo + 2)) {
                ++loin;
                QVERIFY2(rose(c), qPrintable(quoi));
            } else if (pres(x, 1)) {
                ++contre;
                QVERIFY2(!rose(c), qPrintable(quoi));
            }
        }
        QVERIFY(encres > 0);
        QVERIFY(loin > int(2 * mm));
        QVERIFY(contre > 0);
        QVERIFY(places > 0);
        decharge<frmDémarre>();
    }

    // At the frame's edge: a number keeps clear of the frame's line by the
    // place of its sign and still stands on its tick, or is left out; a tick
    // whose cross would meet the frame's line is not drawn.
    void nombresAuBordDuCadre_data() {
        QTest::addColumn<bool>("droite");    // the right edge, else the left
        QTest::addColumn<double>("dedans");  // millimetres from the frame's line to the tick
        QTest::addColumn<bool>("nombre");    // the tick's number prints
        QTest::addColumn<bool>("graduation");
        QTest::newRow("left, tick on the line") << false << 0.4 << false << false;
        QTest::newRow("left, number pushed in") << false << 2.0 << true << true;
        QTest::newRow("left, number centred") << false << 6.0 << true << true;
        QTest::newRow("right, tick on the line") << true << 0.4 << false << false;
    }
    void nombresAuBordDuCadre() {
        QFETCH(bool, droite);
        QFETCH(double, dedans);
        QFETCH(bool, nombre);
        QFETCH(bool, graduation);
        frmDémarre* f = charge<frmDémarre>();
        SurfaceTrace* s = f->imgCaractéristique;
        retrace();  // the selection's window applied, once
        options.partiesImprimees = {true, false, false};
        // The frame's size, then a window 200 ohms wide whose tick at -80
        // (or 100) lies that far inside its left (or right) line.
        imprimeDemarre();
        const Cadre& D = impression.cadreDessin;
        const double k = D[cadreLargeur] / 200;
        const double tick = droite ? 100 : -80;
        const double gauche = droite ? tick + dedans / k - 200 : tick - dedans / k;
        QVERIFY(s->echelle(gauche, 100, gauche + 200, -100));
        retrace();
        QCOMPARE(trace.pasGraduation, int16_t(20));
        fichier = dossier.filePath(QStringLiteral("rapport-%1.pdf").arg(++numero));
        imprimante().sortiePdf(fichier);
        imprimeDemarre();
        constexpr int r = 300;
        const auto px = [](double mm) { return (mm + 5) * r / 25.4; };
        const double tickX = D[cadreGauche] + (tick - s->scaleLeft()) * k, axeY = D[cadreHaut] + s->scaleTop() * k;
        QVERIFY(std::fabs((droite ? droiteCadre(D) - tickX : tickX - D[cadreGauche]) - dedans) < 0.01);
        // The number under the R axis, by its place on the page.
        const MotPdf* mot = nullptr;
        const QString texte = texteValeur(tick);
        const std::vector<MotPdf> mots = motsDuPdf(fichier);
        for (const MotPdf& m : mots)
            if (m.texte == texte && m.page == 1 && m.haut - 5 > axeY && std::fabs((m.gauche + m.droite) / 2 - 5 - tickX) < 6)
                mot = &m;
        QCOMPARE(mot != nullptr, nombre);
        if (mot) {
            QVERIFY2(mot->gauche - 5 >= D[cadreGauche] + 1.5, qPrintable(QString::number(mot->gauche - 5 - D[cadreGauche])));
            QVERIFY(mot->droite - 5 <= droiteCadre(D) - 1);
            QVERIFY2(mot->gauche - 5 <= tickX && tickX <= mot->droite - 5, qPrintable(QString::number(tickX)));
        }
        // The tick's arm above the R axis.
        const QImage page = imagePdf(fichier, 1, r);
        QVERIFY(!page.isNull());
        int bras = 0;
        for (int j = int(px(axeY - 0.9)); j < int(px(axeY - 0.3)); ++j)
            for (int i = int(px(tickX)) - 1; i <= int(px(tickX)) + 1; ++i) bras += qGray(page.pixel(i, j)) < 160;
        QCOMPARE(bras > 0, graduation);
        decharge<frmDémarre>();
    }

    void echecSignale_data() {
        QTest::addColumn<QString>("cas");
        QTest::addColumn<QString>("raison");
        QTest::newRow("missing folder") << "absent" << "";
        QTest::newRow("a folder of that name") << "dossier" << "";
        QTest::newRow("disk full") << "plein" << "(disk full)";
        QTest::newRow("disk full over an earlier report") << "plein sur ancien" << "(disk full)";
    }
    void echecSignale() {
        // A report that cannot be written whole is reported, and leaves no
        // file of its own (an earlier report of that name stays as it was).
        QFETCH(QString, cas);
        QFETCH(QString, raison);
        options.partiesImprimees = {true, true, false};
        if (cas == "absent") fichier = dossier.filePath("absent/rapport.pdf");
        if (cas == "dossier") QVERIFY(QDir().mkpath(fichier));
        const QByteArray ancien("an earlier report");
        if (cas == "plein sur ancien") {
            QFile f(fichier);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(ancien);
        }
        imprimante().sortiePdf(fichier);
        int messages = ScriptModal::fenetresMontrees().size();
        {
            std::optional<DisquePlein> plein;
            if (cas.startsWith("plein")) plein.emplace(4096);
            imprimeDemarre();
        }
        QCOMPARE(ScriptModal::fenetresMontrees().size(), messages + 1);
        QCOMPARE(ScriptModal::fenetresMontrees().last(), QString("VORTELINE : Attention !"));
        QVERIFY2(core.texteMessage.contains("cannot be written"), qPrintable(core.texteMessage));
        QVERIFY2(core.texteMessage.contains(raison) && !core.texteMessage.contains("Unknown error"),
                 qPrintable(core.texteMessage));
        QVERIFY(imprimante().fichierEcrit().isEmpty());
        if (cas == "plein") QVERIFY(!QFile::exists(fichier));
        if (cas == "plein sur ancien") {
            QFile f(fichier);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(f.readAll(), ancien);
        }
        // Nothing is left beside it either.
        QCOMPARE(QDir(QFileInfo(fichier).absolutePath()).entryList({"*.pdf.*"}, QDir::Files), QStringList());
    }

    // Parts chosen that have no page to print (the settings part of a model
    // whose report ends at page 2): the job says so and writes no file.
    void rienAImprimer() {
        selection.typeProtection = 3;
        options.partiesImprimees = {false, false, true};
        const int messages = ScriptModal::fenetresMontrees().size();
        imprimeDemarre();
        QCOMPARE(ScriptModal::fenetresMontrees().size(), messages + 1);
        QVERIFY2(core.texteMessage.startsWith("The report has not been printed.\nNone of the parts chosen has a page to print."),
                 qPrintable(core.texteMessage));
        QVERIFY(imprimante().fichierEcrit().isEmpty());
        QVERIFY(!QFile::exists(fichier));
    }

    // The print options window.

    // The first time nothing is ticked: OK waits for a part to print, and
    // goes grey again once every part is unticked.
    void optionsPremiereFois() {
        QString copies;
        bool couleur = false, plein = true, partie = true, okSansPartie = true, okAvecPartie = false,
             okDecoche = true;
        ScriptModal::ajoute([&](QDialog* d) {
            QCOMPARE(d->windowTitle(), QString("VORTELINE : imprimer"));
            copies = controle<QLineEdit>(d, "txtcopies")->text();
            couleur = controle<QCheckBox>(d, "chkblack")->isChecked();
            plein = controle<QCheckBox>(d, "chknodots")->isChecked();
            partie = controle<QCheckBox>(d, "chkpart(0)")->isChecked() ||
                     controle<QCheckBox>(d, "chkpart(1)")->isChecked() ||
                     controle<QCheckBox>(d, "chkpart(2)")->isChecked();
            auto* ok = controle<QPushButton>(d, "cmd(0)");
            okSansPartie = ok->isEnabled();
            // Enter on the window does not print either.
            QTest::keyClick(d, Qt::Key_Return);
            QVERIFY(d->isVisible());
            QTest::mouseClick(controle<QCheckBox>(d, "chkpart(1)"), Qt::LeftButton, Qt::NoModifier, QPoint(4, 4));
            okAvecPartie = ok->isEnabled();
            QTest::mouseClick(controle<QCheckBox>(d, "chkpart(1)"), Qt::LeftButton, Qt::NoModifier, QPoint(4, 4));
            okDecoche = ok->isEnabled();
            QTest::mouseClick(controle<QCheckBox>(d, "chkpart(0)"), Qt::LeftButton, Qt::NoModifier, QPoint(4, 4));
            ok->click();
        });
        options = EtatOptions{};
        montreOptionsImpression();
        QCOMPARE(copies, QString("1"));
        QVERIFY(couleur);
        QVERIFY(!plein);
        QVERIFY(!partie);
        QVERIFY(!okSansPartie);
        QVERIFY(okAvecPartie);
        QVERIFY(!okDecoche);
        QCOMPARE(core.numeroErreur, int16_t(0));
        QCOMPARE(options.nombreCopies, int16_t(1));
        QVERIFY(options.partiesImprimees[0]);
        QVERIFY(!estChargee<frmPrint>());
    }

    void optionsCopies_data() {
        QTest::addColumn<QString>("tape");
        QTest::addColumn<bool>("quitteLaBoite");
        QTest::addColumn<QString>("montre");
        QTest::addColumn<int>("copies");
        QTest::newRow("0") << "0" << true << "1" << 1;
        QTest::newRow("-3") << "-3" << true << "1" << 1;
        QTest::newRow("1500") << "1500" << true << "999" << 999;
        QTest::newRow("12") << "12" << true << "12" << 12;
        QTest::newRow("1500 without leaving") << "1500" << false << "1500" << 999;
        QTest::newRow("not a number") << "abc" << false << "abc" << 1;
    }
    void optionsCopies() {
        QFETCH(QString, tape);
        QFETCH(bool, quitteLaBoite);
        QFETCH(QString, montre);
        QFETCH(int, copies);
        QString vu;
        ScriptModal::ajoute([&](QDialog* d) {
            auto* box = controle<QLineEdit>(d, "txtcopies");
            if (quitteLaBoite)
                saisit(box, tape);
            else
                ::tape(box, tape);
            vu = box->text();
            controle<QPushButton>(d, "cmd(0)")->click();
        });
        montreOptionsImpression();
        QCOMPARE(vu, montre);
        QCOMPARE(options.nombreCopies, int16_t(copies));
    }

    void optionsGardees() {
        repondModal("cmd(0)");
        ScriptModal::ajoute([](QDialog* d) {
            controle<QCheckBox>(d, "chknodots")->setChecked(true);
            controle<QCheckBox>(d, "chkblack")->setChecked(false);
            controle<QCheckBox>(d, "chkpart(1)")->setChecked(true);
            controle<QPushButton>(d, "cmd(0)")->click();
        });
        bool plein = false;
        ScriptModal::ajoute([&](QDialog* d) {
            plein = controle<QCheckBox>(d, "chknodots")->isChecked();
            controle<QPushButton>(d, "cmd(0)")->click();
        });
        montreOptionsImpression();
        montreOptionsImpression();
        QVERIFY(options.traitPlein);
        QVERIFY(options.impressionNoir);
        QVERIFY(options.partiesImprimees[1]);
        montreOptionsImpression();
        QVERIFY(plein);
    }

    void optionsAnnulees_data() {
        QTest::addColumn<QString>("sortie");
        QTest::newRow("cancel") << "cancel";
        QTest::newRow("close box") << "close box";
        QTest::newRow("Escape") << "Escape";
    }
    void optionsAnnulees() {
        QFETCH(QString, sortie);
        options.partiesImprimees = {true, false, false};
        options.nombreCopies = 2;
        // The window leaves at once, as its cancel button makes it.
        bool laissee = false;
        ScriptModal::ajoute([&](QDialog* d) {
            saisit(controle<QLineEdit>(d, "txtcopies"), "7");
            controle<QCheckBox>(d, "chkpart(1)")->setChecked(true);
            controle<QCheckBox>(d, "chknodots")->setChecked(true);
            if (sortie == "close box")
                d->close();
            else if (sortie == "Escape")
                QTest::keyClick(d->focusWidget() ? d->focusWidget() : d, Qt::Key_Escape);
            else
                controle<QPushButton>(d, "cmd(1)")->click();
            laissee = static_cast<Feuille*>(d)->dechargee();
        });
        montreOptionsImpression();
        QVERIFY(laissee);
        QCOMPARE(core.numeroErreur, int16_t(-1));
        QCOMPARE(options.nombreCopies, int16_t(2));
        QVERIFY(!options.partiesImprimees[1]);
        QVERIFY(!options.traitPlein);
        QVERIFY(!estChargee<frmPrint>());
    }

    void commandeImprimer_data() {
        QTest::addColumn<QString>("bouton");
        QTest::addColumn<int>("pages");
        QTest::newRow("OK prints") << "cmd(0)" << 1;
        QTest::newRow("cancel prints nothing") << "cmd(1)" << 0;
    }
    void commandeImprimer() {
        // The main window's print command through the options window.
        QFETCH(QString, bouton);
        QFETCH(int, pages);
        core.vuesCalculees = true;  // as the start-up leaves it
        frmDémarre* f = charge<frmDémarre>();
        options.partiesImprimees = {true, false, false};
        options.nombreCopies = 1;
        repondModal(bouton);
        f->cmdprint->click();
        QCOMPARE(QFile::exists(fichier), pages > 0);
        if (pages) QCOMPARE(nombrePagesPdf(fichier), pages);
        decharge<frmDémarre>();
    }

    // The parts chosen stay chosen for the run: after "Change..." and a new
    // selection, the print window shows them ticked and the first print of
    // the next setting prints them.
    void partiesGardeesApresChangement() {
        core.vuesCalculees = true;
        const auto imprimeParLaCommande = [&](bool coche) {
            frmDémarre* f = charge<frmDémarre>();
            bool cochee = !coche;
            ScriptModal::ajoute([&](QDialog* d) {
                auto* dessin = controle<QCheckBox>(d, "chkpart(0)");
                cochee = dessin->isChecked();
                if (coche) dessin->setChecked(true);
                controle<QPushButton>(d, "cmd(0)")->click();
            });
            f->cmdprint->click();
            return cochee;
        };
        options.partiesImprimees = {false, false, false};
        QVERIFY(!imprimeParLaCommande(true));
        QCOMPARE(ScriptModal::restants(), 0);
        QCOMPARE(nombrePagesPdf(fichier), 1);
        charge<frmDémarre>()->mnuChangerPoste->trigger();
        QVERIFY(!estChargee<frmDémarre>());
        fichier = dossier.filePath(QStringLiteral("rapport-%1.pdf").arg(++numero));
        imprimante().sortiePdf(fichier);
        const int messages = ScriptModal::fenetresMontrees().size();
        QVERIFY(imprimeParLaCommande(false));
        QCOMPARE(ScriptModal::restants(), 0);
        QCOMPARE(ScriptModal::fenetresMontrees().size(), messages + 1);  // the print window alone
        QCOMPARE(nombrePagesPdf(fichier), 1);
        decharge<frmDémarre>();
    }

    void optionsPartieReglages_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("psel");
        QTest::addColumn<double>("secondaire");
        QTest::addColumn<bool>("superposition");
        QTest::addColumn<bool>("visible");
        QTest::newRow("SA 511") << 1 << false << 1.0 << false << true;
        QTest::newRow("PD3A") << 3 << false << 1.0 << false << false;
        QTest::newRow("PDS") << 4 << false << 1.0 << false << false;
        QTest::newRow("RXAP") << 11 << false << 1.0 << false << false;
        QTest::newRow("PXLC") << 5 << false << 5.0 << false << false;
        QTest::newRow("PXLC with PSEL, 5 A") << 5 << true << 5.0 << false << true;
        // The accessory's page prints only for a 5 A relay.
        QTest::newRow("PXLC with PSEL, 1 A") << 5 << true << 1.0 << false << false;
        QTest::newRow("no model") << 0 << false << 1.0 << false << true;
        QTest::newRow("superposition") << 1 << false << 1.0 << true << false;
    }
    void optionsPartieReglages() {
        QFETCH(int, type);
        QFETCH(bool, psel);
        QFETCH(double, secondaire);
        QFETCH(bool, superposition);
        QFETCH(bool, visible);
        selection.typeProtection = type;
        reglages.PXLC_psel = psel;
        reglages.PXLC_optionPsel = psel;
        reseau.courantSecondaire = secondaire;
        core.modeSuperposition = superposition;
        // The settings part alone ticked: OK prints only where it is offered,
        // or in the superposition, which prints its settings sheet anyway.
        options.partiesImprimees = {false, false, true};
        bool vu = !visible, ok = !visible;
        ScriptModal::ajoute([&](QDialog* d) {
            vu = !controle<QCheckBox>(d, "chkpart(2)")->isHidden();
            ok = controle<QPushButton>(d, "cmd(0)")->isEnabled();
            controle<QCheckBox>(d, "chkpart(0)")->setChecked(true);
            controle<QPushButton>(d, "cmd(0)")->click();
        });
        montreOptionsImpression();
        QCOMPARE(vu, visible);
        QCOMPARE(ok, visible || superposition);
        QVERIFY(options.partiesImprimees[2]);
    }
};

QTEST_MAIN(TestImpression)
#include "tst_impression.moc"
