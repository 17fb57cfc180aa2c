#pragma once
// A clickable picture: shows a finished picture stretched to its own size
// (1:1 when the sizes agree) and reports the mouse. Stage windows build boards
// of these (the Speed Cards strip tiles, big cards, answer slots and list
// cards, for example). A picture is composed once, off screen, and handed over
// whole, so an image never shows a half-drawn state and repaints cost one image
// copy.

#include <QImage>
#include <QString>
#include <QWidget>

class QMouseEvent;

namespace tav {

class ImageControl : public QWidget {
    Q_OBJECT
public:
    explicit ImageControl(QWidget *parent = nullptr);

    void setPicture(const QImage &picture);
    void clearPicture();
    const QImage &picture() const { return m_picture; }

    // Free text the window keeps with the control (a slot's state, a tile's
    // "opened" mark).
    const QString &tag() const { return m_tag; }
    void setTag(const QString &tag) { m_tag = tag; }

signals:
    void pressed(QMouseEvent *e);
    void moved(QMouseEvent *e);
    void released(QMouseEvent *e);
    // The left button went down and came up again over the control.
    void clicked();

protected:
    void paintEvent(QPaintEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;

private:
    QImage m_picture;
    QString m_tag;
    bool m_leftDown = false;
};

} // namespace tav
