#include "shell/ui/ObjectEditorNodeReader.h"

#include "measurements/model/TW_DataEditNodeInfo.h"
#include "measurements/model/TW_MESEditInvTypes.h"
#include "shell/objectmanager/TWOMDB_MesPoint.h"
#include "shell/objectmanager/TWOMDB_Object.h"
#include "shell/objectmanager/TWOMDB_ObjectQuery.h"
#include "shell/objectmanager/TWOMDB_Project.h"

#include "objects/TW_BorlexObject.h"

TObjectEditorNode ReadObjectEditorNode(TWOM_Elementar* node)
{
    TObjectEditorNode result;
    if (!node)
        return result;
    result.Kind = TObjectEditorNode::nk_Other;
    result.PJODatabase = node->GetWDODatabase();
    result.Database = node->GetDatabase();
    if (auto* object = dynamic_cast<TWOMDB_Object*>(node)) {
        result.Kind = TObjectEditorNode::nk_Object;
        result.ProjectID = object->PRJ_ID();
        result.ObjectID = object->LOC_ID();
        result.JustCreated = object->JustCreatedLoc;
        if (const TWOMDB_ObjectQuery* query = object->QueryNode()) {
            result.ParentQueryName = query->GetQueryName();
            result.ParentIsGroup = query->ParentIsGroup();
        }
        TWOMDB_Object* objectNode = object;
        result.ObjectNameChanged = [objectNode](TWClass_BorlexObject& saved) {
            objectNode->ObjectNameChanged(&saved);
        };
        result.ClearJustCreated = [objectNode] { objectNode->JustCreatedLoc = false; };
        return result;
    }
    if (auto* point = dynamic_cast<TWOMDB_MesPoint*>(node)) {
        result.Kind = TObjectEditorNode::nk_MesPoint;
        result.ProjectID = point->PRJ_ID();
        result.ObjectID = point->LOC_ID();
        result.InvID = point->INV_ID();
        return result;
    }
    if (auto* query = dynamic_cast<TWOMDB_ObjectQuery*>(node)) {
        result.Kind = TObjectEditorNode::nk_Query;
        result.ProjectID = query->PRJ_ID();
        result.ParentQueryName = query->GetQueryName();
        result.ParentIsGroup = query->ParentIsGroup();
        result.GeneralDataGridHidden = query->IsHiddenMethod(CWT_GeneralDataGrid);
        if (!result.GeneralDataGridHidden) {
            query->DataEdit_Prepare();
            auto info = TW_Borlex::CreateRoot<TWClass_DataEditNodeInfo>();
            query->DataEdit_GetNodeInfo(*info, ColNodeInvTypeFirstOnly);
            result.ObjectTypeDesc = info->GetPVString(TWClass_DataEditNodeInfo::PropObjectTypeDesc);
            for (qsizetype i = 0; i < info->NodeInvTypes()->Count(); ++i)
                result.InvTypes.append(QString::number(i));
        }
        return result;
    }
    return result;
}
