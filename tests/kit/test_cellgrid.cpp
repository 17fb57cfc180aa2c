// Widget tests of CellGrid: the event order the screens' handlers depend on,
// the editor's rules (nothing typed is lost or lands in the wrong cell),
// merging, borders, scrolling and sizes. Real key and mouse events on the
// widget, offscreen.

#include "kit/CellGrid.h"
#include "HeldKey.h"
#include "ShownPixels.h"
#include "platform/NumberText.h"
#include "platform/Twips.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QInputMethodEvent>
#include <QMetaEnum>
#include <QMimeData>
#include <QLineEdit>
#include <QPaintEvent>
#include <QRegion>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

using tav::CellGrid;
using tav::test::repaintedOnScreen;
using tav::test::shownOnScreen;

namespace {

// A grid of 6 rows x 5 columns of 40 x 20 pixels on a shown, active window,
// with the events it raises written to a log.
struct Fixture
{
    std::unique_ptr<QWidget> window;
    CellGrid *grid = nullptr;
    QLineEdit *other = nullptr; // another control that takes the focus
    QStringList log;

    explicit Fixture(int rows = 6, int cols = 5)
    {
        window = std::make_unique<QWidget>();
        window->resize(500, 400);
        grid = new CellGrid(window.get());
        grid->setRows(rows);
        grid->setCols(cols);
        grid->setFixedRows(0);
        grid->setFixedCols(0);
        grid->setColWidth(-1, 600);
        grid->setRowHeight(-1, 300);
        grid->setGeometry(10, 10, 300, 200);
        other = new QLineEdit(window.get());
        other->setGeometry(10, 300, 100, 20);
        window->show();
        QApplication::setActiveWindow(window.get());
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        grid->setFocus();

        QObject::connect(grid, &CellGrid::beforeRowColChange,
                         [this](int orow, int ocol, int nrow, int ncol, bool &) {
                             log << QStringLiteral("before %1,%2>%3,%4").arg(orow).arg(ocol).arg(nrow).arg(ncol);
                         });
        QObject::connect(grid, &CellGrid::afterRowColChange, [this](int orow, int ocol, int nrow, int ncol) {
            log << QStringLiteral("after %1,%2>%3,%4").arg(orow).arg(ocol).arg(nrow).arg(ncol);
        });
        QObject::connect(grid, &CellGrid::afterScroll, [this](int ot, int ol, int nt, int nl) {
            log << QStringLiteral("scroll %1,%2>%3,%4").arg(ot).arg(ol).arg(nt).arg(nl);
        });
        QObject::connect(grid, &CellGrid::mouseDown, [this](Qt::MouseButtons, Qt::KeyboardModifiers, int, int) {
            log << QStringLiteral("mouseDown at %1,%2").arg(grid->row()).arg(grid->col());
        });
        QObject::connect(grid, &CellGrid::click, [this] { log << QStringLiteral("click"); });
        QObject::connect(grid, &CellGrid::changeEdit, [this] { log << QStringLiteral("change"); });
        QObject::connect(grid, &CellGrid::beforeEdit, [this](int r, int c, bool &) {
            log << QStringLiteral("beforeEdit %1,%2").arg(r).arg(c);
        });
        QObject::connect(grid, &CellGrid::keyPressEdit, [this](int r, int c, int &k) {
            log << QStringLiteral("keyPressEdit %1,%2 %3").arg(r).arg(c).arg(k);
        });
        QObject::connect(grid, &CellGrid::gotFocus, [this] { log << QStringLiteral("gotFocus"); });
    }

    // The centre of a cell in viewport pixels (no scrolling).
    QPoint centre(int r, int c) const
    {
        return QPoint(grid->colPos(c) / 15 + grid->colWidth(c) / 30,
                      grid->rowPos(r) / 15 + grid->rowHeight(r) / 30);
    }
    void press(int r, int c) { QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, centre(r, c)); }
    // A key as the keyboard delivers it: to the focused control.
    void key(Qt::Key k, Qt::KeyboardModifiers mods = {}, const QString &text = QString())
    {
        QWidget *target = QApplication::focusWidget();
        if (!target)
            target = grid;
        if (text.isNull())
            QTest::keyClick(target, k, mods);
        else
            QTest::sendKeyEvent(QTest::Click, target, k, text, mods);
    }
    // The editor open on a cell holding the text, the caret at `caret`; the
    // widget a key then goes to: the editor, or the grid itself (which hands
    // its keys to its open editor). nullptr if the editor did not open.
    QWidget *editing(int r, int c, const QString &text, int caret, bool keyToGrid)
    {
        grid->setTextMatrix(r, c, text);
        grid->select(r, c);
        if (!grid->editCell())
            return nullptr;
        grid->setEditSelStart(caret);
        if (!keyToGrid)
            return grid->editorWidget();
        grid->setFocus();
        return grid;
    }
    void typeText(const QString &s)
    {
        for (QChar ch : s)
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : grid, ch.toLatin1());
    }
    QImage image() const { return grid->viewport()->grab().toImage(); }
};

bool dark(QRgb p)
{
    return qRed(p) < 128 && qGreen(p) < 128 && qBlue(p) < 128;
}

// Any dark pixel inside the rectangle: text was drawn there.
bool anyDark(const QImage &img, const QRect &r)
{
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (dark(img.pixel(x, y)))
                return true;
    return false;
}

} // namespace

class TestCellGrid : public QObject
{
    Q_OBJECT

private slots:
    void init() { tav::setDecimalSeparator(QStringLiteral(".")); }

    // ------------------------------------------------------------ cursor
    void cursorMovesRaiseBeforeThenAfter_data();
    void cursorMovesRaiseBeforeThenAfter();
    void nestedMovesRunInsideTheHandler();
    void cancelKeepsTheCursor_data();
    void cancelKeepsTheCursor();
    void mouseDownComesAfterThePressMovedTheCursor();

    // ------------------------------------------------------------ editor
    void editorTextIsInTheCellBeforeTheCursorLeaves_data();
    void editorTextIsInTheCellBeforeTheCursorLeaves();
    void typedCharacterLandsWhereItWasTyped();
    void keyPressEditZeroDropsTheCharacter();
    void firstKeyOpensTheEditorThroughKeyPressEdit();
    void textFromElsewhereEntersOnlyAsTypedCharacters();
    void aPasteTypesWhatItsKeysTypeAndIsHeardOnce_data();
    void aPasteTypesWhatItsKeysTypeAndIsHeardOnce();
    void keyDownZeroDropsTheKey_data();
    void keyDownZeroDropsTheKey();
    void keyDownEditHandlerThatMovesActsAlone();
    void leftAndRightLeaveTheEditorOnlyAtItsEnds();
    void everyKeyReachesTheOpenEditorOnce();
    void editorKeysActAndOthersChangeNothing_data();
    void editorKeysActAndOthersChangeNothing();
    void oneTypingRuleEditorOpenOrNot_data();
    void oneTypingRuleEditorOpenOrNot();
    void focusLeavingEndsTheEditorAndComingBackRaisesGotFocus();
    void tabStaysInTheGrid();
    void editorLeavesTheCellBorderInView();
    void keyThatMovesOnNeverShowsTheEditor();

    // ------------------------------------------------------- scrolling
    void pageKeysMoveByTheVisibleRowsLessOne();
    void pageIsTheSameAtEveryScrollOffset();
    void scrollingShowsWhatAFullRepaintShows();
    void fixedCellsChangeWhileScrolled();
    void topRowChangesRaiseAfterScrollAlsoNested();
    void topRowStaysBetweenFixedRowsAndTheLastTop();

    // ------------------------------------------------ shape and painting
    void twipsReadBackExactly_data();
    void twipsReadBackExactly();
    void hiddenRowsAndColumnsTakeNoSpace();
    void mouseRowAndColOffTheCells();
    void mergingOnlyAlongFlaggedRowsAndColumns_data();
    void mergingOnlyAlongFlaggedRowsAndColumns();
    void gridLineStylesDrawTheirLines_data();
    void gridLineStylesDrawTheirLines();
    void scrollBarsShowOnlyWhereAllowed_data();
    void scrollBarsShowOnlyWhereAllowed();
    void changesRepaintOnlyWhereTheyCanShow_data();
    void changesRepaintOnlyWhereTheyCanShow();
    void cellBorderOnTheSelection();
    void emptyColourRestoresTheDefault();
    void colComboListShowsTheTextOfTheValue();
    void numbersShowAsTheirShortestText();
    void pictureDrawnAtItsAlignment();
    void autoSizeFitsWrappedTextPlusExtra();
    void autoSizeMeasuresRepeatedTextsPerFont();
    void sizesSetWithRedrawOffAreInPlaceWhenRead();
};

// ======================================================================= cursor

void TestCellGrid::cursorMovesRaiseBeforeThenAfter_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");
    QTest::newRow("Row written") << "row" << 3 << 1;
    QTest::newRow("Col written") << "col" << 1 << 4;
    QTest::newRow("Select one cell") << "select" << 4 << 2;
    QTest::newRow("Select a block") << "block" << 2 << 2;
    QTest::newRow("arrow key") << "key" << 2 << 1;
    QTest::newRow("mouse press") << "mouse" << 5 << 3;
}

void TestCellGrid::cursorMovesRaiseBeforeThenAfter()
{
    QFETCH(QString, how);
    QFETCH(int, row);
    QFETCH(int, col);
    Fixture f;
    f.grid->select(1, 1);
    f.log.clear();
    if (how == "row")
        f.grid->setRow(row);
    else if (how == "col")
        f.grid->setCol(col);
    else if (how == "select")
        f.grid->select(row, col);
    else if (how == "block")
        f.grid->select(row, col, 4, 4);
    else if (how == "key")
        f.key(Qt::Key_Down);
    else
        f.press(row, col);
    QCOMPARE(f.grid->row(), row);
    QCOMPARE(f.grid->col(), col);
    QStringList expected{QStringLiteral("before 1,1>%1,%2").arg(row).arg(col),
                         QStringLiteral("after 1,1>%1,%2").arg(row).arg(col)};
    if (how == "mouse")
        expected << QStringLiteral("mouseDown at %1,%2").arg(row).arg(col) << "click";
    QCOMPARE(f.log, expected);

    // Writing the cell the cursor is on moves nothing and raises nothing.
    f.log.clear();
    f.grid->setRow(row);
    f.grid->select(row, col);
    QVERIFY(f.log.isEmpty());
}

