#pragma once

#include "measurements/model/inputproperties/TW_InputPropertyValue.h"

#include <QString>

#include <array>
#include <cstdint>
#include <memory>

class TWClass_Table;

// What the value frame offers for one input value, without any widget: the kinds of value the
// definition allows (the variation menu), the caption of the current kind, and the edits a user
// makes, each written into the value as the frame would.
class TInputValueEditor
{
public:
    // The variation menu in its order: constant, range, list, statistic, no value, automatic.
    static constexpr std::array<TInputPropertyVariationType, 6> MenuOrder = {
        TInputPropertyVariationType::ipnt_constant,  TInputPropertyVariationType::ipnt_increment,
        TInputPropertyVariationType::ipnt_list,      TInputPropertyVariationType::ipnt_statistic,
        TInputPropertyVariationType::ipnt_novalue,   TInputPropertyVariationType::ipnt_auto,
    };

    explicit TInputValueEditor(TWClass_InputPropertyValue* value = nullptr) : FValue(value) {}
    void SetValue(TWClass_InputPropertyValue* value) { FValue = value; }
    TWClass_InputPropertyValue* Value() const { return FValue; }

    // The text number of the caption of a kind: "Constant", "Values", "Range", "Statistic",
    // "No value", "Automatic"; 0 for the kind that keeps the caption.
    static uint16_t VariationCaption(TInputPropertyVariationType type);
    // The menu shows the kind. Numbers and texts by their definition's flags (a text never offers a
    // range or a statistic); dates and file names show every kind.
    bool MenuShows(TInputPropertyVariationType type) const;
    // The kinds the definition allows, counted (dates and file names count none).
    int AllowedCount() const;
    // The variation button can be pressed: two kinds or more.
    bool VariationButtonEnabled() const { return AllowedCount() >= 2; }
    bool IsNumeric() const;
    bool IsText() const;

    // A kind chosen in the menu; false when it is the current one (nothing changes). A constant
    // takes the number of the spin edit for a number, the first entry of a list for a text. A depth
    // profile's value follows the new kind.
    bool ChooseVariation(TInputPropertyVariationType type, double spinNumber);
    // The use-in-analysis-name flag after a change of kind: set for a list or a range (unless the
    // definition does not count variations), cleared otherwise. True when it changed.
    bool FollowUseInAnalysisName();

    // A numeric list as typed: number entries rounded and written with the decimals and ".".
    void SetNumericList(const QString& typed);
    void SetNumber(double number);
    void SetIncrementStart(double number);
    void SetIncrementEnd(double number);
    void SetIncrement(double number);

    // ---- The depth profile: the depths of this value beside the numbers of its profile value.
    // The value edits a depth profile (a numeric definition with profile input).
    bool HasProfile() const;
    // The table of the grid: "DEPTH" (read-only, with the value's decimals) and "DEPTHV" (read-only
    // when the grid is first made for a value that cannot be edited); no records are inserted or
    // deleted.
    std::unique_ptr<TWClass_Table> NewProfileTable(bool readOnly) const;
    // The rows made anew from the depths; the profile value stays as stored (showing writes nothing).
    void FillProfileTable(TWClass_Table& table) const;
    // The "DEPTHV" column becomes the profile value's list, with its decimals; the profile value
    // follows the kind of this value.
    void StoreProfileColumn(const TWClass_Table& table) const;
    // The profile value takes the kind of this value: no value, automatic, else a list.
    void FollowProfileVariation() const;
    // The captions: the depth's and the profile value's display names.
    void RefreshProfileCaptions(TWClass_Table& table) const;

    // ---- The parameter group: this value and its members entered side by side.
    bool HasParameterGroup() const;
    // The table of the grid: the row label "V" (read-only), then "P1", "P2", ... for the value and
    // its members.
    std::unique_ptr<TWClass_Table> NewParameterGroupTable() const;
    // The number of values per member that the count edit shows, and whether it can be changed:
    // 1 for a constant, the entries of a list, the values of a range, 0 without a value; false
    // for a statistic (the edit keeps its number).
    bool ParameterGroupCount(int& count, bool& changeable) const;
    // The rows made anew by the kind of the value; the members' numbers stay as stored.
    void FillParameterGroupTable(TWClass_Table& table);
    // Every member takes its column: the constant, the list, or the range's three rows.
    void StoreParameterGroupTable(const TWClass_Table& table) const;
    // A row of a range was changed: "Min" and "Max" make each member's step anew from the count,
    // "Inc" its end; the row that follows takes the numbers.
    void ParameterGroupRowChanged(TWClass_Table& table, int row, int count) const;
    // A new count: a list keeps its first entries and grows with "0", a range takes its step anew.
    void SetParameterGroupCount(int count);

private:
    TWClass_InputPropertyValue* FValue = nullptr;
};
