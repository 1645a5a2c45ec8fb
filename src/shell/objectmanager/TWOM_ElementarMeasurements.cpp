// What object-manager nodes tell the measurement editor, import and export, and how the tree
// follows saved measurement data.
#include "shell/objectmanager/TWOM_Elementar.h"

#include "database/model/TObjectLOCRegistry.h"
#include "database/model/TW_Database.h"
#include "database/model/TW_ObjectRegistry.h"
#include "database/schema/TPJO_Database.h"
#include "foundation/util/TW_SystemUtils.h"
#include "measurements/model/TW_DataEditNodeInfo.h"
#include "measurements/model/TW_MESEditInvType.h"
#include "measurements/model/TW_MESEditInvTypes.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "measurements/model/TW_MeasurementInvTypes.h"
#include "objects/TObjectDatabaseAccess.h"
#include "querymodel/TW_WQQuery.h"
#include "querymodel/TW_WQResultObject.h"
#include "shell/objectmanager/TWOMDB_MesPoint.h"
#include "shell/objectmanager/TWOMDB_Object.h"

#include <functional>
#include <vector>

using namespace Qt::StringLiterals;

// Adds nothing to the lists and offers no selectors. The two shorter overloads end in this
// signature, so a node's IDs and names are supplied in one place.
void TWOM_Elementar::MESEdit_GetInvIDList(const TWClass_MESEditInvType& /*invType*/, QStringList& /*invIDs*/,
                                          QStringList& /*invIDNames*/, TWClass_Selectors*& selectors)
{
    selectors = nullptr;
}

void TWOM_Elementar::MESEdit_GetInvIDList(const TWClass_MESEditInvType& invType, QStringList& invIDs,
                                          QStringList& invIDNames)
{
    // The selectors are dropped here; a caller that needs them has to use the overload with four
    // parameters.
    TWClass_Selectors* selectors = nullptr;
    MESEdit_GetInvIDList(invType, invIDs, invIDNames, selectors);
}

void TWOM_Elementar::MESEdit_GetInvIDList(const TWClass_MESEditInvType& invType, QStringList& invIDNames)
{
    QStringList invIDs;
    MESEdit_GetInvIDList(invType, invIDs, invIDNames);
}

// Adds each type at most once, so it can be called for many result objects with the same type.
// Without a type list in the info nothing happens.
void TWOM_Elementar::DataEdit_CheckAddMESEditInvType(TPJO_Database& database, const QString& invType,
                                                     TWClass_DataEditNodeInfo& info)
{
    TWClass_MESEditInvTypes* types = info.NodeInvTypes();
    if (!types || types->HasInvType(invType))
        return;
    auto* entry = types->AddClassToCollection<TWClass_MESEditInvType>();
    entry->SetInvTypeDesc(invType);
    // Without a measurement description the entry still exists, but carries only its type and no
    // name or registry type from here.
    if (const TWClass_MeasurementDescription* description = database.MEASUREMENTS_Description()) {
        entry->SetInvTypeName(description->InvTypes()->GetInvTypeName(invType));
        entry->SetInvTypeRegType(description->InvTypes()->GetRegType(invType));
    }
}

// The registry lookup comes before the first write to info, so a missing database or an
// unregistered object leaves it unchanged.
void TWOM_Elementar::DataEdit_GetResultObjectNodeInfo(TWClass_WQQuery& /*query*/,
                                                      TWClass_WQResultObject& resultObject,
                                                      TWClass_DataEditNodeInfo& info)
{
    TWClass_Database* database = GetDatabase();
    TPJO_Database* physical = GetWDODatabase();
    if (!database || !physical)
        return;
    const QString projectID = resultObject.PRJID();
    TObjectLOCRegistryItem* item = nullptr;
    try {
        item = TObjectDatabaseAccess(*physical, database)
                   .OBJECT_LOCRegistryItemNeeded(projectID, resultObject.LocationID());
    } catch (const std::exception&) {
        // An object that is not registered offers nothing to edit.
        return;
    }
    if (!item)
        return;
    DataEdit_CheckAddMESEditInvType(*physical, resultObject.INVTYPE(), info);
    info.SetPVString(TWClass_DataEditNodeInfo::PropObjectTypeDesc, item->ObjectType);
    // The property is the negation of the project's permission: if measurement data may be edited,
    // read-only becomes false.
    info.SetPVBoolean(TWClass_DataEditNodeInfo::PropNodeReadOnly,
                      !database->PROJECT_CanEditMesData(projectID));
    // Conversion type and destination unit are derived from the same load unit. Using different
    // ones would describe a conversion that does not fit its target.
    const TUnitType loadUnitType = TObjectDatabaseAccess::OBJECT_GetLoadUnitType(projectID, tuc_locreg);
    info.SetNodeUnitConversionType(TWClass_ObjectRegistry::OldFlag_GetConversionType(*item, loadUnitType));
    info.SetNodeUnitDestination(TWClass_ObjectRegistry::OldFlag_GetDstUnitType(*item, loadUnitType));
}

// A null list and an empty list differ: null checks the details of every object and measuring
// point reached, an empty list checks none. With a list holding only "A1", node A1 has its details
// checked, while node B2 merely gets its image refreshed.
void TWOM_Elementar::DBMesEditChange(const QStringList* checkObjectDetailsINVIDs)
{
    const TPJO_Database* physical = GetWDODatabase();
    if (!physical || !physical->DetailsInObjectManager())
        return;
    BeginBusyCursor();
    // The destructor ends the busy cursor on every way out of the method, including an exception
    // thrown during the walk.
    struct TEndBusyCursor
    {
        ~TEndBusyCursor() { EndBusyCursor(); }
    } endBusyCursor;
    const auto listed = [checkObjectDetailsINVIDs](const QString& invid) {
        return !checkObjectDetailsINVIDs || checkObjectDetailsINVIDs->contains(invid);
    };
    const std::function<void(TWOM_Elementar&)> walk = [&](TWOM_Elementar& parent) {
        for (const auto& item : parent.Items()) {
            auto* node = dynamic_cast<TWOM_Elementar*>(item->AsBorlex());
            if (!node)
                continue;
            if (auto* object = dynamic_cast<TWOMDB_Object*>(node)) {
                if (listed(object->INV_ID()))
                    object->CheckDetailsMeasurements();
                // The image is refreshed for unlisted nodes as well; the list limits only the
                // check of the details.
                object->TreeViewUI_RefreshImage();
                // Nodes below an object are not visited, and the same holds for measuring points.
                // Other nodes, such as those grouping them, are walked through.
                continue;
            }
            if (auto* mesPoint = dynamic_cast<TWOMDB_MesPoint*>(node)) {
                if (listed(mesPoint->INV_ID()))
                    mesPoint->CheckDetailsMeasurements();
                mesPoint->TreeViewUI_RefreshImage();
                continue;
            }
            walk(*node);
        }
    };
    // Starts with the children, so this node's own details and image are not updated.
    walk(*this);
}
