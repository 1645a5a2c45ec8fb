#include "graphics/elements/pictures/TW_PictureEffectTransparency.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"

BORLEX_CLASS_IMPL(TWClass_PictureEffectTransparency, TW_Borlex)

void TWClass_PictureEffectTransparency::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyByte>(PropUseTransparency);
    if (InitProperty<TW_PropertyByte>(PropTransparency))
        SetTransparency(255);
}

QString TWClass_PictureEffectTransparency::GetUserClassName() const
{
    return LocalizedString(4916);
}
