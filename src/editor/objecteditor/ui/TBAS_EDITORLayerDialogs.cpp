// The dialogs the layer page of the object data editor opens over the window.
#include "editor/objecteditor/ui/TBAS_EDITOR.h"

#include "editor/ui/TDlg_Edit_DuplicateRecord.h"

bool TBAS_EDITOR::AskDuplicateLayer(bool& asLast)
{
    bool withDetails = false;
    // The layer's duplicate names the layer in its caption.
    return ExecuteDuplicateRecordDialog(this, false, asLast, withDetails, 2667);
}
