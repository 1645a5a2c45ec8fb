/*
 * Implements the graphic element for data series: its setup, problem messages, links to charts,
 * axis choice and legend. The parameters sit in a TWClass_DataSeq child; SOParams fetches it, and
 * Series, SeriesOptions and SeriesExtOptions step down from there, giving null when a level is
 * absent, so callers have to test the result. LEGEND_FinalCalculation rebuilds FLegendItems from
 * the series and lets PrepareLegendMacros fill in the texts before it reads them. Object data
 * comes through DATA_FirstObject, which StatisticMasterSV caches for the layer queries.
 */
#include "logs/elements/TW_DrawDataSequence.h"

#include "foundation/model/TTW_ClipboardInfo.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/documents/hooks/IBorlexChartSeries.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/legends/TW_LegendItem.h"
#include "graphics/elements/legends/TW_LegendItems.h"
#include "logdata/TSVO_DataSeqPics.h"
#include "logdata/TW_ScaleParams.h"
#include "logs/params/TDataSequenceObjectData.h"
#include "logs/params/TDataSequenceSeriesData.h"
#include "logs/params/TW_DataSeq.h"
#include "logs/params/TW_DataSeqCurve.h"
#include "logs/params/TW_DataSeqCurveLegend.h"
#include "logs/params/TW_DataSeqDrawSeries.h"
#include "logs/params/TW_DataSeqGraphic.h"
#include "logs/params/TW_DataSeqGrid.h"
#include "logs/params/TW_DataSeqLayout.h"
#include "logs/params/TW_DataSeqLink.h"
#include "logs/params/TW_DataSeqParam.h"
#include "logs/params/TW_DataSeqSerie.h"
#include "logs/params/TW_DataSeqSeries.h"
#include "logs/params/TW_DataSeqSeriesOptions.h"
#include "logs/params/TW_DataSeqTable.h"
#include "logs/params/TW_LegendMacro.h"
#include "logs/params/TW_LegendMacros.h"
#include "logs/params/TW_ValueAxis.h"
#include "logs/params/TW_ValueAxisParams.h"
#include "measurementdata/TW_LoadedBorlexObject.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "objects/TW_BorlexObject.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableStructure.h"

#include <algorithm>

BORLEX_CLASS_IMPL(TWClass_DrawDataSequence, TWClass_GraphicElementar)

namespace TWDrawDataSequenceDetail {

// Numbers of localized texts. Some are resolved here through LocalizedString, while the problem
// and solution texts are stored as numbers in TWL_ProblemInfo.
constexpr uint16_t TextDataSequence = 1066;
constexpr uint16_t TextMaster = 1082;
constexpr uint16_t TextAutomatic = 1038;
constexpr uint16_t TextNoLinkedObject = 2715;
constexpr uint16_t TextNoDataSequence = 1306;
constexpr uint16_t TextIntervalDoesNotFit = 1307;
constexpr uint16_t TextOnlyOneValue = 1308;
constexpr uint16_t TextOnlyOneValueSolution = 1309;
constexpr uint16_t TextMainDivisionTooLarge = 1310;
constexpr uint16_t TextMainDivisionSolution = 1311;
constexpr uint16_t TextChooseAnotherScale = 1188;

// The master object's data alone decides: a series whose master object has no pictures gets no
// legend, even if another object has some.
bool FirstObjectHasPictures(const TWClass_DataSeqSerie& serie)
{
    const TDataSequenceObjectData* first = serie.SeriesData().GetMasterObjectData();
    return first && first->SONPics().Count() > 0;
}

// Limits CheckLegendChart to types drawn as a curve or bars. Tables and plain symbols are left out
// there but still get their item in LEGEND_FinalCalculation.
bool ColourLegendDrawType(TDataSeqDrawType type)
{
    return type == TDataSeqDrawType::dsqdt_Curve || type == TDataSeqDrawType::dsqdt_bar ||
           type == TDataSeqDrawType::dsqdt_CurveSymbols;
}

// Replaces $MACRO$ (ignoring case) by the value.
void ReplaceMacro(QString& text, const QString& macro, const QString& value)
{
    // The macro name is passed without the dollar signs but with its percent sign, so
    // %MESPARAMUNIT matches $%MESPARAMUNIT$. Every occurrence in the text is replaced.
    text.replace(u'$' + macro + u'$', value, Qt::CaseInsensitive);
}

} // namespace TWDrawDataSequenceDetail

