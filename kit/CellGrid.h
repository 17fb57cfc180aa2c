#pragma once
// CellGrid: the table widget every table of the program is shown in.
//
// A scroll area with its own painting. It keeps, per cell, a text, a data tag
// and a small format (back and fore colour, font size, bold, underline,
// alignment, picture, borders), shows fixed header rows and columns, merges
// equal neighbouring texts of flagged rows and columns, keeps a cursor cell and
// a selection, and has a one-cell editor. Its members and events are the ones
// the screens are written against:
//
//  * Sizes are twips (15 to the pixel), stored as written and read back exactly.
//    Index -1 means "every row" or "every column" where a setter takes one.
//  * Every change of the cursor cell, whoever makes it (keys, mouse, code writing
//    Row or Col, select()), raises beforeRowColChange (its cancel keeps the
//    cursor) and then afterRowColChange, synchronously, also nested inside a
//    running handler. Every change of the first row or column shown raises
//    afterScroll.
//  * The editor writes every change straight into its cell, so a cell's text is
//    never behind what was typed; the editor closes when the cursor leaves its
//    cell, when the focus leaves the grid, or on Enter / Esc.
//  * A character typed into the editor first passes keyPressEdit (0 drops it);
//    when the handler moved the cursor meanwhile, the character still lands in
//    the cell it was typed into. Text that comes otherwise (an input method's
//    commit, a paste, text an assistive tool sets on the editor, whatever its
//    length and the cell's limit) is typed character by character, as its
//    keys would type it; nothing is dropped into a cell.
//  * Such text costs what its length does: the characters that stay in the
//    open editor's cell go into the cell as they pass keyPressEdit (editText()
//    and editSelStart() follow them), into the editor widget together, and
//    changeEdit is raised once for them, when the text ends or before anything
//    else touches the editor or moves the cursor. A character that fills the
//    cell ends such a run at once, so a handler that moves on from a full cell
//    hears each change as it would from the keys.
//  * A key code set to 0 by keyDown / keyDownEdit drops the key: the grid does
//    nothing more with it. A handler that moved the cursor or opened or closed
//    the editor has acted on the key, and the grid adds nothing of its own.
//
// Signals carry their Cancel / KeyCode / KeyAscii by reference: connect them
// directly (the default for objects of one thread), never queued.

#include <QAbstractScrollArea>
#include <QColor>
#include <QCursor>
#include <QFont>
#include <QHash>
#include <QPixmap>
#include <QString>
#include <QVariant>

#include <cstdint>
#include <vector>

class QKeyEvent;
class QLineEdit;
class QPainter;

namespace tav {

// Key codes as the screens' key handlers compare them (the usual virtual-key
// numbers). Return and Enter are both 13; Shift+Tab is Tab with Shift; keypad
// keys are told apart by Qt::KeypadModifier; digit keys are matched by the key,
// so Shift and keyboard layouts do not change them.
namespace keys {
enum : int {
    Backspace = 8, Tab = 9, Clear = 12, Return = 13, Shift = 16, Control = 17, Alt = 18,
    Pause = 19, CapsLock = 20, Escape = 27, Space = 32, PageUp = 33, PageDown = 34,
    End = 35, Home = 36, Left = 37, Up = 38, Right = 39, Down = 40, Insert = 45,
    Delete = 46, Digit0 = 48, Digit9 = 57, A = 65, Z = 90, Numpad0 = 96, Numpad9 = 105,
    Multiply = 106, Add = 107, Separator = 108, Subtract = 109, Decimal = 110,
    Divide = 111, F1 = 112, F12 = 123, NumLock = 144, ScrollLock = 145
};
}

// The key code of a Qt key (0 for a key without one).
int keyCodeOf(int qtKey, Qt::KeyboardModifiers modifiers, quint32 nativeScanCode = 0);
int keyCodeOf(const QKeyEvent *e);
// The character code a key press types (8 Backspace, 13 Enter, 10 Ctrl+Enter,
// 27 Esc, otherwise the character), 0 when it types none. With Ctrl, Alt or
// Meta held a key types nothing but Enter and what AltGr makes (which some
// desktops report as Ctrl+Alt); the grid and its editor type by this rule.
int keyAsciiOf(const QKeyEvent *e);

class CellGrid : public QAbstractScrollArea
{
    Q_OBJECT

public:
    // Settings of cell() / setCell().
    enum CellSetting {
        CellText = 0,
        CellTextDisplay = 1,      // read only: the text as shown (value lists applied)
        CellAlignment = 2,
        CellPicture = 3,          // QPixmap or QImage; an empty value removes it
        CellPictureAlignment = 4,
        CellBackColor = 6,        // QColor; an invalid colour or empty value: the default
        CellForeColor = 7,
        CellFontSize = 12,        // points; 0 or empty: the grid's size
        CellFontBold = 13,
        CellFontUnderline = 15,
        CellData = 20             // any value kept with the cell; "" when none
    };

