#include "export/publications/TW_PublicationMethodUnzipDataSequences.h"

#include "database/model/TW_Database.h"
#include "database/schema/TPJO_Database.h"
#include "export/publications/IBorlexPublicationNode.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "objects/TObjectDatabaseAccess.h"
#include "objects/TW_BorlexObject.h"
#include "querymodel/TW_WQQuery.h"
#include "querymodel/TW_WQResult.h"
#include "querymodel/TW_WQResultObject.h"
#include "querymodel/TW_WQResultObjects.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableData.h"

BORLEX_CLASS_IMPL(TWClass_PublicationMethodUnzipDataSequences, TWClass_PublicationMethod)

namespace TWPublicationMethodUnzipDataSequencesDetail {

constexpr uint16_t TextUnpackDataSequences = 2796;

} // namespace TWPublicationMethodUnzipDataSequencesDetail

void TWClass_PublicationMethodUnzipDataSequences::Execute()
{
    TWClass_WQQuery* query = WOMClass ? WOMClass->ExecutedQuery() : nullptr;
    if (query && Database)
        ExtractDataSequences(*Database, *query);
}

int32_t TWClass_PublicationMethodUnzipDataSequences::ExtractDataSequences(TWClass_Database& database,
                                                                          const TWClass_WQQuery& query)
{
    TPJO_Database* physical = database.WDODatabase();
    const TWClass_WQResult* result = query.QueryResult();
    const TWClass_WQResultObjects* objects = result ? result->Objects() : nullptr;
    const int32_t count = objects ? int32_t(objects->Count()) : 0;
    if (!physical)
        return 0;
    TProgressActionScope progress(TWPublicationMethodUnzipDataSequencesDetail::TextUnpackDataSequences, count, true);
    TObjectDatabaseAccess access(*physical, &database);
    int32_t saved = 0;
    ForEachResultObject(database, result, [&](const TWClass_WQResultObject&, TWClass_BorlexObject& object) {
        TWClass_Table* values = object.TABLES_FindTableByType(11);
        if (!object.DATASEQ_HasBlobs() || !values)
            return;
        // Every record is written anew as a row; the save replaces the object's rows of the table.
        values->STATE_SetFullUpdateFlags();
        values->TableData()->WasUpdateC = true;
        access.OBJECT_SaveData(object, TPJO_SaveLOCOption::slo_ExtractDSBlobs);
        ++saved;
    });
    return saved;
}
