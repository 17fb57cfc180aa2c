#pragma once
// The Mental Square Roots competition window: the square roots of ten
// six-digit numbers to five decimals in 900 seconds. The overview shows ten
// small blocks (root sign over the radicand, "=", the answer typed so far) in
// two columns of five; the answer grid shows the current radicand under a
// large root sign and eight answer cells around a fixed point, typed from left
// to right (the cursor never stands on the point). Six radicand markers over
// the radicand digits are set and cleared by clicks and by numeric-pad * and
// /; they only mark the screen and are cleared whenever a question is shown.

#include "categories/mental/model/SquareRootModel.h"
#include "categories/mental/ui/MentalCompetitionWindow.h"

#include <QList>

#include <array>

namespace tav {

class ImageControl;

class frmMentalSquareRoot_Main : public MentalCompetitionWindow {
    Q_OBJECT
public:
    frmMentalSquareRoot_Main(StageHost *host, QWidget *parent);

    static constexpr int AnswerRow = 1;
    static constexpr int PointColumn = 12;

    // Marker i (0..5) stands over radicand column 7 - i.
    bool radicandMarker(int i) const { return i >= 0 && i < 6 && m_marker[std::size_t(i)]; }
    // 0..5 toggles that marker; -1 sets the leftmost clear one; -2 clears the
    // rightmost set one; any other value does nothing.
    void toggleRadicandMarker(int index);

    QList<ImageControl *> pIsaret; // the six radicand markers

protected:
    void readSettings() override;
    void generateQuestions() override;
    void createMarkers() override;
    void buildOverview() override;
    void buildAnswerGrid() override;
    void placeControls(int W, int H) override;
    void placePanelContents() override;
    void markActiveQuestion(bool unmark) override;
    void showQuestion() override;
    void saveAnswer() override;
    QString unansweredValue() const override { return mental::UnansweredRoot; }

    void gSoru_BeforeEdit(int row, int col, bool &cancel) override;
    void gSoru_BeforeRowColChange(int oldRow, int oldCol, int newRow, int newCol, bool &cancel) override;
    void gSoru_AfterRowColChange(int oldRow, int oldCol, int newRow, int newCol) override;
    void gSoru_KeyPressEdit(int row, int col, int &keyAscii) override;
    void paperKeyDown(int row, int col, int &keyCode, Qt::KeyboardModifiers modifiers) override;

private:
    void setMarker(int i, bool set);
    // The block of question q: its question cell (row, column).
    static int blockRow(int q) { return (q - 1) % 5 * 4 + 2; }
    static int blockCol(int q) { return (q - 1) / 5 * 6 + 2; }

    mental::SquareRootSettings m_settings;
    std::array<bool, 6> m_marker{};
    int m_overviewGridHeight = 0;
};

} // namespace tav
