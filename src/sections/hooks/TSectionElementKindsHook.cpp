/*
 * Answers two element kinds with the section classes and passes other kinds to the hook that was
 * current before Install. The recorded predecessor thus serves both the lookup and Remove.
 */
#include "sections/hooks/TSectionElementKindsHook.h"

#include "graphics/elements/base/TWL_OType.h"
#include "sections/section/TW_DrawSectionHorScale.h"
#include "sections/section/TW_DrawSectionObjectInfo.h"

#include <optional>

namespace TSectionElementKindsHookDetail {

std::optional<const IBorlexElementKinds*>& Replaced()
{
    static std::optional<const IBorlexElementKinds*> replaced;
    return replaced;
}

} // namespace TSectionElementKindsHookDetail

const TW_MetaClass* TSectionElementKindsHook::ElementClass(uint16_t kind) const
{
    switch (kind) {
    case WLOT_DrawSectionHorScale:
        return &TWClass_DrawSectionHorScale::StaticClass();
    case WLOT_DrawSectionObjectInfo:
        return &TWClass_DrawSectionObjectInfo::StaticClass();
    default: {
        const std::optional<const IBorlexElementKinds*>& replaced =
            TSectionElementKindsHookDetail::Replaced();
        // Two tests are needed: the optional may hold no value, or hold a null pointer when there
        // was no earlier hook.
        return replaced && *replaced ? (*replaced)->ElementClass(kind) : nullptr;
    }
    }
}

void TSectionElementKindsHook::Install()
{
    static const TSectionElementKindsHook hook;
    const IBorlexElementKinds* previous = IBorlexElementKinds::Install(&hook);
    // Were a repeated Install to record this hook as its own predecessor, ElementClass would call
    // itself endlessly for an unknown kind.
    if (!TSectionElementKindsHookDetail::Replaced())
        TSectionElementKindsHookDetail::Replaced() = previous;
}

void TSectionElementKindsHook::Remove()
{
    auto& replaced = TSectionElementKindsHookDetail::Replaced();
    if (!replaced)
        return;
    IBorlexElementKinds::Install(*replaced);
    replaced.reset();
}
