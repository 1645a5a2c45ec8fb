/*
 * Answers dictionary queries from two structures that meet only through text: a flat list of code
 * objects with their long texts, and a name tree whose nodes carry code texts. Tree lookups walk
 * the nodes and search the list for each text, so a node counts as a code only while a matching
 * entry exists. Translation and list building read the same entries, and the arguments of the last
 * translation and recoding are kept for inspection. The registration owns its dictionaries and
 * finds them by descriptor; the three-code variant fills one and installs itself.
 */
#include "TW_FakeDictionaries.h"

#include "foundation/model/TDictionaryQueryRestriction.h"
#include "foundation/model/TW_BorlexTree.h"
#include "foundation/model/TW_BorlexTreeNode.h"
#include "foundation/model/TW_BorlexTreeNodes.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "foundation/model/TW_Property.h"
#include "foundation/text/Ext_Strings.h"
#include "foundation/text/TBorlexStringList.h"

#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

TW_FakeDictionary::TW_FakeDictionary(const QString& descriptor)
    : FDescriptor(descriptor), FTree(TW_Borlex::CreateRoot<TWClass_BorlexTree>())
{
}

TW_FakeDictionary::~TW_FakeDictionary() = default;

TW_Borlex* TW_FakeDictionary::AddCode(const QString& code, const QString& defaultLong)
{
    const TW_ClassRegistry& registry = TW_ClassRegistry::Current();
    std::unique_ptr<TW_Borlex> object =
        registry.CreateClassByNumber(registry.GetBorlexClassGUID(u"TWClass_DictionaryCode"_s));
    // A stand-in of the class declares nothing; the code text is property 1 either way.
    if (!object->GetProperty(1))
        object->Insert(TW_Property::CreateValue(TW_PropertyString::StaticClass(), 1));
    object->SetPVString(1, code);
    TW_Borlex* placed = object.get();
    // The vector may move its entries when it grows, but the object itself stays on the heap, so
    // the returned pointer holds until the code is removed or the dictionary is destroyed.
    FCodes.push_back({std::move(object), defaultLong});
    return placed;
}

void TW_FakeDictionary::AddTreeNode(const QString& parentText, const QString& text)
{
    // A parentText that matches no node also yields null and takes the same path as an empty one,
    // so parents have to be added before their children.
    TWClass_BorlexTreeNode* parent = parentText.isEmpty() ? nullptr : FindNode(parentText);
    FTree->AddNameNode(parent, text, nullptr, -1);
}

void TW_FakeDictionary::RemoveCode(const QString& code)
{
    std::erase_if(FCodes, [&code](const CodeEntry& entry) { return entry.Object->GetPVString(1) == code; });
}

// The result points into FCodes, so adding or removing codes can invalidate it; with duplicate
// codes the earliest entry wins.
const TW_FakeDictionary::CodeEntry* TW_FakeDictionary::FindCode(const QString& code) const
{
    for (const CodeEntry& entry : FCodes) {
        if (entry.Object->GetPVString(1) == code)
            return &entry;
    }
    return nullptr;
}

TW_Borlex* TW_FakeDictionary::Code(const QString& code) const
{
    const CodeEntry* entry = FindCode(code);
    return entry ? entry->Object.get() : nullptr;
}

QString TW_FakeDictionary::TRANSLATE_Content(const QString& content, int32_t translateLanguage,
                                             int32_t sepDefWB, bool useTheSEP, TSVO_TransOpts options,
                                             TWB_WhatText what) const
{
    LastTranslate = {translateLanguage, sepDefWB, useTheSEP, options, what};
    QString result;
    QString code;
    // Codes are matched as they stand between separators, blanks included: with S as Sand and G as
    // Gravel, "S,G;X" gives "Sand,Gravel;X", but in "S, G" the second piece is " G" and stays
    // untranslated.
    const auto flush = [&] {
        const CodeEntry* entry = FindCode(code);
        result += entry ? entry->DefaultLong : code;
        code.clear();
    };
    for (QChar c : content) {
        if (c == u',' || c == u';') {
            flush();
            result += c;
        } else {
            code += c;
        }
    }
    // The last code has no separator after it, so it is still pending when the loop ends.
    flush();
    return options.testFlag(TSVO_TransOpt::to_AppendBlanks) ? Ext_BlankAfterSeparators(result) : result;
}

bool TW_FakeDictionary::TYPES_CodeHasType(const QString& code, int32_t typeNumber) const
{
    return std::find(CodeTypes.begin(), CodeTypes.end(), std::make_pair(code, typeNumber)) != CodeTypes.end();
}

QString TW_FakeDictionary::EDIT_RecodeCodes(const QString& value, bool useSEP, int32_t sepDefWB) const
{
    LastRecode = {useSEP, sepDefWB};
    QString result = value;
    // Each pair works on the result of the one before: with A to B and then B to C, an A ends up
    // as C.
    for (const auto& [from, to] : Recodings)
        result.replace(from, to);
    return result;
}

TWClass_BorlexTreeNode* TW_FakeDictionary::FindNode(const QString& text) const
{
    for (TWClass_BorlexTreeNode* node = FTree->RootNode(); node; node = node->GetNext()) {
        if (node->Text() == text)
            return node;
    }
    return nullptr;
}

