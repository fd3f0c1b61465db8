/*
 * Builds a main window over a test installation and reads back what was stored. Constructing the
 * fixture fills Inst.Options, SetOption edits those rows in memory, Open writes them and creates
 * engine and form, and Close destroys both. SetOption therefore has to come before the Open that
 * writes. The stored options and history are read from config.db3 on disk, so settings saved at
 * shutdown are found there after Close.
 */
#include "WindowFixture.h"

#include "app/AppFolder.h"
#include "core/ConfigSchema.h"
#include "core/SQLiteDatabase.h"

#include <QAction>
#include <QDesktopServices>
#include <QTextBrowser>
#include <QUrl>

QList<QPair<QString, QString>> WindowDesignOptionRows(bool AAutoSuggest)
{
    TMMProgramOptionsItem Options = DefaultProgramOptions();
    Options.AutoSuggest = AAutoSuggest;
    Options.MMNormalFontName = QStringLiteral("Tahoma");
    Options.MMHeadingFontName = QStringLiteral("Tahoma");
    Options.MMNormalFontSize = 10;
    Options.MMListFontSize = 0;     // the system's font
    Options.MMTabSheetFontSize = 0;
    Options.MaxSRHistoryCount = 50;
    return ProgramOptionRows(Options);
}

QStringList HelpPagesOpenedBy(const QObject& AWindow, const QStringList& AActions)
{
    // A text browser records the last URL handed to it (its setSource slot takes a QUrl).
    QTextBrowser Recorder;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &Recorder, "setSource");
    QStringList Opened;
    for (const QString& Action : AActions) {
        Control<QAction>(AWindow, Action)->trigger();
        // Read after each trigger, since the next one overwrites it; an action that opens nothing
        // repeats the previous entry.
        Opened << Recorder.source().toLocalFile();
    }
    // The handler is process-wide: left in place, it would keep file addresses from the desktop in
    // later tests.
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    return Opened;
}

TWindowFixture::TWindowFixture()
{
    Inst.Options = WindowDesignOptionRows(true);
}

TWindowFixture::~TWindowFixture()
{
    Close();
}

void TWindowFixture::SetOption(const QString& AKey, const QString& AValue)
{
    for (auto& Row : Inst.Options)
        if (Row.first == AKey) {
            Row.second = AValue;
            return;
        }
    Inst.Options.append({AKey, AValue});
}

void TWindowFixture::Open(bool AWriteConfig)
{
    if (AWriteConfig) {
        if (Inst.Packages.isEmpty())
            Inst.AddPackage(1);  // start-up connects the packages
        Inst.Write();
    }
    // The form is built on *Engine, so the engine comes first; Close before opening again.
    Engine = std::make_unique<TLexoraEngine>(Inst.Path(), UI);
    Form = std::make_unique<TMMBrowserForm>(*Engine);
}

void TWindowFixture::Show()
{
    Form->show();
    QCoreApplication::processEvents();
}

void TWindowFixture::Close()
{
    // Reverse order of Open. Resetting an empty pointer does nothing, so the destructor may follow
    // an explicit Close.
    Form.reset();
    Engine.reset();
}

QString TWindowFixture::StoredOption(const QString& AKey)
{
    TSQLiteDatabase Db;
    Db.Open(Inst.FilePath(QStringLiteral("config.db3")));
    TSQLiteQuery Query(Db, QStringLiteral("SELECT ValueStr FROM Options WHERE PropertyName=?"));
    Query.BindText(1, AKey);
    // A missing row and an empty value compare equal here.
    return Query.Next() ? Query.AsText(0) : QString();
}

QStringList TWindowFixture::StoredHistory()
{
    TSQLiteDatabase Db;
    Db.Open(Inst.FilePath(QStringLiteral("config.db3")));
    TSQLiteQuery Query(Db, QStringLiteral("SELECT ValueStr FROM SearchHistory ORDER BY SID"));
    QStringList History;
    while (Query.Next())
        History << Query.AsText(0);
    return History;
}
