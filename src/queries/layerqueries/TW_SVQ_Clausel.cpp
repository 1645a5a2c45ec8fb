/*
 * Decides whether a coded layer field satisfies one clause of a layer query. ClauselTrue builds a
 * code tree from the field's text and looks for one node that matches a searched code and also
 * meets the position, transition and attribute restrictions. Prepare has to run after the code
 * lists change and before ClauselTrue. TSVQ_ClauselCodes can be shared between calls to keep
 * resolved codes by node text, and it must be told when the tree is rebuilt. ExecuteSingleClausel
 * tries a series of code definitions on one record with a single tree.
 */
#include "queries/layerqueries/TW_SVQ_Clausel.h"

#include "dictionaries/model/TW_Dictionary.h"
#include "dictionaries/sep3/TBorlexTreeSEP3.h"
#include "dictionaries/sep3/TSEP3_NodeCodeInfo.h"
#include "foundation/model/TTW_ValidInfo.h"
#include "foundation/model/TW_BorlexTreeNode.h"
#include "foundation/model/TW_BorlexTreeNodes.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "queries/layerqueries/TW_SVQ_ClauselAttributes.h"
#include "queries/layerqueries/TW_SVQ_ClauselTransition.h"
#include "queries/layerqueries/TW_SVQ_ClauselTreePos.h"
#include "queries/layerqueries/TW_SVQ_LayerQuery.h"
#include "queries/layerqueries/TW_SVQ_SearchDef.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/tables/TW_Record.h"

#include <algorithm>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_SVQ_Clausel, TW_Borlex)

