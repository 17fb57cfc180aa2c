// The previews sheet: one illustration of each category's screen in a 400 x 300
// cell. Each is composed at twice that size from the finished skin sheet, the
// way the program builds its stage screens (title band, stage frame, clock tab,
// skinned buttons, framed grids), with made-up content, and then halved.

#include "tools/skin/SkinParts.h"
#include "tools/skin/SkinStyle.h"
#include "tools/cards/Suits.h"

#include "platform/SkinRegions.h"
#include "platform/ui/Fonts.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

namespace art::parts {

namespace {

namespace sk = tav::skin;
using look::mix;

// The screen is composed at 800 x 600 and finish() halves it to 400 x 300, the size of one
// previews cell; the stage below the 25-pixel title band is 600 - 25 = 575 pixels high.
constexpr int ScreenW = 800;
constexpr int ScreenH = 600;
constexpr int TitleBand = 25;                 // the main window's band above the stage
constexpr int StageH = ScreenH - TitleBand;   // stage window height

// Caption inks: navy for the category, red for the stage name and for the operator signs; ink is
// the grey of ordinary text, clockInk that of the clock digits.
const QColor navy(0, 0, 128);
const QColor red(255, 0, 0);
const QColor ink(64, 64, 64);
const QColor clockInk(11, 3, 103);

// std::nearbyint rounds in the current rounding mode, by default to the nearest integer with
// halves to even, so nearest(2.5) is 2 and nearest(3.5) is 4.
int nearest(double v) { return int(std::nearbyint(v)); }

// Digits that look random but are the same on every run.
class Digits {
public:
    // The same seed always yields the same sequence, so a preview comes out the same on every run;
    // each next() call advances the state once.
    explicit Digits(unsigned seed) : m_state(seed) {}
    int next(int modulo)
    {
        // Unsigned arithmetic wraps modulo 2^32, which makes this a linear congruential step; the
        // low bits of such a generator repeat quickly, so only the bits from 16 upwards are used
        // for the result.
        m_state = m_state * 1103515245u + 12345u;
        // modulo must be positive: next(2) gives 0 or 1 and next(10) a digit 0 to 9.
        return int((m_state >> 16) % unsigned(modulo));
    }

private:
    unsigned m_state;
};

// One screen in the making: the main window's title band and the stage window
// below it. Stage drawing uses stage coordinates (the painter is moved down).
class Screen {
public:
    // m_sheet holds a reference, so the sheet must outlive the Screen. m_img is declared before
    // m_p and is therefore built before the body calls begin() on it.
    explicit Screen(const QImage &sheet) : m_sheet(sheet), m_img(ScreenW, ScreenH, QImage::Format_RGB32)
    {
        m_img.fill(look::panel);
        m_p.begin(&m_img);
        m_p.setRenderHint(QPainter::TextAntialiasing, true);
    }

    // Drawing through this painter after chrome() is in stage coordinates, because chrome() leaves
    // the painter translated down by the title band.
    QPainter &painter() { return m_p; }

    // Source composition copies the sheet's pixels as they are, alpha included, instead of
    // blending them over what lies below. save() and restore() keep this mode from reaching later
    // drawing, while the current translation still moves the destination point.
    void blit(QPoint at, const QRect &src)
    {
        m_p.save();
        m_p.setCompositionMode(QPainter::CompositionMode_Source);
        m_p.drawImage(at, m_sheet, src);
        m_p.restore();
    }

    // y is the top of the text, not its baseline: the font's ascent is added so the glyphs hang
    // below y.
    void text(const QFont &f, const QColor &c, double x, double y, const QString &t)
    {
        m_p.setFont(f);
        m_p.setPen(c);
        m_p.drawText(QPointF(x, y + QFontMetricsF(f).ascent()), t);
    }

    // The shadow is drawn first, shifted by off on both axes, so the caption in c lands on top of
    // it.
    void shadowText(const QFont &f, const QColor &c, const QColor &shadow, double x, double y, const QString &t,
                    double off = 1)
    {
        text(f, shadow, x + off, y + off, t);
        text(f, c, x, y, t);
    }

    void centredText(const QFont &f, const QColor &c, const QRectF &box, const QString &t)
    {
        m_p.setFont(f);
        m_p.setPen(c);
        m_p.drawText(box, Qt::AlignCenter, t);
    }

    // The title band of the main window and the stage window's frame and header.
    void chrome(const QString &category, const QString &stage)
    {
        const int W = ScreenW;
        // Comparing with W / 10.0 rounds the tile count up, so a last partial tile covers any
        // remainder; 800 takes exactly 80 tiles. Each band tile is cut from its bottom down to 25
        // rows, the height of the title band.
        for (int i = 0; i < W / 10.0; ++i)
            blit({10 * i, 0}, sk::headerBandTile.adjusted(0, 0, 0, -(sk::headerBandTile.height() - TitleBand)));
        // The end pieces go on after the band so they cover its tiles; the right end is the
        // piece's first 30 columns, placed at x 770.
        blit({0, 0}, QRect(sk::headerLeft.topLeft(), QSize(sk::headerLeft.width(), TitleBand)));
        blit({W - 30, 0}, QRect(sk::headerRight.topLeft(), QSize(30, TitleBand)));
        const QRect glyphs[4] = {sk::windowGlyphBackdropNormal, sk::windowGlyphMinimizeNormal,
                                 sk::windowGlyphMaximizeInactive, sk::windowGlyphCloseNormal};
        // The four window glyphs sit 17 pixels apart, at x 728, 745, 762 and 779.
        for (int i = 0; i < 4; ++i)
            blit({W - 72 + 17 * i, 4}, glyphs[i]);

        // This translation is never undone, so everything drawn after it, by chrome() and by the
        // callers, is in stage coordinates.
        m_p.translate(0, TitleBand);
        for (int i = 0; i < W / 10.0; ++i) {
            blit({10 * i, 0}, sk::stageHeaderBandTile);
            // The bottom band starts 20 pixels above the stage's bottom, at y 555.
            blit({10 * i, StageH - 20}, sk::windowBottomBandTile);
        }
        // 575 / 10.0 is 57.5, so 58 side tiles are drawn, the last one at y 570, running out past
        // the stage's bottom edge.
        for (int i = 0; i < StageH / 10.0; ++i) {
            blit({0, 10 * i}, sk::windowLeftBandTile);
            blit({W - 20, 10 * i}, sk::windowRightBandTile);
        }
        // The corners are drawn after the bands so they cover the ends of the edge tiles.
        blit({0, 0}, sk::stageHeaderLeft);
        blit({W - 30, 0}, sk::stageHeaderRight);
        blit({0, StageH - 40}, sk::windowBottomLeftCorner);
        blit({W - 40, StageH - 40}, sk::windowBottomRightCorner);

        // The screen is narrower than a real window, so the captions are set a
        // little smaller to leave the clock its room.
        shadowText(tav::font(QStringLiteral("Arial"), 11, true), navy, Qt::white, 210, 5, category);
        const QFont f = tav::font(QStringLiteral("Arial"), 9, true);
        // The stage caption is right-aligned by its measured width, so its right end stays at x
        // 730 whatever its length.
        const double t = QFontMetricsF(f).horizontalAdvance(stage);
        shadowText(f, red, Qt::white, W - t - 70, 7, stage);
    }

