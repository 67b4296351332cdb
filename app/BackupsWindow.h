#pragma once

#include <QStringList>
#include <QWidget>

class QPushButton;
class QTableWidget;

namespace ve715 {

// Tracker > Backups…: the backups of trackers in the backups folder, newest first, each with
// its date, callsign and SSID, device and tracker version. One selected compares with the
// form or goes to the tracker; two selected compare with each other. The main window does
// the comparing and the writing.
class BackupsWindow : public QWidget {
    Q_OBJECT

public:
    explicit BackupsWindow(QWidget *parent);

    // Lists the folder anew.
    void refresh();
    QStringList selectedPaths() const;

signals:
    void compareWithForm(const QString &backup);
    void compareTwo(const QString &first, const QString &second);
    void writeToTracker(const QString &backup);

private:
    void updateButtons();

    QTableWidget *m_table;
    QPushButton *m_compareWithForm;
    QPushButton *m_compareTwo;
    QPushButton *m_write;
    QStringList m_paths; // of the table's rows
};

} // namespace ve715
