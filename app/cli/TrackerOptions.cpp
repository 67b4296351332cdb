/*
 * Declares the options shared by the tracker commands and turns their raw text into checked
 * values. The defaults live in the constructor, so an omitted option passes through the same
 * checks as a typed one.
 */
#include "app/cli/TrackerOptions.h"

#include "app/cli/Texts.h"
#include "procedures/ReadExchange.h"

#include <QRegularExpression>

namespace ve715::cli {

TrackerOptions::TrackerOptions()
    : port({ QStringLiteral("p"), QStringLiteral("port") }, texts::portOptionDescription(),
        QStringLiteral("PORT"), QStringLiteral("auto"))
    , attempts(QStringLiteral("attempts"), texts::attemptsOptionDescription(ReadAttempts),
          QStringLiteral("N"), QString::number(ReadAttempts))
    , keepSetup(QStringLiteral("keep-setup"), texts::keepSetupOptionDescription())
    , log(QStringLiteral("log"), texts::logOptionDescription(), QStringLiteral("FILE"))
{
}

std::optional<QString> TrackerOptions::portGiven(const QCommandLineParser &parser) const
{
    const QString given = parser.value(port);
    // An omitted option yields "auto", so only an explicitly empty value ends here.
    if (given.isEmpty())
        return std::nullopt;
    return given;
}

std::optional<int> TrackerOptions::attemptsGiven(const QCommandLineParser &parser) const
{
    // Four digits at most keep toInt from overflowing; "+5" fails here, while "0" and "1001" match
    // and fail the range check below.
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,4}$"));
    const QString text = parser.value(attempts);
    if (!digits.match(text).hasMatch())
        return std::nullopt;
    const int number = text.toInt();
    if (number < 1 || number > MostAttempts)
        return std::nullopt;
    return number;
}

} // namespace ve715::cli
