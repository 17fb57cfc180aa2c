/*
 * Builds the Speed Cards results window from two display grids and a finish button. On load it
 * scores the run, fills the score panel and draws a review grid of every deck position. load runs
 * computeScore before fillScorePanel, which reads m_score. It also reads the symbol system before
 * fillReview, which writes the card ranks with it. drawStageScreen places the review grid centred
 * near the bottom, then the score panel and the finish button above it, choosing their sides by
 * the room that is left.
 */
#include "categories/speed_cards/ui/frmSpeedCards_Fin.h"

#include "categories/speed_cards/ui/SpeedCardsColors.h"
#include "core/AppState.h"
#include "core/Documents.h"
#include "core/QuestionNames.h"
#include "kit/CellGrid.h"
#include "kit/ControlFrame.h"
#include "kit/Palette.h"
#include "kit/ScorePanel.h"
#include "platform/NumberText.h"
#include "platform/Rounding.h"
#include "platform/ui/Pictures.h"

namespace tav {

using namespace speedcards;

namespace {

// Picture of a suit in the review (hearts, diamonds, spades, clubs).
const QImage &suitPicture(int suit)
{
    return pictures::picture(QStringLiteral("suit28_%1.png").arg(suit));
}
} // namespace

frmSpeedCards_Fin::frmSpeedCards_Fin(StageHost *host, QWidget *parent)
    : StageWindow(host, parent, SpeedCards, StageKind::Results, QStringLiteral("StageCaption3"))
{
    gScore = new CellGrid(this);
    gScore->setObjectName(QStringLiteral("gScore"));
    gSonuclar = new CellGrid(this);
    gSonuclar->setObjectName(QStringLiteral("gSonuclar"));
    // Both grids get the same display setup before load fills them.
    for (CellGrid *g : {gScore, gSonuclar})
        makeDisplayGrid(g);
    createFinishButton();
}

void frmSpeedCards_Fin::load()
{
    computeScore();
    m_symbolSystem = readSettings().symbolSystem;
    m_btnFinishCaption = getLanguageText(QStringLiteral("ButtonCaption5"));
    btnFinish()->setCaptionText(m_btnFinishCaption);
    fillScorePanel();
    fillReview();
}

void frmSpeedCards_Fin::computeScore()
{
    m_score = speedcards::computeScore(questionsElement());
}

void frmSpeedCards_Fin::fillScorePanel()
{
    const ScorePanelLayout layout; // the panel's defaults are the Speed Cards constants
    // The memorization and recall times are written with two decimals, and the correct run as a
    // whole number.
    tav::fillScorePanel(gScore, layout, secondsText(m_score.score),
                   {{1, 1, getLanguageText(QStringLiteral("ResultTitle1")), twoDecimalText(m_score.memorizationTime)},
                    {2, 2, getLanguageText(QStringLiteral("ResultTitle2")), twoDecimalText(m_score.recallTime)},
                    {3, 3, getLanguageText(QStringLiteral("ResultTitle3")), QString::number(m_score.correctRun)}});
}

void frmSpeedCards_Fin::fillReview()
{
    CellGrid *g = gSonuclar;
    // Drawing stays off while the grid is rebuilt and is switched back on only after its final
    // size is set.
    g->setRedraw(false);
    g->setFontName(QStringLiteral("Tahoma"));
    g->setFontSize(15.75);
    g->setFontBold(true);
    g->setBackColor(palette::reviewCell);
    g->setBackColorBkg(palette::stageBack);
    // The 14 rows are a header row plus 13 positions per block. The 20 columns are four blocks of
    // five: position number, dealt suit, dealt rank, then the tick or answered suit, and the
    // answered rank.
    g->setRows(14);
    g->setCols(20);
    g->setFixedRows(0);
    g->setFixedCols(0);

    g->setColAlignment(-1, CellGrid::Alignment::CenterCenter);
    g->setCell(CellGrid::CellBackColor, 0, 0, 0, 19, colors::reviewHeader);
    g->setCell(CellGrid::CellFontSize, 0, 0, 0, 19, 10);
    // Heights and widths are in the grid's own units; the final pixel size divides their totals by
    // 15.
    g->setRowHeight(-1, 540);
    g->setColWidth(-1, 600);
    g->setRowHeight(0, 450);
    g->setCell(CellGrid::CellPictureAlignment, 0, 0, 13, 19, CellGrid::Alignment::CenterCenter);
    // Merging rows, switched on for every row after filling, lets the two adjacent header cells
    // that carry the same caption show as one.
    g->setMergeCells(CellGrid::MergeCells::RowsOnly);

    const QString question = getLanguageText(QStringLiteral("SettingsCaption4"));
    const QString answer = getLanguageText(QStringLiteral("SettingsCaption5"));
    for (int b = 0; b < 4; ++b) {
        // For block b, c is its dealt rank column. For b = 1, c = 7, so the question caption
        // covers columns 6-7 and the answer caption covers columns 8-9.
        const int c = 5 * b + 2;
        g->setCell(CellGrid::CellText, 0, c - 1, 0, c, question);
        g->setCell(CellGrid::CellText, 0, c + 1, 0, c + 2, answer);
        // Borders go on the dealt rank column below the header and on the first answer column from
        // the header down, separating dealt cards from answered ones.
        g->select(1, c, 13, c);
        g->cellBorder(Qt::white, 0, 0, 1, 0, 0, 0);
        g->select(0, c + 1, 13, c + 1);
        g->cellBorder(colors::answerLine, 1, 0, 0, 0, 0, 0);
        g->setColWidth(c, 750);
        g->setColAlignment(c, CellGrid::Alignment::LeftCenter);
        g->setColWidth(c + 2, 750);
        g->setColAlignment(c + 2, CellGrid::Alignment::LeftCenter);
    }
    // The selection is put back on the top-left cell after the border work.
    g->select(0, 0);

    const QDomElement q = questionsElement();
    const QImage &tick = pictures::picture(QStringLiteral("tick26.png"));
    // Positions run down each block, then on to the next. Position 14 gives r = 1, k = 5, and
    // position 52 gives r = 13, k = 15.
    for (int p = 1; p <= DeckSize; ++p) {
        const int r = (p - 1) % 13 + 1;
        const int k = 5 * ((p - 1) / 13);
        g->setTextMatrix(r, k, QString::number(p));
        g->setCell(CellGrid::CellBackColor, r, k, colors::reviewHeader);

        const QDomElement card = item(q, items::Kart, p);
        const QString soru = card.attribute(attr::soru);
        const QString cevap = card.attribute(attr::cevap);
        // Only a dealt value that isCardCode accepts gets a suit picture and a rank; otherwise
        // those two cells stay blank.
        const int code = soru.toInt();
        if (isCardCode(code)) {
            g->setCell(CellGrid::CellPicture, r, k + 1, suitPicture(suitOf(code)));
            g->setCell(CellGrid::CellFontSize, r, k + 2, 20);
            g->setTextMatrix(r, k + 2, rankText(code, m_symbolSystem));
        }
        // Each position has one of three outcomes. A matching non-empty answer gets a tick, an
        // empty or non-card answer gets dashes, and any other card is shown as answered.
        if (soru == cevap && !soru.isEmpty()) {
            g->setCell(CellGrid::CellPicture, r, k + 3, tick);
            g->setTextMatrix(r, k + 3, QStringLiteral(" "));
            g->setTextMatrix(r, k + 4, QStringLiteral(" "));
        } else if (cevap.isEmpty() || !isCardCode(cevap.toInt())) {
            g->setTextMatrix(r, k + 3, QStringLiteral(" - "));
            g->setTextMatrix(r, k + 4, QStringLiteral(" - "));
        } else {
            const int a = cevap.toInt();
            g->setCell(CellGrid::CellPicture, r, k + 3, suitPicture(suitOf(a)));
            g->setCell(CellGrid::CellFontSize, r, k + 4, 20);
            g->setTextMatrix(r, k + 4, rankText(a, m_symbolSystem));
        }
    }
    g->setMergeRow(-1, true);

    // The grid is sized to its content. Twelve columns of 600 and eight rank columns of 750 make
    // 13200, giving 13200 / 15 + 2 = 882 pixels. A 450 header plus 13 rows of 540 make 7470,
    // giving 500 pixels.
    int w = 0;
    for (int c = 0; c < g->cols(); ++c)
        w += g->colWidth(c);
    int h = 0;
    for (int r = 0; r < g->rows(); ++r)
        h += g->rowHeight(r);
    g->resize(w / 15 + 2, h / 15 + 2);
    g->setRedraw(true);
}

void frmSpeedCards_Fin::drawStageScreen()
{
    const int W = width();
    const int H = height();
    drawStageFrame();
    // m is half the height beyond 716, and the review's bottom sits m + 25 above the window's
    // bottom. For example, H = 916 gives m = 100 and a 500-high review whose top is at 291.
    const int m = nearestInt((H - 716) / 2.0);
    gSonuclar->move(nearestInt((W - gSonuclar->width()) / 2.0), H - gSonuclar->height() - m - 25);
    const int top = gSonuclar->y();
    // If the panel's 136 pixels plus a 20 gap would leave under 60 pixels above it, the panel
    // moves to the review's right edge and the button to its left; otherwise the reverse. In both
    // cases the panel sits 156 above the review and the button's bottom lines up with the panel's
    // bottom.
    if (top - 136 - 20 < 60) {
        gScore->setGeometry(gSonuclar->x() + gSonuclar->width() - 700, top - 156, 700, 136);
        btnFinish()->setGeometry(gSonuclar->x(), gScore->y() + gScore->height() - 50, 150, 50);
    } else {
        gScore->setGeometry(gSonuclar->x(), top - 156, 700, 136);
        btnFinish()->setGeometry(gSonuclar->x() + gSonuclar->width() - 150, gScore->y() + gScore->height() - 50,
                                 150, 50);
    }
    // The frames are drawn after finishLayout, around the final geometry of both grids.
    finishLayout();
    drawControlFrame(*this, *gSonuclar);
    drawControlFrame(*this, *gScore);
}

} // namespace tav
