/*
 * Lets the user change a layout's quick-settings list in a property dialog and rolls the list back
 * from a copy unless the dialog ends with OK. Cancel and an exception both take the rollback; the
 * refresh follows OK alone.
 */
#include "graphicswindow/ui/qvconfig/QVConfigTreeDialog.h"

#include "commands/TW_MessageDialogs.h"
#include "editor/ui/TDlg_TWProp.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/quickview/TW_GraphicQVClasses.h"
#include "graphicswindow/quickview/TQVSelectors.h"

#include <QPoint>

#include <memory>

bool ExecuteQVConfigTreeDialog(TWClass_Graphic& graphic, QWidget* parent)
{
    // Each tick changes the layout's list at once: a copy of it comes back when the dialog does
    // not end with OK.
    TWClass_GraphicQVClasses* list = graphic.QVClasses();
    // Copied before the tree is made, so the copy holds the state from before any edit. Without a
    // list there is no copy, and the rollbacks below are skipped.
    const std::unique_ptr<TW_Borlex> saved = list ? list->CreateCopy() : nullptr;
    const std::unique_ptr<TWClass_QVConfigTree> tree = TWClass_QVConfigTree::CreateForGraphic(graphic);
    const TPropertyEditOptions options = TPropertyEditOptions(tprop_ShowStateImages) | tprop_ShowDisabled |
                                         tprop_AllowUncheckDisabled | trpop_QuickSettings;
    bool confirmed = false;
    try {
        confirmed = ExecuteClassPropertiesDialog(tree.get(), QString(), nullptr, QPoint(-1, -1), ewpt_Center,
                                                 options, -1, -1, -1, {}, parent);
    } catch (...) {
        if (list && saved)
            list->AssignClass(saved.get());
        // The caller still gets the exception, but with the list as it was.
        throw;
    }
    if (!confirmed) {
        if (list && saved)
            list->AssignClass(saved.get());
        return false;
    }
    graphic.QView_RefreshClasses();
    return true;
}
