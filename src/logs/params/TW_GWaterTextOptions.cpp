#include "logs/params/TW_GWaterTextOptions.h"

#include "foundation/graphics/TW_Font.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"

BORLEX_CLASS_IMPL(TWClass_GWaterTextOptions, TW_Borlex)

void TWClass_GWaterTextOptions::InitProperties()
{
    TW_Borlex::InitProperties();
    if (InitProperty<TW_PropertyByte>(PropDrawDepth))
        SetDrawDepth(true);
    if (InitProperty<TW_PropertyByte>(PropAbsoluteDepth))
        SetAbsoluteDepth(false);
    if (InitProperty<TW_PropertyByte>(PropDecimals))
        SetDecimals(2);
    if (InitProperty<TW_PropertyByte>(PropDrawData))
        SetDrawData(true);
    if (InitProperty<TW_PropertyByte>(PropDrawDataExt))
        SetDrawDataExt(false);
    InitBorlexClass<TWClass_Font>(PropSchriftart);
    if (InitProperty<TW_PropertyByte>(PropUseObjectAngle))
        SetUseObjectAngle(false);
}

QString TWClass_GWaterTextOptions::GetUserClassName() const
{
    return LocalizedString(1118);
}

TWClass_Font* TWClass_GWaterTextOptions::Schriftart() const
{
    return ChildAs<TWClass_Font>(PropSchriftart);
}
