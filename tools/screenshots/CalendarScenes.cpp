// Screenshot scenes of the Mental Calendar Dates stages: the competition in
// the middle of a paper with both day-text sets, both date formats and the
// highlight of the whole row or of the number cell only, with the timer off,
// in the narrow window, and the results with right, wrong, skipped and
// unanswered questions.

#include "TestSupport.h"

#include "categories/calendar/model/CalendarModel.h"
#include "categories/calendar/ui/frmCalendarDates_Fin.h"
#include "categories/calendar/ui/frmCalendarDates_Main.h"
#include "core/Documents.h"
#include "core/QuestionNames.h"
#include "kit/CellGrid.h"
#include "kit/MessageBoxes.h"
#include "platform/NumberText.h"

#include <QComboBox>

#include <functional>

namespace tav::screens {

using test::ProgramFixture;
using SceneDrive = std::function<void(ProgramFixture &)>;

namespace {

using namespace calendar;

// set01 .. set06 as positions in their lists.
struct Choice {
    // Each field is a 1-based position in its settings list, where 1 is the first entry;
    // enterCompetition writes them to lists 1 to 6 in this order.
    int abbrevSet = 1;
    int leftmost = 1;
    int keyZero = 1;
    int highlightRow = 1;
    int format = 1;
    int timer = 1;
};

frmCalendarDates_Main *enterCompetition(ProgramFixture &f, const Choice &c)
{
    f.clickCategory(CalendarDates);
    const int values[6] = {c.abbrevSet, c.leftmost, c.keyZero, c.highlightRow, c.format, c.timer};
    for (int i = 0; i < 6; ++i)
        f.main()->settingsList(i + 1)->setCurrentIndex(values[i] - 1);
    ProgramFixture::clickButton(f.main()->commandButton(2)); // START
    // Steps past the seventh setting read as seconds (60 when it is not a number) plus 0.01, so
    // the countdown has run out before settle lets the stage open.
    f.advance(numberOr(setting(CalendarDates, 7), 60) + 0.01);
    ProgramFixture::settle();
    // qobject_cast yields null when the current stage is not the Calendar Dates main window;
    // answerSome and the hover scene check for that.
    return qobject_cast<frmCalendarDates_Main *>(f.stage());
}

int correct(int q)
{
    // Reads the dogrucevap attribute of question q as an integer; toInt gives 0 when the attribute
    // is not a number.
    return item(questionElement(CalendarDates), items::Soru, q).attribute(attr::dogrucevap).toInt();
}

// The first `count` questions answered: mostly right, a wrong one at 7, skips
// at 4 and 12; then question `current` made current by a click-like move.
void answerSome(frmCalendarDates_Main *w, int count, int current)
{
    if (!w)
        return;
    // Stops early once currentQuestion is no longer positive, so a count larger than the paper
    // answers nothing further.
    for (int i = 0; i < count && w->currentQuestion() > 0; ++i) {
        const int q = w->currentQuestion();
        // When the right answer lies in 0..6, (correct + 2) % 7 always differs from it: 5 gives 0,
        // and 1 gives 3.
        if (q == 4 || q == 12)
            w->answerQuestion(SkipAnswer);
        else if (q == 7)
            w->answerQuestion((correct(q) + 2) % 7);
        else
            w->answerQuestion(correct(q));
    }
    // Presses Down once for each step from the current question up to `current`; when the current
    // question is already at or past it, no key is sent.
    for (int k = w->currentQuestion(); k < current; ++k)
        w->formKeyDown(keys::Down, Qt::NoModifier);
}

QList<QPair<QString, SceneDrive>> build()
{
    QList<QPair<QString, SceneDrive>> list;
    list << qMakePair(QStringLiteral("calendar_main_set1_numbers_row"), SceneDrive([](ProgramFixture &f) {
                          // Default choices: 30 answers, then question 31 made current, with 23.4
                          // seconds shown.
                          answerSome(enterCompetition(f, {}), 30, 31);
                          f.stageTimeIs(23.4);
                      }));
    // Second day-text set, leftmost 7, second date format and second highlight choice. This Choice
    // is copied into the set 2 results scene and the narrow main scene as well.
    Choice two;
    two.abbrevSet = 2;
    two.leftmost = 7;
    two.format = 2;
    two.highlightRow = 2;
    list << qMakePair(QStringLiteral("calendar_main_set2_months_number"), SceneDrive([two](ProgramFixture &f) {
                          answerSome(enterCompetition(f, two), 42, 43);
                          f.stageTimeIs(36.8);
                      }));
    // Timer setting at its second entry, together with the second date format.
    Choice off;
    off.timer = 2;
    off.format = 2;
    list << qMakePair(QStringLiteral("calendar_main_timer_off"), SceneDrive([off](ProgramFixture &f) {
                          answerSome(enterCompetition(f, off), 9, 10);
                          f.stageTimeIs(8.1);
                      }));
    list << qMakePair(QStringLiteral("calendar_main_first"), SceneDrive([](ProgramFixture &f) {
                          enterCompetition(f, {});
                          // No answers at all: the paper as it first opens, 0.2 seconds in.
                          f.stageTimeIs(0.2);
                      }));
    list << qMakePair(QStringLiteral("calendar_main_hover"), SceneDrive([](ProgramFixture &f) {
                          frmCalendarDates_Main *w = enterCompetition(f, {});
                          answerSome(w, 5, 6);
                          f.stageTimeIs(4.4);
                          // Moves the pointer, with no button held, onto weekday button 3 after
                          // the time is set, so the grab shows its hover look.
                          if (w)
                              w->weekdayButton(3)->pointerMoved(QPointF(20, 20), Qt::NoButton);
                      }));
    list << qMakePair(QStringLiteral("calendar_results"), SceneDrive([](ProgramFixture &f) {
                          answerSome(enterCompetition(f, {}), 52, 53);
                          f.stageTimeIs(60);
                      }));
    list << qMakePair(QStringLiteral("calendar_results_set2_months"), SceneDrive([two](ProgramFixture &f) {
                          frmCalendarDates_Main *w = enterCompetition(f, two);
                          // With current at 1, no Down key is pressed. The Yes for the next
                          // message box is queued before question 1 is answered again, so a box
                          // opened by that answer is answered Yes.
                          answerSome(w, 75, 1);
                          f.stageTimeIs(51.37);
                          ProgramFixture::answerNextBox(BoxAnswer::Yes);
                          if (w)
                              w->answerQuestion(correct(1));
                          ProgramFixture::settle();
                      }));
    // The smallest screen the program runs on: 1024 x 768.
    const auto narrow = [](ProgramFixture &f) { f.main()->resize(1024, 768); ProgramFixture::settle(); };
    list << qMakePair(QStringLiteral("calendar_narrow_main"), SceneDrive([narrow, two](ProgramFixture &f) {
                          // The window is resized before the competition is entered, so the stage
                          // opens at 1024 x 768.
                          narrow(f);
                          answerSome(enterCompetition(f, two), 30, 31);
                          f.stageTimeIs(23.4);
                      }));
    list << qMakePair(QStringLiteral("calendar_narrow_results"), SceneDrive([narrow](ProgramFixture &f) {
                          narrow(f);
                          answerSome(enterCompetition(f, {}), 40, 41);
                          f.stageTimeIs(60);
                      }));
    return list;
}

} // namespace

QList<QPair<QString, SceneDrive>> calendarScenes()
{
    // Each pair holds a scene name and the steps that drive the fixture into that scene, in the
    // order they are listed.
    return build();
}

} // namespace tav::screens