void TestCellGrid::nestedMovesRunInsideTheHandler()
{
    Fixture f;
    f.grid->select(1, 1);
    // As the digit recall grid does: a handler corrects the cell it arrived
    // at (a label column) by moving on, and the grid reports the nested move
    // before the outer handler returns.
    QObject::connect(f.grid, &CellGrid::afterRowColChange, [&](int, int, int, int ncol) {
        f.log << QStringLiteral("handler begins, cursor %1,%2").arg(f.grid->row()).arg(f.grid->col());
        if (ncol == 0)
            f.grid->setCol(2);
        f.log << QStringLiteral("handler ends, cursor %1,%2").arg(f.grid->row()).arg(f.grid->col());
    });
    f.log.clear();
    f.grid->select(3, 0);
    const QStringList expected{"before 1,1>3,0",
                               "after 1,1>3,0",
                               "handler begins, cursor 3,0",
                               "before 3,0>3,2",
                               "after 3,0>3,2",
                               "handler begins, cursor 3,2",
                               "handler ends, cursor 3,2",
                               "handler ends, cursor 3,2"};
    QCOMPARE(f.log, expected);
    QCOMPARE(f.grid->row(), 3);
    QCOMPARE(f.grid->col(), 2);
}

void TestCellGrid::cancelKeepsTheCursor_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Row written") << "row";
    QTest::newRow("Select") << "select";
    QTest::newRow("arrow key") << "key";
    QTest::newRow("mouse press") << "mouse";
}

void TestCellGrid::cancelKeepsTheCursor()
{
    QFETCH(QString, how);
    Fixture f;
    f.grid->setEditable(CellGrid::Editable::Keyboard);
    f.grid->select(1, 1);
    f.typeText("9"); // an open editor stays open on a refused move
    QVERIFY(f.grid->isEditing());
    QObject::connect(f.grid, &CellGrid::beforeRowColChange, [](int, int, int, int, bool &cancel) {
        cancel = true;
    });
    f.log.clear();
    if (how == "row")
        f.grid->setRow(3);
    else if (how == "select")
        f.grid->select(3, 3);
    else if (how == "key")
        f.key(Qt::Key_Down);
    else
        f.press(3, 3);
    QCOMPARE(f.grid->row(), 1);
    QCOMPARE(f.grid->col(), 1);
    QVERIFY(f.log.filter("after").isEmpty());
    QCOMPARE(f.log.filter("before").size(), 1);
    QVERIFY(f.grid->isEditing());
    QCOMPARE(f.grid->textMatrix(1, 1), QStringLiteral("9"));
}

void TestCellGrid::mouseDownComesAfterThePressMovedTheCursor()
{
    Fixture f;
    f.grid->select(0, 0);
    f.log.clear();
    QTest::mousePress(f.grid->viewport(), Qt::LeftButton, {}, f.centre(2, 3));
    QCOMPARE(f.log, (QStringList{"before 0,0>2,3", "after 0,0>2,3", "mouseDown at 2,3"}));
    QCOMPARE(f.grid->mouseRow(), 2);
    QCOMPARE(f.grid->mouseCol(), 3);
    QTest::mouseRelease(f.grid->viewport(), Qt::LeftButton, {}, f.centre(2, 3));
    QCOMPARE(f.log.last(), QStringLiteral("click"));
}

// ======================================================================= editor

void TestCellGrid::editorTextIsInTheCellBeforeTheCursorLeaves_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Row written") << "row";
    QTest::newRow("Select") << "select";
    QTest::newRow("arrow key") << "key";
    QTest::newRow("mouse press") << "mouse";
}

void TestCellGrid::editorTextIsInTheCellBeforeTheCursorLeaves()
{
    QFETCH(QString, how);
    Fixture f;
    f.grid->setEditable(CellGrid::Editable::Keyboard);
    f.grid->select(1, 1);
    f.typeText("12");
    QVERIFY(f.grid->isEditing());
    QString seenByBefore, seenByAfter;
    QObject::connect(f.grid, &CellGrid::beforeRowColChange, [&](int r, int c, int, int, bool &) {
        seenByBefore = f.grid->textMatrix(r, c);
    });
    QObject::connect(f.grid, &CellGrid::afterRowColChange, [&](int r, int c, int, int) {
        seenByAfter = f.grid->textMatrix(r, c);
    });
    if (how == "row")
        f.grid->setRow(2);
    else if (how == "select")
        f.grid->select(2, 1);
    else if (how == "key")
        f.key(Qt::Key_Down);
    else
        f.press(2, 1);
    QCOMPARE(f.grid->row(), 2);
    QCOMPARE(seenByBefore, QStringLiteral("12"));
    QCOMPARE(seenByAfter, QStringLiteral("12"));
    QVERIFY(!f.grid->isEditing());
    QCOMPARE(f.grid->textMatrix(1, 1), QStringLiteral("12"));
    QCOMPARE(f.grid->textMatrix(2, 1), QString());
}

void TestCellGrid::typedCharacterLandsWhereItWasTyped()
{
    // The answer row of a written addition, typed from right to left: the
    // editor is reopened at every arrival, and the character handler moves
    // the cursor on while the digit is still on its way.
    Fixture f;
    f.grid->setEditable(CellGrid::Editable::Keyboard);
    f.grid->setTextMatrix(0, 2, QStringLiteral("5"));
    QObject::connect(f.grid, &CellGrid::beforeEdit, [&](int, int, bool &) { f.grid->setEditMaxLength(1); });
    QObject::connect(f.grid, &CellGrid::afterRowColChange, [&](int, int, int, int) { f.grid->editCell(); });
    QObject::connect(f.grid, &CellGrid::keyPressEdit, [&](int, int, int &k) {
        if (k >= '0' && k <= '9' && f.grid->col() > 0)
            f.grid->setCol(f.grid->col() - 1);
    });
    QStringList seenByChange;
    QObject::connect(f.grid, &CellGrid::changeEdit, [&] {
        seenByChange << f.grid->textMatrix(0, 0) + "|" + f.grid->textMatrix(0, 1) + "|"
                            + f.grid->textMatrix(0, 2) + "|" + f.grid->textMatrix(0, 3);
    });
    f.grid->select(0, 3);
    QVERIFY(f.grid->isEditing());
    f.typeText("7");
    QCOMPARE(f.grid->textMatrix(0, 3), QStringLiteral("7"));
    QCOMPARE(f.grid->col(), 2);
    QCOMPARE(f.grid->editCol(), 2);
    QCOMPARE(f.grid->editText(), QStringLiteral("5")); // the next cell is untouched
    f.typeText("8"); // replaces the 5 the editor opened on
    QCOMPARE(f.grid->textMatrix(0, 2), QStringLiteral("8"));
    f.typeText("9");
    QCOMPARE(seenByChange, (QStringList{"||5|7", "||8|7", "|9|8|7"}));
    QCOMPARE(f.grid->col(), 0);
    // At the end of the row the cursor stays and the editor holds its one digit.
    f.typeText("4");
    f.typeText("3");
    QCOMPARE(f.grid->textMatrix(0, 0), QStringLiteral("4"));
    QCOMPARE(seenByChange.size(), 4);
}

void TestCellGrid::keyPressEditZeroDropsTheCharacter()
{
    Fixture f;
    f.grid->setEditable(CellGrid::Editable::Keyboard);
    QObject::connect(f.grid, &CellGrid::keyPressEdit, [](int, int, int &k) {
        if (k < '0' || k > '1')
            k = 0;
    });
    f.grid->select(1, 1);
    f.typeText("1x2");
    QCOMPARE(f.grid->textMatrix(1, 1), QStringLiteral("1"));
    QCOMPARE(f.log.count("change"), 1);
    // Backspace is a character too.
    f.key(Qt::Key_Backspace);
    QCOMPARE(f.grid->textMatrix(1, 1), QStringLiteral("1"));
}

void TestCellGrid::firstKeyOpensTheEditorThroughKeyPressEdit()
{
    Fixture f;
    f.grid->setTextMatrix(1, 1, QStringLiteral("old"));
    f.grid->select(1, 1);
    int keyPressSeen = 0;
    QObject::connect(f.grid, &CellGrid::keyPress, [&](int &k) { keyPressSeen = k; });

    // Not editable: the key is the grid's KeyPress only.
    f.typeText("7");
    QCOMPARE(keyPressSeen, int('7'));
    QVERIFY(!f.grid->isEditing());
    QCOMPARE(f.grid->textMatrix(1, 1), QStringLiteral("old"));

    f.grid->setEditable(CellGrid::Editable::Keyboard);
    f.log.clear();
    f.typeText("7");
    QCOMPARE(f.log, (QStringList{"beforeEdit 1,1", "keyPressEdit 1,1 55", "change"}));
    QVERIFY(f.grid->isEditing());
    QCOMPARE(f.grid->textMatrix(1, 1), QStringLiteral("7"));
    QCOMPARE(f.grid->editText(), QStringLiteral("7"));
    QCOMPARE(f.grid->editSelStart(), 1);

    // beforeEdit's cancel keeps the editor closed and the cell as it was.
    f.key(Qt::Key_Return);
    QVERIFY(!f.grid->isEditing());
    QObject::connect(f.grid, &CellGrid::beforeEdit, [](int, int, bool &cancel) { cancel = true; });
    f.typeText("8");
    QVERIFY(!f.grid->isEditing());
    QCOMPARE(f.grid->textMatrix(1, 1), QStringLiteral("7"));
}

