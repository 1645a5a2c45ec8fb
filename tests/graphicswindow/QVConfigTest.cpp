// The quick-view configuration in the per-user settings: lists and folders with the INI's entries
// merged in, the layout shown last, the automatic full view and the per-folder options.
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_Registry.h"
#include "foundation/graphics/world/TW_GraphicEditorOptions.h"
#include "foundation/model/TW_StringList.h"
#include "graphicswindow/quickview/TQVConfig.h"
#include "graphicswindow/quickview/TQVLayoutEntry.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace QVConfigTestDetail {

// The tests read and write the settings directly under this key, so it must match the key the
// configuration itself uses. Otherwise a stored value would never reach the restore under test.
const QString QVConfigKey = u"ChildWindows\\GRFMAIN"_s;

// Flattens the list so that one EXPECT_EQ compares count, order and exact spelling together.
QStringList ConfigStrings(const TWClass_StringList& list)
{
    QStringList result;
    for (qsizetype i = 0; i < list.Count(); ++i)
        result.append(list.GetString(i));
    return result;
}

// A layout entry of the tree as the configuration sees it.
class TFakeEntry : public IQVLayoutEntry
{
public:
    // Fixes every answer up front, so two entries can be made to differ in exactly one property.
    TFakeEntry(bool folderLayout, QString file, QString list, QString name, TParentKind kind, QString parent)
        : FFolderLayout(folderLayout), FFile(std::move(file)), FList(std::move(list)), FName(std::move(name)),
          FKind(kind), FParent(std::move(parent))
    {
    }
    bool IsFolderLayout() const override { return FFolderLayout; }
    QString LayoutFileName() const override { return FFile; }
    QString ListFileName() const override { return FList; }
    QString DisplayName() const override { return FName; }
    TParentKind ParentKind() const override { return FKind; }
    QString ParentDisplayName() const override { return FParent; }

private:
    bool FFolderLayout;
    QString FFile, FList, FName;
    TParentKind FKind;
    QString FParent;
};

// GoogleTest builds a new fixture object per test, so each one starts with its own temporary
// folder, an empty registry file and a small INI.
class QVConfigTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FFolder.isValid());
        // Remembered before the switch because the registry file name outlives the fixture;
        // TearDown puts it back.
        FPrevious = ExtReg_RegistryFileName();
        ExtReg_SetRegistryFileName(FFolder.filePath(u"registry.ini"_s));
        QDir root(FFolder.path());
        // mkpath also creates the parent "data", which must exist before BORLEX.INI can be opened
        // for writing below.
        ASSERT_TRUE(root.mkpath(u"data/LAYOUTS"_s));
        ASSERT_TRUE(root.mkpath(u"shared"_s));
        IniList = FFolder.filePath(u"data/LAYOUTS/Company.WLL"_s);
        // An empty file is enough: the merge depends on whether the list named in the INI exists,
        // not on what it contains.
        QFile list(IniList);
        ASSERT_TRUE(list.open(QIODevice::WriteOnly));
        list.close();
        IniFolder = FFolder.filePath(u"shared"_s);
        QFile ini(FFolder.filePath(u"data/BORLEX.INI"_s));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        // Each section names one target that exists and one that does not, so the tests can tell
        // merged entries from skipped ones. The $%BORLEXROOT$ prefix has to resolve to the data
        // folder, since the first test expects entry 0 to equal IniList.
        ini.write("[LayoutLists]\n1=$%BORLEXROOT$\\LAYOUTS\\Company.WLL\n2=/nowhere/Missing.WLL\n"
                  "[LayoutFolders]\n1=" +
                  IniFolder.toUtf8() + "\n2=/nowhere/folder\n");
        ini.close();
        // The INI is complete and closed by now, so its text is on disk whenever the configuration
        // reads it. Any configuration still present is released before the new one is created.
        FreeConfiguration();
        CreateConfiguration({QString(), FFolder.filePath(u"data"_s), false, QString()});
    }
    void TearDown() override
    {
        FreeConfiguration();
        // These options are shared by the whole process and the folder options test changes them;
        // without the reset they would leak into later tests.
        GraphicEditorOptions() = TGraphicEditorOptions();
        ExtReg_SetRegistryFileName(FPrevious);
    }

    // The directory is deleted when this member is destroyed, which happens after TearDown has
    // pointed the registry elsewhere.
    QTemporaryDir FFolder;
    QString FPrevious;
    QString IniList;
    QString IniFolder;
};

} // namespace QVConfigTestDetail

