/*
 * Turns a tree node into the input for the check of imported values, or into an empty result as
 * soon as a condition fails. ReadMesEditorNode supplies the measuring points, merged over its
 * investigation types without duplicates, and the node's link info supplies the project and owner.
 */
#include "shell/ui/CheckImportValuesNodeReader.h"

#include "database/model/TW_Database.h"
#include "database/schema/TPJO_Database.h"
#include "shell/objectmanager/TWOMDB_MesPoint.h"
#include "shell/objectmanager/TWOMDB_Object.h"
#include "shell/objectmanager/TWOM_Elementar.h"
#include "shell/ui/MesEditorNodeReader.h"

TCheckImportValuesNode ReadCheckImportValuesNode(TWOM_Elementar* node)
{
    TCheckImportValuesNode result;
    if (!node || (!dynamic_cast<TWOMDB_Object*>(node) && !dynamic_cast<TWOMDB_MesPoint*>(node)))
        return result;
    TWClass_Database* database = node->GetDatabase();
    TPJO_Database* physical = node->GetWDODatabase();
    bool readOnly = false;
    QString projectID;
    QString invid;
    TADC_TreeEntryType linkType = AdcTet_Unknown;
    // GetADCLinkInfo fills the locals by reference. They are copied into the result after it
    // succeeds, so a failed call leaves no half-filled result.
    if (!database || !physical || !node->GetADCLinkInfo(projectID, invid, readOnly, linkType))
        return result;
    // The measuring points the measurement editor would show on the node, of every investigation type.
    for (const TMesEditorInvType& type : ReadMesEditorNode(node).InvTypes)
        for (const QString& each : type.INVIDs)
            if (!result.AllInvIDs.contains(each))
                result.AllInvIDs.append(each);
    result.Database = database;
    result.ProjectID = projectID;
    result.INVID = invid;
    result.LinkType = linkType;
    return result;
}
