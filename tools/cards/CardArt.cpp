// The two card sheets (2197 x 1068: 13 ranks across, hearts, diamonds,
// spades and clubs down, one 169 x 267 card face per cell), the review's
// green ticks and its four small suit pictures.
//
// The sheets differ only in the letters of the ace and the courts:
// sheet 1 uses 1 / V / D / R, sheet 2 uses A / J / Q / K.

#include "tools/Art.h"
#include "tools/cards/CourtArt.h"
#include "tools/cards/Suits.h"

#include "platform/SkinRegions.h"
#include "platform/ui/Fonts.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>

#include <array>
#include <cmath>

namespace art {

namespace {

constexpr int CardW = tav::skin::cardWidth;
constexpr int CardH = tav::skin::cardHeight;
constexpr double CentreX = CardW / 2.0;
constexpr double CentreY = CardH / 2.0;

const QColor Ground(198, 222, 246);     // light blue around the rounded corners
const QColor CardBorder(138, 146, 158); // thin grey edge of the card
const QColor CardFace(255, 255, 255);

// The white card inside its cell: a one-pixel margin of ground all round.
QRectF cardOutline() { return QRectF(1.5, 1.5, CardW - 3.0, CardH - 3.0); }
constexpr double CornerRadius = 9.5;

// --- Corner indices ------------------------------------------------------------

// The rank letters printed in the corners.
QString rankLabel(int rank, int sheet)
{
    switch (rank) {
    case 1: return sheet == 1 ? QStringLiteral("1") : QStringLiteral("A");
    case 11: return sheet == 1 ? QStringLiteral("V") : QStringLiteral("J");
    case 12: return sheet == 1 ? QStringLiteral("D") : QStringLiteral("Q");
    case 13: return sheet == 1 ? QStringLiteral("R") : QStringLiteral("K");
    default: return QString::number(rank);
    }
}

constexpr double IndexCentreX = 15.0; // the index column's axis
constexpr double IndexTop = 8.0;      // top of the rank letters
constexpr double IndexCap = 19.0;     // cap height of the rank letters
constexpr double IndexMaxWidth = 22.0;

// The rank text as an outline, condensed like a card index, its cap height
// IndexCap, centred on the index axis with its top at IndexTop.
QPainterPath indexText(const QString &text)
{
    const QFont font = tav::font(QStringLiteral("Arial"), 40, true);
    const QFontMetricsF fm(font);
    QPainterPath glyphs;
    if (text == QLatin1String("10")) {
        // Two digits in the room of one and a half: set them close together.
        glyphs.addText(0, 0, font, QStringLiteral("1"));
        QPainterPath zero;
        zero.addText(0, 0, font, QStringLiteral("0"));
        const double oneRight = glyphs.boundingRect().right();
        const double gap = fm.capHeight() * 0.06;
        glyphs.addPath(zero.translated(oneRight + gap - zero.boundingRect().left(), 0));
    } else {
        glyphs.addText(0, 0, font, text);
    }
    const QRectF b = glyphs.boundingRect();
    const double sy = IndexCap / fm.capHeight();
    double sx = sy * 0.86;
    if (b.width() * sx > IndexMaxWidth)
        sx = IndexMaxWidth / b.width();
    QTransform t;
    t.translate(IndexCentreX, IndexTop + IndexCap);
    t.scale(sx, sy);
    t.translate(-b.center().x(), 0);
    return t.map(glyphs);
}

void drawIndex(QPainter &p, int suit, int rank, int sheet)
{
    p.setPen(Qt::NoPen);
    p.setBrush(suitColor(suit));
    p.drawPath(indexText(rankLabel(rank, sheet)));
    const double w = 14.0;
    drawSuit(p, suit, QRectF(IndexCentreX - w / 2, IndexTop + IndexCap + 5.0, w, w));
}

// --- Pips ----------------------------------------------------------------------

constexpr double PipW = 31.0;
constexpr double PipH = 34.0;
constexpr double ColLeft = CentreX - 35.0;
constexpr double ColRight = CentreX + 35.0;
constexpr double RowTop = 50.0;
constexpr double RowBottom = CardH - 50.0;

struct Pip {
    double x;
    double y;
};

// Fraction f of the way from the top row to the bottom row.
constexpr double rowAt(double f) { return RowTop + (RowBottom - RowTop) * f; }

// The classic pip layouts of the number cards.
QList<Pip> pipLayout(int rank)
{
    const double L = ColLeft, C = CentreX, R = ColRight;
    const double top = rowAt(0), mid = rowAt(0.5), bot = rowAt(1);
    switch (rank) {
    case 2: return {{C, top}, {C, bot}};
    case 3: return {{C, top}, {C, mid}, {C, bot}};
    case 4: return {{L, top}, {R, top}, {L, bot}, {R, bot}};
    case 5: return {{L, top}, {R, top}, {C, mid}, {L, bot}, {R, bot}};
    case 6: return {{L, top}, {R, top}, {L, mid}, {R, mid}, {L, bot}, {R, bot}};
    case 7:
        return {{L, top}, {R, top}, {C, rowAt(0.25)}, {L, mid}, {R, mid}, {L, bot}, {R, bot}};
    case 8:
        return {{L, top}, {R, top}, {C, rowAt(0.25)}, {L, mid}, {R, mid},
                {C, rowAt(0.75)}, {L, bot}, {R, bot}};
    case 9:
        return {{L, top}, {R, top}, {L, rowAt(1.0 / 3)}, {R, rowAt(1.0 / 3)}, {C, mid},
                {L, rowAt(2.0 / 3)}, {R, rowAt(2.0 / 3)}, {L, bot}, {R, bot}};
    case 10:
        return {{L, top}, {R, top}, {C, rowAt(1.0 / 6)}, {L, rowAt(1.0 / 3)}, {R, rowAt(1.0 / 3)},
                {L, rowAt(2.0 / 3)}, {R, rowAt(2.0 / 3)}, {C, rowAt(5.0 / 6)}, {L, bot}, {R, bot}};
    default: return {};
    }
}

// One pip; those in the lower half of the card stand on their heads.
void drawPip(QPainter &p, int suit, const Pip &pip)
{
    const QRectF box(-PipW / 2, -PipH / 2, PipW, PipH);
    p.save();
    p.translate(pip.x, pip.y);
    if (pip.y > CentreY + 0.5)
        p.rotate(180);
    drawSuit(p, suit, box);
    p.restore();
}

// --- Aces ----------------------------------------------------------------------

// A filled suit shape with a gentle light from the upper left.
void drawShadedSuit(QPainter &p, int suit, const QRectF &box)
{
    const QColor base = suitColor(suit);
    QLinearGradient g(box.topLeft(), box.bottomRight());
    g.setColorAt(0.0, base.lighter(suit < 2 ? 118 : 190));
    g.setColorAt(0.55, base);
    g.setColorAt(1.0, base.darker(125));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(suitPath(suit, box));
}

void drawPlainAce(QPainter &p, int suit)
{
    // wide enough for the heart, tall enough for a generous diamond
    const QRectF box(CentreX - 33.0, CentreY - 39.0, 66.0, 76.0);
    drawShadedSuit(p, suit, box);
}

// The ace of spades: a large spade in an oval cartouche with a gold band.
void drawSpadeAce(QPainter &p)
{
    const QColor ink = suitColor(2);
    const QColor gold(206, 160, 48);
    const QPointF c(CentreX, CentreY);
    const double rx = 60.0, ry = 84.0;

    // The cartouche: ink rings either side of a gold band set with dots.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(ink, 1.3));
    p.drawEllipse(c, rx, ry);
    p.setPen(QPen(gold, 3.4));
    p.drawEllipse(c, rx - 2.6, ry - 2.6);
    p.setPen(QPen(ink, 0.9));
    p.drawEllipse(c, rx - 5.2, ry - 5.2);
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    const int beads = 48;
    for (int i = 0; i < beads; ++i) {
        const double a = 2 * M_PI * i / beads;
        p.drawEllipse(QPointF(c.x() + (rx - 2.6) * std::cos(a), c.y() + (ry - 2.6) * std::sin(a)), 0.55, 0.55);
    }
    // small spade-shaped fleurons at the four points of the band
    const std::array<QPointF, 4> points{QPointF(c.x(), c.y() - ry + 2.6), QPointF(c.x() + rx - 2.6, c.y()),
                                        QPointF(c.x(), c.y() + ry - 2.6), QPointF(c.x() - rx + 2.6, c.y())};
    for (int i = 0; i < 4; ++i) {
        p.save();
        p.translate(points[i]);
        p.rotate(90.0 * i);
        p.setPen(QPen(ink, 0.8));
        p.setBrush(gold);
        QPainterPath lozenge;
        lozenge.moveTo(0, -6.5);
        lozenge.lineTo(4, 0);
        lozenge.lineTo(0, 6.5);
        lozenge.lineTo(-4, 0);
        lozenge.closeSubpath();
        p.drawPath(lozenge);
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        p.drawEllipse(QPointF(0, 0), 1.3, 1.3);
        p.restore();
    }

    // Fine flourishes inside the oval, above and below the spade.
    QPen flourish(gold.darker(110), 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    for (int side : {-1, 1}) {
        for (int half : {-1, 1}) {
            QPainterPath s;
            const double y0 = c.y() + half * 66.0;
            s.moveTo(c.x() + side * 4, y0);
            s.cubicTo(c.x() + side * 14, y0 - half * 6, c.x() + side * 26, y0 + half * 4, c.x() + side * 34,
                      y0 - half * 8);
            s.cubicTo(c.x() + side * 38, y0 - half * 14, c.x() + side * 31, y0 - half * 18, c.x() + side * 28,
                      y0 - half * 13);
            p.setBrush(Qt::NoBrush);
            p.setPen(flourish);
            p.drawPath(s);
            p.setPen(Qt::NoPen);
            p.setBrush(gold);
            p.drawEllipse(QPointF(c.x() + side * 16, y0 - half * 1.5), 1.6, 1.6);
        }
    }
    p.setBrush(gold);
    p.setPen(QPen(ink, 0.7));
    p.drawEllipse(QPointF(c.x(), c.y() - 66), 2.2, 2.2);
    p.drawEllipse(QPointF(c.x(), c.y() + 66), 2.2, 2.2);

    // The spade itself, with a white inline a little inside its edge.
    const QRectF box(c.x() - 44, c.y() - 50, 88, 96);
    drawShadedSuit(p, 2, box);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, 210), 1.0));
    p.drawPath(suitPath(2, box.adjusted(7, 8, -7, -8)));
    // A small gold rosette in the heart of the spade.
    const QPointF r(c.x(), c.y() + 3);
    p.setPen(QPen(gold.darker(140), 0.8));
    p.setBrush(gold);
    for (int i = 0; i < 8; ++i) {
        const double a = M_PI / 4 * i;
        p.drawEllipse(QPointF(r.x() + 5.0 * std::cos(a), r.y() + 5.0 * std::sin(a)), 2.3, 2.3);
    }
    p.setBrush(QColor(255, 240, 190));
    p.drawEllipse(r, 3.0, 3.0);
}

