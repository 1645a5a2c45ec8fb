/*
 * Bundles what a section's distance ruler needs into four child objects: label texts, their
 * options, a font and a frame style. InitProperties creates them under fixed ids, and the
 * accessors find them again by those ids. When the object is complete, AfterComplete assigns help
 * topics, one for the options and a shared one for font and frame style.
 */
#include "sections/section/TW_SectionObjectInfo.h"

#include "foundation/graphics/TW_Font.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/shapes/TW_SignOutLine.h"
#include "sections/section/TW_SectionObjectInfoOptions.h"
#include "sections/section/TW_SectionObjectTexts.h"

BORLEX_CLASS_IMPL(TWClass_SectionObjectInfo, TW_Borlex)

namespace TWSectionObjectInfoDetail {
constexpr uint16_t TextDistanceRuler = 8837;
constexpr int32_t HelpOptions = 10726;
constexpr int32_t HelpStyle = 10724;
} // namespace TWSectionObjectInfoDetail

void TWClass_SectionObjectInfo::InitProperties()
{
    // The base sets up its own properties before the children are added.
    TW_Borlex::InitProperties();
    InitBorlexClass<TWClass_SectionObjectTexts>(PropSectionObjectTexts);
    InitBorlexClass<TWClass_SectionObjectInfoOptions>(PropSectionObjectInfoOptions);
    InitBorlexClass<TWClass_Font>(PropObjectsFont);
    InitBorlexClass<TWClass_SignOutLine>(PropFrameStyle);
}

void TWClass_SectionObjectInfo::AfterComplete()
{
    using namespace TWSectionObjectInfoDetail;
    // The base completes first, then the topics are assigned on top. This object's own topic and
    // that of the label texts are not set here.
    TW_Borlex::AfterComplete();
    // Each of the three children is checked on its own, since an accessor may return null; one
    // that is absent leaves the others unaffected.
    if (TWClass_SectionObjectInfoOptions* options = SectionObjectInfoOptions())
        options->SetHelpClassID(HelpOptions);
    if (TWClass_Font* font = ObjectsFont())
        font->SetHelpClassID(HelpStyle);
    if (TWClass_SignOutLine* style = FrameStyle())
        style->SetHelpClassID(HelpStyle);
}

QString TWClass_SectionObjectInfo::GetUserClassName() const
{
    return LocalizedString(TWSectionObjectInfoDetail::TextDistanceRuler);
}

TWClass_SectionObjectTexts* TWClass_SectionObjectInfo::SectionObjectTexts() const
{
    // This accessor and the three below return the child itself, not a copy, so changes made
    // through the pointer alter the ruler's settings.
    return ChildAs<TWClass_SectionObjectTexts>(PropSectionObjectTexts);
}

TWClass_SectionObjectInfoOptions* TWClass_SectionObjectInfo::SectionObjectInfoOptions() const
{
    return ChildAs<TWClass_SectionObjectInfoOptions>(PropSectionObjectInfoOptions);
}

TWClass_Font* TWClass_SectionObjectInfo::ObjectsFont() const
{
    return ChildAs<TWClass_Font>(PropObjectsFont);
}

TWClass_SignOutLine* TWClass_SectionObjectInfo::FrameStyle() const
{
    return ChildAs<TWClass_SignOutLine>(PropFrameStyle);
}
