#pragma once

#include "shell/objectmanager/TWOM_Elementar.h"

#include <QString>

#include <cstdint>
#include <memory>

class TPJO_PrjDefObj;
class TWClass_WQConfigWOM;
class TWClass_WQQuery;

// What an object query node and a measurement query node have in common: the stored definition
// behind the node (owned by the node when it is a system query's), its image, and the parts that
// only differ in the kind of result object (objects or measuring points) the query lists.
// Not a class of its own for the class registry: the nodes register as TWOM_Elementar's.
class TWOMDB_QueryNodeBase : public TWOM_Elementar
{
public:
    ~TWOMDB_QueryNodeBase() override;
    void InitRuntimeFields() override;
    int32_t ClassImageIndex() const override { return QueryImageIndex; }
    // The definition's tree name; empty without database.
    QString GetUserClassName() const override;
    bool TreeViewUI_NodeHasChildren() const override { return true; }
    QString GetDetails() const override;
    bool CanDragDrop(TWOMDragDropDest destination) const override
    {
        return destination != twomdd_SingleFrame;
    }
    bool IsHiddenQueryMethod(int32_t methodVUID) const override;
    TPJO_PrjDefObj* GetObjectPrjDef() const override { return ThePrjDefObj; }
    // The query links of the loaded query, when it has any.
    TWClass_FavouredURLs* GetFavouredURLs() const override;
    QString PRJ_ID() const override;
    bool PluginEnable(const TW3_PluginReferenz& plugin, const TW3_PluginNodeDesc& nodeDesc) const override;
    // The ids of the query's result objects, one per line; empty when the query is not loaded.
    QString GetPluginObjects() override;
    // Runs the query when needed (3229 when it cannot run); database and project parts, then the
    // quoted name of a temporary file holding the ids of the result objects.
    void AddPluginExecuteArgs(TWOMPluginArgs& args) override;
    QString GetPluginServerParams(int32_t left, int32_t top, const QString& pluginName,
                                  const QString& pluginModul) override;
    void AddBorlexObjectPath(TWClass_BorlexObjectPath& path) override;
    // The first result object's investigation type and rights, with every result object's type
    // for ColNodeInvTypeAll.
    void DataEdit_GetNodeInfo(TWClass_DataEditNodeInfo& info, TNodeInvTypeCollection collection) override;

    // The node image (a class image index), set when the node is made.
    int32_t QueryImageIndex = 0;
    // The stored definition behind the node; owned only when Obj_Free is set (then held by the
    // node too).
    TPJO_PrjDefObj* ThePrjDefObj = nullptr;
    // Makes the node own the definition (Obj_Free set) and show it.
    void SetOwnedPrjDefObj(std::unique_ptr<TPJO_PrjDefObj> definition);
    // The object-manager settings of the query's configuration; none.
    static const TWClass_WQConfigWOM* ConfigWOMOf(const TWClass_WQQuery* query);

protected:
    // "<count> <text>" once the query ran; empty before.
    QString ExecutedCountHint(uint16_t textNumber) const;
    // The kind of result object the plug-ins get the ids of.
    virtual TWQ_QueryResultType PluginResultType() const = 0;

private:
    std::unique_ptr<TPJO_PrjDefObj> FOwnedPrjDefObj;
};
