/*
 * Paints the page arrow's looks by copying 60 x 60 cells of the skin sheet, and ties them to
 * LitButton's pointer rule. The look code picks the column and the direction picks the row. "N"
 * and "Pas" are drawn into the persistent image, while "H" and "P" show only on screen.
 */
#include "kit/PageArrow.h"

#include "platform/SkinRegions.h"
#include "platform/ui/Pictures.h"


namespace tav {

PageArrow::PageArrow(Direction direction, QWidget *parent)
    : LitButton(parent)
    , m_direction(direction)
{
    setBackColor(Qt::white);
    resize(85, 43);
}

void PageArrow::paintPageButton(const QString &look)
{
    int x = -1;
    if (look == QLatin1String("N"))
        x = 740;
    else if (look == QLatin1String("H"))
        x = 800;
    else if (look == QLatin1String("P"))
        x = 860;
    else if (look == QLatin1String("Pas"))
        x = 920;
    if (x < 0)
        return;
    const QRect src(x, m_direction == Prev ? 629 : 569, 60, 60);
    if (look == QLatin1String("N") || look == QLatin1String("Pas")) {
        setAutoRedraw(true);
        cls();
        copySkin(0, 0, src);
        refresh();
        setAutoRedraw(false);
        m_persistentLook = look;
    } else {
        copySkin(0, 0, src);
    }
}

void PageArrow::setTag(const QString &tag)
{
    m_tag = tag;
    if (disabled())
        goOut();
}

void PageArrow::paintTransient(Look look)
{
    paintPageButton(look == Look::Pressed ? QStringLiteral("P") : look == Look::Hover ? QStringLiteral("H") : QStringLiteral("N"));
}

void PageArrow::resizeEvent(QResizeEvent *e)
{
    LitButton::resizeEvent(e);
    // After a resize the lasting face is repainted: a Next arrow gets the normal look and a Prev
    // arrow the passive look.
    paintPageButton(m_direction == Next ? QStringLiteral("N") : QStringLiteral("Pas"));
}

} // namespace tav
