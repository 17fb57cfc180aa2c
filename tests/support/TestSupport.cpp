/*
 * Starts the real program under test control and drives it step by step. The constructor installs
 * a manual clock, a seeded random source, a shortened timed-box interval and a URL recorder before
 * `start` calls `startProgram`. The destructor closes the windows and then puts every one of these
 * globals, and the program state, back. Time moves only through `advance` or `stageTimeIs`, which
 * set the clock, call the timer handlers directly and then `settle`. The free helpers read answers
 * from the question document, report a failed control lookup, and compare a clock panel with a
 * freshly drawn one.
 */
#include "TestSupport.h"

#include "core/Documents.h"
#include "core/QuestionNames.h"
#include "app/CategoryButtons.h"
#include "app/Help.h"
#include "kit/MessageBoxes.h"
#include "platform/NumberText.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPushButton>
#include <QTextStream>
#include <QTimer>

#include <cstdlib>
#include <cxxabi.h>

namespace tav::test {

ProgramFixture::ProgramFixture(std::uint64_t seed)
    : random(seed)
{
    // Installed before `start` so the program's first reads already see the manual clock and
    // seeded sequence.
    clock::setSource(&clock);
    rnd::setSource(&random);
    setTimedBoxIntervalOverride(20);
#ifdef TAVRELON_HELP_DIR
    setHelpDirectory(QStringLiteral(TAVRELON_HELP_DIR));
#endif
    // URLs are collected in `openedUrls` instead of opened; the lambda captures `this`, so the
    // destructor must clear the opener.
    MainWindow::setUrlOpener([this](const QString &url) { openedUrls << url; });
}

ProgramFixture::~ProgramFixture()
{
    // The main window is closed and released before the backdrop, and `settle` runs deferred
    // deletions before the globals are reset.
    if (m_program.main)
        m_program.main->close();
    m_program.main.reset();
    m_program.backdrop.reset();
    settle();
    MainWindow::setUrlOpener({});
    MainWindow::setScreenSizeOverride({});
    clock::setSource(nullptr);
    rnd::setSource(nullptr);
    setTimedBoxIntervalOverride(0);
    // Program state is reset last, after every window that might still touch it is gone.
    app() = AppState();
}

void ProgramFixture::startUnsettled(QSize screen)
{
    MainWindow::setScreenSizeOverride(screen);
    m_program = startProgram();
}

void ProgramFixture::start(QSize screen)
{
    startUnsettled(screen);
    // `main` can be null, so the wait for exposure only runs when a window exists.
    if (m_program.main) {
        QVERIFY(QTest::qWaitForWindowExposed(m_program.main.get()));
    }
    settle();
}

StageWindow *ProgramFixture::stage() const
{
    return m_program.main ? m_program.main->currentStageWindow() : nullptr;
}

void ProgramFixture::settle()
{
    // Three passes of up to 5 ms each, so events posted while one pass runs are handled in the
    // next.
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

void ProgramFixture::advance(double seconds)
{
    clock.advance(seconds);
    // The handler is called directly, whatever the timer's interval: the manual clock, not real
    // time, decides what is due.
    if (main() && control<QTimer>(main(), "trmSure")->isActive())
        main()->trmSure_Timer();
    if (StageWindow *s = stage())
        if (s->clockRunning())
            s->clockTick();
    settle();
}

void ProgramFixture::stageTimeIs(double seconds)
{
    stageTimeIs(stage(), seconds);
}

void ProgramFixture::stageTimeIs(StageWindow *s, double seconds)
{
    QVERIFY(s);
    // Stage time is measured from the stage's start: a start of 1000 and `seconds` 2 set the clock
    // to 1002.
    clock.set(s->startTime() + seconds);
    if (s->clockRunning())
        s->clockTick();
    settle();
}

void ProgramFixture::click(QWidget *w, QPoint pos)
{
    // (-1, -1) is the default and means the widget's centre.
    if (pos == QPoint(-1, -1))
        pos = w->rect().center();
    QTest::mouseMove(w, pos);
    // A move without buttons is also sent straight to the widget, so it sees the pointer arrive
    // before the click.
    QMouseEvent move(QEvent::MouseMove, QPointF(pos), w->mapToGlobal(QPointF(pos)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &move);
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, pos);
}

void ProgramFixture::clickButton(SkinButton *b)
{
    QVERIFY(b);
    QVERIFY(!b->isHidden());
    click(b, QPoint(b->width() / 2, b->height() / 2));
}

void ProgramFixture::clickCategory(int category)
{
    const QPoint o = CategoryButtons::buttonOrigin(category);
    click(control<CategoryButtons>(main(), "pGirisButonlar"), o + QPoint(180, 25));
}

void ProgramFixture::whenBoxOpens(std::function<void(QMessageBox *)> f)
{
    // A 1 ms polling timer, because the box's own modal loop blocks the caller. It deletes itself
    // after the first visible box and keeps polling if none ever opens.
    auto *timer = new QTimer;
    timer->setInterval(1);
    QObject::connect(timer, &QTimer::timeout, [timer, f] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        timer->stop();
        timer->deleteLater();
        f(box);
    });
    timer->start();
}

void ProgramFixture::answerNextBox(BoxAnswer answer)
{
    whenBoxOpens([answer](QMessageBox *box) { answerBox(box, answer); });
}

void ProgramFixture::answerBox(QMessageBox *box, BoxAnswer answer)
{
    const QString want = answer == BoxAnswer::Yes ? QStringLiteral("Yes")
                         : answer == BoxAnswer::No ? QStringLiteral("No")
                                                   : QStringLiteral("OK");
    // Mnemonic ampersands are stripped and case is ignored, so "&Yes" matches "Yes".
    for (QAbstractButton *b : box->buttons()) {
        QString t = b->text();
        t.remove(QLatin1Char('&'));
        if (t.compare(want, Qt::CaseInsensitive) == 0) {
            b->click();
            return;
        }
    }
    // With no matching button the box is closed with Yes or No; an Ok answer falls back to No.
    box->done(answer == BoxAnswer::Yes ? QMessageBox::Yes : QMessageBox::No);
}

void ProgramFixture::enterFirstStage(int category)
{
    clickCategory(category);
    // Names and Faces shows one more screen, which needs CONTINUE before START.
    if (category == NamesFaces)
        clickButton(control<SkinButton>(main(), "btnControl01"));
    startFromSettings(category);
}

void ProgramFixture::startFromSettings(int category)
{
    clickButton(control<SkinButton>(main(), "btnControl02"));
    // The countdown length is the category's last settings row, or 60 if that is not a number; the
    // extra 0.01 passes its end.
    const double seconds = numberOr(setting(category, settingsCount(category)), 60);
    advance(seconds + 0.01);
    settle();
}

StageWindow *ProgramFixture::enterRecallStage(int category)
{
    enterFirstStage(category);
    // Each earlier stage is pushed to its time limit until the recall screen is current or no
    // stage is open.
    while (stage() && app().currentScreen < RecallScreen)
        stageTimeIs(stage()->timeLimit());
    StageWindow *w = stage();
    if (!w || app().currentScreen != RecallScreen)
        return nullptr;
    stageTimeIs(w, 2);
    return w;
}

QString elementText(const QDomElement &e)
{
    QString text;
    QTextStream out(&text);
    e.save(out, 0);
    return text;
}

QImage grab(QWidget *w)
{
    return w->grab().toImage();
}

void forEachStoredAnswer(int category,
                         const std::function<void(const QString &item, const QString &name, const QString &value)> &f)
{
    // The item's label is made only for an item that holds an answer.
    const auto answersOf = [&f](const QDomElement &item, const QDomElement &row) {
        QString label;
        // The label is built at most once per item, and only when the first answer attribute is
        // found.
        for (const QString &name : {attr::cevap, attr::cevapname, attr::cevapsurname}) {
            if (!item.hasAttribute(name))
                continue;
            if (label.isEmpty())
                label = row.isNull() ? item.tagName() : row.tagName() + QLatin1Char('/') + item.tagName();
            f(label, name, item.attribute(name));
        }
    };
    const QDomElement e = questionElement(category);
    for (QDomElement item = e.firstChildElement(); !item.isNull(); item = item.nextSiblingElement()) {
        if (item.tagName().startsWith(items::Satir)) {
            for (QDomElement cell = item.firstChildElement(); !cell.isNull(); cell = cell.nextSiblingElement())
                answersOf(cell, item);
        } else {
            answersOf(item, QDomElement());
        }
    }
}

QString settingsRowName(const char *prefix, int row)
{
    // Zero-padded to two digits: row 3 gives "03".
    return QString::fromLatin1(prefix) + QStringLiteral("%1").arg(row, 2, 10, QLatin1Char('0'));
}

void controlNotFound(const QObject *root, const QString &name, const char *type, qsizetype count)
{
    int status = 0;
    char *readable = abi::__cxa_demangle(type, nullptr, nullptr, &status);
    // If demangling fails, the raw type name is used instead; freeing a null result does nothing.
    const QString typeName = QString::fromLatin1(status == 0 && readable ? readable : type);
    std::free(readable);
    const QString where = root ? QString::fromLatin1(root->metaObject()->className()) : QStringLiteral("no window");
    const QString why = count == 0 ? QStringLiteral("there is none")
                                   : QStringLiteral("there are %1 of them").arg(count);
    qFatal("control<%s>(\"%s\") below %s: %s", qPrintable(typeName), qPrintable(name), qPrintable(where),
           qPrintable(why));
}

bool clockShows(StageWindow *s, const QString &text)
{
    ClockPanel *p = s->clockPanel();
    // A reference panel of the same size draws the text, and the two images must match pixel for
    // pixel.
    ClockPanel ref(nullptr);
    ref.resize(p->size());
    ref.drawClockText(text);
    return p->persistentImage() == ref.persistentImage();
}

} // namespace tav::test
