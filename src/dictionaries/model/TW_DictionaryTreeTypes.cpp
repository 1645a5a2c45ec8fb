// The code tree and the code types of a dictionary.
#include "dictionaries/model/TW_Dictionary.h"
#include "dictionaries/model/TW_DictionaryCode.h"
#include "dictionaries/model/TW_DictionaryCodeTypes.h"
#include "dictionaries/model/TW_DictionaryCodes.h"
#include "dictionaries/model/TW_DictionaryDescription.h"
#include "dictionaries/model/TW_DictionaryTree.h"
#include "dictionaries/model/TW_DictionaryTreeNode.h"
#include "dictionaries/model/TW_DictionaryTreeNodes.h"
#include "dictionaries/model/TW_DictionaryTypeParam.h"
#include "dictionaries/model/TW_DictionaryTypeParams.h"
#include "dictionaries/translation/TW_TranslationTypes.h"
#include "foundation/model/TDictionaryQueryRestriction.h"
#include "foundation/model/TW_BorlexTree.h"
#include "foundation/model/TW_BorlexTreeNode.h"
#include "foundation/model/TW_BorlexTreeNodes.h"
#include "foundation/model/TW_IDList.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/resources/TW_UserLanguage.h"
#include "foundation/text/TBorlexStringList.h"

#include <algorithm>
#include <functional>

using namespace Qt::StringLiterals;

