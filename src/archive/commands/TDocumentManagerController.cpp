/*
 * Holds the document sets shown in the document manager and decides what may be done with their
 * nodes. SetPrimaryParams starts a new collection with the primary set at index 0;
 * LoadPrimaryDocuments then reads its documents, and ShowEnclosedObjects appends the sets of
 * enclosed objects behind it until HideEnclosedObjects removes them. Moves work on the structures
 * in memory and only mark the sets they touch. SaveStructureChanges writes the marked sets in one
 * transaction and clears their marks afterwards. The read-only rules are shared by the button
 * states and the drop check, so a change to them affects both.
 */
#include "archive/commands/TDocumentManagerController.h"

#include "commands/TW_MethodIdent.h"
#include "database/model/TW_Database.h"
#include "database/schema/TPJO_Database.h"
#include "documents/TADCObjectTypeDefs.h"
#include "documents/TW_DocumentItem.h"
#include "documents/TW_DocumentLink.h"
#include "documents/TW_DocumentLinks.h"
#include "documents/TW_DocumentStructure.h"
#include "documents/TW_DocumentStructureNode.h"
#include "documents/TW_DocumentStructureNodes.h"
#include "documents/TW_DocumentsOfObject.h"
#include "documents/TW_DocumentsOfObjects.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Dates.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "foundation/util/W3_TC.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"

#include <QCollator>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace TDocumentManagerControllerDetail {

constexpr uint16_t TextDocumentManagement = 2843;
constexpr uint16_t TextLoadDocumentData = 2860;
constexpr uint16_t TextShowEnclosedObjects = 2925;
constexpr uint16_t TextSave = 2274;
constexpr uint16_t TextFolder = 2930;
constexpr uint16_t TextReadOnly = 2612;
constexpr uint16_t TextInUse = 2964;
constexpr uint16_t TextProtected = 2963;
constexpr uint16_t TextPlace = 2894;
constexpr uint16_t TextAlias = 2052;
constexpr uint16_t TextSize = 2892;
constexpr uint16_t TextUnknown = 2893;
constexpr uint16_t TextCompressed = 2917;
constexpr uint16_t TextLastModified = 2777;
constexpr uint16_t TextGuid = 9320;
constexpr uint16_t TextEditGraphic = 2315;
constexpr uint16_t TextStartLinkedProgram = 2879;
constexpr uint16_t TextEditDocument = 3302;
constexpr uint16_t TextMapsModule = 4846;

// Either the file type or the item's ADC type is enough to make a document a graphic.
bool IsGraphicType(const TWClass_DocumentItem& item)
{
    return item.IsFileType(u"WLO") || item.IsFileType(u"WGF") || item.IsFileType(u"WLL") ||
           IsGraphicDocumentFileType(item.ADC_TYPE());
}

// Compares addresses, not contents: only the very node the structure holds as its root counts. A
// node without a structure is no root.
bool IsRootFolder(const TWClass_DocumentStructureNode& node)
{
    const TWClass_DocumentStructure* structure = node.DocumentStructure();
    return structure && structure->RootNode() == &node;
}

bool ObjectTypesHaveDescriptions(const TWClass_ObjectTypeDefinitions* definitions)
{
    return definitions && definitions->HasADCTypes();
}

// A size text as a number; 0 when it is none.
int64_t SizeValue(const QString& text)
{
    bool ok = false;
    const qint64 value = text.trimmed().toLongLong(&ok);
    return ok ? value : 0;
}

// A text whose conversion raises a std::exception counts as 0, so an unreadable date gets a place
// in the sort instead of ending it.
double DateValue(const QString& text)
{
    try {
        return Ext_StrToDateTimeLocal(text);
    } catch (const std::exception&) {
        return 0;
    }
}

} // namespace TDocumentManagerControllerDetail

using namespace TDocumentManagerControllerDetail;

TDocumentManagerController::TDocumentManagerController()
    : FSets(TW_Borlex::CreateRoot<TWClass_DocumentsOfObjects>())
{
}

