#include "import/legacy/convert/TLegacyQueryConverter.h"

#include "database/schema/TW_ProjectParams.h"
#include "documents/TW_DocumentStructure.h"
#include "documents/TW_DocumentStructureNode.h"
#include "foundation/model/TW_StringList.h"
#include "import/legacy/TLegacyDictionaries.h"
#include "import/legacy/TLegacyMeasurements.h"
#include "import/legacy/TLegacyObjectTypes.h"
#include "import/legacy/TLegacyQueries.h"
#include "import/legacy/TLegacyRead.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "querymodel/TW_PreSelection.h"
#include "querymodel/TW_PreSelections.h"
#include "querymodel/TW_Selector.h"
#include "querymodel/TW_Selectors.h"
#include "querymodel/TW_WQOr.h"
#include "querymodel/TW_WQQueries.h"
#include "querymodel/TW_WQQuery.h"
#include "querymodel/TW_WQResult.h"
#include "querymodel/TW_WQResultObjects.h"
#include "querymodel/TW_WQSingleQueries.h"
#include "querymodel/TW_WQSingleQuery.h"
#include "querymodel/TW_WQTables.h"
#include "querymodel/TW_WQUserSQL.h"
#include "querymodel/TW_WQVisuals.h"
#include "querymodel/TW_WQWhere.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_SystemStructures.h"
#include "schema/tables/TW_TableStructure.h"

#include <set>

using namespace Qt::StringLiterals;

