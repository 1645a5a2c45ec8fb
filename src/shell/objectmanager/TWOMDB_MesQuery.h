#pragma once

#include "shell/objectmanager/TWOM_Elementar.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>

class TPJO_PrjDefObj;
class TWClass_PreSelection;
class TWClass_WQQuery;
class TWClass_WQResultObject;
class TWOMDB_MesPoint;
class TWOMDB_MesPoints;
class TWOMDB_MesSelection;

// A measurement query or group: the automatic query of one measuring-point type, a system query
// or a stored query or group of the project or database. Expanding it runs the query and shows
// one measuring-point node per result object, then one node per value pre-selection.
class TWOMDB_MesQuery : public TWOM_Elementar
{
    BORLEX_CLASS(TWOMDB_MesQuery)

    // The measuring-point nodes go first, then a definition the node owns.
    ~TWOMDB_MesQuery() override;
    void InitRuntimeFields() override;
    int32_t ClassImageIndex() const override { return QueryImageIndex; }
    // The definition's tree name; empty without database.
    QString GetUserClassName() const override;
    bool TreeViewUI_NodeHasChildren() const override { return true; }
    // "<count> Measurement points" once the query ran; empty before.
    QString GetHint() const override;
    QString GetDetails() const override;
    bool CanDragDrop(TWOMDragDropDest destination) const override
    {
        return destination != twomdd_SingleFrame;
    }
    void BeforeRefresh() override;
    void AfterRefresh() override;
    void TreeViewUI_AddChildsOnExpand() override;
    bool IsHiddenQueryMethod(int32_t methodVUID) const override;
    void GetMethodList() override;
    bool Publication_CanSHPExport() override;
    TPJO_PrjDefObj* GetObjectPrjDef() const override { return ThePrjDefObj; }
    QString PRJ_ID() const override;
    int32_t PluginNodeID() const override { return 5; }
    bool PluginEnable(const TW3_PluginReferenz& plugin, const TW3_PluginNodeDesc& nodeDesc) const override;
    // The measuring-point ids of the result, one per line.
    QString GetPluginObjects() override;
    // Runs the query when needed (3229 when it cannot run); database and project parts, then the
    // quoted name of a temporary file holding the measuring-point ids.
    void AddPluginExecuteArgs(TWOMPluginArgs& args) override;
    QString GetPluginServerParams(int32_t left, int32_t top, const QString& pluginName,
                                  const QString& pluginModul) override;
    void AddBorlexObjectPath(TWClass_BorlexObjectPath& path) override;

    // ---- Measurement editor
    void DataEdit_Prepare() override;
    void DataEdit_GetNodeInfo(TWClass_DataEditNodeInfo& info, TNodeInvTypeCollection collection) override;
    void MESEdit_GetInvIDList(const TWClass_MESEditInvType& invType, QStringList& invIDs,
                              QStringList& invIDNames, TWClass_Selectors*& selectors) override;
    void MESImport_GetInvIDList(QStringList& invIDNames) override;
    void MESExport_GetDataTypesList(QStringList& dataTypes) override;

    // The node image (a class image index), set when the node is made.
    int32_t QueryImageIndex = 0;
    // The stored definition behind the node; owned only when Obj_Free is set.
    TPJO_PrjDefObj* ThePrjDefObj = nullptr;
    void SetOwnedPrjDefObj(std::unique_ptr<TPJO_PrjDefObj> definition);

    TWOMDB_MesPoints* GetMesPointsNode() const;
    // The first measuring-point child with exactly that id (case matters); none.
    TWOMDB_MesPoint* GetMesPointNode(const QString& invid) const;
    TWOMDB_MesSelection* AddValQueryNode(TWClass_PreSelection& selection);
    // Measurement groups are the query's executed-as-group kind.
    bool IsGroup() const;

    // Result sizes from which the measuring points are added under the progress window.
    static constexpr int32_t SlowModeRecordCount = 1000;

private:
    std::unique_ptr<TPJO_PrjDefObj> FOwnedPrjDefObj;
};
