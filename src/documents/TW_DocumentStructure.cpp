/*
 * Builds, searches, sorts, stores and reloads a tree of folders and documents that hangs from one
 * root node. Most searches and bulk changes go through Walk, whose visitor decides for each node
 * whether its children are visited too. Paths come in two forms: the full folder name built by
 * climbing from a node to the root, and the shorter list form of CreateFolderList, to which
 * GetFolderDocuments reduces its search path. Around a store, BeforeTGStore and AfterTGStore must
 * run as a pair, because in between the root property holds a pruned copy while FSavedRoot owns
 * the real tree.
 */
#include "documents/TW_DocumentStructure.h"

#include "documents/TADCAliasNames.h"
#include "documents/TW_DocumentItem.h"
#include "documents/TW_DocumentItems.h"
#include "documents/TW_DocumentLinksChangeInfo.h"
#include "documents/TW_DocumentStructureNode.h"
#include "documents/TW_DocumentStructureNodes.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TBorlexStream.h"
#include "foundation/model/TW_LegacyHandOver.h"
#include "foundation/model/TW_StringList.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Numbers.h"
#include "foundation/text/Ext_Strings.h"

#include <QCollator>

#include <algorithm>
#include <functional>

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_DocumentStructure, TW_Borlex)

namespace TWDocumentStructureDetail {

// Depth-first walk: the node, then each child's subtree.
void Walk(TWClass_DocumentStructureNode* node,
          const std::function<bool(TWClass_DocumentStructureNode*)>& visit)
{
    // A visitor that returns false cuts off this node's subtree only; the walk goes on with its
    // siblings. The visit comes before the child count is read, so a visitor may reorder the
    // children of the node it is given.
    if (!node || !visit(node))
        return;
    for (qsizetype i = 0, n = node->ChildCount(); i < n; ++i)
        Walk(node->Child(i), visit);
}

// The part indexes of a removal list; empty when the list is no valid id list.
QList<int> RemovalIndexes(const QString& list)
{
    QList<int> indexes;
    for (const QString& part : list.split(u',', Qt::SkipEmptyParts)) {
        qint64 value = 0;
        // One bad part voids the whole list: "0, 2" gives 0 and 2, but "0,x" gives nothing, so no
        // folder is removed rather than a wrong one.
        if (!Ext_TryStrToInt64(part.trimmed(), value) || value < 0 || value > INT32_MAX)
            return {};
        indexes.append(static_cast<int>(value));
    }
    return indexes;
}

QString RemovalListOf(const TADCAliasName& alias, TADC_TreeEntryType linkLevel)
{
    QString list;
    switch (linkLevel) {
    case AdcTet_Database:
        list = alias.RemoveFoldersD;
        break;
    case AdcTet_Project:
        list = alias.RemoveFoldersP;
        break;
    case AdcTet_Location:
        list = alias.RemoveFoldersO;
        break;
    case AdcTet_InvId:
        list = alias.RemoveFoldersM;
        break;
    default:
        break;
    }
    // An empty list for the level falls back to the general list, as do levels without a list of
    // their own. Leaving a level's list empty therefore does not mean that nothing is removed
    // there.
    return list.isEmpty() ? alias.RemoveFolders : list;
}

} // namespace TWDocumentStructureDetail

using namespace TWDocumentStructureDetail;

const TSTMIdf& TWClass_DocumentStructure::StreamIdentifier()
{
    static const TSTMIdf identifier = TSTMIdf::Make(u"Borlex-ADCSTRUC"_s, 2, 0);
    return identifier;
}

TWClass_DocumentStructure::TWClass_DocumentStructure() = default;
TWClass_DocumentStructure::~TWClass_DocumentStructure() = default;

void TWClass_DocumentStructure::InitProperties()
{
    TW_Borlex::InitProperties();
    InitBorlexClass<TWClass_DocumentStructureNode>(PropRootNode);
}

