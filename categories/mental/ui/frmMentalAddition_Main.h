#pragma once
// The Mental Additions competition window: ten sums of ten 10-digit numbers in
// 600 seconds. The overview shows the ten sums as blocks; the answer grid shows
// the current sum as it is written on paper, one digit per cell, with an
// 11-cell answer row typed digit by digit, by default from right to left, one
// or two columns highlighted while typing.

#include "categories/mental/model/AdditionModel.h"
#include "categories/mental/ui/MentalCompetitionWindow.h"

namespace tav {

class frmMentalAddition_Main : public MentalCompetitionWindow {
    Q_OBJECT
public:
    frmMentalAddition_Main(StageHost *host, QWidget *parent);

    const mental::AdditionSettings &settings() const { return m_settings; }

    // The answer row and its cells.
    static constexpr int AnswerRow = 13;

protected:
    void readSettings() override;
    void generateQuestions() override;
    void buildOverview() override;
    void buildAnswerGrid() override;
    void placeControls(int W, int H) override;
    int blockHeight() const override { return 15; }
    void showQuestion() override;
    void saveAnswer() override;

    void gSoru_BeforeEdit(int row, int col, bool &cancel) override;
    void gSoru_BeforeRowColChange(int oldRow, int oldCol, int newRow, int newCol, bool &cancel) override;
    void gSoru_AfterRowColChange(int oldRow, int oldCol, int newRow, int newCol) override;
    void gSoru_KeyPressEdit(int row, int col, int &keyAscii) override;
    void paperKeyDown(int row, int col, int &keyCode, Qt::KeyboardModifiers modifiers) override;

private:
    mental::AdditionSettings m_settings;
};

} // namespace tav
