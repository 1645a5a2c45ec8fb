// A layer query classifies the layers of one object: every layer record (and its sub-layers) is
// decided by the layer definitions of a classification.
#include "queries/layerqueries/TW_SVQ_LayerQuery.h"

#include "dictionaries/sep3/TBorlexTreeSEP3.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TW_IDList.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Numbers.h"
#include "foundation/text/Ext_Strings.h"
#include "foundation/util/TW_Math.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "objects/BorlexObjectLayers.h"
#include "objects/TW_BorlexObject.h"
#include "queries/layerqueries/TSVO_QSchichten.h"
#include "queries/layerqueries/TW_SVQ_Clausel.h"
#include "queries/layerqueries/TW_SVQ_Clausels.h"
#include "queries/layerqueries/TW_SVQ_Definitions.h"
#include "queries/layerqueries/TW_SVQ_GroundWater.h"
#include "queries/layerqueries/TW_SVQ_Layer.h"
#include "queries/layerqueries/TW_SVQ_LayerSearch.h"
#include "queries/layerqueries/TW_SVQ_Layers.h"
#include "queries/layerqueries/TW_SVQ_Operation.h"
#include "queries/layerqueries/TW_SVQ_ResultParams.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/formula/FormulaLanguage.h"
#include "schema/objecttypes/TLTO_CalculatedLocTypeVars.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/objecttypes/TW_ObjectTypeVar.h"
#include "schema/objecttypes/TW_ObjectTypeVars.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"

#include <algorithm>
#include <optional>

using namespace Qt::StringLiterals;

namespace TWSVQLayerQueryClassificationDetail {

// "The layer query '%s' is already evaluating an object; a second evaluation at the same time is
// refused."
constexpr uint16_t TextQueryBusy = 11140;
// "Recalculation", "Current layer".
constexpr uint16_t TextRecalculation = 1494;
constexpr uint16_t TextCurrentLayer = 2185;

// Put into a definition's text in place of a clause or a decided NULL comparison. The parentheses
// keep it one unit beside whatever operators the definition has around it.
const QString TrueValue = u"(1=1)"_s;
const QString FalseValue = u"(1=0)"_s;
// Marks an empty number that has no "[NULL...]" part. A condition that contains it after
// substitution is skipped instead of being evaluated.
const QString NumericNull = u"NumericNULL"_s;

// The comparison operators of a "[NULL...]" part, longest first.
const QStringList NullOperators = {u">="_s, u"<="_s, u"<>"_s, u"<"_s, u">"_s, u"="_s};

// One clause parameter of the current layer. These are collected first and evaluated after sorting
// by field, so ParamIdx has to remember the place in the parameter list where the result belongs.
struct TSortedClausel
{
    TWClass_SVQ_Clausel* Clausel;
    int32_t FieldNr;
    qsizetype ParamIdx;
};

// The names by which a result formula uses the top, the bottom depth and the thickness of its
// layer: the calculated variables of the object type by their value, and the plain names.
struct TDepthNames
{
    QStringList From{u"DEPTHFROM"_s};
    QStringList To{u"DEPTHTO"_s};
    // Starts empty, unlike the other two lists: there is no plain name for the thickness, so a
    // formula is seen to use it only through a calculated variable of the object type.
    QStringList Thickness;
};

// Collects the names afresh from the system's object type definitions. Without definitions, or for
// a type that has no variables, just the plain names DEPTHFROM and DEPTHTO remain.
TDepthNames DepthNames(const QString& objectType)
{
    TDepthNames names;
    const TWClass_ObjectTypeDefinitions* definitions = SystemObjectTypeDefinitions();
    const TWClass_ObjectTypeVars* vars = definitions ? definitions->FindObjectTypeVars(objectType) : nullptr;
    for (qsizetype i = 0; vars && i < vars->Count(); ++i) {
        const TWClass_ObjectTypeVar* var = vars->Var(i);
        if (!var || var->VarType() != 1)
            continue;
        // Formulas write a calculated variable with a leading "%", while its descriptor is stored
        // without it.
        const QString name = u"%"_s + var->Descriptor();
        switch (var->VarValueAsInteger()) {
        case 15:
        case 17:
            names.From.append(name);
            break;
        case 16:
        case 18:
            names.To.append(name);
            break;
        case 2:
            names.Thickness.append(name);
            break;
        default:
            break;
        }
    }
    return names;
}

// Tests for a case-insensitive substring, not for a whole parameter: DEPTHTO is found in
// "$DepthTo$" and also inside a longer name. An empty list of names gives false.
bool ContainsAny(const QString& text, const QStringList& names)
{
    return std::any_of(names.begin(), names.end(),
                       [&text](const QString& name) { return text.contains(name, Qt::CaseInsensitive); });
}

// The value type of a "$name$" parameter: the field's type, numeric for a calculated variable of
// the object type ("%name"), text for anything else.
TBorlexFieldType ParamType(const QString& token, const TWClass_TableStructure& structure, const QString& objectType)
{
    // Strips the enclosing "$" signs and then a bracket part, so "$%TOP[NULL>5]$" is looked up as
    // "%TOP" and "$DEPTHTO$" as "DEPTHTO".
    QString name = token.mid(1, token.size() - 2);
    const qsizetype bracket = name.indexOf(u'[');
    if (bracket >= 0)
        name.truncate(bracket);
    name = name.trimmed();
    if (name.startsWith(u'%')) {
        const TWClass_ObjectTypeDefinitions* definitions = SystemObjectTypeDefinitions();
        const TWClass_ObjectTypeVars* vars = definitions ? definitions->FindObjectTypeVars(objectType) : nullptr;
        for (qsizetype i = 0; vars && i < vars->Count(); ++i) {
            const TWClass_ObjectTypeVar* var = vars->Var(i);
            if (var && var->VarType() == 1 && var->Descriptor().compare(name.mid(1), Qt::CaseInsensitive) == 0)
                return brlxft_Double;
        }
        // A "%" name that matches no calculated variable is not tried as a field; its value will
        // be quoted as text.
        return brlxft_Text;
    }
    const TWClass_FieldDefs* fields = structure.FieldDefs();
    const qsizetype index = fields ? fields->FindFieldIndex(name) : -1;
    return index >= 0 ? fields->FieldDef(index)->FieldTypeType() : brlxft_Text;
}

// The value of a numeric parameter: a "[NULL...]" part compares the value, an empty value without
// one cannot be decided.
QString NumericValue(const QString& token, const QString& value)
{
    // Takes the text between the last "[" and the "]" after it. For "$H[NULL>=5]$" part is
    // "NULL>=5"; without a complete pair of brackets it stays empty and the value is used as it
    // is.
    const qsizetype open = token.lastIndexOf(u'[');
    const qsizetype close = open >= 0 ? token.indexOf(u']', open) : -1;
    const QString part = open >= 0 && close > open ? token.mid(open + 1, close - open - 1) : QString();
    if (!part.startsWith(u"NULL"_s))
        return value.isEmpty() ? NumericNull : value;
    // With a "[NULL...]" part an empty value counts as fulfilled, before the comparison is even
    // looked at.
    if (value.isEmpty())
        return TrueValue;
    const QString rest = part.mid(4);
    // The order of NullOperators matters here: if ">" were tried before ">=", the rest ">=5" would
    // be split into ">" and "=5".
    for (const QString& op : NullOperators) {
        if (!rest.startsWith(op))
            continue;
        // The number is what stands before the word NULL in the translated value. For the value "7
        // NULL>=5" the texts "7" and "5" are compared with ">=", which gives "(1=1)". A value
        // without that word, or with nothing before it, gives "(1=0)".
        const qsizetype nullAt = value.indexOf(u"NULL"_s);
        const QString compared = nullAt >= 0 ? value.left(nullAt).trimmed() : QString();
        if (compared.isEmpty())
            return FalseValue;
        return Ext_CompareNumberTexts(compared, rest.mid(op.size()), op) ? TrueValue : FalseValue;
    }
    // Reached when no known operator follows NULL, as in a plain "[NULL]": a value that is not
    // empty then fails.
    return FalseValue;
}

QList<uint32_t> IDsOf(const TWClass_IDList& list)
{
    QList<uint32_t> ids;
    for (qsizetype i = 0; i < list.Count(); ++i)
        ids.append(list.GetID(i));
    return ids;
}

} // namespace TWSVQLayerQueryClassificationDetail

