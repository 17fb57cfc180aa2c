// CellGrid: what the cells hold and how they are formatted: texts, data tags,
// colours, fonts, alignment, pictures, value lists and borders.

#include "kit/CellGrid.h"

#include "platform/NumberText.h"
#include "platform/ui/Pictures.h"

#include <QImage>
#include <QLineEdit>

#include <algorithm>
#include <charconv>
#include <tuple>

namespace tav {

namespace {

// Colours given to a cell: a QColor, a number as the designs write colours
// (&H00BBGGRR), or an empty value for "the default".
bool colourFrom(const QVariant &v, QRgb &out)
{
    // An invalid or null value returns false, which callers treat as "use the default colour".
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
        // A string that parses as an integer is read as a design colour number and goes through
        // bgr. Any other string is tried as a colour name or "#rrggbb"-style text.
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
    // Other types, such as integers, are taken as design colour numbers if they convert to an
    // integer.
    const qlonglong n = v.toLongLong(&ok);
    if (!ok)
        return false;
    out = bgr(unsigned(n)).rgb();
    return true;
}

} // namespace

// ====================================================================== cells

QString CellGrid::textMatrix(int r, int c) const
{
    // Reads outside the grid give an empty string instead of failing.
    return inGrid(r, c) ? cellAt(r, c)->text : QString();
}

void CellGrid::setTextMatrix(int r, int c, const QString &text)
{
    if (inGrid(r, c))
        setCellText(r, c, text);
}

void CellGrid::setCellText(int r, int c, const QString &text)
{
    // A typed run that is active in this cell is settled first, so the run is finished before its
    // cell's text is replaced.
    if (m_runActive && r == m_editRow && c == m_editCol)
        settleTypedRun();
    Cell *cell = cellAt(r, c);
    // Unchanged text returns early, so nothing is repainted and the editor is left alone.
    if (cell->text == text)
        return;
    cell->text = text;
    // The editor shows what its cell holds.
    if (m_editRow == r && m_editCol == c && m_editor && m_editor->text() != text) {
        // m_programmaticEdit is true only while setText runs, marking this editor change as coming
        // from the grid rather than from typing.
        m_programmaticEdit = true;
        m_editor->setText(text);
        m_programmaticEdit = false;
    }
    updateCellArea(r, c, r, c, true);
}

QString CellGrid::textOf(const QVariant &v) const
{
    switch (v.metaType().id()) {
    case QMetaType::Float: {
        // The shortest text of the single-precision value itself.
        char buf[32];
        // to_chars gives the shortest text that round-trips the float. For example, 0.1f becomes
        // "0.1", whereas widening it to double first would give 0.10000000149011612.
        const auto res = std::to_chars(buf, buf + sizeof buf, v.toFloat());
        return numberText(QByteArray(buf, int(res.ptr - buf)).toDouble());
    }
    case QMetaType::Double:
        return numberText(v.toDouble());
    case QMetaType::Bool:
        // Bools become "True"/"False" rather than Qt's lower-case "true"/"false".
        return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    default:
        return v.toString();
    }
}

CellGrid::Borders &CellGrid::bordersOf(Cell *cell)
{
    // A negative index means the cell has no border entry yet; one is appended on first use.
    // Entries are not removed here, and the returned reference is only valid until the next
    // push_back.
    if (cell->border < 0) {
        cell->border = std::int32_t(m_borders.size());
        m_borders.push_back({});
    }
    return m_borders[std::size_t(cell->border)];
}

// One setting as it is written into a cell, decoded once for a whole range.
struct CellGrid::Setting {
    CellSetting which;
    // For colours, pictures and data, false means the setting is cleared from the cell.
    bool on = false;          // a colour, alignment, picture or data given; bold / underline on
    QRgb rgb = 0;
    // -1 means unset, so the cell falls back to its column's alignment.
    std::int8_t align = -1;
    // 0 means the cell uses the grid's font size.
    float fontSize = 0;
    QPixmap picture;
    QVariant data;
};

CellGrid::Setting CellGrid::decodeSetting(CellSetting s, const QVariant &value) const
{
    Setting d;
    d.which = s;
    switch (s) {
    case CellText:
    case CellTextDisplay:
        break;
    case CellAlignment:
    case CellPictureAlignment: {
        bool ok = false;
        const int a = value.toInt(&ok);
        // Non-negative values are clamped to 9, and anything else becomes -1. For example, 12
        // gives 9, while -3 or "abc" give -1, which clears the cell's own alignment.
        d.align = ok && a >= 0 ? std::int8_t(std::min(a, 9)) : std::int8_t(-1);
        break;
    }
    case CellPicture:
        if (value.metaType().id() == QMetaType::QPixmap)
            d.picture = value.value<QPixmap>();
        else if (value.metaType().id() == QMetaType::QImage)
            d.picture = QPixmap::fromImage(value.value<QImage>());
        // Values that are neither a QPixmap nor a QImage leave a null pixmap, so on is false and
        // the picture is removed.
        d.on = !d.picture.isNull();
        break;
    case CellBackColor:
    case CellForeColor:
        d.on = colourFrom(value, d.rgb);
        break;
    case CellFontSize: {
        bool ok = false;
        const double pt = value.toDouble(&ok);
        // A size that is not a number or is not above zero becomes 0, which restores the grid font
        // size.
        d.fontSize = ok && pt > 0 ? float(pt) : 0.0f;
        break;
    }
    case CellFontBold:
    case CellFontUnderline:
        d.on = value.toBool();
        break;
    case CellData:
        // Invalid, null and empty-string values all clear the data tag rather than storing an
        // empty one.
        d.on = value.isValid() && !value.isNull()
               && !(value.metaType().id() == QMetaType::QString && value.toString().isEmpty());
        if (d.on)
            d.data = value;
        break;
    }
    return d;
}

// Writes a decoded setting (not the text) into cell (r, c); true when the cell
// shows differently now.
bool CellGrid::applySetting(const Setting &d, int r, int c)
{
    // What painting reads of a cell's format (a colour kept while its flag is
    // off shows nothing; the data tag is never shown).
    const auto shownFormat = [](const Cell &x) {
        // Masking out HasData and zeroing colours whose flag is off means that changes painting
        // cannot see compare equal and cause no repaint.
        return std::make_tuple(std::uint8_t(x.flags & ~HasData), (x.flags & HasBack) ? x.back : QRgb(0),
                               (x.flags & HasFore) ? x.fore : QRgb(0), x.fontSize, x.align, x.picAlign);
    };
    Cell *cell = cellAt(r, c);
    // The snapshot is taken before the change, so the return value compares before with after.
    const auto shown = shownFormat(*cell);
    switch (d.which) {
    case CellText:
    case CellTextDisplay:
        return false;
    case CellAlignment:
        cell->align = d.align;
        break;
    case CellPicture:
        if (d.on) {
            m_pictures.insert(key(r, c), d.picture);
            cell->flags |= HasPicture;
            // Replacing one picture with another leaves the flags unchanged, so a picture that is
            // given always reports a change.
            return true;
        }
        m_pictures.remove(key(r, c));
        cell->flags &= ~HasPicture;
        break;
    case CellPictureAlignment:
        cell->picAlign = d.align;
        break;
    case CellBackColor:
        if (d.on) {
            cell->back = d.rgb;
            cell->flags |= HasBack;
        } else {
            cell->flags &= ~HasBack;
        }
        break;
    case CellForeColor:
        if (d.on) {
            cell->fore = d.rgb;
            cell->flags |= HasFore;
        } else {
            cell->flags &= ~HasFore;
        }
        break;
    case CellFontSize:
        cell->fontSize = d.fontSize;
        break;
    case CellFontBold:
        // BoldSet is set even when bold is turned off, so an explicit false overrides the
        // grid-wide bold in cell().
        cell->flags |= BoldSet;
        if (d.on)
            cell->flags |= BoldOn;
        else
            cell->flags &= ~BoldOn;
        break;
    case CellFontUnderline:
        cell->flags |= UnderlineSet;
        if (d.on)
            cell->flags |= UnderlineOn;
        else
            cell->flags &= ~UnderlineOn;
        break;
    case CellData:
        if (d.on) {
            m_data.insert(key(r, c), d.data);
            cell->flags |= HasData;
        } else if (cell->flags & HasData) {
            // The data map is only touched when the cell was flagged as having data.
            m_data.remove(key(r, c));
            cell->flags &= ~HasData;
        }
        return false; // not shown
    }
    return shown != shownFormat(*cell);
}

void CellGrid::setCell(CellSetting s, int r, int c, const QVariant &value)
{
    setCell(s, r, c, r, c, value);
}

void CellGrid::setCell(CellSetting s, int r1, int c1, int r2, int c2, const QVariant &value)
{
    // Corners may come in any order and may lie partly outside the grid. For example, in a 4×4
    // grid, (5,3)-(-2,9) becomes rows 0..3, column 3. A range that is wholly outside ends up empty
    // and returns.
    if (r1 > r2)
        std::swap(r1, r2);
    if (c1 > c2)
        std::swap(c1, c2);
    r1 = std::max(r1, 0);
    c1 = std::max(c1, 0);
    r2 = std::min(r2, m_rows - 1);
    c2 = std::min(c2, m_cols - 1);
    if (r1 > r2 || c1 > c2)
        return;
    if (s == CellText) {
        // Text is converted once and written cell by cell. setCellText repaints each cell itself
        // and keeps the editor in step.
        const QString t = textOf(value);
        for (int r = r1; r <= r2; ++r)
            for (int c = c1; c <= c2; ++c)
                setCellText(r, c, t);
        return;
    }
    // The value is decoded once for the whole range; only the cells that now
    // show differently are repainted.
    const Setting d = decodeSetting(s, value);
    // The bounding box of changed cells starts out empty, with cr2 = -1.
    int cr1 = m_rows, cc1 = m_cols, cr2 = -1, cc2 = -1;
    for (int r = r1; r <= r2; ++r) {
        for (int c = c1; c <= c2; ++c) {
            if (applySetting(d, r, c)) {
                cr1 = std::min(cr1, r);
                cr2 = std::max(cr2, r);
                cc1 = std::min(cc1, c);
                cc2 = std::max(cc2, c);
            }
        }
    }
    // If no cell shows differently, there is no repaint and no editor update.
    if (cr2 < 0)
        return;
    // The editor is resynced when the edited cell lies inside the repaint box, even if that
    // particular cell was unchanged.
    if (m_editRow >= cr1 && m_editRow <= cr2 && m_editCol >= cc1 && m_editCol <= cc2)
        syncEditorLook();
    updateCellArea(cr1, cc1, cr2, cc2);
}

int CellGrid::effectiveAlignment(int r, int c) const
{
    const int a = cellAt(r, c)->align;
    // A negative cell alignment falls back to the column's alignment.
    return a >= 0 ? a : m_colAlign[std::size_t(c)];
}

QColor CellGrid::effectiveBack(int r, int c) const
{
    const Cell *cell = cellAt(r, c);
    if (cell->flags & HasBack)
        return QColor::fromRgb(cell->back);
    // Without a cell colour, fixed cells use the fixed colours and all other cells use the normal
    // ones.
    return isFixedCell(r, c) ? m_backColorFixed : m_backColor;
}

QColor CellGrid::effectiveFore(int r, int c) const
{
    const Cell *cell = cellAt(r, c);
    if (cell->flags & HasFore)
        return QColor::fromRgb(cell->fore);
    return isFixedCell(r, c) ? m_foreColorFixed : m_foreColor;
}

QVariant CellGrid::cell(CellSetting s, int r, int c) const
{
    if (!inGrid(r, c)) {
        // Outside the grid, text-like settings give an empty string and the others give an invalid
        // QVariant.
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
        return (cl->flags & HasPicture) ? m_pictures.value(key(r, c)) : QPixmap();
    case CellPictureAlignment:
        // Without its own picture alignment, a cell reports LeftCenter.
        return cl->picAlign >= 0 ? int(cl->picAlign) : int(Alignment::LeftCenter);
    case CellBackColor:
        return effectiveBack(r, c);
    case CellForeColor:
        return effectiveFore(r, c);
    case CellFontSize:
        // The effective value is reported, falling back to the grid's size or bold where the cell
        // sets none.
        return cl->fontSize > 0 ? double(cl->fontSize) : m_fontSize;
    case CellFontBold:
        return (cl->flags & BoldSet) ? bool(cl->flags & BoldOn) : m_fontBold;
    case CellFontUnderline:
        // Underline has no grid-wide fallback here, so it is false unless the cell set it on.
        return (cl->flags & UnderlineSet) && (cl->flags & UnderlineOn);
    case CellData:
        // A cell without data reports an empty string rather than an invalid QVariant.
        return (cl->flags & HasData) ? m_data.value(key(r, c)) : QVariant(QString());
    }
    return {};
}

void CellGrid::setPicturesOver(bool over)
{
    m_picturesOver = over;
    // The whole viewport is repainted, because the setting affects how every picture is drawn.
    viewport()->update();
}

QString CellGrid::colComboList(int c) const
{
    return m_comboSources.value(c);
}

void CellGrid::setColComboList(int c, const QString &list)
{
    if (c < 0 || c >= m_cols)
        return;
    // The raw list is kept as given even when it parses to nothing, so colComboList returns what
    // was set.
    m_comboSources.insert(c, list);
    QHash<QString, QString> map;
    // Items are split on '|' and empty items are skipped. "#key;shown" maps key to shown, "#key"
    // maps key to itself, and a plain item maps to itself. For example, "#1;Yes|#0;No|Maybe" maps
    // "1"→"Yes", "0"→"No" and "Maybe"→"Maybe". A repeated key keeps its last mapping.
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
    // An empty map removes the column's lookup, so displayText shows the raw text.
    if (map.isEmpty())
        m_comboLists.remove(c);
    else
        m_comboLists.insert(c, map);
    viewport()->update();
}

QString CellGrid::displayText(int r, int c) const
{
    const QString &t = cellAt(r, c)->text;
    // The cell text is looked up as a key in its column's map. Text without a match is shown
    // unchanged.
    if (!m_comboLists.isEmpty()) {
        const auto list = m_comboLists.constFind(c);
        if (list != m_comboLists.constEnd()) {
            const auto it = list->constFind(t);
            if (it != list->constEnd())
                return *it;
        }
    }
    return t;
}

// ================================================================ borders

void CellGrid::cellBorder(const QColor &color, int left, int top, int right, int bottom,
                          int innerVertical, int innerHorizontal)
{
    // The border goes onto the current selection, with its corners normalised. Both corners must
    // lie in the grid, or nothing is changed.
    const int r1 = std::min(m_selR1, m_selR2), r2 = std::max(m_selR1, m_selR2);
    const int c1 = std::min(m_selC1, m_selC2), c2 = std::max(m_selC1, m_selC2);
    if (!inGrid(r1, c1) || !inGrid(r2, c2))
        return;
    // An invalid colour draws in black.
    const QRgb rgb = color.isValid() ? color.rgb() : qRgb(0, 0, 0);
    enum { L, T, R, B };
    const auto set = [&](int r, int c, int side, int width) {
        // A negative width leaves that side as it is.
        if (width < 0)
            return;
        Cell *cell = cellAt(r, c);
        // A zero width on a cell without borders does not allocate an entry, since there is
        // nothing to clear.
        if (width == 0 && cell->border < 0)
            return;
        Edge &e = bordersOf(cell).e[side];
        // Widths above 255 are clamped to fit the byte. The colour is written even when the width
        // is 0.
        e.width = std::uint8_t(std::min(width, 255));
        e.color = rgb;
    };
    for (int r = r1; r <= r2; ++r) {
        // Inner lines are drawn on each cell's right and bottom sides only, while the facing left
        // and top sides are cleared to 0. For example, innerVertical 1 over columns 2..4 puts
        // width 1 on the right of columns 2 and 3 and width 0 on the left of columns 3 and 4, so
        // each inner line appears once.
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
    // The getter reads the current cell, while the setter below writes the whole selection.
    return inGrid(m_row, m_col) ? effectiveBack(m_row, m_col) : m_backColor;
}

void CellGrid::setCellBackColor(const QColor &c)
{
    // Like every range write, this is clipped to the grid and repaints only the cells that change.
    setCell(CellBackColor, m_selR1, m_selC1, m_selR2, m_selC2, c);
}

QColor CellGrid::cellForeColor() const
{
    return inGrid(m_row, m_col) ? effectiveFore(m_row, m_col) : m_foreColor;
}

void CellGrid::setCellForeColor(const QColor &c)
{
    setCell(CellForeColor, m_selR1, m_selC1, m_selR2, m_selC2, c);
}

} // namespace tav
