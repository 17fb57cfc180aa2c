// The main window: start-up, the start screen, the screen machine over every
// pair, the window glyphs, the title band and the language choice.

#include "TestSupport.h"

#include "core/Documents.h"
#include "core/QuestionNames.h"
#include "core/Language.h"
#include "app/CategoryButtons.h"
#include "app/GlyphStrip.h"
#include "app/LinkLabel.h"
#include "app/StageRegistry.h"
#include "kit/MessageBoxes.h"
#include "platform/SkinRegions.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/Pictures.h"

#include "kit/ImageControl.h"

#include <QLabel>
#include <QLineEdit>

#include <functional>

using namespace tav;
using namespace tav::test;

namespace {
// The main window's own objects that are shown now, by name.
QStringList shownObjects(MainWindow *m)
{
    QStringList l;
    auto add = [&](QWidget *w, const QString &name) {
        if (w && !w->isHidden())
            l << name;
    };
    add(control<CategoryButtons>(m, "pGirisButonlar"), "pGirisButonlar");
    add(control<QComboBox>(m, "comLanguage"), "comLanguage");
    add(control<AutoLabel>(m, "lbLanguage"), "lbLanguage");
    add(control<LinkLabel>(m, "lbURL"), "lbURL");
    add(control<AutoLabel>(m, "lbURLGolge"), "lbURLGolge");
    add(control<QWidget>(m, "gIntroduction"), "gAciklama");
    for (int i = 1; i <= 8; ++i) {
        add(control<AutoLabel>(m, settingsRowName("lbSet", i)), QStringLiteral("lbSet0%1").arg(i));
        add(control<QComboBox>(m, settingsRowName("comSet", i)), QStringLiteral("comSet0%1").arg(i));
    }
    add(control<QRadioButton>(m, "optSet01"), "optSet01");
    add(control<QRadioButton>(m, "optSet02"), "optSet02");
    add(control<PictureBox>(m, "picSet01"), "picSet01");
    add(control<PictureBox>(m, "picSet02"), "picSet02");
    add(control<SkinButton>(m, "btnControl01"), "btnControl01");
    add(control<SkinButton>(m, "btnControl02"), "btnControl02");
    add(control<SkinButton>(m, "btnControl03"), "btnControl03");
    add(control<PictureBox>(m, "picCountdown"), "picTime");
    return l;
}

// The category's part of the question document, as text.
QString runElementText(int category)
{
    return elementText(questionElement(category));
}

// Calls f for every element below e (at any depth).
void forEachItem(const QDomElement &e, const std::function<void(const QDomElement &)> &f)
{
    for (QDomElement c = e.firstChildElement(); !c.isNull(); c = c.nextSiblingElement()) {
        f(c);
        forEachItem(c, f);
    }
}

// How many answers the category's element holds (a square root's answer
// with every cell empty, "___._____", holds none).
int answersGiven(int category)
{
    int n = 0;
    forEachItem(questionElement(category), [&n](const QDomElement &e) {
        for (const QString &a : {attr::cevap, attr::cevapname, attr::cevapsurname})
            n += !QString(e.attribute(a)).remove(QLatin1Char('_')).remove(QLatin1Char('.')).isEmpty();
    });
    return n;
}

// The attribute that holds a category's questions.
QString questionAttribute(int category)
{
    switch (category) {
    case NamesFaces: return attr::fotono;
    case MentalAddition:
    case MentalMultiplication: return attr::sayi + QStringLiteral("1"); // "sayi_1"
    default: return attr::soru;
    }
}

// The category's questions, in document order, from an element's text.
QStringList questionsIn(const QString &elementText, int category)
{
    QDomDocument d;
    d.setContent(elementText);
    QStringList l;
    forEachItem(d.documentElement(), [&](const QDomElement &e) {
        if (e.hasAttribute(questionAttribute(category)))
            l << e.attribute(questionAttribute(category));
    });
    return l;
}

// The stage times the category's element holds, as "name=value".
QStringList runTimes(int category)
{
    QStringList l;
    const QDomElement e = questionElement(category);
    for (const QString &a : {attr::memTime, attr::recTime, attr::usedTime})
        if (e.hasAttribute(a))
            l << a + QLatin1Char('=') + e.attribute(a);
    return l;
}

bool isMemoryCategory(int category)
{
    return category <= NamesFaces;
}

// A user's click gives the main window the keyboard back; the offscreen
// platform does not when a question box closes, as a desktop does.
void activateMain(ProgramFixture &f)
{
    f.main()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.main()));
}