void TW_FakeDictionary::GetDefaultLongs(TBorlexStringList& list, TDictionaryBuildListOptions options,
                                        TResourceLanguage,
                                        const TDictionaryQueryRestriction* restriction) const
{
    list.Clear();
    std::vector<std::pair<QString, TW_Borlex*>> lines;
    if (options.testFlag(TDictionaryBuildListOption::dicblo_OrderByTreeStructure) && TREE_HasTree()) {
        for (TWClass_BorlexTreeNode* node = FTree->RootNode(); node; node = node->GetNext()) {
            if (const CodeEntry* entry = FindCode(node->Text()))
                lines.emplace_back(entry->DefaultLong, entry->Object.get());
        }
    } else {
        const QString startsWith = restriction ? restriction->CodeStartsWith : QString();
        for (const CodeEntry& entry : FCodes) {
            if (entry.Object->GetPVString(1).startsWith(startsWith))
                lines.emplace_back(entry.DefaultLong, entry.Object.get());
        }
        // Equal long texts keep the order in which their codes were added. The text decides, not
        // the code, so fS "Fine sand" comes before G "Gravel" and S "Sand".
        std::stable_sort(lines.begin(), lines.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
    }
    // Added after sorting so that it stays first in either order.
    if (options.testFlag(TDictionaryBuildListOption::dicblo_AddEmptyEntry))
        list.Add(QString());
    for (const auto& [text, code] : lines)
        list.AddObject(text, code);
}

bool TW_FakeDictionary::TREE_HasTree() const
{
    return FTree->RootNode() != nullptr;
}

TW_Borlex* TW_FakeDictionary::TREE_GetTreeNodeByCode(const QString& code) const
{
    for (TWClass_BorlexTreeNode* node = FTree->RootNode(); node; node = node->GetNext()) {
        // The node is returned, not the code object; a node whose code was removed is passed over.
        if (node->Text() == code && FindCode(code))
            return node;
    }
    return nullptr;
}

void TW_FakeDictionary::CollectCodes(const TWClass_BorlexTreeNode* node, std::vector<TW_Borlex*>& codes) const
{
    // The node's own code comes before those of its children, and codes are appended without
    // clearing the vector.
    if (const CodeEntry* entry = FindCode(node->Text()))
        codes.push_back(entry->Object.get());
    const TWClass_BorlexTreeNodes* children = node->Items();
    if (!children)
        return;
    for (qsizetype i = 0; i < children->Count(); ++i) {
        if (const TWClass_BorlexTreeNode* child = children->Node(i))
            CollectCodes(child, codes);
    }
}

void TW_FakeDictionary::TREE_GetTreeNodeCodes(const TW_Borlex* startNode,
                                              std::vector<TW_Borlex*>& codes) const
{
    if (const auto* node = dynamic_cast<const TWClass_BorlexTreeNode*>(startNode))
        CollectCodes(node, codes);
}

TW_FakeDictionaries::TW_FakeDictionaries() = default;

TW_FakeDictionaries::~TW_FakeDictionaries() = default;

TW_FakeDictionary& TW_FakeDictionaries::AddDictionary(const QString& descriptor, bool canUse, bool sep3)
{
    // The dictionary is held by pointer, so the returned reference survives later additions that
    // make FEntries move its entries.
    FEntries.push_back({std::make_unique<TW_FakeDictionary>(descriptor), canUse, sep3});
    return *FEntries.back().Dictionary;
}

const TW_FakeDictionaries::Entry* TW_FakeDictionaries::Find(const QString& descriptor) const
{
    for (const Entry& entry : FEntries) {
        if (Ext_SameTextAZ(entry.Dictionary->Descriptor(), descriptor))
            return &entry;
    }
    return nullptr;
}

IBorlexDictionary* TW_FakeDictionaries::GetDictionaryByDescriptor(const QString& descriptor) const
{
    const Entry* entry = Find(descriptor);
    return entry ? entry->Dictionary.get() : nullptr;
}

bool TW_FakeDictionaries::CanUseDictionary(const QString& descriptor) const
{
    const Entry* entry = Find(descriptor);
    return entry && entry->CanUse;
}

bool TW_FakeDictionaries::IsSEP3Dictionary(const QString& descriptor) const
{
    const Entry* entry = Find(descriptor);
    return entry && entry->SEP3;
}

// The base is built first, so AddDictionary can run in the initializer. FScope is declared last
// and thus destroyed first, while the dictionaries still exist.
TW_ThreeCodeDictionaries::TW_ThreeCodeDictionaries() : FSoil(&AddDictionary(u"SOIL"_s)), FScope(*this)
{
    FSoil->AddCode(u"S"_s, u"Sand"_s);
    FSoil->AddCode(u"G"_s, u"Gravel"_s);
    FSoil->AddCode(u"fS"_s, u"Fine sand"_s);
    FSoil->AddTreeNode(QString(), u"S"_s);
    FSoil->AddTreeNode(u"S"_s, u"fS"_s);
    FSoil->AddTreeNode(QString(), u"G"_s);
}