TDocumentManagerController::~TDocumentManagerController() = default;

// Can be called again for another object. The former collection is replaced, so pointers and
// references to its sets must not be used afterwards.
void TDocumentManagerController::SetPrimaryParams(const QString& projectID, const QString& objectID,
                                                  TWClass_Database* database, const QString& displayName,
                                                  TADC_TreeEntryType linkLevel, bool readOnly)
{
    FPrimaryLinkObjType = linkLevel;
    FPrimaryNodeName = displayName;
    FDatabase = database;
    // Read once and kept for all later checks; without a database the folder structure does not
    // count as read-only.
    FFolderStructureReadOnly = database && database->DOCUMENTS_GetObjectTypeDefs().FolderStructureReadOnly;
    FSets = TW_Borlex::CreateRoot<TWClass_DocumentsOfObjects>();
    // The marks are plain pointers into the collection just replaced, so they have to go together
    // with it.
    FChangedSets.clear();
    AddDocumentsOfObject(projectID, objectID, linkLevel, readOnly);
}

// The collection holds the new set; the returned reference is good until HideEnclosedObjects or a
// new SetPrimaryParams removes it. The documents are not read here, the caller does that.
TWClass_DocumentsOfObject& TDocumentManagerController::AddDocumentsOfObject(const QString& projectID,
                                                                            const QString& objectID,
                                                                            TADC_TreeEntryType level, bool readOnly)
{
    auto* set = FSets->AddClassToCollection<TWClass_DocumentsOfObject>();
    set->PRJID = projectID;
    set->INVID = objectID;
    set->LinkType = level;
    set->READONLY = readOnly;
    set->DocOwner = this;
    return *set;
}

// Relies on SetPrimaryParams adding the primary set first and on HideEnclosedObjects leaving index
// 0 alone. Null before the first SetPrimaryParams.
TWClass_DocumentsOfObject* TDocumentManagerController::PrimarySet() const
{
    return FSets->Count() > 0 ? FSets->Set(0) : nullptr;
}

QString TDocumentManagerController::Caption() const
{
    return LocalizedString(TextDocumentManagement) + u" : "_s + FPrimaryNodeName;
}

// The database's own types decide first; the system's types matter only when the database has
// none, to tell whether there is something that could be registered.
TDocumentManagerStart TDocumentManagerController::StartFor(bool systemHasTypes, bool databaseHasTypes)
{
    if (databaseHasTypes)
        return dms_Work;
    return systemHasTypes ? dms_NoTypesInDatabase : dms_NoTypesAnywhere;
}

TDocumentManagerStart TDocumentManagerController::Start() const
{
    // Without a database or its physical counterpart the definitions are null, which counts as
    // having no types.
    const TPJO_Database* physical = FDatabase ? FDatabase->WDODatabase() : nullptr;
    return StartFor(ObjectTypesHaveDescriptions(SystemObjectTypeDefinitions()),
                    ObjectTypesHaveDescriptions(physical ? physical->DatabaseOTD() : nullptr));
}

void TDocumentManagerController::LoadPrimaryDocuments()
{
    TWClass_DocumentsOfObject* primary = PrimarySet();
    if (!FDatabase || !primary)
        return;
    const TProgressActionScope progress(TextLoadDocumentData, 2, false);
    // Comes before the read, so that a database without the document tables gets them first.
    FDatabase->DOCUMENTS_CheckOrCreateDatabaseTables(tddl_CheckOrCreate);
    ProgressAction_SetActionTxtInc(FPrimaryNodeName);
    FDatabase->DOCUMENTS_ReadDocumentsOfObject(*primary);
}

// Needs both the setting in the object type definitions and a database that is not opened
// read-only; without a database the answer is false.
bool TDocumentManagerController::CanRegisterDescriptions() const
{
    return FDatabase && FDatabase->DOCUMENTS_GetObjectTypeDefs().RegisterDocDesc && !FDatabase->OpensReadOnly();
}

