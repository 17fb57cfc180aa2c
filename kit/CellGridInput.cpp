// CellGrid: keys, mouse, focus and the one-cell editor.

#include "kit/CellGrid.h"

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>

#include <algorithm>
#include <utility>

namespace tav {

// ======================================================================= keys

int keyCodeOf(int qtKey, Qt::KeyboardModifiers modifiers, quint32 nativeScanCode)
{
    const bool keypad = modifiers & Qt::KeypadModifier;
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return (keypad ? keys::Numpad0 : keys::Digit0) + (qtKey - Qt::Key_0);
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
        return keys::A + (qtKey - Qt::Key_A);
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24)
        return keys::F1 + (qtKey - Qt::Key_F1);
    // The top row of digits, whatever the layout puts on it: X11 and Wayland
    // key codes 10 to 19 are the keys 1 .. 9, 0.
    if (!keypad && nativeScanCode >= 10 && nativeScanCode <= 19)
        return nativeScanCode == 19 ? keys::Digit0 : keys::Digit0 + int(nativeScanCode) - 9;
    switch (qtKey) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return keys::Return;
    case Qt::Key_Backspace: return keys::Backspace;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return keys::Tab;
    case Qt::Key_Clear: return keys::Clear;
    case Qt::Key_Shift: return keys::Shift;
    case Qt::Key_Control: return keys::Control;
    case Qt::Key_Alt:
    case Qt::Key_AltGr: return keys::Alt;
    case Qt::Key_Pause: return keys::Pause;
    case Qt::Key_CapsLock: return keys::CapsLock;
    case Qt::Key_Escape: return keys::Escape;
    case Qt::Key_Space: return keys::Space;
    case Qt::Key_PageUp: return keys::PageUp;
    case Qt::Key_PageDown: return keys::PageDown;
    case Qt::Key_End: return keys::End;
    case Qt::Key_Home: return keys::Home;
    case Qt::Key_Left: return keys::Left;
    case Qt::Key_Up: return keys::Up;
    case Qt::Key_Right: return keys::Right;
    case Qt::Key_Down: return keys::Down;
    case Qt::Key_Print: return 44;
    case Qt::Key_Insert: return keys::Insert;
    case Qt::Key_Delete: return keys::Delete;
    case Qt::Key_Meta: return 91;
    case Qt::Key_Menu: return 93;
    case Qt::Key_NumLock: return keys::NumLock;
    case Qt::Key_ScrollLock: return keys::ScrollLock;
    default: break;
    }
    if (keypad) {
        switch (qtKey) {
        case Qt::Key_Asterisk: return keys::Multiply;
        case Qt::Key_Plus: return keys::Add;
        case Qt::Key_Minus: return keys::Subtract;
        case Qt::Key_Period:
        case Qt::Key_Comma: return keys::Decimal;
        case Qt::Key_Slash: return keys::Divide;
        default: break;
        }
    }
    // Shifted digits of a US-style layout: the key is still the digit key.
    if (modifiers & Qt::ShiftModifier) {
        switch (qtKey) {
        case Qt::Key_Exclam: return keys::Digit0 + 1;
        case Qt::Key_At: return keys::Digit0 + 2;
        case Qt::Key_NumberSign: return keys::Digit0 + 3;
        case Qt::Key_Dollar: return keys::Digit0 + 4;
        case Qt::Key_Percent: return keys::Digit0 + 5;
        case Qt::Key_AsciiCircum: return keys::Digit0 + 6;
        case Qt::Key_Ampersand: return keys::Digit0 + 7;
        case Qt::Key_Asterisk: return keys::Digit0 + 8;
        case Qt::Key_ParenLeft: return keys::Digit0 + 9;
        case Qt::Key_ParenRight: return keys::Digit0;
        default: break;
        }
    }
    switch (qtKey) {
    case Qt::Key_Semicolon:
    case Qt::Key_Colon: return 186;
    case Qt::Key_Plus:
    case Qt::Key_Equal: return 187;
    case Qt::Key_Comma:
    case Qt::Key_Less: return 188;
    case Qt::Key_Minus:
    case Qt::Key_Underscore: return 189;
    case Qt::Key_Period:
    case Qt::Key_Greater: return 190;
    case Qt::Key_Slash:
    case Qt::Key_Question: return 191;
    case Qt::Key_QuoteLeft:
    case Qt::Key_AsciiTilde: return 192;
    case Qt::Key_BracketLeft:
    case Qt::Key_BraceLeft: return 219;
    case Qt::Key_Backslash:
    case Qt::Key_Bar: return 220;
    case Qt::Key_BracketRight:
    case Qt::Key_BraceRight: return 221;
    case Qt::Key_Apostrophe:
    case Qt::Key_QuoteDbl: return 222;
    default: return 0;
    }
}

