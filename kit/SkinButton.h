#pragma once
// A skinned push button of the stage windows (BACK, FINISH, NEXT, START RECALL
// STAGE, ...): a picture box that paints its own face from the skin sheet in
// three looks and follows the pointer. Entering it lights it up (pressed look
// when the left button alone is held, hover look otherwise); leaving returns it
// to its normal face. A click acts only while the button is lit: it then puts
// the lasting normal face back, clears the hover flag and emits activated().

#include "kit/ButtonFace.h"
#include "platform/ui/PictureBox.h"

#include <functional>

namespace tav {

class SkinButton : public PictureBox {
    Q_OBJECT
public:
    // The caption is looked up in the loaded language by key at every paint.
    SkinButton(const QString &captionKey, QWidget *parent);

    // A fixed caption (a window that caches its captions when it loads).
    void setCaptionText(const QString &text);
    void setCaptionKey(const QString &key);
    QString caption() const;

    // Paints a look ("N", "H", "P", "Pasif") on the current drawing surface;
    // an unknown code draws nothing.
    void paintLook(const QString &code);
    // The lasting normal face: persistent drawing on, clear, "N", refresh, off.
    void paintPersistentNormal();

    bool hoverFlag() const { return m_hover; }
    // The caption's point size now (it only ever goes down).
    double captionPoints() const { return m_points; }

    // The smallest size a caption is shrunk to; a longer caption is clipped.
    static constexpr double MinCaptionPoints = 6.0;
    static constexpr double CaptionPoints = 12.75;

    // The main window's command buttons: 13-point captions that are never
    // shrunk (a long caption is cut at both ends) and a black pressed caption.
    void setCommandStyle();

    // The pointer-movement rule, exposed for the window's own buttons that
    // share it (position in the button's pixels, buttons held).
    void pointerMoved(QPointF pos, Qt::MouseButtons buttons);

signals:
    // A click while the button was lit, after its normal face was restored.
    void activated();

protected:
    void mouseMoveEvent(QMouseEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void leaveEvent(QEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;

private:
    void leave();

    QString m_key;
    QString m_text;
    bool m_fixedText = false;
    bool m_hover = false;
    bool m_pressedInside = false;
    double m_points = CaptionPoints;
    bool m_fitCaption = true;
    bool m_pressedBlack = false;
};

} // namespace tav
