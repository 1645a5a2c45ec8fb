// The calculation of the well construction column: its horizontal layout, its pages as the
// calculation master or as a follower, and the depth windows of the pages.
#include "logs/elements/TW_DrawWell.h"

#include "logs/elements/TLogMoveFeedback.h"

#include "foundation/graphics/TW_Font.h"
#include "foundation/graphics/world/TWO_System.h"
#include "foundation/util/TW_Math.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/groups/TW_GraphicPage.h"
#include "graphics/elements/layouts/TFlexPages.h"
#include "logdata/TW_ScaleParams.h"
#include "logs/params/TW_Piezometer.h"
#include "logs/params/TW_Piezometers.h"
#include "logs/params/TW_Well.h"
#include "logs/params/TW_WellHorScale.h"
#include "logs/params/TW_WellText.h"
#include "logs/params/TW_WellTextOptions.h"
#include "measurementdata/TW_LoadedBorlexObject.h"

#include <algorithm>
#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace TWDrawWellCalcDetail {

constexpr uint16_t WellTextNoWellData = 1197;
constexpr uint16_t WellTextLayerTooThick = 1187;
constexpr uint16_t WellTextOtherScale = 1188;
constexpr uint16_t WellTextPipesTooWide = 1198;
constexpr uint16_t WellTextWidenBorehole = 1199;
constexpr uint8_t WellCalcErrorPipesTooWide = 6;
constexpr int32_t WellUnlabelledMargin = 150;

int32_t WellUnits(double value)
{
    return TWellLayout::Units(value);
}

} // namespace TWDrawWellCalcDetail

using namespace TWDrawWellCalcDetail;

TWellGeometry TWClass_DrawWell::Geometry() const
{
    TWellGeometry geometry;
    const TWClass_GraphicBasic* basic = Basic();
    const TWClass_Well* parameters = WellParams();
    if (basic) {
        geometry.XPos = basic->XPos();
        geometry.BasePX = basic->BasePX();
    }
    if (const TWClass_WellHorScale* scale = parameters ? parameters->WellHorScale() : nullptr) {
        geometry.Scale = scale->Scale();
        geometry.UseConstantWide = scale->UseConstantWide();
        geometry.ConstantWide = scale->ConstantWide();
        geometry.BoreHolePercent = scale->BoreHolePercent();
    }
    geometry.ASBMaxDum = ASBMaxDum;
    geometry.ASBRohrAbst = ASBRohrAbst;
    geometry.ASBRohrBeg = ASBRohrBeg;
    if (const TWClass_Piezometers* piezometers = parameters ? parameters->Piezometers() : nullptr) {
        geometry.AutoOffsets = piezometers->AutoOffsets();
        for (int32_t i = 1; i <= 9; ++i)
            if (const TWClass_Piezometer* piezometer = piezometers->Piezometer(i))
                geometry.PiezometerOffsets[size_t(i - 1)] = piezometer->PiezometerOffset();
    }
    return geometry;
}

int32_t TWClass_DrawWell::CalculateBasePX(const TWO_System& world)
{
    const TWClass_Well* parameters = WellParams();
    const TWClass_WellText* text = parameters ? parameters->WellText() : nullptr;
    const TWClass_WellTextOptions* options = text ? text->WellTextOptions() : nullptr;
    if (!text || !options || !(options->DrawDepth() || text->DataTextOn()) || !text->Schriftart())
        return WellUnlabelledMargin;
    int32_t high = 0;
    int32_t wide = 0;
    text->Schriftart()->GetTextExtend(&world, u"888.00"_s, high, wide);
    ALineHigh = high;
    return wide + 50;
}

int32_t TWClass_DrawWell::CalculateBasePY(const TWO_System& /*world*/)
{
    const TWClass_ScaleParams* scale = UsableScaleParams();
    if (!scale)
        return 0;
    const double outScale = scale->GraphicOutScale();
    int32_t b = 0;
    if (scale->AutoRange())
        b = WellUnits(ASBMinT / outScale);
    else if (scale->RangeFinalFrom() < 0)
        b = WellUnits(scale->RangeFinalFrom() / outScale);
    // Room above the zero line for parts above ground.
    return b < 0 ? Ext_SubSaturated32(0, b) : 0;
}

