// What a new user meets in the first minutes, driven as the user does: the delete link of a
// unit (outside the highlight, left out of a copy), the result files in the open dialog, the search box and its history, the end of the
// program by a signal, a history shared with the command line, the text pane after a search
// without hits or the materia medica options, dark and light palettes, and the balloon under
// a modal dialog.
#include "ModalDialogDriver.h"
#include "SearchWindowFixture.h"

#include "windows/mainwindow/AboutForm.h"
#include "windows/mainwindow/GuiUserInterface.h"
#include "windows/shared/LexoraIcons.h"
#include "core/ConfigStore.h"
#include "windows/options/MMOptionsForm.h"
#include "search/SearchHistory.h"

#include <QAbstractItemView>
#include <QDir>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHash>
#include <QPainter>
#include <QPalette>
#include <QPushButton>
#include <cmath>
#include <csignal>
#include <functional>
#include <unistd.h>

namespace {

// Relative luminance and contrast ratio of two colours (WCAG).
double Luminance(const QColor& AColour)
{
    const auto Channel = [](double C) { return C <= 0.03928 ? C / 12.92 : std::pow((C + 0.055) / 1.055, 2.4); };
    return 0.2126 * Channel(AColour.redF()) + 0.7152 * Channel(AColour.greenF()) + 0.0722 * Channel(AColour.blueF());
}
double Contrast(const QColor& A, const QColor& B)
{
    const double La = Luminance(A), Lb = Luminance(B);
    return (std::max(La, Lb) + 0.05) / (std::min(La, Lb) + 0.05);
}

QPalette DarkPalette()
{
    QPalette Dark;
    Dark.setColor(QPalette::Window, QColor(0x2d, 0x2d, 0x2d));
    Dark.setColor(QPalette::WindowText, QColor(0xee, 0xee, 0xee));
    Dark.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
    Dark.setColor(QPalette::AlternateBase, QColor(0x35, 0x35, 0x35));
    Dark.setColor(QPalette::Text, QColor(0xee, 0xee, 0xee));
    Dark.setColor(QPalette::Button, QColor(0x35, 0x35, 0x35));
    Dark.setColor(QPalette::ButtonText, QColor(0xee, 0xee, 0xee));
    Dark.setColor(QPalette::ToolTipBase, QColor(0x40, 0x40, 0x40));
    Dark.setColor(QPalette::ToolTipText, QColor(0xf0, 0xf0, 0xf0));
    return Dark;
}

class WindowFirstUse : public TSearchWindowFixture {
protected:
    ~WindowFirstUse() override { QApplication::setPalette(FOriginalPalette); }