using namespace TWDrawDataSequenceDetail;

TWClass_DrawDataSequence::TWClass_DrawDataSequence() = default;
TWClass_DrawDataSequence::~TWClass_DrawDataSequence() = default;

void TWClass_DrawDataSequence::InitProperties()
{
    // The base class goes first because Basic() is used below without a test and has to exist by
    // then.
    TWClass_GraphicElementar::InitProperties();
    InitBorlexClass<TWClass_DataSeq>(PropSOParams, 3);
    Basic()->SetIdent(WLOT_DrawDataSequence);
}

void TWClass_DrawDataSequence::InitRuntimeFields()
{
    TWClass_GraphicElementar::InitRuntimeFields();
    CaptionPlaceHigh = 20;
    FLegendItems = TW_Borlex::CreateRoot<TWClass_LegendItems>();
    // Forgets the cached object, so that StatisticMasterSV looks it up again at its next call.
    FStatisticMasterSV = nullptr;
    SelectedMFrameObjectID.clear();
}

void TWClass_DrawDataSequence::DoneRuntimeFields()
{
    // The legend items go before the base class takes down its own fields, the reverse of the
    // order in InitRuntimeFields.
    FLegendItems.reset();
    TWClass_GraphicElementar::DoneRuntimeFields();
}

void TWClass_DrawDataSequence::CheckPropertyValues()
{
    TWClass_GraphicElementar::CheckPropertyValues();
    // Sets the ident again whatever value the properties held, since elements are told apart by
    // it, as CheckLegendChart does with its link target.
    if (TWClass_GraphicBasic* basic = Basic())
        basic->SetIdent(WLOT_DrawDataSequence);
}

void TWClass_DrawDataSequence::AfterComplete()
{
    TWClass_GraphicElementar::AfterComplete();
    SetHelpClassID(1372);
    if (TWClass_GraphicBasic* basic = Basic())
        basic->SetHelpClassID(1374);
}

QString TWClass_DrawDataSequence::GetUserClassName() const
{
    const TWClass_GraphicBasic* basic = Basic();
    // A name given to the element wins; the localized class name is the fallback for an empty name
    // or an absent basic part.
    return basic && !basic->ElementName().isEmpty() ? basic->ElementName() : LocalizedString(TextDataSequence);
}

void TWClass_DrawDataSequence::GetClipboardInfo(const TW_MetaClass* /*clipboardClass*/,
                                                TTW_ClipboardInfo& info) const
{
    // Whatever class is asked for, the caller's info is overwritten with a default one, so nothing
    // it held before the call survives.
    info = TTW_ClipboardInfo();
}

TW_Borlex* TWClass_DrawDataSequence::TreeViewUI_DefaultClass()
{
    TWClass_ScaleParams* scale = INFO_GetScaleParams();
    // The scale parameters are preferred as the tree's starting class; the element itself stands
    // in when there are none.
    return scale ? static_cast<TW_Borlex*>(scale) : this;
}

QString TWClass_DrawDataSequence::TabList_GetInfoHint(uint8_t /*propId*/) const
{
    return LocalizedString(TextNoLinkedObject);
}

