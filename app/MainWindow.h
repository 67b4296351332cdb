#pragma once

#include "app/AdviceMarks.h"
#include "app/ConfigDocument.h"
#include "app/MainActions.h"
#include "app/MainWindowView.h"
#include "app/Preferences.h"
#include "app/RecentFiles.h"
#include "app/VerifyMarks.h"
#include "app/VerifyWindow.h"
#include "app/WindowDialogs.h"
#include "editor/Controls.h"
#include "fields/FieldRecord.h"
#include "link/LastingLog.h"
#include "link/SerialLink.h"
#include "link/SerialLog.h"
#include "procedures/Engine.h"

#include <QMainWindow>

#include <functional>
#include <memory>
#include <optional>

class QLabel;
class QProgressBar;

namespace ve715 {

class BackupsWindow;
class Clock;
class ConfigWindow;
class ElidingStatusBar;
class HelpWindow;
class MessagesWindow;
class PathLabel;
class PortListWatch;
class PortsWindow;
class SerialLogWindow;

// The tool's main window: the form, unchanged, between a menu bar and a status bar. It shows
// the procedures through its view (the form's status line, port and buttons, the exit
// question, and a progress bar in the status bar), keeps the form as a document (Open, Save,
// Undo, the modified marker in the title) and offers Verify, the serial log and the
// diagnostics.
class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    // endProgram ends the process at once; the default does so without returning.
    explicit MainWindow(std::function<void()> endProgram = {});
    // On a link, a clock and dialogs given from outside, which outlive the window: a test's
    // fake link, fake clock and answers. The other constructor's are a serial port, the
    // system's clock and Qt's boxes.
    MainWindow(Link &link, Clock &clock, WindowDialogs &dialogs, std::function<void()> endProgram);
    ~MainWindow() override;

    ConfigWindow &form() { return *m_form; }
    Engine &engine() { return m_engine; }
    const ConfigDocument &document() const { return m_document; }
    const MainActions &actions() const { return m_actions; }
    // What went over the serial link; setLogFile() keeps it in a file too (--log FILE).
    SerialLog &serialLog() { return m_log; }

