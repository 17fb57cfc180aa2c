/*
 * Runs the Calendar Dates competition. The answer grid holds the 75 dates and every answer while
 * the stage runs; the question document receives the answers only once, in finishStage. load reads
 * the settings, draws new dates into the document and builds the grid from them, so the grid's
 * date cells are the texts the panel shows. m_currentQuestion links the parts: showQuestion marks
 * and draws it, unmarkActiveQuestion clears it, and 0 means no question is current. Input counts
 * only between onFirstActivate and the end of the stage.
 */
#include "categories/calendar/ui/frmCalendarDates_Main.h"

#include "categories/calendar/ui/CalendarColors.h"
#include "core/AppState.h"
#include "core/Documents.h"
#include "core/QuestionNames.h"
#include "kit/CellGrid.h"
#include "kit/ControlFrame.h"
#include "platform/Rounding.h"
#include "platform/Twips.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/Pictures.h"

#include <QKeyEvent>

#include <algorithm>

namespace tav {

using namespace calendar;

namespace {

// Three blocks of three columns (number, date, answer), 25 questions each; question 26 is row 0 of
// the block at column 3.
constexpr int Rows = 25;
constexpr int Cols = 9;
constexpr double DatePointsStart = 48;
// Top of the weekday buttons in pixels; the date panel starts 170 pixels above it and SKIP 70
// pixels below.
constexpr int ButtonTop = 375;
constexpr int ButtonHeight = 50;

// Column widths in twips by layout: number, date, answer.
constexpr int LargeWidths[3] = {450, 1800, 870};
// Indexed by column % 3, so each block uses the same three widths.
constexpr int SmallWidths[3] = {330, 1470, 660};

} // namespace

frmCalendarDates_Main::frmCalendarDates_Main(StageHost *host, QWidget *parent)
    : StageWindow(host, parent, CalendarDates, StageKind::Competition, QStringLiteral("StageCaption4"))
{
    gCevaplar = new CellGrid(this);
    gCevaplar->setObjectName(QStringLiteral("gCevaplar"));
    // No child takes focus, so every key reaches this window's keyPressEvent.
    gCevaplar->setFocusPolicy(Qt::NoFocus);

    pDatePanel = new PictureBox(this);
    pDatePanel->setObjectName(QStringLiteral("pDatePanel"));
    pDatePanel->setBackColor(colors::datePanel);
    pDatePanel->setFocusPolicy(Qt::NoFocus);

    for (int k = 0; k < 7; ++k) {
        auto *b = new SkinButton(QStringLiteral("DateAbbrev%1").arg(k + 1), this);
        b->setObjectName(QStringLiteral("btnDates_%1").arg(k));
        b->setFocusPolicy(Qt::NoFocus);
        // Button k stands for weekday k whatever its place; drawStageScreen decides the order on
        // screen.
        connect(b, &SkinButton::activated, this, [this, k] { answerQuestion(k); });
        btnDates[k] = b;
    }
    btnSkip = new SkinButton(QStringLiteral("ButtonCaption7"), this);
    btnSkip->setObjectName(QStringLiteral("btnSkip"));
    btnSkip->setFocusPolicy(Qt::NoFocus);
    // SKIP sends -1, which the grid's value list shows as a blank cell.
    connect(btnSkip, &SkinButton::activated, this, [this] { answerQuestion(SkipAnswer); });

    createBackButton();
    createFinishButton();
}

// ---------------------------------------------------------------- load

void frmCalendarDates_Main::load()
{
    m_settings = readSettings();
    setTimeLimit(StageTimeLimit);
    setTimerShown(m_settings.timerShown);
    m_currentQuestion = 0;

    // The dates are drawn before buildGrid, which copies each soru into the grid.
    calendar::generateQuestions(questionsElement(), m_settings.monthAsAbbrev);

    for (int k = 0; k < 7; ++k)
        btnDates[k]->setCaptionKey(QStringLiteral("DateAbbrev%1").arg((m_settings.dayAbbrevSet - 1) * 7 + k + 1));
    buildGrid();
}

void frmCalendarDates_Main::buildGrid()
{
    CellGrid *g = gCevaplar;
    g->setRedraw(false);
    g->setEditable(CellGrid::Editable::None);
    g->setBorderStyle(CellGrid::BorderStyle::None);
    g->setScrollBars(CellGrid::ScrollBars::None);
    g->setFocusRect(CellGrid::FocusRect::None);
    g->setHighLight(CellGrid::HighLight::Never);
    g->setWordWrap(false);
    g->setFontName(QStringLiteral("Tahoma"));
    g->setFontBold(true);
    g->setBackColor(Qt::white);
    g->setForeColor(Qt::black);
    g->setBackColorBkg(Qt::white);
    g->setSheetBorder(colors::gridLine);
    g->setGridColor(colors::gridLine);
    g->setGridLines(CellGrid::GridLines::SkipVertical);
    g->setMousePointer(CellGrid::MousePointer::Custom);

    g->setRows(Rows);
    g->setCols(Cols);
    g->setFixedRows(0);
    g->setFixedCols(0);
    g->setFontSize(largeLayout() ? 12 : 10);
    const int *widths = largeLayout() ? LargeWidths : SmallWidths;
    for (int c = 0; c < Cols; ++c) {
        g->setColWidth(c, widths[c % 3]);
        g->setColAlignment(c, CellGrid::Alignment::CenterCenter);
    }
    for (int c = 0; c < Cols; c += 3) {
        g->setCell(CellGrid::CellBackColor, 0, c, Rows - 1, c, colors::numberCell);
        g->setCell(CellGrid::CellForeColor, 0, c, Rows - 1, c, palette::darkText);
    }
    const QDomElement questions = questionsElement();
    // The answer column stays empty, which answerCell reports as an unanswered question.
    for (int q = 1; q <= QuestionCount; ++q) {
        const int r = rowOf(q);
        const int c0 = blockColOf(q);
        g->setTextMatrix(r, c0, QString::number(q));
        g->setTextMatrix(r, c0 + 1, item(questions, items::Soru, q).attribute(attr::soru));
    }
    const QString list = weekdayValueList(m_settings.dayAbbrevSet);
    for (int c = 2; c < Cols; c += 3)
        g->setColComboList(c, list);

    // The table's width, rounded (halves to even) at every column.
    m_answerGridWidth = 0;
    // Adding each column in pixels and rounding every time can differ from rounding the total
    // once; the layout uses this sum as the grid's width.
    for (int c = 0; c < Cols; ++c)
        m_answerGridWidth = nearestInt(g->colWidth(c) / double(TwipsPerPixel) + m_answerGridWidth);

    // buildGrid runs on every load; the unique connection keeps a single click handler however
    // often it runs.
    connect(g, &CellGrid::click, this, &frmCalendarDates_Main::gCevaplar_Click, Qt::UniqueConnection);
    connect(g, &CellGrid::mouseMove, this, [g](Qt::MouseButtons, Qt::KeyboardModifiers, int, int) {
        // The hand over a question's cells; off the cells the pointer stays.
        const int r = g->mouseRow();
        const int c = g->mouseCol();
        if (c < 0 || c >= Cols || r < 0 || r >= Rows)
            return;
        // A cell belongs to a question when its block's date cell holds text: column 8 looks at
        // column (8 / 3) * 3 + 1 = 7.
        const bool question = !g->textMatrix(r, (c / 3) * 3 + 1).isEmpty();
        g->setMousePointer(question ? CellGrid::MousePointer::Custom : CellGrid::MousePointer::Arrow);
    });
    g->setRedraw(true);
}

// ---------------------------------------------------------------- layout

void frmCalendarDates_Main::drawStageScreen()
{
    const int W = width();
    const int H = height();
    drawStageFrame();
    drawClockTab(nearestInt((W - 300) / 2.0 + 140));

    // Rows: as high as the band allows, then the grid exactly as high as its
    // 25 rows (a row height in twips need not be whole pixels: the rows share
    // the grid's height between them).
    CellGrid *g = gCevaplar;
    // The grid is first placed at the band's full height only to measure it; it moves again once
    // its row height is known.
    g->moveTo(30, 72, m_answerGridWidth, H - 101);
    const double available = g->height();
    int rowTwips = std::max(TwipsPerPixel, nearestInt(available / Rows * TwipsPerPixel));
    g->setRowHeight(-1, rowTwips);
    // Rounding can make 25 rows taller than the band; then each row loses a pixel, never going
    // below one pixel.
    if (available < rowTwips * double(Rows) / TwipsPerPixel && rowTwips > TwipsPerPixel) {
        rowTwips -= TwipsPerPixel;
        g->setRowHeight(-1, rowTwips);
    }
    const double gridHeight = rowTwips * double(Rows) / TwipsPerPixel;
    // The grid and 100 pixels are centred, then shifted down 72: with H 700 and a grid 575 high,
    // the top is (700 - 675) / 2 + 72 = 84.5.
    const double gridTop = (H - (gridHeight + 100)) / 2 + 72;
    m_gridRect = QRectF(40, gridTop, m_answerGridWidth, gridHeight);
    g->moveTo(m_gridRect.x(), m_gridRect.y(), m_gridRect.width(), m_gridRect.height());
    const double R = 40 + m_answerGridWidth;

    // The weekday buttons, from the leftmost day on, three pixels apart.
    const int b = std::max(1, std::min(nearestInt((W - (R + 63)) / 7), 80));
    const int x0 = nearestInt((W - (R + 63 + 7 * b)) / 2 + R + 15);
    m_buttonWidth = b;
    m_buttonsLeft = x0;
    for (int i = 0; i < 7; ++i)
        btnDates[(m_settings.leftmostDay + i) % 7]->setGeometry(x0 + i * (b + 3), ButtonTop, b, ButtonHeight);
    // Seven buttons plus six 3-pixel gaps; SKIP, 200 wide, is centred under that row, 20 pixels
    // lower.
    const int row = 7 * b + 18;
    btnSkip->setGeometry(nearestInt((row - 200) / 2.0 + x0), ButtonTop + ButtonHeight + 20, 200, ButtonHeight);

    // BACK and FINISH with their bottoms 4 pixels below the grid's.
    const double backLeft = nearestInt((W - (R + 370)) / 2 + R);
    const double buttonsTop = m_gridRect.y() + m_gridRect.height() + 4 - 50;
    m_backRect = QRectF(backLeft, buttonsTop, 140, 50);
    m_finishRect = QRectF(backLeft + 140 + 60, buttonsTop, 140, 50);
    btnBack()->setGeometry(nearestInt(m_backRect.x()), nearestInt(m_backRect.y()), 140, 50);
    btnFinish()->setGeometry(nearestInt(m_finishRect.x()), nearestInt(m_finishRect.y()), 140, 50);

    // The date panel over the button row, 4 pixels narrower on each side.
    const int p = std::max(1, nearestInt(row - 8.0));
    // The panel is 150 high and ends 20 pixels above the buttons' top.
    pDatePanel->setGeometry(nearestInt((row - p) / 2.0 + x0), ButtonTop - 150 - 20, p, 150);

    finishLayout();
    drawControlFrame(*this, *gCevaplar);
    drawControlFrame(*this, *pDatePanel);
    // A panel of a new size starts blank: show the current date again.
    if (m_currentQuestion > 0)
        drawDate();
}

// ---------------------------------------------------------------- the stage

void frmCalendarDates_Main::onFirstActivate()
{
    // Question 1 is marked and drawn before the clock starts.
    m_currentQuestion = 1;
    showQuestion();
    startClock();
}

bool frmCalendarDates_Main::acceptsInput() const
{
    return activated() && !stageEnded();
}

QString frmCalendarDates_Main::answerCell(int q) const
{
    // Out-of-range numbers read as "", like an unanswered question.
    if (q < 1 || q > QuestionCount)
        return {};
    return gCevaplar->textMatrix(rowOf(q), blockColOf(q) + 2);
}

void frmCalendarDates_Main::drawDate()
{
    // With no current question the panel keeps what it last showed.
    if (m_currentQuestion < 1 || m_currentQuestion > QuestionCount)
        return;
    PictureBox *P = pDatePanel;
    // The text comes from the grid's date cell, which buildGrid copied from the question's soru.
    const QString text = gCevaplar->textMatrix(rowOf(m_currentQuestion), blockColOf(m_currentQuestion) + 1);
    P->setAutoRedraw(true);
    P->cls();
    const double innerWidth = P->width();
    const double innerHeight = P->height();
    // From 48 points down, one point at a time, until the text leaves ten
    // pixels to spare.
    double points = DatePointsStart;
    P->setDrawFont(tav::font(QStringLiteral("Verdana"), points, true));
    // The fit stops at 1 point even if the text is still too wide.
    while (points > 1 && P->textWidth(text) + 10 >= innerWidth) {
        points -= 1;
        P->setDrawFont(tav::font(QStringLiteral("Verdana"), points, true));
    }
    const double x = (innerWidth - P->textWidth(text)) / 2;
    const double y = (innerHeight - P->textHeight(text)) / 2;
    P->setForeColor(Qt::white);
    // A white copy one pixel down and right lies under the black text.
    P->printAt(x + 1, y + 1, text);
    P->setForeColor(Qt::black);
    P->printAt(x, y, text);
    P->refresh();
    P->setAutoRedraw(false);
    m_datePoints = points;
    m_dateShown = text;
}

void frmCalendarDates_Main::showQuestion()
{
    drawDate();
    const int r = rowOf(m_currentQuestion);
    const int c0 = blockColOf(m_currentQuestion);
    // Without whole-row highlighting only the number cell is coloured.
    const int last = m_settings.highlightWholeRow ? c0 + 2 : c0;
    gCevaplar->setCell(CellGrid::CellBackColor, r, c0, r, last, colors::currentQuestion);
}

void frmCalendarDates_Main::unmarkActiveQuestion()
{
    if (m_currentQuestion < 1 || m_currentQuestion > QuestionCount)
        return;
    const int r = rowOf(m_currentQuestion);
    const int c0 = blockColOf(m_currentQuestion);
    gCevaplar->setCell(CellGrid::CellBackColor, r, c0, colors::numberCell);
    // The date and answer cells, which showQuestion may have painted, get an empty QColor.
    gCevaplar->setCell(CellGrid::CellBackColor, r, c0 + 1, r, c0 + 2, QColor());
}

void frmCalendarDates_Main::goToQuestion(int q)
{
    // Out-of-range targets are ignored, so Left at question 1 or Right at question 75 does nothing
    // rather than wrapping.
    if (q < 1 || q > QuestionCount)
        return;
    unmarkActiveQuestion();
    m_currentQuestion = q;
    showQuestion();
}

void frmCalendarDates_Main::answerQuestion(int answer)
{
    // Answers are dropped while m_currentQuestion is 0 and when they fall outside -1..6.
    if (!acceptsInput() || m_currentQuestion < 1 || answer < SkipAnswer || answer > 6)
        return;
    const int q = m_currentQuestion;
    gCevaplar->setTextMatrix(rowOf(q), blockColOf(q) + 2, QString::number(answer));
    // Unmarking must come before m_currentQuestion becomes 0, since unmarkActiveQuestion reads the
    // current question.
    unmarkActiveQuestion();
    m_currentQuestion = 0;

    QStringList answers;
    answers.reserve(QuestionCount);
    for (int i = 1; i <= QuestionCount; ++i)
        answers << answerCell(i);
    // With questions 1 to 3 answered, 4 skipped and 5 empty, next is 5; once no cell is empty, the
    // lowest skipped one, here 4, follows.
    const int next = nextOpenQuestion(answers);
    if (next > 0) {
        m_currentQuestion = next;
        showQuestion();
        return;
    }
    // Every question holds a weekday: back to question 1 and the finish
    // question. Nothing of this window may follow it: Yes ends the stage.
    m_currentQuestion = 1;
    showQuestion();
    confirmFinishStage();
}

void frmCalendarDates_Main::gCevaplar_Click()
{
    if (!acceptsInput())
        return;
    const int r = gCevaplar->row();
    const int c = gCevaplar->col();
    if (r < 0 || r >= Rows || c < 0 || c >= Cols)
        return;
    // A click on a cell without a date is ignored.
    if (gCevaplar->textMatrix(r, (c / 3) * 3 + 1).isEmpty())
        return;
    // Row and block give the number: row 2 of column 4 is 2 + 1 + 25 × 1 = 28.
    goToQuestion(r + 1 + Rows * (c / 3));
}

void frmCalendarDates_Main::formKeyDown(int keyCode, Qt::KeyboardModifiers)
{
    if (!acceptsInput())
        return;
    switch (keyCode) {
    case keys::Left:
    case keys::Up:
        goToQuestion(m_currentQuestion - 1);
        return;
    case keys::Right:
    case keys::Down:
        goToQuestion(m_currentQuestion + 1);
        return;
    case keys::Return:
        answerQuestion(SkipAnswer);
        return;
    default:
        break;
    }
    int digit = -1;
    // Only the digits 0 to 6 count, on either the main row or the keypad; 7, 8 and 9 give nothing.
    if (keyCode >= keys::Digit0 && keyCode <= keys::Digit0 + 6)
        digit = keyCode - keys::Digit0;
    else if (keyCode >= keys::Numpad0 && keyCode <= keys::Numpad0 + 6)
        digit = keyCode - keys::Numpad0;
    if (digit >= 0)
        answerQuestion((m_settings.keyZeroDay + digit) % 7);
}

void frmCalendarDates_Main::keyPressEvent(QKeyEvent *e)
{
    // The window takes every key itself (the shift state does not matter).
    e->accept();
    // The key is accepted first so it is not passed on to a parent.
    formKeyDown(keyCodeOf(e), e->modifiers());
}

bool frmCalendarDates_Main::focusNextPrevChild(bool)
{
    // Tab moves nowhere: the keyboard stays with this window.
    return false;
}

void frmCalendarDates_Main::finishStage()
{
    // A second end of the stage does nothing, so the document is written only once.
    if (stageEnded())
        return;
    // The last time the clock computed.
    storeStageTime(attr::usedTime, elapsedTime(), 0);
    QDomElement questions = questionsElement();
    // A skipped question leaves no answer: it is stored empty, like one never
    // answered.
    const QString skip = QString::number(SkipAnswer);
    for (int q = 1; q <= QuestionCount; ++q) {
        const QString a = answerCell(q);
        item(questions, items::Soru, q).setAttribute(attr::cevap, a == skip ? QString() : a);
    }
    // The document is complete before the results screen loads and scores it.
    leaveStage(ResultsScreen);
}

} // namespace tav
