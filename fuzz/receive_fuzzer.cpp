// Feeds arbitrary byte streams into the receive handler, cut into receive notifications at
// arbitrary points, with the fields behind it in memory (a FieldRecord, which behaves as the
// window for every operation the handler uses). The cuts are drawn from
// a hash of the input itself: every input is fed whole, seeds stay plain reply lines, a
// finding replays the same way, and every mutation moves the cuts as well.
//
// Every input starts from the state the handler reads: the factory values, DigiEnable and
// SavePower enabled. Besides crashes and sanitizer reports it stops on a broken promise of the
// handler, checked after every notification:
// - lineSoFar never holds more than KeptLineLimit characters, nor a line feed or a carriage
//   return, and received holds exactly the notification's bytes;
// - the two acknowledgements are flags, 0 or 1, and the count of configuration lines never
//   goes back;
// - no field and no version text holds more of a line than the line buffer can.

#include "Promise.h"
#include "fields/FactoryValues.h"
#include "fields/FieldRecord.h"
#include "fields/FieldTable.h"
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

bool textsFitTheKeptLine(const FieldRecord &fields)
{
    // A text is read from the fourth character of its line on.
    constexpr qsizetype Longest = ReceiveHandler::KeptLineLimit - 3;
    for (const FieldInfo &info : fieldTable()) {
        if (holdsText(info.field) && fields.text(info.field).size() > Longest)
            return false;
    }
    return fields.versionText().size() <= Longest;
}

void checkPromises(const ReceiveState &state, const QByteArray &notification,
    const FieldRecord &fields, quint32 configLinesBefore)
{
    require(state.lineSoFar.size() <= ReceiveHandler::KeptLineLimit,
        "the line buffer keeps at most KeptLineLimit characters");
    require(!state.lineSoFar.contains(u'\n') && !state.lineSoFar.contains(u'\r'),
        "the line buffer holds no line feed and no carriage return");
    require(state.received == notification, "received holds the notification's bytes");
    require(state.setupAck <= 1 && state.writeAck <= 1, "the acknowledgements are 0 or 1");
    require(state.configLines >= configLinesBefore, "the configuration lines never count back");
    require(textsFitTheKeptLine(fields), "no text holds more than the line buffer can");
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
        const QByteArray notification(reinterpret_cast<const char *>(data + at), qsizetype(length));
        const quint32 configLinesBefore = state.configLines;
        handler.handleReceived(notification);
        checkPromises(state, notification, fields, configLinesBefore);
        at += length;
    }
    return 0;
}
