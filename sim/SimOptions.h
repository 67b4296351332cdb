#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace ve715::sim {

// Version text of the "00" display line unless one is given. With "A" as its first and "T"
// or "4" as its fifth character the tool would grey DigiEnable or SavePower; this one greys
// neither.
inline constexpr char DefaultTrackerVersion[] = "VE715 V1.3";

// How the simulated tracker behaves. The defaults make a well-behaved VE715 with the
// factory configuration; each other setting is one way of misbehaving on purpose.
struct SimOptions {
    // Version text of the "00" display line; unset: the configuration file's trackerVersion
    // when it names one, else DefaultTrackerVersion.
    std::optional<QByteArray> version {};
    // A configuration file (.ve715), loaded at start and saved after every field command;
    // empty: factory values, not saved.
    QString configFile {};
    bool silent = false; // answer nothing at all
    bool echo = false;   // return every byte received at once and answer nothing: a loopback plug
    int ackFrom = 1;     // only the ackFrom-th and later "@SETUP" get the "SE" line
    bool noOk = false;   // never answer a field command
    bool split = false;  // every reply byte by byte, with a short pause before each
    bool lfOnly = false; // lines end in LF alone instead of CR LF
    int garbage = 0;     // random bytes, no CR or LF among them, after the display lines
    int hangupAfter = 0; // close the line at this command, unanswered; 0: never
    int okLimit = -1;    // OK to this many field commands only, the later ones unanswered; -1: all
    int replyLines = -1; // the display reply's first this many lines only (00 first); -1: all
};

} // namespace ve715::sim
