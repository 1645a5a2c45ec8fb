/*
 * Sets up the labelling options of a distance ruler and finds the ruler they belong to.
 * InitProperties creates the properties and writes a default only where InitProperty reports a
 * newly created one, so values from a stored stream are kept. GetFrameInfoHandler looks the owner
 * up through the parent chain on each call and stores nothing.
 */
#include "sections/section/TW_SectionObjectInfoOptions.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "sections/section/TW_SectionScene.h"

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_SectionObjectInfoOptions, TW_Borlex)

namespace TWSectionObjectInfoOptionsDetail {
constexpr uint16_t TextDistance = 8838;
constexpr uint16_t TextLabeling = 3463;
} // namespace TWSectionObjectInfoOptionsDetail

void TWClass_SectionObjectInfoOptions::InitProperties()
{
    using namespace TWSectionObjectInfoOptionsDetail;
    TW_Borlex::InitProperties();
    if (InitProperty<TW_PropertyString>(PropTextCaption))
        SetTextCaption(LocalizedString(TextDistance) + u":"_s);
    if (InitProperty<TW_PropertyInt16>(PropTextLineStartOffsetX))
        SetTextLineStartOffsetX(-200);
    if (InitProperty<TW_PropertyInt16>(PropTextLineEndOffsetX))
        SetTextLineEndOffsetX(200);
    if (InitProperty<TW_PropertyString>(PropTextMacro))
        SetTextMacro(u"$%Distance@.2$"_s);
    InitProperty<TW_PropertyByte>(PropTranslateTRC);
    if (InitProperty<TW_PropertyByte>(PropTextPositionType))
        SetTextPositionType(TSectionObjectInfoTextPosition::spoitp_BetweenObjects);
}

QString TWClass_SectionObjectInfoOptions::GetUserClassName() const
{
    return LocalizedString(TWSectionObjectInfoOptionsDetail::TextLabeling);
}

TSectionObjectInfoTextPosition TWClass_SectionObjectInfoOptions::TextPositionType() const
{
    // Every stored byte other than 0 reads as BetweenObjects, so a value outside the enum, such as
    // 7, still gives a valid enumerator.
    return GetPVByte(PropTextPositionType) == 0 ? TSectionObjectInfoTextPosition::spoitp_BelowObject
                                                : TSectionObjectInfoTextPosition::spoitp_BetweenObjects;
}

TW_Borlex* TWClass_SectionObjectInfoOptions::GetFrameInfoHandler()
{
    // The walk starts at the parent and ends at the first scene found, even if that scene has no
    // handler; only without a scene does the graphic parent count. The result is never null, since
    // both paths fall back to this object.
    for (TW_Borlex* item = ParentBorlex(); item; item = item->ParentBorlex())
        if (auto* scene = dynamic_cast<TWClass_SectionScene*>(item)) {
            TW_Borlex* ruler = scene->GetFrameInfoHandler();
            return ruler ? ruler : this;
        }
    TW_Borlex* element = GetParentGraphicElementar();
    return element ? element : this;
}
