// The samples of the skin sheet that screens cut into pieces: clock tab, window
// glyphs, button faces, option pictures, control frame, page bar and arrows,
// memorisation tiles, suit squares and the recall board's slots and list card.
// Each is drawn whole, as it looks in use, so that every piece cut from it
// joins its neighbours.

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

#include <algorithm>
#include <cmath>

namespace art::parts {

namespace sk = tav::skin;
using look::mix;

namespace {

// --- Shared small helpers --------------------------------------------------------

// Colour of a vertical multi-stop gradient at t in [0, 1].
struct Stop {
    // Where the stop sits on the ramp, from 0 to 1. ramp reads the stops in the order given, so
    // they must be listed with rising values of at.
    double at;
    QColor color;
};
// Finds the first stop at or past t and blends linearly from the stop before it. If t is at or
// before the first stop, it gets that stop's colour; if t is past the last stop, it gets the last
// one's. Example: with stops {0.46, B} and {0.54, C}, t = 0.5 gives (0.5 - 0.46) / 0.08 = 0.5,
// which is halfway from B to C.
QColor ramp(std::initializer_list<Stop> stops, double t)
{
    const Stop *prev = stops.begin();
    for (const Stop *s = stops.begin(); s != stops.end(); ++s) {
        if (t <= s->at) {
            // Only the first stop can equal prev, so this handles t at or before the start without
            // dividing by a zero span.
            if (s == prev)
                return s->color;
            return mix(prev->color, s->color, (t - prev->at) / (s->at - prev->at));
        }
        prev = s;
    }
    return (stops.end() - 1)->color;
}

// --- Clock tab -------------------------------------------------------------------

void clockTab(QImage &sheet)
{
    // The tab hangs from the caption strip: the strip's underline runs along
    // its top rows, turns down round a small fillet and wraps the tab.
    const QRect area(sk::clockTabLeft.left(), sk::clockTabLeft.top(),
                     sk::clockTabRight.right() - sk::clockTabLeft.left() + 1, sk::clockTabLeft.height());
    // One picture spans both cap regions and the middle between them, so the curve is drawn whole
    // and every cut piece joins its neighbours.
    QImage img(area.size(), QImage::Format_RGB32);
    img.fill(look::panel);

    const double W = area.width();
    const double top = look::captionBottom - 51.0; // the strip's lower edge, in tab rows
    const double bottom = area.height();
    // Horizontal inset of the fillet from each side of the tab. The outline below is mirrored
    // about the centre using W - a.
    const double a = 22;
    QPainterPath edge;
    // The edge starts and ends 6 px outside the picture, so no stroke end falls inside it.
    edge.moveTo(-6, top);
    edge.lineTo(a, top);
    edge.quadTo(a + 9, top, a + 10, top + 10);
    edge.lineTo(a + 17, bottom - 14);
    edge.quadTo(a + 19.5, bottom, a + 32, bottom);
    edge.lineTo(W - a - 32, bottom);
    edge.quadTo(W - a - 19.5, bottom, W - a - 17, bottom - 14);
    edge.lineTo(W - a - 10, top + 10);
    edge.quadTo(W - a - 9, top, W - a, top);
    edge.lineTo(W + 6, top);
    // The edge is closed upward through y = -10, which gives the region above and inside the line:
    // the strip plus the tab body.
    QPainterPath inside = edge;
    inside.lineTo(W + 6, -10);
    inside.lineTo(-6, -10);
    inside.closeSubpath();

    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    QPainterPath outsideTab;
    outsideTab.addRect(QRectF(0, 0, W, bottom));
    // What is left is the panel below the strip and beside the tab, the only place the shadow may
    // fall.
    outsideTab = outsideTab.subtracted(inside);
    p.save();
    p.setClipPath(outsideTab);
    // Strokes of width 6, 4 and 2 are drawn at low alpha and stacked, so pixels within 1 px of the
    // edge get three layers, within 2 px two, and within 3 px one. The shade fades outward.
    for (int i = 3; i >= 1; --i) {
        p.setPen(QPen(QColor(20, 40, 90, 26), 2.0 * i, Qt::SolidLine, Qt::FlatCap));
        p.drawPath(edge);
    }
    p.restore();
    p.setPen(Qt::NoPen);
    p.setBrush(look::clockTab);
    p.drawPath(inside);
    // Clipping to the inside keeps only the inner half of each stroke. That leaves a 1 px hard
    // underline with a 1 px soft line beyond it, both inside the tab.
    p.setClipPath(inside);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(look::underlineSoft, 4.0, Qt::SolidLine, Qt::FlatCap));
    p.drawPath(edge);
    p.setPen(QPen(look::underline, 2.0, Qt::SolidLine, Qt::FlatCap));
    p.drawPath(edge);
    p.end();

