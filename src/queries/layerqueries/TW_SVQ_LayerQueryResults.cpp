// A layer query writes the outcome of an operation as rows of the layer-result tables: one row per
// evaluated layer, and one description row per result class.
#include "queries/layerqueries/TW_SVQ_LayerQuery.h"

#include "foundation/model/TW_IDList.h"
#include "foundation/text/Ext_Numbers.h"
#include "objects/TW_BorlexObject.h"
#include "objects/TW_BorlexObjectParams.h"
#include "queries/layerqueries/TSVO_QSchichten.h"
#include "queries/layerqueries/TW_SVQ_Calculation.h"
#include "queries/layerqueries/TW_SVQ_Definitions.h"
#include "queries/layerqueries/TW_SVQ_Folge.h"
#include "queries/layerqueries/TW_SVQ_Folgen.h"
#include "queries/layerqueries/TW_SVQ_Layer.h"
#include "queries/layerqueries/TW_SVQ_Layers.h"
#include "queries/layerqueries/TW_SVQ_Operation.h"
#include "queries/layerqueries/TW_SVQ_Paket.h"
#include "queries/layerqueries/TW_SVQ_Pakete.h"
#include "queries/layerqueries/TW_SVQ_ResultParams.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"

using namespace Qt::StringLiterals;

namespace TWSVQLayerQueryResultsDetail {

// One result row; the columns of the layer-result structure from the project on, one to the left
// without it.
void AppendRow(TWClass_Table& resTab, bool withProject, const QString& prjID, int32_t locationID, uint16_t wlqID,
               const TSVO_QSSchicht& layer, const TSVO_WLQExecuteResult& result, bool& hasNotUniqueIDs)
{
    // With the project, the columns are 0 project, 1 location, 2 record, 3 query, 4 to 6 depths
    // and thickness, 7 main ID, 8 value and 9 the uniqueness flag. Without it, each index is one
    // lower, which is why a running column is used instead of constants.
    TWClass_Record& row = *resTab.AppendRecord();
    int32_t column = 0;
    if (withProject)
        row.SetValue(column++, prjID);
    row.SetValue(column++, QString::number(locationID));
    row.SetValue(column++, QString::number(layer.RECID));
    row.SetValue(column++, QString::number(wlqID));
    // A layer without a record leaves its three depth columns unset. Inside this block column
    // stays put, so the fixed step of 3 afterwards lands on the main ID in either case.
    if (layer.PLayerRecord) {
        row.SetValue(column, Ext_FloatToStrFixedDot(layer.HG, 4));
        row.SetValue(column + 1, Ext_FloatToStrFixedDot(layer.LG, 4));
        // The thickness is the difference of the two depths: HG 1.5 and LG 4 give 2.5000. It is
        // left out for a sub-layer when at least one of its depths is flagged as calculated.
        if (!(layer.IsSub && (layer.HGTCalc || layer.LGTCalc)))
            row.SetValue(column + 2, Ext_FloatToStrFixedDot(layer.LG - layer.HG, 4));
    }
    column += 3;
    row.SetValue(column++, QString::number(result.MainID));
    // After an expression error the value column stays unset, so it can be told apart from a
    // computed 0.0000. The column is still counted, to keep the flag in its place.
    if (!result.ExprError)
        row.SetValue(column, Ext_FloatToStrFixedDot(result.ExprValue, 4));
    ++column;
    // The column holds the reverse of Unique: 1 marks an ambiguous result.
    row.SetValue(column, result.Unique ? u"0"_s : u"1"_s);
    // The flag is only raised here, so it gathers over all rows of a run; the caller has to clear
    // it before the first row.
    if (!result.Unique)
        hasNotUniqueIDs = true;
}

// Appends one row with five fixed columns; unlike the result rows, there is no project column to
// shift them.
void AppendDescription(TWClass_Table& table, uint16_t wlqID, uint32_t id, const QString& name,
                       const QString& expression, const QString& guid)
{
    TWClass_Record& row = *table.AppendRecord();
    row.SetValue(0, QString::number(wlqID));
    row.SetValue(1, QString::number(id));
    row.SetValue(2, name);
    row.SetValue(3, expression);
    row.SetValue(4, guid);
}

} // namespace TWSVQLayerQueryResultsDetail

