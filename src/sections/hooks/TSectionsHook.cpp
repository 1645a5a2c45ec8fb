#include "sections/hooks/TSectionsHook.h"

#include "graphics/elements/lines/TW_DrawPolyLine.h"
#include "graphics/elements/lines/TW_PolyPoints.h"
#include "sections/section/TW_Section.h"
#include "sections/section/TW_SectionObjects.h"
#include "sections/section/TW_SectionParams.h"
#include "sections/section/TW_SectionPoints.h"
#include "sections/siteplan/TW_SitePlan.h"
#include "sections/siteplan/TW_SitePlanObjects.h"
#include "sections/siteplan/TW_SitePlanScenes.h"
#include "sections/tools/TSectionObjectsToolController.h"
#include "sections/tools/TSitePlanObjectsToolController.h"
#include "database/schema/TW_ProjectList.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/quickview/TW_QVC_SiteplanScale.h"
#include "graphics/documents/quickview/TW_QVConfigs.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "querymodel/TW_WQResult.h"
#include "querymodel/TW_WQResultObjects.h"

#include <functional>

#include <optional>

namespace TSectionsHookDetail {

constexpr uint16_t TextCrossSectionAssistant = 1319;
constexpr uint16_t TextSitePlan = 2397;

std::optional<const IBorlexSections*>& Replaced()
{
    static std::optional<const IBorlexSections*> replaced;
    return replaced;
}

// The section an item of the document is; none for a site plan or anything else.
TWClass_Section* SectionOf(const TW_Borlex& item)
{
    return dynamic_cast<TWClass_Section*>(const_cast<TW_Borlex*>(&item));
}

// The site plan an item of the document is; none for anything else.
TWClass_SitePlan* SitePlanOf(const TW_Borlex& item)
{
    return dynamic_cast<TWClass_SitePlan*>(const_cast<TW_Borlex*>(&item));
}

} // namespace TSectionsHookDetail

using TSectionsHookDetail::SectionOf;
using TSectionsHookDetail::SitePlanOf;

std::vector<uint8_t> TSectionsHook::LayerNumbers(const TW_Borlex& item) const
{
    if (const TWClass_SitePlan* plan = SitePlanOf(item)) {
        std::vector<uint8_t> layers;
        plan->GetLayerNumbers(layers);
        return layers;
    }
    const TWClass_Section* section = SectionOf(item);
    return section ? section->GetLayerNumbers() : IBorlexSections::LayerNumbers(item);
}

bool TSectionsHook::HasObjects(const TW_Borlex& item) const
{
    if (const TWClass_SitePlan* plan = SitePlanOf(item))
        return plan->HasObjects();
    const TWClass_Section* section = SectionOf(item);
    return section ? section->SectionObjects()->SchnittBrgC() > 0 : IBorlexSections::HasObjects(item);
}

bool TSectionsHook::WorkStarted(const TW_Borlex& item) const
{
    if (const TWClass_SitePlan* plan = SitePlanOf(item))
        return plan->WorkStarted;
    const TWClass_Section* section = SectionOf(item);
    return section ? section->WorkStarted : IBorlexSections::WorkStarted(item);
}

void TSectionsHook::BreakOff(TW_Borlex& item, TWClass_Graphic& graphic) const
{
    if (TWClass_SitePlan* plan = SitePlanOf(item)) {
        // The elements stay as plain elements; the plan keeps its settings, not its objects.
        plan->WorkStarted = false;
        plan->SitePlanObjects()->FreeAll();
        plan->ProjectList()->FreeAll();
        plan->SitePlanScenes()->ResetLayerIDs();
        plan->TreeViewUI_RefreshChildNodes(false);
    } else if (TWClass_Section* section = SectionOf(item))
        section->BreakOff();
    else
        IBorlexSections::BreakOff(item, graphic);
}

bool TSectionsHook::StartWork(TW_Borlex& item) const
{
    if (TWClass_SitePlan* plan = SitePlanOf(item)) {
        plan->SitePlanStartStop();
        return true;
    }
    if (TWClass_Section* section = SectionOf(item)) {
        section->SectionStart();
        return true;
    }
    return IBorlexSections::StartWork(item);
}


