/*
 * Turns the groundwater readings of one data object into signs and texts beside a log, page by
 * page. CreateElementPictures loads the levels into GWPics and sets the object's elevation and the
 * sign standard. CalcDraw then needs these and a calculated master to find the text height and, if
 * wanted, an automatic width. DrawToDevice has PreparePage collect all of this for the active
 * page, computes a layout and paints it. GWPics is the shared state: while it is empty, the column
 * reports no pictures, adds nothing to a legend and cannot be calculated.
 */
#include "logs/elements/TW_DrawGWater.h"

#include "foundation/graphics/TW_Font.h"
#include "foundation/graphics/world/TWL_DrawOptions.h"
#include "foundation/graphics/world/TWO_System.h"
#include "foundation/model/TTW_ClipboardInfo.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/groups/TW_GrfExpGroup.h"
#include "graphics/elements/legends/TW_LegendItem.h"
#include "graphics/elements/legends/TW_LegendItems.h"
#include "graphics/elements/lines/TW_Line.h"
#include "logdata/TSVO_GWaterPics.h"
#include "logdata/TW_ScaleParams.h"
#include "logs/elements/TGWaterPainter.h"
#include "logs/elements/TLogFrameObject.h"
#include "logs/params/TW_GWater.h"
#include "logs/params/TW_GWaterGraphicOptions.h"
#include "logs/params/TW_GWaterSource.h"
#include "logs/params/TW_GWaterTextOptions.h"
#include "measurementdata/TW_LoadedBorlexObject.h"
#include "objects/TW_BorlexObject.h"

#include <QRegularExpression>

#include <algorithm>

BORLEX_CLASS_IMPL(TWClass_DrawGWater, TWClass_GraphicElementar)

namespace TWDrawGWaterDetail {

constexpr uint16_t TextGroundwater = 1231;
constexpr uint16_t TextNoGroundwater = 1239;
constexpr uint16_t GWaterStyleMoveV = 4;
constexpr uint16_t GWaterStyleSizeV = 16;

// The first line of a reading's text (lines end at a carriage return or line feed).
QString FirstLine(const QString& text)
{
    // The search stops at the first CR or LF, so a CR LF pair is cut before the CR: "12.5", CR LF,
    // "dry" gives "12.5". A text without a line end is returned whole.
    const qsizetype end = text.indexOf(QRegularExpression(QStringLiteral("[\r\n]")));
    return end < 0 ? text : text.left(end);
}

} // namespace TWDrawGWaterDetail

using namespace TWDrawGWaterDetail;

// The base class has to be set up first, because Basic() is used here without a null test.
void TWClass_DrawGWater::InitProperties()
{
    TWClass_GraphicElementar::InitProperties();
    InitBorlexClass<TWClass_GWater>(PropGWaterParams, 2);
    Basic()->SetIdent(WLOT_DrawGWater);
}

void TWClass_DrawGWater::CheckPropertyValues()
{
    TWClass_GraphicElementar::CheckPropertyValues();
    if (TWClass_GraphicBasic* basic = Basic())
        basic->SetIdent(WLOT_DrawGWater);
}

QString TWClass_DrawGWater::GetUserClassName() const
{
    const TWClass_GraphicBasic* basic = Basic();
    return basic && !basic->ElementName().isEmpty() ? basic->ElementName() : GetObjName();
}

QString TWClass_DrawGWater::GetObjName() const
{
    return LocalizedString(TextGroundwater);
}

void TWClass_DrawGWater::GetClipboardInfo(const TW_MetaClass* /*clipboardClass*/,
                                          TTW_ClipboardInfo& info) const
{
    info = TTW_ClipboardInfo();
}

TW_Borlex* TWClass_DrawGWater::TreeViewUI_DefaultClass()
{
    TWClass_GWater* parameters = GWaterParams();
    return parameters && parameters->TextOptions() ? static_cast<TW_Borlex*>(parameters->TextOptions())
                                                   : this;
}

// Clears the bits 4 and 16 and leaves the rest: a style of 21 (16 + 4 + 1) becomes 1.
void TWClass_DrawGWater::CheckStyle()
{
    if (TWClass_GraphicBasic* basic = Basic())
        basic->SetStyle(static_cast<uint16_t>(basic->Style() & ~(GWaterStyleMoveV | GWaterStyleSizeV)));
}

