#include "files/AtomicSave.h"

#include "files/OutputTarget.h"
#include "files/TerminationDelay.h"

#include <QFile>
#include <QSaveFile>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace ve715::files {
namespace {

// The file it replaces keeps its owner, group and mode where the system lets this user give
// them (root saving a user's file leaves it the user's); a new file gets the defaults.
void keepOwnerAndMode([[maybe_unused]] const QString &path, [[maybe_unused]] QSaveFile &file)
{
#ifdef Q_OS_UNIX
    struct stat existing { };
    if (::stat(QFile::encodeName(path).constData(), &existing) != 0)
        return;
    const int handle = file.handle();
    if (handle < 0)
        return;
    [[maybe_unused]] const int owned = ::fchown(handle, existing.st_uid, existing.st_gid);
    ::fchmod(handle, existing.st_mode & 07777);
#endif
}

} // namespace

bool saveAtomically(
    const QString &path, const QByteArray &bytes, QString *reason, LineEnds lineEnds)
{
    if (const QString problem = outputTargetProblem(path); !problem.isEmpty()) {
        if (reason)
            *reason = problem;
        return false;
    }
    // The temporary lives only inside the delay: a termination signal can no longer leave
    // it behind.
    const TerminationDelay delay;
    QSaveFile file(path);
    QIODevice::OpenMode mode = QIODevice::WriteOnly;
    if (lineEnds == LineEnds::Native)
        mode |= QIODevice::Text;
    // commit() does not notice a write that fails in its final flush (QTBUG-75077) and would
    // put the half-written copy in place, so the flush is made and judged first.
    if (file.open(mode) && file.write(bytes) == bytes.size() && file.flush()) {
        keepOwnerAndMode(path, file);
        if (file.commit())
            return true;
    }
    if (reason)
        *reason = file.errorString();
    file.cancelWriting();
    return false;
}

} // namespace ve715::files
