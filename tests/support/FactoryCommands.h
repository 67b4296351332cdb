#pragma once

#include <QByteArray>
#include <QList>

namespace ve715::samples {

// A field command as Write Config sends it for the factory values, with the pause that follows
// it on the line.
struct FactoryCommand {
    int fieldNumber;
    QByteArray bytes;
    int pauseMs;
};

// The sixteen commands of the factory values, in the order in which Write Config sends them.
inline const QList<FactoryCommand> &factoryCommands()
{
    static const QList<FactoryCommand> commands = {
        { 1, "@01NOCALL9", 200 },
        { 5, "@052", 200 },
        { 2, "@024", 200 },
        { 6, "@06>/", 200 },
        { 4, "@041", 200 },
        { 3, "@031", 200 },
        { 7, "@071", 200 },
        { 8, "@080015", 200 },
        { 9, QByteArray("@09VE715\0\r\n", 11), 500 },
        { 10, QByteArray("@10144.640MHz\0\r\n", 16), 500 },
        { 12, "@120", 200 },
        { 13, "@131", 200 },
        { 14, "@140PP", 300 },
        { 15, "@150", 500 },
        { 16, "@16144.6400", 200 },
        { 17, "@171", 200 },
    };
    return commands;
}

} // namespace ve715::samples
