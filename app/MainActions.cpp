#include "app/MainActions.h"

#include <QAction>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace ve715 {

namespace {

QAction *addAction(QMenu *menu, const QString &caption, const QKeySequence &shortcut = {})
{
    QAction *action = menu->addAction(caption);
    action->setShortcut(shortcut);
    return action;
}

} // namespace

MainActions createMainActions(QMainWindow &window)
{
    MainActions actions;
    QMenuBar *bar = window.menuBar();

    QMenu *file = bar->addMenu(QStringLiteral("&File"));
    actions.newForm = addAction(file, QStringLiteral("&New"), QKeySequence::New);
    actions.open = addAction(file, QStringLiteral("&Open…"), QKeySequence::Open);
    actions.openRecent = file->addMenu(QStringLiteral("Open &Recent"));
    actions.openBackup = addAction(file, QStringLiteral("Open &Backup…"));
    actions.applyTemplate = addAction(file, QStringLiteral("Apply &Template…"));
    actions.save = addAction(file, QStringLiteral("&Save"), QKeySequence::Save);
    // Ctrl+Shift+S on every platform; some platform themes give QKeySequence::SaveAs none.
    actions.saveAs = addAction(
        file, QStringLiteral("Save &As…"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    file->addSeparator();
    // Ctrl+Q on every platform; QKeySequence::Quit has none on Windows.
    actions.quit = addAction(file, QStringLiteral("&Quit"), QKeySequence(Qt::CTRL | Qt::Key_Q));
    actions.quit->setMenuRole(QAction::QuitRole);

    QMenu *edit = bar->addMenu(QStringLiteral("&Edit"));
    actions.undo = addAction(edit, QStringLiteral("&Undo"), QKeySequence::Undo);

    QMenu *tracker = bar->addMenu(QStringLiteral("&Tracker"));
    // Function keys: Ctrl+W closes windows and Ctrl+Shift+V pastes elsewhere.
    actions.readConfig = addAction(tracker, QStringLiteral("&Read Config"), Qt::Key_F5);
    actions.writeConfig = addAction(tracker, QStringLiteral("&Write Config"), Qt::Key_F6);
    actions.verify = addAction(tracker, QStringLiteral("&Verify"), Qt::Key_F7);
    actions.loadDefault = addAction(tracker, QStringLiteral("Load &Default"));
    tracker->addSeparator();
    actions.verifyAfterWrite = addAction(tracker, QStringLiteral("Verify &after Write"));
    actions.verifyAfterWrite->setCheckable(true);

    QMenu *view = bar->addMenu(QStringLiteral("&View"));
    actions.serialLog = addAction(view, QStringLiteral("&Serial Log"));
    actions.verifyResult = addAction(view, QStringLiteral("&Verify Result"));

    QMenu *help = bar->addMenu(QStringLiteral("&Help"));
    actions.userGuide = addAction(help, QStringLiteral("User &Guide"), Qt::Key_F1);
    actions.about = addAction(help, QStringLiteral("&About"));
    actions.about->setMenuRole(QAction::AboutRole);
    actions.copyDiagnostics = addAction(help, QStringLiteral("&Copy Diagnostics"));
    return actions;
}

} // namespace ve715
