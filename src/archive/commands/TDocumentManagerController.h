#pragma once

#include "documents/TADC_Types.h"

#include <QList>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class TWClass_Database;
class TWClass_DocumentItem;
class TWClass_DocumentStructureNode;
class TWClass_DocumentsOfObject;
class TWClass_DocumentsOfObjects;

// What the document manager shows when it is first activated.
enum TDocumentManagerStart : uint8_t
{
    dms_NoTypesAnywhere,   // neither the system nor the database has document-description types
    dms_NoTypesInDatabase, // the system has some, the database none: register them first
    dms_Work,              // the owner's documents
};

// The states of the manager's buttons for the selected entry.
struct TDocumentManagerButtons
{
    bool NewFolder = false;
    bool NewDocument = false;
    bool Delete = false;
    bool Exchange = false;
    bool SaveAs = false;
    bool EditInProgram = false;
    bool ApplyVisible = false;
    bool ReadOnlyShown = false;
    QString ReadOnlyText;
};

// The lines of the information page of a document.
struct TDocumentManagerInfo
{
    QString TypeName;
    QString Place;
    QString Alias;
    QString Size;
    QString Date;
    QString Guid;
    QString EditCaption;
    bool CanShow = false;
};

// One line of the folder list.
struct TDocumentManagerRow
{
    QString Name;
    QString Type;
    QString Size;
    QString Date;
    int32_t Image = 0;
    TWClass_DocumentStructureNode* Node = nullptr;
};

// The choices of the enclosed-objects dialog.
struct TDocumentManagerSubParams
{
    bool Projects = false;
    bool Objects = false;
    bool MeasuringPoints = false;
    bool AllObjects = false;
};

// The rules of the document manager, without its window: the owner and its document sets, the start
// page, which entries are read-only or locked, the buttons, the information page, the folder list and
// its sorting, the enclosed objects and the storing of changed folder trees. Everything is read and
// written through the database's document operations.
class TDocumentManagerController
{
public:
    TDocumentManagerController();
    ~TDocumentManagerController();
    TDocumentManagerController(const TDocumentManagerController&) = delete;
    TDocumentManagerController& operator=(const TDocumentManagerController&) = delete;

    // ---- Owner
    // The primary owner: its keys, its database, the name shown for it and its link level. Takes the
    // folder-tree lock of the database's archive settings and makes the primary document set.
    void SetPrimaryParams(const QString& projectID, const QString& objectID, TWClass_Database* database,
                          const QString& displayName, TADC_TreeEntryType linkLevel, bool readOnly);
    TWClass_Database* Database() const { return FDatabase; }
    TADC_TreeEntryType PrimaryLinkObjType() const { return FPrimaryLinkObjType; }
    const QString& PrimaryNodeName() const { return FPrimaryNodeName; }
    bool FolderStructureReadOnly() const { return FFolderStructureReadOnly; }
    // Entry 0 the primary owner, then the enclosed objects shown.
    TWClass_DocumentsOfObjects& Sets() const { return *FSets; }
    TWClass_DocumentsOfObject* PrimarySet() const;
    // Enclosed objects can be shown for every owner above a measuring point.
    bool CanShowEnclosedObjects() const { return FDatabase && FPrimaryLinkObjType != AdcTet_InvId; }
    // The window's caption: "Document management : " and the owner's name.
    QString Caption() const;

    // ---- First activation
    static TDocumentManagerStart StartFor(bool systemHasTypes, bool databaseHasTypes);
    // From the system's and the database's object types.
    TDocumentManagerStart Start() const;
    // The archive tables checked (made where missing) and the primary owner's documents read.
    void LoadPrimaryDocuments();
    // Whether the settings let the user register description types, or edit aliases, here.
    bool CanRegisterDescriptions() const;
    bool CanEditAliases() const;

