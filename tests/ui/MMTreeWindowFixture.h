/*
 * Gives a window test an installation on disk, an engine over it and a shown form, with short ways
 * to read and drive the tree. The constructor fills Inst and redirects XDG_RUNTIME_DIR, so a test
 * can still change Inst before it calls Start(). The accessors go through Form and Engine, so a
 * window must be open when they are used. The destructor undoes the redirection once the window is
 * closed.
 */
#pragma once
// The main window over the tree installation of the package tests, its host link
// registered in a private temporary folder.
#include "WindowFixture.h"
#include "packages/MMTreeTestSupport.h"

#include "windows/textviews/MMTextView.h"
#include "packages/MMTree.h"
#include "windows/shared/MMTreeBehaviour.h"
#include "windows/mmpage/MMTreePane.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTreeView>

class TMMTreeWindowFixture : public TWindowFixture {
protected:
    TMMTreeWindowFixture()
    {
        AddTreeFixture(Inst);
        // Kept apart from the value because qgetenv gives an empty array both for an unset
        // variable and for one set to nothing.
        FHadRuntimeDir = qEnvironmentVariableIsSet("XDG_RUNTIME_DIR");
        FOldRuntimeDir = qgetenv("XDG_RUNTIME_DIR");
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(FRuntimeDir.path()));
    }
    ~TMMTreeWindowFixture() override
    {
        // The window goes first, while the variable still names the temporary folder and the
        // folder, a member, still exists.
        Close();
        if (FHadRuntimeDir)
            qputenv("XDG_RUNTIME_DIR", FOldRuntimeDir);
        else
            qunsetenv("XDG_RUNTIME_DIR");
    }

    // Writes the whole installation, creates the window with AArguments and shows it.
    void Start(const QStringList& AArguments = {})
    {
        // The files must be there before the engine opens the path, and the engine before the form
        // that takes it by reference.
        Inst.Write();
        Engine = std::make_unique<TLexoraEngine>(Inst.Path(), UI);
        Form = std::make_unique<TMMBrowserForm>(*Engine, AArguments);
        Show();
    }

    TMMTreePane& Pane() { return Form->MMTreePane(); }
    TMMTree& Tree() { return Engine->MMTree(); }
    QTreeView* View() { return Control<QTreeView>(*Form, "MMTree"); }
    QString ShownText() { return Control<TMMTextView>(*Form, "MMText")->toPlainText().trimmed(); }

    // "parent / caption" of the focused node ("caption" for a top-level node); empty for none.
    QString Focused()
    {
        const QModelIndex Index = View()->currentIndex();
        if (!Index.isValid())
            return QString();
        const QString Caption = Index.data().toString();
        return Index.parent().isValid() ? Index.parent().data().toString() + " / " + Caption : Caption;
    }
    bool FocusedIsSelected() { return View()->selectionModel()->isSelected(View()->currentIndex()); }
    QModelIndex TopLevel(const QString& ACaption)
    {
        // Without a recursive flag, match looks only at siblings of its start index, here the top
        // level, so a child with the same caption is not found.
        const QModelIndexList Found =
            View()->model()->match(View()->model()->index(0, 0), Qt::DisplayRole, ACaption, 1, Qt::MatchExactly);
        return Found.isEmpty() ? QModelIndex() : Found.first();
    }
    void PressKey(QWidget* AWidget, int AKey, const QString& AText = QString(), Qt::KeyboardModifiers AModifiers = {})
    {
        QKeyEvent Press(QEvent::KeyPress, AKey, AModifiers, AText);
        QApplication::sendEvent(AWidget, &Press);
        QKeyEvent Release(QEvent::KeyRelease, AKey, AModifiers, AText);
        QApplication::sendEvent(AWidget, &Release);
    }

private:
    QTemporaryDir FRuntimeDir;
    bool FHadRuntimeDir = false;
    QByteArray FOldRuntimeDir;
};
