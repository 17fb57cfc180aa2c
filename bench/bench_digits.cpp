// Numbers Marathon and Binary Digits figures, on the real main window
// (offscreen, 1280 x 800):
//  * memorization window: load (new matrix, grid, groups, notice), layout,
//    first activation (group 1 marked) and the first paint, at the defaults
//    and at the largest configuration (one digit per group: 5,000 / 5,250
//    groups, each cell tagged);
//  * recall window: load, layout, first activation and the first paint;
//  * recall: one typed digit until the next frame is painted (the editor, the
//    advance, unmarking and marking a group, scrolling at page ends): median,
//    95th percentile and maximum;
//  * results window: load (scoring, 5,000 / 5,250 two-line cells with their
//    colours and the row points), layout and the first paint;
//  * memory: the resident size the recall window adds at the largest
//    configuration.
// Prints the first run (caches cold) and the median of the following runs,
// each figure with its aim.
//
//   bench_digits [--runs N] [--digits N]
//
// --digits sets how many digits are typed at each recall setting (default:
// sixty rows, over two page ends). With BENCH_SPLIT set in the environment
// each window opening also prints its parts (construction, load, layout,
// activation, paint).

#include "StageBench.h"
#include "app/BackdropWindow.h"
#include "app/MainWindow.h"
#include "app/Startup.h"
#include "categories/digits/ui/DigitMemorizationWindow.h"
#include "categories/digits/ui/DigitRecallWindow.h"
#include "categories/digits/ui/DigitResultsWindow.h"
#include "categories/digits/ui/frmBinary_Fin.h"
#include "categories/digits/ui/frmBinary_Mem.h"
#include "categories/digits/ui/frmBinary_Rec.h"
#include "categories/digits/ui/frmNumberMrth_Fin.h"
#include "categories/digits/ui/frmNumberMrth_Mem.h"
#include "categories/digits/ui/frmNumberMrth_Rec.h"
#include "core/AppState.h"
#include "core/Documents.h"
#include "core/QuestionNames.h"
#include "kit/CellGrid.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

using namespace tav;
using namespace tav::digits;

using tav::bench::median;
using tav::bench::openOnce;
using tav::bench::report;
using tav::bench::ms;

namespace {

void useSettings(int category, const QString &cols, const QString &rows)
{
    QDomElement e = settingsElement(category);
    e.setAttribute(QStringLiteral("set01"), cols);
    e.setAttribute(QStringLiteral("set02"), QStringLiteral("1"));
    e.setAttribute(QStringLiteral("set03"), rows);
    e.setAttribute(QStringLiteral("set04"), QStringLiteral("1"));
    e.setAttribute(QStringLiteral("set05"), QStringLiteral("1"));
    e.setAttribute(QStringLiteral("set06"), QStringLiteral("1"));
}

// Resident memory of the process in kilobytes (0 where unknown).
long residentKb()
{
    return std::max(0L, long(tav::bench::statusField("VmRSS", 1)));
}

// Bytes the process has allocated on its heap now (glibc's count).
long long allocatedBytes()
{
    const struct mallinfo2 mi = mallinfo2();
    return static_cast<long long>(mi.uordblks + mi.hblkhd);
}

// Answers the matrix: every cell's own digit, row by row.
void answerAll(int category)
{
    QDomElement q = questionElement(category);
    const DigitCategorySpec &spec = digitSpec(category);
    for (int k = 1; k <= spec.digitRows; ++k)
        for (int c = 1; c <= spec.digitsPerRow; ++c) {
            QDomElement cell = item(item(q, items::Satir, k), items::Soru, c);
            cell.setAttribute(attr::cevap, (k + c) % 7 ? cell.attribute(attr::soru) : QString());
        }
    q.setAttribute(attr::memTime, QStringLiteral("300"));
    q.setAttribute(attr::recTime, QStringLiteral("83.27"));
}

// One digit typed into the recall grid (a key press and release to the
// focused control), until the frame it changed is painted; milliseconds.
double typeDigit(CellGrid *g, int d)
{
    const int ch = '0' + d;
    QKeyEvent press(QEvent::KeyPress, Qt::Key_0 + d, Qt::NoModifier, QString(QChar(ch)));
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_0 + d, Qt::NoModifier, QString(QChar(ch)));
    QElapsedTimer t;
    t.start();
    QWidget *target = g->isEditing() ? static_cast<QWidget *>(g->editorWidget()) : g;
    QApplication::sendEvent(target, &press);
    QApplication::sendEvent(target, &release);
    // The next frame: whatever the digit made dirty is painted.
    QApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    QApplication::processEvents();
    return ms(t);
}

// The aim of every stage window's first opening (load + first paint).
constexpr double openAim = 30;

