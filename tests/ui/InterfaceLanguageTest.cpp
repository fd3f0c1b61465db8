// The window's language: picked from the options and the environment, the catalogues the build
// compiled, the window in German and French, and what a missing or damaged catalogue leaves.
#include "SearchWindowFixture.h"
#include "support/ScopedEnv.h"
#include "support/TestFiles.h"
#include "windows/compare/RemedyComparisonView.h"
#include "windows/compare/RemedyPairView.h"
#include "windows/compare/SymptomTableView.h"
#include "windows/mainwindow/AboutForm.h"
#include "windows/options/ExcludeWordsForm.h"
#include "windows/options/MMOptionsForm.h"
#include "windows/options/ProgramOptionsForm.h"
#include "windows/textviews/NewPackageDialog.h"
#include "windows/textviews/WordListForm.h"
#include "windows/shared/InterfaceLanguage.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QAbstractButton>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QSet>
#include <QTabWidget>
#include <QToolButton>
#include <QXmlStreamReader>
#include <QLocale>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

// Runs the interface language from choice to visible text: first the rules that pick a language,
// then the loading of catalogues, then real windows searched for wrong or untranslated texts. The
// installed language is shared by the whole process, so tests that change it hold a
// TLanguageScope, which puts English back when it ends. A window test creates its scope before it
// opens the window, since texts set while a window is built take the language installed at that
// moment. The last tests collect captions and accelerators from live widgets and compare them with
// the catalogue source or with each other.
const QString BuiltCatalogues = QStringLiteral(LEXORA_CATALOGUE_DIR);

// Installs a language for one test; English (no catalogue) again at its end.
class TLanguageScope {
public:
    // Installed keeps what the install call returned, not what was asked for. The two differ when
    // a catalogue cannot be loaded: asking for "de" in a folder without one gives "en". Tests that
    // need the language therefore check Installed first.
    explicit TLanguageScope(const QString& ALanguage, const QString& AFolder = BuiltCatalogues)
        : Installed(InstallInterfaceLanguage(ALanguage, AFolder))
    {
    }
    // Also runs when a failed ASSERT leaves the test early, so a later test does not start in
    // German or French.
    ~TLanguageScope() { InstallInterfaceLanguage(QStringLiteral("en"), BuiltCatalogues); }
    // A copy would bring a second destructor call, switching to English while the other scope is
    // still in use.
    TLanguageScope(const TLanguageScope&) = delete;
    TLanguageScope& operator=(const TLanguageScope&) = delete;
    const QString Installed;
};

}  // namespace

// The rows pin the order of precedence: option, then LANGUAGE, LC_ALL, LC_MESSAGES, LANG, with
// English when none of them names a supported language.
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
    // Region, encoding and modifier are dropped before the match: "de_CH@euro" gives "de". In the
    // row with LANGUAGE "it:de_AT", "it" is passed over as unsupported and "de_AT" gives "de";
    // LANG "en_US.UTF-8" matters there only because it is not the C locale, which would switch
    // LANGUAGE off.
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
        // Starting with a std::string makes each + join text; two plain char pointers could not be
        // added.
        SCOPED_TRACE(std::string(Case.Choice) + " / " + Case.Language + " / " + Case.All + " / " + Case.Messages +
                     " / " + Case.Lang);
        const QMap<QByteArray, QByteArray> Environment = {
            {"LANGUAGE", Case.Language}, {"LC_ALL", Case.All}, {"LC_MESSAGES", Case.Messages}, {"LANG", Case.Lang}};
        // The lookup is handed in as a function, so the rows never touch the real environment and
        // the machine's own locale cannot change a result. It refers to this round's map and must
        // not outlive it.
        const auto Env = [&](const char* AName) { return Environment.value(AName); };
        EXPECT_EQ(ResolveInterfaceLanguage(QLatin1String(Case.Choice), Env), QLatin1String(Case.Expected));
    }
}