    // Alignments of text and pictures: the horizontal part (left, centre,
    // right) times three plus the vertical part (top, centre, bottom). General
    // puts numbers right and other text left.
    enum class Alignment {
        LeftTop = 0, LeftCenter = 1, LeftBottom = 2,
        CenterTop = 3, CenterCenter = 4, CenterBottom = 5,
        RightTop = 6, RightCenter = 7, RightBottom = 8,
        General = 9,
        Stretch = 9               // picture alignment: the picture fills the cell
    };
    Q_ENUM(Alignment)

    // Where equal neighbouring texts show as one cell: along the rows flagged
    // with setMergeRow and down the columns flagged with setMergeCol.
    enum class MergeCells {
        Never = 0,
        Free = 1,                 // along flagged rows and down flagged columns
        RowsOnly = 2,             // along flagged rows only
        ColsOnly = 3,             // down flagged columns only
        RowsAndCols = 4           // the grid's fourth mode, both ways: merges as Free
    };
    Q_ENUM(MergeCells)

    // When the selection shows in the selection colours.
    enum class HighLight { Never = 0, Always = 1, WithFocus = 2 };
    Q_ENUM(HighLight)

    // Lines between cells. Inset and Raised draw as Flat; Horizontal and
    // SkipVertical draw no lines between columns, Vertical and SkipHorizontal
    // none between rows.
    enum class GridLines {
        None = 0, Flat = 1, Inset = 2, Raised = 3, Horizontal = 4,
        SkipHorizontal = 7, SkipVertical = 8, Vertical = 9
    };
    Q_ENUM(GridLines)

    // The rectangle around the cursor cell while the grid has the focus.
    enum class FocusRect { None = 0, Light = 1, Heavy = 2, Solid = 3 };
    Q_ENUM(FocusRect)

    // The scroll bars a grid may show (each only while the cells overflow).
    enum class ScrollBars { None = 0, Horizontal = 1, Vertical = 2, Both = 3 };
    Q_ENUM(ScrollBars)

    // The line around the cells.
    enum class BorderStyle { None = 0, Single = 1 };
    Q_ENUM(BorderStyle)

    // What Tab does: moves to the next control or between cells.
    enum class TabBehavior { Controls = 0, Cells = 1 };
    Q_ENUM(TabBehavior)

    // How the cells may be edited: not at all, by typing, or also by a click
    // on the cursor cell.
    enum class Editable { None = 0, Keyboard = 1, KeyboardMouse = 2 };
    Q_ENUM(Editable)

    // The pointer over the cells; Custom is mouseIcon(), the hand by default.
    enum class MousePointer { Default = 0, Arrow = 1, Cross = 2, IBeam = 3, Wait = 11, Custom = 99 };
    Q_ENUM(MousePointer)

    // What autoSize() fits: the widths of columns or the heights of rows.
    enum class AutoSizeMode { ColWidths = 0, RowHeights = 1 };
    Q_ENUM(AutoSizeMode)

