/*
 * Plays the user from prepared queues: questions are recorded and take the next answer, and waits
 * are tracked so that a nested start or an unmatched end is refused.
 */
#include "support/ScriptedUI.h"

bool TScriptedUI::AskYesNo(const QString& AMessage)
{
    Questions << AMessage;
    if (Answers.empty())
        return DefaultAnswer;
    const bool Answer = Answers.front();
    Answers.pop_front();
    return Answer;
}

bool TScriptedUI::WaitStart(const QString&)
{
    if (WaitDepth > 0)
        return false;
    ++WaitDepth;
    ++WaitCount;
    return true;
}

bool TScriptedUI::WaitEnd()
{
    if (WaitDepth == 0)
        return false;
    --WaitDepth;
    return true;
}

bool TScriptedUI::ProgressCancelled()
{
    // The latest value decides: with a limit of 50, 49 continues and 50 cancels.
    return CancelAtProgress && !ProgressValues.isEmpty() && ProgressValues.last() >= CancelAfterPercent;
}

bool TScriptedUI::AskPassphrase(const QString& AMessage, QByteArray& APassphrase)
{
    PassphraseQuestions << AMessage;
    if (Passphrases.empty())
        return false;
    APassphrase = Passphrases.front();
    Passphrases.pop_front();
    return true;
}
