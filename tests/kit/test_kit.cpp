// The screen kit: skinned buttons, page arrows, control frames, the stage frame,
// the clock texts and panel.

#include "TestSupport.h"

#include "kit/MessageBoxes.h"
#include "kit/AttentionNotice.h"
#include "core/Language.h"
#include "kit/ButtonFace.h"
#include "kit/CaretRest.h"
#include "kit/CellGrid.h"
#include "kit/ControlFrame.h"
#include "kit/PageArrow.h"
#include "kit/Palette.h"
#include "kit/SkinButton.h"
#include "kit/StageClock.h"
#include "platform/Rounding.h"
#include "platform/SkinRegions.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/Pictures.h"

#include <QFontMetricsF>
#include <QLineEdit>
#include <QMessageBox>
#include <QStyleHints>

using namespace tav;
using namespace tav::test;

namespace {
const QImage &sheet()
{
    return pictures::skinSheet();
}

// Which look's face a painted button shows, by its left cap.
int lookRowOf(const QImage &shown)
{
    const QImage cap = shown.copy(0, 0, 20, 50);
    for (int row : {skin::buttonRowNormal, skin::buttonRowHover, skin::buttonRowPressed})
        if (cap == sheet().copy(skin::buttonLeftCap(row)))
            return row;
    return -1;
}

// The top row of pixels of a colour inside a rectangle, -1 when absent.
int topRowOf(const QImage &img, QColor c, const QRect &r)
{
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (QColor(img.pixel(x, y)) == c)
                return y;
    return -1;
}

// Counts the timer events of an object's children (a line edit's caret).
class ChildTimerCount : public QObject {
public:
    explicit ChildTimerCount(QObject *parent)
    {
        for (QObject *c : parent->findChildren<QObject *>())
            c->installEventFilter(this);
    }
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Timer)
            ++count;
        return false;
    }
    int count = 0;
};

} // namespace

class TestKit : public QObject {
    Q_OBJECT
private slots:
    // A caret blinks while its window has input and rests, shown and without
    // waking, once the window has had no key or click for a while; input to
    // another window does not wake it; the blink rate comes back with the
    // next key in the window and when the rest goes.
    void caretRestsWithoutInput()
    {
        QStyleHints *hints = QGuiApplication::styleHints();
        const int platformRate = hints->cursorFlashTime();
        hints->setCursorFlashTime(100); // a blink every 50 ms
        CaretRest::setRestAfterMs(150);
        QWidget window, other;
        auto *edit = new QLineEdit(&window);
        // Made before its window shows, as a stage window is during the
        // countdown: the caret blinks from when the window shows.
        auto *rest = new CaretRest(&window);
        QTest::qWait(250);
        QVERIFY(!rest->resting());
        window.show();
        other.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        edit->setFocus();
        auto blinks = [edit](int ms) {
            ChildTimerCount caret(edit);
            QTest::qWait(ms);
            return caret.count;
        };
        QVERIFY(blinks(120) > 0);
        QTRY_VERIFY(rest->resting());
        QCOMPARE(hints->cursorFlashTime(), 0);
        QCOMPARE(blinks(200), 0);
        QTest::mouseClick(&other, Qt::LeftButton);
        QVERIFY(rest->resting());
        QTest::keyClick(edit, Qt::Key_5);
        QVERIFY(!rest->resting());
        QCOMPARE(hints->cursorFlashTime(), 100);
        QVERIFY(blinks(120) > 0);
        QTRY_VERIFY(rest->resting());
        delete rest;
        QCOMPARE(hints->cursorFlashTime(), 100);
        CaretRest::setRestAfterMs(10000);
        hints->setCursorFlashTime(platformRate);
    }

