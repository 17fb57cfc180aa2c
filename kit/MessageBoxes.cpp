/*
 * Runs the program's modal boxes, each inside a ModalScope that counts nested modal loops, and
 * defers deleting retired widgets until that count is zero. The timed box counts ticks into the
 * caller's MsgBoxRequest only while app().msgBoxOpen is set, and clicks its automatic answer when
 * tickCount reaches tickLimit. g_timedBox and g_plainQuestion point at the open boxes so that
 * tests and stage code can tick or close them from outside.
 */
#include "kit/MessageBoxes.h"

#include "core/AppState.h"

#include <QAbstractButton>
#include <QList>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

namespace tav {

namespace {

int g_depth = 0;
int g_intervalOverride = 0;
// A QPointer entry becomes null if its widget is destroyed elsewhere first, and deleting a null
// pointer does nothing.
QList<QPointer<QWidget>> g_retired;
QPointer<QMessageBox> g_plainQuestion;

void sweepRetired()
{
    if (g_depth > 0)
        return; // the last ModalScope to close sweeps again
    // The list is copied and cleared before any deletion, so a destructor that retires another
    // widget appends to a fresh list rather than the one being walked.
    const auto list = g_retired;
    g_retired.clear();
    for (const QPointer<QWidget> &w : list)
        delete w.data();
}

void scheduleSweep()
{
    QTimer::singleShot(0, [] { sweepRetired(); });
}

// The timed box: fixed "Yes"/"No" captions and a timer that presses the
// automatic answer by clicking its button.
class TimedBox : public QMessageBox {
public:
    TimedBox(MsgBoxRequest &req)
        : QMessageBox(req.owner)
        , m_req(req)
    {
        setWindowTitle(req.caption);
        setText(req.prompt);
        setIcon(req.style.testFlag(BoxStyle::Question) ? QMessageBox::Question : QMessageBox::NoIcon);
        m_yes = addButton(fixed::yes, QMessageBox::YesRole);
        m_no = addButton(fixed::no, QMessageBox::NoRole);
        setDefaultButton(m_yes);
        setEscapeButton(m_no);
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(g_intervalOverride > 0 ? g_intervalOverride : req.interval);
        QObject::connect(&m_timer, &QTimer::timeout, this, [this] { tick(); });
        // The timer starts before the box is up; its ticks count once the box is open.
        if (req.autoClick)
            m_timer.start();
    }

    BoxAnswer answer() const { return clickedButton() == m_yes ? BoxAnswer::Yes : BoxAnswer::No; }

    void tick()
    {
        // Ticks that arrive before showEvent has set the flag are ignored, because the timer
        // starts in the constructor. Ticks that arrive after the automatic answer has cleared the
        // flag are ignored too.
        if (!app().msgBoxOpen)
            return;
        ++m_req.tickCount;
        // The test is equality: with tickLimit 3, the third counted tick clicks. Later ticks
        // cannot click again, because the timer is stopped and the flag is cleared.
        if (m_req.tickCount == m_req.tickLimit) {
            m_timer.stop();
            QAbstractButton *b = m_req.autoClickButton == BoxAnswer::Yes ? m_yes : m_no;
            app().msgBoxOpen = false;
            if (b)
                b->click();
        }
    }

protected:
    void showEvent(QShowEvent *e) override
    {
        QMessageBox::showEvent(e);
        app().msgBoxOpen = true;
    }

private:
    MsgBoxRequest &m_req;
    QTimer m_timer;
    QPushButton *m_yes = nullptr;
    QPushButton *m_no = nullptr;
};

// The timed box now open (the innermost, should one open inside another).
QPointer<TimedBox> g_timedBox;

} // namespace

ModalScope::ModalScope()
{
    ++g_depth;
}

ModalScope::~ModalScope()
{
    if (--g_depth == 0 && !g_retired.isEmpty())
        scheduleSweep();
}

int modalDepth()
{
    return g_depth;
}

void retireWidget(QWidget *w)
{
    if (!w)
        return;
    w->hide();
    g_retired.append(w);
    scheduleSweep();
}

void setTimedBoxIntervalOverride(int ms)
{
    g_intervalOverride = ms;
}

bool tickOpenTimedBox()
{
    if (!g_timedBox || !g_timedBox->isVisible())
        return false;
    g_timedBox->tick();
    return true;
}

BoxAnswer showMessageBox(MsgBoxRequest &request)
{
    request.tickCount = 0;
    // A question asked in the last half second still answers itself.
    if (request.tickLimit < 1)
        request.tickLimit = 1;
    ModalScope scope;
    TimedBox box(request);
    // The outer box is saved so that a timed box opened inside another restores it when this exec
    // returns.
    QPointer<TimedBox> previous = g_timedBox;
    g_timedBox = &box;
    box.exec();
    g_timedBox = previous;
    // The flag is also cleared here for a box the user closed, where tick never cleared it.
    app().msgBoxOpen = false;
    return box.answer();
}

BoxAnswer plainQuestion(QWidget *owner, const QString &prompt, const QString &caption)
{
    ModalScope scope;
    QMessageBox box(QMessageBox::Question, caption, prompt, QMessageBox::Yes | QMessageBox::No, owner);
    box.setDefaultButton(QMessageBox::Yes);
    g_plainQuestion = &box;
    const int r = box.exec();
    g_plainQuestion = nullptr;
    return r == QMessageBox::Yes ? BoxAnswer::Yes : BoxAnswer::No;
}

void closePlainQuestionAsNo()
{
    if (g_plainQuestion)
        g_plainQuestion->done(QMessageBox::No);
}

void messageOk(QWidget *owner, const QString &text, const QString &caption, bool critical)
{
    ModalScope scope;
    QMessageBox box(critical ? QMessageBox::Critical : QMessageBox::NoIcon, caption, text,
                    QMessageBox::Ok, owner);
    box.exec();
}

} // namespace tav
