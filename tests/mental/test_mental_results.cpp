// The three mental results windows on the real main window, opened on a run
// written into the question document: their layouts, the score panel and the
// review tables with right, wrong and empty answers.

#include "MentalTestSupport.h"

#include "categories/mental/model/AdditionModel.h"
#include "categories/mental/model/MultiplicationModel.h"
#include "categories/mental/model/SquareRootModel.h"
#include "categories/mental/ui/MentalPictures.h"
#include "categories/mental/ui/frmMentalSquareRoot_Fin.h"
#include "platform/Random.h"

using namespace tav;
using namespace tav::test;
using namespace tav::mental;

namespace {

// Builds the results window of one category from a run written straight into the question
// document. The problems are drawn, every question gets the answer the lambda returns, and the
// paper gets usedTime. Only then is the main window switched to ResultsScreen, so the window reads
// a finished run.
struct ResultsRun {
    ProgramFixture f;
    // Kept so that valueOf can find the same question element after construction.
    int category;
    // A QPointer, and qobject_cast in the constructor gives null when the stage is not a
    // MentalResultsWindow, so each test checks r before using it.
    QPointer<MentalResultsWindow> r;

    // answers(q) gives the cevap of question q (1..10) once the problems are drawn.
    ResultsRun(int cat, const std::function<QString(int)> &answers, const QString &usedTime,
               QSize screen = QSize(1280, 800))
        : category(cat)
    {
        // The program must be running before a category can be clicked and its question element
        // filled.
        f.start(screen);
        f.clickCategory(cat);
        // Drawing comes first because the answers lambda reads each question's dogrucevap, which
        // exists only once the problems are generated.
        QDomElement paper = questionElement(cat);
        if (cat == MentalAddition)
            generateAdditions(paper);
        else if (cat == MentalMultiplication)
            generateMultiplications(paper);
        else
            generateSquareRoots(paper);
        // Questions run from 1 to QuestionCount. Each gets the lambda's text unchanged, spaces and
        // underscores included, so the tests see how the window itself handles them.
        for (int q = 1; q <= QuestionCount; ++q)
            question(paper, q).setAttribute(attr::cevap, answers(q));
        paper.setAttribute(attr::usedTime, usedTime);
        // The current screen's objects are hidden before currentScreen changes and the new screen
        // is laid out; ekranObjeleriAyarla then builds the results window from the document as
        // written above.
        f.main()->ekranObjeleriGizle();
        app().currentScreen = ResultsScreen;
        f.main()->ekranObjeleriAyarla();
        r = qobject_cast<MentalResultsWindow *>(f.stage());
        // Settled once more so that pending events run before any geometry, cell or score is read.
        ProgramFixture::settle();
    }
    // Puts the decimal separator back to "." after each run, so that a run which changed it does
    // not alter the next test's expected texts.
    ~ResultsRun() { setDecimalSeparator(QStringLiteral(".")); }

    // Reads the document afresh on each call, so it returns what the window left there, for
    // example question 7's cevap after the window has read it.
    QString valueOf(int q, const QString &name) const
    {
        return question(questionElement(category), q).attribute(name);
    }
    QString correct(int q) const { return valueOf(q, attr::dogrucevap); }
    // Row 1 of gScore holds the score in column 0, the "Used Time (sec.) : " label in column 1 and
    // the time in column 2.
    QString scoreText() const { return control<CellGrid>(r, "gScore")->textMatrix(1, 0); }
    QString timeText() const { return control<CellGrid>(r, "gScore")->textMatrix(1, 2); }
    // A cell with no picture gives a null image; that is how the tests tell that no tick is drawn.
    QImage picture(int row, int col) const
    {
        return control<CellGrid>(r, "gTumSorular")->cell(CellGrid::CellPicture, row, col).value<QPixmap>().toImage();
    }
};

// Usable inside the answers lambdas, which run in the ResultsRun constructor before the run object
// can be used.
QString questionDocCorrect(int cat, int q)
{
    return question(questionElement(cat), q).attribute(attr::dogrucevap);
}

// Both sides are converted to RGB32, so a picture stored in another format still compares by its
// pixels.
bool sameImage(const QImage &a, const QImage &b)
{
    return a.convertToFormat(QImage::Format_RGB32) == b.convertToFormat(QImage::Format_RGB32);
}

} // namespace

class TestMentalResults : public QObject {
    Q_OBJECT

private slots:
    // ------------------------------------------------------------ additions

