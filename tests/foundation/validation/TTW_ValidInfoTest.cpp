/*
 * Checks the validation record and the dictionary restriction inside it: what a new record holds,
 * what clearing resets and leaves alone, how an error number becomes a message, and which object
 * is found as the visible one for an invalid object. Disturb and ExpectCleared work as a pair,
 * since the first moves each field off the value the second demands. A field added to only one of
 * them is not really tested by the clearing test. IsWarning is missing from both because clearing
 * keeps it, so the tests look at it separately.
 */
#include "BorlexTestSupport.h"
#include "TW_FakeViewHandlers.h"
#include "TextTestPrinters.h"

#include "foundation/model/TDictionaryQueryRestriction.h"
#include "foundation/model/TTW_ValidInfo.h"
#include "foundation/model/TW_Borlex.h"
#include "foundation/resources/LocalizedString.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace TTW_ValidInfoTestDetail {

// Every field away from its cleared value.
void Disturb(TTW_ValidInfo& info, TW_Borlex* object)
{
    info.InFieldIndex = 4;
    info.InFieldLongName = u"Depth"_s;
    info.InFieldMaxLen = 40;
    info.InFieldDictionary = u"SEP"_s;
    info.InFieldDictionaryRestriction.CodeStartsWith = u"G"_s;
    info.InFieldDictionaryRestriction.InputCategoryWarning = true;
    info.InFieldLayerSEP1 = true;
    // The cleared value is 2, so 1 counts as disturbed here.
    info.InFieldLayerSEP1Dict = 1;
    info.InLayerValidType = TTW_ValidLayerType::rt_ka4;
    info.InLayerSubLayer = true;
    info.InLayerTop = 1.5;
    info.InLayerBottom = 2.5;
    info.InLayerFieldData = u"G,s"_s;
    info.MaskPageIdx = 2;
    info.MaskEntryIdx = 3;
    info.CheckReadOnlyFields = true;
    info.ValidateImportData = true;
    // WithShowMessage and IsValid are true when cleared, so these two have to be set to false to
    // differ.
    info.WithShowMessage = false;
    info.IsValid = false;
    info.InvalidEmpty = true;
    // The record gets a plain pointer here and in ErrorRelNode, so the caller keeps the object
    // alive while the record is in use.
    info.InvalidClass = object;
    info.ErrorMessage = u"wrong"_s;
    info.ErrorStart = 5;
    info.ErrorLength = 6;
    info.ErrorNumber = 1855;
    info.ErrorNumber2 = 7;
    info.ErrorChar = u';';
    info.ErrorNode = 8;
    info.ErrorRelNode = object;
    info.ErrorExtInfo = u"more"_s;
}

// Runs on a new record as well as a cleared one, which ties the initial values to those set by
// Clear.
void ExpectCleared(const TTW_ValidInfo& info)
{
    EXPECT_EQ(info.InFieldIndex, -1);
    EXPECT_TRUE(info.InFieldLongName.isEmpty());
    EXPECT_EQ(info.InFieldMaxLen, 0);
    EXPECT_TRUE(info.InFieldDictionary.isEmpty());
    EXPECT_TRUE(info.InFieldDictionaryRestriction.CodeStartsWith.isEmpty());
    EXPECT_FALSE(info.InFieldDictionaryRestriction.InputCategoryWarning);
    EXPECT_FALSE(info.InFieldLayerSEP1);
    // Not zero like the other numbers: filling the record with zeros would fail here.
    EXPECT_EQ(info.InFieldLayerSEP1Dict, 2);
    EXPECT_EQ(info.InLayerValidType, TTW_ValidLayerType::rt_standard);
    EXPECT_FALSE(info.InLayerSubLayer);
    EXPECT_EQ(info.InLayerTop, 0.0);
    EXPECT_EQ(info.InLayerBottom, 0.0);
    EXPECT_TRUE(info.InLayerFieldData.isEmpty());
    EXPECT_EQ(info.MaskPageIdx, 0);
    EXPECT_EQ(info.MaskEntryIdx, 0);
    EXPECT_FALSE(info.CheckReadOnlyFields);
    EXPECT_FALSE(info.ValidateImportData);
    EXPECT_TRUE(info.WithShowMessage);
    EXPECT_TRUE(info.IsValid);
    EXPECT_FALSE(info.InvalidEmpty);
    EXPECT_EQ(info.InvalidClass, nullptr);
    EXPECT_TRUE(info.ErrorMessage.isEmpty());
    EXPECT_EQ(info.ErrorStart, 0);
    EXPECT_EQ(info.ErrorLength, 0);
    EXPECT_EQ(info.ErrorNumber, 0);
    EXPECT_EQ(info.ErrorNumber2, 0u);
    EXPECT_EQ(info.ErrorChar, QChar());
    EXPECT_EQ(info.ErrorNode, 0u);
    EXPECT_EQ(info.ErrorRelNode, nullptr);
    EXPECT_TRUE(info.ErrorExtInfo.isEmpty());
}

