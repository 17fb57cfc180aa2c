/*
 * Paints the skin's window chrome into QImages using a small supersampling rasteriser driven by a
 * signed distance to a rounded rectangle. roundRectDistance feeds shader lambdas, and rasterise
 * averages 4 x 4 samples of each shader per pixel. drawWindowTop builds the whole header in its
 * own image in a fixed order: panel fill, then the caption strip or a short shadow, then the title
 * band, side border, wordmark shield and finally the rounded top corners. Each later step paints
 * over the earlier ones, and the finished header is copied into the target unblended.
 */
#include "tools/skin/SkinStyle.h"

#include "platform/ui/Fonts.h"

#include <QLinearGradient>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace art::look {

// Interpolates every channel, alpha included, and rounds each to the nearest integer; for example,
// channels 0 and 255 at t = 0.5 give lround(127.5) = 128.
QColor mix(const QColor &a, const QColor &b, double t)
{
    auto lerp = [t](int x, int y) { return int(std::lround(x + (y - x) * t)); };
    return QColor(lerp(a.red(), b.red()), lerp(a.green(), b.green()), lerp(a.blue(), b.blue()),
                  lerp(a.alpha(), b.alpha()));
}

QColor titleBandColor(int row)
{
    // Row 0 is the outer outline and row 24 is the base line, so only rows 1..23 are blended.
    if (row <= 0)
        return outline;
    if (row >= titleBandHeight - 1)
        return titleBase;
    // A soft sheen: lighter in the upper third, then an even fall to the base.
    const double t = (row - 1) / double(titleBandHeight - 3);
    const double eased = t < 0.3 ? t * 0.6 / 0.3 * 0.5 : 0.3 + (t - 0.3) / 0.7 * 0.7;
    return mix(titleTop, titleBottom, std::clamp(eased, 0.0, 1.0));
}

QColor borderRingColor(int ring)
{
    // Rings are counted inward from the outer edge; ring 5 and any other value outside 0..4 fall
    // to frameInner.
    switch (ring) {
    case 0: return outline;
    case 1: return QColor(168, 192, 234);
    case 2: return QColor(146, 174, 224);
    case 3: return QColor(132, 162, 218);
    case 4: return QColor(118, 150, 210);
    default: return frameInner;
    }
}

// Inside a corner's radius square, the distance is the radius minus the distance to the arc's
// centre; everywhere else it is the nearest straight edge. A zero radius skips that corner's test.
// With tl = 8, the rectangle's own top-left point gives 8 - hypot(8, 8) ≈ -3.31, so it lies
// outside.
double roundRectDistance(double x, double y, const QRectF &r, double tl, double tr, double br, double bl)
{
    const double L = r.left(), T = r.top(), R = r.left() + r.width(), B = r.top() + r.height();
    if (tl > 0 && x < L + tl && y < T + tl)
        return tl - std::hypot(x - (L + tl), y - (T + tl));
    if (tr > 0 && x > R - tr && y < T + tr)
        return tr - std::hypot(x - (R - tr), y - (T + tr));
    if (br > 0 && x > R - br && y > B - br)
        return br - std::hypot(x - (R - br), y - (B - br));
    if (bl > 0 && x < L + bl && y > B - bl)
        return bl - std::hypot(x - (L + bl), y - (B - bl));
    return std::min({x - L, R - x, y - T, B - y});
}

void rasterise(QImage &img, const QRect &area, const std::function<QColor(double, double)> &shade)
{
    // Parts of the area beyond the image are dropped, and an empty intersection paints nothing.
    const QRect a = area.intersected(img.rect());
    constexpr int n = 4;
    for (int py = a.top(); py <= a.bottom(); ++py) {
        for (int px = a.left(); px <= a.right(); ++px) {
            double r = 0, g = 0, b = 0;
            for (int j = 0; j < n; ++j)
                for (int i = 0; i < n; ++i) {
                    // Samples sit at the centres of a 4 x 4 grid inside the pixel: offsets 0.125,
                    // 0.375, 0.625 and 0.875.
                    const QColor c = shade(px + (i + 0.5) / n, py + (j + 0.5) / n);
                    r += c.redF();
                    g += c.greenF();
                    b += c.blueF();
                }
            const double k = 1.0 / (n * n);
            // Only red, green and blue are averaged, so every written pixel is opaque.
            img.setPixelColor(px, py, QColor::fromRgbF(float(r * k), float(g * k), float(b * k)));
        }
    }
}

