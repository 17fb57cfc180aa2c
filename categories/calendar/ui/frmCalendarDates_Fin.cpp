/*
 * Shows the results of a Calendar Dates run. The constructor makes two display grids, the score
 * panel and the review, at provisional places. load reads the day-text set, scores the run from
 * the question document and fills both grids. drawStageScreen then sizes and centres them, and the
 * review's last height carries from one layout call to the next.
 */
#include "categories/calendar/ui/frmCalendarDates_Fin.h"

#include "categories/calendar/ui/CalendarColors.h"
#include "core/AppState.h"
#include "core/Documents.h"
#include "core/QuestionNames.h"
#include "kit/CellGrid.h"
#include "kit/ControlFrame.h"
#include "kit/ScorePanel.h"
#include "platform/NumberText.h"
#include "platform/Rounding.h"
#include "platform/Twips.h"
#include "platform/ui/Pictures.h"

#include <algorithm>

namespace tav {

using namespace calendar;

namespace {

constexpr int ReviewRows = 26; // a title row and 25 rows of questions
constexpr int ReviewCols = 12;
constexpr int ReviewWidth = 954;
constexpr int PanelWidth = 700;
constexpr int PanelHeight = 136;
// Column widths of one block in twips: number, date, weekday, answer.
constexpr int BlockWidths[4] = {540, 2010, 1110, 1110};

} // namespace

frmCalendarDates_Fin::frmCalendarDates_Fin(StageHost *host, QWidget *parent)
    : StageWindow(host, parent, CalendarDates, StageKind::Results, QStringLiteral("StageCaption3"))
{
    gScore = new CellGrid(this);
    gScore->setObjectName(QStringLiteral("gScore"));
    gSonuclar = new CellGrid(this);
    gSonuclar->setObjectName(QStringLiteral("gSonuclar"));
    for (CellGrid *g : {gScore, gSonuclar})
        makeDisplayGrid(g);
    // Both places hold only until drawStageScreen moves the grids; the review's 115-pixel height
    // matches the start value of m_reviewHeight.
    gSonuclar->setGeometry(24, 64, 133, 115);
    gScore->setGeometry(256, 84, 133, 115);
    createFinishButton();
}

void frmCalendarDates_Fin::load()
{
    // The day-text set is read before fillReview, which builds the weekday value list from it; the
    // score likewise comes before fillScorePanel.
    m_dayAbbrevSet = readSettings().dayAbbrevSet;
    m_score = calendar::computeScore(questionsElement());
    btnFinish()->setCaptionText(getLanguageText(QStringLiteral("ButtonCaption5")));
    fillScorePanel();
    fillReview();
}

void frmCalendarDates_Fin::fillScorePanel()
{
    ScorePanelLayout layout;
    layout.fontSize = 15.75;
    // The panel's two rows give the used time with two decimals and the count of correct answers.
    tav::fillScorePanel(gScore, layout, secondsText(m_score.score),
                        {{1, 1, getLanguageText(QStringLiteral("ResultTitle4")), twoDecimalText(m_score.usedTime)},
                         {2, 2, getLanguageText(QStringLiteral("ResultTitle3")),
                          QString::number(m_score.correctCount)}});
}

void frmCalendarDates_Fin::fillReview()
{
    CellGrid *g = gSonuclar;
    g->setRedraw(false);
    g->setBorderStyle(CellGrid::BorderStyle::None);
    g->setFontName(QStringLiteral("Tahoma"));
    g->setFontBold(true);
    g->setFontSize(12);
    g->setWordWrap(true);
    g->setBackColor(palette::reviewCell);
    g->setForeColor(Qt::black);
    g->setBackColorBkg(Qt::white);
    g->setSheetBorder(Qt::white);
    g->setGridLines(CellGrid::GridLines::Flat);
    g->setGridColor(colors::reviewLine);
    g->setRows(ReviewRows);
    g->setCols(ReviewCols);
    g->setFixedRows(0);
    g->setFixedCols(0);
    g->setFontSize(11);

    // The whole title row starts in the number colour; the loop below repaints each block's first
    // three title cells, so only the answer title keeps it.
    g->setCell(CellGrid::CellBackColor, 0, 0, 0, ReviewCols - 1, colors::numberCell);
    g->setCell(CellGrid::CellFontSize, 0, 0, 0, ReviewCols - 1, 10);
    g->setColAlignment(-1, CellGrid::Alignment::CenterCenter);
    g->setMergeCells(CellGrid::MergeCells::RowsOnly);

    const QString question = getLanguageText(QStringLiteral("SettingsCaption4"));
    const QString answer = getLanguageText(QStringLiteral("SettingsCaption5"));
    for (int c = 0; c < ReviewCols; c += 4) {
        // The question caption goes into three neighbouring cells so that merging row 0 can show
        // them as one title over number, date and weekday.
        g->setCell(CellGrid::CellText, 0, c, 0, c + 2, question);
        g->setCell(CellGrid::CellBackColor, 0, c, 0, c + 2, colors::questionTitle);
        g->setTextMatrix(0, c + 3, answer);
    }
    g->setMergeRow(0, true);

    const QDomElement questions = questionsElement();
    const QImage &tick = pictures::picture(QStringLiteral("tick26.png"));
    for (int n = 1; n <= QuestionCount; ++n) {
        // Row 0 is the title row, so question 1 lands in row 1, question 26 in row 1 of column 4,
        // and question 75 in row 25 of column 8.
        const int r = reviewRowOf(n);
        const int c = reviewColOf(n);
        const QDomElement e = item(questions, items::Soru, n);
        const QString dogru = e.attribute(attr::dogrucevap);
        const QString cevap = e.attribute(attr::cevap);
        g->setTextMatrix(r, c, QString::number(n));
        g->setCell(CellGrid::CellBackColor, r, c, colors::numberCell);
        g->setTextMatrix(r, c + 1, e.attribute(attr::soru));
        g->setTextMatrix(r, c + 2, dogru);
        // An empty cevap means unanswered or skipped, since the competition window stores a skip
        // as empty; both show "-". A right answer shows a tick instead of its digit.
        if (cevap.isEmpty()) {
            g->setTextMatrix(r, c + 3, QStringLiteral("-"));
        } else if (cevap == dogru) {
            g->setCell(CellGrid::CellPictureAlignment, r, c + 3, CellGrid::Alignment::CenterCenter);
            g->setCell(CellGrid::CellPicture, r, c + 3, tick);
        } else {
            g->setTextMatrix(r, c + 3, cevap);
        }
    }

    const QString list = weekdayValueList(m_dayAbbrevSet);
    // Each block gets the same four widths; its weekday and answer columns share the value list,
    // so the stored digits show as day texts.
    for (int c = 0; c < ReviewCols; c += 4) {
        for (int k = 0; k < 4; ++k)
            g->setColWidth(c + k, BlockWidths[k]);
        g->setColComboList(c + 2, list);
        g->setColComboList(c + 3, list);
        // Rows 1 to 25 of the date and weekday columns take the date colours; the answer column
        // keeps the review's base colour.
        g->setCell(CellGrid::CellBackColor, 1, c + 1, ReviewRows - 1, c + 2, colors::dateCell);
        g->setCell(CellGrid::CellForeColor, 1, c + 1, ReviewRows - 1, c + 2, palette::darkText);
    }
    g->setRedraw(true);
}

void frmCalendarDates_Fin::drawStageScreen()
{
    const int W = width();
    const int H = height();
    drawStageFrame();

    // Rows share the height left over by the panel and the margins; when the
    // grid is not yet that high, one pixel less per row.
    int rowTwips = nearestInt(nearestInt(H - 216) / double(ReviewRows) * TwipsPerPixel);
    // m_reviewHeight is the height the previous layout left (115 at first), so whether a row loses
    // a pixel depends on that earlier call.
    if (m_reviewHeight < ReviewRows * double(rowTwips) / TwipsPerPixel)
        rowTwips -= TwipsPerPixel;
    rowTwips = std::max(TwipsPerPixel, rowTwips);
    gSonuclar->setRowHeight(-1, rowTwips);
    const double gridHeight = ReviewRows * double(gSonuclar->rowHeight(0)) / TwipsPerPixel;
    m_reviewHeight = gridHeight;

    const double y = nearestInt((H - (gridHeight + 216)) / 2);
    const double x = (W - ReviewWidth) / 2.0;
    const double panelTop = y + 35;
    // In a short window the panel moves 254 pixels right and FINISH goes to the review's left
    // edge; otherwise FINISH ends at the right edge. Either way its bottom lines up with the
    // panel's.
    if (panelTop < 60) {
        gScore->moveTo(x + 254, panelTop, PanelWidth, PanelHeight);
        btnFinish()->setGeometry(nearestInt(x), nearestInt(panelTop + PanelHeight - 50), 150, 50);
    } else {
        gScore->moveTo(x, panelTop, PanelWidth, PanelHeight);
        btnFinish()->setGeometry(nearestInt(x + ReviewWidth - 150), nearestInt(panelTop + PanelHeight - 50), 150,
                                 50);
    }
    // The review's top is read from the panel after its move, 20 pixels below its bottom, so any
    // rounding in moveTo carries over.
    m_reviewRect = QRectF(x, gScore->y() + gScore->height() + 20, ReviewWidth, gridHeight);
    gSonuclar->moveTo(m_reviewRect.x(), m_reviewRect.y(), m_reviewRect.width(), m_reviewRect.height());

    finishLayout();
    drawControlFrame(*this, *gSonuclar);
    drawControlFrame(*this, *gScore);
}

} // namespace tav
