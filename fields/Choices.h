#pragma once

#include <QStringView>

#include <optional>
#include <span>

namespace ve715 {

// A choice list of the window whose entries travel to and from the tracker as one digit
// each, the first entry as firstDigit and every further one as the next digit. The window
// fills its list from it, commands turn the text into its digit and replies the digit into
// its text, so all three use the same list.
struct DigitChoices {
    char firstDigit;
    std::span<const QStringView> texts;

    // The digit of a text that equals an entry exactly (case and blanks count).
    std::optional<char> digitOf(QStringView text) const
    {
        for (std::size_t i = 0; i < texts.size(); ++i) {
            if (texts[i] == text)
                return char(firstDigit + int(i));
        }
        return std::nullopt;
    }

    // The entry of a digit character, or nothing for any other character.
    std::optional<QStringView> textOf(QStringView digit) const
    {
        if (digit.size() != 1)
            return std::nullopt;
        const int index = digit[0].unicode() - firstDigit;
        if (index < 0 || std::size_t(index) >= texts.size())
            return std::nullopt;
        return texts[std::size_t(index)];
    }
};

namespace choices {

inline constexpr QStringView PttDelayTexts[] = {
    u"60ms",
    u"120ms",
    u"180ms",
    u"300ms",
    u"480ms",
    u"600ms",
    u"1000ms",
};
inline constexpr QStringView DigiPathTexts[] = {
    u"Non",
    u"WIDE1-1",
    u"WIDE1-1 WIDE2-1",
    u"WIDE1-1 WIDE2-2",
    u"TEMP1-1",
    u"TEMP1-1 WIDE2-1",
};
inline constexpr QStringView SymbolTexts[] = {
    u"/",
    u"\\",
};
inline constexpr QStringView TransModeTexts[] = {
    u"Manual",
    u"Auto",
    u"Manual+Auto",
    u"Smart",
    u"Smart+Manual",
};

inline constexpr DigitChoices PttDelay { '1', PttDelayTexts };   // field 02
inline constexpr DigitChoices DigiPath { '0', DigiPathTexts };   // field 05
inline constexpr DigitChoices TransMode { '1', TransModeTexts }; // field 07

} // namespace choices

} // namespace ve715
