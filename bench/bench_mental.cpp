// Mental calculation papers, on the real main window (offscreen, 1280 x 800):
//  * each competition window (Additions, Multiplications in both question
//    formats, Square Roots): load (problems, grids), layout, first
//    activation (question 1 shown, the editor open) and the first paint;
//  * each results window: load (scoring, score panel, review table), layout
//    and the first paint;
//  * one keystroke to the next painted frame: a digit typed into the answer
//    grid (the cell, the stored answer, the mirror in the overview, the
//    highlight moved) and the paint that follows; also one question switch;
//  * digit credit of all 900,000 possible radicands with their correct answer
//    typed (and the check that each earns 8 digits).
// Prints the first run (fonts and caches still cold) and the median of the
// following runs. Aims: each window under 30 ms, a keystroke under 3 ms.
//
//   bench_mental [--runs N]

#include "StageBench.h"
#include "app/BackdropWindow.h"
#include "app/MainWindow.h"
#include "app/Startup.h"
#include "categories/mental/model/SquareRootModel.h"
#include "categories/mental/ui/frmMentalAddition_Fin.h"
#include "categories/mental/ui/frmMentalAddition_Main.h"
#include "categories/mental/ui/frmMentalMultiplication_Fin.h"
#include "categories/mental/ui/frmMentalMultiplication_Main.h"
#include "categories/mental/ui/frmMentalSquareRoot_Fin.h"
#include "categories/mental/ui/frmMentalSquareRoot_Main.h"
#include "core/AppState.h"
#include "core/Documents.h"
#include "core/QuestionNames.h"
#include "kit/CellGrid.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

using namespace tav;
using namespace tav::mental;

using tav::bench::median;
using tav::bench::openOnce;
using tav::bench::report;
using tav::bench::ms;

namespace {

// Sends one key press and release to the widget with the focus (the answer
// grid's editor) and lets the paint it causes happen.
double keystroke(QWidget *target, Qt::Key key, const QString &text, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QElapsedTimer t;
    t.start();
    QKeyEvent press(QEvent::KeyPress, key, mods, text);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, mods, text);
    QApplication::sendEvent(target, &release);
    QApplication::processEvents();
    return ms(t);
}

// Digits typed into every question of an open competition window, with a
// question switch after each full answer; returns the digit keystrokes and
// adds the switches to `switches`.
std::vector<double> typeAnswers(MentalCompetitionWindow *w, int digitsPerQuestion, std::vector<double> &switches)
{
    std::vector<double> times;
    QApplication::processEvents();
    for (int round = 0; round < 3; ++round) {
        for (int q = 1; q <= 10; ++q) {
            for (int i = 0; i < digitsPerQuestion; ++i) {
                QWidget *target = w->questionGrid()->editorWidget();
                if (!target || !w->questionGrid()->isEditing())
                    target = w->questionGrid();
                const int d = (q * 7 + i * 3 + round) % 10;
                times.push_back(keystroke(target, Qt::Key(Qt::Key_0 + d), QString::number(d)));
            }
            QWidget *target = w->questionGrid()->editorWidget();
            switches.push_back(keystroke(target ? target : w->questionGrid(), q < 10 ? Qt::Key_Plus : Qt::Key_Minus,
                                         q < 10 ? QStringLiteral("+") : QStringLiteral("-"), Qt::KeypadModifier));
        }
        while (w->currentQuestion() > 1)
            w->moveToQuestion(w->currentQuestion() - 1);
    }
    return times;
}

