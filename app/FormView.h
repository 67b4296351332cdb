#pragma once

#include "procedures/ProcedureView.h"

namespace ve715 {

class ConfigWindow;
class WindowDialogs;

// What the procedures show and ask, on the form: its status line, PortName, the Read Config
// and Write Config buttons, and the exit question, which `dialogs` asks over the window. The
// form has no progress display; the main window's view (MainWindowView) adds one.
class FormView : public ProcedureView {
public:
    FormView(ConfigWindow &window, WindowDialogs &dialogs)
        : m_window(window)
        , m_dialogs(dialogs)
    {
    }

    QString statusText() const override;
    void setStatusText(const QString &text) override;
    void appendStatusText(const QString &text) override;

    QString portName() const override;
    void setPortName(const QString &name) override;
    void addPortName(const QString &name, const QString &device) override;

    QString buttonCaption(ProcedureButton button) const override;
    void setButtonCaption(ProcedureButton button, const QString &caption) override;
    bool isButtonEnabled(ProcedureButton button) const override;
    void setButtonEnabled(ProcedureButton button, bool enabled) override;

    bool askYesNo(const QString &question) override;

    void showProgress(int, int) override { }

private:
    ConfigWindow &m_window;
    WindowDialogs &m_dialogs;
};

} // namespace ve715
