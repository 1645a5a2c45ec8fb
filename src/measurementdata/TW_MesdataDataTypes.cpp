/*
 * Keeps one entry per data type, found by descriptor without regard to case. An entry can exist
 * without being loaded, so there are two kinds of lookup: one for the entry itself and one that
 * also demands StateLoaded. NeedMesdataDataType creates a missing entry but loads nothing; the
 * caller does that on the entry it gets back.
 */
#include "measurementdata/TW_MesdataDataTypes.h"

#include "foundation/model/TCollectionOptions.h"
#include "measurementdata/TW_MesdataDataType.h"
#include "measurements/model/TW_MeasurementDataType.h"

BORLEX_CLASS_IMPL(TWClass_MesdataDataTypes, TW_Borlex)

void TWClass_MesdataDataTypes::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_MesdataDataType::StaticClass());
}

void TWClass_MesdataDataTypes::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    options.CollectionClass = &TWClass_MesdataDataType::StaticClass();
}

TWClass_MesdataDataType* TWClass_MesdataDataTypes::MesdataDataType(qsizetype index) const
{
    // The cast gives null for an item of another class, so callers test the result.
    return dynamic_cast<TWClass_MesdataDataType*>(CollectionItemClass(index));
}

TWClass_MesdataDataType*
TWClass_MesdataDataTypes::FindMesdataDataType(const QString& dataTypeDescriptor) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        TWClass_MesdataDataType* loaded = MesdataDataType(i);
        if (loaded && loaded->DataTypeDesc().compare(dataTypeDescriptor, Qt::CaseInsensitive) == 0)
            return loaded;
    }
    return nullptr;
}

TWClass_MesdataDataType*
TWClass_MesdataDataTypes::NeedMesdataDataType(const TWClass_MeasurementDataType& dataType,
                                              bool assignTableStructures)
{
    // An existing entry is returned as it is, with its records. assignTableStructures then has no
    // effect, as it counts only for a new entry.
    if (TWClass_MesdataDataType* loaded = FindMesdataDataType(dataType.Descriptor()))
        return loaded;
    auto* loaded = AddClassToCollection<TWClass_MesdataDataType>();
    loaded->InitializeDataType(dataType, assignTableStructures);
    return loaded;
}

bool TWClass_MesdataDataTypes::HasLoadedMesdataDataType(const QString& dataTypeDescriptor) const
{
    return FindLoadedMesdataDataType(dataTypeDescriptor) != nullptr;
}

TWClass_MesdataDataType*
TWClass_MesdataDataTypes::FindLoadedMesdataDataType(const QString& dataTypeDescriptor) const
{
    TWClass_MesdataDataType* loaded = FindMesdataDataType(dataTypeDescriptor);
    return loaded && loaded->StateLoaded ? loaded : nullptr;
}

// Entries stay in the collection with their descriptors and can be loaded again; their records and
// info loaders are dropped.
void TWClass_MesdataDataTypes::UnloadMesdataDataTypes()
{
    for (qsizetype i = 0; i < Count(); ++i) {
        if (TWClass_MesdataDataType* loaded = MesdataDataType(i))
            loaded->UnLoadMesdataDataType(true);
    }
}
