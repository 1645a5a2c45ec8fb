/*
 * Ties the general scene-file page to the scenes of one section, which is the parent of the
 * attached node. Loading replaces the scenes as a whole, then brings the tree, this page and the
 * objects' use of the scenes up to date before the change is reported.
 */
#include "sections/ui/TWFRM_SectionScenes.h"

#include "sections/section/TW_Section.h"
#include "sections/section/TW_SectionScenes.h"

using namespace Qt::StringLiterals;

namespace TWFRMSectionScenesDetail {

constexpr uint16_t TextFilter = 1359;

} // namespace TWFRMSectionScenesDetail

TWFRM_SectionScenes::TWFRM_SectionScenes(QWidget* owner)
    : TWFRM_SceneFileList(owner, TWFRMSectionScenesDetail::TextFilter, u"SectionScenes"_s)
{
}

TWClass_SectionScenes* TWFRM_SectionScenes::Scenes() const
{
    return dynamic_cast<TWClass_SectionScenes*>(FPropBorlex);
}

TWClass_Section* TWFRM_SectionScenes::Section() const
{
    return FPropBorlex ? dynamic_cast<TWClass_Section*>(FPropBorlex->ParentBorlex()) : nullptr;
}

TW_Borlex* TWFRM_SectionScenes::ListOwner() const
{
    return Section();
}

bool TWFRM_SectionScenes::LoadScenes(const QString& fileName)
{
    TWClass_SectionScenes* scenes = Scenes();
    TWClass_Section* section = Section();
    if (!scenes || !section)
        return false;
    // Read aside first: a file that cannot be read leaves the section's scenes as they are.
    auto loaded = TW_Borlex::CreateRoot<TWClass_SectionScenes>();
    loaded->LoadBorlexClassFromFile(fileName, true);
    // A file that yields no scenes counts as a failure, so it can never empty the section.
    if (loaded->Count() == 0)
        return false;
    scenes->AssignClass(loaded.get());
    section->TreeViewUI_RefreshChildNodes(false);
    RunSetupEdits();
    // Has to follow AssignClass, since it is the new scenes that the objects are to use.
    section->SetFullSceneUsing();
    PropertyChange(ChangeScenesLoaded);
    return true;
}
