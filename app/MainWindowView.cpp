/*
 * Passes a procedure button's change to the form's view and then calls the window back, and turns
 * a procedure's count into the progress bar's range and value.
 */
#include "app/MainWindowView.h"

#include "app/AppTexts.h"

#include <QProgressBar>

namespace ve715 {

MainWindowView::MainWindowView(ConfigWindow &form, WindowDialogs &dialogs, QProgressBar &progress,
    std::function<void()> buttonsChanged)
    : FormView(form, dialogs)
    , m_progress(progress)
    , m_buttonsChanged(std::move(buttonsChanged))
{
    m_progress.setAccessibleName(texts::ProgressName());
}

void MainWindowView::setButtonCaption(ProcedureButton button, const QString &caption)
{
    FormView::setButtonCaption(button, caption);
    m_buttonsChanged();
}

void MainWindowView::setButtonEnabled(ProcedureButton button, bool enabled)
{
    FormView::setButtonEnabled(button, enabled);
    m_buttonsChanged();
}

void MainWindowView::showProgress(int done, int total)
{
    // A total of 0 must not reach setRange(), where 0 to 0 makes Qt show a busy bar.
    if (total <= 0) {
        m_progress.hide();
        return;
    }
    // Range before value, since QProgressBar ignores a value outside its present range.
    m_progress.setRange(0, total);
    m_progress.setValue(done);
    m_progress.show();
}

} // namespace ve715
