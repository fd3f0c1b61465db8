// Nothing dead: every enabled action of the main window and of a result page changes
// something a user can see (the pages, trees, text view, header, search box, button and
// check states, the zoom, focus, message boxes, windows, files in the application folder, opened
// help pages, the word list in use, the loaded synonyms). Radio-like items whose choice is
// already made are tried again after every button group was moved to another choice.
// The items whose dialogs are not built yet must be the only disabled ones.
#include "SearchWindowFixture.h"

#include "windows/mmpage/MMTreePane.h"
#include "windows/textviews/FindBar.h"
#include "windows/shared/LexoraIcons.h"
#include "results/ResultFile.h"
#include "synonyms/SynonymParams.h"
#include "text/WordIndex.h"

#include <QActionGroup>
#include <QDesktopServices>
#include <QDirIterator>
#include <QTimer>
#include <QWidgetAction>

namespace {

class WindowActions : public TSearchWindowFixture {
protected:
    // The page action names (looked up on the active result page each time).
    static QStringList PageActionNames()
    {
        return {"SwitchViewButton", "SortRemedyButton", "SortAuthorButton", "SRAlphaButton",
                "SRCountButton",    "DelSRButton",      "ExportButton"};
    }

    // The main window's own actions: named, not Qt's, not on a result page.
    QStringList MainActionNames()
    {
        QStringList Names;
        for (QAction* Action : Form->findChildren<QAction*>()) {
            const QString Name = Action->objectName();
            if (Name.isEmpty() || Name.startsWith(QLatin1String("_q_")) || Name.startsWith(QLatin1String("qt_")) ||
                Action->isSeparator() || qobject_cast<QWidgetAction*>(Action) ||
                PageActionNames().contains(Name))
                continue;
            Names << Name;
        }
        Names.removeDuplicates();
        // Leaving the window is tried last.
        Names.removeAll(QStringLiteral("ExitMenuItem"));
        Names << QStringLiteral("ExitMenuItem");
        return Names;
    }

    QAction* Find(const QString& AName, bool AOnPage)
    {
        if (AOnPage)
            return Page() ? Page()->findChild<QAction*>(AName) : nullptr;
        return Form->findChild<QAction*>(AName);
    }

    // A standard state for each try: the window shown, a result page with a focused hit
    // active, "fear" in the box, the focus in the result tree, no other window or bar open,
    // file choices answered, and no synonym file (the loaded synonyms came from one).
    void Prepare()
    {
        if (!Form->isVisible()) {
            Form->show();
            QCoreApplication::processEvents();
        }
        for (QWidget* Window : QApplication::topLevelWidgets())
            if (Window != Form.get() && Window->isVisible() && Window != &FRecorder)
                Window->hide();
        Form->FindBar().hide();
        // Texts A, B and A read on the materia medica page, then Back to B: Back and
        // Forward each have a text to go to.
        TMMTreePane& Pane = Form->MMTreePane();
        if (!Pane.BackAction()->isEnabled() || !Pane.ForwardAction()->isEnabled()) {
            Pager()->setCurrentIndex(0);
            QTreeView* Tree = Control<QTreeView>(*Form, "MMTree");
            const QModelIndex First = Tree->model()->index(0, 0);
            const QModelIndex A = Tree->model()->index(0, 0, First);
            for (const QModelIndex& Text : {A, Tree->model()->index(1, 0, First), A})
                Tree->selectionModel()->setCurrentIndex(Text, QItemSelectionModel::ClearAndSelect);
            Pane.GoBack();
        }
        if (Pager()->count() < 2)
            Search(QStringLiteral("fear"));
        Pager()->setCurrentIndex(1);
        QCoreApplication::processEvents();
        // A sentence page, so that it has every page button.
        Control<QAction>(*Form, "MatchSentencesButton")->setChecked(true);
        if (!Page()->Record().FocusedNode || Page()->SRTree->model()->rowCount() == 0 || !Page()->SwitchViewButton) {
            Form->ResultPages().CloseAllResultsMenuItemClick();
            Search(QStringLiteral("fear"));
        }
        if (FSavedFile.isEmpty()) {
            FSavedFile = Install.Inst.FilePath(QStringLiteral("walk.mms"));
            WriteSearchResults(Engine->SearchParts(), Form->ResultPages().Pages().Pages(), FSavedFile);
        }
        Control<QComboBox>(*Form, "MMSearchEdit")->setEditText(QStringLiteral("fear"));
        if (Control<QComboBox>(*Form, "MMSearchEdit")->count() == 0)
            Control<QComboBox>(*Form, "MMSearchEdit")->addItem(QStringLiteral("Fear"));
        Page()->SRTree->setFocus();
        UI.NextSaveFile = Install.Inst.FilePath(QStringLiteral("saved%1.mms").arg(++FRound));
        UI.NextOpenFile = FSavedFile;
        // The synonyms loaded by the first search are not those of the file any more.
        QFile::remove(Install.Inst.FilePath(QStringLiteral("mmsynonyms.cfg")));
        QCoreApplication::processEvents();
    }