void TWClass_DocumentStructure::InitRuntimeFields()
{
    TW_Borlex::InitRuntimeFields();
    NewDocTree = true;
    DocTreeChanged = false;
    DocNameChanged = false;
}

void TWClass_DocumentStructure::CheckPropertyValues()
{
    TW_Borlex::CheckPropertyValues();
    if (TWClass_DocumentStructureNode* root = RootNode()) {
        root->SetNodeType(AdcTet_Folder);
        // The name read from the stream is overwritten, so full folder names and finder ids begin
        // with the text of the current language, not of the language in which the tree was stored.
        root->SetNodeName(LocalizedString(2857));
    }
}

void TWClass_DocumentStructure::BeforeTGStore()
{
    TW_Borlex::BeforeTGStore();
    const TWClass_DocumentStructureNode* root = RootNode();
    // With a root already saved, a second call must not swap again: it would put the pruned copy
    // into FSavedRoot and destroy the real tree held there.
    if (!root || FSavedRoot)
        return;
    std::unique_ptr<TW_Borlex> copy = root->CreateCopy();
    // The pruning works on the copy and reads IsAutoNode there, a run-time field that
    // TWClass_DocumentStructureNode::AssignRuntime carries over.
    static_cast<TWClass_DocumentStructureNode*>(copy.get())->RemoveAutoFolders();
    // The real tree is moved out, not rebuilt, so pointers to its nodes stay valid across the
    // store. The property must be vacated before the copy takes its place.
    FSavedRoot = DeleteChildObject(PropRootNode);
    SetObject(PropRootNode, std::move(copy));
}

void TWClass_DocumentStructure::AfterTGStore()
{
    if (FSavedRoot) {
        // The pruned copy goes first, so that the property is free when the real root returns. If
        // BeforeTGStore saved nothing, the current root is left alone.
        FreeObject(PropRootNode);
        ReInsertObject(std::move(FSavedRoot));
    }
    TW_Borlex::AfterTGStore();
}

TSTMIdf TWClass_DocumentStructure::GetStmIdf(int16_t& oldStreamClassId) const
{
    oldStreamClassId = OldStreamClassId;
    return StreamIdentifier();
}

void TWClass_DocumentStructure::LoadBorlexClassFromStream(TBorlexStream& stream)
{
    // The version has to be read first, since it decides which reader gets the rest of the stream.
    // The legacy reader fills this same object, hence the return without the base class's load.
    const TSTMVersion version = stream.CheckStream(StreamIdentifier());
    if (TW_LegacyHandOver::IsLegacy(StreamIdentifier().STM_ID, version)) {
        TW_LegacyHandOver::Load(StreamIdentifier().STM_ID, version, stream, *this);
        return;
    }
    TW_Borlex::LoadBorlexClassFromStream(stream);
}

void TWClass_DocumentStructure::ChangeInternalDocumentLinks(const TW_Borlex& changeInfo)
{
    const auto* info = dynamic_cast<const TWClass_DocumentLinksChangeInfo*>(&changeInfo);
    const TWClass_StringList* map = info ? info->ADCIDMap() : nullptr;
    if (!map)
        return;
    Walk(RootNode(), [map](TWClass_DocumentStructureNode* node) {
        if (node->IsDocument()) {
            // A document node carries its id as its name, so the name is the key into the map.
            // Each node is looked up once: with the lines "5=7" and "7=9", a node named "5"
            // becomes "7" and not "9". Ids missing from the map stay as they are.
            const QString newID = map->GetValue(node->NodeName());
            if (!newID.isEmpty())
                node->SetNodeName(newID);
        }
        return true;
    });
}

TWClass_DocumentStructureNode* TWClass_DocumentStructure::RootNode() const
{
    return ChildAs<TWClass_DocumentStructureNode>(PropRootNode);
}

