// Result files and exports from the window: Ctrl+S / "Save current..." / Ctrl+O through the
// file choice of the user-interface port (answered here), damaged files and cancelled
// dialogs, Alt+E into ExportSR, and the page's export button with tools/hostsim as the host.
#include "SearchWindowFixture.h"

#include "app/HostLink.h"

#include <QDir>
#include <QMenu>
#include <QEventLoop>
#include <QProcess>

namespace {

// Runs searches in a real window and follows their results out to files, exports and a host
// process, and back in again. File names are put into the user-interface port before a shortcut or
// menu action asks for them, and an empty name plays a cancelled dialog. Messages collect in the
// port's error and info lists, which tests clear between steps when they count them. Files on disk
// are then read directly to confirm what the window wrote.
class ResultFilesWindow : public TSearchWindowFixture {
protected:
    QString FilePath(const QString& AName) { return Install.Inst.FilePath(AName); }
    static QByteArray ReadFile(const QString& APath)
    {
        // A file that is missing or cannot be opened reads as empty, so a test that needs to tell
        // the two apart checks for existence first.
        QFile File(APath);
        return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray();
    }
    static void WriteFile(const QString& APath, const QByteArray& ABytes)
    {
        QFile File(APath);
        // A short write counts as a failure too. Throwing ends the whole test, whereas an ASSERT
        // in a helper would only return from the helper. An existing file is truncated, which lets
        // a test reuse one name.
        if (!File.open(QIODevice::WriteOnly) || File.write(ABytes) != ABytes.size())
            throw std::runtime_error("cannot write a test file");
    }
};

}  // namespace

TEST_F(ResultFilesWindow, SaveAndOpenRoundTripThroughTheMenu)
{
    Start();
    Search(QStringLiteral("fear"));
    TResultPageWidget* P = Page();
    ASSERT_NE(P, nullptr);
    // The page is regrouped and one unit is hidden before saving, so the file has to carry both.
    // They appear below as sortbyremedy "false" and as the negated unit number -4.
    P->SortAuthorButton->trigger();
    ClickRow(P, QStringLiteral("Hering: Guiding Symptoms / Aconitum napellus"));
    ClickLink(QStringLiteral("$#4"));
    const QStringList Lines = TreeLines(P);

    // Ctrl+S: the name chosen without extension gets ".mms".
    UI.NextSaveFile = FilePath("results");
    PressShortcut(QKeySequence(QStringLiteral("Ctrl+S")));
    ASSERT_TRUE(QFile::exists(FilePath("results.mms")));
    const QByteArray Saved = ReadFile(FilePath("results.mms"));
    EXPECT_TRUE(Saved.contains("searchstr=\"Fear (S12)\""));
    EXPECT_TRUE(Saved.contains("sortbyremedy=\"false\""));
    EXPECT_TRUE(Saved.contains("xd=\"-4\""));

    // The pages are closed first, so whatever appears after Ctrl+O can only have come from the
    // file.
    PressShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+M")));
    ASSERT_EQ(Pager()->count(), 1);
    UI.NextOpenFile = FilePath("results.mms");
    PressShortcut(QKeySequence(QStringLiteral("Ctrl+O")));
    ASSERT_EQ(TabCaptions(), (QStringList{"Materia medica", "Fear (S12)"}));
    TResultPageWidget* Opened = Page();
    EXPECT_EQ(Pager()->currentWidget(), Opened);
    EXPECT_EQ(TreeLines(Opened), Lines);
    EXPECT_TRUE(Opened->SortAuthorButton->isChecked());
    ASSERT_NE(Opened->SwitchViewButton, nullptr);  // an opened page starts in partial view
    ClickRow(Opened, QStringLiteral("Hering: Guiding Symptoms / Aconitum napellus"));
    // The hit matched units 3, 4 and 7; with 4 hidden, two delete links remain, and likewise two
    // highlighted words.
    EXPECT_EQ(Links(), (QStringList{"$#3", "$#7"}));  // the hidden unit stays hidden
    EXPECT_EQ(Highlighted(), (QStringList{"Fear", "fear"}));
    EXPECT_TRUE(UI.Errors.isEmpty()) << UI.Errors.join("; ").toStdString();
}

