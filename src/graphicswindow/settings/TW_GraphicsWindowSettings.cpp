/*
 * Turns the graphics window's stored per-user settings into plain fields and back, driven by one
 * table that ties a stored row to a getter and a setter. Read fills the current values from that
 * table, corrects palette positions and missing paths, and keeps a second copy as the baseline.
 * Write compares the two copies and stores only the differences, so Read has to run first for the
 * baseline to mean anything. TakeWrittenDefaultLayoutList moves both copies together when the
 * stored default list has changed in the meantime.
 */
#include "graphicswindow/settings/TW_GraphicsWindowSettings.h"

#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_BorlexConfigSystem.h"
#include "foundation/config/TW_Registry.h"
#include "foundation/config/TW_SettingsTable.h"
#include "foundation/graphics/world/TW_GraphicEditorOptions.h"
#include "graphicswindow/hooks/IBorlexWindowScreen.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace TWGraphicsWindowSettingsDetail {

const QString SubKey = u"ChildWindows\\GRFMAIN"_s;
const QString Graphic = u"Graphic"_s;
const QString LayoutList = u"LayoutList"_s;
const QString UserPalOpt = u"UserPalOpt"_s;
constexpr int32_t PropertyTreeMinHeight = 120;
constexpr int32_t PropertyTreeMinWidth = 255;
// A palette this close to the screen's far edge would not be reachable any more.
constexpr int32_t PaletteEdge = 20;

// Ties a stored row to its field. Get and Set are plain function pointers, so the lambdas that
// fill them must not capture anything.
struct TWindowRow
{
    TSettingRow Row;
    TSettingValue (*Get)(const TGraphicsWindowSettings&);
    void (*Set)(TGraphicsWindowSettings&, const TSettingValue&);
};

// These macros expand to two lambdas with a comma between them, the Get and the Set of one table
// line. Integer and boolean fields travel in TSettingValue::Integer and texts in Text; the unused
// member gets a fixed 0 or empty text, so two values of a field differ only when the field does.
// The macro must therefore fit the kind of row beside it.
#define INT_FIELD(field)                                                                                     \
    [](const TGraphicsWindowSettings& s) {                                                                   \
        return TSettingValue{s.field, QString()};                                                            \
    },                                                                                                       \
        [](TGraphicsWindowSettings& s, const TSettingValue& v) { s.field = v.Integer; }
#define BOOL_FIELD(field)                                                                                    \
    [](const TGraphicsWindowSettings& s) {                                                                   \
        return TSettingValue{s.field ? 1 : 0, QString()};                                                    \
    },                                                                                                       \
        [](TGraphicsWindowSettings& s, const TSettingValue& v) { s.field = v.Integer != 0; }
#define TEXT_FIELD(field)                                                                                    \
    [](const TGraphicsWindowSettings& s) {                                                                   \
        return TSettingValue{0, s.field};                                                                    \
    },                                                                                                       \
        [](TGraphicsWindowSettings& s, const TSettingValue& v) { s.field = v.Text; }

// A new setting needs a field in TGraphicsWindowSettings and a line here; Read, Write and
// GraphicsWindowSettingRows then pick it up by themselves. A default stands both here and in the
// struct, as with "BRLXDEF", and the two have to agree.
const std::vector<TWindowRow>& WindowRows()
{
    static const std::vector<TWindowRow> rows = {
        {SettingBooleanRow(Graphic, u"CompactPropertyView"_s, true), BOOL_FIELD(CompactPropertyView)},
        {SettingIntegerRow(Graphic, u"PropertyTreeViewHeight"_s, 0), INT_FIELD(PropertyTreeViewHeight)},
        {SettingIntegerRow(Graphic, u"PropertyTreeViewWidth"_s, 0), INT_FIELD(PropertyTreeViewWidth)},
        {SettingTextRow(LayoutList, u"Default"_s, QString()), TEXT_FIELD(DefaultLayoutList)},
        {SettingIntegerRow(LayoutList, u"Index"_s, 0), INT_FIELD(DefaultLayoutIndex)},
        {SettingTextRow(LayoutList, u"Report"_s, QString()), TEXT_FIELD(ActiveReport)},
        {SettingIntegerRow(UserPalOpt, u"PalVisible"_s, 0), INT_FIELD(PalVisible)},
        {SettingIntegerRow(UserPalOpt, u"PalLeft"_s, 0), INT_FIELD(PalLeft)},
        {SettingIntegerRow(UserPalOpt, u"PalTop"_s, 0), INT_FIELD(PalTop)},
        {SettingTextRow(UserPalOpt, u"Directory"_s, QString()), TEXT_FIELD(PaletteDirectory)},
        {SettingTextRow(UserPalOpt, u"Active"_s, QString()), TEXT_FIELD(ActivePalette)},
        {SettingTextRow(UserPalOpt, u"DefaultSignLIB"_s, u"BRLXDEF"_s), TEXT_FIELD(DefaultSignLIB)},
        {SettingTextRow(UserPalOpt, u"ChangeBRLXDEF"_s, QString()), TEXT_FIELD(ChangeBRLXDEF)},
    };
    return rows;
}

