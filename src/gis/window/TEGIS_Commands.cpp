/*
 * Describes the map window's commands in one table and derives from it, together with a state
 * snapshot, whether a command can be used and whether it is shown. Enabled looks up the row of a
 * number and evaluates its rule, while Visible decides by the number itself, so the two answers
 * are independent of each other. The legend's commands have no table: their rules sit in a switch
 * over the number. Nothing here keeps state besides the constant table, so callers pass a freshly
 * filled state each time.
 */
#include "gis/window/TEGIS_Commands.h"

using namespace Qt::StringLiterals;

// The table is built on the first call and stays unchanged afterwards, so the pointers Find
// returns into it remain valid while the program runs.
const std::vector<TEGIS_Command>& TEGIS_Commands::Table()
{
    using C = TEGIS_Command;
    // The trailing flags are positional, in the order of the struct's members: selection menu,
    // history menu, own place, tool menu, digitise menu, right end, agency menu. Three times false
    // and then true therefore means the tool menu. A member inserted between them in the struct
    // would shift the meaning of these rows.
    static const std::vector<TEGIS_Command> table = {
        {CmdSaveMap, u"TBtn_SaveMap"_s, 11571, C::ChangedAndWritable},
        {CmdMapSettings, u"TBtn_MapSettings"_s, 4939, C::MapWritable},
        {CmdPrint, u"TBtn_Print"_s, 4192, C::Always},
        {CmdFullExtent, u"TBtn_FullScreen"_s, 4855, C::Always},
        {CmdPan, u"TBtn_Pan"_s, 2967, C::CanPan},
        {CmdZoom, u"TBtn_ZoomInOut"_s, 11572, C::NotEmpty},
        {CmdSelect, u"TBtn_Select"_s, 4891, C::NotEmpty},
        {CmdObjectData, u"TBtn_Hotlink"_s, 3437, C::ObjectData},
        {CmdDigitize, u"TBtn_Digitize"_s, 11747, C::Digitize},
        {CmdAddLayer, u"TBtn_AddLayer"_s, 4992, C::HasMap},
        {CmdAddWMSLayer, u"TBtn_AddWMSLayer"_s, 8514, C::Always},
        {CmdAddTMSLayer, u"TBtn_AddTMSLayer"_s, 8473, C::Always},
        {CmdToolWindows, u"TBtn_ToolWindow"_s, 8229, C::Always},
        {CmdAgency, u"TBtn_Plenk"_s, 12217, C::Always},
        {CmdQuickSearch, u"SBtn_QuickSearch"_s, 8164, C::QuickSearch, false, false, true},
        {CmdSelectNew, QString(), 11573, C::NotEmpty, true},
        {CmdSelectAdd, QString(), 11574, C::NotEmpty, true},
        {CmdSelectRemove, QString(), 11575, C::NotEmpty, true},
        {CmdDeleteSelection, QString(), 7230, C::NotEmpty, true},
        {CmdTargetAllLayers, QString(), 4998, C::NotEmpty, true},
        {CmdTargetActiveOnly, QString(), 4997, C::NotEmpty, true},
        {CmdTargetTopMost, QString(), 4872, C::NotEmpty, true},
        {CmdInformation, QString(), 11735, C::NotEmpty, false, false, false, true},
        {CmdMeasureDistance, QString(), 5082, C::NotEmpty, false, false, false, true},
        {CmdAttributeTable, QString(), 11736, C::NotEmpty, false, false, false, true},
        {CmdGoTo, QString(), 11737, C::NotEmpty, false, false, false, true},
        {CmdCrossSectionPreview, QString(), 8228, C::CrossSection, false, false, false, true},
        {CmdElevation, QString(), 8428, C::NotEmpty, false, false, false, true},
        {CmdSearchAddress, QString(), 11738, C::NotEmpty, false, false, false, true},
        {CmdSearchInPolygons, QString(), 10171, C::NotEmpty, false, false, false, true},
        {CmdDigitizeObject, QString(), 11748, C::DigitizeObject, false, false, false, false, true},
        {CmdDigitizeExisting, QString(), 11749, C::DigitizeExisting, false, false, false, false, true},
        // A measuring point's outline is digitised as a polygon.
        {CmdDigitizeExistingMeasuringPoint, QString(), 11749, C::DigitizeExistingOutline, false, false, false, false,
         true},
        {CmdDigitizePolygon, QString(), 11263, C::DigitizePolygon, false, false, false, false, true},
        {CmdEditShapes, QString(), 2427, C::EditShapes, false, false, false, false, true},
        {CmdStopEditing, u"SBtn_EditMode"_s, 2445, C::Editing},
        {CmdSaveEdits, u"SBtn_SaveEdits"_s, 1374, C::Never},
        {CmdCancelEdits, u"SBtn_EditCancel"_s, 2136, C::Never},
        {CmdPreviousView, QString(), 3242, C::HistoryBack, false, true},
        {CmdNextView, QString(), 3243, C::HistoryForward, false, true},
        {CmdPreferences, u"SBtn_VEZO_Settings"_s, 1545, C::Always, false, false, false, false, false, true},
        // The agency menu's entries, one row each, in the menu's order.
        {CmdAgencySearchSheet, QString(), 12218, C::HasMap, false, false, false, false, false, false, true},
        {CmdAgencySearchAddress, QString(), 11738, C::HasMap, false, false, false, false, false, false, true},
        {CmdAgencySearchMeasuringPoint, QString(), 12219, C::HasMap, false, false, false, false, false, false, true},
        {CmdAgencySearchLocation, QString(), 12220, C::HasMap, false, false, false, false, false, false, true},
        {CmdAgencyBoreholes, QString(), 3802, C::HasMap, false, false, false, false, false, false, true},
        {CmdAgencyGroundwater, QString(), 3760, C::HasMap, false, false, false, false, false, false, true},
        {CmdAgencyObjectMaps, QString(), 8211, C::HasMap, false, false, false, false, false, false, true},
        {CmdAgencyCompareLayers, QString(), 12221, C::NotEmpty, false, false, false, false, false, false, true},
    };
    return table;
}

