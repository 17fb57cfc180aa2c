// CellGrid: shape, fonts, merging, layout, cursor and scrolling. What the cells
// hold and their formats are in CellGridCells.cpp, input and the editor in
// CellGridInput.cpp, painting and automatic sizing in CellGridPaint.cpp.

#include "kit/CellGrid.h"

#include "platform/Rounding.h"
#include "platform/Twips.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/Pictures.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPointer>
#include <QRegion>
#include <QScrollBar>

#include <algorithm>

namespace tav {

CellGrid::CellGrid(QWidget *parent)
    : QAbstractScrollArea(parent)
{
    m_backColor = QColor(255, 255, 255);
    m_foreColor = QColor(0, 0, 0);
    m_backColorFixed = QColor(0xE0, 0xE0, 0xE0);
    m_foreColorFixed = QColor(0, 0, 0);
    m_backColorSel = QColor(0x33, 0x66, 0xCC);
    m_foreColorSel = QColor(255, 255, 255);
    m_backColorBkg = QColor(0xAB, 0xAB, 0xAB);
    m_sheetBorder = QColor(0x80, 0x80, 0x80);
    m_gridColor = QColor(0xC0, 0xC0, 0xC0);
    m_gridColorFixed = QColor(0x80, 0x80, 0x80);
    m_mouseIcon = handCursor();

    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    viewport()->setMouseTracking(true);
    viewport()->setAutoFillBackground(false);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    setBorderStyle(BorderStyle::Single);
    verticalScrollBar()->setSingleStep(1);
    horizontalScrollBar()->setSingleStep(1);

    m_colX.assign(1, 0);
    m_rowY.assign(1, 0);
    reshape(2, 2);
    relayout(false);
}

CellGrid::~CellGrid() = default;

// ====================================================================== shape

void CellGrid::reshape(int rows, int cols)
{
    rows = std::clamp(rows, 0, 0xFFFF);
    cols = std::clamp(cols, 0, 0xFFFF);
    if (rows == m_rows && cols == m_cols)
        return;
    if (isEditing() && (m_editRow >= rows || m_editCol >= cols))
        closeEditor();

    std::vector<Cell> cells(std::size_t(rows) * std::size_t(cols));
    const int keepR = std::min(rows, m_rows), keepC = std::min(cols, m_cols);
    for (int r = 0; r < keepR; ++r)
        for (int c = 0; c < keepC; ++c)
            cells[std::size_t(r) * std::size_t(cols) + std::size_t(c)] = std::move(*cellAt(r, c));
    m_cells.swap(cells);

    if (rows < m_rows || cols < m_cols) {
        const auto outside = [rows, cols](quint32 k) {
            return int(k >> 16) >= rows || int(k & 0xFFFF) >= cols;
        };
        for (auto it = m_pictures.begin(); it != m_pictures.end();)
            it = outside(it.key()) ? m_pictures.erase(it) : std::next(it);
        for (auto it = m_data.begin(); it != m_data.end();)
            it = outside(it.key()) ? m_data.erase(it) : std::next(it);
        for (auto it = m_comboLists.begin(); it != m_comboLists.end();)
            it = it.key() >= cols ? m_comboLists.erase(it) : std::next(it);
        for (auto it = m_comboSources.begin(); it != m_comboSources.end();)
            it = it.key() >= cols ? m_comboSources.erase(it) : std::next(it);
    }

    m_rows = rows;
    m_cols = cols;
    m_colWidth.resize(std::size_t(cols), -1);
    m_colHidden.resize(std::size_t(cols), 0);
    m_mergeCol.resize(std::size_t(cols), 0);
    m_colAlign.resize(std::size_t(cols), std::int8_t(Alignment::General));
    m_rowHeight.resize(std::size_t(rows), -1);
    m_rowHidden.resize(std::size_t(rows), 0);
    m_mergeRow.resize(std::size_t(rows), 0);

    m_fixedRows = std::min(m_fixedRows, m_rows);
    m_fixedCols = std::min(m_fixedCols, m_cols);

    // The cursor and the selection stay on the grid (a shape change is no move).
    const int lastR = std::max(0, m_rows - 1), lastC = std::max(0, m_cols - 1);
    m_row = std::clamp(m_row, std::min(m_fixedRows, lastR), lastR);
    m_col = std::clamp(m_col, std::min(m_fixedCols, lastC), lastC);
    m_selR1 = std::clamp(m_selR1, 0, lastR);
    m_selR2 = std::clamp(m_selR2, 0, lastR);
    m_selC1 = std::clamp(m_selC1, 0, lastC);
    m_selC2 = std::clamp(m_selC2, 0, lastC);
    if (m_mouseRow >= m_rows || m_mouseCol >= m_cols)
        m_mouseRow = m_mouseCol = -1;
}

void CellGrid::setRows(int n)
{
    reshape(n, m_cols);
    layOutLater();
}

void CellGrid::setCols(int n)
{
    reshape(m_rows, n);
    layOutLater();
}

void CellGrid::setFixedRows(int n)
{
    n = std::clamp(n, 0, m_rows);
    if (n == m_fixedRows)
        return;
    m_fixedRows = n;
    if (m_row < m_fixedRows && m_fixedRows < m_rows) {
        if (isEditing())
            closeEditor();
        m_row = m_selR1 = m_selR2 = m_fixedRows;
    }
    layOutLater();
}

void CellGrid::setFixedCols(int n)
{
    n = std::clamp(n, 0, m_cols);
    if (n == m_fixedCols)
        return;
    m_fixedCols = n;
    if (m_col < m_fixedCols && m_fixedCols < m_cols) {
        if (isEditing())
            closeEditor();
        m_col = m_selC1 = m_selC2 = m_fixedCols;
    }
    layOutLater();
}

int CellGrid::colWidth(int c) const
{
    if (c == -1)
        c = 0;
    if (c < 0 || c >= m_cols)
        return 0;
    const int w = m_colWidth[std::size_t(c)];
    return w < 0 ? DefaultColWidth : w;
}

void CellGrid::setColWidth(int c, int twips)
{
    if (twips < -1)
        twips = -1;
    if (c == -1)
        std::fill(m_colWidth.begin(), m_colWidth.end(), twips);
    else if (c >= 0 && c < m_cols)
        m_colWidth[std::size_t(c)] = twips;
    else
        return;
    layOutLater();
}

int CellGrid::defaultRowHeight() const
{
    if (m_defaultRowTwips < 0) {
        const QFontMetrics fm(fontFor(m_fontSize, m_fontBold, false));
        m_defaultRowTwips = pixelsToTwips(fm.height() + 3);
    }
    return m_defaultRowTwips;
}

int CellGrid::rowHeight(int r) const
{
    if (r == -1)
        r = 0;
    if (r < 0 || r >= m_rows)
        return 0;
    const int h = m_rowHeight[std::size_t(r)];
    return h < 0 ? defaultRowHeight() : h;
}

void CellGrid::setRowHeight(int r, int twips)
{
    if (twips < -1)
        twips = -1;
    if (r == -1)
        std::fill(m_rowHeight.begin(), m_rowHeight.end(), twips);
    else if (r >= 0 && r < m_rows)
        m_rowHeight[std::size_t(r)] = twips;
    else
        return;
    layOutLater();
}

bool CellGrid::colHidden(int c) const
{
    return c >= 0 && c < m_cols && m_colHidden[std::size_t(c)];
}

void CellGrid::setColHidden(int c, bool hidden)
{
    if (c == -1)
        std::fill(m_colHidden.begin(), m_colHidden.end(), char(hidden));
    else if (c >= 0 && c < m_cols)
        m_colHidden[std::size_t(c)] = hidden;
    else
        return;
    layOutLater();
}

bool CellGrid::rowHidden(int r) const
{
    return r >= 0 && r < m_rows && m_rowHidden[std::size_t(r)];
}

void CellGrid::setRowHidden(int r, bool hidden)
{
    if (r == -1)
        std::fill(m_rowHidden.begin(), m_rowHidden.end(), char(hidden));
    else if (r >= 0 && r < m_rows)
        m_rowHidden[std::size_t(r)] = hidden;
    else
        return;
    layOutLater();
}

int CellGrid::colPos(int c) const
{
    if (c < 0 || c >= m_cols)
        return 0;
    long long t = 0;
    if (c < m_fixedCols || c >= m_leftCol) {
        for (int i = 0; i < c; ++i)
            if (i < m_fixedCols || i >= m_leftCol)
                t += m_colHidden[std::size_t(i)] ? 0 : colWidth(i);
    } else {
        for (int i = 0; i < m_fixedCols; ++i)
            t += m_colHidden[std::size_t(i)] ? 0 : colWidth(i);
        for (int i = c; i < m_leftCol; ++i)
            t -= m_colHidden[std::size_t(i)] ? 0 : colWidth(i);
    }
    return int(t);
}

int CellGrid::rowPos(int r) const
{
    if (r < 0 || r >= m_rows)
        return 0;
    long long t = 0;
    if (r < m_fixedRows || r >= m_topRow) {
        for (int i = 0; i < r; ++i)
            if (i < m_fixedRows || i >= m_topRow)
                t += m_rowHidden[std::size_t(i)] ? 0 : rowHeight(i);
    } else {
        for (int i = 0; i < m_fixedRows; ++i)
            t += m_rowHidden[std::size_t(i)] ? 0 : rowHeight(i);
        for (int i = r; i < m_topRow; ++i)
            t -= m_rowHidden[std::size_t(i)] ? 0 : rowHeight(i);
    }
    return int(t);
}

CellGrid::Alignment CellGrid::colAlignment(int c) const
{
    if (c == -1)
        c = 0;
    return c >= 0 && c < m_cols ? Alignment(m_colAlign[std::size_t(c)]) : Alignment::General;
}

void CellGrid::setColAlignment(int c, Alignment alignment)
{
    if (c == -1)
        std::fill(m_colAlign.begin(), m_colAlign.end(), std::int8_t(alignment));
    else if (c >= 0 && c < m_cols)
        m_colAlign[std::size_t(c)] = std::int8_t(alignment);
    else
        return;
    viewport()->update();
    syncEditorLook();
}

void CellGrid::setFontName(const QString &designFace)
{
    if (designFace == m_fontFace)
        return;
    m_fontFace = designFace;
    m_fontCache.clear();
    m_defaultRowTwips = -1;
    layOutLater();
    syncEditorLook();
}

void CellGrid::setFontSize(double points)
{
    if (points <= 0 || points == m_fontSize)
        return;
    m_fontSize = points;
    m_defaultRowTwips = -1;
    layOutLater();
    syncEditorLook();
}

void CellGrid::setFontBold(bool bold)
{
    if (bold == m_fontBold)
        return;
    m_fontBold = bold;
    m_defaultRowTwips = -1;
    layOutLater();
    syncEditorLook();
}

quint32 CellGrid::fontKey(double points, bool bold, bool underline)
{
    // Quarter points are fine enough for every size the screens use.
    return (quint32(std::max(0.0, points) * 4 + 0.5) << 2) | (bold ? 1u : 0u) | (underline ? 2u : 0u);
}

quint32 CellGrid::cellFontKey(const Cell *cell) const
{
    const double size = cell->fontSize > 0 ? double(cell->fontSize) : m_fontSize;
    const bool bold = (cell->flags & BoldSet) ? bool(cell->flags & BoldOn) : m_fontBold;
    const bool underline = (cell->flags & UnderlineSet) && (cell->flags & UnderlineOn);
    return fontKey(size, bold, underline);
}

const QFont &CellGrid::fontFor(double points, bool bold, bool underline) const
{
    const quint32 k = fontKey(points, bold, underline);
    auto it = m_fontCache.find(k);
    if (it == m_fontCache.end())
        it = m_fontCache.insert(k, tav::font(m_fontFace, points, bold, underline));
    return *it;
}

const QFont &CellGrid::cellFont(const Cell *cell) const
{
    const double size = cell->fontSize > 0 ? double(cell->fontSize) : m_fontSize;
    const bool bold = (cell->flags & BoldSet) ? bool(cell->flags & BoldOn) : m_fontBold;
    const bool underline = (cell->flags & UnderlineSet) && (cell->flags & UnderlineOn);
    return fontFor(size, bold, underline);
}

// ==================================================================== merging

void CellGrid::setMergeCells(MergeCells mode)
{
    m_mergeCells = mode;
    viewport()->update();
}

bool CellGrid::mergeRow(int r) const
{
    return r >= 0 && r < m_rows && m_mergeRow[std::size_t(r)];
}

void CellGrid::setMergeRow(int r, bool merge)
{
    if (r == -1)
        std::fill(m_mergeRow.begin(), m_mergeRow.end(), char(merge));
    else if (r >= 0 && r < m_rows)
        m_mergeRow[std::size_t(r)] = merge;
    viewport()->update();
}

bool CellGrid::mergeCol(int c) const
{
    return c >= 0 && c < m_cols && m_mergeCol[std::size_t(c)];
}

void CellGrid::setMergeCol(int c, bool merge)
{
    if (c == -1)
        std::fill(m_mergeCol.begin(), m_mergeCol.end(), char(merge));
    else if (c >= 0 && c < m_cols)
        m_mergeCol[std::size_t(c)] = merge;
    viewport()->update();
}

bool CellGrid::mergesAcross(int r) const
{
    return (m_mergeCells == MergeCells::Free || m_mergeCells == MergeCells::RowsOnly
            || m_mergeCells == MergeCells::RowsAndCols)
           && m_mergeRow[std::size_t(r)];
}

bool CellGrid::mergesDown(int c) const
{
    return (m_mergeCells == MergeCells::Free || m_mergeCells == MergeCells::ColsOnly
            || m_mergeCells == MergeCells::RowsAndCols)
           && m_mergeCol[std::size_t(c)];
}

// Two neighbouring cells show as one when their texts are equal and not empty
// (an empty cell is never merged: a blank is written where cells must join).
bool CellGrid::mergeable(int r1, int c1, int r2, int c2) const
{
    if (isFixedCell(r1, c1) != isFixedCell(r2, c2))
        return false;
    if ((r1 < m_fixedRows) != (r2 < m_fixedRows) || (c1 < m_fixedCols) != (c2 < m_fixedCols))
        return false;
    const QString &a = cellAt(r1, c1)->text;
    return !a.isEmpty() && a == cellAt(r2, c2)->text;
}

void CellGrid::horizontalRun(int r, int c, int &c1, int &c2) const
{
    c1 = c2 = c;
    if (!mergesAcross(r))
        return;
    while (c1 > 0 && mergeable(r, c1 - 1, r, c1))
        --c1;
    while (c2 + 1 < m_cols && mergeable(r, c2, r, c2 + 1))
        ++c2;
}

CellGrid::Range CellGrid::mergedRange(int r, int c) const
{
    Range rg{r, c, r, c};
    if (m_mergeCells == MergeCells::Never)
        return rg;
    horizontalRun(r, c, rg.c1, rg.c2);
    if (rg.c1 != rg.c2 || !mergesDown(c))
        return rg;
    // Down a flagged column, through cells that do not merge across.
    const auto single = [this](int rr, int cc) {
        int a, b;
        horizontalRun(rr, cc, a, b);
        return a == b;
    };
    while (rg.r1 > 0 && mergeable(rg.r1 - 1, c, rg.r1, c) && single(rg.r1 - 1, c))
        --rg.r1;
    while (rg.r2 + 1 < m_rows && mergeable(rg.r2, c, rg.r2 + 1, c) && single(rg.r2 + 1, c))
        ++rg.r2;
    return rg;
}

// ================================================================= selection

void CellGrid::select(int r, int c)
{
    select(r, c, r, c);
}

void CellGrid::select(int r1, int c1, int r2, int c2)
{
    if (!inGrid(r1, c1))
        return;
    r2 = std::clamp(r2, 0, m_rows - 1);
    c2 = std::clamp(c2, 0, m_cols - 1);
    if (r1 == m_row && c1 == m_col) {
        setSelection(r1, c1, r2, c2);
        return;
    }
    moveCursor(r1, c1, r2, c2);
}

// A new selection without a cursor move: the cells of the old and of the new
// selection are repainted.
void CellGrid::setSelection(int r1, int c1, int r2, int c2)
{
    updateCellArea(std::min(m_selR1, m_selR2), std::min(m_selC1, m_selC2), std::max(m_selR1, m_selR2),
                   std::max(m_selC1, m_selC2));
    m_selR1 = r1;
    m_selC1 = c1;
    m_selR2 = r2;
    m_selC2 = c2;
    updateCellArea(std::min(r1, r2), std::min(c1, c2), std::max(r1, r2), std::max(c1, c2));
}

// ===================================================================== layout

void CellGrid::layOutLater()
{
    // While the grid is not redrawn, a batch of changes to its shape, fonts
    // and sizes is laid out once (a window building its grids sets them one
    // after another, and each layout measures the default font).
    if (m_redraw)
        relayout();
    else
        m_layoutPending = true;
}

void CellGrid::relayout(bool emitScroll)
{
    m_layoutPending = false;
    const int defRow = defaultRowHeight();
    m_colX.resize(std::size_t(m_cols) + 1);
    m_rowY.resize(std::size_t(m_rows) + 1);
    // Positions come from the summed twips, so the whole table is exactly as
    // wide as its twips say, whatever the single columns round to.
    long long acc = 0;
    m_colX[0] = 0;
    for (int c = 0; c < m_cols; ++c) {
        if (!m_colHidden[std::size_t(c)]) {
            const int w = m_colWidth[std::size_t(c)];
            acc += w < 0 ? DefaultColWidth : w;
        }
        m_colX[std::size_t(c) + 1] = nearestInt(double(acc) / TwipsPerPixel);
    }
    acc = 0;
    m_rowY[0] = 0;
    for (int r = 0; r < m_rows; ++r) {
        if (!m_rowHidden[std::size_t(r)]) {
            const int h = m_rowHeight[std::size_t(r)];
            acc += h < 0 ? defRow : h;
        }
        m_rowY[std::size_t(r) + 1] = nearestInt(double(acc) / TwipsPerPixel);
    }

    // The viewport: our own size less the frame and the scroll bars needed.
    // Computed here rather than read from the viewport, which a hidden grid
    // does not resize until it is shown.
    const int fw = frameWidth();
    const int w = std::max(0, width() - 2 * fw), h = std::max(0, height() - 2 * fw);
    const int vExt = verticalScrollBar()->sizeHint().width();
    const int hExt = horizontalScrollBar()->sizeHint().height();
    const bool allowV = m_scrollBars == ScrollBars::Vertical || m_scrollBars == ScrollBars::Both;
    const bool allowH = m_scrollBars == ScrollBars::Horizontal || m_scrollBars == ScrollBars::Both;
    bool needV = allowV && maxTopFor(h) > firstScrollRow();
    bool needH = allowH && maxLeftFor(w - (needV ? vExt : 0)) > firstScrollCol();
    if (needH && allowV && !needV)
        needV = maxTopFor(h - hExt) > firstScrollRow();
    m_viewW = std::max(0, w - (needV ? vExt : 0));
    m_viewH = std::max(0, h - (needH ? hExt : 0));
    m_needV = needV;
    m_needH = needH;
    m_maxTop = maxTopFor(m_viewH);
    m_maxLeft = maxLeftFor(m_viewW);

    m_syncingBars = true;
    const auto policy = [](bool on) { return on ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff; };
    if (verticalScrollBarPolicy() != policy(needV))
        setVerticalScrollBarPolicy(policy(needV));
    if (horizontalScrollBarPolicy() != policy(needH))
        setHorizontalScrollBarPolicy(policy(needH));
    m_syncingBars = false;

    const int top = std::clamp(m_topRow, firstScrollRow(), std::max(firstScrollRow(), m_maxTop));
    const int left = std::clamp(m_leftCol, firstScrollCol(), std::max(firstScrollCol(), m_maxLeft));
    if (top != m_topRow || left != m_leftCol) {
        if (emitScroll) {
            if (setScrollPosition(top, left))
                return;
        } else {
            m_topRow = top;
            m_leftCol = left;
        }
    }
    syncScrollBars();
    placeEditor();
    viewport()->update();
}

int CellGrid::firstScrollRow() const
{
    return std::min(m_fixedRows, std::max(0, m_rows - 1));
}

int CellGrid::firstScrollCol() const
{
    return std::min(m_fixedCols, std::max(0, m_cols - 1));
}

int CellGrid::lastScrollRow() const
{
    return m_rows - 1;
}

int CellGrid::lastScrollCol() const
{
    return m_cols - 1;
}

// The last top row: the first one from which all the remaining rows fit.
int CellGrid::maxTopFor(int viewHeight) const
{
    if (m_rows <= m_fixedRows)
        return firstScrollRow();
    const int avail = viewHeight - fixedHeightPx();
    const int need = rowY(m_rows) - avail;
    const auto first = m_rowY.begin() + m_fixedRows;
    const auto last = m_rowY.begin() + m_rows; // m_rows - 1 at most
    int t = int(std::lower_bound(first, last, need) - m_rowY.begin());
    t = std::min(t, m_rows - 1);
    // A last row taller than the view still gets a top of its own.
    return std::max(t, m_fixedRows);
}

int CellGrid::maxLeftFor(int viewWidth) const
{
    if (m_cols <= m_fixedCols)
        return firstScrollCol();
    const int avail = viewWidth - fixedWidthPx();
    const int need = colX(m_cols) - avail;
    const auto first = m_colX.begin() + m_fixedCols;
    const auto last = m_colX.begin() + m_cols;
    int t = int(std::lower_bound(first, last, need) - m_colX.begin());
    t = std::min(t, m_cols - 1);
    return std::max(t, m_fixedCols);
}

void CellGrid::syncScrollBars()
{
    ensureLayout();
    m_syncingBars = true;
    QScrollBar *v = verticalScrollBar();
    v->setRange(firstScrollRow(), std::max(firstScrollRow(), m_maxTop));
    v->setPageStep(pageRows());
    v->setValue(m_topRow);
    QScrollBar *hb = horizontalScrollBar();
    hb->setRange(firstScrollCol(), std::max(firstScrollCol(), m_maxLeft));
    int cols = 0;
    for (int c = m_leftCol; c < m_cols && viewXEnd(c) <= m_viewW; ++c)
        if (!m_colHidden[std::size_t(c)])
            ++cols;
    hb->setPageStep(std::max(1, cols - 1));
    hb->setValue(m_leftCol);
    m_syncingBars = false;
}

// Page Up / Page Down and the scroll bar's page: the rows that fit the view
// below the fixed rows, less one. The rows are measured by their own twips,
// rounded to pixels once: where a row's edges fall in whole pixels depends on
// the scroll offset, and a page counted that way would change from one offset
// to the next (a table sized to hold exactly one page of rows would page by a
// row less at some offsets).
int CellGrid::pageRows() const
{
    ensureLayout();
    long long twips = 0;
    for (int r = 0; r < m_fixedRows; ++r)
        if (!m_rowHidden[std::size_t(r)])
            twips += rowHeight(r);
    int n = 0;
    for (int r = m_topRow; r < m_rows; ++r) {
        if (m_rowHidden[std::size_t(r)])
            continue;
        twips += rowHeight(r);
        if (nearestInt(twipsToPixels(double(twips))) > m_viewH)
            break;
        ++n;
    }
    return std::max(1, n - 1);
}

int CellGrid::viewX(int c) const
{
    if (c < m_fixedCols)
        return colX(c);
    return fixedWidthPx() + colX(c) - colX(m_leftCol);
}

int CellGrid::viewY(int r) const
{
    if (r < m_fixedRows)
        return rowY(r);
    return fixedHeightPx() + rowY(r) - rowY(m_topRow);
}

// The right edge of column c and the bottom edge of row r, placed as their
// own part of the view is: the last fixed column ends where the fixed part
// ends, whatever column the scrolling part begins with.
int CellGrid::viewXEnd(int c) const
{
    if (c < m_fixedCols)
        return colX(c + 1);
    return fixedWidthPx() + colX(c + 1) - colX(m_leftCol);
}

int CellGrid::viewYEnd(int r) const
{
    if (r < m_fixedRows)
        return rowY(r + 1);
    return fixedHeightPx() + rowY(r + 1) - rowY(m_topRow);
}

QRect CellGrid::viewRect(const Range &rg) const
{
    const int x1 = viewX(rg.c1), x2 = viewXEnd(rg.c2);
    const int y1 = viewY(rg.r1), y2 = viewYEnd(rg.r2);
    return QRect(x1, y1, x2 - x1, y2 - y1);
}

int CellGrid::bottomRow() const
{
    ensureLayout();
    int last = m_topRow;
    for (int r = m_topRow; r < m_rows && viewY(r) < m_viewH; ++r)
        last = r;
    return last;
}

void CellGrid::hitTest(const QPoint &p, int &r, int &c) const
{
    ensureLayout();
    r = c = -1;
    if (p.x() < 0 || p.y() < 0 || p.x() >= m_viewW || p.y() >= m_viewH)
        return;
    const auto find = [](const std::vector<int> &pos, int from, int to, int v) {
        // The last index in [from, to) whose start is <= v and whose end is > v.
        auto it = std::upper_bound(pos.begin() + from, pos.begin() + to, v);
        const int i = int(it - pos.begin()) - 1;
        if (i < from || i >= to - 1)
            return -1;
        return pos[std::size_t(i) + 1] > v ? i : -1;
    };
    if (p.x() < fixedWidthPx())
        c = find(m_colX, 0, m_fixedCols + 1, p.x());
    else
        c = find(m_colX, m_leftCol, m_cols + 1, p.x() - fixedWidthPx() + colX(m_leftCol));
    if (p.y() < fixedHeightPx())
        r = find(m_rowY, 0, m_fixedRows + 1, p.y());
    else
        r = find(m_rowY, m_topRow, m_rows + 1, p.y() - fixedHeightPx() + rowY(m_topRow));
    if (r < 0 || c < 0)
        r = c = -1;
}

int CellGrid::nextVisibleRow(int r, int step) const
{
    for (int i = r + step; i >= m_fixedRows && i < m_rows; i += step)
        if (!m_rowHidden[std::size_t(i)])
            return i;
    return -1;
}

int CellGrid::nextVisibleCol(int c, int step) const
{
    for (int i = c + step; i >= m_fixedCols && i < m_cols; i += step)
        if (!m_colHidden[std::size_t(i)])
            return i;
    return -1;
}

// ======================================================= cursor and scrolling

bool CellGrid::moveCursor(int r, int c, int selR2, int selC2)
{
    if (!inGrid(r, c))
        return false;
    if (r == m_row && c == m_col) {
        setSelection(r, c, selR2, selC2);
        return false;
    }
    QPointer<CellGrid> self(this);
    // What a paste typed so far is heard before the cursor starts to move.
    settleTypedRun();
    if (!self)
        return false;
    bool cancel = false;
    emit beforeRowColChange(m_row, m_col, r, c, cancel);
    if (!self)
        return false;
    if (cancel) {
        // The cursor stays; a selection asked for still takes effect, so that
        // what is done to "the selection" next acts on the cells meant.
        if (selR2 != r || selC2 != c)
            setSelection(r, c, selR2, selC2);
        return false;
    }
    const int oldR = m_row, oldC = m_col;
    if (oldR == r && oldC == c) // a handler already moved it there
        return true;
    // The editor's text is already in its cell; the editor ends with the move.
    if (isEditing())
        closeEditor();
    updateCellArea(oldR, oldC, oldR, oldC);
    updateCellArea(std::min(m_selR1, m_selR2), std::min(m_selC1, m_selC2),
                   std::max(m_selR1, m_selR2), std::max(m_selC1, m_selC2));
    m_row = r;
    m_col = c;
    m_selR1 = r;
    m_selC1 = c;
    m_selR2 = selR2;
    m_selC2 = selC2;
    updateCellArea(std::min(r, selR2), std::min(c, selC2), std::max(r, selR2), std::max(c, selC2));
    emit afterRowColChange(oldR, oldC, r, c);
    return true;
}

void CellGrid::setRow(int r)
{
    if (r >= 0 && r < m_rows)
        moveCursor(r, m_col, r, m_col);
}

void CellGrid::setCol(int c)
{
    if (c >= 0 && c < m_cols)
        moveCursor(m_row, c, m_row, c);
}

// Sets the first row and column shown and raises afterScroll when either
// changed. Returns true when a handler destroyed the grid.
bool CellGrid::setScrollPosition(int top, int left)
{
    ensureLayout();
    top = std::clamp(top, firstScrollRow(), std::max(firstScrollRow(), m_maxTop));
    left = std::clamp(left, firstScrollCol(), std::max(firstScrollCol(), m_maxLeft));
    if (top == m_topRow && left == m_leftCol)
        return false;
    const int oldTop = m_topRow, oldLeft = m_leftCol;
    // Row and column positions are whole pixels from the sheet's start, so
    // every scrolled cell moves by the same amount: what is shown moves, and
    // only what the move uncovers is painted. (Not under a shown editor: its
    // own move would copy what the scroll put where it was.)
    const int dy = rowY(oldTop) - rowY(top), dx = colX(oldLeft) - colX(left);
    m_topRow = top;
    m_leftCol = left;
    syncScrollBars();
    const int fixedH = fixedHeightPx(), fixedW = fixedWidthPx();
    const bool editorShown = m_editor && !m_editor->isHidden();
    if (!editorShown && dx == 0 && dy != 0 && fixedH < m_viewH)
        viewport()->scroll(0, dy, QRect(0, fixedH, m_viewW, m_viewH - fixedH));
    else if (!editorShown && dy == 0 && dx != 0 && fixedW < m_viewW)
        viewport()->scroll(dx, 0, QRect(fixedW, 0, m_viewW - fixedW, m_viewH));
    else
        viewport()->update();
    placeEditor();
    QPointer<CellGrid> self(this);
    emit afterScroll(oldTop, oldLeft, top, left);
    return !self;
}

void CellGrid::setTopRow(int r)
{
    setScrollPosition(r, m_leftCol);
}

void CellGrid::setLeftCol(int c)
{
    setScrollPosition(m_topRow, c);
}

void CellGrid::showCell(int r, int c)
{
    ensureLayout();
    if (!inGrid(r, c))
        return;
    int top = m_topRow, left = m_leftCol;
    if (r >= m_fixedRows) {
        const int avail = m_viewH - fixedHeightPx();
        if (r < m_topRow)
            top = r;
        else if (rowY(r + 1) - rowY(m_topRow) > avail) {
            // The least top from which row r fits (or r itself when too tall).
            const int need = rowY(r + 1) - avail;
            top = int(std::lower_bound(m_rowY.begin() + m_fixedRows, m_rowY.begin() + r, need)
                      - m_rowY.begin());
            top = std::min(top, r);
        }
    }
    if (c >= m_fixedCols) {
        const int avail = m_viewW - fixedWidthPx();
        if (c < m_leftCol)
            left = c;
        else if (colX(c + 1) - colX(m_leftCol) > avail) {
            const int need = colX(c + 1) - avail;
            left = int(std::lower_bound(m_colX.begin() + m_fixedCols, m_colX.begin() + c, need)
                       - m_colX.begin());
            left = std::min(left, c);
        }
    }
    setScrollPosition(top, left);
}

void CellGrid::updateCellArea(int r1, int c1, int r2, int c2, bool textChanged)
{
    ensureLayout();
    if (!m_redraw || m_rows == 0 || m_cols == 0)
        return;
    r1 = std::clamp(r1, 0, m_rows - 1);
    r2 = std::clamp(r2, 0, m_rows - 1);
    c1 = std::clamp(c1, 0, m_cols - 1);
    c2 = std::clamp(c2, 0, m_cols - 1);
    const QRect view(0, 0, m_viewW, m_viewH);
    QRegion region;
    // The cells of a range as shown; fixed and scrolling parts are placed apart.
    const auto add = [&](int ra, int rb, int ca, int cb) {
        const int fr = m_fixedRows, fc = m_fixedCols;
        const auto part = [&](int pa, int pb, int qa, int qb) {
            if (pa > pb || qa > qb)
                return;
            const QRect r = viewRect({pa, qa, pb, qb}).intersected(view);
            if (!r.isEmpty())
                region += r;
        };
        part(ra, std::min(rb, fr - 1), ca, std::min(cb, fc - 1));
        part(ra, std::min(rb, fr - 1), std::max(ca, fc), cb);
        part(std::max(ra, fr), rb, ca, std::min(cb, fc - 1));
        part(std::max(ra, fr), rb, std::max(ca, fc), cb);
    };
    add(r1, r2, c1, c2);
    // A cell shows merged with its neighbours only along a row or a column
    // flagged for merging, so only those can show the change elsewhere. A new
    // format shows over the merged cells the range's cells belong to: along a
    // flagged row the runs from the range's first to its last column, down a
    // flagged column the runs from its first to its last row. A new text can
    // join or split cells: the whole of a flagged row or column, and in a
    // flagged row it can also change how the flagged columns merge down.
    if (m_mergeCells != MergeCells::Never) {
        bool textInFlaggedRow = false;
        for (int r = r1; r <= r2; ++r) {
            if (!mergesAcross(r))
                continue;
            if (textChanged) {
                add(r, r, 0, m_cols - 1);
                textInFlaggedRow = true;
            } else {
                int a, b, unused;
                horizontalRun(r, c1, a, unused);
                horizontalRun(r, c2, unused, b);
                add(r, r, a, b);
            }
        }
        for (int c = c1; c <= c2; ++c) {
            if (!mergesDown(c))
                continue;
            if (textChanged)
                add(0, m_rows - 1, c, c);
            else
                add(mergedRange(r1, c).r1, mergedRange(r2, c).r2, c, c);
        }
        if (textInFlaggedRow)
            for (int c = 0; c < m_cols; ++c)
                if (mergesDown(c))
                    add(0, m_rows - 1, c, c);
    }
    if (!region.isEmpty())
        viewport()->update(region);
}

// ================================================================== colours

void CellGrid::setBackColor(const QColor &c)
{
    m_backColor = c;
    viewport()->update();
    syncEditorLook();
}

void CellGrid::setForeColor(const QColor &c)
{
    m_foreColor = c;
    viewport()->update();
    syncEditorLook();
}

void CellGrid::setBackColorFixed(const QColor &c)
{
    m_backColorFixed = c;
    viewport()->update();
}

void CellGrid::setForeColorFixed(const QColor &c)
{
    m_foreColorFixed = c;
    viewport()->update();
}

void CellGrid::setBackColorSel(const QColor &c)
{
    m_backColorSel = c;
    viewport()->update();
}

void CellGrid::setForeColorSel(const QColor &c)
{
    m_foreColorSel = c;
    viewport()->update();
}

void CellGrid::setBackColorBkg(const QColor &c)
{
    m_backColorBkg = c;
    viewport()->update();
}

void CellGrid::setSheetBorder(const QColor &c)
{
    m_sheetBorder = c;
    viewport()->update();
}

void CellGrid::setGridColor(const QColor &c)
{
    m_gridColor = c;
    viewport()->update();
}

void CellGrid::setGridColorFixed(const QColor &c)
{
    m_gridColorFixed = c;
    viewport()->update();
}

// ================================================================ behaviour

void CellGrid::setGridLines(GridLines style)
{
    m_gridLines = style;
    viewport()->update();
}

void CellGrid::setGridLinesFixed(GridLines style)
{
    m_gridLinesFixed = style;
    viewport()->update();
}

void CellGrid::setHighLight(HighLight mode)
{
    m_highLight = mode;
    viewport()->update();
}

void CellGrid::setFocusRect(FocusRect style)
{
    m_focusRect = style;
    viewport()->update();
}

void CellGrid::setWordWrap(bool wrap)
{
    m_wordWrap = wrap;
    viewport()->update();
}

void CellGrid::setScrollBars(ScrollBars mode)
{
    m_scrollBars = mode;
    layOutLater();
}

void CellGrid::setBorderStyle(BorderStyle style)
{
    m_borderStyle = style;
    if (m_borderStyle != BorderStyle::None) {
        setFrameStyle(QFrame::Box | QFrame::Plain);
        setLineWidth(1);
        QPalette pal = palette();
        pal.setColor(QPalette::WindowText, QColor(0x64, 0x64, 0x64));
        setPalette(pal);
    } else {
        setFrameStyle(QFrame::NoFrame);
    }
    layOutLater();
}

void CellGrid::setRedraw(bool on)
{
    if (on == m_redraw)
        return;
    m_redraw = on;
    viewport()->setUpdatesEnabled(on);
    if (on) {
        ensureLayout();
        viewport()->update();
    }
}

// ================================================================== control

void CellGrid::moveTo(double left, double top, double width, double height)
{
    setGeometry(nearestInt(left), nearestInt(top), std::max(0, nearestInt(width)),
                std::max(0, nearestInt(height)));
}

void CellGrid::setWidth(double width)
{
    resize(std::max(0, nearestInt(width)), height());
}

void CellGrid::setHeight(double height)
{
    resize(width(), std::max(0, nearestInt(height)));
}

void CellGrid::resizeEvent(QResizeEvent *e)
{
    QAbstractScrollArea::resizeEvent(e);
    relayout();
}

void CellGrid::scrollContentsBy(int, int)
{
    // A scroll bar moved (by the user, or by a wheel turn): follow it.
    if (m_syncingBars)
        return;
    setScrollPosition(verticalScrollBar()->value(), horizontalScrollBar()->value());
}

void CellGrid::changeEvent(QEvent *e)
{
    QAbstractScrollArea::changeEvent(e);
    if (e->type() == QEvent::FontChange || e->type() == QEvent::StyleChange)
        relayout(false);
}

} // namespace tav
