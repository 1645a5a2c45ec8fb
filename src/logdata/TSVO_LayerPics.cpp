/*
 * Holds the pictures of a layer column and adapts them: sorting, closing gaps, reducing
 * components, and scaling or shifting depths. Depth changes pass from the list to each layer and
 * on to its components, if it has any.
 */
#include "logdata/TSVO_LayerPics.h"

#include "logdata/TSVO_DepthSortedPics.h"
#include "schema/tables/TW_Record.h"

TSVO_LayerPic::TSVO_LayerPic(const TLayerSign& sign, const TConsistencyRefs& konsistenz, double hg, double lg)
    : HG(hg), LG(lg), FillSign(sign), Konsistenz(konsistenz)
{
}

// Defined here, where TW_Record.h is included, because the header only declares TWClass_Record and
// unique_ptr needs the full type to delete it.
TSVO_LayerPic::~TSVO_LayerPic() = default;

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
    // Relies on ascending bottoms, as SortUp leaves them: bottoms 2 and 5 give 0 to 2 and 2 to 5.
    double top = 0.0;
    for (TSVO_LayerPic* picture : *this) {
        picture->HG = top;
        top = picture->LG;
    }
}

void TSVO_LayerPic::RecalcBoreholeAngle(double angleFactor)
{
    HG *= angleFactor;
    LG *= angleFactor;
    if (FSubPics)
        FSubPics->RecalcBoreholeAngle(angleFactor);
}

void TSVO_LayerPic::RecalcElevation(double offset)
{
    HG += offset;
    LG += offset;
    if (FSubPics)
        FSubPics->RecalcElevation(offset);
}

void TSVO_LayerPics::ReduceComponents()
{
    for (TSVO_LayerPic* picture : *this) {
        TSVO_ComponentPicsWeight* subPics = picture->SubPics();
        if (!subPics || subPics->Count() == 0)
            continue;
        // Scaling comes last so that it covers just the components kept. With the default limits,
        // 50, 30, 15 and 5 lose the 5 and become 53, 32 and 16.
        if (subPics->EntferneAnteile(MinInterPercent) > 0) {
            subPics->Truncate(MaxInterCount);
            subPics->NormiereZu100();
        }
    }
}

void TSVO_LayerPics::RecalcBoreholeAngle(double angleFactor)
{
    RecalcPicsBoreholeAngle(*this, angleFactor);
}

void TSVO_LayerPics::RecalcElevation(double offset)
{
    if (!SVO_DepthBelowZero(offset) && !SVO_DepthAboveZero(offset))
        return;
    for (TSVO_LayerPic* picture : *this) {
        picture->RecalcElevation(offset);
        if (!SVO_DepthBelowZero(picture->HG))
            continue;
        // An offset of -3 turns 2 to 5 into 0 to 2, while 0 to 2 ends up wholly above and is no
        // longer drawn.
        if (SVO_DepthAboveZero(picture->LG)) {
            picture->HG = 0.0;
        } else {
            picture->DrawType = svoldt_nodraw;
            picture->HG = 0.0;
            picture->LG = 0.0;
        }
    }
    // Inserted after the loop, since the filler would otherwise be shifted as well.
    if (SVO_DepthAboveZero(offset))
        AtInsert(0, new TSVO_LayerPic(0.0, offset));
}
