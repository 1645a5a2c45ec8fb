/*
 * Turns the settings of one serie into pictures, each covering a depth interval that ends at the
 * depth of its value. AddValuesFromSndTable fills a table in the column layout that CalcSONPic
 * reads, CalcSONPic builds the pictures of one object from it, and SchneideLeerStellen can then
 * split long intervals. CalculateSeriesLegend and GetMaxTxtLen work on the master pictures held in
 * FSeriesData, so these must be built first. The name methods resolve the stored parameter name
 * against an object, and the state methods tell which legend, axis and text the drawing settings
 * ask for.
 */
#include "logs/params/TW_DataSeqSerie.h"

#include "foundation/graphics/TW_Font.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Numbers.h"
#include "logdata/TSVO_DataSeqPics.h"
#include "logs/params/TDataSequenceObjectData.h"
#include "logs/params/TDataSequenceSeriesData.h"
#include "logs/params/TW_DataSeq.h"
#include "logs/params/TW_DataSeqCurve.h"
#include "logs/params/TW_DataSeqCurveLegend.h"
#include "logs/params/TW_DataSeqGraphic.h"
#include "logs/params/TW_DataSeqLink.h"
#include "logs/params/TW_DataSeqParam.h"
#include "logs/params/TW_DataSeqPeakValues.h"
#include "logs/params/TW_DataSeqTable.h"
#include "logs/params/TW_LegendMacros.h"
#include "logs/params/TW_ValueAxis.h"
#include "logs/params/TW_ValueAxisParams.h"
#include "objects/TW_BorlexObject.h"
#include "querymodel/TW_PreSelection.h"
#include "querymodel/TW_Selectors.h"
#include "schema/datasequences/TW_DataSequenceType.h"
#include "schema/datasequences/TW_DataSequenceTypes.h"
#include "schema/datasequences/TW_DataSequenceTypesHolder.h"
#include "schema/hooks/TW_DictionaryHooks.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitionsHooks.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_DataSeqSerie, TW_Borlex)

namespace TWDataSeqSerieDetail {

// "Automatic".
constexpr uint16_t TextAutomatic = 1038;
constexpr uint16_t MultiObjectFrameClassNumber = 321;
constexpr uint16_t DataSeqClassNumber = 134;
// The columns of a value table and of the data sequences of an object.
constexpr qsizetype ColumnDepth = 0;
constexpr qsizetype ColumnValue = 1;
constexpr qsizetype ColumnAnnotation = 2;
constexpr qsizetype ColumnAngle = 3;
// Data sequences of an object and value tables use different layouts: AddValuesFromSndTable moves
// columns 3 and 4 of the former into columns 0 and 1 of the latter. Mixing the two sets of
// constants would read the wrong fields.
constexpr qsizetype SequenceDepth = 3;
constexpr qsizetype SequenceValue = 4;
// The end of a gap lies this far above the next value.
constexpr double GapDistance = 0.001;

const TWClass_DataSeq* DataSeqAbove(const TW_Borlex& object)
{
    // The cast yields null both when there is no such parent and when the parent is of another
    // type, so callers test only the pointer.
    return dynamic_cast<const TWClass_DataSeq*>(object.GetParentClass(DataSeqClassNumber));
}

// The master scale of the element, when its value axis is one.
const TWClass_ValueAxisParams* MasterScale(const TW_Borlex& object)
{
    const TWClass_DataSeq* dataSeq = DataSeqAbove(object);
    const TWClass_ValueAxis* axis = dataSeq ? dataSeq->ParameterAchse() : nullptr;
    return axis && axis->UseMasterSkala() ? axis->Skala() : nullptr;
}

// A value text without its detection-limit marker, as a number.
double ParseValue(const QString& text, bool& valid)
{
    // The marker is dropped and a decimal comma becomes a point, so "< 0,5" gives 0.5. A text with
    // both separators fails: "1.234,5" becomes "1.234.5", which is no number.
    QString number = text.trimmed();
    if (number.startsWith(u'<') || number.startsWith(u'>'))
        number.remove(0, 1);
    number = number.trimmed();
    valid = false;
    if (number.isEmpty())
        return 0.0;
    number.replace(u',', u'.');
    const double value = number.toDouble(&valid);
    if (!valid || !std::isfinite(value)) {
        valid = false;
        return 0.0;
    }
    return value;
}

// The n-th record (1-based) of the linked values at the depth.
const TWClass_Record* LinkedRecordAt(const TWClass_Table& linked, double depth, int32_t n)
{
    int32_t seen = 0;
    for (int32_t i = 0; i < linked.RecordCount(); ++i) {
        const TWClass_Record* record = linked.GetRecord(i);
        // The depth must match exactly, without tolerance. The counter rises only on a match,
        // because the comparison comes first: with depths 5, 5, 8, n = 2 at depth 5 finds the
        // second record.
        if (record->GetValueReal(ColumnDepth) == depth && ++seen == n)
            return record;
    }
    return nullptr;
}

// A missing table, a missing record and an unreadable text all give 0.0 and false, so the return
// value is what separates a real zero from no value.
bool LinkedValue(const TWClass_Table* linked, double depth, int32_t n, double& value)
{
    const TWClass_Record* record = linked ? LinkedRecordAt(*linked, depth, n) : nullptr;
    bool valid = false;
    value = record ? ParseValue(record->GetValue(ColumnValue), valid) : 0.0;
    return valid;
}

} // namespace TWDataSeqSerieDetail