int keyCodeOf(const QKeyEvent *e)
{
    return keyCodeOf(e->key(), e->modifiers(), e->nativeScanCode());
}

namespace {

// The character of a text at i (a pair of surrogates is one character), with i
// moved past it. A lone surrogate is returned as it stands.
char32_t characterAt(const QString &t, qsizetype &i)
{
    const QChar c = t.at(i++);
    if (c.isHighSurrogate() && i < t.size() && t.at(i).isLowSurrogate())
        return QChar::surrogateToUcs4(c, t.at(i++));
    return c.unicode();
}

// The code a character types: the character itself, 0 for a control character
// (which types nothing).
int typedCode(char32_t ch)
{
    return ch < 32 || ch == 127 ? 0 : int(ch);
}

// The text a paste brings: the clipboard's, or the platform's selection for
// a middle click (none where the platform has no selection).
QString clipboardText(QClipboard::Mode mode)
{
    const QClipboard *clipboard = QGuiApplication::clipboard();
    if (!clipboard || (mode == QClipboard::Selection && !clipboard->supportsSelection()))
        return QString();
    return clipboard->text(mode);
}

// Whether a character that came with Ctrl and Alt, or with the group switch,
// is one the keyboard layout makes with AltGr (@, the euro sign, accented
// letters), which some desktops report as Ctrl+Alt. A letter or digit key
// that brings its own letter or digit is Ctrl+Alt with that key, not AltGr.
bool madeWithAltGr(const QKeyEvent *e, int code)
{
    const Qt::KeyboardModifiers mods = e->modifiers();
    if (mods & Qt::MetaModifier)
        return false;
    if (mods & Qt::GroupSwitchModifier)
        return true;
    if ((mods & (Qt::ControlModifier | Qt::AltModifier)) != (Qt::ControlModifier | Qt::AltModifier))
        return false;
    const int key = e->key();
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return code != key;
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return code != key && code != key - Qt::Key_A + 'a';
    return true;
}

} // namespace

// The one typing rule of the grid and its editor: Ctrl, Alt or Meta held make
// a key type nothing (no character reaches keyPress or keyPressEdit), but for
// what AltGr makes and for Enter, which is 10 with Ctrl. What the keys type
// without them, the keypad's included, is theirs.
int keyAsciiOf(const QKeyEvent *e)
{
    const bool held = e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    switch (e->key()) {
    case Qt::Key_Backspace: return held ? 0 : 8;
    case Qt::Key_Return:
    case Qt::Key_Enter: return (e->modifiers() & Qt::ControlModifier) ? 10 : 13;
    case Qt::Key_Escape: return held ? 0 : 27;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return 0; // Tab moves, it types nothing
    default: break;
    }
    const QString t = e->text();
    if (t.isEmpty())
        return 0;
    qsizetype i = 0;
    const int code = typedCode(characterAt(t, i));
    if (code != 0 && held && !madeWithAltGr(e, code))
        return 0;
    return code;
}

// ================================================================== the editor

struct CellGrid::EditorState {
    QString text;
    int selStart = 0;
    int selLength = 0;
    int cursor = 0;
    int maxLength = 0;
    quint64 generation = 0;
    // The editor stood in a typed run: its text was its cell's (not copied
    // here, so the run keeps growing in place), its caret at `cursor`.
    bool inRun = false;
};

CellGrid::EditorState CellGrid::editorState() const
{
    EditorState s;
    s.generation = m_editGen;
    if (!isEditing() || !m_editor)
        return s;
    s.maxLength = m_editMaxLength;
    if (m_runActive) {
        s.inRun = true;
        s.cursor = s.selStart = m_runCaret;
        return s;
    }
    s.text = m_editor->text();
    s.cursor = m_editor->cursorPosition();
    if (m_editor->hasSelectedText()) {
        s.selStart = m_editor->selectionStart();
        s.selLength = m_editor->selectedText().size();
    } else {
        s.selStart = s.cursor;
    }
    return s;
}

bool CellGrid::editCell()
{
    return openEditor(true);
}

