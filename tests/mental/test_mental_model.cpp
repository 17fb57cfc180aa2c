// The mental calculation papers without windows: problem generation over the
// random source, exact sums, products and roots, the typing rules of the
// answer rows, the marker aids, answer cleaning, digit credit and scores.

#include "categories/mental/model/AdditionModel.h"
#include "categories/mental/model/MultiplicationModel.h"
#include "categories/mental/model/SquareRootModel.h"

#include "core/AppState.h"
#include "core/Documents.h"
#include "core/QuestionNames.h"
#include "platform/NumberText.h"
#include "platform/Random.h"

#include "ModelFixture.h"

#include <QtTest>

#include <cmath>

using namespace tav;
using namespace tav::mental;

namespace {

using test::Documents;

// Reads one attribute of question q on the category's paper element; QDomElement::attribute gives
// an empty string when the attribute is absent, so unset values compare equal to QString().
QString valueOf(int category, int q, const QString &name)
{
    return question(questionElement(category), q).attribute(name);
}

// Decimal addition and multiplication on digit strings, independent of the
// 64-bit arithmetic under test.
QString addDigits(const QString &a, const QString &b)
{
    // Adds from the last character of each string, reading a missing digit of the shorter one as
    // 0, and keeps looping while a carry remains. For example "95" + "7": 5+7=12 writes 2 and
    // carries 1, then 9+0+1=10 writes 0 and carries 1, then the carry alone writes 1, giving
    // "102". Inputs must be digits only, since digitValue of any other character is -1.
    QString r;
    int carry = 0;
    for (int i = 0; i < std::max(a.size(), b.size()) || carry; ++i) {
        const int x = i < a.size() ? a.at(a.size() - 1 - i).digitValue() : 0;
        const int y = i < b.size() ? b.at(b.size() - 1 - i).digitValue() : 0;
        const int s = x + y + carry;
        r.prepend(QChar(u'0' + s % 10));
        carry = s / 10;
    }
    return r;
}

QString mulDigits(const QString &a, const QString &b)
{
    // Schoolbook multiplication with one slot per possible result digit, a.size()+b.size() in all.
    // The product of digit i of a and digit j of b lands in slot i+j+1, so the two last digits
    // meet in the final slot.
    QList<int> acc(a.size() + b.size(), 0);
    for (int i = 0; i < a.size(); ++i)
        for (int j = 0; j < b.size(); ++j)
            acc[i + j + 1] += a.at(i).digitValue() * b.at(j).digitValue();
    // Pushes carries from the last slot towards slot 0. Slot 0 is never reduced mod 10, but it
    // cannot pass 9 because the product fits in a.size()+b.size() digits. Trace for "12" * "34":
    // the slots start as [0,3,10,8], the carry step gives [0,4,0,8], and the text "0408" is
    // trimmed to "408".
    for (int k = acc.size() - 1; k > 0; --k) {
        acc[k - 1] += acc[k] / 10;
        acc[k] %= 10;
    }
    QString r;
    for (int d : acc)
        r.append(QChar(u'0' + d));
    // Strips leading zeros but keeps one digit, so a zero product stays "0" rather than becoming
    // empty.
    while (r.size() > 1 && r.startsWith(QLatin1Char('0')))
        r.remove(0, 1);
    return r;
}

// QStringList::value returns an empty string past the end, so a list shorter than QuestionCount
// leaves the remaining answers empty. The used time is stored as raw text, unparsed, for the
// scorer to read.
void setAnswers(int category, const QStringList &answers, const QString &usedTime)
{
    QDomElement paper = questionElement(category);
    for (int q = 1; q <= QuestionCount; ++q)
        question(paper, q).setAttribute(attr::cevap, answers.value(q - 1));
    paper.setAttribute(attr::usedTime, usedTime);
}

QStringList correctAnswers(int category)
{
    // Collects each question's stored attr::dogrucevap in question order, so index i belongs to
    // question i+1.
    QStringList l;
    for (int q = 1; q <= QuestionCount; ++q)
        l << valueOf(category, q, attr::dogrucevap);
    return l;
}

} // namespace

// Most slots are paired with a _data slot and run once per row. Tests that change the decimal
// separator or the random source put back "." or nullptr at the end, so the next test starts from
// that state.
class TestMentalModel : public QObject {
    Q_OBJECT

private slots:
    // ------------------------------------------------------------ shared

    void round3_data()
    {
        QTest::addColumn<float>("in");
        QTest::addColumn<float>("out");
        // 0.0625 and 0.1875 are exact in binary float, so they are true halfway cases; their
        // expected results show a tie going to the even third decimal.
        QTest::newRow("48.6026") << 48.60263f << 48.603f;
        QTest::newRow("10.000167") << 10.000167f << 10.0f;
        QTest::newRow("half down to even") << 0.0625f << 0.062f;
        QTest::newRow("half up to even") << 0.1875f << 0.188f;
        QTest::newRow("whole") << 720.0f << 720.0f;
    }
    void round3()
    {
        QFETCH(float, in);
        QFETCH(float, out);
        QCOMPARE(tav::mental::round3(in), out);
    }