TWClass_GWater* TWClass_DrawGWater::GWaterParams() const
{
    return ChildAs<TWClass_GWater>(PropGWaterParams);
}

// Replaces the base lookup with the data source chosen in the parameters. Other methods here ask
// for the object through this override, so loading, error marking and problem text refer to the
// same object.
TWClass_LoadedBorlexObject* TWClass_DrawGWater::DATA_GetObject() const
{
    const TWClass_GWater* parameters = GWaterParams();
    return TWClass_GraphicElementar::DATA_GetObject(LogFrameObjectIndex(parameters ? parameters->GWaterDataSource() : nullptr));
}

// Reports the object of the same data source that DATA_GetObject resolves, so both must keep
// reading the same parameter.
void TWClass_DrawGWater::MFrameGetUsedObjects(std::vector<int32_t>& objectNumbers)
{
    const TWClass_GWater* parameters = GWaterParams();
    AddLogFrameObjectNumber(*this, parameters ? parameters->GWaterDataSource() : nullptr, objectNumbers);
}

bool TWClass_DrawGWater::UseAbsoluteTiefenText() const
{
    const TWClass_GWater* parameters = GWaterParams();
    return parameters && parameters->TextOptions() && parameters->TextOptions()->AbsoluteDepth();
}

bool TWClass_DrawGWater::UseAngleTiefenText() const
{
    const TWClass_GWater* parameters = GWaterParams();
    return parameters && parameters->TextOptions() && parameters->TextOptions()->UseObjectAngle();
}

// Out of line: the pictures' class is complete here only, so the header stays usable on its own.
void TWClass_DrawGWater::ClearElementPictures()
{
    GWPics.reset();
}

// Rebuilds the levels from the loaded object. CalcDraw has to follow, because it measures the
// texts of these levels.
void TWClass_DrawGWater::CreateElementPictures()
{
    // The old levels go first, so each early return below leaves the column without pictures and
    // not with those of a previous object.
    GWPics.reset();
    const TWClass_GWater* parameters = GWaterParams();
    const TWClass_LoadedBorlexObject* loaded = DATA_GetObject();
    TWClass_BorlexObject* object = loaded ? loaded->LoadedObject() : nullptr;
    if (!parameters || !object)
        return;
    // The elevation is kept in a member because CalcDraw and PreparePage need it later for the
    // depth texts and the shift.
    NNHoehe = loaded->Elevation();
    const uint8_t language = parameters->GraphicOptions() ? parameters->GraphicOptions()->Language() : 0;
    // A language of 0 in the graphic options means that the object's own language decides; other
    // values override it.
    DrawTRC = language != 0 ? language : static_cast<uint8_t>(object->GetLanguageID());
    const QString source =
        parameters->GWaterDataSource() ? parameters->GWaterDataSource()->DataSource() : QString();
    // The levels are built in a local object and moved to GWPics at the very end, so a failed
    // calculation never leaves half-filled pictures behind.
    auto pictures = std::make_unique<TSVO_GWaterPics>();
    if (!object->GWATER_CalculatePictures(GetFinalLogDataSourceDesc(source), *pictures))
        return;
    if (UseAngleInGraphic())
        pictures->RecalcBoreholeAngle(GetAngleFactorFromFrame());
    if (UseDepthFactorInGraphic())
        pictures->RecalcBoreholeAngle(GetDepthFactorFromFrame());
    // When the frame works with elevations, the levels are shifted by the distance to the highest
    // one: with a highest elevation of 105 and an object at 100 the shift is 5. PreparePage
    // derives its ElevationOffset by the same formula, so the two have to change together.
    double highest = 0;
    if (DATA_MFrameUseElevation(highest))
        pictures->RecalcElevation(highest - NNHoehe);
    GWPics = std::move(pictures);
}

