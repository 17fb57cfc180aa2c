// The hand pointer: a white pointing hand with a dark outline on a transparent
// 32 x 32 picture. The tip of the index finger, its hot spot, is pixel (10, 10).

#include "tools/skin/SkinParts.h"

#include <QPainter>
#include <QPainterPath>

namespace art::parts {

QImage drawHandCursor()
{
    QImage img(32, 32, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);

    // Path coordinates lie on pixel centres (x.5), so the one-pixel outline
    // falls on whole pixels; the top of the fingertip is the centre of (10, 10).
    QPainterPath hand;
    hand.moveTo(8.5, 21.5);
    hand.lineTo(8.5, 12.5);
    hand.arcTo(QRectF(8.5, 10.5, 4, 4), 180, -180); // fingertip
    hand.lineTo(12.5, 17.5);
    hand.arcTo(QRectF(12.5, 15.5, 4, 4), 180, -180); // middle finger, curled
    hand.arcTo(QRectF(16.5, 16.5, 4, 4), 180, -180); // ring finger
    hand.arcTo(QRectF(20.5, 17.5, 4, 4), 180, -180); // little finger
    hand.lineTo(24.5, 25.5);
    hand.cubicTo(24.5, 28.5, 23.0, 30.5, 20.5, 30.5);
    hand.lineTo(11.5, 30.5);
    hand.cubicTo(9.5, 30.5, 8.5, 29.5, 7.5, 28.0);
    hand.lineTo(3.8, 23.2); // thumb, reaching forward
    hand.cubicTo(2.6, 21.6, 4.6, 19.6, 6.0, 20.8);
    hand.closeSubpath();

    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 60));
    p.drawPath(hand.translated(1, 1)); // a faint shadow keeps it visible on white
    p.setBrush(QColor(255, 255, 255));
    p.setPen(QPen(QColor(10, 10, 16), 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(hand);
    // Creases between the curled fingers and at the thumb.
    p.setPen(QPen(QColor(60, 60, 70), 1.0, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(16.5, 18.0), QPointF(16.5, 21.0));
    p.drawLine(QPointF(20.5, 19.0), QPointF(20.5, 22.0));
    p.drawLine(QPointF(8.5, 22.5), QPointF(10.5, 24.5));
    p.end();

    // The hot spot must be part of the outline, never transparent.
    img.setPixelColor(10, 10, QColor(10, 10, 16));
    return img.convertToFormat(QImage::Format_ARGB32);
}

} // namespace art::parts
