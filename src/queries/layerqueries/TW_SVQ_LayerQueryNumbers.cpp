// A layer query gives numbers: geothermal values of the classified layers (per layer part or as
// thickness-weighted means over depth intervals) and calculations over a definition's layers or a
// packet's occurrences.
#include "queries/layerqueries/TW_SVQ_LayerQuery.h"

#include "foundation/model/TW_IDList.h"
#include "foundation/text/Ext_Macros.h"
#include "foundation/text/Ext_Numbers.h"
#include "foundation/util/TW_Math.h"
#include "objects/TW_BorlexObject.h"
#include "queries/layerqueries/TSVO_QSchichten.h"
#include "queries/layerqueries/TW_LogLayerQueryGeothermic.h"
#include "queries/layerqueries/TW_SVQ_Calculation.h"
#include "queries/layerqueries/TW_SVQ_Classifications.h"
#include "queries/layerqueries/TW_SVQ_Execute.h"
#include "queries/layerqueries/TW_SVQ_Geothermic.h"
#include "queries/layerqueries/TW_SVQ_Layer.h"
#include "queries/layerqueries/TW_SVQ_Operation.h"
#include "queries/layerqueries/TW_SVQ_Paket.h"
#include "queries/layerqueries/TW_SVQ_ResultParams.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableStructure.h"

using namespace Qt::StringLiterals;

namespace TWSVQLayerQueryNumbersDetail {

// The depth below which every part lies under the groundwater level.
constexpr double DeepestDepth = 1000000.0;

// A classification added for one evaluation; it goes again however the evaluation ends.
class TTempClassification
{
public:
    // A null operation is allowed here; the destructor then has nothing to free.
    TTempClassification(TWClass_SVQ_LayerQuery& query, TWClass_SVQ_Operation* operation)
        : FQuery(query), FOperation(operation)
    {
    }
    ~TTempClassification()
    {
        // Frees through the collection that holds the operation, so no pointer to it may be used
        // once the guard's block ends.
        if (FOperation)
            FQuery.Execute()->Classifications()->FreeCollectionItem(FOperation);
    }
    // A copied guard would free the same collection item a second time.
    TTempClassification(const TTempClassification&) = delete;
    TTempClassification& operator=(const TTempClassification&) = delete;

private:
    TWClass_SVQ_LayerQuery& FQuery;
    TWClass_SVQ_Operation* FOperation;
};

// A part of a layer with the value of the formula.
void AddPart(TSVO_QSchichten& parts, const TSVO_QSSchicht& source, double top, double bottom,
             const TWClass_SVQ_Layer* definition, const QString& formula, TLayerQueryGeothermicText text,
             const TWClass_InputPropertiesValues* values)
{
    TSVO_QMSchicht& part = *parts.Add();
    part.SetHGLG(top, bottom);
    TSVO_QSSchicht& layer = *part.MSchicht;
    layer.PLayerRecord = source.PLayerRecord;
    layer.RECID = source.RECID;
    layer.CalcLay = source.CalcLay;
    // The flag starts as true, so a layer without a matching definition gets the value 0 and is
    // marked as an error instead of passing for a real zero.
    bool error = true;
    const double value = definition ? definition->CalculateFormel(formula, error, values) : 0.0;
    layer.GeothermicValue = value;
    layer.GeothermicValueText = value;
    layer.GeothermicValueError = error;
    // In sum mode only the text value is scaled by the thickness. A value of 50 over a 4 m part
    // shows 200, while GeothermicValue stays 50 for the later weighting.
    if (text == TLayerQueryGeothermicText::lqgtv_sum && !error)
        layer.GeothermicValueText = value * part.RangeMaecht();
}

} // namespace TWSVQLayerQueryNumbersDetail

// The new classification stays in the Execute collection until it is freed there, so the caller
// must remove it; SVQ_INT_CalcCalculationSchichten does this with TTempClassification.
TWClass_SVQ_Operation* TWClass_SVQ_LayerQuery::CreateTempSingleLayerClass(uint16_t layerID)
{
    auto* classification = Execute()->Classifications()->AddClassToCollection<TWClass_SVQ_Operation>();
    classification->IDs()->AddID(layerID);
    return classification;
}

