#include "app/WindowLibrary.h"

#include "app/WindowEntry.h"
#include "cli/Texts.h"

#include <QFileInfo>
#include <QLibrary>
#include <QStringList>

#if defined(Q_OS_WIN)
#include <windows.h>
#endif

namespace ve715 {
namespace {

// The folder of the running program, asked before any QCoreApplication exists (which
// QCoreApplication::applicationDirPath() needs).
QString programFolder(const char *argv0)
{
#if defined(Q_OS_WIN)
    Q_UNUSED(argv0);
    wchar_t path[MAX_PATH];
    const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
    return QFileInfo(QString::fromWCharArray(path, int(length))).absolutePath();
#elif defined(Q_OS_LINUX)
    Q_UNUSED(argv0);
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
#else
    return QFileInfo(QString::fromLocal8Bit(argv0)).absolutePath();
#endif
}

} // namespace

int runWindowLibrary(int &argc, char **argv, const WindowStart &start)
{
    // Installed, the library sits in the program's own folder of libraries; in a build
    // folder, beside the program. QLibrary adds the platform's file name suffix.
    const QString folder = programFolder(argv[0]);
    const QStringList places { folder + QStringLiteral("/" VE715_WINDOW_LIBRARY_DIR "/"),
        folder + u'/' };
    QStringList reasons;
    for (const QString &place : places) {
        QLibrary library(place + QStringLiteral("ve715-window"));
        if (const auto run = reinterpret_cast<RunWindow>(library.resolve(RunWindowSymbol)))
            return run(argc, argv, start);
        reasons << library.errorString();
    }
    reportToShell(cli::texts::windowLibraryFailed(reasons.join(QStringLiteral("; "))));
    return 1;
}

} // namespace ve715