// An input method's commit and a paste are typed character by character
// through keyPressEdit; text an input method is still composing, its
// replacing of text around the caret and a drop never reach a cell, and a
// grid that is not editable takes none of it.
void TestCellGrid::textFromElsewhereEntersOnlyAsTypedCharacters()
{
    Fixture f;
    QObject::connect(f.grid, &CellGrid::keyPressEdit, [](int, int, int &k) {
        if (k < '0' || k > '9')
            k = 0;
    });
    int keyPresses = 0;
    QObject::connect(f.grid, &CellGrid::keyPress, [&](int &) { ++keyPresses; });
    f.grid->setTextMatrix(1, 1, QStringLiteral("old"));
    f.grid->select(1, 1);
    QGuiApplication::clipboard()->setText(QStringLiteral("5x6"));
    const auto commit = [&f](const QString &text, const QString &preedit = QString(), int from = 0, int length = 0) {
        QInputMethodEvent e(preedit, {});
        e.setCommitString(text, from, length);
        QCoreApplication::sendEvent(QApplication::focusWidget(), &e);
    };

    commit(QStringLiteral("12"));
    QCOMPARE(keyPresses, 0);
    f.key(Qt::Key_V, Qt::ControlModifier);
    QVERIFY(!f.grid->isEditing());
    QCOMPARE(f.grid->textMatrix(1, 1), QStringLiteral("old"));

    f.grid->setEditable(CellGrid::Editable::Keyboard);
    commit(QStringLiteral("1a2"));
    QVERIFY(f.grid->isEditing());
    QCOMPARE(f.grid->textMatrix(1, 1), QStringLiteral("12"));
    f.key(Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(f.grid->textMatrix(1, 1), QStringLiteral("1256"));
    commit(QStringLiteral("3"), QStringLiteral("99"), -4, 4);
    QCOMPARE(f.grid->textMatrix(1, 1), QStringLiteral("12563"));
    QCOMPARE(f.grid->editText(), QStringLiteral("12563"));
    QCOMPARE(f.log.count(QStringLiteral("keyPressEdit 1,1 97")), 1); // the "a" was offered, and refused
    QCOMPARE(f.log.count(QStringLiteral("keyPressEdit 1,1 120")), 1); // the "x"

    QMimeData dropped;
    dropped.setText(QStringLiteral("7"));
    QLineEdit *editor = f.grid->editorWidget();
    QDropEvent drop(QPointF(2, 2), Qt::CopyAction, &dropped, Qt::LeftButton, {});
    QCoreApplication::sendEvent(editor, &drop);
    QCOMPARE(f.grid->textMatrix(1, 1), QStringLiteral("12563"));
    QCOMPARE(editor->text(), QStringLiteral("12563"));

    // An assistive tool sets the editor's text as a whole: what it added is
    // typed through keyPressEdit in place of what it replaced; a removal is
    // taken as it stands, as the editor's own Delete is.
    editor->setText(QStringLiteral("1x٣8563"));
    QApplication::processEvents();
    QCOMPARE(f.grid->textMatrix(1, 1), QStringLiteral("18563"));
    QCOMPARE(editor->text(), QStringLiteral("18563"));
    editor->setText(QStringLiteral("A"));
    QApplication::processEvents();
    QCOMPARE(f.grid->textMatrix(1, 1), QStringLiteral("18563"));
    QCOMPARE(editor->text(), QStringLiteral("18563"));
    editor->setText(QStringLiteral("1563"));
    QApplication::processEvents();
    QCOMPARE(f.grid->textMatrix(1, 1), QStringLiteral("1563"));
    editor->setSelection(1, 2);
    f.key(Qt::Key_Delete);
    QCOMPARE(f.grid->textMatrix(1, 1), QStringLiteral("13"));
}

// A paste leaves the cells exactly as its characters typed key by key leave
// them, and the character handler sees the editor (text and caret) as the
// keys would show it at every character. The screen hears one change for the
// characters that stay in one cell, before the editor leaves that cell or the
// cell is full. The handler here takes digits only, moves to the next cell
// on "+", and the change handler of a one-character grid moves on after each
// digit, as the recall and answer grids do.
void TestCellGrid::aPasteTypesWhatItsKeysTypeAndIsHeardOnce_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("limit");
    QTest::addColumn<int>("caret"); // -1: the cell's text selected, as the editor opens
    QTest::addColumn<QStringList>("cells"); // row 1, columns 1 to 4
    QTest::addColumn<QStringList>("changes"); // heard from the paste
    QTest::newRow("filtered, over the selection")
        << "1a2b3" << 0 << -1 << QStringList{"123", "", "", ""} << QStringList{"1,1 123"};
    QTest::newRow("at the caret") << "45" << 0 << 1 << QStringList{"o45ld", "", "", ""} << QStringList{"1,1 o45ld"};
    QTest::newRow("up to the limit")
        << "123456" << 5 << 1 << QStringList{"o12ld", "", "", ""} << QStringList{"1,1 o12ld"};
    QTest::newRow("a key moves on mid-text")
        << "12+34" << 0 << -1 << QStringList{"12", "34", "", ""} << QStringList{"1,1 12", "1,2 34"};
    QTest::newRow("one-character cells move on")
        << "1x234" << 1 << -1 << QStringList{"1", "2", "3", "4"}
        << QStringList{"1,1 1", "1,2 2", "1,3 3", "1,4 4"};
}

void TestCellGrid::aPasteTypesWhatItsKeysTypeAndIsHeardOnce()
{
    QFETCH(QString, text);
    QFETCH(int, limit);
    QFETCH(int, caret);
    QFETCH(QStringList, cells);
    QFETCH(QStringList, changes);
    QStringList seenByKeys;
    for (const bool paste : {false, true}) {
        Fixture f;
        f.grid->setEditable(CellGrid::Editable::Keyboard);
        f.grid->setEditMaxLength(limit);
        f.grid->setTextMatrix(1, 1, QStringLiteral("old"));
        QStringList seen, heard;
        QObject::connect(f.grid, &CellGrid::keyPressEdit, [&](int r, int c, int &k) {
            seen << QStringLiteral("%1,%2 %3@%4 %5").arg(r).arg(c).arg(f.grid->editText()).arg(f.grid->editSelStart()).arg(k);
            if (k == '+' && f.grid->col() < 4)
                f.grid->setCol(f.grid->col() + 1);
            if (k < '0' || k > '9')
                k = 0;
        });
        QObject::connect(f.grid, &CellGrid::changeEdit, [&] {
            heard << QStringLiteral("%1,%2 %3").arg(f.grid->editRow()).arg(f.grid->editCol()).arg(f.grid->editText());
            if (limit == 1 && !f.grid->editText().isEmpty() && f.grid->col() < 4)
                f.grid->setCol(f.grid->col() + 1);
        });
        QObject::connect(f.grid, &CellGrid::afterRowColChange, [&](int, int, int, int) { f.grid->editCell(); });
        f.grid->select(1, 1);
        QVERIFY(f.grid->editCell());
        if (caret >= 0)
            f.grid->setEditSelStart(caret);
        if (paste) {
            QGuiApplication::clipboard()->setText(text);
            f.key(Qt::Key_V, Qt::ControlModifier);
        } else {
            f.typeText(text);
        }
        QStringList row;
        for (int c = 1; c <= 4; ++c)
            row << f.grid->textMatrix(1, c);
        QCOMPARE(row, cells);
        QCOMPARE(f.grid->editText(), f.grid->textMatrix(f.grid->row(), f.grid->col()));
        QCOMPARE(f.grid->editorWidget()->text(), f.grid->editText());
        if (paste) {
            QCOMPARE(seen, seenByKeys);
            QCOMPARE(heard, changes);
        } else {
            seenByKeys = seen;
        }
    }
}

void TestCellGrid::keyDownZeroDropsTheKey_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");
    QTest::newRow("Down") << int(Qt::Key_Down) << 40 << 2 << 1;
    QTest::newRow("Right") << int(Qt::Key_Right) << 39 << 1 << 2;
    QTest::newRow("Tab") << int(Qt::Key_Tab) << 9 << 1 << 2;
    QTest::newRow("End") << int(Qt::Key_End) << 35 << 1 << 4;
    QTest::newRow("Page Down") << int(Qt::Key_PageDown) << 34 << 9 << 1; // 9 rows in view
}

void TestCellGrid::keyDownZeroDropsTheKey()
{
    QFETCH(int, key);
    QFETCH(int, code);
    QFETCH(int, row);
    QFETCH(int, col);
    for (const bool drop : {true, false}) {
        Fixture f(20, 5);
        f.grid->setEditable(CellGrid::Editable::Keyboard);
        f.grid->select(1, 1);
        int seen = -1;
        QObject::connect(f.grid, &CellGrid::keyDown, [&](int &k, Qt::KeyboardModifiers) {
            seen = k;
            if (drop)
                k = 0;
        });
        f.key(Qt::Key(key));
        QCOMPARE(seen, code);
        QCOMPARE(f.grid->row(), drop ? 1 : row);
        QCOMPARE(f.grid->col(), drop ? 1 : col);
    }
    // A dropped character key does not open the editor either.
    Fixture f;
    f.grid->setEditable(CellGrid::Editable::Keyboard);
    QObject::connect(f.grid, &CellGrid::keyDown, [](int &k, Qt::KeyboardModifiers) { k = 0; });
    f.typeText("5");
    QVERIFY(!f.grid->isEditing());
    QCOMPARE(f.grid->textMatrix(0, 0), QString());
}

void TestCellGrid::keyDownEditHandlerThatMovesActsAlone()
{
    // Numeric-pad + goes to the next question in the editor's key handler;
    // the grid must neither type the "+" nor act on the key once more.
    Fixture f;
    f.grid->setEditable(CellGrid::Editable::Keyboard);
    QObject::connect(f.grid, &CellGrid::afterRowColChange, [&](int, int, int, int) { f.grid->editCell(); });
    QObject::connect(f.grid, &CellGrid::keyDownEdit, [&](int, int, int &code, Qt::KeyboardModifiers) {
        if (code == tav::keys::Add)
            f.grid->setRow(f.grid->row() + 1);
    });
    f.grid->select(1, 1);
    f.grid->editCell();
    f.log.clear();
    f.key(Qt::Key_Plus, Qt::KeypadModifier, QStringLiteral("+"));
    QCOMPARE(f.grid->row(), 2);
    QVERIFY(f.grid->isEditing());
    QCOMPARE(f.log.filter("keyPressEdit").size(), 0);
    for (int r = 0; r < f.grid->rows(); ++r)
        QCOMPARE(f.grid->textMatrix(r, 1), QString());

    // A key code set to 0 in the editor is dropped as well.
    QObject::connect(f.grid, &CellGrid::keyDownEdit, [](int, int, int &code, Qt::KeyboardModifiers) {
        if (code == tav::keys::Up)
            code = 0;
    });
    f.key(Qt::Key_Up);
    QCOMPARE(f.grid->row(), 2);
    QVERIFY(f.grid->isEditing());
}

void TestCellGrid::leftAndRightLeaveTheEditorOnlyAtItsEnds()
{
    Fixture f;
    f.grid->setEditable(CellGrid::Editable::Keyboard);
    f.grid->select(1, 2);
    f.typeText("ab");
    QCOMPARE(f.grid->editSelStart(), 2);
    f.key(Qt::Key_Left);
    f.key(Qt::Key_Left);
    QCOMPARE(f.grid->editSelStart(), 0);
    QCOMPARE(f.grid->col(), 2);
    f.key(Qt::Key_Left);
    QCOMPARE(f.grid->col(), 1);
    QVERIFY(!f.grid->isEditing());
    QCOMPARE(f.grid->textMatrix(1, 2), QStringLiteral("ab"));
}

