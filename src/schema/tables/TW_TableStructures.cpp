#include "schema/tables/TW_TableStructures.h"

#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_TableStructures, TW_Borlex)

void TWClass_TableStructures::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_TableStructure::StaticClass());
}

TWClass_TableStructure* TWClass_TableStructures::Structure(qsizetype index) const
{
    TW_Borlex* item = CollectionItemClass(index);
    return item && item->InheritsFrom(TWClass_TableStructure::StaticClass())
               ? static_cast<TWClass_TableStructure*>(item)
               : nullptr;
}

TWClass_TableStructure* TWClass_TableStructures::TableStructureByDescriptor(const QString& descriptor) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        TWClass_TableStructure* structure = Structure(i);
        if (structure && structure->Description()->Tab_Desc().compare(descriptor, Qt::CaseInsensitive) == 0)
            return structure;
    }
    return nullptr;
}
