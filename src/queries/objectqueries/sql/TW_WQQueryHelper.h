#pragma once

#include "foundation/model/TW_Borlex.h"
#include "foundation/text/TBorlexFieldType.h"
#include "querymodel/TW_WQTypes.h"
#include "sql/TWDO_SQLStatement.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>

class TPJO_Database;
class TWClass_BorlexTree;
class TWClass_BorlexTreeNode;
class TWClass_FieldDef;
class TWClass_Table;
class TWClass_TableRelations;
class TWClass_TableStructure;
class TWClass_WQAnd;
class TWClass_WQQuery;
class TWClass_WQSingleQuery;
struct TSQLGisParams;

// What the template tree of the query builder offers (set bit = value).
enum TBuildQueryTemplateOption : uint8_t
{
    bqtop_AddLOCREG = 1,
    bqtop_AddWLQTabs = 2,
    bqtop_AddSystemQueries = 4,
    bqtop_AddUserJoins = 8,
    bqtop_AddUserSQL = 16,
};
using TBuildQueryTemplateOptions = uint8_t;

// The options of PrepareResultFields (set bit = value).
enum TPrepareResultFieldsOption : uint8_t
{
    prfo_RenameColumns = 1,
    prfo_ParameterViews = 2,
};

// The structures one operation resolves, each table once: naming the columns of a result asks
// for the same tables column after column.
struct TWQStructureMemo
{
    struct TEntry
    {
        bool Found = false;
        QString DataTypeCode;
        std::shared_ptr<TWClass_TableStructure> Structure;
    };
    QHash<QString, TEntry> Tables;
};

// A placeholder prefix of portal values and the field type of its values.
struct TParamMapItem
{
    const char16_t* Prefix;
    TBorlexFieldType FieldType;
};
// "%NUMERIC" Double, "%STRING" Text, "%DATE" Date, "%DATETIME" TimeStamp, in this order.
extern const TParamMapItem WQParamMap[4];

// The SQL builder of object queries: turns the single queries of a query into statements for one
// project database, completes the parameter conditions of their where trees before a run, knows
// the table structures of the tables they read and builds the template tree of the query builder.
// It keeps no state between calls; every caller makes one, uses it and frees it. The runners of
// the object tree and of graphic frames derive from it.
//
// Statements come with bound values (TWDO_SQLStatement): parameters, project ids, object ids and
// portal values never become SQL text. The stored parts of a query (field names, conditions, FROM
// texts) are the author's SQL: they stay, but each must be a single part without ";" or comments,
// table variables must be plain names, and a user's own statement must be a single SELECT (EXEC,
// TRANSFORM) that runs read-only.
//
// Without a database (a preview) the parts the database gives (prefix, owner, structures) are
// left out.
class TWClass_WQQueryHelper : public TW_Borlex
{
    BORLEX_CLASS(TWClass_WQQueryHelper)

    // ---- Statements
    // The statement of a template single query: select list, FROM text, the restriction to the
    // tree object and the where tree, ORDER BY. Nothing without a parent query. The select-list
    // items go to borlexFieldNames, the parts of a map layer to gisParams, when given.
    TWDO_SQLStatement GetUserTemplateSQL(TPJO_Database* database, TWClass_WQSingleQuery& single,
                                         TWQ_QueryDestNodeLevel destNodeLevel,
                                         TWQ_QueryBuildSQLOptions options, TSQLGisParams* gisParams = nullptr,
                                         QStringList* borlexFieldNames = nullptr);
    // The select-list items (key columns first, then the view columns) into the list and joined.
    QString BuildSelectList(TPJO_Database* database, const TWClass_WQSingleQuery& single,
                            TWQ_QueryBuildSQLOptions options, QStringList& list,
                            TWQ_QueryResultType resultType, TWQ_QueryDestNodeLevel destNodeLevel) const;
    // The tables of a join query that take part (raises 2414, see the source).
    void CheckTablesUsed(TPJO_Database* database, const TWClass_WQSingleQuery& single, QStringList& tables,
                         TWQ_QueryResultType resultType) const;
    // "owner prefix_pool variable  variable, ..." of the table variables (plain names only, 10274).
    QString BuildFromList(TPJO_Database& database, const QStringList& tables) const;
    // The statement of a user SQL with the object placeholders ("$INVID$", "$PRJID$", "$LOCID$")
    // replaced by the checked parts of the object id, and the owner names.
    QString GetUserSQLText(TPJO_Database* database, const TWClass_WQSingleQuery& single,
                           const QString& objectID) const;
    // Every "%NUMERIC"/"%STRING"/"%DATE"/"%DATETIME" + "PARAM" + digit bound to a dummy value of
    // its type (text "QX", number 0, date 03.01.1964), so that the structure of the statement can
    // be read without values; the values go to the statement, the text is returned.
    QString ReplacePortalParamDummies(TPJO_Database* database, const QString& sql,
                                      TWDO_SQLStatement& statement) const;
    // Raises when a stored part of the single query is no single SQL part (see the class comment).
    void CheckQueryFragments(TPJO_Database* database, const TWClass_WQSingleQuery& single) const;

