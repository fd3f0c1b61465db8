// The synonym update's extraction: the input is the downloaded archive, extracted into an
// installation folder that holds a synonym file.
// Properties checked beside the sanitizers: nothing but "mmsynonyms.cfg" and its backup is
// written, and nothing outside the folder; a file that was installed loads as the search
// loads it; when nothing was installed, the old file is as it was.
#include "FuzzSupport.h"
#include "core/Errors.h"
#include "synonyms/SynonymFileParser.h"
#include "synonyms/SynonymParams.h"
#include "synonyms/SynonymUpdate.h"

#include <QDir>
#include <QFile>

namespace {

const QByteArray OldFile = "|Fear; [1] Dread\n";

QByteArray ReadAll(const QString& APath)
{
    QFile File(APath);
    return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* AArgc, char*** AArgv)
{
    Fuzz::InitQt(AArgc, AArgv);
    QDir(Fuzz::ScratchDir().path()).mkdir(QStringLiteral("app"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ASize)
{
    const QString Outer = Fuzz::ScratchDir().path();
    const QString App = Outer + QStringLiteral("/app");
    QDir Folder(App);
    for (const QString& Name : Folder.entryList(QDir::Files | QDir::Hidden | QDir::System))
        Folder.remove(Name);
    const QString Target = App + QStringLiteral("/mmsynonyms.cfg");
    const QString Archive = App + QStringLiteral("/mmsynonyms_temp.zip");
    Fuzz::WriteFile(Target, OldFile);
    Fuzz::WriteFile(Archive, Fuzz::Bytes(AData, ASize));

    bool Installed = false;
    try {
        Installed = TSynonymUpdate::ExtractSynonymFile(Archive, App);
    } catch (const EMMError&) {
        // refused with the parser's reason, or a file that could not be written
    }

    QStringList Allowed = {QStringLiteral("mmsynonyms.cfg"), QStringLiteral("mmsynonyms_temp.zip")};
    if (Installed)
        Allowed << QStringLiteral("mmsynonyms.cfg.bak");
    Allowed.sort();
    const QStringList Present = Folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    if (Present != Allowed)
        Fuzz::Fail("the extraction wrote other files", Present.join(QLatin1Char(' ')));
    const QStringList Beside = QDir(Outer).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    if (Beside != QStringList{QStringLiteral("app")})
        Fuzz::Fail("the extraction wrote outside the folder", Beside.join(QLatin1Char(' ')));

    if (!Installed) {
        if (ReadAll(Target) != OldFile)
            Fuzz::Fail("the old synonym file changed although nothing was installed");
        return 0;
    }
    if (ReadAll(App + QStringLiteral("/mmsynonyms.cfg.bak")) != OldFile)
        Fuzz::Fail("the backup is not the old file");
    try {
        TAdvMMSynonymParams Params;
        ParseSynonymFile(Params, App);
    } catch (const EMMError& E) {
        Fuzz::Fail("an installed synonym file does not load", E.Message());
    }
    return 0;
}
