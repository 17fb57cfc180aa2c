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

namespace {

// Tags the cells of a rectangle with group n.
void tagCells(GroupLayout &layout, const GroupRect &rect, int n)
{
    for (int r = rect.rowStart; r <= rect.rowEnd; ++r)
        for (int c = rect.colStart; c <= rect.colEnd; ++c)
            layout.cellGroup[static_cast<std::size_t>(r) * static_cast<std::size_t>(layout.cols)
                             + static_cast<std::size_t>(c)] = n;
}

// Appends the next group with its main rectangle and tags its cells.
DigitGroup &addGroup(GroupLayout &layout, const GroupRect &rect)
{
    DigitGroup grp;
    grp.number = layout.count() + 1;
    grp.main = rect;
    tagCells(layout, rect, grp.number);
    layout.groups.push_back(grp);
    return layout.groups.back();
}

// One group per digit, row by row, page rows skipped.
void oneGroupPerDigit(GroupLayout &layout, const DigitGridGeometry &g)
{
    layout.groups.reserve(static_cast<std::size_t>(g.digitRows) * static_cast<std::size_t>(g.digitsPerRow));
    for (int r = g.fixedRows; r < g.rows; ++r) {
        if (g.isPageRow(r))
            continue;
        for (int c = g.firstDigitCol(); c <= g.lastDigitCol(); ++c)
            addGroup(layout, {r, r, c, c});
    }
}

// The band walk. Bands are walked in digit rows counted from FR + 1 (x = FR + k
// for digit row k); gridRow(x) places them on the grid, past the page rows.
// The current span is rows rowStart..rowEnd, digit columns colStart..colEnd.
class BandWalk {
public:
    BandWalk(GroupLayout &layout, const DigitGridGeometry &g, const DigitSettings &s)
        : m_layout(layout)
        , m_s(s)
        , m_FR(g.fixedRows)
        , m_D(g.digitColumnOffset)
        , m_C(g.digitsPerRow)
        , m_lastX(g.fixedRows + g.digitRows)
        // Overflowing groups let the bands run across page ends, whatever the settings say.
        , m_endInPage(s.groupsEndInPage && g.columnGroupsAligned)
        , m_rowStart(g.fixedRows + 1)
        , m_rowEnd(g.fixedRows + s.groupRows)
        , m_colEnd(s.groupCols)
    {
        pageClip();
    }

    void run()
    {
        while (m_rowStart <= m_lastX) {
            if (m_rowEnd > m_lastX)
                m_rowEnd = m_lastX; // the last band is cut at the last digit row
            if (m_colEnd <= m_C)
                spanFits();
            else if (m_s.rightmostEndsInRow)
                cutAtTheRightEdge();
            else if (!overflowIntoTheNextBand())
                break;
        }
    }

private:
    int gridRow(int x) const { return x + floorDiv(x - 1 - m_FR, RowsPerPage); }
    GroupRect rect(int colEnd) const
    {
        return {gridRow(m_rowStart), gridRow(m_rowEnd), m_colStart + m_D, colEnd + m_D};
    }

    // A band that would run into the next page ends on the last digit row of
    // its first page when the groups end in their page.
    void pageClip()
    {
        const int p1 = floorDiv(m_rowStart - 1 - m_FR, RowsPerPage);
        const int p2 = floorDiv(m_rowEnd - 1 - m_FR, RowsPerPage);
        if (m_endInPage && p1 != p2)
            m_rowEnd = (p1 + 1) * RowsPerPage + m_FR;
    }

    void nextBand()
    {
        m_colStart = 1;
        m_colEnd = m_s.groupCols;
        m_rowStart = m_rowEnd + 1;
        m_rowEnd = m_rowStart + m_s.groupRows - 1;
        pageClip();
    }

    // The span fits in the row: one group, then the next span of the band.
    void spanFits()
    {
        addGroup(m_layout, rect(m_colEnd));
        m_colStart = m_colEnd + 1;
        if (m_colStart <= m_C)
            m_colEnd = m_colStart + m_s.groupCols - 1;
        else
            nextBand();
    }

    // The group is cut at the last digit column.
    void cutAtTheRightEdge()
    {
        addGroup(m_layout, rect(m_C));
        nextBand();
    }

    // The digits left over continue at the start of the next band, where the
    // next group goes on after them. False when there is no next band: the
    // group keeps its main rectangle only and the walk ends.
    bool overflowIntoTheNextBand()
    {
        const int n = addGroup(m_layout, rect(m_C)).number;
        m_colEnd -= m_C;
        m_rowStart = m_rowEnd + 1;
        m_colStart = 1;
        m_rowEnd = m_rowStart + m_s.groupRows - 1;
        pageClip();
        if (m_rowEnd > m_lastX)
            m_rowEnd = m_lastX;
        if (m_rowStart > m_lastX)
            return false;
        const GroupRect alt = rect(m_colEnd);
        m_layout.groups[static_cast<std::size_t>(n - 1)].alt = alt;
        tagCells(m_layout, alt, n);
        m_colStart = m_colEnd + 1;
        m_colEnd = m_colStart + m_s.groupCols - 1;
        return true;
    }

    GroupLayout &m_layout;
    const DigitSettings &m_s;
    const int m_FR, m_D, m_C, m_lastX;
    const bool m_endInPage;
    int m_rowStart, m_rowEnd;
    int m_colStart = 1;
    int m_colEnd;
};

// Band labels: one per band, counted from 1 on each page (by the page the
// band starts on) or through the whole matrix.
void labelBands(GroupLayout &layout, const DigitGridGeometry &g, const DigitSettings &s)
{
    if (!g.columnGroupsAligned || s.groupRows <= 1)
        return;
    int label = 1;
    int labelPage = 1;
    int lastLabelledRow = 0;
    for (const DigitGroup &grp : layout.groups) {
        const int top = grp.main.rowStart;
        if (top == lastLabelledRow)
            continue;
        if (!s.sequentialBandNumbers) {
            const int page = floorDiv(top - 1 - g.fixedRows, GridRowsPerPage) + 1;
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

} // namespace

GroupLayout buildGroupLayout(const DigitGridGeometry &g, const DigitSettings &s)
{
    GroupLayout layout;
    layout.cols = g.cols;
    layout.cellsPerGroup = s.cellsPerGroup();
    layout.cellGroup.assign(static_cast<std::size_t>(g.rows) * static_cast<std::size_t>(g.cols), 0);
    if (layout.cellsPerGroup <= 1) {
        oneGroupPerDigit(layout, g);
    } else {
        BandWalk(layout, g, s).run();
        labelBands(layout, g, s);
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
