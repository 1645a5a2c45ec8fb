/*
 * Keeps the current layer preview graphic in one hook that both static methods share.
 */
#include "editor/objecteditor/ILayerPreviewGraphic.h"

#include "foundation/hooks/TBorlexHook.h"

namespace ILayerPreviewGraphicDetail {

// constinit has the hook ready before other files' dynamic initialisers could ask for it.
constinit TBorlexHook<ILayerPreviewGraphic> Hook(u"ILayerPreviewGraphic");
const TBorlexHookRegistration HookRegistered(Hook);

} // namespace ILayerPreviewGraphicDetail

ILayerPreviewGraphic& ILayerPreviewGraphic::Current()
{
    return ILayerPreviewGraphicDetail::Hook.Current();
}

ILayerPreviewGraphic* ILayerPreviewGraphic::Install(ILayerPreviewGraphic* graphic)
{
    return ILayerPreviewGraphicDetail::Hook.Install(graphic);
}
