#pragma once

#include <QString>

#include <cstdint>
#include <vector>

struct TSettingRow;

// The graphics window's own per-user settings below "ChildWindows\GRFMAIN" (the editor options
// live in TGraphicEditorOptions, the recent files and layout types with the main window, the
// quick-view configuration with TWClass_QVLayoutsConfig).
struct TGraphicsWindowSettings
{
    // "Graphic": the property panel.
    bool CompactPropertyView = true;
    int32_t PropertyTreeViewHeight = 0;
    int32_t PropertyTreeViewWidth = 0;
    // "LayoutList": the default layout list, the layout it opens at and the active report.
    QString DefaultLayoutList;
    int32_t DefaultLayoutIndex = 0;
    QString ActiveReport;
    // "UserPalOpt": the palette window and the sign libraries.
    int32_t PalVisible = 0;
    // 0 keeps the palette window's own position.
    int32_t PalLeft = 0;
    int32_t PalTop = 0;
    QString PaletteDirectory;
    QString ActivePalette;
    QString DefaultSignLIB = QStringLiteral("BRLXDEF");
    QString ChangeBRLXDEF;

    bool operator==(const TGraphicsWindowSettings&) const = default;
};

// Where missing files and folders are replaced from; the folders end with "/" or are empty.
struct TGraphicsWindowFolders
{
    QString SystemLibraryFolder;
    QString ProgramDataFolder;
    // Where the first start installs the default layouts ("LAYOUTS/").
    QString LayoutFolder;
};

// The folders of the running configuration; empty ones before it exists.
TGraphicsWindowFolders CurrentGraphicsWindowFolders();

// The whole settings table of the graphics window, in order: the editor options first
// (GraphicEditorOptionRows), then the window's own rows.
const std::vector<TSettingRow>& GraphicsWindowSettingRows();

// Reads and writes the settings. Read reads the editor options and the window's rows in one
// loop over the table; a value missing, unreadable or out of its range gives its default, a
// palette position outside the screen (less 20) gives 0. A default layout list that is no file
// becomes the "BRLXDEF.WLL" of the layout folder, else of the system library (the latter also
// when neither holds it), a palette folder that does not exist the system
// library folder (else the program-data folder); both replacements are written back at once.
// Write writes only the values that differ from what Read gave, so a value nobody changed stays
// in the file exactly as it was.
class TGraphicsWindowSettingsStore
{
public:
    void Read(const TGraphicsWindowFolders& folders);
    void Write();
    // Takes the default layout list and its layout number as another part of the program (the
    // layout list's own page) wrote them since the store last read or wrote them: a list marked
    // as the default one is the default at once.
    void TakeWrittenDefaultLayoutList();

    TGraphicsWindowSettings& Values() { return FValues; }
    const TGraphicsWindowSettings& Values() const { return FValues; }

    // The stored property-tree height (width) when it fits the window: at least the splitter's
    // minimum and at most the window's size less that minimum; else 0 (not used).
    static int32_t UsablePropertyTreeHeight(int32_t stored, int32_t windowHeight);
    static int32_t UsablePropertyTreeWidth(int32_t stored, int32_t windowWidth);

private:
    TGraphicsWindowSettings FValues;
    TGraphicsWindowSettings FRead;
};

// The process-wide settings: the main window reads them at start-up and writes them at exit.
TGraphicsWindowSettingsStore& GraphicsWindowSettings();
