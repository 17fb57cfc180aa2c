#pragma once
// A text caret that rests: after a while without a key or a click in its
// window (counted from when the window shows or comes to the front), the
// caret stops blinking and stays shown, as desktops do, so a
// window that waits for input wakes only for what it shows (its clock), not
// twice a second for the caret. The next key or click in the window sets it
// blinking again at the platform's rate.
//
// The blink rate is the program's one setting (the style hints' cursor flash
// time); a resting caret sets it to "no blinking" and restores it on the next
// input and when the CaretRest goes.

#include <QObject>
#include <QPointer>
#include <QTimer>

class QWidget;

namespace tav {

class CaretRest : public QObject {
public:
    // Watches the input of `window` and its children; a child of it.
    explicit CaretRest(QWidget *window);
    ~CaretRest() override;

    bool resting() const { return m_resting; }

    // How long the caret blinks after the last input (ten seconds; tests
    // shorten it). Applies to CaretRests made afterwards.
    static void setRestAfterMs(int ms);
    static int restAfterMs();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void rest();
    void wake();

    QPointer<QWidget> m_window;
    QTimer m_timer;
    int m_blinkTime = 0;
    bool m_resting = false;
};

} // namespace tav
