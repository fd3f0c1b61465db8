/*
 * Builds a complete demo installation in one folder and returns the report its steps collected. A
 * single TDemoContext carries the folder, settings, random generator, package key and report from
 * step to step. Scale and target folder are checked before anything is written, and errors leave
 * as exceptions without removing files already made.
 */
#include "DemoIndexing.h"
#include "DemoInstallation.h"

#include "core/ConfigStore.h"
#include "core/Errors.h"

#include <QDir>
#include <QFileInfo>

QStringList CreateDemoInstallation(const QString& AFolder, TDemoSize ASize, quint32 ASeed,
                                   const std::function<void(const QString&)>& AOnStep, int AScale)
{
    TDemoContext Context;
    Context.Folder = QDir::cleanPath(QFileInfo(AFolder).absoluteFilePath());
    Context.Size = ASize;
    Context.Seed = ASeed;
    if (AScale < 1 || AScale > MaxDemoScale)
        throw EMMError(QStringLiteral("The demo scale must be from 1 to %1, not %2.").arg(MaxDemoScale).arg(AScale));
    Context.Scale = AScale;
    Context.Random.seed(ASeed);
    auto Step = [&AOnStep](const char* AName) {
        if (AOnStep)
            AOnStep(QString::fromUtf8(AName));
    };

    // Because config.db3 is written last, a run that failed before CreateConfig leaves none and
    // does not block another attempt in the same folder.
    const QString Config = Context.FilePath(QLatin1String(TConfigStore::FileName));
    if (QFileInfo::exists(Config))
        throw EFileError(QStringLiteral("\"%1\" already holds an installation (%2); it is not overwritten.")
                             .arg(Context.Folder, QLatin1String(TConfigStore::FileName)));
    if (QFileInfo(Context.Folder).exists() && !QFileInfo(Context.Folder).isDir())
        throw EFileError(QStringLiteral("\"%1\" is not a folder.").arg(Context.Folder));
    if (!QDir().mkpath(Context.Folder))
        throw EFileError(QStringLiteral("Cannot create the folder \"%1\".").arg(Context.Folder));

    Context.DefaultPackageKey = GenerateDemoKey();
    Step("Writing the books");
    // Must come before the packages, whose fragments go through the pass set here; the
    // abbreviation files are read only at the first fragment.
    PrepareTextPasses(Context);
    CreateBaseAndPackages(Context);
    CreateKeys(Context);
    CreateHelp(Context);
    CreateSynonyms(Context);
    // config.db3 comes last: it marks the folder as a complete installation.
    CreateConfig(Context);
    // Indexing reads the complete installation and records its outcome in config.db3.
    Step("Indexing");
    IndexDemoPackages(Context);
    return Context.Report;
}