namespace TWSVQClauselDetail {

// "not defined".
constexpr uint16_t TextNotDefined = 3469;
// "A name must be entered."
constexpr uint16_t TextNeedsName = 1643;
// "The data field must be determined."
constexpr uint16_t TextNeedsField = 4090;
// "The use of punctuation marks (P:,S:...) is not allowed."
constexpr uint16_t TextPunctuation = 4449;

using TCodeList = std::vector<std::unique_ptr<TSEP3_NodeCodeInfo>>;

// The searched codes and the partner and attribute lists are all compared here, each with the
// quantifier and marker settings of its own definition.
bool EntryMatches(const TSEP3_NodeCodeInfo& info, const TWClass_Dictionary* dictionary, const QString& entry,
                  const TWClass_SVQ_SearchDef& def)
{
    return TBorlexTreeSEP3::ClauselCodeMatching(info, dictionary, entry, def.ListQuant, def.ListFZ);
}

// Every entry of the definition matches at least one of the codes.
bool RequiredCodesPresent(const TCodeList& codes, const TWClass_SVQ_SearchDef& def,
                          const TWClass_Dictionary* dictionary)
{
    // This test must precede the one for empty codes: a definition without entries demands nothing
    // and holds even where no code occurs. With entries A and B and the single code A the result
    // is false, as B finds no match.
    if (def.ListDef.isEmpty())
        return true;
    if (codes.empty())
        return false;
    return std::all_of(def.ListDef.begin(), def.ListDef.end(), [&](const QString& entry) {
        return std::any_of(codes.begin(), codes.end(),
                           [&](const auto& info) { return EntryMatches(*info, dictionary, entry, def); });
    });
}

// Only the listed codes occur, or none of the listed ones, as the mode says.
bool OnlyOrExcludedCodesHold(const TCodeList& codes, TSVQ_CodePosOnlyExcl mode, const TWClass_SVQ_SearchDef& def,
                             const TWClass_Dictionary* dictionary)
{
    // Without codes there is nothing that could break the rule, so even the "only" mode holds.
    if (def.ListDef.isEmpty() || codes.empty())
        return true;
    const auto matchesAnyEntry = [&](const TSEP3_NodeCodeInfo& info) {
        return std::any_of(def.ListDef.begin(), def.ListDef.end(),
                           [&](const QString& entry) { return EntryMatches(info, dictionary, entry, def); });
    };
    // With A and B listed and the codes A and C present, both modes fail: exclusion because of A,
    // "only" because of C.
    if (mode == TSVQ_CodePosOnlyExcl::qcp_excl)
        return std::none_of(codes.begin(), codes.end(), [&](const auto& info) { return matchesAnyEntry(*info); });
    return std::all_of(codes.begin(), codes.end(), [&](const auto& info) { return matchesAnyEntry(*info); });
}

bool TreePositionHolds(const TWClass_BorlexTreeNode* node, TSVQ_CodePosTree position)
{
    // The attribute position asks for a count of exactly 1, so a node with a count of 2 passes
    // only under qcpt_egal.
    switch (position) {
    case TSVQ_CodePosTree::qcpt_main:
        return TBorlexTreeSEP3::CountParentAtt(node) == 0;
    case TSVQ_CodePosTree::qcpt_attr:
        return TBorlexTreeSEP3::CountParentAtt(node) == 1;
    case TSVQ_CodePosTree::qcpt_egal:
        break;
    }
    return true;
}

bool TransitionHolds(TBorlexTreeSEP3& tree, TWClass_BorlexTreeNode* node, const TWClass_SVQ_ClauselTransition& rule,
                     const TWClass_Dictionary* dictionary)
{
    const TSVQ_CodePosMain mode = rule.ClauselTransition();
    TWClass_BorlexTreeNode* parent = node->ParentNode();
    // A node without a parent passes in every mode, qcpm_must included, because the tests below
    // all look at the parent.
    if (mode == TSVQ_CodePosMain::qcpm_egal || !parent)
        return true;
    const bool inTransition = TBorlexTreeSEP3::NodeIsTransition(parent);
    const bool inEnumeration = TBorlexTreeSEP3::NodeIsEnumeration(parent);
    const bool alone = !inTransition && !inEnumeration;
    const bool transitions = rule.AllowTransition();
    const bool sequences = rule.AllowSequence();
    if (mode == TSVQ_CodePosMain::qcpm_allein)
        return alone;
    // Here the node has to stand in a transition or an enumeration of a chosen kind. If only
    // transitions are chosen, a node in a plain enumeration fails; if both are chosen, either will
    // do.
    if (mode == TSVQ_CodePosMain::qcpm_must) {
        if (alone || (!transitions && !sequences))
            return false;
        if (transitions && !sequences && !inTransition)
            return false;
        if (sequences && !transitions && !inEnumeration)
            return false;
    } else {
        // May stand in one: without a kind chosen, only alone.
        if (!transitions && !sequences)
            return alone;
        if (alone)
            return true;
    }
    // Rejects a kind that was not chosen. This matters for the optional mode, which has so far
    // only let lone nodes through, and for a parent that counts as both kinds.
    if ((inTransition && !transitions) || (inEnumeration && !sequences))
        return false;
    const TWClass_SVQ_SearchDef& must = *rule.ClauselMainMust();
    const TWClass_SVQ_SearchDef& onlyOrExcluded = *rule.ClauselMainOEDef();
    if (must.ListDef.isEmpty() && onlyOrExcluded.ListDef.isEmpty())
        return true;
    // The partner codes are collected only now, when at least one list has entries to compare them
    // with. Both lists have to hold.
    TCodeList partners;
    tree.GetSubCodeList(parent, node, partners);
    return RequiredCodesPresent(partners, must, dictionary) &&
           OnlyOrExcludedCodesHold(partners, rule.ClauselMainOE(), onlyOrExcluded, dictionary);
}

bool AttributesHold(TBorlexTreeSEP3& tree, const TWClass_BorlexTreeNode* node, const TWClass_SVQ_ClauselAttributes& rule,
                    const TWClass_Dictionary* dictionary)
{
    const TSVQ_CodePosAttr mode = rule.ClauselAttributes();
    if (mode == TSVQ_CodePosAttr::qcpa_egal)
        return true;
    // Filled by HasAttribut and read further down only after has was found true.
    TWClass_BorlexTreeNode* attributes = nullptr;
    const bool has = TBorlexTreeSEP3::HasAttribut(node, attributes);
    if (mode == TSVQ_CodePosAttr::qcpa_ohne)
        return !has;
    // Without attributes only the optional mode holds; where they are required, the node fails.
    if (!has)
        return mode == TSVQ_CodePosAttr::qcpa_can;
    const TWClass_SVQ_SearchDef& must = *rule.ClauselAttrMust();
    const TWClass_SVQ_SearchDef& onlyOrExcluded = *rule.ClauselAttrOEDef();
    if (must.ListDef.isEmpty() && onlyOrExcluded.ListDef.isEmpty())
        return true;
    TCodeList codes;
    tree.GetSubCodeList(attributes, nullptr, codes);
    return RequiredCodesPresent(codes, must, dictionary) &&
           OnlyOrExcludedCodesHold(codes, rule.ClauselAttrOE(), onlyOrExcluded, dictionary);
}

} // namespace TWSVQClauselDetail