#undef INT_FIELD
#undef BOOL_FIELD
#undef TEXT_FIELD

// A palette position inside 0 .. extent less the edge; 0 (the window's own place) otherwise.
// An unknown screen (extent 0) only refuses negative positions.
int32_t PalettePosition(int32_t stored, int32_t extent)
{
    if (stored < 0)
        return 0;
    // With an extent of 1920 the last position kept is 1900; 1901 gives 0.
    if (extent > 0 && stored > extent - PaletteEdge)
        return 0;
    return stored;
}

const QString DefaultListName = u"BRLXDEF.WLL"_s;

// The file of the name in the folder, its letters in any case; empty when there is none.
QString FileInFolder(const QString& folder, const QString& name)
{
    // QDir takes an empty path for the current directory, so without this test the search would
    // run there.
    if (folder.isEmpty())
        return {};
    const QDir dir(folder);
    // Comparing the entries by hand finds the file on a case-sensitive file system too, and the
    // path returned carries the spelling found on disk.
    for (const QString& entry : dir.entryList(QDir::Files))
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return dir.filePath(entry);
    return {};
}

QString WithSlash(const QString& folder)
{
    // An empty folder stays empty: it means "not known" to the callers, while a lone "/" would
    // name the root.
    if (folder.isEmpty() || folder.endsWith(u'/'))
        return folder;
    return folder + u'/';
}

// The value of the table row named by section and value.
const TWindowRow& RowOf(const QString& section, const QString& name)
{
    for (const TWindowRow& row : WindowRows()) {
        if (row.Row.Section == section && row.Row.Value == name)
            return row;
    }
    // Reaching this point is undefined behaviour, so the section and name passed in must match a
    // table row exactly, case included. Renaming a row means changing the RowOf calls as well.
    Q_UNREACHABLE();
}

} // namespace TWGraphicsWindowSettingsDetail

TGraphicsWindowFolders CurrentGraphicsWindowFolders()
{
    TGraphicsWindowFolders folders;
    if (TWClass_BorlexConfig* config = BorlexConfig(); config && config->ConfigSystem()) {
        folders.SystemLibraryFolder =
            TWGraphicsWindowSettingsDetail::WithSlash(config->ConfigSystem()->SyslibFolder());
        folders.ProgramDataFolder =
            TWGraphicsWindowSettingsDetail::WithSlash(config->ConfigSystem()->ProgramDataFolder());
        folders.LayoutFolder = TWGraphicsWindowSettingsDetail::WithSlash(config->ConfigSystem()->LayoutFolder());
    }
    return folders;
}

const std::vector<TSettingRow>& GraphicsWindowSettingRows()
{
    static const std::vector<TSettingRow> rows = [] {
        std::vector<TSettingRow> list = GraphicEditorOptionRows();
        for (const auto& row : TWGraphicsWindowSettingsDetail::WindowRows())
            list.push_back(row.Row);
        return list;
    }();
    return rows;
}

