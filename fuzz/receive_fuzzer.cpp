// Feeds arbitrary byte streams into the receive handler, cut into receive notifications at
// arbitrary points, with the fields behind it in memory (a FieldRecord, which behaves as the
// window for every operation the handler uses). The cuts are drawn from
// a hash of the input itself: every input is fed whole, seeds stay plain reply lines, a
// finding replays the same way, and every mutation moves the cuts as well.
//
// Every input starts from the state the handler reads: the factory values, DigiEnable and
// SavePower enabled.

#include "fields/FactoryValues.h"
#include "fields/FieldRecord.h"
#include "protocol/ReceiveHandler.h"
#include "protocol/ReceiveState.h"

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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FieldRecord fields;
    loadFactoryValues(fields);
    ReceiveState state;
    ReceiveHandler handler(fields, state);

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
