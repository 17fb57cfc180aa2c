// Rounding, number texts, clock and random services.
#include "platform/Clock.h"
#include "platform/NumberText.h"
#include "platform/Random.h"
#include "platform/Rounding.h"

#include <QtTest>

using namespace tav;

class TestPlatform : public QObject {
    Q_OBJECT
private slots:
    // Ties go to the even neighbour on both signs (2.5 gives 2, 3.5 gives 4, -2.5 gives -2), while
    // values off the half, such as 0.49, 0.51 and -2.6, round to the nearest whole.
    void nearestEven_data()
    {
        QTest::addColumn<double>("in");
        QTest::addColumn<double>("out");
        QTest::newRow("0.5") << 0.5 << 0.0;
        QTest::newRow("1.5") << 1.5 << 2.0;
        QTest::newRow("2.5") << 2.5 << 2.0;
        QTest::newRow("3.5") << 3.5 << 4.0;
        QTest::newRow("422.5 logo") << 422.5 << 422.0;
        QTest::newRow("59.5 clock") << 59.5 << 60.0;
        QTest::newRow("0.49") << 0.49 << 0.0;
        QTest::newRow("0.51") << 0.51 << 1.0;
        QTest::newRow("-0.5") << -0.5 << 0.0;
        QTest::newRow("-1.5") << -1.5 << -2.0;
        QTest::newRow("-2.5") << -2.5 << -2.0;
        QTest::newRow("-2.6") << -2.6 << -3.0;
    }
    void nearestEven()
    {
        QFETCH(double, in);
        QFETCH(double, out);
        QCOMPARE(tav::nearestEven(in), out);
    }

    // Only exact binary halves are ties at the second decimal: 0.125 and 0.375 are exact doubles
    // and go to the even digit, 0.12 and 0.38.
    void round2_data()
    {
        QTest::addColumn<double>("in");
        QTest::addColumn<double>("out");
        QTest::newRow("87.456") << 87.456 << 87.46;
        QTest::newRow("87.344") << 87.344 << 87.34;
        QTest::newRow("exact half down 0.125") << 0.125 << 0.12;
        QTest::newRow("exact half up 0.375") << 0.375 << 0.38;
        QTest::newRow("2.5 stays") << 2.5 << 2.5;
        QTest::newRow("not a half 87.345") << 87.345 << 87.34; // the double is 87.34499...
        QTest::newRow("negative half -0.125") << -0.125 << -0.12;
        QTest::newRow("whole") << 300.0 << 300.0;
    }
    void round2()
    {
        QFETCH(double, in);
        QFETCH(double, out);
        QCOMPARE(tav::round2(in), out);
    }

    // Each row is a decimal separator, a value and the exact text expected: no group separator, no
    // exponent and no minus sign on zero.
    void numberTexts_data()
    {
        QTest::addColumn<QString>("sep");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("point") << "." << 87.46 << "87.46";
        QTest::newRow("comma") << "," << 87.46 << "87,46";
        QTest::newRow("whole") << "," << 300.0 << "300";
        QTest::newRow("one decimal") << "." << 0.5 << "0.5";
        QTest::newRow("no group separator") << "," << 12345.5 << "12345,5";
        QTest::newRow("no exponent") << "." << 0.01 << "0.01";
        QTest::newRow("no minus zero") << "." << -0.0 << "0";
    }
    void numberTexts()
    {
        QFETCH(QString, sep);
        QFETCH(double, value);
        QFETCH(QString, text);
        // The decimal separator is shared state read by numberText and parseNumber, so it is set
        // before both and put back to a point afterwards for the slots that follow.
        setDecimalSeparator(sep);
        QCOMPARE(numberText(value), text);
        // What the program writes reads back to the same value.
        QCOMPARE(parseNumber(text).value(), value == 0.0 ? 0.0 : value);
        setDecimalSeparator(QStringLiteral("."));
    }

    void secondsTextRoundsToTwoDecimals()
    {
        setDecimalSeparator(QStringLiteral(","));
        QCOMPARE(secondsText(87.456), QStringLiteral("87,46"));
        QCOMPARE(secondsText(87.344), QStringLiteral("87,34"));
        QCOMPARE(secondsText(1.0), QStringLiteral("1"));
        setDecimalSeparator(QStringLiteral("."));
    }

    void parseRejectsGarbage()
    {
        // parseNumber gives an empty optional for empty, letter and "nan" texts; numberOr then
        // falls back to its second argument.
        QVERIFY(!parseNumber(QString()).has_value());
        QVERIFY(!parseNumber(QStringLiteral("abc")).has_value());
        QVERIFY(!parseNumber(QStringLiteral("nan")).has_value());
        QCOMPARE(numberOr(QStringLiteral("x"), 300.0), 300.0);
    }

    void twoDigits()
    {
        QCOMPARE(tav::twoDigits(5), QStringLiteral("05"));
        QCOMPARE(tav::twoDigits(60), QStringLiteral("60"));
        QCOMPARE(tav::twoDigits(0), QStringLiteral("00"));
    }

    void stageClockStartsHalfASecondLate()
    {
        // Trace: the start time is 86399.9 + 0.5 = 86400.4; after 0.3 the clock reads 86400.2,
        // still 0.2 before the start; after another 0.2 the difference rounds to 0, and after 60
        // more to 60.
        ManualClock mc(86399.9); // just before midnight: a monotonic clock does not wrap
        clock::setSource(&mc);
        const double start = clock::stageStartTime();
        QCOMPARE(start, 86399.9 + 0.5);
        mc.advance(0.3);
        QVERIFY(clock::now() - start < 0); // still in the start delay
        mc.advance(0.2);
        // round2 absorbs the small error left by adding 0.3 and 0.2 to 86399.9.
        QCOMPARE(tav::round2(clock::now() - start), 0.0);
        mc.advance(60);
        QCOMPARE(tav::round2(clock::now() - start), 60.0);
        // With no manual source set, now() reads a running clock, and two reads in a row must not
        // go backwards.
        clock::setSource(nullptr);
        const double a = clock::now();
        const double b = clock::now();
        QVERIFY(b >= a);
    }

    void randomSources()
    {
        // Two sources with the same seed must give the same sequence, every value in [0, 1).
        SeededRandom s1(42), s2(42);
        for (int i = 0; i < 100; ++i) {
            const double v = s1.next();
            QCOMPARE(v, s2.next());
            QVERIFY(v >= 0.0 && v < 1.0);
        }
        // The scripted values run in a loop: 0.0 gives 0 and 0.999999 gives 51, the lowest and
        // highest results of below(52), and the third call starts the list again.
        ScriptedRandom sc({0.0, 0.999999});
        rnd::setSource(&sc);
        QCOMPARE(rnd::below(52), 0);
        QCOMPARE(rnd::below(52), 51);
        QCOMPARE(rnd::below(52), 0); // starts again
        // Back on the default source, 1000 draws of below(7) must all fall in 0 to 6.
        rnd::setSource(nullptr);
        for (int i = 0; i < 1000; ++i) {
            const int v = rnd::below(7);
            QVERIFY(v >= 0 && v < 7);
        }
    }
};

QTEST_GUILESS_MAIN(TestPlatform)
#include "test_platform.moc"
