#pragma once

#include "foundation/model/TW_Borlex.h"
#include "querymodel/TW_WQTypes.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>

class TWClass_FavouredQueryLayouts;
class TWClass_FavouredQueryURLs;
class TWClass_PreSelections;
class TWClass_WQConfig;
class TWClass_WQQueries;
class TWClass_WQResult;
class TWClass_WQResultObject;
class TWClass_WQSingleQueries;
class TWClass_WQSingleQuery;

// A stored object query or object group: its name, kind, configuration, single queries, named
// pre-selections, favoured layouts, map-layer configuration, portal links and, for a group, its
// objects. Stored as "Borlex30-LOCMESQUERY" 4.0 in ".WSQ" files and in the blobs of the stored
// definitions of a database.
//
// A query that could not be read (damaged, too new, or of the oldest format, whose converter is
// not there yet) is marked not loaded: it keeps the bytes it was read from and refuses to be
// written, so that nothing stored is ever replaced by a default query.
class TWClass_WQQuery : public TW_Borlex
{
    BORLEX_CLASS(TWClass_WQQuery)

    TWClass_WQQuery();
    ~TWClass_WQQuery() override;

    void InitProperties() override;
    void InitRuntimeFields() override;
    void DoneRuntimeFields() override;
    void AssignRuntime(const TW_Borlex* source) override;
    void AfterComplete() override;
    void BeforeTGStore() override;
    void AfterTGStore() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 90; }
    int32_t ClassChangeMsg() const override { return 305; }
    TSTMIdf GetStmIdf(int16_t& oldStreamClassId) const override;
    void SaveBorlexClassToStream(TBorlexStream& stream) override;
    void LoadBorlexClassFromStream(TBorlexStream& stream) override;
    void TreeViewUI_CreateChildNodes() override;

    QString QueryName() const { return GetPVString(1); }
    void SetQueryName(const QString& name) { SetPVString(1, name); }
    TWQ_QueryType QueryType() const { return static_cast<TWQ_QueryType>(GetPVByte(2)); }
    void SetQueryType(TWQ_QueryType type) { SetPVByte(2, WQOrdinal(type)); }
    TWQ_QueryExecuteType QueryExecuteType() const { return static_cast<TWQ_QueryExecuteType>(GetPVByte(3)); }
    void SetQueryExecuteType(TWQ_QueryExecuteType type) { SetPVByte(3, WQOrdinal(type)); }
    TWQ_QueryResultType QueryResultType() const { return static_cast<TWQ_QueryResultType>(GetPVByte(4)); }
    void SetQueryResultType(TWQ_QueryResultType type) { SetPVByte(4, WQOrdinal(type)); }
    TWClass_WQConfig* QueryConfig() const;
    TWClass_WQQueries* Queries() const;
    TWClass_WQResult* QueryResult() const;
    TWClass_PreSelections* QuerySelections() const;
    TWClass_FavouredQueryLayouts* FavouredQueryLayouts() const;
    bool AllowForeignObjects() const { return GetPVBoolean(10); }
    void SetAllowForeignObjects(bool value) { SetPVBoolean(10, value); }
    // The map-layer configuration, kept as stored until the map layers build it.
    TW_Borlex* VEZO_LayerConfig() const { return GetChildObject(11); }
    TWClass_FavouredQueryURLs* FavouredQueryURLs() const;
    bool ReplaceDefaultBorlexQuery() const { return GetPVBoolean(13); }
    void SetReplaceDefaultBorlexQuery(bool value) { SetPVBoolean(13, value); }
    QString DefaultBorlexQueryName() const { return GetPVString(14); }
    void SetDefaultBorlexQueryName(const QString& name) { SetPVString(14, name); }
    // The single queries of the query part; none only in a damaged tree.
    TWClass_WQSingleQueries* SingleQueries() const;
    TWClass_WQSingleQuery* FirstSingleQuery() const;

    // --- Run-time fields, never stored ---
    // The template single queries the SQL builder prepares.
    TWClass_WQSingleQueries* AllTemplates() const { return FAllTemplates.get(); }
    bool Executed = false;
    int32_t RecCnt = 0;
    // The next run asks for new parameter values.
    bool GetNewParams = false;
    // The tree object a template query is restricted to.
    QString TemplateObjID;
    // The object-type or investigation-type descriptor of a built-in query.
    QString ObjectDescriptor;

    // False after a failed read; the query then holds its defaults and the bytes it was read from.
    bool IsLoaded() const { return !FNotLoaded; }
    const QByteArray& UnloadedBytes() const { return FUnloadedBytes; }

    // ".WSQ" files: the file must exist (3692); a foreign type gives 1633, a newer version 1627, a
    // damaged record 1631. A failed read leaves the query not loaded. Writing is atomic.
    void LoadFromWSQFile(const QString& fileName);
    void SaveToWSQFile(const QString& fileName);

    // --- Query operations ---
    bool IsExecuted() const;
    bool HasParams() const;
    bool CanCreateLoc() const;
    bool CanSEPExport() const;
    bool CanLocTypeExport(const QString& objectTypeDescriptor) const;
    bool CanDuplicateLoc() const;
    bool HasEPSGField() const;
    bool LastSQuerySysTemplate() const;
    QString LastSQueryExecuteSQL() const;
    QString LastSQueryPluginParams(const QString& databaseUser) const;
    // The label of map-layer objects: the view fields of the first single query in braces.
    QString GetQueryLabelMacro(bool withTableNames) const;
    TWClass_WQSingleQuery* FindObjectDataQueryTemplate(const QString& objectTypeDescriptor,
                                                       const QString& tableDescriptor,
                                                       int32_t dataType) const;
    // The quoted old id in the alternative SQL command of every single query becomes the quoted
    // new id. Both must be project ids (six letters, digits or "_"), else 2005 and nothing changes.
    void ChangeQueryPrjID(const QString& oldID, const QString& newID);
    // A required condition appended to the first group of the first single query.
    void AddCondition(const QString& fieldName, const QString& condition);
    void ReSortResultObjects();
    // Sets "OnlyIfResultsExists" of the display conditions.
    void SetOnlyIfResultsExists(bool value);
    bool OnlyIfResultsExists() const;

    // --- Result operations ---
    qsizetype ObjectCount() const;
    TWClass_WQResultObject* ObjectAt(qsizetype index) const;
    void ClearResult();
    // "PRJID,number" per location, or the investigation id per measuring point.
    void GetObjectList(TWQ_QueryResultType resultType, QStringList& list) const;
    // Removes the objects of the project (and, unless objectID is -1, of that number) from the
    // result, then the projects no object uses; true when an object was removed.
    bool DeleteResultObj(const QString& projectID, int32_t objectID);
    // A copy of the object in the destination, with its project entry; none when the project is
    // unknown here or the destination holds the object already.
    TWClass_WQResultObject* AddResultObject(const TWClass_WQResultObject& object,
                                            TWClass_WQResult& destination) const;
    // The ident must have 16 characters and no "$" (else 5931; what was added stays).
    void MakeResultFromObjectID(const QString& databaseName, const QString& objectIdent, bool clearFirst);
    void MakeResultFromObjectIDs(const QString& databaseName, const QStringList& objectIdents);
    // Moves a group to another project: the first project entry becomes that project of that
    // database, and every object's ident gets the new project id.
    void ChangeGroupProjectParams(const QString& databaseName, const QString& projectID);
    void HandleGroupDBName(const QString& databaseName);
    void RemoveObjectsFromHiddenProjects(const QStringList& sortedProjectIDs);
    bool ObjectsHasFILPRBRegType(const TW_Borlex& measurementDescription) const;
    // The display name of a result object rebuilt from its changed location object.
    QString GetChangedObjectName(const TWClass_WQResultObject& object, TW_Borlex& locationObject,
                                 bool& found) const;

    // --- Standard set-ups: each fills the query with one single query of the program's own ---
    // All objects (empty object type) or the objects of one type, over the location register of
    // the table-set prefix, named by LONGNAME.
    void InitLocTypeQuery(const QString& objectType, const QString& prefix);
    // The measuring points of an investigation type: register type 1 the location register, 2 the
    // filters, 3 the samples (a join with the location register); withUnits shows the depth unit.
    void InitInvTypeQuery(const QString& invType, uint8_t registerType, bool withUnits,
                          const QString& prefix);
    // The locations of a layer-query execution (and only those with a result when asked).
    void InitWLQQuery(uint16_t layerQueryID, bool withResultID);
    // One single query over one table (the others are freed), with one condition when a field is
    // given.
    void InitSimpleLocQuery(const QString& table, const QString& conditionField, const QString& condition,
                            bool addViewField);
    // The locations created today in the location register.
    void InitCreateLocNowQuery(const QString& locationRegister);
    // The virtual project of a customer's project-location table; the display field is "." and a
    // plain field name (else 10274).
    void InitMIRDProjectQuery(int32_t projectNumber, const QString& prefix, const QString& displayField);

private:
    // A location query of the program over one table: a template single query with its table,
    // FROM text and the destination fields of project and location.
    TWClass_WQSingleQuery* AddSimpleLocSingleQuery(const QString& table);

    std::unique_ptr<TWClass_WQSingleQueries> FAllTemplates;
    std::unique_ptr<TW_Object> FSavedResults;
    qsizetype FSavedResultsIndex = -1;
    bool FNotLoaded = false;
    QByteArray FUnloadedBytes;
};
