#pragma once

#include "measurements/model/inputproperties/TW_InputPropertyValue.h"

#include <QString>

#include <array>
#include <cstdint>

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
    // takes the number of the spin edit for a number, the first entry of a list for a text.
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

private:
    TWClass_InputPropertyValue* FValue = nullptr;
};
