// The cross-references and checks a layer query offers its definitions and operations while
// they are edited, and the lists of its operations.
#include "queries/layerqueries/TW_SVQ_LayerQuery.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TW_BorlexTree.h"
#include "foundation/model/TW_IDList.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Numbers.h"
#include "foundation/text/Ext_StringLists.h"
#include "objects/TW_BorlexObject.h"
#include "queries/layerqueries/TW_SVQ_Calculation.h"
#include "queries/layerqueries/TW_SVQ_Calculations.h"
#include "queries/layerqueries/TW_SVQ_Classifications.h"
#include "queries/layerqueries/TW_SVQ_Clausel.h"
#include "queries/layerqueries/TW_SVQ_Clausels.h"
#include "queries/layerqueries/TW_SVQ_Definitions.h"
#include "queries/layerqueries/TW_SVQ_Execute.h"
#include "queries/layerqueries/TW_SVQ_Folge.h"
#include "queries/layerqueries/TW_SVQ_Folgen.h"
#include "queries/layerqueries/TW_SVQ_Generalisations.h"
#include "queries/layerqueries/TW_SVQ_Geothermics.h"
#include "queries/layerqueries/TW_SVQ_Layer.h"
#include "queries/layerqueries/TW_SVQ_LayerSearch.h"
#include "queries/layerqueries/TW_SVQ_Layers.h"
#include "queries/layerqueries/TW_SVQ_Operation.h"
#include "queries/layerqueries/TW_SVQ_Paket.h"
#include "queries/layerqueries/TW_SVQ_Pakete.h"
#include "queries/layerqueries/TW_SVQ_ProfileTypes.h"
#include "queries/layerqueries/TW_SVQ_ResultParams.h"
#include "queries/layerqueries/TW_SVQ_SearchDef.h"
#include "schema/fields/TLTO_BuildFieldListOptions.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/formula/TBorlex_FormelTree.h"
#include "schema/hooks/TW_DictionaryHooks.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitionsHooks.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace TWSVQLayerQueryServicesDetail {

// "The ID of the single condition is defined wrong in the instruction %s."
constexpr uint16_t TextClauselIDWrong = 4378;
// "The ID of the single condition does not exist in the instruction %s."
constexpr uint16_t TextClauselIDMissing = 4379;
// "Error while resolving the condition (e.g. parenthesis error, wrong operators etc.)"
constexpr uint16_t TextConditionUnreadable = 4381;
// "Error while calculating the condition (e.g. wrong comparison values)"
constexpr uint16_t TextConditionFails = 4382;
// "The data field in the instruction %s is defined wrong (syntactically)."
constexpr uint16_t TextFieldUnknown = 4380;
// The names by which a result formula uses the top and the bottom depth of its layer.
constexpr QStringView DepthFromName = u"DEPTHFROM";
constexpr QStringView DepthToName = u"DEPTHTO";

// The ids of a comma-separated list, parts trimmed and empty ones skipped; false when a part is
// no number.
QStringList ListedParts(const QString& ids)
{
    QStringList parts;
    Ext_SplitByChar(ids, u',', parts, true, true);
    return parts;
}

bool ParseIDs(const QString& ids, std::vector<int64_t>& out)
{
    for (const QString& part : ListedParts(ids)) {
        bool ok = false;
        const int64_t id = part.toLongLong(&ok);
        if (!ok)
            return false;
        out.push_back(id);
    }
    return true;
}

// Every id of the list is a 16-bit id the look-up finds.
bool AllExist(const QString& ids, const std::function<bool(uint16_t)>& exists)
{
    std::vector<int64_t> list;
    if (!ParseIDs(ids, list))
        return false;
    return std::all_of(list.begin(), list.end(),
                       [&exists](int64_t id) { return id > 0 && id <= UINT16_MAX && exists(static_cast<uint16_t>(id)); });
}

QString LayerReference(const TWClass_SVQ_Layer& layer)
{
    return u"ID: "_s + QString::number(layer.LayerID()) + u" - "_s + layer.LayerName();
}

// Some operation of the collection lists the id.
template <class TCollection> bool AnyOperationLists(const TCollection& operations, uint32_t id)
{
    for (qsizetype i = 0; i < operations.Count(); ++i) {
        const TWClass_SVQ_Operation* operation = operations.Operation(i);
        if (operation && operation->IDs()->HasID(id))
            return true;
    }
    return false;
}