using namespace QVConfigTestDetail;

TEST_F(QVConfigTest, AFreshConfigurationOffersTheDefaultListAndTheLayoutFolder)
{
    ExtReg_WriteString(QVConfigKey, u"LayoutList"_s, u"Default"_s, u"/lists/Default.WLL"_s);
    // REGRestore is deliberately absent here: the checks see the state after creation alone. That
    // is why the full view mode is qvft_never, while a restore with nothing stored gives
    // qvft_startportallayout.
    auto config = TW_Borlex::CreateRoot<TWClass_QVLayoutsConfig>();
    EXPECT_EQ(ConfigStrings(*config->LayoutLists()), QStringList{u"/lists/Default.WLL"_s});
    EXPECT_EQ(ConfigStrings(*config->LayoutFolders()), QStringList{FFolder.filePath(u"data/LAYOUTS/"_s)});
    EXPECT_EQ(config->AutoFullScreenType(), QVLConfigAutoFullScreenType::qvft_never);
    EXPECT_EQ(config->IniLayoutLists().value(0), IniList);
    // The upper-case path must still match, so the comparison ignores letter case.
    EXPECT_TRUE(config->IsListFromIniFile(IniList.toUpper()));
    EXPECT_TRUE(config->IsFolderFromIniFile(IniFolder));
    // The default folder lies below the data folder but is not listed under [LayoutFolders], so it
    // does not count as an INI entry.
    EXPECT_FALSE(config->IsFolderFromIniFile(FFolder.filePath(u"data/LAYOUTS/"_s)));
}

TEST_F(QVConfigTest, AnEmptyStoredListStaysEmptyButTheIniEntriesAreMergedAndNeverWritten)
{
    // No entries are written after this call, so the restore has to treat the list as stored but
    // empty and must not fall back to a default.
    Ext_RegResetSection(QVConfigKey, u"QVLayoutLists"_s);
    // The second folder repeats the INI folder in another spelling, to show that the merge adds no
    // duplicate.
    ExtReg_WriteStringList(QVConfigKey, u"QVLayoutFolders"_s, u"E"_s, {u"/mine"_s, IniFolder.toUpper()});
    auto config = TW_Borlex::CreateRoot<TWClass_QVLayoutsConfig>();
    config->REGRestore(QVLConfigRegOption::CRG_FullSave);
    // Only the INI list that exists comes in; the default list does not.
    EXPECT_EQ(ConfigStrings(*config->LayoutLists()), QStringList{IniList});
    // The INI folder is there already (letter case ignored); the missing one is left out.
    EXPECT_EQ(ConfigStrings(*config->LayoutFolders()), (QStringList{u"/mine"_s, IniFolder.toUpper()}));

    // Saving also strips the INI entries from the lists in memory. The upper-case folder goes too,
    // although it came from the settings, because it matches an INI entry.
    config->REGSave(QVLConfigRegOption::CRG_FullSave);
    EXPECT_TRUE(ConfigStrings(*config->LayoutLists()).isEmpty());
    EXPECT_EQ(ConfigStrings(*config->LayoutFolders()), QStringList{u"/mine"_s});
    QStringList names;
    Ext_RegReadSection(QVConfigKey, u"QVLayoutLists"_s, names);
    // An empty list is stored as a single value named "Empty", which keeps it distinguishable from
    // a list that was never saved.
    EXPECT_EQ(names, QStringList{u"Empty"_s});
    QStringList folders;
    ExtReg_ReadStringList(QVConfigKey, u"QVLayoutFolders"_s, u"E"_s, 100, folders);
    EXPECT_EQ(folders, QStringList{u"/mine"_s});

    // A restore brings the INI entries back.
    auto again = TW_Borlex::CreateRoot<TWClass_QVLayoutsConfig>();
    again->REGRestore(QVLConfigRegOption::CRG_FullSave);
    EXPECT_EQ(ConfigStrings(*again->LayoutLists()), QStringList{IniList});
    // The folder returns in the INI's own spelling and behind the stored entries, because the
    // upper-case copy was not saved.
    EXPECT_EQ(ConfigStrings(*again->LayoutFolders()), (QStringList{u"/mine"_s, IniFolder}));
}

