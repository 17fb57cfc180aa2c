#pragma once
// The Mental Multiplications competition window: ten products of two 8-digit
// numbers in 900 seconds, the factors one above the other (format 1) or on one
// line (format 2), the product typed into 16 answer cells from right to left
// or from left to right.
//
// Marker aids over the factors: eight digit markers pIsaret(0..7), one per
// digit position counted from the units, highlight the factor digits of the
// positions they mark (numeric-pad * steps them). In format 2 the option
// markers pOpt(0..15) show under the marked digits of both factors; filling
// one (a click, or numeric-pad / stepping along the first factor) fills its
// crosswise partner under the other factor. The aids belong to the question
// on screen: showing a question clears them.

#include "categories/mental/model/MultiplicationModel.h"
#include "categories/mental/ui/MentalCompetitionWindow.h"

#include <QList>

namespace tav {

class ImageControl;

class frmMentalMultiplication_Main : public MentalCompetitionWindow {
    Q_OBJECT
public:
    frmMentalMultiplication_Main(StageHost *host, QWidget *parent);

    const mental::MultiplicationSettings &settings() const { return m_settings; }
    int questionFormat() const { return m_settings.questionFormat; }
    const mental::MarkerState &markers() const { return m_markers; }

    // The answer row and its first and last cell in the current format.
    int answerRow() const { return questionFormat() == 2 ? 1 : 5; }
    int firstAnswerColumn() const { return questionFormat() == 2 ? 19 : 1; }
    int lastAnswerColumn() const { return questionFormat() == 2 ? 34 : 16; }

    // idx 0..7 toggles that digit marker, a negative idx steps them.
    void toggleDigitMarker(int idx);
    // idx 0..15 fills that option and its partner, a negative idx steps.
    void selectDigitOption(int idx);

    QList<ImageControl *> pIsaret; // the eight digit markers
    QList<ImageControl *> pOpt;    // the option markers (16 in format 2)

protected:
    void readSettings() override;
    void generateQuestions() override;
    void createMarkers() override;
    void buildOverview() override;
    void buildAnswerGrid() override;
    void placeControls(int W, int H) override;
    void placePanelContents() override;
    int blockHeight() const override { return 7; }
    void showQuestion() override;
    void saveAnswer() override;

    void gSoru_BeforeEdit(int row, int col, bool &cancel) override;
    void gSoru_BeforeRowColChange(int oldRow, int oldCol, int newRow, int newCol, bool &cancel) override;
    void gSoru_AfterRowColChange(int oldRow, int oldCol, int newRow, int newCol) override;
    void gSoru_KeyPressEdit(int row, int col, int &keyAscii) override;
    void paperKeyDown(int row, int col, int &keyCode, Qt::KeyboardModifiers modifiers) override;

private:
    bool isAnswerCell(int row, int col) const;
    // Shows the marker state: marker pictures, factor highlights, options.
    void paintMarkers();
    void paintOptions();

    mental::MultiplicationSettings m_settings;
    mental::MarkerState m_markers;
};

} // namespace tav
