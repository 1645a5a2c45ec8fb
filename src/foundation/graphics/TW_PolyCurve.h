#pragma once

#include "foundation/model/TW_Borlex.h"
#include "foundation/graphics/TWPolySpline.h"

#include <cstdint>

// How a polyline or chart area runs between its points: straight, as a spline or as a Bezier
// curve, with a quality (the steps computed per segment).
class TWClass_PolyCurve : public TW_Borlex
{
    BORLEX_CLASS(TWClass_PolyCurve)

    enum : uint8_t
    {
        PropPolyCurveType = 1,
        PropSplineQuality = 2,
    };

    void InitProperties() override;
    // "Curve type".
    QString GetUserClassName() const override;
    int32_t ClassChangeMsg() const override { return 202; }

    TBorlexPolyCurveType PolyCurveType() const;
    void SetPolyCurveType(TBorlexPolyCurveType type) { SetPVByte(PropPolyCurveType, type); }
    int32_t SplineQuality() const { return GetPVInt32(PropSplineQuality); }
    void SetSplineQuality(int32_t quality) { SetPVInt32(PropSplineQuality, quality); }
    // SplineQuality for a spline or Bezier curve, 0 for straight lines.
    int32_t CurrentQuality() const;
};
