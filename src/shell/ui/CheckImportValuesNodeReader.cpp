#include "shell/ui/CheckImportValuesNodeReader.h"

#include "database/model/TW_Database.h"
#include "database/schema/TPJO_Database.h"
#include "measurements/model/TW_DataEditNodeInfo.h"
#include "measurements/model/TW_MESEditInvType.h"
#include "measurements/model/TW_MESEditInvTypes.h"
#include "shell/objectmanager/TWOMDB_MesPoint.h"
#include "shell/objectmanager/TWOMDB_Object.h"
#include "shell/objectmanager/TWOM_Elementar.h"

TCheckImportValuesNode ReadCheckImportValuesNode(TWOM_Elementar* node)
{
    TCheckImportValuesNode result;
    auto* point = dynamic_cast<TWOMDB_MesPoint*>(node);
    if (!node || (!dynamic_cast<TWOMDB_Object*>(node) && !point))
        return result;
    TWClass_Database* database = node->GetDatabase();
    TPJO_Database* physical = node->GetWDODatabase();
    bool readOnly = false;
    QString projectID;
    QString invid;
    TADC_TreeEntryType linkType = AdcTet_Unknown;
    if (!database || !physical || !node->GetADCLinkInfo(projectID, invid, readOnly, linkType))
        return result;
    node->DataEdit_Prepare();
    auto info = TW_Borlex::CreateRoot<TWClass_DataEditNodeInfo>();
    node->DataEdit_GetNodeInfo(*info, ColNodeInvTypeAll);
    // A measuring point outside a query result names its investigation type in its INVID.
    if (point && info->NodeInvTypes()->Count() == 0)
        TWOM_Elementar::DataEdit_CheckAddMESEditInvType(*physical, point->INV_ID().mid(10, 3), *info);
    const TWClass_MESEditInvTypes* types = info->NodeInvTypes();
    for (qsizetype i = 0; types && i < types->Count(); ++i) {
        const TWClass_MESEditInvType* type = types->EditInvType(i);
        if (!type)
            continue;
        QStringList invids;
        QStringList names;
        TWClass_Selectors* selectors = nullptr;
        node->MESEdit_GetInvIDList(*type, invids, names, selectors);
        for (const QString& each : invids)
            if (!result.AllInvIDs.contains(each))
                result.AllInvIDs.append(each);
    }
    result.Database = database;
    result.ProjectID = projectID;
    result.INVID = invid;
    result.LinkType = linkType;
    return result;
}
