/*
 * Builds the property set for a section's ground-level line: one byte for the type plus a pen and
 * a curve as child objects. InitProperties registers the three under their ids, and the accessors
 * look them up again by the same ids. Once the object is complete, it and both children share one
 * help topic.
 */
#include "sections/section/TW_SectionGroundLevel.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/lines/TW_Line.h"
#include "foundation/graphics/TW_PolyCurve.h"

BORLEX_CLASS_IMPL(TWClass_SectionGroundLevel, TW_Borlex)

namespace TWSectionGroundLevelDetail {
constexpr uint16_t TextGroundLevel = 4692;
constexpr int32_t HelpScene = 7406;
} // namespace TWSectionGroundLevelDetail

void TWClass_SectionGroundLevel::InitProperties()
{
    TW_Borlex::InitProperties();
    // The result is ignored, so no starting type is written here, and GroundLevelType reads
    // whatever byte the property holds.
    InitProperty<TW_PropertyByte>(PropGroundLevelType);
    InitBorlexClass<TWClass_Line>(PropLineStyle);
    InitBorlexClass<TWClass_PolyCurve>(PropPolyCurve);
}

void TWClass_SectionGroundLevel::AfterComplete()
{
    using TWSectionGroundLevelDetail::HelpScene;
    TW_Borlex::AfterComplete();
    FHelpClassID = HelpScene;
    // The accessor may yield null, so pen and curve are tested separately; a missing one does not
    // stop the other from getting its topic.
    if (TWClass_Line* line = LineStyle())
        line->SetHelpClassID(HelpScene);
    if (TWClass_PolyCurve* curve = PolyCurve())
        curve->SetHelpClassID(HelpScene);
}

QString TWClass_SectionGroundLevel::GetUserClassName() const
{
    return LocalizedString(TWSectionGroundLevelDetail::TextGroundLevel);
}

TSectionGroundLevelType TWClass_SectionGroundLevel::GroundLevelType() const
{
    return SectionEnumOf(GetPVByte(PropGroundLevelType), TSectionGroundLevelType::secglt_objectpoints);
}

TWClass_Line* TWClass_SectionGroundLevel::LineStyle() const
{
    return ChildAs<TWClass_Line>(PropLineStyle);
}

TWClass_PolyCurve* TWClass_SectionGroundLevel::PolyCurve() const
{
    return ChildAs<TWClass_PolyCurve>(PropPolyCurve);
}
