#include "platform/ui/PictureBox.h"

#include "platform/ui/Composer.h"
#include "platform/ui/Pictures.h"

#include <QFontMetricsF>
#include <QPaintEvent>

namespace tav {

PictureBox::PictureBox(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAutoFillBackground(false);
}

void PictureBox::setBackColor(const QColor &c)
{
    m_backColor = c;
}

// The persistent layer is made when it is first drawn on or shown, at the size
// the widget has then, and grows (keeping what it holds) with the widget.
void PictureBox::ensureSize() const
{
    const QSize s = size().expandedTo(QSize(1, 1));
    if (m_persist.size() == s)
        return;
    auto grow = [&](QImage &img) {
        QImage n(s, QImage::Format_RGB32);
        n.fill(m_backColor);
        if (!img.isNull()) {
            QPainter p(&n);
            p.setCompositionMode(QPainter::CompositionMode_Source);
            p.drawImage(0, 0, img);
        }
        img = n;
    };
    grow(m_persist);
    if (!m_screen.isNull())
        grow(m_screen);
}

QImage &PictureBox::currentLayer()
{
    ensureSize();
    if (m_autoRedraw) {
        // Persistent drawing: the screen shows the persistent layer again,
        // any transient drawing is discarded.
        m_screen = QImage();
        return m_persist;
    }
    // Transient drawing goes onto a copy of the persistent layer, made only
    // when needed (most boxes are never drawn on transiently).
    if (m_screen.isNull())
        m_screen = m_persist;
    return m_screen;
}

void PictureBox::cls()
{
    currentLayer().fill(m_backColor);
    m_currentX = 0;
    m_currentY = 0;
    update();
}

void PictureBox::refresh()
{
    ensureSize();
    m_screen = QImage();
    update();
}

double PictureBox::textWidth(const QString &text) const
{
    return QFontMetricsF(m_drawFont).horizontalAdvance(text);
}

double PictureBox::textHeight(const QString &text) const
{
    const QFontMetricsF fm(m_drawFont);
    const int lines = qMax<qsizetype>(1, text.count(QLatin1Char('\n')) + 1);
    return fm.height() * lines;
}

void PictureBox::print(const QString &text)
{
    printAt(m_currentX, m_currentY, text);
    m_currentX = 0;
    m_currentY += textHeight();
}

void PictureBox::printAt(double x, double y, const QString &text)
{
    m_currentX = x;
    m_currentY = y;
    if (text.isEmpty())
        return;
    Canvas p(this);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    drawTextAt(p, x, y, text, m_drawFont, m_foreColor);
}

void PictureBox::copyFrom(int x, int y, const QImage &sheet, const QRect &src)
{
    Canvas p(this);
    tav::blit(p, QPoint(x, y), sheet, src);
}

void PictureBox::copySkin(int x, int y, const QRect &src)
{
    copyFrom(x, y, pictures::skinSheet(), src);
}

QImage PictureBox::visibleImage() const
{
    ensureSize();
    return m_screen.isNull() ? m_persist : m_screen;
}

PictureBox::Canvas::Canvas(PictureBox *box)
    : QPainter(&box->currentLayer())
    , m_box(box)
{
}

PictureBox::Canvas::~Canvas()
{
    end();
    m_box->update();
}

void PictureBox::paintEvent(QPaintEvent *event)
{
    ensureSize();
    QPainter p(this);
    p.drawImage(event->rect().topLeft(), m_screen.isNull() ? m_persist : m_screen, event->rect());
}

void PictureBox::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
}

} // namespace tav
