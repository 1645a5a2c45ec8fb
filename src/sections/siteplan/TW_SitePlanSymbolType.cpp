/*
 * Sets up the choice of a point symbol: library, number, optional data field and angle.
 */
#include "sections/siteplan/TW_SitePlanSymbolType.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_SitePlanSymbolType, TW_Borlex)

void TWClass_SitePlanSymbolType::InitProperties()
{
    TW_Borlex::InitProperties();
    // A new object starts with symbol 17 of this library; both defaults depend on InitProperty
    // returning true.
    if (InitProperty<TW_PropertyString>(PropSymbTab))
        SetSymbTab(u"BRLXDEF"_s);
    if (InitProperty<TW_PropertyWord16>(PropIndex))
        SetIndex(17);
    InitProperty<TW_PropertyByte>(PropReadFromData);
    InitProperty<TW_PropertyString>(PropDataSource);
    InitProperty<TW_PropertyWord16>(PropSymbolAngle);
}

QString TWClass_SitePlanSymbolType::GetUserClassName() const
{
    return LocalizedString(1375);
}