// Some calculation of the basis has the id as its basis (or, with general, as its generalisation).
bool AnyCalculationUses(const TWClass_SVQ_Calculations& calculations, TSVQ_CalcBasis basis, uint16_t id,
                        bool general)
{
    for (qsizetype i = 0; i < calculations.Count(); ++i) {
        const TWClass_SVQ_Calculation* calculation = calculations.Calculation(i);
        if (calculation && calculation->CalculationBasis() == basis &&
            (general ? calculation->GeneralID() : calculation->BasisID()) == id)
            return true;
    }
    return false;
}

// A value of the layer itself (its depths, thickness and the object type's calculated
// variables, "$%...$"): no field of a record, it counts as 1 in the syntax check.
bool IsLayerInformation(const QString& token)
{
    return token.startsWith(u"$%"_s) || token.compare(u"$DEPTHFROM$"_s, Qt::CaseInsensitive) == 0 ||
           token.compare(u"$DEPTHTO$"_s, Qt::CaseInsensitive) == 0;
}

} // namespace TWSVQLayerQueryServicesDetail

bool TWClass_SVQ_LayerQuery::IsClauselID(const QString& token)
{
    return token.size() >= 2 && token.startsWith(u'$') && token.endsWith(u':');
}

int32_t TWClass_SVQ_LayerQuery::GetClauselID(const QString& token)
{
    bool ok = false;
    const int32_t id = token.mid(1, token.size() - 2).toInt(&ok);
    return ok ? id : -1;
}

void TWClass_SVQ_LayerQuery::AddLayerParamsToList(const QString& inhalt, QStringList& paramList, bool idsOnly)
{
    QString text = inhalt;
    qsizetype start = text.indexOf(u'$');
    while (start >= 0) {
        const qsizetype colon = text.indexOf(u':', start + 1);
        const qsizetype dollar = text.indexOf(u'$', start + 1);
        qsizetype end = -1;
        if (colon >= 0 && (dollar < 0 || colon < dollar))
            end = colon;
        else if (dollar >= 0)
            end = dollar;
        if (end < 0)
            break;
        const QString token = text.mid(start, end - start + 1);
        if ((!idsOnly || IsClauselID(token)) && !paramList.contains(token))
            paramList.append(token);
        text.replace(start, token.size(), u"#"_s);
        start = text.indexOf(u'$', start + 1);
    }
}

void TWClass_SVQ_LayerQuery::AddClassificationParamsToList(uint16_t classificationID, QStringList& paramList,
                                                           bool idsOnly) const
{
    using namespace TWSVQLayerQueryServicesDetail;
    const TWClass_SVQ_Layers& layers = *Definitions()->Layers();
    std::vector<TWClass_SVQ_Layer*> listed;
    if (classificationID == 0) {
        for (qsizetype i = 0; i < layers.Count(); ++i)
            if (TWClass_SVQ_Layer* layer = layers.Layer(i))
                listed.push_back(layer);
    } else if (const TWClass_SVQ_Operation* classification = FindClassification(classificationID)) {
        const TWClass_IDList& ids = *classification->IDs();
        for (qsizetype i = 0; i < ids.Count(); ++i)
            if (TWClass_SVQ_Layer* layer = layers.FindLayer(static_cast<uint16_t>(ids.GetID(i))))
                listed.push_back(layer);
    }
    for (TWClass_SVQ_Layer* layer : listed) {
        AddLayerParamsToList(layer->LayerDef(), paramList, idsOnly);
        const QString expression = layer->LayerResult()->ResultExpression();
        if (expression.isEmpty())
            continue;
        AddLayerParamsToList(expression, paramList, idsOnly);
        layer->ExprHasDepthF = expression.contains(DepthFromName, Qt::CaseInsensitive);
        layer->ExprHasDepthT = expression.contains(DepthToName, Qt::CaseInsensitive);
    }
}

bool TWClass_SVQ_LayerQuery::ClassificationParamsHasThisID(uint16_t clauselID) const
{
    QStringList params;
    const TWClass_SVQ_Layers& layers = *Definitions()->Layers();
    for (qsizetype i = 0; i < layers.Count(); ++i) {
        if (const TWClass_SVQ_Layer* layer = layers.Layer(i))
            AddLayerParamsToList(layer->LayerDef(), params, true);
    }
    return std::any_of(params.begin(), params.end(),
                       [clauselID](const QString& token) { return GetClauselID(token) == clauselID; });
}

bool TWClass_SVQ_LayerQuery::CheckLayerIDList(const QString& ids) const
{
    return TWSVQLayerQueryServicesDetail::AllExist(ids, [this](uint16_t id) { return FindLayer(id) != nullptr; });
}

bool TWClass_SVQ_LayerQuery::CheckPaketIDList(const QString& ids) const
{
    return TWSVQLayerQueryServicesDetail::AllExist(ids, [this](uint16_t id) { return FindPaket(id) != nullptr; });
}

