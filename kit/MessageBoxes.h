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

#include <QFlags>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

namespace tav {

// The answer a box reports: the number of the button that closed it.
enum class BoxAnswer { Ok = 1, Yes = 6, No = 7 };

// Style flags of a question: its buttons and its icon.
enum class BoxStyle { YesNo = 4, Critical = 16, Question = 32 };
Q_DECLARE_FLAGS(BoxStyles, BoxStyle)
Q_DECLARE_OPERATORS_FOR_FLAGS(BoxStyles)

struct MsgBoxRequest {
    QWidget *owner = nullptr;    // owner window of the box
    BoxStyles style = BoxStyle::YesNo | BoxStyle::Question;
    bool autoClick = false;      // the box answers itself after tickLimit ticks
    int tickLimit = 5;           // at least 1 when autoClick is set
    int interval = 1000;         // tick interval in milliseconds
    BoxAnswer autoClickButton = BoxAnswer::No;
    int tickCount = 0;           // ticks counted since the box opened
    QString caption;
    QString prompt;
};

// Shows the timed Yes/No box and returns BoxAnswer::Yes or BoxAnswer::No. request's
// tickCount is reset and counted.
BoxAnswer showMessageBox(MsgBoxRequest &request);

// The plain Yes/No question (the system's own button texts, never answers
// itself, does not set msgBoxOpen). Returns BoxAnswer::Yes or BoxAnswer::No.
BoxAnswer plainQuestion(QWidget *owner, const QString &prompt, const QString &caption);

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