    // The clock tab, its panel sitting between the two captions.
    void clockTab(const QString &time)
    {
        // The left piece starts at x 381 and the middle run of 130 columns starts 69 pixels later,
        // at 450.
        const int x = 381, middle = 130;
        blit({x, 26}, sk::clockTabLeft);
        // 65 middle pieces, 2 pixels apart, fill x 450 to 579; the right piece follows at 580.
        for (int i = 0; i < middle / 2; ++i)
            blit({x + 69 + 2 * i, 26}, sk::clockTabMiddle);
        blit({x + 69 + middle, 26}, sk::clockTabRight);
        // At y 0 in stage coordinates the panel starts just below the title band; it fills the 130
        // columns between the two end pieces, 81 rows down.
        m_p.fillRect(x + 69, 0, middle, 81, look::clockTab);
        const QFont f = tav::font(QStringLiteral("Tahoma"), 30, true);
        const double tw = QFontMetricsF(f).horizontalAdvance(time);
        // The time is centred in the 130 columns: with a width tw it starts at 450 + (130 - tw) /
        // 2, with a shadow 2 pixels off.
        shadowText(f, clockInk, Qt::white, x + 69 + (middle - tw) / 2, 16, time, 2);
    }

    void button(int x, int y, int w, const QString &caption, int row = sk::buttonRowNormal)
    {
        // Middle tiles are laid first and the caps over them; a 140-wide button takes 14 tiles and
        // its right cap starts at x + 120.
        for (int i = 0; i < w / 10.0; ++i)
            blit({x + 10 * i, y}, sk::buttonMiddle(row));
        blit({x, y}, sk::buttonLeftCap(row));
        blit({x + w - 20, y}, sk::buttonRightCap(row));
        QFont f = tav::font(QStringLiteral("Tahoma"), 12.75, true);
        // The caption font loses one pixel at a time until the caption fits in w - 20, but never
        // drops below a pixel size of 8.
        while (QFontMetricsF(f).horizontalAdvance(caption) > w - 20 && f.pixelSize() > 8)
            f.setPixelSize(f.pixelSize() - 1);
        const QColor c = row == sk::buttonRowNormal ? QColor(Qt::black)
                         : row == sk::buttonRowPassive ? QColor(128, 128, 128)
                                                       : QColor(64, 64, 0);
        // The caption of a pressed button is moved down 2 pixels; the text box is 50 pixels high.
        centredText(f, c, QRectF(x, y + (row == sk::buttonRowPressed ? 2 : 0), w, 50), caption);
    }

    // The etched frame around a control at (L, T) of W x H.
    void controlFrame(const QRect &r)
    {
        // The frame lies outside the rectangle: its top and left pieces start 4 pixels before T
        // and L, its bottom and right pieces at T + H and L + W.
        const int L = r.left(), T = r.top(), W = r.width(), H = r.height();
        // Pieces are 4 pixels apart and the count is rounded up: a 72 x 86 photo takes 80 / 4 = 20
        // pieces across and 94 / 4 = 23.5, hence 24, down each side.
        for (int i = 0; i < (W + 8) / 4.0; ++i) {
            blit({L - 4 + 4 * i, T - 4}, sk::panelFrameTopEdge);
            blit({L - 4 + 4 * i, T + H}, sk::panelFrameBottomEdge);
        }
        for (int i = 0; i < (H + 8) / 4.0; ++i) {
            blit({L - 4, T - 4 + 4 * i}, sk::panelFrameLeftEdge);
            blit({L + W, T - 4 + 4 * i}, sk::panelFrameRightEdge);
        }
        // The corners go on last, over the ends of the edges. The lower and right corners start 6
        // pixels inside the rectangle; every caller here fills the rectangle after the frame,
        // which paints over whatever of them reaches inside.
        blit({L - 4, T - 4}, sk::panelFrameTopLeft);
        blit({L + W - 6, T - 4}, sk::panelFrameTopRight);
        blit({L - 4, T + H - 6}, sk::panelFrameBottomLeft);
        blit({L + W - 6, T + H - 6}, sk::panelFrameBottomRight);
    }

