#include "sections/ui/TSectionToolsHook.h"

#include "sections/section/TW_Section.h"
#include "sections/section/TW_SectionObjects.h"
#include "sections/section/TW_SectionParams.h"
#include "sections/section/TW_SectionPoints.h"
#include "sections/section/TW_SectionScenes.h"
#include "sections/ui/TTool_CrossSection_Line.h"
#include "sections/ui/TTool_CrossSection_Objects.h"

#include <optional>

namespace TSectionToolsHookDetail {

std::optional<const IBorlexSectionTools*>& Replaced()
{
    static std::optional<const IBorlexSectionTools*> replaced;
    return replaced;
}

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
    if (FOwner == host.Owner && FLine && FObjects)
        return;
    Release({FOwner, {}});
    FOwner = host.Owner;
    FLine = new TTool_CrossSection_Line(host.Owner, host.Post);
    FObjects = new TTool_CrossSection_Objects(host.Owner, host.Post);
}

TTool_CrossSection_Line* TSectionToolsHook::LineTool(const TSectionToolsHost& host) const
{
    return FOwner == host.Owner ? FLine.data() : nullptr;
}

TTool_CrossSection_Objects* TSectionToolsHook::ObjectsTool(const TSectionToolsHost& host) const
{
    return FOwner == host.Owner ? FObjects.data() : nullptr;
}

void TSectionToolsHook::FollowSelection(const TSectionToolsHost& host, TW_Borlex* selected) const
{
    TWClass_Section* objectsOf = SectionOfChild(selected, TWClass_SectionObjects::StaticClass());
    TWClass_Section* lineOf = SectionOfChild(selected, TWClass_SectionPoints::StaticClass());
    if (!objectsOf && !lineOf) {
        HideAll(host);
        return;
    }
    Make(host);
    if (objectsOf) {
        FLine->hide();
        FObjects->SetCurrentSection(objectsOf);
        ShowTool(*FObjects);
    } else {
        FObjects->hide();
        FLine->SetCurrentSection(lineOf);
        ShowTool(*FLine);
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
}

TW_Borlex* TSectionToolsHook::ToolNode(const TSectionToolsHost& host, int32_t code, int32_t tool) const
{
    if (FOwner != host.Owner || code != 36)
        return nullptr;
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
}

void TSectionToolsHook::Release(const TSectionToolsHost& host) const
{
    if (FOwner != host.Owner)
        return;
    delete FLine.data();
    delete FObjects.data();
    FOwner = nullptr;
}
