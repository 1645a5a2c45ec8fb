// The templates of the query builder and the table parameter trees of single queries.

#include "queries/objectqueries/sql/TW_WQQueryHelper.h"

#include "database/schema/TPJO_Database.h"
#include "foundation/model/TW_BorlexTree.h"
#include "foundation/model/TW_BorlexTreeNode.h"
#include "foundation/model/TW_BorlexTreeNodes.h"
#include "foundation/model/TW_StringList.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/TBorlexStringList.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "measurements/model/TW_MeasurementInvType.h"
#include "measurements/model/TW_MeasurementInvTypes.h"
#include "querymodel/TW_TableRelation.h"
#include "querymodel/TW_TableRelations.h"
#include "querymodel/TW_WQConfig.h"
#include "querymodel/TW_WQQuery.h"
#include "querymodel/TW_WQSingleQueries.h"
#include "querymodel/TW_WQSingleQuery.h"
#include "querymodel/TW_WQSystemQueries.h"
#include "querymodel/TW_WQSystemQuery.h"
#include "querymodel/TW_WQTables.h"
#include "querymodel/TW_WQTemplateDef.h"
#include "querymodel/TW_WQTemplateDestFields.h"
#include "querymodel/TW_WQTemplateJoin.h"
#include "querymodel/TW_WQVisuals.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/objecttypes/TTableTypeSet.h"
#include "schema/objecttypes/TW_ObjectType.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/objecttypes/TW_ObjectTypes.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"
#include "schema/tables/TW_TableStructures.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace TWWQQueryHelperTemplatesDetail {

// Used only as the image argument when nodes are added; no decision in this code rests on these
// numbers.
constexpr int32_t ImageFolder = 95;
constexpr int32_t ImageAllObjects = 126;
constexpr int32_t ImageUserJoin = 125;
constexpr int32_t ImageUserSQL = 163;
constexpr int32_t ImageSystemTemplate = 235;
constexpr int32_t ImageObjectType = 171;
constexpr int32_t ImageDataType = 111;
constexpr int32_t ImageField = 110;
// Stored as the table type of a data type template in place of the type of the table it hangs
// under. 17 is left out of the table types requested as candidates in AddObjectTypeTemplates, so
// the number keeps the two kinds of template apart.
constexpr uint16_t DataTypeTableType = 17;

// The relations of a template reset to the main tables: each joined on PRJ_ID and LOCID, the
// location register also carrying INVID.
void ResetRelations(TWClass_TableRelations& relations, const QStringList& mainList, QStringList& tables)
{
    // The same container serves one template after another, so it is emptied first; otherwise the
    // joins of the previous template would run on into the next one's FROM text.
    relations.FreeAll();
    tables = mainList;
    for (const QString& name : mainList) {
        // Prefix_LOC must be set before this runs. With Prefix_LOC "AB_LOC_" the register is
        // recognised as "AB_LOC_LOCREG" in either case; the other main tables pass an empty third
        // field and are joined on two fields only.
        const bool locreg = name.compare(relations.Prefix_LOC + u"LOCREG"_s, Qt::CaseInsensitive) == 0;
        relations.AddRelation(name, jl_Main, u"PRJ_ID"_s, u"LOCID"_s, locreg ? u"INVID"_s : QString());
    }
}

// The candidate joined to the main tables, unless it is one of them.
void AddCandidate(TWClass_TableRelations& relations, const QString& candidate, QStringList& tables)
{
    // Table type 1 is requested both for the main list and for the candidates, so a main table
    // also turns up as a candidate. Joining it again would put the same table into the query
    // twice.
    if (tables.contains(candidate, Qt::CaseInsensitive))
        return;
    relations.AddRelation(candidate, jl_Level1, u"PRJ_ID"_s, u"LOCID"_s, u"INVID"_s);
    tables.append(candidate);
}

