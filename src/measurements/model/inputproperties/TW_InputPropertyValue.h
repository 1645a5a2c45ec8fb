#pragma once

#include "foundation/model/TW_Borlex.h"
#include "measurements/model/inputproperties/TW_InputPropertyNumeric.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

class TWClass_InputProperty;

// The value one object holds for one input property: a single value, a list, a range with a step,
// a statistic, no value or automatic. Bound at run time to a copy of its definition.
class TWClass_InputPropertyValue : public TW_Borlex
{
    BORLEX_CLASS(TWClass_InputPropertyValue)

    enum : uint8_t
    {
        PropPropertyGUID = 1,
        PropInputValue = 2,
        PropVariationType = 3,
        PropInputValueList = 4,
        PropIncrementStart = 5,
        PropIncrementEnd = 6,
        PropIncrement = 7,
        PropUseInAnalysisName = 8,
        PropTorvidUnitGUID = 9,
        PropAutomaticValue = 10,
    };

    void InitProperties() override;
    // "Input parameter".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 110; }
    TWVariant GetSortValue() const override { return TWVariant::FromInt32(InputPropertySortID); }
    void AssignRuntime(const TW_Borlex* source) override;

    QString PropertyGUID() const { return GetPVString(PropPropertyGUID); }
    QString InputValue() const { return GetPVString(PropInputValue); }
    void SetInputValue(const QString& value) { SetPVString(PropInputValue, value); }
    TInputPropertyVariationType VariationType() const;
    void SetVariationType(TInputPropertyVariationType value)
    {
        SetPVByte(PropVariationType, static_cast<uint8_t>(value));
    }

    // Binds the value to a copy of the property: its GUID, the default made explicit, its
    // position in the list.
    void AssignInputPropertyDefinitions(const TWClass_InputProperty& property, qsizetype position);
    // The way of entry the definition presets.
    void AssignInputPropertyDefaultVariation(const TWClass_InputProperty& property);
    const TWClass_InputProperty* PropertyDefinitions() const { return FPropertyDefinitions.get(); }
    // InputValue; when empty, the default of a numeric definition with its decimals and "."
    // (none without a default, for no value and automatic); empty otherwise.
    QString ResultValue() const;

    // The pick list of the value, offered by whoever shows the value: the possible entries (all of
    // them, or only the default ones), the chosen ones, and taking a choice over. Without a
    // listener there are no entries and a choice is not kept.
    void GetPossiblePickupItems(TW_Borlex& items, bool defaults);
    void GetCurrentPickupItems(TW_Borlex& items);
    void SetCurrentPickupItems(const TW_Borlex& items);
    // The chosen entries become all possible entries, or the default ones.
    void SelectAllOrDefaultPickupItems(bool defaults);

    std::function<void(TWClass_InputPropertyValue& value, TW_Borlex& items, bool defaults)>
        OnGetPossiblePickupItems;
    std::function<void(TWClass_InputPropertyValue& value, TW_Borlex& items)> OnGetCurrentPickupItems;
    std::function<void(TWClass_InputPropertyValue& value, const TW_Borlex& items)> OnSetCurrentPickupItems;

    bool Visible = true;
    int32_t InputPropertySortID = 0;

private:
    std::unique_ptr<TWClass_InputProperty> FPropertyDefinitions;
};
