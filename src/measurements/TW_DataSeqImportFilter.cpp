#include "measurements/TW_DataSeqImportFilter.h"

#include "foundation/model/TW_Property.h"
#include "foundation/text/Ext_Strings.h"
#include "measurements/TW_DataSeqImportSerie.h"
#include "measurements/TW_DataSeqImportSeries.h"

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_DataSeqImportFilter, TW_Borlex)

void TWClass_DataSeqImportFilter::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropDescriptor);
    InitProperty<TW_PropertyString>(PropDisplayName);
    InitProperty<TW_PropertyWord32>(PropOptions);
    InitProperty<TW_PropertyByte>(PropIsUniPlot);
    if (InitProperty<TW_PropertyInt16>(PropDepthColumn))
        SetDepthColumn(1);
    if (InitProperty<TW_PropertyInt16>(PropDataStart))
        SetDataStart(2);
    if (InitProperty<TW_PropertyString>(PropDecimalDelimiter))
        SetDecimalDelimiter(u"."_s);
    if (InitProperty<TW_PropertyInt16>(PropReduction))
        SetReduction(1);
    InitBorlexClass<TWClass_DataSeqImportSeries>(PropImportSeries);
}

void TWClass_DataSeqImportFilter::InitRuntimeFields()
{
    TW_Borlex::InitRuntimeFields();
    ImportFileName.clear();
    SeriesNamePrefix.clear();
    UsedReduction = 1;
    ImportDataSeqMode = idsqm_ErrorWhenExisting;
    ImportCurrentDesc.clear();
    AlternatDecChar = u' ';
    RostBaseLine = 0.0;
}

QChar TWClass_DataSeqImportFilter::DecimalDelimiterC() const
{
    const QString delimiter = DecimalDelimiter();
    return delimiter.isEmpty() ? QChar(u'.') : delimiter.front();
}

TWClass_DataSeqImportSeries* TWClass_DataSeqImportFilter::ImportSeries() const
{
    return ChildAs<TWClass_DataSeqImportSeries>(PropImportSeries);
}

qsizetype TWClass_DataSeqImportFilter::SeriesCount() const
{
    const TWClass_DataSeqImportSeries* series = ImportSeries();
    return series ? series->Count() : 0;
}

void TWClass_DataSeqImportFilter::SetSeriesCount(qsizetype count)
{
    TWClass_DataSeqImportSeries* series = ImportSeries();
    if (!series)
        return;
    while (series->Count() < count)
        series->AddSerie();
    while (series->Count() > qMax<qsizetype>(count, 0))
        series->AtFree(series->Count() - 1);
}

bool TWClass_DataSeqImportFilter::IsFreeFilter() const
{
    return Ext_SameTextAZ(Descriptor(), QString::fromUtf16(UserFormatDescriptor));
}
