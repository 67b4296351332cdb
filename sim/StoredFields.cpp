/*
 * Translates between the fields as the tool's files spell them and the byte strings the tracker
 * holds. storedValues() turns each field into a piece of bytes, stops at the first one that has
 * none, and joins the pieces under their field numbers; fieldsOf() cuts the same strings apart
 * again. The one direction refuses what it cannot express, while the other has no failure and
 * shows an unreadable byte as an empty or grey field. Both use the same character codes and the
 * same order within a joined value, so a change to one needs the matching change to the other.
 */
#include "sim/StoredFields.h"

#include "fields/Choices.h"
#include "fields/FieldTable.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>
#include <array>

namespace ve715::sim {

namespace {

using namespace Qt::Literals::StringLiterals;

// Why the tracker cannot store a value: what it takes instead.
QString takesWholeNumber(int lowest, int highest)
{
    return u"it takes a whole number from %1 to %2"_s.arg(lowest).arg(highest);
}
QString takesOneOf(const QStringList &items)
{
    return u"it takes one of \"%1\""_s.arg(items.join(u"\", \""));
}
const QString TakesTrueOrFalse = u"it takes true or false"_s;
const QString TakesFourDigits = u"it takes four digits"_s;
const QString TakesFrequency = u"it takes three digits, a point and four digits"_s;
const QString TakesLatin1 = u"it takes Latin-1 characters other than control characters"_s;
const QString TakesNoAt = u"it reads \"@\" as the start of a command"_s;

QString cannotStore(Field field, const QString &value, const QString &reason)
{
    return u"the tracker cannot store %1 %2 (%3)"_s.arg(fieldInfo(field).name, value, reason);
}

// A field's value as the configuration file spells it.
QString fileSpelling(const FieldValues &fields, Field field)
{
    if (!holdsText(field))
        return u"null"_s; // the only check box and OutputMode values the tracker cannot store
    // A text is wrapped in a one-item array to get JSON quoting and escaping, and the two brackets
    // are then cut off: ["12a"] becomes "12a" with its quotes.
    const QByteArray array
        = QJsonDocument(QJsonArray { fields.text(field) }).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(array.sliced(1, array.size() - 2));
}

// The bytes of one field's value in the tracker's memory, or why it has none.
struct Piece {
    QByteArray bytes;
    // A reason that is not empty is the mark of a refusal. Empty bytes alone are not, since an
    // empty text is a value the tracker can hold.
    QString reason;
};

constexpr char SsidCodeOfZero = 48;   // the Ssid character: 48 + Ssid
constexpr char OffsetCodeOfZero = 80; // a map offset character: 80 + offset
// -16 would give "@", which begins every command; the tracker takes "!" for it instead.
constexpr int AtOffset = -16;
// Offsets from -45 to 45 take the codes 35 to 125, so "!" (33) stands for no other offset.
constexpr char AtOffsetCharacter = '!';

// Only ASCII digits count, unlike QChar::isDigit(), because wholeNumberIn() subtracts "0" from the
// character to get its value.
bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// True for an empty text as well; wholeNumberIn() relies on that for "5." and ".0", where one side
// of the point is empty.
bool allDigits(QStringView text)
{
    return std::all_of(text.begin(), text.end(), isDigit);
}

// The text without the spaces and tabs at its ends.
QStringView withoutBlanksAround(QStringView text)
{
    const auto isBlank = [](QChar c) { return c == u' ' || c == u'\t'; };
    // In a text of blanks alone the first search reaches the end, and the second, which may not go
    // past that place, finds nothing either: the result is an empty view.
    const auto first = std::find_if_not(text.begin(), text.end(), isBlank);
    const auto last
        = std::find_if_not(text.rbegin(), QStringView::const_reverse_iterator(first), isBlank);
    return QStringView(first, last.base());
}

// The whole number a text reads as, as the tool reads numbers: blanks (spaces, tabs) around
// it, a minus sign, digits with at most one point among them; a fraction must be all zeros.
// Nothing for any other text, or for a number outside lowest to highest.
std::optional<int> wholeNumberIn(QStringView text, int lowest, int highest)
{
    QStringView number = withoutBlanksAround(text);
    const bool negative = number.startsWith(u'-');
    if (negative)
        number = number.sliced(1);
    // " -5.00 " arrives here as "5.00" and splits into "5" and "00", giving -5. A second point
    // falls into the fraction and fails the digit check, and a lone "-" or "." leaves both parts
    // empty.
    const qsizetype point = number.indexOf(u'.');
    const QStringView whole = point < 0 ? number : number.first(point);
    const QStringView fraction = point < 0 ? QStringView() : number.sliced(point + 1);
    if ((whole.isEmpty() && fraction.isEmpty()) || !allDigits(whole) || !allDigits(fraction))
        return std::nullopt;
    if (!std::all_of(fraction.begin(), fraction.end(), [](QChar c) { return c == u'0'; }))
        return std::nullopt;
    int value = 0;
    for (const QChar digit : whole) {
        value = value * 10 + (digit.unicode() - u'0');
        if (value > std::max(-lowest, highest))
            return std::nullopt; // beyond the range, and never so far as to overflow
    }
    value = negative ? -value : value;
    // The loop has checked the size without the sign, so this catches what the sign puts out of
    // range: for 0 to 15, "-3" passes the loop as 3 and is refused here.
    if (value < lowest || value > highest)
        return std::nullopt;
    return value;
}

// The tracker stores its delay time and frequency as fixed decimals: `whole` digits, and
// when `fraction` is not 0 a point and `fraction` digits after it.
bool isFixedDecimal(QStringView text, qsizetype whole, qsizetype fraction)
{
    // The length is compared first, which keeps the later accesses inside the text. Three and four
    // digits make 8 characters, as in "144.6400"; four and none make 4, as in "0015".
    const qsizetype length = fraction == 0 ? whole : whole + 1 + fraction;
    if (text.size() != length || !allDigits(text.first(whole)))
        return false;
    return fraction == 0 || (text[whole] == u'.' && allDigits(text.sliced(whole + 1)));
}

const DigitChoices *digitChoicesOf(Field field)
{
    switch (field) {
    case Field::PttDelay:
        return &choices::PttDelay;
    case Field::DigiPath:
        return &choices::DigiPath;
    case Field::TransMode:
        return &choices::TransMode;
    default:
        return nullptr;
    }
}

// A grey value would come out as "0" here, so pieceOf() refuses it before calling.
char checkDigit(CheckValue value)
{
    return value == CheckValue::Checked ? '1' : '0';
}

// Not for OutputMode::None, which has no digit; pieceOf() turns it away first. outputModeOf()
// reads a digit back by trying this function on each mode, so the two cannot disagree.
char outputModeDigit(OutputMode mode)
{
    return char('1' + int(mode));
}

Piece textPiece(QStringView text)
{
    // "@" is an ordinary Latin-1 character that displayBytes() would let through, so it has to be
    // looked for separately.
    if (text.contains(u'@'))
        return { {}, TakesNoAt };
    if (const std::optional<QByteArray> bytes = displayBytes(text))
        return { *bytes, {} };
    return { {}, TakesLatin1 };
}

// The order of the cases matters: OutputMode and the check boxes are dealt with before text() is
// asked for, and the fields with a list of digits before the switch. What reaches the default is
// free text, bound only by the characters it may contain.
Piece pieceOf(const FieldValues &fields, Field field)
{
    if (field == Field::OutputMode) {
        const OutputMode mode = fields.outputMode();
        if (mode == OutputMode::None)
            return { {},
                takesOneOf({ outputModeCaption(OutputMode::KissOut),
                    outputModeCaption(OutputMode::WaypointOut),
                    outputModeCaption(OutputMode::UiOut) }) };
        return { QByteArray(1, outputModeDigit(mode)), {} };
    }
    if (holdsCheck(field)) {
        const CheckValue value = fields.checkValue(field);
        if (value == CheckValue::Grey)
            return { {}, TakesTrueOrFalse };
        return { QByteArray(1, checkDigit(value)), {} };
    }

    const QString text = fields.text(field);
    if (const DigitChoices *choices = digitChoicesOf(field)) {
        if (const std::optional<char> digit = choices->digitOf(text))
            return { QByteArray(1, *digit), {} };
        return { {}, takesOneOf(choiceList(field)) };
    }
    switch (field) {
    case Field::Symbol:
        if (!choiceList(field).contains(text))
            return { {}, takesOneOf(choiceList(field)) };
        return { text.toLatin1(), {} };
    case Field::Ssid:
        // Ssid 12 becomes the character 60, "<". The highest, 15, becomes 63, "?", the last code
        // before "@".
        if (const std::optional<int> ssid = wholeNumberIn(text, 0, 15))
            return { QByteArray(1, char(SsidCodeOfZero + *ssid)), {} };
        return { {}, takesWholeNumber(0, 15) };
    case Field::MapFixLon:
    case Field::MapFixLat:
        // Offset 0 becomes "P", -45 becomes "#" and 45 becomes "}".
        if (const std::optional<int> offset = wholeNumberIn(text, -45, 45)) {
            const char character
                = *offset == AtOffset ? AtOffsetCharacter : char(OffsetCodeOfZero + *offset);
            return { QByteArray(1, character), {} };
        }
        return { {}, takesWholeNumber(-45, 45) };
    case Field::DelayTime:
        if (!isFixedDecimal(text, 4, 0))
            return { {}, TakesFourDigits };
        return { text.toLatin1(), {} };
    case Field::Frequency:
        if (!isFixedDecimal(text, 3, 4))
            return { {}, TakesFrequency };
        return { text.toLatin1(), {} };
    default:
        return textPiece(text);
    }
}

QString textOf(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes);
}

// A digit that stands for no item of the list gives an empty text.
QString choiceText(const DigitChoices &choices, const QByteArray &digit)
{
    return choices.textOf(textOf(digit)).value_or(QStringView()).toString();
}

CheckValue checkOf(const QByteArray &digit)
{
    if (digit == "0")
        return CheckValue::Unchecked;
    return digit == "1" ? CheckValue::Checked : CheckValue::Grey;
}

OutputMode outputModeOf(const QByteArray &digit)
{
    for (OutputMode mode : { OutputMode::KissOut, OutputMode::WaypointOut, OutputMode::UiOut }) {
        if (digit == QByteArray(1, outputModeDigit(mode)))
            return mode;
    }
    return OutputMode::None;
}

QString offsetText(const QByteArray &character)
{
    if (character.isEmpty())
        return {};
    if (character == QByteArray(1, AtOffsetCharacter))
        return QString::number(AtOffset);
    // "P" (80) gives 0 and "#" (35) gives -45. No range is enforced: any other character gives its
    // code less 80. The cast to uchar keeps bytes above 0x7F from counting as negative where char
    // is signed.
    return QString::number(int(uchar(character[0])) - OffsetCodeOfZero);
}

} // namespace

