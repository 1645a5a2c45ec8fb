/*
 * Draws a column of samples beside a depth scale, as symbols with text or as table rows.
 * CreateElementPictures turns the loaded object and the sample settings into the list PRBPics and
 * keeps the outcome in CalcRes. PrepareCalculation can then widen the column to suit the label
 * texts. DrawToDevice passes a page to DrawProben, which works out a text layout with
 * CalculatePlace for a sample and then hands it to DrawSample. The two share layout members such
 * as InnerRight and ScreenTextBlockHigh, so the layout call must come directly before the drawing
 * of the same sample.
 */
#include "logs/elements/TW_DrawSamples.h"
#include "logs/elements/TLogSignTables.h"

#include "dictionaries/translation/TW_TranslationTypes.h"
#include "foundation/graphics/TW_Font.h"
#include "foundation/graphics/world/TWL_DrawOptions.h"
#include "foundation/graphics/world/TWO_DeviceContext.h"
#include "foundation/graphics/world/TWO_System.h"
#include "foundation/model/TTW_ClipboardInfo.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/groups/TW_GrfExpGroup.h"
#include "graphics/elements/layouts/TFlexPages.h"
#include "graphics/elements/legends/TW_LegendItem.h"
#include "graphics/elements/legends/TW_LegendItems.h"
#include "graphics/elements/lines/TW_Line.h"
#include "graphics/elements/signs/TSGN_SgnReg.h"
#include "graphics/elements/text/TWFontLineOutput.h"
#include "logdata/TSVO_SamplePics.h"
#include "logdata/TW_ScaleParams.h"
#include "logs/elements/TLogFrameObject.h"
#include "logs/elements/TLogPageOutput.h"
#include "logs/params/TW_SampleDrawType.h"
#include "logs/params/TW_SampleGraphic.h"
#include "logs/params/TW_SampleGraphicOptions.h"
#include "logs/params/TW_SampleSourceOptions.h"
#include "logs/params/TW_SampleTable.h"
#include "logs/params/TW_SampleText.h"
#include "logs/params/TW_SampleTextMacro.h"
#include "logs/params/TW_SampleTextOptions.h"
#include "logs/params/TW_Samples.h"
#include "logs/params/TW_TableSelection.h"
#include "measurementdata/TW_LoadedBorlexObject.h"
#include "objects/TW_BorlexObject.h"

#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <cmath>

BORLEX_CLASS_IMPL(TWClass_DrawSamples, TWClass_GraphicElementar)

namespace TWDrawSamplesDetail {

// Text ids, resolved through LocalizedString for names or handed out as ids in GetProblemInfo.
constexpr uint16_t TextSamples = 1069;
constexpr uint16_t TextMaster = 1082;
constexpr uint16_t TextNoBoundaries = 6227;
constexpr uint16_t TextEnterBoundaries = 6228;
constexpr uint16_t TextNoSamples = 1238;
constexpr uint16_t TextSampleTooLarge = 1237;
constexpr uint16_t TextOtherScale = 1188;
// Compared with the text type of the macro settings; other values make CreateElementPictures use
// the default translation of the object.
constexpr uint8_t TextTypeUser = 1;
// Compared with DrawType(); other values mean the column with symbols and ticks.
constexpr uint8_t DrawTypeTable = 1;

// Rounds to the nearest whole number, with halves going to the even neighbour in the default
// rounding mode, so 2.5 gives 2 and 3.5 gives 4. NaN and infinity give 0. The limit of 1e9 on both
// sides stays inside int32_t, where converting a larger double would be undefined.
int32_t RoundToUnits(double value)
{
    if (!std::isfinite(value))
        return 0;
    return static_cast<int32_t>(std::nearbyint(std::clamp(value, -1e9, 1e9)));
}

} // namespace TWDrawSamplesDetail

using namespace TWDrawSamplesDetail;

void TWClass_DrawSamples::InitProperties()
{
    TWClass_GraphicElementar::InitProperties();
    // The sample settings live in the child slot PropSampleParams; SampleParams() reads the same
    // slot, so the two must stay in step.
    InitBorlexClass<TWClass_Samples>(PropSampleParams, 2);
    Basic()->SetIdent(WLOT_DrawSamples);
}

void TWClass_DrawSamples::CheckPropertyValues()
{
    TWClass_GraphicElementar::CheckPropertyValues();
    // Sets the ident again in case the checked properties carry another one. Basic() may be null
    // here.
    if (TWClass_GraphicBasic* basic = Basic())
        basic->SetIdent(WLOT_DrawSamples);
}

