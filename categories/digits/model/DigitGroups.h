#pragma once
// Where the matrix lies in a stage window's grid, and its highlight groups.
//
// Every grid shows the matrix in pages: a page row (its caption), then 25
// digit rows, after an optional fixed header row of column-group numbers. The
// memorization and recall grids keep three label columns left of the digits
// (page number, band label, row label); the results grid keeps two (band
// label, row label) and the row points right of the digits.
//
// A highlight group is a rectangle of groupCols x groupRows digits, laid out
// band by band in reading order. At the right edge a group is cut
// (rightmostEndsInRow) or overflows into a continuation rectangle at the start
// of the next band; at a page end a band is cut (groupsEndInPage) or runs on
// across the page row (also always when the groups overflow). All three stage
// windows build the same groups from the same settings, numbered 1, 2, ... in
// reading order, so a group covers the same digits on every screen.

#include "categories/digits/model/DigitModel.h"

#include <optional>
#include <vector>

namespace tav::digits {

enum class GridKind { Memorization, Recall, Results };

// The layout of one stage window's grid.
struct DigitGridGeometry {
    GridKind kind = GridKind::Memorization;
    int digitsPerRow = 40;
    int digitRows = 125;
    int fixedRows = 0;        // FR: 1 with the header row (always on the results grid)
    int fixedCols = 0;        // 1 on the results grid
    int rows = 0;
    int cols = 0;
    int digitColumnOffset = 2; // D: digit c sits in grid column c + D
    bool columnGroupsAligned = true;

    bool isResults() const { return kind == GridKind::Results; }
    int firstDigitCol() const { return digitColumnOffset + 1; }
    int lastDigitCol() const { return digitsPerRow + digitColumnOffset; }
    int bandLabelCol() const { return digitColumnOffset - 1; }
    int rowLabelCol() const { return digitColumnOffset; }
    // The column the page caption starts in.
    int pageCaptionCol() const { return digitColumnOffset; }
    int pointsCol() const { return isResults() ? cols - 1 : -1; }

    // A page row: r Mod 26 = FR, from FR on.
    bool isPageRow(int r) const { return r >= fixedRows && r % GridRowsPerPage == fixedRows; }
    bool isDigitRow(int r) const { return r > fixedRows && r < rows && !isPageRow(r); }
    // Grid row of digit row k (1-based), and the digit row of a digit grid row.
    int gridRowOf(int k) const { return fixedRows + k + (k - 1) / RowsPerPage; }
    int digitRowOf(int r) const { return r - fixedRows - (r - fixedRows) / GridRowsPerPage; }
    // Page (1-based) of a page row or digit row.
    int pageOf(int r) const { return (r - fixedRows) / GridRowsPerPage + 1; }
    // The page row of the page that holds digit row r.
    int pageRowAbove(int r) const;
    int gridColOf(int c) const { return c + digitColumnOffset; }
};

DigitGridGeometry makeGeometry(const DigitCategorySpec &spec, GridKind kind, const DigitSettings &s);

// The label of the digit grid row r: its place in the page (1 to 25) when
// the groups are aligned, one row high and band labels restart on each page;
// else the digit row itself.
int rowLabel(const DigitGridGeometry &g, const DigitSettings &s, int r);

// One number of the header row over the columns first..last.
struct HeaderSpan {
    int first;
    int last;
    int number;
};
// The column-group numbers (only when the groups are aligned): spans of
// groupCols digit columns, the last one cut at the last digit column.
std::vector<HeaderSpan> headerSpans(const DigitGridGeometry &g, const DigitSettings &s);

// An inclusive rectangle of grid cells.
struct GroupRect {
    int rowStart = 0;
    int rowEnd = 0;
    int colStart = 0;
    int colEnd = 0;
    bool contains(int r, int c) const { return r >= rowStart && r <= rowEnd && c >= colStart && c <= colEnd; }
    bool operator==(const GroupRect &o) const = default;
};

struct DigitGroup {
    int number = 0;
    GroupRect main;
    std::optional<GroupRect> alt; // the continuation in the next band (AltGrup)
    // The last grid row the group reaches.
    int lastRow() const { return alt ? alt->rowEnd : main.rowEnd; }
};

// The label of one band in the band-label column, over grid rows top..bottom.
struct BandLabel {
    int top;
    int bottom;
    int label;
};

struct GroupLayout {
    std::vector<DigitGroup> groups; // groups[n - 1] is group n
    std::vector<BandLabel> bandLabels;
    std::vector<int> cellGroup;     // rows x cols; 0 outside every group
    int cols = 0;
    int cellsPerGroup = 1;

    int count() const { return static_cast<int>(groups.size()); }
    // Group n, or nullptr when there is none.
    const DigitGroup *group(int n) const
    {
        return n >= 1 && n <= count() ? &groups[static_cast<std::size_t>(n - 1)] : nullptr;
    }
    // The group a cell belongs to (0 for none): the cell's data tag.
    int groupAt(int r, int c) const;
    // Groups of one cell are not outlined; bigger groups get a border.
    bool bordered() const { return cellsPerGroup >= 2; }
};

// The band walk: every group with its rectangles, the cell tags and the band
// labels of the given grid.
GroupLayout buildGroupLayout(const DigitGridGeometry &g, const DigitSettings &s);

// ---------------------------------------------------------------- recall entry

struct GridCell {
    int row;
    int col;
    bool operator==(const GridCell &o) const = default;
};

// Page index of a grid row of a grid without the header row: digit rows of
// page p (0-based) and the page row below them share the index p.
int pageIndex(int x);

// Where the cursor goes after a digit was typed into (row, col) of group
// `group`: the next cell in the group's reading order (a group with a
// continuation is read row by row alternately: main row 0, continuation row
// 0, main row 1, ...), or the first cell of the next group. Nothing after the
// last cell of the last group. The target may be a page row inside a band
// that runs across a page end; the cursor rules carry it on (below).
std::optional<GridCell> advanceTarget(const GroupLayout &layout, const DigitGridGeometry &g, int row, int col,
                                      int group);

// The cursor rules of the recall and results grids: where the cursor comes to
// rest when it is moved from a cell of row oldRow to (newRow, newCol). Never
// above the first digit row, never on a page row (on to the first digit row
// below it when moving down, else the last digit row above it), never left of
// the first digit column.
GridCell restingCell(const DigitGridGeometry &g, int oldRow, int newRow, int newCol);

// The cells the recall cursor visits when every typed digit advances it, from
// the first cell of group 1 to where the advance stops.
std::vector<GridCell> entryOrder(const GroupLayout &layout, const DigitGridGeometry &g);

} // namespace tav::digits