    static constexpr int DefaultColWidth = 960; // twips

    explicit CellGrid(QWidget *parent = nullptr);
    ~CellGrid() override;

    // ----------------------------------------------------------------- shape
    int rows() const { return m_rows; }
    void setRows(int n);
    int cols() const { return m_cols; }
    void setCols(int n);
    int fixedRows() const { return m_fixedRows; }
    void setFixedRows(int n);
    int fixedCols() const { return m_fixedCols; }
    void setFixedCols(int n);

    int colWidth(int c) const;                 // twips
    void setColWidth(int c, int twips);        // c -1: every column; twips < 0: default
    int rowHeight(int r) const;                // twips
    void setRowHeight(int r, int twips);       // r -1: every row; twips < 0: default
    bool colHidden(int c) const;
    void setColHidden(int c, bool hidden);
    bool rowHidden(int r) const;
    void setRowHidden(int r, bool hidden);
    // Left edge of a column / top edge of a row in twips from the grid's client
    // area, as shown now (a scrolled-away column lies to the left of 0).
    int colPos(int c) const;
    int rowPos(int r) const;
    Alignment colAlignment(int c) const;
    void setColAlignment(int c, Alignment alignment); // c -1: every column

    // The grid's font: face ("Tahoma"), size in points, bold. Cells without
    // their own font settings use it.
    QString fontName() const { return m_fontFace; }
    void setFontName(const QString &designFace);
    double fontSize() const { return m_fontSize; }
    void setFontSize(double points);
    bool fontBold() const { return m_fontBold; }
    void setFontBold(bool bold);

    // Automatic sizing. RowHeights: autoSize() fits the heights of all rows to
    // the word-wrapped texts of columns c1..c2 plus extraTwips. ColWidths: fits
    // the widths of columns c1..c2 to their widest text plus extraTwips.
    AutoSizeMode autoSizeMode() const { return m_autoSizeMode; }
    void setAutoSizeMode(AutoSizeMode mode) { m_autoSizeMode = mode; }
    void autoSize(int c1, int c2, int extraTwips = 0);

    // --------------------------------------------------------------- merging
    MergeCells mergeCells() const { return m_mergeCells; }
    void setMergeCells(MergeCells mode);
    bool mergeRow(int r) const;
    void setMergeRow(int r, bool merge);       // r -1: every row
    bool mergeCol(int c) const;
    void setMergeCol(int c, bool merge);       // c -1: every column

    // ----------------------------------------------------------------- cells
    QString textMatrix(int r, int c) const;    // "" off the grid
    void setTextMatrix(int r, int c, const QString &text);
    // One setting of one cell (r2, c2 omitted) or of the inclusive rectangle.
    // A number given as text is shown as its shortest decimal text with the
    // user's decimal separator.
    void setCell(CellSetting s, int r, int c, const QVariant &value);
    void setCell(CellSetting s, int r1, int c1, int r2, int c2, const QVariant &value);
    // The alignment and the picture alignment by name (kept as their numbers).
    void setCell(CellSetting s, int r, int c, Alignment a) { setCell(s, r, c, QVariant(int(a))); }
    void setCell(CellSetting s, int r1, int c1, int r2, int c2, Alignment a)
    {
        setCell(s, r1, c1, r2, c2, QVariant(int(a)));
    }
    // Reads one setting of one cell: the value in effect (the grid's default
    // when the cell has none of its own). Off the grid: "" for the text and the
    // data tag, an invalid QVariant otherwise.
    QVariant cell(CellSetting s, int r, int c) const;

    bool picturesOver() const { return m_picturesOver; }
    void setPicturesOver(bool over);
    // A value list for a column: "#value;text" entries joined by "|"; a cell of
    // the column holding one of the values shows the paired text.
    QString colComboList(int c) const;
    void setColComboList(int c, const QString &list);