int32_t TWClass_DrawWell::CALC_GetYBaseOffset() const
{
    const TWClass_GraphicBasic* basic = Basic();
    return basic ? basic->BasePY() : 0;
}

uint8_t TWClass_DrawWell::PrepareCalculation(const TWO_System& world)
{
    CorrectBasePX(world);
    const TWClass_GraphicBasic* basic = Basic();
    if (!basic)
        return CalcErrorNone;
    InnerRight = Ext_AddSaturated32(basic->BasePX(), TWellLayout(Geometry()).ColumnWidth());
    return CalcErrorNone;
}

double TWClass_DrawWell::GetMinTiefe() const
{
    const TWClass_ScaleParams* scale = INFO_GetScaleParams();
    if (!AnyASBExist || !scale)
        return 0;
    return scale->AutoRange() ? ASBMinT : std::max(scale->RangeFinalFrom(), ASBMinT);
}

double TWClass_DrawWell::GetMaxTiefe() const
{
    const TWClass_ScaleParams* scale = INFO_GetScaleParams();
    if (!AnyASBExist || !scale)
        return 0;
    return scale->AutoRange() ? ASBMaxT : std::min(scale->RangeFinalTo(), ASBMaxT);
}

void TWClass_DrawWell::GetSumAndMae(double& sumM, double& maecht) const
{
    sumM = GetMaxTiefe() - GetMinTiefe();
    maecht = 0;
}

void TWClass_DrawWell::CalculateAsMaster(const TWClass_ScaleParams& scale)
{
    TFlexPages* pages = CALC_GetFlexPages();
    TWClass_GraphicBasic* basic = Basic();
    if (!pages || !basic)
        return;
    pages->Clear();
    const TWO_System page = TWO_System::CreatePage(GetGraphPageFX(), GetGraphPageFY());
    int32_t count = 0;
    uint8_t error = CalcErrorNone;
    bool counted = false;
    if (!scale.UserBreak() || !(scale.UserBreakBy() > 0)) {
        CheckAutoScaling();
        CorrectBasePY(page);
        YWideForUse = Ext_SubSaturated32(basic->YWide(), Ext_AddSaturated32(basic->BasePY(), 100));
        const double outScale = scale.GraphicOutScale();
        const double length = scale.AutoRange()
                                  ? ASBMaxT
                                  : std::min(scale.RangeFinalTo(), GetMaxTiefe()) - scale.RangeFinalFrom();
        counted = TWellLayout::PageCount(length, outScale, YWideForUse, count, error);
    } else {
        const double length = scale.AutoRange()
                                  ? GetMaxTiefe()
                                  : std::min(scale.RangeFinalTo(), GetMaxTiefe()) - scale.RangeFinalFrom();
        counted = TWellLayout::PageCountUserBreak(length, scale.UserBreakBy(), count, error);
        YWideForUse = Ext_SubSaturated32(basic->YWide(), Ext_AddSaturated32(basic->BasePY(), 100));
        if (counted && YWideForUse < 2) {
            counted = false;
            error = CalcErrorRangeDoesNotFit;
        }
    }
    if (!counted) {
        CalcError = error;
        return;
    }
    pages->PageCount = count;
    CalcOK = true;
}

void TWClass_DrawWell::CalculateAsFollower()
{
    const TWClass_GraphicElementar* master = CALC_GetMaster();
    TWClass_GraphicBasic* basic = Basic();
    if (!master || !master->Basic() || !basic) {
        CalcError = CalcErrorNoMaster;
        return;
    }
    if (!master->CalcOK) {
        CalcError = CalcErrorMasterNotCalculated;
        return;
    }
    const TWClass_GraphicBasic& own = *master->Basic();
    if (int64_t(basic->YWide()) - basic->BasePY() < int64_t(own.YWide()) - own.BasePY())
        basic->SetYWide(Ext_AddSaturated32(own.YWide(), Ext_SubSaturated32(basic->BasePY(), own.BasePY())));
    CalcOK = true;
}

