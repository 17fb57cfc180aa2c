/*
 * Paints a skinned push button from ButtonFace, with a caption that is either fixed text or looked
 * up by key at each paint. LitButton's pointer rule calls paintTransient for the hover and pressed
 * looks and paintLastingNormal after a click.
 */
#include "kit/SkinButton.h"

#include "core/AppState.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/Pictures.h"


namespace tav {

SkinButton::SkinButton(const QString &captionKey, QWidget *parent)
    : LitButton(parent)
    , m_key(captionKey)
{
    setBackColor(Qt::white);
}

void SkinButton::setCaptionText(const QString &text)
{
    m_text = text;
    m_fixedText = true;
}

void SkinButton::setCaptionKey(const QString &key)
{
    m_key = key;
    m_fixedText = false;
}

QString SkinButton::caption() const
{
    return m_fixedText ? m_text : getLanguageText(m_key);
}

void SkinButton::paintLook(const QString &code)
{
    const ButtonLook look = buttonLookFromCode(code);
    if (look == ButtonLook::Unknown)
        return;
    const QString text = caption();
    const double w = width();
    const double h = height();
    // The caption keeps 10 pixels free on each side; once made smaller it
    // never grows again.
    if (m_fitCaption)
        m_points = fitCaptionFont(text, QStringLiteral("Tahoma"), m_points, true, w - 20, MinCaptionPoints);
    CaptionStyle style;
    // Without the command style, the pressed caption reuses the hover colour, so the pressed and
    // hover captions look the same.
    if (!m_pressedBlack)
        style.pressed = style.hover; // &H004040 on the stage buttons
    Canvas p(this);
    paintButton(p, 0, 0, w, h, look, text, tav::font(QStringLiteral("Tahoma"), m_points, true), style);
}

void SkinButton::setCommandStyle()
{
    m_points = 13;
    m_fitCaption = false;
    m_pressedBlack = true;
}

void SkinButton::paintPersistentNormal()
{
    // Persistent drawing is on only around the clear and the paint. The normal face thus becomes
    // what every repaint shows, while later hover and pressed looks stay transient.
    setAutoRedraw(true);
    cls();
    paintLook(QStringLiteral("N"));
    refresh();
    setAutoRedraw(false);
}

void SkinButton::paintTransient(Look look)
{
    paintLook(look == Look::Pressed ? QStringLiteral("P") : look == Look::Hover ? QStringLiteral("H") : QStringLiteral("N"));
}

void SkinButton::resizeEvent(QResizeEvent *e)
{
    LitButton::resizeEvent(e);
    paintPersistentNormal();
}

} // namespace tav
