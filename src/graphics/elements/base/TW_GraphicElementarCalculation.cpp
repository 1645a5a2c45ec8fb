// The calculation of elements: their extent, the pagination of depth-related pictures over the
// pages of an object frame, and the frame master that the other elements of the frame follow.
#include "graphics/elements/base/TW_GraphicElementar.h"

#include "foundation/graphics/world/TWO_DeviceContext.h"
#include "foundation/graphics/world/TWO_System.h"
#include "foundation/text/Ext_Numbers.h"
#include "foundation/util/TW_Math.h"
#include "graphics/elements/base/IBorlexGraphicGroup.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/layouts/TFlexPages.h"
#include "logdata/TW_ScaleParams.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace TWGraphicElementarCalculationDetail {

// Problem and remedy texts of a failed calculation.
constexpr uint16_t TextShownCorrectly = 1180;
constexpr uint16_t TextNoProject = 1184;
constexpr uint16_t TextDropObject = 3253;
constexpr uint16_t TextMasterNotShown = 1194;
constexpr uint16_t TextChooseMaster = 1195;
constexpr uint16_t TextNoPlaceForText = 1189;
constexpr uint16_t TextWiderElement = 1190;
constexpr uint16_t TextPageLimit = 1191;
constexpr uint16_t TextOtherScale = 1188;
constexpr uint16_t TextTooNarrow = 1192;
constexpr uint16_t TextIntervalTooSmall = 1235;
constexpr uint16_t TextChangeInterval = 1236;
constexpr uint16_t TextNoMasterElement = 1312;
constexpr uint16_t TextDrawMaster = 1313;
constexpr uint16_t TextNoHeight = 1588;
constexpr uint16_t TextRelativeDepths = 1589;

// Depth steps at which automatic pages break.
constexpr double BreakSteps[] = {0.1, 0.2, 0.5, 1, 2, 5, 10, 20, 50};

// Keeps BasePY of the element and gives it back however the calculation ends.
class TBasePYGuard
{
public:
    // A null basic is allowed: Saved() is then 0 and the destructor does nothing. Copying is
    // deleted because two guards would each write their saved value back.
    explicit TBasePYGuard(TWClass_GraphicBasic* basic) : FBasic(basic), FSaved(basic ? basic->BasePY() : 0) {}
    ~TBasePYGuard()
    {
        if (FBasic)
            FBasic->SetBasePY(FSaved);
    }
    TBasePYGuard(const TBasePYGuard&) = delete;
    TBasePYGuard& operator=(const TBasePYGuard&) = delete;
    int32_t Saved() const { return FSaved; }

private:
    TWClass_GraphicBasic* FBasic;
    int32_t FSaved;
};

// ReleaseCalculation runs however the calculation ends.
class TReleaseGuard
{
public:
    // Holds a reference, so the element has to outlive the guard. Copying is deleted so that
    // ReleaseCalculation runs once per guard.
    explicit TReleaseGuard(TWClass_GraphicElementar& element) : FElement(element) {}
    ~TReleaseGuard() { FElement.ReleaseCalculation(); }
    TReleaseGuard(const TReleaseGuard&) = delete;
    TReleaseGuard& operator=(const TReleaseGuard&) = delete;

private:
    TWClass_GraphicElementar& FElement;
};

// The value rounded down to a multiple of the step; a quotient within rounding noise of a whole
// number counts as that number (1.9 m are 19 steps of 0.1 m, not 18.999...).
double RoundDownToStep(double value, double step)
{
    // With step 0.1 a value of 1.97 gives the quotient 19.7, floor 19 and so 1.9. The 1e-9 is
    // added to the quotient, not to the value, so the tolerance grows with the step. Floor goes
    // downwards for negative depths too: -0.25 becomes -0.3.
    return std::floor(value / step + 1e-9) * step;
}

// Depth difference in world units at the output scale, rounded.
inline int32_t DepthToWorld(double depth, double outScale)
{
    // The output scale is depth per world unit, so 5 m at 0.01 are 500 units. The scale must not
    // be 0; callers take it from UsableScaleParams.
    return Ext_RoundEven32(depth / outScale);
}

// Depths below a page's top as device lines: world.ConWY(beginPY + DepthToWorld(depth, outScale))
// with the same results, but without its two divisions where they are not needed, as the
// paging converts every picture of a log once or twice (the divisions' latency was most of it).
// - A page system has the y scale 1, and a division by 1 gives the dividend.
// - The quotient by the output scale is taken as the product with its reciprocal; that product
//   lies within 3 units in the last place of the rounded quotient, so wherever it is farther than
//   8 such units from a half both round to the same whole number. Elsewhere it divides.
class TDepthToDevice
{
public:
    // The reciprocal and the test of the y scale are worked out once here, so one converter serves
    // a whole paging run. It keeps a reference to the world system, which must outlive it and keep
    // its scale.
    TDepthToDevice(const TWO_System& world, double outScale)
        : FWorld(world), FOutScale(outScale), FReciprocal(1 / outScale), FUnitScale(world.WorldYS == 1.0)
    {
    }

    int32_t operator()(int32_t beginPY, double depth) const
    {
        const int32_t worldY = Ext_AddSaturated32(beginPY, ToWorld(depth));
        // The origin is taken away before rounding and the device origin added after it, the order
        // that the match with ConWY rests on. Both additions saturate, so a depth far off the page
        // ends at the limit of int32 instead of wrapping round to the top.
        if (FUnitScale)
            return Ext_AddSaturated32(Ext_RoundEven32(double(worldY) - FWorld.WorldY1), FWorld.WorldVY1);
        return FWorld.ConWY(worldY);
    }

private:
    int32_t ToWorld(double depth) const
    {
        // Adding and taking away 1.5 * 2^52 rounds a double of this size to whole, halves to even.
        constexpr double Shifter = 6755399441055744.0;
        const double product = depth * FReciprocal;
        const double magnitude = std::abs(product);
        // Below 2e9 the rounded product fits into int32, so the cast further down is defined. Not
        // a number fails this comparison and goes to the division.
        if (magnitude < 2e9) {
            const double rounded = (product + Shifter) - Shifter;
            // The right side is the error allowed to the product. For 12.3 the distance to the
            // half is 0.2, far more than the error, and 12 is returned. For 12.5 the distance is
            // 0, the test fails and the exact division decides.
            if (0.5 - std::abs(product - rounded) > magnitude * 0x1p-50)
                return static_cast<int32_t>(rounded);
        }
        return DepthToWorld(depth, FOutScale);
    }

