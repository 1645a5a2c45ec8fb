#pragma once

#include "foundation/model/TW_Borlex.h"
#include "measurements/model/TW_MeasurementDataTypeDiff.h"

#include <QString>

// The differences found between the data types of two descriptions.
class TWClass_MeasurementDataTypeDiffs : public TW_Borlex
{
    BORLEX_CLASS(TWClass_MeasurementDataTypeDiffs)

    void InitProperties() override;

    // None for an index outside the list.
    TWClass_MeasurementDataTypeDiff* Diff(qsizetype index) const;
    TWClass_MeasurementDataTypeDiff* AddDiff(TMeasurementDataTypeDiffType type, const QString& dataTypeName,
                                             const QString& sourceParameterName, const QString& description);
};
