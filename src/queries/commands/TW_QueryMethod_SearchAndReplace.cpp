/*
 * Replaces a value in one field across the objects of a query and tallies the outcome. The walk
 * hands each object to a lambda, which passes over a read-only object, otherwise lets the object
 * replace the value in its own table, and saves it only when at least one value changed. The
 * total, the read-only count and the protocol are filled by the lambda through references, so they
 * are complete only once the walk has returned.
 */
#include "queries/commands/TW_QueryMethod_SearchAndReplace.h"

#include "database/schema/TPJO_Database.h"
#include "foundation/text/Ext_Strings.h"
#include "objects/TObjectDatabaseAccess.h"
#include "objects/TW_BorlexObject.h"
#include "queries/commands/TW_QueryMethodWalk.h"
#include "querymodel/TW_WQQuery.h"
#include "querymodel/TW_WQResultObject.h"

using namespace Qt::StringLiterals;

namespace TWQueryMethodSearchAndReplaceDetail {

constexpr uint16_t TextSearchAndReplace = 1692;

} // namespace TWQueryMethodSearchAndReplaceDetail

int32_t TWClass_QueryMethod_SearchAndReplace::Execute(TPJO_Database& database, TWClass_Database* registered,
                                                      TWClass_WQQuery& query, bool withWildCard,
                                                      int32_t& readOnlyCount, QStringList& protocol,
                                                      const TTableTypeSet& tableTypes, const QString& toReplace,
                                                      const QString& toSearch, const QString& fieldName,
                                                      const QString& tableDescriptor, bool& cancelled)
{
    using namespace TWQueryMethodSearchAndReplaceDetail;
    // Zeroed for each run, whereas protocol is only appended to, so lines from an earlier call
    // stay in it.
    readOnlyCount = 0;
    TObjectDatabaseAccess access(database, registered);
    int32_t replaced = 0;
    WalkQueryObjects(access, query, TextSearchAndReplace, tableTypes, cancelled,
                     [&](const TWClass_WQResultObject& result, TWClass_BorlexObject& object) {
                         if (object.ObjectReadOnly()) {
                             ++readOnlyCount;
                             return;
                         }
                         bool wasReadOnly = false;
                         const int32_t n = object.TABLES_SearchAndReplace(tableDescriptor, fieldName, toSearch,
                                                                          toReplace, wasReadOnly, withWildCard);
                         // Tested apart from the number of replacements; the early return above
                         // keeps one object from being counted twice.
                         if (wasReadOnly)
                             ++readOnlyCount;
                         if (n <= 0)
                             return;
                         replaced += n;
                         // The changes are found against the loaded rows; tables that keep a history
                         // write it.
                         access.OBJECT_SaveData(object, TPJO_SaveLOCOptions(TPJO_SaveLOCOption::slo_CalcUpdateFlags) |
                                                            TPJO_SaveLOCOption::slo_History);
                         // With n = 12 and an object shown as B1, the line reads "(0012)  B1".
                         protocol.append(u'(' + Ext_IntToStrZero(n, 4) + u")  "_s + result.VisName());
                     });
    return replaced;
}
