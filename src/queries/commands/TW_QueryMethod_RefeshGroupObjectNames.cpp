/*
 * Brings the visible names of a group's members in line with the names read from the project
 * database. For each member it settles the registry and, where it can, the ident, reads the names
 * and takes the first one. Only the query in memory is changed here; the return value tells the
 * caller whether any visible name differs.
 */
#include "queries/commands/TW_QueryMethod_RefeshGroupObjectNames.h"

#include "database/model/TW_Database.h"
#include "database/model/TW_ObjectRegistry.h"
#include "database/schema/TPJO_Database.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "measurements/model/TW_MeasurementInvTypes.h"
#include "objects/TObjectDatabaseAccess.h"
#include "querymodel/TW_WQQuery.h"
#include "querymodel/TW_WQResult.h"
#include "querymodel/TW_WQResultObject.h"
#include "querymodel/TW_WQResultObjects.h"

#include <QStringList>

namespace TWQueryMethodRefeshGroupObjectNamesDetail {

constexpr uint16_t TextRefreshNames = 4626; // "Refresh object names"

// The registry a measuring point of the investigation type is kept in.
TMesPointRegType MesPointRegType(const TPJO_Database& physical, const QString& invType)
{
    // Either the description or its type list may be absent; the registry is then unknown, not an
    // error.
    const TWClass_MeasurementDescription* description = physical.MEASUREMENTS_Description();
    const TWClass_MeasurementInvTypes* invTypes = description ? description->InvTypes() : nullptr;
    return invTypes ? invTypes->GetRegType(invType) : mprt_Unknown;
}

} // namespace TWQueryMethodRefeshGroupObjectNamesDetail

bool TWClass_QueryMethod_RefeshGroupObjectNames::Execute(TWClass_Database& database, TWClass_WQQuery& query)
{
    using namespace TWQueryMethodRefeshGroupObjectNamesDetail;
    TPJO_Database* physical = database.WDODatabase();
    // Other query types and empty groups are left untouched.
    if (!physical || query.QueryExecuteType() != wqqet_group || query.ObjectCount() == 0)
        return false;
    TObjectDatabaseAccess access(*physical, &database);
    const qsizetype count = query.ObjectCount();
    bool changed = false;
    TProgressActionScope progress(TextRefreshNames, static_cast<int32_t>(count), true);
    for (qsizetype i = 0; i < count; ++i) {
        // Leaves the loop, not the method: names already changed stay, and the index must still be
        // invalidated below.
        if (UserAbortRequested())
            break;
        TWClass_WQResultObject* object = query.ObjectAt(i);
        ProgressAction_SetActionTxtInc(object->VisName());
        QStringList names;
        try {
            const int32_t locationID = object->LocationID();
            QStringList invids;
            TMesPointRegType regType = mprt_LocReg;
            // A measuring point is looked up by its own ident in the registry of its type. Any
            // other member uses the location registry with an empty ident list, and has its ident
            // refreshed from the registry item when there is one.
            if (object->ObjectType() == tmofot_mespoint) {
                regType = MesPointRegType(*physical, object->INVTYPE());
                invids.append(object->ObjectIdent());
            } else if (const TObjectLOCRegistryItem* item =
                           access.OBJECT_LOCRegistryItemNeeded(object->PRJID(), locationID)) {
                object->SetObjectIdent(item->INVID);
            }
            access.OBJECT_ReadMesPointNames(object->PRJID(), locationID, regType, 0, invids, names,
                                            mponlt_simple);
        } catch (const std::exception&) {
            // A member whose object is gone keeps the name the group knows.
            continue;
        }
        // An empty answer keeps the old name, and an equal one doesn't count as a change.
        if (!names.isEmpty() && names.first() != object->VisName()) {
            object->SetVisName(names.first());
            changed = true;
        }
    }
    // Idents may have changed in place.
    query.QueryResult()->Objects()->InvalidateIndex();
    // Reports changed names only; an ident refreshed in place doesn't set it.
    return changed;
}
