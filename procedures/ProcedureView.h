#pragma once

#include <QString>

namespace ve715 {

// The two buttons that start a procedure; the first doubles as Stop while a read tries.
enum class ProcedureButton { ReadConfig, WriteConfig };

// What a procedure shows its user and asks of them, besides the configuration fields: the
// status line, the port name, the procedure buttons, the exit question and its progress.
// The application implements it over the form, the command line on standard error.
class ProcedureView {
public:
    virtual ~ProcedureView() = default;

    // The status line, replaced or extended; "\r\n" starts a new line.
    virtual QString statusText() const = 0;
    virtual void setStatusText(const QString &text) = 0;
    virtual void appendStatusText(const QString &text) = 0;

    // The name of the port to use ("COM3"), and the list of ports found at start-up, each
    // with the device behind it.
    virtual QString portName() const = 0;
    virtual void setPortName(const QString &name) = 0;
    virtual void addPortName(const QString &name, const QString &device) = 0;

    virtual QString buttonCaption(ProcedureButton button) const = 0;
    virtual void setButtonCaption(ProcedureButton button, const QString &caption) = 0;
    virtual bool isButtonEnabled(ProcedureButton button) const = 0;
    virtual void setButtonEnabled(ProcedureButton button, bool enabled) = 0;

    // A modal Yes/No question with No as the default; true for Yes.
    virtual bool askYesNo(const QString &question) = 0;

    // `done` of `total` steps of the running procedure; a total of 0 ends the display.
    virtual void showProgress(int done, int total) = 0;

protected:
    ProcedureView() = default;
};

} // namespace ve715
