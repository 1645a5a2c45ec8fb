#include "logs/params/TW_GraphicObjectLink.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"

BORLEX_CLASS_IMPL(TWClass_GraphicObjectLink, TW_Borlex)

void TWClass_GraphicObjectLink::InitProperties()
{
    TW_Borlex::InitProperties();
    if (InitProperty<TW_PropertyWord16>(PropMFrameObjIndex))
        SetMFrameObjIndex(1);
    if (InitProperty<TW_PropertyString>(PropQueryName))
        SetQueryName(QString::fromUtf16(ObjectManagerQuery));
}

QString TWClass_GraphicObjectLink::GetUserClassName() const
{
    return LocalizedString(3141);
}

TW_Borlex* TWClass_GraphicObjectLink::GetFrameInfoHandler()
{
    if (TW_Borlex* element = GetParentGraphicElementar())
        return element;
    return this;
}
