/*
 * Rebuilds a legacy graphic, or a layout list made of such graphics, in the current document
 * classes. ConvertDocument takes layers, page, elements, section and attribute definitions in
 * turn; each element is looked up by its kind number in KindTable, whose maker appends the current
 * element and fills it. Groups, frames and embedded graphics lead back into the same path by
 * recursion. A separate walk over the legacy tree collects the names of parts that cannot be
 * converted: a graphic records them and is converted all the same, a layout list is refused.
 */
#include "import/legacy/convert/TLegacyGraphicConverter.h"

#include "charts/element/TW_DrawWDChart.h"
#include "database/schema/TW_ProjectList.h"
#include "database/schema/TW_ProjectParams.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/graphics/TSJPGImage.h"
#include "foundation/graphics/TSMetafile.h"
#include "foundation/graphics/TW_Font.h"
#include "foundation/model/TBorlexStream.h"
#include "foundation/model/TW_IDList.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Format.h"
#include "foundation/util/W3_TC.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/document/TW_GraphicAttributes.h"
#include "graphics/documents/document/TW_GraphicLayers.h"
#include "graphics/documents/document/TW_Layers.h"
#include "graphics/documents/document/TW_SObjectFrame.h"
#include "graphics/documents/document/TW_SObjectFrameParams.h"
#include "graphics/documents/layoutlists/TW_LayoutList.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/base/TW_GraphicElementAttributes.h"
#include "graphics/elements/base/TW_GraphicElementar.h"
#include "graphics/elements/groups/TW_GraphicGroup.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphics/elements/groups/TW_GraphicPage.h"
#include "graphics/elements/groups/TW_Layer.h"
#include "graphics/elements/groups/TW_PageParams.h"
#include "graphics/elements/groups/TW_ProjectionParams.h"
#include "graphics/elements/groups/TW_ProjectionUnit.h"
#include "graphics/elements/groups/TW_ProjectionUnits.h"
#include "graphics/elements/layouts/TW_LayoutCollection.h"
#include "graphics/elements/layouts/TW_LayoutGroup.h"
#include "graphics/elements/layouts/TW_LayoutGroups.h"
#include "graphics/elements/layouts/TW_LayoutListPicture.h"
#include "graphics/elements/layouts/TW_LayoutListPictures.h"
#include "graphics/elements/layouts/TW_LayoutReport.h"
#include "graphics/elements/layouts/TW_LayoutReports.h"
#include "graphics/elements/lines/TW_DrawLine.h"
#include "graphics/elements/lines/TW_DrawPolyLine.h"
#include "graphics/elements/lines/TW_Line.h"
#include "graphics/elements/lines/TW_PolyPoints.h"
#include "graphics/elements/pictures/TW_DrawPicture.h"
#include "graphics/elements/pictures/TW_Picture.h"
#include "graphics/elements/pictures/TW_PictureDataSource.h"
#include "graphics/elements/pictures/TW_PictureDrawOptions.h"
#include "graphics/elements/shapes/TW_DrawCircle.h"
#include "graphics/elements/shapes/TW_DrawEllipse.h"
#include "graphics/elements/shapes/TW_DrawRectangle.h"
#include "graphics/elements/shapes/TW_SignOutLine.h"
#include "graphics/elements/symbols/TW_DataSeqSymbol.h"
#include "graphics/elements/symbols/TW_DrawSymbol.h"
#include "graphics/elements/symbols/TW_GraphicSign.h"
#include "graphics/elements/symbols/TW_GraphicSymbol.h"
#include "graphics/elements/symbols/TW_MergedSign.h"
#include "graphics/elements/symbols/TW_SignColors.h"
#include "graphics/elements/symbols/TW_SingleSign.h"
#include "graphics/elements/text/TW_DrawText.h"
#include "graphics/elements/text/TW_TextOut.h"
#include "graphics/elements/text/TW_TextParams.h"
#include "import/legacy/TLegacyGraphics.h"
#include "import/legacy/TLegacyLogElements.h"
#include "import/legacy/TLegacyMeasurements.h"
#include "import/legacy/TLegacyObjectTypes.h"
#include "import/legacy/TLegacyRead.h"
#include "import/legacy/TLegacyScenes.h"
#include "import/legacy/convert/TLegacyChartConverter.h"
#include "import/legacy/convert/TLegacyDrawingConverter.h"
#include "import/legacy/convert/TLegacyLocationObjectConverter.h"
#include "import/legacy/convert/TLegacyObjectTypeConverter.h"
#include "import/legacy/convert/TLegacyQueryConverter.h"
#include "import/legacy/convert/TLegacySceneConverter.h"
#include "logdata/TSVO_SpecialPics.h"
#include "logdata/TW_ScaleParams.h"
#include "logs/elements/TW_DrawDataSequence.h"
#include "logs/elements/TW_DrawDepthScale.h"
#include "logs/elements/TW_DrawGWater.h"
#include "logs/elements/TW_DrawLog.h"
#include "logs/elements/TW_DrawSamples.h"
#include "logs/elements/TW_DrawSymbolLog.h"
#include "logs/elements/TW_DrawVarPicture.h"
#include "logs/elements/TW_DrawVarText.h"
#include "logs/elements/TW_DrawWell.h"
#include "logs/params/TW_Axis.h"
#include "logs/params/TW_AxisGraphic.h"
#include "logs/params/TW_DataSeq.h"
#include "logs/params/TW_DataSeqCaption.h"
#include "logs/params/TW_DataSeqCurve.h"
#include "logs/params/TW_DataSeqGraphic.h"
#include "logs/params/TW_DataSeqGrid.h"
#include "logs/params/TW_DataSeqGridLines.h"
#include "logs/params/TW_DataSeqLayout.h"
#include "logs/params/TW_DataSeqLink.h"
#include "logs/params/TW_DataSeqParam.h"
#include "logs/params/TW_DataSeqPeakValues.h"
#include "logs/params/TW_DataSeqSerie.h"
#include "logs/params/TW_DataSeqSeries.h"
#include "logs/params/TW_DataSeqTable.h"
#include "logs/params/TW_DepthAxis.h"
#include "logs/params/TW_DepthAxisParams.h"
#include "logs/params/TW_DepthAxisText.h"
#include "logs/params/TW_DepthScale.h"
#include "logs/params/TW_DepthScaleAxis.h"
#include "logs/params/TW_DepthScaleGraphic.h"
#include "logs/params/TW_DepthScaleText.h"
#include "logs/params/TW_GWater.h"
#include "logs/params/TW_GWaterGraphicOptions.h"
#include "logs/params/TW_GWaterSource.h"
#include "logs/params/TW_GWaterTextOptions.h"
#include "logs/params/TW_LayerBorders.h"
#include "logs/params/TW_LayerSign.h"
#include "logs/params/TW_LayerSignLevel.h"
#include "logs/params/TW_Log.h"
#include "logs/params/TW_LogBorhole.h"
#include "logs/params/TW_LogDataSource.h"
#include "logs/params/TW_LogFilters.h"
#include "logs/params/TW_LogGraphic.h"
#include "logs/params/TW_LogLayerQuery.h"
#include "logs/params/TW_LogLayerQueryOperation.h"
#include "logs/params/TW_LogLayerSingleQuery.h"
#include "logs/params/TW_LogLayers.h"
#include "logs/params/TW_LogLines.h"
#include "logs/params/TW_LogPlasticity.h"
#include "logs/params/TW_LogSpecialElements.h"
#include "logs/params/TW_LogTable.h"
#include "logs/params/TW_LogText.h"
#include "logs/params/TW_LogTextMacro.h"
#include "logs/params/TW_LogTextOptions.h"
#include "logs/params/TW_MainLayers.h"
#include "logs/params/TW_Piezometer.h"
#include "logs/params/TW_Piezometers.h"
#include "logs/params/TW_SampleDrawType.h"
#include "logs/params/TW_SampleGraphic.h"
#include "logs/params/TW_SampleGraphicOptions.h"
#include "logs/params/TW_SampleSourceOptions.h"
#include "logs/params/TW_SampleTable.h"
#include "logs/params/TW_SampleText.h"
#include "logs/params/TW_SampleTextMacro.h"
#include "logs/params/TW_SampleTextOptions.h"
#include "logs/params/TW_Samples.h"
#include "logs/params/TW_SymbolLog.h"
#include "logs/params/TW_SymbolLogDataSource.h"
#include "logs/params/TW_TickLine.h"
#include "logs/params/TW_ValueAxis.h"
#include "logs/params/TW_ValueAxisParams.h"
#include "logs/params/TW_ValueAxisText.h"
#include "logs/params/TW_Well.h"
#include "logs/params/TW_WellGraphicLines.h"
#include "logs/params/TW_WellGraphicOptions.h"
#include "logs/params/TW_WellHorScale.h"
#include "logs/params/TW_WellSourceOptions.h"
#include "logs/params/TW_WellTableText.h"
#include "logs/params/TW_WellText.h"
#include "logs/params/TW_WellTextOptions.h"
#include "objects/TW_BorlexObject.h"
#include "querymodel/TW_PreSelection.h"
#include "reports/definition/TW_Report.h"
#include "reports/definition/TW_ReportCol.h"
#include "reports/definition/TW_ReportColParams.h"
#include "reports/definition/TW_ReportCols.h"
#include "reports/definition/TW_ReportDataSource.h"
#include "reports/definition/TW_ReportLayout.h"
#include "reports/definition/TW_ReportParams.h"
#include "reports/element/TW_DrawReport.h"
#include "schema/hooks/TW_DictionaryHooks.h"
#include "schema/objecttypes/TW_ObjectType.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/objecttypes/TW_ObjectTypes.h"
#include "schema/tables/TW_Record.h"
#include "sections/section/TSectionTypes.h"
#include "sections/section/TW_Section.h"
#include "sections/section/TW_SectionObject.h"
#include "sections/section/TW_SectionObjects.h"
#include "sections/section/TW_SectionParams.h"
#include "sections/section/TW_SectionPoints.h"
#include "sections/section/TW_SectionScene.h"
#include "sections/section/TW_SectionScenes.h"

#include <algorithm>
#include <optional>
#include <type_traits>

using namespace Qt::StringLiterals;

