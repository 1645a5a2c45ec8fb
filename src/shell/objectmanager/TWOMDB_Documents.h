#pragma once

#include "shell/objectmanager/TWOM_Elementar.h"

#include <memory>

class TWClass_DocumentsOfObject;

// The documents of a database, project, object or measuring point: the owner's document folders
// and documents as element nodes below it, built with the node.
class TWOMDB_Documents : public TWOM_Elementar
{
    BORLEX_CLASS(TWOMDB_Documents)

    TWOMDB_Documents();
    ~TWOMDB_Documents() override;
    void InitRuntimeFields() override;
    int32_t ClassImageIndex() const override { return PR_DocManager; }
    // "Documents".
    QString GetUserClassName() const override;
    // "<count> Document(s)".
    QString GetDetails() const override;
    bool TreeViewUI_NodeHasChildren() const override { return Count() > 0; }
    // The children exist from the start.
    void ExpandingEvent(bool& allowExpansion) override { allowExpansion = true; }
    TWClass_DocumentsOfObject* GetADCObjects() const override { return ADCObjects.get(); }
    // The documents of the root folder.
    bool GetADCIds(QStringList* list, bool graphicsOnly) const override;
    bool Publication_CanSHPExport() override;
    void GetMethodList() override;
    int32_t PluginNodeID() const override { return 8; }
    bool PluginEnable(const TW3_PluginReferenz& plugin, const TW3_PluginNodeDesc& nodeDesc) const override;
    // The document ids of the node, one per line.
    QString GetPluginObjects() override;
    void AddPluginExecuteArgs(TWOMPluginArgs& args) override;

    std::unique_ptr<TWClass_DocumentsOfObject> ADCObjects;
};
