/*
 * Shows a full-screen window filled with a four-corner gradient and passes clicks and focus on to
 * a hand-over function. load sizes the window to the primary screen and records that size. The
 * first paint builds the gradient image at the recorded size and keeps it, and each later paint
 * copies only the exposed rectangle. A mouse press or a focus arrival calls the hand-over
 * function, if one has been set.
 */
#include "app/BackdropWindow.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPaintEvent>
#include <QScreen>

namespace tav {

qint16 toColor16(qint32 value)
{
    // Values of 32768 and above wrap into the negative range: 40000 gives -25536 and 65535 gives
    // -1, while 100 stays 100.
    return static_cast<qint16>(value < 32768 ? value : value - 65536);
}

QImage paintGradient(QSize size, QColor tl, QColor tr, QColor br, QColor bl)
{
    // The size is clamped to at least one pixel each way, so an empty size still yields a 1 x 1
    // image.
    const int W = qMax(1, size.width());
    const int H = qMax(1, size.height());
    QImage img(W, H, QImage::Format_RGB32);
    auto mix3 = [](const QColor &a, double wa, const QColor &b, double wb, const QColor &c, double wc) {
        // Adding 0.5 before truncating rounds each channel to the nearest value, and qBound keeps
        // it within 0..255.
        return qRgb(qBound(0, int(a.red() * wa + b.red() * wb + c.red() * wc + 0.5), 255),
                    qBound(0, int(a.green() * wa + b.green() * wb + c.green() * wc + 0.5), 255),
                    qBound(0, int(a.blue() * wa + b.blue() * wb + c.blue() * wc + 0.5), 255));
    };
    for (int y = 0; y < H; ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(img.scanLine(y));
        // v runs from 0 on the top row to 1 on the bottom row, and u does the same from left to
        // right; a single row or column uses 0 so there is no division by zero.
        const double v = H > 1 ? double(y) / (H - 1) : 0.0;
        for (int x = 0; x < W; ++x) {
            const double u = W > 1 ? double(x) / (W - 1) : 0.0;
            // Upper-right triangle (top-left, top-right, bottom-right) where
            // v <= u; lower-left triangle (top-left, bottom-right, bottom-left).
            if (v <= u)
                line[x] = mix3(tl, 1.0 - u, tr, u - v, br, v);
            else
                line[x] = mix3(tl, 1.0 - v, br, u, bl, v - u);
        }
    }
    return img;
}

BackdropWindow::BackdropWindow()
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint)
{
    // Each paint covers the whole exposed rectangle from the image, so Qt need not clear the
    // background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setWindowTitle(QStringLiteral("Tavrelon"));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xE0, 0xE0, 0xE0));
    setPalette(pal);
}

void BackdropWindow::load()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    // Without a primary screen, the window takes 1280 x 800 at the origin.
    const QRect g = screen ? screen->geometry() : QRect(0, 0, 1280, 800);
    setGeometry(g);
    m_size = g.size();
}

void BackdropWindow::paintEvent(QPaintEvent *e)
{
    // The gradient is computed once, when the backdrop is first shown, and
    // kept for the life of the program.
    if (m_image.isNull())
        m_image = paintGradient(m_size, QColor(80, 0, 0), QColor(0, 80, 0), QColor(0, 0, 80), QColor(40, 40, 0));
    QPainter p(this);
    p.drawImage(e->rect().topLeft(), m_image, e->rect());
}

void BackdropWindow::mousePressEvent(QMouseEvent *)
{
    if (m_handOver)
        m_handOver();
}

void BackdropWindow::focusInEvent(QFocusEvent *)
{
    if (m_handOver)
        m_handOver();
}

} // namespace tav
