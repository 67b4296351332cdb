#pragma once

#include "tests/support/FakeLink.h"
#include "tests/support/SampleReplies.h"

#include <QByteArray>
#include <QList>

#include <memory>

namespace ve715::test {

// How the tracker behind a fake link behaves.
struct FakeTracker {
    bool answersSetup = true;
    int replyLines = -1; // the display reply's first lines only; -1: all
    bool echoes = false;
    int okLimit = -1; // OK to this many field commands; -1: all
    // The display reply in place of the factory one, whole whatever replyLines says; empty:
    // the factory one.
    QByteArray display = {};
};

// The factory display reply, cut after its first `lines` lines.
inline QByteArray displayReply(int lines)
{
    const QList<QByteArray> all = samples::DisplayAnswer.split('\n');
    QByteArray reply;
    for (qsizetype i = 0; i < all.size() && (lines < 0 || i < lines); ++i) {
        if (!all[i].isEmpty())
            reply += all[i] + '\n';
    }
    return reply;
}

// Makes the link answer as `tracker` does: "SETUP OK" to a setup request, the factory
// configuration to the display request, nothing to the exit request and OK to each field
// command.
inline void playTracker(FakeLink &link, FakeTracker tracker)
{
    const auto okSent = std::make_shared<int>(0);
    link.answer = [tracker, okSent](const QByteArray &sent) -> QByteArray {
        if (tracker.echoes)
            return sent;
        if (sent == "@SETUP")
            return tracker.answersSetup ? "SETUP OK\r\n" : QByteArray();
        if (sent == "@DISP")
            return tracker.display.isEmpty() ? displayReply(tracker.replyLines) : tracker.display;
        if (sent == "@EXIT")
            return {};
        if (tracker.okLimit >= 0 && *okSent >= tracker.okLimit)
            return {};
        ++*okSent;
        return "OK\r\n";
    };
}

} // namespace ve715::test
