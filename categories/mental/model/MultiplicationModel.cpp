/*
 * Builds and scores the multiplication paper and supports typing its answers.
 * generateMultiplications writes two random 8-digit factors, their exact product and an empty
 * answer into each question element. scoreMultiplications later cleans each stored answer, writes
 * it back and compares it with the stored product; only ten right products earn the time bonus.
 * multiplicationCursorColumn turns a stored answer into the grid column the cursor resumes on.
 * MarkerState keeps the digit flags and filled-option flags; whether an option is visible follows
 * from the digit flags alone.
 */
#include "categories/mental/model/MultiplicationModel.h"

#include "core/AppState.h"
#include "core/QuestionNames.h"
#include "core/StoredSettings.h"
#include "platform/Random.h"

#include <cstdint>

namespace tav::mental {

namespace {
// Characters that are not digits are skipped, not rejected. Two 9-digit values give at most an
// 18-digit product, which still fits in 64 bits.
std::uint64_t digitsValue(const QString &s)
{
    std::uint64_t v = 0;
    for (QChar ch : s)
        if (ch.isDigit())
            v = v * 10 + std::uint64_t(ch.unicode() - u'0');
    return v;
}
} // namespace

MultiplicationSettings readMultiplicationSettings()
{
    const StoredSettings stored(MentalMultiplication);
    MultiplicationSettings s;
    // Right to left for the stored text "1" only: this row is compared as
    // text, not read as a number.
    s.typeRightToLeft = stored.text(multiplicationRows::Direction) == QLatin1String("1");
    s.questionFormat = stored.position(multiplicationRows::QuestionFormat);
    s.timerShown = stored.yes(multiplicationRows::Timer);
    return s;
}

QString exactProduct(const QString &a, const QString &b)
{
    return QString::number(digitsValue(a) * digitsValue(b));
}

void generateMultiplications(const QDomElement &paper)
{
    // Each question then takes 16 draws, eight per factor, a first one then a second one.
    rnd::reseedForNewMaterial();
    for (int q = 1; q <= QuestionCount; ++q) {
        QDomElement e = question(paper, q);
        const QString a = randomDigits(FactorDigits);
        const QString b = randomDigits(FactorDigits);
        e.setAttribute(attr::sayi + QString::number(1), a);
        e.setAttribute(attr::sayi + QString::number(2), b);
        // The product has 15 or 16 digits, for example 10000000 × 10000000 = 100000000000000 and
        // 99999999 × 99999999 = 9999999800000001.
        e.setAttribute(attr::dogrucevap, exactProduct(a, b));
        e.setAttribute(attr::cevap, QString());
    }
}

int multiplicationCursorColumn(const QString &cevap, bool rightToLeft, int questionFormat)
{
    const bool two = questionFormat == 2;
    // Right to left, the typed digits sit at the right end after the leading blanks. For example,
    // "  1234" in format 1 gives n = 4 and column 16 - 4 = 12.
    if (rightToLeft) {
        int lead = 0;
        while (lead < cevap.size() && cevap.at(lead) == QLatin1Char(' '))
            ++lead;
        const int n = int(cevap.size()) - lead;
        const int last = two ? 34 : 16;
        return n >= ProductCells ? last : last - n;
    }
    // Left to right, trailing blanks are ignored and the cursor goes just past the typed digits: 5
    // digits give column 6 in format 1 and column 24 in format 2.
    int n = int(cevap.size());
    while (n > 0 && cevap.at(n - 1) == QLatin1Char(' '))
        --n;
    if (n >= ProductCells)
        return two ? 19 : 2;
    return two ? 19 + n : n + 1;
}

QString cleanProduct(QString answer)
{
    answer.remove(QLatin1Char(' '));
    int zeros = 0;
    // Example: " 0 12 3" becomes "0123" and then "123". An answer of only zeros becomes empty, and
    // an empty answer is never counted right.
    while (zeros < answer.size() && answer.at(zeros) == QLatin1Char('0'))
        ++zeros;
    return answer.mid(zeros);
}

PaperResult scoreMultiplications(const QDomElement &paper)
{
    PaperResult r;
    r.usedTime = readUsedTime(paper);
    for (int q = 1; q <= QuestionCount; ++q) {
        QDomElement e = question(paper, q);
        const QString answer = cleanProduct(e.attribute(attr::cevap));
        e.setAttribute(attr::cevap, answer);
        if (!answer.isEmpty() && answer == e.attribute(attr::dogrucevap))
            ++r.correct;
    }
    r.score = static_cast<float>(r.correct);
    // Only ten of ten earns the bonus. For example, a used time of 450 s gives 900 / 450 × 10 =
    // 20.
    if (r.correct == QuestionCount)
        r.score = perfectPaperScore(MultiplicationTimeLimit, 10.0, r.usedTime);
    return r;
}

// ---------------------------------------------------------------- markers

void MarkerState::toggleDigit(int idx)
{
    // An idx of 8 or more returns early, so the filled options stay as they are.
    if (idx >= 0 && idx < 8) {
        digit[std::size_t(idx)] = !digit[std::size_t(idx)];
    } else if (idx < 0) {
        // With negative steps the markers fill from 0 up to 7. Once 7 is set they empty from 0
        // upwards, until clearing 7 starts filling again.
        if (digit[7]) {
            for (std::size_t k = 0; k < 8; ++k)
                if (digit[k]) {
                    digit[k] = false;
                    break;
                }
        } else {
            for (std::size_t k = 0; k < 8; ++k)
                if (!digit[k]) {
                    digit[k] = true;
                    break;
                }
        }
    } else {
        return;
    }
    optionFilled.fill(false);
}

int MarkerState::selectOption(int idx)
{
    // When no option is visible, firstLow and lastHigh stay 0. The visibility checks that follow
    // then reject every idx.
    int firstLow = 0;
    for (int j = 0; j < 8; ++j)
        if (optionVisible(j)) {
            firstLow = j;
            break;
        }
    int lastHigh = 0;
    for (int j = 15; j >= 8; --j)
        if (optionVisible(j)) {
            lastHigh = j;
            break;
        }
    if (idx < 0) {
        int top = -1;
        for (int j = 7; j >= 0; --j)
            if (optionVisible(j)) {
                top = j;
                break;
            }
        if (top < 0)
            return -1;
        // If no low option is filled, current stays -1, so the search starts at 0 and picks the
        // first visible one.
        int current = -1;
        for (int j = 0; j < 8; ++j)
            if (optionVisible(j) && optionFilled[std::size_t(j)]) {
                current = j;
                break;
            }
        if (current == top) {
            idx = firstLow;
        } else {
            idx = -1;
            for (int j = current + 1; j < 8; ++j)
                if (optionVisible(j)) {
                    idx = j;
                    break;
                }
            if (idx < 0)
                return -1;
        }
    }
    if (idx > 15 || !optionVisible(idx))
        return -1;
    optionFilled.fill(false);
    optionFilled[std::size_t(idx)] = true;
    // Partners pair by rank. The rank-th visible low option, counted from the left, pairs with the
    // rank-th visible high option, counted from the right. Example: with digits 0 and 2 set, the
    // visible options are 5 and 7, then 13 and 15; selecting 5 (rank 1) also fills 15.
    if (idx <= 7) {
        int rank = 0;
        for (int j = firstLow; j <= idx; ++j)
            if (optionVisible(j))
                ++rank;
        int seen = 0;
        for (int j = lastHigh; j >= 8; --j)
            if (optionVisible(j) && ++seen == rank) {
                optionFilled[std::size_t(j)] = true;
                break;
            }
    } else {
        // For a high option the rank is counted from the right, from lastHigh down to idx. Its
        // partner is the low option of that rank, counted from the left.
        int rank = 0;
        for (int j = idx; j <= lastHigh; ++j)
            if (optionVisible(j))
                ++rank;
        int seen = 0;
        for (int j = 0; j <= 7; ++j)
            if (optionVisible(j) && ++seen == rank) {
                optionFilled[std::size_t(j)] = true;
                break;
            }
    }
    return idx;
}

} // namespace tav::mental