namespace {

// Shift, Ctrl, Alt and Meta: all sixteen ways to hold them.
QList<Qt::KeyboardModifiers> everyModifierMix()
{
    QList<Qt::KeyboardModifiers> mixes;
    for (int m = 0; m < 16; ++m) {
        Qt::KeyboardModifiers mods;
        mods.setFlag(Qt::ShiftModifier, m & 1);
        mods.setFlag(Qt::ControlModifier, m & 2);
        mods.setFlag(Qt::AltModifier, m & 4);
        mods.setFlag(Qt::MetaModifier, m & 8);
        mixes << mods;
    }
    return mixes;
}

// The keys a keypad has.
bool onKeypad(int key)
{
    return (key >= Qt::Key_0 && key <= Qt::Key_9) || key == Qt::Key_Insert || key == Qt::Key_Delete
        || key == Qt::Key_Home || key == Qt::Key_End || key == Qt::Key_PageUp || key == Qt::Key_PageDown
        || (key >= Qt::Key_Left && key <= Qt::Key_Down) || key == Qt::Key_Enter || key == Qt::Key_Plus
        || key == Qt::Key_Minus || key == Qt::Key_Asterisk || key == Qt::Key_Slash || key == Qt::Key_Period
        || key == Qt::Key_Comma || key == Qt::Key_Clear;
}

// One press of a key with the modifiers already held.
void pressKey(QWidget *target, int key, Qt::KeyboardModifiers mods)
{
    tav::test::pressHeldKey(target, key, mods, tav::test::textOfKey(key, mods));
}

} // namespace

// Every key Qt knows, under every mix of Shift, Ctrl, Alt and Meta (a keypad
// key also from the keypad), pressed in the open editor, and on the grid while
// its editor is open: the program runs on, the editor's key handler hears the
// key exactly once and the grid's own never, and the editor and its cell
// agree. A key the editor has no binding for is dropped, never handed between
// the grid and the editor.
void TestCellGrid::everyKeyReachesTheOpenEditorOnce()
{
    Fixture f;
    f.grid->setEditable(CellGrid::Editable::Keyboard);
    QGuiApplication::clipboard()->clear();
    int heardInEditor = 0, heardOnGrid = 0;
    QObject::connect(f.grid, &CellGrid::keyDownEdit, [&](int, int, int &, Qt::KeyboardModifiers) { ++heardInEditor; });
    QObject::connect(f.grid, &CellGrid::keyDown, [&](int &, Qt::KeyboardModifiers) { ++heardOnGrid; });
    const QMetaEnum keyEnum = QMetaEnum::fromType<Qt::Key>();
    const QList<Qt::KeyboardModifiers> mixes = everyModifierMix();
    int presses = 0;
    for (int i = 0; i < keyEnum.keyCount(); ++i) {
        const int key = keyEnum.value(i);
        for (const bool keypad : {false, true}) {
            if (keypad && !onKeypad(key))
                continue;
            for (Qt::KeyboardModifiers mods : mixes) {
                if (keypad)
                    mods |= Qt::KeypadModifier;
                for (const bool toGrid : {false, true}) {
                    const QString what = QStringLiteral("%1 %2%3 to the %4")
                                             .arg(QKeySequence(int(mods & ~Qt::KeypadModifier) | key).toString(),
                                                  QString::fromLatin1(keyEnum.key(i)),
                                                  keypad ? QStringLiteral(" (keypad)") : QString(),
                                                  toGrid ? QStringLiteral("grid") : QStringLiteral("editor"));
                    f.grid->setFocus();
                    QWidget *target = f.editing(1, 1, QStringLiteral("ab cd"), 3, toGrid);
                    QVERIFY2(target, qPrintable(what));
                    heardInEditor = heardOnGrid = 0;
                    pressKey(target, key, mods);
                    ++presses;
                    QVERIFY2(heardInEditor == (tav::keyCodeOf(key, mods) != 0 ? 1 : 0), qPrintable(what));
                    QVERIFY2(heardOnGrid == 0, qPrintable(what));
                    if (f.grid->isEditing())
                        QVERIFY2(f.grid->editorWidget()->text()
                                     == f.grid->textMatrix(f.grid->editRow(), f.grid->editCol()),
                                 qPrintable(what));
                }
            }
        }
    }
    QVERIFY(presses > 10000);
}

// With "ab cd" in the editor and the caret before "c": the keys the editor
// takes move its caret or delete as they always have; a combination it has
// no binding for changes nothing (the text, the caret, the cursor cell) and
// is heard once by the editor's key handler.
void TestCellGrid::editorKeysActAndOthersChangeNothing_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("mods");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("caret");
    QTest::addColumn<QString>("selected");
    const int shift = Qt::ShiftModifier, ctrl = Qt::ControlModifier, alt = Qt::AltModifier,
              meta = Qt::MetaModifier, keypad = Qt::KeypadModifier;
    const QString same = QStringLiteral("ab cd");
    // Taken by the editor.
    QTest::newRow("Home") << int(Qt::Key_Home) << 0 << same << 0 << "";
    QTest::newRow("Shift+Home") << int(Qt::Key_Home) << shift << same << 0 << "ab ";
    QTest::newRow("End") << int(Qt::Key_End) << 0 << same << 5 << "";
    QTest::newRow("Shift+End") << int(Qt::Key_End) << shift << same << 5 << "cd";
    QTest::newRow("keypad End") << int(Qt::Key_End) << keypad << same << 5 << "";
    QTest::newRow("Delete") << int(Qt::Key_Delete) << 0 << "ab d" << 3 << "";
    QTest::newRow("Shift+Delete") << int(Qt::Key_Delete) << shift << same << 3 << "";
    QTest::newRow("Ctrl+Delete") << int(Qt::Key_Delete) << ctrl << "ab " << 3 << "";
    QTest::newRow("keypad Delete") << int(Qt::Key_Delete) << keypad << "ab d" << 3 << "";
    QTest::newRow("Left") << int(Qt::Key_Left) << 0 << same << 2 << "";
    QTest::newRow("Shift+Left") << int(Qt::Key_Left) << shift << same << 2 << " ";
    QTest::newRow("Ctrl+Left") << int(Qt::Key_Left) << ctrl << same << 0 << "";
    QTest::newRow("Ctrl+Shift+Left") << int(Qt::Key_Left) << ctrl + shift << same << 0 << "ab ";
    QTest::newRow("Right") << int(Qt::Key_Right) << 0 << same << 4 << "";
    QTest::newRow("Ctrl+Right") << int(Qt::Key_Right) << ctrl << same << 5 << "";
    QTest::newRow("Ctrl+Shift+Right") << int(Qt::Key_Right) << ctrl + shift << same << 5 << "cd";
    // Not taken: dropped.
    const QList<QPair<int, int>> dropped = {
        {Qt::Key_Home, ctrl},          {Qt::Key_End, ctrl},          {Qt::Key_Home, alt},
        {Qt::Key_End, meta},           {Qt::Key_Home, ctrl + shift}, {Qt::Key_End, ctrl + alt + shift},
        {Qt::Key_End, ctrl + keypad},  {Qt::Key_Delete, alt},        {Qt::Key_Delete, meta},
        {Qt::Key_Delete, ctrl + shift}, {Qt::Key_Delete, ctrl + alt}, {Qt::Key_Delete, alt + shift},
        {Qt::Key_Delete, ctrl + meta}, {Qt::Key_Delete, alt + keypad}, {Qt::Key_Left, alt},
        {Qt::Key_Right, meta},         {Qt::Key_Left, ctrl + alt},   {Qt::Key_Right, ctrl + meta},
        {Qt::Key_Right, alt + shift},  {Qt::Key_Left, alt + shift},  {Qt::Key_Left, alt + keypad}};
    for (const auto &[key, mods] : dropped)
        QTest::addRow("%s%s", qPrintable(QKeySequence(key | (mods & ~keypad)).toString()),
                      mods & keypad ? " (keypad)" : "")
            << key << mods << same << 3 << "";
}

void TestCellGrid::editorKeysActAndOthersChangeNothing()
{
    QFETCH(int, key);
    QFETCH(int, mods);
    QFETCH(QString, text);
    QFETCH(int, caret);
    QFETCH(QString, selected);
    for (const bool toGrid : {false, true}) {
        Fixture f;
        f.grid->setEditable(CellGrid::Editable::Keyboard);
        int heard = 0;
        QObject::connect(f.grid, &CellGrid::keyDownEdit, [&](int, int, int &, Qt::KeyboardModifiers) { ++heard; });
        QWidget *target = f.editing(1, 2, QStringLiteral("ab cd"), 3, toGrid);
        QVERIFY(target);
        const auto modifiers = Qt::KeyboardModifiers::fromInt(mods);
        pressKey(target, key, modifiers);
        QVERIFY(f.grid->isEditing());
        QCOMPARE(heard, 1);
        QCOMPARE(f.grid->row(), 1);
        QCOMPARE(f.grid->col(), 2);
        QCOMPARE(f.grid->textMatrix(1, 2), text);
        QCOMPARE(f.grid->editorWidget()->text(), text);
        QCOMPARE(f.grid->editorWidget()->cursorPosition(), caret);
        QCOMPARE(f.grid->editorWidget()->selectedText(), selected);
    }
}

