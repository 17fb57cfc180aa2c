/*
 * Shared helpers of the three papers: looking up a question by number, rounding scores in single
 * precision and working out the perfect-paper bonus, reading the stored used time, the display
 * texts for scores and times, and random digit strings.
 */
#include "categories/mental/model/MentalCommon.h"

#include "core/Documents.h"
#include "core/QuestionNames.h"
#include "platform/NumberText.h"
#include "platform/Random.h"
#include "platform/Rounding.h"

#include <charconv>
#include <cmath>

namespace tav::mental {

QDomElement question(const QDomElement &paper, int q)
{
    return item(paper, items::Soru, q);
}

float round3(float v)
{
    if (!std::isfinite(v))
        return v;
    const double scaled = static_cast<double>(v) * 1000.0; // exact: 24 + 10 bits
    return static_cast<float>(nearestEven(scaled) / 1000.0);
}

float perfectPaperScore(double limit, double factor, float usedTime)
{
    // Example: limit 900, factor 10 and a used time of 123.4 s give 72.93355, which rounds to
    // 72.934.
    const double t = usedTime > 0.0f ? static_cast<double>(usedTime) : 0.01;
    const float raw = static_cast<float>(limit / t * factor);
    return round3(raw);
}

float readUsedTime(const QDomElement &paper)
{
    const float t = static_cast<float>(numberOr(paper.attribute(attr::usedTime), 0.0));
    return t > 0.0f ? t : 0.0f;
}

QString singleText(float v)
{
    if (!std::isfinite(v))
        v = 0.0f;
    if (v == 0.0f)
        v = 0.0f; // no "-0"
    char buf[64];
    // With the fixed format and no precision, to_chars writes the shortest digits that read back
    // as the same float. If it fails, the length is 0 and the text is empty.
    const auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
    QString t = QString::fromLatin1(buf, res.ec == std::errc() ? int(res.ptr - buf) : 0);
    if (decimalSeparator() != QLatin1String("."))
        t.replace(QLatin1Char('.'), decimalSeparator());
    return t;
}

QString usedTimeText(float seconds)
{
    const double v = static_cast<double>(seconds);
    return twoDecimalText(std::isfinite(v) && v > 0 ? v : 0);
}

QString randomDigits(int length)
{
    QString s;
    s.reserve(length);
    for (int i = 0; i < length; ++i) {
        // The first digit is never 0, so a length of 6 gives 100000..999999 and a length of 8
        // gives an 8-digit number.
        const int d = i == 0 ? rnd::below(9) + 1 : rnd::below(10);
        s.append(QChar(u'0' + d));
    }
    return s;
}

} // namespace tav::mental
