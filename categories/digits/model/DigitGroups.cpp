#include "categories/digits/model/DigitGroups.h"

namespace tav::digits {

namespace {

// Whole-number quotient rounded down (the numerators here can be -1).
int floorDiv(int a, int b)
{
    int q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0)))
        --q;
    return q;
}

} // namespace

int DigitGridGeometry::pageRowAbove(int r) const
{
    return fixedRows + GridRowsPerPage * floorDiv(r - 1 - fixedRows, GridRowsPerPage);
}

DigitGridGeometry makeGeometry(const DigitCategorySpec &spec, GridKind kind, const DigitSettings &s)
{
    DigitGridGeometry g;
    g.kind = kind;
    g.digitsPerRow = spec.digitsPerRow;
    g.digitRows = spec.digitRows;
    g.columnGroupsAligned = s.columnGroupsAligned(spec);
    g.cols = spec.gridCols();
    if (kind == GridKind::Results) {
        g.fixedRows = 1;
        g.fixedCols = 1;
        g.rows = spec.resultsGridRowCount();
        g.digitColumnOffset = 1;
    } else {
        g.fixedRows = g.columnGroupsAligned ? 1 : 0;
        g.fixedCols = 0;
        g.rows = spec.gridRowCount() + g.fixedRows;
        g.digitColumnOffset = 2;
    }
    return g;
}

int rowLabel(const DigitGridGeometry &g, const DigitSettings &s, int r)
{
    if (g.columnGroupsAligned && s.groupRows == 1 && !s.sequentialBandNumbers)
        return (r - g.fixedRows) % GridRowsPerPage;
    return g.digitRowOf(r);
}

std::vector<HeaderSpan> headerSpans(const DigitGridGeometry &g, const DigitSettings &s)
{
    std::vector<HeaderSpan> spans;
    if (!g.columnGroupsAligned)
        return spans;
    const int last = g.lastDigitCol();
    int n = 1;
    for (int c = g.firstDigitCol(); c <= last; c += s.groupCols)
        spans.push_back({c, std::min(c + s.groupCols - 1, last), n++});
    return spans;
}

int GroupLayout::groupAt(int r, int c) const
{
    if (r < 0 || c < 0 || c >= cols)
        return 0;
    const std::size_t i = static_cast<std::size_t>(r) * static_cast<std::size_t>(cols) + static_cast<std::size_t>(c);
    return i < cellGroup.size() ? cellGroup[i] : 0;
}

GroupLayout buildGroupLayout(const DigitGridGeometry &g, const DigitSettings &s)
{
    GroupLayout layout;
    layout.cols = g.cols;
    layout.cellsPerGroup = s.cellsPerGroup();
    layout.cellGroup.assign(static_cast<std::size_t>(g.rows) * static_cast<std::size_t>(g.cols), 0);

    const auto tag = [&](const GroupRect &rect, int n) {
        for (int r = rect.rowStart; r <= rect.rowEnd; ++r)
            for (int c = rect.colStart; c <= rect.colEnd; ++c)
                layout.cellGroup[static_cast<std::size_t>(r) * static_cast<std::size_t>(g.cols)
                                 + static_cast<std::size_t>(c)] = n;
    };
    const auto add = [&](const GroupRect &rect) -> DigitGroup & {
        DigitGroup grp;
        grp.number = layout.count() + 1;
        grp.main = rect;
        tag(rect, grp.number);
        layout.groups.push_back(grp);
        return layout.groups.back();
    };

    const int FR = g.fixedRows;
    const int D = g.digitColumnOffset;
    const int C = g.digitsPerRow;

    if (layout.cellsPerGroup <= 1) {
        // One group per digit, row by row, page rows skipped.
        layout.groups.reserve(static_cast<std::size_t>(g.digitRows) * static_cast<std::size_t>(C));
        for (int r = FR; r < g.rows; ++r) {
            if (g.isPageRow(r))
                continue;
            for (int c = g.firstDigitCol(); c <= g.lastDigitCol(); ++c)
                add({r, r, c, c});
        }
        return layout;
    }

    // Bands are walked in digit rows counted from FR + 1 (x = FR + k for digit
    // row k); gridRow(x) places them on the grid, past the page rows.
    const int lastX = FR + g.digitRows;
    const auto gridRow = [FR](int x) { return x + floorDiv(x - 1 - FR, RowsPerPage); };
    // Overflowing groups let the bands run across page ends, whatever set04 says.
    const bool endInPage = s.groupsEndInPage && g.columnGroupsAligned;
    const auto pageClip = [&](int rowStart, int &rowEnd) {
        const int p1 = floorDiv(rowStart - 1 - FR, RowsPerPage);
        const int p2 = floorDiv(rowEnd - 1 - FR, RowsPerPage);
        if (endInPage && p1 != p2)
            rowEnd = (p1 + 1) * RowsPerPage + FR;
    };

    int rowStart = FR + 1;
    int rowEnd = FR + s.groupRows;
    int colStart = 1;
    int colEnd = s.groupCols;
    const auto nextBand = [&] {
        colStart = 1;
        colEnd = s.groupCols;
        rowStart = rowEnd + 1;
        rowEnd = rowStart + s.groupRows - 1;
        pageClip(rowStart, rowEnd);
    };
    pageClip(rowStart, rowEnd);

    while (rowStart <= lastX) {
        if (rowEnd > lastX)
            rowEnd = lastX; // the last band is cut at the last digit row
        if (colEnd <= C) {
            add({gridRow(rowStart), gridRow(rowEnd), colStart + D, colEnd + D});
            colStart = colEnd + 1;
            if (colStart <= C)
                colEnd = colStart + s.groupCols - 1;
            else
                nextBand();
        } else if (s.rightmostEndsInRow) {
            // Cut at the last digit column.
            add({gridRow(rowStart), gridRow(rowEnd), colStart + D, C + D});
            nextBand();
        } else {
            // Overflows: the digits left over continue at the start of the next band.
            DigitGroup &grp = add({gridRow(rowStart), gridRow(rowEnd), colStart + D, C + D});
            colEnd -= C;
            rowStart = rowEnd + 1;
            colStart = 1;
            rowEnd = rowStart + s.groupRows - 1;
            pageClip(rowStart, rowEnd);
            if (rowEnd > lastX)
                rowEnd = lastX;
            if (rowStart > lastX)
                break; // no next band: the group keeps its main rectangle only
            const GroupRect alt{gridRow(rowStart), gridRow(rowEnd), 1 + D, colEnd + D};
            grp.alt = alt;
            tag(alt, grp.number);
            colStart = colEnd + 1;
            colEnd = colStart + s.groupCols - 1;
        }
    }

    // Band labels: one per band, counted from 1 on each page (by the page the
    // band starts on) or through the whole matrix.
    if (g.columnGroupsAligned && s.groupRows > 1) {
        int label = 1;
        int labelPage = 1;
        int lastLabelledRow = 0;
        for (const DigitGroup &grp : layout.groups) {
            const int top = grp.main.rowStart;
            if (top == lastLabelledRow)
                continue;
            if (!s.sequentialBandNumbers) {
                const int page = floorDiv(top - 1 - FR, GridRowsPerPage) + 1;
                if (page != labelPage) {
                    labelPage = page;
                    label = 1;
                }
            }
            layout.bandLabels.push_back({top, grp.lastRow(), label});
            ++label;
            lastLabelledRow = top;
        }
    }
    return layout;
}