// The first series that uses a chart legend and names a chart decides the link; names in later
// series are not looked at. An empty result means that no link is set.
QString TWClass_DrawDataSequence::Link_LinkToName() const
{
    const TWClass_DataSeqSeries* series = Series();
    if (!series)
        return QString();
    for (qsizetype i = 0; i < series->Count(); ++i) {
        const TWClass_DataSeqSerie* serie = series->Serie(i);
        if (!serie || !serie->UseChartLegend())
            continue;
        const TWClass_DataSeqCurve* curve = serie->Graphic() ? serie->Graphic()->Curve() : nullptr;
        const TWClass_DataSeqCurveLegend* legend = curve ? curve->CurveLegend() : nullptr;
        if (legend && !legend->ChartName().isEmpty())
            return legend->ChartName();
    }
    return QString();
}

bool TWClass_DrawDataSequence::Link_IsLinkedTo(const QString& linkToName) const
{
    const TWClass_DataSeqSeries* series = Series();
    // The empty name, which Link_LinkToName returns for no link, never counts as a match.
    return !linkToName.isEmpty() && series && series->IsLinkedTo(linkToName);
}

TWRect TWClass_DrawDataSequence::CalculateScreenRefreshRectangle()
{
    TWRect r = TWClass_GraphicElementar::CalculateScreenRefreshRectangle();
    const TWClass_DataSeqSeriesOptions* options = SeriesOptions();
    const TWClass_DataSeqSeries* series = Series();
    if (!options || !options->ParameterAxisEachSerie() || !series)
        return r;
    // Starting at 0 means that only negative offsets matter, that is, axes drawn above the
    // element. Offsets of -30, 15 and -50 give -50, so a top of 200 becomes 150; without the
    // larger area those axes would lie outside the refreshed rectangle.
    int32_t lowest = 0;
    for (qsizetype i = 0; i < series->Count(); ++i) {
        const TWClass_DataSeqSerie* serie = series->Serie(i);
        // Only series that draw their own axis count; an offset stored in a series without one
        // must not enlarge the area.
        if (serie && serie->DrawSeparateParamAxis() && serie->ParamAxisSerie())
            lowest = std::min<int32_t>(lowest, serie->ParamAxisSerie()->YDrawOffset());
    }
    r.Top += lowest;
    return r;
}

void TWClass_DrawDataSequence::LoadSgnSymTabs(const QString& changeBRLXDEF)
{
    if (const TWClass_DataSeq* parameters = SOParams())
        parameters->LoadSgnSymTabs(changeBRLXDEF);
}

QString TWClass_DrawDataSequence::GetObjName() const
{
    const QString name = LocalizedString(TextDataSequence);
    return IsMaster ? name + u' ' + LocalizedString(TextMaster) : name;
}

QString TWClass_DrawDataSequence::GetEmptyParameterTVName() const
{
    return u'(' + LocalizedString(TextAutomatic) + u')';
}

void TWClass_DrawDataSequence::GetProblemInfo(TWL_ProblemInfo& problemInfo) const
{
    GetProblemInfoFrameObjects(problemInfo);
    // Without an object, or after a successful calculation, problemInfo stays as
    // GetProblemInfoFrameObjects left it.
    if (!DATA_GetObject() || CalcOK)
        return;
    // Pictures that exist but led to no drawn series are reported like absent data, by the general
    // message at the end.
    if (HasPict() && CalcError != CalcErrorNoSerieDrawn) {
        switch (CalcError) {
        case CalcErrorRangeDoesNotFit:
            problemInfo.TheProblem = TextIntervalDoesNotFit;
            problemInfo.TheLoesung = TextChooseAnotherScale;
            break;
        case CalcErrorOnlyOneValue:
            problemInfo.TheProblem = TextOnlyOneValue;
            problemInfo.TheLoesung = TextOnlyOneValueSolution;
            break;
        case CalcErrorWidth:
            problemInfo.TheProblem = TextMainDivisionTooLarge;
            problemInfo.TheLoesung = TextMainDivisionSolution;
            break;
        // Any other error code sets nothing here, so the caller keeps the earlier contents of
        // problemInfo.
        default:
            break;
        }
        return;
    }
    problemInfo.TheProblem = TextNoDataSequence;
    // Clears a solution number that may have been set before, as this problem has none to offer.
    problemInfo.TheLoesung = 0;
}

