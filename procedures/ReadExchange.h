#pragma once

#include "procedures/ConnectionAttempts.h"
#include "procedures/Outcome.h"
#include "procedures/Procedure.h"

#include <memory>

namespace ve715 {

class ConfigurationRequest;
class FieldValues;
class Link;
struct ReceiveState;
struct EngineParts;

// The Read exchange on a link that is open and settled (startLink() has run), in its two halves:
// the connection attempts, then the display request, with the tracker's lines decoded into a
// target of its own for its length. Read Config and Verify run both; the command line also
// connects alone before a write, and asks for the configuration alone after it.
class ReadExchange final : public Procedure {
    Q_OBJECT

public:
    enum class Halves { Both, ConnectOnly, DisplayOnly };
    struct Request {
        Halves halves = Halves::Both;
        int attempts = ReadAttempts;
        LastAnswer last = LastAnswer::TooLate;
        // A stop in the display wait keeps what came (the window's Read Config).
        bool keepStoppedReply = false;
        // The lines go into the outcome's record too, whatever `target` is.
        bool recordReply = true;
    };

    ReadExchange(EngineParts &parts, QObject *parent);
    ~ReadExchange() override;

    // Decodes the tracker's lines into `target` and ends `outcome` with what came of it: Done
    // when the connection was made (and, with the display request, when every configuration
    // line came whole), otherwise as the connection or the reply ended.
    void start(ReadOutcome &outcome, FieldValues &target, const Request &request);

private:
    void proceed() override { }
    void wrapUp() override;
    void connected();
    void requestConfiguration();
    void replied();

    EngineParts &m_parts;
    ConnectionAttempts *m_attempts;
    ConfigurationRequest *m_display;
    ReadOutcome *m_outcome = nullptr;
    std::unique_ptr<FieldValues> m_copying; // into the target and the outcome's record
    FieldValues *m_ownFields = nullptr;
    Request m_request;
};

// What the tracker's reply to the display request came to: Done when every configuration
// line came whole, ReplyIncomplete with the lines missing otherwise; Stopped or LinkFailed when
// the link closed meanwhile, unless keepStoppedReply says that a stop keeps what came (the
// window's Read Config). linesCame: whether configuration lines arrived in the wait.
void judgeReply(ReadOutcome &outcome, const Link &link, const ReceiveState &rx, bool linesCame,
    bool keepStoppedReply);

// The outcome of a link that closed under an operation: LinkFailed when the device went away,
// Stopped otherwise.
void judgeClosedLink(Outcome &outcome, const Link &link);

} // namespace ve715