void drawBorder(QImage &img, QPoint origin, int w, int h, int fromRow)
{
    const QRectF win(origin.x(), origin.y(), w, h);
    const int R = bottomCornerRadius;
    // A sample's ring is the floor of its inward distance; for example, x = origin + 2.5 at mid
    // height has d = 2.5, which is ring 2. A distance of 6 or more is panel.
    auto shade = [&](double x, double y) -> QColor {
        const double d = roundRectDistance(x, y, win, 0, 0, R, R);
        if (d < 0)
            return outside;
        const int ring = int(d);
        return ring < borderWidth ? borderRingColor(ring) : panel;
    };
    const int top = origin.y() + fromRow;
    const int bottom = origin.y() + h; // exclusive
    // If fromRow is at or below h, the side strips get zero height.
    const int span = std::max(0, bottom - top);
    rasterise(img, QRect(origin.x(), top, borderWidth, span), shade);
    rasterise(img, QRect(origin.x() + w - borderWidth, top, borderWidth, span), shade);
    // The corner squares span radius plus border (17 rows and columns) so that the whole curved
    // border is repainted. Where they overlap the strips, the same shader gives the same pixels.
    const int cornerRows = R + borderWidth;
    const int bandTop = std::max(top, bottom - borderWidth);
    rasterise(img, QRect(origin.x(), bandTop, w, bottom - bandTop), shade);
    const int cTop = std::max(top, bottom - cornerRows);
    rasterise(img, QRect(origin.x(), cTop, cornerRows, bottom - cTop), shade);
    rasterise(img, QRect(origin.x() + w - cornerRows, cTop, cornerRows, bottom - cTop), shade);
}

namespace {

// Rounds the two top corners of a window image and draws its outline there,
// keeping whatever lies further inside.
void roundTopCorners(QImage &img, int w)
{
    // The shader reads from this untouched copy, so the pixels inside the corner curve keep their
    // earlier colours.
    const QImage before = img.copy();
    // The huge height pushes the bottom edge far away, so only the top and side distances matter.
    const QRectF win(0, 0, w, 10000);
    const int R = topCornerRadius;
    auto shade = [&](double x, double y) -> QColor {
        const double d = roundRectDistance(x, y, win, R, R, 0, 0);
        if (d < 0)
            return outside;
        // Samples within one unit of the curve or the side edge form the one-pixel outline.
        if (d < 1)
            return outline;
        return before.pixelColor(int(x), int(y));
    };
    rasterise(img, QRect(0, 0, R + 1, R + 1), shade);
    rasterise(img, QRect(w - R - 1, 0, R + 1, R + 1), shade);
}

void fillTitleBand(QImage &img, int w)
{
    for (int y = 0; y < titleBandHeight; ++y) {
        const QRgb c = titleBandColor(y).rgb();
        for (int x = 0; x < w; ++x)
            img.setPixel(x, y, c);
        // The outermost columns are overwritten with outline so the window's side line runs
        // through the band.
        img.setPixel(0, y, outline.rgb());
        img.setPixel(w - 1, y, outline.rgb());
    }
}

// The dark shield that carries the small wordmark, at the left of the header.
QPainterPath shieldPath()
{
    QPainterPath p;
    p.moveTo(0, 0);
    p.lineTo(192, 0);
    // The quarter ellipse starts at angle 0, which is (192, 0), and sweeps 90 degrees clockwise
    // down to (150, captionBottom).
    p.arcTo(QRectF(150 - 42, -captionBottom, 84, 2 * captionBottom), 0, -90);
    p.lineTo(0, captionBottom);
    p.closeSubpath();
    return p;
}

void drawCaptionStrip(QImage &img, int w)
{
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    const double r = 12;
    const double xe = w - stripEndInset;
    const double yb = captionBottom;

    QPainterPath strip;
    strip.moveTo(0, titleBandHeight);
    strip.lineTo(xe, titleBandHeight);
    strip.lineTo(xe, yb - r);
    strip.arcTo(QRectF(xe - 2 * r, yb - 2 * r, 2 * r, 2 * r), 0, -90);
    strip.lineTo(0, yb);
    strip.closeSubpath();

    // The open outline along which the underline runs: down the right end,
    // round the corner and along the bottom.
    QPainterPath edge;
    // The edge starts two rows above the strip and ends at x = -4, so its flat caps fall outside
    // the clipped strip.
    edge.moveTo(xe, titleBandHeight - 2);
    edge.lineTo(xe, yb - r);
    edge.arcTo(QRectF(xe - 2 * r, yb - 2 * r, 2 * r, 2 * r), 0, -90);
    edge.lineTo(-4, yb);

    // A soft shadow under the strip.
    QPainterPath outsideStrip;
    outsideStrip.addRect(QRectF(0, titleBandHeight, w, headerHeight));
    outsideStrip = outsideStrip.subtracted(strip);
    p.save();
    p.setClipPath(outsideStrip);
    // Widths 6, 4 and 2, each at alpha 26, are drawn on top of one another, so the band nearest
    // the strip gets three layers and is darkest.
    for (int i = 3; i >= 1; --i) {
        p.setPen(QPen(QColor(20, 40, 90, 26), 2.0 * i, Qt::SolidLine, Qt::FlatCap));
        p.setBrush(Qt::NoBrush);
        p.drawPath(edge);
    }
    p.restore();

    p.setPen(Qt::NoPen);
    p.setBrush(clockTab);
    p.drawPath(strip);

    p.save();
    // Clipping to the strip keeps only the inner half of each stroke: 2 px of the soft line and 1
    // px of the dark line.
    p.setClipPath(strip);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(underlineSoft, 4.0, Qt::SolidLine, Qt::FlatCap));
    p.drawPath(edge);
    p.setPen(QPen(underline, 2.0, Qt::SolidLine, Qt::FlatCap));
    p.drawPath(edge);
    p.restore();
}