// A page opened again looks as it was saved: its status bar (the hits it holds, the time of
// its search) and the captions of its hits, a chapter under "Non-remedy text" included.
TEST_F(ResultFilesWindow, AnOpenedPageKeepsItsStatusAndChapterCaptions)
{
    Start();
    Search(QStringLiteral("fear"));
    TResultPageWidget* P = Page();
    ASSERT_NE(P, nullptr);
    ASSERT_TRUE(P->SortRemedyButton->isChecked());
    ClickRow(P, QStringLiteral("Arnica montana / Hering: Guiding Symptoms"));
    P->DelSRButton->trigger();
    const QStringList Lines = TreeLines(P);
    ASSERT_TRUE(Lines.contains(QStringLiteral("  Hering: Guiding Symptoms - Preface"))) << Lines.join('\n').toStdString();
    const QString Records = P->StatusRecords->text();
    const QString Time = P->StatusTime->text();
    EXPECT_EQ(Records, QStringLiteral(" 5 records"));
    ASSERT_TRUE(Time.endsWith(QStringLiteral(" sec.")));

    UI.NextSaveFile = FilePath("remedies.mms");
    PressShortcut(QKeySequence(QStringLiteral("Ctrl+S")));
    PressShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+M")));
    UI.NextOpenFile = FilePath("remedies.mms");
    PressShortcut(QKeySequence(QStringLiteral("Ctrl+O")));
    TResultPageWidget* Opened = Page();
    ASSERT_NE(Opened, nullptr);
    EXPECT_EQ(TreeLines(Opened), Lines);
    // An opened page's tree has the context menu of a searched one.
    EXPECT_EQ(Opened->SRTree->contextMenuPolicy(), Qt::CustomContextMenu);
    EXPECT_EQ(Opened->StatusRecords->text(), Records);
    EXPECT_EQ(Opened->StatusTime->text(), Time);
    ClickRow(Opened, QStringLiteral("Non-remedy text / Hering: Guiding Symptoms - Preface"));
    EXPECT_TRUE(ShownText().contains(QStringLiteral("On fear and courage."))) << ShownText().toStdString();

    // A file written without the time: the count alone.
    QByteArray Old = ReadFile(FilePath("remedies.mms"));
    Old.replace(QByteArray(" elapsedms=\"") + QByteArray::number(Opened->Record().ElapsedMs) + '"', "");
    WriteFile(FilePath("old.mms"), Old);
    UI.NextOpenFile = FilePath("old.mms");
    PressShortcut(QKeySequence(QStringLiteral("Ctrl+O")));
    EXPECT_EQ(Page()->StatusRecords->text(), Records);
    EXPECT_EQ(Page()->StatusTime->text(), QString());
    EXPECT_TRUE(UI.Errors.isEmpty()) << UI.Errors.join("; ").toStdString();
}

TEST_F(ResultFilesWindow, SaveCurrentWritesTheActivePageOnly)
{
    Start();
    Search(QStringLiteral("fear"));
    Search(QStringLiteral("anxiety"));
    // The File menu enables its Save items as it opens.
    Q_EMIT Control<QMenu>(*Form, "FileMenuItem")->aboutToShow();
    ASSERT_TRUE(Control<QAction>(*Form, "SaveSingleMMSearchMenuItem")->isEnabled());
    // The search for anxiety came last, so its page is the active one and the one expected in the
    // file.
    UI.NextSaveFile = FilePath("one.mms");
    Control<QAction>(*Form, "SaveSingleMMSearchMenuItem")->trigger();
    const QByteArray One = ReadFile(FilePath("one.mms"));
    // This counts opening tags: a closing tag has a slash after the bracket and does not match.
    EXPECT_EQ(One.count("<mmstab "), 1);
    EXPECT_TRUE(One.contains("searchstr=\"Anxiety (S12)\""));
    UI.NextSaveFile = FilePath("all.mms");
    Control<QAction>(*Form, "SaveMMSearchMenuItem")->trigger();
    EXPECT_EQ(ReadFile(FilePath("all.mms")).count("<mmstab "), 2);
}