void TGraphicsWindowSettingsStore::Read(const TGraphicsWindowFolders& folders)
{
    using namespace TWGraphicsWindowSettingsDetail;
    ReadGraphicEditorOptions();
    // Starts from the struct's defaults, so nothing from an earlier Read or an unsaved change
    // survives.
    FValues = TGraphicsWindowSettings();
    for (const TWindowRow& row : WindowRows())
        row.Set(FValues, ReadSettingRow(SubKey, row.Row));
    const QSize screen = IBorlexWindowScreen::Current().ScreenSize();
    // A corrected position is not written back. It enters the baseline as 0 too, so Write leaves
    // the stored number alone until the field changes again.
    FValues.PalLeft = PalettePosition(FValues.PalLeft, screen.width());
    FValues.PalTop = PalettePosition(FValues.PalTop, screen.height());

    const QString systemLibrary = WithSlash(folders.SystemLibraryFolder);
    // Without a system library folder there is nothing to build a replacement from, and the stored
    // name is kept even if it is no file.
    if (!QFileInfo(FValues.DefaultLayoutList).isFile() && !systemLibrary.isEmpty()) {
        // The first start installs the default list among the layouts; an older installation
        // may keep it in the system library.
        FValues.DefaultLayoutList = systemLibrary + DefaultListName;
        // The layout folder is searched first, so its copy wins when both folders hold one. The
        // system library path set above remains if neither does.
        for (const QString& folder : {WithSlash(folders.LayoutFolder), systemLibrary}) {
            if (const QString found = FileInFolder(folder, DefaultListName); !found.isEmpty()) {
                FValues.DefaultLayoutList = found;
                break;
            }
        }
        const TWindowRow& row = RowOf(LayoutList, u"Default"_s);
        // Written here because the baseline taken at the end of Read already contains the
        // replacement; Write would see no difference and never store it.
        WriteSettingRow(SubKey, row.Row, row.Get(FValues));
    }
    if (FValues.PaletteDirectory.isEmpty() || !QFileInfo(FValues.PaletteDirectory).isDir()) {
        const QString replacement = !systemLibrary.isEmpty() && QFileInfo(systemLibrary).isDir()
                                        ? systemLibrary
                                        : WithSlash(folders.ProgramDataFolder);
        if (!replacement.isEmpty()) {
            FValues.PaletteDirectory = replacement;
            const TWindowRow& row = RowOf(UserPalOpt, u"Directory"_s);
            WriteSettingRow(SubKey, row.Row, row.Get(FValues));
        }
    }
    FRead = FValues;
}

void TGraphicsWindowSettingsStore::TakeWrittenDefaultLayoutList()
{
    using namespace TWGraphicsWindowSettingsDetail;
    for (const QString& name : {u"Default"_s, u"Index"_s}) {
        const TWindowRow& row = RowOf(LayoutList, name);
        const TSettingValue stored = ReadSettingRow(SubKey, row.Row);
        // Compares with the baseline and not with FValues, so a change made here but not yet
        // written survives unless the stored value itself moved. With baseline 2 and current 5, a
        // stored 2 keeps the 5, while a stored 3 sets both copies to 3.
        if (stored == row.Get(FRead))
            continue;
        row.Set(FValues, stored);
        row.Set(FRead, stored);
    }
}

void TGraphicsWindowSettingsStore::Write()
{
    using namespace TWGraphicsWindowSettingsDetail;
    for (const TWindowRow& row : WindowRows()) {
        const TSettingValue now = row.Get(FValues);
        if (!(now == row.Get(FRead)))
            WriteSettingRow(SubKey, row.Row, now);
    }
    // The written values become the new baseline; a second Write without changes stores nothing.
    FRead = FValues;
}

int32_t TGraphicsWindowSettingsStore::UsablePropertyTreeHeight(int32_t stored, int32_t windowHeight)
{
    using namespace TWGraphicsWindowSettingsDetail;
    // For a window 600 high, 120 to 480 is usable and 500 gives 0. Below a height of 240 no stored
    // value fits.
    return stored >= PropertyTreeMinHeight && stored <= windowHeight - PropertyTreeMinHeight ? stored : 0;
}

int32_t TGraphicsWindowSettingsStore::UsablePropertyTreeWidth(int32_t stored, int32_t windowWidth)
{
    using namespace TWGraphicsWindowSettingsDetail;
    // The same test with 255: a window 1000 wide accepts 255 to 745, and one narrower than 510
    // accepts nothing.
    return stored >= PropertyTreeMinWidth && stored <= windowWidth - PropertyTreeMinWidth ? stored : 0;
}

TGraphicsWindowSettingsStore& GraphicsWindowSettings()
{
    // Created on the first call with the struct's defaults; the stored values arrive only with
    // Read.
    static TGraphicsWindowSettingsStore store;
    return store;
}
