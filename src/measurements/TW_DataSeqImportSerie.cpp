/*
 * Holds the stored name and decimals of one value series together with the working state of a
 * running import. The stored part is set up in InitProperties, the working part by the two reset
 * methods, of which only ResetRuntimeParams runs at creation.
 */
#include "measurements/TW_DataSeqImportSerie.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"

BORLEX_CLASS_IMPL(TWClass_DataSeqImportSerie, TW_Borlex)

void TWClass_DataSeqImportSerie::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropSeriesName);
    // The default of 2 applies only when InitProperty reports true for the property.
    if (InitProperty<TW_PropertyByte>(PropDecimals))
        SetDecimals(2);
}

void TWClass_DataSeqImportSerie::InitRuntimeFields()
{
    TW_Borlex::InitRuntimeFields();
    ResetRuntimeParams();
}

void TWClass_DataSeqImportSerie::ResetRuntimeParams()
{
    DepthOffset = 0.0;
    DataTable = nullptr;
    RecordCount = 0;
    CurrentReduction = 0;
    UniplotParamDescription.clear();
    SkipImport = false;
}

void TWClass_DataSeqImportSerie::ResetReduction()
{
    constexpr double LargestValue = 1.7E38;
    // The extremes start the wrong way round, so that the first reading lies beyond both: 3.5 is
    // above -1.7E38 and below 1.7E38.
    MaxS = -LargestValue;
    MinS = LargestValue;
    CurrentReduction = 0;
    FirstWert = true;
    LastIstDa = false;
}

void TWClass_DataSeqImportSerie::AfterAddCollectionItem()
{
    TW_Borlex::AfterAddCollectionItem();
    // The index counts from 0 and the name from 1, so the third series gets position 3.
    if (ParentBorlex())
        SetSeriesName(DefaultSeriesName(ParentBorlex()->IndexOf(this) + 1));
}

QString TWClass_DataSeqImportSerie::DefaultSeriesName(qsizetype position)
{
    return LocalizedString(1746) + u' ' + QString::number(position);
}
