/*
 * Checks two small registered classes, their accessors, copying and creation by class number,
 * using the current registry without a test registry of its own.
 */
#include "foundation/model/TW_ClassRegistry.h"
#include "foundation/model/TW_ListCompareOptions.h"
#include "foundation/model/TW_MessageStack.h"
#include "foundation/model/TW_StringList.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(SmallRecords, ListCompareOptionsStartWithoutCalcAll)
{
    auto options = TW_Borlex::CreateRoot<TWClass_ListCompareOptions>();
    EXPECT_FALSE(options->CalcAll());
    options->SetDatTyp(u"LAYER"_s);
    options->SetSensib(700);
    // Written by ident as a number, because the flag is stored as a Word32 and the test needs a
    // value other than 1.
    options->SetPVWord32(TWClass_ListCompareOptions::PropCalcAll, 7);
    EXPECT_TRUE(options->CalcAll()) << "any value but 0";
    const auto copy = options->CreateCopy();
    // The copy comes back as a base class pointer. The cast proves that it has the same class and
    // not only the same values.
    const auto* same = dynamic_cast<const TWClass_ListCompareOptions*>(copy.get());
    ASSERT_NE(same, nullptr);
    EXPECT_EQ(same->DatTyp(), u"LAYER"_s);
    EXPECT_EQ(same->Sensib(), 700);
    EXPECT_TRUE(same->CalcAll());
}

TEST(SmallRecords, ClassesAreRegisteredByTheirNumbers)
{
    const auto options = TW_ClassRegistry::Current().CreateClassByNumber(842);
    EXPECT_NE(dynamic_cast<TWClass_ListCompareOptions*>(options.get()), nullptr);
    const auto stack = TW_ClassRegistry::Current().CreateClassByNumber(1232);
    const auto* messages = dynamic_cast<TWClass_MessageStack*>(stack.get());
    ASSERT_NE(messages, nullptr);
    // The list must exist right after creation, empty but not null, so callers can add to it at
    // once.
    ASSERT_NE(messages->Messages(), nullptr);
    EXPECT_EQ(messages->Messages()->Count(), 0);
}
