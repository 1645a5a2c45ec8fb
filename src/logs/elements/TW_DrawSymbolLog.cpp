/*
 * Shows one kind of special layer property as marks in a narrow column beside the layer column of
 * a log. CreateElementPictures asks the loaded object for the marked intervals, corrects their
 * depths for the frame and keeps them in GrfPics, with the translation type in TrcNumb. CalcDraw
 * then sets CalcOK if there are pictures and the calculation master has been calculated.
 * DrawToDevice needs both results and takes the page limits from the master, so the order is
 * pictures, master, this column, drawing. The legend reads the same pictures and does not depend
 * on CalcOK.
 */
#include "logs/elements/TW_DrawSymbolLog.h"

#include "dictionaries/translation/TW_TranslationTypes.h"
#include "foundation/graphics/world/TWL_DrawOptions.h"
#include "foundation/graphics/world/TWO_DeviceContext.h"
#include "foundation/graphics/world/TWO_System.h"
#include "foundation/model/TTW_ClipboardInfo.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/util/TW_Math.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/groups/TW_GrfExpGroup.h"
#include "graphics/elements/legends/TW_LegendItem.h"
#include "graphics/elements/legends/TW_LegendItems.h"
#include "graphics/elements/lines/TW_Line.h"
#include "graphics/elements/signs/TSGN_SgnReg.h"
#include "logdata/TSVO_SpecialPics.h"
#include "logs/elements/TLogFrameObject.h"
#include "logs/params/TW_SymbolLog.h"
#include "logs/params/TW_SymbolLogDataSource.h"
#include "measurementdata/TW_LoadedBorlexObject.h"
#include "objects/TW_BorlexObject.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"

#include <QStringLiteral>

#include <algorithm>

BORLEX_CLASS_IMPL(TWClass_DrawSymbolLog, TWClass_GraphicElementar)

namespace TWDrawSymbolLogDetail {

// Numbers of localized texts: the first is looked up for the object name, the second is handed out
// as a number in GetProblemInfo.
constexpr uint16_t TextSpecialSymbol = 1507;
constexpr uint16_t TextNoExtraInformation = 1508;
// Set by CalcDraw when the frame yields no master at all, as distinct from a master that exists
// but has not been calculated.
constexpr uint8_t CalcErrorNoMasterElement = 10;
// Used both as the width when none is requested and as the lower limit of a requested one.
constexpr int32_t MinimumWidth = 20;

} // namespace TWDrawSymbolLogDetail

using namespace TWDrawSymbolLogDetail;

TWClass_DrawSymbolLog::TWClass_DrawSymbolLog() = default;
// Defined here because deleting GrfPics needs the complete picture list type, which the header
// merely declares.
TWClass_DrawSymbolLog::~TWClass_DrawSymbolLog() = default;

// Divides the column into a left and a right half by integer division. With xPos 100 and xWide 40,
// A and B are 20 and X1 is 100 + 20 - 10 = 110, the middle of the left half; adding A gives 130,
// the middle of the right half.
TWClass_DrawSymbolLog::TColumnGeometry TWClass_DrawSymbolLog::ColumnGeometry(int32_t xPos, int32_t xWide)
{
    TColumnGeometry geometry;
    geometry.B = xWide / 2;
    geometry.A = xWide / 2;
    geometry.X1 = xPos + xWide / 2 - xWide / 4;
    return geometry;
}

// Decides for a picture that already reaches the page. Bars and lines may continue over a page
// break, but a symbol would be repeated there. A symbol layer from 8 to 12 with pages 0 to 10 and
// 10 to 20 is refused on the first page and drawn on the second, because its bottom is 12.
bool TWClass_DrawSymbolLog::DrawnOnPage(const TSVO_SpecialPic& picture, double pageBeg, double pageEnd)
{
    // The first of the two marks decides for the whole picture; the second is not looked at.
    if (picture.Konsistenz[0].DrType != DrawTypeSymbol)
        return true;
    return pageBeg <= picture.LG && picture.LG <= pageEnd;
}

// The base class runs first, since Basic() is used without a null test once it has set up its own
// properties.
void TWClass_DrawSymbolLog::InitProperties()
{
    TWClass_GraphicElementar::InitProperties();
    InitBorlexClass<TWClass_SymbolLog>(PropSymbolLogParams, 2);
    Basic()->SetIdent(WLOT_DrawSymbolLog);
}

