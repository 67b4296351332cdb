#pragma once

#include <QTemporaryDir>
#include <QtGlobal>

// What every benchmark sets up before its QApplication and before anything reads the
// settings: a settings folder and a state folder (the lasting log, backups) of its own, never
// the user's, and the offscreen platform
// unless another one is asked for.
class BenchEnvironment {
public:
    BenchEnvironment()
    {
        qputenv("XDG_CONFIG_HOME", m_configHome.path().toLocal8Bit());
        qputenv("XDG_STATE_HOME", m_stateHome.path().toLocal8Bit());
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
    }

private:
    QTemporaryDir m_configHome;
    QTemporaryDir m_stateHome;
};
