/*
 * Gets a package into the installation by one of two routes, building it from the user's texts or
 * taking an existing file, and then brings the window up to date. Both routes note whether the
 * window was without packages, do the work inside RunUserAction and carry the outcome out in a
 * local flag. Only after that action has ended do they choose between FirstPackageInstalled() and
 * ShowNewPackages(). The build route names its output with PackageFileFor and reports the result
 * in one message.
 */
#include "windows/mainwindow/MMBrowserFormPackages.h"

#include "app/PackageInstallation.h"
#include "windows/mainwindow/MMBrowserForm.h"
#include "packages/PackageMaintenance.h"
#include "packages/RemedyCatalogue.h"
#include "windows/mmpage/MMTreePane.h"
#include "windows/textviews/NewPackageDialog.h"
#include "windows/shared/WindowActions.h"
#include "windows/textviews/TextToolActions.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileInfo>

TMMBrowserFormPackages::TMMBrowserFormPackages(TMMBrowserForm& AForm)
    : QObject(&AForm), FForm(AForm), FNewPackageMenuItem(NewAction(this, "NewPackageMenuItem"))
{
    connect(FNewPackageMenuItem, &QAction::triggered, this, [this] { NewPackageFromFiles(); });
}

// Each run of characters other than ASCII letters and digits becomes one hyphen, and hyphens at
// either end are cut: "Café & Tea!" gives "caf-tea". A title with nothing usable falls back to
// "package".
QString TMMBrowserFormPackages::PackageFileFor(const QString& AFolder, const QString& ATitle)
{
    QString Base;
    for (const QChar Char : ATitle.toLower()) {
        if (Char.unicode() < 128 && Char.isLetterOrNumber())
            Base += Char;
        else if (!Base.endsWith(QLatin1Char('-')))
            Base += QLatin1Char('-');
    }
    while (Base.endsWith(QLatin1Char('-')))
        Base.chop(1);
    while (Base.startsWith(QLatin1Char('-')))
        Base.remove(0, 1);
    if (Base.isEmpty())
        Base = QStringLiteral("package");
    QString Path = AFolder + QLatin1Char('/') + Base + QStringLiteral(".db3");
    // Numbering starts at 2: with notes.db3 and notes-2.db3 present the result is notes-3.db3. No
    // file is created here, so the name is free only as of this call.
    for (int Number = 2; QFileInfo::exists(Path); ++Number)
        Path = AFolder + QLatin1Char('/') + Base + QStringLiteral("-%1.db3").arg(Number);
    return Path;
}

bool TMMBrowserFormPackages::NewPackageFromFiles()
{
    TNewPackageDialog Dialog(&FForm);
    TLexoraEngine& Engine = FForm.Engine();
    QStringList Names;
    FForm.RunUserAction([&] {
        for (const TRemedyEntry& Remedy : ReadInstalledRemedies(Engine.AppPath()))
            Names << Remedy.Name;
    });
    Names.sort(Qt::CaseInsensitive);
    // A preview builds a real package, under one fixed file name instead of one made from the
    // title. ARequest is a copy, so setting OutFile does not reach the caller's request, and
    // Result stays empty unless BuildPackage returns.
    Dialog.SetPreview(
        [this, &Engine](TPackageBuildRequest ARequest) {
            std::optional<TPackageBuildResult> Result;
            ARequest.OutFile = Engine.AppPath() + QStringLiteral("/preview.db3");
            FForm.RunUserAction([&] { Result = BuildPackage(ARequest, Engine.AppPath(), Engine.UI()); });
            return Result;
        },
        Names);
    if (Dialog.exec() != QDialog::Accepted)
        return false;
    return BuildAndInstall(Dialog.Request());
}

