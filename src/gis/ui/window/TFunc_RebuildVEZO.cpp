/*
 * Replaces the map in the open map window with the document of this command's node, once that
 * window has agreed to let its present map go; without an open map window nothing is switched.
 */
#include "gis/ui/window/TFunc_RebuildVEZO.h"

#include "commands/TW_MessageDialogs.h"
#include "commands/TW_OpenMethods.h"
#include "gis/ui/window/TMethVEzoWindow.h"

namespace TFuncRebuildVEZODetail {

constexpr uint16_t TextSwitchQuestion = 11582;
constexpr uint16_t TextSwitchCaption = 11583;

} // namespace TFuncRebuildVEZODetail

void TFunc_RebuildVEZO::ExecuteModalOK(bool& treeFocus)
{
    using namespace TFuncRebuildVEZODetail;
    auto* window = dynamic_cast<TMethVEzoWindow*>(BorlexMethods().FindMethodForm(CWT_VEZO));
    if (!window) {
        treeFocus = true;
        return;
    }
    // A changed map is saved first (or the switch stops at Cancel).
    if (!window->CanDestroyMethod()) {
        // False also comes back when storing the old map failed, so that map then stays open.
        treeFocus = false;
        return;
    }
    if (MessageDialogRes(TextSwitchQuestion, TextSwitchCaption, {mbYes, mbNo}, mbNo, mtConfirmation) == mrYes) {
        window->RebuildMap(WOMClass());
        BorlexMethods().BringChildToFront(CWT_VEZO);
    }
    treeFocus = true;
}
