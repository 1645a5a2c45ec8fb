#pragma once

#include "foundation/model/TW_Borlex.h"
#include "schema/fields/TVAL_Types.h"

#include <memory>

class TBorlexStringList;

// The validation settings of one input field. A field definition builds one at run time from its
// type and options; an input field of a mask adds its own rules; grids and masks read them.
//
// DictionaryLongItems holds the long texts of the allowed values, sorted case-sensitively without
// duplicates. Each line's object is none or the dictionary code (a TW_Borlex of the class
// TWClass_DictionaryCode) whose long text the line is.
class TWClass_FieldValidate : public TW_Borlex
{
    BORLEX_CLASS(TWClass_FieldValidate)

    TWClass_FieldValidate();
    ~TWClass_FieldValidate() override;

    void InitProperties() override;
    // A copy takes the pick list along.
    void AssignRuntime(const TW_Borlex* source) override;

    // A stored kind outside the enumeration reads as VNoV.
    TVAL_VType ValidateType() const;
    void SetValidateType(TVAL_VType type) { SetPVByte(1, type); }
    int32_t ValidateRangeMin() const { return GetPVInt32(2); }
    void SetValidateRangeMin(int32_t value) { SetPVInt32(2, value); }
    int32_t ValidateRangeMax() const { return GetPVInt32(3); }
    void SetValidateRangeMax(int32_t value) { SetPVInt32(3, value); }
    uint8_t ValidateFloatMinPre() const { return GetPVByte(4); }
    void SetValidateFloatMinPre(uint8_t value) { SetPVByte(4, value); }
    uint8_t ValidateFloatMaxPre() const { return GetPVByte(5); }
    void SetValidateFloatMaxPre(uint8_t value) { SetPVByte(5, value); }
    uint8_t ValidateFloatMinDec() const { return GetPVByte(6); }
    void SetValidateFloatMinDec(uint8_t value) { SetPVByte(6, value); }
    uint8_t ValidateFloatMaxDec() const { return GetPVByte(7); }
    void SetValidateFloatMaxDec(uint8_t value) { SetPVByte(7, value); }
    bool ValidateFloatSigned() const { return GetPVBoolean(8); }
    void SetValidateFloatSigned(bool value) { SetPVBoolean(8, value); }
    bool ValidateFloatExponent() const { return GetPVBoolean(9); }
    void SetValidateFloatExponent(bool value) { SetPVBoolean(9, value); }
    int32_t ValidateMaxLength() const { return GetPVInt32(10); }
    void SetValidateMaxLength(int32_t value) { SetPVInt32(10, value); }
    bool ValidateFieldIsReadOnly() const { return GetPVBoolean(11); }
    void SetValidateFieldIsReadOnly(bool value) { SetPVBoolean(11, value); }
    bool ValidateAllowLookupEdit() const { return GetPVBoolean(12); }
    void SetValidateAllowLookupEdit(bool value) { SetPVBoolean(12, value); }
    bool ValidateJoinedMemoInput() const { return GetPVBoolean(13); }
    void SetValidateJoinedMemoInput(bool value) { SetPVBoolean(13, value); }
    // An edit picture followed by ";1; ".
    QString ValidatePicture() const { return GetPVString(14); }
    void SetValidatePicture(const QString& picture) { SetPVString(14, picture); }
    // Editors report every change of the field at once, not only when it is left.
    bool ValidateImmediateChangeEvent() const { return GetPVBoolean(15); }
    void SetValidateImmediateChangeEvent(bool value) { SetPVBoolean(15, value); }
    bool ValidateDictionaryMissing() const { return GetPVBoolean(16); }
    void SetValidateDictionaryMissing(bool value) { SetPVBoolean(16, value); }
    bool DisableMouseWheel() const { return GetPVBoolean(17); }
    void SetDisableMouseWheel(bool value) { SetPVBoolean(17, value); }
    // A stored case outside the enumeration reads as miechc_Normal.
    TMaskItem_Edit_CharCase InputCharCase() const;
    void SetInputCharCase(TMaskItem_Edit_CharCase charCase) { SetPVByte(18, charCase); }

    TBorlexStringList& DictionaryLongItems() { return *FDictionaryLongItems; }
    const TBorlexStringList& DictionaryLongItems() const { return *FDictionaryLongItems; }

    // Every setting back to its default and the pick list emptied.
    void ResetSettings();
    // The field is edited with a date control.
    bool IsCxDateValidation() const;
    // The picture for messages: ValidatePicture before its first ";".
    QString ValidateMask() const;
    // Replaces the pick list by the lines and objects of items.
    void SetDictionaryLongItems(const TBorlexStringList& items);
    // The code of a pick-list long text; the text itself when the list has no code for it.
    QString GetDictionaryCodeString(const QString& longString) const;
    // The long text of the first pick-list line whose code equals the code (A to Z compared
    // without case); the code itself when there is none.
    QString GetDictionaryLongString(const QString& codeString) const;

    // The picture mask through the editor's evaluator (IBorlexPictureMask).
    QString ValidatePictureEmptyText() const;
    bool ValidatePictureAccepts(const QString& text) const;

private:
    std::unique_ptr<TBorlexStringList> FDictionaryLongItems;
};
