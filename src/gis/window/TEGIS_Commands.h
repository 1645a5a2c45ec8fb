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
    // The map holds a cross-section layer.
    bool HasCrossSection = false;
    // The map has an active map layer (without load errors).
    bool ActiveMapLayer = false;
    // The map's digitising mode places points (new objects, or the position of the object the
    // window stands on) or draws the outline of the measuring point the window stands on.
    bool PointDigiMode = false;
    // The window stands on an object of the map's database that takes its position from the map
    // (it has coordinate fields and no position yet), or on a measuring point that takes its
    // outline.
    bool CanDigitizeExisting = false;
    // The active map layer is an object-query layer.
    bool QueryLayer = false;
    // Its shapes can be edited: the active layer is a vector layer that takes polygons and whose
    // records carry a stored geometry.
    bool EditableLayer = false;
    // The map's digitising mode is one of shapes (polygon or edit) and works on the active layer.
    bool ShapeModeWorks = false;
    // The shape editor edits a shape.
    bool Editing = false;
    // The special function of the customer's network that offers polygon digitising.
    bool NetworkPlenk = false;
    // The node the window stands on is a measuring point of that object.
    bool ExistingIsMeasuringPoint = false;
    // The active map layer shows objects that offer their commands: an object-query layer or a
    // cross-section layer.
    bool ObjectDataLayer = false;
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
        // The map holds a cross-section layer.
        CrossSection,
        // Digitising in the map's mode, with an active layer: a mode that places points, or a mode
        // of shapes that works on the active layer.
        Digitize,
        // New objects digitised as points: an active layer.
        DigitizeObject,
        // The window stands on an object that can take its position from the map.
        DigitizeExisting,
        // The window stands on a measuring point that can take its outline from the map.
        DigitizeExistingOutline,
        // Polygon digitising, offered with the customer's network.
        DigitizePolygon,
        // Editing the shapes of an object-query layer whose records carry a stored geometry.
        EditShapes,
        // A shape is being edited.
        Editing,
        // Shown with the editor and never offered: edits are stored when the edit ends.
        Never,
        // The tool behind it is not part of this version yet: shown disabled with its hint.
        NotBuilt,
        // With or without a map (the user's own settings); only a running load stops it.
        Always,
        // The active map layer shows objects that offer their commands.
        ObjectData,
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
    // An entry of the menu of more tools.
    bool InToolMenu = false;
    // An entry of the digitise button's menu of modes.
    bool InDigitizeMenu = false;
    // A button at the right end of the tool bar, apart from the map's commands.
    bool AtRightEnd = false;
    // An entry of the agency button's menu of the customer's tools.
    bool InAgencyMenu = false;
};

class TEGIS_Commands
{
public:
    static constexpr int32_t CmdSaveMap = 1078;
    static constexpr int32_t CmdFullExtent = 1079;
    static constexpr int32_t CmdZoom = 1080;
    static constexpr int32_t CmdDigitize = 1081;
    static constexpr int32_t CmdPan = 1083;
    static constexpr int32_t CmdDigitizeObject = 1113;
    static constexpr int32_t CmdDigitizeExisting = 1141;
    static constexpr int32_t CmdDigitizePolygon = 1114;
    static constexpr int32_t CmdEditShapes = 1115;
    static constexpr int32_t CmdStopEditing = 1121;
    static constexpr int32_t CmdSaveEdits = 1122;
    static constexpr int32_t CmdCancelEdits = 1123;
    static constexpr int32_t CmdDigitizeExistingMeasuringPoint = 1142;
    static constexpr int32_t CmdSelectNew = 1092;
    static constexpr int32_t CmdSelectAdd = 1093;
    static constexpr int32_t CmdSelectRemove = 1094;
    static constexpr int32_t CmdDeleteSelection = 1097;
    static constexpr int32_t CmdMapSettings = 1102;
    static constexpr int32_t CmdPrint = 1130;
    static constexpr int32_t CmdSelect = 1103;
    static constexpr int32_t CmdPreviousView = 1131;
    static constexpr int32_t CmdNextView = 1132;
    static constexpr int32_t CmdAddLayer = 1128;
    static constexpr int32_t CmdQuickSearch = 1139;
    static constexpr int32_t CmdTargetAllLayers = 1136;
    static constexpr int32_t CmdTargetTopMost = 1137;
    static constexpr int32_t CmdTargetActiveOnly = 1138;
    static constexpr int32_t CmdAddWMSLayer = 1150;
    static constexpr int32_t CmdToolWindows = 1144;
    static constexpr int32_t CmdInformation = 1111;
    static constexpr int32_t CmdMeasureDistance = 1126;
    static constexpr int32_t CmdAttributeTable = 1112;
    static constexpr int32_t CmdGoTo = 1162;
    static constexpr int32_t CmdCrossSectionPreview = 1118;
    static constexpr int32_t CmdElevation = 1160;
    static constexpr int32_t CmdSearchAddress = 1163;
    static constexpr int32_t CmdSearchInPolygons = 1164;
    static constexpr int32_t CmdAddTMSLayer = 1159;
    static constexpr int32_t CmdPreferences = 1135;
    static constexpr int32_t CmdObjectData = 1082;
    // The agency button and the customer's tools of its menu, shown only with the customer's
    // network.
    static constexpr int32_t CmdAgency = 1104;
    static constexpr int32_t CmdAgencySearchSheet = 1106;
    static constexpr int32_t CmdAgencySearchAddress = 1107;
    static constexpr int32_t CmdAgencySearchMeasuringPoint = 1109;
    static constexpr int32_t CmdAgencySearchLocation = 1110;
    static constexpr int32_t CmdAgencyBoreholes = 1133;
    static constexpr int32_t CmdAgencyGroundwater = 1129;
    static constexpr int32_t CmdAgencyObjectMaps = 1143;
    static constexpr int32_t CmdAgencyCompareLayers = 1146;

