#pragma once

#include <QString>

#include <cstdint>
#include <vector>

// What the enabling rules of the map window's commands look at, read from the window each time
// the controls are refreshed.
struct TEGIS_ControlState
{
    // A map load is running: every command is disabled.
    bool Loading = false;
    // A map (and its saved copy) exist.
    bool HasMap = false;
    // The viewer holds at least one layer.
    bool NotEmpty = false;
    // The map differs from its saved copy.
    bool Changed = false;
    bool ReadOnly = false;
    // The view does not show the whole map.
    bool CanPan = false;
    // The view history has a view before or after the one shown.
    bool CanGoBack = false;
    bool CanGoForward = false;
    // The active map layer offers a quick search.
    bool CanQuickSearch = false;
};

// One command of the map window: its number (the tag of its button or menu entry), the object
// name of its control, its hint and the rule that enables it. The tool bars, the
// selection menu, GetControlStatus and the refresh pass are built from this one table.
struct TEGIS_Command
{
    enum TRule : uint8_t
    {
        // A map is loaded (it may hold no layer yet).
        HasMap,
        // The viewer holds a layer.
        NotEmpty,
        // The map differs from its saved copy and is not read-only.
        ChangedAndWritable,
        // A map is loaded and not read-only.
        MapWritable,
        // Not empty and the view does not show the whole map.
        CanPan,
        // A view before the one shown.
        HistoryBack,
        // A view after the one shown.
        HistoryForward,
        // The active layer offers a quick search.
        QuickSearch,
    };
    int32_t Number = 0;
    // The object name of its tool button; empty for an entry of the selection menu.
    QString Control;
    uint16_t HintNumber = 0;
    TRule Rule = HasMap;
    // An entry of the selection button's menu.
    bool InSelectionMenu = false;
    // An entry of the viewer's pop-up menu of views.
    bool InHistoryMenu = false;
    // A button the window places outside the tool bar.
    bool OwnPlace = false;
};

class TEGIS_Commands
{
public:
    static constexpr int32_t CmdSaveMap = 1078;
    static constexpr int32_t CmdFullExtent = 1079;
    static constexpr int32_t CmdZoom = 1080;
    static constexpr int32_t CmdPan = 1083;
    static constexpr int32_t CmdSelectNew = 1092;
    static constexpr int32_t CmdSelectAdd = 1093;
    static constexpr int32_t CmdSelectRemove = 1094;
    static constexpr int32_t CmdDeleteSelection = 1097;
    static constexpr int32_t CmdMapSettings = 1102;
    static constexpr int32_t CmdSelect = 1103;
    static constexpr int32_t CmdPreviousView = 1131;
    static constexpr int32_t CmdNextView = 1132;
    static constexpr int32_t CmdQuickSearch = 1139;
    static constexpr int32_t CmdTargetAllLayers = 1136;
    static constexpr int32_t CmdTargetTopMost = 1137;
    static constexpr int32_t CmdTargetActiveOnly = 1138;
    static constexpr int32_t CmdAddWMSLayer = 1150;
    static constexpr int32_t CmdAddTMSLayer = 1159;

    // Every command in tool-bar order, the selection menu's entries and the viewer's views last.
    static const std::vector<TEGIS_Command>& Table();
    // The command of the number; none.
    static const TEGIS_Command* Find(int32_t number);
    // The rule of the number in the state: false while a load runs and for a number without a
    // command; a rule that needs the map is false without one.
    static bool Enabled(int32_t number, const TEGIS_ControlState& state);
};
