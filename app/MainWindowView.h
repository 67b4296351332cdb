#pragma once

#include "app/FormView.h"

#include <functional>

class QProgressBar;

namespace ve715 {

// What the procedures show in the main window: the form's view, and besides the progress bar
// in the status bar, shown only while a procedure counts; after every change of a procedure
// button it calls `buttonsChanged`, so that the menus follow the buttons.
class MainWindowView final : public FormView {
public:
    MainWindowView(ConfigWindow &form, WindowDialogs &dialogs, QProgressBar &progress,
        std::function<void()> buttonsChanged);

    void setButtonCaption(ProcedureButton button, const QString &caption) override;
    void setButtonEnabled(ProcedureButton button, bool enabled) override;
    void showProgress(int done, int total) override;

private:
    QProgressBar &m_progress;
    std::function<void()> m_buttonsChanged;
};

} // namespace ve715
