/*
 * Builds the previews sheet by driving the real program offscreen. renderPreviewSheet asks
 * renderFirstStage for each category's window grab, shrinks it with miniature and paints it into
 * that category's cell. renderFirstStage swaps in a manual clock and a seeded random source,
 * starts the program and steps it to the first stage. It then restores the sources and the global
 * state before returning. miniature scales the grab with smooth filtering, sharpens it with
 * sharpened and centres it on the settings background. settle pumps the event queue between steps
 * so that deferred work is done before the next action or grab.
 */
#include "tools/previews/PreviewRender.h"

#include "app/BackdropWindow.h"
#include "app/MainWindow.h"
#include "app/Startup.h"
#include "core/AppState.h"
#include "core/Documents.h"
#include "kit/Palette.h"
#include "platform/Clock.h"
#include "platform/NumberText.h"
#include "platform/Random.h"
#include "platform/Rounding.h"
#include "platform/SkinRegions.h"
#include "platform/ui/Pictures.h"

#include <QCoreApplication>
#include <QPainter>

#include <algorithm>

namespace tav::previews {

namespace {

// The settings screen's background: the bands beside a miniature melt into it.
const QColor settingsBack = palette::stageBack;

// Runs three short rounds of event processing, each up to 5 ms, because events handled in one
// round can post further events that a single round would leave queued.
void settle()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// A light unsharp mask: each channel moves away from its 3 x 3 weighted
// neighbourhood by half the difference. It gives back the edges of the small
// text that the smooth reduction softens.
QImage sharpened(const QImage &src)
{
    const QImage in = src.convertToFormat(QImage::Format_RGB32);
    QImage out(in.size(), QImage::Format_RGB32);
    const int w = in.width(), h = in.height();
    for (int y = 0; y < h; ++y) {
        // Rows above and below are clamped to the image, so a border pixel reuses its own row;
        // columns are clamped the same way below.
        const QRgb *rows[3] = {reinterpret_cast<const QRgb *>(in.constScanLine(std::max(y - 1, 0))),
                               reinterpret_cast<const QRgb *>(in.constScanLine(y)),
                               reinterpret_cast<const QRgb *>(in.constScanLine(std::min(y + 1, h - 1)))};
        QRgb *dst = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const int xs[3] = {std::max(x - 1, 0), x, std::min(x + 1, w - 1)};
            int sum[3] = {0, 0, 0};
            for (int j = 0; j < 3; ++j)
                for (int i = 0; i < 3; ++i) {
                    const int weight = (i == 1 ? 2 : 1) * (j == 1 ? 2 : 1); // 1 2 1 / 2 4 2 / 1 2 1
                    const QRgb p = rows[j][xs[i]];
                    sum[0] += weight * qRed(p);
                    sum[1] += weight * qGreen(p);
                    sum[2] += weight * qBlue(p);
                }
            const QRgb c = rows[1][x];
            const int own[3] = {qRed(c), qGreen(c), qBlue(c)};
            int res[3];
            for (int k = 0; k < 3; ++k)
                res[k] = std::clamp(nearestInt((48.0 * own[k] - sum[k]) / 32.0), 0, 255);
            dst[x] = qRgb(res[0], res[1], res[2]);
        }
    }
    return out;
}

} // namespace

QImage miniature(const QImage &screen)
{
    const QSize cellSize(skin::previewWidth, skin::previewHeight);
    // A 1280 x 800 grab fitted to a 400 x 300 cell becomes 400 x 250, which the drawing below
    // centres with a 25-pixel band above and below.
    const QSize fit = screen.size().scaled(cellSize, Qt::KeepAspectRatio);
    const QImage small = sharpened(screen.convertToFormat(QImage::Format_RGB32)
                                       .scaled(fit, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    QImage cell(cellSize, QImage::Format_RGB32);
    cell.fill(settingsBack);
    QPainter p(&cell);
    // Source mode writes the pixels as they are, with no blending against the filled background.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage((cellSize.width() - fit.width()) / 2, (cellSize.height() - fit.height()) / 2, small);
    return cell;
}

QImage renderFirstStage(int category)
{
    // The clock stands at 1000 and moves only through advance and set, and the random source is
    // seeded, so each run shows the same material at the same moment. The old sources are saved so
    // they can be restored at the end.
    ManualClock clock(1000.0);
    SeededRandom random(materialSeed);
    ClockSource *oldClock = clock::source();
    RandomSource *oldRandom = rnd::source();
    clock::setSource(&clock);
    rnd::setSource(&random);
    MainWindow::setScreenSizeOverride(QSize(1280, 800));

    QImage shot;
    {
        Program program = startProgram();
        if (MainWindow *m = program.main.get()) {
            settle();
            m->categoryChosen(category);
            if (app().currentScreen == StartScreen)
                m->btnControl01_Click(); // CONTINUE past the Names and Faces introduction
            m->btnControl02_Click();     // START
            // Moves the clock just past the category's last setting read as seconds (60 when it is
            // not a number). The 0.01 makes the elapsed time exceed it rather than equal it, and
            // the timer handler is then called directly.
            clock.advance(numberOr(setting(category, settingsCount(category)), 60) + 0.01);
            m->trmSure_Timer();
            settle();
            if (StageWindow *s = m->currentStageWindow()) {
                // Sets the stage clock stageMoment seconds after the stage start and ticks it once
                // so the shown time is current before the grab.
                clock.set(s->startTime() + stageMoment);
                s->clockTick();
                settle();
                shot = m->grab().toImage();
            }
            m->close();
        }
    }
    settle();

    MainWindow::setScreenSizeOverride({});
    clock::setSource(oldClock);
    rnd::setSource(oldRandom);
    // Resets the global state so that the next category starts from start-up values.
    app() = AppState();
    return shot;
}

QImage renderPreviewSheet()
{
    QImage sheet(3 * skin::previewWidth, 3 * skin::previewHeight, QImage::Format_RGB32);
    sheet.fill(settingsBack);
    QPainter p(&sheet);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    // Categories SpeedCards through CalendarDates fill the 3 x 3 grid. The first failed stage
    // returns a null image, and the cells already painted are dropped.
    for (int c = SpeedCards; c <= CalendarDates; ++c) {
        const QImage screen = renderFirstStage(c);
        if (screen.isNull())
            return {};
        p.drawImage(skin::previewCell(c), miniature(screen));
    }
    return sheet;
}

} // namespace tav::previews
