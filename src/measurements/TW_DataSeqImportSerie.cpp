#include "measurements/TW_DataSeqImportSerie.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"

BORLEX_CLASS_IMPL(TWClass_DataSeqImportSerie, TW_Borlex)

void TWClass_DataSeqImportSerie::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropSeriesName);
    if (InitProperty<TW_PropertyByte>(PropDecimals))
        SetDecimals(2);
}

void TWClass_DataSeqImportSerie::AfterAddCollectionItem()
{
    TW_Borlex::AfterAddCollectionItem();
    if (ParentBorlex())
        SetSeriesName(DefaultSeriesName(ParentBorlex()->IndexOf(this) + 1));
}

QString TWClass_DataSeqImportSerie::DefaultSeriesName(qsizetype position)
{
    return LocalizedString(1746) + u' ' + QString::number(position);
}