    QPainter s(&sheet);
    s.drawImage(area.topLeft(), img);
}

// --- Window glyphs -----------------------------------------------------------------

enum class GlyphLook { Normal, Hover, Pressed, Inactive };
enum class Glyph { Backdrop, Minimize, Maximize, Restore, Close };

void drawGlyph(QImage &sheet, QPoint at, Glyph glyph, GlyphLook lookKind)
{
    // Each glyph cell is 17 x 15. It is filled first with the title band's own colours, row by
    // row, so unlit glyphs blend into the band behind them.
    QImage img(17, 15, QImage::Format_RGB32);
    // The strip lies on title-band rows 4..18.
    for (int y = 0; y < 15; ++y)
        for (int x = 0; x < 17; ++x)
            img.setPixelColor(x, y, look::titleBandColor(4 + y));

    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    const bool isClose = glyph == Glyph::Close;
    QColor ink = look::glyphInk;
    QPointF shift(0, 0);
    // Only hover and pressed get a button plate. Inactive keeps the bare band and only greys the
    // ink further down.
    if (lookKind == GlyphLook::Hover || lookKind == GlyphLook::Pressed) {
        const bool pressed = lookKind == GlyphLook::Pressed;
        QLinearGradient g(0, 0, 0, 15);
        if (isClose) {
            g.setColorAt(0, pressed ? QColor(176, 40, 34) : QColor(246, 128, 112));
            g.setColorAt(1, pressed ? QColor(212, 70, 56) : QColor(214, 58, 46));
        } else {
            g.setColorAt(0, pressed ? QColor(72, 104, 172) : QColor(252, 254, 255));
            g.setColorAt(1, pressed ? QColor(104, 140, 206) : QColor(206, 224, 250));
        }
        p.setBrush(g);
        p.setPen(QPen(pressed ? QColor(24, 40, 90) : (isClose ? QColor(140, 30, 24) : QColor(60, 92, 156)), 1.0));
        p.drawRoundedRect(QRectF(0.5, 0.5, 16, 14), 3, 3);
        // Ink turns white on a pressed plate and on the red close plate. A hovered non-close plate
        // is near white, so it keeps the dark ink.
        ink = (pressed || isClose) ? QColor(255, 255, 255) : look::glyphInk;
        // A pressed glyph sinks half a pixel down and right.
        if (pressed)
            shift = QPointF(0.5, 0.5);
    }
    if (lookKind == GlyphLook::Inactive)
        ink = QColor(156, 170, 196);

    p.translate(shift);
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    switch (glyph) {
    case Glyph::Backdrop: {
        // Two arrowheads, up and down, laid out pixel by pixel for crispness.
        p.setRenderHint(QPainter::Antialiasing, false);
        const int c = 8;
        // Builds row widths 1, 3, 5 and 7 centred on column 8. The up head fills rows 3 to 6 and
        // the down head fills rows 11 down to 8, leaving row 7 empty between them.
        for (int i = 0; i < 4; ++i) {
            p.fillRect(c - i, 3 + i, 2 * i + 1, 1, ink);
            p.fillRect(c - i, 11 - i, 2 * i + 1, 1, ink);
        }
        break;
    }
    case Glyph::Minimize:
        p.setRenderHint(QPainter::Antialiasing, false);
        // The pen is off and the brush is the ink, so this fills a solid bar over columns 4 to 12
        // and rows 10 to 11.
        p.drawRect(4, 10, 9, 2);
        break;
    case Glyph::Maximize:
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(ink, 1));
        // An unantialiased 1 px outline covering columns 4 to 12 and rows 3 to 11. The extra line
        // at row 4 doubles the top edge into a title bar.
        p.drawRect(4, 3, 8, 8);
        p.drawLine(4, 4, 12, 4);
        break;
    case Glyph::Restore:
        // Two overlapping windows.
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(ink, 1));
        // The back window shows only its thick top (rows 2 and 3), its right side and a stub. The
        // front window, with its doubled top at rows 5 and 6, covers the rest.
        p.drawLine(6, 2, 13, 2);
        p.drawLine(6, 3, 13, 3);
        p.drawLine(6, 4, 6, 4);
        p.drawLine(13, 4, 13, 8);
        p.drawLine(11, 8, 12, 8);
        p.drawRect(3, 5, 7, 6);
        p.drawLine(3, 6, 10, 6);
        break;
    case Glyph::Close: {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(ink, 2.0, Qt::SolidLine, Qt::RoundCap));
        // The only glyph drawn antialiased, with 2 px round-capped diagonals.
        p.drawLine(QPointF(5, 3.5), QPointF(12, 10.5));
        p.drawLine(QPointF(12, 3.5), QPointF(5, 10.5));
        break;
    }
    }
    p.end();
    QPainter s(&sheet);
    s.drawImage(at, img);
}

