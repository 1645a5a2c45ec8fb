/*
 * Exercises objects in memory: conversions of single values, access by ident, replacing items,
 * deep copies, comparisons, path macros and resets. Streams serve only to copy an object or to
 * show how a value is stored. Objects own their items, so several tests check the parent links and
 * positions after items have been moved in or copied. The data folder used by the path test is a
 * setting outside the object and is cleared at the end of that test.
 */
#include "BorlexTestSupport.h"
#include "TestClasses.h"

#include "foundation/model/TBorlexStream.h"
#include "foundation/model/TW_BorlexCompare.h"
#include "foundation/util/TW_RootFolder.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class PersistentObject : public ::testing::Test
{
protected:
    TTestRegistry Classes;
};

TEST(PropertyValues, ConversionsAndEmptiness)
{
    TW_PropertyByte byte;
    byte.SetVariantValue(TWVariant(300));
    // Out of range numbers wrap instead of failing: 300 - 256 = 44, and -1 becomes 4294967295 in
    // the Word32 below.
    EXPECT_EQ(byte.Value(), 44);
    TW_PropertyWord32 word;
    word.SetVariantValue(TWVariant(-1));
    EXPECT_EQ(word.Value(), 4294967295u);
    TW_PropertyInt32 integer;
    // Text that is not a number throws, unlike a number that is too large for its type.
    EXPECT_THROW(integer.SetVariantValue(TWVariant(u"abc"_s)), EBorlexError);
    integer.SetVariantValue(TWVariant(u"12"_s));
    EXPECT_EQ(integer.Value(), 12);

    struct FloatCase
    {
        double Value;
        // The limit lies at a magnitude of 1e-12, which itself still counts as empty, as the
        // negative case shows. 2e-12 is already a value.
        bool Empty;
    } floats[] = {{1e-13, true}, {-1e-12, true}, {2e-12, false}, {0.0, true}};
    for (const FloatCase& c : floats) {
        TW_PropertyReal real;
        TW_PropertyDateTime date;
        TW_PropertyTime time;
        real.SetValue(c.Value);
        date.SetValue(c.Value);
        time.SetValue(c.Value);
        EXPECT_EQ(real.GetIsEmptyValue(), c.Empty) << c.Value;
        EXPECT_EQ(date.GetIsEmptyValue(), c.Empty) << c.Value;
        EXPECT_EQ(time.GetIsEmptyValue(), c.Empty) << c.Value;
    }
    // The float values share their storage; tag and variant type tell them apart.
    TW_PropertyReal real;
    TW_PropertyDateTime date;
    TW_PropertyTime time;
    real.SetValue(0.75);
    date.SetValue(0.75);
    time.SetValue(0.75);
    EXPECT_EQ(real.Tag(), 8);
    EXPECT_EQ(date.Tag(), 9);
    EXPECT_EQ(time.Tag(), 12);
    EXPECT_EQ(real.GetVariantValue().Type(), TWVarType::Double);
    EXPECT_EQ(date.GetVariantValue().Type(), TWVarType::Date);
    EXPECT_EQ(time.GetVariantValue().Type(), TWVarType::Double);
    EXPECT_EQ(date.GetVariantValue().ToDouble(), 0.75);

    TW_PropertyStream stream;
    EXPECT_TRUE(stream.GetIsEmptyValue());
    stream.SetData(std::make_unique<TBorlexStream>(QByteArray("xyz")));
    // A stream value takes no part in variant access: the 5 is ignored, reading gives a byte 0,
    // and the data stays "xyz".
    stream.SetVariantValue(TWVariant(5));
    EXPECT_EQ(stream.GetVariantValue(), TWVariant::FromByte(0));
    EXPECT_EQ(stream.Data()->Data(), QByteArray("xyz"));

    TW_PropertyString text;
    // Only the first '=' separates, so the value may contain more of them. Without any '=', as in
    // "abc" below, both parts are empty.
    text.SetValue(u"a=b=c"_s);
    EXPECT_EQ(text.ParamName(), u"a"_s);
    EXPECT_EQ(text.ParamValue(), u"b=c"_s);
    text.SetValue(u"abc"_s);
    EXPECT_TRUE(text.ParamName().isEmpty());
    EXPECT_TRUE(text.ParamValue().isEmpty());
}