namespace TLegacyGraphicConverterDetail {

// "The older graphic holds parts this program version does not convert yet: %s. ..."
constexpr uint16_t TextPartsNotConverted = 10651;
// "The older graphic held parts this program version does not convert yet; they are left out: %s. ..."
constexpr uint16_t TextPartsLeftOut = 10654;

// Tells ConvertElement where an element ends up. A KindGroup leaves no element behind: its members
// move up into the list that would have held the group. The other two roles go through the row's
// maker, and a Group's maker also converts the members.
enum class TKindRole : uint8_t
{
    Converted, // an element of its own
    Group,     // a group: its members go into it
    KindGroup, // a group of one element kind: its members go where the group would
};

using TMakeElement = TWClass_GraphicElementar* (*)(const TWLO_EBasis& legacy, TW_Borlex& list);

// A legacy element kind: its role and, for the kinds converted, what makes the current element
// from it.
struct TKindRow
{
    // Compared with the Ident of the legacy element.
    uint8_t Kind;
    TKindRole Role;
    // Stays null in the KindGroup rows, which ConvertElement handles before it would call a maker.
    // A row with another role needs one, as it is called without a test.
    TMakeElement Make = nullptr;
};

// The rows of the kinds of the older generation; defined below, after the makers.
std::optional<TKindRow> RowOf(uint8_t kind);

// Resource numbers of the names under which a part is listed as not converted.
constexpr uint16_t TextSitePlan = 2397;
constexpr uint16_t TextAttributes = 1981;
constexpr uint16_t TextLineAttributes = 2814;

// Compares the localized texts and not the numbers, so two resources with the same wording give
// one name. The names keep the order in which they were first met.
void AddName(QStringList& names, uint16_t text)
{
    const QString name = LocalizedString(text);
    if (!names.contains(name))
        names.append(name);
}

bool HasItems(const TColl* list)
{
    return list && list->Count() > 0;
}

// Declared ahead because the walk is mutually recursive: elements lead to a picture, the picture
// to an embedded graphic, and that graphic to its own elements.
void CollectNotConvertedInPicture(const TWLBT_PictParam& legacy, QStringList& names);

// The attribute set of a legacy line: a record of field numbers and values, or a table of such
// records of which the first counts.
bool IsAttributeRecordForm(const TSObject* legacy)
{
    // Asks for the form alone. An empty table still has a form that can be read, so it is not
    // reported as left out; it simply yields no values.
    return dynamic_cast<const TSVO_Liste*>(legacy) || dynamic_cast<const TSVO_ListData*>(legacy);
}

const TSVO_Liste* LegacyAttributeRecord(const TSObject* legacy)
{
    // Tried first, since a single record is its own answer.
    if (const auto* record = dynamic_cast<const TSVO_Liste*>(legacy))
        return record;
    // Only row 0 is used. A table without rows gives null, and so does a first entry that is not a
    // TSVO_Liste; ConvertLineAttributes then leaves the attributes empty.
    if (const auto* table = dynamic_cast<const TSVO_ListData*>(legacy); table && table->TabData)
        return table->TabData->Count() > 0 ? table->TabData->AtAs<TSVO_Liste>(0) : nullptr;
    return nullptr;
}

// Walks the tree the way ConvertElements does, but only reads it. Lines, polylines and pictures
// are recognised by their class, groups by the role of their row, and members are visited by
// recursion, so a line deep inside nested groups is found too. Whoever adds a part that can fail
// to convert has to report it here.
void CollectNotConverted(const TColl* elements, QStringList& names)
{
    for (int i = 0; elements && i < elements->Count(); ++i) {
        const auto* element = elements->AtAs<TWLO_EBasis>(i);
        if (!element)
            continue;
        const std::optional<TKindRow> row = RowOf(element->Ident);
        // A kind without a row is not reported, and its members, if it has some, are not visited
        // either.
        if (!row)
            continue;
        // An attribute set of a form that holds no record of field numbers and values is left out.
        if (const auto* line = dynamic_cast<const TWLO_ELine*>(element);
            line && line->AttrDS && !IsAttributeRecordForm(line->AttrDS.get()))
            AddName(names, TextLineAttributes);
        else if (const auto* polyline = dynamic_cast<const TWLO_EPolyline*>(element);
                 polyline && polyline->AttrDS && !IsAttributeRecordForm(polyline->AttrDS.get()))
            AddName(names, TextLineAttributes);
        else if (const auto* picture = dynamic_cast<const TWLO_EPicture*>(element))
            CollectNotConvertedInPicture(picture->PictParam, names);
        else if (row->Role == TKindRole::Group || row->Role == TKindRole::KindGroup)
            if (const auto* group = dynamic_cast<const TWLO_EGroup*>(element))
                CollectNotConverted(group->TheObjects.get(), names);
    }
}

// An embedded graphic is converted with its picture, so its parts count as the document's own.
void CollectNotConvertedInPicture(const TWLBT_PictParam& legacy, QStringList& names)
{
    // Kind 3 is the embedded graphic. It gets the full check of a document, so a site plan or an
    // unreadable attribute definition inside it is reported with the outer graphic, each name
    // once.
    if (legacy.BildType == 3 && legacy.AnBorlex)
        for (const QString& name : LegacyGraphicPartsNotConverted(*legacy.AnBorlex))
            if (!names.contains(name))
                names.append(name);
}

// The legacy group rectangle's corner is where the element's own position counts from.
int32_t OffsetX(const TWLO_EBasis& legacy)
{
    return legacy.GroupRect.Left;
}

int32_t OffsetY(const TWLO_EBasis& legacy)
{
    return legacy.GroupRect.Top;
}

void ConvertBasis(const TWLO_EBasis& legacy, TWClass_GraphicBasic& basic)
{
    basic.SetSelected(legacy.Selecte);
    basic.SetLayer(legacy.Layer);
    basic.SetStyle(legacy.Style);
    // The current position is absolute: a legacy XPos of 150 in a group rectangle whose left edge
    // is 40 becomes 190. RXPos and RYPos are taken over without this shift.
    basic.SetXPos(legacy.XPos + OffsetX(legacy));
    basic.SetYPos(legacy.YPos + OffsetY(legacy));
    basic.SetRXPos(legacy.RXPos);
    basic.SetRYPos(legacy.RYPos);
}

// A template, so that it serves each legacy class with these six fields. A circle has radii in
// their place and is handled in FillCircle.
template <class TLegacySize> void ConvertSize(const TLegacySize& legacy, TWClass_GraphicBasic& basic)
{
    basic.SetXWide(legacy.XWide);
    basic.SetYWide(legacy.YWide);
    basic.SetMinXWide(legacy.MinXWide);
    basic.SetMinYWide(legacy.MinYWide);
    basic.SetRXWide(legacy.RXWide);
    basic.SetRYWide(legacy.RYWide);
}

void ConvertFill(const TWLBT_BaseFillParam& legacy, TWClass_GraphicElementar& element)
{
    TWClass_SignOutLine* fill = element.GetSignOutLine();
    if (!fill || !fill->Sign())
        TSReader::BadBlock();
    // The sign has been checked above, but the outline may be null: ConvertLegacyFill then leaves
    // it out.
    ConvertLegacyFill(legacy, *fill->Sign(), fill->OutLine());
}

void ConvertText(const TWLBT_TextParam& legacy, TWClass_DrawText& text)
{
    TWClass_TextOut* out = text.TextO();
    TWClass_TextParams* params = text.TextParams();
    // The parts are checked before the first write, so a damaged element is refused before its
    // text is half filled.
    if (!out || !out->Font() || !params)
        TSReader::BadBlock();
    ConvertLegacyTextFont(legacy, *out->Font());
    params->SetText(legacy.TheText);
    params->SetTranslation(legacy.TrcNumb);
    params->SetWordBreak(legacy.WordBreak);
    params->SetIgnoreDBBackSlash(legacy.IgnDBBS);
    params->SetReplaceDBBackSlash(legacy.ReplBS);
}

// A parameter object the element made itself: missing, the element is damaged.
template <class T> T& Need(T* object)
{
    // BadBlock raises the damaged-file error, so the line below is reached with an existing object
    // only. The converters wrap their getters in this call, which lets them go on without null
    // tests of their own.
    if (!object)
        TSReader::BadBlock();
    return *object;
}

// The data source of a log column: empty for the automatic table.
QString TableOf(bool automatic, const QString& table)
{
    // With the automatic switch on, a table name still stored in the record is ignored.
    return automatic ? QString() : table;
}

// The record describes the drawn samples and the table at once, and both are filled whichever of
// them the draw type selects. The same function serves the sample column of a graphic and the
// sample scene of a section, which is why it takes the parameter record and not the element.
void ConvertSamples(const TWLPG_EProbenDP& legacy, TWClass_Samples& samples)
{
    TWClass_SampleSourceOptions& source = Need(samples.SampleSourceOptions());
    source.SetProbenarten(legacy.PBArten);
    source.SetProbenartenExl(legacy.PBArtenAsExcl);
    TWClass_SampleDrawType& drawType = Need(samples.SampleDrawType());
    // 0 draws the samples, 1 lists them in a table.
    drawType.SetDrawType(legacy.PrbDrawType == 1 ? 0 : 1);
    drawType.SetAutoXWide(legacy.PBCorrBreite);
    TWClass_SampleGraphicOptions& options = Need(drawType.SampleGraphicOptions());
    TWClass_SampleGraphic& graphic = Need(options.SampleGraphic());
    graphic.SetSampleTRC(legacy.TrcDrvPB);
    graphic.SetDrawColors(legacy.PBColDraw);
    graphic.SetDrawTicks(legacy.TXAnstrich);
    graphic.SetDrawIntervall(legacy.PBDrawInt);
    graphic.SetRectangleWidth(uint16_t(legacy.TrcDrvPBWide));
    // Height 0 draws each sample as high as its interval; another keeps the default height.
    if (legacy.TrcDrvPBHigh != 0) {
        graphic.SetRectangleHeight(uint16_t(legacy.TrcDrvPBHigh));
        graphic.SetUseIntervallHeight(false);
    } else {
        graphic.SetUseIntervallHeight(true);
    }
    // The legacy lines serve twice: LNGrenze is the bottom tick of the drawn samples and the
    // boundary of the table, LNAnstrich the depth tick here and the table's tick.
    ConvertLegacyLine(legacy.LNGrenze, Need(options.BottomTick()));
    ConvertLegacyLine(legacy.LNAnstrich, Need(options.DepthTick()));
    TWClass_SampleTable& table = Need(drawType.SampleTable());
    const std::pair<const TWLBT_BaseLineParam*, TWClass_Line*> tableLines[] = {
        {&legacy.LNGrenze, table.Boundaries()},
        {&legacy.LNRand, table.Sides()},
        {&legacy.LNAnstrich, table.Ticks()}};
    // The line is converted first and its style overwritten afterwards. With TXAnstrich off the
    // boundaries, sides and ticks of the table get style 0 but keep their colour and width.
    for (const auto& [from, to] : tableLines) {
        ConvertLegacyLine(*from, Need(to));
        if (!legacy.TXAnstrich)
            to->SetStyle(0);
    }
    TWClass_SampleText& text = Need(samples.SampleText());
    TWClass_SampleTextOptions& textOptions = Need(text.SampleTextOptions());
    textOptions.SetTextTRC(legacy.TrcDrvTxArt);
    textOptions.SetDrawData(legacy.TXText);
    // The record's alignment goes to the text options; the font converted below gets none, as
    // ConvertLegacyFont does not set one.
    textOptions.SetTextAlignTRC(legacy.TrcDrvTxAlign);
    textOptions.SetAllowOverlapping(legacy.PBIgnoreLapp);
    TWClass_SampleTextMacro& macro = Need(text.SampleTextMacro());
    // The user's macro.
    macro.SetTextType(1);
    macro.SetTextMacro(legacy.TXFormel);
    ConvertLegacyFont(legacy.TXFont, legacy.TXFontC, Need(text.Schriftart()));
}

void ConvertGWater(const TWLPG_EGrundwDP& legacy, TWClass_GWater& water)
{
    // An empty data source stands for the automatic table, see TableOf.
    Need(water.GWaterDataSource()).SetDataSource(TableOf(legacy.ActTabAuto, legacy.ActTabDesc));
    TWClass_GWaterTextOptions& text = Need(water.TextOptions());
    text.SetDrawDepth(legacy.GWTiefe);
    text.SetAbsoluteDepth(legacy.GWNN);
    text.SetDecimals(legacy.TXKomma);
    text.SetDrawData(legacy.GWText);
    text.SetDrawDataExt(legacy.GWText2);
    TWClass_Font& font = Need(text.Schriftart());
    ConvertLegacyFont(legacy.TXFont, legacy.TXFontC, font);
    // The legacy flag says opaque, the current one transparent, hence the negation.
    // ConvertLegacyFont does not touch the background, so this has to be set here.
    font.SetTransparent(!legacy.TXFontOpaque);
    TWClass_GWaterGraphicOptions& graphic = Need(water.GraphicOptions());
    graphic.SetDrawTicks(legacy.GWAnstriche);
    graphic.SetAutoXWide(legacy.GWCorrBreite);
    // The record has just a colour for the symbols and another for the ticks; style and width of
    // both lines keep their defaults.
    Need(graphic.Symbols()).SetColor(int32_t(legacy.GWDRColor));
    Need(graphic.Ticks()).SetColor(int32_t(legacy.GWASColor));
}

// The depth scale record names its fields by their use: the scale type is the direction (1 down,
// 2 up, else elevations), the orientation the side of the ticks, the measuring-staff switch draws
// alternating rectangles, the scale colour the axis line and the tick colour both ticks.
void ConvertDepthScale(const TWLPG_EMSkalaDP& legacy, TWClass_DepthScale& scale)
{
    TWClass_DepthScaleAxis& axis = Need(scale.Axis());
    axis.SetDirection(legacy.MSTyp == 1   ? TDepthScaleDirection::dsc_down
                      : legacy.MSTyp == 2 ? TDepthScaleDirection::dsc_up
                                          : TDepthScaleDirection::dsc_absolute);
    axis.SetStep(legacy.MSStep);
    // The limits are carried over below even when the user range is switched off.
    axis.SetUserRange(legacy.MSUseO);
    axis.SetRangeFrom(legacy.MSBeg);
    axis.SetRangeTo(legacy.MSEnd);
    axis.SetAnzahlTeil(legacy.MSTeil);
    axis.SetFactor(legacy.MSFact);
    TWClass_DepthScaleText& text = Need(scale.Text());
    // Any orientation other than 0 puts the ticks on the left.
    text.SetTickOrientation(legacy.MSOrient != 0 ? TDepthScaleTickOrientation::dsto_left
                                                 : TDepthScaleTickOrientation::dsto_right);
    ConvertLegacyFont(legacy.TXFont, legacy.TXFontC, Need(text.Schriftart()));
    text.SetAnzKomma(legacy.TXKomma);
    TWClass_DepthScaleGraphic& graphic = Need(scale.Graphic());
    graphic.SetDrawType(legacy.MSMess ? TDepthScaleDrawType::dsdt_rectangles
                                      : TDepthScaleDrawType::dsdt_simple);
    Need(graphic.AxisLine()).SetColor(int32_t(legacy.MSColSk));
    // The one legacy tick colour goes to the main tick here and to the help tick below. Their
    // styles and widths are left alone.
    Need(Need(graphic.MainTick()).Line()).SetColor(int32_t(legacy.MSColAn));
    Need(Need(graphic.HelpTick()).Line()).SetColor(int32_t(legacy.MSColAn));
}

// The sign of a layer-query result: two main signs of full intensity in the query's colours.
void ConvertQuerySign(const TQuerySign& legacy, TWClass_GraphicSign& sign)
{
    // Filled by hand and not through ConvertSignRecord, since a query sign holds two plain sign
    // numbers without intensities or a count.
    TWClass_MergedSign& signs = Need(sign.SignDefs());
    signs.SetSignTab(legacy.SignTab);
    Need(signs.MainSign(1)).SetIndex(uint16_t(legacy.SignNr1));
    Need(signs.MainSign(1)).SetIntensity(1);
    Need(signs.MainSign(2)).SetIndex(uint16_t(legacy.SignNr2));
    Need(signs.MainSign(2)).SetIntensity(1);
    TWClass_SignColors& colors = Need(sign.Colors());
    colors.SetBackColor(legacy.BackCol);
    colors.SetSignColor(legacy.PenCol);
    colors.SetUserDefined(true);
}

// Takes over where the column gets its layers and by what its signs are chosen. The single query
// and the operation are both filled from the record, whichever of them the query type selects, so
// the type alone decides which one is in use.
void ConvertLogSource(const TWLPG_EDinColDP& legacy, TWClass_LogDataSource& source)
{
    source.SetDataSource(TableOf(legacy.ActTabAuto, legacy.ActTabDesc));
    source.SetSignSourceType(legacy.SignSVQuery ? TSignSourceType::dlogsst_query
                                                : TSignSourceType::dlogsst_data);
    TWClass_LogLayerQuery& query = Need(source.LayerQuery());
    TWClass_LogLayerQueryOperation& operation = Need(query.LayerQueryOperation());
    // Type 1 is the single query. The others are operations: 2 generalisation, 3 profile type, and
    // whatever else is stored, 0 included, a classification.
    if (legacy.SVQueryType == 1) {
        query.SetLayerQueryType(TLayerQueryType::dloglqt_singlequery);
    } else {
        query.SetLayerQueryType(TLayerQueryType::dloglqt_operation);
        operation.SetOperationType(legacy.SVQueryType == 2 ? TLayerQueryOperationType::dloglct_generalisation
                                   : legacy.SVQueryType == 3
                                       ? TLayerQueryOperationType::dloglct_profiletype
                                       : TLayerQueryOperationType::dloglct_classification);
    }
    TWClass_LogLayerSingleQuery& single = Need(query.LayerSingleQuery());
    single.SetQueryField(legacy.SVQueryField);
    single.SetQueryDefinition(legacy.SVQueryDef);
    // The sign that marks the layers found by the single query; an operation has none of its own
    // in the record.
    ConvertQuerySign(legacy.SVQuerySign, Need(single.QuerySign()));
    operation.SetOperationFile(legacy.SVQueryFile);
    operation.SetOperationID(legacy.SVQueryID);
}

// Fills the borehole drawing, the special elements and the table drawing from the same record.
// ColDrawType selects which of borehole and table is drawn: 1 is the borehole, anything else the
// table.
void ConvertLogGraphic(const TWLPG_EDinColDP& legacy, TWClass_LogGraphic& graphic)
{
    graphic.SetDrawType(legacy.ColDrawType == 1 ? TLogDrawType::dlogdt_Borhole : TLogDrawType::dlogdt_table);
    TWClass_LogLayers& layers = Need(Need(graphic.LogBorhole()).LogLayers());
    // The legacy flag forbids the drawing, the current one allows it, hence the negation.
    layers.SetDrawLayers(!legacy.NoDrawCol);
    layers.SetLogTRC(legacy.TrcDrvBS);
    // Width 0 means automatic. Another width is set and the automatic switched off; 300, for
    // example, gives a fixed width of 300. In the automatic case the width itself is not written
    // and keeps its default.
    if (legacy.TrcDrvBSWide != 0) {
        layers.SetLogWidth(legacy.TrcDrvBSWide);
        layers.SetLogWidthAuto(false);
    } else {
        layers.SetLogWidthAuto(true);
    }
    TWClass_MainLayers& main = Need(layers.MainLayers());
    main.SetDrawColors(legacy.BSColDraw);
    main.SetTransparent(legacy.BSTransparent);
    main.SetSignPenWidth(legacy.SignLineWide);
    // The sign types 1 to 5 keep their numbers; any other is the automatic one.
    Need(main.LayerSign())
        .SetSignType(legacy.TrcDrvBSArt >= 1 && legacy.TrcDrvBSArt <= 5 ? TLayerSignType(legacy.TrcDrvBSArt)
                                                                        : dlogst_auto);
    Need(main.LayerSignLevel()).SetMergedLevel(legacy.WhatSignUse);
    TWClass_LayerBorders& borders = Need(main.LayerBorders());
    // Three legacy lines cover the whole column: LNGrenze is the boundary between layers, LNRand
    // the side, and LNAnstrich the tick. The first two return below as bottom and centre line and
    // once more in the table, so a change to one of them in the record shows in several places.
    ConvertLegacyLine(legacy.LNGrenze, Need(borders.Boundaries()));
    ConvertLegacyLine(legacy.LNRand, Need(borders.Sides()));
    TWClass_LogSpecialElements& special = Need(graphic.LogSpecialElements());
    TWClass_LogPlasticity& plasticity = Need(special.LogPlasticity());
    plasticity.SetDrawPlasticity(legacy.KSDraw);
    // The record has a colour for this line and nothing else, so its style and width remain those
    // of the new object.
    Need(plasticity.LineType()).SetColor(int32_t(legacy.KSColor));
    TWClass_LogLines& lines = Need(special.LogLines());
    lines.SetDrawLines(legacy.DrawVertLine);
    ConvertLegacyLine(legacy.LNRand, Need(lines.CenterLine()));
    ConvertLegacyLine(legacy.LNGrenze, Need(lines.BottomLine()));
    Need(special.LogFilters()).SetDrawFilters(legacy.BSDrawFilter);
    TWClass_LogTable& table = Need(graphic.LogTable());
    // The shapes 1 to 3 have a counterpart each; any other number falls back to the plain table.
    table.SetTableType(legacy.TabUmrType == 1   ? TLogTableType::dlogtt_rectangle
                       : legacy.TabUmrType == 2 ? TLogTableType::dlogtt_roundrectangle
                       : legacy.TabUmrType == 3 ? TLogTableType::dlogtt_circle
                                                : TLogTableType::dlogtt_table);
    ConvertLegacyLine(legacy.LNGrenze, Need(table.Boundaries()));
    ConvertLegacyLine(legacy.LNRand, Need(table.Sides()));
    ConvertLegacyLine(legacy.LNAnstrich, Need(table.Ticks()));
    TWClass_SignOutLine& fill = Need(table.SignOutLine());
    // The sign must exist, while the outline is passed as it is: ConvertLegacyBrushDraw accepts a
    // null one.
    ConvertLegacyBrushDraw(legacy.TabUmrFill, Need(fill.Sign()), fill.OutLine());
}

void ConvertLogText(const TWLPG_EDinColDP& legacy, TWClass_LogText& text)
{
    TWClass_LogTextOptions& options = Need(text.LogTextOptions());
    options.SetTextTRC(legacy.TrcDrvTxArt);
    options.SetDrawDepth(legacy.TXTeufe);
    options.SetAbsoluteDepth(legacy.TXTeufeNN);
    options.SetDrawData(legacy.TXGeologie);
    options.SetDepthRelatedComponents(legacy.DepthRelSubs);
    options.SetTextAlignTRC(legacy.TrcDrvTxAlign);
    ConvertLegacyLine(legacy.LNAnstrich, Need(options.TextTicks()));
    TWClass_LogTextMacro& macro = Need(text.LogTextMacro());
    // The number is taken over by a cast without a mapping, so TWB_WhatText must keep the numbers
    // the legacy files use.
    macro.SetTextType(TWB_WhatText(legacy.TXWhat));
    macro.SetTextMacro(legacy.TXFormel);
    macro.SetIgnoreBackSlashInDBFields(legacy.IgnDBBS);
    macro.SetReduce(legacy.TXReducEqual);
    // ConvertLegacyFont leaves alignment and background alone, so both are settled here. The angle
    // is read back from the converted font: a legacy angle of 3600 or more has become 0 by then
    // and counts as not turned, which leaves the alignment at its default.
    TWClass_Font& font = Need(text.Schriftart());
    ConvertLegacyFont(legacy.TXFont, legacy.TXFontC, font);
    font.SetTransparent(!legacy.TXFontOpaque);
    // A turned text is placed by its own corner.
    if (font.FontAngle() != 0)
        font.SetTextAlign(6);
}

// One record covers source, drawing and text, and each of the three steps writes its own part of
// the log. Used for the log column of a graphic and for the log scene of a section.
void ConvertLog(const TWLPG_EDinColDP& legacy, TWClass_Log& log)
{
    ConvertLogSource(legacy, Need(log.LogDataSource()));
    ConvertLogGraphic(legacy, Need(log.LogGraphic()));
    ConvertLogText(legacy, Need(log.LogText()));
}

// A well text takes the first legacy text option of its own table type; without one it keeps its
// defaults.
void ConvertWellText(const TColl* options, TWClass_WellTableText& text)
{
    for (int i = 0; options && i < options->Count(); ++i) {
        const auto* option = options->AtAs<TWBO_DSTransOpt>(i);
        // Besides options of another type, this skips everything when the text itself has no table
        // type (0 or below), so such a text keeps its defaults even if an option also has type 0.
        if (!option || text.TabType() <= 0 || option->TabType != text.TabType())
            continue;
        text.SetDrawText(option->UseText);
        // The user's macro.
        text.SetTextType(1);
        text.SetTextMacro(option->TransKey);
        text.SetTickAlign(option->TxAlign);
        // The first match ends the search; a second option for the same table type has no effect.
        return;
    }
}

void ConvertWell(const TWLPG_EAusbauDP& legacy, TWClass_Well& well)
{
    TWClass_WellHorScale& scale = Need(well.WellHorScale());
    scale.SetScale(legacy.ASBHorScale);
    scale.SetBoreHolePercent(legacy.ASBHorScaleKorr);
    // A width of 0 means that no constant width is wanted, and the switch keeps its default.
    // Otherwise the current value is ten times the legacy one: 12 becomes 120.
    if (legacy.ASBHorConst != 0) {
        scale.SetUseConstantWide(true);
        scale.SetConstantWide(uint16_t(legacy.ASBHorConst * 10));
    }
    Need(well.WellSourceOptions()).SetVersion(legacy.DrawVersion);
    TWClass_WellGraphicOptions& graphic = Need(well.WellGraphicOptions());
    graphic.SetWellTRC(legacy.TrcDrvASB);
    graphic.SetDrawColors(legacy.ASBColDraw);
    graphic.SetSignPenWidth(legacy.SignLineWide);
    graphic.SetDrawCasingWall(legacy.ASBDrawWand);
    graphic.SetWallColor(int32_t(legacy.ASBWandColor));
    // The hide flags of the record are turned into draw flags here and in the next line.
    graphic.SetDrawBorehole(!legacy.HideBohrl);
    graphic.SetDrawSpecialCasing(!legacy.HideSEinb);
    TWClass_Line& casing = Need(Need(graphic.Lines()).CasingLineOptions());
    casing.SetExtendedPen(false);
    // Of the casing line only the width is known to the record. It is clamped to one byte, so 300
    // gives 255; colour and style stay as they are.
    casing.SetWidth(uint8_t(std::clamp<int>(legacy.ASBLineWide, 0, 255)));
    TWClass_WellText& text = Need(well.WellText());
    TWClass_WellTextOptions& options = Need(text.WellTextOptions());
    options.SetTextTRC(legacy.TrcDrvTxArt);
    options.SetDrawDepth(legacy.TXTeufe);
    options.SetAbsoluteDepth(legacy.TXTeufeNN);
    // Fixed to on, not read from the record. Whether a text is drawn is settled for each table by
    // UseText in ConvertWellText.
    options.SetDrawData(true);
    ConvertLegacyFont(legacy.TXFont, legacy.TXFontC, Need(text.Schriftart()));
    // The five texts search the same option list, and each picks the option of its own table type.
    // With a null list they keep their defaults.
    for (TWClass_WellTableText* wellText : {text.TextBorehole(), text.TextBackfill(), text.TextWellDesign(),
                                            text.TextSpecial(), text.TextFilter()})
        ConvertWellText(legacy.TXTransOpt.get(), Need(wellText));
    TWClass_Piezometers& piezometers = Need(well.Piezometers());
    piezometers.SetAutoOffsets(legacy.ASBAutoDist);
    // The nine places are fixed on both sides: index 0 to 8 in the legacy arrays, number 1 to 9 in
    // the current list. The hide flag is negated into a draw flag.
    for (int i = 0; i < 9; ++i) {
        TWClass_Piezometer& piezometer = Need(piezometers.Piezometer(i + 1));
        piezometer.SetDrawPiezometer(!legacy.HideRT[size_t(i)]);
        piezometer.SetPiezometerOffset(legacy.ASBDistanzen[size_t(i)]);
    }
}

void ConvertSymbolLog(const TWLPG_ESonderDP& legacy, TWClass_SymbolLog& log)
{
    TWClass_SymbolLogDataSource& source = Need(log.SymbolLogDataSource());
    // The automatic table gives an empty source, as in the other columns.
    source.SetDataSource(TableOf(legacy.ActTabAuto, legacy.ActTabDesc));
    source.SetGroupCode(legacy.SpezCode);
    // Only the colour of the line is stored in the record.
    Need(log.LineType()).SetColor(int32_t(legacy.DrawColor));
}

// A log table becomes an original-data report: one column per legacy column, its margins, lines
// and data source.
void ConvertReport(const TWLPG_LTableParam& legacy, TWClass_ReportParams& params)
{
    TWClass_Report& report = Need(params.Report());
    report.SetReportType(TGrfReportType::grfrp_basic);
    TWClass_ReportCols& columns = Need(report.ReportCols());
    // A new report may bring columns with it; they are removed so that the report has just the
    // legacy ones.
    columns.FreeAll();
    for (int i = 0; legacy.ColDefs && i < legacy.ColDefs->Count(); ++i) {
        const auto* from = legacy.ColDefs->AtAs<TWLPG_LTableCol>(i);
        // An entry of another class is a damaged file here and is not skipped as in other lists,
        // since leaving it out would move the columns after it.
        if (!from)
            TSReader::BadBlock();
        TWClass_ReportCol& column = Need(columns.AddColumn());
        TWClass_TextParams& text = Need(column.TextParams());
        text.SetText(from->TextMakro);
        text.SetTranslation(from->TrcNumb);
        text.SetIgnoreDBBackSlash(from->IgnDBBS);
        text.SetReplaceDBBackSlash(from->ReplBS);
        TWClass_ReportColParams& colParams = Need(column.ColParams());
        // A negative width becomes 0; the cast alone would turn -1 into 65535. The four margins
        // below are treated alike.
        colParams.SetColWide(uint16_t(std::max<int16_t>(from->ColWide, 0)));
        colParams.SetHorAlign(from->HorAlign);
        colParams.SetVerAlign(from->VerAlign);
        colParams.SetRemoveDuplicateEntrys(from->RemoveDups);
        ConvertLegacyFont(from->TXFont, from->TXFontC, Need(column.Font()));
    }
    // Runs once for the finished list, after the last column has been added.
    columns.CheckAfterInit();
    TWClass_ReportLayout& layout = Need(report.ReportLayout());
    layout.SetTopMargin(uint16_t(std::max<int16_t>(legacy.TopMargin, 0)));
    layout.SetBottomMargin(uint16_t(std::max<int16_t>(legacy.BottomMargin, 0)));
    layout.SetLeftMargin(uint16_t(std::max<int16_t>(legacy.LeftMargin, 0)));
    layout.SetRightMargin(uint16_t(std::max<int16_t>(legacy.RightMargin, 0)));
    ConvertLegacyLine(legacy.LNRand, Need(layout.Boundaries()));
    ConvertLegacyLine(legacy.LNHorLines, Need(layout.HorLines()));
    ConvertLegacyLine(legacy.LNVerLines, Need(layout.VerLines()));
    TWClass_ReportDataSource& source = Need(report.ReportDataSource());
    source.SetDataSource(TableOf(legacy.ActTabAuto, legacy.ActTabDesc));
    source.SetINVArten(legacy.PBArten);
    source.SetINVArtenExcl(legacy.PBArtenAsExcl);
    source.SetRemoveEmptyLines(legacy.CheckEmptyLines);
    source.SetEmptyCheckCol(legacy.CheckColBeg);
    // A report has one preselection, so the first legacy selection counts and further ones are
    // dropped. Without a selection the preselection keeps its defaults.
    if (legacy.MessSelections && legacy.MessSelections->Count() > 0)
        if (const auto* first = legacy.MessSelections->AtAs<TIVO_DatSelection>(0))
            ConvertLegacyPreSelection(*first, Need(source.PreSelection()));
}

// A scale of the older records; a single-object frame adds its scale field and its break.
void ConvertScale(const TWLPG_ScaleP& legacy, TWClass_ScaleParams& scale)
{
    scale.SetScale(legacy.BSVerScale);
    scale.SetAutoRange(legacy.BSDrawAuto);
    scale.SetAutoScale(legacy.BSAutoScale);
    scale.SetFitToPage(legacy.BSPageScale);
    scale.SetRangeFrom(legacy.BSDrawVon);
    scale.SetRangeTo(legacy.BSDrawBis);
    // The scale record has nothing for the scale field and the breaks, so they are reset.
    // ConvertFrame overwrites the first three with its own values after this call, while a section
    // keeps them as set here.
    scale.SetScaleField(QString());
    scale.SetUserBreak(false);
    scale.SetUserBreakBy(0.0);
    scale.SetAutoBreak(false);
}

// The connection (1 the object's data kept in the frame, 2 linked, else none), project, object and
// scale of a single-object frame; a frame that kept its object's data gets that object.
void ConvertFrame(const TWLO_Profil& legacy, TWClass_SObjectFrame& frame)
{
    const TWLPG_ProfilDP& p = legacy.PGParams;
    TWClass_SObjectFrameParams& params = Need(frame.FrameParams());
    // The types 1 and 2 are matched one by one; another number leaves the frame without a
    // connection.
    params.SetConnectionType(p.JoinTyp == 1 ? WLSCon_Data : p.JoinTyp == 2 ? WLSCon_Link : WLSCon_Empty);
    // Without a project id the project parameters stay as the frame made them.
    if (p.ThePrjID)
        ConvertLegacyProjectParams(*p.ThePrjID, Need(params.ProjectParams()));
    params.SetLocationID(p.ActLocID);
    params.SetINVID(p.ActINVID);
    TWClass_ScaleParams& scale = Need(params.ScaleParams());
    ConvertScale(p.ScaleP, scale);
    // These three have to follow ConvertScale, which has just reset them.
    scale.SetScaleField(p.ScaleVon);
    scale.SetUserBreak(p.UserBreak);
    scale.SetUserBreakBy(p.UserBreakD);
    // The object is kept in the frame for connection type 1 alone and only if the file holds one.
    // It is built completely first and then handed over, so the frame becomes its owner.
    if (p.JoinTyp == 1 && legacy.TheSV) {
        auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
        ConvertLegacyLocationObject(*legacy.TheSV, *object, true);
        frame.DATA_SetDataObject(std::move(object), QString());
    }
}

// Declared ahead because the makers need them: a group converts its members with the one, a
// picture its embedded graphic with the other.
void ConvertElements(const TColl* elements, TW_Borlex& list);
void ConvertDocument(const TWL_Coll& legacy, TWClass_Graphic& graphic);

// The picture kinds of the older generation: 1 bitmap, 2 metafile, 3 embedded graphic, 4 compressed
// image (each only with its data), 5 a picture of the layout list and 6 an archive document (both
// by name); any other kind leaves the picture empty.
void ConvertPicture(const TWLBT_PictParam& legacy, TWClass_Picture& picture)
{
    TWClass_PictureDataSource* source = picture.PictureDataSource();
    TWClass_PictureDrawOptions* options = picture.PictureDrawOptions();
    if (!source || !options)
        TSReader::BadBlock();
    // Emptied before the kind is looked at, so a kind whose data is missing in the file ends as an
    // empty picture and not with what was there before.
    source->ClearPicture();
    // Bytes, type and sub type belong together and are written in one place, so no case can set
    // the type without the data.
    const auto embed = [source](const QByteArray& bytes, TGraphPictureType type, uint8_t subType) {
        source->PictureDataNeeded()->SetData(bytes);
        source->SetPictureType(type);
        source->SetPictureSubType(subType);
    };
    switch (legacy.BildType) {
    case 1:
        if (legacy.AnBitmap)
            embed(legacy.AnBitmap->FImage, gpt_mcm, gifmt_bmp);
        break;
    case 2:
        if (legacy.AnMetafile)
            embed(legacy.AnMetafile->Image(), gpt_wmf, 0);
        break;
    case 3:
        if (legacy.AnBorlex) {
            // The inner graphic is converted completely in memory and stored as the bytes of a
            // current document. It can hold pictures with graphics of their own, which are
            // converted by the same recursion.
            auto embedded = TW_Borlex::CreateRoot<TWClass_Graphic>();
            ConvertDocument(*legacy.AnBorlex, *embedded);
            embed(embedded->SaveToBytes(), gpt_borlex, 0);
        }
        break;
    case 4:
        // The sub type comes from the image itself, where the bitmap above has a fixed one.
        if (legacy.AnJPG)
            embed(legacy.AnJPG->V4Stream(), gpt_mcm, legacy.AnJPG->Type());
        break;
    case 5:
    case 6:
        // These two kinds refer to a picture kept elsewhere: type and name are stored, but no
        // bytes.
        source->SetPictureType(legacy.BildType == 5 ? gpt_Layoutlist : gpt_adc);
        source->SetDataSourceName(legacy.AnName);
        break;
    default:
        break;
    }
    // The drawing options are taken over for each kind, even when the picture stayed empty.
    options->SetTransparent(legacy.Transparent);
    options->SetMonochromeColor(int32_t(legacy.MonoColor));
    options->SetKeepAspect(legacy.OriXYLen);
}

// A variable picture takes its picture by its macro from the layout list, the archive or a file,
// at the level of the archive its source names.
void ConvertVarPicture(const TWLO_VarPictParam& legacy, TWClass_PictureDataSource& source)
{
    // Picture type and source are set as a pair. The numbers 1 and 2 are the layout list and the
    // archive; any other number is a file, for which the picture type stays empty.
    switch (legacy.ImageSource) {
    case 1:
        source.SetPictureType(gpt_Layoutlist);
        source.SetVarPictureSource(gvps_layoutlist);
        break;
    case 2:
        source.SetPictureType(gpt_adc);
        source.SetVarPictureSource(gvps_adc);
        break;
    default:
        source.SetPictureType(gpt_empty);
        source.SetVarPictureSource(gvps_file);
        break;
    }
    // The level is stored whatever the source is, and an unknown number falls back to the
    // location.
    switch (legacy.ImageLayer) {
    case 1:
        source.SetPictureADCLink(gpadcl_project);
        break;
    case 2:
        source.SetPictureADCLink(gpadcl_database);
        break;
    case 3:
        source.SetPictureADCLink(gpadcl_invid);
        break;
    default:
        source.SetPictureADCLink(gpadcl_location);
        break;
    }
    source.SetPictureSourceMacro(legacy.TheVar);
    source.SetMacroTRC(legacy.TrcNumb);
    source.SetPrintIcon(legacy.PrintIcon);
}

// Appends a new element of the class to the list with the common position values (and the size
// values, when the kind has them) of the legacy element of the kind; Fill converts the rest.
template <class TLegacy, class TElement, auto Fill, bool Sized = true>
TWClass_GraphicElementar* Make(const TWLO_EBasis& legacy, TW_Borlex& list)
{
    // The kind number in the file chose this maker, but the class of the record is still checked:
    // a record that does not fit its number is a damaged file.
    const auto* typed = LegacyCastOrBad<const TLegacy>(legacy);
    // The element is made by the list it belongs to, and the list holds it before it is filled.
    auto* made = list.AddClassToCollection<TElement>();
    ConvertBasis(legacy, *Need(made).Basic());
    // Sized is false for the circle, which has no width and height fields and sets its sizes in
    // FillCircle.
    if constexpr (Sized)
        ConvertSize(*typed, *made->Basic());
    // Comes after position and size, so a fill function can replace or add to these values, as
    // FillBasedColumn does with the base position.
    Fill(*typed, *made);
    return made;
}

// One function for rectangle and ellipse, which differ in nothing but their class: position and
// size are already set by Make, and the fill remains.
template <class TLegacy> void FillShape(const TLegacy& legacy, TWClass_GraphicElementar& shape)
{
    ConvertFill(legacy.DrawParam, shape);
}

void FillCircle(const TWLO_ECircle& legacy, TWClass_DrawCircle& circle)
{
    // The radii are stored in the X width fields of the basic values; the Y widths are not
    // written.
    circle.Basic()->SetXWide(legacy.Radius);
    circle.Basic()->SetRXWide(legacy.RRadius);
    circle.Basic()->SetMinXWide(legacy.MinRadius);
    ConvertFill(legacy.DrawParam, circle);
}

void FillText(const TWLO_EText& legacy, TWClass_DrawText& text)
{
    // Serves kind 9 and kind 19. The variable text has the same legacy record and differs only in
    // the class made for it.
    ConvertText(legacy.TextParam, text);
}

// The attribute record of a line or polyline takes the legacy values by their field numbers; its
// type follows the element (a closed polyline is a polygon).
void ConvertLineAttributes(const TSObject* legacy, TWClass_GraphicElementar& element)
{
    auto& attributes = Need(dynamic_cast<TWClass_GraphicElementAttributes*>(element.Attributes()));
    // Cleared and given its type before the record is looked for, so an element without a readable
    // record still ends with an empty attribute set of the right type.
    attributes.Clear();
    attributes.AttributeType = element.ATTRIBUTES_GetType();
    const TSVO_Liste* record = LegacyAttributeRecord(legacy);
    if (!record || !record->Data)
        return;
    // The entries carry their own field numbers, so the legacy list may have gaps: entries
    // numbered 0 and 4 set the fields 0 and 4 and nothing between. Negative numbers are skipped.
    TWClass_Record& target = Need(attributes.AttributeRecord());
    for (int i = 0; i < record->Data->Count(); ++i)
        if (const auto* entry = record->Data->AtAs<TSVO_ListEntry>(i); entry && entry->Idx >= 0)
            target.SetValue(entry->Idx, entry->HDat);
}

void FillLine(const TWLO_ELine& legacy, TWClass_DrawLine& line)
{
    // A line has a pen and no fill, so it takes the plain line conversion where shapes go through
    // ConvertFill.
    ConvertLegacyLine(legacy.DrawParam, Need(line.GetOutLine()));
    ConvertLineAttributes(legacy.AttrDS.get(), line);
}

void FillPolyline(const TWLO_EPolyline& legacy, TWClass_DrawPolyLine& polyline)
{
    ConvertFill(legacy.DrawParam, polyline);
    TWClass_PolyPoints& points = Need(polyline.PolyPoints());
    // The points keep their order, and each brings both its pairs, X and Y as well as RX and RY.
    // Entries of another class are skipped.
    for (int i = 0; legacy.PP && i < legacy.PP->Count(); ++i)
        if (const auto* point = legacy.PP->AtAs<TWLO_EPolyPoint>(i))
            points.AddPoint(point->X, point->Y, point->RX, point->RY, false);
    // Last, because the type of the attributes depends on the finished polyline: it is asked from
    // the element inside this call.
    ConvertLineAttributes(legacy.AttrDS.get(), polyline);
}

void FillSymbol(const TWLO_ESymbol& legacy, TWClass_DrawSymbol& symbol)
{
    // ConvertLegacySymbol uses the body without a null test, so it is checked here first.
    if (!Need(symbol.GetSymbol()).SignOutLine())
        TSReader::BadBlock();
    ConvertLegacySymbol(legacy.DrawParam, *symbol.GetSymbol());
}

void FillPicture(const TWLO_EPicture& legacy, TWClass_DrawPicture& picture)
{
    ConvertPicture(legacy.PictParam, Need(picture.Picture()));
}

void FillChart(const TWLO_EWGL& legacy, TWClass_DrawWDChart& chart)
{
    ConvertLegacyChart(legacy.GRFChart.get(), chart);
}

void FillVarPicture(const TWLO_EVarPict& legacy, TWClass_DrawVarPicture& picture)
{
    // The legacy variable picture is a picture as well, so its drawing options come over this way.
    // The next line then gives the element's data source the values of the variable part, its type
    // included, and has to stay second.
    FillPicture(legacy, picture);
    ConvertVarPicture(legacy.VarPictParam, Need(picture.PictureDataSource()));
}

// A log column: its parameter record converted into the element's parameter object.
template <auto Params, auto Convert, class TLegacy, class TElement>
void FillColumn(const TLegacy& legacy, TElement& column)
{
    // Params is the getter of the element's parameter object and Convert the function that fills
    // it. Both are template arguments, so every column kind shares this one body and a missing
    // parameter object is caught here for all of them.
    Convert(legacy.DrawParam, Need((column.*Params)()));
}

// The drawing of layer and well columns starts at the column's inner corner; a well's lower by
// the start of the well.
template <auto Params, auto Convert, class TLegacy, class TElement>
void FillBasedColumn(const TLegacy& legacy, TElement& column)
{
    FillColumn<Params, Convert>(legacy, column);
    // The base position is an addition to the position from ConvertBasis and does not replace it.
    // For a well with an inner top of 100 and a GOKBeg of 25 the vertical base is 125; a layer
    // column with the same rectangle stays at 100.
    column.Basic()->SetBasePX(legacy.InnRect.Left);
    if constexpr (std::is_same_v<TLegacy, TWLO_EAusbau>)
        column.Basic()->SetBasePY(legacy.InnRect.Top + legacy.GOKBeg);
    else
        column.Basic()->SetBasePY(legacy.InnRect.Top);
}

// A group and a single-object frame hold their members, numbered in their order.
void FillGroup(const TWLO_EGroup& legacy, TWClass_GraphicGroup& group)
{
    // The members go into the group's own list by the same path as the elements of the page, so
    // groups can be nested.
    ConvertElements(legacy.TheObjects.get(), Need(group.Children()));
    // Numbered when the members are in place, since the numbers follow their order in the list.
    group.Children()->SetSortIDsByOrder();
}

void FillFrame(const TWLO_Profil& legacy, TWClass_SObjectFrame& frame)
{
    // The frame's own parameters first, then its members as for an ordinary group, which a legacy
    // frame also is.
    ConvertFrame(legacy, frame);
    FillGroup(legacy, frame);
}

// Shortens the rows of KindTable: names the instance of Make whose fill function is FillColumn
// with the given getter and converter. As a constant function pointer it can stand in the
// constexpr table.
template <class TLegacy, class TElement, auto Params, auto Convert>
constexpr TMakeElement MakeColumn = &Make<TLegacy, TElement, &FillColumn<Params, Convert, TLegacy, TElement>>;
// The same for the columns that also need a base position: log, well and data sequence.
template <class TLegacy, class TElement, auto Params, auto Convert>
constexpr TMakeElement MakeBasedColumn =
    &Make<TLegacy, TElement, &FillBasedColumn<Params, Convert, TLegacy, TElement>>;

// The element kinds of the older generation that have a counterpart now, one row each. A kind not
// listed has none and is left out silently, as no current element draws it.
constexpr TKindRow KindTable[] = {
    {5, TKindRole::Converted, &Make<TWLO_ERectangle, TWClass_DrawRectangle, &FillShape<TWLO_ERectangle>>},
    {7, TKindRole::Converted, &Make<TWLO_EEllipse, TWClass_DrawEllipse, &FillShape<TWLO_EEllipse>>},
    {8, TKindRole::Converted, &Make<TWLO_ECircle, TWClass_DrawCircle, &FillCircle, false>},
    {9, TKindRole::Converted, &Make<TWLO_EText, TWClass_DrawText, &FillText>},
    {10, TKindRole::Converted, &Make<TWLO_ELine, TWClass_DrawLine, &FillLine>},
    {11, TKindRole::Converted, &Make<TWLO_EPolyline, TWClass_DrawPolyLine, &FillPolyline>},
    {13, TKindRole::Converted, &Make<TWLO_EPicture, TWClass_DrawPicture, &FillPicture>},
    {14, TKindRole::Converted,
     MakeBasedColumn<TWLO_EDinCol, TWClass_DrawLog, &TWClass_DrawLog::LogParams, &ConvertLog>},
    {15, TKindRole::Converted,
     MakeBasedColumn<TWLO_EAusbau, TWClass_DrawWell, &TWClass_DrawWell::WellParams, &ConvertWell>},
    {16, TKindRole::Converted,
     MakeColumn<TWLO_EMSkala, TWClass_DrawDepthScale, &TWClass_DrawDepthScale::DrawParam,
                &ConvertDepthScale>},
    {17, TKindRole::Converted,
     MakeColumn<TWLO_EGrundW, TWClass_DrawGWater, &TWClass_DrawGWater::GWaterParams, &ConvertGWater>},
    {18, TKindRole::Converted,
     MakeColumn<TWLO_EProben, TWClass_DrawSamples, &TWClass_DrawSamples::SampleParams, &ConvertSamples>},
    {19, TKindRole::Converted, &Make<TWLO_EText, TWClass_DrawVarText, &FillText>},
    {20, TKindRole::Group, &Make<TWLO_EGroup, TWClass_GraphicGroup, &FillGroup>},
    {21, TKindRole::KindGroup},
    {22, TKindRole::KindGroup},
    {23, TKindRole::KindGroup},
    {24, TKindRole::KindGroup},
    {25, TKindRole::KindGroup},
    {26, TKindRole::KindGroup},
    {27, TKindRole::KindGroup},
    {28, TKindRole::Group, &Make<TWLO_Profil, TWClass_SObjectFrame, &FillFrame>},
    {35, TKindRole::Converted,
     MakeBasedColumn<TWLO_ESondi, TWClass_DrawDataSequence, &TWClass_DrawDataSequence::SOParams,
                     &ConvertLegacyDataSeqParams>},
    {37, TKindRole::Converted, &Make<TWLO_ESymbol, TWClass_DrawSymbol, &FillSymbol>},
    {38, TKindRole::KindGroup},
    {39, TKindRole::Converted,
     MakeColumn<TWLO_ESonder, TWClass_DrawSymbolLog, &TWClass_DrawSymbolLog::SymbolLogParams,
                &ConvertSymbolLog>},
    {41, TKindRole::Converted, &Make<TWLO_EVarPict, TWClass_DrawVarPicture, &FillVarPicture>},
    {43, TKindRole::Converted, &Make<TWLO_EWGL, TWClass_DrawWDChart, &FillChart>},
    {45, TKindRole::Converted,
     MakeColumn<TWLO_ELTable, TWClass_DrawReport, &TWClass_DrawReport::ReportParams, &ConvertReport>},
};

std::optional<TKindRow> RowOf(uint8_t kind)
{
    // A plain search, as the kind numbers have gaps. Should a number stand in the table twice, the
    // first row counts.
    for (const TKindRow& row : KindTable)
        if (row.Kind == kind)
            return row;
    return std::nullopt;
}

void ConvertElement(const TWLO_EBasis& legacy, TW_Borlex& list)
{
    // The one place where a legacy element becomes a current one. A kind without a row ends here
    // without an error, in step with CollectNotConverted, which does not report it either.
    const std::optional<TKindRow> row = RowOf(legacy.Ident);
    if (!row)
        return;
    if (row->Role == TKindRole::KindGroup) {
        // The members are converted straight into the caller's list. A kind group inside another
        // one dissolves in the same way, so its members end in that list too.
        ConvertElements(LegacyCastOrBad<const TWLO_EGroup>(legacy)->TheObjects.get(), list);
        return;
    }
    // The extent is set when the maker has finished, because it depends on the size, the points
    // and, for a group, the members filled in there.
    row->Make(legacy, list)->SetExtention();
}

void ConvertElements(const TColl* elements, TW_Borlex& list)
{
    // A null list has no elements, and entries that are not a TWLO_EBasis are passed over. The
    // order of the list is kept.
    for (int i = 0; elements && i < elements->Count(); ++i)
        if (const auto* element = elements->AtAs<TWLO_EBasis>(i))
            ConvertElement(*element, list);
}

void ConvertLayers(const TWL_Coll& legacy, TWClass_Graphic& graphic)
{
    TWClass_Layers* layers = graphic.Layers();
    if (!layers || !graphic.GraphicLayers())
        TSReader::BadBlock();
    // The layers a new graphic brings with it are dropped in favour of the legacy ones.
    layers->Clear();
    for (int i = 0; legacy.GraphLayer && i < legacy.GraphLayer->Count(); ++i) {
        const auto* layer = legacy.GraphLayer->AtAs<TWLO_Layer>(i);
        if (!layer)
            continue;
        auto* added = layers->AddClassToCollection<TWClass_Layer>();
        added->SetNumber(layer->Number);
        added->SetName(layer->Name);
        added->SetVisible(layer->IsVisible());
    }
    graphic.GraphicLayers()->SetActLayer(legacy.ActLayer);
    // Must follow the last layer, since the table is made from the layers present and their
    // visibility.
    layers->CreateVisTab();
}

void ConvertUnits(const TWLO_Units* legacy, TWClass_ProjectionUnits* units)
{
    if (!units)
        return;
    // With a missing legacy list the loop does not run and the unit list ends empty. A missing
    // target list, on the other hand, is passed over without an error.
    units->Clear();
    for (int i = 0; legacy && i < legacy->Count(); ++i)
        if (const auto* unit = legacy->AtAs<TWLO_Unit>(i))
            units->AddUnit(unit->ProjectionUnitName, unit->Faktor);
}

void ConvertPage(const TWLO_PrjSystem* legacy, TWClass_Graphic& graphic)
{
    TWClass_GraphicPage* page = graphic.Page();
    // A file without a page system leaves the page of the new graphic as it is.
    if (!legacy || !page)
        return;
    // Projection and page parameters are optional on the current page: one that is missing is
    // skipped and does not make the file a damaged one, unlike the parts wrapped in Need.
    if (TWClass_ProjectionParams* projection = page->GetProjectionParams()) {
        projection->SetPaperPosX(legacy->PrjParams.PapX);
        projection->SetPaperPosY(legacy->PrjParams.PapY);
        projection->SetWorldPosX(double(legacy->PrjParams.WldX));
        projection->SetWorldPosY(double(legacy->PrjParams.WldY));
        projection->SetScaleX(double(legacy->PrjParams.WldXS));
        projection->SetScaleY(double(legacy->PrjParams.WldYS));
        projection->SetXDirectionRight(legacy->PrjParams.ToRight);
        projection->SetYDirectionDown(legacy->PrjParams.ToDown);
        projection->SetUseProjection(legacy->PrjParams.IsOn);
    }
    if (TWClass_PageParams* params = page->GetPageParams()) {
        params->SetPageSizeX(legacy->PageParams.PageFX);
        params->SetPageSizeY(legacy->PageParams.PageFY);
    }
    page->SetPVReal(TWClass_GraphicPage::PropDefaultUnitFactor, legacy->DefFaktor);
    page->SetPVString(TWClass_GraphicPage::PropDefaultUnitName, legacy->DefUnit);
    // Positions and sizes have separate unit lists, each replaced as a whole.
    ConvertUnits(legacy->PosUnits.get(), page->GetPositionUnits());
    ConvertUnits(legacy->SizeUnits.get(), page->GetSizeUnits());
}

// The attribute tables of lines and polylines follow the first object type of the legacy
// definitions, converted into a set of their own.
void ConvertAttributeDefinitions(TSObject* legacy, TWClass_Graphic& graphic)
{
    const auto* types = dynamic_cast<const TLTO_LTP*>(legacy);
    // Definitions of another form are passed over here; LegacyGraphicPartsNotConverted reports
    // them.
    if (!types || !types->LTP_LocTypes || types->LTP_LocTypes->Count() == 0)
        return;
    // A temporary set: the whole of the legacy definitions is converted into it, and the first
    // object type is then used for the graphic's attributes. The set itself is dropped at the end
    // of the function.
    auto definitions = TW_Borlex::CreateRoot<TWClass_ObjectTypeDefinitions>();
    ConvertOldObjectTypeDefinitions(*legacy, *definitions);
    if (const TWClass_ObjectType* first = Need(definitions->ObjectTypes()).ObjectType(0))
        Need(graphic.Attributes()).SetFromObjectType(*first);
}

// Declared ahead because ConvertDocument calls it, while the section converter needs the column
// converters and the data sequence further down.
void ConvertSection(const TWLO_Schnitt& legacy, TWClass_Section& section);

// Used for the graphic of a file, for each layout of a layout list and for a graphic embedded in a
// picture. It fills the graphic in place and reports nothing about parts left out; the callers see
// to that.
void ConvertDocument(const TWL_Coll& legacy, TWClass_Graphic& graphic)
{
    graphic.SetLListID(uint16_t(legacy.LListID));
    graphic.SetDescription(legacy.LongName);
    ConvertLayers(legacy, graphic);
    ConvertPage(legacy.PrjSystem.get(), graphic);
    TWClass_GraphicObjects* objects = graphic.GraphicObjects();
    if (!objects)
        TSReader::BadBlock();
    objects->Clear();
    // The legacy document is itself the list of its top elements.
    ConvertElements(&legacy, *objects);
    // Runs after the whole tree is built, so that the numbers cover each element converted.
    graphic.RenumberElements();
    // Only a section document has these parameters. The graphic must then have a master section of
    // the right class, or the file is a damaged one.
    if (legacy.SchnittParams)
        ConvertSection(*legacy.SchnittParams, Need(dynamic_cast<TWClass_Section*>(graphic.MasterCross())));
    ConvertAttributeDefinitions(legacy.AttributeDef.get(), graphic);
}

// The layout ids of a legacy group or report; ids not above 0 name no layout.
void ConvertLayoutIDs(const TColl* legacy, TWClass_IDList* ids)
{
    if (!ids)
        TSReader::BadBlock();
    // Ids of 0 or below are dropped while the list is filled, so a legacy list of 3, 0 and 5 ends
    // as 3 and 5.
    ids->Clear();
    for (int i = 0; legacy && i < legacy->Count(); ++i)
        if (const auto* id = legacy->AtAs<TInt16Obj>(i); id && id->Wert > 0)
            ids->AddID(uint32_t(id->Wert));
}

// Each legacy group or report of layouts becomes one of the list with its name and layout ids.
template <class TLegacy, class TCurrent>
void ConvertNamedLayoutIDs(const TColl* legacy, TW_Borlex& target, QString TLegacy::*name)
{
    // Works for groups and for reports: the two legacy classes differ in the member that holds the
    // name, which the caller passes as a member pointer. An entry of another class is skipped.
    target.Clear();
    for (int i = 0; legacy && i < legacy->Count(); ++i)
        if (const auto* item = legacy->AtAs<TLegacy>(i)) {
            auto* converted = target.AddClassToCollection<TCurrent>();
            converted->SetUserClassName(item->*name);
            ConvertLayoutIDs(item->LayoutIDs.get(), converted->LayoutIDs());
        }
}

// Goes through the layouts and the pictures of the list, because a picture can hold an embedded
// graphic with parts of its own. The names are merged, so a part found in five layouts is named
// once.
QStringList LayoutListPartsNotConverted(const TWL_LayoutList& legacy)
{
    QStringList names;
    const auto add = [&names](const QStringList& more) {
        for (const QString& name : more)
            if (!names.contains(name))
                names.append(name);
    };
    for (int i = 0; legacy.LayoutList && i < legacy.LayoutList->Count(); ++i)
        if (const auto* layout = legacy.LayoutList->AtAs<TWL_Coll>(i))
            add(LegacyGraphicPartsNotConverted(*layout));
    for (int i = 0; legacy.LayoutImages && i < legacy.LayoutImages->Count(); ++i)
        if (const auto* image = legacy.LayoutImages->AtAs<TWL_LayoutImage>(i))
            CollectNotConvertedInPicture(image->Image, names);
    return names;
}

// The parameter definition of a series or of its link: the data sequence (none for the automatic
// table), the sample kinds and the first selection of the measurements.
void ConvertDataSeqParamDef(const QString& name, const QString& kinds, bool kindsExcluded,
                            const TIVO_Selections* selections, TWClass_DataSeqParam& param)
{
    // The series and its link use the same fields under different names in the legacy record, so
    // the caller passes them one by one. Without a selection the preselection keeps its defaults.
    param.SetParamName(name);
    param.SetProbenarten(kinds);
    param.SetProbenartenExl(kindsExcluded);
    if (selections && selections->Count() > 0)
        if (const auto* first = selections->AtAs<TIVO_DatSelection>(0))
            ConvertLegacyPreSelection(*first, Need(param.PreSelection()));
}

// Both sides of an axis: the line, the main and the help ticks.
void ConvertAxisSides(const TWLBT_BaseLineParam& axisLine, const TWLBT_BaseLineParam& mainTick,
                      const TWLBT_BaseLineParam& helpTick, TWClass_AxisGraphic& graphic)
{
    // The legacy record has one set of lines for an axis, so the top or left side and the bottom
    // or right side are made alike. Need(side) in the first line covers the uses of the side in
    // the other two.
    for (TWClass_Axis* side : {graphic.TopLeft(), graphic.BottomRight()}) {
        ConvertLegacyLine(axisLine, Need(Need(side).AxisLine()));
        ConvertLegacyLine(mainTick, Need(Need(side->MainTick()).Line()));
        ConvertLegacyLine(helpTick, Need(Need(side->HelpTick()).Line()));
    }
}

void ConvertDataSeqSerie(const TWLPG_ESondiDP& legacy, TWClass_DataSeqSerie& serie)
{
    ConvertDataSeqParamDef(legacy.ActTabAuto ? QString() : legacy.SondiName, legacy.PBArten,
                           legacy.PBArtenAsExcl, legacy.MessSelections.get(), Need(serie.ParamDef()));
    TWClass_DataSeqGraphic& graphic = Need(serie.Graphic());
    // The types 1 to 3 are curve, bar and table. Type 4 and any unknown number are drawn as
    // symbols.
    graphic.SetDrawType(legacy.SOTypVerb == 1   ? TDataSeqDrawType::dsqdt_Curve
                        : legacy.SOTypVerb == 2 ? TDataSeqDrawType::dsqdt_bar
                        : legacy.SOTypVerb == 3 ? TDataSeqDrawType::dsqdt_table
                                                : TDataSeqDrawType::dsqdt_symbols);
    TWClass_DataSeqCurve& curve = Need(graphic.Curve());
    // Curve, table, symbol, peak values and link are filled in turn whatever the draw type is,
    // since the type alone selects among them.
    curve.SetCloseToAxis(legacy.SOLineToNull);
    TWClass_SignOutLine& curveFill = Need(curve.SignOutLine());
    ConvertLegacyBrushDraw(legacy.SOFill, Need(curveFill.Sign()), curveFill.OutLine());
    TWClass_DataSeqTable& table = Need(graphic.Tabelle());
    // The switch SOWertWHor also drives the link below. For type 4 the table's values stay off
    // even when it is set, while the link still takes it.
    table.SetDrawValues(legacy.SOWertWHor && legacy.SOTypVerb != 4);
    table.SetUseNullValues(legacy.SOWertDNull);
    table.SetInterpretValues(legacy.SOWertINull);
    // The legacy record has one value font and one value line; they are used here for the table,
    // below for the peak values and once more for the link.
    ConvertLegacyFont(legacy.SOWertFont, legacy.SOWertFontC, Need(table.Schriftart()));
    ConvertLegacyLine(legacy.SOWertLine, Need(table.Zwischenlinie()));
    TWClass_DataSeqSymbol& symbol = Need(graphic.Symbol());
    ConvertLegacySymbol(legacy.SymbParam, Need(symbol.Symbol()));
    symbol.SetXWide(legacy.SOPointWideX);
    symbol.SetYWide(legacy.SOPointWideY);
    TWClass_DataSeqPeakValues& peaks = Need(graphic.Ausreisser());
    peaks.SetDrawValues(legacy.SOWertOverX);
    ConvertLegacyFont(legacy.SOWertFont, legacy.SOWertFontC, Need(peaks.Schriftart()));
    ConvertLegacyLine(legacy.SOWertLine, Need(peaks.Anstrich()));
    TWClass_DataSeqLink& link = Need(graphic.Link());
    // There is no switch for the link in the record: a name for the second sequence turns it on,
    // an empty name leaves it off. The remaining values of the link are filled in both cases.
    link.SetUseLink(!legacy.SecSondiName.isEmpty());
    link.SetDrawValues(legacy.SOWertWHor);
    ConvertDataSeqParamDef(legacy.SecSondiName, legacy.SecPBArten, legacy.SecPBArtenAsExcl,
                           legacy.SecMessSelections.get(), Need(link.ParamDef()));
    ConvertLegacyLine(legacy.SOWertLine, Need(link.Line()));
    ConvertLegacyFont(legacy.SOWertFont, legacy.SOWertFontC, Need(link.Schriftart()));
    link.SetAnzahlKomma(legacy.SODiffKomma);
}

} // namespace TLegacyGraphicConverterDetail

