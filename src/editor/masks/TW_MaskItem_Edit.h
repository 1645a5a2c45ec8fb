#pragma once

#include "editor/masks/TW_MaskItem_Basic.h"
#include "schema/fields/TVAL_Types.h"

#include <QString>

#include <optional>

class TWClass_FieldDef;
class TWClass_LocalizeStrings;
class TWClass_MaskItem_EditValidDictionary;
class TWClass_MaskItem_EditValidFloat;
class TWClass_MaskItem_EditValidFormat;
class TWClass_MaskItem_EditValidLookup;
class TWClass_MaskItem_EditValidRange;

// An input field of a mask page, bound by name to a field of the table the mask edits. All five
// validation children always exist; ValidationType selects the one that applies.
//
// Enabled is the designed state. Binding the mask to a table (TWClass_MaskPage::CreateEditInfo)
// may switch a field off for that binding only; editors read EditEnabled. The loaded mask itself
// never changes, so a later save of the mask keeps what was designed.
class TWClass_MaskItem_Edit : public TWClass_MaskItem_Basic
{
    BORLEX_CLASS(TWClass_MaskItem_Edit)

    enum : uint8_t
    {
        PropFieldName = 2,
        PropRequired = 3,
        PropEnabled = 4,
        PropMultiline = 5,
        PropJoinFields = 6,
        PropCharCase = 7,
        PropValidationType = 8,
        PropEditValidRange = 9,
        PropEditValidFloat = 10,
        PropEditValidFormat = 11,
        PropEditValidLookup = 12,
        PropEditValidDictionary = 13,
        PropShortHelpLocalizeStrings = 14,
        PropLongHelpLocalizeStrings = 15,
    };

    void InitProperties() override;
    void InitRuntimeFields() override;
    void AssignRuntime(const TW_Borlex* source) override;
    // "Input field".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 38; }
    int32_t ClassChangeMsg() const override { return 201; }

    QString FieldName() const { return GetPVString(PropFieldName); }
    void SetFieldName(const QString& name) { SetPVString(PropFieldName, name); }
    bool Required() const { return GetPVBoolean(PropRequired); }
    void SetRequired(bool value) { SetPVBoolean(PropRequired, value); }
    // The designed state; setting it also drops a run-time state.
    bool Enabled() const { return GetPVBoolean(PropEnabled); }
    void SetEnabled(bool value);
    bool Multiline() const { return GetPVBoolean(PropMultiline); }
    void SetMultiline(bool value) { SetPVBoolean(PropMultiline, value); }
    // Several physical fields joined into one memo input.
    bool JoinFields() const { return GetPVBoolean(PropJoinFields); }
    void SetJoinFields(bool value) { SetPVBoolean(PropJoinFields, value); }
    // Stored values outside the enumerations read as their first member.
    TMaskItem_Edit_CharCase CharCase() const;
    void SetCharCase(TMaskItem_Edit_CharCase charCase) { SetPVByte(PropCharCase, charCase); }
    TVAL_VType ValidationType() const;
    void SetValidationType(TVAL_VType type) { SetPVByte(PropValidationType, type); }

    TWClass_MaskItem_EditValidRange* EditValidRange() const;
    TWClass_MaskItem_EditValidFloat* EditValidFloat() const;
    TWClass_MaskItem_EditValidFormat* EditValidFormat() const;
    TWClass_MaskItem_EditValidLookup* EditValidLookup() const;
    TWClass_MaskItem_EditValidDictionary* EditValidDictionary() const;
    // Status-bar help and the text of the help box.
    TWClass_LocalizeStrings* ShortHelpLocalizeStrings() const;
    TWClass_LocalizeStrings* LongHelpLocalizeStrings() const;

    // A memo: no validation and several lines.
    bool IsMemoEdit() const { return ValidationType() == VNoV && Multiline(); }

    // --- Run-time state of the current binding (not stored) ---
    // Whether the field takes input: the designed state unless the binding switched it off.
    bool EditEnabled() const { return FRuntimeEnabled.value_or(Enabled()); }
    void SetEditEnabled(bool value) { FRuntimeEnabled = value; }
    // Back to the designed state, with no field, dictionary error or SEP flag.
    void ResetBinding();
    // The bound field of the table structure; none when unbound.
    TWClass_FieldDef* EditFieldDef = nullptr;
    // Why the field's dictionary cannot be used.
    QString DictionaryError;
    // The field's dictionary follows the SEP 3 rules.
    bool SEPDictionary = false;
    int32_t MaskEditTabOrder = 0;

private:
    std::optional<bool> FRuntimeEnabled;
};