    // ---- Parameters
    // Each parameter condition gets the value of its source (default or last value) when it has
    // no final condition yet.
    void AssignParamValues(TPJO_Database* database, TWClass_WQSingleQuery& single,
                           TWQ_ParamsSourceOptions sources);
    // The value (after "$%SYSDATE$") becomes the condition's runtime parameter when it has none,
    // then its typed value for the field type: a number must read as one (10276), a date as one
    // (10279), an "IN" list as a list (10272).
    void AssignDefaultParamValue(TPJO_Database* database, TWClass_WQAnd& condition,
                                 TBorlexFieldType fieldType, const QString& usedDefault);
    // True to go on: every parameter has a value, or the user (the application's event) gave them.
    bool ParamsNeeded(TPJO_Database* database, TWClass_WQSingleQuery& single,
                      TWQ_ParamsSourceOptions sources);
    bool CheckSequenceParams(TPJO_Database* database, TWClass_WQQuery& query,
                             TWQ_ParamsSourceOptions sources);
    // The readable where tree for the sequence dialog.
    QString GetConditionDescription(TPJO_Database* database, TWClass_WQSingleQuery& single);

    // ---- Table structures and result fields
    bool ResolveTableStructure(TPJO_Database* database, TWClass_WQSingleQuery& single,
                               TWClass_TableStructure& structure, QString& dataTypeCode, QString& displayName,
                               const QString& tableName) const;
    bool TableStructureNeeded(TPJO_Database* database, TWClass_WQSingleQuery& single,
                              TWClass_TableStructure& structure, QString& dataTypeCode,
                              const QString& tableName) const;
    bool FindQueryFieldDef(TPJO_Database* database, TWClass_WQSingleQuery& single, TWClass_FieldDef* fieldDef,
                           QString& dataTypeCode, QString& table, const QString& fieldName,
                           TWQStructureMemo* memo = nullptr) const;
    bool FieldDefNeeded(TPJO_Database* database, TWClass_WQSingleQuery& single, const QString& tabFieldName,
                        TWClass_FieldDef& dataField, bool& fieldFunctionDetected) const;
    bool FieldDefNeeded(TPJO_Database* database, TWClass_WQSingleQuery& single, const QString& tabFieldName,
                        TWClass_FieldDef& dataField) const;
    TBorlexFieldType GetQueryFieldType(TPJO_Database* database, TWClass_WQSingleQuery& single,
                                       const QString& fieldName) const;
    bool GetUserSQLStructure(TPJO_Database* database, TWClass_WQSingleQuery& single,
                             TWClass_TableStructure& structure) const;
    // The columns of the statement (run with " WHERE 1=2") into the result table, then their
    // fields (PrepareResultFields).
    void PrepareResultStructure(TPJO_Database& database, TWClass_WQSingleQuery& single,
                                const QString& separator, const QString& selectList, uint8_t options,
                                TWClass_Table& resultTable, const TWDO_SQLStatement& statement) const;
    void PrepareResultFields(TPJO_Database* database, TWClass_WQSingleQuery& single, const QString& separator,
                             const QString& selectList, uint8_t options, TWClass_Table& resultTable) const;

    // ---- Templates and table parameters
    void PrepareTemplates(TPJO_Database& database, TWClass_WQQuery& parentQuery, TWClass_BorlexTree& tree,
                          TBuildQueryTemplateOptions options);
    void BuildTableParameters(TPJO_Database* database, TWClass_WQSingleQuery& single,
                              TWClass_BorlexTree& tree, uint32_t options) const;

protected:
    // A structure the single query keeps under the key (see ResolveTableStructure); none when it
    // keeps none.
    static const TWClass_TableStructure* CachedStructure(TWClass_WQSingleQuery& single, const QString& key);
    static void RememberStructure(TWClass_WQSingleQuery& single, const TWClass_TableStructure& structure,
                                  const QString& key);

    // The table's structure through the memo (resolved when the memo does not know the table).
    const TWQStructureMemo::TEntry& MemoStructure(TPJO_Database* database, TWClass_WQSingleQuery& single,
                                                  TWQStructureMemo& memo, const QString& table) const;

private:
    TWClass_WQSingleQuery* AddTemplate(TWClass_WQQuery& parentQuery, TWClass_BorlexTree& tree,
                                       TWClass_BorlexTreeNode* folder, const QString& caption, int32_t image,
                                       TWQ_SingleQueryType type, TWClass_BorlexTreeNode** node = nullptr);
    void AddObjectTypeTemplates(TPJO_Database& database, TWClass_WQQuery& parentQuery,
                                TWClass_BorlexTree& tree, TWClass_BorlexTreeNode* folder);
    void SetTemplateFields(TWClass_WQSingleQuery& single, TWQ_QueryResultType resultType,
                           const QString& locreg, const QString& ownTable, const QString& mesTable,
                           uint16_t tableType, bool mainTable) const;
};
