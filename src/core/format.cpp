/*
 * Turns numbers into text by digit patterns, and rounds them on their decimal digits rather than
 * on their binary value. formateNombre() picks a section of the pattern, analyse() cuts it into
 * elements, and formateSection() lays out the digits that decimalesArrondies() has rounded.
 * arrondiEcrit() uses the same rounding to give a number back instead of text. pasDecimal() counts
 * steps with a tolerance, and the report cells get their hundredths through it.
 */
#include "core/format.h"
#include "core/erreurs.h"

#include <QLocale>
#include <algorithm>
#include <charconv>
#include <QStringList>
#include <string>
#include <string_view>
#include <cmath>

namespace {

// Splits on semicolons outside quotes. Quotes and backslashes stay in the pieces because analyse()
// interprets them. At least one piece comes back, even for an empty format, so the first can be
// read without a test.
QStringList sections(const QString& format) {
    QStringList out;
    QString cur;
    bool quote = false;
    for (int i = 0; i < format.size(); ++i) {
        const QChar c = format[i];
        if (c == '"') quote = !quote;
        if (c == '\\' && i + 1 < format.size()) {
            cur += c;
            cur += format[++i];
            continue;
        }
        if (c == ';' && !quote) {
            out << cur;
            cur.clear();
        } else {
            cur += c;
        }
    }
    out << cur;
    return out;
}

struct Element {
    enum Kind { Chiffre0, ChiffreDiese, Decimale, Groupe, Litteral, Pourcent } kind;
    QString texte;
};

QList<Element> analyse(const QString& section) {
    QList<Element> el;
    for (int i = 0; i < section.size(); ++i) {
        const QChar c = section[i];
        if (c == '"') {
            int j = section.indexOf('"', i + 1);
            // A quote left open runs to the end of the section.
            if (j < 0) j = section.size();
            el.append(Element{Element::Litteral, section.mid(i + 1, j - i - 1)});
            i = j;
        } else if (c == '\\' && i + 1 < section.size()) {
            el.append(Element{Element::Litteral, QString(section[++i])});
        } else if (c == '0') {
            el.append(Element{Element::Chiffre0, {}});
        } else if (c == '#') {
            el.append(Element{Element::ChiffreDiese, {}});
        } else if (c == '.') {
            el.append(Element{Element::Decimale, {}});
        } else if (c == '%') {
            el.append(Element{Element::Pourcent, {}});
        } else {
            el.append(Element{Element::Litteral, QString(c)});
        }
    }
    // A blank or a comma standing between two digit placeholders of the
    // whole part groups the thousands.
    bool decimaleVue = false;
    for (int i = 0; i < el.size(); ++i) {
        if (el[i].kind == Element::Decimale) decimaleVue = true;
        if (decimaleVue || el[i].kind != Element::Litteral) continue;
        if (el[i].texte != " " && el[i].texte != ",") continue;
        const bool avant = i > 0 && (el[i - 1].kind == Element::Chiffre0 || el[i - 1].kind == Element::ChiffreDiese);
        const bool apres = i + 1 < el.size() &&
                           (el[i + 1].kind == Element::Chiffre0 || el[i + 1].kind == Element::ChiffreDiese);
        // In "# ##0" the blank stands between two "#" and becomes Groupe. In "0 ms" no digit
        // follows it, so it stays literal text.
        if (avant && apres) el[i].kind = Element::Groupe;
    }
    return el;
}

// The shortest decimal digits that read back as v (at most 17 significant),
// times 10^decalage, rounded at the given places, halves away from zero:
// the whole part (at least "0") and exactly `places` decimals.
void decimalesArrondies(double v, int decalage, int places, std::string& ent, std::string& dec) {
    // v must be finite and not negative, since a minus sign would be taken for a digit; the
    // callers pass fabs(). Working on the shortest digits makes halves behave as the user reads
    // them: 1.005 at two places gives digits 1005, whole part "1" and decimals "005". The third
    // decimal is 5, so the result is 1.01, although the double lies just under 1.005.
    char texte[64];
    const auto fin = std::to_chars(texte, texte + sizeof texte, v, std::chars_format::scientific).ptr;
    const std::string_view t(texte, size_t(fin - texte));
    const size_t e = t.find('e');
    std::string chiffres;
    for (size_t i = 0; i < e; ++i)
        if (t[i] != '.') chiffres += t[i];
    int exposant = 0;
    // from_chars does not accept a plus sign, so it is stepped over.
    std::from_chars(t.data() + e + 1 + (t[e + 1] == '+'), t.data() + t.size(), exposant);
    exposant += decalage;
    // v = 0.chiffres x 10^(exposant + 1): the first digit's place is exposant.
    ent.clear();
    dec.clear();
    if (exposant >= 0) {
        // Short digit strings are filled up to the units: 1200 is written 1.2e+03, so "12" with
        // exponent 3 becomes "1200".
        if (chiffres.size() < size_t(exposant) + 1) chiffres.append(size_t(exposant) + 1 - chiffres.size(), '0');
        ent = chiffres.substr(0, size_t(exposant) + 1);
        dec = chiffres.substr(size_t(exposant) + 1);
    } else {
        ent = "0";
        // Below 1 the exponent gives the zeros after the mark: 0.05 has exponent -2, hence one
        // zero and decimals "05".
        dec = std::string(size_t(-exposant - 1), '0') + chiffres;
    }
    // The first dropped digit decides alone, and must be read before the decimals are cut.
    const bool hausse = dec.size() > size_t(places) && dec[size_t(places)] >= '5';
    if (dec.size() > size_t(places)) dec.resize(size_t(places));
    dec.append(size_t(places) - dec.size(), '0');
    if (hausse) {
        int i = int(dec.size()) - 1;
        // The carry runs through the nines, from the decimals into the whole part. For 9.996 at
        // two places, "99" turns to "00", the whole "9" to "0", and a "1" is put in front: 10.00.
        for (; i >= 0 && dec[size_t(i)] == '9'; --i) dec[size_t(i)] = '0';
        if (i >= 0) {
            ++dec[size_t(i)];
        } else {
            int j = int(ent.size()) - 1;
            for (; j >= 0 && ent[size_t(j)] == '9'; --j) ent[size_t(j)] = '0';
            if (j >= 0)
                ++ent[size_t(j)];
            else
                ent.insert(ent.begin(), '1');
        }
    }
    // Zero shifted for a percentage arrives as "000" and is brought back to "0".
    const size_t premier = ent.find_first_not_of('0');
    ent = premier == std::string::npos ? "0" : ent.substr(premier);
}

void decimalesArrondies(double v, int decalage, int places, QString& entier, QString& decimales) {
    std::string ent, dec;
    decimalesArrondies(v, decalage, places, ent, dec);
    entier = QString::fromLatin1(ent.data(), qsizetype(ent.size()));
    decimales = QString::fromLatin1(dec.data(), qsizetype(dec.size()));
}

// Writes |v| with a section that holds no sign.
QString formateSection(double v, const QString& section, bool* toutZero) {
    const QLocale loc;
    const QList<Element> el = analyse(section);
    int entiers0 = 0, entiersDiese = 0, dec0 = 0, decDiese = 0;
    bool decimale = false, groupe = false, pourcent = false;
    for (const Element& e : el) {
        switch (e.kind) {
        case Element::Chiffre0: (decimale ? dec0 : entiers0)++; break;
        case Element::ChiffreDiese: (decimale ? decDiese : entiersDiese)++; break;
        case Element::Decimale: decimale = true; break;
        case Element::Groupe: groupe = true; break;
        case Element::Pourcent: pourcent = true; break;
        case Element::Litteral: break;
        }
    }
    const bool sansChiffre = entiers0 + entiersDiese + dec0 + decDiese == 0;
    const int places = dec0 + decDiese;
    QString partieEntiere, partieDecimale;
    // A percentage moves the decimal exponent by two instead of multiplying v, as 0.07 * 100 in
    // doubles is slightly more than 7.
    decimalesArrondies(std::fabs(v), pourcent ? 2 : 0, places, partieEntiere, partieDecimale);
    const auto nul = [](const QString& c) { return std::all_of(c.begin(), c.end(), [](QChar q) { return q == '0'; }); };
    // Tested on the rounded digits, so that formateNombre() writes no minus sign before a number
    // shown as zero.
    const bool zero = nul(partieEntiere) && nul(partieDecimale);
    // Optional decimals drop their trailing zeros.
    while (partieDecimale.size() > dec0 && partieDecimale.endsWith('0')) partieDecimale.chop(1);
    // Without a "0" before the mark, a zero whole part disappears: 0.5 under "#.0" is the mark and
    // "5".
    if (partieEntiere == "0" && entiers0 == 0) partieEntiere.clear();
    while (partieEntiere.size() < entiers0) partieEntiere.prepend('0');
    if (toutZero) *toutZero = zero;

    // A section without digit placeholders writes its literal text alone, whatever the value.
    if (sansChiffre) {
        QString out;
        for (const Element& e : el) out += e.texte;
        return out;
    }
    if (groupe && !partieEntiere.isEmpty()) {
        const QString sep = section.contains(' ') ? QStringLiteral(" ") : loc.groupSeparator();
        QString g;
        int n = 0;
        for (int i = partieEntiere.size() - 1; i >= 0; --i) {
            g.prepend(partieEntiere[i]);
            // The test on i keeps a separator from starting the number: 123456 gives "123 456".
            if (++n % 3 == 0 && i > 0) g.prepend(sep);
        }
        partieEntiere = g;
    }

    // Lay the digits out: literals before the first placeholder, the whole
    // part at the first integer placeholder, the decimals at the mark, and
    // literals after.
    QString out;
    bool entierEcrit = false, decEcrit = false;
    for (const Element& e : el) {
        switch (e.kind) {
        case Element::Chiffre0:
        case Element::ChiffreDiese:
        case Element::Groupe:
            if (!decimale || !decEcrit) {
                // The first placeholder writes the whole part complete, and the following ones add
                // nothing, so a number longer than its pattern loses no digit.
                if (!entierEcrit) {
                    out += partieEntiere;
                    entierEcrit = true;
                }
            }
            break;
        case Element::Decimale:
            // A pattern such as ".00" has no placeholder before the mark, so the whole part is
            // written here.
            if (!entierEcrit) {
                out += partieEntiere;
                entierEcrit = true;
            }
            // With no decimals left the mark goes too: 12 under "#.##" is "12".
            if (!partieDecimale.isEmpty()) out += loc.decimalPoint();
            out += partieDecimale;
            decEcrit = true;
            break;
        case Element::Pourcent: out += '%'; break;
        case Element::Litteral: out += e.texte; break;
        }
    }
    return out;
}

}  // namespace