// An empty data type name selects the text for a plain table template, a filled one the text that
// also names the data type. For tables A and B the result has eight lines: title, blank, sentence,
// blank, table heading, blank, A, B.
QString TemplateDescription(const QString& tableName, const QString& dataTypeName,
                            const QString& objectTypeName, const QStringList& tables)
{
    QStringList lines = {LocalizedString(3983), QString()};
    if (dataTypeName.isEmpty())
        lines.append(LocalizedStringFmt(3992, {LocalizedString(2142), tableName, objectTypeName}));
    else
        lines.append(
            LocalizedStringFmt(3993, {LocalizedString(2142), tableName, dataTypeName, objectTypeName}));
    lines << QString() << LocalizedString(3991) << QString();
    lines.append(tables);
    return lines.join(u"\r\n"_s);
}

// Removes the top-level nodes that hold neither a template nor children.
void PruneEmptyFolders(TWClass_BorlexTree& tree)
{
    TWClass_BorlexTreeNodes* nodes = tree.Items();
    // Runs backwards because FreeI takes the node out of the list: the indexes still to be visited
    // stay valid, while a forward loop would step over the node after each removed one.
    for (qsizetype i = nodes->Count() - 1; i >= 0; --i) {
        TWClass_BorlexTreeNode* node = nodes->Node(i);
        // Folders are added with null data and templates with their single query as data, so a
        // template survives here even though it has no children.
        if (node && !node->Data() && !node->GetFirstChild())
            nodes->FreeI(node);
    }
}

} // namespace TWWQQueryHelperTemplatesDetail

using namespace TWWQQueryHelperTemplatesDetail;

// Creates the single query inside parentQuery.AllTemplates() and hangs it into the tree as the
// data of a new node. The query and its node belong together: whoever frees the template list also
// invalidates what the nodes point to.
TWClass_WQSingleQuery*
TWClass_WQQueryHelper::AddTemplate(TWClass_WQQuery& parentQuery, TWClass_BorlexTree& tree,
                                   TWClass_BorlexTreeNode* folder, const QString& caption, int32_t image,
                                   TWQ_SingleQueryType type, TWClass_BorlexTreeNode** node)
{
    TWClass_WQSingleQuery* single = parentQuery.AllTemplates()->AddSingleQuery();
    single->SetQueryType(type);
    single->TempTemplateName = caption;
    TWClass_BorlexTreeNode* added = tree.AddNameNode(folder, caption, single, image);
    // Filled only on request; AddObjectTypeTemplates needs the table's node as the parent of its
    // data type templates.
    if (node)
        *node = added;
    return single;
}

// Maps the template's result fields to table columns. An empty mesTable means a plain table
// template, for which mainTable is ignored; with a filled mesTable it is tableType that is
// ignored. Location results take the register's default fields, while other results get each
// destination field set one by one, with the source of INVID depending on the kind of template.
void TWClass_WQQueryHelper::SetTemplateFields(TWClass_WQSingleQuery& single, TWQ_QueryResultType resultType,
                                              const QString& locreg, const QString& ownTable,
                                              const QString& mesTable, uint16_t tableType,
                                              bool mainTable) const
{
    single.SetDefaultTemplateFieldsToTable(locreg, templateFields_Where);
    TWClass_WQTemplateDestFields& dest = *single.TemplateDef()->TemplateDestFields();
    const bool dataTypeTemplate = !mesTable.isEmpty();
    if (resultType == wqqrt_loc) {
        single.SetDefaultTemplateFieldsToTable(locreg, templateFields_Dest);
        // Set after the defaults, so that they cannot put their own object id over the
        // measurement's SMPID.
        if (dataTypeTemplate)
            dest.SetDestOIDField(mesTable + u".SMPID"_s);
        single.Visuals()->AddVisual(locreg + u".LONGNAME"_s);
        return;
    }
    dest.SetDestPRJIDField(ownTable + u".PRJ_ID"_s);
    dest.SetDestLOCIDField(ownTable + u".LOCID"_s);
    dest.SetDestXCOORDField(locreg + u".XCOORD"_s);
    dest.SetDestYCOORDField(locreg + u".YCOORD"_s);
    dest.SetDestEPSGField(locreg + u'.' + u"EPSG"_s);
    // Decides whether a result row stands for the location or for an investigation in the table
    // itself. A plain template on a type 8 table gives false, so INVID comes from that table; on
    // type 3 it gives true and INVID comes from the register. A data type template under a main
    // table reads the register, under any other table that table.
    const bool byRegister = dataTypeTemplate ? mainTable : (tableType != 8 && tableType != 9);
    const QString invidTable = byRegister ? locreg : ownTable;
    dest.SetDestINVIDField(invidTable + u".INVID"_s);
    // Measurement rows are identified by SMPID even where INVID comes from the register, because
    // one INVID can have many measurements.
    dest.SetDestOIDField(dataTypeTemplate ? mesTable + u".SMPID"_s : invidTable + u".INVID"_s);
    if (byRegister) {
        single.Visuals()->AddVisual(locreg + u".LONGNAME"_s);
        return;
    }
    // The second argument is the text that follows the field, so the four calls read as one line:
    // short name B1, name Sand, 2 and 5 give "B1 : Sand (2 - 5m)".
    single.Visuals()->AddVisual(locreg + u".SHORTNAME"_s, u" : "_s);
    single.Visuals()->AddVisual(ownTable + u".INVNAME"_s, u" ("_s);
    single.Visuals()->AddVisual(ownTable + u".INVZBEG"_s, u" - "_s);
    single.Visuals()->AddVisual(ownTable + u".INVZEND"_s, u"m)"_s);
}

