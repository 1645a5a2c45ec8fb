/*
 * Keeps the user's SQL command in string slot 1, the slot that SQL() and SetSQL() address, and
 * sets no default text.
 */
#include "querymodel/TW_WQUserSQL.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"

BORLEX_CLASS_IMPL(TWClass_WQUserSQL, TW_Borlex)

void TWClass_WQUserSQL::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(1);
}

void TWClass_WQUserSQL::AfterComplete()
{
    TW_Borlex::AfterComplete();
    FHelpClassID = 7835;
}

QString TWClass_WQUserSQL::GetUserClassName() const
{
    return LocalizedString(1949);
}