bool TWClass_DrawDataSequence::INFO_ElementDrawAllMFrameSeries() const
{
    const TWClass_DataSeqSeries* series = Series();
    return series && series->HasAllMFrameSeries();
}

// Adds to the caller's list without clearing it. Numbers already there, from this element or an
// earlier call, are not added twice.
void TWClass_DrawDataSequence::MFrameGetUsedObjects(std::vector<int32_t>& objectNumbers)
{
    const TWClass_DataSeqSeries* series = Series();
    if (!INFO_IsPartOfMFrame() || !series)
        return;
    for (qsizetype i = 0; i < series->Count(); ++i) {
        const TWClass_DataSeqSerie* serie = series->Serie(i);
        if (!serie)
            continue;
        const int32_t number = serie->MFrameObjIndex();
        if (std::find(objectNumbers.begin(), objectNumbers.end(), number) == objectNumbers.end())
            objectNumbers.push_back(number);
        // A series showing all objects ends the search after its own number has been added; the
        // object numbers of later series are then not collected.
        if (serie->ShowAllMFrameObjects())
            return;
    }
}

TWClass_DataSeq* TWClass_DrawDataSequence::SOParams() const
{
    return ChildAs<TWClass_DataSeq>(PropSOParams);
}

TWClass_DataSeqSeries* TWClass_DrawDataSequence::Series() const
{
    const TWClass_DataSeq* parameters = SOParams();
    return parameters ? parameters->Serien() : nullptr;
}

const TWClass_DataSeqSeriesOptions* TWClass_DrawDataSequence::SeriesOptions() const
{
    const TWClass_DataSeq* parameters = SOParams();
    const TWClass_DataSeqDrawSeries* drawSeries = parameters ? parameters->DrawSeries() : nullptr;
    return drawSeries ? drawSeries->SeriesOptions() : nullptr;
}

const TWClass_DataSeqSeriesExtOptions* TWClass_DrawDataSequence::SeriesExtOptions() const
{
    const TWClass_DataSeq* parameters = SOParams();
    const TWClass_DataSeqDrawSeries* drawSeries = parameters ? parameters->DrawSeries() : nullptr;
    return drawSeries ? drawSeries->SeriesExtOptions() : nullptr;
}

// The outputs come as y, then x, the reverse of the inputs. Both are int32_t references, so
// arguments in the wrong order would still compile. Without a basic part the position is passed on
// unchanged.
void TWClass_DrawDataSequence::PosPoint2XY(int32_t posPX, int32_t posPY, int32_t& ay, int32_t& ax) const
{
    const TWClass_GraphicBasic* basic = Basic();
    ax = posPX - (basic ? basic->BasePX() : 0);
    ay = posPY - (basic ? basic->BasePY() : 0);
}

// Hands out the limits stored in the series list and calculates nothing itself, so they must be up
// to date before the call. Without pictures or series both are 0, which a caller can't tell from a
// real range of 0 to 0.
void TWClass_DrawDataSequence::GetDataSeqValueRange(double& von, double& bis) const
{
    const TWClass_DataSeqSeries* series = Series();
    if (HasPict() && series) {
        von = series->MinSonValue;
        bis = series->MaxSonValue;
        return;
    }
    von = 0;
    bis = 0;
}

bool TWClass_DrawDataSequence::CheckDrawWithOutData() const
{
    const TWClass_DataSeq* parameters = SOParams();
    const TWClass_DataSeqLayout* layout = parameters ? parameters->Layout() : nullptr;
    const TWClass_DataSeqGrid* grid = layout ? layout->Gitter() : nullptr;
    // The empty grid needs an assigned object without pictures. A master never gets it, and
    // neither does an element with no object at all.
    return grid && grid->DrawWithOutData() && DATA_GetObject() && !HasPict() && !IsMaster;
}

