#pragma once
// The stage clock: its texts and the panel that shows them in the clock tab.

#include "platform/ui/PictureBox.h"

namespace tav {

// Minutes and seconds of an elapsed time: 0.5 -> "00:00", 0.51 -> "00:01",
// 59.5 -> "01:00", 125 -> "02:05"; negative -> "00:00".
QString formatClockText(double elapsed);

// Hours, minutes and seconds (the digit categories' recall clock):
// 0.5 -> "0:00:00", 59.5 -> "0:01:00", 3599.5 -> "1:00:00".
QString formatHourClockText(double elapsed);

// A time limit in whole seconds as minutes: 60 -> "01:00", 900 -> "15:00".
QString formatLimitText(int limitSeconds);

// The clock panel (picTime): large dark-blue digits with a white shadow, on the
// colour of the clock tab.
class ClockPanel : public PictureBox {
    Q_OBJECT
public:
    explicit ClockPanel(QWidget *parent);

    // Clears the panel and draws the text centred (white copy 2 px right and
    // down first), then shows it at once when refreshNow is set.
    void drawClockText(const QString &text, bool refreshNow = true);

    // The text the resize handling draws (nothing when empty).
    void setInitialText(const QString &text) { m_initial = text; }

protected:
    void resizeEvent(QResizeEvent *e) override;

private:
    QString m_initial;
};

} // namespace tav
