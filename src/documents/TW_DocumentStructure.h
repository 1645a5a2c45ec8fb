#pragma once

#include "documents/TADC_Types.h"
#include "foundation/model/TW_Borlex.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <vector>

class TADCAliasNames;
class TWClass_DocumentItems;
class TWClass_DocumentStructureNode;
class TWClass_DocumentLinksChangeInfo;

// The folder tree of one document owner: a root folder, folders and document nodes (a document
// node names its document by id). Only what the user arranged is stored (one object stream per
// owner, "Borlex-ADCSTRUC" 2.0); automatic nodes are left out when storing and built again after
// every read.
//
// Full folder name: "\" before every folder name from the root down, one more "\" in front and
// one at the end ("\\Documents\Pictures\").
class TWClass_DocumentStructure : public TW_Borlex
{
    BORLEX_CLASS(TWClass_DocumentStructure)

    enum : uint8_t
    {
        PropRootNode = 1,
    };

    static constexpr int16_t OldStreamClassId = 2094;
    static const TSTMIdf& StreamIdentifier();

    TWClass_DocumentStructure();
    ~TWClass_DocumentStructure() override;

    // --- Object-model hooks ---
    void InitProperties() override;
    void InitRuntimeFields() override;
    // The root becomes a folder named "Documents" in the user's language (after creation and after
    // every read).
    void CheckPropertyValues() override;
    // The store bracket: the tree is written without its automatic nodes, and is unchanged
    // afterwards.
    void BeforeTGStore() override;
    void AfterTGStore() override;
    TSTMIdf GetStmIdf(int16_t& oldStreamClassId) const override;
    // The current form (2.0 and later); the older tree form (1.x and earlier) through the legacy
    // hand-over.
    void LoadBorlexClassFromStream(TBorlexStream& stream) override;
    // Document ids found in the change information's id map are replaced by the new ids.
    void ChangeInternalDocumentLinks(const TW_Borlex& changeInfo) override;

    // --- Run-time fields ---
    // The owner has no stored row yet: the next store inserts one.
    bool NewDocTree = true;
    bool DocTreeChanged = false;
    bool DocNameChanged = false;

    TWClass_DocumentStructureNode* RootNode() const;
    // A fresh empty root folder.
    void ResetStructure();

    TWClass_DocumentStructureNode* AddFolder(TWClass_DocumentStructureNode* parent, const QString& name);
    // A node of any kind, named as given (a tree read from an older file).
    TWClass_DocumentStructureNode* AddNode(TWClass_DocumentStructureNode* parent, TADC_TreeEntryType type,
                                           const QString& name);
    TWClass_DocumentStructureNode* AddDocument(TWClass_DocumentStructureNode* parent, int32_t documentID);
    // The last folder of the path below the root, made where missing (automatic when asked);
    // none when no part was taken. A first part that is an alias takes the alias's removal list of
    // the link level.
    TWClass_DocumentStructureNode* AddPath(const QString& path, TADC_TreeEntryType linkLevel,
                                           bool asAutomatic, const TADCAliasNames* aliases);
    // A folder of the name anywhere (ignoring case); the last match in depth-first order, never
    // below a matching folder. None.
    TWClass_DocumentStructureNode* FindFolder(const QString& name) const;
    // The document node of the id (the last in depth-first order); none.
    TWClass_DocumentStructureNode* FindDocument(int32_t documentID) const;
    // The node at position n of a depth-first walk (the root is 0); none.
    TWClass_DocumentStructureNode* FindLevel(int32_t position) const;
    // Appends the ids of the document nodes of the subtree, depth first.
    void GetChildDocuments(const TWClass_DocumentStructureNode* node, std::vector<int32_t>& ids) const;
    // One line per folder from the node down: its path ("\" before every folder name from the
    // node down), with the folder node.
    void CreateFolderList(const TWClass_DocumentStructureNode* node,
                          std::vector<std::pair<QString, TWClass_DocumentStructureNode*>>& list) const;
    // Empty for other nodes and for nodes outside this tree.
    QString GetFullFolderName(const TWClass_DocumentStructureNode* node) const;
    // A folder's full folder name; "@doc" + id for a document node; empty otherwise.
    QString GetADCFinderID(const TWClass_DocumentStructureNode* node) const;
    // The documents of a folder path (see the system's documentation of finder paths): copies of
    // the items go to the target; without a target the result tells whether the named document
    // exists.
    bool GetFolderDocuments(const QString& searchPath, TWClass_DocumentItems* target, bool wildcards) const;
    // The children of the parent in the order of their keys ("/" + full folder name for folders,
    // the document name for documents, ignoring case).
    void SortChilds(TWClass_DocumentStructureNode* parent);
    void SortStructure();

private:
    std::unique_ptr<TW_Object> FSavedRoot;
};