    const TWO_System& FWorld;
    double FOutScale;
    double FReciprocal;
    bool FUnitScale;
};

} // namespace TWGraphicElementarCalculationDetail

// Returns the frame's scale object only if its output scale is finite and above 0, as the
// calculation divides by it. Null therefore means either no scale at all or one that can't be
// used; DoCalculation tells the two apart by asking INFO_GetScaleParams first.
TWClass_ScaleParams* TWClass_GraphicElementar::UsableScaleParams() const
{
    TWClass_ScaleParams* scale = INFO_GetScaleParams();
    if (!scale)
        return nullptr;
    const double outScale = scale->GraphicOutScale();
    return std::isfinite(outScale) && outScale > 0 ? scale : nullptr;
}

// --- Protocol ------------------------------------------------------------------------------------

void TWClass_GraphicElementar::DoCalculation(TWO_DeviceContext& calcDC, bool nullBased)
{
    using namespace TWGraphicElementarCalculationDetail;
    // Both results are reset before the first exit, so an early return never leaves the success of
    // an earlier run standing. Without a scale object or a basic the element's geometry stays
    // untouched; the other failures go through the block at the end.
    CalcOK = false;
    CalcError = CalcErrorNone;
    TWClass_ScaleParams* scale = INFO_GetScaleParams();
    if (!scale)
        return;
    TWClass_GraphicBasic* basic = Basic();
    if (!basic)
        return;
    if (!UsableScaleParams()) {
        // A scale of 0 (or a broken factor) cannot place any depth.
        CalcError = CalcErrorRangeDoesNotFit;
    } else if (HasPict()) {
        const TWO_System page = TWO_System::CreatePage(GetGraphPageFX(), GetGraphPageFY());
        // Created before PrepareCalculation, so the release also follows a preparation that fails.
        // It runs at the end of this branch, before the base offset is given up below.
        TReleaseGuard release(*this);
        CalcError = PrepareCalculation(page);
        if (CalcError == CalcErrorNone) {
            CorrectBasePY(page);
            if (IsMaster) {
                // CalculateMaster can set a new scale through CheckAutoScaling, so the base offset
                // is worked out again after it.
                CalculateMaster(calcDC, page);
                CorrectBasePY(page);
            } else {
                // A follower takes its height and pages from the master, which therefore has to be
                // calculated first. The checks keep three cases apart: no master, a master without
                // a usable result, and a master ready to follow.
                TWClass_GraphicElementar* master = CALC_GetMaster();
                if (!master || !master->Basic()) {
                    CalcError = CalcErrorNoMaster;
                } else if (!master->CalcOK) {
                    CalcError = CalcErrorMasterNotCalculated;
                } else {
                    // Makes the height without base offset equal in both elements. With a master
                    // of YWide 1000 and BasePY 50 and an own BasePY of 80 this gives 1000 + (80 -
                    // 50) = 1030, and both keep 950 for the depths.
                    basic->SetYWide(
                        Ext_AddSaturated32(master->Basic()->YWide(),
                                           Ext_SubSaturated32(basic->BasePY(), master->Basic()->BasePY())));
                    CalculateNoMaster(calcDC, page, master, nullBased);
                }
            }
        }
    }
    // Also reached without an error code, when the element has no pictures. The bottom edge stays
    // where it is: YPos 100, YWide 500 and BasePY 40 become 140, 460 and 0, and the bottom is 600
    // before and after. BasePY is cleared last because both corrections read it.
    if (!CalcOK) {
        // Without a calculation the base offset is given up.
        basic->SetYPos(Ext_AddSaturated32(basic->YPos(), basic->BasePY()));
        basic->SetYWide(Ext_SubSaturated32(basic->YWide(), basic->BasePY()));
        basic->SetBasePY(0);
        InnerBottom = basic->YWide();
    }
}

// Counts the new page and puts the text position back to its top. False means that the page limit
// is passed; CalcError is then set, and the paging loops have to stop at once.
bool TWClass_GraphicElementar::StartNextPage(TFlexPages& pages, const TWO_System& world, int32_t savedBasePY)
{
    ++pages.PageCount;
    if (pages.PageCount > TFlexPages::MaxPageCount) {
        CalcError = CalcErrorTooManyPages;
        return false;
    }
    // CalculateMaster may have raised the base by the frame's offset, which holds for page 1 only.
    // Later pages get the saved value, and it must be set before BeginPY is read for the new top
    // line.
    Basic()->SetBasePY(savedBasePY);
    ScreenActTextBegin = world.ConWY(Basic()->BeginPY());
    return true;
}

