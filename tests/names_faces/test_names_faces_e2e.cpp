// Names and Faces from start to finish on the real main window, with
// synthesized keys and clicks, a manual clock and a seeded random source: the
// introduction and settings, the countdown, memorization with paging and an
// early finish, recall typing names on several pages (right ones, some with
// extra spaces or in other letter case, wrong ones, blanks, one made only of
// spaces) with a page change while the editor is open, the results with the
// score and the review colours, and back to the settings.

#include "NamesFacesTestSupport.h"

#include "categories/names_faces/ui/frmNamesFaces_Fin.h"
#include "categories/names_faces/ui/frmNamesFaces_Mem.h"
#include "categories/names_faces/ui/frmNamesFaces_Rec.h"
#include "kit/MessageBoxes.h"

#include <QHash>

using namespace tav;
using namespace tav::test;
using namespace tav::test::nf;
using namespace tav::namesfaces;

namespace {

// What is typed for the face at recall position p: its first name and surname.
struct Typed {
    QString name;
    QString surname;
};

Typed plannedAnswer(int p)
{
    const QDomElement e = atRecallPosition(p);
    const QString name = e.attribute(attr::name);
    const QString surname = e.attribute(attr::surname);
    switch (p % 7) {
    case 0: return {name, surname};                                          // right
    case 1: return {name.toLower(), QStringLiteral("  ") + surname + QStringLiteral(" ")}; // case, spaces
    case 2: return {name.toUpper(), surname.left(2) + QStringLiteral(" ") + surname.mid(2)};
    case 3: return {name + QStringLiteral("x"), surname};                    // wrong first name
    case 4: return {QString(), surname.left(surname.size() - 1)};            // blank, wrong
    case 5: return {QStringLiteral("   "), QString()};                       // only spaces, blank
    default: return {surname, name};                                         // crossed: both wrong
    }
}

int pointsOf(const Typed &t, const QDomElement &e)
{
    return int(nameMatches(t.name, e.attribute(attr::name))) + int(nameMatches(t.surname, e.attribute(attr::surname)));
}

} // namespace

