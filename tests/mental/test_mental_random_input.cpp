// The three competition windows under a long run of random input: keys of
// every kind (digits, letters, numeric-pad + - * /, Enter, arrows, Tab,
// Backspace, Delete, Esc), clicks on the answer grid, the overview and the
// markers, clock steps, and FINISH or BACK answered either way. Whatever the
// order, every stored answer keeps its paper's shape, the stage ends exactly
// once, and nothing is written after it ended.

#include "MentalTestSupport.h"

#include "categories/mental/model/SquareRootModel.h"
#include "categories/mental/ui/frmMentalMultiplication_Main.h"
#include "categories/mental/ui/frmMentalSquareRoot_Main.h"
#include "kit/ImageControl.h"

#include <QRegularExpression>

#include <random>

using namespace tav;
using namespace tav::test;
using namespace tav::mental;

namespace {

// Each paper has its own answer shape. An addition is empty or 11 digits and spaces. A product is
// empty or 1 to 16 characters that start and end with a digit and may hold spaces inside. A root
// is never empty: always 3 digit-or-underscore places, a point, and 5 more. Any category other
// than addition or multiplication is checked as a root.
bool wellFormed(int category, const QString &cevap)
{
    static const QRegularExpression addition(QStringLiteral("^$|^[0-9 ]{11}$"));
    static const QRegularExpression product(QStringLiteral("^$|^[0-9]([0-9 ]{0,14}[0-9])?$"));
    static const QRegularExpression root(QStringLiteral("^[0-9_]{3}\\.[0-9_]{5}$"));
    if (category == MentalAddition)
        return addition.match(cevap).hasMatch();
    if (category == MentalMultiplication)
        return product.match(cevap).hasMatch();
    return root.match(cevap).hasMatch();
}

// Multiplication windows yield their markers followed by their options, square-root windows only
// their markers, and other windows nothing, so marker clicks are skipped there.
QList<ImageControl *> markersOf(MentalCompetitionWindow *w)
{
    if (auto *m = qobject_cast<frmMentalMultiplication_Main *>(w))
        return m->pIsaret + m->pOpt;
    if (auto *s = qobject_cast<frmMentalSquareRoot_Main *>(w))
        return s->pIsaret;
    return {};
}

} // namespace