// A name entered for the element wins; without a basic part or with an empty name, the general
// localized text is used.
QString TWClass_DrawSamples::GetUserClassName() const
{
    const TWClass_GraphicBasic* basic = Basic();
    return basic && !basic->ElementName().isEmpty() ? basic->ElementName() : LocalizedString(TextSamples);
}

QString TWClass_DrawSamples::GetObjName() const
{
    return IsMaster ? LocalizedString(TextSamples) + u' ' + LocalizedString(TextMaster)
                    : LocalizedString(TextSamples);
}

// Resets the info to its default state, whatever class is asked for, so nothing from the caller's
// earlier use remains in it.
void TWClass_DrawSamples::GetClipboardInfo(const TW_MetaClass* /*clipboardClass*/,
                                           TTW_ClipboardInfo& info) const
{
    info = TTW_ClipboardInfo();
}

// Prefers the scale parameters as the entry to select and falls back to this element when there
// are none.
TW_Borlex* TWClass_DrawSamples::TreeViewUI_DefaultClass()
{
    TWClass_ScaleParams* scale = INFO_GetScaleParams();
    return scale ? static_cast<TW_Borlex*>(scale) : this;
}

TWClass_Samples* TWClass_DrawSamples::SampleParams() const
{
    return ChildAs<TWClass_Samples>(PropSampleParams);
}

// Picks the object through the source options of the samples. With no settings, a null pointer
// goes to LogFrameObjectIndex, which then decides the index.
TWClass_LoadedBorlexObject* TWClass_DrawSamples::DATA_GetObject() const
{
    const TWClass_Samples* parameters = SampleParams();
    return TWClass_GraphicElementar::DATA_GetObject(LogFrameObjectIndex(parameters ? parameters->SampleSourceOptions() : nullptr));
}

void TWClass_DrawSamples::MFrameGetUsedObjects(std::vector<int32_t>& objectNumbers)
{
    const TWClass_Samples* parameters = SampleParams();
    // Uses the same source options as DATA_GetObject, so the reported object numbers follow the
    // object that is drawn.
    AddLogFrameObjectNumber(*this, parameters ? parameters->SampleSourceOptions() : nullptr, objectNumbers);
}

// Gathers the scattered settings into one plain value for the TSampleColumnGeometry functions.
// Parts that are missing leave the defaults of TSampleColumnShape in place. It is built anew on
// each call, so a width changed by PrepareCalculation shows up in the next call.
TSampleColumnShape TWClass_DrawSamples::Shape() const
{
    TSampleColumnShape shape;
    const TWClass_GraphicBasic* basic = Basic();
    const TWClass_Samples* parameters = SampleParams();
    if (basic) {
        shape.XPos = basic->XPos();
        shape.XWide = basic->XWide();
    }
    const TWClass_SampleDrawType* drawType = parameters ? parameters->SampleDrawType() : nullptr;
    if (drawType) {
        shape.TableMode = drawType->DrawType() == DrawTypeTable;
        const TWClass_SampleGraphicOptions* options = drawType->SampleGraphicOptions();
        if (const TWClass_SampleGraphic* graphic = options ? options->SampleGraphic() : nullptr) {
            shape.RectangleWidth = graphic->RectangleWidth();
            shape.RectangleHeight = graphic->RectangleHeight();
            shape.UseIntervallHeight = graphic->UseIntervallHeight();
            // The stored number is checked before the cast, so that a value without a matching
            // position, such as 3, becomes the centre position.
            shape.SymbolPosition = graphic->SymbolPosition() <= 2
                                       ? static_cast<TSampleSymbolPosition>(graphic->SymbolPosition())
                                       : TSampleSymbolPosition::dsmpsp_center;
        }
    }
    const TWClass_SampleText* text = parameters ? parameters->SampleText() : nullptr;
    // Text counts as switched on when the text settings or their options are missing; only an
    // existing option can turn it off.
    shape.DrawData = !text || !text->SampleTextOptions() || text->SampleTextOptions()->DrawData();
    return shape;
}

// Gives an empty string without a list or for an index outside it, which CalculatePlace treats as
// a sample with no text.
QString TWClass_DrawSamples::GetPRBTxt(int32_t index) const
{
    return PRBPics && index >= 0 && index < PRBPics->Count() ? PRBPics->At(index)->LabelText : QString();
}

