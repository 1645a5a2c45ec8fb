#include "BorlexTestSupport.h"
#include "TW_FakeViewHandlers.h"

#include "dictionaries/translation/TW_DictCodeTransformDictionaries.h"
#include "dictionaries/translation/TW_DictCodeTransformDictionary.h"
#include "dictionaries/translation/TW_DictCodeTransformItem.h"
#include "dictionaries/translation/TW_DictCodeTransformItems.h"
#include "dictionaries/translation/TW_DictCodeTransformer.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_BorlexConfigSystem.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TW_StreamFormat.h"
#include "import/conversion/TW_ObjectConversion.h"
#include "import/conversion/TW_ObjectConversions.h"
#include "import/conversion/TW_ObjectConvertConfig.h"
#include "import/conversion/TW_ObjectConvertOptions.h"
#include "import/conversion/TW_SvzCodeTransformDictionaries.h"
#include "import/conversion/TW_SvzCodeTransformDictionary.h"
#include "import/conversion/TW_SvzCodeTransformer.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace ObjectConvertConfigTest {

const QString StreamId = u"Borlex20-ObjectConversion"_s;

// A program-data folder of the test's own with its configuration folder.
class ConfigFolderScope
{
public:
    ConfigFolderScope()
    {
        FCreated = BorlexConfig() == nullptr;
        if (FCreated)
            CreateConfiguration({QString(), FDir.path(), false, QString()});
        FSaved = BorlexConfig()->ConfigSystem()->ProgramDataFolder();
        BorlexConfig()->ConfigSystem()->SetProgramDataFolder(FDir.path());
        QDir().mkpath(ConfigFolder());
    }
    ~ConfigFolderScope()
    {
        BorlexConfig()->ConfigSystem()->SetProgramDataFolder(FSaved);
        if (FCreated)
            FreeConfiguration();
    }
    QString ConfigFolder() const { return BorlexConfig()->ConfigSystem()->ConfigFolder(); }

private:
    QTemporaryDir FDir;
    QString FSaved;
    bool FCreated = false;
};

QByteArray ConversionRecord(const QByteArray& name, const QByteArray& types)
{
    return StreamRecord(830, 0, {StreamAnsiStringItem(1, name), StreamAnsiStringItem(2, types)});
}

TEST(ObjectConvertConfig, ConversionsByObjectType)
{
    auto config = TW_Borlex::CreateRoot<TWClass_ObjectConvertConfig>();
    TWClass_ObjectConversion* first = config->GetObjectConversions()->AddConversion();
    first->SetName(u"first"_s);
    first->SetObjectTypes(u"W1BORLOG\r\nabdbsep3"_s);
    TWClass_ObjectConversion* second = config->GetObjectConversions()->AddConversion();
    second->SetName(u"second"_s);
    second->SetObjectTypes(u"ABDBSEP3 \nW2BORLOG"_s);
    EXPECT_EQ(config->GetObjectConversion(u"ABDBSEP3"_s), first);
    EXPECT_EQ(config->GetObjectConversion(u"w1borlog"_s), first);
    EXPECT_EQ(config->GetObjectConversion(u"W2BORLOG"_s), second);
    EXPECT_EQ(config->GetObjectConversion(u"ABDBSEP3 "_s), second);
    EXPECT_EQ(config->GetObjectConversion(u"BORLOG"_s), nullptr);
    EXPECT_EQ(first->GetUserClassName(), u"first"_s);
}

TEST(ObjectConvertConfig, OptionsAndTheirSharedFlag)
{
    auto options = TW_Borlex::CreateRoot<TWClass_ObjectConvertOptions>();
    EXPECT_FALSE(options->HandleIncompleteTexts());
    EXPECT_FALSE(options->MainRockCorrection());
    EXPECT_TRUE(options->ExtractErrata());
    EXPECT_TRUE(options->ExtractSublayers());
    EXPECT_TRUE(options->Casing());
    options->SetSampling(false);
    EXPECT_FALSE(options->Casing());
    EXPECT_FALSE(options->DataSequences());
    options->SetExtractErrata(false);
    // A stored option keeps its value; the declared defaults apply to new properties only.
    auto loaded = TW_Borlex::CreateRoot<TWClass_ObjectConvertOptions>();
    loaded->LoadFromBytes(options->SaveToBytes());
    EXPECT_FALSE(loaded->ExtractErrata());
    EXPECT_FALSE(loaded->DataSequences());
    EXPECT_TRUE(loaded->ExtractSublayers());
    EXPECT_EQ(loaded->GetPropertyValue(TWClass_ObjectConvertOptions::PropReserved7).ToByte(), 0);
    EXPECT_EQ(loaded->GetPropertyValue(TWClass_ObjectConvertOptions::PropReserved8).ToByte(), 0);
}

