// The registry of loaded configurations and the definitions derived from a configuration.
#include "GroundDescriptionFixture.h"

#include "BorlexTestSupport.h"
#include "DictionaryFileSupport.h"

#include "dictionaries/TW_DictionarySystemLoader.h"
#include "dictionaries/model/TW_DictionaryRegistrationItem.h"
#include "foundation/config/TW_Registry.h"
#include "editor/masks/TW_Mask.h"
#include "editor/masks/TW_MaskItem_Edit.h"
#include "editor/masks/TW_MaskItem_Label.h"
#include "editor/masks/TW_MaskItem_Position.h"
#include "editor/masks/TW_MaskItems.h"
#include "editor/masks/TW_MaskPage.h"
#include "editor/masks/TW_MaskPages.h"
#include "foundation/resources/TW_LocalizeStrings.h"
#include "geotechnics/grounddescriptions/TUGLConfigs.h"
#include "geotechnics/grounddescriptions/TW_UGL_Conf_GroundType.h"
#include "geotechnics/grounddescriptions/TW_UGL_Conf_MaskHeader.h"
#include "geotechnics/grounddescriptions/TW_UGL_Borehole.h"
#include "geotechnics/grounddescriptions/TW_UGL_Conf_PropertyLink.h"
#include "geotechnics/grounddescriptions/TW_UGL_Conf_TransStyleSheets.h"
#include "geotechnics/grounddescriptions/UGL_StyleChoice.h"
#include "geotechnics/grounddescriptions/TW_UGL_Conf_Property.h"
#include "geotechnics/grounddescriptions/TW_UGL_Conf_Standard.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitionsHooks.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"

#include <QTemporaryDir>

using namespace Qt::StringLiterals;

using GroundRegistry = GroundDescriptionTest;

TEST_F(GroundRegistry, FindsByDescriptorWhateverTheCaseAndKeepsTheFirstLoad)
{
    QTemporaryDir folder;
    BuildExampleConfiguration()->SaveConfigFile(folder.filePath(u"W1GROUND.UGL"_s));
    TUGLConfigs& registry = *TUGLConfigs::Current();
    // The program's start reaches it through the hook.
    IBorlexGroundDescriptions::Current().CheckLoadUGL(folder.path(), u"W1GROUND"_s);
    TWClass_UGL_Conf* first = registry.FindUGL(u"w1ground"_s);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->ConfDescriptor, u"W1GROUND"_s);
    registry.CheckLoadUGL(folder.path(), u"w1Ground"_s);
    EXPECT_EQ(registry.Count(), 1);
    EXPECT_EQ(registry.FindUGL(u"W1GROUND"_s), first);
    registry.DeleteUGL(u"w1ground"_s);
    EXPECT_EQ(registry.FindUGL(u"W1GROUND"_s), nullptr);
}

TEST_F(GroundRegistry, BadFilesStayUnloadedAndTheOthersLoad)
{
    QTemporaryDir folder;
    BuildExampleConfiguration()->SaveConfigFile(folder.filePath(u"GOOD.UGL"_s));
    WriteFileBytes(folder.filePath(u"NEWER.UGL"_s),
                   StreamHeader(u"BORLEX-UGLCONFIG"_s, 1, 1) + ReadFileBytes(folder.filePath(u"GOOD.UGL"_s)).mid(22));
    WriteFileBytes(folder.filePath(u"CUT.UGL"_s), ReadFileBytes(folder.filePath(u"GOOD.UGL"_s)).left(40));
    // A descriptor that is no plain file name names no file, not even one that exists.
    QDir(folder.path()).mkdir(u"sub"_s);
    BuildExampleConfiguration()->SaveConfigFile(folder.filePath(u"sub/X.UGL"_s));
    TUGLConfigs& registry = *TUGLConfigs::Current();
    for (const QString& descriptor : {u"NEWER"_s, u"CUT"_s, u"GOOD"_s, u"sub/X"_s, u"../GOOD"_s, u"MISSING"_s})
        EXPECT_NO_THROW(registry.CheckLoadUGL(folder.path() + u"/"_s, descriptor));
    EXPECT_EQ(registry.Count(), 1);
    EXPECT_NE(registry.FindUGL(u"GOOD"_s), nullptr);
    EXPECT_EQ(TUGLConfigs::GetUGLFileName(folder.path(), u"../GOOD"_s), QString());
    EXPECT_EQ(TUGLConfigs::GetUGLFileName(u"/lib/"_s, u"W1GROUND"_s), u"/lib/W1GROUND.UGL"_s);
}

