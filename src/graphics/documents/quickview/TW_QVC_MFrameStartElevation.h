#pragma once

#include "graphics/documents/quickview/TW_QVC_Elementar.h"

// The start elevation of the multi-object frames that align their objects to a user-defined
// elevation. The frame fills it when the quick view is prepared and takes a changed value back
// (TWClass_MObjectFrame::QView_*).
class TWClass_QVC_MFrameStartElevation : public TWClass_QVC_Elementar
{
    BORLEX_CLASS(TWClass_QVC_MFrameStartElevation)

    static constexpr uint16_t ClassNumber = 913;

    enum : uint8_t
    {
        PropStartElevation = 1,
    };

    void InitProperties() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 199; }
    int32_t ClassChangeMsg() const override { return 203; }

    // Metres above datum.
    double StartElevation() const { return GetPVReal(PropStartElevation); }
    void SetStartElevation(double value) { SetPVReal(PropStartElevation, value); }
};
