#pragma once
// The Mental Calendar Dates competition window: 75 dates in a three-block
// answer grid (number, date, answer), the current one large in the date panel,
// seven weekday buttons starting at the configured day, SKIP, and the keys
// (arrows, Enter to skip, 0..6 through the key-zero day). After every answer
// the window moves to the lowest empty question, then to the lowest skipped
// one; with none left it shows question 1 and asks whether to finish. The
// stage lasts 60 seconds. Answers stay in the grid while the stage runs and
// are copied into the question document once, when it ends.

#include "categories/calendar/model/CalendarModel.h"
#include "kit/StageWindow.h"

#include <QList>
#include <QRectF>

namespace tav {

class frmCalendarDates_Main : public StageWindow {
    Q_OBJECT
public:
    frmCalendarDates_Main(StageHost *host, QWidget *parent);

    void load() override;
    void drawStageScreen() override;

    // --- the answer flow (public for the tests, the soak test and the bench) ---
    // Records an answer of the current question (a weekday digit 0..6, or -1
    // for a skip) and moves on.
    void answerQuestion(int answer);
    // The window's key handling: arrows, Enter, the digit keys (key codes).
    void formKeyDown(int keyCode, Qt::KeyboardModifiers modifiers);
    // A click on the grid, after it moved its cursor cell.
    void gCevaplar_Click();

    int currentQuestion() const { return m_currentQuestion; }
    // The answer cell of question q (1..75): "", "-1" or "0".."6".
    QString answerCell(int q) const;
    // Row and column of the cells of question q.
    static int rowOf(int q) { return (q - 1) % 25; }
    static int blockColOf(int q) { return ((q - 1) / 25) * 3; }

    const calendar::Settings &settings() const { return m_settings; }
    int answerGridWidth() const { return m_answerGridWidth; }
    // The places the layout computed, before they were rounded onto the
    // widgets (pixels, fractions kept).
    QRectF gridRect() const { return m_gridRect; }
    QRectF backRect() const { return m_backRect; }
    QRectF finishRect() const { return m_finishRect; }
    int dayButtonWidth() const { return m_buttonWidth; }
    int dayButtonsLeft() const { return m_buttonsLeft; }
    // The point size the date panel's text was last drawn in.
    double datePoints() const { return m_datePoints; }
    // The text the date panel shows now.
    QString dateShown() const { return m_dateShown; }

    // The weekday button of a weekday digit 0..6 (for the screenshot tool).
    SkinButton *weekdayButton(int weekday) const { return btnDates[weekday]; }

protected:
    void onFirstActivate() override;
    void finishStage() override;
    void keyPressEvent(QKeyEvent *e) override;
    bool focusNextPrevChild(bool next) override;

private:
    CellGrid *gCevaplar = nullptr;        // the answer grid
    PictureBox *pDatePanel = nullptr;     // the current date, large
    SkinButton *btnDates[7] = {};         // weekday buttons, by weekday digit
    SkinButton *btnSkip = nullptr;

    void buildGrid();
    void showQuestion();
    void unmarkActiveQuestion();
    void drawDate();
    void goToQuestion(int q);
    // Input counts only while the stage runs (after the first activation,
    // before the end).
    bool acceptsInput() const;

    calendar::Settings m_settings;
    int m_currentQuestion = 0;
    int m_answerGridWidth = 0;
    int m_buttonWidth = 0;
    int m_buttonsLeft = 0;
    QRectF m_gridRect, m_backRect, m_finishRect;
    double m_datePoints = 0;
    QString m_dateShown;
};

} // namespace tav