// Finds the text height and the automatic width for all levels at once. Without pictures or
// complete parameters CalcOK stays false while CalcError reports nothing; the base calculation
// runs in each case.
void TWClass_DrawGWater::CalcDraw(TWO_DeviceContext& calcDC)
{
    CalcOK = false;
    CalcError = CalcErrorNone;
    TWClass_GraphicBasic* basic = Basic();
    const TWClass_GWater* parameters = GWaterParams();
    if (GWPics && basic && parameters && parameters->TextOptions() && parameters->GraphicOptions()) {
        const TWClass_GraphicElementar* master = CALC_GetMaster();
        if (!master) {
            CalcError = 10;
        } else if (!master->CalcOK) {
            CalcError = CalcErrorMasterNotCalculated;
        } else {
            const TWClass_GWaterTextOptions& text = *parameters->TextOptions();
            // Only the three fields that affect the depth text are filled here. The full page
            // description is made later by PreparePage.
            TGWaterPage page;
            page.AbsoluteDepth = text.AbsoluteDepth();
            page.Decimals = text.Decimals();
            page.NNHoehe = NNHoehe;
            qsizetype depthChars = 0;
            qsizetype dataChars = 0;
            // The longest depth and the longest data text are found separately and may belong to
            // different readings: depths of 5 and 4 characters with data of 3 and 10 reserve 5 +
            // 10 = 15. Depth and data columns thus fit for each reading, up to the limit of 255
            // below.
            for (const TSVO_GWaterPic* picture : *GWPics) {
                if (text.DrawDepth())
                    depthChars = std::max(depthChars, TGWaterLayout::DepthText(picture->LG, page).size());
                if (text.DrawData())
                    dataChars = std::max(dataChars, FirstLine(picture->Txt).size());
            }
            const int chars = static_cast<int>(std::min<qsizetype>(depthChars + dataChars, 255));
            int32_t high = 0;
            int32_t wide = 0;
            if (TWClass_Font* font = text.Schriftart()) {
                const TWO_System pageSystem = TWO_System::CreatePage(GetGraphPageFX(), GetGraphPageFY());
                font->GetTextExtend(&pageSystem, QString(chars, u'8'), high, wide);
            }
            ATextHigh = high;
            // The width changes only when it is set to automatic. With no characters to show, a
            // text width of 0 is passed, whatever the font measured.
            if (parameters->GraphicOptions()->AutoXWide())
                basic->SetXWide(TGWaterLayout::AutoWidth(basic->XWide(), DrawTRC, chars > 0 ? wide : 0));
            CalcOK = true;
            // Two texts must be at least as far apart as a sign is high plus 10: with a sign
            // height of 30 and a font height of 25 the result is 40.
            ATextHigh = std::max(ATextHigh, TGWaterLayout::SignHeight(DrawTRC) + 10);
        }
    }
    TWClass_GraphicElementar::CalcDraw(calcDC);
}

// Collects what layout and painter need for one page. On false the window may be partly filled and
// must not be used. On true the pictures, the basic part and the parameters are known to exist,
// which DrawToDevice relies on.
bool TWClass_DrawGWater::PreparePage(int32_t page, TGWaterPage& window) const
{
    const TWClass_GraphicElementar* master = CALC_GetMaster();
    const TWClass_ScaleParams* scale = INFO_GetScaleParams();
    const TWClass_GraphicBasic* basic = Basic();
    const TWClass_GWater* parameters = GWaterParams();
    if (!CalcOK || !GWPics || !master || !master->Basic() || !scale || !basic || !parameters ||
        !parameters->GraphicOptions() || !parameters->TextOptions())
        return false;
    const double outScale = GetOutScaleFromFrame();
    window.OutScale = outScale;
    // Later pages start where the master's page starts. On page 1 an automatic range takes the
    // distance between this element and the master's beginning, converted by the scale: a distance
    // of 20 at a scale of 0.05 gives 1. A fixed range uses its own start value.
    window.TBeg = page != 1 ? master->GetPageBeg(page)
                            : (scale->AutoRange() ? (basic->YPos() - master->Basic()->BeginPY()) * outScale
                                                  : scale->RangeFinalFrom());
    window.TEnd = master->GetPageEnd(page);
    // This needs the begin and end set just above. If no position can be found for the page,
    // nothing is laid out on it.
    if (!CalculateLayerY(window.TBeg, window.TEnd, window.TBeg, outScale, window.YTop))
        return false;
    window.XPos = basic->XPos();
    window.YPos = basic->YPos();
    window.XWide = basic->XWide();
    window.YWide = basic->YWide();
    window.ATextHigh = ATextHigh;
    window.DrawTRC = DrawTRC;
    const TWClass_GWaterGraphicOptions& graphic = *parameters->GraphicOptions();
    const TWClass_GWaterTextOptions& text = *parameters->TextOptions();
    window.DrawToLeft = graphic.DrawToLeft();
    window.DrawTicks = graphic.DrawTicks();
    window.DrawSymbol = graphic.DrawSymbol();
    window.DrawDepth = text.DrawDepth();
    window.AbsoluteDepth = text.AbsoluteDepth();
    window.Decimals = text.Decimals();
    window.DrawData = text.DrawData();
    window.DrawDataExt = text.DrawDataExt();
    window.NNHoehe = NNHoehe;
    double highest = 0;
    window.ElevationOffset = DATA_MFrameUseElevation(highest) ? highest - NNHoehe : 0.0;
    if (const TWClass_Font* font = text.Schriftart()) {
        const TWO_System pageSystem = TWO_System::CreatePage(GetGraphPageFX(), GetGraphPageFY());
        // The function object holds its own copy of the page system, so it can be called after
        // this block ends. The font is only a borrowed pointer, so the window must not outlive the
        // parameters. Without a font the function stays unset.
        window.SecondLineHeight = [font, pageSystem](const QString& line) {
            int32_t high = 0;
            int32_t wide = 0;
            font->GetTextExtend(&pageSystem, line, high, wide);
            return high;
        };
    }
    return true;
}

