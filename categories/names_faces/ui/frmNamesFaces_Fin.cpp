/*
 * Builds and fills the results window. load runs in a fixed order: page 1, the score computed once
 * from the questions element, the 31 x 15 review grid sized in twips for the wide or narrow
 * layout, the score panel with the two stored times, then the first page. Each face owns a 6 x 5
 * block that starts one row above and one column left of its photo cell. showPage writes the
 * photo, the correct names, the typed answers in their verdict colours and the face number over
 * the whole block, while paintFace recolours only the block's frame parts.
 */
#include "categories/names_faces/ui/frmNamesFaces_Fin.h"

#include "categories/names_faces/model/NamesFacesModel.h"
#include "categories/names_faces/ui/NamesFacesColors.h"
#include "core/AppState.h"
#include "core/QuestionNames.h"
#include "kit/CellGrid.h"
#include "kit/ControlFrame.h"
#include "kit/Palette.h"
#include "kit/ScorePanel.h"
#include "platform/NumberText.h"
#include "platform/Rounding.h"
#include "platform/ui/Pictures.h"

#include <QKeyEvent>

namespace tav {

using namespace namesfaces;

namespace namesfaces {

QColor verdictColor(const QString &answer, const QString &verdict)
{
    // An empty answer takes the empty-answer colour whatever its verdict. A typed answer is shown
    // as right only for the verdict "1"; an empty or any other verdict shows it as wrong.
    if (answer.isEmpty())
        return colors::emptyAnswer;
    return verdict == QLatin1String("1") ? palette::rightAnswer : palette::wrongAnswer;
}

} // namespace namesfaces

namespace {

constexpr int ResultRows = 15;
constexpr int ResultCols = 31;

// The stored stage time as the panel shows it: read back as it was written
// (a single-precision value), two decimals.
QString storedTimeText(const QString &text)
{
    // numberOr is given 0 as its fallback value.
    return twoDecimalText(static_cast<float>(numberOr(text, 0)));
}

} // namespace

frmNamesFaces_Fin::frmNamesFaces_Fin(StageHost *host, QWidget *parent)
    : NamesFacesWindow(host, parent, StageKind::Results, QStringLiteral("StageCaption3"))
{
    gScore = new CellGrid(this);
    gScore->setObjectName(QStringLiteral("gScore"));
    makeDisplayGrid(gScore);

    CellGrid *g = gSoru = new CellGrid(this);
    g->setObjectName(QStringLiteral("gSoru"));
    // The keys belong to the window; a click picks a face.
    g->setFocusPolicy(Qt::NoFocus);
    g->setEditable(CellGrid::Editable::None);
    g->setGridLines(CellGrid::GridLines::None);
    g->setGridLinesFixed(CellGrid::GridLines::None);
    g->setFocusRect(CellGrid::FocusRect::None);
    g->setHighLight(CellGrid::HighLight::Never);
    g->setScrollBars(CellGrid::ScrollBars::Both);
    g->setBorderStyle(CellGrid::BorderStyle::None);
    g->setBackColor(palette::reviewCell);
    g->setForeColor(Qt::black);
    g->setFontName(QStringLiteral("Tahoma"));
    g->setFontBold(true);
    connect(g, &CellGrid::mouseDown, this, &frmNamesFaces_Fin::gridMouseDown);
    showHandOverTaggedCells(g);

    createFinishButton();
}

void frmNamesFaces_Fin::load()
{
    setCurrentPage(1);
    m_score = computeScore(questionsElement());
    buildResultsGrid(largeLayout());
    fillScorePanel();
    showPage();
}

void frmNamesFaces_Fin::buildResultsGrid(bool wide)
{
    CellGrid *g = gSoru;
    g->setRedraw(false);
    g->setCols(ResultCols);
    g->setRows(ResultRows);
    g->setFixedRows(0);
    g->setFixedCols(0);
    g->setColAlignment(-1, CellGrid::Alignment::CenterCenter);
    // Every row first gets 360; the loops below then overwrite each one.
    g->setRowHeight(-1, 360);
    g->setMergeCells(CellGrid::MergeCells::RowsOnly);
    g->setFontSize(wide ? 11 : 9);

    // Widths by column mod 6 and heights by row mod 7, wide and narrow.
    static constexpr int colWide[6] = {330, 90, 1410, 60, 1410, 90};
    static constexpr int colNarrow[6] = {120, 60, 1290, 60, 1290, 60};
    static constexpr int rowWide[7] = {210, 90, 2400, 360, 60, 360, 90};
    static constexpr int rowNarrow[7] = {210, 60, 2400, 360, 60, 360, 60};
    const int *colTwips = wide ? colWide : colNarrow;
    const int *rowTwips = wide ? rowWide : rowNarrow;
    // From a block's first column c0 (c0 mod 6 = 1) the columns are rim, photo and correct name,
    // spacer, answer, rim, then a gap column (mod 0). From its first row r0 (mod 7 = 1) the rows
    // are rim, photo, first name, spacer, surname, rim, then a gap row. In the wide layout a face
    // is 90 + 1410 + 60 + 1410 + 90 twips across.
    for (int c = 0; c < ResultCols; ++c)
        g->setColWidth(c, colTwips[c % 6]);
    for (int r = 0; r < ResultRows; ++r)
        g->setRowHeight(r, rowTwips[r % 7]);
    // Columns 0 and 30 and rows 0 and 14 become margins in place of the gap sizes their position
    // mod 6 and mod 7 gave them.
    const int margin = wide ? 180 : 90;
    g->setColWidth(0, margin);
    g->setColWidth(ResultCols - 1, margin);
    g->setRowHeight(0, margin);
    g->setRowHeight(ResultRows - 1, margin);

    for (int f = 1; f <= FacesPerPage; ++f) {
        // For face 7 the photo cell is at row 9, column 8, so its block spans rows 8 to 13 and
        // columns 7 to 11.
        const int r0 = resultPhotoRow(f) - 1;
        const int c0 = resultPhotoCol(f) - 1;
        paintSunkenBlock(g, r0, c0, r0 + 5, c0 + 4);
        // The four name cells, correct and typed, get a dark one-pixel border and a white
        // background.
        for (int r : {r0 + 2, r0 + 4}) {
            for (int c : {c0 + 1, c0 + 3}) {
                g->select(r, c);
                g->cellBorder(palette::edgeDark, 1, 1, 1, 1, 0, 0);
                g->setCell(CellGrid::CellBackColor, r, c, QColor(Qt::white));
            }
        }
        // The three cells of the photo row merge into one photo cell.
        g->setCell(CellGrid::CellText, r0 + 1, c0 + 1, r0 + 1, c0 + 3, QStringLiteral(" "));
    }
    // Merging is switched on only for the two photo rows, 2 and 9.
    g->setMergeRow(resultPhotoRow(1), true);
    g->setMergeRow(resultPhotoRow(6), true);
    g->setCell(CellGrid::CellPictureAlignment, 0, 0, ResultRows - 1, ResultCols - 1,
               CellGrid::Alignment::CenterCenter);
    g->select(0, 0);
    // The pixel sizes are taken once the layout is final; drawStageScreen places the grid with
    // them.
    m_gridWidthPx = gridPixelWidth(g);
    m_gridHeightPx = gridPixelHeight(g);
    g->setRedraw(true);
}

void frmNamesFaces_Fin::fillScorePanel()
{
    ScorePanelLayout layout;
    layout.rows = 4;
    layout.fontSize = 13;
    layout.colWidths[0] = 4200;
    layout.colWidths[1] = 4800;
    layout.colWidths[2] = 1500;
    layout.rowHeight = 450;
    layout.alignments[0] = CellGrid::Alignment::CenterCenter;
    layout.alignments[1] = CellGrid::Alignment::RightCenter;
    layout.alignments[2] = CellGrid::Alignment::LeftCenter;
    layout.titleFontSize = 30;
    layout.scoreFontSize = 42;
    layout.mergeEveryColumn = true;
    const QDomElement q = questionsElement();
    // The two entries carry the memorization time (memTime) and the recall time (recTime),
    // converted from their stored text.
    tav::fillScorePanel(gScore, layout, numberText(m_score),
                        {{0, 1, getLanguageText(QStringLiteral("ResultTitle1")),
                          storedTimeText(q.attribute(attr::memTime))},
                         {2, 3, getLanguageText(QStringLiteral("ResultTitle2")),
                          storedTimeText(q.attribute(attr::recTime))}});
}

void frmNamesFaces_Fin::drawStageScreen()
{
    const int W = width();
    const int H = height();
    drawStageFrame();
    layoutPageBar(W, H);
    // The 700 by 120 panel is centred horizontally. Vertically, the panel and grid are centred as
    // one block of grid height plus 260, then moved 30 down. With H = 768 and a 500-pixel grid,
    // the panel lands at 34 and the grid, 15 below it, at 169.
    gScore->setGeometry(nearestInt((W - 700) / 2.0), nearestInt((H - (m_gridHeightPx + 260)) / 2.0) + 30, 700, 120);
    const double left = (W - m_gridWidthPx) / 2.0;
    const int top = gScore->y() + gScore->height() + 15;
    gSoru->moveTo(left, top, m_gridWidthPx, m_gridHeightPx);
    // FINISH is right-aligned with the grid: 70 above it in the wide layout, 20 below it in the
    // narrow one.
    const int finishTop = largeLayout() ? top - 70 : top + m_gridHeightPx + 20;
    btnFinish()->setGeometry(nearestInt(left + m_gridWidthPx - 140), finishTop, 140, 50);
    finishLayout();
    drawControlFrame(*this, *gSoru);
    drawControlFrame(*this, *gScore);
}

void frmNamesFaces_Fin::showPage()
{
    CellGrid *g = gSoru;
    const QDomElement q = questionsElement();
    // On page 2, face 3 is read with faceElement index 13.
    const int first = (currentPage() - 1) * FacesPerPage;
    rewritePage(g, [&](int face) {
        const QDomElement e = faceElement(q, first + face);
        const int r = resultPhotoRow(face);
        const int c = resultPhotoCol(face);
        const QString typedName = e.attribute(attr::cevapname);
        const QString typedSurname = e.attribute(attr::cevapsurname);
        g->setTextMatrix(r + 1, c, e.attribute(attr::name));
        g->setTextMatrix(r + 3, c, e.attribute(attr::surname));
        // The typed answers go two columns right, past the spacer, each coloured by its own
        // verdict attribute.
        g->setTextMatrix(r + 1, c + 2, typedName);
        g->setTextMatrix(r + 3, c + 2, typedSurname);
        g->setCell(CellGrid::CellBackColor, r + 1, c + 2,
                   verdictColor(typedName, e.attribute(attr::addogru)));
        g->setCell(CellGrid::CellBackColor, r + 3, c + 2,
                   verdictColor(typedSurname, e.attribute(attr::soyaddogru)));
        g->setCell(CellGrid::CellPicture, r, c, facePicture(e));
        // The face number covers all 30 cells of the block, so a press on the rim or the photo
        // also picks the face.
        g->setCell(CellGrid::CellData, r - 1, c - 1, r + 4, c + 3, face);
    });
}

void frmNamesFaces_Fin::paintFace(int face, bool active)
{
    if (face < 1 || face > FacesPerPage)
        return;
    const QColor color = active ? palette::activeBlock : palette::blockBlue;
    const int r0 = resultPhotoRow(face) - 1;
    const int c0 = resultPhotoCol(face) - 1;
    CellGrid *g = gSoru;
    // The block's rim, the photo and the spacers; never the name and answer
    // cells, which keep their white and their verdict colours.
    g->setCell(CellGrid::CellBackColor, r0, c0, r0 + 5, c0, color);
    g->setCell(CellGrid::CellBackColor, r0, c0 + 4, r0 + 5, c0 + 4, color);
    g->setCell(CellGrid::CellBackColor, r0, c0, r0, c0 + 4, color);
    g->setCell(CellGrid::CellBackColor, r0 + 5, c0, r0 + 5, c0 + 4, color);
    g->setCell(CellGrid::CellBackColor, r0 + 1, c0 + 1, color);
    g->setCell(CellGrid::CellBackColor, r0 + 3, c0, r0 + 3, c0 + 4, color);
    g->setCell(CellGrid::CellBackColor, r0 + 2, c0 + 2, r0 + 4, c0 + 2, color);
}

void frmNamesFaces_Fin::gridMouseDown()
{
    highlightFaceUnderPointer(gSoru);
}

void frmNamesFaces_Fin::keyPressEvent(QKeyEvent *e)
{
    // Browse keys are used only while the stage runs; after that, and for every other key, the
    // base class handles the key.
    if (!stageEnded() && browseKey(e->key()))
        return;
    NamesFacesWindow::keyPressEvent(e);
}

} // namespace tav
