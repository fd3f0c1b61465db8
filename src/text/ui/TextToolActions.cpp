/*
 * Connects the text tools to the main window: the word list window, the remedies import, the
 * reprocessing of texts and the list of suspected misspellings. The constructor creates the
 * actions and links their signals to the slots below. Each slot asks what it needs to ask first
 * and then does its work inside the form's RunUserAction.
 */
#include "text/ui/TextToolActions.h"

#include "app/ui/MMBrowserForm.h"
#include "app/ui/WaitCursor.h"
#include "packages/MaintenanceTools.h"
#include "synonyms/WordListTerms.h"
#include "text/ui/WordListForm.h"

#include <QAction>
#include <QApplication>
#include <QInputDialog>
#include <QMenu>
#include <limits>

namespace {

QAction* ToolAction(QMenu* AMenu, const char* AName, const QString& ACaption, const QKeySequence& AShortcut = {})
{
    // The menu is the parent and so deletes the action; addAction() alone would not take
    // ownership.
    auto* Action = new QAction(ACaption, AMenu);
    Action->setObjectName(QLatin1String(AName));
    Action->setShortcut(AShortcut);
    AMenu->addAction(Action);
    return Action;
}

}  // namespace

TTextToolActions::TTextToolActions(TMMBrowserForm& AForm) : QObject(&AForm), FForm(AForm)
{
    setObjectName(QStringLiteral("TextToolActions"));
    NastrojeMenuItem = new QMenu(QStringLiteral("&N\u00e1stroje"), &AForm);
    NastrojeMenuItem->setObjectName(QStringLiteral("NastrojeMenuItem"));
    ImportremediesfromHTML1 = ToolAction(NastrojeMenuItem, "ImportremediesfromHTML1", QStringLiteral("Import remedies from HTML"));
    ReprocessMMtexts1 = ToolAction(NastrojeMenuItem, "ReprocessMMtexts1", QStringLiteral("Reprocess MM texts"),
                                   QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_R));
    WriteMisspellingsAction = ToolAction(NastrojeMenuItem, "WriteMisspellingsAction", QStringLiteral("Write suspected misspellings"),
                                         QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_W));
    // The menu is never shown; its shortcuts work through the main window.
    AForm.addAction(ReprocessMMtexts1);
    AForm.addAction(WriteMisspellingsAction);

    // The button and the menu item share one slot, as do the two import actions further down, so
    // both ways behave alike.
    connect(AForm.WListButton, &QAction::triggered, this, &TTextToolActions::ShowWordList);
    connect(AForm.ShowWordListMenuItem, &QAction::triggered, this, &TTextToolActions::ShowWordList);
    connect(AForm.ImportMMAction, &QAction::triggered, this, &TTextToolActions::ImportMMActionExecute);
    connect(ImportremediesfromHTML1, &QAction::triggered, this, &TTextToolActions::ImportMMActionExecute);
    connect(ReprocessMMtexts1, &QAction::triggered, this, &TTextToolActions::ReprocessMMtexts1Click);
    connect(WriteMisspellingsAction, &QAction::triggered, this, &TTextToolActions::WriteMisspellingsClick);
}

void TTextToolActions::ShowWordList()
{
    FForm.RunUserAction([this] {
        // Loaded before the form is created, because filling its tree comes right after. This runs
        // at every call, also when the form already exists.
        FForm.Engine().LoadWordListSources();
        if (!FWordListForm) {
            // Created at first use and kept in FWordListForm. Filling and centring happen only at
            // creation, so a later call shows the window with the contents and position it has.
            FWordListForm = new TWordListForm(FForm.Engine(), FForm.MMSearchEdit, &FForm);
            FWordListForm->FillWordTree();
            QRect Frame = FWordListForm->frameGeometry();
            Frame.moveCenter(FForm.frameGeometry().center());
            FWordListForm->move(Frame.topLeft());
        }
        FWordListForm->show();
        FWordListForm->raise();
        FWordListForm->activateWindow();
    });
}

void TTextToolActions::FillWordTree()
{
    // Without a form there is nothing to refresh; ShowWordList fills the tree itself when it
    // creates one.
    if (FWordListForm)
        FForm.RunUserAction([this] { FWordListForm->FillWordTree(); });
}

void TTextToolActions::ImportMMActionExecute()
{
    if (!FForm.UI().AskYesNo(QStringLiteral("Start remedies import?")))
        return;
    FForm.RunUserAction([this] {
        // Local to the lambda, so it is destroyed as soon as the import ends, also when it ends by
        // an exception.
        TWaitCursor Hourglass;
        ImportRemediesFromHTML(FForm.Engine().Packages(), FForm.Engine().TextLists(), FForm.Engine().AppPath());
    });
}

void TTextToolActions::ReprocessMMtexts1Click()
{
    if (!FForm.UI().AskYesNo(QStringLiteral("Process MM texts?")))
        return;
    bool Ok = false;
    // Any library number from 0 up to the largest int can be entered. Cancelling also returns a
    // number, so Ok is what tells a choice from a cancelled dialog.
    const int LibId = QInputDialog::getInt(&FForm, QStringLiteral("Reprocess MM texts"), QStringLiteral("Library (LibId):"),
                                           DefaultReprocessLibId, 0, std::numeric_limits<int>::max(), 1, &Ok);
    if (!Ok)
        return;
    // LibId is captured by value, so the lambda carries its own copy of the number.
    FForm.RunUserAction([this, LibId] {
        TWaitCursor Hourglass;
        ReprocessMMTexts(FForm.Engine().Packages(), FForm.Engine().TextLists(), LibId);
    });
}

void TTextToolActions::WriteMisspellingsClick()
{
    // Starts at once, without the question that the import and the reprocessing ask first.
    FForm.RunUserAction([this] {
        TWaitCursor Hourglass;
        WriteSuspectedMisspellings(FForm.Engine().WordIndex(), FForm.Engine().UI(), FForm.Engine().AppPath());
    });
}
