#pragma once
// The strip of window glyphs in the title band: backdrop on/off, minimise, an
// inactive glyph, close. Each lights up under the pointer (hover look, or
// pressed look with the left button held); a click acts on the lit glyph.

#include "platform/ui/PictureBox.h"

namespace tav {

class GlyphStrip : public PictureBox {
    Q_OBJECT
public:
    explicit GlyphStrip(QWidget *parent);

    // Writes the four resting looks into the lasting image.
    void drawInitialLooks();

    // The glyph (1, 2 or 4) under a point of the strip, 0 for none; the third
    // glyph never reacts.
    static int hitTest(QPointF pos);
    void pointerMoved(QPointF pos, Qt::MouseButtons buttons);

signals:
    void backdropToggleRequested();
    void minimizeRequested();
    void closeRequested();

protected:
    void mouseMoveEvent(QMouseEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void leaveEvent(QEvent *e) override;

private:
    enum Look { Normal, Hover, Pressed };
    void paintIcon(int icon, Look look);

    int m_hot = 0;
    bool m_pressed = false;
};

} // namespace tav
