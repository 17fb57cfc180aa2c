// The Names and Faces results window on the real main window: scoring while
// it loads, the score panel with both times, the review grid in both
// layouts, the review pages in generation order with their verdict colours,
// the highlighted face and paging.

#include "NamesFacesTestSupport.h"

#include "categories/names_faces/ui/frmNamesFaces_Fin.h"
#include "categories/names_faces/ui/frmNamesFaces_Rec.h"
#include "kit/MessageBoxes.h"
#include "kit/Palette.h"
#include "platform/NumberText.h"

using namespace tav;
using namespace tav::test;
using namespace tav::test::nf;
using namespace tav::namesfaces;

namespace {

// How each face of a run is answered.
enum class Answer { Right, Lower, Spaced, Wrong, Spaces, Blank };

// Drives a run from the start to the results window, so each test begins on the results; fin stays
// null if the results window never appears, and the QPointer also clears if that window is
// destroyed.
struct FinRun {
    ProgramFixture f;
    QPointer<frmNamesFaces_Fin> fin;

    // Memorization ends early at memAt (or runs out when memAt < 0); the
    // recall stage types the answers `answer(n)` gives and finishes at recAt.
    FinRun(double memAt, double recAt, const std::function<Answer(int)> &answer,
           QSize screen = QSize(1280, 800), const QString &separator = QStringLiteral("."))
    {
        f.start(screen);
        // The separator is set before any time is shown, so both times in the score panel are
        // formatted with it; cleanup() puts back "." after every test function.
        setDecimalSeparator(separator);
        startMemorization(f);
        // With memAt >= 0, memorization is finished early through the confirmation box and the
        // notice; otherwise the clock is moved to 900 s, where memorization ends by itself, which
        // is why the "time ran out" row expects "900.00".
        if (memAt >= 0) {
            f.stageTimeIs(memAt);
            // The answer is queued before the click because the click is what opens the modal
            // confirmation box; queued afterwards, it would come too late for that box.
            ProgramFixture::answerNextBox(BoxAnswer::Yes);
            ProgramFixture::clickButton(f.stage()->btnFinish());
            ProgramFixture::clickButton(f.stage()->btnCevabaGec());
        } else {
            f.stageTimeIs(900);
        }
        ProgramFixture::settle();
        // If the recall stage did not come up, the constructor returns early, leaving fin null,
        // and each test's QVERIFY(run.fin) fails.
        QPointer<frmNamesFaces_Rec> rec = qobject_cast<frmNamesFaces_Rec *>(f.stage());
        if (!rec)
            return;
        // The answers are written straight into each face's cevapname and cevapsurname attributes
        // instead of being typed. The surname takes answer(n + 1000), and since 1000 mod 6 is 4,
        // mixed gives it a different case than the first name: for n = 1 the name is Lower and the
        // surname (1005 % 6 = 3) is Wrong.
        for (int n = 1; n <= FaceCount; ++n) {
            QDomElement e = faceN(n);
            e.setAttribute(attr::cevapname, typed(e.attribute(attr::name), answer(n)));
            e.setAttribute(attr::cevapsurname, typed(e.attribute(attr::surname), answer(n + 1000)));
        }
        // When recAt reaches the limit, the recall stage ends on its own and no FINISH click is
        // made; the rec check also covers a recall window that is already gone.
        f.stageTimeIs(recAt); // at the limit the stage ends by itself
        if (rec && !rec->stageEnded()) {
            ProgramFixture::answerNextBox(BoxAnswer::Yes);
            ProgramFixture::clickButton(rec->btnFinish());
        }
        ProgramFixture::settle();
        fin = qobject_cast<frmNamesFaces_Fin *>(f.stage());
    }

