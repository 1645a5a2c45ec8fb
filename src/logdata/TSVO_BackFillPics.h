#pragma once

#include "foundation/util/TDrawSign.h"
#include "logdata/TSVO_DepthSortedPics.h"

#include <cstdint>

// Whether a picture of the well column is drawn.
enum TSVO_WellPicDrawType : uint8_t
{
    svowpdt_draw,
    svowpdt_nodraw,
};

// One backfill section of the well column with its drawing width.
class TSVO_BackFillPic
{
public:
    TSVO_BackFillPic() { FillSign.Reset(); }

    double HG = 0.0;
    double LG = 0.0;
    int32_t Dum = 0;
    TDrawSign FillSign;
    int32_t LineType = 0;
    int32_t DrawElType = 0;

    void RecalcBoreholeAngle(double angleFactor);
    // A section then reaching above the top is clipped to 0, or not drawn when wholly above.
    void RecalcElevation(double offset);
};

// Ascending by top; a picture goes before those of equal top.
class TSVO_BackFillPics : public TSVO_DepthSortedPics<TSVO_BackFillPic, &TSVO_BackFillPic::HG>
{
};

// A shifted range of the well column: clipped at the top, or not drawn when wholly above it.
void SVO_ShiftWellRange(double& hg, double& lg, int32_t& drawElType, double offset);
