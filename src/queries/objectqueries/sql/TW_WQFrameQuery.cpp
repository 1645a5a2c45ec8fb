/*
 * Runs the single queries of a frame for one object and keeps each result on its single query.
 * SetFrameQueriesParams comes first: it turns "name=value" lines into tables, conditions, wanted
 * fields and values. CurrentFrameResultNeeded then builds the statement from what was stored
 * there, reads the table, adjusts its columns and caches it. Template queries and user SQL have
 * separate builders, and both collect their values in the statement. The cache is keyed by object
 * type and ident alone, so the parameters have to be set before the first result is asked for.
 */
#include "queries/objectqueries/sql/TW_WQFrameQuery.h"

#include "database/schema/TPJO_Database.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TW_BorlexTree.h"
#include "foundation/util/TBorlexIntegerCollection.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "queries/objectqueries/sql/TW_WQSQLParts.h"
#include "querymodel/TLoadedSingleQueryResults.h"
#include "querymodel/TW_WQAnd.h"
#include "querymodel/TW_WQFieldParts.h"
#include "querymodel/TW_WQOr.h"
#include "querymodel/TW_WQOrder.h"
#include "querymodel/TW_WQOrders.h"
#include "querymodel/TW_WQQuery.h"
#include "querymodel/TW_WQResultField.h"
#include "querymodel/TW_WQResultFields.h"
#include "querymodel/TW_WQSingleQueries.h"
#include "querymodel/TW_WQSingleQuery.h"
#include "querymodel/TW_WQTables.h"
#include "querymodel/TW_WQTemplateDef.h"
#include "querymodel/TW_WQTemplateDestFields.h"
#include "querymodel/TW_WQTemplateJoin.h"
#include "querymodel/TW_WQWhere.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/objecttypes/TW_UserRights.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableData.h"
#include "schema/tables/TW_TableStructure.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_WQFrameQuery, TWClass_WQQueryHelper)

namespace TWWQFrameQueryDetail {

constexpr uint16_t TextBadDataType = 10278;

// The value of the first line "name=value" of the name (ignoring case); empty when none.
QString ParamValue(const QStringList& params, const QString& name)
{
    for (const QString& line : params) {
        const qsizetype equals = line.indexOf(u'=');
        // Only the name is trimmed: "SNDID = 5" yields " 5", so callers trim where blanks matter.
        if (equals >= 0 && line.left(equals).trimmed().compare(name, Qt::CaseInsensitive) == 0)
            return line.mid(equals + 1);
    }
    return QString();
}

int32_t IntegerParam(const QStringList& params, const QString& name, int32_t fallback)
{
    bool ok = false;
    const int32_t value = ParamValue(params, name).trimmed().toInt(&ok);
    // A missing, empty or non-numeric value gives the fallback.
    return ok ? value : fallback;
}

// The register table of an object-data query type: filters, samples, data-sequence register.
QString RegisterOf(int32_t queryType)
{
    switch (queryType) {
    case 8:
        return u"FILREG"_s;
    case 9:
        return u"PRBREG"_s;
    case 10:
        return u"SNDREG"_s;
    default:
        return QString();
    }
}

// The prefixed table of the object type's first table of the type; empty when it has none.
QString ObjectTypeTable(const TPJO_Database& database, const QString& objectType, uint16_t tableType)
{
    const TWClass_ObjectTypeDefinitions* definitions = database.DatabaseOTD();
    const QString descriptor =
        definitions ? definitions->TableStructureDescByType(tableType, false, -1, objectType) : QString();
    // With the prefix "AB" and the descriptor "XYZ" this is "AB_LOC_XYZ". Callers test for the
    // empty string before they use the name.
    return descriptor.isEmpty() ? QString() : database.OneTableSetPrefix() + u"_LOC_"_s + descriptor;
}

// A column copied under another name, with its values.
void CopyColumn(TWClass_Table& table, qsizetype from, const QString& name)
{
    TWClass_FieldDefs& fields = *table.TableStructure()->FieldDefs();
    auto* copy = static_cast<TWClass_FieldDef*>(fields.AddClassCopyToCollection(fields.FieldDef(from)));
    copy->SetField_Name(name);
    // Relies on the copy having been appended, which also leaves the indexes of the other columns
    // as they were.
    const qsizetype to = fields.Count() - 1;
    for (int32_t r = 0; r < table.RecordCount(); ++r) {
        TWClass_Record& record = *table.GetRecord(r);
        record.SetValue(to, record.GetValue(from));
    }
}

} // namespace TWWQFrameQueryDetail

