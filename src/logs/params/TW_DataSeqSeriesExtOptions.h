#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

// Drawing options of all series of a measured-curve element.
class TWClass_DataSeqSeriesExtOptions : public TW_Borlex
{
    BORLEX_CLASS(TWClass_DataSeqSeriesExtOptions)

    enum : uint8_t
    {
        PropCutCurve = 1,
        PropCutCurveDistance = 2,
        PropOriginalDrawOrder = 3,
    };

    void InitProperties() override;
    void AfterComplete() override;
    // "Presentation options".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 27; }
    int32_t ClassChangeMsg() const override { return 203; }

    // Breaks every curve and bar serie over unmeasured stretches, in place of their own settings.
    bool CutCurve() const { return GetPVBoolean(PropCutCurve); }
    void SetCutCurve(bool value) { SetPVBoolean(PropCutCurve, value); }
    // Metres of depth.
    double CutCurveDistance() const { return GetPVReal(PropCutCurveDistance); }
    void SetCutCurveDistance(double value) { SetPVReal(PropCutCurveDistance, value); }
    bool OriginalDrawOrder() const { return GetPVBoolean(PropOriginalDrawOrder); }
    void SetOriginalDrawOrder(bool value) { SetPVBoolean(PropOriginalDrawOrder, value); }
};
