#include "categories/speed_cards/model/SpeedCardsModel.h"

#include "core/AppState.h"
#include "core/Documents.h"
#include "core/QuestionNames.h"
#include "core/StoredSettings.h"
#include "platform/NumberText.h"
#include "platform/Random.h"
#include "platform/Rounding.h"
#include "platform/SkinRegions.h"

#include <cmath>

namespace tav::speedcards {

QString rankText(int code, int symbolSystem)
{
    const bool one = usesSystemOne(symbolSystem);
    switch (rankOf(code)) {
    case 0: return one ? QStringLiteral("1") : QStringLiteral("A");
    case 10: return one ? QStringLiteral("V") : QStringLiteral("J");
    case 11: return one ? QStringLiteral("D") : QStringLiteral("Q");
    case 12: return one ? QStringLiteral("R") : QStringLiteral("K");
    default: return QString::number(rankOf(code) + 1);
    }
}

QString cardSheetName(int symbolSystem)
{
    return usesSystemOne(symbolSystem) ? QStringLiteral("cards1.png") : QStringLiteral("cards2.png");
}

QPoint cardSheetCell(int code)
{
    return skin::cardCell(code).topLeft();
}

int listCardCode(int listIndex)
{
    // Columns spades, hearts, diamonds, clubs -> suit numbers 2, 0, 1, 3.
    static constexpr int suitOfColumn[SuitCount] = {Spades, Hearts, Diamonds, Clubs};
    return cardCode(suitOfColumn[listIndex / RankCount], listIndex % RankCount);
}

int listIndexOfCard(int code)
{
    // Suits hearts, diamonds, spades, clubs -> columns 1, 2, 0, 3.
    static constexpr int columnOfSuit[SuitCount] = {1, 2, 0, 3};
    return rankOf(code) + RankCount * columnOfSuit[suitOf(code)];
}

Settings readSettings()
{
    const StoredSettings stored(SpeedCards);
    Settings s;
    // Only the settings screen writes these, from fixed lists; a value out of
    // range still gives a usable window.
    s.cardsPerView = qBound(1, stored.whole(rows::CardsPerView, 1), 3);
    s.symbolSystem = stored.position(rows::SymbolSystem);
    s.timerShown = stored.yes(rows::Timer);
    return s;
}

QList<int> dealDeck()
{
    rnd::reseedForNewMaterial();
    // The pool lists the codes not dealt yet in ascending order, two
    // characters each ("0102...52"); a draw picks a character position and
    // deals the code that starts at the odd position at or before it.
    QString pool;
    pool.reserve(2 * DeckSize);
    for (int i = 1; i <= DeckSize; ++i)
        pool += twoDigits(i);

    QList<int> deck;
    deck.reserve(DeckSize);
    for (int i = 1; i <= DeckSize; ++i) {
        const int length = int(pool.size());
        const double r = rnd::next();
        int k = int(std::floor(r * length + 1));
        // A source that rounds a value just below 1 up to 1 would point one
        // past the pool; the last code is the one meant.
        k = qBound(1, k, length);
        if (k % 2 == 0)
            --k;
        deck << pool.mid(k - 1, 2).toInt();
        pool.remove(k - 1, 2);
    }
    return deck;
}

void generateQuestions(QDomElement questions)
{
    const QList<int> deck = dealDeck();
    for (int i = 1; i <= DeckSize; ++i) {
        QDomElement card = item(questions, items::Kart, i);
        if (card.isNull()) {
            card = questions.ownerDocument().createElement(items::Kart + QString::number(i));
            questions.appendChild(card);
        }
        card.setAttribute(attr::soru, QString::number(deck[i - 1]));
        card.setAttribute(attr::cevap, QString());
    }
}

double scoringTime(const QString &memTimeText)
{
    const auto t = parseNumber(memTimeText);
    if (!t)
        return StageTimeLimit;
    // Stored as a single-precision value.
    const double stored = static_cast<float>(*t);
    if (!(stored > 0))
        return 0.01;
    return stored;
}

float scoreFor(int correctRun, bool allCorrect, double memorizationTime)
{
    double t = allCorrect ? memorizationTime : double(StageTimeLimit);
    if (!std::isfinite(t))
        t = StageTimeLimit;
    if (t <= 0)
        t = 0.01;
    const double s = (1000.0 / (t / 30.0)) * (double(correctRun) / DeckSize);
    return static_cast<float>(s);
}

Score computeScore(const QDomElement &questions)
{
    Score result;
    const QString memText = questions.attribute(attr::memTime);
    result.memorizationTime = static_cast<float>(numberOr(memText, 0));
    result.recallTime = static_cast<float>(numberOr(questions.attribute(attr::recTime), 0));

    bool mismatch = false;
    for (int i = 1; i <= DeckSize; ++i) {
        const QDomElement card = item(questions, items::Kart, i);
        const QString soru = card.attribute(attr::soru);
        const QString cevap = card.attribute(attr::cevap);
        if (soru == cevap && !soru.isEmpty()) {
            if (!mismatch)
                ++result.correctRun;
        } else {
            mismatch = true;
        }
    }
    result.allCorrect = !mismatch;
    result.score = scoreFor(result.correctRun, result.allCorrect, scoringTime(memText));
    return result;
}

} // namespace tav::speedcards