void windowGlyphs(QImage &sheet)
{
    using G = Glyph;
    using L = GlyphLook;
    drawGlyph(sheet, sk::windowGlyphBackdropNormal.topLeft(), G::Backdrop, L::Normal);
    drawGlyph(sheet, sk::windowGlyphBackdropHover.topLeft(), G::Backdrop, L::Hover);
    drawGlyph(sheet, sk::windowGlyphBackdropPressed.topLeft(), G::Backdrop, L::Pressed);
    drawGlyph(sheet, sk::windowGlyphMinimizeNormal.topLeft(), G::Minimize, L::Normal);
    drawGlyph(sheet, sk::windowGlyphMinimizeHover.topLeft(), G::Minimize, L::Hover);
    drawGlyph(sheet, sk::windowGlyphMinimizePressed.topLeft(), G::Minimize, L::Pressed);
    drawGlyph(sheet, sk::windowGlyphMaximizeInactive.topLeft(), G::Maximize, L::Inactive);
    drawGlyph(sheet, sk::windowGlyphCloseNormal.topLeft(), G::Close, L::Normal);
    drawGlyph(sheet, sk::windowGlyphCloseHover.topLeft(), G::Close, L::Hover);
    drawGlyph(sheet, sk::windowGlyphClosePressed.topLeft(), G::Close, L::Pressed);
    // Spare cells between minimise and close: maximise and restore, in case the
    // strip ever offers them.
    const int spareMax = sk::windowGlyphMinimizeNormal.right() + 1;
    const int spareRestore = spareMax + 17;
    const int rows[3] = {sk::windowGlyphCloseNormal.top(), sk::windowGlyphCloseHover.top(),
                         sk::windowGlyphClosePressed.top()};
    const L looks[3] = {L::Normal, L::Hover, L::Pressed};
    for (int i = 0; i < 3; ++i) {
        drawGlyph(sheet, QPoint(spareMax, rows[i]), G::Maximize, looks[i]);
        drawGlyph(sheet, QPoint(spareRestore, rows[i]), G::Restore, looks[i]);
    }
}

// --- Button faces ------------------------------------------------------------------

struct FaceColours {
    // The 1 px outline, also mixed lightly into the lower part of the second ring.
    QColor border;
    QColor top, upper, lower, bottom; // the face's gradient, top to bottom
    QColor sheen;                      // inner top line
};

void buttonFace(QImage &sheet, int row, const FaceColours &c)
{
    // One 180 x 50 face; the caps take the rounded ends, and between x 20 and
    // x 160 every column is the same, so the middle tile repeats seamlessly.
    const QRectF face(sk::buttonLeftCapX + 1, row + 2, 178, 45);
    const double r = 9;
    const double faceTop = face.top(), faceH = face.height();
    auto shade = [&](double x, double y) -> QColor {
        // The sign of d sorts the pixel: negative is outside the face, 0 to 1 is the border ring,
        // 1 to 2 is the inner rim, and beyond that is the fill.
        const double d = look::roundRectDistance(x, y, face, r, r, r, r);
        if (d < 0) {
            // Soft shadow on the panel below and around the face.
            const double ds = look::roundRectDistance(x, y, face.translated(0, 1.6), r, r, r, r);
            // The shadow is measured against the face moved down 1.6 px. k is 1 on that shape's
            // edge and falls to 0 at 2.2 px out, and squaring it softens the tail. Example: ds =
            // -1.1 gives k = 0.5, which mixes 0.22 * 0.25 = 5.5 % of the shadow colour into the
            // panel.
            const double k = std::clamp(1.0 + ds / 2.2, 0.0, 1.0);
            return mix(look::panel, QColor(30, 50, 100), 0.22 * k * k);
        }
        if (d < 1)
            return c.border;
        const double t = (y - faceTop) / faceH;
        // Stops at 0.46 and 0.54 put a narrow band in the middle of the face, where the colour
        // moves from upper to lower.
        QColor fill = ramp({{0.0, c.top}, {0.46, c.upper}, {0.54, c.lower}, {1.0, c.bottom}}, t);
        // On the inner rim, the upper half takes the sheen and the lower half is darkened slightly
        // toward the border.
        if (d < 2 && y < faceTop + faceH / 2)
            return mix(fill, c.sheen, 0.7);
        if (d < 2)
            return mix(fill, c.border, 0.18);
        return fill;
    };
    look::rasterise(sheet, QRect(sk::buttonLeftCapX, row, 180, 50), shade);
}