// Calculates the layers of one operation and appends a row for each to resTab. False does not mean
// that nothing was appended: with wlqce_calc the rows are written and the return value is still
// false.
bool TWClass_SVQ_LayerQuery::SVQ_CalcOperationLayer(TWClass_BorlexObject& object, TSVQ_Operation opType,
                                                    const TWClass_Table& layerTable, uint16_t operationID,
                                                    const QString& prjID, uint16_t wlqID, TWClass_Table& resTab,
                                                    TSVQ_CalculationOptions options, bool& hasNotUniqueIDs)
{
    using namespace TWSVQLayerQueryResultsDetail;
    // Cleared before any early return, so the caller gets a defined value after a failure too.
    hasNotUniqueIDs = false;
    TSVO_QSchichten layers;
    // The start value is an error code, so an operation type that calculates nothing, such as
    // wlqo_geothermic, ends in the failure return below.
    TSVQ_ClassError code = TSVQ_ClassError::wlqce_opid;
    switch (opType) {
    case TSVQ_Operation::wlqo_class:
        code = SVQ_INT_CalcClassificationSchichten(object, operationID, layerTable, nullptr, false, false, 0.0, 0.0,
                                                   layers);
        break;
    case TSVQ_Operation::wlqo_general:
        code = SVQ_INT_CalcGeneralSchichten(object, operationID, layerTable, false, false, 0.0, 0.0, layers);
        break;
    case TSVQ_Operation::wlqo_abfolge:
        code = SVQ_INT_CalcAbfolgeSchichten(object, operationID, layerTable, false, false, 0.0, 0.0, layers);
        break;
    case TSVQ_Operation::wlqo_calculation:
        code = SVQ_INT_CalcCalculationSchichten(object, operationID, layerTable, layers);
        break;
    case TSVQ_Operation::wlqo_geothermic:
        break;
    }
    // Only wlqce_OK and wlqce_calc let the layers through; with any other code resTab is left as
    // it was.
    if (code != TSVQ_ClassError::wlqce_OK && code != TSVQ_ClassError::wlqce_calc)
        return false;
    // Both options take something away: setting qlcop_Zubax drops the project column, and setting
    // qlcop_WithoutSubLayers drops the rows of the sub-layers. With neither bit set, both are
    // written.
    const bool withProject = (options & static_cast<uint8_t>(TSVQ_CalculationOption::qlcop_Zubax)) == 0;
    const bool withSubs = (options & static_cast<uint8_t>(TSVQ_CalculationOption::qlcop_WithoutSubLayers)) == 0;
    const int32_t locationID = object.Params()->LocationID();
    for (qsizetype i = 0; i < layers.Count(); ++i) {
        const TSVO_QMSchicht& main = *layers.Item(i);
        const TSVO_QSSchicht& layer = *main.MSchicht;
        TSVO_WLQExecuteResult result;
        // A layer keeps separate results for classification, sequence and the rest, so the getter
        // must match the calculation run above. General operations and calculations share
        // GetGeneralResult.
        switch (opType) {
        case TSVQ_Operation::wlqo_class:
            result = layer.GetExecuteResult();
            break;
        case TSVQ_Operation::wlqo_abfolge:
            result = layer.GetFolgeResult();
            break;
        default:
            result = layer.GetGeneralResult();
            break;
        }
        AppendRow(resTab, withProject, prjID, locationID, wlqID, layer, result, hasNotUniqueIDs);
        // Sub-layers are written for classifications only, directly after the row of their main
        // layer. They use their own depths and their own result.
        if (opType != TSVQ_Operation::wlqo_class || !withSubs)
            continue;
        for (const std::unique_ptr<TSVO_QSSchicht>& sub : main.SubSchichten)
            AppendRow(resTab, withProject, prjID, locationID, wlqID, *sub, sub->GetExecuteResult(), hasNotUniqueIDs);
    }
    // Reports wlqce_calc as a failure, although its rows are already in the table.
    return code == TSVQ_ClassError::wlqce_OK;
}

