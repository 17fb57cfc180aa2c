// Speed Cards figures, on the real main window (offscreen, 1280 x 800):
//  * memorization window: load (shuffle, controls, notice), layout, first
//    activation (first group of cards) and the first paint;
//  * recall window: load, layout of the whole board and the first paint;
//  * one step of a placement's flight: moving the flying card, shrinking the
//    list card and repainting what changed.
// Prints the one-time costs of a process (the question document, the card
// sheets), then for each figure the first run (fonts and caches still cold)
// and the median of the following runs. Aims: each load under 50 ms, a
// flight step under one 60 Hz frame (16 ms).
//
//   bench_speed_cards [--runs N]
//
// With BENCH_SPLIT set in the environment each window opening also prints its
// parts (construction, load, layout, activation, paint).

#include "StageBench.h"
#include "core/AppState.h"
#include "core/Documents.h"
#include "app/BackdropWindow.h"
#include "app/MainWindow.h"
#include "app/Startup.h"
#include "categories/speed_cards/ui/frmSpeedCards_Mem.h"
#include "categories/speed_cards/ui/frmSpeedCards_Rec.h"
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
    tav::app().currentCategory = SpeedCards;
    tav::app().currentScreen = MemorizationScreen;

    // One-time costs of a process that the first memorization window would
    // otherwise pay: the question document's skeleton (built on first use)
    // and the decoding of the card sheets.
    QElapsedTimer once;
    once.start();
    questionElement(SpeedCards);
    const double docMs = ms(once);
    once.restart();
    pictures::picture(QStringLiteral("cards1.png"));
    const double sheet1Ms = ms(once);
    once.restart();
    pictures::picture(QStringLiteral("cards2.png"));
    const double sheet2Ms = ms(once);

    std::vector<double> mem;
    for (int i = 0; i < runs; ++i)
        mem.push_back(openOnce<frmSpeedCards_Mem>(main));

    tav::app().currentScreen = RecallScreen;
    std::vector<double> rec;
    for (int i = 0; i < runs; ++i)
        rec.push_back(openOnce<frmSpeedCards_Rec>(main));

    // Flight steps: the ace of spades from the list towards slot 1.
    frmSpeedCards_Rec *board = nullptr;
    openOnce<frmSpeedCards_Rec>(main, &board);
    // The benchmark reaches the window's controls by their object names.
    auto *card = board->findChild<ImageControl *>(QStringLiteral("imgListe0"));
    auto *cards = board->findChild<QWidget *>(QStringLiteral("picListeAlt"));
    auto *carrier = board->findChild<QWidget *>(QStringLiteral("pAnim"));
    auto *flying = board->findChild<ImageControl *>(QStringLiteral("imgAnim"));
    const QRect home = card->geometry().translated(cards->pos());
    const QRect slot = board->slotRect(0);
    const QPointF target(slot.x() + board->numberPartWidth(), slot.y());
    carrier->setGeometry(home);
    flying->setGeometry(0, 0, home.width(), home.height());
    flying->setPicture(card->picture());
    carrier->raise();
    carrier->show();
    const int N = 52;
    std::vector<double> steps;
    for (int round = 0; round < 4; ++round) {
        carrier->move(home.topLeft());
        card->setGeometry(board->listCardHome(0));
        for (int i = 1; i <= N; ++i) {
            const QPointF at = QPointF(home.topLeft()) + i * (target - QPointF(home.topLeft())) / N;
            const QSizeF size(home.width() * (N - i) / double(N), home.height() * (N - i) / double(N));
            QElapsedTimer t;
            t.start();
            board->flightStep(at, card, size);
            steps.push_back(ms(t));
        }
    }
    carrier->hide();

    std::printf("Speed Cards, %d runs, window %d x %d\n", runs, main->width(), main->height() - 25);
    std::printf("%-44s %7.2f ms\n", "one-time: question document skeleton", docMs);
    std::printf("%-44s %7.2f ms, %.2f ms\n", "one-time: card sheets 1 and 2 decoded", sheet1Ms, sheet2Ms);
    report("memorization window: load + first paint", mem, 50);
    report("recall window: load + first paint", rec, 50);
    report("flight step (move, shrink, repaint)", steps, 16);
    std::printf("%-44s max   %7.2f ms\n", "flight step", *std::max_element(steps.begin(), steps.end()));
    return 0;
}
