#include "logdata/TSVO_WellPics.h"

TSVO_WellPic* TSVO_WellPic::CreateGW(int32_t folge, int32_t boreholeDiameter, double depth)
{
    auto* pic = new TSVO_WellPic();
    pic->Folge = folge;
    pic->HG = depth;
    pic->LG = depth;
    pic->HGBLDum = boreholeDiameter;
    pic->DrawType = 4;
    pic->DrawOrder = 7;
    return pic;
}

bool TSVO_WellPics::Insert(TSVO_WellPic* item)
{
    qsizetype index = 0;
    while (index < Count() &&
           (At(index)->Folge < item->Folge || (At(index)->Folge == item->Folge && At(index)->HG < item->HG)))
        ++index;
    AtInsert(index, item);
    return true;
}