// Chooses one of three ways to make pages: fixed depth intervals, breaks at depths, or breaks
// between pictures. Fixed intervals only need a count, as GetDrawVonUserBreak and
// GetDrawBisUserBreak derive the limits; the other two ways store a range for each page. Without
// scale, pages or basic it returns with CalcOK still false.
void TWClass_GraphicElementar::CalculateMaster(TWO_DeviceContext& calcDC, const TWO_System& world)
{
    using namespace TWGraphicElementarCalculationDetail;
    TWClass_ScaleParams* scale = UsableScaleParams();
    TFlexPages* pages = CALC_GetFlexPages();
    TWClass_GraphicBasic* basic = Basic();
    if (!scale || !pages || !basic)
        return;
    pages->Clear();
    if (scale->UserBreak() && scale->UserBreakBy() > 0) {
        const double total =
            scale->AutoRange() ? GetMaxTiefe() : scale->RangeFinalTo() - scale->RangeFinalFrom();
        // A total of 25 m broken every 10 m gives ceil(2.5) = 3 pages.
        const double count = std::ceil(total / scale->UserBreakBy());
        // Not a number counts as beyond the limit; an empty range still makes one page.
        if (!(count <= TFlexPages::MaxPageCount)) {
            CalcError = CalcErrorTooManyPages;
        } else {
            pages->PageCount = std::max(1, int32_t(count));
            InnerBottom = basic->YWide();
        }
        CalcOK = CalcError == CalcErrorNone;
        return;
    }
    // Breaks between pictures need a scale at which the content fits, so CheckAutoScaling may
    // change the scale here or refuse. With automatic breaks the scale stays as it is and the
    // number of pages grows instead.
    if (!scale->AutoBreak() && !CheckAutoScaling()) {
        CalcError = CalcErrorRangeDoesNotFit;
        return;
    }
    // Read only now, since CheckAutoScaling may just have set another scale.
    const double outScale = scale->GraphicOutScale();
    // The raised base is only needed while the pages are worked out. The guard restores the old
    // value on return and also supplies it, through Saved(), to the pages after the first.
    const TBasePYGuard basePY(basic);
    if (scale->MoveNullBase())
        basic->SetBasePY(Ext_AddSaturated32(basic->BasePY(), CALC_GetMaxYBaseOffset()));
    // Must follow the change of the base, which moves the top line of page 1.
    ScreenActTextBegin = world.ConWY(basic->BeginPY());
    const int32_t deviceBottom = world.ConWY(basic->YBottom());
    pages->PageCount = 1;
    if (PictCount() > 0) {
        if (scale->AutoBreak())
            PagingByDepth(calcDC, world, *pages, outScale, deviceBottom, basePY.Saved());
        else
            PagingByPictures(calcDC, world, *pages, outScale, deviceBottom, basePY.Saved());
    }
    CalcOK = CalcError == CalcErrorNone;
}

// Fills each page with whole pictures until the next one, or its text, passes the bottom. That
// picture then opens a new page and is placed again from there, so CalculatePlace can be called
// twice for one picture. On success there is one entry in PagePictures per counted page.
void TWClass_GraphicElementar::PagingByPictures(TWO_DeviceContext& calcDC, const TWO_System& world,
                                                TFlexPages& pages, double outScale, int32_t deviceBottom,
                                                int32_t savedBasePY)
{
    using TWGraphicElementarCalculationDetail::DepthToWorld;
    TWClass_GraphicBasic* basic = Basic();
    const int32_t count = PictCount();
    int32_t first = 0;
    int32_t n = 0;
    QString text;
    // Read once per page: only a new page moves the top line.
    int32_t beginPY = basic->BeginPY();
    while (n < count) {
        // Depths count from the top of the page's first picture, so each page starts with a
        // picture at its top line.
        const double p0 = PictHG(first);
        ScreenRealPictureBegin =
            world.ConWY(Ext_AddSaturated32(beginPY, DepthToWorld(PictHG(n) - p0, outScale)));
        ScreenActTextEnd = world.ConWY(Ext_AddSaturated32(beginPY, DepthToWorld(PictLG(n) - p0, outScale)));
        if (!CalculatePlace(calcDC, world, n, PictLG(n) - PictHG(n), text)) {
            CalcError = CalcErrorNoPlace;
            return;
        }
        // Device lines grow downwards. The text position is tested as well as the picture's
        // bottom, because CheckTextAlign moves it below the placed text, and a tall text can pass
        // the page end although its picture does not.
        if (deviceBottom < ScreenActTextBegin || deviceBottom < ScreenActTextEnd) {
            // A picture that does not fit on a page of its own fits on none.
            if (n == first) {
                CalcError = CalcErrorNoPlace;
                return;
            }
            // If picture 3 is the first that does not fit, this stores {0, 2} and the next page
            // starts with first = 3. n is not advanced, so picture 3 is measured again against the
            // new top line.
            pages.PagePictures.push_back(TPagePictRange{first, n - 1});
            if (!StartNextPage(pages, world, savedBasePY))
                return;
            beginPY = basic->BeginPY();
            first = n;
            continue;
        }
        ++n;
    }
    pages.PagePictures.push_back(TPagePictRange{first, count - 1});
    InnerBottom = DepthToWorld(PictLG(pages.EndPic(1)), outScale);
}