void TWClass_DrawGWater::DrawToDevice(TWO_DeviceContext* drawDC, TWClass_GrfExpGroup* parentClass,
                                      const TWO_System& world, const TWL_DrawOptions& drawOpt)
{
    if (!drawDC)
        return;
    TGWaterPage window;
    if (PreparePage(GetGraphActPage(), window)) {
        TGWaterLayout layout;
        // GWPics, Basic() and GWaterParams() are used without null tests from here on, because
        // PreparePage has already checked them.
        layout.Compute(*GWPics, window);
        auto* block =
            static_cast<TWClass_GrfExpGroup*>(CheckExportBlock(parentClass, Basic()->ElementName()));
        TGWaterPainter::Paint(*drawDC, block, world, Basic()->Layer(), layout, window, *GWaterParams());
        return;
    }
    if (!DrawOptionsNoData(drawOpt))
        return;
    const bool hasObject = DATA_GetObject() != nullptr;
    // Nothing is drawn in a section's object layer if the object has no levels. If there are
    // levels but the page could not be prepared, the marking still appears.
    if (hasObject && !GWPics && ElementInSectionObjectLayer())
        return;
    // Three colours separate the causes: no object, an object with levels that could not be
    // placed, and an object without levels.
    DrawErrorFaks(*drawDC, world, !hasObject ? 0xFF0000 : (GWPics ? 0x0000FF : 0xFF00FF));
}

bool TWClass_DrawGWater::GetMinElWide(int32_t aUserWide, int32_t& objXWide, int32_t& objYBeg,
                                      int32_t& objYEnd)
{
    objXWide = TGWaterLayout::MinElWide(aUserWide);
    objYBeg = 0;
    objYEnd = 0;
    // The width is filled in either way; the result only tells whether there are levels to show.
    return GWPics != nullptr;
}

void TWClass_DrawGWater::GetProblemInfo(TWL_ProblemInfo& problemInfo) const
{
    GetProblemInfoFrameObjects(problemInfo);
    // The special problem text is set only if an object exists but gave no levels. Other causes
    // keep what the frame check above has entered.
    if (DATA_GetObject() && !CalcOK && !GWPics) {
        problemInfo.TheProblem = TextNoGroundwater;
        problemInfo.TheLoesung = 0;
    }
}

void TWClass_DrawGWater::LEGEND_AddItems(uint32_t itemTypes, TWClass_LegendItems& destinationItems)
{
    const TWClass_GWater* parameters = GWaterParams();
    // Items are added only when the caller's bit mask asks for groundwater and the options allow
    // it. The symbols are needed as well, since they are dereferenced below.
    if (!(itemTypes & LegendItemTypeBit(legit_Groundwater)) || !GWPics || !parameters ||
        !parameters->GraphicOptions() || !parameters->GraphicOptions()->ShowInLegend() ||
        !parameters->GraphicOptions()->Symbols())
        return;
    // The legend gets the same sign standard as the column, so DrawTRC must already be set by
    // CreateElementPictures.
    for (const TSVO_GWaterPic* picture : *GWPics)
        destinationItems.AddGroundwaterLegendSymbol(
            *picture, DrawTRC, *parameters->GraphicOptions()->Symbols(),
            parameters->GraphicOptions()->SymbolColorFromDictionary());
}
