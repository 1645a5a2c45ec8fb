#pragma once

#include "documents/TADC_Types.h"
#include "foundation/model/TW_Borlex.h"

#include <QString>
#include <QStringList>

#include <cstdint>

class TWClass_DocumentItem;
class TWClass_DocumentStructure;
class TWClass_DocumentStructureNodes;
class TWClass_DocumentsOfObject;

// One node of a document folder tree: a folder with its child nodes, or a document node whose
// name is the document's id. Nodes made automatically (IsAutoNode) are not stored.
class TWClass_DocumentStructureNode : public TW_Borlex
{
    BORLEX_CLASS(TWClass_DocumentStructureNode)

    enum : uint8_t
    {
        PropNodeType = 1,
        PropNodeName = 2,
        PropChildNodes = 3,
    };

    void InitProperties() override;
    void InitRuntimeFields() override;
    // IsAutoNode.
    void AssignRuntime(const TW_Borlex* source) override;
    QString GetUserClassName() const override;
    // A folder 520 when automatic and 129 otherwise; a document node its item's image, 0 without.
    int32_t ClassImageIndex() const override;

    TADC_TreeEntryType NodeType() const { return static_cast<TADC_TreeEntryType>(GetPVByte(PropNodeType)); }
    void SetNodeType(TADC_TreeEntryType type) { SetPVByte(PropNodeType, type); }
    QString NodeName() const { return GetPVString(PropNodeName); }
    void SetNodeName(const QString& name) { SetPVString(PropNodeName, name); }
    TWClass_DocumentStructureNodes* ChildNodes() const;
    bool IsFolder() const { return NodeType() == AdcTet_Folder; }
    bool IsDocument() const { return NodeType() == AdcTet_Document; }

    // The node was made automatically and is not stored.
    bool IsAutoNode = false;

    // The number in NodeName; 0 when it is no number.
    int32_t DocumentID() const;
    void SetDocumentID(int32_t id) { SetNodeName(QString::number(id)); }
    // The nearest enclosing document set and structure; none.
    TWClass_DocumentsOfObject* DocumentsOfObject() const;
    TWClass_DocumentStructure* DocumentStructure() const;
    // The item of a document node in the enclosing set; none.
    TWClass_DocumentItem* DocumentItem() const;
    QString DocumentName() const;
    // The enclosing set is read-only, or the node's item is.
    bool IsReadOnly() const;

    // The first direct child folder of the name (ignoring case); none.
    TWClass_DocumentStructureNode* FindChildFolder(const QString& name) const;
    // The item of the id in the enclosing set; none.
    TWClass_DocumentItem* FindDocument(int32_t documentID) const;
    // The node's full folder name in the enclosing structure; empty without one.
    QString FullFolderName() const;
    // Whether the folder's subtree refers to an existing document; each such id goes to the list
    // (when given), with graphicsOnly only "WGF" documents. False for document nodes and outside a
    // document set.
    bool GetFolderDocumentsList(QStringList* ids, bool graphicsOnly) const;
    // Frees every automatic node below this node with all it holds.
    void RemoveAutoFolders();

    // The child node at the index; none outside the list.
    TWClass_DocumentStructureNode* Child(qsizetype index) const;
    qsizetype ChildCount() const;
};
