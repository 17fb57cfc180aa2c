/*
 * Formats elapsed and limit seconds as clock text and draws it, with a white drop shadow, in the
 * clock panel. nearestEven rounds the seconds before they are split into minutes and seconds.
 * ClockPanel draws into its persistent image and redraws its initial text after each resize.
 */
#include "kit/StageClock.h"

#include "kit/Palette.h"
#include "platform/NumberText.h"
#include "platform/Rounding.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/Pictures.h"

#include <cmath>

namespace tav {

QString formatClockText(double elapsed)
{
    const double n = nearestEven(elapsed);
    // This test also catches NaN, since every comparison with NaN is false.
    if (!(n > 0))
        return QStringLiteral("00:00");
    const long long whole = static_cast<long long>(n);
    const long long s = whole % 60;
    const long long m = whole / 60;
    // Minutes are taken modulo 100: 6125 seconds gives 102 minutes, so 2 minutes and 5 seconds are
    // passed on.
    return twoDigits(static_cast<int>(m % 100)) + QLatin1Char(':') + twoDigits(static_cast<int>(s));
}

QString formatHourClockText(double elapsed)
{
    const double n = nearestEven(elapsed);
    const long long whole = n > 0 ? static_cast<long long>(n) : 0;
    return QStringLiteral("%1:%2:%3")
        .arg(whole / 3600)
        .arg((whole / 60) % 60, 2, 10, QLatin1Char('0'))
        .arg(whole % 60, 2, 10, QLatin1Char('0'));
}

QString formatLimitText(int limitSeconds)
{
    return twoDigits(limitSeconds / 60) + QStringLiteral(":00");
}

ClockPanel::ClockPanel(QWidget *parent)
    : PictureBox(parent)
{
    setBackColor(palette::lightPanel);
    setDrawFont(tav::font(QStringLiteral("Tahoma"), 36, true));
    setAutoRedraw(true);
}

void ClockPanel::drawClockText(const QString &text, bool refreshNow)
{
    const bool was = autoRedraw();
    setAutoRedraw(true);
    cls();
    const double tw = textWidth(text);
    const double th = textHeight(text);
    setForeColor(Qt::white);
    // The shadow is printed 2 pixels right and down first, so the ink copy drawn after it lies on
    // top.
    printAt((width() - tw) / 2 + 2, (height() - th) / 2 + 2, text);
    setForeColor(palette::clockInk);
    printAt((width() - tw) / 2, (height() - th) / 2, text);
    if (refreshNow)
        refresh();
    setAutoRedraw(was);
}

void ClockPanel::resizeEvent(QResizeEvent *e)
{
    PictureBox::resizeEvent(e);
    setDrawFont(tav::font(QStringLiteral("Tahoma"), 36, true));
    if (!m_initial.isEmpty()) {
        drawClockText(m_initial, false);
    } else {
        setAutoRedraw(true);
        cls();
    }
    refresh();
}

} // namespace tav
