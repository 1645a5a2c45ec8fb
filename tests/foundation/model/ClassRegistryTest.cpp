#include "BorlexTestSupport.h"
#include "TestClasses.h"

#include "foundation/model/TW_ClassTable.h"
#include "gis/formats/TW_GISClassRegistration.h"

#include <QSet>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(ClassTable, NoNumberOrNameIsUsedTwice)
{
    QSet<uint16_t> numbers;
    QSet<QString> names;
    for (std::size_t i = 0; i < BorlexClassTableSize; ++i) {
        const TW_ClassTableEntry& row = BorlexClassTable[i];
        EXPECT_FALSE(numbers.contains(row.Number)) << row.Number;
        EXPECT_FALSE(names.contains(QString::fromLatin1(row.Name).toUpper())) << row.Name;
        numbers.insert(row.Number);
        names.insert(QString::fromLatin1(row.Name).toUpper());
    }
    for (std::size_t i = 0; i < BorlexClassAliasesSize; ++i)
        EXPECT_FALSE(names.contains(QString::fromLatin1(BorlexClassAliases[i].Name).toUpper()));
}

// The service and web classes keep the numbers their streams carry.
TEST(ClassRegistry, ServiceAndWebClassNumbers)
{
    const TW_ClassRegistry& registry = TW_ClassRegistry::Current();
    const std::pair<uint16_t, QString> rows[] = {
        {1212, u"TWClass_BorlexConfigWebSite"_s}, {1226, u"TWClass_BorlexService"_s},
        {1231, u"TWClass_HTTP_ServerInfo"_s},     {1343, u"TWClass_HTTP_HTMLBuilder"_s},
        {1355, u"TWClass_WebMap_MapScript"_s},
    };
    for (const auto& [number, name] : rows) {
        EXPECT_EQ(registry.GetBorlexClassGUID(name), number) << name.toStdString();
        ASSERT_NE(registry.GetBorlexClass(number), nullptr) << number;
        EXPECT_EQ(registry.GetBorlexClass(number)->Name(), name);
    }
}

TEST(ClassRegistry, TheProcessRegistryKnowsTheWholeTable)
{
    const TW_ClassRegistry& registry = TW_ClassRegistry::Current();
    // The table and the GIS classes registered after it.
    EXPECT_EQ(registry.Count(), qsizetype(BorlexClassTableSize + GISClassRowCount));
    EXPECT_EQ(registry.GetBorlexClassGUID(u"twclass_torvido_action"_s), 810);
    ASSERT_NE(registry.GetBorlexClass(810), nullptr);
    EXPECT_EQ(registry.GetBorlexClass(810)->Name(), u"TWClass_TorvidO_Foundation"_s);
    EXPECT_EQ(registry.GetBorlexClass(0), nullptr);
    EXPECT_EQ(registry.GetBorlexClass(2), nullptr);
    EXPECT_EQ(registry.GetBorlexClass(1), &TW_Borlex::StaticClass());
    EXPECT_EQ(ErrorNumberOf([&] { registry.GetBorlexClassGUID(u"TWClass_NoSuchClass"_s); }), 3208);
}

TEST(ClassRegistry, DuplicateNumbersAndUnknownNumbersFail)
{
    TW_ClassRegistry registry;
    registry.RegisterBorlexClass(TTestByteObject::StaticClass(), 135);
    try {
        registry.RegisterBorlexClass(TTestDeclared::StaticClass(), 135);
        ADD_FAILURE() << "registered 135 twice";
    } catch (const EBorlexError& e) {
        EXPECT_EQ(e.Message(), u"Duplicate Class Registration: TTestDeclared"_s);
    }
    EXPECT_EQ(registry.GetBorlexClass(135), &TTestByteObject::StaticClass());

    TTextTableScope texts({{3208, u"Class %s not found."_s}, {2893, u"unknown"_s}});
    try {
        registry.CreateClassByNumber(9999);
        ADD_FAILURE() << "created class 9999";
    } catch (const EBorlexError& e) {
        EXPECT_EQ(e.WDError(), 3208);
        EXPECT_EQ(e.Message(), u"Class 9999 not found."_s);
    }
    QString name;
    int32_t image = 0;
    EXPECT_EQ(registry.GetClassDisplayInfo(4711, name, image), nullptr);
    EXPECT_EQ(name, u"unknown"_s);
    EXPECT_EQ(image, -1);

    auto created = registry.CreateClassByNumber(135);
    EXPECT_EQ(&created->ClassType(), &TTestByteObject::StaticClass());
    EXPECT_EQ(created->GetPVByte(1), 7);
}

TEST(ClassRegistry, StandInsOfUnbuiltClassesKeepTheirNumber)
{
    auto standIn = TW_ClassRegistry::Current().CreateClassByNumber(159);
    EXPECT_EQ(standIn->ClassName(), u"TWClass_GraphicIO"_s);
    EXPECT_EQ(standIn->BorlexClassRegGUID(), 159);
    EXPECT_EQ(standIn->SaveToBytes(), HexBytes("01 00 9F 00 00 00 00 00"));
}

} // namespace