// Holds the evaluator, the clause tree and the clause codes for one evaluation and lends them to
// the query as plain pointers. The layers of that evaluation share them, and they must not be used
// after the scope has ended.
TSVQ_EvaluationScope::TSVQ_EvaluationScope(TWClass_SVQ_LayerQuery& query) : FQuery(query)
{
    // Checked before anything is assigned. A refused second scope leaves the pointers of the
    // running one alone, and since a constructor that throws is not followed by its destructor, it
    // does not clear them either.
    if (query.FEvaluating)
        throw EBorlexError::CreateResFmt(TWSVQLayerQueryClassificationDetail::TextQueryBusy,
                                         {query.SourceFile.isEmpty() ? query.ObjectTypeDesc() : query.SourceFile});
    query.FEvaluating = true;
    FConditions = std::make_unique<TConditionFormulaEvaluator>();
    query.FConditions = FConditions.get();
    FClauselTree = TW_Borlex::CreateRoot<TBorlexTreeSEP3>();
    query.FClauselTree = FClauselTree.get();
    FClauselCodes = std::make_unique<TSVQ_ClauselCodes>();
    query.FClauselCodes = FClauselCodes.get();
}

// The body runs before the members are destroyed, so the query has dropped its pointers by the
// time the objects behind them go away. The busy flag falls last.
TSVQ_EvaluationScope::~TSVQ_EvaluationScope()
{
    FQuery.FClauselCodes = nullptr;
    FQuery.FClauselTree = nullptr;
    FQuery.FConditions = nullptr;
    FQuery.FEvaluating = false;
}