void buttonFaces(QImage &sheet)
{
    // Each colour set is given in FaceColours order: border, then top, upper, lower and bottom of
    // the fill, then the sheen.
    buttonFace(sheet, sk::buttonRowNormal,
               {QColor(46, 86, 168), QColor(214, 232, 255), QColor(168, 202, 250), QColor(128, 172, 242),
                QColor(160, 198, 250), QColor(255, 255, 255)});
    buttonFace(sheet, sk::buttonRowHover,
               {QColor(176, 142, 40), QColor(255, 253, 228), QColor(255, 244, 178), QColor(252, 226, 118),
                QColor(255, 240, 170), QColor(255, 255, 255)});
    buttonFace(sheet, sk::buttonRowPressed,
               {QColor(52, 122, 46), QColor(132, 200, 116), QColor(158, 218, 140), QColor(170, 226, 150),
                QColor(198, 240, 180), QColor(206, 244, 192)});
    buttonFace(sheet, sk::buttonRowPassive,
               {QColor(150, 158, 172), QColor(242, 244, 247), QColor(226, 230, 236), QColor(214, 219, 227),
                QColor(226, 230, 236), QColor(255, 255, 255)});
}

// --- Settings option pictures ----------------------------------------------------

void smallCard(QPainter &p, const QRectF &box, const QString &letter, int suit)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 60, 110, 50));
    // A translucent copy offset 1.2 and 1.4 px serves as the card's drop shadow.
    p.drawRoundedRect(box.translated(1.2, 1.4), 4, 4);
    QLinearGradient g(box.topLeft(), box.bottomLeft());
    g.setColorAt(0, QColor(255, 255, 255));
    g.setColorAt(1, QColor(240, 244, 250));
    p.setBrush(g);
    p.setPen(QPen(QColor(120, 130, 150), 1.0));
    p.drawRoundedRect(box, 4, 4);
    // A coloured band behind the letter, in the court-card manner.
    const QRectF band(box.left() + 4, box.top() + 4, box.width() - 8, box.height() - 8);
    p.setPen(QPen(art::suitColor(suit).lighter(150), 0.8));
    // Suits 0 and 1 get a warm band and suits 2 and 3 a cool one.
    p.setBrush(suit < 2 ? QColor(252, 234, 232) : QColor(232, 236, 246));
    p.drawRoundedRect(band, 2, 2);
    QFont f = tav::font(QStringLiteral("Arial"), 15, true);
    p.setFont(f);
    p.setPen(art::suitColor(suit));
    // The letter is centred in the band with its bottom 9 px cut off, which leaves room for the 9
    // px suit sign placed 2 px above the band's bottom.
    p.drawText(QRectF(band.left(), band.top() - 1, band.width(), band.height() - 9), Qt::AlignCenter, letter);
    const double s = 9;
    art::drawSuit(p, suit, QRectF(box.center().x() - s / 2, band.bottom() - s - 2, s, s));
    p.restore();
}

void courtOption(QImage &sheet, const QRect &area, const QString &king, const QString &queen, const QString &jack)
{
    QImage img(area.size(), QImage::Format_RGB32);
    img.fill(look::panel);
    QPainter p(&img);
    const double w = 36, h = 41, gap = 8;
    // The three cards are centred in the area: total width 3 * 36 + 2 * 8 = 124. Example: a 140 px
    // area gives x0 = 8.
    const double x0 = (area.width() - (3 * w + 2 * gap)) / 2.0;
    // The extra half pixel puts the 1 px outline on pixel centres so it stays crisp. The suits are
    // 0, 2 and 1, one per card.
    smallCard(p, QRectF(x0 + 0.5, 1.5, w, h), king, 0);
    smallCard(p, QRectF(x0 + w + gap + 0.5, 1.5, w, h), queen, 2);
    smallCard(p, QRectF(x0 + 2 * (w + gap) + 0.5, 1.5, w, h), jack, 1);
    p.end();
    QPainter s(&sheet);
    s.drawImage(area.topLeft(), img);
}