void TWClass_DrawSymbolLog::InitRuntimeFields()
{
    TWClass_GraphicElementar::InitRuntimeFields();
    TrcNumb = 0;
    GrfPics.reset();
}

// Releases the pictures before the base class ends its run-time state, the reverse of the order in
// InitRuntimeFields.
void TWClass_DrawSymbolLog::DoneRuntimeFields()
{
    GrfPics.reset();
    TWClass_GraphicElementar::DoneRuntimeFields();
}

// Sets the identity again on the existing basic parameters. Unlike in InitProperties, they may be
// absent here, hence the test.
void TWClass_DrawSymbolLog::CheckPropertyValues()
{
    TWClass_GraphicElementar::CheckPropertyValues();
    if (TWClass_GraphicBasic* basic = Basic())
        basic->SetIdent(WLOT_DrawSymbolLog);
}

// Gives the element and its parameter objects their help numbers. The data source and the line are
// reached through the symbol log parameters, so without these neither is touched, and each of them
// may be missing on its own.
void TWClass_DrawSymbolLog::AfterComplete()
{
    TWClass_GraphicElementar::AfterComplete();
    SetHelpClassID(1314);
    if (TWClass_GraphicBasic* basic = Basic())
        basic->SetHelpClassID(1316);
    if (TWClass_SymbolLog* parameters = SymbolLogParams()) {
        parameters->SetHelpClassID(1317);
        if (TWClass_SymbolLogDataSource* source = parameters->SymbolLogDataSource())
            source->SetHelpClassID(1312);
        if (TWClass_Line* line = parameters->LineType())
            line->SetHelpClassID(1319);
    }
}

QString TWClass_DrawSymbolLog::GetUserClassName() const
{
    const TWClass_GraphicBasic* basic = Basic();
    return basic && !basic->ElementName().isEmpty() ? basic->ElementName() : GetObjName();
}

QString TWClass_DrawSymbolLog::GetObjName() const
{
    return LocalizedString(TextSpecialSymbol);
}

// Resets the caller's info to its default state whatever clipboard class is asked for, so nothing
// from an earlier query remains in it.
void TWClass_DrawSymbolLog::GetClipboardInfo(const TW_MetaClass* /*clipboardClass*/,
                                             TTW_ClipboardInfo& info) const
{
    info = TTW_ClipboardInfo();
}

// Falls back to the element itself while there is no data source, so the tree gets a class to open
// on in either case.
TW_Borlex* TWClass_DrawSymbolLog::TreeViewUI_DefaultClass()
{
    TWClass_SymbolLogDataSource* source = DataSource();
    return source ? static_cast<TW_Borlex*>(source) : this;
}

// Clears the two vertical style bits and leaves the others as they are. The cast is needed because
// the bit operations yield an int.
void TWClass_DrawSymbolLog::CheckStyle()
{
    if (TWClass_GraphicBasic* basic = Basic())
        basic->SetStyle(static_cast<uint16_t>(basic->Style() & ~(StyleMoveV | StyleScaleV)));
}

TWClass_SymbolLog* TWClass_DrawSymbolLog::SymbolLogParams() const
{
    return ChildAs<TWClass_SymbolLog>(PropSymbolLogParams);
}

// Null when either the parameters or the source in them is missing; the callers that read from the
// source test for this.
TWClass_SymbolLogDataSource* TWClass_DrawSymbolLog::DataSource() const
{
    const TWClass_SymbolLog* parameters = SymbolLogParams();
    return parameters ? parameters->SymbolLogDataSource() : nullptr;
}

TWClass_LoadedBorlexObject* TWClass_DrawSymbolLog::DATA_GetObject() const
{
    return TWClass_GraphicElementar::DATA_GetObject(LogFrameObjectIndex(DataSource()));
}

void TWClass_DrawSymbolLog::MFrameGetUsedObjects(std::vector<int32_t>& objectNumbers)
{
    AddLogFrameObjectNumber(*this, DataSource(), objectNumbers);
}

