#include "BorlexTestSupport.h"

#include "foundation/model/TBorlexStream.h"
#include "foundation/model/TSWriter.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "foundation/model/TW_Property.h"
#include "foundation/text/LocalizedString.h"
#include "objects/TW_FieldDependencies.h"
#include "objects/TW_FieldDependency.h"
#include "objects/TW_FieldDependencyDef.h"
#include "objects/TW_FieldDependencyDefs.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace FieldDependencyDefsTest {

// Two dependency chains, each a definition (1326) with its field list (1325) of fields (1324).
QByteArray DependencyDefsRecord()
{
    auto fields = [](const QStringList& names) {
        QList<QByteArray> items;
        for (const QString& name : names)
            items.append(StreamRecord(1324, 0, {StreamStringItem(1, name)}));
        return StreamRecord(1325, 2, items);
    };
    const QByteArray first =
        StreamRecord(1326, 0, {StreamStringItem(1, u"Region"_s), fields({u"STATE"_s, u"COUNTY"_s})});
    const QByteArray second = StreamRecord(1326, 0, {StreamStringItem(1, QString()), fields({})});
    return StreamRecord(1327, 0, {first, second});
}

class TObjFieldDependencyOwner : public TW_Borlex
{
    BORLEX_CLASS(TObjFieldDependencyOwner)
    void InitProperties() override
    {
        TW_Borlex::InitProperties();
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
        Registry.RegisterBorlexClass(TObjFieldDependencyOwner::StaticClass(), 60002);
    }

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

TEST_F(FieldDependencyDefs, ChainsReadTheirFieldsInOrder)
{
    auto defs = TW_Borlex::CreateRoot<TWClass_FieldDependencyDefs>();
    defs->LoadFromBytes(DependencyDefsRecord());
    ASSERT_EQ(defs->Count(), 2);
    const TWClass_FieldDependencyDef* region = defs->FieldDependencyDef(0);
    ASSERT_NE(region, nullptr);
    EXPECT_EQ(region->GetUserClassName(), u"Region"_s);
    QStringList names;
    region->GetFieldNames(names);
    EXPECT_EQ(names, (QStringList{u"STATE"_s, u"COUNTY"_s}));
    EXPECT_EQ(defs->FieldDependencyDef(2), nullptr);

    // The class XML carries the same content.
    auto fromXML = TW_Borlex::CreateRoot<TWClass_FieldDependencyDefs>();
    fromXML->LoadFromClassXMLString(defs->SaveToClassXMLString());
    EXPECT_EQ(fromXML->SaveToBytes(), DependencyDefsRecord());
}

TEST_F(FieldDependencyDefs, EmptyNamesShowTheirKind)
{
    auto defs = TW_Borlex::CreateRoot<TWClass_FieldDependencyDefs>();
    auto* def = defs->AddClassToCollection<TWClass_FieldDependencyDef>();
    auto* field = def->FieldDependencies()->AddClassToCollection<TWClass_FieldDependency>();
    EXPECT_EQ(field->GetUserClassName(), LocalizedString(5896));
    EXPECT_EQ(def->FieldDependencies()->GetUserClassName(), LocalizedString(1119));
    EXPECT_EQ(def->GetUserClassName(), LocalizedString(4639));
    EXPECT_EQ(defs->GetUserClassName(), LocalizedString(4129));
    field->SetFieldName(u"STATE"_s);
    EXPECT_EQ(field->GetUserClassName(), u"STATE"_s);
    EXPECT_EQ(LocalizedString(5896), u"Data field"_s);
}

} // namespace FieldDependencyDefsTest