bool TDocumentManagerController::CanEditAliases() const
{
    return FDatabase && FDatabase->DOCUMENTS_GetObjectTypeDefs().EditAliasNames && !FDatabase->OpensReadOnly();
}

// Without a FUsedInCommand callback no document counts as used.
bool TDocumentManagerController::DocumentUsedInMethod(int32_t documentID) const
{
    return FDatabase && FUsedInCommand && FUsedInCommand(FDatabase->DatabaseName(), documentID);
}

// inUse becomes true only when use by a command is the sole reason for the answer; ButtonStatus
// picks its text by it. A node with its own read-only mark is answered before the use is asked
// for, so inUse stays false there. For folders the global setting and the automatic nodes count as
// well.
bool TDocumentManagerController::IsStructureNodeReadOnly(const TWClass_DocumentStructureNode& node, bool& inUse) const
{
    inUse = false;
    if (node.IsReadOnly())
        return true;
    if (node.IsDocument()) {
        inUse = DocumentUsedInMethod(node.DocumentID());
        return inUse;
    }
    return node.IsFolder() && (FFolderStructureReadOnly || node.IsAutoNode);
}

// An automatic node is locked whatever its set. Without a set nothing else can lock it; with one,
// either the global setting or a configured tree for the set's link type does.
bool TDocumentManagerController::IsFolderStructureLocked(const TWClass_DocumentsOfObject* set,
                                                         const TWClass_DocumentStructureNode* node) const
{
    if (node && node->IsAutoNode)
        return true;
    if (!set)
        return false;
    if (FFolderStructureReadOnly)
        return true;
    return FDatabase && FDatabase->DOCUMENTS_GetConfigTree(set->LinkType) != nullptr;
}

// Starts from a result with the structure's defaults and switches on what the node allows.
// Read-only nodes, folders and documents each leave by their own return.
TDocumentManagerButtons TDocumentManagerController::ButtonStatus(const TWClass_DocumentStructureNode* node) const
{
    TDocumentManagerButtons buttons;
    const TWClass_DocumentItem* item = node && node->IsDocument() ? node->DocumentItem() : nullptr;
    bool inUse = false;
    // No node, or one that is neither folder nor document, is treated as read-only; the
    // short-circuit keeps IsStructureNodeReadOnly from being called with a null node.
    const bool readOnly = !node || !(node->IsFolder() || node->IsDocument()) || IsStructureNodeReadOnly(*node, inUse);
    if (readOnly) {
        // Saving a copy does not change the document, so it stays possible for a read-only one.
        buttons.SaveAs = item && !item->IsUAN();
        buttons.ReadOnlyShown = node != nullptr;
        buttons.ReadOnlyText = LocalizedString(TextReadOnly) + u" ("_s +
                               LocalizedString(inUse ? TextInUse : TextProtected) + u')';
        return buttons;
    }
    const TWClass_DocumentsOfObject* set = node->DocumentsOfObject();
    const bool locked = IsFolderStructureLocked(set, node);
    if (node->IsFolder()) {
        // A locked structure refuses new folders and deletion but still takes new documents. The
        // root folder cannot be deleted even when nothing is locked.
        buttons.NewFolder = !locked;
        buttons.NewDocument = true;
        buttons.Delete = !IsRootFolder(*node) && !locked;
        return buttons;
    }
    // Documents do not look at the configured tree: it fixes the folders, while the documents in
    // them can still be deleted or exchanged.
    buttons.Delete = buttons.Exchange = !FFolderStructureReadOnly && !node->IsAutoNode;
    buttons.ApplyVisible = true;
    // A document node can be without its item; the remaining switches depend on the item and stay
    // off.
    if (!item)
        return buttons;
    buttons.SaveAs = !item->IsUAN();
    if (FDatabase) {
        TADCAddObjectInfo info;
        FDatabase->DOCUMENTS_GetTypeInfo(item->ADC_TYPE(), info);
        const TPJO_Database* physical = FDatabase->WDODatabase();
        // The user right for the graphics module restricts graphic types only, and only where
        // there is a physical database to ask.
        const bool graphicAllowed =
            !IsGraphicType(*item) || !physical || !physical->USERRIGHTS_IsHiddenMethod(CWT_GrfMain);
        buttons.EditInProgram = info.EditDocument && !item->NoOLEEdit() && !item->IsUAN() && graphicAllowed;
    }
    return buttons;
}

