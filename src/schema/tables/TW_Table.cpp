#include "schema/tables/TW_Table.h"

#include "schema/tables/TW_TableData.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_Table, TW_Borlex)

void TWClass_Table::InitProperties()
{
    TW_Borlex::InitProperties();
    InitBorlexClass<TWClass_TableStructure>(PropTableStructure);
    InitBorlexClass<TWClass_TableData>(PropTableData);
    InitVariantBorlexClass(PropTableClassData);
}

TWClass_TableStructure* TWClass_Table::TableStructure() const
{
    return ChildAs<TWClass_TableStructure>(PropTableStructure);
}

TWClass_TableData* TWClass_Table::TableData() const
{
    return ChildAs<TWClass_TableData>(PropTableData);
}

int32_t TWClass_Table::RecordCount() const
{
    TWClass_TableData* data = TableData();
    return data ? static_cast<int32_t>(data->Count()) : 0;
}

QString TWClass_Table::Descriptor() const
{
    TWClass_TableStructure* structure = TableStructure();
    return structure ? structure->Description()->Tab_Desc() : QString();
}