using namespace TWWQFrameQueryDetail;

// Returns the result for one object, read on first use and owned by single.LoadedResults. The
// entry is added only after the table is complete, so an exception on the way leaves no
// half-filled result in the cache. Query types other than user template and user SQL give null.
TLoadedSingleQueryResult*
TWClass_WQFrameQuery::CurrentFrameResultNeeded(TPJO_Database& database, TWClass_WQSingleQuery& single,
                                               TWQResultObjectType objectType, const QString& objectID,
                                               QStringList* fieldList, bool useDistinct)
{
    const TWQ_SingleQueryType type = single.QueryType();
    if (type != wqsqt_UserTemplate && type != wqsqt_UserSQL)
        return nullptr;
    if (!single.LoadedResults)
        single.LoadedResults = std::make_unique<TLoadedSingleQueryResults>();
    if (TLoadedSingleQueryResult* cached = single.LoadedResults->FindResult(objectType, objectID))
        return cached;
    QStringList kept;
    QString selectList;
    QString orderBy;
    if (type == wqsqt_UserTemplate) {
        CheckQueryFragments(&database, single);
        // The portal's fields win over everything else. The caller's list counts only when the
        // query defines no result fields, and with no source at all selectList stays empty, which
        // selects all columns.
        if (single.PortalFieldList) {
            QStringList wanted;
            MapPortalFields(database, single, kept, wanted);
            BuildFrameFieldList(database, single, wanted, selectList, orderBy);
        } else if (single.ResultFields()->Count() == 0 && fieldList) {
            // The caller's own list is handed on by reference and may come back longer, as sort
            // fields are appended to it.
            BuildFrameFieldList(database, single, *fieldList, selectList, orderBy);
        } else if (single.ResultFields()->Count() > 0) {
            QStringList wanted;
            for (qsizetype i = 0; i < single.ResultFields()->Count(); ++i)
                wanted.append(single.ResultFields()->Item(i)->FieldName());
            BuildFrameFieldList(database, single, wanted, selectList, orderBy);
        }
    }
    auto table = TW_Borlex::CreateRoot<TWClass_Table>();
    AssignParamValues(&database, single, WQParamsSource(tsqps_DefaultValue));
    single.Where()->CheckFinalConditions();
    if (type == wqsqt_UserTemplate) {
        // This form has neither WHERE nor ORDER BY, so its text does not depend on the object and
        // can serve as the key.
        const TWDO_SQLStatement structure = BuildFrameTemplateSQL(database, single, selectList, orderBy,
                                                                  useDistinct, objectType, objectID, true);
        // The prepared columns are the same for every object: read and named once per single query.
        const QString key = u"FRAME:"_s + structure.Text;
        // The remembered structure is copied into the table, because columns are added to and
        // removed from the table further down.
        if (const TWClass_TableStructure* prepared = CachedStructure(single, key)) {
            table->TableStructure()->AssignClass(prepared);
        } else {
            PrepareResultStructure(database, single, u":"_s, selectList, prfo_RenameColumns, *table,
                                   structure);
            // Remembered before the register columns are added and unwanted ones removed, so that
            // it still matches the statement on the next use.
            RememberStructure(single, *table->TableStructure(), key);
        }
        const TWDO_SQLStatement statement = BuildFrameTemplateSQL(database, single, selectList, orderBy,
                                                                  useDistinct, objectType, objectID, false);
        database.ReadTableContent(statement, *table, {});
        // Must run while all selected columns are present: the column that tells the project may
        // be among those removed below.
        RemoveHiddenProjectRows(database, single, *table);
    } else {
        // User SQL has no prepared structure, so the columns come from the read itself.
        database.ReadTableContent(BuildFrameUserSQL(database, single, objectID), *table,
                                  TReadTableContentOption::rtcoo_ExpandStructure);
        table->TableStructure()->FieldDefs()->RenameDotFieldNames();
    }
    // The copies have to be made before the removal. Their source columns are often not in kept
    // and disappear in the next step.
    AddRegistryFields(database, single, *table, kept);
    RemoveUnwantedFields(*table, kept);
    TLoadedSingleQueryResult* entry = single.LoadedResults->Add(objectType, objectID);
    entry->ResultTable = std::move(table);
    return entry;
}