// The one editor moves from cell to cell. Opened by a typed key, it is shown
// and given the keyboard only when it is still open once that key has been
// handled: a key that moves the cursor on (each digit of the recall grids)
// opens and closes it without showing it, so the grid keeps the focus and
// nothing but the cells is repainted.
bool CellGrid::openEditor(bool show)
{
    settleTypedRun();
    if (!inGrid(m_row, m_col))
        return false;
    if (isEditing() && m_editRow == m_row && m_editCol == m_col) {
        if (show)
            showEditor();
        return true;
    }
    if (isEditing())
        closeEditor();
    QPointer<CellGrid> self(this);
    bool cancel = false;
    emit beforeEdit(m_row, m_col, cancel);
    if (!self || cancel)
        return false;
    if (isEditing()) {
        if (m_editRow == m_row && m_editCol == m_col) { // a handler opened it already
            if (show)
                showEditor();
            return true;
        }
        closeEditor();
    }

    if (!m_editor) {
        m_editor = new QLineEdit(viewport());
        m_editor->setFrame(false);
        m_editor->setTextMargins(0, 0, 0, 0);
        m_editor->setContentsMargins(0, 0, 0, 0);
        m_editor->setContextMenuPolicy(Qt::NoContextMenu);
        m_editor->setDragEnabled(false);
        m_editor->setAcceptDrops(false);
        // Every character must pass keyPressEdit: no input method composing
        // text past it.
        m_editor->setAttribute(Qt::WA_InputMethodEnabled, false);
        // The cell's limit is kept by the grid, not by the editor: text set
        // on the editor from outside must reach the key filter whole.
        m_editor->setMaxLength(32767);
        m_editor->setAutoFillBackground(true);
        m_editor->installEventFilter(this);
        connect(m_editor, &QLineEdit::textEdited, this, [this] { editorTextEdited(); });
        connect(m_editor, &QLineEdit::textChanged, this, [this] { editorTextChanged(); });
        m_editor->hide();
    }
    m_editRow = m_row;
    m_editCol = m_col;
    ++m_editGen;
    const QString text = cellAt(m_row, m_col)->text;
    m_programmaticEdit = true;
    // A cell longer than the limit is shown whole, never cut.
    m_editLimit = m_editMaxLength > 0 ? std::max(m_editMaxLength, int(text.size())) : m_editor->maxLength();
    m_editor->setText(text);
    m_editor->selectAll();
    m_programmaticEdit = false;
    syncEditorLook();
    placeEditor();
    if (show)
        showEditor();
    updateCellArea(m_row, m_col, m_row, m_col);
    return true;
}

void CellGrid::showEditor()
{
    if (!isEditing() || !m_editor || !m_editor->isHidden())
        return;
    m_editor->show();
    if (m_focusWithin || hasFocus())
        m_editor->setFocus(Qt::OtherFocusReason);
    updateCellArea(m_editRow, m_editCol, m_editRow, m_editCol); // its text is now the editor's
}

void CellGrid::closeEditor()
{
    if (!isEditing())
        return;
    // What a paste typed is heard before the editor goes.
    QPointer<CellGrid> self(this);
    settleTypedRun();
    if (!self || !isEditing())
        return;
    const int r = m_editRow, c = m_editCol;
    m_editRow = m_editCol = -1;
    ++m_editGen;
    if (m_editor && !m_editor->isHidden()) {
        // Keep the keyboard in the grid when the editor had it.
        if (m_editor->hasFocus())
            setFocus(Qt::OtherFocusReason);
        m_editor->hide();
    }
    if (inGrid(r, c))
        updateCellArea(r, c, r, c);
}

void CellGrid::commitEdit()
{
    closeEditor();
}

void CellGrid::placeEditor()
{
    if (!isEditing() || !m_editor)
        return;
    const Range rg = mergedRange(m_editRow, m_editCol);
    QRect r = viewRect({m_editRow, m_editCol, m_editRow, m_editCol});
    if (rg.r1 != rg.r2 || rg.c1 != rg.c2)
        r = viewRect(rg);
    const bool fixed = isFixedCell(m_editRow, m_editCol);
    const GridLines lines = fixed ? m_gridLinesFixed : m_gridLines;
    r.adjust(0, 0, verticalLines(lines) ? -1 : 0, horizontalLines(lines) ? -1 : 0);
    // The cell's own border lines stay in view around the editor.
    if (const Cell *cell = cellAt(m_editRow, m_editCol); cell->border >= 0 && rg.r1 == rg.r2 && rg.c1 == rg.c2) {
        const Borders &b = m_borders[std::size_t(cell->border)];
        const QRect inner = r.adjusted(b.e[0].width, b.e[1].width, -b.e[2].width, -b.e[3].width);
        if (inner.width() > 0 && inner.height() > 0)
            r = inner;
    }
    m_editor->setGeometry(r);
}

void CellGrid::syncEditorLook()
{
    if (!isEditing() || !m_editor)
        return;
    // Only what differs from the editor's last cell is set again.
    const Cell *cell = cellAt(m_editRow, m_editCol);
    const QFont &font = cellFont(cell);
    if (m_editor->font() != font)
        m_editor->setFont(font);
    const QColor back = effectiveBack(m_editRow, m_editCol);
    const QColor fore = effectiveFore(m_editRow, m_editCol);
    if (!m_editorColoured || m_editorBack != back.rgba() || m_editorFore != fore.rgba()) {
        QPalette pal = m_editor->palette();
        pal.setColor(QPalette::Base, back);
        pal.setColor(QPalette::Window, back);
        pal.setColor(QPalette::Text, fore);
        m_editor->setPalette(pal);
        m_editorColoured = true;
        m_editorBack = back.rgba();
        m_editorFore = fore.rgba();
    }
    const Qt::Alignment al = textAlignment(effectiveAlignment(m_editRow, m_editCol), cell->text);
    if (m_editor->alignment() != al)
        m_editor->setAlignment(al);
}

