#include "graphics/documents/quickview/TW_QVC_PrintPageStartNumber.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"

BORLEX_CLASS_IMPL(TWClass_QVC_PrintPageStartNumber, TWClass_QVC_Elementar)

void TWClass_QVC_PrintPageStartNumber::InitProperties()
{
    TWClass_QVC_Elementar::InitProperties();
    if (InitProperty<TW_PropertyWord16>(PropStartNumber))
        SetStartNumber(1);
}

QString TWClass_QVC_PrintPageStartNumber::GetUserClassName() const
{
    return LocalizedString(3615);
}