// Builds the statement in two forms. The structure form stops after FROM and serves only to learn
// the columns; the other adds the restriction to the parent node and the object, the query's
// conditions and the order.
TWDO_SQLStatement TWClass_WQFrameQuery::BuildFrameTemplateSQL(
    TPJO_Database& database, TWClass_WQSingleQuery& single, const QString& fieldList, const QString& orderBy,
    bool useDistinct, TWQResultObjectType objectType, const QString& objectID, bool structureForm) const
{
    TWDO_SQLStatement statement;
    QString text = u"SELECT "_s;
    // useDistinct has an effect only together with a field list.
    if (fieldList.isEmpty())
        text += single.Tables()->TablesSelectAll();
    else
        text += (useDistinct ? u"DISTINCT "_s : QString()) + fieldList;
    text += u" FROM "_s + single.TemplateDef()->TemplateJoin()->From();
    if (!structureForm) {
        // The parent's condition is built first because it adds its values to the statement, and
        // the later parts follow in the order of the text.
        QString where = single.GetUserTemplateObjIDWhere(single.ParentNodeType, single.ParentTemplateObjID,
                                                         false, &statement);
        const TWClass_WQTemplateDestFields* dest = single.TemplateDef()->TemplateDestFields();
        QString restriction;
        if (!objectID.isEmpty()) {
            // A location is matched by project and number if the template names both fields,
            // otherwise by the whole ident if there is a field for it. When neither is defined,
            // the object adds no restriction.
            if (objectType == tmofot_location && dest->Dest_PRJIDLOCID_Defined()) {
                bool ok = false;
                const int number = objectID.mid(6, 4).toInt(&ok);
                // Added one after the other, so that the placeholders follow the text.
                const QString project = statement.Add(TWDO_SQLValue::FromText(objectID.left(6)));
                const QString location = statement.Add(TWDO_SQLValue::FromNumber(ok ? number : 0));
                restriction = u'(' + dest->DestPRJIDField() + u" = "_s + project + u')' + u" AND "_s + u'(' +
                              dest->DestLOCIDField() + u" = "_s + location + u')';
            } else if (dest->Dest_INVID_Defined()) {
                restriction = u'(' + dest->DestINVIDField() + u" = "_s +
                              statement.Add(TWDO_SQLValue::FromText(objectID)) + u')';
            }
        }
        if (!restriction.isEmpty())
            where = where.isEmpty() ? restriction : where + u" AND "_s + restriction;
        where = single.AppendWhere(where, WQBuildOption(qbusqlo_Execute), &statement);
        if (!where.isEmpty())
            text += u" WHERE "_s + where;
        // Without a field list BuildFrameFieldList has not run, so the order is worked out here.
        const QString order = fieldList.isEmpty() ? single.GetVisualAndOrderOrderBy(false) : orderBy;
        if (!order.isEmpty())
            text += u" "_s + u" ORDER BY "_s + order;
    }
    statement.Text = single.Tables()->AddDBOwnerNames(database.DBOwner(), text);
    return statement;
}