QString CellGrid::editText() const
{
    if (isEditing() && m_editor)
        return m_runActive ? cellAt(m_editRow, m_editCol)->text : m_editor->text();
    return textMatrix(m_row, m_col);
}

void CellGrid::setEditText(const QString &text)
{
    settleTypedRun();
    if (!isEditing() || !m_editor)
        return;
    m_programmaticEdit = true;
    m_editor->setText(text);
    m_programmaticEdit = false;
    cellAt(m_editRow, m_editCol)->text = m_editor->text();
}

void CellGrid::setEditMaxLength(int n)
{
    settleTypedRun();
    m_editMaxLength = std::max(0, n);
    if (isEditing() && m_editor)
        m_editLimit = m_editMaxLength > 0 ? std::max(m_editMaxLength, int(m_editor->text().size()))
                                          : m_editor->maxLength();
}

int CellGrid::editSelStart() const
{
    if (!isEditing() || !m_editor)
        return 0;
    if (m_runActive)
        return m_runCaret;
    return m_editor->hasSelectedText() ? m_editor->selectionStart() : m_editor->cursorPosition();
}

void CellGrid::setEditSelStart(int pos)
{
    settleTypedRun();
    if (isEditing() && m_editor)
        m_editor->setCursorPosition(std::clamp(pos, 0, int(m_editor->text().size())));
}

// A change the user made in the editor itself (Delete, a cut): into the cell.
void CellGrid::editorTextEdited()
{
    if (m_programmaticEdit || !isEditing())
        return;
    cellAt(m_editRow, m_editCol)->text = m_editor->text();
    updateCellArea(m_editRow, m_editCol, m_editRow, m_editCol, true);
    emit changeEdit();
}

// Text set on the editor from outside (an assistive tool writes the editor's
// text as a whole) reaches the cell as the keys would bring it, once the
// editor has finished its change: the editor's own edits (Delete, a cut) are
// in the cell by then through editorTextEdited, and whatever still differs
// came from outside.
void CellGrid::editorTextChanged()
{
    if (m_programmaticEdit || !isEditing() || !m_editor)
        return;
    const quint64 generation = m_editGen;
    QMetaObject::invokeMethod(
        this, [this, generation] { takeOutsideEdit(generation); }, Qt::QueuedConnection);
}

// What was removed goes as a deletion would; what was added is typed
// character by character through keyPressEdit, in place of what it replaced.
void CellGrid::takeOutsideEdit(quint64 generation)
{
    if (!isEditing() || !m_editor || m_editGen != generation)
        return;
    const QString old = cellAt(m_editRow, m_editCol)->text;
    const QString now = m_editor->text();
    qsizetype head = 0;
    while (head < old.size() && head < now.size() && old.at(head) == now.at(head))
        ++head;
    qsizetype tail = 0;
    while (tail < old.size() - head && tail < now.size() - head
           && old.at(old.size() - 1 - tail) == now.at(now.size() - 1 - tail))
        ++tail;
    const QString added = now.mid(head, now.size() - head - tail);
    if (added.isEmpty()) {
        if (now != old)
            editorTextEdited();
        return;
    }
    m_programmaticEdit = true;
    m_editor->setText(old);
    m_editor->setSelection(int(head), int(old.size() - head - tail));
    m_programmaticEdit = false;
    typeText(added);
}

