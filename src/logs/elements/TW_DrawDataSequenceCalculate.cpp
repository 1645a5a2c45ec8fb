// The measured-curve element: loading the series of its objects into pictures, the depths and
// widths it answers, and the calculation of its layout.

#include "logs/elements/TW_DrawDataSequence.h"

#include "foundation/graphics/world/TWO_DeviceContext.h"
#include "foundation/graphics/world/TWO_System.h"
#include "foundation/text/Ext_Macros.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "foundation/graphics/TW_Font.h"
#include "foundation/resources/LocalizedString.h"
#include "querymodel/TW_WQTypes.h"
#include "logdata/TSVO_DataSeqPics.h"
#include "logdata/TW_ScaleParams.h"
#include "logs/params/TDataSequenceObjectData.h"
#include "logs/params/TDataSequenceSeriesData.h"
#include "logs/params/TW_AngleParam.h"
#include "logs/params/TW_Axis.h"
#include "logs/params/TW_AxisGraphic.h"
#include "logs/params/TW_DataSeq.h"
#include "logs/params/TW_DataSeqCaption.h"
#include "logs/params/TW_DataSeqCurve.h"
#include "logs/params/TW_DataSeqCurveLegend.h"
#include "logs/params/TW_DataSeqDrawSeries.h"
#include "logs/params/TW_DataSeqGraphic.h"
#include "logs/params/TW_DataSeqLayout.h"
#include "logs/params/TW_DataSeqLink.h"
#include "logs/params/TW_DataSeqParam.h"
#include "logs/params/TW_DataSeqSerie.h"
#include "logs/params/TW_DataSeqSeries.h"
#include "logs/params/TW_DataSeqSeriesExtOptions.h"
#include "logs/params/TW_DataSeqSeriesOptions.h"
#include "logs/params/TW_DataSeqTable.h"
#include "logs/params/TW_DepthAxis.h"
#include "logs/params/TW_DepthAxisText.h"
#include "logs/params/TW_TickLine.h"
#include "logs/params/TW_ValueAxis.h"
#include "logs/params/TW_ValueAxisParams.h"
#include "logs/params/TW_ValueAxisText.h"
#include "measurementdata/TW_LoadedBorlexObject.h"
#include "measurementdata/TW_MesdataInvidList.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "objects/TW_BorlexObject.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace TWDrawDataSequenceCalculateDetail {

constexpr uint16_t TextObjectProperties = 1098;
constexpr uint16_t TextRecalculation = 1494;
constexpr uint16_t TableTypeFilters = 8;
constexpr uint16_t TableTypeSamples = 9;
constexpr qsizetype SequenceDepthField = 3;
constexpr qsizetype IntervalBottomField = 4;

// Width counterpart of TextHigh. Without a font it gives 0, so the column then reserves room for
// the ticks and the margin only.
int32_t TextWide(const TWClass_Font* font, const TWO_System& world, const QString& text)
{
    int32_t high = 0;
    int32_t wide = 0;
    if (font)
        font->GetTextExtend(&world, text, high, wide);
    return wide;
}

} // namespace TWDrawDataSequenceCalculateDetail

using namespace TWDrawDataSequenceCalculateDetail;

// The longer tick counts, not the sum: main tick 20 and help tick 10 give 20. A missing graphic,
// axis or tick counts as 0. The base point calculations ask for the top or left side,
// PrepareCalculation for the bottom or right one.
int32_t TWClass_DrawDataSequence::TickLength(const TWClass_AxisGraphic* graphic, bool topLeft)
{
    const TWClass_Axis* axis = graphic ? (topLeft ? graphic->TopLeft() : graphic->BottomRight()) : nullptr;
    if (!axis)
        return 0;
    const int32_t mainTick = axis->MainTick() ? axis->MainTick()->TickLength() : 0;
    const int32_t helpTick = axis->HelpTick() ? axis->HelpTick()->TickLength() : 0;
    return std::max(mainTick, helpTick);
}

// The callers pass short sample texts such as "Wq" or "8", so the height depends on the font and
// not on the loaded data.
int32_t TWClass_DrawDataSequence::TextHigh(const TWClass_Font* font, const TWO_System& world, const QString& text)
{
    int32_t high = 0;
    int32_t wide = 0;
    if (font)
        font->GetTextExtend(&world, text, high, wide);
    return high;
}