// Breaks pages at depths, so a picture may be split over several pages. A page ends at the
// boundary between two pictures if that lies close to its end, otherwise at a rounded depth inside
// the picture, or below a picture whose text has filled the page. On success there is one entry in
// PageDepths per counted page.
void TWClass_GraphicElementar::PagingByDepth(TWO_DeviceContext& calcDC, const TWO_System& world,
                                             TFlexPages& pages, double outScale, int32_t deviceBottom,
                                             int32_t savedBasePY)
{
    using namespace TWGraphicElementarCalculationDetail;
    TWClass_GraphicBasic* basic = Basic();
    // The depth that fits on a page: 2700 units at 0.01 are 27 m. It is taken once, before the
    // first break, and used for all pages.
    const double pageDepth = (double(basic->YWide()) - basic->BasePY()) * outScale;
    // Written as a negation so that not a number is refused too. Without a positive page depth no
    // break could move on.
    if (!(pageDepth > 0)) {
        CalcError = CalcErrorRangeDoesNotFit;
        return;
    }
    // The first step above a twentieth of the page is taken: a page of 30 m gives 1.5 and so a
    // step of 2 m. From 1000 m on no candidate is large enough and 100 stays.
    double step = 100;
    for (double candidate : BreakSteps) {
        if (candidate > pageDepth / 20) {
            step = candidate;
            break;
        }
    }
    const int32_t count = PictCount();
    double p0 = PictHG(0);
    // The page's top line changes only when a page starts; it is read once per page, not for
    // every picture (a property read each time cost most of the paging).
    int32_t beginPY = basic->BeginPY();
    // Pictures mostly follow each other: the top of one is the bottom converted for the one
    // before, on the same page, and is not converted again.
    double knownDepth = std::numeric_limits<double>::quiet_NaN();
    int32_t knownDevice = 0;
    // Closes the page at the given depth and opens the next one there, so the ranges join without
    // gaps. The remembered device line belongs to the old page; not a number equals nothing and
    // forces a new conversion. False means too many pages, and the caller must return.
    auto endPage = [&](double end) {
        pages.PageDepths.push_back(TPageDepthRange{p0, end});
        p0 = end;
        const bool started = StartNextPage(pages, world, savedBasePY);
        beginPY = basic->BeginPY();
        knownDepth = std::numeric_limits<double>::quiet_NaN();
        return started;
    };
    const TDepthToDevice toDevice(world, outScale);
    // Captures beginPY and p0 by reference, so it follows each page change made by endPage.
    auto deviceOf = [&](double depth) { return toDevice(beginPY, depth - p0); };
    QString text;
    int32_t n = 0;
    while (n < count) {
        // For a picture continued from the page before, only the part below the page start counts.
        const double top = std::max(PictHG(n), p0);
        const double bottom = PictLG(n);
        const int32_t deviceOfBottom = deviceOf(bottom);
        const bool pictureRunsPast = deviceOfBottom > deviceBottom;
        if (pictureRunsPast && n > 0) {
            const double previous = PictLG(n - 1) - p0;
            // With a page of 30 m from depth 0 and a previous picture ending at 28 m, the page
            // ends at 28 because that lies between 27 and 30. The loop then repeats for the same
            // picture with p0 = 28. The distance is now 0, so this branch can't be taken twice in
            // a row.
            if (previous >= 0.9 * pageDepth && previous <= pageDepth) {
                if (!endPage(PictLG(n - 1)))
                    return;
                continue;
            }
        }
        ScreenRealPictureBegin = top == knownDepth ? knownDevice : deviceOf(top);
        ScreenActTextEnd = deviceOfBottom;
        knownDepth = bottom;
        knownDevice = deviceOfBottom;
        // A picture that runs past the page is placed with its whole remaining thickness, not with
        // the part that this page shows.
        if (!CalculatePlace(calcDC, world, n, bottom - top, text)) {
            CalcError = CalcErrorNoPlace;
            return;
        }
        if (pictureRunsPast) {
            // The picture continues on the next page, which starts at a rounded depth.
            double end = RoundDownToStep(p0, step) + RoundDownToStep(pageDepth, step);
            // Guarantees progress. On a page only 0.05 m deep the step is 0.1 and the page depth
            // rounds down to 0, so with p0 = 3 the end would be 3 again and the loop would not
            // finish; the full page depth gives 3.05 instead. In the usual case, 31 m with step 2
            // from p0 = 28.5, the end is 28 + 30 = 58.
            if (!(end > p0))
                end = p0 + pageDepth;
            if (!endPage(end))
                return;
            // n stays the same, so the rest of this picture is handled on the new page, or on
            // several if it is thick.
            continue;
        }
        // The picture fits but its text has reached past the bottom. Unlike in PagingByPictures
        // the picture stays on this page, the page ends at its lower edge, and the next picture
        // starts the new one.
        if (deviceBottom < ScreenActTextBegin || deviceBottom < ScreenActTextEnd) {
            if (!endPage(bottom))
                return;
        }
        ++n;
    }
    pages.PageDepths.push_back(TPageDepthRange{p0, PictLG(count - 1)});
    InnerBottom = DepthToWorld(pages.BeginDepth(1), outScale);
}

// Makes no pages of its own but checks that each picture finds its place on the pages of the
// master. A picture across a page break is tested on both pages with its clipped part: 25 to 40 m
// on pages 0 to 30 and 30 to 60 gives 5 m and then 10 m. With nullBased set, CalculatePlace also
// gets the index count, one past the last picture, with thickness 0, and has to accept it.
void TWClass_GraphicElementar::CalculateNoMaster(TWO_DeviceContext& calcDC, const TWO_System& world,
                                                 TWClass_GraphicElementar* masterEl, bool nullBased)
{
    TWClass_ScaleParams* scale = UsableScaleParams();
    TWClass_GraphicBasic* basic = Basic();
    if (!scale || !basic || !masterEl)
        return;
    // With fixed intervals nothing is tested and the calculation counts as successful.
    if (!(scale->UserBreak() && scale->UserBreakBy() > 0)) {
        const double outScale = scale->GraphicOutScale();
        const int32_t count = PictCount();
        QString text;
        for (int32_t page = 1; page <= masterEl->CALC_GetPageCount(); ++page) {
            // Texts start at the top again on each page; otherwise the position reached on the
            // page before would push them down.
            ScreenActTextBegin = world.ConWY(basic->BeginPY());
            const double pageStart = masterEl->GetPageBeg(page);
            const double pageEnd = masterEl->GetPageEnd(page);
            for (int32_t n = 0; n < count; ++n) {
                double clippedTop = 0;
                double clippedBottom = 0;
                TWRect rect;
                if (!CalculateLayerY(pageStart, pageEnd, PictHG(n), PictLG(n), outScale, clippedTop,
                                     clippedBottom, rect))
                    continue;
                ScreenRealPictureBegin = world.ConWY(rect.Top);
                ScreenActTextEnd = world.ConWY(rect.Bottom);
                if (!CalculatePlace(calcDC, world, n, clippedBottom - clippedTop, text)) {
                    CalcError = CalcErrorNoPlace;
                    return;
                }
                // The closing entry below the last picture, on the page where it ends.
                if (nullBased && n == count - 1 && clippedBottom == PictLG(n) &&
                    !CalculatePlace(calcDC, world, count, 0, text)) {
                    CalcError = CalcErrorNoPlace;
                    return;
                }
            }
        }
    }
    // Reached only if no picture was refused, since each refusal above returns with CalcOK still
    // false.
    CalcOK = true;
    InnerBottom = basic->YWide();
}

// --- Scale -------------------------------------------------------------------------------------------

