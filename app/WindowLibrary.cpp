#include "app/WindowLibrary.h"

#include "app/ProgramFolder.h"
#include "app/WindowEntry.h"
#include "cli/Texts.h"

#include <QLibrary>
#include <QStringList>

namespace ve715 {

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