// Builds the list locally and moves it to GrfPics as the last step. Each early return therefore
// leaves GrfPics empty, and HasPict is true just for a list that has been fully corrected.
void TWClass_DrawSymbolLog::CreateElementPictures()
{
    GrfPics.reset();
    const TWClass_SymbolLogDataSource* source = DataSource();
    const TWClass_LoadedBorlexObject* loaded = DATA_GetObject();
    TWClass_BorlexObject* object = loaded ? loaded->LoadedObject() : nullptr;
    if (!source || !object)
        return;
    // Two descriptions come from the same setting: this one selects the data for the calculation,
    // the other finds the table whose structure supplies the language.
    const QString tabDesc = GetFinalLogDataSourceDesc(source->DataSource());
    const TWClass_TableStructure* structure =
        object->TABLES_FindStructure(GetFinalLogDataTableDesc(source->DataSource()));
    if (!structure || !structure->Description())
        return;
    // Kept for later, as drawing and legend both need it to find the sign and symbol tables.
    TrcNumb = structure->Description()->Tab_Language();
    auto pictures = std::make_unique<TSVO_SpecialPics>();
    if (!object->LAYERS_CalcSpezialPictures(tabDesc, source->GroupCode(), source->UseComponentData(),
                                            *pictures))
        return;
    // The corrections change the pictures in place and build on each other: angle, then depth
    // factor, then elevation. They would add up if they were applied again to the same list, which
    // is why each call starts from newly calculated pictures.
    if (UseAngleInGraphic())
        for (TSVO_SpecialPic* picture : *pictures)
            picture->RecalcBoreholeAngle(GetAngleFactorFromFrame());
    if (UseDepthFactorInGraphic())
        for (TSVO_SpecialPic* picture : *pictures)
            picture->RecalcBoreholeAngle(GetDepthFactorFromFrame());
    // Shifts the object against the highest one of the frame. With a highest elevation of 120 and
    // an own elevation of 115, the pictures are recalculated by 5.
    double highest = 0;
    if (DATA_MFrameUseElevation(highest))
        for (TSVO_SpecialPic* picture : *pictures)
            picture->RecalcElevation(highest - loaded->Elevation());
    GrfPics = std::move(pictures);
}

// Turns the state of pictures and master into CalcOK and CalcError. Without pictures CalcOK stays
// false but CalcError stays at none, so an empty column is not counted as a calculation error.
void TWClass_DrawSymbolLog::CalcDraw(TWO_DeviceContext& calcDC)
{
    // Must come before the coordinates are recalculated, while the rectangle still describes the
    // old place on the screen.
    AddRectToUpdOld(ScreenRefreshRectangle);
    CalcOK = false;
    CalcError = CalcErrorNone;
    if (HasPict()) {
        const TWClass_GraphicElementar* master = CALC_GetMaster();
        if (!master)
            CalcError = CalcErrorNoMasterElement;
        else if (!master->CalcOK)
            CalcError = CalcErrorMasterNotCalculated;
        else
            CalcOK = true;
    }
    CalcWorldCoord();
    TWClass_GraphicElementar::CalcDraw(calcDC);
}

void TWClass_DrawSymbolLog::DrawToDevice(TWO_DeviceContext* drawDC, TWClass_GrfExpGroup* parentClass,
                                         const TWO_System& world, const TWL_DrawOptions& drawOpt)
{
    if (!INFO_GetScaleParams())
        return;
    // The depth range of the page belongs to the master; this column has none of its own.
    const TWClass_GraphicElementar* master = CALC_GetMaster();
    const TWClass_GraphicBasic* basic = Basic();
    const TWClass_SymbolLog* parameters = SymbolLogParams();
    if (master && CalcOK && GrfPics && basic && parameters && parameters->LineType()) {
        const TSGN_SgnReg* registry = SignRegistry();
        if (!registry)
            return;
        QString sgnTable;
        QString symTable;
        // Fills both table names from the translation type; they stay the same for all pictures of
        // this call.
        TranslationTypes().GetSignSymbTables(TrcNumb, sgnTable, symTable);
        const int32_t page = GetGraphActPage();
        const double pageBeg = master->GetPageBeg(page);
        const double pageEnd = master->GetPageEnd(page);
        const double outScale = GetOutScaleFromFrame();
        const TColumnGeometry geometry = ColumnGeometry(basic->XPos(), basic->XWide());
        // An export block is requested just for drawing into a group; otherwise the pointer stays
        // null and is passed on as such.
        auto* exportBlock = static_cast<TWClass_GrfExpGroup*>(
            parentClass ? CheckExportBlock(parentClass, QStringLiteral("SYMBOLLOG")) : nullptr);
        const bool bitmapFill = drawOpt.OutDest == WLDT_Screen;
        for (const TSVO_SpecialPic* picture : *GrfPics) {
            int32_t top = 0;
            int32_t bottom = 0;
            // False means that the picture has no part on this page. The call also supplies the
            // top and bottom in layout units, so it has to come before the drawing.
            if (!CalculateLayerY(pageBeg, pageEnd, picture->HG, picture->LG, outScale, top, bottom, false))
                continue;
            if (!DrawnOnPage(*picture, pageBeg, pageEnd))
                continue;
            registry->DrawKons(drawDC, exportBlock, *parameters->LineType(), sgnTable, symTable,
                               picture->Konsistenz, geometry.A, geometry.B, bottom, top, geometry.X1,
                               bitmapFill, QStringLiteral("SYMBOLLOG"), basic->Layer(), world);
        }
        return;
    }
    // Reached when there is nothing valid to draw. The coloured mark needs a device and an option
    // that asks for it, so a plain export gets none.
    if (!drawDC || !DrawOptionsNoData(drawOpt))
        return;
    const bool hasObject = DATA_GetObject() != nullptr;
    // An object that is shown in a section's object layer gets no mark.
    if (hasObject && ElementInSectionObjectLayer())
        return;
    // Colours as stored values: blue no object, red a failed master, magenta no pictures.
    DrawErrorFaks(*drawDC, world, !hasObject ? 0xFF0000 : (GrfPics ? 0x0000FF : 0xFF00FF));
}

