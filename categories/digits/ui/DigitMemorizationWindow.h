#pragma once
// The memorization window of a digit category: a new matrix drawn into the
// question document and shown page by page in gSoru, one highlight group at a
// time. Right and Enter step to the next group, Left back (Left also reaches
// the grid), a click picks any group up to the furthest one reached; groups
// that have been active turn white. The clock runs for the memorization minutes set (shown
// unless the timer setting is off); FINISH with Yes shows the ATTENTION notice
// and START RECALL STAGE while the clock runs on; BACK returns to the
// settings; the time-up moves on to recall.

#include "categories/digits/ui/DigitStageWindow.h"

namespace tav::digits {

class DigitMemorizationWindow : public DigitStageWindow {
    Q_OBJECT
public:
    DigitMemorizationWindow(StageHost *host, QWidget *parent, const DigitCategorySpec &spec);

    void load() override;
    void drawStageScreen() override;

    int maxGroupReached() const { return m_maxGroupReached; }
    int noticeHeight() const { return m_noticeHeight; }

    // Steps to the next or the previous group, as Right / Enter and Left do
    // (nothing past either end).
    void nextGroup();
    void previousGroup();

protected:
    void onFirstActivate() override;
    void onFinishedEarly() override;
    void keyPressEvent(QKeyEvent *e) override;

private:
    CellGrid *gSoru = nullptr;     // the matrix
    CellGrid *gAciklama = nullptr; // the notice after an early finish

    void buildNotice();
    // The window sees every key before the grid does: Right and Enter are
    // kept from the grid, Left and the rest reach it.
    void gridKeyDown(int &keyCode);
    void gridMouseDown();
    void cursorRule();

    int m_maxGroupReached = 0;
    int m_noticeHeight = 0;
};

} // namespace tav::digits