TDocumentManagerInfo TDocumentManagerController::DocumentInfo(const TWClass_DocumentItem& item) const
{
    TDocumentManagerInfo info;
    // The stored name is resolved through the database when there is one; place, size and date
    // below all use this same name.
    const QString realName = FDatabase ? FDatabase->DOCUMENTS_GetDocumentFileName(item.GetStoredFileName())
                                       : item.GetStoredFileName();
    info.TypeName = item.GetDocumentTypeName();
    info.Place = LocalizedString(TextPlace) + u":  "_s + item.GetFileNameString(realName);
    info.Alias = LocalizedString(TextAlias) + u":  "_s + (item.IsUAN() ? u"-"_s : item.ADC_FILE());
    // -1 means that no size could be found: it is shown as "-" for items that are NULL or ADCL,
    // and as unknown for the others. The KB figure is the whole kilobytes plus one, so 300 bytes
    // show 1 KB and 1500 bytes show 2 KB.
    const int64_t size = item.GetSize(realName);
    if (size != -1)
        info.Size = LocalizedString(TextSize) + u":  "_s + QString::number(size) + u" Byte  ("_s +
                    QString::number(size / 1024 + 1) + u" KB)"_s;
    else if (item.IsNULL() || item.IsADCL())
        info.Size = LocalizedString(TextSize) + u":  -"_s;
    else
        info.Size = LocalizedString(TextSize) + u":  "_s + LocalizedString(TextUnknown);
    if (item.DataCompressed())
        info.Size += u" ("_s + LocalizedString(TextCompressed) + u')';
    info.Date = LocalizedString(TextLastModified) + u":  "_s + item.GetLastDateString(realName);
    if (!item.ADC_GUID().isEmpty())
        info.Guid = LocalizedStringColonBlank(TextGuid) + item.ADC_GUID();
    info.CanShow = item.DoShowWithExplorer();
    // The first matching kind gives the caption, so a graphic is captioned as such before the
    // other kinds are asked for.
    if (IsGraphicType(item))
        info.EditCaption = LocalizedString(TextEditGraphic);
    else if (item.IsRTF())
        info.EditCaption = LocalizedString(TextEditDocument);
    else if (item.IsVEZOMap())
        info.EditCaption = LocalizedString(TextMapsModule);
    else
        info.EditCaption = LocalizedString(TextStartLinkedProgram);
    return info;
}

// Empty for a node without a structure.
QString TDocumentManagerController::FinderID(const TWClass_DocumentStructureNode& node)
{
    const TWClass_DocumentStructure* structure = node.DocumentStructure();
    return structure ? structure->GetADCFinderID(&node) : QString();
}

TWClass_DocumentStructureNode* TDocumentManagerController::FindStartNode(const QString& finderID) const
{
    // Depth first, a node before its children. It is a std::function because the lambda has to
    // call itself.
    const std::function<TWClass_DocumentStructureNode*(TWClass_DocumentStructureNode*)> walk =
        [&](TWClass_DocumentStructureNode* node) -> TWClass_DocumentStructureNode* {
        if (!node)
            return nullptr;
        // A document without its item has no node in the tree, so it cannot be the start; its
        // children are not searched either.
        if (node->IsDocument() && !node->DocumentItem())
            return nullptr;
        // An empty ID matches the first node reached, which is the root of the first set that has
        // one.
        if (finderID.isEmpty() || FinderID(*node) == finderID)
            return node;
        for (qsizetype i = 0; i < node->ChildCount(); ++i)
            if (TWClass_DocumentStructureNode* found = walk(node->Child(i)))
                return found;
        return nullptr;
    };
    // The primary set comes first, so an ID found in several sets leads to the node in the primary
    // one.
    for (qsizetype i = 0; i < FSets->Count(); ++i) {
        const TWClass_DocumentsOfObject* set = FSets->Set(i);
        if (TWClass_DocumentStructureNode* found = walk(set ? set->DocumentStructure()->RootNode() : nullptr))
            return found;
    }
    return nullptr;
}