namespace TWDictionaryTreeTypesDetail {

// Calls visit for the node and every node below it, depth-first, each before its children; stops
// when visit answers true and returns that.
bool Walk(const TWClass_DictionaryTreeNode* node,
          const std::function<bool(const TWClass_DictionaryTreeNode*)>& visit)
{
    // The node must not be null, as the visitors here use it without a check. Visiting it first is
    // what makes a parent win over its descendants in the searches that stop at the first match.
    if (visit(node))
        return true;
    const TWClass_DictionaryTreeNodes* children = node->ChildNodes();
    for (qsizetype i = 0; i < children->Count(); ++i) {
        if (Walk(children->Node(i), visit))
            return true;
    }
    return false;
}

// Compares addresses, not code texts: two code objects with the same text count as different.
bool Holds(const std::vector<TWClass_DictionaryCode*>& codes, const TWClass_DictionaryCode* code)
{
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

} // namespace TWDictionaryTreeTypesDetail

// A root alone does not count as a tree, so a dictionary with only its root node answers false.
bool TWClass_Dictionary::TREE_HasTree() const
{
    const TWClass_DictionaryTreeNode* root = DictionaryTree()->RootNode();
    return root && root->ChildNodes()->Count() > 0;
}

// Appends to nodeCodes without clearing it, in tree order and including startNode itself if it is
// a code node. A code that stands at two nodes is added twice, and nodes whose code the dictionary
// does not find are left out.
void TWClass_Dictionary::TREE_GetTreeNodeCodes(const TWClass_DictionaryTreeNode* startNode,
                                               std::vector<TWClass_DictionaryCode*>& nodeCodes) const
{
    if (!startNode)
        return;
    TWDictionaryTreeTypesDetail::Walk(startNode, [&](const TWClass_DictionaryTreeNode* node) {
        if (TWClass_DictionaryCode* code = TREE_GetTreeNodeCode(node))
            nodeCodes.push_back(code);
        // Never stops the walk, so the whole subtree is collected.
        return false;
    });
}

void TWClass_Dictionary::TREE_GetTreeNodeCodes(const TW_Borlex* startNode,
                                               std::vector<TW_Borlex*>& codes) const
{
    std::vector<TWClass_DictionaryCode*> nodeCodes;
    // A startNode of another type becomes null in the cast, and then codes stays unchanged.
    TREE_GetTreeNodeCodes(dynamic_cast<const TWClass_DictionaryTreeNode*>(startNode), nodeCodes);
    codes.insert(codes.end(), nodeCodes.begin(), nodeCodes.end());
}

// Evaluates a tab-separated text whose first non-empty part is the operator and whose other parts
// are keys of class nodes. "U" (upper case) unites the codes below those nodes, and any other
// operator intersects them. With A holding 1, 2, 3 and B holding 2, 3, 4, "U", "A", "B" adds 1, 2,
// 3, 4, while "I", "A", "B" adds 2, 3. The results are appended to codes.
void TWClass_Dictionary::TREE_GetCodesForClassData(const QString& classData,
                                                   std::vector<TWClass_DictionaryCode*>& codes) const
{
    QStringList parts;
    for (const QString& part : classData.split(u'\t')) {
        // Blank parts go before the operator is read, so a leading tab does not produce an empty
        // operator.
        const QString trimmed = part.trimmed();
        if (!trimmed.isEmpty())
            parts.append(trimmed);
    }
    // An operator without a key selects nothing.
    if (parts.size() < 2)
        return;
    const bool unionMode = parts.first() == u"U"_s;
    std::vector<std::vector<TWClass_DictionaryCode*>> lists;
    for (qsizetype i = 1; i < parts.size(); ++i) {
        // A key without a class node adds no list, so it does not narrow an intersection. A class
        // node that has no codes does add an empty list, which leaves an intersection with no
        // results.
        if (const TWClass_DictionaryTreeNode* node =
                DictionaryTree()->GetTreeClassEntryByClassData(parts.at(i))) {
            lists.emplace_back();
            TREE_GetTreeNodeCodes(node, lists.back());
        }
    }
    using TWDictionaryTreeTypesDetail::Holds;
    for (size_t l = 0; l < lists.size(); ++l) {
        for (TWClass_DictionaryCode* code : lists[l]) {
            // Skips codes already taken from an earlier list and also those the caller had in
            // codes before the call.
            if (Holds(codes, code))
                continue;
            bool take = true;
            if (!unionMode) {
                // The code's own list is passed over, and the loop ends at the first other list
                // that lacks the code. With a single list nothing is left to compare, so all its
                // codes are taken.
                for (size_t other = 0; other < lists.size() && take; ++other)
                    take = other == l || Holds(lists[other], code);
            }
            if (take)
                codes.push_back(code);
        }
    }
}

TWClass_DictionaryCode* TWClass_Dictionary::TREE_GetTreeNodeCode(const TWClass_DictionaryTreeNode* node) const
{
    // A class node's name is a caption and must not be looked up as a code, even if a code of that
    // text exists.
    if (!node || node->IsClassNode())
        return nullptr;
    return Codes()->SEARCH_SearchCode(node->NodeName(), false);
}

// Returns the first code node in tree order that holds the code. If the dictionary lacks the code
// the answer is null, even though a node may still name it.
TWClass_DictionaryTreeNode* TWClass_Dictionary::TREE_GetTreeNodeByCodeNode(const QString& code) const
{
    const TWClass_DictionaryTreeNode* found = nullptr;
    TWDictionaryTreeTypesDetail::Walk(
        DictionaryTree()->RootNode(), [&](const TWClass_DictionaryTreeNode* node) {
            if (!node->IsClassNode() && node->NodeName() == code && SEARCH_CODEExists(code))
                found = node;
            return found != nullptr;
        });
    // Walk hands out const nodes; the cast gives the caller a node it can change.
    return const_cast<TWClass_DictionaryTreeNode*>(found);
}

TW_Borlex* TWClass_Dictionary::TREE_GetTreeNodeByCode(const QString& code) const
{
    return TREE_GetTreeNodeByCodeNode(code);
}

// Looks at nodes of both types and returns the first match, unlike GetTreeClassEntryByClassData,
// which takes class nodes only and the last match. An empty nodeData finds the first node that has
// no data, possibly the root.
TWClass_DictionaryTreeNode* TWClass_Dictionary::TREE_GetTreeNodeByNodeData(const QString& nodeData) const
{
    const TWClass_DictionaryTreeNode* found = nullptr;
    TWDictionaryTreeTypesDetail::Walk(DictionaryTree()->RootNode(),
                                      [&](const TWClass_DictionaryTreeNode* node) {
                                          if (node->NodeData() == nodeData)
                                              found = node;
                                          return found != nullptr;
                                      });
    return const_cast<TWClass_DictionaryTreeNode*>(found);
}

// Removes the keys from all nodes, the root included. Until new keys are set, lookups by a
// non-empty key find nothing.
void TWClass_Dictionary::TREE_ClearNodeData()
{
    TWDictionaryTreeTypesDetail::Walk(
        DictionaryTree()->RootNode(), [](const TWClass_DictionaryTreeNode* node) {
            const_cast<TWClass_DictionaryTreeNode*>(node)->SetNodeData(QString());
            return false;
        });
}

// Empties the tree but keeps the root object, which becomes a class node captioned with the
// dictionary's display name. Pointers to the former child nodes must not be used afterwards.
void TWClass_Dictionary::TREE_Reset()
{
    TWClass_DictionaryTreeNode* root = DictionaryTree()->RootNode();
    root->ChildNodes()->FreeAll();
    root->SetNodeType(dicttn_class);
    root->SetNodeName(Description()->DisplayName());
    root->SetNodeData(QString());
}

// Replaces the tree with a flat one that has a code node under the root for each key the
// dictionary knows. Unknown keys are skipped without stopping the build, and the message names
// just the last of them: for A, X, Y with only A known, A is added and the message is about Y. It
// is empty if all keys are known. A key given twice gets two nodes.
QString TWClass_Dictionary::TREE_BuildValidKeysTree(const QStringList& keys)
{
    QString message;
    TREE_Reset();
    TWClass_DictionaryTreeNode* root = DictionaryTree()->RootNode();
    // Has to follow TREE_Reset, which clears the root's data.
    root->SetNodeData(u"%ValidKeys"_s);
    for (const QString& key : keys) {
        if (SEARCH_CODEExists(key))
            root->AddChildNode(dicttn_code, key);
        else
            message = LocalizedStringFmt(8539, {key});
    }
    return message;
}

// Fills the display tree from the code tree, optionally limited by a code prefix and an input
// category; a null restriction means no limits. FMaxCodeLen ends up as the length of the longest
// code among the rows added, so it changes with each call.
void TWClass_Dictionary::TREE_GenTree(TWClass_BorlexTree& tree,
                                      const TDictionaryQueryRestriction* restriction,
                                      TResourceLanguage listLanguage)
{
    FMaxCodeLen = 0;
    if (listLanguage == gstr_automatic)
        listLanguage = UserLanguage();
    const std::vector<int32_t> searchIDs = TranslationTypes().SearchIDs(listLanguage);
    const QString startsWith = restriction ? restriction->CodeStartsWith : QString();
    const QString category = restriction ? restriction->InputCategory : QString();

    // Looks for a code node with the category at any depth below the node. Class nodes are only
    // passed through, but a code node without categories counts, since NodeHasInputCategory
    // accepts it.
    std::function<bool(const TWClass_DictionaryTreeNode*)> hasCategoryBelow =
        [&](const TWClass_DictionaryTreeNode* node) {
            const TWClass_DictionaryTreeNodes* children = node->ChildNodes();
            for (qsizetype i = 0; i < children->Count(); ++i) {
                const TWClass_DictionaryTreeNode* child = children->Node(i);
                if ((!child->IsClassNode() && child->NodeHasInputCategory(category)) ||
                    hasCategoryBelow(child))
                    return true;
            }
            return false;
        };
    std::function<void(TWClass_DictionaryTreeNode*, TWClass_BorlexTreeNode*)> add =
        [&](TWClass_DictionaryTreeNode* node, TWClass_BorlexTreeNode* parent) {
            // Null for class nodes and for codes the dictionary does not find, so the prefix test
            // below does not apply to either.
            const TWClass_DictionaryCode* code = TREE_GetTreeNodeCode(node);
            if (code && !startsWith.isEmpty() && !code->Code().startsWith(startsWith))
                return;
            // Marks a node that fails the category itself but has a matching code below it. It is
            // shown only to keep the path to that code; with nothing matching below, the whole
            // branch is left out.
            bool grouping = false;
            if (!category.isEmpty() && !node->NodeHasInputCategory(category)) {
                if (!hasCategoryBelow(node))
                    return;
                grouping = true;
            }
            QString text;
            if (node->IsClassNode()) {
                text = node->NodeName();
            } else if (code) {
                // Measured for grouping rows too, although their text does not show the code.
                FMaxCodeLen = std::max<int32_t>(FMaxCodeLen, static_cast<int32_t>(code->Code().size()));
                // An ordinary row holds the code, a tab and the long text in the chosen languages.
                // A grouping row has just the default long text. A code node without a found code
                // keeps an empty text.
                text =
                    grouping ? code->DefaultLong() : code->Code() + u'\t' + code->FindLong(false, searchIDs);
            }
            TWClass_BorlexTreeNode* display = tree.Items()->AddChild(parent, text);
            // The data leads from a row back to its tree node. Grouping rows get none, and for
            // this reason TREE_RemoveEmptyClassNodes does not remove them.
            if (!grouping)
                display->SetData(node);
            const TWClass_DictionaryTreeNodes* children = node->ChildNodes();
            for (qsizetype i = 0; i < children->Count(); ++i)
                add(children->Node(i), display);
        };
    add(DictionaryTree()->RootNode(), nullptr);
    // The filters can leave class nodes without rows below them, because a class node without
    // categories passes the category test and the prefix is tested on codes only. Without a
    // filter, empty class nodes stay visible.
    if (!startsWith.isEmpty() || !category.isEmpty())
        TREE_RemoveEmptyClassNodes(tree);
}

void TWClass_Dictionary::TREE_RemoveEmptyClassNodes(TWClass_BorlexTree& tree)
{
    // Deleting a row can leave its parent empty, so the search starts again after each deletion.
    // If A holds only B and B is empty, B goes first and A qualifies in a later pass.
    for (;;) {
        TWClass_BorlexTreeNode* first = tree.Items()->GetFirstNode();
        // Stops once the first node has no children, which keeps that node even when all below it
        // has been removed.
        if (!first || !first->HasChildren())
            return;
        TWClass_BorlexTreeNode* victim = nullptr;
        for (TWClass_BorlexTreeNode* node = first; node && !victim; node = node->GetNext()) {
            const auto* data = dynamic_cast<const TWClass_DictionaryTreeNode*>(node->Data());
            if (data && data->IsClassNode() && !node->HasChildren())
                victim = node;
        }
        if (!victim)
            return;
        // Deleted only after the scan, since the loop still calls GetNext() on the row it has just
        // picked.
        victim->Delete();
    }
}

// Answers 0 for an unknown name, so 0 has to be read as "no such type".
uint32_t TWClass_Dictionary::TYPES_GetTypeID(const QString& typeName) const
{
    const TWClass_DictionaryTypeParam* param = TypeParams()->FindParamByTypeName(typeName);
    return param ? param->TypeID() : 0;
}

uint32_t TWClass_Dictionary::TYPES_GetTypeIDByTypeOption(uint32_t typeOption) const
{
    const TWClass_DictionaryTypeParam* param = TypeParams()->FindParamByTypeOption(typeOption);
    return param ? param->TypeID() : 0;
}

// Answers 0 for an unknown ID, which TYPES_GetCodesByTypeList treats like an option without a
// text.
uint32_t TWClass_Dictionary::TYPES_GetTypeOptionOfType(uint32_t typeID) const
{
    const TWClass_DictionaryTypeParam* param = TypeParams()->FindParamByID(typeID);
    return param ? param->TypeOption() : 0;
}

QString TWClass_Dictionary::TYPES_GetCodeTypeName(uint32_t typeID) const
{
    const TWClass_DictionaryTypeParam* param = TypeParams()->FindParamByID(typeID);
    return param ? param->TypeName() : QString();
}

// An unknown ID adds an empty name, so positions match the ID list: IDs 1, 2, 3 with 2 unknown
// give "A,,C".
QString TWClass_Dictionary::TYPES_GetTypeNames(const TWClass_IDList& types) const
{
    QStringList names;
    for (qsizetype i = 0; i < types.Count(); ++i)
        names.append(TYPES_GetCodeTypeName(types.GetID(i)));
    return names.join(u',');
}

bool TWClass_Dictionary::TYPES_CodeHasType(const QString& code, int32_t typeNumber) const
{
    // Negative numbers are refused before the cast, which would turn -1 into 4294967295.
    if (code.isEmpty() || typeNumber < 0)
        return false;
    const TWClass_DictionaryCode* found = Codes()->SEARCH_SearchCode(code, false);
    return found && found->HasTypeID(static_cast<uint32_t>(typeNumber));
}

bool TWClass_Dictionary::TYPES_CodeHasTypeNameInList(const QString& code, const QString& typeName,
                                                     int32_t typeListNr) const
{
    const TWClass_DictionaryCode* found = Codes()->SEARCH_SearchCode(code, false);
    const TWClass_DictionaryTypeParam* param = TypeParams()->FindParamByTypeName(typeName);
    // An unknown code or type name gives false. typeListNr must be a number that ListByNumber has
    // a list for, as the result is used directly.
    return found && param && found->CodeTypes()->ListByNumber(typeListNr)->HasID(param->TypeID());
}

// Returns the lowest type ID from 1 to 20 that the code has: with 7 and 12 it is 7. An unknown
// code, or one with no ID in that range, gives -1.
int32_t TWClass_Dictionary::TYPES_GetSampleTypeNumber(const QString& testType,
                                                      bool& attemptSubNumbering) const
{
    // Set first, so it is false whenever -1 is returned.
    attemptSubNumbering = false;
    const TWClass_DictionaryCode* code = Codes()->SEARCH_SearchCode(testType, false);
    if (!code)
        return -1;
    for (uint32_t n = 1; n <= 20; ++n) {
        if (code->HasTypeID(n)) {
            const TWClass_DictionaryTypeParam* param = TypeParams()->FindParamByID(n);
            // Asks the types assigned to the type found, not those of the code.
            attemptSubNumbering = param && param->TypeTypes()->Types()->HasID(99);
            return static_cast<int32_t>(n);
        }
    }
    return -1;
}

// Adds to the list in two steps: first the texts that belong to the options of the requested
// types, then the codes having at least one of those types in the list numbered compareList.
// Existing lines stay and also count as duplicates.
void TWClass_Dictionary::TYPES_GetCodesByTypeList(int32_t compareList, const TBorlexStringList& types,
                                                  bool onlyCodes, TBorlexStringList& list) const
{
    TBorlexStringListUpdate update(list);
    std::vector<uint32_t> ids;
    for (int i = 0; i < types.Count(); ++i) {
        bool ok = false;
        // Entries are type IDs written as text: " 7 " is read as 7, while "x" and "-1" are
        // skipped.
        const uint32_t id = types.Strings(i).trimmed().toUInt(&ok);
        if (!ok)
            continue;
        ids.push_back(id);
        uint16_t textNumber = 0;
        switch (TYPES_GetTypeOptionOfType(id)) {
        case 4:
            textNumber = 4007;
            break;
        case 5:
            textNumber = 4020;
            break;
        case 6:
            textNumber = 4021;
            break;
        default:
            break;
        }
        // Two types with the same option share one text, so it is added just once.
        if (textNumber != 0 && list.IndexOf(LocalizedString(textNumber)) < 0)
            list.Add(LocalizedString(textNumber));
    }
    const TWClass_DictionaryCodes* codes = Codes();
    for (qsizetype c = 0; c < codes->Count(); ++c) {
        const TWClass_DictionaryCode* code = codes->CodeAt(c);
        const TWClass_IDList* held = code->CodeTypes()->ListByNumber(compareList);
        for (const uint32_t id : ids) {
            if (held->HasID(id)) {
                const QString text =
                    onlyCodes ? code->Code() : code->DefaultLong() + u" ("_s + code->Code() + u')';
                // Compares the finished line, not the code object, so codes that give the same
                // text appear once. The code object is attached to its line for the caller to
                // reach it.
                if (list.IndexOf(text) < 0)
                    list.AddObject(text, const_cast<TWClass_DictionaryCode*>(code));
                // One matching type is enough; further ones would only build the same line again.
                break;
            }
        }
    }
}

void TWClass_Dictionary::TYPES_GetTypeList(const TWClass_IDList& types, TBorlexStringList& list,
                                           bool withDescNumb) const
{
    for (qsizetype i = 0; i < types.Count(); ++i) {
        const uint32_t id = types.GetID(i);
        const TWClass_DictionaryTypeParam* param = TypeParams()->FindParamByID(id);
        // An unknown ID stands in for its own name. With withDescNumb, ID 7 named "Num" gives
        // "Num", a tab and "[7]", and without a known name "7", a tab and "[7]".
        QString line = param ? param->TypeName() : QString::number(id);
        if (withDescNumb)
            line += u"\t["_s + QString::number(id) + u']';
        list.Add(line);
    }
}

// Enters the ID of each type with option 4 in all three lists of types: types, transitions and
// attributes. Types with other options are passed over.
void TWClass_Dictionary::TYPES_DefineNumberType(TWClass_DictionaryCodeTypes& types) const
{
    const TWClass_DictionaryTypeParams* params = TypeParams();
    for (qsizetype i = 0; i < params->Count(); ++i) {
        const TWClass_DictionaryTypeParam* param = params->TypeParam(i);
        if (param && param->TypeOption() == 4) {
            types.Types()->AddID(param->TypeID());
            types.Transitions()->AddID(param->TypeID());
            types.Attributes()->AddID(param->TypeID());
        }
    }
}