TEST_F(QVConfigTest, TheFullScreenModeIsThreeWhenMissingAndAnUnknownValueKeepsTheCurrentOne)
{
    auto config = TW_Borlex::CreateRoot<TWClass_QVLayoutsConfig>();
    config->REGRestore(QVLConfigRegOption::CRG_FullSave);
    EXPECT_EQ(config->AutoFullScreenType(), QVLConfigAutoFullScreenType::qvft_startportallayout);
    // Row order matters, as an unknown value keeps the mode set by the row before: 7 follows 0 and
    // stays qvft_never, -1 follows 1 and stays qvft_ever. Moving a row changes what is expected.
    const struct
    {
        int32_t Stored;
        QVLConfigAutoFullScreenType Expected;
    } cases[] = {
        {0, QVLConfigAutoFullScreenType::qvft_never},       {7, QVLConfigAutoFullScreenType::qvft_never},
        {1, QVLConfigAutoFullScreenType::qvft_ever},        {-1, QVLConfigAutoFullScreenType::qvft_ever},
        {2, QVLConfigAutoFullScreenType::qvft_startlayout},
    };
    for (const auto& c : cases) {
        // The same object is restored for each row; a new one would have no earlier mode to keep.
        ExtReg_WriteInteger(QVConfigKey, u"QVLayoutOptions"_s, u"QVFullScreenMode"_s, c.Stored);
        config->REGRestore(QVLConfigRegOption::CRG_FullSave);
        EXPECT_EQ(config->AutoFullScreenType(), c.Expected) << c.Stored;
    }
    // A text that is no number reads as missing.
    ExtReg_WriteString(QVConfigKey, u"QVLayoutOptions"_s, u"QVFullScreenMode"_s, u"full"_s);
    ASSERT_NO_THROW(config->REGRestore(QVLConfigRegOption::CRG_FullSave));
    // The last row left qvft_startlayout, so this result shows that the text was handled as
    // missing and not as an unknown number.
    EXPECT_EQ(config->AutoFullScreenType(), QVLConfigAutoFullScreenType::qvft_startportallayout);
}