// Opens the evaluation scope and delegates. Methods of this class that already hold a scope call
// CalcGeothermicSchichten directly.
TSVQ_ClassError TWClass_SVQ_LayerQuery::SVQ_INT_CalcGeothermicSchichten(
    TWClass_BorlexObject& object, uint16_t geothermicID, const TWClass_Table& layerTable,
    const TWClass_Record* layerRecord, bool rangeCheck, bool autoRange, double rangeTop, double rangeBottom,
    TWClass_LogLayerQueryGeothermic& options, const TWClass_InputPropertiesValues* values, TSVO_QSchichten& schichten)
{
    TSVQ_EvaluationScope scope(*this);
    return CalcGeothermicSchichten(object, geothermicID, layerTable, layerRecord, rangeCheck, autoRange, rangeTop,
                                   rangeBottom, options, values, schichten);
}

// Classifies the layers by the geothermic's basis, splits them at the groundwater level and gives
// each part its formula value. The result is either these parts or thickness-weighted means over
// the intervals of the options. It opens no scope itself.
TSVQ_ClassError TWClass_SVQ_LayerQuery::CalcGeothermicSchichten(
    TWClass_BorlexObject& object, uint16_t geothermicID, const TWClass_Table& layerTable,
    const TWClass_Record* layerRecord, bool rangeCheck, bool autoRange, double rangeTop, double rangeBottom,
    TWClass_LogLayerQueryGeothermic& options, const TWClass_InputPropertiesValues* values, TSVO_QSchichten& schichten)
{
    using namespace TWSVQLayerQueryNumbersDetail;
    const TWClass_SVQ_Geothermic* geothermic = FindGeothermic(geothermicID);
    if (!geothermic || !FindClassification(geothermic->BasisID()))
        return TSVQ_ClassError::wlqce_opid;
    TSVQ_ClassError code = CalcClassificationSchichten(object, geothermic->BasisID(), layerTable, layerRecord,
                                                       rangeCheck, autoRange, rangeTop, rangeBottom, schichten);
    // wlqce_calc does not stop the work: the layers are still evaluated and the code is handed
    // back at the end. With any other failure the list stays as the classification left it.
    if ((code != TSVQ_ClassError::wlqce_OK && code != TSVQ_ClassError::wlqce_calc) || schichten.Count() == 0)
        return code;

    const TLayerQueryGeothermicText text = options.GeothermicText();
    TSVO_QSchichten parts;
    for (qsizetype i = 0; i < schichten.Count(); ++i) {
        const TSVO_QSSchicht& layer = *schichten.Item(i)->MSchicht;
        const TWClass_SVQ_Layer* definition = layer.FirstTrueLayer(*this);
        // With a known level a layer is cut there, because the dry and the wet part use different
        // expressions. A layer from 2 to 8 with GW at 5 gives 2 to 5 without water and 5 to 8 with
        // water. The dry part is added first, which keeps the parts in depth order.
        if (HasGW) {
            double lo = 0.0;
            double hi = 0.0;
            if (Ext_IntervalIntersection(lo, hi, layer.RangeHG, layer.RangeLG, 0.0, GW))
                AddPart(parts, layer, lo, hi, definition, geothermic->ExpressionWithoutWater(), text, values);
            if (Ext_IntervalIntersection(lo, hi, layer.RangeHG, layer.RangeLG, GW, DeepestDepth))
                AddPart(parts, layer, lo, hi, definition, geothermic->ExpressionWithWater(), text, values);
        } else {
            AddPart(parts, layer, layer.RangeHG, layer.RangeLG, definition, geothermic->ExpressionUnknownWater(),
                    text, values);
        }
    }
    // May only be cleared now, since the loop above read its layers by reference; the parts hold
    // their own values.
    schichten.Schichten.clear();
    if (parts.Count() == 0)
        return code;
    // Takes the last part as the deepest one, so this relies on the parts being ordered by depth.
    const double bottom = parts.Item(parts.Count() - 1)->MSchicht->RangeLG;
    const TLayerQueryGeothermicDisplay display = options.GeothermicDisplay();
    // Without any depth there is nothing to average over, so the parts are returned as they are,
    // just as in the layer display.
    if (bottom == 0.0 || display == TLayerQueryGeothermicDisplay::lqgtd_Layers) {
        schichten.AddFrom(parts);
        return code;
    }
    // On this failure the caller gets an empty list, as it has been cleared above.
    if (!options.PrepareIntervalls())
        return TSVQ_ClassError::wlqce_params;
    const bool ignore = options.IgnoreUnknownLayers();
    // The sums are collected in the intervals of the options themselves, through the reference,
    // and are read again in the loop below.
    for (TGeothermicIntervall& interval : options.CalcIntervalls()) {
        for (qsizetype i = 0; i < parts.Count(); ++i) {
            const TSVO_QSSchicht& part = *parts.Item(i)->MSchicht;
            double lo = 0.0;
            double hi = 0.0;
            if (!Ext_IntervalIntersection(lo, hi, part.RangeHG, part.RangeLG, interval.HG, interval.LG))
                continue;
            // A value of exactly 0 counts as unknown, just like a failed formula.
            const bool unknown = part.GeothermicValueError || part.GeothermicValue == 0.0;
            // Without the ignore option the first unknown part ends the interval, which then gets
            // no value. With it, the part adds nothing to the sum but its thickness still counts:
            // 6 m at 50 and 4 m unknown give 300 / 10 = 30.
            if (unknown) {
                interval.HasErrors = true;
                if (!ignore)
                    break;
            }
            const double value = part.GeothermicValueError ? 0.0 : part.GeothermicValue;
            interval.SummeEntzug += value * (hi - lo);
            interval.SummeMaecht += hi - lo;
        }
    }
    for (const TGeothermicIntervall& interval : options.CalcIntervalls()) {
        // Cuts the interval to the depth really reached: 0 to 100 over a bottom of 60 becomes 0 to
        // 60, and an interval starting at or below the bottom is left out.
        const double top = std::max(interval.HG, 0.0);
        const double end = std::min(interval.LG, bottom);
        if (top >= end)
            continue;
        TSVO_QMSchicht& item = *schichten.Add();
        item.SetHGLG(top, end);
        TSVO_QSSchicht& layer = *item.MSchicht;
        // The item is already in the list, so an interval without a result still appears, only
        // without a value. Gaps count as well: parts covering 8 m of a 10 m interval give no value
        // unless unknown layers are ignored.
        if ((interval.HasErrors && !ignore) || interval.SummeMaecht == 0.0 ||
            !(GeothermicCompare::Equal(interval.SummeMaecht, end - top) || ignore))
            continue;
        layer.GeothermicValueError = false;
        // Parts from 0 to 4 at 40 and from 4 to 10 at 60 give (160 + 360) / 10 = 52; in sum mode
        // the text value is 520.
        layer.GeothermicValue = interval.SummeEntzug / interval.SummeMaecht;
        layer.GeothermicValueText =
            text == TLayerQueryGeothermicText::lqgtv_sum ? interval.SummeEntzug : layer.GeothermicValue;
    }
    return code;
}

