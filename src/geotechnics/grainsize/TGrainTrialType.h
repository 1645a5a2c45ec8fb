#pragma once

#include <cstdint>

// The kind of a grain-size analysis.
enum TTrialType : uint8_t
{
    an_Filter = 0,
    an_Areometer = 1,
    an_Combined = 2,
    an_None = 3,
};