void TWClass_DocumentStructure::ResetStructure()
{
    // Frees the whole old tree, so node pointers taken before this call are dangling afterwards.
    // The new root gets its folder type and name from CheckPropertyValues, which therefore has to
    // come last.
    FreeObject(PropRootNode);
    SetObject(PropRootNode, TW_Borlex::CreateRoot<TWClass_DocumentStructureNode>());
    CheckPropertyValues();
}

TWClass_DocumentStructureNode* TWClass_DocumentStructure::AddFolder(TWClass_DocumentStructureNode* parent,
                                                                    const QString& name)
{
    return AddNode(parent, AdcTet_Folder, name);
}

TWClass_DocumentStructureNode* TWClass_DocumentStructure::AddNode(TWClass_DocumentStructureNode* parent,
                                                                  TADC_TreeEntryType type, const QString& name)
{
    // The parent is used unchecked: it must not be null and must have its list of child nodes.
    // Names are not compared with those of the siblings, so duplicates are possible; AddPath looks
    // for an existing folder first.
    TWClass_DocumentStructureNode* node = parent->ChildNodes()->AddNode();
    node->SetNodeType(type);
    node->SetNodeName(name);
    return node;
}

TWClass_DocumentStructureNode* TWClass_DocumentStructure::AddDocument(TWClass_DocumentStructureNode* parent,
                                                                      int32_t documentID)
{
    TWClass_DocumentStructureNode* node = parent->ChildNodes()->AddNode();
    node->SetNodeType(AdcTet_Document);
    node->SetDocumentID(documentID);
    return node;
}

TWClass_DocumentStructureNode* TWClass_DocumentStructure::AddPath(const QString& path,
                                                                  TADC_TreeEntryType linkLevel,
                                                                  bool asAutomatic,
                                                                  const TADCAliasNames* aliases)
{
    QStringList parts;
    // Empty and blank parts are dropped before the parts are numbered, so doubled or leading
    // backslashes do not shift the indexes of the removal list.
    for (const QString& part : path.split(u'\\'))
        if (const QString trimmed = part.trimmed(); !trimmed.isEmpty())
            parts.append(trimmed);
    if (parts.isEmpty())
        return nullptr;
    QList<int> removed;
    if (aliases) {
        // The alias is looked up by the first part as written, with its "$" signs still on; they
        // are stripped later, when the folder name is formed.
        if (const TADCAliasName* alias = aliases->GetAlias(parts.first()))
            removed = RemovalIndexes(RemovalListOf(*alias, linkLevel));
    }
    TWClass_DocumentStructureNode* current = RootNode();
    bool taken = false;
    for (int i = 0; i < parts.size(); ++i) {
        // For "$A$\B\C" with the removal list "0,2", parts 0 and 2 are skipped and just the folder
        // "B" is made below the root. A skipped part leaves current unchanged, so the next part
        // lands one level higher.
        if (removed.contains(i))
            continue;
        QString name = parts[i];
        if (name.startsWith(u'$'))
            name.remove(0, 1);
        if (name.endsWith(u'$'))
            name.chop(1);
        TWClass_DocumentStructureNode* folder = current->FindChildFolder(name);
        if (!folder) {
            folder = AddFolder(current, name);
            // The flag is set on new folders alone: a folder the user made stays a stored one even
            // when an automatic path runs through it.
            folder->IsAutoNode = asAutomatic;
        }
        current = folder;
        taken = true;
    }
    // With every part removed, current is still the root; null tells the caller that no folder was
    // taken.
    return taken ? current : nullptr;
}

TWClass_DocumentStructureNode* TWClass_DocumentStructure::FindFolder(const QString& name) const
{
    TWClass_DocumentStructureNode* found = nullptr;
    Walk(RootNode(), [&](TWClass_DocumentStructureNode* node) {
        if (node->IsFolder() && node->NodeName().compare(name, Qt::CaseInsensitive) == 0) {
            found = node;
            return false;
        }
        return true;
    });
    return found;
}

