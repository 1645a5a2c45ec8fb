/*
 * Moves backfill ranges for a borehole angle or an elevation and keeps shifted ones from reaching
 * above depth 0.
 */
#include "logdata/TSVO_BackFillPics.h"

void SVO_ShiftWellRange(double& hg, double& lg, int32_t& drawElType, double offset)
{
    hg += offset;
    lg += offset;
    if (!SVO_DepthBelowZero(hg))
        return;
    if (SVO_DepthAboveZero(lg)) {
        hg = 0.0;
        return;
    }
    // With offset -3, 1 to 2 becomes -2 to -1 and ends here; 2 to 5 becomes 0 to 2.
    drawElType = svowpdt_nodraw;
    hg = 0.0;
    lg = 0.0;
}

void TSVO_BackFillPic::RecalcBoreholeAngle(double angleFactor)
{
    HG *= angleFactor;
    LG *= angleFactor;
}

void TSVO_BackFillPic::RecalcElevation(double offset)
{
    SVO_ShiftWellRange(HG, LG, DrawElType, offset);
}