// --- A whole card ---------------------------------------------------------------

void drawCard(QPainter &p, int suit, int rank, int sheet)
{
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(CardBorder, 1.0));
    p.setBrush(CardFace);
    p.drawRoundedRect(cardOutline(), CornerRadius, CornerRadius);

    if (rank == 1) {
        if (suit == 2)
            drawSpadeAce(p);
        else
            drawPlainAce(p, suit);
    } else if (rank <= 10) {
        for (const Pip &pip : pipLayout(rank))
            drawPip(p, suit, pip);
    } else {
        drawCourtPanel(p, QRectF(31.5, 21.5, CardW - 63.0, CardH - 43.0), suit, rank);
    }

    drawIndex(p, suit, rank, sheet);
    p.save();
    p.translate(CardW, CardH);
    p.rotate(180);
    drawIndex(p, suit, rank, sheet);
    p.restore();
}

QImage drawSheet(int sheet)
{
    QImage img(13 * CardW, 4 * CardH, QImage::Format_RGB32);
    img.fill(Ground);
    QPainter p(&img);
    for (int code = 1; code <= 52; ++code) {
        const QRect cell = tav::skin::cardCell(code);
        p.save();
        p.translate(cell.topLeft());
        p.setClipRect(QRect(0, 0, CardW, CardH));
        drawCard(p, (code - 1) / 13, (code - 1) % 13 + 1, sheet);
        p.restore();
    }
    return img;
}

