/*
 * Decides which language the window speaks, loads the translation catalogues for it, and tells the
 * rest of the program which language is in effect. A choice, stored or empty, is resolved to one
 * of the supported codes, and installing that code replaces both translators, the default locale
 * and the remembered code together. The help page lookup relies on that remembered code, so before
 * an installation it gives the English page. Installing needs the application object, because the
 * translators are registered with it.
 */
#include "windows/shared/InterfaceLanguage.h"

#include "core/ConfigStore.h"
#include "core/Errors.h"
#include "core/SQLiteDatabase.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <cstdio>
#include <memory>

namespace {

QString LanguageInEffect = QStringLiteral("en");
// The application only refers to installed translators, so these pointers must keep them alive for
// as long as they are in use.
std::unique_ptr<QTranslator> OwnCatalogue;
std::unique_ptr<QTranslator> QtCatalogue;

// The match is exact and case-sensitive: "de" passes, while "DE", "de_DE" and an empty string do
// not.
bool IsInterfaceLanguage(const QString& ACode)
{
    for (const char* Language : InterfaceLanguages)
        if (ACode == QLatin1String(Language))
            return true;
    return false;
}

// "de_DE.UTF-8@euro" -> "de".
QString LanguageOfLocaleName(const QString& AName)
{
    // Stops at the first separator of any kind, so "pt-BR" gives "pt"; a name without one is kept
    // whole, and an empty name stays empty.
    qsizetype End = 0;
    while (End < AName.size() && AName[End] != QLatin1Char('_') && AName[End] != QLatin1Char('.') &&
           AName[End] != QLatin1Char('@') && AName[End] != QLatin1Char('-'))
        ++End;
    return AName.left(End).toLower();
}

void RemoveCatalogues()
{
    for (std::unique_ptr<QTranslator>* Catalogue : {&OwnCatalogue, &QtCatalogue})
        if (*Catalogue) {
            QCoreApplication::removeTranslator(Catalogue->get());
            Catalogue->reset();
        }
}

std::unique_ptr<QTranslator> LoadCatalogue(const QString& AFileName)
{
    auto Catalogue = std::make_unique<QTranslator>();
    // The file check comes first because QTranslator::load also tries shortened forms of a name it
    // cannot find, and could otherwise load a different file.
    if (!QFileInfo(AFileName).isFile() || !Catalogue->load(AFileName)) {
        std::fprintf(stderr, "lexora: cannot load the catalogue \"%s\"; its texts stay English\n",
                     qUtf8Printable(AFileName));
        return nullptr;
    }
    QCoreApplication::installTranslator(Catalogue.get());
    return Catalogue;
}

}  // namespace

QString ResolveInterfaceLanguage(const QString& AChoice, const std::function<QByteArray(const char*)>& AEnvironment)
{
    if (IsInterfaceLanguage(AChoice))
        return AChoice;
    const auto Env = [&](const char* AName) {
        // A caller can supply its own lookup in place of the process environment; an empty
        // function means qgetenv.
        return QString::fromLocal8Bit(AEnvironment ? AEnvironment(AName) : qgetenv(AName));
    };
    // The locale of messages as the C library picks it: LC_ALL, then LC_MESSAGES, then LANG.
    QString Locale;
    // A variable that is set but empty counts as unset, so the next one is tried.
    for (const char* Name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        Locale = Env(Name);
        if (!Locale.isEmpty())
            break;
    }
    // The "C" locale means untranslated messages; LANGUAGE is then ignored, as gettext does.
    if (Locale.isEmpty() || Locale == QLatin1String("C") || Locale.startsWith(QLatin1String("C.")) ||
        Locale == QLatin1String("POSIX"))
        return QStringLiteral("en");
    // The LANGUAGE list goes before the locale. With LANGUAGE "es:fr_CA" and LANG "de_AT.UTF-8",
    // "es" is not supported, "fr_CA" becomes "fr" and is returned, and the German locale is never
    // reached.
    QStringList Candidates = Env("LANGUAGE").split(QLatin1Char(':'), Qt::SkipEmptyParts);
    Candidates << Locale;
    for (const QString& Candidate : Candidates) {
        const QString Code = LanguageOfLocaleName(Candidate);
        if (IsInterfaceLanguage(Code))
            return Code;
    }
    return QStringLiteral("en");
}

QString StoredInterfaceLanguage(const QString& AApplicationFolder)
{
    try {
        TConfigStore Config(AApplicationFolder);
        Config.OpenConfigDatabase();
        TSQLiteQuery Query(Config.ConfigDatabase(),
                           QStringLiteral("SELECT ValueStr FROM Options WHERE PropertyName = 'InterfaceLanguage'"));
        // No stored row gives an empty string, which ResolveInterfaceLanguage treats as the
        // system's choice.
        return Query.Next() ? Query.AsText(0) : QString();
    } catch (const EMMError&) {
        // The window reports a missing or damaged configuration itself, in the language chosen.
        return QString();
    }
}

QString InstallInterfaceLanguage(const QString& ALanguage, const QString& ACatalogueFolder)
{
    // Done before anything is loaded, so that a change to English, which loads nothing, also drops
    // the previous catalogues.
    RemoveCatalogues();
    QString Language = IsInterfaceLanguage(ALanguage) ? ALanguage : QStringLiteral("en");
    if (Language != QLatin1String("en")) {
        OwnCatalogue = LoadCatalogue(ACatalogueFolder + QStringLiteral("/lexora_%1.qm").arg(Language));
        // Without our catalogue the window is English, and so are Qt's standard buttons.
        if (OwnCatalogue)
            QtCatalogue = LoadCatalogue(QLibraryInfo::path(QLibraryInfo::TranslationsPath) +
                                        QStringLiteral("/qtbase_%1.qm").arg(Language));
        else
            Language = QStringLiteral("en");
    }
    // Numbers and dates the window shows follow the interface language; the system's own
    // locale is kept when it is of that language (en_GB, de_CH).
    const QLocale System = QLocale::system();
    const QLocale Chosen(Language);
    // With German chosen, a de_CH system keeps its Swiss formats, while an en_GB system gets the
    // plain "de" locale.
    QLocale::setDefault(System.language() == Chosen.language() ? System : Chosen);
    // Stored only after the fallback above, so a failed catalogue of ours also makes the help
    // pages English.
    LanguageInEffect = Language;
    return Language;
}

QString CurrentInterfaceLanguage()
{
    return LanguageInEffect;
}

QString LocalizedHelpPage(const QString& AHelpFolder, const QString& ARelativePath)
{
    if (LanguageInEffect != QLatin1String("en")) {
        const QString Localized = AHelpFolder + QLatin1Char('/') + LanguageInEffect + QLatin1Char('/') + ARelativePath;
        // Checked page by page, so a page without a translation falls back to the English one on
        // its own.
        if (QFileInfo(Localized).isFile())
            return Localized;
    }
    return AHelpFolder + QLatin1Char('/') + ARelativePath;
}
