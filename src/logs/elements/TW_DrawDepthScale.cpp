/*
 * Sizes and paints a vertical scale for the pages of a log, using page windows taken from the
 * calculation master of the frame. CalcDraw has to run first, and after the master's own
 * calculation: it collects the windows through PageWindow, fits the element's width to the label
 * length over all pages, and leaves CalcOK and ATextHigh behind. DrawToDevice reads both, lets
 * LayoutPage compute the ticks of the active page and hands them to the painter. Without a layout
 * it may draw an error marking instead. The axis, graphic and text settings come from the
 * parameter child that DrawParam looks up.
 */
#include "logs/elements/TW_DrawDepthScale.h"

#include "foundation/graphics/TW_Font.h"
#include "foundation/graphics/world/TWL_DrawOptions.h"
#include "foundation/graphics/world/TWO_System.h"
#include "foundation/model/TTW_ClipboardInfo.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/groups/TW_GrfExpGroup.h"
#include "logdata/TW_ScaleParams.h"
#include "logs/elements/TLogDepthScalePainter.h"
#include "logs/params/TW_DepthScale.h"
#include "logs/params/TW_DepthScaleAxis.h"
#include "logs/params/TW_DepthScaleGraphic.h"
#include "logs/params/TW_DepthScaleText.h"
#include "logs/params/TW_TickLine.h"

#include <algorithm>
#include <vector>

BORLEX_CLASS_IMPL(TWClass_DrawDepthScale, TWClass_GraphicElementar)

namespace TWDrawDepthScaleDetail {

constexpr uint16_t TextDepthScale = 1214;
// Element styles: moved vertically, sized vertically.
constexpr uint16_t StyleMoveV = 4;
constexpr uint16_t StyleSizeV = 16;
constexpr int32_t HelpTickLength = 15;

// Width taken by the rectangle band. Other draw types, and parameters without a graphic part, give
// 0, so the ticks can then use the whole element width.
int32_t BandOf(const TWClass_DepthScale& parameters)
{
    const TWClass_DepthScaleGraphic* graphic = parameters.Graphic();
    return graphic && graphic->DrawType() == TDepthScaleDrawType::dsdt_rectangles ? graphic->RectangleWidth()
                                                                                  : 0;
}

} // namespace TWDrawDepthScaleDetail

using namespace TWDrawDepthScaleDetail;

// The base call comes first, because Basic() is dereferenced right after it without a null test.
// The parameters go into the PropDrawParam slot, the same one DrawParam reads.
void TWClass_DrawDepthScale::InitProperties()
{
    TWClass_GraphicElementar::InitProperties();
    InitBorlexClass<TWClass_DepthScale>(PropDrawParam, 2);
    Basic()->SetIdent(WLOT_DrawDepthScale);
}

void TWClass_DrawDepthScale::CheckPropertyValues()
{
    TWClass_GraphicElementar::CheckPropertyValues();
    if (TWClass_GraphicBasic* basic = Basic())
        basic->SetIdent(WLOT_DrawDepthScale);
}

QString TWClass_DrawDepthScale::GetUserClassName() const
{
    const TWClass_GraphicBasic* basic = Basic();
    return basic && !basic->ElementName().isEmpty() ? basic->ElementName() : GetObjName();
}

QString TWClass_DrawDepthScale::GetObjName() const
{
    return LocalizedString(TextDepthScale);
}

// The info is reset to its default state, so anything the caller had put into it is lost.
void TWClass_DrawDepthScale::GetClipboardInfo(const TW_MetaClass* /*clipboardClass*/,
                                              TTW_ClipboardInfo& info) const
{
    info = TTW_ClipboardInfo();
}

TW_Borlex* TWClass_DrawDepthScale::TreeViewUI_DefaultClass()
{
    TWClass_DepthScale* parameters = DrawParam();
    return parameters && parameters->Axis() ? static_cast<TW_Borlex*>(parameters->Axis()) : this;
}

// Clears the bits 4 and 16 and keeps all others: a style of 23 (16 + 4 + 2 + 1) becomes 3.
void TWClass_DrawDepthScale::CheckStyle()
{
    if (TWClass_GraphicBasic* basic = Basic())
        basic->SetStyle(static_cast<uint16_t>(basic->Style() & ~(StyleMoveV | StyleSizeV)));
}

