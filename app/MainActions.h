#pragma once

class QAction;
class QMainWindow;
class QMenu;

namespace ve715 {

// The main window's menus and their actions, in one place with their captions and shortcuts.
// The window connects the actions; this only lays them out.
struct MainActions {
    QAction *newForm = nullptr;
    QAction *open = nullptr;
    QMenu *openRecent = nullptr;
    QAction *openBackup = nullptr;
    QAction *applyTemplate = nullptr;
    QAction *save = nullptr;
    QAction *saveAs = nullptr;
    QAction *quit = nullptr;
    QAction *undo = nullptr;
    QAction *readConfig = nullptr;
    QAction *writeConfig = nullptr;
    QAction *verify = nullptr;
    QAction *loadDefault = nullptr;
    QAction *verifyAfterWrite = nullptr; // checkable
    QAction *readBeforeWrite = nullptr;  // checkable
    QAction *ports = nullptr;
    QAction *backups = nullptr;
    QAction *serialLog = nullptr;
    QAction *messages = nullptr;
    QAction *verifyResult = nullptr;
    QAction *userGuide = nullptr;
    QAction *about = nullptr;
    QAction *copyDiagnostics = nullptr;
};

// Fills the window's menu bar: File, Edit, Tracker, View, Help.
MainActions createMainActions(QMainWindow &window);

} // namespace ve715
