#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

// The built ve715-config run as a shell runs it: no display at all, and the settings folder
// given (so no test touches a real user's settings file).
struct ProgramOutcome {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

inline QProcessEnvironment environmentWithoutDisplay(const QString &configHome)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : { "DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM" })
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome);
    return environment;
}

inline ProgramOutcome runProgram(
    const QStringList &arguments, const QString &configHome, const QString &outputFile = {})
{
    QProcess program;
    program.setProcessEnvironment(environmentWithoutDisplay(configHome));
    if (!outputFile.isEmpty())
        program.setStandardOutputFile(outputFile);
    program.start(QStringLiteral(VE715_CONFIG_PROGRAM), arguments);
    if (!program.waitForFinished(60'000) || program.exitStatus() != QProcess::NormalExit)
        return {};
    return { program.exitCode(), program.readAllStandardOutput(), program.readAllStandardError() };
}