// Gives a few answers in the open recall or competition stage, as a user
// would: a card picked from the list, digits, a first name, a number or a
// weekday typed.
void giveAnswers(ProgramFixture &f, int category)
{
    StageWindow *s = f.stage();
    QVERIFY(s);
    if (category == SpeedCards) {
        ProgramFixture::click(control<ImageControl>(s, "imgListe1"));
        ProgramFixture::click(control<ImageControl>(s, "imgListe2"));
        return;
    }
    // The keys go to whatever has the focus in the main window (offscreen, no
    // window is active after a question box has closed).
    const auto press = [&f, s](int key) {
        QWidget *target = f.main()->focusWidget();
        QVERIFY2(target && s->isAncestorOf(target), "the keyboard is not in the stage window");
        QTest::keyClick(target, Qt::Key(key));
    };
    if (category == CalendarDates) {
        press(Qt::Key_3);
        return;
    }
    const QString typed = category == NamesFaces ? QStringLiteral("Ann") : QStringLiteral("10");
    for (QChar ch : typed)
        press(ch.toUpper().unicode());
    press(Qt::Key_Tab);
}

// From the first stage, answered in part, through FINISH on each stage (and
// START RECALL STAGE after memorization) and FINISH on the results, back to
// the settings screen. Memorization ends at `memorized` seconds, recall or
// competition at `answered`.
void finishRun(ProgramFixture &f, int category, double memorized = 47.5, double answered = 30.25)
{
    QPointer<StageWindow> s = f.stage();
    QVERIFY(s);
    if (isMemoryCategory(category)) {
        f.stageTimeIs(memorized);
        ProgramFixture::answerNextBox(BoxAnswer::Yes);
        ProgramFixture::clickButton(s->btnFinish());
        activateMain(f);
        ProgramFixture::clickButton(s->btnCevabaGec());
        ProgramFixture::settle();
        QCOMPARE(app().currentScreen, int(RecallScreen));
        s = f.stage();
        QVERIFY(s);
    }
    f.stageTimeIs(answered);
    giveAnswers(f, category);
    ProgramFixture::answerNextBox(BoxAnswer::Yes);
    ProgramFixture::clickButton(s->btnFinish());
    QCOMPARE(app().currentScreen, int(ResultsScreen));
    s = f.stage();
    QVERIFY(s);
    ProgramFixture::clickButton(s->btnFinish());
}

// START on the settings screen and the countdown, to the first stage.
void startAgain(ProgramFixture &f, int category)
{
    activateMain(f);
    f.startFromSettings(category);
    QVERIFY(f.stage());
    QCOMPARE(app().currentScreen, int(isMemoryCategory(category) ? MemorizationScreen : RecallScreen));
}

// The first stage of a run has just loaded over an element that held
// `before`: the questions are new and every answer is empty.
void checkOverwritten(int category, const QString &before)
{
    const QStringList now = questionsIn(runElementText(category), category);
    QCOMPARE(now.size(), questionsIn(before, category).size());
    QVERIFY(now != questionsIn(before, category));
    QVERIFY(!now.contains(QString()));
    QCOMPARE(answersGiven(category), 0);
}

QStringList expectedTimes(int category, const char *memorized = "47.5", const char *answered = "30.25")
{
    if (isMemoryCategory(category))
        return {attr::memTime + QLatin1Char('=') + QLatin1String(memorized),
                attr::recTime + QLatin1Char('=') + QLatin1String(answered)};
    return {attr::usedTime + QLatin1Char('=') + QLatin1String(answered)};
}
} // namespace

class TestMainWindow : public QObject {
    Q_OBJECT
private slots:
    void startState()
    {
        ProgramFixture f;
        f.start();
        MainWindow *m = f.main();
        QVERIFY(m);
        QCOMPARE(app().currentCategory, 0);
        QCOMPARE(app().currentScreen, 0);
        QCOMPARE(app().languageIndex, 1);
        QCOMPARE(control<QComboBox>(m, "comLanguage")->currentText(), QStringLiteral(" English"));
        QVERIFY(!f.backdrop()->isVisible());
        QCOMPARE(m->size(), QSize(1280, 800));
        QCOMPARE(setting(BinaryDigits, 1), QStringLiteral("3"));
        QCOMPARE(setting(BinaryDigits, 7), QStringLiteral("30"));
        QVERIFY(!settingsElement(CalendarDates).hasAttribute("set08"));
        QVERIFY(!item(questionElement(SpeedCards), items::Kart, 52).isNull());
    }