    // ------------------------------------------------- selection and borders
    void select(int r, int c);
    void select(int r1, int c1, int r2, int c2);
    int rowSel() const { return m_selR2; }
    int colSel() const { return m_selC2; }
    // Lines of the given pixel widths on the edges of the selection: its outer
    // left, top, right and bottom edges and the lines between its cells; each
    // -1 leaves that line as it is, 0 removes it. Every line lies inside its
    // own cells.
    void cellBorder(const QColor &color, int left, int top, int right, int bottom,
                    int innerVertical, int innerHorizontal);
    QColor cellBackColor() const;              // of the cursor cell
    void setCellBackColor(const QColor &c);    // on the selection; invalid: default
    QColor cellForeColor() const;
    void setCellForeColor(const QColor &c);

    // -------------------------------------------------- cursor and scrolling
    int row() const { return m_row; }
    void setRow(int r);
    int col() const { return m_col; }
    void setCol(int c);
    int topRow() const { ensureLayout(); return m_topRow; }
    void setTopRow(int r);                     // kept between FixedRows and the last top
    int leftCol() const { ensureLayout(); return m_leftCol; }
    void setLeftCol(int c);
    int bottomRow() const;                     // last row shown (partly or fully)
    void showCell(int r, int c);               // scrolls the least that shows the cell

    // --------------------------------------------------------------- mouse
    int mouseRow() const { return m_mouseRow; } // -1 off the cells
    int mouseCol() const { return m_mouseCol; }
    MousePointer mousePointer() const { return m_mousePointer; }
    void setMousePointer(MousePointer shape);
    QCursor mouseIcon() const { return m_mouseIcon; }
    void setMouseIcon(const QCursor &c);       // the hand by default

    // -------------------------------------------------------------- editor
    Editable editable() const { return m_editable; }
    void setEditable(Editable mode);
    // Opens the editor on the cursor cell (beforeEdit first); true when open.
    bool editCell();
    bool isEditing() const { return m_editRow >= 0; }
    int editRow() const { return m_editRow; }
    int editCol() const { return m_editCol; }
    QString editText() const;                  // the cursor cell's text when closed
    void setEditText(const QString &text);
    int editMaxLength() const { return m_editMaxLength; }
    void setEditMaxLength(int n);              // 0: no limit (the editor's own 32767)
    int editSelStart() const;                  // caret or selection start; 0 when closed
    void setEditSelStart(int pos);
    // Closes the editor; its text is already in its cell.
    void commitEdit();
    QLineEdit *editorWidget() const { return m_editor; }

    // -------------------------------------------------------------- colours
    QColor backColor() const { return m_backColor; }
    void setBackColor(const QColor &c);
    QColor foreColor() const { return m_foreColor; }
    void setForeColor(const QColor &c);
    QColor backColorFixed() const { return m_backColorFixed; }
    void setBackColorFixed(const QColor &c);
    QColor foreColorFixed() const { return m_foreColorFixed; }
    void setForeColorFixed(const QColor &c);
    QColor backColorSel() const { return m_backColorSel; }
    void setBackColorSel(const QColor &c);
    QColor foreColorSel() const { return m_foreColorSel; }
    void setForeColorSel(const QColor &c);
    QColor backColorBkg() const { return m_backColorBkg; }
    void setBackColorBkg(const QColor &c);     // the area beyond the cells
    QColor sheetBorder() const { return m_sheetBorder; }
    void setSheetBorder(const QColor &c);      // the line around the cells
    QColor gridColor() const { return m_gridColor; }
    void setGridColor(const QColor &c);
    QColor gridColorFixed() const { return m_gridColorFixed; }
    void setGridColorFixed(const QColor &c);