TWClass_DataSeqSerie::TWClass_DataSeqSerie() : FSeriesData(std::make_unique<TDataSequenceSeriesData>()) {}
// Defined here because the header only forward-declares TDataSequenceSeriesData, and the
// unique_ptr needs the complete type to delete it.
TWClass_DataSeqSerie::~TWClass_DataSeqSerie() = default;

void TWClass_DataSeqSerie::InitProperties()
{
    TW_Borlex::InitProperties();
    InitBorlexClass<TWClass_DataSeqParam>(PropParamDef);
    InitBorlexClass<TWClass_DataSeqGraphic>(PropGraphic);
    InitBorlexClass<TWClass_ValueAxisParams>(PropParamAxisSerie);
    InitProperty<TW_PropertyString>(PropUserCaption);
    InitBorlexClass<TWClass_LegendMacros>(PropLegendMacros);
}

void TWClass_DataSeqSerie::InitRuntimeFields()
{
    TW_Borlex::InitRuntimeFields();
    // The constructor has normally made the data already; existing data is kept, so references
    // handed out by SeriesData stay valid.
    if (!FSeriesData)
        FSeriesData = std::make_unique<TDataSequenceSeriesData>();
}

void TWClass_DataSeqSerie::DoneRuntimeFields()
{
    // Only the pictures go; the data object itself stays, because SeriesData and IsEmptySerie
    // dereference it without a null check.
    FSeriesData->ClearPictures();
    TW_Borlex::DoneRuntimeFields();
}

void TWClass_DataSeqSerie::AfterComplete()
{
    TW_Borlex::AfterComplete();
    FHelpClassID = 1424;
    if (TWClass_DataSeqParam* param = ParamDef()) {
        param->SetHelpClassID(1426);
        if (TWClass_PreSelection* preSelection = param->PreSelection();
            preSelection && preSelection->Selectors())
            preSelection->Selectors()->SetHelpClassID(4282);
    }
    if (TWClass_LegendMacros* macros = LegendMacros())
        macros->SetHelpClassID(4271);
}

int32_t TWClass_DataSeqSerie::ClassImageIndex() const
{
    const TWClass_DataSeqGraphic* graphic = Graphic();
    // Without a graphic the value 255 leads to the default image.
    switch (graphic ? graphic->DrawTypeValue() : 255) {
    case uint8_t(TDataSeqDrawType::dsqdt_Curve):
        return 65;
    case uint8_t(TDataSeqDrawType::dsqdt_bar):
        return 315;
    case uint8_t(TDataSeqDrawType::dsqdt_table):
        return 64;
    case uint8_t(TDataSeqDrawType::dsqdt_symbols):
        return 314;
    case uint8_t(TDataSeqDrawType::dsqdt_CurveSymbols):
        return 312;
    default:
        return 9;
    }
}

