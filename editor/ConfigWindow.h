#pragma once

#include "editor/Controls.h"
#include "fields/FieldValues.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <array>
#include <functional>

class QButtonGroup;
class QCloseEvent;
class QComboBox;
class QLabel;

namespace ve715 {

class Announcer;
class HoverLabel;

// The tool's one window: every setting of the tracker as a control, Load Default, the two
// enabling rules and the status line. Its fields are a FieldValues, so the protocol writes
// into the window as into any record. Other parts of the tool use the operations below and
// never reach into the widgets; the widgets carry their control names as object names
// ("Text1", "Combo5", ...) so that tests can find and drive them.
class ConfigWindow : public QWidget, public FieldValues {
    Q_OBJECT

public:
    // The steps of the start-up that belong to the serial link: the saved port name and
    // the probe that fills PortName's list. Either may be empty.
    struct StartUpSteps {
        std::function<QString()> savedPortName;
        std::function<void()> probePorts;
    };

    explicit ConfigWindow(QWidget *parent = nullptr);
    ~ConfigWindow() override;

    // Runs once, after construction and before the window is first shown.
    void runStartUp(const StartUpSteps &steps = {});

    // The configuration fields. Setting a combo box's text from the program runs no rule; a
    // list-only combo box only ever takes one of its items (or nothing, for an empty or
    // unknown text). Setting VirtualGps to another value runs the VirtualGps rule before
    // setCheckValue returns. OutputMode's enabled state is that of its three buttons. A text
    // box takes a text that the program sets in a later pass of the event loop, at most one a
    // frame, and text() reads it back at once (ProgramText.h).
    QString text(Field field) const override;
    void setText(Field field, const QString &value) override;
    CheckValue checkValue(Field field) const override;
    void setCheckValue(Field field, CheckValue value) override;
    OutputMode outputMode() const override;
    void setOutputMode(OutputMode mode) override;
    bool isEnabled(Field field) const override;
    void setEnabled(Field field, bool enabled) override;
    using QWidget::isEnabled;
    using QWidget::setEnabled;

    // The two text controls that hold no field: PortName and Ctcss.
    QString text(Control control) const;
    void setText(Control control, const QString &value);

    bool isControlEnabled(Control control) const;
    void setControlEnabled(Control control, bool enabled);

    // The captions of the four push buttons (LoadDefault to Exit).
    QString buttonCaption(Control button) const;
    void setButtonCaption(Control button, const QString &caption);

    // The status line: replaced or extended by the procedures; "\r\n" starts a new line.
    QString statusText() const;
    void setStatusText(const QString &text);
    void appendStatusText(const QString &text);
    // Says a text to a screen reader without moving the focus; every status text is said.
    void announce(const QString &text);
    // Whether the status line shows the whole text in its room, wrapped as it wraps.
    bool statusTextFits(const QString &text) const;

    // VersionLabel.
    QString versionText() const override;
    void setVersionText(const QString &text) override;

    // PortName's list; the tooltip names the device behind the port.
    void appendPortName(const QString &name, const QString &toolTip = {});
    // As devices come and go: an item inserted before the item at `index` (at the end for
    // the count), or removed. PortName's text stays as the user typed or picked it.
    void insertPortName(int index, const QString &name, const QString &toolTip = {});
    void removePortName(const QString &name);
    QStringList portNames() const;

    // The widget behind a control, for focus, tests and accessibility; for OutputMode the
    // first of its buttons.
    QWidget *widget(Field field) const;
    QWidget *widget(Control control) const;

    // Load Default (the click on Command0): the factory values, and both procedure buttons
    // enabled. Whoever runs procedures decides when the buttons are enabled, through
    // defaultsLoaded(); without a receiver the window enables them at once.
    void loadDefaults();

signals:
    void readConfigClicked();  // Command1
    void writeConfigClicked(); // Command2
    void exitClicked();        // Command3
    // A close request from the window system; a receiver may ignore() the event to refuse it.
    // Without a receiver the window closes.
    void closeRequested(QCloseEvent *event);
    // Load Default is about to set the factory values: the form is still as it was.
    void loadingDefaults();
    // Load Default has set the factory values and wants both procedure buttons enabled.
    void defaultsLoaded();

protected:
    void closeEvent(QCloseEvent *event) override;
    // A new palette or theme of the desktop (ApplicationPaletteChange, which only event()
    // sees) or of the window around the form: the form takes its colours anew.
    bool event(QEvent *event) override;

private:
    // Where the pointer has been, for the hover label's look.
    enum class Hover { NotYet, OverLabel, OverBackground };

    void mapControls();
    void showNoPortHint();
    void applyLook();
    void setHover(Hover hover);
    QComboBox *comboBox(Field field) const;

    // Every control's widget, found once by its object name: the one mapping from a field
    // or a control to its widget.
    std::array<QWidget *, FieldCount> m_fieldWidgets {};
    std::array<QWidget *, ControlCount> m_controlWidgets {};
    // The widgets that only the window itself addresses.
    QButtonGroup *m_outputGroup = nullptr;
    QLabel *m_versionLabel = nullptr;   // Label17
    QLabel *m_statusLabel = nullptr;    // Label19
    HoverLabel *m_hoverLabel = nullptr; // Label20
    Announcer *m_announcer = nullptr;
    QString m_statusText; // as the procedures set it, with "\r\n" where a new line starts
    Hover m_hover = Hover::NotYet;
    bool m_applyingLook = false; // the window's own palette change while it takes its colours
};

} // namespace ve715
