// The Speed Cards recall window on the real main window: the board's layout,
// placing cards and question marks by click and by drag, taking them back,
// the cursor slot, the flight, and the finish with its stored answers.

#include "TestSupport.h"

#include "core/Documents.h"
#include "core/QuestionNames.h"
#include "kit/MessageBoxes.h"
#include "categories/speed_cards/model/SpeedCardsModel.h"
#include "categories/speed_cards/ui/frmSpeedCards_Fin.h"
#include "categories/speed_cards/ui/frmSpeedCards_Rec.h"
#include "platform/NumberText.h"
#include "platform/ui/Pictures.h"

#include <QGuiApplication>
#include <QPainter>

#include <algorithm>

using namespace tav;
using namespace tav::test;
using namespace tav::speedcards;

namespace {

// The program with a freshly dealt deck, opened on the recall screen.
struct RecRun {
    ProgramFixture f;
    QPointer<frmSpeedCards_Rec> rec;

    explicit RecRun(QSize screen = QSize(1280, 800), bool activate = true, int symbolSystem = 0)
    {
        frmSpeedCards_Rec::setFlightDuration(0);
        f.start(screen);
        f.clickCategory(SpeedCards);
        if (symbolSystem)
            settingsElement(SpeedCards).setAttribute("set02", QString::number(symbolSystem));
        generateQuestions(questionElement(SpeedCards));
        f.main()->ekranObjeleriGizle();
        app().currentScreen = RecallScreen;
        f.main()->ekranObjeleriAyarla();
        rec = qobject_cast<frmSpeedCards_Rec *>(f.stage());
        if (activate)
            ProgramFixture::settle();
    }
    ~RecRun() { frmSpeedCards_Rec::setFlightDuration(0.2); }

    void at(double e) { f.stageTimeIs(rec, e); }

    int dealt(int position) const
    {
        return item(questionElement(SpeedCards), items::Kart, position).attribute(attr::soru).toInt();
    }
    QString cevap(int position) const
    {
        return item(questionElement(SpeedCards), items::Kart, position).attribute(attr::cevap);
    }
    ImageControl *card(int code) const
    {
        return control<ImageControl>(rec, QStringLiteral("imgListe%1").arg(listIndexOfCard(code)));
    }
    ImageControl *slot(int position) const
    {
        return control<ImageControl>(rec, QStringLiteral("imgCevap%1").arg(position - 1));
    }
    QString tag(int position) const { return rec->slotTag(position - 1); }

    // A real click on the list card of a code, on "?", on a slot.
    void clickCard(int code) { QTest::mouseClick(card(code), Qt::LeftButton, {}, QPoint(30, 20)); }
    void clickQuestion() { QTest::mouseClick(control<ImageControl>(rec, "imgBos"), Qt::LeftButton); }
    void clickSlot(int position) { QTest::mouseClick(slot(position), Qt::LeftButton); }

    // The centre of a slot in the pressed card's coordinates.
    QPoint overSlot(ImageControl *pressed, int position) const
    {
        const QRect s = slot(position)->geometry().translated(control<PictureBox>(rec, "picCevaplarAlt")->pos());
        return pressed->mapFrom(rec, s.center());
    }
    // Press on a list card, move past the threshold, move over a slot.
    void startDrag(int code, int position)
    {
        ImageControl *c = card(code);
        QTest::mousePress(c, Qt::LeftButton, {}, QPoint(30, 20));
        QTest::mouseMove(c, QPoint(30, 40));
        QTest::mouseMove(c, overSlot(c, position));
    }
    void drop(int code, int position)
    {
        ImageControl *c = card(code);
        QTest::mouseRelease(c, Qt::LeftButton, {}, overSlot(c, position));
    }
    void dragTo(int code, int position)
    {
        startDrag(code, position);
        drop(code, position);
    }

    // The slots that show the green number part now.
    QList<int> greenSlots() const
    {
        QList<int> l;
        for (int p = 1; p <= 52; ++p) {
            const QColor c = slot(p)->picture().pixelColor(5, rec->slotHeight() / 2);
            if (c.green() > c.red() + 30 && c.green() > c.blue() + 30)
                l << p;
        }
        return l;
    }

