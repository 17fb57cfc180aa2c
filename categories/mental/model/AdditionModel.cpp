/*
 * Holds the model of Mental Additions: reading its settings, drawing the ten problems with their
 * exact sums, the cursor rules of the 11-cell answer row, and scoring. The typing rules are pure
 * functions of a column (1..11) and the two settings. additionCursorColumn places the cursor from
 * a stored answer, while additionNextColumn and additionHighlightColumns drive it during typing.
 * Scoring strips the blanks and compares each answer with the stored sum as text.
 */
#include "categories/mental/model/AdditionModel.h"

#include "core/AppState.h"
#include "core/QuestionNames.h"
#include "core/StoredSettings.h"
#include "platform/Random.h"

#include <cstdint>

namespace tav::mental {

AdditionSettings readAdditionSettings()
{
    const StoredSettings stored(MentalAddition);
    AdditionSettings s;
    // Right to left for the stored text "1" only: this row is compared as
    // text, not read as a number.
    s.typeRightToLeft = stored.text(additionRows::Direction) == QLatin1String("1");
    s.highlightColumns = stored.whole(additionRows::HighlightedColumns, 0);
    s.timerShown = stored.yes(additionRows::Timer);
    return s;
}

QString exactSum(const QStringList &numbers)
{
    // Ten 10-digit numbers sum below 10^11, well inside 64 bits. Any non-digit character is
    // skipped.
    std::uint64_t sum = 0;
    for (const QString &n : numbers) {
        std::uint64_t v = 0;
        for (QChar ch : n)
            if (ch.isDigit())
                v = v * 10 + std::uint64_t(ch.unicode() - u'0');
        sum += v;
    }
    return QString::number(sum);
}

void generateAdditions(const QDomElement &paper)
{
    rnd::reseedForNewMaterial();
    for (int q = 1; q <= QuestionCount; ++q) {
        QDomElement e = question(paper, q);
        QStringList numbers;
        for (int j = 1; j <= AdditionNumbers; ++j) {
            const QString n = randomDigits(AdditionDigits);
            numbers << n;
            e.setAttribute(attr::sayi + QString::number(j), n);
        }
        e.setAttribute(attr::dogrucevap, exactSum(numbers));
        // A fresh paper starts with every answer empty.
        e.setAttribute(attr::cevap, QString());
    }
}

int additionNextColumn(int c, int highlightColumns, bool rightToLeft)
{
    if (highlightColumns == 1)
        return rightToLeft ? (c > 1 ? c - 1 : c) : (c < 11 ? c + 1 : c);
    if (highlightColumns == 2) {
        if (!rightToLeft)
            return c < 11 ? c + 1 : c;
        // With pairs typed right to left, each pair is filled left then right. From 10, the next
        // is 11; from 11 (odd, above 3) it is 8; then 9, 6, and so on down to 3, then 1, where it
        // stays.
        if (c % 2 == 0)
            return c + 1;
        if (c == 3)
            return 1;
        if (c > 3)
            return c - 3;
        return c; // column 1: the last cell
    }
    return c;
}

QList<int> additionHighlightColumns(int c, int highlightColumns, bool rightToLeft)
{
    if (highlightColumns != 2)
        return {c};
    if (rightToLeft)
        return c % 2 == 0 ? QList<int>{c, c + 1} : QList<int>{c - 1, c};
    // Left to right, the pairs are (1,2), (3,4) ... (9,10), and 11 stands alone.
    if (c == 11)
        return {11};
    return c % 2 == 1 ? QList<int>{c, c + 1} : QList<int>{c - 1, c};
}

int additionCursorColumn(const QString &cevap, int highlightColumns, bool rightToLeft)
{
    if (rightToLeft) {
        int lead = 0;
        while (lead < cevap.size() && cevap.at(lead) == QLatin1Char(' '))
            ++lead;
        const int len = int(cevap.size()) - lead;
        // Right to left, the cursor stands left of the filled digits. Seven leading blanks in 11
        // cells give len 4 and pos 7, which becomes 6 with pairs (pair 6-7). An empty answer gives
        // 11, or 10 with pairs.
        const int pos = len == 11 ? 11 : 11 - len;
        if (highlightColumns == 2) {
            if (pos == 2)
                return 1;
            if (pos % 2 == 1 && pos != 1)
                return pos - 1;
        }
        return pos;
    }
    int len = int(cevap.size());
    while (len > 0 && cevap.at(len - 1) == QLatin1Char(' '))
        --len;
    // Left to right, the cursor stands after the last non-blank cell; a full answer puts it on
    // column 2.
    return len == 11 ? 2 : len + 1;
}

PaperResult scoreAdditions(const QDomElement &paper)
{
    PaperResult r;
    r.usedTime = readUsedTime(paper);
    for (int q = 1; q <= QuestionCount; ++q) {
        QDomElement e = question(paper, q);
        QString answer = e.attribute(attr::cevap);
        // The compacted answer is written back, so the stored cevap loses its blanks.
        answer.remove(QLatin1Char(' '));
        e.setAttribute(attr::cevap, answer);
        if (answer == e.attribute(attr::dogrucevap))
            ++r.correct;
    }
    // The score is the count of right sums. Only a paper with all ten right gets the time-based
    // score instead.
    r.score = static_cast<float>(r.correct);
    if (r.correct == QuestionCount)
        r.score = perfectPaperScore(AdditionTimeLimit, 10.0, r.usedTime);
    return r;
}

} // namespace tav::mental