TEST_F(ResultFilesWindow, CancelledDialogsAndDamagedFilesChangeNothingElse)
{
    Start();
    Search(QStringLiteral("fear"));
    // The file list is taken before the dialogs, so a stray file written by a cancelled save would
    // show as a difference.
    const QStringList Files = QDir(AppPath()).entryList(QDir::Files);

    // Cancelled: no file, no page, no message.
    UI.NextSaveFile.clear();
    PressShortcut(QKeySequence(QStringLiteral("Ctrl+S")));
    UI.NextOpenFile.clear();
    PressShortcut(QKeySequence(QStringLiteral("Ctrl+O")));
    EXPECT_EQ(QDir(AppPath()).entryList(QDir::Files), Files);
    EXPECT_EQ(TabCaptions(), (QStringList{"Materia medica", "Fear (S12)"}));
    EXPECT_TRUE(UI.Errors.isEmpty());

    // A file whose second tab is damaged: the error names the file; the pages made before
    // the error (the first tab's) and the earlier page stay.
    const QString Broken = FilePath("broken.mms");
    // The first tab is complete, with one group, one hit and one unit. The second has "x" where a
    // number belongs, so reading fails after a page has already been made.
    WriteFile(Broken, "<mmsearchresults><mmstab searchstr=\"first\" fullview=\"0\" triggerlevels=\"3\" "
                      "searchmatchtype=\"0\" nodc=\"true\" sortbyremedy=\"true\" sortbyrcount=\"true\">"
                      "<it fid=\"2\" isr=\"1\"><ib fid=\"2\" lid=\"1\"><ix xd=\"1\"/></ib></it></mmstab>"
                      "<mmstab searchstr=\"second\" triggerlevels=\"x\"/></mmsearchresults>");
    UI.NextOpenFile = Broken;
    PressShortcut(QKeySequence(QStringLiteral("Ctrl+O")));
    ASSERT_EQ(UI.Errors.size(), 1);
    EXPECT_TRUE(UI.Errors[0].contains(Broken)) << UI.Errors[0].toStdString();
    EXPECT_TRUE(TabCaptions().contains("Fear (S12)"));
    EXPECT_TRUE(TabCaptions().contains("first"));
    // The extra tab is the fixed "Materia medica" one. Matching counts show that the failed tab
    // left neither a widget without a record nor a record without a widget.
    EXPECT_EQ(Pager()->count(), Form->ResultPages().Pages().Count() + 1);

    // Not XML at all: no page.
    UI.Errors.clear();
    WriteFile(Broken, "this is not a result file");
    const int Count = Pager()->count();
    PressShortcut(QKeySequence(QStringLiteral("Ctrl+O")));
    ASSERT_EQ(UI.Errors.size(), 1);
    EXPECT_TRUE(UI.Errors[0].contains(Broken));
    EXPECT_EQ(Pager()->count(), Count);
}

TEST_F(ResultFilesWindow, AltEWritesTheShownHitIntoExportSR)
{
    Start();
    Search(QStringLiteral("fear"));
    // Alt+E exports the focused hit, so the expected file name and contents depend on this one
    // being in focus.
    ASSERT_EQ(Focused(Page()), "Aconitum napellus / Boericke: Materia Medica");
    PressShortcut(QKeySequence(QStringLiteral("Alt+E")));
    // The colon in the book title becomes a semicolon in the file name, and the remedy is put in
    // front of the title.
    const QString Path = FilePath("ExportSR/Aconitum napellus - Boericke; Materia Medica.html");
    ASSERT_TRUE(QFile::exists(Path));
    const QString Html = QString::fromUtf8(ReadFile(Path));
    // A quotation mark in HTML text may be written as an entity or as itself, so either form is
    // accepted.
    EXPECT_TRUE(Html.contains("Search results for &quot;Fear (S12)&quot;") || Html.contains("Search results for \"Fear (S12)\""));
    EXPECT_TRUE(Html.contains("<font color=\"white\" bgcolor=\"red\"><b>fear</b></font>"));
    ASSERT_EQ(UI.Infos.size(), 1);
    EXPECT_TRUE(UI.Infos[0].contains(Path)) << UI.Infos[0].toStdString();

    // A group focused: nothing is written, nothing is said.
    ClickRow(Page(), QStringLiteral("Calcarea carbonica"));
    PressShortcut(QKeySequence(QStringLiteral("Alt+E")));
    // One file is still there from the first export; a second would mean that the group had been
    // exported.
    EXPECT_EQ(QDir(FilePath("ExportSR")).entryList(QDir::Files).size(), 1);
    EXPECT_EQ(UI.Infos.size(), 1);
}

