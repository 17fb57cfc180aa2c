// The Speed Cards results window on the real main window: the score panel,
// the review of the 52 positions and the layout.

#include "TestSupport.h"

#include "core/Documents.h"
#include "core/QuestionNames.h"
#include "categories/speed_cards/model/SpeedCardsModel.h"
#include "categories/speed_cards/ui/frmSpeedCards_Fin.h"
#include "kit/CellGrid.h"
#include "kit/Palette.h"
#include "platform/NumberText.h"
#include "platform/ui/Pictures.h"

using namespace tav;
using namespace tav::test;
using namespace tav::speedcards;

namespace {

// A run written into the documents: deck 1..52 dealt in order unless given,
// answers as given (cevap of position i at index i - 1).
struct Run {
    // Card code dealt at each position, position p at index p - 1; FinRun reads exactly 52
    // entries, so both lists must hold 52.
    QList<int> deck;
    // Answers written as cevap, one string per position; review() expects " - " for a position
    // whose answer is empty.
    QStringList answers;
    // Stored into memTime exactly as written, so scorePanel can pass "65,3" with a comma and see
    // it shown as "65,30".
    QString memTime = QStringLiteral("60");
    // Default recall time, which every scorePanel row expects to be shown with two decimals as
    // "93.10".
    QString recTime = QStringLiteral("93.1");
    // Written as the set02 setting, which review_data shows choosing the rank letters (D and R for
    // 1, Q and K for 2).
    int system = 1;
};

// Deals the cards in code order and answers each position with its own card, so all 52 are right
// and only the memorization time varies.
Run allRight(const QString &memTime = QStringLiteral("60"))
{
    Run r;
    for (int i = 1; i <= 52; ++i) {
        r.deck << i;
        r.answers << QString::number(i);
    }
    r.memTime = memTime;
    return r;
}

// Puts the program straight on the results screen with a prepared run, without going through
// memorization and recall; fin stays null if the stage built is not the results window.
struct FinRun {
    ProgramFixture f;
    QPointer<frmSpeedCards_Fin> fin;

    explicit FinRun(const Run &run, QSize screen = QSize(1280, 800), const QString &separator = QStringLiteral("."))
    {
        f.start(screen);
        setDecimalSeparator(separator);
        f.clickCategory(SpeedCards);
        settingsElement(SpeedCards).setAttribute("set02", QString::number(run.system));
        QDomElement q = questionElement(SpeedCards);
        // Each position gets its dealt card and its answer; the documents are complete before the
        // screen switch below, so the results window finds them when it is built.
        for (int p = 1; p <= 52; ++p) {
            QDomElement c = item(q, items::Kart, p);
            c.setAttribute(attr::soru, QString::number(run.deck[p - 1]));
            c.setAttribute(attr::cevap, run.answers[p - 1]);
        }
        q.setAttribute(attr::memTime, run.memTime);
        q.setAttribute(attr::recTime, run.recTime);
        // Hides the current screen's objects, sets the screen number and lays the screen out
        // again, which brings up the results stage; settle lets queued events run before the stage
        // is read.
        f.main()->ekranObjeleriGizle();
        app().currentScreen = ResultsScreen;
        f.main()->ekranObjeleriAyarla();
        ProgramFixture::settle();
        fin = qobject_cast<frmSpeedCards_Fin *>(f.stage());
    }
    // Puts the point back as separator so a comma run cannot carry over into later test functions.
    ~FinRun() { setDecimalSeparator(QStringLiteral(".")); }

    // Maps a position to its cell: 13 positions run down each block of 5 columns, row 0 being the
    // header. Position 27 gives row 1 in block 2, column 10 + column; position 52 gives row 13,
    // column 15 + column.
    QString review(int position, int column) const
    {
        const int r = (position - 1) % 13 + 1;
        return control<CellGrid>(fin, "gSonuclar")->textMatrix(r, 5 * ((position - 1) / 13) + column);
    }
    // Same cell mapping as review(), returning the cell's picture in ARGB32 so it compares with
    // images passed through asArgb.
    QImage reviewPicture(int position, int column) const
    {
        const int r = (position - 1) % 13 + 1;
        return control<CellGrid>(fin, "gSonuclar")
            ->cell(CellGrid::CellPicture, r, 5 * ((position - 1) / 13) + column)
            .value<QPixmap>()
            .toImage()
            .convertToFormat(QImage::Format_ARGB32);
    }
};

// Brings an expected picture to the pixel format reviewPicture() returns, so both sides of a
// comparison are in one format.
QImage asArgb(const QImage &img)
{
    return img.convertToFormat(QImage::Format_ARGB32);
}

} // namespace

