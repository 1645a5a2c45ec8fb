#pragma once

#include "foundation/util/TConsistencyRef.h"
#include "logdata/TSVO_DepthSortedPics.h"

// The special sign of a layer for one special code, drawn in the symbol column.
class TSVO_SpecialPic
{
public:
    TSVO_SpecialPic(double hg, double lg);

    double HG = 0.0;
    double LG = 0.0;
    TConsistencyRefs Konsistenz;

    void RecalcBoreholeAngle(double angleFactor)
    {
        HG *= angleFactor;
        LG *= angleFactor;
    }
    void RecalcElevation(double offset)
    {
        HG += offset;
        LG += offset;
    }
};

// Ascending by bottom; a picture goes before those of equal bottom.
class TSVO_SpecialPics : public TSVO_DepthSortedPics<TSVO_SpecialPic, &TSVO_SpecialPic::LG>
{
};