// --- Pictures -------------------------------------------------------------------------------------

TSVO_DataSeqPics* TWClass_DrawDataSequence::MasterPictures() const
{
    // The search runs anew on each call, and the result points into the object data of a series.
    // Hold it in a local variable and fetch it again after the pictures are rebuilt.
    const TWClass_DataSeqSeries* series = Series();
    if (!series)
        return nullptr;
    TSVO_DataSeqPics* master = nullptr;
    // Starting at 0 with a strict comparison means that pictures ending at depth 0 or above never
    // become the master, and HasPict is then false. Among equals the first wins: last depths 12,
    // 30 and 30 select the second entry.
    double deepest = 0;
    for (qsizetype i = 0; i < series->Count(); ++i) {
        const TWClass_DataSeqSerie* serie = series->Serie(i);
        if (!serie)
            continue;
        for (const auto& data : serie->SeriesData().ObjectData()) {
            const TSVO_DataSeqPic* last = data->GetLastPic();
            if (last && last->LG > deepest) {
                deepest = last->LG;
                master = &data->SONPics();
            }
        }
    }
    return master;
}

void TWClass_DrawDataSequence::ClearElementPictures()
{
    if (TWClass_DataSeqSeries* series = Series())
        series->ClearSeriesPictures();
}

bool TWClass_DrawDataSequence::HasPict() const
{
    return MasterPictures() != nullptr;
}

int32_t TWClass_DrawDataSequence::PictCount() const
{
    const TSVO_DataSeqPics* pictures = MasterPictures();
    return pictures ? int32_t(pictures->Count()) : 0;
}

// The number counts from 0 within the master pictures. A number outside the range gives 0, just as
// an element without pictures does.
double TWClass_DrawDataSequence::PictLG(int32_t nr) const
{
    const TSVO_DataSeqPics* pictures = MasterPictures();
    return pictures && nr >= 0 && nr < pictures->Count() ? pictures->At(nr)->LG : 0;
}

double TWClass_DrawDataSequence::PictHG(int32_t nr) const
{
    const TSVO_DataSeqPics* pictures = MasterPictures();
    return pictures && nr >= 0 && nr < pictures->Count() ? pictures->At(nr)->HG : 0;
}

// The master is chosen by its last picture, so this is the greatest depth over all series and
// their objects, or 0 without pictures.
double TWClass_DrawDataSequence::GetMaxTiefe() const
{
    const TSVO_DataSeqPics* pictures = MasterPictures();
    return pictures && pictures->Count() > 0 ? pictures->At(pictures->Count() - 1)->LG : 0;
}

void TWClass_DrawDataSequence::GetSumAndMae(double& sumM, double& maecht) const
{
    // Both results are set before the early return, so a caller gets zeros when the scale or the
    // pictures are missing.
    sumM = 0;
    maecht = 0;
    const TWClass_ScaleParams* scale = INFO_GetScaleParams();
    const TSVO_DataSeqPics* pictures = MasterPictures();
    if (!scale || !pictures)
        return;
    const double start = scale->StartOnDataSequence() ? scale->RangeFinalFrom() : GetPageBeg(1);
    for (qsizetype i = 0; i < pictures->Count(); ++i) {
        const TSVO_DataSeqPic* picture = pictures->At(i);
        // The first picture is measured from the start of the range, the others from their own
        // top, so gaps between later pictures are left out. With start 2 and pictures 3 to 5 and 6
        // to 10, the parts are 3 and 4: sumM is 7 and maecht 4.
        const double thickness = i == 0 ? picture->LG - start : picture->LG - picture->HG;
        sumM += thickness;
        maecht = std::max(maecht, thickness);
    }
}