// Builds up to three levels below the folder: a node for the object type, a template for each of
// its tables, and below some tables a template for each data type measured there. Without object
// type definitions nothing is added.
void TWClass_WQQueryHelper::AddObjectTypeTemplates(TPJO_Database& database, TWClass_WQQuery& parentQuery,
                                                   TWClass_BorlexTree& tree, TWClass_BorlexTreeNode* folder)
{
    const TWClass_ObjectTypeDefinitions* definitions = database.DatabaseOTD();
    if (!definitions)
        return;
    // The cast gives null for a missing description or one of another class. The table templates
    // are still built then, only the data type templates are left out.
    const auto* description = dynamic_cast<const TWClass_MeasurementDescription*>(database.DatabaseINV());
    const QString prefix = database.OneTableSetPrefix();
    const QString locreg = prefix + u"_LOC_LOCREG"_s;
    const TWQ_QueryResultType resultType = parentQuery.QueryResultType();
    // One working container for all templates of this run. Each template takes the text from
    // GetFromText before the next reset, so none may hold on to the container itself.
    auto relations = TW_Borlex::CreateRoot<TWClass_TableRelations>();
    // ResetRelations recognises the location register through this prefix, so it has to be set
    // before the first template is built.
    relations->Prefix_LOC = prefix + u"_LOC_"_s;
    const TWClass_ObjectTypes* types = definitions->ObjectTypes();
    for (qsizetype t = 0; types && t < types->Count(); ++t) {
        const TWClass_ObjectType* type = types->ObjectType(t);
        if (!type || !type->IsObjectType())
            continue;
        TBorlexStringList main;
        definitions->AddQueryObjectTypeTables(type->Descriptor(), main, prefix, MakeTableTypeSet({1}));
        const QStringList mainList = main.ToQStringList();
        TBorlexStringList candidates;
        definitions->AddQueryObjectTypeTables(
            type->Descriptor(), candidates, prefix,
            MakeTableTypeSet({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 15, 16, 18, 19}));
        // Sorted before the loop, because the loop reads the name and the structure of an entry by
        // the same index.
        candidates.Sort();
        TWClass_BorlexTreeNode* typeFolder =
            tree.AddNameNode(folder, type->DisplayNameUILocalized(), nullptr, ImageObjectType);
        for (int c = 0; c < candidates.Count(); ++c) {
            // The static cast relies on AddQueryObjectTypeTables storing table structures as the
            // list's objects; nothing checks the class at run time. An entry without an object is
            // skipped.
            const auto* structure = static_cast<const TWClass_TableStructure*>(candidates.Objects(c));
            if (!structure)
                continue;
            const QString candidate = candidates[c];
            const uint16_t tableType = structure->Description()->Tab_Type();
            const QString tableName = structure->Description()->DisplayNameUILocalized();
            QStringList tables;
            // The order matters: ResetRelations fills the table list that AddCandidate then
            // searches for duplicates.
            ResetRelations(*relations, mainList, tables);
            AddCandidate(*relations, candidate, tables);
            TWClass_BorlexTreeNode* tableNode = nullptr;
            TWClass_WQSingleQuery* single =
                AddTemplate(parentQuery, tree, typeFolder, tableName, structure->GetImageIndex(),
                            wqsqt_UserTemplate, &tableNode);
            single->TempTemplateLocType = type->Descriptor();
            single->TempTemplateTabDesc = structure->Description()->Tab_Desc();
            single->TempTemplateTabType = tableType;
            single->Tables()->AddTables(tables);
            single->TemplateDef()->TemplateJoin()->SetFrom(relations->GetFromText(false));
            // The empty measurement table marks this as a plain template, so the last argument has
            // no effect here.
            SetTemplateFields(*single, resultType, locreg, tables.last(), QString(), tableType, false);
            single->SetQueryDescription(
                TemplateDescription(tableName, QString(), type->DisplayNameUILocalized(), tables));
            // Only tables of types 1, 8 and 9 can get data type templates; for the others the
            // table template is the whole result.
            if ((tableType != 1 && tableType != 8 && tableType != 9) || !description)
                continue;
            // The measurement data of the table's investigation type, one template per data type.
            const TWClass_MeasurementInvType* invType =
                description->InvTypes()
                    ? description->InvTypes()->FindInvType(structure->Description()->GetInvTypeDesc())
                    : nullptr;
            if (!invType)
                continue;
            // Compared without regard to case like the test in AddCandidate, so it is true exactly
            // when AddCandidate adds no relation of its own for this table.
            const bool mainTable = mainList.contains(candidate, Qt::CaseInsensitive);
            const TWClass_StringList* dataTypes = invType->DataTypes();
            for (qsizetype d = 0; dataTypes && d < dataTypes->Count(); ++d) {
                const TWClass_MeasurementDataType* dataType =
                    description->DATATYPE_ROOT_FindDataType(dataTypes->GetString(d));
                // A data type that the investigation type lists but the description does not know
                // is passed over, and the remaining ones are still offered.
                if (!dataType)
                    continue;
                // Starts again from the main tables for each data type. Otherwise the measurement
                // table of the previous data type would stay in this template's join.
                ResetRelations(*relations, mainList, tables);
                AddCandidate(*relations, candidate, tables);
                const QString code = dataType->Descriptor();
                QString mesTable;
                // The storage form decides the tables. With prefix AB and code XY, the LDM form
                // joins AB_MES_XYVAL01 on INVID and PARAM_DESC and, one level further down,
                // AB_SYS_MESSTRS on TAB_DESC; the other form needs only AB_MES_XYTAB01 on INVID.
                if (dataType->Option_LDM()) {
                    mesTable = prefix + u"_MES_"_s + code + u"VAL01"_s;
                    relations->AddRelation(mesTable, jl_Level2, u"INVID"_s, QString(), u"PARAM_DESC"_s);
                    relations->AddRelation(prefix + u"_SYS_MESSTRS"_s, jl_Level3, u"TAB_DESC"_s, QString(),
                                           QString());
                    tables << mesTable << prefix + u"_SYS_MESSTRS"_s;
                } else {
                    mesTable = prefix + u"_MES_"_s + code + u"TAB01"_s;
                    relations->AddRelation(mesTable, jl_Level2, u"INVID"_s, QString(), QString());
                    tables << mesTable;
                }
                TWClass_WQSingleQuery* data =
                    AddTemplate(parentQuery, tree, tableNode, dataType->DisplayNameUIWithDescriptor(),
                                ImageDataType, wqsqt_UserTemplate);
                // Location type and table description stay those of the investigation table, so
                // the template can still be traced to it; only the table type is replaced.
                data->TempTemplateLocType = type->Descriptor();
                data->TempTemplateTabDesc = structure->Description()->Tab_Desc();
                data->TempTemplateTabType = DataTypeTableType;
                data->Tables()->AddTables(tables);
                data->TemplateDef()->TemplateJoin()->SetFrom(relations->GetFromText(mainTable));
                // Passes the candidate by name, since the last entry of the table list is by now a
                // measurement or string table and not the investigation table.
                SetTemplateFields(*data, resultType, locreg, candidate, mesTable, tableType, mainTable);
                data->SetQueryDescription(TemplateDescription(tableName, dataType->DisplayNameUILocalized(),
                                                              type->DisplayNameUILocalized(), tables));
            }
        }
    }
}