TWClass_DepthScale* TWClass_DrawDepthScale::DrawParam() const
{
    return ChildAs<TWClass_DepthScale>(PropDrawParam);
}

bool TWClass_DrawDepthScale::GetMinElWide(int32_t aUserWide, int32_t& objXWide, int32_t& objYBeg,
                                          int32_t& objYEnd)
{
    // The value -1 stands for no request and gives 200. A request of 30 is raised to 50, and one
    // of 120 stays as it is.
    objXWide = std::max(aUserWide == -1 ? 200 : aUserWide, 50);
    objYBeg = 0;
    objYEnd = 0;
    return true;
}

// Pages count from 1, so 0 or a number above the master's page count gives no window. The master
// must have been calculated, since its page limits are read here.
std::optional<TLogDepthWindow> TWClass_DrawDepthScale::PageWindow(int32_t page) const
{
    const TWClass_GraphicElementar* master = CALC_GetMaster();
    const TWClass_GraphicBasic* basic = Basic();
    if (!master || !master->CalcOK || !master->Basic() || !basic || page < 1 ||
        page > master->CALC_GetPageCount())
        return std::nullopt;
    TLogDepthWindow window;
    window.OutScale = GetOutScaleFromFrame();
    window.TBeg = master->GetPageBeg(page);
    window.TEnd = master->GetPageEnd(page);
    // The master's start is stored relative to this element: a master beginning at 500 and an
    // element at 480 give 20.
    window.YPosMaster = master->Basic()->BeginPY() - basic->YPos();
    const TWClass_ScaleParams* scale = INFO_GetScaleParams();
    // A user-defined break sets the page length directly. Otherwise the master's height without
    // its base part is converted by the output scale: a height of 2000, a base of 200 and a scale
    // of 0.01 give 18.
    window.PageLength = scale && scale->UserBreak()
                            ? scale->UserBreakBy()
                            : (master->Basic()->YWide() - master->Basic()->BasePY()) * window.OutScale;
    window.Elevation = DATA_GetOverAllElevation();
    window.AngleFactor = GetAngleFactorFromFrame();
    window.UseAngleInGraphic = UseAngleInGraphic();
    window.XPos = basic->XPos();
    window.YPos = basic->YPos();
    window.XWide = basic->XWide();
    window.YWide = basic->YWide();
    window.MaxDepth = master->GetMaxTiefe();
    return window;
}

bool TWClass_DrawDepthScale::LayoutPage(int32_t page, TLogDepthTicks& ticks) const
{
    const TWClass_DepthScale* parameters = DrawParam();
    const std::optional<TLogDepthWindow> window = PageWindow(page);
    if (!parameters || !window)
        return false;
    // The label height has to be in place before Compute runs. It comes from the last CalcDraw, so
    // a layout made before that would work with 0.
    ticks.ATextHigh = ATextHigh;
    return ticks.Compute(*window, *parameters);
}