void formatOption(QImage &sheet, const QRect &area, bool vertical)
{
    QImage img(area.size(), QImage::Format_RGB32);
    img.fill(look::panel);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    // The card is 2 px narrower and shorter than the area, so its shadow offset by 1 px still
    // fits.
    const QRectF card(0.5, 0.5, area.width() - 2.0, area.height() - 2.0);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 60, 110, 50));
    p.drawRoundedRect(card.translated(1, 1), 3, 3);
    p.setBrush(QColor(255, 255, 255));
    p.setPen(QPen(QColor(120, 136, 166), 1.0));
    p.drawRoundedRect(card, 3, 3);

    QFont f = tav::font(QStringLiteral("Tahoma"), 8, true);
    QFontMetricsF fm(f);
    p.setFont(f);
    const QColor ink(24, 24, 40);
    const QColor sign(220, 0, 0);
    if (vertical) {
        const double right = card.right() - 6;
        // Both numbers start at the same x, right-aligned at 6 px in from the card edge using the
        // width of the first.
        const double w1 = fm.horizontalAdvance(QStringLiteral("4837"));
        p.setPen(ink);
        p.drawText(QPointF(right - w1, 3 + fm.ascent()), QStringLiteral("4837"));
        p.drawText(QPointF(right - w1, 14 + fm.ascent()), QStringLiteral("2916"));
        p.setPen(sign);
        // The sign sits to the left of the second number, one "x " advance before it.
        p.drawText(QPointF(right - w1 - fm.horizontalAdvance(QStringLiteral("x ")), 14 + fm.ascent()),
                   QStringLiteral("x"));
        // Antialiasing is turned off so the solid rule at row 26 and the dotted answer line at row
        // 30 fall on single pixel rows.
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(QPen(ink, 1));
        p.drawLine(int(card.left() + 8), 26, int(right), 26);
        p.setPen(QPen(QColor(150, 160, 180), 1, Qt::DotLine));
        p.drawLine(int(card.left() + 8), 30, int(right), 30);
    } else {
        const QString a = QStringLiteral("4837 "), x = QStringLiteral("x"), b = QStringLiteral(" 2916");
        // The whole line is measured once so it can be centred. The three parts are then drawn one
        // after another, each moved on by its own advance, so that only the sign is red.
        const double tw = fm.horizontalAdvance(a + x + b);
        double px = (area.width() - tw) / 2.0;
        // The line box is centred vertically and then moved to the baseline with the ascent.
        const double py = (area.height() - fm.height()) / 2.0 + fm.ascent() - 0.5;
        p.setPen(ink);
        p.drawText(QPointF(px, py), a);
        px += fm.horizontalAdvance(a);
        p.setPen(sign);
        p.drawText(QPointF(px, py), x);
        px += fm.horizontalAdvance(x);
        p.setPen(ink);
        p.drawText(QPointF(px, py), b);
    }
    p.end();
    QPainter s(&sheet);
    s.drawImage(area.topLeft(), img);
}

// --- Control frame sample --------------------------------------------------------

void controlFrameSample(QImage &sheet)
{
    // Four lines per side. Top and left: dark grey outside, then light grey,
    // then two whites next to the panel. Bottom and right: the same order from
    // the top and from the left, so there the dark line lies next to the panel.
    const QRect r = sk::panelFrameSample;
    const QColor lines[4] = {QColor(128, 128, 128), QColor(192, 192, 192), QColor(255, 255, 255),
                             QColor(255, 255, 255)};
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) {
            const int dTop = y - r.top(), dLeft = x - r.left();
            const int dBottom = r.bottom() - y, dRight = r.right() - x;
            // d is the distance to the nearest edge; pixels with d < 4 belong to the frame. The
            // tests below pick a side, and at ties the top and left sides win. Example: the
            // top-right corner pixel (dTop = dRight = 0) goes to the top and is dark grey, and the
            // bottom-right corner pixel goes to the bottom and is white.
            const int d = std::min({dTop, dLeft, dBottom, dRight});
            QColor c = look::frameSampleBlue;
            if (d < 4) {
                // Which side the pixel belongs to; corners split on the diagonal.
                int line;
                // Top and left count lines from the outside, so index 0 is the outermost row or
                // column. Bottom and right use 3 - d, which puts lines[0] (dark grey) innermost.
                if (d == dTop && dTop <= dLeft && dTop <= dRight && !(dRight < dTop))
                    line = dTop;
                else if (d == dLeft && !(dBottom < dLeft))
                    line = dLeft;
                else if (d == dBottom)
                    line = 3 - dBottom;
                else
                    line = 3 - dRight;
                c = lines[line];
            }
            // The pixels are written straight into the sheet with no painter, one exact colour
            // each.
            sheet.setPixelColor(x, y, c);
        }
    }
}

// --- Page bar and arrows -----------------------------------------------------------

const QRect pageBarSample(sk::pageTabLeft.left(), sk::pageTabLeft.top(),
                          sk::pageTabRight.right() - sk::pageTabLeft.left() + 1, sk::pageTabLeft.height());

// Shades one point of the bar from its signed distance to a rounded rectangle of radius 24: panel
// outside, a dark 1 px border, a lighter inner rim on the upper half and a darker one on the lower
// half, and a four-stop vertical fill.
QColor pageBarShade(double x, double y)
{
    const QRectF bar(pageBarSample);
    const double r = 24;
    const double d = look::roundRectDistance(x, y, bar, r, r, r, r);
    if (d < 0)
        return look::panel;
    if (d < 1)
        return QColor(48, 84, 160);
    const double t = (y - bar.top()) / bar.height();
    const QColor fill = ramp({{0.0, QColor(214, 230, 254)},
                              {0.45, QColor(166, 198, 246)},
                              {0.55, QColor(150, 186, 242)},
                              {1.0, QColor(104, 146, 220)}},
                             t);
    if (d < 2)
        return y < bar.center().y() ? mix(fill, Qt::white, 0.6) : mix(fill, QColor(48, 84, 160), 0.3);
    return fill;
}