// Unlike GetMaxTiefe, this reads the source tables of the objects and not the built pictures, so
// it does not depend on CreateElementPictures having run. For each series it looks at the first
// parameter of one object.
double TWClass_DrawDataSequence::GetMaxTiefeParams() const
{
    const TWClass_DataSeqSeries* series = Series();
    if (!series)
        return 0;
    double deepest = 0;
    // A data sequence holds its depth in field 3, an interval table its bottom in field 4.
    auto deepestOf = [](const TWClass_Table* table, qsizetype field = IntervalBottomField) {
        double depth = 0;
        // A missing table ends the loop at once and gives 0. Since the maximum starts at 0,
        // negative depths do not show in the result.
        for (int32_t r = 0; table && r < table->RecordCount(); ++r)
            depth = std::max(depth, table->GetRecord(r)->GetValueReal(field));
        return depth;
    };
    for (qsizetype i = 0; i < series->Count(); ++i) {
        const TWClass_DataSeqSerie* serie = series->Serie(i);
        const TWClass_DataSeqParam* param = serie ? serie->ParamDef() : nullptr;
        // MFrameObjIndex counts from 1 and DATA_GetObject from 0, so index 1 fetches object 0.
        const TWClass_LoadedBorlexObject* loaded = param ? DATA_GetObject(serie->MFrameObjIndex() - 1) : nullptr;
        TWClass_BorlexObject* object = loaded ? loaded->LoadedObject() : nullptr;
        if (!object)
            continue;
        const QString name = serie->GetFinalFirstParamName(object);
        double depth = 0;
        switch (param->DataSequenceSource(name)) {
        case TSV_DataSequenceSource::dsqsource_DataSequence:
            depth = deepestOf(object->DATASEQ_FindTableByName(name), SequenceDepthField);
            break;
        case TSV_DataSequenceSource::dsqsource_Samples:
        case TSV_DataSequenceSource::dsqsource_MESSamples:
            // Measured values of samples take their depth from the sample table too; the
            // measurement data itself is not searched.
            depth = deepestOf(object->TABLES_FindTableByType(TableTypeSamples));
            break;
        case TSV_DataSequenceSource::dsqsource_Layers:
            depth = deepestOf(object->TABLES_FindTable(TWClass_DataSeqSerie::GetLayerTabName(name)));
            break;
        case TSV_DataSequenceSource::dsqsource_MESFilters:
            depth = deepestOf(object->TABLES_FindTableByType(TableTypeFilters));
            break;
        // General data, measured values of the object and queries add no depth here and leave the
        // maximum as it is.
        default:
            break;
        }
        deepest = std::max(deepest, depth);
    }
    return deepest;
}

bool TWClass_DrawDataSequence::GetMinElWide(int32_t aUserWide, int32_t& objXWide, int32_t& objYBeg,
                                            int32_t& objYEnd)
{
    const TWClass_ScaleParams* scale = INFO_GetScaleParams();
    if (!scale)
        return false;
    // A width of -1 stands for no user width and gives 500; other values are raised to at least
    // 50, so 30 becomes 50 and 200 stays. The width is set even when the method then returns false
    // for lack of pictures, while the depth range stays untouched.
    objXWide = std::max(aUserWide == -1 ? 500 : aUserWide, 50);
    if (!HasPict())
        return false;
    // The depth range the element asks of its page (whole units of depth, as the base takes them).
    if (scale->AutoRange()) {
        objYBeg = 0;
        objYEnd = int32_t(std::ceil(GetMaxTiefe()));
    } else {
        // The limits are rounded outwards so that no part of the range is lost: 2.3 to 17.1
        // becomes 2 to 18.
        objYBeg = int32_t(std::floor(scale->RangeFrom()));
        objYEnd = int32_t(std::ceil(scale->RangeTo()));
    }
    return true;
}

