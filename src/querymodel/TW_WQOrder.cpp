/*
 * Describes one sorting field with its direction and the two places it can apply to. A new entry
 * sorts ascending and is used for both the object tree and the database until a setter changes
 * that.
 */
#include "querymodel/TW_WQOrder.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"

BORLEX_CLASS_IMPL(TWClass_WQOrder, TW_Borlex)

void TWClass_WQOrder::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(1);
    if (InitProperty<TW_PropertyByte>(2))
        SetSortType(wqvo_AscSort);
    if (InitProperty<TW_PropertyByte>(3))
        SetUseWOM(true);
    if (InitProperty<TW_PropertyByte>(4))
        SetUseDB(true);
}

void TWClass_WQOrder::AfterComplete()
{
    TW_Borlex::AfterComplete();
    FHelpClassID = 6951;
}

QString TWClass_WQOrder::GetUserClassName() const
{
    // The localized text stands in while no field name is set.
    return TextOrLocalized(FieldName(), 3469);
}

bool TWClass_WQOrder::CollectionCompareItemID(TWVariant& id) const
{
    // Entries are identified by field name alone, so direction and usage do not affect the match.
    id = TWVariant(FieldName());
    return true;
}
