#pragma once
// A skinned push button (BACK, FINISH, NEXT, START RECALL STAGE, and the main
// window's command buttons): a picture box that paints its own face from the
// skin sheet with a centred caption, in the looks of LitButton.

#include "kit/ButtonFace.h"
#include "kit/LitButton.h"


namespace tav {

class SkinButton : public LitButton {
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

    // The caption's point size now (it only ever goes down).
    double captionPoints() const { return m_points; }

    // The smallest size a caption is shrunk to; a longer caption is clipped.
    static constexpr double MinCaptionPoints = 6.0;
    static constexpr double CaptionPoints = 12.75;

    // The main window's command buttons: 13-point captions that are never
    // shrunk (a long caption is cut at both ends) and a black pressed caption.
    void setCommandStyle();

protected:
    void paintTransient(Look look) override;
    void paintLastingNormal() override { paintPersistentNormal(); }
    void resizeEvent(QResizeEvent *e) override;

private:
    QString m_key;
    QString m_text;
    bool m_fixedText = false;
    double m_points = CaptionPoints;
    bool m_fitCaption = true;
    bool m_pressedBlack = false;
};

} // namespace tav
