#include "graphics/elements/pictures/TW_PictureEffectVignette.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"

BORLEX_CLASS_IMPL(TWClass_PictureEffectVignette, TW_Borlex)

void TWClass_PictureEffectVignette::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyByte>(PropDrawVignette);
    if (InitProperty<TW_PropertyInt16>(PropDimension))
        SetDimension(10);
}

QString TWClass_PictureEffectVignette::GetUserClassName() const
{
    return LocalizedString(8872);
}