bool TWClass_SVQ_LayerQuery::CheckFolgeIDList(const QString& ids) const
{
    return TWSVQLayerQueryServicesDetail::AllExist(ids, [this](uint16_t id) { return FindFolge(id) != nullptr; });
}

bool TWClass_SVQ_LayerQuery::CheckGeneralSchichtIDs(const QString& ids, QString& paketName) const
{
    paketName.clear();
    std::vector<uint32_t> layerIDs;
    for (const QString& part : TWSVQLayerQueryServicesDetail::ListedParts(ids)) {
        bool ok = false;
        const int32_t id = part.toInt(&ok);
        if (!ok)
            Ext_RaiseNotAnInteger(part);
        TWClass_SVQ_Paket* paket = id > 0 && id <= UINT16_MAX ? FindPaket(static_cast<uint16_t>(id)) : nullptr;
        if (!paket)
            continue;
        paket->Prepare();
        const TWClass_IDList& layers = *paket->LayerList();
        for (qsizetype i = 0; i < layers.Count(); ++i) {
            const uint32_t layerID = layers.GetID(i);
            if (std::find(layerIDs.begin(), layerIDs.end(), layerID) != layerIDs.end()) {
                paketName = paket->PaketName();
                return false;
            }
            layerIDs.push_back(layerID);
        }
    }
    return true;
}

bool TWClass_SVQ_LayerQuery::HasLayerWithSearchMain(const QString& ids, QString& layerID) const
{
    layerID = u"?"_s;
    for (const QString& part : TWSVQLayerQueryServicesDetail::ListedParts(ids)) {
        bool ok = false;
        const int32_t id = part.toInt(&ok);
        const TWClass_SVQ_Layer* layer = ok && id > 0 && id <= UINT16_MAX ? FindLayer(static_cast<uint16_t>(id)) : nullptr;
        if (!layer)
            continue;
        layerID = TWSVQLayerQueryServicesDetail::LayerReference(*layer);
        if (layer->LayerSearch()->LayerSearch() == TSVQ_LayerSearch::qls_mainonly)
            return true;
    }
    return false;
}

bool TWClass_SVQ_LayerQuery::IsThisLayerIDInSubLayerDef(uint32_t id, QString& layerID) const
{
    layerID.clear();
    const TWClass_SVQ_Layers& layers = *Definitions()->Layers();
    for (qsizetype i = 0; i < layers.Count(); ++i) {
        const TWClass_SVQ_Layer* layer = layers.Layer(i);
        if (!layer)
            continue;
        layerID = TWSVQLayerQueryServicesDetail::LayerReference(*layer);
        if (layer->HasLinkToThisLayerID(id))
            return true;
    }
    return false;
}

int32_t TWClass_SVQ_LayerQuery::CanDeleteThisLayerID(uint16_t id) const
{
    using namespace TWSVQLayerQueryServicesDetail;
    if (Definitions()->Layers()->HasLinkToThisLayerID(id))
        return 1;
    if (AnyOperationLists(*Execute()->Classifications(), id))
        return 2;
    if (Definitions()->Pakete()->HasLinkToThisLayerID(id))
        return 3;
    if (AnyCalculationUses(*Execute()->Calculations(), TSVQ_CalcBasis::qlc_layer, id, false))
        return 4;
    return 0;
}

int32_t TWClass_SVQ_LayerQuery::CanDeleteThisGeneralID(uint16_t id) const
{
    return TWSVQLayerQueryServicesDetail::AnyCalculationUses(*Execute()->Calculations(), TSVQ_CalcBasis::qlc_paket,
                                                             id, true)
               ? 1
               : 0;
}

int32_t TWClass_SVQ_LayerQuery::CanDeleteThisPaketID(uint16_t id) const
{
    using namespace TWSVQLayerQueryServicesDetail;
    if (AnyOperationLists(*Execute()->Generalisations(), id))
        return 1;
    const TWClass_SVQ_Folgen& folgen = *Definitions()->Folgen();
    for (qsizetype i = 0; i < folgen.Count(); ++i) {
        const TWClass_SVQ_Folge* folge = folgen.Folge(i);
        if (folge && folge->PaketList()->HasID(id))
            return 2;
    }
    if (AnyCalculationUses(*Execute()->Calculations(), TSVQ_CalcBasis::qlc_paket, id, false))
        return 3;
    return 0;
}

