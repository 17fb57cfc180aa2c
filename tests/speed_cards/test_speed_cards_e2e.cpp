// Speed Cards from start to finish on the real main window, with synthesized
// mouse and key input, a manual clock and a seeded random source: the start
// screen, the settings, the countdown, memorization, recall by clicks and by
// drags, the results and back to the settings.

#include "TestSupport.h"

#include "core/Documents.h"
#include "core/QuestionNames.h"
#include "kit/MessageBoxes.h"
#include "categories/speed_cards/model/SpeedCardsModel.h"
#include "categories/speed_cards/ui/frmSpeedCards_Fin.h"
#include "categories/speed_cards/ui/frmSpeedCards_Mem.h"
#include "categories/speed_cards/ui/frmSpeedCards_Rec.h"
#include "kit/CellGrid.h"

#include <QComboBox>
#include <QLabel>
#include <QRadioButton>

using namespace tav;
using namespace tav::test;
using namespace tav::speedcards;

namespace {

int dealt(int position)
{
    return item(questionElement(SpeedCards), items::Kart, position).attribute(attr::soru).toInt();
}

QString cevap(int position)
{
    return item(questionElement(SpeedCards), items::Kart, position).attribute(attr::cevap);
}

// Settings screen of Speed Cards: cards at a time, symbol system, 5 seconds
// of concentration; START; the countdown runs out.
frmSpeedCards_Mem *startMemorization(ProgramFixture &f, int cards, bool systemTwo)
{
    f.clickCategory(SpeedCards);
    if (app().currentScreen != SettingsScreen)
        return nullptr;
    control<QComboBox>(f.main(), "comSet01")->setCurrentIndex(cards - 1);
    QTest::mouseClick(systemTwo ? control<QRadioButton>(f.main(), "optSet02")
                                : control<QRadioButton>(f.main(), "optSet01"),
                      Qt::LeftButton);
    control<QComboBox>(f.main(), "comSet03")->setCurrentIndex(control<QComboBox>(f.main(), "comSet03")->findText("5"));
    ProgramFixture::clickButton(control<SkinButton>(f.main(), "btnControl02"));
    if (app().currentScreen != CountdownScreen)
        return nullptr;
    f.advance(4.0);
    if (app().currentScreen != CountdownScreen)
        return nullptr;
    f.advance(1.01);
    return qobject_cast<frmSpeedCards_Mem *>(f.stage());
}

// Drags list card `code` onto slot `position` with the left button.
void dragCard(frmSpeedCards_Rec *rec, int code, int position)
{
    ImageControl *card = control<ImageControl>(rec, QStringLiteral("imgListe%1").arg(listIndexOfCard(code)));
    const QRect slot = control<ImageControl>(rec, QStringLiteral("imgCevap%1").arg(position - 1))
                           ->geometry()
                           .translated(control<PictureBox>(rec, "picCevaplarAlt")->pos());
    const QPoint over = card->mapFrom(rec, slot.center() + QPoint(10, 3));
    QTest::mousePress(card, Qt::LeftButton, {}, QPoint(40, 22));
    QTest::mouseMove(card, QPoint(40, 5));
    QTest::mouseMove(card, QPoint(-300, 30));
    QTest::mouseMove(card, over);
    QTest::mouseRelease(card, Qt::LeftButton, {}, over);
}

void clickCard(frmSpeedCards_Rec *rec, int code)
{
    QTest::mouseClick(control<ImageControl>(rec, QStringLiteral("imgListe%1").arg(listIndexOfCard(code))),
                      Qt::LeftButton, {}, QPoint(50, 24));
}

} // namespace