// Whether a key types is decided alike on a grid whose editor is closed (the
// first key opens it) and in the open editor: a character with Ctrl, Alt or
// Meta held types nothing and is never offered to the screen's handlers, but
// for what AltGr makes, reported with no modifier, as Ctrl+Alt, or with the
// group switch. Enter with Ctrl is a line feed on both.
void TestCellGrid::oneTypingRuleEditorOpenOrNot_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("mods");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("heard"); // the character code offered; 0: none
    QTest::addColumn<QString>("closed"); // the cell "x" after the key on the closed grid
    QTest::addColumn<QString>("open");   // after the key in the open editor, the caret after the "x"
    const int shift = Qt::ShiftModifier, ctrl = Qt::ControlModifier, alt = Qt::AltModifier,
              meta = Qt::MetaModifier, keypad = Qt::KeypadModifier, group = Qt::GroupSwitchModifier;
    QTest::newRow("digit") << int(Qt::Key_5) << 0 << "5" << int('5') << "5" << "x5";
    QTest::newRow("Shift+letter") << int(Qt::Key_K) << shift << "K" << int('K') << "K" << "xK";
    QTest::newRow("keypad digit") << int(Qt::Key_5) << keypad << "5" << int('5') << "5" << "x5";
    QTest::newRow("Backspace") << int(Qt::Key_Backspace) << 0 << "\b" << 8 << "" << "";
    QTest::newRow("Alt+digit") << int(Qt::Key_5) << alt << "5" << 0 << "x" << "x";
    QTest::newRow("Alt+letter") << int(Qt::Key_K) << alt << "k" << 0 << "x" << "x";
    QTest::newRow("Alt+Shift+letter") << int(Qt::Key_K) << alt + shift << "K" << 0 << "x" << "x";
    QTest::newRow("Ctrl+letter") << int(Qt::Key_K) << ctrl << "k" << 0 << "x" << "x";
    QTest::newRow("Ctrl+keypad digit") << int(Qt::Key_5) << ctrl + keypad << "5" << 0 << "x" << "x";
    QTest::newRow("Meta+letter") << int(Qt::Key_K) << meta << "k" << 0 << "x" << "x";
    QTest::newRow("Meta+keypad digit") << int(Qt::Key_5) << meta + keypad << "5" << 0 << "x" << "x";
    QTest::newRow("Ctrl+Alt+digit") << int(Qt::Key_5) << ctrl + alt << "5" << 0 << "x" << "x";
    QTest::newRow("Ctrl+Alt+letter") << int(Qt::Key_K) << ctrl + alt << "k" << 0 << "x" << "x";
    QTest::newRow("Ctrl+Alt+Meta, AltGr's @") << int(Qt::Key_Q) << ctrl + alt + meta << "@" << 0 << "x" << "x";
    QTest::newRow("Alt+Backspace") << int(Qt::Key_Backspace) << alt << "\b" << 0 << "x" << "x";
    QTest::newRow("Ctrl+Backspace") << int(Qt::Key_Backspace) << ctrl << "\b" << 0 << "x" << "x";
    QTest::newRow("Meta+Backspace") << int(Qt::Key_Backspace) << meta << "\b" << 0 << "x" << "x";
    QTest::newRow("AltGr @, no modifier") << int(Qt::Key_At) << 0 << "@" << int('@') << "@" << "x@";
    QTest::newRow("AltGr @ as Ctrl+Alt") << int(Qt::Key_Q) << ctrl + alt << "@" << int('@') << "@" << "x@";
    QTest::newRow("AltGr @ as Ctrl+Alt, key @") << int(Qt::Key_At) << ctrl + alt << "@" << int('@') << "@" << "x@";
    QTest::newRow("AltGr euro as Ctrl+Alt") << int(Qt::Key_E) << ctrl + alt << "\u20ac" << 0x20AC << "\u20ac"
                                            << "x\u20ac";
    QTest::newRow("AltGr+Shift as Ctrl+Alt+Shift") << int(Qt::Key_7) << ctrl + alt + shift << "\u215e" << 0x215E
                                                   << "\u215e" << "x\u215e";
    QTest::newRow("AltGr accented letter, group switch")
        << int(Qt::Key_Eacute) << group << "\u00e9" << 0xE9 << "\u00e9" << "x\u00e9";
}

void TestCellGrid::oneTypingRuleEditorOpenOrNot()
{
    QFETCH(int, key);
    QFETCH(int, mods);
    QFETCH(QString, text);
    QFETCH(int, heard);
    QFETCH(QString, closed);
    QFETCH(QString, open);
    const auto modifiers = Qt::KeyboardModifiers::fromInt(mods);
    for (const bool editorOpen : {false, true}) {
        Fixture f;
        f.grid->setEditable(CellGrid::Editable::Keyboard);
        QList<int> offered;
        QObject::connect(f.grid, &CellGrid::keyPressEdit, [&](int, int, int &k) { offered << k; });
        QObject::connect(f.grid, &CellGrid::keyPress, [&](int &k) { offered << -k; });
        f.grid->setTextMatrix(1, 1, QStringLiteral("x"));
        f.grid->select(1, 1);
        QWidget *target = f.grid;
        if (editorOpen) {
            QVERIFY(f.grid->editCell());
            f.grid->setEditSelStart(1);
            target = f.grid->editorWidget();
        }
        QTest::sendKeyEvent(QTest::Click, target, Qt::Key(key), text, modifiers);
        QCOMPARE(f.grid->textMatrix(1, 1), editorOpen ? open : closed);
        // The closed grid offers the character to keyPress (here negative),
        // then, as it opens the editor, to keyPressEdit; the open editor to
        // keyPressEdit alone.
        QList<int> expected;
        if (heard != 0 && !editorOpen)
            expected << -heard;
        if (heard != 0 && (editorOpen || heard >= 32 || heard == 8))
            expected << heard;
        QCOMPARE(offered, expected);
    }
    // Enter with Ctrl is a line feed on both.
    Fixture f;
    QList<int> offered;
    QObject::connect(f.grid, &CellGrid::keyPress, [&](int &k) { offered << k; });
    QObject::connect(f.grid, &CellGrid::keyPressEdit, [&](int, int, int &k) { offered << k; });
    f.grid->setEditable(CellGrid::Editable::Keyboard);
    f.grid->select(1, 1);
    f.key(Qt::Key_Return, Qt::ControlModifier);
    QVERIFY(f.grid->editCell());
    f.key(Qt::Key_Return, Qt::ControlModifier);
    QCOMPARE(offered, (QList<int>{10, 10}));
    QVERIFY(!f.grid->isEditing());
}

void TestCellGrid::focusLeavingEndsTheEditorAndComingBackRaisesGotFocus()
{
    Fixture f;
    f.grid->setEditable(CellGrid::Editable::Keyboard);
    f.other->setFocus();
    QTRY_VERIFY(f.other->hasFocus());
    f.log.clear();
    // The competition grids reopen their editor whenever they get the focus.
    QObject::connect(f.grid, &CellGrid::gotFocus, [&] { f.grid->editCell(); });
    f.grid->setFocus();
    QTRY_VERIFY(f.grid->isEditing());
    QCOMPARE(f.log.count("gotFocus"), 1);
    f.typeText("42");
    QCOMPARE(f.log.count("gotFocus"), 1); // the editor is part of the grid
    // The focus bounce through another control commits the editor.
    f.other->setFocus();
    QVERIFY(!f.grid->isEditing());
    QCOMPARE(f.grid->textMatrix(0, 0), QStringLiteral("42"));
    f.grid->setFocus();
    QCOMPARE(f.log.count("gotFocus"), 2);
    QVERIFY(f.grid->isEditing());
    QCOMPARE(f.grid->editText(), QStringLiteral("42"));
    // A grid hidden with the focus lets it go on to another control.
    f.grid->hide();
    QVERIFY(!f.grid->isEditing());
    QVERIFY(f.other->hasFocus());
}