TEST_F(PersistentObject, StreamValuesWithoutDataStoreAsEmpty)
{
    auto object = TW_Borlex::CreateRoot<TTestAllValues>();
    // Creates the value but writes nothing to it.
    object->PrepareStreamProperty(9);
    auto copy = TW_Borlex::CreateRoot<TTestAllValues>();
    copy->LoadFromBytes(object->SaveToBytes());
    // A stored size of 0 gives no stream object on loading, so callers must expect null here even
    // though the value itself exists.
    EXPECT_EQ(copy->GetStreamProperty(9), nullptr);
    // Tag 0a, ident 09 and size 0: the value without data is written again and not left out.
    EXPECT_TRUE(copy->SaveToBytes().contains(HexBytes("0a 09 00 00 00 00")));
}

TEST_F(PersistentObject, UnknownIdentsReadAsByteZeroAndIgnoreWrites)
{
    auto object = TW_Borlex::CreateRoot<TTestDeclared>();
    // A missing ident reads as 0 in the form of the type asked for: "0", false or 0.0. Only the
    // plain variant access reveals that there is nothing.
    EXPECT_EQ(object->GetPVString(77), u"0"_s);
    EXPECT_FALSE(object->GetPVBoolean(77));
    EXPECT_EQ(object->GetPVReal(77), 0.0);
    EXPECT_TRUE(object->GetPropertyValueVariant(77).IsNull());
    object->SetPVString(77, u"ignored"_s);
    // The three declared items remain, so writing to an unknown ident does not create it.
    EXPECT_EQ(object->Count(), 3);
    // Booleans are stored as the byte 1 or 0.
    object->SetPVBoolean(1, true);
    EXPECT_EQ(object->GetPVByte(1), 1);
}

TEST_F(PersistentObject, SetObjectAppendsAndCompletes)
{
    auto object = TW_Borlex::CreateRoot<TTestAnyCollection>();
    ASSERT_EQ(object->Count(), 2);
    auto replacement = TW_Borlex::CreateRoot<TTestDeclared>();
    // Creating the object may already have run the hook, so the test compares with this count and
    // not with zero.
    const int before = replacement->AfterCompleteCount;
    // Ownership moves into the collection. Afterwards the object may only be reached through the
    // returned pointer.
    TW_Borlex* placed = object->SetObject(1, std::move(replacement));
    EXPECT_EQ(object->Count(), 2);
    EXPECT_EQ(object->At(1), placed) << "placed at the end, not where the replaced item was";
    EXPECT_EQ(placed->ParentBorlex(), object.get());
    EXPECT_EQ(static_cast<TTestDeclared*>(placed)->AfterCompleteCount, before + 1);
}

