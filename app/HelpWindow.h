#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QTextBrowser;

namespace ve715 {

// Help > User Guide: the user guide, a Markdown file, rendered by Qt in a window of the tool's
// own, with links between its sections, Back and Forward, and a search box (Enter finds the
// next match, Shift+Enter the one before; the search wraps around).
class HelpWindow : public QWidget {
    Q_OBJECT

public:
    explicit HelpWindow(QWidget *parent = nullptr);

    // Shows the guide at `path`, scrolled to the heading that carries `anchor`, or at its top
    // when the anchor is empty.
    void showGuide(const QString &path, const QString &anchor = {});
    // The anchor of the section shown last; the browser, for tests.
    QString anchor() const;
    QTextBrowser &browser() { return *m_browser; }
    QLineEdit &searchBox() { return *m_search; }

private:
    void find(bool backwards);

    QTextBrowser *m_browser;
    QLineEdit *m_search;
    QLabel *m_notFound;
};

} // namespace ve715
