#include "platform/ui/PictureBox.h"

#include "platform/ui/Composer.h"
#include "platform/ui/Pictures.h"

#include <QFontMetricsF>
#include <QPaintEvent>

#include <cstring>
#include <utility>

namespace tav {

namespace {

// Window-sized layers of boxes that went, kept for the next box of that size:
// fresh memory costs its first touch of every page (many milliseconds for a
// window), memory used before does not.
constexpr qsizetype kPooledMinBytes = 1 << 20;
constexpr int kPoolCapacity = 3;

QList<QImage> &surfacePool()
{
    static QList<QImage> pool;
    return pool;
}

QImage takeSurface(QSize size)
{
    QList<QImage> &pool = surfacePool();
    for (qsizetype i = pool.size() - 1; i >= 0; --i)
        if (pool.at(i).size() == size)
            return pool.takeAt(i);
    return QImage(size, QImage::Format_RGB32);
}

// Keeps a surface for the next box of its size; the oldest goes when the pool
// is full.
void keepSurface(QImage surface)
{
    QList<QImage> &pool = surfacePool();
    pool.append(std::move(surface));
    if (pool.size() > kPoolCapacity)
        pool.removeFirst();
}

// Takes a box's layer away from it, keeping it if it is worth keeping.
void giveSurface(QImage &img)
{
    QImage surface = std::exchange(img, QImage());
    // Only a layer nothing else shares: a shared one would be copied on the
    // next drawing anyway.
    if (!surface.isNull() && surface.sizeInBytes() >= kPooledMinBytes && surface.isDetached())
        keepSurface(std::move(surface));
}

} // namespace

PictureBox::PictureBox(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAutoFillBackground(false);
}

PictureBox::~PictureBox()
{
    giveSurface(m_persist);
    giveSurface(m_screen);
}

void PictureBox::reserveSurface(QSize size)
{
    for (const QImage &img : std::as_const(surfacePool()))
        if (img.size() == size)
            return;
    adoptSurface(makeSurface(size));
}

QImage PictureBox::makeSurface(QSize size)
{
    QImage img(size, QImage::Format_RGB32);
    img.fill(Qt::white); // touches every page now, while nothing waits for it
    return img;
}

void PictureBox::adoptSurface(QImage surface)
{
    // Made for a box about to appear: kept whatever its size.
    if (!surface.isNull())
        keepSurface(std::move(surface));
}

void PictureBox::releaseSurfaces()
{
    surfacePool().clear();
}

int PictureBox::keptSurfaces()
{
    return int(surfacePool().size());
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
        QImage n = takeSurface(s);
        n.fill(m_backColor);
        if (!img.isNull()) {
            QPainter p(&n);
            p.setCompositionMode(QPainter::CompositionMode_Source);
            p.drawImage(0, 0, img);
        }
        giveSurface(img);
        img = std::move(n);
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
        giveSurface(m_screen);
        return m_persist;
    }
    // Transient drawing goes onto a copy of the persistent layer, made only
    // when needed (most boxes are never drawn on transiently).
    if (m_screen.isNull()) {
        m_screen = takeSurface(m_persist.size());
        std::memcpy(m_screen.bits(), m_persist.constBits(), size_t(m_persist.sizeInBytes()));
    }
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
    giveSurface(m_screen);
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

} // namespace tav
