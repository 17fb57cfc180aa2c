/*
 * Lays out and paints the digit matrix on a CellGrid for the memorization, recall and results
 * stages. buildDigitGrid turns redraw off and fills the grid through buildMatrixGrid or
 * buildResultsGrid. It then puts the groups on with applyGroups and sets the column merges and the
 * starting cursor. Each group cell's CellData holds its group number, which the memorization
 * window reads back on a click. markActiveGroup paints one group and its labels, and
 * unmarkActiveGroup replaces that paint with the visited and label colours; pageSnap adjusts
 * scrolls.
 */
#include "categories/digits/ui/DigitGrid.h"

#include "core/AppState.h"
#include "core/QuestionNames.h"
#include "kit/CellGrid.h"
#include "platform/ui/Pictures.h"

namespace tav::digits {

namespace {

// The empty value: the cell goes back to the grid's default colour.
const QVariant defaultColor;

} // namespace

void designDigitGrid(CellGrid *g, GridKind kind)
{
    // Redraw stays off while the properties change, so the grid is repainted once by
    // setRedraw(true) at the end.
    g->setRedraw(false);
    g->setFontName(QStringLiteral("Tahoma"));
    g->setFontBold(true);
    g->setBorderStyle(CellGrid::BorderStyle::None); // the window frames the grid itself
    g->setScrollBars(CellGrid::ScrollBars::Both);
    g->setMousePointer(CellGrid::MousePointer::Arrow);
    g->setBackColorBkg(Qt::white);
    g->setSheetBorder(palette::stageBack);
    g->setBackColorFixed(palette::silver);
    g->setForeColorFixed(Qt::black);
    g->setGridLines(CellGrid::GridLines::Flat);
    g->setGridLinesFixed(CellGrid::GridLines::Flat);
    g->setMergeCells(CellGrid::MergeCells::Never);
    // Only the recall grid is editable; memorization has no focus rectangle or highlight, and
    // results wrap text because each cell holds two lines.
    switch (kind) {
    case GridKind::Memorization:
        g->setFontSize(15);
        g->setBackColor(colors::sheetBack);
        g->setForeColor(colors::sheetFore);
        g->setGridColor(Qt::white);
        g->setGridColorFixed(colors::sheetLine);
        g->setFocusRect(CellGrid::FocusRect::None);
        g->setHighLight(CellGrid::HighLight::Never);
        g->setEditable(CellGrid::Editable::None);
        g->setWordWrap(false);
        break;
    case GridKind::Recall:
        g->setFontSize(15.75);
        g->setBackColor(colors::sheetBack);
        g->setForeColor(colors::sheetFore);
        g->setBackColorSel(colors::recallCursor);
        g->setForeColorSel(Qt::white);
        g->setGridColor(colors::sheetLine);
        g->setGridColorFixed(colors::sheetLine);
        g->setFocusRect(CellGrid::FocusRect::Solid);
        g->setHighLight(CellGrid::HighLight::Always);
        g->setEditable(CellGrid::Editable::KeyboardMouse);
        g->setWordWrap(false);
        break;
    case GridKind::Results:
        g->setFontSize(12.75);
        g->setBackColor(palette::reviewCell);
        g->setForeColor(Qt::black);
        g->setBackColorSel(palette::strongBlue);
        g->setForeColorSel(Qt::white);
        g->setGridColor(colors::resultsLine);
        g->setGridColorFixed(Qt::white);
        g->setFocusRect(CellGrid::FocusRect::Solid);
        g->setHighLight(CellGrid::HighLight::Always);
        g->setEditable(CellGrid::Editable::None);
        g->setWordWrap(true);
        break;
    }
    g->setRedraw(true);
}

QString resultsCellText(const QString &soru, const QString &cevap)
{
    // Question above answer, separated by CRLF.
    return soru + QStringLiteral("\r\n") + cevap;
}

QColor resultsCellColor(const QString &soru, const QString &cevap)
{
    // Equal texts count as correct, including when both are empty; otherwise an empty answer gets
    // the blank colour and any other answer the wrong colour.
    if (soru == cevap)
        return colors::correctCell;
    return cevap.isEmpty() ? colors::blankCell : colors::wrongCell;
}

namespace {

QString pageCaption(int page)
{
    // The page number follows the localized caption text after one space.
    return getLanguageText(QStringLiteral("SettingsCaption14")) + QLatin1Char(' ') + QString::number(page);
}

void buildMatrixGrid(CellGrid *g, const DigitGridGeometry &geom, const DigitSettings &s,
                     const QDomElement &questions)
{
    // Column 0 holds page numbers and column 2 row labels, while column 1 gets the fixed
    // background; the digit columns follow from firstDigitCol.
    const int FR = geom.fixedRows;
    const int last = geom.cols - 1;
    g->setRows(geom.rows);
    g->setCols(geom.cols);
    g->setFixedCols(0);
    g->setFixedRows(FR);
    // The header row of column-group numbers exists only with fixed rows; each span's number is
    // written into all its columns and row 0 is set to merge.
    if (FR > 0) {
        for (const HeaderSpan &span : headerSpans(geom, s))
            g->setCell(CellGrid::CellText, 0, span.first, 0, span.last, QString::number(span.number));
        g->setCell(CellGrid::CellFontSize, 0, geom.firstDigitCol(), 0, last, 13);
        g->setMergeRow(0, true);
    }
    g->setColAlignment(-1, CellGrid::Alignment::CenterCenter);
    g->setMergeCells(CellGrid::MergeCells::Free);
    g->setCell(CellGrid::CellForeColor, 0, 2, geom.rows - 1, 2, colors::labelFore);
    g->setCell(CellGrid::CellForeColor, 0, 0, geom.rows - 1, 0, colors::labelFore);
    g->setCell(CellGrid::CellBackColor, FR, 1, geom.rows - 1, 1, g->backColorFixed());
    // Cell (0,0), above the page-number column, takes the scrolling background rather than the
    // fixed one.
    if (FR > 0)
        g->setCell(CellGrid::CellBackColor, 0, 0, g->backColor());

    const bool withDigits = geom.kind == GridKind::Memorization;
    // Only the memorization grid shows digits, so only it reads the question rows; the recall
    // grid's digit cells stay empty.
    const std::vector<QDomElement> rows =
        withDigits ? numberedChildren(questions, items::Satir, geom.digitRows) : std::vector<QDomElement>();
    for (int r = FR; r < geom.rows; ++r) {
        if (geom.isPageRow(r)) {
            // Page rows carry a caption across the label and digit columns; r / GridRowsPerPage +
            // 1 numbers them, so with GridRowsPerPage = 10, for example, grid row 20 captions page
            // 3.
            g->setCell(CellGrid::CellText, r, 2, r, last, pageCaption(r / GridRowsPerPage + 1));
            g->setCell(CellGrid::CellBackColor, r, 2, r, last, colors::pageRowBack);
            g->setCell(CellGrid::CellForeColor, r, 2, r, last, colors::labelFore);
            g->setCell(CellGrid::CellFontSize, r, 2, r, last, 13);
            g->setMergeRow(r, true);
            continue;
        }
        // Every digit row repeats its page number in column 0; buildDigitGrid later turns on
        // merging for that column.
        g->setTextMatrix(r, 0, QString::number(geom.pageOf(r)));
        g->setCell(CellGrid::CellFontSize, r, 0, 22);
        g->setCell(CellGrid::CellBackColor, r, 2, colors::rowLabelBack);
        g->setCell(CellGrid::CellFontSize, r, 2, 13);
        g->setTextMatrix(r, 2, QString::number(rowLabel(geom, s, r)));
        if (withDigits) {
            // digitRowOf maps the grid row to its 1-based digit row, and gridColOf maps digit c to
            // its grid column.
            const auto cells = numberedChildren(rows[std::size_t(geom.digitRowOf(r) - 1)], items::Soru, geom.digitsPerRow);
            for (int c = 1; c <= geom.digitsPerRow; ++c)
                g->setTextMatrix(r, geom.gridColOf(c), cells[std::size_t(c - 1)].attribute(attr::soru));
        }
    }
}

void buildResultsGrid(CellGrid *g, const DigitGridGeometry &geom, const DigitSettings &s,
                      const QDomElement &questions, bool captionOverPoints, unsigned pageFore)
{
    const int FR = geom.fixedRows;
    const int FC = geom.fixedCols;
    const int points = geom.pointsCol();
    g->setRows(geom.rows);
    g->setCols(geom.cols);
    g->setFixedRows(FR);
    g->setFixedCols(FC);
    g->setColAlignment(-1, CellGrid::Alignment::CenterCenter);
    g->setMergeCells(CellGrid::MergeCells::Free);
    // The header is filled only when column groups line up across rows, and row 0 is hidden
    // otherwise; column 0 is also hidden when each group is one row tall.
    if (geom.columnGroupsAligned) {
        for (const HeaderSpan &span : headerSpans(geom, s))
            g->setCell(CellGrid::CellText, 0, span.first, 0, span.last, QString::number(span.number));
        g->setCell(CellGrid::CellFontSize, 0, geom.firstDigitCol(), 0, geom.lastDigitCol(), 13);
        g->setMergeRow(0, true);
    }
    g->setRowHidden(0, !geom.columnGroupsAligned);
    g->setColHidden(0, s.groupRows == 1 || !geom.columnGroupsAligned);

    const std::vector<QDomElement> rows = numberedChildren(questions, items::Satir, geom.digitRows);
    for (int r = FR; r < geom.rows; ++r) {
        if (geom.isPageRow(r)) {
            // With captionOverPoints the caption spans through the points column; otherwise it
            // stops one short, while the page colours always cover the points column.
            g->setCell(CellGrid::CellText, r, FC, r, captionOverPoints ? points : points - 1,
                       pageCaption(r / GridRowsPerPage + 1));
            g->setCell(CellGrid::CellBackColor, r, FC, r, points, colors::resultsPageRowBack);
            // pageFore is a BGR value from the category spec, converted like the colour table.
            g->setCell(CellGrid::CellForeColor, r, FC, r, points, bgr(pageFore));
            g->setMergeRow(r, true);
            continue;
        }
        g->setCell(CellGrid::CellBackColor, r, FC, colors::resultsRowLabelBack);
        g->setCell(CellGrid::CellForeColor, r, FC, colors::resultsRowLabelFore);
        g->setCell(CellGrid::CellFontSize, r, FC, 13);
        g->setTextMatrix(r, FC, QString::number(rowLabel(geom, s, r)));
        const QDomElement row = rows[std::size_t(geom.digitRowOf(r) - 1)];
        const auto cells = numberedChildren(row, items::Soru, geom.digitsPerRow);
        for (int c = 1; c <= geom.digitsPerRow; ++c) {
            const QDomElement &cell = cells[std::size_t(c - 1)];
            const QString soru = cell.attribute(attr::soru);
            const QString cevap = cell.attribute(attr::cevap);
            const int col = geom.gridColOf(c);
            g->setTextMatrix(r, col, resultsCellText(soru, cevap));
            g->setCell(CellGrid::CellBackColor, r, col, resultsCellColor(soru, cevap));
        }
        // The puan attribute is written by computeScore; when it is absent, QDomElement::attribute
        // returns an empty string and the cell stays blank.
        g->setTextMatrix(r, points, row.attribute(attr::puan));
    }
}

// Tags, borders and band labels of the groups.
void applyGroups(CellGrid *g, const DigitGridGeometry &geom, const GroupLayout &groups)
{
    for (const DigitGroup &grp : groups.groups) {
        // Every cell of a group, on both its main and its alt rectangle, carries the group number
        // as CellData.
        const QVariant tag(grp.number);
        g->setCell(CellGrid::CellData, grp.main.rowStart, grp.main.colStart, grp.main.rowEnd, grp.main.colEnd, tag);
        if (grp.alt)
            g->setCell(CellGrid::CellData, grp.alt->rowStart, grp.alt->colStart, grp.alt->rowEnd, grp.alt->colEnd,
                       tag);
    }
    // Without borders there are no outlines and no band labels to place.
    if (!groups.bordered())
        return;
    const QColor border = geom.isResults() ? colors::resultsGroupBorder : colors::groupBorder;
    const int width = geom.isResults() ? 2 : 1;
    // cellBorder acts on the current selection, so each rectangle is selected first;
    // buildDigitGrid moves the selection afterwards.
    const auto outline = [&](const GroupRect &r) {
        g->select(r.rowStart, r.colStart, r.rowEnd, r.colEnd);
        g->cellBorder(border, -1, -1, width, width, 0, 0);
    };
    for (const DigitGroup &grp : groups.groups) {
        outline(grp.main);
        if (grp.alt)
            outline(*grp.alt);
    }
    const int col = geom.bandLabelCol();
    for (const BandLabel &b : groups.bandLabels)
        g->setCell(CellGrid::CellText, b.top, col, b.bottom, col, QString::number(b.label));
}

} // namespace

void buildDigitGrid(CellGrid *g, const DigitCategorySpec &spec, const DigitGridGeometry &geom,
                    const DigitSettings &s, const GroupLayout &groups, const QDomElement &questions)
{
    g->setRedraw(false);
    if (geom.isResults()) {
        // The results page captions take their span and foreground from the category spec.
        buildResultsGrid(g, geom, s, questions, spec.resultsPageCaptionOverPoints, spec.resultsPageRowFore);
    } else {
        buildMatrixGrid(g, geom, s, questions);
    }
    applyGroups(g, geom, groups);

    const int last = geom.rows - 1;
    const int bandCol = geom.bandLabelCol();
    // Results merge the band column 0 and colour the points column; the matrix grids merge the
    // page-number column 0 and column 1 and format the band column.
    if (geom.isResults()) {
        g->setMergeCol(0, true);
        g->setCell(CellGrid::CellFontSize, 0, 0, last, 0, 13);
        g->setCell(CellGrid::CellForeColor, 0, 0, last, 0, colors::bandLabelFore);
        g->setCell(CellGrid::CellBackColor, geom.fixedRows, geom.pointsCol(), last, geom.pointsCol(),
                   colors::pointsBack);
    } else {
        g->setMergeCol(0, true);
        g->setMergeCol(1, true);
        g->setCell(CellGrid::CellFontSize, 0, bandCol, last, bandCol, 13);
        g->setCell(CellGrid::CellForeColor, 0, bandCol, last, bandCol, colors::bandLabelFore);
    }
    // This replaces the selection left by the border outlines with the first digit column of the
    // row after the first scrolling row.
    g->select(geom.fixedRows + 1, geom.firstDigitCol());
    g->setRedraw(true);
}

void markActiveGroup(CellGrid *g, const DigitGridGeometry &geom, const DigitSettings &s, const GroupLayout &groups,
                     int n)
{
    const DigitGroup *grp = groups.group(n);
    // An unknown group number leaves the grid untouched.
    if (!grp)
        return;
    const bool results = geom.isResults();
    // Only memorization moves the cursor, to each rectangle's last cell; the recall cursor is left
    // where it is.
    const bool selects = geom.kind == GridKind::Memorization;
    const auto paint = [&](const GroupRect &r) {
        if (!results) {
            g->setCell(CellGrid::CellBackColor, r.rowStart, r.colStart, r.rowEnd, r.colEnd, colors::activeBack);
            g->setCell(CellGrid::CellForeColor, r.rowStart, r.colStart, r.rowEnd, r.colEnd, colors::activeFore);
            if (selects)
                g->select(r.rowEnd, r.colEnd);
        }
        // The row above the group first: the page caption when it starts a page.
        g->showCell(r.rowStart - 1, r.colStart);
        // Showing the last cell after the row above brings the whole rectangle in when it fits;
        // when it does not, this later call decides the view.
        g->showCell(r.rowEnd, r.colEnd);
    };
    paint(grp->main);
    // r1 to r2 runs from the main rectangle's first row to the alt rectangle's last row, so the
    // lit row labels cover a group split in two.
    const int r1 = grp->main.rowStart;
    int r2 = grp->main.rowEnd;
    if (grp->alt) {
        paint(*grp->alt);
        r2 = grp->alt->rowEnd;
    }
    const QColor lit = colors::activeLabelBack;
    // Labels are lit only when column groups line up: the header cells over the group's columns,
    // its row labels and, when groupRows > 1, its band labels.
    if (geom.columnGroupsAligned) {
        g->setCell(CellGrid::CellBackColor, 0, grp->main.colStart, 0, grp->main.colEnd, lit);
        g->setCell(CellGrid::CellBackColor, r1, geom.rowLabelCol(), r2, geom.rowLabelCol(), lit);
        if (s.groupRows > 1)
            g->setCell(CellGrid::CellBackColor, r1, geom.bandLabelCol(), r2, geom.bandLabelCol(), lit);
    }
    // Lit row labels across a page end took the first cell of the page caption
    // between them: it keeps its page colour.
    g->setCell(CellGrid::CellBackColor, geom.pageRowAbove(r2), geom.pageCaptionCol(),
               results ? colors::resultsPageRowBack : colors::pageRowBack);
}

void unmarkActiveGroup(CellGrid *g, const DigitGridGeometry &geom, const DigitSettings &s,
                       const GroupLayout &groups, int n)
{
    const DigitGroup *grp = groups.group(n);
    if (!grp)
        return;
    const bool results = geom.isResults();
    const auto paint = [&](const GroupRect &r) {
        if (results)
            return;
        // White, not the grid's own colour: a group that has been active stays
        // white, groups not reached yet keep the grid's colour.
        g->setCell(CellGrid::CellBackColor, r.rowStart, r.colStart, r.rowEnd, r.colEnd, colors::visitedBack);
        // The empty variant returns the foreground to the grid's default.
        g->setCell(CellGrid::CellForeColor, r.rowStart, r.colStart, r.rowEnd, r.colEnd, defaultColor);
    };
    paint(grp->main);
    const int r1 = grp->main.rowStart;
    int r2 = grp->main.rowEnd;
    if (grp->alt) {
        paint(*grp->alt);
        r2 = grp->alt->rowEnd;
    }
    if (geom.columnGroupsAligned) {
        // The whole header row of digit columns is reset, not only the group's own columns.
        g->setCell(CellGrid::CellBackColor, 0, geom.firstDigitCol(), 0, geom.cols - 1, defaultColor);
        g->setCell(CellGrid::CellBackColor, r1, geom.rowLabelCol(), r2, geom.rowLabelCol(),
                   results ? colors::resultsRowLabelBack : colors::rowLabelBack);
        // The band column is reset over all scrolling rows: to the default colour on results and
        // to the fixed background on the matrix grids.
        if (s.groupRows > 1) {
            const int col = geom.bandLabelCol();
            if (results)
                g->setCell(CellGrid::CellBackColor, geom.fixedRows, col, geom.rows - 1, col, defaultColor);
            else
                g->setCell(CellGrid::CellBackColor, geom.fixedRows, col, geom.rows - 1, col, g->backColorFixed());
        }
    }
    // As in markActiveGroup, the caption cell above r2 gets its page colour back.
    g->setCell(CellGrid::CellBackColor, geom.pageRowAbove(r2), geom.pageCaptionCol(),
               results ? colors::resultsPageRowBack : colors::pageRowBack);
}

void pageSnap(CellGrid *g, int oldTopRow, int newTopRow)
{
    // Example with RowsPerPage = 9: a scroll from top row 10 to 19 is moved on to 20, and one back
    // from 19 to 10 goes to 9, never above the first scrolling row; a backward scroll that lands
    // on row 0 is left alone.
    const int d = newTopRow - oldTopRow;
    if (d == RowsPerPage)
        g->setTopRow(g->topRow() + 1);
    else if (d == -RowsPerPage && newTopRow > 0)
        g->setTopRow(std::max(g->fixedRows(), g->topRow() - 1));
}

} // namespace tav::digits
