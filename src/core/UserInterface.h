#pragma once
// The one port through which the engine talks to a person. The window implements it with
// Qt dialogs, the command line with stderr and flags, tests with a scripted double.
#include <QByteArray>
#include <QString>

class TUserInterface {
public:
    virtual ~TUserInterface() = default;

    // Message boxes. Texts keep LF CR line breaks; the implementation shows them as breaks.
    virtual void ShowError(const QString& AMessage) = 0;
    virtual void ShowInfo(const QString& AMessage) = 0;
    // A warning box with Yes and No; true for Yes.
    virtual bool AskYesNo(const QString& AMessage) = 0;

    // The please-wait window: one at a time; a second WaitStart returns false.
    virtual bool WaitStart(const QString& AMessage) = 0;
    virtual void WaitSetMsg(const QString& AMessage) = 0;
    virtual bool WaitEnd() = 0;

    // Progress of a long operation with a Cancel button.
    virtual void ProgressStart(const QString& ACaption) = 0;
    virtual void ProgressSet(int APercent) = 0;
    virtual bool ProgressCancelled() = 0;
    virtual void ProgressEnd() = 0;

    // File choice; an empty result means the person cancelled.
    virtual QString ChooseOpenFile(const QString& ACaption, const QString& AFilter) = 0;
    virtual QString ChooseSaveFile(const QString& ACaption, const QString& AFilter) = 0;

    // Asks for a passphrase in a field that hides what is typed; false when the person
    // cancelled or nobody can be asked.
    virtual bool AskPassphrase(const QString& AMessage, QByteArray& APassphrase) { return false; }

    // Lets pending window events run (how Cancel reaches a long operation).
    virtual void ProcessEvents() = 0;
};

// Turns the LF CR pairs of engine messages into plain line feeds for display.
inline QString DisplayLineBreaks(QString AText)
{
    AText.replace(QStringLiteral("\n\r"), QStringLiteral("\n"));
    return AText;
}

// Opens the wait window for a scope and closes it again, also when the work fails.
class TWaitWindowGuard {
public:
    TWaitWindowGuard(TUserInterface& AUI, const QString& AMessage) : FUI(AUI), FStarted(AUI.WaitStart(AMessage)) {}
    ~TWaitWindowGuard()
    {
        if (FStarted)
            FUI.WaitEnd();
    }
    TWaitWindowGuard(const TWaitWindowGuard&) = delete;
    TWaitWindowGuard& operator=(const TWaitWindowGuard&) = delete;

private:
    TUserInterface& FUI;
    bool FStarted;
};

// The port of a program that runs without a person (generators, benchmarks): questions are
// declined, file choices cancelled, waiting and progress are silent. Messages are left to
// the subclass.
class TUnattendedUserInterface : public TUserInterface {
public:
    bool AskYesNo(const QString&) override { return false; }
    bool WaitStart(const QString&) override { return true; }
    void WaitSetMsg(const QString&) override {}
    bool WaitEnd() override { return true; }
    void ProgressStart(const QString&) override {}
    void ProgressSet(int) override {}
    bool ProgressCancelled() override { return false; }
    void ProgressEnd() override {}
    QString ChooseOpenFile(const QString&, const QString&) override { return QString(); }
    QString ChooseSaveFile(const QString&, const QString&) override { return QString(); }
    void ProcessEvents() override {}
};
