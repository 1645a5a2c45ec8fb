#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

// The kind of one bound of a value range.
enum class TRangeLegendItemComp : uint8_t
{
    trltc_no = 0,       // no bound on this side
    trltc_notEqual = 1, // strict: ">" for the minimum, "<" for the maximum
    trltc_Equal = 2,    // inclusive: ">=" for the minimum, "<=" for the maximum
};

// One entry of a value-range legend: a range of the result and the sign it is drawn with.
class TWClass_RangeLegendItem : public TW_Borlex
{
    BORLEX_CLASS(TWClass_RangeLegendItem)

    enum : uint8_t
    {
        PropMinState = 1,
        PropMinValue = 2,
        PropMaxState = 3,
        PropMaxValue = 4,
        PropSign = 5,
    };

    void InitProperties() override;
    // A stored kind outside its range becomes the default.
    void CheckPropertyValues() override;
    // ">= 0  And  < 1": the set bounds with the user's number format; empty without any.
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 86; }
    int32_t GetHelpClassID(int /*referenceType*/) const override { return 6717; }
    // A range needs a bound, and two bounds that differ.
    bool ClassIsValid(TTW_ValidInfo& validInfo) override;

    TRangeLegendItemComp MinState() const;
    void SetMinState(TRangeLegendItemComp value) { SetPVByte(PropMinState, static_cast<uint8_t>(value)); }
    double MinValue() const { return GetPVReal(PropMinValue); }
    void SetMinValue(double value) { SetPVReal(PropMinValue, value); }
    TRangeLegendItemComp MaxState() const;
    void SetMaxState(TRangeLegendItemComp value) { SetPVByte(PropMaxState, static_cast<uint8_t>(value)); }
    double MaxValue() const { return GetPVReal(PropMaxValue); }
    void SetMaxValue(double value) { SetPVReal(PropMaxValue, value); }
    // The fill of the range.
    TW_Borlex* Sign() const { return GetChildObject(PropSign); }

    // Every set bound holds for the value (within the tolerance of the geothermal comparisons: a
    // value that counts as equal to a strict bound is outside, to an inclusive bound inside).
    bool Contains(double value) const;
};
