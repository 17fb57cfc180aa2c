#pragma once
// Pictures composed off screen from sheet pieces and texts, and the one text
// placement rule of every screen: a text is placed by its top-left corner
// (PictureBox prints the same way).

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QSize>
#include <QString>

namespace tav {

// Draws `text` with its top-left corner at (x, y), transparently, in the given
// font and colour.
void drawTextAt(QPainter &p, double x, double y, const QString &text, const QFont &font,
                const QColor &color);

// A painter on a picture being composed, with the screens' text placement.
class Composer {
public:
    explicit Composer(QImage &picture);

    QPainter &painter() { return m_p; }
    // Copies a whole picture, or a sheet region, 1:1 to (x, y).
    void draw(int x, int y, const QImage &picture);
    void draw(int x, int y, const QImage &sheet, const QRect &source);
    void skin(int x, int y, const QRect &source);

    void setFont(const QFont &font);
    void setColor(const QColor &color) { m_color = color; }
    double textWidth(const QString &text) const;
    double textHeight(const QString &text) const;
    // Prints with the text's top-left corner at (x, y), transparently.
    void printAt(double x, double y, const QString &text);

private:
    QPainter m_p;
    QFont m_font;
    QColor m_color = Qt::black;
};

// A new picture of the given size filled with one colour.
QImage newPicture(QSize size, const QColor &fill = Qt::white);

} // namespace tav
