#pragma once

#include <QString>

#include <array>

// The tool buttons of the measurement editor.
enum TMesEditButton : int
{
    mebEdit,
    mebSave,
    mebUndo,
    mebRefresh,
    mebCut,
    mebCopy,
    mebPaste,
    mebTopDS,
    mebPrevDS,
    mebNextDS,
    mebBottomDS,
    mebCalculate,
    mebExport,
    mebOptions,
    mebSmpLink,
    mebAddMultiLine,
    mebImport,
    mebCompact,
    mebInsertLine,
    mebDuplicateLine,
    mebDeleteLine,
    mebGenDesc,
    mebKillDesc,
    mebExtDataAllRecords,
    mebInputMask,
    mebHelp,
    mebButtonCount
};

// What the window is showing when its buttons are set.
struct TMesEditControlState
{
    bool HasData = false;        // pages with a grid or a class panel
    bool ClassPanel = false;     // a property panel is shown instead of a grid
    bool Editing = false;        // with data and the Edit button pressed
    bool LaboratoryMode = false; // the user's laboratory parameters
    bool MeasuringPointNode = false;
    bool StartTextMode = false;
    bool PagesExist = false;
    bool ReadOnly = false; // the active page cannot be edited
    bool HasFocusedDataType = false;
    bool FocusedComplex = false; // the focused data type has sub data types or is one
    QString FocusedDescriptor;
    bool FocusedLabCondition = false;
    bool UnitDefinitions = false; // the user's unit system defines units of its own
};

struct TMesEditButtonStatus
{
    bool Visible = false;
    bool Enabled = false;
};

class TMesEditControlStatus
{
public:
    // The buttons' state by the window's rules.
    static std::array<TMesEditButtonStatus, mebButtonCount> Compute(const TMesEditControlState& state);
    // Whether the active page cannot be edited: no active data type; a read-only node or values
    // shown in other units; outside start texts also a read-only data type, or a grain-size data
    // type without its configuration file.
    static bool IsReadOnly(bool hasActiveDataType, bool nodeReadOnly, bool unitsConverted, bool startTextMode,
                           bool dataTypeReadOnly, bool grainSize, bool grainConfigurationExists);
    // Whether the button's command is built in this version; the window hides the others, so that
    // no button is offered without its work.
    static bool CommandBuilt(TMesEditButton button);
};
