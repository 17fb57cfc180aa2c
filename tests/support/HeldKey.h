#pragma once
// A key pressed with its modifiers already held, and the text a key brings.

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QString>
#include <QWidget>

namespace tav::test {

// The text a key brings, as the keyboard reports it without a layout's
// help: the character of a printable key (a letter in lower case unless
// Shift is held), the control characters of Enter, Backspace, Tab, Esc and
// Delete, nothing for the other keys.
inline QString textOfKey(int key, Qt::KeyboardModifiers mods)
{
    if (key >= Qt::Key_Space && key <= Qt::Key_ydiaeresis) {
        const QChar c{char16_t(key)};
        return mods & Qt::ShiftModifier ? QString(c) : QString(c.toLower());
    }
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return QStringLiteral("\r");
    case Qt::Key_Backspace: return QStringLiteral("\b");
    case Qt::Key_Tab: return QStringLiteral("\t");
    case Qt::Key_Escape: return QString(QChar(27));
    case Qt::Key_Delete: return QString(QChar(127));
    default: return QString();
    }
}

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