namespace TLegacyQueryConverterDetail {

// A folder tree deeper than this is a damaged file.
constexpr int MaxTreeDepth = 256;

// The type letter of a condition's field among the fields of the data type, then of the data
// tables; none when neither has the field.
QChar ConditionFieldType(const TWClass_MeasurementDataType& dataType, const QString& name)
{
    auto fields = TW_Borlex::CreateRoot<TWClass_FieldDefs>();
    dataType.FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(*fields, dtfltp_CompleteTable);
    if (const TWClass_FieldDef* field = fields->FindFieldDef(name))
        return field->Field_TypeC();
    const TWClass_TableStructure* system = SystemStructures().GetSystemStructure(u"DATTABS"_s);
    const TWClass_FieldDef* field =
        system && system->FieldDefs() ? system->FieldDefs()->FindFieldDef(name) : nullptr;
    return field ? field->Field_TypeC() : QChar();
}

// A value in single quotes; a quote inside it is doubled so that the value stays one literal.
QString Quoted(const QString& value)
{
    QString escaped = value;
    escaped.replace(u'\'', u"''"_s);
    return u'\'' + escaped + u'\'';
}

struct TCondition
{
    QString Field;
    QString Operator;
    QString Value;
    bool Found = false;
};

// Field, operator and value of one condition text; the last operator of the search order that
// occurs decides, and a run of "<", ">" and "=" is one operator ("<=", ">=", "<>").
TCondition SplitCondition(const QString& text)
{
    const QString operators[] = {u"="_s,     u">"_s,       u"<"_s,          u" LIKE "_s,
                                 u" HAS "_s, u"IS NULL"_s, u"IS NOT NULL"_s};
    TCondition condition;
    qsizetype start = -1;
    qsizetype end = -1;
    for (const QString& op : operators) {
        const qsizetype at = text.indexOf(op);
        if (at < 0)
            continue;
        start = at;
        if (op == u" LIKE "_s)
            end = at + 6;
        else if (op == u" HAS "_s)
            end = at + 5;
        else if (op == u"IS NULL"_s)
            end = at + 3;
        else if (op == u"IS NOT NULL"_s)
            end = at + 7;
        else {
            end = at;
            while (end < text.size() && (text[end] == u'<' || text[end] == u'>' || text[end] == u'='))
                ++end;
        }
    }
    if (start < 0)
        return condition;
    qsizetype fieldStart = 0;
    while (fieldStart < start && (text[fieldStart] == u' ' || text[fieldStart] == u'('))
        ++fieldStart;
    condition.Field = text.mid(fieldStart, start - fieldStart).trimmed();
    condition.Operator = text.mid(start, end - start);
    QString value = text.mid(end).trimmed();
    while (value.endsWith(u')'))
        value.chop(1);
    condition.Value = value.trimmed();
    condition.Found = true;
    return condition;
}

// "dd.mm.yyyy" as 'yyyymmdd'; any other text as it stands.
QString DateValue(const QString& value)
{
    const QStringList parts = value.split(u'.');
    if (parts.size() != 3 || parts[0].size() != 2 || parts[1].size() != 2 || parts[2].size() != 4)
        return value;
    for (const QString& part : parts) {
        for (QChar c : part)
            if (!c.isDigit())
                return value;
    }
    return u'\'' + parts[2] + parts[1] + parts[0] + u'\'';
}

QString TextValue(const QString& op, const QString& value)
{
    if (op == u" LIKE "_s) {
        QString pattern = value;
        pattern.replace(u'*', u'%').replace(u'?', u'_');
        return Quoted(pattern);
    }
    if (op == u" HAS "_s) {
        if (!value.contains(u','))
            return Quoted(value);
        QStringList items;
        for (const QString& item : value.split(u','))
            items.append(Quoted(item.trimmed()));
        return u'(' + items.join(u',') + u')';
    }
    // NULL is no text.
    if (op.startsWith(u"IS"_s))
        return value;
    return Quoted(value);
}

const TWClass_MeasurementDataType* DataTypeOf(const QString& descriptor)
{
    const TWClass_MeasurementDescription* description = SystemMeasurementDescription();
    if (!description || descriptor.isEmpty())
        return nullptr;
    if (const TWClass_MeasurementDataType* type = description->DATATYPE_ROOT_FindDataType(descriptor))
        return type;
    return description->DATATYPE_COMPLEX_FindDataType(descriptor);
}

void AddGroupMember(TWClass_WQResultObjects& objects, const TSObject* member)
{
    if (const auto* location = dynamic_cast<const TWQ_Location*>(member))
        objects.AddLocationObject(location->FPrjID, location->FLocID, location->LocName);
    else if (const auto* point = dynamic_cast<const TWQ_InvID*>(member))
        objects.AddMesPointObject(point->InvIDObj ? point->InvIDObj->GetInvIDAsString() : QString(),
                                  point->MesName);
    else if (const auto* object = dynamic_cast<const TWQ_Object*>(member)) {
        const QString invid = object->InvIDObj ? object->InvIDObj->GetInvIDAsString() : QString();
        if (object->ObjType == 1)
            objects.AddMesPointObject(invid, object->VisName);
        else
            objects.AddLocationObject(invid, object->VisName);
    }
}

// An entry type this program does not know keeps the node's default.
TADC_TreeEntryType EntryType(uint8_t legacy)
{
    return legacy <= AdcTet_InvId ? static_cast<TADC_TreeEntryType>(legacy) : AdcTet_Unknown;
}

void ConvertTreeEntry(const TADCDocumentTree& tree, const TADCTreeEntry& entry,
                      TWClass_DocumentStructure& target, TWClass_DocumentStructureNode* node,
                      std::set<uint32_t>& seen, int depth)
{
    if (depth > MaxTreeDepth)
        TSReader::BadBlock();
    TADCSortIDTreeEntries children;
    tree.GetSortedChildEntries(entry.EntryID, children);
    for (int i = 0; i < children.Count(); ++i) {
        const auto* child = children.AtAs<TADCTreeEntry>(i);
        // An entry met twice (its own ancestor) is a damaged tree.
        if (!child || !seen.insert(child->EntryID).second)
            TSReader::BadBlock();
        TWClass_DocumentStructureNode* added =
            target.AddNode(node, EntryType(child->EntryType), child->EntryName);
        ConvertTreeEntry(tree, *child, target, added, seen, depth + 1);
    }
}

} // namespace TLegacyQueryConverterDetail

void ConvertLegacyProjectParams(const TPJO_BasicPrjParam& legacy, TWClass_ProjectParams& target)
{
    target.ClearProperties();
    target.SetPrjID(legacy.PrjId);
    target.SetPrjName(legacy.PrjName);
    target.SetPrjAlias(legacy.PrjAlias);
    target.SetPrjOptions(static_cast<uint32_t>(legacy.PrjOpt));
    target.SetPrjAuthor(legacy.PrjAutor);
    target.SetPrjCreateDate(legacy.PrjDate);
    target.SetPrjDatabaseName(legacy.DBIdent);
    if (const auto* project = dynamic_cast<const TPJO_PrjID*>(&legacy)) {
        if (TWClass_StringList* lines = target.EnhancedProjectParams()) {
            for (const QString& line : project->ExtPrjInfo)
                lines->AddString(line);
        }
    }
}

