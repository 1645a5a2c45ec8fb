#pragma once

#include "shell/objectmanager/TWOMDB_QueryNodeBase.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <vector>

class TPJO_PrjDefObj;
class TWClass_WQQuery;
class TWClass_WQResult;
class TWClass_WQResultObject;
class TWOMDB_Object;
class TWOMDB_Objects;

// An object query or object group below an objects folder: the automatic "All objects" and
// object-type queries, system queries and the stored queries and groups of the project or
// database. Expanding it runs the query and shows one object node per result object.
class TWOMDB_ObjectQuery : public TWOMDB_QueryNodeBase
{
    BORLEX_CLASS(TWOMDB_ObjectQuery)

    // The object nodes go first, then a definition the node owns (a system query's).
    ~TWOMDB_ObjectQuery() override;
    // "<count> Object(s)" once the query ran; empty before.
    QString GetHint() const override;
    // Runs the query again before the object nodes go; when the run fails, the error passes on
    // and the shown nodes stay with the result they show.
    void BeforeRefresh() override;
    void AfterRefresh() override;
    void TreeViewUI_AddChildsOnExpand() override;
    void GetMethodList() override;
    bool Publication_CanSendData() const override { return !IsHiddenMethod(CWT_SendData); }
    // When the database has SEP object types and the query may export them.
    bool Publication_CanSEPExport() override;
    bool Publication_CanKABExport() override;
    bool Publication_CanSHPExport() override;
    bool Publication_CanXMLExport() override { return true; }
    // When the object types have a ground-description structure.
    bool Publication_CanAGSExport() override;
    bool Publication_CanUnzipDataSequences() override { return true; }
    // When the object types have layer-query types.
    bool Publication_CanGMSExport() override;
    // When the database is open for writing location data and the object types have a
    // ground-description structure.
    bool Publication_CanGroundDescriptionsExport() override;
    int32_t PluginNodeID() const override { return 4; }
    // The objects whose type has the sample table, after the node's object nodes were built.
    void MESImportSamples_GetInvIDList(const QString& sampleTableDesc, QStringList& invIDNames) override;

    // Adds and shows an object node for the result object.
    TWOMDB_Object* AddWOMDB_Object(TWClass_WQQuery& query, TWClass_WQResultObject& resultObject,
                                   bool allowOpenChildNodes, bool hasNodeQueries);
    // The node of an object just created (object, of the type), added to the query's result and
    // to the shown nodes, at their end, without the query running again: where the query lists
    // every object of the project or of its type, or where the caller knows that the query takes
    // every new object (the query of the objects created today). None where the query cannot show
    // the new object that way (its caller runs it again).
    TWOMDB_Object* AddCreatedObject(const QString& projectID, int32_t objectID, const QString& objectType,
                                    TW_Borlex& object, bool takesEveryNewObject = false);
    // Creates an object of the type in the project, shows and selects its node and asks the main
    // window to open the object editor; false when a dialog is cancelled or something is missing.
    bool CreateNewLocation(const QString& objectType);
    // The link a new object of the type needs, asked for through the link dialog (withLink then
    // set), and the template a foundation object of the project starts from: false when the user
    // cancelled either.
    static bool PrepareNewLocationLink(const QString& databaseName, const QString& projectID,
                                       const QString& objectType, QString& invid, QString& invType,
                                       bool& withLink);
    bool CanFormPrint() const;
    TWOMDB_Objects* GetLocationsNode() const;
    // The shown child node of the object (project id compared exactly); none.
    TWOMDB_Object* GetLocationNode(const QString& projectID, int32_t locationID) const;
    // Deletes the object in the database (and from its groups) and removes its nodes.
    void DeleteLocation(TWOMDB_Object& location);
    // Deletes every object that may be deleted; the number of objects kept.
    int32_t DeleteAllObjects();
    // The display names of the result (runs the query when needed) with the result objects; the
    // index of the selected object (the last match), -1 when none or no result.
    int32_t FillListBox(QStringList& items, std::vector<TWClass_WQResultObject*>& objects,
                        const QString& selPrjID, int32_t selLocationID);

    // Result sizes from which the object nodes are added under the progress window.
    static constexpr int32_t SlowModeRecordCount = 1000;

protected:
    // The plug-ins get the query's object list.
    TWQ_QueryResultType PluginResultType() const override { return wqqrt_loc; }

private:
    // What every object node of one fill shares: the query, its settings and the project id of
    // the node before, whose text the next node of the same project takes over.
    struct TObjectNodeFill
    {
        TWClass_WQQuery& Query;
        bool AllowOpenChildNodes = false;
        bool HasNodeQueries = false;
        QString Project;
    };
    TWOMDB_Object* AddObjectNode(TObjectNodeFill& fill, TWClass_WQResultObject& resultObject);

    // The result the shown object nodes point into, kept while a refresh runs the query anew.
    std::unique_ptr<TWClass_WQResult> FKeptResult;
};