std::vector<TDocumentManagerRow> TDocumentManagerController::FolderRows(const TWClass_DocumentStructureNode& folder) const
{
    std::vector<TDocumentManagerRow> rows;
    for (qsizetype i = 0; i < folder.ChildCount(); ++i) {
        TWClass_DocumentStructureNode* child = folder.Child(i);
        if (!child)
            break;
        TDocumentManagerRow row;
        row.Node = child;
        row.Image = child->ClassImageIndex();
        if (child->IsDocument()) {
            const TWClass_DocumentItem* item = child->DocumentItem();
            // A node whose document is gone has no line, as it has no node in the tree.
            if (!item)
                continue;
            const QString realName = FDatabase ? FDatabase->DOCUMENTS_GetDocumentFileName(item->GetStoredFileName())
                                               : item->GetStoredFileName();
            row.Name = item->ADC_NAME();
            row.Type = item->GetDocumentTypeName();
            row.Size = item->GetSizeString(realName);
            row.Date = item->GetLastDateString(realName);
        } else {
            // Whatever is not a document is listed as a folder. Size and Date stay empty, and an
            // empty size counts as 0 when sorting.
            row.Name = child->NodeName();
            row.Type = LocalizedString(TextFolder);
        }
        rows.push_back(row);
    }
    return rows;
}

// Each column remembers its own direction. A column outside FAscending leaves both the rows and
// the directions as they were.
void TDocumentManagerController::SortRows(std::vector<TDocumentManagerRow>& rows, int column)
{
    if (column < 0 || column >= int(FAscending.size()))
        return;
    const bool ascending = FAscending[size_t(column)];
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // Names and types compare by the collator without regard to case. Sizes and dates are turned
    // from their shown texts back into numbers, since as text "100" would come before "20".
    const auto less = [&](const TDocumentManagerRow& a, const TDocumentManagerRow& b) {
        switch (column) {
        case 0:
            return collator.compare(a.Name, b.Name) < 0;
        case 1:
            return collator.compare(a.Type, b.Type) < 0;
        case 2:
            return SizeValue(a.Size) < SizeValue(b.Size);
        default:
            return DateValue(a.Date) < DateValue(b.Date);
        }
    };
    // Descending swaps the arguments rather than negating less: a negated less would be true for
    // equal rows, which std::stable_sort does not allow. Equal rows keep their former order in
    // both directions.
    std::stable_sort(rows.begin(), rows.end(), [&](const TDocumentManagerRow& a, const TDocumentManagerRow& b) {
        return ascending ? less(a, b) : less(b, a);
    });
    // Turned after the sort, so the next call for the same column sorts the other way round.
    FAscending[size_t(column)] = !ascending;
}

