#pragma once

#include "fields/Backups.h"
#include "fields/Field.h"
#include "fields/FieldRecord.h"
#include "link/IniFile.h"
#include "link/Link.h"
#include "procedures/Comparison.h"

#include <QList>
#include <QString>

#include <optional>

namespace ve715 {

// How one of the engine's operations ended. The faces turn it into what they say (the
// window's status line, the command line's exit code and messages); neither judges it again.
struct Outcome {
    enum class Kind {
        Done,
        Stopped,         // a stop closed the link (the Stop button, a signal)
        NoAnswer,        // every setup request made, and no acknowledgement
        ReplyIncomplete, // the tracker's reply lacks configuration lines
        Refused,         // a value the tracker cannot take, or a port without a number
        NotAcknowledged, // fewer OK lines than field commands sent
        LinkFailed,      // the port did not open, or went away
        BackupFailed,    // the backup before a write could not be kept (backup.error says why)
        Superseded,      // a newer operation started while this one ran
    };
    Kind kind = Kind::Done;

    // The setup requests made (an acknowledged connection, or NoAnswer).
    int attempts = 0;
    // NoAnswer: what came back over the open link were the tool's own setup requests.
    bool echoed = false;

    // ReplyIncomplete: the configuration lines that did not come whole, ascending, and
    // whether any configuration line arrived at all.
    QList<int> missingLines;
    bool linesArrived = false;

    // Refused: the field (none for the port name) and the reason, as Write reports it.
    std::optional<Field> refusedField;
    QString reason;

    // Write: the field commands sent, the OK lines counted from the write's start, and
    // whether every step of the write ran (a link that fails after the last command).
    int commandsSent = 0;
    int okLines = 0;
    bool allStepsRun = false;
    // Write: the field commands this write sends when it runs whole, and the fields it leaves
    // out on purpose (they hold none of their values), in the order of the commands.
    int commandsPlanned = 0;
    QList<Field> leftOut;

    // The window's Read, Verify and Write: the backup kept of the tracker's complete reply
    // (Write's from the Read it runs first), or why none could be kept.
    BackupSave backup;
    // Write: it read the tracker first; and it ended there, with no field command sent, with
    // that read's outcome (BackupFailed when the reply came whole but could not be kept).
    bool readFirst = false;
    bool endedInRead = false;

    // LinkFailed: why, and the port as the user knows it; startSaid when the port failed as
    // startLink() opened it, which has said why on the status line.
    LinkError linkError = LinkError::None;
    QString port;
    bool startSaid = false;

    bool is(Kind k) const { return kind == k; }
};

// A read, with what the tracker's reply decoded into.
struct ReadOutcome : Outcome {
    // The window's Read: the settings file that could not take the port settings; its
    // reason is the read's last line.
    IniFileStatus settingsStored;

    // The tracker's complete reply, decoded into a record of its own whatever the read
    // decoded into (the form, for the window's Read): nothing unless the read is Done.
    const FieldRecord *trackerRecord() const { return is(Kind::Done) ? &record : nullptr; }

    FieldRecord record;
};

// Verify: the tracker's complete reply compared with what Write would send.
struct VerifyOutcome : ReadOutcome {
    Comparison comparison; // when Done
};

} // namespace ve715
