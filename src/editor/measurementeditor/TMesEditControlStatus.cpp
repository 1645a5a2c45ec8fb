/*
 * Works out which buttons of the measurement editor show and can be pressed, from a snapshot of
 * the window's state and without touching a widget. Compute fills one slot per button, while
 * CommandBuilt and IsReadOnly answer separate yes or no questions. The results depend on the
 * arguments alone, so the calls need no order among themselves.
 */
#include "editor/measurementeditor/TMesEditControlStatus.h"

using namespace Qt::StringLiterals;

std::array<TMesEditButtonStatus, mebButtonCount>
TMesEditControlStatus::Compute(const TMesEditControlState& state)
{
    // Value-initialised, so a button that gets no set call below stays hidden and disabled.
    std::array<TMesEditButtonStatus, mebButtonCount> result{};
    const bool D = state.HasData;
    const bool P = state.ClassPanel;
    // Editing counts only together with data, so an Editing flag without data enables nothing.
    const bool E = state.HasData && state.Editing;
    const bool L = state.LaboratoryMode;
    const bool M = state.MeasuringPointNode;
    const bool S = state.StartTextMode;
    auto set = [&result](TMesEditButton button, bool visible, bool enabled) {
        result[size_t(button)] = {visible, enabled};
    };
    set(mebEdit, true, D && !state.ReadOnly);
    set(mebSave, true, E);
    set(mebUndo, true, E);
    set(mebRefresh, !P, state.PagesExist && state.HasFocusedDataType);
    for (TMesEditButton button :
         {mebCut, mebCopy, mebPaste, mebTopDS, mebPrevDS, mebNextDS, mebBottomDS, mebCalculate})
        set(button, !P, E);
    set(mebExport, !P, D);
    set(mebOptions, !P, D);
    for (TMesEditButton button : {mebSmpLink, mebAddMultiLine, mebImport})
        set(button, !P && !L && M, E);
    set(mebCompact, !state.FocusedComplex && !P && !L && M, E);
    set(mebInsertLine, !P && !L, E && !S);
    set(mebDuplicateLine, !P && !L, E && !S);
    set(mebDeleteLine, !L, E && !S);
    // The comparison is exact, case included; for another descriptor both description buttons
    // disappear.
    const bool descriptions = state.FocusedDescriptor == u"L21"_s;
    set(mebGenDesc, descriptions, E);
    set(mebKillDesc, descriptions, E);
    set(mebExtDataAllRecords, state.FocusedLabCondition && !P, state.FocusedLabCondition && E);
    set(mebInputMask, !P && !L && !state.UnitDefinitions, D);
    set(mebHelp, true, true);
    return result;
}

bool TMesEditControlStatus::CommandBuilt(TMesEditButton button)
{
    // A new button falls to the default and counts as not built until it is listed here.
    switch (button) {
    case mebEdit:
    case mebSave:
    case mebUndo:
    case mebRefresh:
    case mebCut:
    case mebCopy:
    case mebPaste:
    case mebTopDS:
    case mebPrevDS:
    case mebNextDS:
    case mebBottomDS:
    case mebInsertLine:
    case mebDuplicateLine:
    case mebDeleteLine:
    case mebCompact:
    case mebSmpLink:
    case mebImport:
    case mebHelp:
        return true;
    default:
        return false;
    }
}

bool TMesEditControlStatus::IsReadOnly(bool hasActiveDataType, bool nodeReadOnly, bool unitsConverted,
                                       bool startTextMode, bool dataTypeReadOnly, bool grainSize,
                                       bool grainConfigurationExists)
{
    // These conditions hold in start text mode too, so they must be tested before the early exit
    // below.
    if (!hasActiveDataType || nodeReadOnly || unitsConverted)
        return true;
    // Start texts stay editable even when the data type is read-only or its grain-size
    // configuration is absent.
    if (startTextMode)
        return false;
    return dataTypeReadOnly || (grainSize && !grainConfigurationExists);
}