class TestMentalRandomInput : public QObject {
    Q_OBJECT

private slots:
    void randomInput_data()
    {
        QTest::addColumn<int>("category");
        QTest::addColumn<QStringList>("settings");
        QTest::addColumn<int>("seed");
        // Each row has its own seed, so every row replays the same input sequence on every run.
        // The two square-root rows differ only in their seed.
        QTest::newRow("additions, two columns") << int(MentalAddition) << QStringList{"1", "2"} << 1;
        QTest::newRow("additions, left to right") << int(MentalAddition) << QStringList{"2", "1"} << 2;
        QTest::newRow("multiplications, format 1") << int(MentalMultiplication) << QStringList{"1", "1"} << 3;
        QTest::newRow("multiplications, format 2") << int(MentalMultiplication) << QStringList{"2", "2"} << 4;
        QTest::newRow("square roots") << int(MentalSquareRoot) << QStringList{"1"} << 5;
        QTest::newRow("square roots, again") << int(MentalSquareRoot) << QStringList{"1"} << 6;
    }
    void randomInput()
    {
        QFETCH(int, category);
        QFETCH(QStringList, settings);
        QFETCH(int, seed);
        PaperRun run(category, settings);
        QVERIFY(run.w);
        std::mt19937 rng(static_cast<unsigned>(seed));
        // Yields a value in 0 to n-1. Callers never pass zero, which would divide by zero.
        auto pick = [&rng](int n) { return int(rng() % unsigned(n)); };
        const Qt::Key keys[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_Tab,
                                Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Escape, Qt::Key_Home, Qt::Key_End,
                                Qt::Key_Return, Qt::Key_A, Qt::Key_Period, Qt::Key_Comma, Qt::Key_Space};
        const Qt::Key pad[] = {Qt::Key_Plus, Qt::Key_Minus, Qt::Key_Asterisk, Qt::Key_Slash, Qt::Key_Enter};
        double t = 0;
        QString lastUsedTime;
        int step = 0;
        // At most 1500 steps. The loop stops early once the window is gone or its stage has ended.
        for (; step < 1500 && run.w && !run.w->stageEnded(); ++step) {
            // While the stage runs every answer has its paper's shape.
            for (int q = 1; q <= QuestionCount; ++q)
                QVERIFY2(wellFormed(category, run.cevap(q)), qPrintable(run.cevap(q)));
            QVERIFY(run.w->currentQuestion() >= 1 && run.w->currentQuestion() <= QuestionCount);
            // Out of 100: 45 digits, 20 keys, 12 numeric-pad keys, 8 grid clicks, 6 marker clicks,
            // 7 clock steps, 1 FINISH and 1 BACK.
            const int kind = pick(100);
            if (kind < 45) {
                run.type(QString::number(pick(10)));
            } else if (kind < 65) {
                const Qt::Key k = keys[pick(int(std::size(keys)))];
                // The reply is queued before Return for any box that key may open once every
                // question is answered. Only 1 in 20 is Yes, which keeps most runs going.
                if (k == Qt::Key_Return && run.w->allQuestionsAnswered())
                    ProgramFixture::answerNextBox(pick(20) == 0 ? BoxAnswer::Yes : BoxAnswer::No);
                run.key(k, pick(5) == 0 ? Qt::ShiftModifier : Qt::NoModifier);
            } else if (kind < 77) {
                const Qt::Key k = pad[pick(int(std::size(pad)))];
                if (k == Qt::Key_Enter && run.w->allQuestionsAnswered())
                    ProgramFixture::answerNextBox(pick(20) == 0 ? BoxAnswer::Yes : BoxAnswer::No);
                run.keypad(k);
            } else if (kind < 85) {
                // Either grid is clicked at a random point in its viewport. std::max keeps the
                // range at least 1 for an empty viewport.
                CellGrid *g = pick(2) ? control<CellGrid>(run.w, "gSoru") : control<CellGrid>(run.w, "gTumSorular");
                const QPoint p(pick(std::max(1, g->viewport()->width())), pick(std::max(1, g->viewport()->height())));
                QTest::mouseClick(g->viewport(), pick(4) ? Qt::LeftButton : Qt::RightButton, {}, p);
            } else if (kind < 91) {
                const QList<ImageControl *> m = markersOf(run.w);
                if (!m.isEmpty()) {
                    ImageControl *c = m[pick(int(m.size()))];
                    // Hidden controls are skipped, such as the format 1 option and format 2
                    // options whose marker is off.
                    if (!c->isHidden())
                        QTest::mouseClick(c, Qt::LeftButton);
                }
            } else if (kind < 98) {
                // The clock only moves forward, by 0 to 0.7 seconds per step.
                t += pick(8) / 10.0;
                run.at(t);
            } else if (kind < 99) {
                ProgramFixture::answerNextBox(pick(20) == 0 ? BoxAnswer::Yes : BoxAnswer::No);
                ProgramFixture::clickButton(run.w->btnFinish());
            } else {
                ProgramFixture::answerNextBox(pick(30) == 0 ? BoxAnswer::Yes : BoxAnswer::No);
                ProgramFixture::clickButton(run.w->btnBack());
            }
        }
        // The stage must not end within the first 20 steps.
        QVERIFY(step > 20);
        // Not ended yet: the time runs out.
        if (run.w && !run.w->stageEnded())
            run.at(2000);
        ProgramFixture::settle();
        QVERIFY(run.w.isNull() || run.w->stageEnded());
        // The results are opened at most once, and exactly once when the program is left on the
        // results screen.
        QVERIFY(run.openResults() <= 1);
        const bool toResults = app().currentScreen == ResultsScreen;
        QCOMPARE(run.openResults(), toResults ? 1 : 0);
        // Nothing is written once the stage has ended.
        QStringList answers;
        for (int q = 1; q <= QuestionCount; ++q)
            answers << run.cevap(q);
        lastUsedTime = run.usedTime();
        // The answers and used time are recorded, then the clock is moved further, and nothing may
        // change.
        run.at(2100);
        for (int q = 1; q <= QuestionCount; ++q)
            QCOMPARE(run.cevap(q), answers[q - 1]);
        QCOMPARE(run.usedTime(), lastUsedTime);
        if (toResults) {
            const double used = lastUsedTime.toDouble();
            // The used time must fit the paper's limit: 600 seconds for additions and 900 for the
            // other papers.
            QVERIFY(used >= 0 && used <= (category == MentalAddition ? 600 : 900));
        }
    }
};

QTEST_MAIN(TestMentalRandomInput)
#include "test_mental_random_input.moc"