int32_t TWClass_DrawSamples::PictCount() const
{
    return PRBPics ? static_cast<int32_t>(PRBPics->Count()) : 0;
}

double TWClass_DrawSamples::PictLG(int32_t nr) const
{
    return PRBPics && nr >= 0 && nr < PRBPics->Count() ? PRBPics->At(nr)->LG : 0;
}

// Index 0 is answered from the scale and not from the stored sample: with a fixed range starting
// at 5 and a first sample starting at 7, the result is 5. With automatic range or no scale it is
// 0. Later indexes give the sample's own HG, or 0 outside the list.
double TWClass_DrawSamples::PictHG(int32_t nr) const
{
    if (nr == 0) {
        // The first page starts at the top of the range.
        const TWClass_ScaleParams* scale = INFO_GetScaleParams();
        return !scale || scale->AutoRange() ? 0 : scale->RangeFinalFrom();
    }
    return PRBPics && nr > 0 && nr < PRBPics->Count() ? PRBPics->At(nr)->HG : 0;
}

// Takes LG of the last entry and does not search for the largest one, so it is the greatest depth
// only while the list is ordered by depth.
double TWClass_DrawSamples::GetMaxTiefe() const
{
    return PRBPics && PRBPics->Count() > 0 ? PRBPics->At(PRBPics->Count() - 1)->LG : 0;
}

// Both results are set to 0 first, so they are defined even when no list exists.
void TWClass_DrawSamples::GetSumAndMae(double& sumM, double& maecht) const
{
    sumM = 0;
    maecht = 0;
    if (PRBPics)
        TSampleColumnGeometry::GetSumAndMae(*PRBPics, sumM, maecht);
}

// Settles which driver numbers select the signs and the texts. A setting of 0 means "as the
// object": with an object number of 4, a setting of 0 gives 4 and a setting of 2 gives 2. Without
// a loaded object, 1 stands in for the object's number. CreateElementPictures needs the results
// for its request, and DrawSample and LEGEND_AddItems use SignTRC to find the symbol tables.
void TWClass_DrawSamples::GetCalculateParams()
{
    const TWClass_Samples* parameters = SampleParams();
    const TWClass_LoadedBorlexObject* loaded = DATA_GetObject();
    const TWClass_BorlexObject* object = loaded ? loaded->LoadedObject() : nullptr;
    const TWClass_SampleDrawType* drawType = parameters ? parameters->SampleDrawType() : nullptr;
    const TWClass_SampleGraphicOptions* options = drawType ? drawType->SampleGraphicOptions() : nullptr;
    const TWClass_SampleGraphic* graphic = options ? options->SampleGraphic() : nullptr;
    const TWClass_SampleText* text = parameters ? parameters->SampleText() : nullptr;
    const uint8_t own = object ? static_cast<uint8_t>(object->TRC_GetPRBDrvNumb()) : 1;
    SignTRC = graphic && graphic->SampleTRC() != 0 ? graphic->SampleTRC() : own;
    TextTRC = text && text->SampleTextOptions() && text->SampleTextOptions()->TextTRC() != 0
                  ? text->SampleTextOptions()->TextTRC()
                  : own;
}

// Drops the list but leaves CalcRes as it was. Afterwards the access methods give 0 or empty
// texts, apart from PictHG(0), which can still give the start of the range.
void TWClass_DrawSamples::ClearElementPictures()
{
    PRBPics.reset();
}

QString TWClass_DrawSamples::GetDefaultTextMacro() const
{
    const TWClass_LoadedBorlexObject* loaded = DATA_GetObject();
    const TWClass_BorlexObject* object = loaded ? loaded->LoadedObject() : nullptr;
    return object ? object->SAMPLES_CreateDefaultTranslation() : QString();
}

