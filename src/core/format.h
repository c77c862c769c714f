// Number display formats: digit-placeholder patterns such as "##0.00",
// "0.000", "# ##0" or "#0.0# ms", with up to three sections
// (positive;negative;zero). "0" always writes a digit, "#" only a significant
// one, "." is the user's decimal mark, "%" multiplies by 100; text in quotes,
// after a backslash or outside the digits is written as it stands. A blank
// between digit placeholders groups the thousands.
#pragma once
#include <QString>

QString formateNombre(double valeur, const QString& format);