    // Moves every button group to another choice, the zoom off 100 % and the focus to the
    // text view.
    void Vary()
    {
        for (QActionGroup* Group : Form->findChildren<QActionGroup*>()) {
            if (Group->exclusionPolicy() != QActionGroup::ExclusionPolicy::Exclusive)
                continue;
            for (QAction* Action : Group->actions())
                if (!Action->isChecked()) {
                    Action->trigger();
                    break;
                }
        }
        Control<QLineEdit>(*Form, "ZoomEdit")->setText(QStringLiteral("150%"));
        Control<TMMTextView>(*Form, "MMText")->setFocus();
        QCoreApplication::processEvents();
    }

    // Triggers AAction, closing (and noting) any modal window it opens.
    void Trigger(QAction* AAction)
    {
        QTimer Closer;
        Closer.setInterval(20);
        QObject::connect(&Closer, &QTimer::timeout, [this] {
            if (QWidget* Modal = QApplication::activeModalWidget()) {
                FModals << Modal->windowTitle();
                Modal->close();
            }
        });
        Closer.start();
        AAction->trigger();
        QCoreApplication::processEvents();
        Closer.stop();
    }

    QString Snapshot()
    {
        QStringList S;
        S << QStringLiteral("visible=%1").arg(Form->isVisible());
        S << TabCaptions().join('|') << QString::number(Pager()->currentIndex());
        for (int I = 1; I < Pager()->count(); ++I) {
            TResultPageWidget* P = Page(I);
            S << TreeLines(P).join('|') << Focused(P) << QString::number(P->Record().FullView);
        }
        S << ShownHtml() << Header() << Control<QLineEdit>(*Form, "ZoomEdit")->text()
          << Control<QComboBox>(*Form, "MMSearchEdit")->currentText() << HistoryItems().join('|');
        for (QAction* Action : Form->findChildren<QAction*>())
            if (Action->isCheckable())
                S << Action->objectName() + QLatin1Char('=') + QString::number(Action->isChecked());
        QWidget* Focus = QApplication::focusWidget();
        S << (Focus ? Focus->objectName() + QLatin1Char('/') + Focus->metaObject()->className() : QString());
        S << Control<QComboBox>(*Form, "MMSearchEdit")->lineEdit()->selectedText();
        S << UI.Errors.join('|') << UI.Infos.join('|') << UI.Questions.join('|') << FModals.join('|');
        for (QWidget* Window : QApplication::topLevelWidgets())
            if (Window->isVisible())
                S << QLatin1String(Window->metaObject()->className());
        S << QString::number(Form->FindBar().isVisible()) << QString::number(Form->SearchControls().Balloon()->isVisible());
        TWordIndex& Words = Engine->WordIndex();
        S << QString::number(Words.GlobalWordList == &Words.GlobalWordListDC);
        const auto& Synonyms = Engine->Synonyms().GlobalAdvSynonymParams;
        S << QString::number(Synonyms ? Synonyms->SortedSynonymTriggerList.Count() : -1);
        QDirIterator Files(AppPath(), QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        QStringList Names;
        while (Files.hasNext()) {
            Files.next();
            if (Files.fileName() != QLatin1String("mmsynonyms.cfg"))
                Names << Files.filePath() + QLatin1Char(':') + QString::number(Files.fileInfo().size());
        }
        Names.sort();
        S << Names;
        S << FRecorder.source().toString();
        return S.join('\n');
    }

    QTextBrowser FRecorder;  // records the help pages opened
    QStringList FModals;
    QString FSavedFile;
    int FRound = 0;
};

}  // namespace

TEST_F(WindowActions, EveryEnabledActionHasAnEffect)
{
    // The synonym update, if answered yes, is refused at once instead of going out to the network.
    qputenv("LEXORA_SYNONYMS_URL", "http://127.0.0.1:9/mms_en.zip");
    Start();
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &FRecorder, "setSource");
    Prepare();

