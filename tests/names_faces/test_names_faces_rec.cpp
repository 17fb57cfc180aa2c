// The Names and Faces recall window on the real main window: the faces in
// their recall order, the answer cells as the only places of the cursor and
// the editor, the keys that walk them, every keystroke stored in the face's
// own element, the highlighted face, paging with the editor open, the clock,
// finishing and BACK.

#include "NamesFacesTestSupport.h"

#include "categories/names_faces/ui/frmNamesFaces_Fin.h"
#include "categories/names_faces/ui/frmNamesFaces_Rec.h"
#include "kit/MessageBoxes.h"
#include "kit/Palette.h"
#include "platform/NumberText.h"

#include <QLineEdit>

using namespace tav;
using namespace tav::test;
using namespace tav::test::nf;
using namespace tav::namesfaces;

Q_DECLARE_METATYPE(tav::namesfaces::GridCell)

namespace {

struct RecRun {
    ProgramFixture f;
    QPointer<frmNamesFaces_Rec> rec;
    CellGrid *g = nullptr;

    explicit RecRun(QSize screen = QSize(1280, 800))
    {
        f.start(screen);
        startMemorization(f);
        f.stageTimeIs(900); // the memorization time runs out
        ProgramFixture::settle();
        rec = qobject_cast<frmNamesFaces_Rec *>(f.stage());
        if (rec)
            g = control<CellGrid>(rec, "gSoru");
    }
    void at(double e) { f.stageTimeIs(e); }
    // The element an answer cell of the shown page stores into.
    QDomElement elementOf(int r, int c) const { return faceN(tagOf(g, r, c).toInt()); }
    QString answer(int r, int c) const
    {
        return elementOf(r, c).attribute(isFirstNameRow(r) ? attr::cevapname : attr::cevapsurname);
    }
    void key(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) { QTest::keyClick(g, k, m); }
    void type(const QString &text) { QTest::keyClicks(g, text); }
    GridCell cursor() const { return {g->row(), g->col()}; }
};

} // namespace