// Turns the wanted names into the select list and the ORDER BY that fits it. Names whose table is
// not part of the query, or whose field the table lacks, are dropped without an error. If nothing
// remains, a single column stands in, so that the statement still has something to select.
void TWClass_WQFrameQuery::BuildFrameFieldList(TPJO_Database& database, TWClass_WQSingleQuery& single,
                                               QStringList& wanted, QString& fieldList,
                                               QString& orderBy) const
{
    // Sort fields join the selection because databases commonly accept ORDER BY in a SELECT
    // DISTINCT only for selected columns. The caller's list grows with them.
    const TWClass_WQOrders* orders = single.Orders();
    for (qsizetype i = 0; i < orders->Count(); ++i) {
        const TWClass_WQOrder* order = orders->Item(i);
        if (order && order->UseDB() && !order->FieldName().isEmpty() &&
            !wanted.contains(order->FieldName(), Qt::CaseInsensitive))
            wanted.append(order->FieldName());
    }
    const QString prefix = database.OneTableSetPrefix();
    auto structure = TW_Borlex::CreateRoot<TWClass_TableStructure>();
    TWQStructureMemo memo;
    QStringList collected;
    for (const QString& name : wanted) {
        QString table = WQFieldTablePart(name);
        const QString field = WQFieldNamePart(name);
        // A table part of three characters is tried as a short form of a measurement table. If it
        // cannot be resolved, it stays as it is and has to pass the table check below.
        if (table.size() == 3) {
            const QString full = single.Tables()->GetFullMESTableName(prefix, table);
            if (!full.isEmpty())
                table = full;
        }
        if (table.isEmpty() || !single.Tables()->HasTable(table))
            continue;
        try {
            const TWQStructureMemo::TEntry& entry = MemoStructure(&database, single, memo, table);
            if (!entry.Found)
                continue;
            const TWClass_FieldDefs& fields = *entry.Structure->FieldDefs();
            // A star is written out column by column, because the order is derived from the same
            // list of single names.
            if (field == u"*"_s) {
                for (qsizetype f = 0; f < fields.Count(); ++f)
                    collected.append(table + u'.' + fields.FieldDef(f)->Field_Name());
            } else if (const TWClass_FieldDef* found = fields.FindFieldDef(field)) {
                // Takes the spelling of the structure, not the one that was asked for.
                collected.append(table + u'.' + found->Field_Name());
            }
        } catch (const std::exception&) {
            // A table whose structure cannot be read selects nothing.
        }
    }
    orderBy.clear();
    if (!collected.isEmpty()) {
        fieldList = collected.join(u',');
        orderBy = single.GetVisualAndOrderOrderBy(false, collected);
        return;
    }
    // The first column of the first table is preferred. The star remains when there is no table,
    // no column or the structure cannot be read, and orderBy stays empty in each case.
    fieldList = u"*"_s;
    const QStringList tables = single.Tables()->TableNames();
    try {
        QString code;
        if (!tables.isEmpty() && TableStructureNeeded(&database, single, *structure, code, tables.first()) &&
            structure->FieldDefs()->Count() > 0)
            fieldList = tables.first() + u'.' + structure->FieldDefs()->FieldDef(0)->Field_Name();
    } catch (const std::exception&) {
    }
}

