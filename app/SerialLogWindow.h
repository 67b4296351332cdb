#pragma once

#include <QTimer>
#include <QWidget>

#include <chrono>

class QPlainTextEdit;

namespace ve715 {

class SerialLog;
class WindowDialogs;

// The serial log as a window of its own: one line per row, time, direction, text and hex,
// following the log live while shown, at most one update per RefreshInterval: each update
// repaints the view and its scroll bar, which costs far more than making the lines.
// Copy puts every line held on the clipboard, Save writes them to a file, Clear empties
// the log. Given a parent, it still opens as a window of its own and goes with its parent.
class SerialLogWindow : public QWidget {
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds RefreshInterval { 100 };

    // Save asks through `dialogs` where to save, and says there when it cannot.
    SerialLogWindow(SerialLog &log, WindowDialogs &dialogs, QWidget *parent = nullptr);

    // Writes every line held to `path` in one go, replacing the file; false with `error` when
    // it cannot, and the file is as it was.
    bool saveTo(const QString &path, QString *error) const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void showNewLines();
    void onCleared();
    void copyAll() const;
    void askAndSave();

    SerialLog &m_log;
    WindowDialogs &m_dialogs;
    QPlainTextEdit *m_view;
    QTimer m_refresh;
    quint64 m_nextLine = 0; // the number of the first log line not shown yet
};

} // namespace ve715
