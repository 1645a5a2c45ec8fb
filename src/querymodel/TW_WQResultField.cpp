/*
 * Declares the one string of an export field and builds its display name from it, with localized
 * text 3469 as the alternative.
 */
#include "querymodel/TW_WQResultField.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"

BORLEX_CLASS_IMPL(TWClass_WQResultField, TW_Borlex)

void TWClass_WQResultField::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(1);
}

void TWClass_WQResultField::AfterComplete()
{
    TW_Borlex::AfterComplete();
    // The list of these fields uses the same help id.
    FHelpClassID = 6958;
}

QString TWClass_WQResultField::GetUserClassName() const
{
    return TextOrLocalized(FieldName(), 3469);
}
