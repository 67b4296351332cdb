/*
 * Tries a real connection to the display server the environment names, Wayland first, and closes
 * it again; X is tried only when Wayland does not answer. An empty or unset WAYLAND_DISPLAY or
 * DISPLAY counts as unreachable.
 */
#include "app/DisplayCheck.h"

#include <QByteArray>
#include <QtGlobal>

#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

namespace ve715 {
namespace {

// WAYLAND_DISPLAY names a socket in XDG_RUNTIME_DIR, or the socket itself when absolute.
bool waylandReachable()
{
    const QByteArray display = qgetenv("WAYLAND_DISPLAY");
    if (display.isEmpty())
        return false;
    const QByteArray path
        = display.startsWith('/') ? display : qgetenv("XDG_RUNTIME_DIR") + '/' + display;
    sockaddr_un address {};
    // A path as long as sun_path is refused as well: the copy below adds no terminator and relies
    // on a zero byte left in the cleared structure.
    if (path.size() >= qsizetype(sizeof address.sun_path))
        return false;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0)
        return false;
    const bool connected
        = ::connect(socket, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
    ::close(socket);
    return connected;
}

bool x11Reachable()
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        return false;
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    // xcb_connect returns an object even on failure, so the error is asked for and the object is
    // released either way.
    const bool connected = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return connected;
}

} // namespace

bool displayReachable()
{
    return waylandReachable() || x11Reachable();
}

} // namespace ve715