// Fills two lists from the portal's names: kept has the names the finished table must show, wanted
// the columns to select. They differ for register columns. With type 8, prefix AB and type table
// AB_LOC_XYZ, "AB_LOC_FILREG.INVID" is kept, while "AB_LOC_XYZ.INVID" is selected and later copied
// under the kept name by AddRegistryFields.
void TWClass_WQFrameQuery::MapPortalFields(TPJO_Database& database, TWClass_WQSingleQuery& single,
                                           QStringList& kept, QStringList& wanted) const
{
    QStringList& portal = *single.PortalFieldList;
    const QString prefix = database.OneTableSetPrefix();
    TWQStructureMemo memo;
    // Empty for types without a register table, -1 included; names with a table are then taken
    // over unchanged.
    const QString registerTable = RegisterOf(single.PortalObjectQueryType);
    // The names are references into PortalFieldList, so a mapped name replaces the portal's entry
    // there.
    for (QString& name : portal) {
        QString chosen;
        if (name.contains(u'.')) {
            kept.append(name);
            chosen = name;
            const QString table = WQFieldTablePart(name);
            if (!registerTable.isEmpty() &&
                table.compare(prefix + u"_LOC_"_s + registerTable, Qt::CaseInsensitive) == 0) {
                const QString typeTable = ObjectTypeTable(
                    database, single.PortalObjectType, static_cast<uint16_t>(single.PortalObjectQueryType));
                if (!typeTable.isEmpty()) {
                    chosen = typeTable + u'.' + WQFieldNamePart(name);
                    name = chosen;
                }
            }
        } else {
            QString code;
            QString table;
            // A name that no table of the query has goes into neither list.
            if (!FindQueryFieldDef(&database, single, nullptr, code, table, name, &memo))
                continue;
            chosen = table + u'.' + name;
            // The column is named by the data type's code or by its table.
            kept.append((code.isEmpty() ? table : code) + u'.' + name);
            name = chosen;
        }
        if (!wanted.contains(chosen, Qt::CaseInsensitive))
            wanted.append(chosen);
    }
}

// Puts the portal's parameters into user-written SQL. Each name is tried with the prefixes of
// WQParamMap in turn, and the first combination that occurs in the text decides the type the value
// is read as. Parameters the text does not mention are ignored.
TWDO_SQLStatement TWClass_WQFrameQuery::BuildFrameUserSQL(TPJO_Database& database,
                                                          TWClass_WQSingleQuery& single,
                                                          const QString& objectID) const
{
    TWDO_SQLStatement statement;
    const QString text = GetUserSQLText(&database, single, objectID);
    QList<TWQPortalValue> values;
    if (single.PortalQueryParams) {
        for (const QString& line : *single.PortalQueryParams) {
            const qsizetype equals = line.indexOf(u'=');
            // Also skips a line that starts with "=", since an empty name would leave only the
            // prefix to search for.
            if (equals <= 0)
                continue;
            const QString name = line.left(equals).trimmed();
            const QString value = line.mid(equals + 1);
            for (const TParamMapItem& item : WQParamMap) {
                const QString key = QString::fromUtf16(item.Prefix) + name;
                if (!text.contains(key, Qt::CaseInsensitive))
                    continue;
                values.append({key, WQPortalTypedValue(value, item.FieldType, name)});
                break;
            }
        }
    }
    statement.Text = WQBindPortalValues(text, values, statement);
    return statement;
}

// Gives the result its register columns back. The statement read them from the object type's own
// table, so with prefix AB "AB_LOC_XYZ:INVID" is copied to "AB_LOC_FILREG:INVID". Columns that
// were not selected are passed over.
void TWClass_WQFrameQuery::AddRegistryFields(TPJO_Database& database, const TWClass_WQSingleQuery& single,
                                             TWClass_Table& table, const QStringList& kept) const
{
    const int32_t queryType = single.PortalObjectQueryType;
    const QString prefix = database.OneTableSetPrefix();
    TWClass_FieldDefs& fields = *table.TableStructure()->FieldDefs();
    if (queryType == 8 || queryType == 9) {
        const QString source =
            ObjectTypeTable(database, single.PortalObjectType, static_cast<uint16_t>(queryType));
        const QString target = prefix + u"_LOC_"_s + RegisterOf(queryType);
        if (source.isEmpty())
            return;
        for (const QString& field : {u"INVID"_s, u"INVZBEG"_s, u"INVZEND"_s, u"INVNAME"_s}) {
            // Kept names have a dot between table and field, result columns a colon. An empty kept
            // list means that every column is wanted.
            if (!kept.isEmpty() && !kept.contains(target + u'.' + field, Qt::CaseInsensitive))
                continue;
            const qsizetype from = fields.FindFieldIndex(source + u':' + field);
            if (from >= 0)
                CopyColumn(table, from, target + u':' + field);
        }
        return;
    }
    if (queryType == 10) {
        const QString source = ObjectTypeTable(database, single.PortalObjectType, 10);
        const QString target = prefix + u"_LOC_SNDREG"_s;
        for (const QString& field : {u"SNDID"_s, u"SNDNAME"_s}) {
            // Here kept is not asked; RemoveUnwantedFields sorts the copies out afterwards. A
            // register column that was already read is not added twice.
            const qsizetype from = source.isEmpty() ? -1 : fields.FindFieldIndex(source + u':' + field);
            if (from >= 0 && fields.FindFieldIndex(target + u':' + field) < 0)
                CopyColumn(table, from, target + u':' + field);
        }
    }
}

