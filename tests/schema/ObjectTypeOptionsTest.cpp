/*
 * Checks the options kept on object types and table structures: which version notices apply to a
 * database, which input category is in force, and which input masks an owner permits. Root objects
 * come from TW_Borlex::CreateRoot, and their members are added through the collections, so the
 * local root has to stay alive while raw pointers into it are used. The version tests begin with
 * validity and comparison of version strings, on which the selection of option sets by database
 * version rests. The category test also writes to the registry, so it depends on state outside the
 * process for as long as its scope object lives.
 */
#include "BorlexTestSupport.h"

#include "foundation/config/TExtMemIniFile.h"
#include "foundation/config/TW_Registry.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/resources/TW_LocalizeStrings.h"
#include "foundation/text/TBorlexStringList.h"
#include "schema/objecttypes/TW_BorlexConfigInputCategories.h"
#include "schema/objecttypes/TW_InputMasksRef.h"
#include "schema/objecttypes/TW_ObjectType.h"
#include "schema/objecttypes/TW_ObjectTypeInputCategories.h"
#include "schema/objecttypes/TW_ObjectTypeInputCategory.h"
#include "schema/objecttypes/TW_ObjectTypeVersionOptionSet.h"
#include "schema/objecttypes/TW_ObjectTypeVersionOptionSets.h"
#include "schema/objecttypes/TW_ObjectTypes.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace ObjectTypeOptionsTest {

// Appends one option set and returns it, so that a caller can go on to fill in the message. The
// pointer refers to a member of the collection and must not be deleted by the caller.
TWClass_ObjectTypeVersionOptionSet* AddOption(TWClass_ObjectTypeVersionOptionSets& sets,
                                              const QString& validVersion, uint8_t errorType,
                                              uint8_t actionType = at_OnOpenDB)
{
    auto* set = sets.AddClassToCollection<TWClass_ObjectTypeVersionOptionSet>();
    set->SetValidVersion(validVersion);
    set->SetErrorType(errorType);
    set->SetActionType(actionType);
    return set;
}

// Appends to the end of the object type's categories. The order of calls matters, because tests
// address categories by index and compare the joined list of codes.
void AddCategory(TWClass_ObjectType& objectType, const QString& code, const QString& name)
{
    auto* category = objectType.InputCategories()->AddClassToCollection<TWClass_ObjectTypeInputCategory>();
    category->SetCategoryCode(code);
    category->SetCategoryName(name);
}

// Per-user settings of the section "InputCategories", erased again at the end.
class TInputCategoriesRegistryScope
{
public:
    explicit TInputCategoriesRegistryScope(const QStringList& lines)
    {
        WriteRegistrySection(QString(), u"InputCategories"_s, lines);
    }
    // Runs on early exit from a test body too. Nothing was saved beforehand, so entries the user
    // already had in this section are not put back.
    ~TInputCategoriesRegistryScope() { Ext_RegEraseSection(QString(), u"InputCategories"_s); }
};

} // namespace ObjectTypeOptionsTest

using namespace ObjectTypeOptionsTest;

TEST(ObjectTypeVersions, ParsingAndComparison)
{
    struct ValidCase
    {
        const char16_t* Version;
        bool Valid;
    };
    // A valid version has two or three numeric parts separated by dots: "2.5" and "1.2.10" pass,
    // while one part, four parts, a trailing dot, a letter or a comma fail.
    const ValidCase valid[] = {{u"1.0.0", true},  {u"2.5", true},  {u"1.2.10", true}, {u"3.", false},
                               {u"3", false},     {u"a.1", false}, {u"", false},      {u"1.2.3.4", false},
                               {u"1.2,5", false}, {u"1.x", false}};
    for (const ValidCase& c : valid)
        EXPECT_EQ(TWClass_ObjectTypeVersionOptionSets::CheckVersionValid(QString::fromUtf16(c.Version)),
                  c.Valid)
            << QString::fromUtf16(c.Version).toStdString();

    struct CompareCase
    {
        const char16_t* First;
        const char16_t* Second;
        TCompareVersion Result;
    };
    // The result describes the first version relative to the second. Second parts compare as
    // numbers, so 1.10.0 is above 1.9.0, and a missing third part counts as zero, so 1.5 equals
    // 1.5.0. If either side is not a valid version the answer is cv_equal.
    const CompareCase comparisons[] = {
        {u"1.0.0", u"1.0.0", cv_equal},   {u"0.9.9", u"1.0.0", cv_lower}, {u"1.2.10", u"1.2.9", cv_lower},
        {u"1.10.0", u"1.9.0", cv_higher}, {u"2.0", u"1.99.9", cv_higher}, {u"1.5", u"1.5.0", cv_equal},
        {u"", u"1.0.0", cv_equal},        {u"1.0.0", u"x", cv_equal},
    };
    for (const CompareCase& c : comparisons)
        EXPECT_EQ(TWClass_ObjectTypeVersionOptionSets::CompareVersionStr(QString::fromUtf16(c.First),
                                                                         QString::fromUtf16(c.Second)),
                  c.Result)
            << QString::fromUtf16(c.First).toStdString() << " vs "
            << QString::fromUtf16(c.Second).toStdString();

    // A new object type already has a version: it is below 1.0.1 but not below 1.0.0.
    auto objectType = TW_Borlex::CreateRoot<TWClass_ObjectType>();
    EXPECT_TRUE(objectType->VersionIsLower(u"1.0.1"_s));
    EXPECT_FALSE(objectType->VersionIsLower(u"1.0.0"_s));
    // An empty version compares as equal, so it is not reported as lower.
    objectType->SetVersionStr(QString());
    EXPECT_FALSE(objectType->VersionIsLower(u"1.0.0"_s));
}