// Determines which definitions have to be decided: those of the classification and those named in
// their sub-layer rules, sorted and without duplicates. With the ids 7 and 3, where 3 demands a
// sub-layer of 9 or 7, ClassLayers becomes 3, 7, 9. Rules of the added definitions are not
// followed further. An unknown classification leaves the list empty.
void TWClass_SVQ_LayerQuery::CreateClassLayerList(uint16_t classID)
{
    ClassLayers.clear();
    FClassLayerDefinitions.clear();
    // The parameter list and the meaning of its entries are derived from ClassLayers, so both are
    // invalidated together with it. Otherwise the next layer would be resolved with the parameters
    // of the previous classification.
    FClassLayerParamsListed = false;
    FClassLayerParamsStructure = nullptr;
    const TWClass_SVQ_Operation* classification = FindClassification(classID);
    if (!classification)
        return;
    const TWClass_SVQ_Layers& layers = *Definitions()->Layers();
    std::vector<uint32_t> taken;
    // With OperationID0 set, the classification takes in the definitions of the whole query and
    // its own id list is not read.
    if (classification->OperationID0()) {
        for (qsizetype i = 0; i < layers.Count(); ++i)
            if (const TWClass_SVQ_Layer* layer = layers.Layer(i))
                taken.push_back(layer->LayerID());
    } else {
        const TWClass_IDList& ids = *classification->IDs();
        for (qsizetype i = 0; i < ids.Count(); ++i)
            taken.push_back(ids.GetID(i));
    }
    std::vector<uint32_t> all;
    for (const uint32_t id : taken) {
        all.push_back(id);
        // Ids are 32 bits wide in the lists but 16 bits wide as layer ids. Without the range check
        // the cast would wrap, and 65539 would find the definition 3.
        const TWClass_SVQ_Layer* layer = id <= UINT16_MAX ? FindLayer(static_cast<uint16_t>(id)) : nullptr;
        if (!layer)
            continue;
        for (const uint32_t sub : TWSVQLayerQueryClassificationDetail::IDsOf(*layer->LayerSearch()->LayerSubMust()))
            all.push_back(sub);
        for (const uint32_t sub : TWSVQLayerQueryClassificationDetail::IDsOf(*layer->LayerSearch()->LayerSubOEDef()))
            all.push_back(sub);
    }
    std::sort(all.begin(), all.end());
    all.erase(std::unique(all.begin(), all.end()), all.end());
    for (const uint32_t id : all)
        if (id <= UINT16_MAX)
            ClassLayers.push_back(static_cast<uint16_t>(id));
    FClassLayerDefinitions.clear();
    // Runs parallel to ClassLayers, position by position. An id without a definition is stored
    // with a null pointer, which the evaluation skips.
    for (const uint16_t id : ClassLayers)
        FClassLayerDefinitions.emplace_back(id, FindLayer(id));
}

// Returns the definition looked up by CreateClassLayerList and searches again only if the stored
// pair no longer fits the id at this position. The index must lie within ClassLayers; the result
// may be null.
TWClass_SVQ_Layer* TWClass_SVQ_LayerQuery::ClassLayerDefinition(size_t index)
{
    const uint16_t id = ClassLayers[index];
    if (index < FClassLayerDefinitions.size() && FClassLayerDefinitions[index].first == id)
        return FClassLayerDefinitions[index].second;
    return FindLayer(id);
}

// Sets up what the evaluation of the single layers reads from the query: GW, HasGW, the prepared
// clauses and ClassLayers. It therefore has to run before a layer is classified, and again for
// another object or classification.
void TWClass_SVQ_LayerQuery::SVQ_PrepareClassification(TWClass_BorlexObject& object, uint16_t classID,
                                                       const QString& tabDesc)
{
    // Ground water is looked up under the descriptor of the layer table, unless the query is of
    // the PESK kind and the object has a value in GISGW; then that field is the source.
    QString source = tabDesc;
    if (QueryPESK() && !object.GENDATA_GetFieldContent(u"GISGW"_s).isEmpty())
        source = u"$GISGW$"_s;
    GW = 0.0;
    HasGW = object.GWATER_GetHighestValue(source, GW);
    // A depth of 0.0 can be a real ground water level, so HasGW and not GW tells whether there is
    // one. Resetting GW discards anything the failed lookup may have left in it.
    if (!HasGW)
        GW = 0.0;
    const TWClass_SVQ_Clausels& clausels = *Definitions()->Clausels();
    for (qsizetype i = 0; i < clausels.Count(); ++i)
        if (TWClass_SVQ_Clausel* clausel = clausels.Clausel(i))
            clausel->Prepare();
    CreateClassLayerList(classID);
}

