// Speed Cards model: the shuffle, rank texts, card-sheet cells, the recall
// list's order and the scoring of a run.

#include "categories/speed_cards/model/SpeedCardsModel.h"

#include "core/AppState.h"
#include "core/Documents.h"
#include "core/QuestionNames.h"
#include "platform/NumberText.h"
#include "platform/Random.h"

#include "ModelFixture.h"

#include <QtTest>

#include <cmath>

using namespace tav;
using namespace tav::speedcards;

namespace {

// Wraps the shared test documents so each test reaches the Speed Cards question element through
// one call on a fresh document set.
struct Documents : test::Documents {
    QDomElement questions() const { return questionElement(SpeedCards); }
};

// Reads the dealt codes in position order, Kart 1 to 52; a missing or non-numeric soru reads as 0
// through toInt, so it can never match a real code.
QList<int> soruOf(const QDomElement &q)
{
    QList<int> l;
    for (int i = 1; i <= DeckSize; ++i)
        l << item(q, items::Kart, i).attribute(attr::soru).toInt();
    return l;
}

// Writes a deck and an answer sheet: answers[i] is the cevap of position i+1.
void writeRun(const QDomElement &q, const QList<int> &deck, const QStringList &answers,
              const QString &memTime, const QString &recTime = QStringLiteral("80"))
{
    // Both lists must hold at least DeckSize entries, since entry i-1 is read for each position i.
    for (int i = 1; i <= DeckSize; ++i) {
        // QDomElement is a handle onto the shared node, so attributes set on this copy land in the
        // document itself.
        QDomElement c = item(q, items::Kart, i);
        c.setAttribute(attr::soru, QString::number(deck[i - 1]));
        c.setAttribute(attr::cevap, answers[i - 1]);
    }
    // A non-const copy of the same node is needed only because setAttribute is not const; the
    // document sees the change.
    QDomElement e = q;
    e.setAttribute(attr::memTime, memTime);
    e.setAttribute(attr::recTime, recTime);
}

// The unshuffled deck 1..52, used as the expected result of a sorted shuffle and as a known deck
// for scoring.
QList<int> ascending()
{
    QList<int> l;
    for (int i = 1; i <= DeckSize; ++i)
        l << i;
    return l;
}

// Turns codes into the decimal texts that cevap holds, so a run answered with these texts is
// answered all right.
QStringList asTexts(const QList<int> &codes)
{
    QStringList l;
    for (int c : codes)
        l << QString::number(c);
    return l;
}

} // namespace

class TestSpeedCardsModel : public QObject {
    Q_OBJECT
private slots:
    // ------------------------------------------------------------- shuffle
    void scriptedDraws_data()
    {
        QTest::addColumn<double>("r");
        QTest::addColumn<bool>("descending");
        QTest::newRow("r = 0 deals in order") << 0.0 << false;
        // With r just under 1, floor(r*m) is m-1 for each pool size m, so each draw takes the
        // highest code left and the deck comes out 52 down to 1.
        QTest::newRow("r just below 1 deals backwards") << std::nextafter(1.0, 0.0) << true;
        QTest::newRow("largest single below 1") << double(0.99999994f) << true;
        // A source that rounded a draw up to 1 still deals from the pool.
        QTest::newRow("a draw of exactly 1") << 1.0 << true;
    }
    void scriptedDraws()
    {
        QFETCH(double, r);
        QFETCH(bool, descending);
        Documents docs;
        ScriptedRandom scripted({r});
        rnd::setSource(&scripted);
        generateQuestions(docs.questions());
        QList<int> want = ascending();
        if (descending)
            std::reverse(want.begin(), want.end());
        // The expected deck holds only if every one of the 52 draws uses r.
        QCOMPARE(soruOf(docs.questions()), want);
    }

    void drawPicksTheRemainingCodeAtFloorRTimesM()
    {
        // The first draw 0.5 of 52 codes deals index 26 (code 27); the second,
        // 0.0, the lowest code left (1); the third, 0.999, the highest (52).
        ScriptedRandom scripted({0.5, 0.0, 0.999, 0.0});
        rnd::setSource(&scripted);
        const QList<int> deck = dealDeck();
        // The fourth draw, 0.0, takes the lowest code still left, which is 2 because 1 was dealt
        // second.
        QCOMPARE(deck.mid(0, 4), (QList<int>{27, 1, 52, 2}));
        rnd::setSource(nullptr);
    }

