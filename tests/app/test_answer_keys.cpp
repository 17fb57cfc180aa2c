// The keys that move and delete, under every set of modifiers a hand is
// likely to hold, on the answer grid of each category that has cells to type
// in, with the grid's editor open (the caret at the start, the end or inside
// the text) and closed: the program runs on, the stage goes on until its
// clock ends it, once, and the stored answers change only where a key is
// meant to change them. Only Delete and Backspace, as the editor takes them,
// may change an answer, and then the one being edited; a key the editor has
// no binding for, and Backspace with Ctrl, Alt or Meta, change nothing.

#include "HeldKey.h"
#include "TestSupport.h"

#include "kit/CellGrid.h"

#include <QClipboard>
#include <QLineEdit>

using namespace tav;
using namespace tav::test;

namespace {

struct ModifierSet {
    const char *name;
    Qt::KeyboardModifiers mods;
};

const QList<ModifierSet> &modifierSets()
{
    static const QList<ModifierSet> sets = {
        {"", Qt::NoModifier},
        {"Shift+", Qt::ShiftModifier},
        {"Ctrl+", Qt::ControlModifier},
        {"Alt+", Qt::AltModifier},
        {"Meta+", Qt::MetaModifier},
        {"Ctrl+Shift+", Qt::ControlModifier | Qt::ShiftModifier},
        {"Ctrl+Alt+", Qt::ControlModifier | Qt::AltModifier},
        {"Alt+Shift+", Qt::AltModifier | Qt::ShiftModifier},
        {"Ctrl+Meta+", Qt::ControlModifier | Qt::MetaModifier},
        {"Ctrl+Alt+Shift+", Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier}};
    return sets;
}

struct Key {
    const char *name;
    Qt::Key key;
    bool onKeypad;
};

const QList<Key> &sweptKeys()
{
    static const QList<Key> list = {
        {"Home", Qt::Key_Home, true},       {"End", Qt::Key_End, true},
        {"Delete", Qt::Key_Delete, true},   {"Backspace", Qt::Key_Backspace, false},
        {"Insert", Qt::Key_Insert, true},   {"Left", Qt::Key_Left, true},
        {"Right", Qt::Key_Right, true},     {"Up", Qt::Key_Up, true},
        {"Down", Qt::Key_Down, true},       {"PageUp", Qt::Key_PageUp, true},
        {"PageDown", Qt::Key_PageDown, true}, {"Tab", Qt::Key_Tab, false}};
    return list;
}

// Whether the editor may change its text for this key: Delete as it takes it
// (alone, with Shift or with Ctrl) and Backspace alone or with Shift.
bool mayDelete(Qt::Key key, Qt::KeyboardModifiers mods)
{
    const Qt::KeyboardModifiers held = mods & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (key == Qt::Key_Delete)
        return held == Qt::NoModifier || held == Qt::ShiftModifier || held == Qt::ControlModifier;
    if (key == Qt::Key_Backspace)
        return !(held & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    return false;
}

// The answers as they stand, in a fixed order: those stored in the question
// document and, for the digit recalls, which keep their answers in their cells
// until the stage ends, the texts of the answer cells.
QStringList answersNow(int category, const CellGrid *grid)
{
    QStringList answers;
    forEachStoredAnswer(category,
                        [&answers](const QString &, const QString &, const QString &value) { answers << value; });
    if (category == NumbersMarathon || category == BinaryDigits)
        for (int r = grid->fixedRows(); r < grid->rows(); ++r)
            for (int c = grid->fixedCols(); c < grid->cols(); ++c)
                answers << grid->textMatrix(r, c);
    return answers;
}

// The answers that differ, as "before > after".
QStringList changedAnswers(const QStringList &before, const QStringList &after)
{
    if (before.size() != after.size())
        return {QStringLiteral("%1 answers > %2").arg(before.size()).arg(after.size())};
    QStringList changed;
    for (qsizetype i = 0; i < before.size(); ++i)
        if (before.at(i) != after.at(i))
            changed << QStringLiteral("\"%1\" > \"%2\"").arg(before.at(i), after.at(i));
    return changed;
}

// The one grid of the stage window whose cells can be typed in.
CellGrid *answerGrid(StageWindow *w)
{
    CellGrid *found = nullptr;
    for (CellGrid *g : w->findChildren<CellGrid *>()) {
        if (g->editable() == CellGrid::Editable::None)
            continue;
        if (found)
            return nullptr;
        found = g;
    }
    return found;
}

} // namespace

class TestAnswerKeys : public QObject {
    Q_OBJECT

private slots:
    void noKeyCrashesOrChangesWhatItShouldNot_data()
    {
        QTest::addColumn<int>("category");
        QTest::addColumn<bool>("editorOpen");
        const QList<QPair<const char *, int>> categories = {
            {"Numbers Marathon", NumbersMarathon},       {"Binary Digits", BinaryDigits},
            {"Names and Faces", NamesFaces},             {"Mental Additions", MentalAddition},
            {"Mental Multiplications", MentalMultiplication}, {"Mental Square Roots", MentalSquareRoot}};
        for (const auto &[name, category] : categories)
            for (const bool open : {true, false})
                QTest::addRow("%s, editor %s", name, open ? "open" : "closed") << category << open;
    }
    void noKeyCrashesOrChangesWhatItShouldNot()
    {
        QFETCH(int, category);
        QFETCH(bool, editorOpen);
        ProgramFixture f;
        f.start();
        QPointer<StageWindow> w = f.enterRecallStage(category);
        QVERIFY(w);
        QPointer<CellGrid> grid = answerGrid(w);
        QVERIFY(grid);
        QGuiApplication::clipboard()->clear(); // Shift+Insert pastes nothing

        // An unexpected question box would hold the test in its loop: it is
        // noted and closed.
        QStringList boxes;
        QTimer boxWatch;
        QObject::connect(&boxWatch, &QTimer::timeout, [&boxes] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                boxes << box->text();
                box->reject();
            }
        });
        boxWatch.start(5);

