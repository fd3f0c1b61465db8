#pragma once
// A main window over a tiny installation whose config.db3 holds the design options; the
// scripted user interface records every message, so no test waits on a modal box.
#include "app/LexoraEngine.h"
#include "windows/mainwindow/MMBrowserForm.h"
#include "support/ScriptedUI.h"
#include "support/TestInstallation.h"

#include <QCoreApplication>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>

// The control of AWindow named AName: its design name, which is also its object name. A
// name the window lacks throws, so the test fails there instead of on a null pointer.
template <class T>
T* Control(const QObject& AWindow, const QString& AName)
{
    T* Found = AWindow.findChild<T*>(AName);
    if (!Found)
        throw std::logic_error("the window has no control named " + AName.toStdString());
    return Found;
}

// The window design's options as an installation stores them: a new installation's defaults
// with the design's fonts and history length.
QList<QPair<QString, QString>> WindowDesignOptionRows(bool AAutoSuggest);

// The files the Help menu items AActions of AWindow open, in order: each is handed to the
// desktop as a file address, which a text browser records instead of a help program.
QStringList HelpPagesOpenedBy(const QObject& AWindow, const QStringList& AActions);

class TWindowFixture : public ::testing::Test {
protected:
    TWindowFixture();
    ~TWindowFixture() override;

    // Sets option AKey (replacing the design row).
    void SetOption(const QString& AKey, const QString& AValue);
    // Writes the installation (unless AWriteConfig is false; a package 1 when the test has
    // none) and creates the window.
    void Open(bool AWriteConfig = true);
    // Shows the window and runs the messages it posted to itself.
    void Show();
    // Destroys window and engine (shutdown saves the settings).
    void Close();
    // ValueStr of an Options row, read through a connection of its own.
    QString StoredOption(const QString& AKey);
    QStringList StoredHistory();

    TTestInstallation Inst;
    TScriptedUI UI;
    std::unique_ptr<TLexoraEngine> Engine;
    std::unique_ptr<TMMBrowserForm> Form;
};
