#pragma once

#include "foundation/model/TW_Borlex.h"
#include "measurements/model/TW_MeasurementModelTypes.h"

#include <QString>

#include <cstdint>

// One choice of the measurement data editor for an object: an investigation type and, for a
// sample-registered one, a sample type.
class TWClass_MESEditInvType : public TW_Borlex
{
    BORLEX_CLASS(TWClass_MESEditInvType)

    enum : uint8_t
    {
        PropInvTypeDesc = 1,
        PropInvTypeName = 2,
        PropInvTypeRegType = 3,
        PropSampleTypeName = 4,
        PropSampleTypeNumber = 5,
    };

    void InitProperties() override;

    QString InvTypeDesc() const { return GetPVString(PropInvTypeDesc); }
    void SetInvTypeDesc(const QString& descriptor) { SetPVString(PropInvTypeDesc, descriptor); }
    QString InvTypeName() const { return GetPVString(PropInvTypeName); }
    void SetInvTypeName(const QString& name) { SetPVString(PropInvTypeName, name); }
    TMesPointRegType InvTypeRegType() const;
    void SetInvTypeRegType(TMesPointRegType regType);
    // Empty for an entry without sample type.
    QString SampleTypeName() const { return GetPVString(PropSampleTypeName); }
    void SetSampleTypeName(const QString& name) { SetPVString(PropSampleTypeName, name); }
    // 1 to 20; 0 for an entry without sample type.
    int32_t SampleTypeNumber() const { return GetPVInt32(PropSampleTypeNumber); }
    void SetSampleTypeNumber(int32_t number) { SetPVInt32(PropSampleTypeNumber, number); }
};
