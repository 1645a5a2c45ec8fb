/*
 * Keeps the stored settings of an import filter as properties with a child list of series, and
 * beside them plain fields that live for one import. Defaults are set while the properties are
 * initialised, and CheckPropertyValues then puts the run-time fields back to their starting state.
 * The accessors taking a series position check it against SeriesCount, which is 0 without a list.
 * ResetReduction, BuildSeriesName and CheckUniplotParamDescription use the list directly and need
 * it to exist.
 */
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
    // A default is written only when InitProperty returns true; otherwise the present value stays.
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
    // ResetRuntimeParams does not touch the base line, so a value set for an import outlasts that
    // reset.
    RostBaseLine = 0.0;
}

void TWClass_DataSeqImportFilter::CheckPropertyValues()
{
    TW_Borlex::CheckPropertyValues();
    ResetRuntimeParams();
}

void TWClass_DataSeqImportFilter::ResetRuntimeParams()
{
    ImportFileName.clear();
    SeriesNamePrefix.clear();
    UsedReduction = 1;
    ImportDataSeqMode = idsqm_ErrorWhenExisting;
    ImportCurrentDesc.clear();
    AlternatDecChar = u' ';
    // Without a list only the filter's own fields are reset.
    if (TWClass_DataSeqImportSeries* series = ImportSeries()) {
        for (qsizetype i = 0; i < series->Count(); ++i)
            series->Serie(i)->ResetRuntimeParams();
    }
}

void TWClass_DataSeqImportFilter::ResetReduction()
{
    TWClass_DataSeqImportSeries* series = ImportSeries();
    for (qsizetype i = 0; i < series->Count(); ++i)
        series->Serie(i)->ResetReduction();
}

void TWClass_DataSeqImportFilter::PrepareBasicUniplot()
{
    // The series and the descriptor stay as they are; only the reading settings are overwritten.
    SetIsUniPlot(true);
    SetDataStart(4);
    SetDepthColumn(2);
    SetDecimalDelimiter(u"."_s);
    SetReduction(1);
}

QString TWClass_DataSeqImportFilter::BuildSeriesName(TWClass_DataSeqImportSerie& serie) const
{
    if (serie.SeriesName().isEmpty()) {
        const TWClass_DataSeqImportSeries* series = ImportSeries();
        // Positions count from 0 but names from 1, so the series at index 2 is named with 3. The
        // name is stored in the series and therefore stays the same on later calls, while the
        // prefix goes only into the returned text.
        serie.SetSeriesName(TWClass_DataSeqImportSerie::DefaultSeriesName(series->IndexOf(&serie) + 1));
    }
    return SeriesNamePrefix + serie.SeriesName();
}

void TWClass_DataSeqImportFilter::CheckUniplotParamDescription()
{
    TWClass_DataSeqImportSeries* series = ImportSeries();
    for (qsizetype i = 0; i < series->Count(); ++i) {
        TWClass_DataSeqImportSerie* serie = series->Serie(i);
        const QString name = serie->SeriesName();
        // Only the first comma splits: "Qc, MPa, raw" gives "Qc" and "MPa, raw". A name without a
        // comma leaves the description unchanged.
        const qsizetype comma = name.indexOf(u',');
        if (comma < 0)
            continue;
        serie->UniplotParamDescription = Ext_TrimBlanks(name.mid(comma + 1));
        serie->SetSeriesName(Ext_TrimBlanks(name.left(comma)));
    }
    // Numbering needs a second pass, after all descriptions are cut off: "Qc, MPa" and "qc, kPa"
    // match only as "Qc" and "qc", and become "Qc (1)" and "qc (2)".
    for (qsizetype i = 0; i < series->Count(); ++i) {
        TWClass_DataSeqImportSerie* serie = series->Serie(i);
        const QString name = serie->SeriesName();
        int number = 1;
        for (qsizetype k = i + 1; k < series->Count(); ++k) {
            TWClass_DataSeqImportSerie* later = series->Serie(k);
            // The comparison uses the copied name, so the first series is renamed only after the
            // search. With three series "Qc" the later two become "Qc (2)" and "Qc (3)"; they no
            // longer match each other when the outer loop reaches them.
            if (later->SeriesName().compare(name, Qt::CaseInsensitive) == 0)
                later->SetSeriesName(later->SeriesName() + u" ("_s + QString::number(++number) + u')');
        }
        if (number > 1)
            serie->SetSeriesName(name + u" (1)"_s);
    }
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
    if (count < 0)
        return;
    while (series->Count() < count)
        series->AddSerie();
    // Freeing from the end keeps the positions of the remaining series: going from 5 to 3 frees
    // index 4, then 3.
    while (series->Count() > count)
        series->AtFree(series->Count() - 1);
}

QString TWClass_DataSeqImportFilter::GetSeriesName(qsizetype index) const
{
    // The range test comes first, so the list is dereferenced only when it exists and holds the
    // position.
    const TWClass_DataSeqImportSerie* serie =
        index >= 0 && index < SeriesCount() ? ImportSeries()->Serie(index) : nullptr;
    return serie ? serie->SeriesName() : QString();
}

void TWClass_DataSeqImportFilter::SetSeriesName(qsizetype index, const QString& name)
{
    if (index >= 0 && index < SeriesCount())
        ImportSeries()->Serie(index)->SetSeriesName(name);
}

uint8_t TWClass_DataSeqImportFilter::GetSeriesDecimals(qsizetype index) const
{
    const TWClass_DataSeqImportSerie* serie =
        index >= 0 && index < SeriesCount() ? ImportSeries()->Serie(index) : nullptr;
    return serie ? serie->Decimals() : 0;
}

void TWClass_DataSeqImportFilter::SetSeriesDecimals(qsizetype index, uint8_t decimals)
{
    if (index >= 0 && index < SeriesCount())
        ImportSeries()->Serie(index)->SetDecimals(decimals);
}

void TWClass_DataSeqImportFilter::SetAllSeriesDecimals(uint8_t decimals)
{
    for (qsizetype i = 0; i < SeriesCount(); ++i)
        ImportSeries()->Serie(i)->SetDecimals(decimals);
}

bool TWClass_DataSeqImportFilter::IsFreeFilter() const
{
    return Ext_SameTextAZ(Descriptor(), QString::fromUtf16(UserFormatDescriptor));
}