class TestSpeedCardsFin : public QObject {
    Q_OBJECT
private slots:
    // Per screen size, the top-left corners of the review grid, the score grid and the FINISH
    // button; layout() checks that their sizes are the same on both screens.
    void layout_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QPoint>("review");
        QTest::addColumn<QPoint>("score");
        QTest::addColumn<QPoint>("finish");
        QTest::newRow("1280 x 775") << QSize(1280, 800) << QPoint(199, 220) << QPoint(199, 64) << QPoint(931, 150);
        QTest::newRow("1024 x 743") << QSize(1024, 768) << QPoint(71, 204) << QPoint(253, 48) << QPoint(71, 134);
    }
    void layout()
    {
        QFETCH(QSize, screen);
        QFETCH(QPoint, review);
        QFETCH(QPoint, score);
        QFETCH(QPoint, finish);
        FinRun run(allRight(), screen);
        QVERIFY(run.fin);
        QCOMPARE(control<CellGrid>(run.fin, "gSonuclar")->geometry(), QRect(review, QSize(882, 500)));
        QCOMPARE(control<CellGrid>(run.fin, "gScore")->geometry(), QRect(score, QSize(700, 136)));
        QCOMPARE(run.fin->btnFinish()->geometry(), QRect(finish, QSize(150, 50)));
    }

    // The expected scores fit 30000 divided by the memorization time when all 52 are right (60 →
    // 500, 47.13 → 636.54, 65.3 → 459.42) and the correct run as a share of 100 otherwise (26 of
    // 52 → 50). The zero row fits a floor of 0.01 s: 30000 / 0.01 = 3000000.
    void scorePanel_data()
    {
        QTest::addColumn<QString>("memTime");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<int>("wrongAt"); // 0: all right
        QTest::addColumn<QString>("score");
        QTest::addColumn<QString>("memShown");
        QTest::addColumn<QString>("recShown");
        QTest::addColumn<QString>("correct");
        QTest::newRow("all right in 60 s") << "60" << "." << 0 << "500" << "60.00" << "93.10" << "52";
        QTest::newRow("all right in 47.13 s") << "47.13" << "." << 0 << "636.54" << "47.13" << "93.10" << "52";
        QTest::newRow("after a time-out") << "300" << "." << 0 << "100" << "300.00" << "93.10" << "52";
        QTest::newRow("27 wrong") << "60" << "." << 27 << "50" << "60.00" << "93.10" << "26";
        QTest::newRow("1 wrong") << "60" << "." << 1 << "0" << "60.00" << "93.10" << "0";
        QTest::newRow("comma") << "65,3" << "," << 0 << "459,42" << "65,30" << "93,10" << "52";
        QTest::newRow("mem_time 0 stays finite") << "0" << "." << 0 << "3000000" << "0.00" << "93.10" << "52";
    }
    void scorePanel()
    {
        QFETCH(QString, memTime);
        QFETCH(QString, separator);
        QFETCH(int, wrongAt);
        QFETCH(QString, score);
        QFETCH(QString, memShown);
        QFETCH(QString, recShown);
        QFETCH(QString, correct);
        Run r = allRight(memTime);
        // A comma run also writes the recall time with a comma, so both shown times are formatted
        // from comma input.
        if (separator == QLatin1String(","))
            r.recTime = QStringLiteral("93,1");
        if (wrongAt > 0)
            r.answers[wrongAt - 1] = QString::number(wrongAt % 52 + 1);
        FinRun run(r, QSize(1280, 800), separator);
        QVERIFY(run.fin);
        CellGrid *g = control<CellGrid>(run.fin, "gScore");
        // The title fills rows 0 and 1 of column 0 and the score rows 2 and 3; the score is then
        // checked in 42-point type on row 2 and in red on row 3.
        QCOMPARE(g->textMatrix(0, 0), getLanguageText("ResultTitle0"));
        QCOMPARE(g->textMatrix(1, 0), g->textMatrix(0, 0));
        QCOMPARE(g->textMatrix(2, 0), score);
        QCOMPARE(g->textMatrix(3, 0), score);
        QCOMPARE(g->textMatrix(1, 1), getLanguageText("ResultTitle1") + " : ");
        QCOMPARE(g->textMatrix(1, 2), memShown);
        QCOMPARE(g->textMatrix(2, 2), recShown);
        QCOMPARE(g->textMatrix(3, 2), correct);
        QCOMPARE(g->cell(CellGrid::CellFontSize, 2, 0).toDouble(), 42.0);
        QCOMPARE(g->cell(CellGrid::CellForeColor, 3, 0).value<QColor>(), palette::red);
    }

    // Rank letters by symbol system: D and R for queen and king in system 1, Q and K in system 2,
    // and the ace of position 27 shows as "1" or "A".
    void review_data()
    {
        QTest::addColumn<int>("system");
        QTest::addColumn<QString>("wrongRank"); // the queen of spades answered at position 27
        QTest::addColumn<QString>("kingRank");  // the king of clubs dealt at position 52
        QTest::newRow("symbol system 1") << 1 << "D" << "R";
        QTest::newRow("symbol system 2") << 2 << "Q" << "K";
    }
    void review()
    {
        QFETCH(int, system);
        QFETCH(QString, wrongRank);
        QFETCH(QString, kingRank);
        Run r = allRight();
        r.system = system;
        r.answers[26] = QStringLiteral("38"); // the queen of spades where the ace of spades was
        r.answers[0].clear();                 // position 1 left empty (or "?")
        FinRun run(r);
        QVERIFY(run.fin);
        CellGrid *g = control<CellGrid>(run.fin, "gSonuclar");
        // One header row plus 13 positions, and four blocks of 5 columns: position number, dealt
        // suit picture, dealt rank, then two answer columns.
        QCOMPARE(g->rows(), 14);
        QCOMPARE(g->cols(), 20);
        QCOMPARE(g->textMatrix(0, 1), getLanguageText("SettingsCaption4"));
        QCOMPARE(g->textMatrix(0, 2), getLanguageText("SettingsCaption4"));
        QCOMPARE(g->textMatrix(0, 18), getLanguageText("SettingsCaption5"));
        // Position numbers run down each block.
        QCOMPARE(run.review(1, 0), QStringLiteral("1"));
        QCOMPARE(run.review(14, 0), QStringLiteral("14"));
        // Position 52 sits on the last row of the fourth block, in column 15.
        QCOMPARE(g->textMatrix(13, 15), QStringLiteral("52"));
        // The dealt card: suit picture and rank.
        QCOMPARE(run.reviewPicture(52, 1), asArgb(pictures::picture("suit28_3.png")));
        QCOMPARE(run.review(52, 2), kingRank);
        QCOMPARE(run.review(27, 2), system == 1 ? QStringLiteral("1") : QStringLiteral("A"));
        // Right: the tick over both answer columns.
        QCOMPARE(run.reviewPicture(2, 3), asArgb(pictures::picture("tick26.png")));
        QCOMPARE(run.review(2, 3), QStringLiteral(" "));
        QCOMPARE(run.review(2, 4), QStringLiteral(" "));
        // Empty: " - " in both.
        QCOMPARE(run.review(1, 3), QStringLiteral(" - "));
        QCOMPARE(run.review(1, 4), QStringLiteral(" - "));
        // Wrong: the answered card's own suit and rank.
        QCOMPARE(run.reviewPicture(27, 3), asArgb(pictures::picture("suit28_2.png")));
        QCOMPARE(run.review(27, 4), wrongRank);
        // Everything after the first mismatch is still reviewed: 50 ticks.
        int ticks = 0;
        for (int p = 1; p <= 52; ++p)
            ticks += run.review(p, 3) == QLatin1String(" ") ? 1 : 0;
        // 52 positions less the empty one at 1 and the wrong one at 27.
        QCOMPARE(ticks, 50);
        // The run counts from position 1, and position 1 is empty, so it is 0 although 50
        // positions are right.
        QCOMPARE(run.fin->score().correctRun, 0);
    }

};

QTEST_MAIN(TestSpeedCardsFin)
#include "test_speed_cards_fin.moc"
