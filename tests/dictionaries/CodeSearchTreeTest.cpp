/*
 * Checks how a dictionary finds codes, fills lists and trees from them, and resolves class
 * restrictions and type IDs, on small dictionaries built in memory. Several tests share the tree
 * made by SoilDictionary, whose gaps and duplicates produce the edge cases. A restriction comes in
 * as a TDictionaryQueryRestriction or as class data, a tab-separated text with a mode letter and
 * class keys. Searches also write to their arguments, such as the marker text and EmptyClass, so
 * the order of calls within a test matters.
 */
#include "DictionaryTestSupport.h"

#include "dictionaries/model/TDictionaryQueryHelper.h"
#include "dictionaries/model/TW_Dictionary.h"
#include "dictionaries/model/TW_DictionaryCode.h"
#include "dictionaries/model/TW_DictionaryCodeTypes.h"
#include "dictionaries/model/TW_DictionaryCodes.h"
#include "dictionaries/model/TW_DictionaryTree.h"
#include "dictionaries/model/TW_DictionaryTreeNode.h"
#include "dictionaries/model/TW_DictionaryTreeNodes.h"
#include "dictionaries/model/TW_DictionaryTypeParam.h"
#include "dictionaries/model/TW_DictionaryTypeParams.h"
#include "foundation/model/TDictionaryQueryRestriction.h"
#include "foundation/model/TW_BorlexTree.h"
#include "foundation/model/TW_BorlexTreeNode.h"
#include "foundation/model/TW_BorlexTreeNodes.h"
#include "foundation/model/TW_IDList.h"
#include "foundation/text/TBorlexStringList.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace DictionaryTestSupport;