int32_t TWClass_SVQ_LayerQuery::CanDeleteThisFolgeID(uint16_t id) const
{
    return TWSVQLayerQueryServicesDetail::AnyOperationLists(*Execute()->ProfileTypes(), id) ? 1 : 0;
}

QString TWClass_SVQ_LayerQuery::GetLayerDefSyntaxMsg(const QString& inhalt, int32_t& textNumber) const
{
    using namespace TWSVQLayerQueryServicesDetail;
    textNumber = 0;
    QStringList params;
    AddLayerParamsToList(inhalt, params, false);
    // A temporary object of the query's object type with one record of made-up data in each table
    // resolves the values of the layer table; freed however the check ends.
    std::unique_ptr<TWClass_BorlexObject> object;
    const TWClass_Record* record = nullptr;
    const TWClass_TableStructure* structure = nullptr;
    const TWClass_ObjectTypeDefinitions* definitions = SystemObjectTypeDefinitions();
    const QString layerTable = LayerTabDesc();
    if (definitions && !layerTable.isEmpty()) {
        object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
        object->RUNTIME_Initialisation(QString(), 0, *definitions, ObjectTypeDesc());
        object->TABLES_CreateDummyRecordWithData();
        const TWClass_Table* table = object->TABLES_FindTable(layerTable);
        record = table && table->RecordCount() > 0 ? table->GetRecord(0) : nullptr;
        structure = table ? table->TableStructure() : nullptr;
    }
    QString text = inhalt;
    for (const QString& token : params) {
        QString value = u"1"_s;
        if (!IsClauselID(token) && record && structure && !IsLayerInformation(token)) {
            value = object->TRANSLATE_RecordData(token, 0, record, structure,
                                                 TSVO_TransOpt::to_WithOutReformat | TSVO_TransOpt::to_StringInApostroph |
                                                     TSVO_TransOpt::to_DateToFloat);
            if (value == token) {
                textNumber = TextFieldUnknown;
                return LocalizedStringFmt(TextFieldUnknown, {token});
            }
            if (value.isEmpty())
                value = u"''"_s;
        }
        if (IsClauselID(token)) {
            const int32_t id = GetClauselID(token);
            if (id < 0 || id > UINT16_MAX) {
                textNumber = TextClauselIDWrong;
                return LocalizedStringFmt(TextClauselIDWrong, {token});
            }
            if (id != 0 && !FindClausel(static_cast<uint16_t>(id))) {
                textNumber = TextClauselIDMissing;
                return LocalizedStringFmt(TextClauselIDMissing, {token});
            }
            value = u"(1=1)"_s;
        }
        text.replace(token, value, Qt::CaseInsensitive);
    }
    auto tree = TW_Borlex::CreateRoot<TBorlex_FormelTree>();
    tree->SetExpression(text);
    if (tree->BuildError() != 0) {
        textNumber = TextConditionUnreadable;
        return LocalizedString(TextConditionUnreadable);
    }
    bool calculated = false;
    try {
        tree->Calculate();
        calculated = tree->CalcError() == 0;
    } catch (const EBorlexError&) {
        calculated = false;
    }
    if (!calculated) {
        textNumber = TextConditionFails;
        return LocalizedString(TextConditionFails);
    }
    return QString();
}

void TWClass_SVQ_LayerQuery::FillFieldTreeView(TWClass_BorlexTree& tree) const
{
    using O = TLTO_BuildFieldListOption;
    const TWClass_ObjectTypeDefinitions* definitions = SystemObjectTypeDefinitions();
    if (!definitions)
        return;
    const QString objectType = ObjectTypeDesc();
    const QString layerTable = LayerTabDesc();
    definitions->BuildObjectTypeParameters(tree, nullptr, QString(), O::lbtvo_addsingletable, -1, -1, layerTable,
                                           objectType);
    // The layer titles (table type 18) describe the layers of a version as a whole.
    constexpr uint16_t LayerTitleTableType = 18;
    if (const TWClass_TableStructure* titles =
            definitions->TableStructureByType(LayerTitleTableType, false, -1, objectType);
        titles && titles->Description())
        definitions->BuildObjectTypeParameters(tree, nullptr, QString(), O::lbtvo_addsingletable, -1, -1,
                                               titles->Description()->Tab_Desc(), objectType);
    definitions->BuildObjectTypeParameters(tree, nullptr, QString(), O::lbtvo_addallheadtables, -1, -1, layerTable,
                                           objectType);
    definitions->BuildObjectTypeParameters(tree, nullptr, QString(), O::lbtvo_locvars | O::lbtvo_wlqlocvars, -1, -1,
                                           QString(), objectType);
}