TEST_F(QVConfigTest, TheLastLayoutOfAReportFolderIsStoredAndFoundAgainInARebuiltTree)
{
    using K = IQVLayoutEntry::TParentKind;
    TFakeEntry shown(false, u"/l/Soil.WLO"_s, u"/lists/Main.WLL"_s, u"Soil log"_s, K::Report, u"Annual"_s);
    auto config = TW_Borlex::CreateRoot<TWClass_QVLayoutsConfig>();
    config->MerkeLastLayout(&shown);
    config->REGSave(QVLConfigRegOption::CRG_FullSave);
    EXPECT_EQ(ExtReg_ReadString(QVConfigKey, u"QVLayoutOptions"_s, u"QVLastLayoutList"_s, QString()),
              u"/lists/Main.WLL"_s);
    // The prefix separates a report from a group of the same name; the second entry of the tree
    // below relies on that.
    EXPECT_EQ(ExtReg_ReadString(QVConfigKey, u"QVLayoutOptions"_s, u"QVLastLayoutParent"_s, QString()),
              u"REPORT:Annual"_s);
    // A layout from a list is remembered by its display name, not by its file.
    EXPECT_EQ(ExtReg_ReadString(QVConfigKey, u"QVLayoutOptions"_s, u"QVLastLayout"_s, QString()),
              u"Soil log"_s);

    // The rebuilt tree offers its entries: the same layout outside the report, in a group, in
    // another list, then the one shown.
    std::vector<std::unique_ptr<TFakeEntry>> tree;
    tree.push_back(std::make_unique<TFakeEntry>(false, u"/l/Soil.WLO"_s, u"/lists/Main.WLL"_s, u"Soil log"_s,
                                                K::Plain, QString()));
    tree.push_back(std::make_unique<TFakeEntry>(false, u"/l/Soil.WLO"_s, u"/lists/Main.WLL"_s, u"Soil log"_s,
                                                K::Group, u"Annual"_s));
    tree.push_back(std::make_unique<TFakeEntry>(false, u"/l/Soil.WLO"_s, u"/lists/Other.WLL"_s, u"Soil log"_s,
                                                K::Report, u"Annual"_s));
    tree.push_back(std::make_unique<TFakeEntry>(false, u"/l/Soil.WLO"_s, u"/lists/Main.WLL"_s, u"Soil log"_s,
                                                K::Report, u"Annual"_s));
    // An exact twin of the entry before it. It must be refused, because the first match is kept
    // and later ones are turned down.
    tree.push_back(std::make_unique<TFakeEntry>(false, u"/l/Soil.WLO"_s, u"/lists/Main.WLL"_s, u"Soil log"_s,
                                                K::Report, u"Annual"_s));
    // A second object, so the match can rest only on what was saved, not on what the first one
    // still holds in memory.
    auto rebuilt = TW_Borlex::CreateRoot<TWClass_QVLayoutsConfig>();
    rebuilt->REGRestore(QVLConfigRegOption::CRG_FullSave);
    std::vector<bool> taken;
    for (const auto& entry : tree)
        taken.push_back(rebuilt->OfferTreeEntry(entry.get()));
    EXPECT_EQ(taken, (std::vector<bool>{false, false, false, true, false}));
    // Compares addresses, since the twin at index 4 has equal contents.
    EXPECT_EQ(rebuilt->LastLayoutObject(), tree[3].get());
    // A further restore drops the pointer found earlier, so a tree built afterwards can be matched
    // anew.
    rebuilt->REGRestore(QVLConfigRegOption::CRG_FullSave);
    EXPECT_EQ(rebuilt->LastLayoutObject(), nullptr);

    // A folder layout is remembered by its file alone; the single form writes below "LayoutList".
    TFakeEntry folderLayout(true, u"/data/layouts/Well.WLO"_s, QString(), u"Well"_s, K::Plain, QString());
    config->MerkeLastLayout(&folderLayout);
    // The list and parent of the report layout noted earlier must be cleared, not left beside the
    // new file name.
    EXPECT_TRUE(config->LastLayoutList().isEmpty());
    EXPECT_TRUE(config->LastLayoutParent().isEmpty());
    EXPECT_EQ(config->LastLayout(), u"/data/layouts/Well.WLO"_s);
    TFakeEntry grouped(false, u"/l/G.WLO"_s, u"/lists/Main.WLL"_s, u"G"_s, K::Group, u"Wells"_s);
    config->MerkeLastLayout(&grouped);
    EXPECT_EQ(config->LastLayoutParent(), u"GROUP:Wells"_s);
    config->REGSave(QVLConfigRegOption::CRG_SingleLL);
    EXPECT_EQ(ExtReg_ReadString(QVConfigKey, u"LayoutList"_s, u"QVLastLayout"_s, QString()), u"G"_s);
    // The single form leaves the full form's section alone, so the value from the first save is
    // still there.
    EXPECT_EQ(ExtReg_ReadString(QVConfigKey, u"QVLayoutOptions"_s, u"QVLastLayout"_s, QString()),
              u"Soil log"_s);
}

