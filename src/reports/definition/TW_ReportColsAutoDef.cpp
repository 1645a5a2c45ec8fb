/*
 * Sets up the stored options for automatically made columns: the heading kind starts as the short
 * field name, while the format suffixes and the table-name switch get no default here.
 */
#include "reports/definition/TW_ReportColsAutoDef.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"

BORLEX_CLASS_IMPL(TWClass_ReportColsAutoDef, TW_Borlex)

void TWClass_ReportColsAutoDef::InitProperties()
{
    TW_Borlex::InitProperties();
    // The default is written only when InitProperty returns true, so a heading kind that is
    // already there is kept.
    if (InitProperty<TW_PropertyByte>(PropAutoDefHeaderType))
        SetAutoDefHeaderType(TReportColsAutoDefHeaderType::rpcadh_Short);
    InitProperty<TW_PropertyString>(PropStringFormat);
    InitProperty<TW_PropertyString>(PropNumericFormat);
    InitProperty<TW_PropertyString>(PropDateFormat);
    InitProperty<TW_PropertyByte>(PropRemoveTableNames);
    InitProperty<TW_PropertyString>(PropDateTimeFormat);
}

void TWClass_ReportColsAutoDef::AfterComplete()
{
    TW_Borlex::AfterComplete();
    SetHelpClassID(10440);
}

QString TWClass_ReportColsAutoDef::GetUserClassName() const
{
    return LocalizedString(1367);
}