void TWClass_DrawDataSequence::CreateElementPictures()
{
    // The old pictures go before the checks, so an element that has lost its scale or its objects
    // ends up empty instead of showing old curves.
    ClearElementPictures();
    TWClass_ScaleParams* scale = INFO_GetScaleParams();
    TWClass_DataSeqSeries* series = Series();
    if (!scale || !series)
        return;
    ParamAxisChange();
    if (DATA_ObjectCount() <= 0)
        return;
    TProgressActionScope progress(TextObjectProperties, 2, true);
    ProgressAction_SetActionTxtInc(LocalizedString(TextRecalculation));
    // Each series is loaded before the first picture is calculated. The depth range is taken over
    // all series and may change the scale that CalcSONPic works with in the second loop.
    for (qsizetype i = 0; i < series->Count(); ++i) {
        if (TWClass_DataSeqSerie* serie = series->Serie(i)) {
            serie->SeriesData().ClearPictures();
            LoadSerie(*serie);
        }
    }
    double minDepth = 0;
    double maxDepth = 0;
    series->CalculateMinMaxDepth(minDepth, maxDepth);
    // Without any value the depth range is the search's start values; the scale keeps its range.
    if (scale->StartOnDataSequence() && minDepth >= 0 && minDepth <= maxDepth) {
        // The found range becomes a fixed one. This must happen before wholeRange and the final
        // range are read below, otherwise the pictures would be cut to the previous range.
        scale->SetRangeFrom(minDepth);
        scale->SetRangeTo(maxDepth);
        scale->SetAutoRange(false);
    }
    // The remembered object may belong to the previous load, so it is dropped here.
    FStatisticMasterSV = nullptr;
    const TWClass_DataSeqSeriesExtOptions* extOptions = SeriesExtOptions();
    const bool wholeRange = scale->UserBreak() || scale->AutoRange();
    for (qsizetype i = 0; i < series->Count(); ++i) {
        TWClass_DataSeqSerie* serie = series->Serie(i);
        if (!serie)
            continue;
        const auto& objectData = serie->SeriesData().ObjectData();
        // A series that does not show all objects uses at most its first entry. The list can be
        // empty when the object could not be loaded, and the minimum with its size then skips the
        // loop.
        const size_t count = serie->ShowAllMFrameObjects() ? objectData.size() : std::min<size_t>(1, objectData.size());
        for (size_t o = 0; o < count; ++o) {
            TDataSequenceObjectData& data = *objectData[o];
            // General data gets the greatest depth found over all series, which is known only
            // after the loading loop. A negative maximum is not passed on.
            if (serie->IsBasedOnGeneralData() && maxDepth >= 0)
                data.SetGeneralDataMaxDepth(maxDepth);
            // The cut at gaps runs only on pictures that CalcSONPic reports as made, and before
            // the angle and depth factors are applied.
            if (serie->CalcSONPic(data, scale->RangeFinalFrom(), scale->RangeFinalTo(), wholeRange) &&
                extOptions)
                serie->SchneideLeerStellen(&data.SONPics(), extOptions->CutCurve(), extOptions->CutCurveDistance());
            // The legend is checked once for a series, with its first object, however many objects
            // it shows.
            if (o == 0)
                CheckLegendChart(*serie);
            if (UseAngleInGraphic())
                data.SONPics().RecalcBoreholeAngle(GetAngleFactorFromFrame());
            if (UseDepthFactorInGraphic())
                data.SONPics().RecalcBoreholeAngle(GetDepthFactorFromFrame());
        }
    }
    double maxElevation = 0;
    if (DATA_MFrameUseElevation(maxElevation))
        series->CalcElevations(maxElevation);
    if (const TWClass_DataSeqSeriesOptions* options = SeriesOptions(); options && options->DrawStapel())
        series->CalcStapel(options->Stapel100());
    // The value limits are taken after CalcElevations and CalcStapel, so they describe the series
    // in the state in which they are drawn. PrepareCalculation later scales the value axes with
    // such limits.
    series->CalcMinMaxValues();
    LEGEND_FinalCalculation();
}

void TWClass_DrawDataSequence::LoadSerie(TWClass_DataSeqSerie& serie)
{
    // A series bound to one object names it by an index from 1, so the loading index is one less.
    if (!serie.ShowAllMFrameObjects()) {
        LoadObjectOfSerie(serie, int32_t(serie.MFrameObjIndex()) - 1);
        return;
    }
    const int32_t count = DATA_ObjectCount();
    TProgressActionScope progress(TextRecalculation, count, true);
    // An abort by the user takes effect between two objects. Those already loaded stay in the
    // series, and CreateElementPictures goes on to build pictures from them.
    for (int32_t index = 0; index < count && !UserAbortRequested(); ++index)
        LoadObjectOfSerie(serie, index);
}

