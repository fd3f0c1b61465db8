// packages build OUT.db3 --title TITLE [...] SOURCE...: a package from the user's own text
// files, optionally installed and indexed at once.
#include "cli/CommandRegistry.h"
#include "cli/OptionsCommands.h"

#include "app/InstalledPackages.h"
#include "app/PackageInstallation.h"
#include "packages/PackageBuilder.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>

namespace {

QJsonArray JsonStrings(const QStringList& AList)
{
    QJsonArray Array;
    for (const QString& Text : AList)
        Array.append(Text);
    return Array;
}

// Used for the preview only. A remedy text has its FragId shown as "remid"; a chapter has neither
// id nor abbreviation and carries the word "chapter" as its remedy. The JSON after a real build is
// different: there "remedy" is true or false and "fragid" is present for every text.
QJsonObject JsonText(const TBuiltText& AText)
{
    QJsonObject Json{{QStringLiteral("file"), AText.File}, {QStringLiteral("title"), AText.Title}, {QStringLiteral("rule"), AText.Rule}};
    if (AText.Remedy) {
        Json.insert(QStringLiteral("remid"), AText.FragId);
        Json.insert(QStringLiteral("remedy"), AText.RemedyName);
        Json.insert(QStringLiteral("abbreviation"), AText.Abbreviation);
    } else {
        Json.insert(QStringLiteral("remedy"), QStringLiteral("chapter"));
    }
    return Json;
}

// --dry-run: every text with its remedy and the rule that found it, or "chapter" and why.
int PrintBuildPreview(TCliContext& Context, const TPackageBuildResult& AResult)
{
    // JSON puts the notes inside the document, whereas the text form below sends them through the
    // UI, so that standard output holds nothing but one row per text.
    if (Context.Json()) {
        QJsonArray Texts;
        for (const TBuiltText& Text : AResult.Texts)
            Texts.append(JsonText(Text));
        QJsonArray Added;
        for (const TRemedyEntry& Remedy : AResult.AddedRemedies)
            Added.append(QJsonObject{{QStringLiteral("remid"), Remedy.RemId},
                                     {QStringLiteral("name"), Remedy.Name},
                                     {QStringLiteral("abbreviation"), Remedy.Abbreviation}});
        Context.PrintJson(QJsonObject{{QStringLiteral("texts"), Texts},
                                      {QStringLiteral("remedy_texts"), AResult.RemedyTexts},
                                      {QStringLiteral("chapters"), AResult.Chapters},
                                      {QStringLiteral("added_remedies"), Added},
                                      {QStringLiteral("notes"), JsonStrings(AResult.Notes)}});
        return 0;
    }
    for (const QString& Note : AResult.Notes)
        Context.UI.ShowInfo(Note);
    for (const TBuiltText& Text : AResult.Texts)
        Context.Out << Text.File << '\t' << Text.Title << '\t' << (Text.Remedy ? Text.RemedyName : QStringLiteral("chapter"))
                    << '\t' << Text.Rule << '\n';
    return 0;
}

}  // namespace

