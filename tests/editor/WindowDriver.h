#pragma once

#include "editor/ConfigWindow.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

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