void TWClass_DrawDataSequence::LoadObjectOfSerie(TWClass_DataSeqSerie& serie, int32_t objectIndex)
{
    const TWClass_LoadedBorlexObject* loaded = DATA_GetObject(objectIndex);
    TWClass_BorlexObject* object = loaded ? loaded->LoadedObject() : nullptr;
    TWClass_DataSeqParam* param = serie.ParamDef();
    const TWClass_DataSeqGraphic* graphic = serie.Graphic();
    // Nothing is added for an object that cannot be used, so a position in the object data of the
    // series need not match the object's index in the frame.
    if (!object || !param || !graphic)
        return;
    if (serie.ShowAllMFrameObjects())
        ProgressAction_SetActionTxtInc(object->INVID_GetLongName(loaded->ObjectINVID()));
    const QString paramName = serie.GetFinalFirstParamName(object);
    const TWClass_AngleParam* angle = graphic->AngleParam();
    const QString angleName =
        angle ? TWClass_DataSeqSerie::GetFinalParamName(angle->Title(), object) : QString();
    // The entry is added before its values are read and remains even if none are found; its table
    // is then simply empty.
    TDataSequenceObjectData* data = serie.SeriesData().AddObjectData(loaded->ObjectINVID(), loaded->Elevation());
    const QString labelMacro = graphic->Tabelle() ? graphic->Tabelle()->OptionalMacro() : QString();
    LoadParamValues(objectIndex, *object, *param, paramName, angleName, labelMacro, data->LoadedData(), serie);
    // The angle formula is applied to field 3 of the loaded table, while LoadParamValues applies
    // the parameter's own formula to field 1. It has to follow the loading, since it works on the
    // finished table.
    if (angle && !angle->Formula().isEmpty() && !angleName.isEmpty())
        data->LoadedData().CalculateSimpleParamFormel(angle->Formula(), 3);
    const TWClass_DataSeqLink* link = graphic->Link();
    // The linked parameter comes from the same object but goes into a table of its own, without
    // angle or label macro, so the two sets of values never mix.
    if (link && link->UseLink() && link->ParamDef())
        LoadParamValues(objectIndex, *object, *link->ParamDef(), serie.GetFinalSecondParamName(object), QString(),
                        QString(), data->LinkedData(), serie);
}

