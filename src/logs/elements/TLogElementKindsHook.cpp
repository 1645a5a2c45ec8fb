#include "logs/elements/TLogElementKindsHook.h"

#include "graphics/elements/base/TWL_OType.h"
#include "logdata/TSVO_SpecialPics.h"
#include "logs/elements/TW_DrawDataSequence.h"
#include "logs/elements/TW_DrawDepthScale.h"
#include "logs/elements/TW_DrawGWater.h"
#include "logs/elements/TW_DrawGraphicLegend.h"
#include "logs/elements/TW_DrawLog.h"
#include "logs/elements/TW_DrawSamples.h"
#include "logs/elements/TW_DrawSymbolLog.h"
#include "logs/elements/TW_DrawVarPicture.h"
#include "logs/elements/TW_DrawVarText.h"
#include "logs/elements/TW_DrawWell.h"

#include <optional>

namespace TLogElementKindsHookDetail {

std::optional<const IBorlexElementKinds*>& Replaced()
{
    static std::optional<const IBorlexElementKinds*> replaced;
    return replaced;
}

} // namespace TLogElementKindsHookDetail

const TW_MetaClass* TLogElementKindsHook::ElementClass(uint16_t kind) const
{
    switch (kind) {
    case WLOT_DrawLog:
        return &TWClass_DrawLog::StaticClass();
    case WLOT_DrawWell:
        return &TWClass_DrawWell::StaticClass();
    case WLOT_DrawDepthScale:
        return &TWClass_DrawDepthScale::StaticClass();
    case WLOT_DrawGWater:
        return &TWClass_DrawGWater::StaticClass();
    case WLOT_DrawSamples:
        return &TWClass_DrawSamples::StaticClass();
    case WLOT_DrawVarText:
        return &TWClass_DrawVarText::StaticClass();
    case WLOT_DrawSymbolLog:
        return &TWClass_DrawSymbolLog::StaticClass();
    case WLOT_DrawVarPicture:
        return &TWClass_DrawVarPicture::StaticClass();
    case WLOT_DrawGraphicLegend:
        return &TWClass_DrawGraphicLegend::StaticClass();
    case WLOT_DrawDataSequence:
        return &TWClass_DrawDataSequence::StaticClass();
    default: {
        // The kinds of other subsystems (table reports, charts) come from the hook this one put
        // behind it.
        const std::optional<const IBorlexElementKinds*>& replaced = TLogElementKindsHookDetail::Replaced();
        return replaced && *replaced ? (*replaced)->ElementClass(kind) : nullptr;
    }
    }
}

void TLogElementKindsHook::Install()
{
    static const TLogElementKindsHook hook;
    const IBorlexElementKinds* previous = IBorlexElementKinds::Install(&hook);
    if (!TLogElementKindsHookDetail::Replaced())
        TLogElementKindsHookDetail::Replaced() = previous;
}

void TLogElementKindsHook::Remove()
{
    auto& replaced = TLogElementKindsHookDetail::Replaced();
    if (!replaced)
        return;
    IBorlexElementKinds::Install(*replaced);
    replaced.reset();
}