TEST(TTW_ValidInfoTest, StartsClearedAndNoWarning)
{
    TTW_ValidInfo info;
    ExpectCleared(info);
    EXPECT_FALSE(info.IsWarning);
}

TEST(TTW_ValidInfoTest, ClearResetsEverythingButIsWarning)
{
    auto object = TW_Borlex::CreateRoot<TW_Borlex>();
    // Both values are needed: a Clear that forced the flag to one fixed value would still pass
    // with the other.
    for (bool warning : {true, false}) {
        TTW_ValidInfo info;
        Disturb(info, object.get());
        info.IsWarning = warning;
        info.Clear();
        ExpectCleared(info);
        EXPECT_EQ(info.IsWarning, warning);
    }
}

TEST(TTW_ValidInfoTest, MessagesFillTheirPlaceholder)
{
    TTextTableScope texts(
        {{1855, u"The divider %s may only be used once in this field!"_s},
         {8894, u"The length of the data field exceeds the maximum length of %d characters."_s},
         {1084, u"New"_s}});
    TTW_ValidInfo info;
    info.ErrorNumber = 1855;
    info.ErrorChar = u';';
    EXPECT_EQ(info.ValidMessageByErrorNumber(), u"The divider ; may only be used once in this field!"_s);
    // ErrorChar still holds the semicolon from above; this text has to take its number from
    // InFieldMaxLen instead.
    info.ErrorNumber = 8894;
    info.InFieldMaxLen = 40;
    EXPECT_EQ(info.ValidMessageByErrorNumber(),
              u"The length of the data field exceeds the maximum length of 40 characters."_s);
    info.ErrorNumber = 1084;
    EXPECT_EQ(info.ValidMessageByErrorNumber(), u"New"_s);
    // No text numbers outside 16 bits.
    for (int32_t number : {0, -1084, 0x10000 + 1084}) {
        // 0x10000 + 1084 is 66620, which cut to 16 bits is 1084 again and would return "New". The
        // number therefore has to be checked before it is narrowed.
        info.ErrorNumber = number;
        EXPECT_TRUE(info.ValidMessageByErrorNumber().isEmpty()) << number;
    }
}

TEST(TTW_ValidInfoTest, VisibleInvalidClassIsTheNearestShownObject)
{
    auto root = TW_Borlex::CreateRoot<TW_Borlex>();
    TW_Borlex* child = root->AddClassToCollection(TW_Borlex::StaticClass());
    TW_Borlex* grandchild = child->AddClassToCollection(TW_Borlex::StaticClass());
    // Set before the tree is filled. The search from the grandchild is expected to pass over this
    // child and end at the root.
    child->SortID = 0;
    TW_FakeTreeViewHandler tree;
    root->TreeViewUI_AddRootClassTree(&tree);

    TTW_ValidInfo info;
    EXPECT_EQ(info.FindVisibleInvalidClass(), nullptr);
    info.InvalidClass = grandchild;
    EXPECT_EQ(info.FindVisibleInvalidClass(), root.get());
    // InvalidClass still points to the grandchild, but with the root out of the view no object
    // above it is shown either.
    root->TreeViewUI_RemoveClass();
    EXPECT_EQ(info.FindVisibleInvalidClass(), nullptr);
}

// The source has the flag set and the target starts without it, so copying it would show. Clear,
// in contrast, does reset the flag.
TEST(TDictionaryQueryRestrictionTest, AssignKeepsTheWarningFlag)
{
    TDictionaryQueryRestriction source;
    source.ClassNodes = u"1;2"_s;
    source.CodeStartsWith = u"G"_s;
    source.InputCategory = u"K1"_s;
    source.InputCategoryName = u"Soil"_s;
    source.InputCategoryWarning = true;
    source.EmptyClass = true;

    TDictionaryQueryRestriction target;
    target.Assign(source);
    EXPECT_EQ(target.ClassNodes, source.ClassNodes);
    EXPECT_EQ(target.CodeStartsWith, source.CodeStartsWith);
    EXPECT_EQ(target.InputCategory, source.InputCategory);
    EXPECT_EQ(target.InputCategoryName, source.InputCategoryName);
    EXPECT_TRUE(target.EmptyClass);
    EXPECT_FALSE(target.InputCategoryWarning);

    source.Clear();
    EXPECT_TRUE(source.ClassNodes.isEmpty());
    EXPECT_TRUE(source.InputCategoryName.isEmpty());
    EXPECT_FALSE(source.InputCategoryWarning);
    EXPECT_FALSE(source.EmptyClass);
}

} // namespace TTW_ValidInfoTestDetail
