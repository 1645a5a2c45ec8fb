#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

enum TBorlexObjectTypeUnits : uint8_t
{
    twotu_metric = 0,
    twotu_imperial = 1,
};

// The parameters of a location object: its project, its number in the project, its own INVID and
// the unit kind of its object type.
class TWClass_BorlexObjectParams : public TW_Borlex
{
    BORLEX_CLASS(TWClass_BorlexObjectParams)

    enum : uint8_t
    {
        PropProjectID = 1,
        PropLocationID = 2,
        PropINVID = 3,
        PropObjectTypeUnits = 4,
    };

    void InitProperties() override;

    QString ProjectID() const { return GetPVString(PropProjectID); }
    void SetProjectID(const QString& projectID) { SetPVString(PropProjectID, projectID); }
    uint32_t LocationID() const { return GetPVWord32(PropLocationID); }
    void SetLocationID(uint32_t locationID) { SetPVWord32(PropLocationID, locationID); }
    QString INVID() const { return GetPVString(PropINVID); }
    void SetINVID(const QString& invid) { SetPVString(PropINVID, invid); }
    TBorlexObjectTypeUnits ObjectTypeUnits() const
    {
        return static_cast<TBorlexObjectTypeUnits>(GetPVByte(PropObjectTypeUnits));
    }
    void SetObjectTypeUnits(TBorlexObjectTypeUnits units) { SetPVByte(PropObjectTypeUnits, units); }
};
