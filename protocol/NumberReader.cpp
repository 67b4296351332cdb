/*
 * Turns text into a double in two steps: plainDecimal trims the blanks and checks the shape, then
 * std::from_chars converts what is left. Because the shape is settled first, from_chars never
 * meets "inf", "nan" or an exponent, which it could otherwise read.
 */
#include "protocol/NumberReader.h"

#include <charconv>
#include <limits>
#include <string>
#include <system_error>

namespace ve715 {

namespace {

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// The text between the blanks, if it has the shape ["-"] digits-with-one-optional-".".
std::optional<std::string> plainDecimal(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlank(text[begin]))
        ++begin;
    while (end > begin && isBlank(text[end - 1]))
        --end;

    std::string ascii;
    ascii.reserve(std::size_t(end - begin));
    bool seenDigit = false;
    bool seenPoint = false;
    for (qsizetype i = begin; i < end; ++i) {
        const QChar c = text[i];
        if (isDigit(c)) {
            seenDigit = true;
        } else if (c == u'.' && !seenPoint) {
            seenPoint = true;
        } else if (!(c == u'-' && i == begin)) {
            // A minus counts only as the first character after the blanks, so "4-5" and "--5" end
            // here, as does a second point.
            return std::nullopt;
        }
        ascii.push_back(char(c.unicode()));
    }
    if (!seenDigit)
        return std::nullopt;
    return ascii;
}

} // namespace

std::optional<double> readDecimal(QStringView text)
{
    const std::optional<std::string> decimal = plainDecimal(text);
    if (!decimal)
        return std::nullopt;

    // from_chars ignores the locale, so a German desktop still reads "144.6400".
    const char *first = decimal->data();
    const char *last = first + decimal->size();
    double value = 0;
    const auto [end, error] = std::from_chars(first, last, value, std::chars_format::fixed);
    // from_chars leaves value unchanged when out of range, so the side is told from the digits. A
    // nonzero digit before the point means too large; "0.", many zeros and a 1 means too small.
    // Without a point, find gives npos, which is beyond every digit's position.
    if (error == std::errc::result_out_of_range) {
        const bool negative = decimal->front() == '-';
        const bool overflow = decimal->find_first_of("123456789") < decimal->find('.');
        const double magnitude = overflow ? std::numeric_limits<double>::infinity() : 0.0;
        return negative ? -magnitude : magnitude;
    }
    if (error != std::errc() || end != last)
        return std::nullopt;
    return value;
}

} // namespace ve715