void TWClass_DrawWell::CalcDraw(TWO_DeviceContext& calcDC)
{
    AddRectToUpdOld(ScreenRefreshRectangle);
    CalcOK = false;
    CalcError = CalcErrorNone;
    NNHoehe = 0;
    TWClass_GraphicBasic* basic = Basic();
    TWClass_Well* parameters = WellParams();
    const TWClass_ScaleParams* scale = INFO_GetScaleParams();
    if (!scale || !basic || !parameters || !parameters->WellHorScale())
        return;
    if (AnyASBExist) {
        if (parameters->WellHorScale()->UseConstantWide() && ASBMaxDum == 0)
            ASBMaxDum = 100;
        if (const TWClass_LoadedBorlexObject* loaded = DATA_GetObject())
            NNHoehe = loaded->Elevation();
        const TWO_System page = TWO_System::CreatePage(GetGraphPageFX(), GetGraphPageFY());
        if (!UsableScaleParams()) {
            CalcError = CalcErrorRangeDoesNotFit;
        } else {
            CalcError = PrepareCalculation(page);
            if (CalcError == CalcErrorNone) {
                CorrectBasePY(page);
                if (IsMaster)
                    CalculateAsMaster(*scale);
                else
                    CalculateAsFollower();
            }
        }
    }
    TWClass_WellHorScale& horScale = *parameters->WellHorScale();
    if (CalcOK) {
        const int32_t w = TWellLayout(Geometry()).ColumnWidth();
        const int32_t last = horScale.LastGraphicWidth();
        if (horScale.UseCenterAxis() && last != -1 && last != w) {
            const int32_t d = (w - last) / 2;
            basic->SetXPos(Ext_SubSaturated32(basic->XPos(), d));
            basic->SetXWide(Ext_AddSaturated32(basic->XWide(), d));
        }
        horScale.SetLastGraphicWidth(static_cast<int16_t>(std::clamp(w, 0, int32_t(INT16_MAX))));
    } else {
        basic->SetYPos(basic->BeginPY());
        basic->SetYWide(Ext_SubSaturated32(basic->YWide(), basic->BasePY()));
        basic->SetBasePY(0);
        InnerRight = WellUnlabelledMargin;
    }
    InnerBottom = basic->YWide();
    CalcWorldCoord();
    TWClass_GraphicElementar::CalcDraw(calcDC);
    FrameCALC_ChildUpdated(IsMaster ? WLPU_Master : WLPU_NoMaster);
}

void TWClass_DrawWell::CalcWorldCoord()
{
    TWClass_GraphicElementar::CalcWorldCoord();
    TWClass_GraphicBasic* basic = Basic();
    const TWClass_GraphicPage* page = GetGraphicPage();
    if (!basic)
        return;
    if (!page) {
        basic->SetRXPos(0);
        basic->SetRYPos(0);
        return;
    }
    basic->SetRXPos(page->GetWX(Ext_AddSaturated32(basic->BeginPX(), (InnerRight - basic->BasePX()) / 2)));
    basic->SetRYPos(page->GetWY(basic->BasePY()));
}

bool TWClass_DrawWell::GetMinElWide(int32_t /*aUserWide*/, int32_t& objXWide, int32_t& objYBeg,
                                    int32_t& objYEnd)
{
    objXWide = 0;
    objYBeg = 0;
    objYEnd = 0;
    const TWClass_ScaleParams* scale = INFO_GetScaleParams();
    const TWClass_Well* parameters = WellParams();
    if (!scale || !AnyASBExist || !parameters || !parameters->WellText())
        return false;
    TWellGeometry geometry = Geometry();
    if (geometry.UseConstantWide && geometry.ASBMaxDum == 0)
        geometry.ASBMaxDum = 100;
    objXWide =
        TWellLayout::MinElWide(TWellLayout(geometry).ColumnWidth(), parameters->WellText()->DataTextOn());
    if (scale->AutoRange()) {
        objYEnd = WellUnits(ASBMaxT);
    } else {
        objYBeg = WellUnits(scale->RangeFrom());
        objYEnd = WellUnits(scale->RangeTo());
    }
    if (ASBMinT < 0)
        objYEnd = Ext_SubSaturated32(objYEnd, WellUnits(ASBMinT));
    return true;
}