    // File > Open without its dialog, for a file named on the command line, dropped on the
    // window or picked from Open Recent. False when the file is refused (the status line
    // says why) or a procedure runs.
    bool openFile(const QString &path);
    // File > Apply Template without its dialog: the file's fields but the form's Callsign and
    // Ssid. False when the file is refused (the status line says why) or a procedure runs.
    bool applyTemplate(const QString &path);
    // File > Apply Region: the preset's Frequency and Digi Path, as one step of Undo and with
    // no question about a modified form. False when the file is refused or a procedure runs.
    bool applyRegion(const QString &path, const QString &caption);
    // File > Save to this path; false when it cannot be written (the status line says why).
    bool saveFile(const QString &path);
    // A warning in the status bar, over the file's path until another file is opened or saved;
    // the form's status line stays as the procedures left it.
    void showWarning(const QString &text);
    // The two-second check that keeps PortName's list in step with the devices.
    PortListWatch &portWatch() { return *m_portWatch; }
    // A procedure of the engine runs, or the exit question is open.
    bool procedureRuns() const { return m_procedureDepth > 0; }

signals:
    // The last running procedure has ended.
    void proceduresEnded();

protected:
    void closeEvent(QCloseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    struct Owned {
        std::unique_ptr<Link> link;
        std::unique_ptr<WindowDialogs> dialogs;
    };
    // On the given link and dialogs, or else on the owned ones.
    MainWindow(Owned owned, Link *link, Clock &clock, WindowDialogs *dialogs,
        std::function<void()> endProgram);

    // Names on the status bar the texts that Write sends whole though their boxes take fewer.
    void warnOfLongTexts();
    void connectForm();
    void connectActions();
    void buildStatusBar();

    // Starts one of the engine's procedures and hands its outcome to `ended`; the file
    // actions wait until it has ended.
    template <typename Result>
    void runProcedure(const std::function<void(Engine::Done<Result>)> &start,
        std::function<void(const Result &)> ended);

    // The lasting log's opening line of a procedure on the port the form names.
    void logProcedureStart(const QString &procedure);
    void readConfig();
    // A backup of the tracker that the procedure could not keep is said once a run.
    void warnOfBackupFailure(const Outcome &outcome);
    void writeConfig();
    void verify();
    void showVerifyEnd(const VerifyOutcome &outcome);
    void exitFromButton();
    // Save, Discard or Cancel for a modified form before the exit procedure; true to go on.
    bool settleChanges();

    void newForm();
    // Open, after the question on a modified form, of a file picked in `folder`.
    void chooseAndOpen(const QString &title, const QString &folder);
    void chooseAndApplyTemplate();
    void fillRegionMenu();
    // What Apply Template and Apply Region share: the file's fields but the form's Callsign and
    // Ssid, one step of Undo under `replacedBy`. The fields it changed, or nothing when the file
    // is refused (the status line says why) or a procedure runs.
    std::optional<QList<Field>> applyFile(
        const QString &path, const QString &replacedBy, const QString &shownName);
    // The status bar after a template or region: the fields it changed, and `kept`.
    void showApplied(const QList<Field> &changed, const QString &kept = {});
    // Where the file dialogs start: the folder last used, else the Documents folder.
    QString dialogFolder() const;
    bool save();
    bool saveAs();
    void openRecent(const QString &path);
    void fillRecentMenu();
    void undo();

    void openUserGuide();
    void whatsThis();
    void showSerialLog();
    void showMessages();
    void showBackups();
    void compareBackups(
        const FieldValues &window, const QString &windowName, const QString &backup);
    void writeBackup(const QString &backup);
    // The form (or another record, in the Window column) beside a record by the bytes Write
    // would send, as Verify's table shows them.
    struct ComparedRows {
        QList<VerifyRow> rows;
        QList<Field> differing;
        QString summary;
    };
    ComparedRows compareRows(const FieldValues &window, const FieldValues &other) const;
    void showVerifyResult();
    VerifyWindow &verifyWindow();
    void showPorts();
    // Tracker > Check...: what Write would refuse, its warnings and the advice, in a box.
    void showCheck();
    void showAbout();
    void copyDiagnostics();

    void refresh(); // title, status bar path and the actions' states
    void clickFormButton(Control button);

    Owned m_owned; // what the window made itself, when nothing was given
    WindowDialogs &m_dialogs;
    Preferences m_preferences;
    RecentFiles m_recentFiles;
    ConfigWindow *m_form;
    QProgressBar *m_progress;
    MainWindowView m_view;
    Link &m_link;
    Engine m_engine;
    ConfigDocument m_document;
    VerifyMarks m_marks;
    AdviceMarks m_advice;
    SerialLog m_log;
    LastingLog m_lastingLog { m_log };
    SerialLogWindow *m_logWindow = nullptr; // made when first asked for
    VerifyWindow *m_verifyWindow = nullptr; // made with the first result
    PortListWatch *m_portWatch;
    PortsWindow *m_portsWindow = nullptr; // made when first asked for
    ElidingStatusBar *m_statusBar = nullptr;
    MessagesWindow *m_messagesWindow = nullptr; // made when first asked for
    BackupsWindow *m_backupsWindow = nullptr;   // made when first asked for
    HelpWindow *m_helpWindow = nullptr;         // made when first asked for
    MainActions m_actions;
    PathLabel *m_pathLabel = nullptr;
    QLabel *m_modifiedLabel = nullptr;
    FieldRecord m_startUpForm; // what File > New gives back
    QString m_trackerVersion;  // as the last Read or Verify found it
    int m_procedureDepth = 0;
    bool m_painted = false; // the first paint, after which the port list judges flocks
    bool m_backupFailureSaid = false;
    // The procedure that a Stop click ends; the Read button stops both.
    enum class Reading { None, ReadConfig, Verify, WriteBackup } m_reading = Reading::None;
};

} // namespace ve715
