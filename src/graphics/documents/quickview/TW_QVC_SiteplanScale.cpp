#include "graphics/documents/quickview/TW_QVC_SiteplanScale.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"

BORLEX_CLASS_IMPL(TWClass_QVC_SiteplanScale, TWClass_QVC_Elementar)

void TWClass_QVC_SiteplanScale::InitProperties()
{
    TWClass_QVC_Elementar::InitProperties();
    if (InitProperty<TW_PropertyReal>(PropMapScale))
        SetMapScale(25000);
    InitProperty<TW_PropertyReal>(PropMinX);
    InitProperty<TW_PropertyReal>(PropMinY);
}

QString TWClass_QVC_SiteplanScale::GetUserClassName() const
{
    return LocalizedString(1120);
}
