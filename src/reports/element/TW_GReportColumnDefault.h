#pragma once

#include "foundation/model/TW_Borlex.h"

#include <cstdint>

class TWClass_Font;
class TWClass_ReportColParams;

// The parameters and font of one report column, as the line-major content keeps them.
class TWClass_GReportColumnDefault : public TW_Borlex
{
    BORLEX_CLASS(TWClass_GReportColumnDefault)

    enum : uint8_t
    {
        PropColParams = 1,
        PropFont = 2,
    };

    void InitProperties() override;

    TWClass_ReportColParams* ColParams() const;
    TWClass_Font* Font() const;
};
