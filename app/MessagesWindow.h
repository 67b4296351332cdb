#pragma once

#include "app/ElidingStatusBar.h"

#include <QWidget>

class QPlainTextEdit;

namespace ve715 {

// View > Messages: every message the status bar showed in this run, each with its time, so
// that none is lost to the window's width or to the next one.
class MessagesWindow : public QWidget {
    Q_OBJECT

public:
    MessagesWindow(const ElidingStatusBar &bar, QWidget *parent);

private:
    void add(const ElidingStatusBar::Message &message);

    QPlainTextEdit *m_text;
};

} // namespace ve715
