#include "platform/RegularFile.h"

#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace tav {

std::optional<QByteArray> readRegularFile(const QString &path, qint64 maxBytes)
{
    if (path.isEmpty() || maxBytes < 0)
        return std::nullopt;
    QFile file;
#ifdef Q_OS_UNIX
    // Opened without waiting (a pipe without a writer would hold the open) and
    // judged by the open descriptor, so that the name cannot be swapped for a
    // pipe or a device between the look and the read.
    const QByteArray native = QFile::encodeName(path);
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return std::nullopt;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > maxBytes
        || !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return std::nullopt;
    }
#else
    const QFileInfo info(path);
    if (!info.isFile() || info.size() > maxBytes)
        return std::nullopt;
    file.setFileName(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
#endif
    // Read to the end, but never past the limit: the file may still grow, and
    // some system files report no size at all.
    constexpr qint64 chunk = 64 * 1024;
    QByteArray bytes;
    while (bytes.size() <= maxBytes) {
        const QByteArray part = file.read(qMin(chunk, maxBytes + 1 - bytes.size()));
        if (file.error() != QFileDevice::NoError)
            return std::nullopt;
        if (part.isEmpty())
            break;
        bytes += part;
    }
    if (bytes.size() > maxBytes)
        return std::nullopt;
    return bytes;
}

} // namespace tav
