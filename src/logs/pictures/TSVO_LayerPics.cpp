/*
 * Constructs layer pictures and maintains their list: copying its settings, sorting it by bottom
 * and closing the depth ranges.
 */
#include "logs/pictures/TSVO_LayerPics.h"

#include <algorithm>
#include <vector>

TSVO_LayerPic::TSVO_LayerPic(const TLayerSign& sign, const TConsistencyRefs& konsistenz, double hg, double lg)
    : HG(hg), LG(lg), FillSign(sign), Konsistenz(konsistenz)
{
}

// A picture with a range but no sign; the consistency refs are not copied from a caller here, so
// they are initialised.
TSVO_LayerPic::TSVO_LayerPic(double hg, double lg) : HG(hg), LG(lg), DrawType(svoldt_nodraw)
{
    InitConsistencyRefs(Konsistenz);
}

TSVO_ComponentPicsWeight& TSVO_LayerPic::SubPicsNeeded()
{
    // Created on first request and owned by the picture.
    if (!FSubPics)
        FSubPics = std::make_unique<TSVO_ComponentPicsWeight>();
    return *FSubPics;
}

void TSVO_LayerPics::AssignProperties(const TSVO_LayerPics& source)
{
    // Settings only, the pictures of both lists stay where they are.
    ATRCDrv = source.ATRCDrv;
    BSDrawTrc = source.BSDrawTrc;
    MergeLevel = source.MergeLevel;
    BackColorLevel = source.BackColorLevel;
    SignLevel = source.SignLevel;
    DoMerge = source.DoMerge;
    Von = source.Von;
    Bis = source.Bis;
    AutoRange = source.AutoRange;
    BreakProz = source.BreakProz;
    MaxInterCount = source.MaxInterCount;
    MinInterPercent = source.MinInterPercent;
}

void TSVO_LayerPics::SortUp()
{
    // Each picture goes before the pictures of equal bottom already sorted.
    std::vector<TSVO_LayerPic*> pictures(begin(), end());
    // Reversing before a stable sort turns equal bottoms round: A 2, B 1, C 2 becomes B, C, A.
    std::reverse(pictures.begin(), pictures.end());
    std::stable_sort(pictures.begin(), pictures.end(),
                     [](const TSVO_LayerPic* a, const TSVO_LayerPic* b) { return a->LG < b->LG; });
    DeleteAll();
    for (TSVO_LayerPic* picture : pictures)
        Insert(picture);
}

void TSVO_LayerPics::AdjustHG()
{
    // Bottoms 1.5 and 4 give the ranges 0 to 1.5 and 1.5 to 4, which needs ascending order.
    double top = 0.0;
    for (TSVO_LayerPic* picture : *this) {
        picture->HG = top;
        top = picture->LG;
    }
}
