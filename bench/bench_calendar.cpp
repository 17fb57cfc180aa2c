// Mental Calendar Dates figures, on the real main window (offscreen, 1280 x 800,
// and 1024 x 768 with --narrow):
//  * the competition window: load (75 new dates with the duplicate test, the
//    weekday buttons, the answer grid), layout, first activation (question 1
//    in the date panel) and the first paint; the generation alone as well;
//  * the results window: load (scoring, score panel, the review of 75 dates),
//    layout and the first paint;
//  * one answer: store it, move to the next open question, move the
//    highlight, draw the new date in the panel with its font fitted, and paint
//    the next frame.
// Prints for each figure the first run (fonts and caches still cold) and the
// median of the following runs. Aims: each window under 30 ms, an answer under
// 3 ms.
//
//   bench_calendar [--runs N] [--narrow]
//
// With BENCH_SPLIT set in the environment each window opening also prints its
// parts (construction, load, placing with the layout, showing, activation,
// paint).

#include "StageBench.h"
#include "app/BackdropWindow.h"
#include "app/MainWindow.h"
#include "app/Startup.h"
#include "categories/calendar/model/CalendarModel.h"
#include "categories/calendar/ui/frmCalendarDates_Fin.h"
#include "categories/calendar/ui/frmCalendarDates_Main.h"
#include "core/AppState.h"
#include "core/Documents.h"
#include "core/QuestionNames.h"
#include "kit/CellGrid.h"
#include "kit/SkinButton.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/Pictures.h"

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

using namespace tav;

using tav::bench::median;
using tav::bench::openOnce;
using tav::bench::report;
using tav::bench::ms;

namespace {

int correct(int q)
{
    return item(questionElement(CalendarDates), items::Soru, q)
        .attribute(attr::dogrucevap)
        .toInt();
}

// A finished run in the question document: mostly right, some wrong, some empty.
void writeAnswers()
{
    QDomElement q = questionElement(CalendarDates);
    for (int n = 1; n <= calendar::QuestionCount; ++n) {
        QDomElement e = item(q, items::Soru, n);
        const int right = correct(n);
        e.setAttribute(attr::cevap, n % 9 == 0   ? QString()
                                                : n % 7 == 0 ? QString::number((right + 1) % 7)
                                                             : QString::number(right));
    }
    q.setAttribute(attr::usedTime, QStringLiteral("60"));
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int runs = tav::bench::runsOption(argc, argv, 15);
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--narrow") == 0)
            MainWindow::setScreenSizeOverride(QSize(1024, 768));

    Program program = tav::bench::startBenchProgram();
    MainWindow *main = program.main.get();
    if (!main)
        return 1;
    QApplication::processEvents();
    tav::app().currentCategory = CalendarDates;
    tav::app().currentScreen = RecallScreen;
    // One-time costs of a process that the first competition window would
    // otherwise pay: the question document's skeleton (built on first use)
    // and the skin sheet (decoded on a worker thread from start-up on).
    QElapsedTimer once;
    once.start();
    questionElement(CalendarDates);
    const double docMs = ms(once);
    once.restart();
    pictures::skinSheet();
    const double skinMs = ms(once);
    // The first window-sized drawing surface a process shows, with a table and
    // a skinned button on it (fresh image memory, style, scroll bars, glyphs):
    // every category's first stage window pays it once.
    once.restart();
    {
        auto *probe = new PictureBox(main);
        probe->setAutoRedraw(true);
        auto *grid = new CellGrid(probe);
        grid->setRows(3);
        grid->setCols(3);
        auto *button = new SkinButton(QStringLiteral("ButtonCaption5"), probe);
        button->setGeometry(0, 100, 140, 50);
        probe->setGeometry(0, 25, main->width(), main->height() - 25);
        probe->show();
        probe->cls();
        probe->refresh();
        probe->repaint();
        delete probe;
    }
    const double firstShowMs = ms(once);

    std::vector<double> generation;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        calendar::generateQuestions(questionElement(CalendarDates), i % 2 == 1);
        generation.push_back(ms(t));
    }

    std::vector<double> competition;
    for (int i = 0; i < runs; ++i)
        competition.push_back(openOnce<frmCalendarDates_Main>(main));

    // Answers: 74 per window (the 75th would ask to finish), answered out of
    // order now and then so that the search for the next open question and
    // the skips are part of it.
    std::vector<double> answers;
    for (int round = 0; round < std::max(2, runs / 3); ++round) {
        frmCalendarDates_Main *w = nullptr;
        openOnce<frmCalendarDates_Main>(main, &w);
        for (int i = 0; i < 74 && w->currentQuestion() > 0; ++i) {
            const int q = w->currentQuestion();
            const int answer = (i % 10 == 3) ? calendar::SkipAnswer : correct(q);
            QElapsedTimer t;
            t.start();
            w->answerQuestion(answer);
            w->repaint();
            answers.push_back(ms(t));
        }
        w->hide();
        delete w;
    }

    tav::app().currentScreen = ResultsScreen;
    writeAnswers();
    std::vector<double> results;
    for (int i = 0; i < runs; ++i)
        results.push_back(openOnce<frmCalendarDates_Fin>(main));

    std::printf("Mental Calendar Dates, %d runs, window %d x %d\n", runs, main->width(), main->height() - 25);
    std::printf("%-50s %7.2f ms\n", "one-time: question document skeleton", docMs);
    std::printf("%-50s %7.2f ms\n", "one-time: waiting for the skin sheet", skinMs);
    std::printf("%-50s %7.2f ms\n", "one-time: first full-size stage surface shown", firstShowMs);
    report("generation of 75 dates (duplicate test)", generation, 30);
    report("competition window: load + first paint", competition, 30);
    report("results window: load + first paint", results, 30);
    report("one answer: store, move, highlight, date, frame", answers, 3);
    std::vector<double> sorted = answers;
    std::sort(sorted.begin(), sorted.end());
    const double p95 = sorted[std::min(sorted.size() - 1, sorted.size() * 95 / 100)];
    const auto over = std::count_if(sorted.begin(), sorted.end(), [](double v) { return v >= 3; });
    std::printf("%-50s p95 %7.2f ms   max %7.2f ms   %td of %zu at 3 ms or more\n", "one answer", p95, sorted.back(),
                over, sorted.size());
    return 0;
}
