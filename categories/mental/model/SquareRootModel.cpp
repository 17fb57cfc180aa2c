#include "categories/mental/model/SquareRootModel.h"

#include "core/AppState.h"
#include "core/QuestionNames.h"
#include "core/StoredSettings.h"
#include "platform/Random.h"

#include <cmath>

namespace tav::mental {

namespace {

std::int64_t pow10(int k)
{
    std::int64_t v = 1;
    while (k-- > 0)
        v *= 10;
    return v;
}

// Bounds (in 1e-9 units) from which a root credits a run of leading nines:
// band b for a reference of at least 950, 995, 999.5, 999.95, 999.995, 999.9995.
constexpr std::int64_t NineBands[] = {950'000'000'000, 995'000'000'000, 999'500'000'000,
                                      999'950'000'000, 999'995'000'000, 999'999'500'000};

} // namespace

SquareRootSettings readSquareRootSettings()
{
    SquareRootSettings s;
    s.timerShown = StoredSettings(MentalSquareRoot).yes(squareRootRows::Timer);
    return s;
}

std::int64_t roundedRoot(int n, int decimals)
{
    if (n <= 0)
        return 0;
    const double d = std::sqrt(static_cast<double>(n));
    // d = m * 2^e exactly, m a 53-bit integer; d * 10^decimals = m * 10^decimals
    // * 2^e, worked out in 128-bit integers and rounded half to even.
    int exp = 0;
    const double f = std::frexp(d, &exp);
    const auto m = static_cast<std::int64_t>(std::ldexp(f, 53));
    const int e = exp - 53;
    __int128 v = static_cast<__int128>(m) * pow10(decimals);
    if (e >= 0)
        return static_cast<std::int64_t>(v << e);
    const int shift = -e;
    if (shift >= 120)
        return 0;
    const __int128 q = v >> shift;
    const __int128 rem = v - (q << shift);
    const __int128 half = static_cast<__int128>(1) << (shift - 1);
    __int128 r = q;
    if (rem > half || (rem == half && (q & 1)))
        r = q + 1;
    return static_cast<std::int64_t>(r);
}

QString squareRootAnswer(int n)
{
    const std::int64_t r = roundedRoot(n, 5);
    const QString frac = QString::number(r % 100000).rightJustified(5, QLatin1Char('0'));
    // Always ".", whatever the user's decimal separator.
    return QString::number(r / 100000) + QLatin1Char('.') + frac;
}

void generateSquareRoots(const QDomElement &paper)
{
    rnd::reseedForNewMaterial();
    for (int q = 1; q <= QuestionCount; ++q) {
        QDomElement e = question(paper, q);
        const QString radicand = randomDigits(6);
        e.setAttribute(attr::soru, radicand);
        e.setAttribute(attr::dogrucevap, squareRootAnswer(radicand.toInt()));
        e.setAttribute(attr::cevap, UnansweredRoot);
        e.setAttribute(attr::hanesayisi, QString());
        e.setAttribute(attr::puan, QString());
    }
}

DigitCredit creditSquareRoot(int radicand, const QString &cevap)
{
    DigitCredit c;
    const std::int64_t exact = roundedRoot(radicand, 9);

    // The digits before the first empty cell. Only '0' to '9' are digits:
    // any other character ends the typed digits as an empty cell does, so it
    // never counts as a digit, nor makes the digits after it count.
    qsizetype p = -1;
    for (qsizetype i = 0; i < cevap.size() && p < 0; ++i) {
        const char16_t ch = cevap.at(i).unicode();
        if (ch != u'.' && (ch < u'0' || ch > u'9'))
            p = i;
    }
    QString text;
    if (p < 0) {
        text = cevap;
        c.typed = RootDigits;
    } else if (p == 0) {
        c.typed = 0;
    } else {
        text = cevap.left(p);
        c.typed = text.contains(QLatin1Char('.')) ? int(p) - 1 : int(p);
    }
    text.remove(QLatin1Char('.'));
    if (text.size() > RootDigits)
        text.truncate(RootDigits);
    while (text.size() < RootDigits)
        text.append(QLatin1Char('0'));

    std::int64_t value = 0; // in 1e-5 units; text holds '0' to '9' only
    for (QChar ch : text)
        value = value * 10 + (ch.unicode() - u'0');
    const std::int64_t err = std::llabs(exact - value * 10'000); // 1e-9 units

    int n = 0;
    for (int k = RootDigits; k >= 1; --k) {
        if (err <= 5 * pow10(11 - k)) {
            n = k;
            break;
        }
    }
    if (c.typed < n)
        n = c.typed;

    // Roots near 1000: leading nines count as far as the band allows.
    int band = 0;
    for (int b = 0; b < 6; ++b)
        if (exact >= NineBands[b])
            band = b + 1;
    for (int k = band; k >= 1; --k) {
        if (n >= k)
            break;
        bool nines = true;
        for (int i = 0; i < k; ++i)
            nines = nines && text.at(i) == QLatin1Char('9');
        if (nines) {
            n = k;
            break;
        }
    }
    c.digits = n;
    c.points = n * (n + 1) / 2;
    return c;
}

PaperResult scoreSquareRoots(const QDomElement &paper)
{
    PaperResult r;
    r.usedTime = readUsedTime(paper);
    int points = 0;
    for (int q = 1; q <= QuestionCount; ++q) {
        QDomElement e = question(paper, q);
        const DigitCredit c = creditSquareRoot(e.attribute(attr::soru).toInt(),
                                               e.attribute(attr::cevap));
        e.setAttribute(attr::hanesayisi, QString::number(c.digits));
        e.setAttribute(attr::puan, QString::number(c.points));
        points += c.points;
        if (c.digits == RootDigits)
            ++r.correct;
    }
    r.score = static_cast<float>(points);
    if (points == QuestionCount * RootPoints)
        r.score = perfectPaperScore(SquareRootTimeLimit, QuestionCount * RootPoints, r.usedTime);
    return r;
}

int squareRootCursorColumn(const QString &cevap)
{
    int count = 0;
    for (QChar ch : cevap)
        if (ch != QLatin1Char('_') && ch != QLatin1Char('.'))
            ++count;
    if (count > 3)
        ++count;
    if (count >= 9)
        return 9;
    const int col = count + 9;
    return col == 12 ? 13 : col;
}

} // namespace tav::mental