bool TWClass_DrawDataSequence::UseLocSondData(TWClass_BorlexObject* borlexObject) const
{
    const TWClass_DataSeqSeries* series = Series();
    if (!series || !borlexObject)
        return false;
    for (qsizetype i = 0; i < series->Count(); ++i) {
        const TWClass_DataSeqSerie* serie = series->Serie(i);
        if (!serie)
            continue;
        // One registered parameter is enough, so the search stops at the first hit. The name is
        // resolved for the object passed in, not for the one loaded in this element.
        if (borlexObject->DATASEQ_IsRegistered(serie->GetFinalFirstParamName(borlexObject)))
            return true;
        // The second parameter counts only while the link is in use; a name left in an inactive
        // link must not make the object look used.
        const TWClass_DataSeqLink* link = serie->Graphic() ? serie->Graphic()->Link() : nullptr;
        if (link && link->UseLink() &&
            borlexObject->DATASEQ_IsRegistered(serie->GetFinalSecondParamName(borlexObject)))
            return true;
    }
    return false;
}

void TWClass_DrawDataSequence::ParamAxisChange()
{
    const TWClass_DataSeq* parameters = SOParams();
    const TWClass_ValueAxis* axis = parameters ? parameters->ParameterAchse() : nullptr;
    // Only the shared scale is handed on to the series. When each series keeps its own axis, a
    // change of the main axis leaves them alone.
    if (axis && axis->UseMasterSkala() && parameters->Serien())
        parameters->Serien()->ParamAxisChange(axis->Skala());
}

TWClass_ValueAxisParams* TWClass_DrawDataSequence::GetMainValueAxisParams() const
{
    const TWClass_DataSeq* parameters = SOParams();
    const TWClass_ValueAxis* axis = parameters ? parameters->ParameterAchse() : nullptr;
    if (!axis)
        return nullptr;
    const TWClass_DataSeqSeries* series = parameters->Serien();
    const TWClass_DataSeqSerie* first = series ? series->Serie(0) : nullptr;
    // The shared scale also serves as the fallback when there is no first series to take an axis
    // from.
    if (axis->UseMasterSkala() || !first)
        return axis->Skala();
    // With separate axes the first series speaks for the element. Its axis can be null, as the
    // test in CalculateScreenRefreshRectangle shows, so callers must check the result.
    return first->ParamAxisSerie();
}

TWClass_BorlexObject* TWClass_DrawDataSequence::StatisticMasterSV()
{
    // Only a found object is remembered: while nothing is loaded each call looks again, and after
    // that the pointer is kept until InitRuntimeFields resets it.
    if (!FStatisticMasterSV) {
        const TWClass_LoadedBorlexObject* loaded = DATA_FirstObject();
        FStatisticMasterSV = loaded ? loaded->LoadedObject() : nullptr;
    }
    return FStatisticMasterSV;
}

void TWClass_DrawDataSequence::AddGroundUnitData(TWClass_Table& dataTable, TWClass_Table& depthTable,
                                                 const QString& groundUnitField)
{
    // Without an object both tables stay as the caller passed them.
    if (TWClass_BorlexObject* object = StatisticMasterSV())
        object->LAYERS_AddGroundUnitData(dataTable, depthTable, groundUnitField);
}

void TWClass_DrawDataSequence::GetSVMinMaxDepth(double& minDepth, double& maxDepth)
{
    // Without an object neither depth is written, so the caller has to give both a starting value.
    if (TWClass_BorlexObject* object = StatisticMasterSV())
        object->LAYERS_UGL_GetMinMaxDepth(minDepth, maxDepth);
}

// --- Legend ---------------------------------------------------------------------------------------