    void buttonFaceTiles_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("rightCap");
        QTest::newRow("140") << 140 << 120;
        QTest::newRow("145") << 145 << 125;
        QTest::newRow("500") << 500 << 480;
    }
    void buttonFaceTiles()
    {
        QFETCH(int, width);
        QFETCH(int, rightCap);
        SkinButton b(QString(), nullptr); // no caption: the face alone
        b.resize(width, 50);
        b.paintPersistentNormal();
        const QImage img = b.persistentImage();
        const int row = skin::buttonRowNormal;
        QCOMPARE(img.copy(0, 0, 20, 50), sheet().copy(skin::buttonLeftCap(row)));
        QCOMPARE(img.copy(rightCap, 0, 20, 50), sheet().copy(skin::buttonRightCap(row)));
        // Between the caps the middle column repeats every 10 pixels from x 0.
        const QImage tile = sheet().copy(skin::buttonMiddle(row));
        for (int x = 20; x < rightCap; ++x)
            QCOMPARE(img.copy(x, 0, 1, 50), tile.copy(x % 10, 0, 1, 50));
    }

    void captionFitting()
    {
        const QString caption = QStringLiteral("START RECALL STAGE");
        const QFontMetricsF fm(tav::font(QStringLiteral("Tahoma"), SkinButton::CaptionPoints, true));
        const double tw = fm.horizontalAdvance(caption);
        SkinButton fits(QString(), nullptr);
        fits.setCaptionText(caption);
        fits.resize(int(std::ceil(tw)) + 20, 50);
        fits.paintPersistentNormal();
        QCOMPARE(fits.captionPoints(), SkinButton::CaptionPoints);

        SkinButton narrow(QString(), nullptr);
        narrow.setCaptionText(caption);
        narrow.resize(int(std::ceil(tw)) + 20 - 15, 50);
        narrow.paintPersistentNormal();
        QVERIFY(narrow.captionPoints() < SkinButton::CaptionPoints);
        const double shrunk = narrow.captionPoints();
        // A later, wider paint never makes it grow again.
        narrow.resize(600, 50);
        narrow.paintLook(QStringLiteral("H"));
        QCOMPARE(narrow.captionPoints(), shrunk);

        // A caption that cannot fit stops at the floor and is cut.
        SkinButton tiny(QString(), nullptr);
        tiny.setCaptionText(caption);
        tiny.resize(61, 50);
        tiny.paintPersistentNormal();
        QVERIFY(tiny.captionPoints() >= SkinButton::MinCaptionPoints);
        QVERIFY(tiny.captionPoints() < SkinButton::MinCaptionPoints + 1);
    }

    // Fitting a caption also gives its width at the fitted size, and a face
    // painted with that width is the face that measures the caption itself.
    void fittedCaptionWidth()
    {
        const QString caption = QStringLiteral("START RECALL STAGE");
        const QString face = QStringLiteral("Tahoma");
        for (double maxWidth : {400.0, 120.0}) {
            const FittedCaption fit = fitCaption(caption, face, 13, true, maxWidth, 1);
            QCOMPARE(fit.points, fitCaptionFont(caption, face, 13, true, maxWidth, 1));
            const QFont f = tav::font(face, fit.points, true);
            QCOMPARE(fit.width, QFontMetricsF(f).horizontalAdvance(caption));
            QImage measured(360, 50, QImage::Format_RGB32);
            QImage given = measured;
            for (QImage *img : {&measured, &given}) {
                img->fill(Qt::white);
                QPainter p(img);
                paintButton(p, 0, 0, 360, 50, ButtonLook::Hover, caption, f, {}, img == &given ? fit.width : -1);
            }
            QCOMPARE(given, measured);
        }
        // A size that stops at the floor before any measuring has no width.
        QCOMPARE(fitCaption(caption, face, 8, true, 10, 8).width, -1.0);
    }

    void pressedCaptionSitsTwoPixelsLower()
    {
        SkinButton b(QString(), nullptr);
        b.setCaptionText(QStringLiteral("FINISH"));
        b.resize(140, 50);
        b.paintPersistentNormal();
        const QColor ink(64, 64, 0);
        b.paintLook(QStringLiteral("H"));
        const int hoverTop = topRowOf(b.visibleImage(), ink, QRect(20, 5, 100, 40));
        b.paintLook(QStringLiteral("P"));
        const int pressedTop = topRowOf(b.visibleImage(), ink, QRect(20, 5, 100, 40));
        QVERIFY(hoverTop > 0);
        QCOMPARE(pressedTop, hoverTop + 2);
        // Unknown looks draw nothing.
        const QImage before = b.visibleImage();
        b.paintLook(QStringLiteral("X"));
        QCOMPARE(b.visibleImage(), before);
    }

    void buttonHoverAndClickContract()
    {
        QWidget host;
        host.resize(400, 200);
        auto *b = new SkinButton(QString(), &host);
        b->setCaptionText(QStringLiteral("FINISH"));
        b->setGeometry(100, 50, 140, 50);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        QCursor::setPos(host.mapToGlobal(QPoint(20, 20))); // the pointer rests off the button
        ProgramFixture::settle();
        int activations = 0;
        // What the action sees: the click has already put the lasting normal
        // face back and cleared the flag.
        bool clearedBeforeAction = true;
        connect(b, &SkinButton::activated, [&] {
            ++activations;
            clearedBeforeAction = clearedBeforeAction && !b->hoverFlag()
                                  && lookRowOf(b->persistentImage()) == skin::buttonRowNormal
                                  && lookRowOf(b->visibleImage()) == skin::buttonRowNormal;
        });

        // A click while the hover flag is clear does nothing.
        QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, QPoint(70, 25));
        QCOMPARE(activations, 0);

        b->pointerMoved(QPointF(0, 25), Qt::NoButton); // the left column is outside
        QVERIFY(!b->hoverFlag());
        b->pointerMoved(QPointF(1, 1), Qt::LeftButton); // left button alone: pressed look
        QVERIFY(b->hoverFlag());
        QCOMPARE(lookRowOf(b->visibleImage()), skin::buttonRowPressed);
        b->pointerMoved(QPointF(140, 50), Qt::NoButton); // right and bottom edges are inside
        QVERIFY(b->hoverFlag());
        b->pointerMoved(QPointF(141, 25), Qt::NoButton);
        QVERIFY(!b->hoverFlag());
        QCOMPARE(lookRowOf(b->visibleImage()), skin::buttonRowNormal);
        b->pointerMoved(QPointF(10, 10), Qt::RightButton); // right button: hover look
        QCOMPARE(lookRowOf(b->visibleImage()), skin::buttonRowHover);
        b->pointerMoved(QPointF(200, 10), Qt::NoButton);
        b->pointerMoved(QPointF(10, 10), Qt::LeftButton | Qt::RightButton); // both: hover look
        QCOMPARE(lookRowOf(b->visibleImage()), skin::buttonRowHover);

        // The pointer is elsewhere once the click is over: the button stays
        // out, and a second click does nothing until the pointer comes back.
        QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, QPoint(70, 25));
        QCOMPARE(activations, 1);
        QVERIFY(clearedBeforeAction);
        QVERIFY(!b->hoverFlag());
        QCOMPARE(lookRowOf(b->persistentImage()), skin::buttonRowNormal);
        QCOMPARE(lookRowOf(b->visibleImage()), skin::buttonRowNormal);
        QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, QPoint(70, 25));
        QCOMPARE(activations, 1);

        // A still pointer on the button: after each click the button follows
        // the pointer where it rests, so every click acts.
        QTest::mouseMove(b, QPoint(70, 25)); // the real pointer goes there
        QVERIFY(b->hoverFlag());
        for (int i = 0; i < 5; ++i)
            QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, QPoint(70, 25));
        QCOMPARE(activations, 6);
        QVERIFY(clearedBeforeAction);
        QVERIFY(b->hoverFlag());
        QCOMPARE(lookRowOf(b->visibleImage()), skin::buttonRowHover);
        QCOMPARE(lookRowOf(b->persistentImage()), skin::buttonRowNormal);

        // A box that opens over the window while the button is lit (asked
        // from the keyboard, not by a click) leaves it lit, in its look, while
        // open. Once the box is gone the button follows the pointer: still on
        // it, it stays lit and a click without a move acts; moved away
        // meanwhile, it goes out.
        for (const bool movedAway : {false, true}) {
            QVERIFY(b->hoverFlag());
            bool litUnderTheBox = false;
            QTimer::singleShot(0, [&] {
                auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
                QVERIFY(box);
                litUnderTheBox = b->hoverFlag() && lookRowOf(b->visibleImage()) == skin::buttonRowHover;
                if (movedAway)
                    QCursor::setPos(host.mapToGlobal(QPoint(20, 20)));
                box->reject();
            });
            QMessageBox box(QMessageBox::Question, QStringLiteral("?"), QStringLiteral("?"),
                            QMessageBox::Yes | QMessageBox::No, &host);
            box.exec();
            ProgramFixture::settle();
            QVERIFY(litUnderTheBox);
            QCOMPARE(b->hoverFlag(), !movedAway);
            QCOMPARE(lookRowOf(b->visibleImage()),
                     movedAway ? skin::buttonRowNormal : skin::buttonRowHover);
            if (!movedAway) {
                QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, QPoint(70, 25));
                QCOMPARE(activations, 7);
            }
        }
        QTest::mouseMove(b, QPoint(70, 25));
        QVERIFY(b->hoverFlag());

        // A button that its action hides is left alone.
        connect(b, &SkinButton::activated, b, &QWidget::hide);
        QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, QPoint(70, 25));
        QCOMPARE(activations, 8);
        QVERIFY(!b->hoverFlag());
    }

    void pageArrows()
    {
        QWidget host;
        host.resize(300, 200);
        auto *next = new PageArrow(PageArrow::Next, &host);
        auto *prev = new PageArrow(PageArrow::Prev, &host);
        next->setGeometry(10, 10, 60, 60);
        prev->setGeometry(100, 10, 60, 60);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        QCursor::setPos(host.mapToGlobal(QPoint(250, 150))); // the pointer rests off the arrows
        ProgramFixture::settle();
        QCOMPARE(next->persistentLook(), QStringLiteral("N"));
        QCOMPARE(prev->persistentLook(), QStringLiteral("Pas"));
        QCOMPARE(next->persistentImage().copy(0, 0, 60, 60), sheet().copy(skin::pageNextNormal));
        QCOMPARE(prev->persistentImage().copy(0, 0, 60, 60), sheet().copy(skin::pagePrevPassive));

        prev->setTag(QStringLiteral("1"));
        prev->pointerMoved(QPointF(30, 30), Qt::NoButton);
        QVERIFY(!prev->hoverFlag()); // a disabled arrow ignores the pointer
        prev->setTag(QStringLiteral(" 1"));
        QVERIFY(!prev->disabled());

        int pages = 0;
        connect(next, &PageArrow::activated, [&] { ++pages; });
        next->pointerMoved(QPointF(30, 30), Qt::LeftButton);
        QCOMPARE(next->visibleImage().copy(0, 0, 60, 60), sheet().copy(skin::pageNextPressed));
        next->pointerMoved(QPointF(70, 30), Qt::NoButton);
        QCOMPARE(next->visibleImage().copy(0, 0, 60, 60), sheet().copy(skin::pageNextNormal));
        next->pointerMoved(QPointF(30, 30), Qt::NoButton);
        QCOMPARE(next->visibleImage().copy(0, 0, 60, 60), sheet().copy(skin::pageNextHover));
        QTest::mouseClick(next, Qt::LeftButton, Qt::NoModifier, QPoint(30, 30));
        QCOMPARE(pages, 1);
        QVERIFY(!next->hoverFlag());
        // Disabling a lit arrow ends its hover: a later click does nothing.
        next->pointerMoved(QPointF(30, 30), Qt::NoButton);
        next->setTag(QStringLiteral("1"));
        next->paintPageButton(QStringLiteral("Pas"));
        QTest::mouseClick(next, Qt::LeftButton, Qt::NoModifier, QPoint(30, 30));
        QCOMPARE(pages, 1);

        // Still clicks page on, until the page logic disables the arrow under
        // the pointer (the fourth page here): it then ignores the pointer.
        next->setTag(QString());
        next->paintPageButton(QStringLiteral("N"));
        connect(next, &PageArrow::activated, [&] {
            if (pages == 4) {
                next->paintPageButton(QStringLiteral("Pas"));
                next->setTag(QStringLiteral("1"));
            }
        });
        QTest::mouseMove(next, QPoint(30, 30));
        QVERIFY(next->hoverFlag());
        for (int i = 0; i < 5; ++i)
            QTest::mouseClick(next, Qt::LeftButton, Qt::NoModifier, QPoint(30, 30));
        QCOMPARE(pages, 4);
        QVERIFY(!next->hoverFlag());
        QCOMPARE(next->visibleImage().copy(0, 0, 60, 60), sheet().copy(skin::pageNextPassive));
    }

    void controlFrame()
    {
        PictureBox w;
        w.setBackColor(palette::stageBack);
        w.resize(1000, 700);
        w.setAutoRedraw(true);
        w.cls();
        w.setAutoRedraw(false);
        const QImage blank = w.persistentImage();
        drawControlFrame(w, QRectF(20, 100, 900, 500));
        QVERIFY(!w.autoRedraw());
        const QImage img = w.persistentImage();
        for (int x = 20; x <= 908; x += 4)
            QCOMPARE(img.copy(x, 96, 4, 4), sheet().copy(skin::panelFrameTopEdge));
        for (int x = 20; x <= 908; x += 4)
            QCOMPARE(img.copy(x, 600, 4, 4), sheet().copy(skin::panelFrameBottomEdge));
        for (int y = 100; y <= 588; y += 4) {
            QCOMPARE(img.copy(16, y, 4, 4), sheet().copy(skin::panelFrameLeftEdge));
            QCOMPARE(img.copy(920, y, 4, 4), sheet().copy(skin::panelFrameRightEdge));
        }
        QCOMPARE(img.copy(16, 96, 10, 10), sheet().copy(skin::panelFrameTopLeft));
        QCOMPARE(img.copy(914, 96, 10, 10), sheet().copy(skin::panelFrameTopRight));
        QCOMPARE(img.copy(16, 594, 10, 10), sheet().copy(skin::panelFrameBottomLeft));
        QCOMPARE(img.copy(914, 594, 10, 10), sheet().copy(skin::panelFrameBottomRight));
        // Nothing outside the ring was touched.
        QCOMPARE(img.copy(0, 0, 1000, 96), blank.copy(0, 0, 1000, 96));
        QCOMPARE(img.copy(26, 106, 888, 488), blank.copy(26, 106, 888, 488));

        eraseControlFrame(w, QRectF(20, 100, 900, 500));
        QCOMPARE(w.persistentImage(), blank);
    }

    void clockTexts_data()
    {
        QTest::addColumn<double>("elapsed");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("hours");
        QTest::newRow("0.49") << 0.49 << "00:00" << "0:00:00";
        QTest::newRow("0.5") << 0.5 << "00:00" << "0:00:00";
        QTest::newRow("0.51") << 0.51 << "00:01" << "0:00:01";
        QTest::newRow("1.5") << 1.5 << "00:02" << "0:00:02";
        QTest::newRow("2.5") << 2.5 << "00:02" << "0:00:02";
        QTest::newRow("59.49") << 59.49 << "00:59" << "0:00:59";
        QTest::newRow("59.5") << 59.5 << "01:00" << "0:01:00";
        QTest::newRow("125") << 125.0 << "02:05" << "0:02:05";
        QTest::newRow("negative") << -0.4 << "00:00" << "0:00:00";
        QTest::newRow("hour") << 3599.5 << "60:00" << "1:00:00";
        QTest::newRow("two hours") << 7200.0 << "20:00" << "2:00:00";
    }
    void clockTexts()
    {
        QFETCH(double, elapsed);
        QFETCH(QString, text);
        QFETCH(QString, hours);
        QCOMPARE(formatClockText(elapsed), text);
        QCOMPARE(formatHourClockText(elapsed), hours);
    }

    void limitTexts()
    {
        QCOMPARE(formatLimitText(60), QStringLiteral("01:00"));
        QCOMPARE(formatLimitText(300), QStringLiteral("05:00"));
        QCOMPARE(formatLimitText(600), QStringLiteral("10:00"));
        QCOMPARE(formatLimitText(900), QStringLiteral("15:00"));
    }

    void clockPanelDrawsCentredWithShadow()
    {
        ClockPanel p(nullptr);
        p.resize(162, 81);
        p.drawClockText(QStringLiteral("12:34"));
        const QImage img = p.visibleImage();
        const QColor ink = palette::clockInk;
        const int inkTop = topRowOf(img, ink, img.rect());
        const int whiteTop = topRowOf(img, Qt::white, img.rect());
        QVERIFY(inkTop > 0);
        QVERIFY(whiteTop > inkTop); // the shadow lies below the text
        QCOMPARE(QColor(img.pixel(1, 1)), palette::lightPanel);
    }

    void taggedCellsShowTheHand()
    {
        CellGrid g;
        g.setRows(3);
        g.setCols(3);
        g.resize(400, 200);
        g.show();
        QVERIFY(QTest::qWaitForWindowExposed(&g));
        StageWindow::showHandOverTaggedCells(&g);
        g.setCell(CellGrid::CellData, 1, 1, QStringLiteral(" ")); // a blank tag is a tag
        const QPoint tagged(g.colPos(1) / 15 + 5, g.rowPos(1) / 15 + 5);
        const QPoint plain(g.colPos(0) / 15 + 5, g.rowPos(0) / 15 + 5);
        QTest::mouseMove(g.viewport(), tagged);
        QCOMPARE(g.mousePointer(), CellGrid::MousePointer::Custom);
        QTest::mouseMove(g.viewport(), plain);
        QCOMPARE(g.mousePointer(), CellGrid::MousePointer::Arrow);
        QTest::mouseMove(g.viewport(), QPoint(390, 190)); // beyond the cells
        QCOMPARE(g.mousePointer(), CellGrid::MousePointer::Arrow);
    }

    void focusStaysInTheAnswerGrid()
    {
        ProgramFixture f;
        f.start();
        f.enterFirstStage(MentalAddition);
        QPointer<StageWindow> s = f.stage();
        QVERIFY(s);
        auto *grid = new CellGrid(s);
        grid->setGeometry(100, 200, 300, 100);
        grid->show();
        s->setFocusKeeper(grid);
        s->setFocus();
        QCOMPARE(QApplication::focusWidget(), grid);
        ProgramFixture::answerNextBox(BoxAnswer::No);
        ProgramFixture::clickButton(s->btnBack()); // buttons never take the focus
        QCOMPARE(f.main()->focusWidget(), grid);
        grid->hide(); // a hidden grid cannot take it: the focus stays where it went
        f.main()->setFocus();
        s->setFocus();
        QCOMPARE(f.main()->focusWidget(), s);
    }

    // The notice of an early finish: the six texts of the loaded language,
    // the heading in red on its band, rows fitted to the wrapped texts, and
    // the height the window lays it out with.
    void attentionNotice()
    {
        loadLanguage(1);
        CellGrid g;
        const int height = buildAttentionNotice(&g);
        QCOMPARE(g.rows(), 8);
        QCOMPARE(g.cols(), 3);
        for (int r = 1; r <= 6; ++r)
            QCOMPARE(g.textMatrix(r, 1), getLanguageText(QStringLiteral("Aciklama%1").arg(11 + r)));
        QCOMPARE(g.textMatrix(1, 1), QStringLiteral("ATTENTION !"));
        QCOMPARE(g.cell(CellGrid::CellForeColor, 1, 1).value<QColor>(), palette::red);
        QCOMPARE(g.cell(CellGrid::CellBackColor, 1, 1).value<QColor>(), palette::gridBlue);
        QCOMPARE(g.rowHeight(0), 120);
        QCOMPARE(g.rowHeight(7), 120);
        // Aciklama14 wraps to three lines in the 682-pixel column, Aciklama15 fits on one.
        QVERIFY(g.rowHeight(3) > 2 * g.rowHeight(4));
        int sum = 0;
        for (int r = 0; r < 8; ++r)
            sum += g.rowHeight(r);
        QCOMPARE(height, nearestInt(sum / 15.0 + 2));
        QCOMPARE(g.colWidth(1), 10230);
        app() = AppState();
    }

    void clockWakesOnlyWhenItsFaceCanChange()
    {
        // The clock sleeps until its face can change or its time is up, and
        // never more than 10 ms past either.
        ProgramFixture f;
        f.start();
        f.enterFirstStage(SpeedCards);
        QPointer<StageWindow> s = f.stage();
        QVERIFY(s);
        ProgramFixture::settle(); // the first activation starts the clock
        QVERIFY(s->clockRunning());
        const double start = s->startTime();
        const double limit = s->timeLimit();
        const auto shown = [](double e) { return formatClockText(round2(e)); };
        int wakes = 0;
        for (double e = -0.49; e < limit; e += 0.0913) {
            f.clock.set(start + e);
            s->clockTick();
            QVERIFY(s);
            const double wake = e + s->clockWakeIntervalMs() / 1000.0;
            const double justBefore = wake - 0.0101;
            QVERIFY2(justBefore < limit - 0.005, qPrintable(QStringLiteral("time-up missed at %1").arg(e)));
            QVERIFY2(shown(justBefore) == shown(e), qPrintable(QStringLiteral("change missed at %1").arg(e)));
            QVERIFY(s->clockWakeIntervalMs() <= 1006);
            ++wakes;
        }
        QVERIFY(wakes > 3000);
    }

    void stageFrame()
    {
        ProgramFixture f;
        f.start();
        f.enterFirstStage(SpeedCards); // a stage window of 1280 x 775
        QPointer<StageWindow> s = f.stage();
        QVERIFY(s);
        QCOMPARE(s->size(), QSize(1280, 775));
        const QImage img = s->persistentImage();
        // Header band tiles where nothing else covers them, right header piece,
        // bottom corners.
        QCOMPARE(img.copy(850, 0, 10, 20), sheet().copy(skin::stageHeaderBandTile).copy(0, 0, 10, 20));
        QCOMPARE(img.copy(1250, 0, 30, 46), sheet().copy(skin::stageHeaderRight));
        QCOMPARE(img.copy(0, 735, 40, 40), sheet().copy(skin::windowBottomLeftCorner));
        QCOMPARE(img.copy(1240, 735, 40, 40), sheet().copy(skin::windowBottomRightCorner));
        QCOMPARE(img.copy(600, 755, 10, 20), sheet().copy(skin::windowBottomBandTile));
        QCOMPARE(img.copy(0, 400, 20, 10), sheet().copy(skin::windowLeftBandTile));
        QCOMPARE(img.copy(1260, 400, 20, 10), sheet().copy(skin::windowRightBandTile));
    }
};

QTEST_MAIN(TestKit)
#include "test_kit.moc"
