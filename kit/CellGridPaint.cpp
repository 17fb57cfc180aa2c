// CellGrid: painting and automatic sizing.
//
// Only the rows and columns in view are painted. The view has four parts (fixed
// corner, fixed rows, fixed columns, scrolling cells), each clipped on its own.
// A merged range is painted once, as one cell; grid lines and borders lie
// inside the cells they belong to (a cell's grid lines are its right and
// bottom pixel), so sizes never depend on the lines shown.

#include "kit/CellGrid.h"

#include <QHash>

#include "platform/Rounding.h"
#include "platform/Twips.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPainter>
#include <QSet>

#include <algorithm>

namespace tav {

namespace {

constexpr int TextPadding = 2; // pixels left and right of a cell's text

// Where a picture of size s goes in rect r for a picture alignment.
QRect pictureRect(const QRect &r, const QSize &s, int align)
{
    if (align == int(CellGrid::Alignment::Stretch))
        return r;
    int x = r.left(), y = r.top();
    const int h = align / 3; // 0 left, 1 centre, 2 right
    const int v = align % 3; // 0 top, 1 centre, 2 bottom
    if (h == 1)
        x = r.left() + (r.width() - s.width()) / 2;
    else if (h == 2)
        x = r.right() + 1 - s.width();
    if (v == 1)
        y = r.top() + (r.height() - s.height()) / 2;
    else if (v == 2)
        y = r.bottom() + 1 - s.height();
    return QRect(QPoint(x, y), s);
}

} // namespace

bool CellGrid::verticalLines(GridLines style)
{
    return style != GridLines::None && style != GridLines::Horizontal && style != GridLines::SkipVertical;
}

bool CellGrid::horizontalLines(GridLines style)
{
    return style != GridLines::None && style != GridLines::Vertical && style != GridLines::SkipHorizontal;
}

Qt::Alignment CellGrid::textAlignment(int a, const QString &text)
{
    if (a == int(Alignment::General)) {
        bool number = false;
        text.toDouble(&number);
        a = int(number ? Alignment::RightCenter : Alignment::LeftCenter);
    }
    Qt::Alignment al = a <= 2 ? Qt::AlignLeft : a <= 5 ? Qt::AlignHCenter : Qt::AlignRight;
    al |= (a % 3 == 0) ? Qt::AlignTop : (a % 3 == 1) ? Qt::AlignVCenter : Qt::AlignBottom;
    return al;
}

void CellGrid::paintEvent(QPaintEvent *e)
{
    QPainter p(viewport());
    paintGrid(p, e->region());
}

// The first index in [from, to) whose extent ends after pixel v, for the
// positions `pos` (pos[i] the start of index i, pos[i + 1] its end) shown
// shifted by `offset`; `to` when none does.
static int firstEndingAfter(const std::vector<int> &pos, int from, int to, int offset, int v)
{
    const auto it = std::upper_bound(pos.begin() + from + 1, pos.begin() + to + 1, v - offset);
    return int(it - pos.begin()) - 1;
}

// Paints the cells that reach into the dirty region, and only those: a
// changed cell costs the painting of that cell, wherever the region's other
// parts lie.
void CellGrid::paintGrid(QPainter &p, const QRegion &dirty)
{
    const QRect view(0, 0, viewport()->width(), viewport()->height());
    // The area beyond the cells.
    const int sheetRight = std::min(view.width(), m_cols > 0 ? viewXEnd(m_cols - 1) : 0);
    const int sheetBottom = std::min(view.height(), m_rows > 0 ? viewYEnd(m_rows - 1) : 0);
    if (sheetRight < view.width())
        p.fillRect(QRect(sheetRight, 0, view.width() - sheetRight, view.height()), m_backColorBkg);
    if (sheetBottom < view.height())
        p.fillRect(QRect(0, sheetBottom, sheetRight, view.height() - sheetBottom), m_backColorBkg);
    if (m_rows == 0 || m_cols == 0)
        return;

    // Rows and columns in view, part by part.
    struct Part { int from, to; int start, end; }; // indices [from, to), pixels [start, end)
    const Part rowParts[2] = {{0, m_fixedRows, 0, fixedHeightPx()},
                              {m_topRow, m_rows, fixedHeightPx(), view.height()}};
    const Part colParts[2] = {{0, m_fixedCols, 0, fixedWidthPx()},
                              {m_leftCol, m_cols, fixedWidthPx(), view.width()}};

    // Each rectangle of the dirty region on its own: the cells painted are
    // those that reach into it, each clipped to it.
    QSet<quint32> done; // merged ranges already painted into this rectangle
    for (const QRect &clip : dirty) {
        done.clear();
        for (const Part &rp : rowParts) {
            for (const Part &cp : colParts) {
                QRect region(cp.start, rp.start, cp.end - cp.start, rp.end - rp.start);
                region = region.intersected(view);
                const QRect area = region.intersected(clip);
                if (area.isEmpty() || rp.from >= rp.to || cp.from >= cp.to)
                    continue;
                p.save();
                p.setClipRect(area);
                // A merged range that begins before the first row or column
                // painted is found from its cells in view, as one scrolled
                // partly away is.
                const int r0 =
                    firstEndingAfter(m_rowY, rp.from, rp.to, viewY(rp.from) - rowY(rp.from), area.top());
                const int c0 =
                    firstEndingAfter(m_colX, cp.from, cp.to, viewX(cp.from) - colX(cp.from), area.left());
                for (int r = r0; r < rp.to; ++r) {
                    const int y = viewY(r);
                    if (y >= area.bottom() + 1)
                        break;
                    if (m_rowHidden[std::size_t(r)])
                        continue;
                    for (int c = c0; c < cp.to; ++c) {
                        const int x = viewX(c);
                        if (x >= area.right() + 1)
                            break;
                        if (m_colHidden[std::size_t(c)])
                            continue;
                        Range rg{r, c, r, c};
                        if (m_mergeCells != MergeCells::Never
                            && (m_mergeRow[std::size_t(r)] || m_mergeCol[std::size_t(c)])) {
                            rg = mergedRange(r, c);
                            if (rg.r1 != rg.r2 || rg.c1 != rg.c2) {
                                const quint32 k = key(rg.r1, rg.c1);
                                if (done.contains(k))
                                    continue;
                                done.insert(k);
                            }
                        }
                        paintRange(p, rg, viewRect(rg), region);
                    }
                }
                p.restore();
            }
        }
    }

    // The sheet's border: a line along its right and bottom edges.
    if (m_sheetBorder.isValid()) {
        const int right = viewXEnd(m_cols - 1), bottom = viewYEnd(m_rows - 1);
        if (right < view.width())
            p.fillRect(QRect(right, 0, 1, std::min(bottom + 1, view.height())), m_sheetBorder);
        if (bottom < view.height())
            p.fillRect(QRect(0, bottom, std::min(right + 1, view.width()), 1), m_sheetBorder);
    }
}

void CellGrid::paintRange(QPainter &p, const Range &rg, const QRect &rect, const QRect &)
{
    const int r = rg.r1, c = rg.c1;
    const Cell *cell = cellAt(r, c);
    const bool fixed = isFixedCell(r, c);

    // Colours: the selection's when highlighted, else the cell's own or the grid's.
    QColor back, fore;
    bool selected = false;
    if (!fixed && m_highLight != HighLight::Never
        && (m_highLight == HighLight::Always || m_focusWithin)) {
        const int sr1 = std::min(m_selR1, m_selR2), sr2 = std::max(m_selR1, m_selR2);
        const int sc1 = std::min(m_selC1, m_selC2), sc2 = std::max(m_selC1, m_selC2);
        selected = rg.r1 <= sr2 && rg.r2 >= sr1 && rg.c1 <= sc2 && rg.c2 >= sc1;
    }
    if (selected) {
        back = m_backColorSel;
        fore = m_foreColorSel;
    } else {
        back = (cell->flags & HasBack) ? QColor::fromRgb(cell->back) : (fixed ? m_backColorFixed : m_backColor);
        fore = (cell->flags & HasFore) ? QColor::fromRgb(cell->fore) : (fixed ? m_foreColorFixed : m_foreColor);
    }
    p.fillRect(rect, back);

    const GridLines lines = fixed ? m_gridLinesFixed : m_gridLines;
    const bool vLine = verticalLines(lines), hLine = horizontalLines(lines);
    QRect content = rect.adjusted(0, 0, vLine ? -1 : 0, hLine ? -1 : 0);

    // The text of a cell under the shown editor is the editor's to show.
    const bool editingHere = m_editRow >= rg.r1 && m_editRow <= rg.r2 && m_editCol >= rg.c1 && m_editCol <= rg.c2
                             && m_editor && !m_editor->isHidden();

    // Picture, over the text or beside it.
    QRect textRect = content.adjusted(TextPadding, 0, -TextPadding, 0);
    if (cell->flags & HasPicture) {
        const QPixmap pm = m_pictures.value(key(r, c));
        if (!pm.isNull()) {
            const int pa = cell->picAlign >= 0 ? int(cell->picAlign) : int(Alignment::LeftCenter);
            const QSize size = pm.deviceIndependentSize().toSize();
            const QRect target = pictureRect(content, size, pa);
            p.save();
            p.setClipRect(content, Qt::IntersectClip);
            p.drawPixmap(target, pm);
            p.restore();
            if (!m_picturesOver && pa != int(Alignment::Stretch)) {
                const int h = pa / 3;
                if (h == 0)
                    textRect.setLeft(std::max(textRect.left(), target.right() + 1 + TextPadding));
                else if (h == 2)
                    textRect.setRight(std::min(textRect.right(), target.left() - 1 - TextPadding));
            }
        }
    }

    // Text.
    if (!editingHere && !cell->text.isEmpty() && textRect.width() > 0) {
        const QString text = displayText(r, c);
        if (!text.isEmpty()) {
            const int a = cell->align >= 0 ? cell->align : m_colAlign[std::size_t(c)];
            int flags = int(textAlignment(a, text));
            if (m_wordWrap)
                flags |= Qt::TextWordWrap;
            p.setFont(cellFont(cell));
            p.setPen(fore);
            p.save();
            p.setClipRect(content, Qt::IntersectClip);
            p.drawText(textRect, flags, text);
            p.restore();
        }
    }

    // Grid lines: the right and bottom pixel of the (merged) cell.
    if (vLine || hLine) {
        const QColor &lc = fixed ? m_gridColorFixed : m_gridColor;
        if (vLine)
            p.fillRect(QRect(rect.right(), rect.top(), 1, rect.height()), lc);
        if (hLine)
            p.fillRect(QRect(rect.left(), rect.bottom(), rect.width(), 1), lc);
    }

    paintBorders(p, rg, rect);

    // The cursor cell's focus rectangle.
    if (m_focusRect != FocusRect::None && m_focusWithin && !isEditing() && m_row >= rg.r1 && m_row <= rg.r2
        && m_col >= rg.c1 && m_col <= rg.c2) {
        const QRect fr = content.adjusted(0, 0, -1, -1);
        QPen pen(fore);
        pen.setWidth(m_focusRect == FocusRect::Heavy ? 2 : 1);
        if (m_focusRect == FocusRect::Light)
            pen.setStyle(Qt::DotLine);
        p.save();
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawRect(m_focusRect == FocusRect::Heavy ? fr.adjusted(1, 1, 0, 0) : fr);
        p.restore();
    }
}

// Borders of the cells of a range, on the range's outer edges only.
void CellGrid::paintBorders(QPainter &p, const Range &rg, const QRect &rect)
{
    const bool single = rg.r1 == rg.r2 && rg.c1 == rg.c2;
    if (single && cellAt(rg.r1, rg.c1)->border < 0)
        return;
    const auto edge = [this](int r, int c, int side) -> const Edge * {
        const Cell *cell = cellAt(r, c);
        if (cell->border < 0)
            return nullptr;
        const Edge &e = m_borders[std::size_t(cell->border)].e[side];
        return e.width ? &e : nullptr;
    };
    for (int r = rg.r1; r <= rg.r2; ++r) {
        const int y1 = std::max(rect.top(), viewY(r)), y2 = std::min(rect.bottom() + 1, viewYEnd(r));
        if (y2 <= y1)
            continue;
        if (const Edge *e = edge(r, rg.c1, 0))
            p.fillRect(QRect(rect.left(), y1, e->width, y2 - y1), QColor::fromRgb(e->color));
        if (const Edge *e = edge(r, rg.c2, 2))
            p.fillRect(QRect(rect.right() + 1 - e->width, y1, e->width, y2 - y1), QColor::fromRgb(e->color));
    }
    for (int c = rg.c1; c <= rg.c2; ++c) {
        const int x1 = std::max(rect.left(), viewX(c)), x2 = std::min(rect.right() + 1, viewXEnd(c));
        if (x2 <= x1)
            continue;
        if (const Edge *e = edge(rg.r1, c, 1))
            p.fillRect(QRect(x1, rect.top(), x2 - x1, e->width), QColor::fromRgb(e->color));
        if (const Edge *e = edge(rg.r2, c, 3))
            p.fillRect(QRect(x1, rect.bottom() + 1 - e->width, x2 - x1, e->width), QColor::fromRgb(e->color));
    }
}

// ============================================================ automatic sizing

void CellGrid::autoSize(int c1, int c2, int extraTwips)
{
    if (m_cols == 0 || m_rows == 0)
        return;
    if (c1 > c2)
        std::swap(c1, c2);
    c1 = std::max(c1, 0);
    c2 = std::min(c2, m_cols - 1);
    if (c1 > c2)
        return;
    // Texts repeat (the same digits, the same captions): each distinct text is
    // measured once per font and width, and each font's metrics made once.
    QHash<quint32, QFontMetrics> metrics;
    const auto metricsFor = [&](const Cell *cell) -> QFontMetrics {
        const quint32 k = cell ? cellFontKey(cell) : fontKey(m_fontSize, m_fontBold, false);
        auto it = metrics.constFind(k);
        if (it == metrics.constEnd())
            it = metrics.insert(k, QFontMetrics(cell ? cellFont(cell) : fontFor(m_fontSize, m_fontBold, false)));
        return *it;
    };
    // Measured texts by font, width and flags, then by text.
    QHash<quint64, QHash<QString, int>> measured;
    const auto measure = [&](const Cell *cell, int w, int flags, const QString &text, bool height) {
        const quint32 fk = cellFontKey(cell);
        QHash<QString, int> &byText = measured[(quint64(fk) << 32) | (quint64(quint32(w) & 0x3FFFFFFF) << 2)
                                               | quint64(flags ? 1 : 0) | (height ? 2u : 0u)];
        auto it = byText.constFind(text);
        if (it != byText.constEnd())
            return *it;
        const QRect br = metricsFor(cell).boundingRect(QRect(0, 0, w, 1 << 20), flags, text);
        return *byText.insert(text, height ? br.height() : br.width());
    };
    if (m_autoSizeMode == AutoSizeMode::RowHeights) {
        // Each row as high as the tallest wrapped text of the columns.
        const int gridFontHeight = metricsFor(nullptr).height();
        const int flags = m_wordWrap ? int(Qt::TextWordWrap) : 0;
        for (int r = 0; r < m_rows; ++r) {
            int h = gridFontHeight;
            bool any = false;
            for (int c = c1; c <= c2; ++c) {
                const Cell *cell = cellAt(r, c);
                const QString text = displayText(r, c);
                if (text.isEmpty()) {
                    if (!any)
                        h = metricsFor(cell).height();
                    continue;
                }
                int w = colX(c + 1) - colX(c);
                if (m_colHidden[std::size_t(c)])
                    w = nearestInt(twipsToPixels(colWidth(c)));
                w -= (verticalLines(isFixedCell(r, c) ? m_gridLinesFixed : m_gridLines) ? 1 : 0) + 2 * TextPadding;
                const int th = measure(cell, std::max(1, w), flags, text, true);
                h = any ? std::max(h, th) : th;
                any = true;
            }
            m_rowHeight[std::size_t(r)] = pixelsToTwips(h) + extraTwips;
        }
    } else {
        // Each column as wide as its widest text.
        for (int c = c1; c <= c2; ++c) {
            int w = 0;
            for (int r = 0; r < m_rows; ++r) {
                const QString text = displayText(r, c);
                if (text.isEmpty())
                    continue;
                w = std::max(w, measure(cellAt(r, c), 1 << 20, 0, text, false));
            }
            m_colWidth[std::size_t(c)] = pixelsToTwips(w + 2 * TextPadding + 1) + extraTwips;
        }
    }
    layOutLater();
}

} // namespace tav