    void singleText_data()
    {
        // The rows show that whole values print without a decimal part and that fractions drop
        // trailing zeros ("29.95", not "29.950"). The separator follows setDecimalSeparator, as in
        // "104,694".
        QTest::addColumn<float>("value");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("text");
        QTest::newRow("20") << 20.0f << "." << "20";
        QTest::newRow("48.603") << 48.603f << "." << "48.603";
        QTest::newRow("72.904") << 72.904f << "." << "72.904";
        QTest::newRow("29.95") << 29.95f << "." << "29.95";
        QTest::newRow("7") << 7.0f << "." << "7";
        QTest::newRow("0") << 0.0f << "." << "0";
        QTest::newRow("comma") << 104.694f << "," << "104,694";
        QTest::newRow("large") << 600000.0f << "." << "600000";
    }
    void singleText()
    {
        QFETCH(float, value);
        QFETCH(QString, separator);
        QFETCH(QString, text);
        // The decimal separator is process-wide state read by singleText, so it is set per row and
        // put back to "." for the tests that follow.
        setDecimalSeparator(separator);
        QCOMPARE(tav::mental::singleText(value), text);
        setDecimalSeparator(QStringLiteral("."));
    }

    // The answer direction of Additions and Multiplications is the stored
    // text "1" and nothing else: unlike the other rows, it is compared as
    // text, so texts that read as the number 1 mean left to right.
    void answerDirectionIsTheText1_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("rightToLeft");
        QTest::newRow("1") << "1" << true;
        QTest::newRow("2") << "2" << false;
        // Texts that read as the number 1 (" 1", "01", "+1", "1.0") all expect false, which shows
        // the settings readers compare the stored text itself.
        QTest::newRow("space before") << " 1" << false;
        QTest::newRow("space after") << "1 " << false;
        QTest::newRow("leading zero") << "01" << false;
        QTest::newRow("plus sign") << "+1" << false;
        QTest::newRow("1.0") << "1.0" << false;
        QTest::newRow("empty") << "" << false;
    }
    void answerDirectionIsTheText1()
    {
        QFETCH(QString, stored);
        QFETCH(bool, rightToLeft);
        // Each test that touches settings or papers creates its own Documents first;
        // settingsElement and questionElement work on those documents.
        Documents docs;
        // The same text goes into both settings elements, so one row checks the addition reader
        // and the multiplication reader together.
        settingsElement(MentalAddition).setAttribute(settingName(additionRows::Direction), stored);
        settingsElement(MentalMultiplication).setAttribute(settingName(multiplicationRows::Direction), stored);
        QCOMPARE(readAdditionSettings().typeRightToLeft, rightToLeft);
        QCOMPARE(readMultiplicationSettings().typeRightToLeft, rightToLeft);
    }

    void usedTimeText_data()
    {
        QTest::addColumn<float>("value");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("text");
        QTest::newRow("123.45") << 123.45f << "." << "123.45";
        // Unlike singleText, the used time always keeps two decimals: 600 becomes "600.00" and 0.5
        // becomes "0.50".
        QTest::newRow("600") << 600.0f << "." << "600.00";
        QTest::newRow("0.5") << 0.5f << "." << "0.50";
        QTest::newRow("comma") << 412.37f << "," << "412,37";
    }
    void usedTimeText()
    {
        QFETCH(float, value);
        QFETCH(QString, separator);
        QFETCH(QString, text);
        setDecimalSeparator(separator);
        QCOMPARE(tav::mental::usedTimeText(value), text);
        setDecimalSeparator(QStringLiteral("."));
    }

    // A perfect paper never divides by a used time of 0 or less.
    void perfectPaperScoreStaysFinite_data()
    {
        QTest::addColumn<QString>("usedTime");
        // All four rows (zero, negative, empty and non-numeric text) are expected to end with a
        // used time of 0.
        QTest::newRow("zero") << "0";
        QTest::newRow("negative") << "-3";
        QTest::newRow("missing") << "";
        QTest::newRow("not a number") << "abc";
    }
    void perfectPaperScoreStaysFinite()
    {
        QFETCH(QString, usedTime);
        Documents docs;
        // A fixed seed makes the generated problems repeat from run to run. The source is cleared
        // right after generation, so nothing keeps drawing from this local object once it goes out
        // of scope.
        SeededRandom src(1);
        rnd::setSource(&src);
        generateAdditions(questionElement(MentalAddition));
        rnd::setSource(nullptr);
        setAnswers(MentalAddition, correctAnswers(MentalAddition), usedTime);
        const PaperResult r = scoreAdditions(questionElement(MentalAddition));
        // The reported used time stays 0 even though the score is computed as if the time were
        // positive.
        QCOMPARE(r.usedTime, 0.0f);
        QVERIFY(std::isfinite(r.score));
        QCOMPARE(r.score, 600000.0f); // 600 / 0.01 * 10
    }

    // ------------------------------------------------------------ additions

    void exactSum_data()
    {
        // With ten 10-digit numbers, the smallest sum (10 x 1000000000 = 10000000000) and the
        // largest (10 x 9999999999 = 99999999990) both have 11 digits. So every sum has 11 digits,
        // which additionGeneration relies on.
        QTest::addColumn<QStringList>("numbers");
        QTest::addColumn<QString>("sum");
        QTest::newRow("smallest") << QStringList(10, "1000000000") << "10000000000";
        QTest::newRow("largest") << QStringList(10, "9999999999") << "99999999990";
        QTest::newRow("mixed") << QStringList{"1234567890", "9876543210", "5555555555", "1000000001", "9999999999",
                                              "3141592653", "2718281828", "1414213562", "1732050807", "2236067977"}
                               << "38908873482";
    }
    void exactSum()
    {
        QFETCH(QStringList, numbers);
        QFETCH(QString, sum);
        QCOMPARE(tav::mental::exactSum(numbers), sum);
    }

    // Every number has 10 digits and a first digit 1..9, every sum is the
    // exact 11-digit sum, and every answer is emptied.
    void additionGeneration_data()
    {
        // An empty script selects a seeded source. 0.9999999999999999 rounds to the largest double
        // below 1, so the two scripted rows push every draw to the bottom and the top of the
        // range.
        QTest::addColumn<QList<double>>("script");
        QTest::newRow("seeded") << QList<double>();
        QTest::newRow("all lowest") << QList<double>{0.0};
        QTest::newRow("all highest") << QList<double>{0.9999999999999999};
    }
    void additionGeneration()
    {
        QFETCH(QList<double>, script);
        Documents docs;
        // The static_cast gives both arms of the conditional one pointer type. The source is put
        // on the heap so that one pointer can hold either kind.
        RandomSource *src = script.isEmpty() ? static_cast<RandomSource *>(new SeededRandom(77))
                                             : new ScriptedRandom(script);
        rnd::setSource(src);
        QDomElement paper = questionElement(MentalAddition);
        for (int q = 1; q <= QuestionCount; ++q)
            question(paper, q).setAttribute(attr::cevap, "left over");
        generateAdditions(paper);
        // The global source is cleared before the object is deleted, so it never points at freed
        // memory.
        rnd::setSource(nullptr);
        delete src;
        for (int q = 1; q <= QuestionCount; ++q) {
            // The expected sum comes from addDigits, not from exactSum, so the generator is
            // checked against separate arithmetic.
            QString sum = "0";
            for (int j = 1; j <= 10; ++j) {
                const QString n = valueOf(MentalAddition, q, attr::sayi + QString::number(j));
                QCOMPARE(n.size(), 10);
                // A first digit of 1..9 means no leading zero, which keeps each number exactly 10
                // digits.
                QVERIFY(n.at(0) >= QLatin1Char('1') && n.at(0) <= QLatin1Char('9'));
                for (QChar ch : n)
                    QVERIFY(ch.isDigit());
                sum = addDigits(sum, n);
            }
            QCOMPARE(valueOf(MentalAddition, q, attr::dogrucevap), sum);
            QCOMPARE(sum.size(), 11);
            QCOMPARE(valueOf(MentalAddition, q, attr::cevap), QString());
        }
    }

    // The generator is drawn 100 times a problem, the first digit from 9 values.
    void additionDrawsInOrder()
    {
        Documents docs;
        // 1000 values cover 10 questions x 10 numbers x 10 digits. Each number takes exactly 10
        // draws, so every number starts at the 0.05 point of the cycle and comes out the same. The
        // 0.05 offset puts each draw midway between multiples of 0.1.
        QList<double> script;
        for (int i = 0; i < 1000; ++i)
            script << (i % 10) / 10.0 + 0.05; // digits 0.05 .. 0.95
        ScriptedRandom src(script);
        rnd::setSource(&src);
        generateAdditions(questionElement(MentalAddition));
        rnd::setSource(nullptr);
        // First draw 0.05: Int(0.45) + 1 = 1; then 0.15 .. 0.95 give 1 .. 9.
        QCOMPARE(valueOf(MentalAddition, 1, attr::sayi + QString::number(1)), QString("1123456789"));
        // The last number of the last question equals the first number of the first question
        // because the script repeats every 10 draws and each number uses exactly 10.
        QCOMPARE(valueOf(MentalAddition, 10, attr::sayi + QString::number(10)), QString("1123456789"));
    }

    void additionTypingOrder_data()
    {
        // Columns 1..11 hold the digits of the sum. With two columns, right-to-left typing moves
        // one pair at a time leftwards (10, 11, then 8, 9, and so on) and ends alone at 1.
        // Left-to-right typing ignores the column count. The repeated last entry of each row shows
        // the end column maps to itself.
        QTest::addColumn<int>("columns");
        QTest::addColumn<bool>("rightToLeft");
        QTest::addColumn<int>("start");
        QTest::addColumn<QList<int>>("order");
        QTest::newRow("one, right to left") << 1 << true << 11 << QList<int>{11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 1};
        QTest::newRow("two, right to left") << 2 << true << 10 << QList<int>{10, 11, 8, 9, 6, 7, 4, 5, 2, 3, 1, 1};
        QTest::newRow("one, left to right") << 1 << false << 1 << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 11};
        QTest::newRow("two, left to right") << 2 << false << 1 << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 11};
        QTest::newRow("three moves nothing") << 3 << true << 11 << QList<int>{11, 11};
    }
    void additionTypingOrder()
    {
        QFETCH(int, columns);
        QFETCH(bool, rightToLeft);
        QFETCH(int, start);
        QFETCH(QList<int>, order);
        // additionCursorColumn on an empty answer must give the starting column; std::min leaves
        // start unchanged because every row starts at 11 or below.
        QCOMPARE(additionCursorColumn(QString(), columns, rightToLeft), std::min(start, 11));
        QList<int> seen{start};
        int c = start;
        // Calls additionNextColumn from the start until the walk is as long as the expected list.
        while (seen.size() < order.size()) {
            c = additionNextColumn(c, columns, rightToLeft);
            seen << c;
        }
        QCOMPARE(seen, order);
    }

    void additionHighlight_data()
    {
        // In these rows, right-to-left pairs are (0,1), (2,3) .. (10,11), so column 1 is paired
        // with the margin column 0. Left-to-right pairs are (1,2) .. (9,10), and column 11 stands
        // alone. With one column only the cursor is highlighted.
        QTest::addColumn<int>("columns");
        QTest::addColumn<bool>("rightToLeft");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<QList<int>>("highlighted");
        QTest::newRow("one") << 1 << true << 7 << QList<int>{7};
        QTest::newRow("rtl even") << 2 << true << 10 << QList<int>{10, 11};
        QTest::newRow("rtl odd") << 2 << true << 11 << QList<int>{10, 11};
        QTest::newRow("rtl column 1 with the margin") << 2 << true << 1 << QList<int>{0, 1};
        QTest::newRow("ltr odd") << 2 << false << 3 << QList<int>{3, 4};
        QTest::newRow("ltr even") << 2 << false << 4 << QList<int>{3, 4};
        QTest::newRow("ltr 11 alone") << 2 << false << 11 << QList<int>{11};
    }
    void additionHighlight()
    {
        QFETCH(int, columns);
        QFETCH(bool, rightToLeft);
        QFETCH(int, cursor);
        QFETCH(QList<int>, highlighted);
        QCOMPARE(additionHighlightColumns(cursor, columns, rightToLeft), highlighted);
    }

    void additionCursorOnShow_data()
    {
        // In right-to-left rows the cursor goes left of the group holding the leftmost filled
        // cell. Leftmost 7 with one column gives 6. Leftmost 8 with two columns gives 6 although
        // column 9 is still empty. Leftmost 2 gives 1. A full row returns to the starting column,
        // and eleven blanks count as untouched.
        QTest::addColumn<QString>("cevap");
        QTest::addColumn<int>("columns");
        QTest::addColumn<bool>("rightToLeft");
        QTest::addColumn<int>("cursor");
        // cevap holds the 11 cells, a blank for an empty one.
        QTest::newRow("untouched, one rtl") << "" << 1 << true << 11;
        QTest::newRow("untouched, two rtl") << "" << 2 << true << 10;
        QTest::newRow("untouched, ltr") << "" << 2 << false << 1;
        QTest::newRow("five typed from the right") << "      12345" << 1 << true << 6;
        QTest::newRow("10, 11 and 8 typed") << "       4 12" << 2 << true << 6;
        QTest::newRow("two rtl, pos 2 goes to 1") << " 1234567890" << 2 << true << 1;
        QTest::newRow("full, one rtl") << "12345678901" << 1 << true << 11;
        QTest::newRow("full, two rtl") << "12345678901" << 2 << true << 10;
        QTest::newRow("ltr partial") << "123        " << 1 << false << 4;
        QTest::newRow("ltr full goes to 2") << "12345678901" << 1 << false << 2;
        QTest::newRow("erased to blanks") << "           " << 1 << true << 11;
    }
    void additionCursorOnShow()
    {
        QFETCH(QString, cevap);
        QFETCH(int, columns);
        QFETCH(bool, rightToLeft);
        QFETCH(int, cursor);
        QCOMPARE(additionCursorColumn(cevap, columns, rightToLeft), cursor);
    }

    void additionScore_data()
    {
        // With all ten right, the shown score fits 600 divided by the used time, times 10: 300 s
        // gives 20, 57.31 s gives 104.694, and 599.99 s gives 10.000167, shown as 10. With any
        // answer wrong it is the plain count, so nine right in 12.5 s shows 9.
        QTest::addColumn<int>("wrong");       // how many answers are spoiled
        QTest::addColumn<QString>("usedTime");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("shown");
        QTest::newRow("all right in 300 s") << 0 << "300" << "." << "20";
        QTest::newRow("all right in 123.45 s") << 0 << "123.45" << "." << "48.603";
        QTest::newRow("all right in 599.99 s") << 0 << "599.99" << "." << "10";
        QTest::newRow("all right in 600 s") << 0 << "600" << "." << "10";
        QTest::newRow("all right in 57.31 s") << 0 << "57.31" << "." << "104.694";
        // The used time is typed with a comma here, so the time is read with the current separator
        // as well as printed with it.
        QTest::newRow("comma locale") << 0 << "123,45" << "," << "48,603";
        QTest::newRow("nine right") << 1 << "12.5" << "." << "9";
        QTest::newRow("none right") << 10 << "600" << "." << "0";
    }
    void additionScore()
    {
        QFETCH(int, wrong);
        QFETCH(QString, usedTime);
        QFETCH(QString, separator);
        QFETCH(QString, shown);
        Documents docs;
        setDecimalSeparator(separator);
        SeededRandom src(5);
        rnd::setSource(&src);
        generateAdditions(questionElement(MentalAddition));
        rnd::setSource(nullptr);
        QStringList answers = correctAnswers(MentalAddition);
        // Spoils the first `wrong` answers, which keeps question 1 among them in every row that
        // checks it.
        for (int i = 0; i < wrong; ++i)
            answers[i] = QString(11, QLatin1Char(' ')); // typed and erased: blanks
        setAnswers(MentalAddition, answers, usedTime);
        const PaperResult r = scoreAdditions(questionElement(MentalAddition));
        QCOMPARE(r.correct, 10 - wrong);
        // Comparing through singleText checks the rounding and the separator along with the value.
        QCOMPARE(tav::mental::singleText(r.score), shown);
        if (wrong > 0)
            QCOMPARE(valueOf(MentalAddition, 1, attr::cevap), QString()); // blanks removed
    }

    // An answer with an empty cell is stored closed up and is wrong; an
    // untouched answer stays empty.
    void additionAnswerCleaning()
    {
        Documents docs;
        SeededRandom src(9);
        rnd::setSource(&src);
        generateAdditions(questionElement(MentalAddition));
        rnd::setSource(nullptr);
        QStringList answers = correctAnswers(MentalAddition);
        // answers[2] is question 3. Replacing its fifth character with a space leaves one empty
        // cell inside the answer.
        const QString right = answers[2];
        answers[2] = right.left(4) + " " + right.mid(5);
        answers[3] = QString();
        setAnswers(MentalAddition, answers, "100");
        const PaperResult r = scoreAdditions(questionElement(MentalAddition));
        // Questions 3 and 4 are wrong, so 8 are right. Because the paper is not perfect, the score
        // is the count 8 and the 100 s used time does not enter it.
        QCOMPARE(r.correct, 8);
        QCOMPARE(r.score, 8.0f);
        // The stored answer has the gap removed and is one character shorter than the correct
        // answer.
        QCOMPARE(valueOf(MentalAddition, 3, attr::cevap), right.left(4) + right.mid(5));
        QCOMPARE(valueOf(MentalAddition, 4, attr::cevap), QString());
    }

    // ------------------------------------------------------------ multiplications

    void exactProduct_data()
    {
        // Two 8-digit operands give 15 or 16 digits: 10000000² = 10^14 has 15 digits and 99999999²
        // has 16. 94906267² is above 2^53 = 9007199254740992 and is odd, so a double cannot hold
        // it exactly.
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<QString>("product");
        QTest::newRow("smallest") << "10000000" << "10000000" << "100000000000000";
        QTest::newRow("largest") << "99999999" << "99999999" << "9999999800000001";
        QTest::newRow("above 2^53") << "94906267" << "94906267" << "9007199515875289";
        QTest::newRow("mixed") << "12345678" << "87654321" << "1082152022374638";
    }
    void exactProduct()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(QString, product);
        QCOMPARE(tav::mental::exactProduct(a, b), product);
        // The helper is checked against the same table, so a fault in mulDigits would show up here
        // before multiplicationGeneration relies on it.
        QCOMPARE(mulDigits(a, b), product);
    }

    void multiplicationGeneration()
    {
        Documents docs;
        // Three seeds regenerate the same paper in one Documents. Question 4's answer is set again
        // on each pass, so every pass checks that generation clears answers.
        for (std::uint64_t seed : {1u, 2u, 3u}) {
            SeededRandom src(seed);
            rnd::setSource(&src);
            QDomElement paper = questionElement(MentalMultiplication);
            question(paper, 4).setAttribute(attr::cevap, "123");
            generateMultiplications(paper);
            rnd::setSource(nullptr);
            for (int q = 1; q <= QuestionCount; ++q) {
                const QString a = valueOf(MentalMultiplication, q, attr::sayi + QString::number(1));
                const QString b = valueOf(MentalMultiplication, q, attr::sayi + QString::number(2));
                QCOMPARE(a.size(), 8);
                QCOMPARE(b.size(), 8);
                // Operands with no leading zero are at least 10^7, so their product is between
                // 10^14 and below 10^16, that is, 15 or 16 digits.
                QVERIFY(a.at(0) != QLatin1Char('0') && b.at(0) != QLatin1Char('0'));
                const QString p = valueOf(MentalMultiplication, q, attr::dogrucevap);
                QCOMPARE(p, mulDigits(a, b));
                QVERIFY(p.size() == 15 || p.size() == 16);
                QCOMPARE(valueOf(MentalMultiplication, q, attr::cevap), QString());
            }
        }
    }

    void cleanProduct_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("clean");
        // Cleaning removes spaces and leading zeros only. A text of only zeros becomes empty, and
        // inner zeros such as those in "10 05" stay.
        QTest::newRow("leading zero") << "0123456789012345" << "123456789012345";
        QTest::newRow("gap closes") << "12 34" << "1234";
        QTest::newRow("zeros only") << "0000" << "";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("inner zero kept") << "10 05" << "1005";
    }
    void cleanProduct()
    {
        QFETCH(QString, stored);
        QFETCH(QString, clean);
        QCOMPARE(tav::mental::cleanProduct(stored), clean);
    }

    void multiplicationScore_data()
    {
        QTest::addColumn<int>("wrong");
        QTest::addColumn<QString>("usedTime");
        QTest::addColumn<QString>("shown");
        // With all ten right the rows fit 900 divided by the used time, times 10 (450 s gives 20,
        // 300.5 s gives 29.95). With one wrong the score is the count, 9.
        QTest::newRow("all right in 900 s") << 0 << "900" << "10";
        QTest::newRow("all right in 450 s") << 0 << "450" << "20";
        QTest::newRow("all right in 300.50 s") << 0 << "300.5" << "29.95";
        QTest::newRow("all right in 123.45 s") << 0 << "123.45" << "72.904";
        QTest::newRow("nine right in 100 s") << 1 << "100" << "9";
    }
    void multiplicationScore()
    {
        QFETCH(int, wrong);
        QFETCH(QString, usedTime);
        QFETCH(QString, shown);
        Documents docs;
        SeededRandom src(11);
        rnd::setSource(&src);
        generateMultiplications(questionElement(MentalMultiplication));
        rnd::setSource(nullptr);
        QStringList answers = correctAnswers(MentalMultiplication);
        // A leading zero, and the first cell left empty, are still right.
        answers[5] = "0" + answers[5];
        answers[6] = " " + answers[6];
        for (int i = 0; i < wrong; ++i)
            answers[i] = "0000";
        setAnswers(MentalMultiplication, answers, usedTime);
        const PaperResult r = scoreMultiplications(questionElement(MentalMultiplication));
        QCOMPARE(r.correct, 10 - wrong);
        QCOMPARE(tav::mental::singleText(r.score), shown);
        // After scoring, question 6 is stored without its leading zero and equals its correct
        // answer.
        QCOMPARE(valueOf(MentalMultiplication, 6, attr::cevap), valueOf(MentalMultiplication, 6, attr::dogrucevap));
    }

    void multiplicationCursor_data()
    {
        QTest::addColumn<QString>("cevap");
        QTest::addColumn<bool>("rightToLeft");
        QTest::addColumn<int>("format");
        QTest::addColumn<int>("cursor");
        // Format 1 uses columns 1..16; format 2 starts left-to-right at 19 and right-to-left at
        // 34, also 16 columns. Left-to-right the cursor follows the text length, not a gap ("1 3"
        // gives 4, five typed in format 2 gives 24). A full row in left-to-right goes to the
        // second column.
        QTest::newRow("empty rtl 1") << "" << true << 1 << 16;
        QTest::newRow("empty rtl 2") << "" << true << 2 << 34;
        QTest::newRow("empty ltr 1") << "" << false << 1 << 1;
        QTest::newRow("empty ltr 2") << "" << false << 2 << 19;
        QTest::newRow("15 digits rtl 1") << "123456789012345" << true << 1 << 1;
        QTest::newRow("16 digits rtl 1") << "1234567890123456" << true << 1 << 16;
        QTest::newRow("16 digits rtl 2") << "1234567890123456" << true << 2 << 34;
        QTest::newRow("16 digits ltr 1") << "1234567890123456" << false << 1 << 2;
        QTest::newRow("16 digits ltr 2") << "1234567890123456" << false << 2 << 19;
        QTest::newRow("gap ltr") << "1 3" << false << 1 << 4;
        QTest::newRow("5 ltr 2") << "12345" << false << 2 << 24;
    }
    void multiplicationCursor()
    {
        QFETCH(QString, cevap);
        QFETCH(bool, rightToLeft);
        QFETCH(int, format);
        QFETCH(int, cursor);
        QCOMPARE(multiplicationCursorColumn(cevap, rightToLeft, format), cursor);
    }

    // Sixteen steps from no marker: {0}, {0,1} .. {0..7}, {1..7} .. {7}, {}.
    void digitMarkerSteps()
    {
        // toggleDigit(-1) is a step with no chosen marker. In the rows here it sets the lowest
        // clear marker until marker 7 is set, then clears the lowest set one: 8 steps grow the set
        // from {0} and 8 shrink it to empty.
        MarkerState m;
        QList<QList<int>> seen;
        for (int i = 0; i < 16; ++i) {
            m.toggleDigit(-1);
            QList<int> set;
            for (int k = 0; k < 8; ++k)
                if (m.digit[k])
                    set << k;
            seen << set;
        }
        QList<QList<int>> expected;
        for (int n = 1; n <= 8; ++n) {
            QList<int> s;
            for (int k = 0; k < n; ++k)
                s << k;
            expected << s;
        }
        for (int low = 1; low <= 8; ++low) {
            QList<int> s;
            for (int k = low; k < 8; ++k)
                s << k;
            expected << s;
        }
        QCOMPARE(seen, expected);
    }

    // Clicks set any pattern; stepping continues from it.
    void digitMarkerClicksThenSteps()
    {
        MarkerState m;
        m.toggleDigit(3);
        m.toggleDigit(0);
        QVERIFY(m.digit[0] && m.digit[3]);
        m.toggleDigit(-1); // lowest clear: 1
        QVERIFY(m.digit[1]);
        m.toggleDigit(7);
        // Before this step the set is {0,1,3,7}, so the step clears 0 and leaves {1,3,7}.
        m.toggleDigit(-1); // marker 7 set: the lowest set is cleared
        QVERIFY(!m.digit[0] && m.digit[1] && m.digit[3] && m.digit[7]);
        m.toggleDigit(3); // clicking a set marker clears it
        QVERIFY(!m.digit[3]);
    }

    // Markers {0, 1, 2}: / fills (5, 15), (6, 14), (7, 13), then wraps.
    void optionSteps()
    {
        MarkerState m;
        for (int i = 0; i < 3; ++i)
            m.toggleDigit(-1);
        // Under three markers each stepped option is paired with the option that sums with it to
        // 20. The fourth step returns to the first pair.
        const QList<QPair<int, int>> pairs{{5, 15}, {6, 14}, {7, 13}, {5, 15}};
        for (const auto &p : pairs) {
            QCOMPARE(m.selectOption(-1), p.first);
            QList<int> filled;
            for (int j = 0; j < 16; ++j)
                if (m.optionFilled[j])
                    filled << j;
            QCOMPARE(filled, (QList<int>{p.first, p.second}));
        }
        // A click on option 13 fills it and its partner 7.
        QCOMPARE(m.selectOption(13), 13);
        QVERIFY(m.optionFilled[13] && m.optionFilled[7]);
        // Any change of a digit marker empties the options.
        m.toggleDigit(-1);
        for (int j = 0; j < 16; ++j)
            QVERIFY(!m.optionFilled[j]);
    }

    void optionSinglePairAndNone()
    {
        MarkerState m;
        QCOMPARE(m.selectOption(-1), -1); // no marker: nothing
        m.toggleDigit(2);
        // Partners depend on the markers: with marker 2 alone, option 5 pairs with 13, not with 15
        // as under {0,1,2}.
        QVERIFY(m.optionVisible(5) && m.optionVisible(13));
        QVERIFY(!m.optionVisible(4));
        QCOMPARE(m.selectOption(-1), 5);
        QVERIFY(m.optionFilled[5] && m.optionFilled[13]);
        QCOMPARE(m.selectOption(-1), 5); // a single pair wraps onto itself
        QVERIFY(m.optionFilled[5] && m.optionFilled[13]);
        // A click on a hidden option returns -1, the same as a step with no markers.
        QCOMPARE(m.selectOption(4), -1);  // hidden: nothing
    }

    // ------------------------------------------------------------ square roots

    void squareRootAnswer_data()
    {
        QTest::addColumn<int>("radicand");
        QTest::addColumn<QString>("answer");
        // Radicands have six digits. The answer keeps three integer digits and five decimals,
        // rounded rather than truncated: the root of 100000, 316.2277660, gives 316.22777.
        QTest::newRow("100000") << 100000 << "316.22777";
        QTest::newRow("999999") << 999999 << "999.99950";
        QTest::newRow("100489") << 100489 << "317.00000";
        QTest::newRow("250000") << 250000 << "500.00000";
        QTest::newRow("999998") << 999998 << "999.99900";
    }
    void squareRootAnswer()
    {
        QFETCH(int, radicand);
        QFETCH(QString, answer);
        // The comma is set before the call, so a "." in the result shows the answer ignores the
        // locale separator.
        setDecimalSeparator(QStringLiteral(","));
        QCOMPARE(tav::mental::squareRootAnswer(radicand), answer); // "." in any locale
        setDecimalSeparator(QStringLiteral("."));
    }

    // The reference is the double root rounded to 9 decimals: 999998's lies
    // one unit above the true root's (999.998999999).
    void referenceRoot_data()
    {
        QTest::addColumn<int>("radicand");
        QTest::addColumn<qint64>("nanos");
        // The expected values are the root times 10^9, rounded: 316.227766017 for 100000, and
        // 999.999499999875 rounding up to 999999500000 for 999999.
        QTest::newRow("100000") << 100000 << qint64(316227766017);
        QTest::newRow("999999") << 999999 << qint64(999999500000);
        QTest::newRow("999500") << 999500 << qint64(999749968742);
        QTest::newRow("960000") << 960000 << qint64(979795897113);
        QTest::newRow("999998") << 999998 << qint64(999999000000);
    }
    void referenceRoot()
    {
        QFETCH(int, radicand);
        QFETCH(qint64, nanos);
        QCOMPARE(qint64(roundedRoot(radicand, 9)), nanos);
    }

    void digitCredit_data()
    {
        QTest::addColumn<int>("radicand");
        QTest::addColumn<QString>("cevap");
        // typed counts filled cells up to the first gap ("316.22_77" counts 5) and is 0 when the
        // first cell is empty. In the rows, points are digits x (digits+1) / 2: 8 gives 36, 7
        // gives 28, 4 gives 10, 1 gives 1.
        QTest::addColumn<int>("typed");
        QTest::addColumn<int>("digits");
        QTest::addColumn<int>("points");
        QTest::newRow("exact") << 100000 << "316.22777" << 8 << 8 << 36;
        QTest::newRow("truncated") << 100000 << "316.22776" << 8 << 7 << 28;
        QTest::newRow("one above") << 100000 << "316.22778" << 8 << 7 << 28;
        QTest::newRow("seven typed") << 100000 << "316.2277_" << 7 << 6 << 21;
        QTest::newRow("gap") << 100000 << "316.22_77" << 5 << 4 << 10;
        QTest::newRow("integer part") << 100000 << "316._____" << 3 << 3 << 6;
        QTest::newRow("one digit") << 100000 << "3__._____" << 1 << 1 << 1;
        QTest::newRow("nothing") << 100000 << "___._____" << 0 << 0 << 0;
        QTest::newRow("first cell empty") << 100000 << "_16.22777" << 0 << 0 << 0;
        QTest::newRow("999999 below") << 999999 << "999.99949" << 8 << 7 << 28;
        QTest::newRow("999999 band 6") << 999999 << "999.9____" << 4 << 4 << 10;
        QTest::newRow("999999 equality") << 999999 << "999.999__" << 6 << 6 << 21;
        QTest::newRow("999500 band 3") << 999500 << "999._____" << 3 << 3 << 6;
        QTest::newRow("990025 equality") << 990025 << "99_._____" << 2 << 2 << 3;
        QTest::newRow("960000 band 1") << 960000 << "9__._____" << 1 << 1 << 1;
        // 151321 is 389 squared. "4" earns a digit and "3" does not, although 389 starts with 3,
        // so credit follows closeness to the root rather than matching digits.
        QTest::newRow("151321 near") << 151321 << "4__._____" << 1 << 1 << 1;
        QTest::newRow("151321 far") << 151321 << "3__._____" << 1 << 0 << 0;
        // On the double reference 999.999000000 the error 0.00005 is on the
        // threshold of 7 digits; the true root would give 6.
        QTest::newRow("999998 reference") << 999998 << "999.99905" << 8 << 7 << 28;
    }
    void digitCredit()
    {
        QFETCH(int, radicand);
        QFETCH(QString, cevap);
        QFETCH(int, typed);
        QFETCH(int, digits);
        QFETCH(int, points);
        const DigitCredit c = creditSquareRoot(radicand, cevap);
        QCOMPARE(c.typed, typed);
        QCOMPARE(c.digits, digits);
        QCOMPARE(c.points, points);
    }

    // Every possible radicand with its correct answer typed earns 8 digits.
    void everyCorrectAnswerEarnsEightDigits()
    {
        // Checks every radicand from MinRadicand to MaxRadicand and keeps the failure count and
        // the first failing radicand, so one message reports the whole range.
        int failures = 0;
        int first = 0;
        for (int n = MinRadicand; n <= MaxRadicand; ++n) {
            if (creditSquareRoot(n, tav::mental::squareRootAnswer(n)).digits != RootDigits) {
                if (!failures)
                    first = n;
                ++failures;
            }
        }
        QVERIFY2(failures == 0, qPrintable(QStringLiteral("%1 radicands fail, the first %2").arg(failures).arg(first)));
    }

    void squareRootGeneration()
    {
        Documents docs;
        SeededRandom src(21);
        rnd::setSource(&src);
        QDomElement paper = questionElement(MentalSquareRoot);
        // puan on question 1 is set in advance so the test can see that generation clears it along
        // with the answer and the digit count.
        question(paper, 1).setAttribute(attr::puan, "36");
        generateSquareRoots(paper);
        rnd::setSource(nullptr);
        for (int q = 1; q <= QuestionCount; ++q) {
            const QString soru = valueOf(MentalSquareRoot, q, attr::soru);
            // The radicand must be exactly six characters and inside the allowed range; the
            // correct answer must match squareRootAnswer of it.
            QCOMPARE(soru.size(), 6);
            QVERIFY(soru.toInt() >= MinRadicand && soru.toInt() <= MaxRadicand);
            QCOMPARE(valueOf(MentalSquareRoot, q, attr::dogrucevap), tav::mental::squareRootAnswer(soru.toInt()));
            QCOMPARE(valueOf(MentalSquareRoot, q, attr::cevap), UnansweredRoot);
            QCOMPARE(valueOf(MentalSquareRoot, q, attr::hanesayisi), QString());
            QCOMPARE(valueOf(MentalSquareRoot, q, attr::puan), QString());
        }
    }

    void squareRootScore_data()
    {
        QTest::addColumn<QString>("lastAnswer"); // "" for the correct one
        QTest::addColumn<QString>("usedTime");
        QTest::addColumn<QString>("shown");
        // A perfect paper of 360 points is scaled by 900 divided by the used time (450 s gives
        // 720). Otherwise the plain sum 9 x 36 + 28 = 352 is shown, whatever the used time.
        QTest::newRow("360 points in 450 s") << "" << "450" << "720";
        QTest::newRow("360 points in 900 s") << "" << "900" << "360";
        QTest::newRow("352 points") << "7 digits" << "100" << "352";
    }
    void squareRootScore()
    {
        QFETCH(QString, lastAnswer);
        QFETCH(QString, usedTime);
        QFETCH(QString, shown);
        Documents docs;
        // No random source is used: every question gets radicand 100000 and the answer 316.22777,
        // worth 36 points.
        QDomElement paper = questionElement(MentalSquareRoot);
        QStringList answers;
        for (int q = 1; q <= QuestionCount; ++q) {
            question(paper, q).setAttribute(attr::soru, "100000");
            answers << "316.22777";
        }
        // Any non-empty lastAnswer makes question 10 read 316.22776, which is 7 digits and 28
        // points.
        if (!lastAnswer.isEmpty())
            answers[9] = "316.22776";
        setAnswers(MentalSquareRoot, answers, usedTime);
        const PaperResult r = scoreSquareRoots(paper);
        QCOMPARE(tav::mental::singleText(r.score), shown);
        // Scoring writes the digit count and the points back onto each question as text.
        QCOMPARE(valueOf(MentalSquareRoot, 1, attr::hanesayisi), QString("8"));
        QCOMPARE(valueOf(MentalSquareRoot, 1, attr::puan), QString("36"));
        QCOMPARE(valueOf(MentalSquareRoot, 10, attr::puan), lastAnswer.isEmpty() ? QString("36") : QString("28"));
    }

    void squareRootCursor_data()
    {
        QTest::addColumn<QString>("cevap");
        QTest::addColumn<int>("cursor");
        // The cursor column is 9 plus the number of filled cells, plus 1 once three are filled to
        // step over the point (five filled gives 15). A gap counts by filled cells: four filled
        // gives 14. All eight filled returns to 9.
        QTest::newRow("none") << "___._____" << 9;
        QTest::newRow("two") << "31_._____" << 11;
        QTest::newRow("three jumps the point") << "316._____" << 13;
        QTest::newRow("five") << "316.22___" << 15;
        QTest::newRow("gap: by count") << "3_6.22___" << 14;
        QTest::newRow("all eight") << "316.22777" << 9;
    }
    void squareRootCursor()
    {
        QFETCH(QString, cevap);
        QFETCH(int, cursor);
        QCOMPARE(squareRootCursorColumn(cevap), cursor);
    }
};

// Runs the tests with a QCoreApplication and no GUI. The .moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestMentalModel)
#include "test_mental_model.moc"
