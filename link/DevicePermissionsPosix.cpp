#include "link/DevicePermissions.h"

#include <QFile>

#include <sys/stat.h>
#include <unistd.h>

namespace ve715 {
namespace {

// The mode as ls shows it: "crw-rw----" for a serial device that its group may use.
QString modeText(mode_t mode)
{
    QString text = S_ISCHR(mode) ? QStringLiteral("c")
        : S_ISDIR(mode)          ? QStringLiteral("d")
        : S_ISREG(mode)          ? QStringLiteral("-")
                                 : QStringLiteral("?");
    const char letters[] = "rwx";
    for (int bit = 8; bit >= 0; --bit)
        text += (mode & (1u << bit)) ? QLatin1Char(letters[(8 - bit) % 3]) : QLatin1Char('-');
    return text;
}

} // namespace

void readPermissions(const QString &real, DeviceState &state)
{
    const QByteArray path = QFile::encodeName(real);
    state.denied = ::access(path.constData(), R_OK | W_OK) != 0;
    struct stat info { };
    if (::stat(path.constData(), &info) == 0)
        state.mode = modeText(info.st_mode);
}

} // namespace ve715
