#pragma once

namespace ve715 {

// Why a value of the settings file cannot configure the link.
enum class SettingFault {
    NotWholeNumber, // empty, or anything but a sign and decimal digits
    OutOfRange,     // a whole number outside the range of its item
    NotAccepted,    // a handshaking number other than 0 to 3
    NoPortNumber,   // par5 without a whole number from its fourth character on
};

} // namespace ve715