bool TMMBrowserFormPackages::BuildAndInstall(TPackageBuildRequest ARequest)
{
    TLexoraEngine& Engine = FForm.Engine();
    // Read before anything is added, because the state before the installation decides between a
    // fresh start and a refresh.
    const bool WasEmpty = FForm.NoPackages();
    bool Installed = false;
    FForm.RunUserAction([&] {
        ARequest.OutFile = PackageFileFor(Engine.AppPath(), ARequest.Title);
        const TPackageBuildResult Result = BuildPackage(ARequest, Engine.AppPath(), Engine.UI());
        QStringList Notices;
        const int MMId = AddPackageWithKey(Engine, Result.OutFile, Result.Passphrase, &Notices);
        // Set before indexing, so a package that ends up unindexed still counts as installed and
        // is still shown.
        Installed = MMId > 0;
        const bool Indexed = Installed && ConnectAndIndexPackage(Engine, MMId);
        // One whole sentence for each outcome, so a translation need not glue fragments.
        const QString Built =
            Indexed ? tr("The package \"%1\" was built from %2 text(s): %3 remedy text(s), %4 chapter(s), and indexed.")
                    : tr("The package \"%1\" was built from %2 text(s): %3 remedy text(s), %4 chapter(s); it is not "
                         "indexed yet.");
        // The first count is the sum of the other two: 12 remedy texts and 3 chapters are reported
        // as 15 texts.
        QString Report = Built.arg(QFileInfo(Result.OutFile).fileName())
                             .arg(Result.RemedyTexts + Result.Chapters)
                             .arg(Result.RemedyTexts)
                             .arg(Result.Chapters);
        if (!Result.AddedRemedies.isEmpty())
            Report += QStringLiteral("\n\r") + tr("%1 new remedy(ies) added.").arg(Result.AddedRemedies.size());
        for (const QString& Notice : Notices)
            Report += QStringLiteral("\n\r") + Notice;
        for (const QString& Note : Result.Notes.mid(0, 10))
            Report += QStringLiteral("\n\r") + Note;
        // With 13 notes, ten are listed and this line reports 3 more.
        if (Result.Notes.size() > 10)
            Report += QStringLiteral("\n\r") + tr("(%1 more notes)").arg(Result.Notes.size() - 10);
        Engine.UI().ShowInfo(Report);
        // A first book without remedy texts would leave the tree by remedy empty: the window
        // opens on the tree by title (the view is kept as an option).
        if (Installed && WasEmpty && Result.RemedyTexts == 0) {
            FForm.MMTreePane().SortLibButton()->setChecked(true);
            // ApplyProgramOptions checks SortLibButton for the value 1, so the record has to agree
            // with the button.
            Engine.Config().GlobalProgramOptionsItem.MMDisplayType = 1;
            Engine.Config().ConfigDatabase().Exec(QStringLiteral("UPDATE Options SET ValueStr='1' WHERE PropertyName='MMDisplayType'"));
        }
    });
    if (Installed)
        WasEmpty ? Q_EMIT FirstPackageInstalled() : ShowNewPackages();
    return Installed;
}

bool TMMBrowserFormPackages::AddPackageFromFile()
{
    TLexoraEngine& Engine = FForm.Engine();
    const bool WasEmpty = FForm.NoPackages();
    bool Added = false;
    FForm.RunUserAction([&] {
        const QString FileName =
            Engine.UI().ChooseOpenFile(tr("Add MM package"), QCoreApplication::translate("TPackageMaintenance", TPackageMaintenance::PackageFilter));
        // An empty name means no file was chosen; this return leaves only the lambda, and Added
        // stays false.
        if (FileName.isEmpty())
            return;
        const int MMId = AddPackageWithKey(Engine, FileName);
        Added = MMId > 0;
        if (Added)
            Engine.Packages().ReconnectDatabases();  // asks whether to index it
    });
    if (Added)
        WasEmpty ? Q_EMIT FirstPackageInstalled() : ShowNewPackages();
    return Added;
}

void TMMBrowserFormPackages::ShowNewPackages()
{
    FForm.RunUserAction([this] {
        TLexoraEngine& Engine = FForm.Engine();
        TPackageCatalog& Packages = Engine.Packages();
        // New remedies may have come with the package.
        Packages.LoadRemedyList();
        Packages.LoadLibraryList();
        Packages.LoadFragmentTitles();
        // Takes the remedy list as an argument, so it has to come after LoadRemedyList.
        Engine.TextLists().LoadAbbreviationLists(Engine.AppPath(), Packages.GlobalRemedyList);
        FForm.MMTreePane().SortRemButtonClick();
        FForm.TextTools().FillWordTree();
    });
}
