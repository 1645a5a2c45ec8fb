/*
 * Edits the system paper formats in three stages: a copy of the list goes to the dialog, a copy of
 * the whole system object takes the edited list and is saved, and the running object is assigned
 * last. AcceptWOMClass requires a loaded list, and ExecuteModalOK checks again before it copies.
 */
#include "shell/ui/commands/TFunc_EditPaperSizes.h"

#include "editor/ui/TDlg_TWProp.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_BorlexConfigSystem.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/util/Ext_SystemLibraryFiles.h"
#include "graphics/elements/TW_PaperSizes.h"
#include "graphicswindow/TW_SystemPaperSizes.h"
#include "shell/objectmanager/TWOMSY_PaperSizes.h"

#include <memory>

namespace TFuncEditPaperSizesDetail {

constexpr uint16_t TextPaperFormats = 8673;

} // namespace TFuncEditPaperSizesDetail

bool TFunc_EditPaperSizes::AcceptWOMClass()
{
    return dynamic_cast<TWOMSY_PaperSizes*>(WOMClass()) != nullptr && SystemPaperSizes() != nullptr &&
           SystemPaperSizes()->PaperSizes() != nullptr;
}

void TFunc_EditPaperSizes::ExecuteModalOK(bool& treeFocus)
{
    treeFocus = false;
    TWClass_SystemPaperSizes* system = SystemPaperSizes();
    const TWClass_BorlexConfig* config = BorlexConfig();
    if (!system || !system->PaperSizes() || !config || !config->ConfigSystem())
        return;
    // Read once, so that the display of the dialog and the decision to save rest on the same
    // answer.
    const bool editable = config->ConfigSystem()->SystemEdit();
    const std::unique_ptr<TW_Borlex> list = system->PaperSizes()->CreateCopy();
    TPropertyEditOptions options =
        TPropertyEditOptions(trpop_EffectDesign) | trpop_ConfirmAbort | trpop_RemoveTopPanel;
    if (!editable)
        options |= tprop_ShowDisabled;
    // When editing is locked the dialog still appears, but the second test ends the command
    // whatever it returned.
    if (!ExecuteClassPropertiesDialog(list.get(),
                                      LocalizedString(TFuncEditPaperSizesDetail::TextPaperFormats), nullptr,
                                      mapToGlobal(QPoint(0, 0)), ewpt_TopLeft, options, 450, 400, 200) ||
        !editable)
        return;
    // Written from a whole copy first, so that a failed save leaves the running list as it was.
    const std::unique_ptr<TW_Borlex> saved = system->CreateCopy();
    // Only the list is replaced; the rest of the copy keeps the values of the running object.
    static_cast<TWClass_SystemPaperSizes*>(saved.get())->PaperSizes()->AssignClass(list.get());
    SaveSystemPaperSizesFile(*static_cast<TWClass_SystemPaperSizes*>(saved.get()),
                             config->ConfigSystem()->SyslibFolder());
    // Reached only if the save raised no error, so the running formats then match the ones just
    // written.
    system->AssignClass(saved.get());
}