// Deletes the rows of projects hidden from the user. The project comes from the template's project
// field or, if there is none, from the first six characters of the ident. The rows are judged by
// the result's own columns, so that field has to be among the selected ones.
void TWClass_WQFrameQuery::RemoveHiddenProjectRows(TPJO_Database& database,
                                                   const TWClass_WQSingleQuery& single,
                                                   TWClass_Table& table) const
{
    const TWClass_UserRights* rights = database.UserRights();
    if (!rights || rights->HiddenProjects().isEmpty())
        return;
    const TWClass_WQTemplateDestFields* dest = single.TemplateDef()->TemplateDestFields();
    const bool byProject = !dest->DestPRJIDField().isEmpty();
    const QString field = byProject ? dest->DestPRJIDField() : dest->DestINVIDField();
    if (field.isEmpty())
        return;
    // The template's "TABLE.FIELD" is "TABLE:FIELD" in the result.
    const qsizetype column =
        table.TableStructure()->FieldDefs()->FindFieldIndex(QString(field).replace(u'.', u':'));
    if (column < 0)
        return;
    // Backwards, so that a deletion does not move rows still to be checked.
    for (int32_t r = table.RecordCount() - 1; r >= 0; --r) {
        const QString value = table.GetRecord(r)->GetValue(column);
        if (rights->IsHiddenProject(byProject ? value : value.left(6)))
            table.DeleteRecord(r);
    }
}

void TWClass_WQFrameQuery::RemoveUnwantedFields(TWClass_Table& table, const QStringList& kept)
{
    // Nothing in kept means the portal named no fields, and all columns stay.
    if (kept.isEmpty())
        return;
    const TWClass_FieldDefs& fields = *table.TableStructure()->FieldDefs();
    // Indexes are gathered first and removed in one call, since removing during the loop would
    // shift the rest.
    TBorlexIntegerCollection unwanted;
    for (qsizetype f = 0; f < fields.Count(); ++f) {
        if (!kept.contains(QString(fields.FieldDef(f)->Field_Name()).replace(u':', u'.'),
                           Qt::CaseInsensitive))
            unwanted.Add(static_cast<int32_t>(f));
    }
    if (unwanted.Count() > 0)
        table.RemoveFields(unwanted);
}

// Prepares all queries of a frame before any result is read. Portal entries whose name matches no
// query are skipped, and without portal entries only the default values are assigned.
void TWClass_WQFrameQuery::SetFrameQueriesParams(TPJO_Database& database,
                                                 TWClass_WQSingleQueries& frameQueries,
                                                 const QList<TGO_PortalQuery>* portalQueries)
{
    if (portalQueries) {
        for (const TGO_PortalQuery& item : *portalQueries) {
            TWClass_WQSingleQuery* single = frameQueries.FindQuery(item.QueryName);
            if (!single)
                continue;
            // The order is fixed: this call may replace tables and conditions, and
            // SetPortalWhereParams fills those conditions and looks up their field types.
            BuildPortalQuery(database, *single, item.QueryParams);
            SetPortalFieldList(*single, item.QueryParams);
            SetPortalWhereParams(database, *single, item.QueryParams);
        }
    }
    for (qsizetype i = 0; i < frameQueries.Count(); ++i) {
        if (TWClass_WQSingleQuery* single = frameQueries.Item(i))
            AssignParamValues(&database, *single, WQParamsSource(tsqps_DefaultValue));
    }
}