void pageBar(QImage &sheet) { look::rasterise(sheet, pageBarSample, pageBarShade); }

enum class ArrowLook { Normal, Hover, Pressed, Passive };

void pageArrow(QImage &sheet, QPoint at, bool next, ArrowLook lk)
{
    // Behind the sphere: the bar's own gradient, rows 13..72, as in its middle.
    const int barMidX = sk::pageTabMiddle.left();
    const int barTop = sk::pageTabMiddle.top();
    QImage img(60, 60, QImage::Format_RGB32);
    // Every column samples the bar's middle column at the same sub-pixel offset. Each row samples
    // bar row 13 + y, so the square behind the sphere carries the flat middle gradient and matches
    // the bar it sits on.
    look::rasterise(img, img.rect(), [&](double x, double y) {
        return pageBarShade(barMidX + (x - std::floor(x)), barTop + 13 + y);
    });

    QColor dark, light, rim, tri, triEdge;
    switch (lk) {
    case ArrowLook::Normal:
        dark = QColor(14, 34, 104); light = QColor(62, 110, 210); rim = QColor(8, 18, 66);
        tri = QColor(110, 208, 255); triEdge = QColor(200, 240, 255);
        break;
    case ArrowLook::Hover:
    // Hover and pressed share one palette. Pressed differs only in its darker, thicker rim and in
    // the shifted triangle.
    case ArrowLook::Pressed:
        dark = QColor(108, 156, 14); light = QColor(222, 246, 96); rim = QColor(70, 110, 10);
        tri = QColor(255, 132, 20); triEdge = QColor(255, 214, 150);
        break;
    case ArrowLook::Passive:
        dark = QColor(170, 192, 228); light = QColor(222, 232, 248); rim = QColor(150, 172, 210);
        tri = QColor(236, 242, 252); triEdge = QColor(250, 252, 255);
        break;
    }
    const bool pressed = lk == ArrowLook::Pressed;
    if (pressed)
        rim = QColor(36, 64, 4);

    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    const QPointF c(30, 30);
    const double R = 26.5;
    // Drop shadow under the sphere.
    if (lk != ArrowLook::Passive) {
        QRadialGradient sh(c + QPointF(0, 2.5), R + 3);
        sh.setColorAt(0.82, QColor(10, 30, 80, 90));
        sh.setColorAt(1.0, QColor(10, 30, 80, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(sh);
        p.drawEllipse(c + QPointF(0, 2.5), R + 3, R + 3);
    }
    QRadialGradient body(c + QPointF(-8, -10), R * 1.45, c + QPointF(-8, -10));
    body.setColorAt(0, light);
    body.setColorAt(0.55, mix(light, dark, 0.55));
    body.setColorAt(1, dark);
    p.setBrush(body);
    p.setPen(QPen(rim, pressed ? 3.0 : 1.4));
    // The radius shrinks with the rim width (0.8 px for the 3 px pressed pen), so the wider stroke
    // stays inside the cell.
    p.drawEllipse(c, R - (pressed ? 0.8 : 0.2), R - (pressed ? 0.8 : 0.2));
    // Gloss cap.
    QLinearGradient gloss(0, c.y() - R, 0, c.y());
    gloss.setColorAt(0, QColor(255, 255, 255, lk == ArrowLook::Passive ? 120 : 170));
    gloss.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(gloss);
    p.drawEllipse(QRectF(c.x() - R * 0.68, c.y() - R * 0.9, R * 1.36, R * 0.86));

    // The triangle, pointing the way of the page turn.
    const double dx = pressed ? 1.5 : 0, dy = pressed ? 1.5 : 0;
    QPolygonF t;
    // An apex at x 43 points right for the next page. The mirrored shape, with its apex at x 17,
    // points left.
    if (next)
        t << QPointF(22, 16) << QPointF(43, 30) << QPointF(22, 44);
    else
        t << QPointF(38, 16) << QPointF(17, 30) << QPointF(38, 44);
    t.translate(dx, dy);
    if (lk != ArrowLook::Passive) {
        // The pen is still off from the gloss step, so this offset copy is a plain translucent
        // shadow.
        p.setBrush(QColor(0, 0, 0, 70));
        p.drawPolygon(t.translated(1, 1.5));
    }
    QLinearGradient tg(0, 16 + dy, 0, 44 + dy);
    tg.setColorAt(0, triEdge);
    tg.setColorAt(0.5, tri);
    tg.setColorAt(1, tri.darker(115));
    p.setBrush(tg);
    p.setPen(QPen(lk == ArrowLook::Passive ? QColor(180, 198, 228) : tri.darker(150), 1.0, Qt::SolidLine,
                  Qt::RoundCap, Qt::RoundJoin));
    p.drawPolygon(t);
    p.end();

    QPainter s(&sheet);
    s.drawImage(at, img);
}

void pageArrows(QImage &sheet)
{
    pageArrow(sheet, sk::pageNextNormal.topLeft(), true, ArrowLook::Normal);
    pageArrow(sheet, sk::pageNextHover.topLeft(), true, ArrowLook::Hover);
    pageArrow(sheet, sk::pageNextPressed.topLeft(), true, ArrowLook::Pressed);
    pageArrow(sheet, sk::pageNextPassive.topLeft(), true, ArrowLook::Passive);
    pageArrow(sheet, sk::pagePrevNormal.topLeft(), false, ArrowLook::Normal);
    pageArrow(sheet, sk::pagePrevHover.topLeft(), false, ArrowLook::Hover);
    pageArrow(sheet, sk::pagePrevPressed.topLeft(), false, ArrowLook::Pressed);
    pageArrow(sheet, sk::pagePrevPassive.topLeft(), false, ArrowLook::Passive);
}

// --- Memorisation tiles ------------------------------------------------------------

void tileSample(QImage &sheet, QPoint origin, const QColor &fill)
{
    // A card-like tile: thin border and highlight at the top and left, a darker
    // shade, the border and a soft drop shadow at the bottom and right (6 px),
    // and the grey box of the position number in the top-left corner.
    const QRectF body(origin.x(), origin.y(), 93, 93);
    const QColor border(96, 112, 138);
    const QColor light = mix(fill, Qt::white, 0.75);
    const QColor shadeCol = mix(fill, QColor(60, 70, 90), 0.16);
    const QRectF box(origin.x() + 1, origin.y() + 1, 29, 29);
    auto shade = [&](double x, double y) -> QColor {
        const double d = look::roundRectDistance(x, y, body, 2, 2, 3, 2);
        if (d < 0) {
            // Drop shadow, offset down and right, fading out within the piece.
            const double out = -look::roundRectDistance(x - 1, y - 1, body, 3, 3, 3, 3);
            const double k = std::clamp(1.0 - (out + 1.0) / 5.0, 0.0, 1.0);
            return mix(look::panel, QColor(28, 44, 84), 0.55 * k * k);
        }
        if (d < 1)
            return border;
        const double lx = x - body.left(), ly = y - body.top();
        // The number box is tested only after the tile border, so the border stays unbroken across
        // the box's corner.
        if (box.contains(x, y)) {
            const double db = look::roundRectDistance(x, y, box, 0, 0, 3, 0);
            // The box's rim shows only on its right and bottom, in grey, with a rounded
            // bottom-right corner. Its top and left 2 px take a pale highlight that continues the
            // tile's own.
            if (db < 1 && (lx >= 29 || ly >= 29))
                return QColor(150, 158, 172);
            if (lx < 2 || ly < 2)
                return QColor(238, 240, 244);
            return ramp({{0.0, QColor(222, 225, 231)}, {1.0, QColor(204, 208, 216)}}, (ly - 1) / 29.0);
        }
        // The second ring is light along the top and left and shaded along the bottom and right.
        if (d < 2)
            return (lx < 2 || ly < 2) ? light : shadeCol;
        return fill;
    };
    look::rasterise(sheet, QRect(origin, QSize(97, 97)), shade);
}

void tiles(QImage &sheet)
{
    tileSample(sheet, sk::tileNormalTopLeft.topLeft(), look::tileNormal);
    // The current tile's region is derived by sk::tileCurrent from the normal tile's region.
    tileSample(sheet, sk::tileCurrent(sk::tileNormalTopLeft).topLeft(), look::tileCurrent);
}

// --- Suit squares ------------------------------------------------------------------

void suitSquares(QImage &sheet)
{
    QPainter p(&sheet);
    p.setRenderHint(QPainter::Antialiasing, true);
    // regionOf can be any callable that maps suit indices 0 to 3 to a sheet rectangle. Each square
    // is filled with its ground colour and given a suit sign inset 4 px on every side.
    auto row = [&](auto regionOf, const QColor &ground) {
        for (int suit = 0; suit < 4; ++suit) {
            const QRect r = regionOf(suit);
            p.fillRect(r, ground);
            art::drawSuit(p, suit, QRectF(r).adjusted(4, 4, -4, -4));
        }
    };
    row(sk::suitOnYellow, look::tileCurrent);
    row(sk::suitOnLight, look::tileNormal);
    row(sk::suitOnBeige, look::listCard);
    row(sk::suitOnBlue, look::slotCard);
}

// --- Recall board: slots and list card -----------------------------------------------

// A rounded panel whose rim is a border line and one line of highlight
// (top, left) or shade (bottom, right). The middle rows and columns are flat,
// so top and bottom edge columns may overlap on low panels.
struct PanelColours {
    QColor border, fill;
};

QColor panelShade(double x, double y, const QRectF &r, double tl, double tr, double br, double bl,
                  const PanelColours &c)
{
    const double d = look::roundRectDistance(x, y, r, tl, tr, br, bl);
    if (d < 0)
        return look::panel;
    if (d < 1)
        return c.border;
    // On the inner rim, a pixel counts as lower (or right) when it is nearer the bottom than the
    // top (or nearer the right than the left) and at most 1 px farther from it than from the
    // nearer side. That 1 px tolerance tips the corner pixels toward the shade. Every other rim
    // pixel gets the highlight.
    if (d < 2) {
        const double toBottom = r.bottom() - y, toRight = r.right() - x;
        const bool lower = toBottom < (y - r.top()) && toBottom <= std::min(x - r.left(), toRight) + 1;
        const bool right = toRight < (x - r.left()) && toRight <= std::min(y - r.top(), toBottom) + 1;
        return (lower || right) ? mix(c.fill, c.border, 0.28) : mix(c.fill, Qt::white, 0.55);
    }
    return c.fill;
}

void recallSamples(QImage &sheet)
{
    // List card, 133 x 49.
    const QRectF list(sk::listCardTopLeft.left(), sk::listCardTopLeft.top(), 133, 49);
    const PanelColours taupe{QColor(146, 128, 108), look::listCard};
    look::rasterise(sheet, list.toRect(), [&](double x, double y) {
        return panelShade(x, y, list, 7, 7, 7, 7, taupe);
    });

    // Answer slot: salmon number part with rounded left corners, blue card part
    // with rounded right corners; a divider closes the number part.
    const int top = sk::answerSlotNumberTopLeft.top();
    // The rounded rectangle covers the whole slot, and each part takes only its own columns from
    // it. That is how the number part keeps just the left corners and the card part just the right
    // ones.
    const QRectF slot(sk::answerSlotNumberTopLeft.left(), top, 154, 52);
    const int numberRight = sk::answerSlotNumberTopRight.right(); // last column of the number part
    const PanelColours salmon{QColor(190, 108, 86), look::slotNumber};
    const PanelColours blue{QColor(62, 104, 178), look::slotCard};
    const PanelColours green{QColor(62, 140, 52), look::slotCursor};
    auto numberPart = [&](double x, double y, const QRectF &whole, int lastCol, const PanelColours &c) {
        // The last column of a number part becomes the divider: border colour on the outer rim,
        // and otherwise the border mixed 35 % toward the fill.
        if (int(std::floor(x)) == lastCol) {
            const double d = look::roundRectDistance(x, y, whole, 8, 8, 8, 8);
            return d < 1 ? c.border : mix(c.border, c.fill, 0.35);
        }
        return panelShade(x, y, whole, 8, 8, 8, 8, c);
    };
    look::rasterise(sheet, slot.toRect(), [&](double x, double y) {
        if (x < numberRight + 1)
            return numberPart(x, y, slot, numberRight, salmon);
        return panelShade(x, y, slot, 8, 8, 8, 8, blue);
    });
    // The cursor's number part: the same shape in green.
    const QRectF cursorSlot(sk::answerSlotCursorTopLeft.left(), top, 154, 52);
    const int cursorRight = sk::answerSlotCursorTopRight.right();
    // Only the number part of the cursor slot is drawn. It uses the full 154 x 52 slot geometry,
    // so its corners and divider match those of the answer slot.
    look::rasterise(sheet, QRect(cursorSlot.left(), top, cursorRight - int(cursorSlot.left()) + 1, 52),
                    [&](double x, double y) { return numberPart(x, y, cursorSlot, cursorRight, green); });
}

} // namespace

void drawClockTab(QImage &sheet) { clockTab(sheet); }
void drawWindowGlyphs(QImage &sheet) { windowGlyphs(sheet); }
void drawButtonFaces(QImage &sheet) { buttonFaces(sheet); }
void drawOptionPictures(QImage &sheet)
{
    // Two sets of court letters, each with its own region, followed by the vertical and the inline
    // question-format pictures.
    courtOption(sheet, sk::cardLettersRdvOption, QStringLiteral("R"), QStringLiteral("D"), QStringLiteral("V"));
    courtOption(sheet, sk::cardLettersKqjOption, QStringLiteral("K"), QStringLiteral("Q"), QStringLiteral("J"));
    formatOption(sheet, sk::questionFormatVerticalOption, true);
    formatOption(sheet, sk::questionFormatInlineOption, false);
}
void drawControlFrameSample(QImage &sheet) { controlFrameSample(sheet); }
void drawPageBar(QImage &sheet)
{
    // The bar is drawn first, then the eight arrow cells, which take their background from the
    // same bar shading.
    pageBar(sheet);
    pageArrows(sheet);
}
void drawTiles(QImage &sheet) { tiles(sheet); }
void drawSuitSquares(QImage &sheet) { suitSquares(sheet); }
void drawRecallSamples(QImage &sheet) { recallSamples(sheet); }

} // namespace art::parts