    // ------------------------------------------------------------ behaviour
    GridLines gridLines() const { return m_gridLines; }
    void setGridLines(GridLines style);
    GridLines gridLinesFixed() const { return m_gridLinesFixed; }
    void setGridLinesFixed(GridLines style);
    HighLight highLight() const { return m_highLight; }
    void setHighLight(HighLight mode);
    FocusRect focusRect() const { return m_focusRect; }
    void setFocusRect(FocusRect style);
    bool wordWrap() const { return m_wordWrap; }
    void setWordWrap(bool wrap);
    ScrollBars scrollBars() const { return m_scrollBars; }
    void setScrollBars(ScrollBars mode);
    BorderStyle borderStyle() const { return m_borderStyle; }
    void setBorderStyle(BorderStyle style);
    // Tab moves between cells (the default) or to the next control.
    TabBehavior tabBehavior() const { return m_tabBehavior; }
    void setTabBehavior(TabBehavior behavior) { m_tabBehavior = behavior; }
    // Off: no repainting while a table is filled; on again repaints once.
    bool redraw() const { return m_redraw; }
    void setRedraw(bool on);

    // ------------------------------------------------------------- control
    // Places the grid in its parent's pixels; fractions are rounded (halves to
    // even) only here.
    void moveTo(double left, double top, double width, double height);
    void setWidth(double width);
    void setHeight(double height);

signals:
    void gotFocus();
    void click();
    void keyDown(int &keyCode, Qt::KeyboardModifiers modifiers);
    void keyPress(int &keyAscii);
    void mouseDown(Qt::MouseButtons button, Qt::KeyboardModifiers modifiers, int x, int y);
    void mouseUp(Qt::MouseButtons button, Qt::KeyboardModifiers modifiers, int x, int y);
    void mouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, int x, int y);
    void beforeRowColChange(int oldRow, int oldCol, int newRow, int newCol, bool &cancel);
    void afterRowColChange(int oldRow, int oldCol, int newRow, int newCol);
    void afterScroll(int oldTopRow, int oldLeftCol, int newTopRow, int newLeftCol);
    void beforeEdit(int row, int col, bool &cancel);
    void keyPressEdit(int row, int col, int &keyAscii);
    void keyDownEdit(int row, int col, int &keyCode, Qt::KeyboardModifiers modifiers);
    void changeEdit();

protected:
    bool event(QEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *e) override;
    bool viewportEvent(QEvent *e) override;
    void paintEvent(QPaintEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void inputMethodEvent(QInputMethodEvent *e) override;
    void focusInEvent(QFocusEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;
    void hideEvent(QHideEvent *e) override;
    void scrollContentsBy(int dx, int dy) override;
    void changeEvent(QEvent *e) override;

private:
    // One cell: its text and a compact format. Pictures, data tags and borders
    // are kept aside, only for the cells that have them.
    struct Cell {
        QString text;
        QRgb back = 0;
        QRgb fore = 0;
        float fontSize = 0;      // 0: the grid's
        std::int32_t border = -1; // index into m_borders
        std::int8_t align = -1;
        std::int8_t picAlign = -1;
        std::uint8_t flags = 0;
    };
    enum CellFlag : std::uint8_t {
        HasBack = 1, HasFore = 2, BoldSet = 4, BoldOn = 8, UnderlineSet = 16, UnderlineOn = 32,
        HasPicture = 64, HasData = 128
    };
    struct Edge { std::uint8_t width = 0; QRgb color = 0; };
    struct Borders { Edge e[4]; }; // left, top, right, bottom

    struct Range { int r1, c1, r2, c2; };
    struct EditorState;

    // Data.
    Cell *cellAt(int r, int c) { return &m_cells[std::size_t(r) * std::size_t(m_cols) + std::size_t(c)]; }
    const Cell *cellAt(int r, int c) const { return &m_cells[std::size_t(r) * std::size_t(m_cols) + std::size_t(c)]; }
    bool inGrid(int r, int c) const { return r >= 0 && r < m_rows && c >= 0 && c < m_cols; }
    static quint32 key(int r, int c) { return (quint32(r) << 16) | quint32(c & 0xFFFF); }
    void reshape(int rows, int cols);
    struct Setting;
    Setting decodeSetting(CellSetting s, const QVariant &value) const;
    bool applySetting(const Setting &d, int r, int c);
    QString textOf(const QVariant &v) const;
    void setCellText(int r, int c, const QString &text);
    Borders &bordersOf(Cell *cell);
    int effectiveAlignment(int r, int c) const;
    // Whether a grid-line style draws the lines between columns (vertical)
    // or between rows (horizontal): a cell's right and bottom pixel.
    static bool verticalLines(GridLines style);
    static bool horizontalLines(GridLines style);
    // Where a cell's text goes for an alignment number; General puts numbers
    // on the right and other text on the left.
    static Qt::Alignment textAlignment(int alignment, const QString &text);
    QColor effectiveBack(int r, int c) const;
    QColor effectiveFore(int r, int c) const;
    bool isFixedCell(int r, int c) const { return r < m_fixedRows || c < m_fixedCols; }
    QString displayText(int r, int c) const;
    const QFont &cellFont(const Cell *cell) const;
    const QFont &fontFor(double points, bool bold, bool underline) const;
    static quint32 fontKey(double points, bool bold, bool underline);
    quint32 cellFontKey(const Cell *cell) const;
    int defaultRowHeight() const;

    // Layout. Row heights and column widths set while redraw is off are laid
    // out once, when the positions are next needed (ensureLayout).
    void relayout(bool emitScroll = true);
    void layOutLater();
    void ensureLayout() const
    {
        if (m_layoutPending)
            const_cast<CellGrid *>(this)->relayout();
    }
    int colX(int c) const { ensureLayout(); return m_colX[std::size_t(c)]; }
    int rowY(int r) const { ensureLayout(); return m_rowY[std::size_t(r)]; }
    int fixedWidthPx() const { return colX(m_fixedCols); }
    int fixedHeightPx() const { return rowY(m_fixedRows); }
    int viewX(int c) const;  // left edge of column c in viewport pixels
    int viewY(int r) const;
    int viewXEnd(int c) const; // right edge of column c
    int viewYEnd(int r) const; // bottom edge of row r
    QRect viewRect(const Range &rg) const;
    int maxTopFor(int viewHeight) const;
    int maxLeftFor(int viewWidth) const;
    int pageRows() const;
    void hitTest(const QPoint &p, int &r, int &c) const;
    bool setScrollPosition(int top, int left); // true when the grid was destroyed by a handler
    void syncScrollBars();
    int firstScrollRow() const;
    int lastScrollRow() const;
    int firstScrollCol() const;
    int lastScrollCol() const;
    int nextVisibleRow(int r, int step) const;
    int nextVisibleCol(int c, int step) const;

    // Merging.
    bool mergesAcross(int r) const;
    bool mergesDown(int c) const;
    bool mergeable(int r1, int c1, int r2, int c2) const;
    void horizontalRun(int r, int c, int &c1, int &c2) const;
    Range mergedRange(int r, int c) const;

    // Cursor.
    bool moveCursor(int r, int c, int selR2, int selC2); // false: not moved
    void setSelection(int r1, int c1, int r2, int c2);
    bool navigate(int keyCode, Qt::KeyboardModifiers mods);
    // Schedules the repaint of a range: its cells, and the rows and columns
    // through which it can show merged (textChanged: its text changed).
    void updateCellArea(int r1, int c1, int r2, int c2, bool textChanged = false);

    // Editor.
    bool openEditor(bool show = true);
    void showEditor();
    void closeEditor();
    void placeEditor();
    void syncEditorLook();
    bool editorKeyPress(QKeyEvent *e);
    void typeCharacter(int r, int c, int ascii, const EditorState &before);
    void typeOnGrid(int ascii);
    void typeText(const QString &text);
    void typeIntoRun(int r, int c, int ascii);
    void settleTypedRun();
    bool pasteKey(const QKeyEvent *e);
    EditorState editorState() const;
    void editorTextEdited();
    void editorTextChanged();
    void takeOutsideEdit(quint64 generation);

    // Focus.
    void noteFocusIn();
    void noteFocusOut(QFocusEvent *e);

    // Mouse.
    void viewportMousePress(QMouseEvent *e);
    void viewportMouseRelease(QMouseEvent *e);
    void viewportMouseMove(QMouseEvent *e);
    void applyPointer();

    // Painting.
    void paintGrid(QPainter &p, const QRegion &dirty);
    void paintRange(QPainter &p, const Range &rg, const QRect &rect, const QRect &regionClip);
    void paintBorders(QPainter &p, const Range &rg, const QRect &rect);

    // ---------------------------------------------------------------- state
    int m_rows = 0, m_cols = 0, m_fixedRows = 0, m_fixedCols = 0;
    std::vector<Cell> m_cells;
    std::vector<int> m_colWidth;   // twips, -1 default
    std::vector<int> m_rowHeight;
    std::vector<char> m_colHidden, m_rowHidden, m_mergeRow, m_mergeCol;
    std::vector<std::int8_t> m_colAlign;
    std::vector<Borders> m_borders;
    QHash<quint32, QPixmap> m_pictures;
    QHash<quint32, QVariant> m_data;
    QHash<int, QHash<QString, QString>> m_comboLists;
    QHash<int, QString> m_comboSources;

    QString m_fontFace = QStringLiteral("Tahoma");
    double m_fontSize = 8.25;
    bool m_fontBold = true;
    mutable QHash<quint32, QFont> m_fontCache;
    AutoSizeMode m_autoSizeMode = AutoSizeMode::RowHeights;
    MergeCells m_mergeCells = MergeCells::Never;
    bool m_picturesOver = false;

    QColor m_backColor, m_foreColor, m_backColorFixed, m_foreColorFixed, m_backColorSel,
        m_foreColorSel, m_backColorBkg, m_sheetBorder, m_gridColor, m_gridColorFixed;
    GridLines m_gridLines = GridLines::Flat, m_gridLinesFixed = GridLines::Flat;
    HighLight m_highLight = HighLight::Always;
    FocusRect m_focusRect = FocusRect::Light;
    bool m_wordWrap = false;
    ScrollBars m_scrollBars = ScrollBars::Both;
    BorderStyle m_borderStyle = BorderStyle::Single;
    TabBehavior m_tabBehavior = TabBehavior::Cells;
    bool m_redraw = true;

    // Layout cache (pixels).
    std::vector<int> m_colX, m_rowY;
    bool m_layoutPending = false;
    mutable int m_defaultRowTwips = -1; // the default row height, for the grid font
    int m_viewW = 0, m_viewH = 0;
    bool m_needH = false, m_needV = false;
    int m_maxTop = 0, m_maxLeft = 0;
    bool m_syncingBars = false;

    int m_row = 0, m_col = 0;
    int m_selR1 = 0, m_selC1 = 0, m_selR2 = 0, m_selC2 = 0; // as given
    int m_topRow = 0, m_leftCol = 0;

    int m_mouseRow = -1, m_mouseCol = -1;
    MousePointer m_mousePointer = MousePointer::Default;
    QCursor m_mouseIcon;
    bool m_pressed = false;

    Editable m_editable = Editable::None;
    QLineEdit *m_editor = nullptr;
    int m_editRow = -1, m_editCol = -1;
    quint64 m_editGen = 0;
    int m_editMaxLength = 0;
    int m_editLimit = 32767; // the open editor's: the limit, or its cell's longer text
    bool m_programmaticEdit = false;
    bool m_passingKeyToEditor = false; // a key of the grid's is on its way to the editor
    // A run: characters of a text being typed (typeText, m_typingText deep)
    // that are in the edit cell's text, before m_runCaret, and not yet in the
    // editor widget. The cell read m_runBefore when the run began.
    int m_typingText = 0;
    bool m_runActive = false;
    int m_runCaret = 0;
    QString m_runBefore;
    bool m_editorColoured = false; // the editor's colours, as last set
    QRgb m_editorBack = 0, m_editorFore = 0;

    bool m_focusWithin = false;
};

} // namespace tav