// Rebuilds the list from the source fields, the selection and the depth range. The old list goes
// first, so that after a failure no outdated samples can be drawn.
void TWClass_DrawSamples::CreateElementPictures()
{
    PRBPics.reset();
    // Stays at -2 when a needed part is missing and the method returns early; GetProblemInfo turns
    // this value into the message about boundaries.
    CalcRes = -2;
    const TWClass_Samples* parameters = SampleParams();
    const TWClass_ScaleParams* scale = INFO_GetScaleParams();
    const TWClass_LoadedBorlexObject* loaded = DATA_GetObject();
    TWClass_BorlexObject* object = loaded ? loaded->LoadedObject() : nullptr;
    if (!parameters || !scale || !object || !parameters->SampleSourceOptions())
        return;
    // Must run before the request is filled, because SignTRC and TextTRC are copied into it below.
    GetCalculateParams();
    const TWClass_SampleSourceOptions& source = *parameters->SampleSourceOptions();
    const TWClass_SampleTextMacro* macro =
        parameters->SampleText() ? parameters->SampleText()->SampleTextMacro() : nullptr;
    const TWClass_SampleDrawType* drawType = parameters->SampleDrawType();
    const TWClass_SampleGraphicOptions* options = drawType ? drawType->SampleGraphicOptions() : nullptr;
    const TWClass_SampleGraphic* graphic = options ? options->SampleGraphic() : nullptr;
    TWClass_BorlexObject::TSamplePicturesRequest request;
    request.ATRCDrv = SignTRC;
    request.TRCTx = TextTRC;
    request.SampleEndField = source.SampleEndField();
    request.SampleBegField = source.SampleBeginField();
    request.OptionalSelection = source.Selection() ? source.Selection()->Expression() : QString();
    request.PBArtenAsExcl = source.ProbenartenExl();
    request.PBArtenField = source.ProbenartenField();
    request.PBArten = source.Probenarten();
    // The stored macro counts only when its type is the user type; otherwise the object supplies
    // its default, the same text that GetDefaultTextMacro returns.
    request.Macro = macro && macro->TextType() == TextTypeUser ? macro->TextMacro()
                                                               : object->SAMPLES_CreateDefaultTranslation();
    request.SymbolField = graphic ? graphic->SymbolField() : QString();
    request.Auto = scale->AutoRange();
    request.Angle = scale->AngleFactor;
    request.Bis = scale->RangeFinalTo();
    request.Von = scale->RangeFinalFrom();
    // The samples are collected in a local list and handed to PRBPics at the very end, so members
    // never see a list that is half converted.
    auto pictures = std::make_unique<TSVO_SamplePics>();
    CalcRes = object->SAMPLES_CalculatePictures(request, *pictures);
    // Any result other than 0 leaves PRBPics empty, and CalcRes keeps the reason for
    // GetProblemInfo.
    if (CalcRes != 0)
        return;
    // The angle and depth factors are applied one after the other to the same list, so both take
    // effect when both are switched on. The elevation step follows and therefore works on depths
    // that are already scaled.
    if (UseAngleInGraphic())
        pictures->RecalcBoreholeAngle(GetAngleFactorFromFrame());
    if (UseDepthFactorInGraphic())
        pictures->RecalcBoreholeAngle(GetDepthFactorFromFrame());
    double highest = 0;
    // The list receives the difference between the highest elevation and that of this object: 120
    // against 115 passes 5. The pointer loaded cannot be null here, since object was obtained
    // through it.
    if (DATA_MFrameUseElevation(highest))
        pictures->RecalcElevation(highest - loaded->Elevation());
    PRBPics = std::move(pictures);
}

// Widens the column for the longest label line when automatic width is on. It only ever enlarges
// the width, so a wide column stays wide after its texts get shorter. It returns CalcErrorNone on
// every path.
uint8_t TWClass_DrawSamples::PrepareCalculation(const TWO_System& world)
{
    GetCalculateParams();
    CorrectBasePX(world);
    TWClass_GraphicBasic* basic = Basic();
    const TWClass_Samples* parameters = SampleParams();
    const TWClass_SampleDrawType* drawType = parameters ? parameters->SampleDrawType() : nullptr;
    if (!basic || !drawType || !drawType->AutoXWide())
        return CalcErrorNone;
    const TSampleColumnShape shape = Shape();
    InnerRight = TSampleColumnGeometry::InnerRight(shape);
    int32_t widest = 0;
    const TWClass_Font* font = parameters->SampleText() ? parameters->SampleText()->Schriftart() : nullptr;
    // Without switched-on text, a font or a list, widest stays 0 and the needed width comes from
    // the fixed parts alone.
    if (shape.DrawData && font && PRBPics) {
        for (const TSVO_SamplePic* picture : *PRBPics) {
            for (const QString& line :
                 picture->LabelText.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")))) {
                if (line.isEmpty())
                    continue;
                int32_t high = 0;
                int32_t wide = 0;
                font->GetTextExtend(&world, line, high, wide);
                widest = std::max(widest, wide);
            }
        }
    }
    // The 40 covers the 20 units by which DrawSample indents the text plus another 20. With a
    // widest line of 200 and InnerRight at 100, a symbol column needs 340 and a table, which has
    // no symbol part, needs 240.
    const int32_t needed = widest + (shape.TableMode ? 40 : InnerRight + 40);
    if (needed > basic->XWide())
        basic->SetXWide(needed);
    return CalcErrorNone;
}

