/*
 * Registers two string properties, code and name, after the base class's own and builds the
 * user-visible class name from them: "A1" and "Pipes" give "A1: Pipes".
 */
#include "schema/objecttypes/TW_ObjectTypeInputCategory.h"

#include "foundation/model/TW_Property.h"

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_ObjectTypeInputCategory, TW_Borlex)

void TWClass_ObjectTypeInputCategory::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropCategoryCode);
    InitProperty<TW_PropertyString>(PropCategoryName);
}

QString TWClass_ObjectTypeInputCategory::GetUserClassName() const
{
    return CategoryCode() + u": "_s + CategoryName();
}
