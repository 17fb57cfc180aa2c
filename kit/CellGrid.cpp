// CellGrid: data, shape, layout, cursor and scrolling. Input and the editor are
// in CellGridInput.cpp, painting and automatic sizing in CellGridPaint.cpp.

#include "kit/CellGrid.h"

#include "platform/NumberText.h"
#include "platform/Rounding.h"
#include "platform/Twips.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/Pictures.h"

#include <QEvent>
#include <QFontMetrics>
#include <QImage>
#include <QLineEdit>
#include <QPointer>
#include <QScrollBar>

#include <algorithm>
#include <charconv>

namespace tav {

namespace {

// Colours given to a cell: a QColor, a number as the designs write colours
// (&H00BBGGRR), or an empty value for "the default".
bool colourFrom(const QVariant &v, QRgb &out)
{
    if (!v.isValid() || v.isNull())
        return false;
    if (v.metaType().id() == QMetaType::QColor) {
        const QColor c = v.value<QColor>();
        if (!c.isValid())
            return false;
        out = c.rgb();
        return true;
    }
    if (v.metaType().id() == QMetaType::QString) {
        const QString s = v.toString().trimmed();
        if (s.isEmpty())
            return false;
        bool ok = false;
        const qlonglong n = s.toLongLong(&ok);
        if (ok) {
            out = bgr(unsigned(n)).rgb();
            return true;
        }
        const QColor c = QColor::fromString(s);
        if (!c.isValid())
            return false;
        out = c.rgb();
        return true;
    }
    bool ok = false;
    const qlonglong n = v.toLongLong(&ok);
    if (!ok)
        return false;
    out = bgr(unsigned(n)).rgb();
    return true;
}

} // namespace

CellGrid::CellGrid(QWidget *parent)
    : QAbstractScrollArea(parent)
{
    backColor_ = QColor(255, 255, 255);
    foreColor_ = QColor(0, 0, 0);
    backColorFixed_ = QColor(0xE0, 0xE0, 0xE0);
    foreColorFixed_ = QColor(0, 0, 0);
    backColorSel_ = QColor(0x33, 0x66, 0xCC);
    foreColorSel_ = QColor(255, 255, 255);
    backColorBkg_ = QColor(0xAB, 0xAB, 0xAB);
    sheetBorder_ = QColor(0x80, 0x80, 0x80);
    gridColor_ = QColor(0xC0, 0xC0, 0xC0);
    gridColorFixed_ = QColor(0x80, 0x80, 0x80);
    mouseIcon_ = handCursor();

    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    viewport()->setMouseTracking(true);
    viewport()->setAutoFillBackground(false);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    setBorderStyle(1);
    verticalScrollBar()->setSingleStep(1);
    horizontalScrollBar()->setSingleStep(1);

    colX_.assign(1, 0);
    rowY_.assign(1, 0);
    reshape(2, 2);
    relayout(false);
}

CellGrid::~CellGrid() = default;

// ====================================================================== shape

void CellGrid::reshape(int rows, int cols)
{
    rows = std::clamp(rows, 0, 0xFFFF);
    cols = std::clamp(cols, 0, 0xFFFF);
    if (rows == rows_ && cols == cols_)
        return;
    if (isEditing() && (editRow_ >= rows || editCol_ >= cols))
        closeEditor();

    std::vector<Cell> cells(std::size_t(rows) * std::size_t(cols));
    const int keepR = std::min(rows, rows_), keepC = std::min(cols, cols_);
    for (int r = 0; r < keepR; ++r)
        for (int c = 0; c < keepC; ++c)
            cells[std::size_t(r) * std::size_t(cols) + std::size_t(c)] = std::move(*cellAt(r, c));
    cells_.swap(cells);

    if (rows < rows_ || cols < cols_) {
        const auto outside = [rows, cols](quint32 k) {
            return int(k >> 16) >= rows || int(k & 0xFFFF) >= cols;
        };
        for (auto it = pictures_.begin(); it != pictures_.end();)
            it = outside(it.key()) ? pictures_.erase(it) : std::next(it);
        for (auto it = data_.begin(); it != data_.end();)
            it = outside(it.key()) ? data_.erase(it) : std::next(it);
        for (auto it = comboLists_.begin(); it != comboLists_.end();)
            it = it.key() >= cols ? comboLists_.erase(it) : std::next(it);
        for (auto it = comboSources_.begin(); it != comboSources_.end();)
            it = it.key() >= cols ? comboSources_.erase(it) : std::next(it);
    }

    rows_ = rows;
    cols_ = cols;
    colWidth_.resize(std::size_t(cols), -1);
    colHidden_.resize(std::size_t(cols), 0);
    mergeCol_.resize(std::size_t(cols), 0);
    colAlign_.resize(std::size_t(cols), std::int8_t(AlignGeneral));
    rowHeight_.resize(std::size_t(rows), -1);
    rowHidden_.resize(std::size_t(rows), 0);
    mergeRow_.resize(std::size_t(rows), 0);

    fixedRows_ = std::min(fixedRows_, rows_);
    fixedCols_ = std::min(fixedCols_, cols_);

    // The cursor and the selection stay on the grid (a shape change is no move).
    const int lastR = std::max(0, rows_ - 1), lastC = std::max(0, cols_ - 1);
    row_ = std::clamp(row_, std::min(fixedRows_, lastR), lastR);
    col_ = std::clamp(col_, std::min(fixedCols_, lastC), lastC);
    selR1_ = std::clamp(selR1_, 0, lastR);
    selR2_ = std::clamp(selR2_, 0, lastR);
    selC1_ = std::clamp(selC1_, 0, lastC);
    selC2_ = std::clamp(selC2_, 0, lastC);
    if (mouseRow_ >= rows_ || mouseCol_ >= cols_)
        mouseRow_ = mouseCol_ = -1;
}

void CellGrid::setRows(int n)
{
    reshape(n, cols_);
    relayout();
}

void CellGrid::setCols(int n)
{
    reshape(rows_, n);
    relayout();
}

void CellGrid::setFixedRows(int n)
{
    n = std::clamp(n, 0, rows_);
    if (n == fixedRows_)
        return;
    fixedRows_ = n;
    if (row_ < fixedRows_ && fixedRows_ < rows_) {
        if (isEditing())
            closeEditor();
        row_ = selR1_ = selR2_ = fixedRows_;
    }
    relayout();
}

void CellGrid::setFixedCols(int n)
{
    n = std::clamp(n, 0, cols_);
    if (n == fixedCols_)
        return;
    fixedCols_ = n;
    if (col_ < fixedCols_ && fixedCols_ < cols_) {
        if (isEditing())
            closeEditor();
        col_ = selC1_ = selC2_ = fixedCols_;
    }
    relayout();
}

int CellGrid::colWidth(int c) const
{
    if (c == -1)
        c = 0;
    if (c < 0 || c >= cols_)
        return 0;
    const int w = colWidth_[std::size_t(c)];
    return w < 0 ? DefaultColWidth : w;
}

void CellGrid::setColWidth(int c, int twips)
{
    if (twips < -1)
        twips = -1;
    if (c == -1)
        std::fill(colWidth_.begin(), colWidth_.end(), twips);
    else if (c >= 0 && c < cols_)
        colWidth_[std::size_t(c)] = twips;
    else
        return;
    relayout();
}

int CellGrid::defaultRowHeight() const
{
    const QFontMetrics fm(fontFor(fontSize_, fontBold_, false));
    return pixelsToTwips(fm.height() + 3);
}

int CellGrid::rowHeight(int r) const
{
    if (r == -1)
        r = 0;
    if (r < 0 || r >= rows_)
        return 0;
    const int h = rowHeight_[std::size_t(r)];
    return h < 0 ? defaultRowHeight() : h;
}

void CellGrid::setRowHeight(int r, int twips)
{
    if (twips < -1)
        twips = -1;
    if (r == -1)
        std::fill(rowHeight_.begin(), rowHeight_.end(), twips);
    else if (r >= 0 && r < rows_)
        rowHeight_[std::size_t(r)] = twips;
    else
        return;
    relayout();
}

bool CellGrid::colHidden(int c) const
{
    return c >= 0 && c < cols_ && colHidden_[std::size_t(c)];
}

void CellGrid::setColHidden(int c, bool hidden)
{
    if (c == -1)
        std::fill(colHidden_.begin(), colHidden_.end(), char(hidden));
    else if (c >= 0 && c < cols_)
        colHidden_[std::size_t(c)] = hidden;
    else
        return;
    relayout();
}

bool CellGrid::rowHidden(int r) const
{
    return r >= 0 && r < rows_ && rowHidden_[std::size_t(r)];
}

void CellGrid::setRowHidden(int r, bool hidden)
{
    if (r == -1)
        std::fill(rowHidden_.begin(), rowHidden_.end(), char(hidden));
    else if (r >= 0 && r < rows_)
        rowHidden_[std::size_t(r)] = hidden;
    else
        return;
    relayout();
}

int CellGrid::colPos(int c) const
{
    if (c < 0 || c >= cols_)
        return 0;
    long long t = 0;
    if (c < fixedCols_ || c >= leftCol_) {
        for (int i = 0; i < c; ++i)
            if (i < fixedCols_ || i >= leftCol_)
                t += colHidden_[std::size_t(i)] ? 0 : colWidth(i);
    } else {
        for (int i = 0; i < fixedCols_; ++i)
            t += colHidden_[std::size_t(i)] ? 0 : colWidth(i);
        for (int i = c; i < leftCol_; ++i)
            t -= colHidden_[std::size_t(i)] ? 0 : colWidth(i);
    }
    return int(t);
}

int CellGrid::rowPos(int r) const
{
    if (r < 0 || r >= rows_)
        return 0;
    long long t = 0;
    if (r < fixedRows_ || r >= topRow_) {
        for (int i = 0; i < r; ++i)
            if (i < fixedRows_ || i >= topRow_)
                t += rowHidden_[std::size_t(i)] ? 0 : rowHeight(i);
    } else {
        for (int i = 0; i < fixedRows_; ++i)
            t += rowHidden_[std::size_t(i)] ? 0 : rowHeight(i);
        for (int i = r; i < topRow_; ++i)
            t -= rowHidden_[std::size_t(i)] ? 0 : rowHeight(i);
    }
    return int(t);
}

int CellGrid::colAlignment(int c) const
{
    if (c == -1)
        c = 0;
    return c >= 0 && c < cols_ ? int(colAlign_[std::size_t(c)]) : int(AlignGeneral);
}

void CellGrid::setColAlignment(int c, int alignment)
{
    alignment = std::clamp(alignment, 0, 9);
    if (c == -1)
        std::fill(colAlign_.begin(), colAlign_.end(), std::int8_t(alignment));
    else if (c >= 0 && c < cols_)
        colAlign_[std::size_t(c)] = std::int8_t(alignment);
    else
        return;
    viewport()->update();
    syncEditorLook();
}

void CellGrid::setFontName(const QString &designFace)
{
    if (designFace == fontFace_)
        return;
    fontFace_ = designFace;
    fontCache_.clear();
    relayout();
    syncEditorLook();
}

void CellGrid::setFontSize(double points)
{
    if (points <= 0 || points == fontSize_)
        return;
    fontSize_ = points;
    relayout();
    syncEditorLook();
}

void CellGrid::setFontBold(bool bold)
{
    if (bold == fontBold_)
        return;
    fontBold_ = bold;
    relayout();
    syncEditorLook();
}

const QFont &CellGrid::fontFor(double points, bool bold, bool underline) const
{
    // Quarter points are fine enough for every size the screens use.
    const quint32 k = (quint32(std::max(0.0, points) * 4 + 0.5) << 2) | (bold ? 1u : 0u)
                      | (underline ? 2u : 0u);
    auto it = fontCache_.find(k);
    if (it == fontCache_.end())
        it = fontCache_.insert(k, tav::font(fontFace_, points, bold, underline));
    return *it;
}

const QFont &CellGrid::cellFont(const Cell *cell) const
{
    const double size = cell->fontSize > 0 ? double(cell->fontSize) : fontSize_;
    const bool bold = (cell->flags & BoldSet) ? bool(cell->flags & BoldOn) : fontBold_;
    const bool underline = (cell->flags & UnderlineSet) && (cell->flags & UnderlineOn);
    return fontFor(size, bold, underline);
}

// ==================================================================== merging

void CellGrid::setMergeCells(int mode)
{
    mergeCells_ = std::clamp(mode, 0, 4);
    viewport()->update();
}

bool CellGrid::mergeRow(int r) const
{
    return r >= 0 && r < rows_ && mergeRow_[std::size_t(r)];
}

void CellGrid::setMergeRow(int r, bool merge)
{
    if (r == -1)
        std::fill(mergeRow_.begin(), mergeRow_.end(), char(merge));
    else if (r >= 0 && r < rows_)
        mergeRow_[std::size_t(r)] = merge;
    viewport()->update();
}

bool CellGrid::mergeCol(int c) const
{
    return c >= 0 && c < cols_ && mergeCol_[std::size_t(c)];
}

void CellGrid::setMergeCol(int c, bool merge)
{
    if (c == -1)
        std::fill(mergeCol_.begin(), mergeCol_.end(), char(merge));
    else if (c >= 0 && c < cols_)
        mergeCol_[std::size_t(c)] = merge;
    viewport()->update();
}

bool CellGrid::mergesAcross(int r) const
{
    return (mergeCells_ == MergeFree || mergeCells_ == MergeRowsOnly || mergeCells_ == 4)
           && mergeRow_[std::size_t(r)];
}

bool CellGrid::mergesDown(int c) const
{
    return (mergeCells_ == MergeFree || mergeCells_ == MergeColsOnly || mergeCells_ == 4)
           && mergeCol_[std::size_t(c)];
}

// Two neighbouring cells show as one when their texts are equal and not empty
// (an empty cell is never merged: a blank is written where cells must join).
bool CellGrid::mergeable(int r1, int c1, int r2, int c2) const
{
    if (isFixedCell(r1, c1) != isFixedCell(r2, c2))
        return false;
    if ((r1 < fixedRows_) != (r2 < fixedRows_) || (c1 < fixedCols_) != (c2 < fixedCols_))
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
    while (c2 + 1 < cols_ && mergeable(r, c2, r, c2 + 1))
        ++c2;
}

CellGrid::Range CellGrid::mergedRange(int r, int c) const
{
    Range rg{r, c, r, c};
    if (mergeCells_ == MergeNever)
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
    while (rg.r2 + 1 < rows_ && mergeable(rg.r2, c, rg.r2 + 1, c) && single(rg.r2 + 1, c))
        ++rg.r2;
    return rg;
}

// ====================================================================== cells

QString CellGrid::textMatrix(int r, int c) const
{
    return inGrid(r, c) ? cellAt(r, c)->text : QString();
}

void CellGrid::setTextMatrix(int r, int c, const QString &text)
{
    if (inGrid(r, c))
        setCellText(r, c, text);
}

void CellGrid::setCellText(int r, int c, const QString &text)
{
    Cell *cell = cellAt(r, c);
    if (cell->text == text)
        return;
    cell->text = text;
    // The editor shows what its cell holds.
    if (editRow_ == r && editCol_ == c && editor_ && editor_->text() != text) {
        programmaticEdit_ = true;
        editor_->setText(text);
        programmaticEdit_ = false;
    }
    if (mergeCells_ != MergeNever && (mergeRow_[std::size_t(r)] || mergeCol_[std::size_t(c)]))
        viewport()->update();
    else
        updateCellArea(r, c, r, c);
}

QString CellGrid::textOf(const QVariant &v) const
{
    switch (v.metaType().id()) {
    case QMetaType::Float: {
        // The shortest text of the single-precision value itself.
        char buf[32];
        const auto res = std::to_chars(buf, buf + sizeof buf, v.toFloat());
        return numberText(QByteArray(buf, int(res.ptr - buf)).toDouble());
    }
    case QMetaType::Double:
        return numberText(v.toDouble());
    case QMetaType::Bool:
        return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    default:
        return v.toString();
    }
}

CellGrid::Borders &CellGrid::bordersOf(Cell *cell)
{
    if (cell->border < 0) {
        cell->border = std::int32_t(borders_.size());
        borders_.push_back({});
    }
    return borders_[std::size_t(cell->border)];
}

void CellGrid::applySetting(CellSetting s, int r, int c, const QVariant &value)
{
    Cell *cell = cellAt(r, c);
    switch (s) {
    case CellText:
        setCellText(r, c, textOf(value));
        return;
    case CellTextDisplay:
        return;
    case CellAlignment: {
        bool ok = false;
        const int a = value.toInt(&ok);
        cell->align = ok && a >= 0 ? std::int8_t(std::min(a, 9)) : std::int8_t(-1);
        break;
    }
    case CellPicture: {
        QPixmap pm;
        if (value.metaType().id() == QMetaType::QPixmap)
            pm = value.value<QPixmap>();
        else if (value.metaType().id() == QMetaType::QImage)
            pm = QPixmap::fromImage(value.value<QImage>());
        if (pm.isNull()) {
            pictures_.remove(key(r, c));
            cell->flags &= ~HasPicture;
        } else {
            pictures_.insert(key(r, c), pm);
            cell->flags |= HasPicture;
        }
        break;
    }
    case CellPictureAlignment: {
        bool ok = false;
        const int a = value.toInt(&ok);
        cell->picAlign = ok && a >= 0 ? std::int8_t(std::min(a, 9)) : std::int8_t(-1);
        break;
    }
    case CellBackColor: {
        QRgb rgb;
        if (colourFrom(value, rgb)) {
            cell->back = rgb;
            cell->flags |= HasBack;
        } else {
            cell->flags &= ~HasBack;
        }
        break;
    }
    case CellForeColor: {
        QRgb rgb;
        if (colourFrom(value, rgb)) {
            cell->fore = rgb;
            cell->flags |= HasFore;
        } else {
            cell->flags &= ~HasFore;
        }
        break;
    }
    case CellFontSize: {
        bool ok = false;
        const double pt = value.toDouble(&ok);
        cell->fontSize = ok && pt > 0 ? float(pt) : 0.0f;
        break;
    }
    case CellFontBold:
        cell->flags |= BoldSet;
        if (value.toBool())
            cell->flags |= BoldOn;
        else
            cell->flags &= ~BoldOn;
        break;
    case CellFontUnderline:
        cell->flags |= UnderlineSet;
        if (value.toBool())
            cell->flags |= UnderlineOn;
        else
            cell->flags &= ~UnderlineOn;
        break;
    case CellData:
        if (!value.isValid() || value.isNull()
            || (value.metaType().id() == QMetaType::QString && value.toString().isEmpty())) {
            data_.remove(key(r, c));
            cell->flags &= ~HasData;
        } else {
            data_.insert(key(r, c), value);
            cell->flags |= HasData;
        }
        return; // not shown
    }
    if (editRow_ == r && editCol_ == c)
        syncEditorLook();
}

void CellGrid::setCell(CellSetting s, int r, int c, const QVariant &value)
{
    setCell(s, r, c, r, c, value);
}

void CellGrid::setCell(CellSetting s, int r1, int c1, int r2, int c2, const QVariant &value)
{
    if (r1 > r2)
        std::swap(r1, r2);
    if (c1 > c2)
        std::swap(c1, c2);
    r1 = std::max(r1, 0);
    c1 = std::max(c1, 0);
    r2 = std::min(r2, rows_ - 1);
    c2 = std::min(c2, cols_ - 1);
    if (r1 > r2 || c1 > c2)
        return;
    if (s == CellText) {
        const QString t = textOf(value);
        for (int r = r1; r <= r2; ++r)
            for (int c = c1; c <= c2; ++c)
                setCellText(r, c, t);
        return;
    }
    for (int r = r1; r <= r2; ++r)
        for (int c = c1; c <= c2; ++c)
            applySetting(s, r, c, value);
    if (s != CellData)
        updateCellArea(r1, c1, r2, c2);
}

int CellGrid::effectiveAlignment(int r, int c) const
{
    const int a = cellAt(r, c)->align;
    return a >= 0 ? a : colAlign_[std::size_t(c)];
}

QColor CellGrid::effectiveBack(int r, int c) const
{
    const Cell *cell = cellAt(r, c);
    if (cell->flags & HasBack)
        return QColor::fromRgb(cell->back);
    return isFixedCell(r, c) ? backColorFixed_ : backColor_;
}

QColor CellGrid::effectiveFore(int r, int c) const
{
    const Cell *cell = cellAt(r, c);
    if (cell->flags & HasFore)
        return QColor::fromRgb(cell->fore);
    return isFixedCell(r, c) ? foreColorFixed_ : foreColor_;
}

QVariant CellGrid::cell(CellSetting s, int r, int c) const
{
    if (!inGrid(r, c)) {
        if (s == CellText || s == CellTextDisplay || s == CellData)
            return QString();
        return {};
    }
    const Cell *cl = cellAt(r, c);
    switch (s) {
    case CellText:
        return cl->text;
    case CellTextDisplay:
        return displayText(r, c);
    case CellAlignment:
        return effectiveAlignment(r, c);
    case CellPicture:
        return (cl->flags & HasPicture) ? pictures_.value(key(r, c)) : QPixmap();
    case CellPictureAlignment:
        return cl->picAlign >= 0 ? int(cl->picAlign) : int(AlignLeftCenter);
    case CellBackColor:
        return effectiveBack(r, c);
    case CellForeColor:
        return effectiveFore(r, c);
    case CellFontSize:
        return cl->fontSize > 0 ? double(cl->fontSize) : fontSize_;
    case CellFontBold:
        return (cl->flags & BoldSet) ? bool(cl->flags & BoldOn) : fontBold_;
    case CellFontUnderline:
        return (cl->flags & UnderlineSet) && (cl->flags & UnderlineOn);
    case CellData:
        return (cl->flags & HasData) ? data_.value(key(r, c)) : QVariant(QString());
    }
    return {};
}

void CellGrid::setPicturesOver(bool over)
{
    picturesOver_ = over;
    viewport()->update();
}

QString CellGrid::colComboList(int c) const
{
    return comboSources_.value(c);
}

void CellGrid::setColComboList(int c, const QString &list)
{
    if (c < 0 || c >= cols_)
        return;
    comboSources_.insert(c, list);
    QHash<QString, QString> map;
    for (const QString &item : list.split(QLatin1Char('|'), Qt::SkipEmptyParts)) {
        if (item.startsWith(QLatin1Char('#'))) {
            const int semi = item.indexOf(QLatin1Char(';'));
            if (semi < 0)
                map.insert(item.mid(1), item.mid(1));
            else
                map.insert(item.mid(1, semi - 1), item.mid(semi + 1));
        } else {
            map.insert(item, item);
        }
    }
    if (map.isEmpty())
        comboLists_.remove(c);
    else
        comboLists_.insert(c, map);
    viewport()->update();
}

QString CellGrid::displayText(int r, int c) const
{
    const QString &t = cellAt(r, c)->text;
    if (!comboLists_.isEmpty()) {
        const auto list = comboLists_.constFind(c);
        if (list != comboLists_.constEnd()) {
            const auto it = list->constFind(t);
            if (it != list->constEnd())
                return *it;
        }
    }
    return t;
}

// ===================================================== selection and borders

void CellGrid::select(int r, int c)
{
    select(r, c, r, c);
}

void CellGrid::select(int r1, int c1, int r2, int c2)
{
    if (!inGrid(r1, c1))
        return;
    r2 = std::clamp(r2, 0, rows_ - 1);
    c2 = std::clamp(c2, 0, cols_ - 1);
    if (r1 == row_ && c1 == col_) {
        selR1_ = r1;
        selC1_ = c1;
        selR2_ = r2;
        selC2_ = c2;
        viewport()->update();
        return;
    }
    moveCursor(r1, c1, r2, c2);
}

void CellGrid::cellBorder(const QColor &color, int left, int top, int right, int bottom,
                          int innerVertical, int innerHorizontal)
{
    const int r1 = std::min(selR1_, selR2_), r2 = std::max(selR1_, selR2_);
    const int c1 = std::min(selC1_, selC2_), c2 = std::max(selC1_, selC2_);
    if (!inGrid(r1, c1) || !inGrid(r2, c2))
        return;
    const QRgb rgb = color.isValid() ? color.rgb() : qRgb(0, 0, 0);
    enum { L, T, R, B };
    const auto set = [&](int r, int c, int side, int width) {
        if (width < 0)
            return;
        Cell *cell = cellAt(r, c);
        if (width == 0 && cell->border < 0)
            return;
        Edge &e = bordersOf(cell).e[side];
        e.width = std::uint8_t(std::min(width, 255));
        e.color = rgb;
    };
    for (int r = r1; r <= r2; ++r) {
        for (int c = c1; c <= c2; ++c) {
            set(r, c, L, c == c1 ? left : (innerVertical < 0 ? -1 : 0));
            set(r, c, R, c == c2 ? right : innerVertical);
            set(r, c, T, r == r1 ? top : (innerHorizontal < 0 ? -1 : 0));
            set(r, c, B, r == r2 ? bottom : innerHorizontal);
        }
    }
    updateCellArea(r1, c1, r2, c2);
}

QColor CellGrid::cellBackColor() const
{
    return inGrid(row_, col_) ? effectiveBack(row_, col_) : backColor_;
}

void CellGrid::setCellBackColor(const QColor &c)
{
    setCell(CellBackColor, selR1_, selC1_, selR2_, selC2_, c);
}

QColor CellGrid::cellForeColor() const
{
    return inGrid(row_, col_) ? effectiveFore(row_, col_) : foreColor_;
}

void CellGrid::setCellForeColor(const QColor &c)
{
    setCell(CellForeColor, selR1_, selC1_, selR2_, selC2_, c);
}

// ===================================================================== layout

void CellGrid::relayout(bool emitScroll)
{
    const int defRow = defaultRowHeight();
    colX_.resize(std::size_t(cols_) + 1);
    rowY_.resize(std::size_t(rows_) + 1);
    // Positions come from the summed twips, so the whole table is exactly as
    // wide as its twips say, whatever the single columns round to.
    long long acc = 0;
    colX_[0] = 0;
    for (int c = 0; c < cols_; ++c) {
        if (!colHidden_[std::size_t(c)]) {
            const int w = colWidth_[std::size_t(c)];
            acc += w < 0 ? DefaultColWidth : w;
        }
        colX_[std::size_t(c) + 1] = nearestInt(double(acc) / TwipsPerPixel);
    }
    acc = 0;
    rowY_[0] = 0;
    for (int r = 0; r < rows_; ++r) {
        if (!rowHidden_[std::size_t(r)]) {
            const int h = rowHeight_[std::size_t(r)];
            acc += h < 0 ? defRow : h;
        }
        rowY_[std::size_t(r) + 1] = nearestInt(double(acc) / TwipsPerPixel);
    }

    // The viewport: our own size less the frame and the scroll bars needed.
    // Computed here rather than read from the viewport, which a hidden grid
    // does not resize until it is shown.
    const int fw = frameWidth();
    const int w = std::max(0, width() - 2 * fw), h = std::max(0, height() - 2 * fw);
    const int vExt = verticalScrollBar()->sizeHint().width();
    const int hExt = horizontalScrollBar()->sizeHint().height();
    const bool allowV = scrollBars_ & ScrollVertical, allowH = scrollBars_ & ScrollHorizontal;
    bool needV = allowV && maxTopFor(h) > firstScrollRow();
    bool needH = allowH && maxLeftFor(w - (needV ? vExt : 0)) > firstScrollCol();
    if (needH && allowV && !needV)
        needV = maxTopFor(h - hExt) > firstScrollRow();
    viewW_ = std::max(0, w - (needV ? vExt : 0));
    viewH_ = std::max(0, h - (needH ? hExt : 0));
    needV_ = needV;
    needH_ = needH;
    maxTop_ = maxTopFor(viewH_);
    maxLeft_ = maxLeftFor(viewW_);

    syncingBars_ = true;
    const auto policy = [](bool on) { return on ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff; };
    if (verticalScrollBarPolicy() != policy(needV))
        setVerticalScrollBarPolicy(policy(needV));
    if (horizontalScrollBarPolicy() != policy(needH))
        setHorizontalScrollBarPolicy(policy(needH));
    syncingBars_ = false;

    const int top = std::clamp(topRow_, firstScrollRow(), std::max(firstScrollRow(), maxTop_));
    const int left = std::clamp(leftCol_, firstScrollCol(), std::max(firstScrollCol(), maxLeft_));
    if (top != topRow_ || left != leftCol_) {
        if (emitScroll) {
            if (setScrollPosition(top, left))
                return;
        } else {
            topRow_ = top;
            leftCol_ = left;
        }
    }
    syncScrollBars();
    placeEditor();
    viewport()->update();
}

int CellGrid::firstScrollRow() const
{
    return std::min(fixedRows_, std::max(0, rows_ - 1));
}

int CellGrid::firstScrollCol() const
{
    return std::min(fixedCols_, std::max(0, cols_ - 1));
}

int CellGrid::lastScrollRow() const
{
    return rows_ - 1;
}

int CellGrid::lastScrollCol() const
{
    return cols_ - 1;
}

// The last top row: the first one from which all the remaining rows fit.
int CellGrid::maxTopFor(int viewHeight) const
{
    if (rows_ <= fixedRows_)
        return firstScrollRow();
    const int avail = viewHeight - fixedHeightPx();
    const int need = rowY(rows_) - avail;
    const auto first = rowY_.begin() + fixedRows_;
    const auto last = rowY_.begin() + rows_; // rows_ - 1 at most
    int t = int(std::lower_bound(first, last, need) - rowY_.begin());
    t = std::min(t, rows_ - 1);
    // A last row taller than the view still gets a top of its own.
    return std::max(t, fixedRows_);
}

int CellGrid::maxLeftFor(int viewWidth) const
{
    if (cols_ <= fixedCols_)
        return firstScrollCol();
    const int avail = viewWidth - fixedWidthPx();
    const int need = colX(cols_) - avail;
    const auto first = colX_.begin() + fixedCols_;
    const auto last = colX_.begin() + cols_;
    int t = int(std::lower_bound(first, last, need) - colX_.begin());
    t = std::min(t, cols_ - 1);
    return std::max(t, fixedCols_);
}

void CellGrid::syncScrollBars()
{
    syncingBars_ = true;
    QScrollBar *v = verticalScrollBar();
    v->setRange(firstScrollRow(), std::max(firstScrollRow(), maxTop_));
    v->setPageStep(pageRows());
    v->setValue(topRow_);
    QScrollBar *hb = horizontalScrollBar();
    hb->setRange(firstScrollCol(), std::max(firstScrollCol(), maxLeft_));
    int cols = 0;
    for (int c = leftCol_; c < cols_ && viewX(c + 1) <= viewW_; ++c)
        if (!colHidden_[std::size_t(c)])
            ++cols;
    hb->setPageStep(std::max(1, cols - 1));
    hb->setValue(leftCol_);
    syncingBars_ = false;
}

// Page Up / Page Down and the scroll bar's page: the rows fully shown below the
// fixed rows, less one.
int CellGrid::pageRows() const
{
    int n = 0;
    for (int r = topRow_; r < rows_ && viewY(r + 1) <= viewH_; ++r)
        if (!rowHidden_[std::size_t(r)])
            ++n;
    return std::max(1, n - 1);
}

int CellGrid::viewX(int c) const
{
    if (c < fixedCols_)
        return colX(c);
    return fixedWidthPx() + colX(c) - colX(leftCol_);
}

int CellGrid::viewY(int r) const
{
    if (r < fixedRows_)
        return rowY(r);
    return fixedHeightPx() + rowY(r) - rowY(topRow_);
}

QRect CellGrid::viewRect(const Range &rg) const
{
    const int x1 = viewX(rg.c1), x2 = viewX(rg.c2 + 1);
    const int y1 = viewY(rg.r1), y2 = viewY(rg.r2 + 1);
    return QRect(x1, y1, x2 - x1, y2 - y1);
}

int CellGrid::bottomRow() const
{
    int last = topRow_;
    for (int r = topRow_; r < rows_ && viewY(r) < viewH_; ++r)
        last = r;
    return last;
}

void CellGrid::hitTest(const QPoint &p, int &r, int &c) const
{
    r = c = -1;
    if (p.x() < 0 || p.y() < 0 || p.x() >= viewW_ || p.y() >= viewH_)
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
        c = find(colX_, 0, fixedCols_ + 1, p.x());
    else
        c = find(colX_, leftCol_, cols_ + 1, p.x() - fixedWidthPx() + colX(leftCol_));
    if (p.y() < fixedHeightPx())
        r = find(rowY_, 0, fixedRows_ + 1, p.y());
    else
        r = find(rowY_, topRow_, rows_ + 1, p.y() - fixedHeightPx() + rowY(topRow_));
    if (r < 0 || c < 0)
        r = c = -1;
}

int CellGrid::nextVisibleRow(int r, int step) const
{
    for (int i = r + step; i >= fixedRows_ && i < rows_; i += step)
        if (!rowHidden_[std::size_t(i)])
            return i;
    return -1;
}

int CellGrid::nextVisibleCol(int c, int step) const
{
    for (int i = c + step; i >= fixedCols_ && i < cols_; i += step)
        if (!colHidden_[std::size_t(i)])
            return i;
    return -1;
}

// ======================================================= cursor and scrolling

bool CellGrid::moveCursor(int r, int c, int selR2, int selC2)
{
    if (!inGrid(r, c))
        return false;
    if (r == row_ && c == col_) {
        selR1_ = r;
        selC1_ = c;
        selR2_ = selR2;
        selC2_ = selC2;
        viewport()->update();
        return false;
    }
    QPointer<CellGrid> self(this);
    bool cancel = false;
    emit beforeRowColChange(row_, col_, r, c, cancel);
    if (!self)
        return false;
    if (cancel) {
        // The cursor stays; a selection asked for still takes effect, so that
        // what is done to "the selection" next acts on the cells meant.
        if (selR2 != r || selC2 != c) {
            selR1_ = r;
            selC1_ = c;
            selR2_ = selR2;
            selC2_ = selC2;
            viewport()->update();
        }
        return false;
    }
    const int oldR = row_, oldC = col_;
    if (oldR == r && oldC == c) // a handler already moved it there
        return true;
    // The editor's text is already in its cell; the editor ends with the move.
    if (isEditing())
        closeEditor();
    updateCellArea(oldR, oldC, oldR, oldC);
    updateCellArea(std::min(selR1_, selR2_), std::min(selC1_, selC2_),
                   std::max(selR1_, selR2_), std::max(selC1_, selC2_));
    row_ = r;
    col_ = c;
    selR1_ = r;
    selC1_ = c;
    selR2_ = selR2;
    selC2_ = selC2;
    updateCellArea(std::min(r, selR2), std::min(c, selC2), std::max(r, selR2), std::max(c, selC2));
    emit afterRowColChange(oldR, oldC, r, c);
    return true;
}

void CellGrid::setRow(int r)
{
    if (r >= 0 && r < rows_)
        moveCursor(r, col_, r, col_);
}

void CellGrid::setCol(int c)
{
    if (c >= 0 && c < cols_)
        moveCursor(row_, c, row_, c);
}

// Sets the first row and column shown and raises afterScroll when either
// changed. Returns true when a handler destroyed the grid.
bool CellGrid::setScrollPosition(int top, int left)
{
    top = std::clamp(top, firstScrollRow(), std::max(firstScrollRow(), maxTop_));
    left = std::clamp(left, firstScrollCol(), std::max(firstScrollCol(), maxLeft_));
    if (top == topRow_ && left == leftCol_)
        return false;
    const int oldTop = topRow_, oldLeft = leftCol_;
    topRow_ = top;
    leftCol_ = left;
    syncScrollBars();
    placeEditor();
    viewport()->update();
    QPointer<CellGrid> self(this);
    emit afterScroll(oldTop, oldLeft, top, left);
    return !self;
}

void CellGrid::setTopRow(int r)
{
    setScrollPosition(r, leftCol_);
}

void CellGrid::setLeftCol(int c)
{
    setScrollPosition(topRow_, c);
}

void CellGrid::showCell(int r, int c)
{
    if (!inGrid(r, c))
        return;
    int top = topRow_, left = leftCol_;
    if (r >= fixedRows_) {
        const int avail = viewH_ - fixedHeightPx();
        if (r < topRow_)
            top = r;
        else if (rowY(r + 1) - rowY(topRow_) > avail) {
            // The least top from which row r fits (or r itself when too tall).
            const int need = rowY(r + 1) - avail;
            top = int(std::lower_bound(rowY_.begin() + fixedRows_, rowY_.begin() + r, need)
                      - rowY_.begin());
            top = std::min(top, r);
        }
    }
    if (c >= fixedCols_) {
        const int avail = viewW_ - fixedWidthPx();
        if (c < leftCol_)
            left = c;
        else if (colX(c + 1) - colX(leftCol_) > avail) {
            const int need = colX(c + 1) - avail;
            left = int(std::lower_bound(colX_.begin() + fixedCols_, colX_.begin() + c, need)
                       - colX_.begin());
            left = std::min(left, c);
        }
    }
    setScrollPosition(top, left);
}

void CellGrid::updateCellArea(int r1, int c1, int r2, int c2)
{
    if (!redraw_ || rows_ == 0 || cols_ == 0)
        return;
    r1 = std::clamp(r1, 0, rows_ - 1);
    r2 = std::clamp(r2, 0, rows_ - 1);
    c1 = std::clamp(c1, 0, cols_ - 1);
    c2 = std::clamp(c2, 0, cols_ - 1);
    // Cells of merged rows or columns can show across a wider area.
    if (mergeCells_ != MergeNever) {
        viewport()->update();
        return;
    }
    QRect area;
    const auto add = [&](int ra, int rb, int ca, int cb) {
        if (ra > rb || ca > cb)
            return;
        area |= viewRect({ra, ca, rb, cb});
    };
    // Fixed and scrolling parts are placed apart.
    const int fr = fixedRows_, fc = fixedCols_;
    add(r1, std::min(r2, fr - 1), c1, std::min(c2, fc - 1));
    add(r1, std::min(r2, fr - 1), std::max(c1, fc), c2);
    add(std::max(r1, fr), r2, c1, std::min(c2, fc - 1));
    add(std::max(r1, fr), r2, std::max(c1, fc), c2);
    area = area.intersected(QRect(0, 0, viewW_, viewH_));
    if (!area.isEmpty())
        viewport()->update(area);
}

// ================================================================== colours

void CellGrid::setBackColor(const QColor &c)
{
    backColor_ = c;
    viewport()->update();
    syncEditorLook();
}

void CellGrid::setForeColor(const QColor &c)
{
    foreColor_ = c;
    viewport()->update();
    syncEditorLook();
}

void CellGrid::setBackColorFixed(const QColor &c)
{
    backColorFixed_ = c;
    viewport()->update();
}

void CellGrid::setForeColorFixed(const QColor &c)
{
    foreColorFixed_ = c;
    viewport()->update();
}

void CellGrid::setBackColorSel(const QColor &c)
{
    backColorSel_ = c;
    viewport()->update();
}

void CellGrid::setForeColorSel(const QColor &c)
{
    foreColorSel_ = c;
    viewport()->update();
}

void CellGrid::setBackColorBkg(const QColor &c)
{
    backColorBkg_ = c;
    viewport()->update();
}

void CellGrid::setSheetBorder(const QColor &c)
{
    sheetBorder_ = c;
    viewport()->update();
}

void CellGrid::setGridColor(const QColor &c)
{
    gridColor_ = c;
    viewport()->update();
}

void CellGrid::setGridColorFixed(const QColor &c)
{
    gridColorFixed_ = c;
    viewport()->update();
}

// ================================================================ behaviour

void CellGrid::setGridLines(int style)
{
    gridLines_ = style;
    viewport()->update();
}

void CellGrid::setGridLinesFixed(int style)
{
    gridLinesFixed_ = style;
    viewport()->update();
}

void CellGrid::setHighLight(int mode)
{
    highLight_ = mode;
    viewport()->update();
}

void CellGrid::setFocusRect(int style)
{
    focusRect_ = style;
    viewport()->update();
}

void CellGrid::setWordWrap(bool wrap)
{
    wordWrap_ = wrap;
    viewport()->update();
}

void CellGrid::setScrollBars(int mode)
{
    scrollBars_ = std::clamp(mode, 0, 3);
    relayout();
}

void CellGrid::setBorderStyle(int style)
{
    borderStyle_ = style ? 1 : 0;
    if (borderStyle_) {
        setFrameStyle(QFrame::Box | QFrame::Plain);
        setLineWidth(1);
        QPalette pal = palette();
        pal.setColor(QPalette::WindowText, QColor(0x64, 0x64, 0x64));
        setPalette(pal);
    } else {
        setFrameStyle(QFrame::NoFrame);
    }
    relayout();
}

void CellGrid::setRedraw(bool on)
{
    if (on == redraw_)
        return;
    redraw_ = on;
    viewport()->setUpdatesEnabled(on);
    if (on)
        viewport()->update();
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
    if (syncingBars_)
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
