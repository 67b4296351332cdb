#pragma once

#include <QObject>
#include <QString>

namespace ve715 {

class SerialLog;

// The serial log that outlives the program: every line the SerialLog makes is appended to
// serial.log in the state folder, and each procedure opens with a line that says when, what
// and where:
//
//   === 2026-12-25T15:31:46.123 Read Config on COM1 (/dev/ttyUSB0)
//
// At RotateAt bytes the file moves to serial.log.1 (and that one to .2), so three files of
// about 1 MiB each are kept. Several programs may append at once (a fleet written from a
// script): each append is one write to the end of the file, and a rotation happens only under
// a lock file beside the log. The lock is never waited for: a procedure that stalled would
// break the pauses between its commands, so a program that finds it held appends without
// rotating, and a later append rotates. A file that cannot be written is reported once, by
// failed(), and never stops a procedure.
class LastingLog : public QObject {
    Q_OBJECT

public:
    static constexpr qint64 RotateAt = 1024 * 1024;
    static constexpr int KeptFiles = 3; // serial.log, serial.log.1, serial.log.2

    explicit LastingLog(
        const SerialLog &log, QString path = defaultPath(), QObject *parent = nullptr);
    // Both append the lines not appended yet: flush() for a program that ends without
    // unwinding.
    ~LastingLog() override;
    void flush() { appendNewLines(); }

    static QString defaultPath();
    QString path() const { return m_path; }

    // The opening line of a procedure on `port` (COMn, or a device path) and its device,
    // after every line made before it.
    void beginProcedure(const QString &procedure, const QString &port, const QString &device);

signals:
    // The first time the file cannot be written, with why; never again for this log.
    void failed(const QString &reason);

private:
    void appendNewLines();
    void append(const QByteArray &text);
    // Appends the text to the file; why it could not, or nothing.
    QString write(const QByteArray &text);
    bool rotateIfFull(qint64 adding);

    const SerialLog &m_log;
    QString m_path;
    quint64 m_nextLine;
    bool m_failed = false;
};

} // namespace ve715
