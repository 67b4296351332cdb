#pragma once

#include "procedures/ProcedureView.h"

#include <QList>
#include <QStringList>

#include <utility>

// A ProcedureView in memory, as the form starts: empty status line and PortName, "Read
// Config" on the first button, both buttons enabled. It answers every question with
// `answer` and keeps what it was asked.
class MemoryView final : public ve715::ProcedureView {
public:
    QString statusText() const override { return status; }
    void setStatusText(const QString &text) override { status = text; }
    void appendStatusText(const QString &text) override { status += text; }

    QString portName() const override { return port; }
    void setPortName(const QString &name) override { port = name; }
    void addPortName(const QString &name, const QString &device) override
    {
        portList.append({ name, device });
    }

    QString buttonCaption(ve715::ProcedureButton button) const override
    {
        return captions[index(button)];
    }
    void setButtonCaption(ve715::ProcedureButton button, const QString &caption) override
    {
        captions[index(button)] = caption;
    }
    bool isButtonEnabled(ve715::ProcedureButton button) const override
    {
        return enabled[index(button)];
    }
    void setButtonEnabled(ve715::ProcedureButton button, bool on) override
    {
        enabled[index(button)] = on;
    }

    bool askYesNo(const QString &question) override
    {
        questions << question;
        return answer;
    }

    void showProgress(int done, int total) override { progress = { done, total }; }

    QString status;
    QString port;
    QList<std::pair<QString, QString>> portList; // name and device
    QString captions[2] = { QStringLiteral("Read Config"), QStringLiteral("Write Config") };
    bool enabled[2] = { true, true };
    bool answer = false;
    QStringList questions;
    std::pair<int, int> progress;

private:
    static int index(ve715::ProcedureButton button) { return int(button); }
};