double TWClass_DrawWell::GetPageBeg(int32_t onPage) const
{
    const TWClass_ScaleParams* scale = UsableScaleParams();
    const TWClass_GraphicBasic* basic = Basic();
    if (!scale || !CalcOK || !basic)
        return 0;
    if (!IsMaster) {
        if (onPage == 1 && basic->BeginPY() > 0 && scale->AutoRange())
            return ASBMinT;
        const TWClass_GraphicElementar* master = CALC_GetMaster();
        return master ? master->GetPageBeg(onPage) : 0;
    }
    if (onPage == 1)
        return scale->AutoRange() ? ASBMinT : scale->RangeFinalFrom();
    const double outScale = scale->GraphicOutScale();
    const int32_t o = scale->MoveNullBase() ? CALC_GetMaxYBaseOffset() : 0;
    const double height = double(YWideForUse - o) * outScale;
    const bool userBreak = scale->UserBreak() && scale->UserBreakBy() > 0;
    if (scale->AutoRange())
        return userBreak ? GetDrawVonUserBreak(onPage) : height * (onPage - 1);
    // Without the automatic range a page holds one page height below the start of the range.
    if (userBreak)
        return std::max(scale->RangeFinalFrom(), GetDrawVonUserBreak(onPage));
    return scale->RangeFinalFrom() + height * (onPage - 1);
}

double TWClass_DrawWell::GetPageEnd(int32_t onPage) const
{
    const TWClass_ScaleParams* scale = UsableScaleParams();
    if (!scale || !CalcOK || onPage > CALC_GetPageCount())
        return 0;
    if (!IsMaster) {
        const TWClass_GraphicElementar* master = CALC_GetMaster();
        return master ? master->GetPageEnd(onPage) : 0;
    }
    const double outScale = scale->GraphicOutScale();
    const int32_t o = scale->MoveNullBase() ? CALC_GetMaxYBaseOffset() : 0;
    const double height = double(YWideForUse - o) * outScale;
    const bool userBreak = scale->UserBreak() && scale->UserBreakBy() > 0;
    if (scale->AutoRange())
        return std::min(userBreak ? GetDrawBisUserBreak(onPage) : height * onPage, ASBMaxT);
    if (userBreak)
        return std::min(GetDrawBisUserBreak(onPage), scale->RangeFinalTo());
    return std::min(scale->RangeFinalFrom() + height * onPage, scale->RangeFinalTo());
}

bool TWClass_DrawWell::SetNewHorScale(TWRect& upRect)
{
    TWClass_Well* parameters = WellParams();
    TWClass_GraphicBasic* basic = Basic();
    TWClass_WellHorScale* scale = parameters ? parameters->WellHorScale() : nullptr;
    if (!CalcOK || !basic || !scale || !scale->ParamsChanged())
        return false;
    upRect = ExtR;
    const int32_t current = scale->CalculateCurrentWidth(ASBMaxDum);
    const int32_t d = (current - scale->CalculatePreviousWidth(ASBMaxDum)) / 2;
    basic->SetXPos(Ext_SubSaturated32(basic->XPos(), d));
    basic->SetXWide(Ext_AddSaturated32(basic->XWide(), d));
    SetExtention();
    upRect = {std::min(upRect.Left, ExtR.Left), std::min(upRect.Top, ExtR.Top),
              std::max(upRect.Right, ExtR.Right), std::max(upRect.Bottom, ExtR.Bottom)};
    scale->SetLastGraphicWidth(static_cast<int16_t>(std::clamp(current, 0, int32_t(INT16_MAX))));
    scale->SaveParams();
    return true;
}