// Appends one entry for the record and, if it is a main layer, its components as sub-layers. The
// entries keep plain pointers to the records, so the table must not lose them while the list is in
// use. Without a components map the sub-layers are searched in the table for this one layer.
void TWClass_SVQ_LayerQuery::SVQ_AddSchichtToQSchichten(const TWClass_BorlexObject& object,
                                                        const TWClass_Table& layerTable,
                                                        const TWClass_Record& record, double rangeHG,
                                                        double rangeLG, bool hasRange,
                                                        TSVO_QSchichten& schichten,
                                                        const QHash<int32_t, QList<TWClass_Record*>>* components) const
{
    TSVO_QMSchicht& main = *schichten.Add();
    TSVO_QSSchicht& layer = *main.MSchicht;
    layer.PLayerRecord = &record;
    layer.RECID = record.RecordID;
    object.LAYERS_GetLayerBegEnd(layerTable, &record, layer.HG, layer.LG, layer.HGTCalc, layer.LGTCalc);
    // The range is kept apart from the depths: with a range of 4 to 6 on a layer from 2 to 6, HG
    // stays 2 and RangeHG becomes 4. Ground water and depth variables work with HG and LG, not
    // with the range.
    layer.RangeHG = hasRange ? rangeHG : layer.HG;
    layer.RangeLG = hasRange ? rangeLG : layer.LG;
    layer.IsSub = false;
    const TWClass_TableStructure* structure = layerTable.ReadTableStructure();
    if (!structure || !BorlexObjectLayers::HasComponents(layerTable))
        return;
    const int32_t idField = structure->GetDepthLayerIDFld();
    const int32_t counterField = structure->GetDepthLayerCntFld();
    // A counter other than zero marks the record as a component itself. It then stands in the
    // place of the main layer but is flagged as a sub-layer, gets no sub-layers of its own, and is
    // left out of the rules over sub-layers.
    if (record.GetValueInt(counterField) != 0) {
        layer.IsSub = true;
        return;
    }
    const int32_t fromField = structure->GetDepthFromFldNr();
    const int32_t toField = structure->GetDepthToFldNr();
    const int32_t layerID = record.GetValueInt(idField);
    const QList<TWClass_Record*> parts =
        components ? components->value(layerID) : BorlexObjectLayers::ComponentRecords(layerTable, layerID);
    for (const TWClass_Record* part : parts) {
        auto sub = std::make_unique<TSVO_QSSchicht>();
        sub->PLayerRecord = part;
        sub->RECID = part->RecordID;
        sub->IsSub = true;
        const QString from = fromField >= 0 ? part->GetValue(fromField).trimmed() : QString();
        const QString to = toField >= 0 ? part->GetValue(toField).trimmed() : QString();
        // A component without its own depth takes over that of its main layer, and the flag
        // remembers this. In a main layer from 2.0 to 5.0, a component with only the lower depth
        // 3.0 becomes 2.0 to 3.0 with HGTCalc set, and a result formula that needs the top is not
        // calculated for it.
        sub->HGTCalc = from.isEmpty();
        sub->LGTCalc = to.isEmpty();
        sub->HG = sub->HGTCalc ? layer.HG : BorlexObjectLayers::DepthValue(*part, fromField);
        sub->LG = sub->LGTCalc ? layer.LG : BorlexObjectLayers::DepthValue(*part, toField);
        sub->RangeHG = sub->HG;
        sub->RangeLG = sub->LG;
        main.SubSchichten.push_back(std::move(sub));
    }
}

// Entry point that claims the query for the duration of the call. It throws if the query is
// already evaluating; the classification itself reports its problems through the returned code.
TSVQ_ClassError TWClass_SVQ_LayerQuery::SVQ_INT_CalcClassificationSchichten(
    TWClass_BorlexObject& object, uint16_t classID, const TWClass_Table& layerTable,
    const TWClass_Record* layerRecord, bool rangeCheck, bool autoRange, double rangeTop, double rangeBottom,
    TSVO_QSchichten& schichten)
{
    TSVQ_EvaluationScope scope(*this);
    return CalcClassificationSchichten(object, classID, layerTable, layerRecord, rangeCheck, autoRange, rangeTop,
                                       rangeBottom, schichten);
}

