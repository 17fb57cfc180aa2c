#pragma once
// The optional full-screen backdrop behind the main window: a smooth gradient
// between four dark corner colours, so nothing of the desktop shows around the
// 1280 x 800 window. It never keeps the focus: whatever reaches it is handed to
// the open stage window or the main window.

#include <QImage>
#include <QWidget>

#include <functional>

namespace tav {

// The low 16 bits of a colour channel value as a signed 16-bit number.
qint16 toColor16(qint32 value);

// Fills an image with the four-corner gradient, split along the diagonal from
// the top-left to the bottom-right corner (two triangles).
QImage paintGradient(QSize size, QColor topLeft, QColor topRight, QColor bottomRight, QColor bottomLeft);

class BackdropWindow : public QWidget {
    Q_OBJECT
public:
    BackdropWindow();

    // Covers the whole screen and paints the gradient once.
    void load();

    // Called when the backdrop is clicked or gets the focus.
    void setFocusHandOver(std::function<void()> handOver) { m_handOver = std::move(handOver); }

protected:
    void paintEvent(QPaintEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void focusInEvent(QFocusEvent *e) override;

private:
    QImage m_image;
    QSize m_size;
    std::function<void()> m_handOver;
};

} // namespace tav