// Outside the detail namespace because it is declared for other converters too. Within this file
// it fills the data sequence column and the data sequence scene of a section.
void ConvertLegacyDataSeqParams(const TWLPG_ESondiDP& legacy, TWClass_DataSeq& dataSeq)
{
    using namespace TLegacyGraphicConverterDetail;
    TWClass_DataSeqSeries& series = Need(dataSeq.Serien());
    // The legacy record describes a single sequence, so the list is emptied and gets exactly one
    // series.
    series.Clear();
    ConvertDataSeqSerie(legacy, Need(series.AddClassToCollection<TWClass_DataSeqSerie>()));

    TWClass_ValueAxis& valueAxis = Need(dataSeq.ParameterAchse());
    TWClass_ValueAxisParams& scale = Need(valueAxis.Skala());
    // On a logarithmic axis this step is replaced further down, so that assignment has to stay
    // after this one.
    scale.SetStep(legacy.SOHorStep);
    scale.SetAnzahlTeil(legacy.SOHorTeil);
    scale.SetUserRange(legacy.SOHorUser);
    scale.SetUserVon(legacy.SOHorUserVon);
    scale.SetUserBis(legacy.SOHorUserBis);
    // The product is formed as int and then limited to the range of int16_t: a distance of 4000
    // would be 40000 and is stored as 32767.
    scale.SetUserAbstCMM(int16_t(std::clamp(legacy.SOHorAbstand * 10, -32768, 32767)));
    scale.SetLogScale(legacy.SOHorLogScale);
    // On a logarithmic axis the step is the first decade, which the older files kept as the
    // decimals.
    if (legacy.SOHorLogScale)
        scale.SetStep(legacy.SOHorKomma);
    scale.SetSpiegel(legacy.SOHorSpiegel);
    TWClass_ValueAxisText& valueText = Need(valueAxis.Beschriftung());
    valueText.SetDrawText(legacy.SOHorText);
    valueText.SetAnzKomma(legacy.SOHorKomma);
    ConvertLegacyFont(legacy.SOGittFont, legacy.SOGittFontC, Need(valueText.Schriftart()));
    // The axis line is taken from the vertical main line and the ticks from the horizontal lines;
    // the depth axis below has it the other way round.
    ConvertAxisSides(legacy.SOVerMainLine, legacy.SOHorMainLine, legacy.SOHorHelpLine,
                     Need(valueAxis.Darstellung()));
    // Tells the series about the new scale, so it must come after the last value of the scale has
    // been set.
    series.ParamAxisChange(&scale);

    TWClass_DepthAxis& depthAxis = Need(dataSeq.TiefenAchse());
    TWClass_DepthAxisParams& depthScale = Need(depthAxis.Skala());
    depthScale.SetStep(legacy.SOVerStep);
    depthScale.SetAnzahlTeil(legacy.SOVerTeil);
    TWClass_DepthAxisText& depthText = Need(depthAxis.Beschriftung());
    depthText.SetDrawText(legacy.SOVerText);
    depthText.SetAbsTiefe(legacy.SOVerNN);
    // Text, font and decimals of the depth axis have fields of their own except the font, which
    // both axes share.
    depthText.SetAnzKomma(legacy.SOVerKomma);
    ConvertLegacyFont(legacy.SOGittFont, legacy.SOGittFontC, Need(depthText.Schriftart()));
    ConvertAxisSides(legacy.SOHorMainLine, legacy.SOVerMainLine, legacy.SOVerHelpLine,
                     Need(depthAxis.Darstellung()));

    TWClass_DataSeqLayout& layout = Need(dataSeq.Layout());
    TWClass_DataSeqGrid& grid = Need(layout.Gitter());
    grid.SetBisEndtiefe(legacy.SOGittEndLen);
    grid.SetVordergrund(legacy.SOGittVorder);
    // The SOVer fields belong to the depth axis, whose grid lines run across and so go into the
    // horizontal grid. The SOHor fields belong to the value axis and go into the vertical one.
    // Mixing up the pairs would swap the two sets of lines.
    ConvertLegacyLine(legacy.SOVerMainLine, Need(Need(grid.GridHor()).MainLine()));
    // GridHor has passed its null test in the line before, so the help line alone is checked here.
    ConvertLegacyLine(legacy.SOVerHelpLine, Need(grid.GridHor()->HelpLine()));
    ConvertLegacyLine(legacy.SOHorMainLine, Need(Need(grid.GridVer()).MainLine()));
    ConvertLegacyLine(legacy.SOHorHelpLine, Need(grid.GridVer()->HelpLine()));
    // The border has no line of its own in the record and takes the main line of the value axis.
    ConvertLegacyLine(legacy.SOHorMainLine, Need(grid.Begrenzungslinie()));
    TWClass_SignOutLine& background = Need(layout.BackFill());
    ConvertLegacyBrushDraw(legacy.GittFill, Need(background.Sign()), background.OutLine());
    TWClass_DataSeqCaption& caption = Need(layout.SeqCaption());
    caption.SetDrawCaption(legacy.SOHeaderDraw);
    ConvertLegacyFont(legacy.SOCaptFont, legacy.SOCaptFontC, Need(caption.Schriftart()));
}