    void startScreenLayout()
    {
        ProgramFixture f;
        f.start();
        MainWindow *m = f.main();
        QCOMPARE(control<CategoryButtons>(m, "pGirisButonlar")->geometry(), QRect(265, 540, 750, 215));
        QCOMPARE(control<AutoLabel>(m, "lbLanguage")->pos(), QPoint(518, 495));
        QCOMPARE(control<QComboBox>(m, "comLanguage")->pos(), QPoint(612, 493));
        QCOMPARE(control<QComboBox>(m, "comLanguage")->width(), 150);
        QCOMPARE(control<LinkLabel>(m, "lbURL")->y(), 430);
        QCOMPARE(control<AutoLabel>(m, "lbURLGolge")->pos(), control<LinkLabel>(m, "lbURL")->pos() + QPoint(1, 1));
        QCOMPARE(control<GlyphStrip>(m, "PFormKontrol")->geometry(), QRect(1280 - 72, 4, 68, 15));
        QVERIFY(control<LinkLabel>(m, "lbKucukURL")->geometry().right()
                < control<GlyphStrip>(m, "PFormKontrol")->x() - 19);
        // The logo is copied 1:1 to x 422 (the half of 845 goes to the even 422).
        const QImage shown = m->persistentImage();
        const QImage logo = pictures::skinSheet().copy(skin::mainLogo);
        bool found = false;
        for (int y = 60; y < 200 && !found; ++y)
            found = shown.copy(422, y, 435, 300) == logo;
        QVERIFY(found);
        // The bottom corners are painted last, over the bands.
        QCOMPARE(shown.copy(1240, 760, 40, 40), pictures::skinSheet().copy(skin::windowBottomRightCorner));
    }

    // The start screen is painted into the layers start-up made while the
    // windows were built: the window and its category buttons take them (none
    // is left over), and the window shows its layer from its first paint on.
    void startScreenPaintsIntoTheLayersMadeAtStartUp()
    {
        ProgramFixture f;
        MainWindow::setScreenSizeOverride(QSize(1280, 800));
        PictureBox::releaseSurfaces();
        const QFont appFont = QGuiApplication::font();
        Program p = startProgram();
        QVERIFY(p.main);
        QCOMPARE(PictureBox::keptSurfaces(), 0);
        // The language box is made in its own font, and the application's
        // font is what it was.
        QCOMPARE(QGuiApplication::font(), appFont);
        QCOMPARE(p.main->languageList()->lineEdit()->font(), p.main->languageList()->font());
        const QImage first = grab(p.main.get()).convertToFormat(QImage::Format_RGB32);
        QVERIFY(QTest::qWaitForWindowExposed(p.main.get()));
        ProgramFixture::settle();
        QCOMPARE(grab(p.main.get()).convertToFormat(QImage::Format_RGB32), first);
        const QImage layer = p.main->persistentImage();
        QCOMPARE(layer.size(), QSize(1280, 800));
        // Below the title band's small link and glyphs and above the web
        // address no control covers the window: there the layer is what it shows.
        QCOMPARE(layer.copy(0, 25, 1280, 395), first.copy(0, 25, 1280, 395));
        p.main->close();
    }