// Selects the layers and then classifies them. With rangeCheck the main layers are taken by their
// depth range, otherwise just layerRecord, or all main layers if that is null. An unknown
// classification or a different object type is an error; a table without structure or main layers
// is OK and adds nothing.
TSVQ_ClassError TWClass_SVQ_LayerQuery::CalcClassificationSchichten(
    TWClass_BorlexObject& object, uint16_t classID, const TWClass_Table& layerTable,
    const TWClass_Record* layerRecord, bool rangeCheck, bool autoRange, double rangeTop, double rangeBottom,
    TSVO_QSchichten& schichten)
{
    if (!FindClassification(classID))
        return TSVQ_ClassError::wlqce_opid;
    if (ObjectTypeDesc().compare(object.ObjectDescriptor(), Qt::CaseInsensitive) != 0)
        return TSVQ_ClassError::wlqce_loctype;
    SVQ_PrepareClassification(object, classID, layerTable.Descriptor());
    const TWClass_TableStructure* structure = layerTable.ReadTableStructure();
    if (!structure)
        return TSVQ_ClassError::wlqce_OK;
    const bool nullBased = structure->Description() && structure->Description()->NullBasedLayers();
    const bool components = BorlexObjectLayers::HasComponents(layerTable);
    const int32_t fromField = structure->GetDepthFromFldNr();
    const int32_t toField = structure->GetDepthToFldNr();
    const QList<TWClass_Record*> mains = BorlexObjectLayers::MainRecords(layerTable);
    if (mains.isEmpty())
        return TSVQ_ClassError::wlqce_OK;
    // The sub-layers of all main layers, found in one pass.
    const QHash<int32_t, QList<TWClass_Record*>> parts =
        components && (rangeCheck || !layerRecord) ? BorlexObjectLayers::ComponentRecordsByLayer(layerTable)
                                                   : QHash<int32_t, QList<TWClass_Record*>>();
    if (rangeCheck) {
        // Both depths live outside the loop because the range check of one record starts from the
        // values that the previous one left behind.
        double hg = 0.0;
        double lg = 0.0;
        for (int32_t i = 0; i < mains.size(); ++i) {
            const TWClass_Record& record = *mains[i];
            if (object.LAYERS_CheckRecordRange(layerTable, record, i, nullBased, components, fromField, toField, hg,
                                               lg)) {
                // With autoRange a layer enters with its own range. Otherwise it is cut to the
                // requested one: 2 to 6 against 4 to 10 gives 4 to 6. A requested range without
                // extent selects nothing.
                if (autoRange) {
                    SVQ_AddSchichtToQSchichten(object, layerTable, record, hg, lg, true, schichten, &parts);
                } else {
                    double lo = 0.0;
                    double hi = 0.0;
                    if (rangeBottom - rangeTop != 0.0 &&
                        Ext_IntervalIntersection(lo, hi, hg, lg, rangeTop, rangeBottom))
                        SVQ_AddSchichtToQSchichten(object, layerTable, record, lo, hi, true, schichten, &parts);
                }
            }
            // The bottom of this record is handed on as the top for the next, even if this record
            // was not accepted. The records must therefore be walked in their given order without
            // leaving any out.
            hg = lg;
        }
    } else if (layerRecord) {
        // The map of components was not filled for a single record and is deliberately not passed:
        // an empty map would mean that the layer has no sub-layers, whereas no map makes them be
        // looked up.
        SVQ_AddSchichtToQSchichten(object, layerTable, *layerRecord, 0.0, 0.0, false, schichten);
    } else {
        for (const TWClass_Record* record : mains)
            SVQ_AddSchichtToQSchichten(object, layerTable, *record, 0.0, 0.0, false, schichten, &parts);
    }
    // An error code here does not mean that the list is empty. The layers have been added, and the
    // definitions that could be evaluated carry their results.
    return SVQ_CalcClassificationForSchichten(object, classID, *structure, schichten) ? TSVQ_ClassError::wlqce_OK
                                                                                       : TSVQ_ClassError::wlqce_calc;
}

// Collects the parameters of the definitions and of their result expressions, since both texts are
// filled in later. On the way it notes in each definition with an expression which depths that
// expression uses; the evaluation of sub-layers relies on these flags.
void TWClass_SVQ_LayerQuery::AddClassLayerParamsToList(const TWClass_BorlexObject& /*object*/,
                                                       QStringList& paramList)
{
    using namespace TWSVQLayerQueryClassificationDetail;
    const TDepthNames names = DepthNames(ObjectTypeDesc());
    for (const uint16_t id : ClassLayers) {
        TWClass_SVQ_Layer* layer = FindLayer(id);
        if (!layer)
            continue;
        AddLayerParamsToList(layer->LayerDef(), paramList, false);
        const QString expression = layer->LayerResult()->ResultExpression();
        if (expression.isEmpty())
            continue;
        AddLayerParamsToList(expression, paramList, false);
        // A thickness needs both depths, so it sets both flags. An expression with DEPTHFROM alone
        // sets only ExprHasDepthF.
        const bool thickness = ContainsAny(expression, names.Thickness);
        layer->ExprHasDepthF = thickness || ContainsAny(expression, names.From);
        layer->ExprHasDepthT = thickness || ContainsAny(expression, names.To);
    }
}