namespace TLegacyGraphicConverterDetail {

// A placed object of the section: its project, object, names and places, how it lies on the line
// (1 on it, 2 projected onto it, else not placed) and the ids of the scenes it is drawn with.
void ConvertSectionObject(const TWLO_PSBrg& legacy, TWClass_SectionObject& object)
{
    object.SetProjectID(legacy.PrjID);
    object.SetLocationID(legacy.LocID);
    object.SetShortName(legacy.ShortName);
    object.SetLongName(legacy.LongName);
    object.SetXCoord(double(legacy.XCoord));
    object.SetYCoord(double(legacy.YCoord));
    object.SetZCoordB(legacy.ZBeg);
    object.SetZCoordE(legacy.ZEnd);
    object.SetXCalcCoord(double(legacy.XCoordKorr));
    object.SetYCalcCoord(double(legacy.YCoordKorr));
    object.SetXIntersectCoord(legacy.VIXCoord);
    object.SetYIntersectCoord(legacy.VIYCoord);
    object.SetLineSection(legacy.Abschnitt);
    object.SetPositionType(legacy.PosArt == 1   ? TSectionPositionType::spt_direct
                           : legacy.PosArt == 2 ? TSectionPositionType::spt_projection
                                                : TSectionPositionType::spt_none);
    // The legacy flags are turned into a list of ids: flag 0 stands for scene 1, so the flags
    // true, false, true give the ids 1 and 3. ConvertSection gives the scenes the matching ids.
    TWClass_IDList& ids = Need(object.SceneIDs());
    ids.Clear();
    for (size_t i = 0; i < legacy.ScUse.size(); ++i)
        if (legacy.ScUse[i])
            ids.AddID(uint32_t(i + 1));
}

// A scene object of the expected class takes its legacy record; another keeps its defaults.
template <class TLegacy, class TParams>
void ConvertSceneObjectAs(TW_Borlex* object, const TLegacy& legacy, void (*convert)(const TLegacy&, TParams&))
{
    // A null object fails the cast as well, so a scene without an object is passed over without an
    // error.
    if (auto* params = dynamic_cast<TParams*>(object))
        convert(legacy, *params);
}

void ConvertSceneText(const TWLBT_TextParam& legacy, TWClass_TextOut& text)
{
    // A scene object of this class has a font and no text of its own to fill, so the text of the
    // legacy record is not used.
    ConvertLegacyTextFont(legacy, Need(text.Font()));
}

// The scene object of a converted scene takes the legacy record its class is made from: each
// kind's object is of a class of its own.
void ConvertSceneObject(const TWLO_SScene& legacy, TW_Borlex* object)
{
    // Each record of the scene is offered in turn, and the class of the object picks the one that
    // is converted; the kind of the scene is not asked again.
    ConvertSceneObjectAs(object, legacy.DinColP, &ConvertLog);
    ConvertSceneObjectAs(object, legacy.AusbauP, &ConvertWell);
    ConvertSceneObjectAs(object, legacy.MSkalaP, &ConvertDepthScale);
    ConvertSceneObjectAs(object, legacy.GrundwP, &ConvertGWater);
    ConvertSceneObjectAs(object, legacy.ProbenP, &ConvertSamples);
    ConvertSceneObjectAs(object, legacy.VTextP, &ConvertSceneText);
    ConvertSceneObjectAs(object, legacy.SondiP, &ConvertLegacyDataSeqParams);
    ConvertSceneObjectAs(object, legacy.SonderP, &ConvertSymbolLog);
}

// The master section: its placed objects, projects, parameters, line points and scenes, each list
// emptied and rebuilt from the legacy one. Scenes of kinds without a counterpart are dropped.
void ConvertSection(const TWLO_Schnitt& legacy, TWClass_Section& section)
{
    // Projects, parameters, points, scenes and placed objects are taken in this order; of these
    // steps the scenes must come before the objects, for the reason given below.
    TWClass_ProjectList& projects = Need(section.ProjectList());
    projects.Clear();
    for (int i = 0; legacy.PrjList && i < legacy.PrjList->Count(); ++i)
        if (const auto* project = legacy.PrjList->AtAs<TPJO_BasicPrjParam>(i)) {
            // A project of the list is stored in an older form than that of a frame. It is first
            // turned into a TPJO_PrjID, so both go through the same converter.
            TPJO_PrjID id;
            id.FillFromV2PrjParams(*project);
            auto params = TW_Borlex::CreateRoot<TWClass_ProjectParams>();
            ConvertLegacyProjectParams(id, *params);
            projects.CheckAddProjectParams(*params);
        }

    TWClass_SectionParams& params = Need(section.SectionParams());
    // The breaks and the scale field are reset in this call and, unlike in a frame, not set again.
    ConvertScale(legacy.ScaleP, Need(params.ScaleParams()));
    params.SetHorizontalScale(legacy.HorScale);
    params.SetMeridian(double(legacy.Meridian));
    params.SetXPosition(legacy.PosX);
    params.SetYPosition(legacy.PosY);
    params.SetCutAbsolute(legacy.CutNN);
    params.SetCutAbsoluteValue(legacy.CutNNValue);
    params.SetCalculateAbsoluteVar(legacy.CalcNNVar);
    params.SetSouthernHemisphere(legacy.Sueden);
    // The three page switches are numbers in the legacy record; any value but 0 is on.
    params.SetKonfigurePage(legacy.KonfPage != 0);
    params.SetKonfigureProjection(legacy.KonfPrj != 0);
    params.SetKonfigureLayers(legacy.KonfLay != 0);

    // A point of the line keeps the project and object it was taken from along with its
    // coordinates. The points stay in order, as they form the line from one to the next.
    TWClass_SectionPoints& points = Need(section.SectionPoints());
    points.Clear();
    for (int i = 0; legacy.SchnittL && i < legacy.SchnittL->Count(); ++i)
        if (const auto* point = legacy.SchnittL->AtAs<TWLO_SLinePoint>(i))
            points.AddPoint(double(point->RX), double(point->RY), 0, 0, point->PrjID, point->LocID);

    // The scenes come first: a scene added gives its id to every placed object, whose own ids are
    // taken afterwards. A scene keeps its place in the legacy list as its id (1 to 50), which the
    // placed objects name it by.
    TWClass_SectionScenes& scenes = Need(section.SectionScenes());
    scenes.Clear();
    // Either the scene holder or its list may be missing; the loop below then adds nothing.
    const TColl* sceneList = legacy.Scenen ? legacy.Scenen->SceneList.get() : nullptr;
    for (int i = 0; sceneList && i < std::min<int>(int(sceneList->Count()), 50); ++i) {
        const auto* scene = sceneList->AtAs<TWLO_SScene>(i);
        // A null entry and a kind without a counterpart both end without a kind and are skipped.
        // The index still moves on, so the later scenes keep their numbers.
        const std::optional<uint8_t> kind = scene ? LegacySectionSceneKind(scene->ScType) : std::nullopt;
        if (!kind)
            continue;
        // Added as a scene of type ssot_user, so it is not drawn for all objects but for those
        // whose ids name it.
        TWClass_SectionScene& converted =
            Need(scenes.AddScene(scene->ScName, *kind, TSectionSceneObjectsType::ssot_user));
        // Replaces the id from AddScene by the place in the legacy list: of three scenes whose
        // second is skipped, the others get the ids 1 and 3, just as the flags of the placed
        // objects count them.
        converted.SetID(uint8_t(i + 1));
        converted.SetUserWide(scene->UsrWide);
        converted.SetOffsetX(scene->OffX);
        converted.SetOffsetY(scene->OffY);
        // The scene made its object according to the kind; here that object takes the values of
        // the matching legacy record.
        ConvertSceneObject(*scene, converted.SceneObject());
    }

    TWClass_SectionObjects& objects = Need(section.SectionObjects());
    objects.Clear();
    for (int i = 0; legacy.BrgList && i < legacy.BrgList->Count(); ++i)
        if (const auto* placed = legacy.BrgList->AtAs<TWLO_PSBrg>(i))
            ConvertSectionObject(*placed, Need(objects.AddClassToCollection<TWClass_SectionObject>()));
    // A section without scenes gets the default ones, for every object, as any section read does.
    scenes.CheckDefaultScenes();
}

} // namespace TLegacyGraphicConverterDetail

