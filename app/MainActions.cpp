/*
 * Builds the menus in the order they appear on screen and hands back pointers to their entries. No
 * behaviour is attached here: MainWindow connects the entries, and its refresh() later enables,
 * disables and partly renames them as procedures start and end. The order of the calls is the
 * order of the menu entries, so moving a line moves an entry.
 */
#include "app/MainActions.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace ve715 {

namespace {

// The menu owns the new action. A standard key such as QKeySequence::Save becomes the platform's
// first binding for it, and the default empty sequence leaves the action without a shortcut.
QAction *addAction(QMenu *menu, const QString &caption, const QKeySequence &shortcut = {})
{
    QAction *action = menu->addAction(caption);
    action->setShortcut(shortcut);
    return action;
}

} // namespace

// Called once per window: a second call would append a second set of menus to the same bar.
MainActions createMainActions(QMainWindow &window)
{
    MainActions actions;
    // QMainWindow creates the menu bar on this first request if it has none yet.
    QMenuBar *bar = window.menuBar();

    // A free function has no tr(), so the translation context is spelled out; it has to match the
    // one in the translation files.
    QMenu *file = bar->addMenu(QCoreApplication::translate("MainActions", "&File"));
    actions.newForm
        = addAction(file, QCoreApplication::translate("MainActions", "&New"), QKeySequence::New);
    actions.open
        = addAction(file, QCoreApplication::translate("MainActions", "&Open…"), QKeySequence::Open);
    // A submenu left empty here; MainWindow refills it each time it is about to show.
    actions.openRecent = file->addMenu(QCoreApplication::translate("MainActions", "Open &Recent"));
    actions.openBackup
        = addAction(file, QCoreApplication::translate("MainActions", "Open &Backup…"));
    actions.applyTemplate
        = addAction(file, QCoreApplication::translate("MainActions", "Apply &Template…"));
    actions.save
        = addAction(file, QCoreApplication::translate("MainActions", "&Save"), QKeySequence::Save);
    // Ctrl+Shift+S on every platform; some platform themes give QKeySequence::SaveAs none.
    actions.saveAs = addAction(file, QCoreApplication::translate("MainActions", "Save &As…"),
        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    file->addSeparator();
    // Ctrl+Q on every platform; QKeySequence::Quit has none on Windows.
    actions.quit = addAction(file, QCoreApplication::translate("MainActions", "&Quit"),
        QKeySequence(Qt::CTRL | Qt::Key_Q));
    // On macOS the role moves the entry to the application menu. Setting it explicitly keeps that
    // independent of the translated caption.
    actions.quit->setMenuRole(QAction::QuitRole);

    QMenu *edit = bar->addMenu(QCoreApplication::translate("MainActions", "&Edit"));
    // This caption holds only until MainWindow's refresh() puts in one made from the name of the
    // step to undo.
    actions.undo
        = addAction(edit, QCoreApplication::translate("MainActions", "&Undo"), QKeySequence::Undo);

    QMenu *tracker = bar->addMenu(QCoreApplication::translate("MainActions", "&Tracker"));
    // Function keys: Ctrl+W closes windows and Ctrl+Shift+V pastes elsewhere.
    actions.readConfig = addAction(
        tracker, QCoreApplication::translate("MainActions", "&Read Config"), Qt::Key_F5);
    actions.writeConfig = addAction(
        tracker, QCoreApplication::translate("MainActions", "&Write Config"), Qt::Key_F6);
    actions.verify
        = addAction(tracker, QCoreApplication::translate("MainActions", "&Verify"), Qt::Key_F7);
    actions.loadDefault
        = addAction(tracker, QCoreApplication::translate("MainActions", "Load &Default"));
    tracker->addSeparator();
    actions.ports = addAction(tracker, QCoreApplication::translate("MainActions", "&Ports\u2026"));
    // The mnemonic is K because B belongs to "Back Up before Write" in the same menu.
    actions.backups
        = addAction(tracker, QCoreApplication::translate("MainActions", "Bac&kups\u2026"));
    actions.verifyAfterWrite
        = addAction(tracker, QCoreApplication::translate("MainActions", "Verify &after Write"));
    // No state is set here: MainWindow restores the saved one before it connects toggled(), so
    // that start-up does not write the preferences.
    actions.verifyAfterWrite->setCheckable(true);
    actions.readBeforeWrite
        = addAction(tracker, QCoreApplication::translate("MainActions", "&Back Up before Write"));
    actions.readBeforeWrite->setCheckable(true);

    QMenu *view = bar->addMenu(QCoreApplication::translate("MainActions", "&View"));
    actions.serialLog = addAction(view, QCoreApplication::translate("MainActions", "&Serial Log"));
    actions.messages = addAction(view, QCoreApplication::translate("MainActions", "&Messages"));
    // Stays disabled through refresh() until the Verify window holds a result.
    actions.verifyResult
        = addAction(view, QCoreApplication::translate("MainActions", "&Verify Result"));

    QMenu *help = bar->addMenu(QCoreApplication::translate("MainActions", "&Help"));
    actions.userGuide
        = addAction(help, QCoreApplication::translate("MainActions", "User &Guide"), Qt::Key_F1);
    actions.about = addAction(help, QCoreApplication::translate("MainActions", "&About"));
    actions.about->setMenuRole(QAction::AboutRole);
    actions.copyDiagnostics
        = addAction(help, QCoreApplication::translate("MainActions", "&Copy Diagnostics"));
    // The pointers are copies without ownership, valid as long as the window's menus exist.
    return actions;
}

} // namespace ve715
