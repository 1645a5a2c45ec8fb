#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>
#include <memory>

class TWClass_WQConfig;
class TWClass_WQResult;

// The kind of an object query.
enum TWQ_QueryType : uint8_t
{
    wqwqt_AllObjects,
    wqwqt_LocTypes,
    wqwqt_User,
    wqwqt_InvTypes,
    wqwqt_UserSys,
    wqwqt_ExtObj,
    wqwqt_SysExecute,
    wqwqt_SysTemplate,
    wqwqt_VirtualProjekt,
    wqwqt_AllObjectsReplace,
};

enum TWQ_QueryExecuteType : uint8_t
{
    wqqet_sqlselect,
    // An object group: the result is the stored list of objects.
    wqqet_group,
};

enum TWQ_QueryResultType : uint8_t
{
    wqqrt_loc,
    wqqrt_mes,
};
// A set of result types, one bit per type.
using TWQ_QueryResultTypes = uint8_t;
constexpr TWQ_QueryResultTypes WQResultTypes(TWQ_QueryResultType type)
{
    return static_cast<TWQ_QueryResultTypes>(1u << type);
}

// A stored object query or object group: its name, kind, configuration, single queries and, for a
// group, its objects. Stored as "Borlex30-LOCMESQUERY" 4.0 (in files and in the blobs of the stored
// definitions of a database). The parts of the query that are built elsewhere (configuration,
// single queries, pre-selections, favoured layouts, map layer and portal links) are kept as read
// and written back unchanged.
class TWClass_WQQuery : public TW_Borlex
{
    BORLEX_CLASS(TWClass_WQQuery)

    void InitProperties() override;
    void AssignRuntime(const TW_Borlex* source) override;
    void AfterComplete() override;
    void BeforeTGStore() override;
    void AfterTGStore() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 90; }
    TSTMIdf GetStmIdf(int16_t& oldStreamClassId) const override;
    void LoadBorlexClassFromStream(TBorlexStream& stream) override;

    QString QueryName() const { return GetPVString(1); }
    void SetQueryName(const QString& name) { SetPVString(1, name); }
    TWQ_QueryType QueryType() const { return static_cast<TWQ_QueryType>(GetPVByte(2)); }
    void SetQueryType(TWQ_QueryType type) { SetPVByte(2, type); }
    TWQ_QueryExecuteType QueryExecuteType() const { return static_cast<TWQ_QueryExecuteType>(GetPVByte(3)); }
    void SetQueryExecuteType(TWQ_QueryExecuteType type) { SetPVByte(3, type); }
    TWQ_QueryResultType QueryResultType() const { return static_cast<TWQ_QueryResultType>(GetPVByte(4)); }
    void SetQueryResultType(TWQ_QueryResultType type) { SetPVByte(4, type); }
    TWClass_WQConfig* QueryConfig() const;
    TWClass_WQResult* QueryResult() const;
    bool AllowForeignObjects() const { return GetPVBoolean(10); }
    bool ReplaceDefaultBorlexQuery() const { return GetPVBoolean(13); }
    void SetReplaceDefaultBorlexQuery(bool value) { SetPVBoolean(13, value); }
    QString DefaultBorlexQueryName() const { return GetPVString(14); }
    void SetDefaultBorlexQueryName(const QString& name) { SetPVString(14, name); }

    // The object-type or investigation-type descriptor of a built-in query.
    QString ObjectDescriptor;

    // The plain query of an object type (of all objects for an empty one) and of an investigation
    // type over the table set of the prefix: result and execute type. The single query they run
    // (tables, condition, shown fields) comes with the single-query model.
    void InitLocTypeQuery(const QString& objectType, const QString& prefix);
    void InitInvTypeQuery(const QString& invType, uint8_t registerType, bool withUnits,
                          const QString& prefix);

    // Sets "OnlyIfResultsExists" of the display conditions.
    void SetOnlyIfResultsExists(bool value);
    bool OnlyIfResultsExists() const;

    // Removes the objects of the project (and, unless objectID is -1, of that number) from the
    // result, then the projects no object uses; true when an object was removed.
    bool DeleteResultObj(const QString& projectID, int32_t objectID);
    // Moves a group to another project: the first project entry becomes that project of that
    // database, and every object's ident gets the new project id.
    void ChangeGroupProjectParams(const QString& databaseName, const QString& projectID);
    // The quoted old id in the alternative SQL command of every single query becomes the quoted
    // new id.
    void ChangeQueryPrjID(const QString& oldID, const QString& newID);

private:
    std::unique_ptr<TW_Object> FSavedResults;
    qsizetype FSavedResultsIndex = -1;
};
