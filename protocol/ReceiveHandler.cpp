#include "protocol/ReceiveHandler.h"

#include "fields/EnablingRules.h"
#include "fields/FieldValues.h"
#include "protocol/ReceiveState.h"
#include "protocol/SmallNumberCoding.h"
#include "protocol/WireTable.h"

#include <algorithm>
#include <limits>
#include <vector>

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

// What one pass of decodeLineSoFar works on.
struct Pass {
    FieldValues &fields;
    ReceiveState &state;
    QStringView line;
};

void setCheckFromDigit(const Pass &pass, const wire::Row &row)
{
    const QStringView digit = character(pass.line, row.first);
    if (digit == u"0")
        pass.fields.setCheckValue(row.field, CheckValue::Unchecked);
    else if (digit == u"1")
        pass.fields.setCheckValue(row.field, CheckValue::Checked);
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

void applyOutputMode(const Pass &pass, const wire::Row &row)
{
    const QStringView digit = character(pass.line, row.first);
    if (digit == u"1")
        pass.fields.setOutputMode(OutputMode::KissOut);
    else if (digit == u"2")
        pass.fields.setOutputMode(OutputMode::WaypointOut);
    else if (digit == u"3")
        pass.fields.setOutputMode(OutputMode::UiOut);
}

// Code 33 would decode to -47; it is what the tool sends for -16 (whose own code is the
// command mark "@"), so -47 is shown as -16 (see SmallNumberCoding.h).
void applyMapOffset(const Pass &pass, const wire::Row &row)
{
    if (const std::optional<int> code = codeOf(pass.line, row.first))
        pass.fields.setText(row.field, coding::mapOffsetOfCode(*code));
    if (coding::readsAsOffsetSentForMark(pass.fields.text(row.field)))
        pass.fields.setText(row.field, QString::number(coding::MarkOffset));
}

// One field of a configuration line, as its row in protocol/WireTable.h reads it.
void applyRow(const Pass &pass, const wire::Row &row)
{
    using wire::Reply;
    const qsizetype last = row.last == 0 ? std::numeric_limits<qsizetype>::max() : row.last;
    switch (row.reply) {
    case Reply::Text:
        pass.fields.setText(row.field, characters(pass.line, row.first, last));
        break;
    case Reply::TextBesideListedSymbol:
        if (wire::isListedSymbol(character(pass.line, wire::rowOf(Field::Symbol).first)))
            pass.fields.setText(row.field, characters(pass.line, row.first, last));
        break;
    case Reply::ListedSymbol:
        if (const QStringView symbol = character(pass.line, row.first);
            wire::isListedSymbol(symbol))
            pass.fields.setText(row.field, symbol.toString());
        break;
    // Setting VirtualGps has run its enabling rule before the text arrives in the box.
    case Reply::TextBesideVirtualGps:
        pass.fields.setText(row.field, characters(pass.line, row.first, last));
        if (pass.fields.checkValue(Field::VirtualGps) != CheckValue::Checked)
            pass.fields.setEnabled(row.field, false);
        break;
    case Reply::SsidCode:
        if (const std::optional<int> code = codeOf(pass.line, row.first))
            pass.fields.setText(row.field, coding::ssidOfCode(*code));
        break;
    case Reply::MapOffsetCode:
        applyMapOffset(pass, row);
        break;
    case Reply::ChoiceDigit:
    case Reply::TransModeDigit:
        if (const std::optional<QStringView> text
            = row.choices->textOf(character(pass.line, row.first))) {
            pass.fields.setText(row.field, text->toString());
            // A decoded mode runs the TransMode rule, as a pick of the user does.
            if (row.reply == Reply::TransModeDigit)
                applyTransModeRule(pass.fields);
        }
        break;
    case Reply::OutputModeDigit:
        applyOutputMode(pass, row);
        break;
    // A box greyed by the version line stays as it is.
    case Reply::CheckDigitWhileEnabled:
        if (!pass.fields.isEnabled(row.field))
            break;
        [[fallthrough]];
    case Reply::CheckDigit:
        setCheckFromDigit(pass, row);
        break;
    case Reply::CheckedByOne:
        pass.fields.setCheckValue(row.field,
            character(pass.line, row.first) == u"1" ? CheckValue::Checked : CheckValue::Unchecked);
        break;
    case Reply::UncheckedByZero:
        pass.fields.setCheckValue(row.field,
            character(pass.line, row.first) == u"0" ? CheckValue::Unchecked : CheckValue::Checked);
        break;
    }
}

// The line stays, so every further character of it sets the flag again.
void applySetupAck(const Pass &pass)
{
    pass.state.setupAck = 1;
    ++pass.state.setupLines;
}

// The OK line ends at its second character; what follows starts a line of its own.
void applyWriteAck(const Pass &pass)
{
    pass.state.writeAck = 1;
    ++pass.state.okLines;
    pass.state.lineSoFar.clear();
}

struct ReplyKind {
    QString name;
    int line; // of a configuration line; -1 for the others
    // What the line does beyond its fields' rows in protocol/WireTable.h, which the
    // configuration lines "01" to "17" apply.
    void (*apply)(const Pass &pass) = nullptr;
    bool isConfiguration = true; // one of the tracker's settings, "00" to "17"
};

// The version line, which carries no field of the wire table.
constexpr int VersionLine = 0;

QString lineName(int line)
{
    return QStringLiteral("%1").arg(line, 2, 10, QLatin1Char('0'));
}

// In the order in which decodeLineSoFar tests them: the version line, the wire table's lines
// in ascending order, then the two acknowledgements.
const std::vector<ReplyKind> &replyKinds()
{
    static const std::vector<ReplyKind> kinds = [] {
        std::vector<ReplyKind> all { { lineName(VersionLine), VersionLine, applyVersion } };
        for (const int line : wire::linesAscending())
            all.push_back({ lineName(line), line });
        all.push_back({ QStringLiteral("SE"), -1, applySetupAck, false });
        all.push_back({ QStringLiteral("OK"), -1, applyWriteAck, false });
        return all;
    }();
    return kinds;
}

// The configuration line's kind that a line begins with, or null.
const ReplyKind *configurationKindOf(QStringView line)
{
    for (const ReplyKind &kind : replyKinds()) {
        if (kind.isConfiguration && line.startsWith(kind.name))
            return &kind;
    }
    return nullptr;
}

quint32 lineBit(const ReplyKind &kind)
{
    return quint32(1) << kind.line;
}

} // namespace