void TWClass_DataSeqSerie::TreeViewUI_CreateChildNodes()
{
    if (!TreeViewUI_HasConnection() || !TWDataSeqSerieDetail::DataSeqAbove(*this))
        return;
    if (ParamDef())
        TreeViewUI_AddChildClass(ParamDef());
    if (!TWDataSeqSerieDetail::MasterScale(*this) && ParamAxisSerie())
        TreeViewUI_AddChildClass(ParamAxisSerie());
    if (Graphic())
        TreeViewUI_AddChildClass(Graphic());
    if (LegendMacros())
        TreeViewUI_AddChildClass(LegendMacros());
}

QString TWClass_DataSeqSerie::GetUserClassName() const
{
    const TWClass_DataSeqParam* param = ParamDef();
    const QString paramName = param ? param->ParamName() : QString();
    // The caption is appended to the placeholder as well, so an automatic serie with the caption
    // "Clay" reads "(Automatic) (Clay)".
    QString name =
        paramName.isEmpty() ? u'(' + LocalizedString(TWDataSeqSerieDetail::TextAutomatic) + u')' : paramName;
    if (!UserCaption().isEmpty())
        name += u" (" + UserCaption() + u')';
    return name;
}

void TWClass_DataSeqSerie::AfterAddCollectionItem()
{
    TW_Borlex::AfterAddCollectionItem();
    // The master is null when there is no element above, when it has no value axis or when that
    // axis is not the master scale. The serie then keeps the axis settings it came with.
    const TWClass_ValueAxisParams* master = TWDataSeqSerieDetail::MasterScale(*this);
    if (master && ParamAxisSerie())
        ParamAxisSerie()->AssignClass(master);
}

bool TWClass_DataSeqSerie::CollectionCompareItemID(TWVariant& id) const
{
    // The displayed name serves as the id, so two series with the same parameter and caption have
    // equal ids, and changing either changes the id.
    id = TWVariant(GetUserClassName());
    return true;
}

TWClass_DataSeqParam* TWClass_DataSeqSerie::ParamDef() const
{
    return ChildAs<TWClass_DataSeqParam>(PropParamDef);
}

TWClass_DataSeqGraphic* TWClass_DataSeqSerie::Graphic() const
{
    return ChildAs<TWClass_DataSeqGraphic>(PropGraphic);
}

TWClass_ValueAxisParams* TWClass_DataSeqSerie::ParamAxisSerie() const
{
    return ChildAs<TWClass_ValueAxisParams>(PropParamAxisSerie);
}

TWClass_LegendMacros* TWClass_DataSeqSerie::LegendMacros() const
{
    return ChildAs<TWClass_LegendMacros>(PropLegendMacros);
}

uint16_t TWClass_DataSeqSerie::MFrameObjIndex() const
{
    const TWClass_DataSeqParam* param = ParamDef();
    // The fallback is 1 and not 0, because 0 stands for all objects and would make
    // ShowAllMFrameObjects true for a serie without a parameter.
    return param ? param->MFrameObjIndex() : 1;
}

TDataSequenceSeriesData& TWClass_DataSeqSerie::SeriesData() const
{
    return *FSeriesData;
}

// --- Names ----------------------------------------------------------------------------------------

QString TWClass_DataSeqSerie::GetFinalParamName(const QString& aParamDefParamName,
                                                TWClass_BorlexObject* aBorlexObject)
{
    // Trimming serves only this test: a name of blanks counts as empty, while any other name is
    // passed on with its spaces. Without an object there is no first sequence to ask for, and the
    // result is empty.
    if (aParamDefParamName.trimmed().isEmpty())
        return aBorlexObject ? aBorlexObject->DATASEQ_GetFirstName() : QString();
    // Without an object the "$" name cannot be expanded and is returned unchanged by the last
    // line.
    if (aParamDefParamName.startsWith(u'$') && aBorlexObject)
        return aBorlexObject->TRANSLATE_GeneralData(aParamDefParamName, 0, TSVO_TransOpts());
    return aParamDefParamName;
}