TEST(ObjectTypeVersions, OptionSetsApplyUpToTheirVersion)
{
    auto sets = TW_Borlex::CreateRoot<TWClass_ObjectTypeVersionOptionSets>();
    AddOption(*sets, u"2.0.0"_s, 1)->VersionMessage()->SetString(gstr_english, u"Please update"_s);
    // Differs from the first set in its action type, so a query for at_OnOpenDB leaves it out
    // although its version would fit.
    AddOption(*sets, u"2.0.0"_s, 0, 1);
    // A set without a valid version applies to every database version below, which is why the
    // count never drops under 1.
    AddOption(*sets, QString(), 1);
    struct Case
    {
        const char16_t* DBVersion;
        qsizetype Applying;
    };
    // The limit is inclusive: 2.0.0 still gets the first set, 2.1.0 gets just the one without a
    // version. An empty database version compares as equal to 2.0.0 and therefore gets both.
    for (const Case& c : {Case{u"1.5.0", 2}, Case{u"", 2}, Case{u"2.0.0", 2}, Case{u"2.1.0", 1}}) {
        const QString dbVersion = QString::fromUtf16(c.DBVersion);
        SCOPED_TRACE(dbVersion.toStdString());
        auto targets = TW_Borlex::CreateRoot<TWClass_ObjectTypeVersionOptionSets>();
        sets->GetObjectTypeVersionMessage(dbVersion, u"2.2.0"_s, *targets, at_OnOpenDB, u"Borehole"_s);
        // Has to stop the test on a mismatch, because the count is used as an index next.
        ASSERT_EQ(targets->Count(), c.Applying);
        const TWClass_ObjectTypeVersionOptionSet* last = targets->OptionSet(c.Applying - 1);
        // Results keep the order of the source collection, so the set without a version comes
        // last.
        EXPECT_TRUE(last->ValidVersion().isEmpty());
        EXPECT_EQ(last->OTLongName(), u"Borehole"_s);
        EXPECT_EQ(last->DBVersionStr(), dbVersion);
        EXPECT_EQ(last->SysVersionStr(), u"2.2.0"_s);
        if (c.Applying == 2) {
            EXPECT_EQ(targets->OptionSet(0)->VersionMessage()->GetString(gstr_english), u"Please update"_s);
        }
        // The one set with error type 0 belongs to the other action and was filtered out, so no
        // error remains.
        EXPECT_FALSE(targets->HasError());
    }
}

TEST(ObjectTypeVersions, HasError)
{
    auto sets = TW_Borlex::CreateRoot<TWClass_ObjectTypeVersionOptionSets>();
    EXPECT_FALSE(sets->HasError());
    AddOption(*sets, u"1.0.0"_s, 1);
    AddOption(*sets, u"1.0.0"_s, 1);
    EXPECT_FALSE(sets->HasError());
    // Error type 0 is the one that counts as an error, and a single such set among others is
    // enough.
    AddOption(*sets, u"1.0.0"_s, 0);
    EXPECT_TRUE(sets->HasError());
}

