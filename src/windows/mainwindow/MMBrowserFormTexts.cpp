// SetInterfaceTexts: every caption and hint of the main window from the string table, in the
// language of the installed translators.
#include "windows/mainwindow/InterfaceTexts.h"
#include "windows/mainwindow/MMBrowserForm.h"
#include "windows/mmpage/MMTreePane.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QTabWidget>
#include <QToolBar>

namespace {

QString TranslatedTableText(const char* AText)
{
    return *AText ? QCoreApplication::translate(InterfaceTextsContext, AText) : QString();
}

}  // namespace

void TMMBrowserForm::SetInterfaceTexts()
{
    for (const TInterfaceText& Entry : MainWindowTexts()) {
        QObject* Target = findChild<QObject*>(QLatin1String(Entry.Name));
        if (!Target)
            continue;
        const QString Caption = TranslatedTableText(Entry.Caption);
        const QString Hint = TranslatedTableText(Entry.Hint);
        if (auto* Action = qobject_cast<QAction*>(Target)) {
            // Picture buttons carry their hint as text, which menus and tool bar overflow show.
            Action->setText(Caption.isEmpty() ? Hint : Caption);
            if (!Hint.isEmpty()) {
                Action->setToolTip(Hint);
                Action->setStatusTip(Hint);
            }
        } else if (auto* Menu = qobject_cast<QMenu*>(Target)) {
            Menu->setTitle(Caption);
        } else if (auto* Bar = qobject_cast<QToolBar*>(Target)) {
            Bar->setWindowTitle(Caption);
        } else if (Target == &FMMTreePane->Page()) {
            MMOfficePager->setTabText(MMOfficePager->indexOf(&FMMTreePane->Page()), Caption);
        } else if (auto* Widget = qobject_cast<QWidget*>(Target)) {
            Widget->setToolTip(Hint);
            Widget->setStatusTip(Hint);
        }
    }
}
