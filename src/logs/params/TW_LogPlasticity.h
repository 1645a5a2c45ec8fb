/*
 * Stores two switches and a line under numeric property ids; the accessors keep no copies and go
 * to the property on each call.
 */
#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

// Enough for returning a pointer; code that uses the line needs its full header.
class TWClass_Line;

// The consistency (plasticity) marks beside the column.
class TWClass_LogPlasticity : public TW_Borlex
{
    BORLEX_CLASS(TWClass_LogPlasticity)

    enum : uint8_t
    {
        PropDrawPlasticity = 1,
        PropLineType = 2,
        PropShowInLegend = 3,
    };

    void InitProperties() override;
    // "Consistency".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 40; }
    int32_t ClassChangeMsg() const override { return 201; }

    bool DrawPlasticity() const { return GetPVBoolean(PropDrawPlasticity); }
    void SetDrawPlasticity(bool value) { SetPVBoolean(PropDrawPlasticity, value); }
    TWClass_Line* LineType() const;
    // Read on its own, without regard to DrawPlasticity().
    bool ShowInLegend() const { return GetPVBoolean(PropShowInLegend); }
    void SetShowInLegend(bool value) { SetPVBoolean(PropShowInLegend, value); }
};