TEST(ObjectTypeInputCategories, CategoryInForce)
{
    TExtMemIniFile ini;
    // The first key is in lower case to show that descriptors are matched without regard to case.
    // The other two give a code that no object type has and an empty value.
    ini.SetStringsFromString(u"[InputCategories]\nw1borlog=LAB\nW2BORLOG=NOPE\nW3BORLOG=\n"_s);
    auto config = TW_Borlex::CreateRoot<TWClass_BorlexConfigInputCategories>();
    config->ReadFromBorlexIni(ini);
    EXPECT_EQ(config->ObjectTypeInputCategory(u"W1BORLOG"_s), u"LAB"_s);
    EXPECT_EQ(config->ObjectTypeInputCategory(u"W9BORLOG"_s), QString());

    // Must outlive both calls of InitalizeInputCategories below, since the second one reads the
    // registry again.
    TInputCategoriesRegistryScope registry({u"W1BORLOG=FIELD"_s, u"W2BORLOG=FIELD"_s, u"W3BORLOG=FIELD"_s,
                                            u"W4BORLOG=lab"_s, u"W5BORLOG=FIELD"_s});
    auto objectTypes = TW_Borlex::CreateRoot<TWClass_ObjectTypes>();
    struct Case
    {
        const char16_t* Descriptor;
        const char16_t* Code;
        bool System;
        const char16_t* Name;
    };
    // W1BORLOG takes LAB from the INI file over FIELD in the registry, and the system flag records
    // that source. W2BORLOG and W3BORLOG find no usable code there and take FIELD from the
    // registry. W4BORLOG has only "lab", which does not match LAB, so nothing is chosen.
    const Case cases[] = {
        {u"W1BORLOG", u"LAB", true, u"Laboratory"}, // the main INI file wins
        {u"W2BORLOG", u"FIELD", false, u"Field"},   // a code the object type lacks falls back
        {u"W3BORLOG", u"FIELD", false, u"Field"},
        {u"W4BORLOG", u"", false, u""}, // codes are case-sensitive
    };
    // Object types are added in the order of the cases, so index i means the same entry in both
    // when the results are checked.
    for (const Case& c : cases) {
        auto* objectType = objectTypes->AddClassToCollection<TWClass_ObjectType>();
        objectType->SetDescriptor(QString::fromUtf16(c.Descriptor));
        AddCategory(*objectType, u"FIELD"_s, u"Field"_s);
        AddCategory(*objectType, u"LAB"_s, u"Laboratory"_s);
    }
    // Without categories nothing is chosen, whatever the settings say.
    auto* without = objectTypes->AddClassToCollection<TWClass_ObjectType>();
    without->SetDescriptor(u"W5BORLOG"_s);

    objectTypes->InitalizeInputCategories(config.get());
    for (qsizetype i = 0; i < std::ssize(cases); ++i) {
        const Case& c = cases[i];
        const TWClass_ObjectType* objectType = objectTypes->ObjectType(i);
        SCOPED_TRACE(QString::fromUtf16(c.Descriptor).toStdString());
        EXPECT_EQ(objectType->CurrentInputCategory(), QString::fromUtf16(c.Code));
        EXPECT_EQ(objectType->SystemInputCategory(), c.System);
        EXPECT_EQ(objectType->CurrentInputCategoryName(), QString::fromUtf16(c.Name));
    }
    EXPECT_TRUE(without->CurrentInputCategory().isEmpty());

    // Without the main INI file's settings the registry decides.
    objectTypes->InitalizeInputCategories(nullptr);
    // The second run replaces the earlier choice: W1BORLOG changes from LAB to FIELD and its
    // system flag is cleared.
    EXPECT_EQ(objectTypes->ObjectType(0)->CurrentInputCategory(), u"FIELD"_s);
    EXPECT_FALSE(objectTypes->ObjectType(0)->SystemInputCategory());
}

TEST(ObjectTypeInputCategories, NamesAndCodes)
{
    auto objectType = TW_Borlex::CreateRoot<TWClass_ObjectType>();
    AddCategory(*objectType, u"FIELD"_s, u"Field"_s);
    AddCategory(*objectType, u"LAB"_s, u"Laboratory"_s);
    const TWClass_ObjectTypeInputCategories* categories = objectType->InputCategories();
    EXPECT_EQ(categories->InputCategoriesCodes(), u"FIELD,LAB"_s);
    EXPECT_TRUE(categories->HasCategoryCode(u"LAB"_s));
    EXPECT_FALSE(categories->HasCategoryCode(u"lab"_s));
    EXPECT_EQ(categories->Category(1)->GetUserClassName(), u"LAB: Laboratory"_s);
    TBorlexStringList list;
    categories->GetCategoriesNamesDefault(list);
    // The placeholder takes entry 0, so a category sits one place further on in the list than in
    // the collection: Category(1) is entry 2.
    ASSERT_EQ(list.Count(), 3);
    EXPECT_EQ(list.Strings(0), u"(not selected)"_s);
    EXPECT_EQ(list.Strings(2), u"Laboratory [LAB]"_s);
    // The entry carries the category object itself, so a selection can be resolved without taking
    // the displayed text apart.
    EXPECT_EQ(list.Objects(2), categories->Category(1));
}

