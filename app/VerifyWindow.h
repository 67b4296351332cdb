#pragma once

#include "aprs/Symbol.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <optional>

class QLabel;
class QTableWidget;

namespace ve715 {

// One field of Verify's result, in words as the window shows values.
struct VerifyRow {
    enum class Result { Same, Differs, NotCompared };

    QString field; // its display name
    QString windowValue;
    QString trackerValue; // empty when the tracker's reply lacked the field
    Result result = Result::Same;
    QString why; // for NotCompared: why Write would not send the field, or would refuse it
    // For Symbol and Overlay: the APRS symbol the window's and the tracker's values make.
    std::optional<aprs::Symbol> windowSymbol;
    std::optional<aprs::Symbol> trackerSymbol;
};

// Verify's whole result as a window of its own, where the status line has room for one
// summary: a table Field | Window | Tracker | Result of every field (those that differ in
// bold, with a warning sign and a tint), read cell by cell by the keyboard and by screen
// readers, which hear the summary as the window opens; Copy puts it on the clipboard as
// text; Close, Esc and Ctrl+W close it.
class VerifyWindow : public QWidget {
    Q_OBJECT

public:
    explicit VerifyWindow(QWidget *parent = nullptr);

    // The result of the latest Verify, with its whole summary above the table.
    void showResult(const QString &summary, const QList<VerifyRow> &rows);
    bool hasResult() const { return !m_rows.isEmpty(); }
    QString summary() const;
    // The table as text, one field a line, the columns separated by tabs.
    QString asText() const;

signals:
    // The summary, to be said to a screen reader as the window opens.
    void announcement(const QString &text);

protected:
    void showEvent(QShowEvent *event) override;

private:
    QLabel *m_summary;
    QTableWidget *m_table;
    QList<VerifyRow> m_rows;
};

} // namespace ve715
