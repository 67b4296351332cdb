/*
 * Supplies the sentences shown for a faulty position text, for the advice that adviceOn gives, and
 * for the meaning of an SSID. Each call looks its English sentence up in the "AprsTexts" context,
 * so the result follows the translators installed at that moment and is the English text when none
 * matches. The English text is the lookup key: rewording it here detaches its translations.
 * Numbers and reasons are put in after the lookup, so a translation may move the %1 and %2
 * markers.
 */
#pragma once

#include <QCoreApplication>
#include <QString>

// Every text that the APRS layer shows the user, in one place (the symbols' names are in their
// table).
namespace ve715::aprstexts {

// The 20 are 1 for the data type, 8 for the latitude with its letter, 1 for the table, 9 for the
// longitude with its letter and 1 for the code.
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
// For example, 3035.00 is 30 degrees and 35 minutes, about 30.58333 degrees, and not 3035 of
// anything.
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
// The degrees take three digits here, so 9 degrees is written 009.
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
// The direction stops at 8 because it counts steps of 45 degrees, and 8 of them make the full
// circle.
inline QString Phg()
{
    return QCoreApplication::translate("AprsTexts",
        "PHG is followed by four digits: power, height and gain 0 to 9, direction 0 to 8.");
}

// Advice on the fields: never a refusal, a sentence that says why and what is customary.
inline QString mobileBeaconInterval(int seconds)
{
    // The division drops the remainder: 50 s gives 72 packets, 59 s gives 61. A Delay Time of
    // "0000" reaches this as 0, so the test guards the division. "A minute" restates
    // MobileIntervalSeconds in words; change both together.
    return QCoreApplication::translate("AprsTexts",
        "In the Auto modes the tracker beacons every Delay Time seconds: every %1 s is %2 "
        "packets an hour on a shared channel. A minute or more is customary for a mobile, "
        "Smart (SmartBeaconing) adapts to the speed.")
        .arg(seconds)
        .arg(seconds > 0 ? 3600 / seconds : 3600);
}
inline QString fixedBeaconInterval(int seconds)
{
    // 120 s gives 30 packets an hour. The "10" minutes are FixedIntervalSeconds in words.
    return QCoreApplication::translate("AprsTexts",
        "With Virtual GPS the tracker beacons a fixed position every Delay Time seconds: every "
        "%1 s is %2 packets an hour. 10 to 30 minutes are customary for a fixed station.")
        .arg(seconds)
        .arg(seconds > 0 ? 3600 / seconds : 3600);
}
inline QString notAPosition(int character, const QString &why)
{
    // The number goes in before the reason, so a percent sign within the reason is never taken for
    // a marker.
    return QCoreApplication::translate("AprsTexts",
        "The tracker sends this text as it stands, and it is no position report at character "
        "%1: %2")
        .arg(character)
        .arg(why);
}
inline QString NotAscii()
{
    // An é, for instance, goes out as the one byte E9, where UTF-8 has the two bytes C3 A9.
    return QCoreApplication::translate("AprsTexts",
        "Characters outside printable ASCII go out as single Latin-1 bytes, which APRS "
        "software shows wrongly: APRS expects ASCII or UTF-8.");
}
inline QString MapFixOffset()
{
    return QCoreApplication::translate("AprsTexts",
        "Map fix shifts every position for the shifted maps used in China; on every other map "
        "an offset moves the position by hundreds of metres.");
}
inline QString FrequencyBand()
{
    // The band limits are written out here and again as numbers in frequencyBand, so the two must
    // agree.
    return QCoreApplication::translate("AprsTexts",
        "The frequency is outside the 2 m band, 144 to 148 MHz, where APRS is sent: 144.800 in "
        "Europe and Africa, 144.390 in North America, 144.640 in China.");
}
inline QString TempPath()
{
    return QCoreApplication::translate("AprsTexts",
        "TEMP paths are meant for temporary or emergency digipeaters; WIDE1-1 WIDE2-1 suits "
        "most mobiles.");
}
// What an SSID customarily means, 0 to 15.
inline QString ssidMeaning(int ssid)
{
    // The position in the table is the SSID, so the order matters. QT_TRANSLATE_NOOP only marks a
    // text for the translation tools and leaves it in English; the lookup happens at the return.
    static const char *const Meanings[] = {
        QT_TRANSLATE_NOOP("AprsTexts", "SSID 0: the home station."),
        QT_TRANSLATE_NOOP(
            "AprsTexts", "SSID 1: another home station, a digipeater or a weather station."),
        QT_TRANSLATE_NOOP("AprsTexts", "SSID 2: another home station or a digipeater."),
        QT_TRANSLATE_NOOP("AprsTexts", "SSID 3: another home station or a digipeater."),
        QT_TRANSLATE_NOOP("AprsTexts", "SSID 4: another home station or a digipeater."),
        QT_TRANSLATE_NOOP("AprsTexts", "SSID 5: a smartphone or a station of another network."),
        QT_TRANSLATE_NOOP("AprsTexts", "SSID 6: a satellite or special station."),
        QT_TRANSLATE_NOOP("AprsTexts", "SSID 7: a handheld."),
        QT_TRANSLATE_NOOP("AprsTexts", "SSID 8: a boat or a second mobile."),
        QT_TRANSLATE_NOOP("AprsTexts", "SSID 9: a car, the primary mobile."),
        QT_TRANSLATE_NOOP("AprsTexts", "SSID 10: an internet-linked station."),
        QT_TRANSLATE_NOOP("AprsTexts", "SSID 11: a balloon, an aircraft or a spacecraft."),
        QT_TRANSLATE_NOOP("AprsTexts", "SSID 12: a portable tracker or a one-way device."),
        QT_TRANSLATE_NOOP("AprsTexts", "SSID 13: a weather station."),
        QT_TRANSLATE_NOOP("AprsTexts", "SSID 14: a truck, a full-time driver."),
        QT_TRANSLATE_NOOP("AprsTexts", "SSID 15: another station of any kind."),
    };
    // The caller must pass 0 to 15, as aprs::ssidMeaning does after its own check.
    return QCoreApplication::translate("AprsTexts", Meanings[ssid]);
}

} // namespace ve715::aprstexts