void TWClass_SVQ_Clausel::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyWord16>(PropClauselID);
    InitProperty<TW_PropertyString>(PropClauselName);
    InitProperty<TW_PropertyString>(PropClauselField);
    InitBorlexClass<TWClass_SVQ_SearchDef>(PropClauselDef);
    // The codes are edited on the clause's own page; its restrictions are nodes below it.
    InitBorlexClass<TWClass_SVQ_ClauselTreePos>(PropClauselTreePos, 1);
    InitBorlexClass<TWClass_SVQ_ClauselTransition>(PropClauselTransition, 2);
    InitBorlexClass<TWClass_SVQ_ClauselAttributes>(PropClauselAttributes, 3);
    // The help ids can be set only after the three children exist, since the getters fetch them
    // from the properties initialised above.
    ClauselTreePos()->SetHelpClassID(6371);
    ClauselTransition()->SetHelpClassID(6375);
    ClauselAttributes()->SetHelpClassID(6379);
}

QString TWClass_SVQ_Clausel::GetUserClassName() const
{
    const QString name = ClauselName();
    return name.isEmpty() ? LocalizedString(TWSVQClauselDetail::TextNotDefined) : name;
}

void TWClass_SVQ_Clausel::AfterAddCollectionItem()
{
    TW_Borlex::AfterAddCollectionItem();
    if (const TW_Borlex* collection = ParentBorlex())
        SetClauselID(static_cast<uint16_t>(collection->NeedUniqueCollectionItemID(PropClauselID)));
}

bool TWClass_SVQ_Clausel::ClassIsValid(TTW_ValidInfo& validInfo)
{
    using namespace TWSVQClauselDetail;
    if (ClauselName().isEmpty())
        return validInfo.Refuse(this, TextNeedsName);
    if (ClauselField().isEmpty())
        return validInfo.Refuse(this, TextNeedsField);
    if (ClauselDef()->HasPunctuationMark())
        return validInfo.Refuse(this, TextPunctuation);
    return TW_Borlex::ClassIsValid(validInfo);
}

TWClass_SVQ_SearchDef* TWClass_SVQ_Clausel::ClauselDef() const
{
    return ChildAs<TWClass_SVQ_SearchDef>(PropClauselDef);
}

TWClass_SVQ_ClauselTreePos* TWClass_SVQ_Clausel::ClauselTreePos() const
{
    return ChildAs<TWClass_SVQ_ClauselTreePos>(PropClauselTreePos);
}

TWClass_SVQ_ClauselTransition* TWClass_SVQ_Clausel::ClauselTransition() const
{
    return ChildAs<TWClass_SVQ_ClauselTransition>(PropClauselTransition);
}

TWClass_SVQ_ClauselAttributes* TWClass_SVQ_Clausel::ClauselAttributes() const
{
    return ChildAs<TWClass_SVQ_ClauselAttributes>(PropClauselAttributes);
}

bool TWClass_SVQ_Clausel::DefIsEmpty() const
{
    return ClauselDef()->DefIsEmpty();
}

void TWClass_SVQ_Clausel::Prepare()
{
    // The tree position is left out because it is read as a plain choice and has no code list in
    // use here.
    ClauselDef()->Prepare();
    ClauselTransition()->Prepare();
    ClauselAttributes()->Prepare();
}

TSVQ_ClauselCodes::TSVQ_ClauselCodes() = default;
TSVQ_ClauselCodes::~TSVQ_ClauselCodes() = default;

