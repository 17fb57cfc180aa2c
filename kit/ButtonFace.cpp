/*
 * Maps look codes to skin-sheet rows and paints button faces and captions with QPainter. It also
 * provides a font-fitting loop for captions. paintButton paints the face through paintButtonFace,
 * picks the caption colour and offset from the look, and centres the text on the face. fitCaption
 * lowers the point size until the caption fits, and the caller paints with that size.
 */
#include "kit/ButtonFace.h"

#include "platform/Rounding.h"
#include "platform/SkinRegions.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/Pictures.h"

#include <QFontMetricsF>

namespace tav {

ButtonLook buttonLookFromCode(const QString &code)
{
    // The comparisons are exact and case-sensitive, so "n" or "pasif" give Unknown.
    if (code == QLatin1String("N"))
        return ButtonLook::Normal;
    if (code == QLatin1String("H"))
        return ButtonLook::Hover;
    if (code == QLatin1String("P"))
        return ButtonLook::Pressed;
    if (code == QLatin1String("Pasif"))
        return ButtonLook::Passive;
    return ButtonLook::Unknown;
}

int buttonLookRow(ButtonLook look)
{
    switch (look) {
    case ButtonLook::Normal: return skin::buttonRowNormal;
    case ButtonLook::Hover: return skin::buttonRowHover;
    case ButtonLook::Pressed: return skin::buttonRowPressed;
    case ButtonLook::Passive: return skin::buttonRowPassive;
    // Unknown maps to -1, which paintButtonFace takes as nothing to draw.
    default: return -1;
    }
}

void paintButtonFace(QPainter &p, double x, double y, double w, ButtonLook look)
{
    const int row = buttonLookRow(look);
    if (row < 0)
        return;
    const QImage &sheet = pictures::skinSheet();
    const int ix = nearestInt(x);
    const int iy = nearestInt(y);
    // save and restore keep the clip local to this face, so the caller's clip returns afterwards.
    p.save();
    // Columns that reach past the right edge are cut there.
    p.setClipRect(QRectF(x, y, w, 50), Qt::IntersectClip);
    const int n = bandCount(w, 10);
    // The middle columns come first, so the caps painted after them cover both ends; the right cap
    // starts 20 pixels before the right edge.
    for (int i = 0; i < n; ++i)
        blit(p, ix + 10 * i, iy, sheet, skin::buttonMiddle(row));
    blit(p, ix, iy, sheet, skin::buttonLeftCap(row));
    blit(p, nearestInt(x + w - 20), iy, sheet, skin::buttonRightCap(row));
    p.restore();
}

void paintButton(QPainter &p, double x, double y, double w, double h, ButtonLook look,
                 const QString &caption, const QFont &font, const CaptionStyle &style, double captionWidth)
{
    if (look == ButtonLook::Unknown)
        return;
    paintButtonFace(p, x, y, w, look);
    if (caption.isEmpty())
        return;
    QColor colour = style.normal;
    double dy = 0;
    switch (look) {
    case ButtonLook::Hover: colour = style.hover; break;
    case ButtonLook::Pressed: colour = style.pressed; dy = style.pressedOffset; break;
    case ButtonLook::Passive: colour = style.passive; break;
    default: break;
    }
    const QFontMetricsF fm(font);
    // A width the caller measured earlier, for example from fitCaption, spares a second
    // measurement.
    const double tw = captionWidth >= 0 ? captionWidth : fm.horizontalAdvance(caption);
    const double th = fm.height();
    p.save();
    p.setClipRect(QRectF(x, y, w, h), Qt::IntersectClip);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setFont(font);
    p.setPen(colour);
    // drawText takes the baseline, so the ascent is added to the centred top. With h 50, th 16 and
    // ascent 13 the baseline is y + 30, or y + 32 when pressed with offset 2.
    p.drawText(QPointF(x + (w - tw) / 2, y + (h - th) / 2 + dy + fm.ascent()), caption);
    p.restore();
}

double fitCaptionFont(const QString &caption, const QString &face, double points, bool bold,
                      double maxWidth, double minPoints)
{
    return fitCaption(caption, face, points, bold, maxWidth, minPoints).points;
}

FittedCaption fitCaption(const QString &caption, const QString &face, double points, bool bold,
                         double maxWidth, double minPoints)
{
    FittedCaption fit{points, -1};
    // Starting at 12 points with minPoints 9, the loop measures at 12, 11 and 10. If none fits, it
    // ends at 9 with width -1, because 8 < 9 stops it before measuring.
    while (fit.points - 1 >= minPoints) {
        fit.width = QFontMetricsF(font(face, fit.points, bold)).horizontalAdvance(caption);
        if (fit.width <= maxWidth)
            break;
        fit.points -= 1;
        fit.width = -1;
    }
    return fit;
}

} // namespace tav
