#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

// How the measurement data editor loads the records of a data type. Only the options of the
// system's data type of the same descriptor are read.
class TWClass_MeasurementDataTypeLoadOptions : public TW_Borlex
{
    BORLEX_CLASS(TWClass_MeasurementDataTypeLoadOptions)

    enum : uint8_t
    {
        PropUseTimeLineRuler = 1,
        PropInitiallyRecordCount = 2,
        PropBuildMesFrequency = 3,
    };

    // A new object uses the time-line ruler, starts with 5000 records and builds the frequency.
    void InitProperties() override;
    void AfterComplete() override;
    // "Editor options".
    QString GetUserClassName() const override;

    bool UseTimeLineRuler() const { return GetPVBoolean(PropUseTimeLineRuler); }
    void SetUseTimeLineRuler(bool value) { SetPVBoolean(PropUseTimeLineRuler, value); }
    int16_t InitiallyRecordCount() const { return GetPVInt16(PropInitiallyRecordCount); }
    void SetInitiallyRecordCount(int16_t count) { SetPVInt16(PropInitiallyRecordCount, count); }
    bool BuildMesFrequency() const { return GetPVBoolean(PropBuildMesFrequency); }
    void SetBuildMesFrequency(bool value) { SetPVBoolean(PropBuildMesFrequency, value); }
};
