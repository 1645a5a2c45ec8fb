// The graphics window's settings table: corrections of stored values, the replacements of a
// missing default layout list and palette folder, and writes that touch only changed values.
#include "TW_FakeWindowScreen.h"
#include "foundation/config/TW_Registry.h"
#include "foundation/config/TW_SettingsTable.h"
#include "foundation/graphics/world/TW_GraphicEditorOptions.h"
#include "graphicswindow/settings/TW_GraphicsWindowSettings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace GraphicsWindowSettingsTestDetail {

// Every value the tests store or read back sits under this one key; the section and value name are
// passed separately.
const QString SettingsKey = u"ChildWindows\\GRFMAIN"_s;

// Returns an empty array when the file cannot be opened, so a missing file compares equal to an
// empty one.
QByteArray SettingsFileBytes(const QString& fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Creates an empty file, or empties one that is already there. A failed assertion here leaves only
// this helper, and the calling test runs on with the failure recorded.
void TouchFile(const QString& fileName)
{
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}

// Gives each test its own temporary folder and settings file. The graphic editor options outlive a
// single test, so they are reset both before and after it; otherwise a value read by one test
// could decide the result of the next.
class GraphicsWindowSettingsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FFolder.isValid());
        // The name must be saved before the next line replaces it, because TearDown puts it back.
        FPrevious = ExtReg_RegistryFileName();
        ExtReg_SetRegistryFileName(RegistryFile());
        GraphicEditorOptions() = TGraphicEditorOptions();
        // Both folders really exist on disk, since the replacement of a missing palette folder
        // depends on which of them is there.
        ASSERT_TRUE(QDir(FFolder.path()).mkpath(u"syslib"_s));
        ASSERT_TRUE(QDir(FFolder.path()).mkpath(u"data"_s));
        // The trailing slash is needed: file names are appended to these folders by plain
        // concatenation.
        Folders.SystemLibraryFolder = FFolder.filePath(u"syslib/"_s);
        Folders.ProgramDataFolder = FFolder.filePath(u"data/"_s);
    }
    void TearDown() override
    {
        GraphicEditorOptions() = TGraphicEditorOptions();
        ExtReg_SetRegistryFileName(FPrevious);
    }
    QString RegistryFile() const { return FFolder.filePath(u"registry.ini"_s); }

    // Deletes the folder, with the settings file in it, when the fixture is destroyed. TearDown
    // has run by then, so the registry no longer points into it.
    QTemporaryDir FFolder;
    QString FPrevious;
    // The expected palette positions follow from this size: the last accepted PalLeft is 1920 - 20
    // = 1900. Another size needs other numbers in the table of corrections.
    TW_FakeWindowScreen Screen{QSize(1920, 1080)};
    TGraphicsWindowFolders Folders;
};

} // namespace GraphicsWindowSettingsTestDetail

using namespace GraphicsWindowSettingsTestDetail;