// Computes the text layout of one sample and tells whether the text fits the available width. The
// results beyond the text itself are left in members, which the next call overwrites. Without
// scale parameters it returns true with an empty text and leaves those members untouched.
bool TWClass_DrawSamples::CalculatePlace(TWO_DeviceContext& calcDC, const TWO_System& world, int32_t pictNr,
                                         double pictHigh, QString& theText)
{
    theText.clear();
    if (!INFO_GetScaleParams())
        return true;
    ScreenTextBlockHigh = 0;
    RealMLineTextXWide = 0;
    const TSampleColumnShape shape = Shape();
    InnerRight = TSampleColumnGeometry::InnerRight(shape);
    const int32_t wideForText = TSampleColumnGeometry::WideForText(shape);
    const TWClass_Samples* parameters = SampleParams();
    const TWClass_SampleText* text = parameters ? parameters->SampleText() : nullptr;
    TWClass_Font* font = text ? text->Schriftart() : nullptr;
    if (shape.DrawData) {
        theText = GetPRBTxt(pictNr);
        if (!theText.isEmpty() && font) {
            const TWO_FontFacePtr face = font->SelectFont(&world, calcDC, false, false);
            // Wrapping works in device units, so the world width is converted first. The lower
            // limit of 1 keeps a narrow column from passing a zero or negative width. If no font
            // face is available, the text is measured as one unwrapped entry.
            const QStringList lines =
                face ? TWClass_Font::WrapLines(*face, theText, std::max(world.ConWS(wideForText), 1))
                     : QStringList{theText};
            font->ReleaseFont(calcDC);
            for (const QString& line : lines) {
                int32_t high = 0;
                int32_t wide = 0;
                // An empty line is measured as a space, so blank lines within a text still add to
                // the height of the block.
                font->GetTextExtend(&world, line.isEmpty() ? QStringLiteral(" ") : line, high, wide);
                ScreenTextBlockHigh += high;
                RealMLineTextXWide = std::max(RealMLineTextXWide, wide);
            }
        }
    }
    // Even after wrapping a line can be too wide, for instance when a single word is longer than
    // the column; then the result is false.
    const bool fits = wideForText >= RealMLineTextXWide;
    // Dividing by the output scale turns a depth into world units: 2 at a scale of 0.01 gives 200.
    // Should the scale be 0, the division gives infinity or NaN, and RoundToUnits makes 0 of it.
    const int32_t net = TSampleColumnGeometry::NetHeight(shape, ScreenTextBlockHigh,
                                                         RoundToUnits(pictHigh / GetOutScaleFromFrame()));
    const TWClass_SampleTextOptions* options = text ? text->SampleTextOptions() : nullptr;
    int32_t top = 0;
    // Alignment comes last because it needs the net height and the height of the text block.
    // Without text options, 3 is used as alignment. The value returned in top is not used further.
    CheckTextAlign(options ? options->TextAlignTRC() : 3, true, net, ScreenTextBlockHigh, top);
    return fits;
}

void TWClass_DrawSamples::CalcDraw(TWO_DeviceContext& calcDC)
{
    DoCalculation(calcDC, false);
    TWClass_GraphicElementar::CalcDraw(calcDC);
}

// Draws the samples when a valid calculation exists, and otherwise a placeholder if the options
// ask for one.
void TWClass_DrawSamples::DrawToDevice(TWO_DeviceContext* drawDC, TWClass_GrfExpGroup* parentClass,
                                       const TWO_System& world, const TWL_DrawOptions& drawOpt)
{
    if (!drawDC)
        return;
    const int32_t page = GetGraphActPage();
    if (CalcOK && PRBPics && INFO_GetScaleParams()) {
        if (DRAW_IsOnPage(page))
            DrawProben(
                *drawDC,
                static_cast<TWClass_GrfExpGroup*>(CheckExportBlock(parentClass, Basic()->ElementName())),
                world, page, drawOpt.OutDest == WLDT_Screen);
        // Returns even if the element is not on this page, so a page without it does not show the
        // placeholder for missing data.
        return;
    }
    if (!DrawOptionsNoData(drawOpt))
        return;
    const bool hasObject = DATA_GetObject() != nullptr;
    // An object without samples shows no placeholder in the object layer of a section.
    if (hasObject && !PRBPics && ElementInSectionObjectLayer())
        return;
    // The colour tells the cases apart: 0xFF0000 for no object, 0x0000FF for samples that exist
    // but cannot be drawn, and 0xFF00FF for an object without samples.
    DrawErrorFaks(*drawDC, world, !hasObject ? 0xFF0000 : (PRBPics ? 0x0000FF : 0xFF00FF));
}

