/*
 * Holds groundwater levels and finds the partner of a given level, first among those with the same
 * SNumb and then, for kinds 2 and 3, beside it in the list.
 */
#include "logdata/TSVO_GWaterPics.h"

TSVO_GWaterPic::TSVO_GWaterPic(double lg, uint8_t gwType, const QString& gwTypeText, const QString& txt,
                               const QString& txt2, int32_t sNumb, int32_t gwColor)
    : LG(lg), GWType(gwType), GWTypeText(gwTypeText), Txt(txt), Txt2(txt2), SNumb(sNumb), GWColor(gwColor)
{
}

const TSVO_GWaterPic* TSVO_GWaterPics::FindSecondGW(const TSVO_GWaterPic* forGW) const
{
    if (!forGW)
        return nullptr;
    const uint8_t kind = forGW->GWType;
    const bool searchAbove = kind == 2 || kind == 11 || kind == 12;
    const bool searchBelow = kind == 3;
    bool candidateFound = false;
    for (const TSVO_GWaterPic* candidate : *this) {
        if (candidate == forGW || candidate->SNumb != forGW->SNumb)
            continue;
        // These kinds take the first other level of the observation, whatever its depth or kind.
        if (kind == 7 || kind == 13 || kind == 14)
            return candidate;
        // The first level on the searched side decides: kind 1 or 4 is the partner, while another
        // kind ends the search with none and also rules out the neighbour below.
        if ((searchAbove && candidate->LG < forGW->LG) || (searchBelow && candidate->LG > forGW->LG)) {
            if (candidate->GWType == 1 || candidate->GWType == 4)
                return candidate;
            candidateFound = true;
            break;
        }
    }
    if (candidateFound)
        return nullptr;
    // Without a partner of the observation, the neighbour in the list.
    const qsizetype index = IndexOf(forGW);
    // IndexOf gives a negative index for a level that is not in this list.
    if (index < 0)
        return nullptr;
    if (kind == 2 && index > 0 && At(index - 1)->GWType == 1)
        return At(index - 1);
    if (kind == 3 && index + 1 < Count() && At(index + 1)->GWType == 1)
        return At(index + 1);
    return nullptr;
}