QString TWClass_DataSeqSerie::GetFinalFirstParamName(TWClass_BorlexObject* aBorlexObject) const
{
    const TWClass_DataSeqParam* param = ParamDef();
    return GetFinalParamName(param ? param->ParamName() : QString(), aBorlexObject);
}

QString TWClass_DataSeqSerie::GetFinalSecondParamName(TWClass_BorlexObject* aBorlexObject) const
{
    // The second name belongs to the parameter of the graphic's link. If any part of that chain is
    // missing, the empty name resolves to the object's first data sequence, just as an empty
    // parameter name does.
    const TWClass_DataSeqGraphic* graphic = Graphic();
    const TWClass_DataSeqLink* link = graphic ? graphic->Link() : nullptr;
    const TWClass_DataSeqParam* param = link ? link->ParamDef() : nullptr;
    return GetFinalParamName(param ? param->ParamName() : QString(), aBorlexObject);
}

QString TWClass_DataSeqSerie::GetCaptionParamName(TWClass_BorlexObject* aBorlexObject) const
{
    if (!UserCaption().isEmpty())
        return UserCaption();
    // The prefixes are tested on the resolved name, so a "$" name that expands to a derived
    // parameter is shortened too.
    const QString name = GetFinalFirstParamName(aBorlexObject);
    using P = TWClass_DataSeqParam;
    for (const QString* prefix : {&P::PrefixSamples, &P::PrefixMESSamples, &P::PrefixMESFilters,
                                  &P::PrefixMESObject, &P::PrefixLayers, &P::PrefixGeneralData}) {
        if (name.startsWith(*prefix)) {
            // The text is cut at the first colon: "-|  TABLE:FIELD" gives "FIELD", and later
            // colons stay in the caption. Without a colon the whole name is shown, prefix
            // included.
            const qsizetype colon = name.indexOf(u':');
            return colon < 0 ? name : name.mid(colon + 1).trimmed();
        }
    }
    return name;
}

QString TWClass_DataSeqSerie::GetLayerTabName(const QString& finalParamName)
{
    // The length of the layer prefix is cut off without checking that the name has it, so callers
    // must pass a layer parameter. "-|  TABLE:FIELD" gives "TABLE"; a name without a colon gives
    // an empty string.
    const QString rest = finalParamName.mid(TWClass_DataSeqParam::PrefixLayers.size());
    const qsizetype colon = rest.indexOf(u':');
    return colon < 0 ? QString() : rest.left(colon).trimmed();
}

bool TWClass_DataSeqSerie::IsBasedOnGeneralData() const
{
    const TWClass_DataSeqParam* param = ParamDef();
    // This tests the stored name, not the resolved one, so a "$" name is not recognised here
    // whatever it expands to.
    return param && param->ParamName().startsWith(TWClass_DataSeqParam::PrefixGeneralData);
}

void TWClass_DataSeqSerie::PrepareParamDefUnit(const QString& unitSystemGUID,
                                               const TWClass_BorlexObject* aBorlexObject)
{
    TWClass_DataSeqParam* param = ParamDef();
    // A "$" name is left out before anything is written, so the display name and unit already in
    // the parameter stay as they are.
    if (!param || !aBorlexObject || param->ParamName().startsWith(u'$'))
        return;
    const TWClass_DataSequenceTypesHolder* holder = aBorlexObject->DATASEQ_GetDataSequenceTypes();
    if (!holder)
        return;
    const QString name = param->ParamName();
    const QString guid = aBorlexObject->DATASEQ_GetTypeGUID(name);
    bool known = false;
    for (const TWClass_DataSequenceTypes* types :
         {holder->DataSequenceTypesCPT(), holder->DataSequenceTypesDP(), holder->DataSequenceTypesGD()}) {
        // A list may be null, and an empty GUID matches nothing. Once a type is found, the known
        // flag also stops the loops over the remaining lists.
        for (qsizetype i = 0; types && !known && !guid.isEmpty() && i < types->Count(); ++i) {
            const TWClass_DataSequenceType* type = types->DataSequenceType(i);
            known = type && type->DSTypeGUID() == guid;
        }
    }
    const IBorlexDataSequenceTypes& services = IBorlexDataSequenceTypes::Current();
    // For an unknown type both fields are cleared, so that the display name and unit of an earlier
    // parameter do not linger.
    param->SetParamNameDisplayName(known ? services.FindDisplayName(*holder, name, 0) : QString());
    param->SetParamUnit(known ? services.GetUnitSymbol(*holder, name, unitSystemGUID) : QString());
}