    QString FilePath(const QString& AName) { return Install.Inst.FilePath(AName); }
    TMMTextView* TextView() { return Control<TMMTextView>(*Form, "MMText"); }
    TSearchBalloon* Balloon() { return Form->findChild<TSearchToolBar*>()->Balloon(); }
    QStringList StoredHistory()
    {
        TConfigStore Config(AppPath());
        Config.OpenConfigDatabase();
        QStringList History;
        Config.LoadSearchHistory(History);
        return History;
    }
    QString StoredOption(const QString& AKey)
    {
        TSQLiteDatabase Db;
        Db.Open(FilePath(QStringLiteral("config.db3")));
        TSQLiteQuery Query(Db, QStringLiteral("SELECT ValueStr FROM Options WHERE PropertyName=?"));
        Query.BindText(1, AKey);
        return Query.Next() ? Query.AsText(0) : QString();
    }
    // Lets events run until ADone holds (at most five seconds).
    static bool WaitFor(const std::function<bool()>& ADone)
    {
        QElapsedTimer Timer;
        Timer.start();
        while (!ADone() && Timer.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return ADone();
    }

    // Each delete link of the shown page as "<target> | <text before it in its block> | <text
    // after it in its block>": a link drawn at the start of its own unit has nothing before it.
    QStringList DeleteLinkBlocks()
    {
        QStringList Lines;
        for (QTextBlock Block = TextView()->document()->begin(); Block.isValid(); Block = Block.next()) {
            QString Target;
            int Start = -1, End = -1;
            for (auto It = Block.begin(); !It.atEnd(); ++It) {
                const QString Href = It.fragment().charFormat().anchorHref();
                if (!Href.startsWith(QLatin1String("$#")))
                    continue;
                if (Target.isEmpty()) {
                    Target = Href;
                    Start = It.fragment().position() - Block.position();
                }
                if (Href == Target)
                    End = It.fragment().position() + It.fragment().length() - Block.position();
            }
            if (Target.isEmpty())
                continue;
            const auto Clean = [](QString AText) {
                return AText.remove(QChar::ObjectReplacementCharacter).replace(QChar::Nbsp, QLatin1Char(' ')).simplified();
            };
            Lines << Target + QStringLiteral(" | ") + Clean(Block.text().left(Start)) + QStringLiteral(" | ") +
                         Clean(Block.text().mid(End));
        }
        return Lines;
    }
    // A mouse click on the delete link ATarget where the view draws it.
    void ClickDeleteLink(const QString& ATarget)
    {
        for (QTextBlock Block = TextView()->document()->begin(); Block.isValid(); Block = Block.next())
            for (auto It = Block.begin(); !It.atEnd(); ++It) {
                if (It.fragment().charFormat().anchorHref() != ATarget)
                    continue;
                QTextCursor Cursor(TextView()->document());
                Cursor.setPosition(It.fragment().position());
                const QRect Before = TextView()->cursorRect(Cursor);
                Cursor.setPosition(It.fragment().position() + 1);
                const QRect After = TextView()->cursorRect(Cursor);
                const QPoint At((Before.left() + After.left()) / 2, Before.center().y());
                ASSERT_EQ(TextView()->anchorAt(At), ATarget);
                QWidget* Viewport = TextView()->viewport();
                QMouseEvent Press(QEvent::MouseButtonPress, At, Viewport->mapToGlobal(At), Qt::LeftButton, Qt::LeftButton, {});
                QApplication::sendEvent(Viewport, &Press);
                QMouseEvent Release(QEvent::MouseButtonRelease, At, Viewport->mapToGlobal(At), Qt::LeftButton,
                                    Qt::NoButton, {});
                QApplication::sendEvent(Viewport, &Release);
                QCoreApplication::processEvents();
                return;
            }
        FAIL() << "no link " << ATarget.toStdString();
    }

    QPalette FOriginalPalette = QApplication::palette();
};

}  // namespace

TEST_F(WindowFirstUse, EachDeleteLinkStartsItsOwnUnitAndHidesExactlyThatUnit)
{
    Start();
    Search(QStringLiteral("fear"));
    TResultPageWidget* P = Page();
    ASSERT_NE(P, nullptr);
    P->SortAuthorButton->trigger();
    ClickRow(P, QStringLiteral("Hering: Guiding Symptoms / Aconitum napellus"));
    const QStringList Blocks = DeleteLinkBlocks();
    ASSERT_EQ(Blocks.size(), 3) << Blocks.join('\n').toStdString();
    const QStringList Units = {"Fear of death.", "Anxiety with fear.", "Headache from fear."};
    QStringList Targets;
    for (int I = 0; I < Blocks.size(); ++I) {
        const QStringList Parts = Blocks[I].split(QStringLiteral(" | "));
        Targets << Parts[0];
        EXPECT_EQ(Parts[1], QString()) << Blocks[I].toStdString();  // nothing of the unit before
        EXPECT_EQ(Parts[2], Units[I]) << Blocks[I].toStdString();
    }

    // The highlight of "Fear", the first word of the first unit, leaves its × unpainted.
    for (QTextBlock Block = TextView()->document()->begin(); Block.isValid(); Block = Block.next())
        for (auto It = Block.begin(); !It.atEnd(); ++It)
            if (It.fragment().charFormat().anchorHref().startsWith(QLatin1String("$#"))) {
                EXPECT_EQ(It.fragment().charFormat().background().style(), Qt::NoBrush) << Block.text().toStdString();
            }

    // Copying the page gives its text without the ×s.
    QApplication::clipboard()->clear();
    TextView()->selectAll();
    PressKey(TextView(), Qt::Key_C, Qt::ControlModifier, QStringLiteral("c"));
    const QString Copied = QApplication::clipboard()->text();
    EXPECT_FALSE(Copied.contains(QChar::ObjectReplacementCharacter));
    for (const QString& Unit : Units)
        EXPECT_TRUE(Copied.contains(QLatin1Char('\n') + Unit)) << Copied.toStdString();

    // The × beside "Anxiety with fear." hides that unit, and only that one.
    ClickDeleteLink(Targets[1]);
    const QString Shown = ShownText();
    EXPECT_FALSE(Shown.contains(QStringLiteral("Anxiety with fear."))) << Shown.toStdString();
    EXPECT_TRUE(Shown.contains(QStringLiteral("Fear of death.")));
    EXPECT_TRUE(Shown.contains(QStringLiteral("Headache from fear.")));
    EXPECT_EQ(Links(), (QStringList{Targets[0], Targets[2]}));
    EXPECT_TRUE(UI.Errors.isEmpty()) << UI.Errors.join("; ").toStdString();
}

TEST(QtFileFilterTest, PairFiltersBecomeQtFilters)
{
    const struct {
        const char* Given;
        const char* Shown;
    } Cases[] = {
        {"*.mms|*.mms", "*.mms (*.mms)"},
        {"MM search results|*.mms", "MM search results (*.mms)"},
        {"Pages|*.htm;*.html|All files|*", "Pages (*.htm *.html);;All files (*)"},
        {"MM search results (*.mms)", "MM search results (*.mms)"},
        {"MM package (*.db3)|*.db3", "MM package (*.db3)"},
    };
    for (const auto& Case : Cases)
        EXPECT_EQ(QtFileFilter(QLatin1String(Case.Given)), QLatin1String(Case.Shown)) << Case.Given;
}

TEST_F(WindowFirstUse, ASavedResultFileIsListedInTheOpenDialog)
{
    Start();
    Search(QStringLiteral("fear"));
    UI.NextSaveFile = FilePath("res1.mms");
    PressShortcut(QKeySequence(QStringLiteral("Ctrl+S")));
    ASSERT_TRUE(QFile::exists(FilePath("res1.mms")));
    UI.NextOpenFile.clear();  // Ctrl+O, cancelled: what the dialog is given
    PressShortcut(QKeySequence(QStringLiteral("Ctrl+O")));
    ASSERT_EQ(UI.OpenFilters.size(), 1);
    ASSERT_EQ(UI.SaveFilters.size(), 1);
    EXPECT_EQ(UI.SaveFilters.first(), UI.OpenFilters.first());

    // The window's own file dialog with that filter, in the folder of the file.
    TGuiUserInterface Gui;
    Gui.SetFileFolder(AppPath());
    QStringList Listed;
    DriveModal<QFileDialog>([&] { Gui.ChooseOpenFile(QStringLiteral("Open MM search results"), UI.OpenFilters.first()); },
                            [&](QFileDialog& ADialog) {
                                auto* Model = ADialog.findChild<QFileSystemModel*>();
                                ASSERT_NE(Model, nullptr);
                                const auto Names = [&] {
                                    QStringList Names;
                                    const QModelIndex Folder = Model->index(AppPath());
                                    for (int Row = 0; Row < Model->rowCount(Folder); ++Row)
                                        Names << Model->index(Row, 0, Folder).data().toString();
                                    return Names;
                                };
                                // The folder is read in the background; its other files come with it.
                                WaitFor([&] { return Names().contains(QStringLiteral("res1.mms")); });
                                Listed = Names();
                                ADialog.reject();
                            });
    EXPECT_TRUE(Listed.contains(QStringLiteral("res1.mms"))) << Listed.join(", ").toStdString();
    EXPECT_FALSE(Listed.contains(QStringLiteral("config.db3"))) << Listed.join(", ").toStdString();
}

TEST_F(WindowFirstUse, TypingAPrefixOfAnEarlierSearchSearchesWhatWasTyped)
{
    Start();
    Search(QStringLiteral("anxiety"));
    ASSERT_EQ(HistoryItems(), QStringList{"Anxiety"});

    QComboBox* Box = Control<QComboBox>(*Form, "MMSearchEdit");
    Box->setFocus();
    Box->lineEdit()->selectAll();
    PressKey(Box, Qt::Key_Backspace);
    for (const QChar C : QStringLiteral("anx"))
        PressKey(Box, C.toUpper().unicode(), {}, QString(C));
    // Nothing is completed inline: the box holds what was typed, nothing selected after it.
    EXPECT_EQ(Box->lineEdit()->text(), QStringLiteral("anx"));
    EXPECT_FALSE(Box->lineEdit()->hasSelectedText());
    PressKey(Box, Qt::Key_Return);

    EXPECT_EQ(TabCaptions().value(1), QStringLiteral("Anx (S12)"));
    EXPECT_EQ(Box->currentText(), QStringLiteral("Anx"));
    // The typed search found hits and went to the top; the earlier one is still offered.
    EXPECT_EQ(HistoryItems(), (QStringList{"Anx", "Anxiety"}));
}

TEST_F(WindowFirstUse, SigtermClosesTheWindowLikeExitAndKeepsHistoryAndSettings)
{
    Start();
    Search(QStringLiteral("fear"));
    Control<QAction>(*Form, "DCButton")->trigger();  // a setting of this session
    ASSERT_EQ(StoredOption(QStringLiteral("MMSearchUseDiacritics")), QStringLiteral("FALSE"));
    // The signal comes (a logout) while the about box is up: the box and the window close.
    DriveModal<TAboutForm>([&] { Control<QAction>(*Form, "AboutMenuItem")->trigger(); },
                           [&](TAboutForm&) {
                               ::kill(::getpid(), SIGTERM);
                               WaitFor([&] { return !Form->isVisible(); });
                           });
    EXPECT_FALSE(Form->isVisible());
    Close();  // what the program's end does once its last window closed
    EXPECT_EQ(StoredHistory(), QStringList{"Fear"});
    EXPECT_EQ(StoredOption(QStringLiteral("MMSearchUseDiacritics")), QStringLiteral("TRUE"));
}

TEST_F(WindowFirstUse, CommandLineSearchesStoredWhileTheWindowRunsSurviveItsClose)
{
    Start();
    Search(QStringLiteral("fear"));
    // Five "lexora-cli search --history" runs while the window is open.
    for (const char* Query : {"cli 1", "cli 2", "cli 3", "cli 4", "cli 5"}) {
        TConfigStore Cli(AppPath());
        Cli.OpenConfigDatabase();
        QStringList History;
        Cli.LoadSearchHistory(History);
        QString BoxText;
        AddToSearchHistory(History, BoxText, QLatin1String(Query), 50);
        ASSERT_TRUE(Cli.SaveSearchHistory(History));
    }
    Search(QStringLiteral("anxiety"));
    Close();
    EXPECT_EQ(StoredHistory(), (QStringList{"Anxiety", "Fear", "cli 5", "cli 4", "cli 3", "cli 2", "cli 1"}));

    // Cleared in the window: the stored history goes too, not back at the next close.
    Start();
    Control<QAction>(*Form, "ClearSearchHistory")->trigger();
    Close();
    EXPECT_TRUE(StoredHistory().isEmpty());
}

TEST_F(WindowFirstUse, TheTextPaneShowsOnlyWhatBelongsToTheCurrentPage)
{
    Start();
    Search(QStringLiteral("fear"));
    ASSERT_TRUE(ShownText().contains(QStringLiteral("Search results for")));
    const QString HitText = ShownText();
    const QString HitHeader = Header();

    // A search without hits: an empty pane, no source.
    Search(QStringLiteral("zebra"));
    ASSERT_EQ(TabCaptions().value(1), QStringLiteral("Zebra (S12)"));
    EXPECT_EQ(Pager()->currentIndex(), 1);
    EXPECT_TRUE(ShownText().trimmed().isEmpty()) << ShownText().toStdString();
    EXPECT_TRUE(Header().isEmpty()) << Header().toStdString();

    // Back on the page with hits, then OK in the materia medica options (the tree is
    // refilled underneath): the pane keeps the hit of the active page.
    Pager()->setCurrentIndex(2);
    QCoreApplication::processEvents();
    ASSERT_EQ(ShownText(), HitText);
    DriveModal<TMMOptionsForm>([&] { Control<QAction>(*Form, "MMOptionsMenuItem")->trigger(); },
                               [](TMMOptionsForm& ADialog) {
                                   ADialog.SortYearButton->trigger();
                                   ADialog.OKButton->click();
                               });
    EXPECT_EQ(ShownText(), HitText);
    EXPECT_EQ(Header(), HitHeader);

    // The materia medica page shows its selected node's text again.
    Pager()->setCurrentIndex(0);
    QCoreApplication::processEvents();
    EXPECT_FALSE(ShownText().contains(QStringLiteral("Search results for")));
    EXPECT_FALSE(ShownText().trimmed().isEmpty());
    EXPECT_TRUE(UI.Errors.isEmpty()) << UI.Errors.join("; ").toStdString();
}

TEST_F(WindowFirstUse, DarkAndLightPalettesKeepBalloonTitleAndIconsReadable)
{
    Start();
    Search(QStringLiteral("fear"));
    // A colour scheme whose tool tips have too little contrast of their own.
    QPalette DullTips(QColor(0xf0, 0xf0, 0xf0));
    DullTips.setColor(QPalette::ToolTipBase, QColor(0x64, 0x64, 0x64));
    DullTips.setColor(QPalette::ToolTipText, QColor(0x05, 0x05, 0x05));
    const std::pair<QString, QPalette> Palettes[] = {
        {"dark", DarkPalette()}, {"light", QPalette(QColor(0xf0, 0xf0, 0xf0))}, {"dull tool tips", DullTips}};
    for (const auto& [Name, Palette] : Palettes) {
        QApplication::setPalette(Palette);
        QCoreApplication::processEvents();

        // The suggestion balloon: its ground and its texts from one pair.
        Search(QStringLiteral("feer"));
        TSearchBalloon* B = Balloon();
        ASSERT_TRUE(B->isVisible()) << Name.toStdString();
        const QImage Shot = B->grab().toImage();
        const QColor Ground = Shot.pixelColor(3, Shot.height() - 3);
        for (QLabel* Label : B->findChildren<QLabel*>())
            EXPECT_GE(Contrast(Label->palette().color(Label->foregroundRole()), Ground), 4.5) << Name.toStdString();
        B->hide();

        // The match view's title (black in the page) on the view's paper.
        Search(QStringLiteral("fear"));
        ASSERT_TRUE(ShownText().contains(QStringLiteral("Search results for")));
        const QTextBlock Title = TextView()->document()->begin();
        const QColor TitleColour = Title.begin().fragment().charFormat().foreground().color();
        EXPECT_GE(Contrast(TitleColour, TextView()->viewport()->palette().color(QPalette::Base)), 4.5) << Name.toStdString();
        const QColor ViewText = TextView()->palette().color(QPalette::Text);
        EXPECT_GE(Contrast(ViewText, TextView()->palette().color(QPalette::Base)), 4.5) << Name.toStdString();

        // The bundled sort and export pictures keep their marks on the tool bar's ground.
        for (const TLexoraIcon Icon : {TLexoraIcon::SortAlpha, TLexoraIcon::SortCount, TLexoraIcon::ExportHost}) {
            QImage Picture(32, 32, QImage::Format_ARGB32);
            Picture.fill(Palette.color(QPalette::Window));
            {
                QPainter Painter(&Picture);
                BundledLexoraIcon(Icon).paint(&Painter, Picture.rect());
            }
            // Marks that stand out from the picture's own ground (the window's colour where
            // the picture is transparent, else the plate it draws).
            QHash<QRgb, int> Counts;
            for (int Y = 0; Y < Picture.height(); ++Y)
                for (int X = 0; X < Picture.width(); ++X)
                    ++Counts[Picture.pixel(X, Y)];
            QRgb Dominant = 0;
            for (auto It = Counts.cbegin(); It != Counts.cend(); ++It)
                if (It.value() > Counts.value(Dominant))
                    Dominant = It.key();
            int Marks = 0;
            for (int Y = 0; Y < Picture.height(); ++Y)
                for (int X = 0; X < Picture.width(); ++X)
                    if (Contrast(Picture.pixelColor(X, Y), QColor(Dominant)) >= 4.5)
                        ++Marks;
            EXPECT_GE(Marks, 40) << Name.toStdString() << " icon " << static_cast<int>(Icon);
        }
    }
}

// An icon theme with its own sort and send icons: the pictures whose marks carry their
// meaning (the letters of the alphabetical order, the hand-over to the host) stay ours.
TEST(LexoraIconsTest, LetteredAndHostPicturesIgnoreTheIconTheme)
{
    QTemporaryDir Themes;
    ASSERT_TRUE(Themes.isValid());
    QDir(Themes.path()).mkpath(QStringLiteral("flat/16x16/actions"));
    QFile Index(Themes.filePath(QStringLiteral("flat/index.theme")));
    ASSERT_TRUE(Index.open(QIODevice::WriteOnly));
    Index.write("[Icon Theme]\nName=flat\nDirectories=16x16/actions\n\n[16x16/actions]\nSize=16\nType=Fixed\n");
    Index.close();
    QImage Plain(16, 16, QImage::Format_ARGB32);
    Plain.fill(Qt::darkGray);
    for (const char* Name : {"view-sort-ascending", "document-send", "edit-find"})
        ASSERT_TRUE(Plain.save(Themes.filePath(QStringLiteral("flat/16x16/actions/%1.png").arg(QLatin1String(Name)))));
    const QStringList OldPaths = QIcon::themeSearchPaths();
    const QString OldTheme = QIcon::themeName();
    QIcon::setThemeSearchPaths({Themes.path()});
    QIcon::setThemeName(QStringLiteral("flat"));
    ASSERT_TRUE(QIcon::hasThemeIcon(QStringLiteral("view-sort-ascending")));
    for (const TLexoraIcon Icon : {TLexoraIcon::SortAlpha, TLexoraIcon::ExportHost})
        EXPECT_EQ(LexoraIcon(Icon).cacheKey(), BundledLexoraIcon(Icon).cacheKey()) << static_cast<int>(Icon);
    // Standard actions still follow the theme.
    EXPECT_NE(LexoraIcon(TLexoraIcon::FindText).cacheKey(), BundledLexoraIcon(TLexoraIcon::FindText).cacheKey());
    QIcon::setThemeName(OldTheme);
    QIcon::setThemeSearchPaths(OldPaths);
}

TEST_F(WindowFirstUse, TheBalloonHidesWhenAModalDialogOpens)
{
    Start();
    Search(QStringLiteral("feer"));
    ASSERT_TRUE(Balloon()->isVisible());
    bool VisibleUnderDialog = true;
    DriveModal<TAboutForm>([&] { Control<QAction>(*Form, "AboutMenuItem")->trigger(); },
                           [&](TAboutForm& ADialog) {
                               VisibleUnderDialog = Balloon()->isVisible();
                               ADialog.reject();
                           });
    EXPECT_FALSE(VisibleUnderDialog);
}
