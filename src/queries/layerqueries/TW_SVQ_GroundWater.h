#pragma once

#include "foundation/model/TW_Borlex.h"
#include "queries/layerqueries/SV_QTC.h"

// Where a layer or a sequence has to lie against the groundwater level.
class TWClass_SVQ_GroundWater : public TW_Borlex
{
    BORLEX_CLASS(TWClass_SVQ_GroundWater)

    enum : uint8_t
    {
        PropGroundWater = 1,
    };

    void InitProperties() override;
    // A stored choice outside its range becomes the default.
    void CheckPropertyValues() override;
    // "Groundwater".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 79; }

    TSVQ_GrundWasser GroundWater() const;
    void SetGroundWater(TSVQ_GrundWasser value) { SetPVByte(PropGroundWater, static_cast<uint8_t>(value)); }
};