QString ConvertLegacySelectorCondition(const TWClass_MeasurementDataType* dataType,
                                       const TIVO_Selector& selector)
{
    using namespace TLegacyQueryConverterDetail;
    if (!dataType)
        return QString();
    QString result;
    const QStringList& texts = selector.Filter;
    for (qsizetype i = 0; i < texts.size(); ++i) {
        if (i % 2 == 1) {
            result += texts[i];
            continue;
        }
        const TCondition condition = SplitCondition(texts[i]);
        const QChar type = condition.Found ? ConditionFieldType(*dataType, condition.Field) : QChar();
        // A field nobody has drops its condition.
        if (type.isNull())
            continue;
        QString value = condition.Value;
        if (type == u'D')
            value = DateValue(value);
        else if (type == u'C')
            value = TextValue(condition.Operator, value);
        QString text = u'$' + condition.Field + u'$' + condition.Operator + value;
        if (texts.size() > 1)
            text = u'(' + text + u')';
        result += text;
    }
    return result;
}

void ConvertLegacyPreSelection(const TIVO_DatSelection& legacy, TWClass_PreSelection& target)
{
    using namespace TLegacyQueryConverterDetail;
    target.SetSelectionName(legacy.IV_Name);
    TWClass_Selectors* selectors = target.Selectors();
    if (!selectors)
        return;
    selectors->FreeAll();
    if (!legacy.Selectors || legacy.Selectors->Count() == 0)
        return;
    const bool allTypes = legacy.IsForAllDatTypes();
    const int counted = allTypes ? 1 : legacy.Selectors->Count();
    for (int i = 0; i < counted; ++i) {
        const auto* selector = legacy.Selectors->AtAs<TIVO_Selector>(i);
        if (!selector || selector->GetFilterString().isEmpty())
            continue;
        TWClass_Selector* added = selectors->AddSelector();
        added->SetSelectorName(selector->IV_Name);
        if (!allTypes)
            added->SetSelectionObject(selector->IV_Desc);
        added->SetExpressionMacro(ConvertLegacySelectorCondition(DataTypeOf(selector->IV_Desc), *selector));
    }
}

void ConvertLegacyPreSelections(const TIVO_Selections& legacy, TWClass_PreSelections& target)
{
    for (int i = 0; i < legacy.Count(); ++i) {
        if (const auto* selection = legacy.AtAs<TIVO_DatSelection>(i))
            ConvertLegacyPreSelection(*selection, *target.AddPreSelection());
    }
}

void ConvertLegacySingleQuery(const TWQ_Abfrage& legacy, TWClass_WQQuery& query, bool joinOption)
{
    TWClass_WQSingleQuery* single = query.Queries()->SingleQueries()->AddSingleQuery();
    single->SetQueryName(legacy.QName);
    single->SetPreviewTableValues(joinOption);
    QStringList tables;
    for (const QString& part : legacy.QType.split(u'-')) {
        const QString table = part.trimmed();
        if (!table.isEmpty())
            tables.append(table);
    }
    if (!tables.isEmpty() && tables.front() == u"$U"_s) {
        single->SetQueryType(wqsqt_UserJoin);
        tables.removeFirst();
    } else {
        single->SetQueryType(wqsqt_DefaultJoin);
    }
    single->Tables()->AddTables(tables);
    if (legacy.UseAlternateSQL) {
        single->SetQueryType(wqsqt_UserSQL);
        single->UserSQL()->SetSQL(legacy.AlternateSQL);
    }
    for (int o = 0; legacy.Where && o < legacy.Where->Count(); ++o) {
        const auto* orClause = legacy.Where->AtAs<TWQ_OrClausel>(o);
        if (!orClause)
            continue;
        TWClass_WQOr* added = single->Where()->AddOr();
        for (int a = 0; orClause->AndClausels && a < orClause->AndClausels->Count(); ++a) {
            if (const auto* andClause = orClause->AndClausels->AtAs<TWQ_AndClausel>(a))
                added->AddAnd(andClause->TabField, andClause->Clausel, true);
        }
    }
    for (int v = 0; legacy.VisFields && v < legacy.VisFields->Count(); ++v) {
        const auto* visual = legacy.VisFields->AtAs<TWQ_VisualField>(v);
        if (!visual)
            continue;
        const TWQ_VisualSort sort = visual->SortOrder == 0   ? wqvs_AscSort
                                    : visual->SortOrder == 1 ? wqvs_DescSort
                                                             : wqvs_NoSort;
        single->Visuals()->AddVisual(visual->VisField, visual->ExtText, sort);
    }
}