// Reduces the evaluation to a single item for layer and packet bases: the results of all layers
// are gathered as details of one layer, on which the expression is then calculated. A geothermal
// basis goes through CalcGeothermicSchichten instead.
TSVQ_ClassError TWClass_SVQ_LayerQuery::SVQ_INT_CalcCalculationSchichten(TWClass_BorlexObject& object,
                                                                        uint16_t calculationID,
                                                                        const TWClass_Table& layerTable,
                                                                        TSVO_QSchichten& schichten)
{
    using namespace TWSVQLayerQueryNumbersDetail;
    TSVQ_EvaluationScope scope(*this);
    const TWClass_SVQ_Calculation* calculation = FindCalculation(calculationID);
    if (!calculation)
        return TSVQ_ClassError::wlqce_opid;
    const uint16_t basisID = calculation->BasisID();
    TSVQ_ClassError code = TSVQ_ClassError::wlqce_OK;
    switch (calculation->CalculationBasis()) {
    case TSVQ_CalcBasis::qlc_MultiClassification:
        return TSVQ_ClassError::wlqce_opid;
    case TSVQ_CalcBasis::qlc_geothermic: {
        // The basis ID names a geothermic here. Its first result is copied to the PaketExpr
        // fields, so that callers find the number in the same place for each basis.
        auto options = TW_Borlex::CreateRoot<TWClass_LogLayerQueryGeothermic>();
        options->SetGeothermicDisplay(TLayerQueryGeothermicDisplay::lqgtd_SingleLog);
        options->SetEndDepth(100.0);
        options->SetIgnoreUnknownLayers(true);
        code = CalcGeothermicSchichten(object, basisID, layerTable, nullptr, false, false, 0.0, 0.0, *options, nullptr,
                                       schichten);
        if (schichten.Count() > 0) {
            TSVO_QSSchicht& first = *schichten.Item(0)->MSchicht;
            first.PaketExprValue = first.GeothermicValue;
            first.PaketExprError = first.GeothermicValueError;
        }
        return code;
    }
    case TSVQ_CalcBasis::qlc_layer:
    case TSVQ_CalcBasis::qlc_paket:
        break;
    }
    const bool byLayer = calculation->CalculationBasis() == TSVQ_CalcBasis::qlc_layer;
    if (byLayer) {
        TWClass_SVQ_Operation* single = CreateTempSingleLayerClass(basisID);
        // The temporary class is needed only while the classification runs and leaves the
        // collection at the end of this block.
        TTempClassification guard(*this, single);
        code = CalcClassificationSchichten(object, single->OperationID(), layerTable, nullptr, false, false, 0.0, 0.0,
                                           schichten);
    } else {
        code = CalcGeneralSchichten(object, calculation->GeneralID(), layerTable, false, false, 0.0, 0.0, schichten);
    }
    if (code != TSVQ_ClassError::wlqce_OK && code != TSVQ_ClassError::wlqce_calc)
        return code;
    // The collecting item is kept outside the list, so it survives the clearing below.
    auto item = std::make_unique<TSVO_QMSchicht>();
    TSVO_QSSchicht& collected = *item->MSchicht;
    bool recordFound = false;
    for (qsizetype i = 0; i < schichten.Count(); ++i) {
        const TSVO_QSSchicht& layer = *schichten.Item(i)->MSchicht;
        if (byLayer)
            collected.AddExecuteResultToGenDetails(layer);
        else
            collected.AddGeneralResultToGenDetails(layer);
        const uint16_t id = byLayer ? layer.GetExecuteResult().MainID : layer.PaketID;
        // The record is that of the first layer matching the basis; later matches only add
        // details.
        if (!recordFound && id == basisID) {
            collected.RECID = layer.RECID;
            recordFound = true;
        }
    }
    schichten.Schichten.clear();
    if (collected.GenDetails.empty())
        return code;
    collected.PaketID = basisID;
    if (!calculation->Expression().isEmpty()) {
        // A temporary packet with the basis as its only layer lets CalcPaketExpression do the
        // work: it uses the details whose MainID is the basis ID and takes the macros from
        // ExprParams.
        auto paket = TW_Borlex::CreateRoot<TWClass_SVQ_Paket>();
        paket->LayerList()->AddID(basisID);
        paket->PaketResult()->SetResultExpression(calculation->Expression());
        Ext_ListMacros(calculation->Expression(), paket->ExprParams);
        if (const TWClass_TableStructure* structure = layerTable.ReadTableStructure())
            CalcPaketExpression(collected, *structure, object, *paket);
    }
    schichten.Schichten.push_back(std::move(item));
    return code;
}

