/*
 * Connects the graphics window's property changes with the cross sections and site plans of a
 * graphic. The Of methods climb from a selected object to its owner, and the Change methods take
 * that owner with a change code and switch to the matching rebuild, check, rearrangement or undo
 * step. Both code sets share one number range, so a code has meaning only together with the method
 * that receives it. Install and Remove swap the hook in and out and keep the one it replaced.
 */
#include "sections/hooks/TSectionDispatchHook.h"

#include "graphics/documents/document/TW_Graphic.h"
#include "sections/section/TW_Section.h"
#include "sections/siteplan/TW_SitePlan.h"

#include <optional>

namespace TSectionDispatchHookDetail {

// The optional separates two cases that a bare pointer would merge: not installed (no value), and
// installed where no hook was before (a null pointer as value).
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
    // A lower limit for the default branch, not a case of its own.
    FirstElementCode = 201,
};

// The change codes of the site-plan pages.
enum : int32_t
{
    // Serves as a case and also as the lower limit of the default branch in SitePlanChange.
    CodePlanElementChanged = 201,
    CodePlanSceneProperties = 202,
    CodePlanSymbolChanged = 209,
    CodePlanScaleChanged = 235,
    CodePlanStarted = 236,
    CodePlanStopped = 237,
    CodePlanScenesAddDelete = 238,
    CodePlanOffsetFrame = 239,
    CodePlanOffsetObjects = 240,
    CodePlanSceneVisible = 241,
    CodePlanBreakOff = 242,
    CodePlanCalculationOptions = 243,
};

// The names of the undo steps.
constexpr uint16_t TextScenesLoaded = 3652;
constexpr uint16_t TextBreakOff = 4301;
constexpr uint16_t TextStarted = 1539;
constexpr uint16_t TextStopped = 4309;
constexpr uint16_t TextRefreshObjects = 4615;
constexpr uint16_t TextPlanStarted = 1540;
constexpr uint16_t TextPlanStopped = 4493;
constexpr uint16_t TextPlanBreakOff = 4489;

// The step is named by its text number; the string argument stays empty.
void StoreStep(TWClass_Graphic& graphic, uint16_t text)
{
    graphic.StoreToBackStream(QString(), text, true);
}

} // namespace TSectionDispatchHookDetail

TW_Borlex* TSectionDispatchHook::CrossSectionOf(TW_Borlex& object) const
{
    // The search starts with the object itself, so a section answers itself, and the nearest
    // section above wins. An object without one climbs past the root and gives null.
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
        // The section is changed first and the undo step stored second, the order kept by each
        // case here that does both.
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
        // Neither own nor section is used after the break-off; only the graphic is needed for the
        // undo step.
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
        // Codes from 201 up that have no case, such as 210, go to the section together with the
        // sender that changed; 200 is ignored. A new code with a meaning of its own therefore
        // needs a case above, or it is treated as an element change.
        if (code >= FirstElementCode)
            own->SectionPropChange(sender, code);
        break;
    }
}

TW_Borlex* TSectionDispatchHook::SitePlanOf(TW_Borlex& object) const
{
    // Same climb as in CrossSectionOf, but it passes over sections and stops only at a site plan.
    for (TW_Borlex* item = &object; item; item = item->ParentBorlex())
        if (dynamic_cast<TWClass_SitePlan*>(item))
            return item;
    return nullptr;
}

void TSectionDispatchHook::SitePlanChange(TWClass_Graphic& graphic, TW_Borlex& sitePlan, TW_Borlex&, TW_Borlex*,
                                          int32_t code, int32_t) const
{
    using namespace TSectionDispatchHookDetail;
    auto* own = dynamic_cast<TWClass_SitePlan*>(&sitePlan);
    if (!own)
        return;
    switch (code) {
    case CodePlanElementChanged:
    case CodePlanSymbolChanged:
        own->CheckSitePlanObjectsProperties();
        break;
    case CodePlanSceneProperties:
        // Needs its own case: 202 lies above the limit of 201, so the default branch would
        // otherwise check only the objects' properties.
        own->CheckSitePlanObjects(TSitePlanChangeFlag::sitecfl_SceneProperties);
        break;
    case CodePlanScaleChanged:
        own->CheckSitePlanObjects(TSitePlanChangeFlag::sitecfl_ScaleChanged);
        break;
    case CodePlanStarted:
        StoreStep(graphic, TextPlanStarted);
        break;
    case CodePlanStopped:
        StoreStep(graphic, TextPlanStopped);
        break;
    case CodePlanScenesAddDelete:
        own->CheckSitePlanObjects(TSitePlanChangeFlag::sitecfl_SceneAddDelete);
        break;
    case CodePlanOffsetFrame:
        own->CheckSitePlanPositions(TSitePlanChangeFlag::sitecfl_OffsetFrame);
        break;
    case CodePlanOffsetObjects:
        own->CheckSitePlanObjects(TSitePlanChangeFlag::sitecfl_OffsetObjects);
        break;
    case CodePlanSceneVisible:
        own->CheckSitePlanObjects(TSitePlanChangeFlag::sitecfl_SceneVisibleFlag);
        break;
    case CodePlanBreakOff:
        // The plan is not touched again after this; the remaining steps, including the shared end
        // of the method, use only the graphic and the code.
        graphic.SITEPLAN_BreakOff(sitePlan);
        StoreStep(graphic, TextPlanBreakOff);
        graphic.RequestRedraw();
        break;
    case CodePlanCalculationOptions:
        own->CheckSitePlanObjects(TSitePlanChangeFlag::sitecfl_CalculationOptions);
        break;
    // The arrange and mark codes come from the section enumeration and hold for both kinds of
    // page. Without these cases 256, 257 and 293 would fall into the default branch.
    case CodeArrangeForward:
        graphic.SITEPLAN_Arange(sitePlan, true);
        break;
    case CodeArrangeBackward:
        graphic.SITEPLAN_Arange(sitePlan, false);
        break;
    case CodeMarkChanged:
        graphic.MarkChanged();
        break;
    default:
        // The symbol, the colour and the line and font sub-pages of a scene: the scenes' settings
        // go into the objects' elements.
        if (code >= CodePlanElementChanged)
            own->CheckSitePlanObjectsProperties();
        break;
    }
    // Marks the graphic for each code but 293, whose case has already done so. Even a code below
    // 201, which triggers no check, marks it. CrossSectionChange has no such common step and calls
    // MarkChanged itself only for 293.
    if (code != CodeMarkChanged)
        graphic.MarkChanged();
}

void TSectionDispatchHook::Install()
{
    // The hook is registered by address, so it must outlive this call; being static and without
    // state, one object serves each Install.
    static const TSectionDispatchHook hook;
    const IBorlexSectionDispatch* previous = IBorlexSectionDispatch::Install(&hook);
    // Only the first Install records what it replaced. A second one gets this very hook as
    // previous, and storing that would make Remove install it again instead of the original.
    if (!TSectionDispatchHookDetail::Replaced())
        TSectionDispatchHookDetail::Replaced() = previous;
}

void TSectionDispatchHook::Remove()
{
    auto& replaced = TSectionDispatchHookDetail::Replaced();
    if (!replaced)
        return;
    // The recorded pointer may be null, which puts back the state without a hook.
    IBorlexSectionDispatch::Install(*replaced);
    // Back to "not installed", so that a later Install records its predecessor afresh and a second
    // Remove does nothing.
    replaced.reset();
}