namespace TSectionsHookDetail {

// Adds the objects of a result with more than one of them under the progress window, which names
// each object and offers to cancel; the objects added before a cancel or a failure stay.
void AddWithProgress(const TWClass_WQResult& result, uint16_t caption,
                     const std::function<void(const std::function<bool(const QString&)>&)>& add)
{
    const qsizetype count = result.Objects() ? result.Objects()->Count() : 0;
    if (count <= 1) {
        add({});
        return;
    }
    TProgressActionScope progress(caption, int32_t(count), true);
    add([](const QString& visName) {
        if (UserAbortRequested())
            return false;
        ProgressAction_SetActionTxtInc(visName);
        return true;
    });
}

} // namespace TSectionsHookDetail

int32_t TSectionsHook::AddQueryObjects(TW_Borlex& item, const TWClass_WQResult& result) const
{
    if (TWClass_SitePlan* plan = SitePlanOf(item)) {
        TSitePlanObjectsToolController tool;
        tool.SetCurrentSitePlan(plan);
        const qsizetype before = plan->SitePlanObjects()->Count();
        TSectionsHookDetail::AddWithProgress(result, TSectionsHookDetail::TextSitePlan, [&](const auto& progress) { tool.AddResult(result, progress); });
        return int32_t(plan->SitePlanObjects()->Count() - before);
    }
    TWClass_Section* section = SectionOf(item);
    if (!section)
        return IBorlexSections::AddQueryObjects(item, result);
    TSectionObjectsToolController tool;
    tool.SetCurrentSection(section);
    const qsizetype before = section->SectionObjects()->Count();
    TSectionsHookDetail::AddWithProgress(result, TSectionsHookDetail::TextCrossSectionAssistant,
                    [&](const auto& progress) { tool.AddResult(result, progress); });
    return int32_t(section->SectionObjects()->Count() - before);
}

TW_Borlex* TSectionsHook::ObjectsNode(const TW_Borlex& item) const
{
    if (const TWClass_SitePlan* plan = SitePlanOf(item))
        return plan->SitePlanObjects();
    if (const TWClass_Section* section = SectionOf(item))
        return section->SectionObjects();
    return IBorlexSections::ObjectsNode(item);
}

bool TSectionsHook::MustShowFinishDialog(const TW_Borlex& section) const
{
    const TWClass_Section* own = SectionOf(section);
    return own && own->MustShowFinishSectionDialog();
}

bool TSectionsHook::Finish(TW_Borlex& section, const TSectionFinishDialog& finishDialog) const
{
    TWClass_Section* own = SectionOf(section);
    return own ? own->FinishSection(false, finishDialog) : IBorlexSections::Finish(section, finishDialog);
}

bool TSectionsHook::UsesLayer(const TW_Borlex& section, uint8_t layer) const
{
    const TWClass_Section* own = SectionOf(section);
    return own && own->SectionObjects()->IsLayerOfSection(layer);
}

bool TSectionsHook::HasSectionPoints(const TW_Borlex& section) const
{
    const TWClass_Section* own = SectionOf(section);
    return own && own->SectionPoints()->Count() > 0;
}

bool TSectionsHook::CalculatePaperX(const TW_Borlex& section, double worldX, double worldY,
                                    int32_t& paperX) const
{
    TWClass_Section* own = SectionOf(section);
    if (!own)
        return IBorlexSections::CalculatePaperX(section, worldX, worldY, paperX);
    bool calculated = false;
    paperX = own->CalculatePaperX(worldX, worldY, calculated);
    return calculated;
}

void TSectionsHook::PrepareProjection(const TW_Borlex& section, TWClass_ProjectionParams& projection) const
{
    if (const TWClass_Section* own = SectionOf(section))
        own->SectionParams()->PrepareProjectionParams(projection, own->MaxElevation);
}

uint8_t TSectionsHook::SectionProjectionOK(TW_Borlex& section, TWClass_ProjectionParams& projection) const
{
    TWClass_Section* own = SectionOf(section);
    return own ? own->SectionProjectionOK(projection)
               : IBorlexSections::SectionProjectionOK(section, projection);
}

