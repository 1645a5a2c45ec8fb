#include "BorlexTestSupport.h"

#include "foundation/model/TBorlexStream.h"
#include "foundation/model/TSWriter.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "foundation/model/TW_Property.h"
#include "objects/TW_FieldDependencyDefs.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace FieldDependencyDefsTest {

// Object records written by hand: marker, ident, class number, item count, items.
QByteArray Record(uint16_t classNumber, uint8_t ident, const QList<QByteArray>& items)
{
    TBorlexStream stream;
    TSWriter writer(stream);
    writer.WriteByte(1);
    writer.WriteByte(ident);
    writer.WriteWord16(classNumber);
    writer.WriteInt32(static_cast<int32_t>(items.size()));
    for (const QByteArray& item : items)
        writer.WriteBytes(item.constData(), item.size());
    return stream.Data();
}

QByteArray StringItem(uint8_t ident, const QString& text)
{
    TBorlexStream stream;
    TSWriter writer(stream);
    writer.WriteByte(TW_PropertyString::StreamTag);
    writer.WriteByte(ident);
    writer.WriteString(text);
    return stream.Data();
}

// Two dependency chains, each a definition (1326) with its field list (1325) of fields (1324).
QByteArray DependencyDefsRecord()
{
    auto fields = [](const QStringList& names) {
        QList<QByteArray> items;
        for (const QString& name : names)
            items.append(Record(1324, 0, {StringItem(1, name)}));
        return Record(1325, 2, items);
    };
    const QByteArray first = Record(1326, 0, {StringItem(1, u"Region"_s), fields({u"STATE"_s, u"COUNTY"_s})});
    const QByteArray second = Record(1326, 0, {StringItem(1, QString()), fields({})});
    return Record(1327, 0, {first, second});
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
    const QByteArray stored = Record(60002, 0, {child});
    auto owner = TW_Borlex::CreateRoot<TObjFieldDependencyOwner>();
    owner->LoadFromBytes(stored);
    EXPECT_NE(owner->ChildAs<TWClass_FieldDependencyDefs>(5), nullptr);
    EXPECT_EQ(owner->SaveToBytes(), stored);

    // A new structure holds an empty list under the class number.
    auto fresh = TW_Borlex::CreateRoot<TObjFieldDependencyOwner>();
    EXPECT_EQ(fresh->SaveToBytes(), Record(60002, 0, {Record(1327, 5, {})}));
}

} // namespace FieldDependencyDefsTest