    void shuffleIsAFreshPermutationAndKeepsTheTimes()
    {
        Documents docs;
        QDomElement q = docs.questions();
        q.setAttribute(attr::memTime, "87.46");
        q.setAttribute(attr::recTime, "120.5");
        // A stale answer at position 5 checks that a new deal clears every cevap while the times
        // set above stay as they were.
        item(q, items::Kart, 5).setAttribute(attr::cevap, "12");
        SeededRandom seeded(7);
        rnd::setSource(&seeded);
        for (int run = 0; run < 20; ++run) {
            generateQuestions(q);
            QList<int> codes = soruOf(q);
            // Sorting and comparing with 1..52 proves a permutation: no code is missing or
            // repeated.
            std::sort(codes.begin(), codes.end());
            QCOMPARE(codes, ascending());
            for (int i = 1; i <= DeckSize; ++i) {
                const QDomElement c = item(q, items::Kart, i);
                QVERIFY(!c.attribute(attr::soru).startsWith('0'));
                QVERIFY(c.hasAttribute(attr::cevap));
                // The cevap attribute must exist but be empty, not be removed.
                QCOMPARE(c.attribute(attr::cevap), QString());
            }
        }
        QCOMPARE(q.attribute(attr::memTime), QStringLiteral("87.46"));
        QCOMPARE(q.attribute(attr::recTime), QStringLiteral("120.5"));
    }

    void everyCodeCanComeFirst()
    {
        // Over many seeded shuffles every code is dealt at position 1 at
        // least once: the draw does not favour part of the pool.
        SeededRandom seeded(99);
        rnd::setSource(&seeded);
        QSet<int> firsts;
        // The source is seeded, so the same 2000 deals repeat on every run; 52 distinct first
        // codes means each code appeared first at least once.
        for (int run = 0; run < 2000; ++run)
            firsts.insert(dealDeck().first());
        rnd::setSource(nullptr);
        QCOMPARE(firsts.size(), DeckSize);
    }

