#include "BorlexTestSupport.h"
#include "ClassXMLTestClasses.h"
#include "TextTestPrinters.h"

#include "foundation/model/TW_BorlexLoaded.h"

#include <QDir>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

using namespace Qt::StringLiterals;

namespace ClassXMLFixtureTest {

// The variant conversion error is a plain text without a text number.
constexpr uint16_t ConversionError = 0;

struct FixtureCase
{
    const char* File;
    // The number of the error the load raises; none when it loads.
    std::optional<uint16_t> Error;
    // For documents that load: String 2 of the tree and a further check.
    const char16_t* Name = nullptr;
    std::function<void(const TWClass_XmlTree&)> Check = {};
};

qsizetype ItemCount(const TWClass_XmlTree& tree)
{
    return tree.CountChildClasses(TWClass_XmlItem::StaticClass());
}

const FixtureCase Cases[] = {
    {"valid.xml", std::nullopt, u"valid",
     [](const TWClass_XmlTree& tree) {
         EXPECT_EQ(tree.GetPVByte(1), 5);
         EXPECT_EQ(tree.GetChildObject(4)->GetPVReal(7), 2.5);
         EXPECT_EQ(ItemCount(tree), 1);
     }},
    {"malformed.xml", 1631},
    {"truncated.xml", 1631},
    {"external_entity.xml", 1631},
    {"dtd.xml", 1631},
    {"entity_expansion.xml", 1631},
    {"undeclared_entity.xml", 1631},
    {"deep_nesting.xml", 1631},
    {"other_class.xml", 1631},
    {"no_object.xml", 1631},
    {"empty.xml", 1631},
    {"not_xml.xml", 1631},
    {"unknown_class.xml", std::nullopt, u"unknown class",
     [](const TWClass_XmlTree& tree) {
         ASSERT_EQ(ItemCount(tree), 1);
         EXPECT_EQ(tree.CollectionClassItemByClassType(TWClass_XmlItem::StaticClass())->GetPVString(1),
                   u"item"_s);
     }},
    // Neither the root element's name nor its version is checked.
    {"wrong_version.xml", std::nullopt, u"wrong version"},
    {"unknown_type.xml", std::nullopt, u"unknown type",
     [](const TWClass_XmlTree& tree) {
         EXPECT_EQ(tree.GetPVByte(1), 0);
         EXPECT_EQ(tree.GetPVInt32(3), 42);
     }},
    {"bad_property_name.xml", std::nullopt, u"bad property names",
     [](const TWClass_XmlTree& tree) { EXPECT_EQ(tree.GetPVByte(1), 0); }},
    {"bad_integer.xml", ConversionError},
    {"bad_date.xml", ConversionError},
    {"latin1.xml", std::nullopt, u"Gr\u00fc\u00dfe"},
    {"utf16.xml", std::nullopt, u"\u4e2d\u6587"},
};

TEST(ClassXMLFixtures, EachTroubleHasItsOutcome)
{
    TClassXMLTestRegistry classes;
    const QDir dir(QStringLiteral(BORLEX_FIXTURES_DIR "/classxml"));
    ASSERT_TRUE(dir.exists());
    qsizetype tested = 0;
    for (const FixtureCase& c : Cases) {
        SCOPED_TRACE(c.File);
        const QString fileName = dir.filePath(QString::fromLatin1(c.File));
        ASSERT_TRUE(QFile::exists(fileName));
        auto tree = TW_Borlex::CreateRoot<TWClass_XmlTree>();
        if (c.Error) {
            EXPECT_EQ(ErrorNumberOf([&] { tree->LoadFromClassXMLFile(fileName); }), *c.Error);
        } else {
            tree->LoadFromClassXMLFile(fileName);
            EXPECT_EQ(tree->GetPVString(2), QString::fromUtf16(c.Name));
            if (c.Check)
                c.Check(*tree);
        }
        ++tested;
    }
    // Every file of the folder has its row.
    EXPECT_EQ(tested, dir.entryList(QDir::Files).size());
}

TEST(ClassXMLFixtures, MissingFileRaisesTheFileError)
{
    TClassXMLTestRegistry classes;
    auto tree = TW_Borlex::CreateRoot<TWClass_XmlTree>();
    EXPECT_THROW(tree->LoadFromClassXMLFile(QStringLiteral(BORLEX_FIXTURES_DIR "/classxml/missing.xml")),
                 EBorlexError);
}

} // namespace ClassXMLFixtureTest
