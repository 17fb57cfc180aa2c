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
    ensureSize();
}

void PictureBox::setBackColor(const QColor &c)
{
    m_backColor = c;
}

void PictureBox::ensureSize()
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
    grow(m_screen);
}

void PictureBox::syncScreen()
{
    if (m_screenStale) {
        m_screen = m_persist;
        m_screenStale = false;
    }
}

QImage &PictureBox::currentLayer()
{
    ensureSize();
    if (m_autoRedraw) {
        m_screenStale = true;
        return m_persist;
    }
    syncScreen();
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
    m_screen = m_persist;
    m_screenStale = false;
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
    return m_screenStale ? m_persist : m_screen;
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
    syncScreen();
    QPainter p(this);
    p.drawImage(event->rect().topLeft(), m_screen, event->rect());
}

void PictureBox::resizeEvent(QResizeEvent *event)
{
    ensureSize();
    QWidget::resizeEvent(event);
}

} // namespace tav