// Fills the query's template list and the tree together, in the order in which the user sees the
// entries. The result type has to be set on parentQuery beforehand, because it selects the
// destination fields, the joinable tables and the matching system queries.
void TWClass_WQQueryHelper::PrepareTemplates(TPJO_Database& database, TWClass_WQQuery& parentQuery,
                                             TWClass_BorlexTree& tree, TBuildQueryTemplateOptions options)
{
    // Drops the templates of an earlier run. The tree is not cleared here, so it has to come
    // without nodes that refer to those templates.
    parentQuery.AllTemplates()->FreeAll();
    const TWQ_QueryResultType resultType = parentQuery.QueryResultType();
    TWClass_BorlexTreeNode* standard = tree.AddNameNode(nullptr, LocalizedString(5861), nullptr, ImageFolder);
    // The template for all locations exists only for location results; for other result types the
    // option has no effect.
    if (resultType == wqqrt_loc && (options & bqtop_AddLOCREG) != 0) {
        TWClass_WQSingleQuery* all = AddTemplate(parentQuery, tree, standard, LocalizedString(2316),
                                                 ImageAllObjects, wqsqt_UserTemplate);
        all->InitLocRegQuery(database.OneTableSetPrefix());
    }
    AddObjectTypeTemplates(database, parentQuery, tree, standard);
    if ((options & bqtop_AddUserJoins) != 0) {
        TWClass_WQSingleQuery* join =
            AddTemplate(parentQuery, tree, standard, LocalizedString(2412), ImageUserJoin, wqsqt_UserJoin);
        // These names carry no table set prefix, unlike the tables of the object type templates.
        // The same holds for the descriptors added in the loop below.
        join->Tables()->AddTables({u"LOCREG"_s, u"FILREG"_s, u"PRBREG"_s});
        // Location results use a fixed list, other results everything except type 33. Type 20, for
        // instance, is offered only to the latter. A new table type therefore shows up by itself
        // for other results but must be entered here for location results.
        const TTableTypeSet joinTypes =
            resultType == wqqrt_loc
                ? MakeTableTypeSet({1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14,
                                    15, 16, 18, 19, 22, 23, 26, 27, 28, 29, 30, 31, 32})
                : ~MakeTableTypeSet({33});
        const TWClass_TableStructures* structures =
            database.DatabaseOTD() ? database.DatabaseOTD()->TableStructures() : nullptr;
        for (qsizetype i = 0; structures && i < structures->Count(); ++i) {
            const TWClass_TableStructure* structure = structures->Structure(i);
            if (structure && TableTypeInSet(joinTypes, structure->Description()->Tab_Type()))
                join->Tables()->AddTable(structure->Description()->Tab_Desc());
        }
        if (resultType == wqqrt_loc && (options & bqtop_AddWLQTabs) != 0)
            join->Tables()->AddTable(u"WLQLAYER"_s);
    }
    if ((options & bqtop_AddUserSQL) != 0)
        AddTemplate(parentQuery, tree, standard, LocalizedString(1949), ImageUserSQL, wqsqt_UserSQL);
    if ((options & bqtop_AddSystemQueries) != 0) {
        TWClass_BorlexTreeNode* system =
            tree.AddNameNode(nullptr, LocalizedString(5862), nullptr, ImageFolder);
        const TWClass_WQSystemQueries& queries = WQSystemQueries();
        for (qsizetype q = 0; q < queries.Count(); ++q) {
            const TWClass_WQSystemQuery* entry = queries.Item(q);
            const TWClass_WQQuery* query = entry ? entry->GetWQQuery() : nullptr;
            // Only system templates with the same result type qualify, since their destination
            // fields have to suit the query being built.
            if (!query || query->QueryType() != wqwqt_SysTemplate || query->QueryResultType() != resultType)
                continue;
            const TWClass_WQConfig* config = query->QueryConfig();
            // Conditions can only exclude: a query without a configuration or without conditions
            // is offered for every database.
            if (config && config->QueryConditions() &&
                !database.INFO_CheckConfigConditions(*config->QueryConditions()))
                continue;
            const TWClass_WQSingleQueries* singles = query->SingleQueries();
            for (qsizetype s = 0; singles && s < singles->Count(); ++s) {
                const TWClass_WQSingleQuery* source = singles->Item(s);
                TWClass_WQSingleQuery* copy = AddTemplate(parentQuery, tree, system, source->QueryName(),
                                                          ImageSystemTemplate, source->QueryType());
                // The system query stays untouched and the user works on a copy owned by
                // parentQuery. The name is set after AssignClass, which may replace what
                // AddTemplate had stored.
                copy->AssignClass(source);
                copy->TempTemplateName = source->QueryName();
            }
        }
    }
    // The folders are pruned once every template is placed, so that a database without object
    // types still shows the user join and the user SQL.
    PruneEmptyFolders(tree);
}

