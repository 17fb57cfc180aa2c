#pragma once
// The program's message boxes.
//
// The timed Yes/No box is the one question that can answer itself: its buttons
// always read "Yes" and "No", and after a given number of timer ticks it
// presses its automatic answer. While it is open the program-wide flag
// app().msgBoxOpen is set, which holds back the end of a stage whose time runs
// out meanwhile.
//
// Every modal box runs inside a ModalScope, which counts how deeply the program
// is nested in modal loops; windows that end themselves are destroyed only once
// no modal loop is running (see retireWidget).

#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

namespace tav {

// Answers, as the boxes report them.
inline constexpr int AnswerYes = 6;
inline constexpr int AnswerNo = 7;
inline constexpr int AnswerOk = 1;

// Style flags as the questions are written: buttons and icon added together.
inline constexpr int StyleYesNo = 4;
inline constexpr int StyleQuestion = 32;
inline constexpr int StyleCritical = 16;

struct MsgBoxRequest {
    QWidget *owner = nullptr;    // owner window of the box
    int style = StyleYesNo + StyleQuestion;
    bool autoClick = false;      // the box answers itself after tickLimit ticks
    int tickLimit = 5;           // at least 1 when autoClick is set
    int interval = 1000;         // tick interval in milliseconds
    int autoClickButton = AnswerNo;
    int tickCount = 0;           // ticks counted since the box opened
    QString caption;
    QString prompt;
};

// Shows the timed Yes/No box and returns AnswerYes or AnswerNo. request's
// tickCount is reset and counted.
int showMessageBox(MsgBoxRequest &request);

// The plain Yes/No question (the system's own button texts, never answers
// itself, does not set msgBoxOpen). Returns AnswerYes or AnswerNo.
int plainQuestion(QWidget *owner, const QString &prompt, const QString &caption);

// Closes an open plain question as No (a stage whose time ran out while its
// BACK question was open ends on time; the question's answer is then ignored).
void closePlainQuestionAsNo();

// An information or critical box with only an OK button.
void messageOk(QWidget *owner, const QString &text, const QString &caption, bool critical);

// For tests: every timed box ticks at this interval instead (0 restores).
void setTimedBoxIntervalOverride(int ms);
// For tests: the open timed box counts one tick now, as its timer would, and
// answers itself when that was its last. False when no timed box is open.
bool tickOpenTimedBox();

// --- modal nesting and deferred destruction ---------------------------------

class ModalScope {
public:
    ModalScope();
    ~ModalScope();
    ModalScope(const ModalScope &) = delete;
    ModalScope &operator=(const ModalScope &) = delete;
};

// How many modal loops are running now.
int modalDepth();

// Hides the widget and destroys it later, once no handler and no modal loop
// that could still be using it is running. Safe to call from the widget's own
// handlers.
void retireWidget(QWidget *w);

} // namespace tav
