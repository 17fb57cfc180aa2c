// The Speed Cards memorization window on the real main window: its layout,
// paging by buttons, keys, mouse and tiles, the strip's looks, the clock, the
// early finish with its notice and the time-up (the stage contract itself:
// test_stage_contract).

#include "TestSupport.h"

#include "core/Documents.h"
#include "core/QuestionNames.h"
#include "kit/MessageBoxes.h"
#include "categories/speed_cards/model/SpeedCardsModel.h"
#include "categories/speed_cards/ui/frmSpeedCards_Mem.h"
#include "categories/speed_cards/ui/frmSpeedCards_Rec.h"
#include "kit/CellGrid.h"
#include "kit/StageClock.h"
#include "platform/NumberText.h"
#include "platform/SkinRegions.h"
#include "platform/ui/Pictures.h"

#include <QComboBox>
#include <QLabel>
#include <QRadioButton>

using namespace tav;
using namespace tav::test;
using namespace tav::speedcards;

namespace {

// The program driven from the Speed Cards settings screen into memorization.
struct MemRun {
    ProgramFixture f;
    // QPointer turns null once the window is deleted, which the clock tests accept in place of an
    // ended stage.
    QPointer<frmSpeedCards_Mem> mem;

    // Opens the settings, picks cards at a time, symbol system and timer, presses START and
    // advances the manual clock 60.01 s to get through the countdown; mem stays null if the stage
    // reached is not the memorization window.
    explicit MemRun(int cards = 1, int system = 1, bool timer = true, QSize screen = QSize(1280, 800))
    {
        f.start(screen);
        f.clickCategory(SpeedCards);
        control<QComboBox>(f.main(), "comSet01")->setCurrentIndex(cards - 1);
        (system == 1 ? control<QRadioButton>(f.main(), "optSet01") : control<QRadioButton>(f.main(), "optSet02"))
            ->setChecked(true);
        // Index 0 of comSet02 shows the timer and index 1 hides it; firstGroupAndSymbolSystem
        // checks that the clock stays blank with it off.
        control<QComboBox>(f.main(), "comSet02")->setCurrentIndex(timer ? 0 : 1);
        ProgramFixture::clickButton(control<SkinButton>(f.main(), "btnControl02"));
        f.advance(60.01);
        mem = qobject_cast<frmSpeedCards_Mem *>(f.stage());
    }

    // Sets the stage time to e seconds and lets the clock tick once.
    void at(double e) { f.stageTimeIs(mem, e); }

    // The memTime attribute as stored: at most two decimals with trailing zeros dropped, so 42.004
    // gives "42", 50.5 gives "50.5" and 87.456 gives "87.46".
    QString memTime() const { return questionElement(SpeedCards).attribute(attr::memTime); }
    // Card code dealt at a position, read back from the question document the stage filled.
    int dealt(int position) const
    {
        return item(questionElement(SpeedCards), items::Kart, position).attribute(attr::soru).toInt();
    }
};


// Reads one pixel of a strip tile, 12 from its right edge and 10 below its middle, clear of its
// drawing, so the current look can be told from the normal one.
QColor tileBackground(frmSpeedCards_Mem *mem, int position)
{
    // A point of the tile away from its number, symbol and rank.
    const QImage &img = control<ImageControl>(mem, QStringLiteral("imgKucukKart%1").arg(position - 1))->picture();
    return img.pixelColor(img.width() - 12, img.height() / 2 + 10);
}

// Numbers on the big cards' labels, left to right; an empty label reads as 0, so the short last
// group of three shows {52, 0, 0}.
QList<int> shownNumbers(frmSpeedCards_Mem *mem)
{
    QList<int> l;
    for (int i = 0; i < mem->cardsPerView(); ++i) {
        const QLabel *label = control<QLabel>(mem, QStringLiteral("lbKartNo%1").arg(i));
        l << (label->text().isEmpty() ? 0 : label->text().toInt());
    }
    return l;
}

} // namespace