// --- State ----------------------------------------------------------------------------------------

namespace TWDataSeqSerieDetail {

// Gives both legend tests their common input. The flag is set even when the returned legend is
// null, and combined curve and symbol drawing counts as a curve too.
const TWClass_DataSeqCurveLegend* LegendOf(const TWClass_DataSeqSerie& serie, bool& curveDrawn)
{
    const TWClass_DataSeqGraphic* graphic = serie.Graphic();
    curveDrawn =
        graphic && (graphic->DrawsCurveOrBar() || graphic->DrawsType(TDataSeqDrawType::dsqdt_CurveSymbols));
    const TWClass_DataSeqCurve* curve = graphic ? graphic->Curve() : nullptr;
    return curve ? curve->CurveLegend() : nullptr;
}

} // namespace TWDataSeqSerieDetail

bool TWClass_DataSeqSerie::UseChartLegend() const
{
    bool curveDrawn = false;
    const TWClass_DataSeqCurveLegend* legend = TWDataSeqSerieDetail::LegendOf(*this, curveDrawn);
    // The legend type is a single value, so this and UseSeriesLegend cannot both be true. An
    // enabled legend without a chart name counts as none.
    return curveDrawn && legend && legend->UseLegend() &&
           legend->ColorLegendType() == TColorLegendType::tclt_chart && !legend->ChartName().isEmpty();
}

bool TWClass_DataSeqSerie::UseSeriesLegend() const
{
    bool curveDrawn = false;
    const TWClass_DataSeqCurveLegend* legend = TWDataSeqSerieDetail::LegendOf(*this, curveDrawn);
    return curveDrawn && legend && legend->UseLegend() &&
           legend->ColorLegendType() == TColorLegendType::tclt_serie &&
           !legend->DataSequenceParam().isEmpty();
}

bool TWClass_DataSeqSerie::ShowAllMFrameObjects() const
{
    return HasAsParent(TWDataSeqSerieDetail::MultiObjectFrameClassNumber) && MFrameObjIndex() == 0;
}

bool TWClass_DataSeqSerie::DrawSeparateParamAxis() const
{
    const TWClass_DataSeqGraphic* graphic = Graphic();
    const TWClass_ValueAxisParams* axis = ParamAxisSerie();
    // A value table has no axis of its own, even when its axis settings ask for one.
    return graphic && !graphic->DrawsType(TDataSeqDrawType::dsqdt_table) && axis && axis->DrawAxis();
}

bool TWClass_DataSeqSerie::ShouldUseOptionalMacro() const
{
    const TWClass_DataSeqGraphic* graphic = Graphic();
    const TWClass_DataSeqTable* table = graphic ? graphic->Tabelle() : nullptr;
    // When this is true, CalcSONPic takes the picture text from the annotation column, while the
    // number still comes from the value column.
    return table && !table->OptionalMacro().isEmpty();
}

bool TWClass_DataSeqSerie::IsEmptySerie() const
{
    // One picture in any object is enough, even one without a valid value.
    for (const auto& data : FSeriesData->ObjectData()) {
        if (data->SONPics().Count() > 0)
            return false;
    }
    return true;
}

// --- Calculation ----------------------------------------------------------------------------------

