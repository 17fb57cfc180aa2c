// The small pictures of the mental calculation papers: the tick of a right
// answer in the reviews, the marker that the competitor sets over a digit, the
// round option markers of the multiplication aids, and the pieces of the
// square-root sign (the large sign and its overline in the answer grid, the
// small signs of the overview blocks and of the review).
//
// Each picture is drawn on the ground of the cell or box it is shown in, so it
// sits in its place without a seam; lines are anti-aliased against that ground.

#include "tools/Art.h"

#include <QPainter>
#include <QPainterPath>

namespace art {

namespace {

// Grounds, as the windows paint the cells these pictures go into.
const QColor AnswerRow(229, 239, 251);   // the review's answer row
const QColor MarkerYellow(229, 249, 128); // a digit marker's box
const QColor GridBlue(151, 188, 238);     // the answer grids' and overview's blue
const QColor GridBlueLight(186, 211, 246); // a radicand cell under a set marker
const QColor BlockBlue(215, 229, 248);    // an overview / review block
const QColor Panel(197, 214, 237);    // the answer panel around the option markers

// Ink of the root signs.
const QColor RootInk(28, 44, 96);
const QColor RootInkSoft(58, 78, 134);
const QColor TickDark(22, 110, 38);
const QColor TickBright(52, 168, 64);

QImage ground(int w, int h, const QColor &c)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(c);
    return img;
}

void smooth(QPainter &p)
{
    p.setRenderHint(QPainter::Antialiasing, true);
}

// A green tick along three points, a darker rim under a brighter stroke.
void drawTick(QPainter &p, QPointF a, QPointF b, QPointF c, double width)
{
    QPainterPath tick;
    tick.moveTo(a);
    tick.lineTo(b);
    tick.lineTo(c);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(TickDark, width + 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(tick);
    p.setPen(QPen(TickBright, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(tick);
}

// 20 x 20: the tick of a right answer, on the review's answer row.
QImage tick20()
{
    QImage img = ground(20, 20, AnswerRow);
    QPainter p(&img);
    smooth(p);
    drawTick(p, QPointF(4.0, 10.5), QPointF(8.3, 14.8), QPointF(16.0, 5.2), 2.6);
    return img;
}

// 32 x 32: a set digit marker, a tick in a soft badge on the marker's yellow.
// The box's own 1-pixel border covers the outermost ring, so the badge keeps
// clear of it.
QImage marker32()
{
    QImage img = ground(32, 32, MarkerYellow);
    QPainter p(&img);
    smooth(p);
    QRadialGradient glow(QPointF(15, 14), 14);
    glow.setColorAt(0.0, QColor(250, 255, 214));
    glow.setColorAt(1.0, QColor(214, 240, 120));
    p.setPen(QPen(QColor(150, 190, 70), 1.0));
    p.setBrush(glow);
    p.drawEllipse(QRectF(4.5, 4.5, 23, 23));
    drawTick(p, QPointF(9.5, 16.5), QPointF(14.0, 21.0), QPointF(22.5, 10.5), 3.0);
    return img;
}

// 20 x 20: a round option, empty or filled, on the answer panel.
QImage option20(bool filled)
{
    QImage img = ground(20, 20, Panel);
    QPainter p(&img);
    smooth(p);
    QLinearGradient ring(0, 2, 0, 18);
    ring.setColorAt(0.0, QColor(246, 249, 255));
    ring.setColorAt(1.0, QColor(214, 226, 246));
    p.setPen(QPen(QColor(70, 100, 160), 1.3));
    p.setBrush(ring);
    p.drawEllipse(QRectF(2.5, 2.5, 15, 15));
    if (filled) {
        QRadialGradient dot(QPointF(9, 9), 5.5);
        dot.setColorAt(0.0, QColor(120, 210, 110));
        dot.setColorAt(1.0, QColor(30, 130, 50));
        p.setPen(Qt::NoPen);
        p.setBrush(dot);
        p.drawEllipse(QRectF(5.5, 5.5, 9, 9));
    }
    return img;
}

// The overline of the answer grid's root, at the height of the top of the
// root sign; it runs over the whole cell, so neighbouring cells join.
constexpr double OverlineY = 6.0;
constexpr double OverlineWidth = 2.6;

// 42 x 44: the large root sign of the answer grid, on the grid's blue; its
// top stroke ends at the right edge where the overline of the first radicand
// cell goes on.
QImage rootSign()
{
    QImage img = ground(42, 44, GridBlue);
    QPainter p(&img);
    smooth(p);
    QPainterPath sign;
    sign.moveTo(6.0, 25.5);
    sign.lineTo(11.5, 22.5);
    sign.lineTo(19.0, 38.5);
    sign.lineTo(31.5, OverlineY);
    sign.lineTo(43.0, OverlineY);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(RootInk, OverlineWidth, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    p.drawPath(sign);
    // The short hook is a little heavier, as a written root sign has it.
    p.setPen(QPen(RootInk, 3.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(QPointF(11.5, 22.5), QPointF(19.0, 38.5));
    return img;
}

// 34 x 44: the overline over one radicand digit, plain or under a set marker.
QImage overline(bool marked)
{
    QImage img = ground(34, 44, marked ? GridBlueLight : GridBlue);
    QPainter p(&img);
    smooth(p);
    p.setPen(QPen(RootInk, OverlineWidth, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(-1.0, OverlineY), QPointF(35.0, OverlineY));
    return img;
}

// A small root sign whose overline runs to the right end of the picture,
// over the radicand printed on it.
void smallRoot(QPainter &p, double x, double w, const QColor &ink)
{
    QPainterPath sign;
    sign.moveTo(x + 1.0, 15.5);
    sign.lineTo(x + 4.0, 14.0);
    sign.lineTo(x + 8.0, 23.0);
    sign.lineTo(x + 14.0, 3.5);
    sign.lineTo(w - 3.0, 3.5);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(ink, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(sign);
}

// 90 x 28: the question cell of an overview block, passive or current.
QImage rootBlock(bool active)
{
    QImage img = ground(90, 28, active ? MarkerYellow : BlockBlue);
    QPainter p(&img);
    smooth(p);
    smallRoot(p, 8.0, 90.0, active ? RootInk : RootInkSoft);
    return img;
}

// 76 x 28: the question cell of a review row.
QImage rootBlockResult()
{
    QImage img = ground(76, 28, BlockBlue);
    QPainter p(&img);
    smooth(p);
    smallRoot(p, 3.0, 79.0, RootInk);
    return img;
}

} // namespace

void drawMentalPictures(PictureSet &out)
{
    out.add(QStringLiteral("mental_tick20.png"), tick20());
    out.add(QStringLiteral("mental_marker32.png"), marker32());
    out.add(QStringLiteral("mental_option_empty20.png"), option20(false));
    out.add(QStringLiteral("mental_option_filled20.png"), option20(true));
    out.add(QStringLiteral("mental_root_sign.png"), rootSign());
    out.add(QStringLiteral("mental_overline.png"), overline(false));
    out.add(QStringLiteral("mental_overline_marked.png"), overline(true));
    out.add(QStringLiteral("mental_root_block_passive.png"), rootBlock(false));
    out.add(QStringLiteral("mental_root_block_active.png"), rootBlock(true));
    out.add(QStringLiteral("mental_root_block_result.png"), rootBlockResult());
}

} // namespace art
