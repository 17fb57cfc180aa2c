// The product logo (five coloured brains in an arc over the wordmark) and the
// program icon (one brain in the logo's five colours on a dark rounded square).

#include "tools/skin/SkinParts.h"
#include "tools/skin/SkinStyle.h"

#include "platform/ui/Fonts.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTransform>

#include <cmath>

namespace art::parts {

namespace {

using look::mix;

const QColor brainColours[5] = {QColor(232, 70, 74), QColor(246, 146, 36), QColor(240, 200, 34),
                                QColor(72, 182, 92), QColor(56, 136, 228)};

// A brain seen from the side, facing left, designed in a 100 x 80 box: the
// cerebrum as overlapping lobes, so its outline has the familiar bumps.
QPainterPath cerebrum()
{
    QPainterPath p;
    p.setFillRule(Qt::WindingFill);
    p.addEllipse(QPointF(27, 39), 23, 22);
    p.addEllipse(QPointF(44, 24), 20, 18);
    p.addEllipse(QPointF(64, 22), 21, 19);
    p.addEllipse(QPointF(81, 35), 17, 18);
    p.addEllipse(QPointF(52, 48), 32, 16);
    p.addEllipse(QPointF(84, 50), 12, 11);
    return p.simplified();
}

QPainterPath cerebellum()
{
    QPainterPath p;
    p.addEllipse(QPointF(76, 63), 13, 8.5);
    return p;
}

QPainterPath brainStem()
{
    QPainterPath p;
    p.moveTo(56, 58);
    p.cubicTo(59, 64, 61, 68, 60, 73);
    p.lineTo(66, 73);
    p.cubicTo(67, 67, 67, 63, 66, 58);
    p.closeSubpath();
    return p;
}

// The folds drawn on the cerebrum.
QPainterPath sulci()
{
    QPainterPath p;
    // Central sulcus and the lateral fissure.
    p.moveTo(55, 5);
    p.cubicTo(52, 16, 57, 24, 50, 36);
    p.moveTo(22, 52);
    p.cubicTo(36, 46, 50, 46, 70, 40);
    // Gyri of the frontal lobe.
    p.moveTo(14, 34);
    p.cubicTo(20, 26, 30, 30, 32, 20);
    p.moveTo(20, 44);
    p.cubicTo(28, 40, 36, 42, 40, 32);
    // Parietal and occipital folds.
    p.moveTo(62, 10);
    p.cubicTo(66, 18, 74, 16, 78, 24);
    p.moveTo(66, 32);
    p.cubicTo(74, 30, 80, 36, 90, 34);
    // Temporal lobe.
    p.moveTo(32, 56);
    p.cubicTo(42, 54, 52, 58, 64, 52);
    return p;
}

void drawBrain(QPainter &p, const QColor &base, bool detailed)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    const QColor edge = base.darker(170);
    const QPainterPath stem = brainStem();
    const QPainterPath cb = cerebellum();
    const QPainterPath cr = cerebrum();

    p.setPen(QPen(edge, 1.6));
    p.setBrush(mix(base, QColor(90, 60, 60), 0.35));
    p.drawPath(stem);
    QLinearGradient cg(0, 55, 0, 72);
    cg.setColorAt(0, base.lighter(110));
    cg.setColorAt(1, base.darker(135));
    p.setBrush(cg);
    p.drawPath(cb);
    if (detailed) {
        p.setPen(QPen(edge, 0.9));
        for (int i = 0; i < 3; ++i)
            p.drawLine(QPointF(67 + i, 59 + 3 * i), QPointF(88 - i, 60 + 3 * i));
    }

    QRadialGradient g(QPointF(36, 20), 80, QPointF(30, 14));
    g.setColorAt(0, mix(base, Qt::white, 0.55));
    g.setColorAt(0.45, base);
    g.setColorAt(1, base.darker(150));
    p.setPen(QPen(edge, 1.8));
    p.setBrush(g);
    p.drawPath(cr);

