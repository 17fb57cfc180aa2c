/*
 * Implements the shared life of a stage window. Construction wires a single-shot precise timer to
 * clockTick and, except on results windows, a hidden clock panel; size events repaint the frame
 * and header; the first activation starts the clock. In the base, FINISH, BACK, START RECALL STAGE
 * and the time-up all end in leaveStage, which runs once. m_stageEnded is the guard every entry
 * point checks, and after a modal question returns the handlers re-check it through a QPointer,
 * because the window may have handed over or been destroyed in the meantime. An installed
 * StageWatcher hears of each step.
 */
#include "kit/StageWindow.h"

#include "core/AppState.h"
#include "core/Documents.h"
#include "core/QuestionNames.h"
#include "kit/MessageBoxes.h"
#include "kit/CellGrid.h"
#include "kit/Palette.h"
#include "platform/Clock.h"
#include "platform/NumberText.h"
#include "platform/Rounding.h"
#include "platform/SkinRegions.h"
#include "platform/ui/Composer.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/Pictures.h"

#include <algorithm>
#include <cmath>

#include <QResizeEvent>

namespace tav {

namespace {
// The one watcher for all stage windows; while it is null no watcher call is made.
StageWatcher *g_watcher = nullptr;
} // namespace

void setStageWatcher(StageWatcher *watcher)
{
    g_watcher = watcher;
}

// Example: limit 60, elapsed 57.5 gives 2.5 left, which rounds to 2, so 2 ticks; at elapsed 30 the
// 30 seconds left cap at 5.
int finishQuestionTicks(int timeLimit, double elapsed)
{
    const double remaining = static_cast<double>(static_cast<float>(timeLimit)) - elapsed;
    const double whole = nearestEven(remaining);
    return whole < 5 ? static_cast<int>(whole) : 5;
}

StageWindow::StageWindow(StageHost *host, QWidget *parent, int category, StageKind kind,
                         const QString &stageCaptionKey)
    : PictureBox(parent)
    , m_host(host)
    , m_category(category)
    , m_kind(kind)
    , m_stageCaptionKey(stageCaptionKey)
{
    setBackColor(palette::stageBack);
    setFocusPolicy(Qt::StrongFocus);
    // The timer never repeats by itself: each tick re-arms it with a delay computed for that
    // moment.
    m_trmSure.setTimerType(Qt::PreciseTimer);
    m_trmSure.setSingleShot(true);
    connect(&m_trmSure, &QTimer::timeout, this, &StageWindow::clockTick);
    // Results windows get no clock panel, so m_picTime stays null and every drawing path tests it.
    if (kind != StageKind::Results) {
        m_picTime = new ClockPanel(this);
        m_picTime->setObjectName(QStringLiteral("picTime"));
        m_picTime->setFocusPolicy(Qt::NoFocus);
        m_picTime->hide();
    }
    if (g_watcher)
        g_watcher->stageCreated(this);
}

StageWindow::~StageWindow() = default;

// A read after the stage ended is reported to the watcher but still answered.
QDomElement StageWindow::questionsElement() const
{
    if (m_stageEnded && g_watcher)
        g_watcher->endedWindowReachedQuestions(const_cast<StageWindow *>(this));
    return questionElement(m_category);
}

SkinButton *StageWindow::createBackButton()
{
    m_btnBack = new SkinButton(QStringLiteral("ButtonCaption1"), this);
    m_btnBack->setObjectName(QStringLiteral("btnBack"));
    m_btnBack->setFocusPolicy(Qt::NoFocus);
    connect(m_btnBack, &SkinButton::activated, this, &StageWindow::backClicked);
    return m_btnBack;
}

SkinButton *StageWindow::createFinishButton()
{
    m_btnFinish = new SkinButton(QStringLiteral("ButtonCaption5"), this);
    m_btnFinish->setObjectName(QStringLiteral("btnFinish"));
    m_btnFinish->setFocusPolicy(Qt::NoFocus);
    // On a results window FINISH leaves at once for the settings screen; on timed windows it asks
    // the timed question first.
    if (m_kind == StageKind::Results)
        connect(m_btnFinish, &SkinButton::activated, this, &StageWindow::returnToMainScreen);
    else
        connect(m_btnFinish, &SkinButton::activated, this, &StageWindow::finishClicked);
    return m_btnFinish;
}

SkinButton *StageWindow::createStartRecallButton()
{
    m_btnCevabaGec = new SkinButton(QStringLiteral("ButtonCaption8"), this);
    m_btnCevabaGec->setObjectName(QStringLiteral("btnCevabaGec"));
    m_btnCevabaGec->setFocusPolicy(Qt::NoFocus);
    // It starts hidden and is shown only when a memorization stage is finished early.
    m_btnCevabaGec->hide();
    connect(m_btnCevabaGec, &SkinButton::activated, this, &StageWindow::goToRecallStage);
    return m_btnCevabaGec;
}

// ---------------------------------------------------------------- layout

void StageWindow::resizeEvent(QResizeEvent *e)
{
    PictureBox::resizeEvent(e);
    // m_laidOutSize starts as an invalid size, so the first real size always lays out; after that,
    // events with the same size and events while minimized do not repaint.
    if (window()->isMinimized() || size() == m_laidOutSize)
        return;
    m_laidOutSize = size();
    drawStageScreen();
}

void StageWindow::drawStageScreen()
{
    drawStageFrame();
    finishLayout();
}

void StageWindow::drawStageFrame()
{
    const int W = width();
    const int H = height();
    // Persistent drawing stays on until finishLayout, so the layout's drawing outlives later
    // repaints.
    setAutoRedraw(true);
    cls();
    {
        Canvas p(this);
        const QImage &sheet = pictures::skinSheet();
        for (int i = 0, n = bandCount(W, 10); i < n; ++i)
            blit(p, 10 * i, 0, sheet, skin::stageHeaderBandTile);
        paintWindowBorder(p, W, H);
        blit(p, 0, 0, sheet, skin::stageHeaderLeft);
        blit(p, W - 30, 0, sheet, skin::stageHeaderRight);
    }
    setDrawFont(tav::font(QStringLiteral("Arial"), 15, true));
    const QString cat = getLanguageText(QStringLiteral("Category") + QString::number(m_category));
    setForeColor(Qt::white);
    // Each caption is printed twice, white one pixel right and down and then the colour on top,
    // giving a shadow.
    printAt(211, 3, cat);
    setForeColor(palette::navy);
    printAt(210, 2, cat);

    setDrawFont(tav::font(QStringLiteral("Arial"), 12, true));
    const QString stage = getLanguageText(m_stageCaptionKey);
    const double t = textWidth(stage);
    setForeColor(Qt::white);
    // The stage caption is measured so that its right end sits 70 pixels in from the right edge.
    printAt(W - t - 70 + 1, 6, stage);
    setForeColor(palette::red);
    printAt(W - t - 70, 5, stage);
}

void StageWindow::drawClockTab(int clockTabX, int middleWidth)
{
    {
        Canvas p(this);
        const QImage &sheet = pictures::skinSheet();
        blit(p, clockTabX, 26, sheet, skin::clockTabLeft);
        // The middle is tiled in 2-pixel steps: a width of 162 takes 81 tiles from x + 69. The
        // right cap lands at x + 69 + middleWidth, just past the panel placed below.
        for (int i = 0; i < middleWidth / 2; ++i)
            blit(p, clockTabX + 69 + 2 * i, 26, sheet, skin::clockTabMiddle);
        blit(p, clockTabX + 69 + middleWidth, 26, sheet, skin::clockTabRight);
    }
    if (m_picTime) {
        // A recall clock shows its zero text before it starts; other kinds show 00:00 only when
        // the timer is shown, otherwise the panel stays blank.
        if (m_kind == StageKind::Recall)
            m_picTime->setInitialText(clockText(0));
        else
            m_picTime->setInitialText(m_timerShown ? QStringLiteral("00:00") : QString());
        m_picTime->setGeometry(clockTabX + 69, 0, middleWidth, 81);
        m_picTime->show();
    }
}

void StageWindow::finishLayout()
{
    refresh();
    setAutoRedraw(false);
}

// ---------------------------------------------------------------- activation and clock

void StageWindow::activate()
{
    // An ended window ignores activation entirely, the focus included.
    if (m_stageEnded)
        return;
    if (m_firstActivate) {
        m_firstActivate = false;
        if (g_watcher)
            g_watcher->stageActivated(this);
        onFirstActivate();
        // Set only after onFirstActivate returns, so input rules that check activated() stay inert
        // while it runs.
        m_activated = true;
    }
    setFocus();
}

bool StageWindow::largeLayout() const
{
    const QWidget *main = parentWidget();
    return (main ? main->width() : width()) >= 1280;
}

void StageWindow::setFocusKeeper(QWidget *target)
{
    m_focusKeeper = target;
    // The focus moves now only if this window holds it; otherwise focusInEvent passes it on when
    // it next arrives.
    if (hasFocus() && target && !target->isHidden() && target->isEnabled())
        target->setFocus();
}

void StageWindow::focusInEvent(QFocusEvent *e)
{
    PictureBox::focusInEvent(e);
    QWidget *k = m_focusKeeper;
    // A hidden or disabled keeper is passed over, so the focus stays here rather than going to a
    // widget that cannot take it.
    if (k && k != this && !k->isHidden() && k->isEnabled())
        k->setFocus();
}

void StageWindow::showHandOverTaggedCells(CellGrid *grid)
{
    QObject::connect(grid, &CellGrid::mouseMove, grid, [grid](Qt::MouseButtons, Qt::KeyboardModifiers, int, int) {
        // Each move recomputes the pointer from the cell under it; a row or column below zero
        // means the mouse is off the cells, and a cell counts as tagged when its CellData text is
        // not empty.
        const int r = grid->mouseRow();
        const int c = grid->mouseCol();
        const bool tagged = r >= 0 && c >= 0 && !grid->cell(CellGrid::CellData, r, c).toString().isEmpty();
        grid->setMousePointer(tagged ? CellGrid::MousePointer::Custom : CellGrid::MousePointer::Arrow);
    });
}

void StageWindow::onFirstActivate()
{
    if (m_kind != StageKind::Results)
        startClock();
}

void StageWindow::startClock()
{
    // The start lies 0.5 s in the future, so the elapsed time is negative at first and the face
    // reads 00:00.
    m_startTime = clock::stageStartTime();
    m_clockOn = true;
    m_trmSure.start(nextClockDelayMs());
}

int StageWindow::nextClockDelayMs() const
{
    // The shown time is the elapsed time rounded to two decimals and then to
    // whole seconds, halves to even: from n it turns to n + 1 at the half
    // second between them, at the half itself when n + 1 is even and one
    // hundredth later when it is odd. The time is up when the rounded time
    // reaches the limit. The clock wakes just after the nearer of the two,
    // instead of every 10 ms.
    constexpr double margin = 0.0006; // past the rounding's edge
    const double raw = clock::now() - m_startTime;
    const double n = nearestEven(round2(raw));
    const double half = n + 0.5;
    const bool nextIsEven = std::fmod(n + 1, 2.0) == 0;
    // Example: raw 3.2 gives n = 3 and half = 3.5. The next value, 4, is even, so the change comes
    // at 3.495 + 0.0006 = 3.4956, and the wait is 0.2956 s, or 296 ms.
    const double nextChange = (nextIsEven ? half - 0.005 : half + 0.005) + margin;
    // The time is up once round2 of the elapsed time reaches the limit, which happens from about
    // limit − 0.005.
    const double timeUp = m_timeLimit - 0.005 + margin;
    const double wait = std::min(nextChange, timeUp) - raw;
    // The clamp caps long waits at 1000 ms and gives an overdue limit 1 ms. Example: raw −0.5
    // before the start would wait 1006 ms and is held to 1000.
    return std::clamp(int(std::ceil(wait * 1000.0)), 1, 1000);
}

double StageWindow::currentElapsed() const
{
    return round2(clock::now() - m_startTime);
}

void StageWindow::storeStageTime(const QString &attribute, double elapsed, double floorSeconds)
{
    // Example: limit 300 and elapsed 301.2 store 300; a recall floor of 1 with elapsed 0.4 stores
    // 1.
    const double t = std::clamp(elapsed, floorSeconds, double(m_timeLimit));
    questionsElement().setAttribute(attribute, secondsText(t));
}

QString StageWindow::clockText(double elapsed) const
{
    return formatClockText(elapsed);
}

QString StageWindow::limitText() const
{
    return formatLimitText(m_timeLimit);
}

bool StageWindow::clockVisible() const
{
    switch (m_kind) {
    case StageKind::Recall: return true;
    // A memorization window whose timer is hidden starts showing the time once it has been
    // finished early.
    case StageKind::Memorization: return m_timerShown || m_finishedEarly;
    case StageKind::Competition: return m_timerShown;
    default: return false;
    }
}

void StageWindow::clockTick()
{
    // A tick that fires after the end only stops the clock.
    if (m_stageEnded) {
        stopClock();
        return;
    }
    m_elapsedTime = currentElapsed();
    QString text;
    // At the limit the face shows the limit itself, not the rounded elapsed time.
    if (m_elapsedTime >= m_timeLimit) {
        text = limitText();
        stopClock();
        m_timeIsUp = true;
    } else {
        text = clockText(m_elapsedTime);
    }
    // m_lastTimeText records only what was drawn. While the clock is hidden it does not change, so
    // the first tick after the clock becomes visible draws at once.
    if (text != m_lastTimeText && clockVisible() && m_picTime) {
        m_picTime->drawClockText(text);
        m_lastTimeText = text;
    }
    // The time-up waits while the timed FINISH question is open; a plain BACK
    // question does not hold it: it is closed as No and the stage ends on time.
    if (m_timeIsUp && !app().msgBoxOpen) {
        closePlainQuestionAsNo();
        timeUpStep();
        return;
    }
    // After the time-up m_clockOn is false and the timer is not re-armed. If the FINISH question
    // held the time-up, the question's handler runs the time-up step once the box closes.
    if (m_clockOn)
        m_trmSure.start(nextClockDelayMs());
}

void StageWindow::stopClock()
{
    m_clockOn = false;
    m_trmSure.stop();
}

void StageWindow::syncElapsed()
{
    // Once the clock has stopped, the elapsed time stays frozen where the last tick left it.
    if (m_clockOn)
        m_elapsedTime = currentElapsed();
}

void StageWindow::prepareStageDrawing(const QString &categoryCaption, const QString &stageCaption)
{
    // The picture is thrown away on return; only the drawing itself is wanted.
    QImage scratch(QSize(400, 120), QImage::Format_RGB32);
    QPainter p(&scratch);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    drawTextAt(p, 0, 0, categoryCaption, tav::font(QStringLiteral("Arial"), 15, true), Qt::white);
    drawTextAt(p, 0, 30, stageCaption, tav::font(QStringLiteral("Arial"), 12, true), Qt::white);
    drawTextAt(p, 0, 50, QStringLiteral("0123456789:"), tav::font(QStringLiteral("Tahoma"), 36, true), Qt::white);
    paintButton(p, 0, 0, 140, 50, ButtonLook::Normal, stageCaption, tav::font(QStringLiteral("Tahoma"), 13, true),
                CaptionStyle{});
}

// ---------------------------------------------------------------- questions and navigation

void StageWindow::confirmFinishStage()
{
    if (m_stageEnded)
        return;
    // The clock wakes only when its face changes; the question reads the time
    // of now, as a clock ticking without pause would have it.
    syncElapsed();
    const int ticks = finishQuestionTicks(m_timeLimit, m_elapsedTime);

    app().msgBoxOpen = false;
    MsgBoxRequest req;
    req.caption = fixed::messageTitle;
    req.prompt = getLanguageText(QStringLiteral("Warning2"));
    req.style = BoxStyle::YesNo | BoxStyle::Question;
    req.autoClick = true;
    req.tickLimit = ticks;
    req.interval = 1000;
    req.autoClickButton = BoxAnswer::No;
    req.tickCount = 0;
    req.owner = this;

    // The modal box runs an event loop in which the window can end or be destroyed, so both are
    // re-checked after it returns.
    QPointer<StageWindow> self(this);
    const BoxAnswer answer = showMessageBox(req);
    app().msgBoxOpen = false;
    if (!self || m_stageEnded)
        return;
    // Brings the elapsed time up to the moment of the answer.
    syncElapsed();
    if (answer == BoxAnswer::Yes)
        finishNowStep();
    else if (m_timeIsUp)
        timeUpStep();
}

void StageWindow::finishClicked()
{
    QPointer<StageWindow> self(this);
    confirmFinishStage();
    if (!self || m_stageEnded)
        return;
    // This covers a Yes on a memorization window after the time ran out. Finishing early keeps the
    // window open, so the pending time-up is applied here.
    if (m_timeIsUp)
        timeUpStep();
}

void StageWindow::backClicked()
{
    if (m_stageEnded)
        return;
    QPointer<StageWindow> self(this);
    const BoxAnswer answer = plainQuestion(this, getLanguageText(QStringLiteral("Warning1")), fixed::messageTitle);
    if (!self || m_stageEnded)
        return;
    // Any answer but Yes leaves the stage running.
    if (answer == BoxAnswer::Yes)
        leaveStage(SettingsScreen);
}

void StageWindow::goToRecallStage()
{
    leaveStage(RecallScreen);
}

void StageWindow::returnToMainScreen()
{
    leaveStage(SettingsScreen, true);
}

void StageWindow::finishNowStep()
{
    if (m_kind == StageKind::Memorization)
        finishMemorizationEarly();
    else
        finishStage();
}

void StageWindow::timeUpStep()
{
    if (m_kind == StageKind::Memorization)
        endMemorizationTime();
    else
        finishStage();
}

void StageWindow::finishStage()
{
    // The base stores nothing here; a results window goes back to settings, and timed windows go
    // on to the results screen.
    leaveStage(m_kind == StageKind::Results ? SettingsScreen : ResultsScreen);
}

void StageWindow::finishMemorizationEarly()
{
    // Stored with a floor of 0 and held within the limit.
    storeStageTime(attr::memTime, currentElapsed(), 0);
    m_finishedEarly = true;
    if (m_btnBack)
        m_btnBack->hide();
    if (m_btnFinish)
        m_btnFinish->hide();
    if (m_btnCevabaGec)
        m_btnCevabaGec->show();
    onFinishedEarly();
}

void StageWindow::endMemorizationTime()
{
    // An early finish has already stored its own time, and that time is kept.
    if (!m_finishedEarly)
        questionsElement().setAttribute(attr::memTime, QString::number(m_timeLimit));
    leaveStage(RecallScreen);
}

void StageWindow::leaveStage(int nextScreen, bool focusMain)
{
    if (m_stageEnded)
        return;
    // The window is marked ended and its clock stopped before the host builds the successor, so
    // any re-entrant call or late tick during the hand-over does nothing.
    m_stageEnded = true;
    stopClock();
    if (g_watcher)
        g_watcher->handOverStarting(this, nextScreen);
    // Written first because the host arranges the screen recorded here.
    app().currentScreen = nextScreen;
    m_host->ekranObjeleriAyarla();
    m_host->temelYarismaEkraniCiz();
    if (focusMain)
        m_host->focusMainWindow();
    retireWidget(this);
    if (g_watcher)
        g_watcher->handOverDone(this, nextScreen);
    // Emitted last, once the next screen is arranged and this window has been retired.
    emit handedOver(nextScreen);
}

} // namespace tav
