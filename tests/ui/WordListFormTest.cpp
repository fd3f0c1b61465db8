// The word list window with real widgets: its terms and count, the prefix filter, keys and
// mouse, adding terms to the search box; and how the main window opens it.
#include "WindowFixture.h"

#include "windows/textviews/TextToolActions.h"
#include "windows/textviews/WordListForm.h"
#include "text/IndexerTestSupport.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <gtest/gtest.h>

namespace {

// Sends a key press and its release straight to the widget. sendEvent returns only after the
// widget has handled the event, so a test can check the result on the next line without running
// the event loop.
void KeyClick(QWidget* AWidget, Qt::Key AKey, const QString& AText = QString())
{
    QKeyEvent Press(QEvent::KeyPress, AKey, Qt::NoModifier, AText);
    QApplication::sendEvent(AWidget, &Press);
    QKeyEvent Release(QEvent::KeyRelease, AKey, Qt::NoModifier, AText);
    QApplication::sendEvent(AWidget, &Release);
}

// Types the characters of AText (letters only) one by one.
void KeyClicks(QWidget* AWidget, const QString& AText)
{
    // The letter keys of Qt are numbered consecutively, so 'e' and 'E' both give Key_A + 4. Only
    // the text passed along keeps the case that was typed.
    for (QChar Char : AText)
        KeyClick(AWidget, static_cast<Qt::Key>(Qt::Key_A + (Char.toUpper().unicode() - u'A')), QString(Char));
}

void MouseEvent(QWidget* AWidget, QEvent::Type AType, const QPoint& APoint)
{
    // The set of pressed buttons describes the state after the event: on a release the left button
    // is already up, although it is still the button that caused the event.
    const Qt::MouseButtons Buttons = AType == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent Event(AType, APoint, AWidget->mapToGlobal(APoint), Qt::LeftButton, Buttons, Qt::NoModifier);
    QApplication::sendEvent(AWidget, &Event);
}

void DoubleClick(QWidget* AWidget, const QPoint& APoint)
{
    // Qt reports a double click as press, release, double click, release; the double-click event
    // stands in place of the second press.
    for (QEvent::Type Type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                              QEvent::MouseButtonRelease})
        MouseEvent(AWidget, Type, APoint);
}

// Builds the word list window alone, over a real engine and a plain combo box that plays the main
// window's search box. The tests fill the engine's lists directly and then have the window read
// them with FillWordTree.
class WordListFormTest : public ::testing::Test {
protected:
    WordListFormTest()
    {
        // The installation has to be on disk before the engine is created over its path. The combo
        // box must be editable, because setEditText has no effect on one that is not.
        Inst.Write();
        Engine = std::make_unique<TLexoraEngine>(Inst.Path(), UI);
        SearchBox.setEditable(true);
        Form = std::make_unique<TWordListForm>(*Engine, &SearchBox);
    }

    // The DC word list as the word index holds it (sorted, object = word ID).
    void SetWords(const QStringList& AWords)
    {
        // Replaces the engine's own list, so a second call leaves nothing of the first. IDs start
        // at 1, because the count is read before the word is added: the first word gets 0 + 1, the
        // second 1 + 1.
        TSimpleSortStringList& List = Engine->WordIndex().GlobalWordListDC;
        List.Clear();
        List.SetSorted(true);
        for (const QString& Word : AWords)
            List.AddInt(Word, List.Count() + 1);
    }
    void LoadSynonyms(const QByteArray& AText)
    {
        // The file is closed before loading so that no bytes are left in the write buffer. A
        // failed ASSERT here leaves only this helper; the calling test is marked as failed but
        // runs on.
        QFile File(Inst.FilePath(QStringLiteral("mmsynonyms.cfg")));
        ASSERT_TRUE(File.open(QIODevice::WriteOnly));
        File.write(AText);
        File.close();
        Engine->Synonyms().LoadSynonyms();
        ASSERT_TRUE(UI.Errors.isEmpty()) << UI.Errors.join(QLatin1Char('\n')).toStdString();
    }
    // Lists the displayed text of the model's rows. The filter tests rely on the model itself
    // shrinking, so a term filtered out does not appear here.
    QStringList Rows() const
    {
        QStringList Result;
        const QAbstractItemModel* Model = Form->WordTree->model();
        for (int Row = 0; Row < Model->rowCount(); ++Row)
            Result.append(Model->index(Row, 0).data().toString());
        return Result;
    }
    // Reads the term behind the row, not its display text: a row shown as "Fever" gives "fever".
    // With no current row the result is an empty string.
    QString CurrentTerm() const { return Form->WordTree->currentIndex().data(Qt::UserRole).toString(); }
    void ShowActive()
    {
        Form->show();
        Form->activateWindow();
        // Activation can arrive through the event loop, so events are processed for up to 100
        // rounds until this window is the active one. The tests that check hasFocus need this,
        // since a widget has focus only in an active window.
        for (int I = 0; I < 100 && QApplication::activeWindow() != Form.get(); ++I)
            QCoreApplication::processEvents();
        ASSERT_EQ(QApplication::activeWindow(), Form.get());
    }

