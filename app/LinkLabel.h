#pragma once
// A text label that can be clicked (the web links) and a label sized to its
// one-line text.

#include <QLabel>

namespace tav {

class AutoLabel : public QLabel {
    Q_OBJECT
public:
    explicit AutoLabel(QWidget *parent);
    // Sets the text and sizes the label to it.
    void setCaption(const QString &text);
    // Sets the font and sizes the label to its text, if it has one.
    void setLabelFont(const QFont &f);
    void setTextColor(const QColor &c);
    // Right-aligned (the settings captions).
    void setRightAligned(bool on);

private:
    void sizeToText();
};

class LinkLabel : public AutoLabel {
    Q_OBJECT
public:
    explicit LinkLabel(QWidget *parent);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;

private:
    bool m_pressed = false;
};

} // namespace tav