uint32_t TWClass_GraphicElementar::RoundAutoScale(int64_t needed)
{
    // Rounds up to a multiple of a step that grows with the size: 137 uses step 25 and becomes
    // 150, and 12345 uses 1000 and becomes 13000.
    int64_t step = 1000;
    if (needed < 20)
        step = 5;
    else if (needed < 100)
        step = 10;
    else if (needed < 200)
        step = 25;
    else if (needed < 500)
        step = 50;
    else if (needed < 1000)
        step = 100;
    else if (needed < 10000)
        step = 500;
    // Taking 1 away first keeps exact multiples: 100 gives 99 / 25 + 1 = 4 steps, so 100 and not
    // 125. A need of 0 still gives one step, 5.
    const int64_t rounded = step * ((needed - 1) / step + 1);
    return static_cast<uint32_t>(std::clamp<int64_t>(rounded, 1, UINT32_MAX));
}

// Does two things: sets a new scale if the settings ask for one, and tells whether the content
// fits into the height at the scale then in force. With a fixed scale it only tests. Callers must
// read the output scale again afterwards.
bool TWClass_GraphicElementar::CheckAutoScaling()
{
    TWClass_ScaleParams* scale = INFO_GetScaleParams();
    const TWClass_GraphicBasic* basic = Basic();
    if (!scale || !basic)
        return false;
    const double height = double(basic->YWide()) - CALC_GetYBaseOffset();
    double sumM = 0;
    double maecht = 0;
    GetSumAndMae(sumM, maecht);
    // Scales are computed in 64 bits: large depth ranges need denominators beyond 16 bits.
    auto truncated = [](double value) {
        // The cast of a value that is not finite or too large for int64 would be undefined, hence
        // the clamp to 1e15. RoundAutoScale later cuts such a need to the range of uint32.
        return std::isfinite(value) ? int64_t(std::clamp(std::trunc(value), -1e15, 1e15)) : int64_t(1e15);
    };
    if (scale->FitToPage()) {
        // The page keeps 15 mm for the margins; a lower element has no room at all.
        if (height <= 150)
            return false;
        // Heights are tenths of a millimetre, so the factor 10000 turns metres per unit into the
        // scale's denominator. For 30 m on a height of 2850 this is 30 / 2700 * 10000 = 111, plus
        // 1 is 112, rounded up to 125. The scale is set in any case, even if the old one was
        // larger.
        scale->SetScale(RoundAutoScale(truncated(sumM / (height - 150) * 10000) + 1));
    } else if (scale->AutoScale()) {
        if (height <= 0)
            return false;
        // The larger of two needs counts: one from the height, one from a third of sumM. The scale
        // is only ever raised here; if 112 is needed, 100 becomes 125 but 200 stays.
        const int64_t needed = std::max(truncated(maecht / height * 10000) + 1, truncated(sumM / 3) + 1);
        if (needed > int64_t(scale->Scale()))
            scale->SetScale(RoundAutoScale(needed));
    }
    // A scale of 0 would be the divisor in the next step.
    if (scale->Scale() == 0)
        return false;
    // Tested with the scale just set: 30 m at 125 are 2400 units, which fit into a height of 2700.
    return Ext_RoundEven32(maecht / (double(scale->Scale()) / 10000)) <= height;
}

// --- Base offsets --------------------------------------------------------------------------------------

void TWClass_GraphicElementar::CorrectBasePY(const TWO_System& world)
{
    TWClass_GraphicBasic* basic = Basic();
    if (!basic)
        return;
    const int32_t old = basic->BasePY();
    // CalculateBasePY gives the new offset, and the top edge moves while the depth origin and the
    // bottom stay. From 40 to 60, YPos 100 becomes 80 and YWide 500 becomes 520; YPos + BasePY
    // stays 140 and the bottom 600. An unchanged offset leaves the position alone, so calling this
    // twice does no harm.
    const int32_t now = CalculateBasePY(world);
    if (now != old) {
        basic->SetYPos(Ext_AddSaturated32(basic->YPos(), Ext_SubSaturated32(old, now)));
        basic->SetYWide(Ext_AddSaturated32(basic->YWide(), Ext_SubSaturated32(now, old)));
        basic->SetBasePY(now);
    }
    InnerBottom = basic->YWide();
}

void TWClass_GraphicElementar::CorrectBasePX(const TWO_System& world)
{
    TWClass_GraphicBasic* basic = Basic();
    if (!basic)
        return;
    const int32_t old = basic->BasePX();
    // Works as in CorrectBasePY, with the right edge kept in place while the left one moves.
    const int32_t now = CalculateBasePX(world);
    if (now != old) {
        basic->SetXPos(Ext_AddSaturated32(basic->XPos(), Ext_SubSaturated32(old, now)));
        basic->SetXWide(Ext_AddSaturated32(basic->XWide(), Ext_SubSaturated32(now, old)));
        basic->SetBasePX(now);
    }
    InnerRight = basic->XWide();
}

int32_t TWClass_GraphicElementar::GetNullBaseLine() const
{
    const TWClass_GraphicBasic* basic = Basic();
    if (!basic)
        return 0;
    // Before a successful calculation the base offset means nothing yet, so the plain top edge is
    // used. After it, followers take the line of the master, which puts equal depths at equal
    // heights across the frame.
    if (!CalcOK)
        return basic->YPos();
    if (IsMaster)
        return basic->BeginPY();
    const TWClass_GraphicElementar* master = CALC_GetMaster();
    return master && master->Basic() ? master->Basic()->BeginPY() : basic->YPos();
}

// --- Pages ------------------------------------------------------------------------------------------

void TWClass_GraphicElementar::GetSumAndMae(double& sumM, double& maecht) const
{
    // With both values 0 and fitting to the page, CheckAutoScaling gets a need of 1 and sets the
    // scale to 5.
    sumM = 0;
    maecht = 0;
}