// Draws the outline shown while the element is dragged. Corner 0 shifts the whole rectangle by byX
// and byY and has its own shape here; the other corners use the base class.
void TWClass_DrawSymbolLog::DrawFaks(TWO_DeviceContext& faksDC, TWL_FaxMode faxMode, const TWO_System& world,
                                     int32_t actCorner, int32_t byX, int32_t byY)
{
    if (actCorner != 0) {
        TWClass_GraphicElementar::DrawFaks(faksDC, faxMode, world, actCorner, byX, byY);
        return;
    }
    if (faxMode == fm_erase)
        return;
    const TWClass_GraphicBasic* basic = Basic();
    const int32_t high = basic ? basic->YWide() : 0;
    // Saturated sums keep a far drag at the integer limits instead of letting it overflow.
    const TWRect r{Ext_AddSaturated32(ExtR.Left, byX), Ext_AddSaturated32(ExtR.Top, byY),
                   Ext_AddSaturated32(ExtR.Right, byX), Ext_AddSaturated32(ExtR.Bottom, byY)};
    world.Line(faksDC, r.Left, r.Top, r.Right, r.Top);
    world.Line(faksDC, r.Left, r.Bottom, r.Right, r.Bottom);
    // The ellipse fills the middle third of the height: with a height of 90 it runs from 30 to 60
    // below the top edge.
    world.Ellipse(faksDC, r.Left, double(r.Top) + high / 3, r.Right, double(r.Top) + 2 * high / 3);
}

// A request of -1 stands for no request and gives 20, a request of 12 is raised to 20, and 35
// stays 35. The sizes are filled in even when the result is false.
bool TWClass_DrawSymbolLog::GetMinElWide(int32_t aUserWide, int32_t& objXWide, int32_t& objYBeg,
                                         int32_t& objYEnd)
{
    objXWide = std::max(aUserWide == -1 ? MinimumWidth : aUserWide, MinimumWidth);
    objYBeg = 0;
    objYEnd = 0;
    return HasPict();
}

// Starts with the problems of the frame objects and replaces them when an object is present but
// has produced no pictures.
void TWClass_DrawSymbolLog::GetProblemInfo(TWL_ProblemInfo& problemInfo) const
{
    GetProblemInfoFrameObjects(problemInfo);
    if (DATA_GetObject() && !CalcOK && !GrfPics) {
        problemInfo.TheProblem = TextNoExtraInformation;
        problemInfo.TheLoesung = 0;
    }
}

void TWClass_DrawSymbolLog::LEGEND_AddItems(uint32_t itemTypes, TWClass_LegendItems& destinationItems)
{
    const TWClass_SymbolLog* parameters = SymbolLogParams();
    const TWClass_SymbolLogDataSource* source = DataSource();
    // Every condition must hold before an item is added, including the switch in the data source
    // that lets this column appear in the legend.
    if (!(itemTypes & LegendItemTypeBit(legit_Consistency)) || !GrfPics || !parameters || !source ||
        !source->ShowInLegend() || !parameters->LineType())
        return;
    QString sgnTable;
    QString symTable;
    TranslationTypes().GetSignSymbTables(TrcNumb, sgnTable, symTable);
    for (const TSVO_SpecialPic* picture : *GrfPics)
        destinationItems.AddConsistencyLegendSymbol(picture->Konsistenz, sgnTable, *parameters->LineType());
}