    // Every command in tool-bar order, the selection menu's entries and the viewer's views after
    // them, the preferences' button at the right end last.
    static const std::vector<TEGIS_Command>& Table();
    // The command of the number; none.
    static const TEGIS_Command* Find(int32_t number);
    // The rule of the number in the state: false while a load runs and for a number without a
    // command; a rule that needs the map is false without one.
    static bool Enabled(int32_t number, const TEGIS_ControlState& state);
    // Whether the entry is shown at all: the existing object's digitising in the form of the node
    // (an object's or a measuring point's), polygon digitising with the customer's network only,
    // editing for object-query layers only, the editor's commands while a shape is edited, the
    // agency button and its tools with the customer's network only; every other command is.
    static bool Visible(int32_t number, const TEGIS_ControlState& state);
};

// What the legend's context menu looks at: the active kernel layer and its map layer.
struct TEGIS_LegendState
{
    // A map is loaded and its viewer holds a layer.
    bool HasMap = false;
    bool ActiveLayer = false;
    // The active layer belongs to a map layer without load errors.
    bool ActiveMapLayer = false;
    bool Vector = false;
    bool Pixel = false;
    // The vector layer holds points.
    bool Points = false;
    // The map layer is an object-query layer, and its query has parameters.
    bool QueryLayer = false;
    bool QueryParams = false;
    // The vector layer shows only the shapes of a condition.
    bool Scope = false;
    // The vector layer holds selected shapes.
    bool HasSelection = false;
};

// The entries of the legend's context menu, numbered like the window's commands.
class TEGIS_LegendCommands
{
public:
    static constexpr int32_t CmdRemoveLayer = 1084;
    static constexpr int32_t CmdZoomToLayer = 1085;
    static constexpr int32_t CmdRefresh = 1086;
    static constexpr int32_t CmdProperties = 1087;
    static constexpr int32_t CmdChangeParameters = 1096;
    static constexpr int32_t CmdPresentation = 1098;
    static constexpr int32_t CmdExportKML = 1105;
    static constexpr int32_t CmdAttachDisplayOptions = 1120;
    static constexpr int32_t CmdNewGroup = 1134;
    static constexpr int32_t CmdDeleteGroup = 1140;
    static constexpr int32_t CmdExportRaster = 1145;
    static constexpr int32_t CmdAssignToGroup = 1147;
    static constexpr int32_t CmdMoveToGroup = 1148;
    static constexpr int32_t CmdMoveToNewGroup = 1149;
    static constexpr int32_t CmdExport = 1151;
    static constexpr int32_t CmdExportSHP = 1152;
    static constexpr int32_t CmdExportGML = 1153;
    static constexpr int32_t CmdExportMIF = 1154;
    static constexpr int32_t CmdRenameGroup = 1155;
    static constexpr int32_t CmdExportJSON = 1156;
    static constexpr int32_t CmdInterpolation = 1161;
    static constexpr int32_t CmdZoomToSelection = 1165;
    static constexpr int32_t CmdActions = 1166;
    static constexpr int32_t CmdFilterSelected = 1167;
    static constexpr int32_t CmdResetFilter = 1168;
    static constexpr int32_t CmdSelectVisible = 1169;

    // The rule of the entry in the state; false without a map and for other numbers.
    static bool Enabled(int32_t number, const TEGIS_LegendState& state);
};
