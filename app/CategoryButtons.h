#pragma once
// The start screen's eight category buttons, painted into one picture box:
// categories 1 to 4 in the left column, 5 to 8 in the right, top to bottom.
// The box tracks which button the pointer is over, lights it (hover look, or
// pressed look with the left button held) and reports a click on it; after a
// click it follows the pointer once where it rests, as after a move.

#include "kit/ButtonFace.h"
#include "platform/ui/PictureBox.h"

namespace tav {

class CategoryButtons : public PictureBox {
    Q_OBJECT
public:
    explicit CategoryButtons(QWidget *parent);

    // The box's size: two columns of four buttons.
    static QSize boxSize() { return {750, 215}; }

    // Paints all eight faces in the normal look into the lasting image.
    void drawCategoryButtons();

    // The button (1..8) under a point of the box, 0 for none. A point is in a
    // button when left < x <= right and top < y <= bottom.
    static int hitTest(QPointF pos);
    // Top-left corner of button n.
    static QPoint buttonOrigin(int n);

    int hotButton() const { return m_hot; }

    // The pointer rule (also used by tests with explicit button states).
    void pointerMoved(QPointF pos, Qt::MouseButtons buttons);

signals:
    // A click on a lit button; the box has restored its normal face.
    void categoryChosen(int category);

protected:
    void mouseMoveEvent(QMouseEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void leaveEvent(QEvent *e) override;

private:
    void paintFace(int n, ButtonLook look);

    int m_hot = 0;
    bool m_pressed = false;
};

} // namespace tav
