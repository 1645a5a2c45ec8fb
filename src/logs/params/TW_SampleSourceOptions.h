#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

class TWClass_TableSelection;

// The data source of a sample column: which sample kinds, a further selection, the object's number
// in a multi-object frame and the depth fields.
class TWClass_SampleSourceOptions : public TW_Borlex
{
    BORLEX_CLASS(TWClass_SampleSourceOptions)

    enum : uint8_t
    {
        PropProbenarten = 1,
        PropProbenartenExl = 2,
        PropProbenartenField = 3,
        PropSelection = 4,
        PropMFrameObjIndex = 5,
        PropSampleBeginField = 6,
        PropSampleEndField = 7,
    };

    void InitProperties() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 25; }
    int32_t ClassChangeMsg() const override { return 203; }

    // The sample kinds to draw (codes).
    QString Probenarten() const { return GetPVString(PropProbenarten); }
    void SetProbenarten(const QString& value) { SetPVString(PropProbenarten, value); }
    // The kinds are excluded instead of included.
    bool ProbenartenExl() const { return GetPVBoolean(PropProbenartenExl); }
    void SetProbenartenExl(bool value) { SetPVBoolean(PropProbenartenExl, value); }
    QString ProbenartenField() const { return GetPVString(PropProbenartenField); }
    void SetProbenartenField(const QString& value) { SetPVString(PropProbenartenField, value); }
    TWClass_TableSelection* Selection() const;
    uint16_t MFrameObjIndex() const { return GetPVWord16(PropMFrameObjIndex); }
    void SetMFrameObjIndex(uint16_t value) { SetPVWord16(PropMFrameObjIndex, value); }
    QString SampleBeginField() const { return GetPVString(PropSampleBeginField); }
    void SetSampleBeginField(const QString& value) { SetPVString(PropSampleBeginField, value); }
    QString SampleEndField() const { return GetPVString(PropSampleEndField); }
    void SetSampleEndField(const QString& value) { SetPVString(PropSampleEndField, value); }
};
