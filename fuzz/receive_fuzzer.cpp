// Feeds arbitrary byte streams into the receive handler with a real window behind it, cut
// into receive notifications at arbitrary points. The cuts are drawn from a hash of the
// input itself: every input is fed whole, seeds stay plain reply lines, a finding replays
// the same way, and every mutation moves the cuts as well.
//
// One window serves every input, brought back before each to the state the handler reads
// (the factory values, DigiEnable and SavePower enabled): creating a window per input
// would cost most of the fuzzer's time.

#include "editor/ConfigWindow.h"
#include "protocol/ReceiveHandler.h"
#include "protocol/ReceiveState.h"

#include <QApplication>

#include <cstddef>
#include <cstdint>
#include <random>

using namespace ve715;

namespace {

std::uint32_t fnv1a(const std::uint8_t *data, std::size_t size)
{
    std::uint32_t hash = 2166136261u;
    for (std::size_t i = 0; i < size; ++i)
        hash = (hash ^ data[i]) * 16777619u;
    return hash;
}

ConfigWindow *window = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication application(*argc, *argv);
    static ConfigWindow theWindow;
    theWindow.Form_Load();
    window = &theWindow;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    window->Command0_Click();
    window->setControlEnabled(Control::DigiEnable, true);
    window->setControlEnabled(Control::SavePower, true);
    ReceiveState state;
    ReceiveHandler handler(*window, state);

    // Mostly short notifications, as a serial line delivers them, now and then a long one.
    std::minstd_rand cuts(fnv1a(data, size));
    std::size_t at = 0;
    while (at < size) {
        const std::size_t longest = cuts() % 8 == 0 ? 2048 : 8;
        const std::size_t length = std::min<std::size_t>(size - at, 1 + cuts() % longest);
        handler.MSComm1_OnComm(
            QByteArray(reinterpret_cast<const char *>(data + at), qsizetype(length)));
        at += length;
    }
    return 0;
}
