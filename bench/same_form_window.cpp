// The yardstick for the window's start with its form: a plain Qt Widgets main window that
// carries the same 61 controls at the same places as the tool's form, with their item lists,
// in the form's font, under the tool's menus and above a status bar, with nothing behind them:
// no procedures, no settings, no port probe or watch, no icon, no colours of its own. What the
// tool's start costs beyond this window is what the tool does, not what its form is.
//
// The places, kinds and captions come from the editor's tables, the lists from the fields'
// and the menus from the main window's, so that the yardstick follows the form; its editable
// boxes are made as the form makes them, without the completer that setEditable() would make
// and the form does not have.
#include "SameFormWindow.h"
#include "app/MainActions.h"
#include "editor/ControlTable.h"
#include "editor/EditableBoxes.h"
#include "editor/Layout.h"
#include "editor/Look.h"
#include "fields/FieldTable.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>

namespace {

using ve715::form::Kind;

QStringList itemsOf(const char *control)
{
    for (const ve715::FieldInfo &info : ve715::fieldTable()) {
        if (info.control == QLatin1StringView(control))
            return ve715::choiceList(info.field);
    }
    return {};
}

QWidget *plainControl(QWidget *container, const char *name, const ve715::form::ControlEntry &entry,
    ve715::form::EditableBoxes &editable)
{
    const QString caption = ve715::form::captionText(entry);
    switch (entry.kind) {
    case Kind::Background:
        return new QWidget(container);
    case Kind::Frame:
        return new QGroupBox(caption, container);
    case Kind::Label:
    case Kind::StatusLine:
        return new QLabel(caption, container);
    case Kind::HoverLabel: {
        auto *label = new QLabel(caption, container);
        label->setFont(ve715::look::hoverFont());
        return label;
    }
    case Kind::TextBox:
        return new QLineEdit(container);
    case Kind::EditableList:
    case Kind::FixedList: {
        auto *box = new QComboBox(container);
        if (entry.kind == Kind::EditableList)
            editable.makeEditable(box);
        box->addItems(itemsOf(name));
        return box;
    }
    case Kind::CheckBox:
    case Kind::GreyCheckBox: {
        auto *box = new QCheckBox(caption, container);
        box->setTristate(entry.kind == Kind::GreyCheckBox);
        return box;
    }
    case Kind::Option:
        return new QRadioButton(caption, container);
    case Kind::Button:
        return new QPushButton(caption, container);
    }
    return nullptr;
}

} // namespace

int runSameFormWindow(int &argc, char **argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(ve715::form::TitleText());
    ve715::createMainActions(window);

    ve715::form::EditableBoxes editable;
    auto *form = new QWidget(&window);
    form->setFixedSize(ve715::clientSize());
    form->setFont(ve715::look::windowFont());
    for (const ve715::Placement &placement : ve715::layoutTable()) {
        QWidget *container = qstrcmp(placement.container, "window") == 0
            ? form
            : form->findChild<QWidget *>(QLatin1StringView(placement.container));
        const ve715::form::ControlEntry *entry
            = ve715::form::controlEntry(QLatin1StringView(placement.name));
        if (!container || !entry)
            qFatal("The layout table's %s has no container or no entry", placement.name);
        QWidget *control = plainControl(container, placement.name, *entry, editable);
        control->setObjectName(QLatin1StringView(placement.name));
        control->setGeometry(ve715::toPixels(placement));
    }
    window.setCentralWidget(form);
    window.layout()->setSizeConstraint(QLayout::SetFixedSize);

    QStatusBar *bar = window.statusBar();
    bar->setSizeGripEnabled(false);
    bar->addWidget(new QLabel(bar), 1);
    window.show();
    return QApplication::exec();
}
