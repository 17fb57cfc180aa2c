/*
 * Turns numbers into text and back with one shared decimal separator, held in a file-level string
 * that initDecimalSeparator or setDecimalSeparator replace. Writing formats in the C locale, so no
 * group separators appear, then swaps "." for the separator; reading swaps it back before a
 * C-locale parse.
 */
#include "platform/NumberText.h"

#include "platform/Rounding.h"

#include <QLocale>

#include <cmath>

namespace tav {

namespace {
QString g_separator = QStringLiteral(".");
}

QString decimalSeparator()
{
    return g_separator;
}

void initDecimalSeparator()
{
    const QString p = QLocale::system().decimalPoint();
    g_separator = p.isEmpty() ? QStringLiteral(".") : p;
}

void setDecimalSeparator(const QString &s)
{
    g_separator = s.isEmpty() ? QStringLiteral(".") : s;
}

QString numberText(double v)
{
    if (!std::isfinite(v))
        v = 0.0;
    if (v == 0.0)
        v = 0.0; // no "-0"
    QString t = QLocale::c().toString(v, 'f', QLocale::FloatingPointShortest);
    // With "," as the separator, 87.46 formats as "87.46" and becomes "87,46".
    if (g_separator != QLatin1String("."))
        t.replace(QLatin1Char('.'), g_separator);
    return t;
}

QString secondsText(double v)
{
    return numberText(round2(v));
}

std::optional<double> parseNumber(const QString &text)
{
    QString t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    // A text that already uses "." still reads, because only the separator is replaced: "87,46"
    // and "87.46" both give 87.46.
    if (g_separator != QLatin1String("."))
        t.replace(g_separator, QStringLiteral("."));
    bool ok = false;
    const double v = QLocale::c().toDouble(t, &ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

double numberOr(const QString &text, double fallback)
{
    const auto v = parseNumber(text);
    return v ? *v : fallback;
}

QString twoDigits(int v)
{
    // Only the last two characters remain, so a value of three or more digits is cut: 123 gives
    // "0123", then "23".
    const QString s = QStringLiteral("0") + QString::number(v);
    return s.right(2);
}

QString twoDecimalText(double v)
{
    if (!std::isfinite(v))
        v = 0;
    QString t = QString::number(round2(v), 'f', 2);
    // A negative zero would print its minus, so dropping it leaves "0.00".
    if (t.startsWith(QLatin1String("-0.00")))
        t.remove(0, 1);
    if (decimalSeparator() != QLatin1String("."))
        t.replace(QLatin1Char('.'), decimalSeparator());
    return t;
}

} // namespace tav
