/*
 * Keeps one Record per stage window the kit reports and checks the hand-over rules as its
 * callbacks arrive. stageCreated adds a record and either adds it as a successor of the innermost
 * open hand-over or, with none open, checks that nothing else still runs. handOverStarting marks
 * the record ended and pushes an OpenHandOver onto m_open. handOverDone pops it, checks the
 * successors and the current screen, then keeps the category's question text in m_pending until
 * the next callback or idle check compares it. checkIdle audits the whole state after each event
 * and drops records whose windows are gone; every fault is kept as text.
 */
#include "StageLedger.h"

#include "app/MainWindow.h"
#include "app/StageRegistry.h"
#include "core/AppState.h"
#include "core/Documents.h"
#include "kit/MessageBoxes.h"

#include <QTextStream>

namespace tav::test {

namespace {
// Returns "?" for any value the switch does not name.
const char *kindName(StageKind k)
{
    switch (k) {
    case StageKind::Memorization: return "memorization";
    case StageKind::Recall: return "recall";
    case StageKind::Competition: return "competition";
    case StageKind::Results: return "results";
    }
    return "?";
}

// A stage window may run only on these screens; checkIdle also asks pairHasStageWindow for the
// category.
bool isStageScreen(int screen)
{
    return screen == MemorizationScreen || screen == RecallScreen || screen == ResultsScreen;
}
} // namespace

// The ledger registers itself as the kit's watcher for its whole life and unregisters in the
// destructor.
StageLedger::StageLedger()
{
    setStageWatcher(this);
}

StageLedger::~StageLedger()
{
    setStageWatcher(nullptr);
}

// Open hand-overs and the pending snapshot belong to the previous program and are dropped; records
// and counts stay, so checkAllGone and the report still see them.
void StageLedger::watch(MainWindow *main)
{
    m_main = main;
    m_open.clear();
    m_pending = {};
}

// Searches from the newest record back and skips records whose QPointer went null, so a new window
// at a freed address never matches a dead record; -1 when none matches.
int StageLedger::recordOf(const StageWindow *w) const
{
    for (int i = m_records.size() - 1; i >= 0; --i)
        if (m_records[i].window && m_records[i].window.data() == w)
            return i;
    return -1;
}

// Any index out of range, -1 included, gives the generic text; a destroyed window shows as "gone"
// with no class name.
QString StageLedger::describe(int record) const
{
    if (record < 0 || record >= m_records.size())
        return QStringLiteral("an unknown stage window");
    const Record &r = m_records[record];
    const char *kind = r.window ? kindName(r.window->kind()) : "gone";
    return QStringLiteral("stage window #%1 (category %2, screen %3, %4%5)")
        .arg(r.id)
        .arg(r.category)
        .arg(r.screen)
        .arg(QString::fromLatin1(kind))
        .arg(r.window ? QStringLiteral(" ") + QString::fromLatin1(r.window->metaObject()->className())
                      : QString());
}

void StageLedger::fault(const QString &text)
{
    m_faults << text;
}

// The category's question element is saved as text with no indent, so two snapshots compare as
// plain strings.
QString StageLedger::questionText(int category)
{
    QString text;
    QTextStream ts(&text);
    questionElement(category).save(ts, 0);
    return text;
}

void StageLedger::resolveSnapshot(const char *when)
{
    if (m_pending.record < 0)
        return;
    // The pending snapshot is copied and cleared before the comparison, so each one is checked
    // exactly once, at the first moment that reaches it.
    const PendingSnapshot p = m_pending;
    m_pending = {};
    if (questionText(p.category) != p.text)
        fault(QStringLiteral("the question document of category %1 changed after %2 had ended, %3")
                  .arg(p.category)
                  .arg(describe(p.record))
                  .arg(QString::fromLatin1(when)));
}

void StageLedger::stageCreated(StageWindow *w)
{
    Record r;
    r.window = w;
    // Ids start at 1 and count every window opened since the ledger was made.
    r.id = ++m_opened;
    r.category = w->category();
    r.screen = app().currentScreen;
    m_records << r;
    const int index = int(m_records.size()) - 1;
    m_stagesSeen.insert(QStringLiteral("%1/%2").arg(r.category).arg(r.screen));
    // During a hand-over the new window belongs to the innermost open one and is judged in
    // handOverDone.
    if (!m_open.isEmpty()) {
        m_open.last().successors << index;
        return;
    }
    // Opened by the main window itself (the countdown ran out): nothing else
    // may be running, and whatever ended before must have left its answers.
    resolveSnapshot("before a new stage was built");
    // Any earlier record with a live window that has not ended means two stages run at once.
    for (int i = 0; i < index; ++i) {
        const Record &o = m_records[i];
        if (o.window && !o.ended)
            fault(QStringLiteral("%1 was opened while %2 was still running").arg(describe(index), describe(i)));
    }
}

void StageLedger::stageActivated(StageWindow *w)
{
    // The new window becoming active is the moment the successor first looks at the questions, so
    // the snapshot is checked before anything else.
    resolveSnapshot("when the next window first became active");
    const int i = recordOf(w);
    if (i >= 0 && m_records[i].ended)
        fault(QStringLiteral("%1 was activated after it had ended").arg(describe(i)));
}

void StageLedger::handOverStarting(StageWindow *w, int nextScreen)
{
    resolveSnapshot("when the next stage ended");
    const int i = recordOf(w);
    // An unknown window still pushes a placeholder with record -1, so its handOverDone pops it and
    // skips the checks.
    if (i < 0) {
        fault(QStringLiteral("a stage window nobody saw open handed over to screen %1").arg(nextScreen));
        m_open << OpenHandOver{-1, nextScreen, {}};
        return;
    }
    Record &r = m_records[i];
    ++r.handOvers;
    // A second hand-over of the same window is reported with its count, for example "ended 2
    // times".
    if (r.handOvers > 1 || r.ended)
        fault(QStringLiteral("%1 ended %2 times (now to screen %3)").arg(describe(i)).arg(r.handOvers).arg(nextScreen));
    r.ended = true;
    m_open << OpenHandOver{i, nextScreen, {}};
}

void StageLedger::handOverDone(StageWindow *w, int nextScreen)
{
    if (m_open.isEmpty()) {
        fault(QStringLiteral("a hand-over to screen %1 finished that never started").arg(nextScreen));
        return;
    }
    // Hand-overs nest, so the innermost is finished first; if it belongs to another window, the
    // two overlapped.
    const OpenHandOver h = m_open.takeLast();
    if (h.record < 0)
        return;
    if (recordOf(w) != h.record)
        fault(QStringLiteral("hand-overs of %1 and another window overlapped").arg(describe(h.record)));
    const Record &r = m_records[h.record];
    ++m_handOvers;
    m_handOversSeen.insert(QStringLiteral("%1/%2>%3").arg(r.category).arg(r.screen).arg(nextScreen));

    // A next screen either calls for one stage window of the category or none; any other count of
    // successors is a fault.
    const int expected = pairHasStageWindow(r.category, nextScreen) ? 1 : 0;
    if (h.successors.size() != expected) {
        fault(QStringLiteral("%1 handed over to screen %2 and %3 stage windows opened (%4 expected)")
                  .arg(describe(h.record))
                  .arg(nextScreen)
                  .arg(h.successors.size())
                  .arg(expected));
    } else if (expected == 1) {
        const Record &s = m_records[h.successors.first()];
        // The one successor must be alive, not ended, of the same category and on the next screen,
        // and then it must be the window the main window shows.
        if (!s.window || s.ended || s.category != r.category || s.screen != nextScreen)
            fault(QStringLiteral("the successor of %1 is not the running stage of screen %2: %3")
                      .arg(describe(h.record))
                      .arg(nextScreen)
                      .arg(describe(h.successors.first())));
        else if (m_main && m_main->currentStageWindow() != s.window)
            fault(QStringLiteral("the main window does not show %1, the successor of %2")
                      .arg(describe(h.successors.first()), describe(h.record)));
    }
    if (app().currentScreen != nextScreen)
        fault(QStringLiteral("%1 handed over to screen %2 but the program is on screen %3")
                  .arg(describe(h.record))
                  .arg(nextScreen)
                  .arg(app().currentScreen));
    // From here on only the successor (or nobody) may write the category's
    // questions: remember them as the ended stage left them.
    m_pending = {h.record, r.category, questionText(r.category)};
}

void StageLedger::endedWindowReachedQuestions(StageWindow *w)
{
    fault(QStringLiteral("%1 reached for the question document after it had ended").arg(describe(recordOf(w))));
}

void StageLedger::checkIdle()
{
    // Any modal loop still running at idle is a fault.
    if (modalDepth() != 0)
        fault(QStringLiteral("%1 modal loops still running while the program is idle").arg(modalDepth()));
    // An unfinished hand-over is reported once and cleared, so the same fault is not raised at
    // every later idle check.
    if (!m_open.isEmpty()) {
        fault(QStringLiteral("a hand-over of %1 never finished").arg(describe(m_open.last().record)));
        m_open.clear();
    }
    resolveSnapshot("by the end of the input that ended it");

    // First pass: a live window that has ended is a fault; more than one live window that has not
    // ended means two stages run at once.
    int running = -1;
    for (int i = 0; i < m_records.size(); ++i) {
        const Record &r = m_records[i];
        if (!r.window)
            continue;
        if (r.ended) {
            fault(QStringLiteral("%1 is still alive after it retired").arg(describe(i)));
            continue;
        }
        if (running >= 0)
            fault(QStringLiteral("two stages run at once: %1 and %2").arg(describe(running), describe(i)));
        running = i;
    }
    // Windows that are gone have nothing more to say.
    m_records.removeIf([](const Record &r) { return !r.window; });
    // Removing dead records shifts the indices, so the running record is found again; only live
    // records remain now.
    running = -1;
    for (int i = 0; i < m_records.size(); ++i)
        if (!m_records[i].ended)
            running = i;
    // With no main window, or a hidden one after the program closed, there is no screen to
    // compare.
    if (!m_main || m_main->isHidden())
        return;
    const int c = app().currentCategory;
    const int s = app().currentScreen;
    // A stage must run only when both the screen and the category call for a stage window.
    const bool stageScreen = isStageScreen(s) && pairHasStageWindow(c, s);
    if (running < 0) {
        if (stageScreen)
            fault(QStringLiteral("the program is on stage screen %1 of category %2 but no stage window runs")
                      .arg(s)
                      .arg(c));
        return;
    }
    const Record &r = m_records[running];
    // The running stage must match the current category and screen, be the window the main window
    // shows, and not be hidden.
    if (!stageScreen || r.category != c || r.screen != s)
        fault(QStringLiteral("%1 runs while the program is on screen %2 of category %3")
                  .arg(describe(running))
                  .arg(s)
                  .arg(c));
    if (m_main->currentStageWindow() != r.window)
        fault(QStringLiteral("the main window does not show the running %1").arg(describe(running)));
    if (r.window->isHidden())
        fault(QStringLiteral("the running %1 is hidden").arg(describe(running)));
}

// Called after the program closed: any record whose window is still alive outlived it.
void StageLedger::checkAllGone()
{
    for (int i = 0; i < m_records.size(); ++i)
        if (m_records[i].window)
            fault(QStringLiteral("%1 outlived the program").arg(describe(i)));
}

} // namespace tav::test