class TestNamesFacesE2E : public QObject {
    Q_OBJECT
private slots:
    void fullRun()
    {
        ProgramFixture f(4242);
        f.start();
        QVERIFY(f.main());

        // --- introduction, settings, countdown.
        f.clickCategory(NamesFaces);
        QCOMPARE(app().currentScreen, int(StartScreen)); // the introduction page
        ProgramFixture::clickButton(control<SkinButton>(f.main(), "btnControl01"));
        QCOMPARE(app().currentScreen, int(SettingsScreen));
        control<QComboBox>(f.main(), "comSet02")
            ->setCurrentIndex(control<QComboBox>(f.main(), "comSet02")->findText(QStringLiteral("5")));
        ProgramFixture::clickButton(control<SkinButton>(f.main(), "btnControl02"));
        QCOMPARE(app().currentScreen, int(CountdownScreen));
        f.advance(5.01);

        // --- memorization: a new set, paged by arrows and keys.
        QPointer<frmNamesFaces_Mem> mem = qobject_cast<frmNamesFaces_Mem *>(f.stage());
        QVERIFY(mem);
        QCOMPARE(app().currentScreen, int(MemorizationScreen));
        QList<int> positions;
        for (int n = 1; n <= FaceCount; ++n)
            positions << faceN(n).attribute(attr::cevappos).toInt();
        std::sort(positions.begin(), positions.end());
        for (int i = 0; i < FaceCount; ++i)
            QCOMPARE(positions[i], i + 1);
        f.stageTimeIs(20);
        QVERIFY(clockShows(mem, QStringLiteral("00:20")));
        ProgramFixture::click(control<PageArrow>(mem, "btnNext"));
        ProgramFixture::click(control<PageArrow>(mem, "btnNext"));
        QTest::keyClick(mem, Qt::Key_PageDown);
        QCOMPARE(mem->currentPage(), 4);
        QCOMPARE(control<CellGrid>(mem, "gSoru")->textMatrix(3, 2), faceN(31).attribute(attr::name));
        QTest::keyClick(mem, Qt::Key_Right);
        clickCell(control<CellGrid>(mem, "gSoru"), photoRow(9), photoCol(9));
        QCOMPARE(mem->currentFace(), 9);
        QTest::keyClick(mem, Qt::Key_PageUp);
        QCOMPARE(mem->currentPage(), 3);
        QCOMPARE(mem->currentFace(), 1);
        // FINISH, Yes at 61.234 s; the notice, then START RECALL STAGE.
        f.stageTimeIs(61.234);
        ProgramFixture::answerNextBox(BoxAnswer::Yes);
        ProgramFixture::clickButton(mem->btnFinish());
        QCOMPARE(memTime(), QStringLiteral("61.23"));
        QVERIFY(!control<CellGrid>(mem, "gAciklama")->isHidden());
        f.stageTimeIs(75);
        ProgramFixture::clickButton(mem->btnCevabaGec());
        ProgramFixture::settle();

        // --- recall: the faces in their recall order.
        QPointer<frmNamesFaces_Rec> rec = qobject_cast<frmNamesFaces_Rec *>(f.stage());
        QVERIFY(rec);
        QVERIFY(!mem);
        QCOMPARE(app().currentScreen, int(RecallScreen));
        CellGrid *g = control<CellGrid>(rec, "gSoru");
        QCOMPARE(tagOf(g, 3, 2), QString::number(questionNumber(atRecallPosition(1))));
        QHash<int, Typed> typed; // by recall position

        // Page 1, faces 1 to 7, by Tab and Enter from the first cell.
        for (int p = 1; p <= 7; ++p) {
            const Typed t = plannedAnswer(p);
            QTest::keyClicks(g, t.name);
            QTest::keyClick(g, Qt::Key_Tab);
            QTest::keyClicks(g, t.surname);
            QTest::keyClick(g, p % 2 ? Qt::Key_Return : Qt::Key_Tab);
            typed[p] = t;
        }
        QCOMPARE(g->row(), photoRow(8) + 1); // on to face 8's first name
        QCOMPARE(g->col(), photoCol(8));
        // Face 8: half a first name, then Page Down with the editor open.
        QTest::keyClicks(g, QStringLiteral("Ma"));
        QVERIFY(g->isEditing());
        QTest::keyClick(g, Qt::Key_PageDown);
        QCOMPARE(rec->currentPage(), 2);
        QCOMPARE(g->editText(), QString());
        // Page 2: faces 11 to 16, starting where the editor opened again.
        for (int p = 11; p <= 16; ++p) {
            const Typed t = plannedAnswer(p);
            QTest::keyClicks(g, t.name);
            QTest::keyClick(g, Qt::Key_Return);
            QTest::keyClicks(g, t.surname);
            QTest::keyClick(g, Qt::Key_Tab);
            typed[p] = t;
        }
        // Page 5 through the arrow: face 10 (the lower right) by a click, the
        // surname by the Down key.
        for (int i = 0; i < 3; ++i)
            ProgramFixture::click(control<PageArrow>(rec, "btnNext"));
        QCOMPARE(rec->currentPage(), 5);
        clickCell(g, 10, 18);
        QCOMPARE(rec->currentFace(), 10);
        {
            const Typed t = plannedAnswer(50);
            QTest::keyClicks(g, t.name);
            QTest::keyClick(g, Qt::Key_Down);
            QTest::keyClicks(g, t.surname);
            typed[50] = t;
        }
        // Back to page 1: face 8's half name is there; finish it.
        for (int i = 0; i < 4; ++i)
            QTest::keyClick(g, Qt::Key_PageUp);
        QCOMPARE(rec->currentPage(), 1);
        QCOMPARE(g->textMatrix(photoRow(8) + 1, photoCol(8)), QStringLiteral("Ma"));
        clickCell(g, photoRow(8) + 1, photoCol(8));
        QTest::keyClicks(g, QStringLiteral("rta"));
        typed[8] = {QStringLiteral("Marta"), QString()};
        for (auto it = typed.cbegin(); it != typed.cend(); ++it) {
            const QDomElement e = atRecallPosition(it.key());
            QCOMPARE(e.attribute(attr::cevapname), it->name);
            QCOMPARE(e.attribute(attr::cevapsurname), it->surname);
        }

        // FINISH, Yes at 734.56 s.
        f.stageTimeIs(734.56);
        ProgramFixture::answerNextBox(BoxAnswer::Yes);
        ProgramFixture::clickButton(rec->btnFinish());
        ProgramFixture::settle();
        QVERIFY(!rec);
        QCOMPARE(recTime(), QStringLiteral("734.56"));

        // --- results: the score, the marks and the review colours.
        QPointer<frmNamesFaces_Fin> fin = qobject_cast<frmNamesFaces_Fin *>(f.stage());
        QVERIFY(fin);
        QCOMPARE(app().currentScreen, int(ResultsScreen));
        int expected = 0;
        for (auto it = typed.cbegin(); it != typed.cend(); ++it)
            expected += pointsOf(*it, atRecallPosition(it.key()));
        QVERIFY(expected > 10 && expected < 2 * typed.size());
        QCOMPARE(fin->score(), expected);
        QCOMPARE(control<CellGrid>(fin, "gScore")->textMatrix(2, 0), QString::number(expected));
        QCOMPARE(control<CellGrid>(fin, "gScore")->textMatrix(1, 2), QStringLiteral("61.23"));
        QCOMPARE(control<CellGrid>(fin, "gScore")->textMatrix(3, 2), QStringLiteral("734.56"));
        int marks = 0;
        for (int n = 1; n <= FaceCount; ++n)
            marks += faceN(n).attribute(attr::addogru).toInt() + faceN(n).attribute(attr::soyaddogru).toInt();
        QCOMPARE(marks, expected);

        // Every typed face on its review page, in generation order.
        CellGrid *r = control<CellGrid>(fin, "gSoru");
        for (auto it = typed.cbegin(); it != typed.cend(); ++it) {
            const QDomElement e = atRecallPosition(it.key());
            const int n = questionNumber(e);
            const int page = (n - 1) / FacesPerPage + 1;
            while (fin->currentPage() < page)
                QTest::keyClick(fin, Qt::Key_PageDown);
            while (fin->currentPage() > page)
                ProgramFixture::click(control<PageArrow>(fin, "btnPrev"));
            const int face = (n - 1) % FacesPerPage + 1;
            const int row = resultPhotoRow(face), col = resultPhotoCol(face);
            QCOMPARE(r->textMatrix(row + 1, col), e.attribute(attr::name));
            QCOMPARE(r->textMatrix(row + 1, col + 2), it->name);
            QCOMPARE(r->textMatrix(row + 3, col + 2), it->surname);
            const auto colour = [](const QString &answer, bool right) {
                return answer.isEmpty() ? QColor(255, 227, 227) : right ? QColor(160, 221, 140) : QColor(255, 89, 89);
            };
            QCOMPARE(backOf(r, row + 1, col + 2), colour(it->name, nameMatches(it->name, e.attribute(attr::name))));
            QCOMPARE(backOf(r, row + 3, col + 2),
                     colour(it->surname, nameMatches(it->surname, e.attribute(attr::surname))));
        }
        // A face never typed: both answers pale pink.
        int untouched = 1;
        while (typed.contains(faceN(untouched).attribute(attr::cevappos).toInt()))
            ++untouched;
        while (fin->currentPage() > (untouched - 1) / FacesPerPage + 1)
            QTest::keyClick(fin, Qt::Key_PageUp);
        while (fin->currentPage() < (untouched - 1) / FacesPerPage + 1)
            QTest::keyClick(fin, Qt::Key_PageDown);
        const int uf = (untouched - 1) % FacesPerPage + 1;
        QCOMPARE(backOf(r, resultPhotoRow(uf) + 1, resultPhotoCol(uf) + 2), QColor(255, 227, 227));
        QCOMPARE(backOf(r, resultPhotoRow(uf) + 3, resultPhotoCol(uf) + 2), QColor(255, 227, 227));

        // --- FINISH: back to the settings of Names and Faces.
        ProgramFixture::clickButton(fin->btnFinish());
        ProgramFixture::settle();
        QCOMPARE(app().currentScreen, int(SettingsScreen));
        QCOMPARE(app().currentCategory, int(NamesFaces));
        QCOMPARE(f.stage(), nullptr);
        QVERIFY(!fin);
    }
};

QTEST_MAIN(TestNamesFacesE2E)
#include "test_names_faces_e2e.moc"
