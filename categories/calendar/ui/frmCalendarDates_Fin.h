#pragma once
// The Mental Calendar Dates results window: scores the run while it loads,
// shows the score panel (score, used time, correct answers) above a review of
// all 75 dates in three blocks (number, date, its weekday, and a tick, "-" or
// the weekday given), and FINISH returns to the settings screen.

#include "categories/calendar/model/CalendarModel.h"
#include "kit/StageWindow.h"

#include <QRectF>

namespace tav {

class frmCalendarDates_Fin : public StageWindow {
    Q_OBJECT
public:
    frmCalendarDates_Fin(StageHost *host, QWidget *parent);

    void load() override;
    void drawStageScreen() override;

    const calendar::Score &score() const { return m_score; }
    int dayAbbrevSet() const { return m_dayAbbrevSet; }
    // Where the layout put the review grid (pixels, fractions kept).
    QRectF reviewRect() const { return m_reviewRect; }

    // The review's cells of question n (1..75): row, and the block's first column.
    static int reviewRowOf(int n) { return (n - 1) % 25 + 1; }
    static int reviewColOf(int n) { return 4 * ((n - 1) / 25); }

private:
    CellGrid *gScore = nullptr;    // the score panel
    CellGrid *gSonuclar = nullptr; // the review of the 75 dates

    void fillScorePanel();
    void fillReview();

    calendar::Score m_score;
    int m_dayAbbrevSet = 1;
    // The review grid's height as the last layout left it (115 before the first).
    double m_reviewHeight = 115;
    QRectF m_reviewRect;
};

} // namespace tav
