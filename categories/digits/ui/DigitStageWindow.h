#pragma once
// What the three digit stage windows share: the category's spec and
// settings, the matrix grid with its groups, the active group and its
// marking, and the sizing of the memorization and recall tables.

#include "categories/digits/model/DigitGroups.h"
#include "kit/StageWindow.h"

#include <QRectF>

namespace tav {
class CellGrid;
}

namespace tav::digits {

class DigitStageWindow : public StageWindow {
    Q_OBJECT
public:
    DigitStageWindow(StageHost *host, QWidget *parent, const DigitCategorySpec &spec, StageKind kind,
                     const QString &stageCaptionKey);

    const DigitCategorySpec &spec() const { return m_spec; }
    const DigitSettings &settings() const { return m_settings; }
    const DigitGridGeometry &geometry() const { return m_geometry; }
    const GroupLayout &groups() const { return m_groups; }
    // The grid of the matrix (gSoru, gCevap or gSonuclar).
    int currentGroup() const { return m_currentGroup; }

protected:
    // Reads the settings, works out the grid and its groups and builds the grid.
    void buildMatrix(GridKind kind, const QDomElement &questions);
    void markActiveGroup();
    void unmarkActiveGroup();
    // Unmarks the active group (when there is one), makes n active and marks it.
    void moveToGroup(int n);
    // Sizes the rows and columns of the memorization or recall table for the
    // window and centres it below the header; returns its rectangle.
    QRectF layoutMatrixTable(int W, int H);
    // The cursor rules of the recall and results grids, after the cursor moved
    // from row oldRow to (newRow, newCol): never above the first digit row, on
    // a page row or left of the digits; the active group follows the cursor.
    void applyCursorRules(int oldRow, int newRow, int newCol);

    void setMatrixGrid(CellGrid *g) { m_grid = g; }
    void setCurrentGroup(int n) { m_currentGroup = n; }

private:
    const DigitCategorySpec &m_spec;
    DigitSettings m_settings;
    DigitGridGeometry m_geometry;
    GroupLayout m_groups;
    CellGrid *m_grid = nullptr;
    int m_currentGroup = 0;
};

} // namespace tav::digits