bool TWClass_DataSeqSerie::CalcSONPic(TDataSequenceObjectData& objectData, double von, double bis,
                                      bool autoRange) const
{
    using namespace TWDataSeqSerieDetail;
    // The limits start reversed so that the first valid value replaces both.
    objectData.MinValue = 1.7e38;
    objectData.MaxValue = -1.7e38;
    TSVO_DataSeqPics& pictures = objectData.SONPics();
    // Old pictures and range data must go first: the search for neighbours below compares with the
    // depths stored in the range, and those of an earlier page would block nearer records.
    pictures.FreeAll();
    pictures.ResetRange();
    TSVO_DataSeqRangeInfo& range = pictures.RangeInfo();
    range.AutoRange = autoRange;
    const TWClass_Table& loaded = objectData.LoadedData();
    const TWClass_Table* linked =
        objectData.LinkedData().RecordCount() > 0 ? &objectData.LinkedData() : nullptr;
    const bool optionalMacro = ShouldUseOptionalMacro();
    const TWClass_DataSeqGraphic* graphic = Graphic();
    const bool symbols = graphic && graphic->DrawsType(TDataSeqDrawType::dsqdt_symbols);
    double previous = 0.0;
    double lastDepth = 1.7e38;
    int32_t repeat = 1;
    bool anyValid = false;
    bool anyPicture = false;
    const int32_t count = loaded.RecordCount();
    for (int32_t r = 0; r < count; ++r) {
        const TWClass_Record* record = loaded.GetRecord(r);
        const double depth = record->GetValueReal(ColumnDepth);
        // Records at the same depth are numbered in their order, to pair each with its linked
        // value. Depths 5, 5, 8 give 1, 2, 1, so the second record at 5 takes the second linked
        // record at 5. Equal depths must therefore follow one another.
        if (depth == lastDepth) {
            ++repeat;
        } else {
            lastDepth = depth;
            repeat = 1;
        }
        // An interval starts where the previous record ended, the first one at 0, so the records
        // must be in ascending depth order.
        double top = previous;
        double bottom = depth;
        bool drawn = autoRange;
        if (!autoRange) {
            // An interval that ends exactly at the page top shares just one point with the page.
            // It becomes a picture without height: for page 10..20, the interval 8..10 gives
            // 10..10.
            if (depth == von) {
                top = bottom = depth;
                drawn = true;
            } else {
                drawn = Ext_IntervalIntersection(top, bottom, von, bis, previous, depth);
            }
            // The nearest values beyond the page, to draw the curve into it.
            const bool beforePage = depth < von && depth >= range.BeforeRangeDepth;
            // For page 10..20 and depths 4, 8, 23, 27, the records at 8 and 23 are kept. When
            // depths are equal, the last record wins before the page and the first one after it,
            // which are the ones next to the page.
            const bool afterPage = depth > bis && depth < range.AfterRangeDepth;
            if (beforePage || afterPage) {
                bool valid = false;
                const double value = ParseValue(record->GetValue(ColumnValue), valid);
                double second = 0.0;
                // The neighbours use the first linked record at their depth, whatever their own
                // repeat number.
                const bool secondValid = LinkedValue(linked, depth, 1, second);
                if (beforePage) {
                    range.BeforeRangeDepth = depth;
                    range.BeforeRangeValue = value;
                    // The nearest record is kept even if its text is no number. This flag is then
                    // false, and no valid record farther away takes its place.
                    range.BeforeRangeFnd = valid;
                    range.BeforeRangeSecValue = second;
                    range.BeforeRangeSecFnd = secondValid;
                } else {
                    range.AfterRangeDepth = depth;
                    range.AfterRangeValue = value;
                    range.AfterRangeFnd = valid;
                    range.AfterRangeSecValue = second;
                    range.AfterRangeSecFnd = secondValid;
                }
            }
        }
        if (drawn) {
            const QString text = record->GetValue(ColumnValue);
            bool valid = false;
            const double value = ParseValue(text, valid);
            const QString pictureText = optionalMacro ? record->GetValue(ColumnAnnotation) : text;
            // Texts that are not numbers still get a picture below, but they stay out of the
            // minimum and maximum.
            if (valid) {
                anyValid = true;
                objectData.MinValue = std::min(objectData.MinValue, value);
                objectData.MaxValue = std::max(objectData.MaxValue, value);
            }
            auto* picture = new TSVO_DataSeqPic(top, bottom, value, valid, pictureText, 0);
            // These flags mark ends that were cut at the page border and are not real record
            // depths. The interval 8..12 on page 10..20 starts at 10, so only its top is marked.
            picture->HGCalculated = top != previous;
            picture->LGCalculated = bottom != depth;
            if (symbols)
                picture->Angle = record->GetValueReal(ColumnAngle);
            if (linked)
                picture->SecWertOK = LinkedValue(linked, depth, repeat, picture->SecWert);
            pictures.Insert(picture);
            anyPicture = true;
        }
        // This also runs for records that were not drawn; otherwise the first picture on a page
        // would reach up to a depth several records back.
        previous = depth;
    }
    // Without a valid number the reversed start limits would reach the caller as an absurd range.
    if (!anyValid) {
        objectData.MinValue = 0;
        objectData.MaxValue = 0;
    }
    // True also when none of the pictures holds a valid number; the limits are then both 0.
    return anyPicture;
}

