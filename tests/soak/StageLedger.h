#pragma once
// Keeps the books on every stage window of a running program, whatever its
// category, through the kit's stage watcher, and checks the hand-over
// promises the kit makes:
//   - a stage ends (hands over) once;
//   - each hand-over opens exactly the successor its next screen calls for:
//     one stage window for a stage screen of the category, none otherwise;
//   - at most one stage runs at a time, and it is the one the main window shows;
//   - a window that has ended is gone as soon as no handler or modal loop can
//     still use it, and never reaches for the question document again;
//   - nothing changes the category's part of the question document between a
//     stage's end and the moment its successor first looks at it.
// Faults are collected as text; the soak test reports them with its recent
// input.

#include "kit/StageWindow.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>

namespace tav {
class MainWindow;
}

namespace tav::test {

class StageLedger : public StageWatcher {
public:
    StageLedger();
    ~StageLedger() override;
    StageLedger(const StageLedger &) = delete;
    StageLedger &operator=(const StageLedger &) = delete;

    // The program whose windows are watched (a new one after a restart).
    void watch(MainWindow *main);

    // Checks what must hold whenever the event loop is idle: no modal loop
    // running, no ended window alive, the running stage the one shown.
    void checkIdle();
    // The program was closed: every stage window must be gone.
    void checkAllGone();

    const QStringList &faults() const { return m_faults; }
    void clearFaults() { m_faults.clear(); }

    // What was exercised, for the report.
    int windowsOpened() const { return m_opened; }
    int handOvers() const { return m_handOvers; }
    // "category/screen" of every stage that opened, and "category/screen>next"
    // of every hand-over.
    const QSet<QString> &stagesSeen() const { return m_stagesSeen; }
    const QSet<QString> &handOversSeen() const { return m_handOversSeen; }

    // StageWatcher
    void stageCreated(StageWindow *w) override;
    void stageActivated(StageWindow *w) override;
    void handOverStarting(StageWindow *w, int nextScreen) override;
    void handOverDone(StageWindow *w, int nextScreen) override;
    void endedWindowReachedQuestions(StageWindow *w) override;

private:
    struct Record {
        QPointer<StageWindow> window;
        int id = 0;
        int category = 0;
        int screen = 0;
        int handOvers = 0;
        bool ended = false;
    };
    struct OpenHandOver {
        int record = -1;
        int nextScreen = 0;
        QList<int> successors;
    };
    struct PendingSnapshot {
        int record = -1;
        int category = 0;
        QString text;
    };

    int recordOf(const StageWindow *w) const;
    QString describe(int record) const;
    void fault(const QString &text);
    void resolveSnapshot(const char *when);
    static QString questionText(int category);

    QPointer<MainWindow> m_main;
    QList<Record> m_records;
    QList<OpenHandOver> m_open;
    PendingSnapshot m_pending;
    QStringList m_faults;
    int m_opened = 0;
    int m_handOvers = 0;
    QSet<QString> m_stagesSeen;
    QSet<QString> m_handOversSeen;
};

} // namespace tav::test
