#pragma once

#include <QEventLoop>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTimer>

// The built ve715-config run as a shell runs it: no display at all, and the settings folder
// given (so no test touches a real user's settings file). While it runs the test's event loop
// turns, so a simulated tracker in the test answers it.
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

class ProgramRun {
public:
    // `terminal`: standard error goes to this terminal device (a pty's slave), as a terminal
    // program's.
    ProgramRun(const QStringList &arguments, const QString &configHome,
        const QString &outputFile = {}, const QString &terminal = {})
    {
        QProcessEnvironment environment = environmentWithoutDisplay(configHome);
        if (!terminal.isEmpty()) {
            environment.insert(QStringLiteral("TERM"), QStringLiteral("xterm"));
            m_program.setStandardErrorFile(terminal);
        }
        m_program.setProcessEnvironment(environment);
        if (!outputFile.isEmpty())
            m_program.setStandardOutputFile(outputFile);
        m_program.start(QStringLiteral(VE715_CONFIG_PROGRAM), arguments);
    }

    QProcess &process() { return m_program; }

    // Waits for the end, a minute at most; an exit code of -1 when it did not end normally.
    ProgramOutcome finish()
    {
        if (m_program.state() != QProcess::NotRunning) {
            QEventLoop loop;
            QObject::connect(&m_program, &QProcess::finished, &loop, &QEventLoop::quit);
            QTimer::singleShot(60'000, &loop, &QEventLoop::quit);
            loop.exec();
        }
        if (m_program.state() != QProcess::NotRunning
            || m_program.exitStatus() != QProcess::NormalExit)
            return {};
        return { m_program.exitCode(), m_program.readAllStandardOutput(),
            m_program.readAllStandardError() };
    }

private:
    QProcess m_program;
};

inline ProgramOutcome runProgram(
    const QStringList &arguments, const QString &configHome, const QString &outputFile = {})
{
    return ProgramRun(arguments, configHome, outputFile).finish();
}