    // Members are destroyed in reverse order, so the window goes before the search box and the
    // engine it was given. Keep Form last.
    TTestInstallation Inst;
    TScriptedUI UI;
    std::unique_ptr<TLexoraEngine> Engine;
    QComboBox SearchBox;
    std::unique_ptr<TWordListForm> Form;
};

TEST_F(WordListFormTest, IsASizeableToolWindowOnTop)
{
    EXPECT_EQ(Form->windowTitle(), QStringLiteral("MM word list"));
    EXPECT_EQ(Form->windowType(), Qt::Tool);
    EXPECT_TRUE(Form->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_FALSE(Form->windowFlags().testFlag(Qt::MSWindowsFixedSizeDialogHint));
    for (const char* Name : {"MMSearchEdit", "UseSearchTermButton", "WordTree", "WordsStatusBar"})
        EXPECT_TRUE(Form->findChild<QWidget*>(QLatin1String(Name))) << Name;
}

TEST_F(WordListFormTest, ShowsEveryWordAndTriggerTermWithItsCount)
{
    // The numbers overlap by one on purpose: 12000 numbered words and "fever" make 12001, the
    // synonym line has "Fever" and 39 more terms, and the shared term counts once, which gives
    // 12040.
    QStringList Words;
    for (int I = 0; I < 12000; ++I)
        Words.append(QStringLiteral("w%1").arg(I, 5, 10, QLatin1Char('0')));
    Words.append(QStringLiteral("fever"));
    SetWords(Words);
    QByteArray Synonyms = "|Fever";
    // The suffix keeps the 39 terms distinct: I = 0 to 25 gives "Termaq" to "Termzq", and from I =
    // 26 a second 'q' is added, starting with "Termaqq".
    for (int I = 0; I < 39; ++I)
        Synonyms += "; Term" + QByteArray(1, char('a' + I % 26)) + QByteArray(I / 26 + 1, 'q');
    LoadSynonyms(Synonyms + "\n");

    Form->FillWordTree();
    EXPECT_EQ(Form->WordsStatusPanel->text(), QStringLiteral("12040 searchable terms"));
    const QAbstractItemModel* Model = Form->WordTree->model();
    ASSERT_EQ(Model->rowCount(), 12040);
    // "Fever" sorts before the "Term" and "w" entries and so is row 0. Its display text is
    // capitalised, while the user role keeps the term in lower case.
    EXPECT_EQ(Model->index(0, 0).data().toString(), QStringLiteral("Fever"));
    EXPECT_EQ(Model->index(0, 0).data(Qt::UserRole).toString(), QStringLiteral("fever"));
    EXPECT_FALSE(Model->index(0, 0).data(Qt::DecorationRole).value<QIcon>().isNull());
}

TEST_F(WordListFormTest, TypingAPrefixFiltersAndTheFilterOutlivesARefill)
{
    SetWords({"fear", "fever", "feverish", "fiery", "thirst"});
    Form->FillWordTree();
    // The capital F still matches the lower-case words, so the filter ignores case.
    KeyClicks(Form->MMSearchEdit, QStringLiteral("Fev"));
    EXPECT_EQ(Rows(), QStringList({"Fever", "Feverish"}));

    SetWords({"fear", "fever", "feverish", "fevers", "fiery", "thirst"});
    Form->FillWordTree();
    EXPECT_EQ(Rows(), QStringList({"Fever", "Feverish", "Fevers"}));
    // The status text counts the whole list of six words, not the three rows that pass the filter.
    EXPECT_EQ(Form->WordsStatusPanel->text(), QStringLiteral("6 searchable terms"));

    Form->MMSearchEdit->clear();
    EXPECT_EQ(Rows().size(), 6);
}

TEST_F(WordListFormTest, EnterAndTheButtonAddTheTermToTheSearchBox)
{
    // The test sets no words, so Enter and the button have to take the text of the edit field as
    // it is.
    Form->MMSearchEdit->setText(QStringLiteral("thirst"));
    KeyClick(Form->MMSearchEdit, Qt::Key_Return);
    EXPECT_EQ(SearchBox.currentText(), QStringLiteral("thirst"));
    Form->MMSearchEdit->setText(QStringLiteral("night"));
    Form->UseSearchTermButton->click();
    EXPECT_EQ(SearchBox.currentText(), QStringLiteral("thirst night"));

    // "ache" occurs inside "headache", and that is enough to count as present: the comparison is
    // not by whole words. The box must stay unchanged.
    SearchBox.setEditText(QStringLiteral("headache"));
    Form->MMSearchEdit->setText(QStringLiteral("ache"));
    Form->UseSearchTermButton->click();
    EXPECT_EQ(UI.Errors, QStringList({"The search term \"ache\" is already present."}));
    EXPECT_EQ(SearchBox.currentText(), QStringLiteral("headache"));
}

TEST_F(WordListFormTest, DownArrowEntersTheListAndEnterThereTakesTheTerm)
{
    SetWords({"fear", "fever", "feverish", "fiery"});
    Form->FillWordTree();
    ShowActive();
    // The filter leaves "fever" and "feverish", so the Down key must land on "fever", the first
    // row still shown, and not on "fear".
    KeyClicks(Form->MMSearchEdit, QStringLiteral("fev"));
    KeyClick(Form->MMSearchEdit, Qt::Key_Down);
    EXPECT_TRUE(Form->WordTree->hasFocus());
    EXPECT_EQ(CurrentTerm(), QStringLiteral("fever"));

    KeyClick(Form->WordTree, Qt::Key_Down);
    EXPECT_EQ(CurrentTerm(), QStringLiteral("feverish"));
    // Enter in the list copies the term to the edit field and returns the focus there, ready for a
    // second Enter that would add it.
    KeyClick(Form->WordTree, Qt::Key_Return);
    EXPECT_EQ(Form->MMSearchEdit->text(), QStringLiteral("feverish"));
    EXPECT_TRUE(Form->MMSearchEdit->hasFocus());
    EXPECT_EQ(SearchBox.currentText(), QString());  // only the search box's own Enter adds
}

TEST_F(WordListFormTest, DoubleClickTakesTheTerm)
{
    SetWords({"fear", "fever", "thirst"});
    Form->FillWordTree();
    ShowActive();
    // Row 2 is "thirst", after "fear" and "fever". visualRect gives viewport coordinates, so the
    // clicks go to the viewport and not to the tree itself.
    const QModelIndex Thirst = Form->WordTree->model()->index(2, 0);
    const QPoint Point = Form->WordTree->visualRect(Thirst).center();
    DoubleClick(Form->WordTree->viewport(), Point);
    EXPECT_EQ(Form->MMSearchEdit->text(), QStringLiteral("thirst"));
}

TEST_F(WordListFormTest, TypingInTheListFindsTheTermStartingWithTheText)
{
    SetWords({"fear", "fever", "thirst", "thirsty"});
    Form->FillWordTree();
    ShowActive();
    Form->WordTree->setFocus();
    // Capitals are typed to show that the search ignores case. Both "thirst" and "thirsty" match,
    // and the first of them becomes current.
    KeyClicks(Form->WordTree, QStringLiteral("THI"));
    EXPECT_EQ(CurrentTerm(), QStringLiteral("thirst"));
}

TEST_F(WordListFormTest, TypingInTheListSkipsHiddenTerms)
{
    SetWords({"fear", "fever", "thirst", "thirsty"});
    Form->FillWordTree();
    ShowActive();
    Form->MMSearchEdit->setText(QStringLiteral("fe"));
    // With the filter "fe" the rows are "fear" and "fever", so row 1 is "fever". It must still be
    // current after "th" is typed, because the terms starting that way are filtered out.
    Form->WordTree->setCurrentIndex(Form->WordTree->model()->index(1, 0));
    Form->WordTree->setFocus();
    KeyClicks(Form->WordTree, QStringLiteral("th"));
    EXPECT_EQ(CurrentTerm(), QStringLiteral("fever"));
}

// The main window's button opens the window over the indexed word list, once.
class WordListWindowLink : public TWindowFixture {};

TEST_F(WordListWindowLink, ButtonOpensTheWindowOnceAndImportAsksFirst)
{
    // The package is held by reference, so the flag set on the next line reaches the installation,
    // provided that happens before Write.
    TTestPackage& Package = AddTextPackage(Inst, 1, {Html({"Fever with chill.", "Thirst at night."})});
    Package.Compiled = 1;
    Inst.Write();
    {
        // The block destroys the indexer before the window's engine is created over the same
        // installation.
        TIndexerRig Indexer(Inst);
        ASSERT_TRUE(Indexer.Index(1));
    }
    // Passing false skips a second Write, so the window opens the installation as the indexer left
    // it.
    Open(false);
    Show();
    ASSERT_TRUE(Form->findChild<TTextToolActions*>(QStringLiteral("TextToolActions")));
    // The word list window is created on first use, so there is none before the button is
    // triggered.
    EXPECT_EQ(Form->TextTools().WordListForm(), nullptr);
    Control<QAction>(*Form, "WListButton")->trigger();
    ASSERT_TRUE(UI.Errors.isEmpty()) << UI.Errors.join(QLatin1Char('\n')).toStdString();
    TWordListForm* WordList = Form->TextTools().WordListForm();
    ASSERT_TRUE(WordList);
    EXPECT_TRUE(WordList->isVisible());
    EXPECT_EQ(WordList->parentWidget(), Form.get());
    // The two indexed sentences have three words each, all different, which makes six terms.
    EXPECT_EQ(WordList->WordsStatusPanel->text(), QStringLiteral("6 searchable terms"));

    WordList->hide();
    Control<QAction>(*Form, "ShowWordListMenuItem")->trigger();
    // The same pointer shows that the menu item brings back the hidden window instead of creating
    // another.
    EXPECT_EQ(Form->TextTools().WordListForm(), WordList);
    EXPECT_TRUE(WordList->isVisible());

    Control<QAction>(*Form, "ImportMMAction")->trigger();
    EXPECT_EQ(UI.Questions.last(), QStringLiteral("Start remedies import?"));
    EXPECT_TRUE(UI.Errors.isEmpty());
}

}  // namespace
