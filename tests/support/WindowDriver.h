#pragma once

#include "editor/ConfigWindow.h"

#include <QApplication>
#include <QComboBox>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>
#include <QUrl>

#include <variant>

// Finds the window's controls by their control names, as a user finds them by sight.
template <typename W = QWidget> W *control(const ve715::ConfigWindow &window, const char *name)
{
    auto *found = window.findChild<W *>(QLatin1StringView(name));
    if (!found)
        qFatal("The window has no %s", name);
    return found;
}

// A window after start-up, shown and active, so that keyboard and mouse reach it.
inline bool showActive(ve715::ConfigWindow &window)
{
    window.show();
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}

// Clears a box and types into it as a user would.
inline void typeInto(QWidget *box, const QString &typed)
{
    box->setFocus();
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, typed);
}

// Drops the file on the widget as a file manager does: enter, then drop.
bool dropFile(QWidget *target, const QString &path)
{
    QMimeData data;
    data.setUrls({ QUrl::fromLocalFile(path) });
    data.setText(path); // file managers offer the path as text too, which a text box would take
    const QPoint at = target->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    if (!enter.isAccepted())
        return false;
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    return drop.isAccepted();
}

// Any control of the window: one that holds a field, or one of the others.
using ControlId = std::variant<ve715::Field, ve715::Control>;
Q_DECLARE_METATYPE(ControlId)

inline QWidget *widgetOf(const ve715::ConfigWindow &window, ControlId id)
{
    return std::visit([&](auto control) { return window.widget(control); }, id);
}

inline bool isEnabled(const ve715::ConfigWindow &window, ControlId id)
{
    if (const auto *field = std::get_if<ve715::Field>(&id))
        return window.isEnabled(*field);
    return window.isControlEnabled(std::get<ve715::Control>(id));
}

// The text of a text box or combo box, whether it holds a field or not.
inline QString textOf(const ve715::ConfigWindow &window, ControlId id)
{
    return std::visit([&](auto control) { return window.text(control); }, id);
}

inline void setTextOf(ve715::ConfigWindow &window, ControlId id, const QString &text)
{
    std::visit([&](auto control) { window.setText(control, text); }, id);
}