TEST_F(GraphicsWindowSettingsTest, StoredValuesOutsideTheirRangeTakeTheirCorrection)
{
    using TGet = std::function<int64_t(const TGraphicsWindowSettings&)>;
    // Some values land in the shared editor options and others in the store's own values. The
    // getters hide this behind one signature, so those for the options ignore their argument.
    const TGet undoCount = [](const TGraphicsWindowSettings&) {
        return GraphicEditorOptions().UndoStepCount;
    };
    const TGet undoMemory = [](const TGraphicsWindowSettings&) {
        return GraphicEditorOptions().UndoStepMemory;
    };
    const TGet marker = [](const TGraphicsWindowSettings&) { return GraphicEditorOptions().MarkerWide; };
    const TGet border = [](const TGraphicsWindowSettings&) {
        return GraphicEditorOptions().ConnectionBorder;
    };
    const TGet dxf = [](const TGraphicsWindowSettings&) { return GraphicEditorOptions().DXFExportScale; };
    const TGet left = [](const TGraphicsWindowSettings& s) { return s.PalLeft; };
    const TGet top = [](const TGraphicsWindowSettings& s) { return s.PalTop; };
    // The rows sit on or near the limits. UndoStepCount is held as the stored number plus one: 0
    // gives 1 and 20 gives 21, while -1 and 21 fall outside and give the default 6. UndoStepMemory
    // is multiplied by 1024, so 500000 becomes 512000000, and the too small 50 becomes 5000 *
    // 1024. A ConnectionBorder of 4 is kept, 0 and 5 become 1.
    const struct
    {
        QString Section;
        QString Value;
        int32_t Stored;
        TGet Get;
        int64_t Expected;
    } cases[] = {
        {u"Graphic"_s, u"UndoStepCount"_s, 0, undoCount, 1},
        {u"Graphic"_s, u"UndoStepCount"_s, 21, undoCount, 6},
        {u"Graphic"_s, u"UndoStepCount"_s, -1, undoCount, 6},
        {u"Graphic"_s, u"UndoStepCount"_s, 20, undoCount, 21},
        {u"Graphic"_s, u"UndoStepMemory"_s, 50, undoMemory, 5000 * 1024},
        {u"Graphic"_s, u"UndoStepMemory"_s, 500000, undoMemory, int64_t(500000) * 1024},
        {u"Graphic"_s, u"MarkerWide"_s, 2, marker, 3},
        {u"Graphic"_s, u"MarkerWide"_s, 20, marker, 20},
        {u"SectionTool"_s, u"ConnectionBorder"_s, 0, border, 1},
        {u"SectionTool"_s, u"ConnectionBorder"_s, 5, border, 1},
        {u"SectionTool"_s, u"ConnectionBorder"_s, 4, border, 4},
        {u"Graphic"_s, u"DXFExportScale"_s, -11, dxf, 1},
        {u"Graphic"_s, u"DXFExportScale"_s, -12, dxf, -12},
        // The screen is 1920 x 1080: a palette must start at least 20 pixels inside it.
        {u"UserPalOpt"_s, u"PalLeft"_s, 1901, left, 0},
        {u"UserPalOpt"_s, u"PalLeft"_s, 1900, left, 1900},
        {u"UserPalOpt"_s, u"PalLeft"_s, -5, left, 0},
        {u"UserPalOpt"_s, u"PalTop"_s, 1061, top, 0},
        {u"UserPalOpt"_s, u"PalTop"_s, 300, top, 300},
    };
    for (const auto& c : cases) {
        ExtReg_WriteInteger(SettingsKey, c.Section, c.Value, c.Stored);
        // A value another case left behind must not decide this one: every read starts over.
        GraphicEditorOptions().UndoStepCount = 17;
        // A new store for each row, so that no values of an earlier read are carried along.
        TGraphicsWindowSettingsStore store;
        store.Read(Folders);
        EXPECT_EQ(c.Get(store.Values()), c.Expected) << c.Value.toStdString() << " " << c.Stored;
        // Without this the row's value would still be stored when the next row is read.
        Ext_RegEraseSection(SettingsKey, c.Section);
    }
}

TEST_F(GraphicsWindowSettingsTest, NonNumbersInNumericValuesGiveTheDefaults)
{
    // The text begins with digits on purpose: a conversion that stopped at the first letter would
    // yield 12, and MarkerWide would not come out as its default 3.
    for (const QString& name : {u"UndoStepCount"_s, u"UndoStepMemory"_s, u"MarkerWide"_s,
                                u"PropertyTreeViewHeight"_s, u"ShowFrameIcons"_s, u"DefaultSelectionColor"_s})
        ExtReg_WriteString(SettingsKey, u"Graphic"_s, name, u"12abc"_s);
    ExtReg_WriteString(SettingsKey, u"UserPalOpt"_s, u"PalLeft"_s, u"left"_s);
    ExtReg_WriteString(SettingsKey, u"WMFEMF"_s, u"Scale"_s, u"1,5x"_s);
    TGraphicsWindowSettingsStore store;
    ASSERT_NO_THROW(store.Read(Folders));
    const TGraphicEditorOptions& o = GraphicEditorOptions();
    EXPECT_EQ(o.UndoStepCount, 6);
    EXPECT_EQ(o.UndoStepMemory, 5000 * 1024);
    EXPECT_EQ(o.MarkerWide, 3);
    EXPECT_TRUE(o.ShowFrameIcons);
    EXPECT_EQ(o.DefaultSelectionColor, 0xC0C0C0u);
    EXPECT_DOUBLE_EQ(o.Scale, 1.0);
    EXPECT_EQ(store.Values().PropertyTreeViewHeight, 0);
    EXPECT_EQ(store.Values().PalLeft, 0);
}

