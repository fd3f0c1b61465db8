// The window's language: picked from the options and the environment, the catalogues the build
// compiled, the window in German and French, and what a missing or damaged catalogue leaves.
#include "WindowFixture.h"
#include "windows/shared/InterfaceLanguage.h"

#include <QAction>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QMap>
#include <QMenu>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QUrl>

namespace {

const QString BuiltCatalogues = QStringLiteral(LEXORA_CATALOGUE_DIR);

// Installs a language for one test; English (no catalogue) again at its end.
class TLanguageScope {
public:
    explicit TLanguageScope(const QString& ALanguage, const QString& AFolder = BuiltCatalogues)
        : Installed(InstallInterfaceLanguage(ALanguage, AFolder))
    {
    }
    ~TLanguageScope() { InstallInterfaceLanguage(QStringLiteral("en"), BuiltCatalogues); }
    TLanguageScope(const TLanguageScope&) = delete;
    TLanguageScope& operator=(const TLanguageScope&) = delete;
    const QString Installed;
};

void WriteFile(const QString& APath, const QByteArray& AData)
{
    QDir().mkpath(QFileInfo(APath).path());
    QFile File(APath);
    ASSERT_TRUE(File.open(QIODevice::WriteOnly));
    File.write(AData);
}

}  // namespace

TEST(InterfaceLanguageChoice, OptionThenEnvironmentThenEnglish)
{
    struct TCase {
        const char* Choice;
        const char* Language;  // LANGUAGE
        const char* All;       // LC_ALL
        const char* Messages;  // LC_MESSAGES
        const char* Lang;      // LANG
        const char* Expected;
    };
    const TCase Cases[] = {
        {"", "", "", "", "de_DE.UTF-8", "de"},
        {"", "", "", "", "fr_FR.UTF-8", "fr"},
        {"", "", "", "", "de_CH@euro", "de"},
        {"", "", "", "", "it_IT.UTF-8", "en"},
        {"", "", "", "", "", "en"},
        {"", "fr:de", "", "", "de_DE.UTF-8", "fr"},
        {"", "it:de_AT", "", "", "en_US.UTF-8", "de"},   // the first language we have
        {"", "de", "", "", "C", "en"},                   // the C locale ignores LANGUAGE
        {"", "de", "", "", "C.UTF-8", "en"},
        {"", "", "", "fr_CA.UTF-8", "de_DE.UTF-8", "fr"},  // LC_MESSAGES before LANG
        {"", "", "de_AT.UTF-8", "fr_FR.UTF-8", "en_US.UTF-8", "de"},  // LC_ALL before both
        {"de", "", "", "", "fr_FR.UTF-8", "de"},         // the option wins
        {"en", "", "", "", "de_DE.UTF-8", "en"},
        {"xx", "", "", "", "fr_FR.UTF-8", "fr"},         // an unknown option: the system's
        {"xx", "", "", "", "", "en"},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(std::string(Case.Choice) + " / " + Case.Language + " / " + Case.All + " / " + Case.Messages +
                     " / " + Case.Lang);
        const QMap<QByteArray, QByteArray> Environment = {
            {"LANGUAGE", Case.Language}, {"LC_ALL", Case.All}, {"LC_MESSAGES", Case.Messages}, {"LANG", Case.Lang}};
        const auto Env = [&](const char* AName) { return Environment.value(AName); };
        EXPECT_EQ(ResolveInterfaceLanguage(QLatin1String(Case.Choice), Env), QLatin1String(Case.Expected));
    }
}

TEST(InterfaceLanguageCatalogues, TheBuiltCataloguesLoad)
{
    for (const char* Language : {"de", "fr"}) {
        SCOPED_TRACE(Language);
        testing::internal::CaptureStderr();
        const TLanguageScope Scope{QLatin1String(Language)};
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        EXPECT_EQ(Scope.Installed, QLatin1String(Language));
        EXPECT_EQ(CurrentInterfaceLanguage(), QLatin1String(Language));
        EXPECT_EQ(QLocale().language(), QLocale(QLatin1String(Language)).language());
        // Qt's own catalogue came along: its standard buttons speak the language too.
        EXPECT_NE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
    }
}

TEST(InterfaceLanguageCatalogues, AMissingOrDamagedCatalogueLeavesEnglishAndOneLine)
{
    QTemporaryDir Folder;
    ASSERT_TRUE(Folder.isValid());
    const QString Damaged = Folder.filePath(QStringLiteral("damaged"));
    WriteFile(Damaged + QStringLiteral("/lexora_fr.qm"), "not a catalogue at all");
    const struct {
        const char* Name;
        QString Folder;
        const char* Language;
    } Cases[] = {{"missing", Folder.filePath(QStringLiteral("none")), "de"}, {"damaged", Damaged, "fr"}};
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        testing::internal::CaptureStderr();
        const TLanguageScope Scope(QLatin1String(Case.Language), Case.Folder);
        const QString Printed = QString::fromStdString(testing::internal::GetCapturedStderr());
        EXPECT_EQ(Scope.Installed, QStringLiteral("en"));
        EXPECT_EQ(CurrentInterfaceLanguage(), QStringLiteral("en"));
        EXPECT_EQ(Printed.count(QLatin1Char('\n')), 1) << Printed.toStdString();
        EXPECT_TRUE(Printed.contains(Case.Folder + QStringLiteral("/lexora_%1.qm").arg(QLatin1String(Case.Language))))
            << Printed.toStdString();
        // Not even Qt's buttons change language: the window stays English throughout.
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
    }
}

namespace {

class LocalizedHelp : public TWindowFixture {};

}  // namespace

TEST_F(LocalizedHelp, AFrenchStartShowsTheFrenchPageAndFallsBackToEnglish)
{
    // French main page; the tutorial exists only in English.
    WriteFile(Inst.FilePath(QStringLiteral("Help/mmbrowser.html")), "<html><body>Help</body></html>");
    WriteFile(Inst.FilePath(QStringLiteral("Help/fr/mmbrowser.html")), "<html><body>Aide</body></html>");
    WriteFile(Inst.FilePath(QStringLiteral("Help/mmexp1b/mmexp1b.html")), "<html><body>Intro</body></html>");
    const TLanguageScope Scope(QStringLiteral("fr"));
    ASSERT_EQ(Scope.Installed, QStringLiteral("fr"));
    Open();
    Show();
    QTextBrowser Recorder;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &Recorder, "setSource");
    Control<QAction>(*Form, "MainHelpMenuItem")->trigger();
    const QUrl MainHelp = Recorder.source();
    Control<QAction>(*Form, "TutorialBaseMenuItem")->trigger();
    const QUrl Tutorial = Recorder.source();
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    EXPECT_EQ(MainHelp.toLocalFile(), Inst.Path() + QStringLiteral("/Help/fr/mmbrowser.html"));
    EXPECT_EQ(Tutorial.toLocalFile(), Inst.Path() + QStringLiteral("/Help/mmexp1b/mmexp1b.html"));
}