// One character for the cell (r, c), after keyPressEdit. `before` is the
// editor as it was when the key arrived.
void CellGrid::typeCharacter(int r, int c, int ascii, const EditorState &before)
{
    QPointer<CellGrid> self(this);
    int key = ascii;
    emit keyPressEdit(r, c, key);
    if (!self || key == 0)
        return;
    const bool sameEdit = isEditing() && m_editGen == before.generation;
    if (key == 13 || key == 10 || key == 27) {
        // Enter and Esc end the edit; the text is already in the cell.
        if (sameEdit)
            closeEditor();
        return;
    }
    if (key < 32 && key != 8)
        return;
    // A cell holds whole characters of the basic plane: nothing beyond it, and
    // never half of a surrogate pair.
    if (key > 0xFFFF || QChar::isSurrogate(char32_t(key)))
        return;

    if (isEditing() && m_editRow == r && m_editCol == c) {
        if (key != 8 && m_typingText > 0) {
            typeIntoRun(r, c, key);
            return;
        }
        settleTypedRun();
        if (!isEditing() || m_editRow != r || m_editCol != c)
            return;
        const QString old = m_editor->text();
        // A full cell takes no more (a selection is replaced, so it makes room).
        if (key != 8 && !m_editor->hasSelectedText() && old.size() >= m_editLimit)
            return;
        m_programmaticEdit = true;
        if (key == 8)
            m_editor->backspace();
        else
            m_editor->insert(QString(QChar(char16_t(key))));
        m_programmaticEdit = false;
        if (m_editor->text() == old)
            return;
        cellAt(r, c)->text = m_editor->text();
        updateCellArea(r, c, r, c, true);
        emit changeEdit();
        return;
    }

    // The handler moved the cursor (the editor went with it): the character
    // still belongs to the cell it was typed into, edited as that editor was.
    if (!inGrid(r, c))
        return;
    // A run was settled into its cell when the editor left it.
    QString t = before.inRun ? cellAt(r, c)->text : before.text;
    int pos = before.cursor;
    if (before.selLength > 0) {
        t.remove(before.selStart, before.selLength);
        pos = before.selStart;
        if (key == 8)
            key = 0;
    }
    if (key == 8) {
        if (pos > 0)
            t.remove(pos - 1, 1);
    } else if (key != 0) {
        if (before.maxLength > 0 && t.size() >= before.maxLength)
            return;
        t.insert(pos, QChar(char16_t(key)));
    }
    if (t == cellAt(r, c)->text)
        return;
    setCellText(r, c, t);
    emit changeEdit();
}

bool CellGrid::editorKeyPress(QKeyEvent *e)
{
    QPointer<CellGrid> self(this);
    const int r = m_editRow, c = m_editCol;
    const quint64 gen = m_editGen;
    const int curR = m_row, curC = m_col;
    const EditorState before = editorState();
    const Qt::KeyboardModifiers mods = e->modifiers();

    int code = keyCodeOf(e);
    if (code != 0) {
        emit keyDownEdit(r, c, code, mods);
        if (!self || code == 0)
            return true;
        // A handler that moved the cursor or reopened the editor has acted
        // on this key.
        if (gen != m_editGen || curR != m_row || curC != m_col)
            return true;
    }

    switch (e->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        navigate(code ? code : keyCodeOf(e), mods);
        return true;
    case Qt::Key_Left:
        if (!(mods & Qt::ShiftModifier) && !m_editor->hasSelectedText() && m_editor->cursorPosition() == 0) {
            navigate(keys::Left, mods);
            return true;
        }
        return false;
    case Qt::Key_Right:
        if (!(mods & Qt::ShiftModifier) && !m_editor->hasSelectedText()
            && m_editor->cursorPosition() == m_editor->text().size()) {
            navigate(keys::Right, mods);
            return true;
        }
        return false;
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Delete:
        return false; // the editor's own caret and delete
    default:
        break;
    }
    if (pasteKey(e))
        return true;
    // Copy and select-all are the editor's, and harmless; cut, undo and the
    // rest of its bindings would change the text past keyPressEdit.
    if (e->matches(QKeySequence::Copy) || e->matches(QKeySequence::SelectAll))
        return false;
    const int ascii = keyAsciiOf(e);
    if (ascii == 0)
        return true;
    typeCharacter(r, c, ascii, before);
    return true;
}

// Text that comes otherwise than by a key (an input method's commit, a
// paste) is typed character by character, each one as its key would type it
// where the keyboard is now: through keyPressEdit, so that what a screen
// refuses from the keyboard it refuses here too. The characters that stay in
// one cell form a run: each goes into the cell's text as it passes, and the
// editor and the screen's changeEdit take them together (settleTypedRun), so
// that a long text costs what its length does.
void CellGrid::typeText(const QString &text)
{
    if (m_editable == Editable::None)
        return;
    QPointer<CellGrid> self(this);
    ++m_typingText;
    for (qsizetype i = 0; i < text.size();) {
        const int ascii = typedCode(characterAt(text, i));
        if (ascii == 0)
            continue;
        if (isEditing() && m_editor)
            typeCharacter(m_editRow, m_editCol, ascii, editorState());
        else
            typeOnGrid(ascii);
        if (!self)
            return;
    }
    --m_typingText;
    settleTypedRun();
}

// One character of a typed text for the open editor's cell: into the cell's
// text at the run's caret, as the editor would take it (the first replaces
// the selection; a full cell takes nothing). A character that fills the cell
// to its limit ends the run at once.
void CellGrid::typeIntoRun(int r, int c, int ascii)
{
    Cell *cell = cellAt(r, c);
    if (!m_runActive) {
        const int length = int(cell->text.size());
        const bool selected = m_editor->hasSelectedText();
        const int at = std::min(selected ? m_editor->selectionStart() : m_editor->cursorPosition(), length);
        const int replaced = selected ? std::min(int(m_editor->selectedText().size()), length - at) : 0;
        if (length - replaced >= m_editLimit)
            return;
        m_runBefore = cell->text;
        cell->text.remove(at, replaced);
        m_runActive = true;
        m_runCaret = at;
    }
    // A run never stands in a full cell: the character that fills it ends it.
    cell->text.insert(m_runCaret++, QChar(char16_t(ascii)));
    // Full by the screen's limit (also where the cell held a longer text): the
    // screen hears it now, as after the key that fills a cell.
    if (cell->text.size() >= (m_editMaxLength > 0 ? m_editMaxLength : m_editLimit))
        settleTypedRun();
}