    // ---- Entries
    // Whether an open command window works on the document (it is then read-only "in use").
    using TUsedInCommand = std::function<bool(const QString& databaseName, int32_t documentID)>;
    void SetUsedInCommand(TUsedInCommand used) { FUsedInCommand = std::move(used); }
    bool DocumentUsedInMethod(int32_t documentID) const;
    // A folder or document node; inUse tells a document used by a command from a protected one.
    bool IsStructureNodeReadOnly(const TWClass_DocumentStructureNode& node, bool& inUse) const;
    // Folders of the set cannot be made, moved or deleted: the lock of the settings, an automatic
    // folder, or a default tree configured for the set's link level.
    bool IsFolderStructureLocked(const TWClass_DocumentsOfObject* set, const TWClass_DocumentStructureNode* node) const;
    // For the selected node (none: an owner's node).
    TDocumentManagerButtons ButtonStatus(const TWClass_DocumentStructureNode* node) const;
    TDocumentManagerInfo DocumentInfo(const TWClass_DocumentItem& item) const;
    // The finder id of a folder or document node.
    static QString FinderID(const TWClass_DocumentStructureNode& node);
    // The node of the sets whose finder id is the one asked (empty: the first node); none.
    TWClass_DocumentStructureNode* FindStartNode(const QString& finderID) const;

    // ---- Folder list
    std::vector<TDocumentManagerRow> FolderRows(const TWClass_DocumentStructureNode& folder) const;
    // Sorts by the column (0 name, 1 type, 2 size, 3 date) in the column's direction, which is then
    // turned round, so that the next sort by the same column reverses the order.
    void SortRows(std::vector<TDocumentManagerRow>& rows, int column);

    // ---- Enclosed objects
    // Adds a node for an enclosed owner under the parent's node; answers the new node.
    using TAddOwnerNode = std::function<void*(void* parentNode, TWClass_DocumentsOfObject& set, const QString& name)>;
    // The enclosed owners of the primary one by the choices, each read with its documents; the
    // number of owners listed (0: nothing found).
    int ShowEnclosedObjects(const TDocumentManagerSubParams& params, void* rootNode, const TAddOwnerNode& addNode);
    // Only the primary set stays.
    void HideEnclosedObjects();

    // ---- Moving entries
    // Whether the folder or document may be dropped onto the target node: never with the folder
    // tree locked by the settings, onto or from read-only or automatic entries, the root folder,
    // itself, into a folder inside itself, or onto its own parent when it is already the first
    // child there; a folder of a locked tree stays; onto a locked tree only documents move.
    bool CanDropOn(const TWClass_DocumentStructureNode* source, const TWClass_DocumentStructureNode* target) const;
    // The folder or document node holding the node; none for the root.
    static TWClass_DocumentStructureNode* ParentNode(const TWClass_DocumentStructureNode& node);
    // Moves the source as a drop onto the target does: onto its own parent to the first place, onto
    // another folder to its end, onto a document before that document (the list renumbered). Both
    // sets are marked changed. Answers the ids of the documents moved (the document, or all in and
    // below the folder).
    QList<int32_t> MoveNode(TWClass_DocumentStructureNode& source, TWClass_DocumentStructureNode& target);

    // ---- Changes of the folder trees
    void MarkStructureChanged(const TWClass_DocumentsOfObject& set);
    bool StructureChanged() const;
    // Each set whose tree changed is stored in one transaction; after it changed is told of each.
    // Whether a tree was stored.
    bool SaveStructureChanges(const std::function<void(const TWClass_DocumentsOfObject& changed)>& changed);
    // The writing alone, for a caller's transaction: answers the sets written. After the commit
    // StructureChangesWritten marks them stored and tells changed of each.
    std::vector<const TWClass_DocumentsOfObject*> WriteStructureChanges();
    void StructureChangesWritten(const std::vector<const TWClass_DocumentsOfObject*>& written,
                                 const std::function<void(const TWClass_DocumentsOfObject& changed)>& changed);

private:
    TWClass_DocumentsOfObject& AddDocumentsOfObject(const QString& projectID, const QString& objectID,
                                                    TADC_TreeEntryType level, bool readOnly);
    int AddLinkedObjects(void* node, TWClass_DocumentsOfObject& parent, TADC_TreeEntryType level,
                         const TDocumentManagerSubParams& params, const TAddOwnerNode& addNode,
                         std::vector<std::pair<void*, TWClass_DocumentsOfObject*>>& added);

    TWClass_Database* FDatabase = nullptr;
    TADC_TreeEntryType FPrimaryLinkObjType = AdcTet_Unknown;
    QString FPrimaryNodeName;
    bool FFolderStructureReadOnly = false;
    std::unique_ptr<TWClass_DocumentsOfObjects> FSets;
    std::vector<const TWClass_DocumentsOfObject*> FChangedSets;
    std::array<bool, 4> FAscending{true, true, true, true};
    TUsedInCommand FUsedInCommand;
};
