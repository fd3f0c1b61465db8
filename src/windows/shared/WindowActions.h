#pragma once
// Named actions and action groups as the window's parts create them: the object name is
// the design name (tests and the string table find them by it).
#include "windows/shared/LexoraIcons.h"

#include <QActionGroup>
#include <QKeySequence>
#include <initializer_list>
#include <optional>

class QAction;
class QMenu;
class QObject;
class QToolBar;
class QWidget;

QAction* NewAction(QObject* AParent, const char* AName, const QKeySequence& AShortcut = {}, bool ACheckable = false);
// A new action at the end of AMenu.
QAction* MenuItem(QMenu* AMenu, const char* AName, const QKeySequence& AShortcut = {}, bool ACheckable = false);
QMenu* NewMenu(QWidget* AParent, const char* AName);
// A tool button at the end of ABar: a picture button shows its icon, a letter button its caption.
QAction* ToolButton(QToolBar* ABar, const char* AName, bool ACheckable, std::optional<TLexoraIcon> AIcon = std::nullopt);

// A group of AActions: exactly one down, or with ExclusiveOptional at most one.
QActionGroup* NewActionGroup(QObject* AParent, std::initializer_list<QAction*> AActions,
                             QActionGroup::ExclusionPolicy APolicy = QActionGroup::ExclusionPolicy::Exclusive);
