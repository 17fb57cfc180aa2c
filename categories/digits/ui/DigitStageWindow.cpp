#include "categories/digits/ui/DigitStageWindow.h"

#include "categories/digits/ui/DigitGrid.h"
#include "kit/CellGrid.h"
#include "platform/Rounding.h"
#include "platform/Twips.h"

#include <QPointer>

namespace tav::digits {

DigitStageWindow::DigitStageWindow(StageHost *host, QWidget *parent, const DigitCategorySpec &spec, StageKind kind,
                                   const QString &stageCaptionKey)
    : StageWindow(host, parent, spec.categoryNumber, kind, stageCaptionKey)
    , m_spec(spec)
{
}

void DigitStageWindow::buildMatrix(GridKind kind, const QDomElement &questions)
{
    m_settings = readSettings(m_spec);
    m_geometry = makeGeometry(m_spec, kind, m_settings);
    m_groups = buildGroupLayout(m_geometry, m_settings);
    designDigitGrid(m_grid, kind);
    buildDigitGrid(m_grid, m_spec, m_geometry, m_settings, m_groups, questions);
}

void DigitStageWindow::markActiveGroup()
{
    digits::markActiveGroup(m_grid, m_geometry, m_settings, m_groups, m_currentGroup);
}

void DigitStageWindow::unmarkActiveGroup()
{
    digits::unmarkActiveGroup(m_grid, m_geometry, m_settings, m_groups, m_currentGroup);
}

void DigitStageWindow::moveToGroup(int n)
{
    if (!m_groups.group(n))
        return;
    if (m_currentGroup > 0)
        unmarkActiveGroup();
    m_currentGroup = n;
    markActiveGroup();
}

void DigitStageWindow::applyCursorRules(int oldRow, int newRow, int newCol)
{
    // The cursor rules wait for the first activation.
    if (!activated() || stageEnded())
        return;
    QPointer<CellGrid> grid(m_grid);
    const int FR = m_grid->fixedRows();
    if (m_grid->row() < FR + 1)
        m_grid->setRow(FR + 1);
    if (!grid)
        return;
    if (newRow >= FR && newRow % GridRowsPerPage == FR) {
        // A page row: on to the first digit row below it when moving down,
        // else the last digit row above it (the first page row has none).
        if (newRow > oldRow)
            m_grid->setRow(newRow + 1);
        else if (newRow > FR)
            m_grid->setRow(newRow - 1);
    }
    if (!grid)
        return;
    if (newCol < m_geometry.firstDigitCol())
        m_grid->setCol(m_geometry.firstDigitCol());
    if (!grid)
        return;
    if (m_grid->col() >= m_grid->fixedCols() && m_grid->row() >= FR) {
        bool ok = false;
        const int tag = m_grid->cell(CellGrid::CellData, m_grid->row(), m_grid->col()).toInt(&ok);
        if (ok && tag > 0 && tag != m_currentGroup)
            moveToGroup(tag);
    }
}

QRectF DigitStageWindow::layoutMatrixTable(int W, int H)
{
    CellGrid *g = m_grid;
    const int FR = g->fixedRows();
    // The band-label column shows only with the header row and groups of
    // two or more rows.
    const int labelW = FR > 0 && m_settings.groupRows > 1 ? 600 : 0;

    // One page (its page row and 25 digit rows, and the header row) fills
    // the table's height; a row one pixel lower when whole twips overshoot.
    g->setHeight(H - 116);
    const int n = FR + GridRowsPerPage;
    g->setRowHeight(-1, nearestInt(g->height() / double(n) * TwipsPerPixel));
    if (g->height() < n * g->rowHeight(0) / double(TwipsPerPixel))
        g->setRowHeight(-1, g->rowHeight(0) - TwipsPerPixel);
    const double height = n * g->rowHeight(0) / double(TwipsPerPixel);

    // The digit columns share the width less three 50-pixel label columns and
    // the 17-pixel scroll bar; one pixel narrower when that is too wide.
    const int C = m_spec.digitsPerRow;
    g->setColWidth(-1, nearestInt((W - 167) * double(TwipsPerPixel) / C));
    const auto tableWidth = [&] { return (C * g->colWidth(0) + 750 + labelW + 750 + 255) / double(TwipsPerPixel); };
    if (W - 50 < tableWidth())
        g->setColWidth(-1, g->colWidth(0) - TwipsPerPixel);
    const double width = tableWidth();
    g->setColWidth(0, 750);
    g->setColWidth(1, labelW);
    g->setColWidth(2, 750);
    g->setColHidden(1, labelW == 0);

    const double left = (W - width) / 2;
    const double top = (H - (height + 116)) / 2 + 90;
    g->moveTo(left, top, width, height);
    return QRectF(left, top, width, height);
}

} // namespace tav::digits