    // The pointer picture a drag shows now, as its pointer value: 0 the
    // arrow, 12 the no-drop sign, 99 the hand; -1 with no drag pointer.
    static int shownPointer()
    {
        const QCursor *c = QGuiApplication::overrideCursor();
        if (!c)
            return -1;
        const QCursor hand = handCursor();
        if (c->shape() == hand.shape() && c->hotSpot() == hand.hotSpot()
            && (hand.shape() != Qt::BitmapCursor || c->pixmap().toImage() == hand.pixmap().toImage()))
            return frmSpeedCards_Rec::PointerHand;
        if (c->shape() == Qt::ForbiddenCursor)
            return frmSpeedCards_Rec::PointerNoDrop;
        if (c->shape() == Qt::ArrowCursor)
            return frmSpeedCards_Rec::PointerDefault;
        return -2;
    }

    // Where the dragged card's picture must stand with the pointer at p (in
    // the pressed card's coordinates) and the card grabbed at grab.
    QPoint dragPictureAt(ImageControl *pressed, QPoint p, QPoint grab) const
    {
        return pressed->mapTo(rec, p) - grab;
    }

    int openResults() const { return f.openStageWindows<frmSpeedCards_Fin>(); }
};

} // namespace

class TestSpeedCardsRec : public QObject {
    Q_OBJECT
private slots:
    void cleanup()
    {
        setDecimalSeparator(QStringLiteral("."));
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    }