class TestSpeedCardsMem : public QObject {
    Q_OBJECT
private slots:
    // earlyFinish switches to a comma; resetting after every test function keeps the others on the
    // point.
    void cleanup() { setDecimalSeparator(QStringLiteral(".")); }

    // ------------------------------------------------------------- layout
    void layout_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<int>("cards");
        QTest::addColumn<QRect>("strip");
        QTest::addColumn<QSize>("tile");
        QTest::addColumn<QList<int>>("cardLefts");
        QTest::addColumn<int>("cardTop");
        QTest::addColumn<QPoint>("prev");
        QTest::addColumn<QPoint>("next");
        QTest::addColumn<QPoint>("finish");
        QTest::addColumn<QPoint>("back");

        const QSize big(1280, 800);
        // At 1280 x 800 the strip is the same whatever the number of cards shown.
        const QRect strip(23, 369, 1234, 384);
        // Big cards are 169 wide and 238 apart around the window's middle: one card at 556, two at
        // 436 and 674, three at 318, 556 and 794.
        QTest::newRow("one card") << big << 1 << strip << QSize(94, 96) << QList<int>{556} << 92
                                  << QPoint(406, 289) << QPoint(735, 289) << QPoint(1120, 122) << QPoint(1120, 60);
        QTest::newRow("two cards") << big << 2 << strip << QSize(94, 96) << QList<int>{436, 674} << 92
                                   << QPoint(286, 289) << QPoint(853, 289) << QPoint(1120, 122) << QPoint(1120, 60);
        QTest::newRow("three cards") << big << 3 << strip << QSize(94, 96) << QList<int>{318, 556, 794} << 92
                                     << QPoint(168, 289) << QPoint(973, 289) << QPoint(1120, 122) << QPoint(1120, 60);
        // 24.5 goes to the even 24.
        QTest::newRow("1024 x 768") << QSize(1024, 768) << 1 << QRect(24, 365, 975, 356) << QSize(75, 89)
                                    << QList<int>{428} << 90 << QPoint(278, 287) << QPoint(607, 287)
                                    << QPoint(864, 120) << QPoint(864, 58);
    }
    void layout()
    {
        QFETCH(QSize, screen);
        QFETCH(int, cards);
        QFETCH(QRect, strip);
        QFETCH(QSize, tile);
        QFETCH(QList<int>, cardLefts);
        QFETCH(int, cardTop);
        QFETCH(QPoint, prev);
        QFETCH(QPoint, next);
        QFETCH(QPoint, finish);
        QFETCH(QPoint, back);
        MemRun run(cards, 1, true, screen);
        QPointer<frmSpeedCards_Mem> mem = run.mem;
        QVERIFY(mem);
        // The window is the screen less 25 pixels of height.
        QCOMPARE(mem->size(), screen - QSize(0, 25));
        QCOMPARE(control<PictureBox>(mem, "picAcilanKartlar")->geometry(), strip);
        QCOMPARE(QSize(mem->stripTileWidth(), mem->stripTileHeight()), tile);
        QCOMPARE(control<ImageControl>(mem, "imgKucukKart0")->size(), tile);
        // The 52 tiles lie 13 across and 4 down, centred in the strip's width from its top: at
        // 1280, (1234 + 13 × 94) / 2 − 1 = 1227 and 4 × 96 − 1 = 383, the strip's last row.
        QCOMPARE(control<ImageControl>(mem, "imgKucukKart51")->geometry().bottomRight(),
                 QPoint((strip.width() + 13 * tile.width()) / 2 - 1, 4 * tile.height() - 1));
        // The anchored pattern counts only imgBuyukKart followed by digits, so exactly one big
        // card exists per card shown.
        QCOMPARE(mem->findChildren<ImageControl *>(QRegularExpression(QStringLiteral("^imgBuyukKart\\d+$"))).size(),
                 cards);
        for (int i = 0; i < cards; ++i) {
            QCOMPARE(control<ImageControl>(mem, QStringLiteral("imgBuyukKart%1").arg(i))->geometry(),
                     QRect(cardLefts[i], cardTop, 169, 267));
            // The number sits in the 48 pixels ending 6 before its card.
            QCOMPARE(control<QLabel>(mem, QStringLiteral("lbKartNo%1").arg(i))->geometry(),
                     QRect(cardLefts[i] - 54, cardTop + 111, 48, 45));
        }
        QCOMPARE(control<SkinButton>(mem, "btnPrev")->pos(), prev);
        QCOMPARE(control<SkinButton>(mem, "btnNext")->pos(), next);
        QCOMPARE(mem->btnFinish()->geometry(), QRect(finish, QSize(140, 50)));
        QCOMPARE(mem->btnBack()->geometry(), QRect(back, QSize(140, 50)));
        // The clock panel is centred at the top: at 1280, (1280 − 162) / 2 = 559.
        QCOMPARE(mem->clockPanel()->geometry(), QRect((screen.width() - 162) / 2, 0, 162, 81));
        // The big card is cut 1:1 from card sheet 1.
        QCOMPARE(control<ImageControl>(mem, "imgBuyukKart0")->picture(),
                 pictures::picture("cards1.png").copy(skin::cardCell(run.dealt(1))));
    }

    // System 2 takes the big cards from cards2.png where layout uses cards1.png, and with the
    // timer off the clock stays blank even at 30 s.
    void firstGroupAndSymbolSystem()
    {
        // Three cards, symbol system 2, timer off.
        MemRun run(3, 2, false);
        QPointer<frmSpeedCards_Mem> mem = run.mem;
        QVERIFY(mem);
        QCOMPARE(shownNumbers(mem), (QList<int>{1, 2, 3}));
        QVERIFY(control<SkinButton>(mem, "btnPrev")->isHidden());
        QVERIFY(!control<SkinButton>(mem, "btnNext")->isHidden());
        QVERIFY(clockShows(mem, QString()));
        for (int i = 0; i < 3; ++i)
            QCOMPARE(control<ImageControl>(mem, QStringLiteral("imgBuyukKart%1").arg(i))->picture(),
                     pictures::picture("cards2.png").copy(skin::cardCell(run.dealt(i + 1))));
        // Tiles of the group on screen carry the current look and tag "1".
        for (int p = 1; p <= 3; ++p) {
            QCOMPARE(tileBackground(mem, p), QColor::fromRgb(skin::tileCurrentRgb));
            QCOMPARE(control<ImageControl>(mem, QStringLiteral("imgKucukKart%1").arg(p - 1))->tag(),
                     QStringLiteral("1"));
        }
        // An unopened tile has the normal look like a seen one; only its empty tag tells them
        // apart.
        QCOMPARE(tileBackground(mem, 4), QColor::fromRgb(skin::tileNormalRgb));
        QCOMPARE(control<ImageControl>(mem, "imgKucukKart3")->tag(), QString());
        run.at(30);
        QVERIFY(clockShows(mem, QString()));
    }

    // ------------------------------------------------------------- paging
    void paging_data()
    {
        QTest::addColumn<int>("cards");
        QTest::addColumn<QList<int>>("lastGroup");
        QTest::addColumn<int>("groups");
        // Groups are 52 / cards rounded up: 52, 26, and 18 for three at a time, whose last group
        // holds only card 52.
        QTest::newRow("one") << 1 << QList<int>{52} << 52;
        QTest::newRow("two") << 2 << QList<int>{51, 52} << 26;
        QTest::newRow("three") << 3 << QList<int>{52, 0, 0} << 18;
    }
    void paging()
    {
        QFETCH(int, cards);
        QFETCH(QList<int>, lastGroup);
        QFETCH(int, groups);
        MemRun run(cards);
        QPointer<frmSpeedCards_Mem> mem = run.mem;
        QVERIFY(mem);
        // Counts the groups shown, starting with the first one already on screen.
        int shown = 1;
        while (!control<SkinButton>(mem, "btnNext")->isHidden()) {
            // lastCardSeen stays false until the group holding card 52 has been shown.
            QVERIFY(!mem->lastCardSeen());
            ProgramFixture::clickButton(control<SkinButton>(mem, "btnNext"));
            ++shown;
            QVERIFY(!control<SkinButton>(mem, "btnPrev")->isHidden());
        }
        QCOMPARE(shown, groups);
        QCOMPARE(shownNumbers(mem), lastGroup);
        QVERIFY(mem->lastCardSeen());
        // Past the end nothing moves: neither the key nor the left button.
        const int last = mem->firstShownCard();
        QTest::keyClick(mem, Qt::Key_Right);
        QTest::mouseClick(control<ImageControl>(mem, "imgBuyukKart0"), Qt::LeftButton);
        QCOMPARE(mem->firstShownCard(), last);
        // Back to the start by key and right button; the end stays seen.
        QTest::keyClick(mem, Qt::Key_Left);
        // Left goes back one whole group, e.g. from 52 to 49 with three at a time.
        QCOMPARE(mem->firstShownCard(), last - cards);
        // (The press pages; each press is released again, as a hand does, so
        // no button stays held for the tests that follow.)
        while (!control<SkinButton>(mem, "btnPrev")->isHidden())
            QTest::mouseClick(control<ImageControl>(mem, "imgBuyukKart0"), Qt::RightButton);
        QCOMPARE(mem->firstShownCard(), 1);
        // On the first group neither the right button nor Left moves further.
        QTest::mouseClick(control<ImageControl>(mem, "imgBuyukKart0"), Qt::RightButton);
        QTest::keyClick(mem, Qt::Key_Left);
        QCOMPARE(mem->firstShownCard(), 1);
        QVERIFY(mem->lastCardSeen());
        // Every tile has been opened; the ones left are in the seen look.
        QCOMPARE(tileBackground(mem, 52), QColor::fromRgb(skin::tileNormalRgb));
        QCOMPARE(control<ImageControl>(mem, "imgKucukKart51")->tag(), QStringLiteral("1"));
        QCOMPARE(tileBackground(mem, 1), QColor::fromRgb(skin::tileCurrentRgb));
    }

    // Clicks with a pointer that does not move between them (a touchpad's
    // taps): each one acts, on NEXT and then on PREVIOUS.
    void stillPointerClicks()
    {
        MemRun run(2);
        QPointer<frmSpeedCards_Mem> mem = run.mem;
        QVERIFY(mem);
        const QPoint onNext(70, 25);
        QTest::mouseMove(mem, QPoint(5, 5)); // from elsewhere on the window
        QTest::mouseMove(control<SkinButton>(mem, "btnNext"), onNext); // the pointer goes there and stays
        // Five clicks with two at a time: 1 → 3 → 5 → 7 → 9 → 11.
        for (int i = 0; i < 5; ++i)
            QTest::mouseClick(control<SkinButton>(mem, "btnNext"), Qt::LeftButton, Qt::NoModifier, onNext);
        QCOMPARE(mem->firstShownCard(), 11);
        QCOMPARE(shownNumbers(mem), (QList<int>{11, 12}));
        // The pointer never left NEXT, so its hover flag is still set after the clicks.
        QVERIFY(control<SkinButton>(mem, "btnNext")->hoverFlag());
        const QPoint onPrev(70, 25);
        QTest::mouseMove(control<SkinButton>(mem, "btnPrev"), onPrev);
        // Three clicks back: 11 → 9 → 7 → 5.
        for (int i = 0; i < 3; ++i)
            QTest::mouseClick(control<SkinButton>(mem, "btnPrev"), Qt::LeftButton, Qt::NoModifier, onPrev);
        QCOMPARE(mem->firstShownCard(), 5);
        // PREVIOUS disappears on the first group: the click that gets there is
        // the last one it takes.
        for (int i = 0; i < 3; ++i)
            QTest::mouseClick(control<SkinButton>(mem, "btnPrev"), Qt::LeftButton, Qt::NoModifier, onPrev);
        QCOMPARE(mem->firstShownCard(), 1);
        QVERIFY(control<SkinButton>(mem, "btnPrev")->isHidden());
        // Hiding PREVIOUS under the pointer also clears its hover flag.
        QVERIFY(!control<SkinButton>(mem, "btnPrev")->hoverFlag());
    }

    void tileClicks_data()
    {
        QTest::addColumn<int>("cards");
        QTest::addColumn<int>("firstShown");
        // Clicking tile 50 shows the group holding card 50, which starts at 49 in threes (49–51)
        // and twos (49–50) and at 50 one at a time.
        QTest::newRow("three at a time: 49 to 51") << 3 << 49;
        QTest::newRow("two at a time: 49 to 50") << 2 << 49;
        QTest::newRow("one at a time: 50") << 1 << 50;
    }
    void tileClicks()
    {
        QFETCH(int, cards);
        QFETCH(int, firstShown);
        MemRun run(cards);
        QPointer<frmSpeedCards_Mem> mem = run.mem;
        QVERIFY(mem);
        // An unopened tile does nothing.
        QTest::mouseClick(control<ImageControl>(mem, "imgKucukKart49"), Qt::LeftButton);
        QCOMPARE(mem->firstShownCard(), 1);
        // Right pages to the end so that every tile, tile 50 included, has been opened.
        while (!control<SkinButton>(mem, "btnNext")->isHidden())
            QTest::keyClick(mem, Qt::Key_Right);
        QTest::mouseClick(control<ImageControl>(mem, "imgKucukKart49"), Qt::LeftButton);
        QCOMPARE(mem->firstShownCard(), firstShown);
        QCOMPARE(control<QLabel>(mem, "lbKartNo0")->text(), QString::number(firstShown));
        // A tile of the group on screen shows the same group, still current.
        QTest::mouseClick(control<ImageControl>(mem, QStringLiteral("imgKucukKart%1").arg(firstShown - 1)),
                          Qt::LeftButton);
        QCOMPARE(mem->firstShownCard(), firstShown);
        QCOMPARE(tileBackground(mem, firstShown), QColor::fromRgb(skin::tileCurrentRgb));
        // The last group, left behind, is in the seen look.
        QCOMPARE(tileBackground(mem, 52), QColor::fromRgb(skin::tileNormalRgb));
        QCOMPARE(control<ImageControl>(mem, "imgKucukKart51")->tag(), QStringLiteral("1"));
    }

    void aNewSizeKeepsWhatWasOpened()
    {
        MemRun run(3);
        QPointer<frmSpeedCards_Mem> mem = run.mem;
        QVERIFY(mem);
        // Three NEXT clicks with three at a time leave cards 10 to 12 on screen.
        for (int i = 0; i < 3; ++i)
            ProgramFixture::clickButton(control<SkinButton>(mem, "btnNext"));
        run.f.main()->resize(1024, 768);
        ProgramFixture::settle();
        // The strip and tile sizes of the 1024 x 768 row in layout_data now apply to the window
        // already open.
        QCOMPARE(control<PictureBox>(mem, "picAcilanKartlar")->geometry(), QRect(24, 365, 975, 356));
        QCOMPARE(control<ImageControl>(mem, "imgKucukKart0")->size(), QSize(75, 89));
        // The relayout keeps the looks: tile 1 seen, tile 10 current, and tile 13 still unopened
        // with an empty tag.
        QCOMPARE(tileBackground(mem, 1), QColor::fromRgb(skin::tileNormalRgb));
        QCOMPARE(control<ImageControl>(mem, "imgKucukKart0")->tag(), QStringLiteral("1"));
        QCOMPARE(tileBackground(mem, 10), QColor::fromRgb(skin::tileCurrentRgb));
        QCOMPARE(control<ImageControl>(mem, "imgKucukKart12")->tag(), QString());
        QCOMPARE(shownNumbers(mem), (QList<int>{10, 11, 12}));
        // After an early finish the notice keeps its frame through a new layout.
        ProgramFixture::answerNextBox(BoxAnswer::Yes);
        ProgramFixture::clickButton(mem->btnFinish());
        run.f.main()->resize(1280, 800);
        ProgramFixture::settle();
        const QRect notice = control<CellGrid>(mem, "gAciklama")->geometry();
        // Compares 10 × 10 pixels starting 4 up and left of the notice with the skin's top-left
        // frame corner.
        QCOMPARE(mem->persistentImage().copy(notice.x() - 4, notice.y() - 4, 10, 10),
                 pictures::skinSheet().copy(skin::panelFrameTopLeft));
    }

    void enterFinishesOnlyAfterTheLastCard()
    {
        MemRun run(2);
        QPointer<frmSpeedCards_Mem> mem = run.mem;
        QVERIFY(mem);
        // Before card 52 has been seen, Enter neither finishes nor opens a box.
        run.at(10);
        QTest::keyClick(mem, Qt::Key_Return);
        QVERIFY(!mem->finishedEarly());
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        while (!control<SkinButton>(mem, "btnNext")->isHidden())
            ProgramFixture::clickButton(control<SkinButton>(mem, "btnNext"));
        run.at(42.004);
        ProgramFixture::answerNextBox(BoxAnswer::Yes);
        QTest::keyClick(mem, Qt::Key_Enter); // the keypad's Enter counts the same
        QVERIFY(mem->finishedEarly());
        // 42.004 s is stored as "42".
        QCOMPARE(run.memTime(), QStringLiteral("42"));
        // Enter again after the early finish: a later time is stored.
        run.at(50.5);
        ProgramFixture::answerNextBox(BoxAnswer::Yes);
        QTest::keyClick(mem, Qt::Key_Return);
        QCOMPARE(run.memTime(), QStringLiteral("50.5"));
        // Finishing early, even twice, does not end the stage.
        QVERIFY(!mem->stageEnded());
    }

    // --------------------------------------------------------------- clock
    void clock()
    {
        MemRun run;
        QPointer<frmSpeedCards_Mem> mem = run.mem;
        QVERIFY(mem);
        QVERIFY(clockShows(mem, "00:00"));
        // A negative stage time shows 00:00.
        run.at(-0.2);
        QVERIFY(clockShows(mem, "00:00"));
        // Seconds round half up: 59.49 shows 00:59, 59.5 shows 01:00.
        run.at(59.49);
        QVERIFY(clockShows(mem, "00:59"));
        run.at(59.5);
        QVERIFY(clockShows(mem, "01:00"));
        // 299.5 already shows 05:00, but the stage only ends at 300.
        run.at(299.5);
        QVERIFY(clockShows(mem, "05:00"));
        QVERIFY(!mem->stageEnded());
        run.at(300);
        // By then the window may already be deleted or only marked ended.
        QVERIFY(!run.mem || run.mem->stageEnded());
        // Time-up stores 300 as the memorization time and moves to the recall screen.
        QCOMPARE(run.memTime(), QStringLiteral("300"));
        QCOMPARE(app().currentScreen, int(RecallScreen));
        QVERIFY(qobject_cast<frmSpeedCards_Rec *>(run.f.stage()));
        // Five more seconds leave exactly one recall window open, so later ticks open no second
        // one.
        run.f.advance(5);
        QCOMPARE(run.f.openStageWindows<frmSpeedCards_Rec>(), 1);
    }

    // --------------------------------------------------------- early finish
    void earlyFinish_data()
    {
        QTest::addColumn<QString>("separator");
        QTest::addColumn<bool>("timer");
        QTest::addColumn<QString>("stored");
        // 87.456 s is stored rounded to two decimals with the separator in use.
        QTest::newRow("point") << "." << true << "87.46";
        QTest::newRow("comma, timer off") << "," << false << "87,46";
    }
    void earlyFinish()
    {
        QFETCH(QString, separator);
        QFETCH(bool, timer);
        QFETCH(QString, stored);
        MemRun run(1, 1, timer);
        // The separator is set only after the run reaches memorization, so it applies to the
        // stored time and what is shown afterwards.
        setDecimalSeparator(separator);
        QPointer<frmSpeedCards_Mem> mem = run.mem;
        QVERIFY(mem);
        run.at(87.456);
        ProgramFixture::answerNextBox(BoxAnswer::Yes);
        ProgramFixture::clickButton(mem->btnFinish());
        QCOMPARE(run.memTime(), stored);
        // The early finish keeps the stage and its clock running.
        QVERIFY(mem->finishedEarly());
        QVERIFY(!mem->stageEnded());
        QVERIFY(mem->clockRunning());
        // Every memorization control is hidden; the notice and the button to recall take their
        // place.
        for (QWidget *w : {control<QWidget>(mem, "picAcilanKartlar"), control<QWidget>(mem, "btnPrev"),
                           control<QWidget>(mem, "btnNext"), static_cast<QWidget *>(mem->btnBack()),
                           static_cast<QWidget *>(mem->btnFinish()), control<QWidget>(mem, "imgBuyukKart0"),
                           control<QWidget>(mem, "lbKartNo0")})
            QVERIFY(w->isHidden());
        QVERIFY(!control<CellGrid>(mem, "gAciklama")->isHidden());
        QVERIFY(!mem->btnCevabaGec()->isHidden());
        // The notice: 700 wide, its height from its rows, centred with the button.
        const QRect notice = control<CellGrid>(mem, "gAciklama")->geometry();
        QCOMPARE(notice.width(), 700);
        QCOMPARE(notice.height(), mem->noticeHeight());
        QVERIFY(mem->noticeHeight() > 100);
        // The button is 500 wide, centred at (1280 − 500) / 2 = 390, and starts 51 below the
        // notice's bottom edge.
        QCOMPARE(mem->btnCevabaGec()->geometry(), QRect(390, notice.bottom() + 51, 500, 50));
        QCOMPARE(control<CellGrid>(mem, "gAciklama")->textMatrix(1, 1), getLanguageText("Aciklama12"));
        // Its frame: the skin's top-left frame corner 4 pixels up and left.
        const QImage frame = pictures::skinSheet().copy(skin::panelFrameTopLeft);
        QCOMPARE(mem->persistentImage().copy(notice.x() - 4, notice.y() - 4, 10, 10), frame);
        // The clock runs on and is shown from the next tick, timer or not.
        run.at(120.2);
        QVERIFY(clockShows(mem, "02:00"));
        // At 5:00 the recall stage opens, keeping the stored time.
        run.at(300);
        QVERIFY(!run.mem || run.mem->stageEnded());
        QCOMPARE(run.memTime(), stored);
        QVERIFY(qobject_cast<frmSpeedCards_Rec *>(run.f.stage()));
    }

    void newRunNewDeck()
    {
        MemRun run;
        QVERIFY(run.mem);
        QList<int> first;
        for (int p = 1; p <= 52; ++p)
            first << run.dealt(p);
        // BACK answered Yes returns to the settings, where START deals again and the countdown is
        // advanced as before.
        ProgramFixture::answerNextBox(BoxAnswer::Yes);
        ProgramFixture::clickButton(run.mem->btnBack());
        ProgramFixture::clickButton(control<SkinButton>(run.f.main(), "btnControl02"));
        run.f.advance(60.01);
        QList<int> second;
        for (int p = 1; p <= 52; ++p)
            second << run.dealt(p);
        // The second deal is in another order but, sorted, holds the same 52 cards as the first.
        QVERIFY(second != first);
        std::sort(second.begin(), second.end());
        std::sort(first.begin(), first.end());
        QCOMPARE(second, first);
    }
};

QTEST_MAIN(TestSpeedCardsMem)
#include "test_speed_cards_mem.moc"