TWClass_DocumentStructureNode* TWClass_DocumentStructure::FindDocument(int32_t documentID) const
{
    TWClass_DocumentStructureNode* found = nullptr;
    Walk(RootNode(), [&](TWClass_DocumentStructureNode* node) {
        // The walk goes on after a match, so the last one wins. DocumentID gives 0 for a name that
        // is no number, so a search for 0 can find such a node.
        if (node->IsDocument() && node->DocumentID() == documentID)
            found = node;
        return true;
    });
    return found;
}

TWClass_DocumentStructureNode* TWClass_DocumentStructure::FindLevel(int32_t position) const
{
    TWClass_DocumentStructureNode* found = nullptr;
    int32_t counter = 0;
    Walk(RootNode(), [&](TWClass_DocumentStructureNode* node) {
        // Returning false does not end the walk, so nodes visited after the hit have to be turned
        // away here. For a root with folder A, holding document D, and folder B, the positions are
        // root 0, A 1, D 2 and B 3.
        if (found)
            return false;
        if (counter++ == position)
            found = node;
        return true;
    });
    return found;
}

void TWClass_DocumentStructure::GetChildDocuments(const TWClass_DocumentStructureNode* node,
                                                  std::vector<int32_t>& ids) const
{
    // The walk includes the starting node, so a document node yields its own id. The list is not
    // cleared first, and null adds nothing.
    Walk(const_cast<TWClass_DocumentStructureNode*>(node), [&](TWClass_DocumentStructureNode* each) {
        if (each->IsDocument())
            ids.push_back(each->DocumentID());
        return true;
    });
}

void TWClass_DocumentStructure::CreateFolderList(
    const TWClass_DocumentStructureNode* node,
    std::vector<std::pair<QString, TWClass_DocumentStructureNode*>>& list) const
{
    const std::function<void(TWClass_DocumentStructureNode*, const QString&)> add =
        [&](TWClass_DocumentStructureNode* folder, const QString& parentPath) {
            if (!folder || !folder->IsFolder())
                return;
            // From the root this gives "\Documents", then "\Documents\Pictures": one leading
            // backslash and none at the end, unlike a full folder name. GetFolderDocuments relies
            // on this form.
            const QString path = parentPath + u'\\' + folder->NodeName();
            list.emplace_back(path, folder);
            for (qsizetype i = 0, n = folder->ChildCount(); i < n; ++i)
                add(folder->Child(i), path);
        };
    add(const_cast<TWClass_DocumentStructureNode*>(node), QString());
}

QString TWClass_DocumentStructure::GetFullFolderName(const TWClass_DocumentStructureNode* node) const
{
    if (!node || !node->IsFolder())
        return QString();
    QStringList names;
    const TW_Borlex* at = node;
    const TWClass_DocumentStructureNode* root = RootNode();
    while (at) {
        // The climb also passes the lists that lie between the nodes; the cast skips them, so they
        // add no name.
        if (const auto* folder = dynamic_cast<const TWClass_DocumentStructureNode*>(at)) {
            names.prepend(folder->NodeName());
            if (folder == root)
                return u"\\\\"_s + names.join(u'\\') + u'\\';
        }
        at = at->ParentBorlex();
    }
    // The top was reached without meeting this tree's root, so the node belongs elsewhere and the
    // names collected are dropped.
    return QString();
}

QString TWClass_DocumentStructure::GetADCFinderID(const TWClass_DocumentStructureNode* node) const
{
    if (!node)
        return QString();
    if (node->IsFolder())
        return GetFullFolderName(node);
    if (node->IsDocument())
        return u"@doc"_s + node->NodeName();
    return QString();
}