// The reader takes only the folder path, so it needs neither an engine nor a window. The null
// string it gives when there is no stored choice is what ResolveInterfaceLanguage takes as "ask
// the environment".
TEST(InterfaceLanguageChoice, TheStoredChoiceIsReadBeforeTheWindow)
{
    TTestInstallation Stored;
    // The unrelated row makes sure the value is found by its option name and not by its position.
    Stored.Options = {{QStringLiteral("AutoSuggest"), QStringLiteral("TRUE")},
                      {QStringLiteral("InterfaceLanguage"), QStringLiteral("fr")}};
    Stored.WriteConfig();
    EXPECT_EQ(StoredInterfaceLanguage(Stored.Path()), QStringLiteral("fr"));
    // No configuration yet (a first start), no row (an older one), a damaged file: the system's.
    TTestInstallation Empty;
    EXPECT_EQ(StoredInterfaceLanguage(Empty.Path()), QString());
    TTestInstallation Older;
    Older.Options = {{QStringLiteral("AutoSuggest"), QStringLiteral("TRUE")}};
    Older.WriteConfig();
    EXPECT_EQ(StoredInterfaceLanguage(Older.Path()), QString());
    TTestInstallation Damaged;
    // The file exists but holds no database. Reading it must give a null string and not throw,
    // because this runs before there is a window to report an error in.
    WriteTestFile(Damaged.FilePath(QStringLiteral("config.db3")), QByteArray(4096, 'x'));
    EXPECT_EQ(StoredInterfaceLanguage(Damaged.Path()), QString());
}

TEST(InterfaceLanguageCatalogues, TheBuiltCataloguesLoad)
{
    for (const char* Language : {"de", "fr"}) {
        SCOPED_TRACE(Language);
        // Capturing has to begin before the scope is built, since loading messages are printed
        // during the install.
        testing::internal::CaptureStderr();
        // The braces matter: with round brackets this line would declare a function taking a
        // parameter called Language, and no catalogue would be installed.
        const TLanguageScope Scope{QLatin1String(Language)};
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        EXPECT_EQ(Scope.Installed, QLatin1String(Language));
        EXPECT_EQ(CurrentInterfaceLanguage(), QLatin1String(Language));
        // Only the language part of the default locale is compared, so the territory Qt picks for
        // plain "de" or "fr" does not matter.
        EXPECT_EQ(QLocale().language(), QLocale(QLatin1String(Language)).language());
        // Qt's own catalogue came along: its standard buttons speak the language too.
        EXPECT_NE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
    }
}

// Both failures must end the same way: English stays, and one line on the error stream names the
// file that could not be used.
TEST(InterfaceLanguageCatalogues, AMissingOrDamagedCatalogueLeavesEnglishAndOneLine)
{
    QTemporaryDir Folder;
    ASSERT_TRUE(Folder.isValid());
    const QString Damaged = Folder.filePath(QStringLiteral("damaged"));
    WriteTestFile(Damaged + QStringLiteral("/lexora_fr.qm"), "not a catalogue at all");
    // The folder "none" is never created. The other case has a file under the expected name with
    // unusable content, so it gets past a mere check for existence.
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
        // The line must give the full path tried, for the second case the damaged folder followed
        // by "/lexora_fr.qm".
        EXPECT_TRUE(Printed.contains(Case.Folder + QStringLiteral("/lexora_%1.qm").arg(QLatin1String(Case.Language))))
            << Printed.toStdString();
        // Not even Qt's buttons change language: the window stays English throughout.
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
    }
}

namespace {

class LocalizedHelp : public TWindowFixture {};

}  // namespace

// The language folder is tried page by page: one page with a French copy and one without are
// opened from the same window, and the missing copy must not affect the other.
TEST_F(LocalizedHelp, AFrenchStartShowsTheFrenchPageAndFallsBackToEnglish)
{
    // French main page; the tutorial exists only in English.
    WriteTestFile(Inst.FilePath(QStringLiteral("Help/mmbrowser.html")), "<html><body>Help</body></html>");
    WriteTestFile(Inst.FilePath(QStringLiteral("Help/fr/mmbrowser.html")), "<html><body>Aide</body></html>");
    WriteTestFile(Inst.FilePath(QStringLiteral("Help/mmexp1b/mmexp1b.html")), "<html><body>Intro</body></html>");
    const TLanguageScope Scope(QStringLiteral("fr"));
    ASSERT_EQ(Scope.Installed, QStringLiteral("fr"));
    Open();
    Show();
    // The result lists the pages in the order of the menu items given, so the French path has to
    // come first.
    EXPECT_EQ(HelpPagesOpenedBy(*Form, {QStringLiteral("MainHelpMenuItem"), QStringLiteral("TutorialBaseMenuItem")}),
              QStringList({Inst.Path() + QStringLiteral("/Help/fr/mmbrowser.html"),
                           Inst.Path() + QStringLiteral("/Help/mmexp1b/mmexp1b.html")}));
}

