#include "logdata/TSVO_LayerPics.h"

#include "logdata/TSVO_DepthSortedPics.h"

TSVO_LayerPic::TSVO_LayerPic(const TLayerSign& sign, const TConsistencyRefs& konsistenz, double hg, double lg)
    : HG(hg), LG(lg), FillSign(sign), Konsistenz(konsistenz)
{
}

TSVO_LayerPic::TSVO_LayerPic(double hg, double lg) : HG(hg), LG(lg), DrawType(svoldt_nodraw)
{
    InitConsistencyRefs(Konsistenz);
}

TSVO_ComponentPicsWeight& TSVO_LayerPic::SubPicsNeeded()
{
    if (!FSubPics)
        FSubPics = std::make_unique<TSVO_ComponentPicsWeight>();
    return *FSubPics;
}

void TSVO_LayerPics::AssignProperties(const TSVO_LayerPics& source)
{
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
    SortPicsUpByBottom(*this);
}

void TSVO_LayerPics::AdjustHG()
{
    double top = 0.0;
    for (TSVO_LayerPic* picture : *this) {
        picture->HG = top;
        top = picture->LG;
    }
}
