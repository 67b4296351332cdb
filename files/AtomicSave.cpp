#include "files/AtomicSave.h"

#include "files/OutputTarget.h"
#include "files/OwnerAndMode.h"
#include "files/TerminationDelay.h"

#include <QSaveFile>

namespace ve715::files {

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