// The run's characters go into the editor with one setting of its text, and
// the screen hears the change once (not at all when the text came out as it
// was).
void CellGrid::settleTypedRun()
{
    if (!m_runActive)
        return;
    m_runActive = false;
    const QString before = std::exchange(m_runBefore, QString());
    if (!isEditing() || !m_editor)
        return;
    const QString &text = cellAt(m_editRow, m_editCol)->text;
    m_programmaticEdit = true;
    m_editor->setText(text);
    m_editor->setCursorPosition(m_runCaret);
    m_programmaticEdit = false;
    if (text == before)
        return;
    updateCellArea(m_editRow, m_editCol, m_editRow, m_editCol, true);
    emit changeEdit();
}

// Ctrl+V or Shift+Insert, on the grid or in its editor: the clipboard's text
// is typed where the keyboard is.
bool CellGrid::pasteKey(const QKeyEvent *e)
{
    if (!e->matches(QKeySequence::Paste))
        return false;
    typeText(clipboardText(QClipboard::Clipboard));
    return true;
}

void CellGrid::inputMethodEvent(QInputMethodEvent *e)
{
    // Only what the input method commits is typed; text it is still
    // composing, and its replacing of text around the caret, never reach a
    // cell.
    e->accept();
    typeText(e->commitString());
}

// ========================================================== keys on the grid

bool CellGrid::navigate(int keyCode, Qt::KeyboardModifiers mods)
{
    if (m_rows <= m_fixedRows || m_cols <= m_fixedCols)
        return false;
    int r = m_row, c = m_col;
    const bool ctrl = mods & Qt::ControlModifier;
    switch (keyCode) {
    case keys::Left: {
        const int n = nextVisibleCol(c, -1);
        if (n < 0)
            return false;
        c = n;
        break;
    }
    case keys::Right: {
        const int n = nextVisibleCol(c, 1);
        if (n < 0)
            return false;
        c = n;
        break;
    }
    case keys::Up: {
        const int n = nextVisibleRow(r, -1);
        if (n < 0)
            return false;
        r = n;
        break;
    }
    case keys::Down: {
        const int n = nextVisibleRow(r, 1);
        if (n < 0)
            return false;
        r = n;
        break;
    }
    case keys::Home:
        c = nextVisibleCol(m_fixedCols - 1, 1);
        if (ctrl)
            r = nextVisibleRow(m_fixedRows - 1, 1);
        break;
    case keys::End:
        c = nextVisibleCol(m_cols, -1);
        if (ctrl)
            r = nextVisibleRow(m_rows, -1);
        break;
    case keys::Tab: {
        if (m_tabBehavior == TabBehavior::Controls)
            return false;
        const bool back = mods & Qt::ShiftModifier;
        int n = nextVisibleCol(c, back ? -1 : 1);
        if (n < 0) {
            const int nr = nextVisibleRow(r, back ? -1 : 1);
            if (nr < 0)
                return false;
            r = nr;
            n = back ? nextVisibleCol(m_cols, -1) : nextVisibleCol(m_fixedCols - 1, 1);
        }
        c = n;
        break;
    }
    case keys::PageDown:
    case keys::PageUp: {
        const int step = pageRows();
        const bool down = keyCode == keys::PageDown;
        QPointer<CellGrid> self(this);
        if (setScrollPosition(m_topRow + (down ? step : -step), m_leftCol))
            return true;
        if (!self)
            return true;
        r = std::clamp(m_row + (down ? step : -step), m_fixedRows, m_rows - 1);
        if (m_rowHidden[std::size_t(r)]) {
            const int n = nextVisibleRow(r, down ? 1 : -1);
            r = n >= 0 ? n : nextVisibleRow(r, down ? -1 : 1);
        }
        if (r < 0)
            return true;
        moveCursor(r, m_col, r, m_col);
        return true;
    }
    default:
        return false;
    }
    if (r < 0 || c < 0)
        return false;
    QPointer<CellGrid> self(this);
    const bool moved = moveCursor(r, c, r, c);
    if (self && moved)
        showCell(m_row, m_col);
    return true;
}

