#pragma once

#include "editor/masks/TW_MaskItem_Basic.h"

#include <QString>

#include <optional>

class TWClass_LocalizeStrings;

// A radio button of a mask page. Checked is the state the mask was designed with; while an
// editor runs, the state it shows is the run-time IsChecked, so that editing never changes the
// loaded mask, which a later save would write for everyone.
class TWClass_MaskItem_Radio : public TWClass_MaskItem_Basic
{
    BORLEX_CLASS(TWClass_MaskItem_Radio)

    enum : uint8_t
    {
        PropLabelLocalizeStrings = 2,
        PropRadioID = 3,
        PropChecked = 4,
    };

    void InitProperties() override;
    void InitRuntimeFields() override;
    void AssignRuntime(const TW_Borlex* source) override;
    // "Radiobutton".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 110; }
    int32_t ClassChangeMsg() const override { return 201; }

    TWClass_LocalizeStrings* LabelLocalizeStrings() const;
    uint8_t RadioID() const { return GetPVByte(PropRadioID); }
    void SetRadioID(uint8_t id) { SetPVByte(PropRadioID, id); }
    // The designed state; setting it also drops a run-time state.
    bool Checked() const { return GetPVBoolean(PropChecked); }
    void SetChecked(bool value);

    // The state an editor shows and changes; the designed state until an editor sets one.
    bool IsChecked() const { return FRuntimeChecked.value_or(Checked()); }
    void SetRuntimeChecked(bool value) { FRuntimeChecked = value; }
    void ResetRuntimeChecked() { FRuntimeChecked.reset(); }

private:
    std::optional<bool> FRuntimeChecked;
};
