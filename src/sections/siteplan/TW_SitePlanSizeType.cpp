/*
 * Sets up the size settings of a point symbol, starting at 20 by 20.
 */
#include "sections/siteplan/TW_SitePlanSizeType.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_SitePlanSizeType, TW_Borlex)

void TWClass_SitePlanSizeType::InitProperties()
{
    TW_Borlex::InitProperties();
    // The default is written only when InitProperty returns true; its result decides, not the
    // value currently held.
    if (InitProperty<TW_PropertyWord16>(PropSizeX))
        SetSizeX(20);
    if (InitProperty<TW_PropertyWord16>(PropSizeY))
        SetSizeY(20);
    InitProperty<TW_PropertyByte>(PropReadFromData);
    InitProperty<TW_PropertyString>(PropDataSource);
}

QString TWClass_SitePlanSizeType::GetUserClassName() const
{
    return LocalizedString(1461);
}
