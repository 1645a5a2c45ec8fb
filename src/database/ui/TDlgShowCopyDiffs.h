#pragma once

#include "gui/TBorlexDlgForm.h"

#include <QString>

#include <functional>

class QTreeWidget;
class TPJO_Database;
class TWClass_CopyGUIDsDiffs;

// Lists the objects and projects of a copy whose GUIDs the target database already holds: the
// name in the source and in the target, one row each.
class TDlgShowCopyDiffs : public TBorlexDlgForm
{
public:
    explicit TDlgShowCopyDiffs(QWidget* parent = nullptr);

    void SetDiffs(const TWClass_CopyGUIDsDiffs& diffs);
    QTreeWidget* OTList() const { return FOTList; }

private:
    QTreeWidget* FOTList = nullptr;
};

// Shows the filled dialog modally; tests replace it. Returns the one it replaces; an empty one
// restores the dialog.
using TShowCopyDiffsHook = std::function<void(TDlgShowCopyDiffs& dialog)>;
TShowCopyDiffsHook SetShowCopyDiffsHook(TShowCopyDiffsHook hook);

// Compares the GUIDs of the source (the project, or all projects for an empty id) with the
// destination; with differences the dialog shows them and the result is true: the copy must not
// run.
bool CheckBorlexGUIDsForCopy(TPJO_Database& source, TPJO_Database& destination, const QString& projectID);