namespace {

// Only groups the tests below; the language comes from the scope each test creates, and one of
// them also runs in English and French.
class GermanWindow : public TSearchWindowFixture {};

}  // namespace

TEST_F(GermanWindow, StartedUnderAGermanLocaleItShowsGermanMenusDialogsAndResultPages)
{
    // LANG has the lowest rank of the four variables, so the other three are overridden as well.
    // Otherwise an LC_ALL set on the machine running the test would decide the language.
    const TScopedEnv Lang("LANG", QStringLiteral("de_DE.UTF-8"));
    const TScopedEnv Language("LANGUAGE", QString());
    const TScopedEnv All("LC_ALL", QString());
    const TScopedEnv Messages("LC_MESSAGES", QString());
    // As the program starts: the options name no language, so the system's is taken.
    const TLanguageScope Scope{ResolveInterfaceLanguage(QString())};
    ASSERT_EQ(Scope.Installed, QStringLiteral("de"));
    Start();

    const QList<QPair<const char*, QString>> Menus = {
        {"FileMenuItem", QStringLiteral("&Datei")}, {"SearchSettingsMenuItem", QStringLiteral("&Suche")},
        {"SynonymsMenuItem", QStringLiteral("S&ynonyme")}, {"HelpMenuItem", QStringLiteral("&Hilfe")}};
    // Controls are looked up by object name, which translation leaves alone; only the title
    // changes.
    for (const auto& [Name, Title] : Menus)
        EXPECT_EQ(Control<QMenu>(*Form, QLatin1String(Name))->title(), Title) << Name;
    const QList<QPair<const char*, QString>> Items = {
        {"ProgramOptionsMenuItem", QStringLiteral("Programmeinstellungen...")},
        {"SearchSentencesMenuItem", QStringLiteral("In Sätzen suchen")},
        {"Level1SynonymMenuItem", QStringLiteral("Stufe 1 - „echte“ Synonyme")}};
    for (const auto& [Name, Text] : Items)
        EXPECT_EQ(Control<QAction>(*Form, QLatin1String(Name))->text(), Text) << Name;

    TProgramOptionsForm Options(Form.get());
    EXPECT_EQ(Options.windowTitle(), QStringLiteral("Programmeinstellungen"));
    EXPECT_EQ(Options.GeneralGroupBox->title(), QStringLiteral(" Allgemein "));
    EXPECT_EQ(Options.LanguageCombo->itemText(0), QStringLiteral("Systemsprache"));
    EXPECT_EQ(Options.LanguageCombo->itemText(2), QStringLiteral("Deutsch"));

    Search(QStringLiteral("fear"));
    TResultPageWidget* P = Page();
    ASSERT_NE(P, nullptr);
    EXPECT_EQ(P->SortRemedyButton->toolTip(), QStringLiteral("Suchergebnisse nach Arzneinamen sortieren"));
    EXPECT_TRUE(P->StatusRecords->text().endsWith(QStringLiteral(" Treffer"))) << P->StatusRecords->text().toStdString();
    // The seconds in the German form: a decimal comma.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^ \\d+,\\d\\d Sek\\.$")).match(P->StatusTime->text()).hasMatch())
        << P->StatusTime->text().toStdString();
}