void CellGrid::keyPressEvent(QKeyEvent *e)
{
    if (isEditing() && m_editor) {
        // A key that reached the grid itself belongs to its open editor, once:
        // one on its way back from the editor is dropped, never sent to it
        // again.
        e->accept();
        if (m_passingKeyToEditor)
            return;
        QKeyEvent copy(e->type(), e->key(), e->modifiers(), e->nativeScanCode(),
                       e->nativeVirtualKey(), e->nativeModifiers(), e->text(), e->isAutoRepeat(),
                       e->count());
        QPointer<CellGrid> self(this);
        m_passingKeyToEditor = true;
        QCoreApplication::sendEvent(m_editor, &copy);
        if (self)
            m_passingKeyToEditor = false;
        return;
    }
    QPointer<CellGrid> self(this);
    const Qt::KeyboardModifiers mods = e->modifiers();
    const int curR = m_row, curC = m_col;
    const quint64 gen = m_editGen;
    int code = keyCodeOf(e);
    e->accept();
    if (code != 0) {
        emit keyDown(code, mods);
        if (!self || code == 0)
            return;
        if (gen != m_editGen || curR != m_row || curC != m_col)
            return;
        if (navigate(code, mods))
            return;
        if (!self)
            return;
        if (code == keys::F1 + 1 && m_editable != Editable::None) { // F2 edits the cell as it is
            openEditor();
            if (self && isEditing())
                m_editor->deselect(), m_editor->end(false);
            return;
        }
    }
    if (m_editable != Editable::None && pasteKey(e))
        return;
    const int ascii = keyAsciiOf(e);
    if (ascii != 0)
        typeOnGrid(ascii);
}

// A character typed on the grid while no editor is open: keyPress first. The
// first key typed on an editable grid opens the editor on the cursor cell and
// goes through keyPressEdit like every later one: typing replaces what the
// cell held. The editor shows when the key leaves it open.
void CellGrid::typeOnGrid(int ascii)
{
    QPointer<CellGrid> self(this);
    emit keyPress(ascii);
    if (!self || ascii == 0)
        return;
    if (m_editable == Editable::None || (ascii < 32 && ascii != 8))
        return;
    if (!openEditor(false) || !self)
        return;
    typeCharacter(m_editRow, m_editCol, ascii, editorState());
    if (self)
        showEditor();
}

bool CellGrid::event(QEvent *e)
{
    // Tab belongs to the grid when it moves between cells: handle it before
    // the widget's focus chain takes it. (Only the key: when the grid is
    // hidden, the focus must still be able to move on.)
    if (m_tabBehavior == TabBehavior::Cells
        && (e->type() == QEvent::KeyPress || e->type() == QEvent::ShortcutOverride)) {
        auto *k = static_cast<QKeyEvent *>(e);
        if ((k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab)
            && !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            e->accept();
            if (e->type() == QEvent::KeyPress)
                keyPressEvent(k);
            return true;
        }
    }
    return QAbstractScrollArea::event(e);
}

bool CellGrid::eventFilter(QObject *watched, QEvent *e)
{
    if (m_editor && watched == m_editor) {
        switch (e->type()) {
        case QEvent::KeyPress: {
            if (!isEditing())
                return false;
            auto *k = static_cast<QKeyEvent *>(e);
            if (editorKeyPress(k))
                return true;
            // A key left to the editor (its caret keys, Delete, copy) ends
            // here. One it has no binding for changes nothing and is
            // dropped: passed on, it would reach the grid, whose keys belong
            // to this editor.
            static_cast<QObject *>(m_editor)->event(k);
            k->accept();
            return true;
        }
        case QEvent::ShortcutOverride: {
            auto *k = static_cast<QKeyEvent *>(e);
            if (k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab) {
                e->accept();
                return true;
            }
            return false;
        }
        case QEvent::InputMethod:
            if (isEditing())
                inputMethodEvent(static_cast<QInputMethodEvent *>(e));
            else
                e->ignore();
            return true;
        case QEvent::MouseButtonRelease:
            // The middle button pastes the selection where the platform has one.
            if (static_cast<QMouseEvent *>(e)->button() != Qt::MiddleButton)
                return false;
            if (isEditing())
                typeText(clipboardText(QClipboard::Selection));
            return true;
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop:
            e->ignore(); // nothing is dropped into a cell
            return true;
        case QEvent::FocusIn:
            noteFocusIn();
            return false;
        case QEvent::FocusOut:
            noteFocusOut(static_cast<QFocusEvent *>(e));
            return false;
        default:
            return false;
        }
    }
    return QAbstractScrollArea::eventFilter(watched, e);
}

// ===================================================================== focus

void CellGrid::noteFocusIn()
{
    if (m_focusWithin)
        return;
    m_focusWithin = true;
    viewport()->update();
    emit gotFocus();
}

// The focus left the grid and its editor for another control: the editor ends
// (its text is already in the cell). Losing the focus to another window (a
// question box, another program) ends nothing: the focus comes back to where
// it was.
void CellGrid::noteFocusOut(QFocusEvent *e)
{
    if (e->reason() == Qt::ActiveWindowFocusReason || e->reason() == Qt::PopupFocusReason)
        return;
    QWidget *now = QApplication::focusWidget();
    if (now == this || (m_editor && now == m_editor))
        return;
    m_focusWithin = false;
    closeEditor();
    viewport()->update();
}

