#pragma once

#include <QByteArray>
#include <QString>

#include <termios.h>

// One pseudo-terminal for a test: the test holds the master side and plays the tracker, the
// link opens the slave path. A second descriptor of the slave stays open, so the line does not
// hang up between the link's opens, and it shows the line settings the link chose.
class Pty {
public:
    Pty();
    ~Pty();
    Pty(const Pty &) = delete;
    Pty &operator=(const Pty &) = delete;

    bool isValid() const { return m_master >= 0 && m_slave >= 0; }
    QString slavePath() const { return m_slavePath; }

    // Bytes for the link to receive.
    void write(const QByteArray &bytes);
    // What the link has sent so far and nobody read yet; does not wait.
    QByteArray readSent();
    // The slave's termios as the link left it.
    termios lineSettings() const;
    // The far end goes away (cable pulled).
    void closeMaster();

private:
    int m_master = -1;
    int m_slave = -1;
    QString m_slavePath;
};