// Walks through the samples of one page and lays out and draws them one at a time.
// ScreenActTextBegin starts at the top of the element for the page.
void TWClass_DrawSamples::DrawProben(TWO_DeviceContext& dc, TWClass_GrfExpGroup* io, const TWO_System& world,
                                     int32_t page, bool screen)
{
    const TWClass_ScaleParams* scale = INFO_GetScaleParams();
    const TWClass_GraphicBasic* basic = Basic();
    const TWClass_Samples* parameters = SampleParams();
    if (!scale || !basic || !parameters || !PRBPics)
        return;
    const TSampleColumnShape shape = Shape();
    const double outScale = GetOutScaleFromFrame();
    const double pageBeg = GetPageBeg(page);
    const double pageEnd = GetPageEnd(page);
    const TWClass_SampleText* text = parameters->SampleText();
    const bool overlap = text && text->SampleTextOptions() && text->SampleTextOptions()->AllowOverlapping();
    ScreenActTextBegin = basic->YPos();
    int32_t first = 0;
    int32_t last = static_cast<int32_t>(PRBPics->Count()) - 1;
    // Only a master without user-defined or automatic breaks takes its samples from the flexible
    // pages. In the other cases the whole list is walked and samples off the page are skipped.
    const bool pagedAsMaster = IsMaster && !scale->UserBreak() && !scale->AutoBreak();
    if (pagedAsMaster) {
        const TFlexPages* pages = CALC_GetFlexPages();
        if (!pages)
            return;
        first = pages->BeginPic(page);
        last = pages->EndPic(page);
    }
    // The page limits are checked against the list, so a negative start or an end beyond the last
    // sample does no harm. An empty list gives last = -1 and the loop does not run.
    for (int32_t i = std::max(first, 0); i <= last && i < PRBPics->Count(); ++i) {
        const TSVO_SamplePic* sample = PRBPics->At(i);
        int32_t t = 0;
        int32_t b = 0;
        // Supplies t and b, the upper and lower edge of the layer in drawing units; a sample for
        // which it returns false is skipped.
        if (!CalculateLayerY(pageBeg, pageEnd, sample->HG, sample->LG, outScale, t, b, true))
            continue;
        double pictHigh = sample->LG - sample->HG;
        if (!pagedAsMaster) {
            if (!TSampleColumnGeometry::IsOnPage(shape, sample->HG, sample->LG, pageBeg, pageEnd))
                continue;
            // Only the part on this page counts as height for the text: a sample from 8 to 14 on a
            // page from 0 to 10 has 2 left. On flexible pages the full height of 6 is kept.
            pictHigh = std::min(sample->LG, pageEnd) - std::max(sample->HG, pageBeg);
        }
        QString sampleText;
        CalculatePlace(dc, world, i, pictHigh, sampleText);
        // Must follow CalculatePlace, which supplies the block height. A block reaching below the
        // layer is moved up to end at its lower edge: with b = 500, a top of 450 and a height of
        // 80, the top becomes 420.
        if (overlap) {
            ScreenActTextBegin = b;
            if (b < AlignedTextBlockTop + ScreenTextBlockHigh)
                AlignedTextBlockTop = b - ScreenTextBlockHigh;
        }
        DrawSample(dc, io, world, *sample, sampleText, t, b, screen);
    }
}

