#pragma once

#include <QPoint>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

class TWClass_LocalizeStrings;

// Dialogs the schema's frames open that belong to later subsystems. Each hook has a quiet
// default (nothing is shown, nothing changes); the program installs the real dialogs at start-up
// and tests install their own answers. Each setter returns the hook it replaces.

// Edits the translations of a text in a dialog placed at the screen point; true when confirmed.
using TLocalizeStringsDialogHook =
    std::function<bool(TWClass_LocalizeStrings* strings, const QString& caption, const QPoint& at)>;
TLocalizeStringsDialogHook SetLocalizeStringsDialogHook(TLocalizeStringsDialogHook hook);
bool ExecuteLocalizeStringsDialog(TWClass_LocalizeStrings* strings, const QString& caption, const QPoint& at);
// Whether the program has the dialog: a frame shows the control that opens it disabled, with its
// hint, while it has not.
bool HasLocalizeStringsDialog();

// Edits an integer as option bits named by the list, in a dialog with the caption; true when the
// value changed.
using TOptionBitsDialogHook =
    std::function<bool(uint32_t& value, const QString& caption, const QStringList& names)>;
TOptionBitsDialogHook SetOptionBitsDialogHook(TOptionBitsDialogHook hook);
bool ExecuteOptionBitsDialog(uint32_t& value, const QString& caption, const QStringList& names);

// Chooses a unit symbol in the unit-selection dialog; true with the symbol.
using TUnitSelectionDialogHook = std::function<bool(QString& symbol)>;
TUnitSelectionDialogHook SetUnitSelectionDialogHook(TUnitSelectionDialogHook hook);
bool ExecuteUnitSelectionDialog(QString& symbol);
bool HasUnitSelectionDialog();