TEST_F(GraphicsWindowSettingsTest, AMissingDefaultListAndPaletteFolderAreReplacedAndWrittenBack)
{
    // Neither this list nor the palette folder below is ever created, so both count as missing.
    ExtReg_WriteString(SettingsKey, u"LayoutList"_s, u"Default"_s, FFolder.filePath(u"gone.wll"_s));
    ExtReg_WriteString(SettingsKey, u"UserPalOpt"_s, u"Directory"_s, FFolder.filePath(u"no-palettes"_s));
    TGraphicsWindowSettingsStore store;
    store.Read(Folders);
    // The system library's list is taken although this test creates no such file.
    const QString systemList = Folders.SystemLibraryFolder + u"BRLXDEF.WLL"_s;
    EXPECT_EQ(store.Values().DefaultLayoutList, systemList);
    // The empty fallback makes the check fail if the replacement was kept only in memory and not
    // written to the settings.
    EXPECT_EQ(ExtReg_ReadString(SettingsKey, u"LayoutList"_s, u"Default"_s, QString()), systemList);
    EXPECT_EQ(store.Values().PaletteDirectory, Folders.SystemLibraryFolder);
    EXPECT_EQ(ExtReg_ReadString(SettingsKey, u"UserPalOpt"_s, u"Directory"_s, QString()),
              Folders.SystemLibraryFolder);

    // An existing list and folder stay as they are; without a system library the palettes go to
    // the program-data folder.
    const QString ownList = FFolder.filePath(u"own.wll"_s);
    TouchFile(ownList);
    ExtReg_WriteString(SettingsKey, u"LayoutList"_s, u"Default"_s, ownList);
    // The first read replaced the stored folder with the system library, so a missing one has to
    // be stored again.
    ExtReg_WriteString(SettingsKey, u"UserPalOpt"_s, u"Directory"_s, FFolder.filePath(u"no-palettes"_s));
    Folders.SystemLibraryFolder = FFolder.filePath(u"no-syslib/"_s);
    store.Read(Folders);
    EXPECT_EQ(store.Values().DefaultLayoutList, ownList);
    EXPECT_EQ(store.Values().PaletteDirectory, Folders.ProgramDataFolder);
    // The sign library is a bare name without folder or extension, and it is set even though the
    // system library folder does not exist.
    EXPECT_EQ(store.Values().DefaultSignLIB, u"BRLXDEF"_s);
}

// The first start installs the default list among the layouts: a missing default list is found
// there, its name in any case, before the system library; a list the layout list's page marked
// in the settings is taken at once, a value the program set itself stays.
TEST_F(GraphicsWindowSettingsTest, TheDefaultListIsFoundAmongTheLayoutsAndAMarkedListIsTakenAtOnce)
{
    ASSERT_TRUE(QDir(FFolder.path()).mkpath(u"data/LAYOUTS"_s));
    Folders.LayoutFolder = FFolder.filePath(u"data/LAYOUTS/"_s);
    // Lower case here and upper case in the system library: the search must ignore case, yet
    // return the name as it is spelled on disk, because the comparison below is exact.
    const QString installed = Folders.LayoutFolder + u"brlxdef.wll"_s;
    TouchFile(installed);
    // With both lists present, only the order of the search decides which one is taken.
    TouchFile(Folders.SystemLibraryFolder + u"BRLXDEF.WLL"_s);
    ExtReg_WriteString(SettingsKey, u"LayoutList"_s, u"Default"_s, FFolder.filePath(u"gone.wll"_s));
    TGraphicsWindowSettingsStore store;
    store.Read(Folders);
    EXPECT_EQ(store.Values().DefaultLayoutList, installed);
    EXPECT_EQ(ExtReg_ReadString(SettingsKey, u"LayoutList"_s, u"Default"_s, QString()), installed);

    const QString marked = FFolder.filePath(u"marked.wll"_s);
    TouchFile(marked);
    // Written past the store, which still holds the installed list; no new Read follows, so only
    // the call below can bring the change in.
    ExtReg_WriteString(SettingsKey, u"LayoutList"_s, u"Default"_s, marked);
    ExtReg_WriteInteger(SettingsKey, u"LayoutList"_s, u"Index"_s, 3);
    store.TakeWrittenDefaultLayoutList();
    EXPECT_EQ(store.Values().DefaultLayoutList, marked);
    EXPECT_EQ(store.Values().DefaultLayoutIndex, 3);
    // The settings still hold 3. A call that copied the stored index every time would turn this 5
    // back into 3.
    store.Values().DefaultLayoutIndex = 5;
    store.TakeWrittenDefaultLayoutList();
    EXPECT_EQ(store.Values().DefaultLayoutIndex, 5) << "nothing new in the settings";
}