void TWClass_DataSeqSerie::AddValuesFromSndTable(TWClass_Table& destTable,
                                                 const TWClass_BorlexObject* aBorlexObject,
                                                 const TWClass_PreSelection* preSelection,
                                                 const TWClass_Table& sourceTable)
{
    using namespace TWDataSeqSerieDetail;
    bool skipped = false;
    for (int32_t r = 0; r < sourceTable.RecordCount(); ++r) {
        const TWClass_Record* source = sourceTable.GetRecord(r);
        const double depth = source->GetValueReal(SequenceDepth);
        // Without an object every record is taken and no gap arises.
        const bool selected =
            !aBorlexObject || aBorlexObject->LAYERS_CheckDepthSelection(preSelection, depth);
        if (!selected) {
            skipped = true;
            continue;
        }
        if (skipped) {
            // The curve breaks where records were left out.
            const int32_t last = destTable.RecordCount() - 1;
            // An empty last record is moved down and used as the gap, so two empty records do not
            // follow each other. With depths 1 to 4 and only 1 and 4 selected, the result is 1, an
            // empty record at 3.999, and 4. Records left out at the end add nothing.
            TWClass_Record* gap = last >= 0 && destTable.GetRecord(last)->GetValueEmpty(ColumnValue)
                                      ? destTable.GetRecord(last)
                                      : destTable.AppendRecord();
            gap->SetValueReal(ColumnDepth, 4, depth - GapDistance);
            skipped = false;
        }
        TWClass_Record* record = destTable.AppendRecord();
        // A value at the top of the object is drawn just below it.
        record->SetValueReal(ColumnDepth, depth == 0 ? 0.0001 : depth);
        record->SetValue(ColumnValue, source->GetValue(SequenceValue));
    }
}

void TWClass_DataSeqSerie::SchneideLeerStellen(TSVO_DataSeqPics* pictures, bool cutAll,
                                               double cutAllDistance) const
{
    const TWClass_DataSeqGraphic* graphic = Graphic();
    if (!pictures || !graphic ||
        !(graphic->DrawsCurveOrBar() || graphic->DrawsType(TDataSeqDrawType::dsqdt_CurveSymbols)))
        return;
    // With cutAll the caller's distance applies even if the serie's own curve is not set to be
    // cut.
    double distance = cutAllDistance;
    if (!cutAll) {
        const TWClass_DataSeqCurve* curve = graphic->Curve();
        if (!curve || !curve->CutCurve())
            return;
        distance = curve->CutCurveDistance();
    }
    // The pictures are collected first, because inserting into the list while iterating over it
    // could invalidate the loop or visit the new pieces.
    std::vector<TSVO_DataSeqPic*> cut;
    for (TSVO_DataSeqPic* picture : *pictures) {
        if (picture->LG - picture->HG >= distance)
            cut.push_back(picture);
    }
    for (TSVO_DataSeqPic* picture : cut) {
        const double gapEnd = picture->LG - TWDataSeqSerieDetail::GapDistance;
        // The blank piece takes the upper part and the value keeps only the last 0.001. With a
        // distance of 4, the interval 2..7 becomes an empty 2..6.999 and the value at 6.999..7.
        // The old top must be read here, before the next line moves it.
        pictures->Insert(new TSVO_DataSeqPic(picture->HG, gapEnd, 0.0, false, QString(), 0));
        picture->HG = gapEnd;
    }
}