// --- Small pictures ----------------------------------------------------------------

// A green tick filling a square of the given size, on a transparent ground.
QImage drawTick(int size)
{
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    const double s = size / 26.0;
    QPainterPath tick;
    tick.moveTo(4.5 * s, 13.5 * s);
    tick.lineTo(10.5 * s, 19.5 * s);
    tick.lineTo(21.5 * s, 6.0 * s);
    // A darker rim under a brighter stroke keeps the tick crisp on any light ground.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(22, 110, 38), 5.2 * s, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(tick);
    p.setPen(QPen(QColor(52, 168, 64), 3.2 * s, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(tick);
    return img;
}

// A suit on the review grid's pale blue, 28 x 28.
QImage drawReviewSuit(int suit)
{
    QImage img(28, 28, QImage::Format_RGB32);
    img.fill(QColor(229, 239, 251));
    QPainter p(&img);
    drawSuit(p, suit, QRectF(3, 3, 22, 22));
    return img;
}

} // namespace

void drawCardPictures(PictureSet &out)
{
    out.add(QStringLiteral("cards1.png"), drawSheet(1));
    out.add(QStringLiteral("cards2.png"), drawSheet(2));
    out.add(QStringLiteral("tick26.png"), drawTick(26));
    out.add(QStringLiteral("tick20.png"), drawTick(20));
    for (int s = 0; s < 4; ++s)
        out.add(QStringLiteral("suit28_%1.png").arg(s), drawReviewSuit(s));
}

} // namespace art