void TWClass_SVQ_LayerQuery::SetupClauselFieldNames(QStringList& list) const
{
    list.clear();
    const TWClass_ObjectTypeDefinitions* definitions = SystemObjectTypeDefinitions();
    const TWClass_TableStructure* structure =
        definitions ? definitions->GetLayerQueryTableStructure(ObjectTypeDesc()) : nullptr;
    const TWClass_FieldDefs* fields = structure ? structure->FieldDefs() : nullptr;
    for (qsizetype i = 0; fields && i < fields->Count(); ++i) {
        const TWClass_FieldDef* field = fields->FieldDef(i);
        if (!field || field->Field_Dic().isEmpty())
            continue;
        const QString name = fields->GetFieldName(i);
        const QString longName = field->Field_LongDisplay();
        list.append((longName.isEmpty() ? name : longName) + u" ["_s + name + u']');
    }
}

void TWClass_SVQ_LayerQuery::GetOperations(TSVQ_Operation kind, QStringList& list, TSVQ_CalculationBasis filter) const
{
    list.clear();
    const TWClass_SVQ_Execute& execute = *Execute();
    switch (kind) {
    case TSVQ_Operation::wlqo_class:
        execute.Classifications()->GetOperationList(list);
        break;
    case TSVQ_Operation::wlqo_general:
        execute.Generalisations()->GetOperationList(list);
        break;
    case TSVQ_Operation::wlqo_abfolge:
        execute.ProfileTypes()->GetOperationList(list);
        break;
    case TSVQ_Operation::wlqo_calculation:
        execute.Calculations()->GetOperationList(list, filter);
        break;
    case TSVQ_Operation::wlqo_geothermic:
        execute.Geothermics()->GetOperationList(list);
        break;
    }
}

QString TWClass_SVQ_LayerQuery::GetOperationName(TSVQ_Operation kind, uint16_t id) const
{
    QStringList list;
    GetOperations(kind, list);
    const QString suffix = u" ["_s + QString::number(id) + u']';
    for (const QString& line : list) {
        if (line.endsWith(suffix))
            return line.left(line.size() - suffix.size());
    }
    return QString();
}

int32_t TWClass_SVQ_LayerQuery::GetOperationID(TSVQ_Operation kind, const QString& operationName) const
{
    if (operationName.isEmpty())
        return -1;
    QStringList list;
    GetOperations(kind, list);
    for (const QString& line : list) {
        const qsizetype open = line.lastIndexOf(u'[');
        const QString name = open < 0 ? line : line.left(open);
        QString trimmed = open < 0 ? name : name.trimmed();
        while (open < 0 && trimmed.endsWith(u' '))
            trimmed.chop(1);
        if (trimmed.compare(operationName, Qt::CaseInsensitive) != 0)
            continue;
        if (open < 0)
            return -1;
        const qsizetype close = line.indexOf(u']', open);
        bool ok = false;
        const int32_t id = line.mid(open + 1, close < 0 ? -1 : close - open - 1).toInt(&ok);
        return ok ? id : -1;
    }
    return -1;
}

void TWClass_SVQ_LayerQuery::MakeSingleClausel(const QString& descriptor, const QString& signDesc, const QString& field,
                                               const QString& name, const QString& definition, uint16_t layerSignIdx,
                                               uint32_t layerSignCol, uint32_t layerSignBCol)
{
    SetObjectTypeDesc(descriptor);
    SetSignDesc(signDesc);
    TWClass_SVQ_Definitions& definitions = *Definitions();
    auto* clausel = definitions.Clausels()->AddClassToCollection<TWClass_SVQ_Clausel>();
    clausel->SetClauselID(1);
    clausel->SetClauselName(name);
    clausel->SetClauselField(field);
    clausel->ClauselDef()->SetSingleDef(definition);
    auto* layer = definitions.Layers()->AddClassToCollection<TWClass_SVQ_Layer>();
    layer->SetLayerID(1);
    layer->SetLayerName(name);
    layer->SetLayerDef(u"$1:"_s);
    if (TW_Borlex* sign = layer->LayerSign())
        IBorlexSignLibraries::Current().SetVectorSign(*sign, signDesc, layerSignIdx, layerSignCol, layerSignBCol);
    auto* classification = Execute()->Classifications()->AddClassToCollection<TWClass_SVQ_Operation>();
    classification->SetOperationID(1);
    classification->SetOperationName(name);
    classification->IDs()->AddID(1);
}

void TWClass_SVQ_LayerQuery::ExpandNodesForEdit()
{
    TreeViewUI_ExpandNode(false);
    Definitions()->ExpandNodeForEdit();
    Execute()->ExpandNodeForEdit();
}