// Works out the value of each class parameter for one layer. The values stand in the order of
// FClassLayerParams, and an entry without a value was not resolved. True means an error: the
// entries after the failing one, and the clauses, which are evaluated last, then have no value.
// Clauses that hold are also noted in the layer.
bool TWClass_SVQ_LayerQuery::ResolveClassLayerParams(TWClass_BorlexObject& object,
                                                     const TWClass_TableStructure& structure,
                                                     std::vector<std::optional<QString>>& values,
                                                     TSVO_QSSchicht& layer)
{
    using namespace TWSVQLayerQueryClassificationDetail;
    // The definitions' texts are the same for every layer: their parameters are listed once.
    if (!FClassLayerParamsListed) {
        FClassLayerParams.clear();
        AddClassLayerParamsToList(object, FClassLayerParams);
        FClassLayerParamsListed = true;
        FClassLayerParamsStructure = nullptr;
    }
    values.assign(static_cast<size_t>(FClassLayerParams.size()), std::nullopt);
    // Definitions without parameters are no error; their text can be evaluated as it stands.
    if (FClassLayerParams.isEmpty())
        return false;
    // What each parameter stands for is the same for every layer of the table.
    if (FClassLayerParamsStructure != &structure) {
        FClassLayerParamKinds.assign(static_cast<size_t>(FClassLayerParams.size()), TClassLayerParam());
        const TWClass_FieldDefs& fields = *structure.FieldDefs();
        for (qsizetype i = 0; i < FClassLayerParams.size(); ++i) {
            const QString& token = FClassLayerParams[i];
            TClassLayerParam& kind = FClassLayerParamKinds[static_cast<size_t>(i)];
            if (!IsClauselID(token)) {
                kind.ValueType = ParamType(token, structure, ObjectTypeDesc());
                continue;
            }
            kind.IsClausel = true;
            kind.ClauselID = GetClauselID(token);
            if (kind.ClauselID == 0)
                continue;
            // The upper bound keeps an id that does not fit into 16 bits from being cut down to
            // the id of a different clause.
            kind.Clausel = kind.ClauselID > 0 && kind.ClauselID <= UINT16_MAX
                               ? FindClausel(static_cast<uint16_t>(kind.ClauselID))
                               : nullptr;
            const qsizetype field = kind.Clausel ? fields.FindFieldIndex(kind.Clausel->ClauselField()) : -1;
            if (field < 0)
                continue;
            kind.FieldNr = static_cast<int32_t>(field);
            // The field data is written into the clause object itself, because its dictionary is
            // needed again below when the clause is evaluated. A clause object thus belongs to one
            // table structure at a time.
            kind.Clausel->FieldNr = kind.FieldNr;
            kind.Clausel->FieldDict = fields.FieldDef(field)->Field_Dic();
            kind.Clausel->ParamIdx = static_cast<int32_t>(i);
        }
        FClassLayerParamsStructure = &structure;
    }
    std::vector<TSortedClausel> sorted;
    // The layer's depths for the calculated variables of the object type, made when a value needs
    // them.
    std::optional<TLTO_CalculatedLocTypeVars> calcVars;
    for (qsizetype i = 0; i < FClassLayerParams.size(); ++i) {
        const TClassLayerParam& kind = FClassLayerParamKinds[static_cast<size_t>(i)];
        if (kind.IsClausel) {
            // The clause id 0 needs no field and holds for every layer. It is recorded among the
            // true clauses like any other.
            if (kind.ClauselID == 0) {
                values[static_cast<size_t>(i)] = TrueValue;
                layer.CalcLay.TrueClausels.append(0);
                continue;
            }
            // Without a field there is nothing to test the clause against. Resolution stops here,
            // and the clauses collected so far stay without a value.
            if (kind.FieldNr < 0)
                return true;
            sorted.push_back({kind.Clausel, kind.FieldNr, i});
            continue;
        }
        const QString& token = FClassLayerParams[i];
        if (!calcVars) {
            calcVars.emplace();
            calcVars->SetLAYERInfo(layer.HG, layer.LG, object.GENDATA_GetElevation(), 1.0, 6);
        }
        const QString value = object.TRANSLATE_RecordData(token, 0, layer.PLayerRecord, &structure, &*calcVars,
                                                          TSVO_TransOpt::to_WithOutReformat);
        // Numbers go into the formula as bare text, with their own treatment of empty values;
        // anything else becomes a literal of its type, so that it can be compared as one.
        const auto type = static_cast<TBorlexFieldType>(kind.ValueType);
        if (IsNumericFieldType(type)) {
            values[static_cast<size_t>(i)] = NumericValue(token, value);
        } else {
            try {
                values[static_cast<size_t>(i)] = Ext_ValueToSQLLiteral(value, type, false);
            } catch (const EBorlexError&) {
                // A date that is none cannot be compared: the layer's definitions fail.
                return true;
            }
        }
    }
    // Brings clauses on the same field together, so the tree is built once per field: the fields
    // 4, 2, 4 become 2, 4, 4 and need two builds instead of three. Being stable, the sort keeps
    // the parameter order within a field, which also fixes the order in which true clauses are
    // noted.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const TSortedClausel& a, const TSortedClausel& b) { return a.FieldNr < b.FieldNr; });
    // The first clause of each field builds the tree of the layer's value.
    std::unique_ptr<TBorlexTreeSEP3> ownTree;
    TBorlexTreeSEP3* tree = FClauselTree;
    TSVQ_ClauselCodes* codes = FClauselCodes;
    // Outside an evaluation scope the query has no tree to lend. This layer then gets its own,
    // released on return, and works without the shared clause codes.
    if (!tree) {
        ownTree = TW_Borlex::CreateRoot<TBorlexTreeSEP3>();
        tree = ownTree.get();
        codes = nullptr;
    }
    // No collected clause has a negative field number, so the first one always triggers a build.
    int32_t builtField = -1;
    QString fieldValue;
    for (const TSortedClausel& entry : sorted) {
        const bool rebuild = entry.FieldNr != builtField;
        if (rebuild)
            fieldValue = layer.PLayerRecord ? layer.PLayerRecord->GetValue(entry.FieldNr) : QString();
        builtField = entry.FieldNr;
        // With rebuild false the clause is tested against the tree left by the previous entry.
        // This is right only because neighbouring entries with the same field also share
        // fieldValue.
        const bool holds = entry.Clausel->ClauselTrue(*tree, entry.Clausel->FieldDict, fieldValue, rebuild, codes);
        values[static_cast<size_t>(entry.ParamIdx)] = holds ? TrueValue : FalseValue;
        if (holds)
            layer.CalcLay.TrueClausels.append(entry.Clausel->ClauselID());
    }
    return false;
}

