/*
 * Builds the bytes of a dependency definition list by hand and checks that loading, saving,
 * copying and nesting keep them unchanged. The fixture registers the class numbers and keeps its
 * registry in scope, so that a record's leading number can be turned into an object. All tests
 * start from the same record: two compare bytes, the last reads names, captions and collection
 * options from the loaded objects.
 */
#include "BorlexTestSupport.h"

#include "foundation/model/TBorlexStream.h"
#include "foundation/model/TSWriter.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "foundation/model/TW_Property.h"
#include "gis/formats/TW_GISClassRegistration.h"
#include "schema/tables/TW_FieldDependencies.h"
#include "schema/tables/TW_FieldDependency.h"
#include "schema/tables/TW_FieldDependencyDef.h"
#include "schema/tables/TW_FieldDependencyDefs.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace FieldDependencyDefsTest {

// Two dependency chains, each a definition (1326) with its field list (1325) of fields (1324).
QByteArray DependencyDefsRecord()
{
    // Wraps one 1324 record per name in a 1325 record under ident 2, beside the definition's own
    // name under ident 1. An empty list still gives a 1325 record, just without items.
    auto fields = [](const QStringList& names) {
        QList<QByteArray> items;
        for (const QString& name : names)
            items.append(StreamRecord(1324, 0, {StreamStringItem(1, name)}));
        return StreamRecord(1325, 2, items);
    };
    const QByteArray first =
        StreamRecord(1326, 0, {StreamStringItem(1, u"Region"_s), fields({u"STATE"_s, u"COUNTY"_s})});
    // Empty name and empty field list are both written out, so the byte comparison also covers
    // empty values.
    const QByteArray second = StreamRecord(1326, 0, {StreamStringItem(1, QString()), fields({})});
    return StreamRecord(1327, 0, {first, second});
}

class TObjFieldDependencyOwner : public TW_Borlex
{
    BORLEX_CLASS(TObjFieldDependencyOwner)
    void InitProperties() override
    {
        TW_Borlex::InitProperties();
        // Ident 5 must match the byte that the nested test writes into its child record.
        InitBorlexClass<TWClass_FieldDependencyDefs>(5);
    }
};
BORLEX_CLASS_IMPL(TObjFieldDependencyOwner, TW_Borlex)

class FieldDependencyDefs : public ::testing::Test
{
protected:
    FieldDependencyDefs() : Scope(Registry)
    {
        RegisterBorlexClasses(Registry);
        RegisterGISClasses(Registry);
        // The nested test's stored owner record starts with this number.
        Registry.RegisterBorlexClass(TObjFieldDependencyOwner::StaticClass(), 60002);
    }

    // Must stay declared before Scope: members are built in declaration order and destroyed in
    // reverse, so the scope gets a constructed registry and ends before it.
    TW_ClassRegistry Registry;
    TW_ClassRegistryScope Scope;
};

TEST_F(FieldDependencyDefs, LoadAndSaveGiveTheSameBytes)
{
    EXPECT_EQ(Registry.GetBorlexClass(1327), &TWClass_FieldDependencyDefs::StaticClass());
    const QByteArray stored = DependencyDefsRecord();
    auto defs = TW_Borlex::CreateRoot<TWClass_FieldDependencyDefs>();
    defs->LoadFromBytes(stored);
    EXPECT_EQ(defs->SaveToBytes(), stored);
    EXPECT_EQ(defs->CreateCopy()->SaveToBytes(), stored);
}

TEST_F(FieldDependencyDefs, AsChildOfAStructureItKeepsItsContent)
{
    QByteArray child = DependencyDefsRecord();
    child[1] = 5; // the ident under which the structure holds it
    const QByteArray stored = StreamRecord(60002, 0, {child});
    auto owner = TW_Borlex::CreateRoot<TObjFieldDependencyOwner>();
    owner->LoadFromBytes(stored);
    EXPECT_NE(owner->ChildAs<TWClass_FieldDependencyDefs>(5), nullptr);
    EXPECT_EQ(owner->SaveToBytes(), stored);

    // A new structure holds an empty list under the class number.
    auto fresh = TW_Borlex::CreateRoot<TObjFieldDependencyOwner>();
    EXPECT_EQ(fresh->SaveToBytes(), StreamRecord(60002, 0, {StreamRecord(1327, 5, {})}));
}

// The loaded chains read as dependencies with their fields in chain order; empty names show the
// class captions.
TEST_F(FieldDependencyDefs, ChainsAndCaptions)
{
    // Supplies the two captions by text number; the unnamed definition and the unnamed field below
    // must show exactly these.
    TTextTableScope texts({{5896, u"Data field"_s}, {4639, u"Dependency"_s}});
    auto defs = TW_Borlex::CreateRoot<TWClass_FieldDependencyDefs>();
    defs->LoadFromBytes(DependencyDefsRecord());
    ASSERT_EQ(defs->Count(), 2);
    auto* region = dynamic_cast<TWClass_FieldDependencyDef*>(defs->CollectionItemClass(0));
    auto* unnamed = dynamic_cast<TWClass_FieldDependencyDef*>(defs->CollectionItemClass(1));
    ASSERT_NE(region, nullptr);
    ASSERT_NE(unnamed, nullptr);
    QStringList names;
    region->GetFieldNames(names);
    EXPECT_EQ(names, (QStringList{u"STATE"_s, u"COUNTY"_s}));
    EXPECT_EQ(region->GetUserClassName(), u"Region"_s);
    EXPECT_EQ(unnamed->GetUserClassName(), u"Dependency"_s);
    // The field goes into the list that was loaded empty and gets no name, so its caption is the
    // class text.
    TWClass_FieldDependency* field =
        unnamed->FieldDependencies()->AddClassToCollection<TWClass_FieldDependency>();
    EXPECT_EQ(field->GetUserClassName(), u"Data field"_s);

    TCollectionOptions options;
    defs->GetCollectionClassInfo(options);
    EXPECT_EQ(options.CollectionClass, &TWClass_FieldDependencyDef::StaticClass());
    EXPECT_EQ(options.HintRes, 3256);
    // The order of the definitions does not matter, unlike the order of the fields within one,
    // which is compared above.
    EXPECT_FALSE(options.OrderImportant);
}

} // namespace FieldDependencyDefsTest
