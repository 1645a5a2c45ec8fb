#pragma once

#include <QPoint>
#include <QString>

#include <functional>

class TWClass_LocalizeStrings;

// The translations dialog: edits the texts of every language of the strings, modal, its top-left
// corner at the screen point; true on OK (the old texts stay unless OK). The dialog belongs to the
// measurement editor's window layer, which installs it; until then the quiet default changes
// nothing and answers false. Setting an empty hook restores the default; the setter returns the
// hook it replaces. Main thread only.
using TLocalizeStringsDialogHook =
    std::function<bool(const QString& caption, TWClass_LocalizeStrings& strings, const QPoint& at)>;

TLocalizeStringsDialogHook SetLocalizeStringsDialogHook(TLocalizeStringsDialogHook hook);
bool ExecuteLocalizeStringsDialog(const QString& caption, TWClass_LocalizeStrings& strings, const QPoint& at);