TEST_F(GraphicsWindowSettingsTest, AWriteChangesOnlyTheValuesTheUserChanged)
{
    const QString ownList = FFolder.filePath(u"own.wll"_s);
    TouchFile(ownList);
    ExtReg_WriteString(SettingsKey, u"LayoutList"_s, u"Default"_s, ownList);
    ExtReg_WriteString(SettingsKey, u"UserPalOpt"_s, u"Directory"_s, Folders.SystemLibraryFolder);
    ExtReg_WriteStringList(SettingsKey, u"GraphicHistory"_s, u"H"_s, {u"/a.wlo"_s, u"/b.wlo"_s});
    WriteRegistrySection(SettingsKey, u"LayoutTypes"_s, {u"Log=1"_s, u"Section=2"_s});
    // Values out of range or unreadable are read as their defaults, and stay stored as they are.
    ExtReg_WriteInteger(SettingsKey, u"UserPalOpt"_s, u"PalLeft"_s, 5000);
    ExtReg_WriteString(SettingsKey, u"UserPalOpt"_s, u"PalTop"_s, u"top"_s);
    ExtReg_WriteInteger(SettingsKey, u"Graphic"_s, u"MarkerWide"_s, 99);
    ExtReg_WriteInteger(SettingsKey, u"LayoutList"_s, u"Index"_s, 4);

    TGraphicsWindowSettingsStore store;
    store.Read(Folders);
    // Taken after Read, because Read may itself write replacements back.
    const QByteArray before = SettingsFileBytes(RegistryFile());
    // PalLeft is now 0 in memory but 5000 in the file. Write must go by what changed since the
    // read; comparing with the file would overwrite the 5000.
    store.Write();
    EXPECT_EQ(SettingsFileBytes(RegistryFile()), before);

    // One change replaces a stored value, 4 by 7, and the other adds a value that was not stored
    // yet.
    store.Values().DefaultLayoutIndex = 7;
    store.Values().ActivePalette = u"Mine"_s;
    store.Write();
    const QList<QByteArray> oldLines = before.split('\n');
    const QList<QByteArray> newLines = SettingsFileBytes(RegistryFile()).split('\n');
    QList<QByteArray> changed;
    for (const QByteArray& line : newLines) {
        if (!oldLines.contains(line))
            changed.append(line);
    }
    // Must stop the test on failure, since the next lines index two elements. Their order in the
    // file does not matter.
    ASSERT_EQ(changed.size(), 2) << SettingsFileBytes(RegistryFile()).toStdString();
    EXPECT_TRUE(changed[0].contains("Index") || changed[1].contains("Index"));
    EXPECT_TRUE(changed[0].contains("Mine") || changed[1].contains("Mine"));
    // The opposite direction: no old line may be lost. Only the Index line is exempt, as its old
    // form is gone.
    for (const QByteArray& line : oldLines) {
        if (!line.contains("Index")) {
            EXPECT_TRUE(newLines.contains(line)) << line.toStdString();
        }
    }
    QStringList history;
    ExtReg_ReadStringList(SettingsKey, u"GraphicHistory"_s, u"H"_s, 10, history);
    EXPECT_EQ(history, (QStringList{u"/a.wlo"_s, u"/b.wlo"_s}));
    QStringList layoutTypes;
    ReadRegistrySection(SettingsKey, u"LayoutTypes"_s, layoutTypes);
    EXPECT_EQ(layoutTypes, (QStringList{u"Log=1"_s, u"Section=2"_s}));
    EXPECT_EQ(ExtReg_ReadInteger(SettingsKey, u"UserPalOpt"_s, u"PalLeft"_s, 0), 5000);
}

TEST_F(GraphicsWindowSettingsTest, TheTableHoldsEveryRowOnceAndThePropertyTreeSizeMustFit)
{
    QStringList keys;
    for (const TSettingRow& row : GraphicsWindowSettingRows()) {
        // Section and value name together identify a row; the same value name may occur in
        // different sections.
        const QString key = row.Section + u'/' + row.Value;
        EXPECT_FALSE(keys.contains(key)) << key.toStdString();
        keys.append(key);
        // The recent files and layout types belong to the main window.
        EXPECT_NE(row.Section, u"GraphicHistory"_s);
        EXPECT_NE(row.Section, u"LayoutTypes"_s);
    }
    // An empty table would pass the loop above, so a few known rows are required as well.
    EXPECT_TRUE(keys.contains(u"Graphic/UndoStepCount"_s));
    EXPECT_TRUE(keys.contains(u"UserPalOpt/PalLeft"_s));
    EXPECT_TRUE(keys.contains(u"LayoutList/Default"_s));

    // In a window of 600, heights from 120 to 480 are kept, which leaves at least 120 for the
    // rest. One less or one more gives 0, the same result as for a stored 0.
    const struct
    {
        int32_t Stored;
        int32_t Window;
        int32_t Height;
    } heights[] = {{119, 600, 0}, {120, 600, 120}, {480, 600, 480}, {481, 600, 0}, {0, 600, 0}};
    for (const auto& c : heights)
        EXPECT_EQ(TGraphicsWindowSettingsStore::UsablePropertyTreeHeight(c.Stored, c.Window), c.Height)
            << c.Stored;
    // In a window of 1000, a width of 254 is too small, and 745 is the largest accepted, leaving
    // 255.
    EXPECT_EQ(TGraphicsWindowSettingsStore::UsablePropertyTreeWidth(254, 1000), 0);
    EXPECT_EQ(TGraphicsWindowSettingsStore::UsablePropertyTreeWidth(745, 1000), 745);
    EXPECT_EQ(TGraphicsWindowSettingsStore::UsablePropertyTreeWidth(746, 1000), 0);
}