// The dark shield at the left of the header with the small wordmark: five
// little lobes in the logo's colours and the product name.
void drawWordmarkShield(QPainter &p)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    const QPainterPath shield = shieldPath();
    QLinearGradient g(0, 0, 0, captionBottom);
    g.setColorAt(0, badgeTop);
    g.setColorAt(1, badgeBottom);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(shield);

    // Bevel: a faint light line inside a dark rim.
    p.setClipPath(shield);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(92, 122, 204, 150), 4.0));
    p.drawPath(shield);
    p.setPen(QPen(QColor(8, 14, 44), 2.0));
    p.drawPath(shield);

    // Five small lobes, one per colour of the big logo, in a little arc.
    const QColor lobes[5] = {QColor(238, 84, 84), QColor(250, 170, 50), QColor(250, 226, 70),
                             QColor(96, 206, 110), QColor(86, 170, 250)};
    for (int i = 0; i < 5; ++i) {
        // The angles run from -150 to -30 degrees around (30, 34) with radius 15; negative sines
        // place the lobes above the centre, so i = 2 sits at (30, 19).
        const double a = (-150 + 30 * i) * std::numbers::pi / 180.0;
        const QPointF c(30 + 15 * std::cos(a), 34 + 15 * std::sin(a));
        p.setPen(QPen(QColor(8, 14, 44), 1.0));
        p.setBrush(lobes[i]);
        p.drawEllipse(c, 4.6, 4.0);
    }
    p.setPen(QPen(QColor(255, 255, 255, 200), 1.6, Qt::SolidLine, Qt::RoundCap));
    // Qt arc angles are in sixteenths of a degree; this is the upper arc from 30 to 150 degrees
    // around (30, 36).
    p.drawArc(QRectF(22, 28, 16, 16), 30 * 16, 120 * 16);

    QFont f = tav::font(QStringLiteral("Verdana"), 12, true);
    f.setLetterSpacing(QFont::AbsoluteSpacing, 1.2);
    p.setFont(f);
    const QRectF textBox(52, 13, 130, 28);
    p.setPen(QColor(6, 10, 36));
    // The dark copy, offset by one pixel, is drawn first and serves as the text's shadow.
    p.drawText(textBox.translated(1, 1), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("TAVRELON"));
    p.setPen(QColor(242, 246, 255));
    p.drawText(textBox, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("TAVRELON"));
    p.restore();
}

} // namespace

void drawWindowTop(QImage &img, QPoint origin, int w, bool categoryHeader)
{
    QImage top(w, headerHeight, QImage::Format_RGB32);
    top.fill(panel);
    if (categoryHeader) {
        // Drawn before the title band, so fillTitleBand overwrites the part of the shadow and
        // underline that reaches above row 25.
        drawCaptionStrip(top, w);
    } else {
        // Start screen: a short soft shadow under the title band.
        const int alphas[3] = {40, 22, 10};
        for (int i = 0; i < 3; ++i)
            for (int x = 0; x < w; ++x)
                top.setPixelColor(x, titleBandHeight + i, mix(panel, QColor(20, 40, 90), alphas[i] / 255.0));
    }
    fillTitleBand(top, w);
    // The huge height keeps the bottom edge and rounded corners far below these 97 rows. fromRow
    // leaves the title band untouched.
    drawBorder(top, QPoint(0, 0), w, 100000, titleBandHeight);
    if (categoryHeader) {
        QPainter p(&top);
        drawWordmarkShield(p);
        p.end();
        // The shield paints over the left border, so column 0 is restored to the outline down to
        // the strip's bottom.
        for (int y = 0; y < captionBottom; ++y)
            top.setPixel(0, y, outline.rgb());
    }
    roundTopCorners(top, w);

    QPainter p(&img);
    // Source mode replaces the destination pixels instead of blending with them.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(origin, top);
}

} // namespace art::look