// Pages count from 1. Fixed intervals are computed, a follower asks its master, and the master
// reads what the paging stored. The result is 0 without a valid calculation or, for a master,
// beyond its last page, so 0 alone doesn't prove that a page starts there.
double TWClass_GraphicElementar::GetPageBeg(int32_t onPage) const
{
    const TWClass_ScaleParams* scale = UsableScaleParams();
    if (!scale || !CalcOKAndHasPict())
        return 0;
    double begin = 0;
    if (scale->UserBreak()) {
        begin = GetDrawVonUserBreak(onPage);
    } else if (!IsMaster) {
        const TWClass_GraphicElementar* master = CALC_GetMaster();
        begin = master ? master->GetPageBeg(onPage) : 0;
    } else {
        const TFlexPages* pages = CALC_GetFlexPages();
        if (!pages || onPage > CALC_GetPageCount())
            return 0;
        // Which list is read must match the paging that filled it: PagingByDepth stores depths,
        // PagingByPictures stores picture indexes. The master returns here, so the adjustment of
        // page 1 below does not apply to it in this case.
        return scale->AutoBreak() ? pages->BeginDepth(onPage) : PictHG(pages->BeginPic(onPage));
    }
    // Page 1 of a range that follows the data starts no lower than the data.
    if (onPage == 1 && scale->AutoRange() && Basic() && Basic()->BasePY() > 0)
        begin = std::min(begin, PictHG(0));
    return begin;
}

// Takes the same routes as GetPageBeg, but without an adjustment for page 1.
double TWClass_GraphicElementar::GetPageEnd(int32_t onPage) const
{
    const TWClass_ScaleParams* scale = UsableScaleParams();
    if (!scale || !CalcOKAndHasPict())
        return 0;
    if (scale->UserBreak())
        return GetDrawBisUserBreak(onPage);
    if (!IsMaster) {
        const TWClass_GraphicElementar* master = CALC_GetMaster();
        return master ? master->GetPageEnd(onPage) : 0;
    }
    const TFlexPages* pages = CALC_GetFlexPages();
    if (!pages || onPage > CALC_GetPageCount())
        return 0;
    return scale->AutoBreak() ? pages->EndDepth(onPage) : PictLG(pages->EndPic(onPage));
}

double TWClass_GraphicElementar::GetDrawVonUserBreakD() const
{
    const TWClass_ScaleParams* scale = INFO_GetScaleParams();
    if (!scale || !(scale->UserBreakBy() > 0))
        return 0;
    // The start is moved back to a whole interval: a range from 23 m with breaks every 10 m starts
    // at 10 * trunc(2.3) = 20 m.
    return scale->UserBreakBy() * std::trunc(scale->RangeFrom() / scale->UserBreakBy());
}

double TWClass_GraphicElementar::GetDrawVonUserBreak(int32_t onPage) const
{
    const TWClass_ScaleParams* scale = INFO_GetScaleParams();
    if (!scale)
        return 0;
    // With that start of 20 m, page 3 begins at 10 * 2 + 20 = 40 m.
    return scale->UserBreakBy() * (onPage - 1) + GetDrawVonUserBreakD();
}

double TWClass_GraphicElementar::GetDrawBisUserBreak(int32_t onPage) const
{
    const TWClass_ScaleParams* scale = INFO_GetScaleParams();
    if (!scale)
        return 0;
    // Page 3 ends at 10 * 3 + 20 = 50 m, which is also where page 4 begins.
    return scale->UserBreakBy() * onPage + GetDrawVonUserBreakD();
}

double TWClass_GraphicElementar::GetPageMeter() const
{
    const TWClass_ScaleParams* scale = INFO_GetScaleParams();
    if (!scale || !Basic())
        return 0;
    if (scale->UserBreak())
        return scale->UserBreakBy();
    // The same product as the page depth in PagingByDepth, here with the element's present base
    // offset.
    return (double(Basic()->YWide()) - Basic()->BasePY()) * GetOutScaleFromFrame();
}

// Clips a layer to the page and turns the clipped part into world lines. On page 2 from 30 m, with
// y0 = 200 and a scale of 0.01, a layer from 35 to 40 m gets Top 200 + 500 = 700 and Bottom 1200.
// False means that nothing is to be drawn and that layerRect is unchanged.
bool TWClass_GraphicElementar::CalculateLayerY(double pageStart, double pageEnd, double layerStart,
                                               double layerEnd, double outScale, double& newLayerStart,
                                               double& newLayerEnd, TWRect& layerRect) const
{
    // A layer off the page is refused before the scale is looked up: a paged column asks this of
    // every layer on every page.
    if (!(outScale > 0) ||
        !Ext_IntervalIntersection(newLayerStart, newLayerEnd, layerStart, layerEnd, pageStart, pageEnd))
        return false;
    const TWClass_ScaleParams* scale = INFO_GetScaleParams();
    if (!scale)
        return false;
    int32_t y0 = GetNullBaseLine();
    double origin = pageStart;
    // Page 1 counts its depths from 0 or from the start of the range, not from pageStart. It also
    // gets the frame's base offset, the counterpart of the raised base in CalculateMaster; later
    // pages get neither.
    if (GetGraphActPage() == 1) {
        if (scale->MoveNullBase())
            y0 = Ext_AddSaturated32(y0, CALC_GetMaxYBaseOffset());
        origin = scale->AutoRange() ? 0 : scale->RangeFrom();
    }
    layerRect.Top = Ext_AddSaturated32(y0, Ext_RoundEven32((newLayerStart - origin) / outScale));
    layerRect.Bottom = Ext_AddSaturated32(y0, Ext_RoundEven32((newLayerEnd - origin) / outScale));
    return true;
}

bool TWClass_GraphicElementar::CalculateLayerY(double pageStart, double pageEnd, double layerStart,
                                               double layerEnd, double outScale, int32_t& top,
                                               int32_t& bottom, bool initScreenTextPars)
{
    double newStart = 0;
    double newEnd = 0;
    TWRect rect;
    if (!CalculateLayerY(pageStart, pageEnd, layerStart, layerEnd, outScale, newStart, newEnd, rect))
        return false;
    top = rect.Top;
    bottom = rect.Bottom;
    // On request the lines are also stored as picture top and text end, the values from which
    // CheckTextAlign works. If the layer is off the page, both the outputs and these members keep
    // their old values.
    if (initScreenTextPars) {
        ScreenRealPictureBegin = top;
        ScreenActTextEnd = bottom;
    }
    return true;
}

