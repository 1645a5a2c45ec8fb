#pragma once

#include "shell/objectmanager/TWOM_Elementar.h"

#include <QString>

#include <memory>

class TWClass_ProjectParams;
class TWOMDB_MesPoints;
class TWOMDB_Objects;

// One project of an open database. Its expansion opens the project (and enters it in the project
// history) and lists the project's objects and measuring points.
class TWOMDB_Project : public TWOM_Elementar
{
    BORLEX_CLASS(TWOMDB_Project)

    TWOMDB_Project();
    ~TWOMDB_Project() override;

    // The database's node text for the project (its project list settings); the name without a
    // database.
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override;
    bool TreeViewUI_NodeHasChildren() const override { return true; }
    // "ID: <id>", author, creation date, alias and the extended parameters that are no GUID, one
    // per line.
    QString GetHint() const override;
    // "Created on: <date>  Author: <author>".
    QString GetDetails() const override;
    void TreeViewUI_AddChildsOnExpand() override;
    void GetMethodList() override;
    int32_t PluginNodeID() const override { return 3; }
    bool PluginEnable(const TW3_PluginReferenz& plugin, const TW3_PluginNodeDesc& nodeDesc) const override;
    bool Publication_CanSendData() const override;
    TWClass_ProjectParams* GetProjectParams() const override { return FProjectParams.get(); }
    QString PRJ_ID() const override;
    QString GetQueryTemplateObjectID() const override { return PRJ_ID(); }
    // A plain query over the project's objects (the object registry rows of its id).
    bool PrepareObjectQuery(TWClass_WQQuery& query) override;
    bool ShowDocumentsNodeOnlyIfDocsExists() const override { return false; }
    bool GetADCLinkInfo(QString& projectID, QString& invid, bool& readOnly,
                        TADC_TreeEntryType& linkObjType) override;
    TADCObjectNode GetADCLinkObjType() const override { return adcn_Project; }

    // The project's parameters (owned by the node).
    TWClass_ProjectParams* ProjectParams() const { return FProjectParams.get(); }
    // The project is in the application's project cache.
    bool IsProjectOpen() const;
    // Removes the project from the cache and frees the children.
    void Close();
    // The project first in the project history (at most five entries); a project without name
    // is never entered.
    void AddToHistory();
    // Deletes the first history entry of the project id (whatever its database).
    void DeleteFromHistory();
    TWOMDB_Objects* GetLocationsNode() const;
    // An object type entered the project: its query nodes in the objects and measuring-points
    // folders.
    void CheckForNewLTP(const QString& objectType);
    TWOMDB_MesPoints* GetMesPointsNode() const;
    // Every executed query node below the project runs its query again (after objects came or
    // went).
    void RefreshOpenQuerys();

private:
    std::unique_ptr<TWClass_ProjectParams> FProjectParams;
};
