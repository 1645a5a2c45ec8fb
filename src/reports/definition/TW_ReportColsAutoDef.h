#pragma once

#include "foundation/model/TW_Borlex.h"

#include <cstdint>

// The heading an automatic column gets: the field name or the field's long name.
enum class TReportColsAutoDefHeaderType : uint8_t
{
    rpcadh_Short = 0,
    rpcadh_Long = 1,
};

// How columns are made from the fields of the data-source table: headings, the format suffix of
// each value type inside the macro, and whether the table part of a field name is dropped.
class TWClass_ReportColsAutoDef : public TW_Borlex
{
    BORLEX_CLASS(TWClass_ReportColsAutoDef)

    enum : uint8_t
    {
        PropAutoDefHeaderType = 1,
        PropStringFormat = 2,
        PropNumericFormat = 3,
        PropDateFormat = 4,
        PropRemoveTableNames = 5,
        PropDateTimeFormat = 6,
    };

    void InitProperties() override;
    void AfterComplete() override;
    // "Options".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 45; }

    TReportColsAutoDefHeaderType AutoDefHeaderType() const
    {
        return TReportColsAutoDefHeaderType(GetPVByte(PropAutoDefHeaderType));
    }
    void SetAutoDefHeaderType(TReportColsAutoDefHeaderType type) { SetPVByte(PropAutoDefHeaderType, uint8_t(type)); }
    QString StringFormat() const { return GetPVString(PropStringFormat); }
    void SetStringFormat(const QString& format) { SetPVString(PropStringFormat, format); }
    QString NumericFormat() const { return GetPVString(PropNumericFormat); }
    void SetNumericFormat(const QString& format) { SetPVString(PropNumericFormat, format); }
    QString DateFormat() const { return GetPVString(PropDateFormat); }
    void SetDateFormat(const QString& format) { SetPVString(PropDateFormat, format); }
    bool RemoveTableNames() const { return GetPVBoolean(PropRemoveTableNames); }
    void SetRemoveTableNames(bool value) { SetPVBoolean(PropRemoveTableNames, value); }
    QString DateTimeFormat() const { return GetPVString(PropDateTimeFormat); }
    void SetDateTimeFormat(const QString& format) { SetPVString(PropDateTimeFormat, format); }
};
