#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

class TWClass_GMesImportDataSourceLDM;

// How the rows of a measurement import source are laid out. Building and executing never read the
// format: the caller turns a source of one row per value into one row per sample first.
enum TGMesImportFormat : uint8_t
{
    // One row per sample, one column per parameter.
    gmipfo_sdm = 0,
    // One row per value: group columns, a parameter-name column and a value column.
    gmipfo_ldm = 1,
    gmipfo_octoware = 2,
};

// Where the rows of a measurement import come from: the table or sheet, whether the first line
// names the columns, the format of date texts and the layout of the rows.
class TWClass_GMesImportDataSource : public TW_Borlex
{
    BORLEX_CLASS(TWClass_GMesImportDataSource)

    enum : uint8_t
    {
        PropTableName = 1,
        PropFirstLineHeader = 2,
        PropDateFormat = 3,
        PropImportFormat = 4,
        PropOptionsLDM = 5,
    };

    void InitProperties() override;

    QString TableName() const { return GetPVString(PropTableName); }
    void SetTableName(const QString& name) { SetPVString(PropTableName, name); }
    bool FirstLineHeader() const { return GetPVBoolean(PropFirstLineHeader); }
    void SetFirstLineHeader(bool value) { SetPVBoolean(PropFirstLineHeader, value); }
    QString DateFormat() const { return GetPVString(PropDateFormat); }
    void SetDateFormat(const QString& format) { SetPVString(PropDateFormat, format); }
    TGMesImportFormat ImportFormat() const
    {
        return static_cast<TGMesImportFormat>(GetPVByte(PropImportFormat));
    }
    void SetImportFormat(TGMesImportFormat format) { SetPVByte(PropImportFormat, format); }
    TWClass_GMesImportDataSourceLDM* OptionsLDM() const;

    // "DD/MM/YYYY" with the user's date separator.
    static QString DefaultDateFormat();
};