TEST_F(QVConfigTest, FolderOptionsLieBelowAKeyMadeFromTheFolder)
{
    // Slashes and backslashes in the folder become underscores, so the path forms one key level;
    // the colon of a drive stays.
    EXPECT_EQ(TWClass_QVLayoutsConfig::FolderOptionsSection(u"/data/layouts"_s),
              u"QVLayoutOptions\\FolderOptions\\_data_layouts"_s);
    EXPECT_EQ(TWClass_QVLayoutsConfig::FolderOptionsSection(u"C:\\Borlex\\Layouts"_s),
              u"QVLayoutOptions\\FolderOptions\\C:_Borlex_Layouts"_s);
    // Nothing is stored yet, so this is the default.
    EXPECT_TRUE(TWClass_QVLayoutsConfig::FolderImmediateCalculate(u"/data/layouts"_s));
    TWClass_QVLayoutsConfig::SetFolderImmediateCalculate(u"/data/layouts"_s, false);
    EXPECT_FALSE(TWClass_QVLayoutsConfig::FolderImmediateCalculate(u"/data/layouts"_s));
    EXPECT_TRUE(TWClass_QVLayoutsConfig::FolderImmediateCalculate(u"/data/other"_s));
    // Passing true as the default means that false can only come from the stored value.
    EXPECT_FALSE(ExtReg_ReadBool(QVConfigKey, u"QVLayoutOptions\\FolderOptions\\_data_layouts"_s,
                                 u"ImmediateCalculate"_s, true));

    TWClass_QVLayoutsConfig::WriteDisplayGroups(true);
    TWClass_QVLayoutsConfig::WriteDisplayEmpty(true);
    EXPECT_TRUE(GraphicEditorOptions().QVDisplayGroups);
    // Resetting the shared options first means the values checked next have to come back through
    // ReadGraphicEditorOptions.
    GraphicEditorOptions() = TGraphicEditorOptions();
    ReadGraphicEditorOptions();
    EXPECT_TRUE(GraphicEditorOptions().QVDisplayGroups);
    EXPECT_TRUE(GraphicEditorOptions().QVDisplayEmpty);
}

TEST_F(QVConfigTest, HugeOrBrokenStoredListsAreReadWithoutHarm)
{
    QStringList many;
    for (int i = 0; i < 10000; ++i)
        many.append(u"/missing/list%1.WLL"_s.arg(i));
    ExtReg_WriteStringList(QVConfigKey, u"QVLayoutLists"_s, u"E"_s, many);
    // The empty string in the middle makes a gap that hides the entry behind it.
    ExtReg_WriteStringList(QVConfigKey, u"QVLayoutFolders"_s, u"E"_s, {u"/a"_s, QString(), u"/after-gap"_s});
    ExtReg_WriteStringList(QVConfigKey, u"GraphicHistory"_s, u"H"_s, many);
    auto config = TW_Borlex::CreateRoot<TWClass_QVLayoutsConfig>();
    ASSERT_NO_THROW(config->REGRestore(QVLConfigRegOption::CRG_FullSave));
    // At most 100 entries are read; entries naming missing files stay (the tree passes them over).
    ASSERT_EQ(config->LayoutLists()->Count(), 101);
    EXPECT_EQ(config->LayoutLists()->GetString(0), u"/missing/list0.WLL"_s);
    EXPECT_EQ(config->LayoutLists()->GetString(100), IniList);
    // Reading stops at the first empty value.
    EXPECT_EQ(ConfigStrings(*config->LayoutFolders()), (QStringList{u"/a"_s, IniFolder}));
    // The history lies under the same key but belongs to another section, so saving the quick-view
    // settings must leave it as it was. The first ten entries are compared.
    QStringList history;
    ExtReg_ReadStringList(QVConfigKey, u"GraphicHistory"_s, u"H"_s, 10, history);
    config->REGSave(QVLConfigRegOption::CRG_FullSave);
    QStringList historyAfter;
    ExtReg_ReadStringList(QVConfigKey, u"GraphicHistory"_s, u"H"_s, 10, historyAfter);
    EXPECT_EQ(historyAfter, history);
}