    // Builds the answer string for one case. Wrong drops the last letter, Spaces is three spaces
    // and nothing else, and Blank is empty; the return after the switch covers values outside the
    // enum.
    static QString typed(const QString &correct, Answer a)
    {
        switch (a) {
        case Answer::Right: return correct;
        case Answer::Lower: return correct.toLower();
        case Answer::Spaced: return QStringLiteral(" ") + correct.toUpper() + QStringLiteral("  ");
        case Answer::Wrong: return correct.left(correct.size() - 1);
        case Answer::Spaces: return QStringLiteral("   ");
        case Answer::Blank: return QString();
        }
        return {};
    }
};

// A mix over the faces: n mod 6 chooses the answer.
Answer mixed(int n)
{
    // The cast follows the enum order: 0 Right, 1 Lower, 2 Spaced, 3 Wrong, 4 Spaces, 5 Blank.
    return Answer(n % 6);
}

} // namespace

class TestNamesFacesFin : public QObject {
    Q_OBJECT
private slots:
    // Runs after each test function, so the comma row of scorePanel cannot leave its separator in
    // place for the next test.
    void cleanup() { setDecimalSeparator(QStringLiteral(".")); }

    // The layout test divides these widths and heights by 15 to get pixels; for example, 180
    // becomes 12 px.
    void layout_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QSize>("gridSize");
        QTest::addColumn<double>("font");
        QTest::addColumn<QPoint>("score");
        QTest::addColumn<QPoint>("grid");
        QTest::addColumn<QPoint>("finish");
        QTest::addColumn<QList<int>>("widths");  // columns 0..6
        QTest::addColumn<QList<int>>("heights"); // rows 0..7
        QTest::newRow("wide") << QSize(1280, 800) << QSize(1132, 486) << 11.0 << QPoint(290, 44) << QPoint(74, 179)
                              << QPoint(1066, 109) << QList<int>{180, 90, 1410, 60, 1410, 90, 330}
                              << QList<int>{180, 90, 2400, 360, 60, 360, 90, 210};
        QTest::newRow("narrow") << QSize(1024, 768) << QSize(964, 466) << 9.0 << QPoint(162, 38) << QPoint(30, 173)
                                << QPoint(854, 659) << QList<int>{90, 60, 1290, 60, 1290, 60, 120}
                                << QList<int>{90, 60, 2400, 360, 60, 360, 60, 210};
    }

    void layout()
    {
        QFETCH(QSize, screen);
        QFETCH(QSize, gridSize);
        QFETCH(double, font);
        QFETCH(QPoint, score);
        QFETCH(QPoint, grid);
        QFETCH(QPoint, finish);
        QFETCH(QList<int>, widths);
        QFETCH(QList<int>, heights);
        // Both stages run to their time limit with nothing typed, because only the geometry
        // matters here.
        FinRun run(-1, 100, [](int) { return Answer::Blank; }, screen);
        QVERIFY(run.fin);
        CellGrid *g = control<CellGrid>(run.fin, "gSoru");
        QCOMPARE(g->rows(), 15);
        QCOMPARE(g->cols(), 31);
        QCOMPARE(QSize(run.fin->gridWidthPx(), run.fin->gridHeightPx()), gridSize);
        QCOMPARE(g->fontSize(), font);
        for (int c = 0; c < widths.size(); ++c)
            QCOMPARE(g->colWidth(c), widths[c]);
        // The last column and the last row must equal the first ones, so the margins are the same
        // on both sides.
        QCOMPARE(g->colWidth(30), widths[0]);
        for (int r = 0; r < heights.size(); ++r)
            QCOMPARE(g->rowHeight(r), heights[r]);
        QCOMPARE(g->rowHeight(14), heights[0]);
        QCOMPARE(control<CellGrid>(run.fin, "gScore")->geometry(), QRect(score, QSize(700, 120)));
        QCOMPARE(g->geometry(), QRect(grid, gridSize));
        QCOMPARE(run.fin->btnFinish()->geometry(), QRect(finish, QSize(140, 50)));
        // The wide layout is chosen only from a width of 1280 px.
        const bool wide = screen.width() >= 1280;
        // FINISH above the table beside the panel, or below the table.
        QCOMPARE(run.fin->btnFinish()->y() < g->y(), wide);
        QCOMPARE(g->viewport()->size(), gridSize); // no scroll bars
        // The three photo-row cells of a block show as one cell with the
        // framed photo centred in it.
        const int r = resultPhotoRow(2), c = resultPhotoCol(2);
        // The photo's three columns are summed and turned into pixels. The 128x148 framed photo is
        // centred across that width and in the 160 px row, which puts it (160 - 148) / 2 = 6 px
        // below the top of the row.
        const int mergedWidth = (g->colWidth(c) + g->colWidth(c + 1) + g->colWidth(c + 2)) / 15;
        const QPoint at(g->colPos(c) / 15 + (mergedWidth - 128) / 2, g->rowPos(r) / 15 + (160 - 148) / 2);
        // The grab is converted to RGB32 so that its pixels compare like for like with pictureOf.
        const QImage shown = g->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shown.copy(QRect(at, QSize(128, 148))), pictureOf(g, r, c));
    }

    void scorePanel_data()
    {
        QTest::addColumn<double>("memAt");
        QTest::addColumn<double>("recAt");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("memText");
        QTest::addColumn<QString>("recText");
        // Times are shown with two decimals in the chosen separator: 83.467 becomes 83.47, and
        // 12.5 becomes 12.50.
        QTest::newRow("time ran out") << -1.0 << 734.56 << "." << "900.00" << "734.56";
        QTest::newRow("comma") << -1.0 << 734.56 << "," << "900,00" << "734,56";
        QTest::newRow("early, a minute") << 60.0 << 1800.0 << "." << "60.00" << "1800.00";
        QTest::newRow("early, half") << 83.467 << 12.5 << "." << "83.47" << "12.50";
    }

    void scorePanel()
    {
        QFETCH(double, memAt);
        QFETCH(double, recAt);
        QFETCH(QString, separator);
        QFETCH(QString, memText);
        QFETCH(QString, recText);
        FinRun run(memAt, recAt, mixed, QSize(1280, 800), separator);
        QVERIFY(run.fin);
        // Right, lower case and spaced answers count: 3 of every 6 answers.
        int expected = 0;
        // Right, Lower and Spaced are the first three enum values, hence the <= Spaced test. For n
        // = 1 the name is Lower (one point) and the surname is Wrong (none).
        for (int n = 1; n <= FaceCount; ++n)
            expected += (mixed(n) <= Answer::Spaced) + (mixed(n + 1000) <= Answer::Spaced);
        QCOMPARE(run.fin->score(), expected);
        CellGrid *s = control<CellGrid>(run.fin, "gScore");
        QCOMPARE(s->textMatrix(0, 0), QStringLiteral("SCORE"));
        // The score must appear in both row 2 and row 3 of column 0.
        QCOMPARE(s->textMatrix(2, 0), QString::number(expected));
        QCOMPARE(s->textMatrix(3, 0), QString::number(expected));
        QCOMPARE(s->textMatrix(0, 1), QStringLiteral("Memorization Time (sec.) : "));
        QCOMPARE(s->textMatrix(1, 2), memText);
        QCOMPARE(s->textMatrix(2, 1), QStringLiteral("Recall Time (sec.) : "));
        QCOMPARE(s->textMatrix(3, 2), recText);
    }

    void allRightAndNothingTyped_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("score");
        // 220 is two points for each face when every name and surname is right.
        QTest::newRow("all right") << int(Answer::Right) << 220;
        QTest::newRow("nothing typed") << int(Answer::Blank) << 0;
    }

    void allRightAndNothingTyped()
    {
        QFETCH(int, answer);
        QFETCH(int, score);
        FinRun run(-1, 100, [answer](int) { return Answer(answer); });
        QVERIFY(run.fin);
        QCOMPARE(run.fin->score(), score);
        QCOMPARE(control<CellGrid>(run.fin, "gScore")->textMatrix(2, 0), QString::number(score));
        // Every face's addogru and soyaddogru marks must be "1" when all answers are right, and
        // "0" when nothing was typed.
        const QString flag = score ? QStringLiteral("1") : QStringLiteral("0");
        for (int n = 1; n <= FaceCount; ++n) {
            QCOMPARE(faceN(n).attribute(attr::addogru), flag);
            QCOMPARE(faceN(n).attribute(attr::soyaddogru), flag);
        }
    }

    // Page 1 shows Soru_1..10 whatever the recall order; answers as typed on
    // their verdict colours.
    void reviewPages()
    {
        FinRun run(-1, 100, mixed);
        QVERIFY(run.fin);
        CellGrid *g = control<CellGrid>(run.fin, "gSoru");
        // Checks the first, second and last pages, stepping forward with nextPage until the wanted
        // page is reached.
        for (int page : {1, 2, 11}) {
            while (run.fin->currentPage() < page)
                run.fin->nextPage();
            for (int face = 1; face <= 10; ++face) {
                // This is the generation number of the face: page 2, face 3 gives n = 13.
                const int n = (page - 1) * 10 + face;
                const QDomElement e = faceN(n);
                const int r = resultPhotoRow(face), c = resultPhotoCol(face);
                QCOMPARE(g->textMatrix(r + 1, c), e.attribute(attr::name));
                QCOMPARE(g->textMatrix(r + 3, c), e.attribute(attr::surname));
                QCOMPARE(g->textMatrix(r + 1, c + 2), e.attribute(attr::cevapname));
                QCOMPARE(g->textMatrix(r + 3, c + 2), e.attribute(attr::cevapsurname));
                // Checks the name row (r + 1) and the surname row (r + 3). The answer column c + 2
                // carries the verdict colour, while the correct-name column c stays white.
                for (const auto &[row, a] : {std::pair{r + 1, mixed(n)}, std::pair{r + 3, mixed(n + 1000)}}) {
                    // A surname made only of spaces (Spaces) is expected in red, not in the pale
                    // pink used for blanks.
                    const QColor want = a == Answer::Blank   ? QColor(255, 227, 227)
                                        : a <= Answer::Spaced ? QColor(160, 221, 140)
                                                              : QColor(255, 89, 89);
                    QCOMPARE(backOf(g, row, c + 2), want);
                    QCOMPARE(backOf(g, row, c), QColor(Qt::white));
                }
                // The block's top-left margin and bottom-right corner carry the face number as a
                // tag, while the cell just below the block carries none.
                QCOMPARE(tagOf(g, r - 1, c - 1), QString::number(face));
                QCOMPARE(tagOf(g, r + 4, c + 3), QString::number(face));
                QCOMPARE(tagOf(g, r + 5, c), QString());
                // The photo must match the picture composed from the face's sex and fotono, in the
                // same RGB32 format.
                QCOMPARE(pictureOf(g, r, c),
                         run.fin->facePictures()
                             .compose(e.attribute(attr::sex), e.attribute(attr::fotono).toInt())
                             .convertToFormat(QImage::Format_RGB32));
                QCOMPARE(g->textMatrix(r, c + 1), QStringLiteral(" "));
            }
            QCOMPARE(control<QLabel>(run.fin, "lbPage")->text(), QStringLiteral("Page : %1 / 11").arg(page));
            QCOMPARE(run.fin->currentFace(), 1);
        }
    }

    void highlightAndKeys()
    {
        FinRun run(-1, 100, mixed);
        QVERIFY(run.fin);
        frmNamesFaces_Fin *w = run.fin;
        CellGrid *g = control<CellGrid>(w, "gSoru");
        // Collects 40 colours (10 faces, two rows, two columns) before any highlighting, so that
        // the later comparison proves the highlighting left the name and answer cells alone.
        const auto answerColours = [g] {
            QList<QColor> l;
            for (int face = 1; face <= 10; ++face)
                for (int dr : {1, 3})
                    for (int dc : {0, 2})
                        l << backOf(g, resultPhotoRow(face) + dr, resultPhotoCol(face) + dc);
            return l;
        };
        const QList<QColor> colours = answerColours();
        // A face counts as active only when three separate cells of its block (the photo, the
        // top-left margin and a cell below the photo) all have the active block colour.
        const auto active = [g](int face) {
            return backOf(g, resultPhotoRow(face), resultPhotoCol(face)) == palette::activeBlock
                   && backOf(g, resultPhotoRow(face) - 1, resultPhotoCol(face) - 1) == palette::activeBlock
                   && backOf(g, resultPhotoRow(face) + 2, resultPhotoCol(face) + 1) == palette::activeBlock;
        };
        QVERIFY(active(1));
        // Left on face 1 does nothing.
        QTest::keyClick(w, Qt::Key_Left);
        QCOMPARE(w->currentFace(), 1);
        for (int i = 0; i < 4; ++i)
            QTest::keyClick(w, Qt::Key_Right);
        QCOMPARE(w->currentFace(), 5);
        QTest::keyClick(w, Qt::Key_Right); // face 5 to the first face of the lower row
        QCOMPARE(w->currentFace(), 6);
        for (int i = 0; i < 6; ++i)
            QTest::keyClick(w, Qt::Key_Right);
        QCOMPARE(w->currentFace(), 10); // Right on face 10: nothing, no page turn
        QCOMPARE(w->currentPage(), 1);
        QVERIFY(active(10));
        QVERIFY(!active(1));
        QVERIFY(!active(5));
        // Clicks: the photo, a name, an answer, a margin of another face.
        clickCell(g, resultPhotoRow(3), resultPhotoCol(3) + 1);
        QCOMPARE(w->currentFace(), 3);
        clickCell(g, resultPhotoRow(7) + 3, resultPhotoCol(7) + 2);
        QCOMPARE(w->currentFace(), 7);
        clickCell(g, resultPhotoRow(7) + 4, resultPhotoCol(7) - 1);
        QCOMPARE(w->currentFace(), 7);
        // Clicks that fall outside any block leave the current face unchanged.
        clickCell(g, 7, 12); // between the rows of blocks
        clickCell(g, 3, 6);  // between two blocks
        QCOMPARE(w->currentFace(), 7);
        QVERIFY(active(7));
        QVERIFY(!active(3) && !active(10));
        // Highlighting never touched a name or an answer cell.
        QCOMPARE(answerColours(), colours);

        // Paging: passive arrows at the ends, face 1 on every new page.
        QCOMPARE(control<PageArrow>(w, "btnPrev")->tag(), QStringLiteral("1"));
        ProgramFixture::click(control<PageArrow>(w, "btnPrev"));
        QTest::keyClick(w, Qt::Key_PageUp);
        QCOMPARE(w->currentPage(), 1);
        ProgramFixture::click(control<PageArrow>(w, "btnNext"));
        QCOMPARE(w->currentPage(), 2);
        QCOMPARE(w->currentFace(), 1);
        QVERIFY(active(1) && !active(7));
        // Twelve Page Downs from page 2 stop at the last page, 11, without wrapping.
        for (int i = 0; i < 12; ++i)
            QTest::keyClick(w, Qt::Key_PageDown);
        QCOMPARE(w->currentPage(), 11);
        QCOMPARE(control<PageArrow>(w, "btnNext")->tag(), QStringLiteral("1"));
        // At the last page the Next arrow keeps the "Pas" look and does not turn the page.
        QCOMPARE(control<PageArrow>(w, "btnNext")->persistentLook(), QStringLiteral("Pas"));
        ProgramFixture::click(control<PageArrow>(w, "btnNext"));
        QCOMPARE(w->currentPage(), 11);
    }

};

QTEST_MAIN(TestNamesFacesFin)
#include "test_names_faces_fin.moc"
