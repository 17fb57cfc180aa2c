#pragma once
// A widget that keeps what is drawn on it, the way the screens are designed:
// everything drawn while persistent drawing is on goes into a retained image
// (the persistent layer) and survives repaints; what is drawn while it is off
// goes straight onto the visible surface only (hover and pressed looks) and is
// discarded by the next persistent paint.
//
// Drawing is done through PictureBox::Canvas, a QPainter bound to the right
// layer, or through the small text helpers (print, textWidth, ...) that place
// text by its top-left corner as the layouts expect.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QWidget>

namespace tav {

class PictureBox : public QWidget {
    Q_OBJECT
public:
    explicit PictureBox(QWidget *parent = nullptr);
    ~PictureBox() override;

    // Makes a layer of the given size ready ahead of need (a window about to
    // open), so that box does not wait for fresh memory.
    static void reserveSurface(QSize size);
    // The same in two steps, so the slow first step can run on another
    // thread: a layer made and touched (any thread), then handed to the boxes
    // (the GUI thread) for the next one of its size.
    static QImage makeSurface(QSize size);
    static void adoptSurface(QImage surface);
    // Lets go of every layer kept for boxes to come (the windows that would
    // have taken them are gone for a while).
    static void releaseSurfaces();
    // How many layers are kept for boxes to come.
    static int keptSurfaces();

    // Persistent drawing on or off.
    void setAutoRedraw(bool on) { m_autoRedraw = on; }
    bool autoRedraw() const { return m_autoRedraw; }

    void setBackColor(const QColor &c);
    QColor backColor() const { return m_backColor; }
    void setForeColor(const QColor &c) { m_foreColor = c; }
    // The drawing font (not the widget's own font()).
    void setDrawFont(const QFont &f) { m_drawFont = f; }
    const QFont &drawFont() const { return m_drawFont; }

    // Clears the current layer to the back colour; the drawing position goes to (0, 0).
    void cls();
    // Shows the persistent layer now, discarding any transient drawing.
    void refresh();

    // Text in the drawing font, measured in (fractional) pixels.
    double textWidth(const QString &text) const;
    double textHeight(const QString &text = QStringLiteral("X")) const;
    // Prints text with its top-left corner at the drawing position, in the fore
    // colour; the position then moves to the start of the next line.
    void print(const QString &text);
    void printAt(double x, double y, const QString &text);

    // Copies a sheet region 1:1 to (x, y) of the current layer.
    void copyFrom(int x, int y, const QImage &sheet, const QRect &src);
    void copySkin(int x, int y, const QRect &src);

    // The persistent image (for tests and for screenshots of a single control).
    const QImage &persistentImage() const
    {
        ensureSize();
        return m_persist;
    }
    // What is visible now: the persistent image with any transient drawing.
    QImage visibleImage() const;

    // A painter on the layer that is current (persistent or transient). Keep it
    // short-lived; the widget is updated when it goes out of scope.
    class Canvas : public QPainter {
    public:
        explicit Canvas(PictureBox *box);
        ~Canvas();

    private:
        PictureBox *m_box;
    };

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage &currentLayer();
    void ensureSize() const;

    bool m_autoRedraw = false;
    QColor m_backColor = Qt::white;
    QColor m_foreColor = Qt::black;
    QFont m_drawFont;
    double m_currentX = 0;
    double m_currentY = 0;
    mutable QImage m_persist;
    // What the screen shows when it differs from the persistent layer (the
    // persistent layer with transient drawing on it); null otherwise.
    mutable QImage m_screen;
};

} // namespace tav