const TSEP3_NodeCodeInfo* TSVQ_ClauselCodes::Find(TBorlexTreeSEP3& tree, TWClass_BorlexTreeNode* node)
{
    // A node's code follows from its text, the tree's dictionary (for a code without prefix) and
    // the tree's number unit; where the node stands changes only its error.
    const int unit = static_cast<int>(tree.CurrentNumberUnit);
    // Dictionary and number unit belong to the key because the same text can resolve differently
    // under another of either.
    auto codes = std::find_if(FCodes.begin(), FCodes.end(), [&tree, unit](const TCodes& entry) {
        return entry.Unit == unit && entry.Dictionary == tree.Dictionary();
    });
    if (codes == FCodes.end()) {
        FCodes.push_back({tree.Dictionary(), unit, {}});
        // push_back may move the vector's storage, so the iterator is taken anew.
        codes = FCodes.end() - 1;
    }
    const QString text = node->Text();
    auto it = codes->ByText.constFind(text);
    // A stored null counts as a hit too: a text that stands for no code is resolved once and then
    // answered from here.
    if (it != codes->ByText.constEnd())
        return it.value().get();
    std::shared_ptr<const TSEP3_NodeCodeInfo> kept;
    if (const TSEP3_NodeCodeInfo* info = tree.ResolvedCode(node);
        info && (info->TheType == TSEP3_CodeType::sct_Code || info->TheType == TSEP3_CodeType::sct_Munsell)) {
        // The fields are copied into an object of its own, so the entry does not depend on the
        // node's info once the tree is rebuilt. A comparison that needs a further field must have
        // it copied here as well.
        auto code = std::make_shared<TSEP3_NodeCodeInfo>(TSEP3_NodeCodeInfo::TToBeResolved{});
        code->TheCode = info->TheCode;
        code->TheType = info->TheType;
        code->Zahl = info->Zahl;
        code->FZ = info->FZ;
        code->GGZ = info->GGZ;
        code->HasSZ = info->HasSZ;
        code->DicDesc = info->DicDesc;
        code->CodeFound = info->CodeFound;
        code->TypOK = info->TypOK;
        kept = std::move(code);
    }
    // The shared pointer owns the code, so the raw pointer returned stays valid when the hash or
    // FCodes grows.
    return codes->ByText.insert(text, std::move(kept)).value().get();
}

const TWClass_Dictionary* TSVQ_ClauselCodes::Dictionary(const QString& descriptor)
{
    // The flag tells a lookup that found nothing from one not made yet, so a null result is kept
    // too. Only the latest descriptor is remembered; alternating between two repeats the lookup.
    if (!FDictionaryFound || FDictionaryDesc != descriptor) {
        FDictionaryDesc = descriptor;
        FDictionary = TWClass_Dictionary::FindLoaded(descriptor);
        FDictionaryFound = true;
    }
    return FDictionary;
}

const std::vector<TSVQ_ClauselCodes::TCodeNode>& TSVQ_ClauselCodes::CodeNodes(TBorlexTreeSEP3& tree)
{
    // The list is recognised by the tree's address alone, which stays the same after a rebuild.
    // Without TreeBuilt, node pointers from the former content would be returned.
    if (FNodesTree == &tree)
        return FNodes;
    FNodes.clear();
    for (TWClass_BorlexTreeNode* node = tree.Items()->GetFirstNode(); node; node = node->GetNext())
        if (const TSEP3_NodeCodeInfo* code = Find(tree, node))
            FNodes.push_back({node, code});
    FNodesTree = &tree;
    return FNodes;
}

