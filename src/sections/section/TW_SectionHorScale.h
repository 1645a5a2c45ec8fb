#pragma once

#include "foundation/model/TW_Borlex.h"

class TWClass_SectionHorScaleGraphic;
class TWClass_SectionHorScalePosition;

// The parameters of a section's horizontal scale bar: its position and its look.
class TWClass_SectionHorScale : public TW_Borlex
{
    BORLEX_CLASS(TWClass_SectionHorScale)

    enum : uint8_t
    {
        PropSectionHorScalePosition = 1,
        PropSectionHorScaleGraphic = 2,
    };

    void InitProperties() override;
    void AfterComplete() override;
    // "Horizontal scale".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 6; }

    TWClass_SectionHorScalePosition* SectionHorScalePosition() const;
    TWClass_SectionHorScaleGraphic* SectionHorScaleGraphic() const;
    // World units (metres) per page unit.
    double DrawScale() const;
};
