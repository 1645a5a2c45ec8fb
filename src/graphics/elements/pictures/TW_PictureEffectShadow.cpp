#include "graphics/elements/pictures/TW_PictureEffectShadow.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"

BORLEX_CLASS_IMPL(TWClass_PictureEffectShadow, TW_Borlex)

void TWClass_PictureEffectShadow::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyByte>(PropDrawShadow);
    if (InitProperty<TW_PropertyInt16>(PropXOffset))
        SetXOffset(20);
    if (InitProperty<TW_PropertyInt16>(PropYOffset))
        SetYOffset(20);
    if (InitProperty<TW_PropertyByte>(PropAlpha))
        SetAlpha(200);
    InitProperty<TW_PropertyInt32>(PropColor);
}

QString TWClass_PictureEffectShadow::GetUserClassName() const
{
    return LocalizedString(8851);
}