TEST_F(GroundRegistry, TheLayerTableAppendsTheTextAndPropertyFields)
{
    auto configuration = BuildExampleConfiguration();
    TWClass_UGL_Conf_Standard* third = AddStandard(*configuration, 3, u"Third"_s);
    third->SetClassLanguage(22);
    auto* property = third->UGL_Conf_Properties()->AddClassToCollection<TWClass_UGL_Conf_Property>();
    property->SetGUID(12);
    property->SetName(u"Moisture"_s);
    property->SetDictionary(u"BRSTMOIS"_s);
    TWClass_UGL_Conf& registered = Register(std::move(configuration));
    const std::unique_ptr<TWClass_TableStructure> structure = registered.CreateLayerTableStructure(true, nullptr);
    ASSERT_NE(structure, nullptr);
    const TWClass_FieldDefs* fields = structure->FieldDefs();
    const qsizetype text = fields->FindFieldIndex(u"GEOLDESC"_s);
    ASSERT_GE(text, 0);
    EXPECT_EQ(fields->FindFieldIndex(u"GROUNDUNIT"_s), text + 1);
    EXPECT_EQ(fields->FindFieldIndex(u"UNITSYMBOL"_s), text + 2);
    EXPECT_EQ(fields->FindFieldIndex(u"UGL_0001_0001"_s), text + 3);
    const TWClass_FieldDef* moisture = fields->FindFieldDef(u"UGL_0003_0012"_s);
    ASSERT_NE(moisture, nullptr);
    EXPECT_EQ(moisture->Field_Dic(), u"BRSTMOIS"_s);
    EXPECT_EQ(moisture->Field_Opt(), 4u);
    EXPECT_EQ(moisture->Field_Long(), u"Third - Moisture"_s);
    EXPECT_EQ(fields->FindFieldDef(u"UGL_0001_0002"_s)->Field_Opt(), 0u);
    EXPECT_EQ(structure->Description()->Tab_Desc(), u"W1GROUND"_s);
    EXPECT_EQ(structure->Description()->Tab_Opt(), 1280u);
    EXPECT_EQ(structure->Description()->Tab_Type(), 2);
    EXPECT_EQ(structure->Description()->Tab_Language(), 9);
    QStringList variables;
    registered.GetWLQVarNames(variables);
    EXPECT_EQ(variables, QStringList{u"UGL_0003_0012"_s});
    EXPECT_EQ(registered.GetDictionaryDescriptor(u"UGL_0003_0012"_s), u"BRSTMOIS"_s);

    auto empty = TW_Borlex::CreateRoot<TWClass_UGL_Conf>();
    const std::unique_ptr<TWClass_TableStructure> bare = empty->CreateLayerTableStructure(true, nullptr);
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->Description()->Tab_Language(), 9);
    for (qsizetype i = 0; i < bare->FieldDefs()->Count(); ++i)
        EXPECT_FALSE(bare->FieldDefs()->FieldDef(i)->Field_Name().startsWith(u"UGL_"_s));
}

TEST_F(GroundRegistry, SharedDictionariesAreRegisteredOnceUnderTheFirstStandard)
{
    QTemporaryDir folder;
    LoadEmptyDictionaryRegistration(folder.path());
    auto configuration = TW_Borlex::CreateRoot<TWClass_UGL_Conf>();
    for (uint16_t guid : {1, 2}) {
        TWClass_UGL_Conf_Standard* standard = AddStandard(*configuration, guid, u"Standard "_s + QString::number(guid));
        auto* colour = standard->UGL_Conf_Properties()->AddClassToCollection<TWClass_UGL_Conf_Property>();
        colour->SetGUID(3);
        colour->SetName(u"Colour"_s);
        colour->SetDictionary(u"BRSTCOLR"_s);
    }
    Register(std::move(configuration));
    // The registration asks the installed registry.
    DictionaryRegistration()->UGL_AddDictionaries();
    const TWClass_DictionaryRegistrationItem* item =
        DictionaryRegistration()->GetRegistrationItemByDescriptor(u"BRSTCOLR"_s);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->DisplayNameCLDefault(), u"(Standard 1) Colour"_s);
    EXPECT_EQ(item->Options(), 560u);
    EXPECT_EQ(item->Delimiters(), u",-()"_s);
    QStringList dictionaries;
    TUGLConfigs::Current()->GetDictionaryList(u"W1GROUND"_s, dictionaries);
    EXPECT_EQ(dictionaries, (QStringList{u"BRSTCOLR"_s, u"BRSTCOLR"_s}));
    FreeDictionaryRegistration();
}

TEST_F(GroundRegistry, TheUsersStylesComeFromAndGoToTheRegistry)
{
    TWClass_UGL_Conf& configuration = Register(BuildExampleConfiguration());
    WriteRegistrySection(u"ChildWindows\\LOCEDIT"_s, u"UGL_W1GROUND"_s, {u"1=$SHORT$"_s, u"7=$OLD$"_s});
    // The start-up restores every loaded configuration through the hook.
    IBorlexGroundDescriptions::Current().RestoreUserSettings();
    EXPECT_EQ(configuration.UserTranslationStyle(1), u"$SHORT$"_s);

    configuration.UserTranslationStyles = {u"1=$LONG$"_s};
    TUGLConfigs::Current()->SaveUserSettings(u"W1GROUND"_s);
    QStringList stored;
    ReadRegistrySection(u"ChildWindows\\LOCEDIT"_s, u"UGL_W1GROUND"_s, stored);
    EXPECT_EQ(stored, QStringList{u"1=$LONG$"_s});
}