// Only reads the legacy graphic, so it can run before the conversion, as for a layout list, or
// after it, as for a single graphic. An empty list means that there is nothing to report.
QStringList LegacyGraphicPartsNotConverted(const TWL_Coll& legacy)
{
    using namespace TLegacyGraphicConverterDetail;
    QStringList names;
    CollectNotConverted(&legacy, names);
    if (const TWLO_Plan* plan = legacy.PlanParams.get()) {
        // A site plan counts when it has objects, projects or scenes; one with empty lists loses
        // nothing and is not reported.
        if (HasItems(plan->BrgList.get()) || HasItems(plan->PrjList.get()) ||
            (plan->Scenen && HasItems(plan->Scenen->SceneList.get())))
            AddName(names, TextSitePlan);
    }
    // Attribute definitions are converted when they are object-type definitions.
    if (legacy.AttributeDef && !dynamic_cast<const TLTO_LTP*>(legacy.AttributeDef.get()))
        AddName(names, TextAttributes);
    return names;
}

void ConvertLegacyGraphic(TSObject& root, TW_Borlex& target)
{
    using namespace TLegacyGraphicConverterDetail;
    const auto* legacy = LegacyCastOrBad<TWL_Coll>(root);
    auto* graphic = LegacyCastOrBad<TWClass_Graphic>(target);
    // Fills the target directly, without a copy built apart, so a damaged file can leave it partly
    // filled when the error is raised.
    ConvertDocument(*legacy, *graphic);
    const QStringList notConverted = LegacyGraphicPartsNotConverted(*legacy);
    // The message is put on the graphic's own list and no error is raised: the document opens with
    // the rest of its contents.
    if (!notConverted.isEmpty())
        graphic->ExceptionStack.append(
            Ext_Format(LocalizedString(TextPartsLeftOut), {notConverted.join(u", "_s)}));
}

