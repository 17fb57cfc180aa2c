// CellGrid figures: building and first painting a 183 x 33 table in which every
// cell has a text, a back colour, a text colour and bold set (the size of the
// Binary Digits results grid), and the repaint after one scroll step.
// Reports medians; aims: build + first paint under 50 ms, a scroll repaint
// under one 60 Hz frame (16 ms).
//
//   bench_cellgrid [--runs N] [--png FILE]
//
// --png also renders a sample digit table (fixed header row and column, a
// merged page row, a bordered group, a picture cell) to FILE for a look.

#include "BenchUtil.h"
#include "kit/CellGrid.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/Pictures.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

using tav::CellGrid;
using tav::bgr;

using tav::bench::median;
using tav::bench::ms;

namespace {

// The results table of Binary Digits: a header row, a label column, 30 digit
// columns and a points column; every cell formatted.
void fillResults(CellGrid &g)
{
    g.setRedraw(false);
    g.setFontSize(12.75);
    g.setRows(183);
    g.setCols(33);
    g.setFixedRows(1);
    g.setFixedCols(1);
    g.setColAlignment(-1, CellGrid::Alignment::CenterCenter);
    g.setColWidth(-1, 405);
    g.setColWidth(0, 450);
    g.setColWidth(1, 600);
    g.setColWidth(32, 750);
    g.setRowHeight(-1, 300);
    g.setBackColorFixed(bgr(0xC0C0C0));
    g.setGridColor(bgr(0x8080FF));
    for (int r = 0; r < 183; ++r) {
        for (int c = 0; c < 33; ++c) {
            g.setTextMatrix(r, c, QString::number((r * 7 + c * 3) % 2));
            g.setCell(CellGrid::CellBackColor, r, c, bgr((r + c) % 3 ? 0xFBEFE5 : 0x94F9E5));
            g.setCell(CellGrid::CellForeColor, r, c, bgr((r * c) % 5 ? 0x000000 : 0x0000FF));
            g.setCell(CellGrid::CellFontBold, r, c, true);
        }
    }
    g.setRedraw(true);
}

void renderSample(const QString &file)
{
    QWidget window;
    window.resize(720, 420);
    window.setStyleSheet(QStringLiteral("background: #C5D6ED"));
    auto *g = new CellGrid(&window);
    g->setFontSize(15);
    g->setRows(30);
    g->setCols(13);
    g->setFixedRows(1);
    g->setFixedCols(1);
    g->setBackColor(bgr(0xE9F4E6));
    g->setForeColor(bgr(0x8FA08A));
    g->setBackColorFixed(bgr(0xC0C0C0));
    g->setGridColor(bgr(0xFFFFFF));
    g->setGridColorFixed(bgr(0xEFFFEA));
    g->setBackColorBkg(bgr(0xFFFFFF));
    g->setSheetBorder(bgr(0xEDD6C5));
    g->setBackColorSel(bgr(0x80C0FF));
    g->setColAlignment(-1, CellGrid::Alignment::CenterCenter);
    g->setColWidth(-1, 480);
    g->setColWidth(0, 900);
    g->setRowHeight(-1, 420);
    for (int c = 1; c < 13; ++c)
        g->setCell(CellGrid::CellText, 0, c, c);
    g->setCell(CellGrid::CellFontSize, 0, 1, 0, 12, 13);
    // Page row: one caption merged across the row.
    g->setMergeCells(CellGrid::MergeCells::Free);
    g->setMergeRow(1, true);
    g->setCell(CellGrid::CellText, 1, 1, 1, 12, QStringLiteral("Page 1"));
    g->setCell(CellGrid::CellBackColor, 1, 0, 1, 12, bgr(0xF8E5D7));
    g->setCell(CellGrid::CellForeColor, 1, 1, 1, 12, bgr(0x4F5E4B));
    g->setCell(CellGrid::CellFontSize, 1, 1, 1, 12, 13);
    for (int r = 2; r < 30; ++r) {
        g->setTextMatrix(r, 0, QString::number(r - 1));
        g->setCell(CellGrid::CellBackColor, r, 0, bgr(0xE3AB83));
        g->setCell(CellGrid::CellForeColor, r, 0, bgr(0x4F5E4B));
        g->setCell(CellGrid::CellFontSize, r, 0, 13);
        for (int c = 1; c < 13; ++c)
            g->setTextMatrix(r, c, QString::number((r * 37 + c * 11) % 10));
    }
    // The active group: painted, bordered on its right and bottom edges.
    g->setCell(CellGrid::CellBackColor, 2, 4, 3, 6, bgr(0x94F9E5));
    g->setCell(CellGrid::CellForeColor, 2, 4, 3, 6, bgr(0x000040));
    for (int c = 1; c < 13; c += 3) {
        g->select(2, c, 3, c + 2);
        g->cellBorder(bgr(0xB3C6AD), -1, -1, 1, 1, 0, 0);
        g->select(4, c, 5, c + 2);
        g->cellBorder(bgr(0xB3C6AD), -1, -1, 1, 1, 0, 0);
    }
    g->setCell(CellGrid::CellBackColor, 0, 4, 0, 6, bgr(0xC1EAAC));
    // A picture cell: a check mark over a blank.
    QImage tick(20, 20, QImage::Format_ARGB32);
    tick.fill(Qt::transparent);
    {
        QPainter p(&tick);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(0, 150, 0), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(QPolygonF({QPointF(4, 10), QPointF(8, 15), QPointF(16, 5)}));
    }
    g->setCell(CellGrid::CellText, 6, 8, QStringLiteral(" "));
    g->setCell(CellGrid::CellPicture, 6, 8, tick);
    g->setCell(CellGrid::CellPictureAlignment, 6, 8, CellGrid::Alignment::CenterCenter);
    g->select(3, 5);
    g->moveTo(20, 20, 680, 380);
    window.show();
    QApplication::processEvents();
    g->setFocus();
    QApplication::processEvents();
    window.grab().save(file);
    std::printf("sample written to %s\n", qPrintable(file));
}

// A results-sized table: 2,000 rows x 43 columns of two-line cells
// ("question / answer" digits), as the largest digit review builds it.
void fillLarge(CellGrid &g)
{
    g.setRedraw(false);
    g.setFontName(QStringLiteral("Tahoma"));
    g.setFontSize(9);
    g.setWordWrap(true);
    g.setRows(2000);
    g.setCols(43);
    g.setFixedRows(1);
    g.setFixedCols(2);
    g.setColWidth(-1, 300);
    for (int r = 1; r < 2000; ++r)
        for (int c = 2; c < 43; ++c)
            g.setTextMatrix(r, c, QString::number((r * 7 + c) % 10) + QLatin1Char('\n')
                                      + QString::number((r * 3 + c * 5) % 10));
}

// Builds the large table sized by autoSize, shows it and paints it once.
double largeAutoSized(bool perRowHeights, double *heightsMs)
{
    QWidget window;
    window.resize(1000, 600);
    QElapsedTimer t;
    t.start();
    auto *g = new CellGrid(&window);
    g->moveTo(20, 20, 960, 560);
    fillLarge(*g);
    if (perRowHeights) {
        // Every row's height set on its own, as the digit screens do.
        QElapsedTimer h;
        h.start();
        for (int r = 0; r < 2000; ++r)
            g->setRowHeight(r, r % 26 == 0 ? 120 : 676);
        g->setRedraw(true); // the batch is laid out here
        *heightsMs = ms(h);
    } else {
        const double filled = ms(t);
        g->setAutoSizeMode(CellGrid::AutoSizeMode::RowHeights);
        g->autoSize(0, 42);
        if (qEnvironmentVariableIsSet("BENCH_SPLIT"))
            std::printf("  fill %.2f ms, autoSize %.2f ms\n", filled, ms(t) - filled);
    }
    g->setRedraw(true);
    window.show();
    QImage frame(g->viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    g->viewport()->render(&frame);
    return ms(t);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    tav::registerFonts();

    int runs = 15;
    QString png;
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--runs") && i + 1 < args.size())
            runs = std::max(1, args[++i].toInt());
        else if (args[i] == QLatin1String("--png") && i + 1 < args.size())
            png = args[++i];
    }

    // Warm up fonts and the style once, as a running program has.
    {
        CellGrid warm;
        fillResults(warm);
        warm.resize(960, 560);
        QImage frame(warm.viewport()->size(), QImage::Format_ARGB32_Premultiplied);
        warm.viewport()->render(&frame);
    }

    std::vector<double> build, firstPaint, total, scroll;
    for (int i = 0; i < runs; ++i) {
        QWidget window;
        window.resize(1000, 600);
        QElapsedTimer t;
        t.start();
        auto *g = new CellGrid(&window);
        g->moveTo(20, 20, 960, 560);
        fillResults(*g);
        const double b = ms(t);
        // The first paint, rendered as the window system would ask for it.
        window.show();
        QImage frame(g->viewport()->size(), QImage::Format_ARGB32_Premultiplied);
        g->viewport()->render(&frame);
        const double all = ms(t);
        if (i == 0)
            std::printf("  (viewport %d x %d, rows %d..%d in view)\n", frame.width(), frame.height(),
                        g->topRow(), g->bottomRow());
        build.push_back(b);
        firstPaint.push_back(all - b);
        total.push_back(all);

        for (int step = 0; step < 20; ++step) {
            QElapsedTimer s;
            s.start();
            g->setTopRow(g->topRow() + 1);
            g->viewport()->render(&frame);
            scroll.push_back(ms(s));
        }
    }

    std::printf("CellGrid 183 x 33, every cell with text, back colour, fore colour, bold; %d runs\n", runs);
    std::printf("  build:                  %7.2f ms (median)\n", median(build));
    std::printf("  first paint:            %7.2f ms (median)\n", median(firstPaint));
    std::printf("  build + first paint:    %7.2f ms (median; aim < 50)\n", median(total));
    std::printf("  scroll step repaint:    %7.2f ms (median of %zu; aim < 16)\n", median(scroll),
                scroll.size());

    std::vector<double> large, heights;
    for (int i = 0; i < std::max(3, runs / 3); ++i) {
        large.push_back(largeAutoSized(false, nullptr));
        double h = 0;
        largeAutoSized(true, &h);
        heights.push_back(h);
    }
    std::printf("CellGrid 2000 x 43, two-line cells; %zu runs\n", large.size());
    std::printf("  built, sized by autoSize, first paint: %7.2f ms (median; aim < 30)\n", median(large));
    std::printf("  per-row heights, 2000 calls:           %7.2f ms (median; aim < 15)\n", median(heights));

    if (!png.isEmpty())
        renderSample(png);
    return 0;
}
