#pragma once
// The base of every stage window (memorization, recall, competition and
// results). A stage window lives over the main window's client area below its
// 25-pixel title band. It is built when its screen is entered (load()), laid
// out and painted on every size event (drawStageScreen()), starts its clock at
// its first activation, and ends itself exactly once by handing the screen back
// to the main window (leaveStage()).
//
// The base gives every window the shared furniture: the stage frame and header,
// the clock tab and clock panel, the skinned BACK / FINISH / START RECALL STAGE
// buttons and their navigation, the timed FINISH question and the time-up rule.

#include "kit/SkinButton.h"
#include "kit/StageHost.h"
#include "kit/StageClock.h"
#include "platform/ui/PictureBox.h"

#include <QDomElement>
#include <QPointer>
#include <QTimer>

namespace tav {

class CellGrid;
class StageWindow;

// Watches the life of every stage window, whatever its category: tests and the
// random-input soak use it to check the hand-over promises (one successor per
// ended stage, nothing acting after the end) without knowing the windows.
// Every call is made on the user-interface thread, inside the kit's own code.
class StageWatcher {
public:
    virtual ~StageWatcher() = default;
    // A stage window is being built (only its kit part exists yet).
    virtual void stageCreated(StageWindow *) {}
    // Its first activation, just before the window's own first work.
    virtual void stageActivated(StageWindow *) {}
    // The window has marked itself ended and is about to have the next screen
    // arranged (which opens the successor's window, if the screen has one).
    virtual void handOverStarting(StageWindow *, int /*nextScreen*/) {}
    // The next screen is arranged and the window is retired.
    virtual void handOverDone(StageWindow *, int /*nextScreen*/) {}
    // A window that has ended asked for the question document.
    virtual void endedWindowReachedQuestions(StageWindow *) {}
};

// Installs the one watcher (nullptr: none).
void setStageWatcher(StageWatcher *watcher);

enum class StageKind { Memorization, Recall, Competition, Results };

// How many one-second ticks the FINISH question waits before it answers No by
// itself: 5, or the whole seconds left of the stage when fewer (halves to even).
int finishQuestionTicks(int timeLimit, double elapsed);

class StageWindow : public PictureBox {
    Q_OBJECT
public:
    StageWindow(StageHost *host, QWidget *parent, int category, StageKind kind,
                const QString &stageCaptionKey);
    ~StageWindow() override;

    int category() const { return m_category; }
    StageKind kind() const { return m_kind; }

    // Form_Load: reads the settings, draws new material, scores. Called once,
    // before the window is placed and shown.
    virtual void load() {}

    // Lays the window out for its size and paints it. The base paints the frame
    // and header (drawStageFrame); windows add their own controls and end with
    // finishLayout().
    virtual void drawStageScreen();

    // The first activation (queued right after the window is first shown):
    // starts the clock of a timed window. Later calls only pass the focus on.
    void activate();
    // Whether the first activation has done its work (the window's first
    // material shown, its clock started). Until then the window's own input
    // rules stay inert.
    bool activated() const { return m_activated; }

    // The large layout applies while the main window (this window's parent)
    // is at least 1280 pixels wide; below that the windows use their narrow
    // sizes. A window without a parent goes by its own width.
    bool largeLayout() const;

    // --- the clock ---
    bool clockRunning() const { return m_clockOn; }
    // The clock reached the time limit and stopped.
    bool timeIsUp() const { return m_timeIsUp; }
    double startTime() const { return m_startTime; }
    double elapsedTime() const { return m_elapsedTime; }
    int timeLimit() const { return m_timeLimit; }
    bool timerShown() const { return m_timerShown; }
    bool finishedEarly() const { return m_finishedEarly; }
    bool stageEnded() const { return m_stageEnded; }
    ClockPanel *clockPanel() const { return m_picTime; }
    // How long the clock sleeps before its next tick, in milliseconds.
    int clockWakeIntervalMs() const { return m_trmSure.interval(); }
    // One tick of the stage clock: the time, the face when its text changed,
    // the time-up. The clock's timer runs it whenever the face can change next
    // and at the limit; tests may call it.
    virtual void clockTick();

    // --- navigation (the buttons call these after their click contract) ---
    // FINISH on a timed window: the timed question, then the time-up if due.
    void finishClicked();
    // BACK: the plain question; Yes returns to the settings screen.
    void backClicked();
    // START RECALL STAGE: on to the recall stage at once.
    void goToRecallStage();
    // FINISH on a results window: back to the settings screen.
    void returnToMainScreen();

    // The timed FINISH question; returns when it has been answered and acted on.
    void confirmFinishStage();

    // The hand-over: writes currentScreen, has the main window arrange the next
    // screen (which opens the next stage window), repaints it, optionally gives
    // it the focus, and retires this window. Runs once; later calls do nothing.
    void leaveStage(int nextScreen, bool focusMain = false);