// The focus shows in the cells only (noteFocusIn / noteFocusOut repaint them):
// the widget's own repaint on a focus change, which would paint the frame and
// the scroll bars again each time the focus passes between the grid and its
// editor, is left out.
void CellGrid::focusInEvent(QFocusEvent *)
{
    QPointer<CellGrid> self(this);
    noteFocusIn();
    if (self && isEditing() && m_editor && !m_editor->isHidden() && !m_editor->hasFocus() && hasFocus())
        m_editor->setFocus(Qt::OtherFocusReason);
}

void CellGrid::focusOutEvent(QFocusEvent *e)
{
    noteFocusOut(e);
}

void CellGrid::hideEvent(QHideEvent *e)
{
    QAbstractScrollArea::hideEvent(e);
    if (!e->spontaneous())
        closeEditor();
}

// ===================================================================== mouse

void CellGrid::setMousePointer(MousePointer shape)
{
    m_mousePointer = shape;
    applyPointer();
}

void CellGrid::setMouseIcon(const QCursor &c)
{
    m_mouseIcon = c;
    applyPointer();
}

void CellGrid::applyPointer()
{
    switch (m_mousePointer) {
    case MousePointer::Default: viewport()->unsetCursor(); break;
    case MousePointer::Arrow: viewport()->setCursor(Qt::ArrowCursor); break;
    case MousePointer::Cross: viewport()->setCursor(Qt::CrossCursor); break;
    case MousePointer::IBeam: viewport()->setCursor(Qt::IBeamCursor); break;
    case MousePointer::Wait: viewport()->setCursor(Qt::WaitCursor); break;
    case MousePointer::Custom: viewport()->setCursor(m_mouseIcon); break;
    default: viewport()->unsetCursor(); break;
    }
}

void CellGrid::setEditable(Editable mode)
{
    m_editable = mode;
    if (m_editable == Editable::None)
        closeEditor();
}

void CellGrid::viewportMousePress(QMouseEvent *e)
{
    QPointer<CellGrid> self(this);
    const QPoint p = e->position().toPoint();
    int r, c;
    hitTest(p, r, c);
    m_mouseRow = r;
    m_mouseCol = c;
    m_pressed = e->button() == Qt::LeftButton;
    if (!hasFocus() && !(m_editor && m_editor->hasFocus()) && focusPolicy() != Qt::NoFocus) {
        setFocus(Qt::MouseFocusReason);
        if (!self)
            return;
    }
    // A press first makes the pressed cell the cursor cell, then is reported.
    if (e->button() == Qt::LeftButton && r >= m_fixedRows && c >= m_fixedCols && inGrid(r, c)) {
        if (r == m_row && c == m_col) {
            m_selR1 = m_selR2 = r;
            m_selC1 = m_selC2 = c;
            if (m_editable == Editable::KeyboardMouse && !isEditing())
                openEditor();
        } else if (moveCursor(r, c, r, c)) {
            if (self)
                showCell(m_row, m_col);
        }
        if (!self)
            return;
        m_mouseRow = r;
        m_mouseCol = c;
    }
    emit mouseDown(e->button(), e->modifiers(), p.x(), p.y());
}

void CellGrid::viewportMouseRelease(QMouseEvent *e)
{
    QPointer<CellGrid> self(this);
    const QPoint p = e->position().toPoint();
    const bool wasPressed = m_pressed && e->button() == Qt::LeftButton;
    m_pressed = false;
    emit mouseUp(e->button(), e->modifiers(), p.x(), p.y());
    if (self && wasPressed)
        emit click();
}

void CellGrid::viewportMouseMove(QMouseEvent *e)
{
    const QPoint p = e->position().toPoint();
    hitTest(p, m_mouseRow, m_mouseCol);
    emit mouseMove(e->buttons(), e->modifiers(), p.x(), p.y());
}

bool CellGrid::viewportEvent(QEvent *e)
{
    switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        viewportMousePress(static_cast<QMouseEvent *>(e));
        return true;
    case QEvent::MouseButtonRelease:
        viewportMouseRelease(static_cast<QMouseEvent *>(e));
        return true;
    case QEvent::MouseMove:
        viewportMouseMove(static_cast<QMouseEvent *>(e));
        return true;
    case QEvent::Leave:
        // Leaving for the editor (a child) is no leaving of the cells.
        if (!viewport()->rect().contains(viewport()->mapFromGlobal(QCursor::pos())))
            m_mouseRow = m_mouseCol = -1;
        return QAbstractScrollArea::viewportEvent(e);
    default:
        return QAbstractScrollArea::viewportEvent(e);
    }
}

} // namespace tav
