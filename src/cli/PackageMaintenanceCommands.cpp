// packages add FILE / packages delete MMID: installing and removing a package as the
// materia medica options dialog does, kept (no backup to restore: the command is its OK).
#include "cli/CommandRegistry.h"
#include "cli/OptionsCommands.h"

#include "app/PackageInstallation.h"
#include "app/PackageRemedyUpkeep.h"
#include "packages/PackageMaintenance.h"

#include <QDir>
#include <QFileInfo>

// Installs or removes one MM package from the command line. The add branch makes the path
// absolute, installs the package with the passphrase if one was piped in, shows the notices, and
// then offers the new package for indexing before printing its row. The other branch parses the
// MMID, deletes the package and reports the remedies it releases. Both reconnect the databases
// once the set of packages has changed.
QByteArray ReadPassphrase()
{
    QByteArray Passphrase = TCliContext::ReadStdin();
    const qsizetype LineEnd = Passphrase.indexOf('\n');
    // Input without a line end gives -1 and is taken whole; otherwise the first line counts, so
    // "abc\r\nrest" becomes "abc" once the carriage return goes too.
    if (LineEnd >= 0)
        Passphrase.truncate(LineEnd);
    if (Passphrase.endsWith('\r'))
        Passphrase.chop(1);
    if (Passphrase.isEmpty())
        throw EMMError(QStringLiteral("--passphrase-stdin: standard input holds no passphrase."));
    return Passphrase;
}

int RunPackagesMaintenance(TCliContext& Context)
{
    const QString Action = Context.Args.value(0);
    if (Context.Args.size() != 2)
        throw ECliUsage(QStringLiteral("packages %1 takes one argument").arg(Action));
    TLexoraEngine& Engine = Context.Engine();
    TPackageMaintenance Maintenance(Context.AppPath, Context.Config(), Engine.Keys());

    if (Action == QLatin1String("add")) {
        // The full path, as the open dialog gives it.
        const QString FileName = QDir::cleanPath(QFileInfo(Context.Args.at(1)).absoluteFilePath());
        const QByteArray Passphrase =
            Context.Flag(QStringLiteral("passphrase-stdin")) ? ReadPassphrase() : QByteArray();
        QStringList Notices;
        const int MMId = AddPackageWithKey(Engine, FileName, Passphrase, &Notices);
        for (const QString& Notice : Notices)
            Context.UI.ShowInfo(Notice);
        // Zero means no key was found, so this test comes after the notices and stops before the
        // databases are reconnected.
        if (MMId == 0)
            throw EMMError(QStringLiteral("No key is known for MM package \"%1\"; give its passphrase on standard input "
                                          "with --passphrase-stdin.")
                               .arg(FileName));
        // As the options dialog does, the new package alone is offered for indexing.
        TPackageCatalog& Packages = Engine.Packages();
        Packages.ReconnectDatabases();
        // The lambda holds a reference to Engine and is there for this one question; the handler
        // is cleared right after it.
        Packages.OnIndexMMPackage = [&Engine](int AMMId) { return Engine.Indexer().IndexMMPackage(AMMId); };
        Packages.AskToIndexPackage(MMId);
        Packages.OnIndexMMPackage = nullptr;
        for (const TPackageRow& Row : Maintenance.ReadPackageRows())
            if (Row.MMId == MMId)
                Context.Out << Row.MMId << '\t' << Row.Name << '\t' << Row.FullPath << '\t' << (Row.Indexed ? "yes" : "no")
                            << '\n';
        return 0;
    }

    bool Ok = false;
    // toInt also clears Ok for "12x" and for numbers outside the int range.
    const int MMId = Context.Args.at(1).toInt(&Ok);
    if (!Ok)
        throw ECliUsage(QStringLiteral("MMID must be a whole number, not \"%1\"").arg(Context.Args.at(1)));
    if (!Maintenance.DeleteMMPackage(MMId))
        throw EMMError(QStringLiteral("There is no MM package %1.").arg(MMId));
    ReleaseAndReportRemedies(Engine);
    Engine.Packages().ReconnectDatabases();
    return 0;
}