TEST(ObjectConvertConfig, AnEightBitFileLoadsAndIsSavedAsVersionTwo)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(u"OLD.CNV"_s);
    WriteFileBytes(file, StreamHeader(StreamId, 1, 0) +
                             StreamRecord(832, 0, {StreamRecord(831, 1, {ConversionRecord("Gr\xfcn", "W1BORLOG")})}));
    auto config = TW_Borlex::CreateRoot<TWClass_ObjectConvertConfig>();
    config->LoadBorlexClassFromFile(file, true);
    EXPECT_EQ(StringFormat(), sfUnicode);
    ASSERT_EQ(config->GetObjectConversions()->Count(), 1);
    EXPECT_EQ(config->GetObjectConversions()->Conversion(0)->Name(), u"Grün"_s);
    EXPECT_NE(config->GetObjectConversion(u"W1BORLOG"_s), nullptr);
    config->SaveBorlexClassToFile(file);
    EXPECT_TRUE(ReadFileBytes(file).startsWith(StreamHeader(StreamId, 2, 0)));
    auto again = TW_Borlex::CreateRoot<TWClass_ObjectConvertConfig>();
    again->LoadBorlexClassFromFile(file, true);
    EXPECT_EQ(again->GetObjectConversions()->Conversion(0)->Name(), u"Grün"_s);
}

TEST(ObjectConvertConfig, ForeignAndNewerFilesAreRefused)
{
    QTemporaryDir dir;
    struct Case
    {
        QByteArray Header;
        uint16_t Error;
    };
    const QByteArray body = StreamRecord(832, 0, {StreamRecord(831, 1, {ConversionRecord("x", "y")})});
    for (const Case& c : {Case{StreamHeader(u"Borlex20-Other"_s, 2, 0), 1633}, Case{StreamHeader(StreamId, 3, 0), 1627},
                          Case{StreamHeader(StreamId, 2, 1), 1627}}) {
        const QString file = dir.filePath(u"BAD.CNV"_s);
        WriteFileBytes(file, c.Header + body);
        auto config = TW_Borlex::CreateRoot<TWClass_ObjectConvertConfig>();
        config->GetObjectConversions()->AddConversion()->SetName(u"kept"_s);
        EXPECT_EQ(ErrorNumberOf([&] { config->LoadBorlexClassFromFile(file, true); }), c.Error);
        ASSERT_EQ(config->GetObjectConversions()->Count(), 1);
        EXPECT_EQ(config->GetObjectConversions()->Conversion(0)->Name(), u"kept"_s);
        EXPECT_EQ(StringFormat(), sfUnicode);
    }
}

TEST(ObjectConvertConfig, AConfigurationWithoutFilesHasOneEmptyConversion)
{
    ConfigFolderScope folder;
    auto config = TW_Borlex::CreateRoot<TWClass_ObjectConvertConfig>();
    config->Initialize();
    ASSERT_EQ(config->GetObjectConversions()->Count(), 1);
    const TWClass_ObjectConversion* conversion = config->GetObjectConversions()->Conversion(0);
    EXPECT_EQ(conversion->Name(), QString());
    EXPECT_EQ(conversion->ObjectTypes(), QString());
    EXPECT_EQ(conversion->GenCodeTransformer()->DictCodeTransformDictionaries()->Count(), 0);
    EXPECT_EQ(conversion->SvzCodeTransformer()->SvzCodeTransformDictionaries()->Count(), 0);

    // The standard file is missing: 1044 with its path, and the content stays.
    try {
        config->LoadStandard();
        ADD_FAILURE() << "no error";
    } catch (const EBorlexError& e) {
        EXPECT_EQ(e.WDError(), 1044);
        EXPECT_TRUE(e.Message().contains(folder.ConfigFolder() + u"ABDBSEP3.CNV"_s)) << e.what();
    }
    EXPECT_EQ(config->GetObjectConversions()->Count(), 1);

    config->GetObjectConversions()->Conversion(0)->SetName(u"SEP3"_s);
    config->SaveStandard();
    auto loaded = TW_Borlex::CreateRoot<TWClass_ObjectConvertConfig>();
    loaded->Initialize();
    ASSERT_EQ(loaded->GetObjectConversions()->Count(), 1);
    EXPECT_EQ(loaded->GetObjectConversions()->Conversion(0)->Name(), u"SEP3"_s);
}

