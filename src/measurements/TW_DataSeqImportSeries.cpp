/*
 * Keeps the value series of a filter as a typed collection. The item class is given both when the
 * collection is loaded and in the collection options, and the two must agree.
 */
#include "measurements/TW_DataSeqImportSeries.h"

#include "foundation/model/TCollectionOptions.h"
#include "measurements/TW_DataSeqImportSerie.h"

BORLEX_CLASS_IMPL(TWClass_DataSeqImportSeries, TW_Borlex)

void TWClass_DataSeqImportSeries::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_DataSeqImportSerie::StaticClass());
}

void TWClass_DataSeqImportSeries::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    options.CollectionClass = &TWClass_DataSeqImportSerie::StaticClass();
}

TWClass_DataSeqImportSerie* TWClass_DataSeqImportSeries::Serie(qsizetype index) const
{
    // The cast is unchecked and holds because the collection is declared for this item class
    // alone.
    return static_cast<TWClass_DataSeqImportSerie*>(CollectionItemClass(index));
}

TWClass_DataSeqImportSerie* TWClass_DataSeqImportSeries::AddSerie()
{
    return AddClassToCollection<TWClass_DataSeqImportSerie>();
}
