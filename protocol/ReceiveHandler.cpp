#include "protocol/ReceiveHandler.h"

#include "fields/Choices.h"
#include "fields/EnablingRules.h"
#include "fields/FieldValues.h"
#include "protocol/ReceiveState.h"
#include "protocol/SmallNumberCoding.h"

#include <algorithm>
#include <limits>

namespace ve715 {

namespace {

constexpr char LineFeed = '\n';
constexpr char CarriageReturn = '\r';

// Reading a line at 1-based character positions, as the tracker lays its replies out.

// Characters a to b, shortened to what exists; empty when the line is shorter than a.
QString characters(
    QStringView line, qsizetype a, qsizetype b = std::numeric_limits<qsizetype>::max())
{
    if (line.size() < a)
        return {};
    return line.sliced(a - 1, std::min(b, line.size()) - a + 1).toString();
}

// Character n, or the empty text while it has not arrived.
QStringView character(QStringView line, qsizetype n)
{
    return line.size() < n ? QStringView() : line.sliced(n - 1, 1);
}

// The code of character n, which the step that needs it must wait for.
std::optional<int> codeOf(QStringView line, qsizetype n)
{
    if (line.size() < n)
        return std::nullopt;
    return line[n - 1].unicode();
}

// What one pass of InterpretLine works on.
struct Pass {
    FieldValues &fields;
    ReceiveState &state;
    QStringView line;
};

void setCheckFromDigit(const Pass &pass, Field field)
{
    const QStringView digit = character(pass.line, 4);
    if (digit == u"0")
        pass.fields.setCheckValue(field, CheckValue::Unchecked);
    else if (digit == u"1")
        pass.fields.setCheckValue(field, CheckValue::Checked);
}

void setTextFromChoice(const Pass &pass, Field field, const DigitChoices &choices)
{
    if (const std::optional<QStringView> text = choices.textOf(character(pass.line, 4)))
        pass.fields.setText(field, text->toString());
}

// Greys one of the two boxes that the tracker version lacks and frees the other.
void greyOut(const Pass &pass, Field grey, Field other)
{
    pass.fields.setCheckValue(grey, CheckValue::Grey);
    pass.fields.setEnabled(grey, false);
    pass.fields.setEnabled(other, true);
}

void applyVersion(const Pass &pass)
{
    pass.fields.setVersionText(characters(pass.line, 4));
    const bool familyA = character(pass.line, 4) == u"A";
    if (familyA && character(pass.line, 8) == u"T")
        greyOut(pass, Field::DigiEnable, Field::SavePower);
    if (familyA && character(pass.line, 8) == u"4")
        greyOut(pass, Field::SavePower, Field::DigiEnable);
}

void applyCallsign(const Pass &pass)
{
    pass.fields.setText(Field::Callsign, characters(pass.line, 4, 9));
    if (const std::optional<int> code = codeOf(pass.line, 10))
        pass.fields.setText(Field::Ssid, coding::ssidOfCode(*code));
}

void applyPttDelay(const Pass &pass)
{
    setTextFromChoice(pass, Field::PttDelay, choices::PttDelay);
}

void applyOutputMode(const Pass &pass)
{
    const QStringView digit = character(pass.line, 4);
    if (digit == u"1")
        pass.fields.setOutputMode(OutputMode::KissOut);
    else if (digit == u"2")
        pass.fields.setOutputMode(OutputMode::WaypointOut);
    else if (digit == u"3")
        pass.fields.setOutputMode(OutputMode::UiOut);
}

void applyMicE(const Pass &pass)
{
    setCheckFromDigit(pass, Field::MicE);
}

void applyDigiPath(const Pass &pass)
{
    setTextFromChoice(pass, Field::DigiPath, choices::DigiPath);
}

void applySymbol(const Pass &pass)
{
    const QStringView symbol = character(pass.line, 5);
    if (symbol != u"/" && symbol != u"\\")
        return;
    pass.fields.setText(Field::Symbol, symbol.toString());
    pass.fields.setText(Field::Overlay, characters(pass.line, 4, 4));
}

// A decoded mode runs the TransMode rule, as a pick of the user does.
void applyTransMode(const Pass &pass)
{
    const QStringView digit = character(pass.line, 4);
    const std::optional<QStringView> mode = choices::TransMode.textOf(digit);
    if (!mode)
        return;
    pass.fields.setText(Field::TransMode, mode->toString());
    applyTransModeRule(pass.fields);
}

void applyDelayTime(const Pass &pass)
{
    pass.fields.setText(Field::DelayTime, characters(pass.line, 4));
}

void applyStatusText(const Pass &pass)
{
    pass.fields.setText(Field::StatusText, characters(pass.line, 4));
}

void applyCommentText(const Pass &pass)
{
    pass.fields.setText(Field::CommentText, characters(pass.line, 4));
}

// A box greyed by the version line stays as it is.
void applyDigiEnable(const Pass &pass)
{
    if (pass.fields.isEnabled(Field::DigiEnable))
        setCheckFromDigit(pass, Field::DigiEnable);
}

void applySavePower(const Pass &pass)
{
    if (pass.fields.isEnabled(Field::SavePower))
        setCheckFromDigit(pass, Field::SavePower);
}

// Code 33 would decode to -47; it is what the tool sends for -16 (whose own code is the
// command mark "@"), so -47 is shown as -16 (see SmallNumberCoding.h).
void applyMapFix(const Pass &pass)
{
    setCheckFromDigit(pass, Field::MapFix);
    const struct {
        Field field;
        qsizetype position;
    } offsets[] = { { Field::MapFixLon, 5 }, { Field::MapFixLat, 6 } };
    for (const auto &offset : offsets) {
        if (const std::optional<int> code = codeOf(pass.line, offset.position))
            pass.fields.setText(offset.field, coding::mapOffsetOfCode(*code));
    }
    for (const auto &offset : offsets) {
        if (coding::readsAsOffsetSentForMark(pass.fields.text(offset.field)))
            pass.fields.setText(offset.field, QString::number(coding::MarkOffset));
    }
}

// Setting VirtualGps runs its enabling rule before the text arrives in the box.
void applyVirtualGps(const Pass &pass)
{
    const bool checked = character(pass.line, 4) == u"1";
    pass.fields.setCheckValue(
        Field::VirtualGps, checked ? CheckValue::Checked : CheckValue::Unchecked);
    pass.fields.setText(Field::VirtualGpsText, characters(pass.line, 5, 31));
    if (!checked)
        pass.fields.setEnabled(Field::VirtualGpsText, false);
}

void applyFrequency(const Pass &pass)
{
    pass.fields.setText(Field::Frequency, characters(pass.line, 4, 11));
}

void applyBeep(const Pass &pass)
{
    pass.fields.setCheckValue(
        Field::Beep, character(pass.line, 4) == u"0" ? CheckValue::Unchecked : CheckValue::Checked);
}

// The line stays, so every further character of it sets the flag again.
void applySetupAck(const Pass &pass)
{
    pass.state.SetupAck = 1;
    ++pass.state.SetupLines;
}

// The OK line ends at its second character; what follows starts a line of its own.
void applyWriteAck(const Pass &pass)
{
    pass.state.WriteAck = 1;
    ++pass.state.OkLines;
    pass.state.LineBuffer.clear();
}

struct ReplyKind {
    QStringView name;
    void (*apply)(const Pass &pass);
    bool isConfiguration = true; // one of the tracker's settings, "00" to "17"
};

// In the order in which InterpretLine tests them.
constexpr ReplyKind ReplyKinds[] = {
    { u"00", applyVersion },
    { u"01", applyCallsign },
    { u"02", applyPttDelay },
    { u"03", applyOutputMode },
    { u"04", applyMicE },
    { u"05", applyDigiPath },
    { u"06", applySymbol },
    { u"07", applyTransMode },
    { u"08", applyDelayTime },
    { u"09", applyStatusText },
    { u"10", applyCommentText },
    { u"12", applyDigiEnable },
    { u"13", applySavePower },
    { u"14", applyMapFix },
    { u"15", applyVirtualGps },
    { u"16", applyFrequency },
    { u"17", applyBeep },
    { u"SE", applySetupAck, false },
    { u"OK", applyWriteAck, false },
};

// The configuration line's kind that a line begins with, or null.
const ReplyKind *configurationKindOf(QStringView line)
{
    for (const ReplyKind &kind : ReplyKinds) {
        if (kind.isConfiguration && line.startsWith(kind.name))
            return &kind;
    }
    return nullptr;
}

quint32 lineBit(const ReplyKind &kind)
{
    return quint32(1) << kind.name.toInt();
}

} // namespace

ReceiveHandler::ReceiveHandler(FieldValues &fields, ReceiveState &state)
    : m_fields(&fields)
    , m_state(state)
{
}

void ReceiveHandler::MSComm1_OnComm(const QByteArray &received)
{
    m_state.RxBytes = received;

    // A pass over a line that has not changed since the previous pass of this notification
    // would only repeat that pass's effects (nothing else runs between two bytes), so a
    // carriage return or a dropped character re-reads the line only as the first byte of a
    // notification.
    bool lineSeenAsItIs = false;
    for (const char byte : std::as_const(m_state.RxBytes)) {
        if (byte == LineFeed) {
            if (const ReplyKind *kind = configurationKindOf(m_state.LineBuffer))
                m_state.WholeConfigLines |= lineBit(*kind);
            m_state.LineBuffer.clear();
            lineSeenAsItIs = false;
        } else if (byte != CarriageReturn && m_state.LineBuffer.size() < LineBufferLimit) {
            m_state.LineBuffer.append(QChar(uchar(byte))); // Latin-1
            lineSeenAsItIs = false;
        }
        if (!lineSeenAsItIs) {
            InterpretLine();
            lineSeenAsItIs = true;
        }
    }
}

// Every test runs on every pass, in the fixed order, each on the line as the earlier ones
// left it.
void ReceiveHandler::InterpretLine()
{
    for (const ReplyKind &kind : ReplyKinds) {
        if (!m_state.LineBuffer.startsWith(kind.name))
            continue;
        if (kind.isConfiguration)
            ++m_state.ConfigLines;
        kind.apply({ *m_fields, m_state, m_state.LineBuffer });
    }
}

QList<int> missingConfigLines(const ReceiveState &state)
{
    QList<int> missing;
    for (const ReplyKind &kind : ReplyKinds) {
        if (kind.isConfiguration && !(state.WholeConfigLines & lineBit(kind)))
            missing << kind.name.toInt();
    }
    return missing;
}

} // namespace ve715