TEST(ObjectConvertConfig, ANewConversionTakesTheRuleFileAndTheDefaultMaps)
{
    ConfigFolderScope folder;
    auto rules = TW_Borlex::CreateRoot<TWClass_DictCodeTransformer>();
    TWClass_DictCodeTransformDictionary* pair = rules->DictCodeTransformDictionaries()->AddPair(u"CODE"_s, u"CODE"_s);
    pair->SetInputTableName(u"S3PETRO"_s);
    pair->AddSimpleTransformItem(u"Kies"_s, u"G"_s);
    rules->SaveBorlexClassToFile(folder.ConfigFolder() + TWClass_ObjectConversion::RuleFileName);

    auto config = TW_Borlex::CreateRoot<TWClass_ObjectConvertConfig>();
    config->Initialize();
    ASSERT_EQ(config->GetObjectConversions()->Count(), 1);
    const TWClass_ObjectConversion* conversion = config->GetObjectConversions()->Conversion(0);
    const TWClass_SvzCodeTransformDictionary* petro =
        conversion->SvzCodeTransformer()->GetDictionary(u"CODE"_s, u"CODE"_s, u"S3PETRO"_s);
    ASSERT_NE(petro, nullptr);
    QString alternative;
    EXPECT_EQ(petro->ConvertCode(u"Kies"_s, alternative), u"G"_s);

    const TWClass_DictCodeTransformDictionaries* maps = conversion->GenCodeTransformer()->DictCodeTransformDictionaries();
    ASSERT_EQ(maps->Count(), 22);
    const TWClass_DictCodeTransformDictionary* sixth = maps->Pair(5);
    EXPECT_EQ(sixth->InputFieldName(), u"KOORDFIN"_s);
    EXPECT_EQ(sixth->OutputFieldName(), u"KFIND"_s);
    EXPECT_EQ(sixth->InputTableName(), u"S3STAMM"_s);
    EXPECT_EQ(sixth->DefaultValue(), u"UN"_s);
    QStringList inputs, outputs;
    sixth->GetLists(inputs, outputs);
    EXPECT_EQ(inputs, (QStringList{u"A"_s, u"L"_s, u"un"_s, u"U"_s}));
    EXPECT_EQ(outputs, (QStringList{u"M"_s, u"D"_s, u"UN"_s, u"UN"_s}));
    const TWClass_DictCodeTransformDictionary* vertr = maps->Pair(20);
    EXPECT_EQ(vertr->InputFieldName(), u"DATENSICHERH"_s);
    EXPECT_EQ(vertr->OutputFieldName(), u"VERTR"_s);
    EXPECT_EQ(vertr->DefaultValue(), u"V"_s);
    vertr->GetLists(inputs, outputs);
    EXPECT_EQ(inputs, (QStringList{u"0"_s, u"1"_s, u"2"_s, u"3"_s}));
    EXPECT_EQ(outputs, (QStringList{u"F"_s, u"F"_s, u"N"_s, u"N"_s}));
    EXPECT_EQ(maps->Pair(0)->InputFieldName(), u"BRGTYP"_s);
    EXPECT_EQ(maps->Pair(21)->InputFieldName(), u"TK25"_s);
    EXPECT_EQ(maps->Pair(21)->DictCodeTransformItems()->Count(), 0);
}

TEST(ObjectConvertConfig, TheEditorShowsTheChildrenOfTheKind)
{
    for (const TObjConvType type : {TObjConvType::cotSep3, TObjConvType::cotOther}) {
        auto config = TW_Borlex::CreateRoot<TWClass_ObjectConvertConfig>();
        config->SetConversionType(type);
        TWClass_ObjectConversion* conversion = config->GetObjectConversions()->AddConversion();
        TW_FakeTreeViewHandler handler;
        config->TreeViewUI_AddRootClassTree(&handler);
        const TW_FakeTreeNode* node = handler.Node(conversion->TreeViewUI_TreeNode());
        ASSERT_NE(node, nullptr);
        std::vector<const void*> shown;
        for (const auto& child : node->Children)
            shown.push_back(child->Data);
        if (type == TObjConvType::cotSep3)
            EXPECT_EQ(shown, (std::vector<const void*>{conversion->ObjectConvertOptions(), conversion->GenCodeTransformer(),
                                                       conversion->SvzCodeTransformer()}));
        else
            EXPECT_EQ(shown, (std::vector<const void*>{conversion->GenCodeTransformer(), conversion->SvzCodeTransformer(),
                                                       conversion->DictTransformers()}));
        config->TreeViewUI_ClearConnection();
    }
    // Outside a configuration a conversion shows no children.
    auto alone = TW_Borlex::CreateRoot<TWClass_ObjectConversion>();
    TW_FakeTreeViewHandler handler;
    alone->TreeViewUI_AddRootClassTree(&handler);
    EXPECT_TRUE(handler.Node(alone->TreeViewUI_TreeNode())->Children.empty());
    alone->TreeViewUI_ClearConnection();
}

} // namespace ObjectConvertConfigTest
