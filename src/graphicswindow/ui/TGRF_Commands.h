#pragma once

#include "gui/BorlexPictures.h"

#include <QString>
#include <Qt>

#include <cstdint>
#include <functional>
#include <vector>

class TGRF_MAIN;

// One command of the graphics window: its number (the tag of its menu item and tool button), where
// it is offered, its texts and picture, the rule that enables it and what it does. The menus, the
// tool bars, GetControlStatus and the keyboard are all built from this table, so a command is
// added by adding one row.
struct TGRF_Command
{
    int32_t Number = 0;
    // The menu ("PUFile", "PUView", "PUEditWLL") and the name of its item; empty: no menu item.
    QString Menu;
    QString MenuItemName;
    // The tool bar ("GRFTBFile", "GRFTBPage") and the name of its button; empty: no button.
    QString ToolBar;
    QString ButtonName;
    // The caption of the menu item (its key text after a tab is added from KeyText) and the hint
    // of the button and item.
    uint16_t TextNumber = 0;
    uint16_t HintNumber = 0;
    // The key shown right in the menu, as the caption ends with it ("Ctrl+O"); empty for none.
    QString KeyText;
    // "..." follows the caption.
    bool Ellipsis = false;
    TBorlexPictureList PictureList = TBorlexPictureList::Glyphs;
    int32_t Picture = -1;
    // Applied with an active page only; without one every command is disabled.
    std::function<bool(const TGRF_MAIN&)> Enabled;
    std::function<void(TGRF_MAIN&)> Action;
    // The hint instead of HintNumber while the cross sections and site plans are missing from
    // the program (no sections hook installed); 0 for none.
    uint16_t HintWithoutSections = 0;
};

// A key of the window's keyboard handler and the command it runs.
struct TGRF_Key
{
    int Key = 0;
    Qt::KeyboardModifiers Modifiers;
    int32_t Command = 0;
};

// The rows of the quick-view commands (911 to 918, buttons of the quick-view tool panel
// "PNQVGrfTools"), defined with the window's quick view.
void AddQuickViewCommands(std::vector<TGRF_Command>& table);

class TGRF_Commands
{
public:
    // Every command of the window, in menu and tool-bar order.
    static const std::vector<TGRF_Command>& Table();
    // The command of the number; none.
    static const TGRF_Command* Find(int32_t number);
    // The keys of the window (with neither Alt held nor quick-view mode on).
    static const std::vector<TGRF_Key>& Keys();
    // The menu caption: the text without its key text, "..." when asked for, a tab and the key.
    static QString MenuCaption(const TGRF_Command& command);
    // The hint of the command (its own hint text, else its caption without key and accelerator).
    static QString Hint(const TGRF_Command& command);

    // Numbers of the commands the window itself refers to.
    static constexpr int32_t CmdFileOpen = 1001;
    static constexpr int32_t CmdFileNew = 1002;
    static constexpr int32_t CmdFileSave = 1003;
    static constexpr int32_t CmdFileSaveAs = 1004;
    static constexpr int32_t CmdFileClose = 1005;
    static constexpr int32_t CmdFilePage = 1007;
    static constexpr int32_t CmdFilePrint = 1008;
    static constexpr int32_t CmdFileWinClose = 1018;
    static constexpr int32_t CmdHist = 1019;
    static constexpr int32_t CmdNextPage = 228;
    static constexpr int32_t CmdPrevPage = 229;
    static constexpr int32_t CmdEditWLLSelect = 220;
    static constexpr int32_t CmdPrevReportLayout = 221;
    static constexpr int32_t CmdNextReportLayout = 222;
    static constexpr int32_t CmdDefWLL = 223;
    static constexpr int32_t CmdEditWLLConvert = 233;
    static constexpr int32_t CmdEditWLCEdit = 234;
    static constexpr int32_t CmdEditWLCNew = 235;
    // Not menu commands: the next and previous page of the window (Ctrl+Tab, Ctrl+Shift+Tab).
    static constexpr int32_t CmdNextWindowPage = -10;
    static constexpr int32_t CmdPrevWindowPage = -11;
};