// Searches from the top, so the first row would win if a number occurred twice. Numbers of the
// legend's own commands have no row and give null.
const TEGIS_Command* TEGIS_Commands::Find(int32_t number)
{
    for (const TEGIS_Command& command : Table())
        if (command.Number == number)
            return &command;
    return nullptr;
}

bool TEGIS_Commands::Enabled(int32_t number, const TEGIS_ControlState& state)
{
    const TEGIS_Command* command = Find(number);
    // Loading is tested before the rule, which is why even a command with the rule Always is off
    // during a load.
    if (!command || state.Loading)
        return false;
    // There is no default branch, so a compiler that warns about unhandled enumerators can point
    // out a rule added without a case.
    switch (command->Rule) {
    case TEGIS_Command::HasMap:
        return state.HasMap;
    case TEGIS_Command::NotEmpty:
        return state.HasMap && state.NotEmpty;
    case TEGIS_Command::ChangedAndWritable:
        return state.HasMap && state.Changed && !state.ReadOnly;
    case TEGIS_Command::MapWritable:
        return state.HasMap && !state.ReadOnly;
    case TEGIS_Command::CanPan:
        return state.HasMap && state.NotEmpty && state.CanPan;
    case TEGIS_Command::HistoryBack:
        return state.HasMap && state.NotEmpty && state.CanGoBack;
    case TEGIS_Command::HistoryForward:
        return state.HasMap && state.NotEmpty && state.CanGoForward;
    case TEGIS_Command::QuickSearch:
        return state.HasMap && state.CanQuickSearch;
    case TEGIS_Command::CrossSection:
        return state.HasMap && state.NotEmpty && state.HasCrossSection;
    // One of the two modes is enough. Point modes need no more than an active map layer, shape
    // modes must also work on that layer.
    case TEGIS_Command::Digitize:
        return state.HasMap && state.ActiveMapLayer && (state.PointDigiMode || state.ShapeModeWorks);
    case TEGIS_Command::DigitizeObject:
        return state.HasMap && state.ActiveMapLayer;
    // This rule and the next differ in ExistingIsMeasuringPoint alone, so at most one of the two
    // commands is enabled for the same node.
    case TEGIS_Command::DigitizeExisting:
        return state.HasMap && state.ActiveMapLayer && state.CanDigitizeExisting &&
               !state.ExistingIsMeasuringPoint;
    case TEGIS_Command::DigitizeExistingOutline:
        return state.HasMap && state.ActiveMapLayer && state.CanDigitizeExisting && state.ExistingIsMeasuringPoint;
    case TEGIS_Command::DigitizePolygon:
        return state.HasMap && state.ActiveMapLayer && state.NetworkPlenk;
    case TEGIS_Command::EditShapes:
        return state.HasMap && state.QueryLayer && state.EditableLayer;
    case TEGIS_Command::Editing:
        return state.HasMap && state.Editing;
    // Save and cancel carry this rule: Visible shows them while a shape is edited, yet they stay
    // disabled.
    case TEGIS_Command::Never:
        return false;
    case TEGIS_Command::NotBuilt:
        return false;
    case TEGIS_Command::Always:
        return true;
    case TEGIS_Command::ObjectData:
        return state.HasMap && state.ObjectDataLayer;
    }
    // Reached just for a rule value outside the enumeration, since each enumerator returns above.
    return false;
}

