// Names and Faces figures, on the real main window (offscreen, 1280 x 800):
//  * memorization window: load (generation of the 110 faces, the grid, the
//    notice, the first page of ten framed photos), layout, activation and the
//    first paint; likewise the recall and the results windows;
//  * a page change: the ten faces rewritten and the grid repainted
//    (memorization, recall with the editor open, results);
//  * one keystroke in the recall editor: the key, the stored answer and the
//    repainted grid.
// Prints the one-time costs of a process (the question document's element,
// the face sheet's first use), then for each figure the first run and the
// median of the following runs. Aims: window load under 50 ms, page change
// under 10 ms, keystroke under 5 ms.
//
//   bench_names_faces [--runs N]
//
// With BENCH_SPLIT set in the environment each window opening also prints its
// parts (construction, load, layout, activation, paint).

#include "StageBench.h"
#include "app/BackdropWindow.h"
#include "app/MainWindow.h"
#include "app/Startup.h"
#include "categories/names_faces/model/NamesFacesModel.h"
#include "categories/names_faces/ui/frmNamesFaces_Fin.h"
#include "categories/names_faces/ui/frmNamesFaces_Mem.h"
#include "categories/names_faces/ui/frmNamesFaces_Rec.h"
#include "core/AppState.h"
#include "core/Documents.h"
#include "core/QuestionNames.h"
#include "kit/CellGrid.h"
#include "platform/ui/Pictures.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>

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

// Pages forward through all eleven pages and back, timing each change with
// the grid's repaint.
template <class W> std::vector<double> pageChanges(W *w, CellGrid *grid)
{
    std::vector<double> times;
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 10; ++i) {
            QElapsedTimer t;
            t.start();
            w->nextPage();
            grid->viewport()->repaint();
            times.push_back(ms(t));
        }
        for (int i = 0; i < 10; ++i) {
            QElapsedTimer t;
            t.start();
            w->previousPage();
            grid->viewport()->repaint();
            times.push_back(ms(t));
        }
    }
    return times;
}

// A key press and release sent to a widget, as typing delivers them.
void typeKey(QWidget *w, Qt::Key key, const QString &text)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &release);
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
    QApplication::processEvents();
    tav::app().currentCategory = NamesFaces;

    // One-time costs of a process: the category's question element (built on
    // first use), the names document, and the face sheet at first use.
    QElapsedTimer once;
    once.start();
    questionElement(NamesFaces);
    const double docMs = ms(once);
    once.restart();
    namesfaces::builtInNames();
    const double namesMs = ms(once);
    once.restart();
    const QImage &faces = pictures::picture(QStringLiteral("faces.png"));
    const double sheetMs = ms(once);

    tav::app().currentScreen = MemorizationScreen;
    std::vector<double> mem;
    for (int i = 0; i < runs; ++i)
        mem.push_back(openOnce<frmNamesFaces_Mem>(main));
    frmNamesFaces_Mem *memWindow = nullptr;
    openOnce<frmNamesFaces_Mem>(main, &memWindow);
    const std::vector<double> memPages =
        pageChanges(memWindow, memWindow->findChild<CellGrid *>(QStringLiteral("gSoru")));
    memWindow->hide();
    delete memWindow;

    tav::app().currentScreen = RecallScreen;
    std::vector<double> rec;
    for (int i = 0; i < runs; ++i)
        rec.push_back(openOnce<frmNamesFaces_Rec>(main));
    frmNamesFaces_Rec *recWindow = nullptr;
    openOnce<frmNamesFaces_Rec>(main, &recWindow);
    QApplication::processEvents();
    CellGrid *g = recWindow->faceGrid();
    g->setFocus();
    typeKey(g, Qt::Key_A, QStringLiteral("a")); // opens the editor
    std::vector<double> keys;
    for (int i = 0; i < 200; ++i) {
        QElapsedTimer t;
        t.start();
        if (i % 2)
            typeKey(g, Qt::Key_Backspace, QStringLiteral("\b"));
        else
            typeKey(g, Qt::Key_N, QStringLiteral("n"));
        g->viewport()->repaint();
        keys.push_back(ms(t));
    }
    const bool stored = !namesfaces::facesAtRecallPositions(questionElement(NamesFaces), 1, 1)
                             .value(0)
                             .attribute(attr::cevapname)
                             .isEmpty();
    const std::vector<double> recPages = pageChanges(recWindow, g);
    // A long paste into the first name cell: the editor's 32,767 characters
    // are taken, the rest refused, in one stored answer.
    g->setFocus();
    const double namePaste = bench::pasteMs(recWindow, bench::repeatedText(bench::pasteLength, QStringLiteral("Abcdefghij")));
    const QDomElement pastedFace = namesfaces::facesAtRecallPositions(questionElement(NamesFaces), 1, 1).value(0);
    const qsizetype pastedLength = pastedFace.attribute(attr::cevapname).size();
    recWindow->hide();
    delete recWindow;

    tav::app().currentScreen = ResultsScreen;
    std::vector<double> fin;
    for (int i = 0; i < runs; ++i)
        fin.push_back(openOnce<frmNamesFaces_Fin>(main));
    frmNamesFaces_Fin *finWindow = nullptr;
    openOnce<frmNamesFaces_Fin>(main, &finWindow);
    const std::vector<double> finPages =
        pageChanges(finWindow, finWindow->findChild<CellGrid *>(QStringLiteral("gSoru")));
    finWindow->hide();
    delete finWindow;

    std::printf("Names and Faces, %d runs, window %d x %d\n", runs, main->width(), main->height() - 25);
    std::printf("%-48s %7.2f ms\n", "one-time: question element", docMs);
    std::printf("%-48s %7.2f ms\n", "one-time: names document read", namesMs);
    std::printf("%-48s %7.2f ms  (%d x %d%s)\n", "face sheet decode (worker, during countdown)", sheetMs, faces.width(),
                faces.height(), faces.isNull() ? ", missing" : "");
    report("memorization window: load + first paint", mem, 50);
    report("recall window: load + first paint", rec, 50);
    report("results window: load (scoring) + first paint", fin, 50);
    report("page change, memorization (10 faces + paint)", memPages, 10);
    report("page change, recall, editor open", recPages, 10);
    report("page change, results review", finPages, 10);
    report("keystroke in the editor: stored + painted", keys, 5);
    std::printf("%-48s %s\n", "answer stored by the keystrokes", stored ? "yes" : "NO");
    report("paste of 100,000 characters into a name cell", {namePaste}, bench::pasteAim);
    std::printf("%-48s %lld characters (the editor's limit: 32767)\n", "name stored by the paste",
                static_cast<long long>(pastedLength));
    return 0;
}
