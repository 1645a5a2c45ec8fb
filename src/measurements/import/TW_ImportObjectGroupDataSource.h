#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

// Where the rows of an object-group import come from: the table or sheet, whether the first line
// names the columns and the format of date texts.
class TWClass_ImportObjectGroupDataSource : public TW_Borlex
{
    BORLEX_CLASS(TWClass_ImportObjectGroupDataSource)

    enum : uint8_t
    {
        PropTableName = 1,
        PropFirstLineHeader = 2,
        PropDateFormat = 3,
    };

    void InitProperties() override;

    QString TableName() const { return GetPVString(PropTableName); }
    void SetTableName(const QString& name) { SetPVString(PropTableName, name); }
    bool FirstLineHeader() const { return GetPVBoolean(PropFirstLineHeader); }
    void SetFirstLineHeader(bool value) { SetPVBoolean(PropFirstLineHeader, value); }
    QString DateFormat() const { return GetPVString(PropDateFormat); }
    void SetDateFormat(const QString& format) { SetPVString(PropDateFormat, format); }
};