class TestNamesFacesRec : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { setDecimalSeparator(QStringLiteral(".")); }

    void facesInRecallOrder()
    {
        RecRun run;
        QVERIFY(run.rec);
        QVERIFY(run.rec->activated());
        QCOMPARE(control<CellGrid>(run.rec, "gSoru")->rows(), 15);
        QCOMPARE(run.rec->gridWidthPx(), 1008);
        QCOMPARE(run.g->geometry(), QRect(136, 126, 1008, 524));
        QCOMPARE(run.rec->btnFinish()->geometry(), QRect(1004, 56, 140, 50));
        QCOMPARE(run.rec->btnBack()->geometry(), QRect(170, 56, 140, 50));
        QVERIFY(run.rec->btnCevabaGec() == nullptr);
        for (int page = 1; page <= 3; ++page) {
            for (int face = 1; face <= 10; ++face) {
                const QDomElement e = atRecallPosition((page - 1) * 10 + face);
                const int r = photoRow(face), c = photoCol(face);
                QCOMPARE(tagOf(run.g, r, c), QString::number(questionNumber(e)));
                QCOMPARE(tagOf(run.g, r + 4, c + 1), QString::number(questionNumber(e)));
                QCOMPARE(tagOf(run.g, r + 5, c), QString());
                QCOMPARE(pictureOf(run.g, r, c),
                         run.rec->facePictures()
                             .compose(e.attribute(attr::sex), e.attribute(attr::fotono).toInt())
                             .convertToFormat(QImage::Format_RGB32));
                QCOMPARE(run.g->textMatrix(r + 1, c), QString());
            }
            run.rec->nextPage();
        }
        // At the first activation: cursor on face 1's first name, face 1
        // marked, no editor yet.
        RecRun fresh;
        QCOMPARE(fresh.cursor(), (GridCell{3, 2}));
        QCOMPARE(fresh.rec->currentFace(), 1);
        QVERIFY(!fresh.g->isEditing());
        QCOMPARE(QApplication::focusWidget(), fresh.g);
    }

    // Every keystroke lands in the element named by the cell's tag.
    void everyKeystrokeIsStored()
    {
        RecRun run;
        QVERIFY(run.rec);
        QStringList seen;
        for (const QString &k : {QStringLiteral("L"), QStringLiteral("u"), QStringLiteral("c"), QStringLiteral("y")}) {
            run.type(k);
            seen << run.answer(3, 2);
        }
        QCOMPARE(seen, QStringList({"L", "Lu", "Luc", "Lucy"}));
        QCOMPARE(questionNumber(run.elementOf(3, 2)), questionNumber(atRecallPosition(1)));
        for (int i = 0; i < 4; ++i)
            run.key(Qt::Key_Backspace);
        QCOMPARE(run.answer(3, 2), QString());

        // The surname of face 7 goes to the element tagged there, not Soru_7.
        clickCell(run.g, 12, 6);
        QCOMPARE(run.cursor(), (GridCell{12, 6}));
        QVERIFY(run.g->isEditing());
        run.type("Smith");
        const QDomElement seventh = atRecallPosition(7);
        QCOMPARE(seventh.attribute(attr::cevapsurname), QStringLiteral("Smith"));
        QCOMPARE(seventh.attribute(attr::cevapname), QString());
        if (questionNumber(seventh) != 7)
            QCOMPARE(faceN(7).attribute(attr::cevapsurname), QString());
        QCOMPARE(run.rec->currentFace(), 7);
        // Stored exactly as typed: spaces and case kept.
        run.key(Qt::Key_Up);
        run.type(" ann ");
        QCOMPARE(seventh.attribute(attr::cevapname), QStringLiteral(" ann "));
    }

    void navigationTable_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("col");
        QTest::addColumn<bool>("moves");
        QTest::addColumn<GridCell>("to");
        QTest::newRow("Left inside a row") << int(keys::Left) << 5 << 10 << true << GridCell{5, 6};
        QTest::newRow("Left from face 6") << int(keys::Left) << 10 << 2 << true << GridCell{3, 18};
        QTest::newRow("Left from face 6 surname") << int(keys::Left) << 12 << 2 << true << GridCell{3, 18};
        QTest::newRow("Left from face 1") << int(keys::Left) << 3 << 2 << false << GridCell{};
        QTest::newRow("Left from face 1 surname") << int(keys::Left) << 5 << 2 << false << GridCell{};
        QTest::newRow("Right inside a row") << int(keys::Right) << 12 << 14 << true << GridCell{12, 18};
        QTest::newRow("Right from face 5") << int(keys::Right) << 3 << 18 << true << GridCell{10, 2};
        QTest::newRow("Right from face 5 surname") << int(keys::Right) << 5 << 18 << true << GridCell{10, 2};
        QTest::newRow("Right from face 10") << int(keys::Right) << 10 << 18 << false << GridCell{};
        QTest::newRow("Right from face 10 surname") << int(keys::Right) << 12 << 18 << false << GridCell{};
        QTest::newRow("Up from a surname") << int(keys::Up) << 5 << 6 << true << GridCell{3, 6};
        QTest::newRow("Up to the upper row") << int(keys::Up) << 10 << 6 << true << GridCell{5, 6};
        QTest::newRow("Up from row 12") << int(keys::Up) << 12 << 6 << true << GridCell{10, 6};
        QTest::newRow("Up in row 3") << int(keys::Up) << 3 << 6 << false << GridCell{};
        QTest::newRow("Down from row 3") << int(keys::Down) << 3 << 14 << true << GridCell{5, 14};
        QTest::newRow("Down to the lower row") << int(keys::Down) << 5 << 14 << true << GridCell{10, 14};
        QTest::newRow("Down from row 10") << int(keys::Down) << 10 << 14 << true << GridCell{12, 14};
        QTest::newRow("Down in row 12") << int(keys::Down) << 12 << 14 << false << GridCell{};
        QTest::newRow("Tab to the surname") << int(keys::Tab) << 3 << 10 << true << GridCell{5, 10};
        QTest::newRow("Tab to the next face") << int(keys::Tab) << 5 << 10 << true << GridCell{3, 14};
        QTest::newRow("Tab from face 5") << int(keys::Tab) << 5 << 18 << true << GridCell{10, 2};
        QTest::newRow("Tab in the lower row") << int(keys::Tab) << 12 << 6 << true << GridCell{10, 10};
        QTest::newRow("Tab from face 10") << int(keys::Tab) << 12 << 18 << true << GridCell{3, 2};
        QTest::newRow("Enter as Tab") << int(keys::Return) << 5 << 18 << true << GridCell{10, 2};
        QTest::newRow("another key") << int(keys::Home) << 5 << 18 << false << GridCell{};
    }

    void navigationTable()
    {
        QFETCH(int, key);
        QFETCH(int, row);
        QFETCH(int, col);
        QFETCH(bool, moves);
        QFETCH(GridCell, to);
        const auto m = answerCellMove(key, row, col);
        QCOMPARE(m.has_value(), moves);
        if (moves)
            QCOMPARE(*m, to);
    }

    // Tab and Enter walk all 20 answer cells of the page in one cycle.
    void tabAndEnterWalkThePage()
    {
        RecRun run;
        QVERIFY(run.rec);
        QList<GridCell> walk;
        for (int i = 0; i < 20; ++i) {
            run.key(i % 2 ? Qt::Key_Return : Qt::Key_Tab);
            walk << run.cursor();
        }
        QCOMPARE(walk.last(), (GridCell{3, 2}));
        QCOMPARE(walk[0], (GridCell{5, 2}));
        QCOMPARE(walk[9], (GridCell{10, 2}));
        QCOMPARE(walk[18], (GridCell{12, 18}));
        QCOMPARE(run.rec->currentPage(), 1);
        // Shift+Tab moves the same way.
        run.key(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(run.cursor(), (GridCell{5, 2}));
        // With the editor closed (Esc), Tab still moves; Enter does not.
        clickCell(run.g, 12, 18);
        run.key(Qt::Key_Escape);
        QVERIFY(!run.g->isEditing());
        run.key(Qt::Key_Tab);
        QCOMPARE(run.cursor(), (GridCell{3, 2}));
        QVERIFY(run.g->isEditing());
        clickCell(run.g, 5, 18);
        run.key(Qt::Key_Escape);
        run.key(Qt::Key_Return);
        QCOMPARE(run.cursor(), (GridCell{5, 18}));
    }

    // Keys that make no move leave the cursor where it is: the grid's own
    // moves off the answer cells are refused.
    void noMoveOffTheAnswerCells_data()
    {
        QTest::addColumn<GridCell>("from");
        QTest::addColumn<int>("key");
        QTest::newRow("Up in row 3") << GridCell{3, 6} << int(Qt::Key_Up);
        QTest::newRow("Down in row 12") << GridCell{12, 6} << int(Qt::Key_Down);
        QTest::newRow("Left at face 1") << GridCell{3, 2} << int(Qt::Key_Left);
        QTest::newRow("Left at face 1 surname") << GridCell{5, 2} << int(Qt::Key_Left);
        QTest::newRow("Right at face 10") << GridCell{10, 18} << int(Qt::Key_Right);
        QTest::newRow("Right at face 10 surname") << GridCell{12, 18} << int(Qt::Key_Right);
        QTest::newRow("Home") << GridCell{5, 10} << int(Qt::Key_Home);
        QTest::newRow("End") << GridCell{5, 10} << int(Qt::Key_End);
    }

    void noMoveOffTheAnswerCells()
    {
        QFETCH(GridCell, from);
        QFETCH(int, key);
        RecRun run;
        QVERIFY(run.rec);
        clickCell(run.g, from.row, from.col);
        QCOMPARE(run.cursor(), from);
        for (bool editor : {true, false}) {
            if (!editor)
                run.key(Qt::Key_Escape);
            QCOMPARE(run.g->isEditing(), editor);
            run.key(Qt::Key(key));
            QCOMPARE(run.cursor(), from);
        }
    }

    // In the editor Left and Right move the caret; only at the text's ends
    // do they go to the neighbouring face.
    void leftAndRightInTheEditor()
    {
        RecRun run;
        QVERIFY(run.rec);
        clickCell(run.g, 10, 2);
        run.type("Lucy");
        run.g->setEditSelStart(1);
        run.key(Qt::Key_Left);
        QCOMPARE(run.cursor(), (GridCell{10, 2}));
        QCOMPARE(run.g->editSelStart(), 0);
        run.key(Qt::Key_Right);
        QCOMPARE(run.cursor(), (GridCell{10, 2}));
        QCOMPARE(run.g->editSelStart(), 1);
        run.g->setEditSelStart(0);
        run.key(Qt::Key_Left);
        QCOMPARE(run.cursor(), (GridCell{3, 18}));
        // An empty cell: both ends at once.
        run.key(Qt::Key_Right);
        QCOMPARE(run.cursor(), (GridCell{10, 2}));
        // Back at a typed answer: the caret after the text, nothing selected.
        QVERIFY(run.g->isEditing());
        QCOMPARE(run.g->editText(), QStringLiteral("Lucy"));
        QCOMPARE(run.g->editSelStart(), 4);
        QVERIFY(!run.g->editorWidget()->hasSelectedText());
        run.key(Qt::Key_Right);
        QCOMPARE(run.cursor(), (GridCell{10, 6}));
        // The key that moved did not also act in the editor it came to.
        QCOMPARE(run.g->editText(), QString());
        QCOMPARE(atRecallPosition(6).attribute(attr::cevapname), QStringLiteral("Lucy"));
    }

    // A revisited answer grows; the first key does not erase it.
    void revisitedAnswerIsKept()
    {
        RecRun run;
        QVERIFY(run.rec);
        run.type("Luc");
        run.key(Qt::Key_Tab);
        run.key(Qt::Key_Up);
        run.type("y");
        QCOMPARE(run.answer(3, 2), QStringLiteral("Lucy"));
        // Also after Esc closed the editor.
        run.key(Qt::Key_Escape);
        run.type("!");
        QCOMPARE(run.answer(3, 2), QStringLiteral("Lucy!"));
    }

    void markedFaceFollowsTheCursorAndClicks()
    {
        RecRun run;
        QVERIFY(run.rec);
        run.key(Qt::Key_Tab); // first name to surname of face 1
        QCOMPARE(run.rec->currentFace(), 1);
        QCOMPARE(backOf(run.g, photoRow(1), photoCol(1)), palette::activeBlock);
        clickCell(run.g, 3, 6); // face 2's first name
        QCOMPARE(run.rec->currentFace(), 2);
        QCOMPARE(backOf(run.g, photoRow(1), photoCol(1)), palette::blockBlue);
        run.type("Ann");
        // A click on face 4's photo marks face 4; the cursor and the editor
        // stay on face 2 and typing goes on there.
        clickCell(run.g, photoRow(4), photoCol(4));
        QCOMPARE(run.rec->currentFace(), 4);
        QCOMPARE(run.cursor(), (GridCell{3, 6}));
        QVERIFY(run.g->isEditing());
        run.type("a");
        QCOMPARE(atRecallPosition(2).attribute(attr::cevapname), QStringLiteral("Anna"));
        QCOMPARE(atRecallPosition(4).attribute(attr::cevapname), QString());
        // A right click on an answer cell marks without moving.
        clickCell(run.g, 12, 10, Qt::RightButton);
        QCOMPARE(run.rec->currentFace(), 8);
        QCOMPARE(run.cursor(), (GridCell{3, 6}));
        // A click between the blocks or off the cells changes nothing.
        clickCell(run.g, 7, 4);
        QTest::mouseClick(run.g->viewport(), Qt::LeftButton, {}, QPoint(run.g->width() - 1, run.g->height() - 1));
        QCOMPARE(run.rec->currentFace(), 8);
        QCOMPARE(run.cursor(), (GridCell{3, 6}));
        // A click on another face's answer cell: marked, cursor there, editor open.
        clickCell(run.g, 10, 14);
        QCOMPARE(run.rec->currentFace(), 9);
        QCOMPARE(run.cursor(), (GridCell{10, 14}));
        QVERIFY(run.g->isEditing());
        QCOMPARE(run.g->editRow(), 10);
    }

    // A page change with the editor open: the editor closes, the cells are
    // rewritten and it opens on the new page's first answer cell, showing
    // that cell's text; nothing typed lands in another face's answer.
    void pageChangeWithTheEditorOpen()
    {
        RecRun run;
        QVERIFY(run.rec);
        run.type("Ann");
        QVERIFY(run.g->isEditing());
        run.key(Qt::Key_PageDown);
        QCOMPARE(run.rec->currentPage(), 2);
        QCOMPARE(run.cursor(), (GridCell{3, 2})); // the key did not also move the cursor
        QVERIFY(run.g->isEditing());
        QCOMPARE(run.g->editText(), QString());
        run.type("B");
        QCOMPARE(atRecallPosition(11).attribute(attr::cevapname), QStringLiteral("B"));
        QCOMPARE(atRecallPosition(1).attribute(attr::cevapname), QStringLiteral("Ann"));
        // The page arrow, with the editor on another cell.
        clickCell(run.g, 12, 18);
        run.type("Cole");
        ProgramFixture::click(control<PageArrow>(run.rec, "btnPrev"));
        QCOMPARE(run.rec->currentPage(), 1);
        QCOMPARE(run.rec->currentFace(), 1);
        QCOMPARE(run.cursor(), (GridCell{3, 2}));
        QCOMPARE(run.g->editText(), QStringLiteral("Ann"));
        QCOMPARE(run.g->editSelStart(), 3);
        run.type("a");
        QCOMPARE(atRecallPosition(1).attribute(attr::cevapname), QStringLiteral("Anna"));
        QCOMPARE(atRecallPosition(20).attribute(attr::cevapsurname), QStringLiteral("Cole"));
        // Revisiting shows exactly what was typed; a page never visited is empty.
        QTest::keyClick(run.rec, Qt::Key_PageDown); // also when the window has the key
        QCOMPARE(run.rec->currentPage(), 2);
        QCOMPARE(run.g->textMatrix(3, 2), QStringLiteral("B"));
        QCOMPARE(run.g->textMatrix(12, 18), QStringLiteral("Cole"));
        run.key(Qt::Key_PageDown);
        QCOMPARE(run.g->textMatrix(3, 2), QString());
        run.key(Qt::Key_PageUp);
        run.key(Qt::Key_PageUp);
        run.key(Qt::Key_PageUp); // on page 1: nothing
        QCOMPARE(run.rec->currentPage(), 1);
        QCOMPARE(run.g->textMatrix(3, 2), QStringLiteral("Anna"));
    }

    // ------------------------------------------------------------ clock and finish

    void clockTexts()
    {
        RecRun run;
        QVERIFY(run.rec);
        QVERIFY(clockShows(run.rec, QStringLiteral("00:00")));
        run.at(2.5);
        QVERIFY(clockShows(run.rec, QStringLiteral("00:02")));
        run.at(3.5);
        QVERIFY(clockShows(run.rec, QStringLiteral("00:04")));
        run.at(59.4);
        QVERIFY(clockShows(run.rec, QStringLiteral("00:59")));
        run.at(1799.5);
        QVERIFY(clockShows(run.rec, QStringLiteral("30:00")));
        QVERIFY(run.rec->clockRunning());
        run.type("Zed"); // still open in the editor at the limit
        QPointer<frmNamesFaces_Rec> rec = run.rec;
        run.at(1800);
        QVERIFY(!rec || rec->stageEnded());
        QCOMPARE(recTime(), QStringLiteral("1800"));
        QCOMPARE(atRecallPosition(1).attribute(attr::cevapname), QStringLiteral("Zed"));
        QCOMPARE(app().currentScreen, int(ResultsScreen));
        QVERIFY(qobject_cast<frmNamesFaces_Fin *>(run.f.stage()));
    }

    void finishStoresTheRecallTime_data()
    {
        QTest::addColumn<QString>("separator");
        QTest::addColumn<double>("at");
        QTest::addColumn<QString>("stored");
        QTest::newRow("two decimals") << "." << 734.567 << "734.57";
        QTest::newRow("comma") << "," << 734.567 << "734,57";
        QTest::newRow("a minute") << "." << 60.0 << "60";
        QTest::newRow("half") << "." << 12.5 << "12.5";
        QTest::newRow("before zero") << "." << -0.2 << "0";
    }

    void finishStoresTheRecallTime()
    {
        QFETCH(QString, separator);
        QFETCH(double, at);
        QFETCH(QString, stored);
        RecRun run;
        QVERIFY(run.rec);
        setDecimalSeparator(separator);
        run.type("Ann");
        run.at(at);
        QPointer<frmNamesFaces_Rec> rec = run.rec;
        ProgramFixture::answerNextBox(BoxAnswer::Yes);
        ProgramFixture::clickButton(run.rec->btnFinish());
        ProgramFixture::settle();
        QCOMPARE(recTime(), stored);
        QCOMPARE(atRecallPosition(1).attribute(attr::cevapname), QStringLiteral("Ann"));
        QCOMPARE(app().currentScreen, int(ResultsScreen));
        QVERIFY(!rec);
    }

    void backKeepsTheKeyboardInTheGridAndYesLeaves()
    {
        RecRun run;
        QVERIFY(run.rec);
        run.type("Ann");
        ProgramFixture::answerNextBox(BoxAnswer::No);
        ProgramFixture::clickButton(run.rec->btnBack());
        QWidget *focus = run.f.main()->focusWidget();
        QVERIFY(focus == run.g || focus == run.g->editorWidget());
        run.type("e");
        QCOMPARE(atRecallPosition(1).attribute(attr::cevapname), QStringLiteral("Anne"));
        ProgramFixture::answerNextBox(BoxAnswer::Yes);
        ProgramFixture::clickButton(run.rec->btnBack());
        QCOMPARE(app().currentScreen, int(SettingsScreen));
        // The answers typed so far stay in the document; no time is stored.
        ProgramFixture::settle();
        QVERIFY(!questionElement(NamesFaces).hasAttribute(attr::recTime));
        QCOMPARE(atRecallPosition(1).attribute(attr::cevapname), QStringLiteral("Anne"));
    }

    void narrowLayout()
    {
        RecRun run(QSize(1024, 768));
        QVERIFY(run.rec);
        QCOMPARE(run.rec->gridWidthPx(), 912);
        QCOMPARE(run.g->colWidth(4), 480);
        QCOMPARE(run.g->geometry(), QRect(56, 110, 912, 524));
        QCOMPARE(run.rec->btnFinish()->geometry(), QRect(828, 40, 140, 50));
        QCOMPARE(run.rec->btnBack()->geometry(), QRect(170, 40, 140, 50));
    }
};

QTEST_MAIN(TestNamesFacesRec)
#include "test_names_faces_rec.moc"