        // The cell the stage begins on: each key is pressed there, with text
        // in it, so that the caret can stand inside the text.
        const int homeRow = grid->row();
        const int homeCol = grid->col();
        const Qt::Key fill = category == NamesFaces ? Qt::Key_A : Qt::Key_1;
        const QString fillText = category == NamesFaces ? QStringLiteral("a") : QStringLiteral("1");
        // Two characters into a name cell, one into a digit cell.
        const int fillCount = category == NamesFaces ? 2 : 1;

        int presses = 0;
        int deletions = 0;
        for (const Key &k : sweptKeys()) {
            for (const bool keypad : {false, true}) {
                if (keypad && !k.onKeypad)
                    continue;
                for (const ModifierSet &set : modifierSets()) {
                    const Qt::KeyboardModifiers mods = set.mods | (keypad ? Qt::KeypadModifier : Qt::NoModifier);
                    const QString what = QStringLiteral("%1%2%3, press %4")
                                             .arg(QLatin1String(set.name), QLatin1String(k.name),
                                                  keypad ? QStringLiteral(" (keypad)") : QString())
                                             .arg(presses + 1);
                    // Back to the home cell, with text in it, typed.
                    grid->setFocus();
                    grid->select(homeRow, homeCol);
                    ProgramFixture::settle();
                    QVERIFY2(grid->row() == homeRow && grid->col() == homeCol, qPrintable(what));
                    if (grid->textMatrix(homeRow, homeCol).isEmpty()) {
                        for (int i = 0; i < fillCount; ++i) {
                            QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), fill, fillText,
                                                Qt::NoModifier);
                            grid->select(homeRow, homeCol);
                        }
                        ProgramFixture::settle();
                    }
                    QWidget *target = grid;
                    if (editorOpen) {
                        if (!grid->isEditing())
                            QVERIFY2(grid->editCell(), qPrintable(what));
                        const int length = int(grid->editText().size());
                        const int caret = presses % 3 == 0 ? 0 : presses % 3 == 1 ? length : length / 2;
                        grid->setEditSelStart(caret);
                        target = grid->editorWidget();
                    } else {
                        grid->commitEdit();
                    }
                    QVERIFY2(grid->isEditing() == editorOpen, qPrintable(what));
                    const QStringList before = answersNow(category, grid);
                    const int screen = app().currentScreen;

                    pressHeldKey(target, k.key, mods, textOfKey(k.key, mods));
                    ProgramFixture::settle();
                    ++presses;

                    QVERIFY2(w && !w->stageEnded() && f.stage() == w, qPrintable(what));
                    QVERIFY2(app().currentScreen == screen, qPrintable(what));
                    QVERIFY2(grid && answerGrid(w) == grid, qPrintable(what));
                    QVERIFY2(w->clockRunning(), qPrintable(what));
                    if (grid->isEditing())
                        QVERIFY2(grid->editorWidget()->text() == grid->textMatrix(grid->editRow(), grid->editCol()),
                                 qPrintable(what));
                    const QStringList changed = changedAnswers(before, answersNow(category, grid));
                    deletions += changed.isEmpty() ? 0 : 1;
                    if (mayDelete(k.key, mods))
                        QVERIFY2(changed.size() <= 1, qPrintable(what + QStringLiteral(": ") + changed.join(", ")));
                    else
                        QVERIFY2(changed.isEmpty(), qPrintable(what + QStringLiteral(": ") + changed.join(", ")));
                    QVERIFY2(boxes.isEmpty(), qPrintable(what + QStringLiteral(": a box asked ") + boxes.join(", ")));
                }
            }
        }
        QCOMPARE(presses, 220);
        QVERIFY(deletions > 0); // the keys met answers to delete

        // The stage ends by its clock, once, and hands over to its results.
        f.stageTimeIs(w, w->timeLimit());
        QVERIFY(!w || w->stageEnded());
        QCOMPARE(app().currentScreen, ResultsScreen);
        QCOMPARE(f.openStageWindows(), 1);
        QVERIFY(boxes.isEmpty());
    }
};

QTEST_MAIN(TestAnswerKeys)
#include "test_answer_keys.moc"