// Rebuilds a single query as its parameters ask. BuildObjectQuery takes tables and template from
// the object type's data template, BuildMesdataQuery reads one measurement table, and the first
// wins if both are given. With neither, the query stays as defined.
void TWClass_WQFrameQuery::BuildPortalQuery(TPJO_Database& database, TWClass_WQSingleQuery& single,
                                            const QStringList& params)
{
    static const QRegularExpression dataTypeCode(u"^[A-Za-z0-9]{3}$"_s);
    static const QRegularExpression extension(u"^[A-Za-z0-9_]*$"_s);
    // Reset first, so that a type from an earlier call cannot redirect or copy columns of this
    // query.
    single.PortalObjectQueryType = -1;
    const QString prefix = database.OneTableSetPrefix();
    const QString objectType = ParamValue(params, u"BuildObjectQuery"_s).trimmed();
    if (!objectType.isEmpty()) {
        single.PortalObjectType = objectType;
        auto scratch = TW_Borlex::CreateRoot<TWClass_WQQuery>();
        auto tree = TW_Borlex::CreateRoot<TWClass_BorlexTree>();
        PrepareTemplates(database, *scratch, *tree, 0);
        const int32_t queryType = IntegerParam(params, u"ObjectQueryType"_s, 1);
        single.PortalObjectQueryType = queryType;
        // The data-sequence data come with the template of the data-sequence register.
        const TWClass_WQSingleQuery* found = scratch->FindObjectDataQueryTemplate(
            objectType, ParamValue(params, u"TAB_DESC"_s).trimmed(), queryType == 11 ? 10 : queryType);
        // Without a matching template the query keeps its tables and conditions.
        if (!found)
            return;
        // Copied, because the template found belongs to scratch, which is gone when the block
        // ends.
        single.Tables()->AssignClass(found->Tables());
        single.TemplateDef()->AssignClass(found->TemplateDef());
        single.Where()->FreeAll();
        TWClass_WQOr* group = single.Where()->AddOr();
        // The order of the conditions is part of the interface: SetPortalWhereParams numbers the
        // marks, so Param1 is the project and Param2 the INVID.
        group->AddAnd(prefix + u"_LOC_LOCREG"_s + u".PRJ_ID"_s, u"=:?"_s, false);
        group->AddAnd(prefix + u"_LOC_LOCREG"_s + u".INVID"_s, u"=:?"_s, false);
        if (queryType == 11) {
            const QString registerTable = ObjectTypeTable(database, objectType, 10);
            const QString field = registerTable.isEmpty() ? u"SNDID"_s : registerTable + u".SNDID"_s;
            // Written in as a number, so it has no mark and uses up no Param number. SNDID=7 gives
            // "=7"; a missing or unreadable one gives "=1".
            group->AddAnd(field, u'=' + QString::number(IntegerParam(params, u"SNDID"_s, 1)), true);
        }
        return;
    }
    const QString code = ParamValue(params, u"BuildMesdataQuery"_s).trimmed();
    if (code.isEmpty())
        return;
    // Code and extension become part of a table name, which cannot be bound like a value. The
    // patterns therefore admit only letters and digits, plus the underscore in the extension.
    // Prefix AB and code XYZ give "AB_MES_XYZTAB01".
    if (!dataTypeCode.match(code).hasMatch())
        throw EBorlexError::CreateResFmt(TextBadDataType, {code});
    const QString queryExt = ParamValue(params, u"QueryExt"_s).trimmed();
    const QString table = prefix + u"_MES_"_s + code + u"TAB01"_s + queryExt;
    if (!extension.match(queryExt).hasMatch())
        throw EBorlexError::CreateResFmt(TextNotPlainName, {table});
    single.Tables()->FreeAll();
    single.Tables()->AddTable(table);
    // The table must be one the database knows.
    auto structure = TW_Borlex::CreateRoot<TWClass_TableStructure>();
    QString resolvedCode;
    TableStructureNeeded(&database, single, *structure, resolvedCode, table);
    single.TemplateDef()->TemplateJoin()->SetFrom(table);
    single.Where()->FreeAll();
    TWClass_WQOr* group = single.Where()->AddOr();
    // Here Param1 is the INVID, Param2 the start and Param3 the end of the period.
    group->AddAnd(table + u".INVID"_s, u"=:?"_s, true);
    group->AddAnd(table + u'.' + u"SMPDATE"_s, u">=:?"_s, false);
    group->AddAnd(table + u'.' + u"SMPDATE"_s, u"<=:?"_s, false);
    single.Orders()->FreeAll();
    single.Orders()->AddOrder(table + u'.' + u"SMPDATE"_s);
    const auto* description = dynamic_cast<const TWClass_MeasurementDescription*>(database.DatabaseINV());
    const TWClass_MeasurementDataType* dataType =
        description ? description->DATATYPE_COMPLEX_FindDataType(code) : nullptr;
    // Where the date column carries no time stamp, samples of one day need the time as a second
    // sort key. For an unknown data type only the date is used.
    if (dataType && !dataType->INFO_UseTimeStamp())
        single.Orders()->AddOrder(table + u'.' + u"SMPTIME"_s);
}

