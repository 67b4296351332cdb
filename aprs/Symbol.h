#pragma once

#include <QChar>
#include <QString>

namespace ve715::aprs {

// An APRS symbol: the table character ("/" primary, "\" alternate, or an overlay character
// 0-9 or A-Z, which draws the alternate table's picture with that character on it) and the
// code character ("!" to "~") that picks the picture within the table. The tracker keeps the
// table in its field Symbol and the code in its field Overlay.
struct Symbol {
    QChar table;
    QChar code;

    friend bool operator==(const Symbol &, const Symbol &) = default;
};

inline constexpr QChar PrimaryTable = u'/';
inline constexpr QChar AlternateTable = u'\\';
inline constexpr QChar FirstSymbolCode = u'!';
inline constexpr QChar LastSymbolCode = u'~';
inline constexpr int CodesPerTable = LastSymbolCode.unicode() - FirstSymbolCode.unicode() + 1;

inline bool isOverlayCharacter(QChar c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z');
}
// "/", "\" or an overlay character.
inline bool isTableCharacter(QChar c)
{
    return c == PrimaryTable || c == AlternateTable || isOverlayCharacter(c);
}
inline bool isSymbolCode(QChar c)
{
    return c >= FirstSymbolCode && c <= LastSymbolCode;
}
// Both characters in their ranges.
inline bool isValid(Symbol symbol)
{
    return isTableCharacter(symbol.table) && isSymbolCode(symbol.code);
}
// The table whose picture and name the symbol takes: an overlay draws on the alternate one.
inline QChar baseTable(Symbol symbol)
{
    return isOverlayCharacter(symbol.table) ? AlternateTable : symbol.table;
}
// The two characters as an APRS text writes them, table first ("/>").
inline QString symbolText(Symbol symbol)
{
    return QString(symbol.table) + symbol.code;
}

} // namespace ve715::aprs