// Adds one set for each object linked to the parent, reads its documents and appends it to added
// with its tree node. Needs FDatabase, which ShowEnclosedObjects has checked. The answer is the
// number of links found, not of sets added: an abort at the third of 10 links leaves 2 sets and
// still answers 10.
int TDocumentManagerController::AddLinkedObjects(void* node, TWClass_DocumentsOfObject& parent,
                                                 TADC_TreeEntryType level, const TDocumentManagerSubParams& params,
                                                 const TAddOwnerNode& addNode,
                                                 std::vector<std::pair<void*, TWClass_DocumentsOfObject*>>& added)
{
    auto links = TW_Borlex::CreateRoot<TWClass_DocumentLinks>();
    // A parent at database level belongs to no single project, so the project ID is passed empty;
    // the location number is -1 for every parent but a location.
    const QString projectID = parent.LinkType == AdcTet_Database ? QString() : parent.PRJID;
    const int32_t locationNumber = parent.LinkType == AdcTet_Location ? parent.GetLOCID() : -1;
    if (params.AllObjects)
        FDatabase->DOCUMENTS_GetAllDocumentsList(parent.LinkType, projectID, *links, parent.READONLY, locationNumber);
    else
        FDatabase->DOCUMENTS_GetChildDocumentsList(parent.LinkType, projectID, *links, parent.READONLY,
                                                   locationNumber);
    const int count = int(links->Count());
    ProgressAction_SetMax(count + 1);
    for (qsizetype i = 0; i < links->Count(); ++i) {
        const TWClass_DocumentLink* link = links->Link(i);
        if (!link)
            continue;
        ProgressAction_SetActionTxtInc(link->ADC_NAME());
        // Asked before the set is created, so an abort leaves no set behind without its documents;
        // those added before it stay.
        if (UserAbortRequested())
            break;
        TWClass_DocumentsOfObject& set = AddDocumentsOfObject(link->ADC_PRJID(), link->ADC_INVID(), level,
                                                              link->ADC_READONLY());
        FDatabase->DOCUMENTS_ReadDocumentsOfObject(set);
        // Without a callback the node is null, but the set is still passed on for the next level.
        added.emplace_back(addNode ? addNode(node, set, link->ADC_NAME()) : nullptr, &set);
    }
    return count;
}

// Goes down from database to project to location to InvId, starting at the level of the primary
// object. Answers the sum of the links found, 0 without a database or a primary set.
int TDocumentManagerController::ShowEnclosedObjects(const TDocumentManagerSubParams& params, void* rootNode,
                                                    const TAddOwnerNode& addNode)
{
    TWClass_DocumentsOfObject* primary = PrimarySet();
    if (!FDatabase || !primary)
        return 0;
    const TProgressActionScope progress(TextShowEnclosedObjects, 2, true);
    int counter = 0;
    // Each level's owners, then, where chosen, those enclosed in them.
    std::vector<std::pair<void*, TWClass_DocumentsOfObject*>> level{{rootNode, primary}};
    // Runs one step for all sets of the current level. The sets found become the next level only
    // if wanted; otherwise the level is emptied and the deeper steps are skipped. From a database
    // with Objects set and MeasuringPoints not, projects and locations are added but nothing below
    // the locations.
    const auto descend = [&](TADC_TreeEntryType from, TADC_TreeEntryType to, bool wanted) {
        std::vector<std::pair<void*, TWClass_DocumentsOfObject*>> next;
        for (const auto& [node, set] : level) {
            if (UserAbortRequested())
                break;
            // A location set with location number -1 has nothing to look up below it and is passed
            // over.
            if (set->LinkType != from || (to == AdcTet_InvId && set->GetLOCID() == -1))
                continue;
            counter += AddLinkedObjects(node, *set, to, params, addNode, next);
        }
        level = wanted ? std::move(next) : decltype(level){};
    };
    if (FPrimaryLinkObjType == AdcTet_Database)
        descend(AdcTet_Database, AdcTet_Project, params.Objects);
    // The range checks rely on the enumeration running from database over project to location. A
    // project as primary object skips the first step and starts here with itself as the only set
    // of the level.
    if (FPrimaryLinkObjType <= AdcTet_Project && FPrimaryLinkObjType >= AdcTet_Database && !level.empty())
        descend(AdcTet_Project, AdcTet_Location, params.MeasuringPoints);
    // The last step; nothing lies below it, so its sets are not kept for another one.
    if (FPrimaryLinkObjType <= AdcTet_Location && FPrimaryLinkObjType >= AdcTet_Database && !level.empty())
        descend(AdcTet_Location, AdcTet_InvId, false);
    return counter;
}