    // The painter has to be ended before the image is read; after finish() the Screen can draw
    // nothing more. The halving is smooth, so pixel lines come out blended.
    QImage finish()
    {
        m_p.end();
        return m_img.scaled(ScreenW / 2, ScreenH / 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }

    const QImage &sheet() const { return m_sheet; }

private:
    // The sheet is referenced, not owned; m_img is the page being drawn.
    const QImage &m_sheet;
    QImage m_img;
    QPainter m_p;
};

// A grid of cells with one-pixel lines, as the screens' tables look.
void cell(QPainter &p, const QRectF &r, const QColor &back, const QColor &line)
{
    // The outline is drawn one pixel in from the right and bottom, so it lies wholly inside r, and
    // a cell drawn right next to it keeps its own lines.
    p.fillRect(r, back);
    p.setPen(QPen(line, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r.adjusted(0, 0, -1, -1));
}

// --- Speed Cards -------------------------------------------------------------------

QImage nineSliceTile(const QImage &sheet, int w, int h, bool current)
{
    // The tile is filled with its ground colour first, so the gaps between the pieces show that
    // colour rather than whatever the new image holds.
    QImage t(w, h, QImage::Format_RGB32);
    t.fill(current ? look::tileCurrent : look::tileNormal);
    QPainter r(&t);
    r.setCompositionMode(QPainter::CompositionMode_Source);
    // For the current tile every normal piece rectangle is mapped by sk::tileCurrent to its
    // current-state counterpart, so one layout serves both states.
    auto src = [&](const QRect &s) { return current ? sk::tileCurrent(s) : s; };
    // Edge pieces are laid 10 pixels apart, the bottom one at h - 6 and the right one at w - 6; an
    // 80 x 86 tile takes 8 pieces across and, rounding 8.6 up, 9 down.
    for (int j = 0; j < w / 10.0; ++j) {
        r.drawImage(QPoint(10 * j, 0), sheet, src(sk::tileNormalTopEdge));
        r.drawImage(QPoint(10 * j, h - 6), sheet, src(sk::tileNormalBottomEdge));
    }
    for (int j = 0; j < h / 10.0; ++j) {
        r.drawImage(QPoint(0, 10 * j), sheet, src(sk::tileNormalLeftEdge));
        r.drawImage(QPoint(w - 6, 10 * j), sheet, src(sk::tileNormalRightEdge));
    }
    // The 10-pixel corners go on last, over the ends of the edges.
    r.drawImage(QPoint(0, 0), sheet, src(sk::tileNormalTopLeft));
    r.drawImage(QPoint(w - 10, 0), sheet, src(sk::tileNormalTopRight));
    r.drawImage(QPoint(0, h - 10), sheet, src(sk::tileNormalBottomLeft));
    r.drawImage(QPoint(w - 10, h - 10), sheet, src(sk::tileNormalBottomRight));
    return t;
}

// Ranks 1, 11, 12 and 13 become A, J, Q and K; any other number is printed as it is.
QString rankText(int rank)
{
    switch (rank) {
    case 1: return QStringLiteral("A");
    case 11: return QStringLiteral("J");
    case 12: return QStringLiteral("Q");
    case 13: return QStringLiteral("K");
    default: return QString::number(rank);
    }
}

void bigCard(QPainter &p, const QRectF &r, int suit, int rank)
{
    // The whole card is drawn between save() and restore(), so the caller's pen, brush and hints
    // come back unchanged.
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    // A translucent copy of the card, shifted 3 right and 4 down, is drawn first as the card's
    // shadow.
    p.setBrush(QColor(20, 40, 90, 60));
    p.drawRoundedRect(r.translated(3, 4), 10, 10);
    p.setBrush(Qt::white);
    p.setPen(QPen(QColor(138, 146, 158), 1.2));
    p.drawRoundedRect(r, 10, 10);
    const QColor c = art::suitColor(suit);
    const QFont f = tav::font(QStringLiteral("Arial"), 20, true);
    p.setFont(f);
    p.setPen(c);
    p.drawText(QRectF(r.left() + 4, r.top() + 6, 28, 26), Qt::AlignCenter, rankText(rank));
    art::drawSuit(p, suit, QRectF(r.left() + 8, r.top() + 33, 20, 20));
    // Turning by 180 degrees about the card's centre lets the same corner calls draw the rank and
    // suit upside down in the opposite corner.
    p.save();
    p.translate(r.center());
    p.rotate(180);
    p.translate(-r.center());
    p.drawText(QRectF(r.left() + 4, r.top() + 6, 28, 26), Qt::AlignCenter, rankText(rank));
    art::drawSuit(p, suit, QRectF(r.left() + 8, r.top() + 33, 20, 20));
    p.restore();
    // Pips of a seven.
    const double cx = r.center().x(), x1 = r.left() + r.width() * 0.32, x2 = r.left() + r.width() * 0.68;
    const double y0 = r.top() + r.height() * 0.2, y4 = r.top() + r.height() * 0.8;
    const QPointF pips[7] = {{x1, y0}, {x2, y0}, {cx, (y0 + (y0 + y4) / 2) / 2}, {x1, (y0 + y4) / 2},
                             {x2, (y0 + y4) / 2}, {x1, y4}, {x2, y4}};
    const double s = r.width() * 0.24;
    for (const QPointF &pt : pips)
        art::drawSuit(p, suit, QRectF(pt.x() - s / 2, pt.y() - s / 2, s, s));
    p.restore();
}

QImage speedCards(const QImage &sheet)
{
    Screen s(sheet);
    s.chrome(QStringLiteral("SPEED CARDS"), QStringLiteral("MEMORIZATION STAGE"));
    QPainter &p = s.painter();
    s.clockTab(QStringLiteral("03:42"));
    s.button(40, 50, 140, QStringLiteral("BACK"));
    s.button(ScreenW - 180, 50, 140, QStringLiteral("FINISH"), sk::buttonRowHover);

    // The big card with its position.
    const QRectF card(316, 96, 169, 240);
    // Suit 0 with rank 7, which matches the seven pips that bigCard draws.
    bigCard(p, card, 0, 7);
    s.shadowText(tav::font(QStringLiteral("Tahoma"), 27.75, true), Qt::black, Qt::white, 240, 190,
                 QStringLiteral("27"), 1);
    s.button(180, 300, 120, QStringLiteral("PREVIOUS"));
    s.button(500, 300, 120, QStringLiteral("NEXT"));

    // Two rows of the small tiles: seen, current, not yet opened.
    const int tw = 80, th = 86;
    // Only six entries are set and the rest are zero; only the seen tiles, positions 22 to 27,
    // read them, with k from 0 to 5.
    const int cards[10][2] = {{2, 12}, {1, 4}, {3, 1}, {0, 9}, {2, 3}, {0, 7}};
    // The 18 tiles show positions 22 to 39 in two rows of nine; 27 is the current one, so six
    // tiles show a card and the rest are empty.
    int pos = 22;
    for (int row = 0; row < 2; ++row) {
        for (int col = 0; col < 9; ++col, ++pos) {
            // Tiles follow each other without a gap, 80 pixels apart, from x 40 to 760; the second
            // row starts 88 pixels lower, at y 446.
            const int x = 40 + col * (tw + 0), y = 358 + row * (th + 2);
            const bool current = pos == 27;
            const bool seen = pos <= 27;
            QImage t = nineSliceTile(sheet, tw, th, current);
            QPainter tp(&t);
            tp.setRenderHint(QPainter::TextAntialiasing, true);
            const QFont nf = tav::font(QStringLiteral("Tahoma"), 13, true);
            tp.setFont(nf);
            tp.setPen(current ? QColor(255, 0, 0) : QColor(0, 0, 0));
            tp.drawText(QRectF(0, 0, 31, 31), Qt::AlignCenter, QString::number(pos));
            if (seen) {
                const int k = pos - 22;
                const int suit = cards[k][0], rank = cards[k][1];
                // The suit picture goes at y (86 - 72) / 2 + 31 = 38, below the 31-pixel number
                // box; the current tile takes the picture drawn on yellow.
                tp.drawImage(QPoint(6, nearest((th - 72) / 2.0 + 31)), sheet,
                             current ? sk::suitOnYellow(suit) : sk::suitOnLight(suit));
                tp.setFont(tav::font(QStringLiteral("Tahoma"), 24, true));
                tp.setPen(Qt::black);
                tp.drawText(QRectF(31, 3, tw - 37, 34), Qt::AlignHCenter | Qt::AlignTop, rankText(rank));
            }
            // The tile's painter is ended before the tile is drawn onto the screen.
            tp.end();
            p.drawImage(QPoint(x, y), t);
        }
    }
    return s.finish();
}

// --- Digit matrices -----------------------------------------------------------------

QImage digitMatrix(const QImage &sheet, bool binary)
{
    Screen s(sheet);
    s.chrome(binary ? QStringLiteral("BINARY DIGITS") : QStringLiteral("NUMBERS MARATHON"),
             QStringLiteral("MEMORIZATION STAGE"));
    QPainter &p = s.painter();
    s.clockTab(QStringLiteral("12:08"));
    s.button(40, 50, 140, QStringLiteral("BACK"));
    s.button(ScreenW - 180, 50, 140, QStringLiteral("FINISH"));

    // The grid is 70 + 30 x 21 = 700 pixels wide for binary digits and 70 + 40 x 16 = 710 for
    // decimal digits, which centres it at x 50 or 45.
    const int cols = binary ? 30 : 40;
    const int cw = binary ? 21 : 16;
    const int rows = 13;
    const int rh = 24;
    const int labelW = 70;
    const int gw = labelW + cols * cw;
    const int gx = (ScreenW - gw) / 2, gy = 128;
    // A header row and 13 digit rows of 24 pixels make 336, so the grid runs from y 128 to 464.
    const int gh = rh * (rows + 1);
    s.controlFrame(QRect(gx, gy, gw, gh));

    const QColor back(230, 244, 233), fore(138, 160, 143), line(255, 255, 255);
    const QColor labelBack(131, 171, 227), pageBack(215, 229, 248), pageFore(75, 94, 79);
    const QColor activeBack(229, 249, 148), activeText(64, 0, 0), activeLabel(172, 234, 193);
    const QColor groupRim(173, 198, 179);
    const int group = binary ? 3 : 4;
    // The highlighted group lies in the fifth row, from the column labelled 10 (binary, groups of
    // three) or 13 (decimal, groups of four).
    const int activeRow = 4, activeCol = binary ? 9 : 12; // first cell of the highlighted group

    p.fillRect(gx, gy, gw, gh, back);
    const QFont digitFont = tav::font(QStringLiteral("Tahoma"), binary ? 13 : 12, true);
    const QFont labelFont = tav::font(QStringLiteral("Tahoma"), 9, true);
    // Header row: the page and the column numbers.
    cell(p, QRectF(gx, gy, labelW, rh), pageBack, line);
    s.centredText(labelFont, pageFore, QRectF(gx, gy, labelW, rh), QStringLiteral("Page 1"));
    for (int c = 0; c < cols; ++c) {
        const QRectF r(gx + labelW + c * cw, gy, cw, rh);
        const bool act = c >= activeCol && c < activeCol + group;
        cell(p, r, act ? activeLabel : pageBack, line);
        // Only every third or fourth column number is printed, 1, 4, 7... or 1, 5, 9..., plus the
        // numbers of the highlighted group.
        if (c % (binary ? 3 : 4) == 0 || act)
            s.centredText(tav::font(QStringLiteral("Tahoma"), 7, true), pageFore, r, QString::number(c + 1));
    }
    // One next() call per cell, row by row, so changing the number of rows or columns changes
    // every digit after that point.
    Digits rnd(binary ? 77u : 2024u);
    for (int r = 0; r < rows; ++r) {
        const double y = gy + rh * (r + 1);
        const bool rowAct = r == activeRow;
        const QRectF lr(gx, y, labelW, rh);
        cell(p, lr, rowAct ? activeLabel : labelBack, line);
        s.centredText(labelFont, QColor(1, 1, 1), lr, QStringLiteral("Row %1").arg(r + 1));
        for (int c = 0; c < cols; ++c) {
            const QRectF cr(gx + labelW + c * cw, y, cw, rh);
            const bool act = rowAct && c >= activeCol && c < activeCol + group;
            // Cells before the highlighted group, in earlier rows or to its left in its own row,
            // are drawn white as already visited.
            const bool visited = r < activeRow || (rowAct && c < activeCol);
            cell(p, cr, act ? activeBack : (visited ? QColor(255, 255, 255) : back), QColor(239, 255, 234));
            const int d = rnd.next(binary ? 2 : 10);
            s.centredText(digitFont, act ? activeText : (visited ? QColor(90, 110, 94) : fore), cr,
                          QString::number(d));
        }
    }
    // The group's rim.
    p.setPen(QPen(QColor(60, 120, 70), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(gx + labelW + activeCol * cw, gy + rh * (activeRow + 1), group * cw, rh));
    p.setPen(QPen(groupRim, 1));
    p.drawRect(QRectF(gx + labelW + activeCol * cw - 2, gy + rh * (activeRow + 1) - 2, group * cw + 4, rh + 4));

    // Both buttons sit 80 pixels above the stage's bottom, at y 495, at either side of the centre.
    s.button(ScreenW / 2 - 150, StageH - 80, 140, QStringLiteral("PREVIOUS"), sk::buttonRowPassive);
    s.button(ScreenW / 2 + 10, StageH - 80, 140, QStringLiteral("NEXT"));
    return s.finish();
}

// --- Names and Faces ------------------------------------------------------------------

void face(QPainter &p, const QRectF &r, int k)
{
    // Every next() call below consumes a value in a fixed order: skin, hair, ground, clothes, then
    // for a man the glasses test. Moving or adding a call changes the looks of every face.
    Digits rnd(1000u + 37u * unsigned(k));
    const QColor backs[5] = {QColor(180, 206, 232), QColor(214, 196, 170), QColor(190, 220, 196),
                             QColor(226, 206, 220), QColor(200, 200, 210)};
    const QColor skins[5] = {QColor(250, 214, 186), QColor(226, 180, 140), QColor(180, 130, 92),
                             QColor(120, 82, 56), QColor(244, 200, 168)};
    const QColor hairs[5] = {QColor(40, 30, 24), QColor(110, 70, 30), QColor(200, 160, 80),
                             QColor(150, 60, 30), QColor(120, 120, 124)};
    const QColor cloth[5] = {QColor(60, 90, 160), QColor(170, 50, 60), QColor(60, 130, 90),
                             QColor(90, 90, 100), QColor(200, 140, 40)};
    const bool woman = k % 2 == 0; // the names alternate: woman, man, ...
    const QColor skin = skins[rnd.next(5)], hair = hairs[rnd.next(5)];
    p.save();
    // The clip keeps the shoulder ellipse, whose centre lies below the photo, and the hair inside
    // the photo.
    p.setClipRect(r);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.fillRect(r, backs[rnd.next(5)]);
    const double cx = r.center().x(), w = r.width(), h = r.height();
    // Shoulders.
    p.setPen(Qt::NoPen);
    p.setBrush(cloth[rnd.next(5)]);
    p.drawEllipse(QPointF(cx, r.bottom() + h * 0.12), w * 0.48, h * 0.3);
    p.setBrush(skin.darker(108));
    p.drawRect(QRectF(cx - w * 0.09, r.top() + h * 0.55, w * 0.18, h * 0.16));
    // Hair behind the head for long styles.
    if (woman) {
        p.setBrush(hair);
        // Long hair is a rounded block behind the head, drawn before the face so the face covers
        // it.
        p.drawRoundedRect(QRectF(cx - w * 0.3, r.top() + h * 0.14, w * 0.6, h * 0.56), w * 0.25, w * 0.25);
    }
    p.setBrush(skin);
    const QRectF head(cx - w * 0.22, r.top() + h * 0.2, w * 0.44, h * 0.44);
    p.drawEllipse(head);
    // Hair on top.
    p.setBrush(hair);
    QPainterPath top;
    // The hair cap runs from the head's left side at 42% of its height over the top to the right
    // side, then back along a lower inner curve, leaving the forehead free.
    top.moveTo(head.left() - 1, head.top() + head.height() * 0.42);
    top.cubicTo(head.left() - 2, head.top() - head.height() * 0.12, head.right() + 2,
                head.top() - head.height() * 0.12, head.right() + 1, head.top() + head.height() * 0.42);
    top.cubicTo(head.right() - w * 0.06, head.top() + head.height() * 0.16, head.left() + w * 0.1,
                head.top() + head.height() * 0.2, head.left() - 1, head.top() + head.height() * 0.42);
    p.drawPath(top);
    // Eyes, brows, mouth.
    const double ey = head.top() + head.height() * 0.5;
    p.setBrush(QColor(40, 40, 50));
    // The eyes sit 8.5% of the width either side of the centre, at half the head's height: about 6
    // pixels in a 72-pixel photo.
    p.drawEllipse(QPointF(cx - w * 0.085, ey), 1.6, 1.8);
    p.drawEllipse(QPointF(cx + w * 0.085, ey), 1.6, 1.8);
    p.setPen(QPen(hair.darker(120), 1.2));
    p.drawLine(QPointF(cx - w * 0.13, ey - 4), QPointF(cx - w * 0.05, ey - 4.5));
    p.drawLine(QPointF(cx + w * 0.05, ey - 4.5), QPointF(cx + w * 0.13, ey - 4));
    p.setPen(QPen(QColor(160, 70, 70), 1.3, Qt::SolidLine, Qt::RoundCap));
    // Arc angles are in sixteenths of a degree: the arc starts at 200 degrees and spans 140, to
    // 340, the lower part of the ellipse, which reads as a smile.
    p.drawArc(QRectF(cx - 5, ey + 5, 10, 6), 200 * 16, 140 * 16);
    // Only a man can get glasses, when the draw comes out 0 out of 0 to 2; the bridge joins the
    // inner edges of the two 4-pixel rims.
    if (!woman && rnd.next(3) == 0) {
        p.setPen(QPen(QColor(30, 30, 40), 1.2));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(cx - w * 0.085, ey), 4, 3.5);
        p.drawEllipse(QPointF(cx + w * 0.085, ey), 4, 3.5);
        p.drawLine(QPointF(cx - w * 0.085 + 4, ey), QPointF(cx + w * 0.085 - 4, ey));
    }
    p.restore();
}

QImage namesFaces(const QImage &sheet)
{
    Screen s(sheet);
    s.chrome(QStringLiteral("NAMES AND FACES"), QStringLiteral("RECALL STAGE"));
    QPainter &p = s.painter();
    s.clockTab(QStringLiteral("09:15"));
    s.button(40, 50, 140, QStringLiteral("BACK"));
    s.button(ScreenW - 180, 50, 140, QStringLiteral("FINISH"));

    // The 720 x 348 grid holds two rows of five 136 x 168 blocks, 4 pixels apart: x from 48 to
    // 744, y from 126 to 466.
    const QRect grid(40, 120, ScreenW - 80, 348);
    s.controlFrame(grid);
    p.fillRect(grid, QColor(229, 239, 251));
    const QString first[10] = {QStringLiteral("Elena"), QStringLiteral("Marco"), QStringLiteral("Sofia"),
                               QStringLiteral("Jonas"), QStringLiteral("Aylin"), QStringLiteral("Tomas"),
                               QStringLiteral("Nadia"), QStringLiteral("Pavel"), QStringLiteral("Lucia"),
                               QStringLiteral("Kerem")};
    // The last two last names are empty, so their fields show blank.
    const QString last[10] = {QStringLiteral("Varga"), QStringLiteral("Lund"), QStringLiteral("Moreau"),
                              QStringLiteral("Brandt"), QStringLiteral("Demir"), QStringLiteral("Novak"),
                              QStringLiteral("Costa"), QStringLiteral("Ivanov"), QStringLiteral(""),
                              QStringLiteral("")};
    const int bw = 136, bh = 168;
    const QFont nameFont = tav::font(QStringLiteral("Tahoma"), 10, true);
    for (int i = 0; i < 10; ++i) {
        const int col = i % 5, row = i / 5;
        const double x = grid.left() + 8 + col * (bw + 4), y = grid.top() + 6 + row * (bh + 4);
        const bool active = i == 8;
        const QRectF block(x, y, bw, bh);
        p.fillRect(block, active ? QColor(229, 249, 128) : QColor(131, 171, 227));
        p.setPen(QPen(QColor(128, 128, 128), 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(block.adjusted(0, 0, -1, -1));
        // Photo in its etched frame (a small copy of the frame pieces).
        const QRect photo(int(x + (bw - 72) / 2), int(y + 8), 72, 86);
        s.controlFrame(photo);
        face(p, QRectF(photo), i);
        const QRectF n1(x + 8, y + 104, bw - 16, 26), n2(x + 8, y + 134, bw - 16, 26);
        for (const QRectF &n : {n1, n2}) {
            p.fillRect(n, active ? QColor(255, 255, 215) : Qt::white);
            p.setPen(QPen(QColor(128, 128, 128), 1));
            p.drawRect(n.adjusted(0, 0, -1, -1));
        }
        s.centredText(nameFont, active ? QColor(1, 1, 1) : ink, n1, first[i]);
        s.centredText(nameFont, ink, n2, last[i]);
        if (active) {
            p.setPen(QPen(Qt::black, 1));
            const double tx = n2.left() + 8;
            p.drawLine(QPointF(tx, n2.top() + 5), QPointF(tx, n2.bottom() - 5));
        }
    }

    // The page bar with its arrows, as the windows draw it.
    const int barX = nearest((ScreenW - 500) / 2.0), barY = StageH - 91;
    s.blit({barX, barY}, sk::pageTabLeft);
    // 171 two-pixel middle pieces run from x 229 to 570, ending where the right piece starts at
    // barX + 421 = 571.
    for (int i = 0; i < 171; ++i)
        s.blit({barX + 79 + 2 * i, barY}, sk::pageTabMiddle);
    s.blit({barX + 421, barY}, sk::pageTabRight);
    s.blit({barX + 79, StageH - 78}, sk::pagePrevNormal);
    s.blit({barX + 361, StageH - 78}, sk::pageNextHover);
    // The page text is centred between the two arrows, from x 289 to 511, where the next arrow
    // begins.
    s.centredText(tav::font(QStringLiteral("Tahoma"), 15.75, true), Qt::black,
                  QRectF(barX + 139, StageH - 78 + 12, 222, 36), QStringLiteral("PAGE 3 / 11"));
    return s.finish();
}

// --- Mental calculation ---------------------------------------------------------------

// The overview of all questions at the left of the competition screens.
void overview(Screen &s, const QRect &r, int active, const QStringList &items)
{
    QPainter &p = s.painter();
    s.controlFrame(r);
    p.fillRect(r, QColor(151, 188, 238));
    // Each item gets (height - 8) / n; ten items in 400 pixels get 39.2 each and a box of 35.2,
    // leaving 4-pixel gaps. With an empty list the loop never runs and only the frame and ground
    // show.
    const int n = int(items.size());
    const double h = (r.height() - 8.0) / n;
    const QFont f = tav::font(QStringLiteral("Tahoma"), 9, true);
    for (int i = 0; i < n; ++i) {
        const QRectF b(r.left() + 4, r.top() + 4 + i * h, r.width() - 8, h - 4);
        p.fillRect(b, i == active ? QColor(229, 249, 128) : QColor(215, 229, 248));
        p.setPen(QPen(QColor(128, 128, 128), 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(b.adjusted(0, 0, -1, -1));
        // The active box's text is near-black and the others' the grey ink.
        s.centredText(f, i == active ? QColor(1, 1, 1) : ink, b, items[i]);
    }
}

// A row of answer cells ending at `right`; `typed` fills them from the right
// (sums are written from their last digit) or, with fromLeft, from the left.
void answerCells(Screen &s, double right, double y, int count, const QString &typed, double w = 30,
                 double h = 40, int decimalsAfter = -1, bool fromLeft = false)
{
    QPainter &p = s.painter();
    const QFont f = tav::font(QStringLiteral("Tahoma"), 20, true);
    const int filled = int(typed.size());
    for (int i = 0; i < count; ++i) {
        // Cells are w apart but w - 2 wide, leaving a 2-pixel gap; cell i starts (count - i)
        // widths before right.
        const double x = right - (count - i) * w;
        const QRectF c(x, y, w - 2, h);
        // Filled from the right, the text's characters go into the last cells: with 11 cells and 4
        // typed, cells 7 to 10 take characters 0 to 3. Text longer than the row loses its first
        // characters from the right and its last ones from the left.
        const int k = fromLeft ? i : i - (count - filled);
        const bool isFilled = k >= 0 && k < filled;
        p.fillRect(c, isFilled ? QColor(131, 171, 227) : QColor(247, 255, 216));
        p.setPen(QPen(QColor(128, 128, 128), 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(c.adjusted(0, 0, -1, -1));
        if (isFilled)
            s.centredText(f, Qt::black, c, typed.mid(k, 1));
        // The decimal point is a dot centred in the gap after cell decimalsAfter; the default -1
        // matches no cell.
        if (i == decimalsAfter) {
            p.setBrush(Qt::black);
            p.setPen(Qt::NoPen);
            p.drawEllipse(QPointF(x + w - 1, y + h - 6), 2.5, 2.5);
        }
    }
}

QImage mentalAdditions(const QImage &sheet)
{
    Screen s(sheet);
    s.chrome(QStringLiteral("MENTAL ADDITIONS"), QStringLiteral("COMPETITION"));
    QPainter &p = s.painter();
    s.clockTab(QStringLiteral("06:27"));
    s.button(40, 50, 140, QStringLiteral("BACK"));
    s.button(ScreenW - 180, 50, 140, QStringLiteral("FINISH"));

    QStringList items;
    for (int i = 1; i <= 10; ++i)
        items << QStringLiteral("Addition %1").arg(i);
    // Ten overview blocks, the third of them active.
    overview(s, QRect(44, 130, 160, 400), 2, items);

    // The question: ten ten-digit numbers, the plus sign and the sum line.
    const QRect q(300, 120, 400, 416);
    s.controlFrame(q);
    p.fillRect(q, QColor(215, 229, 248));
    Digits rnd(515u);
    qint64 sum = 0;
    const QFont f = tav::font(QStringLiteral("Tahoma"), 16, true);
    // QRect::right() is left + width - 1, so the numbers end at x 699 - 60 = 639.
    const double right = q.right() - 60;
    const double lh = 28;
    for (int i = 0; i < 10; ++i) {
        QString n;
        // The first digit comes from 1 to 9, so each number has all ten digits; ten of them sum to
        // under 10^11, well within qint64.
        n += QChar('1' + rnd.next(9));
        for (int k = 1; k < 10; ++k)
            n += QChar('0' + rnd.next(10));
        sum += n.toLongLong();
        const double y = q.top() + 10 + i * lh;
        p.setFont(f);
        p.setPen(Qt::black);
        p.drawText(QRectF(q.left(), y, right - q.left(), lh), Qt::AlignRight | Qt::AlignVCenter, n);
        // The plus sign is drawn on the last number's row, to its left.
        if (i == 9) {
            p.setPen(red);
            p.drawText(QRectF(q.left() + 60, y, 30, lh), Qt::AlignCenter, QStringLiteral("+"));
        }
    }
    p.setPen(QPen(Qt::black, 2));
    // The sum line lies under the tenth row, at y 120 + 10 + 280 + 4 = 414.
    p.drawLine(QPointF(q.left() + 60, q.top() + 10 + 10 * lh + 4), QPointF(right + 4, q.top() + 10 + 10 * lh + 4));
    // The sum is being typed from its last digit.
    answerCells(s, right + 8, q.top() + 10 + 10 * lh + 14, 11, QString::number(sum).right(4), 26, 38);
    return s.finish();
}

QImage mentalMultiplications(const QImage &sheet)
{
    Screen s(sheet);
    s.chrome(QStringLiteral("MENTAL MULTIPLICATIONS"), QStringLiteral("COMPETITION"));
    QPainter &p = s.painter();
    s.clockTab(QStringLiteral("07:51"));
    s.button(40, 50, 140, QStringLiteral("BACK"));
    s.button(ScreenW - 180, 50, 140, QStringLiteral("FINISH"));

    QStringList items;
    const char *qs[8] = {"48317205 x 92675410", "10274563 x 38519027", "73906118 x 25448390",
                         "61832974 x 70193552", "29467031 x 84350266", "56081749 x 13726805",
                         "94215360 x 67808143", "37649982 x 52914671"};
    for (const char *t : qs)
        items << QString::fromLatin1(t);
    // The active overview entry is the second question, the one shown large.
    overview(s, QRect(40, 130, 200, 400), 1, items);

    const QRect q(284, 130, 476, 330);
    s.controlFrame(q);
    p.fillRect(q, look::panel);
    const QFont f = tav::font(QStringLiteral("Tahoma"), 22, true);
    const double cw = 30;
    const double right = q.right() - 40;
    // Digits stand in 28-pixel boxes 30 apart, ending at right = 284 + 475 - 40 = 719.
    auto number = [&](const QString &n, double y) {
        for (int i = 0; i < n.size(); ++i) {
            const QRectF c(right - (n.size() - i) * cw, y, cw - 2, 40);
            p.fillRect(c, QColor(215, 229, 248));
            s.centredText(f, Qt::black, c, n.mid(i, 1));
        }
    };
    number(QStringLiteral("10274563"), q.top() + 24);
    number(QStringLiteral("38519027"), q.top() + 70);
    // The sign sits just left of the first number's eight digits, at right - 278.
    s.centredText(f, red, QRectF(right - 9 * cw - 8, q.top() + 70, cw, 40), QStringLiteral("x"));
    p.setPen(QPen(Qt::black, 2));
    p.drawLine(QPointF(right - 10 * cw, q.top() + 120), QPointF(right + 4, q.top() + 120));
    // Sixteen cells, as many digits as a product of two eight-digit numbers can have; five digits
    // are typed from the right.
    answerCells(s, right, q.top() + 134, 16, QStringLiteral("10201"), 26, 40);
    // Markers for the answer digits already checked.
    for (int i = 0; i < 4; ++i) {
        // Four yellow marker boxes 32 pixels square, 40 apart, 80 pixels above the panel's last
        // row; the first two carry a tick.
        const QRectF m(q.left() + 30 + i * 40, q.bottom() - 80, 32, 32);
        p.fillRect(m, QColor(229, 249, 128));
        p.setPen(QPen(QColor(128, 128, 128), 1));
        p.drawRect(m.adjusted(0, 0, -1, -1));
        if (i < 2) {
            // Antialiasing is switched on for the tick only and off again, so the boxes and the
            // cells after it keep hard one-pixel edges.
            p.setRenderHint(QPainter::Antialiasing, true);
            p.setPen(QPen(QColor(30, 150, 40), 3.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.drawPolyline(QPolygonF({m.topLeft() + QPointF(7, 17), m.topLeft() + QPointF(13, 24),
                                      m.topLeft() + QPointF(25, 8)}));
            p.setRenderHint(QPainter::Antialiasing, false);
        }
    }
    return s.finish();
}

QImage mentalSquareRoots(const QImage &sheet)
{
    Screen s(sheet);
    s.chrome(QStringLiteral("MENTAL SQUARE ROOTS"), QStringLiteral("COMPETITION"));
    QPainter &p = s.painter();
    s.clockTab(QStringLiteral("04:06"));
    s.button(40, 50, 140, QStringLiteral("BACK"));
    s.button(ScreenW - 180, 50, 140, QStringLiteral("FINISH"));

    QStringList items;
    const char *qs[6] = {"725361", "408217", "916054", "133790", "584472", "267935"};
    for (const char *t : qs)
        items << QStringLiteral("\u221A ") + QString::fromLatin1(t);
    overview(s, QRect(44, 130, 160, 330), 0, items);

    const QRect q(260, 130, 500, 300);
    s.controlFrame(q);
    p.fillRect(q, QColor(151, 188, 238));
    // The root sign over the six-digit radicand.
    p.setRenderHint(QPainter::Antialiasing, true);
    // The radicand's six digits stand in 44-pixel cells from left + 16; the sign's overline
    // reaches left + 20 + 264, just past the last cell's right edge at left + 280.
    const double left = q.left() + 60, top = q.top() + 40;
    const double cw = 44;
    p.setPen(QPen(QColor(10, 20, 60), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygonF({QPointF(left - 30, top + 34), QPointF(left - 20, top + 28), QPointF(left - 6, top + 64),
                              QPointF(left + 8, top - 2), QPointF(left + 20 + 6 * cw, top - 2)}));
    p.setRenderHint(QPainter::Antialiasing, false);
    const QFont big = tav::font(QStringLiteral("Tahoma"), 26, true);
    const QString rad = QStringLiteral("725361");
    for (int i = 0; i < 6; ++i)
        s.centredText(big, Qt::black, QRectF(left + 16 + i * cw, top + 4, cw, 56), rad.mid(i, 1));
    // "= ___.____"
    const double ay = q.top() + 170;
    s.centredText(big, Qt::black, QRectF(q.left() + 30, ay, 40, 50), QStringLiteral("="));
    // Seven 40-pixel cells starting at q.left() + 80, filled from the left, with the dot after the
    // third cell: the five typed digits read 851.68, the root of 725361 to two places.
    answerCells(s, q.left() + 80 + 7 * 40, ay + 4, 7, QStringLiteral("85168"), 40, 44, 2, true);
    return s.finish();
}

// --- Calendar dates ------------------------------------------------------------------

QImage calendarDates(const QImage &sheet)
{
    Screen s(sheet);
    s.chrome(QStringLiteral("MENTAL CALENDAR DATES"), QStringLiteral("COMPETITION"));
    QPainter &p = s.painter();
    s.clockTab(QStringLiteral("00:58"));
    s.button(40, 50, 140, QStringLiteral("BACK"));
    s.button(ScreenW - 180, 50, 140, QStringLiteral("FINISH"));

    // The list of numbered dates with the answers given so far.
    const QRect list(40, 130, 300, 400);
    s.controlFrame(list);
    p.fillRect(list, Qt::white);
    const QColor line(210, 189, 210), numBack(188, 156, 187), current(160, 221, 140);
    const char *dates[14] = {"03.11.1962", "27.06.2031", "14.03.1987", "09.08.1915", "31.12.1999",
                             "18.04.2044", "02.02.1970", "25.07.1853", "11.10.2005", "06.05.1939",
                             "22.09.2077", "15.01.1888", "29.02.1996", "07.12.1941"};
    const char *days[3] = {"Sat", "Fri", "Sat"};
    // Fourteen rows share the list's 400 pixels, about 28.6 each; the columns are number 40, date
    // 160 and answer 100 pixels wide.
    const double rh = 400.0 / 14;
    const QFont f = tav::font(QStringLiteral("Tahoma"), 11, true);
    for (int i = 0; i < 14; ++i) {
        const double y = list.top() + i * rh;
        cell(p, QRectF(list.left(), y, 40, rh), numBack, line);
        s.centredText(f, ink, QRectF(list.left(), y, 40, rh), QString::number(i + 1));
        // The fourth row, 09.08.1915, is the date shown large in the panel; answers are filled in
        // for the first three rows only.
        const QColor back = i == 3 ? current : Qt::white;
        cell(p, QRectF(list.left() + 40, y, 160, rh), back, line);
        s.centredText(f, Qt::black, QRectF(list.left() + 40, y, 160, rh), QString::fromLatin1(dates[i]));
        cell(p, QRectF(list.left() + 200, y, 100, rh), back, line);
        if (i < 3)
            s.centredText(f, Qt::black, QRectF(list.left() + 200, y, 100, rh), QString::fromLatin1(days[i]));
    }

    // The date being asked, large, and the weekday buttons.
    const QRect panel(380, 140, 380, 130);
    s.controlFrame(panel);
    p.fillRect(panel, QColor(201, 187, 177));
    QFont vf = tav::font(QStringLiteral("Verdana"), 30, true);
    // The white copy, one pixel down and right, is the caption's shadow under the black text.
    s.centredText(vf, Qt::white, QRectF(panel).translated(1, 1), QStringLiteral("9 Aug 1915"));
    s.centredText(vf, Qt::black, QRectF(panel), QStringLiteral("9 Aug 1915"));
    const char *week[7] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
    for (int i = 0; i < 7; ++i) {
        const int row = i == 0 ? sk::buttonRowHover : sk::buttonRowNormal;
        // Four buttons to a row, 96 pixels apart: Monday to Thursday at y 300, Friday to Sunday at
        // y 358, Monday in its hover look.
        s.button(380 + (i % 4) * 96, 300 + (i / 4) * 58, 90, QString::fromLatin1(week[i]), row);
    }
    // SKIP takes the fourth place of the second row, after Sunday.
    s.button(380 + 3 * 96, 358, 90, QStringLiteral("SKIP"));
    return s.finish();
}

} // namespace

QImage drawPreviews(const QImage &sheet)
{
    // 1200 x 900 is room for three by three cells of 400 x 300; the ground shows wherever no
    // preview is placed.
    QImage out(1200, 900, QImage::Format_RGB32);
    out.fill(look::panel);
    QPainter p(&out);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    // Source composition copies each preview into its cell as it is; sk::previewCell gives the
    // cell of each category, 1 to 8, in the order below.
    auto put = [&](int category, const QImage &img) { p.drawImage(sk::previewCell(category), img); };
    put(1, speedCards(sheet));
    put(2, digitMatrix(sheet, false));
    put(3, digitMatrix(sheet, true));
    put(4, namesFaces(sheet));
    put(5, mentalAdditions(sheet));
    put(6, mentalMultiplications(sheet));
    put(7, mentalSquareRoots(sheet));
    put(8, calendarDates(sheet));
    return out;
}

} // namespace art::parts