    // ------------------------------------------------------------- layout
    void layout_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QRect>("answers");
        QTest::addColumn<QRect>("list");
        QTest::addColumn<QSize>("slotSize");
        QTest::addColumn<QPoint>("firstSlot");
        QTest::addColumn<int>("numberPart");
        QTest::addColumn<QSize>("tile");
        QTest::addColumn<QRect>("question");
        QTest::addColumn<QRect>("finish");
        QTest::addColumn<int>("clockX");
        QTest::newRow("1280 x 775") << QSize(1280, 800) << QRect(21, 86, 630, 667) << QRect(859, 86, 400, 667)
                                    << QSize(154, 47) << QPoint(1, 4) << 53 << QSize(97, 47)
                                    << QRect(1010, 35, 97, 47) << QRect(685, 699, 140, 50) << 674;
        QTest::newRow("1024 x 743") << QSize(1024, 768) << QRect(21, 86, 508, 635) << QRect(679, 86, 324, 635)
                                    << QSize(124, 45) << QPoint(0, 1) << 44 << QSize(78, 45)
                                    << QRect(802, 37, 78, 45) << QRect(534, 670, 140, 50) << 523;
    }
    void layout()
    {
        QFETCH(QSize, screen);
        QFETCH(QRect, answers);
        QFETCH(QRect, list);
        QFETCH(QSize, slotSize);
        QFETCH(QPoint, firstSlot);
        QFETCH(int, numberPart);
        QFETCH(QSize, tile);
        QFETCH(QRect, question);
        QFETCH(QRect, finish);
        QFETCH(int, clockX);
        RecRun run(screen);
        QPointer<frmSpeedCards_Rec> rec = run.rec;
        QVERIFY(rec);
        QCOMPARE(control<PictureBox>(rec, "picCevaplarAlt")->geometry(), answers);
        QCOMPARE(control<PictureBox>(rec, "picListeAlt")->geometry(), list);
        QCOMPARE(QSize(rec->slotWidth(), rec->slotHeight()), slotSize);
        QCOMPARE(rec->numberPartWidth(), numberPart);
        QCOMPARE(rec->cardPartWidth(), slotSize.width() - numberPart);
        // Positions run down the columns, 4-pixel gaps.
        QCOMPARE(control<ImageControl>(rec, "imgCevap0")->geometry(), QRect(firstSlot, slotSize));
        QCOMPARE(control<ImageControl>(rec, "imgCevap12")->pos(), firstSlot + QPoint(0, 12 * (slotSize.height() + 4)));
        QCOMPARE(control<ImageControl>(rec, "imgCevap13")->pos(), firstSlot + QPoint(slotSize.width() + 4, 0));
        QCOMPARE(QSize(rec->listTileWidth(), rec->listTileHeight()), tile);
        QCOMPARE(control<ImageControl>(rec, "imgListe51")->size(), tile);
        QCOMPARE(control<QWidget>(rec, "pBosAlt")->geometry(), question);
        QCOMPARE(control<ImageControl>(rec, "imgBos")->geometry(), QRect(QPoint(0, 0), tile));
        QVERIFY(!control<QWidget>(rec, "pBosAlt")->isHidden());
        QCOMPARE(rec->btnFinish()->geometry(), finish);
        QCOMPARE(rec->clockPanel()->geometry(), QRect(clockX, 0, 162, 81));
        // FINISH ends level with the bottom of the last slot row.
        QCOMPARE(rec->btnFinish()->geometry().bottom(),
                 control<ImageControl>(rec, "imgCevap12")->geometry().bottom() + answers.y());
        // After the first activation slot 1 is the cursor slot and every card is present.
        QCOMPARE(rec->cursorSlot(), 1);
        QCOMPARE(run.greenSlots(), QList<int>{1});
        for (int L = 0; L < 52; ++L) {
            QVERIFY(!control<ImageControl>(rec, QStringLiteral("imgListe%1").arg(L))->isHidden());
            QCOMPARE(control<ImageControl>(rec, QStringLiteral("imgListe%1").arg(L))->geometry(), rec->listCardHome(L));
        }
    }

    // The ten of hearts on a list card and in a slot: its red suit and black
    // "10" keep clear of each other and of the piece's edges, at the narrow
    // and the wide size, under both symbol systems.
    void tenPiecesHaveRoom_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<int>("system");
        QTest::newRow("1280, 1 V D R") << QSize(1280, 800) << 1;
        QTest::newRow("1280, A J Q K") << QSize(1280, 800) << 2;
        QTest::newRow("1024, 1 V D R") << QSize(1024, 768) << 1;
        QTest::newRow("1024, A J Q K") << QSize(1024, 768) << 2;
    }
    void tenPiecesHaveRoom()
    {
        QFETCH(QSize, screen);
        QFETCH(int, system);
        RecRun run(screen, true, system);
        QPointer<frmSpeedCards_Rec> rec = run.rec;
        QVERIFY(rec);
        QCOMPARE(rec->symbolSystem(), system);

        // Columns of ink: red (the suit) and black (the rank) within x0..x1.
        struct Ink { int first = -1, last = -1; };
        auto inkOf = [](const QImage &img, int x0, int x1, bool red) {
            Ink ink;
            for (int x = x0; x < x1; ++x)
                for (int y = 0; y < img.height(); ++y) {
                    const QColor c = img.pixelColor(x, y);
                    const bool hit = red ? (c.red() > 150 && c.green() < 90 && c.blue() < 90)
                                         : (c.red() < 70 && c.green() < 70 && c.blue() < 70);
                    if (hit) {
                        if (ink.first < 0)
                            ink.first = x;
                        ink.last = x;
                        break;
                    }
                }
            return ink;
        };
        const int tenOfHearts = 10;
        const QImage card = run.card(tenOfHearts)->picture();
        const Ink cardSuit = inkOf(card, 0, card.width(), true);
        const Ink cardRank = inkOf(card, 0, card.width(), false);
        run.clickCard(tenOfHearts);
        QCOMPARE(run.tag(1), QString::number(tenOfHearts));
        const QImage slot = run.slot(1)->picture();
        const int nw = rec->numberPartWidth();
        const Ink slotSuit = inkOf(slot, nw, slot.width(), true);
        const Ink slotRank = inkOf(slot, nw, slot.width(), false);
        for (const auto &[what, suit, rank, width] :
             {std::tuple{"list card", cardSuit, cardRank, card.width()}, std::tuple{"slot", slotSuit, slotRank, slot.width()}}) {
            const QString where = QStringLiteral("%1: suit %2..%3, rank %4..%5 of %6")
                                      .arg(QString::fromLatin1(what))
                                      .arg(suit.first).arg(suit.last).arg(rank.first).arg(rank.last).arg(width);
            QVERIFY2(suit.first >= 0 && rank.first >= 0, qPrintable(where));
            QVERIFY2(rank.first - suit.last >= 6, qPrintable(where));
            QVERIFY2(width - 1 - rank.last >= 5, qPrintable(where));
        }
        QVERIFY2(cardSuit.first >= 5, qPrintable(QString::number(cardSuit.first)));
    }

    void aNewSizeKeepsTheBoard()
    {
        RecRun run;
        QVERIFY(run.rec);
        QPointer<frmSpeedCards_Rec> rec = run.rec;
        for (int code = 1; code <= 4; ++code)
            run.clickCard(code);
        run.clickQuestion();
        run.f.main()->resize(1024, 768);
        ProgramFixture::settle();
        QCOMPARE(QSize(rec->slotWidth(), rec->slotHeight()), QSize(124, 45));
        QCOMPARE(run.slot(1)->picture().size(), QSize(124, 45));
        QCOMPARE(run.tag(4), QStringLiteral("4"));
        QCOMPARE(run.tag(5), QStringLiteral("0"));
        QCOMPARE(run.greenSlots(), QList<int>{6});
        // The "?" tile is placed by the list's own places, also with the ace of
        // hearts (list card 13) taken.
        QCOMPARE(control<QWidget>(rec, "pBosAlt")->geometry(), QRect(802, 37, 78, 45));
        QVERIFY(run.card(4)->isHidden());
        QCOMPARE(run.card(5)->geometry(), rec->listCardHome(listIndexOfCard(5)));
        QCOMPARE(run.card(5)->size(), QSize(78, 45));
        // Taken back after the new layout, a card returns at its new size.
        run.clickSlot(2);
        QCOMPARE(run.card(2)->geometry(), rec->listCardHome(listIndexOfCard(2)));
        QCOMPARE(run.card(2)->size(), QSize(78, 45));
    }

    // ------------------------------------------------------------ clicking
    void clickPlacesIntoTheCursorSlot()
    {
        RecRun run;
        QVERIFY(run.rec);
        run.clickCard(27);
        QCOMPARE(run.tag(1), QStringLiteral("27"));
        QVERIFY(run.card(27)->isHidden());
        QCOMPARE(run.rec->cursorSlot(), 2);
        QCOMPARE(run.greenSlots(), QList<int>{2});
        QCOMPARE(run.slot(1)->cursor().shape(), Qt::BitmapCursor); // the hand
        QCOMPARE(run.slot(2)->cursor().shape(), Qt::ArrowCursor);
        // The carrier of the flight is gone again.
        QVERIFY(control<QWidget>(run.rec, "pAnim")->isHidden());
    }

    void threeQuestionMarksSkipFilledSlots()
    {
        RecRun run;
        QVERIFY(run.rec);
        run.dragTo(5, 3); // a card in slot 3, ahead of the cursor
        QCOMPARE(run.rec->cursorSlot(), 1);
        for (int i = 0; i < 3; ++i)
            run.clickQuestion();
        QCOMPARE(run.tag(1), QStringLiteral("0"));
        QCOMPARE(run.tag(2), QStringLiteral("0"));
        QCOMPARE(run.tag(3), QStringLiteral("5"));
        QCOMPARE(run.tag(4), QStringLiteral("0"));
        QCOMPARE(run.rec->cursorSlot(), 5);
        QVERIFY(!control<QWidget>(run.rec, "pBosAlt")->isHidden());
    }

    void pressMoveAndRelease_data()
    {
        QTest::addColumn<QPoint>("moveBy");
        QTest::addColumn<bool>("drags");
        QTest::newRow("15 both ways is a click") << QPoint(15, 15) << false;
        QTest::newRow("-15 both ways is a click") << QPoint(-15, -15) << false;
        QTest::newRow("16 across drags") << QPoint(16, 0) << true;
        QTest::newRow("16 up drags") << QPoint(0, -16) << true;
    }
    void pressMoveAndRelease()
    {
        QFETCH(QPoint, moveBy);
        QFETCH(bool, drags);
        RecRun run;
        QVERIFY(run.rec);
        ImageControl *c = run.card(40);
        const QPoint start(40, 20);
        QTest::mousePress(c, Qt::LeftButton, {}, start);
        QTest::mouseMove(c, start + moveBy);
        QCOMPARE(run.rec->dragging(), drags);
        QTest::mouseRelease(c, Qt::LeftButton, {}, start + moveBy);
        QVERIFY(!run.rec->dragging());
        // A click fills the cursor slot; a drag dropped on its own card does nothing.
        QCOMPARE(run.tag(1), drags ? QString() : QStringLiteral("40"));
    }

    void onlyTheLeftButtonAloneDrags()
    {
        RecRun run;
        QVERIFY(run.rec);
        ImageControl *c = run.card(40);
        QTest::mousePress(c, Qt::RightButton, {}, QPoint(20, 20));
        QTest::mouseMove(c, QPoint(20, 60));
        QVERIFY(!run.rec->dragging());
        QTest::mouseRelease(c, Qt::RightButton, {}, QPoint(20, 60));
        QTest::mousePress(c, Qt::LeftButton, {}, QPoint(20, 20));
        QTest::mousePress(c, Qt::RightButton, {}, QPoint(20, 20));
        QTest::mouseMove(c, QPoint(20, 60));
        QVERIFY(!run.rec->dragging());
        QTest::mouseRelease(c, Qt::RightButton, {}, QPoint(20, 60));
        QTest::mouseRelease(c, Qt::LeftButton, {}, QPoint(20, 60));
        QCOMPARE(run.tag(1), QString());
    }

    // ------------------------------------------------------------ dragging
    void drops()
    {
        RecRun run;
        QVERIFY(run.rec);
        QPointer<frmSpeedCards_Rec> rec = run.rec;
        // Onto the cursor slot: as a click.
        run.dragTo(1, 1);
        QCOMPARE(run.tag(1), QStringLiteral("1"));
        QCOMPARE(rec->cursorSlot(), 2);
        // Onto an empty slot past the cursor: the cursor stays.
        run.dragTo(2, 30);
        QCOMPARE(run.tag(30), QStringLiteral("2"));
        QCOMPARE(rec->cursorSlot(), 2);
        // Onto a "?": the card replaces it.
        run.clickQuestion();
        QCOMPARE(run.tag(2), QStringLiteral("0"));
        run.startDrag(3, 2);
        QCOMPARE(rec->dragPointer(), int(frmSpeedCards_Rec::PointerHand));
        QVERIFY(QGuiApplication::overrideCursor());
        run.drop(3, 2);
        QCOMPARE(run.tag(2), QStringLiteral("3"));
        QCOMPARE(rec->cursorSlot(), 3);
        // Onto a filled slot: refused, the card stays in the list.
        run.startDrag(4, 30);
        QCOMPARE(rec->dragPointer(), int(frmSpeedCards_Rec::PointerNoDrop));
        QVERIFY(!control<DraggedCardPicture>(rec, "imgDrag")->isHidden());
        run.drop(4, 30);
        QVERIFY(control<DraggedCardPicture>(rec, "imgDrag")->isHidden());
        QCOMPARE(run.tag(30), QStringLiteral("2"));
        QVERIFY(!run.card(4)->isHidden());
        QCOMPARE(run.card(4)->geometry(), rec->listCardHome(listIndexOfCard(4)));
        QVERIFY(!rec->dragging());
        // Outside every slot: nothing.
        ImageControl *c = run.card(4);
        QTest::mousePress(c, Qt::LeftButton, {}, QPoint(30, 20));
        QTest::mouseMove(c, QPoint(30, 60));
        QCOMPARE(rec->dragPointer(), int(frmSpeedCards_Rec::PointerDefault));
        QVERIFY(!control<DraggedCardPicture>(rec, "imgDrag")->isHidden());
        QTest::mouseRelease(c, Qt::LeftButton, {}, c->mapFrom(rec, QPoint(700, 300)));
        QVERIFY(control<DraggedCardPicture>(rec, "imgDrag")->isHidden());
        QVERIFY(!run.card(4)->isHidden());
        QCOMPARE(rec->cursorSlot(), 3);
        QCOMPARE(run.tag(3), QString());
    }

    // The pointer over a filled slot, an empty one, a "?" and no slot at all:
    // its value, the picture it shows and whether the dragged card looks refused.
    void leavingASlotResetsThePointer()
    {
        RecRun run;
        QVERIFY(run.rec);
        frmSpeedCards_Rec *rec = run.rec;
        run.clickCard(10);
        run.clickQuestion();
        run.startDrag(11, 1);
        ImageControl *c = run.card(11);
        const struct {
            const char *where;
            QPoint at;
            int pointer;
        } path[] = {
            {"over a card", run.overSlot(c, 1), frmSpeedCards_Rec::PointerNoDrop},
            {"over an empty slot", run.overSlot(c, 3), frmSpeedCards_Rec::PointerHand},
            {"over a card again", run.overSlot(c, 1), frmSpeedCards_Rec::PointerNoDrop},
            {"over a question mark", run.overSlot(c, 2), frmSpeedCards_Rec::PointerHand},
            {"over no slot", c->mapFrom(rec, QPoint(700, 300)), frmSpeedCards_Rec::PointerDefault},
        };
        for (const auto &step : path) {
            QTest::mouseMove(c, step.at);
            QVERIFY2(rec->dragPointer() == step.pointer, step.where);
            QVERIFY2(RecRun::shownPointer() == step.pointer, step.where);
            QVERIFY2(control<DraggedCardPicture>(rec, "imgDrag")->refused()
                         == (step.pointer == frmSpeedCards_Rec::PointerNoDrop),
                     step.where);
            QVERIFY2(!control<DraggedCardPicture>(rec, "imgDrag")->isHidden(), step.where);
        }
        QTest::mouseRelease(c, Qt::LeftButton, {}, c->mapFrom(rec, QPoint(700, 300)));
        QCOMPARE(RecRun::shownPointer(), -1);
    }

    // The dragged card's picture: the card as the list shows it (in the run's
    // symbol system and at the screen's size), shown once the threshold is
    // passed, held where it was grabbed, on top of the board, and gone at the drop.
    void theDraggedCardFollowsThePointer_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<int>("system");
        QTest::addColumn<QPoint>("grab");
        QTest::newRow("1280, 1 V D R") << QSize(1280, 800) << 1 << QPoint(30, 20);
        QTest::newRow("1280, A J Q K") << QSize(1280, 800) << 2 << QPoint(70, 8);
        QTest::newRow("1024, A J Q K") << QSize(1024, 768) << 2 << QPoint(5, 40);
    }
    void theDraggedCardFollowsThePointer()
    {
        QFETCH(QSize, screen);
        QFETCH(int, system);
        QFETCH(QPoint, grab);
        RecRun run(screen, true, system);
        QVERIFY(run.rec);
        frmSpeedCards_Rec *rec = run.rec;
        const int kingOfClubs = 52;
        ImageControl *c = run.card(kingOfClubs);
        DraggedCardPicture *shown = control<DraggedCardPicture>(rec, "imgDrag");
        QVERIFY(shown->isHidden());

        QTest::mousePress(c, Qt::LeftButton, {}, grab);
        QTest::mouseMove(c, grab + QPoint(-15, 15));
        QVERIFY(!rec->dragging());
        QVERIFY(shown->isHidden());

        // Past the threshold: the card's own picture, where the pointer holds it.
        const QPoint past = grab + QPoint(0, -16);
        QTest::mouseMove(c, past);
        QVERIFY(rec->dragging());
        QVERIFY(!shown->isHidden());
        QCOMPARE(shown->picture(), c->picture());
        QCOMPARE(shown->geometry(), QRect(run.dragPictureAt(c, past, grab), c->size()));
        // The list card itself stays in its place until it is dropped.
        QVERIFY(!c->isHidden());
        QCOMPARE(c->geometry(), rec->listCardHome(listIndexOfCard(kingOfClubs)));

        // Over slot 20 it follows, and it is what the window shows there: the
        // card over the slot, the slot showing through a little.
        const QPoint over = run.overSlot(c, 20) + QPoint(7, -3);
        QTest::mouseMove(c, over);
        QCOMPARE(shown->pos(), run.dragPictureAt(c, over, grab));
        const QRect area = shown->geometry();
        const QImage withCard = rec->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
        shown->hide();
        QImage expected = rec->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
        shown->show();
        {
            QPainter p(&expected);
            p.setOpacity(shown->opacity());
            p.drawImage(0, 0, c->picture());
        }
        int worst = 0;
        for (int y = 0; y < area.height(); ++y)
            for (int x = 0; x < area.width(); ++x) {
                const QRgb a = withCard.pixel(x, y), b = expected.pixel(x, y);
                worst = std::max({worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                  std::abs(qBlue(a) - qBlue(b))});
            }
        QVERIFY2(worst <= 2, qPrintable(QString::number(worst)));

        // The drop places the card and leaves no picture behind.
        QTest::mouseRelease(c, Qt::LeftButton, {}, over);
        QVERIFY(shown->isHidden());
        QCOMPARE(run.tag(20), QString::number(kingOfClubs));
        QCOMPARE(RecRun::shownPointer(), -1);
    }

    // --------------------------------------------------- the last empty slot
    void lastEmptySlotClearsTheQuestionMarks_data()
    {
        QTest::addColumn<bool>("lastIsQuestionMark");
        QTest::newRow("a card fills it") << false;
        QTest::newRow("a question mark fills it") << true;
    }
    void lastEmptySlotClearsTheQuestionMarks()
    {
        QFETCH(bool, lastIsQuestionMark);
        RecRun run;
        QVERIFY(run.rec);
        QPointer<frmSpeedCards_Rec> rec = run.rec;
        // "?" at 1 and 5, cards everywhere else but 52.
        int code = 1;
        for (int p = 1; p <= 51; ++p) {
            if (p == 1 || p == 5)
                run.clickQuestion();
            else
                run.clickCard(code++);
        }
        QCOMPARE(rec->cursorSlot(), 52);
        if (lastIsQuestionMark)
            run.clickQuestion();
        else
            run.clickCard(code);
        QCOMPARE(run.tag(1), QString());
        QCOMPARE(run.tag(5), QString());
        QCOMPARE(run.tag(52), lastIsQuestionMark ? QString() : QString::number(code));
        QCOMPARE(rec->cursorSlot(), 1);
        QCOMPARE(run.greenSlots(), QList<int>{1});
        QCOMPARE(run.slot(5)->cursor().shape(), Qt::ArrowCursor);
        QVERIFY(!control<QWidget>(rec, "pBosAlt")->isHidden());
    }

    void fullBoardAndTakingBack()
    {
        RecRun run;
        QVERIFY(run.rec);
        QPointer<frmSpeedCards_Rec> rec = run.rec;
        for (int p = 1; p <= 52; ++p)
            run.clickCard(p);
        QVERIFY(control<QWidget>(rec, "pBosAlt")->isHidden());
        QCOMPARE(rec->cursorSlot(), 0);
        QCOMPARE(run.greenSlots(), QList<int>{});
        // The taken card keeps its shrunken size while hidden.
        QVERIFY(run.card(30)->width() < rec->listTileWidth());
        // Taking back one card: it is present at its place again, "?" returns.
        run.clickSlot(30);
        QCOMPARE(run.tag(30), QString());
        QVERIFY(!run.card(30)->isHidden());
        QCOMPARE(run.card(30)->geometry(), rec->listCardHome(listIndexOfCard(30)));
        QVERIFY(!control<QWidget>(rec, "pBosAlt")->isHidden());
        QCOMPARE(rec->cursorSlot(), 30);
        // A lower slot moves the cursor back; a higher one leaves it.
        run.clickSlot(12);
        QCOMPARE(rec->cursorSlot(), 12);
        run.clickSlot(40);
        QCOMPARE(rec->cursorSlot(), 12);
        QCOMPARE(run.greenSlots(), QList<int>{12});
        // An empty slot's click does nothing.
        run.clickSlot(40);
        QCOMPARE(rec->cursorSlot(), 12);
        // A "?" taken back frees its slot and changes no list card.
        run.clickQuestion();
        QCOMPARE(run.tag(12), QStringLiteral("0"));
        int present = 0;
        for (int L = 0; L < DeckSize; ++L)
            present += control<ImageControl>(rec, QStringLiteral("imgListe%1").arg(L))->isHidden() ? 0 : 1;
        run.clickSlot(12);
        QCOMPARE(run.tag(12), QString());
        int after = 0;
        for (int L = 0; L < DeckSize; ++L)
            after += control<ImageControl>(rec, QStringLiteral("imgListe%1").arg(L))->isHidden() ? 0 : 1;
        QCOMPARE(after, present);
        QCOMPARE(rec->cursorSlot(), 12);
    }

    // ------------------------------------------------------ mended faults
    void clickBeforeTheFirstActivationPlacesNothing()
    {
        RecRun run(QSize(1280, 800), false);
        QVERIFY(run.rec);
        QCOMPARE(run.rec->cursorSlot(), 0);
        run.clickCard(1);
        run.clickQuestion();
        for (int p = 1; p <= 52; ++p)
            QCOMPARE(run.tag(p), QString());
        QVERIFY(!run.card(1)->isHidden());
        ProgramFixture::settle();
        QCOMPARE(run.rec->cursorSlot(), 1);
    }

    void aFlightOfNoDistanceStillLands()
    {
        RecRun run;
        QVERIFY(run.rec);
        QPointer<frmSpeedCards_Rec> rec = run.rec;
        frmSpeedCards_Rec::setFlightDuration(0.2); // the real pace, once
        // Put the list card right on the card part of slot 1.
        ImageControl *c = run.card(7);
        const QPoint target =
            run.slot(1)->pos() + control<PictureBox>(rec, "picCevaplarAlt")->pos() + QPoint(rec->numberPartWidth(), 0);
        c->move(target - control<PictureBox>(rec, "picListeAlt")->pos());
        rec->imgListe_Click(listIndexOfCard(7));
        QCOMPARE(rec->lastFlightSteps(), 1);
        QCOMPARE(run.tag(1), QStringLiteral("7"));
        QVERIFY(c->isHidden());
        QVERIFY(control<QWidget>(rec, "pAnim")->isHidden());
        QCOMPARE(rec->cursorSlot(), 2);
    }

    void flightStepsFollowTheLongerDistance()
    {
        RecRun run;
        QVERIFY(run.rec);
        QPointer<frmSpeedCards_Rec> rec = run.rec;
        // Ace of spades (list 0 at 859, 90) to the card part of slot 1 (75, 90):
        // 784 pixels across make 52 steps of about 15.
        run.clickCard(27);
        QCOMPARE(rec->lastFlightSteps(), 52);
        // "?" (1010, 35) to slot 2 (75, 141): 935 / 15 = 62.3.
        run.clickQuestion();
        QCOMPARE(rec->lastFlightSteps(), 62);
    }

    void aCardIsNeverPlacedOverAnother()
    {
        RecRun run;
        QVERIFY(run.rec);
        run.clickCard(8);
        run.rec->placeCard(listIndexOfCard(9), 0, false);
        QCOMPARE(run.tag(1), QStringLiteral("8"));
        QVERIFY(!run.card(9)->isHidden());
        run.rec->placeCard(listIndexOfCard(8), 5, false); // already placed
        QCOMPARE(run.tag(6), QString());
    }

    // -------------------------------------------------------------- finish
    void finishTimes_data()
    {
        QTest::addColumn<double>("at");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("stored");
        QTest::newRow("87.344") << 87.344 << "." << "87.34";
        QTest::newRow("87.344, comma") << 87.344 << "," << "87,34";
        QTest::newRow("0.3 s") << 0.3 << "." << "1";
        QTest::newRow("before the clock started") << -0.2 << "." << "1";
    }
    void finishTimes()
    {
        QFETCH(double, at);
        QFETCH(QString, separator);
        QFETCH(QString, stored);
        RecRun run;
        QVERIFY(run.rec);
        setDecimalSeparator(separator);
        run.at(at);
        ProgramFixture::answerNextBox(BoxAnswer::Yes);
        ProgramFixture::clickButton(run.rec->btnFinish());
        QCOMPARE(questionElement(SpeedCards).attribute(attr::recTime), stored);
        QCOMPARE(app().currentScreen, int(ResultsScreen));
        QCOMPARE(run.openResults(), 1);
    }

    void answersAreStored()
    {
        RecRun run;
        QVERIFY(run.rec);
        // Cards 1 to 12 right, "?" at 5, 9 left empty.
        for (int p = 1; p <= 8; ++p) {
            if (p == 5)
                run.clickQuestion();
            else
                run.clickCard(run.dealt(p));
        }
        for (int p = 10; p <= 12; ++p)
            run.dragTo(run.dealt(p), p);
        run.at(300);
        QCOMPARE(questionElement(SpeedCards).attribute(attr::recTime), QStringLiteral("300"));
        for (int p = 1; p <= 52; ++p) {
            const bool kept = p <= 12 && p != 5 && p != 9;
            QCOMPARE(run.cevap(p), kept ? QString::number(run.dealt(p)) : QString());
        }
        QCOMPARE(run.openResults(), 1);
        run.f.advance(1);
        QCOMPARE(run.openResults(), 1);
    }

    void timeRunsOutWhileTheQuestionIsOpen()
    {
        RecRun run;
        QVERIFY(run.rec);
        run.clickCard(run.dealt(1));
        run.at(295.4); // 4.6 s left: the box answers No after 5 ticks
        bool heldOpen = false;
        ProgramFixture::whenBoxOpens([&](QMessageBox *) {
            run.at(300.2);
            heldOpen = !run.rec->stageEnded() && !run.rec->clockRunning();
        });
        ProgramFixture::clickButton(run.rec->btnFinish());
        ProgramFixture::settle();
        QVERIFY(heldOpen);
        QCOMPARE(questionElement(SpeedCards).attribute(attr::recTime), QStringLiteral("300"));
        QCOMPARE(run.cevap(1), QString::number(run.dealt(1)));
        QCOMPARE(run.openResults(), 1);
    }

    void timeUpInTheMiddleOfADrag()
    {
        RecRun run;
        QVERIFY(run.rec);
        run.clickCard(run.dealt(1));
        run.startDrag(run.dealt(2), 2);
        QPointer<ImageControl> dragged = run.card(run.dealt(2));
        QVERIFY(run.rec->dragging());
        QVERIFY(!control<DraggedCardPicture>(run.rec, "imgDrag")->isHidden());
        run.at(300);
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
        // No picture of the dragged card is left on any screen.
        for (DraggedCardPicture *left : run.f.main()->findChildren<DraggedCardPicture *>())
            QVERIFY(left->isHidden());
        QCOMPARE(run.cevap(1), QString::number(run.dealt(1)));
        QCOMPARE(run.cevap(2), QString());
        QCOMPARE(run.openResults(), 1);
        if (dragged)
            QTest::mouseRelease(dragged, Qt::LeftButton);
        else
            QTest::mouseRelease(run.f.main(), Qt::LeftButton);
    }
};

QTEST_MAIN(TestSpeedCardsRec)
#include "test_speed_cards_rec.moc"