template <class Mem, class Rec, class Fin>
void runCategory(MainWindow *main, int category, const char *name, int runs, int digits, const QString &defaultCols)
{
    app().currentCategory = category;
    char what[128];
    // The category's part of the question document is built on first use:
    // a one-time cost of the process, shown on its own line, not in the
    // first window's opening.
    QElapsedTimer once;
    once.start();
    questionElement(category);
    const double skeleton = ms(once);

    // Memorization: defaults, then one digit per group.
    app().currentScreen = MemorizationScreen;
    useSettings(category, defaultCols, QStringLiteral("1"));
    std::vector<double> memDefault;
    for (int i = 0; i < runs; ++i)
        memDefault.push_back(openOnce<Mem>(main));
    std::vector<double> gridPaint;
    {
        Mem *mem = nullptr;
        openOnce<Mem>(main, &mem);
        for (int i = 0; i < 20; ++i) {
            QElapsedTimer t;
            t.start();
            mem->template findChild<CellGrid *>(QStringLiteral("gSoru"))->viewport()->repaint();
            gridPaint.push_back(ms(t));
        }
        mem->hide();
        delete mem;
    }
    useSettings(category, QStringLiteral("1"), QStringLiteral("1"));
    std::vector<double> memLargest;
    for (int i = 0; i < runs; ++i)
        memLargest.push_back(openOnce<Mem>(main));

    // Recall: the window opened, then typed digits to the painted frame, at
    // 3 x 2 groups (advance within and across groups, page ends) and at one
    // digit per group.
    app().currentScreen = RecallScreen;
    useSettings(category, defaultCols, QStringLiteral("1"));
    std::vector<double> recOpen;
    for (int i = 0; i < runs; ++i)
        recOpen.push_back(openOnce<Rec>(main));
    std::vector<double> typed;
    long recallKb = 0;
    long long recallBytes = 0;
    for (const QString &cols : {QStringLiteral("3"), QStringLiteral("1")}) {
        useSettings(category, cols, cols == QLatin1String("3") ? QStringLiteral("2") : QStringLiteral("1"));
        const long before = residentKb();
        const long long beforeBytes = allocatedBytes();
        Rec *rec = nullptr;
        openOnce<Rec>(main, &rec);
        QApplication::processEvents();
        if (cols == QLatin1String("1")) {
            recallKb = residentKb() - before;
            recallBytes = allocatedBytes() - beforeBytes;
        }
        CellGrid *g = rec->answerGrid();
        g->setFocus();
        const int base = digitSpec(category).digitBase;
        const int count = digits > 0 ? digits : digitSpec(category).digitsPerRow * 60;
        for (int i = 0; i < count; ++i)
            typed.push_back(typeDigit(g, (i * 7) % base));
        rec->hide();
        delete rec;
    }

    // A long paste into the first answer cell: digit after digit along the
    // typing order to the last cell, the rest refused.
    double pasted = 0;
    int filled = 0;
    {
        useSettings(category, defaultCols, QStringLiteral("1"));
        Rec *rec = nullptr;
        openOnce<Rec>(main, &rec);
        QApplication::processEvents();
        CellGrid *g = rec->answerGrid();
        g->setFocus();
        const QString alphabet = digitSpec(category).digitBase == 2 ? QStringLiteral("10") : QStringLiteral("3141592653");
        pasted = bench::pasteMs(rec, bench::repeatedText(bench::pasteLength, alphabet));
        const DigitGridGeometry &geo = rec->geometry();
        for (int r = 0; r < geo.rows; ++r)
            if (geo.isDigitRow(r))
                for (int c = geo.firstDigitCol(); c <= geo.lastDigitCol(); ++c)
                    filled += !g->textMatrix(r, c).isEmpty();
        rec->hide();
        delete rec;
    }

    // Results: scoring and the full review.
    app().currentScreen = ResultsScreen;
    useSettings(category, defaultCols, QStringLiteral("1"));
    answerAll(category);
    std::vector<double> fin;
    for (int i = 0; i < runs; ++i)
        fin.push_back(openOnce<Fin>(main));

    std::printf("%s, %d runs, window %d x %d\n", name, runs, main->width(), main->height() - 25);
    std::printf("%-58s %7.2f ms\n", "one-time: question document skeleton", skeleton);
    std::snprintf(what, sizeof what, "memorization window (defaults): load + first paint");
    report(what, memDefault, openAim);
    std::snprintf(what, sizeof what, "memorization window (%d one-digit groups): load + paint",
                  digitSpec(category).digitRows * digitSpec(category).digitsPerRow);
    report(what, memLargest, openAim);
    report("memorization grid: a full repaint of its view", gridPaint, 16);
    report("recall window (defaults): load + first paint", recOpen, openAim);
    {
        std::vector<double> sorted = typed;
        std::sort(sorted.begin(), sorted.end());
        std::printf("%-56s median %6.2f ms   p95 %6.2f ms (aim < 3 ms)   max %6.2f ms (aim < 5 ms)   (%zu digits)\n",
                    "recall: one typed digit to the painted frame", median(typed), sorted[sorted.size() * 95 / 100],
                    sorted.back(), sorted.size());
    }
    report("recall: paste of 100,000 digits into the first cell", {pasted}, bench::pasteAim);
    std::printf("%-58s %d of %d\n", "answer cells the paste filled", filled,
                digitSpec(category).digitRows * digitSpec(category).digitsPerRow);
    report("results window: scoring + review + first paint", fin, openAim);
    std::printf("%-58s %7lld KB allocated, %ld KB resident   (aim < 30 MB)\n",
                "recall window (one-digit groups): memory added", recallBytes / 1024, recallKb);
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qapp(argc, argv);
    const int runs = tav::bench::runsOption(argc, argv, 11);
    int digits = 0;
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--digits") == 0)
            digits = std::max(1, std::atoi(argv[i + 1]));

    Program program = tav::bench::startBenchProgram();
    MainWindow *main = program.main.get();
    if (!main)
        return 1;
    QApplication::processEvents();

    runCategory<frmNumberMrth_Mem, frmNumberMrth_Rec, frmNumberMrth_Fin>(main, NumbersMarathon, "Numbers Marathon",
                                                                         runs, digits, QStringLiteral("2"));
    runCategory<frmBinary_Mem, frmBinary_Rec, frmBinary_Fin>(main, BinaryDigits, "Binary Digits", runs,
                                                             digits, QStringLiteral("3"));
    return 0;
}
