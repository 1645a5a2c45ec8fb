#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

class TWClass_DataSeqCurveLegend;
class TWClass_SignOutLine;

// The curve or bars of a data-sequence serie: fill and outline, closing to the axis, breaks over
// unmeasured stretches and colours from a legend.
class TWClass_DataSeqCurve : public TW_Borlex
{
    BORLEX_CLASS(TWClass_DataSeqCurve)

    enum : uint8_t
    {
        PropCloseToAxis = 1,
        PropSignOutLine = 2,
        PropCutCurve = 3,
        PropCutCurveDistance = 4,
        PropCurveLegend = 5,
    };

    void InitProperties() override;
    void AfterComplete() override;
    // "Curve", or "Bar chart" when the graphic draws bars.
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override;
    int32_t ClassChangeMsg() const override { return 203; }
    // The fill unless a legend colours the curve, then the outline.
    void TreeViewUI_CreateChildNodes() override;

    bool CloseToAxis() const { return GetPVBoolean(PropCloseToAxis); }
    void SetCloseToAxis(bool value) { SetPVBoolean(PropCloseToAxis, value); }
    TWClass_SignOutLine* SignOutLine() const;
    bool CutCurve() const { return GetPVBoolean(PropCutCurve); }
    void SetCutCurve(bool value) { SetPVBoolean(PropCutCurve, value); }
    // Metres of depth.
    double CutCurveDistance() const { return GetPVReal(PropCutCurveDistance); }
    void SetCutCurveDistance(double value) { SetPVReal(PropCutCurveDistance, value); }
    TWClass_DataSeqCurveLegend* CurveLegend() const;

private:
    bool DrawsBars() const;
};