std::optional<TrackerConfig> storedValues(const FieldValues &fields, QString *refusal)
{
    std::array<QByteArray, FieldCount> pieces;
    // The first field refused, in the table's order, ends the whole conversion. *refusal is
    // written only then, so the caller needs to pass a valid pointer but may read it only when
    // nothing is returned.
    for (const FieldInfo &info : fieldTable()) {
        Piece piece = pieceOf(fields, info.field);
        if (!piece.reason.isEmpty()) {
            *refusal = cannotStore(info.field, fileSpelling(fields, info.field), piece.reason);
            return std::nullopt;
        }
        pieces[std::size_t(info.field)] = std::move(piece.bytes);
    }
    const auto at = [&pieces](Field field) { return pieces[std::size_t(field)]; };

    // setValue() stores the strings as they are. applyCommand() would not do here: for an
    // unchecked VirtualGps it drops the text given and keeps the position already held.
    TrackerConfig config;
    config.setValue(1, TrackerConfig::storedCallsign(at(Field::Callsign), at(Field::Ssid)));
    config.setValue(2, at(Field::PttDelay));
    config.setValue(3, at(Field::OutputMode));
    config.setValue(4, at(Field::MicE));
    config.setValue(5, at(Field::DigiPath));
    config.setValue(6, at(Field::Overlay) + at(Field::Symbol));
    config.setValue(7, at(Field::TransMode));
    config.setValue(8, at(Field::DelayTime));
    config.setValue(9, at(Field::StatusText));
    config.setValue(10, at(Field::CommentText));
    config.setValue(12, at(Field::DigiEnable));
    config.setValue(13, at(Field::SavePower));
    // One digit and two characters, with no separators: unchecked with both offsets 0 is "0PP".
    // fieldsOf() finds the parts by their places.
    config.setValue(14, at(Field::MapFix) + at(Field::MapFixLon) + at(Field::MapFixLat));
    config.setValue(15, at(Field::VirtualGps) + at(Field::VirtualGpsText));
    config.setValue(16, at(Field::Frequency));
    config.setValue(17, at(Field::Beep));
    return config;
}