bool TWClass_DrawWell::SetNewHorScale()
{
    TWRect discarded;
    return SetNewHorScale(discarded);
}

bool TWClass_DrawWell::PropertyChangeHorizontalScale(TWRect& changed)
{
    return SetNewHorScale(changed);
}

void TWClass_DrawWell::PosPoint2XY(int32_t posPX, int32_t posPY, int32_t& aY, int32_t& aX) const
{
    const TWClass_GraphicBasic* basic = Basic();
    const int32_t basePX = basic ? basic->BasePX() : 0;
    const int32_t basePY = basic ? basic->BasePY() : 0;
    aX = posPX - basePX - (InnerRight - basePX) / 2;
    aY = posPY - basePY;
}

void TWClass_DrawWell::GetRightInfo(TWClass_GraphicPage* thePage, const QPoint& mousePnt,
                                    TWL_RightInfo& rightInfo)
{
    TWClass_GraphicElementar::GetRightInfo(thePage, mousePnt, rightInfo);
    if (CalcOK)
        rightInfo.RightIParam = 1;
}

void TWClass_DrawWell::GetProblemInfo(TWL_ProblemInfo& problemInfo) const
{
    GetProblemInfoFrameObjects(problemInfo);
    if (!DATA_GetObject() || CalcOK)
        return;
    if (!AnyASBExist) {
        problemInfo.TheProblem = WellTextNoWellData;
        problemInfo.TheLoesung = 0;
    } else if (CalcError == CalcErrorRangeDoesNotFit) {
        problemInfo.TheProblem = WellTextLayerTooThick;
        problemInfo.TheLoesung = WellTextOtherScale;
    } else if (CalcError == WellCalcErrorPipesTooWide) {
        problemInfo.TheProblem = WellTextPipesTooWide;
        problemInfo.TheLoesung = WellTextWidenBorehole;
    }
}

void TWClass_DrawWell::SetPosPoint(int32_t aMode, int32_t actCorner, int32_t byX, int32_t byY)
{
    TWClass_GraphicElementar::SetPosPoint(aMode, actCorner, byX, byY);
    if (TWClass_GraphicPage* page = GetGraphicPage(); page && Basic())
        ShiftLogPositionPoint(*page, Basic()->BasePX() + (InnerRight - Basic()->BasePX()) / 2, Basic()->BasePY());
}

void TWClass_DrawWell::DrawFaks(TWO_DeviceContext& faksDC, TWL_FaxMode faxMode, const TWO_System& world,
                                int32_t actCorner, int32_t byX, int32_t byY)
{
    if (const TWClass_GraphicBasic* basic = Basic(); basic && actCorner == 0)
        DrawLogMoveFeedback(faksDC, faxMode, world, ExtR,
                            TWRect{basic->BeginPX(), basic->YPos(), Ext_AddSaturated32(basic->XPos(), InnerRight),
                                   basic->YBottom()},
                            byX, byY);
    else
        TWClass_GraphicElementar::DrawFaks(faksDC, faxMode, world, actCorner, byX, byY);
}

void TWClass_DrawWell::DrawPositionFaks(TWO_DeviceContext& faksDC, const TWO_System& world)
{
    const TWClass_GraphicPage* page = GetGraphicPage();
    if (const TWClass_GraphicBasic* basic = Basic(); page && basic)
        DrawLogPositionFeedback(faksDC, world, page->ObjPosPoint,
                                basic->BasePX() + (InnerRight - basic->BasePX()) / 2, basic->BasePY(),
                                [this, basic](const TWRect& outer) {
                                    return TWRect{Ext_AddSaturated32(outer.Left, basic->BasePX()), outer.Top,
                                                  Ext_AddSaturated32(outer.Left, InnerRight), outer.Bottom};
                                });
}
