/*
 * Supplies a tree node with a translated label, an image and a help topic but no properties of its
 * own; for the clipboard it hands out only the default info, whatever class is asked about.
 */
#include "sections/section/TW_SectionSceneObjects.h"

#include "foundation/model/TTW_ClipboardInfo.h"
#include "foundation/resources/LocalizedString.h"

BORLEX_CLASS_IMPL(TWClass_SectionSceneObjects, TW_Borlex)

namespace TWSectionSceneObjectsDetail {
constexpr uint16_t TextObjectsToDisplay = 3513;
}

void TWClass_SectionSceneObjects::AfterComplete()
{
    TW_Borlex::AfterComplete();
    FHelpClassID = 7410;
}

QString TWClass_SectionSceneObjects::GetUserClassName() const
{
    return LocalizedString(TWSectionSceneObjectsDetail::TextObjectsToDisplay);
}

void TWClass_SectionSceneObjects::GetClipboardInfo(const TW_MetaClass*, TTW_ClipboardInfo& info) const
{
    info = TTW_ClipboardInfo();
}