// ---------------------------------------------------------------- recall entry

int pageIndex(int x)
{
    return floorDiv(x - x / GridRowsPerPage - 1, RowsPerPage);
}

std::optional<GridCell> advanceTarget(const GroupLayout &layout, const DigitGridGeometry &g, int R, int C,
                                      int group)
{
    const DigitGroup *grp = layout.group(group);
    if (!grp)
        return std::nullopt;
    const auto nextGroup = [&]() -> std::optional<GridCell> {
        if (const DigitGroup *next = layout.group(group + 1))
            return GridCell{next->main.rowStart, next->main.colStart};
        return std::nullopt; // the last cell of the last group: the cursor stays
    };
    const int rS = grp->main.rowStart, cS = grp->main.colStart;
    const int rE = grp->main.rowEnd, cE = grp->main.colEnd;

    if (!grp->alt) {
        if (C < cE)
            return GridCell{R, C + 1};
        if (R < rE)
            return GridCell{R + 1, cS};
        return nextGroup();
    }

    const GroupRect &a = *grp->alt;
    const bool inMain = grp->main.contains(R, C);
    if (inMain) {
        if (C < cE)
            return GridCell{R, C + 1};
        // The end of main row i: on to continuation row i.
        int i = R - rS;
        if (pageIndex(rS) != pageIndex(R))
            --i;
        int t = a.rowStart + i;
        if (pageIndex(a.rowStart) != pageIndex(t))
            ++t;
        if (t <= g.rows - 1)
            return GridCell{t, a.colStart};
        return nextGroup();
    }
    if (C < a.colEnd)
        return GridCell{R, C + 1};
    if (R < a.rowEnd) {
        // The end of a continuation row that is not its last: on to the next
        // main row, stepping over a page row.
        const int j = pageIndex(a.rowStart) == pageIndex(R) ? R - a.rowStart + 1 : R - a.rowStart;
        int t = rS + j;
        if (pageIndex(rS) != pageIndex(t))
            ++t;
        if (t % GridRowsPerPage == 0)
            ++t;
        return GridCell{t, cS};
    }
    // The end of the continuation's last row.
    int altRows = a.rowEnd - a.rowStart;
    if (pageIndex(a.rowStart) != pageIndex(a.rowEnd))
        --altRows;
    int mainRows = rE - rS;
    if (pageIndex(rS) != pageIndex(rE))
        --mainRows;
    if (altRows == mainRows)
        return nextGroup();
    // A continuation cut short at the matrix's end: the main rectangle's last row.
    if (rE < R)
        return GridCell{rE, cS};
    return nextGroup();
}

GridCell restingCell(const DigitGridGeometry &g, int oldRow, int newRow, int newCol)
{
    const int FR = g.fixedRows;
    GridCell cell{newRow, newCol};
    if (cell.row < FR + 1)
        cell.row = FR + 1;
    if (newRow >= FR && newRow % GridRowsPerPage == FR) {
        if (newRow > oldRow)
            cell.row = newRow + 1;
        else if (newRow > FR)
            cell.row = newRow - 1;
    }
    if (newCol < g.firstDigitCol())
        cell.col = g.firstDigitCol();
    return cell;
}

std::vector<GridCell> entryOrder(const GroupLayout &layout, const DigitGridGeometry &g)
{
    std::vector<GridCell> order;
    const DigitGroup *first = layout.group(1);
    if (!first)
        return order;
    GridCell cur{first->main.rowStart, first->main.colStart};
    int group = 1;
    order.push_back(cur);
    // Every digit cell at most once, plus slack for the page rows stepped over.
    const std::size_t limit = layout.cellGroup.size() + 16;
    while (order.size() < limit) {
        const auto next = advanceTarget(layout, g, cur.row, cur.col, group);
        if (!next)
            break;
        cur = restingCell(g, cur.row, next->row, next->col);
        const int tagged = layout.groupAt(cur.row, cur.col);
        if (tagged != 0)
            group = tagged;
        order.push_back(cur);
    }
    return order;
}

} // namespace tav::digits
