#include "schema/tables/TW_TableData.h"

#include "schema/tables/TW_Record.h"

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_TableData, TW_Borlex)

void TWClass_TableData::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_Record::StaticClass());
}

TWClass_Record* TWClass_TableData::Record(qsizetype index) const
{
    TW_Borlex* item = CollectionItemClass(index);
    return item && item->InheritsFrom(TWClass_Record::StaticClass()) ? static_cast<TWClass_Record*>(item) : nullptr;
}

TWClass_Record* TWClass_TableData::AppendRecord()
{
    return AddClassToCollection<TWClass_Record>();
}