void TWClass_DrawDataSequence::CheckLegendChart(TWClass_DataSeqSerie& serie)
{
    if (!FirstObjectHasPictures(serie))
        return;
    const TWClass_DataSeqGraphic* graphic = serie.Graphic();
    if (!graphic || !ColourLegendDrawType(graphic->DrawType()))
        return;
    if (serie.UseChartLegend()) {
        TWClass_GraphicElementar* target = Link_GetLinkToElementar();
        TDataSequenceObjectData* first = serie.SeriesData().GetMasterObjectData();
        const TWClass_DataSeqCurveLegend* legend = graphic->Curve() ? graphic->Curve()->CurveLegend() : nullptr;
        // The stored series number is lowered by one for the chart, so 1 becomes 0. The cast comes
        // first to keep the subtraction signed: 0 becomes -1 and does not wrap to a huge number. A
        // link target that is not a WLOT_DrawWDChart element is passed over.
        if (target && target->Basic() && target->Basic()->Ident() == WLOT_DrawWDChart && first && legend)
            IBorlexChartSeries::Current().CalculateLegend(*target, int32_t(legend->ChartSerie()) - 1,
                                                          first->SONPics());
    }
    // Not an alternative to the chart legend: a series with both options set gets both calculated.
    if (serie.UseSeriesLegend()) {
        const TWClass_LoadedBorlexObject* loaded = DATA_FirstObject();
        if (loaded && loaded->LoadedObject())
            serie.CalculateSeriesLegend(loaded->LoadedObject());
    }
}

void TWClass_DrawDataSequence::PrepareLegendMacros(TWClass_DataSeqSerie& serie)
{
    TWClass_DataSeqParam* param = serie.ParamDef();
    TWClass_LegendMacros* macros = serie.LegendMacros();
    // For a parameter from a query the macros are not touched, so their LegendText keeps its
    // present value.
    if (!param || !macros || param->ParamFromQuery())
        return;
    const TDataSequenceObjectData* first = serie.SeriesData().GetMasterObjectData();
    // The loaded object is fetched only if the series has master data. A non-null object below
    // therefore implies a non-null loaded, which the translation at the end of the loop relies on.
    const TWClass_LoadedBorlexObject* loaded = first ? DATA_FirstObject() : nullptr;
    TWClass_BorlexObject* object = loaded ? loaded->LoadedObject() : nullptr;
    for (qsizetype i = 0; i < macros->Count(); ++i) {
        TWClass_LegendMacro* macro = macros->Macro(i);
        if (!macro)
            continue;
        // Starts from the raw macro each time, so repeated calls do not work on text that was
        // already replaced. Without an object this raw text, placeholders included, is the result.
        macro->LegendText = macro->Macro();
        if (!object)
            continue;
        // Has to come before ParamUnit is read, so that the unit is the one prepared for this
        // object and unit system.
        serie.PrepareParamDefUnit(INFO_UnitSystem(), object);
        // The long name has no fallback: if no branch below finds one, its placeholder is replaced
        // by nothing. The short name and unit start with the parameter's own values.
        QString longName;
        QString shortName = param->ParamNameDisplayName();
        QString unit = param->ParamUnit();
        const QString name = serie.GetFinalFirstParamName(object);
        const TWClass_FieldDef* field = nullptr;
        // A registered data sequence is tested first and wins even if its name starts with one of
        // the prefixes. It supplies only the long name.
        if (object->DATASEQ_IsRegistered(name)) {
            longName = name;
        } else if (name.startsWith(TWClass_DataSeqParam::PrefixSamples)) {
            const TWClass_TableStructure* structure = object->TABLES_FindStructure(uint16_t(9));
            if (structure && structure->FieldDefs())
                field = structure->FieldDefs()->FindFieldDefLong(name.mid(TWClass_DataSeqParam::PrefixSamples.size()));
        } else if (name.startsWith(TWClass_DataSeqParam::PrefixLayers)) {
            const TWClass_TableStructure* structure =
                object->TABLES_FindStructure(TWClass_DataSeqSerie::GetLayerTabName(name));
            // The field name is everything after the first colon, trimmed: a name ending in ":
            // Depth" looks up "Depth", and further colons stay part of the field name.
            if (structure && structure->FieldDefs())
                field = structure->FieldDefs()->FindFieldDefLong(name.section(u':', 1).trimmed());
        } else if (param->ParamFromMeasurement()) {
            if (const TWClass_MeasurementDescription* description = DATA_GetMeasurementDescription()) {
                QString fieldName;
                // Fills fieldName as well as returning the type; the part after its first colon is
                // then looked up among that type's fields.
                if (const TWClass_MeasurementDataType* type = description->COMPLEX_HasSndMesParam(name, fieldName)) {
                    field = type->FIELDDEFS_DATTYPE_FindFieldDef(fieldName.section(u':', 1).trimmed());
                }
            }
        }
        // A field definition replaces all three values together, so name and unit come from the
        // same source.
        if (field) {
            longName = field->Field_Long();
            shortName = field->Field_Name();
            unit = field->Field_Unit();
        }
        QString text = macro->LegendText;
        ReplaceMacro(text, QStringLiteral("%MESPARAMLONG"), longName);
        ReplaceMacro(text, QStringLiteral("%MESPARAMSHORT"), shortName);
        ReplaceMacro(text, QStringLiteral("%MESPARAMUNIT"), unit);
        // Translation runs after the replacement, so the inserted names and units pass through it
        // too, in the language of the loaded object.
        macro->LegendText = object->TRANSLATE_GeneralData(text, loaded->GetLanguageID(), TSVO_TransOpts());
    }
}

