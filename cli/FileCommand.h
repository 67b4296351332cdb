#pragma once

#include "cli/Command.h"
#include "cli/ConfigFiles.h"

namespace ve715::cli {

// The configuration file that a command's first positional argument names, loaded.
struct FileArgument {
    QString path; // as the user gave it
    LoadedConfig config;
};

// The preamble of every command that works on a configuration file: loads the file that the
// first positional argument of `parser` names; nothing after its refusal has been said (exit
// code 7).
std::optional<FileArgument> loadFileArgument(const QString &command,
    const QCommandLineParser &parser, MissingFields missingFields = MissingFields::Noted);

// A command whose only work is on one configuration file with no tracker ("check", "show"):
// execute() parses the arguments, loads the file and hands both to executeWithFile().
class FileCommand : public Command {
public:
    QList<PositionalArgument> positionalArguments() const override;
    int execute(const QStringList &arguments) final;

protected:
    FileCommand(QString name, QString description, MissingFields missingFields);

    virtual int executeWithFile(const QCommandLineParser &parser, const FileArgument &file) = 0;

private:
    MissingFields m_missingFields;
};

} // namespace ve715::cli