TEST_F(GroundRegistry, AGroundTypesMaskHasARowPerVisiblePropertyAndHeading)
{
    auto configuration = BuildExampleConfiguration();
    TWClass_UGL_Conf_GroundType* coarse = configuration->FirstStandard()->UGL_Conf_GroundTypes()->FindByGUID(1);
    auto* header = coarse->MaskHeaders()->AddClassToCollection<TWClass_UGL_Conf_MaskHeader>();
    header->SetGUID(2);
    header->MaskItem_Label()->LabelLocalizeStrings()->SetString(gstr_english, u"Strength"_s);
    // Colour is not shown in sub-layers.
    coarse->UGL_Conf_PropertyLinks()->FindByGUID(3)->SetSubVisible(false);
    TWClass_UGL_Conf& registered = Register(std::move(configuration));
    coarse = registered.FirstStandard()->UGL_Conf_GroundTypes()->FindByGUID(1);

    const std::unique_ptr<TWClass_Mask> mask = coarse->MaskNeeded(false, 120);
    EXPECT_EQ(mask->Descriptor(), u"$_UGLRT"_s);
    EXPECT_EQ(mask->Height(), 4 * 25 + 40);
    EXPECT_EQ(mask->Width(), 120 + 240);
    const TWClass_MaskItems* items = static_cast<const TWClass_MaskPage*>(mask->MaskPages()->CollectionItemClass(0))->MaskItems();
    ASSERT_EQ(items->Count(), 7); // three labels and edits, one heading
    const auto* heading = static_cast<const TWClass_MaskItem_Label*>(items->CollectionItemClass(2));
    EXPECT_TRUE(heading->IsGroundDescriptionHeader);
    EXPECT_EQ(heading->Position()->Top(), 1 * 25 + 10);
    const auto* densityEdit = static_cast<const TWClass_MaskItem_Edit*>(items->CollectionItemClass(4));
    EXPECT_EQ(densityEdit->FieldName(), u"2"_s);
    EXPECT_EQ(densityEdit->Position()->Top(), 2 * 25 + 10);
    EXPECT_EQ(densityEdit->Position()->Left(), 140);
    EXPECT_EQ(coarse->MaskNeeded(true, 120)->Height(), 3 * 25 + 40);

    const std::unique_ptr<TWClass_TableStructure> structure = coarse->GroundTypeTableStructureNeeded();
    ASSERT_NE(structure, nullptr);
    EXPECT_NE(structure->FieldDefs()->FindFieldDef(u"3"_s), nullptr);
    EXPECT_EQ(structure->Description()->Tab_Language(), 9);
}

TEST_F(GroundRegistry, TheChosenStyleIsKeptForTheStandard)
{
    auto configuration = BuildExampleConfiguration();
    auto* shortSet = configuration->FirstStandard()->UGL_Conf_ExtendedTransStyleSheets()
                         ->AddClassToCollection<TWClass_UGL_Conf_TransStyleSheets>();
    shortSet->SetName(u"Short"_s);
    shortSet->SetMacroName(u"$SHORT$"_s);
    TWClass_UGL_Conf& registered = Register(std::move(configuration));
    TWClass_UGL_Borehole& borehole = MakeBorehole();
    // Without a dialog the stored style stays.
    EXPECT_FALSE(UGL_DoSelectStyleSheet(borehole));
    QStringList offered;
    QString preselected;
    const TUGLStyleChoiceHook before =
        SetUGLStyleChoiceHook([&](const QStringList& entries, uint16_t caption, QString& description, bool& changed) {
            EXPECT_EQ(caption, 4672);
            offered = entries;
            preselected = description;
            description = entries.last();
            changed = true;
            return true;
        });
    EXPECT_TRUE(UGL_DoSelectStyleSheet(borehole));
    SetUGLStyleChoiceHook(before);
    EXPECT_EQ(offered, (QStringList{u"Default [$GEOLDESC$]"_s, u"Short [$SHORT$]"_s}));
    EXPECT_EQ(preselected, u"Default [$GEOLDESC$]"_s);
    EXPECT_EQ(registered.UserTranslationStyle(1), u"$SHORT$"_s);
    QStringList stored;
    ReadRegistrySection(u"ChildWindows\\LOCEDIT"_s, u"UGL_W1GROUND"_s, stored);
    EXPECT_EQ(stored, QStringList{u"1=$SHORT$"_s});
}