void TWClass_DrawDataSequence::LoadParamValues(int32_t objectIndex, TWClass_BorlexObject& borlexObject,
                                               const TWClass_DataSeqParam& param, const QString& paramName,
                                               const QString& angleName, const QString& labelMacro,
                                               TWClass_Table& destTable, const TWClass_DataSeqSerie& serie)
{
    if (UseLocSondData(&borlexObject)) {
        const TWClass_DataSeqGraphic* graphic = serie.Graphic();
        const TWClass_DataSeqCurve* curve = graphic ? graphic->Curve() : nullptr;
        const TWClass_DataSeqCurveLegend* legend = curve ? curve->CurveLegend() : nullptr;
        const bool single = INFO_IsPartOfSFrame();
        // Normally only the sequence to be drawn is requested. When the curve legend names a data
        // sequence of its own, the request is made without a name, so that it is not limited to
        // paramName.
        if (!legend || legend->DataSequenceParam().isEmpty())
            borlexObject.DATASEQ_CheckLoadGraphicData(single, INFO_UnitSystem(), paramName);
        else
            borlexObject.DATASEQ_CheckLoadGraphicData(single, INFO_UnitSystem());
    }
    // A data sequence of this name takes precedence over the source the parameter reports. The
    // lookup must follow the loading above. If it fails for a parameter of source
    // dsqsource_DataSequence, the switch has nothing else to read and adds no values.
    if (const TWClass_Table* sequence = borlexObject.DATASEQ_FindTableByName(paramName)) {
        TWClass_DataSeqSerie::AddValuesFromSndTable(destTable, &borlexObject, param.PreSelection(), *sequence);
    } else {
        const TSV_DataSequenceSource source = param.DataSequenceSource(paramName);
        switch (source) {
        case TSV_DataSequenceSource::dsqsource_Samples: {
            QStringList invids;
            DATA_GetINVIDList(objectIndex, TableTypeSamples, param.ProbenartenExl(), param.ProbenartenField(),
                              param.Probenarten(), invids);
            borlexObject.DATASEQ_CreateFromSamples(paramName, invids, destTable, param.PunktDarstellung());
            break;
        }
        case TSV_DataSequenceSource::dsqsource_Layers:
            borlexObject.DATASEQ_CreateFromLayers(paramName, destTable);
            break;
        case TSV_DataSequenceSource::dsqsource_GeneralData:
            borlexObject.DATASEQ_CreateFromGenData(paramName, destTable);
            break;
        case TSV_DataSequenceSource::dsqsource_MESSamples:
        case TSV_DataSequenceSource::dsqsource_MESObject:
        case TSV_DataSequenceSource::dsqsource_MESFilters: {
            const TWClass_MeasurementDescription* description = DATA_GetMeasurementDescription();
            if (!description)
                break;
            QString fieldName;
            const TWClass_MeasurementDataType* type = description->COMPLEX_HasSndMesParam(paramName, fieldName);
            if (!type)
                break;
            // Without an angle parameter the field name stays empty and is passed on like that.
            QString angleField;
            if (!angleName.isEmpty())
                description->COMPLEX_HasSndMesParam(angleName, angleField);
            // The list starts with the data type of the parameter and is extended by the table
            // prefixes in the label macro, so that the values used in the labels are loaded as
            // well.
            QStringList dataTypes{type->Descriptor()};
            Ext_MacroTablePrefixes(labelMacro, dataTypes);
            QStringList invids;
            if (source == TSV_DataSequenceSource::dsqsource_MESSamples)
                DATA_GetINVIDList(objectIndex, TableTypeSamples, param.ProbenartenExl(), param.ProbenartenField(),
                                  param.Probenarten(), invids);
            else if (source == TSV_DataSequenceSource::dsqsource_MESFilters)
                DATA_GetINVIDList(objectIndex, TableTypeFilters, invids);
            else if (const TWClass_LoadedBorlexObject* loaded = DATA_GetObject(objectIndex))
                invids.append(loaded->ObjectINVID());
            TWClass_MesdataInvidList* mesData = DATA_GetMesData();
            if (!mesData)
                break;
            // The measurement data must be loaded before MakeMesSondi builds the values from it,
            // and both calls have to get the same ids and data types.
            DATA_LoadMessData(invids, dataTypes);
            mesData->MakeMesSondi(&borlexObject, fieldName, param.DepthFieldName(), angleField, labelMacro, source,
                                  invids, dataTypes, param.PreSelection(), param.PunktDarstellung(), destTable);
            break;
        }
        case TSV_DataSequenceSource::dsqsource_Query: {
            TWClass_MesdataInvidList* mesData = DATA_GetMesData();
            // Without measurement data the query is left null too, so the one test below covers
            // both pointers.
            const TWClass_WQSingleQuery* query = mesData ? DATA_GetSourceQuery(param.QueryName()) : nullptr;
            if (!query)
                break;
            bool isMesPoint = false;
            QString mesPointINVID;
            QString frameObjectID;
            DATA_GetObjectInvidInfo(int32_t(param.MFrameObjIndex()) - 1, isMesPoint, mesPointINVID, frameObjectID);
            // A measuring point is queried by its own id and type, otherwise the location's id
            // applies. The same pair must go to both calls below, so that the values are read for
            // the object the query was run for.
            const TWQResultObjectType objectType = isMesPoint ? tmofot_mespoint : tmofot_location;
            if (isMesPoint)
                frameObjectID = mesPointINVID;
            DATA_FrameQueryResultNeeded(*const_cast<TWClass_WQSingleQuery*>(query), objectType, frameObjectID,
                                        nullptr, false);
            mesData->MakeQuerySondi(&borlexObject, query, objectType, frameObjectID, param.ParamName(),
                                    param.DepthFieldName(), labelMacro, source, param.PreSelection(), nullptr,
                                    destTable);
            break;
        }
        case TSV_DataSequenceSource::dsqsource_DataSequence:
            break;
        }
    }
    // The formula applies to values of every source and runs last, once the table is filled. For a
    // linked parameter it is the formula of the link's own definition.
    if (!param.Formel().isEmpty())
        destTable.CalculateSimpleParamFormel(param.Formel(), 1);
}

// --- Calculation ----------------------------------------------------------------------------------