// Gives the parameters of a layer as text without evaluating the definitions. A resolved one reads
// as name, tab, value; an unresolved one stays a bare name. ClassLayers must have been set up
// before, and the true clauses are added to the layer here as well.
bool TWClass_SVQ_LayerQuery::SVQ_INT_PrepareClassificationParamsForQSSchicht(TWClass_BorlexObject& object,
                                                                            uint16_t /*classID*/,
                                                                            const TWClass_TableStructure& structure,
                                                                            QStringList& paramList,
                                                                            TSVO_QSSchicht& layer)
{
    std::vector<std::optional<QString>> values;
    const bool syntaxError = ResolveClassLayerParams(object, structure, values, layer);
    paramList = FClassLayerParams;
    for (qsizetype i = 0; i < paramList.size(); ++i)
        if (const std::optional<QString>& value = values[static_cast<size_t>(i)])
            paramList[i] += u'\t' + *value;
    return syntaxError;
}

// Decides the class definitions for one layer and appends a result entry for each one that exists.
// Conditions are checked from cheap to costly: kind of layer, ground water, then the formula.
// False is returned if a formula could not be evaluated, but the remaining definitions are still
// decided.
bool TWClass_SVQ_LayerQuery::SVQ_INT_CalcClassificationForQSSchicht(TWClass_BorlexObject& object, uint16_t /*classID*/,
                                                                   const TWClass_TableStructure& structure,
                                                                   TSVO_QSSchicht& layer)
{
    using namespace TWSVQLayerQueryClassificationDetail;
    std::vector<std::optional<QString>> values;
    const bool syntaxError = ResolveClassLayerParams(object, structure, values, layer);
    // Each resolved parameter put in for its name, in the order of the list; every name starts
    // with "$", so a text without one has nothing left to put in.
    const auto substitute = [this, &values](QString text) {
        for (qsizetype i = 0; i < FClassLayerParams.size() && text.contains(u'$'); ++i)
            if (const std::optional<QString>& value = values[static_cast<size_t>(i)])
                text = Ext_ReplaceAllText(text, FClassLayerParams[i], *value);
        return text;
    };
    bool ok = true;
    for (size_t k = 0; k < ClassLayers.size(); ++k) {
        const uint16_t id = ClassLayers[k];
        const TWClass_SVQ_Layer* definition = ClassLayerDefinition(k);
        if (!definition)
            continue;
        TSVQ_CalculatedSingleLayer& entry = layer.CalcLay.CalculatedLayers.emplace_back();
        entry.LayerID = id;
        // Preset from the resolution of the parameters. It stays for a definition that is skipped
        // below, while one that evaluates clears it, for instance because its text does not use
        // the unresolved parameter.
        entry.LayerErr = syntaxError;
        const TSVQ_LayerSearch search = definition->LayerSearch()->LayerSearch();
        if (search == TSVQ_LayerSearch::qls_subonly && !layer.IsSub)
            continue;
        if (search == TSVQ_LayerSearch::qls_mainonly && layer.IsSub)
            continue;
        const TSVQ_GrundWasser water = definition->LayerGroundWater()->GroundWater();
        if (water != TSVQ_GrundWasser::qlw_egal) {
            // A definition tied to ground water cannot match if no level is known for the object.
            if (!HasGW)
                continue;
            // The layer has to lie completely on the demanded side, touching allowed. With the
            // level at 3.0, a layer from 1 to 3 counts as above and one from 3 to 5 as below,
            // while one from 2 to 4 is neither.
            if (water == TSVQ_GrundWasser::qlw_oben ? layer.LG > GW : layer.HG < GW)
                continue;
        }
        if (definition->LayerDef().isEmpty())
            continue;
        const QString condition = substitute(definition->LayerDef());
        // One empty number makes the whole definition undecidable, even if another part of the
        // condition would be true. This is not counted as an error.
        if (condition.contains(NumericNull))
            continue;
        try {
            // Within an evaluation scope the shared evaluator is used; without one the condition
            // is evaluated on its own.
            entry.LayerTrue = FConditions ? FConditions->Evaluate(condition) : EvaluateConditionFormula(condition);
            entry.LayerErr = false;
        } catch (const std::exception&) {
            // A failed definition makes the layer fail, whatever the later definitions give.
            entry.LayerErr = true;
            entry.LayerTrue = false;
            ok = false;
            continue;
        }
        const QString expression = definition->LayerResult()->ResultExpression();
        if (!entry.LayerTrue || expression.isEmpty())
            continue;
        // A depth taken over from the main layer says nothing about the sub-layer itself, so an
        // expression that uses it yields no value. The definition stays true.
        if (layer.IsSub && ((layer.HGTCalc && definition->ExprHasDepthF) || (layer.LGTCalc && definition->ExprHasDepthT)))
            continue;
        double value = 0.0;
        // A failing result expression is marked only in its entry. It changes neither LayerTrue
        // nor the returned value.
        entry.ExprErr = !CalculateFormulaValue(substitute(expression), value);
        entry.ExprValue = value;
    }
    return ok;
}

