#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

enum TMeasurementDataTypeDiffType : uint8_t
{
    measdtdt_DataTypeMissing = 0,
    measdtdt_ParameterMissing = 1,
    measdtdt_ParameterUnitDiff = 2,
    measdtdt_ParameterLongNameDiff = 3,
};

// One difference between a data type of a destination description and the same data type of a
// source description: what would not fit when measurement data are copied.
class TWClass_MeasurementDataTypeDiff : public TW_Borlex
{
    BORLEX_CLASS(TWClass_MeasurementDataTypeDiff)

    enum : uint8_t
    {
        PropDataTypeDiffType = 1,
        PropDataTypeName = 2,
        PropSourceParameterName = 3,
        PropDiffDescription = 4,
    };

    void InitProperties() override;
    // The source parameter's name.
    TWVariant GetSortValue() const override { return TWVariant(SourceParameterName()); }

    TMeasurementDataTypeDiffType DataTypeDiffType() const;
    void SetDataTypeDiffType(TMeasurementDataTypeDiffType type);
    // Display name + " [" + descriptor + "]".
    QString DataTypeName() const { return GetPVString(PropDataTypeName); }
    void SetDataTypeName(const QString& name) { SetPVString(PropDataTypeName, name); }
    QString SourceParameterName() const { return GetPVString(PropSourceParameterName); }
    void SetSourceParameterName(const QString& name) { SetPVString(PropSourceParameterName, name); }
    QString DiffDescription() const { return GetPVString(PropDiffDescription); }
    void SetDiffDescription(const QString& text) { SetPVString(PropDiffDescription, text); }
};
