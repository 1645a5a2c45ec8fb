#pragma once

#include "foundation/model/TW_Borlex.h"
#include "sections/section/TSectionTypes.h"

class TWClass_Line;
class TWClass_PolyCurve;

// The parameters of the ground-level line of a section: the line through the objects' ground-level
// points, its pen and curve.
class TWClass_SectionGroundLevel : public TW_Borlex
{
    BORLEX_CLASS(TWClass_SectionGroundLevel)

    enum : uint8_t
    {
        PropGroundLevelType = 1,
        PropLineStyle = 2,
        PropPolyCurve = 3,
    };

    void InitProperties() override;
    void AfterComplete() override;
    // "Ground level".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 421; }

    TSectionGroundLevelType GroundLevelType() const;
    TWClass_Line* LineStyle() const;
    TWClass_PolyCurve* PolyCurve() const;
};