    // The answer grid that keeps the keyboard: whatever else of the window gets
    // the focus hands it straight on, so typing always lands in the grid.
    void setFocusKeeper(QWidget *target);

    // Draws, off screen, what every stage window draws first (the header's
    // captions, the clock's digits, a button face), so that the first window
    // of the session finds its fonts and pictures ready. For idle moments
    // before a stage opens (the concentration countdown).
    static void prepareStageDrawing(const QString &categoryCaption, const QString &stageCaption);

    // The hand pointer over exactly the cells of a grid that carry a data tag
    // (the cells a click acts on), the arrow elsewhere.
    static void showHandOverTaggedCells(CellGrid *grid);

    SkinButton *btnBack() const { return m_btnBack; }
    SkinButton *btnFinish() const { return m_btnFinish; }
    SkinButton *btnCevabaGec() const { return m_btnCevabaGec; }

signals:
    // The window has handed the screen over (once). It is retired: hidden, and
    // destroyed once no handler and no modal loop can still be using it.
    void handedOver(int nextScreen);

protected:
    // The first activation's own work; the default starts the clock of a timed
    // window. Windows that show their first material override it and call
    // startClock() themselves.
    virtual void onFirstActivate();
    // start time = now + the start delay; the clock runs from here.
    void startClock();
    // Brings the elapsed time up to now while the clock runs (between two of
    // its wake-ups).
    void syncElapsed();
    // The elapsed seconds now, to two decimals.
    double currentElapsed() const;

    // What Yes to the FINISH question does: memorization windows finish early
    // (finishMemorizationEarly), the others finish the stage (finishStage).
    virtual void finishNowStep();
    // What the end of the time does: memorization windows go on to recall
    // (endMemorizationTime), the others finish the stage.
    virtual void timeUpStep();
    // Recall and competition windows: store the time and answers, then
    // leaveStage(5). The base stores nothing.
    virtual void finishStage();
    // Memorization windows, after Yes to FINISH: the time is stored and BACK
    // and FINISH have given way to START RECALL STAGE; the window shows its
    // notice in place of its material here.
    virtual void onFinishedEarly() {}

    // The clock text for an elapsed time (minutes and seconds by default).
    virtual QString clockText(double elapsed) const;
    virtual QString limitText() const;
    // Whether the clock panel may show the time now.
    virtual bool clockVisible() const;

    // Paints the frame, header and captions (persistent drawing on, cleared).
    void drawStageFrame();
    // Paints the clock tab at x with the given middle width (162 or 212) and
    // places the clock panel in it.
    void drawClockTab(int clockTabX, int middleWidth = 162);
    // Ends a layout: refresh and persistent drawing off.
    void finishLayout();

    // Sets the clock's parameters (from load()).
    void setTimeLimit(int seconds) { m_timeLimit = seconds; }
    void setTimerShown(bool shown) { m_timerShown = shown; }
    // The category's element of questionDoc.
    QDomElement questionsElement() const;

    // Creates the window's standard buttons (hidden until laid out).
    SkinButton *createBackButton();
    SkinButton *createFinishButton();
    SkinButton *createStartRecallButton();

    // Stores a stage time in `attribute` of the category element: `elapsed`
    // (seconds to two decimals) held within [floorSeconds, the time limit],
    // as text with the user's decimal separator. Recall stages that count
    // from their first second pass a floor of 1, the others 0.
    void storeStageTime(const QString &attribute, double elapsed, double floorSeconds);

    StageHost *host() const { return m_host; }

    void resizeEvent(QResizeEvent *e) override;
    void focusInEvent(QFocusEvent *e) override;

private:
    // Milliseconds until the clock's face can change next, or its limit.
    int nextClockDelayMs() const;
    void stopClock();
    // Yes to FINISH on a memorization window: stores mem_time, marks the
    // stage finished early, swaps BACK and FINISH for START RECALL STAGE and
    // has the window show its notice. The window stays open, its clock runs.
    void finishMemorizationEarly();
    // The memorization time-up step: mem_time is the limit unless the stage
    // was finished early; on to the recall stage.
    void endMemorizationTime();

    StageHost *m_host;
    int m_category;
    StageKind m_kind;
    QString m_stageCaptionKey;
    ClockPanel *m_picTime = nullptr;
    QTimer m_trmSure;
    SkinButton *m_btnBack = nullptr;
    SkinButton *m_btnFinish = nullptr;
    SkinButton *m_btnCevabaGec = nullptr;

    double m_startTime = 0;
    double m_elapsedTime = 0;
    int m_timeLimit = 0;
    bool m_timerShown = true;
    bool m_firstActivate = true;
    bool m_activated = false;
    bool m_finishedEarly = false;
    bool m_stageEnded = false;
    bool m_timeIsUp = false;
    bool m_clockOn = false; // between startClock and the limit (or the end of the stage)
    QString m_lastTimeText;
    QSize m_laidOutSize;
    QPointer<QWidget> m_focusKeeper;
};

} // namespace tav
