#include "app/MainWindow.h"

#include "app/AppTexts.h"
#include "app/AprsEdits.h"
#include "app/BackupsWindow.h"
#include "app/DataFolders.h"
#include "app/Diagnostics.h"
#include "app/ElidingStatusBar.h"
#include "app/FormEdits.h"
#include "app/HelpWindow.h"
#include "app/MessageBoxDialogs.h"
#include "app/MessagesWindow.h"
#include "app/PathLabel.h"
#include "app/PortListWatch.h"
#include "app/PortsWindow.h"
#include "app/RegionPresets.h"
#include "app/SerialLogWindow.h"
#include "app/UserGuide.h"
#include "app/VerifyWindow.h"
#include "aprs/FieldSymbols.h"
#include "cli/Judgement.h"
#include "editor/ConfigWindow.h"
#include "editor/FieldHelp.h"
#include "fields/Backups.h"
#include "fields/ConfigFile.h"
#include "fields/FieldRecord.h"
#include "fields/FieldTable.h"
#include "fields/ValueWords.h"
#include "link/Clock.h"
#include "link/IniFile.h"
#include "link/PortNames.h"
#include "link/PortPins.h"
#include "link/PortRows.h"
#include "link/PortSurvey.h"
#include "link/SettingsFile.h"
#include "link/StateFolder.h"
#include "procedures/Comparison.h"
#include "procedures/StartUp.h"
#include "procedures/StatusTexts.h"
#include "procedures/WindowEnds.h"
#include "protocol/WriteChecks.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QLayout>
#include <QMenu>
#include <QMimeData>
#include <QProgressBar>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QStatusBar>
#include <QUrl>
#include <QWhatsThis>

