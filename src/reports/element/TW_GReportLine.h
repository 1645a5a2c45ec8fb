#pragma once

#include "foundation/model/TW_Borlex.h"

#include <cstdint>

class TWClass_GReportCells;

// One line of the line-major content with what its measurement found.
class TWClass_GReportLine : public TW_Borlex
{
    BORLEX_CLASS(TWClass_GReportLine)

    enum : uint8_t
    {
        PropCells = 1,
    };

    void InitProperties() override;
    void InitRuntimeFields() override;
    // Height, width and the flags; the inserted caption stays with its line.
    void AssignRuntime(const TW_Borlex* source) override;

    TWClass_GReportCells* Cells() const;
    // Not a caption (of the laboratory report, or inserted by pagination), not a new-page line
    // and not a summary line.
    bool IsDataLine() const;

    // --- Run-time (not stored) ---
    int32_t GraphicLineHeight = 0;
    int32_t GraphicLineWidth = 0;
    bool IsNewPageLine = false;
    bool IsRepeatDynCaption = false;
    bool IsDynCaption = false;
    // The caption this line repeats at the top of a page; none for a line of the content.
    const TWClass_GReportLine* InsertedDynCaption = nullptr;
    bool IsFooterLine = false;
};
