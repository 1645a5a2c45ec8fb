#pragma once

#include <QString>

#include <functional>

class TWClass_WQSingleQuery;

// Hooks the query layer declares for the layers above it. Each has a quiet default; the program
// installs the real ones at start-up, tests their own.

// A query of a graphic frame was renamed: the graphic that holds it renames every reference from
// the old name to the new one. The graphics install it; until then nothing else is renamed.
using TFrameQueryRenameHook =
    std::function<void(TWClass_WQSingleQuery& single, const QString& oldName, const QString& newName)>;
// Returns the hook it replaces; an empty hook restores the default.
TFrameQueryRenameHook SetFrameQueryRenameHook(TFrameQueryRenameHook hook);
void FrameQueryRenamed(TWClass_WQSingleQuery& single, const QString& oldName, const QString& newName);
