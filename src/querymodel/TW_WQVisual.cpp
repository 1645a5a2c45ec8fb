/*
 * Describes one view field by name, appended text and sort type, and derives its caption and tree
 * image from them.
 */
#include "querymodel/TW_WQVisual.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"

BORLEX_CLASS_IMPL(TWClass_WQVisual, TW_Borlex)

void TWClass_WQVisual::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(1);
    InitProperty<TW_PropertyString>(2);
    // A view field sorts ascending unless told otherwise, so it takes part in the ORDER BY text by
    // default.
    if (InitProperty<TW_PropertyByte>(3))
        SetSortType(wqvs_AscSort);
}

void TWClass_WQVisual::AfterComplete()
{
    TW_Borlex::AfterComplete();
    FHelpClassID = 10756;
}

QString TWClass_WQVisual::GetUserClassName() const
{
    if (FieldName().isEmpty())
        return LocalizedString(3469);
    return FieldName() + ExtendText();
}

int32_t TWClass_WQVisual::ClassImageIndex() const
{
    switch (SortType()) {
    case wqvs_AscSort:
        return 254;
    case wqvs_DescSort:
        return 255;
    default:
        return 155;
    }
}

bool TWClass_WQVisual::CollectionCompareItemID(TWVariant& id) const
{
    // The field name alone is the id; appended text and sort type do not count.
    id = TWVariant(FieldName());
    return true;
}
