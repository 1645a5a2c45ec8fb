/*
 * Connects the selection in the graphics window with three tool windows that share one owner:
 * section line, section objects and site plan. FollowSelection looks for the section or site plan
 * above the selected node, has Make create the windows on first need and shows the one that fits.
 * Requests come back through ToolNode, which turns a code and a tool number into a node of the
 * section or plan on show. The single instance is const, so the owner and window pointers it keeps
 * between calls are mutable. Make moves the set to a new owner, while HideAll, ToolNode and
 * Release ignore a host that is not the stored one.
 */
#include "sections/ui/TSectionToolsHook.h"

#include "sections/section/TW_Section.h"
#include "sections/section/TW_SectionObjects.h"
#include "sections/section/TW_SectionParams.h"
#include "sections/section/TW_SectionPoints.h"
#include "sections/section/TW_SectionScenes.h"
#include "sections/ui/TDLG_GRF_SectionToolConfig.h"
#include "sections/ui/TDlgSectionTool.h"
#include "sections/ui/TDlg_CrossSection_ObjectLinkType.h"
#include "sections/ui/TTool_CrossSection_Line.h"
#include "sections/ui/TTool_CrossSection_Objects.h"
#include "sections/ui/TTool_SitePlan_Objects.h"
#include "sections/siteplan/TW_SitePlan.h"
#include "sections/siteplan/TW_SitePlanObjects.h"
#include "sections/siteplan/TW_SitePlanParams.h"
#include "sections/siteplan/TW_SitePlanScenes.h"

#include <optional>

namespace TSectionToolsHookDetail {

// The optional tells "not installed" (empty) from "installed over nothing" (holds a null pointer),
// so Remove can put back even a null predecessor.
std::optional<const IBorlexSectionTools*>& Replaced()
{
    static std::optional<const IBorlexSectionTools*> replaced;
    return replaced;
}

// Compares the class object by identity, so a node of a derived class does not match. A null
// object, another class or a parent that is no section all give null.
TWClass_Section* SectionOfChild(TW_Borlex* object, const TW_MetaClass& childClass)
{
    if (!object || &object->ClassType() != &childClass)
        return nullptr;
    return dynamic_cast<TWClass_Section*>(object->ParentBorlex());
}

// Shown over its owner, in front (a tool window that is shown again keeps its place).
void ShowTool(QWidget& tool)
{
    tool.show();
    tool.raise();
}

} // namespace TSectionToolsHookDetail

using namespace TSectionToolsHookDetail;

const TSectionToolsHook& TSectionToolsHook::Instance()
{
    static const TSectionToolsHook hook;
    return hook;
}

void TSectionToolsHook::Install()
{
    // A second Install must not run: it would record this hook as its own predecessor, and Remove
    // could no longer bring back the former one.
    if (!Replaced())
        Replaced() = IBorlexSectionTools::Install(&Instance());
}

void TSectionToolsHook::Remove()
{
    if (!Replaced())
        return;
    IBorlexSectionTools::Install(*Replaced());
    Replaced().reset();
}

void TSectionToolsHook::Make(const TSectionToolsHost& host) const
{
    // The QPointers turn null when a window is destroyed elsewhere, so the loss of a single window
    // is enough to have the whole set built again.
    if (FOwner == host.Owner && FLine && FObjects && FSitePlan)
        return;
    // Passing the stored owner gets past the owner check in Release, so windows left from a former
    // owner are deleted before the fields are overwritten.
    Release({FOwner, {}});
    FOwner = host.Owner;
    FLine = new TTool_CrossSection_Line(host.Owner, host.Post);
    FObjects = new TTool_CrossSection_Objects(host.Owner, host.Post);
    FSitePlan = new TTool_SitePlan_Objects(host.Owner, host.Post);
}

TTool_CrossSection_Line* TSectionToolsHook::LineTool(const TSectionToolsHost& host) const
{
    return FOwner == host.Owner ? FLine.data() : nullptr;
}

TTool_CrossSection_Objects* TSectionToolsHook::ObjectsTool(const TSectionToolsHost& host) const
{
    return FOwner == host.Owner ? FObjects.data() : nullptr;
}

TTool_SitePlan_Objects* TSectionToolsHook::SitePlanTool(const TSectionToolsHost& host) const
{
    return FOwner == host.Owner ? FSitePlan.data() : nullptr;
}

