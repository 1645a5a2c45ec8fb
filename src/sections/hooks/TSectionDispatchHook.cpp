#include "sections/hooks/TSectionDispatchHook.h"

#include "graphics/documents/document/TW_Graphic.h"
#include "sections/section/TW_Section.h"

#include <optional>

namespace TSectionDispatchHookDetail {

std::optional<const IBorlexSectionDispatch*>& Replaced()
{
    static std::optional<const IBorlexSectionDispatch*> replaced;
    return replaced;
}

// The change codes of the section pages.
enum : int32_t
{
    CodeScenesChanged = 225,
    CodeScenesLoaded = 226,
    CodeSceneObjectsChanged = 227,
    CodeDimensionChanged = 228,
    CodeBreakOff = 229,
    CodeStarted = 230,
    CodeStopped = 231,
    CodeRefreshObjects = 232,
    CodeArrangeForward = 256,
    CodeArrangeBackward = 257,
    CodeMarkChanged = 293,
    FirstElementCode = 201,
};

// The names of the undo steps.
constexpr uint16_t TextScenesLoaded = 3652;
constexpr uint16_t TextBreakOff = 4301;
constexpr uint16_t TextStarted = 1539;
constexpr uint16_t TextStopped = 4309;
constexpr uint16_t TextRefreshObjects = 4615;

void StoreStep(TWClass_Graphic& graphic, uint16_t text)
{
    graphic.StoreToBackStream(QString(), text, true);
}

} // namespace TSectionDispatchHookDetail

TW_Borlex* TSectionDispatchHook::CrossSectionOf(TW_Borlex& object) const
{
    for (TW_Borlex* item = &object; item; item = item->ParentBorlex())
        if (dynamic_cast<TWClass_Section*>(item))
            return item;
    return nullptr;
}

void TSectionDispatchHook::CrossSectionChange(TWClass_Graphic& graphic, TW_Borlex& section, TW_Borlex&,
                                              TW_Borlex* sender, int32_t code, int32_t) const
{
    using namespace TSectionDispatchHookDetail;
    auto* own = dynamic_cast<TWClass_Section*>(&section);
    if (!own)
        return;
    switch (code) {
    case CodeScenesChanged:
        own->SectionObjectsChanged(TSectionObjectsChangeFlag::socfl_ScenesChanged);
        break;
    case CodeScenesLoaded:
        own->SectionObjectsChanged(TSectionObjectsChangeFlag::socfl_ScenesLoaded);
        StoreStep(graphic, TextScenesLoaded);
        break;
    case CodeSceneObjectsChanged:
        own->SectionObjectsChanged(TSectionObjectsChangeFlag::socfl_SceneObjectsChanged);
        break;
    case CodeDimensionChanged:
        own->SectionDimensionChanged(TSectionObjectsChangeFlag::socfl_DimensionChanged);
        break;
    case CodeBreakOff:
        graphic.SECTION_BreakOff(section);
        StoreStep(graphic, TextBreakOff);
        break;
    case CodeStarted:
        StoreStep(graphic, TextStarted);
        break;
    case CodeStopped:
        StoreStep(graphic, TextStopped);
        break;
    case CodeRefreshObjects:
        own->RefreshSectionObjects();
        StoreStep(graphic, TextRefreshObjects);
        break;
    case CodeArrangeForward:
        graphic.SECTION_Arange(section, true);
        break;
    case CodeArrangeBackward:
        graphic.SECTION_Arange(section, false);
        break;
    case CodeMarkChanged:
        graphic.MarkChanged();
        break;
    default:
        if (code >= FirstElementCode)
            own->SectionPropChange(sender, code);
        break;
    }
}

void TSectionDispatchHook::Install()
{
    static const TSectionDispatchHook hook;
    const IBorlexSectionDispatch* previous = IBorlexSectionDispatch::Install(&hook);
    if (!TSectionDispatchHookDetail::Replaced())
        TSectionDispatchHookDetail::Replaced() = previous;
}

void TSectionDispatchHook::Remove()
{
    auto& replaced = TSectionDispatchHookDetail::Replaced();
    if (!replaced)
        return;
    IBorlexSectionDispatch::Install(*replaced);
    replaced.reset();
}