// Draws one sample from the layout that CalculatePlace left in the members. The settings pointer
// is used unchecked here, since DrawProben has already returned if it is null. Graphic options are
// required in table mode too; without them nothing is drawn.
void TWClass_DrawSamples::DrawSample(TWO_DeviceContext& dc, TWClass_GrfExpGroup* io, const TWO_System& world,
                                     const TSVO_SamplePic& sample, const QString& text, int32_t t, int32_t b,
                                     bool screen)
{
    const TWClass_GraphicBasic* basic = Basic();
    const TWClass_Samples* parameters = SampleParams();
    const TWClass_SampleDrawType* drawType = parameters->SampleDrawType();
    const TWClass_SampleGraphicOptions* options = drawType ? drawType->SampleGraphicOptions() : nullptr;
    const TWClass_SampleGraphic* graphic = options ? options->SampleGraphic() : nullptr;
    if (!basic || !options || !graphic)
        return;
    const uint8_t layer = basic->Layer();
    const int32_t c = ScreenActTextBegin;
    // On screen, a row starting below the element is skipped; on other outputs it is still drawn.
    if (screen && c > basic->YPos() + basic->YWide())
        return;
    const TSampleColumnShape shape = Shape();
    const int32_t x = shape.XPos;
    const int32_t right = x + shape.XWide;
    const int32_t y = TSampleColumnGeometry::RowLine(c, b);
    if (!shape.TableMode) {
        TWRect box;
        // Box both computes the rectangle and tells whether there is one to draw, so it has to be
        // evaluated before box is used.
        if (TSampleColumnGeometry::Box(shape, sample.DrawType, c, t, b, box) && options->SymbolLine()) {
            if (const TSGN_SgnReg* registry = SignRegistry()) {
                QString sgnTable;
                QString symTable;
                LogSignSymbolTables(SignTRC, sgnTable, symTable);
                registry->DrawSample(&dc, io, graphic->DrawColors(), symTable, sgnTable, box,
                                     *options->SymbolLine(), sample, screen, layer, world);
            }
        }
        // Marks the layer with a bar 4 units wide near the right edge, in the colour of the bottom
        // tick. The short lines at its upper and lower end need the tick option as well.
        if (graphic->DrawIntervall() && options->BottomTick()) {
            TLogPageOutput::SolidRectangle(&dc, io, world, layer,
                                           static_cast<uint32_t>(options->BottomTick()->Color()), nullptr,
                                           right - 24, t, right - 20, b);
            if (graphic->DrawTicks() && options->DepthTick()) {
                options->DepthTick()->DrawWorld(&dc, io, world, layer, right - 24, t, right, t);
                options->DepthTick()->DrawWorld(&dc, io, world, layer, right - 24, b, right, b);
            }
        }
    }
    const TWClass_SampleText* sampleText = parameters->SampleText();
    TWClass_Font* font = sampleText ? sampleText->Schriftart() : nullptr;
    if (shape.DrawData && !text.isEmpty() && font) {
        const int32_t textX = shape.TableMode ? x + 20 : x + InnerRight + 20;
        font->SelectFont(&world, dc, false, false);
        dc.SetTextAlign(0);
        // The area is converted to device units, while the layout members hold world units. It
        // uses the width from WideForText, the same one CalculatePlace wrapped to, so the lines
        // break as they were measured.
        TWRect area{world.ConWX(textX), world.ConWY(AlignedTextBlockTop),
                    world.ConWX(textX + TSampleColumnGeometry::WideForText(shape)),
                    world.ConWY(AlignedTextBlockTop + ScreenTextBlockHigh)};
        int32_t start = 0;
        ::DrawMultiLineText(*font, dc, world, start, nullptr, 1, 1, 0, 0, TWClass_Font::NoMaxLines, false,
                            area, TWRect{}, text, layer, io);
        font->ReleaseFont(dc);
    }
    if (shape.TableMode) {
        const TWClass_SampleTable* table = drawType->SampleTable();
        if (!table)
            return;
        if (const TWClass_Line* boundaries = table->Boundaries()) {
            // The row line at y leaves 20 units free on both sides for the ticks below, while the
            // line at the top of the text block spans the full width.
            boundaries->DrawWorld(&dc, io, world, layer, x + 20, y, right - 20, y);
            boundaries->DrawWorld(&dc, io, world, layer, x, AlignedTextBlockTop, right, AlignedTextBlockTop);
        }
        if (const TWClass_Line* ticks = table->Ticks()) {
            // These lines link the true depth b at the outer edge with the row line y, which may
            // lie elsewhere. With x = 100 the left one runs through (100, b), (110, b) and (120,
            // y), exactly where the boundary begins; the right one mirrors it.
            ticks->DrawWorldAnstrich(&dc, io, world, layer, 3, x, b, x + 10, b, x + 20, y, 0, 0);
            ticks->DrawWorldAnstrich(&dc, io, world, layer, 3, right - 20, y, right - 10, b, right, b, 0, 0);
        }
        if (const TWClass_Line* sides = table->Sides()) {
            sides->DrawWorld(&dc, io, world, layer, x, AlignedTextBlockTop, x, b);
            sides->DrawWorld(&dc, io, world, layer, right, AlignedTextBlockTop, right, b);
        }
        // The ticks that follow belong to the symbol column, so a table ends here.
        return;
    }
    if (graphic->DrawTicks()) {
        if (options->BottomTick())
            options->BottomTick()->DrawWorld(&dc, io, world, layer, x + InnerRight, y, right - 20, y);
        if (options->DepthTick()) {
            const std::array<QPoint, 3> tick = TSampleColumnGeometry::DepthTick(shape, c, b);
            options->DepthTick()->DrawWorldAnstrich(&dc, io, world, layer, 3, tick[0].x(), tick[0].y(),
                                                    tick[1].x(), tick[1].y(), tick[2].x(), tick[2].y(), 0, 0);
        }
    }
}

