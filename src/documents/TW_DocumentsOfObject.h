#pragma once

#include "documents/TADC_Types.h"
#include "foundation/model/TW_Borlex.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

class TADCAliasNames;
class TWClass_DocumentItem;
class TWClass_DocumentItems;
class TWClass_DocumentStructure;
class TWClass_DocumentStructureNode;

// The documents of one owner (the database, a project, a location object or a measuring point):
// its items and its folder tree, with the owner's keys. The database layer reads and writes it;
// after every read the tree is repaired so that each document has exactly one place.
class TWClass_DocumentsOfObject : public TW_Borlex
{
    BORLEX_CLASS(TWClass_DocumentsOfObject)

    enum : uint8_t
    {
        PropDocumentItems = 1,
        PropDocumentStructure = 2,
    };

    void InitProperties() override;
    void InitRuntimeFields() override;

    TWClass_DocumentItems* DocumentItems() const;
    TWClass_DocumentStructure* DocumentStructure() const;

    // --- Owner (run-time) ---
    TADC_TreeEntryType LinkType = AdcTet_Unknown;
    // "DBDEF" for the database.
    QString PRJID;
    // The INVID of a location object or measuring point, "PROJECT" or "DATABASE".
    QString INVID;
    bool READONLY = false;
    // The object that opened the set; not owned.
    void* DocOwner = nullptr;

    // --- Look-ups (none when not found) ---
    TWClass_DocumentItem* FindADCObjectByID(int32_t documentID) const;
    // By name ignoring case; a PDF item compares only the part of the searched name before its
    // first "|", trimmed.
    TWClass_DocumentItem* FindFirstDokumentByName(const QString& name) const;
    TWClass_DocumentStructureNode* FindDocumentNode(int32_t documentID) const;
    // The full folder name of the folder that holds the document's node; empty without a node.
    QString GetFullDocumentPath(int32_t documentID) const;
    // The folder of a document path ("\\Documents\A\B"): made where missing, the root when
    // nothing remains.
    TWClass_DocumentStructureNode* AddFullDocumentPath(const QString& documentPath);
    bool HasDocumentFullPath(const QString& path) const;
    // Whether the set holds a document of the source item's name and type at the path; the
    // destination id, and whether the source is newer.
    bool HasDocument(const QString& sourcePath, const TWClass_DocumentItem& sourceItem, bool addRootPath,
                     bool& updated, int32_t& destinationID) const;
    // Characters 7 to 10 of the INVID as a number; -1 when they are none.
    int32_t GetLOCID() const;

    // --- Changes ---
    // Moves PRJID and INVID as an item's link moves.
    void ChangeADCLink(const QString& newProjectID, int32_t newLocationNumber);
    // Removes the document's node (its siblings renumbered) and frees the item.
    void DeleteADCObject(TWClass_DocumentItem* item);
    // Repairs the tree: the root's name, nodes of missing documents removed, a node for every
    // item without one (in automatic folders for linked files), the default tree for an owner
    // without folders and documents.
    void CheckDocumentStructure(const QString& rootFolderName, bool autoFolders,
                                const TADCAliasNames* aliases, const QStringList* defaultTree);

    // --- Tree views ---
    // Adds one tree-view node under the parent (none: at the top) with the text, the image (normal
    // and selected alike) and the structure node as its data; answers the node made.
    using TTreeNodeAdder = std::function<void*(void* parent, const QString& text, int32_t image,
                                               TWClass_DocumentStructureNode* node)>;
    // Walks the folder tree from the root down, each node after its parent and children in their
    // order: a folder shows its name, a document the name of its item; a document whose item is
    // missing is left out with everything below it. The root's image is 157, the others' their own.
    void GenTree(const TTreeNodeAdder& addNode, void* parent) const;
    // The image of the owner's node by its link level: 25 the database, 99 a project, 231 (232
    // without documents) a location object, 244 (245) a measuring point, else 0.
    int32_t RootImageIndex() const;
    // Gives the owner's tree node that image through the setter.
    void SetRootImageIndex(const std::function<void(int32_t image)>& setImage) const;

private:
    void ApplyDefaultTree(const QStringList& lines);
    void GenTreeNode(const TTreeNodeAdder& addNode, void* parent, TWClass_DocumentStructureNode* node,
                     bool isRoot) const;
};