void TestCellGrid::tabStaysInTheGrid()
{
    Fixture f;
    f.grid->setEditable(CellGrid::Editable::Keyboard);
    f.grid->select(1, 4);
    int code = 0;
    QObject::connect(f.grid, &CellGrid::keyDown, [&](int &k, Qt::KeyboardModifiers) { code = k; });
    f.key(Qt::Key_Tab);
    QCOMPARE(code, 9);
    QCOMPARE(f.grid->row(), 2); // past the last column: the next row
    QCOMPARE(f.grid->col(), 0);
    QVERIFY(f.grid->hasFocus());
    f.key(Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(f.grid->row(), 1);
    QCOMPARE(f.grid->col(), 4);
    // From the open editor too.
    f.typeText("x");
    f.key(Qt::Key_Tab);
    QCOMPARE(f.grid->col(), 0);
    QVERIFY(!f.other->hasFocus());
}

// ==================================================================== scrolling

// A boxed cell keeps its box while it is edited: the editor lies inside the
// cell's own border lines.
void TestCellGrid::editorLeavesTheCellBorderInView()
{
    Fixture f;
    f.grid->setGridLines(CellGrid::GridLines::None);
    f.grid->setEditable(CellGrid::Editable::Keyboard);
    f.grid->select(1, 1);
    f.grid->cellBorder(QColor(128, 128, 128), 1, 2, 1, 1, 0, 0);
    f.grid->select(2, 2);
    QVERIFY(f.grid->editCell());
    QCOMPARE(f.grid->editorWidget()->geometry(), QRect(80, 40, 40, 20));
    f.grid->select(1, 1);
    QVERIFY(f.grid->editCell());
    // Cell (1, 1): x 40..79, y 20..39, less 1 left, 2 top, 1 right, 1 bottom.
    QCOMPARE(f.grid->editorWidget()->geometry(), QRect(41, 22, 38, 17));
    const QImage img = f.image();
    QCOMPARE(QColor(img.pixel(40, 30)), QColor(128, 128, 128));
    QCOMPARE(QColor(img.pixel(60, 20)), QColor(128, 128, 128));
}

// A grid whose handler moves the cursor on after each character (the digit
// recall grids): the key opens and closes the editor without showing it, and
// the focus never leaves the grid. A key that leaves the editor open shows it
// with the keyboard, as always.
void TestCellGrid::keyThatMovesOnNeverShowsTheEditor()
{
    Fixture f;
    f.grid->setEditable(CellGrid::Editable::Keyboard);
    f.grid->select(1, 1);
    QVERIFY(f.grid->editCell()); // the editor exists from here on
    f.grid->commitEdit();
    struct ShowCounter : QObject {
        int shows = 0;
        bool eventFilter(QObject *, QEvent *e) override
        {
            if (e->type() == QEvent::Show)
                ++shows;
            return false;
        }
    } counter;
    f.grid->editorWidget()->installEventFilter(&counter);
    int focusChanges = 0;
    QObject::connect(qApp, &QApplication::focusChanged, f.grid, [&] { ++focusChanges; });
    bool advance = true;
    QObject::connect(f.grid, &CellGrid::changeEdit, [&] {
        if (advance && !f.grid->editText().isEmpty())
            f.grid->setCol(f.grid->col() + 1);
    });

    f.typeText("7");
    QCOMPARE(f.grid->textMatrix(1, 1), QStringLiteral("7"));
    QCOMPARE(f.grid->col(), 2);
    QVERIFY(!f.grid->isEditing());
    QCOMPARE(counter.shows, 0);
    QCOMPARE(focusChanges, 0);
    QVERIFY(f.grid->hasFocus());

    advance = false;
    f.typeText("8");
    QVERIFY(f.grid->isEditing());
    QCOMPARE(f.grid->textMatrix(1, 2), QStringLiteral("8"));
    QCOMPARE(counter.shows, 1);
    QVERIFY(f.grid->editorWidget()->isVisible());
    QVERIFY(f.grid->editorWidget()->hasFocus());
    QCOMPARE(f.grid->editText(), QStringLiteral("8"));
}

void TestCellGrid::pageKeysMoveByTheVisibleRowsLessOne()
{
    // One fixed row and ten rows of 20 pixels in view.
    Fixture f(30, 3);
    f.grid->setFixedRows(1);
    f.grid->setGeometry(10, 10, 200, 11 * 20 + 2);
    f.grid->select(1, 0);
    QCOMPARE(f.grid->topRow(), 1);
    f.log.clear();
    f.key(Qt::Key_PageDown);
    QCOMPARE(f.grid->topRow(), 10);
    QCOMPARE(f.grid->row(), 10);
    QCOMPARE(f.log, (QStringList{"scroll 1,0>10,0", "before 1,0>10,0", "after 1,0>10,0"}));
    f.log.clear();
    f.key(Qt::Key_PageUp);
    QCOMPARE(f.grid->topRow(), 1);
    QCOMPARE(f.grid->row(), 1);
    // The scroll bar's page is the same step.
    f.log.clear();
    f.grid->verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
    QCOMPARE(f.log, QStringList{"scroll 1,0>10,0"});
    QCOMPARE(f.grid->row(), 1);
}

// Rows of 348 twips are 23.2 pixels: where their edges fall in whole pixels
// depends on the first row shown. A view exactly one header row and 26 rows
// high (626.4 pixels, held as 626) still pages by 25 rows from every offset.
void TestCellGrid::pageIsTheSameAtEveryScrollOffset()
{
    Fixture f(200, 3);
    f.grid->setFixedRows(1);
    f.grid->setRowHeight(-1, 348);
    f.grid->setGeometry(10, 10, 200, 626 + 2); // the frame's line on each side
    for (int top = 1; top <= 60; ++top) {
        f.grid->setTopRow(top);
        f.key(Qt::Key_PageDown);
        QCOMPARE(f.grid->topRow(), top + 25);
        f.key(Qt::Key_PageUp);
        QCOMPARE(f.grid->topRow(), top);
    }
}

// Scrolling moves what is shown and paints only what it uncovers: after every
// scroll, down, up, sideways, with fixed rows and columns, cells merged across
// the first row shown and an open editor, the screen shows what a full
// repaint gives.
void TestCellGrid::scrollingShowsWhatAFullRepaintShows()
{
    Fixture f(60, 12);
    f.grid->setFixedRows(1);
    f.grid->setFixedCols(1);
    f.grid->setRowHeight(-1, 348); // 23.2 pixels: rows round differently
    f.grid->setColWidth(-1, 700);
    f.grid->setMergeCells(CellGrid::MergeCells::Free);
    f.grid->setMergeCol(1, true);
    f.grid->setMergeRow(8, true);
    for (int r = 0; r < 60; ++r)
        for (int c = 0; c < 12; ++c)
            f.grid->setTextMatrix(r, c, QString::number((r * 7 + c * 3) % 10));
    f.grid->setCell(CellGrid::CellText, 2, 1, 12, 1, QStringLiteral("band"));
    f.grid->setCell(CellGrid::CellText, 8, 2, 8, 11, QStringLiteral("Page 2"));
    f.grid->setCell(CellGrid::CellBackColor, 3, 3, 6, 5, QColor(Qt::yellow));
    f.grid->select(5, 4);
    f.grid->cellBorder(QColor(Qt::blue), -1, -1, 2, 2, 0, 0);
    f.grid->setEditable(CellGrid::Editable::Keyboard);
    QApplication::processEvents();
    QCOMPARE(shownOnScreen(f.grid), repaintedOnScreen(f.grid));
    const QList<QPoint> steps{{3, 1}, {4, 1}, {9, 1}, {2, 1}, {2, 3}, {2, 2}, {7, 4}, {1, 1}};
    for (const QPoint &at : steps) {
        if (at == QPoint(9, 1))
            f.typeText("5"); // an open editor scrolls with its cell
        f.grid->setTopRow(at.x());
        f.grid->setLeftCol(at.y());
        QApplication::processEvents();
        const QImage shown = shownOnScreen(f.grid);
        QVERIFY2(shown == repaintedOnScreen(f.grid),
                 qPrintable(QStringLiteral("at top row %1, left column %2").arg(at.x()).arg(at.y())));
    }
}

// The fixed rows and columns keep their size and show their changes however
// far the cells below and beside them are scrolled (the digit grids light the
// header over the active group on every page).
void TestCellGrid::fixedCellsChangeWhileScrolled()
{
    Fixture f(60, 12);
    f.grid->setFixedRows(1);
    f.grid->setFixedCols(1);
    f.grid->setBorderStyle(CellGrid::BorderStyle::None);
    f.grid->setTopRow(20);
    f.grid->setLeftCol(4);
    QApplication::processEvents();
    const QColor lit(0xAC, 0xEA, 0xC1);
    f.grid->setCell(CellGrid::CellBackColor, 0, 5, lit);   // header over the second column shown
    f.grid->setCell(CellGrid::CellBackColor, 22, 0, lit);  // fixed cell of the third row shown
    QApplication::processEvents();
    const QImage shown = shownOnScreen(f.grid);
    QCOMPARE(QColor(shown.pixel(40 + 40 + 20, 10)), lit);
    QCOMPARE(QColor(shown.pixel(20, 20 + 2 * 20 + 10)), lit);
    QCOMPARE(QColor(shown.pixel(40 + 20, 10)), f.grid->backColorFixed()); // header over the first column shown
    QCOMPARE(shown, repaintedOnScreen(f.grid));
}

void TestCellGrid::topRowChangesRaiseAfterScrollAlsoNested()
{
    // The digit grids' page snap: a jump of 25 rows becomes one of 26.
    Fixture f(131, 3);
    f.grid->setGeometry(10, 10, 200, 26 * 20 + 2);
    QObject::connect(f.grid, &CellGrid::afterScroll, [&](int oldTop, int, int newTop, int) {
        const int d = newTop - oldTop;
        if (d == 25)
            f.grid->setTopRow(f.grid->topRow() + 1);
        else if (d == -25 && newTop > 0)
            f.grid->setTopRow(f.grid->topRow() - 1);
    });
    f.log.clear();
    f.key(Qt::Key_PageDown);
    QCOMPARE(f.log.filter("scroll"), (QStringList{"scroll 0,0>25,0", "scroll 25,0>26,0"}));
    QCOMPARE(f.grid->topRow(), 26);
    f.log.clear();
    f.grid->setTopRow(f.grid->topRow() - 25);
    QCOMPARE(f.log, (QStringList{"scroll 26,0>1,0", "scroll 1,0>0,0"}));
    QCOMPARE(f.grid->topRow(), 0);
    // ShowCell scrolls by the least amount.
    f.log.clear();
    f.grid->showCell(30, 0);
    QCOMPARE(f.log, QStringList{"scroll 0,0>5,0"});
    f.grid->showCell(10, 0);
    QCOMPARE(f.grid->topRow(), 5);
}

void TestCellGrid::topRowStaysBetweenFixedRowsAndTheLastTop()
{
    Fixture f(30, 3);
    f.grid->setFixedRows(1);
    f.grid->setGeometry(10, 10, 200, 11 * 20 + 2);
    f.grid->setTopRow(5);
    f.log.clear();
    f.grid->setTopRow(0); // inside the fixed rows
    QCOMPARE(f.grid->topRow(), 1);
    QCOMPARE(f.log, QStringList{"scroll 5,0>1,0"});
    f.log.clear();
    f.grid->setTopRow(1);
    QVERIFY(f.log.isEmpty()); // no change, no event
    f.grid->setTopRow(1000); // the last top shows the last row at the bottom
    QCOMPARE(f.grid->topRow(), 20);
    QCOMPARE(f.grid->bottomRow(), 29);
}

// =========================================================== shape and painting

void TestCellGrid::twipsReadBackExactly_data()
{
    QTest::addColumn<int>("twips");
    for (int t : {1, 7, 8, 14, 16, 307, 322, 345, 4200, 10230})
        QTest::newRow(qPrintable(QString::number(t))) << t;
}

void TestCellGrid::twipsReadBackExactly()
{
    QFETCH(int, twips);
    Fixture f;
    f.grid->setColWidth(1, twips);
    f.grid->setRowHeight(2, twips);
    QCOMPARE(f.grid->colWidth(1), twips);
    QCOMPARE(f.grid->rowHeight(2), twips);
    QCOMPARE(f.grid->colPos(2), 600 + twips);
    QCOMPARE(f.grid->rowPos(3), 600 + twips);
    f.grid->setColWidth(-1, twips);
    for (int c = 0; c < f.grid->cols(); ++c)
        QCOMPARE(f.grid->colWidth(c), twips);
}

void TestCellGrid::hiddenRowsAndColumnsTakeNoSpace()
{
    Fixture f;
    f.grid->setRowHidden(1, true);
    f.grid->setColHidden(0, true);
    QCOMPARE(f.grid->rowPos(2), 300);
    QCOMPARE(f.grid->colPos(1), 0);
    QCOMPARE(f.grid->colWidth(0), 600); // hiding keeps the width
    QTest::mouseMove(f.grid->viewport(), QPoint(5, 25));
    QCOMPARE(f.grid->mouseRow(), 2);
    QCOMPARE(f.grid->mouseCol(), 1);
    // Keys step over them.
    f.grid->select(0, 1);
    f.key(Qt::Key_Down);
    QCOMPARE(f.grid->row(), 2);
    f.key(Qt::Key_Left);
    QCOMPARE(f.grid->col(), 1);
}

void TestCellGrid::mouseRowAndColOffTheCells()
{
    Fixture f(3, 3); // 120 x 60 pixels of cells in a 300 x 200 grid
    f.grid->setCell(CellGrid::CellData, 1, 1, QStringLiteral("7"));
    QTest::mouseMove(f.grid->viewport(), f.centre(1, 1));
    QCOMPARE(f.grid->mouseRow(), 1);
    QCOMPARE(f.grid->mouseCol(), 1);
    QCOMPARE(f.grid->cell(CellGrid::CellData, f.grid->mouseRow(), f.grid->mouseCol()).toString(),
             QStringLiteral("7"));
    for (const QPoint p : {QPoint(200, 30), QPoint(50, 150), QPoint(250, 150)}) {
        QTest::mouseMove(f.grid->viewport(), p);
        QCOMPARE(f.grid->mouseRow(), -1);
        QCOMPARE(f.grid->mouseCol(), -1);
        QCOMPARE(f.grid->cell(CellGrid::CellData, f.grid->mouseRow(), f.grid->mouseCol()).toString(),
                 QString());
    }
    // A press there moves nothing.
    f.grid->select(0, 0);
    f.log.clear();
    QTest::mouseClick(f.grid->viewport(), Qt::LeftButton, {}, QPoint(250, 150));
    QVERIFY(f.log.filter("before").isEmpty());
}

void TestCellGrid::mergingOnlyAlongFlaggedRowsAndColumns_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("flagRows");
    QTest::addColumn<bool>("flagCols");
    QTest::addColumn<bool>("across");
    QTest::addColumn<bool>("down");
    QTest::newRow("off") << 0 << true << true << false << false;
    QTest::newRow("free, rows flagged") << 1 << true << false << true << false;
    QTest::newRow("free, columns flagged") << 1 << false << true << false << true;
    QTest::newRow("free, nothing flagged") << 1 << false << false << false << false;
    QTest::newRow("rows only, both flagged") << 2 << true << true << true << false;
    QTest::newRow("rows only, columns flagged") << 2 << false << true << false << false;
    QTest::newRow("columns only, both flagged") << 3 << true << true << false << true;
    QTest::newRow("columns only, rows flagged") << 3 << true << false << false << false;
    QTest::newRow("rows and columns, rows flagged") << 4 << true << false << true << false;
    QTest::newRow("rows and columns, columns flagged") << 4 << false << true << false << true;
}

