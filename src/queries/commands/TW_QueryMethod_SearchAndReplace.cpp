#include "queries/commands/TW_QueryMethod_SearchAndReplace.h"

#include "database/schema/TPJO_Database.h"
#include "foundation/text/Ext_Strings.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "objects/TObjectDatabaseAccess.h"
#include "objects/TW_BorlexObject.h"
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
    cancelled = false;
    readOnlyCount = 0;
    TObjectDatabaseAccess access(database, registered);
    const qsizetype count = query.ObjectCount();
    TProgressActionScope progress(TextSearchAndReplace, static_cast<int32_t>(count), true);
    int32_t replaced = 0;
    for (qsizetype i = 0; i < count; ++i) {
        if (UserAbortRequested()) {
            cancelled = true;
            break;
        }
        const TWClass_WQResultObject& result = *query.ObjectAt(i);
        ProgressAction_SetActionTxtInc(result.VisName());
        auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
        access.OBJECT_LoadData(*object, result.PRJID(), result.LocationID(), tableTypes, {});
        if (object->ObjectReadOnly()) {
            ++readOnlyCount;
            continue;
        }
        bool wasReadOnly = false;
        const int32_t n =
            object->TABLES_SearchAndReplace(tableDescriptor, fieldName, toSearch, toReplace, wasReadOnly, withWildCard);
        if (wasReadOnly)
            ++readOnlyCount;
        if (n <= 0)
            continue;
        replaced += n;
        // The changes are found against the loaded rows; tables that keep a history write it.
        access.OBJECT_SaveData(*object, TPJO_SaveLOCOptions(TPJO_SaveLOCOption::slo_CalcUpdateFlags) |
                                            TPJO_SaveLOCOption::slo_History);
        protocol.append(u'(' + Ext_IntToStrZero(n, 4) + u")  "_s + result.VisName());
    }
    return replaced;
}
