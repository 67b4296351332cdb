#pragma once

#include "link/PortRows.h"

#include <QTimer>
#include <QWidget>

#include <chrono>
#include <functional>

class QLabel;
class QTableWidget;

namespace ve715 {

// Tracker > Ports...: the command line's "ports" table (COM number, device, state with the
// program that holds a port, USB adapter), looked at anew every two seconds while shown.
// Looking never opens a port. Closes on Esc, Ctrl+W and its Close button.
class PortsWindow : public QWidget {
    Q_OBJECT

public:
    static constexpr std::chrono::seconds RefreshInterval { 2 };

    // `rows` gives the table at each look.
    explicit PortsWindow(std::function<QList<PortRow>()> rows, QWidget *parent = nullptr);

    // One look, as the timer makes it.
    void refresh();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    std::function<QList<PortRow>()> m_rows;
    QTableWidget *m_table;
    QLabel *m_notes;
    QTimer m_refresh;
};

} // namespace ve715