// Removes from the end, so the primary set at index 0 stays. Changes in the removed sets that were
// not saved are dropped with them.
void TDocumentManagerController::HideEnclosedObjects()
{
    while (FSets->Count() > 1) {
        TWClass_DocumentsOfObject* set = FSets->Set(FSets->Count() - 1);
        // The mark goes before the set is freed, or FChangedSets would keep a pointer to a freed
        // set.
        std::erase(FChangedSets, set);
        FSets->FreeCollectionItem(set);
    }
}

void TDocumentManagerController::MarkStructureChanged(const TWClass_DocumentsOfObject& set)
{
    // A set is entered once, however many moves touch it.
    if (std::find(FChangedSets.begin(), FChangedSets.end(), &set) == FChangedSets.end())
        FChangedSets.push_back(&set);
}

bool TDocumentManagerController::StructureChanged() const
{
    return !FChangedSets.empty();
}

// Has to run inside a transaction that the caller provides. It leaves the marks in place, because
// the transaction can still fail; the caller passes the answer to StructureChangesWritten once it
// has gone through.
std::vector<const TWClass_DocumentsOfObject*> TDocumentManagerController::WriteStructureChanges()
{
    std::vector<const TWClass_DocumentsOfObject*> written;
    if (!FDatabase || FChangedSets.empty())
        return written;
    const TProgressActionScope progress(TextDocumentManagement, int32_t(FSets->Count() + 1), false);
    // Goes through the collection rather than the marks, so the sets are written in the order they
    // are shown, the primary one first.
    for (qsizetype i = 0; i < FSets->Count(); ++i) {
        TWClass_DocumentsOfObject* set = FSets->Set(i);
        ProgressAction_SetActionTxtInc(LocalizedString(TextSave));
        if (!set || std::find(FChangedSets.begin(), FChangedSets.end(), set) == FChangedSets.end())
            continue;
        FDatabase->DOCUMENTS_HandleStructure(tecmd_update, *set);
        written.push_back(set);
    }
    return written;
}

void TDocumentManagerController::StructureChangesWritten(
    const std::vector<const TWClass_DocumentsOfObject*>& written,
    const std::function<void(const TWClass_DocumentsOfObject& changed)>& changed)
{
    for (const TWClass_DocumentsOfObject* set : written) {
        // The mark is cleared before the callback, so StructureChanged called from there no longer
        // counts this set.
        std::erase(FChangedSets, set);
        if (changed)
            changed(*set);
    }
}

bool TDocumentManagerController::SaveStructureChanges(
    const std::function<void(const TWClass_DocumentsOfObject& changed)>& changed)
{
    if (!FDatabase || FChangedSets.empty())
        return false;
    std::vector<const TWClass_DocumentsOfObject*> written;
    // When this raises, the lines below are not reached: the marks stay and the changes can be
    // saved again.
    FDatabase->WDODatabase()->WDO_RunInTransaction([&] { written = WriteStructureChanges(); });
    StructureChangesWritten(written, changed);
    return !written.empty();
}

// A node sits in its parent's collection of children, so the parent node is two steps up. At the
// root the cast finds no node and the answer is null.
TWClass_DocumentStructureNode* TDocumentManagerController::ParentNode(const TWClass_DocumentStructureNode& node)
{
    TW_Borlex* siblings = node.ParentBorlex();
    return siblings ? dynamic_cast<TWClass_DocumentStructureNode*>(siblings->ParentBorlex()) : nullptr;
}

