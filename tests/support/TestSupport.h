#pragma once
// Shared fixture of the widget and end-to-end tests: the real program started
// on a 1280 x 800 screen with a manual clock and a seeded random source, and
// helpers that drive it with synthesized mouse and key input.

#include "core/AppState.h"
#include "app/BackdropWindow.h"
#include "app/MainWindow.h"
#include "app/Startup.h"
#include "kit/MessageBoxes.h"
#include "kit/SkinButton.h"
#include "kit/StageWindow.h"
#include "platform/Clock.h"
#include "platform/Random.h"

#include <QDomElement>
#include <QMessageBox>
#include <QStringList>
#include <QtTest>

#include <functional>
#include <typeinfo>

namespace tav::test {

class ProgramFixture {
public:
    explicit ProgramFixture(std::uint64_t seed = 12345);
    ~ProgramFixture();

    // Starts the program as start-up does.
    void start(QSize screen = QSize(1280, 800));
    // Starts it and lets no event run: the window is shown but not yet
    // painted, and nothing deferred past its first paint has run.
    void startUnsettled(QSize screen = QSize(1280, 800));
    MainWindow *main() const { return m_program.main.get(); }
    BackdropWindow *backdrop() const { return m_program.backdrop.get(); }

    ManualClock clock{1000.0};
    SeededRandom random;
    QStringList openedUrls;

    // The stage window now open, or nullptr.
    StageWindow *stage() const;
    // How many stage windows of a kind show on the main window and have not
    // ended: a stage hands over to exactly one successor.
    template <class W = StageWindow> int openStageWindows() const
    {
        int n = 0;
        for (W *w : main()->findChildren<W *>())
            if (!w->isHidden() && !w->stageEnded())
                ++n;
        return n;
    }

    // Advances the clock and lets the timers run once.
    void advance(double seconds);
    // Sets the clock to `seconds` of stage time of the open stage window (or
    // of the given one), lets its clock tick once and the events run.
    void stageTimeIs(double seconds);
    void stageTimeIs(StageWindow *s, double seconds);
    // Lets queued events and zero-time timers run.
    static void settle();

    // Moves the pointer into a widget (lighting a painted button) and clicks.
    static void click(QWidget *w, QPoint pos = QPoint(-1, -1));
    // A skinned button: enter it, then click it.
    static void clickButton(SkinButton *b);
    // A start-screen category button.
    void clickCategory(int category);

    // Answers the next modal box that opens (Yes / No / Ok) as soon as it is up.
    static void answerNextBox(BoxAnswer answer);
    // Answers an open box (Yes / No / Ok) by its button.
    static void answerBox(QMessageBox *box, BoxAnswer answer);
    // Runs f as soon as the next modal box is up (the box is passed).
    static void whenBoxOpens(std::function<void(QMessageBox *)> f);

    // Walks from the start screen to the category's first stage window:
    // category button (and CONTINUE for Names and Faces), START, countdown.
    void enterFirstStage(int category);
    // From the category's settings screen: START and the whole countdown, to
    // the first stage window.
    void startFromSettings(int category);
    // From the start screen to the category's recall stage (the competition
    // stage of a category that has one stage), its earlier stages left to
    // their time limits, and two seconds into it. nullptr if it was not reached.
    StageWindow *enterRecallStage(int category);

private:
    Program m_program;
};

// Grabs what a widget shows now.
QImage grab(QWidget *w);

// Calls f with every answer attribute (cevap, cevapname, cevapsurname) in the
// category's part of the question document: the item ("Soru_3",
// "Satir_1/Soru_2"), the attribute's name and its value.
void forEachStoredAnswer(int category,
                         const std::function<void(const QString &item, const QString &name, const QString &value)> &f);

// An element of a document with everything below it, as text.
QString elementText(const QDomElement &e);

// Stops the test: `root` holds `count` objects named `name` of the wanted type
// where it should hold exactly one.
[[noreturn]] void controlNotFound(const QObject *root, const QString &name, const char *type, qsizetype count);

// The name of a settings screen's control of row 1..8: "comSet" and 3 give
// "comSet03".
QString settingsRowName(const char *prefix, int row);

// The one control of type T named `name` below `root` (at any depth). Tests
// find the windows' controls by their object names; a name that is missing or
// shared stops the test with a message naming the control.
template <class T>
T *control(const QObject *root, const QString &name)
{
    T *found = nullptr;
    qsizetype count = 0;
    if (root) {
        const QList<QObject *> named = root->findChildren<QObject *>(name);
        for (QObject *o : named) {
            if (T *t = dynamic_cast<T *>(o)) {
                found = t;
                ++count;
            }
        }
    }
    if (count != 1)
        controlNotFound(root, name, typeid(T).name(), count);
    return found;
}

// Whether a stage window's clock panel shows exactly this text (an empty
// text: a blank panel).
bool clockShows(StageWindow *s, const QString &text);

} // namespace tav::test