void TestCellGrid::mergingOnlyAlongFlaggedRowsAndColumns()
{
    QFETCH(int, mode);
    QFETCH(bool, flagRows);
    QFETCH(bool, flagCols);
    QFETCH(bool, across);
    QFETCH(bool, down);
    Fixture f;
    f.grid->setHighLight(CellGrid::HighLight::Never);
    f.grid->setFocusRect(CellGrid::FocusRect::None);
    f.grid->setGridColor(Qt::black);
    f.grid->setColAlignment(-1, CellGrid::Alignment::LeftTop);
    // Equal digits in a 2 x 2 block (rows 1-2, columns 1-2), and in row 4,
    // which is never flagged.
    f.grid->setCell(CellGrid::CellText, 1, 1, 2, 2, QStringLiteral("1"));
    f.grid->setCell(CellGrid::CellText, 4, 1, 4, 2, QStringLiteral("1"));
    f.grid->setMergeCells(CellGrid::MergeCells(mode));
    f.grid->setMergeRow(1, flagRows);
    f.grid->setMergeRow(2, flagRows);
    f.grid->setMergeCol(1, flagCols);
    f.grid->setMergeCol(2, flagCols);
    const QImage img = f.image();
    // Columns 1 and 2 span x 40..119, rows 1 and 2 y 20..59.
    const bool lineBetweenColumns = dark(img.pixel(79, 30));
    const bool lineBetweenRows = dark(img.pixel(60, 39));
    QCOMPARE(!lineBetweenColumns, across);
    QCOMPARE(!lineBetweenRows, down);
    // A merged range shows its text once.
    QCOMPARE(anyDark(img, QRect(81, 21, 15, 12)), !across);
    QCOMPARE(anyDark(img, QRect(41, 41, 15, 12)), !down);
    // The unflagged row 4 never merges.
    QVERIFY(dark(img.pixel(79, 90)));
    QVERIFY(anyDark(img, QRect(81, 81, 15, 12)));
}

// Each grid-line style by its number: which lines it draws between columns
// and between rows, on the scrolling cells (gridLines) and on the fixed ones
// (gridLinesFixed), and the editor, which covers the cell inside its lines.
void TestCellGrid::gridLineStylesDrawTheirLines_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<bool>("betweenColumns");
    QTest::addColumn<bool>("betweenRows");
    QTest::newRow("0 none") << 0 << false << false;
    QTest::newRow("1 flat") << 1 << true << true;
    QTest::newRow("2 inset") << 2 << true << true;
    QTest::newRow("3 raised") << 3 << true << true;
    QTest::newRow("4 horizontal") << 4 << false << true;
    QTest::newRow("7 skip horizontal") << 7 << true << false;
    QTest::newRow("8 skip vertical") << 8 << false << true;
    QTest::newRow("9 vertical") << 9 << true << false;
}

void TestCellGrid::gridLineStylesDrawTheirLines()
{
    QFETCH(int, style);
    QFETCH(bool, betweenColumns);
    QFETCH(bool, betweenRows);
    const auto lines = CellGrid::GridLines(style);
    Fixture f;
    f.grid->setHighLight(CellGrid::HighLight::Never);
    f.grid->setFocusRect(CellGrid::FocusRect::None);
    f.grid->setGridColor(Qt::black);
    f.grid->setGridColorFixed(Qt::black);
    f.grid->setFixedRows(1);
    f.grid->setGridLines(lines);
    f.grid->setGridLinesFixed(CellGrid::GridLines::None);
    // Cell (1, 1): x 40..79, y 20..39.
    QImage img = f.image();
    QCOMPARE(dark(img.pixel(79, 30)), betweenColumns);
    QCOMPARE(dark(img.pixel(60, 39)), betweenRows);
    QVERIFY(!dark(img.pixel(79, 10)) && !dark(img.pixel(60, 19)));

    // The same style on the fixed row 0 (y 0..19) only.
    f.grid->setGridLines(CellGrid::GridLines::None);
    f.grid->setGridLinesFixed(lines);
    img = f.image();
    QCOMPARE(dark(img.pixel(79, 10)), betweenColumns);
    QCOMPARE(dark(img.pixel(60, 19)), betweenRows);
    QVERIFY(!dark(img.pixel(79, 30)) && !dark(img.pixel(60, 39)));

    // The editor on cell (2, 2), x 80..119, y 40..59, leaves its lines in view.
    f.grid->setGridLines(lines);
    f.grid->setEditable(CellGrid::Editable::Keyboard);
    f.grid->select(2, 2);
    QVERIFY(f.grid->editCell());
    QCOMPARE(f.grid->editorWidget()->geometry(),
             QRect(80, 40, betweenColumns ? 39 : 40, betweenRows ? 19 : 20));
}

// Each scroll-bar setting by its number, on cells that overflow the grid both
// ways: a bar shows only where the setting allows it.
void TestCellGrid::scrollBarsShowOnlyWhereAllowed_data()
{
    QTest::addColumn<int>("bars");
    QTest::addColumn<bool>("horizontal");
    QTest::addColumn<bool>("vertical");
    QTest::newRow("0 none") << 0 << false << false;
    QTest::newRow("1 horizontal") << 1 << true << false;
    QTest::newRow("2 vertical") << 2 << false << true;
    QTest::newRow("3 both") << 3 << true << true;
}

void TestCellGrid::scrollBarsShowOnlyWhereAllowed()
{
    QFETCH(int, bars);
    QFETCH(bool, horizontal);
    QFETCH(bool, vertical);
    Fixture f(30, 20); // 800 x 600 pixels of cells in a 300 x 200 grid
    f.grid->setScrollBars(CellGrid::ScrollBars(bars));
    QApplication::processEvents();
    QCOMPARE(f.grid->horizontalScrollBar()->isVisible(), horizontal);
    QCOMPARE(f.grid->verticalScrollBar()->isVisible(), vertical);
}

// A change is repainted where it can show: its own cells and the merged cells
// they belong to; a new text, which can join or split cells, along the whole
// of the flagged rows and columns it lies in (in a flagged row also along the
// flagged columns, whose cells it can join or split). A setting that leaves a
// cell as it was repaints nothing. Cells are 40 x 20 pixels: row 1 and column
// 3 are flagged; row 1 shows columns 0-2 merged, column 3 rows 2-4.
void TestCellGrid::changesRepaintOnlyWhereTheyCanShow_data()
{
    QTest::addColumn<int>("what"); // 0 text, 1 back colour, 2 the back colour it already has
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");
    QTest::addColumn<QList<QRect>>("dirty");
    const QRect row1(0, 20, 200, 20), col3(120, 0, 40, 120);
    QTest::newRow("text, plain cell") << 0 << 4 << 1 << QList<QRect>{QRect(40, 80, 40, 20)};
    QTest::newRow("colour, plain cell") << 1 << 4 << 1 << QList<QRect>{QRect(40, 80, 40, 20)};
    QTest::newRow("same colour, plain cell") << 2 << 4 << 1 << QList<QRect>{};
    QTest::newRow("text, flagged row") << 0 << 1 << 1 << QList<QRect>{row1, col3};
    QTest::newRow("colour, merged in a flagged row") << 1 << 1 << 1 << QList<QRect>{QRect(0, 20, 120, 20)};
    QTest::newRow("colour, alone in a flagged row") << 1 << 1 << 4 << QList<QRect>{QRect(160, 20, 40, 20)};
    QTest::newRow("same colour, merged in a flagged row") << 2 << 1 << 1 << QList<QRect>{};
    QTest::newRow("text, flagged column") << 0 << 4 << 3 << QList<QRect>{col3};
    QTest::newRow("colour, merged in a flagged column") << 1 << 3 << 3 << QList<QRect>{QRect(120, 40, 40, 60)};
    QTest::newRow("colour, alone in a flagged column") << 1 << 5 << 3 << QList<QRect>{QRect(120, 100, 40, 20)};
}

void TestCellGrid::changesRepaintOnlyWhereTheyCanShow()
{
    QFETCH(int, what);
    QFETCH(int, row);
    QFETCH(int, col);
    QFETCH(QList<QRect>, dirty);
    Fixture f;
    f.grid->setBorderStyle(CellGrid::BorderStyle::None);
    f.grid->setScrollBars(CellGrid::ScrollBars::None);
    f.grid->setGeometry(10, 10, 200, 120);
    f.grid->setMergeCells(CellGrid::MergeCells::Free);
    f.grid->setMergeRow(1, true);
    f.grid->setMergeCol(3, true);
    f.grid->setCell(CellGrid::CellText, 1, 0, 1, 2, QStringLiteral("m"));
    f.grid->setCell(CellGrid::CellText, 2, 3, 4, 3, QStringLiteral("k"));
    if (what == 2)
        f.grid->setCell(CellGrid::CellBackColor, row, col, QColor(Qt::yellow));
    QApplication::processEvents();

    struct Catcher : QObject {
        QRegion painted;
        bool eventFilter(QObject *, QEvent *e) override
        {
            if (e->type() == QEvent::Paint)
                painted += static_cast<QPaintEvent *>(e)->region();
            return false;
        }
    } catcher;
    f.grid->viewport()->installEventFilter(&catcher);
    if (what == 0)
        f.grid->setTextMatrix(row, col, QStringLiteral("7"));
    else
        f.grid->setCell(CellGrid::CellBackColor, row, col, QColor(Qt::yellow));
    QApplication::processEvents();
    QRegion want;
    for (const QRect &r : dirty)
        want += r;
    QCOMPARE(catcher.painted, want);
}

