#pragma once
// The competition window shared by the three mental calculation papers
// (Additions, Multiplications, Square Roots). Each paper is a small subclass
// that gives its settings, its problems, the shape of its two grids, its
// typing rules and its layout; this frame gives what they have in common:
//
//  * the overview grid gTumSorular: ten blocks, one per question, each cell
//    tagged with the question number (a click on a block selects it, the hand
//    pointer shows over the blocks), the current block in its own colours, and
//    an answer mirror that repeats the answer while it is typed;
//  * the answer grid gSoru inside its panel pSoruAlt: always editing one
//    answer cell, every change stored at once in the question's cevap (the
//    document always holds what is on screen), the keyboard kept there;
//  * the keys every paper handles alike: numeric-pad + and - (next and
//    previous question, no wrap; one press moves one question), Enter (the
//    FINISH question once every question is answered, else the next question,
//    10 wrapping to 1);
//  * the clock (600 or 900 seconds) and the single way out, finishStage,
//    which stores used_time and hands over to the results.

#include "categories/mental/ui/MentalColors.h"
#include "kit/StageWindow.h"

#include <QDomElement>

namespace tav {

class CellGrid;

namespace mental {

// The pixels of a sum of twips, rounded half to even.
int gridPixels(int twips);
int columnsWidth(const CellGrid *g);
int rowsHeight(const CellGrid *g);

// The double outline of a block of cells (r1..r2, c1..c2): a grey line on its
// own outermost cells and a light line on the facing edges of its neighbours.
void outlineBlock(CellGrid *g, int r1, int c1, int r2, int c2);

} // namespace mental

class MentalCompetitionWindow : public StageWindow {
    Q_OBJECT
public:
    MentalCompetitionWindow(StageHost *host, QWidget *parent, int category);

    void load() final;
    void drawStageScreen() final;

    int currentQuestion() const { return m_currentQuestion; }
    // Makes question q (1..10) the current one: the open editor committed, the
    // old block unmarked, q marked and shown. Out-of-range or ended: nothing.
    void moveToQuestion(int q);
    bool allQuestionsAnswered() const;

    int answerGridWidth() const { return m_answerGridWidth; }

    // The answer grid (for the screenshot tool and the benchmark).
    CellGrid *questionGrid() const { return gSoru; }

protected:
    CellGrid *gTumSorular = nullptr; // the ten questions at a glance
    PictureBox *pSoruAlt = nullptr;  // the answer grid's panel
    CellGrid *gSoru = nullptr;       // the current question and its answer cells

    // --- what each paper gives ---
    virtual void readSettings() = 0;
    virtual void generateQuestions() = 0;
    virtual void createMarkers() {}
    // Layout, content, outlines, looks and tags of gTumSorular; sets
    // m_overviewGridWidth (and what else the paper's layout needs).
    virtual void buildOverview() = 0;
    // Size, fonts, fixed content of gSoru; sets m_answerGridWidth/Height.
    virtual void buildAnswerGrid() = 0;
    // Places gTumSorular, pSoruAlt and the buttons for a window of W x H.
    virtual void placeControls(int W, int H) = 0;
    // Places gSoru (and the markers) inside pSoruAlt; by default gSoru fills
    // it with a 4-pixel margin.
    virtual void placePanelContents();
    // unmark true: the current block's normal look; false: its current look,
    // then showQuestion. The default is the block layout of two rows of five
    // blocks of blockHeight() rows.
    virtual void markActiveQuestion(bool unmark);
    virtual int blockHeight() const { return 0; }
    virtual void showQuestion() = 0;
    virtual void saveAnswer() = 0;
    // The cevap of a question without any typed digit.
    virtual QString unansweredValue() const { return QString(); }

    // The answer grid's events as each paper handles them.
    virtual void gSoru_BeforeEdit(int row, int col, bool &cancel) = 0;
    virtual void gSoru_BeforeRowColChange(int oldRow, int oldCol, int newRow, int newCol, bool &cancel) = 0;
    virtual void gSoru_AfterRowColChange(int oldRow, int oldCol, int newRow, int newCol) = 0;
    virtual void gSoru_KeyPressEdit(int row, int col, int &keyAscii) = 0;
    // The paper's own keys (after the common ones): Left, Right, * and /.
    virtual void paperKeyDown(int /*row*/, int /*col*/, int & /*keyCode*/, Qt::KeyboardModifiers /*modifiers*/) {}

    void onFirstActivate() override;
    void finishStage() override;

    QDomElement currentQuestionElement() const;
    // Writes cevap of the current question (never once the stage has ended).
    void storeAnswer(const QString &cevap);

    // Gives the answer grid (its open editor) the keyboard, unless it has it.
    void focusAnswerGrid();

    // Sets up an answer grid / an overview grid with the papers' common settings.
    void setupAnswerGrid(double fontSize, bool border);
    void setupOverviewGrid(double fontSize);

    int m_currentQuestion = 0;
    int m_overviewGridWidth = 0;
    int m_answerGridWidth = 0;
    int m_answerGridHeight = 0;

private:
    void gSoru_KeyDownEdit(int row, int col, int &keyCode, Qt::KeyboardModifiers modifiers);
    void gTumSorular_MouseDown();
};

} // namespace tav
