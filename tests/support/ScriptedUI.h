#pragma once
// A user-interface double for engine tests: records every message and answers every
// question from a script (default answer when the script runs out).
#include "core/UserInterface.h"

#include <QByteArray>
#include <QStringList>
#include <deque>

class TScriptedUI : public TUserInterface {
public:
    QStringList Errors;
    QStringList Infos;
    QStringList Questions;
    std::deque<bool> Answers;   // consumed front first
    bool DefaultAnswer = false;
    bool CancelAtProgress = false;  // ProgressCancelled() returns true once progress passes CancelAfterPercent
    int CancelAfterPercent = 0;
    QList<int> ProgressValues;
    int WaitDepth = 0;
    int WaitCount = 0;
    std::deque<QByteArray> Passphrases;  // answers of AskPassphrase, front first; none left: cancelled
    QStringList PassphraseQuestions;
    QString NextOpenFile;
    QString NextSaveFile;
    QStringList OpenFilters;  // the filter of each file choice, in order
    QStringList SaveFilters;

    void ShowError(const QString& AMessage) override { Errors << AMessage; }
    void ShowInfo(const QString& AMessage) override { Infos << AMessage; }
    bool AskYesNo(const QString& AMessage) override;
    bool AskPassphrase(const QString& AMessage, QByteArray& APassphrase) override;
    bool WaitStart(const QString& AMessage) override;
    void WaitSetMsg(const QString&) override {}
    bool WaitEnd() override;
    void ProgressStart(const QString&) override { ProgressValues.clear(); }
    void ProgressSet(int APercent) override { ProgressValues << APercent; }
    bool ProgressCancelled() override;
    void ProgressEnd() override {}
    QString ChooseOpenFile(const QString&, const QString& AFilter) override
    {
        OpenFilters << AFilter;
        return NextOpenFile;
    }
    QString ChooseSaveFile(const QString&, const QString& AFilter) override
    {
        SaveFilters << AFilter;
        return NextSaveFile;
    }
    void ProcessEvents() override {}
};
