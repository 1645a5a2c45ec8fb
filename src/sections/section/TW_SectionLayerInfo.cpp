/*
 * Stores one layer's name and its fill and outline child. The user-visible name and the layer name
 * are the same property, so renaming the node renames the layer.
 */
#include "sections/section/TW_SectionLayerInfo.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/shapes/TW_SignOutLine.h"

BORLEX_CLASS_IMPL(TWClass_SectionLayerInfo, TW_Borlex)

namespace TWSectionLayerInfoDetail {
constexpr uint16_t TextUntitled = 1042;
}

void TWClass_SectionLayerInfo::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropSectionLayername);
    InitBorlexClass<TWClass_SignOutLine>(PropSignOutLine, 1);
}

void TWClass_SectionLayerInfo::SetUserClassName(const QString& name)
{
    // The localized text itself is stored, not a marker for it. SetSectionLayername skips this
    // substitution and keeps an empty name empty.
    SetSectionLayername(name.isEmpty() ? LocalizedString(TWSectionLayerInfoDetail::TextUntitled) : name);
}

TWClass_SignOutLine* TWClass_SectionLayerInfo::SignOutLine() const
{
    return ChildAs<TWClass_SignOutLine>(PropSignOutLine);
}