void TWClass_DrawDataSequence::LEGEND_FinalCalculation()
{
    if (!FLegendItems)
        FLegendItems = TW_Borlex::CreateRoot<TWClass_LegendItems>();
    // Cleared before the test for series, so an element without any ends with an empty legend and
    // not with the previous one.
    FLegendItems->Clear();
    TWClass_DataSeqSeries* series = Series();
    if (!series)
        return;
    for (qsizetype i = 0; i < series->Count(); ++i) {
        TWClass_DataSeqSerie* serie = series->Serie(i);
        // Series without pictures get no item, so an item's position in the legend can differ from
        // the index of its series.
        if (!serie || !FirstObjectHasPictures(*serie))
            continue;
        // Must run before GetMasterLegendText, which otherwise would be read before the macros of
        // this series are resolved.
        PrepareLegendMacros(*serie);
        const QString text = serie->LegendMacros() ? serie->LegendMacros()->GetMasterLegendText() : QString();
        // The item is added even if its text is empty or the series has no graphic; in the latter
        // case it stays without a symbol.
        TWClass_LegendItem* item = FLegendItems->AddItem(text, legit_NotSpecified);
        const TWClass_DataSeqGraphic* graphic = serie->Graphic();
        if (!item || !graphic)
            continue;
        const TWClass_DataSeqCurve* curve = graphic->Curve();
        switch (graphic->DrawType()) {
        case TDataSeqDrawType::dsqdt_Curve:
        case TDataSeqDrawType::dsqdt_bar:
            // Each symbol needs its own settings object. Where one is absent the item keeps its
            // text and just lacks that symbol.
            if (curve && curve->SignOutLine())
                item->AddCurveLegendSymbol(*curve->SignOutLine());
            break;
        case TDataSeqDrawType::dsqdt_table:
            // A table has no curve, so the line between its rows stands for it in the legend.
            if (graphic->Tabelle() && graphic->Tabelle()->Zwischenlinie())
                item->AddLineLegendSymbol(*graphic->Tabelle()->Zwischenlinie());
            break;
        case TDataSeqDrawType::dsqdt_symbols:
            if (graphic->Symbol())
                item->AddSymbolLegendSymbol(*graphic->Symbol());
            break;
        case TDataSeqDrawType::dsqdt_CurveSymbols:
            // This type adds two symbols to the same item, the curve first and then the marker.
            // Each is tested separately, so one can appear without the other.
            if (curve && curve->SignOutLine())
                item->AddCurveLegendSymbol(*curve->SignOutLine());
            if (graphic->Symbol())
                item->AddSymbolLegendSymbol(*graphic->Symbol());
            break;
        }
    }
}