bool TSectionsHook::SaveAsUngenerateLin(const TW_Borlex& section, const QString& fileName) const
{
    const TWClass_Section* own = SectionOf(section);
    if (!own)
        return IBorlexSections::SaveAsUngenerateLin(section, fileName);
    own->SectionPoints()->SaveAsUngenerateLin(fileName);
    return true;
}

bool TSectionsHook::PageRequest(const TW_Borlex& section, TSectionPageRequest& request) const
{
    const TWClass_Section* own = SectionOf(section);
    if (!own)
        return IBorlexSections::PageRequest(section, request);
    request = TSectionPageRequest();
    request.KonfigurePage = own->SectionParams()->KonfigurePage();
    request.KonfigureProjection = own->SectionParams()->KonfigureProjection();
    request.RequiredLength = own->SchnittLCMM;
    request.RequiredHeight = own->SchnittHCMM;
    return true;
}

bool TSectionsHook::LoadTin(TW_Borlex& section, const TWClass_WorldPoints3D& points,
                            const TWClass_ProjectionParams& projection, TWClass_DrawPolyLine& polyLine) const
{
    TWClass_Section* own = SectionOf(section);
    if (!own || !polyLine.PolyPoints())
        return IBorlexSections::LoadTin(section, points, projection, polyLine);
    return own->LoadTin(projection, points, *polyLine.PolyPoints());
}

QString TSectionsHook::SitePlanName(const TW_Borlex& plan) const
{
    const TWClass_SitePlan* own = SitePlanOf(plan);
    return own ? own->SitePlanName() : IBorlexSections::SitePlanName(plan);
}

bool TSectionsHook::SitePlanPageRequest(const TW_Borlex& plan, TSitePlanPageRequest& request) const
{
    const TWClass_SitePlan* own = SitePlanOf(plan);
    if (!own)
        return IBorlexSections::SitePlanPageRequest(plan, request);
    request = TSitePlanPageRequest();
    return own->PageRequest(request);
}

bool TSectionsHook::AssignScaleSelector(TWClass_Graphic& graphic, const TSitePlanPageRequest& plan) const
{
    TWClass_QVConfigs* live = graphic.QVLiveSelectors();
    bool assigned = false;
    for (qsizetype i = 0; live && i < live->Count(); ++i) {
        auto* scale = dynamic_cast<TWClass_QVC_SiteplanScale*>(live->Selector(i));
        if (!scale)
            continue;
        scale->SetMapScale(plan.MapScale);
        scale->SetMinX(plan.FinalMinX);
        scale->SetMinY(plan.FinalMinY);
        scale->StartStep = plan.StartStep;
        assigned = true;
    }
    return assigned;
}

bool TSectionsHook::QViewHandlesSelector(const TW_Borlex& plan, const TWClass_QVC_Elementar& selector) const
{
    const TWClass_SitePlan* own = SitePlanOf(plan);
    return own && own->QView_IAmQVClassHandler(selector);
}

bool TSectionsHook::QViewPrepareSelector(const TW_Borlex& plan, TWClass_QVC_Elementar& selector) const
{
    const TWClass_SitePlan* own = SitePlanOf(plan);
    return own && own->QView_PrepareConfigClass(selector);
}

void TSectionsHook::QViewSelectorChanged(TW_Borlex& plan, TWClass_QVC_Elementar& selector, int32_t action) const
{
    if (TWClass_SitePlan* own = SitePlanOf(plan))
        own->QView_DoPropChange(selector, action);
}

void TSectionsHook::Install()
{
    static const TSectionsHook hook;
    const IBorlexSections* previous = IBorlexSections::Install(&hook);
    if (!TSectionsHookDetail::Replaced())
        TSectionsHookDetail::Replaced() = previous;
}

void TSectionsHook::Remove()
{
    auto& replaced = TSectionsHookDetail::Replaced();
    if (!replaced)
        return;
    IBorlexSections::Install(*replaced);
    replaced.reset();
}
