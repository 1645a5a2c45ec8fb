/*
 * Keeps a collection of difference entries: InitProperties sets the item class, AddDiff appends a
 * filled entry and Diff reads one back by position.
 */
#include "measurements/model/TW_MeasurementDataTypeDiffs.h"

BORLEX_CLASS_IMPL(TWClass_MeasurementDataTypeDiffs, TW_Borlex)

void TWClass_MeasurementDataTypeDiffs::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_MeasurementDataTypeDiff::StaticClass());
}

TWClass_MeasurementDataTypeDiff* TWClass_MeasurementDataTypeDiffs::Diff(qsizetype index) const
{
    // The bounds are checked before the fetch and the class before the cast, so an index of -1 or
    // Count() gives null.
    TW_Borlex* item = index >= 0 && index < Count() ? CollectionItemClass(index) : nullptr;
    return item && item->InheritsFrom(TWClass_MeasurementDataTypeDiff::StaticClass())
               ? static_cast<TWClass_MeasurementDataTypeDiff*>(item)
               : nullptr;
}

TWClass_MeasurementDataTypeDiff* TWClass_MeasurementDataTypeDiffs::AddDiff(TMeasurementDataTypeDiffType type,
                                                                           const QString& dataTypeName,
                                                                           const QString& sourceParameterName,
                                                                           const QString& description)
{
    // The entry is created in the collection first and filled there, so the caller receives the
    // list's own item.
    auto* diff = AddClassToCollection<TWClass_MeasurementDataTypeDiff>();
    diff->SetDataTypeDiffType(type);
    diff->SetDataTypeName(dataTypeName);
    diff->SetSourceParameterName(sourceParameterName);
    diff->SetDiffDescription(description);
    return diff;
}