void TSectionToolsHook::FollowSelection(const TSectionToolsHost& host, TW_Borlex* selected) const
{
    TWClass_Section* objectsOf = SectionOfChild(selected, TWClass_SectionObjects::StaticClass());
    TWClass_Section* lineOf = SectionOfChild(selected, TWClass_SectionPoints::StaticClass());
    TWClass_SitePlan* planOf = selected && &selected->ClassType() == &TWClass_SitePlanObjects::StaticClass()
                                   ? dynamic_cast<TWClass_SitePlan*>(selected->ParentBorlex())
                                   : nullptr;
    // Tested before Make, so selecting unrelated nodes never creates the windows.
    if (!objectsOf && !lineOf && !planOf) {
        HideAll(host);
        return;
    }
    Make(host);
    // The exact class comparison lets at most one of the three pointers be set. Make has just
    // filled all window fields, which is why they are used here without a null check.
    if (objectsOf) {
        FLine->hide();
        FObjects->SetCurrentSection(objectsOf);
        ShowTool(*FObjects);
    } else if (lineOf) {
        FObjects->hide();
        FLine->SetCurrentSection(lineOf);
        ShowTool(*FLine);
    } else {
        FLine->hide();
        FObjects->hide();
    }
    if (planOf) {
        FSitePlan->SetCurrentSitePlan(planOf);
        ShowTool(*FSitePlan);
    } else {
        FSitePlan->hide();
    }
}

void TSectionToolsHook::HideAll(const TSectionToolsHost& host) const
{
    if (FOwner != host.Owner)
        return;
    if (FLine)
        FLine->hide();
    if (FObjects)
        FObjects->hide();
    if (FSitePlan)
        FSitePlan->hide();
}

// Example: with the line window visible, code 36 and tool 4 give the SectionScenes of its section;
// code 38 and tool 2 give the SitePlanScenes of the visible plan. A hidden window yields no node.
TW_Borlex* TSectionToolsHook::ToolNode(const TSectionToolsHost& host, int32_t code, int32_t tool) const
{
    if (FOwner != host.Owner)
        return nullptr;
    if (code == 38) {
        TWClass_SitePlan* plan = FSitePlan && FSitePlan->isVisible() ? FSitePlan->CurrentSitePlan() : nullptr;
        if (!plan)
            return nullptr;
        return tool == 1 ? static_cast<TW_Borlex*>(plan->SitePlanParams())
                         : tool == 2 ? static_cast<TW_Borlex*>(plan->SitePlanScenes()) : nullptr;
    }
    if (code != 36)
        return nullptr;
    // The line window goes first: if it is visible without a section the result is null, and the
    // objects window is not asked.
    TWClass_Section* section = FLine && FLine->isVisible() ? FLine->CurrentSection()
                               : FObjects && FObjects->isVisible() ? FObjects->CurrentSection()
                                                                   : nullptr;
    if (!section)
        return nullptr;
    switch (tool) {
    case 1:
        return section->SectionObjects();
    case 2:
        return section->SectionPoints();
    case 3:
        return section->SectionParams();
    case 4:
        return section->SectionScenes();
    default:
        return nullptr;
    }
}

void TSectionToolsHook::LanguageChanged(const TSectionToolsHost& host) const
{
    if (FOwner != host.Owner)
        return;
    if (FLine)
        FLine->LanguageChanged();
    if (FObjects)
        FObjects->LanguageChanged();
    if (FSitePlan)
        FSitePlan->LanguageChanged();
}

void TSectionToolsHook::Release(const TSectionToolsHost& host) const
{
    if (FOwner != host.Owner)
        return;
    // Deleting a null pointer does nothing, and the QPointers clear themselves. FOwner needs
    // resetting by hand because the owner itself may live on.
    delete FLine.data();
    delete FObjects.data();
    delete FSitePlan.data();
    FOwner = nullptr;
}

TSectionFinishDialog TSectionToolsHook::FinishDialog() const
{
    return [](TW_Borlex&, bool canChooseLink, bool& linkToObjects) {
        return ExecuteObjectLinkTypeDialog(canChooseLink, linkToObjects);
    };
}

bool TSectionToolsHook::JoinLayersDialog(TWClass_Graphic& graphic, TWClass_SignOutLine& result,
                                         const QPoint& center) const
{
    return ExecuteJoinLayersDialog(graphic, result, center);
}

bool TSectionToolsHook::SectionToolConfigDialog(const QPoint& center) const
{
    return ExecuteSectionToolConfigDialog(center);
}