// Works in three steps whose order matters: decide the definitions for main and sub-layers, apply
// the sub-layer rules to the main layers, and then remove the definitions that do not belong to
// the classification. The rules look at the true definitions of the sub-layers, so the removal
// must come last.
bool TWClass_SVQ_LayerQuery::SVQ_CalcClassificationForSchichten(TWClass_BorlexObject& object, uint16_t classID,
                                                                const TWClass_TableStructure& structure,
                                                                TSVO_QSchichten& schichten)
{
    using namespace TWSVQLayerQueryClassificationDetail;
    bool ok = true;
    {
        std::optional<TProgressActionScope> progress;
        // A single layer is calculated without a progress display; progress then stays empty and
        // the step below is left out too.
        if (schichten.Count() > 1)
            progress.emplace(TextRecalculation, static_cast<int32_t>(schichten.Count() + 1), false);
        for (qsizetype i = 0; i < schichten.Count(); ++i) {
            TSVO_QMSchicht& main = *schichten.Item(i);
            if (progress)
                ProgressAction_SetActionTxtInc(LocalizedString(TextCurrentLayer) + u" : "_s + QString::number(i));
            if (!SVQ_INT_CalcClassificationForQSSchicht(object, classID, structure, *main.MSchicht))
                ok = false;
            for (const std::unique_ptr<TSVO_QSSchicht>& sub : main.SubSchichten)
                if (!SVQ_INT_CalcClassificationForQSSchicht(object, classID, structure, *sub))
                    ok = false;
        }
    }
    // The rules over the sub-layers of each main layer.
    for (qsizetype i = 0; i < schichten.Count(); ++i) {
        TSVO_QMSchicht& main = *schichten.Item(i);
        // The entry is a component that was classified on its own, so there are no sub-layers to
        // judge it by.
        if (main.MSchicht->IsSub)
            continue;
        const bool hasSubs = !main.SubSchichten.empty();
        for (TSVQ_CalculatedSingleLayer& entry : main.MSchicht->CalcLay.CalculatedLayers) {
            // The rules can only withdraw a match, never create one. An entry becomes true only
            // after its definition was found, which is why the lookup below is used without a null
            // check.
            if (!entry.LayerTrue)
                continue;
            const TWClass_SVQ_Layer* definition = FindLayer(entry.LayerID);
            const TWClass_SVQ_LayerSearch& search = *definition->LayerSearch();
            if (search.LayerSearch() == TSVQ_LayerSearch::qls_subonly || search.LayerSub() == TSVQ_LayerSub::qsu_egal)
                continue;
            // Demands a layer without sub-layers; the id lists play no part in this case.
            if (search.LayerSub() == TSVQ_LayerSub::qsu_ohne) {
                if (hasSubs)
                    entry.LayerTrue = false;
                continue;
            }
            if (search.LayerSub() == TSVQ_LayerSub::qsu_must && !hasSubs) {
                entry.LayerTrue = false;
                continue;
            }
            const TWClass_IDList& must = *search.LayerSubMust();
            // One suitable sub-layer is enough: with 7 and 9 in the list, a sub-layer classified
            // as 9 fulfils the rule. Without sub-layers none_of is true, so a filled list fails
            // here even if sub-layers are not demanded as such.
            if (must.Count() > 0 &&
                std::none_of(main.SubSchichten.begin(), main.SubSchichten.end(),
                             [&must](const std::unique_ptr<TSVO_QSSchicht>& sub) { return sub->IsOneTrueLayerIDInList(must); })) {
                entry.LayerTrue = false;
                continue;
            }
            const TWClass_IDList& listed = *search.LayerSubOEDef();
            if (listed.Count() == 0)
                continue;
            // The same list either limits the sub-layers to its ids or forbids them. With 9 in the
            // list, a sub-layer classified as 9 is acceptable in the first case and withdraws the
            // match in the second. Without sub-layers both variants are fulfilled.
            if (search.LayerSubOE() == TSVQ_LayerSubOnlyExcl::qsu_only) {
                if (!std::all_of(main.SubSchichten.begin(), main.SubSchichten.end(),
                                 [&listed](const std::unique_ptr<TSVO_QSSchicht>& sub) { return sub->AllTrueLayerIDsInList(listed); }))
                    entry.LayerTrue = false;
            } else if (std::any_of(main.SubSchichten.begin(), main.SubSchichten.end(),
                                   [&listed](const std::unique_ptr<TSVO_QSSchicht>& sub) { return sub->IsOneTrueLayerIDInList(listed); })) {
                entry.LayerTrue = false;
            }
        }
    }
    // Definitions that were decided only for the sub-layer rules drop out.
    const TWClass_SVQ_Operation* classification = FindClassification(classID);
    // With OperationID0 every definition belongs to the classification, so there is nothing to
    // remove.
    if (classification && !classification->OperationID0()) {
        const TWClass_IDList& ids = *classification->IDs();
        const auto filter = [&ids](TSVO_QSSchicht& layer) {
            // Entries stay in the list and lose only LayerTrue. If the classification consists of
            // 3 and its rule names 9, then 9 was decided for the sub-layers and is now set to
            // false. An evaluation error in such a definition still counts in the returned value.
            for (TSVQ_CalculatedSingleLayer& entry : layer.CalcLay.CalculatedLayers)
                if (entry.LayerTrue && !ids.HasID(entry.LayerID))
                    entry.LayerTrue = false;
        };
        for (qsizetype i = 0; i < schichten.Count(); ++i) {
            TSVO_QMSchicht& main = *schichten.Item(i);
            filter(*main.MSchicht);
            for (const std::unique_ptr<TSVO_QSSchicht>& sub : main.SubSchichten)
                filter(*sub);
        }
    }
    return ok;
}
