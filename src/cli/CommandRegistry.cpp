#include "cli/CommandRegistry.h"

#include <QFile>
#include <algorithm>
#include <cstdio>

TCliContext::TCliContext(QString AAppPath, TConsoleUI& AUI, QStringList AArgs, QTextStream& AOut)
    : AppPath(std::move(AAppPath)), UI(AUI), Args(std::move(AArgs)), Out(AOut)
{
}

TCliContext::~TCliContext() = default;

TLexoraEngine& TCliContext::Engine()
{
    if (!FEngine)
        FEngine = std::make_unique<TLexoraEngine>(AppPath, UI);
    return *FEngine;
}

TConfigStore& TCliContext::Config()
{
    TConfigStore& Store = Engine().Config();
    if (!Store.IsConfigDatabaseOpen())
        Store.OpenConfigDatabase();
    return Store;
}

QByteArray TCliContext::ReadStdin()
{
    QFile In;
    if (!In.open(stdin, QIODevice::ReadOnly))
        throw EFileError(QStringLiteral("Standard input cannot be read."));
    return In.readAll();
}

TCommandRegistry& TCommandRegistry::Instance()
{
    static TCommandRegistry Registry;
    return Registry;
}

void TCommandRegistry::Add(TCliCommand ACommand)
{
    if (Find(ACommand.Name)) {
        std::fprintf(stderr, "lexora-cli: command \"%s\" is registered twice\n", ACommand.Name.toUtf8().constData());
        return;
    }
    FCommands.append(std::move(ACommand));
}

const TCliCommand* TCommandRegistry::Find(const QString& AName) const
{
    for (const TCliCommand& Command : FCommands)
        if (Command.Name == AName)
            return &Command;
    return nullptr;
}

QList<const TCliCommand*> TCommandRegistry::Commands() const
{
    QList<const TCliCommand*> Result;
    for (const TCliCommand& Command : FCommands)
        Result << &Command;
    std::sort(Result.begin(), Result.end(), [](const TCliCommand* A, const TCliCommand* B) { return A->Name < B->Name; });
    return Result;
}

TCliRegistration::TCliRegistration(const char* AName, const char* AUsage, const char* ASummary, int (*AHandler)(TCliContext&))
{
    TCommandRegistry::Instance().Add(
        {QString::fromUtf8(AName), QString::fromUtf8(AUsage), QString::fromUtf8(ASummary), AHandler});
}
