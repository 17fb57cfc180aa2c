#pragma once
// Reads a file that must be an ordinary file of bounded size. Files the program
// reads from its installation folder can be edited or replaced by anyone who
// can write there: a name that now leads to a device (/dev/zero never ends), a
// named pipe (opening it waits for a writer) or a huge file must be turned down
// at once instead of hanging or filling the memory.

#include <QByteArray>
#include <QString>

#include <optional>

namespace tav {

// The whole content of path when it is a regular file (after following
// symbolic links) of at most maxBytes bytes that can be read to its end;
// nothing otherwise. Never blocks on a pipe or a device and never reads more
// than maxBytes + 1 bytes.
std::optional<QByteArray> readRegularFile(const QString &path, qint64 maxBytes);

} // namespace tav