    void additionsLayoutAndScore_data()
    {
        // usedTime is the text written to the paper; score and shownTime are the texts expected in
        // gScore row 1, columns 0 and 2.
        QTest::addColumn<QString>("usedTime");
        QTest::addColumn<QString>("score");
        QTest::addColumn<QString>("shownTime");
        // With all ten answers right these rows give 6000 / usedTime: 6000 / 300 = 20, 6000 /
        // 123.45 = 48.6027 shown as 48.603, and 6000 / 600 = 10. The time is shown with two
        // decimals.
        QTest::newRow("300 s") << "300" << "20" << "300.00";
        QTest::newRow("123.45 s") << "123.45" << "48.603" << "123.45";
        QTest::newRow("time up") << "600" << "10" << "600.00";
    }
    void additionsLayoutAndScore()
    {
        QFETCH(QString, usedTime);
        QFETCH(QString, score);
        QFETCH(QString, shownTime);
        // Every answer is the question's own dogrucevap, so all ten are right.
        ResultsRun run(MentalAddition, [](int q) { return questionDocCorrect(MentalAddition, q); }, usedTime);
        QVERIFY(run.r);
        QCOMPARE(control<CellGrid>(run.r, "gScore")->geometry(), QRect(395, 55, 700, 100));
        QCOMPARE(run.r->btnFinish()->geometry(), QRect(185, 105, 150, 50));
        QCOMPARE(control<CellGrid>(run.r, "gTumSorular")->geometry(), QRect(185, 175, 910, 556));
        QCOMPARE(run.scoreText(), score);
        QCOMPARE(run.timeText(), shownTime);
        QCOMPARE(control<CellGrid>(run.r, "gScore")->textMatrix(0, 0), QString("SCORE"));
        QCOMPARE(control<CellGrid>(run.r, "gScore")->textMatrix(1, 1), QString("Used Time (sec.) : "));
        // Every block: its sum, and a centred tick alone on the answer row.
        CellGrid *g = control<CellGrid>(run.r, "gTumSorular");
        // The blocks lie five to a band of 17 rows, five columns each. For example, question 7 has
        // r0 = 17 and c0 = 5, so its sum is at (30, 8) and its answer row is row 32.
        for (int q = 1; q <= 10; ++q) {
            const int r0 = 17 * ((q - 1) / 5), c0 = 5 * ((q - 1) % 5);
            QCOMPARE(g->textMatrix(r0 + 13, c0 + 3), run.correct(q));
            // A right answer leaves the answer cell a single space, with the tick picture in the
            // cell to its left.
            QCOMPARE(g->textMatrix(r0 + 15, c0 + 3), QString(" "));
            QVERIFY(sameImage(run.picture(r0 + 15, c0 + 2), tickPicture()));
        }
        // Column 0 labels the sum row and the answer row of the second band.
        QCOMPARE(g->textMatrix(13, 0), QString("QUESTION :"));
        QCOMPARE(g->textMatrix(32, 0), QString("ANSWER :"));
    }

    // From a window height of 786 on the panel goes to the grid's left end and
    // FINISH to its right end.
    void additionsTallWindow()
    {
        // Empty answers and the full time: only the layout is checked here.
        ResultsRun run(MentalAddition, [](int) { return QString(); }, "600");
        QVERIFY(run.r);
        // 785 is the last height with the panel still at x 395. At 786 the panel, the button and
        // the grid also move 5 pixels down.
        run.r->resize(1280, 785);
        QCOMPARE(control<CellGrid>(run.r, "gScore")->x(), 395);
        run.r->resize(1280, 786);
        QCOMPARE(control<CellGrid>(run.r, "gScore")->geometry(), QRect(185, 60, 700, 100));
        QCOMPARE(run.r->btnFinish()->geometry(), QRect(945, 110, 150, 50));
        QCOMPARE(control<CellGrid>(run.r, "gTumSorular")->geometry(), QRect(185, 180, 910, 556));
    }