    if (detailed) {
        p.setClipPath(cr);
        p.setBrush(Qt::NoBrush);
        const QPainterPath folds = sulci();
        p.setPen(QPen(QColor(255, 255, 255, 120), 1.6, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(folds.translated(0.9, 1.0));
        p.setPen(QPen(edge, 1.7, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(folds);
        // Gloss on the crown.
        QLinearGradient gloss(0, 4, 0, 30);
        gloss.setColorAt(0, QColor(255, 255, 255, 110));
        gloss.setColorAt(1, QColor(255, 255, 255, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(gloss);
        p.drawEllipse(QRectF(20, 4, 56, 24));
    }
    p.restore();
}

} // namespace

void drawMainLogo(QImage &sheet, const QRect &box)
{
    QImage img(box.size(), QImage::Format_RGB32);
    img.fill(look::panel);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    const double W = box.width();

    // A soft light halo lifts the arc off the panel.
    // (A unit radial gradient stretched into an ellipse that fades out
    // well inside the picture.)
    {
        p.save();
        p.translate(W / 2, 138);
        p.scale(205, 118);
        QRadialGradient halo(QPointF(0, 0), 1.0);
        halo.setColorAt(0, QColor(255, 255, 255, 150));
        halo.setColorAt(0.55, QColor(255, 255, 255, 70));
        halo.setColorAt(1, QColor(255, 255, 255, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(halo);
        p.drawEllipse(QPointF(0, 0), 1.0, 1.0);
        p.restore();
    }

    // Five brains in an arc; the outer ones first so the middle one leads.
    struct Place {
        double x, y, tilt;
        int colour;
    };
    const Place places[5] = {{54, 140, -16, 0}, {381, 140, 16, 4}, {134, 101, -8, 1},
                             {301, 101, 8, 3}, {217.5, 86, 0, 2}};
    const double scale = 0.9;
    for (const Place &pl : places) {
        p.save();
        p.translate(pl.x, pl.y);
        // Shadow on the ground under the brain.
        p.save();
        p.translate(0, 37 * scale);
        p.scale(40 * scale, 7 * scale);
        QRadialGradient sh(QPointF(0, 0), 1.0);
        sh.setColorAt(0, QColor(20, 40, 90, 80));
        sh.setColorAt(1, QColor(20, 40, 90, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(sh);
        p.drawEllipse(QPointF(0, 0), 1.0, 1.0);
        p.restore();
        p.rotate(pl.tilt);
        p.scale(scale, scale);
        p.translate(-50, -40);
        drawBrain(p, brainColours[pl.colour], true);
        p.restore();
    }

    // The wordmark.
    QFont f = tav::font(QStringLiteral("Verdana"), 42, true);
    f.setLetterSpacing(QFont::AbsoluteSpacing, 3);
    const QString word = QStringLiteral("TAVRELON");
    QPainterPath text;
    text.addText(0, 0, f, word);
    const QRectF tb = text.boundingRect();
    const double tx = (W - tb.width()) / 2 - tb.left();
    const double baseline = 250;
    text.translate(tx, baseline);
    p.setPen(QPen(QColor(255, 255, 255), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(text.translated(1.5, 2));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(12, 22, 64, 80));
    p.drawPath(text.translated(2.5, 3.5));
    QLinearGradient tg(0, baseline + tb.top(), 0, baseline + tb.bottom());
    tg.setColorAt(0, QColor(54, 82, 160));
    tg.setColorAt(0.5, look::badgeTop);
    tg.setColorAt(1, look::badgeBottom);
    p.setBrush(tg);
    p.setPen(QPen(QColor(10, 18, 56), 1.0));
    p.drawPath(text);

    // Under it a rule in the five colours.
    const double ruleW = tb.width() * 0.9;
    const double seg = ruleW / 5;
    const double rx = (W - ruleW) / 2;
    for (int i = 0; i < 5; ++i) {
        p.setPen(Qt::NoPen);
        p.setBrush(brainColours[i]);
        p.drawRoundedRect(QRectF(rx + i * seg + 1.5, baseline + 16, seg - 3, 6), 3, 3);
    }
    p.end();

    QPainter s(&sheet);
    s.drawImage(box.topLeft(), img);
}

QImage drawIcon(int size)
{
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    const double s = size;
    const QRectF sq(0.5, 0.5, s - 1, s - 1);
    QLinearGradient bg(0, 0, 0, s);
    bg.setColorAt(0, QColor(62, 96, 186));
    bg.setColorAt(1, QColor(16, 28, 80));
    p.setBrush(bg);
    p.setPen(QPen(QColor(8, 14, 44), size >= 32 ? 1.5 : 1.0));
    p.drawRoundedRect(sq, s * 0.22, s * 0.22);

    // One brain, coloured across in the logo's five colours.
    p.save();
    const double bw = s * (size <= 16 ? 0.92 : 0.84);
    const double k = bw / 100.0;
    p.translate((s - bw) / 2, (s - 80 * k) / 2 + s * 0.02);
    p.scale(k, k);
    QLinearGradient rainbow(8, 0, 94, 0);
    for (int i = 0; i < 5; ++i)
        rainbow.setColorAt(i / 4.0, brainColours[i].lighter(size <= 24 ? 115 : 105));
    const QPainterPath shape = cerebrum().united(cerebellum()).united(brainStem());
    // Small sizes get a light rim so the shape stands off the dark square.
    p.setPen(size <= 24 ? QPen(QColor(236, 242, 255), 1.0 / k) : QPen(QColor(8, 14, 44), 3.5));
    p.setBrush(rainbow);
    p.drawPath(shape);
    if (size >= 32) {
        p.setClipPath(cerebrum());
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(20, 24, 60, 170), size >= 48 ? 3.2 : 4.0, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(sulci());
    }
    p.restore();
    p.end();
    return img.convertToFormat(QImage::Format_ARGB32);
}

} // namespace art::parts
