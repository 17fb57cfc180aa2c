#pragma once
// The pointer behaviour shared by the painted buttons of the stage windows (the
// skinned push buttons and the page arrows): a button lights up when the
// pointer comes in (pressed look when the left button alone is held, hover
// look otherwise), goes back to its normal face when the pointer leaves, shows
// the pressed look on any button press while lit, and acts on a click only
// while lit: it then puts its lasting normal face back, goes out and emits
// activated(). The leftmost column and the top row count as outside, the
// right and bottom edges as inside, as the designs measure it.
//
// Once the click's action has returned, the button, if it still exists and is
// shown, follows the pointer once where it is now, as if the pointer had moved:
// a second click with a still pointer (or a touchpad tap) acts again.
//
// A modal box that opens over the window while the button is lit (a question
// asked from the keyboard with the pointer resting on the button) takes the
// pointer from it without telling it: the button stays lit, in its last look,
// while the box is open. Once its window takes input again it follows the
// pointer where it is then, so a click without a move acts.

#include "platform/ui/PictureBox.h"

namespace tav {

// Whether a move of the pointer at `global` (screen pixels) would be reported
// to w: neither another control of its window nor another, active window lies
// over that spot. A spot outside w's window counts as reaching it (w then sees
// a move outside itself).
bool pointerReaches(const QWidget *w, QPoint global);

class LitButton : public PictureBox {
    Q_OBJECT
public:
    bool hoverFlag() const { return m_hover; }

    // The pointer rule, for a move at pos (the button's pixels) with the
    // mouse buttons held.
    void pointerMoved(QPointF pos, Qt::MouseButtons buttons);

signals:
    // A click while the button was lit, after its normal face was restored.
    void activated();

protected:
    explicit LitButton(QWidget *parent);

    enum class Look { Normal, Hover, Pressed };
    // Paints a look that shows on the screen only.
    virtual void paintTransient(Look look) = 0;
    // Paints the face the button keeps for every repaint.
    virtual void paintLastingNormal() = 0;
    // Whether the button follows the pointer at all now.
    virtual bool followsPointer() const { return true; }
    // Ends a hover without painting (a button being disabled).
    void goOut();
    // The pointer rule once at the pointer's current position, as the move the
    // desktop reports when a button lets go of the pointer after a click.
    void followPointerNow(Qt::MouseButtons buttons);

    void mouseMoveEvent(QMouseEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void leaveEvent(QEvent *e) override;
    void hideEvent(QHideEvent *e) override;
    bool event(QEvent *e) override;

private:
    void leave();

    bool m_hover = false;
    bool m_pressedInside = false;
};

} // namespace tav
