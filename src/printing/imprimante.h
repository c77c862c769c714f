// The printer as a drawing surface in millimetres.
//
// Positions are millimetres of the printable area, (0, 0) at its top-left
// corner, y growing downwards. Text is printed with its top-left corner at the
// current position; a print that stays on the line leaves the current x after
// the text, a print that ends the line moves the current y down one line of
// the current font and the current x back to the left edge.
//
// Output is collected per document and sent when the document ends: on the
// system's default printer when the machine has one, else into a PDF file
// (one file per job, the copies one after the other). A document that holds
// nothing sends nothing; an aborted document is dropped whole. The font name
// "Symbol" is printed with the Unicode letters of its glyphs ("W" the ohm sign,
// "q" theta, "Þ" a double arrow) in the report font.
//
// Texts never overprint each other: a text whose ink would run into a text
// already printed on its line (not the one it continues), or come within a
// blank of it, starts one blank after it; one that would reach into the bottom of a text of the line above
// starts under it (the current y follows). A text that would pass the right edge of its frame (the innermost
// frame of the page holding its starting point, less one layout unit; the
// printable area when none holds it) wraps at a blank onto the next line,
// under its own start (at the left of its line when no word of it fits); a
// number alone (digits, a sign, a decimal mark, blanks) never wraps: it
// prints texteNonFini ("####") instead.
// A text whose lines would pass the bottom of its frame (the innermost one
// holding its start; the printable area when none holds it) goes on where
// suitePage puts it, when the job gives one: on a further page, at the same
// x, in the same font.
#pragma once
#include <QString>

class QPen;
#include <cstdint>
#include <memory>
#include <vector>

class QPagedPaintDevice;
class QPainter;
class QRectF;

class Imprimante {
public:
    Imprimante();
    ~Imprimante();

    // Output choice. sortiePdf() sends every job to that file without asking;
    // sortieSysteme() goes back to the default printer, or to a PDF file asked
    // for at the first document when the machine has no printer.
    void sortiePdf(const QString& fichier);
    void sortieSysteme();
    // File name proposed by the file dialog when a PDF file is asked for.
    QString nomPropose;

    // Starts a job: chooses the output and measures its drawing area.
    void commenceTravail();
    // Ends the job: closes the output. False when the output failed; the
    // reason is in messageEchec().
    bool termineTravail();
    // The PDF file written by the last job, empty when none was written.
    QString fichierEcrit() const;
    QString messageEchec() const;
    bool echec() const;

    // Drawing area (the scale): always left 0, top 0.
    double echelleGauche() const { return 0; }
    double echelleHaut() const { return 0; }
    double echelleLargeur() const;
    double echelleHauteur() const;

    // Font and position.
    QString policeNom = QStringLiteral("Arial");
    double policeTaille = 10;
    bool gras = false;
    bool italique = false;
    double x = 0;
    double y = 0;
    // Millimetres of the paper's white kept around the glyphs of the texts
    // printed (0: none): what was printed before under a text stays whole
    // beyond that distance from its ink, and the text reads over it.
    double detourage = 0;

    // Pen: width in printer dots (600 per inch), line style 0 solid, 1 dash,
    // 2 dot, 3 dash-dot, 4 dash-dot-dot, 5 transparent, 6 inside solid; fill
    // of boxes and circles; colours are 24-bit RGB, red in the low byte.
    int epaisseurTrait = 1;
    int styleTrait = 0;
    bool remplissagePlein = false;
    int32_t couleurRemplissage = 0;
    int32_t couleurAvantPlan = 0;

    // Text measures in the current font (millimetres).
    double largeurTexte(const QString& texte) const;
    double hauteurTexte(const QString& texte) const;
    // Where the ink of a text printed at the current position would lie.
    QRectF encreTexte(const QString& texte) const;

    // Prints a text at the current position; finLigne ends the line.
    void imprime(const QString& texte, bool finLigne = false);
    // Lines the text would take printed at the current position (more than
    // one when it wraps).
    int lignesTexte(const QString& texte) const;
    // Whether the text printed at the current position would not fit before
    // the right edge of its frame.
    bool deborde(const QString& texte) const;
    // A frame of the current page (left, top, width, height): texts that
    // start inside it wrap at its right edge.
    void ajouteCadre(double gauche, double haut, double largeur, double hauteur);
    // An empty print: ends the line.
    void finLigne();
    // Turns to a further page for a text that would pass the bottom of its
    // frame, and sets the y it starts at there (the printer keeps its x and
    // font); none: the text is printed where it stands.
    void (*suitePage)() = nullptr;

    // A line in the given colour (-1 = the foreground colour); the current
    // position ends at its end point.
    void ligne(double x1, double y1, double x2, double y2, int32_t couleur = -1);
    // A line drawn with a pen whose width is in millimetres (its dashes in
    // widths), as the drawing's elements are drawn.
    void ligne(double x1, double y1, double x2, double y2, const QPen& plumeMm);
    void ligneVers(double x2, double y2, int32_t couleur = -1);
    // A box from corner to corner, filled with its colour or outlined.
    void boite(double x1, double y1, double x2, double y2, int32_t couleur, bool pleine);
    // A circle, or an arc from angle debut to angle fin (radians, counter-
    // clockwise from the right, as seen on the page) when arc is set; filled
    // when remplissagePlein is set.
    void cercle(double cx, double cy, double r, int32_t couleur = -1);
    void arc(double cx, double cy, double r, int32_t couleur, double debut, double fin);

    // A painter that draws on the current page, its user units millimetres
    // from the top-left corner of the drawing area (the plot's element
    // drawers print through it). It stays valid until the next output of the
    // printer, which closes it.
    QPainter* peintrePage();

    void nouvellePage();
    // Ends the current document: sends its pages to the output.
    void finDocument();
    // Drops the current document: nothing of it is printed.
    void abandonneDocument();

    // Pages of the document under way (0 before its first output).
    int pagesEnCours() const;
    // Paints the pages of the last document sent onto another device, one
    // page of it each (the benchmark's floor: the same drawing done by Qt
    // alone).
    void rejoueDernierDocument(QPagedPaintDevice& device, QPainter& p) const;

private:
    struct Mesures;
    // The measures of the current font.
    const Mesures& mesures() const;
    struct Morceau;
    struct Disposition;
    Disposition dispose(const QString& texte) const;
    bool passeLeBas(const Disposition& r) const;
    void continueSurPageSuivante();
    struct Interne;
    std::unique_ptr<Interne> d;
};

// The one printer of the program.
Imprimante& imprimante();
