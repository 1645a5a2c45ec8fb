#pragma once

#include "foundation/model/TW_Borlex.h"

// The thickness a layer packet has to have, counted with or without the packets it encloses.
class TWClass_SVQ_PaketThickness : public TW_Borlex
{
    BORLEX_CLASS(TWClass_SVQ_PaketThickness)

    enum : uint8_t
    {
        PropLegeMaechtFest = 1,
        PropMaechtIncZw = 2,
        PropMinMaecht = 3,
        PropMaxMaecht = 4,
    };

    void InitProperties() override;
    // "Thickness".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 251; }
    // With the interval set, its upper end may not lie below its lower end.
    bool ClassIsValid(TTW_ValidInfo& validInfo) override;

    bool LegeMaechtFest() const { return GetPVBoolean(PropLegeMaechtFest); }
    void SetLegeMaechtFest(bool value) { SetPVBoolean(PropLegeMaechtFest, value); }
    bool MaechtIncZw() const { return GetPVBoolean(PropMaechtIncZw); }
    void SetMaechtIncZw(bool value) { SetPVBoolean(PropMaechtIncZw, value); }
    double MinMaecht() const { return GetPVReal(PropMinMaecht); }
    void SetMinMaecht(double value) { SetPVReal(PropMinMaecht, value); }
    double MaxMaecht() const { return GetPVReal(PropMaxMaecht); }
    void SetMaxMaecht(double value) { SetPVReal(PropMaxMaecht, value); }
};
