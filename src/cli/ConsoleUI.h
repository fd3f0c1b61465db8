#pragma once
// The user-interface port of lexora-cli: messages and questions go to stderr, questions are
// answered by --yes/--no (every line of a question starts with "question: "), file choices
// come from the command. Progress shows on a terminal as one line "<task> NN%" redrawn in
// place and ending at 100% (one line per change where TERM is dumb or unset); elsewhere it is
// quiet unless --progress asks for it (then one such line per change). Ctrl-C while progress runs cancels
// the task as the progress window's terminate button does; a second Ctrl-C goes to the
// handler that was set before the task (lexora-cli's: the program ends with status 130).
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
    void ProgressSet(int APercent) override;
    bool ProgressCancelled() override;
    void ProgressEnd() override;

    // The file a command was given on its command line; empty means "cancelled".
    QString ChooseOpenFile(const QString& ACaption, const QString& AFilter) override { return OpenFileAnswer; }
    QString ChooseSaveFile(const QString& ACaption, const QString& AFilter) override { return SaveFileAnswer; }
    void ProcessEvents() override;

    QString OpenFileAnswer;
    QString SaveFileAnswer;
    // What a task that Ctrl-C cancels leaves behind, for lexora-cli's closing line
    // "info: <command> cancelled; <state>"; empty: the general text.
    QString CancelledState;
    int ErrorCount() const { return FErrorCount; }
    // True once Ctrl-C cancelled a task of this process.
    static bool Interrupted();
    // Progress lines even when stderr is not a terminal (--progress).
    void SetProgressShown(bool AShown) { FProgressShown = AShown; }

    // Writes one line (UTF-8, LF CR shown as a line break) to stderr.
    static void PrintLine(const QString& AText);

private:
    bool FAnswer;
    bool FWaiting = false;
    void ShowProgress(int APercent);
    int FLastPercent = -1;
    QString FProgressCaption;
    bool FProgressShown = false;
    bool FTerminal = false;
    bool FRedrawn = false;  // a terminal that redraws the line in place
    bool FProgressRunning = false;
    int FErrorCount = 0;
};
