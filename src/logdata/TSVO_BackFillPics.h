#pragma once

#include "foundation/util/TDrawSign.h"
#include "logdata/TSVO_DepthSortedPics.h"

#include <cstdint>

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
};

// Ascending by top; a picture goes before those of equal top.
class TSVO_BackFillPics : public TSVO_DepthSortedPics<TSVO_BackFillPic, &TSVO_BackFillPic::HG>
{
};