void TestCellGrid::cellBorderOnTheSelection()
{
    Fixture f;
    f.grid->setGridLines(CellGrid::GridLines::None);
    f.grid->setHighLight(CellGrid::HighLight::Never);
    f.grid->setFocusRect(CellGrid::FocusRect::None);
    const QColor red(255, 0, 0), blue(0, 0, 255), white(255, 255, 255);
    const auto at = [&](const QImage &img, int x, int y) { return QColor(img.pixel(x, y)); };

    // Rows 1-2 and columns 1-2: x 40..119, y 20..59.
    f.grid->select(1, 1, 2, 2);
    f.grid->cellBorder(red, 2, 2, 2, 2, 0, 0);
    QImage img = f.image();
    for (int y : {25, 55}) {
        QCOMPARE(at(img, 40, y), red);
        QCOMPARE(at(img, 41, y), red);
        QCOMPARE(at(img, 42, y), white);
        QCOMPARE(at(img, 118, y), red);
        QCOMPARE(at(img, 119, y), red);
        QCOMPARE(at(img, 79, y), white); // no inner lines
        QCOMPARE(at(img, 120, y), white);
    }
    for (int x : {50, 100}) {
        QCOMPARE(at(img, x, 20), red);
        QCOMPARE(at(img, x, 21), red);
        QCOMPARE(at(img, x, 39), white);
        QCOMPARE(at(img, x, 59), red);
        QCOMPARE(at(img, x, 60), white);
    }

    // -1 keeps the outer lines; inner lines lie in the first cell of each pair.
    f.grid->cellBorder(blue, -1, -1, -1, -1, 1, 1);
    img = f.image();
    QCOMPARE(at(img, 40, 25), red);
    QCOMPARE(at(img, 79, 25), blue);
    QCOMPARE(at(img, 80, 25), white);
    QCOMPARE(at(img, 50, 39), blue);
    QCOMPARE(at(img, 50, 40), white);

    // 0 removes a line; a one-column strip's edge as the review grid frames it.
    f.grid->cellBorder(red, 0, -1, -1, -1, -1, -1);
    f.grid->select(1, 0, 2, 0);
    f.grid->cellBorder(blue, -1, -1, 1, -1, 0, 0);
    img = f.image();
    QCOMPARE(at(img, 40, 25), white);
    QCOMPARE(at(img, 39, 25), blue); // right edge of column 0, beside column 1
    QCOMPARE(at(img, 119, 25), red);
}

void TestCellGrid::emptyColourRestoresTheDefault()
{
    Fixture f;
    f.grid->setHighLight(CellGrid::HighLight::Never);
    f.grid->setBackColor(QColor(0xE6, 0xF4, 0xE9));
    const QPoint p = f.centre(1, 1) + QPoint(10, 0);
    for (const QVariant &empty : {QVariant(QColor()), QVariant(QString()), QVariant()}) {
        f.grid->setCell(CellGrid::CellBackColor, 1, 1, QColor(Qt::red));
        f.grid->setCell(CellGrid::CellForeColor, 1, 1, QColor(Qt::red));
        QCOMPARE(QColor(f.image().pixel(p)), QColor(Qt::red));
        f.grid->setCell(CellGrid::CellBackColor, 1, 1, empty);
        f.grid->setCell(CellGrid::CellForeColor, 1, 1, empty);
        QCOMPARE(f.grid->cell(CellGrid::CellBackColor, 1, 1).value<QColor>(), f.grid->backColor());
        QCOMPARE(f.grid->cell(CellGrid::CellForeColor, 1, 1).value<QColor>(), f.grid->foreColor());
        QCOMPARE(QColor(f.image().pixel(p)), f.grid->backColor());
    }
    // The designs' &HBBGGRR numbers read as such.
    f.grid->setCell(CellGrid::CellBackColor, 1, 1, 0x94F9E5);
    QCOMPARE(f.grid->cell(CellGrid::CellBackColor, 1, 1).value<QColor>(), QColor(0xE5, 0xF9, 0x94));
}

void TestCellGrid::colComboListShowsTheTextOfTheValue()
{
    Fixture mapped, plain;
    for (Fixture *f : {&mapped, &plain}) {
        f->grid->setHighLight(CellGrid::HighLight::Never);
        f->grid->setFocusRect(CellGrid::FocusRect::None);
        f->grid->setColAlignment(-1, CellGrid::Alignment::CenterCenter);
    }
    mapped.grid->setColComboList(2, QStringLiteral("#-1; |#0;MON|#1;TUE|#2;WED|#3;THU"));
    mapped.grid->setTextMatrix(0, 2, QStringLiteral("3"));
    mapped.grid->setTextMatrix(1, 2, QStringLiteral("-1"));
    mapped.grid->setTextMatrix(2, 2, QStringLiteral("-"));
    mapped.grid->setTextMatrix(0, 1, QStringLiteral("3")); // another column: as it is
    plain.grid->setTextMatrix(0, 2, QStringLiteral("THU"));
    plain.grid->setTextMatrix(1, 2, QStringLiteral(" "));
    plain.grid->setTextMatrix(2, 2, QStringLiteral("-"));
    plain.grid->setTextMatrix(0, 1, QStringLiteral("3"));
    QCOMPARE(mapped.image(), plain.image());
    QCOMPARE(mapped.grid->textMatrix(0, 2), QStringLiteral("3")); // the value is kept
    QCOMPARE(mapped.grid->cell(CellGrid::CellTextDisplay, 0, 2).toString(), QStringLiteral("THU"));
}

void TestCellGrid::numbersShowAsTheirShortestText()
{
    Fixture f;
    tav::setDecimalSeparator(QStringLiteral(","));
    f.grid->setCell(CellGrid::CellText, 0, 0, 48.603f);
    f.grid->setCell(CellGrid::CellText, 0, 1, 87.34f);
    f.grid->setCell(CellGrid::CellText, 0, 2, 20.0);
    f.grid->setCell(CellGrid::CellText, 0, 3, 500);
    QCOMPARE(f.grid->textMatrix(0, 0), QStringLiteral("48,603"));
    QCOMPARE(f.grid->textMatrix(0, 1), QStringLiteral("87,34"));
    QCOMPARE(f.grid->textMatrix(0, 2), QStringLiteral("20"));
    QCOMPARE(f.grid->textMatrix(0, 3), QStringLiteral("500"));
}

void TestCellGrid::pictureDrawnAtItsAlignment()
{
    Fixture f;
    f.grid->setHighLight(CellGrid::HighLight::Never);
    QImage pic(8, 8, QImage::Format_RGB32);
    pic.fill(Qt::green);
    f.grid->setCell(CellGrid::CellPicture, 1, 1, pic);
    f.grid->setCell(CellGrid::CellPictureAlignment, 1, 1, CellGrid::Alignment::CenterCenter);
    f.grid->setCell(CellGrid::CellPicture, 1, 3, QPixmap::fromImage(pic));
    f.grid->setCell(CellGrid::CellPictureAlignment, 1, 3, CellGrid::Alignment::RightBottom);
    const QImage img = f.image();
    // Cell (1, 1): x 40..78, y 20..38 inside its grid lines.
    QCOMPARE(QColor(img.pixel(59, 29)), QColor(Qt::green));
    QCOMPARE(QColor(img.pixel(50, 29)), QColor(Qt::white));
    // Cell (1, 3): x 120..158, y 20..38; the picture in its bottom-right corner.
    QCOMPARE(QColor(img.pixel(158, 38)), QColor(Qt::green));
    QCOMPARE(QColor(img.pixel(150, 30)), QColor(Qt::white));
    f.grid->setCell(CellGrid::CellPicture, 1, 1, QVariant());
    QCOMPARE(QColor(f.image().pixel(59, 29)), QColor(Qt::white));
    QVERIFY(f.grid->cell(CellGrid::CellPicture, 1, 1).value<QPixmap>().isNull());
}

void TestCellGrid::autoSizeFitsWrappedTextPlusExtra()
{
    Fixture f(3, 2);
    f.grid->setWordWrap(true);
    f.grid->setColWidth(1, 1500); // 100 pixels
    f.grid->setTextMatrix(0, 1, QStringLiteral("One line"));
    f.grid->setTextMatrix(1, 1, QStringLiteral("A much longer sentence that cannot fit on one line of the cell"));
    f.grid->setAutoSizeMode(CellGrid::AutoSizeMode::RowHeights);
    f.grid->autoSize(1, 1, 90);
    const int one = f.grid->rowHeight(0);
    const int many = f.grid->rowHeight(1);
    QCOMPARE((one - 90) % tav::TwipsPerPixel, 0);
    QVERIFY(many - 90 >= 3 * (one - 90)); // at least three lines
    // Written heights afterwards read back as written.
    f.grid->setRowHeight(2, 120);
    QCOMPARE(f.grid->rowHeight(2), 120);
}

void TestCellGrid::autoSizeMeasuresRepeatedTextsPerFont()
{
    // The same two-line text in every row, but larger in row 1: each row gets
    // the height of its own font, not the one measured first.
    Fixture f(3, 3);
    f.grid->setWordWrap(true);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            f.grid->setTextMatrix(r, c, QStringLiteral("4\n7"));
    f.grid->setCell(CellGrid::CellFontSize, 1, 0, 1, 2, 20);
    f.grid->setAutoSizeMode(CellGrid::AutoSizeMode::RowHeights);
    f.grid->autoSize(0, 2);
    QCOMPARE(f.grid->rowHeight(2), f.grid->rowHeight(0));
    QVERIFY(f.grid->rowHeight(1) > f.grid->rowHeight(0));
}

void TestCellGrid::sizesSetWithRedrawOffAreInPlaceWhenRead()
{
    // A batch of sizes is laid out once; whatever reads positions in the
    // middle of the batch still sees every size set so far.
    Fixture f(6, 4);
    f.grid->setRedraw(false);
    for (int r = 0; r < 6; ++r)
        f.grid->setRowHeight(r, 300 + 150 * r);
    QCOMPARE(f.grid->rowPos(3), 300 + 450 + 600);
    f.grid->setColWidth(1, 900);
    QCOMPARE(f.grid->colPos(2), f.grid->colWidth(0) + 900);
    // Pointer hits follow the new sizes too (row 0 is 20 px, row 1 30 px).
    QTest::mouseMove(f.grid->viewport(), QPoint(5, 25));
    QCOMPARE(f.grid->mouseRow(), 1);
    f.grid->setRedraw(true);
    QCOMPARE(f.grid->rowPos(5), 300 + 450 + 600 + 750 + 900);
}

QTEST_MAIN(TestCellGrid)
#include "test_cellgrid.moc"