int RunPackagesBuild(TCliContext& Context)
{
    // "build" is still the first argument, so the smallest valid call has three: build, the output
    // file and one source.
    if (Context.Args.size() < 3)
        throw ECliUsage(QStringLiteral("packages build takes OUT.db3 and at least one SOURCE"));
    // A title of blanks counts as missing, but the trimming serves this test only: the request
    // gets the title as typed.
    if (Context.Value(QStringLiteral("title")).trimmed().isEmpty())
        throw ECliUsage(QStringLiteral("packages build needs --title"));

    TPackageBuildRequest Request;
    // Made absolute from the current directory and cleaned, so "a/../b.db3" becomes the full path
    // of b.db3. The check for installed packages and the build both get this one form.
    Request.OutFile = QDir::cleanPath(QFileInfo(Context.Args.at(1)).absoluteFilePath());
    Request.Title = Context.Value(QStringLiteral("title"));
    Request.Author = Context.Value(QStringLiteral("author"));
    // Without the option the request keeps its own default year; the same holds for the size limit
    // below.
    if (Context.Flag(QStringLiteral("year")))
        Request.Year = IntArgument(Context.Value(QStringLiteral("year")), "--year");
    Request.Sources = Context.Args.mid(2);
    Request.Force = Context.Flag(QStringLiteral("force"));
    Request.SkipBad = Context.Flag(QStringLiteral("skip-bad"));
    Request.AddRemedies = Context.Flag(QStringLiteral("add-remedies"));
    Request.DryRun = Context.Flag(QStringLiteral("dry-run"));
    if (Context.Flag(QStringLiteral("max-file-size"))) {
        const int Megabytes = IntArgument(Context.Value(QStringLiteral("max-file-size")), "--max-file-size");
        if (Megabytes < 1)
            throw ECliUsage(QStringLiteral("--max-file-size takes a number of megabytes, 1 or more"));
        // Widened before multiplying: 2048 megabytes are 2147483648 bytes, one more than a 32-bit
        // int can hold.
        Request.MaxFileSize = static_cast<qint64>(Megabytes) * 1024 * 1024;
    }
    const bool Install = Context.Flag(QStringLiteral("install"));
    // Checked before the passphrase is read, so a refused combination does not wait for standard
    // input.
    if (Request.DryRun && (Install || Context.Flag(QStringLiteral("passphrase-stdin"))))
        throw ECliUsage(QStringLiteral("--dry-run writes nothing: it takes neither --install nor --passphrase-stdin"));
    if (Context.Flag(QStringLiteral("passphrase-stdin")))
        Request.Passphrase = ReadPassphrase();

    TLexoraEngine& Engine = Context.Engine();
    // Only --force lets the build replace an existing file, so only then could it hit a package in
    // use. The check has to come before BuildPackage, which does the writing.
    if (Request.Force)
        CheckNotAnInstalledPackage(Engine, Request.OutFile);
    const TPackageBuildResult Result = BuildPackage(Request, Context.AppPath, Context.UI);
    // A dry run leaves here, before keys are reloaded or a package is added; its result is only
    // printed.
    if (Request.DryRun)
        return PrintBuildPreview(Context, Result);
    for (const QString& Note : Result.Notes)
        Context.UI.ShowInfo(Note);
    for (const TRemedyEntry& Remedy : Result.AddedRemedies)
        Context.UI.ShowInfo(QStringLiteral("new remedy %1 \"%2\" (%3) added to base.db3").arg(Remedy.RemId).arg(Remedy.Name, Remedy.Abbreviation));
    if (!Result.Unmatched.isEmpty())
        Context.UI.ShowInfo(QStringLiteral("%1 text(s) name no remedy of base.db3 and are chapters: %2")
                                .arg(Result.Unmatched.size())
                                .arg(Result.Unmatched.join(QStringLiteral("; "))));
    // The build stored the package's key in mmkeys.cfg.
    Engine.Keys().Load(Context.AppPath);

    // Without --install these stay 0 and false, and neither is printed.
    int MMId = 0;
    bool Indexed = false;
    if (Install) {
        QStringList Notices;
        // Takes the passphrase from the result, not from the request, because the request has none
        // when --passphrase-stdin was not given. The keys were reloaded just above, so the engine
        // already knows what the build stored.
        MMId = AddPackageWithKey(Engine, Result.OutFile, Result.Passphrase, &Notices);
        for (const QString& Notice : Notices)
            Context.UI.ShowInfo(Notice);
        // A false result does not take the package out again: its MMID is still reported, with
        // "not indexed" and exit status 1.
        Indexed = ConnectAndIndexPackage(Engine, MMId);
    }
    if (Context.Json()) {
        QJsonObject Json{{QStringLiteral("file"), Result.OutFile},
                         {QStringLiteral("remedy_texts"), Result.RemedyTexts},
                         {QStringLiteral("chapters"), Result.Chapters},
                         {QStringLiteral("unmatched"), JsonStrings(Result.Unmatched)},
                         {QStringLiteral("notes"), JsonStrings(Result.Notes)}};
        QJsonArray Added;
        for (const TRemedyEntry& Remedy : Result.AddedRemedies)
            Added.append(QJsonObject{{QStringLiteral("remid"), Remedy.RemId},
                                     {QStringLiteral("name"), Remedy.Name},
                                     {QStringLiteral("abbreviation"), Remedy.Abbreviation}});
        Json.insert(QStringLiteral("added_remedies"), Added);
        QJsonArray Texts;
        for (const TBuiltText& Text : Result.Texts)
            Texts.append(QJsonObject{{QStringLiteral("file"), Text.File},
                                     {QStringLiteral("title"), Text.Title},
                                     {QStringLiteral("fragid"), Text.FragId},
                                     {QStringLiteral("remedy"), Text.Remedy},
                                     {QStringLiteral("rule"), Text.Rule}});
        Json.insert(QStringLiteral("texts"), Texts);
        // Both keys are left out when nothing was installed, so a reader of the JSON must test for
        // them rather than expect an MMID of 0.
        if (Install) {
            Json.insert(QStringLiteral("mmid"), MMId);
            Json.insert(QStringLiteral("indexed"), Indexed);
        }
        Context.PrintJson(Json);
    } else {
        Context.Out << Result.OutFile << '\t' << Result.RemedyTexts << " remedy texts\t" << Result.Chapters << " chapters";
        if (Install)
            Context.Out << "\tMMID " << MMId << '\t' << (Indexed ? "indexed" : "not indexed");
        Context.Out << '\n';
    }
    // Reads as (Install && !Indexed) ? 1 : 0: a build without --install ends with 0 although
    // Indexed is false.
    return Install && !Indexed ? 1 : 0;
}