ReceiveHandler::ReceiveHandler(FieldValues &fields, ReceiveState &state)
    : m_fields(&fields)
    , m_state(state)
{
}

void ReceiveHandler::handleReceived(const QByteArray &received)
{
    m_state.received = received;

    // A pass over a line that has not changed since the previous pass of this notification
    // would only repeat that pass's effects (nothing else runs between two bytes), so a
    // carriage return or a dropped character re-reads the line only as the first byte of a
    // notification.
    bool lineSeenAsItIs = false;
    for (const char byte : std::as_const(m_state.received)) {
        if (byte == LineFeed) {
            if (const ReplyKind *kind = configurationKindOf(m_state.lineSoFar))
                m_state.wholeConfigLines |= lineBit(*kind);
            m_state.lineSoFar.clear();
            lineSeenAsItIs = false;
        } else if (byte != CarriageReturn && m_state.lineSoFar.size() < KeptLineLimit) {
            m_state.lineSoFar.append(QChar(uchar(byte))); // Latin-1
            lineSeenAsItIs = false;
        }
        if (!lineSeenAsItIs) {
            decodeLineSoFar();
            lineSeenAsItIs = true;
        }
    }
}

// Every test runs on every pass, in the fixed order, each on the line as the earlier ones
// left it.
void ReceiveHandler::decodeLineSoFar()
{
    for (const ReplyKind &kind : replyKinds()) {
        if (!m_state.lineSoFar.startsWith(kind.name))
            continue;
        if (kind.isConfiguration)
            ++m_state.configLines;
        const Pass pass { *m_fields, m_state, m_state.lineSoFar };
        if (kind.apply) {
            kind.apply(pass);
            continue;
        }
        for (const wire::Row &row : wire::rowsOfLine(kind.line))
            applyRow(pass, row);
    }
}

QList<int> missingConfigLines(const ReceiveState &state)
{
    QList<int> missing;
    for (const ReplyKind &kind : replyKinds()) {
        if (kind.isConfiguration && !(state.wholeConfigLines & lineBit(kind)))
            missing << kind.line;
    }
    return missing;
}

} // namespace ve715