// Looks neither at Loading nor at HasMap, so a shown command can still be disabled. CmdEditShapes,
// for example, is shown for a query layer but enabled only if that layer is also editable and a
// map exists.
bool TEGIS_Commands::Visible(int32_t number, const TEGIS_ControlState& state)
{
    switch (number) {
    // The existing object's digitising is offered in the form of the node: an object's or a
    // measuring point's.
    case CmdDigitizeExisting:
        // The opposite of the next case, so exactly one of the two entries is shown in any state,
        // even when neither can be used.
        return !state.ExistingIsMeasuringPoint;
    case CmdDigitizeExistingMeasuringPoint:
        return state.ExistingIsMeasuringPoint;
    case CmdDigitizePolygon:
        return state.NetworkPlenk;
    case CmdEditShapes:
        return state.QueryLayer;
    case CmdStopEditing:
    case CmdSaveEdits:
    case CmdCancelEdits:
        // The editor's commands are shown only while a shape is edited.
        return state.Editing;
    default:
        // The agency button and its tools belong to the customer's network.
        if (number == CmdAgency || (Find(number) && Find(number)->InAgencyMenu))
            return state.NetworkPlenk;
        // A number without a row ends here as well: it counts as visible, although Enabled gives
        // false for it.
        return true;
    }
}

// Tests the map once for the whole menu, then sorts the entries by what they need of the active
// layer. An entry added to the menu needs a case here, or the default keeps it disabled.
bool TEGIS_LegendCommands::Enabled(int32_t number, const TEGIS_LegendState& state)
{
    if (!state.HasMap)
        return false;
    // Both flags are required, as a kernel layer can be active without belonging to a usable map
    // layer. Entries that work on the kernel layer alone test ActiveLayer instead.
    const bool mapLayer = state.ActiveLayer && state.ActiveMapLayer;
    switch (number) {
    // Groups exist apart from the layers, so these need no active layer.
    case CmdNewGroup:
    case CmdDeleteGroup:
    case CmdRenameGroup:
        return true;
    // Does not ask for a map layer, so a layer whose map layer has load errors can still be
    // removed.
    case CmdRemoveLayer:
        return state.ActiveLayer;
    case CmdZoomToLayer:
    case CmdRefresh:
    case CmdProperties:
    case CmdPresentation:
    case CmdAssignToGroup:
    case CmdMoveToGroup:
    case CmdMoveToNewGroup:
    case CmdExport:
        return mapLayer;
    // Parameters belong to the query, so a query layer without any has nothing to change.
    case CmdChangeParameters:
        return mapLayer && state.QueryLayer && state.QueryParams;
    case CmdExportKML:
    case CmdExportSHP:
    case CmdExportGML:
    case CmdExportMIF:
    case CmdExportJSON:
    case CmdActions:
    case CmdFilterSelected:
        return mapLayer && state.Vector;
    case CmdZoomToSelection:
        return mapLayer && state.Vector && state.HasSelection;
    case CmdAttachDisplayOptions:
        return mapLayer && !state.QueryLayer;
    case CmdExportRaster:
        return mapLayer && state.Pixel;
    case CmdInterpolation:
        return mapLayer && state.Vector && state.Points;
    // Works on the kernel layer's condition, hence no test for a map layer; without a condition
    // there is nothing to reset.
    case CmdResetFilter:
        return state.ActiveLayer && state.Scope;
    case CmdSelectVisible:
        return state.ActiveLayer && state.Vector;
    default:
        return false;
    }
}