    // Nine right: 9, no time; the wrong answer in red, closed up; an untouched
    // answer as nothing.
    void additionsWrongAndEmpty()
    {
        // Question 2 is answered wrong with a space inside, question 7 with eleven spaces, and the
        // eight others right.
        ResultsRun run(MentalAddition, [](int q) {
            QString a = questionDocCorrect(MentalAddition, q);
            if (q == 2)
                return QString("1234 67890");
            if (q == 7)
                return QString(11, QLatin1Char(' '));
            return a;
        }, "12.5");
        QVERIFY(run.r);
        // With two answers not right, the score is the count of right answers, 8; the 12.5 s does
        // not raise it the way the time does in the all-right rows.
        QCOMPARE(run.scoreText(), QString("8"));
        CellGrid *g = control<CellGrid>(run.r, "gTumSorular");
        // Question 2's block is at r0 = 0, c0 = 5, so its wrong answer is shown at (15, 8) with
        // the space removed.
        QCOMPARE(g->textMatrix(15, 8), QString("123467890"));
        QCOMPARE(g->cell(CellGrid::CellForeColor, 15, 8).value<QColor>(), palette::red);
        QCOMPARE(g->cell(CellGrid::CellBackColor, 15, 8).value<QColor>(), palette::reviewCell);
        // A wrong answer gets no tick.
        QVERIFY(run.picture(15, 7).isNull());
        // Question 7 (r0 = 17) shows nothing, and its spaces-only answer is stored back in the
        // document as empty.
        QCOMPARE(g->textMatrix(17 + 15, 8), QString());
        QCOMPARE(run.valueOf(7, attr::cevap), QString());
    }

    // ------------------------------------------------------------ multiplications

    void multiplicationsLayoutAndScore_data()
    {
        // Same columns as for additions, without the shown time.
        QTest::addColumn<QString>("usedTime");
        QTest::addColumn<QString>("score");
        // In these rows all ten count as right and the score is 9000 / usedTime: 9000 / 300.5 =
        // 29.950 shown as 29.95, and 9000 / 123.45 = 72.904.
        QTest::newRow("450 s") << "450" << "20";
        QTest::newRow("300.50 s") << "300.5" << "29.95";
        QTest::newRow("123.45 s") << "123.45" << "72.904";
        QTest::newRow("time up") << "900" << "10";
    }
    void multiplicationsLayoutAndScore()
    {
        QFETCH(QString, usedTime);
        QFETCH(QString, score);
        ResultsRun run(MentalMultiplication, [](int q) {
            const QString a = questionDocCorrect(MentalMultiplication, q);
            // Question 3 gets its right answer with a "0" in front; the tick at (7, 12) shows it
            // is still counted right.
            return q == 3 ? QStringLiteral("0") + a : a;
        }, usedTime);
        QVERIFY(run.r);
        QCOMPARE(control<CellGrid>(run.r, "gScore")->geometry(), QRect(290, 90, 700, 140));
        QCOMPARE(control<CellGrid>(run.r, "gTumSorular")->geometry(), QRect(100, 310, 1080, 236));
        QCOMPARE(run.r->btnFinish()->geometry(), QRect(565, 596, 150, 50));
        QCOMPARE(run.scoreText(), score);
        CellGrid *g = control<CellGrid>(run.r, "gTumSorular");
        QCOMPARE(g->textMatrix(5, 8), run.correct(2));
        QVERIFY(sameImage(run.picture(7, 12), tickPicture())); // the leading zero is right
        QCOMPARE(g->textMatrix(9 + 7, 23), QString(" "));
    }

    void multiplicationsNarrow()
    {
        // A 1024 x 768 screen narrows the review grid to 950, centred at (1024 - 950) / 2 = 37,
        // with a 10 point font.
        ResultsRun run(MentalMultiplication, [](int q) { return q == 1 ? QString("42") : QString(); }, "900",
                       QSize(1024, 768));
        QVERIFY(run.r);
        QCOMPARE(run.r->reviewGridWidth(), 950);
        QCOMPARE(control<CellGrid>(run.r, "gTumSorular")->geometry(), QRect(37, 310, 950, 236));
        QCOMPARE(control<CellGrid>(run.r, "gTumSorular")->fontSize(), 10.0);
        // Question 1's "42" is not counted as right, and the nine empty answers score nothing.
        QCOMPARE(run.scoreText(), QString("0"));
        // The given answer is shown at (7, 3) even when it is wrong, while (7, 8) holds a single
        // space.
        QCOMPARE(control<CellGrid>(run.r, "gTumSorular")->textMatrix(7, 3), QString("42"));
        QCOMPARE(control<CellGrid>(run.r, "gTumSorular")->textMatrix(7, 8), QString(" "));
    }

    // ------------------------------------------------------------ square roots

