#pragma once

#include "foundation/model/TW_Borlex.h"

// Which way a scale bar runs from its start.
enum TScaleBarAlignment : uint8_t
{
    taLeftJustify,
    taRightJustify,
};

// The segments of a scale bar (Dividers + 1), the units of its label and the way it runs.
class TWClass_ScaleBar : public TW_Borlex
{
    BORLEX_CLASS(TWClass_ScaleBar)

    enum : uint8_t
    {
        PropDividers = 1,
        PropMapUnits = 2,
        PropAlignment = 3,
    };

    void InitProperties() override;
    void AfterComplete() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 55; }

    uint8_t Dividers() const { return GetPVByte(PropDividers); }
    void SetDividers(uint8_t dividers) { SetPVByte(PropDividers, dividers); }
    QString MapUnits() const { return GetPVString(PropMapUnits); }
    TScaleBarAlignment Alignment() const { return static_cast<TScaleBarAlignment>(GetPVByte(PropAlignment)); }
    void SetAlignment(TScaleBarAlignment alignment) { SetPVByte(PropAlignment, alignment); }
};
