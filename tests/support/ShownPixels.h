#pragma once
// What the screen shows of a widget: its part of its window's backing store,
// as the paints so far left it, and the same after the widget and everything
// in it have been painted again in full. Equal images mean that no change was
// left unpainted (offscreen platform).

#include <QImage>
#include <QScreen>
#include <QWidget>

namespace tav::test {

inline QImage shownOnScreen(QWidget *w)
{
    QWidget *top = w->window();
    const QPoint at = w->mapTo(top, QPoint(0, 0));
    return top->screen()
        ->grabWindow(top->winId(), at.x(), at.y(), w->width(), w->height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

inline QImage repaintedOnScreen(QWidget *w)
{
    w->repaint();
    // Opaque children are left out of their parent's repaint: each its own.
    for (QWidget *child : w->findChildren<QWidget *>())
        if (child->isVisible())
            child->repaint();
    return shownOnScreen(w);
}

} // namespace tav::test