// Reports a minimum width and the depth range. A user width of -1 means none was given and yields
// 200; other values are raised to at least 100, so 50 becomes 100. Without samples the result is
// false, although the width is already set.
bool TWClass_DrawSamples::GetMinElWide(int32_t aUserWide, int32_t& objXWide, int32_t& objYBeg,
                                       int32_t& objYEnd)
{
    objXWide = 0;
    objYBeg = 0;
    objYEnd = 0;
    const TWClass_ScaleParams* scale = INFO_GetScaleParams();
    if (!scale)
        return false;
    objXWide = std::max(aUserWide == -1 ? 200 : aUserWide, 100);
    if (!PRBPics)
        return false;
    // An automatic range begins at 0 and ends at the last sample, so 12.6 gives 13.
    if (scale->AutoRange()) {
        objYEnd = RoundToUnits(GetMaxTiefe());
    } else {
        objYBeg = RoundToUnits(scale->RangeFrom());
        objYEnd = RoundToUnits(scale->RangeTo());
    }
    return true;
}

// Explains a failed calculation, and only when an object exists. The branches read the traces of
// CreateElementPictures: -2 for missing requirements, -1 for no samples. If a list exists, the
// failure came later, and a range that does not fit leads to the advice to use another scale.
// Other results add no text of their own.
void TWClass_DrawSamples::GetProblemInfo(TWL_ProblemInfo& problemInfo) const
{
    GetProblemInfoFrameObjects(problemInfo);
    if (!DATA_GetObject() || CalcOK)
        return;
    if (!PRBPics && CalcRes == -2) {
        problemInfo.TheProblem = TextNoBoundaries;
        problemInfo.TheLoesung = TextEnterBoundaries;
    } else if (!PRBPics && CalcRes == -1) {
        problemInfo.TheProblem = TextNoSamples;
        problemInfo.TheLoesung = 0;
    } else if (PRBPics && CalcError == CalcErrorRangeDoesNotFit) {
        problemInfo.TheProblem = TextSampleTooLarge;
        problemInfo.TheLoesung = TextOtherScale;
    }
}

// Adds the samples' symbols if the caller asks for this item type and the settings allow it.
// SignTRC comes from the last GetCalculateParams call, so the legend looks up the same symbol
// tables as DrawSample.
void TWClass_DrawSamples::LEGEND_AddItems(uint32_t itemTypes, TWClass_LegendItems& destinationItems)
{
    const TWClass_Samples* parameters = SampleParams();
    const TWClass_SampleDrawType* drawType = parameters ? parameters->SampleDrawType() : nullptr;
    const TWClass_SampleGraphicOptions* options = drawType ? drawType->SampleGraphicOptions() : nullptr;
    const TWClass_SampleGraphic* graphic = options ? options->SampleGraphic() : nullptr;
    // A graphic that is not null implies that options is not null, so options needs no check of
    // its own before SymbolLine is read.
    if (!(itemTypes & LegendItemTypeBit(legit_Samples)) || !PRBPics || !graphic || !graphic->ShowInLegend() ||
        !options->SymbolLine())
        return;
    QString sgnTable;
    QString symTable;
    LogSignSymbolTables(SignTRC, sgnTable, symTable);
    for (const TSVO_SamplePic* picture : *PRBPics)
        destinationItems.AddSampleLegendSymbol(*picture, sgnTable, symTable, *options->SymbolLine());
}
