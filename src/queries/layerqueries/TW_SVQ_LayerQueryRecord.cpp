// A layer query decides the layer definitions of one classification for one layer record.
#include "queries/layerqueries/TW_SVQ_LayerQuery.h"

#include "dictionaries/sep3/TBorlexTreeSEP3.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TW_IDList.h"
#include "queries/layerqueries/TW_SVQ_Clausel.h"
#include "queries/layerqueries/TW_SVQ_Definitions.h"
#include "queries/layerqueries/TW_SVQ_GroundWater.h"
#include "queries/layerqueries/TW_SVQ_Layer.h"
#include "queries/layerqueries/TW_SVQ_LayerSearch.h"
#include "queries/layerqueries/TW_SVQ_Layers.h"
#include "queries/layerqueries/TW_SVQ_Operation.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/formula/FormulaLanguage.h"
#include "schema/tables/TW_Record.h"

#include <algorithm>
#include <optional>
#include <vector>

using namespace Qt::StringLiterals;

namespace TWSVQLayerQueryRecordDetail {

// The condition with its clause references decided for the record; none when a reference names
// no clause or no field of the table, or the condition needs another value of the layer.
std::optional<QString> DecidedCondition(const TWClass_SVQ_LayerQuery& query, const QString& condition,
                                        const TWClass_FieldDefs& fields, const TWClass_Record& record,
                                        TBorlexTreeSEP3& tree)
{
    // The tokens are gathered from the untouched condition, so the replacements made in the copy
    // below cannot disturb the loop.
    QStringList params;
    TWClass_SVQ_LayerQuery::AddLayerParamsToList(condition, params, false);
    QString text = condition;
    for (const QString& token : params) {
        if (!TWClass_SVQ_LayerQuery::IsClauselID(token))
            return std::nullopt;
        const int32_t id = TWClass_SVQ_LayerQuery::GetClauselID(token);
        // Reference 0 is true without any lookup and keeps this value.
        QString value = u"(1=1)"_s;
        if (id != 0) {
            // The range is tested before the cast because narrowing would wrap: 65537 would become
            // 1 and find an unrelated clause. An ID out of range is treated like a clause that
            // does not exist.
            TWClass_SVQ_Clausel* clausel =
                id > 0 && id <= UINT16_MAX ? query.FindClausel(static_cast<uint16_t>(id)) : nullptr;
            // A missing clause also yields -1, so the one test below covers both an unknown clause
            // and an unknown field, and clausel is not null after it.
            const qsizetype field = clausel ? fields.FindFieldIndex(clausel->ClauselField()) : -1;
            if (field < 0)
                return std::nullopt;
            clausel->Prepare();
            const QString dictionary = fields.FieldDef(field)->Field_Dic();
            value = clausel->ClauselTrue(tree, dictionary, record.GetValue(field), true) ? u"(1=1)"_s : u"(1=0)"_s;
        }
        // Replaces each occurrence of the token, whatever its case. With one true and one false
        // clause, the two references become (1=1) and (1=0), and the operators between them stay
        // for the formula evaluation.
        text.replace(token, value, Qt::CaseInsensitive);
    }
    return text;
}

} // namespace TWSVQLayerQueryRecordDetail

// Tries the candidate layers in ascending ID order and returns the name of the first whose
// condition holds for the record. The result is empty when the classification is unknown or no
// candidate holds.
QString TWClass_SVQ_LayerQuery::FirstTrueLayerName(uint16_t classificationID, const TWClass_FieldDefs& fields,
                                                   const TWClass_Record& record) const
{
    const TWClass_SVQ_Operation* classification = FindClassification(classificationID);
    if (!classification)
        return QString();
    const TWClass_SVQ_Layers& layers = *Definitions()->Layers();
    std::vector<uint16_t> ids;
    // An operation flagged with OperationID0 stands for all layers of the definitions; otherwise
    // its own ID list supplies the candidates.
    if (classification->OperationID0()) {
        for (qsizetype i = 0; i < layers.Count(); ++i) {
            if (const TWClass_SVQ_Layer* layer = layers.Layer(i))
                ids.push_back(layer->LayerID());
        }
    } else {
        const TWClass_IDList& listed = *classification->IDs();
        for (qsizetype i = 0; i < listed.Count(); ++i) {
            if (listed.GetID(i) <= UINT16_MAX)
                ids.push_back(static_cast<uint16_t>(listed.GetID(i)));
        }
    }
    // Sorting makes the lowest ID win, not the position in the list, and puts equal IDs side by
    // side, which unique needs. A list of 7, 3, 7 is tried as 3, then 7.
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    // One tree serves the clause tests of all candidates.
    auto tree = TW_Borlex::CreateRoot<TBorlexTreeSEP3>();
    for (const uint16_t id : ids) {
        const TWClass_SVQ_Layer* layer = FindLayer(id);
        // A main layer without a known groundwater level.
        if (!layer || layer->LayerDef().isEmpty() ||
            layer->LayerSearch()->LayerSearch() == TSVQ_LayerSearch::qls_subonly ||
            layer->LayerGroundWater()->GroundWater() != TSVQ_GrundWasser::qlw_egal)
            continue;
        const std::optional<QString> condition =
            TWSVQLayerQueryRecordDetail::DecidedCondition(*this, layer->LayerDef(), fields, record, *tree);
        // A condition that cannot be decided from this record only drops its own layer; the search
        // goes on with the next ID.
        if (!condition)
            continue;
        // The catch sits inside the loop so that an error in one formula does not end the search
        // for the layers after it.
        try {
            if (EvaluateConditionFormula(*condition))
                return layer->LayerName();
        } catch (const EBorlexError&) {
            // A condition in error does not hold.
        }
    }
    return QString();
}
