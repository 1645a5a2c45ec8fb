/*
 * Builds groundwater marks, keeps the well pieces in drawing order, measures pipe strings and
 * moves depths by a factor or an offset.
 */
#include "logdata/TSVO_WellPics.h"

#include <algorithm>

TSVO_WellPic* TSVO_WellPic::CreateGW(int32_t folge, int32_t boreholeDiameter, double depth)
{
    auto* pic = new TSVO_WellPic();
    pic->Folge = folge;
    pic->HG = depth;
    // The mark is a point: top and bottom are equal, so it adds no length of its own to its
    // string.
    pic->LG = depth;
    pic->HGBLDum = boreholeDiameter;
    pic->DrawType = 4;
    pic->DrawOrder = 7;
    return pic;
}

bool TSVO_WellPics::Insert(TSVO_WellPic* item)
{
    // Stops at the first piece that is not smaller: with tops 0, 5, 5 in one string, a new top of
    // 5 lands at index 1.
    qsizetype index = 0;
    while (index < Count() &&
           (At(index)->Folge < item->Folge || (At(index)->Folge == item->Folge && At(index)->HG < item->HG)))
        ++index;
    AtInsert(index, item);
    return true;
}

void TSVO_WellPic::RecalcBoreholeAngle(double angleFactor)
{
    HG *= angleFactor;
    LG *= angleFactor;
}

void TSVO_WellPic::RecalcElevation(double offset)
{
    SVO_ShiftWellRange(HG, LG, DrawElType, offset);
}

double TSVO_WellPics::GetRohrFolgenLen(int32_t folgeNr) const
{
    // Start values beyond real depths; if they are still there after the loop, no piece of the
    // string was found.
    constexpr double far = 1.7e38;
    double top = far;
    double bottom = -far;
    for (const TSVO_WellPic* picture : *this) {
        if (picture->Folge != folgeNr)
            continue;
        top = std::min(top, picture->HG);
        bottom = std::max(bottom, picture->LG);
    }
    if (top == far || bottom == -far)
        return 0.0;
    const double length = bottom - top;
    return length > 1.7e37 ? 0.0 : length;
}

void TSVO_WellDepthPics::RecalcBoreholeAngle(double angleFactor)
{
    for (double& depth : *this)
        depth *= angleFactor;
}

void TSVO_WellDepthPics::RecalcElevation(double offset)
{
    for (double& depth : *this) {
        depth += offset;
        // The entry is marked, not removed, so the other depths keep their index.
        if (SVO_DepthBelowZero(depth))
            depth = NoDepth;
    }
}