QString sansZerosFinaux(QString texte, const QString& point) {
    // Without this test the zeros of a whole number would be cut, "100" becoming "1".
    if (point.isEmpty() || !texte.contains(point)) return texte;
    while (texte.endsWith(QLatin1Char('0'))) texte.chop(1);
    if (texte.endsWith(point)) texte.chop(point.size());
    return texte;
}

QString formateNombre(double valeur, const QString& format) {
    if (!std::isfinite(valeur)) valeur = 0;
    if (format.isEmpty()) return QLocale().toString(valeur, 'g', 15);
    const QStringList s = sections(format);
    // A negative section receives the absolute value and carries its own sign: -2 under
    // "0.0;(0.0)" shows 2.0 in parentheses. When that section is empty or absent, the first one
    // serves, with a minus in front.
    if (valeur < 0 && s.size() >= 2 && !s[1].isEmpty()) return formateSection(valeur, s[1], nullptr);
    // The zero section answers to an exact zero, not to a rounded one: 0.04 under "0.0" with a
    // third section still uses the first.
    if (valeur == 0 && s.size() >= 3 && !s[2].isEmpty()) return formateSection(valeur, s[2], nullptr);
    bool zero = false;
    const QString texte = formateSection(valeur, s[0], &zero);
    if (valeur < 0 && !zero) return "-" + texte;
    return texte;
}

