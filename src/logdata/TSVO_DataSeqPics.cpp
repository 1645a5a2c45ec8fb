/*
 * Keeps measured values sorted by bottom and top and shifts or scales their depths. Insert finds
 * the place itself, and the recalculations change the pictures where they stand without sorting
 * again.
 */
#include "logdata/TSVO_DataSeqPics.h"

#include "logdata/TSVO_DepthSortedPics.h"

double TSVO_DataSeqPic::GetCalulationValue(bool& wertWasOK) const
{
    wertWasOK = WertOK;
    return WertOK ? Wert : 0.0;
}

void TSVO_DataSeqPic::SetNewValue(double value)
{
    Wert = value;
    WertOK = true;
}

void TSVO_DataSeqPic::RecalcBoreholeAngle(double angleFactor)
{
    HG *= angleFactor;
    LG *= angleFactor;
}

void TSVO_DataSeqPic::RecalcElevation(double offset)
{
    // An offset of 3 turns 0 to 2 into 0 to 5, but 1 to 2 into 4 to 5.
    if (SVO_DepthAboveZero(HG))
        HG += offset;
    LG += offset;
}

bool TSVO_DataSeqPics::Insert(TSVO_DataSeqPic* item)
{
    // Pictures mostly come in depth order: the place is searched from the end.
    qsizetype index = Count();
    // A new 1 to 2 picture passes a stored 1 to 2 and stops behind a stored 0.5 to 2.
    while (index > 0 &&
           !(At(index - 1)->LG < item->LG || (At(index - 1)->LG == item->LG && At(index - 1)->HG < item->HG)))
        --index;
    AtInsert(index, item);
    return true;
}

TSVO_DataSeqPic* TSVO_DataSeqPics::GetByLG(double depth) const
{
    for (TSVO_DataSeqPic* picture : *this) {
        if (picture->LG == depth)
            return picture;
    }
    return nullptr;
}

void TSVO_DataSeqPics::RecalcBoreholeAngle(double angleFactor)
{
    RecalcPicsBoreholeAngle(*this, angleFactor);
}

void TSVO_DataSeqPics::RecalcElevation(double offset)
{
    if (!SVO_DepthBelowZero(offset) && !SVO_DepthAboveZero(offset))
        return;
    RecalcPicsElevation(*this, offset);
}
