#pragma once

#include "foundation/model/TW_Borlex.h"
#include "schema/tables/TW_Table.h"

#include <QString>

// The settings of the four targets of the measurement-data export. Small option holders, kept
// together since each is only read by its writer.

// An Excel workbook: header kind, one sheet per measuring point, open it after the run.
class TWClass_ExportOptions_Excel : public TW_Borlex
{
    BORLEX_CLASS(TWClass_ExportOptions_Excel)

    enum : uint8_t
    {
        PropOutFileName = 1,
        PropHeaderType = 2,
        PropMesPointWorkSheets = 3,
        PropStartExcel = 4,
    };

    void InitProperties() override;

    QString OutFileName() const { return GetPVString(PropOutFileName); }
    void SetOutFileName(const QString& fileName) { SetPVString(PropOutFileName, fileName); }
    TWClass_Table::TMESExportHeaderType HeaderType() const
    {
        return static_cast<TWClass_Table::TMESExportHeaderType>(GetPVByte(PropHeaderType));
    }
    void SetHeaderType(TWClass_Table::TMESExportHeaderType type) { SetPVByte(PropHeaderType, type); }
    bool MesPointWorkSheets() const { return GetPVBoolean(PropMesPointWorkSheets); }
    void SetMesPointWorkSheets(bool value) { SetPVBoolean(PropMesPointWorkSheets, value); }
    bool StartExcel() const { return GetPVBoolean(PropStartExcel); }
    void SetStartExcel(bool value) { SetPVBoolean(PropStartExcel, value); }
};

// A table of a database file. This platform writes no Access files: the target is an SQLite file.
class TWClass_ExportOptions_Access : public TW_Borlex
{
    BORLEX_CLASS(TWClass_ExportOptions_Access)

    enum : uint8_t
    {
        PropOutFileName = 1,
        PropTablename = 2,
    };

    void InitProperties() override;

    QString OutFileName() const { return GetPVString(PropOutFileName); }
    void SetOutFileName(const QString& fileName) { SetPVString(PropOutFileName, fileName); }
    QString Tablename() const { return GetPVString(PropTablename); }
    void SetTablename(const QString& name) { SetPVString(PropTablename, name); }
};

// A delimited text file.
class TWClass_ExportOptions_CSV : public TW_Borlex
{
    BORLEX_CLASS(TWClass_ExportOptions_CSV)

    enum : uint8_t
    {
        PropOutFileName = 1,
        PropHeaderType = 2,
    };

    void InitProperties() override;

    QString OutFileName() const { return GetPVString(PropOutFileName); }
    void SetOutFileName(const QString& fileName) { SetPVString(PropOutFileName, fileName); }
    TWClass_Table::TMESExportHeaderType HeaderType() const
    {
        return static_cast<TWClass_Table::TMESExportHeaderType>(GetPVByte(PropHeaderType));
    }
    void SetHeaderType(TWClass_Table::TMESExportHeaderType type) { SetPVByte(PropHeaderType, type); }
};

// A borehole text file of the groundwater modelling system: per borehole its ground and, per
// record, the filter top and bottom as elevations.
class TWClass_ExportOptions_GMS : public TW_Borlex
{
    BORLEX_CLASS(TWClass_ExportOptions_GMS)

    enum : uint8_t
    {
        PropOutFileName = 1,
    };

    void InitProperties() override;

    QString OutFileName() const { return GetPVString(PropOutFileName); }
    void SetOutFileName(const QString& fileName) { SetPVString(PropOutFileName, fileName); }

    // Appends the rows of one point's table to the target (borehole name, X, Y, Z, then the
    // parameters): per record with a value of a parameter a ground row (once per name), a row at
    // the filter top with the values and a row at the filter bottom.
    static void GMSExportCSV(const TWClass_Table& source, const QStringList& parameters, TWClass_Table& target);
};
