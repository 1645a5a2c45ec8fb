#include "querymodel/TW_WQTable.h"

#include "foundation/model/TW_ClassRegistry.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"

BORLEX_CLASS_IMPL(TWClass_WQTable, TW_Borlex)

void TWClass_WQTable::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(1);
}

void TWClass_WQTable::AfterComplete()
{
    TW_Borlex::AfterComplete();
    // Class 1193 is the SQL element of publications, whose tables have a help topic of their own.
    FHelpClassID = HasAsParent(1193) ? 10614 : 6894;
}

QString TWClass_WQTable::GetUserClassName() const
{
    return TextOrLocalized(TableName(), 3469);
}

bool TWClass_WQTable::CollectionCompareItemID(TWVariant& id) const
{
    id = TWVariant(TableName());
    return true;
}