// Collects the values of all lines starting with "Fld" in their order: "Fld1=T.A" and "Fld2=T.B"
// give T.A and T.B. Lines without a value are left out.
void TWClass_WQFrameQuery::SetPortalFieldList(TWClass_WQSingleQuery& single, const QStringList& params)
{
    QStringList fields;
    for (const QString& line : params) {
        if (!line.startsWith(u"Fld"_s, Qt::CaseInsensitive))
            continue;
        const qsizetype equals = line.indexOf(u'=');
        const QString value = equals >= 0 ? line.mid(equals + 1).trimmed() : QString();
        if (!value.isEmpty())
            fields.append(value);
    }
    // No fields must mean a null pointer, not an empty list, because CurrentFrameResultNeeded
    // tests the pointer to choose the portal's selection.
    if (fields.isEmpty())
        single.PortalFieldList.reset();
    else
        single.PortalFieldList = std::make_unique<QStringList>(fields);
}

// Fills the marks of the conditions with Param1, Param2 and so on. Counting starts again in each
// OR group, so Param1 serves the first mark of every group.
void TWClass_WQFrameQuery::SetPortalWhereParams(TPJO_Database& database, TWClass_WQSingleQuery& single,
                                                const QStringList& params)
{
    // Values of an earlier call are cleared and every condition starts from its stored text, which
    // gives WhereText something to print for those without a mark.
    TWClass_WQWhere& where = *single.Where();
    where.ClearParams();
    where.ForEachAnd([](TWClass_WQAnd& condition) { condition.FinalCondition = condition.Condition(); });
    const TSQLDialect dialect = WQDialectOf(&database);
    for (qsizetype g = 0; g < where.Count(); ++g) {
        TWClass_WQOr* group = where.Item(g);
        int number = 0;
        for (qsizetype c = 0; group && c < group->AndCount(); ++c) {
            TWClass_WQAnd* condition = group->AndAt(c);
            if (!condition || !condition->IsParam())
                continue;
            // The number advances even when the value is missing: with only Param1 and Param3
            // given, the second mark stays open and the third gets Param3.
            const QString value = ParamValue(params, u"Param"_s + QString::number(++number));
            if (value.isEmpty())
                continue;
            // Also marks the condition as filled, which lets UseInWhere take an optional one.
            condition->RuntimeParam = value;
            condition->SetFinalConditionValue(
                condition->ParamHead(),
                WQPortalTypedValue(value, GetQueryFieldType(&database, single, condition->FieldName()),
                                   condition->FieldName()),
                dialect);
        }
    }
    // In user SQL the parameters stand in the text itself, so the lines are kept for
    // BuildFrameUserSQL to bind at each read.
    if (single.QueryType() == wqsqt_UserSQL && !params.isEmpty())
        single.PortalQueryParams = std::make_unique<QStringList>(params);
}
