#include "sections/ui/TWFRM_SiteplanScenes.h"

#include "sections/siteplan/TW_SitePlan.h"
#include "sections/siteplan/TW_SitePlanScenes.h"

using namespace Qt::StringLiterals;

namespace TWFRMSiteplanScenesDetail {

constexpr uint16_t TextFilter = 1475;

} // namespace TWFRMSiteplanScenesDetail

TWFRM_SiteplanScenes::TWFRM_SiteplanScenes(QWidget* owner)
    : TWFRM_SceneFileList(owner, TWFRMSiteplanScenesDetail::TextFilter, u"SiteplanScenes"_s)
{
}

TWClass_SitePlanScenes* TWFRM_SiteplanScenes::Scenes() const
{
    return dynamic_cast<TWClass_SitePlanScenes*>(FPropBorlex);
}

TWClass_SitePlan* TWFRM_SiteplanScenes::Plan() const
{
    return FPropBorlex ? dynamic_cast<TWClass_SitePlan*>(FPropBorlex->ParentBorlex()) : nullptr;
}

TW_Borlex* TWFRM_SiteplanScenes::ListOwner() const
{
    return Plan();
}

bool TWFRM_SiteplanScenes::LoadScenes(const QString& fileName)
{
    TWClass_SitePlanScenes* scenes = Scenes();
    TWClass_SitePlan* plan = Plan();
    if (!scenes || !plan)
        return false;
    // Read aside first: a file that cannot be read leaves the plan's scenes as they are.
    auto loaded = TW_Borlex::CreateRoot<TWClass_SitePlanScenes>();
    loaded->DefaultScenesAdded = false;
    loaded->LoadBorlexClassFromFile(fileName, true);
    // A file without scenes reads as the default ones, which are not the file's.
    if (loaded->Count() == 0 || loaded->DefaultScenesAdded)
        return false;
    // The elements of the old scenes leave the graphic; the new scenes get layers of their own.
    plan->BeforeDelete();
    loaded->ResetLayerIDs();
    scenes->AssignClass(loaded.get());
    plan->TreeViewUI_RefreshChildNodes(false);
    RunSetupEdits();
    plan->CheckSitePlanLayers(nullptr);
    PropertyChange(ChangeScenesLoaded);
    return true;
}
