#pragma once

#include "foundation/model/TW_Borlex.h"
#include "querymodel/TW_WQTypes.h"
#include "schema/tables/TSVO_InterpretationType.h"

#include <QString>
#include <QStringList>

#include <memory>

class TBorlexStringList;
class TWClass_PreSelection;
class TWClass_Table;
class TWClass_TableStructures;
class TLoadedSingleQueryResults;
class TWDO_SQLStatement;
class TWClass_WQOrders;
class TWClass_WQResultFields;
class TWClass_WQTables;
class TWClass_WQTemplateDef;
class TWClass_WQUserSQL;
class TWClass_WQVisuals;
class TWClass_WQWhere;

// The frame query list of a graphic frame, which holds single queries of its own.
constexpr uint16_t WQFrameQueriesClassNumber = 520;

// The SQL parts of a map-layer query.
struct TSQLGisParams
{
    QString Select;
    QString From;
    QString Where;
    QString XField;
    QString YField;
    QString INVIDField;
};

// One SELECT of an object query: the tables it reads and how they are joined, the fields that
// deliver each result row, its where tree, the view fields forming the display name, sorting and
// export fields; or instead an alternative SQL command of the user.
class TWClass_WQSingleQuery : public TW_Borlex
{
    BORLEX_CLASS(TWClass_WQSingleQuery)

    TWClass_WQSingleQuery();
    ~TWClass_WQSingleQuery() override;