void TWClass_DrawDataSequence::CalcDraw(TWO_DeviceContext& calcDC)
{
    // The old rectangle is registered before the calculation can move or resize the element, so
    // that the area it leaves is repainted.
    AddRectToUpdOld(ScreenRefreshRectangle);
    DoCalculation(calcDC, false);
    // An element that may be drawn without data gets its layout calculated again here, and this
    // result replaces the CalcOK of DoCalculation.
    if (CheckDrawWithOutData()) {
        const TWO_System page = TWO_System::CreatePage(GetGraphPageFX(), GetGraphPageFY());
        CalcOK = PrepareCalculation(page) == CalcErrorNone;
        if (CalcOK)
            CorrectBasePY(page);
    }
    // The inner bottom is taken from the final height and must be set before the world coordinates
    // are calculated.
    if (TWClass_GraphicBasic* basic = Basic())
        InnerBottom = basic->YWide();
    CalcWorldCoord();
    TWClass_GraphicElementar::CalcDraw(calcDC);
    FrameCALC_ChildUpdated(IsMaster ? WLPU_Master : WLPU_NoMaster);
}

uint8_t TWClass_DrawDataSequence::PrepareCalculation(const TWO_System& world)
{
    TWClass_GraphicBasic* basic = Basic();
    TWClass_DataSeq* parameters = SOParams();
    TWClass_DataSeqSeries* series = Series();
    const TWClass_DataSeqSeriesOptions* options = SeriesOptions();
    // With a part of the model missing there is nothing to lay out; the measures stay as they are
    // and no error is reported.
    if (!basic || !parameters || !series || !options)
        return CalcErrorNone;
    InnerRight = basic->XWide();
    // The left base point must be settled first, because the width checks and the graphic width
    // below start from BasePX.
    CorrectBasePX(world);
    int32_t einzelwerte = 0;
    int32_t ausreisser = 0;
    series->GetMaxTxtLen(&world, einzelwerte, ausreisser);
    const bool allTables = series->AllSeriesAsTabelle();
    // The value column is needed only where curves and value tables stand together: a longest
    // value of 60 gives 80.
    WertWide = !allTables && series->HasGraphWithTab() ? einzelwerte + 20 : 0;
    const TWClass_DepthAxis* depthAxis = parameters->TiefenAchse();
    if (allTables) {
        MinRightPlace = ausreisser + 50;
    } else {
        // An outlier text of 30 and a tick of 15 reserve 30 + 15 + 50 = 95 on the right, so a
        // width of 800 puts the inner right edge at 705. With tables only, no tick is reserved.
        MinRightPlace = ausreisser + TickLength(depthAxis ? depthAxis->Darstellung() : nullptr, false) + 50;
        InnerRight = basic->XWide() - MinRightPlace;
    }
    const TWClass_ValueAxis* valueAxis = parameters->ParameterAchse();
    // While UserAbstCMM is 0, the value column must fit between the base point and the inner right
    // edge. With BasePX 150 and values 60 wide, an edge at 200 is too small, as 210 is needed.
    TWClass_ValueAxisParams* skala = valueAxis ? valueAxis->Skala() : nullptr;
    if (skala && skala->UserAbstCMM() == 0 && series->HasGraphWithTab() &&
        InnerRight < basic->BasePX() + einzelwerte)
        return CalcErrorValueColumn;
    // The width is summed in 64 bits because user width times series count could overflow 32 bits
    // before the limit is tested.
    int64_t c = basic->XWide();
    if (options->ArangeHorizontal()) {
        UsedArangedSeriesCount = 0;
        for (qsizetype i = 0; i < series->Count(); ++i) {
            TWClass_DataSeqSerie* serie = series->Serie(i);
            if (!serie || (!options->DrawEmptySeries() && serie->IsEmptySerie()))
                continue;
            ++UsedArangedSeriesCount;
            // Series placed side by side scale their own axes by their own limits, not by the
            // common ones used in the other branch.
            if (TWClass_ValueAxisParams* own = serie->ParamAxisSerie())
                own->CalcGraphicParams(serie->SeriesData().MinValue, serie->SeriesData().MaxValue);
        }
        // Each counted series gets the user width: three series of 400 make the element 1200 wide.
        // With automatic width the element keeps its size.
        if (!options->AutoHorizontalWide())
            c = int64_t(options->UserHorizontalWide()) * UsedArangedSeriesCount;
        // This must be tested before the width limits: with no series the product is 0, which
        // would pass as a valid width.
        if (UsedArangedSeriesCount == 0)
            return CalcErrorNoSerieDrawn;
    } else {
        TWClass_ValueAxisParams* axis = options->ParameterAxisEachSerie() ? GetMainValueAxisParams() : skala;
        if (axis) {
            axis->CalcGraphicParams(series->MinSonValue, series->MaxSonValue);
            // An axis width of -1 takes the room that is left: 705 - 150 - 80 = 475. Any other
            // width is kept and the element follows it: 150 + 80 + 600 + 95 = 925.
            if (axis->ActGraphicWide == -1)
                axis->ActGraphicWide = InnerRight - basic->BasePX() - WertWide;
            else
                c = int64_t(basic->BasePX()) + WertWide + axis->ActGraphicWide + MinRightPlace;
        }
    }
    if (c < 0 || c > MaxElementWide)
        return CalcErrorWidth;
    // The base is resized only after the limits are checked, so a failed calculation keeps the old
    // width. The inner right edge moves along: 925 - 95 = 830, which is again 150 + 80 + 600.
    if (c != basic->XWide()) {
        basic->SetXWide(int32_t(c));
        InnerRight = int32_t(c) - MinRightPlace;
    }
    return CalcErrorNone;
}

