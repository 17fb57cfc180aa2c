#pragma once
// The recall window of a digit category: an empty copy of the memorization
// grid (gCevap) into which the matrix is typed back, one digit per cell. The
// one-cell editor takes only the category's digits (with Backspace and
// Enter); every typed digit moves the cursor on through its group in reading
// order and then to the next group; the cursor never rests on a page row or a
// label column, and the highlighted group follows it wherever it goes. The
// "h:mm:ss" clock runs for twice the memorization time; FINISH (the timed
// question) or the time-up stores every cell's answer and the recall time.

#include "categories/digits/ui/DigitStageWindow.h"

namespace tav::digits {

class DigitRecallWindow : public DigitStageWindow {
    Q_OBJECT
public:
    DigitRecallWindow(StageHost *host, QWidget *parent, const DigitCategorySpec &spec);

    void load() override;
    void drawStageScreen() override;

    // The answer grid (for the screenshot tool and the benchmark).
    CellGrid *answerGrid() const { return gCevap; }

protected:
    void onFirstActivate() override;
    void finishStage() override;
    QString clockText(double elapsed) const override;
    QString limitText() const override;

private:
    CellGrid *gCevap = nullptr; // the answers

    void keyPressEdit(int &keyAscii);
    void changeEdit();
    // After a digit went into the cursor cell: on to the next cell to fill.
    void advanceAnswerCursor();
};

} // namespace tav::digits
