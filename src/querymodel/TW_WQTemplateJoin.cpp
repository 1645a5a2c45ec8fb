/*
 * Keeps the FROM text in string slot 1, the same slot that From() and SetFrom() read and write,
 * and gives it no default.
 */
#include "querymodel/TW_WQTemplateJoin.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"

BORLEX_CLASS_IMPL(TWClass_WQTemplateJoin, TW_Borlex)

void TWClass_WQTemplateJoin::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(1);
}

void TWClass_WQTemplateJoin::AfterComplete()
{
    TW_Borlex::AfterComplete();
    FHelpClassID = 6976;
}

QString TWClass_WQTemplateJoin::GetUserClassName() const
{
    return LocalizedString(3473);
}
