/*
 * Tests the global hook through which other code reaches dictionaries. Current() returns the
 * installed registration; a scope object swaps in another and puts the former one back when it
 * ends, so scopes must nest like blocks. The tests first check the default, then the nesting, and
 * then query a fake dictionary with the codes S, fS and G, where fS lies below S in the tree.
 */
#include "BorlexTestSupport.h"
#include "TW_FakeDictionaries.h"

#include "foundation/model/TDictionaryQueryRestriction.h"
#include "foundation/model/TW_Borlex.h"
#include "foundation/text/TBorlexStringList.h"
#include "schema/hooks/TW_DictionaryHooks.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace DictionaryHooksTest {

// Property 1 of a code object is its code text. The entries are dereferenced without a check, so
// the vector must not contain null.
QStringList CodesOf(const std::vector<TW_Borlex*>& codes)
{
    QStringList texts;
    for (const TW_Borlex* code : codes)
        texts.append(code->GetPVString(1));
    return texts;
}

// Asks without installing a registration, so it also depends on earlier tests having restored the
// default. The answers are null or false, not an exception.
TEST(DictionaryHooks, WithoutDictionariesNothingIsLoaded)
{
    IBorlexDictionaryRegistration& registration = IBorlexDictionaryRegistration::Current();
    EXPECT_EQ(registration.GetDictionaryByDescriptor(u"SOIL"_s), nullptr);
    EXPECT_FALSE(registration.CanUseDictionary(u"SOIL"_s));
    EXPECT_FALSE(registration.IsSEP3Dictionary(u"SOIL"_s));
}

TEST(DictionaryHooks, TheScopeInstallsARegistrationAndRestoresThePrevious)
{
    TW_FakeDictionaries outer;
    outer.AddDictionary(u"OUTER"_s, false, true);
    {
        TBorlexDictionaryRegistrationScope outerScope(outer);
        {
            // Installs itself on construction, so no separate scope is needed. While it lives it
            // hides the outer registration completely: OUTER is not found through it.
            TW_ThreeCodeDictionaries inner;
            EXPECT_EQ(IBorlexDictionaryRegistration::Current().GetDictionaryByDescriptor(u"OUTER"_s),
                      nullptr);
            EXPECT_NE(IBorlexDictionaryRegistration::Current().GetDictionaryByDescriptor(u"SOIL"_s), nullptr);
        }
        // Asks for the current registration again, since the inner one is gone by now. The flags
        // false and true given to AddDictionary come back as the two answers below.
        IBorlexDictionaryRegistration& current = IBorlexDictionaryRegistration::Current();
        EXPECT_NE(current.GetDictionaryByDescriptor(u"outer"_s), nullptr);
        EXPECT_FALSE(current.CanUseDictionary(u"OUTER"_s));
        EXPECT_TRUE(current.IsSEP3Dictionary(u"OUTER"_s));
    }
    EXPECT_EQ(IBorlexDictionaryRegistration::Current().GetDictionaryByDescriptor(u"OUTER"_s), nullptr);
}

class ThreeCodes : public ::testing::Test
{
protected:
    TW_ThreeCodeDictionaries Dictionaries;
    // Initialised after Dictionaries, whose constructor must have installed the registration
    // first. The pointer does not own the dictionary and is valid as long as Dictionaries lives.
    IBorlexDictionary* Soil = IBorlexDictionaryRegistration::Current().GetDictionaryByDescriptor(u"soil"_s);
};

TEST_F(ThreeCodes, DefaultLongsCarryTheirCodes)
{
    ASSERT_NE(Soil, nullptr);
    TBorlexStringList list;
    // This entry must be gone afterwards: filling the list replaces its former contents.
    list.Add(u"left over"_s);
    Soil->GetDefaultLongs(list, TDictionaryBuildListOption::dicblo_AddEmptyEntry, gstr_automatic, nullptr);
    ASSERT_EQ(list.ToQStringList(), (QStringList{QString(), u"Fine sand"_s, u"Gravel"_s, u"Sand"_s}));
    EXPECT_EQ(list.Objects(0), nullptr);
    EXPECT_EQ(static_cast<TW_Borlex*>(list.Objects(1))->GetPVString(1), u"fS"_s);
    EXPECT_EQ(static_cast<TW_Borlex*>(list.Objects(3))->ClassName(), u"TWClass_DictionaryCode"_s);

    Soil->GetDefaultLongs(list, TDictionaryBuildListOption::dicblo_OrderByTreeStructure, gstr_automatic,
                          nullptr);
    // In tree order the parent Sand comes directly before its child Fine sand, and Gravel follows.
    // Without the option for it there is no empty entry.
    EXPECT_EQ(list.ToQStringList(), (QStringList{u"Sand"_s, u"Fine sand"_s, u"Gravel"_s}));

    TDictionaryQueryRestriction restriction;
    // The restriction applies to the code: of S, fS and G, fS alone starts with a small f.
    restriction.CodeStartsWith = u"f"_s;
    Soil->GetDefaultLongs(list, {}, gstr_automatic, &restriction);
    EXPECT_EQ(list.ToQStringList(), QStringList{u"Fine sand"_s});
}

TEST_F(ThreeCodes, SubtreesGiveTheirCodesInTreeOrder)
{
    ASSERT_NE(Soil, nullptr);
    EXPECT_TRUE(Soil->TREE_HasTree());
    struct Case
    {
        QString Code;
        QStringList Expected;
    };
    const Case cases[] = {
        {u"S"_s, {u"S"_s, u"fS"_s}},
        {u"fS"_s, {u"fS"_s}},
        {u"G"_s, {u"G"_s}},
    };
    for (const Case& c : cases) {
        TW_Borlex* node = Soil->TREE_GetTreeNodeByCode(c.Code);
        ASSERT_NE(node, nullptr) << c.Code.toStdString();
        // Declared inside the loop so that each case starts with an empty vector.
        std::vector<TW_Borlex*> codes;
        Soil->TREE_GetTreeNodeCodes(node, codes);
        EXPECT_EQ(CodesOf(codes), c.Expected) << c.Code.toStdString();
    }
    // Codes compare exactly.
    EXPECT_EQ(Soil->TREE_GetTreeNodeByCode(u"fs"_s), nullptr);
    EXPECT_EQ(Soil->TREE_GetTreeNodeByCode(u"X"_s), nullptr);
}

TEST_F(ThreeCodes, ARemovedCodeLeavesItsNodeWithoutACode)
{
    // Fetched before the removal, to show that a node already held stays usable while a code below
    // it disappears.
    TW_Borlex* sandNode = Soil->TREE_GetTreeNodeByCode(u"S"_s);
    Dictionaries.Soil().RemoveCode(u"fS"_s);
    EXPECT_EQ(Soil->TREE_GetTreeNodeByCode(u"fS"_s), nullptr);
    std::vector<TW_Borlex*> codes;
    Soil->TREE_GetTreeNodeCodes(sandNode, codes);
    EXPECT_EQ(CodesOf(codes), QStringList{u"S"_s});
}

} // namespace DictionaryHooksTest
