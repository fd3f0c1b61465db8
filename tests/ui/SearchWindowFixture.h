#pragma once
// The main window over the indexed installation of the result-page tests (two packages
// whose texts carry their markers; see results/ResultTestSupport.h), with the window
// design's options, a synonym file ("Fear" has "Dread" at level 1) and the host link
// registered in a private folder. Helpers drive the window as a user does: typing into
// the search box, pressing keys, clicking buttons.
#include "WindowFixture.h"
#include "results/ResultTestSupport.h"

#include "windows/textviews/MMTextView.h"
#include "core/SQLiteDatabase.h"
#include "packages/MMTreeModel.h"
#include "results/SearchResultPage.h"
#include "windows/resultpages/ResultPageWidget.h"
#include "windows/resultpages/ResultPagesPane.h"
#include "windows/searchbar/SearchBalloon.h"
#include "windows/searchbar/SearchToolBar.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTreeView>
#include <QPointer>
#include <QUrl>
#include <QMouseEvent>

class TSearchWindowFixture : public ::testing::Test {
protected:
    TSearchWindowFixture()
    {
        Install.Inst.Options = WindowDesignOptionRows(false);
        FHadRuntimeDir = qEnvironmentVariableIsSet("XDG_RUNTIME_DIR");
        FOldRuntimeDir = qgetenv("XDG_RUNTIME_DIR");
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(FRuntimeDir.path()));
    }
    ~TSearchWindowFixture() override
    {
        Close();
        if (FHadRuntimeDir)
            qputenv("XDG_RUNTIME_DIR", FOldRuntimeDir);
        else
            qunsetenv("XDG_RUNTIME_DIR");
    }

    // The options row AKey (replacing the design value); before Start.
    void SetOption(const QString& AKey, const QString& AValue)
    {
        for (auto& Row : Install.Inst.Options)
            if (Row.first == AKey) {
                Row.second = AValue;
                return;
            }
        Install.Inst.Options.append({AKey, AValue});
    }

    // Replaces the stored value of option AKey (for the next window).
    void StoreOption(const QString& AKey, const QString& AValue)
    {
        TSQLiteDatabase Db;
        Db.Open(Install.Inst.FilePath(QStringLiteral("config.db3")));
        TSQLiteQuery Query(Db, QStringLiteral("UPDATE Options SET ValueStr=? WHERE PropertyName=?"));
        Query.BindText(1, AValue);
        Query.BindText(2, AKey);
        Query.Execute();
    }

    // Writes and indexes the installation, then opens and shows the window on it.
    void Start()
    {
        Install.Open();
        Install.Engine.reset();
        QFile Synonyms(Install.Inst.FilePath(QStringLiteral("mmsynonyms.cfg")));
        if (!Synonyms.open(QIODevice::WriteOnly) || Synonyms.write("|Fear; [1] Dread\r\n") < 0)
            throw std::runtime_error("cannot write mmsynonyms.cfg");
        Synonyms.close();
        Engine = std::make_unique<TLexoraEngine>(Install.Inst.Path(), UI);
        Form = std::make_unique<TMMBrowserForm>(*Engine);
        Form->show();
        QCoreApplication::processEvents();
    }
    void Close()
    {
        Form.reset();
        Engine.reset();
    }
    QString AppPath() const { return Install.Inst.Path(); }

    // --- Driving the window ------------------------------------------------------------------
    void PressKey(QWidget* AWidget, int AKey, Qt::KeyboardModifiers AModifiers = {}, const QString& AText = QString())
    {
        // The key may close the widget it was sent to (a shortcut closing the page).
        QPointer<QWidget> Target(AWidget);
        QKeyEvent Press(QEvent::KeyPress, AKey, AModifiers, AText);
        QApplication::sendEvent(AWidget, &Press);
        if (Target) {
            QKeyEvent Release(QEvent::KeyRelease, AKey, AModifiers, AText);
            QApplication::sendEvent(AWidget, &Release);
        }
        QCoreApplication::processEvents();
    }
    // A shortcut as the window receives it from the keyboard.
    void PressShortcut(const QKeySequence& ASequence)
    {
        const QKeyCombination Combination = ASequence[0];
        QWidget* Target = QApplication::focusWidget() ? QApplication::focusWidget() : Form.get();
        PressKey(Target, Combination.key(), Combination.keyboardModifiers());
    }
    // Replaces the search box text by typing AText, then presses Enter in the box. The keys
    // go where the keyboard sends them: to the box, which hands them to its line edit.
    void Search(const QString& AText)
    {
        QComboBox* Box = Control<QComboBox>(*Form, "MMSearchEdit");
        Box->setFocus();
        Box->lineEdit()->selectAll();
        PressKey(Box, Qt::Key_Backspace);
        for (const QChar C : AText)
            PressKey(Box, C.unicode() < 0x80 ? C.toUpper().unicode() : 0, {}, QString(C));
        PressKey(Box, Qt::Key_Return);
    }

    // A mouse click on the row of AIndex in the tree of APage.
    void ClickRow(TResultPageWidget* APage, const QModelIndex& AIndex)
    {
        QTreeView* View = APage->SRTree;
        View->scrollTo(AIndex);
        const QPoint At = View->visualRect(AIndex).center();
        QMouseEvent Press(QEvent::MouseButtonPress, At, View->viewport()->mapToGlobal(At), Qt::LeftButton,
                          Qt::LeftButton, {});
        QApplication::sendEvent(View->viewport(), &Press);
        QMouseEvent Release(QEvent::MouseButtonRelease, At, View->viewport()->mapToGlobal(At), Qt::LeftButton,
                            Qt::NoButton, {});
        QApplication::sendEvent(View->viewport(), &Release);
        QCoreApplication::processEvents();
    }
    // The row "group" or "group / hit" of APage (the group is opened first, as a user does).
    QModelIndex Row(TResultPageWidget* APage, const QString& APath)
    {
        const QStringList Parts = APath.split(QStringLiteral(" / "));
        const QAbstractItemModel* Model = APage->SRTree->model();
        for (int G = 0; G < Model->rowCount(); ++G) {
            const QModelIndex Group = Model->index(G, 0);
            if (Group.data().toString() != Parts[0])
                continue;
            if (Parts.size() == 1)
                return Group;
            APage->SRTree->expand(Group);
            for (int H = 0; H < Model->rowCount(Group); ++H)
                if (Model->index(H, 0, Group).data().toString() == Parts[1])
                    return Model->index(H, 0, Group);
        }
        return QModelIndex();
    }
    void ClickRow(TResultPageWidget* APage, const QString& APath)
    {
        const QModelIndex Index = Row(APage, APath);
        ASSERT_TRUE(Index.isValid()) << APath.toStdString();
        ClickRow(APage, Index);
    }
    // The link targets of the shown page, in document order.
    QStringList Links()
    {
        QStringList Targets;
        for (QTextBlock Block = Control<TMMTextView>(*Form, "MMText")->document()->begin(); Block.isValid(); Block = Block.next())
            for (auto It = Block.begin(); !It.atEnd(); ++It) {
                const QString Href = It.fragment().charFormat().anchorHref();
                if (!Href.isEmpty() && (Targets.isEmpty() || Targets.last() != Href))
                    Targets << Href;
            }
        return Targets;
    }
    // A click on the link ATarget of the shown page (it must be there).
    void ClickLink(const QString& ATarget)
    {
        ASSERT_TRUE(Links().contains(ATarget)) << ATarget.toStdString();
        Q_EMIT Control<TMMTextView>(*Form, "MMText")->anchorClicked(QUrl(ATarget));
        QCoreApplication::processEvents();
    }

    // --- Reading the window ------------------------------------------------------------------
    QTabWidget* Pager() { return Control<QTabWidget>(*Form, "MMOfficePager"); }
    TResultPageWidget* Page(int AIndex = 1) { return qobject_cast<TResultPageWidget*>(Pager()->widget(AIndex)); }
    QStringList TabCaptions()
    {
        QStringList Captions;
        for (int I = 0; I < Pager()->count(); ++I)
            Captions << Pager()->tabText(I);
        return Captions;
    }
    // "group (n)" and "  hit" lines as the tree shows them.
    static QStringList TreeLines(TResultPageWidget* APage)
    {
        QStringList Lines;
        const QAbstractItemModel* Model = APage->SRTree->model();
        for (int G = 0; G < Model->rowCount(); ++G) {
            const QModelIndex Group = Model->index(G, 0);
            Lines << Group.data().toString() + QLatin1Char(' ') + Group.data(TMMTreeModel::StaticTextRole).toString();
            for (int H = 0; H < Model->rowCount(Group); ++H)
                Lines << QStringLiteral("  ") + Model->index(H, 0, Group).data().toString();
        }
        return Lines;
    }
    // "group / hit" of the focused node ("group" for a top-level node), "" for none; the node
    // must also be selected.
    static QString Focused(TResultPageWidget* APage)
    {
        const QModelIndex Index = APage->SRTree->currentIndex();
        if (!Index.isValid() || !APage->SRTree->selectionModel()->isSelected(Index))
            return QString();
        const QString Caption = Index.data().toString();
        return Index.parent().isValid() ? Index.parent().data().toString() + QStringLiteral(" / ") + Caption : Caption;
    }
    QString ShownHtml() { return Control<TMMTextView>(*Form, "MMText")->document()->toHtml(); }
    QString ShownText() { return Control<TMMTextView>(*Form, "MMText")->toPlainText(); }
    QString Header() { return Control<QLabel>(*Form, "SourceHeaderLabel")->text(); }
    QStringList HistoryItems()
    {
        QStringList Items;
        for (int I = 0; I < Control<QComboBox>(*Form, "MMSearchEdit")->count(); ++I)
            Items << Control<QComboBox>(*Form, "MMSearchEdit")->itemText(I);
        return Items;
    }
    // The words the shown text highlights (white on red, bold).
    QStringList Highlighted()
    {
        QStringList Words;
        for (QTextBlock Block = Control<TMMTextView>(*Form, "MMText")->document()->begin(); Block.isValid(); Block = Block.next())
            for (auto It = Block.begin(); !It.atEnd(); ++It) {
                const QTextCharFormat Format = It.fragment().charFormat();
                if (Format.background().color() == QColor(Qt::red) && Format.foreground().color() == QColor(Qt::white))
                    Words << It.fragment().text();
            }
        return Words;
    }

    TResultInstallation Install;
    TScriptedUI UI;
    std::unique_ptr<TLexoraEngine> Engine;
    std::unique_ptr<TMMBrowserForm> Form;

private:
    QTemporaryDir FRuntimeDir;
    bool FHadRuntimeDir = false;
    QByteArray FOldRuntimeDir;
};
