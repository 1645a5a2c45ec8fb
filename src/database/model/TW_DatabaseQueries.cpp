// The system queries a registered database shows on the nodes of the object tree.

#include "database/model/TW_Database.h"

#include "database/model/IBorlexQueryExecution.h"
#include "database/schema/TPJO_Database.h"
#include "foundation/model/TW_StringList.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Numbers.h"
#include "foundation/text/Ext_Strings.h"
#include "querymodel/TW_WQConfig.h"
#include "querymodel/TW_WQResult.h"
#include "querymodel/TW_WQResultObjects.h"
#include "querymodel/TW_WQSystemQueries.h"
#include "querymodel/TW_WQSystemQuery.h"

#include <limits>

using namespace Qt::StringLiterals;

namespace TWDatabaseQueriesDetail {

// A query name or a default-query name that is a non-zero number stands for the text of that number.
QString NameOrNumberedText(const QString& name)
{
    qint64 number = 0;
    if (Ext_TryStrToInt64(Ext_TrimBlanks(name), number) && number > 0 &&
        number <= std::numeric_limits<uint16_t>::max())
        return LocalizedString(static_cast<uint16_t>(number));
    return name;
}

const TWClass_WQConfigSysExecute* SysExecuteOf(const TWClass_WQQuery& query)
{
    const TWClass_WQConfig* config = query.QueryConfig();
    return config ? config->ConfigSysExecute() : nullptr;
}

// A system query that runs on nodes of the type in the database.
bool IsNodeQuery(const TPJO_Database& database, const TWClass_WQQuery& query,
                 TWQ_QueryParentNodeType nodeType)
{
    const TWClass_WQConfigSysExecute* sysExecute = SysExecuteOf(query);
    if (query.QueryType() != wqwqt_SysExecute || !sysExecute || sysExecute->ParentNodeType() != nodeType)
        return false;
    const TWClass_WQConfig* config = query.QueryConfig();
    const TWClass_StringList* conditions = config ? config->QueryConditions() : nullptr;
    return !conditions || database.INFO_CheckConfigConditions(*conditions);
}

} // namespace TWDatabaseQueriesDetail

using namespace TWDatabaseQueriesDetail;

bool TWClass_Database::QUERY_HasNodeQueries(TWQ_QueryParentNodeType nodeType) const
{
    const TPJO_Database* database = WDODatabase();
    const TWClass_WQSystemQueries& queries = WQSystemQueries();
    for (qsizetype i = 0; database && i < queries.Count(); ++i) {
        const TWClass_WQSystemQuery* entry = queries.Item(i);
        const TWClass_WQQuery* query = entry ? entry->GetWQQuery() : nullptr;
        if (query && IsNodeQuery(*database, *query, nodeType))
            return true;
    }
    return false;
}

bool TWClass_Database::QUERY_CanAddQueryToWOM(const TWClass_WQQuery& query, TWQ_QueryParentNodeType nodeType,
                                              TWQ_QueryResultTypes resultTypes,
                                              const QString& condition) const
{
    const TPJO_Database* database = WDODatabase();
    if (!database || (resultTypes & WQResultTypes(query.QueryResultType())) == 0 ||
        !IsNodeQuery(*database, query, nodeType))
        return false;
    if (nodeType != wqqn_Location && nodeType != wqqn_Mespoint)
        return true;
    const TWClass_WQConfigSysExecute* sysExecute = SysExecuteOf(query);
    const TWClass_StringList* nodeConditions = sysExecute ? sysExecute->NodeConditions() : nullptr;
    return !nodeConditions || nodeConditions->ConditionOR(u"LOCTYPE"_s, condition);
}

TWClass_WQSystemQuery* TWClass_Database::QUERY_FindReplaceDefaultQuery(TWQ_QueryResultTypes resultTypes,
                                                                       const QString& name) const
{
    const TWClass_WQSystemQueries& queries = WQSystemQueries();
    for (qsizetype i = 0; i < queries.Count(); ++i) {
        TWClass_WQSystemQuery* entry = queries.Item(i);
        TWClass_WQQuery* query = entry ? entry->GetWQQuery() : nullptr;
        if (!query || !query->ReplaceDefaultBorlexQuery() ||
            NameOrNumberedText(query->DefaultBorlexQueryName()).compare(name, Qt::CaseInsensitive) != 0 ||
            !QUERY_CanAddQueryToWOM(*query, wqqn_ProjectQueries, resultTypes, QString()))
            continue;
        query->SetQueryName(NameOrNumberedText(query->QueryName()));
        return entry;
    }
    return nullptr;
}

void TWClass_Database::QUERY_Execute(TWClass_WQQuery& query, const TWClass_ProjectParams* projectParams,
                                     uint32_t convertValuesOptions, const QString& unitSystem,
                                     TWQ_ParamsSourceOptions sources)
{
    if (query.IsExecuted())
        return;
    IBorlexQueryExecution::Current().ExecuteWOMQuery(*this, query, projectParams, sources, unitSystem,
                                                     convertValuesOptions);
}

bool TWClass_Database::QUERY_CheckAddGroupLocationObject(TWClass_WQQuery& group, const QString& projectID,
                                                         const QString& name, int32_t objectID) const
{
    TWClass_WQResult* result = group.QueryResult();
    if (!result || result->Objects()->FindLocationObject(projectID, objectID))
        return false;
    result->CheckAddProject(projectID, DatabaseName());
    result->Objects()->AddLocationObject(projectID, objectID, name);
    return true;
}