double arrondiEcrit(double valeur, int decimales) {
    if (!std::isfinite(valeur)) return 0;
    std::string ent, dec;
    // decimales must not be negative, because it becomes an unsigned length.
    decimalesArrondies(std::fabs(valeur), 0, decimales, ent, dec);
    const std::string texte = dec.empty() ? ent : ent + '.' + dec;
    double v = 0;
    std::from_chars(texte.data(), texte.data() + texte.size(), v);
    // A negative value rounded to nothing returns plain 0, not minus zero.
    return v == 0 ? 0 : std::copysign(v, valeur);
}

double decimalVu(float v) {
    if (!std::isfinite(v)) return v;
    char texte[32];
    // The float overload of to_chars gives the short form; a double passed here would bring out
    // the widened digits.
    const auto fin = std::to_chars(texte, texte + sizeof texte, v).ptr;
    double d = v;
    std::from_chars(texte, fin, d);
    return d;
}

double pasDecimal(double v, double pas, double depuis, Demi demi) {
    const double q = divise(verifie(v) - depuis, pas);
    // A quotient within 12 significant figures of a whole or half step is on it.
    const double tol = 1e-12 * std::max(1.0, std::fabs(q));
    const double bas = std::floor(q);
    // Division may land just under a whole step: 0.7 / 0.1 gives 6.999999999999999, whose floor is
    // 6, and the tolerance brings it to 7.
    const double n = std::fabs(q - (bas + 1)) <= tol ? bas + 1 : bas;
    const bool demiPas = std::fabs(q - (n + 0.5)) <= tol;
    switch (demi) {
    case Demi::aucun: return n;
    case Demi::haut: return demiPas || q > n + 0.5 ? n + 1 : n;
    // A half goes to the even step: 6.5 stays at 6, and 7.5 goes from 7 to 8. fabs() keeps the
    // remainder positive below zero, so that -2.5, with n at -3, goes up to -2 and not down to -4.
    case Demi::pair: return demiPas ? n + std::fmod(std::fabs(n), 2) : (q > n + 0.5 ? n + 1 : n);
    }
    return n;
}

NombreCellule nombreCellule(double v) {
    NombreCellule c;
    c.negatif = v < 0;
    c.entier = std::trunc(std::fabs(v));
    // The hundredths counted on the decimal the value stands for, halves up:
    // 6.59 × 5.5 is 36.245, shown 36.25 (its double lies just under).
    const double fraction = std::fabs(v) - c.entier;
    const int centiemes = int(pasProche(fraction, 0.01));
    if (centiemes >= 1) {
        c.centiemes = centiemes;
        // 5.997 has 99.7 hundredths, rounded to 100, so it becomes 6 with 0 hundredths. With 5.004
        // the count is 0 and centiemes stays at -1.
        if (c.centiemes >= 100) {
            c.entier += 1;
            c.centiemes = 0;
        }
    }
    return c;
}

double auCentieme(double v) {
    const NombreCellule c = nombreCellule(v);
    // Both -1 (none written) and 0 add nothing to the whole part.
    const double m = c.entier + (c.centiemes > 0 ? c.centiemes / 100.0 : 0);
    return c.negatif ? -m : m;
}