TEST(InputMasksRef, MasksByOwner)
{
    struct TableCase
    {
        TBorlexMaskType Mask;
        uint16_t TableType;
        bool Components;
        bool Allowed;
    };
    // Permission depends on the table type and, for layer tables, on the components option as
    // well: type 19 with components takes the layer mask and refuses the sublayer mask, type 2
    // without them does the opposite.
    const TableCase cases[] = {
        {gmaskt_LayerData, 19, true, true},
        {gmaskt_SubLayerData, 19, true, false},
        {gmaskt_SubLayerData, 2, false, true},
        {gmaskt_LayerData, 2, false, false},
        {gmaskt_GeneralDataWellDesign, 26, false, true},
        {gmaskt_GeneralDataWellDesign, 4, false, false},
        {gmaskt_GeneralDataLayerData, 22, false, true},
        {gmaskt_GeneralDataPumpTest, 22, false, true},
        {gmaskt_GeneralDataPumpTest, 18, false, false},
        {gmaskt_GeneralDataDataSequence, 10, false, true},
        {gmaskt_FilterData, 31, false, true},
        {gmaskt_GridData, 23, false, true},
        {gmaskt_GridData, 8, false, false},
        {gmaskt_GraphicAttributes, 25, false, true},
        {gmaskt_Documents, 33, false, true},
        {gmaskt_GeneralData, 1, false, false},
        {gmaskt_SearchAndReplace, 1, false, false},
    };
    auto structure = TW_Borlex::CreateRoot<TWClass_TableStructure>();
    structure->Description()->SetTab_Desc(u"W1LAYER"_s);
    // The structure makes its own; a copy of the structure makes another.
    const TWClass_InputMasksRef* masks = structure->InputMasksRef();
    ASSERT_NE(masks, nullptr);
    // The masks object has no descriptor set here; it reports that of the table it belongs to.
    EXPECT_EQ(masks->Descriptor(), u"W1LAYER"_s);
    const std::unique_ptr<TW_Borlex> copy = structure->CreateCopy();
    const TWClass_InputMasksRef* copied = static_cast<TWClass_TableStructure*>(copy.get())->InputMasksRef();
    ASSERT_NE(copied, nullptr);
    EXPECT_NE(copied, masks);
    // The copied masks must point to the new structure, otherwise they would answer from the
    // original's description.
    EXPECT_EQ(copied->ParentBorlex(), copy.get());
    for (const TableCase& c : cases) {
        // The masks object was fetched once before the loop, so CanUseMask has to read type and
        // options from its owner at the time of the call.
        structure->Description()->SetTab_Type(c.TableType);
        // The two values differ only in bit 0x100, which is what marks a table with components
        // here.
        structure->Description()->SetTab_Opt(c.Components ? 0x101u : 0x1u);
        EXPECT_EQ(masks->CanUseMask(c.Mask), c.Allowed) << int(c.Mask) << " on type " << c.TableType;
    }

    auto objectType = TW_Borlex::CreateRoot<TWClass_ObjectType>();
    objectType->SetDescriptor(u"W1BORLOG"_s);
    const TWClass_InputMasksRef* own = objectType->InputMasksRef();
    EXPECT_EQ(own->Descriptor(), u"W1BORLOG"_s);
    // Bits 0x20 and 0x80 each withdraw the general data mask, while 0x04 leaves it allowed. The
    // layer mask is refused in all four cases, as the owner is an object type and not a table.
    const std::pair<uint32_t, bool> options[] = {{0x00, true}, {0x04, true}, {0x20, false}, {0x80, false}};
    for (const auto& [bits, allowed] : options) {
        objectType->SetOptions(bits);
        EXPECT_EQ(own->CanUseMask(gmaskt_GeneralData), allowed) << bits;
        EXPECT_FALSE(own->CanUseMask(gmaskt_LayerData));
    }

    // Without an owner there is nothing to take a descriptor or permission from, so the text is
    // empty and even the general data mask is refused.
    auto orphan = TW_Borlex::CreateRoot<TWClass_InputMasksRef>();
    EXPECT_TRUE(orphan->Descriptor().isEmpty());
    EXPECT_FALSE(orphan->CanUseMask(gmaskt_GeneralData));
}
