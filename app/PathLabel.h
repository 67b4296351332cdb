#pragma once

#include <QLabel>

namespace ve715 {

// The file's path in the status bar: shortened in the middle to the room there is, so that
// a long path never widens the window; the whole path is its tooltip.
class PathLabel : public QLabel {
    Q_OBJECT

public:
    explicit PathLabel(QWidget *parent = nullptr);

    void setPath(const QString &path);
    QString path() const { return m_path; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void showElided();

    QString m_path;
};

} // namespace ve715