    void InitProperties() override;
    void InitRuntimeFields() override;
    void DoneRuntimeFields() override;
    void AssignRuntime(const TW_Borlex* source) override;
    void AfterComplete() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 90; }
    QString GetUniqueCollectionItemName() const override { return QueryName(); }
    void SetUniqueCollectionItemName(const QString& name) override { SetQueryName(name); }
    int32_t ClassChangeMsg() const override { return 305; }
    bool CollectionCompareItemID(TWVariant& id) const override;
    void AfterAddCollectionItem() override;
    void TreeViewUI_CreateChildNodes() override;
    // Inside the frame queries of a graphic frame: the frame that renames it in the graphic too.
    const TW_MetaClass& GetFrameClass(const TW_Borlex* referenceType) const override;

    QString QueryName() const { return GetPVString(1); }
    void SetQueryName(const QString& name) { SetPVString(1, name); }
    TWQ_SingleQueryType QueryType() const { return static_cast<TWQ_SingleQueryType>(GetPVByte(2)); }
    void SetQueryType(TWQ_SingleQueryType type) { SetPVByte(2, WQOrdinal(type)); }
    TWClass_WQTables* Tables() const;
    TWClass_WQTemplateDef* TemplateDef() const;
    TWClass_WQWhere* Where() const;
    TWClass_WQVisuals* Visuals() const;
    TWClass_WQUserSQL* UserSQL() const;
    bool PreviewTableValues() const { return GetPVBoolean(8); }
    void SetPreviewTableValues(bool value) { SetPVBoolean(8, value); }
    QString QueryDescription() const { return GetPVString(9); }
    void SetQueryDescription(const QString& value) { SetPVString(9, value); }
    TWClass_WQOrders* Orders() const;
    TWClass_WQResultFields* ResultFields() const;
    bool AndTree() const { return GetPVBoolean(12); }
    void SetAndTree(bool value) { SetPVBoolean(12, value); }
    QString VisualMacro() const { return GetPVString(13); }
    void SetVisualMacro(const QString& value) { SetPVString(13, value); }
    QString VisualUpdateMacro() const { return GetPVString(14); }
    void SetVisualUpdateMacro(const QString& value) { SetPVString(14, value); }

    // --- Run-time fields, never stored ---
    // Set when the SQL builder prepares the single query as a data template.
    QString TempTemplateName;
    QString TempTemplateTabs;
    QString TempTemplateLocType;
    QString TempTemplateTabDesc;
    int32_t TempTemplateTabType = 0;
    // The objects the last run added.
    int32_t Inserted = 0;
    int32_t RecCnt = 0;
    // Table structures read from the database or built from a measurement data type, keyed by
    // the description's default display name (the upper-case table name or the statement text);
    // the SQL builder fills it, nothing clears it while the single query lives.
    std::unique_ptr<TWClass_TableStructures> ExternalTableStrucs;
    QString LastExecuteSQL;
    // The query builder window shows the single query's tree.
    bool WOMBuildMethod = false;
    QString ParentTemplateObjID;
    TWQ_QueryParentNodeType ParentNodeType = wqqn_Database;
    std::unique_ptr<TLoadedSingleQueryResults> LoadedResults;
    // The layer of the embedded layout a frame query came from; -1 for none.
    int32_t EmbeddedLayoutLayer = -1;
    bool IsInEmbeddedLayout() const { return EmbeddedLayoutLayer != -1; }
    std::unique_ptr<QStringList> PortalFieldList;
    std::unique_ptr<QStringList> PortalQueryParams;
    QString PortalObjectType;
    int32_t PortalObjectQueryType = -1;

    // --- Operations ---
    // The query over the location register of the table-set prefix, named by LONGNAME.
    void InitLocRegQuery(const QString& prefix);
    // The names of the enclosing single-query list become unique.
    void CheckUniqueNames();
    void SetDefaultTemplateFieldsToTable(const QString& table, TWhatFields whatFields);
    // The user SQL when it begins with SELECT, EXEC or TRANSFORM; else raises 2566.
    QString CheckAlternateSQL() const;
    void ChangeQueryPrjID(const QString& oldID, const QString& newID);
    // A function expression on a field reduced to the field ("max(LOCREG.DEPTH)" gives
    // "LOCREG.DEPTH"); functionDetected when the text holds "(".
    QString CheckFieldFunction(const QString& tableField, bool& functionDetected) const;
    // The restriction of a template query to one tree object; with a statement the ids are bound.
    QString GetUserTemplateObjIDWhere(TWQ_QueryParentNodeType nodeType, const QString& templateObjID,
                                      bool asPreview, TWDO_SQLStatement* statement = nullptr) const;
    void GetVisualSelectList(TBorlexStringList& list) const;
    QString AppendWhere(const QString& existingWhere, TWQ_QueryBuildSQLOptions options,
                        TWDO_SQLStatement* statement = nullptr) const;
    // With a statement the project id is bound.
    static QString GetProjectJoinedWhere(const QString& projectID, const QStringList& tables,
                                         TWDO_SQLStatement* statement = nullptr);
    static QString GetDatabaseJoinedWhere(const QStringList& tables);
    QString GetVisualAndOrderOrderBy(bool forWOM) const;
    QString GetVisualAndOrderOrderBy(bool forWOM, const QStringList& fieldList) const;
    QString GetOrderBy(TWQ_QueryResultType resultType, const QStringList& tables) const;
    // The "SELECT=", "FROM=", "WHERE=" and "ORDER BY=" lines of a template query for plug-ins.
    void GetTemplateSQLParams(const QString& databaseUser, QStringList& list);
    void ClearLoadedResults();
    // The cached frame result of the object into the result table: structure and records, the
    // sample time stamps, the pre-selection's selectors and the selection text ("%" and "_" as
    // wildcards; a selection that cannot be evaluated is ignored), the interpretation. The table
    // is left empty when nothing is cached for the object.
    void GetActFrameResult(TWQResultObjectType objectType, const QString& objectIdent,
                           TWClass_Table& resultTable, TSVO_InterpretationTypes options,
                           const QString& selection, const TWClass_PreSelection* preSelection) const;
    // The field definitions of the cached result appended to the result table's structure.
    void AddActResultStructure(TWQResultObjectType objectType, const QString& objectIdent,
                               TWClass_Table& resultTable) const;
    // The single query lies in the frame query list of a graphic frame.
    bool IsInGraphic() const;
};
