#pragma once

#include "procedures/ProcedureView.h"

#include <QStringList>

#include <array>

class QTextStream;

namespace ve715::cli {

// A procedure's view for the command line: every new line of the status line is printed on
// standard error as a line of its own, so a log shows each step. On a terminal a line that
// replaces a step under way (one that ends in ".....", such as the restart prompt) overwrites
// it in place, while a step's result ("Write successful !") stays; the progress of the step
// shows beside it until the status line changes, unless the line already counts it. Quiet, it
// shows none of the steps but the restart prompt, once; notes (errors, warnings) always show.
// The command line asks no questions: askYesNo answers No, the default.
class StderrView final : public ProcedureView {
public:
    // `inPlace`: the stream is a terminal, which can overwrite its last line.
    StderrView(QTextStream &stream, bool inPlace);
    ~StderrView() override; // ends a line left open

    // A message of the command's own, on a line of its own.
    void printNote(const QString &line);
    // -q: no progress.
    void setQuiet(bool quiet) { m_quiet = quiet; }

    QString statusText() const override { return m_status; }
    void setStatusText(const QString &text) override;
    void appendStatusText(const QString &text) override;

    QString portName() const override { return m_portName; }
    void setPortName(const QString &name) override { m_portName = name; }
    void addPortName(const QString &, const QString &) override { }

    QString buttonCaption(ProcedureButton button) const override;
    void setButtonCaption(ProcedureButton button, const QString &caption) override;
    bool isButtonEnabled(ProcedureButton button) const override;
    void setButtonEnabled(ProcedureButton button, bool enabled) override;

    bool askYesNo(const QString &) override { return false; }

    void showProgress(int done, int total) override;

private:
    void showStatus(const QString &text);
    void printLine(const QString &line, bool replacesOpenLine);
    void renderOpenLine();
    void endOpenLine();

    QTextStream &m_stream;
    const bool m_inPlace;
    bool m_quiet = false;
    bool m_promptShown = false; // quiet: the restart prompt was printed
    QString m_status;
    QStringList m_shownLines; // the status line's lines as last printed
    QString m_openLine;       // on a terminal: the last line printed, not yet ended
    bool m_lineOpen = false;
    QString m_progress;
    QString m_portName;
    struct Button {
        QString caption;
        bool enabled = true;
    };
    std::array<Button, 2> m_buttons;
};

} // namespace ve715::cli