bool TWClass_DocumentStructure::GetFolderDocuments(const QString& searchPath, TWClass_DocumentItems* target,
                                                   bool wildcards) const
{
    if (searchPath.size() <= 2 || !searchPath.startsWith(u"\\\\"_s))
        return false;
    // Dropping one backslash gives the form of CreateFolderList. "\\Documents\Pictures\a.txt"
    // splits into the folder "\Documents\Pictures" and the pattern "a.txt"; with a backslash at
    // the end the whole path is the folder.
    const QString rest = searchPath.mid(1);
    QString folderPath;
    QString pattern;
    bool wholeFolder = false;
    bool result = false;
    if (rest.endsWith(u'\\')) {
        wholeFolder = true;
        folderPath = rest;
        while (folderPath.endsWith(u'\\'))
            folderPath.chop(1);
        result = true;
    } else {
        const qsizetype last = rest.lastIndexOf(u'\\');
        if (last < 0)
            return false;
        pattern = rest.mid(last + 1);
        folderPath = rest.left(last);
        result = wildcards && (pattern.contains(u'*') || pattern.contains(u'?'));
    }
    std::vector<std::pair<QString, TWClass_DocumentStructureNode*>> folders;
    CreateFolderList(RootNode(), folders);
    const auto match = std::find_if(folders.begin(), folders.end(), [&](const auto& entry) {
        return entry.first.compare(folderPath, Qt::CaseInsensitive) == 0;
    });
    if (match == folders.end())
        return result;
    // This must be settled before the loop, because without a target the loop reuses result to
    // tell whether the name was found.
    const bool wildcardPattern = !wholeFolder && result;
    const TWClass_DocumentStructureNode* folder = match->second;
    // Direct children only: documents in subfolders are not searched. A document node whose item
    // cannot be found is passed over.
    for (qsizetype i = 0, n = folder->ChildCount(); i < n; ++i) {
        const TWClass_DocumentStructureNode* child = folder->Child(i);
        const TWClass_DocumentItem* item = child && child->IsDocument() ? child->DocumentItem() : nullptr;
        if (!item)
            continue;
        const QString name = item->ADC_NAME();
        if (!target) {
            result = name.compare(pattern, Qt::CaseInsensitive) == 0;
            if (result)
                break;
            continue;
        }
        if (wholeFolder || (wildcardPattern && Ext_MatchesWildcard(name, pattern, false))) {
            target->AddClassCopyToCollection(item);
        } else if (!wildcardPattern && name.compare(pattern, Qt::CaseInsensitive) == 0) {
            target->AddClassCopyToCollection(item);
            // A plain name copies just the first match, while a pattern or a whole folder goes
            // through all children.
            break;
        }
    }
    return result;
}

void TWClass_DocumentStructure::SortChilds(TWClass_DocumentStructureNode* parent)
{
    TWClass_DocumentStructureNodes* children = parent ? parent->ChildNodes() : nullptr;
    if (!children || children->Count() < 2)
        return;
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::vector<std::pair<QString, TWClass_DocumentStructureNode*>> keys;
    for (qsizetype i = 0; i < children->Count(); ++i) {
        TWClass_DocumentStructureNode* child = children->Node(i);
        if (!child)
            continue;
        // The keys are built once up front, since each one costs a climb to the root or a document
        // lookup that the comparison would otherwise repeat.
        keys.emplace_back(child->IsFolder() ? u'/' + GetFullFolderName(child) : child->DocumentName(), child);
    }
    std::stable_sort(keys.begin(), keys.end(),
                     [&](const auto& a, const auto& b) { return collator.compare(a.first, b.first) < 0; });
    // The positions, counted from 1, must be written before SortUp is called on the list. The
    // stable sort leaves children with equal keys in their former order.
    for (size_t i = 0; i < keys.size(); ++i)
        keys[i].second->SortID = static_cast<int32_t>(i + 1);
    children->SortUp(false);
}

void TWClass_DocumentStructure::SortStructure()
{
    Walk(RootNode(), [this](TWClass_DocumentStructureNode* node) {
        // A node's children are sorted before the walk steps into them, so the descent reads the
        // list in its final order.
        SortChilds(node);
        return true;
    });
}
