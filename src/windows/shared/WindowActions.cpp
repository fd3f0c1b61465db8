/*
 * Creates Qt actions, menus and action groups, each owned by the parent passed in, so the caller
 * deletes nothing. MenuItem and ToolButton build on NewAction and append the result to their menu
 * or bar, which thereby is also its owner.
 */
#include "windows/shared/WindowActions.h"

#include <QAction>
#include <QMenu>
#include <QToolBar>

QAction* NewAction(QObject* AParent, const char* AName, const QKeySequence& AShortcut, bool ACheckable)
{
    auto* Action = new QAction(AParent);
    Action->setObjectName(QLatin1String(AName));
    Action->setShortcut(AShortcut);
    Action->setCheckable(ACheckable);
    return Action;
}

QAction* MenuItem(QMenu* AMenu, const char* AName, const QKeySequence& AShortcut, bool ACheckable)
{
    QAction* Action = NewAction(AMenu, AName, AShortcut, ACheckable);
    AMenu->addAction(Action);
    return Action;
}

QMenu* NewMenu(QWidget* AParent, const char* AName)
{
    auto* Menu = new QMenu(AParent);
    Menu->setObjectName(QLatin1String(AName));
    return Menu;
}

QAction* ToolButton(QToolBar* ABar, const char* AName, bool ACheckable, std::optional<TLexoraIcon> AIcon)
{
    QAction* Action = NewAction(ABar, AName, {}, ACheckable);
    // Without an icon the button shows the action's text. NewAction leaves that empty, so a letter
    // button stays blank until its text is set.
    if (AIcon)
        Action->setIcon(LexoraIcon(*AIcon));
    ABar->addAction(Action);
    return Action;
}

QActionGroup* NewActionGroup(QObject* AParent, std::initializer_list<QAction*> AActions,
                             QActionGroup::ExclusionPolicy APolicy)
{
    auto* Group = new QActionGroup(AParent);
    Group->setExclusionPolicy(APolicy);
    for (QAction* Action : AActions)
        Group->addAction(Action);
    return Group;
}
