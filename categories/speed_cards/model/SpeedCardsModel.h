#pragma once
// Speed Cards: the deck, how a card is named and written, the shuffle that
// deals a new deck into the question document, the two orders the recall
// board lists cards in, and the scoring of a run.
//
// A card is a CardCode from 1 to 52: suit s = (code - 1) / 13 (0 hearts,
// 1 diamonds, 2 spades, 3 clubs) and rank r = (code - 1) % 13 (0 ace, 1..9 the
// pips two to ten, 10 jack, 11 queen, 12 king). In the documents a code is
// plain decimal text without a leading zero ("7", never "07"): the results
// compare the dealt and the answered card of a position as texts.

#include <QDomElement>
#include <QList>
#include <QPoint>
#include <QString>

namespace tav::speedcards {

inline constexpr int DeckSize = 52;
inline constexpr int SuitCount = 4;
inline constexpr int RankCount = 13;
// Memorization and recall both last five minutes, whatever the settings.
inline constexpr int StageTimeLimit = 300;

enum Suit : int { Hearts = 0, Diamonds = 1, Spades = 2, Clubs = 3 };

inline constexpr int suitOf(int code) { return (code - 1) / RankCount; }
inline constexpr int rankOf(int code) { return (code - 1) % RankCount; }
inline constexpr int cardCode(int suit, int rank) { return RankCount * suit + rank + 1; }
inline constexpr bool isCardCode(int code) { return code >= 1 && code <= DeckSize; }

// The symbol system (settings row SymbolSystem): 1 writes the ace and the courts as
// 1, V, D, R and shows card sheet 1; every other value writes A, J, Q, K and
// shows card sheet 2.
inline constexpr bool usesSystemOne(int symbolSystem) { return symbolSystem == 1; }

// The rank as every Speed Cards screen prints it: "1"/"A", "2".."10",
// "V"/"J", "D"/"Q", "R"/"K".
QString rankText(int code, int symbolSystem);

// Top-left corner of a card's 169 x 267 cell on either card sheet.
QPoint cardSheetCell(int code);
// The card sheet of a symbol system: "cards1.png" or "cards2.png".
QString cardSheetName(int symbolSystem);

// The recall list shows the suits in the columns spades, hearts, diamonds,
// clubs, aces at the top: list index L (0..51) lies in column L / 13, row
// L % 13. The two mappings between a list index and a card code:
int listCardCode(int listIndex);
int listIndexOfCard(int code);

// --- settings ----------------------------------------------------------------

// The rows of the settings screen, top to bottom (row n is stored as setNN).
namespace rows {
enum Row : int {
    CardsPerView = 1,
    SymbolSystem = 2,
    Timer = 3,
    Concentration = 4,
};
} // namespace rows

struct Settings {
    int cardsPerView = 1;   // 1 to 3 cards at a time
    int symbolSystem = 1;   // the option chosen
    bool timerShown = true; // the clock shows while memorizing
};

// Reads the Speed Cards element of the program's settings document.
Settings readSettings();

// --- the deck ----------------------------------------------------------------

// Deals a fresh deck with the program's random source (reseeded first): a
// pool of the codes not yet dealt, in ascending order, from which each draw r
// in [0, 1) takes the code at index floor(r * remaining).
QList<int> dealDeck();

// Writes a freshly dealt deck into the Speed Cards question element: `soru`
// of Kart_1..Kart_52 gets the codes, every `cevap` is emptied; mem_time and
// rec_time stay as they were.
void generateQuestions(QDomElement questions);

// --- scoring -----------------------------------------------------------------

struct Score {
    float memorizationTime = 0; // mem_time as read back
    float recallTime = 0;       // rec_time as read back
    int correctRun = 0;         // matching positions from position 1 on
    bool allCorrect = false;    // all 52 positions match
    float score = 0;
};

// The score of a run: a fully correct deck scores 30000 / memorization
// seconds; any other deck 100 * correctRun / 52. Always a finite number.
float scoreFor(int correctRun, bool allCorrect, double memorizationTime);

// The memorization time the score divides by: the stored time, or the
// stage's limit when the stored text is not a number; a time of zero or below
// counts as the smallest time a stored value can hold (0.01 s).
double scoringTime(const QString &memTimeText);

// Scores the run held in the Speed Cards question element.
Score computeScore(const QDomElement &questions);

} // namespace tav::speedcards