// Gives the plain mean of the parts of one record, not weighted by thickness: 40 and 60 give 50
// however thick each part is. Failed parts are left out of both sum and count.
QString TWClass_SVQ_LayerQuery::GeothermicMeanOfLayer(TWClass_BorlexObject& object, uint16_t geothermicID,
                                                      const TWClass_Table& layerTable, const TWClass_Record& record)
{
    TSVQ_EvaluationScope scope(*this);
    auto options = TW_Borlex::CreateRoot<TWClass_LogLayerQueryGeothermic>();
    TSVO_QSchichten parts;
    // Stricter than the other callers: wlqce_calc also leads to an empty string here.
    if (CalcGeothermicSchichten(object, geothermicID, layerTable, &record, false, false, 0.0, 0.0, *options, nullptr,
                                parts) != TSVQ_ClassError::wlqce_OK)
        return QString();
    double sum = 0.0;
    int32_t count = 0;
    for (qsizetype i = 0; i < parts.Count(); ++i) {
        const TSVO_QSSchicht& part = *parts.Item(i)->MSchicht;
        if (part.GeothermicValueError)
            continue;
        sum += part.GeothermicValue;
        ++count;
    }
    // A sum that is not positive yields an empty string, which also covers the case without any
    // usable part.
    return sum > 0.0 && count > 0 ? Ext_FloatToStrGeneralDot(sum / count) : QString();
}