    // ----------------------------------------------------------- rank texts
    void rankTexts_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("system");
        QTest::addColumn<QString>("text");
        // Codes run by suit in blocks of 13 (hearts 1..13, diamonds 14..26, spades 27..39, clubs
        // 40..52), and the rank is (code-1)%13+1; for example, 37 gives 36%13+1 = 11, the jack.
        QTest::newRow("ace of hearts, 1") << 1 << 1 << "1";
        QTest::newRow("ace of hearts, 2") << 1 << 2 << "A";
        QTest::newRow("ten, 1") << 10 << 1 << "10";
        QTest::newRow("ten, 2") << 10 << 2 << "10";
        QTest::newRow("two of spades") << 28 << 1 << "2";
        QTest::newRow("jack of spades, 1") << 37 << 1 << "V";
        QTest::newRow("jack of spades, 2") << 37 << 2 << "J";
        QTest::newRow("queen of diamonds, 1") << 25 << 1 << "D";
        QTest::newRow("queen of diamonds, 2") << 25 << 2 << "Q";
        QTest::newRow("king of clubs, 1") << 52 << 1 << "R";
        QTest::newRow("king of clubs, 2") << 52 << 2 << "K";
        // Any system other than 1 falls back to the A J Q K texts, as 3 and 0 show.
        QTest::newRow("system 3 acts as 2") << 52 << 3 << "K";
        QTest::newRow("system 0 acts as 2") << 14 << 0 << "A";
    }
    void rankTexts()
    {
        QFETCH(int, code);
        QFETCH(int, system);
        QFETCH(QString, text);
        QCOMPARE(rankText(code, system), text);
    }

    void sheetCells_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QPoint>("cell");
        // Cells step 169 pixels across per rank and 267 down per suit: the king (rank 13) sits at
        // 12*169 = 2028, and clubs (the fourth suit) at 3*267 = 801.
        QTest::newRow("ace of hearts") << 1 << QPoint(0, 0);
        QTest::newRow("king of hearts") << 13 << QPoint(2028, 0);
        QTest::newRow("ace of diamonds") << 14 << QPoint(0, 267);
        QTest::newRow("ace of spades") << 27 << QPoint(0, 534);
        QTest::newRow("king of clubs") << 52 << QPoint(2028, 801);
    }
    void sheetCells()
    {
        QFETCH(int, code);
        QFETCH(QPoint, cell);
        QCOMPARE(cardSheetCell(code), cell);
    }

    // ------------------------------------------------------ the recall list
    void listOrder_data()
    {
        QTest::addColumn<int>("listIndex");
        QTest::addColumn<int>("code");
        // The list holds 13 cards per column: index = column*13 + rank-1, with spades in column 0,
        // then hearts, then diamonds; index 12 is therefore the king of spades, 39.
        QTest::newRow("ace of spades tops column 0") << 0 << 27;
        QTest::newRow("ace of hearts tops column 1") << 13 << 1;
        QTest::newRow("ace of diamonds tops column 2") << 26 << 14;
        QTest::newRow("king of clubs ends column 3") << 51 << 52;
        QTest::newRow("king of spades ends column 0") << 12 << 39;
    }
    void listOrder()
    {
        QFETCH(int, listIndex);
        QFETCH(int, code);
        QCOMPARE(listCardCode(listIndex), code);
        // Both directions are checked on each row, so the two mappings must agree.
        QCOMPARE(listIndexOfCard(code), listIndex);
    }

    void listMappingsAreInverse()
    {
        QSet<int> codes;
        for (int L = 0; L < DeckSize; ++L) {
            const int c = listCardCode(L);
            // Every list index must give a valid code, and the set size of 52 rules out two
            // indices sharing a code.
            QVERIFY(isCardCode(c));
            codes.insert(c);
            QCOMPARE(listIndexOfCard(c), L);
        }
        QCOMPARE(codes.size(), DeckSize);
    }

    // -------------------------------------------------------------- settings
    void settingsAreRead()
    {
        Documents docs;
        QDomElement s = settingsElement(SpeedCards);
        // set01 is read as cards per view and set02 as the symbol system; set03 is read as the
        // timer flag, where 1 shows the timer and 2 hides it.
        s.setAttribute("set01", "3");
        s.setAttribute("set02", "2");
        s.setAttribute("set03", "2");
        const Settings st = readSettings();
        QCOMPARE(st.cardsPerView, 3);
        QCOMPARE(st.symbolSystem, 2);
        QCOMPARE(st.timerShown, false);
        s.setAttribute("set03", "1");
        QCOMPARE(readSettings().timerShown, true);
    }

    // --------------------------------------------------------------- scoring
    void score_data()
    {
        QTest::addColumn<int>("rightUpTo");     // positions 1..n answered right
        QTest::addColumn<QList<int>>("wrong");  // positions answered wrong
        QTest::addColumn<QList<int>>("blank");  // positions left empty
        QTest::addColumn<QString>("memTime");
        QTest::addColumn<int>("correctRun");
        QTest::addColumn<QString>("shown");     // score to two decimals

        const QList<int> none;
        // A fully right deck scores 30000 divided by the memorization time: 30000/60 = 500 and
        // 30000/47.13 = 636.54.
        QTest::newRow("all right in 60 s") << 52 << none << none << "60" << 52 << "500";
        QTest::newRow("all right in 47.13 s") << 52 << none << none << "47.13" << 52 << "636.54";
        QTest::newRow("all right after a time-out") << 52 << none << none << "300" << 52 << "100";
        // correctRun counts right answers from position 1 up to the first wrong or empty one;
        // short of 52 the score is correctRun/52*100 and ignores the time, so 26 gives 50 and 28
        // gives 53.85.
        QTest::newRow("27 wrong, rest right") << 52 << QList<int>{27} << none << "60" << 26 << "50";
        QTest::newRow("a correct prefix of 28") << 28 << none << none << "60" << 28 << "53.85";
        QTest::newRow("51 right") << 51 << none << none << "60" << 51 << "98.08";
        QTest::newRow("position 1 wrong") << 52 << QList<int>{1} << none << "60" << 0 << "0";
        QTest::newRow("position 1 a question mark") << 52 << none << QList<int>{1} << "60" << 0 << "0";
        QTest::newRow("nothing placed") << 0 << none << none << "60" << 0 << "0";
        // Mended: a fully right deck with a time that cannot be divided by.
        QTest::newRow("all right, mem_time 0") << 52 << none << none << "0" << 52 << "3000000";
        QTest::newRow("all right, mem_time negative") << 52 << none << none << "-0.2" << 52 << "3000000";
        // A time that is empty, unreadable or infinite leaves a full deck at 100.
        QTest::newRow("all right, mem_time missing") << 52 << none << none << "" << 52 << "100";
        QTest::newRow("all right, mem_time garbage") << 52 << none << none << "abc" << 52 << "100";
        QTest::newRow("all right, mem_time infinite") << 52 << none << none << "inf" << 52 << "100";
        QTest::newRow("not all right, mem_time 0") << 30 << none << none << "0" << 30 << "57.69";
    }
    void score()
    {
        QFETCH(int, rightUpTo);
        QFETCH(QList<int>, wrong);
        QFETCH(QList<int>, blank);
        QFETCH(QString, memTime);
        QFETCH(int, correctRun);
        QFETCH(QString, shown);
        Documents docs;
        const QList<int> deck = ascending();
        QStringList answers;
        for (int p = 1; p <= DeckSize; ++p) {
            // Positions past rightUpTo are left empty, which ends the correct run there.
            QString a = p <= rightUpTo ? QString::number(deck[p - 1]) : QString();
            if (wrong.contains(p))
                a = QString::number(deck[p - 1] % 52 + 1);
            if (blank.contains(p))
                a.clear();
            answers << a;
        }
        writeRun(docs.questions(), deck, answers, memTime);
        const Score s = computeScore(docs.questions());
        QCOMPARE(s.correctRun, correctRun);
        // Every row must give a finite score, including the rows whose time is zero or cannot be
        // read.
        QVERIFY(std::isfinite(s.score));
        QCOMPARE(secondsText(s.score), shown);
    }

    void recallTimeDoesNotChangeTheScore()
    {
        Documents docs;
        writeRun(docs.questions(), ascending(), asTexts(ascending()), "60", "30");
        // Recall time 30 and then 300 must give the same score, since only the memorization time
        // enters the formula.
        const float fast = computeScore(docs.questions()).score;
        docs.questions().setAttribute(attr::recTime, "300");
        QCOMPARE(computeScore(docs.questions()).score, fast);
    }

    void timesReadBackWithTheUsersSeparator()
    {
        Documents docs;
        setDecimalSeparator(",");
        // With a comma separator, 65,3 is read as 65.3, and 30000/65.3 = 459.418 is shown as
        // 459,42.
        writeRun(docs.questions(), ascending(), asTexts(ascending()), "65,3", "87,34");
        const Score s = computeScore(docs.questions());
        QCOMPARE(twoDecimalText(s.memorizationTime), QStringLiteral("65,30"));
        QCOMPARE(twoDecimalText(s.recallTime), QStringLiteral("87,34"));
        QCOMPARE(secondsText(s.score), QStringLiteral("459,42"));
    }

    void twoDecimalTexts_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("65.3") << 65.3 << "65.30";
        QTest::newRow("300") << 300.0 << "300.00";
        QTest::newRow("1") << 1.0 << "1.00";
        // The single-precision value sits just under 87.46 and must still round to 87.46.
        QTest::newRow("single 87.46") << double(87.46f) << "87.46";
        QTest::newRow("0") << 0.0 << "0.00";
    }
    void twoDecimalTexts()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(twoDecimalText(value), text);
    }
};

// The model tests need no widgets, so they run without a GUI application.
QTEST_GUILESS_MAIN(TestSpeedCardsModel)
#include "test_speed_cards_model.moc"
