#pragma once
// A key pressed with its modifiers already held.

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QString>
#include <QWidget>

namespace tav::test {

// One press and release of a key with its modifiers already held, as the
// keyboard delivers it where it is sent: QTest's key clicks press the
// modifier keys first, and key handlers would hear those too.
inline void pressHeldKey(QWidget *target, int key, Qt::KeyboardModifiers mods, const QString &text)
{
    QPointer<QWidget> guard(target);
    QKeyEvent shortcutOverride(QEvent::ShortcutOverride, key, mods, text);
    QCoreApplication::sendEvent(target, &shortcutOverride);
    QKeyEvent press(QEvent::KeyPress, key, mods, text);
    if (guard)
        QCoreApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, mods, text);
    if (guard)
        QCoreApplication::sendEvent(target, &release);
}

} // namespace tav::test
