#pragma once

#include <QString>

namespace ve715::sim {

// A pseudo-terminal whose slave side stands in for the tracker's serial port. Both sides
// are raw (no echo, no line editing, no character translation), the master does not block,
// and a descriptor of the slave stays open for as long as this object is open, so that the
// line does not hang up each time the tool closes its port.
class PseudoTerminal {
public:
    PseudoTerminal() = default;
    ~PseudoTerminal();
    PseudoTerminal(const PseudoTerminal &) = delete;
    PseudoTerminal &operator=(const PseudoTerminal &) = delete;

    // False with the reason in *error; then nothing stays open.
    bool open(QString *error);
    // Closes the master and the own slave descriptor: the tool's side sees a hang-up.
    void close();

    bool isOpen() const { return m_master >= 0; }
    int masterFd() const { return m_master; }
    QString slavePath() const { return m_slavePath; }

private:
    int m_master = -1;
    int m_slave = -1;
    QString m_slavePath;
};

} // namespace ve715::sim