    void squareRootsLayoutAndTable()
    {
        // Question 4 has its seventh character replaced by an underscore, a gap in the digits.
        // Question 9 stays UnansweredRoot, and the eight others are right.
        ResultsRun run(MentalSquareRoot, [](int q) {
            const QString a = questionDocCorrect(MentalSquareRoot, q);
            if (q == 4)
                return a.left(6) + QStringLiteral("_") + a.mid(7);
            if (q == 9)
                return UnansweredRoot;
            return a;
        }, "450");
        QVERIFY(run.r);
        QCOMPARE(control<CellGrid>(run.r, "gScore")->geometry(), QRect(290, 85, 700, 140));
        QCOMPARE(control<CellGrid>(run.r, "gTumSorular")->geometry(), QRect(156, 255, 968, 360));
        QCOMPARE(run.r->btnFinish()->geometry(), QRect(565, 645, 150, 50));
        CellGrid *g = control<CellGrid>(run.r, "gTumSorular");
        // Row 1 holds the headers. Questions 1 to 5 fill the left half and 6 to 10 the right half,
        // four rows apart, so questions 4 and 9 share row 16.
        QCOMPARE(g->textMatrix(1, 2), QString("Question"));
        QCOMPARE(g->textMatrix(1, 22), QString("Points"));
        // Question 4: the digits before the gap only; question 9: nothing.
        QCOMPARE(g->textMatrix(16, 6), run.valueOf(4, attr::cevap));
        // Columns 8 and 10 show the hanesayisi and puan the window wrote back for question 4,
        // beside its cevap in column 6.
        QCOMPARE(g->textMatrix(16, 8), run.valueOf(4, attr::hanesayisi));
        QCOMPARE(g->textMatrix(16, 10), run.valueOf(4, attr::puan));
        // Question 9's half of the row holds its soru with three leading spaces, the unanswered
        // text and 0 points.
        QCOMPARE(g->textMatrix(16, 14), QStringLiteral("   ") + run.valueOf(9, attr::soru));
        QCOMPARE(g->textMatrix(16, 18), UnansweredRoot);
        QCOMPARE(g->textMatrix(16, 22), QString("0"));
        // Question 1 is right: its correct answer in column 4, 8 digits and 36 points.
        QCOMPARE(g->textMatrix(4, 4), run.correct(1));
        QCOMPARE(g->textMatrix(4, 8), QString("8"));
        QCOMPARE(g->textMatrix(4, 10), QString("36"));
        QVERIFY(sameImage(run.picture(4, 2), rootBlockResultPicture()));
        // Eight fully right questions at 36 each, plus question 4's own points, plus 0 for
        // question 9; with answers missing there is no time factor.
        const int points = 8 * 36 + run.valueOf(4, attr::puan).toInt();
        QCOMPARE(run.scoreText(), QString::number(points));
    }

    void squareRootsPerfect()
    {
        ResultsRun run(MentalSquareRoot, [](int q) { return questionDocCorrect(MentalSquareRoot, q); }, "450");
        QVERIFY(run.r);
        // 720 is twice the 10 × 36 = 360 that ten right answers give in points; with all answers
        // right, the 450 s doubles it.
        QCOMPARE(run.scoreText(), QString("720"));
        QCOMPARE(run.timeText(), QString("450.00"));
    }

    // Languages other than English write "Correct Digits" smaller.
    void squareRootsHeaderSize()
    {
        ResultsRun run(MentalSquareRoot, [](int) { return UnansweredRoot; }, "900");
        QVERIFY(run.r);
        // Cell (1, 8) is the "Correct Digits" header, at 11.25 in the default language.
        QCOMPARE(control<CellGrid>(run.r, "gTumSorular")->cell(CellGrid::CellFontSize, 1, 8).toDouble(), 11.25);
        // A second window is built and loaded after languageIndex changes, so that its headers are
        // set in the new language.
        app().languageIndex = 2;
        frmMentalSquareRoot_Fin again(run.f.main(), run.f.main());
        again.load();
        QCOMPARE(control<CellGrid>(&again, "gTumSorular")->cell(CellGrid::CellFontSize, 1, 8).toDouble(), 9.0);
        // Only that header shrinks; the header in column 10 keeps 11.25.
        QCOMPARE(control<CellGrid>(&again, "gTumSorular")->cell(CellGrid::CellFontSize, 1, 10).toDouble(), 11.25);
    }

};

// QTEST_MAIN supplies main(). The moc include is needed because the Q_OBJECT class is declared in
// this .cpp.
QTEST_MAIN(TestMentalResults)
#include "test_mental_results.moc"