    // A caption label takes the size a label's own size hint gives its text,
    // whichever of font and caption comes first (a label with no caption yet
    // is sized when it gets one).
    void captionLabelsTakeTheirTextsSize_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QFont>("font");
        QTest::addColumn<bool>("rightAligned");
        const QFont small = tav::font(QStringLiteral("Tahoma"), 9, false, true);
        const QFont caption = tav::font(QStringLiteral("Tahoma"), 14, true);
        const QFont big = tav::font(QStringLiteral("Tahoma"), 20.25, false, true);
        QTest::newRow("web link") << QStringLiteral("www.tavrelon.example") << small << false;
        QTest::newRow("large link") << QStringLiteral("www.tavrelon.example") << big << false;
        QTest::newRow("long caption, right") << QStringLiteral("Nummerierung der Gruppen am linken Rand :") << caption << true;
        QTest::newRow("accents, right") << QStringLiteral("Gösterim süresi (saniye) :") << caption << true;
        QTest::newRow("ampersand") << QStringLiteral("R&D :") << caption << false;
        QTest::newRow("empty") << QString() << caption << true;
    }
    void captionLabelsTakeTheirTextsSize()
    {
        QFETCH(QString, text);
        QFETCH(QFont, font);
        QFETCH(bool, rightAligned);
        QWidget parent;
        QLabel reference(&parent);
        reference.setContentsMargins(0, 0, 0, 0);
        reference.setMargin(0);
        reference.setIndent(0);
        reference.setTextFormat(Qt::PlainText);
        reference.setFont(font);
        reference.setAlignment((rightAligned ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
        reference.setText(text);
        reference.adjustSize();
        AutoLabel fontFirst(&parent);
        fontFirst.setRightAligned(rightAligned);
        fontFirst.setLabelFont(font);
        fontFirst.setCaption(text);
        QCOMPARE(fontFirst.size(), reference.size());
        if (text.isEmpty())
            return;
        AutoLabel captionFirst(&parent);
        captionFirst.setRightAligned(rightAligned);
        captionFirst.setCaption(text);
        captionFirst.setLabelFont(font);
        QCOMPARE(captionFirst.size(), reference.size());
    }

    void categoryButtonHitTest_data()
    {
        QTest::addColumn<QPointF>("pos");
        QTest::addColumn<int>("button");
        QTest::newRow("button 1 corner") << QPointF(360, 50) << 1;
        QTest::newRow("left edge is outside") << QPointF(0, 10) << 0;
        QTest::newRow("top edge is outside") << QPointF(10, 0) << 0;
        QTest::newRow("column gap 361") << QPointF(361, 10) << 0;
        QTest::newRow("column gap 390") << QPointF(390, 10) << 0;
        QTest::newRow("row gap 51") << QPointF(100, 51) << 0;
        QTest::newRow("row gap 55") << QPointF(100, 55) << 0;
        QTest::newRow("button 2") << QPointF(100, 56) << 2;
        QTest::newRow("button 4") << QPointF(1, 215) << 4;
        QTest::newRow("button 5") << QPointF(391, 1) << 5;
        QTest::newRow("button 8") << QPointF(750, 215) << 8;
    }
    void categoryButtonHitTest()
    {
        QFETCH(QPointF, pos);
        QFETCH(int, button);
        QCOMPARE(CategoryButtons::hitTest(pos), button);
    }

    void categoryButtonLooks()
    {
        ProgramFixture f;
        f.start();
        CategoryButtons *box = control<CategoryButtons>(f.main(), "pGirisButonlar");
        const QImage sheet = pictures::skinSheet();
        auto faceRow = [&](int n) {
            // The left cap of button n as shown now tells its look.
            const QPoint o = CategoryButtons::buttonOrigin(n);
            const QImage cap = box->visibleImage().copy(o.x(), o.y(), 20, 50);
            for (int row : {skin::buttonRowNormal, skin::buttonRowHover, skin::buttonRowPressed})
                if (cap == sheet.copy(skin::buttonLeftCap(row)))
                    return row;
            return -1;
        };
        box->pointerMoved(QPointF(100, 60), Qt::NoButton);
        QCOMPARE(box->hotButton(), 2);
        QCOMPARE(faceRow(2), skin::buttonRowHover);
        box->pointerMoved(QPointF(100, 120), Qt::LeftButton);
        QCOMPARE(box->hotButton(), 3);
        QCOMPARE(faceRow(2), skin::buttonRowNormal);
        QCOMPARE(faceRow(3), skin::buttonRowPressed);
        box->pointerMoved(QPointF(100, 121), Qt::NoButton); // within the same button: nothing repainted
        QCOMPARE(faceRow(3), skin::buttonRowPressed);
        box->pointerMoved(QPointF(375, 120), Qt::NoButton); // gap
        QCOMPARE(box->hotButton(), 0);
        QCOMPARE(faceRow(3), skin::buttonRowNormal);
    }

    void categoryClicksOpenTheirScreens()
    {
        ProgramFixture f;
        f.start();
        f.clickCategory(SpeedCards);
        QCOMPARE(app().currentCategory, 1);
        QCOMPARE(app().currentScreen, 1);
        ProgramFixture::clickButton(control<SkinButton>(f.main(), "btnControl01")); // BACK
        QCOMPARE(app().currentCategory, 0);
        QCOMPARE(app().currentScreen, 0);
        f.clickCategory(NamesFaces);
        QCOMPARE(app().currentCategory, 4);
        QCOMPARE(app().currentScreen, 0);
    }

    // Every pair of the screen machine shows exactly the objects of its screen,
    // and hiding the pair hides them all again.
    void everyPair_data()
    {
        QTest::addColumn<int>("category");
        QTest::addColumn<int>("screen");
        QTest::addColumn<QStringList>("shown");
        const QStringList buttons3{"btnControl01", "btnControl02", "btnControl03"};
        QTest::newRow("start") << 0 << 0
                               << QStringList{"pGirisButonlar", "comLanguage", "lbLanguage", "lbURL", "lbURLGolge"};
        QTest::newRow("start, any screen") << 0 << 3
                                           << QStringList{"pGirisButonlar", "comLanguage", "lbLanguage", "lbURL", "lbURLGolge"};
        QTest::newRow("speed cards settings")
            << 1 << 1
            << QStringList{"lbSet01", "comSet01", "lbSet02", "comSet02", "lbSet03", "comSet03", "lbSet04",
                           "optSet01", "optSet02", "picSet01", "picSet02"} + buttons3;
        QStringList digits;
        for (int i = 1; i <= 8; ++i)
            digits << QStringLiteral("lbSet0%1").arg(i) << QStringLiteral("comSet0%1").arg(i);
        QTest::newRow("numbers marathon settings") << 2 << 1 << digits + buttons3;
        QTest::newRow("binary digits settings") << 3 << 1 << digits + buttons3;
        QTest::newRow("names and faces settings")
            << 4 << 1 << QStringList{"lbSet01", "comSet01", "lbSet02", "comSet02"} + buttons3;
        QTest::newRow("additions settings")
            << 5 << 1
            << QStringList{"lbSet01", "comSet01", "lbSet02", "comSet02", "lbSet03", "comSet03", "lbSet04",
                           "comSet04"} + buttons3;
        QTest::newRow("multiplications settings")
            << 6 << 1
            << QStringList{"lbSet01", "comSet01", "lbSet02", "comSet02", "lbSet03", "comSet03", "lbSet04",
                           "optSet01", "optSet02", "picSet01", "picSet02"} + buttons3;
        QTest::newRow("square roots settings")
            << 7 << 1 << QStringList{"lbSet01", "comSet01", "lbSet02", "comSet02"} + buttons3;
        QStringList cal;
        for (int i = 1; i <= 7; ++i)
            cal << QStringLiteral("lbSet0%1").arg(i) << QStringLiteral("comSet0%1").arg(i);
        QTest::newRow("calendar settings") << 8 << 1 << cal + buttons3;
        for (int c = 1; c <= 8; ++c)
            QTest::addRow("countdown %d", c) << c << 2 << QStringList{"btnControl01", "picTime"};
        QTest::newRow("additions screen 3 (none)") << 5 << 3 << QStringList{};
        QTest::newRow("speed cards screen 0 (none)") << 1 << 0 << QStringList{};
        QTest::newRow("screen out of range") << 2 << 6 << QStringList{};
        QTest::newRow("category out of range") << 9 << 1 << QStringList{};
    }
    void everyPair()
    {
        QFETCH(int, category);
        QFETCH(int, screen);
        QFETCH(QStringList, shown);
        ProgramFixture f;
        f.start();
        MainWindow *m = f.main();
        m->ekranObjeleriGizle();
        QVERIFY(shownObjects(m).isEmpty());
        app().currentCategory = category;
        app().currentScreen = screen;
        m->ekranObjeleriAyarla();
        m->temelYarismaEkraniCiz();
        QStringList got = shownObjects(m);
        got.sort();
        shown.sort();
        QCOMPARE(got, shown);
        QVERIFY(!f.stage());
        m->ekranObjeleriGizle();
        QVERIFY(shownObjects(m).isEmpty());
        control<QTimer>(m, "trmSure")->stop();
    }

    // The pairs of the screen machine that have a stage window are the ones
    // the categories' stage tables list, each with its own window: it opens
    // below the title band, of the pair's category and of the screen's kind;
    // the other pairs have none.
    void stagePairsOpenStageWindowsBelowTheTitleBand()
    {
        ProgramFixture f;
        f.start();
        MainWindow *m = f.main();
        int stagePairs = 0;
        for (int c = SpeedCards; c <= CalendarDates; ++c) {
            // The countdown leads to the first of them.
            QCOMPARE(firstStageScreen(c), c <= NamesFaces ? int(MemorizationScreen) : int(RecallScreen));
            for (int s = StartScreen; s <= ResultsScreen; ++s) {
                const QString pair = QStringLiteral("%1,%2").arg(c).arg(s);
                const bool memory = c <= NamesFaces;
                const bool expected = s == ResultsScreen || s == RecallScreen || (s == MemorizationScreen && memory);
                QVERIFY2(pairHasStageWindow(c, s) == expected, qPrintable(pair));
                if (!expected)
                    continue;
                ++stagePairs;
                m->ekranObjeleriGizle();
                app().currentCategory = c;
                app().currentScreen = s;
                m->ekranObjeleriAyarla();
                QPointer<StageWindow> w = f.stage();
                QVERIFY2(w, qPrintable(pair));
                QCOMPARE(w->geometry(), QRect(0, 25, 1280, 775));
                QCOMPARE(w->category(), c);
                const StageKind kind = s == MemorizationScreen ? StageKind::Memorization
                                       : s == ResultsScreen    ? StageKind::Results
                                       : memory                ? StageKind::Recall
                                                               : StageKind::Competition;
                QVERIFY2(w->kind() == kind, qPrintable(pair));
                w->leaveStage(1);
                ProgramFixture::settle();
                QVERIFY(!w); // retired and destroyed
            }
        }
        QCOMPARE(stagePairs, 20);
        // Only Names and Faces shows a page of its own before its settings.
        QCOMPARE(introductionCategories(), QList<int>{NamesFaces});
        QVERIFY(!pairHasStageWindow(NoCategory, RecallScreen));
        QVERIFY(!pairHasStageWindow(9, RecallScreen));
    }

    // A run ends when the screen machine is back on the settings screen: by
    // the results' FINISH, by BACK from its first stage or by CANCEL during the
    // countdown. The category's element keeps what the runs wrote until a
    // later run overwrites it: after a full first run, a second run ends in
    // one of the three ways, and then a third run begins. Once the windows of
    // a run are gone, no window layer is kept for later.
    void aRunsElementStaysUntilTheNextRunOverwritesIt_data()
    {
        QTest::addColumn<int>("category");
        QTest::addColumn<QString>("ending");
        for (int c = SpeedCards; c <= CalendarDates; ++c)
            for (const char *ending : {"finish", "back", "cancel"})
                QTest::addRow("%s, %s", qPrintable(categoryElementName(c)), ending) << c << QString::fromLatin1(ending);
    }
    void aRunsElementStaysUntilTheNextRunOverwritesIt()
    {
        QFETCH(int, category);
        QFETCH(QString, ending);
        ProgramFixture f;
        f.start();
        MainWindow *m = f.main();

        // The first run, answered in part and finished through its results.
        f.enterFirstStage(category);
        const QString firstLoad = runElementText(category);
        finishRun(f, category);
        const QString firstRun = runElementText(category);
        QVERIFY(firstRun != firstLoad);
        QVERIFY2(answersGiven(category) > 0, "the first run stored no answer");
        QCOMPARE(runTimes(category), expectedTimes(category));
        QCOMPARE(app().currentScreen, int(SettingsScreen));
        ProgramFixture::settle();
        QCOMPARE(PictureBox::keptSurfaces(), 0);

        // The second run ends in the row's way; the element holds what the
        // runs wrote, nothing dropped and nothing rebuilt.
        QString kept;
        if (ending == QLatin1String("cancel")) {
            ProgramFixture::clickButton(control<SkinButton>(m, "btnControl02"));
            f.advance(1);
            QCOMPARE(app().currentScreen, int(CountdownScreen));
            ProgramFixture::clickButton(control<SkinButton>(m, "btnControl01"));
            kept = firstRun; // nothing was generated
        } else {
            startAgain(f, category);
            checkOverwritten(category, firstRun);
            if (ending == QLatin1String("back")) {
                // Abandoned: the set stays as generated, the earlier times too.
                kept = runElementText(category);
                QPointer<StageWindow> s = f.stage();
                ProgramFixture::answerNextBox(BoxAnswer::Yes);
                ProgramFixture::clickButton(s->btnBack());
                ProgramFixture::settle();
                QVERIFY(!s);
            } else {
                finishRun(f, category, 12.75, 20.5);
                QVERIFY2(answersGiven(category) > 0, "the second run stored no answer");
                QCOMPARE(runTimes(category), expectedTimes(category, "12.75", "20.5"));
                kept = runElementText(category);
                QVERIFY(kept != firstRun);
            }
        }
        QCOMPARE(app().currentScreen, int(SettingsScreen));
        ProgramFixture::settle();
        QCOMPARE(runElementText(category), kept);
        QCOMPARE(PictureBox::keptSurfaces(), 0);

        // The third run's first stage overwrites the set as the category's
        // rules say: new questions, no answers, the times kept until the
        // run's own stages write theirs.
        const QStringList timesBefore = runTimes(category);
        startAgain(f, category);
        checkOverwritten(category, kept);
        QCOMPARE(runTimes(category), timesBefore);
    }

    void screenHeightCheck_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<bool>("starts");
        QTest::addColumn<QSize>("window");
        QTest::newRow("1280x767 ends") << QSize(1280, 767) << false << QSize();
        QTest::newRow("1024x768 whole screen") << QSize(1024, 768) << true << QSize(1024, 768);
        QTest::newRow("1366x799 whole screen") << QSize(1366, 799) << true << QSize(1366, 799);
        QTest::newRow("1280x800") << QSize(1280, 800) << true << QSize(1280, 800);
        QTest::newRow("portrait 800x1024") << QSize(800, 1024) << true << QSize(1280, 800);
    }
    void screenHeightCheck()
    {
        QFETCH(QSize, screen);
        QFETCH(bool, starts);
        QFETCH(QSize, window);
        ProgramFixture f;
        QString message;
        if (!starts)
            ProgramFixture::whenBoxOpens([&](QMessageBox *b) {
                message = b->text();
                b->accept();
            });
        f.start(screen);
        QCOMPARE(f.main() != nullptr, starts);
        // The size start-up prepares the window's layer for is the size it gets.
        QCOMPARE(MainWindow::plannedSize(), window);
        if (starts)
            QCOMPARE(f.main()->size(), window);
        else
            QCOMPARE(message, QStringLiteral("Minimum secreen resolution must be 1024x768"));
    }

    void smallWindowLayout()
    {
        ProgramFixture f;
        f.start(QSize(1024, 768));
        MainWindow *m = f.main();
        QCOMPARE(control<CategoryButtons>(m, "pGirisButonlar")->y(), 508);
        QCOMPARE(control<AutoLabel>(m, "lbLanguage")->y(), 463);
        QCOMPARE(control<LinkLabel>(m, "lbURL")->y(), 398);
    }

    void glyphStrip()
    {
        QCOMPARE(GlyphStrip::hitTest(QPointF(0, 5)), 0);
        QCOMPARE(GlyphStrip::hitTest(QPointF(17, 5)), 1);
        QCOMPARE(GlyphStrip::hitTest(QPointF(18, 5)), 2);
        QCOMPARE(GlyphStrip::hitTest(QPointF(40, 5)), 0); // the inactive glyph never reacts
        QCOMPARE(GlyphStrip::hitTest(QPointF(68, 5)), 4);
        QCOMPARE(GlyphStrip::hitTest(QPointF(69, 5)), 0);
        QCOMPARE(GlyphStrip::hitTest(QPointF(20, 16)), 0);

        ProgramFixture f;
        f.start();
        MainWindow *m = f.main();
        ProgramFixture::click(control<GlyphStrip>(m, "PFormKontrol"), QPoint(8, 7));
        QVERIFY(m->backdropShown());
        QVERIFY(f.backdrop()->isVisible());
        ProgramFixture::click(control<GlyphStrip>(m, "PFormKontrol"), QPoint(8, 7));
        QVERIFY(!m->backdropShown());
        QVERIFY(!f.backdrop()->isVisible());
        ProgramFixture::click(control<GlyphStrip>(m, "PFormKontrol"), QPoint(60, 7));
        QVERIFY(!m->isVisible()); // the program ends with the main window
    }

    void toColor16()
    {
        QCOMPARE(tav::toColor16(0), qint16(0));
        QCOMPARE(tav::toColor16(20480), qint16(20480));
        QCOMPARE(tav::toColor16(32767), qint16(32767));
        QCOMPARE(tav::toColor16(32768), qint16(-32768));
        QCOMPARE(tav::toColor16(65280), qint16(-256));
        const QImage g = paintGradient(QSize(101, 101), QColor(80, 0, 0), QColor(0, 80, 0), QColor(0, 0, 80),
                                       QColor(40, 40, 0));
        QCOMPARE(QColor(g.pixel(0, 0)), QColor(80, 0, 0));
        QCOMPARE(QColor(g.pixel(100, 0)), QColor(0, 80, 0));
        QCOMPARE(QColor(g.pixel(100, 100)), QColor(0, 0, 80));
        QCOMPARE(QColor(g.pixel(0, 100)), QColor(40, 40, 0));
    }

    void titleBandDragsOnlyWithoutStage()
    {
        ProgramFixture f;
        f.start();
        MainWindow *m = f.main();
        auto move = [m](QPoint p) {
            QMouseEvent e(QEvent::MouseMove, QPointF(p), m->mapToGlobal(QPointF(p)), Qt::NoButton, Qt::NoButton,
                          Qt::NoModifier);
            QApplication::sendEvent(m, &e);
        };
        move(QPoint(100, 25));
        QCOMPARE(m->overTitleBand(), 1);
        QTest::mousePress(m, Qt::LeftButton, Qt::NoModifier, QPoint(100, 25));
        QCOMPARE(m->dragStarts(), 1);
        QCOMPARE(m->overTitleBand(), 0);
        QTest::mouseRelease(m, Qt::LeftButton, Qt::NoModifier, QPoint(100, 25));
        move(QPoint(100, 26));
        QCOMPARE(m->overTitleBand(), 0);
        move(QPoint(control<LinkLabel>(m, "lbKucukURL")->x(), 10)); // the small link's left edge is outside the band
        QCOMPARE(m->overTitleBand(), 0);

        m->ekranObjeleriGizle();
        app().currentCategory = 1;
        app().currentScreen = 3;
        m->ekranObjeleriAyarla();
        QVERIFY(f.stage());
        move(QPoint(100, 10));
        QCOMPARE(m->overTitleBand(), 1);
        QTest::mousePress(m, Qt::LeftButton, Qt::NoModifier, QPoint(100, 10));
        QCOMPARE(m->dragStarts(), 1);
    }

    void languageChoice()
    {
        ProgramFixture f;
        f.start();
        MainWindow *m = f.main();
        const QStringList items = languageBoxItems();
        control<QComboBox>(m, "comLanguage")->setCurrentIndex(1);
        m->comLanguage_Click();
        QCOMPARE(app().languageIndex, 2);
        QCOMPARE(getLanguageText("Title"), QStringLiteral("TAVRELON-SIMULATOR"));
        QCOMPARE(getLanguageText("Category1"), QStringLiteral("SPIELKARTEN"));
        QCOMPARE(control<AutoLabel>(m, "lbLanguage")->text(), QStringLiteral("Language :"));
        QCOMPARE(control<LinkLabel>(m, "lbURL")->text(), fixed::competitionHost);
        // Typing into the box's text part never adds a sixth item.
        control<QComboBox>(m, "comLanguage")->lineEdit()->setText(QStringLiteral("Klingon"));
        QTest::keyClick(control<QComboBox>(m, "comLanguage")->lineEdit(), Qt::Key_Return);
        QCOMPARE(control<QComboBox>(m, "comLanguage")->count(), 5);
        for (int i = 0; i < 5; ++i)
            QCOMPARE(control<QComboBox>(m, "comLanguage")->itemText(i), items.at(i));
        QCOMPARE(app().languageIndex, 2);
        // The stage captions follow the language.
        f.clickCategory(SpeedCards);
        QCOMPARE(control<SkinButton>(m, "btnControl01")->caption(), QStringLiteral("ZURÜCK"));
    }

    void linksOpenTheCompetitionSite()
    {
        ProgramFixture f;
        f.start();
        ProgramFixture::click(control<LinkLabel>(f.main(), "lbURL"));
        ProgramFixture::click(control<LinkLabel>(f.main(), "lbKucukURL"));
        ProgramFixture::click(control<AutoLabel>(f.main(), "lbURLGolge"));
        QCOMPARE(f.openedUrls, (QStringList{fixed::competitionUrl, fixed::competitionUrl}));
    }
};

QTEST_MAIN(TestMainWindow)
#include "test_main_window.moc"