// Decides only, without changing anything; MoveNode does not repeat these checks and expects them
// to have passed.
bool TDocumentManagerController::CanDropOn(const TWClass_DocumentStructureNode* source,
                                           const TWClass_DocumentStructureNode* target) const
{
    if (FFolderStructureReadOnly || !source || !target || source == target)
        return false;
    // Holds for the target as well as the source: nothing can be dropped on an automatic node, a
    // protected one or a document in use.
    const auto movable = [this](const TWClass_DocumentStructureNode& node) {
        bool inUse = false;
        return (node.IsFolder() || node.IsDocument()) && node.DocumentsOfObject() && !node.IsAutoNode &&
               !IsStructureNodeReadOnly(node, inUse);
    };
    if (!movable(*source) || !movable(*target))
        return false;
    // A root has no parent node and cannot be moved.
    TWClass_DocumentStructureNode* parent = ParentNode(*source);
    if (!parent)
        return false;
    const TWClass_DocumentsOfObject* sourceSet = source->DocumentsOfObject();
    const TWClass_DocumentsOfObject* targetSet = target->DocumentsOfObject();
    // A lock on either side stops folders only; documents can still be moved within or between
    // configured trees.
    if (source->IsFolder() && IsFolderStructureLocked(sourceSet, source))
        return false;
    if (source->IsFolder() && IsFolderStructureLocked(targetSet, target))
        return false;
    // Nodes of different sets cannot lie below one another, so the checks that follow are needed
    // only within one set.
    if (sourceSet != targetSet)
        return true;
    // Dropping on a folder puts the node first in it, so for the node that is already first
    // nothing would change.
    if (parent == target && target->ChildCount() > 0 && target->Child(0) == source)
        return false;
    // Never into the folder itself or below it.
    for (const TWClass_DocumentStructureNode* node = target; node; node = ParentNode(*node))
        if (node == source)
            return false;
    return true;
}

// Dropping on a folder moves the node into it, dropping on a document moves it before that
// document. The source must have a parent, as CanDropOn demands. Answers the IDs of the documents
// moved: the source's own, or those below a folder.
QList<int32_t> TDocumentManagerController::MoveNode(TWClass_DocumentStructureNode& source,
                                                    TWClass_DocumentStructureNode& target)
{
    QList<int32_t> ids;
    TWClass_DocumentsOfObject* sourceSet = source.DocumentsOfObject();
    TWClass_DocumentsOfObject* targetSet = target.DocumentsOfObject();
    // Collected before the move, while the source still belongs to the structure that is asked.
    if (TWClass_DocumentStructure* structure = sourceSet ? sourceSet->DocumentStructure() : nullptr) {
        std::vector<int32_t> found;
        if (source.IsDocument())
            found.push_back(source.DocumentID());
        else
            structure->GetChildDocuments(&source, found);
        for (int32_t id : found)
            ids.append(id);
    }
    TW_Borlex* from = source.ParentBorlex();
    TWClass_DocumentStructureNode* parent = ParentNode(source);
    if (target.IsFolder()) {
        TW_Borlex* into = target.ChildNodes();
        if (parent == &target) {
            from->MoveItem(from->IndexOf(&source), 0);
        } else {
            into->MoveCollectionItemFrom(from, &source);
        }
        // Both collections are renumbered, because the old one has lost a node and the new one has
        // gained one; within one folder they are the same collection.
        from->SetSortIDsByOrder();
        into->SetSortIDsByOrder();
    } else {
        TW_Borlex* into = target.ParentBorlex();
        if (into != from)
            into->MoveCollectionItemFrom(from, &source);
        // Before the target: the target moves up by one when the source was taken from before it.
        const qsizetype current = into->IndexOf(&source);
        // Looked up after the source has joined the collection, so both positions refer to the
        // same list.
        const qsizetype before = into->IndexOf(&target);
        // With A B C D, moving A before D gives current 0 and before 3, so A goes to 2: B C A D.
        // Moving D before B goes from 3 to 1 without the correction: A D B C.
        into->MoveItem(current, current < before ? before - 1 : before);
        from->SetSortIDsByOrder();
        into->SetSortIDsByOrder();
    }
    // Both sets need writing after a move between them; for a move within one set the second mark
    // adds nothing.
    if (sourceSet)
        MarkStructureChanged(*sourceSet);
    if (targetSet)
        MarkStructureChanged(*targetSet);
    return ids;
}
