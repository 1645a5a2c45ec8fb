#pragma once

#include "shell/objectmanager/TWOM_Elementar.h"

class TWClass_DocumentStructureNode;

// A folder or document of an owner's document tree, below its documents node.
class TWOMDB_DocumentElement : public TWOM_Elementar
{
    BORLEX_CLASS(TWOMDB_DocumentElement)

    // Double click: the preview.
    void InitRuntimeFields() override;
    // The structure node's image; PR_Empty without one.
    int32_t ClassImageIndex() const override;
    // The folder's or the document's name; empty without structure node.
    QString GetUserClassName() const override;
    bool TreeViewUI_NodeHasChildren() const override { return Count() > 0; }
    void ExpandingEvent(bool& allowExpansion) override { allowExpansion = true; }
    // A document's type name; empty for a folder.
    QString GetHint() const override;
    QString GetDetails() const override { return GetHint(); }
    bool IsDocument() const override;
    bool IsDocumentFolder() const override;
    int32_t ADC_ID() const override;
    TWClass_DocumentItem* GetADCObject() const override;
    TWClass_DocumentsOfObject* GetADCObjects() const override;
    bool GetADCIds(QStringList* list, bool graphicsOnly) const override;
    void CloseADCData() override;
    // The owner above the documents node rebuilds them.
    void RefreshDocuments() override;
    bool Publication_CanSHPExport() override;
    void GetMethodList() override;
    // 8 for a folder, 9 for a document.
    int32_t PluginNodeID() const override;
    bool PluginEnable(const TW3_PluginReferenz& plugin, const TW3_PluginNodeDesc& nodeDesc) const override;
    QString GetPluginObjects() override;
    void AddPluginExecuteArgs(TWOMPluginArgs& args) override;

    // True without structure node.
    bool IsReadOnly() const;
    // The node itself for a folder, its parent when that is a folder; none.
    TWOMDB_DocumentElement* GetDocumentFolder();

    // Belongs to the documents of the documents node above.
    TWClass_DocumentStructureNode* DocumentStructureNode = nullptr;
};