class TestSpeedCardsE2E : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { frmSpeedCards_Rec::setFlightDuration(0.01); }

    void fullRunWithMistakes()
    {
        ProgramFixture f(2024);
        f.start();
        QVERIFY(f.main());

        // --- settings, countdown, memorization: two cards, A/J/Q/K, clock shown.
        QPointer<frmSpeedCards_Mem> mem = startMemorization(f, 2, true);
        QVERIFY(mem);
        QCOMPARE(setting(SpeedCards, 1), QStringLiteral("2"));
        QCOMPARE(setting(SpeedCards, 2), QStringLiteral("2"));
        QCOMPARE(mem->cardsPerView(), 2);
        QCOMPARE(control<QLabel>(mem, "lbKartNo0")->text(), QStringLiteral("1"));
        QList<int> deck;
        for (int p = 1; p <= 52; ++p)
            deck << dealt(p);
        {
            QList<int> sorted = deck;
            std::sort(sorted.begin(), sorted.end());
            for (int i = 0; i < 52; ++i)
                QCOMPARE(sorted[i], i + 1);
        }
        // Page through by NEXT, the Right key and the left button on a card.
        f.stageTimeIs(10);
        for (int i = 0; i < 8; ++i)
            ProgramFixture::clickButton(control<SkinButton>(mem, "btnNext"));
        for (int i = 0; i < 8; ++i)
            QTest::keyClick(mem, Qt::Key_Right);
        QCOMPARE(mem->firstShownCard(), 33);
        f.stageTimeIs(40);
        for (int i = 0; i < 9; ++i)
            QTest::mouseClick(control<ImageControl>(mem, "imgBuyukKart1"), Qt::LeftButton); // pages on the press
        QCOMPARE(mem->firstShownCard(), 51);
        QVERIFY(control<SkinButton>(mem, "btnNext")->isHidden());
        QVERIFY(mem->lastCardSeen());
        // Back to an earlier group through its tile, then on again.
        QTest::mouseClick(control<ImageControl>(mem, "imgKucukKart4"), Qt::LeftButton);
        QCOMPARE(mem->firstShownCard(), 5);
        QTest::keyClick(mem, Qt::Key_Left);
        QCOMPARE(mem->firstShownCard(), 3);
        // Enter finishes once the last card was seen: Yes at 61.234 s.
        f.stageTimeIs(61.234);
        ProgramFixture::answerNextBox(BoxAnswer::Yes);
        QTest::keyClick(mem, Qt::Key_Return);
        QCOMPARE(questionElement(SpeedCards).attribute(attr::memTime), QStringLiteral("61.23"));
        QVERIFY(!control<CellGrid>(mem, "gAciklama")->isHidden());
        f.stageTimeIs(70);
        ProgramFixture::clickButton(mem->btnCevabaGec());
        ProgramFixture::settle();
        QVERIFY(!mem); // the ended window is gone

        // --- recall.
        QPointer<frmSpeedCards_Rec> rec = qobject_cast<frmSpeedCards_Rec *>(f.stage());
        QVERIFY(rec);
        QCOMPARE(app().currentScreen, int(RecallScreen));
        QCOMPARE(rec->cursorSlot(), 1);
        // 1 to 30 by clicks, with one mistake taken back on the way.
        for (int p = 1; p <= 30; ++p) {
            if (p == 12) {
                clickCard(rec, deck[20]); // the wrong card...
                QCOMPARE(rec->slotTag(11), QString::number(deck[20]));
                QTest::mouseClick(control<ImageControl>(rec, "imgCevap11"), Qt::LeftButton); // ...taken back
                QCOMPARE(rec->slotTag(11), QString());
            }
            clickCard(rec, deck[p - 1]);
        }
        QCOMPARE(rec->cursorSlot(), 31);
        // 52 down to 31 by drags, 41 and 42 swapped, 51 left to "?".
        for (int p = 52; p >= 31; --p) {
            if (p == 51)
                continue;
            const int code = p == 41 ? deck[41] : p == 42 ? deck[40] : deck[p - 1];
            dragCard(rec, code, p);
            QCOMPARE(rec->slotTag(p - 1), QString::number(code));
            QVERIFY(!rec->dragging());
        }
        QCOMPARE(rec->cursorSlot(), 51);
        QTest::mouseClick(control<ImageControl>(rec, "imgBos"), Qt::LeftButton);
        // The last empty slot took a "?": it is cleared and is the cursor again.
        QCOMPARE(rec->slotTag(50), QString());
        QCOMPARE(rec->cursorSlot(), 51);
        // A drop on a filled slot is refused.
        dragCard(rec, deck[50], 7);
        QCOMPARE(rec->slotTag(6), QString::number(deck[6]));
        QVERIFY(!control<ImageControl>(rec, QStringLiteral("imgListe%1").arg(listIndexOfCard(deck[50])))->isHidden());

        // FINISH, Yes at 187.344 s.
        f.stageTimeIs(187.344);
        ProgramFixture::answerNextBox(BoxAnswer::Yes);
        ProgramFixture::clickButton(rec->btnFinish());
        ProgramFixture::settle();
        QCOMPARE(questionElement(SpeedCards).attribute(attr::recTime), QStringLiteral("187.34"));
        for (int p = 1; p <= 52; ++p) {
            const QString want = p == 51 ? QString()
                                 : p == 41 ? QString::number(deck[41])
                                 : p == 42 ? QString::number(deck[40])
                                           : QString::number(deck[p - 1]);
            QCOMPARE(cevap(p), want);
        }

        // --- results: 40 right before the first mismatch.
        QPointer<frmSpeedCards_Fin> fin = qobject_cast<frmSpeedCards_Fin *>(f.stage());
        QVERIFY(fin);
        QVERIFY(!rec);
        QCOMPARE(app().currentScreen, int(ResultsScreen));
        QCOMPARE(fin->score().correctRun, 40);
        QCOMPARE(control<CellGrid>(fin, "gScore")->textMatrix(2, 0), QStringLiteral("76.92"));
        QCOMPARE(control<CellGrid>(fin, "gScore")->textMatrix(1, 2), QStringLiteral("61.23"));
        QCOMPARE(control<CellGrid>(fin, "gScore")->textMatrix(2, 2), QStringLiteral("187.34"));
        QCOMPARE(control<CellGrid>(fin, "gScore")->textMatrix(3, 2), QStringLiteral("40"));
        int ticks = 0;
        for (int p = 1; p <= 52; ++p)
            ticks += control<CellGrid>(fin, "gSonuclar")->textMatrix((p - 1) % 13 + 1, 5 * ((p - 1) / 13) + 3)
                     == QLatin1String(" ");
        QCOMPARE(ticks, 49);
        ProgramFixture::clickButton(fin->btnFinish());
        ProgramFixture::settle();
        QCOMPARE(app().currentScreen, int(SettingsScreen));
        QCOMPARE(f.stage(), nullptr);
        QVERIFY(!fin);
    }

    void perfectRunByDrags()
    {
        ProgramFixture f(77);
        f.start();
        QPointer<frmSpeedCards_Mem> mem = startMemorization(f, 3, false);
        QVERIFY(mem);
        while (!control<SkinButton>(mem, "btnNext")->isHidden())
            ProgramFixture::clickButton(control<SkinButton>(mem, "btnNext"));
        f.stageTimeIs(47.13);
        ProgramFixture::answerNextBox(BoxAnswer::Yes);
        ProgramFixture::clickButton(mem->btnFinish());
        QCOMPARE(questionElement(SpeedCards).attribute(attr::memTime), QStringLiteral("47.13"));
        ProgramFixture::clickButton(mem->btnCevabaGec());
        ProgramFixture::settle();
        QPointer<frmSpeedCards_Rec> rec = qobject_cast<frmSpeedCards_Rec *>(f.stage());
        QVERIFY(rec);
        for (int p = 1; p <= 52; ++p)
            dragCard(rec, dealt(p), p);
        QVERIFY(control<QWidget>(rec, "pBosAlt")->isHidden());
        QCOMPARE(rec->cursorSlot(), 0);
        // Time up: the answers are stored by the clock.
        f.stageTimeIs(300);
        QCOMPARE(questionElement(SpeedCards).attribute(attr::recTime), QStringLiteral("300"));
        QPointer<frmSpeedCards_Fin> fin = qobject_cast<frmSpeedCards_Fin *>(f.stage());
        QVERIFY(fin);
        QCOMPARE(fin->score().correctRun, 52);
        QCOMPARE(control<CellGrid>(fin, "gScore")->textMatrix(2, 0), QStringLiteral("636.54"));
        QCOMPARE(control<CellGrid>(fin, "gSonuclar")->textMatrix(1, 2), rankText(dealt(1), 1));
        QCOMPARE(control<CellGrid>(fin, "gSonuclar")->textMatrix(13, 17), rankText(dealt(52), 1));
    }
};

QTEST_MAIN(TestSpeedCardsE2E)
#include "test_speed_cards_e2e.moc"