void setAllAnswers(int category, double usedTime, bool right)
{
    QDomElement paper = questionElement(category);
    for (int q = 1; q <= QuestionCount; ++q) {
        QDomElement e = question(paper, q);
        QString a = e.attribute(attr::dogrucevap);
        if (!right && q % 3 == 0)
            a = a.left(a.size() - 2) + QStringLiteral("00");
        e.setAttribute(attr::cevap, a);
    }
    paper.setAttribute(attr::usedTime, QString::number(usedTime));
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int runs = tav::bench::runsOption(argc, argv, 15);

    Program program = tav::bench::startBenchProgram();
    MainWindow *main = program.main.get();
    if (!main)
        return 1;
    main->show();
    QApplication::processEvents();
    questionElement(MentalAddition); // the document skeleton, built on first use
    std::printf("Mental papers, %d runs, window %d x %d\n", runs, main->width(), main->height() - 25);

    // --- competition windows
    tav::app().currentScreen = RecallScreen;
    struct Paper {
        const char *name;
        int category;
        const char *format; // set02 of Multiplications
    };
    const Paper papers[] = {{"additions", MentalAddition, nullptr},
                            {"multiplications, format 1", MentalMultiplication, "1"},
                            {"multiplications, format 2", MentalMultiplication, "2"},
                            {"square roots", MentalSquareRoot, nullptr}};
    for (const Paper &p : papers) {
        tav::app().currentCategory = p.category;
        if (p.format)
            settingsElement(MentalMultiplication).setAttribute(QStringLiteral("set02"), QString::fromLatin1(p.format));
        std::vector<double> open;
        for (int i = 0; i < runs; ++i) {
            if (p.category == MentalAddition)
                open.push_back(openOnce<frmMentalAddition_Main>(main));
            else if (p.category == MentalMultiplication)
                open.push_back(openOnce<frmMentalMultiplication_Main>(main));
            else
                open.push_back(openOnce<frmMentalSquareRoot_Main>(main));
        }
        report((std::string("competition window, ") + p.name + ": load + first paint").c_str(), open, 30);
    }

    // --- keystrokes
    for (const Paper &p : papers) {
        tav::app().currentCategory = p.category;
        if (p.format)
            settingsElement(MentalMultiplication).setAttribute(QStringLiteral("set02"), QString::fromLatin1(p.format));
        const auto open = [&]() -> MentalCompetitionWindow * {
            if (p.category == MentalAddition) {
                frmMentalAddition_Main *a = nullptr;
                openOnce(main, &a);
                return a;
            }
            if (p.category == MentalMultiplication) {
                frmMentalMultiplication_Main *m = nullptr;
                openOnce(main, &m);
                return m;
            }
            frmMentalSquareRoot_Main *s = nullptr;
            openOnce(main, &s);
            return s;
        };
        const int digits = p.category == MentalAddition ? 11 : p.category == MentalMultiplication ? 16 : 8;
        MentalCompetitionWindow *w = open();
        std::vector<double> switches;
        const std::vector<double> keys = typeAnswers(w, digits, switches);
        report((std::string("keystroke to painted frame, ") + p.name).c_str(), keys, 3);
        report((std::string("question switch (numeric-pad +/-), ") + p.name).c_str(), switches, 3);
        w->hide();
        delete w;
        // A long paste of digits into a fresh paper's first answer: its cells
        // fill along the typing order, the rest is refused.
        w = open();
        QApplication::processEvents();
        const double pasted = bench::pasteMs(w, bench::repeatedText(bench::pasteLength, QStringLiteral("2718281828")));
        const QString answer = question(questionElement(p.category), 1).attribute(attr::cevap);
        std::printf("%-56s first %7.2f ms   (aim < %g ms)   answer \"%s\"\n",
                    (std::string("paste of 100,000 digits, ") + p.name).c_str(), pasted, bench::pasteAim,
                    qPrintable(answer));
        w->hide();
        delete w;
    }

    // --- results windows
    tav::app().currentScreen = ResultsScreen;
    {
        tav::app().currentCategory = MentalAddition;
        setAllAnswers(MentalAddition, 123.45, false);
        std::vector<double> open;
        for (int i = 0; i < runs; ++i) {
            setAllAnswers(MentalAddition, 123.45, i % 2 == 0);
            open.push_back(openOnce<frmMentalAddition_Fin>(main));
        }
        report("results window, additions: load + first paint", open, 30);
    }
    {
        tav::app().currentCategory = MentalMultiplication;
        std::vector<double> open;
        for (int i = 0; i < runs; ++i) {
            setAllAnswers(MentalMultiplication, 300.5, i % 2 == 0);
            open.push_back(openOnce<frmMentalMultiplication_Fin>(main));
        }
        report("results window, multiplications: load + first paint", open, 30);
    }
    {
        tav::app().currentCategory = MentalSquareRoot;
        std::vector<double> open;
        for (int i = 0; i < runs; ++i) {
            setAllAnswers(MentalSquareRoot, 450, i % 2 == 0);
            open.push_back(openOnce<frmMentalSquareRoot_Fin>(main));
        }
        report("results window, square roots: load + first paint", open, 30);
    }

    // --- every radicand
    std::vector<double> all;
    std::vector<double> creditOnly;
    int failures = 0;
    for (int r = 0; r < 3; ++r) {
        QElapsedTimer t;
        t.start();
        std::vector<QString> answers;
        answers.reserve(MaxRadicand - MinRadicand + 1);
        for (int n = MinRadicand; n <= MaxRadicand; ++n)
            answers.push_back(squareRootAnswer(n));
        QElapsedTimer c;
        c.start();
        failures = 0;
        for (int n = MinRadicand; n <= MaxRadicand; ++n)
            if (creditSquareRoot(n, answers[std::size_t(n - MinRadicand)]).digits != RootDigits)
                ++failures;
        creditOnly.push_back(ms(c));
        all.push_back(ms(t));
    }
    std::printf("%-62s median %7.1f ms (%d of 900000 below 8 digits)\n",
                "900,000 radicands: correct answer written and credited", median(all), failures);
    std::printf("%-62s median %7.1f ms\n", "900,000 radicands: digit credit alone", median(creditOnly));
    return 0;
}
