#pragma once

#include "foundation/model/TW_Borlex.h"

// What a comparison of two sources gives.
enum TLayerCompareType : uint8_t
{
    lct_Match,      // the objects of A with the first object of B each meets
    lct_NoMatch,    // the objects of A that meet none of B, then those of B that meet none of A
    lct_MatchAOnly, // the objects of A that meet none of B
    lct_MatchBOnly, // the objects of B that meet none of A
};

// The options of a comparison; the tolerance is stored with it, the comparison does not use it.
class TWClass_VEZO_CompareOptions : public TW_Borlex
{
    BORLEX_CLASS(TWClass_VEZO_CompareOptions)

    enum : uint8_t
    {
        PropCompareType = 1,
        PropUseToleranceDistance = 2,
        PropToleranceDistance = 3,
    };

    void InitProperties() override;

    TLayerCompareType CompareType() const { return static_cast<TLayerCompareType>(GetPVByte(PropCompareType)); }
    void SetCompareType(TLayerCompareType type) { SetPVByte(PropCompareType, type); }
    bool UseToleranceDistance() const { return GetPVBoolean(PropUseToleranceDistance); }
    void SetUseToleranceDistance(bool on) { SetPVBoolean(PropUseToleranceDistance, on); }
    double ToleranceDistance() const { return GetPVReal(PropToleranceDistance); }
    void SetToleranceDistance(double distance) { SetPVReal(PropToleranceDistance, distance); }
};
