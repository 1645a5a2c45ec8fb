#pragma once

#include "export/publications/TW_PublicationMethod.h"

#include <QString>

#include <cstdint>

class TWClass_ExportOptions_Access;
class TWClass_ExportOptions_CSV;
class TWClass_ExportOptions_Excel;
class TWClass_ExportOptions_GMS;
class TWClass_MeasurementDataType;

// The targets of the measurement-data export.
enum TMESExportFileFormat : uint8_t
{
    meff_Excel = 0,
    meff_Access = 1,
    meff_CSV = 2,
    meff_GMS = 3,
};

// Writes the measured values of one data type for the measuring points of a node into an Excel
// workbook, a database table (an SQLite file on this platform), a delimited text file or a GMS
// borehole file. Per point it loads the records, widens them with the point's registry data,
// removes the columns the options exclude and converts the values into the unit system.
class TWClass_PublicationMethodExportMES : public TWClass_PublicationMethod
{
    BORLEX_CLASS(TWClass_PublicationMethodExportMES)

    enum : uint8_t
    {
        PropDataTypeDescriptor = 6,
        PropOutputFormat = 7,
        PropExportIdFields = 8,
        PropExportOptionsExcel = 9,
        PropExportOptionsAccess = 10,
        PropExportOptionsCSV = 11,
        PropExportOptionsGMS = 12,
        PropParameterSelection = 13,
        PropUnitSystem = 14,
        PropExportObjectFields = 15,
        PropExportVisName = 16,
    };

    void InitProperties() override;
    // The registry values are read at every creation and load.
    void AfterComplete() override;

    QString DataTypeDescriptor() const { return GetPVString(PropDataTypeDescriptor); }
    void SetDataTypeDescriptor(const QString& descriptor) { SetPVString(PropDataTypeDescriptor, descriptor); }
    TMESExportFileFormat OutputFormat() const
    {
        return static_cast<TMESExportFileFormat>(GetPVByte(PropOutputFormat));
    }
    void SetOutputFormat(TMESExportFileFormat format) { SetPVByte(PropOutputFormat, format); }
    bool ExportIdFields() const { return GetPVBoolean(PropExportIdFields); }
    void SetExportIdFields(bool value) { SetPVBoolean(PropExportIdFields, value); }
    bool ExportObjectFields() const { return GetPVBoolean(PropExportObjectFields); }
    void SetExportObjectFields(bool value) { SetPVBoolean(PropExportObjectFields, value); }
    bool ExportVisName() const { return GetPVBoolean(PropExportVisName); }
    void SetExportVisName(bool value) { SetPVBoolean(PropExportVisName, value); }
    QString UnitSystem() const { return GetPVString(PropUnitSystem); }
    void SetUnitSystem(const QString& guid) { SetPVString(PropUnitSystem, guid); }
    TWClass_ExportOptions_Excel* ExportOptions_Excel() const;
    TWClass_ExportOptions_Access* ExportOptions_Access() const;
    TWClass_ExportOptions_CSV* ExportOptions_CSV() const;
    TWClass_ExportOptions_GMS* ExportOptions_GMS() const;
    // The parameters chosen for export; an empty descriptor means every field.
    TWClass_MeasurementDataType* ParameterSelection() const;

    // The number of records the last run wrote.
    int32_t ExportCount() const { return FExportCount; }

    void Execute() override;
    // When the data type and the chosen target are set.
    bool GetExecuteEnabled() const override;
    int32_t MethodVUID() const override { return 26; }

    // The registry values of the export (per user).
    void ReadFromRegistry();
    void WriteToRegistry() const;

private:
    friend class TMesExportRun;
    int32_t FExportCount = 0;
};