// Works out the width and label height for all pages together. Each path ends in the base class's
// CalcDraw, also when CalcOK stays false, and the tick lengths are updated even after an error as
// long as the parameters are complete.
void TWClass_DrawDepthScale::CalcDraw(TWO_DeviceContext& calcDC)
{
    CalcOK = false;
    CalcError = CalcErrorNone;
    TWClass_GraphicBasic* basic = Basic();
    TWClass_DepthScale* parameters = DrawParam();
    if (!basic || !parameters || !parameters->Axis() || !parameters->Graphic() || !parameters->Text()) {
        TWClass_GraphicElementar::CalcDraw(calcDC);
        return;
    }
    const int32_t band = BandOf(*parameters);
    const TWClass_GraphicElementar* master = CALC_GetMaster();
    if (!master) {
        // The tests run from the most basic cause to the most special one, so only the first cause
        // is reported: no master, a master not yet calculated, or an absolute axis without an
        // elevation.
        CalcError = 10;
    } else if (!master->CalcOK) {
        CalcError = CalcErrorMasterNotCalculated;
    } else if (parameters->Axis()->Direction() == TDepthScaleDirection::dsc_absolute &&
               DATA_GetOverAllElevation() == TLogDepthTicks::NoElevation) {
        CalcError = 11;
    } else {
        // The windows of all pages go into one label count, so the column keeps the same width on
        // each page.
        std::vector<TLogDepthWindow> pages;
        for (int32_t page = 1; page <= master->CALC_GetPageCount(); ++page) {
            if (const std::optional<TLogDepthWindow> window = PageWindow(page))
                pages.push_back(*window);
        }
        const int32_t chars = TLogDepthTicks::LabelChars(pages, *parameters);
        int32_t high = 0;
        int32_t wide = 0;
        if (TWClass_Font* font = parameters->Text()->Schriftart()) {
            const TWO_System pageSystem = TWO_System::CreatePage(GetGraphPageFX(), GetGraphPageFY());
            // The width is measured on a row of eights instead of the real labels: a count of 5
            // measures "88888". Without a font, height and width stay 0.
            font->GetTextExtend(&pageSystem, QString(chars, u'8'), high, wide);
        }
        ATextHigh = high;
        int32_t xPos = basic->XPos();
        int32_t xWide = basic->XWide();
        // PlaceWidth may change both the position and the width, so both are written back to the
        // element before the ticks are sized from them.
        TLogDepthTicks::PlaceWidth(wide, *parameters, xPos, xWide);
        basic->SetXPos(xPos);
        basic->SetXWide(xWide);
        CalcOK = true;
    }
    // The ticks: the main tick spans what the labels leave, the help tick 15 units.
    const bool left = parameters->Text()->TickOrientation() == TDepthScaleTickOrientation::dsto_left;
    // Sets the default length of a tick. An automatic tick takes that length; a fixed tick that
    // does not fit beside the band widens the element. With a band of 30, a tick of 90 and a width
    // of 100, the element grows to 120.
    const auto widen = [&](TWClass_TickLine* tick, int32_t defaultLength) {
        if (!tick)
            return;
        tick->DefaultLength = defaultLength;
        if (tick->AutoLength()) {
            // The length is stored in eight bits. Without the clamp a length of 300 would wrap to
            // 44.
            tick->SetTickLength(static_cast<uint8_t>(std::clamp(defaultLength, 0, 255)));
        } else if (basic->XWide() < band + tick->TickLength()) {
            const int32_t wide = band + tick->TickLength();
            // With ticks on the left the right edge stays in place: growing from 100 to 120 moves
            // the position 20 to the left. This must happen before SetXWide, as it needs the old
            // width.
            if (left)
                basic->SetXPos(basic->XPos() + basic->XWide() - wide);
            basic->SetXWide(wide);
        }
    };
    widen(parameters->Graphic()->MainTick(), basic->XWide() - band);
    widen(parameters->Graphic()->HelpTick(), HelpTickLength);
    TWClass_GraphicElementar::CalcDraw(calcDC);
}

void TWClass_DrawDepthScale::DrawToDevice(TWO_DeviceContext* drawDC, TWClass_GrfExpGroup* parentClass,
                                          const TWO_System& world, const TWL_DrawOptions& drawOpt)
{
    if (!drawDC)
        return;
    const TWClass_DepthScale* parameters = DrawParam();
    const TWClass_GraphicBasic* basic = Basic();
    TLogDepthTicks ticks;
    // The calculation must have succeeded and the active page must yield a layout. If either is
    // missing, control goes on to the error marking below.
    if (CalcOK && parameters && basic && LayoutPage(GetGraphActPage(), ticks)) {
        auto* block = static_cast<TWClass_GrfExpGroup*>(CheckExportBlock(parentClass, basic->ElementName()));
        TLogDepthScalePainter::Paint(*drawDC, block, world, basic->Layer(), ticks, *parameters, basic->XPos(),
                                     basic->XWide());
        return;
    }
    if (!DrawOptionsNoData(drawOpt))
        return;
    // The marking tells two cases apart by colour: a data object is present, or there is none.
    // With an object in a section's object layer nothing is drawn.
    const bool hasObject = DATA_GetObject() != nullptr;
    if (hasObject && ElementInSectionObjectLayer())
        return;
    DrawErrorFaks(*drawDC, world, hasObject ? 0xFF00FF : 0xFF0000);
}

void TWClass_DrawDepthScale::GetProblemInfo(TWL_ProblemInfo& problemInfo) const
{
    GetProblemInfoFrameObjects(problemInfo);
}