    QStringList Disabled;
    QStringList Tried;
    const auto Walk = [&](const QString& AName, bool AOnPage) {
        Prepare();
        QAction* Action = Find(AName, AOnPage);
        ASSERT_NE(Action, nullptr) << AName.toStdString();
        if (!Action->isEnabled()) {
            Disabled << AName;
            return;
        }
        Tried << AName;
        QString Before = Snapshot();
        Trigger(Action);
        if (Snapshot() != Before)
            return;
        // Perhaps the choice was already made: move every group elsewhere and try again.
        Vary();
        Before = Snapshot();
        Trigger(Action);
        EXPECT_NE(Snapshot(), Before) << AName.toStdString() << " has no effect";
    };
    for (const QString& Name : MainActionNames())
        Walk(Name, false);
    for (const QString& Name : PageActionNames())
        Walk(Name, true);
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));

    EXPECT_EQ(Disabled, QStringList());
    // The walk reached the menus, the tool bars, the keyboard actions and the page buttons.
    for (const char* Name : {"SearchMMButton", "OpenMMSearchMenuItem", "Level6SynonymMenuItem", "ReloadSynonymsMenuItem",
                             "ExportSearchResultsAction", "FocusSearchBoxAction", "AboutMenuItem", "MainHelpMenuItem",
                             "DelSRButton", "SwitchViewButton", "ExitMenuItem", "ProgramOptionsMenuItem",
                             "MMOptionsMenuItem", "GetSynonymnsFromWebMenuItem", "BackAction", "ForwardAction",
                             "ZoomInAction", "ZoomOutAction", "ZoomResetAction"})
        EXPECT_TRUE(Tried.contains(QLatin1String(Name))) << Name;
}

TEST_F(WindowActions, PictureButtonsHaveIconsAndHints)
{
    Start();
    Search(QStringLiteral("fear"));
    QList<QAction*> Pictures = {Control<QAction>(*Form, "SortRemButton"),          Control<QAction>(*Form, "SortLibButton"),       Control<QAction>(*Form, "MMSearchButton"),
                                Control<QAction>(*Form, "SearchMMButton"),         Control<QAction>(*Form, "SortSRByRemediesButton"), Control<QAction>(*Form, "SortSRByAuthorssButton"),
                                Control<QAction>(*Form, "SortSRAlphaButton"),      Control<QAction>(*Form, "SortSRByCountButton"), Control<QAction>(*Form, "WListButton")};
    TResultPageWidget* P = Page();
    Pictures << P->SwitchViewButton << P->SortRemedyButton << P->SortAuthorButton << P->SRAlphaButton
             << P->SRCountButton << P->DelSRButton << P->ExportButton;
    for (QAction* Action : Pictures) {
        SCOPED_TRACE(Action->objectName().toStdString());
        EXPECT_FALSE(Action->icon().pixmap(16, 16).isNull());
        EXPECT_FALSE(Action->toolTip().isEmpty());
    }
    // Letter buttons keep their letters and carry no picture.
    for (QAction* Action : {Control<QAction>(*Form, "AllUpperCaseButton"), Control<QAction>(*Form, "MatchSentencesButton"), Control<QAction>(*Form, "UseSynonyms6Button"),
                            Control<QAction>(*Form, "DispHeadingButton"), Control<QAction>(*Form, "DCButton")}) {
        EXPECT_TRUE(Action->icon().isNull());
        EXPECT_FALSE(Action->text().isEmpty());
    }
    // Every bundled picture can be drawn.
    for (TLexoraIcon Icon : {TLexoraIcon::Search, TLexoraIcon::FindText, TLexoraIcon::ByRemedy, TLexoraIcon::ByTitle,
                             TLexoraIcon::SortAlpha, TLexoraIcon::SortCount, TLexoraIcon::WordList,
                             TLexoraIcon::SwitchView, TLexoraIcon::DeleteRecord, TLexoraIcon::ExportHost}) {
        const QImage Image = BundledLexoraIcon(Icon).pixmap(16, 16).toImage();
        ASSERT_FALSE(Image.isNull()) << int(Icon);
        int Painted = 0;
        for (int Y = 0; Y < Image.height(); ++Y)
            for (int X = 0; X < Image.width(); ++X)
                Painted += qAlpha(Image.pixel(X, Y)) > 0;
        EXPECT_GT(Painted, 10) << int(Icon);
    }
}