bool TWClass_SVQ_Clausel::ClauselTrue(TBorlexTreeSEP3& tree, const QString& fieldDict, const QString& fieldInh,
                                      bool rebuildTree, TSVQ_ClauselCodes* codes)
{
    using namespace TWSVQClauselDetail;
    // This returns before the tree is touched, so the tree may still hold earlier content
    // afterwards.
    if (fieldInh.isEmpty())
        return DefIsEmpty();
    if (rebuildTree) {
        QString content = fieldInh;
        // Trailing blanks are cut from a copy before parsing: "ab  " is built as "ab".
        while (content.endsWith(u' '))
            content.chop(1);
        tree.CreateTree(fieldDict, content, 0.0, 0.0, false, 0);
        if (codes)
            codes->TreeBuilt();
    }
    // Tested only after the build, so that a clause without codes still leaves the tree ready for
    // the next clause on the same field, which may pass rebuildTree as false.
    if (DefIsEmpty())
        return false;
    const TWClass_Dictionary* dictionary =
        codes ? codes->Dictionary(fieldDict) : TWClass_Dictionary::FindLoaded(fieldDict);
    const TWClass_SVQ_SearchDef& def = *ClauselDef();
    const TSVQ_CodePosTree position = ClauselTreePos()->ClauselTreePosition();
    const TWClass_SVQ_ClauselTransition& transition = *ClauselTransition();
    const TWClass_SVQ_ClauselAttributes& attributes = *ClauselAttributes();
    // One and the same node has to meet all the conditions; a code match on one node and a fitting
    // position on another do not add up. The tree is examined only for nodes whose code matches.
    const auto holds = [&](TWClass_BorlexTreeNode* node, const TSEP3_NodeCodeInfo& info) {
        return std::any_of(def.ListDef.begin(), def.ListDef.end(), [&](const QString& entry) {
            return EntryMatches(info, dictionary, entry, def) && TreePositionHolds(node, position) &&
                   TransitionHolds(tree, node, transition, dictionary) &&
                   AttributesHold(tree, node, attributes, dictionary);
        });
    };
    if (codes) {
        const std::vector<TSVQ_ClauselCodes::TCodeNode>& nodes = codes->CodeNodes(tree);
        return std::any_of(nodes.begin(), nodes.end(),
                           [&](const TSVQ_ClauselCodes::TCodeNode& entry) { return holds(entry.Node, *entry.Code); });
    }
    // The tree keeps every node's resolution for the other clauses of the same field.
    for (TWClass_BorlexTreeNode* node = tree.Items()->GetFirstNode(); node; node = node->GetNext()) {
        // The same two code types are admitted as in TSVQ_ClauselCodes::Find; both places must
        // agree, or the result would depend on whether codes is given.
        const TSEP3_NodeCodeInfo* info = tree.ResolvedCode(node);
        if (!info || (info->TheType != TSEP3_CodeType::sct_Code && info->TheType != TSEP3_CodeType::sct_Munsell))
            continue;
        if (holds(node, *info))
            return true;
    }
    return false;
}

int32_t TWClass_SVQ_Clausel::ExecuteSingleClausel(const TWClass_Record& record, const TWClass_FieldDefs& fieldDefs,
                                                  const QString& fieldName, const QStringList& clauselDefs)
{
    const qsizetype index = fieldDefs.FindFieldIndex(fieldName);
    const TWClass_FieldDef* field = index >= 0 ? fieldDefs.FieldDef(index) : nullptr;
    // The name is compared without regard to case and takes precedence over the dictionary of the
    // field definition. Other fields unknown to the definitions get an empty descriptor.
    const QString dictionary =
        fieldName.compare(u"ROCKNAME"_s, Qt::CaseInsensitive) == 0 ? u"S3PETRO"_s
                                                                   : (field ? field->Field_Dic() : QString());
    // A field that is not found is treated like an empty one.
    const QString value = index >= 0 ? record.GetValue(index) : QString();
    SetClauselField(fieldName);
    auto tree = TW_Borlex::CreateRoot<TBorlexTreeSEP3>();
    for (qsizetype k = 0; k < clauselDefs.size(); ++k) {
        ClauselDef()->SetSingleDef(clauselDefs.at(k));
        Prepare();
        // The value stays the same throughout, so only the first pass builds the tree. Prepare
        // runs in each pass because SetSingleDef has just changed the codes. If the second and
        // third definitions both match, the result is 1.
        if (ClauselTrue(*tree, dictionary, value, k == 0))
            return static_cast<int32_t>(k);
    }
    return -1;
}

TWClass_Dictionary* TWClass_SVQ_Clausel::GetFldDictionary() const
{
    // The cast relies on GetParentClass being asked for exactly this class; a clause outside a
    // query gives null, which is tested below.
    const auto* query =
        static_cast<const TWClass_SVQ_LayerQuery*>(GetParentClass(TWClass_SVQ_LayerQuery::StaticClass()));
    const TWClass_ObjectTypeDefinitions* definitions = SystemObjectTypeDefinitions();
    if (!query || !definitions || ClauselField().isEmpty())
        return nullptr;
    const QString table = query->LayerTabDesc();
    // A field dictionary of another class also ends as null through the dynamic_cast, so callers
    // must expect null even for a known table.
    return table.isEmpty()
               ? nullptr
               : dynamic_cast<TWClass_Dictionary*>(definitions->GetFieldDictionary(table, ClauselField()));
}