bool TWClass_DataSeqSerie::CalculateSeriesLegend(const TWClass_BorlexObject* aBorlexObject,
                                                 const TUserAbortRequestedHook& cancelled)
{
    TSVO_DataSeqPics* pictures = FSeriesData->GetMasterSONPics();
    // Having nothing to colour counts as success, since false is kept for cancelling.
    if (!pictures || !aBorlexObject)
        return true;
    const TWClass_DataSeqGraphic* graphic = Graphic();
    const TWClass_DataSeqCurve* curve = graphic ? graphic->Curve() : nullptr;
    const TWClass_DataSeqCurveLegend* legend = curve ? curve->CurveLegend() : nullptr;
    const TWClass_Table* table =
        legend ? aBorlexObject->DATASEQ_FindTableByName(legend->DataSequenceParam()) : nullptr;
    for (TSVO_DataSeqPic* picture : *pictures) {
        // After a cancel the pictures already visited have their new colour and the rest keep
        // their old one, so the result is only partly updated.
        if (cancelled && cancelled())
            return false;
        // White is set first and remains when the legend, its table, the matching record or a
        // usable colour is missing.
        picture->PicColor = 0xFFFFFF;
        const TWClass_Record* record =
            table ? TWClass_BorlexObject::DATASEQ_GetRecordByLG(*table, picture->LG) : nullptr;
        if (!record || record->GetValueEmpty(TWDataSeqSerieDetail::SequenceValue))
            continue;
        bool valid = false;
        const double colour =
            TWDataSeqSerieDetail::ParseValue(record->GetValue(TWDataSeqSerieDetail::SequenceValue), valid);
        // The range is tested before the conversion, because a negative or too large number is no
        // 24-bit colour and may not fit the integer type.
        if (valid && colour >= 0 && colour <= 0xFFFFFF)
            picture->PicColor = static_cast<uint32_t>(Ext_RoundEven32(colour));
    }
    return true;
}

void TWClass_DataSeqSerie::GetMaxTxtLen(const TWO_System* world, int32_t& einzelwerte,
                                        int32_t& ausreisser) const
{
    // Both widths are only ever raised, so a caller can collect the maximum over several series
    // but must set start values. They stay untouched without pictures or a graphic.
    const TSVO_DataSeqPics* pictures = FSeriesData->GetMasterSONPics();
    const TWClass_DataSeqGraphic* graphic = Graphic();
    if (!pictures || !graphic)
        return;
    qsizetype longest = 0;
    for (const TSVO_DataSeqPic* picture : *pictures)
        longest = std::max(longest, picture->TheText.size());
    // The measured text is a row of eights as long as the longest picture text, at most 255, so
    // the width depends on the number of characters and not on the characters themselves.
    const QString probe(std::min<qsizetype>(longest, 255), u'8');
    int32_t high = 0;
    int32_t wide = 0;
    if (const TWClass_DataSeqTable* table = graphic->Tabelle(); table && table->Schriftart()) {
        table->Schriftart()->GetTextExtend(world, probe, high, wide);
        einzelwerte = std::max(einzelwerte, wide);
    }
    // A value table writes no peak values, so their width does not count for it.
    if (graphic->DrawsType(TDataSeqDrawType::dsqdt_table))
        return;
    if (const TWClass_DataSeqPeakValues* peaks = graphic->Ausreisser(); peaks && peaks->Schriftart()) {
        peaks->Schriftart()->GetTextExtend(world, probe, high, wide);
        ausreisser = std::max(ausreisser, wide);
    }
}