// Appends a description row for each result class the operation can yield. The definitions alone
// decide the rows; no object is calculated. An unknown operation ID adds nothing.
void TWClass_SVQ_LayerQuery::GetResultDescriptions(TSVQ_Operation opType, uint16_t operationID, uint16_t wlqID,
                                                   TWClass_Table& descriptionTable) const
{
    using namespace TWSVQLayerQueryResultsDetail;
    // Each item of the operation: all of the collection for "all", else each listed one that
    // exists, in list order.
    const auto forItems = [](const TWClass_SVQ_Operation* operation, qsizetype count, const auto& at,
                             const auto& find, const auto& add) {
        // The Find call of each case may yield null, so the test is made once here for the three
        // kinds of operation that use this helper.
        if (!operation)
            return;
        if (operation->OperationID0()) {
            for (qsizetype i = 0; i < count; ++i)
                if (const auto* item = at(i))
                    add(*item);
            return;
        }
        // Listed IDs beyond 16 bits are skipped before the cast, which would otherwise turn 65537
        // into 1 and describe the wrong item. An ID listed twice gets two rows, since duplicates
        // are not removed here.
        const TWClass_IDList& ids = *operation->IDs();
        for (qsizetype i = 0; i < ids.Count(); ++i)
            if (ids.GetID(i) <= UINT16_MAX)
                if (const auto* item = find(static_cast<uint16_t>(ids.GetID(i))))
                    add(*item);
    };
    const auto guidText = [](uint32_t guid) { return QString::number(guid); };
    switch (opType) {
    case TSVQ_Operation::wlqo_class: {
        const TWClass_SVQ_Layers& layers = *Definitions()->Layers();
        // The helper is generic because layers, packages and sequences are unrelated types here;
        // each case passes in access by index, lookup by ID and the writing of the row.
        forItems(
            FindClassification(operationID), layers.Count(), [&](qsizetype i) { return layers.Layer(i); },
            [this](uint16_t id) { return FindLayer(id); },
            [&](const TWClass_SVQ_Layer& layer) {
                AppendDescription(descriptionTable, wlqID, layer.LayerID(), layer.LayerName(),
                                  layer.LayerResult()->ResultExpression(), guidText(layer.LayerResult()->ResultGUID()));
            });
        return;
    }
    case TSVQ_Operation::wlqo_general: {
        const TWClass_SVQ_Pakete& pakete = *Definitions()->Pakete();
        forItems(
            FindGeneralisation(operationID), pakete.Count(), [&](qsizetype i) { return pakete.Paket(i); },
            [this](uint16_t id) { return FindPaket(id); },
            [&](const TWClass_SVQ_Paket& paket) {
                AppendDescription(descriptionTable, wlqID, paket.PaketID(), paket.PaketName(),
                                  paket.PaketResult()->ResultExpression(), guidText(paket.PaketResult()->ResultGUID()));
            });
        return;
    }
    case TSVQ_Operation::wlqo_abfolge: {
        const TWClass_SVQ_Folgen& folgen = *Definitions()->Folgen();
        forItems(
            FindProfileType(operationID), folgen.Count(), [&](qsizetype i) { return folgen.Folge(i); },
            [this](uint16_t id) { return FindFolge(id); },
            [&](const TWClass_SVQ_Folge& folge) {
                // A sequence supplies no expression, so that column gets an empty text while the
                // GUID keeps its position.
                AppendDescription(descriptionTable, wlqID, folge.FolgeID(), folge.FolgeName(), QString(),
                                  guidText(folge.FolgeResult()->ResultGUID()));
            });
        return;
    }
    case TSVQ_Operation::wlqo_calculation: {
        // A calculation is described by itself and not through a list of items: one row with its
        // own ID, name and expression, and an empty GUID column.
        const TWClass_SVQ_Calculation* calculation = FindCalculation(operationID);
        if (calculation)
            AppendDescription(descriptionTable, wlqID, calculation->BasisID(), calculation->CalculationName(),
                              calculation->Expression(), QString());
        return;
    }
    case TSVQ_Operation::wlqo_geothermic:
        return;
    }
}