FieldRecord fieldsOf(const TrackerConfig &config)
{
    FieldRecord fields;
    const QByteArray callsign = config.value(1);
    // "NOCALL9" splits into "NOCALL" and "9", and the character 57 less 48 gives Ssid 9. A shorter
    // callsign loses its trailing spaces, and a value with no seventh byte gives an empty Ssid.
    QByteArray filled = callsign.left(TrackerConfig::CallsignWidth);
    while (filled.endsWith(' '))
        filled.chop(1);
    fields.setText(Field::Callsign, textOf(filled));
    const QByteArray ssid = callsign.mid(TrackerConfig::CallsignWidth, 1);
    fields.setText(Field::Ssid,
        ssid.isEmpty() ? QString() : QString::number(int(uchar(ssid[0])) - SsidCodeOfZero));
    fields.setText(Field::PttDelay, choiceText(choices::PttDelay, config.value(2)));
    fields.setOutputMode(outputModeOf(config.value(3)));
    fields.setCheckValue(Field::MicE, checkOf(config.value(4)));
    fields.setText(Field::DigiPath, choiceText(choices::DigiPath, config.value(5)));
    const QByteArray overlayAndSymbol = config.value(6);
    // The symbol is the last byte and the overlay whatever stands before it, so a single byte is a
    // symbol without overlay. The guard is there because chopped() must not be asked for more
    // bytes than there are.
    fields.setText(Field::Symbol, textOf(overlayAndSymbol.right(1)));
    fields.setText(
        Field::Overlay, textOf(overlayAndSymbol.chopped(overlayAndSymbol.isEmpty() ? 0 : 1)));
    fields.setText(Field::TransMode, choiceText(choices::TransMode, config.value(7)));
    fields.setText(Field::DelayTime, textOf(config.value(8)));
    fields.setText(Field::StatusText, textOf(config.value(9)));
    fields.setText(Field::CommentText, textOf(config.value(10)));
    fields.setCheckValue(Field::DigiEnable, checkOf(config.value(12)));
    fields.setCheckValue(Field::SavePower, checkOf(config.value(13)));
    const QByteArray mapFix = config.value(14);
    // left() and mid() return only what exists, so a value that is too short gives a grey check
    // box and empty offsets.
    fields.setCheckValue(Field::MapFix, checkOf(mapFix.left(1)));
    fields.setText(Field::MapFixLon, offsetText(mapFix.mid(1, 1)));
    fields.setText(Field::MapFixLat, offsetText(mapFix.mid(2, 1)));
    const QByteArray virtualGps = config.value(15);
    fields.setCheckValue(Field::VirtualGps, checkOf(virtualGps.left(1)));
    fields.setText(Field::VirtualGpsText, textOf(virtualGps.mid(1)));
    fields.setText(Field::Frequency, textOf(config.value(16)));
    fields.setCheckValue(Field::Beep, checkOf(config.value(17)));
    return fields;
}

std::optional<QByteArray> displayBytes(QStringView text)
{
    const bool takesAll = std::all_of(text.begin(), text.end(), [](QChar c) {
        const char16_t code = c.unicode();
        // Refuses 0x00 to 0x1F and 0x7F to 0x9F: a tab fails, while 0xE9 and 0xA0 pass. The check
        // comes before toLatin1(), which would replace a character outside Latin-1 without
        // reporting it. An empty text passes and gives empty bytes.
        return code <= 0xFF && code > 0x1F && !(code >= 0x7F && code <= 0x9F);
    });
    if (!takesAll)
        return std::nullopt;
    return text.toLatin1();
}

} // namespace ve715::sim
