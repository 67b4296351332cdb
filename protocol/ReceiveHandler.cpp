#include "protocol/ReceiveHandler.h"

#include "fields/Choices.h"
#include "editor/ConfigWindow.h"
#include "protocol/NumberReader.h"
#include "protocol/ReceiveState.h"

#include <algorithm>
#include <limits>

namespace ve715 {

namespace {

constexpr char LineFeed = '\n';
constexpr char CarriageReturn = '\r';
constexpr int SsidBase = 48;
constexpr int MapOffsetBase = 80;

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
    ConfigWindow &window;
    ReceiveState &state;
    QStringView line;
};

void setCheckFromDigit(const Pass &pass, CheckField field)
{
    const QStringView digit = character(pass.line, 4);
    if (digit == u"0")
        pass.window.setCheckValue(field, Unchecked);
    else if (digit == u"1")
        pass.window.setCheckValue(field, Checked);
}

void setTextFromChoice(const Pass &pass, TextField field, const DigitChoices &choices)
{
    if (const std::optional<QStringView> text = choices.textOf(character(pass.line, 4)))
        pass.window.setText(field, text->toString());
}

// Greys one of the two boxes that the tracker version lacks and frees the other.
void greyOut(const Pass &pass, CheckField grey, Control greyControl, Control otherControl)
{
    pass.window.setCheckValue(grey, Grey);
    pass.window.setControlEnabled(greyControl, false);
    pass.window.setControlEnabled(otherControl, true);
}

void applyVersion(const Pass &pass)
{
    pass.window.setVersionText(characters(pass.line, 4));
    const bool familyA = character(pass.line, 4) == u"A";
    if (familyA && character(pass.line, 8) == u"T")
        greyOut(pass, CheckField::DigiEnable, Control::DigiEnable, Control::SavePower);
    if (familyA && character(pass.line, 8) == u"4")
        greyOut(pass, CheckField::SavePower, Control::SavePower, Control::DigiEnable);
}

void applyCallsign(const Pass &pass)
{
    pass.window.setText(TextField::Callsign, characters(pass.line, 4, 9));
    if (const std::optional<int> code = codeOf(pass.line, 10))
        pass.window.setText(TextField::Ssid, QString::number(*code - SsidBase));
}

void applyPttDelay(const Pass &pass)
{
    setTextFromChoice(pass, TextField::PttDelay, choices::PttDelay);
}

void applyOutputMode(const Pass &pass)
{
    const QStringView digit = character(pass.line, 4);
    if (digit == u"1")
        pass.window.setOutputMode(OutputMode::KissOut);
    else if (digit == u"2")
        pass.window.setOutputMode(OutputMode::WaypointOut);
    else if (digit == u"3")
        pass.window.setOutputMode(OutputMode::UiOut);
}

void applyMicE(const Pass &pass)
{
    setCheckFromDigit(pass, CheckField::MicE);
}

void applyDigiPath(const Pass &pass)
{
    setTextFromChoice(pass, TextField::DigiPath, choices::DigiPath);
}

void applySymbol(const Pass &pass)
{
    const QStringView symbol = character(pass.line, 5);
    if (symbol != u"/" && symbol != u"\\")
        return;
    pass.window.setText(TextField::Symbol, symbol.toString());
    pass.window.setText(TextField::Overlay, characters(pass.line, 4, 4));
}

// DelayTime counts only in the modes that are not Smart ones.
void applyTransMode(const Pass &pass)
{
    const QStringView digit = character(pass.line, 4);
    const std::optional<QStringView> mode = choices::TransMode.textOf(digit);
    if (!mode)
        return;
    pass.window.setText(TextField::TransMode, mode->toString());
    pass.window.setControlEnabled(Control::DelayTime, digit != u"4" && digit != u"5");
}

void applyDelayTime(const Pass &pass)
{
    pass.window.setText(TextField::DelayTime, characters(pass.line, 4));
}

void applyStatusText(const Pass &pass)
{
    pass.window.setText(TextField::StatusText, characters(pass.line, 4));
}

void applyCommentText(const Pass &pass)
{
    pass.window.setText(TextField::CommentText, characters(pass.line, 4));
}

// A box greyed by the version line stays as it is.
void applyDigiEnable(const Pass &pass)
{
    if (pass.window.isControlEnabled(Control::DigiEnable))
        setCheckFromDigit(pass, CheckField::DigiEnable);
}

void applySavePower(const Pass &pass)
{
    if (pass.window.isControlEnabled(Control::SavePower))
        setCheckFromDigit(pass, CheckField::SavePower);
}

// Code 33 would decode to -47; it is what the tool sends for -16 (whose own code is the
// command mark "@"), so -47 is shown as -16.
void applyMapFix(const Pass &pass)
{
    setCheckFromDigit(pass, CheckField::MapFix);
    const struct {
        TextField field;
        qsizetype position;
    } offsets[] = { { TextField::MapFixLon, 5 }, { TextField::MapFixLat, 6 } };
    for (const auto &offset : offsets) {
        if (const std::optional<int> code = codeOf(pass.line, offset.position))
            pass.window.setText(offset.field, QString::number(*code - MapOffsetBase));
    }
    for (const auto &offset : offsets) {
        if (readNumber(pass.window.text(offset.field)) == -47)
            pass.window.setText(offset.field, QStringLiteral("-16"));
    }
}

// Setting VirtualGps runs its enabling rule before the text arrives in the box.
void applyVirtualGps(const Pass &pass)
{
    const bool checked = character(pass.line, 4) == u"1";
    pass.window.setCheckValue(CheckField::VirtualGps, checked ? Checked : Unchecked);
    pass.window.setText(TextField::VirtualGpsText, characters(pass.line, 5, 31));
    if (!checked)
        pass.window.setControlEnabled(Control::VirtualGpsText, false);
}

void applyFrequency(const Pass &pass)
{
    pass.window.setText(TextField::Frequency, characters(pass.line, 4, 11));
}

void applyBeep(const Pass &pass)
{
    pass.window.setCheckValue(
        CheckField::Beep, character(pass.line, 4) == u"0" ? Unchecked : Checked);
}

// The line stays, so every further character of it sets the flag again.
void applySetupAck(const Pass &pass)
{
    pass.state.SetupAck = 1;
}

// The OK line ends at its second character; what follows starts a line of its own.
void applyWriteAck(const Pass &pass)
{
    pass.state.WriteAck = 1;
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

} // namespace

ReceiveHandler::ReceiveHandler(ConfigWindow &window, ReceiveState &state)
    : m_window(window)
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
        kind.apply({ m_window, m_state, m_state.LineBuffer });
    }
}

} // namespace ve715