void ConvertLegacyQuery(TSObject& root, TW_Borlex& target)
{
    using namespace TLegacyQueryConverterDetail;
    auto* legacy = LegacyCastOrBad<TWQ_ObjQuery>(root);
    auto* query = LegacyCastOrBad<TWClass_WQQuery>(target);
    query->SetQueryName(legacy->LocQueryName);
    if (legacy->ObjQueryArt <= WQOrdinal(wqwqt_ExtObj))
        query->SetQueryType(static_cast<TWQ_QueryType>(legacy->ObjQueryArt));
    if (legacy->ObjQueryType <= lqt_MultiPrjSQL)
        query->SetQueryExecuteType(wqqet_sqlselect);
    else if (legacy->ObjQueryType == lqt_Group)
        query->SetQueryExecuteType(wqqet_group);
    if (legacy->ObjQuerySubType <= WQOrdinal(wqqrt_mes))
        query->SetQueryResultType(static_cast<TWQ_QueryResultType>(legacy->ObjQuerySubType));
    for (int i = 0; legacy->TeilAbfragen && i < legacy->TeilAbfragen->Count(); ++i) {
        if (const auto* single = legacy->TeilAbfragen->AtAs<TWQ_Abfrage>(i))
            ConvertLegacySingleQuery(*single, *query, legacy->ShowValues);
    }
    if (legacy->TeilQuerySortO <= WQOrdinal(wqsqs_DescSort))
        query->Queries()->SetSortType(static_cast<TWQ_SingleQueriesSort>(legacy->TeilQuerySortO));
    if (legacy->ObjQueryType == lqt_Group) {
        TWClass_WQResult* result = query->QueryResult();
        for (int p = 0; legacy->QueryPrjList && p < legacy->QueryPrjList->Count(); ++p) {
            const auto* project = legacy->QueryPrjList->AtAs<TPJO_BasicPrjParam>(p);
            if (!project || result->FindProject(project->PrjId))
                continue;
            auto params = TW_Borlex::CreateRoot<TWClass_ProjectParams>();
            ConvertLegacyProjectParams(*project, *params);
            result->CheckAddProject(*params);
        }
        for (int m = 0; legacy->QueryObjList && m < legacy->QueryObjList->Count(); ++m)
            AddGroupMember(*result->Objects(), legacy->QueryObjList->At(m));
    }
    if (legacy->Selections)
        ConvertLegacyPreSelections(*legacy->Selections, *query->QuerySelections());
}

void ConvertLegacyDocumentStructure(TSObject& root, TW_Borlex& target)
{
    using namespace TLegacyQueryConverterDetail;
    auto* tree = LegacyCastOrBad<TADCDocumentTree>(root);
    auto* structure = LegacyCastOrBad<TWClass_DocumentStructure>(target);
    // Built apart, so that a damaged tree leaves the target as it was.
    auto converted = TW_Borlex::CreateRoot<TWClass_DocumentStructure>();
    converted->ResetStructure();
    if (const TADCTreeEntry* rootEntry = tree->GetRootEntry()) {
        TWClass_DocumentStructureNode* node = converted->RootNode();
        // The root stays the archive's own folder (its check names it).
        node->SetNodeType(EntryType(rootEntry->EntryType));
        std::set<uint32_t> seen = {rootEntry->EntryID};
        ConvertTreeEntry(*tree, *rootEntry, *converted, node, seen, 0);
    }
    converted->CheckPropertyValues();
    structure->AssignClass(converted.get());
}
