#pragma once
// The user-interface port of lexora-cli: messages and questions go to stderr, questions are
// answered by --yes/--no, progress prints "NN%" lines, file choices come from the command.
#include "core/UserInterface.h"

#include <QString>

class TConsoleUI : public TUserInterface {
public:
    explicit TConsoleUI(bool AAnswer = false) : FAnswer(AAnswer) {}

    void ShowError(const QString& AMessage) override;     // "error: <text>"
    void ShowInfo(const QString& AMessage) override;      // "info: <text>"
    bool AskYesNo(const QString& AMessage) override;      // "question: <text> -> yes|no"

    bool WaitStart(const QString& AMessage) override;
    void WaitSetMsg(const QString& AMessage) override;
    bool WaitEnd() override;

    void ProgressStart(const QString& ACaption) override;
    void ProgressSet(int APercent) override;              // "NN%" when the value changes
    bool ProgressCancelled() override { return false; }
    void ProgressEnd() override;

    // The file a command was given on its command line; empty means "cancelled".
    QString ChooseOpenFile(const QString& ACaption, const QString& AFilter) override { return OpenFileAnswer; }
    QString ChooseSaveFile(const QString& ACaption, const QString& AFilter) override { return SaveFileAnswer; }
    void ProcessEvents() override;

    QString OpenFileAnswer;
    QString SaveFileAnswer;
    int ErrorCount() const { return FErrorCount; }

    // Writes one line (UTF-8, LF CR shown as a line break) to stderr.
    static void PrintLine(const QString& AText);

private:
    bool FAnswer;
    bool FWaiting = false;
    int FLastPercent = -1;
    int FErrorCount = 0;
};
