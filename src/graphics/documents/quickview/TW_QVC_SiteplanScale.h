#pragma once

#include "graphics/documents/quickview/TW_QVC_Elementar.h"

// The map scale and lower-left corner of the layout's site plan.
class TWClass_QVC_SiteplanScale : public TWClass_QVC_Elementar
{
    BORLEX_CLASS(TWClass_QVC_SiteplanScale)

    static constexpr uint16_t ClassNumber = 1076;

    enum : uint8_t
    {
        PropMapScale = 1,
        PropMinX = 2,
        PropMinY = 3,
    };

    void InitProperties() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 185; }
    int32_t ClassChangeMsg() const override { return 244; }
    double MapScale() const { return GetPVReal(PropMapScale); }
    void SetMapScale(double value) { SetPVReal(PropMapScale, value); }
    double MinX() const { return GetPVReal(PropMinX); }
    void SetMinX(double value) { SetPVReal(PropMinX, value); }
    double MinY() const { return GetPVReal(PropMinY); }
    void SetMinY(double value) { SetPVReal(PropMinY, value); }

    // The start step of the plan.
    double StartStep = 0;
};