bool TWClass_GraphicElementar::CalculateLayerY(double pageStart, double pageEnd, double layerStart,
                                               double outScale, int32_t& top) const
{
    double newStart = 0;
    double newEnd = 0;
    TWRect rect;
    // A single depth is treated as a layer of thickness 0.
    if (!CalculateLayerY(pageStart, pageEnd, layerStart, layerStart, outScale, newStart, newEnd, rect))
        return false;
    top = rect.Top;
    return true;
}

void TWClass_GraphicElementar::CheckTextAlign(uint8_t theAlign, bool allowHoles, int32_t screenNettoHigh,
                                              int32_t screenTextBlockHigh, int32_t& alignedTextBlockTop)
{
    if (allowHoles) {
        // With allowHoles a text moves down towards the top of its picture, but only so far that
        // it still ends at the picture's bottom. With begin 100, picture top 150, end 180 and
        // height 60 the limit is 120, and the text starts there. With end 300 the limit is 240 and
        // it starts at 150.
        const int32_t limit = Ext_SubSaturated32(ScreenActTextEnd, screenNettoHigh);
        if (ScreenActTextBegin < ScreenRealPictureBegin && ScreenActTextBegin < limit)
            ScreenActTextBegin = std::min(ScreenRealPictureBegin, limit);
    } else if (ScreenActTextBegin < ScreenRealPictureBegin) {
        // Without allowHoles a text never starts above its picture, even if it then reaches below
        // it.
        ScreenActTextBegin = ScreenRealPictureBegin;
    }
    const int32_t begin = ScreenActTextBegin;
    const int32_t nettoEnd = Ext_AddSaturated32(begin, screenNettoHigh);
    switch (theAlign) {
    case 1:
        alignedTextBlockTop = begin;
        // The next text starts below both the picture and this text, so texts don't overlap even
        // when one is taller than its picture.
        ScreenActTextBegin = std::max(ScreenActTextEnd, nettoEnd);
        break;
    case 2:
        // A text taller than the space is centred in its own net height, otherwise in the space
        // down to the picture's end. With begin 100, end 200, net height 40 and block 30 the top
        // is 100 + (100 - 30) / 2 = 135, and the next text starts at 200.
        if (ScreenActTextEnd < nettoEnd) {
            alignedTextBlockTop = begin + (screenNettoHigh - screenTextBlockHigh) / 2;
            ScreenActTextBegin = nettoEnd;
        } else {
            alignedTextBlockTop = begin + (ScreenActTextEnd - begin - screenTextBlockHigh) / 2;
            ScreenActTextBegin = ScreenActTextEnd;
        }
        break;
    case 3: {
        // Places the block's lower edge at the end of the space: with end 200 and block 30 the top
        // is 170.
        const int32_t a = std::max(ScreenActTextEnd, nettoEnd);
        ScreenActTextBegin = a;
        alignedTextBlockTop = a - screenTextBlockHigh;
        break;
    }
    default:
        // Any other alignment keeps the top passed in by the caller, though the start of the text
        // may already have been moved above.
        break;
    }
    AlignedTextBlockTop = alignedTextBlockTop;
}

QString TWClass_GraphicElementar::GetAngleTiefenText(double aTiefe, double nnHoehe, double elevationOffset,
                                                     int decimals) const
{
    // The offset is taken off before the angle factor is applied. Depth 12 with offset 2 and
    // factor 0.5 gives 5, and as an absolute value from a height of 100 it gives 95. The factor is
    // left out when the graphic itself already uses the angle.
    double depth = aTiefe - elevationOffset;
    if (!UseAngleInGraphic() && UseAngleTiefenText())
        depth *= GetAngleFactorFromFrame();
    return Ext_FloatToStrFixed(UseAbsoluteTiefenText() ? nnHoehe - depth : depth, decimals);
}

double TWClass_GraphicElementar::GetOutScaleFromFrame() const
{
    const TWClass_ScaleParams* scale = INFO_GetScaleParams();
    // Falls back to a neutral 1 without a scale object. An existing scale is passed on unchecked,
    // unlike in UsableScaleParams.
    return scale ? scale->GraphicOutScale() : 1;
}

bool TWClass_GraphicElementar::UseAngleInGraphic() const
{
    const TWClass_ScaleParams* scale = INFO_GetScaleParams();
    return scale && scale->UseAngleInGraphic();
}

double TWClass_GraphicElementar::GetAngleFactorFromFrame() const
{
    const TWClass_ScaleParams* scale = INFO_GetScaleParams();
    return scale ? scale->AngleFactor : 1;
}

bool TWClass_GraphicElementar::UseDepthFactorInGraphic() const
{
    const TWClass_ScaleParams* scale = INFO_GetScaleParams();
    return scale && scale->UseFactor();
}

double TWClass_GraphicElementar::GetDepthFactorFromFrame() const
{
    const TWClass_ScaleParams* scale = INFO_GetScaleParams();
    return scale ? scale->ScaleFactor() : 1;
}

// --- Master ---------------------------------------------------------------------------------------

void TWClass_GraphicElementar::CalcDrawByMaster(TWO_DeviceContext& calcDC)
{
    // The master is determined first, because IsMaster is read right after it. An element without
    // a group gets null and calculates itself.
    TWClass_GraphicElementar* master = CALC_SetMaster();
    if (IsMaster || !master || master == this)
        CalcDraw(calcDC);
    else
        master->CalcDraw(calcDC);
}

// Reports no minimum width: the outputs are zeroed and false is returned.
bool TWClass_GraphicElementar::GetMinElWide(int32_t /*aUserWide*/, int32_t& objXWide, int32_t& objYBeg,
                                            int32_t& objYEnd)
{
    objXWide = 0;
    objYBeg = 0;
    objYEnd = 0;
    return false;
}