// Shows the tables of one single query with their fields as a tree. A user SQL query has no table
// list and gives one node with the fields of its result; the table filters and prefix options do
// not apply to it. Tables whose structure cannot be resolved are left out without a message.
void TWClass_WQQueryHelper::BuildTableParameters(TPJO_Database* database, TWClass_WQSingleQuery& single,
                                                 TWClass_BorlexTree& tree, uint32_t options) const
{
    constexpr uint32_t OnlyMeasurementTables = 2;
    constexpr uint32_t NoMeasurementTables = 4;
    constexpr uint32_t PrefixTableName = 8;
    constexpr uint32_t PrefixDataTypeCode = 64;
    // The four bits above are handled in this method and must not reach the field listing, which
    // has its own options. With options 73 (64 + 8 + 1) only 1 is passed on.
    const TLTO_BuildFieldListOptions listOptions = TLTO_BuildFieldListOptions::fromInt(
        options & ~(OnlyMeasurementTables | NoMeasurementTables | PrefixTableName | PrefixDataTypeCode));
    // The field-name listing of the table structures: "long display name [FIELD]", so that the
    // builder takes the field's code from the brackets.
    const auto addFields = [&](TWClass_BorlexTreeNode* node, const TWClass_TableStructure& structure,
                               const QString& prefix) {
        TBorlexStringList lines;
        structure.FieldDefs()->GetFieldNamesExt(lines, listOptions, -1, -1, prefix);
        QStringList names = lines.ToQStringList();
        // Sorted by the text shown, ignoring case, so the order of the field definitions is lost
        // on purpose of display only; the structure itself is not changed.
        std::sort(names.begin(), names.end(),
                  [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
        for (const QString& name : names)
            tree.AddNameNode(node, name, nullptr, ImageField);
    };
    // One structure object is used for all tables in turn. The nodes therefore get null data and
    // keep only texts and an image number, never a pointer to it.
    auto structure = TW_Borlex::CreateRoot<TWClass_TableStructure>();
    if (single.QueryType() == wqsqt_UserSQL) {
        if (!GetUserSQLStructure(database, single, *structure))
            return;
        addFields(tree.AddNameNode(nullptr, single.QueryName(), nullptr, ImageUserSQL), *structure,
                  QString());
        return;
    }
    for (const QString& table : single.Tables()->TableNames()) {
        // Declared inside the loop so that both start empty for each table; a code left over from
        // a measurement table would make the next table count as one.
        QString code;
        QString displayName;
        if (!ResolveTableStructure(database, single, *structure, code, displayName, table))
            continue;
        const bool measurement = !code.isEmpty();
        // The two filters exclude each other: with both bits set, measurement tables fail the
        // second test and all others the first, and the tree stays empty.
        if (((options & OnlyMeasurementTables) != 0 && !measurement) ||
            ((options & NoMeasurementTables) != 0 && measurement))
            continue;
        if (displayName.isEmpty())
            displayName = structure->Description()->DisplayNameUILocalized();
        // The table name goes along as the node's descriptor, because the display name need not
        // tell which table is meant.
        TWClass_BorlexTreeNode* node =
            tree.AddNameDescriptorNode(nullptr, displayName, nullptr, structure->GetImageIndex(), table);
        QString prefix;
        // For measurement tables the data type code takes precedence over the table name. With
        // both bits set they get the code and the other tables their name; with only the code bit
        // the other tables get no prefix.
        if ((options & PrefixDataTypeCode) != 0 && measurement)
            prefix = code;
        else if ((options & PrefixTableName) != 0)
            prefix = table;
        addFields(node, *structure, prefix);
    }
}