TEST_F(ResultFilesWindow, ExportIntoAFolderThatCannotBeWrittenGivesAClearError)
{
    Start();
    Search(QStringLiteral("fear"));
    struct TCase {
        const char* What;
        std::function<void()> Prepare;
        const char* Error;
    };
    const QString Folder = FilePath("ExportSR");
    // The cases fail at different steps: in the first the folder exists but refuses the new file,
    // in the second a plain file occupies the folder's name so the folder cannot be made.
    const TCase Cases[] = {
        // /proc/self takes no new files, whoever writes.
        {"read-only folder", [&] { ASSERT_TRUE(QFile::link(QStringLiteral("/proc/self"), Folder)); }, "Cannot write"},
        {"a file in the way", [&] { WriteFile(Folder, "x"); }, "Cannot create the folder"},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.What);
        // Removing a symbolic link deletes the link and not its target. In the first round there
        // is nothing to remove, and the result is ignored.
        QFile::remove(Folder);
        Case.Prepare();
        UI.Errors.clear();
        UI.Infos.clear();
        PressShortcut(QKeySequence(QStringLiteral("Alt+E")));
        ASSERT_EQ(UI.Errors.size(), 1);
        EXPECT_TRUE(UI.Errors[0].contains(QLatin1String(Case.Error))) << UI.Errors[0].toStdString();
        EXPECT_TRUE(UI.Errors[0].contains(Folder)) << UI.Errors[0].toStdString();
        EXPECT_TRUE(UI.Infos.isEmpty());
    }
    QFile::remove(Folder);
}

TEST_F(ResultFilesWindow, PageExportSendsTheRemediesToTheHost)
{
    SetOption("ExportWithGrades", "TRUE");
    SetOption("MMSearchSortByRemedy", "FALSE");
    Start();
    Search(QStringLiteral("fear"));
    TResultPageWidget* P = Page();
    ASSERT_NE(P, nullptr);
    ASSERT_TRUE(P->SortAuthorButton->isChecked());

    // No host yet: the host link's message, and the page is grouped by remedy all the same.
    P->ExportButton->trigger();
    // The sum accepts the message as either an error or an information, but requires exactly one.
    EXPECT_EQ(UI.Errors.size() + UI.Infos.size(), 1);
    EXPECT_TRUE(P->SortRemedyButton->isChecked());
    // Going back to author grouping means the second export has to regroup the page again;
    // otherwise the last checks would pass without it.
    P->SortAuthorButton->trigger();

    const QString HostSim = QStringLiteral(LEXORA_HOSTSIM);
    ASSERT_TRUE(QFile::exists(HostSim));
    const QString Out = FilePath("received.bin");
    QProcess Host;
    Host.start(HostSim, {"--listen", "--count", "1", "--out", Out, "--timeout", "20"});
    ASSERT_TRUE(Host.waitForStarted());
    std::optional<THostWindow> Window;
    // The host needs time to create its window, so it is looked for up to 400 times with 25 ms
    // between tries, about 10 seconds. waitForFinished serves as the pause and returns at once if
    // the host has already ended.
    for (int Try = 0; Try < 400 && !Window; ++Try) {
        Host.waitForFinished(25);
        Window = FindHostWindow();
    }
    ASSERT_TRUE(Window.has_value());

    P->ExportButton->trigger();
    ASSERT_TRUE(Host.waitForFinished(20000));
    EXPECT_EQ(Host.exitCode(), 0);
    // Acon with 3 hits gets grade 3, the others 1; "Non-remedy text" is not sent.
    EXPECT_EQ(ReadFile(Out), QByteArray("Fear (S12);1;3;2;1;4;1;\0", 24));
    EXPECT_TRUE(P->SortRemedyButton->isChecked());
    EXPECT_EQ(TreeLines(P).first(), "Aconitum napellus (3)");
}
