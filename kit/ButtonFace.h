#pragma once
// The three-piece button face shared by every painted button of the program:
// the main window's command buttons, the start screen's category buttons and
// the stage windows' skinned buttons. A face is a 10-pixel middle column
// repeated across the width, a 20-pixel left cap and a 20-pixel right cap, all
// copied from one row of the skin sheet, with the caption centred on it. The
// families differ only in their caption rules, which are parameters here.

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QString>

namespace tav {

enum class ButtonLook { Normal, Hover, Pressed, Passive, Unknown };

// "N", "H", "P", "Pasif" -> look; anything else is Unknown (draws nothing).
ButtonLook buttonLookFromCode(const QString &code);

// The sheet row of a look's face.
int buttonLookRow(ButtonLook look);

struct CaptionStyle {
    QColor normal = Qt::black;
    QColor hover = QColor(64, 64, 0);   // &H004040
    QColor pressed = Qt::black;
    QColor passive = QColor(128, 128, 128); // &H808080
    int pressedOffset = 2;              // the pressed caption sits this much lower
};

// Paints the face at (x, y) of the painter's device, width w, 50 high.
void paintButtonFace(QPainter &p, double x, double y, double w, ButtonLook look);

// The face, then the caption in `font` centred on it (text top-left at
// ((w - tw) / 2, (h - th) / 2), plus the pressed offset). A caption wider than
// the face is not shrunk here; see fitCaptionFont. captionWidth is the
// caption's width in `font` when the caller has measured it already
// (negative: it is measured here).
void paintButton(QPainter &p, double x, double y, double w, double h, ButtonLook look,
                 const QString &caption, const QFont &font, const CaptionStyle &style = {},
                 double captionWidth = -1);

// Lowers the font one point at a time while the caption is wider than maxWidth,
// never below minPoints; returns the fitted size. Sizes never grow again: the
// caller keeps the result as the button's size for its next paints.
double fitCaptionFont(const QString &caption, const QString &face, double points, bool bold,
                      double maxWidth, double minPoints);
// The same, with the caption's width at the fitted size when it was measured
// on the way (negative when the size stopped at minPoints unmeasured).
struct FittedCaption {
    double points;
    double width;
};
FittedCaption fitCaption(const QString &caption, const QString &face, double points, bool bold,
                         double maxWidth, double minPoints);

} // namespace tav