namespace CodeSearchTreeTest {

// Keeps the order of the codes, so comparisons with the result check the order as well as the
// content. The pointers must not be null.
QStringList CodesOf(const std::vector<TWClass_DictionaryCode*>& codes)
{
    QStringList texts;
    for (const TWClass_DictionaryCode* code : codes)
        texts.append(code->Code());
    return texts;
}

// Soil codes in a tree: the class MAIN holds G and S with fS below S, the class FINE holds fS and U,
// and the class EMPTY names a code that is gone.
std::unique_ptr<TWClass_Dictionary> SoilDictionary()
{
    // X and X? get no tree node below, so they appear in results drawn from the codes but not in
    // results drawn from the tree.
    auto dictionary = MakeDictionary(u"SOIL"_s, {{u"G"_s, u"Kies"_s},
                                                 {u"S"_s, u"Sand"_s},
                                                 {u"fS"_s, u"Feinsand"_s},
                                                 {u"U"_s, u"Schluff"_s},
                                                 {u"X"_s, u"Steine"_s},
                                                 {u"X?"_s, u"Steine fraglich"_s}});
    TWClass_DictionaryTreeNode* root = dictionary->DictionaryTree()->RootNode();
    TWClass_DictionaryTreeNode* main = root->AddChildNode(dicttn_class, u"Main"_s, u"MAIN"_s);
    main->AddChildNode(dicttn_code, u"G"_s);
    // AddChildNode returns the new node, so the chained call puts fS below S and not beside it.
    // With the node in FINE, fS stands in the tree twice.
    main->AddChildNode(dicttn_code, u"S"_s)->AddChildNode(dicttn_code, u"fS"_s);
    TWClass_DictionaryTreeNode* fine = root->AddChildNode(dicttn_class, u"Fine"_s, u"FINE"_s);
    fine->AddChildNode(dicttn_code, u"fS"_s);
    fine->AddChildNode(dicttn_code, u"U"_s);
    // The class has a node, but "gone" is not among the codes, so a restriction to EMPTY admits
    // nothing.
    root->AddChildNode(dicttn_class, u"Empty"_s, u"EMPTY"_s)->AddChildNode(dicttn_code, u"gone"_s);
    return dictionary;
}

TEST(CodeSearch, MarkersAndRestrictions)
{
    auto dictionary = SoilDictionary();
    // The marker goes in and comes out. For X with "?" the joined code X? exists, so it is
    // returned and the marker becomes a blank. For G there is no G?, so plain G is returned and
    // the marker stays.
    QString fz = u"?"_s;
    EXPECT_EQ(dictionary->SEARCH_CODEExt(u"X"_s, fz, nullptr)->Code(), u"X?"_s);
    EXPECT_EQ(fz, u" "_s);
    fz = u"?"_s;
    EXPECT_EQ(dictionary->SEARCH_CODEExt(u"G"_s, fz, nullptr)->Code(), u"G"_s);
    EXPECT_EQ(fz, u"?"_s);
    // No code X! exists, so the search falls back to X although X? is there.
    fz = u"!"_s;
    EXPECT_EQ(dictionary->SEARCH_CODEExt(u"X"_s, fz, nullptr)->Code(), u"X"_s);

    TDictionaryQueryRestriction restriction;
    restriction.CodeStartsWith = u"f"_s;
    // An empty marker makes the next searches look for the bare code. S exists, yet the
    // restriction to codes starting with "f" turns it away.
    fz.clear();
    EXPECT_EQ(dictionary->SEARCH_CODEExt(u"S"_s, fz, &restriction), nullptr);
    EXPECT_NE(dictionary->SEARCH_CODEExt(u"fS"_s, fz, &restriction), nullptr);

    TDictionaryQueryRestriction classes;
    // The mode letter comes first, then the class keys. With a single key the intersection is that
    // class itself, here fS and U.
    classes.ClassNodes = u"I\tFINE"_s;
    EXPECT_TRUE(dictionary->SEARCH_CODEExistExt(u"U"_s, fz, &classes));
    EXPECT_FALSE(dictionary->SEARCH_CODEExistExt(u"G"_s, fz, &classes));
    // EmptyClass tells two refusals apart: G is missing from a class that has codes, while EMPTY
    // below has no valid code at all.
    EXPECT_FALSE(classes.EmptyClass);
    classes.ClassNodes = u"I\tEMPTY"_s;
    EXPECT_FALSE(dictionary->SEARCH_CODEExistExt(u"U"_s, fz, &classes));
    EXPECT_TRUE(classes.EmptyClass);

    // Starts as true so that the check for false further down proves the search sets it.
    bool emptyClass = true;
    QString code;
    EXPECT_TRUE(dictionary->SEARCH_CodeStringByInputLong(u"Schluff"_s, u"I\tFINE"_s, emptyClass, code));
    EXPECT_EQ(code, u"U"_s);
    EXPECT_FALSE(dictionary->SEARCH_CodeStringByInputLong(u"Kies"_s, u"I\tFINE"_s, emptyClass, code));
    EXPECT_FALSE(emptyClass);
    // The failed search must clear the U left in code by the successful one.
    EXPECT_EQ(code, QString());
    EXPECT_EQ(dictionary->SEARCH_CodeStringByDefaultLong(u"SAND"_s, true), u"S"_s);
    EXPECT_EQ(dictionary->SEARCH_CodeStringByDefaultLong(u"SAND"_s, false), QString());
}

// In code-unit order B (66) stands before a (97), but without regard to case a comes before B. A
// binary search that ignores case would rely on an order the list does not have and could miss a
// code, so both are looked up.
TEST(CodeSearch, IgnoringCaseFindsEveryCode)
{
    auto dictionary = MakeDictionary(u"D"_s, {{u"B"_s, u"upper b"_s}, {u"a"_s, u"lower a"_s}});
    EXPECT_EQ(dictionary->Codes()->SEARCH_SearchCode(u"A"_s, true)->Code(), u"a"_s);
    EXPECT_EQ(dictionary->Codes()->SEARCH_SearchCode(u"b"_s, true)->Code(), u"B"_s);
    EXPECT_EQ(dictionary->Codes()->SEARCH_SearchCode(u"A"_s, false), nullptr);
    EXPECT_EQ(dictionary->SEARCH_DefaultLong(u"A"_s, true), u"lower a"_s);
}

// For codes A, C, E the key D belongs before E and gives 2. Z would belong behind the end and is
// held at the last index, 2. An unknown long text gives 0 instead, and an empty dictionary gives
// -1, which a caller must check before using it as an index.
TEST(CodeSearch, NearestIndex)
{
    auto dictionary =
        MakeDictionary(u"D"_s, {{u"A"_s, u"Alpha"_s}, {u"C"_s, u"Charlie"_s}, {u"E"_s, u"Echo"_s}});
    const TWClass_DictionaryCodes* codes = dictionary->Codes();
    EXPECT_EQ(codes->GetNearestIndex(QString(), false), 0);
    EXPECT_EQ(codes->GetNearestIndex(u"D"_s, false), 2);
    EXPECT_EQ(codes->GetNearestIndex(u"Z"_s, false), 2);
    EXPECT_EQ(codes->GetNearestIndex(u"Charlie"_s, true), 1);
    EXPECT_EQ(codes->GetNearestIndex(u"Zulu"_s, true), 0);
    auto empty = MakeDictionary(u"E"_s, {});
    EXPECT_EQ(empty->Codes()->GetNearestIndex(u"A"_s, false), -1);
}

TEST(CodeSearch, QueryListsAndDropDowns)
{
    auto dictionary = SoilDictionary();
    // S and fS share one norm text, so DINCodes lists it once and DuplDinCodes reports the
    // repetition.
    dictionary->Codes()->SEARCH_SearchCode(u"S"_s, false)->SetDefaultNormText(u"S"_s);
    dictionary->Codes()->SEARCH_SearchCode(u"fS"_s, false)->SetDefaultNormText(u"S"_s);
    dictionary->Codes()->SEARCH_SearchCode(u"U"_s, false)->SetCodeCategories(u"A, B"_s);
    TDictionaryQueryHelper helper;
    helper.ListLanguage = gstr_german;
    // U has the categories A and B only, so it drops out of the lists; codes without categories
    // stay.
    helper.Restriction.InputCategory = u"C"_s;
    dictionary->SEARCH_FillQueryHelper(helper);
    // Capital letters sort before small ones, which puts fS last here, while its long text
    // Feinsand comes first in the next list.
    EXPECT_EQ(helper.ShortCodes.ToQStringList(), (QStringList{u"G"_s, u"S"_s, u"X"_s, u"X?"_s, u"fS"_s}));
    EXPECT_EQ(helper.LongCodes.ToQStringList(),
              (QStringList{u"Feinsand"_s, u"Kies"_s, u"Sand"_s, u"Steine"_s, u"Steine fraglich"_s}));
    EXPECT_EQ(helper.DINCodes.ToQStringList(), QStringList{u"S"_s});
    EXPECT_TRUE(helper.DuplDinCodes);
    TBorlexStringList visible;
    // The third argument chooses the match: false takes texts that begin with the input, true also
    // finds it inside, as "sand" in Feinsand. Case is ignored both times.
    helper.GetVisibleList(u"stein"_s, dqlk_LongCodes, false, visible);
    EXPECT_EQ(visible.ToQStringList(), (QStringList{u"Steine"_s, u"Steine fraglich"_s}));
    helper.GetVisibleList(u"sand"_s, dqlk_LongCodes, true, visible);
    EXPECT_EQ(visible.ToQStringList(), (QStringList{u"Feinsand"_s, u"Sand"_s}));
    // The list still holds two entries from the previous call, so a count of 0 also shows that it
    // is emptied.
    helper.GetVisibleList(u"s"_s, 7, true, visible);
    EXPECT_EQ(visible.Count(), 0);

    TBorlexStringList list;
    // In tree order Feinsand comes up twice, below Sand and in the class Fine. The second entry
    // gets its code added, "Feinsand [fS]", so that the texts stay distinct. X and X? have no node
    // and "gone" has no code, so none of them appears.
    dictionary->GetDefaultLongs(list,
                                TDictionaryBuildListOption::dicblo_OrderByTreeStructure |
                                    TDictionaryBuildListOption::dicblo_AddEmptyEntry,
                                gstr_german, nullptr);
    EXPECT_EQ(list.ToQStringList(), (QStringList{QString(), u"Kies"_s, u"Sand"_s, u"Feinsand"_s,
                                                 u"Feinsand [fS]"_s, u"Schluff"_s}));
    TDictionaryQueryRestriction restriction;
    restriction.CodeStartsWith = u"X"_s;
    // Without the tree option the codes themselves are the source, so X and X? are found. The
    // reused list loses its former entries.
    dictionary->GetDefaultLongs(list, {}, gstr_german, &restriction);
    EXPECT_EQ(list.ToQStringList(), (QStringList{u"Steine"_s, u"Steine fraglich"_s}));
    // The entry carries its code object, so a chosen text leads back to the code without another
    // search.
    EXPECT_EQ(list.Objects(0), dictionary->Codes()->SEARCH_SearchCode(u"X"_s, false));
}

TEST(CodeTrees, ClassDataUnionsAndIntersections)
{
    auto dictionary = SoilDictionary();
    std::vector<TWClass_DictionaryCode*> codes;
    dictionary->TREE_GetCodesForClassData(u"U\tMAIN\tFINE"_s, codes);
    EXPECT_EQ(CodesOf(codes), (QStringList{u"G"_s, u"S"_s, u"fS"_s, u"U"_s}));
    codes.clear();
    dictionary->TREE_GetCodesForClassData(u"I\tMAIN\tFINE"_s, codes);
    EXPECT_EQ(CodesOf(codes), QStringList{u"fS"_s});
    codes.clear();
    dictionary->TREE_GetCodesForClassData(u"I\tMAIN\tNOSUCH"_s, codes);
    EXPECT_EQ(CodesOf(codes), (QStringList{u"G"_s, u"S"_s, u"fS"_s}));
    codes.clear();
    dictionary->TREE_GetCodesForClassData(u"U"_s, codes);
    EXPECT_TRUE(codes.empty());

    // Of two class nodes with one key the later one counts.
    dictionary->DictionaryTree()
        ->RootNode()
        ->AddChildNode(dicttn_class, u"Again"_s, u"MAIN"_s)
        ->AddChildNode(dicttn_code, u"U"_s);
    // The second MAIN holds only U, so the result is U and not G, S, fS, nor a mixture of both
    // nodes.
    codes.clear();
    dictionary->TREE_GetCodesForClassData(u"U\tMAIN"_s, codes);
    EXPECT_EQ(CodesOf(codes), QStringList{u"U"_s});

    // The tree does hold a node named "gone", but without a code of that name the search must
    // return null.
    EXPECT_EQ(dictionary->TREE_GetTreeNodeByCode(u"gone"_s), nullptr);
    EXPECT_NE(dictionary->TREE_GetTreeNodeByCode(u"fS"_s), nullptr);
    QStringList parents;
    // Of the two fS nodes the one below S is found. The names run from the nearest parent up to
    // the root, whose name is empty.
    dictionary->TREE_GetTreeNodeByCodeNode(u"fS"_s)->GetParentNodeNameList(parents);
    EXPECT_EQ(parents, (QStringList{u"S"_s, u"Main"_s, QString()}));
}

TEST(CodeTrees, ValidKeysTree)
{
    auto dictionary = SoilDictionary();
    // Q and R are both unknown, but the message names only the last one, R. Neither gets a node.
    const QString message = dictionary->TREE_BuildValidKeysTree({u"S"_s, u"Q"_s, u"G"_s, u"R"_s});
    EXPECT_EQ(message,
              u"The key R was determined from the underlying shape, but is not part of the dictionary."_s);
    const TWClass_DictionaryTreeNode* root = dictionary->DictionaryTree()->RootNode();
    EXPECT_EQ(root->NodeData(), u"%ValidKeys"_s);
    // The two children are S and G in the order given. The former classes are gone, so the call
    // replaces the tree and does not add to it.
    ASSERT_EQ(root->ChildNodes()->Count(), 2);
    EXPECT_EQ(root->ChildNodes()->Node(0)->NodeName(), u"S"_s);
    EXPECT_FALSE(root->ChildNodes()->Node(1)->IsClassNode());
    // With known keys only, the message is empty, which is how a caller sees success.
    EXPECT_EQ(dictionary->TREE_BuildValidKeysTree({u"G"_s}), QString());
}

// A node stays if its categories match, if it has none, or if a node below it matches. "fine"
// matches FINE regardless of case. G is COARSE with nothing below it and disappears, while S stays
// as the way to fS.
TEST(CodeTrees, DisplayTreeWithInputCategory)
{
    auto dictionary = SoilDictionary();
    dictionary->TREE_GetTreeNodeByCodeNode(u"fS"_s)->SetNodeCategories(u"FINE"_s);
    dictionary->TREE_GetTreeNodeByCodeNode(u"G"_s)->SetNodeCategories(u"COARSE"_s);
    dictionary->TREE_GetTreeNodeByCodeNode(u"S"_s)->SetNodeCategories(u"COARSE"_s);
    // The search by code reaches only the fS below S, so the nodes in the class FINE are addressed
    // through their class and position.
    dictionary->TREE_GetTreeNodeByNodeData(u"FINE"_s)->ChildNodes()->Node(1)->SetNodeCategories(u"COARSE"_s);
    dictionary->TREE_GetTreeNodeByNodeData(u"FINE"_s)->ChildNodes()->Node(0)->SetNodeCategories(u"COARSE"_s);
    auto tree = TW_Borlex::CreateRoot<TWClass_BorlexTree>();
    TDictionaryQueryRestriction restriction;
    restriction.InputCategory = u"fine"_s;
    dictionary->TREE_GenTree(*tree, &restriction, gstr_german);
    QStringList texts;
    for (TWClass_BorlexTreeNode* node = tree->Items()->GetFirstNode(); node; node = node->GetNext())
        texts.append(node->Text() + (node->Data() ? u""_s : u" (group)"_s));
    // S only leads to fS: it is shown with its long text and cannot be chosen; the class of fine
    // codes loses all its codes and goes. Nodes without categories stay.
    EXPECT_EQ(texts, (QStringList{QString(), u"Main"_s, u"Sand (group)"_s, u"fS\tFeinsand"_s, u"Empty"_s,
                                  QString()}));
    // The longest codes, fS and X?, have two characters.
    EXPECT_EQ(dictionary->MaxCodeLen(), 2);
}

TEST(CodeTypes, SampleTypesAndTypeNames)
{
    auto dictionary = MakeDictionary(u"PRB"_s, {{u"BP"_s, u"Bohrprobe"_s}, {u"WP"_s, u"Wasserprobe"_s}});
    TWClass_DictionaryCode* bp = dictionary->Codes()->SEARCH_SearchCode(u"BP"_s, false);
    // The IDs are added out of order on purpose of the lookup below: 3 must be found although 7
    // comes first.
    bp->CodeTypes()->Types()->AddIDs({7, 3});
    dictionary->Codes()->SEARCH_SearchCode(u"WP"_s, false)->CodeTypes()->Types()->AddID(25);
    auto* three = dictionary->TypeParams()->AddClassToCollection<TWClass_DictionaryTypeParam>();
    three->SetTypeID(3);
    three->SetTypeName(u"Soil sample"_s);
    // Type 3 gets a type ID of its own; type 7 gets none.
    three->TypeTypes()->Types()->AddID(99);
    auto* number = dictionary->TypeParams()->AddClassToCollection<TWClass_DictionaryTypeParam>();
    number->SetTypeID(7);
    number->SetTypeName(u"Number"_s);
    number->SetTypeOption(4);

    bool subNumbering = false;
    // BP has the types 7 and 3, and 3 is the expected number. WP has only 25, for which no type
    // parameter exists, so it gives -1 and sets subNumbering back to false.
    EXPECT_EQ(dictionary->TYPES_GetSampleTypeNumber(u"BP"_s, subNumbering), 3);
    EXPECT_TRUE(subNumbering);
    EXPECT_EQ(dictionary->TYPES_GetSampleTypeNumber(u"WP"_s, subNumbering), -1);
    EXPECT_FALSE(subNumbering);
    EXPECT_TRUE(dictionary->TYPES_CodeHasType(u"BP"_s, 7));
    // Codes are compared with case, whereas the type names in the next check are not.
    EXPECT_FALSE(dictionary->TYPES_CodeHasType(u"bp"_s, 7));
    EXPECT_TRUE(dictionary->TYPES_CodeHasTypeNameInList(u"BP"_s, u"soil SAMPLE"_s, 0));
    EXPECT_FALSE(dictionary->TYPES_CodeHasTypeNameInList(u"BP"_s, u"soil sample"_s, 2));
    EXPECT_EQ(dictionary->TYPES_GetTypeNames(*bp->CodeTypes()->Types()), u"Number,Soil sample"_s);
    EXPECT_EQ(dictionary->TYPES_GetTypeIDByTypeOption(4), 7u);
    TBorlexStringList typeList;
    auto ids = TW_Borlex::CreateRoot<TWClass_IDList>();
    // ID 12 has no type parameter, so its number stands in for the name: "12" followed by "[12]".
    ids->AddIDs({3, 12});
    dictionary->TYPES_GetTypeList(*ids, typeList, true);
    EXPECT_EQ(typeList.ToQStringList(), (QStringList{u"Soil sample\t[3]"_s, u"12\t[12]"_s}));

    TBorlexStringList types;
    // The types are passed as text, not as numbers. The result begins with a heading line, and WP
    // is absent because it lacks type 7.
    types.Add(u"7"_s);
    TBorlexStringList codes;
    dictionary->TYPES_GetCodesByTypeList(0, types, false, codes);
    EXPECT_EQ(codes.ToQStringList(), (QStringList{u"Numerical data"_s, u"Bohrprobe (BP)"_s}));
}

} // namespace CodeSearchTreeTest
