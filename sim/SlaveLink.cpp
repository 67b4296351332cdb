/*
 * Makes a symbolic link and takes it away again. The path and target of the link in place are
 * remembered, and an empty path means there is none; both are set only after the link exists, so a
 * failed create() leaves the destructor nothing to remove. A further create() first removes the
 * earlier link.
 */
#include "sim/SlaveLink.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace ve715::sim {

namespace {

// lstat() looks at the link itself, so a link whose device is gone still counts as one.
bool isSymbolicLink(const QByteArray &path)
{
    struct stat status { };
    return ::lstat(path.constData(), &status) == 0 && S_ISLNK(status.st_mode);
}

QByteArray linkTarget(const QByteArray &path)
{
    QByteArray target(4096, '\0');
    const ssize_t length = ::readlink(path.constData(), target.data(), target.size());
    return length < 0 ? QByteArray() : target.left(length);
}

} // namespace

SlaveLink::~SlaveLink()
{
    remove();
}

bool SlaveLink::create(const QString &linkPath, const QString &target, QString *error)
{
    remove();
    const QByteArray path = QFile::encodeName(linkPath);
    const bool stale = isSymbolicLink(path);
    struct stat status { };
    if (!stale && ::lstat(path.constData(), &status) == 0) {
        *error = QStringLiteral("%1 exists and is not a symbolic link; it is left alone")
                     .arg(linkPath);
        return false;
    }
    // If unlink() fails, symlink() is not tried, and errno still tells of the call that failed.
    if ((stale && ::unlink(path.constData()) != 0)
        || ::symlink(QFile::encodeName(target).constData(), path.constData()) != 0) {
        *error = QStringLiteral("cannot create the link %1: %2")
                     .arg(linkPath, QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    m_linkPath = linkPath;
    m_target = target;
    return true;
}

void SlaveLink::remove()
{
    if (m_linkPath.isEmpty())
        return;
    const QByteArray path = QFile::encodeName(m_linkPath);
    // Another run may have taken the name over since; its link is not ours to remove.
    if (isSymbolicLink(path) && linkTarget(path) == QFile::encodeName(m_target))
        ::unlink(path.constData());
    m_linkPath.clear();
    m_target.clear();
}

} // namespace ve715::sim
