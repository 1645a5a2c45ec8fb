#pragma once

#include "foundation/model/TW_Borlex.h"

// The elevation alignment of a multi-object frame: its log elements line up the ground levels of
// their objects on the highest of them, or on a start elevation the user gives (metres above
// datum).
class TWClass_MObjectFrameElevation : public TW_Borlex
{
    BORLEX_CLASS(TWClass_MObjectFrameElevation)

    enum : uint8_t
    {
        PropAlignElevation = 1,
        PropUserStartElevation = 2,
        PropStartElevation = 3,
    };

    void InitProperties() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 199; }

    bool AlignElevation() const { return GetPVBoolean(PropAlignElevation); }
    void SetAlignElevation(bool value) { SetPVBoolean(PropAlignElevation, value); }
    bool UserStartElevation() const { return GetPVBoolean(PropUserStartElevation); }
    void SetUserStartElevation(bool value) { SetPVBoolean(PropUserStartElevation, value); }
    double StartElevation() const { return GetPVReal(PropStartElevation); }
    void SetStartElevation(double value) { SetPVReal(PropStartElevation, value); }
    bool CanSetStartElevation() const { return AlignElevation() && UserStartElevation(); }
};