namespace ve715 {

namespace {

// The one configuration file a drag carries, or nothing: several files, other files and
// anything but local files are not the window's business.
QString draggedConfigFile(const QMimeData *data)
{
    if (!data || !data->hasUrls() || data->urls().size() != 1)
        return {};
    const QUrl url = data->urls().first();
    if (!url.isLocalFile()
        || !url.toLocalFile().endsWith(texts::ConfigExtension, Qt::CaseInsensitive))
        return {};
    return url.toLocalFile();
}

// Leaves DragLeave out, as it carries no data; the three types here can all be cast to QDropEvent,
// which eventFilter() relies on.
bool isDragEvent(const QEvent *event)
{
    return event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove
        || event->type() == QEvent::Drop;
}

// A tool window in front, with the keyboard: shown, or raised when it already is.
void bringForward(QWidget &window)
{
    window.show();
    window.raise();
    window.activateWindow();
}

} // namespace

MainWindow::MainWindow(std::function<void()> endProgram)
    : MainWindow({ std::make_unique<SerialLink>(), std::make_unique<MessageBoxDialogs>() }, nullptr,
        systemClock(), nullptr, std::move(endProgram))
{
}

MainWindow::MainWindow(
    Link &link, Clock &clock, WindowDialogs &dialogs, std::function<void()> endProgram)
    : MainWindow({}, &link, clock, &dialogs, std::move(endProgram))
{
}

MainWindow::MainWindow(
    Owned owned, Link *link, Clock &clock, WindowDialogs *dialogs, std::function<void()> endProgram)
    : m_owned(std::move(owned))
    , m_dialogs(dialogs ? *dialogs : *m_owned.dialogs)
    , m_recentFiles(m_preferences)
    , m_form(new ConfigWindow(this))
    , m_progress(new QProgressBar(this))
    , m_view(*m_form, m_dialogs, *m_progress, [this] { refresh(); })
    , m_link(link ? *link : *m_owned.link)
    // The exit requests still reach the lasting log before the program ends.
    , m_engine(m_link, clock, *m_form, m_view,
          [this, end = std::move(endProgram)] {
              m_lastingLog.flush();
              end ? end() : endProcessNow();
          })
    , m_document(*m_form, m_recentFiles)
    , m_marks(*m_form)
    , m_advice(*m_form)
    , m_log(this)
    , m_portWatch(new PortListWatch(*m_form, this))
    , m_actions(createMainActions(*this))
{
    setCentralWidget(m_form);
    explainFields(*m_form);
    // The form keeps its fixed size; the window is exactly as large as form and bars.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    buildStatusBar();
    setAcceptDrops(true);
    // The text boxes take drops of their own; a dropped configuration file is the window's.
    for (QWidget *child : m_form->findChildren<QWidget *>()) {
        if (child->acceptDrops())
            child->installEventFilter(this);
    }

    m_log.watch(m_link);
    connect(&m_log, &SerialLog::fileFailed, this, &MainWindow::showWarning);
    // Reported once; the procedures go on without it.
    connect(&m_lastingLog, &LastingLog::failed, this, &MainWindow::showWarning);
    connectForm();
    // The toggles as the user left them, set before they are connected: only the user's own
    // toggling writes the preferences file, never the start.
    m_actions.verifyAfterWrite->setChecked(m_preferences.verifyAfterWrite());
    m_actions.readBeforeWrite->setChecked(m_preferences.readBeforeWrite());
    m_engine.setReadBeforeWrite(m_actions.readBeforeWrite->isChecked());
    connectActions();

    // The probe and the port list's first look leave flocks out: reading /proc/locks can hold
    // the window back by tens of milliseconds. The look right after the first map judges them.
    const LocksSnapshot locks(LocksSnapshot::Reading::NoneYet);
    // They, the saved port and the settings file's checks below read the file once.
    const IniReadSnapshot settings;
    m_form->runStartUp(
        { .savedPortName = savedPortName, .probePorts = [this] { m_engine.probePorts(); } });
    m_startUpForm = FieldRecord(*m_form);
    // Beside the status line's reason, which the form keeps as it is: the device, and the fix.
    connect(&m_link, &Link::openFailed, this, [this] {
        if (const QString advice = status::linkAdvice(m_link); !advice.isEmpty())
            showWarning(advice);
    });
    // The probe filled the list; from now on it follows the devices.
    connect(m_portWatch, &PortListWatch::appeared, this, &MainWindow::showWarning);
    m_portWatch->watch(PortEnvironment::ofSystem);
    refresh();
    // Said at once: while the file cannot be read no COM port is mapped, so a Read would fail;
    // nor is one that a line of [Ports] that does not parse concerns.
    if (const IniFileStatus settingsFile = checkSettingsFile(); !settingsFile.ok()) {
        showWarning(status::settingsFileReason(settingsFile));
    } else if (const QList<PinFault> faults = judgePortPins(readIniBytes(settingsFilePath()));
               !faults.isEmpty()) {
        IniFileStatus fault { IniFileStatus::Problem::PinUnparsable, settingsFilePath(),
            faults.constFirst().line };
        showWarning(status::settingsFileReason(fault));
    }
}

// Shown without a time limit: the text stays until another message replaces it or clearMessage()
// removes it, as in refresh() when the file path changes.
void MainWindow::showWarning(const QString &text)
{
    statusBar()->showMessage(text);
}

MainWindow::~MainWindow() = default;

void MainWindow::buildStatusBar()
{
    m_statusBar = new ElidingStatusBar(this);
    setStatusBar(m_statusBar);
    QStatusBar *bar = statusBar();
    bar->setSizeGripEnabled(false);
    // Every message is said to a screen reader too, where the focus stays.
    connect(bar, &QStatusBar::messageChanged, m_form, &ConfigWindow::announce);
    m_pathLabel = new PathLabel(bar);
    bar->addWidget(m_pathLabel, 1);
    // Beside the path, where a window manager that shortens a long title cannot hide it.
    m_modifiedLabel = new QLabel(texts::Modified(), bar);
    bar->addPermanentWidget(m_modifiedLabel);
    m_progress->setFormat(QStringLiteral("%v/%m"));
    m_progress->setMaximumWidth(m_form->width() / 3);
    bar->addPermanentWidget(m_progress);
    // As tall as with the progress bar, so that the window keeps its height when it shows.
    bar->setMinimumHeight(bar->sizeHint().height());
    m_progress->hide();
}

void MainWindow::connectForm()
{
    connect(m_form, &ConfigWindow::readConfigClicked, this, &MainWindow::readConfig);
    connect(m_form, &ConfigWindow::writeConfigClicked, this, &MainWindow::writeConfig);
    connect(m_form, &ConfigWindow::exitClicked, this, &MainWindow::exitFromButton);
    connect(m_form, &ConfigWindow::loadingDefaults, this,
        [this] { m_document.replacing(texts::LoadDefaultName()); });
    connect(m_form, &ConfigWindow::defaultsLoaded, this, [this] {
        m_engine.defaultsLoaded();
        m_document.replaced();
    });

    auto *edits = new FormEdits(*m_form);
    connect(edits, &FormEdits::edited, this, [this](Field field) {
        m_marks.clear(field);
        m_document.edited();
        m_advice.refresh();
    });
    connect(&m_document, &ConfigDocument::formReplaced, this, [this] {
        m_marks.clearAll();
        m_advice.refresh();
    });
    // Load Default and Read Config replace the form without formReplaced.
    connect(m_form, &ConfigWindow::defaultsLoaded, this, [this] { m_advice.refresh(); });
    connect(&m_document, &ConfigDocument::stateChanged, this, &MainWindow::refresh);
}

void MainWindow::connectActions()
{
    connect(m_actions.newForm, &QAction::triggered, this, &MainWindow::newForm);
    connect(m_actions.open, &QAction::triggered, this,
        [this] { chooseAndOpen(texts::OpenTitle(), dialogFolder()); });
    connect(m_actions.openBackup, &QAction::triggered, this, [this] {
        // Made if missing, so that the dialog opens there even before the first backup.
        QDir().mkpath(backupFolderPath());
        chooseAndOpen(texts::OpenBackupTitle(), backupFolderPath());
    });
    connect(
        m_actions.applyTemplate, &QAction::triggered, this, &MainWindow::chooseAndApplyTemplate);
    connect(m_actions.openRecent, &QMenu::aboutToShow, this, &MainWindow::fillRecentMenu);
    connect(m_actions.applyRegion, &QMenu::aboutToShow, this, &MainWindow::fillRegionMenu);
    connect(m_actions.save, &QAction::triggered, this, &MainWindow::save);
    connect(m_actions.saveAs, &QAction::triggered, this, &MainWindow::saveAs);
    connect(m_actions.quit, &QAction::triggered, this, &MainWindow::exitFromButton);
    connect(m_actions.undo, &QAction::triggered, this, &MainWindow::undo);
    auto *aprsEdits = new AprsEdits(
        *m_form, m_document, m_marks,
        [this](const QString &text) { statusBar()->showMessage(text); }, this);
    connect(m_actions.chooseSymbol, &QAction::triggered, aprsEdits, [this, aprsEdits] {
        if (!procedureRuns())
            aprsEdits->chooseSymbol();
    });
    connect(m_actions.virtualGpsPosition, &QAction::triggered, aprsEdits, [this, aprsEdits] {
        if (!procedureRuns())
            aprsEdits->editVirtualGpsPosition();
    });
    connect(m_actions.readConfig, &QAction::triggered, this,
        [this] { clickFormButton(Control::ReadConfig); });
    connect(m_actions.writeConfig, &QAction::triggered, this,
        [this] { clickFormButton(Control::WriteConfig); });
    connect(m_actions.verify, &QAction::triggered, this, &MainWindow::verify);
    connect(m_actions.loadDefault, &QAction::triggered, this,
        [this] { clickFormButton(Control::LoadDefault); });
    connect(m_actions.verifyAfterWrite, &QAction::toggled, this,
        [this](bool on) { m_preferences.setVerifyAfterWrite(on); });
    connect(m_actions.readBeforeWrite, &QAction::toggled, this, [this](bool on) {
        m_preferences.setReadBeforeWrite(on);
        m_engine.setReadBeforeWrite(on);
    });
    connect(m_actions.serialLog, &QAction::triggered, this, &MainWindow::showSerialLog);
    connect(m_actions.messages, &QAction::triggered, this, &MainWindow::showMessages);
    connect(m_actions.backups, &QAction::triggered, this, &MainWindow::showBackups);
    connect(m_actions.ports, &QAction::triggered, this, &MainWindow::showPorts);
    connect(m_actions.check, &QAction::triggered, this, &MainWindow::showCheck);
    connect(m_actions.verifyResult, &QAction::triggered, this, &MainWindow::showVerifyResult);
    connect(m_actions.userGuide, &QAction::triggered, this, &MainWindow::openUserGuide);
    connect(m_actions.whatsThis, &QAction::triggered, this, &MainWindow::whatsThis);
    connect(m_actions.about, &QAction::triggered, this, &MainWindow::showAbout);
    connect(m_actions.copyDiagnostics, &QAction::triggered, this, &MainWindow::copyDiagnostics);
}

// The menu's procedures are the buttons' own: a disabled button starts nothing.
void MainWindow::clickFormButton(Control button)
{
    // click() on a disabled button does nothing and otherwise emits the same signals as the mouse,
    // so menu and button share one path.
    qobject_cast<QAbstractButton *>(m_form->widget(button))->click();
}

template <typename Result>
void MainWindow::runProcedure(const std::function<void(Engine::Done<Result>)> &start,
    std::function<void(const Result &)> ended)
{
    ++m_procedureDepth;
    m_portWatch->setPaused(true);
    refresh();
    start([this, ended = std::move(ended)](const Result &outcome) {
        --m_procedureDepth;
        m_portWatch->setPaused(procedureRuns());
        refresh();
        if (ended)
            ended(outcome);
        if (!procedureRuns())
            emit proceduresEnded();
    });
}

void MainWindow::logProcedureStart(const QString &procedure)
{
    const QString port = m_form->text(Control::PortName);
    const std::optional<quint16> number = comPortNumber(port);
    const QString device = number ? portDevice(*number) : port;
    m_lastingLog.beginProcedure(procedure, port, device);
    // Before the first byte: which device the COM port means this time.
    if (number && !device.isEmpty())
        showWarning(status::portIs(port, device));
}

void MainWindow::readConfig()
{
    // A click while the link is open stops the running exchange; only a start replaces the form.
    if (m_link.isOpen()) {
        // The form's status line keeps its own text; the status bar says what was stopped.
        // The status line itself says what a stopped Write did.
        if (m_reading == Reading::ReadConfig || m_reading == Reading::Verify)
            statusBar()->showMessage(
                m_reading == Reading::Verify ? texts::VerifyStopped() : texts::ReadStopped());
        m_engine.stop();
        return;
    }
    logProcedureStart(texts::ReadConfigName());
    m_document.replacing(texts::ReadConfigName());
    m_reading = Reading::ReadConfig;
    runProcedure<ReadOutcome>([this](auto done) { m_engine.readConfig(done); },
        [this](const ReadOutcome &outcome) {
            m_reading = Reading::None;
            showReadEnd(m_view, m_link, outcome);
            if (outcome.is(Outcome::Kind::Done))
                m_trackerVersion = m_form->versionText();
            m_document.replaced();
            m_advice.refresh();
            warnOfBackupFailure(outcome);
        });
}

void MainWindow::warnOfBackupFailure(const Outcome &outcome)
{
    if (outcome.backup.error.isEmpty() || m_backupFailureSaid)
        return;
    m_backupFailureSaid = true;
    showWarning(outcome.backup.error);
}

void MainWindow::writeConfig()
{
    logProcedureStart(texts::WriteConfigName());
    warnOfLongTexts();
    m_reading = Reading::WriteBackup;
    runProcedure<Outcome>([this](auto done) { m_engine.writeConfig(done); },
        [this](const Outcome &outcome) {
            m_reading = Reading::None;
            showWriteEnd(m_view, outcome);
            // The version text the read before the write brought.
            if (outcome.readFirst && !outcome.endedInRead)
                m_trackerVersion = m_form->versionText();
            if (!outcome.is(Outcome::Kind::Done))
                return;
            m_document.written();
            if (m_actions.verifyAfterWrite->isChecked())
                verify();
        });
}

// Verify: the tracker's configuration into a record of its own, compared with the form by the
// bytes Write would send; the form's values stay as they are, the fields that differ are marked.
void MainWindow::verify()
{
    if (procedureRuns() || !m_form->isControlEnabled(Control::ReadConfig))
        return;
    statusBar()->clearMessage();
    logProcedureStart(texts::VerifyName());
    m_reading = Reading::Verify;
    runProcedure<VerifyOutcome>([this](auto done) { m_engine.verify(*m_form, done); },
        [this](const VerifyOutcome &outcome) { showVerifyEnd(outcome); });
}

void MainWindow::showVerifyEnd(const VerifyOutcome &outcome)
{
    m_reading = Reading::None;
    warnOfBackupFailure(outcome);
    // When the configuration did not arrive, the status line says why, as after a Read.
    if (showReadFailure(m_view, m_link, outcome))
        return;
    if (outcome.is(Outcome::Kind::ReplyIncomplete)) {
        m_view.setStatusText(texts::verifyLinesMissing(outcome.missingLines));
        return;
    }
    m_trackerVersion = outcome.record.versionText();

    m_marks.clearAll();
    const ComparedRows compared = compareRows(*m_form, outcome.record);
    for (const Field field : compared.differing)
        m_marks.mark(field, valueWords(valueOf(outcome.record, field), WordColumn::Window));
    // The whole result is in the Verify window; the status line keeps a summary that fits.
    m_view.setStatusText(m_form->statusTextFits(compared.summary)
            ? compared.summary
            : texts::verifyDiffersSeeWindow(compared.differing.size(),
                compared.differing.isEmpty() ? QString()
                                             : fieldDisplayName(compared.differing.first())));
    verifyWindow().showResult(compared.summary, compared.rows);
    refresh();
    showVerifyResult();
}

MainWindow::ComparedRows MainWindow::compareRows(
    const FieldValues &window, const FieldValues &other) const
{
    const Comparison comparison = compareAsWritten(window, other);
    ComparedRows compared;
    QStringList differing;
    QStringList notCompared;
    for (const FieldInfo &info : fieldTable()) {
        VerifyRow row;
        row.field = fieldDisplayName(info.field);
        row.windowValue = valueWords(valueOf(window, info.field), WordColumn::Window);
        row.trackerValue = valueWords(valueOf(other, info.field), WordColumn::Window);
        if (info.field == Field::Symbol || info.field == Field::Overlay) {
            row.windowSymbol = aprs::formSymbol(window);
            row.trackerSymbol = aprs::formSymbol(other);
        }
        if (comparison.differing.contains(info.field)) {
            row.result = VerifyRow::Result::Differs;
            differing << row.field;
            compared.differing << info.field;
        } else if (comparison.notCompared.contains(info.field)) {
            row.result = VerifyRow::Result::NotCompared;
            row.why = texts::WriteWouldNotSend();
            notCompared << row.field;
        }
        compared.rows << row;
    }
    compared.summary = differing.isEmpty() ? texts::VerifySame() : texts::verifyDiffers(differing);
    if (!notCompared.isEmpty())
        compared.summary += QStringLiteral("\r\n") + texts::notCompared(notCompared);
    return compared;
}

void MainWindow::exitFromButton()
{
    if (!settleChanges())
        return;
    logProcedureStart(texts::ExitName());
    runProcedure<Outcome>([this](auto done) { m_engine.exit(done); }, {});
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // Refused whatever happens next: on Yes to the exit question the program ends anyway.
    event->ignore();
    if (!settleChanges())
        return;
    logProcedureStart(texts::ExitName());
    runProcedure<Outcome>([this](auto done) { m_engine.closeRequested(done); }, {});
}

bool MainWindow::settleChanges()
{
    if (!m_document.state().isModified())
        return true;
    switch (m_dialogs.askToSaveChanges(
        this, texts::saveChangesQuestion(m_document.state().displayName()))) {
    case WindowDialogs::SaveChoice::Save:
        return save();
    case WindowDialogs::SaveChoice::Discard:
        return true;
    case WindowDialogs::SaveChoice::Cancel:
        return false;
    }
    return false;
}

bool MainWindow::openFile(const QString &path)
{
    if (procedureRuns())
        return false;
    const ConfigDocument::Outcome outcome = m_document.open(path);
    m_view.setStatusText(outcome.message);
    if (outcome.done) {
        m_engine.defaultsLoaded();
        if (!m_document.state().filePath().isEmpty())
            m_preferences.setLastFolder(QFileInfo(m_document.state().filePath()).path());
        warnOfLongTexts();
    }
    return outcome.done;
}

// Collects the warnings for the whole form into one message, as a second showWarning() would
// replace the first.
void MainWindow::warnOfLongTexts()
{
    QStringList warnings;
    for (const TextWarning &warning : textWarnings(*m_form))
        warnings << warning.text;
    if (!warnings.isEmpty())
        showWarning(texts::textWarnings(warnings));
}

bool MainWindow::saveFile(const QString &path)
{
    const ConfigDocument::Outcome outcome = m_document.save(path);
    m_view.setStatusText(outcome.message);
    if (outcome.done)
        m_preferences.setLastFolder(QFileInfo(m_document.state().filePath()).path());
    return outcome.done;
}

void MainWindow::newForm()
{
    // The order spares the user the question: while a procedure runs, the second half is not
    // evaluated.
    if (procedureRuns() || !settleChanges())
        return;
    m_document.renew(m_startUpForm);
    // As at start-up: nothing to write until a read, a file or the factory values fill the form.
    m_form->setControlEnabled(Control::WriteConfig, false);
    statusBar()->showMessage(texts::FormCleared());
}

// A remembered folder that was deleted or unplugged fails isDir(), and the documents folder takes
// its place.
QString MainWindow::dialogFolder() const
{
    const QString last = m_preferences.lastFolder();
    if (!last.isEmpty() && QFileInfo(last).isDir())
        return last;
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

void MainWindow::chooseAndOpen(const QString &title, const QString &folder)
{
    if (!settleChanges())
        return;
    const QString path = m_dialogs.askFileToOpen(
        this, { .title = title, .start = folder, .filter = texts::ConfigFilter() });
    if (!path.isEmpty())
        openFile(path);
}

void MainWindow::chooseAndApplyTemplate()
{
    if (procedureRuns() || !settleChanges())
        return;
    const QString path = m_dialogs.askFileToOpen(this,
        { .title = texts::ApplyTemplateTitle(),
            .start = dialogFolder(),
            .filter = texts::ConfigFilter() });
    if (!path.isEmpty())
        applyTemplate(path);
}

bool MainWindow::applyTemplate(const QString &path)
{
    const std::optional<QList<Field>> changed
        = applyFile(path, texts::ApplyTemplateName(), QFileInfo(path).fileName());
    if (!changed)
        return false;
    m_preferences.setLastFolder(QFileInfo(path).absolutePath());
    showApplied(*changed,
        texts::templateKept(
            m_form->text(Field::Callsign).trimmed(), m_form->text(Field::Ssid).trimmed()));
    return true;
}

bool MainWindow::applyRegion(const QString &path, const QString &caption)
{
    const std::optional<QList<Field>> changed = applyFile(path, texts::ApplyRegionName(), caption);
    if (!changed)
        return false;
    showApplied(*changed);
    return true;
}

std::optional<QList<Field>> MainWindow::applyFile(
    const QString &path, const QString &replacedBy, const QString &shownName)
{
    if (procedureRuns())
        return std::nullopt;
    const ConfigDocument::Applied applied
        = m_document.applyTemplate(path, { Field::Callsign, Field::Ssid }, replacedBy, shownName);
    m_view.setStatusText(applied.outcome.message);
    if (!applied.outcome.done)
        return std::nullopt;
    m_engine.defaultsLoaded();
    return applied.changed;
}

void MainWindow::showApplied(const QList<Field> &changed, const QString &kept)
{
    QStringList names;
    for (const Field field : changed)
        names << fieldDisplayName(field);
    QString message = texts::fieldsChanged(names);
    if (!kept.isEmpty())
        message += u' ' + kept;
    statusBar()->showMessage(message);
}

void MainWindow::fillRegionMenu()
{
    QMenu *menu = m_actions.applyRegion;
    menu->clear();
    const QList<RegionPreset> presets = regionPresets();
    for (const RegionPreset &preset : presets) {
        QAction *action = menu->addAction(preset.caption);
        connect(action, &QAction::triggered, this,
            [this, preset] { applyRegion(preset.path, preset.caption); });
    }
    if (presets.isEmpty()) {
        menu->addAction(texts::noRegionPresets(QDir::toNativeSeparators(
                            dataFolders().constLast() + QStringLiteral("/regions"))))
            ->setEnabled(false);
    }
}

bool MainWindow::save()
{
    if (m_document.state().filePath().isEmpty())
        return saveAs();
    return saveFile(m_document.state().filePath());
}

bool MainWindow::saveAs()
{
    const QString current = m_document.state().filePath();
    const QString callsign = m_form->text(Field::Callsign).trimmed();
    const QString proposed = !current.isEmpty() ? QFileInfo(current).fileName()
        : callsign.isEmpty()
        ? texts::UntitledFileName
        : texts::proposedFileName(callsign, m_form->text(Field::Ssid).trimmed());
    const QString chosen = m_dialogs.askWhereToSave(this,
        { .title = texts::SaveAsTitle(),
            .start = QDir(dialogFolder()).filePath(proposed),
            .filter = texts::ConfigFilter(),
            .dialogAsksToReplace = false });
    if (chosen.isEmpty())
        return false;
    // The extension is added after the dialog, so the question about an existing file is ours.
    const QString path = withConfigExtension(chosen);
    if (QFileInfo::exists(path)
        && !m_dialogs.askToReplace(this, texts::replaceQuestion(QFileInfo(path).fileName())))
        return false;
    return saveFile(path);
}

void MainWindow::fillRecentMenu()
{
    QMenu *menu = m_actions.openRecent;
    // Built anew at each opening, so files opened in the meantime show up; clear() deletes the
    // actions the menu owns, and their connections go with them.
    menu->clear();
    const QStringList files = m_recentFiles.files();
    for (qsizetype i = 0; i < files.size(); ++i) {
        const QString path = files[i];
        QAction *action = menu->addAction(
            QStringLiteral("&%1 %2").arg(i + 1).arg(QDir::toNativeSeparators(path)));
        connect(action, &QAction::triggered, this, [this, path] { openRecent(path); });
    }
    if (files.isEmpty())
        menu->addAction(texts::NoRecentFiles())->setEnabled(false);
}

void MainWindow::openRecent(const QString &path)
{
    // Checked before settleChanges(), so no one is asked to save for a file that is gone.
    if (m_recentFiles.dropIfGone(path)) {
        m_view.setStatusText(texts::recentFileGone(QDir::toNativeSeparators(path)));
        return;
    }
    if (settleChanges())
        openFile(path);
}

void MainWindow::undo()
{
    if (procedureRuns() || !m_document.canUndo())
        return;
    // Read before undo() takes the entry off; afterwards undoName() would tell of the one before
    // it.
    const QString undoneName = m_document.undoName();
    m_document.undo();
    // The form before New was a filled one, which Write may send again.
    if (undoneName == texts::NewName())
        m_engine.defaultsLoaded();
    statusBar()->showMessage(texts::undone(undoneName));
}

void MainWindow::dragEnterEvent(QDragEnterEvent *event)
{
    if (!procedureRuns() && !draggedConfigFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

// Also called by eventFilter() for drops on a text box. The procedure state is checked again,
// since one may have started after the drag entered.
void MainWindow::dropEvent(QDropEvent *event)
{
    const QString path = draggedConfigFile(event->mimeData());
    if (path.isEmpty() || procedureRuns())
        return;
    event->acceptProposedAction();
    if (settleChanges())
        openFile(path);
}

void MainWindow::paintEvent(QPaintEvent *event)
{
    QMainWindow::paintEvent(event);
    if (std::exchange(m_painted, true))
        return;
    // Once the window shows, the port list drops what another program holds by flock.
    QTimer::singleShot(0, m_portWatch, [watch = m_portWatch] {
        if (watch->isChecking())
            watch->check();
    });
}

// Watches the form's widgets that take drops. A single configuration file is handled here, and
// true keeps the widget from inserting its path; other drags go on to the widget. During a
// procedure the file is refused but still swallowed.
bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (isDragEvent(event)
        && !draggedConfigFile(static_cast<QDropEvent *>(event)->mimeData()).isEmpty()) {
        if (event->type() == QEvent::Drop)
            dropEvent(static_cast<QDropEvent *>(event));
        else if (!procedureRuns())
            static_cast<QDragMoveEvent *>(event)->acceptProposedAction();
        else
            event->ignore();
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::showAbout()
{
    m_dialogs.showMessage(
        this, WindowDialogs::Message::About, texts::AboutTitle(), aboutText(diagnosticFacts()));
}

void MainWindow::openUserGuide()
{
    const QString guide = userGuidePath();
    if (guide.isEmpty()) {
        statusBar()->showMessage(
            texts::noUserGuide(QDir::toNativeSeparators(installedUserGuidePath())));
        return;
    }
    // F1 on a field opens the guide at that field's section, whose anchor is its name.
    const std::optional<Field> field = fieldOfWidget(*m_form, QApplication::focusWidget());
    // Made when first asked for: the window opens sooner, and most starts need no help.
    if (!m_helpWindow)
        m_helpWindow = new HelpWindow(this);
    m_helpWindow->showGuide(guide, field ? QString(fieldInfo(*field).name) : QString());
    bringForward(*m_helpWindow);
}

// Shift+F1: the focused field's explanation where it stands, or the pointer's What's This mode.
void MainWindow::whatsThis()
{
    QWidget *focused = QApplication::focusWidget();
    if (!focused || !fieldOfWidget(*m_form, focused)) {
        QWhatsThis::enterWhatsThisMode();
        return;
    }
    const QPoint at = focused->rect().center();
    QHelpEvent event(QEvent::WhatsThis, at, focused->mapToGlobal(at));
    QApplication::sendEvent(focused, &event);
}

void MainWindow::showSerialLog()
{
    if (!m_logWindow)
        m_logWindow = new SerialLogWindow(m_log, m_dialogs, this);
    bringForward(*m_logWindow);
}

void MainWindow::showBackups()
{
    if (!m_backupsWindow) {
        m_backupsWindow = new BackupsWindow(this);
        connect(m_backupsWindow, &BackupsWindow::compareWithForm, this,
            [this](const QString &backup) { compareBackups(*m_form, texts::FormName(), backup); });
        connect(m_backupsWindow, &BackupsWindow::compareTwo, this,
            [this](const QString &first, const QString &second) {
                const ConfigLoad load = loadConfigFile(first);
                if (!load.config)
                    return showWarning(load.error);
                compareBackups(load.config->fields, QFileInfo(first).fileName(), second);
            });
        connect(m_backupsWindow, &BackupsWindow::writeToTracker, this, &MainWindow::writeBackup);
    }
    m_backupsWindow->refresh();
    bringForward(*m_backupsWindow);
}

void MainWindow::compareBackups(
    const FieldValues &window, const QString &windowName, const QString &backup)
{
    const ConfigLoad load = loadConfigFile(backup);
    if (!load.config)
        return showWarning(load.error);
    const ComparedRows compared = compareRows(window, load.config->fields);
    verifyWindow().showResult(texts::backupComparedWith(windowName, QFileInfo(backup).fileName())
            + QStringLiteral("\r\n") + compared.summary,
        compared.rows);
    refresh();
    showVerifyResult();
}

// As Open replaces the form (the question about changes first, one Undo step), then the
// ordinary Write.
void MainWindow::writeBackup(const QString &backup)
{
    if (procedureRuns() || !settleChanges() || !openFile(backup))
        return;
    clickFormButton(Control::WriteConfig);
}

void MainWindow::showMessages()
{
    if (!m_messagesWindow)
        m_messagesWindow = new MessagesWindow(*m_statusBar, this);
    bringForward(*m_messagesWindow);
}

void MainWindow::showPorts()
{
    if (!m_portsWindow)
        m_portsWindow = new PortsWindow([] { return portRows(PortEnvironment::ofSystem()); }, this);
    bringForward(*m_portsWindow);
}

void MainWindow::showCheck()
{
    const cli::Judgement judgement = cli::judge(*m_form, false);
    QStringList lines;
    for (const Refusal &refusal : judgement.refusals)
        lines << texts::checkRefusedLine(fieldDisplayName(refusal.field), refusal.reason);
    for (const TextWarning &warning : judgement.warnings)
        lines << texts::checkLine(fieldDisplayName(warning.field), warning.text);
    if (lines.isEmpty())
        lines << texts::NothingToSay();
    else
        lines << (judgement.refusals.isEmpty() ? texts::WriteTakesEveryValue()
                                               : texts::WriteRefuses());
    m_dialogs.showMessage(
        this, WindowDialogs::Message::Information, texts::CheckTitle(), lines.join(u'\n'));
}

VerifyWindow &MainWindow::verifyWindow()
{
    // Not built at start-up: the window opens sooner, and most starts verify nothing.
    if (!m_verifyWindow) {
        m_verifyWindow = new VerifyWindow(this);
        // Said with the status line's summary, once where the two are the same.
        connect(m_verifyWindow, &VerifyWindow::announcement, m_form, &ConfigWindow::announce);
    }
    return *m_verifyWindow;
}

void MainWindow::showVerifyResult()
{
    bringForward(verifyWindow());
}

// Starts from the same facts as the About box and adds the lasting log's path, the version last
// received by a read or a verification, and the newest lines of the serial log.
void MainWindow::copyDiagnostics()
{
    DiagnosticFacts facts = diagnosticFacts();
    facts.lastingLogPath = m_lastingLog.path();
    facts.trackerVersion = m_trackerVersion;
    QGuiApplication::clipboard()->setText(
        diagnosticsText(facts, m_log.lastLines(DiagnosticLogLines)));
    m_view.setStatusText(texts::DiagnosticsCopied());
}

void MainWindow::refresh()
{
    const DocumentState &state = m_document.state();
    setWindowTitle(state.windowTitle());
    setWindowModified(state.isModified());
    // Another file in the window: the path shows again instead of a warning.
    if (m_pathLabel->path() != QDir::toNativeSeparators(state.filePath()))
        statusBar()->clearMessage();
    m_pathLabel->setPath(state.filePath());
    m_modifiedLabel->setVisible(state.isModified());

    const bool idle = !procedureRuns();
    m_actions.newForm->setEnabled(idle);
    m_actions.open->setEnabled(idle);
    m_actions.openRecent->setEnabled(idle);
    m_actions.openBackup->setEnabled(idle);
    m_actions.applyTemplate->setEnabled(idle);
    m_actions.applyRegion->setEnabled(idle);
    m_actions.undo->setEnabled(idle && m_document.canUndo());
    m_actions.chooseSymbol->setEnabled(idle);
    m_actions.virtualGpsPosition->setEnabled(idle);
    m_actions.undo->setText(texts::undoCaption(m_document.undoName()));

    const bool readEnabled = m_form->isControlEnabled(Control::ReadConfig);
    m_actions.readConfig->setEnabled(readEnabled);
    // "Stop" while a read tries, as on the button.
    m_actions.readConfig->setText(u'&' + m_form->buttonCaption(Control::ReadConfig));
    m_actions.writeConfig->setEnabled(m_form->isControlEnabled(Control::WriteConfig));
    m_actions.verify->setEnabled(idle && readEnabled);
    m_actions.verifyResult->setEnabled(m_verifyWindow && m_verifyWindow->hasResult());
}

} // namespace ve715