bool TWClass_GraphicElementar::GetMinElWide(int32_t& objYBeg, int32_t& objYEnd)
{
    int32_t objXWide = 0;
    return GetMinElWide(-1, objXWide, objYBeg, objYEnd);
}

int32_t TWClass_GraphicElementar::GetSceneWide(int32_t aUserWide)
{
    int32_t objXWide = 0;
    int32_t objYBeg = 0;
    int32_t objYEnd = 0;
    // The return value isn't needed, as the width starts at 0 and stays so when no minimum is
    // reported.
    GetMinElWide(aUserWide, objXWide, objYBeg, objYEnd);
    return objXWide;
}

void TWClass_GraphicElementar::SetParams()
{
    // A calculation made for the old pictures must not count for the new ones. The old pictures
    // are cleared before the new ones are created.
    CalcOK = false;
    ClearElementPictures();
    CreateElementPictures();
}

void TWClass_GraphicElementar::GetProblemInfo(TWL_ProblemInfo& problemInfo) const
{
    problemInfo = TWL_ProblemInfo();
    problemInfo.TheProblem = TWGraphicElementarCalculationDetail::TextShownCorrectly;
}

void TWClass_GraphicElementar::GetProblemInfoFrameObjects(TWL_ProblemInfo& problemInfo) const
{
    using namespace TWGraphicElementarCalculationDetail;
    problemInfo = TWL_ProblemInfo();
    problemInfo.TheProblem = TextShownCorrectly;
    // A missing project is reported even after a successful calculation. If the calculation failed
    // with one of the codes below, that text replaces this one.
    if (!DATA_PJODatabase()) {
        problemInfo.TheProblem = TextNoProject;
        problemInfo.TheLoesung = TextDropObject;
    }
    if (CalcOK)
        return;
    auto set = [&problemInfo](uint16_t problem, uint16_t remedy) {
        problemInfo.TheProblem = problem;
        problemInfo.TheLoesung = remedy;
    };
    switch (CalcError) {
    case 1:
        set(TextMasterNotShown, TextChooseMaster);
        break;
    case 3:
        set(TextNoPlaceForText, TextWiderElement);
        break;
    case 4:
        set(TextPageLimit, TextOtherScale);
        break;
    case 5:
        set(TextTooNarrow, TextWiderElement);
        break;
    case 7:
        set(TextIntervalTooSmall, TextChangeInterval);
        break;
    case 10:
        set(TextNoMasterElement, TextDrawMaster);
        break;
    case 11:
        set(TextNoHeight, TextRelativeDepths);
        break;
    // Codes without a case leave the text chosen above.
    default:
        break;
    }
}

// --- Through the enclosing group ------------------------------------------------------------------

int32_t TWClass_GraphicElementar::CALC_GetPageCount() const
{
    const TFlexPages* pages = CALC_GetFlexPages();
    // Without a group the element counts as one page.
    return pages ? pages->PageCount : 1;
}

TFlexPages* TWClass_GraphicElementar::CALC_GetFlexPages() const
{
    IBorlexGraphicGroup* group = GetGraphicGroupInterface();
    return group ? group->CALC_GetFlexPages() : nullptr;
}

void TWClass_GraphicElementar::CALC_CreateAllPictures()
{
    if (IBorlexGraphicGroup* group = GetGraphicGroupInterface())
        group->CALC_CreateAllPictures();
}

// Only looks up the present master, whereas CALC_SetMaster asks the group to set one. Both give
// null without a group.
TWClass_GraphicElementar* TWClass_GraphicElementar::CALC_GetMaster() const
{
    IBorlexGraphicGroup* group = GetGraphicGroupInterface();
    return group ? group->CALC_GetMasterElement() : nullptr;
}

TWClass_GraphicElementar* TWClass_GraphicElementar::CALC_SetMaster()
{
    IBorlexGraphicGroup* group = GetGraphicGroupInterface();
    return group ? group->CALC_SetMasterElement() : nullptr;
}

void TWClass_GraphicElementar::CALC_CheckScaleField()
{
    if (IBorlexGraphicGroup* group = GetGraphicGroupInterface())
        group->CALC_CheckScaleField();
}

double TWClass_GraphicElementar::CALC_GetMasterPageStartDepth(int32_t pageNumber) const
{
    const TWClass_GraphicElementar* master = CALC_GetMaster();
    return master ? master->GetPageBeg(pageNumber) : 0;
}

double TWClass_GraphicElementar::CALC_GetMasterPageEndDepth(int32_t pageNumber) const
{
    const TWClass_GraphicElementar* master = CALC_GetMaster();
    return master ? master->GetPageEnd(pageNumber) : 0;
}

int32_t TWClass_GraphicElementar::CALC_GetMasterPageCount() const
{
    const TWClass_GraphicElementar* master = CALC_GetMaster();
    // Gives 0 without a master, not 1 as CALC_GetPageCount does without a group, so DRAW_IsOnPage
    // puts a follower without a master on no page.
    return master ? master->CALC_GetPageCount() : 0;
}

int32_t TWClass_GraphicElementar::CALC_GetMaxYBaseOffset() const
{
    const IBorlexGraphicGroup* group = GetGraphicGroupInterface();
    return group ? group->CALC_GetFrameMaxYBaseOffset() : 0;
}

bool TWClass_GraphicElementar::DRAW_IsOnPage(int32_t pageNumber) const
{
    return IsMaster ? CALC_GetPageCount() >= pageNumber : CALC_GetMasterPageCount() >= pageNumber;
}

bool TWClass_GraphicElementar::EDIT_Explose(int32_t value)
{
    IBorlexGraphicGroup* group = GetGraphicGroupInterface();
    return group && group->EDIT_FrameExplose(value);
}

TWClass_ScaleParams* TWClass_GraphicElementar::INFO_GetScaleParams() const
{
    // The single way to the frame's scale in this code. An element outside a group gets null, so
    // each caller has to check the result.
    IBorlexGraphicGroup* group = GetGraphicGroupInterface();
    return group ? group->INFO_GetScaleParams() : nullptr;
}
