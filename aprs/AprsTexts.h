#pragma once

#include <QCoreApplication>
#include <QString>

// Every text that the APRS layer shows the user, in one place (the symbols' names are in their
// table).
namespace ve715::aprstexts {

inline QString TooShort()
{
    return QCoreApplication::translate("AprsTexts",
        "A position needs 20 characters: the data type, the latitude, the symbol table, the "
        "longitude and the symbol code.");
}
inline QString DataType()
{
    return QCoreApplication::translate(
        "AprsTexts", "A position without a time stamp begins with \"!\" or \"=\".");
}
inline QString Compressed()
{
    return QCoreApplication::translate(
        "AprsTexts", "It is a compressed position, which this tool does not decode.");
}
inline QString Latitude()
{
    return QCoreApplication::translate(
        "AprsTexts", "The latitude reads DDMM.mm: degrees up to 90, minutes up to 59.99.");
}
inline QString NorthSouth()
{
    return QCoreApplication::translate("AprsTexts", "The latitude ends with N or S.");
}
inline QString SymbolTable()
{
    return QCoreApplication::translate("AprsTexts",
        "The symbol table is \"/\", \"\\\" or an overlay character, 0 to 9 or A to Z.");
}
inline QString Longitude()
{
    return QCoreApplication::translate(
        "AprsTexts", "The longitude reads DDDMM.mm: degrees up to 180, minutes up to 59.99.");
}
inline QString EastWest()
{
    return QCoreApplication::translate("AprsTexts", "The longitude ends with E or W.");
}
inline QString SymbolCode()
{
    return QCoreApplication::translate(
        "AprsTexts", "The symbol code is one character from \"!\" to \"~\".");
}
inline QString Ambiguity()
{
    return QCoreApplication::translate(
        "AprsTexts", "Blanks may stand only for the last digits of the minutes.");
}
inline QString Phg()
{
    return QCoreApplication::translate("AprsTexts",
        "PHG is followed by four digits: power, height and gain 0 to 9, direction 0 to 8.");
}

} // namespace ve715::aprstexts
