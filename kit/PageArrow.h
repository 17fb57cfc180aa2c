#pragma once
// The round page arrows of the Names and Faces windows (previous and next
// page). Each look is one 60 x 60 picture from the skin sheet: normal, hover,
// pressed and the passive look of a disabled arrow. A disabled arrow (tag "1")
// ignores the pointer entirely.

#include "platform/ui/PictureBox.h"

namespace tav {

class PageArrow : public PictureBox {
    Q_OBJECT
public:
    enum Direction { Next, Prev };
    PageArrow(Direction direction, QWidget *parent);

    Direction direction() const { return m_direction; }

    // Paints a look: "N" and "Pas" become the lasting face, "H" and "P" show on
    // the screen only. Any other code draws nothing.
    void paintPageButton(const QString &look);

    // "1" disables the arrow; anything else (even " 1") leaves it enabled.
    // Disabling also ends a hover, so a disabled arrow never keeps acting.
    void setTag(const QString &tag);
    QString tag() const { return m_tag; }
    bool disabled() const { return m_tag == QLatin1String("1"); }
    bool hoverFlag() const { return m_hover; }
    // The face last made lasting ("N" or "Pas").
    QString persistentLook() const { return m_persistentLook; }

    void pointerMoved(QPointF pos, Qt::MouseButtons buttons);

signals:
    // A click while the arrow was lit; it has been repainted "N" and unlit.
    void activated();

protected:
    void mouseMoveEvent(QMouseEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void leaveEvent(QEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;

private:
    Direction m_direction;
    QString m_tag;
    QString m_persistentLook;
    bool m_hover = false;
    bool m_pressedInside = false;
};

} // namespace tav