int32_t TWClass_DrawDataSequence::CalculateBasePX(const TWO_System& world)
{
    const TWClass_DataSeq* parameters = SOParams();
    const TWClass_DataSeqSeries* series = Series();
    // An element made only of tables reserves no room for the depth axis on the left.
    if (!parameters || !series || series->AllSeriesAsTabelle())
        return 0;
    const TWClass_DepthAxis* depthAxis = parameters->TiefenAchse();
    const TWClass_Font* font =
        depthAxis && depthAxis->Beschriftung() ? depthAxis->Beschriftung()->Schriftart() : nullptr;
    // A fixed sample text keeps the column equally wide whatever depths are loaded. A text 55 wide
    // and a tick of 15 give 55 + 15 + 10 = 80.
    return TextWide(font, world, QStringLiteral("888.00")) +
           TickLength(depthAxis ? depthAxis->Darstellung() : nullptr, true) + 10;
}

int32_t TWClass_DrawDataSequence::CalculateBasePY(const TWO_System& world)
{
    const TWClass_DataSeq* parameters = SOParams();
    if (!parameters)
        return 0;
    const TWClass_DataSeqLayout* layout = parameters->Layout();
    const TWClass_DataSeqCaption* caption = layout ? layout->SeqCaption() : nullptr;
    const TWClass_Font* captionFont = caption ? caption->Schriftart() : nullptr;
    int32_t high = TextHigh(captionFont, world, QStringLiteral("Wq"));
    const TWClass_DataSeqSeries* series = Series();
    // The height of a rotated caption grows with the length of its text, so the real captions are
    // measured and the highest one counts. For an unrotated caption the sample text is enough.
    if (HasPict() && captionFont && captionFont->FontAngle() != 0 && caption->DrawCaption() && series) {
        TWClass_BorlexObject* object = DATA_GetObject() ? DATA_GetObject()->LoadedObject() : nullptr;
        for (qsizetype i = 0; i < series->Count(); ++i) {
            const TWClass_DataSeqSerie* serie = series->Serie(i);
            if (!serie)
                continue;
            int32_t textHigh = 0;
            int32_t textWide = 0;
            captionFont->GetTextExtend(&world, serie->GetCaptionParamName(object), textHigh, textWide);
            high = std::max(high, textHigh);
        }
    }
    // Only the caption's share is kept in the member; the room for labels and ticks is added to
    // the returned value alone.
    CaptionPlaceHigh = high;
    const TWClass_ValueAxis* valueAxis = parameters->ParameterAchse();
    const TWClass_Font* labelFont =
        valueAxis && valueAxis->Beschriftung() ? valueAxis->Beschriftung()->Schriftart() : nullptr;
    // A caption of 30, labels of 18 and a tick of 15 give 30 + 20 + 18 + 15 + 10 = 93.
    return high + 20 + TextHigh(labelFont, world, QStringLiteral("8")) +
           TickLength(valueAxis ? valueAxis->Darstellung() : nullptr, true) + 10;
}

bool TWClass_DrawDataSequence::CalculatePlace(TWO_DeviceContext& /*calcDC*/, const TWO_System& /*world*/,
                                              int32_t /*pictNr*/, double /*pictHigh*/, QString& theText)
{
    // The pictures need no text of their own here, so the text is emptied and each picture counts
    // as placed.
    theText.clear();
    return true;
}