void ConvertLegacyLayoutList(TSObject& root, TW_Borlex& target)
{
    using namespace TLegacyGraphicConverterDetail;
    const auto* legacy = LegacyCastOrBad<TWL_LayoutList>(root);
    auto* list = LegacyCastOrBad<TWClass_LayoutList>(target);
    // Checked before the list is touched, so a refusal leaves it as it was. The pictures are
    // included, since they can hold graphics with such parts.
    const QStringList notConverted = LayoutListPartsNotConverted(*legacy);
    if (!notConverted.isEmpty())
        throw EBorlexError::CreateResFmt(TextPartsNotConverted, {notConverted.join(u", "_s)});
    TWClass_LayoutCollection* layouts = list->Layouts();
    // The four collections are checked together before the first one is emptied.
    if (!layouts || !list->Pictures() || !list->Groups() || !list->Reports())
        TSReader::BadBlock();

    layouts->Clear();
    for (int i = 0; legacy->LayoutList && i < legacy->LayoutList->Count(); ++i) {
        const auto* layout = legacy->LayoutList->AtAs<TWL_Coll>(i);
        // A layout that cannot be read is a damaged file, where a picture of the wrong class
        // further down is just skipped.
        if (!layout)
            TSReader::BadBlock();
        // The id the list names it by; a layout without one, or with one taken, gets a free one.
        const uint16_t id = layout->LListID > 0 && !layouts->LayoutByID(uint16_t(layout->LListID))
                                ? uint16_t(layout->LListID)
                                : layouts->NewListID();
        // Added after the id has been chosen, so the new graphic does not take part in the search
        // for a taken one. If two layouts both carry 7, the first keeps it and the second gets a
        // free id.
        auto* converted = layouts->AddClassToCollection<TWClass_Graphic>();
        ConvertDocument(*layout, *converted);
        // Has to follow ConvertDocument, which writes the id stored in the file and would undo the
        // choice made above.
        converted->SetLListID(id);
        converted->SetIsLayout(true);
    }
    list->Pictures()->Clear();
    for (int i = 0; legacy->LayoutImages && i < legacy->LayoutImages->Count(); ++i) {
        const auto* image = legacy->LayoutImages->AtAs<TWL_LayoutImage>(i);
        if (!image)
            continue;
        auto* picture = list->Pictures()->AddClassToCollection<TWClass_LayoutListPicture>();
        picture->SetPictureName(image->ImageName);
        if (!picture->Picture())
            TSReader::BadBlock();
        // A picture of the list is converted like one in a graphic, embedded graphics included.
        ConvertPicture(image->Image, *picture->Picture());
    }
    // Groups and reports share one conversion and differ in their classes and in the member that
    // holds the name.
    ConvertNamedLayoutIDs<TWL_LayoutGroup, TWClass_LayoutGroup>(legacy->LayoutGroups.get(), *list->Groups(),
                                                                &TWL_LayoutGroup::GroupName);
    ConvertNamedLayoutIDs<TWL_LayoutReport, TWClass_LayoutReport>(
        legacy->LayoutReports.get(), *list->Reports(), &TWL_LayoutReport::ReportName);
}
