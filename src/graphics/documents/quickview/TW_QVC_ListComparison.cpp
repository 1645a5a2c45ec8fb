#include "graphics/documents/quickview/TW_QVC_ListComparison.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"

BORLEX_CLASS_IMPL(TWClass_QVC_ListComparison, TWClass_QVC_Elementar)

void TWClass_QVC_ListComparison::InitProperties()
{
    TWClass_QVC_Elementar::InitProperties();
    InitProperty<TW_PropertyString>(PropListGroup);
    InitProperty<TW_PropertyString>(PropListname);
}

QString TWClass_QVC_ListComparison::GetUserClassName() const
{
    return LocalizedString(6186);
}
