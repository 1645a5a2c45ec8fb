#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QChar>
#include <QString>

#include <cstdint>

class TWClass_DataSeqImportSerie;
class TWClass_DataSeqImportSeries;

// How an import fills the data sequences of an object.
enum TImportDataSeqMode : uint8_t
{
    idsqm_UpdateCurrent,
    idsqm_ErrorWhenExisting,
    idsqm_KeepExisting,
    idsqm_OverwriteExisting,
};

// A named filter for importing data sequences (a depth column and value series) from text files:
// the columns of depth and values, the decimal delimiter, the reduction offered and the series.
// The run-time fields carry what the import dialog chose for one import.
class TWClass_DataSeqImportFilter : public TW_Borlex
{
    BORLEX_CLASS(TWClass_DataSeqImportFilter)

    enum : uint8_t
    {
        PropDescriptor = 1,
        PropDisplayName = 2,
        PropOptions = 3,
        PropIsUniPlot = 4,
        PropDepthColumn = 5,
        PropDataStart = 6,
        PropDecimalDelimiter = 7,
        PropReduction = 8,
        PropImportSeries = 9,
    };

    // The user-defined format, ROST files, UNIPLOT files with a parameter description.
    static constexpr char16_t UserFormatDescriptor[] = u"SONDUSER";
    static constexpr char16_t RostDescriptor[] = u"ROSTSOND";
    static constexpr char16_t UniPlotDescriptor[] = u"DUNIPLOT";

    void InitProperties() override;
    void InitRuntimeFields() override;
    // After creation and every load: the run-time fields as for a new import.
    void CheckPropertyValues() override;
    QString GetUserClassName() const override { return DisplayName(); }

    // The unique key, compared without regard to case.
    QString Descriptor() const { return GetPVString(PropDescriptor); }
    void SetDescriptor(const QString& descriptor) { SetPVString(PropDescriptor, descriptor); }
    QString DisplayName() const { return GetPVString(PropDisplayName); }
    void SetDisplayName(const QString& name) { SetPVString(PropDisplayName, name); }
    uint32_t Options() const { return GetPVWord32(PropOptions); }
    void SetOptions(uint32_t options) { SetPVWord32(PropOptions, options); }
    bool IsUniPlot() const { return GetPVBoolean(PropIsUniPlot); }
    void SetIsUniPlot(bool value) { SetPVBoolean(PropIsUniPlot, value); }
    // Columns counted from 1.
    int16_t DepthColumn() const { return GetPVInt16(PropDepthColumn); }
    void SetDepthColumn(int16_t column) { SetPVInt16(PropDepthColumn, column); }
    int16_t DataStart() const { return GetPVInt16(PropDataStart); }
    void SetDataStart(int16_t column) { SetPVInt16(PropDataStart, column); }
    QString DecimalDelimiter() const { return GetPVString(PropDecimalDelimiter); }
    void SetDecimalDelimiter(const QString& delimiter) { SetPVString(PropDecimalDelimiter, delimiter); }
    // The first character of DecimalDelimiter; "." when it is empty.
    QChar DecimalDelimiterC() const;
    int16_t Reduction() const { return GetPVInt16(PropReduction); }
    void SetReduction(int16_t reduction) { SetPVInt16(PropReduction, reduction); }
    TWClass_DataSeqImportSeries* ImportSeries() const;

    // The number of series; raising it adds named series at the end, lowering it frees the last.
    // A negative count changes nothing.
    qsizetype SeriesCount() const;
    void SetSeriesCount(qsizetype count);
    // The user-defined format.
    bool IsFreeFilter() const;
    // Name and decimals of the series at the position; a position without series reads as the
    // empty text or 0 and writes nothing.
    QString GetSeriesName(qsizetype index) const;
    void SetSeriesName(qsizetype index, const QString& name);
    uint8_t GetSeriesDecimals(qsizetype index) const;
    void SetSeriesDecimals(qsizetype index, uint8_t decimals);
    void SetAllSeriesDecimals(uint8_t decimals);

    // The run-time fields of the filter and of every series, as after creation.
    void ResetRuntimeParams();
    // The reduction state of every series, at the start of reading.
    void ResetReduction();
    // The settings of a UNIPLOT file: data from line 4, depth in column 2, "." as separator, no
    // reduction.
    void PrepareBasicUniplot();
    // The prefix of the import and the series name; a series without a name is named "Series"
    // and its position first.
    QString BuildSeriesName(TWClass_DataSeqImportSerie& serie) const;
    // After the series names were read from a UNIPLOT header: a name "Qc, MPa" becomes "Qc" with
    // the parameter description "MPa"; of series named alike (ignoring case) the later ones are
    // numbered " (2)", " (3)" ... and the first " (1)".
    void CheckUniplotParamDescription();

    // --- Run-time fields of one import (not stored) ---
    QString ImportFileName;
    QString SeriesNamePrefix;
    int32_t UsedReduction = 1;
    TImportDataSeqMode ImportDataSeqMode = idsqm_ErrorWhenExisting;
    QString ImportCurrentDesc;
    QChar AlternatDecChar = u' ';
    double RostBaseLine = 0.0;
};
