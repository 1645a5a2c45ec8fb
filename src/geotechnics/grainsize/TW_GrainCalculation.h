#pragma once

#include "foundation/model/TW_Borlex.h"

#include <cstdint>

// A stored calculation value of a grain-size analysis: a code and its value. It has no rules of
// its own; it loads, stores and copies like every persistent class.
class TWClass_GrainCalculation : public TW_Borlex
{
    BORLEX_CLASS(TWClass_GrainCalculation)

    enum : uint8_t
    {
        PropCode = 1,
        PropU = 2,
    };

    void InitProperties() override;

    int32_t Code() const { return GetPVInt32(PropCode); }
    void SetCode(int32_t value) { SetPVInt32(PropCode, value); }
    double U() const { return GetPVReal(PropU); }
    void SetU(double value) { SetPVReal(PropU, value); }
};
