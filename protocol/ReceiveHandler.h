#pragma once

#include "fields/ConfigFile.h"

#include <QByteArray>
#include <QList>

namespace ve715 {

class FieldValues;
struct ReceiveState;

// The receive handler: assembles the tracker's reply lines in lineSoFar and, after every
// byte, interprets the line as it stands (decodeLineSoFar), writing decoded values straight
// into the fields and setting setupAck or writeAck. A line is read by its first two
// characters alone, whatever procedure runs. Lines as the tracker sends them, for example:
//     "00 VE715 V1.3"  "01 NOCALL9"  "06 >/"  "14 0PP"  "15 0!3035.00N/11417.00ErPHG1010"
class ReceiveHandler {
public:
    // Real reply lines are a few dozen characters long. lineSoFar keeps at most this many;
    // the further characters of a longer line are dropped until its line feed, so that a
    // flood without line feeds (a wrong baud rate, a runaway device) costs a constant time
    // per byte instead of a pass over an ever longer line.
    // The line's number and blank ("09 "), then the longest text the tool writes.
    static constexpr qsizetype KeptLineLimit = 3 + ConfigTextLimit;

    ReceiveHandler(FieldValues &fields, ReceiveState &state);

    // One receive notification, with the bytes that it delivered (the link's takeReceived()).
    void handleReceived(const QByteArray &received);

    // The fields the decoded values go into from now on: a read that must leave the form as
    // it is (Verify) decodes into a record of its own.
    FieldValues &fields() const { return *m_fields; }
    void setFields(FieldValues &fields) { m_fields = &fields; }

private:
    void decodeLineSoFar();

    FieldValues *m_fields;
    ReceiveState &m_state;
};

// The numbers of the configuration lines, 00 to 17, that have not come whole since
// state.wholeConfigLines was last cleared, in ascending order.
QList<int> missingConfigLines(const ReceiveState &state);

} // namespace ve715