TEST_F(PersistentObject, DeepCopyAndComparison)
{
    auto source = TW_Borlex::CreateRoot<TTestItems>();
    for (const char16_t* name : {u"b", u"a"})
        source->AddClassToCollection<TTestItem>()->SetPVString(1, QString::fromUtf16(name));
    auto copy = TW_Borlex::CreateRoot<TTestItems>();
    copy->AssignClass(source.get());
    ASSERT_EQ(copy->Count(), 2);
    // The copied child must point to its new parent and not to the source.
    EXPECT_EQ(copy->CollectionItemClass(1)->ParentBorlex(), copy.get());
    EXPECT_TRUE(copy->Compare_ClassIdenticalWith(source.get()));
    copy->CollectionItemClass(1)->SetPVString(1, u"c"_s);
    // One changed text in a child is enough, so the comparison descends into the items. It also
    // shows that the copy does not share its children with the source.
    EXPECT_FALSE(copy->Compare_ClassIdenticalWith(source.get()));
    EXPECT_FALSE(copy->Compare_ClassIdenticalWith(nullptr));

    // A Byte 1 and an Int32 1 at the same position are equal values.
    auto declared = TW_Borlex::CreateRoot<TTestDeclared>();
    declared->SetPVByte(1, 1);
    auto other = TW_Borlex::CreateRoot<TTestDeclared>();
    other->FreeObject(1);
    // The new value has to go to index 0, where the removed one was, because the comparison pairs
    // items by position.
    other->AtInsert(0, TW_Property::CreateValue(TW_PropertyInt32::StaticClass(), 1));
    other->SetPVInt32(1, 1);
    EXPECT_TRUE(declared->Compare_ClassIdenticalWith(other.get()));
    EXPECT_FALSE(declared->Compare_ClassPropertiesIdentical(other.get())) << "classes differ under ident 1";
    QStringList idents;
    EXPECT_TRUE(declared->Compare_ClassPropertiesDifferent(other.get(), idents));
    // Ident 1 is listed twice for this one difference, so the length of the list is not the number
    // of differing values.
    EXPECT_EQ(idents, QStringList({u"1"_s, u"1"_s}));

    // Stream values compare by their bytes.
    auto a = TW_Borlex::CreateRoot<TTestAllValues>();
    auto b = TW_Borlex::CreateRoot<TTestAllValues>();
    a->PrepareStreamProperty(9)->Write(QByteArray("1"));
    b->PrepareStreamProperty(9)->Write(QByteArray("2"));
    EXPECT_FALSE(a->Compare_ClassIdenticalWith(b.get()));
}

TEST_F(PersistentObject, MarkCompareResultLinksBothSidesDownTheTree)
{
    auto left = TW_Borlex::CreateRoot<TTestAnyCollection>();
    auto right = TW_Borlex::CreateRoot<TTestAnyCollection>();
    TW_Borlex::Compare_MarkCompareResult(left.get(), right.get(), ccmpst_SameClass);
    EXPECT_EQ(left->Compare_CompareInfo()->CompareClass, right.get());
    EXPECT_EQ(right->Compare_CompareInfo()->CompareClass, left.get());
    EXPECT_EQ(left->Compare_CompareInfo()->CompareState, ccmpst_SameClass);
    // Only the roots were passed in, yet the children under ident 4 are linked as well. 4 is an
    // ident here, as a new collection has just two items.
    EXPECT_EQ(left->GetChildObject(4)->Compare_CompareInfo()->CompareClass, right->GetChildObject(4));
}

TEST_F(PersistentObject, PathPropertiesUseTheRootFolderMacro)
{
    SetProgramDataFolder(u"/data/borlex"_s);
    auto object = TW_Borlex::CreateRoot<TTestDeclared>();
    // The folder is recognised without regard to case and replaced by the macro before storing.
    object->SetPVPathString(2, u"/DATA/borlex/sys/x.wlo"_s);
    EXPECT_EQ(object->GetPVString(2), u"$%BORLEXROOT$/sys/x.wlo"_s);
    EXPECT_EQ(object->GetPVPathString(2), u"/data/borlex/sys/x.wlo"_s);
    // The macro name may be in lower case, backslashes become slashes, and each entry between '|'
    // is expanded. The case of SYS is kept, and the bare macro gives the folder with a slash at
    // its end.
    object->SetPVString(2, u"$%borlexroot$\\SYS\\y.wlo|$%BORLEXROOT$"_s);
    EXPECT_EQ(object->GetPVPathString(2), u"/data/borlex/SYS/y.wlo|/data/borlex/"_s);
    // The folder is not part of the object, so it is cleared for the tests that run later.
    SetProgramDataFolder(QString());
}

TEST_F(PersistentObject, ResetAndDeclareFromLoadedRestoreDefaults)
{
    auto object = TW_Borlex::CreateRoot<TTestDeclared>();
    object->SetPVInt32(3, 5);
    // Throws away the 5 and declares the properties again, which sets the default 42 as for a new
    // object.
    object->ResetProperties();
    EXPECT_EQ(object->GetPVInt32(3), 42);
    EXPECT_EQ(object->LoadedBorlex(), nullptr);
}

} // namespace
