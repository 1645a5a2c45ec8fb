#include "graphics/elements/pictures/TW_PictureEffectColoring.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"

BORLEX_CLASS_IMPL(TWClass_PictureEffectColoring, TW_Borlex)

void TWClass_PictureEffectColoring::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyByte>(PropColoring);
    InitProperty<TW_PropertyByte>(PropHue);
    if (InitProperty<TW_PropertyByte>(PropSaturation))
        SetSaturation(239);
    InitProperty<TW_PropertyInt16>(PropBrightness);
}

QString TWClass_PictureEffectColoring::GetUserClassName() const
{
    return LocalizedString(8863);
}