namespace {

// The English texts the German catalogue translates into something else.
QSet<QString> TranslatedSources()
{
    // This is the XML source of the catalogue, not the compiled file the program loads. A failure
    // throws, which fails the calling test instead of handing it an empty set.
    QFile File(QStringLiteral(LEXORA_GERMAN_CATALOGUE));
    if (!File.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read the German catalogue");
    QSet<QString> Sources;
    QXmlStreamReader Xml(&File);
    QString Source;
    // Within a message the source element comes before its translation, so Source still holds the
    // matching English text when the translation is read. Texts that are the same in both
    // languages are left out, because seeing them in a German window is correct. Contexts are not
    // kept: a text counts as translated if it differs in one of them.
    while (!Xml.atEnd()) {
        if (Xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        // Child elements are included because plural translations nest their forms, and the
        // default mode would report those as an error.
        if (Xml.name() == QLatin1String("source"))
            Source = Xml.readElementText(QXmlStreamReader::IncludeChildElements);
        else if (Xml.name() == QLatin1String("translation") &&
                 Xml.readElementText(QXmlStreamReader::IncludeChildElements) != Source)
            Sources.insert(Source);
    }
    // atEnd() is also true after a parse error, so without this check a broken file would look
    // like a short but complete one.
    if (Xml.hasError())
        throw std::runtime_error("the German catalogue is not well-formed: " + Xml.errorString().toStdString());
    return Sources;
}

// Every text a person reads in AWidget and its children: captions, hints, titles, headers.
QStringList ShownTexts(const QWidget& AWidget)
{
    QStringList Texts = {AWidget.windowTitle(), AWidget.toolTip()};
    // findChildren searches all levels below the widget but leaves out the widget itself. The next
    // loop adds actions attached to the widget but owned by another object; duplicates do no harm,
    // since the texts are only looked up.
    for (const QAction* Action : AWidget.findChildren<QAction*>())
        Texts << Action->text() << Action->toolTip() << Action->statusTip();
    for (const QAction* Action : AWidget.actions())
        Texts << Action->text() << Action->toolTip() << Action->statusTip();
    for (const QAbstractButton* Button : AWidget.findChildren<QAbstractButton*>())
        Texts << Button->text() << Button->toolTip();
    for (const QLabel* Label : AWidget.findChildren<QLabel*>())
        Texts << Label->text();
    for (const QGroupBox* Box : AWidget.findChildren<QGroupBox*>())
        Texts << Box->title();
    for (const QLineEdit* Edit : AWidget.findChildren<QLineEdit*>())
        Texts << Edit->placeholderText();
    for (const QTabWidget* Tabs : AWidget.findChildren<QTabWidget*>())
        for (int I = 0; I < Tabs->count(); ++I)
            Texts << Tabs->tabText(I) << Tabs->tabToolTip(I);
    for (const QMenu* Menu : AWidget.findChildren<QMenu*>())
        Texts << Menu->title();
    // Column titles live in the model, not in the header widget, so they are asked for there. A
    // header without a model has none.
    for (const QHeaderView* Header : AWidget.findChildren<QHeaderView*>())
        if (const QAbstractItemModel* Model = Header->model())
            for (int I = 0; I < Model->columnCount(); ++I)
                Texts << Model->headerData(I, Qt::Horizontal).toString();
    // Empties go so that an empty result really means no text was found, which the caller treats
    // as a failure.
    Texts.removeAll(QString());
    return Texts;
}

}  // namespace

// A text the catalogue translates but the window still shows in English was looked up under
// the wrong context, or fixed before the catalogue was installed.
TEST_F(GermanWindow, NoTranslatedTextIsLeftInEnglish)
{
    const QSet<QString> English = TranslatedSources();
    // With an empty or nearly empty set the lookups below would find nothing and the test would
    // pass without checking anything.
    ASSERT_GT(English.size(), 200);
    const TLanguageScope Scope{QStringLiteral("de")};
    ASSERT_EQ(Scope.Installed, QStringLiteral("de"));
    Start();
    // The search also supplies the result page whose record fills the symptom table below.
    Search(QStringLiteral("fear"));

    // These windows are on the stack although some have the form as parent. They are destroyed at
    // the end of the test, before the fixture's form, and so the form does not delete them a
    // second time.
    TProgramOptionsForm ProgramOptions(Form.get());
    TMMOptionsForm MMOptions(*Engine, Form.get());
    TNewPackageDialog NewPackage(Form.get());
    TExcludeWordsForm ExcludeWords(Form.get());
    TAboutForm About(Form.get());
    TRemedyComparisonView Compare(*Engine);
    Compare.ShowRemedy(1, {QStringLiteral("fear")});
    TRemedyPairView Pair(*Engine, 1, {QStringLiteral("fear")});
    TSymptomTableView Table(*Engine, {&Page()->Record()});
    TWordListForm Words(*Engine, Control<QComboBox>(*Form, "MMSearchEdit"));
    const QList<const QWidget*> Windows = {Form.get(), &ProgramOptions, &MMOptions, &NewPackage, &ExcludeWords,
                                           &About,      &Compare,        &Pair,      &Table,       &Words};
    for (const QWidget* Window : Windows) {
        const QStringList Texts = ShownTexts(*Window);
        EXPECT_FALSE(Texts.isEmpty()) << Window->metaObject()->className();
        // Whole texts are compared. A caption with a number filled in does not equal its source
        // text with the placeholder, so such captions pass unchecked.
        for (const QString& Text : Texts)
            EXPECT_FALSE(English.contains(Text)) << Window->metaObject()->className() << ": \"" << Text.toStdString() << "\"";
    }
}

namespace {

// The letter after the accelerator mark of AText, lower case; none when it has no mark.
QChar Accelerator(const QString& AText)
{
    // Stopping one short of the end keeps the look at the next character in range, so a lone mark
    // at the end is ignored. "S&ynonyme" gives y; in "A && &B" the pair is skipped and the result
    // is b.
    for (qsizetype I = 0; I + 1 < AText.size(); ++I) {
        if (AText[I] != QLatin1Char('&'))
            continue;
        if (AText[I + 1] != QLatin1Char('&'))
            return AText[I + 1].toLower();
        ++I;  // "&&" is a literal ampersand
    }
    return QChar();
}

// Accelerator letters given twice among AActions' texts, as "letter: text, text".
QStringList AcceleratorClashes(const QList<QAction*>& AActions)
{
    QMap<QChar, QStringList> Texts;
    // Hidden actions are left out because they cannot be reached by key. Texts without a mark give
    // a null letter and are skipped, or they would all clash with each other.
    for (const QAction* Action : AActions)
        if (const QChar Letter = Accelerator(Action->text()); !Letter.isNull() && Action->isVisible())
            Texts[Letter] << Action->text();
    QStringList Clashes;
    // "&Datei" and "&Drucken" would give the single entry "d: &Datei, &Drucken". The map is
    // sorted, so clashes come in letter order.
    for (auto It = Texts.cbegin(); It != Texts.cend(); ++It)
        if (It.value().size() > 1)
            Clashes << QString(It.key()) + QStringLiteral(": ") + It.value().join(QStringLiteral(", "));
    return Clashes;
}

}  // namespace

// Alt and a letter must open one menu, and within a menu choose one item, in every language.
TEST_F(GermanWindow, NoTwoMenusOrItemsShareAnAcceleratorInAnyLanguage)
{
    // The scope is created inside the loop and before Start(), so each round builds a new window
    // in its own language.
    for (const char* Language : {"en", "de", "fr"}) {
        SCOPED_TRACE(Language);
        const TLanguageScope Scope{QLatin1String(Language)};
        ASSERT_EQ(Scope.Installed, QLatin1String(Language));
        Start();
        QMenuBar* Bar = Form->menuBar();
        // Comparing with an empty list, not just testing for emptiness, makes a failure print the
        // clashing texts.
        EXPECT_EQ(AcceleratorClashes(Bar->actions()), QStringList());
        // Letters need to be unique only within one menu, so each menu is checked by itself. The
        // items of nested submenus are not visited; a submenu's own title counts among its
        // parent's items.
        for (const QAction* Top : Bar->actions()) {
            if (const QMenu* Menu = Top->menu()) {
                EXPECT_EQ(AcceleratorClashes(Menu->actions()), QStringList()) << Menu->title().toStdString();
            }
        }
        // Ends this round's window while its language is still installed, so the next Start()
        // begins afresh. Bar and the menus must not be used after this.
        Close();
    }
}
